/*
 * Connects Go messages with the open Go room they concern. A message class decodes the body and
 * calls the handler, which finds the room frame by number, checks game and type, casts it to the
 * interface of that kind of room and passes the data on. The shared state is two links that may be
 * null: host_, which knows the tabs and users, and opener_, which takes the notice of a watched
 * room whose game has not begun. A room that is not open, belongs to another game or has the wrong
 * type makes the call do nothing.
 */
#include "CKXGoTrsBean.h"
#include "MessageParams.h"

#include "GnrlTargets.h"
#include "GoWireValues.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/net/BodyReader.h"
#include "client/net/BroadcastOps.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/model/GameTypes.h"

namespace {

using K = FieldKind;

constexpr qint32 kTrsCrtVirtualRoom = 2001;

// Room types the handler tells apart.
constexpr qint32 kRmTeacherSchool = 1;
constexpr qint32 kRmGamePlay = 2;
// Watched games use the same TKXGoPlayRoomTarget interface as type 2, so get_GoGamePlayRoom
// accepts both and callers that care must test the type again.
constexpr qint32 kRmGameLookOn = 3;
constexpr qint32 kRmSchoolLookOn = 4;
constexpr qint32 kRmBocCommentator = 5;
constexpr qint32 kRmBocLookOn = 6;
constexpr qint32 kRmRelay = 7;
constexpr qint32 kRmRecordView = 10;
constexpr qint32 kRmContestGame = 20;
constexpr qint32 kRmRecordMaker = 39;
// Record rooms have fixed negative numbers. The chat and diagram receivers turn away numbers below
// zero, so they never reach these rooms.
constexpr qint32 kRoomRecordMaker = -101;
constexpr qint32 kRoomRecordView = -102;

// Accepts null, so a look-up result can be tested directly. Rooms of other games appear in the
// same tab list and must be kept away from the Go casts.
bool isGoFrame(const TKXGoFrameTarget* frame) { return frame && frame->get_ChessType() == kChessTypeGo; }

bool isPlayRoomType(qint32 type) { return type == kRmGamePlay || type == kRmGameLookOn; }

// 2001 / operation 1100: description, guessing flag.
class TKXGONTAct_CrtVirGmRm final
    : public FieldsSendMessage<broadcastops::kOpRelayCreate, true, K::String, K::Boolean> {
public:
    using FieldsSendMessage::FieldsSendMessage;
};

// Received (906): a watcher entered a room whose game has not started:
// room, the users in it, the room owner. Fewer than three elements are
// ignored.
class TKXGONTAct_RCGMRMRDY final : public TKXGONETTransActionBean {
public:
    explicit TKXGONTAct_RCGMRMRDY(TKXGoTrsBean& handler) : handler_(handler) {}
    // Receive-only class, so a request to send is refused.
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        const qint32 roomid = r.integer(0);
        BodyReader users = r.sequence(1);
        const QString ownid = r.string(2);
        // The reader is asked once, after the three reads, so no value may be used before this
        // line. A body that fails here, or whose user list cannot be read, is dropped and 0 is
        // still returned.
        const auto uslist = r.ok() ? goplay::readUserIds(users) : std::nullopt;
        if (uslist) handler_.dotrs_GoCrtLkOnGmRmRDY(roomid, *uslist, ownid);
        return 0;
    }

private:
    TKXGoTrsBean& handler_;
};

// Received (607 / 2): the players of a watched room agreed on conditions:
// black player's id, white player's id, the game-conditions sequence.
class TKXGONTAct_RCGMRMArrange final : public TKXGONETTransActionBean {
public:
    explicit TKXGONTAct_RCGMRMArrange(TKXGoTrsBean& handler) : handler_(handler) {}
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        BodyReader r(recmsg);
        // A body that is too short is reported as malformed. One with three elements that do not
        // decode is dropped below with 0.
        if (r.count() < 3) return kMalformed;
        const QString bkuserid = r.string(0);
        const QString wtuserid = r.string(1);
        BodyReader conditions = r.sequence(2);
        // The room number is not an element of the body itself; readConditions fills it from
        // inside the conditions sequence.
        qint32 roomid = 0;
        const auto rule = r.ok() ? goplay::readConditions(conditions, roomid) : std::nullopt;
        if (rule) handler_.dotrs_GoRecGmConsultLKON(roomid, bkuserid, wtuserid, *rule);
        return 0;
    }

private:
    TKXGoTrsBean& handler_;
};

}  // namespace

