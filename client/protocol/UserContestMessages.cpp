/*
 * Converts user contest traffic between typed bodies and calls on the contest targets. On receipt
 * a message class reads its fields by position, checks them, and only then calls its target; a
 * body that fails a check returns kDropped and the target hears nothing. Requests leave in two
 * ways: flat ones become string lists that go through the transaction root to a class's
 * do_SendTrs, while those with nested lists are built here and sent directly. The range predicates
 * at the top serve both directions, so a changed range affects what is sent as well as what is
 * accepted.
 */
#include "UserContestMessages.h"
#include "MessageParams.h"
#include "TargetMessage.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestConverters.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/UserContestOps.h"
#include "client/model/GameTypes.h"

#include <algorithm>
#include <limits>

namespace {

using K = FieldKind;
using T = TKXZKCmCTarget;
using net::SequenceBuilder;
using namespace usercontest;

// Stands apart from the running stages 0 to 3, which is why isStage lists values instead of
// testing a range: 3 and 99 pass, 4 and 98 do not.
constexpr qint32 kLastStage = 99;

bool isStage(qint32 v) { return v == 0 || v == 1 || v == 2 || v == 3 || v == kLastStage; }
// A range test, so it relies on the operation constants lying between kOpeContinue and kOpeDelete;
// an operation added outside that span would be refused in requests and in answers until this test
// is widened.
bool isOwnerOpe(qint32 v) { return v >= kOpeContinue && v <= kOpeDelete; }
bool isPairMark(qint32 v) { return v == kPairOwnList || v == kPairRandom; }
bool isVtbOpe(qint32 v) { return v >= kVtbCreateRooms && v <= kVtbMakeReady; }
bool isValidation(qint32 v) { return v >= 0 && v <= kLastValidation; }
bool isCount(qint32 v) { return v >= kFirstCount && v <= kLastCount; }
bool isNotNegative(qint32 v) { return v >= 0; }
// Takes 64 bits so that a text too large for qint32 can still be parsed and then refused:
// 2147483647 passes, 2147483648 does not. The narrowing cast in TXAct_CmC_AddIvt depends on this
// bound.
bool isAmount(qint64 v) { return v >= 0 && v <= std::numeric_limits<qint32>::max(); }

// A decimal Integer parameter inside its range.
bool intParam(const QString& text, bool (*valid)(qint32), qint32& out) {
    bool ok = false;
    // A text that is no number leaves 0 in out, which many of the predicates accept, so the ok
    // flag has to be tested along with the range. Callers here use the verdict and let the send
    // helper parse the text again.
    out = text.toInt(&ok);
    return ok && valid(out);
}

// Appends the texts of a nested list to out. The size is checked before the first read, so an
// oversized list costs no copying, and one ok() after the loop covers the items read. On false,
// out may already hold some entries; the callers then drop the whole message.
bool readStrings(BodyReader& list, QStringList& out) {
    if (list.count() > kMaxListEntries) return false;
    for (int i = 0; i < list.count(); ++i) out << list.string(i);
    return list.ok();
}

// The Integer counterpart of readStrings, with the same bound and the same partly filled out on
// failure. The values themselves are not range checked here.
bool readInts(BodyReader& list, QList<qint32>& out) {
    if (list.count() > kMaxListEntries) return false;
    for (int i = 0; i < list.count(); ++i) out << list.integer(i);
    return list.ok();
}

// Pairing rows by the list rule: a row whose reading fails is skipped, a row
// that ends early keeps the defaults of the fields it lacks. A row with a
// negative round, which no round of the contest is, is skipped too.
bool readRows(const TKXGONETSERObject* list, std::vector<TKXZKCntUsVsTableInfo>& out) {
    const BodyReader rows(list);
    // Shape and size are settled before the converter runs, because these two faults reject the
    // whole list, whereas a fault within a row costs that row alone.
    if (!rows.isSequence() || rows.count() > kMaxListEntries) return false;
    trs_SERToCntUsVsTableList(list, out);
    // Removes rows in place and keeps the order of the rest: rounds 1, -1, 2 become 1, 2. The
    // result is true even when no row remains, so the target can receive an empty list.
    std::erase_if(out, [](const TKXZKCntUsVsTableInfo& row) { return row.usvt_ctrnd < 0; });
    return true;
}

// Order packages by the list rule, within the bound of texts a list holds.
bool readPackages(const TKXGONETSERObject* list, std::vector<TDbListStrPkg>& out) {
    // The nesting is package, row, text. Counting packages alone would not bound the work, since
    // one package can carry many rows, so a first pass adds up the texts of the rows over the
    // packages, and the conversion starts only when the total fits.
    BodyReader packages(list);
    if (!packages.isSequence() || packages.count() > kMaxListEntries) return false;
    int texts = 0;
    for (int i = 0; i < packages.count(); ++i) {
        BodyReader rows = packages.sequence(i);
        // Adds the number of items in row j: a package with two rows of 3 and 4 texts raises the
        // total by 7. The total runs on across packages and is compared after each one, so reading
        // stops at the package that exceeds the bound.
        for (int j = 0; j < rows.count(); ++j) texts += BodyReader(rows.value(j)).count();
        if (texts > kMaxListEntries) return false;
    }
    trs_SERToDbListStrPkgList(list, out);
    return true;
}

// The detail of a contest holds only values the record's operations can use.
bool isSoundDetail(const TKXZKCsmCntClrInfo& c) {
    // One failing term rejects the whole detail, and the caller then drops the message. Zero
    // passes for the counts, fees and funds tested here. kLastSide bounds the number of sides and
    // also the lists held per side, while the larger user and history containers use
    // kMaxListEntries. The size_t casts keep the comparisons with the standard containers unsigned
    // on both sides.
    return isKind(c.zkcsmct_cttype) && is_ValidChessType(c.zkcsmct_chstype) && c.zkcsmct_setcount >= 0 &&
           c.zkcsmct_setcount <= kLastSide && isStage(c.zkcsmct_nowstage) && c.zkcsmct_nowround >= 0 &&
           c.zkcsmct_rstfee >= 0 && c.zkcsmct_owusfund >= 0 && c.zkcsmct_injetmin >= 0 && c.zkcsmct_gdbrgsstus >= 0 &&
           c.zkcsmct_gdbrgsstus <= 3 && isValidation(c.zkcsmct_mngvdst) && c.zkcsmct_plgdwtns >= 0 &&
           c.zkcsmct_plgdwtns <= kLastCount && c.zkcsmct_gpnmlist.size() <= kLastSide &&
           c.zkcsmct_rrgslist.size() <= size_t(kLastSide) && c.zkcsmct_usermap.size() <= size_t(kMaxListEntries) &&
           c.zkcsmct_hisvtlist.size() <= size_t(kMaxListEntries) &&
           std::all_of(c.zkcsmct_jnvtmap.begin(), c.zkcsmct_jnvtmap.end(),
                       [](const auto& e) { return e.second.csmctjvt_count >= 0; });
}

// Fixes the target type once for the contest messages. Because this base does not depend on a
// template parameter, the class templates below can write target_ directly, where
// TargetIdCodeMessage needs this->target_.
class CmCMessage : public TargetMessage<T> {
public:
    using TargetMessage<T>::TargetMessage;
};

// A refusal whose body is the code alone.
template <void (T::*Receiver)(qint32)>
class CodeErr final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The code is passed on whatever its value, since an unknown refusal code is still a refusal.
    // The receiver gets no contest id, so it cannot tell from the message which contest was
    // refused.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 code = r.integer(0);
        if (!r.ok()) return kDropped;
        (target_.*Receiver)(code);
        return 0;
    }
};

