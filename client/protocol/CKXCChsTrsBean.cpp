/*
 * Turns the Chinese chess messages into actions on room frames and the user's actions into
 * numbered messages. Senders write their arguments as a list of texts after a message number;
 * receivers look the room up by its number and hand the data on, and do nothing when it is no
 * longer open. A game passes through application, room set-up, negotiation of conditions and
 * start, then play, review or a rematch. The flags USIs_GmApping and USIs_GmRsting in the host
 * span several of these steps, so a path that breaks off has to lower the one it holds.
 */
#include "CKXCChsTrsBean.h"
#include "MessageParams.h"

#include "CChsMessageBlocks.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/model/GameTypes.h"

#include <QTime>

#include <exception>
#include <iterator>

using namespace cchess;

namespace {

// Transactions the handler sends itself.
constexpr qint32 kTrsRspApply = 20002;
// Sent by the applicant once the other user has accepted, with the game kind that was settled on.
constexpr qint32 kTrsGmTpSel = 20003;
// The first conditions go out under this number and changed ones under 20012, with the same
// fields; the answer 20011 serves for both.
constexpr qint32 kTrsConsult = 20010;
constexpr qint32 kTrsConsultAnswer = 20011;
constexpr qint32 kTrsConsultEdit = 20012;
constexpr qint32 kTrsFirstMover = 20013;
// A rematch uses three numbers: the owner's answer, the rival's answer and the owner's request to
// start. The CT numbers repeat the three for the rematch whose question names the red player
// instead of exchanging the colours.
constexpr qint32 kTrsOwnerReGm = 20031;
constexpr qint32 kTrsRivalReGm = 20032;
constexpr qint32 kTrsReqReGm = 20033;
constexpr qint32 kTrsOwnerReGmCT = 20034;
constexpr qint32 kTrsRivalReGmCT = 20035;
constexpr qint32 kTrsReqReGmCT = 20036;
constexpr qint32 kTrsRuleEqGm = 20037;
constexpr qint32 kTrsSetRival = 20042;
constexpr qint32 kTrsDisconTmFlow = 2150;
// Contest rooms have their own numbers for moves, draws and endings; 20207 is the contest form of
// the play room's 20037.
constexpr qint32 kTrsCntMove = 20200;
constexpr qint32 kTrsCntDraw = 20201;
constexpr qint32 kTrsCntDrawAnswer = 20202;
constexpr qint32 kTrsCntTimeOut = 20203;
constexpr qint32 kTrsCntSurrender = 20204;
constexpr qint32 kTrsCntRuleLoss = 20205;
constexpr qint32 kTrsCntBoardWin = 20206;
constexpr qint32 kTrsCntRuleDraw = 20207;
// The state of a contest game while it is played.
constexpr qint32 kCntGameRunning = 3;

// Answers to applications and conditions, results of the dialogs.
constexpr qint32 kAnsAccepted = 0;
// The application answers double as indexes into kAnswerKeys in dotrs_CChsRecGMResponse, so a
// changed number needs a changed table. Accepted and refused also serve as the answers to
// conditions.
constexpr qint32 kAnsRefused = 1;
constexpr qint32 kAnsNotInTime = 2;
constexpr qint32 kAnsNoRoom = 3;
constexpr qint32 kAnsBusy = 5;
// Dialog results are numbered differently from the answers: 1 is agreement here but refusal among
// the answers, so a result has to be translated before it is sent.
constexpr qint32 kDlgAgreed = 1;
constexpr qint32 kDlgRefused = 2;
constexpr qint32 kDlgChanged = 4;
// The one value that dotrs_CChsSetGmRmRival acts on; other values leave the room as it is.
constexpr qint32 kRivalRefused = 3;

const QString kColourAlert = QStringLiteral("#b10006");
const QString kColourAccepted = QStringLiteral("#165208");

// Players and watchers use the same frame class, so a lookup by number has to accept both room
// types.
bool isPlayType(qint32 type) { return type == kRmTpPlay || type == kRmTpPlayWatch; }

// The colour the own user plays after a rematch with exchanged colours.
qint32 otherColour(qint32 colour) { return colour != KXCC_COL_BK ? KXCC_COL_BK : KXCC_COL_RD; }

// Gives 0 or 1 from the seconds of the wall clock: at second 37 it is 1, at second 38 it is 0. Two
// calls within one second give the same bit.
qint32 timeParity() { return QTime::currentTime().second() % 2; }

}  // namespace

// ---- lookups and queries ----

QString TKXCChsTrsBean::localUserId() const { return host_ ? host_->USER_INFO().user_id : QString(); }

// Finds the play or watching room of a number among the tabs; number, room type and chess type
// must all match. An exception during the search counts as no room. A room returned also means
// host_ is set, which is why callers go on to use host_ without testing it.
TFrameCCHSPlayRoomTarget* TKXCChsTrsBean::playRoom(qint32 roomid) const {
    if (!host_) return nullptr;
    try {
        for (TKXCChsFrameTarget* frame : host_->get_RoomTabFrames()) {
            if (!frame || frame->get_RoomNum() != roomid || !isPlayType(frame->get_RoomType()) ||
                frame->get_ChessType() != kChessTypeCChess)
                continue;
            // A frame can match in number and type and still have no play room behind it; the
            // search then goes on to the next frame.
            if (TFrameCCHSPlayRoomTarget* room = frame->asPlayRoom()) return room;
        }
    } catch (const std::exception&) {}
    return nullptr;
}

TFrameCCHSPlayRoomTarget* TKXCChsTrsBean::get_CChsGamePlayRoom(qint32 roomid) const { return playRoom(roomid); }

// Finds a student's room alone, type 4. A teacher's room of the same number is left to
// get_CChsSclRoom, so the two lookups do not return each other's frames.
TKXCChsSclLkOnTarget* TKXCChsTrsBean::sclLkOnRoom(qint32 roomid) const {
    if (!host_) return nullptr;
    for (TKXCChsFrameTarget* frame : host_->get_RoomTabFrames()) {
        if (!frame || frame->get_RoomNum() != roomid || frame->get_RoomType() != kRmTpSclStudent ||
            frame->get_ChessType() != kChessTypeCChess)
            continue;
        if (TKXCChsSclLkOnTarget* room = frame->asSclLkOnRoom()) return room;
    }
    return nullptr;
}

// Finds a Chinese chess frame of whatever room type. It asks the host by number instead of going
// through the tabs, so it also reaches a contest room shown in a full-screen window.
TKXCChsFrameTarget* TKXCChsTrsBean::chsFrame(qint32 roomid) const {
    if (!host_) return nullptr;
    TKXCChsFrameTarget* frame = host_->get_RoomFrame(roomid);
    return frame && frame->get_ChessType() == kChessTypeCChess ? frame : nullptr;
}

// The text is empty when no play room of the number is open.
QString TKXCChsTrsBean::get_CChsGmRmLastQPInfo(qint32 roomid) const {
    const TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    return room ? room->get_LastGmQPInfo() : QString();
}

// Tells whether the own user is playing in a room on the tabs. A watching room, type 3, does not
// count, even while the game in it runs.
bool TKXCChsTrsBean::is_HaveGmRoomPlaying() const {
    if (!host_) return false;
    try {
        for (TKXCChsFrameTarget* frame : host_->get_RoomTabFrames()) {
            if (!frame || frame->get_ChessType() != kChessTypeCChess) continue;
            const qint32 type = frame->get_RoomType();
            if (type == kRmTpPlay && frame->asPlayRoom() && frame->asPlayRoom()->is_InPlyGming()) return true;
            if (type == kRmTpContest && frame->is_SelfPlayGming()) return true;
        }
    } catch (const std::exception&) {}
    return false;
}

// Unlike is_HaveGmRoomPlaying this accepts watching rooms too, and either of the two game states
// is enough. A null frame gives false.
bool TKXCChsTrsBean::is_RoomInGming(TKXCChsFrameTarget* rm) const {
    if (!rm || !isPlayType(rm->get_RoomType()) || rm->get_ChessType() != kChessTypeCChess) return false;
    const TFrameCCHSPlayRoomTarget* room = rm->asPlayRoom();
    return room && (room->Is_InGaming() || room->is_InPlyGming());
}

// An unknown number becomes a null frame, for which the overload above answers false.
bool TKXCChsTrsBean::is_RoomInGming(qint32 roomid) const { return is_RoomInGming(playRoom(roomid)); }

