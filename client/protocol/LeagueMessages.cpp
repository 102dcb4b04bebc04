/*
 * Carries league requests and answers between typed calls and message bodies. A sender call turns
 * its arguments into a list of texts in a fixed order and hands it to the root with a request
 * number; a message class then checks the texts against field kinds and sends them. In the other
 * direction a message class reads a body by position, checks it as a whole, and only then calls
 * one method of the target, so a malformed body is dropped without a partial result reaching the
 * receiver. The list order in the sender and the kinds in the message class must change together.
 * Registration binds the classes to the names the root knows them by.
 */
#include "LeagueMessages.h"
#include "MessageParams.h"
#include "TargetMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestConverters.h"
#include "client/net/LeagueOps.h"
#include "client/net/TKXGONETUtils.h"

namespace {

using K = FieldKind;
using T = TKXZKJSCntTarget;

// Entries of one received list and ids of one pairing operation.
constexpr int kMaxListEntries = 100000;

// Both ends are allowed: with a last kind of 2, the values 0, 1 and 2 pass while -1 and 3 fail.
bool isGameKind(qint32 kind) { return kind >= 0 && kind <= kLeagueLastGameKind; }
bool isStageOpe(qint32 code) { return code >= 0 && code <= kLeagueLastStageOpe; }
// Narrower than the stage check: 2 is a valid stage operation but not a valid activation.
bool isActivation(qint32 code) { return code == 0 || code == 1; }
// The range starts at 1, so a 0 is refused and cannot pass for a result.
bool isResult(qint32 code) { return code >= kLeagueResultWin && code <= kLeagueResultDraw; }

// Fixes the target type once, so the classes below can reach target_ without repeating the
// template argument. Since T is abstract, target_ refers to an object owned elsewhere.
class LeagueMessage : public TargetMessage<T> {
public:
    using TargetMessage<T>::TargetMessage;
};

// Every element of list a String; false for a list too long or another kind.
bool readStrings(BodyReader& list, QStringList& out) {
    // The limit itself is allowed: 100000 entries pass, 100001 fail before anything is read.
    if (list.count() > kMaxListEntries) return false;
    for (int i = 0; i < list.count(); ++i) out << list.string(i);
    // Single reads are not tested in the loop; the reader's state is asked once at the end. On
    // false, out may already hold some strings, so callers must discard it, as those here do by
    // dropping the message.
    return list.ok();
}

// Every element converted; false for a list too long or an element that is
// no record.
template <typename R, typename Convert>
bool readRecords(BodyReader& list, std::vector<R>& out, Convert convert) {
    // Must stay ahead of reserve, so that a count taken from a received body cannot ask for an
    // outsized allocation.
    if (list.count() > kMaxListEntries) return false;
    out.reserve(size_t(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        // The kind is tested before converting, so the converter is handed only elements that are
        // sequences.
        if (list.kindAt(i) != SER_TAG_SEQUENCE) return false;
        auto record = convert(list.value(i));
        // One element that cannot be converted fails the whole list; records are not skipped,
        // because the receiver could not tell that some were left out.
        if (!record) return false;
        // Moves the record out of the converter's result, which is discarded at the end of the
        // pass.
        out.push_back(std::move(*record));
    }
    return list.ok();
}

// ---- shapes shared by several messages

// A refusal whose body is the code alone.
template <qint32 Refusal>
class MngErrorMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // The refusal number comes from the template argument and not from the body. It is the only
    // thing telling the receiver which request was refused, since all these refusals share one
    // target method.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto code = refusalCode(m.MSG_Body.get());
        // A body without a readable code is dropped, so the receiver gets no invented error code.
        if (!code) return kDropped;
        target_.dRec_JSCnt_MngError(Refusal, *code);
        return 0;
    }
};

// Received and dropped, whatever the body.
class IgnoredMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
};

// [S id, I code] of an answer or refusal.
template <void (T::*Receiver)(const QString&, qint32)>
using IdCodeMessage = TargetIdCodeMessage<T, Receiver>;

// The level id alone, sent and received.
template <qint32 Op, void (T::*Receiver)(const QString&)>
class LevelMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Uses the single-value form because the body is the id itself, not a sequence holding one id;
    // the receiving side below reads it the same way.
    bool do_SendTrs(const QStringList& p) override { return sendSingle(Op, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        const auto id = serString(m.MSG_Body.get());
        if (!id) return kDropped;
        (target_.*Receiver)(*id);
        return 0;
    }
};

