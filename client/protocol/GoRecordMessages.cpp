#include "GoRecordMessages.h"
#include "MessageParams.h"

#include "client/net/BodyReader.h"
#include "client/net/RecordLayout.h"
#include "client/net/RecordListOps.h"
#include "client/net/TKXGONETUtils.h"

#include <optional>
#include <span>

namespace {

using K = FieldKind;
using T = TKXGoRecordTarget;
using M = TKXGONETSERMessage;

using SendFn = bool (*)(NetSender& sender, const QStringList& parmeters);
using RecvFn = void (*)(T& target, const M& recmsg);

struct Row {
    const char* className;
    SendFn send;
    RecvFn recv;
};

// A message class whose two operations are the functions of its row.
class GoRecordMessage final : public TKXGONETTransActionBean {
public:
    GoRecordMessage(NetSender& sender, T& target, const Row& row) : sender_(sender), target_(target), row_(row) {}
    qint32 do_ReceiveTrs(const M& recmsg) override {
        if (row_.recv) row_.recv(target_, recmsg);
        return 0;
    }
    bool do_SendTrs(const QStringList& parmeters) override { return row_.send && row_.send(sender_, parmeters); }

private:
    NetSender& sender_;
    T& target_;
    const Row& row_;
};

// ---- send shapes

// The first fields by kind, when at least that many are given.
template <qint32 Op, FieldKind... Kinds>
bool sendAtLeast(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, Op, p, {Kinds...});
}
// Exactly as many fields as kinds.
template <qint32 Op, FieldKind... Kinds>
bool sendExactly(NetSender& s, const QStringList& p) {
    return p.size() == qsizetype(sizeof...(Kinds)) && net::sendFields(s, NetSocket::Normal, Op, p, {Kinds...});
}
// The first field alone as the whole body.
template <qint32 Op>
bool sendOneString(NetSender& s, const QStringList& p) {
    return !p.isEmpty() && TKXGONETUtils::do_SendMsg(s, NetSocket::Normal, 0, Op, p.first(), int(K::String));
}

// ---- layouts

const RecordLayout<KXGoSGF_Info>& sgfLayout() {
    static const RecordLayout<KXGoSGF_Info> layout = RecordLayout<KXGoSGF_Info>()
                                                         .string(&KXGoSGF_Info::sgf_id)
                                                         .string(&KXGoSGF_Info::sgf_dt)
                                                         .string(&KXGoSGF_Info::sgf_wtuserid)
                                                         .string(&KXGoSGF_Info::sgf_wtnick)
                                                         .integer(&KXGoSGF_Info::sgf_wtlevel)
                                                         .string(&KXGoSGF_Info::sgf_bkuserid)
                                                         .string(&KXGoSGF_Info::sgf_bknick)
                                                         .integer(&KXGoSGF_Info::sgf_bklevel)
                                                         .integer(&KXGoSGF_Info::sgf_gmtype)
                                                         .integer(&KXGoSGF_Info::sgf_gmmode)
                                                         .string(&KXGoSGF_Info::sgf_result)
                                                         .integer(&KXGoSGF_Info::sgf_count)
                                                         .integer(&KXGoSGF_Info::sgf_gmrule);
    return layout;
}

// Black's name and level come before white's on the wire.
const RecordLayout<KXGoVRGmQPList_Info>& gameLayout() {
    using E = KXGoVRGmQPList_Info;
    static const RecordLayout<E> layout = RecordLayout<E>()
                                              .string(&E::sgf_id)
                                              .string(&E::sgf_dt)
                                              .string(&E::sgf_gmname)
                                              .string(&E::sgf_bkname)
                                              .string(&E::sgf_bklevel)
                                              .string(&E::sgf_wtname)
                                              .string(&E::sgf_wtlevel)
                                              .string(&E::sgf_result)
                                              .integer(&E::sgf_count);
    return layout;
}

const RecordLayout<TKXGoSgfUnInfo>& unitLayout() {
    using E = TKXGoSgfUnInfo;
    static const RecordLayout<E> layout = RecordLayout<E>()
                                              .string(&E::qpun_id)
                                              .string(&E::qpun_usid)
                                              .string(&E::qpun_name)
                                              .string(&E::qpun_tpid)
                                              .string(&E::qpun_updatime)
                                              .string(&E::qpun_langug)
                                              .boolean(&E::qpun_islock)
                                              .boolean(&E::qpun_iscsmf)
                                              .integer(&E::qpun_grpid);
    return layout;
}

const RecordLayout<TKXGoVidInfo>& vidLayout() {
    using E = TKXGoVidInfo;
    static const RecordLayout<E> layout = RecordLayout<E>()
                                              .string(&E::vid_id)
                                              .string(&E::vid_usid)
                                              .string(&E::vid_name)
                                              .string(&E::vid_tpid)
                                              .string(&E::vid_updatime)
                                              .string(&E::vid_langug)
                                              .integer(&E::vid_tmlength)
                                              .boolean(&E::vid_islock)
                                              .boolean(&E::vid_iscsmf)
                                              .integer(&E::vid_grpid);
    return layout;
}

