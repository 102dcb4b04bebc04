// The record maker room: records made, tried and loaded on the board,
// saved as SGF files and read back, collected into a record unit that is
// edited, saved and opened again, and a server record loaded through the
// server record dialog from the test peer's record library.

#include "ControlsTestSupport.h"
#include "GoViewTestSupport.h"
#include "RecordsNetClient.h"
#include "RecordsTestSupport.h"

#include "client/go/records/CDialogServSGF.h"
#include "client/go/records/CFrameSGFMaker.h"
#include "tools/testpeer/PeerRecords.h"
#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace go_record_maker_room_test {

using namespace goview;
using namespace recordstest;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;
using Mng = TKXGoSGFMakerRMMng;

// The main window's part: the frame host, the maker's host with its file
// dialogs answered by the test, the shared server record dialog, and a real
// socket to the peer.
class MakerClient final : public FrameHostFake, public TKXGoSGFMakerHost, public TKXGoServSGFHost, public RecordsNet {
public:
    explicit MakerClient(BoardView& view)
        : FrameHostFake(view.lang), RecordsNet(log), boxes(view.boxes), ctx_(controlstest::makeContext(view.lang)) {}

    // ---- the maker's host
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    QString recordFolder() const override { return folder.filePath("records"); }
    QString programFolder() const override { return folder.path(); }
    QString chooseSaveFile(const QString& dir, const QString& filter) override {
        asked << dir + u' ' + filter;
        return saveAs.isEmpty() ? QString() : dir + u'/' + saveAs;
    }
    QStringList chooseOpenFiles(const QString& dir, const QString& filter) override {
        asked << dir + u' ' + filter;
        return open;
    }
    void openServRecords(qint32 rmid) override {
        if (!dialog) {
            dialog = std::make_unique<TDialogServSGF>(ctx_, boxes, *this);
            router.setServDialog(dialog.get());
        }
        dialog->set_RoomID(rmid);
        dialog->show();
    }
    void toggleFullScreen() override {}

    // ---- the dialog's host
    QString ownUserId() const override { return QStringLiteral("me"); }
    QString ownUserNick() const override { return QStringLiteral("Myself"); }
    TKXGoRecordRequests& recordRequests() override { return requests; }

    RecordingBoxes& boxes;
    QTemporaryDir folder;
    QString saveAs;
    QStringList open;
    QStringList asked;
    std::unique_ptr<TDialogServSGF> dialog;

private:
    TKXUiContext ctx_;
};

class GoRecordMakerRoomTest : public ::testing::Test {
protected:
    GoRecordMakerRoomTest() : view(19, {10, 10}, Engine::None) { loadLanguageList(view.lang); }
    void SetUp() override {
        ASSERT_TRUE(client.folder.isValid());
        room = std::make_unique<TFrameSGFMaker>(client, client, view.mix,
                                                TKXGoShowServices{view.lang, view.boxes, view.sound});
        room->resize(1100, 720);
        room->show();
        client.router.setMakerRoom(room.get());
    }

    Mng& mng() { return room->board(); }
    void click(int x, int y) { mng().on_BoardClick({x, y}, Qt::LeftButton); }
    int at(int x, int y) { return mng().Logic_Board().get_StoneColor(x, y); }
    // Types the record's name and result.
    void typeInfo(const QString& name, const QString& result) {
        room->Edit_SgfName->setText(name);
        room->Edit_SgfResult->setText(result);
    }
    QStringList rowTexts(int column) const {
        QStringList out;
        for (int k = 0; k < room->ListView_SgfUn->topLevelItemCount(); ++k)
            out << room->ListView_SgfUn->topLevelItem(k)->text(column);
        return out;
    }
    QStringList unitNames() const {
        QStringList out;
        for (const auto& r : room->unitRecords()) out << r->game_name;
        return out;
    }
    // A file's text without its byte-order mark; empty when it has none.
    static QString bomText(const QString& path) {
        const QByteArray bytes = testsupport::readFile(path);
        return bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : QString();
    }
    // A made 9-line position: black and white stones and two letter labels.
    void makePosition() {
        room->to_ResetBoardSize(9);
        for (const QPoint& p : {QPoint(2, 2), QPoint(6, 6), QPoint(2, 6), QPoint(6, 2)}) click(p.x(), p.y());
        room->Btn_AddCht->click();
        click(4, 4);
        click(4, 2);
        room->Btn_AddCht->click();
    }

