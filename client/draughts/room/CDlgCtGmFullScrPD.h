#pragma once

// The full-screen window of a player's draughts contest game: it holds the
// contest room filling its content panel; closing it asks the room to leave.

#include "CFmPDZKCntGmRm.h"

#include "client/room/TDlgCtGmFullScrInterface.h"

namespace draughts {

class TDlgCtGmFullScrPD final : public TDlgCtGmFullScrInterface {
public:
    TDlgCtGmFullScrPD(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures, TKXQueryBoxes& boxes,
                      const QWidget* mainWindow, TKXGoFrameHost& host, TKXPlayRoomHost& playHost,
                      TKXPDRoomServices& services, TKXPDCntRoomHost& cnthost);

    void set_RoomNum(qint32 rmnum) override;
    void upd_AllDlgTitle(const QString& titstr) override;
    TKXGoFrameInterface* get_GmRmFrame() const override { return gmrm_obj; }
    TFmPDZKCntGmRm& room() const { return *gmrm_obj; }

protected:
    // The window never closes itself: the room is asked to leave.
    void closeEvent(QCloseEvent* event) override;

private:
    TFmPDZKCntGmRm* gmrm_obj;  // a child of the content panel
};

}  // namespace draughts
