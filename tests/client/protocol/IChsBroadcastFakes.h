/*
 * Turns the values that protocol handlers hand to rooms into compact text, so that a test can
 * compare a whole chain of calls with a list of strings. The opener creates a room when asked for
 * a tab, keeps it alive and lists it in get_BocRoomFrames(), where it can be found again by number
 * and type. Rooms and opener append to one QStringList held by reference, so the order of calls
 * between them shows, and that list must outlive them all. The text format is what tests compare
 * against: a change in a formatting helper changes their expected strings too.
 */
#pragma once

// Stand-ins for the chess relay and broadcast rooms and the main window that
// opens and holds them; each records its calls in one shared log
// ("room<number>.<call>", "opener.<call>").

#include "IChsFakes.h"

#include "client/protocol/IChsBroadcastTargets.h"

namespace ichstest {

using namespace ichess;

inline QString num(qint32 v) { return QString::number(v); }
// The points go in with one arg() call and the code with a second, so a move from 4,7 to 6,7 with
// pwn_chg 0 reads "(4,7>6,7=0)".
inline QString move(const KXIC_MOVPOS& m) {
    return QStringLiteral("(%1>%2=%3)").arg(pt(m.src_pos), pt(m.dst_pos)).arg(m.pwn_chg);
}
// Moves need no separator because move() brackets them. An empty list gives an empty string, which
// is why callers wrap the result in "moves[...]" or "study[...]".
inline QString moveList(const QList<KXIC_MOVPOS>& list) {
    QString out;
    for (const KXIC_MOVPOS& m : list) out += move(m);
    return out;
}
// Twelve values in a fixed order, then the result behind "rst=". The prefix keeps an unset result
// visible as a trailing "rst=".
inline QString gameInfo(const KXIC_GAMEINFO& g) {
    return QStringList{g.wt_name,          g.wt_faceid,    g.wt_level,          g.bk_name,         g.bk_faceid,
                       g.bk_level,         g.gm_name,      num(g.gm_lmttm),     num(g.gm_stplmtm), num(g.gm_lmtsec),
                       num(g.gm_lmtsecct), g.gm_otherinfo, "rst=" + g.gm_result}
        .join(',');
}
// Time left, then the count: lftm 280 and sct 1 read "280/1".
inline QString clock(const TKXICBocClock& c) { return num(c.lftm) + "/" + num(c.sct); }

// The base is virtual so that a room which also inherits target interfaces sharing TKXICBocFrame
// has just one such subobject. The opener relies on this when it converts a room to a
// TKXICBocFrame pointer.
class RecIcFrame : public virtual TKXICBocFrame {
public:
    RecIcFrame(QStringList& log, qint32 number, qint32 type) : log_(log), number_(number), type_(type) {}
    qint32 get_RoomNum() const override { return number_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return 2; }

protected:
    // The number is filled in before the call text is appended, so a percent sign inside the text
    // is not taken for a placeholder.
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(number_) + call; }

private:
    QStringList& log_;
    qint32 number_;
    qint32 type_;
};

class RecIcRelayRoom final : public RecIcFrame, public TFrameICHSVRGMRmTarget {
public:
    RecIcRelayRoom(QStringList& log, qint32 number) : RecIcFrame(log, number, 7) {}
    void ini_VRGmInfo(const QString& rmdsc) override { note("ini_VRGmInfo " + rmdsc); }
    // Logged under the same name as the overload above; the two are told apart by what follows it,
    // a bare description there and the restored game state here.
    void ini_VRGmInfo(const TKXICRelayRestore& r) override {
        note(QStringList{"ini_VRGmInfo", gameInfo(r.gminfo), num(r.gmstmod), yes(r.qpsvd), r.aubocusid, clock(r.wt),
                         clock(r.bk), "moves[" + moveList(r.strec) + "]"}
                 .join(' '));
    }
    void dotrs_NRvGmInfo(bool isok) override { note("dotrs_NRvGmInfo " + yes(isok)); }
    void dts_NRvGmStart(bool isok) override { note("dts_NRvGmStart " + yes(isok)); }
    void dts_NRvGmOver(bool isok) override { note("dts_NRvGmOver " + yes(isok)); }
    void dts_NRvSvSaveQP(bool isok) override { note("dts_NRvSvSaveQP " + yes(isok)); }
    void dts_NRvAuthBocUser(const QString& usid, qint32 retid) override {
        note("dts_NRvAuthBocUser " + usid + " " + num(retid));
    }
};

