// The real main window (demo) plays draughts against a second, net-level
// client (u1002) through the test peer in relay mode: the application and
// its answer, the paired room, the conditions, the start, moves both ways
// with the own moves entered on the board square by square, and the game's
// end by resignation.

#include "GoGameWindow.h"

#include "client/app/CZKMFormPDGame.h"
#include "client/draughts/CKXPDBoard.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "platform/LanguageTexts.h"
#include "tests/client/protocol/GoRelayClient.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <random>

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
// before stop finds it is of no use.
std::vector<Ply> findGame(const std::function<Verdict(TKXPDBoard&, std::vector<Ply>&)>& stop,
                          const std::function<bool(const TKXPDBoard&, const TPDMvPsMk&)>& prefer = {}) {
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

bool isKing(const TKXPDBoard& board, const QPoint& cell) {
    return board.stoneAt(cell).st_tp == draughts::PD_KIND_KING;
}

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
    // with the window's default conditions, the window moving first.
    TFmPDZKNmGmPlayRm* startGame(TZKMForm& form) {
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
        return room;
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
                other.send(0, 40020, net::SequenceBuilder().integer(kRoom).string("u1002").integer(kBaseSeconds).string(ply.pdn));
                ASSERT_TRUE(QTest::qWaitFor([&] { return room.manager().record().stone_id.size() == before + 1; }, 5000))
                    << "ply " << i;
            }
            ASSERT_EQ(room.manager().record().stone_id.last().pdn_dsc_all, ply.pdn) << "ply " << i;
        }
    }

    RelayClient other{QStringLiteral("u1002")};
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
    EXPECT_EQ(room->resultText(), lang.text(QStringLiteral("MSG_GMOVWTW_R")));
    EXPECT_FALSE(room->Img_RstF_WT->isHidden());
    EXPECT_EQ(room->get_RoomType(), TKXGoFrameInterface::kRmGameLookOn);
    const QString pdn = QString::fromLatin1(testsupport::readFile(room->lastSavedRecord()));
    EXPECT_TRUE(pdn.contains(plies.back().pdn)) << pdn.toStdString();
    EXPECT_TRUE(pdn.contains(QStringLiteral("[Result \"") + QLatin1String(draughts::PD_RESULT_WHITE))) << pdn.toStdString();
    // The rematch question was answered yes: ready sent.
    EXPECT_TRUE(boxes.shown.contains(lang.text(QStringLiteral("MSG_REGM_NORM"))));
    EXPECT_EQ(sentOps().mid(0, 6), (QList<qint32>{40001, 40003, 40005, 40010, 40015, 40020}));
}

}  // namespace