// Game kind and the league's information text.
template <qint32 Op>
class CreateMessage : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Only the game kind is checked for its range here; the information text goes out as given.
    bool do_SendTrs(const QStringList& p) override {
        bool ok = false;
        // The order of the tests matters. The size guards p.at(0), and toInt must run before ok is
        // read. Without the ok test a text such as "abc" would convert to 0, which is a valid
        // kind, and be sent; "3" converts well but fails the range.
        return p.size() >= 2 && isGameKind(p.at(0).toInt(&ok)) && ok && send(Op, p, {K::Integer, K::String});
    }
};

// A league root with its levels: root id, all and stage information, the
// all-over flag, then the level records.
template <qint32 Op, std::unique_ptr<TKXZKContestInfo> (*Convert)(const TKXGONETSERObject*),
          void (T::*Receiver)(const TKXZKContestInfo&, const std::vector<TKXZKContestInfo>&)>
class LeagueInfoMessage final : public CreateMessage<Op> {
public:
    using CreateMessage<Op>::CreateMessage;
    // Builds the root and its levels in locals and calls the target only when all of them are
    // accepted. target_ needs this-> because the base class depends on Op, so its members are not
    // found by plain name.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKContestInfo root;
        // Kept apart from the root because the id has to go through set_ContestSeqID, which can
        // refuse it.
        const QString rootid = r.string(0);
        root.zkcnt_allinfo = r.string(1);
        root.zkcnt_stginfo = r.string(2);
        root.zkcnt_allover = r.boolean(3);
        BodyReader list = r.sequence(4);
        std::vector<TKXZKContestInfo> levels;
        // Evaluated left to right: the fields must have been read well before the id is set, and
        // the levels are converted last, once the cheaper tests have passed.
        if (!r.ok() || !root.set_ContestSeqID(rootid) || !readRecords(list, levels, Convert)) return kDropped;
        for (TKXZKContestInfo& level : levels) {
            // Links each level to its root, replacing whatever parent the converter left. This
            // relies on the root's id having been accepted above.
            level.zkcnt_prntseqid = root.zkcnt_seqid;
            // Puts the converted id through the same setter as the root's. A single refused level
            // id drops the entire message, including the levels already handled.
            if (!level.set_ContestSeqID(level.zkcnt_seqid)) return kDropped;
        }
        (this->target_.*Receiver)(root, levels);
        return 0;
    }
};

// Root id, level id, end all levels, delete the league.
template <qint32 Op, void (T::*Receiver)(const TKXZKJSDelete&)>
class DeleteMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Four entries in the order deleteParams builds them; the two flags travel as text up to this
    // point and become booleans in the body.
    bool do_SendTrs(const QStringList& p) override {
        return send(Op, p, {K::String, K::String, K::Boolean, K::Boolean});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKJSDelete del;
        del.rootid = r.string(0);
        del.levelid = r.string(1);
        del.endall = r.boolean(2);
        del.delleague = r.boolean(3);
        // One test covers the four reads above, so none of the values may be used before it.
        if (!r.ok()) return kDropped;
        (target_.*Receiver)(del);
        return 0;
    }
};

