/*
 * Turns calls on draughts rooms and on the main window into lines of text that a test can compare.
 * A host and the rooms it adds write to the same QStringList, so calls on different objects appear
 * in the order they were made, and a room's lines carry its number. Many queries leave no line and
 * are answered from public fields the test sets beforehand. Host owns its rooms and users, while
 * Finder only points at rooms kept elsewhere. The list is held by reference and must outlive
 * everything built on it.
 */
#pragma once

// Draughts rooms and main window that record what reaches them, one line per
// call, into a shared log.

#include "client/model/TKXGOGameRuleInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXPDRoomTargets.h"

#include <map>
#include <memory>

namespace pdfake {

// Flags are logged as a single digit, so expected lines in tests must say 1 or 0, not true or
// false.
inline QString yn(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// What every draughts room records.
template <class Base>
class RecordingRoom : public Base {
public:
    // The number, type and chess type are fixed here for the life of the room, since no method
    // changes them afterwards.
    RecordingRoom(QStringList& log, qint32 num, qint32 type, qint32 chess = 3)
        : log_(log), num_(num), type_(type), chess_(chess) {}

    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return chess_; }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    void update_user(const TKXGoUserInfo& user) override { note("update_user " + user.user_id); }
    void doRec_UsOwnerId(const QString& usid) override { note("doRec_UsOwnerId " + usid); }
    void dRec_GmRdyCnl(const QString& usid, bool isrdy) override { note("dRec_GmRdyCnl " + usid + " " + yn(isrdy)); }
    void dRec_GmRdyCnl_Err(qint32 errcode) override { note("dRec_GmRdyCnl_Err " + QString::number(errcode)); }
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override {
        note("dRec_GmUsPair " + ownid + " " + chgid + " " + yn(canctgm));
    }
    void dRec_UsRdyIf(const QStringList& usrdlst) override { note("dRec_UsRdyIf " + usrdlst.join(',')); }
    void set_CanChat(bool canchat) override { note("set_CanChat " + yn(canchat)); }
    void exit_Room() override { note("exit_Room"); }

    void doGm_GoStn_Self() override { note("doGm_GoStn_Self"); }
    void doGm_GoStn_Other(const QString& pdnstr, qint32 lftm) override {
        note(QStringLiteral("doGm_GoStn_Other %1 %2").arg(pdnstr).arg(lftm));
    }
    void doGm_GmToEq_RecAp(const QString& usid) override { note("doGm_GmToEq_RecAp " + usid); }
    void doGm_GmToEq_RecRst(const QString& usid, bool isagree) override {
        note("doGm_GmToEq_RecRst " + usid + " " + yn(isagree));
    }
    void dts_GmUsComBack(const QString& usid, bool d1, bool d2, qint32 t1, qint32 t2, qint32 n1, qint32 n2,
                         qint32 actvus) override {
        // The three-string arg fills %1 to %3 in one pass; each later arg then takes the lowest
        // marker left, so t1 lands in %4 and actvus in %8. Reordering the calls would silently
        // swap values in the line.
        note(QStringLiteral("dts_GmUsComBack %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(usid, yn(d1), yn(d2))
                 .arg(t1)
                 .arg(t2)
                 .arg(n1)
                 .arg(n2)
                 .arg(actvus));
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        note("dts_SOneDisConnect " + usid + " " + usnick);
    }
    // Of the whole study diagram only sdgm_qpinfo is logged, so a difference in its other fields
    // does not show in a test.
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { note("rec_UsScmDgm " + dgminfo.sdgm_qpinfo); }
    void dNtRec_NGm_Consult(const TKXZKNGmConsule& c) override {
        note(QStringLiteral("dNtRec_NGm_Consult %1 %2 %3").arg(c.rmid).arg(c.tm_all).arg(yn(c.is_fullscreen)));
    }
    void dNtRec_NGm_ConsultRst(qint32 ctrst) override { note("dNtRec_NGm_ConsultRst " + QString::number(ctrst)); }
    bool is_SelfPlayGming() const override { return playing; }

    // Set by the test to make is_SelfPlayGming answer true; no recorded call, not even doGm_Over,
    // changes it.
    bool playing = false;

protected:
    // The + binds tighter than <<, so prefix and call become one list entry: exit_Room on room 7
    // adds "room7.exit_Room".
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }

private:
    QStringList& log_;
    qint32 num_;
    qint32 type_;
    qint32 chess_;
};

class NormalRoom final : public RecordingRoom<TKXPDNmGmRoomTarget> {
public:
    using RecordingRoom::RecordingRoom;
    // The call is only recorded. get_RoomNum, the log prefix and lookups by number keep using the
    // number given at construction.
    void set_RoomNum(qint32 roomnum) override { note("set_RoomNum " + QString::number(roomnum)); }
    // The three digits are joined without spaces: true, false, true gives "set_RdyBtns 101".
    void set_RdyBtns(bool a, bool b, bool c) override { note("set_RdyBtns " + yn(a) + yn(b) + yn(c)); }
    void ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& own, const QString& chg) override {
        note(QStringLiteral("ini_RmInfo %1 %2 %3 %4").arg(rmid).arg(gmtype).arg(own, chg));
    }
    void ini_RmInfo_InGmOrNt(qint32 rmid, qint32 rmstus, const QString& own, const QString& chg, const QString& ad,
                             const QString& fnk, qint32 flev, const QString& snk, qint32 slev, bool ownisfst, qint32 ft,
                             qint32 st, qint32 stdyidx, const QString& ovrst, const draughts::TKXPDGmRuleIf& rule,
                             const QStringList& users, const QStringList& moves, const QStringList& study) override {
        // The line is built from two templates, each with its own markers %1 to %9, and the study
        // list is appended last. The second literal's arg calls run before the +, so they never
        // touch the first template. Lists are joined by commas inside brackets, and an empty one
        // shows as [].
        note(QStringLiteral("ini_RmInfo_InGmOrNt %1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(rmid)
                 .arg(rmstus)
                 .arg(own, chg, ad, fnk)
                 .arg(flev)
                 .arg(snk)
                 .arg(slev) +
             QStringLiteral(" %1 %2 %3 %4 %5 rule:%6/%7 [%8] [%9]")
                 .arg(yn(ownisfst))
                 .arg(ft)
                 .arg(st)
                 .arg(stdyidx)
                 .arg(ovrst)
                 .arg(rule.time_base)
                 .arg(rule.time_adsec)
                 .arg(users.join(','), moves.join(',')) +
             " [" + study.join(',') + "]");
    }
    void ini_RmInfo_DsNtBack(qint32 rmid, qint32 wt, qint32 bk, const QString& own, const QString& chg, bool ownisfst,
                             qint32 reg, qint32 stoff, const draughts::TKXPDGmRuleIf& rule, const QStringList& moves,
                             const QStringList& users) override {
        // Two things differ from ini_RmInfo_InGmOrNt: the rule is shown by its game_type instead
        // of its times, and the moves come before the users. Expected lines can't be copied from
        // one to the other.
        note(QStringLiteral("ini_RmInfo_DsNtBack %1 %2 %3 %4 %5 %6 %7 %8 rule:%9")
                 .arg(rmid)
                 .arg(wt)
                 .arg(bk)
                 .arg(own, chg, yn(ownisfst))
                 .arg(reg)
                 .arg(stoff)
                 .arg(rule.game_type) +
             " [" + moves.join(',') + "] [" + users.join(',') + "]");
    }
    void doGm_Start(const QString& fst, const QString& sct, const TKXZKNGmConsule& c) override {
        // Only tm_all is taken from the consult here, whereas dNtRec_NGm_Consult also logs the
        // room number and the full-screen flag.
        note(QStringLiteral("doGm_Start %1 %2 %3").arg(fst, sct).arg(c.tm_all));
    }
    void doGm_Over(const QString& requsid, const QString& ovrst) override {
        note("doGm_Over " + requsid + " " + ovrst);
    }
    void doGm_RegSt_RecAp(const QString& usid) override { note("doGm_RegSt_RecAp " + usid); }
    void doGm_RegSt_RecRst(const QString& usid, bool isagree) override {
        note("doGm_RegSt_RecRst " + usid + " " + yn(isagree));
    }
    void doNt_Rec_ReGmNo(const QString& usid) override { note("doNt_Rec_ReGmNo " + usid); }
    QString firstUserId() const override { return first; }
    // Returned by firstUserId; it stays empty until the test sets it, because doGm_Start only
    // records its two ids.
    QString first;
};

class ContestRoom final : public RecordingRoom<TKXPDCntGmRoomTarget> {
public:
    using RecordingRoom::RecordingRoom;
    void dts_RecIniGmPlayRm(const TKXPDCntGmRoomEntry& e) override {
        // The six-string arg fills %2 to %7 at once, giving each player as id/nick. The moves come
        // before the user list in the closing brackets.
        note(QStringLiteral("dts_RecIniGmPlayRm %1 %2 %3 %4/%5 %6/%7 st:%8 win:%9")
                 .arg(e.rmid)
                 .arg(e.cntid, e.gmid, e.us1id, e.us1nick, e.us2id, e.us2nick)
                 .arg(e.gmstus)
                 .arg(e.gmwiner) +
             QStringLiteral(" tm:%1/%2 [%3] [%4]")
                 .arg(e.stmall)
                 .arg(e.stmcut)
                 .arg(e.strec.join(','), e.uslist.join(',')));
    }
    void dts_RecIniGmNotRm(const TKXPDCntGmRoomNotStarted& e) override {
        note(QStringLiteral("dts_RecIniGmNotRm %1 %2 %3 %4 %5 ag:%6")
                 .arg(e.rmid)
                 .arg(e.cntid, e.gmid, e.us1id, e.us2id, yn(e.isneedag)));
    }
    // Logged under the same name as NormalRoom::doGm_Over, but the first value is the winner's
    // number rather than a user id.
    void doGm_Over(qint32 winner, const QString& ovrst) override {
        note(QStringLiteral("doGm_Over %1 %2").arg(winner).arg(ovrst));
    }
    void dts_RecChatMsg(const QString& userid, const QString& msg) override {
        note("dts_RecChatMsg " + userid + " " + msg);
    }
};

// Finds rooms among a fixed set (for the board managers).
class Finder final : public TKXPDRoomFinder {
public:
    // Gives null both when no room is set and when the number differs, so a test can play out an
    // unknown room by leaving the pointer null.
    TKXPDNmGmRoomTarget* get_PDNmGmPlayRm(qint32 roomid) override {
        return normal && normal->get_RoomNum() == roomid ? normal : nullptr;
    }
    TKXPDCntGmRoomTarget* get_PDZKCntGmRm(qint32 roomid) override {
        return contest && contest->get_RoomNum() == roomid ? contest : nullptr;
    }
    // Neither pointer is owned; the test must keep the room alive for as long as the finder is
    // used.
    TKXPDNmGmRoomTarget* normal = nullptr;
    TKXPDCntGmRoomTarget* contest = nullptr;
};

// The main window, hall and contest area of the draughts handler.
class Host final : public TKXPDRoomHost {
public:
    explicit Host(QStringList& log) : log_(log) {}

