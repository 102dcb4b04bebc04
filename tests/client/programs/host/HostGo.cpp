// The Go play room as the test sees it.

#include "HostGame.h"

#include "client/go/CFramePlayGoRoom.h"

namespace programs {

namespace {

QJsonObject goRoom(const TFramePlayGoRoom& room) {
    const TKXGoGamePlayManager& mng = room.Mng_GamePlay();
    const TKXGoBoard& board = mng.Logic_Board();
    const QString text = boardText(board.board_road(), board.board_road(), [&](int x, int y) {
        const int colour = board.get_StoneColor(x, y);
        return colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
    });
    return {
        {"board", text},
        {"moves", int(board.play_history().stone_id.size())},
        {"ownTurn", mng.Game_Turn},
        {"blackTurn", mng.Is_BlackTurn},
        {"mode", mng.Now_Mod},
        {"inGame", room.is_InGaming()},
        {"playing", room.is_InGaming()},
        {"watching", room.is_LkGaming()},
        {"discussing", room.is_Discussing()},
        {"deadBlack", board.dead_clblack()},
        {"deadWhite", board.dead_clwhite()},
        {"record", room.lastSavedRecord()},
    };
}

class HostGo final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        const auto* go = dynamic_cast<const TFramePlayGoRoom*>(&frame);
        return go ? goRoom(*go) : QJsonObject();
    }

    // A click on the point, as the board manager takes it (also a mark in counting).
    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        auto* go = dynamic_cast<TFramePlayGoRoom*>(&frame);
        if (!go) return false;
        go->Mng_GamePlay().on_BoardClick(pointOf(move), Qt::LeftButton);
        return true;
    }
};

}  // namespace

std::unique_ptr<HostGame> goHostGame() { return std::make_unique<HostGo>(); }

}  // namespace programs
