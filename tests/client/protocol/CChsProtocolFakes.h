/*
 * Lets a test drive the protocol handler with readable text and check the outcome as a list of
 * strings. frame() turns the notation into message bytes through parseValue(), and the fakes
 * flatten the calls they receive into a QStringList held by reference. That keeps the order of
 * calls across host, rooms and lists, and means the list must outlive the fakes. RecHost makes and
 * owns the rooms and offers them through its tabs, while RecLists holds no state and only writes.
 * Tests set the public flags, users and answers beforehand, because the fakes read them at the
 * moment of the call.
 */
#pragma once

// Stand-ins for what the Chinese chess handler reaches: the main window (its
// hall, dialogs and flags), play rooms and other Chinese chess frames, and
// the list windows. Each records its calls in one shared log; the dialogs
// answer what the test scripted. Frames are written in a short notation:
// "0 20101 [I:12 S:me I:280]" is type, operation and body.

#include "CKXCChsTrsBean.h"
#include "ProtocolFakes.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/BodyReader.h"

#include <QStringView>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace cchstest {

using namespace cchess;

// A single digit lets flags be written side by side: true, true, false in a row reads "110".
inline QString yes(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
inline QString n(qint32 v) { return QString::number(v); }
// No space inside the brackets, so a point stays one word in a log line whose parts are split by
// spaces.
inline QString pt(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }
// The order is fixed and expected strings depend on it: values 600, 30, 3, 1, 2, 0 read
// "{600,30,3,1,2,0}".
inline QString rule(const TKXCChsGameRuleInfo& r) {
    return QStringLiteral("{%1,%2,%3,%4,%5,%6}")
        .arg(r.time_base)
        .arg(r.time_step)
        .arg(r.time_sec)
        .arg(r.game_type)
        .arg(r.regt_count)
        .arg(r.stone_col);
}
// A move is two points, source first, with nothing between moves: (1,2) to (3,4) then (5,6) to
// (7,8) gives "(1,2)(3,4)(5,6)(7,8)". An empty list gives an empty string, which shows as two
// spaces in a row in the joined log lines.
inline QString moves(const QList<CXCCMovPs>& list) {
    QStringList out;
    for (const CXCCMovPs& m : list) out << pt(m.src_pos) + pt(m.dst_pos);
    return out.join(QString());
}
// The mark's text comes directly before its point, so "A" at (3,4) gives "A(3,4)".
inline QString marks(const QList<KXCC_MARK>& list) {
    QStringList out;
    for (const KXCC_MARK& m : list) out << m.mk_val + pt(m.mk_pos);
    return out.join(QString());
}

// ---- the notation

inline SerObjectPtr parseValue(QStringView& text) {
    while (text.startsWith(u' ')) text = text.mid(1);
    // The view is passed by reference and cut from the front as it is read, so after a return it
    // begins just behind the value. That is what lets a sequence read its elements one after
    // another and hold further sequences.
    if (text.startsWith(u'[')) {
        text = text.mid(1);
        auto seq = std::make_unique<TKXGONETSERSequenceObject>();
        for (;;) {
            while (text.startsWith(u' ')) text = text.mid(1);
            // Tested before the recursive call, so "[I:1" reports the missing bracket and not a
            // bad token.
            if (text.isEmpty()) throw std::invalid_argument("unclosed sequence");
            // Looked for after the spaces are skipped and before an element is read, so "[]" and
            // "[ ]" both give an empty sequence.
            if (text.startsWith(u']')) {
                // The bracket is consumed here. Otherwise an outer sequence would take it for its
                // own end.
                text = text.mid(1);
                return seq;
            }
            // The call either shortens the view or throws, so the loop cannot run on the spot.
            seq->append(parseValue(text));
        }
    }
    // A token ends at a space or a closing bracket, so a string in the notation can hold neither.
    // "S:" alone gives an empty string.
    qsizetype end = 0;
    while (end < text.size() && text[end] != u' ' && text[end] != u']') ++end;
    // Both views point into the caller's text, so the token stays readable after the front of the
    // view is cut off on the next line.
    const QStringView token = text.first(end);
    text = text.mid(end);
    // Drops the two-character tag: "I:280" leaves "280". For the one-character token "N" nothing
    // is left, and the payload is not used.
    const QString payload = token.mid(2).toString();
    // toInt() gives 0 for text that is not a number, so "I:x" becomes the integer 0 and does not
    // throw.
    if (token.startsWith(u"I:")) return std::make_unique<TKXGONETSERIntegerObject>(payload.toInt());
    if (token.startsWith(u"S:")) return std::make_unique<TKXGONETSERStringObject>(payload);
    // Only the exact payload "1" is true; "B:0", "B:" and "B:true" are false.
    if (token.startsWith(u"B:")) return std::make_unique<TKXGONETSERBooleanObject>(payload == u"1");
    // Compared as a whole, so a longer word that starts with N falls through to the exception.
    if (token == u"N") return std::make_unique<TKXGONETSERNullObject>();
    throw std::invalid_argument("bad token");
}

// The bytes of a frame in the notation.
inline QByteArray frame(const QString& text) {
    // The first two spaces split the text: "0 20101 [I:12]" gives type 0, operation 20101 and the
    // body "[I:12]". Both spaces must be there, since the positions found are used unchecked.
    // Exactly one may stand between type and operation, as a second would make the operation an
    // empty string and so 0.
    QStringView rest(text);
    const qsizetype a = rest.indexOf(u' ');
    const qint32 type = rest.first(a).toInt();
    rest = rest.mid(a + 1);
    const qsizetype b = rest.indexOf(u' ');
    const qint32 op = rest.first(b).toInt();
    rest = rest.mid(b + 1);
    // Only one value is read as the body, and text behind it is ignored. Several values therefore
    // have to be wrapped in one sequence.
    return TKXGONETUtils::crt_Msg(type, op, parseValue(rest));
}

// ---- the rooms

class RecFrame : public TKXCChsFrameTarget {
public:
    // The number, type and game are fixed for the life of the object, so a test can place frames
    // of different kinds among the tabs and see which ones the handler picks.
    RecFrame(QStringList& log, qint32 num, qint32 type, qint32 chess = kChessTypeCChess)
        : log_(log), num_(num), type_(type), chess_(chess) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return chess_; }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    // This and the overload with a message id write the same call name. The text "7" and the id 7
    // thus give the same log line.
    void add_ChatMsgByUsid(const QString& usid, const QString& msg) override {
        note("add_ChatMsgByUsid " + usid + " " + msg);
    }
    void add_ChatMsgByUsid(const QString& usid, qint32 msgid) override {
        note("add_ChatMsgByUsid " + usid + " " + n(msgid));
    }
    void dts_RecChatMsg(const QString& usid, const QString& msg) override {
        note("dts_RecChatMsg " + usid + " " + msg);
    }
    void dts_RecChatMsg(const QString& usid, qint32 msgid) override { note("dts_RecChatMsg " + usid + " " + n(msgid)); }
    // Only the diagram's id is logged, so a test of its other fields has to look elsewhere, such
    // as the lines RecLists writes.
    void rec_UsScmDgm(const TKXOrvanSmcDgm& d) override { note("rec_UsScmDgm " + d.sdgm_id); }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& d) override { note("rec_ScmDgmByUser " + d.sdgm_id); }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        note("dts_SOneDisConnect " + usid + " " + usnick);
    }
    // Answers from the public flag below and leaves no log line, so a test sees only the
    // do_SelfSurnd() that may follow from it.
    bool is_SelfPlayGming() const override { return selfPlaying; }
    void do_SelfSurnd() override { note("do_SelfSurnd"); }
    bool selfPlaying = false;