    // The reference is taken before the pointer moves into tabs. It stays valid when the vector
    // grows, because only the unique_ptr moves and not the room itself. Numbers aren't checked for
    // duplicates.
    NormalRoom& addNormal(qint32 num, qint32 type = 2, qint32 chess = 3) {
        auto room = std::make_unique<NormalRoom>(log_, num, type, chess);
        NormalRoom& r = *room;
        tabs.push_back(std::move(room));
        return r;
    }
    ContestRoom& addContest(qint32 num) {
        // Contest rooms have type 20 and keep the default chess type 3.
        auto room = std::make_unique<ContestRoom>(log_, num, 20);
        ContestRoom& r = *room;
        tabs.push_back(std::move(room));
        return r;
    }
    // Every user gets the same record of 3 wins and 2 losses. Adding an id again replaces the
    // earlier entry and destroys it, so pointers from get_UserInfo_InAll to the old one must not
    // be kept.
    void addUser(const char* id, const char* nick) {
        auto user = std::make_unique<TKXGoUserInfo>();
        user->user_id = QString::fromUtf8(id);
        user->user_nickname = QString::fromUtf8(nick);
        user->us_pd_wins = 3;
        user->us_pd_fails = 2;
        // std::move is only a cast here; the pointer is emptied inside the assignment, after
        // user_id has been read as the key.
        online[user->user_id] = std::move(user);
    }

