// The real main window (demo) plays draughts against a second, net-level
// client (u1002) through the test peer in relay mode: the application and
// its answer, the paired room, the conditions, the start, moves both ways
// with the own moves entered on the board square by square, and the game's
// end by resignation, by a draw rule of the history and by time; moves out
// of turn or against the rules refused; u1002 dropping and coming back.

#include "client/app/CZKMFormPDRecords.h"
#include "GoGameWindow.h"

#include "client/app/CZKMFormPDGame.h"
#include "client/draughts/core/CKXPDBoard.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/controls/WebPane.h"
#include "client/hall/CDlgNGmConsult.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <optional>
#include <random>

namespace main_window_draughts_relay_test {

namespace {

using draughts::TFmPDZKNmGmPlayRm;
using draughts::TKXPDBoard;
using draughts::TPDMvPsMk;
using gotest::RelayClient;

constexpr qint32 kRoom = 100;
constexpr qint32 kBaseSeconds = 900;

// One move of a game: its path and its full PDN text.
struct Ply {
    bool white = true;
    TPDMvPsMk path;
    QString pdn;
};

// What a generated game stops at: keep playing, the game is found, or the
// seed is of no use.
enum class Verdict { Go, Found, Fail };

// Plays seeded random legal games from the start; after each move stop
// says whether the game is found or of no use. prefer picks among the legal
// moves (none picked: any). A game ended by a draw rule of the history
// before stop finds it is of no use; with plainClicks, so is a game in
// which white has two captures with the same piece (the clicks of one
// could end the other).
std::vector<Ply> findGame(const std::function<Verdict(TKXPDBoard&, std::vector<Ply>&)>& stop,
                          const std::function<bool(const TKXPDBoard&, const TPDMvPsMk&)>& prefer = {},
                          bool plainClicks = false) {
    for (unsigned seed = 1; seed < 4000; ++seed) {
        TKXPDBoard board;
        board.ini_StoneToBoard();
        std::mt19937 rng(seed);
        std::vector<Ply> plies;
        for (int n = 0; n < 400; ++n) {
            const QList<TPDMvPsMk> moves = board.legalMoves();
            if (moves.isEmpty()) break;
            QList<TPDMvPsMk> pool;
            if (prefer)
                for (const TPDMvPsMk& m : moves)
                    if (prefer(board, m)) pool << m;
            if (pool.isEmpty()) pool = moves;
            TPDMvPsMk move = pool[int(rng() % pool.size())];
            const bool white = board.nowCol() == draughts::PD_COL_WHITE;
            const auto sameCapture = [&](const TPDMvPsMk& m) {
                return m.srcpos == move.srcpos && !m.eatpslst.isEmpty();
            };
            if (plainClicks && white && std::count_if(moves.begin(), moves.end(), sameCapture) > 1) break;
            if (board.doMvStn_Dt(&move, move.dstpos, true) <= 0) break;
            plies.push_back({white, move, board.history().crt_LstMvQPPdnDsc()->pdn_dsc_all});
            const Verdict v = stop(board, plies);
            if (v == Verdict::Found) return plies;
            const qint32 rule = board.history().doParse_Rst();
            if (v == Verdict::Fail || (rule >= draughts::PD_END_REPETITION && rule <= draughts::PD_END_5_MOVES)) break;
        }
    }
    return {};
}

bool isKing(const TKXPDBoard& board, const QPoint& cell) { return board.stoneAt(cell).st_tp == draughts::PD_KIND_KING; }

// A game in which white, after crowning, has a king capture of two or more
// pieces: every ply up to and including that capture.
std::vector<Ply> kingCaptureGame() {
    return findGame([](TKXPDBoard& board, std::vector<Ply>& plies) {
        if (board.nowCol() != draughts::PD_COL_WHITE) return Verdict::Go;
        for (TPDMvPsMk m : board.legalMoves()) {
            if (!isKing(board, m.srcpos) || m.eatpslst.size() < 2) continue;
            if (board.doMvStn_Dt(&m, m.dstpos, true) <= 0) return Verdict::Fail;
            plies.push_back({true, m, board.history().crt_LstMvQPPdnDsc()->pdn_dsc_all});
            // The game goes on after the capture.
            return board.legalMoves().isEmpty() || board.history().doParse_Rst() > 0 ? Verdict::Fail : Verdict::Found;
        }
        return Verdict::Go;
    });
}

// A game that ends in a draw by a rule of the history (repetition or the
// king-move rules), kings preferring quiet king moves once they exist.
std::vector<Ply> drawRuleGame() {
    return findGame(
        [](TKXPDBoard& board, std::vector<Ply>&) {
            const qint32 rule = board.history().doParse_Rst();
            return rule >= draughts::PD_END_REPETITION && rule <= draughts::PD_END_5_MOVES ? Verdict::Found
                                                                                           : Verdict::Go;
        },
        [](const TKXPDBoard& board, const TPDMvPsMk& m) { return isKing(board, m.srcpos) && m.eatpslst.isEmpty(); },
        true);
}

// Proposes the conditions in the window's conditions dialog once it shows,
// with the base time of the given list item (-1: as shown), keeps a
// picture of it and notes whether a received message's handler waited on it.
class ConsultAnswer {
public:
    ConsultAnswer(const ServerConnection& connection, int baseTimeItem) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &connection, baseTimeItem] {
            auto* dlg = qobject_cast<TDlgPDGmConsult*>(QApplication::activeModalWidget());
            if (!dlg) return;
            timer_.stop();
            insideMessage = connection.isHandlingMessage();
            if (baseTimeItem >= 0) dlg->CBox_AllTime->setCurrentIndex(baseTimeItem);
            picture = dlg->grab().toImage();
            dlg->Btn_AgreeClick();
        });
        timer_.start(20);
    }
    QImage picture;
    bool insideMessage = false;

