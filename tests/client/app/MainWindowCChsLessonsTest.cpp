// The real main window's Chinese chess lesson playback against the test
// peer's library: the room from the lesson button, the lesson list opened
// from it, a lesson fetched and played on the pupil's board in time, and a
// replay from the start that brings the board back.

#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGoRecords.h"
#include "client/res/CKXGOLangDic.h"
#include "client/cchess/CKXCCQiPu.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/res/ACMWaveOut.h"
#include "PeerRecords.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace main_window_cchs_lessons_test {

namespace {

using namespace cchess;
using R = TKXGoRecdUtils;
using M = TKXCCSclLkOnMng;

constexpr qint32 kCChess = 1;

QString recordText(const platform::LanguageTexts& lang) {
    TKXCCQiPu record(lang, [](qint32) { return QString(); });
    record.game_red = QStringLiteral("红方甲");
    record.game_black = QStringLiteral("黑方乙");
    record.addLastStep(CXCCMovPs(QPoint(7, 7), QPoint(4, 7)));
    record.addLastStep(CXCCMovPs(QPoint(7, 0), QPoint(6, 2)));
    return record.get_SaveQiPuString();
}

// Four seconds on a new board: two moves, a text line and a diagram, then a
// record loaded and stepped to its end.
QByteArray lessonBytes(const platform::LanguageTexts& lang) {
    QByteArray actions = R::crtMB_CC_INI(M::MNGMODE_NBPLAY, QString(), 0, QList<CXCCStone>(), QList<KXCC_MARK>(),
                                         QList<CXCCMovPs>(), QList<CXCCMovPs>(), QList<KXCC_MARK>());
    actions += R::crtMB_CC_PYSTEP(5, 7, 7, 4, 7);
    actions += R::crtMB_CC_SHOWTXT(8, QStringLiteral("当头炮"));
    actions += R::crtMB_CC_PYSTEP(10, 7, 0, 6, 2);
    actions += R::crtMsgBts_CC_SmcDgm(12, "d1", "t1", recordText(lang), "", QStringLiteral("看这一步"),
                                      QStringLiteral("讲师丙"), "1");
    actions += R::crtMB_CC_LOADQP(20, recordText(lang));
    actions += R::crtMB_CC_GONEXT(25, 0);
    actions += R::crtMB_CC_GONEXT(30, 1);
    const QByteArray voice(38 * 200, '\x11');
    return R::crt_OrvanRecData(R::GameChineseChess, voice, actions, 4, qint32(voice.size()));
}

PeerRecords::Shared lesson(const QString& id, const QString& category, const QByteArray& bytes) {
    PeerRecords::Shared x;
    x.id = id;
    x.usid = QStringLiteral("teacher");
    x.name = QStringLiteral("中炮开局");
    x.tpid = category;
    x.date = QStringLiteral("2026-12-01");
    x.lang = QStringLiteral("普通话");
    x.length = 4;
    x.bytes = bytes;
    return x;
}

class MainWindowCChsLessonsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
};

