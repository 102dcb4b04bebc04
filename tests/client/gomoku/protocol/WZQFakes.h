/*
 * Provides the fakes that the gomoku handler drives in tests. Host owns the LoggingRoom objects
 * and hands out plain pointers to them, and both append to one QStringList that belongs to the
 * test, so a single comparison checks the calls and their order across window and rooms. That list
 * has to outlive them, because they keep only a reference. Plain queries are answered from
 * constructor arguments or public fields and leave no line, which lets a test steer the handler
 * without disturbing the log.
 */
#pragma once

// A recording gomoku main window and rooms: each receiver call is one line
// of a shared log.

#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "tests/client/protocol/ProtocolFakes.h"
#include "client/gomoku/protocol/WZQMessages.h"

#include <memory>
#include <vector>

namespace wzqtest {

// One character per flag, so neighbouring flags can be run together: false then true reads 01.
inline QString yes(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Stones (7,7,1) and (-1,-1,2) give "7,7,1 -1,-1,2". An empty list gives an empty string, which
// shows as {} in the room lines.
inline QString stones(const TKXWZQNetStoneList& list) {
    QStringList items;
    for (const TKXWZQNetStone& s : list) items << QStringLiteral("%1,%2,%3").arg(s.p_x).arg(s.p_y).arg(s.p_col);
    return items.join(' ');
}

// A gomoku room that logs every call.
class LoggingRoom final : public TKXWZQRoomTarget, public TKXNGmConsultTarget {
public:
    // The chess type defaults to 4, the value the tests use for a gomoku room; pass another one to
    // get a room the handler should leave alone.
    LoggingRoom(QStringList& log, qint32 num, qint32 type, qint32 chess = 4)
        : log_(log), num_(num), type_(type), chess_(chess) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return chess_; }
    bool is_SelfPlayGming() const override { return playing; }
    void ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& own, const QString& chg) override {
        note(QStringLiteral("ini_RmInfo %1 %2 %3 %4").arg(rmid).arg(gmtype).arg(own, chg));
    }
    // Only logs. The stored number stays as constructed, so the line prefix and the lookups by
    // room number do not change.
    void set_RoomNum(qint32 rnum) override { note(QStringLiteral("set_RoomNum %1").arg(rnum)); }
    void set_RdyBtns(bool a, bool b, bool c) override { note("set_RdyBtns " + yes(a) + yes(b) + yes(c)); }
    // The line is built from three pieces, each filled on its own with markers starting again at
    // %1, then joined. An empty ovrst leaves two spaces before "road", and expected strings must
    // contain both.
    void ini_RmInfo_InGmOrNt(const TKXWZQRoomEntryInfo& e) override {
        note(QStringLiteral("ini_RmInfo_InGmOrNt %1 %2 %3/%4/%5 %6:%7 %8:%9 ")
                 .arg(e.rmid)
                 .arg(e.rmstus)
                 .arg(e.ownusid, e.chgusid, e.adusid, e.fstusnk)
                 .arg(e.fstuslev)
                 .arg(e.sctusnk)
                 .arg(e.sctuslev) +
             QStringLiteral("%1 %2/%3 %4/%5 %6 %7 %8 %9 ")
                 .arg(yes(e.ownisfst))
                 .arg(e.fstuslftm)
                 .arg(e.sctuslftm)
                 .arg(e.fstsct)
                 .arg(e.sctsct)
                 .arg(e.fberrct)
                 .arg(e.stdyidx)
                 .arg(yes(e.is52chgd), e.ovrst) +
             QStringLiteral("road%1 [%2] {%3} {%4}")
                 .arg(e.ngmcsobj.chs_go_bdsize)
                 .arg(e.users.join(','), stones(e.gmstrec), stones(e.studyrec)));
    }
    // Here the stones come before the users, the reverse of the entry line above, so expected
    // strings cannot be copied from one to the other.
    void ini_RmInfo_DsNtBack(const TKXWZQResumeInfo& r) override {
        note(QStringLiteral("ini_RmInfo_DsNtBack %1 %2/%3 %4/%5 %6 %7 %8 %9 ")
                 .arg(r.rmid)
                 .arg(r.bklftm)
                 .arg(r.wtlftm)
                 .arg(r.bksct)
                 .arg(r.wtsct)
                 .arg(r.ownerid, r.rivalid)
                 .arg(yes(r.ownisbk))
                 .arg(r.regrmct) +
             QStringLiteral("%1 %2 %3 road%4 {%5} [%6]")
                 .arg(r.stdcut)
                 .arg(r.fberrct)
                 .arg(yes(r.is52chgd))
                 .arg(r.ngmcsobj.chs_go_bdsize)
                 .arg(stones(r.stones), r.users.join(',')));
    }
    // Of the negotiation record only the board size and tm_all are logged; a difference in its
    // other fields would not show up in this line.
    void doGm_Start(const QString& fst, const QString& sct, const TKXZKNGmConsule& c) override {
        note(QStringLiteral("doGm_Start %1 %2 road%3 time%4").arg(fst, sct).arg(c.chs_go_bdsize).arg(c.tm_all));
    }
    // The word "stone" or "removal" in the line tells which of the two overloads was called. The
    // single stone is wrapped in a list to reuse the common format.
    void doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, const TKXWZQNetStone& s) override {
        note(QStringLiteral("doGm_GoStn_Other %1 %2 %3 stone %4").arg(usid).arg(rmtm).arg(sct).arg(stones({s})));
    }
    void doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx) override {
        note(QStringLiteral("doGm_GoStn_Other %1 %2 %3 removal %4").arg(usid).arg(rmtm).arg(sct).arg(delidx));
    }
    void dNt_Rec_GmBackOne(const QString& usid, qint32 rmtm, qint32 sct) override {
        note(QStringLiteral("dNt_Rec_GmBackOne %1 %2 %3").arg(usid).arg(rmtm).arg(sct));
    }
    void dNt_Rec_AsgBlackUser(const QString& usid, const QString& fst, const QString& sct) override {
        note(QStringLiteral("dNt_Rec_AsgBlackUser %1 %2 %3").arg(usid, fst, sct));
    }
    void doGm_RegSt_RecAp(const QString& appusid) override { note("doGm_RegSt_RecAp " + appusid); }
    void doGm_RegSt_RecRst(const QString& usid, bool isagree) override {
        note("doGm_RegSt_RecRst " + usid + " " + yes(isagree));
    }
    void doGm_GmToEq_RecAp(const QString& appusid) override { note("doGm_GmToEq_RecAp " + appusid); }
    void doGm_GmToEq_RecRst(const QString& usid, bool isagree) override {
        note("doGm_GmToEq_RecRst " + usid + " " + yes(isagree));
    }
    void doGm_Over(const QString& requsid, const QString& ovrst) override {
        note("doGm_Over " + requsid + " " + ovrst);
    }
    // The two connection flags are written without a space, so false and true after user u1 read
    // "u1 01".
    void dts_GmUsComBack(const TKXWZQComeBackInfo& c) override {
        note(QStringLiteral("dts_GmUsComBack %1 %2%3 %4/%5 %6/%7 %8/%9 ")
                 .arg(c.usid, yes(c.us1isdcnet), yes(c.us2isdcnet))
                 .arg(c.us1lftm)
                 .arg(c.us2lftm)
                 .arg(c.us1sct)
                 .arg(c.us2sct)
                 .arg(c.us1dsct)
                 .arg(c.us2dsct) +
             QStringLiteral("%1 %2 %3").arg(c.sctfberrct).arg(c.actvus).arg(yes(c.is52chgd)));
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        note("dts_SOneDisConnect " + usid + " " + usnick);
    }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    // Logs the room, type, board size and four time values, for example "12 type2 road19
    // time900/0/30/3". The remaining fields are not covered by it.
    void dNtRec_NGm_Consult(const TKXZKNGmConsule& c) override {
        note(QStringLiteral("dNtRec_NGm_Consult %1 type%2 road%3 time%4/%5/%6/%7")
                 .arg(c.rmid)
                 .arg(c.gmtype)
                 .arg(c.chs_go_bdsize)
                 .arg(c.tm_all)
                 .arg(c.tm_step)
                 .arg(c.tm_sec)
                 .arg(c.tm_sct));
    }
    void dNtRec_NGm_ConsultRst(qint32 ctrst) override { note(QStringLiteral("dNtRec_NGm_ConsultRst %1").arg(ctrst)); }

    // Public so that a test can switch it directly; is_SelfPlayGming returns it unchanged.
    bool playing = false;

