/*
 * Carries chess messages between the server and the rooms on the main window: senders pack values
 * into numbered transactions, and receivers find the room by its number through host_ and pass the
 * content on. A game runs from the invitation over the opened room and the conditions dialog to
 * dotrs_GMPlayStart and dotrs_IChsGMBegin, then through moves and requests to a result and perhaps
 * a re-game. The host's USIs_GmApping and USIs_GmRsting flags mark the user as busy in the early
 * stages. Dialogs can outlive a room, so rooms are looked up again by number after each one.
 */
#include "CKXIChsTrsBean.h"
#include "MessageParams.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

using ichess::TKXIChsGameRuleInfo;

namespace {

// The scans over the tabs start at index 2, so tabs 0 and 1 are not searched for rooms.
constexpr qint32 kFirstRoomTab = 2;
// What showConsultDlg returns, not what is sent: transaction 30011 uses 0 for accepted and 1 for
// refused.
constexpr qint32 kConsultAccepted = 1;
constexpr qint32 kConsultRefused = 2;
constexpr qint32 kConsultChanged = 4;
// The only reply of askQuestion that counts as a refusal; any other value is taken as consent.
constexpr qint32 kAnswerNo = 2;
// The single value on which dotrs_IChsSetGmRmRival acts.
constexpr qint32 kRivalRefused = 3;
const char* const kGreen = "#165208";
const char* const kRed = "#b10006";

// The answer keys of a game application by answer code.
const char* applyAnswerKey(qint32 code) {
    // Codes 0, 1, 2 and 5 are also the ones dotrs_IChsRecGMApply answers with, so the two methods
    // have to agree on them.
    switch (code) {
    case 0: return "MSG_GAMEAPPLYOK";
    case 1: return "MSG_GAMEAPPLYREFUSE";
    case 2: return "MSG_GAMEAPPLYOVERTIME";
    case 3: return "MSG_OTHERROOMOVERFLOW";
    case 5: return "MSG_USERBEENAPPING";
    // Code 4 and unknown codes have no text. The caller has to test for null before it looks up a
    // translation.
    default: return nullptr;
    }
}

// The common layout of both condition messages, 30010 and 30012: the room number, then six rule
// values in a fixed order, seven strings in all.
QStringList ruleFields(qint32 roomid, const TKXIChsGameRuleInfo& r) {
    return {num(roomid),      num(r.time_base),  num(r.time_step), num(r.time_sec),
            num(r.game_type), num(r.regt_count), num(r.stone_col)};
}

}  // namespace

QString TKXIChsTrsBean::text(const char* key) const { return lang_.text(QLatin1String(key)); }

QString TKXIChsTrsBean::userText(const TKXGoUserInfo* user) const {
    // An unknown user gives an empty text instead of a pair of empty brackets.
    if (!user) return QString();
    return user->user_nickname + QStringLiteral("(") + TKXGoUserInfo::getUserICHSLevelString(user->us_ichs_level) +
           QStringLiteral(")");
}

// ---------------------------------------------------------------- senders

void TKXIChsTrsBean::dotrs_IChsSdRspGMApply(qint32 resint, const QString& userid) {
    // The answer code goes before the user: 0 accepts, 1 refuses, 2 stands for no answer, 5 for
    // busy.
    sendTrs(30002, {num(resint), userid});
}

void TKXIChsTrsBean::dSnd_GmTpSel_IC(qint32 gmtp, const QString& usid) { sendTrs(30003, {num(gmtp), usid}); }

void TKXIChsTrsBean::dotrs_IChsAppSetGmRmRival(qint32 roomid, const QString& usid) {
    // A user for whom user_IsInPS holds is not asked at all: the host receives the command locally
    // and transaction 30042 is not sent. Without a host the check is skipped and the request goes
    // out.
    if (host_ && host_->user_IsInPS(usid)) {
        host_->do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
        return;
    }
    sendTrs(30042, {num(roomid), usid});
}

void TKXIChsTrsBean::dotrs_IChsAppUsDisconTmFlow(qint32 roomid) { sendTrs(2150, {num(roomid)}); }

void TKXIChsTrsBean::dotrs_IChsGm_AppRuleEqGm(qint32 rmid) { sendTrs(30029, {num(rmid)}); }
// Owner and rival answer under different ids, 30031 and 30032, and the _CT form has its own pair,
// 30034 and 30035. askReGame picks among the four.
void TKXIChsTrsBean::dotrs_IChsRmOwnerRspReGm(qint32 rmid, bool isok) { sendTrs(30031, {num(rmid), flag(isok)}); }
void TKXIChsTrsBean::dotrs_IChsRmRivalRspReGm(qint32 rmid, bool isok) { sendTrs(30032, {num(rmid), flag(isok)}); }
void TKXIChsTrsBean::dotrs_IChsReqReGmStart(qint32 rmid) { sendTrs(30033, {num(rmid)}); }
void TKXIChsTrsBean::dotrs_IChsRmOwnerRspReGm_CT(qint32 rmid, bool isok) { sendTrs(30034, {num(rmid), flag(isok)}); }
void TKXIChsTrsBean::dotrs_IChsRmRivalRspReGm_CT(qint32 rmid, bool isok) { sendTrs(30035, {num(rmid), flag(isok)}); }
void TKXIChsTrsBean::dotrs_IChsReqReGmStart_CT(qint32 rmid) { sendTrs(30036, {num(rmid)}); }

