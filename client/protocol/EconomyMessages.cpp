/*
 * Translates money and shop messages between the wire and the program. Incoming bodies are decoded
 * by the recv functions, which call the TKXEconomyTarget only when their checks pass and otherwise
 * drop the message silently. Outgoing calls start in TKXEconomyRequests: flat ones go as texts
 * through root_ to a send function of kRows, while item lists are built as nested bodies and sent
 * directly. kRows joins each message name to its two directions, and registerEconomyMessages must
 * have registered it before requests go through root_.
 */
#include "EconomyMessages.h"
#include "MessageParams.h"
#include "RowMessage.h"
#include "WireAmount.h"

#include "client/net/BodyReader.h"
#include "client/net/PropsConverters.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/EconomyOps.h"

namespace {

using K = FieldKind;
using T = TKXEconomyTarget;
using M = TKXGONETSERMessage;
using net::SequenceBuilder;

using wire::isAmount;

// A range test, so it relies on kGold being the lowest and kDiamond the highest kind with no
// foreign value between them. It guards both received gifts and outgoing requests.
bool isMoneyKind(qint32 kind) { return kind >= economy::kGold && kind <= economy::kDiamond; }

// A list of item counts: pairs that do not decode, or carry an id below 1
// or a negative count, are left out. False when the element is not a list
// or is longer than the cap.
bool readCounts(BodyReader& r, int index, TZKPropsCtList& out) {
    // Appends to out without clearing it, so callers pass a fresh list. A true result can still
    // mean fewer entries than were sent: (5,2), (0,3), (7,-1), (8,0) leaves (5,2) and (8,0), since
    // a count of 0 is kept.
    BodyReader list = r.sequence(index);
    if (!r.ok() || list.count() > economy::kMaxItems) return false;
    for (int i = 0; i < list.count(); ++i)
        if (const auto c = trs_SERToPropsCtInfo(list.value(i)); c && c->prp_id > 0 && c->prp_count >= 0) out.append(*c);
    return true;
}

// A list of item ids; elements that are not ids are left out.
bool readIds(BodyReader& r, int index, QList<qint32>& out) {
    // Works like readCounts: a list of exactly kMaxItems is accepted, a longer one is refused
    // whole, and repeated ids stay repeated.
    BodyReader list = r.sequence(index);
    if (!r.ok() || list.count() > economy::kMaxItems) return false;
    for (int i = 0; i < list.count(); ++i)
        if (const auto id = serInteger(list.value(i)); id && *id > 0) out.append(*id);
    return true;
}

// Shared by two messages with the same body; the member pointer selects which target method gets
// it.
void recvBalances(T& t, const M& m, void (T::*call)(const QString&, const TKXMnyBalances&)) {
    BodyReader r(m);
    const QString usid = r.string(0);
    // Elements 1 to 3 fill the struct in its field order: gold, silver, copper.
    const TKXMnyBalances b{r.string(1), r.string(2), r.string(3)};
    if (r.ok()) (t.*call)(usid, b);
}
void recvUserHold(T& t, const M& m) { recvBalances(t, m, &T::dts_ZKMny_RspUserHold); }
void recvTrsMny(T& t, const M& m) { recvBalances(t, m, &T::dts_ZKMny_RspTrsMny); }

void recvGiven(T& t, const M& m, void (T::*call)(const TKXMnyGiven&)) {
    BodyReader r(m);
    TKXMnyGiven g;
    g.usid = r.string(0);
    g.whatmy = r.integer(1);
    g.howmuch = r.string(2);
    g.balances = {r.string(3), r.string(4), r.string(5)};
    g.cmsnct = r.string(6);
    // The commission text cmsnct may be empty, but if present it must be a valid amount like
    // howmuch. One bad field drops the whole message.
    if (!r.ok() || !isMoneyKind(g.whatmy) || !isAmount(g.howmuch) || (!g.cmsnct.isEmpty() && !isAmount(g.cmsnct)))
        return;
    (t.*call)(g);
}
void recvSendMny(T& t, const M& m) { recvGiven(t, m, &T::dts_ZKMny_RspSendMny); }
void recvRecMny(T& t, const M& m) { recvGiven(t, m, &T::dts_ZKMny_RspRecMny); }

// Body is [opmark, own items, prices]. The target is called only when both lists are readable, so
// it never gets one without the other.
void recvSysAll(T& t, const M& m) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    TZKPropsCtList own;
    if (!readCounts(r, 1, own)) return;
    BodyReader prices = r.sequence(2);
    if (!r.ok() || prices.count() > economy::kMaxItems) return;
    QList<TZKPropsNetPtIf> list;
    for (int i = 0; i < prices.count(); ++i) {
        const auto p = trs_SERToPropsNetPtIf(prices.value(i));
        // A price of 0 is kept, a negative one removes just that entry. If no entry passes, the
        // target still gets the call, with an empty price list.
        if (p && p->prp_id > 0 && p->prp_pct_gold >= 0 && p->prp_pct_dmd >= 0 && p->prp_pct_copp >= 0) list.append(*p);
    }
    t.dRec_Sts_SysAllLst(opmark, own, list);
}