void TKXGoTrsBean::dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) {
    // Goes to the opener, not to an open room; without an opener the notice is lost.
    if (opener_) opener_->dotrs_GoCrtLkOnGmRmRDY(roomid, uslist, ownid);
}

void TKXGoTrsBean::dts_GOAppCrtVRGmRm(const QString& rmdsc, bool isonlygs) {
    crtVirtualRoom(kTrsCrtVirtualRoom, rmdsc, isonlygs);
}

// ---- Room look-ups

TKXGoPlayRoomTarget* TKXGoTrsBean::get_GoGamePlayRoom(qint32 roomid) const {
    if (!host_) return nullptr;
    try {
        for (TKXGoFrameTarget* frame : host_->get_RoomTabFrames()) {
            // Number and type must both fit, so a contest room with the same number is passed over
            // and the search goes on.
            if (!isGoFrame(frame) || frame->get_RoomNum() != roomid || !isPlayRoomType(frame->get_RoomType())) continue;
            // The first fitting frame ends the search, even if the cast gives null. An exception
            // on the way also ends in null, which callers treat as a room that is not open.
            return dynamic_cast<TKXGoPlayRoomTarget*>(frame);
        }
    } catch (...) {}
    return nullptr;
}

// Lets the host find the frame by number and then accepts one type only: get_GoVRGmRm(12) gives
// null when room 12 is of type 5 and not 7. Unlike get_GoGamePlayRoom it catches nothing, so the
// host's exceptions reach the caller.
TKXGoFrameTarget* TKXGoTrsBean::goRoomOfType(qint32 roomid, qint32 roomtype) const {
    TKXGoFrameTarget* frame = host_ ? host_->get_RoomFrame(roomid) : nullptr;
    return isGoFrame(frame) && frame->get_RoomType() == roomtype ? frame : nullptr;
}

TKXGoFrameTarget* TKXGoTrsBean::get_GoVRGmRm(qint32 roomid) const { return goRoomOfType(roomid, kRmRelay); }

TKXGoFrameTarget* TKXGoTrsBean::get_GoVRBocRm(qint32 roomid) const { return goRoomOfType(roomid, kRmBocCommentator); }

TKXGoFrameTarget* TKXGoTrsBean::get_GoVRBocLkOnRm(qint32 roomid) const { return goRoomOfType(roomid, kRmBocLookOn); }

TKXGoFrameTarget* TKXGoTrsBean::get_GoZKCntGmRm(qint32 roomid) const { return goRoomOfType(roomid, kRmContestGame); }

// Number and type go in fixed pairs, -101 with 39 here and -102 with 10 for the record viewer, so
// no room number is needed from the caller.
TKXGoFrameTarget* TKXGoTrsBean::get_GoQPMakRm() const { return goRoomOfType(kRoomRecordMaker, kRmRecordMaker); }

TKXGoFrameTarget* TKXGoTrsBean::get_GoQPPcRm() const { return goRoomOfType(kRoomRecordView, kRmRecordView); }

// ---- Predicates

bool TKXGoTrsBean::is_HaveGmRoomPlaying() const {
    // Answers whether the user himself is playing. Watched games, type 3, do not count; use
    // is_RoomInGming for those. An exception ends the scan with false, leaving later tabs unasked.
    if (!host_) return false;
    try {
        for (TKXGoFrameTarget* frame : host_->get_RoomTabFrames()) {
            if (!isGoFrame(frame)) continue;
            const qint32 type = frame->get_RoomType();
            // Each cast is tried for its own type alone, so at most one of the two pointers is
            // set.
            const auto* play = type == kRmGamePlay ? dynamic_cast<TKXGoPlayRoomTarget*>(frame) : nullptr;
            const auto* contest = type == kRmContestGame ? dynamic_cast<TKXGoContestRoomTarget*>(frame) : nullptr;
            if ((play && play->is_InGaming()) || (contest && contest->is_SelfPlayGming())) return true;
        }
    } catch (...) {}
    return false;
}

bool TKXGoTrsBean::is_RoomInGming(TKXGoFrameTarget* frame) const {
    if (!isGoFrame(frame) || !isPlayRoomType(frame->get_RoomType())) return false;
    const auto* room = dynamic_cast<TKXGoPlayRoomTarget*>(frame);
    // Here a watched game counts as well as one being played.
    return room && (room->is_LkOnInGming() || room->is_InGaming());
}

// ---- Receivers for Go play rooms

