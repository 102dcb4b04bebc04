/*
 * Links the room betting messages to their target. kRows pairs a message class name with a
 * function that sends it, one that reads it, both or neither, and registerBetMessages registers
 * the rows. Receivers read the body by position, check it and call the target only when the checks
 * pass, so a message that fails them is dropped without notice. TKXBetRequests goes the other way
 * and passes its parameters to the root as texts.
 */
#include "BetMessages.h"
#include "MessageParams.h"
#include "RowMessage.h"
#include "WireAmount.h"

#include "client/model/CKXOrvanLogicDef.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/EconomyOps.h"
#include "client/net/TKXGONETUtils.h"

namespace {

using K = FieldKind;
using T = TKXBetTarget;
using M = TKXGONETSERMessage;

using wire::isAmount;

void recvBsIf(T& t, const M& m) {
    const auto bets = trs_SERToRmBetBsInfo(m.MSG_Body.get());
    if (bets && bets->rbtbs_arct >= 0 && bets->rbtbs_nowa >= 0) t.dRec_NwBet_BsIf(*bets);
}

void recvBsIfChg(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 area = r.integer(1);
    const qint32 status = r.integer(2);
    const QString usid = r.string(3);
    const QString nick = r.string(4);
    const qint32 side = r.integer(5);
    const QString amount = r.string(6);
    const qint32 tool = r.integer(7);
    // One ok() test after the eight reads is enough, since a failure stays with the reader.
    // kSideDraw is accepted here, although dSnd_NwBet_ToBet sends only kSideFirst or kSideSecond.
    if (!r.ok() || area < 0 || side < kSideFirst || side > kSideDraw || !isAmount(amount) || tool < 0) return;
    t.dRec_NwBet_BsIfChg(rmid, area, status, usid, nick, side, amount, tool);
}

// Bettors staking less than nothing are left out.
void dropNegative(TKXZKRmBetAreaIf::BettorMap& side) {
    // erase already returns the entry after the removed one, so the iterator is advanced only when
    // the bettor is kept.
    for (auto it = side.begin(); it != side.end();) it = it->second->rbtus_btct < 0 ? side.erase(it) : std::next(it);
}

void recvClrIf(T& t, const M& m) {
    BodyReader r(m);
    const qint32 opmark = r.integer(0);
    TKXZKRmBetClrInfo record;
    record.rbtcrf_rmid = r.integer(1);
    record.rbtcrf_arct = r.integer(2);
    record.rbtcrf_nowa = r.integer(3);
    record.rbtcrf_status = r.integer(4);
    record.rbtcrf_gmct = r.integer(5);
    record.rbtcrf_fstnk = r.string(6);
    record.rbtcrf_fstlv = r.string(7);
    record.rbtcrf_fstsc = r.string(8);
    record.rbtcrf_sctnk = r.string(9);
    record.rbtcrf_sctlv = r.string(10);
    record.rbtcrf_sctsc = r.string(11);
    BodyReader areas = r.sequence(12);
    if (!r.ok() || record.rbtcrf_arct < 0 || record.rbtcrf_nowa < 0 || record.rbtcrf_gmct < 0) return;
    // The limit counts the areas kept, not the items read, so skipped and duplicate areas use up
    // no place.
    for (int i = 0; i < areas.count() && int(record.rbtcrf_arclif.size()) < roombet::kMaxAreas; ++i) {
        auto area = trs_SERToRmBetAreaIf(areas.value(i));
        // A bad area is left out by itself and the rest of the record still reaches the target,
        // whereas a negative count above drops the whole message.
        if (!area || area->rbtar_id < 1) continue;
        dropNegative(area->rbtar_fst);
        dropNegative(area->rbtar_sct);
        dropNegative(area->rbtar_eqf);
        // The first area of an id wins.
        record.rbtcrf_arclif.try_emplace(area->rbtar_id, std::move(area));
    }
    t.dRec_NwBet_BsClrIf(opmark, record);
}

void recvDoErr(T& t, const M& m) {
    BodyReader r(m);
    const qint32 rmid = r.integer(0);
    const qint32 code = r.integer(1);
    if (r.ok()) t.dRec_NwBet_ToBetErr(rmid, code);
}

void recvAnswer(T& t, const M& m) {
    BodyReader r(m);
    TKXBetAnswer a;
    a.rmid = r.integer(0);
    a.whichstn = r.integer(1);
    a.whatmny = r.integer(2);
    a.howmuch = r.string(3);
    a.goldmy = r.string(4);
    a.silvermy = r.string(5);
    a.coppermy = r.string(6);
    a.errcode = r.integer(7);
    if (r.ok() && isAmount(a.howmuch)) t.dts_ZKMny_RspRmidToBet(a);
}

void recvSettled(T& t, const M& m) {
    BodyReader r(m);
    TKXBetSettled s;
    s.rmid = r.integer(0);
    s.iswin = r.integer(1);
    s.whatmny = r.integer(2);
    s.howbet = r.string(3);
    s.howern = r.string(4);
    s.gmearn = r.string(5);
    s.goldmy = r.string(6);
    s.silvermy = r.string(7);
    s.coppermy = r.string(8);
    if (r.ok() && isAmount(s.howbet) && isAmount(s.howern)) t.dts_ZKMny_RecBetPftLos(s);
}

bool sendClrIf(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, economyops::kOpBetRecord, p, {K::Integer, K::Integer});
}
bool sendDoBet(NetSender& s, const QStringList& p) {
    return net::sendFields(s, NetSocket::Normal, economyops::kOpBet, p,
                           {K::Integer, K::Integer, K::String, K::Integer});
}

