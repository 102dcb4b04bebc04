// The real main window (demo) plays Chinese chess against a second,
// net-level client (u1002) through the test peer in relay mode: the
// application, the paired room, the conditions, the start, and games that
// end in a mate, a draw by repetition, a loss by perpetual check, a
// resignation after a take-back and a loss on time; moves out of turn,
// against the rules or in another's name are refused; the clock speaks the
// last seconds. The window also watches a game of two net clients, with the
// study window following it.

#include "GoGameWindow.h"

#include "client/app/CZKMFormCChsGame.h"
#include "client/app/CZKMFormGoWatch.h"
#include "client/cchess/core/CKXCCBoard.h"
#include "client/hall/CDlgChsGmConsult.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/IniFile.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <random>

namespace main_window_cchs_relay_test {

namespace {

using namespace cchess;
using gotest::RelayClient;

constexpr qint32 kRoom = 100;
constexpr int kDialogAgreed = 1;

QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

// Answers the conditions dialog, once it is shown modally, with the rule,
// and notes whether a received message's handler was waiting on it.
class ConditionsAnswer {
public:
    ConditionsAnswer(const TKXCChsGameRuleInfo& rule, const ServerConnection& connection) : rule_(rule) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &connection] {
            auto* dlg = qobject_cast<TDlgCCGmConsult*>(QApplication::activeModalWidget());
            if (!dlg) return;
            timer_.stop();
            insideMessage = connection.isHandlingMessage();
            dlg->Rule_Info.set_Rule(&rule_);
            dlg->done(kDialogAgreed);
            answered = true;
        });
        timer_.start(20);
    }
    bool answered = false;
    bool insideMessage = false;

private:
    TKXCChsGameRuleInfo rule_;
    QTimer timer_;
};

struct Ply {
    QPoint from, to;
};

// A game from the start in which red hunts: it mates when it can, else
// takes the most valuable piece it can reach, else plays a random move;
// black plays random moves. The plies up to red's mating move, or nothing
// when the seed's game ends another way.
QList<Ply> huntingGame(unsigned seed) {
    static const platform::MapLanguageTexts texts;
    TKXCCBoard board(texts);
    board.ini_StoneToBoard();
    std::mt19937 random(seed);
    QList<Ply> plies;
    for (int n = 0; n < 300; ++n) {
        const qint32 colour = n % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
        QList<QPoint> pieces;
        board.get_OneColAllStone(colour, &pieces);
        QList<Ply> legal;
        for (const QPoint& from : pieces)
            for (const QPoint& to : board.get_StoneMoves(from)) legal.append({from, to});
        if (legal.isEmpty()) return {};
        Ply chosen = legal[qsizetype(random() % legal.size())];
        if (colour == KXCC_COL_RD) {
            qint32 best = -1;
            for (const Ply& p : legal) {
                qint32 value = board.stoneAt(p.to).c_type > 0 ? 8 - board.stoneAt(p.to).c_type : 0;
                const qint32 result = board.go_Stone(p.from, p.to);
                if (result == KXCC_MV_ILLEGAL) continue;
                board.go_OneBackSt(nullptr, nullptr, nullptr, nullptr, nullptr);
                if (result == KXCC_MV_NOMOVE || result == KXCC_MV_EATJIANG) value = 100;
                if (result == KXCC_MV_RULELOSE || result == KXCC_MV_RULEDRAW) value = -1;
                if (value > best && value > 0) {
                    best = value;
                    chosen = p;
                }
            }
        }
        const qint32 result = board.go_Stone(chosen.from, chosen.to);
        plies.append(chosen);
        if (result == KXCC_MV_NOMOVE || result == KXCC_MV_EATJIANG) return colour == KXCC_COL_RD ? plies : QList<Ply>();
        if (result == KXCC_MV_RULELOSE || result == KXCC_MV_RULEDRAW || result == KXCC_MV_ILLEGAL) return {};
    }
    return {};
}

class MainWindowCChsRelayTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }

    static TKXCChsGameRuleInfo rule(qint32 baseSeconds, qint32 takeBacks) {
        TKXCChsGameRuleInfo r;
        r.time_base = baseSeconds;
        r.time_step = 10;
        r.game_type = 2;
        r.regt_count = takeBacks;
        r.stone_col = KXCC_COL_RD;
        return r;
    }

    // Logs both in, pairs them in a room the window owns and starts a game
    // in which the window plays red.
    TFrameCCHSPlayRoom* startGame(TZKMForm& form, const TKXCChsGameRuleInfo& gameRule) {
        form.resize(1100, 760);
        form.show();
        if (!loggedIn(form) || !other.logIn(peer.normalPort())) return nullptr;
        ConditionsAnswer conditions(gameRule, form.connection());
        form.cchsTrsBean()->dotrs_CChsGMApply(QStringLiteral("u1002"));
        if (!QTest::qWaitFor([&] { return other.got(QStringLiteral("20004/1 ")); }, 5000)) return nullptr;
        other.send(0, 20005, net::SequenceBuilder().integer(0).string("demo"));
        if (!QTest::qWaitFor([&] { return other.got(QStringLiteral("20052/0 ")); }, 5000)) return nullptr;
        TFrameCCHSPlayRoom* room = form.cchsGame().get_CChsPlayRoom(kRoom);
        if (!room || !conditions.answered) return nullptr;
        conditionsInsideMessage = conditions.insideMessage;
        other.send(1, 20053, net::SequenceBuilder().integer(0).integer(kRoom));
        if (!QTest::qWaitFor([&] { return room->Is_InGaming() && other.got(QStringLiteral("20057/0 ")); }, 5000))
            return nullptr;
        return room;
    }

    int framesOf(const QString& head) const {
        return int(std::count_if(other.frames.begin(), other.frames.end(),
                                 [&](const QString& f) { return f.startsWith(head); }));
    }
    // The window's move by two clicks; true once the peer relayed it.
    bool windowMoves(TFrameCCHSPlayRoom& room, QPoint from, QPoint to) {
        const int before = framesOf(QStringLiteral("20101/0 "));
        room.Mng_GamePlay().click_Square(from);
        room.Mng_GamePlay().click_Square(to);
        return QTest::qWaitFor([&] { return framesOf(QStringLiteral("20101/0 ")) > before; }, 5000);
    }
    void otherMoves(QPoint from, QPoint to, const QString& as = QStringLiteral("u1002")) {
        other.send(0, 20101,
                   net::SequenceBuilder()
                       .integer(kRoom)
                       .string(as)
                       .integer(590)
                       .integer(from.x())
                       .integer(from.y())
                       .integer(to.x())
                       .integer(to.y()));
    }
    // u1002's move; true once the window's board took it.
    bool otherMovesAndArrives(TFrameCCHSPlayRoom& room, QPoint from, QPoint to) {
        const qsizetype before = room.Mng_GamePlay().the_board().history().count();
        otherMoves(from, to);
        return QTest::qWaitFor([&] { return room.Mng_GamePlay().the_board().history().count() > before; }, 5000);
    }
    bool resultArrives(TFrameCCHSPlayRoom& room, const QString& code) {
        return QTest::qWaitFor([&] { return !room.Is_InGaming() && room.gm_ovrst() == code; }, 5000) &&
               QTest::qWaitFor([&] { return other.got(QStringLiteral("20116/1 ")); }, 5000);
    }
    static bool logHas(const TFrameCCHSPlayRoom& room, const QString& text) {
        return !text.isEmpty() && room.Memo_ResultInfo->toPlainText().contains(text);
    }
    // The last log line ending with `text` is there and has no "----------" before it.
    static bool lineStandsAlone(const TFrameCCHSPlayRoom& room, const QString& text) {
        const QStringList lines = room.Memo_ResultInfo->lines();
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (!text.isEmpty() && lines.at(i).endsWith(text))
                return i == 0 || lines.at(i - 1) != QStringLiteral("----------");
        return false;
    }

    RelayClient other{QStringLiteral("u1002")};
    bool conditionsInsideMessage = false;
};

TEST_F(MainWindowCChsRelayTest, APairedGameEndsInTheWindowsMate) {
    QList<Ply> game;
    for (unsigned seed = 1; seed < 200 && game.isEmpty(); ++seed) game = huntingGame(seed);
    ASSERT_FALSE(game.isEmpty());

    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_EQ(room->get_RoomType(), kRmTpPlay);
    EXPECT_FALSE(conditionsInsideMessage) << "the pairing's handler waited on the conditions dialog";
    EXPECT_TRUE(room->Mng_GamePlay().Game_Turn);
    EXPECT_TRUE(logHas(*room, lang.text("GAME_READYGO")));
    EXPECT_EQ(room->SpTm_Rd_AllTm->text(), QStringLiteral("10:00"));
    // The first mover went to u1002 with the window as red.
    EXPECT_TRUE(other.hasFrame(20057, 0, net::SequenceBuilder().integer(kRoom).string("demo")));

    for (qsizetype i = 0; i < game.size(); ++i) {
        const Ply& p = game[i];
        if (i % 2 == 0) {
            ASSERT_TRUE(windowMoves(*room, p.from, p.to)) << i;
        } else {
            ASSERT_TRUE(otherMovesAndArrives(*room, p.from, p.to)) << i;
        }
        if (i == std::min<qsizetype>(9, game.size() - 2)) screenshot(form, "cchess_play_room.png");
    }
    // The window's mating move is followed by its report, and the peer's
    // result ends the game on both sides.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("20116/1 ")); }, 5000));
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RM+")));
    EXPECT_TRUE(logHas(*room, lang.text("MSG_GMOVRDW_M")));
    EXPECT_TRUE(room->Img_RstF_BK->isHidden());
    EXPECT_FALSE(room->Img_RstF_WT->isHidden());
    EXPECT_EQ(room->get_RoomType(), kRmTpPlay) << "the owner's room keeps its type";
    EXPECT_FALSE(room->is_InPlyGming());
    // The record was saved with every ply.
    TKXCCQiPu saved(lang, [](qint32 l) { return QString::number(l); });
    ASSERT_EQ(saved.loadFromFile(room->lastSavedRecord()), TKXCCQiPu::kLoaded) << room->lastSavedRecord().toStdString();
    EXPECT_EQ(saved.stone_id.size(), game.size());
    EXPECT_EQ(saved.game_result, QStringLiteral("RM+"));
}

