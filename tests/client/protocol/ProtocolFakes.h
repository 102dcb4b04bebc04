/*
 * Drives a message handler with real frames and writes down what it does to the user interface.
 * receiveFrame encodes a body, decodes it again and passes it to the root, and the handler's calls
 * then land on the fakes. Form is the centre: it builds the hall, login, dialog, group view and
 * rooms on one QStringList, so the order of the lines is the order of calls across all of them.
 * That list belongs to the caller and must outlive the fakes, which hold it by reference. Host and
 * Sender keep lists of their own.
 */
#pragma once

// Stand-ins for the targets of the general handler: each records its calls,
// prefixed by who was called, into one shared log.

#include "CKXGnrlTrsBean.h"
#include "GameTrsBeans.h"
#include "ReviewTargets.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace prototest {

// Flags appear in the log as 1 or 0, so expected lines have to use these and not true or false.
inline QString yes(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Hands root the frame of op with body as it comes off the wire; false when
// the frame does not decode.
inline bool receiveFrame(TKXGONETTransActionRoot& root, qint32 op, SerObjectPtr body) {
    // Made from the encoded bytes, not from body itself, so the handler reads values that have
    // gone through encoding and decoding. The head is always 1, and a frame that fails to decode
    // does not reach root.
    const TKXGONETSERMessage msg(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
    if (!msg.isDecoded()) return false;
    root.do_ReceiveTrs(msg);
    return true;
}

// Game applications go nowhere.
class NullApply final : public TKXGameApplyTarget {
public:
    bool user_IsInPS(const QString&) const override { return false; }
    // Every lookup finds nobody, so code under test that asks for a user here takes its path for a
    // null result.
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    void do_ReceiveUsCmd(const QString&, const QString&) override {}
    void Show_KXFMsgDlg(const QString&) override {}
    QString get_GMApplyWebStr(const TKXGoUserInfo&) const override { return {}; }
    void add_HallInfo(const QString&, bool) override {}
};

class Host final : public TransActionHost {
public:
    // The message comes first and the code second: opt_Error(130, 5) is kept as "130:5".
    void opt_Error(qint32 msghead, qint32 errorcode) override {
        errors << QStringLiteral("%1:%2").arg(msghead).arg(errorcode);
    }
    // Here the text comes first: an exception saying "hall failed" for message 7 is kept as "hall
    // failed:7". These entries stay out of the shared log.
    void KXGlobExceptionHandler(const std::exception& error, qint32 msghd) override {
        exceptions << QStringLiteral("%1:%2").arg(QString::fromLatin1(error.what())).arg(msghd);
    }
    QStringList errors;
    QStringList exceptions;
};

class Sender final : public NetSender {
public:
    // Frames for other sockets are dropped but still reported as sent, so the caller goes on as
    // after a success and frames holds the Normal traffic alone.
    bool net_SendMsg(NetSocket socket, const QByteArray& bytes) override {
        if (socket == NetSocket::Normal) frames.append(bytes);
        return true;
    }
    QList<QByteArray> frames;
};

// Every call that goes through note is logged with the room's number, so lines of several rooms
// can be told apart: set_CanChat(true) on room 7 gives "room7.set_CanChat 1". The three getters
// are not logged.
class Room final : public TKXGoFrameTarget {
public:
    Room(QStringList& log, qint32 num, qint32 type) : log_(log), num_(num), type_(type) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return 0; }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    void update_user(const TKXGoUserInfo& user) override { note("update_user " + user.user_id); }
    void doRec_UsOwnerId(const QString& usid) override { note("doRec_UsOwnerId " + usid); }
    void dRec_GmRdyCnl(const QString& usid, bool isrdy) override { note("dRec_GmRdyCnl " + usid + " " + yes(isrdy)); }
    void dRec_GmRdyCnl_Err(qint32 errcode) override { note("dRec_GmRdyCnl_Err " + QString::number(errcode)); }
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override {
        note("dRec_GmUsPair " + ownid + " " + chgid + " " + yes(canctgm));
    }
    void dRec_UsRdyIf(const QStringList& usrdlst) override { note("dRec_UsRdyIf " + usrdlst.join(',')); }
    void set_CanChat(bool canchat) override { note("set_CanChat " + yes(canchat)); }
    void exit_Room() override { note("exit_Room"); }
    // The dNet_SclRc_ methods are logged without that prefix, so expected lines read like
    // "room7.WhoMicPw u1 2".
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override {
        note("WhoMicPw " + usid + " " + QString::number(opmark));
    }
    void dNet_SclRc_PmFtDgm(bool ispms) override { note("PmFtDgm " + yes(ispms)); }
    void dNet_SclRc_PmFtHnd(bool ispms) override { note("PmFtHnd " + yes(ispms)); }
    void dNet_SclRc_UsACHnd(const QString& usid, bool isahd) override { note("UsACHnd " + usid + " " + yes(isahd)); }
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override { note("OwDisnt " + QString::number(wtsnd)); }
    void dNet_SclRc_OwDsOff() override { note("OwDsOff"); }
    // Set by a test to make every logged call fail. The getters do not go through note, so the
    // room can still be found by its number.
    bool throwing = false;

private:
    void note(const QString& call) {
        // Thrown before the line is written, so a failing call leaves no trace in the log.
        if (throwing) throw std::runtime_error("room failed");
        log_ << QStringLiteral("room%1.").arg(num_) + call;
    }
    QStringList& log_;
    qint32 num_;
    qint32 type_;
};

class Hall final : public TFrameHallTarget {
public:
    explicit Hall(QStringList& log) : log_(log) {}
    // The line carries just the size of the list; the room numbers are copied into listedRooms and
    // sorted, so a test need not know the manager's order. Nothing of the manager is kept after
    // the call. When throwing is set, note leaves first and listedRooms keeps its earlier content.
    void roomAll_Add(TKXGoRoomListManager& listmng_room) override {
        note(QStringLiteral("roomAll_Add list %1").arg(listmng_room.get_size()));
        listedRooms.clear();
        for (const TKXGoRoomInfo* room : listmng_room.get_roomlist()) listedRooms << room->room_num;
        std::sort(listedRooms.begin(), listedRooms.end());
    }
    // The overload for one room has no word "list" in its line: room 12 with tosort gives
    // "hall.roomAll_Add 12 1", while a whole list of 12 rooms gives "hall.roomAll_Add list 12".
    void roomAll_Add(const TKXGoRoomInfo& room, bool tosort) override {
        note(QStringLiteral("roomAll_Add %1 %2").arg(room.room_num).arg(yes(tosort)));
    }
    void roomAll_Delete(qint32 rmid) override { note(QStringLiteral("roomAll_Delete %1").arg(rmid)); }
    void user_Add(qint32 ustype, TKXGoUserListManager& listmng_user) override {
        note(QStringLiteral("user_Add %1 list %2").arg(ustype).arg(listmng_user.get_size()));
        listedUsers.clear();
        for (const TKXGoUserInfo* user : listmng_user.get_userlist()) listedUsers << user->user_id;
        listedUsers.sort();
    }
    void user_Add(qint32 ustype, const TKXGoUserInfo& user, bool toct) override {
        // The id and the flag go into one arg call, which fills both places in a single pass, so a
        // percent sign in the id is not taken for a place to fill.
        note(QStringLiteral("user_Add %1 %2 %3").arg(ustype).arg(user.user_id, yes(toct)));
    }
    void user_Delete(qint32 ustype, const QString& usid) override {
        note(QStringLiteral("user_Delete %1 ").arg(ustype) + usid);
    }
    void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isrdy) override {
        note(QStringLiteral("usnote_UpdUsCt %1 %2 %3").arg(chstype).arg(uscount).arg(yes(isrdy)));
    }
    void add_HallInfo(const QString& html, bool isbr) override { note("add_HallInfo " + html + " " + yes(isbr)); }
    void doSetBtnEnb_SrchUser(bool enabled) override { note("doSetBtnEnb_SrchUser " + yes(enabled)); }
    void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override {
        note(QStringLiteral("dShowMngDlg_Rst %1 %2 %3 %4 %5").arg(rstmk).arg(opemk).arg(usid, usnick).arg(optm));
    }
    // One line for the whole batch, with each user's id directly before his properties: two
    // updates give "hall.user_updprops u1{1=a,2=b} u2{3=c}". Rooms are written the same way below,
    // with the room number in place of the id.
    void user_updprops(const QList<TKXGoUserPropUpd>& updates) override {
        QStringList each;
        for (const TKXGoUserPropUpd& update : updates) each << update.usid + props(update.prop_map);
        note("user_updprops " + each.join(' '));
    }
    void roomall_updprops(const QList<TKXGoRoomPropUpd>& updates) override {
        QStringList each;
        for (const TKXGoRoomPropUpd& update : updates) each << QString::number(update.rmid) + props(update.prop_map);
        note("roomall_updprops " + each.join(' '));
    }
    // Answers from blocked, which the test fills beforehand, and leaves no line in the log.
    bool user_IsInPS(const QString& usid) const override { return blocked.contains(usid); }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgm) override {
        // The three texts are appended after the last arg call, so percent signs in them stay as
        // they are. They are parted by bars, as in "id usid 3 info|marks|note".
        note(QStringLiteral("rec_UsScmDgm %1 %2 %3 ").arg(dgm.sdgm_id, dgm.sdgm_usid).arg(dgm.sdgm_chstype) +
             dgm.sdgm_qpinfo + '|' + dgm.sdgm_admkinfo + '|' + dgm.sdgm_note);
    }
    QStringList blocked;
    bool throwing = false;
    // What the last whole lists held, sorted.
    QList<qint32> listedRooms;
    QStringList listedUsers;

