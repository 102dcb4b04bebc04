/*
 * Hands the shared full-screen window a factory that builds the chess contest room on the panel it
 * receives; room() depends on that type when it casts gmrm_obj.
 */
#include "CDlgCtGmFullScrIC.h"

TDlgCtGmFullScrIC::TDlgCtGmFullScrIC(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures,
                                     TKXQueryBoxes& boxes, const QWidget* mainWindow, TKXGoFrameHost& host,
                                     TKXPlayRoomHost& playHost, TKXIChsRoomServices& services,
                                     TKXContestRoomHost& cnthost)
    : TDlgCtGmFullScrRoom(
          ctx, guessPictures, boxes, mainWindow, QStringLiteral("TDlgCtGmFullScrIC"),
          [&](QWidget* panel) { return new TFmICZKCntGmRm(host, playHost, services, cnthost, panel); }) {}