// [S id, I code] of an answer or refusal.
template <void (T::*Receiver)(const QString&, qint32)>
using IdCode = TargetIdCodeMessage<T, Receiver>;

// [S contest id, S text], sent and received alike.
template <qint32 Op, void (T::*Receiver)(const QString&, const QString&)>
class IdText final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // Op matters for sending only; the class that handles a received message is chosen by the name
    // it is registered under. Both texts are passed on without a check of their content.
    bool do_SendTrs(const QStringList& p) override { return send(Op, p, {K::String, K::String}); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString id = r.string(0);
        const QString text = r.string(1);
        if (!r.ok()) return kDropped;
        (target_.*Receiver)(id, text);
        return 0;
    }
};

// [I value in its range, I code].
template <bool (*Valid)(qint32), void (T::*Receiver)(qint32, qint32)>
class ValueCode final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // Valid is a template argument, so one class serves different ranges: registration binds it to
    // isKind for a refused creation and to isOrigin for a refused detail request. The range
    // applies to the value alone, and the code may be any Integer.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 value = r.integer(0);
        const qint32 code = r.integer(1);
        if (!r.ok() || !Valid(value)) return kDropped;
        (target_.*Receiver)(value, code);
        return 0;
    }
};

// [S contest id, B flag] sent; [S contest id, B flag, I code] received.
template <qint32 Op, void (T::*Receiver)(const QString&, bool, qint32)>
class IdFlag final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The flag arrives as text, made by flag() in the TKXZKCmCSender methods, and leaves as a
    // Boolean.
    bool do_SendTrs(const QStringList& p) override { return send(Op, p, {K::String, K::Boolean}); }
    // The answer has one field more than the request: the code at index 2. It is handed over
    // together with the flag, so the receiver has to look at the code to learn the outcome.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString id = r.string(0);
        const bool on = r.boolean(1);
        const qint32 code = r.integer(2);
        if (!r.ok()) return kDropped;
        (target_.*Receiver)(id, on, code);
        return 0;
    }
};

// ---- creation, details, registration and investment

// 3801: one contest base record.
class TXAct_CmC_AppCrt final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // Receives only; the inherited do_SendTrs returns false, and a creation is sent by
    // TKXZKCmCSender::dSnd_CmC_AppCrt.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The record is the whole body and goes straight to the converter without a BodyReader, so
        // the null and type tests that come first have to be made by hand.
        if (!m.MSG_Body || m.MSG_Body->get_Type() != SER_TAG_SEQUENCE) return kDropped;
        auto info = trs_SERToContestInfo(m.MSG_Body.get());
        if (!info || !isKind(info->zkcnt_type) || info->zkcnt_usercount < 0) return kDropped;
        target_.dRec_CmC_AppCrt(*info);
        return 0;
    }
};

// 3800 / 3803: origin and contest id; 3804: origin and the detail record.
class TXAct_CmC_ApClrIf final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The size test comes first because p.at needs an existing index. The parsed origin is used
    // for the range check alone; send takes the text from p again and converts it by its kind.
    bool do_SendTrs(const QStringList& p) override {
        qint32 origin = 0;
        return p.size() >= 2 && intParam(p.at(0), isOrigin, origin) &&
               send(usercontestops::kOpDetail, p, {K::Integer, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const qint32 origin = r.integer(0);
        // Item 1 must be a Sequence before it is given to the record converter. The converter can
        // still return nothing, and a converted record can still hold unusable values, hence the
        // second check below.
        if (!r.ok() || !isOrigin(origin) || r.kindAt(1) != SER_TAG_SEQUENCE) return kDropped;
        auto detail = trs_SERToCsmCntClrInfo(r.value(1));
        if (!detail || !isSoundDetail(*detail)) return kDropped;
        target_.dRec_CmC_ApClrIf(origin, *detail);
        return 0;
    }
};

// 3803 / 3816: contest id, side, the attached information; 3817: who
// registered on which side.
class TXAct_CmC_AppRgs final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    bool do_SendTrs(const QStringList& p) override {
        qint32 side = 0;
        return p.size() >= 2 && intParam(p.at(1), isSide, side) &&
               sendWithList(usercontestops::kOpRegister, p, {K::String, K::Integer}, 2);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const QString usid = r.string(1);
        const QString nick = r.string(2);
        const qint32 side = r.integer(3);
        // The side is the one field with a range here; id and nick go to the target as read.
        if (!r.ok() || !isSide(side)) return kDropped;
        target_.dRec_CmC_AppRgs(cntid, usid, nick, side);
        return 0;
    }
};