void TKXIChsTrsBean::sendConsult(qint32 trsid, qint32 roomid, const TKXIChsGameRuleInfo& rule) {
    sendTrs(trsid, ruleFields(roomid, rule));
}

// The result comes before the room number, the reverse of the usual order. 0 accepts the
// conditions and 1 refuses them.
void TKXIChsTrsBean::sendConsultResult(qint32 result, qint32 roomid) { sendTrs(30011, {num(result), num(roomid)}); }

void TKXIChsTrsBean::dotrs_IChsGMGoStoneBySelf(qint32 roomid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg,
                                               qint32 rst) {
    // Nothing is sent from here; the user's own move is only handed to the room.
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->doself_GoStone(srcpt, dstpt, pwchg, rst);
}

void TKXIChsTrsBean::dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) {
    // Each point is flattened to x and y, source first: a move from 4,1 to 4,3 is sent as room, 4,
    // 1, 4, 3, pwchg.
    sendTrs(30056, {num(rmid), num(srcpt.x()), num(srcpt.y()), num(dstpt.x()), num(dstpt.y()), num(pwchg)});
}

void TKXIChsTrsBean::dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) {
    sendTrs(30057, {num(rmid), admk, num(srcpt.x()), num(srcpt.y())});
}

// ---------------------------------------------------------------- finders

TKXIChsPlayRoomTarget* TKXIChsTrsBean::get_IChsGamePlayRoom(qint32 roomid) const {
    // Without a host there are no rooms, so a result that is not null also proves host_ is set.
    // Methods that use host_ untested after a successful playRoom rely on this.
    if (!host_) return nullptr;
    const int n = host_->tabCount();
    for (int i = kFirstRoomTab; i < n; ++i) {
        TKXIChsPlayRoomTarget* room = host_->playRoomOnTab(i);
        // Tabs without a play room yield null and are passed over, as are rooms with the same
        // number that belong to another chess type.
        if (!room || room->get_RoomNum() != roomid || room->get_ChessType() != kChessTypeIChess) continue;
        // Own games and watched ones both match. A room of another type does not end the search,
        // and the remaining tabs are still tried.
        if (room->get_RoomType() == kRoomPlay || room->get_RoomType() == kRoomWatch) return room;
    }
    return nullptr;
}

// The pointer is only good while the tab exists, so keep the number, not the pointer, across a
// dialog or a delayed call.
TKXIChsPlayRoomTarget* TKXIChsTrsBean::playRoom(qint32 roomid) const { return get_IChsGamePlayRoom(roomid); }

// Only the user's own games count: a play room with a running game, or a contest room where the
// user plays. A watched game does not make this true.
bool TKXIChsTrsBean::is_HaveGmRoomPlaying() const {
    if (!host_) return false;
    for (int i = kFirstRoomTab; i < host_->tabCount(); ++i) {
        const TKXIChsPlayRoomTarget* room = host_->playRoomOnTab(i);
        if (room && room->get_ChessType() == kChessTypeIChess && room->get_RoomType() == kRoomPlay &&
            room->is_InPlyGming())
            return true;
        const ichess::TFmICZKCntGmRmTarget* contest = host_->contestRoomOnTab(i);
        if (contest && contest->is_SelfPlayGming()) return true;
    }
    return false;
}

// Wider than is_HaveGmRoomPlaying, because a watching room with a running game counts too. A null
// room gives false.
bool TKXIChsTrsBean::is_RoomInGming(const TKXIChsPlayRoomTarget* rm) const {
    if (!rm || rm->get_ChessType() != kChessTypeIChess) return false;
    if (rm->get_RoomType() != kRoomPlay && rm->get_RoomType() != kRoomWatch) return false;
    return rm->Is_InGaming() || rm->is_InPlyGming();
}

void TKXIChsTrsBean::doSurrend_All() {
    if (!host_) return;
    // The tab count is read anew on each pass, so the loop's end follows the tabs should a
    // surrender change their number.
    for (int i = kFirstRoomTab; i < host_->tabCount(); ++i) {
        TKXIChsPlayRoomTarget* room = host_->playRoomOnTab(i);
        // Watching rooms are left out by the type test, so a game between others is not given up.
        // A tab that fails the test is then tried as a contest room.
        if (room && room->get_ChessType() == kChessTypeIChess && room->get_RoomType() == kRoomPlay &&
            room->is_InPlyGming())
            room->doself_Surrender();
        else if (ichess::TFmICZKCntGmRmTarget* contest = host_->contestRoomOnTab(i);
                 contest && contest->is_SelfPlayGming())
            contest->do_SelfSurnd();
    }
}

QString TKXIChsTrsBean::get_IChsGmRmLastQPInfo(qint32 roomid) const {
    const TKXIChsPlayRoomTarget* room = playRoom(roomid);
    // No room and no record look the same to the caller: an empty string.
    return room ? room->get_LastGmQPInfo() : QString();
}

// ---------------------------------------------------------------- application

