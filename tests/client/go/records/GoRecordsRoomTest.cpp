// The record viewing room and its server record dialog against the test
// peer's record library: the own list paged by scrolling, searches of other
// users' and relayed records, a record opened on the board with its
// commentary diagrams, stepping and trying moves, and a local file.

#include "ControlsTestSupport.h"
#include "GoViewTestSupport.h"
#include "RecordsNetClient.h"
#include "RecordsTestSupport.h"

#include "client/controls/WebPane.h"
#include "client/go/records/CFMGOQPPc.h"
#include "client/go/records/TKXGoRecordRouter.h"
#include "client/model/CKXGoUtils.h"
#include "client/net/BodyReader.h"
#include "tools/testpeer/PeerRecords.h"
#include "tools/testpeer/TestPeer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace go_records_room_test {

using namespace goview;
using namespace recordstest;

namespace {

// The main window's part: the frame host, the room host and a real socket
// to the peer.
class RecordsClient final : public FrameHostFake, public TKXGoQPPcHost, public RecordsNet {
public:
    explicit RecordsClient(BoardView& view)
        : FrameHostFake(view.lang), RecordsNet(log), view_(view), ctx_(controlstest::makeContext(view.lang)) {}

    // ---- TKXGoQPPcHost
    QString ownUserId() const override { return QStringLiteral("me"); }
    QString ownUserNick() const override { return QStringLiteral("Myself"); }
    TKXGoRecordRequests& recordRequests() override { return requests; }
    const TKXUiContext& uiContext() const override { return ctx_; }
    TKXQueryBoxes& queryBoxes() override { return view_.boxes; }
    QString recordFolder() const override { return folder.path(); }
    QString chooseOpenFile(const QString& dir, const QString& filter) override {
        openFilter = filter;
        return chosen.isEmpty() ? QString() : dir + u'/' + chosen;
    }
    void toShowStudyDlg_Go(const QString& sgfstr, qint32 rmid, bool cansdgm, qint32 jumpstidx) override {
        log << QStringLiteral("study %1 %2 %3 %4").arg(rmid).arg(cansdgm).arg(jumpstidx).arg(sgfstr.size());
    }
    void toShowStudyDlg_Go(const TKXOrvanSmcDgm& d, qint32 rmid, bool cansdgm) override {
        log << QStringLiteral("diagram %1 %2 %3").arg(rmid).arg(cansdgm).arg(d.sdgm_id);
    }
    void toggleFullScreen() override {}
    void refreshCaption() override { ++captions; }
    void dotrs_AppComInRoom(qint32 rmid) override { log << QStringLiteral("enter %1").arg(rmid); }
    QString webFontFamily() const override { return {}; }