// [opmark, amount, received items, items given in addition].
void recvBought(T& t, const M& m,
                void (T::*call)(qint32, const QString&, const TZKPropsCtList&, const TZKPropsCtList&)) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    const QString amount = r.string(1);
    TZKPropsCtList got, given;
    // The order matters: || stops at the first failure, so the lists are read only after opmark
    // and amount are good. An empty list passes, but an element that is not a list drops the
    // message.
    if (!r.ok() || !isAmount(amount) || !readCounts(r, 2, got) || !readCounts(r, 3, given)) return;
    (t.*call)(opmark, amount, got, given);
}
void recvBuy(T& t, const M& m) { recvBought(t, m, &T::dRec_Sts_BuyStsWGold); }
void recvExg(T& t, const M& m) { recvBought(t, m, &T::dRec_Sts_ChgStsWDmd); }

// Like recvBought but with a single item list, so it cannot share that function.
void recvRcy(T& t, const M& m) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    const QString amount = r.string(1);
    TZKPropsCtList back;
    if (!r.ok() || !isAmount(amount) || !readCounts(r, 2, back)) return;
    t.dRec_Sts_RcyStsWCop(opmark, amount, back);
}

// [opmark, code].
void recvRefusal(T& t, const M& m, void (T::*call)(qint32, qint32)) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    const qint32 code = r.integer(1);
    // The code goes on as received, with no range check.
    if (r.ok()) (t.*call)(opmark, code);
}
void recvBuyErr(T& t, const M& m) { recvRefusal(t, m, &T::dRec_Sts_BuyStsWGold_Err); }
void recvExgErr(T& t, const M& m) { recvRefusal(t, m, &T::dRec_Sts_ChgStsWDmd_Err); }
void recvRcyErr(T& t, const M& m) { recvRefusal(t, m, &T::dRec_Sts_RcyStsWCop_Err); }

void recvReward(T& t, const M& m) {
    BodyReader r(m);
    const qint32 stsid = r.integer(0);
    const qint32 scount = r.integer(1);
    // A reward of zero items is not reported.
    if (r.ok() && stsid > 0 && scount > 0) t.dRec_Sts_SysRwdIf(stsid, scount);
}

void recvLck(T& t, const M& m) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    QList<qint32> used;
    TZKPropsCtList got;
    // Used ids come first, then the items received for them; both lists must be readable before
    // the target is called.
    if (!r.ok() || !readIds(r, 1, used) || !readCounts(r, 2, got)) return;
    t.dRec_Sts_Lck(opmark, used, got);
}

