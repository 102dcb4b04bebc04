#pragma once

// The relay room's Chinese chess board: the operator clicks the moves of
// the side to move (red first). Red is always at the bottom.

#include "CKXCCQiPu.h"
#include "CKXCCShowManagerInterface.h"

#include "client/model/TKXChsRelayBoard.h"

#include <memory>

namespace cchess {

class TKXCCVRGmMng final : public TKXChsRelayBoard<TKXCCShowManagerInterface, CXCCMovPs, KXCC_COL_RD, KXCC_COL_BK> {
public:
    TKXCCVRGmMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName, MovePlayed played);
    ~TKXCCVRGmMng() override;

    bool is_RedStTurn() const { return is_FirstStTurn(); }
    // A click on a model square in a game (what the mouse reaches).
    void click_Square(QPoint model);

protected:
    void ShowCtrl_MNGMouseDown(QMouseEvent& event) override;
    void ShowCtrl_MNGMouseMove(QMouseEvent& event) override;

private:
    void show_Start() override;
    void show_Empty() override;
    void show_Moves(const QList<CXCCMovPs>& moves) override;

    std::unique_ptr<TKXCCQiPu> Manul_Chs;
};

}  // namespace cchess
