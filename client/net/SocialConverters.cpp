// Converters of the group and mail records.
#include "CKXGOTRANSOBJ.h"

namespace {

// The nested Sequence at the position; null (and the reader failed) when the
// item is missing or of another kind.
const TKXGONETSERObject* nestedSequence(BodyReader& r, int index) {
    // A null result always comes with a failed reader, so a calling step can simply return. An
    // empty Sequence passes, since only the kind is tested.
    if (r.kindAt(index) != SER_TAG_SEQUENCE) {
        r.fail();
        return nullptr;
    }
    return r.value(index);
}

// A Sequence of Strings appended to a list field.
template <typename T>
typename RecordLayout<T>::Step stringList(QStringList T::*field) {
    // The member pointer is captured by value because the step outlives this call: the converters
    // below keep it in static layouts.
    return [field](BodyReader& r, int i, T& t) {
        const TKXGONETSERObject* items = nestedSequence(r, i);
        if (!items) return;
        QStringList texts;
        trs_SERToStrList(items, texts);
        (t.*field).append(texts);
    };
}

// A Sequence of records, each converted and handed to add.
template <typename T, typename E, typename Add>
typename RecordLayout<T>::Step recordList(std::unique_ptr<E> (*convert)(const TKXGONETSERObject*), Add add) {
    return [convert, add](BodyReader& r, int i, T& t) {
        const TKXGONETSERObject* items = nestedSequence(r, i);
        if (!items) return;
        // The converted records are owned by a temporary list and die when the loop ends. An add
        // callback may copy from its record but must not keep a reference or pointer to it.
        for (const auto& element : readRecordList<E>(items, convert)) add(t, *element);
    };
}

}  // namespace

// Each layout row takes the next item of the record, so the row order is the wire order: mail_id
// is item 0, mail_drt item 7 and is_rpted item 10. A row inserted in the middle shifts the items
// read by the rows after it, here and in the other converters.
std::unique_ptr<TKXUsMailInfo> trs_SERToUsMail(const TKXGONETSERObject* record) {
    using M = TKXUsMailInfo;
    static const RecordLayout<M> layout = RecordLayout<M>()
                                              .string(&M::mail_id)
                                              .string(&M::sdus_id)
                                              .string(&M::sdus_nk)
                                              .string(&M::rcus_id)
                                              .string(&M::rcus_nk)
                                              .string(&M::mail_datetm)
                                              .string(&M::mail_title)
                                              .integer(&M::mail_drt)
                                              .integer(&M::mail_kind)
                                              .boolean(&M::is_readed)
                                              .boolean(&M::is_rpted);
    return layout.readPartial(record);
}

// The list is passed on without a kind test of its own, unlike in recordList, so readRecordList
// alone decides what a null or unsuitable list gives.
std::vector<std::unique_ptr<TKXUsMailInfo>> trs_SERToUsMailList(const TKXGONETSERObject* list) {
    return readRecordList<TKXUsMailInfo>(list, trs_SERToUsMail);
}

// Here items 5 to 8 are four counts, zkgrp_crtdate is item 9 and zkgrp_imgidx item 10.
// trs_SERToGrpInfoEx fills the same type from another arrangement, where item 6 is a string, so
// the two cannot be swapped.
std::unique_ptr<KXUsGrp_GrpInfo> trs_SERToGrpInfo(const TKXGONETSERObject* record) {
    using G = KXUsGrp_GrpInfo;
    static const RecordLayout<G> layout = RecordLayout<G>()
                                              .integer(&G::zkgrp_id)
                                              .string(&G::zkgrp_name)
                                              .string(&G::zkgrp_note)
                                              .string(&G::zkgrp_crtusid)
                                              .string(&G::zkgrp_crtusname)
                                              .integer(&G::zkgrp_usercount)
                                              .integer(&G::zkgrp_govtcount)
                                              .integer(&G::zkgrp_ccvtcount)
                                              .integer(&G::zkgrp_icvtcount)
                                              .string(&G::zkgrp_crtdate)
                                              .integer(&G::zkgrp_imgidx);
    return layout.readPartial(record);
}