// Root id, level id and a code in the range the check allows.
template <qint32 Op, bool (*Valid)(qint32), void (T::*Receiver)(const QString&, const QString&, qint32)>
class LevelCodeMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // The check is a template argument, so stage operations and activations share this code with
    // different ranges: code "2" is sent by the stage class and refused by the activation class.
    bool do_SendTrs(const QStringList& p) override {
        bool ok = false;
        // As with the game kind, ok must be tested after toInt, because unreadable text yields 0
        // and both checks accept 0.
        return p.size() >= 3 && Valid(p.at(2).toInt(&ok)) && ok && send(Op, p, {K::String, K::String, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString rootid = r.string(0);
        const QString levelid = r.string(1);
        const qint32 code = r.integer(2);
        // The received code meets the same range as a sent one, so the receiver can rely on it
        // without testing again.
        if (!r.ok() || !Valid(code)) return kDropped;
        (target_.*Receiver)(rootid, levelid, code);
        return 0;
    }
};

// Root id and level id ask; the answer adds the rows of the level's table.
template <qint32 Op, typename Row, std::unique_ptr<Row> (*Convert)(const TKXGONETSERObject*),
          void (T::*Receiver)(const QString&, const QString&, const std::vector<Row>&)>
class TableMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // The two ids are not the same pair in each use: the tables of pairings send root id and level
    // id, while the team games request sends level id and team pairing id. Hence the neutral names
    // first and second in the answer.
    bool do_SendTrs(const QStringList& p) override { return send(Op, p, {K::String, K::String}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString first = r.string(0);
        const QString second = r.string(1);
        BodyReader list = r.sequence(2);
        std::vector<Row> rows;
        // The rows are converted only if both ids and the list were read; one bad row drops the
        // table rather than showing it incomplete.
        if (!r.ok() || !readRecords(list, rows, Convert)) return kDropped;
        (target_.*Receiver)(first, second, rows);
        return 0;
    }
};

// Root id, level id, operation code, note and the pairing ids.
template <qint32 Op, void (T::*Receiver)(const TKXZKJSVtOpe&)>
class VtOpeMessage final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Only the first four entries have fixed kinds; the entries after them form the list of
    // pairing ids.
    bool do_SendTrs(const QStringList& p) override {
        return sendWithList(Op, p, {K::String, K::String, K::Integer, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKJSVtOpe ope;
        ope.rootid = r.string(0);
        ope.levelid = r.string(1);
        ope.opecode = r.integer(2);
        ope.note = r.string(3);
        BodyReader ids = r.sequence(4);
        // The ids are read straight into the operation. If that fails halfway, the partly filled
        // object is local and is dropped with the message.
        if (!r.ok() || !readStrings(ids, ope.ids)) return kDropped;
        (target_.*Receiver)(ope);
        return 0;
    }
};

// ---- personal leagues

using TXAct_ZKCntCrtNewPsJS = LeagueInfoMessage<leagueops::kOpCreate, trs_SERToCntPSJSInfo, &T::dRec_JSPSCnt_InfoLst>;
using TXAct_ZKCntPsJSDel = DeleteMessage<leagueops::kOpEnd, &T::dRec_JSPSCnt_Del>;
using TXAct_ZKCntPsJSStgOpe = LevelCodeMessage<leagueops::kOpStageOpe, isStageOpe, &T::dRec_JSPSCnt_StgMng>;
using TXAct_ZKCntPsJSGmActv = LevelCodeMessage<leagueops::kOpActivate, isActivation, &T::dRec_JSPSCnt_GMActive>;
using TXAct_ZKCntPsJSVtbIf =
    TableMessage<leagueops::kOpTable, TKXZKCntUsVsTableInfo, trs_SERToCntUsVsTable, &T::dRec_JSPSCnt_VtIfLst>;
using TXAct_ZKCntPsJSVtbOpe = VtOpeMessage<leagueops::kOpPairings, &T::dRec_JSPSCnt_VtIfOpe>;
using TXAct_ZKCntReadyPsJSGm = LevelMessage<leagueops::kOpReady, &T::dRec_JSPSCnt_RdyGm>;
using TXAct_ZKCntCnlRdPsJSGm = LevelMessage<leagueops::kOpCancelReady, &T::dRec_JSPSCnt_CnclRdyGm>;
using TXAct_ZKCntUsAppPsJS_Err = IdCodeMessage<&T::dRec_JSPSCnt_AppPtError>;
using TXAct_ZKCntReadyPsJSGm_Err = IdCodeMessage<&T::dRec_JSPSCnt_RdyGmError>;
using TXAct_ZKCntCnlRdPsJSGm_Err = IdCodeMessage<&T::dRec_JSPSCnt_CnclRdyGmError>;

// 3654 / 3511: the three information texts of a league or level.
class TXAct_ZKCntJSInfUpd final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // The same five positions serve both directions: root id, level id, all information, stage
    // information, level information.
    bool do_SendTrs(const QStringList& p) override {
        return send(leagueops::kOpUpdateInfo, p, {K::String, K::String, K::String, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        QString s[5];
        // A loop suffices because the fields are all strings; the index in s is the position in
        // the body and also the argument position of the target call.
        for (int i = 0; i < 5; ++i) s[i] = r.string(i);
        if (!r.ok()) return kDropped;
        target_.dRec_JSCnt_UpdInfo(s[0], s[1], s[2], s[3], s[4]);
        return 0;
    }
};

// 3657 / 3517: by id or nick; the answer names the user and the standings.
class TXAct_ZKCntUsJSPtpIf final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // The boolean says how to read the text: true for an id, false for a nick.
    bool do_SendTrs(const QStringList& p) override { return send(leagueops::kOpSearch, p, {K::Boolean, K::String}); }
    // The answer always gives both id and nick, whichever of them was used to search.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString usid = r.string(0);
        const QString nick = r.string(1);
        BodyReader list = r.sequence(2);
        std::vector<TKXZKCntUserJSClrPtInfo> standings;
        if (!r.ok() || !readRecords(list, standings, trs_SERToCntUserJSClrPt)) return kDropped;
        target_.dRec_JSCnt_UsPtpInfo(usid, nick, standings);
        return 0;
    }
};

// 3682 / 3595: one user's standing in one level.
class TXAct_ZKCntUsPsJsCrPtf final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    bool do_SendTrs(const QStringList& p) override {
        // The same flag and text as the search, followed by the level id that narrows the answer
        // to one standing.
        return send(leagueops::kOpRefresh, p, {K::Boolean, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString usid = r.string(0);
        const QString nick = r.string(1);
        // A single record here, not a list, so it is converted directly; the result must be tested
        // below before it is dereferenced.
        const auto standing = trs_SERToCntUserJSClrPt(r.value(2));
        if (!r.ok() || !standing) return kDropped;
        target_.dRec_JSCnt_UpdUsPtpInfo(usid, nick, *standing);
        return 0;
    }
};

// 3658 / 3519: the root id alone; 3520 accepts into a level.
class TXAct_ZKCntUsAppPsJS final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(leagueops::kOpApply, p); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString rootid = r.string(0);
        // The request named only the root, so this is where the caller learns which level took the
        // user in.
        const QString levelid = r.string(1);
        if (!r.ok()) return kDropped;
        target_.dRec_JSPSCnt_AppPt(rootid, levelid);
        return 0;
    }
};

