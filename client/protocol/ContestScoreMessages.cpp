#include "ContestScoreMessages.h"
#include "MessageParams.h"
#include "TargetMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestConverters.h"
#include "client/net/ContestOps.h"
#include "client/net/TKXGONETUtils.h"

namespace {

using K = FieldKind;

constexpr int kMaxListEntries = 100000;
constexpr qint32 kLastGameKind = 4;

bool isGameKind(qint32 kind) { return kind >= 0 && kind <= kLastGameKind; }

class ScoreMessage : public TargetMessage<TKXZKScrCntTarget> {
public:
    using TargetMessage<TKXZKScrCntTarget>::TargetMessage;
};

// Money type and the four amount texts from position first on.
TKXZKCntMoney readMoney(BodyReader& r, int first) {
    TKXZKCntMoney money;
    money.mnytype = r.integer(first);
    money.cntmny = r.string(first + 1);
    money.gdmny = r.string(first + 2);
    money.svmny = r.string(first + 3);
    money.cpmny = r.string(first + 4);
    return money;
}

// An optional trailing Integer: 0 when it is missing or of another kind.
qint32 optionalInteger(BodyReader& r, int index) { return r.kindAt(index) == SER_TAG_INTEGER ? r.integer(index) : 0; }

// [game kind, code] of a refusal.
template <void (TKXZKScrCntTarget::*Receiver)(qint32, qint32)>
class KindCodeMessage final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 kind = r.integer(0);
        const qint32 code = r.integer(1);
        if (!r.ok() || !isGameKind(kind)) return kDropped;
        (target_.*Receiver)(kind, code);
        return 0;
    }
};

// The body a single value of the kind.
template <typename Call>
qint32 single(const TKXGONETSERMessage& m, Call call) {
    return call(m.MSG_Body.get()) ? 0 : kDropped;
}

// 3501: user id, Go, Chinese chess and international chess scores.
class TXAct_ZKCnt_UsScrIni final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString usid = r.string(0);
        const qint32 go = r.integer(1), cc = r.integer(2), ic = r.integer(3);
        if (!r.ok() || usid.isEmpty()) return kDropped;
        target_.dRec_IniScoreUs(usid, go, cc, ic);
        return 0;
    }
};

// 4500: the code alone.
class TXAct_ZKCnt_ErrUsScrIni final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return single(m, [this](const TKXGONETSERObject* body) {
            const auto code = refusalCode(body);
            if (code) target_.dRec_IniScoreUs_Error(*code);
            return code.has_value();
        });
    }
};

bool validCounts(const TZkCtRgsStsInfo& s) { return s.rgs_nowct >= 0 && s.rgs_rstct >= 0; }

// 3601: every registration count.
class TXAct_ZKCnt_RgsStcInfoList final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (!r.isSequence() || r.count() > kMaxListEntries) return kDropped;
        std::vector<TZkCtRgsStsInfo> list;
        for (int i = 0; i < r.count(); ++i) {
            if (r.kindAt(i) != SER_TAG_SEQUENCE) return kDropped;
            const auto entry = trs_SERToCtRgsSts(r.value(i));
            if (!entry || !validCounts(*entry)) return kDropped;
            list.push_back(*entry);
        }
        target_.rec_RgsStcInfo(list);
        return 0;
    }
};

// 3602: one registration count, its limit announced.
class TXAct_ZKCnt_RgsStcInfoUpd final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TZkCtRgsStsInfo entry;
        entry.rgs_id = r.integer(0);
        entry.rgs_nowct = r.integer(1);
        entry.rgs_rstct = r.integer(2);
        if (!r.ok() || !validCounts(entry)) return kDropped;
        target_.rec_RgsStcInfo(entry, true);
        return 0;
    }
};