TEST_F(MainWindowCChsRelayTest, TheRoomMenuOpensUnderItsButton) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    roomMenuOpensUnderItsButton(form, *room, "cchess_room_menu.png");
}

// The room's tips show a picture for each board corner button; the buttons
// carry those very pictures, the tools button the one of its next click.
TEST_F(MainWindowCChsRelayTest, TheBoardCornerButtonsShowThePicturesOfTheRoomsTips) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    EXPECT_TRUE(showsTipPicture(form, room->Btn_FullScreenP, "bt_max.png"));
    EXPECT_TRUE(showsTipPicture(form, room->Btn_ShowCodP, "bt_cod.png"));
    EXPECT_TRUE(room->Panel_LeftBotmBase->isVisible());
    toolsButtonFollowsItsPanel(form, room->Btn_ShowTools, *room->Panel_LeftBotmBase);
}

TEST_F(MainWindowCChsRelayTest, RepeatingTheSameMovesIsADrawTheWindowReports) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    const QPoint a(1, 9), b(2, 7), c(1, 0), d(2, 2);
    const Ply cycle[] = {{a, b}, {c, d}, {b, a}, {d, c}};
    for (int ply = 0; ply < 8; ++ply) {
        const Ply& p = cycle[ply % 4];
        if (ply % 2 == 0)
            ASSERT_TRUE(windowMoves(*room, p.from, p.to)) << ply;
        else
            ASSERT_TRUE(otherMovesAndArrives(*room, p.from, p.to)) << ply;
    }
    ASSERT_TRUE(windowMoves(*room, a, b));
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("SEQ")));
    // The window reported the draw the rules found (20037 goes out as 20130).
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(20130), 1);
    EXPECT_TRUE(logHas(*room, form.langTexts().text("MSG_CGMRULESEQ")));
    EXPECT_FALSE(room->Img_RstF_EQ->isHidden());
}

TEST_F(MainWindowCChsRelayTest, ATakeBackThenAResignation) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 1));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    EXPECT_FALSE(room->Btn_Regret->isEnabled());
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    EXPECT_FALSE(room->Btn_Regret->isEnabled()) << "not the own turn";
    ASSERT_TRUE(otherMovesAndArrives(*room, {7, 0}, {6, 2}));
    ASSERT_TRUE(room->Btn_Regret->isEnabled());

    QTest::mouseClick(room->Btn_Regret, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("20102/1 ")); }, 5000));
    EXPECT_FALSE(room->Btn_Regret->isEnabled());
    other.send(0, 20103, net::SequenceBuilder().integer(kRoom).boolean(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().the_board().history().count() == 0; }, 5000));
    EXPECT_EQ(room->Reg_Count(), 0);
    EXPECT_TRUE(room->Mng_GamePlay().Game_Turn);
    EXPECT_FALSE(room->Btn_Regret->isEnabled());
    EXPECT_TRUE(logHas(*room, form.langTexts().text("MSG_GOREGRETYES")));
    // A single line stands without a "----------" of its own.
    EXPECT_TRUE(lineStandsAlone(*room, form.langTexts().text("MSG_GOREGRETYES")));
    // A second answer nobody asked for changes nothing.
    other.send(0, 20103, net::SequenceBuilder().integer(kRoom).boolean(true));
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    QTest::qWait(100);
    EXPECT_EQ(room->Mng_GamePlay().the_board().history().count(), 1);

    QTest::mouseClick(room->Btn_ToLoss, Qt::LeftButton);
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RL-")));
    EXPECT_FALSE(room->Img_RstF_BK->isHidden());
    EXPECT_TRUE(logHas(*room, form.langTexts().text("MSG_GMOVRDF_L")));

    // After the game the study window opens on the game's record.
    ASSERT_TRUE(room->Btn_RStudy->isEnabled());
    QTest::mouseClick(room->Btn_RStudy, Qt::LeftButton);
    TDlgCChsQPStudy* study = form.cchsGame().studyWindow();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->Mng_QPStudy->Manul_Chs().stone_id.size(), 1);
    EXPECT_EQ(study->Mng_QPStudy->Manul_Chs().game_result, QStringLiteral("RL-"));
    screenshot(*study, "cchess_study_from_room.png");
}