    BoardView view;
    MakerClient client{view};
    std::unique_ptr<TFrameSGFMaker> room;
};

TEST_F(GoRecordMakerRoomTest, AMadeRecordIsSavedAndReadBackUnderAFreeName) {
    makePosition();
    EXPECT_EQ(mng().Mark_Mode(), Mng::kMarkAlternate) << "releasing the button gives stones again";
    typeInfo(QStringLiteral("定式 一"), QStringLiteral("黑胜"));
    client.saveAs = QStringLiteral("joseki");
    room->Btn_SaveSgfClick();
    EXPECT_TRUE(room->Edit_SgfName->text().isEmpty());
    EXPECT_TRUE(room->Edit_SgfResult->text().isEmpty());
    ASSERT_EQ(client.asked.size(), 1);
    EXPECT_TRUE(client.asked[0].startsWith(client.recordFolder() + u' ')) << client.asked[0].toStdString();
    EXPECT_TRUE(QDir(client.recordFolder()).exists());

    const QString path = client.folder.filePath("records/joseki.sgf");
    const QString first = bomText(path);
    TKXGoSGFInfo back;
    ASSERT_EQ(back.loadFromString(first, false, view.lang), 1) << first.toStdString();
    EXPECT_EQ(back.game_name, QStringLiteral("定式 一"));
    EXPECT_EQ(back.game_road, 9);
    QStringList stones;  // the file groups them by colour
    for (const TKXGoStone& st : back.add_stones)
        stones << QStringLiteral("%1%2%3").arg(st.pos_x).arg(st.pos_y).arg(st.st_color);
    stones.sort();
    EXPECT_EQ(stones, (QStringList{"221", "261", "622", "662"}));
    QStringList marks;
    for (const Stone_Mark& m : back.add_marks) marks << QStringLiteral("%1%2%3").arg(m.x).arg(m.y).arg(m.adchr);
    EXPECT_EQ(marks, (QStringList{"44A", "42B"}));
    EXPECT_TRUE(back.stone_id.isEmpty());

    // The same name again never replaces the file; a name with path and
    // forbidden characters stays inside the chosen folder.
    typeInfo(QStringLiteral("定式 二"), QStringLiteral("白胜"));
    room->Btn_SaveSgfClick();
    EXPECT_EQ(bomText(path), first);
    EXPECT_TRUE(bomText(client.folder.filePath("records/joseki(2).sgf")).contains(QStringLiteral("定式 二")));
    typeInfo(QStringLiteral("三"), QStringLiteral("和"));
    client.saveAs = QStringLiteral("a:b*c?.SGF");
    room->Btn_SaveSgfClick();
    const QStringList files = QDir(client.recordFolder()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 3) << files.join(u' ').toStdString();

    // A file that cannot be written is reported.
    typeInfo(QStringLiteral("四"), QStringLiteral("和"));
    client.saveAs = QStringLiteral("no-such-folder/four");
    room->Btn_SaveSgfClick();
    EXPECT_EQ(client.log.last(), "box " + view.lang.text("MSG_SGFSAVE_FAIL"));

    // An empty name is asked about; "no" keeps everything as it was.
    view.boxes.answer = 2;
    typeInfo(QString(), QStringLiteral("黑胜"));
    room->Btn_SaveSgfClick();
    EXPECT_EQ(view.boxes.asked.last().text, view.lang.text("MSG_SGFNAMEORRES_ISNIL"));
    EXPECT_EQ(room->Edit_SgfResult->text(), QStringLiteral("黑胜"));
    EXPECT_EQ(client.asked.size(), 4);
}