// 3673 -> 3551 [user, kind, level]; 3552 the registration accepted.
class TXAct_ZKCntAppPsScr final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override {
        return send(contestops::kOpApply, p, {K::String, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKScrCntAppOk reply;
        reply.chstype = r.integer(0);
        reply.money = readMoney(r, 1);
        reply.issyssdmny = r.boolean(6);
        reply.sysusidallct = r.integer(7);
        reply.sysusidrmct = r.integer(8);
        reply.sysallsdct = r.integer(9);
        reply.sysnowsdct = r.integer(10);
        reply.rgsuscount = r.integer(11);
        if (!r.ok() || !isGameKind(reply.chstype)) return kDropped;
        for (const qint32 count :
             {reply.sysusidallct, reply.sysusidrmct, reply.sysallsdct, reply.sysnowsdct, reply.rgsuscount})
            if (count < 0) return kDropped;
        target_.rec_AppScrCnt_Ok(reply);
        return 0;
    }
};

// [kind, money type, amount, gold, silver, copper] of an accepted cancel.
template <void (TKXZKScrCntTarget::*Receiver)(qint32, const TKXZKCntMoney&)>
qint32 receiveCancel(TKXZKScrCntTarget& target, const TKXGONETSERMessage& m) {
    BodyReader r(m);
    const qint32 kind = r.integer(0);
    const TKXZKCntMoney money = readMoney(r, 1);
    if (!r.ok() || !isGameKind(kind)) return kDropped;
    (target.*Receiver)(kind, money);
    return 0;
}

// 3674 -> 3553 [user, kind]; 3554 the cancel accepted.
class TXAct_ZKCntCnlPsScr final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override { return send(contestops::kOpCancel, p, {K::String, K::Integer}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return receiveCancel<&TKXZKScrCntTarget::rec_CancelScrCnt_Ok>(target_, m);
    }
};

// 3555: a score contest's round with its games.
class TXAct_ZKCntNewPsScr final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto data = trs_SERToCntDataPSScr(m.MSG_Body.get());
        if (!data || data->cntinfo.zkcnt_seqid.isEmpty()) return kDropped;
        for (const auto* list : {&data->gmlst_1, &data->gmlst_2, &data->gmlst_3}) {
            if (list->size() > size_t(kMaxListEntries)) return kDropped;
            for (const TKXZKGameInfo& game : *list)
                if (game.zkgm_seqid.isEmpty() || game.zkgm_rmid < 0) return kDropped;
        }
        data->cntinfo.set_ContestSeqID(data->cntinfo.zkcnt_seqid);
        target_.zkcnt_Rec_PsScrCntInfo(*data);
        return 0;
    }
};

// 3556: the own stage over; the reward diamonds may be missing.
class TXAct_ZKCntPsScrRndOver final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKScrCntStgOver over;
        over.cntseqid = r.string(0);
        over.cntstg = r.integer(1);
        over.islststg = r.boolean(2);
        over.isupd = r.boolean(3);
        over.uscntseq = r.integer(4);
        over.money = readMoney(r, 5);
        if (!r.ok()) return kDropped;
        over.rwddmd = optionalInteger(r, 10);
        target_.rec_ScrCntStgOver(over);
        return 0;
    }
};

// Accepted and ignored (3559, 4526).
class Ignored final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
};

// A single String: the contest id (3560, 3580, 3658).
template <void (TKXZKScrCntTarget::*Receiver)(const QString&)>
class ContestIdMessage final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto* text = dynamic_cast<const TKXGONETSERStringObject*>(m.MSG_Body.get());
        if (!text || text->get_Value().isEmpty()) return kDropped;
        (target_.*Receiver)(text->get_Value());
        return 0;
    }
};

// 3582: game kind, new contest score.
class TXAct_ZKCntUsCtScrChg final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 kind = r.integer(0);
        const qint32 score = r.integer(1);
        if (!r.ok() || !isGameKind(kind)) return kDropped;
        target_.zkcnt_Rec_SelfCtScrChg(kind, score);
        return 0;
    }
};

// 3684 -> 3599 the operation as a single Integer; 3600 a single Boolean.
class TXAct_ZKCnt_ScrCntActive final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(contestops::kOpSwitch, p, K::Integer); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto* flag = dynamic_cast<const TKXGONETSERBooleanObject*>(m.MSG_Body.get());
        if (!flag) return kDropped;
        target_.dRec_ZKScrCntAtvNow(flag->get_Value());
        return 0;
    }
};