TEST_F(MainWindowCChsRelayTest, LeavingARunningGameAsksWhateverWasPlayedAndAFailedSaveIsTold) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    const platform::LanguageTexts& lang = form.langTexts();
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    ASSERT_TRUE(otherMovesAndArrives(*room, {7, 0}, {6, 2}));

    // Two moves played: leaving ends the game all the same, and the question says so.
    boxes.answerOf = [](const TKXQueryRequest&) { return 2; };
    QTest::mouseClick(room->Btn_RExtRoom, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.last(), lang.text("MSG_QTRMINGMING") + QStringLiteral("  ") + lang.text("MSG_ACQSURE"));
    ASSERT_EQ(form.cchsGame().get_CChsPlayRoom(kRoom), room) << "refused: the room stays";
    boxes.answerOf = nullptr;

    // A file where the month's record folder belongs: the record can not be written.
    const QDate today = clock.now().toUTC().date();
    QFile blocker(
        QDir(form.get_QiPuRtPath_CChs()).filePath(QStringLiteral("%1-%2").arg(today.year()).arg(today.month())));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::mouseClick(room->Btn_ToLoss, Qt::LeftButton);
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RL-")));
    EXPECT_TRUE(room->lastSavedRecord().isEmpty());
    const QString failed = lang.text("CCQP_SAVEFAIL").section(QStringLiteral("%1%"), 0, 0);
    ASSERT_FALSE(failed.isEmpty());
    EXPECT_TRUE(logHas(*room, failed + lang.text("MSG_SGFSAVE_FAIL")))
        << room->Memo_ResultInfo->toPlainText().toStdString();
}

TEST_F(MainWindowCChsRelayTest, TheRulePromptBoxCanBeToldNotToRemindAgain) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    const platform::LanguageTexts& lang = form.langTexts();
    ASSERT_TRUE(form.SETTING_DIC->INFO_SYS_CGRuNtDlg_CC);
    const QString first = QStringLiteral("长将一次");
    const QString second = QStringLiteral("长将两次");

    // Not ticked: the setting stays on.
    boxes.requests.clear();
    room->toShow_GmRuleInfo(first);
    ASSERT_EQ(boxes.requests.size(), 1);
    const TKXQueryRequest asked = boxes.requests.first();
    EXPECT_EQ(asked.title, lang.text("CGR_NOTE_CAP"));
    EXPECT_EQ(asked.text, first);
    EXPECT_TRUE(asked.onlyQuit);
    EXPECT_EQ(asked.showTime, 30);
    EXPECT_NE(asked.notRemind, nullptr);
    EXPECT_TRUE(form.SETTING_DIC->INFO_SYS_CGRuNtDlg_CC);

    // Ticked: the setting goes off and is saved; the next prompt goes to the chat pane.
    boxes.answerOf = [](const TKXQueryRequest& r) {
        if (r.notRemind) *r.notRemind = true;
        return 1;
    };
    room->toShow_GmRuleInfo(first);
    EXPECT_FALSE(form.SETTING_DIC->INFO_SYS_CGRuNtDlg_CC);
    EXPECT_FALSE(platform::IniFile(form.SETTING_DIC->filePath())
                     .readBool(QStringLiteral("SYS"), QStringLiteral("RUNTDLGCC"), true));
    room->toShow_GmRuleInfo(second);
    EXPECT_EQ(boxes.requests.size(), 2);
    EXPECT_TRUE(room->WBsw_ChatInfo->toPlainText().contains(second));
}

