// A Go game received into the play room of the real main window, as a user
// meets it: the opponent's moves come from the test peer as frames (decode,
// rules, board) and each move is painted; the own moves are board clicks.
// The opponent's resignation then ends the game, which saves the whole
// record as SGF. The time per move is printed for 50, 150 and 300 moves: it
// stays flat, so the whole game costs time linear in its moves.

#include "BenchWindow.h"
#include "ConditionsAnswer.h"

#include "client/app/CZKMFormGoGame.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/net/TKXGONETUtils.h"
#include "platform/WindowMessage.h"

namespace {

using benchwin::waitFor;

// The main window logged in to the test peer's small hall as "demo".
class LoggedInWindow : public benchwin::LoggedInWindow {
public:
    LoggedInWindow() : benchwin::LoggedInWindow(apptest::hallPeerScript()) {}

    bool send(qint32 type, qint32 op, net::SequenceBuilder& body) {
        return peer.sendOnNormal(TKXGONETUtils::crt_Msg(type, op, body.build()));
    }

    // A new paired room in which demo plays black on 19 lines.
    TFramePlayGoRoom* startGame(qint32 roomid) {
        TKXGOGameRuleInfo rule;
        rule.game_rule = 1;
        rule.game_road = 19;
        rule.game_type = 2;
        rule.time_base = 60;
        rule.time_sec = 30;
        rule.time_count = 3;
        rule.stone_col = 1;
        apptest::ConditionsAnswer conditions(rule);
        net::SequenceBuilder paired;
        paired.integer(roomid).integer(2).string("demo").string("u1002");
        if (!send(2, 107, paired) || !waitFor([&] { return conditions.answered; })) return nullptr;
        TFramePlayGoRoom* room = form->goGame().get_GamePlayRoom(roomid);
        net::SequenceBuilder start;
        start.integer(roomid).string("demo");
        if (!room || !send(0, 606, start) || !waitFor([&] { return room->is_InGaming(); })) return nullptr;
        return room;
    }

    bool closeRoom(qint32 roomid) {
        platform::postMessage(form.get(), TKXGoFrameInterface::kWmCloseRoom, roomid, roomid);
        return waitFor([&] { return form->goGame().get_GamePlayRoom(roomid) == nullptr; });
    }
};

// Made in main() after the application and gone before it.
LoggedInWindow* theWindow = nullptr;

// Black fills the left nine columns and white the right nine, row by row:
// no stone is ever captured, so every move stays on the board.
QPoint movePoint(int moveIndex) {
    const int i = moveIndex / 2;
    const int x = i % 9;
    const int y = i / 9;
    return moveIndex % 2 == 0 ? QPoint(x, y) : QPoint(10 + x, y);
}

void BM_ReceiveGameIntoRoomAndSaveSgf(benchmark::State& state) {
    LoggedInWindow& w = *theWindow;
    if (!w.ok) {
        state.SkipWithError("the main window did not log in to the test peer");
        return;
    }
    const int moves = int(state.range(0));
    static qint32 nextRoom = 100;
    double perMoveUs = 0;
    for (auto _ : state) {
        const qint32 roomid = nextRoom++;
        TFramePlayGoRoom* room = w.startGame(roomid);
        if (!room) {
            state.SkipWithError("the game did not start");
            return;
        }
        const TKXGoBoard& board = room->Mng_GamePlay().Logic_Board();
        QElapsedTimer timer;
        timer.start();
        for (int m = 0; m < moves; ++m) {
            const QPoint p = movePoint(m);
            if (m % 2 == 0) {
                room->Mng_GamePlay().on_BoardClick(p, Qt::LeftButton);
            } else {
                net::SequenceBuilder move;
                move.integer(roomid).string("u1002").integer(3000).integer(3).sequence(
                    net::SequenceBuilder().integer(2).integer(p.x()).integer(p.y()));
                w.send(0, 701, move);
                if (!waitFor([&] { return board.get_StoneColor(p.x(), p.y()) == 2; })) {
                    state.SkipWithError("a move did not arrive");
                    return;
                }
            }
            room->repaint();
        }
        w.peer.sendOnNormal(TKXGONETUtils::crt_Msg(0, 706, std::make_unique<TKXGONETSERIntegerObject>(roomid)));
        if (!waitFor([&] { return !room->is_InGaming() && !room->lastSavedRecord().isEmpty(); })) {
            state.SkipWithError("the game did not end with a saved record");
            return;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        perMoveUs = seconds * 1e6 / moves;
        if (!w.closeRoom(roomid)) {
            state.SkipWithError("the room did not close");
            return;
        }
    }
    state.counters["us_per_move"] = perMoveUs;
}
BENCHMARK(BM_ReceiveGameIntoRoomAndSaveSgf)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return benchwin::runBenchmarks(argc, argv, theWindow); }
