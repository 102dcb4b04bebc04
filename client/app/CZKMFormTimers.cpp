// Clocks of the login, blinking buttons, the hot key, the client's
// visibility and the hall lock.

#include "CZKMForm.h"
#include "TZKMFormHosts.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CFrameHall.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"

#include <QDialog>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace {

constexpr qint32 kTrsFullTimeCount = 1845;
constexpr qint32 kTrsCanChatAgain = 2206;
// Length of a blink run. The tick lowers the counter before drawing, so 10 gives looks for 9 down
// to 0, and the tick that reaches -1 leaves the attention look on.
constexpr int kBlinkSteps = 10;
constexpr int kFirstAtom = 0xC000;

// The key of a virtual key code, as far as an application shortcut can have it.
std::optional<int> qtKeyOf(quint32 vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return int(vk);  // same codes as Qt's
    if (vk >= 0x70 && vk <= 0x7B) return Qt::Key_F1 + int(vk - 0x70);          // F1 .. F12
    // Keypad digits fold onto the ordinary ones: 0x65 and '5' both give Qt::Key_5.
    if (vk >= 0x60 && vk <= 0x69) return Qt::Key_0 + int(vk - 0x60);           // keypad digits
    switch (vk) {
    case 0x20: return Qt::Key_Space;
    case 0x24: return Qt::Key_Home;
    case 0x23: return Qt::Key_End;
    case 0x2D: return Qt::Key_Insert;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    // No mapping makes registerHotKey refuse the key.
    default: return std::nullopt;
    }
}

// One blink step of a button's counter: normal look on even, attention look
// on odd counts; once below 0 the attention look stays.
void blinkStep(qint32 counter, bool& blinking, const std::function<void(bool)>& setLook) {
    if (counter >= 0) {
        setLook(counter % 2 == 0);
    } else if (blinking) {
        // Clearing the flag makes this a one-time step: later ticks, run for the other button's
        // counter, leave this button alone.
        setLook(false);
        blinking = false;
    }
}

}  // namespace

void TZKMForm::Timer_CntRmCheckTimer() {
    Timer_CntRmCheck->stop();
    // While the login panel shows or there is no hall, this firing is dropped and not repeated
    // here.
    if (TFrameHall* hall = hallFrame(); hall && Panel_FrameLogin->isHidden()) hall->doCntRm_CheckIn();
}

void TZKMForm::startContestRoomCheck(int ms) {
    Timer_CntRmCheck->setSingleShot(true);
    // Starting a running timer restarts it, so a second call replaces the pending check.
    Timer_CntRmCheck->start(ms);
}

void TZKMForm::Tm_FulTmRwdTimer() {
    ++Self_FullTmCt;
    trsRoot_->do_SendTrs(kTrsFullTimeCount, {QString::number(Self_FullTmCt)});
}

void TZKMForm::Timer_RwdRm_DwCtTimer() {
    // The count ends at -1, and one more tick stops the timer: from 2 the ticks give 1, 0, -1,
    // then stop.
    if (EntRwdRm_DwCt < 0)
        Timer_RwdRm_DwCt->stop();
    else
        --EntRwdRm_DwCt;
}

void TZKMForm::startChatBan(int seconds) {
    setDrawingFrozen(false);
    do_SetSelfVisible(true);
    IS_CanChatAll = false;
    fbtmsg_dwct = seconds;
    Tm_ChkPmtMsg->start();
}

void TZKMForm::Tm_ChkPmtMsgTimer() {
    // The ban ends when the count falls below 0, so a ban of 3 takes four ticks: 2, 1, 0, -1. This
    // handler only reports the end; IS_CanChatAll is not touched here.
    --fbtmsg_dwct;
    if (fbtmsg_dwct >= 0) return;
    Tm_ChkPmtMsg->stop();
    trsRoot_->do_SendTrs(kTrsCanChatAgain, {USER_INFO ? USER_INFO->user_id : PT_GM_USID});
}

// Group and mail blinking share Timer_GrpAtten. It is restarted even when this button stops,
// because the mail counter may still be running; if neither runs, the first tick stops it. With
// isstart false the flag is cleared too, so that tick does not bring the attention look back.
void TZKMForm::setFsAtn_NewGpInfo(bool isstart) {
    Timer_GrpAtten->stop();
    atten_grp_idx = isstart ? kBlinkSteps : -1;
    istn_grp = isstart;
    setRgtBtn_Ope_Grp(!isstart);
    Timer_GrpAtten->start();
}