// Record answers for a school room the program does not hold, for the
// record-viewing room (negative room numbers) while it is closed, and lesson
// pages while no lesson list is open, are dropped without a word.
TEST_F(MainWindowCChsRelayTest, ListAnswersForClosedWindowsAreDroppedWithoutAWord) {
    TZKMForm form(env());
    form.show();
    ASSERT_TRUE(loggedIn(form));
    using net::SequenceBuilder;
    struct Answer {
        qint32 op;
        std::function<SequenceBuilder()> body;
    };
    const Answer answers[] = {
        // A lesson page while no lesson list is open.
        {20355,
         [] { return std::move(SequenceBuilder().integer(0).integer(0).integer(0).sequence(SequenceBuilder())); }},
        {21401, [] { return std::move(SequenceBuilder().integer(-1).sequence(SequenceBuilder())); }},
        {21403, [] { return std::move(SequenceBuilder().integer(-1).sequence(SequenceBuilder())); }},
        {21031, [] { return std::move(SequenceBuilder().integer(3).string("")); }},
        {21407, [] { return std::move(SequenceBuilder().integer(-1).string("")); }},
        {21409, [] { return std::move(SequenceBuilder().integer(-1).string("").sequence(SequenceBuilder())); }},
        {21411, [] { return std::move(SequenceBuilder().integer(-1).string("").sequence(SequenceBuilder())); }},
        {20337, [] { return std::move(SequenceBuilder().string("demo").integer(3).sequence(SequenceBuilder())); }},
        {20337, [] { return std::move(SequenceBuilder().string("demo").integer(-202).sequence(SequenceBuilder())); }},
    };
    for (const Answer& a : answers) {
        boxes.shown.clear();
        ASSERT_TRUE(peer.sendOnNormal(TKXGONETUtils::crt_Msg(1, a.op, a.body().build()))) << a.op;
        QTest::qWait(300);
        EXPECT_TRUE(boxes.shown.isEmpty()) << a.op;
    }
}

TEST_F(MainWindowCChsRelayTest, PostedDiagramsOpenSendAndTheReviewLeadIsHandedOver) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    QTest::mouseClick(room->Btn_ToLoss, Qt::LeftButton);
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RL-")));
    const QString notBuilt =
        form.langTexts().text(QStringLiteral("MSG_FNC_NOTBUILT")).section(QStringLiteral("%1%"), 1);

    // u1002 posts the game as a diagram; its link opens the study window on it.
    const QString note = QStringLiteral("看这一步");
    other.send(
        0, 930,
        net::SequenceBuilder().integer(kRoom).string("u1002").string(room->get_LastGmQPInfo()).string("").string(note));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->shownDiagrams().get_size() == 1; }, 5000));
    EXPECT_TRUE(room->WBsw_ChatInfo->toPlainText().contains(note));
    const QString dgmid = room->shownDiagrams().get_dgmlist().first()->sdgm_id;
    ASSERT_TRUE(room->WBsw_ChatInfo->callFunction(QStringLiteral("set_scdg"), {dgmid}));
    TDlgCChsQPStudy* study = form.cchsGame().studyWindow();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->Mng_QPStudy->Manul_Chs().stone_id.size(), 1);
    screenshot(*study, "cchess_study_from_diagram.png");

    // The study window's diagram goes to the room and reaches u1002.
    const int before = framesOf(QStringLiteral("931/1 "));
    study->toSndScmDgm_ToRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return framesOf(QStringLiteral("931/1 ")) > before; }, 5000));
    for (const QString& shown : boxes.shown) EXPECT_FALSE(shown.endsWith(notBuilt)) << shown.toStdString();
    study->close();

    // In the review the owner hands the lead to u1002 from the user menu.
    ASSERT_TRUE(room->Btn_BgDiscuss->isEnabled());
    QTest::mouseClick(room->Btn_BgDiscuss, Qt::LeftButton);
    ASSERT_TRUE(room->Is_Discuss());
    QAction* give = userMenuEntry(*room, QStringLiteral("u1002"), "MenuUs_UsDisOwner");
    ASSERT_NE(give, nullptr);
    ASSERT_TRUE(give->isEnabled());
    give->trigger();
    EXPECT_EQ(room->DisChg_Usid(), QStringLiteral("u1002"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).count(20259) == 1; }, 5000));

    // A room link asks to enter that room.
    ASSERT_TRUE(room->WBsw_ChatInfo->callFunction(QStringLiteral("set_cmrm"), {QStringLiteral("2")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(904); }, 5000));
}

// A diagram sent into the room of a running Chinese chess game says it
// reaches the room after the game; after the game, that it was sent.
TEST_F(MainWindowCChsRelayTest, ADiagramIntoARunningGamesRoomWaitsForTheGamesEnd) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_usid = QStringLiteral("demo");
    dgm.sdgm_qpinfo = room->get_LastGmQPInfo();
    const platform::LanguageTexts& lang = form.langTexts();
    form.goWatch().dts_SdSmcDgm(kRoom, dgm);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return boxes.shown.contains(lang.text(QStringLiteral("MSG_SCMDGMAFGMOV"))); }, 5000));
    QTest::mouseClick(room->Btn_ToLoss, Qt::LeftButton);
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RL-")));
    form.goWatch().dts_SdSmcDgm(kRoom, dgm);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return boxes.shown.contains(lang.text(QStringLiteral("MSG_SCMDGMBESDED"))); }, 5000));
}

