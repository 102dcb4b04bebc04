// The real main window's international chess records against the test
// peer's stored records: the record-viewing room from the record button,
// its server list paged, a record stepped through and saved, a relayed
// record with its diagrams, a broken record refused; the user record list
// from the user information dialog, one record opened in the study window
// that gives the list back when it closes, its PGN export read by
// pgn-extract when that is installed.

#include "TestSupport.h"
#include "GoGameWindow.h"

#include "client/app/CZKMFormIChsGame.h"
#include "client/app/CZKMFormIChsRecords.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/controls/WebPane.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CFrameHall.h"
#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/ichess/CKXICQiPu.h"
#include "platform/LanguageTexts.h"
#include "PeerRecords.h"
#include "RecordRoomSkins.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

namespace main_window_ichs_records_test {

namespace {

using namespace ichess;

constexpr qint32 kIChess = 2;
constexpr int kOwnRecords = 30;

QPoint square(const char* name) {
    QPoint p;
    KXIC_PGNMOV::trs_PgnCodToZk(QString::fromLatin1(name, 2), p);
    return p;
}

// An open game of up to six plies.
QString recordText(int plies) {
    const char* moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "c4"}, {"f8", "c5"}};
    TKXICQiPu record;
    record.game_white = QStringLiteral("白方甲");
    record.game_black = QStringLiteral("黑方乙");
    record.game_whitelevel = QStringLiteral("5");
    record.game_blacklevel = QStringLiteral("6");
    record.game_result = QStringLiteral("WR-");
    record.game_datetime = QStringLiteral("2026-12-01 10:00:00");
    for (int i = 0; i < plies; ++i) record.stone_id.append(KXIC_MOVPOS{square(moves[i][0]), square(moves[i][1])});
    return record.get_SaveQiPuString();
}

class MainWindowIChsRecordsTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript() + apptest::userInfoReplyStep()); }

    // Record i: the listed user plays white on even i, black on odd i; black
    // wins every game.
    static PeerRecords::Game game(int i) {
        const std::pair<QString, QString> listed{QStringLiteral("u1002"), QStringLiteral("Ruoshui")};
        const std::pair<QString, QString> rival{QStringLiteral("u1001"), QStringLiteral("青山")};
        const auto& white = i % 2 == 0 ? listed : rival;
        const auto& black = i % 2 == 0 ? rival : listed;
        PeerRecords::Game g;
        g.id = QStringLiteral("ic%1").arg(i);
        g.date = QStringLiteral("2026-11-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        g.wtid = white.first;
        g.wtnick = white.second;
        g.bkid = black.first;
        g.bknick = black.second;
        g.wtlevel = 12;
        g.bklevel = 9;
        g.type = 2;
        g.result = QStringLiteral("WR-");
        g.sgf = recordText(i % 6 + 1);
        return g;
    }
};

