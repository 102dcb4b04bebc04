/*
 * Turns received contest-list message bodies into typed records and hands them to a target object,
 * and sends the few requests that ask for such lists. A body is read by position, each list passes
 * through a converter for its record type, and the target is called once with the finished result.
 * A body that fails a check returns kDropped before any target call, so the target never sees half
 * a message. The two register functions at the end tie the message classes to their names, a
 * sender and a target.
 */
#include "ContestListMessages.h"
#include "MessageParams.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestConverters.h"
#include "client/net/ContestOps.h"
#include "client/net/LeagueOps.h"
#include "client/net/TKXGONETUtils.h"

namespace {

using K = FieldKind;

// Entries of one received list.
constexpr int kMaxListEntries = 100000;
// Groups of one registration record.
constexpr int kMaxGroups = 10000;

// Common base that lets a message class implement only the direction it uses. Without an override,
// a received message is ignored with 0, the same value the receivers return on success, and a send
// reports false. Target is a parameter because some messages need only the store interface and
// others the list interface.
template <typename Target>
class ContestMessage : public TKXGONETTransActionBean {
public:
    ContestMessage(NetSender& sender, Target& target) : sender_(sender), target_(target) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage&) override { return 0; }
    bool do_SendTrs(const QStringList&) override { return false; }

protected:
    // The first parameter as the whole body.
    bool sendSingle(qint32 op, const QStringList& p, FieldKind kind) const {
        // The emptiness test must come first, since first() needs a non-empty list. Further
        // parameters are ignored, and kind travels along to say which field type the text stands
        // for.
        return !p.isEmpty() && TKXGONETUtils::do_SendMsg(sender_, NetSocket::Normal, 0, op, p.first(), int(kind));
    }
    // Both are plain references and not owned, so the sender and the target must outlive the
    // message object.
    NetSender& sender_;
    Target& target_;
};

using ContestListMessage = ContestMessage<TKXZKCntListTarget>;
using ContestStoreMessage = ContestMessage<TKXZKCntStoreTarget>;

// Converts every element of a list with the converter; false for a list
// that is too long. Elements that give nothing are skipped.
template <typename T, typename Convert>
bool convertAll(BodyReader& list, std::vector<T>& out, Convert convert) {
    // The size is checked before any conversion, so an oversized list costs no work: 100000
    // entries pass, 100001 fail.
    if (list.count() > kMaxListEntries) return false;
    for (int i = 0; i < list.count(); ++i)
        if (auto record = convert(list.value(i))) out.push_back(std::move(*record));
    // A read failure shows up only here, after the loop, when out may already hold records.
    // Callers must discard out on false.
    return list.ok();
}

// [contest id, [record]...] of a list message.
template <typename T, typename Convert, typename Call>
qint32 receiveList(const TKXGONETSERMessage& m, Convert convert, Call call) {
    // T has to be named by the caller because no argument reveals it, while the converter and the
    // call are deduced. The call runs before this function returns, so a lambda that captures this
    // is fine.
    BodyReader r(m);
    const QString cntid = r.string(0);
    BodyReader list = r.sequence(1);
    std::vector<T> records;
    if (!r.ok() || !convertAll(list, records, convert)) return kDropped;
    call(cntid, records);
    return 0;
}

