// The draughts play room as the test sees it.

#include "HostGame.h"

#include "client/draughts/CFmPDZKNmGmPlayRm.h"
#include "client/draughts/CKXPDGmPlyMnger.h"

#include <QJsonArray>
#include <QTest>

namespace programs {

namespace {

using namespace draughts;

constexpr int kWaitMs = 5000;
constexpr qint32 kFirstSquare = 1;
constexpr qint32 kLastSquare = 50;

// "w" and "b" for men, "W" and "B" for kings.
QChar pieceLetter(const TPDStone& piece) {
    if (!piece.is_RealStone()) return QLatin1Char('.');
    const QChar letter = QLatin1Char(piece.st_col == PD_COL_WHITE ? 'w' : 'b');
    return piece.st_tp == PD_KIND_KING ? letter.toUpper() : letter;
}

class HostDraughts final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFmPDZKNmGmPlayRm*>(&frame);
        if (!room) return {};
        const TKXPDGmPlyMnger& mng = room->manager();
        const TKXPDBoard& board = mng.board();
        return {
            {"board", boardText(PD_BOARD_SIZE, PD_BOARD_SIZE,
                                [&](int x, int y) { return pieceLetter(board.stoneAt(QPoint(x, y))); })},
            {"moves", mng.get_NowStCount()},
            {"ownTurn", mng.Game_Turn},
            {"inGame", room->is_InGmPlaying()},
            {"playing", room->is_SelfPlayGming()},
            {"status", room->status()},
            {"result", room->resultText()},
            {"record", room->lastSavedRecord()},
        };
    }

    // {"squares": [from, landing, ...]}: the piece, then each landing square
    // until the board has played the move, as the user enters a capture.
    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        auto* room = dynamic_cast<TFmPDZKNmGmPlayRm*>(&frame);
        if (!room) return false;
        TKXPDGmPlyMnger& mng = room->manager();
        const QJsonArray squares = move.value("squares").toArray();
        if (squares.size() < 2) return false;
        for (const QJsonValue s : squares)
            if (s.toInt() < kFirstSquare || s.toInt() > kLastSquare) return false;
        if (!QTest::qWaitFor([&] { return !mng.painter().isAnimating(); }, kWaitMs)) return false;
        const qint32 u = mng.painter().unitSize();
        const qsizetype before = mng.record().stone_id.size();
        for (const QJsonValue s : squares) {
            if (mng.record().stone_id.size() > before) break;
            clickBoard(mng.painter().mouseLayer(), mng.painter().cellPixel(get_PdSpsPt(s.toInt())) + QPoint(u / 2, u / 2));
        }
        return mng.record().stone_id.size() > before;
    }
};

}  // namespace

std::unique_ptr<HostGame> draughtsHostGame() { return std::make_unique<HostDraughts>(); }

}  // namespace programs