TEST_F(MainWindowIChsRecordsTest, ServerRecordsOpenInTheRecordRoomAndAreSaved) {
    using Dlg = TDlgIChsSvQPList;
    PeerRecords library{peer};
    for (int i = 0; i < kOwnRecords; ++i) {
        PeerRecords::Game g = game(i);
        (i % 2 == 0 ? g.wtid : g.bkid) = QStringLiteral("demo");
        (i % 2 == 0 ? g.wtnick : g.bknick) = QStringLiteral("demo");
        library.ichsGames.push_back(g);
    }
    PeerRecords::Game broken = game(kOwnRecords);
    broken.id = QStringLiteral("bad");
    broken.wtid = QStringLiteral("demo");
    broken.sgf = QStringLiteral("<not a record");
    library.ichsGames.push_back(broken);
    PeerRecords::Broadcast relay;
    relay.id = QStringLiteral("r1");
    relay.date = QStringLiteral("2026-11-30");
    relay.name = QStringLiteral("国际象棋公开赛");
    relay.wtname = QStringLiteral("白方甲");
    relay.bkname = QStringLiteral("黑方乙");
    relay.wtlevel = relay.bklevel = QStringLiteral("大师");
    relay.result = QStringLiteral("白胜");
    relay.sgf = recordText(6);
    relay.diagrams = {{6, QStringLiteral("d6"), recordText(6), QString(), QStringLiteral("第六步的讲解")},
                      {4, QStringLiteral("d4"), recordText(4), QString(), QStringLiteral("第四步的讲解")}};
    library.ichsRelays.push_back(relay);
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    const platform::LanguageTexts& lang = form.langTexts();
    ASSERT_TRUE(loggedIn(form));
    form.PT_GM_TYPE = kIChess;
    TZKMFormIChsRecords& records = form.ichsRecords();

    // The record button opens the room; with nothing loaded the save button says so.
    const int tabs = form.PageControl_Main->count();
    form.doRBtn_QP();
    TFMICQPPc* room = records.get_ICQPPcRm();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(form.PageControl_Main->count(), tabs + 1);
    EXPECT_TRUE(form.PageControl_Main->currentWidget()->isAncestorOf(room));
    EXPECT_EQ(room->get_ChessType(), 2);
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());
    // The buttons wear their skins, captions in the big font.
    expectRecordRoomSkins(*room, form.uiContext());
    expectRecordRoomSmallSkins(*room, form.uiContext(), *form.RES_MIX);
    EXPECT_EQ(room->Btn_RMenu->Caption(), lang.text(QStringLiteral("CAP_SGFSAVE")));
    const qsizetype boxesBefore = boxes.shown.size();
    room->Btn_RMenu->Click();
    ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.shown.last(), lang.text(QStringLiteral("ERR_NOSGFINFOTOSAVE")));

    // The server list asks for the own records page by page, with white in the first columns.
    room->Mnu_ServerSGF->trigger();
    Dlg& dlg = room->recordDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabSelf).rowCount() == PeerRecords::kPageSize; }, 5000));
    net::SequenceBuilder first;
    EXPECT_TRUE(sent(30336, first.integer(Dlg::kKeyOwn).string("demo").integer(-302).integer(0)));
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(0)->cells.at(2), QStringLiteral("demo"));
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(1)->cells.at(2), QStringLiteral("青山"));
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(0)->colour, QColor(Qt::gray));
    EXPECT_EQ(dlg.model(Dlg::kTabSelf).rowAt(1)->colour, QColor(128, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.LstVw_SelfSGF->verticalScrollBar()->maximum() > 0; }, 3000));
    QScrollBar* bar = dlg.LstVw_SelfSGF->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabSelf).rowCount() == kOwnRecords + 1; }, 5000));
    net::SequenceBuilder second;
    EXPECT_TRUE(sent(30336, second.integer(Dlg::kKeyOwn).string("demo").integer(-302).integer(1)));
    EXPECT_TRUE(dlg.pages(Dlg::kTabSelf).is_enough);
    screenshot(dlg, "ichess_server_records.png");

    // The sixth record (six plies) opens at its end; it steps, and the study and save buttons wake.
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.model(Dlg::kTabSelf).index(5, 1));
    dlg.LstVw_DblClick(Dlg::kTabSelf);
    net::SequenceBuilder ask;
    EXPECT_TRUE(sent(31406, ask.integer(-302).string("ic5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->is_BeLoadQP; }, 5000));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(room->Btn_RStudy->isEnabled());
    EXPECT_TRUE(room->Btn_RMenu->isEnabled());
    EXPECT_EQ(room->manager().Index_QPStep, 6);
    EXPECT_TRUE(room->Memo_QPInfo->toPlainText().contains(QStringLiteral("白方甲")));
    const QString title = room->get_FrameTitleInfo();
    EXPECT_TRUE(title.contains(lang.text(QStringLiteral("CAP_WHITE"))) && title.endsWith(QStringLiteral("】   ")))
        << title.toStdString();
    room->Btn_goStart->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 0);
    room->Btn_goNext5->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 5);
    room->Btn_goEnd->Click();
    EXPECT_EQ(room->manager().Index_QPStep, 6);
    room->Btn_RStudy->Click();
    ASSERT_NE(form.ichsGame().studyWindowOf(TFMICQPPc::kRoomNum, -1), nullptr);
    form.ichsGame().studyWindowOf(TFMICQPPc::kRoomNum, -1)->close();
    screenshot(form, "ichess_record_room.png");

    // A relayed record opens with the diagrams of the move on display.
    room->show_ServerList();
    dlg.CmBox_QPType->setCurrentIndex(Dlg::kKindVRGm);
    dlg.SBtn_SrhUserId->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.model(Dlg::kTabVRGm).rowCount() == 1; }, 5000));
    EXPECT_EQ(dlg.model(Dlg::kTabVRGm).rowAt(0)->cells.at(3), QStringLiteral("白方甲"));
    dlg.LstVw_VrGMQP->setCurrentIndex(dlg.model(Dlg::kTabVRGm).index(0, 1));
    dlg.LstVw_DblClick(Dlg::kTabVRGm);
    net::SequenceBuilder relayAsk;
    EXPECT_TRUE(sent(31408, relayAsk.integer(-302).string("r1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->nowStIdx() == 6 && room->diagramsShown() == 1; }, 5000));
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("第六步的讲解")));
    room->Btn_goPres->Click();
    room->Btn_goPres->Click();
    EXPECT_EQ(room->nowStIdx(), 4);
    EXPECT_TRUE(room->WB_GMVaryMsg->toPlainText().contains(QStringLiteral("第四步的讲解")));
    screenshot(form, "ichess_record_room_diagrams.png");

    // A record that does not read leaves nothing to study or save.
    room->show_ServerList();
    dlg.LstVw_SelfSGF->setCurrentIndex(dlg.model(Dlg::kTabSelf).index(kOwnRecords, 1));
    dlg.LstVw_DblClick(Dlg::kTabSelf);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->is_BeLoadQP; }, 5000));
    EXPECT_FALSE(room->Btn_RStudy->isEnabled());
    EXPECT_FALSE(room->Btn_RMenu->isEnabled());

    // Leaving closes the tab without a word to the server.
    room->Btn_RExtRoom->Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.get_ICQPPcRm() == nullptr; }, 5000));
    EXPECT_EQ(form.PageControl_Main->count(), tabs);
}

