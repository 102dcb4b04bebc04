// The Go broadcast messages: the commentator's requests and board actions
// (2020-2036) and what the server sends the broadcast rooms (1121-1159),
// with the readers and the catalogue rows both families share.

#include "GoBroadcastMessages.h"

#include "GoBroadcastRows.h"
#include "GoWireValues.h"

#include "client/net/BroadcastOps.h"

namespace gobocmsg {

namespace {

using K = FieldKind;

// Used as a size, so a coordinate is valid from 0 to kBoard - 1.
constexpr qint32 kBoard = goplay::kMaxBoardSize;
// The accepted modes are the closed range 14 to 17; isMode turns down 13 and 18, and a message
// carrying such a mode never reaches the handler.
constexpr qint32 kModeFollow = 14;
constexpr qint32 kModeEnded = 17;

// A message class whose two operations are the functions of its row.
class BocMessage final : public TKXGONETTransActionBean {
public:
    // Both are kept as references, so the handler and the row must outlive every message object
    // made from them.
    BocMessage(TKXGoTrsBean& handler, const ClassRow& row) : handler_(handler), row_(row) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        // A row without a receiver ignores the message. The result is 0 in either case, so a body
        // that a reader turned down is not reported to the caller.
        if (row_.recv) row_.recv(handler_, recmsg);
        return 0;
    }
    bool do_SendTrs(const QStringList& parmeters) override {
        // A row without a sender gives false, the same answer as a failed send.
        return row_.send && row_.send(handler_.sender(), parmeters);
    }

private:
    TKXGoTrsBean& handler_;
    const ClassRow& row_;
};

bool isHeaderSane(const GoBocGameHeader& h) {
    // Only the three numbers are checked here. The names, faces, levels and other texts of a
    // header pass through as they were read.
    return inRange(h.gmlmtm, 0, goplay::kMaxSeconds) && inRange(h.gmlmsec, 0, goplay::kMaxSeconds) &&
           goplay::isClockPeriods(h.gmsecct);
}

bool isMode(qint32 mode) { return inRange(mode, kModeFollow, kModeEnded); }

// ---- sends

bool sendStone(NetSender& sender, const QStringList& p) {
    // The second parameter is the only difference between the two sends: a stone's is converted as
    // an integer, a mark's label as a string. The operation and that kind are all sendRoomTriple
    // needs to know.
    return sendRoomTriple(sender, broadcastops::kOpBocStone, p, K::Integer);
}
bool sendMark(NetSender& sender, const QStringList& p) {
    return sendRoomTriple(sender, broadcastops::kOpBocMark, p, K::String);
}

// ---- receives

// 1121 / 1157 / 1158: the items 0 to 14 every opening starts with.
bool readOpeningStart(BodyReader& r, GoBocOpening& o) {
    o.rlyrmid = r.integer(0);
    o.rmid = r.integer(1);
    // The header takes twelve items, 2 to 13, which is why the game status follows at 14 and the
    // parts that differ between the openings start at 15.
    const auto header = readHeader(r, 2);
    o.gmnowstatus = r.integer(14);
    if (!r.ok() || !header || !inRange(o.gmnowstatus, gobroadcast::kGameNotStarted, gobroadcast::kGameOver))
        return false;
    o.header = *header;
    return true;
}

// Fills the stones, clocks and diagrams from their items.
bool readGameState(BodyReader& r, GoBocOpening& o, int stones, int clocks, int diagrams, bool nullDiagrams) {
    // The callers pass item positions because each opening orders these parts differently. White's
    // clock always directly follows black's, so clocks = 16 reads items 16 and 17.
    const auto strec = readGameStones(r, stones);
    const auto bk = readClock(r, clocks);
    const auto wt = readClock(r, clocks + 1);
    const auto dgms = readDiagrams(r, diagrams, nullDiagrams);
    // The opening is filled only after all four parts have been read. The r.ok() test here also
    // covers items a caller read from r before the call.
    if (!r.ok() || !strec || !bk || !wt || !dgms) return false;
    o.strec = *strec;
    o.bk = *bk;
    o.wt = *wt;
    o.bcsdgmlist = *dgms;
    return true;
}

// 1121: the commentator's room created.
void recvCreated(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    GoBocOpening o;
    // After the common start come the stones at 15, the clocks at 16 and 17 and the diagrams at
    // 18. This is the one opening where a null diagram item is accepted and means an empty list.
    if (readOpeningStart(r, o) && readGameState(r, o, 15, 16, 18, true)) h.dts_GOCrtVRBocRoom(o);
}

// 1157: the commentator comes back.
void recvComeBack(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    GoBocOpening o;
    if (!readOpeningStart(r, o)) return;
    BodyReader users = r.sequence(15);
    // r.ok() is asked first so that the ids are read only when item 15 really was a sequence.
    const auto uslist = r.ok() ? goplay::readUserIds(users) : std::nullopt;
    // The result text is not one of the twelve header values, so it is read separately. It comes
    // before readGameState, whose r.ok() test then covers item 20 too; moving it behind that call
    // would leave it unchecked.
    o.header.gmrstinfo = r.string(20);
    // Here the diagrams sit between the stones and the clocks: stones 16, diagrams 17, clocks 18
    // and 19.
    if (!uslist || !readGameState(r, o, 16, 18, 17, false)) return;
    o.uslist = *uslist;
    h.dts_GORspBocMngCnBoc(o);
}

// 1158: a watcher enters.
void recvLookOn(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    GoBocOpening o;
    if (!readOpeningStart(r, o)) return;
    o.bcmngid = r.string(15);
    o.bcmngnick = r.string(16);
    o.bcmnglevel = r.integer(17);
    o.bcmngmod = r.integer(18);
    o.bcmngstidx = r.integer(19);
    BodyReader variation = r.sequence(20);
    // The commentator's variation has its own limit, kMaxStones, while the game record read by
    // readGameStones may hold up to kMaxGameMoves.
    const auto bcstlist = r.ok() ? goplay::readStones(variation, kBoard, goplay::kMaxStones) : std::nullopt;
    const auto marks = readMarks(r, 21);
    BodyReader users = r.sequence(22);
    const auto uslist = r.ok() ? goplay::readUserIds(users) : std::nullopt;
    o.header.gmrstinfo = r.string(27);
    // The order matters: the optionals are tested before they are dereferenced below, and
    // readGameState comes last because it fills the opening. It takes stones from 23, diagrams
    // from 24 and clocks from 25 and 26; item 27, read above, is covered by its r.ok() test.
    if (!bcstlist || !marks || !uslist || !isMode(o.bcmngmod) || !isMoveIndex(o.bcmngstidx) ||
        !readGameState(r, o, 23, 25, 24, false))
        return;
    o.bcstlist = *bcstlist;
    o.mkrecd = *marks;
    o.uslist = *uslist;
    h.dts_GOCrtVRBocLkOnRoom(o);
}

// 1122: [room, the twelve header values].
void recvInfo(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const auto header = readHeader(r, 1);
    if (r.ok() && header) h.dts_GORspBOCGmInfoChange(roomid, *header);
}

// 1124: [room, [colour, x, y], black's clock, white's clock].
void recvMove(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const auto point = goplay::readPoint(r, 1, kBoard);
    const auto bk = readClock(r, 2);
    const auto wt = readClock(r, 3);
    // The wire has the colour first, but the handler takes x, y and then the colour. The clocks
    // follow as time and periods, black before white.
    if (r.ok() && point && bk && wt)
        h.dts_GORspBOCGoStep(roomid, point->pos_x, point->pos_y, point->st_color, bk->lftm, bk->sct, wt->lftm, wt->sct);
}

// 1152: [room, result, other information].
void recvOver(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString gmrst = r.string(1);
    const QString other = r.string(2);
    if (r.ok()) h.dts_GORspBocGmOver(roomid, gmrst, other);
}

// 1150: [room, stdidx, id, user id, record, marks, note].
void recvDiagram(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_stdidx = r.integer(1);
    dgm.sdgm_id = r.string(2);
    // A diagram sent on its own carries its user's id at item 3. The entries read by readDiagrams
    // have no such item, so the two layouts cannot share one reader.
    dgm.sdgm_usid = r.string(3);
    dgm.sdgm_qpinfo = r.string(4);
    dgm.sdgm_admkinfo = r.string(5);
    dgm.sdgm_note = r.string(6);
    if (r.ok() && isMoveIndex(dgm.sdgm_stdidx)) h.dts_GORspBOCMngScmDgm(roomid, dgm);
}

// 1128: [room, mode, move index].
void recvMode(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const qint32 mode = r.integer(1);
    const qint32 index = r.integer(2);
    // Both values must be in range before the handler sees either, so a valid mode with a bad
    // index changes nothing.
    if (r.ok() && isMode(mode) && isMoveIndex(index)) h.dts_GORspBOCMngChgSts(roomid, mode, index);
}

// 1130: [room, [colour, x, y]].
void recvStudyStone(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const auto point = goplay::readPoint(r, 1, kBoard);
    // Same point layout as a game move, but without clocks, and it goes to the commentator's
    // handler instead of the game's.
    if (r.ok() && point) h.dts_GORspBOCMngGoStep(roomid, point->pos_x, point->pos_y, point->st_color);
}

// 1132: [room, [label, x, y]]; an empty label is ignored.
void recvStudyMark(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    BodyReader mark = r.sequence(1);
    const QString label = mark.string(0);
    const qint32 x = mark.integer(1);
    const qint32 y = mark.integer(2);
    if (r.ok() && inRange(x, 0, kBoard - 1) && inRange(y, 0, kBoard - 1)) h.dts_GORspBOCMngAddMark(roomid, x, y, label);
}

// 1159: [room, the commentator's id].
void recvCommentatorBack(TKXGoTrsBean& h, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 roomid = r.integer(0);
    const QString usid = r.string(1);
    if (r.ok()) h.dts_GORspBOCMngCnBocLkOn(roomid, usid);
}

using T = TKXGoTrsBean;

// Each row gives the class name, the sender and the receiver; nullptr marks a direction the
// message does not have. The kinds listed in a sender must stay in the order of the parameters the
// handler passes. The table must keep static storage, because registerRows hands out pointers to
// its rows.
constexpr ClassRow kRows[] = {
    {"TXAct_GOBocCrtRM", sendExactly<broadcastops::kOpBocCreate, K::Integer, K::String, K::Boolean, K::String>,
     recvCreated},
    {"TXAct_GOBocUPDGMINFO", nullptr, recvInfo},
    {"TXAct_GOBocGMSTART", nullptr, recvRoom<&T::dts_GORspBOCGmStart>},
    {"TXAct_GOBocGMGOSTN", nullptr, recvMove},
    {"TXAct_GOBocGMRegret", nullptr, recvRoom<&T::dts_GORspBOCRegtOne>},
    {"TXAct_GOBocGMPassOne", nullptr, recvRoom<&T::dts_GORspBOCPassOne>},
    {"TXAct_GOBocChgStus", sendExactly<broadcastops::kOpBocMode, K::Integer, K::Integer, K::Integer>, recvMode},
    {"TXAct_GOBocMngGoStn", sendStone, recvStudyStone},
    {"TXAct_GOBocMngMark", sendMark, recvStudyMark},
    {"TXAct_GOBocMngClrMark", sendOne<broadcastops::kOpBocClearMarks, K::Integer>,
     recvRoom<&T::dts_GORspBOCMngClrMark>},
    {"TXAct_GOBocMngPres", sendExactly<broadcastops::kOpBocBack, K::Integer, K::Integer>,
     recvRoomIndex<&T::dts_GORspBOCMngBkOne>},
    {"TXAct_GOBocMngPres5", sendExactly<broadcastops::kOpBocBack5, K::Integer, K::Integer>,
     recvRoomIndex<&T::dts_GORspBOCMngBk5>},
    {"TXAct_GOBocMngStart", sendOne<broadcastops::kOpBocToStart, K::Integer>, recvRoom<&T::dts_GORspBOCMngBkSt>},
    {"TXAct_GOBocMngNext", sendExactly<broadcastops::kOpBocNext, K::Integer, K::Integer>,
     recvRoomIndex<&T::dts_GORspBOCMngGNOne>},
    {"TXAct_GOBocMngNext5", sendExactly<broadcastops::kOpBocNext5, K::Integer, K::Integer>,
     recvRoomIndex<&T::dts_GORspBOCMngGN5>},
    {"TXAct_GOBocMngEnd", sendExactly<broadcastops::kOpBocToEnd, K::Integer, K::Integer>,
     recvRoomIndex<&T::dts_GORspBOCMngGNLst>},
    {"TXAct_GOBocMngJump", sendExactly<broadcastops::kOpBocJump, K::Integer, K::Integer>,
     recvRoomIndex<&T::dts_GORspBOCMngJump>},
    {"TXAct_GOBocVryDgm",
     sendExactly<broadcastops::kOpBocDiagram, K::Integer, K::Integer, K::String, K::String, K::String, K::String>,
     recvDiagram},
    {"TXAct_GOBocGMOver", nullptr, recvOver},
    {"TXAct_GOBocMngPauseBocExtRm", sendExactly<broadcastops::kOpBocPause, K::Integer, K::Integer>,
     recvRoom<&T::dts_GORspBOCMngMtExtRm>},
    {"TXAct_GOBocMngOverBocExtRm", sendExactly<broadcastops::kOpBocEnd, K::Integer, K::Integer>,
     recvRoom<&T::dts_GORspBOCMngDelExtRm>},
    {"TXAct_GOBocMngComAgain", nullptr, recvComeBack},
    {"TXAct_GOBocCrtLkOnRm", nullptr, recvLookOn},
    {"TXAct_GOBocMngComAgainLkOn", nullptr, recvCommentatorBack},
    {"TXAct_GOBocNmUserExtRm", sendExactly<broadcastops::kOpBocWatcherLeave, K::Integer, K::Integer>, nullptr},
    {"TXAct_GOTsBocNmUserExtRm", sendExactly<broadcastops::kOpBocTsWatcherLeave, K::Integer, K::Integer>, nullptr},
};

}  // namespace