// Has a single count at item 5, then zkgrp_crtdate at 6, zkgrp_imgidx at 7 and a list of
// trs_SERToGrpChmp records at 8. The other three counts are not read and keep what the record was
// made with.
std::unique_ptr<KXUsGrp_GrpInfo> trs_SERToGrpInfoEx(const TKXGONETSERObject* record) {
    using G = KXUsGrp_GrpInfo;
    static const RecordLayout<G> layout =
        RecordLayout<G>()
            .integer(&G::zkgrp_id)
            .string(&G::zkgrp_name)
            .string(&G::zkgrp_note)
            .string(&G::zkgrp_crtusid)
            .string(&G::zkgrp_crtusname)
            .integer(&G::zkgrp_usercount)
            .string(&G::zkgrp_crtdate)
            .integer(&G::zkgrp_imgidx)
            .custom(recordList<G>(trs_SERToGrpChmp,
                                  [](G& g, const KXUsGrp_ChmpObj& chmp) { g.zkgrp_chmplist.push_back(chmp); }));
    return layout.readPartial(record);
}

// All three items are integers, so a changed row order would not show up as a wrong kind.
std::unique_ptr<KXUsGrp_ChmpObj> trs_SERToGrpChmp(const TKXGONETSERObject* record) {
    using C = KXUsGrp_ChmpObj;
    static const RecordLayout<C> layout =
        RecordLayout<C>().integer(&C::chstype).integer(&C::cntlev).integer(&C::chmpcts);
    return layout.readPartial(record);
}

// Serves trs_SERToGrpUnit twice, for the single record at its item 5 and for the elements of the
// list at its item 6, so a change of this layout affects both. The list of texts is item 6 here,
// after six plain fields.
std::unique_ptr<TKXZKCntGroupPtPInfo> trs_SERToCntGroupPtP(const TKXGONETSERObject* record) {
    using P = TKXZKCntGroupPtPInfo;
    static const RecordLayout<P> layout = RecordLayout<P>()
                                              .string(&P::ctgrp_ctid_js)
                                              .string(&P::ctgrp_ctid_clrct)
                                              .integer(&P::ctgrp_cntstus)
                                              .integer(&P::ctgrp_dout_stage)
                                              .integer(&P::ctgrp_cntowseq)
                                              .integer(&P::ctgrp_gpcntset)
                                              .custom(stringList<P>(&P::ctgrp_uslst));
    return layout.readPartial(record);
}

// The nested record and the list of records must both be Sequences, which is tested before the
// layout reads anything. Otherwise the result is a default unit, and even a readable id or name is
// not taken over.
std::unique_ptr<KXUsGrp_GUnit> trs_SERToGrpUnit(const TKXGONETSERObject* record) {
    using U = KXUsGrp_GUnit;
    static const RecordLayout<U> layout =
        RecordLayout<U>()
            .integer(&U::gunit_id)
            .string(&U::gunit_name)
            .string(&U::gunit_mngusid)
            .integer(&U::gunit_level)
            .integer(&U::gunit_chstype)
            .custom([](BodyReader& r, int i, U& unit) {
                // The converted record is a temporary that lives until the end of this statement,
                // so update_CntUsInfo must not hold on to the pointer.
                if (const TKXGONETSERObject* scr = nestedSequence(r, i))
                    unit.gunit_cnt_scr.update_CntUsInfo(trs_SERToCntGroupPtP(scr).get());
            })
            .custom(recordList<U>(trs_SERToCntGroupPtP,
                                  [](U& unit, const TKXZKCntGroupPtPInfo& reg) { unit.Add_OneJsCntPtInfo(&reg); }));
    BodyReader r(record);
    // The plain fields take items 0 to 4, so 5 and 6 belong to the two custom steps. Adding a row
    // ahead of them means raising both numbers here too. The caller gets an object in this case,
    // not null.
    if (r.kindAt(5) != SER_TAG_SEQUENCE || r.kindAt(6) != SER_TAG_SEQUENCE) return std::make_unique<U>();
    return layout.readPartial(record);
}

