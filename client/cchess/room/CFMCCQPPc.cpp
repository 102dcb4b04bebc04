/*
 * Joins the study board manager and the server record list to the shared record room. The
 * constructor builds both and then lets the frame finish its setup. Arriving lists go to the
 * dialog first, and the frame is told afterwards.
 */
#include "CFMCCQPPc.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"

#include <QPushButton>

namespace cchess {

TFMCCQPPc::TFMCCQPPc(TKXGoFrameHost& host, TKXCCQPPcHost& qphost, QWidget* parent)
    : TKXQPPcRoomFrame(host, qphost, kRoomNum, parent), qphost_(qphost) {
    setObjectName(QStringLiteral("TFMCCQPPc"));
    Mng_QPPC =
        std::make_unique<TKXCCQPStudyMng>(Panel_BDBase, qphost.resMix(), qphost.uiContext().lang, qphost.soundOutput(),
                                          qphost.levelName(), static_cast<TKXCCStudyHost&>(*this));
    Mng_QPPC->Room_ID = kRoomNum;
    Mng_QPPC->paint_ctrl().set_CodFonts(qphost.uiContext().fonts.SFT_BIG.font, qphost.uiContext().fonts.SFT_XBIG.font);

    dlg_qplist = std::make_unique<TDlgCChsSvQPList>(qphost.uiContext(), qphost.queryBoxes(), qphost);
    dlg_qplist->set_ServQPAll(true);
    dlg_qplist->set_RoomID(kRoomNum);
    // The dialog's present title is read and kept behind the room's caption.
    dlg_qplist->setS_Title(text("QP_QPAPPC") + QStringLiteral("  ") + dlg_qplist->S_Title());
    // Must come last, because studyBoard() and listDialog() dereference the manager and the dialog
    // created above.
    finish_SetUp(qphost.resMix());
}

TFMCCQPPc::~TFMCCQPPc() { dlg_qplist->close(); }

void TFMCCQPPc::flipBoard() {
    Mng_QPPC->set_IsRedDown(!Mng_QPPC->get_IsRedDown());
    Mng_QPPC->to_ResizeBdSize();
}

bool TFMCCQPPc::loadRecordFile(const QString& file) {
    // A failed load leaves before the jump to the last move and reports false to the caller.
    if (!Mng_QPPC->Load_QPFile(file)) return false;
    Mng_QPPC->doqp_goEnd();
    return true;
}

void TFMCCQPPc::loadAttempted(bool loaded, bool fromServer) {
    // Local files and failed loads leave the button as it was.
    if (loaded && fromServer) Btn_RStudy->setEnabled(true);
}

void TFMCCQPPc::Show_KXFMsgDlg(const QString& text) { host().Show_KXFMsgDlg(text); }

void TFMCCQPPc::rec_ZKGmQPListInfo(const QString& usid, const QList<KXCChsQPList_Info>& list) {
    // The entries are added before the frame hears that the page arrived.
    dlg_qplist->add_SgfListInfo(usid, list);
    list_PageArrived();
}

void TFMCCQPPc::rec_VRGmQPListInfo(const QList<KXCCVRGmQPList_Info>& list) {
    dlg_qplist->add_VRGmQPListInfo(list);
    list_PageArrived();
}

void TFMCCQPPc::rec_BocQPListInfo(const QList<KXCCVRGmQPList_Info>& list) {
    dlg_qplist->add_BocQPListInfo(list);
    list_PageArrived();
}

}  // namespace cchess