std::span<const ClassRow> broadcastRows() { return kRows; }

void registerRows(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler, std::span<const ClassRow> rows) {
    for (const ClassRow& row : rows) {
        // The factory copies this pointer and keeps the handler by reference, and it runs later,
        // once for each message object wanted. The rows and the handler must therefore live as
        // long as the root can still create messages; a span over a temporary array would leave
        // dangling pointers.
        const ClassRow* r = &row;
        root.registerClass(row.className, [&handler, r] { return std::make_unique<BocMessage>(handler, *r); });
    }
}

bool sendRoomTriple(NetSender& sender, qint32 op, const QStringList& p, FieldKind first) {
    // Parameters after the fourth are ignored, unlike with a sender that demands an exact count.
    if (p.size() < 4) return false;
    auto room = TKXGONETUtils::crt_ParamValue(p[0], int(K::Integer));
    auto head = TKXGONETUtils::crt_ParamValue(p[1], int(first));
    auto x = TKXGONETUtils::crt_ParamValue(p[2], int(K::Integer));
    auto y = TKXGONETUtils::crt_ParamValue(p[3], int(K::Integer));
    // All four texts are converted before anything is built, so one that does not fit its kind
    // stops the whole send. With first as Integer, "7", "1", "3", "15" becomes [7, [1, 3, 15]].
    if (!room || !head || !x || !y) return false;
    net::SequenceBuilder inner;
    inner.value(std::move(head)).value(std::move(x)).value(std::move(y));
    net::SequenceBuilder body;
    body.value(std::move(room)).sequence(inner);
    return net::sendBody(sender, NetSocket::Normal, op, body.build());
}