TEST_F(MainWindowCChsRelayTest, TheOwnClockRunsOutOnTheManualClock) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(30, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    EXPECT_EQ(room->SpTm_Rd_AllTm->text(), QStringLiteral("00:40")) << "the step time was added";
    ASSERT_TRUE(otherMovesAndArrives(*room, {7, 0}, {6, 2}));
    EXPECT_EQ(room->timers().clocks().side(1).Base, 590);
    for (int s = 0; s < 45; ++s) clock.advance(1000);
    EXPECT_EQ(room->SpTm_Rd_AllTm->text(), QStringLiteral("00:00"));
    EXPECT_EQ(room->Mng_GamePlay().Mng_Mode, TFrameCCHSPlayRoom::Mng::kModPause);
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RT-")));
    EXPECT_TRUE(logHas(*room, form.langTexts().text("MSG_GMOVRDF_T")));
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(20112), 1);
}

TEST_F(MainWindowCChsRelayTest, MovesOutOfTurnAgainstTheRulesOrInAnothersNameAreRefused) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    const TKXCCBoard& board = room->Mng_GamePlay().the_board();
    otherMoves({7, 0}, {6, 2});  // black before red
    QTest::qWait(300);
    EXPECT_EQ(board.history().count(), 0);
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    otherMoves({0, 0}, {2, 2});                          // a chariot moving diagonally
    otherMoves({1, 0}, {2, 2}, QStringLiteral("demo"));  // in the window's name
    otherMoves({4, 7}, {4, 3});                          // red's cannon moved by black
    ASSERT_TRUE(otherMovesAndArrives(*room, {1, 0}, {2, 2}));
    EXPECT_EQ(board.history().count(), 2);
    EXPECT_EQ(board.stoneAt({7, 0}).c_type, KXCC_MA);
    EXPECT_EQ(board.stoneAt({0, 0}).c_type, KXCC_CHE);
    EXPECT_EQ(board.stoneAt({4, 3}).c_type, KXCC_BING);
    EXPECT_TRUE(room->Mng_GamePlay().Game_Turn);
    EXPECT_TRUE(room->Is_InGaming());
}

TEST_F(MainWindowCChsRelayTest, ADisconnectedOpponentIsWaitedForComesBackAndLaterLosesOnTime) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    ASSERT_NE(room->USER_CHALLENGER(), nullptr);
    const QString nick = room->USER_CHALLENGER()->user_nickname;

    // The server reports u1002 gone: the board locks, the clocks stand and
    // the five-minute wait begins.
    form.cchsGame().dotrs_DisConnectSomeOne(kRoom, QStringLiteral("u1002"), nick);
    EXPECT_TRUE(room->Mng_GamePlay().Is_InDiscont);
    EXPECT_EQ(room->USER_CHALLENGER(), nullptr);
    EXPECT_FALSE(room->ShpLabel_DisCont->isHidden());
    EXPECT_TRUE(room->timers().countdown_Running());
    EXPECT_FALSE(room->timers().heartBeat_Running());
    const qint32 blackLeft = room->timers().clocks().side(1).Base;
    for (int s = 0; s < 60; ++s) clock.advance(1000);
    EXPECT_EQ(room->timers().clocks().side(1).Base, blackLeft);

    // u1002 returns: seat, clocks and the board come back.
    form.cchsTrsBean()->dotrs_CChsUsCmBackToGmOther(kRoom, QStringLiteral("u1002"), false, true, 590, 580);
    EXPECT_FALSE(room->Mng_GamePlay().Is_InDiscont);
    EXPECT_TRUE(room->ShpLabel_DisCont->isHidden());
    ASSERT_NE(room->USER_CHALLENGER(), nullptr);
    EXPECT_EQ(room->timers().clocks().side(1).Base, 580);
    EXPECT_TRUE(room->timers().heartBeat_Running());
    ASSERT_TRUE(otherMovesAndArrives(*room, {7, 0}, {6, 2}));

    // Gone again and not back in time: the window claims the time-out and
    // the server's verdict makes black lose on time.
    form.cchsGame().dotrs_DisConnectSomeOne(kRoom, QStringLiteral("u1002"), nick);
    for (int s = 0; s < 301; ++s) clock.advance(1000);
    EXPECT_TRUE(room->ShpLabel_DisCont->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(1203); }, 5000));
    form.cchsGame().dotrs_DisConnectUserGmLose(kRoom, QStringLiteral("u1002"), nick);
    EXPECT_EQ(room->gm_ovrst(), QStringLiteral("RT+"));
    EXPECT_FALSE(room->Is_InGaming());
}

