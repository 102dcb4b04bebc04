/*
 * Gives the shared full-screen contest window its Chinese chess room and typed access to it.
 */
#pragma once

// The full-screen window of a player's Chinese chess contest game.

#include "CFmCCZKCntGmRm.h"

#include "client/room/TDlgCtGmFullScrRoom.h"

class TDlgCtGmFullScrCC final : public TDlgCtGmFullScrRoom {
    Q_OBJECT
public:
    TDlgCtGmFullScrCC(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures, TKXQueryBoxes& boxes,
                      const QWidget* mainWindow, TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                      TKXCChsRoomServices& services, TKXContestRoomHost& cnthost, const TKXCChsPreparedChat& chat);

    // The cast is unchecked and relies on gmrm_obj being the room made by the constructor's
    // factory.
    TFmCCZKCntGmRm& room() const { return static_cast<TFmCCZKCntGmRm&>(*gmrm_obj); }
};
