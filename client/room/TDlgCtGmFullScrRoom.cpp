/*
 * Puts a contest room into the full-screen window and passes the window's number, title and
 * closing on to it.
 */
#include "TDlgCtGmFullScrRoom.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TDlgCtGmFullScrRoom::TDlgCtGmFullScrRoom(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures,
                                         TKXQueryBoxes& boxes, const QWidget* mainWindow, const QString& name,
                                         const RoomMaker& makeRoom)
    : TDlgCtGmFullScrInterface(ctx, guessPictures, boxes, mainWindow) {
    setObjectName(name);
    // The maker must return a room, since the methods below use gmrm_obj without checking it.
    gmrm_obj = makeRoom(Panel_SPF_ContBase);
    auto* fill = new QVBoxLayout(Panel_SPF_ContBase);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(gmrm_obj);
    setS_WinIconCloseEnable(false);
}

void TDlgCtGmFullScrRoom::set_RoomNum(qint32 rmnum) {
    // Window and room each keep the number, so both are set.
    TDlgCtGmFullScrInterface::set_RoomNum(rmnum);
    gmrm_obj->set_RoomNum(rmnum);
}

void TDlgCtGmFullScrRoom::upd_AllDlgTitle(const QString& titstr) {
    setS_Title(titstr + QStringLiteral("  ") + gmrm_obj->get_FrameTitleInfo());
}

void TDlgCtGmFullScrRoom::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; the room decides what leaving means.
    event->ignore();
    gmrm_obj->to_CloseRoom();
}
