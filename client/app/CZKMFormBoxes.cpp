// The main window's message boxes, the wait box and the display of result codes.

#include "CZKMForm.h"

#include "CDialogWaitSvInfo.h"
#include "TFmZKArea.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/hall/CDlgToSrchUser.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXLangUrlDic.h"

#include <QTimer>

namespace {

// Web pages of the address list, through the main window's web jump.
class FormWebJump final : public TKXWebJump {
public:
    // Holds only a reference to the main window, so callers build one on the stack for a single
    // jump and let it go.
    explicit FormWebJump(TZKMForm& form) : form_(form) {}
    QString urlOf(const QString& key) const override {
        // Without an address list the answer is an empty string, the same as for a key that is
        // neither of the two below.
        const TKXLangUrlDic* urls = form_.LGURL_DIC.get();
        if (!urls) return {};
        if (key == QLatin1String("NTURL_USBUYMNY")) return urls->NTURL_USBUYMNY;
        if (key == QLatin1String("NTURL_USBUYDMD")) return urls->NTURL_USBUYDMD;
        return {};
    }
    void doNet_LogAndJump(const QString& url) override { form_.doNet_LogAndJump(url); }

private:
    TZKMForm& form_;
};

}  // namespace

// One builder for the immediate and the queued notices, so both look the same. Only an OK caption
// is set, as a notice asks nothing.
TKXQueryRequest TZKMForm::noticeRequest(const QString& showstr, int showtm) const {
    TKXQueryRequest box;
    box.title = text("APP_TITLE");
    box.text = showstr;
    box.okCaption = text("CAP_OK");
    box.showTime = showtm;
    box.onlyQuit = true;
    return box;
}

void TZKMForm::Show_KXFMsgDlg(const QString& showstr, int showtm, bool istoapp) {
    Q_UNUSED(istoapp);  // a box of no window is the same box here, over everything
    if (showstr.isEmpty()) return;
    // Raised while a received message is handled or another box is open, the
    // notice waits its turn (merged with an identical one waiting).
    if (waitingBoxes_->mustWait()) {
        waitingBoxes_->post(noticeRequest(showstr, showtm));
        return;
    }
    boxes_->ask(noticeRequest(showstr, showtm));
}

// A plain modal box shown where it is called: the caller goes on once it is closed.
void TZKMForm::Show_KXFMsgDlg2(const QString& showstr) {
    if (showstr.isEmpty()) return;
    // Unlike Show_KXFMsgDlg this does not ask waitingBoxes_ first, so the box opens at once even
    // while a message is being handled. The show time is fixed at 20.
    boxes_->ask(noticeRequest(showstr, 20));
}

int TZKMForm::Show_KXFMsgDlg_UsSure(const QString& showstr, int showtm) {
    return Show_KXFMsgDlg_UsSure(showstr, text("CAP_STPUS_YES"), text("CAP_STPUS_NO"), showtm);
}

int TZKMForm::Show_KXFMsgDlg_UsSure(const QString& showstr, const QString& okcap, const QString& clscap, int showtm) {
    TKXQueryRequest question;
    question.title = text("APP_TITLE");
    question.windowText = text("CAP_SYSTIPSHEAD");
    question.text = showstr;
    question.okCaption = okcap;
    question.cancelCaption = clscap;
    question.showTime = showtm;
    // Asked directly and not queued, because the caller needs the answer as the return value.
    return boxes_->ask(question);
}

void TZKMForm::Show_VrMnyToBuy(qint32 mnytp) {
    TKXQueryRequest question;
    question.title = text("APP_TITLE");
    // A positive kind puts that money's name into the text. Zero, which the overload without
    // arguments passes, and negative kinds give the general wording.
    question.text = mnytp > 0 ? platform::fillPlaceholders(text("MSG_SUGS_BUYMNY_MYTP"), {get_MnyKindCaption(mnytp)})
                              : text("MSG_SUGS_BUYMNY");
    question.okCaption = text("ZKCNT_USCNTMNY_BUYVIRMNY");
    question.cancelCaption = text("CAP_CANCEL");  // the offer is declined, not refused: 取消
    question.showTime = -1;                       // waits for the user
    // Only the answer 1 accepts the offer; every other result ends here without opening a page.
    if (boxes_->ask(question) != 1) return;
    FormWebJump web(*this);
    TKXGoUtils::doPageUrl_BuyGold(web);
}

void TZKMForm::Show_VrMnyToBuy() { Show_VrMnyToBuy(0); }

void TZKMForm::doPageUrl_BuyGold() {
    FormWebJump web(*this);
    TKXGoUtils::doPageUrl_BuyGold(web);
}

void TZKMForm::doRBtn_Shop() {
    FormWebJump web(*this);
    web.doNet_LogAndJump(web.urlOf(QStringLiteral("NTURL_USBUYDMD")));
}

void TZKMForm::do_SysWaitDlg_Show(bool lockwid) { do_SysWaitDlg_Show(text("CAP_WAITMSG_DATAUPD"), lockwid); }