void TKXIChsTrsBean::dotrs_IChsRecGMApply(const QString& userid) {
    if (!host_) return;
    // The checks run in a fixed order and the first that applies decides the answer: invitations
    // switched off give 1, a user in PS gives 2, a busy user gives 5. The dialog opens only when
    // all of them pass.
    if (!host_->invitationsOn()) {
        dotrs_IChsSdRspGMApply(1, userid);
        return;
    }
    if (host_->user_IsInPS(userid)) {
        // The inviter gets the code for no answer, and the extra ps_04 command is sent to him as
        // well.
        dotrs_IChsSdRspGMApply(2, userid);
        host_->do_SendUsCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    // An invitation already open, conditions being settled or a running game each make the user
    // busy; code 5 is what applyAnswerKey maps to MSG_USERBEENAPPING.
    if (host_->USIs_GmApping() || host_->USIs_GmRsting() || host_->UsIs_GmPlying()) {
        dotrs_IChsSdRspGMApply(5, userid);
        return;
    }
    const TKXGoUserInfo* user = host_->get_UserInfo_InAll(userid);
    // Returns before the flag below is raised, so an unknown user cannot leave it standing.
    if (!user) return;
    // Raised for as long as the dialog is open: a second invitation handled meanwhile is answered
    // with 5 and opens no second dialog. It has to be lowered again at the end.
    host_->USIs_GmApping() = true;
    const QString invitation =
        user->user_nickname + QStringLiteral("（") + TKXGoUserInfo::getUserICHSLevelString(user->us_ichs_level) +
        QStringLiteral(" ") + num(user->us_ichs_wins) + text("USER_WINCT") + QStringLiteral(" ") +
        num(user->us_ichs_fails) + text("USER_FAILCT") + QStringLiteral("）") + text("MSG_GAMEAPPLY");
    QString notice = text("GAME_APPICGM");
    // The placeholder is the literal text %1%, so it is replaced as a string; QString::arg would
    // leave the last percent sign behind.
    notice.replace(QStringLiteral("%1%"), user->user_nickname);
    host_->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(notice, QLatin1String(kRed)), true);
    // With the main window hidden no dialog is shown, and this value goes out as if the time had
    // run out.
    qint32 answer = 2;
    if (host_->isMainWindowVisible()) {
        const int result = host_->showInvitation(userid, invitation);
        // Translates the dialog's result into the answer code: 1 becomes 0 (accepted), 2 becomes 1
        // (refused), and anything else becomes 2.
        answer = result == 1 ? 0 : (result == 2 ? 1 : 2);
    }
    // Automatic applications stop before the acceptance is sent, so none goes out once a game has
    // been agreed.
    if (answer == 0) host_->auto_AppGmStop();
    dotrs_IChsSdRspGMApply(answer, userid);
    host_->USIs_GmApping() = false;
}

void TKXIChsTrsBean::dotrs_IChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr) {
    if (!host_) return;
    const TKXGoUserInfo* user = host_->get_UserInfo_InAll(useid);
    const char* key = applyAnswerKey(resint);
    if (!user) return;
    // A code without a text, such as 4, leaves just the nickname and a blank.
    const QString line = user->user_nickname + QStringLiteral(" ") + (key ? text(key) : QString());
    // Any answer but 0 lets the automatic applications go on, and the reason is shown in red in
    // the hall.
    if (resint != 0) {
        host_->auto_AppGmContinue();
        host_->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(line, QLatin1String(kRed)), true);
        return;
    }
    host_->auto_AppGmStop();
    host_->do_CnlDBScrCnt_IC();
    host_->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString(line, QLatin1String(kGreen)), true);
    // The user is asked for the kind of game only when candbscr is set; otherwise kind 2 is sent
    // without a question.
    const qint32 kind = candbscr ? host_->chooseGameKind(user->user_nickname, user->usScore_IC) : 2;
    dSnd_GmTpSel_IC(kind, useid);
}

// ---------------------------------------------------------------- rooms

void TKXIChsTrsBean::dotrs_CrtIChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                           const QString& user_challenger) {
    if (!host_) return;
    // From here on the user counts as busy, so invitations that arrive while the conditions are
    // being settled are answered with 5.
    host_->USIs_GmRsting() = true;
    host_->dts_NmGmRdyOrCnl(kChessTypeIChess, false, true);
    // The server has already assigned the room, so it is told that the user leaves when no further
    // tab can be opened.
    if (!host_->can_OpenNewRoom()) {
        host_->dts_SndExtRmMsg(roomid);
        return;
    }
    TKXIChsPlayRoomTarget* room = host_->openPlayRoom(roomid);
    if (!room) return;
    // Both players get this message, and the comparison with the local id decides which side this
    // client is on.
    const bool owner = user_room == host_->localUserId();
    const TKXGoUserInfo* other = host_->get_UserInfo_InAll(owner ? user_challenger : user_room);
    const TKXGoUserInfo* self = host_->get_UserInfo_InAll(host_->localUserId());
    // The order is owner, then challenger, on both clients. If b owns the room and a is local,
    // other is b and self is a, which gives b, a.
    room->add_Mainuser(owner ? self : other, owner ? other : self);
    room->set_ModeConsult();
    room->set_RMType_GMPlay();
    room->set_IsRmGming(false);
    room->set_RdyBtns(true, false, true);
    room->doGm_HeartBeat(true);
    // Only the owner proposes conditions; the challenger's client waits for them to arrive. The
    // delayed call keeps the room number and not the pointer, as the room may be closed before it
    // runs.
    if (owner)
        host_->afterMessage([this, roomid, gametype, user_challenger] {
            dotrs_IChsFirstShowGmConsultDlg(roomid, gametype, user_challenger);
        });
}

void TKXIChsTrsBean::dotrs_IChsCrtGmRm(qint32 roomid) {
    if (!host_) return;
    if (TKXIChsPlayRoomTarget* room = host_->openPlayRoom(roomid)) {
        // The user opened this room without an opponent, so he is entered as owner and the room
        // waits.
        room->set_RMUserOwner(host_->get_UserInfo_InAll(host_->localUserId()));
        room->set_ModeWait();
    }
}

