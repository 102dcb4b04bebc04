// The server's draughts record list (own records and searches, paged while
// the user scrolls) and the record replay and practice room: a record
// replayed move by move and practised on the board under the full rules.

#include "tests/support/RoomFrameHostStub.h"
#include "DraughtsViewSupport.h"

#include "ControlsTestSupport.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/draughts/room/CDlgSvQPListPD.h"
#include "client/draughts/room/CFMPDQPPc.h"
#include "client/room/TKXGoFrameHost.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using draughts::TDlgSvQPListPD;
using draughts::TFMPDQPPc;

// ---- the server record list

class SvListHost final : public draughts::TKXPDSvQPListHost {
public:
    // The line holds chess type, search key, value, room and page. An empty value leaves two
    // spaces in a row, which the expected texts have to repeat.
    void dSnd_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid, qint32 pgidx) override {
        sent << QStringLiteral("413 %1 %2 %3 %4 %5").arg(chstype).arg(schkey).arg(schval).arg(rmid).arg(pgidx);
    }
    void dSnd_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpseqid) override {
        sent << QStringLiteral("414 %1 %2 %3").arg(chstype).arg(rmid).arg(qpseqid);
    }
    // The dialog sends this id as the value when it asks for the user's own records, and compares
    // a searched nick with the one below.
    QString selfUserId() const override { return QStringLiteral("me"); }
    QString selfNick() const override { return QStringLiteral("我自己"); }
    QStringList sent;
};

// Entries with ids first .. first + count - 1, and a view of them.
struct Page {
    Page(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            auto e = std::make_unique<TXZKQPListInfo>();
            e->sqpaif_id = QString::number(i);
            e->sqpaif_fusnk = QStringLiteral("白%1").arg(i);
            e->sqpaif_susnk = QStringLiteral("黑%1").arg(i);
            e->sqpaif_result = QStringLiteral("WL+");
            // The pointer is taken before the entry is moved into owned. Moving a unique_ptr
            // leaves the entry where it is, so the view stays valid as long as the Page lives.
            view << e.get();
            owned.push_back(std::move(e));
        }
    }
    std::vector<std::unique_ptr<TXZKQPListInfo>> owned;
    QList<const TXZKQPListInfo*> view;
};

struct SvListDialog {
    SvListDialog() : ctx(controlstest::makeContext(services.lang)) {
        services.lang.set(QStringLiteral("MSG_NOQPLISTINFO"), QStringLiteral("没有找到棋谱"));
        services.lang.set(QStringLiteral("MSG_INPUT_ERROR"), QStringLiteral("输入有误"));
        dlg = std::make_unique<TDlgSvQPListPD>(ctx, services.boxes, host);
        // The room must be set before show(), because showing the dialog sends the first request
        // and that request carries the room number.
        dlg->set_RoomID(-402);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) qWarning("the server record list was not exposed");
    }
    void scrollToEnd(int list) {
        QScrollBar* bar = dlg->view(list)->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    pdview::ViewServices services;
    TKXUiContext ctx;
    SvListHost host;
    std::unique_ptr<TDlgSvQPListPD> dlg;
};