// Picks the rooms by the same tests as is_HaveGmRoomPlaying, but goes on through the whole list
// instead of stopping at the first match.
void TKXCChsTrsBean::doSurrend_All() {
    if (!host_) return;
    try {
        for (TKXCChsFrameTarget* frame : host_->get_RoomTabFrames()) {
            if (!frame || frame->get_ChessType() != kChessTypeCChess) continue;
            const qint32 type = frame->get_RoomType();
            if (type == kRmTpPlay && frame->asPlayRoom() && frame->asPlayRoom()->is_InPlyGming())
                frame->asPlayRoom()->doself_Surrender();
            else if (type == kRmTpContest && frame->is_SelfPlayGming())
                frame->do_SelfSurnd();
        }
    } catch (const std::exception&) {}
}

// ---- senders ----

void TKXCChsTrsBean::dotrs_CChsSdRspGMApply(qint32 resint, const QString& userid) {
    send(kTrsRspApply, {num(resint), userid});
}

void TKXCChsTrsBean::dSnd_GmTpSel_CC(qint32 gmtp, const QString& usid) { send(kTrsGmTpSel, {num(gmtp), usid}); }

// Nothing is sent from here: the move goes to the room itself together with its result code rst.
void TKXCChsTrsBean::dotrs_CChsGMGoStoneBySelf(qint32 roomid, QPoint srcpt, QPoint dstpt, qint32 rst) {
    if (TFrameCCHSPlayRoomTarget* room = playRoom(roomid)) room->doself_GoStone(srcpt, dstpt, rst);
}

// The caller must know which side it is on, since owner and rival answer under different numbers.
// askReGm makes that choice itself and sends the numbers directly.
void TKXCChsTrsBean::dotrs_CChsRmOwnerRspReGm(qint32 rmid, bool isok) { send(kTrsOwnerReGm, {num(rmid), flag(isok)}); }
void TKXCChsTrsBean::dotrs_CChsRmRivalRspReGm(qint32 rmid, bool isok) { send(kTrsRivalReGm, {num(rmid), flag(isok)}); }
void TKXCChsTrsBean::dotrs_CChsReqReGmStart(qint32 rmid) { send(kTrsReqReGm, {num(rmid)}); }
void TKXCChsTrsBean::dotrs_CChsRmOwnerRspReGm_CT(qint32 rmid, bool isok) {
    send(kTrsOwnerReGmCT, {num(rmid), flag(isok)});
}
void TKXCChsTrsBean::dotrs_CChsRmRivalRspReGm_CT(qint32 rmid, bool isok) {
    send(kTrsRivalReGmCT, {num(rmid), flag(isok)});
}
void TKXCChsTrsBean::dotrs_CChsReqReGmStart_CT(qint32 rmid) { send(kTrsReqReGmCT, {num(rmid)}); }
void TKXCChsTrsBean::dotrs_CChsGm_AppRuleEqGm(qint32 rmid) { send(kTrsRuleEqGm, {num(rmid)}); }

// For a user for whom user_IsInPS holds, no request goes out. The command ps_03 is passed to
// do_ReceiveUsCmd as if that user had sent it, so the caller meets the same reaction as to a real
// command.
void TKXCChsTrsBean::dotrs_CChsAppSetGmRmRival(qint32 roomid, const QString& usid) {
    if (host_ && host_->user_IsInPS(usid)) {
        host_->do_ReceiveUsCmd(usid, QStringLiteral("ps_03"));
        return;
    }
    send(kTrsSetRival, {num(roomid), usid});
}

void TKXCChsTrsBean::dotrs_CChsAppUsDisconTmFlow(qint32 roomid) { send(kTrsDisconTmFlow, {num(roomid)}); }

// Writes first and changed conditions in one fixed order: room, base time, step time, seconds,
// game kind, regret count, colour. The colour goes out as the sender holds it, meaning the
// sender's own stones; the receiving side turns it round when it agrees.
void TKXCChsTrsBean::sendConditions(qint32 trsid, qint32 roomid, const TKXCChsGameRuleInfo& rule) {
    send(trsid, {num(roomid), num(rule.time_base), num(rule.time_step), num(rule.time_sec), num(rule.game_type),
                 num(rule.regt_count), num(rule.stone_col)});
}

