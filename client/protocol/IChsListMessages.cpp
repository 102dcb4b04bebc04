// The international chess record and lesson list messages: a user's records
// and one of them, the record lists of a school room or the record-viewing
// room, the record units and recorded lessons, the relayed and broadcast
// record lists, and one record with or without its commentary diagrams.

#include "IChsPlayMessages.h"
#include "RecordListReaders.h"

#include "client/net/BroadcastOps.h"
#include "client/net/IChessOps.h"
#include "client/net/RecordListOps.h"

using ichess::KXIChsQPList_Info;
using ichess::KXICVRGmQPList_Info;
using recordlist::diagramLayout;
using recordlist::readEntries;
using recordlist::readKeyedList;

namespace {

using K = FieldKind;
using H = TKXIChsTrsBean;
using M = TKXGONETSERMessage;
using Game = recordlist::Game;
using RecvFn = void (*)(H& handler, const M& msg);

// [S id, S date, S white's id, S white's nick, I white's level, S black's
// id, S black's nick, I black's level, I game type, S result].
const RecordLayout<KXIChsQPList_Info>& recordLayout() {
    using R = KXIChsQPList_Info;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order of the calls is the order of the ten fields on the wire. A field
    // added or moved here must match the server's entry.
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .string(&R::ichsqp_id)
                                              .string(&R::ichsqp_dt)
                                              .string(&R::ichsqp_wtuserid)
                                              .string(&R::ichsqp_wtnick)
                                              .integer(&R::ichsqp_wtlevel)
                                              .string(&R::ichsqp_bkuserid)
                                              .string(&R::ichsqp_bknick)
                                              .integer(&R::ichsqp_bklevel)
                                              .integer(&R::ichsqp_gmtype)
                                              .string(&R::ichsqp_result);
    return layout;
}

// Black's name and level come before white's on the wire.
const RecordLayout<KXICVRGmQPList_Info>& gameLayout() {
    using R = KXICVRGmQPList_Info;
    // The levels are texts here, while recordLayout reads them as integers. Because both players'
    // fields have the same kind, exchanging black and white would still compile and read without
    // an error, but would show the players the wrong way round.
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .string(&R::ichsqp_id)
                                              .string(&R::ichsqp_dt)
                                              .string(&R::ichsqp_gmname)
                                              .string(&R::ichsqp_bkname)
                                              .string(&R::ichsqp_bklevel)
                                              .string(&R::ichsqp_wtname)
                                              .string(&R::ichsqp_wtlevel)
                                              .string(&R::ichsqp_result);
    return layout;
}

// Sends exactly as many texts as kinds (nothing otherwise); receives
// through Recv.
template <qint32 Op, RecvFn Recv, FieldKind... Kinds>
class ListMessage : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    // The number of kinds fixes the number of texts. TKXAct_ICHSUSQPList has String and Integer,
    // so two texts are sent and three give false before anything goes out. The cast makes the
    // count signed, like the result of size().
    bool do_SendTrs(const QStringList& parmeters) override {
        return parmeters.size() == qsizetype(sizeof...(Kinds)) &&
               net::sendFields(handler().sender(), NetSocket::Normal, Op, parmeters, {Kinds...});
    }
    qint32 do_ReceiveTrs(const M& msg) override {
        // Recv decides alone whether the body is usable. The 0 returned below is the same for a
        // handled and a dropped reply.
        Recv(handler(), msg);
        return 0;
    }
};

// The first text alone as the whole body.
template <qint32 Op, RecvFn Recv, FieldKind Kind>
class OneValueMessage : public IChsMessage {
public:
    using IChsMessage::IChsMessage;
    // Unlike ListMessage, this accepts surplus texts and ignores them. The test for an empty list
    // must come first, since first() needs at least one element.
    bool do_SendTrs(const QStringList& parmeters) override {
        return !parmeters.isEmpty() &&
               TKXGONETUtils::do_SendMsg(handler().sender(), NetSocket::Normal, 0, Op, parmeters.first(), int(Kind));
    }
    qint32 do_ReceiveTrs(const M& msg) override {
        // Receiving works as in ListMessage; the two templates differ in the body they send.
        Recv(handler(), msg);
        return 0;
    }
};

