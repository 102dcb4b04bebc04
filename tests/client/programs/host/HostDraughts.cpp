// The draughts play and contest rooms as the test sees them.

#include "HostGame.h"

#include "client/draughts/CFmPDZKNmGmPlayRm.h"
#include "client/draughts/CKXPDGmPlyMnger.h"
#include "client/draughts/room/CFmPDZKCntGmRm.h"

#include <QJsonArray>
#include <QTest>

namespace programs {

namespace {

using namespace draughts;

// Longest wait in milliseconds for a running animation before playSquares gives up on the move.
constexpr int kAnimationWaitMs = 5000;
// Lowest square number playSquares accepts. A JSON value that is not a number reads as 0 and so
// falls below it.
constexpr qint32 kFirstSquare = 1;
constexpr qint32 kLastSquare = 50;

// "w" and "b" for men, "W" and "B" for kings.
QChar pieceLetter(const TPDStone& piece) {
    // Tested before the colour, so a point without a real stone gives a dot whatever its other
    // fields hold.
    if (!piece.is_RealStone()) return QLatin1Char('.');
    // Any colour other than PD_COL_WHITE counts as black here. A black king starts as 'b' and
    // leaves the function as 'B'.
    const QChar letter = QLatin1Char(piece.st_col == PD_COL_WHITE ? 'w' : 'b');
    return piece.st_tp == PD_KIND_KING ? letter.toUpper() : letter;
}

QString boardOf(const TKXPDSMngItfc& mng) {
    const TKXPDBoard& board = mng.board();
    // The lambda holds board by reference, which is fine because boardText calls it while building
    // the text and does not keep it.
    return boardText(PD_BOARD_SIZE, PD_BOARD_SIZE,
                     [&](int x, int y) { return pieceLetter(board.stoneAt(QPoint(x, y))); });
}

// {"squares": [from, landing, ...]}: the piece, then each landing square
// until the board has played the move, as the user enters a capture.
bool playSquares(TKXPDSMngItfc& mng, const QJsonObject& move) {
    // A missing or non-array "squares" gives an empty array, which the size check turns into
    // false. A move needs at least the piece's square and one landing square.
    const QJsonArray squares = move.value("squares").toArray();
    if (squares.size() < 2) return false;
    // The whole list is checked before the first click, so a bad number at its end cannot leave a
    // piece picked up or a capture half entered.
    for (const QJsonValue s : squares)
        if (s.toInt() < kFirstSquare || s.toInt() > kLastSquare) return false;
    // Events keep running during this wait, which lets an animation still under way finish. If it
    // outlasts the limit, the move fails without a click.
    if (!QTest::qWaitFor([&] { return !mng.painter().isAnimating(); }, kAnimationWaitMs)) return false;
    const qint32 u = mng.painter().unitSize();
    // The record's length before the clicks is the yardstick: the move counts as played once the
    // record has grown past it.
    const qsizetype before = mng.record().stone_id.size();
    for (const QJsonValue s : squares) {
        // With squares [32, 28, 19], a record that has already grown after the click on 28 ends
        // the loop. A further click on 19 would fall into the position after the move.
        if (mng.record().stone_id.size() > before) break;
        // Half a unit is added in both directions to the cell's pixel, so a unit size of 40 shifts
        // the click by (20, 20).
        clickBoard(mng.painter().mouseLayer(), mng.painter().cellPixel(get_PdSpsPt(s.toInt())) + QPoint(u / 2, u / 2));
    }
    return mng.record().stone_id.size() > before;
}

// The contest room: the board and moves the user sees, the record's moves.
QJsonObject contestRoom(const TFmPDZKCntGmRm& room) {
    // "moves" below is taken from the board's history and "recorded" from the manager's own count,
    // so a test can compare the two.
    const TKXPDCntGmPlyMnger& mng = room.manager();
    return {
        {"board", boardOf(mng)},
        {"moves", int(mng.board().history().count())},
        {"recorded", mng.get_NowStCount()},
        {"ownTurn", mng.Game_Turn},
        {"status", room.status()},
        {"inGame", room.status() == TKXContestGameFrame::kStatusPlaying},
        {"playing", room.is_SelfPlayGming()},
        {"result", room.resultText()},
        {"record", room.lastSavedRecord()},
    };
}

class HostDraughts final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        // A contest room has its own manager type and its own set of fields, so it is answered
        // here and the normal play room's fields, such as "clockRunning", are not in its answer.
        if (const auto* contest = dynamic_cast<const TFmPDZKCntGmRm*>(&frame)) return contestRoom(*contest);
        const auto* room = dynamic_cast<const TFmPDZKNmGmPlayRm*>(&frame);
        if (!room) return {};
        const TKXPDGmPlyMnger& mng = room->manager();
        return {
            {"board", boardOf(mng)},
            {"moves", mng.get_NowStCount()},
            {"ownTurn", mng.Game_Turn},
            {"clockRunning", room->timers().clock_Running()},
            {"inGame", room->is_InGmPlaying()},
            {"playing", room->is_SelfPlayGming()},
            {"status", room->status()},
            {"result", room->resultText()},
            {"record", room->lastSavedRecord()},
        };
    }

    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        if (auto* contest = dynamic_cast<TFmPDZKCntGmRm*>(&frame)) return playSquares(contest->manager(), move);
        auto* room = dynamic_cast<TFmPDZKNmGmPlayRm*>(&frame);
        return room && playSquares(room->manager(), move);
    }

    // A contest room gives null here, although room() and play() serve it. HostGames::board then
    // answers "no board".
    const QWidget* boardLayer(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFmPDZKNmGmPlayRm*>(&frame);
        return room ? &room->manager().painter().boardLayer() : nullptr;
    }
};

}  // namespace

std::unique_ptr<HostGame> draughtsHostGame() { return std::make_unique<HostDraughts>(); }

}  // namespace programs
