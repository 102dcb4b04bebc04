// Answering another user's Go game application in the invitation dialog, and
// choosing the kind of game once the own application was accepted. The
// conditions dialog comes with the play room.

#include "CZKMForm.h"
#include "DialogAccess.h"

#include "client/hall/CDialogInvate.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QTabWidget>

namespace {

constexpr qint32 kTrsGameApplyAnswer = 1004;

// Answer codes of an application.
constexpr qint32 kAnswerAccepted = 0;
constexpr qint32 kAnswerRefused = 1;
constexpr qint32 kAnswerNoAnswer = 2;
constexpr qint32 kAnswerTabsFull = 3;
constexpr qint32 kAnswerBusy = 5;
constexpr int kInviteAgreed = 1;
constexpr int kInviteRefused = 2;

constexpr qint32 kGameDoubleScore = 1;
constexpr qint32 kGameFriendly = 2;

const QString kRed = QStringLiteral("#b10006");
const QString kGreen = QStringLiteral("#165208");

const char* answerKey(qint32 code) {
    switch (code) {
        case kAnswerAccepted: return "MSG_GAMEAPPLYOK";
        case kAnswerRefused: return "MSG_GAMEAPPLYREFUSE";
        case kAnswerNoAnswer: return "MSG_GAMEAPPLYOVERTIME";
        case kAnswerTabsFull: return "MSG_OTHERROOMOVERFLOW";
        case kAnswerBusy: return "MSG_USERBEENAPPING";
        default: return nullptr;
    }
}

}  // namespace

void TZKMForm::sendGameApplyAnswer(qint32 code, const QString& userid) {
    trsRoot_->do_SendTrs(kTrsGameApplyAnswer, {QString::number(code), userid});
}

void TZKMForm::dotrs_RecGMApply(const QString& userid) {
    TFrameHall* hall = hallFrame();
    if (!SETTING_DIC || !SETTING_DIC->INFO_USER_IsGmInvate) {
        sendGameApplyAnswer(kAnswerRefused, userid);
        return;
    }
    if (hall && hall->user_IsInPS(userid)) {
        sendGameApplyAnswer(kAnswerNoAnswer, userid);
        do_SendUsCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    if (USIs_GmApping || USIs_GmRsting || UsIs_GmPlying) {
        sendGameApplyAnswer(kAnswerBusy, userid);
        return;
    }
    const TKXGoUserInfo* listed = hall ? hall->get_UserInfo_InAll(userid) : nullptr;
    if (!listed) return;
    // A copy: the dialog runs the message loop, in which the hall may drop the user.
    const TKXGoUserInfo applicant(listed);
    USIs_GmApping = true;
    qint32 code = kAnswerNoAnswer;
    if (!can_OpenNewRoom_BeAcceptIvt()) {
        Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_CNTACPAPPRMOVFW"),
                                                  {QString::number(kRoomTabLimit), applicant.user_nickname}));
        code = kAnswerTabsFull;
    } else {
        const QString line =
            applicant.user_nickname + QStringLiteral("（") + TKXGoUserInfo::getUserLevelString(applicant.user_level) +
            u' ' + QString::number(applicant.user_wins) + text("USER_WINCT") + u' ' +
            QString::number(applicant.user_fails) + text("USER_FAILCT") + QStringLiteral("）") + text("MSG_GAMEAPPLY");
        hall->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(
            platform::fillPlaceholders(text("GAME_APPGOGM"), {platform::escapeHtml(applicant.user_nickname)}), kRed));
        if (isVisible()) {
            TDialogInvate dlg(*ui_, *RES_MIX);
            dlg.set_UserInfo(userid, line);
            dialogs().set_SmDlgsOnTop(false);
            const int result = dlg.exec();
            dialogs().set_SmDlgsOnTop(true);
            code = result == kInviteAgreed    ? kAnswerAccepted
                   : result == kInviteRefused ? kAnswerRefused
                                              : kAnswerNoAnswer;
        }
        // The hall may have gone while the dialog was open.
        if (code == kAnswerAccepted && (hall = hallFrame())) hall->auto_AppGmStop();
    }
    sendGameApplyAnswer(code, userid);
    USIs_GmApping = false;
}

void TZKMForm::dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) {
    TFrameHall* hall = hallFrame();
    const TKXGoUserInfo* listed = hall ? hall->get_UserInfo_InAll(useid) : nullptr;
    if (!listed) return;
    const TKXGoUserInfo other(listed);
    QString note = platform::escapeHtml(other.user_nickname) + u' ';
    if (const char* key = answerKey(resint)) note += text(key);
    if (resint != kAnswerAccepted) {
        hall->auto_AppGmContinue();
        hall->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(note, kRed));
        return;
    }
    hall->auto_AppGmStop();
    hall->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(note, kGreen));
    qint32 kind = kGameFriendly;
    if (candbscr) {
        TDlgGmTpSel dlg(*ui_, this);
        dlg.set_Info(other.user_nickname, other.usScore_GO);
        dialogs().showModelDlg_InCenter(dlg, true);
        kind = dlg.gm_sel == kGameFriendly ? kGameFriendly : kGameDoubleScore;
    }
    if (GnrlTrsBean) GnrlTrsBean->dSnd_GmTpSel(kind, useid);
}
