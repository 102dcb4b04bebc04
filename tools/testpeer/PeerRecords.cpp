/*
 * Answers requests for game records, relayed and broadcast games, lessons and record units out of
 * the public vectors of PeerRecords. A frame from the normal port goes to answerShared first, then
 * to answerGames with one table of operations after another, until one recognises the operation.
 * Lists are filtered, cut into pages and written as sequences; single items are found by id and
 * sent as text or bytes. A priced lesson takes a detour: answerLesson has the relay's economy ask
 * the fee, and lessonPaid later notes the purchase in bought_ and sends the lesson.
 */
#include "PeerRecords.h"

#include "PeerEconomy.h"
#include "TestPeer.h"

#include "client/net/BodyReader.h"
#include "client/net/BroadcastOps.h"
#include "client/net/CChessOps.h"
#include "client/net/EconomyOps.h"
#include "client/net/IChessOps.h"
#include "client/net/RecordListOps.h"
#include "client/net/TKXGONETUtils.h"

#include <map>

namespace {

using net::SequenceBuilder;

// Search keys of the list requests. kKeyAll ignores the search text; the others compare it whole
// and with case, so part of a name finds nothing.
constexpr qint32 kKeyOwn = 1001;
constexpr qint32 kKeyId = 1002;
constexpr qint32 kKeyAll = 1003;
constexpr qint32 kKeyName = 1004;
// A lesson's fee and its refusals: cost kind, money kind, error codes.
constexpr qint32 kLessonCost = 2;
constexpr qint32 kLessonCopper = 3;
constexpr qint32 kLessonUnknown = 18001;
constexpr qint32 kLessonWrongPassword = 18002;

// A game matches when either player fits, so one record turns up in the searches of both. A key
// not listed here matches nothing, which gives an empty page and not an error.
bool gameMatches(const PeerRecords::Game& g, qint32 key, const QString& text) {
    switch (key) {
    case kKeyOwn: return g.wtid == text || g.bkid == text;
    case kKeyId: return g.id == text;
    case kKeyAll: return true;
    case kKeyName: return g.wtnick == text || g.bknick == text;
    default: return false;
    }
}

// A broadcast holds its players' names but no user ids, so kKeyOwn has nothing to compare with and
// falls to the default.
bool broadcastMatches(const PeerRecords::Broadcast& b, qint32 key, const QString& text) {
    switch (key) {
    case kKeyId: return b.id == text;
    case kKeyAll: return true;
    case kKeyName: return b.wtname == text || b.bkname == text;
    default: return false;
    }
}

// The order and types of these fields are the wire layout of an entry. The levels go out as
// integers here, while broadcastEntry sends them as strings. The record text is left out; it is
// fetched by id with a request of its own.
SequenceBuilder gameEntry(const PeerRecords::Game& g) {
    SequenceBuilder e;
    e.string(g.id).string(g.date).string(g.wtid).string(g.wtnick).integer(g.wtlevel);
    e.string(g.bkid).string(g.bknick).integer(g.bklevel).integer(g.type).integer(g.mode);
    e.string(g.result).integer(g.count).integer(g.rule);
    return e;
}

// The first player (white's fields, red in Chinese chess), then black; no
// mode, move count or rule.
SequenceBuilder cchsGameEntry(const PeerRecords::Game& g) {
    SequenceBuilder e;
    e.string(g.id).string(g.date).string(g.wtid).string(g.wtnick).integer(g.wtlevel);
    e.string(g.bkid).string(g.bknick).integer(g.bklevel).integer(g.type).string(g.result);
    return e;
}

// Black before white (or red).
SequenceBuilder broadcastEntry(const PeerRecords::Broadcast& b, bool withCount) {
    SequenceBuilder e;
    e.string(b.id).string(b.date).string(b.name).string(b.bkname).string(b.bklevel);
    e.string(b.wtname).string(b.wtlevel).string(b.result);
    // The count comes last, so leaving it out does not shift the fields before it.
    if (withCount) e.integer(b.count);
    return e;
}

SequenceBuilder diagrams(const PeerRecords::Broadcast& b) {
    SequenceBuilder list;
    for (const PeerRecords::Diagram& d : b.diagrams)
        list.sequence(SequenceBuilder().integer(d.move).string(d.id).string(d.sgf).string(d.marks).string(d.note));
    return list;
}

// The entries of one page of the matching items.
template <typename Item, typename Match>
std::vector<const Item*> page(const std::vector<Item>& items, Match match, qint32 pageIndex) {
    // Pointers spare copying whole records with their texts. They hold only while the vector is
    // unchanged, so callers build the reply from them at once.
    std::vector<const Item*> matching;
    for (const Item& item : items)
        if (match(item)) matching.push_back(&item);
    std::vector<const Item*> out;
    if (pageIndex < 0) return out;
    // Paging counts the matches, not the stored items. With 40 matches page 0 takes indexes 0 to
    // 27, page 1 takes 28 to 39 and page 2 is empty. The 64-bit product keeps a huge page index
    // from overflowing; it simply starts past the last match.
    const qint64 first = qint64(pageIndex) * PeerRecords::kPageSize;
    for (qint64 i = first; i < qint64(matching.size()) && i < first + PeerRecords::kPageSize; ++i)
        out.push_back(matching[size_t(i)]);
    return out;
}

// The first hit wins, so a second item with the same id can be listed but not fetched. An unknown
// id gives nullptr, which callers have to test.
template <typename Item>
const Item* byId(const std::vector<Item>& items, const QString& id) {
    for (const Item& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace

// The operations of one game's room record messages.
struct PeerRecords::Ops {
    qint32 userList, userRecord;      // a user's records and one of them, answered by op + 1
    qint32 roomList;                  // answered by roomList + 1
    qint32 record, viewRecord;        // answered by record + 1 and viewRecord + 1
    qint32 relayList, broadcastList;  // answered by op + 1
    // Only membership counts here, so a table with two such operations repeats one to fill the
    // third place. A place left at 0 would make operation 0 count as known.
    qint32 relayRecords[3];           // with their diagrams, answered by op + 1
    // Also one of relayRecords: it tells which of them reads the broadcasts, while the others read
    // the relays.
    qint32 broadcastRecord;
    // A relayed record for a school room and its answer, without diagrams (0: none).
    qint32 roomRelayRecord, roomRelayAnswer;
    // This and the next field hold the differences in list layout: whether a broadcast entry ends
    // with its count, and which function writes a game entry.
    bool countInEntries;
    SequenceBuilder (*gameEntry)(const Game&);
};

// The initialisers go by position and nearly all are qint32, so a swapped pair would still compile
// and answer the wrong request; keep the order of Ops. Both room relay fields are 0 because
// kOpRelayRecord sits in relayRecords here and is answered with diagrams.
const PeerRecords::Ops PeerRecords::kGoOps{
    recordlistops::kOpGoUserList,
    recordlistops::kOpGoUserRecord,
    recordlistops::kOpGoRoomList,
    recordlistops::kOpGoRoomRecord,
    recordlistops::kOpViewRoomRecord,
    recordlistops::kOpRelayList,
    recordlistops::kOpBroadcastList,
    {recordlistops::kOpRelayRecord, recordlistops::kOpViewRelayRecord, recordlistops::kOpViewBroadcastRecord},
    recordlistops::kOpViewBroadcastRecord,
    0,
    0,
    true,
    &gameEntry};
// Here the counterpart of kOpRelayRecord is the room relay operation, answered without diagrams
// and under a fixed answer operation instead of op + 1. The counterpart of kOpViewRelayRecord
// stands twice to fill the third place of relayRecords.
const PeerRecords::Ops PeerRecords::kCChsOps{cchessops::kOpUserRecordList,
                                             cchessops::kOpUserRecord,
                                             cchessops::kOpRoomRecordList,
                                             cchessops::kOpRoomRecord,
                                             broadcastops::cchess(recordlistops::kOpViewRoomRecord),
                                             broadcastops::cchess(recordlistops::kOpRelayList),
                                             broadcastops::cchess(recordlistops::kOpBroadcastList),
                                             {broadcastops::cchess(recordlistops::kOpViewRelayRecord),
                                              broadcastops::cchess(recordlistops::kOpViewBroadcastRecord),
                                              broadcastops::cchess(recordlistops::kOpViewRelayRecord)},
                                             broadcastops::cchess(recordlistops::kOpViewBroadcastRecord),
                                             broadcastops::cchess(recordlistops::kOpRelayRecord),
                                             broadcastops::cchess(recordlistops::kOpGoRoomRecordAnswer),
                                             false,
                                             &cchsGameEntry};
// Shares cchsGameEntry with the table above, so both games write the same list entry; the
// operations and the store passed along with them are what differs.
const PeerRecords::Ops PeerRecords::kIChsOps{ichessops::kOpUserRecordList,
                                             ichessops::kOpUserRecord,
                                             ichessops::kOpRoomRecordList,
                                             ichessops::kOpRoomRecord,
                                             broadcastops::ichess(recordlistops::kOpViewRoomRecord),
                                             broadcastops::ichess(recordlistops::kOpRelayList),
                                             broadcastops::ichess(recordlistops::kOpBroadcastList),
                                             {broadcastops::ichess(recordlistops::kOpViewRelayRecord),
                                              broadcastops::ichess(recordlistops::kOpViewBroadcastRecord),
                                              broadcastops::ichess(recordlistops::kOpViewRelayRecord)},
                                             broadcastops::ichess(recordlistops::kOpViewBroadcastRecord),
                                             broadcastops::ichess(recordlistops::kOpRelayRecord),
                                             broadcastops::ichess(recordlistops::kOpGoRoomRecordAnswer),
                                             false,
                                             &cchsGameEntry};

PeerRecords::PeerRecords(TestPeer& peer) : QObject(&peer), peer_(peer) {
    // Passing this object as the context ends the connection when it is destroyed, so the lambda
    // cannot run on a dead object.
    connect(&peer, &TestPeer::frameReceived, this, [this](const TestPeer::Received& frame) {
        if (frame.port == PeerPort::Normal) answer(frame.op, frame.body);
    });
    // The relay is looked up once, so it has to exist before this object for paid fees to be
    // reported here. The callback captures this object, so the economy must not keep it longer
    // than the object lives.
    if (PeerRelay* relay = peer_.relay())
        relay->economy().setFeePaid(
            [this](RelayLink& link, const PeerEconomy::Fee& fee) { lessonPaid(link, fee.kind, fee.game, fee.key); });
}

PeerRecords::~PeerRecords() {
    if (PeerRelay* relay = peer_.relay()) relay->economy().setFeePaid({});
}

void PeerRecords::answer(qint32 op, const QByteArray& bytes) {
    // A true result means the operation was recognised, even if nothing was sent, so a malformed
    // or unknown request ends here and is not tried against the next table. The braced stores
    // below are only references to the vectors and copy no records.
    if (answerShared(op, bytes)) return;
    if (answerGames(op, bytes, kGoOps, {games, relays, broadcasts})) return;
    if (answerGames(op, bytes, kCChsOps, {cchsGames, cchsRelays, cchsBroadcasts})) return;
    answerGames(op, bytes, kIChsOps, {ichsGames, ichsRelays, ichsBroadcasts});
}

// A user's records and one of them, a room's search of game records (the search text stands for the user),
// one of them, the relayed and broadcast lists and one record of them with
// its diagrams.
bool PeerRecords::answerGames(qint32 op, const QByteArray& bytes, const Ops& ops, const Store& store) {
    const auto& rd = ops.relayRecords;
    const bool known = op == ops.userList || op == ops.userRecord || op == ops.roomList || op == ops.record ||
                       op == ops.viewRecord || op == ops.relayList || op == ops.broadcastList || op == rd[0] ||
                       op == rd[1] || op == rd[2] || (ops.roomRelayRecord != 0 && op == ops.roomRelayRecord);
    // The operation is tested before the body is decoded, so a frame meant for another table costs
    // no parsing here.
    if (!known) return false;
    const SerObjectPtr value = TKXGONETSERCodeUtils::decodeSEROBJ(bytes);
    BodyReader r(value.get());
    auto send = [this](qint32 reply, SerObjectPtr body) {
        peer_.reply(TKXGONETUtils::crt_Msg(1, reply, std::move(body)));
    };
    if (op == ops.userList) {
        const QString usid = r.string(0);
        const qint32 pg = r.integer(1);
        if (!r.ok()) return true;
        SequenceBuilder list;
        for (const Game* g : page(
                 store.games, [&](const Game& x) { return gameMatches(x, kKeyOwn, usid); }, pg))
            list.sequence(ops.gameEntry(*g));
        send(op + 1, list.build());
    } else if (op == ops.userRecord) {
        // This request's body is a bare string and not a sequence, so it is taken from the value
        // itself and not through the reader. An unknown id gets no reply.
        const auto id = serString(value.get());
        const Game* g = id ? byId(store.games, *id) : nullptr;
        if (g) send(op + 1, std::make_unique<TKXGONETSERStringObject>(g->sgf));
    } else if (op == ops.roomList) {
        const qint32 key = r.integer(0);
        const QString text = r.string(1);
        const qint32 rmid = r.integer(2), pg = r.integer(3);
        if (!r.ok()) return true;
        SequenceBuilder list;
        for (const Game* g : page(
                 store.games, [&](const Game& x) { return gameMatches(x, key, text); }, pg))
            list.sequence(ops.gameEntry(*g));
        send(op + 1, SequenceBuilder().string(text).integer(rmid).sequence(list).build());
    } else if (op == ops.record || op == ops.viewRecord) {
        const qint32 rmid = r.integer(0);
        const QString id = r.string(1);
        const Game* g = r.ok() ? byId(store.games, id) : nullptr;
        if (g) send(op + 1, SequenceBuilder().integer(rmid).string(g->sgf).build());
    } else if (op == ops.relayList || op == ops.broadcastList) {
        const std::vector<Broadcast>& items = op == ops.relayList ? store.relays : store.broadcasts;
        const qint32 key = r.integer(0);
        const QString text = r.string(1);
        const qint32 rmid = r.integer(2), pg = r.integer(3);
        if (!r.ok()) return true;
        SequenceBuilder list;
        for (const Broadcast* b : page(
                 items, [&](const Broadcast& x) { return broadcastMatches(x, key, text); }, pg))
            list.sequence(broadcastEntry(*b, ops.countInEntries));
        send(op + 1, SequenceBuilder().integer(rmid).sequence(list).build());
    } else if (op == ops.roomRelayRecord) {
        const qint32 rmid = r.integer(0);
        const QString id = r.string(1);
        const Broadcast* b = r.ok() ? byId(store.relays, id) : nullptr;
        if (b) send(ops.roomRelayAnswer, SequenceBuilder().integer(rmid).string(b->sgf).build());
    } else {
        // Only the operations of relayRecords are left for this branch. They share one reply
        // layout, so the operation decides just the store and the answer number.
        const std::vector<Broadcast>& items = op == ops.broadcastRecord ? store.broadcasts : store.relays;
        const qint32 rmid = r.integer(0);
        const QString id = r.string(1);
        const Broadcast* b = r.ok() ? byId(items, id) : nullptr;
        if (b) send(op + 1, SequenceBuilder().integer(rmid).string(b->sgf).sequence(diagrams(*b)).build());
    }
    return true;
}

// [I kind, S text, I group, I mark, I page] for a list, answered with
// [I kind, I group, I mark, {entry}]; [S id, S password] for an item; a
// lesson's bytes go out unchanged.
bool PeerRecords::answerShared(qint32 op, const QByteArray& bytes) {
    constexpr qint32 kKeyCategory = 1000;
    // The chess games ask for their lessons with the page before the group and mark.
    const bool ichs = op == ichessops::kOpLessonList || op == ichessops::kOpLessonRecord;
    // cchs is true for international chess as well: it stands for the chess layout of a request.
    // Where the two games part, as in the choice of items below, ichs therefore has to be tested
    // first.
    const bool cchs = op == cchessops::kOpLessonList || op == cchessops::kOpLessonRecord || ichs;
    const bool lessonOp = op == recordlistops::kOpLessonList || op == recordlistops::kOpLessonRecord || cchs;
    if (op != recordlistops::kOpUnitList && op != recordlistops::kOpUnitRecord && !lessonOp &&
        op != recordlistops::kOpGroupCounts)
        return false;
    const SerObjectPtr value = TKXGONETSERCodeUtils::decodeSEROBJ(bytes);
    BodyReader r(value.get());
    auto send = [this](qint32 reply, SerObjectPtr body) {
        peer_.reply(TKXGONETUtils::crt_Msg(1, reply, std::move(body)));
    };
    const std::vector<Shared>& items = ichs ? ichsLessons : cchs ? cchsLessons : lessonOp ? lessons : units;
    // The game number is 0 for Go, 1 for Chinese and 2 for international chess. The group counts
    // and lessonPaid use the same numbers, so they have to change together.
    const qint32 game = ichs ? 2 : cchs ? 1 : 0;
    if (op == recordlistops::kOpGroupCounts) {
        // [I kind, I game] answered with [I kind, I game, [[I group, I count]...]]: record units (kind 1) or
        // the game's lessons (kind 2) that each group owns.
        const qint32 kind = r.integer(0), game = r.integer(1);
        if (!r.ok()) return true;
        // Units exist under game 0 only. Any other pair of kind and game leaves nullptr and is
        // answered with an empty list, not with silence.
        const std::vector<Shared>* owned = kind == 1 && game == 0   ? &units
                                           : kind == 2 && game == 0 ? &lessons
                                           : kind == 2 && game == 1 ? &cchsLessons
                                           : kind == 2 && game == 2 ? &ichsLessons
                                                                    : nullptr;
        // The map both sums and sorts by group: items in groups 3, 5, 3 and 0 give [[3, 2], [5,
        // 1]]. A group of 0 or below counts as no owner and is skipped.
        std::map<qint32, qint32> byGroup;
        if (owned)
            for (const Shared& x : *owned)
                if (x.group > 0) ++byGroup[x.group];
        SequenceBuilder pairs;
        for (const auto& [group, count] : byGroup) pairs.sequence(SequenceBuilder().integer(group).integer(count));
        send(recordlistops::kOpGroupCountsAnswer,
             SequenceBuilder().integer(kind).integer(game).sequence(pairs).build());
    } else if (op == recordlistops::kOpUnitList || op == recordlistops::kOpLessonList ||
               op == cchessops::kOpLessonList || op == ichessops::kOpLessonList) {
        const qint32 key = r.integer(0);
        const QString text = r.string(1);
        // Index 2 holds the group in the common layout but the page in the chess one. Trailing
        // values 7, 0, 2 thus ask for page 2 in the first and page 7 in the second. Group and mark
        // are only sent back; they do not narrow the list.
        const qint32 group = r.integer(cchs ? 3 : 2), mark = r.integer(cchs ? 4 : 3), pg = r.integer(cchs ? 2 : 4);
        if (!r.ok()) return true;
        const auto match = [&](const Shared& x) {
            return key == kKeyAll || (key == kKeyCategory && x.tpid == text) || (key == kKeyName && x.usid == text) ||
                   (key == kKeyId && x.id == text);
        };
        SequenceBuilder list;
        for (const Shared* x : page(items, match, pg)) {
            SequenceBuilder e;
            e.string(x->id).string(x->usid).string(x->name).string(x->tpid).string(x->date).string(x->lang);
            // Only a lesson's entry carries a length. In a unit's entry the flags follow the
            // language directly, so they stand one place earlier.
            if (lessonOp) e.integer(x->length);
            e.boolean(x->locked).boolean(x->paid).integer(x->group);
            list.sequence(e);
        }
        send(op + 1, SequenceBuilder().integer(key).integer(group).integer(mark).sequence(list).build());
    } else if (lessonOp) {
        const QString id = r.string(0);
        const QString password = r.string(1);
        if (r.ok()) answerLesson(op, items, game, id, password);
    } else {
        const QString id = r.string(0);
        const Shared* x = r.ok() ? byId(items, id) : nullptr;
        if (x) send(op + 1, TKXGONETSERStringObject::fromBytes(x->bytes));
    }
    return true;
}

// An unknown lesson or a wrong password is refused (3022 with no amount or
// the price); a lesson with a price the user has not paid yet is asked for.
void PeerRecords::answerLesson(qint32 op, const std::vector<Shared>& items, qint32 game, const QString& id,
                               const QString& password) {
    const Shared* x = byId(items, id);
    const auto refuse = [&](qint32 code) {
        peer_.reply(TKXGONETUtils::crt_Msg(1, economyops::kOpFeeRefused,
                                           SequenceBuilder()
                                               .integer(kLessonCost)
                                               .integer(game)
                                               .integer(kLessonCopper)
                                               .integer(x ? x->price : 0)
                                               .integer(code)
                                               .build()));
    };
    if (!x) return refuse(kLessonUnknown);
    // The password is tested before the price, so nobody is asked to pay for a lesson he cannot
    // open. A buyer who asks again still has to send it.
    if (!x->password.isEmpty() && password != x->password) return refuse(kLessonWrongPassword);
    PeerRelay* relay = peer_.relay();
    RelayLink* link = peer_.reportingLink();
    // Asking a fee takes both a relay and a link; without either the lesson is sent at once,
    // whatever its price. The game is part of the key, so paying for a lesson in game 1 leaves one
    // with the same id in game 2 unpaid.
    if (x->price > 0 && relay && link && !bought_.contains({link->userId(), {game, x->id}})) {
        PeerEconomy::Fee fee;
        fee.kind = kLessonCost;
        fee.game = game;
        fee.money = kLessonCopper;
        fee.amount = x->price;
        // lessonPaid gets the game and this key back from the paid fee and finds the lesson by
        // them. The password was accepted before the fee was asked, so it is not carried along.
        fee.key = x->id;
        fee.owner = x->usid;
        relay->economy().askFee(*link, fee);
        return;
    }
    peer_.reply(TKXGONETUtils::crt_Msg(1, op + 1, TKXGONETSERStringObject::fromBytes(x->bytes)));
}

void PeerRecords::lessonPaid(RelayLink& link, qint32 kind, qint32 game, const QString& id) {
    constexpr qint32 kLessonAnswers[] = {recordlistops::kOpLessonRecordAnswer, cchessops::kOpLessonRecordAnswer,
                                         ichessops::kOpLessonRecordAnswer};
    // Fees of other kinds are none of this library's business. The range test also guards the
    // index into kLessonAnswers below.
    if (kind != kLessonCost || game < 0 || game > 2) return;
    const std::vector<Shared>& items = game == 2 ? ichsLessons : game == 1 ? cchsLessons : lessons;
    const Shared* x = byId(items, id);
    if (!x) return;
    // The purchase is noted under the same key that answerLesson looks up, so the next request
    // passes without a fee. It is kept in memory and lasts as long as this object.
    bought_.insert({link.userId(), {game, x->id}});
    // There is no request at hand to take op + 1 from, so the answer operation is looked up by
    // game.
    link.sendFrame(TKXGONETUtils::crt_Msg(1, kLessonAnswers[game], TKXGONETSERStringObject::fromBytes(x->bytes)));
}