// 3686 -> 3650 [user, kind, 0]; 3651 the double-score registration accepted.
class TXAct_RgsDBScrCT final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override {
        return send(contestops::kOpDoubleApply, p, {K::String, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 kind = r.integer(0);
        const TKXZKCntMoney money = readMoney(r, 1);
        const bool paid = r.boolean(6);
        const qint32 allowed = r.integer(7);
        const qint32 used = r.integer(8);
        if (!r.ok() || !isGameKind(kind) || allowed < 0 || used < 0) return kDropped;
        target_.rec_AppDBScrCnt_Ok(kind, money, paid, allowed, used);
        return 0;
    }
};

// 3687 -> 3653 [user, kind]; 3654 the double-score cancel accepted.
class TXAct_RgsDBScrCTCnl final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override {
        return send(contestops::kOpDoubleCancel, p, {K::String, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return receiveCancel<&TKXZKScrCntTarget::rec_CancelDBScrCnt_Ok>(target_, m);
    }
};

// 3660 and 3661: the game kind alone.
template <void (TKXZKScrCntTarget::*Receiver)(qint32)>
class KindMessage final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto kind = serInteger(m.MSG_Body.get());
        if (!kind || !isGameKind(*kind)) return kDropped;
        (target_.*Receiver)(*kind);
        return 0;
    }
};

// 3656: a double-score game paired.
class TXAct_TNewDBScrCT final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto data = trs_SERToCntDataDBScr(m.MSG_Body.get());
        if (!data || data->cntinfo.zkcnt_seqid.isEmpty() || data->gminfo.zkgm_seqid.isEmpty() ||
            data->gminfo.zkgm_rmid < 0)
            return kDropped;
        data->cntinfo.set_ContestSeqID(data->cntinfo.zkcnt_seqid);
        target_.rec_NewScrCnt(data->cntinfo, data->gminfo);
        return 0;
    }
};

// 3657: the own double-score game over.
class TXAct_DBScrGmOver final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKDBScrGmOver over;
        over.cntseqid = r.string(0);
        over.gmid = r.string(1);
        over.selfiswin = r.integer(2);
        over.money = readMoney(r, 3);
        if (!r.ok()) return kDropped;
        target_.rec_SelfDBScrCntOver(over);
        return 0;
    }
};

// 3676 -> 3571 [group, branch, [user...]]; 3572 the branch's registration accepted.
class TXAct_ZKCntAppGrpScr final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override {
        if (p.size() < 2) return false;
        bool groupOk = false, branchOk = false;
        const qint32 group = p[0].toInt(&groupOk);
        const qint32 branch = p[1].toInt(&branchOk);
        if (!groupOk || !branchOk) return false;
        net::SequenceBuilder users;
        for (qsizetype i = 2; i < p.size(); ++i) users.string(p[i]);
        return net::sendBody(sender_, NetSocket::Normal, contestops::kOpTeamApply,
                             net::SequenceBuilder().integer(group).integer(branch).sequence(users).build());
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKGrpScrAppOk reply;
        reply.bchid = r.integer(0);
        reply.mnytp = r.integer(1);
        reply.mnyct = r.string(2);
        reply.nowfdct = r.string(3);
        BodyReader users = r.sequence(4);
        reply.rgscount = r.integer(5);
        if (!r.ok() || !users.isSequence() || users.count() > kMaxListEntries || reply.rgscount < 0) return kDropped;
        for (int i = 0; i < users.count(); ++i) reply.uslist << users.string(i);
        if (!users.ok()) return kDropped;
        target_.zkcnt_Rec_GrpScrCt_AppOk(reply);
        return 0;
    }
};

