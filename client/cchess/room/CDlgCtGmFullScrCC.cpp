/*
 * Hands the shared full-screen window a factory that builds the Chinese chess contest room on the
 * panel passed to it, so the shared window needs no knowledge of the room's own services.
 */
#include "CDlgCtGmFullScrCC.h"

TDlgCtGmFullScrCC::TDlgCtGmFullScrCC(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures,
                                     TKXQueryBoxes& boxes, const QWidget* mainWindow, TKXGoFrameHost& host,
                                     TKXPlayRoomHost& playHost, TKXCChsRoomServices& services,
                                     TKXContestRoomHost& cnthost, const TKXCChsPreparedChat& chat)
    : TDlgCtGmFullScrRoom(
          ctx, guessPictures, boxes, mainWindow, QStringLiteral("TDlgCtGmFullScrCC"),
          [&](QWidget* panel) { return new TFmCCZKCntGmRm(host, playHost, services, cnthost, chat, panel); }) {}