void TKXIChsTrsBean::dotrs_IChsSetGmRmRival(qint32 roomid, qint32 isok) {
    TKXIChsPlayRoomTarget* room = playRoom(roomid);
    // Only a refusal needs work here; other values and rooms that are no longer open are ignored.
    if (!room || isok != kRivalRefused) return;
    // Acts on the owner's client alone, and only while a challenger is still entered.
    if (room->get_UserRoom() != host_->localUserId() || room->get_UserChallenger().isEmpty()) return;
    const TKXGoUserInfo* rival = host_->get_UserInfo_InAll(room->get_UserChallenger());
    // Falls back to the user id when the rival is no longer in the host's lists.
    const QString nick = rival ? rival->user_nickname : room->get_UserChallenger();
    host_->Show_KXFMsgDlg(nick + QStringLiteral("  ") + text("MSG_CHGERREFUSE"));
    // Emptying the seat lets the room take another challenger.
    room->set_UserChallenger(QString());
}

// ---------------------------------------------------------------- conditions

void TKXIChsTrsBean::dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, const TKXIChsGameRuleInfo& ruleinfo,
                                                     const QString& userother) {
    if (!host_) return;
    const TKXGoUserInfo* other = host_->get_UserInfo_InAll(userother);
    TKXIChsPlayRoomTarget* room = playRoom(roomid);
    // The talks cannot begin without the opponent or the room, so the busy flag is lowered;
    // otherwise further invitations would go on being turned away.
    if (!other || !room) {
        host_->USIs_GmRsting() = false;
        return;
    }
    TKXIChsGameRuleInfo chosen;
    const int result = host_->showConsultDlg(true, &ruleinfo, ruleinfo.game_type,
                                             host_->get_UserInfo_InAll(host_->localUserId()), other, other, chosen);
    // The pointer from before the dialog may be stale by now, so the room is fetched again by its
    // number.
    room = playRoom(roomid);
    if (!room) return;
    // Refusing undoes the preparation: the heartbeat stops, the seat is emptied, the room waits
    // again, and the server hears 1. The argument true tells the room that this user refused;
    // dotrs_IChsRecGmConsultResult passes false when the other side did.
    if (result == kConsultRefused) {
        room->doGm_HeartBeat(false);
        room->set_UserChallenger(QString());
        room->set_ModeWait();
        sendConsultResult(1, roomid);
        room->set_GmConsultFalse(true);
        host_->USIs_GmRsting() = false;
        return;
    }
    // Any result but a refusal sends the proposal. The rule is also stored in the room, because
    // dotrs_GMPlayStart reads it from there once the other side accepts.
    room->set_ModeConsult();
    room->set_GmRule(chosen);
    sendConsult(30010, roomid, chosen);
}

void TKXIChsTrsBean::dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother) {
    // The first proposal starts from a default rule in which only the game type is fixed.
    TKXIChsGameRuleInfo rule;
    rule.game_type = gametype;
    dotrs_IChsFirstShowGmConsultDlg(roomid, rule, userother);
}

// Serves both a first proposal (edited false) and a changed one sent back (edited true). The flag
// decides whether a refusal may be automatic and who has to act after an acceptance.
void TKXIChsTrsBean::consultReceived(qint32 roomid, const TKXIChsGameRuleInfo& ruleinfo, bool edited) {
    if (!host_) return;
    TKXIChsPlayRoomTarget* room = playRoom(roomid);
    if (!room) {
        host_->USIs_GmRsting() = false;
        return;
    }
    // A room without an owner has nobody to agree with, so the heartbeat and the busy flag are
    // ended and no dialog is shown.
    if (room->get_UserRoom().isEmpty()) {
        room->doGm_HeartBeat(false);
        host_->USIs_GmRsting() = false;
        return;
    }
    const QString self = host_->localUserId();
    // Conditions are the players' business: a watcher is asked nothing.
    if (room->get_UserRoom() != self && !room->get_UserChallenger().isEmpty() && room->get_UserChallenger() != self)
        return;
    if (room->get_UserChallenger().isEmpty()) room->set_UserChallenger(self);
    const bool owner = room->get_UserRoom() == self;
    if (!owner) room->set_UserChallenger(self);
    const QString otherId = owner ? room->get_UserChallenger() : room->get_UserRoom();
    // Only a first proposal is refused automatically when the opponent is in PS; a changed one
    // still reaches the dialog.
    if (!edited && host_->user_IsInPS(otherId)) {
        sendConsultResult(1, roomid);
        host_->do_SendUsCmd(otherId, QStringLiteral("ps_04"));
        return;
    }
    TKXIChsGameRuleInfo chosen;
    const int result = host_->showConsultDlg(
        false, &ruleinfo, ruleinfo.game_type, host_->get_UserInfo_InAll(room->get_UserRoom()),
        host_->get_UserInfo_InAll(room->get_UserChallenger()), host_->get_UserInfo_InAll(otherId), chosen);
    // The room may have closed while the dialog was open.
    room = playRoom(roomid);
    if (!room) return;
    if (result == kConsultRefused) {
        room->set_GmConsultFalse(true);
        sendConsultResult(1, roomid);
        room->doGm_HeartBeat(false);
        host_->USIs_GmRsting() = false;
        return;
    }
    if (result == kConsultAccepted) {
        TKXIChsGameRuleInfo mine;
        mine.set_Rule(&ruleinfo);
        // The proposer sends the rule as stored in his own room, with stone_col as his colour. It
        // is turned round here so that this room holds the local player's colour: white for him
        // becomes black for this client.
        mine.doRevert_Color();
        if (!edited) {
            sendConsultResult(0, roomid);
            // The rule must be in the room before dotrs_GMPlayStart, which takes the colours from
            // it. That call returns at once on a client that does not own the room.
            room->set_GmRule(mine);
            dotrs_GMPlayStart(roomid);
            return;
        }
        room->set_GmRule(mine);
        // After a changed proposal the sides differ: the rival reports 0 and waits, while the
        // owner sends no result and starts the game, which itself informs the server through
        // 30013.
        if (!owner)
            sendConsultResult(0, roomid);
        else
            dotrs_GMPlayStart(roomid);
        return;
    }
    if (result == kConsultChanged) {
        // The changed rule is kept as well as sent, so if the other side accepts, the game starts
        // from exactly these conditions.
        room->set_GmRule(chosen);
        sendConsult(30012, roomid, chosen);
    }
}