// 3581: nine lists, the contests of each kind with their games, the own
// league standings, the user-created contests and their games.
class TXAct_ZKCntAllIfUsLogin final : public ContestStoreMessage {
public:
    using ContestStoreMessage::ContestStoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // One reader per list, in the fixed order of the body. The index used here, in the
        // conversions and in the kind check means the same list, so all three must change
        // together.
        BodyReader lists[] = {BodyReader(r.value(0)), BodyReader(r.value(1)), BodyReader(r.value(2)),
                              BodyReader(r.value(3)), BodyReader(r.value(4)), BodyReader(r.value(5)),
                              BodyReader(r.value(6)), BodyReader(r.value(7)), BodyReader(r.value(8))};
        TKXZKCntLoginState s;
        // The chain stops at the first list that fails. What was converted by then sits in the
        // local s and is thrown away with it.
        const bool read = convertAll(lists[0], s.psScore, trs_SERToCntDataPSScr) &&
                          convertAll(lists[1], s.groupScore, trs_SERToCntDataGRPScr) &&
                          convertAll(lists[2], s.psLeagues, trs_SERToCntDataPSJS) &&
                          convertAll(lists[3], s.teamLeagues, trs_SERToCntDataGrpJS) &&
                          convertAll(lists[4], s.psLeagueGames, trs_SERToGameInfo) &&
                          convertAll(lists[5], s.teamLeagueGames, trs_SERToGameInfo) &&
                          convertAll(lists[6], s.standings, trs_SERToCntUserJSClrPt) &&
                          convertAll(lists[7], s.csmContests, trs_SERToContestInfo) &&
                          convertAll(lists[8], s.csmGames, trs_SERToGameInfo);
        // Each of the nine positions must hold a sequence. A single one of another kind drops the
        // whole message, even if the other eight converted well.
        for (int i = 0; i < 9; ++i)
            if (r.kindAt(i) != SER_TAG_SEQUENCE) return kDropped;
        if (!read) return kDropped;
        target_.zkcnt_Rec_IniAllCntAndSelfInfo(s);
        return 0;
    }
};

// 3557: contest, game, status, winner, result text.
class TXAct_ZKCntGmStsChg final : public ContestStoreMessage {
public:
    using ContestStoreMessage::ContestStoreMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const QString gmid = r.string(1);
        const qint32 status = r.integer(2);
        const qint32 winner = r.integer(3);
        const QString result = r.string(4);
        // One check after the five reads covers them all, so no field is used before it.
        if (!r.ok()) return kDropped;
        target_.dRec_CngGmStsChange(cntid, gmid, status, winner, result);
        return 0;
    }
};

// 3679 / 3585 asks; 3586 answers with the players of a level.
class TXAct_ZKCntPSJSUsLst final : public ContestListMessage {
public:
    using ContestListMessage::ContestListMessage;
    // The parameter goes out as a string here, whereas the team registration request further down
    // sends its own as an integer.
    bool do_SendTrs(const QStringList& p) override { return sendSingle(leagueops::kOpPlayers, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return receiveList<TKXZKCsmCntUserInfo>(
            m, trs_SERToCsmCntUserShort,
            [this](const QString& id, const auto& list) { target_.rec_CntUsListInfo(id, list); });
    }
};

// 3680 / 3591 asks; 3592 answers with the results of a personal level.
class TXAct_ZKCntPSJSRstLst final : public ContestListMessage {
public:
    using ContestListMessage::ContestListMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(leagueops::kOpResults, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return receiveList<TKXZKCsmCntUserInfo>(
            m, trs_SERToCsmCntUserShort,
            [this](const QString& id, const auto& list) { target_.rec_JSPS_RstListInfo(id, list); });
    }
};

// 3594: the results of a team level.
class TXAct_ZKCntGRPJSRstLst final : public ContestListMessage {
public:
    using ContestListMessage::ContestListMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        return receiveList<TKXZKCntUntJSGrpInfo>(m, trs_SERToCntUntJSGrp, [this](const QString& id, const auto& list) {
            target_.rec_JSGRP_RstListInfo(id, list);
        });
    }
};

// 3588 and 3590: the body is one level record.
template <std::unique_ptr<TKXZKContestInfo> (*Convert)(const TKXGONETSERObject*)>
class LevelUpdateMessage : public ContestStoreMessage {
public:
    using ContestStoreMessage::ContestStoreMessage;
    // The whole body goes to the converter, without a BodyReader, and the message keeps ownership
    // of it. Both subclasses differ only in their converter and end in the same target method,
    // despite its _PS suffix.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto level = Convert(m.MSG_Body.get());
        if (!level) return kDropped;
        target_.zkcnt_Rec_UpJSCntInfo_PS(*level);
        return 0;
    }
};