    int captions = 0;
    QString chosen;
    QString openFilter;
    QTemporaryDir folder;

private:
    BoardView& view_;
    TKXUiContext ctx_;
};

// A library of 40 own games (every fourth with the rival), 10 more of the
// rival alone, 33 relayed games with diagrams on moves 0, 3 and the last.
void fillLibrary(PeerRecords& lib) {
    for (int i = 0; i < 50; ++i) {
        PeerRecords::Game g;
        g.id = QStringLiteral("g%1").arg(i, 3, 10, QChar(u'0'));
        g.date = QStringLiteral("2026-01-%1 10:00").arg(1 + i % 28, 2, 10, QChar(u'0'));
        const bool own = i < 40;
        const bool rival = i % 4 == 0 || !own;
        g.bkid = own ? QStringLiteral("me") : QStringLiteral("x%1").arg(i);
        g.bknick = own ? QStringLiteral("Myself") : QStringLiteral("Other");
        g.wtid = rival ? QStringLiteral("rv") : QStringLiteral("w%1").arg(i);
        g.wtnick = rival ? QStringLiteral("Rival") : QStringLiteral("Guest");
        if (i % 2) std::swap(g.bkid, g.wtid), std::swap(g.bknick, g.wtnick);
        g.bklevel = 20, g.wtlevel = 21, g.type = 1, g.mode = 0, g.rule = 1;
        g.result = i % 3 == 0 ? QStringLiteral("BM+") : QStringLiteral("BM-");
        g.count = 10 + i;
        g.sgf = sgfOf(g.count, g.bknick, g.wtnick);
        lib.games.push_back(g);
    }
    for (int i = 0; i < 33; ++i) {
        PeerRecords::Broadcast b;
        b.id = QStringLiteral("v%1").arg(i);
        b.date = QStringLiteral("2026-02-01");
        b.name = QStringLiteral("名人战 第%1局").arg(i + 1);
        b.bkname = QStringLiteral("黑方%1").arg(i), b.wtname = QStringLiteral("白方%1").arg(i);
        b.bklevel = QStringLiteral("九段"), b.wtlevel = QStringLiteral("八段");
        b.result = QStringLiteral("B+R");
        b.count = 30 + i;
        b.sgf = sgfOf(b.count, b.bkname, b.wtname);
        for (int move : {0, 3, b.count})
            b.diagrams.push_back({move, QStringLiteral("d%1-%2").arg(i).arg(move), sgfOf(move + 2, b.bkname, b.wtname),
                                  QString(), QStringLiteral("变化图 %1").arg(move)});
        lib.relays.push_back(b);
    }
}

class GoRecordsRoomTest : public ::testing::Test {
protected:
    GoRecordsRoomTest() : view(19, {10, 10}, Engine::Influence) {
        loadLanguageList(view.lang);
        fillLibrary(library);
    }
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        ASSERT_TRUE(client.connectTo(peer.normalPort()));
        room =
            std::make_unique<TFMGOQPPc>(client, client, view.mix, TKXGoShowServices{view.lang, view.boxes, view.sound});
        room->resize(1000, 700);
        room->show();
        client.router.setViewRoom(room.get());
    }
    void TearDown() override { room.reset(); }

    TDialogServSGF& dlg() { return room->recordDialog(); }
    // Waits until the peer has got n frames and the client is idle again.
    bool answered(size_t n) {
        return QTest::qWaitFor([&] { return peer.received().size() >= n && !dlg().isInRequest(); }, 5000);
    }
    // The list request frames the peer got: "op key text room page".
    QStringList listRequests() const {
        QStringList out;
        for (const TestPeer::Received& f : peer.received()) {
            if (f.op != 130 && f.op != 1400 && f.op != 1402) continue;
            const SerObjectPtr v = TKXGONETSERCodeUtils::decodeSEROBJ(f.body);
            BodyReader r(v.get());
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(f.op)
                       .arg(r.integer(0))
                       .arg(r.string(1))
                       .arg(r.integer(2))
                       .arg(r.integer(3));
        }
        return out;
    }
    void scrollToEnd(QTreeView* list) { list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum()); }
    int stone(const QPoint& p) const { return room->board().Logic_Board().get_StoneColor(p.x(), p.y()); }

    BoardView view;
    TestPeer peer;
    PeerRecords library{peer};
    RecordsClient client{view};
    std::unique_ptr<TFMGOQPPc> room;
};

// The server's list opens over the room's window, not in the middle of the
// screen, and comes back there after it was closed.
TEST_F(GoRecordsRoomTest, TheListOpensOverTheRoomsWindow) {
    dlg().resize(480, 300);
    for (const QPoint at : {QPoint(40, 300), QPoint(0, 200)}) {
        room->move(at);
        QTest::qWait(20);
        room->Mnu_ServerSGFClick();
        ASSERT_TRUE(dlg().isVisible());
        EXPECT_LE((dlg().frameGeometry().center() - room->frameGeometry().center()).manhattanLength(), 2)
            << at.x() << "," << at.y();
        dlg().hide();
    }
}