// The conditions dialog waits for the user outside the message's handler.
void TKXIChsTrsBean::dotrs_IChsRecGmConsult(qint32 roomid, const TKXIChsGameRuleInfo& ruleinfo) {
    if (host_) host_->afterMessage([this, roomid, ruleinfo] { consultReceived(roomid, ruleinfo, false); });
}

void TKXIChsTrsBean::dotrs_IChsRecEditGmConsult(qint32 roomid, const TKXIChsGameRuleInfo& ruleinfo) {
    // The rule is captured by value, because the message's own objects may be gone when the
    // delayed call runs.
    if (host_) host_->afterMessage([this, roomid, ruleinfo] { consultReceived(roomid, ruleinfo, true); });
}

void TKXIChsTrsBean::dotrs_IChsRecGmConsultResult(qint32 roomid, bool rst) {
    TKXIChsPlayRoomTarget* room = playRoom(roomid);
    if (!room) return;
    // Both outcomes can reach either player. On acceptance only the owner's client goes beyond the
    // checks in dotrs_GMPlayStart; on refusal the heartbeat and the busy flag end here.
    if (rst) {
        dotrs_GMPlayStart(roomid);
        return;
    }
    room->doGm_HeartBeat(false);
    host_->USIs_GmRsting() = false;
    room->set_GmConsultFalse(false);
}

void TKXIChsTrsBean::dotrs_IChsRecGmConsultLKON(qint32 roomid, const QString& wtuserid, const QString& bkuserid,
                                                const TKXIChsGameRuleInfo& ruleinfo) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->ini_RmInfo_BegLkOn(wtuserid, bkuserid, ruleinfo);
}

// ---------------------------------------------------------------- colours and start

void TKXIChsTrsBean::dotrs_GMPlayStart(qint32 roomid) {
    TKXIChsPlayRoomTarget* room = playRoom(roomid);
    // The owner alone settles the colours. If both clients drew lots, each could come to a
    // different result.
    if (!room || !room->can_GmStart() || room->get_UserRoom() != host_->localUserId()) return;
    TKXIChsGameRuleInfo rule;
    rule.set_Rule(&room->GM_RuleInfo());
    // With no colour agreed, lots are drawn: 0 gives the owner white, 1 gives him black. The draw
    // is stored before white's user id is worked out from it.
    if (rule.stone_col == ichess::KXIC_COL_NONE) {
        rule.stone_col = host_->get_RandomInt(2) == 0 ? ichess::KXIC_COL_WHITE : ichess::KXIC_COL_BLACK;
        room->set_GmRule(rule);
    }
    const QString white = rule.stone_col == ichess::KXIC_COL_WHITE ? host_->localUserId() : room->get_UserChallenger();
    // The server gets the id of the player with white, not a colour, so the message means the same
    // to everyone. The owner then starts his own room by the method that dotrs_IChsRecStCol uses.
    sendTrs(30013, {num(roomid), white});
    dotrs_IChsGMBegin(roomid, white);
}

void TKXIChsTrsBean::dotrs_IChsRecStCol(qint32 roomid, const QString& firstuser) {
    dotrs_IChsGMBegin(roomid, firstuser);
}

void TKXIChsTrsBean::dotrs_IChsGMBegin(qint32 roomid, const QString& firstuser) {
    TKXIChsPlayRoomTarget* room = playRoom(roomid);
    // can_GmStart keeps a repeated start message from restarting a game.
    if (!room || !room->can_GmStart()) return;
    TKXIChsGameRuleInfo rule;
    rule.set_Rule(&room->GM_RuleInfo());
    // Turns white's id back into the local view: if it is a, the client of a stores white and the
    // opponent's stores black.
    rule.stone_col = firstuser == host_->localUserId() ? ichess::KXIC_COL_WHITE : ichess::KXIC_COL_BLACK;
    room->set_GmRule(rule);
    room->set_RMType_GMPlay();
    room->set_GmStart();
    host_->dts_NmGmRdyOrCnl(kChessTypeIChess, false, true);
}

// ---------------------------------------------------------------- the game

void TKXIChsTrsBean::dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) {
    // The remaining time moves behind the two points in the room's call.
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->doother_GoStone(usid, srcpt, dstpt, lefttime, pwchg);
}

// The short form knows no user and passes an empty id, so the room has to cope with one. The
// answer and the StdOff messages below are paired in the same way.
void TKXIChsTrsBean::dotrs_IChsRecRegApp(qint32 roomid) { dotrs_IChsRecRegApp(roomid, QString()); }

