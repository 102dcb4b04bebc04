// Friends and blocked lists, user-information requests, the stored
// invitation switches, and what users and managers do to each other.

#include "CZKMForm.h"
#include "TZKMFormHosts.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormPDRecords.h"

#include "client/go/CDialogGameLookOn.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/net/TKXGONETUtils.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "platform/LanguageTexts.h"

#include <limits>

namespace {
// The only usertype value tested for; every other value means the friends list.
constexpr qint32 kBlocked = 2;
// Request numbers for do_SendTrs. Each goes out with a list of text fields whose order is part of
// the request.
constexpr qint32 kTrsAddFriend = 1801;
constexpr qint32 kTrsAddBlocked = 1802;
constexpr qint32 kTrsDelFriend = 1803;
constexpr qint32 kTrsDelBlocked = 1804;
constexpr qint32 kTrsUserInfo = 1601;
// First field of a user-information request, telling whether the second field is an id or a
// nickname.
constexpr qint32 kUserInfoById = 1001;
constexpr qint32 kUserInfoByNick = 1004;
constexpr qint32 kTrsUserSetInfo = 1810;
constexpr qint32 kTrsUpdateUserSetInfo = 1811;
constexpr qint32 kTrsShortMsg = 1650;
constexpr qint32 kTrsTickOffRm = 1651;
constexpr qint32 kTrsForbidMsg = 1652;
constexpr qint32 kTrsPermitMsg = 1653;
constexpr qint32 kTrsMngTickOffRm = 2200;
constexpr qint32 kTrsCallManager = 2204;
constexpr qint32 kTrsRevokeBroadcastRoom = 2015;
constexpr qint32 kTrsExitRoom = 1400;
// A chat ban counts down five seconds longer than the server's time.
constexpr qint32 kChatBanExtraSeconds = 5;

QString boolText(bool value) { return TKXGONETUtils::crt_SERBooleanStrPmt(value); }

// Runs step on the frame of the room when its tab is open; a failing frame
// stops only that step.
template <typename Step>
void onRoomFrame(TZKMFormGnrlTarget* target, qint32 rmid, Step&& step) {
    if (!target) return;
    guardedDialogStep([&] {
        int tbindex = -1;
        // A room without an open tab gives null and the step is not run, so callers must do
        // anything that has to happen regardless outside the step.
        if (TKXGoFrameTarget* room = target->get_RoomFrame(rmid, tbindex)) step(*room);
    });
}

// A system line in an open Go school or play room; other rooms show nothing.
void showSysInfoInGoRoom(TZKMFormGnrlTarget* target, qint32 rmid, const QString& msg) {
    onRoomFrame(target, rmid, [&msg](TKXGoFrameTarget& room) {
        const qint32 type = room.get_RoomType();
        // The test is a range, so it depends on the order of the room type constants: a type added
        // between these two would start to receive the lines.
        if (room.get_ChessType() == kChessTypeGo && type >= TKXGoFrameInterface::kRmTeacherSchool &&
            type <= TKXGoFrameInterface::kRmSchoolLookOn)
            room.add_ChatMsg(msg);
    });
}

// The room owner's tip after an operation on a user the hall knows: the
// user's nickname followed by what was done.
void showRoomOwnerTip(TZKMFormGnrlTarget* target, const TFrameHall* hall, qint32 rmid, const QString& usid,
                      const QString& head, const QString& done) {
    const TKXGoUserInfo* user = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    // The callers have already sent their request by now, so an unknown user costs only the tip.
    if (!user) return;
    // The tip is HTML, so the nickname is escaped; otherwise a less-than sign in it would be read
    // as markup.
    showSysInfoInGoRoom(target, rmid,
                        TKXGoUtils::get_HtmlSystemTipsString(head, user->user_nickname.toHtmlEscaped() + done));
}
}  // namespace

void TZKMForm::dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid) {
    // For example, usertype 2 sends 1802 and usertype 3 sends 1801.
    trsRoot_->do_SendTrs(usertype == kBlocked ? kTrsAddBlocked : kTrsAddFriend, {usid});
}

void TZKMForm::dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid) {
    trsRoot_->do_SendTrs(usertype == kBlocked ? kTrsDelBlocked : kTrsDelFriend, {usid});
}