TEST_F(MainWindowCChsRelayTest, APerpetualCheckLosesTheGameForTheChecker) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(600, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    // Red's chariot reaches (2,1) while black clears its palace's left side.
    const Ply opening[] = {{{1, 7}, {4, 7}}, {{3, 0}, {4, 1}}, {{0, 9}, {0, 7}}, {{4, 1}, {5, 2}}, {{0, 7}, {3, 7}},
                           {{2, 0}, {4, 2}}, {{3, 7}, {3, 1}}, {{8, 3}, {8, 4}}, {{3, 1}, {2, 1}}, {{8, 4}, {8, 5}}};
    for (qsizetype i = 0; i < qsizetype(std::size(opening)); ++i) {
        const Ply& p = opening[i];
        if (i % 2 == 0)
            ASSERT_TRUE(windowMoves(*room, p.from, p.to)) << i;
        else
            ASSERT_TRUE(otherMovesAndArrives(*room, p.from, p.to)) << i;
    }
    // Then it checks on rows 0 and 1 while the general steps up and back.
    const Ply checks[] = {{{2, 1}, {2, 0}}, {{4, 0}, {4, 1}}, {{2, 0}, {2, 1}}, {{4, 1}, {4, 0}}};
    for (int ply = 0; ply < 8; ++ply) {
        const Ply& p = checks[ply % 4];
        if (ply % 2 == 0)
            ASSERT_TRUE(windowMoves(*room, p.from, p.to)) << ply;
        else
            ASSERT_TRUE(otherMovesAndArrives(*room, p.from, p.to)) << ply;
    }
    EXPECT_TRUE(room->Is_InGaming());
    // The fifth check in a row of the same cycle loses: the window reports it.
    ASSERT_TRUE(windowMoves(*room, {2, 1}, {2, 0}));
    ASSERT_TRUE(resultArrives(*room, QStringLiteral("RR-")));
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(20118), 1);
    const CXCCMovPs& last = room->Mng_GamePlay().the_board().history().stone_movs.back();
    EXPECT_FALSE(last.mv_rule_rst.isEmpty());
    EXPECT_TRUE(logHas(*room, last.mv_rule_rst)) << "the verdict's reason";
    EXPECT_TRUE(logHas(*room, form.langTexts().text("MSG_GMOVRDF_R")));
    EXPECT_FALSE(room->Img_RstF_BK->isHidden());
}