void recvUserRecordList(H& h, const M& m) {
    // The body itself is the list of entries, without a room or user around it, so it goes to
    // readEntries directly. No result means no call.
    if (const auto entries = readEntries(m.MSG_Body.get(), recordLayout())) h.dts_IChsRspUserQPList(*entries);
}

void recvUserRecord(H& h, const M& m) {
    // The record is the entire body, a single string.
    if (const auto text = serString(m.MSG_Body.get())) h.dts_IChsRspUserQPInfo(*text);
}

// [S user, I room, {record-list entry}].
void recvRoomRecordList(H& h, const M& m) {
    BodyReader r(m);
    const QString usid = r.string(0);
    const qint32 rmid = r.integer(1);
    // The third item is handed over unopened, and readEntries applies the same ten-field layout as
    // for a user's own list.
    const auto entries = readEntries(r.value(2), recordLayout());
    // Two checks are needed: the reader answers for the items it read, the result of readEntries
    // for the list. The second asks whether there is a result, not whether it has entries.
    if (r.ok() && entries) h.dts_IChsSclRspQPLIST(usid, rmid, *entries);
}

// [I room, S record].
void recvRecord(H& h, const M& m) {
    // Shared by TXAct_ICHSSCLQPINFO, TXAct_ICVRGmQPInfo and TXAct_ICQPPCZKmQPInfo, which all end
    // in the same handler method. A change here affects all three.
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString qpinfo = r.string(1);
    if (r.ok()) h.dts_IChsSclRspQPINFO(rmid, qpinfo);
}

void recvUnitList(H& h, const M& m) {
    // readKeyedList takes the whole message and returns the key, group and mark together with the
    // entries, so a single check covers everything.
    if (const auto l = readKeyedList(m, recordlist::unitLayout<Game::Chess>()))
        h.dts_ICRspSGFUNLIST(l->key, l->group, l->mark, l->entries);
}

void recvUnitInfo(H& h, const M& m) {
    // The request has two strings, but the answer is one string and not a list.
    if (const auto text = serString(m.MSG_Body.get())) h.dts_ICRspSGFUNINFO(*text);
}

void recvLessonList(H& h, const M& m) {
    // Same shape as recvUnitList; the layout of the entries and the handler method are what
    // differ.
    if (const auto l = readKeyedList(m, recordlist::vidLayout<Game::Chess>()))
        h.dts_ICRspVIDLIST(l->key, l->group, l->mark, l->entries);
}

void recvLessonData(H& h, const M& m) {
    // A recorded lesson arrives as bytes, where the other records here are text.
    if (const auto bytes = recordlist::receivedBytes(m)) h.dts_ICRspVIDINFO(*bytes);
}

// [I room, {relayed or broadcast record entry}].
template <void (H::*Call)(qint32, const QList<KXICVRGmQPList_Info>&)>
void recvGameList(H& h, const M& m) {
    // One reader serves the relayed and the broadcast list. The handler method is a template
    // argument, so each use becomes a plain function that fits RecvFn.
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto entries = readEntries(r.value(1), gameLayout());
    // The parentheses around h.*Call are required, because a function call binds more tightly than
    // the member pointer operator.
    if (r.ok() && entries) (h.*Call)(rmid, *entries);
}

// [I room, S record, {diagram}].
template <void (H::*Call)(qint32, const QString&, const QList<TKXOrvanSmcDgm>&)>
void recvRecordWithDiagrams(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString qpinfo = r.string(1);
    // The commentary diagrams must be readable too: if they are not, the record is not delivered
    // without them.
    const auto diagrams = readEntries(r.value(2), diagramLayout());
    if (r.ok() && diagrams) (h.*Call)(rmid, qpinfo, *diagrams);
}

using TKXAct_ICHSUSQPList = ListMessage<ichessops::kOpUserRecordList, recvUserRecordList, K::String, K::Integer>;
using TKXAct_ICHSUSQPInfo = OneValueMessage<ichessops::kOpUserRecord, recvUserRecord, K::String>;
using TXAct_ICHSSCLQPLIST =
    ListMessage<ichessops::kOpRoomRecordList, recvRoomRecordList, K::Integer, K::String, K::Integer, K::Integer>;