// Review senders.
void TKXCChsTrsBean::dts_CChsAppStartFP_FP(qint32 rmid) { send(20045, {num(rmid)}); }
// The single and five-step requests and the jump to the end carry the step index stdx; the jump to
// the start and the study requests send the room number alone.
void TKXCChsTrsBean::dts_CChsAppBKOne_FP(qint32 rmid, qint32 stdx) { send(20046, {num(rmid), num(stdx)}); }
void TKXCChsTrsBean::dts_CChsAppBK5_FP(qint32 rmid, qint32 stdx) { send(20047, {num(rmid), num(stdx)}); }
void TKXCChsTrsBean::dts_CChsAppBKST_FP(qint32 rmid) { send(20048, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsAppFDOne_FP(qint32 rmid, qint32 stdx) { send(20049, {num(rmid), num(stdx)}); }
void TKXCChsTrsBean::dts_CChsAppFD5_FP(qint32 rmid, qint32 stdx) { send(20050, {num(rmid), num(stdx)}); }
void TKXCChsTrsBean::dts_CChsAppFDED_FP(qint32 rmid, qint32 stdx) { send(20051, {num(rmid), num(stdx)}); }
void TKXCChsTrsBean::dts_CChsAppStdyBgn_FP(qint32 rmid) { send(20052, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsAppStdyOvr_FP(qint32 rmid) { send(20053, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid) { send(20054, {num(rmid), usid}); }
void TKXCChsTrsBean::dts_CChsAppWDChgPower_FP(qint32 rmid) { send(20055, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsAppMoveStone_FP(qint32 rmid, QPoint srcpt, QPoint dstpt) {
    send(20056, {num(rmid), num(srcpt.x()), num(srcpt.y()), num(dstpt.x()), num(dstpt.y())});
}
// The mark text comes before the coordinates in the message although it is the last parameter; the
// school room's 20073 has the same order.
void TKXCChsTrsBean::dts_CChsAppAddMark_FP(qint32 rmid, QPoint srcpt, const QString& admk) {
    send(20057, {num(rmid), admk, num(srcpt.x()), num(srcpt.y())});
}
void TKXCChsTrsBean::dts_CChsAppClrMark_FP(qint32 rmid) { send(20058, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsAppEndFP_FP(qint32 rmid) { send(20059, {num(rmid)}); }

// List and record requests.
void TKXCChsTrsBean::dts_CCReqVIDLIST(qint32 srchkey, const QString& srchdata, qint32 pageindex, qint32 schgrpid,
                                      qint32 schopmark) {
    send(20102, {num(srchkey), srchdata, num(pageindex), num(schgrpid), num(schopmark)});
}
void TKXCChsTrsBean::dts_CCReqVIDINFO(const QString& seqid, const QString& pwd) { send(20103, {seqid, pwd}); }
void TKXCChsTrsBean::dts_CCAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    send(20150, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}
void TKXCChsTrsBean::dts_CCAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    send(20151, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}
// The sign of the room number chooses the message: room 7 asks with 20152 and -1 asks with 20154.
// Zero counts as a real room, and the number itself is sent in both cases.
void TKXCChsTrsBean::dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpnum) {
    send(rmid >= 0 ? 20152 : 20154, {num(rmid), qpnum});
}
// The record-viewing room's (negative) request and a school room's.
void TKXCChsTrsBean::dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpnum) {
    send(rmid < 0 ? 20153 : 20088, {num(rmid), qpnum});
}
void TKXCChsTrsBean::dts_CChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    send(20087, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}
void TKXCChsTrsBean::dts_CChsAppUserQPList(const QString& usid, qint32 pgidx) { send(20060, {usid, num(pgidx)}); }
void TKXCChsTrsBean::dts_CChsAppUserQPInfo(const QString& sgfnum) { send(20061, {sgfnum}); }
// Only a negative room number leads to a request; for zero and above nothing is sent.
void TKXCChsTrsBean::dts_CCAppBocQPInfo(qint32 rmid, const QString& qpnum) {
    if (rmid < 0) send(20155, {num(rmid), qpnum});
}

// ---- applications and the room of a game ----

void TKXCChsTrsBean::dotrs_CChsRecGMApply(const QString& userid) {
    // The checks below answer in a fixed order, and the first that applies ends the call:
    // invitations switched off, user_IsInPS, busy. Only then is the applicant looked up; one the
    // host does not know gets no answer.
    if (!host_) return;
    const auto answer = [&](qint32 code) { dotrs_CChsSdRspGMApply(code, userid); };
    if (!host_->INFO_USER_CCHSInvate()) return answer(kAnsRefused);
    if (host_->user_IsInPS(userid)) {
        answer(kAnsNotInTime);
        host_->do_SendUsCmd(userid, QStringLiteral("ps_04"));
        return;
    }
    // An open application, a negotiation under way or a running game each make the user busy, code
    // 5, so two invitations cannot lead to two games at once.
    if (host_->USIs_GmApping() || host_->USIs_GmRsting() || host_->UsIs_GmPlying()) return answer(kAnsBusy);
    const TKXGoUserInfo* user = host_->get_UserInfo_InAll(userid);
    if (!user) return;
    // Raised before the modal dialog, because another application may arrive while it is open;
    // that one is then answered as busy. It is lowered on the last line, after the answer has been
    // sent.
    host_->USIs_GmApping() = true;
    // Builds the dialog text: nickname, then in brackets the level, wins and losses, then the
    // application phrase. The nickname goes in as it is, in contrast to the hall notice below.
    const QString text = user->user_nickname + QStringLiteral("（") +
                         TKXGoUserInfo::getUserCCHSLevelString(user->us_cchs_level) + u' ' + num(user->us_cchs_wins) +
                         lang().text(QStringLiteral("USER_WINCT")) + u' ' + num(user->us_cchs_fails) +
                         lang().text(QStringLiteral("USER_FAILCT")) + QStringLiteral("）") +
                         lang().text(QStringLiteral("MSG_GAMEAPPLY"));
    QString notice = lang().text(QStringLiteral("GAME_APPCCGM"));
    // The hall line is HTML, so the nickname is escaped; otherwise a character such as < in a name
    // would be read as markup.
    notice.replace(QStringLiteral("%1%"), user->user_nickname.toHtmlEscaped());
    host_->add_HallInfo(host_->get_HtmlSystemInfoString(notice, kColourAlert), true);
    // Starts as not answered in time, so with the main window hidden no dialog appears and code 2
    // goes back instead of silence.
    qint32 code = kAnsNotInTime;
    if (host_->is_MainWindowVisible()) {
        const qint32 result = host_->showDlg_Invate(userid, text);
        // Dialog result 1 becomes answer 0 and result 2 becomes answer 1. Other results, such as a
        // dialog that closed unanswered, become 2.
        code = result == kDlgAgreed ? kAnsAccepted : result == kDlgRefused ? kAnsRefused : kAnsNotInTime;
    }
    if (code == kAnsAccepted) {
        // Agreement alone is not enough: when no play room can be made, the applicant gets code 3
        // in place of 0.
        if (!host_->can_CrtPlayRoom()) code = kAnsNoRoom;
        host_->auto_AppGmStop();
    }
    answer(code);
    host_->USIs_GmApping() = false;
}

void TKXCChsTrsBean::dotrs_CChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr) {
    if (!host_) return;
    const TKXGoUserInfo* user = host_->get_UserInfo_InAll(useid);
    if (!user) return;
    // The answer code is the index: 1 gives the refusal text and 3 the one for a full room. Place
    // 4 is empty on purpose of the numbering, and it and codes outside 0 to 5 leave the notice
    // with the nickname alone.
    static const char* const kAnswerKeys[] = {
        "MSG_GAMEAPPLYOK", "MSG_GAMEAPPLYREFUSE", "MSG_GAMEAPPLYOVERTIME", "MSG_OTHERROOMOVERFLOW",
        nullptr,           "MSG_USERBEENAPPING"};
    const char* key = resint >= 0 && resint < qint32(std::size(kAnswerKeys)) ? kAnswerKeys[resint] : nullptr;
    // Nickname and score are copied before the calls into the host and the modal dialog, so
    // nothing after this point depends on the user pointer.
    const QString nick = user->user_nickname;
    const qint32 score = user->usScore_CC;
    const QString notice = nick.toHtmlEscaped() + u' ' + (key ? lang().text(QLatin1String(key)) : QString());
    // Every code other than 0 ends this application, so the automatic applying goes on to look for
    // an opponent.
    if (resint != kAnsAccepted) {
        host_->auto_AppGmContinue();
        host_->add_HallInfo(host_->get_HtmlSystemInfoString(notice, kColourAlert), true);
        return;
    }
    host_->auto_AppGmStop();
    host_->do_CnlDBScrCnt_CC();
    host_->add_HallInfo(host_->get_HtmlSystemInfoString(notice, kColourAccepted), true);
    // The choice of game kind appears only when the answer allows a double-score game and the own
    // side can play one too. Otherwise the friendly kind is sent without asking.
    const qint32 kind =
        candbscr && host_->doCan_AppDbScrGm(kChessTypeCChess) ? host_->showDlg_GmTpSel(nick, score) : kGameKindFriendly;
    dSnd_GmTpSel_CC(kind, useid);
}

// The number is set at once because playRoom finds the frame by it, and the later steps of a game
// look the room up again. Null, for a missing host or a tab that could not be made, is passed on
// to the caller.
TFrameCCHSPlayRoomTarget* TKXCChsTrsBean::newPlayRoom(qint32 roomid) {
    if (!host_) return nullptr;
    TFrameCCHSPlayRoomTarget* room = host_->crt_CChsPlayRoomTab(roomid);
    if (room) room->set_RoomNum(roomid);
    return room;
}

// Opens the room of an agreed game on both sides. If user_room is the own id, the own user is the
// owner and the challenger is looked up; otherwise the owner is looked up and the own user is the
// challenger.
void TKXCChsTrsBean::dotrs_CrtCChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                           const QString& user_challenger) {
    if (!host_) return;
    // Raised before anything else, so that an application arriving while the room is set up and
    // the conditions are discussed is answered as busy.
    host_->USIs_GmRsting() = true;
    host_->dts_NmGmRdyOrCnl(kChessTypeCChess, false, true);
    const TKXGoUserInfo& self = host_->USER_INFO();
    const bool selfOwns = user_room == self.user_id;
    const TKXGoUserInfo* owner = selfOwns ? &self : host_->get_UserInfo_InAll(user_room);
    const TKXGoUserInfo* challenger = selfOwns ? host_->get_UserInfo_InAll(user_challenger) : &self;
    // A room that cannot be shown, or whose players the hall does not know,
    // is left at once so the server does not wait for this client.
    if (!owner || !challenger || !host_->can_OpenNewRoom()) {
        host_->dts_SndExtRmMsg(roomid);
        if (!owner || !challenger) host_->USIs_GmRsting() = false;
        return;
    }
    TFrameCCHSPlayRoomTarget* room = newPlayRoom(roomid);
    if (!room) {
        // No tab was made, so the negotiation cannot begin: the server is told that this side
        // leaves, and the flag is lowered so that the user can be invited again.
        host_->dts_SndExtRmMsg(roomid);
        host_->USIs_GmRsting() = false;
        return;
    }
    room->add_Mainuser(*owner, *challenger);
    room->set_ModeConsult();
    room->set_RMType_GMPlay();
    room->set_is_rm_gming(false);
    room->set_RdyBtns(true, false, true);
    // The heartbeat runs from here through the negotiation; the paths that end it by a refusal
    // stop it again.
    room->doGm_HeartBeat(true);
    host_->activate_LastRoomTab();
    // Only the owner opens the conditions dialog; the challenger waits for the owner's conditions
    // to arrive. The values are captured by copy, because the step may run after this call has
    // returned.
    if (selfOwns)
        host_->afterMessage([this, roomid, gametype, user_challenger] {
            dotrs_CChsFirstShowGmConsultDlg(roomid, gametype, user_challenger);
        });
}

void TKXCChsTrsBean::dotrs_CChsCrtGmRm(qint32 roomid) {
    TFrameCCHSPlayRoomTarget* room = newPlayRoom(roomid);
    if (!room) return;
    // A room without a rival yet: the own user becomes its owner and the room waits.
    room->set_RMUserOwner(host_->USER_INFO());
    room->set_ModeWait();
    host_->activate_LastRoomTab();
}

// Told to the owner about the invited rival. It has an effect only in a room the own user owns,
// with a challenger set, and for the value 3.
void TKXCChsTrsBean::dotrs_CChsSetGmRmRival(qint32 roomid, qint32 isok) {
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room || !room->USER_ROOM() || room->USER_ROOM()->user_id != localUserId() || !room->USER_CHALLENGER()) return;
    if (isok != kRivalRefused) return;
    // Taken before the challenger is cleared, since the message box below still names him.
    const QString nick = room->USER_CHALLENGER()->user_nickname;
    room->set_USER_CHALLENGER(nullptr);
    host_->Show_KXFMsgDlg(nick + QStringLiteral("  ") + lang().text(QStringLiteral("MSG_CHGERREFUSE")));
}

// ---- negotiation and start ----

void TKXCChsTrsBean::endNegotiation(TFrameCCHSPlayRoomTarget& room, qint32 roomid, bool isself) {
    // Precondition: host_ is set and the room is still open. The local state is put back first and
    // the refusal is sent last; isself tells the room whether the own user refused.
    room.doGm_HeartBeat(false);
    host_->USIs_GmRsting() = false;
    room.set_GmConsultFalse(isself);
    send(kTrsConsultAnswer, {num(kAnsRefused), num(roomid)});
}

// The two overloads differ in what the dialog starts from: here a game kind, in the other a
// complete rule. Just one of the two optional fields is filled, and firstConsult does the rest.
void TKXCChsTrsBean::dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother) {
    TKXCChsConsultRequest request;
    request.gameType = gametype;
    firstConsult(roomid, request, userother);
}

void TKXCChsTrsBean::dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, const TKXCChsGameRuleInfo& ruleinfo,
                                                     const QString& userother) {
    TKXCChsConsultRequest request;
    request.rule = ruleinfo;
    firstConsult(roomid, request, userother);
}

void TKXCChsTrsBean::firstConsult(qint32 roomid, TKXCChsConsultRequest request, const QString& userother) {
    if (!host_) return;
    const TKXGoUserInfo* other = host_->get_UserInfo_InAll(userother);
    // Without the other player or the room there is nothing to negotiate, so no dialog opens; the
    // flag raised when the room was created must still come down.
    if (!other || !playRoom(roomid)) {
        host_->USIs_GmRsting() = false;
        return;
    }
    request.firstShow = true;
    request.first = &host_->USER_INFO();
    request.second = other;
    request.userOther = other;
    const TKXCChsConsultAnswer answer = host_->showDlg_GmConsult(request);
    // The dialog ran a message loop: the room may have gone meanwhile.
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room) {
        host_->USIs_GmRsting() = false;
        return;
    }
    // The owner refused his own first conditions: the challenger leaves the room, which returns to
    // waiting for another one, and the server is told.
    if (answer.result == kDlgRefused) {
        room->doGm_HeartBeat(false);
        room->set_USER_CHALLENGER(nullptr);
        room->set_ModeWait();
        send(kTrsConsultAnswer, {num(kAnsRefused), num(roomid)});
        room->set_GmConsultFalse(true);
        host_->USIs_GmRsting() = false;
        return;
    }
    // Both agreement and changed conditions arrive here, since for the first dialog either means
    // the rule in the answer. The room keeps that rule, because dotrs_GMPlayStart reads it from
    // there once the challenger has agreed.
    room->set_ModeConsult();
    room->set_GmRule(answer.rule);
    sendConditions(kTrsConsult, roomid, answer.rule);
}

// Returns the player on the other side; the room must have an owner. With owner A and the own user
// B, B is entered as challenger and A returned; with A as the own user and B as challenger, B is
// returned.
const TKXGoUserInfo* TKXCChsTrsBean::negotiationPartner(TFrameCCHSPlayRoomTarget& room) {
    const TKXGoUserInfo& self = host_->USER_INFO();
    const TKXGoUserInfo* owner = room.USER_ROOM();
    if (!room.USER_CHALLENGER() || owner->user_id != self.user_id) room.set_USER_CHALLENGER(&self);
    return owner->user_id != self.user_id ? room.USER_ROOM() : room.USER_CHALLENGER();
}

// The conditions dialog waits for the user outside the message's handler.
void TKXCChsTrsBean::dotrs_CChsRecGmConsult(qint32 roomid, const TKXCChsGameRuleInfo& ruleinfo) {
    // The rule is copied into the step, since the reference may be gone by the time it runs. The
    // last argument tells first conditions, false, from changed ones, true.
    if (host_) host_->afterMessage([this, roomid, ruleinfo] { receivedConditions(roomid, ruleinfo, false); });
}

void TKXCChsTrsBean::dotrs_CChsRecEditGmConsult(qint32 roomid, const TKXCChsGameRuleInfo& ruleinfo) {
    if (host_) host_->afterMessage([this, roomid, ruleinfo] { receivedConditions(roomid, ruleinfo, true); });
}

// Handles conditions from the other player. The dialog ends in refusal, in counter-conditions that
// go back to the other side, or in agreement; counter-conditions can pass to and fro until one
// side agrees or refuses.
void TKXCChsTrsBean::receivedConditions(qint32 roomid, const TKXCChsGameRuleInfo& ruleinfo, bool changed) {
    if (!host_) return;
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room || !room->USER_ROOM()) {
        if (room) room->doGm_HeartBeat(false);
        host_->USIs_GmRsting() = false;
        return;
    }
    const TKXGoUserInfo* other = negotiationPartner(*room);
    if (!other) return;
    // Tested for first conditions only: they are refused without a dialog, and the other user gets
    // the command ps_04. Changed conditions belong to a negotiation already accepted and skip
    // this.
    if (!changed && host_->user_IsInPS(other->user_id)) {
        send(kTrsConsultAnswer, {num(kAnsRefused), num(roomid)});
        host_->do_SendUsCmd(other->user_id, QStringLiteral("ps_04"));
        return;
    }
    TKXCChsConsultRequest request;
    request.rule = ruleinfo;
    request.first = room->USER_ROOM();
    request.second = room->USER_CHALLENGER();
    request.userOther = other;
    const TKXCChsConsultAnswer answer = host_->showDlg_GmConsult(request);
    // The room is looked up again because it may have been closed while the dialog was open; the
    // earlier pointer must not be used after it.
    room = playRoom(roomid);
    if (!room || !room->USER_ROOM()) {
        host_->USIs_GmRsting() = false;
        return;
    }
    if (answer.result == kDlgRefused) {
        endNegotiation(*room, roomid, true);
    } else if (answer.result == kDlgChanged) {
        // The room takes the own counter-proposal, with the colour as seen from here, and the
        // other side receives it as changed conditions.
        room->set_GmRule(answer.rule);
        sendConditions(kTrsConsultEdit, roomid, answer.rule);
    } else if (answer.result == kDlgAgreed) {
        // The received colour is the sender's, so the copy is turned round before the room keeps
        // it: if the sender wants red, this side plays black. The received rule itself stays
        // unchanged.
        TKXCChsGameRuleInfo mine;
        mine.set_Rule(&ruleinfo);
        mine.doRevert_Color();
        room->set_GmRule(mine);
        // A challenger who agrees to changed conditions answers, and the owner starts when that
        // answer arrives. An owner who agrees starts directly, and his first-mover message takes
        // the place of an answer.
        if (changed && room->USER_ROOM()->user_id != localUserId())
            send(kTrsConsultAnswer, {num(kAnsAccepted), num(roomid)});
        else if (changed)
            dotrs_GMPlayStart(roomid);
        else {
            // Agreement to first conditions is answered, and the start is then tried. For a
            // challenger the start does nothing, because dotrs_GMPlayStart acts for the owner
            // alone.
            send(kTrsConsultAnswer, {num(kAnsAccepted), num(roomid)});
            dotrs_GMPlayStart(roomid);
        }
    }
}

