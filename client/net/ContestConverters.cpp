// Converters of official and user-created contest records.
#include "ContestConverters.h"

#include "CKXGOTRANSOBJ.h"

#include <optional>

namespace {

using C = TKXZKContestInfo;
using G = TKXZKGameInfo;
using U = TKXZKCntUsVsTableInfo;

// Appends the records of a Sequence that convert; an element that is not a
// Sequence is no record and is skipped.
template <typename E, typename Convert>
void appendRecords(const TKXGONETSERObject* list, std::vector<E>& out, Convert convert) {
    // Adds to what out already holds and keeps the order of the list. Skipped elements leave no
    // gap: a Sequence, an Integer and a Sequence give two records, so an index in out need not
    // match the index in the list.
    BodyReader r(list);
    for (int i = 0; i < r.count(); ++i) {
        // Looking at the kind does not count as a failed read, so the loop can go on with the next
        // element.
        if (r.kindAt(i) != SER_TAG_SEQUENCE) continue;
        // The converter may give null, and such a record is left out. Otherwise the content is
        // moved into the vector and the emptied object is freed at the end of the statement.
        if (auto item = convert(r.value(i))) out.push_back(std::move(*item));
    }
}

// The item as a nested Sequence; fails the reader when it is missing or of
// another kind.
const TKXGONETSERObject* sequenceAt(BodyReader& r, int index) {
    // The steps of a layout return nothing, so the failed reader is how a wrong item becomes known
    // to whoever runs them. The null result tells the step itself to leave its target alone.
    if (r.kindAt(index) != SER_TAG_SEQUENCE) {
        r.fail();
        return nullptr;
    }
    return r.value(index);
}

// The records of the list at the item; nothing (and the reader failed) when
// the item is not a Sequence.
template <typename E, typename Convert>
std::optional<std::vector<E>> recordsAt(BodyReader& r, int index, Convert convert) {
    // No value means the item is not a list, while an empty vector means a list without usable
    // records. Callers that hand the vector to a model object therefore still do so for an empty
    // list, but not for a missing one.
    const TKXGONETSERObject* list = sequenceAt(r, index);
    if (!list) return std::nullopt;
    std::vector<E> out;
    // The elements are read through a separate reader, so a bad record inside the list is skipped
    // without failing r.
    appendRecords(list, out, convert);
    return out;
}

// The sixteen game items from the game's id to its result score.
RecordLayout<G>& gameFields(RecordLayout<G>& layout) {
    // The items start wherever the given layout has got to: at 0 in the short game record, at 1
    // behind a contest id, at 2 in the full game record. The last of them, the result score, is
    // then item 15, 16 or 17. The calls follow the order on the wire, so moving one shifts the
    // fields behind it. The result refers to the argument, which must still exist when more fields
    // are chained on.
    return layout.string(&G::zkgm_seqid)
        .integer(&G::zkgm_rmid)
        .string(&G::zkgm_fstusid)
        .string(&G::zkgm_fstusnick)
        .integer(&G::zkgm_fstusscore)
        .integer(&G::zkgm_fstusctry)
        .integer(&G::zkgm_fstusgroup)
        .string(&G::zkgm_sctusid)
        .string(&G::zkgm_sctusnick)
        .integer(&G::zkgm_sctusscore)
        .integer(&G::zkgm_sctusctry)
        .integer(&G::zkgm_sctusgroup)
        .boolean(&G::zkgm_us1IsFirst)
        .integer(&G::zkgm_status)
        .integer(&G::zkgm_winner)
        .string(&G::zkgm_winscore);
}

// Items 0 to 8 of a knockout sub-contest.
RecordLayout<C> subContestHeader() {
    // Returned by value, so a caller can chain its own steps onto a separate copy. The first step
    // added reads item 9.
    RecordLayout<C> layout;
    layout.string(&C::zkcnt_seqid)
        .boolean(&C::zkcnt_Isactive)
        .string(&C::zkcnt_allinfo)
        .integer(&C::zkcnt_usercount)
        .integer(&C::zkcnt_nowstage)
        .integer(&C::zkcnt_CtRound)
        .boolean(&C::zkcnt_stg_Isactive)
        .boolean(&C::zkcnt_ctn_Isactive)
        .boolean(&C::zkcnt_game_Isactive);
    return layout;
}

// Knockout contest data: the contest's items, then its sub-contests, each
// given the contest as parent.
template <typename D, auto ConvertSub>
std::unique_ptr<D> readKnockoutData(const TKXGONETSERObject* record) {
    // Each pairing of data type and converter has its own copy of this static. Its four items are
    // the start of the contest record, with the list of sub-contests behind them at item 4.
    static const RecordLayout<C> head = RecordLayout<C>()
                                            .string(&C::zkcnt_seqid)
                                            .string(&C::zkcnt_allinfo)
                                            .string(&C::zkcnt_stginfo)
                                            .boolean(&C::zkcnt_allover);
    auto data = std::make_unique<D>();
    // The caller gets an object even when the head cannot be read; it then has no sub-contests.
    if (!head.read(record, data->cntinfo)) return data;
    BodyReader r(record);
    // A second reader over the same record goes straight to the item after the head. Taking the
    // index from positions() keeps it right when a field is added to the head.
    if (auto subs = recordsAt<C>(r, head.positions(), ConvertSub)) {
        for (auto& sub : *subs) {
            // The sub-contest record carries its own id but not that of its contest, so the link
            // is made here, before the object is moved away.
            sub.zkcnt_prntseqid = data->cntinfo.zkcnt_seqid;
            data->ctslist.push_back(std::move(sub));
        }
    }
    return data;
}

}  // namespace