using TXAct_ICHSSCLQPINFO = ListMessage<ichessops::kOpRoomRecord, recvRecord, K::Integer, K::String>;
using TXAct_ICSUNList = ListMessage<ichessops::kOpUnitList, recvUnitList, K::Integer, K::String, K::Integer>;
using TXAct_ICSUNInfo = ListMessage<ichessops::kOpUnitRecord, recvUnitInfo, K::String, K::String>;
using TXAct_ICVIDList =
    ListMessage<ichessops::kOpLessonList, recvLessonList, K::Integer, K::String, K::Integer, K::Integer, K::Integer>;
using TXAct_ICVIDInfo = ListMessage<ichessops::kOpLessonRecord, recvLessonData, K::String, K::String>;
using TXAct_ICVRGmQPList =
    ListMessage<broadcastops::ichess(recordlistops::kOpRelayList), recvGameList<&H::dts_ICRspVRGmQPList>, K::Integer,
                K::String, K::Integer, K::Integer>;
using TXAct_ICBocQPList =
    ListMessage<broadcastops::ichess(recordlistops::kOpBroadcastList), recvGameList<&H::dts_ICRspBocQPList>, K::Integer,
                K::String, K::Integer, K::Integer>;
using TXAct_ICVRGmQPInfo =
    ListMessage<broadcastops::ichess(recordlistops::kOpRelayRecord), recvRecord, K::Integer, K::String>;
using TXAct_ICQPPCZKmQPInfo =
    ListMessage<broadcastops::ichess(recordlistops::kOpViewRoomRecord), recvRecord, K::Integer, K::String>;
using TXAct_ICQPPCVRGmQPInfo = ListMessage<broadcastops::ichess(recordlistops::kOpViewRelayRecord),
                                           recvRecordWithDiagrams<&H::dts_ICRspVRGmQPInfo>, K::Integer, K::String>;
using TXAct_ICQPPCBocQPInfo = ListMessage<broadcastops::ichess(recordlistops::kOpViewBroadcastRecord),
                                          recvRecordWithDiagrams<&H::dts_ICRspBocQPInfo>, K::Integer, K::String>;

// Names the class explicitly and takes the string the root will know it by.
template <typename T>
void reg(TKXGONETTransActionRoot& root, const char* name, H& handler) {
    root.registerClassOf<T>(name, handler);
}

}  // namespace

// Each string repeats the alias beside it, and the two must be kept in step by hand. Similar names
// need care: TXAct_ICVRGmQPInfo delivers a record alone, while TXAct_ICQPPCVRGmQPInfo delivers it
// with its diagrams through another handler method.
void registerIChsListMessages(TKXGONETTransActionRoot& root, TKXIChsTrsBean& h) {
    reg<TKXAct_ICHSUSQPList>(root, "TKXAct_ICHSUSQPList", h);
    reg<TKXAct_ICHSUSQPInfo>(root, "TKXAct_ICHSUSQPInfo", h);
    reg<TXAct_ICHSSCLQPLIST>(root, "TXAct_ICHSSCLQPLIST", h);
    reg<TXAct_ICHSSCLQPINFO>(root, "TXAct_ICHSSCLQPINFO", h);
    reg<TXAct_ICSUNList>(root, "TXAct_ICSUNList", h);
    reg<TXAct_ICSUNInfo>(root, "TXAct_ICSUNInfo", h);
    reg<TXAct_ICVIDList>(root, "TXAct_ICVIDList", h);
    reg<TXAct_ICVIDInfo>(root, "TXAct_ICVIDInfo", h);
    reg<TXAct_ICVRGmQPList>(root, "TXAct_ICVRGmQPList", h);
    reg<TXAct_ICBocQPList>(root, "TXAct_ICBocQPList", h);
    reg<TXAct_ICVRGmQPInfo>(root, "TXAct_ICVRGmQPInfo", h);
    reg<TXAct_ICQPPCZKmQPInfo>(root, "TXAct_ICQPPCZKmQPInfo", h);
    reg<TXAct_ICQPPCVRGmQPInfo>(root, "TXAct_ICQPPCVRGmQPInfo", h);
    reg<TXAct_ICQPPCBocQPInfo>(root, "TXAct_ICQPPCBocQPInfo", h);
}