// 3562: the new games of league levels.
class TXAct_ZKCntNewPsJSGm final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        std::vector<TKXZKGameInfo> games;
        // The body itself is the list, with no fields before it, so the reader goes to readRecords
        // directly. That makes the isSequence test necessary here, as there is no r.sequence call
        // to report a wrong kind.
        if (!r.isSequence() || !readRecords(r, games, trs_SERToGameInfo)) return kDropped;
        target_.dRec_JSPSCnt_NewCntGame(games);
        return 0;
    }
};

// 3563: root id, level id, removed before play, the game ids.
class TXAct_ZKCntPsJSGmOver final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Covers several games of one level at once: the flag applies to all the ids in the list.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString rootid = r.string(0);
        const QString levelid = r.string(1);
        const bool before = r.boolean(2);
        BodyReader list = r.sequence(3);
        QStringList ids;
        if (!r.ok() || !readStrings(list, ids)) return kDropped;
        target_.dRec_JSPSCnt_CntGmDel(rootid, levelid, before, ids);
        return 0;
    }
};

// 3583: level id, game id, result code, the new league score.
class TXAct_ZKCntUsJSCtScrChg final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString levelid = r.string(0);
        const QString gmid = r.string(1);
        const qint32 result = r.integer(2);
        const qint32 score = r.integer(3);
        // Only the result code has a range, 1 to 3; the score is passed on as any integer that was
        // read.
        if (!r.ok() || !isResult(result)) return kDropped;
        target_.dRec_JSPSCnt_PtpSelfChange(levelid, gmid, result, score);
        return 0;
    }
};

// ---- team leagues and groups

using TXAct_ZKCntCrtNewGrpJS =
    LeagueInfoMessage<leagueops::kOpTeamCreate, trs_SERToCntGrpJSInfo, &T::dRec_JSGrpCnt_InfoLst>;
using TXAct_ZKCntGrpJSDel = DeleteMessage<leagueops::kOpTeamEnd, &T::dRec_JSGRPCnt_Del>;
using TXAct_ZKCntGrpJSStgOpe = LevelCodeMessage<leagueops::kOpTeamStage, isStageOpe, &T::dRec_JSGRPCnt_StgMng>;
using TXAct_ZKCntGrpJSNmVtbIf =
    TableMessage<leagueops::kOpTeamTable, TKXZKCntGrpVsTableInfo, trs_SERToCntGrpVsTable, &T::dRec_JSGRPCnt_VtIfLst>;