std::unique_ptr<U> trs_SERToCntUsVsTable(const TKXGONETSERObject* record) {
    // Row of an official contest, fourteen items with a score for both players and no round.
    // User-created contests send a different row, read by trs_SERToCsmCntUsVsTable: item 3 is the
    // first player's group here and the nickname there. The static is built on the first call and
    // reused as a constant afterwards.
    static const RecordLayout<U> layout = RecordLayout<U>()
                                              .string(&U::usvt_gmid)
                                              .string(&U::usvt_usid_1)
                                              .string(&U::usvt_usnick_1)
                                              .integer(&U::usvt_usgrpid_1)
                                              .integer(&U::usvt_usscr_1)
                                              .string(&U::usvt_usid_2)
                                              .string(&U::usvt_usnick_2)
                                              .integer(&U::usvt_usgrpid_2)
                                              .integer(&U::usvt_usscr_2)
                                              .boolean(&U::usvt_usaIsFirst)
                                              .integer(&U::usvt_gmstus)
                                              .integer(&U::usvt_winner)
                                              .string(&U::usvt_resscr)
                                              .string(&U::usvt_otherinfo);
    return layout.readPartial(record);
}

std::unique_ptr<C> trs_SERToCntPSJSInfo(const TKXGONETSERObject* record) {
    // The nine header items come first, so the step gets item 9, the table of pairings. An empty
    // table is passed on as well; an item of another kind is not.
    static const RecordLayout<C> layout = subContestHeader().custom([](BodyReader& r, int i, C& contest) {
        if (auto rows = recordsAt<U>(r, i, trs_SERToCntUsVsTable)) contest.upd_USVtInfo(*rows);
    });
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCntData_PSJSCnt> trs_SERToCntDataPSJS(const TKXGONETSERObject* record) {
    // The converter is a template argument, which fixes at compile time how the sub-contests are
    // read. Here they hold pairings of single players.
    return readKnockoutData<TKXZKCntData_PSJSCnt, trs_SERToCntPSJSInfo>(record);
}

std::unique_ptr<TKXZKCntUserJSClrPtInfo> trs_SERToCntUserJSClrPt(const TKXGONETSERObject* record) {
    using P = TKXZKCntUserJSClrPtInfo;
    // Fifteen plain items, 0 to 14, followed at item 15 by the player's pairing as one nested
    // record rather than a list of them.
    static const RecordLayout<P> layout =
        RecordLayout<P>()
            .string(&P::jsseq_id)
            .string(&P::cntseq_id)
            .string(&P::cuser_id)
            .string(&P::cuser_nick)
            .integer(&P::cuser_score)
            .integer(&P::cuser_winct_all)
            .integer(&P::cuser_filct_all)
            .integer(&P::cuser_stfct_all)
            .integer(&P::cuser_winct_stg)
            .integer(&P::cuser_filct_stg)
            .integer(&P::cuser_stfct_stg)
            .integer(&P::cuser_ctscr)
            .integer(&P::cuser_ctrank)
            .boolean(&P::cuser_isctactv)
            .integer(&P::cuser_inlosstg)
            .custom([](BodyReader& r, int i, P& standing) {
                // The converter's result is dereferenced at once, so trs_SERToCntUsVsTable has to
                // go on giving an object for a short row too. Changing it to a converter that can
                // give null needs a test here.
                if (const auto* row = sequenceAt(r, i))
                    standing.cuser_vtbinfo.update_UsVtInfo(*trs_SERToCntUsVsTable(row));
            });
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCntUntJSGrpInfo> trs_SERToCntUntJSGrp(const TKXGONETSERObject* record) {
    using T = TKXZKCntUntJSGrpInfo;
    // One team of the list at item 9 of a group sub-contest. The team's own id and name come
    // before those of its branch.
    static const RecordLayout<T> layout = RecordLayout<T>()
                                              .integer(&T::group_id)
                                              .string(&T::group_name)
                                              .integer(&T::branch_id)
                                              .string(&T::branch_name)
                                              .integer(&T::group_nowscore)
                                              .integer(&T::group_nowseq);
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCntGrpVsTableInfo> trs_SERToCntGrpVsTable(const TKXGONETSERObject* record) {
    using V = TKXZKCntGrpVsTableInfo;
    // Fourteen items like the table of single players, but laid out differently: the round is item
    // 1, and either side has a branch name between its group name and its score.
    static const RecordLayout<V> layout = RecordLayout<V>()
                                              .string(&V::gpvt_seqid)
                                              .integer(&V::gpvt_ctrnd)
                                              .integer(&V::gpvt_grpid_1)
                                              .string(&V::gpvt_grpname_1)
                                              .string(&V::gpvt_bchname_1)
                                              .integer(&V::gpvt_gpscr_1)
                                              .integer(&V::gpvt_grpid_2)
                                              .string(&V::gpvt_grpname_2)
                                              .string(&V::gpvt_bchname_2)
                                              .integer(&V::gpvt_gpscr_2)
                                              .integer(&V::gpvt_gmstus)
                                              .integer(&V::gpvt_winner)
                                              .string(&V::gpvt_resscr)
                                              .string(&V::gpvt_otherinfo);
    return layout.readPartial(record);
}

std::unique_ptr<C> trs_SERToCntGrpJSInfo(const TKXGONETSERObject* record) {
    // The teams are item 9 and the pairings item 10. The order of the two steps is the order on
    // the wire; swapping them would read each list with the other's converter.
    static const RecordLayout<C> layout =
        subContestHeader()
            .custom([](BodyReader& r, int i, C& contest) {
                if (auto teams = recordsAt<TKXZKCntUntJSGrpInfo>(r, i, trs_SERToCntUntJSGrp))
                    contest.reset_GrpPtpLst(*teams);
            })
            .custom([](BodyReader& r, int i, C& contest) {
                if (auto rows = recordsAt<TKXZKCntGrpVsTableInfo>(r, i, trs_SERToCntGrpVsTable))
                    contest.reset_GRPVtInfo(*rows);
            });
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCntData_GrpJSCnt> trs_SERToCntDataGrpJS(const TKXGONETSERObject* record) {
    // Same route as trs_SERToCntDataPSJS, with sub-contests that hold teams and group pairings.
    return readKnockoutData<TKXZKCntData_GrpJSCnt, trs_SERToCntGrpJSInfo>(record);
}

std::unique_ptr<G> trs_SERToGameInfoShort(const TKXGONETSERObject* record) {
    // gameFields needs a named layout to add to and returns a reference to it. The lambda has no
    // declared return type, so it returns a copy; a reference would point to l after its end.
    static const RecordLayout<G> layout = [] {
        RecordLayout<G> l;
        return gameFields(l);
    }();
    return layout.readPartial(record);
}

// The strict reading of a game, by readWhole where the short form uses readPartial. Callers should
// be ready for null; appendRecords leaves such a record out of the list.
std::unique_ptr<G> trs_SERToGameInfo(const TKXGONETSERObject* record) {
    static const RecordLayout<G> layout = [] {
        RecordLayout<G> l;
        // The calls change l itself, so the result of this chain can be dropped. Item 0 is passed
        // over and item 1 is the contest id, which puts the game items at 2 to 17 and the table
        // text at 18.
        l.skip().string(&G::zkgm_cntseqid);
        return gameFields(l).string(&G::zkgm_vstbinfo);
    }();
    return layout.readWhole(record);
}

// A second name for the same layout, so a change to trs_SERToGameInfo reaches the callers of both.
std::unique_ptr<G> trs_SERToGameInfo2(const TKXGONETSERObject* record) { return trs_SERToGameInfo(record); }

void trs_SERToGameInfoList(const TKXGONETSERObject* list, std::vector<G>& games) {
    // Adds to the games already in the vector; a caller that wants a fresh list clears it first.
    appendRecords(list, games, trs_SERToGameInfo);
}

std::unique_ptr<TKXZKCntData_PSScrCnt> trs_SERToCntDataPSScr(const TKXGONETSERObject* record) {
    // Two items, so the lists of games for rounds 1, 2 and 3 are items 2, 3 and 4.
    static const RecordLayout<C> head = RecordLayout<C>().string(&C::zkcnt_seqid).integer(&C::zkcnt_CtRound);
    auto data = std::make_unique<TKXZKCntData_PSScrCnt>();
    if (!head.read(record, data->cntinfo)) return data;
    BodyReader r(record);
    // Lets the loop pick the list by number: round 1 goes to entry 0 and round 3 to entry 2.
    std::vector<G>* const rounds[] = {&data->gmlst_1, &data->gmlst_2, &data->gmlst_3};
    for (qint32 round = 1; round <= 3; ++round) {
        // With two head items, round 1 reads item 2 + 1 - 1 = 2 and round 3 reads item 4.
        auto games = recordsAt<G>(r, head.positions() + round - 1, trs_SERToGameInfoShort);
        // The first item that is not a list ends the reading. If that is item 3, the games of
        // round 1 stay and the lists of rounds 2 and 3 are empty.
        if (!games) break;
        for (auto& game : *games) {
            // The short game record has neither contest id nor round. Both are filled in from the
            // surroundings, and this must happen before the game is moved into its list.
            game.zkgm_cntseqid = data->cntinfo.zkcnt_seqid;
            game.zkgm_gmround = round;
            rounds[round - 1]->push_back(std::move(game));
        }
    }
    return data;
}

std::unique_ptr<TKXZKCntData_DBScrCnt> trs_SERToCntDataDBScr(const TKXGONETSERObject* record) {
    // This record is a single game with the contest id in front: item 0 is the id and items 1 to
    // 16 are the game.
    static const RecordLayout<G> layout = [] {
        RecordLayout<G> l;
        l.string(&G::zkgm_cntseqid);
        return gameFields(l);
    }();
    auto data = std::make_unique<TKXZKCntData_DBScrCnt>();
    // The result of the read is not looked at; the caller gets the object in either case.
    layout.read(record, data->gminfo);
    // There is no contest head on the wire here, so the id read into the game also serves the
    // contest. The other contest fields are left as the new object has them.
    data->cntinfo.zkcnt_seqid = data->gminfo.zkgm_cntseqid;
    return data;
}

std::unique_ptr<TKXZKCntGroupPtInfo> trs_SERToCntGroupPt(const TKXGONETSERObject* record) {
    using P = TKXZKCntGroupPtInfo;
    // Ten items describe the two groups and the winner; item 10 is the list of games between their
    // players.
    static const RecordLayout<P> layout =
        RecordLayout<P>()
            .string(&P::gpscrct_vtpid)
            .integer(&P::gpscrct_gpid_1)
            .string(&P::gpscrct_gpnm_1)
            .integer(&P::gpscrct_gpbchid_1)
            .string(&P::gpscrct_gpbchnm_1)
            .integer(&P::gpscrct_gpid_2)
            .string(&P::gpscrct_gpnm_2)
            .integer(&P::gpscrct_gpbchid_2)
            .string(&P::gpscrct_gpbchnm_2)
            .integer(&P::gpscrct_winner)
            .custom([](BodyReader& r, int i, P& pairing) {
                // The games go straight into the pairing's own list. They are not given a contest
                // id or a round, as trs_SERToCntDataPSScr does for its games.
                if (const auto* list = sequenceAt(r, i))
                    appendRecords(list, pairing.gpscrct_cntlist, trs_SERToGameInfoShort);
            });
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCntData_GRPScrCnt> trs_SERToCntDataGRPScr(const TKXGONETSERObject* record) {
    // Three head items, so the two lists of group pairings are items 3 and 4. The elements are
    // whole pairings, and the games are nested one level deeper inside them.
    static const RecordLayout<C> head =
        RecordLayout<C>().string(&C::zkcnt_seqid).integer(&C::zkcnt_CtRound).boolean(&C::zkcnt_ctn_Isactive);
    auto data = std::make_unique<TKXZKCntData_GRPScrCnt>();
    if (!head.read(record, data->cntinfo)) return data;
    BodyReader r(record);
    std::vector<TKXZKCntGroupPtInfo>* const stages[] = {&data->gmlst_1, &data->gmlst_2};
    for (int stage = 0; stage < 2; ++stage) {
        const TKXGONETSERObject* list = sequenceAt(r, head.positions() + stage);
        // A missing first list also leaves the second one unread, even if item 4 would be a list.
        if (!list) break;
        appendRecords(list, *stages[stage], trs_SERToCntGroupPt);
    }
    return data;
}

std::unique_ptr<TKXZKCsmCntUserInfo> trs_SERToCsmCntUserShort(const TKXGONETSERObject* record) {
    using E = TKXZKCsmCntUserInfo;
    // Six items into the same type that trs_SERToCsmCntUser fills from fourteen. The two records
    // are not interchangeable: item 2 is an Integer here and a String there. Fields absent from
    // this layout stay as the new object has them.
    static const RecordLayout<E> layout = RecordLayout<E>()
                                              .string(&E::csmctuser_id)
                                              .string(&E::csmctuser_nick)
                                              .integer(&E::csmctuser_ctyid)
                                              .integer(&E::csmctuser_grpid)
                                              .integer(&E::csmctuser_score)
                                              .integer(&E::csmctuser_seqnum);
    return layout.readPartial(record);
}

std::unique_ptr<TZkCtRgsStsInfo> trs_SERToCtRgsSts(const TKXGONETSERObject* record) {
    using S = TZkCtRgsStsInfo;
    // Three Integers, told apart by their position alone, so a swap here would go unnoticed by the
    // reader.
    static const RecordLayout<S> layout =
        RecordLayout<S>().integer(&S::rgs_id).integer(&S::rgs_nowct).integer(&S::rgs_rstct);
    return layout.readPartial(record);
}

std::unique_ptr<C> trs_SERToContestInfo(const TKXGONETSERObject* record) {
    // The list entry of a contest, 23 items. It fills the same type as subContestHeader but in
    // another order: zkcnt_allinfo is item 14 here and item 2 there. A field added for one record
    // must therefore not be copied to the same place in the other.
    static const RecordLayout<C> layout = RecordLayout<C>()
                                              .string(&C::zkcnt_seqid)
                                              .string(&C::zkcnt_csm_ownusnick)
                                              .string(&C::zkcnt_name)
                                              .integer(&C::zkcnt_type)
                                              .integer(&C::zkcnt_chstype)
                                              .string(&C::zkcnt_bgdate)
                                              .string(&C::zkcnt_bgtime)
                                              .integer(&C::zkcnt_usercount)
                                              .integer(&C::zkcnt_csm_usvtbmrk)
                                              .boolean(&C::zkcnt_csm_gpodrmd)
                                              .boolean(&C::zkcnt_isfullscreen)
                                              .boolean(&C::zkcnt_gocanjudge)
                                              .integer(&C::zkcnt_csm_maxct)
                                              .integer(&C::zkcnt_tplevel)
                                              .string(&C::zkcnt_allinfo)
                                              .string(&C::zkcnt_stginfo)
                                              .boolean(&C::zkcnt_csm_ovbystg)
                                              .integer(&C::zkcnt_nowstage)
                                              .integer(&C::zkcnt_CtRound)
                                              .boolean(&C::zkcnt_stg_Isactive)
                                              .boolean(&C::zkcnt_selfinct)
                                              .boolean(&C::zkcnt_canrgsmore)
                                              .integer(&C::zkcnt_go_road);
    return layout.readPartial(record);
}

void trs_SERToContestInfoList(const TKXGONETSERObject* list, std::vector<C>& contests) {
    // Adds the entries behind those already in the vector.
    appendRecords(list, contests, trs_SERToContestInfo);
}

std::unique_ptr<TKXOrvanGmTmMng> trs_SERToGmTmMng(const TKXGONETSERObject* record) {
    using T = TKXOrvanGmTmMng;
    // Four Integers in wire order; the full contest record nests this record at item 29.
    static const RecordLayout<T> layout =
        RecordLayout<T>().integer(&T::tm_all).integer(&T::tm_stp).integer(&T::tm_scnd).integer(&T::tm_scount);
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCsmCntRwdInfo> trs_SERToCsmCntRwd(const TKXGONETSERObject* record) {
    using W = TKXZKCsmCntRwdInfo;
    static const RecordLayout<W> layout =
        RecordLayout<W>().integer(&W::rwd_seq).integer(&W::rwd_cop).integer(&W::rwd_dmd);
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCsmCntRwdMng> trs_SERToCsmCntRwdMng(const TKXGONETSERObject* record) {
    using M = TKXZKCsmCntRwdMng;
    // Two flags, then the reward rows as a list at item 2.
    static const RecordLayout<M> layout =
        RecordLayout<M>()
            .boolean(&M::Is_RwdToGrpAll)
            .boolean(&M::Is_RwdRulVad)
            .custom([](BodyReader& r, int i, M& table) {
                if (const auto* rows = sequenceAt(r, i)) {
                    // The row objects belong to the list made for this loop and are freed with it.
                    // add_OneRwdInfo is therefore given a pointer that is good for the loop, not
                    // for keeping.
                    for (const auto& row : readRecordList<TKXZKCsmCntRwdInfo>(rows, trs_SERToCsmCntRwd))
                        table.add_OneRwdInfo(row.get());
                }
            });
    return layout.readPartial(record);
}

std::unique_ptr<TKXZKCsmCntRgsRstnInfo> trs_SERToCsmCntRgsRstn(const TKXGONETSERObject* record) {
    using R = TKXZKCsmCntRgsRstnInfo;
    // Item 0 is the mark and item 1 the list of texts that go with it.
    static const RecordLayout<R> layout =
        RecordLayout<R>().integer(&R::csmctrgs_mark).custom([](BodyReader& r, int i, R& restriction) {
            if (const auto* texts = sequenceAt(r, i)) {
                // trs_SERToStrList clears the list it fills. Reading into a separate one and
                // adding it afterwards keeps texts the description already has.
                QStringList read;
                // It works with its own reader, so a text of the wrong kind ends the list without
                // failing r; the texts before it are still added.
                trs_SERToStrList(texts, read);
                restriction.csmctrgs_dsc += read;
            }
        });
    return layout.readPartial(record);
}

void trs_SERToCsmCntRgsRstnList(const TKXGONETSERObject* list, std::vector<TKXZKCsmCntRgsRstnInfo>& restrictions) {
    // Entries are added in the order received, without clearing the vector.
    appendRecords(list, restrictions, trs_SERToCsmCntRgsRstn);
}

std::unique_ptr<TKXZKCsmCntJnVntInfo> trs_SERToCsmCntJnVnt(const TKXGONETSERObject* record) {
    using J = TKXZKCsmCntJnVntInfo;
    // Four items: the user's id and nickname, an Integer amount and a String.
    static const RecordLayout<J> layout = RecordLayout<J>()
                                              .string(&J::csmctjvt_userid)
                                              .string(&J::csmctjvt_usernick)
                                              .integer(&J::csmctjvt_count)
                                              .string(&J::csmctjvt_asgnwin);
    return layout.readPartial(record);
}

void trs_SERToCsmCntJnVntList(const TKXGONETSERObject* list, std::vector<TKXZKCsmCntJnVntInfo>& investments) {
    appendRecords(list, investments, trs_SERToCsmCntJnVnt);
}

std::unique_ptr<TKXZKCsmCntUserInfo> trs_SERToCsmCntUser(const TKXGONETSERObject* record) {
    using E = TKXZKCsmCntUserInfo;
    // The full user record, fourteen items. Compared with the short one, an extra String at item 2
    // and four counters at items 5 to 8 move the score from item 4 to item 9.
    static const RecordLayout<E> layout = RecordLayout<E>()
                                              .string(&E::csmctuser_id)
                                              .string(&E::csmctuser_nick)
                                              .string(&E::csmctuser_appwhich)
                                              .integer(&E::csmctuser_ctyid)
                                              .integer(&E::csmctuser_grpid)
                                              .integer(&E::csmctuser_wincunt)
                                              .integer(&E::csmctuser_losscunt)
                                              .integer(&E::csmctuser_sdofcunt)
                                              .integer(&E::csmctuser_dsntcunt)
                                              .integer(&E::csmctuser_score)
                                              .integer(&E::csmctuser_seqnum)
                                              .integer(&E::csmctuser_pgnowst)
                                              .integer(&E::csmctuser_pghisst)
                                              .integer(&E::csmctuser_status);
    return layout.readPartial(record);
}

void trs_SERToCsmCntUserList(const TKXGONETSERObject* list, std::vector<TKXZKCsmCntUserInfo>& users) {
    appendRecords(list, users, trs_SERToCsmCntUser);
}

std::unique_ptr<U> trs_SERToCsmCntUsVsTable(const TKXGONETSERObject* record) {
    // Row of a user-created contest, fifteen items. It has the round at item 1 and a further
    // Integer before either player's group, and no scores, so those fields stay as the new object
    // has them.
    static const RecordLayout<U> layout = RecordLayout<U>()
                                              .string(&U::usvt_gmid)
                                              .integer(&U::usvt_ctrnd)
                                              .string(&U::usvt_usid_1)
                                              .string(&U::usvt_usnick_1)
                                              .integer(&U::usvt_usctyid_1)
                                              .integer(&U::usvt_usgrpid_1)
                                              .string(&U::usvt_usid_2)
                                              .string(&U::usvt_usnick_2)
                                              .integer(&U::usvt_usctyid_2)
                                              .integer(&U::usvt_usgrpid_2)
                                              .boolean(&U::usvt_usaIsFirst)
                                              .integer(&U::usvt_gmstus)
                                              .integer(&U::usvt_winner)
                                              .string(&U::usvt_resscr)
                                              .string(&U::usvt_otherinfo);
    return layout.readPartial(record);
}

void trs_SERToCntUsVsTableList(const TKXGONETSERObject* list, std::vector<U>& rows) {
    // Despite the similar name, the rows go through trs_SERToCsmCntUsVsTable, the fifteen-item
    // form, and not through trs_SERToCntUsVsTable. Official rows passed to this routine would be
    // read at the wrong positions.
    appendRecords(list, rows, trs_SERToCsmCntUsVsTable);
}

std::unique_ptr<TDbListStrPkg> trs_SERToDbListStrPkg(const TKXGONETSERObject* record) {
    // Flattens a list of rows into one list of texts, row after row. The rows [a, b] and [c] give
    // a, b, c; where one row ends and the next begins is not kept.
    auto package = std::make_unique<TDbListStrPkg>();
    BodyReader rows(record);
    for (int i = 0; i < rows.count(); ++i) {
        BodyReader row(rows.value(i));
        for (int j = 0; j < row.count(); ++j) {
            QString text = row.string(j);
            // Leaves both loops at the first item that is not a String, not just the current row.
            // With the rows [a, 1] and [c] the package holds a alone, and c is not read.
            if (!row.ok()) return package;
            package->str_list.append(std::move(text));
        }
    }
    return package;
}

void trs_SERToDbListStrPkgList(const TKXGONETSERObject* list, std::vector<TDbListStrPkg>& packages) {
    // One package per record, so the flattening stays within a record and the records remain
    // apart.
    appendRecords(list, packages, trs_SERToDbListStrPkg);
}

std::unique_ptr<TKXZKCsmCntClrInfo> trs_SERToCsmCntClrInfo(const TKXGONETSERObject* record) {
    using K = TKXZKCsmCntClrInfo;
    // The full record of a user-created contest, 37 items: 0 to 28 are plain fields and 29 to 36
    // nested records or lists, read by the steps at the end. A plain field inserted before those
    // steps moves them all by one, so the layout and the server's record have to change together.
    static const RecordLayout<K> layout =
        RecordLayout<K>()
            .string(&K::zkcsmct_seqid)
            .string(&K::zkcsmct_owusernick)
            .integer(&K::zkcsmct_owusercty)
            .integer(&K::zkcsmct_owusergrp)
            .string(&K::zkcsmct_name)
            .integer(&K::zkcsmct_cttype)
            .integer(&K::zkcsmct_chstype)
            .integer(&K::zkcsmct_stdoffopk)
            .integer(&K::zkcsmct_setcount)
            .string(&K::zkcsmct_gporder)
            .integer(&K::zkcsmct_rndcount)
            .integer(&K::zkcsmct_rstfee)
            .int64Text(&K::zkcsmct_owusfund)
            .string(&K::zkcsmct_owasgwin)
            .boolean(&K::zkcsmct_pmtjnvnt)
            .integer(&K::zkcsmct_injetmin)
            .string(&K::zkcsmct_allnote)
            .string(&K::zkcsmct_stgnote)
            .string(&K::zkcsmct_winner)
            .string(&K::zkcsmct_winscr)
            .boolean(&K::zkcsmct_ovbystg)
            .integer(&K::zkcsmct_nowstage)
            .integer(&K::zkcsmct_nowround)
            .boolean(&K::zkcsmct_stgisactive)
            .integer(&K::zkcsmct_gdbrgsstus)
            .integer(&K::zkcsmct_mngvdst)
            .boolean(&K::zkcsmct_NdRgsAttInfo)
            .string(&K::zkcsmct_NdIsRTmGm)
            .integer(&K::zkcsmct_plgdwtns)
            .custom([](BodyReader& r, int i, K& contest) {
                // The object read from the nested record is freed at the end of this statement, so
                // ini_GmVal has it just for the length of the call.
                if (const auto* rule = sequenceAt(r, i)) contest.zkcsmct_tmrule.ini_GmVal(trs_SERToGmTmMng(rule).get());
            })
            .custom([](BodyReader& r, int i, K& contest) {
                if (const auto* rewards = sequenceAt(r, i)) {
                    // The reward record at item 30 is likewise a temporary that ends with this
                    // statement.
                    contest.zkcsmct_rwdmng.Set_AllRwdInfo(trs_SERToCsmCntRwdMng(rewards).get());
                    // The reward record has no contest type of its own. It is taken from item 5 of
                    // this record, which must therefore stay ahead of this step, and is set last
                    // so that Set_AllRwdInfo cannot replace it.
                    contest.zkcsmct_rwdmng.CsmCt_Type = contest.zkcsmct_cttype;
                }
            })
            .custom([](BodyReader& r, int i, K& contest) {
                // Item 31 is read straight into the contest's list, which trs_SERToStrList clears
                // before filling.
                if (const auto* names = sequenceAt(r, i)) trs_SERToStrList(names, contest.zkcsmct_gpnmlist);
            })
            .custom([](BodyReader& r, int i, K& contest) {
                // Item 32 holds records that contain lists of texts themselves; they are added to
                // the contest's list directly.
                if (const auto* list = sequenceAt(r, i)) trs_SERToCsmCntRgsRstnList(list, contest.zkcsmct_rrgslist);
            })
            .custom([](BodyReader& r, int i, K& contest) {
                // The investments of item 33 are first read into a vector local to this step, then
                // passed on one by one through the contest's own method. The pointers are good
                // until the step ends.
                if (auto investments = recordsAt<TKXZKCsmCntJnVntInfo>(r, i, trs_SERToCsmCntJnVnt))
                    for (const auto& investment : *investments) contest.add_OneIjtInfo(&investment);
            })
            .custom([](BodyReader& r, int i, K& contest) {
                // The registered users of item 34 take the same way, in the fourteen-item form of
                // the user record.
                if (auto users = recordsAt<TKXZKCsmCntUserInfo>(r, i, trs_SERToCsmCntUser))
                    for (const auto& user : *users) contest.add_OneRgsUsInfo(&user);
            })
            .custom([](BodyReader& r, int i, K& contest) {
                // Item 35, pairings in the fifteen-item form that carries the round.
                if (const auto* list = sequenceAt(r, i)) trs_SERToCntUsVsTableList(list, contest.zkcsmct_hisvtlist);
            })
            .custom([](BodyReader& r, int i, K& contest) {
                // Item 36 is nested three deep: packages, their rows and the texts. It ends up as
                // one flat list of texts per package.
                if (const auto* list = sequenceAt(r, i)) trs_SERToDbListStrPkgList(list, contest.zkcsmct_usgmvtlist);
            });
    return layout.readPartial(record);
}