private:
    // "{key=value,...}" in key order.
    static QString props(const QMap<qint32, QString>& map) {
        QStringList pairs;
        // QMap walks its keys in ascending order and the keys are numbers, so 2 comes before 10
        // whatever the order of insertion. An empty map gives "{}".
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            pairs << QStringLiteral("%1=").arg(it.key()) + it.value();
        return '{' + pairs.join(',') + '}';
    }
    void note(const QString& call) {
        // As in Room, the exception comes before the log line, so a failed call is not recorded.
        if (throwing) throw std::runtime_error("hall failed");
        log_ << "hall." + call;
    }
    QStringList& log_;
};

class Login final : public TFrameLoginTarget {
public:
    explicit Login(QStringList& log) : log_(log) {}
    void do_NetRec_UsDoRgs(qint32 retcode) override {
        log_ << QStringLiteral("login.do_NetRec_UsDoRgs %1").arg(retcode);
    }

private:
    QStringList& log_;
};

class UserInfoDlg final : public TDialogUserInfoTarget {
public:
    explicit UserInfoDlg(QStringList& log) : log_(log) {}
    void set_UsAllInfo(const TKXUsAllInfo& info) override {
        // The log line names just the user, so the whole record is kept here for tests that check
        // its other fields. A later call overwrites it.
        last = info;
        log_ << "dlg.set_UsAllInfo " + info.usid;
    }
    void to_ShowUsPosDrt() override { log_ << "dlg.to_ShowUsPosDrt"; }
    bool isVisible() const override { return visible; }
    // Set by the test alone: neither to_ShowUsPosDrt nor Form's showDlg_InCenter changes it, so a
    // dialog that was shown still reports itself hidden.
    bool visible = false;
    TKXUsAllInfo last;

private:
    QStringList& log_;
};