// 3677 -> 3573 [group, branch]; 3574 the branch's cancel accepted.
class TXAct_ZKCntCnlGrpScr final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    bool do_SendTrs(const QStringList& p) override {
        return send(contestops::kOpTeamCancel, p, {K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKGrpScrCancel reply;
        reply.bchid = r.integer(0);
        reply.mnytp = r.integer(1);
        reply.mnyct = r.string(2);
        reply.nowfdct = r.string(3);
        if (!r.ok()) return kDropped;
        target_.zkcnt_Rec_GrpScrCt_Cancel(reply);
        return 0;
    }
};

// 3575: a group score contest's round with its branch pairings and their games.
class TXAct_ZKCntNewGrpScr final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto data = trs_SERToCntDataGRPScr(m.MSG_Body.get());
        if (!data || data->cntinfo.zkcnt_seqid.isEmpty()) return kDropped;
        for (const auto* list : {&data->gmlst_1, &data->gmlst_2}) {
            if (list->size() > size_t(kMaxListEntries)) return kDropped;
            for (const TKXZKCntGroupPtInfo& pairing : *list) {
                if (pairing.gpscrct_cntlist.size() > size_t(kMaxListEntries)) return kDropped;
                for (const TKXZKGameInfo& game : pairing.gpscrct_cntlist)
                    if (game.zkgm_seqid.isEmpty() || game.zkgm_rmid < 0) return kDropped;
            }
        }
        data->cntinfo.set_ContestSeqID(data->cntinfo.zkcnt_seqid);
        target_.zkcnt_Rec_GrpScrCntInfo(*data);
        return 0;
    }
};

// 3576: the own group's branch finished with a place; the reward diamonds may be missing.
class TXAct_ZKCntGrpScrCtSc final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKGrpScrWin win;
        win.cntid = r.string(0);
        win.bchid = r.integer(1);
        win.winseq = r.integer(2);
        win.mnytp = r.integer(3);
        win.winmny = r.string(4);
        win.nowfd = r.string(5);
        if (!r.ok() || win.cntid.isEmpty() || win.winseq < 0) return kDropped;
        win.rwddmd = optionalInteger(r, 6);
        target_.zkcnt_Rec_GrpScrCntSfWin(win);
        return 0;
    }
};

// 4571 and 4573: the code.
template <void (TKXZKScrCntTarget::*Receiver)(qint32)>
class CodeMessage final : public ScoreMessage {
public:
    using ScoreMessage::ScoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return single(m, [this](const TKXGONETSERObject* body) {
            const auto code = refusalCode(body);
            if (code) (target_.*Receiver)(*code);
            return code.has_value();
        });
    }
};

using TXAct_ZKCntAppPsScr_Err = KindCodeMessage<&TKXZKScrCntTarget::rec_AppScrCntError>;
using TXAct_ZKCntCnlPsScr_Err = KindCodeMessage<&TKXZKScrCntTarget::rec_CancelScrCntError>;
using TXAct_RgsDBScrCT_Err = KindCodeMessage<&TKXZKScrCntTarget::rec_AppDBScrCntError>;
using TXAct_RgsDBScrCTCnl_Err = KindCodeMessage<&TKXZKScrCntTarget::rec_CancelDBScrCntError>;
using TXAct_ZKCntPsScrCtAllOver = ContestIdMessage<&TKXZKScrCntTarget::rec_ScrCntDel>;
using TXAct_DBScrCtOver = ContestIdMessage<&TKXZKScrCntTarget::rec_DBScrCntOver>;
using TXAct_RgsDBScrCT_New = KindMessage<qOverload<qint32>(&TKXZKScrCntTarget::rec_AppDBScrCnt_Ok)>;
using TXAct_RgsDBScrCTCnl_New = KindMessage<qOverload<qint32>(&TKXZKScrCntTarget::rec_CancelDBScrCnt_Ok)>;
using TXAct_ZKCntAppGrpScr_Err = CodeMessage<&TKXZKScrCntTarget::ntRec_AppScrPtpError>;
using TXAct_ZKCntCnlGrpScr_Err = CodeMessage<&TKXZKScrCntTarget::ntRec_CancelScrPtpError>;

}  // namespace

void registerContestScoreMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKScrCntTarget& target) {
    root.registerClassOf<TXAct_ZKCnt_UsScrIni>("TXAct_ZKCnt_UsScrIni", sender, target);
    root.registerClassOf<TXAct_ZKCnt_ErrUsScrIni>("TXAct_ZKCnt_ErrUsScrIni", sender, target);
    root.registerClassOf<TXAct_ZKCnt_RgsStcInfoList>("TXAct_ZKCnt_RgsStcInfoList", sender, target);
    root.registerClassOf<TXAct_ZKCnt_RgsStcInfoUpd>("TXAct_ZKCnt_RgsStcInfoUpd", sender, target);
    root.registerClassOf<TXAct_ZKCntAppPsScr>("TXAct_ZKCntAppPsScr", sender, target);
    root.registerClassOf<TXAct_ZKCntAppPsScr_Err>("TXAct_ZKCntAppPsScr_Err", sender, target);
    root.registerClassOf<TXAct_ZKCntCnlPsScr>("TXAct_ZKCntCnlPsScr", sender, target);
    root.registerClassOf<TXAct_ZKCntCnlPsScr_Err>("TXAct_ZKCntCnlPsScr_Err", sender, target);
    root.registerClassOf<TXAct_ZKCntNewPsScr>("TXAct_ZKCntNewPsScr", sender, target);
    root.registerClassOf<TXAct_ZKCntPsScrRndOver>("TXAct_ZKCntPsScrRndOver", sender, target);
    root.registerClassOf<Ignored>("TXAct_ZKCntPsScrIf", sender, target);
    root.registerClassOf<Ignored>("TXAct_ZKCntPsScrIf_Err", sender, target);
    root.registerClassOf<TXAct_ZKCntPsScrCtAllOver>("TXAct_ZKCntPsScrCtAllOver", sender, target);
    root.registerClassOf<TXAct_ZKCntPsScrCtAllOver>("TXAct_ZKCntGrpScrAllOver", sender, target);
    root.registerClassOf<TXAct_ZKCntAppGrpScr>("TXAct_ZKCntAppGrpScr", sender, target);
    root.registerClassOf<TXAct_ZKCntAppGrpScr_Err>("TXAct_ZKCntAppGrpScr_Err", sender, target);
    root.registerClassOf<TXAct_ZKCntCnlGrpScr>("TXAct_ZKCntCnlGrpScr", sender, target);
    root.registerClassOf<TXAct_ZKCntCnlGrpScr_Err>("TXAct_ZKCntCnlGrpScr_Err", sender, target);
    root.registerClassOf<TXAct_ZKCntNewGrpScr>("TXAct_ZKCntNewGrpScr", sender, target);
    root.registerClassOf<TXAct_ZKCntGrpScrCtSc>("TXAct_ZKCntGrpScrCtSc", sender, target);
    root.registerClassOf<Ignored>("TXAct_ZKCntGrpScrIf", sender, target);
    root.registerClassOf<TXAct_ZKCntUsCtScrChg>("TXAct_ZKCntUsCtScrChg", sender, target);
    root.registerClassOf<TXAct_ZKCnt_ScrCntActive>("TXAct_ZKCnt_ScrCntActive", sender, target);
    root.registerClassOf<TXAct_RgsDBScrCT>("TXAct_RgsDBScrCT", sender, target);
    root.registerClassOf<TXAct_RgsDBScrCT_Err>("TXAct_RgsDBScrCT_Err", sender, target);
    root.registerClassOf<TXAct_RgsDBScrCTCnl>("TXAct_RgsDBScrCTCnl", sender, target);
    root.registerClassOf<TXAct_RgsDBScrCTCnl_Err>("TXAct_RgsDBScrCTCnl_Err", sender, target);
    root.registerClassOf<TXAct_RgsDBScrCT_New>("TXAct_RgsDBScrCT_New", sender, target);
    root.registerClassOf<TXAct_RgsDBScrCTCnl_New>("TXAct_RgsDBScrCTCnl_New", sender, target);
    root.registerClassOf<TXAct_TNewDBScrCT>("TXAct_TNewDBScrCT", sender, target);
    root.registerClassOf<TXAct_DBScrGmOver>("TXAct_DBScrGmOver", sender, target);
    root.registerClassOf<TXAct_DBScrCtOver>("TXAct_DBScrCtOver", sender, target);
}