void TZKMForm::setFsAtn_NewMail(bool isstart) {
    Timer_GrpAtten->stop();
    atten_mail_idx = isstart ? kBlinkSteps : -1;
    istn_mail = isstart;
    setRgtBtn_Ope_Mail(!isstart);
    Timer_GrpAtten->start();
}

void TZKMForm::Timer_GrpAttenTimer() {
    --atten_grp_idx;
    --atten_mail_idx;
    // Stopping the timer does not end this call: the two steps below still run and set the final
    // attention look. Only the sign of a finished counter matters, so it may go on falling.
    if (atten_grp_idx < 0 && atten_mail_idx < 0) Timer_GrpAtten->stop();
    blinkStep(atten_grp_idx, istn_grp, [this](bool normal) { setRgtBtn_Ope_Grp(normal); });
    blinkStep(atten_mail_idx, istn_mail, [this](bool normal) { setRgtBtn_Ope_Mail(normal); });
}

// ---- Hot key

void TZKMForm::ini_HtKeyObj() {
    if (!KXHotKey_Obj || !SETTING_DIC) return;
    const TKXGOSettingInfoDic& s = *SETTING_DIC;
    KXHotKey_Obj->ini_HtKeyObj(s.INFO_HTKEY_ISSET, s.INFO_HTKEY_CTRL, s.INFO_HTKEY_ALT, s.INFO_HTKEY_SHIFT,
                               quint32(s.INFO_HTKEY_KECHR));
}

// Gives one id per name: a known name returns its existing id, a new one gets the highest id plus
// 1, so 0xC000 is followed by 0xC001. Uses are not counted, so a single deleteGlobalAtom removes
// the name for everyone who asked for it.
int TZKMForm::addGlobalAtom(const QString& name) {
    for (auto it = atoms_.cbegin(); it != atoms_.cend(); ++it)
        if (it.value() == name) return it.key();
    const int atom = atoms_.isEmpty() ? kFirstAtom : atoms_.lastKey() + 1;
    atoms_.insert(atom, name);
    return atom;
}

void TZKMForm::deleteGlobalAtom(int atom) { atoms_.remove(atom); }

bool TZKMForm::registerHotKey(int id, quint32 modifiers, quint32 key) {
    // An id has at most one shortcut. The old one goes first, so it is gone even if the new key
    // cannot be mapped and the call returns false.
    unregisterHotKey(id);
    const std::optional<int> qtKey = qtKeyOf(key);
    if (!qtKey) return false;
    int combination = *qtKey;
    if (modifiers & TKXHotKeySetting::kModAlt) combination |= Qt::AltModifier;
    if (modifiers & TKXHotKeySetting::kModControl) combination |= Qt::ControlModifier;
    if (modifiers & TKXHotKeySetting::kModShift) combination |= Qt::ShiftModifier;
    auto* shortcut = new QShortcut(QKeySequence(combination), this);
    // Works while a window of this program is active, not system-wide.
    shortcut->setContext(Qt::ApplicationShortcut);
    // Packs the message as windowMessage unpacks it, modifiers in the low 16 bits and key in the
    // high 16: key 0x41 with modifiers 3 becomes 0x00410003.
    connect(shortcut, &QShortcut::activated, this,
            [this, id, modifiers, key] { windowMessage(kWmHotKey, id, qintptr((key << 16) | (modifiers & 0xFFFF))); });
    hotKeys_.insert(id, shortcut);
    return true;
}

void TZKMForm::unregisterHotKey(int id) {
    if (QShortcut* old = hotKeys_.take(id)) {
        // deleteLater waits for the event loop, so the shortcut is disabled at once to keep it
        // from firing until then.
        old->setEnabled(false);
        old->deleteLater();
    }
}

void TZKMForm::saveHotKeySettings(bool isset, bool ctrl, bool alt, bool shift, quint32 key) {
    if (!SETTING_DIC) return;
    SETTING_DIC->INFO_HTKEY_ISSET = isset;
    SETTING_DIC->INFO_HTKEY_CTRL = ctrl;
    SETTING_DIC->INFO_HTKEY_ALT = alt;
    SETTING_DIC->INFO_HTKEY_SHIFT = shift;
    SETTING_DIC->INFO_HTKEY_KECHR = qint32(key);
    SETTING_DIC->saveSettingInfo();
}

