/*
 * Turns the calls made on relay rooms, broadcast rooms and their opener into lines of text that a
 * test can compare. Asked for a room, the opener builds it, keeps it alive and appends it to the
 * host's tabs, where later messages can find it. Rooms and opener write to one log, so the order
 * of calls across them is visible too. The helpers at the top shorten whole structures, which lets
 * a single line hold a call with its arguments.
 */
#pragma once

// Stand-ins for the Chinese chess relay and broadcast rooms and the main
// window that opens them; each records its calls in the shared log of the
// Chinese chess fakes.

#include "CChsProtocolFakes.h"

namespace cchstest {

// The result comes last behind its own label because it is not among the twelve values that the
// messages carry together. With the label an empty result stays visible, as in "note,rst=".
inline QString info(const KXCC_GAMEINFO& g) {
    return QStringList{g.rd_name,        g.rd_faceid,    g.rd_level,          g.bk_name,       g.bk_faceid,
                       g.bk_level,       g.gm_name,      n(g.gm_lmttm),       n(g.gm_stplmtm), n(g.gm_lmtsec),
                       n(g.gm_lmtsecct), g.gm_otherinfo, "rst=" + g.gm_result}
        .join(',');
}
inline QString clock(const TKXCCBocClock& c) { return n(c.lftm) + "/" + n(c.sct); }
// Fields are joined by colons and diagrams by commas. A diagram without a user keeps the empty
// place, for example 1:d1::qp:mk:nt.
inline QString diagrams(const QList<TKXOrvanSmcDgm>& list) {
    QStringList out;
    for (const TKXOrvanSmcDgm& d : list)
        out << QStringList{n(d.sdgm_stdidx), d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note}.join(
            ':');
    return out.join(',');
}

// The relay room of an operator.
class RecRelayRoom final : public RecFrame, public TFrameCCHSVRGMRmTarget {
public:
    RecRelayRoom(QStringList& log, qint32 num) : RecFrame(log, num, kRmTpRelay) {}
    void ini_VRGmInfo(const QString& rmdsc) override { note("ini_VRGmInfo " + rmdsc); }
    // Logged under the same name as the overload above. The longer line tells a restored room from
    // a new one, which shows only its description.
    void ini_VRGmInfo(const TKXCCRelayRestore& r) override {
        note(QStringList{"ini_VRGmInfo", info(r.gminfo), n(r.gmstmod), yes(r.qpsvd), r.aubocusid, clock(r.rd),
                         clock(r.bk), "moves[" + moves(r.strec) + "]"}
                 .join(' '));
    }
    void dotrs_NRvGmInfo(bool isok) override { note("dotrs_NRvGmInfo " + yes(isok)); }
    void dts_NRvGmStart(bool isok) override { note("dts_NRvGmStart " + yes(isok)); }
    void dts_NRvGmOver(bool isok) override { note("dts_NRvGmOver " + yes(isok)); }
    void dts_NRvSvSaveQP(bool isok) override { note("dts_NRvSvSaveQP " + yes(isok)); }
    void dts_NRvAuthBocUser(const QString& usid, qint32 retid) override {
        note("dts_NRvAuthBocUser " + usid + " " + n(retid));
    }
};

// A broadcast room: the commentator's (type 5) or a watcher's (type 6).
class RecBocRoom final : public RecFrame, public TFmCCVRBocRmTarget, public TFmCCVRBocLKOnRmTarget {
public:
    // One class implements both targets, so the type passed here is what makes a room the
    // commentator's or a watcher's. Where both interfaces declare the same call, the one override
    // below serves both.
    RecBocRoom(QStringList& log, qint32 num, qint32 type) : RecFrame(log, num, type) {}
    // Writes the opening in an order of its own, whatever the order of values in the message, so
    // the expected lines of the different openings can be read alike.
    void ini_FstSetInfo(const TKXCCBocOpening& o) override {
        QStringList parts{"ini_FstSetInfo",
                          n(o.rlyrmid),
                          n(o.rmid),
                          info(o.gminfo),
                          "st" + n(o.gmnowstatus),
                          "moves[" + moves(o.strec) + "]",
                          clock(o.rd),
                          clock(o.bk),
                          "dgms[" + diagrams(o.bcsdgmlist) + "]",
                          "users[" + o.uslist.join(',') + "]"};
        // The commentator's name, mode, index, study moves and marks matter to a watcher only. For
        // the commentator's own room the line ends at the users.
        if (get_RoomType() == kRmTpBocWatch)
            parts << QStringList{o.bcmngid,
                                 o.bcmngnick,
                                 n(o.bcmnglevel),
                                 "mode" + n(o.bcmngmod),
                                 "idx" + n(o.bcmngstidx),
                                 "study[" + moves(o.bcstlist) + "]",
                                 "marks[" + marks(o.mkrecd) + "]"};
        note(parts.join(' '));
    }
    void ntRc_GmInfoChg(const KXCC_GAMEINFO& g) override { note("ntRc_GmInfoChg " + info(g)); }
    void ntRc_GmStart() override { note("ntRc_GmStart"); }
    void ntRc_GmGoSt(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 rt, qint32 rs, qint32 bt, qint32 bs) override {
        note(QStringList{"ntRc_GmGoSt", n(sx), n(sy), n(dx), n(dy), n(rt), n(rs), n(bt), n(bs)}.join(' '));
    }
    void ntRc_GmRegretOne() override { note("ntRc_GmRegretOne"); }
    void ntRc_GmOver(const QString& rst, const QString& other) override { note("ntRc_GmOver " + rst + " " + other); }
    // Wraps the single diagram in a list so that it is written exactly like the ones in an
    // opening.
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& d) override { note("rec_ScmDgmByBoc " + diagrams({d})); }
    void add_userList(const QStringList& uslist) override { note("add_userList " + uslist.join(',')); }
    void ntRc_BC_ChgMngMode(qint32 mode, qint32 idx) override { note("ntRc_BC_ChgMngMode " + n(mode) + " " + n(idx)); }
    void ntRc_BC_GoStone(qint32 sx, qint32 sy, qint32 dx, qint32 dy) override {
        note(QStringList{"ntRc_BC_GoStone", n(sx), n(sy), n(dx), n(dy)}.join(' '));
    }
    void ntRc_BC_AddMark(qint32 px, qint32 py, QChar c) override {
        note("ntRc_BC_AddMark " + n(px) + " " + n(py) + " " + QString(c));
    }
    void ntRc_BC_ClrMark() override { note("ntRc_BC_ClrMark"); }
    void ntRc_BC_Pres(qint32 i) override { note("ntRc_BC_Pres " + n(i)); }
    void ntRc_BC_Pres5(qint32 i) override { note("ntRc_BC_Pres5 " + n(i)); }
    void ntRc_BC_Start() override { note("ntRc_BC_Start"); }
    void ntRc_BC_Next(qint32 i) override { note("ntRc_BC_Next " + n(i)); }
    void ntRc_BC_Next5(qint32 i) override { note("ntRc_BC_Next5 " + n(i)); }
    void ntRc_BC_End(qint32 i) override { note("ntRc_BC_End " + n(i)); }
    void ntRc_BC_ToNum(qint32 i) override { note("ntRc_BC_ToNum " + n(i)); }
    void ntRc_BC_extRmBocPause() override { note("ntRc_BC_extRmBocPause"); }
    void ntRc_BC_extRmBocOver() override { note("ntRc_BC_extRmBocOver"); }
    void ntRc_BC_UsCminCtnMng(const QString& usid) override { note("ntRc_BC_UsCminCtnMng " + usid); }
};