void TKXIChsTrsBean::dotrs_IChsRecRegApp(qint32 roomid, const QString& userid) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->do_RecRegApp(userid);
}

void TKXIChsTrsBean::dotrs_IChsRecRegRst(qint32 roomid, bool isgree) { dotrs_IChsRecRegRst(roomid, QString(), isgree); }

void TKXIChsTrsBean::dotrs_IChsRecRegRst(qint32 roomid, const QString& userid, bool isgree) {
    // The room takes the answer before the user, the reverse of this method's parameters;
    // do_RecStdOffRsp does likewise.
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->do_RecRegRsp(isgree, userid);
}

void TKXIChsTrsBean::dotrs_IChsRecStdOffApp(qint32 roomid) { dotrs_IChsRecStdOffApp(roomid, QString()); }

void TKXIChsTrsBean::dotrs_IChsRecStdOffApp(qint32 roomid, const QString& userid) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->do_RecStdOffApp(userid);
}

void TKXIChsTrsBean::dotrs_IChsRecStdOffRst(qint32 roomid, bool isgree) {
    dotrs_IChsRecStdOffRst(roomid, QString(), isgree);
}

void TKXIChsTrsBean::dotrs_IChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->do_RecStdOffRsp(isgree, userid);
}

void TKXIChsTrsBean::dotrs_IChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->do_RecGmOverRst(userid, overrst);
}

void TKXIChsTrsBean::dts_IChsGMRMNtMngResult(qint32 rmid, qint32 resid) {
    TKXIChsPlayRoomTarget* room = playRoom(rmid);
    if (!room) return;
    // Turns the result number into the code text a normal game end carries: 3 gives SJT, 1 gives
    // WJ+, and any other number, 0 included, gives WJ-. The user id stays empty.
    const QString code =
        resid == 3 ? QStringLiteral("SJT") : (resid == 1 ? QStringLiteral("WJ+") : QStringLiteral("WJ-"));
    room->do_RecGmOverRst(QString(), code);
}

// ---------------------------------------------------------------- re-game

void TKXIChsTrsBean::askReGame(qint32 rmid, const QString& question, qint32 newcol,
                               const std::function<void()>& accepted, bool secondForm) {
    TKXIChsPlayRoomTarget* room = playRoom(rmid);
    // A re-game needs both seats filled; if one is empty, no question is asked and no answer is
    // sent.
    if (!room || room->get_UserRoom().isEmpty() || room->get_UserChallenger().isEmpty()) return;
    const QString caption = text("MSG_REGM") + QStringLiteral("( ") + num(rmid) + QStringLiteral(" ") +
                            text("USPOS_GMRMNMICHS") + QStringLiteral(" )");
    const bool isok = host_->askQuestion(caption, question) != kAnswerNo;
    // The user may have closed the room during the question, and then no answer is sent at all.
    room = playRoom(rmid);
    if (!room) return;
    if (isok) {
        TKXIChsGameRuleInfo rule;
        rule.set_Rule(&room->GM_RuleInfo());
        rule.stone_col = newcol;
        // The new colour is stored before accepted() runs. The callback copies the room's rule and
        // changes only its own field, so the colour survives.
        room->set_GmRule(rule);
        accepted();
    } else {
        room->set_UserChallenger(QString());
    }
    // The answer's id depends on the side and on the form: the owner uses 30031 or, for the second
    // form, 30034; the rival uses 30032 or 30035.
    const bool owner = room->get_UserRoom() == host_->localUserId();
    if (secondForm)
        owner ? dotrs_IChsRmOwnerRspReGm_CT(rmid, isok) : dotrs_IChsRmRivalRspReGm_CT(rmid, isok);
    else
        owner ? dotrs_IChsRmOwnerRspReGm(rmid, isok) : dotrs_IChsRmRivalRspReGm(rmid, isok);
}

void TKXIChsTrsBean::dotrs_IChsRecQyReGm(qint32 rmid, qint32 gmtp) {
    TKXIChsPlayRoomTarget* room = playRoom(rmid);
    if (!room) return;
    // The players swap colours: black becomes white, and any other stored value, KXIC_COL_NONE
    // included, becomes black.
    const qint32 newcol =
        room->GM_RuleInfo().stone_col == ichess::KXIC_COL_BLACK ? ichess::KXIC_COL_WHITE : ichess::KXIC_COL_BLACK;
    // The question names a change of game type only when gmtp differs from the room's current one.
    const QString question = text(gmtp != room->GM_RuleInfo().game_type ? "MSG_REGM_COLGMTPCG" : "MSG_REGM_BWTRS");
    askReGame(
        rmid, question, newcol,
        [this, rmid, gmtp] {
            // Runs only after a yes, so a refused re-game leaves the old game type in place. The
            // room is looked up again because the question was open in between.
            if (TKXIChsPlayRoomTarget* r = playRoom(rmid)) {
                TKXIChsGameRuleInfo rule;
                rule.set_Rule(&r->GM_RuleInfo());
                rule.game_type = gmtp;
                r->set_GmRule(rule);
            }
        },
        false);
}

void TKXIChsTrsBean::dotrs_IChsRecQyReGm_CT(qint32 rmid, const QString& whiteusid) {
    if (!playRoom(rmid)) return;
    const bool selfWhite = whiteusid == host_->localUserId();
    // The colour follows from the id of the player with white instead of being swapped. The game
    // type stays as it is, hence the empty callback.
    askReGame(
        rmid, text(selfWhite ? "MSG_REGM_OTHERYD" : "MSG_REGM_SELFYD"),
        selfWhite ? ichess::KXIC_COL_WHITE : ichess::KXIC_COL_BLACK, [] {}, true);
}