void TKXGoTrsBean::dotrs_GoRecGmConsultLKON(qint32 roomid, const QString& bkuserid, const QString& wtuserid,
                                            const TKXGOGameRuleInfo& gmrule) {
    TKXGoPlayRoomTarget* room = get_GoGamePlayRoom(roomid);
    // Without a room owner the two sides cannot be told apart, so nothing is changed.
    if (!room || !room->USER_ROOM()) return;
    const TKXGoUserInfo owner(room->USER_ROOM());
    // With owner A and black A, white B is looked up as the challenger. An owner who is not black
    // is taken to be white, and then black's id is looked up.
    const bool ownerIsBlack = owner.user_id == bkuserid;
    // host_ needs no test here, because get_GoGamePlayRoom returns null without a host.
    const TKXGoUserInfo* listed = host_->get_UserInfo_InAll(ownerIsBlack ? wtuserid : bkuserid);
    // Called before the null test on purpose of state: an unknown opponent is passed on as null,
    // and the room then keeps its type and rule.
    room->set_UserChallenger(listed);
    if (!listed) return;
    const TKXGoUserInfo challenger(listed);
    // The references point to the two local objects above, so they stay valid to the end of the
    // method.
    const TKXGoUserInfo& black = ownerIsBlack ? owner : challenger;
    const TKXGoUserInfo& white = ownerIsBlack ? challenger : owner;
    room->set_RMType_GMLkOn();
    room->set_LkGMRule(gmrule, true);
    room->set_UserListGMOrder();
    room->set_GmUsRmShowInfo(owner.user_id, challenger.user_id, black.user_nickname, white.user_nickname,
                             black.user_level, white.user_level, ownerIsBlack);
    // Set after the type, rule, order and names are in place, so the room is not marked as running
    // with half its data. The caption follows last.
    room->set_LkOnInGming(true);
    host_->update_FormCaption();
}

void TKXGoTrsBean::dotrs_GoUsCmBackToGmSelf(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                            const QString& turnuser, bool isowner, const QString& tgtuser,
                                            qint32 stfcut, const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec,
                                            const QStringList& uslist) {
    // The returning player may have no tab for this game, so the host is asked to create one
    // instead of searching the open ones. The play type is set before the game data goes in, and
    // the tab is shown once the room is filled.
    TKXGoPlayRoomTarget* room = host_ ? host_->crt_GoPlayRoomTab(rmid) : nullptr;
    if (!room) return;
    room->set_RMType_GMPlay();
    room->dotm_ReContinueGameSelf(bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, gmrule, strec,
                                  uslist);
    host_->show_LastRoomTab();
}

void TKXGoTrsBean::dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                             const QString& rmowner, const QString& uslogin, const QString& turnuser) {
    // For those still in the room: an open tab is needed and none is made.
    TKXGoPlayRoomTarget* room = get_GoGamePlayRoom(rmid);
    if (!room) return;
    room->dotm_ReContinueGameOther(bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
    host_->update_FormCaption();
}

void TKXGoTrsBean::dotrs_GoRecGmInvalidByDiscont(qint32 roomid) {
    if (TKXGoPlayRoomTarget* room = get_GoGamePlayRoom(roomid)) room->dotm_gmfail();
}

void TKXGoTrsBean::dotrs_GoRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick) {
    if (TKXGoPlayRoomTarget* room = get_GoGamePlayRoom(roomid)) room->dotm_gmtmoverflow(usid, usnick);
}

void TKXGoTrsBean::dotrs_GoSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) {
    try {
        // Found by number alone, since get_GoGamePlayRoom would leave out contest rooms. Types
        // other than contest and play ignore the notice, and any exception stays here.
        TKXGoFrameTarget* frame = host_ ? host_->get_RoomFrame(roomid) : nullptr;
        if (!isGoFrame(frame)) return;
        const qint32 type = frame->get_RoomType();
        if (type == kRmContestGame) {
            if (auto* contest = dynamic_cast<TKXGoContestRoomTarget*>(frame)) contest->dts_SOneDisConnect(usid, usnick);
        } else if (isPlayRoomType(type)) {
            if (auto* room = dynamic_cast<TKXGoPlayRoomTarget*>(frame)) room->dotrs_SomeOneDisConnect(usid, usnick);
        }
    } catch (...) {}
}

void TKXGoTrsBean::dotrs_GoGMRMNtMngResult(qint32 rmid, qint32 resid) {
    TKXGoPlayRoomTarget* room = get_GoGamePlayRoom(rmid);
    // The play-room interface is cast across to the frame interface to read the type. The look-up
    // lets through types 2 and 3, so the else branch below means a game the user plays.
    const auto* frame = dynamic_cast<const TKXGoFrameTarget*>(room);
    if (!room || !frame) return;
    if (frame->get_RoomType() == kRmGameLookOn)
        room->net_LkOnGMNTMngLoss(resid);
    else
        room->game_to_NtMngJudge(resid);
}