// With isusid false, usid holds a nickname and the request goes out with 1004 in place of 1001.
// The opemark value travels as the third field.
void TZKMForm::dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid) {
    trsRoot_->do_SendTrs(kTrsUserInfo,
                         {QString::number(isusid ? kUserInfoById : kUserInfoByNick), usid, QString::number(opemark)});
}

void TZKMForm::dotrs_ReqUserSetInfo() {
    // Until the user's data is loaded, PT_GM_USID stands in for the id.
    trsRoot_->do_SendTrs(kTrsUserSetInfo, {USER_INFO ? USER_INFO->user_id : PT_GM_USID});
}

void TZKMForm::dotrs_ReqUpdateUserSetInfo(const USER_SETTING& ustinfo) {
    QStringList fields;
    // kWireBytes decides which bytes are sent and in what order, so changing it changes the
    // message itself.
    for (const int byte : USER_SETTING::kWireBytes) fields << boolText(ustinfo.bytes[size_t(byte)]);
    trsRoot_->do_SendTrs(kTrsUpdateUserSetInfo, fields);
}

void TZKMForm::dotrs_ReqUpdateUserSetInfo() {
    if (!SETTING_DIC) return;
    const TKXGOSettingInfoDic& s = *SETTING_DIC;
    USER_SETTING ust;
    // The first bytes: one per game type, in game order.
    for (std::size_t game = 0; game < kChessTypeCount; ++game) ust.bytes[game] = s.gameInvitations[game];
    // The positions from 5 on are fixed, so there must be no more than five game types: a sixth
    // would have its value overwritten here.
    ust.bytes[5] = s.INFO_USER_IsRMInvate;
    ust.bytes[6] = s.INFO_USER_IsRMInvate_CChs;
    ust.bytes[7] = s.INFO_USER_IsRMInvate_IChs;
    // Bytes 8 and 9 go out as true whatever the user has set.
    ust.bytes[8] = true;
    ust.bytes[9] = true;
    ust.bytes[10] = s.INFO_SYS_NMAILADLG;
    ust.bytes[11] = s.INFO_USER_IsRcBetMsg;
    ust.bytes[12] = s.INFO_USER_IsAcGrpCt;
    dotrs_ReqUpdateUserSetInfo(ust);
}

void TZKMForm::dotrs_RspUserSetInfo(const USER_SETTING& ust_info) {
    if (!SETTING_DIC) return;
    TKXGOSettingInfoDic& s = *SETTING_DIC;
    const auto& b = ust_info.bytes;
    // The first bytes: one per game type, in game order.
    for (std::size_t game = 0; game < kChessTypeCount; ++game) s.gameInvitations[game] = b[game];
    // The positions must agree with dotrs_ReqUpdateUserSetInfo, which writes these two settings to
    // bytes 10 and 12.
    s.INFO_SYS_NMAILADLG = b[10];
    s.INFO_USER_IsAcGrpCt = b[12];
    // The first three games' switches are also kept in the user's own data, so both places are set
    // from the same bytes.
    if (USER_INFO) {
        USER_INFO->is_invated = b[0];
        USER_INFO->us_cchs_isinvated = b[1];
        USER_INFO->us_ichs_isinvated = b[2];
    }
}

void TZKMForm::dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg) {
    trsRoot_->do_SendTrs(kTrsShortMsg, {usid, shdmsg});
}

// The tip appears as soon as the request is handed over, without waiting for an answer, so it
// tells what was asked for and not what the server did. The two methods below work the same way.
void TZKMForm::dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) {
    trsRoot_->do_SendTrs(kTrsTickOffRm, {QString::number(rmid), usid});
    showRoomOwnerTip(gnrlTarget_.get(), hallFrame(), rmid, usid, text("CAP_SYSTIPSHEAD"),
                     text("MSG_RMOWNERTICKOFFRM_SHOW"));
}

void TZKMForm::dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid) {
    trsRoot_->do_SendTrs(kTrsForbidMsg, {QString::number(rmid), usid});
    showRoomOwnerTip(gnrlTarget_.get(), hallFrame(), rmid, usid, text("CAP_SYSTIPSHEAD"),
                     text("MSG_RMOWNEFORBIDMSG_SHOW"));
}