// The commentator's room (type 5) or a watcher's (type 6).
class RecIcBocRoom final : public RecIcFrame, public TFmICVRBocRmTarget, public TFmICVRBocLKOnRmTarget {
public:
    RecIcBocRoom(QStringList& log, qint32 number, qint32 type) : RecIcFrame(log, number, type) {}
    // One body serves both roles. The parts up to the user list are written for either room type,
    // and diagrams appear only as a count, so their contents cannot be checked through this entry.
    void ini_FstSetInfo(const TKXICBocOpening& o) override {
        QStringList parts{"ini_FstSetInfo",
                          num(o.rlyrmid),
                          num(o.rmid),
                          gameInfo(o.gminfo),
                          "st" + num(o.gmnowstatus),
                          "moves[" + moveList(o.strec) + "]",
                          clock(o.wt),
                          clock(o.bk),
                          "dgms" + num(int(o.bcsdgmlist.size())),
                          "users[" + o.uslist.join(',') + "]"};
        // The commentator's own state is added for type 6 only, so a type 5 entry ends at
        // "users[...]" even if these fields were filled. A mark A on 4,5 reads "A4,5".
        if (get_RoomType() == 6) {
            QStringList mk;
            for (const KXIC_MARK& m : o.mkrecd) mk << m.mk_val + pt(m.mk_pos);
            parts << QStringList{o.bcmngid,
                                 o.bcmngnick,
                                 num(o.bcmnglevel),
                                 "mode" + num(o.bcmngmod),
                                 "idx" + num(o.bcmngstidx),
                                 "study[" + moveList(o.bcstlist) + "]",
                                 "marks[" + mk.join(' ') + "]"};
        }
        note(parts.join(' '));
    }
    void ntRc_GmInfoChg(const KXIC_GAMEINFO& g) override { note("ntRc_GmInfoChg " + gameInfo(g)); }
    void ntRc_GmStart() override { note("ntRc_GmStart"); }
    void ntRc_GmGoSt(const KXIC_MOVPOS& m, qint32 wt, qint32 ws, qint32 bt, qint32 bs) override {
        note(QStringList{"ntRc_GmGoSt", move(m), num(wt), num(ws), num(bt), num(bs)}.join(' '));
    }
    void ntRc_GmRegretOne() override { note("ntRc_GmRegretOne"); }
    void ntRc_GmOver(const QString& rst, const QString& other) override { note("ntRc_GmOver " + rst + " " + other); }
    // Writes index, id, user and note, such as "0:d9:u1:nt"; the position and mark strings of the
    // diagram are left out.
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& d) override {
        note("rec_ScmDgmByBoc " + num(d.sdgm_stdidx) + ":" + d.sdgm_id + ":" + d.sdgm_usid + ":" + d.sdgm_note);
    }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& d) override { note("rec_ScmDgmByUser " + d.sdgm_id); }
    void add_userList(const QStringList& uslist) override { note("add_userList " + uslist.join(',')); }
    void ntRc_BC_ChgMngMode(qint32 mode, qint32 idx) override {
        note("ntRc_BC_ChgMngMode " + num(mode) + " " + num(idx));
    }
    void ntRc_BC_GoStone(const KXIC_MOVPOS& m) override { note("ntRc_BC_GoStone " + move(m)); }
    void ntRc_BC_AddMark(qint32 px, qint32 py, QChar c) override {
        note("ntRc_BC_AddMark " + num(px) + " " + num(py) + " " + QString(c));
    }
    void ntRc_BC_ClrMark() override { note("ntRc_BC_ClrMark"); }
    void ntRc_BC_Pres(qint32 i) override { note("ntRc_BC_Pres " + num(i)); }
    void ntRc_BC_Pres5(qint32 i) override { note("ntRc_BC_Pres5 " + num(i)); }
    void ntRc_BC_Start() override { note("ntRc_BC_Start"); }
    void ntRc_BC_Next(qint32 i) override { note("ntRc_BC_Next " + num(i)); }
    void ntRc_BC_Next5(qint32 i) override { note("ntRc_BC_Next5 " + num(i)); }
    void ntRc_BC_End(qint32 i) override { note("ntRc_BC_End " + num(i)); }
    void ntRc_BC_ToNum(qint32 i) override { note("ntRc_BC_ToNum " + num(i)); }
    void ntRc_BC_extRmBocPause() override { note("ntRc_BC_extRmBocPause"); }
    void ntRc_BC_extRmBocOver() override { note("ntRc_BC_extRmBocOver"); }
    void ntRc_BC_UsCminCtnMng(const QString& usid) override { note("ntRc_BC_UsCminCtnMng " + usid); }
};

// The main window's side that opens the rooms and holds them on its tabs.
class RecIcBocOpener final : public TKXIChsBocRoomOpener {
public:
    explicit RecIcBocOpener(QStringList& log) : log_(log) {}
    // The creation is logged before the room exists, so it precedes whatever the room records. The
    // returned pointer is still owned by the opener.
    TFrameICHSVRGMRmTarget* crt_ICRelayRoomTab(qint32 rmid) override {
        log_ << "opener.crt_ICRelayRoomTab " + num(rmid);
        return &add<RecIcRelayRoom>(rmid);
    }
    TFmICVRBocRmTarget* crt_ICBocRoomTab(qint32 rmid) override {
        log_ << "opener.crt_ICBocRoomTab " + num(rmid);
        return &add<RecIcBocRoom>(rmid, 5);
    }
    TFmICVRBocLKOnRmTarget* crt_ICBocLkOnRoomTab(qint32 rmid) override {
        log_ << "opener.crt_ICBocLkOnRoomTab " + num(rmid);
        return &add<RecIcBocRoom>(rmid, 6);
    }
    void activate_LastRoomTab() override { log_ << "opener.activate_LastRoomTab"; }
    // Returns the rooms in the order they were added and logs nothing, so looking up a room leaves
    // no trace in the expected calls.
    QList<TKXICBocFrame*> get_BocRoomFrames() override { return tabs_; }
    void show_ErrorResult(qint32 errcd) override { log_ << "opener.show_ErrorResult " + num(errcd); }

    // Also called directly by tests to have a room in place without an "opener." entry. Numbers
    // are not checked for duplicates, so two rooms of different type can share one.
    template <typename Room, typename... Args>
    Room& add(qint32 rmid, Args... args) {
        auto room = std::make_unique<Room>(log_, rmid, args...);
        Room& added = *room;
        // The plain pointer is taken before ownership moves into owned_. Moving the unique_ptr
        // leaves the room where it is, so the pointer and the returned reference stay valid as
        // long as the opener lives.
        tabs_.append(&added);
        owned_.push_back(std::move(room));
        return added;
    }

private:
    QStringList& log_;
    // Non-owning view of the rooms in owned_; add() extends both together and nothing is removed.
    QList<TKXICBocFrame*> tabs_;
    std::vector<std::unique_ptr<TKXICBocFrame>> owned_;
};

}  // namespace ichstest
