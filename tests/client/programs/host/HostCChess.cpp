// The Chinese chess play room as the test sees it.

#include "HostGame.h"

#include "client/cchess/room/CFrameCCHSPlayRoom.h"

namespace programs {

namespace {

using namespace cchess;

// One letter a piece, red's upper case: general, advisor, elephant, horse,
// chariot, cannon, soldier.
QChar pieceLetter(const CXCCStone& piece) {
    static const char kLetters[] = ".KABNRCP";
    if (piece.c_type < KXCC_JIANG || piece.c_type > KXCC_BING) return QLatin1Char('.');
    const QChar letter = QLatin1Char(kLetters[piece.c_type]);
    return piece.c_col == KXCC_COL_RD ? letter : letter.toLower();
}

class HostCChess final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFrameCCHSPlayRoom*>(&frame);
        if (!room) return {};
        const TKXCCGMPlayMng& mng = room->Mng_GamePlay();
        const TKXCCBoard& board = mng.the_board();
        return {
            {"board", boardText(KXCC_BOARD_W, KXCC_BOARD_H,
                                [&](int x, int y) { return pieceLetter(board.stoneAt({x, y})); })},
            {"moves", int(board.history().count())},
            {"ownTurn", mng.Game_Turn},
            {"mode", mng.Mng_Mode},
            {"inGame", room->Is_InGaming()},
            {"playing", room->is_InPlyGming()},
            {"result", room->gm_ovrst()},
            {"record", room->lastSavedRecord()},
        };
    }

    // Clicks the piece and its target square on the mark layer.
    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        auto* room = dynamic_cast<TFrameCCHSPlayRoom*>(&frame);
        if (!room) return false;
        TKXCCGMPlayMng& mng = room->Mng_GamePlay();
        for (const QPoint square : {pointOf(move, "from"), pointOf(move, "to")}) {
            if (!TKXCCPaintCtrl::is_OnBoard(square.x(), square.y())) return false;
            const QPoint screen = mng.modelToScreen(square);
            clickBoard(mng.paint_ctrl().ctl_marks(), mng.paint_ctrl().cell_Rect(screen.x(), screen.y()).center());
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<HostGame> cchessHostGame() { return std::make_unique<HostCChess>(); }

}  // namespace programs