const RecordLayout<TKXOrvanSmcDgm>& diagramLayout() {
    using E = TKXOrvanSmcDgm;
    static const RecordLayout<E> layout = RecordLayout<E>()
                                              .integer(&E::sdgm_stdidx)
                                              .string(&E::sdgm_id)
                                              .string(&E::sdgm_qpinfo)
                                              .string(&E::sdgm_admkinfo)
                                              .string(&E::sdgm_note);
    return layout;
}

// Every element of a Sequence read with a layout; nothing when one of them
// does not read in full.
template <typename E>
std::optional<QList<E>> readEntries(const TKXGONETSERObject* value, const RecordLayout<E>& layout) {
    if (!value || value->get_Type() != SER_TAG_SEQUENCE) return std::nullopt;
    BodyReader r(value);
    QList<E> entries;
    entries.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        E entry;
        if (!layout.read(r.value(i), entry)) return std::nullopt;
        entries.append(std::move(entry));
    }
    return entries;
}

// ---- receive shapes

// The whole body, a list of a user's records.
void recvUserList(T& t, const M& m) {
    if (const auto list = readEntries(m.MSG_Body.get(), sgfLayout())) t.dotrs_GetRspUserSGFListSingle(*list);
}

void recvUserInfo(T& t, const M& m) {
    if (const auto text = serString(m.MSG_Body.get())) t.dotrs_GetRspUserSGFInfoSingle(*text);
}

// [S user, I room, {record}].
void recvRoomList(T& t, const M& m) {
    BodyReader r(m);
    const QString usid = r.string(0);
    const qint32 rmid = r.integer(1);
    const auto list = readEntries(r.value(2), sgfLayout());
    if (r.ok() && list) t.dts_GOSclRspQPLIST(usid, rmid, *list);
}

// [I room, S record].
void recvRoomInfo(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString qpinfo = r.string(1);
    if (r.ok()) t.dts_GOSclRspQPINFO(rmid, qpinfo);
}

// [I room, {entry}].
template <void (T::*Call)(qint32, const GoVRGmQPList&)>
void recvGameList(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const auto entries = readEntries(r.value(1), gameLayout());
    if (r.ok() && entries) (t.*Call)(rmid, *entries);
}

// [I room, S record, {diagram}].
template <void (T::*Call)(qint32, const QString&, const GoDiagramList&)>
void recvRecordWithDiagrams(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const QString qpinfo = r.string(1);
    const auto diagrams = readEntries(r.value(2), diagramLayout());
    if (r.ok() && diagrams) (t.*Call)(rmid, qpinfo, *diagrams);
}

// [I key, I group, I mark, {entry}].
template <typename E, void (T::*Call)(qint32, qint32, qint32, const QList<E>&)>
void recvKeyedList(T& t, const M& m, const RecordLayout<E>& layout) {
    BodyReader r(m);
    const qint32 key = r.integer(0), group = r.integer(1), mark = r.integer(2);
    const auto list = readEntries(r.value(3), layout);
    if (r.ok() && list) (t.*Call)(key, group, mark, *list);
}

void recvUnitList(T& t, const M& m) { recvKeyedList<TKXGoSgfUnInfo, &T::dotrs_RspSRVSGFUNLIST>(t, m, unitLayout()); }

void recvVidList(T& t, const M& m) { recvKeyedList<TKXGoVidInfo, &T::dotrs_RspSRVVIDLIST>(t, m, vidLayout()); }

void recvUnitInfo(T& t, const M& m) {
    if (const auto text = serString(m.MSG_Body.get())) t.dotrs_RspSRVSGFUNINFO(*text);
}

// The lesson's bytes as received: a text conversion would spoil them.
void recvVidInfo(T& t, const M& m) {
    const TKXGONETSERObject* body = m.MSG_Body.get();
    if (body && body->get_Type() == SER_TAG_STRING)
        t.dotrs_RspSRVVIDINFO(static_cast<const TKXGONETSERStringObject*>(body)->receivedBytes());
}