// Dialogs are asked first, then the rooms; a true answer consumes the message. The hot key is
// handled last.
void TZKMForm::windowMessage(quint32 msg, qintptr wparam, qintptr lparam) {
    if (dialogs_ && dialogs_->windowMessage(msg, wparam, lparam)) return;
    if (roomWindowMessage(msg, wparam, lparam)) return;
    if (msg != kWmHotKey) return;
    // While a hot key is being chosen in the settings, pressing it must not minimise the window.
    if (Is_InSettingHotkey || !KXHotKey_Obj || !KXHotKey_Obj->hky_issetted) return;
    const quint32 low = quint32(lparam) & 0xFFFF;
    const quint32 high = (quint32(lparam) >> 16) & 0xFFFF;
    if (low == KXHotKey_Obj->hky_setass && high == KXHotKey_Obj->hky_setchr) to_ToggleSelfShow();
}

// ---- Visibility

void TZKMForm::to_ToggleSelfShow() {
    // The flag flips before the window state changes. showNormal below then raises a changeEvent
    // that finds it already true and does not toggle a second time.
    Is_SelfShowWnd = !Is_SelfShowWnd;
    if (!Is_SelfShowWnd) {
        // Minimised, not hidden: the key works only while the program has the
        // focus, and a hidden window could never take it again.
        showMinimized();
        hide_SingleDlgs();
        if (dialogs_) {
            dialogs_->MsgDlg_List.to_HideAllDlg();
            dialogs_->CtGmDlg_List.to_HideAllDlg();
            dialogs_->ZKMDlg_Mnger.to_HideAllDlg();
        }
        if (TFrameHall* hall = hallFrame()) hall->to_ShowOrHideAllDlg(false);
        return;
    }
    setVisible(true);
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    // The list holds guarded pointers: a dialog destroyed in the meantime reads as null and
    // set_DlgWndShow skips it.
    for (const QPointer<QWidget>& dlg : std::as_const(trsdlgshowhd_list)) set_DlgWndShow(dlg, true);
    if (dialogs_) {
        dialogs_->MsgDlg_List.to_ShowAllDlg();
        dialogs_->CtGmDlg_List.to_ShowAllDlg();
        dialogs_->ZKMDlg_Mnger.to_ShowAllDlg();
    }
    if (TFrameHall* hall = hallFrame()) hall->to_ShowOrHideAllDlg(true);
}

void TZKMForm::changeEvent(QEvent* event) {
    TXPanelSkinForm::changeEvent(event);
    // Catches a restore made without the hot key, such as from the task bar: the window is back
    // but the flag still says hidden, so the toggle brings the dialogs back as well.
    if (event->type() == QEvent::WindowStateChange && !Is_SelfShowWnd && !isMinimized() && isVisible())
        to_ToggleSelfShow();
}

// Every single dialog and every dialog child of the main window that is on
// screen goes into trsdlgshowhd_list and is hidden, so that exactly these
// come back.
void TZKMForm::hide_SingleDlgs() {
    trsdlgshowhd_list.clear();
    for (QWidget* dlg : get_SingleDlgs(true)) hide_DlgToShowList(dlg);
    // A dialog met in both passes is listed once, since the first pass has already hidden it.
    for (QDialog* dlg : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) hide_DlgToShowList(dlg);
}

void TZKMForm::hide_DlgToShowList(QWidget* dlg) {
    if (!dlg || !dlg->isWindow() || !dlg->isVisible()) return;
    trsdlgshowhd_list.append(dlg);
    dlg->hide();
}

void TZKMForm::set_DlgWndShow(QWidget* ctrl, bool show) {
    if (!ctrl) return;
    if (show && !ctrl->isVisible())
        ctrl->show();
    else if (!show && ctrl->isVisible())
        ctrl->hide();
}

void TZKMForm::do_SetSelfVisible(bool visible) {
    Is_setVis = visible;
    setVisible(visible);
}

// ---- Hall lock

void TZKMForm::Hall_Lock() {
    Panel_RightTools->setEnabled(false);
    PageControl_Main->setEnabled(false);
}

void TZKMForm::Hall_UnLock() {
    Panel_RightTools->setEnabled(true);
    PageControl_Main->setEnabled(true);
    // Hall_Lock sets no freeze itself; unlocking also lifts one left by other code.
    setDrawingFrozen(false);
    if (frame_hall) frame_hall->update();
}