private:
    // The prefix names the room that was called, so a message delivered to the wrong room changes
    // the log.
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_;
    qint32 type_;
    qint32 chess_;
};

// The main window with its room tabs.
class Host final : public TKXWZQHandlerHost {
public:
    explicit Host(QStringList& log) : log_(log) {}
    QString ownUserId() const override { return self; }
    // Returns every room, including those of another chess type, so picking out the gomoku rooms
    // is left to the handler. The pointers remain owned by the rooms vector.
    QList<TKXWZQRoomTarget*> roomTabFrames() const override {
        QList<TKXWZQRoomTarget*> frames;
        for (const auto& room : rooms) frames << room.get();
        return frames;
    }
    // Matches on the number alone, whatever the chess type, and gives null when no such room is
    // open.
    TKXNGmConsultTarget* get_RoomFrame(qint32 rmid) const override {
        for (const auto& room : rooms)
            if (room->get_RoomNum() == rmid) return room.get();
        return nullptr;
    }
    // Logs only on success. For a room that is not open it returns false and leaves no trace, so a
    // log that begins with add_WZQRoomTab does not reveal a failed attempt to activate.
    bool activate_RoomTab(qint32 rmid) override {
        if (!get_RoomFrame(rmid)) return false;
        log_ << QStringLiteral("host.activate_RoomTab %1").arg(rmid);
        return true;
    }
    bool can_OpenNewRoom() override { return tabsFree; }
    // The new room gets room type 3 and the default chess type 4, so later frames can find it as a
    // gomoku room.
    TKXWZQRoomTarget* add_WZQRoomTab(qint32 rmid) override {
        log_ << QStringLiteral("host.add_WZQRoomTab %1").arg(rmid);
        rooms.push_back(std::make_unique<LoggingRoom>(log_, rmid, 3));
        return rooms.back().get();
    }
    void activate_LastTab() override { log_ << QStringLiteral("host.activate_LastTab"); }
    // The flags are isready then tell, so "4 01" means chess type 4, not ready, tell.
    void dts_NmGmRdyOrCnl(qint32 chstp, bool isready, bool tell) override {
        log_ << QStringLiteral("host.dts_NmGmRdyOrCnl %1 ").arg(chstp) + yes(isready) + yes(tell);
    }
    void dRec_GameApply(qint32 gametype, const QString& userid) override {
        log_ << QStringLiteral("host.dRec_GameApply %1 ").arg(gametype) + userid;
    }
    void dRec_GameApplyRst(qint32 gametype, qint32 rst, const QString& usid, bool candblv) override {
        log_ << QStringLiteral("host.dRec_GameApplyRst %1 %2 ").arg(gametype).arg(rst) + usid + " " + yes(candblv);
    }
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 cstype) const override {
        return QStringLiteral("<%1:%2:%3>").arg(userid, msg).arg(cstype);
    }
    // The # marks the overload that takes a message number, so "<u1:#20105:4>" cannot be mistaken
    // for a chat text.
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 cstype) const override {
        return QStringLiteral("<%1:#%2:%3>").arg(userid).arg(msgid).arg(cstype);
    }

    // Held by unique_ptr so that the pointers given out stay valid when the vector grows as rooms
    // are added.
    std::vector<std::unique_ptr<LoggingRoom>> rooms;
    // The tests put this id into frames to play the local user.
    QString self = QStringLiteral("me");
    bool tabsFree = true;

private:
    QStringList& log_;
};

}  // namespace wzqtest