private:
    QTimer timer_;
};

// The small hall in relay mode: each login is answered with its own id.
QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

class MainWindowDraughtsRelayTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override {
        startPeer(relayHallScript());
        ASSERT_TRUE(peer.isRelaying());
    }

    QList<qint32> sentOps() const {
        QList<qint32> ops;
        for (const qint32 op : peer.receivedOps(PeerPort::Normal))
            if (op >= 40001 && op <= 40100) ops << op;
        return ops;
    }
    int framesOf(const QString& head) const {
        return int(std::count_if(other.frames.begin(), other.frames.end(),
                                 [&](const QString& f) { return f.startsWith(head); }));
    }

    // Logs both in, pairs them in a room the window owns, and starts a game
    // with the conditions the window proposes in its dialog (the base time
    // of the given list item, -1 the default), the window moving first.
    TFmPDZKNmGmPlayRm* startGame(TZKMForm& form, int baseTimeItem = -1) {
        ConsultAnswer answer(form.connection(), baseTimeItem);
        form.resize(1100, 760);
        form.show();
        if (!loggedIn(form) || !other.logIn(peer.normalPort())) return nullptr;
        form.pdTrsBean()->dSnd_NGm_ApplyGm(QStringLiteral("u1002"));
        if (!QTest::qWaitFor([&] { return other.got(QStringLiteral("40002/1 ")); }, 5000)) return nullptr;
        other.send(0, 40003, net::SequenceBuilder().integer(0).string("demo"));
        // The owner's first proposal reaches u1002, who names the window's
        // user to move first.
        if (!QTest::qWaitFor([&] { return other.got(QStringLiteral("40011/1 ")); }, 5000)) return nullptr;
        TFmPDZKNmGmPlayRm* room = form.pdGame().get_PDNmGmPlayRm(kRoom);
        if (!room) return nullptr;
        other.send(0, 40015, net::SequenceBuilder().integer(kRoom).string("demo"));
        if (!QTest::qWaitFor([&] { return room->is_InGmPlaying(); }, 5000)) return nullptr;
        conditions = answer.picture;
        conditionsInsideMessage = answer.insideMessage;
        declined =
            form.langTexts().text(QStringLiteral("GAME_TPSEL_DSGRGM")).section(QStringLiteral("%1%"), 1).trimmed();
        return room;
    }

    // u1002 sends a move (in the name of as).
    void otherMoves(const char* pdn, const char* as = "u1002") {
        other.send(0, 40020, net::SequenceBuilder().integer(kRoom).string(as).integer(kBaseSeconds).string(pdn));
    }
    // u1002 sends a move and it arrives on the window's board.
    bool otherMovesAndArrives(TFmPDZKNmGmPlayRm& room, const char* pdn) {
        const qsizetype before = room.manager().record().stone_id.size();
        otherMoves(pdn);
        return QTest::qWaitFor([&] { return room.manager().record().stone_id.size() == before + 1; }, 5000);
    }
    // Everything u1002 sent before has been handled by the window: a
    // declined rematch sent after it has written its notice.
    bool otherSyncs(TFmPDZKNmGmPlayRm& room) {
        const auto count = [&] { return room.WBsw_ChatInfo->toPlainText().count(declined); };
        const qsizetype before = count();
        other.send(0, 40051, net::SequenceBuilder().integer(kRoom).boolean(false));
        return QTest::qWaitFor([&] { return count() == before + 1; }, 5000);
    }
    // The window's user plays the move from one square to another.
    static bool windowMoves(TFmPDZKNmGmPlayRm& room, qint32 from, qint32 to) {
        for (const TPDMvPsMk& m : room.manager().board().legalMoves())
            if (m.srcpos == draughts::get_PdSpsPt(from) && m.dstpos == draughts::get_PdSpsPt(to))
                return enterMove(room, m);
        return false;
    }
    // The moves the move grid lists.
    static int gridMoves(const TFmPDZKNmGmPlayRm& room) {
        int moves = 0;
        for (int row = 0; row < room.StGrid_Stmv->rowCount(); ++row)
            for (int col = 1; col <= 2; ++col)
                if (const QTableWidgetItem* cell = room.StGrid_Stmv->item(row, col); cell && !cell->text().isEmpty())
                    ++moves;
        return moves;
    }
    bool peerGot(qint32 op, int times = 1) const {
        return QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).count(op) >= times; }, 5000);
    }

    // The window's user enters a move on the board: the piece, then each
    // landing square until the move is played.
    static bool enterMove(TFmPDZKNmGmPlayRm& room, const TPDMvPsMk& path) {
        draughts::TKXPDGmPlyMnger& mng = room.manager();
        if (!QTest::qWaitFor([&] { return !mng.painter().isAnimating() && mng.Game_Turn; }, 5000)) return false;
        const auto click = [&](const QPoint& cell) {
            const qint32 u = mng.painter().unitSize();
            QTest::mouseClick(&mng.painter().mouseLayer(), Qt::LeftButton, Qt::NoModifier,
                              mng.painter().cellPixel(cell) + QPoint(u / 2, u / 2));
        };
        const qsizetype before = mng.record().stone_id.size();
        click(path.srcpos);
        QList<QPoint> stops = path.mvpslst;
        if (stops.isEmpty() || stops.last() != path.dstpos) stops << path.dstpos;
        for (const QPoint& stop : stops) {
            if (mng.record().stone_id.size() > before) break;
            click(stop);
        }
        return mng.record().stone_id.size() == before + 1;
    }

    // Plays the plies: the window's by the mouse, the other side's sent by u1002.
    void play(TFmPDZKNmGmPlayRm& room, const std::vector<Ply>& plies, size_t upTo) {
        for (size_t i = size_t(room.manager().record().stone_id.size()); i < upTo; ++i) {
            const Ply& ply = plies[i];
            const int moves = framesOf(QStringLiteral("40021/1 "));
            if (ply.white) {
                ASSERT_TRUE(enterMove(room, ply.path)) << "ply " << i << ' ' << ply.pdn.toStdString();
                ASSERT_TRUE(QTest::qWaitFor([&] { return framesOf(QStringLiteral("40021/1 ")) == moves + 1; }, 5000));
            } else {
                const qsizetype before = room.manager().record().stone_id.size();
                other.send(0, 40020,
                           net::SequenceBuilder().integer(kRoom).string("u1002").integer(kBaseSeconds).string(ply.pdn));
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return room.manager().record().stone_id.size() == before + 1; }, 5000))
                    << "ply " << i;
            }
            ASSERT_EQ(room.manager().record().stone_id.last().pdn_dsc_all, ply.pdn) << "ply " << i;
        }
    }

    RelayClient other{QStringLiteral("u1002")};
    // The conditions dialog as the window showed it, and whether the
    // pairing's handler waited on it.
    QImage conditions;
    bool conditionsInsideMessage = false;
    // The fixed part of the notice of a declined rematch.
    QString declined;
};