protected:
    // Puts the room number in front, as in "room12.do_SelfSurnd", so that calls to several rooms
    // can be told apart. The number is filled in before the call text is joined on, so a percent
    // sign in a chat message is left as it is.
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }

private:
    QStringList& log_;
    qint32 num_;
    qint32 type_;
    qint32 chess_;
};

// A students' school room: records the teacher's actions it is handed.
class RecSclLkOnRoom final : public TKXCChsFrameTarget, public TKXCChsSclLkOnTarget {
public:
    // The log lines of this room carry no room number, unlike those of the other room fakes. With
    // two such rooms open, the log does not show which one was called.
    RecSclLkOnRoom(QStringList& log, qint32 num) : log_(log), num_(num) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return kRmTpSclStudent; }
    qint32 get_ChessType() const override { return kChessTypeCChess; }
    // Gives a caller that holds only the frame pointer, as found in the tabs, a way to the
    // teacher's actions without a cast.
    TKXCChsSclLkOnTarget* asSclLkOnRoom() override { return this; }
    // The entry state in one line: room, voice, teacher, nick, level,
    // holder, wait, diagrams, hands, users, hands raised, then the board:
    // mode, record, step and the sizes of its five lists.
    void NtRec_IniRmInfo(const TKXCChsSclRoomState& s) override {
        const TKXCCLessonBoard& b = s.board;
        // The parts are joined by single spaces, so an empty nick or user list shows as two spaces
        // and the later parts keep their position. The two user lists use commas inside and so
        // stay one part each.
        QStringList parts{QStringLiteral("IniRmInfo"),
                          QString::number(s.roomid),
                          QString::number(s.voice),
                          s.ownerId,
                          s.ownerNick,
                          QString::number(s.ownerLevel),
                          s.micUserId,
                          QString::number(s.waitSeconds),
                          QString::number(s.freeDgm),
                          QString::number(s.freeHnd),
                          s.users.join(u','),
                          s.handUsers.join(u','),
                          QString::number(b.rmmode),
                          b.qpinfo,
                          QString::number(b.nowstpidx)};
        // The order is addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist. Two pieces,
        // one mark and three empty lists end the line with "2 1 0 0 0".
        for (const auto size :
             {b.addstlist.size(), b.admklist.size(), b.stplaymvlist.size(), b.ststdymvlist.size(), b.stdymklist.size()})
            parts << QString::number(size);
        log_ << parts.join(u' ');
        // The first piece is written out in a second log line to show that its fields arrived in
        // the right places; further pieces are checked by count only. With no pieces there is just
        // the one line, which matters to a test that compares the whole log.
        if (!b.addstlist.isEmpty()) {
            const CXCCStone& p = b.addstlist.first();
            log_ << QStringLiteral("piece %1 %2 %3 %4 %5")
                        .arg(p.c_pos.x())
                        .arg(p.c_pos.y())
                        .arg(p.c_col)
                        .arg(p.c_type)
                        .arg(p.c_id);
        }
    }
    void NtRec_CLBD() override { log_ << QStringLiteral("CLBD"); }
    void NtRec_CBADMD() override { log_ << QStringLiteral("CBADMD"); }
    // Position first, then colour and kind: 4, 9, 1, 3 gives "CBADST 4 9 1 3".
    void NtRec_CBADST(qint32 x, qint32 y, qint32 col, qint32 kind) override {
        log_ << QStringLiteral("CBADST %1 %2 %3 %4").arg(x).arg(y).arg(col).arg(kind);
    }
    void NtRec_AdMark(qint32 x, qint32 y, const QString& mk) override {
        log_ << QStringLiteral("AdMark %1 %2 %3").arg(x).arg(y).arg(mk);
    }
    void NtRec_CBPYMD() override { log_ << QStringLiteral("CBPYMD"); }
    void NtRec_NBPYMD() override { log_ << QStringLiteral("NBPYMD"); }
    void NtRec_LDQP(const QString& qp) override { log_ << QStringLiteral("LDQP ") + qp; }
    void NtRec_GONEXT(qint32 i) override { log_ << QStringLiteral("GONEXT %1").arg(i); }
    void NtRec_GONEXT5(qint32 i) override { log_ << QStringLiteral("GONEXT5 %1").arg(i); }
    void NtRec_GOEND(qint32 i) override { log_ << QStringLiteral("GOEND %1").arg(i); }
    void NtRec_GOPRES(qint32 i) override { log_ << QStringLiteral("GOPRES %1").arg(i); }
    void NtRec_GOPRES5(qint32 i) override { log_ << QStringLiteral("GOPRES5 %1").arg(i); }
    void NtRec_GOSTART(qint32 i) override { log_ << QStringLiteral("GOSTART %1").arg(i); }
    // Source point before target point, as in moves(), but as four plain numbers.
    void NtRec_GOSTEP(qint32 sx, qint32 sy, qint32 dx, qint32 dy) override {
        log_ << QStringLiteral("GOSTEP %1 %2 %3 %4").arg(sx).arg(sy).arg(dx).arg(dy);
    }
    void NtRec_CLMK() override { log_ << QStringLiteral("CLMK"); }
    void NtRec_STDBG() override { log_ << QStringLiteral("STDBG"); }
    void NtRec_STDED() override { log_ << QStringLiteral("STDED"); }

