// The real main window's Chinese chess record-viewing room against the test
// peer's stored records: the room from the record button, the server record
// list paged while the user scrolls, an own record opened and stepped
// through, and a relayed record whose commentary diagrams follow the move on
// display; a user's records from the user information dialog, one opened
// in the study window that gives the list back when it closes.

#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CFrameHall.h"
#include "client/controls/WebPane.h"
#include "client/cchess/CKXCCQiPu.h"
#include "platform/LanguageTexts.h"
#include "PeerRecords.h"
#include "RecordRoomSkins.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

namespace main_window_cchs_records_test {

namespace {

using namespace cchess;
using Dlg = TDlgCChsSvQPList;

constexpr qint32 kCChess = 1;
constexpr int kOwnRecords = 30;

// A sound opening of up to six moves.
const std::pair<QPoint, QPoint> kOpening[] = {
    {{7, 7}, {4, 7}}, {{7, 0}, {6, 2}}, {{7, 9}, {6, 7}}, {{8, 0}, {7, 0}}, {{8, 9}, {7, 9}}, {{7, 2}, {7, 6}},
};

QString recordText(const platform::LanguageTexts& lang, int moves) {
    TKXCCQiPu record(lang, [](qint32) { return QStringLiteral("1级"); });
    record.game_red = QStringLiteral("红方甲");
    record.game_black = QStringLiteral("黑方乙");
    record.game_redlevel = QStringLiteral("5");
    record.game_blacklevel = QStringLiteral("6");
    record.game_result = QStringLiteral("RM-");
    record.game_datetime = QStringLiteral("2026-12-01 10:00:00");
    for (int i = 0; i < moves; ++i) record.addLastStep(CXCCMovPs(kOpening[i].first, kOpening[i].second));
    return record.get_SaveQiPuString();
}

class MainWindowCChsRecordsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript() + apptest::userInfoReplyStep()); }
    static void scrollToEnd(QTreeView* view) {
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    // Record i of a list: `first` plays red when `firstRed`, else black.
    static PeerRecords::Game game(const platform::LanguageTexts& lang, int i, const QString& id, const QString& month,
                                  const std::pair<QString, QString>& first, const std::pair<QString, QString>& second,
                                  bool firstRed) {
        PeerRecords::Game g;
        g.id = id;
        g.date = month + QStringLiteral("-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        const auto& red = firstRed ? first : second;
        const auto& black = firstRed ? second : first;
        g.wtid = red.first;
        g.wtnick = red.second;
        g.bkid = black.first;
        g.bknick = black.second;
        g.wtlevel = 12;
        g.bklevel = 9;
        g.type = 2;
        g.result = QStringLiteral("RM-");
        g.sgf = recordText(lang, i % 6 + 1);
        return g;
    }
    static void open(Dlg& dlg, QTreeView* view, Dlg::Tab tab, int row) {
        view->setCurrentIndex(view->model()->index(row, 1));
        dlg.LstVw_DblClick(tab);
    }
};

TEST_F(MainWindowCChsRecordsTest, ServerRecordsArePagedAndOneIsSteppedThroughInTheRoom) {
    PeerRecords library{peer};
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    const platform::LanguageTexts& lang = form.langTexts();
    for (int i = 0; i < kOwnRecords; ++i) {
        const bool ownRed = i % 2 == 0;
        library.cchsGames.push_back(game(lang, i, QStringLiteral("c%1").arg(i), QStringLiteral("2026-12"),
                                         {QStringLiteral("demo"), QStringLiteral("demo")},
                                         {QStringLiteral("u1002"), QStringLiteral("对手")}, ownRed));
    }
    PeerRecords::Broadcast relay;
    relay.id = QStringLiteral("r1");
    relay.date = QStringLiteral("2026-11-30");
    relay.name = QStringLiteral("全国象棋锦标赛");
    relay.wtname = QStringLiteral("红方甲");
    relay.bkname = QStringLiteral("黑方乙");
    relay.wtlevel = relay.bklevel = QStringLiteral("大师");
    relay.result = QStringLiteral("红胜");
    relay.sgf = recordText(lang, 6);
    relay.diagrams = {{6, QStringLiteral("d6"), recordText(lang, 6), QString(), QStringLiteral("第六手的讲解")},
                      {4, QStringLiteral("d4"), recordText(lang, 4), QString(), QStringLiteral("第四手的讲解")}};
    library.cchsRelays.push_back(relay);
    PeerRecords::Broadcast other = relay;
    other.id = QStringLiteral("r2");
    other.name = QStringLiteral("象棋甲级联赛");
    other.diagrams = {{6, QStringLiteral("e6"), recordText(lang, 6), QString(), QStringLiteral("另一局的讲解")}};
    library.cchsRelays.push_back(other);
    ASSERT_TRUE(loggedIn(form));
    form.PT_GM_TYPE = kCChess;
    TZKMFormCChsRecords& records = form.cchsGame().records();

    // The record button opens the room; again, it only shows it.
    form.doRBtn_QP();
    TFMCCQPPc* room = records.get_CCQPPcRm();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(form.PageControl_Main->currentWidget()->isAncestorOf(room));
    const int tabs = form.PageControl_Main->count();
    form.PageControl_Main->setCurrentIndex(0);
    form.doRBtn_QP();
    EXPECT_EQ(form.PageControl_Main->count(), tabs);
    EXPECT_TRUE(form.PageControl_Main->currentWidget()->isAncestorOf(room));
    EXPECT_FALSE(room->Btn_goNext->isEnabled());
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());
    // The buttons wear their skins, captions in the big font.
    expectRecordRoomSkins(*room, form.uiContext());
    expectRecordRoomSmallSkins(*room, form.uiContext(), *form.RES_MIX);

    // The server list asks for the own records' first page as it shows.
    room->Mnu_ServerSGF->trigger();
    Dlg& dlg = room->recordDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabSelf).rowCount() == PeerRecords::kPageSize; }, 5000));
    EXPECT_TRUE(dlg.isVisible());
    net::SequenceBuilder first;
    EXPECT_TRUE(sent(20336, first.integer(Dlg::kKeyOwn).string("demo").integer(-202).integer(0)));
    EXPECT_FALSE(dlg.pages(Dlg::kTabSelf).is_enough);
    // Black won every game: grey where the own user played red, maroon where he played black.
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(0)->colour, QColor(Qt::gray));
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(1)->colour, QColor(128, 0, 0));
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(0)->cells.at(2), QStringLiteral("demo"));

    // Scrolling to the end fetches the last two records and ends the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.LstVw_SelfSGF->verticalScrollBar()->maximum() > 0; }, 3000));
    scrollToEnd(dlg.LstVw_SelfSGF);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabSelf).rowCount() == kOwnRecords; }, 5000));
    EXPECT_TRUE(dlg.pages(Dlg::kTabSelf).is_enough);
    net::SequenceBuilder second;
    EXPECT_TRUE(sent(20336, second.integer(Dlg::kKeyOwn).string("demo").integer(-202).integer(1)));
    EXPECT_EQ(dlg.entryCount(Dlg::kTabSelf), kOwnRecords);
    screenshot(dlg, "cchess_server_records.png");

    // A double click on the sixth record (six moves) loads it into the room at its end.
    open(dlg, dlg.LstVw_SelfSGF, Dlg::kTabSelf, 5);
    net::SequenceBuilder ask;
    EXPECT_TRUE(sent(21406, ask.integer(-202).string("c5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->manager().Mng_Mode == TKXCCQPStudyMng::kModeRecord; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(room->Btn_RStudy->isEnabled());
    EXPECT_EQ(room->manager().Index_QPStep, 6);
    EXPECT_TRUE(room->Memo_QPInfo->toPlainText().contains(QStringLiteral("红方甲")));
    const QString title = room->get_FrameTitleInfo();
    EXPECT_TRUE(title.contains(QStringLiteral("红方甲")) && title.contains(QStringLiteral(" VS  ")))
        << title.toStdString();

    // Stepping: to the start, one forward, five forward (stops at the end), one back.
    room->Btn_goStart->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 0);
    room->Btn_goNext->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 1);
    room->Btn_goNext5->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 6);
    room->Btn_goNext5->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 6);
    room->Btn_goPres->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 5);
    // Study from here and back to the record at the same move.
    room->Btn_Study->Click();
    EXPECT_EQ(room->manager().Mng_Mode, TKXCCQPStudyMng::kModeStudy);
    EXPECT_FALSE(room->Btn_goNext->isEnabled());
    EXPECT_TRUE(room->Btn_Restore->isEnabled());
    room->Btn_Restore->Click();
    EXPECT_EQ(room->manager().Mng_Mode, TKXCCQPStudyMng::kModeRecord);
    EXPECT_EQ(room->manager().Index_QPStep, 5);
    // The study window takes the record at the move on display.
    room->Btn_RStudy->Click();
    TDlgCChsQPStudy* study = form.cchsGame().studyWindow();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->RoomNum(), TFMCCQPPc::kRoomNum);
    study->close();
    screenshot(form, "cchess_record_room.png");

    // A relayed record: the search shows its tab; the record opens with its diagrams.
    room->show_ServerList();
    dlg.CmBox_QPType->setCurrentIndex(Dlg::kKindVRGm);
    dlg.SBtn_SrhUserId->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabVRGm).rowCount() == 2; }, 5000));
    EXPECT_TRUE(dlg.isTabShown(Dlg::kTabVRGm));
    EXPECT_EQ(dlg.model(Dlg::kTabVRGm).rowAt(0)->cells.at(3), QStringLiteral("红方甲"));
    open(dlg, dlg.LstVw_VrGMQP, Dlg::kTabVRGm, 0);
    net::SequenceBuilder relayAsk;
    EXPECT_TRUE(sent(21408, relayAsk.integer(-202).string("r1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->nowStIdx() == 6; }, 5000));
    EXPECT_EQ(room->diagramsShown(), 1);
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("第六手的讲解")));
    room->Btn_goPres->Click();
    room->Btn_goPres->Click();
    EXPECT_EQ(room->nowStIdx(), 4);
    EXPECT_EQ(room->diagramsShown(), 1);
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("第四手的讲解")));
    screenshot(form, "cchess_record_room_diagrams.png");
    // A diagram of the move on display opens in the study window; another move's does not.
    form.cchsGame().studyWindow()->hide();
    room->Show_BocScmDgmDlg(QStringLiteral("d6"));
    EXPECT_FALSE(form.cchsGame().studyWindow()->isVisible());
    room->Show_BocScmDgmDlg(QStringLiteral("d4"));
    ASSERT_NE(form.cchsGame().studyWindow(), nullptr);
    EXPECT_TRUE(form.cchsGame().studyWindow()->isVisible());
    form.cchsGame().studyWindow()->close();
    room->Btn_goPres->Click();
    EXPECT_EQ(room->diagramsShown(), 0);

    // The other relayed game ends at the same move: its own diagram shows.
    room->show_ServerList();
    open(dlg, dlg.LstVw_VrGMQP, Dlg::kTabVRGm, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->nowStIdx() == 6; }, 5000));
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("另一局的讲解")));
    EXPECT_FALSE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("第六手的讲解")));

    // Leaving closes the tab and the list without a word to the server.
    room->Btn_RExtRoom->Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.get_CCQPPcRm() == nullptr; }, 5000));
    EXPECT_EQ(form.PageControl_Main->count(), tabs - 1);
}