using TXAct_ZKCntGrpJSCVtbClrIf =
    TableMessage<leagueops::kOpTeamGames, TKXZKCntUsVsTableInfo, trs_SERToCntUsVsTable, &T::dRec_JsCtGrpVt_ClrUsVtInfo>;
using TXAct_ZKCntGrpJSVtbOpe = VtOpeMessage<leagueops::kOpTeamPairings, &T::dRec_JSGRPCnt_VtIfOpe>;

// 3567: level id, team pairing id, status, winner, result text.
class TXAct_ZKCntGrpJSVtRst final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Status and winner are passed on as read, without a range check, so their meaning is left to
    // the receiver.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString levelid = r.string(0);
        const QString vtid = r.string(1);
        const qint32 status = r.integer(2);
        const qint32 winner = r.integer(3);
        const QString result = r.string(4);
        if (!r.ok()) return kDropped;
        target_.dRec_JSGRPCnt_GRPVtRstIf(levelid, vtid, status, winner, result);
        return 0;
    }
};

// 3584: root id, level id, team pairing id, winner, result text.
class TXAct_ZKCntGrpJSBchGmOver final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    // Close to the message above but not interchangeable: a root id comes first and there is no
    // status, so level id and pairing id sit one position later, while winner and result text stay
    // at 3 and 4.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString rootid = r.string(0);
        const QString levelid = r.string(1);
        const QString vtid = r.string(2);
        const qint32 winner = r.integer(3);
        const QString result = r.string(4);
        if (!r.ok()) return kDropped;
        target_.dRec_JSGRPCnt_VtIfChg(rootid, levelid, vtid, winner, result);
        return 0;
    }
};