TEST_F(MainWindowDraughtsRelayTest, AGameWithACrowningAndAKingCaptureEndsByResignation) {
    const std::vector<Ply> plies = kingCaptureGame();
    ASSERT_FALSE(plies.empty());
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_EQ(room->SpTm_Wt_AllTm->text(), QStringLiteral("00:15:00"));
    EXPECT_EQ(room->is_SelfIsFirst(), 1);
    EXPECT_EQ(room->get_RoomType(), TKXGoFrameInterface::kRmGamePlay);

    play(*room, plies, plies.size() - 1);
    const TPDMvPsMk& capture = plies.back().path;
    ASSERT_TRUE(isKing(room->manager().board(), capture.srcpos));
    screenshot(form, "draughts_room_king.png");
    const qsizetype blackBefore = room->manager().board().blackStones().size();
    play(*room, plies, plies.size());
    EXPECT_EQ(room->manager().board().blackStones().size(), blackBefore - capture.eatpslst.size());
    EXPECT_EQ(room->StGrid_Stmv->rowCount(), int((plies.size() + 1) / 2));
    // The other client got the capture with every landing square.

    other.sendSingle(0, 40040, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == draughts::PD_GMSTS_OVER; }, 5000));
    EXPECT_EQ(room->resultText(), lang.text(QStringLiteral("MSG_GMOVWTW_L")));
    EXPECT_FALSE(room->Img_RstF_WT->isHidden());
    EXPECT_EQ(room->get_RoomType(), TKXGoFrameInterface::kRmGameLookOn);
    const QString pdn = QString::fromLatin1(testsupport::readFile(room->lastSavedRecord()));
    EXPECT_TRUE(pdn.contains(plies.back().pdn)) << pdn.toStdString();
    EXPECT_TRUE(pdn.contains(QStringLiteral("[Result \"") + QLatin1String(draughts::PD_RESULT_WHITE)))
        << pdn.toStdString();
    // The study button opens the study dialog on the game's record.
    QTest::mouseClick(room->Btn_RStudy, Qt::LeftButton);
    draughts::TDlgPDQPStudy* study = form.pdRecords().user_pdqpdlg();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isVisible());
    EXPECT_EQ(study->Room_Num, kRoom);
    EXPECT_EQ(study->PdCtrl_Mnger().record().stone_id.size(), room->manager().record().stone_id.size());
    // The rematch question was answered yes: ready sent.
    EXPECT_TRUE(boxes.shown.contains(lang.text(QStringLiteral("MSG_REGM_NORM"))));
    EXPECT_EQ(sentOps().mid(0, 6), (QList<qint32>{40001, 40003, 40005, 40010, 40015, 40020}));
}

