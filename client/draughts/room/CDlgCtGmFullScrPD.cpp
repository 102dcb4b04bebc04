#include "CDlgCtGmFullScrPD.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace draughts {

TDlgCtGmFullScrPD::TDlgCtGmFullScrPD(const TKXUiContext& ctx, const TKXZKGuessPictures& guessPictures,
                                     TKXQueryBoxes& boxes, const QWidget* mainWindow, TKXGoFrameHost& host,
                                     TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                                     TKXPDCntRoomHost& cnthost)
    : TDlgCtGmFullScrInterface(ctx, guessPictures, boxes, mainWindow) {
    setObjectName(QStringLiteral("TDlgCtGmFullScrPD"));
    gmrm_obj = new TFmPDZKCntGmRm(host, playHost, services, cnthost, Panel_SPF_ContBase);
    auto* fill = new QVBoxLayout(Panel_SPF_ContBase);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(gmrm_obj);
    setS_WinIconCloseEnable(false);
}

void TDlgCtGmFullScrPD::set_RoomNum(qint32 rmnum) {
    TDlgCtGmFullScrInterface::set_RoomNum(rmnum);
    gmrm_obj->set_RoomNum(rmnum);
}

void TDlgCtGmFullScrPD::upd_AllDlgTitle(const QString& titstr) {
    setS_Title(titstr + QStringLiteral("  ") + gmrm_obj->get_FrameTitleInfo());
}

void TDlgCtGmFullScrPD::closeEvent(QCloseEvent* event) {
    event->ignore();
    gmrm_obj->to_CloseRoom();
}

}  // namespace draughts
