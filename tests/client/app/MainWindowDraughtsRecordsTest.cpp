// The real main window's draughts record windows against the test peer's
// stored records: the replay room from the record button, the server record
// list paged while the user scrolls, a search, and a record opened from the
// list and replayed in the room.

#include "DraughtsWindowTest.h"

#include "client/app/CZKMFormPDRecords.h"
#include "client/draughts/CKXPDQiPu.h"
#include "PeerRecordsDraughts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeView>

namespace main_window_draughts_records_test {

namespace {

using draughts::TDlgSvQPListPD;
using draughts::TFMPDQPPc;

constexpr qint32 kDraughts = 3;

class MainWindowDraughtsRecordsTest : public pdwindow::DraughtsWindowTest {
protected:
    static void scrollToEnd(QTreeView* view) {
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
};

TEST_F(MainWindowDraughtsRecordsTest, ServerRecordsArePagedAndOneIsReplayedInTheRoom) {
    TZKMForm form(env());
    ASSERT_TRUE(logInBoth(form));
    form.PT_GM_TYPE = kDraughts;
    TZKMFormPDRecords& records = form.pdRecords();

    // The record button opens the replay room; again, it only shows it.
    form.doRBtn_QP();
    TFMPDQPPc* room = records.get_PDQPPcRm();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(form.PageControl_Main->currentWidget()->isAncestorOf(room));
    const int tabs = form.PageControl_Main->count();
    form.PageControl_Main->setCurrentIndex(0);
    form.doRBtn_QP();
    EXPECT_EQ(form.PageControl_Main->count(), tabs);
    EXPECT_TRUE(form.PageControl_Main->currentWidget()->isAncestorOf(room));

    // The server list asks for the own records as it shows.
    room->Mnu_ServerSGF->trigger();
    TDlgSvQPListPD& list = records.SVQPDLG_PD();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list.model(TDlgSvQPListPD::kListSelf).rowCount() == peerrecords::kPageRows; }, 5000));
    EXPECT_TRUE(list.isVisible());
    net::SequenceBuilder first;
    EXPECT_TRUE(
        sent(415, first.integer(kDraughts).integer(TDlgSvQPListPD::kKeyOwn).string("demo").integer(-1).integer(0)));
    EXPECT_FALSE(list.pages(TDlgSvQPListPD::kListSelf).is_enough);

    // Scrolling to the end fetches the last two of the user's 30 records.
    QTreeView* own = list.view(TDlgSvQPListPD::kListSelf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return own->verticalScrollBar()->maximum() > 0; }, 3000));
    scrollToEnd(own);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model(TDlgSvQPListPD::kListSelf).rowCount() == 30; }, 5000));
    EXPECT_TRUE(list.pages(TDlgSvQPListPD::kListSelf).is_enough);
    net::SequenceBuilder second;
    EXPECT_TRUE(
        sent(415, second.integer(kDraughts).integer(TDlgSvQPListPD::kKeyOwn).string("demo").integer(-1).integer(1)));

    // A search for all records fills the second tab with a first page.
    list.ComboBox_SchKey->setCurrentIndex(0);
    list.SBtn_SrhUserId->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list.model(TDlgSvQPListPD::kListOther).rowCount() == peerrecords::kPageRows; }, 5000));
    EXPECT_EQ(list.currentTab(), TDlgSvQPListPD::kListOther);
    screenshot(list, "draughts_server_records.png");

    // A double click on the own list's fifth record loads it into the room.
    list.SBtn_Top_1Click(TDlgSvQPListPD::kListSelf);
    own->setCurrentIndex(list.model(TDlgSvQPListPD::kListSelf).index(4, 1));
    list.LstVw_SelfSGFDblClick(TDlgSvQPListPD::kListSelf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->manager().Mng_Mode == draughts::PD_MNG_RECORD; }, 5000));
    EXPECT_FALSE(list.isVisible());
    net::SequenceBuilder info;
    EXPECT_TRUE(sent(417, info.integer(kDraughts).integer(-1).string(peerrecords::recordId(4))));
    EXPECT_EQ(room->manager().record().stone_id.size(), 6);
    EXPECT_EQ(room->StGrid_Stmv->rowCount(), 3);
    room->goQP_Start();
    room->goQP_Next();
    EXPECT_EQ(room->manager().qp_now_stidx, 1);
    screenshot(form, "draughts_replay_room.png");

    // Leaving in full screen ends full screen first and closes the tab
    // without a word to the server.
    room->Btn_FullScreenP->click();
    ASSERT_TRUE(form.isFullScreenMode());
    const qsizetype framesBefore = peer.received().size();
    room->Btn_RExtRoom->click();
    EXPECT_FALSE(form.isFullScreenMode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.get_PDQPPcRm() == nullptr; }, 5000));
    EXPECT_EQ(form.PageControl_Main->count(), tabs - 1);
    QTest::qWait(100);
    for (qsizetype i = framesBefore; i < qsizetype(peer.received().size()); ++i)
        EXPECT_NE(peer.received()[size_t(i)].op, 990);
}

}  // namespace

}  // namespace main_window_draughts_records_test