TEST_F(GoRecordsRoomTest, OwnListPagesWhileScrollingAndEndsOnAShortPage) {
    room->Mnu_ServerSGFClick();
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(dlg().model(TDialogServSGF::kTabSelf).rowCount(), PeerRecords::kPageSize);
    EXPECT_FALSE(dlg().pages(TDialogServSGF::kTabSelf).is_enough);
    // No broadcast kind is missing in the room's own dialog; the others' tabs stay hidden.
    EXPECT_EQ(dlg().CmBox_QPType->count(), 3);
    EXPECT_FALSE(dlg().isTabShown(TDialogServSGF::kTabOther));
    // Shown again, it does not ask for the first page again.
    dlg().hide();
    room->Mnu_ServerSGFClick();
    QTest::qWait(50);
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(dlg().model(TDialogServSGF::kTabSelf).rowCount(), PeerRecords::kPageSize);

    dlg().resize(900, 300);
    QTest::qWait(20);
    scrollToEnd(dlg().LstVw_SelfSGF);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(dlg().model(TDialogServSGF::kTabSelf).rowCount(), 40);
    EXPECT_TRUE(dlg().pages(TDialogServSGF::kTabSelf).is_enough);
    // A complete list asks for nothing more.
    scrollToEnd(dlg().LstVw_SelfSGF);
    QTest::qWait(50);
    EXPECT_EQ(listRequests(), (QStringList{"130 1001 me -102 0", "130 1001 me -102 1"}));

    // Rows read as a person reads them; the own outcome gives the colour.
    const TKXQPListModel& own = dlg().model(TDialogServSGF::kTabSelf);
    const auto cell = [&](int row, int col) { return own.data(own.index(row, col), Qt::DisplayRole).toString(); };
    EXPECT_EQ(cell(0, 1), "g000");
    EXPECT_EQ(cell(0, 3), "Rival");
    EXPECT_EQ(cell(0, 5), "Myself");
    EXPECT_EQ(cell(0, 10), "10");
    // Dark red where the own side won: g000 as black, g001 as white (black lost);
    // grey where it lost: g002 as black, g003 as white (black won).
    const auto colour = [&](int row) { return own.data(own.index(row, 1), Qt::ForegroundRole).value<QColor>(); };
    EXPECT_EQ(colour(0), QColor(128, 0, 0));
    EXPECT_EQ(colour(1), QColor(128, 0, 0));
    EXPECT_EQ(colour(2), QColor(Qt::gray));
    EXPECT_EQ(colour(3), QColor(Qt::gray));
    EXPECT_EQ(colour(5), QColor(128, 0, 0));
}

TEST_F(GoRecordsRoomTest, SearchesFillTheirTabsAndAnEmptyTextIsRefused) {
    room->Mnu_ServerSGFClick();
    ASSERT_TRUE(answered(1));

    // By nick without a text: refused with the key's caption, nothing sent.
    dlg().ComboBox_SchKey->setCurrentIndex(1);
    EXPECT_TRUE(dlg().Edit_UserId->isEnabled());
    dlg().SBtn_SrhUserIdClick();
    ASSERT_FALSE(view.boxes.asked.isEmpty());
    EXPECT_EQ(view.boxes.asked.last().text, view.lang.text("MSG_INPUT_ERROR") + " : " + view.lang.text("CAP_USNICK"));
    EXPECT_EQ(peer.received().size(), 1u);

    // The own nick brings the own tab forward without a request.
    dlg().PgCtrl_SgfList->setCurrentIndex(TDialogServSGF::kTabOther);
    dlg().Edit_UserId->setText("Myself");
    dlg().SBtn_SrhUserIdClick();
    EXPECT_EQ(dlg().PgCtrl_SgfList->currentIndex(), TDialogServSGF::kTabSelf);
    EXPECT_TRUE(dlg().Edit_UserId->text().isEmpty());

    dlg().Edit_UserId->setText("Rival");
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(answered(2));
    EXPECT_TRUE(dlg().isTabShown(TDialogServSGF::kTabOther));
    EXPECT_EQ(dlg().PgCtrl_SgfList->currentIndex(), TDialogServSGF::kTabOther);
    EXPECT_EQ(dlg().model(TDialogServSGF::kTabOther).rowCount(), 20);  // 10 own with the rival, 10 of his own
    EXPECT_TRUE(dlg().pages(TDialogServSGF::kTabOther).is_enough);

    // Relayed games, all of them: the tab comes forward with its first page.
    dlg().CmBox_QPType->setCurrentIndex(TDialogServSGF::kKindVRGm);
    EXPECT_EQ(dlg().ComboBox_SchKey->itemText(1), view.lang.text("QP_GMUSNAME"));
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(dlg().model(TDialogServSGF::kTabVRGm).rowCount(), PeerRecords::kPageSize);
    EXPECT_EQ(listRequests(), (QStringList{"130 1001 me -102 0", "130 1004 Rival -102 0", "1400 1003  -102 0"}));

    // A search with nothing found says so and completes the list.
    dlg().ComboBox_SchKey->setCurrentIndex(2);
    dlg().Edit_UserId->setText("nosuch");
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(view.boxes.asked.last().text, view.lang.text("MSG_NOQPLISTINFO"));
    EXPECT_TRUE(dlg().pages(TDialogServSGF::kTabVRGm).is_enough);
    EXPECT_EQ(dlg().model(TDialogServSGF::kTabVRGm).rowCount(), 0);
}