TEST_F(MainWindowDraughtsRelayTest, MovesOutOfTurnOrAgainstTheRulesAreRefusedAlsoAfterTheOnlyMoveIsTakenBack) {
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form);
    ASSERT_NE(room, nullptr);
    draughts::TKXPDGmPlyMnger& mng = room->manager();
    const auto colourAt = [&](qint32 square) { return mng.board().stoneAt(draughts::get_PdSpsPt(square)).st_col; };

    otherMoves("33-29");  // white's man moved by black before white's first move
    otherMoves("rubbish");
    ASSERT_TRUE(otherSyncs(*room));
    EXPECT_EQ(mng.board().history().count(), 0);
    EXPECT_EQ(colourAt(33), draughts::PD_COL_WHITE);
    EXPECT_EQ(gridMoves(*room), 0);
    EXPECT_TRUE(room->timers().clock_Running());

    // u1002 asks to take back when only the window has moved; the window
    // agrees and it is the window's turn again, not u1002's.
    ASSERT_TRUE(windowMoves(*room, 32, 28));
    other.sendSingle(0, 40025, std::make_unique<TKXGONETSERIntegerObject>(kRoom));
    ASSERT_TRUE(peerGot(40027));
    EXPECT_EQ(mng.board().history().count(), 0);
    EXPECT_TRUE(mng.record().stone_id.isEmpty());
    EXPECT_EQ(gridMoves(*room), 0);
    EXPECT_TRUE(mng.Game_Turn);
    otherMoves("32-28");  // white's move again, by black
    ASSERT_TRUE(otherSyncs(*room));
    EXPECT_EQ(mng.board().history().count(), 0);
    EXPECT_EQ(colourAt(32), draughts::PD_COL_WHITE);

    // The game goes on; later moves in the window's name, of white's men by
    // black, and against the rules change nothing.
    ASSERT_TRUE(windowMoves(*room, 33, 28));
    otherMoves("19-23", "demo");
    otherMoves("28-22");
    otherMoves("18-13");  // a man moving backwards
    otherMoves("19-24-30");
    ASSERT_TRUE(otherMovesAndArrives(*room, "19-23"));
    EXPECT_EQ(mng.board().history().count(), 2);
    EXPECT_EQ(colourAt(28), draughts::PD_COL_WHITE);
    EXPECT_EQ(colourAt(23), draughts::PD_COL_BLACK);
    EXPECT_EQ(colourAt(18), draughts::PD_COL_BLACK);
    EXPECT_TRUE(mng.Game_Turn);
    EXPECT_TRUE(room->is_InGmPlaying());
    // An answer to a take-back nobody asked for takes nothing back.
    other.send(0, 40027, net::SequenceBuilder().integer(kRoom).boolean(true));
    ASSERT_TRUE(otherSyncs(*room));
    EXPECT_EQ(mng.board().history().count(), 2);
    EXPECT_EQ(gridMoves(*room), 2);
}