class GrpView final : public TFrameUsGrpTarget {
public:
    explicit GrpView(QStringList& log) : log_(log) {}
    void add_WebShowMsg(const QString& html) override { log_ << "grp.add_WebShowMsg " + html; }
    void sgrp_UsIfStsChg(const TKXGoUserInfo& user) override { log_ << "grp.sgrp_UsIfStsChg " + user.user_id; }
    void sgrp_GpUsOutLeave(const QString& usid) override { log_ << "grp.sgrp_GpUsOutLeave " + usid; }

private:
    QStringList& log_;
};

// Returns the method's mark and its arguments in place of real HTML, so a logged message shows
// which builder made it and from what: get_NmGmRwdWebMsg(7, 1, 50, 2) gives "reward(7,1,50,2)".
class WebMsgs final : public TKXWebMsgBuilder {
public:
    QString get_CmInRmWebMsg(qint32 rmid, const QString& showmsg) const override {
        return QStringLiteral("cominroom(%1,%2)").arg(rmid).arg(showmsg);
    }
    QString get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const override {
        return QStringLiteral("sys(%1,%2)").arg(showmsg, yes(trshtml));
    }
    QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const override {
        return QStringLiteral("reward(%1,%2,%3,%4)").arg(rmid).arg(gmrst).arg(copct).arg(dmdct);
    }
};