void TKXCChsTrsBean::dotrs_CChsRecGmConsultResult(qint32 roomid, bool rst) {
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room) return;
    // Agreement leads to the start, which takes effect on the owner's side. Refusal only restores
    // the local state; unlike endNegotiation it sends nothing, as the news came from the other
    // side.
    if (rst) {
        dotrs_GMPlayStart(roomid);
        return;
    }
    room->doGm_HeartBeat(false);
    host_->USIs_GmRsting() = false;
    room->set_GmConsultFalse(false);
}

void TKXCChsTrsBean::dotrs_CChsRecGmConsultLKON(qint32 roomid, const QString& rduserid, const QString& bkuserid,
                                                const TKXCChsGameRuleInfo& ruleinfo) {
    if (TFrameCCHSPlayRoomTarget* room = playRoom(roomid)) room->ini_RmInfo_BegLkOn(rduserid, bkuserid, ruleinfo);
}

// The owner's side settles who plays red, so that both clients get one result. It tells the server
// and then begins its own game by the same method that takes a first mover's id.
void TKXCChsTrsBean::dotrs_GMPlayStart(qint32 roomid) {
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room || !room->can_GmStart() || !room->USER_ROOM() || room->USER_ROOM()->user_id != localUserId()) return;
    TKXCChsGameRuleInfo* rule = room->GM_RuleInfo();
    if (!rule || !room->USER_CHALLENGER()) return;
    // Colour 0 means that none was agreed, so it is drawn: bit 1 makes the owner black, any other
    // value red. The rule is read again afterwards because set_GmRule may have replaced the object
    // behind the old pointer.
    if (rule->stone_col == 0) {
        TKXCChsGameRuleInfo drawn;
        drawn.set_Rule(rule);
        drawn.stone_col = randomBit_() == 1 ? KXCC_COL_BK : KXCC_COL_RD;
        room->set_GmRule(drawn);
        rule = room->GM_RuleInfo();
        if (!rule) return;
    }
    // The room's rule holds the own user's colour. For an owner with black the challenger's id is
    // therefore sent as red, the side that moves first.
    const QString red = rule->stone_col == KXCC_COL_RD ? localUserId() : room->USER_CHALLENGER()->user_id;
    send(kTrsFirstMover, {num(roomid), red});
    dotrs_CChsGMBegin(roomid, red);
}