TEST_F(MainWindowDraughtsRelayTest, ADrawByARuleOfTheHistoryIsClaimedAndEndsTheGameDrawn) {
    const std::vector<Ply> plies = drawRuleGame();
    ASSERT_FALSE(plies.empty());
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form);
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    play(*room, plies, plies.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == draughts::PD_GMSTS_OVER; }, 5000));
    EXPECT_EQ(sentOps().count(40044), 1);
    EXPECT_EQ(sentOps().count(40042) + sentOps().count(40043), 0);
    EXPECT_EQ(room->resultText(), lang.text(QStringLiteral("MSG_CGMRULESEQ")));
    EXPECT_FALSE(room->Img_RstF_EQ->isHidden());
    EXPECT_TRUE(room->Img_RstF_WT->isHidden());
    EXPECT_TRUE(room->Img_RstF_BK->isHidden());
    const QString pdn = QString::fromLatin1(testsupport::readFile(room->lastSavedRecord()));
    EXPECT_TRUE(pdn.contains(plies.back().pdn)) << pdn.toStdString();
    EXPECT_TRUE(pdn.contains(QStringLiteral("[Result \"") + QLatin1String(draughts::PD_RESULT_DRAW)))
        << pdn.toStdString();
}

TEST_F(MainWindowDraughtsRelayTest, TheOwnTimeRunsOutAndTheGameIsLostOnTime) {
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form, 0);  // one minute
    ASSERT_NE(room, nullptr);
    const platform::LanguageTexts& lang = form.langTexts();
    EXPECT_EQ(room->rule().time_base, 60);
    EXPECT_EQ(room->SpTm_Wt_AllTm->text(), QStringLiteral("00:01:00"));
    for (int s = 0; s < 61; ++s) clock.advance(1000);
    EXPECT_EQ(room->SpTm_Wt_AllTm->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(sentOps().count(40041), 0) << "reported at the third tick after 1";
    clock.advance(1000);
    ASSERT_TRUE(peerGot(40041));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->status() == draughts::PD_GMSTS_OVER; }, 5000));
    EXPECT_EQ(room->resultText(), lang.text(QStringLiteral("MSG_GMOVWTF_T")));
    EXPECT_FALSE(room->Img_RstF_BK->isHidden());
    EXPECT_TRUE(room->SpTm_BK_AllTm->isHidden());
    EXPECT_FALSE(room->timers().clock_Running());
    const QByteArray& timeOver = form.playRoomHost().resourceMix().WAVEHANDLE_CSPF;
    if (!timeOver.isEmpty()) {
        EXPECT_TRUE(sound.played.contains(timeOver));
    }
    EXPECT_EQ(sentOps().count(40041), 1);
}

