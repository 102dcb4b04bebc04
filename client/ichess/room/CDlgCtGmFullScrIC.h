#pragma once

// The full-screen window of a player's chess contest game. A promotion asked
// in its room opens over this window (the asker centres on the board's
// window).

#include "CFmICZKCntGmRm.h"

#include "client/room/TDlgCtGmFullScrRoom.h"

class TDlgCtGmFullScrIC final : public TDlgCtGmFullScrRoom {
    Q_OBJECT
public:
    TDlgCtGmFullScrIC(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures, TKXQueryBoxes& boxes,
                      const QWidget* mainWindow, TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                      TKXIChsRoomServices& services, TKXContestRoomHost& cnthost);

    TFmICZKCntGmRm& room() const { return static_cast<TFmICZKCntGmRm&>(*gmrm_obj); }
};
