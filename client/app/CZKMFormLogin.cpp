// The login frame in the main window, its host, the first-login profile
// replies and the server list dialog.

#include "CZKMForm.h"
#include "CZKMFormEconomy.h"
#include "TZKMFormHosts.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CDlgSrvLst.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXWordShield.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/res/CKXZKUSRgsIf.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// The nickname is taken.
constexpr qint32 kErrNickTaken = 3008;

}  // namespace

// ---- The frame

TZKMLoginFrame::TZKMLoginFrame(TZKMForm& form, const TKXWordShield& wordShield, QWidget* host)
    : TFrameLogin(form.uiContext(), form.loginHost(), *form.SERVLIST_DIC, *form.USRGSIF_DIC, wordShield, host) {
    setObjectName(QStringLiteral("frame_login"));
}

void TZKMLoginFrame::setServerListVisible(bool visible) {
    PnlSvLstBk->setVisible(visible);
    if (visible) do_ResizeDraw();
}

// The login reply came: the server choice may be used again when the login
// goes on elsewhere.
void TZKMLoginFrame::loginReplyArrived(const QString& userId) {
    Q_UNUSED(userId);
    do_SetEnbSvLst(true);
}

TKXLoginFrameSeam* createLoginFrame(TZKMForm& form, QWidget* host) {
    // The frame filters nicknames with the word filter that loader A builds.
    form.doWait_LdResOk_A();
    if (form.Is_TerminaForm || !form.WORDSHIELD_DIC || !form.SERVLIST_DIC || !form.USRGSIF_DIC) return nullptr;
    return new TZKMLoginFrame(form, *form.WORDSHIELD_DIC, host);
}

TFrameLogin* TZKMForm::loginFrameWidget() const {
    TKXLoginFrameSeam* frame = loginFrame();
    return frame ? dynamic_cast<TFrameLogin*>(frame->widget()) : nullptr;
}

TFrameLoginHost& TZKMForm::loginHost() {
    if (!loginHost_) loginHost_ = std::make_unique<TZKMFormLoginHost>(*this);
    return *loginHost_;
}

// ---- What the frame and the server list dialog ask of the main window

void TZKMFormLoginHost::optLogin_Rdy(const QString& servid) { form_.connection().optLogin_Rdy(servid); }

void TZKMFormLoginHost::dts_DSnd_TrsSvKey(const QString& servid) { form_.connection().dts_DSnd_TrsSvKey(servid); }

void TZKMFormLoginHost::Show_KXFMsgDlg(const QString& showstr) { form_.Show_KXFMsgDlg(showstr); }

void TZKMFormLoginHost::dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick,
                                           qint32 ussex, const QString& usfaceid, qint32 usarea,
                                           const std::array<qint32, kChessTypeCount>& uslevels) {
    if (TKXGnrlTrsBean* handler = form_.gnrlTrsBean())
        handler->dSnd_Grl_SpUsRgsIf(TFrameLogin::get_UsLoginActID(idfrm), idoristr, usnick, ussex, usfaceid, usarea,
                                    uslevels);
}

// The picture at index of the room icon strip, its bottom-left colour made transparent.
QImage TZKMFormLoginHost::hallRoomIcon(int index) const {
    if (!form_.RES_MIX || index < 0 || index >= TZKMForm::kRoomIconColumns * TZKMForm::kRoomIconRows) return {};
    const QImage& strip = form_.RES_MIX->listbmp_rmic;
    const int size = form_.RES_MIX->ImgList_ImgSize;
    const QRect cell((index % TZKMForm::kRoomIconColumns) * size, (index / TZKMForm::kRoomIconColumns) * size, size,
                     size);
    if (size <= 0 || !strip.rect().contains(cell)) return {};
    QImage icon = strip.copy(cell).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = icon.pixel(0, size - 1);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < size; ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return icon;
}

QImage TZKMFormLoginHost::facePicture(const QString& faceid) const {
    return form_.RES_MIX ? form_.RES_MIX->get_UsFace(faceid) : QImage();
}

QString TZKMFormLoginHost::chooseFace() { return form_.economy().chooseFace(); }

qint32 TZKMFormLoginHost::hallOnlineUserCount() const {
    const auto* hall = qobject_cast<const TFrameHall*>(form_.frame_hall.data());
    return hall && hall->ListMng_User_All ? hall->ListMng_User_All->get_size() : 0;
}

// ---- First-login profile replies

void TZKMForm::dts_Rec_SpUsRgsIf(qint32 itmk) {
    QCoreApplication::processEvents();
    do_SysWaitDlg_Close(true);
    Panel_SPF_ContBase->setEnabled(true);
    if (TFrameLogin* frame = loginFrameWidget()) {
        frame->doSet_IsLoginFc(itmk, false);
        // The form is shown again, so it takes input again.
        frame->doSet_UsRgsCtrlEnb(true);
    }
}

void TZKMForm::dts_Rec_SpUsRgsIf_Err(qint32 errcode) {
    if (errcode == 0) return;
    Show_KXFMsgDlg(get_ErrorResultString(errcode));
    TFrameLogin* frame = loginFrameWidget();
    if (!frame) return;
    frame->doSet_UsRgsCtrlEnb(true);
    if (errcode == kErrNickTaken) frame->do_ShowUpFt_NkNote(frame->Edt_UPft_Nk->text(), true);
}

// ---- The server list dialog

void TZKMForm::doShow_SrvLstDlg() {
    if (!SERVLIST_DIC) return;
    // The dialog marks the server the connection uses.
    const ServerEntry* now = currentServer();
    SERVLIST_DIC->Server_Index = -1;
    for (qsizetype i = 0; now && i < SERVLIST_DIC->Server_List.size(); ++i) {
        if (SERVLIST_DIC->Server_List.at(i).Server_ID == now->Server_ID) {
            SERVLIST_DIC->Server_Index = int(i);
            break;
        }
    }
    SBtn_Mn_ChgServer->setS_Enabled(false);
    {
        TDlgSrvLst dlg(*ui_, *boxes_, loginHost(), *SERVLIST_DIC, CNTRULE_DIC ? CNTRULE_DIC->pmt_srv_maxct : 5000,
                       this);
        dlg.setObjectName(QStringLiteral("DlgSrvLst"));
        setStayOnTop(dlg, true);
        set_DlgInSFmCenter(dlg);
        dlg.exec();
    }
    SBtn_Mn_ChgServer->setS_Enabled(true);
}
