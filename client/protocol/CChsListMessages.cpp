// The Chinese chess record and lesson list messages: the recorded-lesson
// list and one lesson's data, the lists of game, relayed and broadcast
// records, one record with or without its commentary diagrams, and the
// pages of one user's records and one of them.

#include "CChsMessageBlocks.h"

#include "RecordListReaders.h"

#include "client/net/BroadcastOps.h"
#include "client/net/CChessOps.h"
#include "client/net/RecordListOps.h"

namespace cchsmsg {

namespace {

using K = FieldKind;
using H = TKXCChsTrsBean;
using M = TKXGONETSERMessage;
using cchess::KXCChsQPList_Info;
using cchess::KXCCVRGmQPList_Info;
using recordlist::diagramLayout;
using recordlist::readEntries;
using recordlist::readKeyedList;
using Game = recordlist::Game;

// Black's name and level come before red's on the wire.
const RecordLayout<KXCCVRGmQPList_Info>& gameLayout() {
    // Built once, on the first call, and shared by the relayed and the broadcast lists. The order
    // of the calls is the order of the eight fields on the wire, not that of the struct. All are
    // texts, so exchanging two lines would still compile and would silently swap, say, the
    // players' names. The levels are texts here as well, unlike in recordLayout.
    static const RecordLayout<KXCCVRGmQPList_Info> layout = RecordLayout<KXCCVRGmQPList_Info>()
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_id)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_dt)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_gmname)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_bkname)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_bklevel)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_rdname)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_rdlevel)
                                                                .string(&KXCCVRGmQPList_Info::cchsqp_result);
    return layout;
}

// The layout of a played game's record: ten fields, with red before black, the reverse of
// gameLayout. Each side has a user id, a nick and a level, and the levels and the game type are
// integers, so neither layout can stand in for the other.
const RecordLayout<KXCChsQPList_Info>& recordLayout() {
    static const RecordLayout<KXCChsQPList_Info> layout = RecordLayout<KXCChsQPList_Info>()
                                                              .string(&KXCChsQPList_Info::cchsqp_id)
                                                              .string(&KXCChsQPList_Info::cchsqp_dt)
                                                              .string(&KXCChsQPList_Info::cchsqp_rduserid)
                                                              .string(&KXCChsQPList_Info::cchsqp_rdnick)
                                                              .integer(&KXCChsQPList_Info::cchsqp_rdlevel)
                                                              .string(&KXCChsQPList_Info::cchsqp_bkuserid)
                                                              .string(&KXCChsQPList_Info::cchsqp_bknick)
                                                              .integer(&KXCChsQPList_Info::cchsqp_bklevel)
                                                              .integer(&KXCChsQPList_Info::cchsqp_gmtype)
                                                              .string(&KXCChsQPList_Info::cchsqp_result);
    return layout;
}

qint32 recvUnitList(H& h, const M& m) {
    // The handler is called only when the whole answer could be read; otherwise the message is
    // dropped without a sign to the caller, since 0 is returned either way. The other readers
    // below keep to the same rule.
    if (const auto l = readKeyedList(m, recordlist::unitLayout<Game::ChineseChess>()))
        h.dts_CCRspSGFUNLIST(l->key, l->group, l->mark, l->entries);
    return 0;
}

qint32 recvUnitInfo(H& h, const M& m) {
    // The body itself is the record, one text without a sequence around it. It carries no room or
    // record id, so the handler cannot tell from this call which request is being answered.
    if (const auto text = serString(m.MSG_Body.get())) h.dts_CCRspSGFUNINFO(*text);
    return 0;
}

qint32 recvLessonList(H& h, const M& m) {
    // The same keyed shape as the unit list, but with the lesson layout for the entries and its
    // own handler call.
    if (const auto l = readKeyedList(m, recordlist::vidLayout<Game::ChineseChess>()))
        h.dts_CCRspVIDLIST(l->key, l->group, l->mark, l->entries);
    return 0;
}

qint32 recvLessonData(H& h, const M& m) {
    // A lesson arrives as bytes and not as text, so it is taken from the message as a whole
    // instead of going through serString.
    if (const auto bytes = recordlist::receivedBytes(m)) h.dts_CCRspVIDINFO(*bytes);
    return 0;
}

// [I room, {record-list entry}].
template <void (H::*Call)(qint32, const QList<KXCCVRGmQPList_Info>&)>
qint32 recvGameList(H& h, const M& m) {
    // The handler call is a template argument, so the relayed and the broadcast list share this
    // reader and differ only in the method named in their rows.
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto entries = readEntries(r.value(1), gameLayout());
    // Both tests are needed: r.ok() speaks for the fields read through r, while entries tells
    // whether the list inside field 1 could be read. The room number must not be used before this
    // point.
    if (r.ok() && entries) (h.*Call)(rmid, *entries);
    return 0;
}