// 3804 / 3819: contest id, origin, amount text, backed side; 3820 adds the
// investor.
class TXAct_CmC_AddIvt final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    bool do_SendTrs(const QStringList& p) override {
        qint32 origin = 0;
        bool ok = false;
        // The ok flag must be tested after isAmount has made the conversion, and it cannot be left
        // out: the text "abc" converts to 0, which isAmount accepts, and only ok tells it from a
        // real 0. The amount is sent as the original text, not as an Integer.
        return p.size() >= 4 && intParam(p.at(1), isOrigin, origin) && isAmount(p.at(2).toLongLong(&ok)) && ok &&
               send(usercontestops::kOpInvest, p, {K::String, K::Integer, K::String, K::String});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 origin = r.integer(1);
        const QString usid = r.string(2);
        const QString nick = r.string(3);
        const QString count = r.string(4);
        const QString side = r.string(5);
        bool ok = false;
        // The amount is text in the answer too, so it is parsed in 64 bits and bounded by isAmount
        // before the cast to qint32 below, which therefore loses nothing.
        const qint64 amount = count.toLongLong(&ok);
        if (!r.ok() || !isOrigin(origin) || !ok || !isAmount(amount)) return kDropped;
        target_.dRec_CmC_AddIvt(cntid, origin, usid, nick, qint32(amount), side);
        return 0;
    }
};

// 3821: contest id, origin, code.
class TXAct_CmCErr_AddIvt final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The origin is checked as in the successful answer, because the receiver gets it as an
    // argument here as well; the code is not restricted.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 origin = r.integer(1);
        const qint32 code = r.integer(2);
        if (!r.ok() || !isOrigin(origin)) return kDropped;
        target_.dRec_CmC_AddIvtErr(cntid, origin, code);
        return 0;
    }
};

// 3805 / 3822 and 3823: contest id, backed side, minimum investment.
class TXAct_CmC_OwnUpdIvt final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The minimum is the third parameter, after the backed side, and 0 is allowed. Requests and
    // answers use the same order of fields and the same lower bound.
    bool do_SendTrs(const QStringList& p) override {
        qint32 least = 0;
        return p.size() >= 3 && intParam(p.at(2), isNotNegative, least) &&
               send(usercontestops::kOpTerms, p, {K::String, K::String, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const QString side = r.string(1);
        const qint32 least = r.integer(2);
        if (!r.ok() || least < 0) return kDropped;
        target_.dRec_CmC_UpdIvt(cntid, side, least);
        return 0;
    }
};

// ---- management, pairings, stages and rounds

// 3824 / 3613 and 3614: contest id and the kind-16 count.
class TXAct_CmC_MngSPCPlgDws final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The count must lie between kFirstCount and kLastCount in both directions, so a request
    // outside that range returns false and nothing is sent.
    bool do_SendTrs(const QStringList& p) override {
        qint32 count = 0;
        return p.size() >= 2 && intParam(p.at(1), isCount, count) &&
               send(usercontestops::kOpGameCount, p, {K::String, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 count = r.integer(1);
        if (!r.ok() || !isCount(count)) return kDropped;
        target_.dRec_Cmc_MngSpcPlgDws(cntid, count);
        return 0;
    }
};

// 3801 / 3810: contest id and operation; 3811: the stage after it.
class TXAct_CmC_OwnOpe final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The same isOwnerOpe test guards the request, the answer below and the refusal in
    // TXAct_CmCErr_OwnOpe.
    bool do_SendTrs(const QStringList& p) override {
        qint32 ope = 0;
        return p.size() >= 2 && intParam(p.at(1), isOwnerOpe, ope) &&
               send(usercontestops::kOpStageOpe, p, {K::String, K::Integer});
    }
    // Fields are read into the structure first and judged together afterwards; this is harmless
    // because the structure is local and reaches the target only when the checks have passed.
    // Round 0 is accepted, a negative round is not.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKCmCStgOpe ope;
        ope.cntid = r.string(0);
        ope.opemark = r.integer(1);
        ope.ctnowstg = r.integer(2);
        ope.ctnowtrn = r.integer(3);
        ope.stgisactv = r.boolean(4);
        ope.gpgsetord = r.string(5);
        if (!r.ok() || !isOwnerOpe(ope.opemark) || !isStage(ope.ctnowstg) || ope.ctnowtrn < 0) return kDropped;
        target_.dRec_CmC_Ope(ope);
        return 0;
    }
};

// 3812: contest id, operation, code.
class TXAct_CmCErr_OwnOpe final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // Names the refused operation, so the receiver can tell which of several requests on the same
    // contest failed.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 ope = r.integer(1);
        const qint32 code = r.integer(2);
        if (!r.ok() || !isOwnerOpe(ope)) return kDropped;
        target_.dRec_CmC_OpeError(cntid, ope, code);
        return 0;
    }
};

// 3802 / 3813: contest id, the user ids; 3814 adds a mark.
class TXAct_CmC_RgsUsUpd final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The head is one field but at least two parameters are required, so a removal has to name at
    // least one user: the contest id alone returns false and nothing is sent.
    bool do_SendTrs(const QStringList& p) override {
        return sendWithList(usercontestops::kOpRemoveUsers, p, {K::String}, 2);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 mark = r.integer(1);
        // The ids sit in a nested list with a reader of its own. The outer reader is tested first,
        // and readStrings then reports on the list itself.
        BodyReader list = r.sequence(2);
        QStringList ids;
        if (!r.ok() || !readStrings(list, ids)) return kDropped;
        target_.dRec_CmC_RgsUsUpd(cntid, mark, ids);
        return 0;
    }
};