void recvUseErr(T& t, const M& m) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    const qint32 stsid = r.integer(1);
    const qint32 errid = r.integer(2);
    // Unlike in recvUsInf, stsid is not required to be positive, so the target may be given 0
    // here.
    if (r.ok()) t.dRec_Sts_LckErr(opmark, stsid, errid);
}

void recvUsInf(T& t, const M& m) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    const qint32 stsid = r.integer(1);
    const QString upstr = r.string(2);
    if (r.ok() && stsid > 0) t.dRec_Sts_UsInf(opmark, stsid, upstr);
}

// The whole body is the list.
void recvOwnUpd(T& t, const M& m) {
    const TKXGONETSERObject* body = m.MSG_Body.get();
    // The list is the body itself, so its type and a null body are tested by hand before a
    // BodyReader is put on it.
    if (!body || body->get_Type() != SER_TAG_SEQUENCE) return;
    BodyReader list(body);
    if (list.count() > economy::kMaxItems) return;
    TZKPropsCtList counts;
    for (int i = 0; i < list.count(); ++i)
        if (const auto c = trs_SERToPropsCtInfo(list.value(i)); c && c->prp_id > 0) counts.append(*c);
    t.dRec_Sts_SfOwnUpd(counts);
}

// For requests whose body is one bare value. Parameters after the first are ignored.
bool single(NetSender& s, qint32 op, const QStringList& p, K kind) {
    return !p.isEmpty() && TKXGONETUtils::do_SendMsg(s, NetSocket::Normal, 0, op, p.first(), int(kind));
}
bool sendUserHold(NetSender& s, const QStringList& p) { return single(s, economyops::kOpUserHold, p, K::String); }
bool sendTrsMny(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, economyops::kOpChangeMoney, p,
                           {K::String, K::Integer, K::Integer, K::String});
}
bool sendSendMny(NetSender& s, const QStringList& p) {
    // The types must follow the order in which dts_ZKMny_AppSendMny lists its texts: the boolean
    // is third here although it is that method's last argument.
    return p.size() == 5 && net::sendFields(s, NetSocket::Normal, economyops::kOpSendMoney, p,
                                            {K::String, K::String, K::Boolean, K::Integer, K::String});
}
bool sendSysAll(NetSender& s, const QStringList& p) { return single(s, economyops::kOpCatalogue, p, K::Integer); }
bool sendLck(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, economyops::kOpEgg, p, {K::Integer, K::Integer});
}
bool sendUsInf(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, economyops::kOpUseInfo, p, {K::Integer, K::Integer, K::String});
}

using Message = RowMessage<T>;

// Each row is name, send function, receive function. nullptr in the send column marks a message
// that is not sent through this table: buying, exchanging and recycling go out through sendItems,
// the others are only received.
constexpr Message::Row kRows[] = {
    {"TXAct_ZkMnyUsRemn", sendUserHold, recvUserHold},
    {"TXAct_ZkMnyTrsMny", sendTrsMny, recvTrsMny},
    {"TXAct_ZkMnySndMny", sendSendMny, recvSendMny},
    {"TXAct_ZkMnyRecMny", nullptr, recvRecMny},
    {"TXAct_STS_SysAllIf", sendSysAll, recvSysAll},
    {"TXAct_STS_BuyWGd", nullptr, recvBuy},
    {"TXAct_STS_BuyWGdErr", nullptr, recvBuyErr},
    {"TXAct_STS_ExgDmd", nullptr, recvExg},
    {"TXAct_STS_ExgDmdErr", nullptr, recvExgErr},
    {"TXAct_STS_RcySf", nullptr, recvRcy},
    {"TXAct_STS_RcySfErr", nullptr, recvRcyErr},
    {"TXAct_STS_RecSysRwd", nullptr, recvReward},
    {"TXAct_STS_UsLck", sendLck, recvLck},
    {"TXAct_STS_UsErr", nullptr, recvUseErr},
    {"TXAct_STS_UsInf", sendUsInf, recvUsInf},
    {"TXAct_STS_SfOwnUpd", nullptr, recvOwnUpd},
};

}  // namespace

void registerEconomyMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXEconomyTarget& target) {
    Message::registerRows(root, sender, target, kRows);
}

bool TKXEconomyRequests::dts_ZKMny_AppUserHold(const QString& usid) {
    return root_.do_SendTrs(economy::kTrsUserHold, {usid});
}

bool TKXEconomyRequests::dts_ZKMny_AppTrsMny(const QString& usid, qint32 frommy, qint32 tomy, const QString& howmuch) {
    // Kinds and amount are checked before anything is turned into text, so a refused call never
    // reaches root_. The amount stays a text all the way to the wire.
    if (!isMoneyKind(frommy) || !isMoneyKind(tomy) || !isAmount(howmuch)) return false;
    return root_.do_SendTrs(economy::kTrsTrsMny, {usid, num(frommy), num(tomy), howmuch});
}

bool TKXEconomyRequests::dts_ZKMny_AppSendMny(const QString& fmusid, const QString& tousid, qint32 whatmy,
                                              const QString& howmuch, bool isusid) {
    if (!isMoneyKind(whatmy) || !isAmount(howmuch)) return false;
    // The boolean is encoded as text by the helper because the parameters are a string list;
    // sendSendMny turns it back into a boolean field.
    return root_.do_SendTrs(economy::kTrsSendMny,
                            {fmusid, tousid, TKXGONETUtils::crt_SERBooleanStrPmt(isusid), num(whatmy), howmuch});
}

bool TKXEconomyRequests::dSnd_Sts_SysAllLst(qint32 opmark) {
    return root_.do_SendTrs(economy::kTrsSysAll, {num(opmark)});
}

// Goes past root_ because a flat list of texts cannot carry nested pairs. With opmark 7 and items
// (3,2) and (5,1) the body is [7, [[3,2], [5,1]]]. An empty list or one above kMaxItems is
// refused, but ids and counts are sent as given.
bool TKXEconomyRequests::sendItems(qint32 op, qint32 opmark, const TZKPropsCtList& ptlst) {
    if (ptlst.isEmpty() || ptlst.size() > economy::kMaxItems) return false;
    SequenceBuilder items;
    for (const TZKPropsCtInfo& c : ptlst) items.sequence(SequenceBuilder().integer(c.prp_id).integer(c.prp_count));
    SequenceBuilder body;
    body.integer(opmark).sequence(items);
    return net::sendBody(sender_, NetSocket::Normal, op, body.build());
}

// Buying, exchanging and recycling share one body layout and differ only in the operation number.
bool TKXEconomyRequests::dSnd_Sts_BuyStsWGold(qint32 opmark, const TZKPropsCtList& ptlst) {
    return sendItems(economyops::kOpBuyGold, opmark, ptlst);
}

bool TKXEconomyRequests::dSnd_Sts_ChgStsWDmd(qint32 opmark, const TZKPropsCtList& ptlst) {
    return sendItems(economyops::kOpExchangeDiamonds, opmark, ptlst);
}

bool TKXEconomyRequests::dSnd_Sts_RcyStsWCop(qint32 opmark, const TZKPropsCtList& ptlst) {
    return sendItems(economyops::kOpRecycleCopper, opmark, ptlst);
}

bool TKXEconomyRequests::dSnd_Sts_Lck(qint32 opmark, qint32 stsid) {
    return root_.do_SendTrs(economy::kTrsLck, {num(opmark), num(stsid)});
}

// The three texts must stay in the order of the types in sendUsInf: integer, integer, string.
bool TKXEconomyRequests::dSnd_Sts_UsInf(qint32 opmark, qint32 stsid, const QString& upstr) {
    return root_.do_SendTrs(economy::kTrsUsInf, {num(opmark), num(stsid), upstr});
}
