// Converters of the shared model's records: rooms, users, property updates,
// game-record list entries, game negotiations and room bets.
#include "CKXGOTRANSOBJ.h"

#include <limits>

namespace {

// Property updates: [key, [[Integer code, String value], ...]].
template <typename T, typename Key>
std::unique_ptr<T> readPropUpdate(const TKXGONETSERObject* record, Key (BodyReader::*readKey)(int)) {
    // The nested readers come from r and the checks below ask r alone, so this relies on a failed
    // read in pairs or pair showing in r as well.
    BodyReader r(record);
    // The member pointer decides how item 0 is read: as a String for users, as an Integer for
    // rooms. The rest of the record has the same shape for both.
    const Key key = (r.*readKey)(0);
    BodyReader pairs = r.sequence(1);
    if (!r.ok()) return nullptr;
    auto update = std::make_unique<T>(key);
    for (int i = 0; i < pairs.count(); ++i) {
        BodyReader pair = pairs.sequence(i);
        const qint32 code = pair.integer(0);
        const QString value = pair.string(1);
        // One bad pair discards the whole update, pairs already set included, so a caller gets all
        // the changes or null. An empty pair list is no failure: it gives an update that holds
        // just its key.
        if (!r.ok()) return nullptr;
        update->set_prop(code, value);
    }
    return update;
}

// Fills one side's map, keyed by user id. Entries that did not convert are already missing from
// the list, and try_emplace keeps the first of two with the same id: of bettors A, B, A, the
// second A is dropped.
void readBettors(const TKXGONETSERObject* list, TKXZKRmBetAreaIf::BettorMap& side) {
    for (auto& bettor : readRecordList<TKXZKRmBetUsInfo>(list, trs_SERToRmBetUsInfo)) {
        const QString id = bettor->rbtus_usid;
        side.try_emplace(id, std::move(bettor));
    }
}

}  // namespace

std::unique_ptr<TKXGoRoomInfo> trs_SERToRoomInfo(const TKXGONETSERObject* record) {
    using R = TKXGoRoomInfo;
    // Built on the first call and only read afterwards. The order of the calls is the wire order,
    // so a field added or moved here shifts the position of every one after it.
    static const RecordLayout<R> layout = RecordLayout<R>()
                                              .integer(&R::room_num)
                                              .integer(&R::room_type)
                                              .integer(&R::room_users)
                                              .integer(&R::chess_type)
                                              .string(&R::rm_fuser_nknm)
                                              .string(&R::rm_fuser_level)
                                              .integer(&R::rm_fuser_orgid)
                                              .string(&R::rm_suser_nknm)
                                              .string(&R::rm_suser_level)
                                              .integer(&R::rm_suser_orgid)
                                              .integer(&R::room_status)
                                              .string(&R::room_msg)
                                              .boolean(&R::is_sound)
                                              .integer(&R::is_bet)
                                              .string(&R::room_zkcnt_gmid)
                                              .boolean(&R::is_delpreang)
                                              .boolean(&R::is_lock)
                                              .boolean(&R::is_csmmny)
                                              .integer(&R::rm_lmtgrp);
    // A short or damaged record still gives a room. If item 13 is not an Integer, room_num to
    // is_sound are set, while is_bet and all fields after it keep their initial values.
    return layout.readPartial(record);
}

std::unique_ptr<TKXGoUserInfo> trs_SERToUserInfo(const TKXGONETSERObject* record) {
    using U = TKXGoUserInfo;
    // The wire gives each game's level, wins, losses and invitation switch in
    // the order of the game types, and later the games' scores in that order.
    static const RecordLayout<U> layout = [] {
        RecordLayout<U> l;
        l.string(&U::user_id).string(&U::user_nickname);
        // Four items per game, starting at item 2: game 0 takes items 2 to 5, game 1 takes 6 to 9,
        // so game g starts at 2 + 4g.
        for (size_t game = 0; game < kChessTypeCount; ++game)
            l.integer(&U::us_levels, game)
                .integer(&U::us_wins, game)
                .integer(&U::us_fails, game)
                .boolean(&U::us_invited, game);
        // These six follow the last game's block, so their positions move with kChessTypeCount:
        // user_act stands at 2 + 4 * kChessTypeCount.
        l.integer(&U::user_act)
            .integer(&U::ustp_ptf)
            .integer(&U::ustp_grp)
            .integer(&U::user_countryid)
            .integer(&U::user_orgid)
            .string(&U::user_faceid);
        // The scores come last, with game g at 8 + 4 * kChessTypeCount + g. As the record is read
        // partially, one that ends before them still gives a user, whose scores keep their initial
        // values.
        for (size_t game = 0; game < kChessTypeCount; ++game) l.integer(&U::us_scores, game);
        return l;
    }();
    return layout.readPartial(record);
}

std::unique_ptr<TKXGoUserPropUpd> trs_SERToUserPropUpd(const TKXGONETSERObject* record) {
    return readPropUpdate<TKXGoUserPropUpd, QString>(record, &BodyReader::string);
}

std::unique_ptr<TKXGoRoomPropUpd> trs_SERToRoomPropUpd(const TKXGONETSERObject* record) {
    return readPropUpdate<TKXGoRoomPropUpd, qint32>(record, &BodyReader::integer);
}