// 3826: contest id, validation mark, group ids.
class TXAct_CmC_MngVdCt final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The mark is held to 0..kLastValidation, the range that dSnd_Cmc_MngVdCnt applies when
    // sending. The group ids are bounded in number, not in value.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 mark = r.integer(1);
        BodyReader list = r.sequence(2);
        QList<qint32> groups;
        if (!r.ok() || !isValidation(mark) || !readInts(list, groups)) return kDropped;
        target_.dRed_Cmc_MngVdCnt(cntid, mark, groups);
        return 0;
    }
};

// 3831: contest id, mark, the new pairings and the user order packages.
class TXAct_CmC_CsCrtVtb final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 mark = r.integer(1);
        // The two lists are taken as raw objects because their converters work on the object
        // itself and not on a reader.
        const TKXGONETSERObject* rowList = r.value(2);
        const TKXGONETSERObject* pkgList = r.value(3);
        std::vector<TKXZKCntUsVsTableInfo> rows;
        std::vector<TDbListStrPkg> pkgs;
        // The checks run from left to right, the cheap ones first, so neither list is converted
        // when the mark is wrong. The lists fail as a pair: when the packages are refused,
        // pairings already read are dropped with them.
        if (!r.ok() || !isPairMark(mark) || !readRows(rowList, rows) || !readPackages(pkgList, pkgs)) return kDropped;
        target_.dRec_CmC_CsVtbLstOk(cntid, mark, rows, pkgs);
        return 0;
    }
};

// 3806 has no frame of its own; 3834: contest id, mark, automatic start,
// note, game ids.
class TXAct_CmC_VtbOpe final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // Receives only; the matching request carries a list and typed fields and is built in
    // TKXZKCmCSender::dSnd_CmC_VtbOpe.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKCmCVtbOpe ope;
        ope.cntid = r.string(0);
        ope.opmark = r.integer(1);
        ope.issysauto = r.boolean(2);
        ope.vtbnote = r.string(3);
        BodyReader list = r.sequence(4);
        // The game ids are read straight into the structure. They come last in the condition, so a
        // wrong operation costs no list reading.
        if (!r.ok() || !isVtbOpe(ope.opmark) || !readStrings(list, ope.gmidlst)) return kDropped;
        target_.dRec_CmC_VtbOpe(ope);
        return 0;
    }
};

// 3808 / 3839 and 3840: contest id and the four clock values.
class TXAct_CmC_GmTmUpd final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    bool do_SendTrs(const QStringList& p) override {
        qint32 v = 0;
        // The second bound lets the loop run over a short list without passing its end. With c1,
        // 3600, 30 it checks indexes 1 and 2, and the size test after it then refuses the request
        // because 3 is less than 5.
        for (int i = 1; i < 5 && i < p.size(); ++i)
            if (!intParam(p.at(i), isNotNegative, v)) return false;
        return p.size() >= 5 &&
               send(usercontestops::kOpGameTime, p, {K::String, K::Integer, K::Integer, K::Integer, K::Integer});
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        TKXOrvanGmTmMng tm;
        // The order of the four values is that of the request and of dSnd_CmC_GmTmUpd. They are
        // bare Integers, so swapping two of them would go unnoticed by the checks.
        tm.tm_all = r.integer(1);
        tm.tm_stp = r.integer(2);
        tm.tm_scnd = r.integer(3);
        tm.tm_scount = r.integer(4);
        if (!r.ok() || tm.tm_all < 0 || tm.tm_stp < 0 || tm.tm_scnd < 0 || tm.tm_scount < 0) return kDropped;
        target_.dRec_CmC_GmTmUpd(cntid, tm);
        return 0;
    }
};

// 3842: contest games, read as league games.
class TXAct_CmC_HsNewGm final : public TKXGONETTransActionBean {
public:
    // Does not derive from CmCMessage because its receiver is the league games' target, not the
    // contest target. The sender goes unused and is accepted so that registration can pass the
    // same kind of arguments as for the other classes.
    TXAct_CmC_HsNewGm(NetSender&, TKXZKJSCntTarget& games) : games_(games) {}
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        if (!r.isSequence() || r.count() > kMaxListEntries) return kDropped;
        std::vector<TKXZKGameInfo> games;
        // One unreadable game drops the whole message, stricter than readRows, which skips a bad
        // row. The games are collected first and delivered in one call, so the target never sees
        // part of a list. An empty Sequence is delivered as an empty list.
        for (int i = 0; i < r.count(); ++i) {
            if (r.kindAt(i) != SER_TAG_SEQUENCE) return kDropped;
            auto game = trs_SERToGameInfo2(r.value(i));
            if (!game) return kDropped;
            games.push_back(std::move(*game));
        }
        games_.dRec_JSPSCnt_NewCntGame(games);
        return 0;
    }

private:
    TKXZKJSCntTarget& games_;
};

// 3843: item 0 unread, contest id, removed before play, game ids.
class TXAct_CmC_GmRmDel final : public TKXGONETTransActionBean {
public:
    // Takes the league games' target for the same reason as TXAct_CmC_HsNewGm, so a removed
    // contest game reaches the receiver that was told of new ones.
    TXAct_CmC_GmRmDel(NetSender&, TKXZKJSCntTarget& games) : games_(games) {}
    bool do_SendTrs(const QStringList&) override { return false; }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        // Reading starts at index 1, and the indexes of the other fields are shifted accordingly.
        const QString cntid = r.string(1);
        const bool beforeplay = r.boolean(2);
        BodyReader list = r.sequence(3);
        QStringList ids;
        if (!r.ok() || !readStrings(list, ids)) return kDropped;
        games_.dRec_JSPSCnt_CntGmDel(QString(), cntid, beforeplay, ids);
        return 0;
    }

