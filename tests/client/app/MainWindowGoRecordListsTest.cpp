// The real main window's server lists of recorded lessons and record
// units against the test peer's library: the lesson list opened from the
// replay room, paged while the user scrolls and a lesson played in the
// room; the teacher's school room fetching a record unit and a server
// record onto its board.

#include "GoGameWindow.h"

#include "client/app/CZKMFormGoRecords.h"
#include "client/app/CZKMFormSchool.h"
#include "client/go/CFrameSchoolRoom.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/go/records/CDialogServSGF.h"
#include "PeerRecords.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

namespace main_window_go_record_lists_test {

namespace {

using R = TKXGoRecdUtils;
using S = TKXGoSrvListSearch;

// Builds a 19-line SGF record whose moves never share a point: move k goes to column 'a' + k, in
// row c for black and row q for white. sgfOf(2), for example, ends in ;B[ac];W[bq]). Beyond 19
// moves the column letter would leave the board.
QString sgfOf(int moves) {
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[黑]PW[白]RE[B+R]");
    for (int k = 0; k < moves; ++k)
        s += QStringLiteral(";%1[%2%3]")
                 .arg(QChar(k % 2 ? u'W' : u'B'))
                 .arg(QChar(u'a' + k))
                 .arg(QChar(k % 2 ? u'q' : u'c'));
    return s + u')';
}

// Three seconds: a record, two moves; 38-byte voice frames.
QByteArray lessonBytes() {
    QByteArray actions = R::crtMsgBts_IniA(19, {}, {});
    actions += R::crtMsgBts_LoadSGF(2, sgfOf(6));
    actions += R::crtMsgBts_GoNext(10);
    actions += R::crtMsgBts_GoNext(20);
    // 150 frames over the 3 seconds passed below make 50 frames per second and 38 * 150 = 5700
    // bytes. The length and the byte count are handed over separately, so the frame count and the
    // 3 have to change together.
    const QByteArray voice(38 * 150, '\x11');
    return R::crt_OrvanRecData(R::GameGo, voice, actions, 3, qint32(voice.size()));
}

// Entries differ only in the number i, used in the id and the name, and in the bytes. The length
// stays 3 whatever the bytes hold, which matches lessonBytes(). A caller may overwrite fields
// afterwards, as the unit test does with the id.
PeerRecords::Shared shared(int i, const QByteArray& bytes) {
    PeerRecords::Shared x;
    x.id = QStringLiteral("v%1").arg(i);
    x.usid = QStringLiteral("teacher");
    x.name = QStringLiteral("第%1课").arg(i);
    x.tpid = QStringLiteral("围棋棋谱10101");
    x.date = QStringLiteral("2026-12-01");
    x.lang = QStringLiteral("普通话");
    x.length = 3;
    x.bytes = bytes;
    return x;
}

class MainWindowGoRecordListsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
    // The dialogs' double-click handlers take only a tab, so the wanted row has to be made current
    // in the view before the handler is called. No mouse event is sent.
    static void doubleClickRow(QTreeView* view, int row, const std::function<void()>& dblClick) {
        view->setCurrentIndex(view->model()->index(row, 1));
        dblClick();
    }
};

TEST_F(MainWindowGoRecordListsTest, LessonListIsPagedAndALessonPlaysInTheReplayRoom) {
    PeerRecords library{peer};
    // Thirty entries overflow one page but not two, and only v4 holds a playable lesson, so the
    // double clicks on rows 4 and 5 take the good and the bad path.
    for (int i = 0; i < 30; ++i) library.lessons.push_back(shared(i, i == 4 ? lessonBytes() : QByteArray("broken")));
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));

    form.dotrs_CrtRecoreViewRoom();
    auto* room = dynamic_cast<TFrameRecordLookOn*>(form.get_RoomVdLkOn());
    ASSERT_NE(room, nullptr);
    room->Btn_LoadRec->click();
    TDialogServVied* dlg = form.goRecords().dlg_vdlist();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(room->Btn_LoadRec->isEnabled());

    // The first showing asks for the group counts and lists all lessons.
    const TKXQPListModel& results = dlg->model(TKXGoSrvListDialog::kTabSearch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.rowCount() == PeerRecords::kPageSize; }, 5000));
    net::SequenceBuilder groups, first, second;
    // The first integer tells the lists apart: 2 here for lessons, 1 when the unit list asks in
    // the teacher's room.
    EXPECT_TRUE(sent(190, groups.integer(2).integer(0)));
    // The last integer is the page, counted from 0; the request after scrolling is the same except
    // for a 1 there.
    EXPECT_TRUE(sent(180, first.integer(1003).string("").integer(0).integer(1).integer(0)));
    // A full page leaves open whether more follows; the short second page settles it.
    EXPECT_FALSE(dlg->search().pages(S::kListSearch).is_enough);

    // Scrolling to the end fetches the last two.
    QScrollBar* bar = dlg->LstView_ScrResult->verticalScrollBar();
    // The rows can be in the model before the view has laid them out. While the maximum is still
    // 0, setting the bar to it would change nothing, and no further page would be asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, 3000));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.rowCount() == 30; }, 5000));
    EXPECT_TRUE(sent(180, second.integer(1003).string("").integer(0).integer(1).integer(1)));
    EXPECT_TRUE(dlg->search().pages(S::kListSearch).is_enough);

    // A double click fetches the lesson; the list closes and the room plays it.
    doubleClickRow(dlg->LstView_ScrResult, 4, [&] { dlg->LstView_DblClick(TKXGoSrvListDialog::kTabSearch); });
    net::SequenceBuilder info;
    EXPECT_TRUE(sent(182, info.string("v4").string("")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->isPlaying(); }, 5000));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(room->Btn_LoadRec->isEnabled());
    EXPECT_TRUE(dlg->SBtn_ToSearch->isEnabled());
    EXPECT_EQ(room->playback().totalSeconds(), 3);

    // A broken lesson is refused with a message; the room plays on.
    room->Btn_LoadRec->click();
    ASSERT_TRUE(dlg->isVisible());
    // Messages from earlier steps are dropped so that the check below can only match one that
    // follows this double click.
    boxes.shown.clear();
    doubleClickRow(dlg->LstView_ScrResult, 5, [&] { dlg->LstView_DblClick(TKXGoSrvListDialog::kTabSearch); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return boxes.shown.contains(form.langTexts().text(QStringLiteral("ERR_VDDATA"))); }, 5000))
        << boxes.shown.join(u'|').toStdString();
}