private:
    QStringList& log_;
    qint32 num_;
};

// A contest room: records the calls of the handler.
class RecContestRoom final : public TFmCCZKCntGmRmTarget {
public:
    // The type is fixed to a contest room, so only the number tells two of these apart, and note()
    // writes it in front of the calls.
    RecContestRoom(QStringList& log, qint32 num) : log_(log), num_(num) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return kRmTpContest; }
    qint32 get_ChessType() const override { return kChessTypeCChess; }
    // arg() fills the lowest place marker still open, so the chain must follow the numbering. The
    // six strings passed together fill %2 to %7, the next call fills %8, and so on to %31. Later
    // calls scan the text filled in earlier, so test ids and nicks must not contain a percent sign
    // followed by a digit. Paired flags stand together: "dis01" means that only us2isdsnet is set.
    void dts_RecIniGmPlayRm(const TKXCCCntGmRoomEntry& e) override {
        note(QStringLiteral("dts_RecIniGmPlayRm %1 %2 %3 %4/%5 %6/%7 lev%8/%9 score%10/%11 fst%12 dis%13%14 "
                            "time%15/%16 dsct%17/%18 draws%19/%20 act%21 st%22 win%23 %24 add%25 "
                            "clock%26/%27/%28/%29 moves[%30] users[%31]")
                 .arg(e.rmid)
                 .arg(e.cntid, e.gmid, e.us1id, e.us1nick, e.us2id, e.us2nick)
                 .arg(e.us1lev)
                 .arg(e.us2lev)
                 .arg(e.us1score)
                 .arg(e.us2score)
                 .arg(yes(e.us1isfst), yes(e.us1isdsnet), yes(e.us2isdsnet))
                 .arg(e.us1lftm)
                 .arg(e.us2lftm)
                 .arg(e.us1dsct)
                 .arg(e.us2dsct)
                 .arg(e.us1apstct)
                 .arg(e.us2apstct)
                 .arg(e.actvus)
                 .arg(e.gmstus)
                 .arg(e.gmwiner)
                 .arg(e.winscr, yes(e.isaddgm))
                 .arg(e.stmall)
                 .arg(e.stmstp)
                 .arg(e.stmsnd)
                 .arg(e.stmcut)
                 .arg(moves(e.strec), e.uslist.join(',')));
    }
    // Two points in the shape pt() gives, then the time left: "u1 (1,2)(3,4) 90".
    void dts_RecGoStone(const QString& usid, qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 lefttime) override {
        note(QStringLiteral("dts_RecGoStone %1 (%2,%3)(%4,%5) %6")
                 .arg(usid)
                 .arg(sx)
                 .arg(sy)
                 .arg(dx)
                 .arg(dy)
                 .arg(lefttime));
    }
    void dts_RecStdOff(const QString& usid) override { note("dts_RecStdOff " + usid); }
    void dts_RecRspStdOff(const QString& usid, bool isagree) override {
        note("dts_RecRspStdOff " + usid + " " + yes(isagree));
    }
    void dts_GameOver(qint32 winner, const QString& winscr) override {
        note("dts_GameOver " + n(winner) + " " + winscr);
    }
    // d1 and d2 are written without a gap, then come the pairs t1/t2 and c1/c2 and last actvus:
    // "u1 10 300/280 0/1 2".
    void dts_GmUsComBack(const QString& usid, bool d1, bool d2, qint32 t1, qint32 t2, qint32 c1, qint32 c2,
                         qint32 actvus) override {
        note(QStringLiteral("dts_GmUsComBack %1 %2%3 %4/%5 %6/%7 %8")
                 .arg(usid, yes(d1), yes(d2))
                 .arg(t1)
                 .arg(t2)
                 .arg(c1)
                 .arg(c2)
                 .arg(actvus));
    }