TEST_F(GoRecordMakerRoomTest, ButtonsFollowTheBoardMode) {
    struct State {
        bool study, restore, clear, next, marks, radios;
    };
    const auto now = [&] {
        return State{room->Btn_Study->isEnabled(),  room->Btn_Restore->isEnabled(),  room->Btn_ClearSGF->isEnabled(),
                     room->Btn_goNext->isEnabled(), room->Btn_AddBlack->isEnabled(), room->Rbt_BKFirst->isEnabled()};
    };
    const auto expect = [&](const State& s, const char* where) {
        const State n = now();
        EXPECT_EQ(n.study, s.study) << where;
        EXPECT_EQ(n.restore, s.restore) << where;
        EXPECT_EQ(n.clear, s.clear) << where;
        EXPECT_EQ(n.next, s.next) << where;
        EXPECT_EQ(n.marks, s.marks) << where;
        EXPECT_EQ(n.radios, s.radios) << where;
    };
    expect({true, false, false, false, true, false}, "making");
    EXPECT_FALSE(room->Btn_UpToSgfUn->isEnabled());
    room->Btn_AddBlack->click();
    EXPECT_EQ(mng().Mark_Mode(), Mng::kMarkBlack);
    room->Btn_AddNum->click();
    EXPECT_FALSE(room->Btn_AddBlack->isChecked());
    EXPECT_EQ(mng().Mark_Mode(), Mng::kMarkNumber);
    click(1, 1);
    room->Btn_StudyClick();
    expect({false, true, true, false, true, true}, "trying");
    EXPECT_FALSE(room->Btn_AddNum->isChecked());
    EXPECT_EQ(mng().Mark_Mode(), Mng::kMarkAlternate);
    room->Rbt_WTFirst->click();
    EXPECT_FALSE(mng().Is_BlackTurn);
    click(3, 3);
    EXPECT_EQ(at(3, 3), White);
    room->Btn_RestoreClick();
    expect({true, false, false, false, true, false}, "making again");
    EXPECT_EQ(at(3, 3), Empty);

    client.saveAs.clear();
    testsupport::writeFile(client.folder.filePath("game.sgf"), sgfOf(12, "Lee", "Cho").toUtf8());
    room->load_LocalFiles({client.folder.filePath("game.sgf")});
    expect({true, false, true, true, false, false}, "browsing");
    EXPECT_EQ(mng().St_Index(), 12);
    EXPECT_EQ(room->Edit_SgfName->text(), QString());
    EXPECT_TRUE(room->REdit_QPInfo->toPlainText().contains(QStringLiteral("Lee")));
    room->Edit_GoJump->setText("4");
    room->Btn_goJumpClick();
    EXPECT_EQ(mng().St_Index(), 4);

    // A size change clears the board to a making board of that size.
    room->to_ResetBoardSize(13);
    expect({true, false, false, false, true, false}, "new size");
    EXPECT_EQ(mng().Go_Road(), 13);
    EXPECT_EQ(mng().get_NowStoneIndex(), 0);
}

