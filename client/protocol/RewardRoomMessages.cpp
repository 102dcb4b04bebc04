#include "RewardRoomMessages.h"
#include "RowMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/EconomyOps.h"
#include "client/net/TKXGONETUtils.h"

#include <limits>

namespace {

using K = FieldKind;
using T = TKXRewardRoomTarget;
using M = TKXGONETSERMessage;

// A lottery entry: [kind, count text, prop id]; the prop is read only when
// the entry holds more than two values.
std::optional<TKXSelfLotteryInfo> readLotteryEntry(const TKXGONETSERObject* value) {
    BodyReader e(value);
    if (!e.isSequence()) return std::nullopt;
    TKXSelfLotteryInfo info;
    info.lotstone_type = e.integer(0);
    info.lotstone_count = e.string(1);
    if (e.count() > 2) info.lot_wists_id = e.integer(2);
    if (!e.ok()) return std::nullopt;
    return info;
}

// Entries that do not decode are left out. False when the element is not a
// list or is longer than the cap.
bool readLotteryList(BodyReader& r, int index, TKXLotteryList& out) {
    BodyReader list = r.sequence(index);
    if (!r.ok() || list.count() > rewardroom::kMaxList) return false;
    for (int i = 0; i < list.count(); ++i)
        if (const auto e = readLotteryEntry(list.value(i))) out.append(*e);
    return true;
}

// A list of user ids; elements that are not texts are left out.
bool readUserIds(BodyReader& r, int index, QStringList& out) {
    BodyReader list = r.sequence(index);
    if (!r.ok() || list.count() > rewardroom::kMaxList) return false;
    for (int i = 0; i < list.count(); ++i)
        if (const auto id = serString(list.value(i)); id && !id->isEmpty()) out.append(*id);
    return true;
}

// A winner: [country, group, nick, amount].
std::optional<TKXUserRewardInfo> readWinner(const TKXGONETSERObject* value) {
    BodyReader e(value);
    TKXUserRewardInfo w;
    w.usrwd_cuty = e.integer(0);
    w.usrwd_grp = e.integer(1);
    w.usrwd_nick = e.string(2);
    w.usrwd_count = e.integer(3);
    if (!e.ok()) return std::nullopt;
    return w;
}

void recvCmInLottery(T& t, const M& m) {
    BodyReader r(m);
    TKXLotteryRoomEntry e;
    e.rmid = r.integer(0);
    e.nowst = r.integer(1);
    e.cancbuy = r.boolean(2);
    e.lststn = r.integer(3);
    e.opstdwtm = r.integer(4);
    if (!r.ok() || !readUserIds(r, 5, e.rmuslist) || !readLotteryList(r, 6, e.allbuyst) ||
        !readLotteryList(r, 7, e.selfbulist))
        return;
    t.dRec_CmInLotteryRm(e);
}

void recvBuyLottery(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 stntype = r.integer(1);
    const qint32 stncount = r.integer(2);
    const qint32 usstsid = r.integer(3);
    if (r.ok() && stncount >= 0 && usstsid >= 0) t.dRec_BuyLottery(rmid, stntype, stncount, usstsid);
}

// [room id, code].
void recvRefusal(T& t, const M& m, void (T::*call)(qint32, qint32)) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 code = r.integer(1);
    if (r.ok()) (t.*call)(rmid, code);
}
void recvBuyErr(T& t, const M& m) { recvRefusal(t, m, &T::dRec_BuyLottery_Error); }
void recvOpenErr(T& t, const M& m) { recvRefusal(t, m, &T::dRec_OpenBox_Error); }

void recvLotChg(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const bool cancbuy = r.boolean(1);
    TKXLotteryList all;
    if (!r.ok() || !readLotteryList(r, 2, all)) return;
    t.dRec_LotRmChged(rmid, cancbuy, all);
}

void recvLotSelf(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 nowst = r.integer(1);
    const qint32 stntype = r.integer(2);
    const qint32 wincop = r.integer(3);
    if (r.ok() && wincop >= 0) t.dRec_LotSelfRwd(rmid, nowst, stntype, wincop);
}

void recvLotResult(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 nowst = r.integer(1);
    const qint32 stntype = r.integer(2);
    const qint32 dwnxtm = r.integer(3);
    TKXLotteryList all;
    if (!r.ok() || !readLotteryList(r, 4, all)) return;
    t.dRec_LotStgOver(rmid, nowst, stntype, dwnxtm, all);
}

// The whole body is the room id.
void recvRoomId(T& t, const M& m, void (T::*call)(qint32)) {
    if (const auto rmid = serInteger(m.MSG_Body.get())) (t.*call)(*rmid);
}
void recvLotDel(T& t, const M& m) { recvRoomId(t, m, &T::dRec_LotRmDel); }
void recvRwdDel(T& t, const M& m) { recvRoomId(t, m, &T::dRec_RewardRmDel); }

