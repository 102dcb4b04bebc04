#pragma once

// The full-screen window of a player's draughts contest game.

#include "CFmPDZKCntGmRm.h"

#include "client/room/TDlgCtGmFullScrRoom.h"

namespace draughts {

class TDlgCtGmFullScrPD final : public TDlgCtGmFullScrRoom {
    Q_OBJECT
public:
    TDlgCtGmFullScrPD(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures, TKXQueryBoxes& boxes,
                      const QWidget* mainWindow, TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                      TKXPDRoomServices& services, TKXContestRoomHost& cnthost);

    TFmPDZKCntGmRm& room() const { return static_cast<TFmPDZKCntGmRm&>(*gmrm_obj); }
};

}  // namespace draughts