private:
    TKXZKJSCntTarget& games_;
};

// 3809 / 3844: the contest id as the whole body; 3845: winner, result and mark.
class TXAct_CmC_GdbNmOver final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // The request and the answer differ in shape: the id goes out as the bare body, without a
    // Sequence around it, while the answer is read as four fields.
    bool do_SendTrs(const QStringList& p) override { return sendSingle(usercontestops::kOpEnd, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const QString winner = r.string(1);
        const QString winscr = r.string(2);
        const qint32 mark = r.integer(3);
        // The mark has a lower bound only. Winner and result are texts and are passed on as read.
        if (!r.ok() || mark < 0) return kDropped;
        target_.dRec_CmC_GdbNmOverOk(cntid, winner, winscr, mark);
        return 0;
    }
};

// 3811 / 3853: the contest id as the whole body; 3854: the same.
class TXAct_CmC_MngDestroy final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    bool do_SendTrs(const QStringList& p) override { return sendSingle(usercontestops::kOpDestroy, p, K::String); }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        // The body is the String itself, so it is converted as a whole instead of being read by
        // index; a body that yields no string is dropped.
        const auto id = serString(m.MSG_Body.get());
        if (!id) return kDropped;
        target_.dRec_Cmc_MngDestroyOk(*id);
        return 0;
    }
};

// 3856: contest id and the next round's pairings.
class TXAct_CmC_CsToNextRnd final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // Uses readRows as TXAct_CmC_CsCrtVtb does, so the same rows are skipped, and the target may
    // receive fewer pairings than were sent, or none.
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const TKXGONETSERObject* list = r.value(1);
        std::vector<TKXZKCntUsVsTableInfo> rows;
        if (!r.ok() || !readRows(list, rows)) return kDropped;
        target_.dRec_CmC_CsToNextRnd(cntid, rows);
        return 0;
    }
};

// 3858: the result of a manager's registration of users by nick.
class TXAct_CmC_MngURgsOpe final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 side = r.integer(1);
        const qint32 code = r.integer(2);
        BodyReader okList = r.sequence(3);
        BodyReader failList = r.sequence(4);
        QStringList done, failed;
        // The two lists are independent, one for the users done and one for those failed, so their
        // sizes are not compared. If either cannot be read, neither is reported. The code is
        // passed on without a range.
        if (!r.ok() || !isSide(side) || !readStrings(okList, done) || !readStrings(failList, failed)) return kDropped;
        target_.dRec_Cmc_MngURgsOpe(cntid, side, code, done, failed);
        return 0;
    }
};

// 3859: users a manager registered, ids and nicks.
class TXAct_CmC_MngURgs final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 side = r.integer(1);
        BodyReader idList = r.sequence(2);
        BodyReader nickList = r.sequence(3);
        QStringList ids, nicks;
        // The two lists are parallel: the nick at a position belongs to the id at the same
        // position. Three ids with two nicks would leave an id without its nick, so unequal
        // lengths drop the message before the target can index one list by the other.
        if (!r.ok() || !isSide(side) || !readStrings(idList, ids) || !readStrings(nickList, nicks) ||
            ids.size() != nicks.size())
            return kDropped;
        target_.dRec_Cmc_MngURgs(cntid, side, ids, nicks);
        return 0;
    }
};

// 3812 / 3860 and 3861: contest id, old and new side, user ids.
class TXAct_CmC_RgsUsMove final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    // One variable takes both sides in turn, since only the verdicts count. The least count of 3
    // equals the head, so unlike the removal in TXAct_CmC_RgsUsUpd a move with no user ids still
    // goes out, with an empty list.
    bool do_SendTrs(const QStringList& p) override {
        qint32 side = 0;
        return p.size() >= 3 && intParam(p.at(1), isSide, side) && intParam(p.at(2), isSide, side) &&
               sendWithList(usercontestops::kOpMoveUsers, p, {K::String, K::Integer, K::Integer}, 3);
    }
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        const QString cntid = r.string(0);
        const qint32 from = r.integer(1);
        const qint32 to = r.integer(2);
        BodyReader list = r.sequence(3);
        QStringList ids;
        // Both sides are checked before the ids are read, as the receiver gets them as the origin
        // and destination of the listed users.
        if (!r.ok() || !isSide(from) || !isSide(to) || !readStrings(list, ids)) return kDropped;
        target_.dRec_CmC_RgsUsMove(cntid, from, to, ids);
        return 0;
    }
};

// 3867: a kind-16 entrant's counts, score, rank, stages and status.
class TXAct_CmC_PlgUsStChg final : public CmCMessage {
public:
    using CmCMessage::CmCMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& m) override {
        BodyReader r(m);
        TKXZKCmCPlgUsSt st;
        st.cntid = r.string(0);
        st.usid = r.string(1);
        // Nine Integers follow the two texts by position alone, so this order is part of the
        // message format and must not be rearranged.
        st.ctwin = r.integer(2);
        st.ctlos = r.integer(3);
        st.ctstf = r.integer(4);
        st.ctlev = r.integer(5);
        st.usscr = r.integer(6);
        st.usseq = r.integer(7);
        st.nowstg = r.integer(8);
        st.hisstg = r.integer(9);
        st.ussts = r.integer(10);
        if (!r.ok()) return kDropped;
        // The score usscr is missing from this list on purpose of range: it may be negative, while
        // counts, rank, stages and status may not. One negative value among those drops the
        // message.
        for (const qint32 v : {st.ctwin, st.ctlos, st.ctstf, st.ctlev, st.usseq, st.nowstg, st.hisstg, st.ussts})
            if (v < 0) return kDropped;
        target_.dRec_Cmc_PlgUsStChg(st);
        return 0;
    }
};