TEST(DraughtsServerRecordList, ShowingAsksForTheOwnRecordsAndScrollingPagesOn) {
    SvListDialog d;
    // Sent by showing alone: key 1001 with the user's own id, room -402, page 0.
    ASSERT_EQ(d.host.sent, QStringList{QStringLiteral("413 3 1001 me -402 0")});
    // The waiting panel covers the time until an answer arrives and goes away with it.
    EXPECT_TRUE(d.dlg->Pnl_WtInfoBase->isVisible());
    const Page first(1, 28);
    d.dlg->doRec_QPList_User(TDlgSvQPListPD::kKeyOwn, QStringLiteral("me"), &first.view, -402);
    EXPECT_FALSE(d.dlg->Pnl_WtInfoBase->isVisible());
    EXPECT_EQ(d.dlg->model(TDlgSvQPListPD::kListSelf).rowCount(), 28);
    EXPECT_FALSE(d.dlg->pages(TDlgSvQPListPD::kListSelf).is_enough);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return d.dlg->view(TDlgSvQPListPD::kListSelf)->verticalScrollBar()->maximum() > 0; }, 3000));

    d.scrollToEnd(TDlgSvQPListPD::kListSelf);
    ASSERT_EQ(d.host.sent.size(), 2);
    // Key, value and room are repeated from the first request; only the page goes from 0 to 1.
    EXPECT_EQ(d.host.sent[1], QStringLiteral("413 3 1001 me -402 1"));
    // Pending: scrolling again asks for nothing.
    d.dlg->view(TDlgSvQPListPD::kListSelf)->verticalScrollBar()->setValue(0);
    d.scrollToEnd(TDlgSvQPListPD::kListSelf);
    EXPECT_EQ(d.host.sent.size(), 2);

    // Ids 29 to 55 are all new, but 27 is below a full page of 28, so the list ends at 55 rows and
    // scrolling sends nothing more.
    const Page second(29, 27);
    d.dlg->doRec_QPList_User(TDlgSvQPListPD::kKeyOwn, QStringLiteral("me"), &second.view, -402);
    EXPECT_EQ(d.dlg->model(TDlgSvQPListPD::kListSelf).rowCount(), 55);
    EXPECT_TRUE(d.dlg->pages(TDlgSvQPListPD::kListSelf).is_enough);
    d.scrollToEnd(TDlgSvQPListPD::kListSelf);
    EXPECT_EQ(d.host.sent.size(), 2);

    // A double click asks for the record of the row.
    QTreeView* view = d.dlg->view(TDlgSvQPListPD::kListSelf);
    // Row 2 counted from 0 holds id 3, the last number of the request. The 3 in front is the chess
    // type.
    view->setCurrentIndex(d.dlg->model(TDlgSvQPListPD::kListSelf).index(2, 1));
    d.dlg->LstVw_SelfSGFDblClick(TDlgSvQPListPD::kListSelf);
    EXPECT_EQ(d.host.sent.last(), QStringLiteral("414 3 -402 3"));
    // All tabs are locked, not just the list, until the record comes.
    EXPECT_FALSE(d.dlg->NtBk_Ctrl->isEnabled());
    pdview::screenshot(*d.dlg, QStringLiteral("draughts_server_record_list"));
}