// [I room, S record, {diagram}].
template <void (H::*Call)(qint32, const QString&, const QList<TKXOrvanSmcDgm>&)>
qint32 recvRecordWithDiagrams(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString qpinfo = r.string(1);
    // The commentary diagrams are part of the answer: if they cannot be read, the record text is
    // held back too, and the handler never gets one without the other.
    const auto diagrams = readEntries(r.value(2), diagramLayout());
    if (r.ok() && diagrams) (h.*Call)(rmid, qpinfo, *diagrams);
    return 0;
}

// {record-list entry}: a page of one user's records.
qint32 recvUserRecordList(H& h, const M& m) {
    // There is no room in front of the list, so the entries are read straight from the body and
    // not from a field of it.
    if (const auto entries = readEntries(m.MSG_Body.get(), recordLayout())) h.dts_CChsRspUserQPList(*entries);
    return 0;
}

// Like recvUnitInfo, this takes the whole body as one text, but hands it to the call for a user's
// own records.
qint32 recvUserRecord(H& h, const M& m) {
    if (const auto text = serString(m.MSG_Body.get())) h.dts_CChsRspUserQPInfo(*text);
    return 0;
}

// [S user, I room, {record-list entry}].
qint32 recvRoomRecordList(H& h, const M& m) {
    // Here the user stands at index 0 and the room at index 1, whereas the other readers with a
    // room in this table find it first.
    BodyReader r(m);
    const QString usid = r.string(0);
    const qint32 rmid = r.integer(1);
    const auto entries = readEntries(r.value(2), recordLayout());
    if (r.ok() && entries) h.dts_CChsSclRspQPLIST(usid, rmid, *entries);
    return 0;
}

// Serves three rows: a record asked for from a room, a relayed record, and one asked for with
// kOpViewRoomRecord. All three end in the same handler call, so the handler sees the room and the
// text but not which request led to them.
qint32 recvRecord(H& h, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString qpinfo = r.string(1);
    if (r.ok()) h.dts_CChsSclRspQPINFO(rmid, qpinfo);
    return 0;
}

// Each class here both asks and receives the answer. Operations from recordlistops pass through
// broadcastops::cchess, which gives the Chinese chess number, while those from cchessops are used
// as they stand. A relayed record can be asked for in two ways: TXAct_CCVRGmQPInfo brings the text
// alone, TXAct_CCQPPCVRGmQPInfo brings it with the diagrams, and each needs its matching reader.
constexpr ClassRow kListRows[] = {
    {"TKXAct_CCHSUSQPList", sendExactly<cchessops::kOpUserRecordList, K::String, K::Integer>, recvUserRecordList},
    {"TKXAct_CCHSUSQPInfo", sendOne<cchessops::kOpUserRecord, K::String>, recvUserRecord},
    {"TXAct_CCHSSCLQPLIST", sendExactly<cchessops::kOpRoomRecordList, K::Integer, K::String, K::Integer, K::Integer>,
     recvRoomRecordList},
    {"TXAct_CCHSSCLQPINFO", sendExactly<cchessops::kOpRoomRecord, K::Integer, K::String>, recvRecord},
    {"TXAct_CCSUNList", sendExactly<cchessops::kOpUnitList, K::Integer, K::String, K::Integer>, recvUnitList},
    {"TXAct_CCSUNInfo", sendExactly<cchessops::kOpUnitRecord, K::String, K::String>, recvUnitInfo},
    {"TXAct_CCVIDList",
     sendExactly<cchessops::kOpLessonList, K::Integer, K::String, K::Integer, K::Integer, K::Integer>, recvLessonList},
    {"TXAct_CCVIDInfo", sendExactly<cchessops::kOpLessonRecord, K::String, K::String>, recvLessonData},
    {"TXAct_CCVRGmQPList",
     sendExactly<broadcastops::cchess(recordlistops::kOpRelayList), K::Integer, K::String, K::Integer, K::Integer>,
     recvGameList<&H::dts_CCRspVRGmQPList>},
    {"TXAct_CCBocQPList",
     sendExactly<broadcastops::cchess(recordlistops::kOpBroadcastList), K::Integer, K::String, K::Integer, K::Integer>,
     recvGameList<&H::dts_CCRspBocQPList>},
    {"TXAct_CCVRGmQPInfo", sendExactly<broadcastops::cchess(recordlistops::kOpRelayRecord), K::Integer, K::String>,
     recvRecord},
    {"TXAct_CCQPPCZKmQPInfo",
     sendExactly<broadcastops::cchess(recordlistops::kOpViewRoomRecord), K::Integer, K::String>, recvRecord},
    {"TXAct_CCQPPCVRGmQPInfo",
     sendExactly<broadcastops::cchess(recordlistops::kOpViewRelayRecord), K::Integer, K::String>,
     recvRecordWithDiagrams<&H::dts_CCRspVRGmQPInfo>},
    {"TXAct_CCQPPCBocQPInfo",
     sendExactly<broadcastops::cchess(recordlistops::kOpViewBroadcastRecord), K::Integer, K::String>,
     recvRecordWithDiagrams<&H::dts_CCRspBocQPInfo>},
};

}  // namespace

// Hands out a view of the static table, whose rows must stay in place for as long as the classes
// are registered.
std::span<const ClassRow> listRows() { return kListRows; }

}  // namespace cchsmsg