class TXAct_ZKCntPSJSUpdAt final : public LevelUpdateMessage<trs_SERToCntPSJSInfo> {
public:
    using LevelUpdateMessage::LevelUpdateMessage;
};

class TXAct_ZKCntGRPJSUpdAt final : public LevelUpdateMessage<trs_SERToCntGrpJSInfo> {
public:
    using LevelUpdateMessage::LevelUpdateMessage;
};

// 3598: level id, champion, runner-up.
class TXAct_JSPSLastGmOverChpIf final : public ContestListMessage {
public:
    using ContestListMessage::ContestListMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString levelid = r.string(0);
        const auto champion = trs_SERToCsmCntUserShort(r.value(1));
        const auto second = trs_SERToCsmCntUserShort(r.value(2));
        // Both players are required: if either converter gives nothing, the message is dropped,
        // which also makes the two dereferences below valid.
        if (!r.ok() || !champion || !second) return kDropped;
        target_.zkcnt_Rec_JSPSLastGmOverChpIf(levelid, *champion, *second);
        return 0;
    }
};

// 3685 / 3603 asks; 3604 answers with [game, level, [group]...] records.
class TXAct_GrpScrRgsIF final : public ContestListMessage {
public:
    using ContestListMessage::ContestListMessage;
    bool do_SendTrs(const QStringList& p) override {
        return sendSingle(contestops::kOpTeamRegistrations, p, K::Integer);
    }
    // Builds one record per element. For example, the body [[3, 2, [11, 12]]] gives a single
    // record with chs_type 3, cnt_level 2 and rgs_grplist 11, 12. One bad record drops the whole
    // message, and a list without records reaches the target as an empty vector.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (r.count() > kMaxListEntries) return kDropped;
        std::vector<TZkGrpCtRgsInfo> records;
        for (int i = 0; i < r.count(); ++i) {
            BodyReader item = r.sequence(i);
            TZkGrpCtRgsInfo record;
            record.chs_type = item.integer(0);
            record.cnt_level = item.integer(1);
            BodyReader groups = item.sequence(2);
            // The group count is tested before the loop, so a record with more than 10000 groups
            // is refused before any is appended.
            if (!r.ok() || groups.count() > kMaxGroups) return kDropped;
            for (int g = 0; g < groups.count(); ++g) record.rgs_grplist.append(groups.integer(g));
            if (!r.ok()) return kDropped;
            records.push_back(std::move(record));
        }
        target_.dRec_GrpScrRgsList(records);
        return 0;
    }
};

}  // namespace

// Registers just the messages that need the store interface, for a caller that has no list target.
void registerContestStoreMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCntStoreTarget& target) {
    root.registerClassOf<TXAct_ZKCntAllIfUsLogin>("TXAct_ZKCntAllIfUsLogin", sender, target);
    root.registerClassOf<TXAct_ZKCntGmStsChg>("TXAct_ZKCntGmStsChg", sender, target);
    root.registerClassOf<TXAct_ZKCntPSJSUpdAt>("TXAct_ZKCntPSJSUpdAt", sender, target);
    root.registerClassOf<TXAct_ZKCntGRPJSUpdAt>("TXAct_ZKCntGRPJSUpdAt", sender, target);
}

// Includes the store messages, passing the list target on as a store target, so a caller with a
// list target needs only this call.
void registerContestListMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCntListTarget& target) {
    registerContestStoreMessages(root, sender, target);
    root.registerClassOf<TXAct_ZKCntPSJSUsLst>("TXAct_ZKCntPSJSUsLst", sender, target);
    root.registerClassOf<TXAct_ZKCntPSJSRstLst>("TXAct_ZKCntPSJSRstLst", sender, target);
    root.registerClassOf<TXAct_ZKCntGRPJSRstLst>("TXAct_ZKCntGRPJSRstLst", sender, target);
    root.registerClassOf<TXAct_JSPSLastGmOverChpIf>("TXAct_JSPSLastGmOverChpIf", sender, target);
    root.registerClassOf<TXAct_GrpScrRgsIF>("TXAct_GrpScrRgsIF", sender, target);
}