TEST(DraughtsServerRecordList, SearchesFillTheSecondTab) {
    SvListDialog d;
    // Drops the request sent by showing the dialog, so the checks below see only what the searches
    // send.
    d.host.sent.clear();
    // A null list is a valid answer and means that nothing was found: the user gets a message box.
    d.dlg->doRec_QPList_User(TDlgSvQPListPD::kKeyOwn, QStringLiteral("me"), nullptr, -402);
    // No list came: the notice.
    EXPECT_EQ(d.services.boxes.asked.size(), 1);

    // A key that needs a value sends nothing without one.
    d.dlg->ComboBox_SchKey->setCurrentIndex(1);
    EXPECT_TRUE(d.dlg->Edt_SrchVal->isEnabled());
    d.dlg->SBtn_SrhUserIdClick();
    EXPECT_TRUE(d.host.sent.isEmpty());
    EXPECT_EQ(d.services.boxes.asked.size(), 2);

    // The own nick shows the own tab and sends nothing.
    d.dlg->SBtn_Top_1Click(TDlgSvQPListPD::kListOther);
    d.dlg->Edt_SrchVal->setText(QStringLiteral("我自己"));
    // The text equals the host's selfNick, so the dialog turns to the tab that already serves the
    // own records and clears the field in place of asking the server.
    d.dlg->SBtn_SrhUserIdClick();
    EXPECT_TRUE(d.host.sent.isEmpty());
    EXPECT_EQ(d.dlg->currentTab(), TDlgSvQPListPD::kListSelf);
    EXPECT_TRUE(d.dlg->Edt_SrchVal->text().isEmpty());

    // By record id: the answer goes to the search tab even for an own record.
    d.dlg->ComboBox_SchKey->setCurrentIndex(2);
    d.dlg->Edt_SrchVal->setText(QStringLiteral("7"));
    d.dlg->SBtn_SrhUserIdClick();
    ASSERT_EQ(d.host.sent, QStringList{QStringLiteral("413 3 1002 7 -402 0")});
    const Page found(7, 1);
    // The key in the answer picks the tab. A record id search fills the search tab, and the own
    // tab keeps its 0 rows.
    d.dlg->doRec_QPList_User(TDlgSvQPListPD::kKeyRecordId, QStringLiteral("7"), &found.view, -402);
    EXPECT_EQ(d.dlg->currentTab(), TDlgSvQPListPD::kListOther);
    EXPECT_EQ(d.dlg->model(TDlgSvQPListPD::kListOther).rowCount(), 1);
    EXPECT_EQ(d.dlg->model(TDlgSvQPListPD::kListSelf).rowCount(), 0);

    // All records: no value, and more pages follow the search's key.
    d.dlg->ComboBox_SchKey->setCurrentIndex(0);
    EXPECT_FALSE(d.dlg->Edt_SrchVal->isEnabled());
    d.dlg->SBtn_SrhUserIdClick();
    EXPECT_EQ(d.host.sent.last(), QStringLiteral("413 3 1003  -402 0"));
    // The single row found before is cleared when the new search is sent, not when its answer
    // arrives, so old and new results never mix.
    EXPECT_EQ(d.dlg->model(TDlgSvQPListPD::kListOther).rowCount(), 0);
    // A full page of 28 new entries leaves the list open, which the scrolling below needs in order
    // to ask for page 1.
    const Page all(100, 28);
    d.dlg->doRec_QPList_User(TDlgSvQPListPD::kKeyAll, QString(), &all.view, -402);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return d.dlg->view(TDlgSvQPListPD::kListOther)->verticalScrollBar()->maximum() > 0; }, 3000));
    d.scrollToEnd(TDlgSvQPListPD::kListOther);
    // Paging repeats the key and the empty value of the search that filled this tab, not those of
    // the own records.
    EXPECT_EQ(d.host.sent.last(), QStringLiteral("413 3 1003  -402 1"));
}

// ---- the replay room

