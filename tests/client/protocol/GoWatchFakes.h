/*
 * Turns receiver calls into text that a test can compare. One object stands in for both the
 * watching room's receiver and the opener of watching rooms, and both sides append to the same
 * list, so the order of calls between them is kept. Each method passes a short tag and its
 * arguments as text to one private helper, which joins them into a line. Stones, marks and user
 * lists are first packed into a single part with their own separators.
 */
#pragma once

// A stand-in for the receivers of the Go watching, rematch and review
// messages: it records every call as one line of text.

#include "GoPlayFakes.h"
#include "GoWatchTargets.h"
#include "ProtocolFakes.h"

namespace gotest {

// Writes the colour first, then the point: colour 1 at 3,4 and colour 2 at 5,6 give "1:3,4;2:5,6".
// An empty list gives an empty string.
inline QString stonesText(const GoStoneList& list) {
    QStringList out;
    for (const GoPointTriple& s : list) out << QStringLiteral("%1:%2,%3").arg(s.st_color).arg(s.pos_x).arg(s.pos_y);
    return out.join(';');
}

// Records every call as one line of text.
class RecordingWatch final : public TKXGoWatchTarget, public TKXGoWatchRoomOpener {
public:
    // Arguments are logged in parameter order, so a call with 5, 600, 590, 3, 4, 1 reads
    // "LKONGoStone 5 600 590 3 4 1". The stone's colour comes last here, unlike in stonesText.
    void net_LKONGoStone(qint32 r, qint32 b, qint32 s, qint32 x, qint32 y, qint32 c) override {
        note({"LKONGoStone", n(r), n(b), n(s), n(x), n(y), n(c)});
    }
    void net_LKONAppRegRet(qint32 r, const QString& u) override { note({"LKONAppRegRet", n(r), u}); }
    void net_LKONRespRegRet(qint32 r, const QString& u, bool a) override {
        note({"LKONRespRegRet", n(r), u, prototest::yes(a)});
    }
    void net_LKONGoPass(qint32 r, const QString& u, qint32 b, qint32 s) override {
        note({"LKONGoPass", n(r), u, n(b), n(s)});
    }
    void net_LKONGMSurrend(qint32 r, const QString& u) override { note({"LKONGMSurrend", n(r), u}); }
    void net_LKONAppStdOff(qint32 r, const QString& u) override { note({"LKONAppStdOff", n(r), u}); }
    void net_LKONRespStdOff(qint32 r, const QString& u, bool a) override {
        note({"LKONRespStdOff", n(r), u, prototest::yes(a)});
    }
    void net_LKONGMTimeFlow(qint32 r, const QString& u) override { note({"LKONGMTimeFlow", n(r), u}); }
    void net_LKONAPPCalc(qint32 r, const QString& u) override { note({"LKONAPPCalc", n(r), u}); }
    void net_LKONRespCalc(qint32 r, const QString& u, bool a) override {
        note({"LKONRespCalc", n(r), u, prototest::yes(a)});
    }
    void net_LKONStoneMarkDead(qint32 r, qint32 x, qint32 y, qint32 c) override {
        note({"LKONStoneMarkDead", n(r), n(x), n(y), n(c)});
    }
    void net_LKONStoneMarkDBAlive(qint32 r, qint32 x, qint32 y, qint32 c) override {
        note({"LKONStoneMarkDBAlive", n(r), n(x), n(y), n(c)});
    }
    void net_LKONCalcOver(qint32 r, const QString& u) override { note({"LKONCalcOver", n(r), u}); }
    void net_LKONCalcResult(qint32 r, const QString& w, const QString& s) override {
        note({"LKONCalcResult", n(r), w, s});
    }
    void net_LKONCancelCalc(qint32 r, const QString& u) override { note({"LKONCancelCalc", n(r), u}); }
    void dotrs_RecRMReGMQuery(qint32 r, qint32 s) override { note({"RecRMReGMQuery", n(r), n(s)}); }
    void dotrs_RecCHRspReGM(qint32 r, bool a) override { note({"RecCHRspReGM", n(r), prototest::yes(a)}); }
    void dotrs_RspReGM(qint32 r) override { note({"RspReGM", n(r)}); }
    // Shares its tag with the overload above; only the extra part after the room number tells the
    // two apart.
    void dotrs_RspReGM(qint32 r, const QString& b) override { note({"RspReGM", n(r), b}); }
    void fupan_RecCanDiscuss(qint32 r) override { note({"CanDiscuss", n(r)}); }
    void fupan_RecToDiscuss(qint32 r, bool d) override { note({"ToDiscuss", n(r), prototest::yes(d)}); }
    // "GoPres" is also the start of "GoPres5", as "GoNext" is of "GoNext5". Compare whole lines,
    // since a search by substring would match both.
    void fupan_RecDSGoPres(qint32 r) override { note({"GoPres", n(r)}); }
    void fupan_RecDSGoPres5(qint32 r) override { note({"GoPres5", n(r)}); }
    void fupan_RecDSGoStart(qint32 r) override { note({"GoStart", n(r)}); }
    void fupan_RecDSGoNext(qint32 r) override { note({"GoNext", n(r)}); }
    void fupan_RecDSGoNext5(qint32 r) override { note({"GoNext5", n(r)}); }
    void fupan_RecDSGoJump(qint32 r, qint32 i) override { note({"GoJump", n(r), n(i)}); }
    void fupan_RecDSToStudyPlay(qint32 r) override { note({"ToStudyPlay", n(r)}); }
    void fupan_RecDSToStudyOnly(qint32 r) override { note({"ToStudyOnly", n(r)}); }
    void fupan_RecDSAddStone(qint32 r, qint32 x, qint32 y, qint32 c) override {
        note({"AddStone", n(r), n(x), n(y), n(c)});
    }
    void fupan_RecDSAddMark(qint32 r, qint32 x, qint32 y, QChar ch) override {
        note({"AddMark", n(r), n(x), n(y), QString(ch)});
    }
    void fupan_RecDSClrMarks(qint32 r) override { note({"ClrMarks", n(r)}); }
    void fupan_RecToOwnDiscuss(qint32 r, const QString& u) override { note({"ToOwnDiscuss", n(r), u}); }
    void fupan_RecUsOwnerRecPower(qint32 r) override { note({"OwnerRecPower", n(r)}); }