void TKXIChsTrsBean::reGameAnswered(qint32 rmid, bool isok, bool secondForm) {
    TKXIChsPlayRoomTarget* room = playRoom(rmid);
    if (!room || room->get_UserRoom().isEmpty() || room->get_UserChallenger().isEmpty()) return;
    if (isok) {
        // Only the owner asks for the start, under 30036 for the second form and 30033 otherwise,
        // and starts his room at once. Any other client returns here.
        if (room->get_UserRoom() != host_->localUserId()) return;
        secondForm ? dotrs_IChsReqReGmStart_CT(rmid) : dotrs_IChsReqReGmStart(rmid);
        room->set_GmStart();
        return;
    }
    // After a no, the refusal is noted in the room and the challenger's seat is emptied, with the
    // id standing in for an unknown nickname.
    const TKXGoUserInfo* rival = host_->get_UserInfo_InAll(room->get_UserChallenger());
    room->add_GameInfo((rival ? rival->user_nickname : room->get_UserChallenger()) + QStringLiteral(" ") +
                       text("MSG_REGM_DENY"));
    room->set_UserChallenger(QString());
}

void TKXIChsTrsBean::dotrs_IChsRecRspReGm(qint32 rmid, bool isok) { reGameAnswered(rmid, isok, false); }

void TKXIChsTrsBean::dotrs_IChsRecRspReGm_CT(qint32 rmid, bool isok) { reGameAnswered(rmid, isok, true); }

void TKXIChsTrsBean::dotrs_IChsRecReGmStart(qint32 rmid) {
    // No rule comes with this message; the room starts with the colour and type stored when the
    // re-game was accepted.
    if (TKXIChsPlayRoomTarget* room = playRoom(rmid)) room->set_GmStart();
}

void TKXIChsTrsBean::dotrs_IChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& wtusid,
                                                const QString& bkusid) {
    TKXIChsPlayRoomTarget* room = playRoom(rmid);
    if (!room || room->get_UserRoom().isEmpty()) return;
    TKXIChsGameRuleInfo rule;
    rule.set_Rule(&room->GM_RuleInfo());
    // The new game type is stored before the watching room is set up again, so the room and the
    // set-up use the same rule.
    rule.game_type = gmtp;
    room->set_GmRule(rule);
    room->ini_RmInfo_BegLkOn(wtusid, bkusid, rule);
}

void TKXIChsTrsBean::dotrs_IChsRecReGmStartLKOn_CT(qint32 rmid, const QString& wtusid, const QString& bkusid) {
    TKXIChsPlayRoomTarget* room = playRoom(rmid);
    if (!room || room->get_UserRoom().isEmpty()) return;
    // The game type does not change in this form, so the room's present rule is used again.
    room->ini_RmInfo_BegLkOn(wtusid, bkusid, room->GM_RuleInfo());
}

// ---------------------------------------------------------------- disconnections, watching

void TKXIChsTrsBean::dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) {
    // Goes through chsRoom, not playRoom, so the search is not limited to the play and watching
    // rooms on the tabs.
    if (TKXChsRoomTarget* room = chsRoom(roomid)) route_ChsDisconnect(*room, usid, usnick);
}

void TKXIChsTrsBean::dotrs_IChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->dotm_gmtmoverflow(usid, usnick);
}

void TKXIChsTrsBean::dotrs_IChsRecGmInvalidByDiscont(qint32 roomid) {
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid)) room->dotm_gmfail();
}

void TKXIChsTrsBean::dotrs_IChsUsCmBackToGmSelf(qint32 roomid, qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                                const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stdcut,
                                                const TKXIChsGameRuleInfo& gmrule,
                                                const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist) {
    if (!host_) return;
    // The returning player's room is opened, not looked up, and gets everything needed to go on:
    // times, players, rule, moves and users.
    if (TKXIChsPlayRoomTarget* room = host_->openPlayRoom(roomid))
        room->dotm_ReCCmBackToGmSelf(wtlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stdcut, gmrule, strec, uslist);
}

void TKXIChsTrsBean::dotrs_IChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool owniswhite,
                                                 qint32 wtlftm, qint32 bklftm) {
    // For the side that stayed, the room has to be open already, and only the times and the
    // returning user are passed on.
    if (TKXIChsPlayRoomTarget* room = playRoom(roomid))
        room->dotm_ReCCmBackToGmOther(usid, usisown, owniswhite, wtlftm, bklftm);
}

TKXIChsPlayRoomTarget* TKXIChsTrsBean::openWatchingRoom(qint32 roomid, const QStringList& uslist) {
    // The common start of the watching rooms: opens the tab and enters the users, after which the
    // caller fills in the game. A result that is not null also means host_ is set.
    if (!host_) return nullptr;
    TKXIChsPlayRoomTarget* room = host_->openPlayRoom(roomid);
    if (room) room->add_userList(uslist);
    return room;
}

void TKXIChsTrsBean::dotrs_IChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid) {
    TKXIChsPlayRoomTarget* room = openWatchingRoom(roomid, uslist);
    if (!room) return;
    // An owner missing from the host's lists is simply not entered; the room still opens and
    // waits.
    if (const TKXGoUserInfo* owner = host_->get_UserInfo_InAll(usownerid)) room->set_RMUserOwner(owner);
    room->set_ModeWait();
}