// Takes the texts in order: the first is the room, then each group size consumes that many and
// wraps them in a sequence of their own. With groups {2, 1}, "7", "4", "5", "6" becomes [7, [4,
// 5], [6]]. Texts left over after the last group are ignored.
bool sendRoomAndGroups(NetSender& sender, qint32 op, const QStringList& p, std::initializer_list<int> groups) {
    qsizetype next = 0;
    // Hands out the next text as a decimal integer. Running out of texts, text that is not a
    // number and a number too large for 32 bits all give nullopt, and the caller then gives up
    // without sending.
    auto integer = [&p, &next]() -> std::optional<qint32> {
        if (next >= p.size()) return std::nullopt;
        bool ok = false;
        const qint32 v = p.at(next++).toInt(&ok, 10);
        return ok ? std::optional<qint32>(v) : std::nullopt;
    };
    const auto room = integer();
    if (!room) return false;
    net::SequenceBuilder body;
    body.integer(*room);
    for (const int size : groups) {
        net::SequenceBuilder group;
        for (int i = 0; i < size; ++i) {
            const auto v = integer();
            if (!v) return false;
            group.integer(*v);
        }
        body.sequence(group);
    }
    return net::sendBody(sender, NetSocket::Normal, op, body.build());
}

// Both ends belong to the range.
bool inRange(qint32 v, qint32 lo, qint32 hi) { return v >= lo && v <= hi; }