    // The first room with the number wins, in the order the rooms were added.
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid) override {
        for (const auto& t : tabs)
            if (t->get_RoomNum() == roomid) return t.get();
        return nullptr;
    }
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override {
        QList<TKXGoFrameTarget*> out;
        for (const auto& t : tabs) out << t.get();
        return out;
    }
    void activateRoomTab(TKXGoFrameTarget* room) override {
        // A null room is allowed and logged as -1.
        log_ << QStringLiteral("host.activate %1").arg(room ? room->get_RoomNum() : -1);
    }
    TKXPDNmGmRoomTarget* openNormalRoomTab(qint32 roomid) override {
        log_ << QStringLiteral("host.openNormalRoomTab %1").arg(roomid);
        // A new room is added even if the number is in use; get_RoomFrame then goes on returning
        // the older one. openContestRoom, by contrast, looks for an existing room first.
        return &addNormal(roomid);
    }
    TKXPDCntGmRoomTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen, bool showNow) override {
        log_ << QStringLiteral("host.openContestRoom %1 %2 %3 %4").arg(roomid).arg(gmid, yn(fullscreen), yn(showNow));
        // A room that already has this number is reused. The cast gives null if that one is a
        // normal room, so the caller gets no contest room in that case.
        if (TKXGoFrameTarget* f = get_RoomFrame(roomid)) return dynamic_cast<TKXPDCntGmRoomTarget*>(f);
        return &addContest(roomid);
    }
    void showContestRoom(TKXPDCntGmRoomTarget* room) override {
        // Unlike activateRoomTab, this needs a room that isn't null.
        log_ << QStringLiteral("host.showContestRoom %1").arg(room->get_RoomNum());
    }
    bool can_OpenNewRoom() override { return mayOpen; }
    bool can_CrtPlayRoom() override { return mayCreate; }
    bool contestWantsFullScreen(const QString&, const QString&) const override { return fullscreen; }
    QString selfUserId() const override { return self; }
    // The user stays owned by online; an id that was never added gives null.
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = online.find(usid);
        return it == online.end() ? nullptr : it->second.get();
    }
    bool user_IsInPS(const QString& usid) const override { return blocked.contains(usid); }
    void add_HallInfo(const QString& html, bool) override { log_ << "hall " + html; }
    void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) override {
        log_ << QStringLiteral("hall.ready %1 %2 %3").arg(chstype).arg(yn(doready), yn(dosdmsg));
    }
    void auto_AppGmStop() override { log_ << "hall.autoStop"; }
    void auto_AppGmContinue() override { log_ << "hall.autoContinue"; }
    void do_SendUsCmd(const QString& userid, const QString& cmd) override { log_ << "usercmd " + userid + " " + cmd; }
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 chstype) const override {
        // User u1 saying hi with chess type 3 gives "<u1:hi:3>", so a test can see which values
        // went into the text.
        return QStringLiteral("<%1:%2:%3>").arg(userid, msg).arg(chstype);
    }
    bool acceptsInvitations() const override { return invitations; }
    bool isBusyWithGame() const override { return busy; }
    void setApplying(bool applying) override { log_ << "applying " + yn(applying); }
    bool isMainWindowVisible() const override { return visible; }
    // The invitation is answered at once with inviteAnswer, which the test must set before the
    // call that leads here.
    qint32 showInvitation(const TKXPDInvitation& invitation) override {
        log_ << "invite " + invitation.usid + " " + invitation.description;
        return inviteAnswer;
    }
    qint32 chooseGameType(const QString& nick, qint32) override {
        log_ << "chooseGameType " + nick;
        // The choice is fixed at 1, and the second argument isn't logged.
        return 1;
    }
    qint32 askQuestion(const QString& caption, const QString& text) override {
        log_ << "ask " + caption + " " + text;
        return questionAnswer;
    }

    std::vector<std::unique_ptr<TKXGoFrameTarget>> tabs;
    std::map<QString, std::unique_ptr<TKXGoUserInfo>> online;
    QStringList blocked;
    // The defaults let a room open and an invitation through: both permissions are on, the player
    // isn't busy and the window is visible. A test changes just the field whose effect it checks.
    bool mayOpen = true, mayCreate = true, fullscreen = true, invitations = true, busy = false, visible = true;
    qint32 inviteAnswer = 1, questionAnswer = 1;
    QString self = QStringLiteral("me");

private:
    QStringList& log_;
};

}  // namespace pdfake
