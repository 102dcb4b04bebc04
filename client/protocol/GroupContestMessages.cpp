#include "GroupContestMessages.h"
#include "MessageParams.h"
#include "GroupWire.h"
#include "TargetMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/CKXGOTRANSOBJ.h"
#include "client/net/LeagueOps.h"
#include "client/net/RecordLayout.h"

namespace {

using K = FieldKind;

std::unique_ptr<TKXBnchCntScrHisInfo> toBranchHistory(const TKXGONETSERObject* record) {
    using R = TKXBnchCntScrHisInfo;
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .integer(&R::branchId)
                                              .string(&R::branchName)
                                              .string(&R::branchMngID)
                                              .string(&R::branchMngName)
                                              .integer(&R::branchLevel)
                                              .integer(&R::branchType)
                                              .integer(&R::ChmpCount_ScrCnt)
                                              .integer(&R::ChmpCount_JSCnt)
                                              .integer(&R::ChmpCount_OthCnt)
                                              .integer(&R::ScrCntCout_Win)
                                              .integer(&R::ScrCntCout_Fail)
                                              .integer(&R::ScrCntCout_Stdoff)
                                              .integer(&R::JSCntCout_Win)
                                              .integer(&R::JSCntCout_Fail)
                                              .integer(&R::JSCntCout_Stdoff)
                                              .integer(&R::OthCntCout_Win)
                                              .integer(&R::OthCntCout_Fail)
                                              .integer(&R::OthCntCout_Stdoff);
    return layout.readWhole(record);
}

// 3668 -> 3539 [group]; 3540 the group's contest history.
class TXAct_ZKCntGrpCtScrStcs final : public TargetMessage<TKXGroupContestRecvTarget> {
public:
    using TargetMessage<TKXGroupContestRecvTarget>::TargetMessage;
    bool do_SendTrs(const QStringList& p) override {
        return p.size() == 1 && sendSingle(leagueops::kOpTeamHistory, p, K::Integer);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto history = readGroupContestHistory(m.MSG_Body.get());
        if (!history) return kMalformed;
        target_.dRec_GrpCnt_HisInfo(*history);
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
        if (!r.ok() || !items.isSequence() || items.count() > groupwire::kMaxListRecords) return kMalformed;
        std::vector<TKXGrpBchCntClrInfo> standings;
        for (int k = 0; k < items.count(); ++k) {
            const auto standing = trs_SERToGrpBchCntClr(items.value(k));
            if (!standing) return kMalformed;
            standing->group_id = grpid;
            standings.push_back(std::move(*standing));
        }
        target_.dRec_GrpCnt_JSCtInfo(grpid, standings);
        return 0;
    }
};

}  // namespace

std::unique_ptr<TKXGrpCntHisInfo> readGroupContestHistory(const TKXGONETSERObject* body) {
    using R = TKXGrpCntHisInfo;
    static const RecordLayout<R> layout =
        RecordLayout<R>()
            .integer(&R::Group_ID)
            .integer(&R::ChmpCount_ScrCnt_GO)
            .integer(&R::ChmpCount_ScrCnt_CC)
            .integer(&R::ChmpCount_ScrCnt_IC)
            .integer(&R::ChmpCount_JSCnt_GO)
            .integer(&R::ChmpCount_JSCnt_CC)
            .integer(&R::ChmpCount_JSCnt_IC)
            .integer(&R::ChmpCount_OthCnt_GO)
            .integer(&R::ChmpCount_OthCnt_CC)
            .integer(&R::ChmpCount_OthCnt_IC)
            .custom([](BodyReader& r, int i, R& t) {
                BodyReader items = r.sequence(i);
                if (!r.ok() || !items.isSequence() || items.count() > groupwire::kMaxListRecords) return r.fail();
                for (int k = 0; k < items.count(); ++k) {
                    const auto branch = toBranchHistory(items.value(k));
                    if (!branch) return r.fail();
                    t.addOneBchCntHisInfo(branch.get());
                }
            });
    return layout.readWhole(body);
}

void registerGroupContestMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXGroupContestRecvTarget& target) {
    root.registerClassOf<TXAct_ZKCntGrpCtScrStcs>("TXAct_ZKCntGrpCtScrStcs", sender, target);
    root.registerClassOf<TXAct_ZKCntGrpJSPtpIf>("TXAct_ZKCntGrpJSPtpIf", sender, target);
}