    // Of the game rule only the road count is logged, so a difference in another rule field does
    // not show up in this line.
    void dotrs_GoCrtLkOnGmRmSAT(const GoWatchRunningGame& g) override {
        note({"SAT", n(g.roomid), n(g.gmrule.game_road), stonesText(g.strec), g.uslist.join(','), g.rmowner, g.rmrival,
              g.bknick, n(g.bklevel), g.wtnick, n(g.wtlevel), prototest::yes(g.owisBlack), n(g.bkbstm), n(g.wtbstm),
              n(g.bksecct), n(g.wtsecct)});
    }
    // Takes the same struct as the RStd call below but logs other fields: the result and `strec`
    // here, against `strecd`, the marks, the step index and the trial flag there.
    void dotrs_GoCrtLkOnGmRmOVR(const GoWatchFinishedGame& g) override {
        note({"OVR", n(g.roomid), g.bknick, n(g.bklevel), g.wtnick, n(g.wtlevel), g.winner, g.winscor,
              stonesText(g.strec), g.uslist.join(','), g.rmowner});
    }
    void dotrs_GoCrtLkOnGmRmRStd(const GoWatchFinishedGame& g) override {
        QStringList marks;
        // The character comes before its point, so an A at 3,4 reads "A@3,4".
        for (const GoMarkTriple& m : g.mkrecd)
            marks << QStringLiteral("%1@%2,%3").arg(m.adchr).arg(m.pos_x).arg(m.pos_y);
        note({"RStd", n(g.roomid), g.rmowner, g.bdchuser, n(g.stidx), prototest::yes(g.trialPlay), stonesText(g.strecd),
              marks.join(';')});
    }
    // Lines are only ever appended by this class, so a test interested in later calls alone has to
    // clear the list itself.
    QStringList calls;

private:
    // Empty parts are kept, so an empty text leaves two blanks in a row, or one at the end of the
    // line. Expected lines must contain them too. A blank inside a nickname looks the same as a
    // separator.
    void note(const QStringList& parts) { calls << parts.join(' '); }
};

}  // namespace gotest