class FrameHost final : public ::roomtest::FrameHostStub {
public:
    FrameHost()
        : webMsgs_(TKXWebMsgUtil::Context{lang, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}) {
        // The program's own texts, so that the room's picture shows them.
        const QByteArray list = testsupport::readFile(testsupport::sourceDir() +
                                                      QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
        for (const QByteArray& line : list.split('\n')) {
            // The first equals sign splits the line, so a value may contain more of them: A=b=c
            // gives key A and value b=c. Lines without a sign (-1) or with an empty key (0) are
            // skipped, and trimming also removes a trailing carriage return.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0) lang.set(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
    }
    const platform::LanguageTexts& langTexts() const override { return lang; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    // No user is logged in, so the room has to work without one.
    const TKXGoUserInfo* selfUser() const override { return nullptr; }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    void Show_KXFMsgDlg(const QString& text) override { shown << text; }
    QString get_ErrorResultString(qint32) const override { return {}; }
    QObject* messageTarget() override { return nullptr; }

    platform::MapLanguageTexts lang;
    QStringList shown;

private:
    TKXWebMsgUtil webMsgs_;
};

class QPPcHost final : public draughts::TKXPDQPPcHost {
public:
    explicit QPPcHost(pdview::ViewServices& view) : view_(view) {}
    draughts::TKXPDShowServices qpShowServices() override {
        draughts::TKXPDShowServices s = view_.services();
        // Replaces the file dialog. The path is read when the room asks, not when the services are
        // handed out, so a test may set it later; an empty path stands for a cancelled dialog. The
        // lambda holds this, so the host must outlive the room.
        s.openFile = [this](const QString&, const QString&) { return fileToOpen; };
        return s;
    }
    bool isFullScreen() const override { return fullScreen; }
    // A plain toggle: a second call would bring full screen back, so the room may call it only
    // when the window really is in full screen.
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    void load_SrvQPList() override { ++listsShown; }
    QString fileToOpen;
    bool fullScreen = false;
    int listsShown = 0;

private:
    pdview::ViewServices& view_;
};

// Six single moves in three numbered rows. The exchange in row 2 takes a man from each side: 28x19
// removes the man on 23, and 14x23 removes the one on 19.
const char kRecord[] =
    "[White \"甲\"]\n[Black \"乙\"]\n[Result \"*\"]\n\n1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 *\n";

// The room uses both hosts, and qphost refers to view, so view comes first and room last;
// destruction then runs from the room back to the services.
struct ReplayRoom {
    ReplayRoom() : qphost(view) {
        room = std::make_unique<TFMPDQPPc>(host, qphost);
        room->resize(980, 680);
        room->show();
        if (!QTest::qWaitForWindowExposed(room.get())) qWarning("the replay room was not exposed");
        pdview::flush();
    }
    const draughts::TPDStone& at(qint32 square) {
        return room->manager().board().stoneAt(draughts::get_PdSpsPt(square));
    }
    pdview::ViewServices view;
    FrameHost host;
    QPPcHost qphost;
    std::unique_ptr<TFMPDQPPc> room;
};

TEST(DraughtsReplayRoom, AServerRecordIsReplayedStepByStep) {
    ReplayRoom r;
    EXPECT_EQ(r.room->get_RoomNum(), TFMPDQPPc::kRoomNum);
    EXPECT_EQ(r.room->get_RoomType(), 10);
    // Nothing loaded: only loading, the new board and placing are usable.
    EXPECT_FALSE(r.room->SBtn_Study->isEnabled());
    EXPECT_FALSE(r.room->SpBtn_GoNext->isEnabled());
    EXPECT_TRUE(r.room->SBtn_LoadSGF->isEnabled());

    r.room->load_SrvQPStr(QString::fromUtf8(kRecord));
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_RECORD);
    ASSERT_EQ(r.room->manager().record().stone_id.size(), 6);
    // Each row holds a white and a black move, so six moves need three rows.
    EXPECT_EQ(r.room->StGrid_Stmv->rowCount(), 3);
    EXPECT_TRUE(r.room->REdIf_Scl->toPlainText().contains(QStringLiteral("甲")));
    // The final position: black's man went 10-14, white's 37-32.
    EXPECT_EQ(r.at(14).st_col, draughts::PD_COL_BLACK);
    EXPECT_EQ(r.at(32).st_col, draughts::PD_COL_WHITE);
    // Square 32 is white both at the start and at the end, so the empty 37 is what shows that
    // 37-32 was played.
    EXPECT_FALSE(r.at(37).is_RealStone());
    EXPECT_TRUE(r.room->SBtn_Study->isEnabled());
    EXPECT_TRUE(r.room->StGrid_Stmv->isEnabled());

    r.room->goQP_Start();
    // The index counts the moves already played: 0 is the starting position and 6 the end of this
    // record.
    EXPECT_EQ(r.room->manager().qp_now_stidx, 0);
    EXPECT_EQ(r.at(32).st_col, draughts::PD_COL_WHITE);
    EXPECT_FALSE(r.at(28).is_RealStone());
    r.room->goQP_Next();
    EXPECT_EQ(r.room->manager().qp_now_stidx, 1);
    EXPECT_EQ(r.at(28).st_col, draughts::PD_COL_WHITE);
    // White's moves stand in column 1 and black's in column 2.
    EXPECT_EQ(r.room->StGrid_Stmv->currentColumn(), 1);
    // Black's reply in row 2 (2. 28x19 14x23): the capture is shown.
    r.room->StGrid_StmvMouseDown(1, 2);
    EXPECT_EQ(r.room->manager().qp_now_stidx, 4);
    EXPECT_EQ(r.at(23).st_col, draughts::PD_COL_BLACK);
    EXPECT_FALSE(r.at(19).is_RealStone());
    r.room->goQP_End();
    EXPECT_EQ(r.room->manager().qp_now_stidx, 6);
    pdview::screenshot(*r.room, QStringLiteral("draughts_replay_room"));
}

TEST(DraughtsReplayRoom, TheRecordIsPractisedUnderTheRules) {
    ReplayRoom r;
    r.room->load_SrvQPStr(QString::fromUtf8(kRecord));
    // Loading leaves the board at the end of the record. Six moves have been played, so white is
    // to move in the study.
    ASSERT_TRUE(r.room->goQP_Study_Begin());
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_RECORD_STUDY);
    EXPECT_TRUE(r.room->SBtn_Restore->isEnabled());
    EXPECT_TRUE(r.room->SpBtn_GoPres->isEnabled());
    // A study has no recorded move ahead to step to, while stepping back stays possible.
    EXPECT_FALSE(r.room->SpBtn_GoNext->isEnabled());
    EXPECT_FALSE(r.room->SBtn_Study->isEnabled());

    // White to move: a man that cannot reach the pressed square stays.
    pdview::press(r.room->manager(), 33);
    pdview::press(r.room->manager(), 24);
    pdview::flush();
    EXPECT_EQ(r.at(33).st_col, draughts::PD_COL_WHITE);
    EXPECT_FALSE(r.at(24).is_RealStone());
    // A legal move is played.
    pdview::press(r.room->manager(), 31);
    pdview::press(r.room->manager(), 27);
    // The stone may reach its square only after events have run, so the test waits for it before
    // checking the rest of the board.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.at(27).is_RealStone(); }, 3000));
    EXPECT_FALSE(r.at(31).is_RealStone());
    EXPECT_EQ(r.room->manager().board().nowCol(), draughts::PD_COL_BLACK);
    // The recorded game is untouched, and the study ends on its position.
    EXPECT_EQ(r.room->manager().record().stone_id.size(), 6);
    ASSERT_TRUE(r.room->goQP_Study_Over());
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_RECORD);
    EXPECT_EQ(r.at(31).st_col, draughts::PD_COL_WHITE);
    EXPECT_FALSE(r.at(27).is_RealStone());
}