std::unique_ptr<TXZKQPListInfo> trs_SERToQPListInfo(const TKXGONETSERObject* record) {
    using Q = TXZKQPListInfo;
    static const RecordLayout<Q> layout = RecordLayout<Q>()
                                              .string(&Q::sqpaif_id)
                                              .string(&Q::sqpaif_dt)
                                              .string(&Q::sqpaif_fusid)
                                              .string(&Q::sqpaif_fusnk)
                                              .string(&Q::sqpaif_fuslvl)
                                              .string(&Q::sqpaif_susid)
                                              .string(&Q::sqpaif_susnk)
                                              .string(&Q::sqpaif_suslvl)
                                              .integer(&Q::sqpaif_gmtype)
                                              .string(&Q::sqpaif_gmname)
                                              .string(&Q::sqpaif_result);
    // Unlike rooms and users, a list entry is all or nothing: a single missing item gives null.
    return layout.readWhole(record);
}

// Entries keep their wire order, but refused ones leave no gap, so an index here need not match
// the index in the Sequence. An empty result can also mean that list was no Sequence.
std::vector<std::unique_ptr<TXZKQPListInfo>> trs_SERToQPListInfoList(const TKXGONETSERObject* list) {
    return readRecordList<TXZKQPListInfo>(list, trs_SERToQPListInfo);
}

std::unique_ptr<TKXZKNGmConsule> trs_SERToNGmConsule(const TKXGONETSERObject* record) {
    using N = TKXZKNGmConsule;
    static const RecordLayout<N> layout = RecordLayout<N>()
                                              .integer(&N::rmid)
                                              .integer(&N::gmtype)
                                              .integer(&N::reg_count)
                                              .integer(&N::stone_col)
                                              .integer(&N::chs_go_rutype)
                                              .integer(&N::chs_go_bdsize)
                                              .integer(&N::chs_go_komi)
                                              .integer(&N::chpst_count)
                                              .boolean(&N::is_sysjudge)
                                              .boolean(&N::is_fullscreen)
                                              .integer(&N::tm_all)
                                              .integer(&N::tm_step)
                                              .integer(&N::tm_sec)
                                              .integer(&N::tm_sct);
    // A negotiation with any item missing or of another kind is refused whole, so no caller sees
    // terms that are partly initial values.
    return layout.readWhole(record);
}

std::unique_ptr<TKXZKRmBetBsInfo> trs_SERToRmBetBsInfo(const TKXGONETSERObject* record) {
    using B = TKXZKRmBetBsInfo;
    // Items 4 to 6 are amounts sent as text. Item 5 has no field of its own; the custom step reads
    // it only so that a record without a String there is refused.
    static const RecordLayout<B> layout = RecordLayout<B>()
                                              .integer(&B::rbtbs_rmid)
                                              .integer(&B::rbtbs_arct)
                                              .integer(&B::rbtbs_nowa)
                                              .integer(&B::rbtbs_status)
                                              .string(&B::rbtbs_fstc)
                                              .custom([](BodyReader& r, int i, B&) { r.string(i); })
                                              .string(&B::rbtbs_stfc);
    auto bets = layout.readWhole(record);
    if (!bets) return nullptr;
    // The layout has already shown that items 4 to 6 are Strings, so this second reader needs no
    // check. Text that is no number counts as 0: "100", "x" and "50" add up to 150.
    BodyReader r(record);
    qint64 all = 0;
    for (int i = 4; i <= 6; ++i) {
        // A sum past the 64-bit range stays at its end.
        const qint64 part = r.int64Text(i);
        // The builtin leaves a wrapped value in all when it overflows, so it must be replaced.
        // Overflow needs both operands to have the same sign, hence the sign of part tells which
        // end was passed. The limit applies at each addition: a negative part after it counts down
        // from the maximum.
        if (__builtin_add_overflow(all, part, &all))
            all = part > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    bets->rbtbs_allc = QString::number(all);
    return bets;
}

std::unique_ptr<TKXZKRmBetUsInfo> trs_SERToRmBetUsInfo(const TKXGONETSERObject* record) {
    using U = TKXZKRmBetUsInfo;
    static const RecordLayout<U> layout = RecordLayout<U>()
                                              .string(&U::rbtus_usid)
                                              .string(&U::rbtus_usnk)
                                              .integer(&U::rbtus_chlv)
                                              .int64Text(&U::rbtus_btct)
                                              .integer(&U::rbtus_bet_tms)
                                              .integer(&U::rbtus_btlv)
                                              .integer(&U::rbtus_tool);
    // An rbtus_btct text that is no number becomes 0 and the bettor stays; a missing item gives
    // null, and readBettors then leaves out that bettor alone.
    return layout.readWhole(record);
}

std::unique_ptr<TKXZKRmBetAreaIf> trs_SERToRmBetAreaIf(const TKXGONETSERObject* record) {
    BodyReader r(record);
    const qint32 id = r.integer(0);
    // The kinds are checked here because readRecordList turns anything but a Sequence into an
    // empty list. Without this, a missing side would look like a side nobody has bet on.
    if (!r.ok() || r.kindAt(1) != SER_TAG_SEQUENCE || r.kindAt(2) != SER_TAG_SEQUENCE ||
        r.kindAt(3) != SER_TAG_SEQUENCE)
        return nullptr;
    const TKXGONETSERObject* fst = r.value(1);
    const TKXGONETSERObject* sct = r.value(2);
    const TKXGONETSERObject* eqf = r.value(3);
    auto area = std::make_unique<TKXZKRmBetAreaIf>();
    area->rbtar_id = id;
    // Each side has its own map, so the same user id may stand in more than one of them. An empty
    // Sequence leaves its map empty.
    readBettors(fst, area->rbtar_fst);
    readBettors(sct, area->rbtar_sct);
    readBettors(eqf, area->rbtar_eqf);
    return area;
}