std::unique_ptr<KXUsGrp_GUser> trs_SERToGrpUser(const TKXGONETSERObject* record) {
    using U = KXUsGrp_GUser;
    static const RecordLayout<U> layout = RecordLayout<U>()
                                              .string(&U::guser_id)
                                              .string(&U::guser_name)
                                              .integer(&U::guser_gunit)
                                              .integer(&U::guser_type)
                                              .integer(&U::guser_sex)
                                              .integer(&U::guser_scoreGO)
                                              .integer(&U::guser_scoreCC)
                                              .custom([](BodyReader& r, int i, U& user) {
                                                  // The score is read into a local and the reader
                                                  // checked before anything is stored, so this step
                                                  // never sets guser_scoreIni without a score and
                                                  // leaves both fields untouched after a failed read.
                                                  const qint32 score = r.integer(i);
                                                  if (!r.ok()) return;
                                                  user.guser_scoreIC = score;
                                                  user.guser_scoreIni = true;
                                              })
                                              .custom([](BodyReader& r, int i, U& user) {
                                                  // Without the item the member accepts group contests.
                                                  if (!r.has(i)) return;
                                                  // An item that is present must also read well; if it
                                                  // does not, guser_acgrpct keeps its earlier value.
                                                  const bool accepts = r.boolean(i);
                                                  if (r.ok()) user.guser_acgrpct = accepts;
                                              });
    return layout.readPartial(record);
}

std::unique_ptr<KXUsGrp_AppOrVteInfo> trs_SERToGrpAppOrVte(const TKXGONETSERObject* record) {
    using A = KXUsGrp_AppOrVteInfo;
    static const RecordLayout<A> layout = RecordLayout<A>()
                                              .integer(&A::zkapvt_gp_id)
                                              .string(&A::zkapvt_user_id)
                                              .string(&A::zkapvt_user_nick)
                                              .string(&A::zkapvt_ope_desc)
                                              .string(&A::zkapvt_opedate);
    return layout.readPartial(record);
}

// Innermost of three nested levels: trs_SERToBchCntGm collects these records into a round, and
// trs_SERToGrpBchCntClr collects the rounds.
std::unique_ptr<TKXBchUsGmInfo> trs_SERToBchUsGm(const TKXGONETSERObject* record) {
    using B = TKXBchUsGmInfo;
    static const RecordLayout<B> layout = RecordLayout<B>()
                                              .string(&B::cntgm_id)
                                              .string(&B::bchus_id)
                                              .string(&B::bchus_nick)
                                              .string(&B::chgus_id)
                                              .string(&B::chgus_nick)
                                              .integer(&B::gmwinner)
                                              .string(&B::gmscr);
    return layout.readPartial(record);
}

// Items 0 to 3 describe the round and item 4 is the list of its games. The layout has no row for
// bch_id and bch_name; trs_SERToGrpBchCntClr fills them in after this converter returns.
std::unique_ptr<TKXBchCntGmInfo> trs_SERToBchCntGm(const TKXGONETSERObject* record) {
    using B = TKXBchCntGmInfo;
    static const RecordLayout<B> layout =
        RecordLayout<B>()
            .integer(&B::cnt_rnd)
            .string(&B::chg_bchnm)
            .integer(&B::chg_grpid)
            .integer(&B::gmwinner)
            .custom(recordList<B>(trs_SERToBchUsGm,
                                  [](B& round, const TKXBchUsGmInfo& game) { round.addOneUsGmInfo(&game); }));
    return layout.readPartial(record);
}

// The rounds come last, at item 5, because their step copies bch_id and bch_name out of the
// standing, and those are items 1 and 2. Moving the list ahead of them would hand the rounds
// values not yet read.
std::unique_ptr<TKXGrpBchCntClrInfo> trs_SERToGrpBchCntClr(const TKXGONETSERObject* record) {
    using S = TKXGrpBchCntClrInfo;
    static const RecordLayout<S> layout =
        RecordLayout<S>()
            .string(&S::zkcnt_id)
            .integer(&S::bch_id)
            .string(&S::bch_name)
            .integer(&S::bch_score)
            .integer(&S::bch_nowseq)
            .custom(recordList<S>(trs_SERToBchCntGm, [](S& standing, const TKXBchCntGmInfo& received) {
                // The received round is const, so it is copied before the branch is filled in.
                // With bch_id 7 in the standing and two rounds in the list, both rounds are added
                // with bch_id 7.
                TKXBchCntGmInfo round = received;
                round.bch_id = standing.bch_id;
                round.bch_name = standing.bch_name;
                standing.addOneBchRndInfo(&round);
            }));
    return layout.readPartial(record);
}