private:
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_;
};

// Besides recording calls, this room keeps the owner, challenger and rule it is given, because the
// handler reads them back in later steps. The plain getters write nothing, so a log holds what was
// done to the room and not what was asked of it.
class RecPlayRoom final : public TFrameCCHSPlayRoomTarget {
public:
    RecPlayRoom(QStringList& log, qint32 num, qint32 type = kRmTpPlay, qint32 chess = kChessTypeCChess)
        : log_(log), num_(num), type_(type), chess_(chess) {}
    qint32 get_RoomNum() const override { return num_; }
    qint32 get_RoomType() const override { return type_; }
    qint32 get_ChessType() const override { return chess_; }
    void add_ChatMsg(const QString& html) override { note("add_ChatMsg " + html); }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& d) override { note("rec_UsScmDgm " + d.sdgm_id); }

    // The number is stored before the call is logged, so the line already carries the new one. A
    // room made with number 0 and then set to 12 logs "room12.set_RoomNum".
    void set_RoomNum(qint32 rmnum) override {
        num_ = rmnum;
        note("set_RoomNum");
    }
    void add_userList(const QStringList& uslist) override { note("add_userList " + uslist.join(',')); }
    // The data goes into the room's own object, and USER_ROOM() later hands out that object's
    // address, not the caller's.
    void set_RMUserOwner(const TKXGoUserInfo& owner) override {
        owner_.update_User(&owner);
        hasOwner = true;
        note("set_RMUserOwner " + owner.user_id);
    }
    // Sets both players and both flags in one call, so USER_ROOM() and USER_CHALLENGER() are
    // non-null from here on.
    void add_Mainuser(const TKXGoUserInfo& owner, const TKXGoUserInfo& challenger) override {
        owner_.update_User(&owner);
        challenger_.update_User(&challenger);
        hasOwner = hasChallenger = true;
        note("add_Mainuser " + owner.user_id + " " + challenger.user_id);
    }
    void set_ModeWait() override { note("set_ModeWait"); }
    void set_ModeConsult() override { note("set_ModeConsult"); }
    void set_RMType_GMPlay() override { note("set_RMType_GMPlay"); }
    // Only logged: inGaming and playing do not follow this call or set_GmStart(). A test that
    // needs a running game sets those flags itself.
    void set_is_rm_gming(bool value) override { note("set_is_rm_gming " + yes(value)); }
    void set_RdyBtns(bool a, bool b, bool c) override { note("set_RdyBtns " + yes(a) + yes(b) + yes(c)); }
    void doGm_HeartBeat(bool isstart) override { note("doGm_HeartBeat " + yes(isstart)); }
    // Null until an owner has been set, either by a call or by setPlayers(), which lets a test
    // cover a room without one.
    const TKXGoUserInfo* USER_ROOM() const override { return hasOwner ? &owner_ : nullptr; }
    const TKXGoUserInfo* USER_CHALLENGER() const override { return hasChallenger ? &challenger_ : nullptr; }
    // Null removes the challenger by clearing the flag and logs "none". The old data stays in
    // challenger_ but can no longer be reached through USER_CHALLENGER().
    void set_USER_CHALLENGER(const TKXGoUserInfo* user) override {
        hasChallenger = user != nullptr;
        if (user) challenger_.update_User(user);
        note("set_USER_CHALLENGER " + (user ? user->user_id : QStringLiteral("none")));
    }
    // Hands out the stored rule itself, so changes made through the pointer last and leave no log
    // line. Null until a rule has been set.
    TKXCChsGameRuleInfo* GM_RuleInfo() override { return hasRule ? &rule_ : nullptr; }
    void set_GmRule(const TKXCChsGameRuleInfo& r) override {
        rule_.set_Rule(&r);
        hasRule = true;
        note("set_GmRule " + rule(r));
    }
    void set_GmConsultFalse(bool isself) override { note("set_GmConsultFalse " + yes(isself)); }
    bool can_GmStart() const override { return canStart; }
    void set_GmStart() override { note("set_GmStart"); }
    bool Is_InGaming() const override { return inGaming; }
    bool is_InPlyGming() const override { return playing; }
    void doself_GoStone(QPoint s, QPoint d, qint32 rst) override {
        note("doself_GoStone " + pt(s) + pt(d) + " " + n(rst));
    }
    void doother_GoStone(const QString& usid, QPoint s, QPoint d, qint32 t) override {
        note("doother_GoStone " + usid + " " + pt(s) + pt(d) + " " + n(t));
    }
    // The overloads with and without a user id share one call name, and the id at the end of the
    // line shows which was used. The same holds for the other do_Rec calls that come in pairs.
    void do_RecRegApp() override { note("do_RecRegApp"); }
    void do_RecRegApp(const QString& usid) override { note("do_RecRegApp " + usid); }
    void do_RecRegRsp(bool a) override { note("do_RecRegRsp " + yes(a)); }
    void do_RecRegRsp(bool a, const QString& usid) override { note("do_RecRegRsp " + yes(a) + " " + usid); }
    void do_RecStdOffApp() override { note("do_RecStdOffApp"); }
    void do_RecStdOffApp(const QString& usid) override { note("do_RecStdOffApp " + usid); }
    void do_RecStdOffRsp(bool a) override { note("do_RecStdOffRsp " + yes(a)); }
    void do_RecStdOffRsp(bool a, const QString& usid) override { note("do_RecStdOffRsp " + yes(a) + " " + usid); }
    void do_RecGmOverRst(const QString& usid, const QString& ovrst) override {
        note("do_RecGmOverRst " + usid + " " + ovrst);
    }
    void doself_Surrender() override { note("doself_Surrender"); }
    void add_GameInfo(const QString& text, bool isbr) override { note("add_GameInfo " + text + " " + yes(isbr)); }
    // The text contains the room number, so a test can see which room a record was taken from:
    // room 12 gives "record12".
    QString get_LastGmQPInfo() const override { return QStringLiteral("record%1").arg(num_); }
    void ini_RmInfo_BegLkOn(const QString& rd, const QString& bk, const TKXCChsGameRuleInfo& r) override {
        note("ini_RmInfo_BegLkOn " + rd + " " + bk + " " + rule(r));
    }
    // Joined by spaces in the order of the parameters. With no moves yet, the place between the
    // rule and the owner is empty and shows as two spaces.
    void ini_RmInfo_SAT(const TKXCChsGameRuleInfo& r, const QList<CXCCMovPs>& strec, const QString& rmowner,
                        const QString& rmrival, const QString& rdnick, const QString& bknick, qint32 rdlev,
                        qint32 bklev, bool owisRed, qint32 owlftm, qint32 rvlftm) override {
        note(QStringList{"ini_RmInfo_SAT", rule(r), moves(strec), rmowner, rmrival, rdnick, bknick, n(rdlev), n(bklev),
                         yes(owisRed), n(owlftm), n(rvlftm)}
                 .join(' '));
    }
    void ini_RmInfo_OVR(const TKXCChsGameRuleInfo& r, const QList<CXCCMovPs>& strec, const QString& rdnick,
                        const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                        const QString& owner) override {
        note(QStringList{"ini_RmInfo_OVR", rule(r), moves(strec), rdnick, bknick, n(rdlevel), n(bklevel), ovrst, owner}
                 .join(' '));
    }
    void ini_RmInfo_FPSingle(const TKXCChsGameRuleInfo& r, const QList<CXCCMovPs>& strec, const QString& rdnick,
                             const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                             const QString& owner, const QString& changer, qint32 stdx) override {
        note(QStringList{"ini_RmInfo_FPSingle", rule(r), moves(strec), rdnick, bknick, n(rdlevel), n(bklevel), ovrst,
                         owner, changer, n(stdx)}
                 .join(' '));
    }
    void ini_RmInfo_FUStudy(const TKXCChsGameRuleInfo& r, const QList<CXCCMovPs>& strec, const QString& rdnick,
                            const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                            const QString& owner, const QString& changer, qint32 stdx, const QList<CXCCMovPs>& stdyrec,
                            const QList<KXCC_MARK>& mkrec) override {
        // The labels keep the study moves and the marks apart from the game's own moves even when
        // a list is empty: "study:" and "marks:" are still written.
        note(QStringList{"ini_RmInfo_FUStudy", rule(r), moves(strec), rdnick, bknick, n(rdlevel), n(bklevel), ovrst,
                         owner, changer, n(stdx), "study:" + moves(stdyrec), "marks:" + marks(mkrec)}
                 .join(' '));
    }
    void dotm_ReCCmBackToGmSelf(qint32 rdlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stfcut, const TKXCChsGameRuleInfo& r,
                                const QList<CXCCMovPs>& strec, const QStringList& uslist) override {
        // The flag ownisbk is written as a digit between the two ids and the two counters, and the
        // users are joined by commas so that they stay one word.
        note(QStringList{"dotm_ReCCmBackToGmSelf", n(rdlftm), n(bklftm), ownerid, rivalid, yes(ownisbk), n(regrmct),
                         n(stfcut), rule(r), moves(strec), uslist.join(',')}
                 .join(' '));
    }
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisred, qint32 rd, qint32 bk) override {
        note(QStringList{"dotm_ReCCmBackToGmOther", usid, yes(usisown), yes(ownisred), n(rd), n(bk)}.join(' '));
    }
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick) override {
        note("dotm_gmtmoverflow " + usid + " " + usnick);
    }
    void dotm_gmfail() override { note("dotm_gmfail"); }
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick) override {
        note("dotrs_SOneDisConnect " + usid + " " + usnick);
    }
    TKXRoomReviewTarget& roomReview() override { return review_; }
    void fp_RecMoveStone(QPoint s, QPoint d) override { note("fp_RecMoveStone " + pt(s) + pt(d)); }
    void fp_RecAddMark(QPoint p, const QString& admk) override { note("fp_RecAddMark " + pt(p) + " " + admk); }

    // For setting the scene before a test: it changes the same state as the calls above but writes
    // no log line. Null takes a player away, while the data held before stays unused in the
    // member.
    void setPlayers(const TKXGoUserInfo* owner, const TKXGoUserInfo* challenger) {
        hasOwner = owner != nullptr;
        hasChallenger = challenger != nullptr;
        if (owner) owner_.update_User(owner);
        if (challenger) challenger_.update_User(challenger);
    }
    // The silent counterpart of set_GmRule(), so that preparing a room does not show up in the
    // expected log.
    void setRule(const TKXCChsGameRuleInfo& r) {
        rule_.set_Rule(&r);
        hasRule = true;
    }

    // Starting is allowed unless the test says otherwise. The flags below start as false, which
    // describes an idle room with no players and no rule.
    bool canStart = true;
    bool inGaming = false;
    bool playing = false;
    bool hasOwner = false;
    bool hasChallenger = false;
    bool hasRule = false;