TEST_F(MainWindowDraughtsRelayTest, ADroppedOpponentIsWaitedForComesBackAndIsLaterClaimedGone) {
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form);
    ASSERT_NE(room, nullptr);
    draughts::TKXPDGmPlyMnger& mng = room->manager();
    ASSERT_TRUE(windowMoves(*room, 32, 28));

    // u1002's connection goes: the board locks, the clocks stand and the
    // five-minute wait counts down.
    other.socket.abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->timers().countdown_Running(); }, 5000));
    EXPECT_TRUE(mng.Is_InDiscont);
    EXPECT_FALSE(room->SpTm_DisCnt->isHidden());
    EXPECT_FALSE(room->timers().clock_Running());
    const qint32 blackLeft = room->timers().clocks().side(1).Base;
    for (int s = 0; s < 10; ++s) clock.advance(1000);
    EXPECT_EQ(room->timers().time_discont(), TKXPlayRoomTimers::kDisconnectWait - 10);
    const QString shown = room->SpTm_DisCnt->text();
    EXPECT_TRUE(shown == QStringLiteral("04 : 50") || shown == QStringLiteral("04 : 51")) << shown.toStdString();
    EXPECT_EQ(room->timers().clocks().side(1).Base, blackLeft);

    // u1002 logs in again and is back in the game: the wait ends, the
    // clocks run and u1002's move arrives.
    ASSERT_TRUE(other.logIn(peer.normalPort()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !room->timers().countdown_Running(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.got(QStringLiteral("40060/1 ")); }, 5000));
    EXPECT_FALSE(mng.Is_InDiscont);
    EXPECT_TRUE(room->SpTm_DisCnt->isHidden());
    EXPECT_TRUE(room->timers().clock_Running());
    EXPECT_TRUE(room->timers().heartBeat_Running());
    ASSERT_TRUE(otherMovesAndArrives(*room, "19-23"));
    EXPECT_TRUE(mng.Game_Turn);

    // Gone again and not back in time: the window claims the time-out once.
    other.socket.abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->timers().countdown_Running(); }, 5000));
    const int claims = peer.receivedOps(PeerPort::Normal).count(1203);
    for (int s = 0; s < 301; ++s) clock.advance(1000);
    EXPECT_TRUE(room->SpTm_DisCnt->isHidden());
    EXPECT_TRUE(peerGot(1203, claims + 1));
    clock.advance(5000);
    EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(1203), claims + 1);
}

TEST_F(MainWindowDraughtsRelayTest, TheConditionsDialogProposesTheChosenTimeAndSeatsShowNoEmptyLevel) {
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form, 2);  // five minutes
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(conditions.isNull());
    EXPECT_FALSE(conditionsInsideMessage) << "the pairing's handler waited on the conditions dialog";
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    conditions.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/draughts_conditions.png"));
    EXPECT_EQ(room->rule().time_base, 300);
    EXPECT_EQ(room->SpTm_Wt_AllTm->text(), QStringLiteral("00:05:00"));
    for (QLabel* name : {room->Label_WTName, room->Label_BKName}) {
        EXPECT_FALSE(name->text().isEmpty());
        EXPECT_FALSE(name->text().contains(QStringLiteral("(  )"))) << name->text().toStdString();
        EXPECT_FALSE(name->text().endsWith(QStringLiteral("( )"))) << name->text().toStdString();
    }
}

// A player without a face picture of his own keeps the default face when
// the game starts.
TEST_F(MainWindowDraughtsRelayTest, BothSeatsKeepAFaceWhenTheGameStarts) {
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form);
    ASSERT_NE(room, nullptr);
    for (const QLabel* face : {room->Image_WTFace, room->Image_BKFace})
        EXPECT_FALSE(face->pixmap().isNull()) << face->objectName().toStdString();
}

// The board's tool column shows the skin's pictures the room's tips name.
TEST_F(MainWindowDraughtsRelayTest, TheBoardToolsShowThePicturesOfTheRoomsTips) {
    TZKMForm form(env());
    TFmPDZKNmGmPlayRm* room = startGame(form);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(showsTipPicture(form, room->Btn_FullScreenP, "bt_max.png"));
    EXPECT_TRUE(showsTipPicture(form, room->Btn_ShowCodP, "bt_cod.png"));
    toolsButtonFollowsItsPanel(form, room->Btn_ShowTools, *room->Pnl_Lft_BtmBase);
}

}  // namespace

}  // namespace main_window_draughts_relay_test
