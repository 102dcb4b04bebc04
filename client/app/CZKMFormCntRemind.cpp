// The main window's contest-start reminder.

#include "CZKMForm.h"
#include "client/contest/dialogs/TDlgCntRemind.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>

void TZKMForm::toRemind_CntStart(qint32 roomid, const QString& cnttypestr) {
    // Missing settings count as reminders switched off.
    if (!Is_SelfShowWnd || !SETTING_DIC || !SETTING_DIC->INFO_SYS_CNTSTARTREMIND) return;
    // The room's tab of the active window in sight is reminder enough.
    if (roomid == get_NowPageRmNum() && self_isactive && !isMinimized()) return;
    QString message = text("ZKCNT_MSG_CTSTART");
    message.replace(QStringLiteral("%2%"), cnttypestr);
    message.replace(QStringLiteral("%1%"), QString::number(roomid));
    TDlgCntRemind remind(uiContext(), soundOutput(), RES_MIX ? RES_MIX->WAVEHANDLE_QZY : QByteArray());
    dialogs().set_DlgInScreenCenter(remind);
    remind.Set_ShowMsg(message);
    // Set before the dialog is shown, because Qt hides a visible window when its flags change.
    remind.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // runCntRemind, when set, takes the place of the modal loop and must give back a result of the
    // same kind.
    const int result = runCntRemind ? runCntRemind(remind) : remind.exec();
    if (result == 1) {
        // The box means "do not remind", so its state is inverted: checked stores false. Settings
        // are written only when the value really changes.
        const bool remindOn = !remind.ChkBx_NotRmd->isChecked();
        if (remindOn != SETTING_DIC->INFO_SYS_CNTSTARTREMIND) {
            SETTING_DIC->INFO_SYS_CNTSTARTREMIND = remindOn;
            SETTING_DIC->saveSettingInfo();
        }
    }
    dotrs_AppComInRoom(roomid);
    raise();
    activateWindow();
}

// Gives -1 while there is no user, while the scores are not yet initialised, and for a chess type
// without a case here, such as kChessTypeDraughts.
qint32 TZKMForm::get_SelfCntScrLevel(qint32 chstype) const {
    const TKXGoUserInfo* me = USER_INFO.get();
    if (!me || !me->usScore_IsIni) return -1;
    switch (chstype) {
    case kChessTypeGo: return get_CntLevOfScore(me->usScore_GO, chstype);
    case kChessTypeCChess: return get_CntLevOfScore(me->usScore_CC, chstype);
    case kChessTypeIChess: return get_CntLevOfScore(me->usScore_IC, chstype);
    default: return -1;
    }
}