// The older scheme's requests: the room alone, and a room's bet.
bool sendOldTotals(NetSender& s, const QStringList& p) {
    // The emptiness test has to come first because first() needs an element. The body is a bare
    // Integer, not a Sequence, hence the single-value do_SendMsg instead of sendFields.
    return !p.isEmpty() &&
           TKXGONETUtils::do_SendMsg(s, NetSocket::Normal, 0, economyops::kOpOldBetTotals, p.first(), int(K::Integer));
}
bool sendOldBet(NetSender& s, const QStringList& p) {
    // The String is the fourth parameter here and the third in sendDoBet, so the two parameter
    // lists are not interchangeable.
    return net::sendFields(s, NetSocket::Normal, economyops::kOpOldBet, p,
                           {K::Integer, K::Integer, K::Integer, K::String});
}

using Message = RowMessage<T>;

constexpr Message::Row kRows[] = {
    // The older scheme's room totals carry nothing the client shows.
    {"TXAct_RmBetInfoChg", nullptr, nullptr},      {"TXAct_RmBetClrInfo", sendOldTotals, nullptr},
    {"TXAct_RmBetAppBet", sendOldBet, recvAnswer}, {"TXAct_RmBetResult", nullptr, recvSettled},
    {"TXAct_YWBetBsInfo", nullptr, recvBsIf},      {"TXAct_YWBetIfChgd", nullptr, recvBsIfChg},
    {"TXAct_YWBetClrIf", sendClrIf, recvClrIf},    {"TXAct_YWBetDoBet", sendDoBet, nullptr},
    {"TXAct_YWBetDoErr", nullptr, recvDoErr},
};

}  // namespace

void registerBetMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXBetTarget& target) {
    Message::registerRows(root, sender, target, kRows);
}

bool TKXBetRequests::dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opmark) {
    return root_.do_SendTrs(roombet::kTrsClrIf, {num(rmid), num(opmark)});
}

bool TKXBetRequests::dSnd_NwBet_ToBet(qint32 rmid, qint32 betdrt, const QString& becount, qint32 usstid) {
    // toLongLong gives 0 for a number that does not fit 64 bits, so the test for <= 0 refuses an
    // overflowing stake as well as a zero one.
    if ((betdrt != kSideFirst && betdrt != kSideSecond) || !isAmount(becount) || becount.toLongLong() <= 0 ||
        usstid < 0)
        return false;
    // The order has to match the kinds in sendDoBet: becount is third and goes out as a String,
    // the other three as Integers.
    return root_.do_SendTrs(roombet::kTrsDoBet, {num(rmid), num(betdrt), becount, num(usstid)});
}