void TKXCChsTrsBean::dotrs_CChsGMBegin(qint32 roomid, const QString& firstuser) {
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room || !room->can_GmStart() || !room->GM_RuleInfo()) return;
    // Works on a copy and gives it to the room before the start. The colour follows from the first
    // mover: the own id means red, another id black, which makes both sides agree whatever their
    // rule held before.
    TKXCChsGameRuleInfo rule;
    rule.set_Rule(room->GM_RuleInfo());
    rule.stone_col = firstuser == localUserId() ? KXCC_COL_RD : KXCC_COL_BK;
    room->set_GmRule(rule);
    room->set_RMType_GMPlay();
    room->set_GmStart();
    host_->dts_NmGmRdyOrCnl(kChessTypeCChess, false, true);
}

// ---- the game ----

void TKXCChsTrsBean::dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, QPoint srcpt,
                                                QPoint dstpt) {
    // A move reported under the own id is dropped, since doother_GoStone is for the moves of
    // others. A watcher's id is neither player's, so there the moves of both sides pass.
    if (usid == localUserId()) return;
    if (TFrameCCHSPlayRoomTarget* room = playRoom(roomid)) room->doother_GoStone(usid, srcpt, dstpt, lefttime);
}

// Regret and draw messages come in two forms. The one with a user id goes to the room's overload
// that takes the id, the other to the plain one; an unknown room drops both.
void TKXCChsTrsBean::dotrs_CChsRecRegApp(qint32 roomid) {
    if (auto* room = playRoom(roomid)) room->do_RecRegApp();
}
void TKXCChsTrsBean::dotrs_CChsRecRegApp(qint32 roomid, const QString& userid) {
    if (auto* room = playRoom(roomid)) room->do_RecRegApp(userid);
}
void TKXCChsTrsBean::dotrs_CChsRecRegRst(qint32 roomid, bool isgree) {
    if (auto* room = playRoom(roomid)) room->do_RecRegRsp(isgree);
}
void TKXCChsTrsBean::dotrs_CChsRecRegRst(qint32 roomid, const QString& userid, bool isgree) {
    if (auto* room = playRoom(roomid)) room->do_RecRegRsp(isgree, userid);
}
void TKXCChsTrsBean::dotrs_CChsRecStdOffApp(qint32 roomid) {
    if (auto* room = playRoom(roomid)) room->do_RecStdOffApp();
}
void TKXCChsTrsBean::dotrs_CChsRecStdOffApp(qint32 roomid, const QString& userid) {
    if (auto* room = playRoom(roomid)) room->do_RecStdOffApp(userid);
}
void TKXCChsTrsBean::dotrs_CChsRecStdOffRst(qint32 roomid, bool isgree) {
    if (auto* room = playRoom(roomid)) room->do_RecStdOffRsp(isgree);
}
void TKXCChsTrsBean::dotrs_CChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree) {
    if (auto* room = playRoom(roomid)) room->do_RecStdOffRsp(isgree, userid);
}
void TKXCChsTrsBean::dotrs_CChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst) {
    if (auto* room = playRoom(roomid)) room->do_RecGmOverRst(userid, overrst);
}

void TKXCChsTrsBean::dts_CChsGMRMNtMngResult(qint32 rmid, qint32 resid) {
    // Result 1 becomes RJ+ and 3 becomes SJT; all other numbers, 2 for example, become RJ-. The
    // verdict then takes the ordinary path of a finished game, with an empty user id.
    const QString verdict = resid == 1   ? QStringLiteral("RJ+")
                            : resid == 3 ? QStringLiteral("SJT")
                                         : QStringLiteral("RJ-");
    dotrs_CChsRecGmOver(rmid, QString(), verdict);
}

// ---- watching rooms ----

TFrameCCHSPlayRoomTarget* TKXCChsTrsBean::newWatchRoom(qint32 roomid, const QStringList& uslist) {
    // Common start of the five watching cases below. The user list goes in first, the caller then
    // sets the state of the game, and the tab comes to the front last, when the room is filled.
    TFrameCCHSPlayRoomTarget* room = newPlayRoom(roomid);
    if (room) room->add_userList(uslist);
    return room;
}

void TKXCChsTrsBean::dotrs_CChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid) {
    TFrameCCHSPlayRoomTarget* room = newWatchRoom(roomid, uslist);
    if (!room) return;
    // An owner the host does not know is left unset, and the waiting room still opens.
    if (const TKXGoUserInfo* owner = host_->get_UserInfo_InAll(usownerid)) room->set_RMUserOwner(*owner);
    room->set_ModeWait();
    host_->activate_LastRoomTab();
}

// For joining a game in progress. Nicknames and levels are passed by colour but the remaining
// times by owner and rival; owisRed connects the two orders.
void TKXCChsTrsBean::dotrs_CChsCrtLkOnGmRmSAT(qint32 roomid, const TKXCChsGameRuleInfo& gmrule,
                                              const QList<CXCCMovPs>& strec, const QStringList& uslist,
                                              const QString& rmowner, const QString& rmrival, const QString& rdnick,
                                              const QString& bknick, qint32 rdlev, qint32 bklev, bool owisRed,
                                              qint32 owlftm, qint32 rvlftm) {
    TFrameCCHSPlayRoomTarget* room = newWatchRoom(roomid, uslist);
    if (!room) return;
    room->ini_RmInfo_SAT(gmrule, strec, rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed, owlftm, rvlftm);
    host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dotrs_CChsCrtLkOnGmRmOVR(qint32 roomid, const TKXCChsGameRuleInfo& gmrule,
                                              const QList<CXCCMovPs>& strec, const QStringList& uslist,
                                              const QString& rdnick, const QString& bknick, qint32 rdlevel,
                                              qint32 bklevel, const QString& ovrst, const QString& usownerid) {
    TFrameCCHSPlayRoomTarget* room = newWatchRoom(roomid, uslist);
    if (!room) return;
    room->ini_RmInfo_OVR(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid);
    host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dotrs_CChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const TKXCChsGameRuleInfo& gmrule,
                                                 const QList<CXCCMovPs>& strec, const QStringList& uslist,
                                                 const QString& rdnick, const QString& bknick, qint32 rdlevel,
                                                 qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                                 const QString& dschgusid, qint32 stdx) {
    TFrameCCHSPlayRoomTarget* room = newWatchRoom(roomid, uslist);
    if (!room) return;
    room->ini_RmInfo_FPSingle(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx);
    host_->activate_LastRoomTab();
}

// Differs from the single review above by the moves and marks of a study in progress, so that a
// watcher who joins late sees the same board.
void TKXCChsTrsBean::dotrs_CChsCrtLkOnGmRmFP_Sty(qint32 roomid, const TKXCChsGameRuleInfo& gmrule,
                                                 const QList<CXCCMovPs>& strec, const QStringList& uslist,
                                                 const QString& rdnick, const QString& bknick, qint32 rdlevel,
                                                 qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                                 const QString& dschgusid, qint32 stdx, const QList<CXCCMovPs>& stdyrec,
                                                 const QList<KXCC_MARK>& mkrec) {
    TFrameCCHSPlayRoomTarget* room = newWatchRoom(roomid, uslist);
    if (!room) return;
    room->ini_RmInfo_FUStudy(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx,
                             stdyrec, mkrec);
    host_->activate_LastRoomTab();
}

// ---- disconnection and return ----

void TKXCChsTrsBean::dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) {
    // Uses chsFrame and not playRoom, because a player can lose the connection in other kinds of
    // room too, contest rooms included; the routing then chooses by frame.
    if (TKXCChsFrameTarget* frame = chsFrame(roomid)) route_ChsDisconnect(*frame, usid, usnick);
}

