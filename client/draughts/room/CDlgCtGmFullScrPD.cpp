#include "CDlgCtGmFullScrPD.h"

namespace draughts {

TDlgCtGmFullScrPD::TDlgCtGmFullScrPD(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures,
                                     TKXQueryBoxes& boxes, const QWidget* mainWindow, TKXGoFrameHost& host,
                                     TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                                     TKXContestRoomHost& cnthost)
    : TDlgCtGmFullScrRoom(
          ctx, guessPictures, boxes, mainWindow, QStringLiteral("TDlgCtGmFullScrPD"),
          [&](QWidget* panel) { return new TFmPDZKCntGmRm(host, playHost, services, cnthost, panel); }) {}

}  // namespace draughts