// 3670 / 3543: root id, level id, group id, branch id.
class TXAct_ZKCntAppGrpJS final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    bool do_SendTrs(const QStringList& p) override {
        // Group and branch are integers in the body, although the parameter list carries them as
        // decimal text.
        return send(leagueops::kOpTeamApply, p, {K::String, K::String, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString rootid = r.string(0);
        const QString levelid = r.string(1);
        const qint32 grpid = r.integer(2);
        const qint32 bchid = r.integer(3);
        if (!r.ok()) return kDropped;
        target_.dRec_GrpCnt_AppJSPtp(rootid, levelid, grpid, bchid);
        return 0;
    }
};

// 3672 / 3547: as 3670, then the user ids the branch fields.
class TXAct_ZKCntGrpAppUsCTb final : public LeagueMessage {
public:
    using LeagueMessage::LeagueMessage;
    bool do_SendTrs(const QStringList& p) override {
        // Four fixed entries, then the user ids as a list of their own in the body.
        return sendWithList(leagueops::kOpTeamLineUp, p, {K::String, K::String, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString rootid = r.string(0);
        const QString levelid = r.string(1);
        const qint32 grpid = r.integer(2);
        const qint32 bchid = r.integer(3);
        // The member ids are at position 4, after the same four fields as in the application
        // answer.
        BodyReader list = r.sequence(4);
        QStringList ids;
        if (!r.ok() || !readStrings(list, ids)) return kDropped;
        target_.dRec_GrpCnt_AppUsVtp(rootid, levelid, grpid, bchid, ids);
        return 0;
    }
};

// The order must match the kinds in DeleteMessage: two strings, then end all, then delete the
// league. Swapping the flags would still pass the kind check and ask for the wrong thing.
QStringList deleteParams(const TKXZKJSDelete& d) { return {d.rootid, d.levelid, flag(d.endall), flag(d.delleague)}; }

QStringList opeParams(const TKXZKJSVtOpe& o) {
    // The ids are appended flat. With two ids the list has six entries: 0 to 3 are the fixed
    // fields, 4 and 5 the ids that sendWithList separates again.
    return QStringList{o.rootid, o.levelid, QString::number(o.opecode), o.note} + o.ids;
}

}  // namespace

// The kind is not tested here but in CreateMessage, so a chstype of 3 comes back as false with
// nothing sent.
bool TKXZKJSCntSender::dSnd_JSPSCnt_Create(qint32 chstype, const QString& allinfo) {
    return root_.do_SendTrs(3650, {QString::number(chstype), allinfo});
}
bool TKXZKJSCntSender::dSnd_JSPSCnt_Del(const TKXZKJSDelete& del) { return root_.do_SendTrs(3651, deleteParams(del)); }
bool TKXZKJSCntSender::dSnd_JSPSCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode) {
    return root_.do_SendTrs(3652, {rootid, levelid, QString::number(opecode)});
}
// Same parameters as the stage request; only the request number selects the narrower activation
// check, where an opecode of 2 is refused.
bool TKXZKJSCntSender::dSnd_JSPSCnt_GMActive(const QString& rootid, const QString& levelid, qint32 opecode) {
    return root_.do_SendTrs(3653, {rootid, levelid, QString::number(opecode)});
}
// The argument order is the body order, and as all five are strings a mix-up would not be caught
// by any kind check.
bool TKXZKJSCntSender::dSnd_JSCnt_UpdInfo(const QString& rootid, const QString& levelid, const QString& allinfo,
                                          const QString& stginfo, const QString& levelinfo) {
    return root_.do_SendTrs(3654, {rootid, levelid, allinfo, stginfo, levelinfo});
}
bool TKXZKJSCntSender::dSnd_JSPSCnt_VtIfLst(const QString& rootid, const QString& levelid) {
    return root_.do_SendTrs(3655, {rootid, levelid});
}
bool TKXZKJSCntSender::dSnd_JSPSCnt_VtIfOpe(const TKXZKJSVtOpe& ope) { return root_.do_SendTrs(3656, opeParams(ope)); }
// The flag goes first, as the message class expects a boolean before the text.
bool TKXZKJSCntSender::dSnd_JSCnt_UsPtpInfo(bool byid, const QString& text) {
    return root_.do_SendTrs(3657, {flag(byid), text});
}
bool TKXZKJSCntSender::dSnd_JSCnt_UpdUsPtpInfo(bool byid, const QString& text, const QString& levelid) {
    return root_.do_SendTrs(3682, {flag(byid), text, levelid});
}
bool TKXZKJSCntSender::dSnd_JSPSCnt_AppPt(const QString& rootid) { return root_.do_SendTrs(3658, {rootid}); }
bool TKXZKJSCntSender::dSnd_JSPSCnt_RdyGm(const QString& levelid) { return root_.do_SendTrs(3659, {levelid}); }
bool TKXZKJSCntSender::dSnd_JSPSCnt_CnclRdyGm(const QString& levelid) { return root_.do_SendTrs(3660, {levelid}); }
// The team requests from here on mirror the personal ones: the same parameter lists and message
// templates, told apart by their numbers and target methods.
bool TKXZKJSCntSender::dSnd_JSGrpCnt_Create(qint32 chstype, const QString& allinfo) {
    return root_.do_SendTrs(3661, {QString::number(chstype), allinfo});
}
bool TKXZKJSCntSender::dSnd_JSGRPCnt_Del(const TKXZKJSDelete& del) { return root_.do_SendTrs(3662, deleteParams(del)); }
bool TKXZKJSCntSender::dSnd_JSGRPCnt_StgMng(const QString& rootid, const QString& levelid, qint32 opecode) {
    return root_.do_SendTrs(3663, {rootid, levelid, QString::number(opecode)});
}
bool TKXZKJSCntSender::dSnd_JSGRPCnt_VtIfLst(const QString& rootid, const QString& levelid) {
    return root_.do_SendTrs(3664, {rootid, levelid});
}
bool TKXZKJSCntSender::dSnd_JSGRPCnt_VtIfOpe(const TKXZKJSVtOpe& ope) { return root_.do_SendTrs(3666, opeParams(ope)); }
// Takes the level id and the team pairing id, with no root id, although it shares its message
// template with the table requests.
bool TKXZKJSCntSender::dSnd_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid) {
    return root_.do_SendTrs(3665, {levelid, vtid});
}
bool TKXZKJSCntSender::dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid) {
    return root_.do_SendTrs(3670, {rootid, levelid, QString::number(grpid), QString::number(bchid)});
}
bool TKXZKJSCntSender::dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& levelid, qint32 grpid, qint32 bchid,
                                            const QStringList& usids) {
    // The user ids follow the four fixed entries, so adding a fixed field means changing this
    // list, the kinds in the message class and the read positions together.
    return root_.do_SendTrs(3672, QStringList{rootid, levelid, QString::number(grpid), QString::number(bchid)} + usids);
}