void TKXCChsTrsBean::dotrs_CChsUsCmBackToGmSelf(qint32 roomid, qint32 rdlftm, qint32 bklftm, const QString& ownerid,
                                                const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stfcut,
                                                const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                                const QStringList& uslist) {
    // A new room is made instead of searching for one: the message brings the complete game with
    // rule, moves, clocks and users, and the room is rebuilt from it before its tab is shown.
    TFrameCCHSPlayRoomTarget* room = newPlayRoom(roomid);
    if (!room) return;
    room->dotm_ReCCmBackToGmSelf(rdlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
    host_->activate_LastRoomTab();
}

void TKXCChsTrsBean::dotrs_CChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisred,
                                                 qint32 rdlftm, qint32 bklftm) {
    // The counterpart for those who stayed: their room must still be open, and only the clocks and
    // the returning user change.
    TFrameCCHSPlayRoomTarget* room = playRoom(roomid);
    if (!room) return;
    room->dotm_ReCCmBackToGmOther(usid, usisown, ownisred, rdlftm, bklftm);
    host_->update_FormCaption();
}

void TKXCChsTrsBean::dotrs_CChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick) {
    if (auto* room = playRoom(roomid)) room->dotm_gmtmoverflow(usid, usnick);
}

void TKXCChsTrsBean::dotrs_CChsRecGmInvalidByDiscont(qint32 roomid) {
    if (auto* room = playRoom(roomid)) room->dotm_gmfail();
}

// ---- rematches ----

TFrameCCHSPlayRoomTarget* TKXCChsTrsBean::pairedRoom(qint32 rmid) const {
    // Returns the room only with owner, challenger and rule all present, so the rematch methods
    // can use the three without testing them again.
    TFrameCCHSPlayRoomTarget* room = playRoom(rmid);
    return room && room->USER_ROOM() && room->USER_CHALLENGER() && room->GM_RuleInfo() ? room : nullptr;
}

// Gives the rematch text followed by the room in brackets: for room 12, the number 12 and the
// hall's room name stand between them.
QString TKXCChsTrsBean::reGmCaption(qint32 rmid) const {
    return lang().text(QStringLiteral("MSG_REGM")) + QStringLiteral("( ") + num(rmid) + u' ' +
           lang().text(QStringLiteral("USPOS_GMRMNMCCHS")) + QStringLiteral(" )");
}

void TKXCChsTrsBean::askReGm(qint32 rmid, const QString& question, qint32 agreedColour,
                             const std::optional<qint32>& gmtp, qint32 ownerTrs, qint32 rivalTrs) {
    // No question is asked when the opponent has already gone. The same test is repeated after the
    // modal dialog, because he or the room may leave while it is open.
    if (!pairedRoom(rmid)) return;
    const qint32 result = host_->showDlg_Query(reGmCaption(rmid), question);
    TFrameCCHSPlayRoomTarget* room = pairedRoom(rmid);
    if (!room) return;
    // Only result 2 refuses. Closing the box in another way counts as agreement.
    const bool agreed = result != kDlgRefused;
    if (agreed) {
        // Changes the room's own rule through the pointer, which prepares the next game: the start
        // message brings no rule. Without a gmtp the game kind stays as it was.
        TKXCChsGameRuleInfo* rule = room->GM_RuleInfo();
        rule->stone_col = agreedColour;
        if (gmtp) rule->game_type = *gmtp;
    } else {
        room->set_USER_CHALLENGER(nullptr);
    }
    // Both players may be asked, and each answers under the number of its role; the owner is
    // tested again because the challenger may just have been cleared.
    const bool owns = room->USER_ROOM() && room->USER_ROOM()->user_id == localUserId();
    send(owns ? ownerTrs : rivalTrs, {num(rmid), flag(agreed)});
}

void TKXCChsTrsBean::dotrs_CChsRecQyReGm(qint32 rmid, qint32 gmtp) {
    TFrameCCHSPlayRoomTarget* room = pairedRoom(rmid);
    if (!room) return;
    const TKXCChsGameRuleInfo* rule = room->GM_RuleInfo();
    // The wording depends on whether the game kind changes along with the colours or the colours
    // alone are exchanged.
    const QString question =
        lang().text(gmtp != rule->game_type ? QStringLiteral("MSG_REGM_COLGMTPCG") : QStringLiteral("MSG_REGM_BWTRS"));
    // The colour is worked out from the last game before the dialog opens: someone who played
    // black is to play red. It enters the rule only on agreement.
    askReGm(rmid, question, otherColour(rule->stone_col), gmtp, kTrsOwnerReGm, kTrsRivalReGm);
}

void TKXCChsTrsBean::dotrs_CChsRecQyReGm_CT(qint32 rmid, const QString& redusid) {
    // Here the red player comes with the message, so the own colour is read from that id and not
    // from the last game. No game kind is passed on, which leaves the rule's kind alone.
    const bool selfRed = redusid == localUserId();
    const QString question =
        lang().text(selfRed ? QStringLiteral("MSG_REGM_OTHERYD") : QStringLiteral("MSG_REGM_SELFYD"));
    askReGm(rmid, question, selfRed ? KXCC_COL_RD : KXCC_COL_BK, std::nullopt, kTrsOwnerReGmCT, kTrsRivalReGmCT);
}

void TKXCChsTrsBean::receiveReGmAnswer(qint32 rmid, bool isok, qint32 startTrs) {
    TFrameCCHSPlayRoomTarget* room = pairedRoom(rmid);
    if (!room) return;
    // A denial ends the pairing. The line is written first, because it reads the nickname of the
    // challenger who is cleared right after it.
    if (!isok) {
        room->add_GameInfo(room->USER_CHALLENGER()->user_nickname + u' ' + lang().text(QStringLiteral("MSG_REGM_DENY")),
                           true);
        room->set_USER_CHALLENGER(nullptr);
        return;
    }
    // Only the owner asks for the start and begins at once; the rival's game begins when
    // dotrs_CChsRecReGmStart arrives.
    if (room->USER_ROOM()->user_id != localUserId()) return;
    send(startTrs, {num(rmid)});
    room->set_GmStart();
}

void TKXCChsTrsBean::dotrs_CChsRecRspReGm(qint32 rmid, bool isok) { receiveReGmAnswer(rmid, isok, kTrsReqReGm); }
void TKXCChsTrsBean::dotrs_CChsRecRspReGm_CT(qint32 rmid, bool isok) { receiveReGmAnswer(rmid, isok, kTrsReqReGmCT); }

void TKXCChsTrsBean::dotrs_CChsRecReGmStart(qint32 rmid) {
    // Starts with the rule as the room holds it; colour and kind were already entered when the
    // question was agreed to.
    if (auto* room = pairedRoom(rmid)) room->set_GmStart();
}
void TKXCChsTrsBean::dotrs_CChsRecReGmStart_CT(qint32 rmid) { dotrs_CChsRecReGmStart(rmid); }

// A watcher's room keeps the rule of the last game, and a new kind is written into it when one is
// given. The game then begins as the first one did. Only owner and rule are required, not a
// challenger.
void TKXCChsTrsBean::watchersReGmStart(qint32 rmid, const std::optional<qint32>& gmtp, const QString& rdusid,
                                       const QString& bkusid) {
    TFrameCCHSPlayRoomTarget* room = playRoom(rmid);
    if (!room || !room->USER_ROOM() || !room->GM_RuleInfo()) return;
    if (gmtp) room->GM_RuleInfo()->game_type = *gmtp;
    room->ini_RmInfo_BegLkOn(rdusid, bkusid, *room->GM_RuleInfo());
}

void TKXCChsTrsBean::dotrs_CChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& rdusid,
                                                const QString& bkusid) {
    watchersReGmStart(rmid, gmtp, rdusid, bkusid);
}

void TKXCChsTrsBean::dotrs_CChsRecReGmStartLKOn_CT(qint32 rmid, const QString& rdusid, const QString& bkusid) {
    watchersReGmStart(rmid, std::nullopt, rdusid, bkusid);
}

// ---- chat lines and diagrams ----

template <typename Line>
void TKXCChsTrsBean::showChat(qint32 roomid, const QString& userid, const Line& line) {
    // The line is either a text or the number of a prepared message, and its type selects the
    // matching get_ShowChatMsg_New. The routing gets both the raw line and the finished HTML; a
    // negative room number is ignored.
    if (roomid < 0 || !host_) return;
    const QString html = host_->get_ShowChatMsg_New(userid, line);
    if (TKXCChsFrameTarget* frame = chsFrame(roomid)) route_ChsChat(*frame, userid, line, html);
}

void TKXCChsTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) {
    showChat(roomid, userid, msg);
}

void TKXCChsTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) {
    showChat(roomid, userid, msgid);
}

void TKXCChsTrsBean::dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    if (rmid < 0) return;
    // Goes through chsFrame, so a diagram can reach Chinese chess rooms of other kinds than the
    // play room.
    if (TKXCChsFrameTarget* frame = chsFrame(rmid)) route_ChsDiagram(*frame, sminfo);
}