TEST_F(MainWindowCChsLessonsTest, ALessonFromTheListPlaysOnThePupilsBoard) {
    PeerRecords library{peer};
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    // The first category of the first lesson level.
    const TKXGOLangDic& dic = form.goRecords().dictionary();
    const QString category = dic.HDSTR_KXCCREC + QString::number(dic.CCRCUN_TPKEYLIST[0][1]);
    library.cchsLessons.push_back(lesson(QStringLiteral("c1"), category, lessonBytes(form.langTexts())));
    library.cchsLessons.push_back(lesson(QStringLiteral("c2"), category, QByteArray("broken")));
    form.PT_GM_TYPE = kCChess;
    TZKMFormCChsLessons& lessons = form.cchsGame().lessons();

    // The lesson button opens the room; its list button the lesson list,
    // which asks the group counts and all lessons at once.
    form.doRBtn_Vid();
    TFmCCHSRecdLkOn* room = lessons.get_CCRoomVdLkOn();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->get_ChessType(), kCChess);
    room->Btn_LoadRec->click();
    TDlgCChsRcdList* dlg = lessons.dlg_cc_vdlist();
    ASSERT_NE(dlg, nullptr);
    const TKXQPListModel& results = dlg->model(TKXGoSrvListDialog::kTabSearch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.rowCount() == 2; }, 5000));
    net::SequenceBuilder groups, first;
    EXPECT_TRUE(sent(190, groups.integer(2).integer(kCChess)));
    EXPECT_TRUE(sent(20354, first.integer(1003).string("").integer(0).integer(0).integer(1)));
    EXPECT_EQ(results.rowAt(0)->cells.at(2), QStringLiteral("中炮开局"));
    EXPECT_EQ(results.rowAt(0)->cells.at(3), dic.get_CCRecUNTypeCaption(category));
    EXPECT_FALSE(results.rowAt(0)->cells.at(3).isEmpty());
    screenshot(*dlg, "cchess_lesson_list.png");
    // The columns after the first (which the header keeps at its least width).
    const int widths[] = {50, 90, 135, 90, 80, 80, 40, 140};
    for (int c = 1; c < 9; ++c) EXPECT_EQ(dlg->LstView_ScrResult->columnWidth(c), widths[c - 1]) << c;

    // A double click fetches the lesson: the list closes and the room plays.
    dlg->LstView_ScrResult->setCurrentIndex(dlg->LstView_ScrResult->model()->index(0, 1));
    dlg->LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
    net::SequenceBuilder info;
    EXPECT_TRUE(sent(20356, info.string("c1").string("")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->isPlaying(); }, 5000));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(room->Btn_LoadRec->isEnabled());
    EXPECT_EQ(room->playback().totalSeconds(), 4);
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_NBPLAY);

    // The clock by hand from the start: the moves at their tenths, then the
    // record at its end.
    room->RecPlay_RePlay();
    room->Timer_Rec->stop();
    const auto kindAt = [&](int x, int y) { return room->board().the_board().stoneAt(QPoint(x, y)).c_type; };
    for (int t = 0; t <= 5; ++t) room->Action_Play();
    EXPECT_EQ(kindAt(4, 7), KXCC_PAO);
    EXPECT_EQ(kindAt(6, 2), KXCC_NONE);
    for (int t = 6; t <= 10; ++t) room->Action_Play();
    EXPECT_EQ(kindAt(6, 2), KXCC_MA);
    EXPECT_EQ(room->board().Ply_AddMoves().size(), 2);
    for (int t = 11; t <= 30; ++t) room->Action_Play();
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_QP);
    EXPECT_EQ(room->board().Index_QPStep, 2);
    EXPECT_TRUE(room->Memo_QPInfo->toPlainText().contains(QStringLiteral("红方甲")));
    // The teacher's diagram line: the note and the link, no nick.
    const QString pane = room->WBS_ShTxt->toPlainText();
    EXPECT_TRUE(pane.contains(QStringLiteral("看这一步"))) << pane.toStdString();
    EXPECT_TRUE(pane.contains(QStringLiteral("-d1 )"))) << pane.toStdString();
    EXPECT_FALSE(pane.contains(QStringLiteral("讲师丙"))) << pane.toStdString();
    screenshot(form, "cchess_lesson_room.png");
    // The study window of the board sends diagrams only while the user may chat.
    for (const bool canChat : {false, true}) {
        form.IS_CanChatAll = canChat;
        room->crt_StudyWindow();
        ASSERT_NE(form.cchsGame().studyWindow(), nullptr);
        EXPECT_EQ(form.cchsGame().studyWindow()->CanSdDgm(), canChat);
    }

    // Replay: the new board again, the moves not yet made.
    room->SBtn_RePlay->click();
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_NBPLAY);
    EXPECT_EQ(kindAt(7, 7), KXCC_PAO);
    EXPECT_TRUE(room->board().Ply_AddMoves().isEmpty());
    // A jump to the first second: the two moves are made, the record not loaded.
    room->Rec_DoJump(25);
    EXPECT_EQ(room->board().Ply_AddMoves().size(), 2);
    EXPECT_EQ(room->board().Mng_Mode, M::MNGMODE_NBPLAY);

    // A broken lesson is refused with a message.
    room->Btn_LoadRec->click();
    ASSERT_TRUE(dlg->isVisible());
    boxes.shown.clear();
    dlg->LstView_ScrResult->setCurrentIndex(dlg->LstView_ScrResult->model()->index(1, 1));
    dlg->LstView_DblClick(TKXGoSrvListDialog::kTabSearch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return boxes.shown.contains(form.langTexts().text(QStringLiteral("ERR_VDDATA"))); }, 5000));
    EXPECT_FALSE(room->isPlaying());

    // Leaving closes the tab.
    room->Btn_RExtRoom->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lessons.get_CCRoomVdLkOn() == nullptr; }, 5000));
}

// The hidden local-lesson button takes the Chinese chess lesson files of
// the program's "self" folder and plays the one chosen.
TEST_F(MainWindowCChsLessonsTest, TheLocalLessonButtonPlaysAChineseChessLessonFile) {
    // The file dialog answers with the lesson file and keeps its filter.
    QString chosen;
    QStringList filters;
    TZKMFormEnv e = env();
    e.chooseLessonFile = [&](const QString&, const QString& filter) {
        filters << filter;
        return chosen;
    };
    TZKMForm form(std::move(e));
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    form.PT_GM_TYPE = kCChess;
    form.doRBtn_Vid();
    TFmCCHSRecdLkOn* room = form.cchsGame().lessons().get_CCRoomVdLkOn();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->Button1->isVisibleTo(room));
    const QString self = form.RootPath_EXE + QStringLiteral("/self");
    ASSERT_TRUE(QDir().mkpath(self));
    const QString path = self + QStringLiteral("/opening.cgd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = lessonBytes(form.langTexts());
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    chosen = path;
    room->Button1->click();
    EXPECT_EQ(filters, QStringList{QStringLiteral("rec file (*.cgd)")});
    EXPECT_TRUE(room->isPlaying());
    EXPECT_EQ(room->playback().totalSeconds(), 4);
}

}  // namespace

}  // namespace main_window_cchs_lessons_test