// The replay room's hidden button plays a Go lesson file of the "self" folder.
TEST_F(MainWindowGoRecordListsTest, TheHiddenLocalLessonButtonPlaysAGoLessonFile) {
    QString filter;
    QString chosen;
    TZKMFormEnv e = env();
    // The form takes over the environment, yet the lambda refers to the locals above, so chosen
    // can be filled in later, once the form's root folder is known. Both strings are declared
    // before the form and so outlive it.
    e.chooseLessonFile = [&](const QString&, const QString& asked) {
        filter = asked;
        return chosen;
    };
    TZKMForm form(std::move(e));
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    form.dotrs_CrtRecoreViewRoom();
    auto* room = dynamic_cast<TFrameRecordLookOn*>(form.get_RoomVdLkOn());
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->Btn_LoadLocalRec, nullptr);
    // isVisibleTo() asks about the button's own hidden state, whether or not the window around it
    // is shown. click() still works on a hidden button as long as it is enabled.
    EXPECT_FALSE(room->Btn_LoadLocalRec->isVisibleTo(room));
    EXPECT_EQ(room->Btn_LoadLocalRec->text(), QStringLiteral("本地录像"));
    chosen = form.RootPath_EXE + QStringLiteral("/self/demo.sgd");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chosen).path()));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = lessonBytes();
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Closing flushes the buffered bytes; without it the room could read a short file.
    file.close();
    room->Btn_LoadLocalRec->click();
    EXPECT_EQ(filter, QStringLiteral("rec file (*.sgd)"));
    // There is no wait here: the local lesson has to be playing by the time click() returns.
    EXPECT_TRUE(room->isPlaying());
}