private:
    void note(const QString& call) { log_ << QStringLiteral("room%1.").arg(num_) + call; }
    QStringList& log_;
    qint32 num_;
    qint32 type_;
    qint32 chess_;
    TKXGoUserInfo owner_;
    TKXGoUserInfo challenger_;
    TKXCChsGameRuleInfo rule_;
    // Review calls go through note() and so get the same room prefix, with the number the room has
    // at that moment. The function holds this room's address, so the room must stay where it was
    // built; RecHost keeps it behind a unique_ptr for that reason among others.
    prototest::ReviewNotes review_{[this](const QString& call) { note(call); }};
};

// ---- the main window

class RecHost final : public TKXCChsHost, public TKXGameApplyTarget {
public:
    // The logged-in user has the id "me", so "S:me" in a frame names the local player and other
    // ids name someone else.
    explicit RecHost(QStringList& log) : log_(log) {
        self.user_id = QStringLiteral("me");
        self.user_nickname = QStringLiteral("Me");
    }

    // The exception stands for a failure in the middle of handling a frame. The list is returned
    // by value, so a loop over it is not disturbed when rooms are added or closed meanwhile.
    QList<TKXCChsFrameTarget*> get_RoomTabFrames() override {
        if (throwing) throw std::runtime_error("tab scan");
        return tabs;
    }
    // Searches the tabs directly and so still works while throwing is set. If two rooms share a
    // number, the one added first is returned.
    TKXCChsFrameTarget* get_RoomFrame(qint32 roomid) override {
        for (TKXCChsFrameTarget* f : tabs)
            if (f->get_RoomNum() == roomid) return f;
        return nullptr;
    }
    // Logged before the refusal, so an attempt shows even when canCreate is false. The new room
    // has number 0 until set_RoomNum() is called, and get_RoomFrame() finds it under 0 until then.
    TFrameCCHSPlayRoomTarget* crt_CChsPlayRoomTab(qint32) override {
        note("crt_CChsPlayRoomTab");
        if (!canCreate) return nullptr;
        return &addPlayRoom(0);
    }
    // Unlike the play room, this one has its number from the start, and get_RoomFrame() can find
    // it at once.
    TKXCChsSclLkOnTarget* crt_CChsSclLkOnRoomTab(qint32 rmid) override {
        note("crt_CChsSclLkOnRoomTab " + n(rmid));
        return canCreate ? &addSclLkOnRoom(rmid) : nullptr;
    }
    void activate_LastRoomTab() override { note("activate_LastRoomTab"); }
    bool can_OpenNewRoom() override { return canOpen; }
    bool can_CrtPlayRoom() override { return canCrtPlay; }
    TFmCCZKCntGmRmTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen, bool showNow) override {
        note("openContestRoom " + n(roomid) + " " + gmid + " " + yes(fullscreen) + yes(showNow));
        // A room already open under this number is used again, whatever canCreate says. A new one
        // is made only when there is none, so a repeated call does not add a second tab.
        if (TKXCChsFrameTarget* f = get_RoomFrame(roomid)) return f->asContestRoom();
        return canCreate ? &addContestRoom(roomid) : nullptr;
    }
    void showContestRoom(TFmCCZKCntGmRmTarget& room, bool activateTab) override {
        // The word "kept" is added when the room is shown without moving to its tab.
        note("showContestRoom " + n(room.get_RoomNum()) + (activateTab ? "" : " kept"));
    }
    bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const override {
        // Written straight to the log because note() is not const. A const method may still do
        // this, as the log is a reference to an object outside.
        log_ << "host.contestWantsFullScreen " + cntid + " " + gmid;
        return contestFullScreen;
    }
    void dts_SndExtRmMsg(qint32 roomid) override { note("dts_SndExtRmMsg " + n(roomid)); }
    void update_FormCaption() override { note("update_FormCaption"); }
    bool is_MainWindowVisible() const override { return visible; }
    const TKXGoUserInfo& USER_INFO() const override { return self; }
    // Looks only among the users added by addUser(). The local user is not found here unless the
    // test adds "me" as well.
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : &it->second;
    }
    bool user_IsInPS(const QString& usid) const override { return blocked.contains(usid); }
    // A reference, so the handler can change the flag in place. No line is logged for that; a test
    // checks apping afterwards. USIs_GmRsting() works the same way with rsting.
    bool& USIs_GmApping() override { return apping; }
    bool& USIs_GmRsting() override { return rsting; }
    bool UsIs_GmPlying() const override { return plying; }
    bool INFO_USER_CCHSInvate() const override { return invitations; }
    void do_SendUsCmd(const QString& usid, const QString& cmd) override { note("do_SendUsCmd " + usid + " " + cmd); }
    void do_ReceiveUsCmd(const QString& usid, const QString& cmd) override {
        note("do_ReceiveUsCmd " + usid + " " + cmd);
    }
    void add_HallInfo(const QString& html, bool isbr) override { note("add_HallInfo " + html + " " + yes(isbr)); }
    void auto_AppGmStop() override { note("auto_AppGmStop"); }
    void auto_AppGmContinue() override { note("auto_AppGmContinue"); }
    void dts_NmGmRdyOrCnl(qint32 c, bool r, bool s) override { note("dts_NmGmRdyOrCnl " + n(c) + yes(r) + yes(s)); }
    void do_CnlDBScrCnt_CC() override { note("do_CnlDBScrCnt_CC"); }
    bool doCan_AppDbScrGm(qint32) override { return canDoubleScore; }
    TKXCChsConsultAnswer showDlg_GmConsult(const TKXCChsConsultRequest& r) override {
        // The kind and the rule appear only when the request has them, and a missing user leaves
        // its place empty. A first showing with kind 2, user u1 and nobody else reads
        // "showDlg_GmConsult first=1 kind=2 u1/ other=".
        note(QStringLiteral("showDlg_GmConsult first=%1 ").arg(yes(r.firstShow)) +
             (r.gameType ? "kind=" + n(*r.gameType) : QString()) + (r.rule ? "rule=" + rule(*r.rule) : QString()) +
             " " + (r.first ? r.first->user_id : QString()) + "/" + (r.second ? r.second->user_id : QString()) +
             " other=" + (r.userOther ? r.userOther->user_id : QString()));
        // Runs after the dialog is logged and before it answers, as events may arrive while a real
        // dialog is open. The hook can close rooms or even change consultAnswer, which is read
        // only on the next line. The test for an empty function is needed, since calling one
        // throws.
        if (onDialog) onDialog();
        return consultAnswer;
    }
    // Does not run onDialog, so a test that changes things during a dialog has to use the consult
    // or the query dialog.
    qint32 showDlg_Invate(const QString& usid, const QString& text) override {
        note("showDlg_Invate " + usid + " " + text);
        return inviteAnswer;
    }
    // The answer is fixed at 1 and cannot be scripted, unlike those of the other dialogs.
    qint32 showDlg_GmTpSel(const QString& nick, qint32 score) override {
        note("showDlg_GmTpSel " + nick + " " + n(score));
        return 1;
    }
    qint32 showDlg_Query(const QString& caption, const QString& question) override {
        note("showDlg_Query " + caption + " " + question);
        if (onDialog) onDialog();
        return queryAnswer;
    }
    void Show_KXFMsgDlg(const QString& text) override { note("Show_KXFMsgDlg " + text); }
    // The text builders log nothing themselves. They wrap their arguments, as in "apply(u1)", so
    // that the text can be recognised where it ends up, for instance in a room's add_ChatMsg line.
    QString get_GMApplyWebStr_CC(const QString& usid) const override { return "apply(" + usid + ")"; }
    QString get_GMApplyWebStr(const TKXGoUserInfo& user) const override { return "apply(" + user.user_id + ")"; }
    QString get_ShowChatMsg_New(const QString& usid, const QString& msg) const override {
        return "chat(" + usid + "," + msg + ")";
    }
    QString get_ShowChatMsg_New(const QString& usid, qint32 msgid) const override {
        return "chat(" + usid + "," + n(msgid) + ")";
    }
    // The colour is kept in front of the text, so a test can check both: "red" and "hello" give
    // "<red>hello".
    QString get_HtmlSystemInfoString(const QString& text, const QString& colour) const override {
        return "<" + colour + ">" + text;
    }

    // Calling this again with the same id changes the nick of the existing entry and keeps its
    // other fields. The returned reference stays good while more users are added, because a map
    // does not move its entries.
    TKXGoUserInfo& addUser(const QString& id, const QString& nick) {
        TKXGoUserInfo& u = users[id];
        u.user_id = id;
        u.user_nickname = nick;
        return u;
    }
    // The room is owned by owned_, and tabs gets a plain pointer to it. Growing the vector moves
    // only the owning pointers, not the rooms, so the returned reference and the pointers in tabs
    // stay valid.
    RecPlayRoom& addPlayRoom(qint32 num, qint32 type = kRmTpPlay, qint32 chess = kChessTypeCChess) {
        owned_.push_back(std::make_unique<RecPlayRoom>(log_, num, type, chess));
        tabs.append(owned_.back().get());
        // The element was pushed just above with this exact type, so the cast back from the base
        // class is correct.
        return static_cast<RecPlayRoom&>(*owned_.back());
    }
    RecFrame& addFrame(qint32 num, qint32 type, qint32 chess = kChessTypeCChess) {
        owned_.push_back(std::make_unique<RecFrame>(log_, num, type, chess));
        tabs.append(owned_.back().get());
        return static_cast<RecFrame&>(*owned_.back());
    }
    RecSclLkOnRoom& addSclLkOnRoom(qint32 num) {
        owned_.push_back(std::make_unique<RecSclLkOnRoom>(log_, num));
        tabs.append(owned_.back().get());
        return static_cast<RecSclLkOnRoom&>(*owned_.back());
    }
    RecContestRoom& addContestRoom(qint32 num) {
        owned_.push_back(std::make_unique<RecContestRoom>(log_, num));
        tabs.append(owned_.back().get());
        return static_cast<RecContestRoom&>(*owned_.back());
    }
    // Closes every room (as a user might while a dialog is open).
    void closeRooms() { tabs.clear(); }

    TKXGoUserInfo self;
    // A map, because get_UserInfo_InAll() hands out pointers into it that must survive later calls
    // of addUser().
    std::map<QString, TKXGoUserInfo> users;
    QStringList blocked;
    // The open rooms in the order they were added. Taking a room out of here hides it from the
    // handler without destroying it.
    QList<TKXCChsFrameTarget*> tabs;
    // The defaults let the handler proceed: rooms can be opened and made, the window is visible
    // and invitations are accepted. A test changes only the flag it is about.
    bool canCreate = true, canOpen = true, canCrtPlay = true, visible = true, apping = false, rsting = false,
         plying = false, invitations = true, canDoubleScore = false, throwing = false, contestFullScreen = true;
    TKXCChsConsultAnswer consultAnswer;
    qint32 inviteAnswer = 1;
    qint32 queryAnswer = 1;
    // Called by showDlg_GmConsult() and showDlg_Query() on each showing, so a hook meant for one
    // dialog has to reset itself or check.
    std::function<void()> onDialog;

