// Answering another user's Go game application in the invitation dialog,
// choosing the kind of game once the own application was accepted, and the
// conditions of the paired game (TKXGoGameRequests).

#include "CZKMForm.h"
#include "TFmZKArea.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TKXGoGameRequests.h"

#include "client/hall/CDialogGameRequest.h"
#include "client/hall/CDialogInvate.h"
#include "client/hall/CDlgGmTpSel.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "CZKMFormGames.h"
#include "client/model/GameTypes.h"
#include "client/room/TKXGoFrameInterface.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoSoundOutput.h"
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

// A game that answers requests itself (gomoku) sends its answer through its
// own handler; the others answer through the hall's general message.
void TZKMForm::sendGameApplyAnswer(qint32 code, const QString& userid, qint32 chesstype) {
    if (TZKMGame* game = games_.game(chesstype); game && game->answersApplies()) {
        game->answerApply(code, userid);
        return;
    }
    trsRoot_->do_SendTrs(kTrsGameApplyAnswer, {QString::number(code), userid});
}

void TZKMForm::dotrs_RecGMApply(const QString& userid, qint32 chesstype) {
    const TZKMGame* game = games_.game(chesstype);
    const bool ownAnswer = game && game->answersApplies();
    TFrameHall* hall = hallFrame();
    // The game's own invitation switch; Go's for the requests the hall answers.
    const bool accepts =
        SETTING_DIC && SETTING_DIC->gameInvitations[size_t(ownAnswer ? chesstype : qint32(kChessTypeGo))];
    if (!accepts) {
        sendGameApplyAnswer(kAnswerRefused, userid, chesstype);
        return;
    }
    if (hall && hall->user_IsInPS(userid)) {
        sendGameApplyAnswer(kAnswerNoAnswer, userid, chesstype);
        do_SendUsCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    if (USIs_GmApping || USIs_GmRsting || is_SelfGmPlaying()) {
        sendGameApplyAnswer(kAnswerBusy, userid, chesstype);
        return;
    }
    const TKXGoUserInfo* listed = hall ? hall->get_UserInfo_InAll(userid) : nullptr;
    if (!listed) return;
    // A copy: the dialog runs the message loop, in which the hall may drop the user.
    const TKXGoUserInfo applicant(listed);
    USIs_GmApping = true;
    const qint32 code = ownAnswer ? answerGameApply(applicant, chesstype) : answerGoApply(applicant);
    sendGameApplyAnswer(code, userid, chesstype);
    USIs_GmApping = false;
}

// The invitation dialog's answer: accepted, refused, or none.
qint32 TZKMForm::askGameApply(const QString& userid, const QString& line) {
    if (!isVisible()) return kAnswerNoAnswer;
    const int result = showDlg_Invate(userid, line);
    return result == kInviteAgreed ? kAnswerAccepted : result == kInviteRefused ? kAnswerRefused : kAnswerNoAnswer;
}

QString TZKMForm::gameApplyLine(const QString& nick, const QString& level, qint32 wins, qint32 fails) const {
    return nick + QStringLiteral("（") + level + u' ' + QString::number(wins) + text("USER_WINCT") + u' ' +
           QString::number(fails) + text("USER_FAILCT") + QStringLiteral("）") + text("MSG_GAMEAPPLY");
}

qint32 TZKMForm::answerGoApply(const TKXGoUserInfo& applicant) {
    if (!can_OpenNewRoom_BeAcceptIvt()) {
        Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_CNTACPAPPRMOVFW"),
                                                  {QString::number(kRoomTabLimit), applicant.user_nickname}));
        return kAnswerTabsFull;
    }
    if (TFrameHall* hall = hallFrame())
        hall->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(
            platform::fillPlaceholders(text("GAME_APPGOGM"), {platform::escapeHtml(applicant.user_nickname)}), kRed));
    const qint32 code =
        askGameApply(applicant.user_id,
                     gameApplyLine(applicant.user_nickname, TKXGoUserInfo::getUserLevelString(applicant.user_level),
                                   applicant.user_wins, applicant.user_fails));
    // The hall may have gone while the dialog was open.
    if (code == kAnswerAccepted)
        if (TFrameHall* hall = hallFrame()) hall->auto_AppGmStop();
    return code;
}

// A game answering itself asks first; an acceptance becomes "too many rooms"
// when no room may open.
qint32 TZKMForm::answerGameApply(const TKXGoUserInfo& applicant, qint32 chesstype) {
    if (TFrameHall* hall = hallFrame())
        hall->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(
            platform::fillPlaceholders(text("GAME_APPGMALL"), {platform::escapeHtml(applicant.user_nickname),
                                                               text(kGameRows[size_t(chesstype)].caption)}),
            kRed));
    qint32 level = 0, wins = 0, fails = 0;
    applicant.dget_UsLevWinLos_Itval(chesstype, level, wins, fails);
    qint32 code = askGameApply(
        applicant.user_id,
        gameApplyLine(applicant.user_nickname, TKXGoUserInfo::getUsLevelShow_InLstVw(level, chesstype), wins, fails));
    if (code == kAnswerAccepted && !can_OpenNewRoom_BeAcceptIvt()) code = kAnswerTabsFull;
    if (code == kAnswerAccepted || code == kAnswerTabsFull)
        if (TFrameHall* hall = hallFrame()) hall->auto_AppGmStop();
    return code;
}