// The frame of a request built here: head op, body, written as it is.
bool sendBuilt(NetSender& net, qint32 op, SequenceBuilder& body) {
    // Used by the sender methods whose body has nested lists or typed fields that a flat list of
    // strings cannot express. They bypass the root, so their parameter checks have to stand in the
    // methods themselves.
    return net::sendBody(net, NetSocket::Normal, op, body.build());
}

// Wraps the texts in their given order; an empty list gives an empty Sequence, which keeps the
// position of the fields after it in the enclosing body.
SequenceBuilder strings(const QStringList& texts) {
    SequenceBuilder seq;
    for (const QString& t : texts) seq.string(t);
    return seq;
}

// The Integer counterpart of strings, with the same handling of an empty list.
SequenceBuilder ints(const QList<qint32>& values) {
    SequenceBuilder seq;
    for (const qint32 v : values) seq.integer(v);
    return seq;
}

}  // namespace

bool TKXZKCmCSender::dSnd_CmC_AppCrt(const TKXZKCmCCreate& c) {
    // The checks come before any building, so a refused creation sends nothing. Zero is accepted
    // for the amounts and counts tested here, and the two lists held per side may have at most
    // kLastSide entries.
    if (!isKind(c.cmctp) || !is_ValidChessType(c.chstp) || c.usrgsmny < 0 || c.ownoffer < 0 || c.actminct < 0 ||
        c.maxct < 0 || c.rndcut < 0 || c.dbstnms.size() > kLastSide || c.rgslmtlst.size() > size_t(kLastSide))
        return false;
    // The nested parts are completed first and appended to the body at the end. The clock has the
    // same order as in TXAct_CmC_GmTmUpd, here as a Sequence of its own.
    SequenceBuilder clock;
    clock.integer(c.cmctmruobj.tm_all)
        .integer(c.cmctmruobj.tm_stp)
        .integer(c.cmctmruobj.tm_scnd)
        .integer(c.cmctmruobj.tm_scount);
    SequenceBuilder limits;
    for (const TKXZKCsmCntRgsRstnInfo& lmt : c.rgslmtlst)
        limits.sequence(SequenceBuilder().integer(lmt.csmctrgs_mark).sequence(strings(lmt.csmctrgs_dsc)));
    SequenceBuilder rows;
    // The map key is not sent; the row carries its own rwd_seq. Rows follow the iteration order of
    // the map.
    for (const auto& [seq, row] : c.rwdmng.Rwd_ListMap)
        rows.sequence(SequenceBuilder().integer(row.rwd_seq).integer(row.rwd_cop).integer(row.rwd_dmd));
    SequenceBuilder rewards;
    // Two flags come before the rows, so two reward rows give [B, B, [[I, I, I], [I, I, I]]].
    rewards.boolean(c.rwdmng.Is_RwdToGrpAll).boolean(c.rwdmng.Is_RwdRulVad).sequence(rows);
    SequenceBuilder body;
    // The fields carry no names, so their place in this chain is their meaning. Inserting or
    // moving one shifts those after it, and two neighbours of the same type could be swapped
    // without any error here.
    body.string(c.cmcname)
        .integer(c.cmctp)
        .integer(c.chstp)
        .integer(c.stdopmk)
        .integer(c.rndcut)
        .integer(c.usrgsmny)
        .integer(c.ownoffer)
        .string(c.ownasgwn)
        .boolean(c.pmtactmny)
        .integer(c.actminct)
        .boolean(c.gpgisrmd)
        .boolean(c.isfullscreen)
        .boolean(c.gocanjudge)
        .boolean(c.rgsadif)
        .integer(c.maxct)
        .integer(c.gmgoroad)
        .string(c.cmcnote)
        .string(c.cmcstgnote)
        .sequence(clock)
        .sequence(strings(c.dbstnms))
        .sequence(limits)
        .sequence(rewards);
    return sendBuilt(net_, usercontestops::kOpCreate, body);
}

// The room ids go as Integers in a nested list, without a check of their number or value. The
// answer is registered below as an id with a code.
bool TKXZKCmCSender::dSnd_Cmc_MngRmDel(const QString& cntid, const QList<qint32>& rmidlst) {
    SequenceBuilder body;
    body.string(cntid).sequence(ints(rmidlst));
    return sendBuilt(net_, usercontestops::kOpRoomDelete, body);
}

bool TKXZKCmCSender::dSnd_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst) {
    // The same predicate guards the received notice, so a mark that could not come back is not
    // sent either.
    if (!isValidation(opemark)) return false;
    SequenceBuilder body;
    body.string(cntid).integer(opemark).sequence(ints(gpidlst));
    return sendBuilt(net_, usercontestops::kOpValidate, body);
}

bool TKXZKCmCSender::dSnd_CmC_CsVtbLst(const QString& cntid, qint32 opmark, const std::vector<TDbListStrPkg>& pkgs) {
    if (!isPairMark(opmark)) return false;
    SequenceBuilder list;
    // A package is wrapped twice, as a Sequence holding one Sequence of texts, which is the depth
    // that readPackages expects. Packages {a, b} and {c} become [[[a, b]], [[c]]], three texts by
    // its count.
    for (const TDbListStrPkg& pkg : pkgs) list.sequence(SequenceBuilder().sequence(strings(pkg.str_list)));
    SequenceBuilder body;
    body.string(cntid).integer(opmark).sequence(list);
    return sendBuilt(net_, usercontestops::kOpPairingTable, body);
}

bool TKXZKCmCSender::dSnd_CmC_VtbOpe(const QString& cntid, qint32 opmark, bool sysautogm, const QString& vtbnote,
                                     const QStringList& gmidlst) {
    // The operation is the one value checked; the note and the game ids go as given, and an empty
    // id list is sent as an empty Sequence.
    if (!isVtbOpe(opmark)) return false;
    SequenceBuilder body;
    body.string(cntid).integer(opmark).boolean(sysautogm).string(vtbnote).sequence(strings(gmidlst));
    return sendBuilt(net_, usercontestops::kOpGamesOpe, body);
}

