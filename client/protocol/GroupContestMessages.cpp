#include "GroupContestMessages.h"
#include "MessageParams.h"
#include "GroupWire.h"
#include "TargetMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/LeagueOps.h"

namespace {

using K = FieldKind;

// 3668 -> 3539 [group]; 3540 the group's contest history.
class TXAct_ZKCntGrpCtScrStcs final : public TargetMessage<TKXGroupContestRecvTarget> {
public:
    using TargetMessage<TKXGroupContestRecvTarget>::TargetMessage;
    bool do_SendTrs(const QStringList& p) override {
        return p.size() == 1 && sendSingle(leagueops::kOpTeamHistory, p, K::Integer);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // A short record keeps the later fields' defaults; a branch that does
        // not read is left out.
        target_.dRec_GrpCnt_HisInfo(*trs_SERToGrpCntHis(m.MSG_Body.get()));
        return 0;
    }
};

// 3667 -> 3537 [group]; 3538 [group, [standing]...] the group's branches in
// the current team leagues.
class TXAct_ZKCntGrpJSPtpIf final : public TargetMessage<TKXGroupContestRecvTarget> {
public:
    using TargetMessage<TKXGroupContestRecvTarget>::TargetMessage;
    bool do_SendTrs(const QStringList& p) override {
        return p.size() == 1 && sendSingle(leagueops::kOpTeamStandings, p, K::Integer);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 grpid = r.integer(0);
        BodyReader items = r.sequence(1);
        if (!r.ok() || !items.isSequence() || items.count() > groupwire::kMaxListRecords) return kDropped;
        std::vector<TKXGrpBchCntClrInfo> standings;
        for (int k = 0; k < items.count(); ++k) {
            const auto standing = trs_SERToGrpBchCntClr(items.value(k));
            if (!standing) return kDropped;
            standing->group_id = grpid;
            standings.push_back(std::move(*standing));
        }
        target_.dRec_GrpCnt_JSCtInfo(grpid, standings);
        return 0;
    }
};

}  // namespace

void registerGroupContestMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupContestRecvTarget& target) {
    root.registerClassOf<TXAct_ZKCntGrpCtScrStcs>("TXAct_ZKCntGrpCtScrStcs", sender, target);
    root.registerClassOf<TXAct_ZKCntGrpJSPtpIf>("TXAct_ZKCntGrpJSPtpIf", sender, target);
}