// The broadcast and relayed-game lists keep their entries by record id,
// their selected rows and their page sizes; a new search starts each over;
// the broadcast tab is the viewing room's alone.
TEST_F(GoRecordsRoomTest, BroadcastAndRelayedListsKeepTheirEntriesAndSelections) {
    for (int i = 0; i < 30; ++i) {
        PeerRecords::Broadcast b = library.relays[size_t(i)];
        b.id = QStringLiteral("b%1").arg(i);
        b.name = QStringLiteral("讲解 %1").arg(i);
        library.broadcasts.push_back(b);
    }
    room->Mnu_ServerSGFClick();
    ASSERT_TRUE(answered(1));
    ASSERT_NE(dlg().Tbsht_BocQP, nullptr);
    EXPECT_EQ(dlg().Tbsht_BocQP->objectName(), QStringLiteral("Tbsht_BocQP"));
    EXPECT_EQ(dlg().LstVw_BocQP->parentWidget(), dlg().Tbsht_BocQP);
    EXPECT_EQ(dlg().PgCtrl_SgfList->widget(TDialogServSGF::kTabBoc), dlg().Tbsht_BocQP);

    dlg().CmBox_QPType->setCurrentIndex(TDialogServSGF::kKindBoc);
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(answered(2));
    EXPECT_TRUE(dlg().isTabShown(TDialogServSGF::kTabBoc));
    const auto& broadcasts = dlg().gameEntries(TDialogServSGF::kTabBoc);
    ASSERT_EQ(broadcasts.size(), size_t(PeerRecords::kPageSize));
    ASSERT_TRUE(broadcasts.count(QStringLiteral("b3")));
    EXPECT_EQ(broadcasts.at(QStringLiteral("b3")).sgf_gmname, QStringLiteral("讲解 3"));
    EXPECT_EQ(broadcasts.at(QStringLiteral("b3")).sgf_bkname, QStringLiteral("黑方3"));
    EXPECT_TRUE(dlg().gameEntries(TDialogServSGF::kTabVRGm).empty());

    // The selection is the row's record id; scrolling reads the page size once.
    dlg().LstVw_BocQP->setCurrentIndex(dlg().model(TDialogServSGF::kTabBoc).index(3, 1));
    EXPECT_EQ(dlg().selectedId(TDialogServSGF::kTabBoc), QStringLiteral("b3"));
    dlg().resize(900, 300);
    QTest::qWait(20);
    scrollToEnd(dlg().LstVw_BocQP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg().gameEntries(TDialogServSGF::kTabBoc).size() == 30u; }, 5000));
    EXPECT_GT(dlg().pageSize(TDialogServSGF::kTabBoc), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg().isInRequest(); }, 5000));

    // Relayed games have their own entries and selection.
    dlg().CmBox_QPType->setCurrentIndex(TDialogServSGF::kKindVRGm);
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg().gameEntries(TDialogServSGF::kTabVRGm).empty(); }, 5000));
    EXPECT_EQ(dlg().gameEntries(TDialogServSGF::kTabVRGm).size(), size_t(PeerRecords::kPageSize));
    EXPECT_EQ(dlg().selectedId(TDialogServSGF::kTabVRGm), QString());
    EXPECT_EQ(dlg().selectedId(TDialogServSGF::kTabBoc), QStringLiteral("b3"));

    // A new broadcast search empties the list, its entries and its selection.
    dlg().CmBox_QPType->setCurrentIndex(TDialogServSGF::kKindBoc);
    dlg().ComboBox_SchKey->setCurrentIndex(2);
    dlg().Edit_UserId->setText(QStringLiteral("b7"));
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg().model(TDialogServSGF::kTabBoc).rowCount() == 1; }, 5000));
    EXPECT_EQ(dlg().gameEntries(TDialogServSGF::kTabBoc).size(), 1u);
    EXPECT_TRUE(dlg().selectedId(TDialogServSGF::kTabBoc).isEmpty());
    // Emptying the list for the search asked for no further page of it.
    const QStringList broadcastRequests = listRequests().filter(QStringLiteral("1402 "));
    EXPECT_EQ(broadcastRequests, (QStringList{"1402 1003  -102 0", "1402 1003  -102 1", "1402 1002 b7 -102 0"}));
    // A double click without a selection asks for nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg().isInRequest(); }, 5000));
    const size_t before = peer.received().size();
    dlg().LstVw_DblClick(TDialogServSGF::kTabBoc);
    QTest::qWait(30);
    EXPECT_EQ(peer.received().size(), before);
}

