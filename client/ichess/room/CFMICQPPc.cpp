/*
 * Joins the shared record room to a chess study board and a server record list. The constructor
 * creates both before finish_SetUp, because the overrides offered to the base dereference them
 * unchecked. List answers are added to the dialog first and then announced with list_PageArrived,
 * while loading results decide whether studying and saving are possible.
 */
#include "CFMICQPPc.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"

#include <QPushButton>

namespace ichess {

TFMICQPPc::TFMICQPPc(TKXGoFrameHost& host, TKXICQPPcHost& qphost, QWidget* parent)
    : TKXQPPcRoomFrame(host, qphost, kRoomNum, parent), qphost_(qphost), services_(qphost.boardServices()) {
    setObjectName(QStringLiteral("TFMICQPPc"));
    Mng_QPPC = std::make_unique<TKXICQPStudyMng>(Panel_BDBase, qphost.resMix(), services_);
    Mng_QPPC->Room_ID = kRoomNum;
    Mng_QPPC->noteSink = [this](const QString& note) { toShow_QPStdStpNote(note); };
    Mng_QPPC->localUserId = qphost.ownUserId();

    dlg_qplist = std::make_unique<TDlgIChsSvQPList>(qphost.uiContext(), qphost.queryBoxes(), qphost);
    dlg_qplist->set_ServQPAll(true);
    dlg_qplist->set_RoomID(kRoomNum);
    dlg_qplist->setS_Title(text("QP_QPAPPC") + QStringLiteral("  ") + dlg_qplist->S_Title());

    Btn_RMenu->setCaption(text("CAP_SGFSAVE"));
    Btn_RMenu->setEnabled(true);
    connect(Btn_RMenu, &TKXImgGdiBitBtn::OnClick, this, [this] { Btn_RMenuClick(); });
    finish_SetUp(qphost.resMix());
}

// The dialog is closed here while it still exists; the members are destroyed only after this body.
TFMICQPPc::~TFMICQPPc() { dlg_qplist->close(); }

void TFMICQPPc::flipBoard() {
    Mng_QPPC->set_IsWhiteDown(!Mng_QPPC->get_IsWhiteDown());
    Mng_QPPC->to_ResizeBdSize();
}

void TFMICQPPc::loadAttempted(bool loaded, bool) {
    is_BeLoadQP = loaded;
    Btn_RStudy->setEnabled(loaded);
    Btn_RMenu->setEnabled(loaded);
}

void TFMICQPPc::Btn_RMenuClick() {
    const TKXICQiPu& record = Mng_QPPC->Manul_Chs;
    // A failed load and a record with nothing worth saving get the same message, and no file is
    // asked for.
    if (!is_BeLoadQP || !record.hasContentToSave()) {
        host().Show_KXFMsgDlg(text("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    const QString path = qphost_.chooseSaveFile(record.saveDialogFileName());
    QString error;
    // An empty path means the user cancelled, which ends silently. The error text is shown only
    // when a save was tried and failed.
    if (!path.isEmpty() && !record.saveToFile_AllFmt(path, &error)) host().Show_KXFMsgDlg(error);
}

void TFMICQPPc::rec_ZKGmQPListInfo(const QString& usid, const QList<KXIChsQPList_Info>& list) {
    dlg_qplist->add_SgfListInfo(usid, list);
    list_PageArrived();
}

void TFMICQPPc::rec_VRGmQPListInfo(const QList<KXICVRGmQPList_Info>& list) {
    dlg_qplist->add_VRGmQPListInfo(list);
    list_PageArrived();
}

void TFMICQPPc::rec_BocQPListInfo(const QList<KXICVRGmQPList_Info>& list) {
    dlg_qplist->add_BocQPListInfo(list);
    list_PageArrived();
}

}  // namespace ichess