// Index 0 and kMaxGameMoves itself are both accepted, so there is one more valid index than there
// are moves.
bool isMoveIndex(qint32 v) { return inRange(v, 0, goplay::kMaxGameMoves); }

std::optional<GoBocClock> readClock(BodyReader& r, int index) {
    BodyReader pair = r.sequence(index);
    GoBocClock clock;
    clock.lftm = pair.integer(0);
    clock.sct = pair.integer(1);
    if (!pair.ok() || !goplay::isClockBase(clock.lftm) || !goplay::isClockPeriods(clock.sct)) {
        // The pair has its own reader, so a bad value inside it is passed on to r. A caller that
        // tests only r.ok() after its reads then stops as well; the other readers below do the
        // same.
        r.fail();
        return std::nullopt;
    }
    return clock;
}

// Reads the items first to first + 11. With first = 2 the texts are at 2 to 8 and at 12 and 13,
// and the three numbers at 9 to 11. The levels are texts, not numbers.
std::optional<GoBocGameHeader> readHeader(BodyReader& r, int first) {
    GoBocGameHeader h;
    h.bknick = r.string(first);
    h.bkfaceid = r.string(first + 1);
    h.bklevel = r.string(first + 2);
    h.wtnick = r.string(first + 3);
    h.wtfaceid = r.string(first + 4);
    h.wtlevel = r.string(first + 5);
    h.gmname = r.string(first + 6);
    h.gmlmtm = r.integer(first + 7);
    h.gmlmsec = r.integer(first + 8);
    h.gmsecct = r.integer(first + 9);
    h.bkyet = r.string(first + 10);
    h.gmotherinfo = r.string(first + 11);
    if (!r.ok() || !isHeaderSane(h)) {
        r.fail();
        return std::nullopt;
    }
    return h;
}

