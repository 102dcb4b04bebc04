// The gomoku game room as the test sees it.

#include "HostGame.h"

#include "client/gomoku/CFmWZQNmGmRm.h"

#include <QStringList>

namespace programs {

namespace {

// The room's record of the game, which lives in memory only: its header
// without the time it was made, and the moves ("x,y,colour"; a pass -1,-1).
QString recordText(const TKXWZQQIPU& record) {
    // Seven header lines come first in this fixed order, and an empty value still takes its line.
    // The moves therefore start at the eighth line.
    QStringList lines{record.game_name,  record.game_timelimit,  record.game_black, record.game_blacklevel,
                      record.game_white, record.game_whitelevel, record.game_result};
    // A stone with p_x 7, p_y 8 and p_col 1 becomes the line "7,8,1". The stones keep the record's
    // order, so two rooms' texts can be compared as they are.
    for (const TKXWZQStone& s : record.stone_id) lines << QStringLiteral("%1,%2,%3").arg(s.p_x).arg(s.p_y).arg(s.p_col);
    return lines.join(QLatin1Char('\n'));
}

// Reads and plays through one room class, TFmWZQNmGmRm. Any other frame gives an empty state,
// false or null, which HostGames passes on as a room without these fields, a move not played or no
// board.
class HostGomoku final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFmWZQNmGmRm*>(&frame);
        if (!room) return {};
        const TKXWZQGmPlyMnger& mng = room->playManager();
        const TKXWZQBoard& board = mng.board();
        const int size = board.road();
        return {
            {"board", boardText(size, size,
                                [&](int x, int y) {
                                    // The board gives a null pointer for a point without a stone,
                                    // so the colour is read just after that test; null counts as
                                    // WZQ_EMPTY and ends as a dot.
                                    const TKXWZQStone* s = board.Get_StnInBd(x, y);
                                    const int colour = s ? s->p_col : WZQ_EMPTY;
                                    return colour == WZQ_BLACK   ? QLatin1Char('X')
                                           : colour == WZQ_WHITE ? QLatin1Char('O')
                                                                 : QLatin1Char('.');
                                })},
            {"moves", board.moveCount()},
            {"ownTurn", mng.gm_Turn()},
            {"clockRunning", room->clockRunning()},
            {"inGame", room->is_InGmPlaying()},
            {"playing", room->is_SelfPlayGming()},
            {"status", room->status()},
            {"first", room->firstUserId()},
            {"result", room->resultText()},
            {"recordText", recordText(mng.record())},
        };
    }

    // A click on the point (also the choice of an offered fifth stone).
    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        auto* room = dynamic_cast<TFmWZQNmGmRm*>(&frame);
        if (!room) return false;
        TKXWZQPaintCtrl& show = room->playManager().Ctrl_Show();
        const QPoint point = pointOf(move);
        const int size = room->playManager().board().road();
        // With a road of 15 the valid range is 0 to 14. A move without "x" or "y" has -1 there and
        // is refused without a click.
        if (point.x() < 0 || point.x() >= size || point.y() < 0 || point.y() >= size) return false;
        // Clicks the middle of the cell on the layer that takes the mouse. The true that follows
        // says the click was sent, not that the game accepted the stone.
        clickBoard(show.ctl_codlayer(), show.cell_Rect(point.x(), point.y()).center());
        return true;
    }

    const QWidget* boardLayer(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFmWZQNmGmRm*>(&frame);
        // This is the same layer that play() clicks, so the rectangle HostGames::board reports is
        // also the area where clicks land.
        return room ? &room->playManager().Ctrl_Show().ctl_codlayer() : nullptr;
    }
};

}  // namespace

std::unique_ptr<HostGame> gomokuHostGame() { return std::make_unique<HostGomoku>(); }

}  // namespace programs