// ---- review receivers ----

void TKXCChsTrsBean::dts_CChsRecSvCFP_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_RecCanDs();
}
void TKXCChsTrsBean::dts_CChsRecStartFP_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_Begin();
}
// The step index in this and the other step messages is not used: the room's review moves by its
// own step operation.
void TKXCChsTrsBean::dts_CChsRecBKOne_FP(qint32 rmid, qint32) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_goPres();
}
void TKXCChsTrsBean::dts_CChsRecBK5_FP(qint32 rmid, qint32) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_goPres5();
}
void TKXCChsTrsBean::dts_CChsRecBKST_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_goStart();
}
void TKXCChsTrsBean::dts_CChsRecFDOne_FP(qint32 rmid, qint32) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_goNext();
}
void TKXCChsTrsBean::dts_CChsRecFD5_FP(qint32 rmid, qint32) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_goNext5();
}
void TKXCChsTrsBean::dts_CChsRecFDED_FP(qint32 rmid, qint32) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_goEnd();
}
void TKXCChsTrsBean::dts_CChsRecStdyBgn_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_BgStudy();
}
void TKXCChsTrsBean::dts_CChsRecStdyOvr_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_EdStudy();
}
void TKXCChsTrsBean::dts_CChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_SelChgUser(usid);
}
void TKXCChsTrsBean::dts_CChsRecWDChgPower_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_OwnRecDsPower();
}
// ---- school rooms: the teacher's board actions

void TKXCChsTrsBean::dts_CChsSclAppCLBD(qint32 rmid) { send(20070, {num(rmid)}); }
// The teacher's requests run from 20070 to 20086 and carry the room number first. They leave the
// teacher's board alone; the matching receivers below act on the students' side.
void TKXCChsTrsBean::dts_CChsSclAppCBADMD(qint32 rmid) { send(20071, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsSclAppCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    send(20072, {num(rmid), num(posx), num(posy), num(stcol), num(sttype)});
}
void TKXCChsTrsBean::dts_CChsSclAppCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    send(20073, {num(rmid), admk, num(posx), num(posy)});
}
void TKXCChsTrsBean::dts_CChsSclAppCBPYMD(qint32 rmid) { send(20074, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsSclAppNBPYMD(qint32 rmid) { send(20075, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsSclAppLDQP(qint32 rmid, const QString& qpstr) { send(20076, {num(rmid), qpstr}); }
// In contrast to the review of a play room, the step index sent here is handed on to the student's
// room when the action arrives.
void TKXCChsTrsBean::dts_CChsSclAppGONEXT(qint32 rmid, qint32 stpidx) { send(20077, {num(rmid), num(stpidx)}); }
void TKXCChsTrsBean::dts_CChsSclAppGONEXT5(qint32 rmid, qint32 stpidx) { send(20078, {num(rmid), num(stpidx)}); }
void TKXCChsTrsBean::dts_CChsSclAppGOEND(qint32 rmid, qint32 stpidx) { send(20079, {num(rmid), num(stpidx)}); }
void TKXCChsTrsBean::dts_CChsSclAppGOPRES(qint32 rmid, qint32 stpidx) { send(20080, {num(rmid), num(stpidx)}); }
void TKXCChsTrsBean::dts_CChsSclAppGOPRES5(qint32 rmid, qint32 stpidx) { send(20081, {num(rmid), num(stpidx)}); }
void TKXCChsTrsBean::dts_CChsSclAppGOSTART(qint32 rmid, qint32 stpidx) { send(20082, {num(rmid), num(stpidx)}); }
void TKXCChsTrsBean::dts_CChsSclAppGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    send(20083, {num(rmid), num(srcx), num(srcy), num(dstx), num(dsty)});
}
void TKXCChsTrsBean::dts_CChsSclAppCLMK(qint32 rmid) { send(20084, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsSclAppSTDBG(qint32 rmid) { send(20085, {num(rmid)}); }
void TKXCChsTrsBean::dts_CChsSclAppSTDED(qint32 rmid) { send(20086, {num(rmid)}); }

// These receivers look for student rooms only, so an action that came back to the teacher would
// not be carried out a second time on his board.
void TKXCChsTrsBean::dts_CChsSclRspCLBD(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_CLBD();
}
void TKXCChsTrsBean::dts_CChsSclRspCBADMD(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_CBADMD();
}
void TKXCChsTrsBean::dts_CChsSclRspCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_CBADST(posx, posy, stcol, sttype);
}
void TKXCChsTrsBean::dts_CChsSclRspCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_AdMark(posx, posy, admk);
}
void TKXCChsTrsBean::dts_CChsSclRspCBPYMD(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_CBPYMD();
}
void TKXCChsTrsBean::dts_CChsSclRspNBPYMD(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_NBPYMD();
}
void TKXCChsTrsBean::dts_CChsSclRspLDQP(qint32 rmid, const QString& qpstr) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_LDQP(qpstr);
}
void TKXCChsTrsBean::dts_CChsSclRspGONEXT(qint32 rmid, qint32 stpidx) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GONEXT(stpidx);
}
void TKXCChsTrsBean::dts_CChsSclRspGONEXT5(qint32 rmid, qint32 stpidx) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GONEXT5(stpidx);
}
void TKXCChsTrsBean::dts_CChsSclRspGOEND(qint32 rmid, qint32 stpidx) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GOEND(stpidx);
}
void TKXCChsTrsBean::dts_CChsSclRspGOPRES(qint32 rmid, qint32 stpidx) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GOPRES(stpidx);
}
void TKXCChsTrsBean::dts_CChsSclRspGOPRES5(qint32 rmid, qint32 stpidx) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GOPRES5(stpidx);
}
void TKXCChsTrsBean::dts_CChsSclRspGOSTART(qint32 rmid, qint32 stpidx) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GOSTART(stpidx);
}
void TKXCChsTrsBean::dts_CChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_GOSTEP(srcx, srcy, dstx, dsty);
}
void TKXCChsTrsBean::dts_CChsSclRspCLMK(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_CLMK();
}
void TKXCChsTrsBean::dts_CChsSclRspSTDBG(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_STDBG();
}
// A room of the number already open keeps its state; the answer is dropped.
void TKXCChsTrsBean::dts_CChsSclRspCMIN(const TKXCChsSclRoomState& state) {
    if (!host_ || sclLkOnRoom(state.roomid)) return;
    TKXCChsSclLkOnTarget* room = host_->crt_CChsSclLkOnRoomTab(state.roomid);
    if (!room) return;
    // The state goes in before the tab is brought to the front, so the room does not appear empty.
    room->NtRec_IniRmInfo(state);
    host_->activate_LastRoomTab();
}
// The teacher's counterpart of sclLkOnRoom: only type 1 matches, and null means that the room is
// not open.
TKXCChsSclRoomTarget* TKXCChsTrsBean::get_CChsSclRoom(qint32 roomid) const {
    if (!host_) return nullptr;
    for (TKXCChsFrameTarget* frame : host_->get_RoomTabFrames()) {
        if (!frame || frame->get_RoomNum() != roomid || frame->get_RoomType() != kRmTpSclTeacher ||
            frame->get_ChessType() != kChessTypeCChess)
            continue;
        if (TKXCChsSclRoomTarget* room = frame->asSclRoom()) return room;
    }
    return nullptr;
}
// The teacher's own new room; a repeated answer opens nothing new.
void TKXCChsTrsBean::dotrs_CChsCrtSCLRm(qint32 roomid, bool issound) {
    if (!host_ || get_CChsSclRoom(roomid)) return;
    TKXCChsSclRoomTarget* room = host_->crt_CChsSclRoomTab(roomid);
    if (!room) return;
    room->ini_NewRoom(issound);
    host_->activate_LastRoomTab();
}
// For a teacher who comes back: the new room is filled from the complete state instead of starting
// fresh. If the room is already open, the state is dropped so that the board in use is not
// overwritten.
void TKXCChsTrsBean::dotrs_CChsCrtSCLRm(const TKXCChsSclTeacherState& state) {
    if (!host_ || get_CChsSclRoom(state.roomid)) return;
    TKXCChsSclRoomTarget* room = host_->crt_CChsSclRoomTab(state.roomid);
    if (!room) return;
    room->ini_AllRmInfo(state);
    host_->activate_LastRoomTab();
}
void TKXCChsTrsBean::dts_CChsSclRspSTDED(qint32 rmid) {
    if (auto* room = sclLkOnRoom(rmid)) room->NtRec_STDED();
}