private:
    void note(const QString& call) { log_ << "host." + call; }
    QStringList& log_;
    // Keeps the rooms alive until the host is destroyed, even after closeRooms() has emptied the
    // tabs. A pointer held across a dialog then still leads to a live object, and calls on the
    // closed room show up in the log.
    std::vector<std::unique_ptr<TKXCChsFrameTarget>> owned_;
};

// In its lines commas separate the entries of a list and slashes the fields of an entry, so an
// empty field shows as two slashes in a row.
class RecLists final : public TKXCChsListTarget {
public:
    explicit RecLists(QStringList& log) : log_(log) {}
    // An entry reads id/user/name/length/flags/group, with the two flags side by side:
    // "v1/u1/Opening/60/10/3" is locked and has vid_iscsmf unset.
    void dts_CCRspVIDLIST(qint32 k, qint32 g, qint32 m, const QList<TKXCCVidInfo>& list) override {
        QStringList items;
        for (const auto& v : list)
            items << v.vid_id + "/" + v.vid_usid + "/" + v.vid_name + "/" + n(v.vid_tmlength) + "/" +
                         yes(v.vid_islock) + yes(v.vid_iscsmf) + "/" + n(v.vid_grpid);
        note(QStringList{"dts_CCRspVIDLIST", n(k), n(g), n(m), items.join(',')}.join(' '));
    }
    // Written as hex, since the bytes need not be text: the bytes 1 and 255 give "01ff".
    void dts_CCRspVIDINFO(const QByteArray& data) override {
        note("dts_CCRspVIDINFO " + QString::fromUtf8(data.toHex()));
    }
    // Shares its format with dts_CCRspBocQPList(); only the call name shows which of the two
    // replies was delivered.
    void dts_CCRspVRGmQPList(qint32 rmid, const QList<KXCCVRGmQPList_Info>& list) override {
        note("dts_CCRspVRGmQPList " + n(rmid) + " " + entries(list));
    }
    void dts_CCRspBocQPList(qint32 rmid, const QList<KXCCVRGmQPList_Info>& list) override {
        note("dts_CCRspBocQPList " + n(rmid) + " " + entries(list));
    }
    void dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KXCChsQPList_Info>& list) override {
        note("dts_CChsSclRspQPLIST " + usid + " " + n(rmid) + " " + records(list));
    }
    void dts_CChsRspUserQPList(const QList<KXCChsQPList_Info>& list) override {
        note("dts_CChsRspUserQPList " + records(list));
    }
    void dts_CChsRspUserQPInfo(const QString& sgfinfo) override { note("dts_CChsRspUserQPInfo " + sgfinfo); }
    void dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override {
        note("dts_CChsSclRspQPINFO " + n(rmid) + " " + qpinfo);
    }
    // An empty diagram list leaves a space at the end of the line, which the expected string must
    // contain.
    void dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& d) override {
        note("dts_CCRspVRGmQPInfo " + n(rmid) + " " + qpinfo + " " + dgms(d));
    }
    void dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& d) override {
        note("dts_CCRspBocQPInfo " + n(rmid) + " " + qpinfo + " " + dgms(d));
    }