TEST_F(MainWindowCChsRelayTest, TheOwnClockSpeaksItsLastSecondsUnlessSilenced) {
    TZKMForm form(env());
    TFrameCCHSPlayRoom* room = startGame(form, rule(30, 0));
    ASSERT_NE(room, nullptr) << other.frames.join('\n').toStdString();
    const TKXGoResourceMIX& mix = *form.RES_MIX;
    ASSERT_FALSE(mix.WAVEHANDLE_S30M.isEmpty());
    ASSERT_FALSE(mix.WAVEHANDLE_S9.isEmpty());
    ASSERT_TRUE(windowMoves(*room, {7, 7}, {4, 7}));
    ASSERT_TRUE(otherMovesAndArrives(*room, {7, 0}, {6, 2}));
    ASSERT_EQ(room->timers().clocks().side(0).Base, 40);
    sound.played.clear();
    for (int s = 0; s < 9; ++s) clock.advance(1000);
    EXPECT_FALSE(sound.played.contains(mix.WAVEHANDLE_S30M)) << "31 seconds left";
    clock.advance(1000);
    EXPECT_EQ(sound.played.count(mix.WAVEHANDLE_S30M), 1);
    for (int s = 0; s < 21; ++s) clock.advance(1000);
    EXPECT_EQ(room->timers().clocks().side(0).Base, 9);
    EXPECT_EQ(sound.played.count(mix.WAVEHANDLE_S9), 1);
    // The setting silences the seconds.
    form.SETTING_DIC->INFO_CLOSESNDSD = true;
    sound.played.clear();
    for (int s = 0; s < 3; ++s) clock.advance(1000);
    EXPECT_EQ(room->timers().clocks().side(0).Base, 6);
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(MainWindowCChsRelayTest, TheWindowWatchesTwoOthersPlayWithItsStudyWindowFollowing) {
    TZKMForm form(env());
    form.resize(1100, 760);
    form.show();
    ASSERT_TRUE(loggedIn(form));
    RelayClient third{QStringLiteral("u1003")};
    ASSERT_TRUE(other.logIn(peer.normalPort()));
    ASSERT_TRUE(third.logIn(peer.normalPort()));
    // u1002 asks u1003, who agrees; the kind makes the room, u1002 its owner.
    other.sendSingle(0, 20003, std::make_unique<TKXGONETSERStringObject>(QStringLiteral("u1003")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.got(QStringLiteral("20004/1 ")); }, 5000));
    third.send(0, 20005, net::SequenceBuilder().integer(0).string("u1002"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("20006/1 ")); }, 5000));
    other.send(0, 20008, net::SequenceBuilder().integer(2).string("u1003"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.got(QStringLiteral("20007/1 ")); }, 5000));

    // The window enters before the start and watches.
    form.trsRoot().do_SendTrs(1410, {QString::number(kRoom), QString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.cchsGame().get_CChsPlayRoom(kRoom) != nullptr; }, 5000));
    TFrameCCHSPlayRoom* room = form.cchsGame().get_CChsPlayRoom(kRoom);
    ASSERT_NE(room->USER_ROOM(), nullptr);
    EXPECT_EQ(room->USER_ROOM()->user_id, QStringLiteral("u1002"));
    EXPECT_EQ(room->get_RoomType(), kRmTpPlayWatch);

    // Conditions between the players alone; the start tells the watcher the colours.
    other.send(0, 20051,
               net::SequenceBuilder()
                   .integer(kRoom)
                   .sequence(net::SequenceBuilder().integer(600).integer(10).integer(0))
                   .sequence(net::SequenceBuilder().integer(2).integer(1).integer(KXCC_COL_BK)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.got(QStringLiteral("20052/0 ")); }, 5000));
    third.send(1, 20053, net::SequenceBuilder().integer(0).integer(kRoom));
    other.send(0, 20056, net::SequenceBuilder().integer(kRoom).string("u1003"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Is_InGaming(); }, 5000));
    EXPECT_FALSE(room->is_InPlyGming());
    EXPECT_EQ(room->get_RoomType(), kRmTpPlayWatch);
    EXPECT_EQ(room->seatPlayer(TFrameCCHSPlayRoom::kSideFirst).usid, QStringLiteral("u1003"));
    EXPECT_EQ(room->timers().clocks().side(0).Base, 600);

    const auto play = [&](RelayClient& by, QPoint from, QPoint to, qint32 left) {
        const qsizetype before = room->Mng_GamePlay().the_board().history().count();
        by.send(0, 20101,
                net::SequenceBuilder()
                    .integer(kRoom)
                    .string(by.id)
                    .integer(left)
                    .integer(from.x())
                    .integer(from.y())
                    .integer(to.x())
                    .integer(to.y()));
        return QTest::qWaitFor([&] { return room->Mng_GamePlay().the_board().history().count() > before; }, 5000);
    };
    ASSERT_TRUE(play(third, {7, 7}, {4, 7}, 605));
    EXPECT_EQ(room->timers().clocks().side(0).Base, 605);
    // A move out of turn or by a non-player does not reach the watcher's board.
    third.send(
        0, 20101,
        net::SequenceBuilder().integer(kRoom).string("u1003").integer(600).integer(1).integer(7).integer(1).integer(3));
    QTest::qWait(200);
    EXPECT_EQ(room->Mng_GamePlay().the_board().history().count(), 1);
    ASSERT_TRUE(play(other, {7, 0}, {6, 2}, 598));

    // The study window opened on the watched game follows it.
    ASSERT_TRUE(room->Btn_RStudy->isEnabled());
    QTest::mouseClick(room->Btn_RStudy, Qt::LeftButton);
    TDlgCChsQPStudy* study = form.cchsGame().studyWindow();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->Mng_QPStudy->Manul_Chs().stone_id.size(), 2);
    ASSERT_TRUE(play(third, {1, 9}, {2, 7}, 600));
    ASSERT_TRUE(play(other, {1, 0}, {2, 2}, 590));
    EXPECT_EQ(study->Mng_QPStudy->Manul_Chs().stone_id.size(), 4);
    screenshot(form, "cchess_watching_room.png");

    // An agreed take-back reaches the watcher and the study window.
    third.sendSingle(0, 20102, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("20102/1 ")); }, 5000));
    other.send(0, 20103, net::SequenceBuilder().integer(kRoom).boolean(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->Mng_GamePlay().the_board().history().count() == 2; }, 5000));
    EXPECT_EQ(study->Mng_QPStudy->Manul_Chs().stone_id.size(), 2);
    EXPECT_TRUE(logHas(*room, form.langTexts().text("MSG_AGREEREGRET")));
    EXPECT_TRUE(lineStandsAlone(*room, form.langTexts().text("MSG_AGREEREGRET")));

    // Red resigns: the result reaches the watcher.
    third.sendSingle(0, 20106, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->Is_InGaming(); }, 5000));
    EXPECT_EQ(room->gm_ovrst(), QStringLiteral("RL-"));
    EXPECT_TRUE(room->lastSavedRecord().isEmpty()) << "a watcher saves nothing";
    EXPECT_FALSE(room->Img_RstF_BK->isHidden());
}

}  // namespace

}  // namespace main_window_cchs_relay_test