// Moves and marks go to the room itself because they are particular to Chinese chess; clearing
// marks and ending belong to the common review behind roomReview().
void TKXCChsTrsBean::dts_CChsRecMoveStone_FP(qint32 rmid, QPoint srcpt, QPoint dstpt) {
    if (auto* room = playRoom(rmid)) room->fp_RecMoveStone(srcpt, dstpt);
}
void TKXCChsTrsBean::dts_CChsRecAddMark_FP(qint32 rmid, QPoint srcpt, const QString& admk) {
    if (auto* room = playRoom(rmid)) room->fp_RecAddMark(srcpt, admk);
}
void TKXCChsTrsBean::dts_CChsRecClrMark_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_RecClrMark();
}
void TKXCChsTrsBean::dts_CChsRecEndFP_FP(qint32 rmid) {
    if (auto* room = playRoom(rmid)) room->roomReview().fp_End(true);
}

// ---- list answers ----

void TKXCChsTrsBean::dts_CCRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXCCVidInfo>& list) {
    // Answers with lists and records go to lists_, a receiver separate from the host. While none
    // is set they are dropped, and so it is for the other answers in this group.
    if (lists_) lists_->dts_CCRspVIDLIST(srchkey, sgrpid, sopemark, list);
}
void TKXCChsTrsBean::dts_CCRspVIDINFO(const QByteArray& vddata) {
    if (lists_) lists_->dts_CCRspVIDINFO(vddata);
}
void TKXCChsTrsBean::dts_CCRspVRGmQPList(qint32 rmid, const QList<KXCCVRGmQPList_Info>& list) {
    if (lists_) lists_->dts_CCRspVRGmQPList(rmid, list);
}
void TKXCChsTrsBean::dts_CCRspBocQPList(qint32 rmid, const QList<KXCCVRGmQPList_Info>& list) {
    if (lists_) lists_->dts_CCRspBocQPList(rmid, list);
}
void TKXCChsTrsBean::dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KXCChsQPList_Info>& list) {
    if (lists_) lists_->dts_CChsSclRspQPLIST(usid, rmid, list);
}
void TKXCChsTrsBean::dts_CChsRspUserQPList(const QList<KXCChsQPList_Info>& list) {
    if (lists_) lists_->dts_CChsRspUserQPList(list);
}
void TKXCChsTrsBean::dts_CChsRspUserQPInfo(const QString& sgfinfo) {
    if (lists_) lists_->dts_CChsRspUserQPInfo(sgfinfo);
}
void TKXCChsTrsBean::dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) {
    if (lists_) lists_->dts_CChsSclRspQPINFO(rmid, qpinfo);
}
void TKXCChsTrsBean::dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    if (lists_) lists_->dts_CCRspVRGmQPInfo(rmid, qpinfo, dgms);
}
void TKXCChsTrsBean::dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) {
    if (lists_) lists_->dts_CCRspBocQPInfo(rmid, qpinfo, dgms);
}

// ---- contest games ----

void TKXCChsTrsBean::dts_CCZKCntGm_AppStepGo(qint32 roomid, qint32 lftime, qint32 srcx, qint32 srcy, qint32 dstx,
                                             qint32 dsty) {
    // The remaining time stands directly after the room number, before the coordinates, while the
    // received move has it after the user id.
    send(kTrsCntMove, {num(roomid), num(lftime), num(srcx), num(srcy), num(dstx), num(dsty)});
}
// The contest requests for draws, timeouts, surrender and endings by rule only send; the room
// learns the end of its game through dts_CCZKGm_RecGameOver.
void TKXCChsTrsBean::dts_CCZKGm_AppStdOff(qint32 rmid) { send(kTrsCntDraw, {num(rmid)}); }
void TKXCChsTrsBean::dts_CCZKGm_AppRspStdOff(qint32 rmid, bool isagree) {
    send(kTrsCntDrawAnswer, {num(rmid), flag(isagree)});
}
void TKXCChsTrsBean::dts_CCZKGm_AppTmFlow(qint32 rmid) { send(kTrsCntTimeOut, {num(rmid)}); }
void TKXCChsTrsBean::dts_CCZKGm_AppSurnd(qint32 rmid) { send(kTrsCntSurrender, {num(rmid)}); }
void TKXCChsTrsBean::dts_CCZKGm_AppOvRule(qint32 rmid) { send(kTrsCntRuleLoss, {num(rmid)}); }
void TKXCChsTrsBean::dts_CCZKGm_AppWinOther(qint32 rmid) { send(kTrsCntBoardWin, {num(rmid)}); }
void TKXCChsTrsBean::dts_CCZKGm_AppRuleEqGm(qint32 rmid) { send(kTrsCntRuleDraw, {num(rmid)}); }

// Searches through chsFrame, so a contest room is found in a tab as well as in a full-screen
// window. The type is tested before the frame is asked for its contest room.
TFmCCZKCntGmRmTarget* TKXCChsTrsBean::get_CCZKCntGmRm(qint32 roomid) const {
    TKXCChsFrameTarget* frame = chsFrame(roomid);
    return frame && frame->get_RoomType() == kRmTpContest ? frame->asContestRoom() : nullptr;
}

void TKXCChsTrsBean::dts_GoZKGm_CmStRm(const TKXCCCntGmRoomEntry& entry) {
    if (!host_) return;
    const QString self = localUserId();
    // Watchers receive the same entry but are neither of the two players, so for them the
    // full-screen window is ruled out and the room opens in a tab.
    const bool player = entry.us1id == self || entry.us2id == self;
    const bool fullscreen =
        player && entry.gmstus == kCntGameRunning && host_->contestWantsFullScreen(entry.cntid, entry.gmid);
    // An open room is used unchanged: its tab stays where it is.
    const bool existed = get_CCZKCntGmRm(entry.rmid) != nullptr;
    // The room is opened without being shown, filled, and only then shown. Whether it existed has
    // to be found out before this call, since afterwards the lookup would find it in either case.
    TFmCCZKCntGmRmTarget* room = host_->openContestRoom(entry.rmid, entry.gmid, fullscreen, false);
    if (!room) return;
    room->dts_RecIniGmPlayRm(entry);
    host_->showContestRoom(*room, !existed);
}

void TKXCChsTrsBean::dts_CCZKCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, QPoint srcpt,
                                             QPoint dstpt) {
    // The two points are split into plain coordinates, and the remaining time moves to the end of
    // the call.
    if (TFmCCZKCntGmRmTarget* room = get_CCZKCntGmRm(roomid))
        room->dts_RecGoStone(usid, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), lefttime);
}

void TKXCChsTrsBean::dts_CCZKGm_RecStdOff(qint32 rmid, const QString& usid) {
    if (TFmCCZKCntGmRmTarget* room = get_CCZKCntGmRm(rmid)) room->dts_RecStdOff(usid);
}

void TKXCChsTrsBean::dts_CCZKGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) {
    if (TFmCCZKCntGmRmTarget* room = get_CCZKCntGmRm(rmid)) room->dts_RecRspStdOff(usid, isagree);
}

void TKXCChsTrsBean::dts_CCZKGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr) {
    if (TFmCCZKCntGmRmTarget* room = get_CCZKCntGmRm(rmid)) room->dts_GameOver(winner, winscr);
}

void TKXCChsTrsBean::dts_CCZKGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,
                                               qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                                               qint32 actvus) {
    TFmCCZKCntGmRmTarget* room = get_CCZKCntGmRm(rmid);
    if (!room) return;
    room->dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    // A return brings the contest to the front even when its room was open all along, in contrast
    // to a repeated entry, which leaves an open tab where it is.
    host_->showContestRoom(*room, true);
}

// ---- registration ----

void registerCChsHallMessages(TKXGONETTransActionRoot& root, TKXCChsTrsBean& handler) {
    // Connects the message tables with the handler, one call for each group. A group without its
    // call here would not be connected by this function.
    cchsmsg::registerRows(root, handler, cchsmsg::playRows());
    cchsmsg::registerRows(root, handler, cchsmsg::reviewRows());
    cchsmsg::registerRows(root, handler, cchsmsg::listRows());
    cchsmsg::registerRows(root, handler, cchsmsg::schoolRows());
    cchsmsg::registerRows(root, handler, cchsmsg::contestRows());
    cchsmsg::registerRows(root, handler, cchsmsg::relayRows());
    cchsmsg::registerRows(root, handler, cchsmsg::broadcastRows());
}

// Returns the function and not a bit, so dotrs_GMPlayStart gets a fresh value at each draw. A
// source used in its place must give 1 for black; other values mean red.
TKXCChsTrsBean::RandomBit TKXCChsTrsBean::defaultRandomBit() { return timeParity; }