bool TKXZKCmCSender::dSnd_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, const QStringList& usnklst) {
    // A registration without nicks returns false at once, as does an unknown side. The users are
    // named by nick here, and the outcome comes back through TXAct_CmC_MngURgsOpe.
    if (usnklst.isEmpty() || !isSide(rgsset)) return false;
    SequenceBuilder body;
    body.string(cntid).integer(rgsset).sequence(strings(usnklst));
    return sendBuilt(net_, usercontestops::kOpMngRegister, body);
}

// From here on the methods turn their arguments into strings and leave the checks to the
// do_SendTrs of the message class. The number is a transaction id of the root, not the op in the
// frame, which comes from usercontestops. The order of the strings must match the kinds listed in
// that class.
bool TKXZKCmCSender::dSnd_CmC_ApClrIf(qint32 reqidx, const QString& cmcseqid) {
    return root_.do_SendTrs(3800, {QString::number(reqidx), cmcseqid});
}
bool TKXZKCmCSender::dSnd_CmC_AppRgs(const QString& cntid, qint32 rgsset, const QStringList& rgsattif) {
    // The attached texts are flattened behind the two head values, and sendWithList later gathers
    // that tail into a nested list again.
    return root_.do_SendTrs(3803, QStringList{cntid, QString::number(rgsset)} + rgsattif);
}
bool TKXZKCmCSender::dSnd_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtcount,
                                     const QString& assigwin) {
    // The amount stays text as entered; TXAct_CmC_AddIvt refuses it unless it is a whole number
    // from 0 to 2147483647.
    return root_.do_SendTrs(3804, {cntid, QString::number(clintmk), ivtcount, assigwin});
}
bool TKXZKCmCSender::dSnd_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct) {
    // The minimum is the last of the three strings, the position at which TXAct_CmC_OwnUpdIvt
    // checks it.
    return root_.do_SendTrs(3805, {cntid, assigwin, QString::number(minvtct)});
}
bool TKXZKCmCSender::dSnd_CmC_Ope(const QString& cntid, qint32 opemark) {
    // Request ids and received ops are separate number ranges that overlap, so 3801 here selects
    // an owner's operation and has nothing to do with a received message of the same number.
    return root_.do_SendTrs(3801, {cntid, QString::number(opemark)});
}
bool TKXZKCmCSender::dSnd_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst) {
    // With no user ids the list holds the contest id alone, which TXAct_CmC_RgsUsUpd refuses, so
    // the call returns false.
    return root_.do_SendTrs(3802, QStringList{cntid} + mvuslst);
}
bool TKXZKCmCSender::dSnd_CmC_StgIfUpd(const QString& cntid, const QString& newstgif) {
    return root_.do_SendTrs(3807, {cntid, newstgif});
}
// The four clock values are turned into text in the order total, stp, snd, sdct; a negative one is
// refused in TXAct_CmC_GmTmUpd, not here.
bool TKXZKCmCSender::dSnd_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct) {
    return root_.do_SendTrs(
        3808, {cntid, QString::number(alltm), QString::number(stptm), QString::number(sndtm), QString::number(sdct)});
}
// The single string becomes the entire body of the request, as it does in dSnd_Cmc_MngDestroy.
bool TKXZKCmCSender::dSnd_CmC_GdbNmOver(const QString& cntid) { return root_.do_SendTrs(3809, {cntid}); }
bool TKXZKCmCSender::dSnd_Cmc_MngPreDel(const QString& cntid, const QString& predelnote) {
    return root_.do_SendTrs(3810, {cntid, predelnote});
}
bool TKXZKCmCSender::dSnd_Cmc_MngDestroy(const QString& cntid) { return root_.do_SendTrs(3811, {cntid}); }
bool TKXZKCmCSender::dSnd_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset,
                                        const QStringList& mvuslst) {
    // The old side comes before the new one. Both are plain Integers, so exchanging them would
    // pass the checks and move the users the other way.
    return root_.do_SendTrs(3812, QStringList{cntid, QString::number(oriset), QString::number(newset)} + mvuslst);
}
bool TKXZKCmCSender::dSnd_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy) {
    // The flag has to become text to fit the string list; IdFlag turns it back into a Boolean for
    // the body.
    return root_.do_SendTrs(3814, {cntid, flag(isdordy)});
}
bool TKXZKCmCSender::dSnd_Cmc_PlgActvGm(const QString& cntid, bool isdoactv) {
    return root_.do_SendTrs(3815, {cntid, flag(isdoactv)});
}
bool TKXZKCmCSender::dSnd_Cmc_MngSpcGtmLst(const QString& cntid, const QString& gtmlst) {
    return root_.do_SendTrs(3823, {cntid, gtmlst});
}
bool TKXZKCmCSender::dSnd_Cmc_MngSpcPlgDws(const QString& cntid, qint32 dwcts) {
    // The count is checked against its range in TXAct_CmC_MngSPCPlgDws, so a false result can mean
    // a refused value as well as a failed send.
    return root_.do_SendTrs(3824, {cntid, QString::number(dwcts)});
}

