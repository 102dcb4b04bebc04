#pragma once

// The full-screen window of a player's contest game: it holds the game's
// contest room filling its content panel; closing it asks the room to leave.
// Each game's window names itself and makes its room.

#include "TDlgCtGmFullScrInterface.h"
#include "TKXContestGameFrame.h"

#include <functional>

class TDlgCtGmFullScrRoom : public TDlgCtGmFullScrInterface {
public:
    // Makes the room as a child of the content panel.
    using RoomMaker = std::function<TKXContestGameFrame*(QWidget* panel)>;

    TDlgCtGmFullScrRoom(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures, TKXQueryBoxes& boxes,
                        const QWidget* mainWindow, const QString& name, const RoomMaker& makeRoom);

    void set_RoomNum(qint32 rmnum) override;
    void upd_AllDlgTitle(const QString& titstr) override;
    TKXGoFrameInterface* get_GmRmFrame() const override { return gmrm_obj; }

protected:
    // The window never closes itself: the room is asked to leave.
    void closeEvent(QCloseEvent* event) override;

    TKXContestGameFrame* gmrm_obj;  // a child of the content panel
};