TEST_F(GoRecordsRoomTest, ARelayedRecordOpensWithItsDiagramsAndAGameRecordReplacesIt) {
    room->Mnu_ServerSGFClick();
    ASSERT_TRUE(answered(1));
    dlg().CmBox_QPType->setCurrentIndex(TDialogServSGF::kKindVRGm);
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(answered(2));

    dlg().LstVw_VrGMQP->setCurrentIndex(dlg().model(TDialogServSGF::kTabVRGm).index(2, 1));
    dlg().LstVw_DblClick(TDialogServSGF::kTabVRGm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Now_Mod == TKXGoGamePlayManager::kModReview; }, 5000));
    EXPECT_FALSE(dlg().isVisible());
    EXPECT_EQ(peer.received().back().op, 1408);
    const int moves = 32;  // record v2
    EXPECT_EQ(room->board().St_Index, moves);
    EXPECT_TRUE(room->isBroadcastRecord());
    EXPECT_EQ(room->paneMove(), moves);
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains("变化图 32"));
    EXPECT_TRUE(room->get_FrameTitleInfo().contains("白方2"));
    EXPECT_TRUE(room->Memo_QPInfo->toPlainText().contains("黑方2"));

    // Stepping brings the pane to the move; a diagram of it opens in the study dialog.
    room->Edit_GoJump->setText("3");
    room->Btn_goJumpClick();
    EXPECT_EQ(room->board().St_Index, 3);
    EXPECT_EQ(room->paneMove(), 3);
    QTest::qWait(20);
    ASSERT_TRUE(room->WB_GMVaryMsg->setValue("hd_scdgmpt", "d2-3"));
    room->WB_GMVaryMsg->click("hd_scdgevent");
    EXPECT_EQ(client.log.last(), "diagram -102 1 d2-3");

    // Trying moves: forward steps are off; stepping back leaves the pane.
    room->Btn_StudyClick();
    EXPECT_EQ(room->board().Now_Mod, TKXGoGamePlayManager::kModDiscuss);
    EXPECT_FALSE(room->Btn_goNext->isEnabled());
    EXPECT_TRUE(room->Btn_Restore->isEnabled());
    room->Btn_goPresClick();
    EXPECT_EQ(room->paneMove(), 3);
    room->Btn_RestoreClick();
    EXPECT_EQ(room->board().Now_Mod, TKXGoGamePlayManager::kModReview);

    // A game record: no diagrams follow it any more. Shown again, the list
    // asks for its first page once more and is usable when it came.
    room->Mnu_ServerSGFClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg().isInRequest(); }, 5000));
    dlg().LstVw_SelfSGF->setCurrentIndex(dlg().model(TDialogServSGF::kTabSelf).index(1, 1));
    dlg().LstVw_DblClick(TDialogServSGF::kTabSelf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->isBroadcastRecord(); }, 5000));
    EXPECT_EQ(peer.received().back().op, 1406);
    EXPECT_EQ(room->board().St_Index, 11);
    EXPECT_FALSE(room->WB_GMVaryMsg->toPlainText().contains("变化图"));
    for (int k = 0; k < 11; ++k) EXPECT_EQ(stone(movePoint(k)), k % 2 == 0 ? gocolour::Black : gocolour::White) << k;
    EXPECT_EQ(stone(movePoint(11)), gocolour::Empty);

    room->Btn_RStudyClick();
    EXPECT_EQ(client.log.last(), QStringLiteral("study -102 1 11 %1").arg(library.games[1].sgf.size()));
}