private:
    // Red's fields come before black's, and the levels are integers here and pass through n().
    // entries() handles a different record type whose levels are already strings.
    static QString records(const QList<KXCChsQPList_Info>& list) {
        QStringList out;
        for (const auto& e : list)
            out << QStringList{e.cchsqp_id,         e.cchsqp_dt,       e.cchsqp_rduserid, e.cchsqp_rdnick,
                               n(e.cchsqp_rdlevel), e.cchsqp_bkuserid, e.cchsqp_bknick,   n(e.cchsqp_bklevel),
                               n(e.cchsqp_gmtype),  e.cchsqp_result}
                       .join('/');
        return out.join(',');
    }
    static QString entries(const QList<KXCCVRGmQPList_Info>& list) {
        QStringList out;
        for (const auto& e : list)
            out << QStringList{e.cchsqp_id,      e.cchsqp_dt,      e.cchsqp_gmname,
                               e.cchsqp_rdname,  e.cchsqp_rdlevel, e.cchsqp_bkname,
                               e.cchsqp_bklevel, e.cchsqp_result,  n(e.cchsqp_dgmcount)}
                       .join('/');
        return out.join(',');
    }
    // The step index comes first, then the id, the position, the marks and the note. The note is
    // last, so a slash inside it does not shift the other fields.
    static QString dgms(const QList<TKXOrvanSmcDgm>& list) {
        QStringList out;
        for (const auto& d : list)
            out << QStringList{n(d.sdgm_stdidx), d.sdgm_id, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note}.join('/');
        return out.join(',');
    }
    // The prefix separates these lines from those of the host and the rooms, which write to the
    // same log.
    void note(const QString& call) { log_ << "lists." + call; }
    QStringList& log_;
};

}  // namespace cchstest