constexpr Row kRows[] = {
    {"TKXGONTAct_SGFLISTSINGLE", sendAtLeast<recordlistops::kOpGoUserList, K::String, K::Integer>, recvUserList},
    {"TKXGONTAct_SGFINFOSINGLE", sendOneString<recordlistops::kOpGoUserRecord>, recvUserInfo},
    {"TKXGONTAct_SGFLISTCLSRM",
     sendAtLeast<recordlistops::kOpGoRoomList, K::Integer, K::String, K::Integer, K::Integer>, recvRoomList},
    {"TKXGONTAct_SGFINFOCLSRM", sendAtLeast<recordlistops::kOpGoRoomRecord, K::Integer, K::String>, recvRoomInfo},
    {"TKXGONTAct_SrvSGFUNListInfo",
     sendAtLeast<recordlistops::kOpUnitList, K::Integer, K::String, K::Integer, K::Integer, K::Integer>, recvUnitList},
    {"TKXGONTAct_SrvSGFUNINFO", sendAtLeast<recordlistops::kOpUnitRecord, K::String, K::String>, recvUnitInfo},
    {"TKXGONTAct_SrvVidListInfo",
     sendAtLeast<recordlistops::kOpLessonList, K::Integer, K::String, K::Integer, K::Integer, K::Integer>, recvVidList},
    {"TKXGONTAct_SrvVidINFO", sendAtLeast<recordlistops::kOpLessonRecord, K::String, K::String>, recvVidInfo},
    {"TXAct_GOVRGmQPList", sendExactly<recordlistops::kOpRelayList, K::Integer, K::String, K::Integer, K::Integer>,
     recvGameList<&T::dts_GORspVRGmQPList>},
    {"TXAct_GOBocQPList", sendExactly<recordlistops::kOpBroadcastList, K::Integer, K::String, K::Integer, K::Integer>,
     recvGameList<&T::dts_GORspBocQPList>},
    {"TXAct_GOVRGmQPInfo", sendExactly<recordlistops::kOpRelayRecord, K::Integer, K::String>,
     recvRecordWithDiagrams<&T::dts_GORspVRGmQPInfo>},
    {"TXAct_GOQPPCZKmQPInfo", sendExactly<recordlistops::kOpViewRoomRecord, K::Integer, K::String>, recvRoomInfo},
    {"TXAct_GOQPPCVRGmQPInfo", sendExactly<recordlistops::kOpViewRelayRecord, K::Integer, K::String>,
     recvRecordWithDiagrams<&T::dts_GORspVRGmQPInfo>},
    {"TXAct_GOQPPCBocQPInfo", sendExactly<recordlistops::kOpViewBroadcastRecord, K::Integer, K::String>,
     recvRecordWithDiagrams<&T::dts_GORspBocQPInfo>},
};

}  // namespace

void registerGoRecordMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGoRecordTarget& target) {
    for (const Row& row : kRows) {
        const Row* r = &row;
        root.registerClass(row.className,
                           [&sender, &target, r] { return std::make_unique<GoRecordMessage>(sender, target, *r); });
    }
}

// ---- requests

using namespace gorecord;

bool TKXGoRecordRequests::dotrs_ReqUserSGFListSingle(const QString& usid, qint32 pageindex) {
    return root_.do_SendTrs(kTrsUserList, {usid, num(pageindex)});
}

bool TKXGoRecordRequests::dotrs_ReqUserSGFInfoSingle(const QString& sgfnum) {
    return root_.do_SendTrs(kTrsUserInfo, {sgfnum});
}

bool TKXGoRecordRequests::dts_GOSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    return root_.do_SendTrs(kTrsRoomList, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}

bool TKXGoRecordRequests::dts_GOSclAppQPINFO(qint32 rmid, const QString& qpnum) {
    return root_.do_SendTrs(rmid < 0 ? kTrsViewRoomInfo : kTrsRoomInfo, {num(rmid), qpnum});
}

bool TKXGoRecordRequests::dts_GOAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    return root_.do_SendTrs(kTrsVRGmList, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}

bool TKXGoRecordRequests::dts_GOAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) {
    return root_.do_SendTrs(kTrsBocList, {num(srchkey), srchdata, num(rmid), num(pgidx)});
}

bool TKXGoRecordRequests::dts_GOAppVRGmQPInfo(qint32 rmid, const QString& qpnum) {
    return root_.do_SendTrs(rmid < 0 ? kTrsViewVRGmInfo : kTrsVRGmInfo, {num(rmid), qpnum});
}

bool TKXGoRecordRequests::dts_GOAppBocQPInfo(qint32 rmid, const QString& qpnum) {
    return rmid < 0 && root_.do_SendTrs(kTrsViewBocInfo, {num(rmid), qpnum});
}

bool TKXGoRecordRequests::dotrs_ReqSRVSGFUNLIST(qint32 srchkey, const QString& srchdata, qint32 schgrpid,
                                                qint32 schopmark, qint32 pageindex) {
    return root_.do_SendTrs(kTrsUnitList, {num(srchkey), srchdata, num(schgrpid), num(schopmark), num(pageindex)});
}

bool TKXGoRecordRequests::dotrs_ReqSRVSGFUNINFO(const QString& seqid, const QString& pwd) {
    return root_.do_SendTrs(kTrsUnitInfo, {seqid, pwd});
}

bool TKXGoRecordRequests::dotrs_ReqSRVVIDLIST(qint32 srchkey, const QString& srchdata, qint32 schgrpid,
                                              qint32 schopmark, qint32 pageindex) {
    return root_.do_SendTrs(kTrsVidList, {num(srchkey), srchdata, num(schgrpid), num(schopmark), num(pageindex)});
}

bool TKXGoRecordRequests::dotrs_ReqSRVVIDINFO(const QString& seqid, const QString& pwd) {
    return root_.do_SendTrs(kTrsVidInfo, {seqid, pwd});
}