void TKXIChsTrsBean::dotrs_IChsCrtLkOnGmRmSAT(qint32 roomid, const TKXIChsGameRuleInfo& gmrule,
                                              const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                              const QString& rmowner, const QString& rmrival, const QString& wtnick,
                                              const QString& bknick, qint32 wtlev, qint32 bklev, bool owisWhite,
                                              qint32 owlftm, qint32 rvlftm) {
    if (TKXIChsPlayRoomTarget* room = openWatchingRoom(roomid, uslist))
        room->ini_RmInfo_SAT(gmrule, strec, uslist, rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, owlftm,
                             rvlftm);
}

void TKXIChsTrsBean::dotrs_IChsCrtLkOnGmRmOVR(qint32 roomid, const TKXIChsGameRuleInfo& gmrule,
                                              const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                              const QString& wtnick, const QString& bknick, qint32 wtlevel,
                                              qint32 bklevel, const QString& ovrst, const QString& usownerid) {
    // For a finished game: the result text ovrst comes with the moves, and no remaining times are
    // passed.
    if (TKXIChsPlayRoomTarget* room = openWatchingRoom(roomid, uslist))
        room->ini_RmInfo_OVR(gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid);
}

// ---------------------------------------------------------------- the after-game review

void TKXIChsTrsBean::sendRoom(qint32 trsid, qint32 rmid) { sendTrs(trsid, {num(rmid)}); }

void TKXIChsTrsBean::sendRoomStep(qint32 trsid, qint32 rmid, qint32 stdx) { sendTrs(trsid, {num(rmid), num(stdx)}); }

void TKXIChsTrsBean::dts_IChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid) { sendTrs(30054, {num(rmid), usid}); }

void TKXIChsTrsBean::review(qint32 rmid, void (TKXRoomReviewTarget::*step)()) {
    // Shared body for review steps that take no argument: the caller names the member function,
    // and it is run on the room's review object if the room is open.
    if (TKXIChsPlayRoomTarget* room = playRoom(rmid)) (room->roomReview().*step)();
}

void TKXIChsTrsBean::dts_IChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid) {
    if (TKXIChsPlayRoomTarget* room = playRoom(rmid)) room->roomReview().fp_SelChgUser(usid);
}

void TKXIChsTrsBean::dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) {
    // Review moves and marks go to the room itself, while the choice of user and the end go to its
    // roomReview() object.
    if (TKXIChsPlayRoomTarget* room = playRoom(rmid)) room->fp_RecMoveStone(srcpt, dstpt, pwchg);
}

void TKXIChsTrsBean::dts_IChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) {
    if (TKXIChsPlayRoomTarget* room = playRoom(rmid)) room->fp_RecAddMark(srcpt, admk);
}

void TKXIChsTrsBean::dts_IChsRecEndFP_FP(qint32 rmid) {
    if (TKXIChsPlayRoomTarget* room = playRoom(rmid)) room->roomReview().fp_End(true);
}

void TKXIChsTrsBean::dotrs_IChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const TKXIChsGameRuleInfo& gmrule,
                                                 const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                                 const QString& wtnick, const QString& bknick, qint32 wtlevel,
                                                 qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                                 const QString& dschgusid, qint32 stdx) {
    // ini_RmInfo_FPSingle takes no user list; the users are already entered by openWatchingRoom.
    if (TKXIChsPlayRoomTarget* room = openWatchingRoom(roomid, uslist))
        room->ini_RmInfo_FPSingle(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx);
}

void TKXIChsTrsBean::dotrs_IChsCrtLkOnGmRmFP_Sty(qint32 roomid, const TKXIChsGameRuleInfo& gmrule,
                                                 const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist,
                                                 const QString& wtnick, const QString& bknick, qint32 wtlevel,
                                                 qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                                 const QString& dschgusid, qint32 stdx,
                                                 const QList<ichess::KXIC_MOVPOS>& stdyrec,
                                                 const QList<ichess::KXIC_MARK>& mkrec) {
    if (TKXIChsPlayRoomTarget* room = openWatchingRoom(roomid, uslist))
        room->ini_RmInfo_FUStudy(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx,
                                 stdyrec, mkrec);
}

// ---------------------------------------------------------------- chat and diagrams

void TKXIChsTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) {
    // Negative numbers do not stand for a room, and the line is dropped before any text is built.
    if (roomid < 0 || !host_) return;
    // Both the plain message and the finished HTML are handed on, so the receiving room can use
    // either.
    const QString html = host_->get_ShowChatMsg_New(userid, msg, kChessTypeIChess);
    if (TKXChsRoomTarget* room = chsRoom(roomid)) route_ChsChat(*room, userid, msg, html);
}

void TKXIChsTrsBean::dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    if (rmid < 0) return;
    // A room found here ends the search; bocGameRoom is asked only when chsRoom has nothing under
    // the number.
    if (TKXChsRoomTarget* room = chsRoom(rmid)) {
        route_ChsDiagram(*room, sminfo);
        return;
    }
    // The broadcast rooms, commentator's and watchers'.
    if (ichess::TKXICBocGameTarget* boc = bocGameRoom(rmid)) boc->rec_ScmDgmByUser(sminfo);
}

TKXChsRoomTarget* TKXIChsTrsBean::chsRoom(qint32 roomid) const {
    TKXChsRoomTarget* room = host_ ? host_->get_ChsRoom(roomid) : nullptr;
    // A room of another chess type under the same number is treated as missing, so its messages
    // are not mixed up with these.
    return room && room->get_ChessType() == kChessTypeIChess ? room : nullptr;
}