// The main window: one hall, an optional login frame, the rooms by number
// (the first is the page now shown) and one group view.
class Form final : public TZKMFormTarget {
    QStringList& log_;

public:
    // All four parts get the same list as the form, which is what puts their lines into one
    // sequence.
    explicit Form(QStringList& log) : log_(log), hall(log), login(log), dlg(log), grp(log) {}

    // With hasHall cleared the handler gets a null pointer, which lets a test run it without a
    // hall. hasLogin does the same for the login frame.
    TFrameHallTarget* frame_hall() override { return hasHall ? &hall : nullptr; }
    TFrameLoginTarget* frame_login() override { return hasLogin ? &login : nullptr; }
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid, int& tbindex) override {
        for (int i = 0; i < rooms.size(); ++i) {
            if (rooms[i]->get_RoomNum() == roomid) {
                // The index is the place in rooms plus 2, so the first room has 2 and the second
                // 3. If no room has the number, tbindex is left as the caller set it, and of two
                // rooms with the same number the first is found.
                tbindex = i + 2;
                return rooms[i];
            }
        }
        return nullptr;
    }
    TKXGoFrameTarget* get_NowOpenRoomFrame() override { return rooms.isEmpty() ? nullptr : rooms.first(); }
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override { return {rooms.begin(), rooms.end()}; }
    TFrameUsGrpTarget* get_MainGrpView() override { return &grp; }
    // The same object as get_MainGrpView returns, so a handler that addresses both the main view
    // and the list writes its line twice.
    QList<TFrameUsGrpTarget*> get_GrpViews() override { return {&grp}; }
    // Hands out the one dialog on each call without logging it, so what an earlier call stored in
    // the dialog is still there.
    TDialogUserInfoTarget& crtDlg_UserInfo() override { return dlg; }
    TDlgZKUsGrpInfoTarget* getDlg_JUsGrpInfo() override { return nullptr; }
    void del_Dlg(qint32 dgtp) override { note(QStringLiteral("del_Dlg %1").arg(dgtp)); }
    void setSDlg_ToFront(TDialogUserInfoTarget&) override { note("setSDlg_ToFront"); }
    void showDlg_InCenter(TDialogUserInfoTarget&) override { note("showDlg_InCenter"); }
    // Returned by reference, as are the two lists below: a test can prepare them through the
    // public members and read the handler's changes there.
    TKXGoUserInfo& USER_INFO() override { return self; }
    QList<qint32>& FbdRm_EnterList() override { return fbdEnter; }
    QList<qint32>& FbdRm_ChatList() override { return fbdChat; }
    void set_IsBeRecHdId(bool isrec) override { note("set_IsBeRecHdId " + yes(isrec)); }
    void sgrp_UsScmDgm(const TKXOrvanSmcDgm& dgm) override {
        note("sgrp_UsScmDgm " + dgm.sdgm_id + " " + dgm.sdgm_usid);
    }
    void Show_KXFMsgDlg(const QString& showstr, qint32 showtm, bool istoapp) override {
        note(QStringLiteral("Show_KXFMsgDlg %1 %2 ").arg(showstr).arg(showtm) + yes(istoapp));
    }
    void dts_Rec_SpUsRgsIf(qint32 itmk) override { note(QStringLiteral("dts_Rec_SpUsRgsIf %1").arg(itmk)); }
    void dts_Rec_SpUsRgsIf_Err(qint32 errcode) override {
        note(QStringLiteral("dts_Rec_SpUsRgsIf_Err %1").arg(errcode));
    }
    // All counts go into one line in the order received: server 1 with 20 users and server 2 with
    // 35 give "1:20,2:35".
    void doNt_Rec_SrvLstUsCt(const QList<SrvLstUsCount>& srviflst) override {
        QStringList counts;
        for (const auto& s : srviflst) counts << QStringLiteral("%1:%2").arg(s.Server_ID).arg(s.Server_NUsCount);
        note("doNt_Rec_SrvLstUsCt " + counts.join(','));
    }
    void dotrs_RecGMApply(const QString& userid) override { note("dotrs_RecGMApply " + userid); }
    void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) override {
        note(QStringLiteral("dotrs_RecGMResponse %1 ").arg(resint) + useid + " " + yes(candbscr));
    }
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) override {
        note("dts_RecUsCNotRspGmAppByRmOvFw " + useid);
    }
    void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) override {
        note("dts_RecRmOvFwByGmApp " + useid + QStringLiteral(" %1").arg(chesstype));
    }
    void dotrs_AppComInRoom(qint32 rmid) override { note(QStringLiteral("dotrs_AppComInRoom %1").arg(rmid)); }
    void dotrs_CrtGameRoom(qint32 roomid) override { note(QStringLiteral("dotrs_CrtGameRoom %1").arg(roomid)); }
    // Logged under the same name as the overload with one argument; the game type and the two ids
    // after the room number tell them apart, as in "form.dotrs_CrtGameRoom 12 1 u1 u2".
    void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& owner, const QString& challenger) override {
        note(QStringLiteral("dotrs_CrtGameRoom %1 %2 ").arg(roomid).arg(gametype) + owner + " " + challenger);
    }
    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) override {
        note(QStringLiteral("dotrs_CrtSchoolRoom %1 ").arg(roomid) + yes(issound));
    }
    void dotrs_UserEnterRoom(qint32 roomid, const QString& usid) override {
        note(QStringLiteral("dotrs_UserEnterRoom %1 ").arg(roomid) + usid);
    }
    void dotrs_UserExitRoom(qint32 roomid, const QString& usid) override {
        note(QStringLiteral("dotrs_UserExitRoom %1 ").arg(roomid) + usid);
    }
    void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) override {
        note(QStringLiteral("dotrs_SetGmRmChallanger %1 %2").arg(roomid).arg(isok));
    }
    void dotrs_RspAddUserToSAct(qint32 usertype, const TKXGoUserInfo& usinfo) override {
        note(QStringLiteral("dotrs_RspAddUserToSAct %1 ").arg(usertype) + usinfo.user_id + " " + usinfo.user_nickname);
    }
    void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) override {
        note(QStringLiteral("dotrs_RspDelUserToSAct %1 ").arg(usertype) + usid);
    }
    // The settings become one string with a digit for each entry and no separator, so on, off, on
    // is logged as 101.
    void dotrs_RspUserSetInfo(const USER_SETTING& ust_info) override {
        QString bits;
        for (const bool b : ust_info.bytes) bits += yes(b);
        note("dotrs_RspUserSetInfo " + bits);
    }
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override {
        note("do_ReceiveUsCmd " + userid + " " + cmdmsg);
    }
    void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) override {
        note("dotrs_UserRecSendShortMsg " + usid + " " + shdmsg);
    }
    void dotrs_UserRecTickOffRm(qint32 rmid, bool isbyowner) override {
        note(QStringLiteral("dotrs_UserRecTickOffRm %1 ").arg(rmid) + yes(isbyowner));
    }
    void dotrs_UserRecForbidMsg(qint32 rmid, bool isbyowner) override {
        note(QStringLiteral("dotrs_UserRecForbidMsg %1 ").arg(rmid) + yes(isbyowner));
    }
    void dotrs_UserRecPermitMsg(qint32 rmid) override { note(QStringLiteral("dotrs_UserRecPermitMsg %1").arg(rmid)); }
    void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) override {
        note(QStringLiteral("dts_RecIsTickOffPtFm %1 ").arg(pmttm) + yes(istick));
    }
    void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) override {
        note(QStringLiteral("dts_RecIsFbtMsgAll %1 ").arg(pmttm) + yes(isfbt) + " " + yes(ismngope));
    }
    void net_GMRMNtMngResult(qint32 rmid, qint32 resid) override {
        note(QStringLiteral("net_GMRMNtMngResult %1 %2").arg(rmid).arg(resid));
    }
    void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) override {
        // callrst is formatted on its own and appended after the id, so its place cannot be
        // confused with anything in the id.
        note(QStringLiteral("dotrs_NtMngBeCalled %1 ").arg(rmid) + usid + QStringLiteral(" %1").arg(callrst));
    }

    // The form owns the room through owned_, while rooms holds a plain pointer for lookup. The
    // returned reference stays valid when more rooms are added, because the vector then moves its
    // pointers and not the rooms. The first room added counts as the open one.
    Room& addRoom(qint32 num, qint32 type) {
        owned_.push_back(std::make_unique<Room>(log_, num, type));
        rooms.append(owned_.back().get());
        return *owned_.back();
    }

    bool hasHall = true;
    bool hasLogin = true;
    Hall hall;
    Login login;
    UserInfoDlg dlg;
    GrpView grp;
    QList<Room*> rooms;
    TKXGoUserInfo self;
    QList<qint32> fbdEnter;
    QList<qint32> fbdChat;