// The messages keep using target after this returns, so it must outlive their use.
void registerLeagueMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKJSCntTarget& target) {
// The registered name is the text of the alias, so renaming an alias also changes the name the
// root sees. The aliases also keep template commas out of the macro argument, which would
// otherwise be split.
#define REG(cls) root.registerClassOf<cls>(#cls, sender, target)
    REG(TXAct_ZKCntCrtNewPsJS);
    REG(TXAct_ZKCntPsJSDel);
    REG(TXAct_ZKCntPsJSStgOpe);
    REG(TXAct_ZKCntPsJSGmActv);
    REG(TXAct_ZKCntJSInfUpd);
    REG(TXAct_ZKCntPsJSVtbIf);
    REG(TXAct_ZKCntPsJSVtbOpe);
    REG(TXAct_ZKCntUsJSPtpIf);
    REG(TXAct_ZKCntUsAppPsJS);
    REG(TXAct_ZKCntReadyPsJSGm);
    REG(TXAct_ZKCntCnlRdPsJSGm);
    REG(TXAct_ZKCntNewPsJSGm);
    REG(TXAct_ZKCntPsJSGmOver);
    REG(TXAct_ZKCntUsJSCtScrChg);
    REG(TXAct_ZKCntUsPsJsCrPtf);
    // These three refusals carry an id before the code, so they have target methods of their own
    // instead of the shared management error.
    REG(TXAct_ZKCntUsAppPsJS_Err);
    REG(TXAct_ZKCntReadyPsJSGm_Err);
    REG(TXAct_ZKCntCnlRdPsJSGm_Err);
    REG(TXAct_ZKCntCrtNewGrpJS);
    REG(TXAct_ZKCntGrpJSDel);
    REG(TXAct_ZKCntGrpJSStgOpe);
    REG(TXAct_ZKCntGrpJSNmVtbIf);
    REG(TXAct_ZKCntGrpJSCVtbClrIf);
    REG(TXAct_ZKCntGrpJSVtbOpe);
    REG(TXAct_ZKCntGrpJSVtRst);
    REG(TXAct_ZKCntGrpJSBchGmOver);
    REG(TXAct_ZKCntAppGrpJS);
    REG(TXAct_ZKCntGrpAppUsCTb);
#undef REG
    // Refusals of management and group requests whose body is the code.
    root.registerClassOf<MngErrorMessage<leagueops::kOpCreateRefused>>("TXAct_ZKCntCrtNewPsJS_Err", sender, target);
    // Names are written out because each class is an instance of one template: the constant picks
    // the refusal number reported, the text the name it is registered under. Both must speak of
    // the same request.
    root.registerClassOf<MngErrorMessage<leagueops::kOpEndRefused>>("TXAct_ZKCntPsJSDel_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpStageRefused>>("TXAct_ZKCntPsJSStgOpe_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpActivateRefused>>("TXAct_ZKCntPsJSGmActv_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpInfoRefused>>("TXAct_ZKCntJSInfUpd_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTableRefused>>("TXAct_ZKCntPsJSVtbIf_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpPairingsRefused>>("TXAct_ZKCntPsJSVtbOpe_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpSearchRefused>>("TXAct_ZKCntUsJSPtpIf_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamCreateRefused>>("TXAct_ZKCntCrtNewGrpJS_Err", sender,
                                                                           target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamEndRefused>>("TXAct_ZKCntGrpJSDel_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamStageRefused>>("TXAct_ZKCntGrpJSStgOpe_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamTableRefused>>("TXAct_ZKCntGrpJSNmVtbIf_Err", sender,
                                                                          target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamPairingsRefused>>("TXAct_ZKCntGrpJSVtbOpe_Err", sender,
                                                                             target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamApplyRefused>>("TXAct_ZKCntAppGrpJS_Err", sender, target);
    root.registerClassOf<MngErrorMessage<leagueops::kOpTeamLineUpRefused>>("TXAct_ZKCntGrpAppUsCTb_Err", sender,
                                                                           target);
    // One class under four names, which the macro could not do since it derives the name from the
    // class.
    for (const char* name :
         {"TXAct_ZKCntGrpCtPtIf", "TXAct_ZKCntGrpNowUsTb", "TXAct_ZKCntGrpNowUsTb_Err", "TXAct_ZKCntGrpCtPtIf_Err"})
        root.registerClassOf<IgnoredMessage>(name, sender, target);
}