// Binds the message names to their classes. The message objects keep references to the sender and
// the targets, not copies, so these must live as long as the messages are in use.
void registerUserContestMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXZKCmCTarget& target,
                                 TKXZKJSCntTarget& games) {
// The macro takes the registered name from the class identifier, so renaming a class listed here
// also changes the name the root knows it by. It fits only classes built from the sender and the
// contest target.
#define REG(cls) root.registerClassOf<cls>(#cls, sender, target)
    REG(TXAct_CmC_AppCrt);
    REG(TXAct_CmC_ApClrIf);
    REG(TXAct_CmC_AppRgs);
    REG(TXAct_CmC_AddIvt);
    REG(TXAct_CmCErr_AddIvt);
    REG(TXAct_CmC_OwnUpdIvt);
    REG(TXAct_CmC_MngSPCPlgDws);
    REG(TXAct_CmC_OwnOpe);
    REG(TXAct_CmCErr_OwnOpe);
    REG(TXAct_CmC_RgsUsUpd);
    REG(TXAct_CmC_MngVdCt);
    REG(TXAct_CmC_CsCrtVtb);
    REG(TXAct_CmC_VtbOpe);
    REG(TXAct_CmC_GmTmUpd);
    REG(TXAct_CmC_GdbNmOver);
    REG(TXAct_CmC_MngDestroy);
    REG(TXAct_CmC_CsToNextRnd);
    REG(TXAct_CmC_MngURgsOpe);
    REG(TXAct_CmC_MngURgs);
    REG(TXAct_CmC_RgsUsMove);
    REG(TXAct_CmC_PlgUsStChg);
#undef REG
    // Registered outside the macro because these two are constructed with games instead of target.
    root.registerClassOf<TXAct_CmC_HsNewGm>("TXAct_CmC_HsNewGm", sender, games);
    root.registerClassOf<TXAct_CmC_GmRmDel>("TXAct_CmC_GmRmDel", sender, games);
    // An instance of a template has no plain identifier to take a name from, so the name is
    // written out. Each distinct pair of op and receiver is a class of its own, which lets one
    // template serve several registrations.
    root.registerClassOf<IdText<usercontestops::kOpGameTimes, &T::dRec_Cmc_MngSpcGtmLst>>("TXAct_CmC_MngSPCGTmLst",
                                                                                          sender, target);
    root.registerClassOf<IdText<usercontestops::kOpStageText, &T::dRec_CmC_StgIfUpd>>("TXAct_CmC_StgIfUpd", sender,
                                                                                      target);
    root.registerClassOf<IdText<usercontestops::kOpPreDelete, &T::dRec_Cmc_MngPreDelOk>>("TXAct_CmC_MngPreDel", sender,
                                                                                         target);
    // The flag messages answer with a code as well, so their receivers take three arguments,
    // unlike those of IdText.
    root.registerClassOf<IdFlag<usercontestops::kOpReady, &T::dRec_Cmc_PlgRdyOrNotGm>>("TXAct_CmC_PGmRdyOrNt", sender,
                                                                                       target);
    root.registerClassOf<IdFlag<usercontestops::kOpActivate, &T::dRec_Cmc_PlgActvGm>>("TXAct_CmC_PGmActvOrNt", sender,
                                                                                      target);
    // The first template argument chooses the range for the leading value; a refusal whose value
    // lies outside it is dropped and never reaches the receiver.
    root.registerClassOf<ValueCode<isKind, &T::dRec_CmC_AppCrt_Err>>("TXAct_CmCErr_AppCrt", sender, target);
    root.registerClassOf<ValueCode<isOrigin, &T::dRec_CmC_ApClrIf_Err>>("TXAct_CmCErr_ApClrIf", sender, target);
    // The template has to match the body of the refusal: IdCode reads an id and then a code, so a
    // message carrying the code alone belongs with the CodeErr group below.
    root.registerClassOf<IdCode<&T::dRec_Cmc_MngRmDel>>("TXAct_CmC_MngRmDel", sender, target);
    root.registerClassOf<IdCode<&T::dRec_CmC_AppRgsErr>>("TXAct_CmCErr_AppRgs", sender, target);
    root.registerClassOf<IdCode<&T::dRec_Cmc_MngSpcGtmLst_Err>>("TXAct_CmC_MngSPCGTmLst_Err", sender, target);
    root.registerClassOf<IdCode<&T::dRec_Cmc_MngSpcPlgDws_Err>>("TXAct_CmC_MngSPCPlgDws_Err", sender, target);
    root.registerClassOf<IdCode<&T::dRed_Cmc_MngVdCntErr>>("TXAct_CmCErr_MngVdCt", sender, target);
    root.registerClassOf<IdCode<&T::dRec_CmC_CsVtbLstErr>>("TXAct_CmCErr_CsCrtVtb", sender, target);
    root.registerClassOf<IdCode<&T::dRec_CmC_GdbNmOverErr>>("TXAct_CmCErr_GdbNmOver", sender, target);
    root.registerClassOf<IdCode<&T::dRec_Cmc_MngPreDelErr>>("TXAct_CmCErr_MngPreDel", sender, target);
    root.registerClassOf<IdCode<&T::dRec_Cmc_MngDestroyErr>>("TXAct_CmCErr_MngDestroy", sender, target);
    // For these refusals the receiver's signature has just the code, and the compiler rejects a
    // receiver that also expects an id.
    root.registerClassOf<CodeErr<&T::dRec_CmC_UpdIvtErr>>("TXAct_CmCErr_OwnUpdIvt", sender, target);
    root.registerClassOf<CodeErr<&T::dRec_CmC_RgsUsUpdErr>>("TXAct_CmCErr_RgsUsUpd", sender, target);
    root.registerClassOf<CodeErr<&T::dRec_CmC_VtbOpeErr>>("TXAct_CmCErr_VtbOpe", sender, target);
    root.registerClassOf<CodeErr<&T::dRec_CmC_StgIfUpd_Err>>("TXAct_CmCErr_StgIfUpd", sender, target);
    root.registerClassOf<CodeErr<&T::dRec_CmC_GmTmUpd_Err>>("TXAct_CmCErr_GmTmUpd", sender, target);
    root.registerClassOf<CodeErr<&T::dRec_CmC_RgsUsMoveErr>>("TXAct_CmCErr_RgsUsMove", sender, target);
}