// Can be called again while the box is open: the same box is centred again and gets the new text.
// A call with lockwid set is undone by do_SysWaitDlg_Close(true), which releases both the panel
// and the hall.
void TZKMForm::do_SysWaitDlg_Show(const QString& showmsg, bool lockwid) {
    if (lockwid) {
        Panel_SPF_ContBase->setEnabled(false);
        Hall_Lock();
    }
    // Built on first use and kept until do_SysWaitDlg_Close. Without loaded resources it gets an
    // empty animation.
    if (!SW_DLG) SW_DLG = std::make_unique<TDialogWaitSvInfo>(*ui_, RES_MIX ? RES_MIX->atimg_wait : QByteArray());
    set_DlgInSFmCenter(*SW_DLG);
    SW_DLG->set_ShowMsg(showmsg);
    // The place of the box relative to the main window, so that its background continues the skin
    // beneath it. A window at (100, 50) and a box at (400, 300) give (300, 250). The box must
    // already be centred, since its position is read here. A hidden main window gives (0, 0).
    const QPoint onSkin = isVisible() ? SW_DLG->pos() - pos() : QPoint(0, 0);
    SW_DLG->do_PaintBkImg(ui_->skin, onSkin);
    SW_DLG->show();
}

// Destroys the box rather than keeping it hidden, so the next show builds a new one. Unlocking
// does not depend on the box: with unlockwid set it happens even when none is open, in the reverse
// order of the locking.
void TZKMForm::do_SysWaitDlg_Close(bool unlockwid) {
    if (SW_DLG) {
        SW_DLG->hide();
        SW_DLG.reset();
    }
    if (unlockwid) {
        Hall_UnLock();
        Panel_SPF_ContBase->setEnabled(true);
    }
}

bool TZKMForm::isWaitDlgVisible() const { return SW_DLG && SW_DLG->isVisible(); }

// Hides or shows the existing box without destroying it or touching the lock. With no box there is
// nothing to do, and none is created.
void TZKMForm::setWaitDlgVisible(bool visible) {
    if (SW_DLG) SW_DLG->setVisible(visible);
}

// The leading :: reaches the free function; the plain name would find this member instead.
void TZKMForm::show_AppWarnMsgBox(const QString& text) { ::show_AppWarnMsgBox(env_.plainBoxes, text); }

QString TZKMForm::get_ErrorResultString(qint32 code) const { return resultTexts_->get_ErrorResultString(code); }

QString TZKMForm::get_TimeShowStr(qint32 seconds) const { return TKXGoUtils::get_TimeShowStr(*texts_, seconds); }

// Runs the step at once, or from the event loop if a message is being handled. Callers cannot
// count on it being done on return. A postponed step is dropped if the main window is destroyed
// first, as the timer is bound to it.
void TZKMForm::afterMessage(std::function<void()> step) {
    if (connection_ && connection_->isHandlingMessage()) {
        QTimer::singleShot(0, this, std::move(step));
        return;
    }
    step();
}

// resultTexts_ decides what a code means and supplies the wording; this method only carries the
// decision out. Whatever depends on the user's answer sits in the callback given to waitingBoxes_,
// not after the post call.
void TZKMForm::opt_Error(qint32 msghead, qint32 errorcode) {
    const ErrorDisplay shown = resultTexts_->opt_Error(msghead, errorcode);
    switch (shown.kind) {
    case ErrorDisplayKind::Nothing: return;
    case ErrorDisplayKind::AbnormalDisconnect: connection_->dts_AbnormalDisConnect(); return;
    case ErrorDisplayKind::ReloginQuery: {
        TKXQueryRequest question;
        question.title = text("APP_TITLE");
        question.text = shown.text;
        question.okCaption = shown.closeCaption;
        question.cancelCaption = shown.reloginCaption;
        question.showTime = -1;
        waitingBoxes_->post(question, [this](int answer) {
            // The OK button carries the closing caption here, so 1 means close and any other
            // answer logs in again.
            if (answer != 1) connection_->do_TransUsid_ToLogin_AbNormal();
        });
        return;
    }
    case ErrorDisplayKind::ContestMoneyError: zkArea().zkmny_RspOpeError(errorcode); return;
    case ErrorDisplayKind::MessageBoxEndIfHidden:
        if (shown.text.isEmpty()) {
            // With no text there is no box to wait for, so the same check for a hidden window is
            // made once the current message is done.
            afterMessage([this] {
                if (!isVisible()) to_TerminateApp();
            });
            return;
        }
        waitingBoxes_->post(noticeRequest(shown.text, 20), [this](int) {
            // Visibility is tested when the box is answered, not when it is posted. A window that
            // has appeared in the meantime keeps the application running.
            if (!isVisible()) to_TerminateApp();
        });
        return;
    case ErrorDisplayKind::MessageBoxStopAutoApply:
        waitingBoxes_->post(noticeRequest(shown.text, 20), [this](int) {
            // The hall is looked up when the answer comes, since it may have gone while the box
            // waited.
            if (TFrameHall* hall = hallFrame()) hall->auto_AppGmStop();
        });
        return;
    case ErrorDisplayKind::EnableSearchMessageBox:
        // The search can be started from the dialog and from the hall, so both get their button
        // back before the notice is posted. Either one may be absent.
        if (auto* search = dialogs().getDlg_As<TDlgToSrchUser>(TDlgToSrchUser::kDialogKind))
            search->Btn_ToSrCh->setS_Enabled(true);
        if (TFrameHall* hall = hallFrame()) hall->doSetBtnEnb_SrchUser(true);
        waitingBoxes_->post(noticeRequest(shown.text, 20));
        return;
    default:
        // Kinds without their own case show their text, if they have one, and do nothing more.
        if (!shown.text.isEmpty()) waitingBoxes_->post(noticeRequest(shown.text, 20));
        return;
    }
}