private:
    void note(const QString& call) { log_ << "form." + call; }
    // Sole owner of the rooms. Taking a pointer out of the public rooms list hides that room from
    // lookups but does not destroy it.
    std::vector<std::unique_ptr<Room>> owned_;
};

// A chess play room's review that writes each step through note.
class ReviewNotes final : public TKXRoomReviewTarget {
public:
    // The function receives bare names such as "fp_goNext" with no prefix, so whoever passes it
    // decides where the lines go and how they are marked. It must not be empty, since calling an
    // empty std::function throws.
    explicit ReviewNotes(std::function<void(const QString&)> note) : note_(std::move(note)) {}
    void fp_RecCanDs() override { note_("fp_RecCanDs"); }
    void fp_Begin() override { note_("fp_Begin"); }
    void fp_goPres() override { note_("fp_goPres"); }
    void fp_goPres5() override { note_("fp_goPres5"); }
    void fp_goStart() override { note_("fp_goStart"); }
    void fp_goNext() override { note_("fp_goNext"); }
    void fp_goNext5() override { note_("fp_goNext5"); }
    void fp_goEnd() override { note_("fp_goEnd"); }
    void fp_BgStudy() override { note_("fp_BgStudy"); }
    void fp_EdStudy() override { note_("fp_EdStudy"); }
    void fp_SelChgUser(const QString& usid) override { note_("fp_SelChgUser " + usid); }
    void fp_OwnRecDsPower() override { note_("fp_OwnRecDsPower"); }
    void fp_RecClrMark() override { note_("fp_RecClrMark"); }
    // The flag is written as a separate word, so a test sees "fp_End 1" or "fp_End 0" and not the
    // bare name.
    void fp_End(bool isntsd) override { note_(isntsd ? QStringLiteral("fp_End 1") : QStringLiteral("fp_End 0")); }

private:
    std::function<void(const QString&)> note_;
};

}  // namespace prototest