void TZKMForm::dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid) {
    trsRoot_->do_SendTrs(kTrsPermitMsg, {QString::number(rmid), usid});
    showRoomOwnerTip(gnrlTarget_.get(), hallFrame(), rmid, usid, text("CAP_SYSTIPSHEAD"),
                     text("MSG_RMOWNEPERMITMSG_SHOW"));
}

void TZKMForm::dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid) {
    // The menu handler does not test the user's type, so this is where a request from someone who
    // is not a manager stops.
    if (!USER_INFO || !USER_INFO->ustype_IsNormMng()) return;
    trsRoot_->do_SendTrs(kTrsMngTickOffRm, {QString::number(rmid), usid});
}

void TZKMForm::dotrs_USCallNTMNG(qint32 rmid, qint32 callrsint) {
    trsRoot_->do_SendTrs(kTrsCallManager, {QString::number(rmid), USER_INFO ? USER_INFO->user_id : PT_GM_USID,
                                           QString::number(callrsint), QString()});
}

void TZKMForm::dts_NtMngRevkBCRM(qint32 vrmid, qint32 bcrmid) {
    trsRoot_->do_SendTrs(kTrsRevokeBroadcastRoom, {QString::number(vrmid), QString::number(bcrmid)});
}

void TZKMForm::dts_SndExtRmMsg(qint32 rmid) {
    trsRoot_->do_SendTrs(kTrsExitRoom, {QString::number(rmid), USER_INFO ? USER_INFO->user_id : PT_GM_USID});
}

void TZKMForm::dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner) {
    // The room is entered once however often the notice comes, and also when its tab is not open.
    if (!FbdRm_EnterList.contains(rmid)) FbdRm_EnterList.append(rmid);
    // The room is left before the message is shown; the message appears even if there was no open
    // room to leave.
    onRoomFrame(gnrlTarget_.get(), rmid, [](TKXGoFrameTarget& room) { room.exit_Room(); });
    Show_KXFMsgDlg(text("USER_HALLRMCD") + u':' + QString::number(rmid) + u'>' +
                   text(isrmowner ? "MSG_TICKOFFRM_SHOW" : "MSG_MNGTICKOFFRM_SHOW"));
}

void TZKMForm::dotrs_UserRecForbidMsg(qint32 rmid, bool /*isrmowner*/) {
    // One entry per room matters here: dotrs_UserRecPermitMsg removes a single entry, so a
    // duplicate would leave the room banned after permission was given.
    if (!FbdRm_ChatList.contains(rmid)) FbdRm_ChatList.append(rmid);
    onRoomFrame(gnrlTarget_.get(), rmid, [this, rmid](TKXGoFrameTarget& room) {
        room.set_CanChat(false);
        set_RmStudyDlgCanSdDgm(rmid, false);
    });
}

void TZKMForm::dotrs_UserRecPermitMsg(qint32 rmid) {
    // A permission for a room that is not on the list changes nothing, neither the chat nor the
    // study dialog.
    if (!FbdRm_ChatList.removeOne(rmid)) return;
    onRoomFrame(gnrlTarget_.get(), rmid, [this, rmid](TKXGoFrameTarget& room) {
        room.set_CanChat(true);
        set_RmStudyDlgCanSdDgm(rmid, true);
    });
}

// The first shown study dialog of the room, in the order Go, Chinese chess,
// chess, draughts, may or may not send diagrams.
void TZKMForm::set_RmStudyDlgCanSdDgm(qint32 rmid, bool cansd) {
    const auto shownIn = [rmid](const QWidget* dlg, qint32 room) { return dlg && dlg->isVisible() && room == rmid; };
    // The arguments are worked out before shownIn tests for null, so each room number is read only
    // from a dialog that exists. The else-if chain stops at the first match, and later dialogs of
    // the same room stay as they are.
    if (TDialogGameLookOn* go = goWatch().lookOnDialog(); shownIn(go, go ? go->room_num : -1)) {
        go->set_CanSdDgm(cansd);
    } else if (cchess::TDlgCChsQPStudy* cc = cchsGame().studyWindow(); shownIn(cc, cc ? cc->RoomNum() : -1)) {
        cc->set_CanSdDgm(cansd);
    } else if (ichess::TDlgIChsQPStudy* ic = ichsGame().openStudyWindow(); shownIn(ic, ic ? ic->RoomNum() : -1)) {
        ic->set_CanSdDgm(cansd);
    } else if (draughts::TDlgPDQPStudy* pd = pdRecords().user_pdqpdlg(); shownIn(pd, pd ? pd->Room_Num : -1)) {
        pd->set_CanSdDgm(cansd);
    }
}