TEST(DraughtsReplayRoom, PlacingFreePlayLocalFilesAndLeaving) {
    ReplayRoom r;
    r.view.lang.set(QStringLiteral("MSG_PD_ADDSTNT"), QStringLiteral("摆子方法"));
    // The same click handler switches placing on and off, so the clicks below come in pairs.
    r.room->Lbl_AddStnClick();
    EXPECT_TRUE(r.room->ChkBox_Add->isChecked());
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_ADDSTONES);
    EXPECT_FALSE(r.room->SBtn_Study->isEnabled());
    r.room->Lbl_AddStnClick();
    // An empty board ends the placing with no mode.
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_NONE);
    r.room->Lbl_AddStnClick();
    r.room->Lbl_AddStnClick();
    // Placing has now been entered twice, but the marker appears once in the text: entering again
    // adds no second copy.
    EXPECT_EQ(r.room->REdIf_Scl->toPlainText().count(QStringLiteral("===")), 1);

    r.room->do_CBST_NewDftGm();
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_FREE_PLAY);
    EXPECT_TRUE(r.room->SBtn_Study->isEnabled());

    // A cancelled file dialog changes nothing; a file is loaded.
    r.room->load_LocalQPFile();
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_FREE_PLAY);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("g.pdn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kRecord);
    // Closing flushes the text to disk before the room reads the file by its name.
    file.close();
    r.qphost.fileToOpen = file.fileName();
    r.room->load_LocalQPFile();
    EXPECT_EQ(r.room->manager().Mng_Mode, draughts::PD_MNG_RECORD);
    EXPECT_EQ(r.room->StGrid_Stmv->rowCount(), 3);

    // The menu entry only asks the host to show the server's list; the room does not open it
    // itself.
    r.room->Mnu_ServerSGF->trigger();
    EXPECT_EQ(r.qphost.listsShown, 1);
    // Leaving in full screen restores the window first.
    r.qphost.fullScreen = true;
    r.room->Btn_RExtRoom->click();
    EXPECT_FALSE(r.qphost.fullScreen);
}

}  // namespace