// ---- Chat lines and diagrams

namespace {

// Passes a chat line to the Go room of the number by its type: school rooms
// and contest game rooms take the user and the message, play and broadcast
// rooms the HTML line.
template <typename School, typename Contest>
void routeChat(TKXGoTrsHost* host, qint32 roomid, const QString& line, School&& school, Contest&& contest) {
    // The two callables hide whether the message is a text or a number, so one switch serves both
    // dotrs_ShowChatMsg overloads. They run even when the line is empty, as they do not use it.
    // Relay and record rooms fall to the default and show nothing.
    if (roomid < 0 || !host) return;
    TKXGoFrameTarget* frame = host->get_RoomFrame(roomid);
    if (!isGoFrame(frame)) return;
    switch (frame->get_RoomType()) {
    case kRmTeacherSchool:
    case kRmSchoolLookOn:
        if (auto* room = dynamic_cast<TKXGoSchoolRoomTarget*>(frame)) school(*room);
        break;
    case kRmGamePlay:
    case kRmGameLookOn:
    case kRmBocCommentator:
    case kRmBocLookOn:
        // An empty line would add a blank entry to the chat.
        if (!line.isEmpty()) frame->add_ChatMsg(line);
        break;
    case kRmContestGame:
        if (auto* room = dynamic_cast<TKXGoContestRoomTarget*>(frame)) contest(*room);
        break;
    default: break;
    }
}

}  // namespace

void TKXGoTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) {
    // routeChat makes the same test, but too late: its arguments are evaluated first, and one of
    // them calls host_.
    if (roomid < 0 || !host_) return;
    routeChat(
        host_, roomid, host_->get_ShowChatMsg_New(userid, msg),
        [&](TKXGoSchoolRoomTarget& room) { room.add_ChatMsgByUsid(userid, msg); },
        [&](TKXGoContestRoomTarget& room) { room.dts_RecChatMsg(userid, msg); });
}

// For messages sent as a number. The host turns it into the line for play and broadcast rooms,
// while school and contest rooms get the number itself.
void TKXGoTrsBean::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) {
    if (roomid < 0 || !host_) return;
    routeChat(
        host_, roomid, host_->get_ShowChatMsg_New(userid, msgid),
        [&](TKXGoSchoolRoomTarget& room) { room.add_ChatMsgByUsid(userid, msgid); },
        [&](TKXGoContestRoomTarget& room) { room.dts_RecChatMsg(userid, msgid); });
}

void TKXGoTrsBean::dts_RecSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& sminfo) {
    if (rmid < 0 || !host_) return;
    TKXGoFrameTarget* frame = host_->get_RoomFrame(rmid);
    if (!isGoFrame(frame)) return;
    // Groups the types as routeChat does, but broadcast rooms are reached through their own
    // interface here instead of through the frame. A frame that lacks the interface its type calls
    // for is skipped.
    switch (frame->get_RoomType()) {
    case kRmTeacherSchool:
    case kRmSchoolLookOn:
        if (auto* room = dynamic_cast<TKXGoSchoolRoomTarget*>(frame)) room->rec_UsScmDgm(sminfo);
        break;
    case kRmGamePlay:
    case kRmGameLookOn:
        if (auto* room = dynamic_cast<TKXGoPlayRoomTarget*>(frame)) room->rec_UsScmDgm(sminfo);
        break;
    case kRmBocCommentator:
    case kRmBocLookOn:
        if (auto* room = dynamic_cast<TKXGoBocRoomTarget*>(frame)) room->rec_ScmDgmByUser(sminfo);
        break;
    case kRmContestGame:
        if (auto* room = dynamic_cast<TKXGoContestRoomTarget*>(frame)) room->rec_UsScmDgm(sminfo);
        break;
    default: break;
    }
}

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler) {
    // The sending class gets the sender, the two receiving classes the handler. Those two keep it
    // by reference, so it must outlive them.
    root.registerClassOf<TKXGONTAct_CrtVirGmRm>("TKXGONTAct_CrtVirGmRm", handler.sender());
    root.registerClassOf<TKXGONTAct_RCGMRMRDY>("TKXGONTAct_RCGMRMRDY", handler);
    root.registerClassOf<TKXGONTAct_RCGMRMArrange>("TKXGONTAct_RCGMRMArrange", handler);
}