TEST_F(MainWindowCChsRecordsTest, UserRecordsFromTheUserInformationDialogOpenInTheStudyWindow) {
    PeerRecords library{peer};
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    const platform::LanguageTexts& lang = form.langTexts();
    for (int i = 0; i < kOwnRecords; ++i)
        library.cchsGames.push_back(game(lang, i, QStringLiteral("u%1").arg(i), QStringLiteral("2026-11"),
                                         {QStringLiteral("u1002"), QStringLiteral("Ruoshui")},
                                         {QStringLiteral("u1001"), QStringLiteral("青山")}, i % 2 == 0));
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    form.PT_GM_TYPE = kCChess;

    // The user information dialog's Chinese chess records button asks the first page.
    TDialogUserInfo* info = openUserInfo(form, *hall, QStringLiteral("u1002"));
    ASSERT_NE(info, nullptr);
    info->SBtn_ReqCChsSGFClick();
    EXPECT_FALSE(info->isVisible());
    TDlgCChsUsQPList& list = form.cchsGame().records().USCCHS_QPDLG();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list.isVisible() && list.model().rowCount() == PeerRecords::kPageSize; }, 5000));
    net::SequenceBuilder first;
    EXPECT_TRUE(sent(20280, first.string("u1002").integer(0)));
    EXPECT_TRUE(list.S_Title().endsWith(QStringLiteral(" : Ruoshui")));
    // Black won every game: grey where the listed user played red, maroon where he played black.
    EXPECT_EQ(list.model().rowAt(0)->colour, QColor(Qt::gray));
    EXPECT_EQ(list.model().rowAt(1)->colour, QColor(128, 0, 0));
    EXPECT_EQ(list.model().rowAt(0)->cells.at(2), QStringLiteral("Ruoshui"));

    // Scrolling to the end fetches the last two and ends the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.LstVw_UserSGF->verticalScrollBar()->maximum() > 0; }, 3000));
    scrollToEnd(list.LstVw_UserSGF);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model().rowCount() == kOwnRecords; }, 5000));
    net::SequenceBuilder second;
    EXPECT_TRUE(sent(20280, second.string("u1002").integer(1)));
    EXPECT_TRUE(list.pages().is_enough);
    EXPECT_EQ(list.entryCount(), kOwnRecords);
    screenshot(list, "cchess_user_records.png");

    // A double click opens the sixth record (six moves) in the study window; the list steps aside.
    list.LstVw_UserSGF->setCurrentIndex(list.model().index(5, 1));
    list.LstVw_UserSGFDblClick();
    EXPECT_FALSE(list.LstVw_UserSGF->isEnabled());
    TDlgCChsQPStudy* study = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            study = form.cchsGame().studyWindow();
            return study && study->isVisible();
        },
        5000));
    EXPECT_EQ(bodiesOf(20282).size(), 1);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(study->RoomNum(), -1);
    EXPECT_TRUE(study->Memo_QPInfo->toPlainText().contains(QStringLiteral("红方甲")));
    screenshot(*study, "cchess_user_record_study.png");
    // Closing the study window brings the list back, ready for another record.
    study->close();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.LstVw_UserSGF->isEnabled());
    // Closing the list brings the user information dialog back.
    list.close();
    EXPECT_TRUE(info->isVisible());

    // A user without records: the list stays closed and the user is told.
    const qsizetype shown = boxes.shown.size();
    form.cchsGame().records().dts_CChsAppUserQPList(QStringLiteral("u1003"), QStringLiteral("Beifeng"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > shown; }, 5000));
    EXPECT_EQ(boxes.shown.last(), lang.text(QStringLiteral("MSG_NOQPLISTINFO")));
    EXPECT_FALSE(list.isVisible());
}

}  // namespace

}  // namespace main_window_cchs_records_test