std::optional<GoStoneList> readGameStones(BodyReader& r, int index) {
    BodyReader list = r.sequence(index);
    // The list is read only if item index was a sequence; otherwise the result stays empty and r
    // is failed.
    auto stones = r.ok() ? goplay::readStones(list, kBoard, goplay::kMaxGameMoves, true) : std::nullopt;
    if (!stones) r.fail();
    return stones;
}

std::optional<GoDiagramList> readDiagrams(BodyReader& r, int index, bool nullIsEmpty) {
    // The kind is checked before sequence() is called, so a permitted null gives an empty list and
    // leaves r untouched.
    if (nullIsEmpty && r.kindAt(index) == SER_TAG_NULL) return GoDiagramList{};
    BodyReader list = r.sequence(index);
    // The count comes from the message, so it is checked before reserve() allocates for it.
    if (!r.ok() || list.count() > gobroadcast::kMaxDiagrams) {
        r.fail();
        return std::nullopt;
    }
    GoDiagramList dgms;
    dgms.reserve(list.count());
    for (int i = 0; i < list.count(); ++i) {
        BodyReader e = list.sequence(i);
        TKXOrvanSmcDgm dgm;
        dgm.sdgm_stdidx = e.integer(0);
        dgm.sdgm_id = e.string(1);
        dgm.sdgm_qpinfo = e.string(2);
        dgm.sdgm_admkinfo = e.string(3);
        dgm.sdgm_note = e.string(4);
        // One bad entry rejects the whole list, and with it the opening; no shortened list is
        // returned. The user id of a diagram is not part of an entry and keeps its default.
        if (!e.ok() || !isMoveIndex(dgm.sdgm_stdidx)) {
            r.fail();
            return std::nullopt;
        }
        dgms.append(dgm);
    }
    return dgms;
}

std::optional<GoMarkList> readMarks(BodyReader& r, int index) {
    BodyReader list = r.sequence(index);
    if (!r.ok() || list.count() > gobroadcast::kMaxMarks) {
        r.fail();
        return std::nullopt;
    }
    GoMarkList marks;
    for (int i = 0; i < list.count(); ++i) {
        BodyReader e = list.sequence(i);
        GoMarkTriple mark;
        const QString label = e.string(0);
        mark.pos_x = e.integer(1);
        mark.pos_y = e.integer(2);
        // The empty label must be refused here because at(0) below needs at least one character.
        if (!e.ok() || label.isEmpty() || !inRange(mark.pos_x, 0, kBoard - 1) || !inRange(mark.pos_y, 0, kBoard - 1)) {
            r.fail();
            return std::nullopt;
        }
        // A mark keeps a single character, so a label "12" is stored as '1'.
        mark.adchr = label.at(0);
        marks.append(mark);
    }
    return marks;
}

}  // namespace gobocmsg

void registerGoBroadcastMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler) {
    // Both tables go through the same registration and share one handler, which must outlive the
    // factories the root keeps.
    gobocmsg::registerRows(root, handler, gobocmsg::relayRows());
    gobocmsg::registerRows(root, handler, gobocmsg::broadcastRows());
}