TEST_F(MainWindowIChsRecordsTest, UserRecordsArePagedAndOneOpensInTheStudyWindow) {
    PeerRecords library{peer};
    for (int i = 0; i < kOwnRecords; ++i) library.ichsGames.push_back(game(i));
    PeerRecords::Game broken = game(kOwnRecords);
    broken.id = QStringLiteral("bad");
    broken.sgf = QStringLiteral("<not a record");
    library.ichsGames.push_back(broken);
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    const platform::LanguageTexts& lang = form.langTexts();
    TFrameHall* hall = loggedIn(form);
    ASSERT_NE(hall, nullptr);
    form.PT_GM_TYPE = kIChess;

    // The user information dialog's chess records button asks the first page.
    TDialogUserInfo* info = openUserInfo(form, *hall, QStringLiteral("u1002"));
    ASSERT_NE(info, nullptr);
    info->SBtn_ReqIChsSGFClick();
    EXPECT_FALSE(info->isVisible());
    TDlgIChsUsQPList& list = form.ichsRecords().USICHS_QPDLG();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list.isVisible() && list.model().rowCount() == PeerRecords::kPageSize; }, 5000));
    net::SequenceBuilder first;
    EXPECT_TRUE(sent(30280, first.string("u1002").integer(0)));
    EXPECT_TRUE(list.S_Title().endsWith(QStringLiteral(" : Ruoshui")));
    // Black won every game: grey where the listed user played white, maroon where he played black.
    EXPECT_EQ(list.model().rowAt(0)->colour, QColor(Qt::gray));
    EXPECT_EQ(list.model().rowAt(1)->colour, QColor(128, 0, 0));
    EXPECT_EQ(list.model().rowAt(0)->cells.at(2), QStringLiteral("Ruoshui"));
    EXPECT_EQ(list.model().rowAt(1)->cells.at(2), QStringLiteral("青山"));
    EXPECT_EQ(list.model().rowAt(0)->cells.at(7), TKXICQiPu(&lang).get_GameOverString(QStringLiteral("WR-")));

    // Scrolling to the end fetches the rest and ends the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.LstVw_UserSGF->verticalScrollBar()->maximum() > 0; }, 3000));
    QScrollBar* bar = list.LstVw_UserSGF->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.model().rowCount() == kOwnRecords + 1; }, 5000));
    net::SequenceBuilder second;
    EXPECT_TRUE(sent(30280, second.string("u1002").integer(1)));
    EXPECT_TRUE(list.pages().is_enough);
    screenshot(list, "ichess_user_records.png");

    // A double click opens the sixth record (six plies) in the study window; the list steps aside.
    list.LstVw_UserSGF->setCurrentIndex(list.model().index(5, 1));
    list.LstVw_UserSGFDblClick();
    EXPECT_FALSE(list.LstVw_UserSGF->isEnabled());
    TDlgIChsQPStudy* study = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            study = form.ichsGame().studyWindowOf(-1, -1);
            return study != nullptr;
        },
        5000));
    EXPECT_EQ(bodiesOf(30282), QList<QByteArray>{TKXGONETSERStringObject(QStringLiteral("ic5")).get_Encoded()});
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(study->board().Manul_Chs.stone_id.size(), 6);
    EXPECT_TRUE(study->Memo_QPInfo->toPlainText().contains(QStringLiteral("白方甲")));
    screenshot(*study, "ichess_user_record_study.png");

    // The record's PGN export, as the save button writes it, reads cleanly elsewhere.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pgnPath = dir.filePath(QStringLiteral("game.pgn"));
    QString error;
    ASSERT_TRUE(study->board().Manul_Chs.saveToFile_AllFmt(pgnPath, &error)) << error.toStdString();
    QFile pgn(pgnPath);
    ASSERT_TRUE(pgn.open(QIODevice::ReadOnly));
    // The movetext is ASCII whatever the names' encoding.
    const QString pgnText = QString::fromLatin1(pgn.readAll());
    EXPECT_TRUE(pgnText.contains(QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bc4"))) << pgnText.toStdString();
    EXPECT_TRUE(pgnText.contains(QStringLiteral("Bc5"))) << pgnText.toStdString();
    EXPECT_TRUE(pgnText.contains(QStringLiteral("[Result \"0-1\"]"))) << pgnText.toStdString();
    const QString pgnExtract = testsupport::findTool(QStringLiteral("pgn-extract"));
    if (!pgnExtract.isEmpty()) {
        QProcess run;
        run.start(pgnExtract, {QStringLiteral("-s"), "-l" + dir.filePath(QStringLiteral("log.txt")),
                               "-o" + dir.filePath(QStringLiteral("out.pgn")), pgnPath});
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 0);
        QFile log(dir.filePath(QStringLiteral("log.txt")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(log.readAll()).trimmed().toStdString(), "") << "pgn-extract complained";
        QFile out(dir.filePath(QStringLiteral("out.pgn")));
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(out.readAll()).contains(QStringLiteral("Bc5")));
    }

    // Closing the study window brings the list back, ready for another record.
    study->close();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.LstVw_UserSGF->isEnabled());

    // A record that does not read: the user is told and the list stays, enabled.
    const qsizetype shown = boxes.shown.size();
    list.LstVw_UserSGF->setCurrentIndex(list.model().index(kOwnRecords, 1));
    list.LstVw_UserSGFDblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > shown; }, 5000));
    EXPECT_EQ(boxes.shown.last(), lang.text(QStringLiteral("ERR_SGFERROR")));
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.LstVw_UserSGF->isEnabled());

    // Closing the list brings the user information dialog back.
    list.close();
    EXPECT_TRUE(info->isVisible());

    // A user without records: the list stays closed and the user is told.
    const qsizetype before = boxes.shown.size();
    form.ichsRecords().dts_IChsAppUserQPList(QStringLiteral("u1003"), QStringLiteral("Beifeng"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > before; }, 5000));
    EXPECT_EQ(boxes.shown.last(), lang.text(QStringLiteral("MSG_NOQPLISTINFO")));
    EXPECT_FALSE(list.isVisible());
}

}  // namespace

}  // namespace main_window_ichs_records_test