void TZKMForm::dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) {
    // Lifting the ban shows no notice, since dotrs_UserBeForbitMsgAll speaks up only when chat is
    // taken away.
    if (!isfbt) {
        dotrs_UserBeForbitMsgAll(true, true);
        return;
    }
    // A ban without a positive time is ignored as a whole: no countdown starts and chat stays as
    // it was.
    if (pmttm <= 0) return;
    // The countdown is held at the largest Integer rather than run past it.
    fbtmsg_dwct = pmttm > std::numeric_limits<qint32>::max() - kChatBanExtraSeconds ? std::numeric_limits<qint32>::max()
                                                                                    : pmttm + kChatBanExtraSeconds;
    // A server time of 60 gives a countdown of 65. The limit is tested by subtracting from the
    // largest value, because adding first could overflow. The countdown must be set before the
    // next call, whose notice shows it.
    Tm_ChkPmtMsg->start();
    dotrs_UserBeForbitMsgAll(false, ismngope);
}

// Every shown study dialog may or may not send diagrams.
void TZKMForm::set_StudyDlgsCanSdDgm(bool cansd) {
    const auto shown = [](const QWidget* dlg) { return dlg && dlg->isVisible(); };
    // A game part that has not been made yet is a null pointer and is passed over. Unlike
    // set_RmStudyDlgCanSdDgm, each dialog is tested on its own, so several can change at once.
    if (TDialogGameLookOn* go = goWatch_ ? goWatch_->lookOnDialog() : nullptr; shown(go)) go->set_CanSdDgm(cansd);
    if (cchess::TDlgCChsQPStudy* cc = cchsGame_ ? cchsGame_->studyWindow() : nullptr; shown(cc))
        cc->set_CanSdDgm(cansd);
    if (ichess::TDlgIChsQPStudy* ic = ichsGame_ ? ichsGame_->openStudyWindow() : nullptr; shown(ic))
        ic->set_CanSdDgm(cansd);
    if (draughts::TDlgPDQPStudy* pd = pdRecords_ ? pdRecords_->user_pdqpdlg() : nullptr; shown(pd))
        pd->set_CanSdDgm(cansd);
}

void TZKMForm::dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt) {
    // The flag and the dialogs change before the notice, so the ban is already in force while the
    // notice is on the screen.
    IS_CanChatAll = canmsg;
    set_StudyDlgsCanSdDgm(canmsg);
    if (!canmsg && isshownt)
        Show_KXFMsgDlg(platform::fillPlaceholders(text("MSG_FBTMSG_SHOW"), {get_TimeShowStr(fbtmsg_dwct)}));
}

// The connection closes before the notice, so nothing more comes in while it is shown.
void TZKMForm::dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) {
    if (!istick) return;
    // Set before the connection closes, so whatever the closing sets off already finds it true.
    Is_ToReLogin = true;
    connection_->closeNormalSocket();
    // Shown here, before the end: nothing more comes in to be held.
    boxes_->ask(noticeRequest(pmttm > 0 ? platform::fillPlaceholders(text("MSG_TICKOFF_SHOW"), {get_TimeShowStr(pmttm)})
                                        : text("MSG_TICKOFF_EQID"),
                              20));
    // Reached once the notice is answered or its time is over; the answer itself makes no
    // difference. The notice names a duration for a positive pmttm and uses another text
    // otherwise.
    to_TerminateApp();
}

QString TZKMForm::get_FlashFilePath(qint32 kind) const {
    static constexpr std::array<const char*, 7> kFiles{"bkwin.swf",  "wtwin.swf",  "rdwin.swf", "bkfail.swf",
                                                       "wtfail.swf", "rdfail.swf", "he.swf"};
    // Kinds count from 1 and the array from 0: kind 1 gives bkwin.swf, kind 7 gives he.swf, and 0
    // or 8 gives an empty path.
    if (kind < 1 || kind > qint32(kFiles.size())) return {};
    return RootPath_EXE + QStringLiteral("other/flash/") + QLatin1String(kFiles[size_t(kind - 1)]);
}
