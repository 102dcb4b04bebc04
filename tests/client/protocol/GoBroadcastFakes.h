/*
 * Turns calls on broadcast and relay rooms into lines of text, so that a test can compare what was
 * called, in which order and on which room, with one list of strings. Rooms builds a room for a
 * given number, keeps it and hands it back; the room then writes its number, a dot and the call
 * into the same list that Rooms writes its own lines to. The list is held by reference throughout,
 * so it must outlive Rooms and the rooms in it.
 */
#pragma once

// Stand-ins for the Go relay and broadcast rooms and the main window that
// opens them: each room records its calls, prefixed by its number, into
// one shared log.

#include "CKXGoTrsBean.h"
#include "GoPlayFakes.h"

#include <deque>
#include <memory>

namespace boctest {

using gotest::n;
using prototest::yes;

// Colour comes first, then x and y, so a stone of colour 1 at 3,15 reads 1:3,15. An empty list
// gives an empty string, which is why opening() and Relay put brackets round the result.
inline QString stones(const GoStoneList& list) {
    QStringList s;
    for (const auto& p : list) s << QStringLiteral("%1:%2,%3").arg(p.st_color).arg(p.pos_x).arg(p.pos_y);
    return s.join(' ');
}

// Joins the fields with one space in a fixed order. An empty field keeps its place, so a time of
// 3600, no result text and status 2 read as 3600, two spaces, 2. Adding or moving a field here
// changes the opening lines that the tests expect.
inline QString opening(const GoBocOpening& o) {
    QStringList dgms;
    for (const auto& d : o.bcsdgmlist) dgms << n(d.sdgm_stdidx) + "/" + d.sdgm_id + "/" + d.sdgm_note;
    QStringList marks;
    // The label and x run together, so a mark A at 1,2 reads A1,2.
    for (const auto& m : o.mkrecd) marks << QString(m.adchr) + n(m.pos_x) + "," + n(m.pos_y);
    return QStringList{n(o.rlyrmid),
                       n(o.rmid),
                       o.header.bknick,
                       o.header.wtnick,
                       o.header.gmname,
                       n(o.header.gmlmtm),
                       o.header.gmrstinfo,
                       n(o.gmnowstatus),
                       "[" + stones(o.strec) + "]",
                       n(o.bk.lftm) + "/" + n(o.bk.sct),
                       n(o.wt.lftm) + "/" + n(o.wt.sct),
                       "{" + dgms.join(' ') + "}",
                       o.uslist.join(','),
                       o.bcmngid,
                       n(o.bcmngmod),
                       n(o.bcmngstidx),
                       "[" + stones(o.bcstlist) + "]",
                       marks.join(' ')}
        .join(' ');
}

// Records its calls, prefixed by the room number.
class Log {
public:
    Log(QStringList& log, qint32 num) : log_(log), num_(num) {}
    // Can be const although it appends: the member is a reference, and the list it refers to is
    // not part of this object.
    void note(const QString& call) const { log_ << n(num_) + "." + call; }

private:
    QStringList& log_;
    qint32 num_;
};

class BocFrame : public gotest::NullFrame {
public:
    BocFrame(qint32 num, qint32 type) : num_(num), type_(type) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return 0; }

private:
    qint32 num_, type_;
};

// What both broadcast rooms record of the relayed game.
template <typename Target>
class GameRecorder : public BocFrame, public Target {
public:
    // One object is both the frame that is found by number and the target that receives the game
    // calls. The number goes to the frame and to the log alike, so the prefix in the log equals
    // get_RoomNum().
    GameRecorder(QStringList& log, qint32 num, qint32 type) : BocFrame(num, type), log_(log, num) {}
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& d) override { log_.note("rec_ScmDgmByUser " + d.sdgm_id); }
    void ini_FstSetInfo(const GoBocOpening& o) override { log_.note("ini_FstSetInfo " + opening(o)); }
    // Logs a selection of the header: both nicknames, gmsecct and the result text. The brackets
    // make an empty result visible as [].
    void ntRc_GmInfoChg(const GoBocGameHeader& h) override {
        log_.note("ntRc_GmInfoChg " + h.bknick + " " + h.wtnick + " " + n(h.gmsecct) + " [" + h.gmrstinfo + "]");
    }
    void ntRc_GmStart() override { log_.note("ntRc_GmStart"); }
    // The point comes before the colour, so colour 1 at 3,15 reads 3 15 1, unlike stones(), which
    // puts the colour first.
    void ntRc_GmGoSt(qint32 x, qint32 y, qint32 c, qint32 bt, qint32 bs, qint32 wt, qint32 ws) override {
        log_.note(QStringList{"ntRc_GmGoSt", n(x), n(y), n(c), n(bt), n(bs), n(wt), n(ws)}.join(' '));
    }
    void ntRc_GmPassOne() override { log_.note("ntRc_GmPassOne"); }
    void ntRc_GmRegretOne() override { log_.note("ntRc_GmRegretOne"); }
    void ntRc_GmOver(const QString& ov, const QString& other) override { log_.note("ntRc_GmOver " + ov + " " + other); }
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& d) override {
        log_.note(QStringList{"rec_ScmDgmByBoc", n(d.sdgm_stdidx), d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo,
                              d.sdgm_admkinfo, d.sdgm_note}
                      .join(' '));
    }

protected:
    // Protected, so that the derived rooms log their own calls under the same number.
    Log log_;
};

class Commentator final : public GameRecorder<TKXGoBocCommentatorTarget> {
public:
    // The room type is 5 here, 6 for Watcher and 7 for Relay, so get_RoomType() tells the three
    // kinds apart.
    Commentator(QStringList& log, qint32 num) : GameRecorder(log, num, 5) {}
    void add_userList(const QStringList& uslist) override { log_.note("add_userList " + uslist.join(',')); }
};