// The main window's side that opens the rooms: new rooms join the host's tabs.
class RecBocOpener final : public TKXCChsBocRoomOpener {
public:
    // Keeps references only, so the log and the host have to outlive the opener.
    RecBocOpener(QStringList& log, RecHost& host) : log_(log), host_(host) {}
    // The request is logged before canCreate is looked at, so a refused room leaves its line as
    // well. On null no room was built and the tabs are unchanged; the two calls below work the
    // same way.
    TFrameCCHSVRGMRmTarget* crt_CCRelayRoomTab(qint32 rmid) override {
        log_ << "opener.crt_CCRelayRoomTab " + n(rmid);
        return canCreate ? &add<RecRelayRoom>(rmid) : nullptr;
    }
    TFmCCVRBocRmTarget* crt_CCBocRoomTab(qint32 rmid) override {
        log_ << "opener.crt_CCBocRoomTab " + n(rmid);
        return canCreate ? &add<RecBocRoom>(rmid, kRmTpBocCommentator) : nullptr;
    }
    TFmCCVRBocLKOnRmTarget* crt_CCBocLkOnRoomTab(qint32 rmid) override {
        log_ << "opener.crt_CCBocLkOnRoomTab " + n(rmid);
        return canCreate ? &add<RecBocRoom>(rmid, kRmTpBocWatch) : nullptr;
    }
    void show_ErrorResult(qint32 errcd) override { log_ << "opener.show_ErrorResult " + n(errcd); }

    // Tests also call this directly to have a room in place without a creating message. It ignores
    // canCreate, writes no opener line and does not check the number, so two rooms may share one.
    template <typename Room, typename... Args>
    Room& add(qint32 rmid, Args... args) {
        owned_.push_back(std::make_unique<Room>(log_, rmid, args...));
        // The vector holds base pointers; the cast back is valid because this element was just
        // made as a Room.
        Room& room = static_cast<Room&>(*owned_.back());
        // The host gets a bare pointer. It stays valid when owned_ grows, because the vector moves
        // its pointers and not the rooms.
        host_.tabs.append(&room);
        return room;
    }

    // Set to false, it makes the three crt_ calls return null.
    bool canCreate = true;

private:
    QStringList& log_;
    RecHost& host_;
    // Owns the rooms: they are destroyed with the opener, and the host's tabs must not be followed
    // after that.
    std::vector<std::unique_ptr<TKXCChsFrameTarget>> owned_;
};

}  // namespace cchstest