// Items 6 to 8 count by contest kind in the order ScrCnt, JSCnt, OthCnt; items 9 to 17 hold Win,
// Fail and Stdoff for each kind in that same order. JSCntCout_Fail is thus item 9 + 3 * 1 + 1 =
// 13. These are all integers, so swapped rows would mix up the figures without a reading error.
std::unique_ptr<TKXBnchCntScrHisInfo> trs_SERToBnchCntScrHis(const TKXGONETSERObject* record) {
    using H = TKXBnchCntScrHisInfo;
    static const RecordLayout<H> layout = RecordLayout<H>()
                                              .integer(&H::branchId)
                                              .string(&H::branchName)
                                              .string(&H::branchMngID)
                                              .string(&H::branchMngName)
                                              .integer(&H::branchLevel)
                                              .integer(&H::branchType)
                                              .integer(&H::ChmpCount_ScrCnt)
                                              .integer(&H::ChmpCount_JSCnt)
                                              .integer(&H::ChmpCount_OthCnt)
                                              .integer(&H::ScrCntCout_Win)
                                              .integer(&H::ScrCntCout_Fail)
                                              .integer(&H::ScrCntCout_Stdoff)
                                              .integer(&H::JSCntCout_Win)
                                              .integer(&H::JSCntCout_Fail)
                                              .integer(&H::JSCntCout_Stdoff)
                                              .integer(&H::OthCntCout_Win)
                                              .integer(&H::OthCntCout_Fail)
                                              .integer(&H::OthCntCout_Stdoff);
    return layout.readPartial(record);
}

// The counts at items 1 to 9 run by contest kind first and by GO, CC, IC within it, so
// ChmpCount_JSCnt_CC is item 1 + 3 * 1 + 1 = 5. Item 10 is the list of branch records.
std::unique_ptr<TKXGrpCntHisInfo> trs_SERToGrpCntHis(const TKXGONETSERObject* record) {
    using G = TKXGrpCntHisInfo;
    static const RecordLayout<G> layout =
        RecordLayout<G>()
            .integer(&G::Group_ID)
            .integer(&G::ChmpCount_ScrCnt_GO)
            .integer(&G::ChmpCount_ScrCnt_CC)
            .integer(&G::ChmpCount_ScrCnt_IC)
            .integer(&G::ChmpCount_JSCnt_GO)
            .integer(&G::ChmpCount_JSCnt_CC)
            .integer(&G::ChmpCount_JSCnt_IC)
            .integer(&G::ChmpCount_OthCnt_GO)
            .integer(&G::ChmpCount_OthCnt_CC)
            .integer(&G::ChmpCount_OthCnt_IC)
            .custom(recordList<G>(trs_SERToBnchCntScrHis, [](G& history, const TKXBnchCntScrHisInfo& branch) {
                history.addOneBchCntHisInfo(&branch);
            }));
    return layout.readPartial(record);
}

// dpmny_count is read as a string, so code that calculates with it has to parse it first. The list
// of texts is item 6.
std::unique_ptr<TKXZKGroupDspMnyObj> trs_SERToGroupDspMny(const TKXGONETSERObject* record) {
    using D = TKXZKGroupDspMnyObj;
    static const RecordLayout<D> layout = RecordLayout<D>()
                                              .integer(&D::dpmny_mytp)
                                              .string(&D::dpmny_count)
                                              .string(&D::dpmny_dttm)
                                              .string(&D::dpmny_opuser)
                                              .string(&D::dpmny_comm)
                                              .string(&D::dpmny_note)
                                              .custom(stringList<D>(&D::dpmny_uslst));
    return layout.readPartial(record);
}
