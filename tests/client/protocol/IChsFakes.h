/*
 * Stands in for the main window and its rooms, so that protocol tests can check what the message
 * handler does by comparing lines of text. Host owns the rooms and hands them out by tab index or
 * room number; rooms and host append to one QStringList that the test owns, so the order of lines
 * is the order of calls across them. A prefix such as "room7.", "scl7.", "teacher7.", "contest7."
 * or "host." tells who was called. Most queries answer from public fields that a test presets, and
 * leave no line. The list is held by reference and has to outlive the fakes.
 */
#pragma once

// A recording international chess main window and play room: each receiver
// call is one line of a shared log.

#include "IChsPlayMessages.h"
#include "ProtocolFakes.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <map>
#include <memory>

namespace ichstest {

using ichess::KXIC_MOVPOS;
using ichess::TKXIChsGameRuleInfo;

// Gives "4,6" for x 4 and y 6, the form in which points appear in the log lines.
inline QString pt(const QPoint& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
inline QString yes(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
// Gives the six rule values in a fixed order, parted by slashes. Expected lines in tests are
// compared with this text, so a changed order or a new value changes each line that carries a
// rule.
inline QString rule(const TKXIChsGameRuleInfo& r) {
    return QStringLiteral("%1/%2/%3/%4/%5/%6")
        .arg(r.time_base)
        .arg(r.time_step)
        .arg(r.time_sec)
        .arg(r.game_type)
        .arg(r.regt_count)
        .arg(r.stone_col);
}

// A play room that writes each call into the shared log.
class Room final : public TKXIChsPlayRoomTarget {
public:
    // Keeps a reference to the caller's log, not a copy, so the lines mix with those of the host
    // and the other rooms.
    Room(QStringList& log, qint32 num, qint32 type, qint32 chess = 2)
        : log_(log), num_(num), type_(type), chess_(chess) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return chess_; }
    QString get_UserRoom() const override { return owner; }
    QString get_UserChallenger() const override { return challenger; }
    // Stores the id as well as logging it, so that get_UserChallenger and can_GmStart see the
    // change in the same test.
    void set_UserChallenger(const QString& usid) override {
        challenger = usid;
        note("challenger " + usid);
    }
    // A null user clears the name: with an owner "me" and no challenger the line is "add_Mainuser
    // me " with a blank at the end, and can_GmStart turns false.
    void add_Mainuser(const TKXGoUserInfo* o, const TKXGoUserInfo* c) override {
        owner = o ? o->user_id : QString();
        challenger = c ? c->user_id : QString();
        note("add_Mainuser " + owner + " " + challenger);
    }
    void set_RMUserOwner(const TKXGoUserInfo* o) override {
        owner = o ? o->user_id : QString();
        note("owner " + owner);
    }
    // Hands out the stored rule for reading and writing. A change made through this reference
    // leaves no line; set_GmRule does.
    TKXIChsGameRuleInfo& GM_RuleInfo() override { return rule_; }
    // The line shows the rule that was passed in, not the one stored.
    void set_GmRule(const TKXIChsGameRuleInfo& r) override {
        rule_.set_Rule(&r);
        note("set_GmRule " + rule(r));
    }
    // Follows from the two names, so a test makes a game startable by filling both owner and
    // challenger.
    bool can_GmStart() const override { return !owner.isEmpty() && !challenger.isEmpty(); }
    bool Is_InGaming() const override { return gaming; }
    bool is_InPlyGming() const override { return playing; }
    // Logged without touching the gaming field, as the mode setters below are: Is_InGaming goes on
    // returning what the test has set.
    void set_IsRmGming(bool v) override { note("set_IsRmGming " + yes(v)); }
    void set_ModeWait() override { note("set_ModeWait"); }
    void set_ModeConsult() override { note("set_ModeConsult"); }
    void set_RMType_GMPlay() override { note("set_RMType_GMPlay"); }
    void set_GmStart() override { note("set_GmStart"); }
    void set_GmConsultFalse(bool b) override { note("set_GmConsultFalse " + yes(b)); }
    // The three flags stand together without blanks, so true, false, true reads "set_RdyBtns 101".
    void set_RdyBtns(bool a, bool b, bool c) override { note("set_RdyBtns " + yes(a) + yes(b) + yes(c)); }
    void doGm_HeartBeat(bool on) override { note("doGm_HeartBeat " + yes(on)); }
    void add_GameInfo(const QString& t) override { note("add_GameInfo " + t); }
    // Depends on the room number alone, so a record sent on to the server or to a user shows which
    // room it was taken from.
    QString get_LastGmQPInfo() const override { return QStringLiteral("record of %1").arg(num_); }
    void doself_Surrender() override { note("doself_Surrender"); }
    void add_userList(const QStringList& l) override { note("add_userList " + l.join(',')); }
    // From 4,6 to 4,4 with pw 0 and rst 600 this gives "doself_GoStone 4,6 4,4 0 600".
    void doself_GoStone(const QPoint& s, const QPoint& d, qint32 pw, qint32 rst) override {
        note(QStringLiteral("doself_GoStone %1 %2 %3 %4").arg(pt(s), pt(d)).arg(pw).arg(rst));
    }
    // Here t comes before pw, the other way round from the own move above: t 540 and pw 0 end the
    // line with "540 0".
    void doother_GoStone(const QString& usid, const QPoint& s, const QPoint& d, qint32 t, qint32 pw) override {
        note(QStringLiteral("doother_GoStone %1 %2 %3 %4 %5").arg(usid, pt(s), pt(d)).arg(t).arg(pw));
    }
    void do_RecRegApp(const QString& u) override { note("do_RecRegApp " + u); }
    void do_RecRegRsp(bool g, const QString& u) override { note("do_RecRegRsp " + yes(g) + " " + u); }
    void do_RecStdOffApp(const QString& u) override { note("do_RecStdOffApp " + u); }
    void do_RecStdOffRsp(bool g, const QString& u) override { note("do_RecStdOffRsp " + yes(g) + " " + u); }
    void do_RecGmOverRst(const QString& u, const QString& r) override { note("do_RecGmOverRst " + u + " " + r); }
    void ini_RmInfo_BegLkOn(const QString& w, const QString& b, const TKXIChsGameRuleInfo& r) override {
        note("ini_RmInfo_BegLkOn " + w + " " + b + " " + rule(r));
    }
    // The nine markers take the rule, the move count, the five texts and the two levels; ow, ot
    // and rt are appended after them, so ow true, ot 30 and rt 20 end the line with "1 30 20". Of
    // the moves just the count is logged.
    void ini_RmInfo_SAT(const TKXIChsGameRuleInfo& r, const QList<KXIC_MOVPOS>& m, const QStringList& u,
                        const QString& o, const QString& rv, const QString& wn, const QString& bn, qint32 wl, qint32 bl,
                        bool ow, qint32 ot, qint32 rt) override {
        note(QStringLiteral("ini_RmInfo_SAT %1 moves=%2 users=%3 %4 %5 %6 %7 %8 %9 ")
                 .arg(rule(r))
                 .arg(m.size())
                 .arg(u.join(','), o, rv, wn, bn)
                 .arg(wl)
                 .arg(bl) +
             yes(ow) + QStringLiteral(" %1 %2").arg(ot).arg(rt));
    }
    // The unnamed parameters are not in the line: it holds the rule, the move count, ovrst and o.
    void ini_RmInfo_OVR(const TKXIChsGameRuleInfo& r, const QList<KXIC_MOVPOS>& m, const QStringList&, const QString&,
                        const QString&, qint32, qint32, const QString& ovrst, const QString& o) override {
        note(QStringLiteral("ini_RmInfo_OVR %1 moves=%2 %3 %4").arg(rule(r)).arg(m.size()).arg(ovrst, o));
    }
    // Built from two templates around yes(ob), each numbering its markers from %1 again. The line
    // ends with the rule, the move count and the users joined by commas.
    void dotm_ReCCmBackToGmSelf(qint32 w, qint32 b, const QString& o, const QString& r, bool ob, qint32 rg, qint32 sd,
                                const TKXIChsGameRuleInfo& gr, const QList<KXIC_MOVPOS>& m,
                                const QStringList& u) override {
        note(QStringLiteral("dotm_ReCCmBackToGmSelf %1 %2 %3 %4 ").arg(w).arg(b).arg(o, r) + yes(ob) +
             QStringLiteral(" %1 %2 %3 %4 %5").arg(rg).arg(sd).arg(rule(gr)).arg(m.size()).arg(u.join(',')));
    }
    // The two flags stand together: io true and ow false with w 500 and b 400 give "10 500 400"
    // after the user id.
    void dotm_ReCCmBackToGmOther(const QString& u, bool io, bool ow, qint32 w, qint32 b) override {
        note("dotm_ReCCmBackToGmOther " + u + " " + yes(io) + yes(ow) + QStringLiteral(" %1 %2").arg(w).arg(b));
    }
    void dotrs_SOneDisConnect(const QString& u, const QString& n) override {
        note("dotrs_SOneDisConnect " + u + " " + n);
    }
    void dotm_gmtmoverflow(const QString& u, const QString& n) override { note("dotm_gmtmoverflow " + u + " " + n); }
    void dotm_gmfail() override { note("dotm_gmfail"); }
    // What the review target is told also lands in the shared log with this room's prefix, since
    // review_ writes through note.
    TKXRoomReviewTarget& roomReview() override { return review_; }
    void fp_RecMoveStone(const QPoint& s, const QPoint& d, qint32 pw) override {
        note(QStringLiteral("fp_RecMoveStone %1 %2 %3").arg(pt(s), pt(d)).arg(pw));
    }
    void fp_RecAddMark(const QPoint& p, const QString& admk) override { note("fp_RecAddMark " + pt(p) + " " + admk); }
    // Nine markers hold the rule, the move count and seven further values; stdx is appended as the
    // tenth.
    void ini_RmInfo_FPSingle(const TKXIChsGameRuleInfo& r, const QList<KXIC_MOVPOS>& m, const QString& wn,
                             const QString& bn, qint32 wl, qint32 bl, const QString& ovrst, const QString& o,
                             const QString& chg, qint32 stdx) override {
        note(QStringLiteral("ini_RmInfo_FPSingle %1 moves=%2 %3 %4 %5 %6 %7 %8 %9 ")
                 .arg(rule(r))
                 .arg(m.size())
                 .arg(wn, bn)
                 .arg(wl)
                 .arg(bl)
                 .arg(ovrst, o, chg) +
             QString::number(stdx));
    }
    // Logs the main and the study moves as counts, but the marks in full.
    void ini_RmInfo_FUStudy(const TKXIChsGameRuleInfo& r, const QList<KXIC_MOVPOS>& m, const QString& wn,
                            const QString& bn, qint32 wl, qint32 bl, const QString& ovrst, const QString& o,
                            const QString& chg, qint32 stdx, const QList<KXIC_MOVPOS>& sm,
                            const QList<ichess::KXIC_MARK>& mk) override {
        QStringList marks;
        // A mark "A" on 3,4 becomes "A@3,4".
        for (const ichess::KXIC_MARK& k : mk) marks << k.mk_val + "@" + pt(k.mk_pos);
        note(QStringLiteral("ini_RmInfo_FUStudy %1 moves=%2 %3 %4 %5 %6 %7 %8 %9 ")
                 .arg(rule(r))
                 .arg(m.size())
                 .arg(wn, bn)
                 .arg(wl)
                 .arg(bl)
                 .arg(ovrst, o, chg) +
             QStringLiteral("%1 study=%2 marks=%3").arg(stdx).arg(sm.size()).arg(marks.join(',')));
    }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& d) override { note("rec_UsScmDgm " + d.sdgm_note); }

    // Both start empty, so can_GmStart is false in a new room until a test or the handler fills
    // them.
    QString owner, challenger;
    bool gaming = false;
    bool playing = false;

private:
    // The number is filled in before the call text is added, so a percent sign in that text is
    // left as it is.
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_, type_, chess_;
    TKXIChsGameRuleInfo rule_;
    // The callback holds this room's address, so a Room must stay where it was built. Host keeps
    // its rooms behind unique_ptr for that: a growing vector moves the pointers, not the rooms.
    prototest::ReviewNotes review_{[this](const QString& call) { note(call); }};
};

// The main window: rooms on tabs from index 2, users of the hall, dialogs
// answered from preset results.
// A students' school room that writes each call into the shared log.
class SclRoom final : public TKXIChsSclLkOnTarget {
public:
    SclRoom(QStringList& log, qint32 num) : log_(log), num_(num) {}
    qint32 num() const { return num_; }
    // Flattens the room state into one line. The markers are filled from the lowest number up, so
    // the chain of arg calls has to follow their numbering; a value added in the middle means
    // renumbering the rest.
    void NtRec_IniRmInfo(const TKXIChsSclRoomState& s) override {
        const auto& b = s.board;
        // c_col and c_type run together in front of the place: 1 and 6 on 4,7 give "16@4,7".
        QStringList pieces;
        for (const auto& p : b.addstlist)
            pieces << QStringLiteral("%1%2@%3").arg(p.c_col).arg(p.c_type).arg(pt(p.c_pos));
        QStringList moves;
        for (const auto& m : b.stplaymvlist + b.ststdymvlist)
            moves << pt(m.src_pos) + "-" + pt(m.dst_pos) + "=" + QString::number(m.pwn_chg);
        // Board marks come first, then the study marks, in one list without a sign between the two
        // kinds.
        QStringList marks;
        for (const auto& k : b.admklist + b.stdymklist) marks << k.mk_val + "@" + pt(k.mk_pos);
        note(QStringLiteral("ini %1 %2 %3 %4 %5 mic=%6 wait=%7 %8%9 users=%10 hands=%11 mode=%12 step=%13 qp=%14 "
                            "pieces=%15 moves=%16/%17 marks=%18")
                 .arg(s.roomid)
                 .arg(yes(s.voice), s.ownerId, s.ownerNick)
                 .arg(s.ownerLevel)
                 .arg(s.micUserId)
                 .arg(s.waitSeconds)
                 .arg(yes(s.freeDgm), yes(s.freeHnd), s.users.join(','), s.handUsers.join(','))
                 .arg(b.rmmode)
                 .arg(b.nowstpidx)
                 .arg(b.qpinfo, pieces.join(','))
                 .arg(b.stplaymvlist.size())
                 .arg(b.ststdymvlist.size())
                 .arg(marks.join(',')));
    }
    void NtRec_CLBD() override { note("CLBD"); }
    void NtRec_CBADMD() override { note("CBADMD"); }
    void NtRec_CBADST(qint32 x, qint32 y, qint32 c, qint32 t) override {
        note(QStringLiteral("CBADST %1,%2 %3 %4").arg(x).arg(y).arg(c).arg(t));
    }
    // The mark text is appended after the numbers are filled in, so it enters the line unchanged.
    void NtRec_AdMark(qint32 x, qint32 y, const QString& k) override {
        note(QStringLiteral("AdMark %1,%2 ").arg(x).arg(y) + k);
    }
    void NtRec_CBPYMD() override { note("CBPYMD"); }
    void NtRec_NBPYMD() override { note("NBPYMD"); }
    void NtRec_LDQP(const QString& qp) override { note("LDQP " + qp); }
    // The index is logged as it arrives in this and the next five calls; the fake keeps no
    // position of its own, so a jump out of range looks like another.
    void NtRec_GONEXT(qint32 i) override { note(QStringLiteral("GONEXT %1").arg(i)); }
    void NtRec_GONEXT5(qint32 i) override { note(QStringLiteral("GONEXT5 %1").arg(i)); }
    void NtRec_GOEND(qint32 i) override { note(QStringLiteral("GOEND %1").arg(i)); }
    void NtRec_GOPRES(qint32 i) override { note(QStringLiteral("GOPRES %1").arg(i)); }
    void NtRec_GOPRES5(qint32 i) override { note(QStringLiteral("GOPRES5 %1").arg(i)); }
    void NtRec_GOSTART(qint32 i) override { note(QStringLiteral("GOSTART %1").arg(i)); }
    void NtRec_GOSTEP(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 pw) override {
        note(QStringLiteral("GOSTEP %1,%2 %3,%4 %5").arg(sx).arg(sy).arg(dx).arg(dy).arg(pw));
    }
    void NtRec_CLMK() override { note("CLMK"); }
    void NtRec_STDBG() override { note("STDBG"); }
    void NtRec_STDED() override { note("STDED"); }

private:
    void note(const QString& call) { log_ << QStringLiteral("scl%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_;
};

// A teacher's school room that writes each call into the shared log.
class TeacherRoom final : public TKXIChsSclRoomTarget {
public:
    // The number serves both the lookup in Host and the prefix of the lines.
    TeacherRoom(QStringList& log, qint32 num) : log_(log), num_(num) {}
    qint32 num() const { return num_; }
    void ini_NewRoom(bool issound) override { note(QStringLiteral("new voice=%1").arg(issound ? 1 : 0)); }
    // After the two move counts comes "@" and the pwn_chg of each played move: two played moves
    // with 0 and 12 and one study move give "moves=2/1@0,12". The study moves add to their count
    // alone.
    void ini_AllRmInfo(const TKXIChsSclTeacherState& s) override {
        const auto& b = s.board;
        QStringList promotions;
        for (const auto& m : b.stplaymvlist) promotions << QString::number(m.pwn_chg);
        note(QStringLiteral("state voice=%1 dgm=%2 hnd=%3 users=%4 hands=%5 mode=%6 step=%7 qp=%8 moves=%9/%10@%11")
                 .arg(s.voice ? 1 : 0)
                 .arg(s.freeDgm ? 1 : 0)
                 .arg(s.freeHnd ? 1 : 0)
                 .arg(s.users.join(','), s.handUsers.join(','))
                 .arg(b.rmmode)
                 .arg(b.nowstpidx)
                 .arg(b.qpinfo)
                 .arg(b.stplaymvlist.size())
                 .arg(b.ststdymvlist.size())
                 .arg(promotions.join(',')));
    }
    void NtRc_SvSingQP(const QString& qpstr) override { note("record " + qpstr); }

private:
    void note(const QString& call) { log_ << QStringLiteral("teacher%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_;
};

// A contest room on a tab: whether the own user plays in it; its own
// resignation is logged.
class ContestTab final : public ichess::TFmICZKCntGmRmTarget {
public:
    // The number is what a test looks for in the line "contest7.do_SelfSurnd".
    ContestTab(QStringList& log, qint32 num) : log_(log), num_(num) {}
    qint32 get_RoomNum() const override { return num_; }
    bool is_SelfPlayGming() const override { return playing; }
    // Logged without clearing playing, so is_SelfPlayGming still says true afterwards if the test
    // had set it.
    void do_SelfSurnd() override { log_ << QStringLiteral("contest%1.do_SelfSurnd").arg(num_); }
    // This and the five calls below do nothing and leave no line; a test of what they receive
    // needs a room that records them.
    void dts_RecIniGmPlayRm(const ichess::TKXICCntGmRoomEntry&) override {}
    void dts_RecGoStone(const QString&, qint32, qint32, qint32, qint32, qint32, qint32) override {}
    void dts_RecStdOff(const QString&) override {}
    void dts_RecRspStdOff(const QString&, bool) override {}
    void dts_GameOver(qint32, const QString&) override {}
    void dts_GmUsComBack(const QString&, bool, bool, qint32, qint32, qint32, qint32, qint32) override {}
    bool playing = false;

private:
    QStringList& log_;
    qint32 num_;
};

// Fills two roles with one object, the handler's host and the target for game applications, so a
// test passes the same Host wherever either is asked for and finds both kinds of calls in one log.
class Host final : public TKXIChsHandlerHost, public TKXGameApplyTarget {
public:
    // Makes three known users. The nickname is the id plus a suffix, so "bob" alone in a line is
    // the id and the longer form the nickname.
    explicit Host(QStringList& log) : log_(log) {
        for (const char* id : {"me", "bob", "ann"}) {
            TKXGoUserInfo& u = users[QLatin1String(id)];
            u.user_id = QLatin1String(id);
            u.user_nickname = QLatin1String(id) + QStringLiteral("昵称");
        }
    }
    // The returned reference stays good when more rooms are added, as the vector holds pointers.
    Room& addRoom(qint32 num, qint32 type, qint32 chess = 2) {
        tabs.push_back(std::make_unique<Room>(log_, num, type, chess));
        return *tabs.back();
    }
    // Contest rooms take the tabs after the play rooms.
    ContestTab& addContest(qint32 num) {
        // A play room added later pushes the contest rooms one index up, so a test that uses fixed
        // indexes has to add its play rooms first.
        contests.push_back(std::make_unique<ContestTab>(log_, num));
        return *contests.back();
    }
    // The 2 stands for the leading tabs without a room. With two play rooms and one contest room
    // the count is 5: the play rooms are at 2 and 3, the contest room at 4.
    int tabCount() const override { return int(tabs.size() + contests.size()) + 2; }
    // Null for the two leading tabs, for contest tabs and past the end, so a walk over the tabs
    // has to test each result.
    TKXIChsPlayRoomTarget* playRoomOnTab(int index) const override {
        return index >= 2 && index - 2 < int(tabs.size()) ? tabs[size_t(index - 2)].get() : nullptr;
    }
    ichess::TFmICZKCntGmRmTarget* contestRoomOnTab(int index) const override {
        // With two play rooms index 4 gives 0, the first contest room, while index 2 gives -2 and
        // so null.
        const int i = index - 2 - int(tabs.size());
        return i >= 0 && i < int(contests.size()) ? contests[size_t(i)].get() : nullptr;
    }
    // Searches the play rooms by number and returns the first match; contest and school rooms are
    // not looked at.
    TKXIChsPlayRoomTarget* get_RoomFrame(qint32 roomid) const override {
        for (const auto& r : tabs)
            if (r->get_RoomNum() == roomid) return r.get();
        return nullptr;
    }
    // Creates a room of type 2 with the default chess type. It does not look for an existing room
    // of that number; a second one would be hidden behind the first in get_RoomFrame.
    TKXIChsPlayRoomTarget* openPlayRoom(qint32 roomid) override {
        note(QStringLiteral("openPlayRoom %1").arg(roomid));
        return &addRoom(roomid, 2);
    }
    bool can_OpenNewRoom() override { return canOpen; }
    // Just looks up and creates nothing, so null tells the handler that the room is not open yet;
    // crt_IChsSclLkOnRoomTab makes it.
    TKXIChsSclLkOnTarget* get_IChsSclLkOnRoom(qint32 roomid) const override {
        for (const auto& r : sclRooms)
            if (r->num() == roomid) return r.get();
        return nullptr;
    }
    TKXIChsSclLkOnTarget* crt_IChsSclLkOnRoomTab(qint32 roomid) override {
        note(QStringLiteral("crt_IChsSclLkOnRoomTab %1").arg(roomid));
        sclRooms.push_back(std::make_unique<SclRoom>(log_, roomid));
        return sclRooms.back().get();
    }
    TKXIChsSclRoomTarget* get_IChsSclRoom(qint32 roomid) const override {
        for (const auto& r : teacherRooms)
            if (r->num() == roomid) return r.get();
        return nullptr;
    }
    // The new room is found by get_IChsSclRoom from now on. Students' rooms live in a list of
    // their own, so the same number can exist in both.
    TKXIChsSclRoomTarget* crt_IChsSclRoomTab(qint32 roomid) override {
        note(QStringLiteral("crt_IChsSclRoomTab %1").arg(roomid));
        teacherRooms.push_back(std::make_unique<TeacherRoom>(log_, roomid));
        return teacherRooms.back().get();
    }
    void dts_SndExtRmMsg(qint32 roomid) override { note(QStringLiteral("dts_SndExtRmMsg %1").arg(roomid)); }
    QString localUserId() const override { return self; }
    bool isMainWindowVisible() const override { return visible; }
    // Returned by reference: the handler can set the flag without a line in the log, and a test
    // reads the result from apping. The same holds for rsting.
    bool& USIs_GmApping() override { return apping; }
    bool& USIs_GmRsting() override { return rsting; }
    bool UsIs_GmPlying() const override { return plying; }
    bool invitationsOn() const override { return true; }
    // Gives the preset value whatever bound is asked for, which makes a random choice repeatable.
    qint32 get_RandomInt(qint32) override { return random; }
    bool user_IsInPS(const QString& usid) const override { return blocked.contains(usid); }
    // Null for an id outside the map. The pointer leads into a std::map, so it stays good when
    // other users are added.
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : &it->second;
    }
    void add_HallInfo(const QString& html, bool) override { note("add_HallInfo " + html); }
    void auto_AppGmStop() override { note("auto_AppGmStop"); }
    void auto_AppGmContinue() override { note("auto_AppGmContinue"); }
    // The flags stand together after the number: 2, true, false reads "2 10".
    void dts_NmGmRdyOrCnl(qint32 c, bool r, bool n) override {
        note(QStringLiteral("dts_NmGmRdyOrCnl %1 ").arg(c) + yes(r) + yes(n));
    }
    void do_CnlDBScrCnt_IC() override { note("do_CnlDBScrCnt_IC"); }
    void do_SendUsCmd(const QString& u, const QString& c) override { note("do_SendUsCmd " + u + " " + c); }
    void do_ReceiveUsCmd(const QString& u, const QString& c) override { note("do_ReceiveUsCmd " + u + " " + c); }
    void Show_KXFMsgDlg(const QString& t) override { note("Show_KXFMsgDlg " + t); }
    QString get_ShowChatMsg_New(const QString& u, const QString& m, qint32) const override { return u + ":" + m; }
    // The line proves that the question was put; the answer is the preset one, returned at once.
    int showInvitation(const QString& u, const QString&) override {
        note("showInvitation " + u);
        return invitationAnswer;
    }
    qint32 chooseGameKind(const QString& n, qint32) override {
        note("chooseGameKind " + n);
        return 1;
    }
    // A null rule leaves the end of the line empty. consultRule is copied into out whatever the
    // answer is, so a test of a refusal should look at the returned number, not at out.
    int showConsultDlg(bool first, const TKXIChsGameRuleInfo* r, qint32, const TKXGoUserInfo*, const TKXGoUserInfo*,
                       const TKXGoUserInfo*, TKXIChsGameRuleInfo& out) override {
        note("showConsultDlg " + yes(first) + " " + (r ? rule(*r) : QString()));
        out = consultRule;
        return consultAnswer;
    }
    int askQuestion(const QString& caption, const QString& text) override {
        note("askQuestion " + caption + " " + text);
        return questionAnswer;
    }
    QString get_GMApplyWebStr(const TKXGoUserInfo&) const override { return QString(); }

    // Owns the rooms; their order here is their order on the tabs.
    std::vector<std::unique_ptr<Room>> tabs;
    std::vector<std::unique_ptr<ContestTab>> contests;
    std::vector<std::unique_ptr<SclRoom>> sclRooms;
    std::vector<std::unique_ptr<TeacherRoom>> teacherRooms;
    // Has an entry in users from the constructor. A test that changes it to an unknown id gets
    // null from get_UserInfo_InAll.
    QString self = QStringLiteral("me");
    std::map<QString, TKXGoUserInfo> users;
    QStringList blocked;
    bool canOpen = true, visible = true, apping = false, rsting = false, plying = false;
    qint32 random = 0;
    // The dialogs answer 1 unless a test presets something else.
    int invitationAnswer = 1, consultAnswer = 1, questionAnswer = 1;
    TKXIChsGameRuleInfo consultRule;

private:
    void note(const QString& call) { log_ << "host." + call; }
    QStringList& log_;
};

}  // namespace ichstest