TEST_F(GoRecordMakerRoomTest, TheUnitIsEditedSavedAndOpenedAgain) {
    // Three records: a made position, a loaded game, a tried line.
    makePosition();
    typeInfo(QStringLiteral("甲"), QStringLiteral("B+R"));
    room->Btn_AddToSgfUnClick();
    testsupport::writeFile(client.folder.filePath("game.sgf"), sgfOf(8, "Lee", "Cho").toUtf8());
    room->load_LocalFiles({client.folder.filePath("game.sgf")});
    typeInfo(QStringLiteral("乙"), QStringLiteral("W+R"));
    room->Btn_AddToSgfUnClick();
    room->Btn_StudyClick();
    click(18, 18);
    typeInfo(QStringLiteral("丙"), QStringLiteral("0"));
    room->Btn_AddToSgfUnClick();
    EXPECT_EQ(rowTexts(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"甲", "", "丙"})) << "a loaded record keeps its own name";
    EXPECT_EQ(rowTexts(2)[0], TKXGoSGFInfo::get_GMResultString("B+R", 2, view.lang));
    EXPECT_EQ(room->unitRecords()[2]->stone_id, (QList<TKXGoStone>{{18, 18, Black}}));
    EXPECT_EQ(room->unitRecords()[2]->add_stones.size(), 8);

    // The unit menu offers what the selection allows.
    struct MenuCase {
        qint32 row;
        bool remove, up, sep, down;
    };
    for (const MenuCase& c : {MenuCase{0, false, false, false, false}, MenuCase{1, true, false, false, true},
                              MenuCase{2, true, true, true, true}, MenuCase{3, true, true, false, false}}) {
        room->select_UnitRow(c.row);
        room->set_UnitMenuItems();
        EXPECT_EQ(room->Mnu_RmvOneSgf->isEnabled(), c.remove) << c.row;
        EXPECT_EQ(room->Mnu_MoveUp->isVisible(), c.up) << c.row;
        EXPECT_EQ(room->N3->isVisible(), c.sep) << c.row;
        EXPECT_EQ(room->Mnu_MoveDown->isVisible(), c.down) << c.row;
    }

    // The first record on the board, replaced in place after a change.
    room->select_UnitRow(1);
    room->ListView_SgfUnDblClick();
    EXPECT_EQ(room->upSgf_Index(), 1);
    EXPECT_TRUE(room->Btn_UpToSgfUn->isEnabled());
    EXPECT_EQ(mng().Now_Mod, Mng::kModBrowsing);
    EXPECT_EQ(at(6, 6), White) << "a record with setup stones opens at its setup";
    EXPECT_EQ(room->Edit_SgfName->text(), QStringLiteral("甲"));
    room->Btn_StudyClick();
    click(0, 0);
    typeInfo(QStringLiteral("甲二"), QStringLiteral("B+R"));
    // Moving follows the record loaded for replacing.
    room->Mnu_MoveDownClick();
    EXPECT_EQ(room->sel_SgfNum(), 1) << "the selection stays on its row";
    EXPECT_EQ(unitNames(), (QStringList{"", "甲", "丙"}));
    EXPECT_EQ(room->upSgf_Index(), 2);
    room->Btn_UpToSgfUnClick();
    EXPECT_EQ(unitNames(), (QStringList{"", "甲二", "丙"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"", "甲二", "丙"}));
    EXPECT_EQ(room->unitRecords()[1]->stone_id.size(), 1);

    // Removing renumbers the rows and ends replacing.
    room->select_UnitRow(1);
    room->Mnu_RmvOneSgfClick();
    EXPECT_EQ(rowTexts(0), (QStringList{"1", "2"}));
    EXPECT_EQ(unitNames(), (QStringList{"甲二", "丙"}));
    EXPECT_FALSE(room->Btn_UpToSgfUn->isEnabled());
    EXPECT_EQ(room->upSgf_Index(), -1);

    // Saved into the program's "self" folder and read back record by record.
    QStringList texts;
    for (const auto& r : room->unitRecords()) texts << r->create_SgfString();
    client.saveAs = QStringLiteral("unit");
    room->Btn_SaveSgfUnClick();
    EXPECT_TRUE(client.asked.last().startsWith(client.folder.filePath("self") + u' '));
    const QString unitPath = client.folder.filePath("self/unit.sgn");
    EXPECT_EQ(TKXGoSGFInfo::get_SGFUNListSGF(bomText(unitPath)), texts);
    room->Btn_SaveSgfUnClick();
    EXPECT_TRUE(QFile::exists(client.folder.filePath("self/unit(2).sgn")));

    // Opened again: its records follow the unit's; a text that is no record is dropped.
    testsupport::writeFile(client.folder.filePath("self/mixed.sgn"),
                           "\xEF\xBB\xBF" + TKXGoSGFInfo::get_SGFToSGFUNStr({texts[1], "garbage", texts[0]}).toUtf8());
    client.open = QStringList{client.folder.filePath("self/mixed.sgn")};
    room->Mnu_LocalSGFClick();
    EXPECT_EQ(unitNames(), (QStringList{"甲二", "丙", "丙", "甲二"}));
    EXPECT_EQ(rowTexts(0), (QStringList{"1", "2", "3", "4"}));

    // Several files: each record and each unit's records join the unit;
    // other kinds are skipped.
    client.open = QStringList{client.folder.filePath("game.sgf"), client.folder.filePath("self/one-more.txt"),
                              client.folder.filePath("self/unit.sgn")};
    room->Mnu_LocalSGFClick();
    EXPECT_EQ(unitNames(), (QStringList{"甲二", "丙", "丙", "甲二", "", "甲二", "丙"}));
    EXPECT_EQ(mng().Now_Mod, Mng::kModTrying) << "the board stays as it was";

    // One file of another kind does nothing; clearing empties the unit.
    client.open = QStringList{client.folder.filePath("game.txt")};
    room->Mnu_LocalSGFClick();
    EXPECT_EQ(room->unitRecords().size(), 7u);
    room->Mnu_ClrListSgfUnClick();
    EXPECT_TRUE(room->unitRecords().empty());
    EXPECT_EQ(room->ListView_SgfUn->topLevelItemCount(), 0);
    const QStringList before = QDir(client.folder.filePath("self")).entryList(QDir::Files);
    room->Btn_SaveSgfUnClick();
    EXPECT_EQ(QDir(client.folder.filePath("self")).entryList(QDir::Files), before);
}