void recvCmInReward(T& t, const M& m) {
    BodyReader r(m);
    TKXRewardRoomEntry e;
    e.rmid = r.integer(0);
    e.nowst = r.integer(1);
    e.allbox = r.integer(2);
    e.rmdbox = r.integer(3);
    if (!r.ok() || !readUserIds(r, 4, e.rmuslist)) return;
    BodyReader winners = r.sequence(5);
    if (!r.ok() || winners.count() > rewardroom::kMaxList) return;
    for (int i = 0; i < winners.count(); ++i)
        if (const auto w = readWinner(winners.value(i))) e.rwduslist.append(*w);
    t.dRec_CmInReWardRm(e);
}

void recvOpenBox(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 nowst = r.integer(1);
    const qint32 rwdcount = r.integer(2);
    const TKXMnyBalances b{r.string(3), r.string(4), r.string(5)};
    if (r.ok()) t.dRec_OpenBox(rmid, nowst, rwdcount, b);
}

void recvRwdChg(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 nowst = r.integer(1);
    const qint32 rmdbox = r.integer(2);
    TKXUserRewardInfo w;
    w.usrwd_cuty = r.integer(3);
    w.usrwd_grp = r.integer(4);
    w.usrwd_nick = r.string(5);
    w.usrwd_count = r.integer(6);
    if (r.ok()) t.dRec_RewardRmChged(rmid, nowst, rmdbox, w);
}

void recvRwdNew(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 nowst = r.integer(1);
    const qint32 allbox = r.integer(2);
    if (r.ok()) t.dRec_RewardRmNewOpen(rmid, nowst, allbox);
}

void recvOnlineTime(T& t, const M& m) {
    BodyReader r(m);
    const qint32 tmct = r.integer(0);
    const qint32 rwdcount = r.integer(1);
    if (r.ok() && tmct >= 0 && rwdcount >= 0) t.dRec_RWOVTMCT(tmct, rwdcount);
}

bool sendBuyLottery(NetSender& s, const QStringList& p) {
    return p.size() >= 4 && net::sendFields(s, NetSocket::Normal, economyops::kOpBuyLottery, p,
                                            {K::Integer, K::Integer, K::Integer, K::Integer});
}
bool single(NetSender& s, qint32 op, const QStringList& p) {
    return !p.isEmpty() && TKXGONETUtils::do_SendMsg(s, NetSocket::Normal, 0, op, p.first(), int(K::Integer));
}
bool sendOpenBox(NetSender& s, const QStringList& p) { return single(s, economyops::kOpOpenBox, p); }
bool sendOnlineTime(NetSender& s, const QStringList& p) { return single(s, economyops::kOpOnlineTime, p); }

using Message = RowMessage<T>;

constexpr Message::Row kRows[] = {
    {"TXAct_CmInLottRm", nullptr, recvCmInLottery}, {"TXAct_BuyLottery", sendBuyLottery, recvBuyLottery},
    {"TXAct_BuyLottery_Err", nullptr, recvBuyErr},  {"TXAct_LottRmChg", nullptr, recvLotChg},
    {"TXAct_LottUsRst", nullptr, recvLotSelf},      {"TXAct_LottResult", nullptr, recvLotResult},
    {"TXAct_LottRmDel", nullptr, recvLotDel},       {"TXAct_CmInRwdRm", nullptr, recvCmInReward},
    {"TXAct_OpenRwdBox", sendOpenBox, recvOpenBox}, {"TXAct_OpenRwdBox_Err", nullptr, recvOpenErr},
    {"TXAct_RwdRmChg", nullptr, recvRwdChg},        {"TXAct_RwdRmDel", nullptr, recvRwdDel},
    {"TXAct_RwdRmNew", nullptr, recvRwdNew},        {"TXAct_RWOVTMCT", sendOnlineTime, recvOnlineTime},
};

QString num(qint64 v) { return QString::number(v); }

}  // namespace

void registerRewardRoomMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXRewardRoomTarget& target) {
    Message::registerRows(root, sender, target, kRows);
}

bool TKXRewardRoomRequests::dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint64 stncount, qint32 usstsid) {
    if (stncount < 0 || stncount > std::numeric_limits<qint32>::max() || usstsid < 0) return false;
    return root_.do_SendTrs(rewardroom::kTrsBuyLottery, {num(rmid), num(stntype), num(stncount), num(usstsid)});
}

bool TKXRewardRoomRequests::dSnd_OpenBox(qint32 rmid) { return root_.do_SendTrs(rewardroom::kTrsOpenBox, {num(rmid)}); }

bool TKXRewardRoomRequests::dSnd_RWOVTMCT(qint32 tmct) {
    return root_.do_SendTrs(rewardroom::kTrsOnlineTime, {num(tmct)});
}