class Watcher final : public GameRecorder<TKXGoBocLookOnTarget> {
public:
    Watcher(QStringList& log, qint32 num) : GameRecorder(log, num, 6) {}
    void ntRc_BC_ChgMngMode(qint32 m, qint32 i) override { log_.note("ChgMngMode " + n(m) + " " + n(i)); }
    void ntRc_BC_GoStone(qint32 x, qint32 y, qint32 c) override {
        log_.note("GoStone " + n(x) + " " + n(y) + " " + n(c));
    }
    void ntRc_BC_AddMark(qint32 x, qint32 y, QChar c) override { log_.note("AddMark " + n(x) + " " + n(y) + " " + c); }
    void ntRc_BC_ClrMark() override { log_.note("ClrMark"); }
    void ntRc_BC_Pres(qint32 i) override { log_.note("Pres " + n(i)); }
    void ntRc_BC_Pres5(qint32 i) override { log_.note("Pres5 " + n(i)); }
    void ntRc_BC_Start() override { log_.note("Start"); }
    void ntRc_BC_Next(qint32 i) override { log_.note("Next " + n(i)); }
    void ntRc_BC_Next5(qint32 i) override { log_.note("Next5 " + n(i)); }
    void ntRc_BC_End(qint32 i) override { log_.note("End " + n(i)); }
    void ntRc_BC_ToNum(qint32 i) override { log_.note("ToNum " + n(i)); }
    void ntRc_BC_extRmBocPause() override { log_.note("Pause"); }
    void ntRc_BC_extRmBocOver() override { log_.note("Over"); }
    void ntRc_BC_UsCminCtnMng(const QString& usid) override { log_.note("CommentatorBack " + usid); }
};

class Relay final : public BocFrame, public TKXGoRelayRoomTarget {
public:
    Relay(QStringList& log, qint32 num) : BocFrame(num, 7), log_(log, num) {}
    void ini_VRGmInfo(const QString& rmdsc) override { log_.note("ini_VRGmInfo " + rmdsc); }
    // Takes one value from each clock, lftm from bk and sct from wt. Clocks of -1/2 and 100/3
    // therefore show as -1 and 3, and swapped clocks would show as 100 and 2.
    void ini_VRGmInfo(const GoRelayRestore& r) override {
        log_.note(QStringList{"ini_VRGmInfo", r.bkname, r.wtname, r.gmname, n(r.lmtm), n(r.gmstmod), yes(r.qpsvd),
                              r.gmresult, r.aubocusid, n(r.bk.lftm), n(r.wt.sct), "[" + stones(r.strec) + "]"}
                      .join(' '));
    }
    void dts_NRvGmInfo(bool ok) override { log_.note("NRvGmInfo " + yes(ok)); }
    void dts_NRvGmStart(bool ok) override { log_.note("NRvGmStart " + yes(ok)); }
    void dts_NRvGmOver(bool ok) override { log_.note("NRvGmOver " + yes(ok)); }
    void dts_NRvSvSaveQP(bool ok) override { log_.note("NRvSvSaveQP " + yes(ok)); }
    void dts_NRvAuthBocUser(const QString& usid, qint32 retid) override {
        log_.note("NRvAuthBocUser " + usid + " " + n(retid));
    }

private:
    Log log_;
};

// The main window: its room tabs and the tabs the handler opens.
class Rooms final : public TKXGoTrsHost, public TKXGoBocRoomOpener {
public:
    explicit Rooms(QStringList& log) : log_(log) {}
    // Searches in the order the rooms were added and returns the first match, so of two rooms with
    // one number the earlier is found. Null means that no room has the number.
    TKXGoFrameTarget* get_RoomFrame(qint32 roomid) override {
        for (auto& f : frames)
            if (f->get_RoomNum() == roomid) return f.get();
        return nullptr;
    }
    QList<TKXGoFrameTarget*> get_RoomTabFrames() override { return {}; }
    TKXGoPlayRoomTarget* crt_GoPlayRoomTab(qint32) override { return nullptr; }
    void show_LastRoomTab() override { log_ << "show_LastRoomTab"; }
    void update_FormCaption() override {}
    const TKXGoUserInfo* get_UserInfo_InAll(const QString&) const override { return nullptr; }
    QString get_ShowChatMsg_New(const QString&, const QString&) const override { return {}; }
    QString get_ShowChatMsg_New(const QString&, qint32) const override { return {}; }

    // The new room is already in frames when it is returned, so a lookup by its number finds it
    // from then on.
    TKXGoRelayRoomTarget* crt_GoRelayRoomTab(qint32 rmid) override { return &add<Relay>(rmid); }
    TKXGoBocCommentatorTarget* crt_GoBocRoomTab(qint32 rmid) override { return &add<Commentator>(rmid); }
    TKXGoBocLookOnTarget* crt_GoBocLkOnRoomTab(qint32 rmid) override { return &add<Watcher>(rmid); }
    void show_ErrorResult(qint32 errcd) override { log_ << "show_ErrorResult " + n(errcd); }

    template <typename Room>
    Room& add(qint32 rmid) {
        auto room = std::make_unique<Room>(log_, rmid);
        // Taken before the pointer moves into the deque. The move hands over ownership but leaves
        // the room at its address, so the reference stays valid while more rooms are added.
        Room& r = *room;
        frames.push_back(std::move(room));
        return r;
    }
    // Owns the rooms until the fixture ends. It is public so that a test can count them and notice
    // one that was opened by mistake.
    std::deque<std::unique_ptr<TKXGoFrameTarget>> frames;

private:
    QStringList& log_;
};

}  // namespace boctest