TEST_F(GoRecordMakerRoomTest, AUnitOfOneRecordIsThatRecordAlone) {
    makePosition();
    typeInfo(QStringLiteral("单"), QStringLiteral("B+R"));
    room->Btn_AddToSgfUnClick();
    client.saveAs = QStringLiteral("one.sgn");
    room->Btn_SaveSgfUnClick();
    EXPECT_EQ(bomText(client.folder.filePath("self/one.sgn")), room->unitRecords()[0]->create_SgfString());
}

TEST_F(GoRecordMakerRoomTest, AServerRecordLoadsIntoTheMaker) {
    TestPeer peer;
    PeerRecords library{peer};
    for (int i = 0; i < 3; ++i) {
        PeerRecords::Game g;
        g.id = QStringLiteral("g%1").arg(i);
        g.date = QStringLiteral("2026-01-0%1 10:00").arg(i + 1);
        g.bkid = QStringLiteral("me"), g.bknick = QStringLiteral("Myself");
        g.wtid = QStringLiteral("rv"), g.wtnick = QStringLiteral("Rival");
        g.bklevel = 20, g.wtlevel = 21, g.type = 1, g.rule = 1, g.result = QStringLiteral("BM+");
        g.count = 20 + i;
        g.sgf = sgfOf(g.count, g.bknick, g.wtnick);
        library.games.push_back(g);
    }
    ASSERT_TRUE(peer.listen());
    ASSERT_TRUE(client.connectTo(peer.normalPort()));

    click(9, 9);
    room->Mnu_ServerSGFClick();
    TDialogServSGF& dlg = *client.dialog;
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(TDialogServSGF::kTabSelf).rowCount() == 3; }, 5000));
    EXPECT_EQ(dlg.roomId(), TFrameSGFMaker::kRoomNumber);
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.model(TDialogServSGF::kTabSelf).index(2, 1));
    dlg.LstVw_DblClick(TDialogServSGF::kTabSelf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mng().Now_Mod == Mng::kModBrowsing; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(mng().St_Index(), 22);
    EXPECT_EQ(at(9, 9), Empty);
    for (int k = 0; k < 22; ++k) EXPECT_EQ(at(movePoint(k).x(), movePoint(k).y()), k % 2 == 0 ? Black : White) << k;
    EXPECT_TRUE(room->REdit_QPInfo->toPlainText().contains(QStringLiteral("Rival")));
    EXPECT_TRUE(room->Btn_goNext->isEnabled());

    // Saved as it came.
    client.saveAs = QStringLiteral("server");
    typeInfo(QStringLiteral("x"), QStringLiteral("y"));
    room->Btn_SaveSgfClick();
    EXPECT_EQ(bomText(client.folder.filePath("records/server.sgf")), library.games[2].sgf);

    // A reply that is no record leaves an empty making board.
    room->load_SingleServerSGF(QStringLiteral("(;broken"));
    EXPECT_EQ(mng().Now_Mod, Mng::kModMaking);
    EXPECT_EQ(mng().get_NowStoneIndex(), 0);
    EXPECT_EQ(view.boxes.asked.last().text, view.lang.text("ERR_SGFERROR"));
}

TEST_F(GoRecordMakerRoomTest, PictureOfTheRoomWithAPositionAndLabels) {
    makePosition();
    room->Btn_AddNum->click();
    click(3, 4);
    click(5, 4);
    room->Btn_AddNum->click();
    typeInfo(QStringLiteral("星位定式"), QStringLiteral("黑胜"));
    room->Btn_AddToSgfUnClick();
    typeInfo(QStringLiteral("小目定式"), QStringLiteral("白胜"));
    room->Btn_AddToSgfUnClick();
    QTest::qWait(50);
    const QImage shot = controlstest::screenshot(*room, "go_record_maker");
    const QRect board = room->Panel_Board->geometry();
    EXPECT_GT(countPixels(shot, board, isDark), 200);
    EXPECT_GT(countPixels(shot, board, isLight), 200);
    EXPECT_EQ(mng().board_Marks().size(), 4);
}

}  // namespace

}  // namespace go_record_maker_room_test
