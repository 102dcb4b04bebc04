#pragma once

// The relay room's Chinese chess board: in a game the operator clicks the
// moves of the side to move (red first); a move the rules refuse is not
// entered. A restored room replays its moves. Red is always at the bottom.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include <functional>
#include <memory>

namespace cchess {

class TKXCCVRGmMng final : public TKXCCShowManagerInterface {
public:
    // Told of each move the operator played on the board.
    using MovePlayed = std::function<void(QPoint from, QPoint to)>;

    static constexpr qint32 kModNone = -1;
    static constexpr qint32 kModPlaying = 1;

    TKXCCVRGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, MovePlayed played);
    ~TKXCCVRGmMng() override;

    // A new game: the starting position, red to move, moves accepted.
    void set_GmStart();
    // No more moves.
    void set_GmOver() { Mng_Mode = kModNone; }
    // A restored room: with a started game its moves replayed (refused ones
    // skipped), the side to move by their number; else an empty board.
    void set_MngIniInfo(bool started, const QList<CXCCMovPs>& moves);
    void clear_Board();
    // Takes the last move back; false with none.
    bool goBack_OneStep();
    bool is_RedStTurn() const { return STCol_Turn == KXCC_COL_RD; }
    bool is_InGaming() const { return Mng_Mode == kModPlaying; }
    // A click on a model square in a game (what the mouse reaches).
    void click_Square(QPoint model);

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    void flip_Turn() { STCol_Turn = is_RedStTurn() ? KXCC_COL_BK : KXCC_COL_RD; }

    std::unique_ptr<TKXCCQiPu> Manul_Chs;
    qint32 STCol_Turn = KXCC_COL_RD;
    MovePlayed played_;
};

}  // namespace cchess