int TZKMForm::showDlg_Invate(const QString& userid, const QString& text) {
    TDialogInvate dlg(*ui_, *RES_MIX, [this](const QByteArray& wave) {
        if (TKXGoSoundOutput* out = soundOutput()) out->play_Wave(wave);
    });
    dlg.set_InvateType(gameType());
    dlg.set_UserInfo(userid, text);
    dialogs().set_DlgInScreenCenter(dlg);
    dialogs().set_SmDlgsOnTop(false);
    const int result = dlg.exec();
    dialogs().set_SmDlgsOnTop(true);
    return result;
}

void TZKMForm::dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr, qint32 chesstype) {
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
    // A game answering requests itself (gomoku) chooses the kind through its
    // own handler, by its own score; Go's rated game also leaves the score contest.
    TZKMGame* game = games_.game(chesstype);
    const bool ownAnswer = game && game->answersApplies();
    if (!ownAnswer) zkArea().do_CnlDBScrCnt(kChessTypeGo);
    hall->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(note, kGreen));
    qint32 kind = kGameKindFriendly;
    if (candbscr) {
        TDlgGmTpSel dlg(*ui_, this);
        dlg.set_Info(other.user_nickname,
                     other.us_scores[TKXGoUserInfo::gameSlot(ownAnswer ? chesstype : kChessTypeGo)]);
        dialogs().showModelDlg_InCenter(dlg, true);
        kind = dlg.gm_sel == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
    }
    if (ownAnswer)
        game->answerGameKind(kind, useid);
    else if (GnrlTrsBean)
        GnrlTrsBean->dSnd_GmTpSel(kind, useid);
}

// ---- Conditions of a paired Go game

// The main window as the conditions reach it.
class TZKMFormGameRequestsHost final : public TKXGoGameRequestsHost {
public:
    explicit TZKMFormGameRequestsHost(TZKMForm& form) : form_(form) {}

    QString text(const char* key) const override { return form_.langTexts().text(QString::fromLatin1(key)); }
    const TKXGoUserInfo* selfUser() const override { return form_.USER_INFO.get(); }
    const TKXGoUserInfo* hallUser(const QString& usid) const override {
        const TFrameHall* hall = form_.hallFrame();
        return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    }
    bool isBlocked(const QString& usid) const override {
        const TFrameHall* hall = form_.hallFrame();
        return hall && hall->user_IsInPS(usid);
    }
    TKXGoPlayRoomTarget* playRoom(qint32 roomid) override {
        return dynamic_cast<TKXGoPlayRoomTarget*>(form_.get_GamePlayRoom(roomid));
    }
    qint32 roomType(qint32 roomid) override {
        int tbindex = -1;
        const TKXGoFrameInterface* room = form_.get_RoomFrame(roomid, tbindex);
        return room ? room->get_RoomType() : 0;
    }
    std::unique_ptr<TDialogGameRequest> crt_GameRequestDlg() override {
        if (!form_.RES_MIX) return nullptr;
        return std::make_unique<TDialogGameRequest>(form_.uiContext(), *form_.RES_MIX, &form_);
    }
    int showModal(TDialogGameRequest& dlg) override { return form_.dialogs().showModelDlg_InCenter(dlg, true); }
    void set_GmResting(bool resting) override { form_.USIs_GmRsting = resting; }
    void dotrs_GMStart(qint32 roomid) override {
        if (form_.goGameStarter) form_.goGameStarter(roomid);
    }
    void do_SendUsCmd(const QString& userid, const QString& cmdmsg) override { form_.do_SendUsCmd(userid, cmdmsg); }
    void Show_KXFMsgDlg(const QString& showstr) override { form_.Show_KXFMsgDlg(showstr); }
    void add_HallInfo(const QString& html) override {
        if (TFrameHall* hall = form_.hallFrame()) hall->add_HallInfo(html);
    }

private:
    TZKMForm& form_;
};

struct TZKMForm::GameRequestsParts {
    explicit GameRequestsParts(TZKMForm& form) : host(form), requests(host, form.trsRoot()) {}
    TZKMFormGameRequestsHost host;
    TKXGoGameRequests requests;
};

void TZKMForm::GameRequestsPartsDeleter::operator()(GameRequestsParts* parts) const { delete parts; }

TKXGoGameRequests& TZKMForm::gameRequests() {
    if (!gameRequests_) gameRequests_.reset(new GameRequestsParts(*this));
    return gameRequests_->requests;
}

// The conditions dialogs wait for the user; the room is looked up again when
// the dialog closes.
void TZKMForm::dotrs_FirstShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleif, const QString& userother) {
    afterMessage(
        [this, roomid, ruleif, userother] { gameRequests().dotrs_FirstShowGmReqDlg(roomid, ruleif, userother); });
}

void TZKMForm::dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& userother) {
    afterMessage(
        [this, roomid, gametype, userother] { gameRequests().dotrs_FirstShowGmReqDlg(roomid, gametype, userother); });
}

void TZKMForm::dotrs_ShowGmReqDlg(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) {
    afterMessage([this, roomid, ruleinfo] { gameRequests().dotrs_ShowGmReqDlg(roomid, ruleinfo); });
}

void TZKMForm::dotrs_EditGameArrange(qint32 roomid, const TKXGOGameRuleInfo& ruleinfo) {
    gameRequests().dotrs_EditGameArrange(roomid, ruleinfo);
}

void TZKMForm::dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) {
    gameRequests().dotrs_SetGmRmChallanger(roomid, isok);
}

void TZKMForm::game_CnlSelf(qint32 roomid) { gameRequests().game_CnlSelf(roomid); }

void TZKMForm::dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) {
    gameRequests().dts_RecRmOvFwByGmApp(useid, chesstype);
}

void TZKMForm::dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) {
    gameRequests().dts_RecUsCNotRspGmAppByRmOvFw(useid);
}