TEST_F(MainWindowGoRecordListsTest, TeacherRoomLoadsAServerUnitAndAServerRecord) {
    PeerRecords library{peer};
    // One unit packs several records into a single text, joined by the split string. These two, of
    // 3 and 5 moves, are the two that unitRecords() must hold after the fetch.
    PeerRecords::Shared unit = shared(7, (sgfOf(3) + TKXGoSGFInfo::get_SGFUNSpitString() + sgfOf(5)).toUtf8());
    unit.id = QStringLiteral("n7");
    library.units.push_back(unit);
    PeerRecords::Game game;
    game.id = QStringLiteral("q1");
    game.wtid = QStringLiteral("demo");
    game.bkid = QStringLiteral("u1002");
    game.result = QStringLiteral("B+R");
    game.count = 8;
    game.sgf = sgfOf(8);
    library.games.push_back(game);
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    form.school().crt_TeacherRoom(100, false);
    TFrameSchoolRoom* room = form.school().teacherRoom(100);
    ASSERT_NE(room, nullptr);

    // The unit list: opened from the menu, which waits until it closes.
    room->Mnu_ServerSGFUN->trigger();
    EXPECT_FALSE(room->Mnu_ServerSGFUN->isEnabled());
    TDialogServSGFUN* units = form.goRecords().dlg_unlist();
    ASSERT_NE(units, nullptr);
    const TKXQPListModel& found = units->model(TKXGoSrvListDialog::kTabSearch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.rowCount() == 1; }, 5000));
    net::SequenceBuilder groups;
    EXPECT_TRUE(sent(190, groups.integer(1).integer(0)));
    doubleClickRow(units->LstView_ScrResult, 0, [&] { units->LstView_DblClick(TKXGoSrvListDialog::kTabSearch); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->unitRecords().size() == 2; }, 5000));
    EXPECT_FALSE(units->isVisible());
    EXPECT_TRUE(room->Mnu_ServerSGFUN->isEnabled());

    // The server record list for the room: a record onto the board.
    room->Mnu_ServerSGF->trigger();
    TDialogServSGF& records = form.goRecords().servSgfDialog();
    EXPECT_EQ(records.roomId(), 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.model(TDialogServSGF::kTabSelf).rowCount() == 1; }, 5000));
    doubleClickRow(records.LstVw_SelfSGF, 0, [&] { records.LstVw_DblClick(TDialogServSGF::kTabSelf); });
    net::SequenceBuilder info;
    // The request names the room as well as the record.
    EXPECT_TRUE(sent(1030, info.integer(100).string("q1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->rec_sgfstr == game.sgf; }, 5000));
    EXPECT_FALSE(records.isVisible());
    screenshot(form, "go_teacher_server_record.png");
}

TEST_F(MainWindowGoRecordListsTest, UploadDialogIsAManagedDialogFreedWhenClosed) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    TZKMFormGoRecords& records = form.goRecords();
    records.opendlg_UpdSvd();
    TDlgUpdSvd* dlg = records.getDlg_UpdSvd();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    records.opendlg_UpdSvd();
    EXPECT_EQ(records.getDlg_UpdSvd(), dlg) << "one dialog, brought to the front";
    // The address: the game server's host with the configured port and path.
    EXPECT_EQ(records.uploadUrl(), QUrl(QStringLiteral("http://127.0.0.1:7080/sign/")));
    dlg->close();
    // The dialog may be freed only once the event loop runs again, so the getter is polled, and
    // dlg must not be used after close().
    EXPECT_TRUE(QTest::qWaitFor([&] { return records.getDlg_UpdSvd() == nullptr; }, 3000));
}

}  // namespace

}  // namespace main_window_go_record_lists_test