TEST_F(GoRecordsRoomTest, ButtonsFollowTheModeAndALocalFileLoads) {
    EXPECT_FALSE(room->Btn_goNext->isEnabled());
    EXPECT_FALSE(room->Btn_ROrbit->isEnabled());
    EXPECT_FALSE(room->Btn_RMenu->isEnabled());

    // A file that is no record changes nothing but the buttons.
    testsupport::writeFile(client.folder.filePath("bad.sgf"), "not a record at all");
    client.chosen = "bad.sgf";
    room->Mnu_LocalSGFClick();
    EXPECT_NE(room->board().Now_Mod, TKXGoGamePlayManager::kModReview);
    // The filter names Go records.
    EXPECT_EQ(client.openFilter, QStringLiteral("围棋棋谱(*.sgf)|*.sgf"));

    testsupport::writeFile(client.folder.filePath("game.sgf"), sgfOf(25, "Lee", "Cho").toUtf8());
    client.chosen = "game.sgf";
    const int captions = client.captions;
    room->Mnu_LocalSGFClick();
    EXPECT_EQ(room->board().Now_Mod, TKXGoGamePlayManager::kModReview);
    EXPECT_EQ(room->board().St_Index, 25);
    EXPECT_GT(client.captions, captions);
    EXPECT_TRUE(room->Btn_goNext->isEnabled());
    EXPECT_FALSE(room->Btn_Restore->isEnabled());
    EXPECT_FALSE(room->isBroadcastRecord());

    room->Btn_goStartClick();
    EXPECT_EQ(room->board().St_Index, 0);
    EXPECT_EQ(stone(movePoint(0)), gocolour::Empty);
    room->Btn_goNext5Click();
    room->Btn_goNextClick();
    EXPECT_EQ(room->board().St_Index, 6);
    EXPECT_EQ(stone(movePoint(5)), gocolour::White);
    EXPECT_EQ(stone(movePoint(6)), gocolour::Empty);
    // An empty jump does nothing; beyond the end goes to the last move.
    room->Edit_GoJump->clear();
    room->Btn_goJumpClick();
    EXPECT_EQ(room->board().St_Index, 6);
    room->Edit_GoJump->setText("999");
    room->Btn_goJumpClick();
    EXPECT_EQ(room->board().St_Index, 25);

    // The estimate adds its lines to the information text.
    room->Btn_ROrbitClick();
    EXPECT_TRUE(room->Memo_QPInfo->toPlainText().contains(view.lang.text("HINT_BLACKORBIT")));
    room->Btn_ROrbitClick();
    EXPECT_FALSE(room->board().IsOrbit_Judge());
    room->Btn_ClrInfoClick();
    EXPECT_TRUE(room->Memo_QPInfo->toPlainText().isEmpty());
}

TEST_F(GoRecordsRoomTest, PicturesOfTheRoomAndItsDialog) {
    room->Mnu_ServerSGFClick();
    ASSERT_TRUE(answered(1));
    dlg().CmBox_QPType->setCurrentIndex(TDialogServSGF::kKindVRGm);
    dlg().SBtn_SrhUserIdClick();
    ASSERT_TRUE(answered(2));
    dlg().PgCtrl_SgfList->setCurrentIndex(TDialogServSGF::kTabSelf);
    controlstest::screenshot(dlg(), "go_records_server_dialog");
    dlg().PgCtrl_SgfList->setCurrentIndex(TDialogServSGF::kTabVRGm);
    dlg().LstVw_VrGMQP->setCurrentIndex(dlg().model(TDialogServSGF::kTabVRGm).index(4, 1));
    dlg().LstVw_DblClick(TDialogServSGF::kTabVRGm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->board().Now_Mod == TKXGoGamePlayManager::kModReview; }, 5000));
    room->Edit_GoJump->setText("3");
    room->Btn_goJumpClick();
    QTest::qWait(50);
    const QImage shot = controlstest::screenshot(*room, "go_records_viewing_room");
    // Black and white stones on the board, the diagram list beside it.
    const QRect board = room->Panel_Board->geometry();
    EXPECT_GT(countPixels(shot, board, isDark), 200);
    EXPECT_GT(countPixels(shot, board, isLight), 200);
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains("变化图 3"));
}

}  // namespace

}  // namespace go_records_room_test
