// The record's pairing tables: the current round, earlier rounds and the
// user order lists they imply.

#include "TKXZKCsmCntClrOpe.h"

#include <QSet>

#include <algorithm>

#include <functional>

using namespace usercontest;

namespace {

// Game status after a pairing operation, -1 for a mark that sets none.
qint32 statusOfMark(qint32 opmark) {
    // Marks 3 and 5 both put a game back to status 0. The -1 for unlisted marks tells
    // upd_LstVtInfo to change nothing.
    switch (opmark) {
    case 1: return 1;
    case 2: return 2;
    case 3:
    case 5: return 0;
    case 4: return 3;
    case 6: return 4;
    default: return -1;
    }
}

using usercontest::kStatusOver;

// An id already present keeps its first nickname. The map therefore holds distinct players, and
// its size can be used as a head count.
void addOnce(std::map<QString, QString>& map, const QString& id, const QString& nick) { map.try_emplace(id, nick); }

}  // namespace

// Replaces the current round outright; the old rows do not go to the history. The order lists are
// rebuilt afterwards because they are derived from the rows.
void TKXZKCsmCntClrOpe::upd_NowVtbList(const std::vector<TKXZKCntUsVsTableInfo>& rows) {
    rec_.zkcsmct_nowvtlist = rows;
    reset_UsGmOrderData();
}

// The current rows must be moved to the history before the new ones are stored, or the finished
// round would be lost. The argument must not be the record's own current list, as the move empties
// it. In kind 15 an empty new round also drops the order lists.
void TKXZKCsmCntClrOpe::upd_NowVtbList_NextRnd(const std::vector<TKXZKCntUsVsTableInfo>& rows) {
    move_NewVtbToHisVtb();
    rec_.zkcsmct_nowvtlist = rows;
    if (rec_.zkcsmct_cttype == 15 && rows.empty()) rec_.zkcsmct_usgmvtlist.clear();
}

void TKXZKCsmCntClrOpe::move_NewVtbToHisVtb() {
    auto& history = rec_.zkcsmct_hisvtlist;
    history.insert(history.end(), std::make_move_iterator(rec_.zkcsmct_nowvtlist.begin()),
                   std::make_move_iterator(rec_.zkcsmct_nowvtlist.end()));
    // Moving the elements leaves emptied rows behind, so the list still has to be cleared.
    rec_.zkcsmct_nowvtlist.clear();
}

// Applies one status to the listed games of the current round. A mark without a status or an empty
// id list changes nothing, and history rows are not touched.
void TKXZKCsmCntClrOpe::upd_LstVtInfo(qint32 opmark, const QStringList& gmids) {
    const qint32 status = statusOfMark(opmark);
    if (status < 0 || gmids.isEmpty()) return;
    const QSet<QString> ids(gmids.begin(), gmids.end());
    for (TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist)
        if (ids.contains(row.usvt_gmid)) row.usvt_gmstus = status;
}

// Records a finished game. It acts on the current round, and an unknown game id is ignored.
void TKXZKCsmCntClrOpe::upd_OneVtbInfo(const QString& gmid, qint32 winner, const QString& resscr) {
    if (TKXZKCntUsVsTableInfo* row = get_NowLstVtInfo(gmid)) {
        row->usvt_gmstus = kStatusOver;
        row->usvt_winner = winner;
        row->usvt_resscr = resscr;
    }
}

// Rebuilds two parallel lists in which the same position means the same table. This happens for
// kinds 13 and 15 in the playing stage; otherwise the existing lists stay as they are. Rows may
// come in any order: table 2 with C and D followed by table 1 with A and B gives A, C and B, D.
void TKXZKCsmCntClrOpe::reset_UsGmOrderData() {
    const qint32 kind = rec_.zkcsmct_cttype;
    if ((kind != 13 && kind != 15) || !Is_InGmingStg()) return;
    auto& lists = rec_.zkcsmct_usgmvtlist;
    // Both lists are emptied before the rows are read, so an early return below leaves two empty
    // lists instead of a half-built order.
    lists.assign(2, TDbListStrPkg());
    std::map<qint32, std::pair<QString, QString>> byNumber;
    const auto take = [&](TKXZKCntUsVsTableInfo& row) {
        const qint32 number = row.get_GmInCtOdSeqNo();
        const TKXZKCsmCntUserInfo* a = rec_.get_OneRgsUsInfo(row.usvt_usid_1);
        const TKXZKCsmCntUserInfo* b = rec_.get_OneRgsUsInfo(row.usvt_usid_2);
        // Returning true skips the row and goes on. A row without a positive number or with an
        // unregistered player adds nothing to the order.
        if (number <= 0 || !a || !b) return true;
        std::pair<QString, QString> ids;
        // The first list must hold the side "1" player whichever seat that player has in the row.
        // Rows where neither or both players are on side "1" are skipped.
        if (kind == 13) {
            const QString one = QStringLiteral("1");
            if (a->csmctuser_appwhich == one && b->csmctuser_appwhich != one)
                ids = {a->csmctuser_id, b->csmctuser_id};
            else if (b->csmctuser_appwhich == one && a->csmctuser_appwhich != one)
                ids = {b->csmctuser_id, a->csmctuser_id};
            else
                return true;
        } else {
            // Both seats resolving to the same entrant means there is no opponent, so the second
            // list gets an empty id to keep the positions aligned.
            ids = {a->csmctuser_id, a == b ? QString() : b->csmctuser_id};
        }
        // False means that the table number was already taken. The rebuild then stops, since the
        // order would be ambiguous.
        return byNumber.try_emplace(number, ids).second;
    };
    // In kind 13 the order also covers earlier rows, which are read before the current ones. Kind
    // 15 uses the current round alone.
    if (kind == 13)
        for (TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_hisvtlist)
            if (!take(row)) return;
    for (TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist)
        if (!take(row)) return;
    for (const auto& [number, ids] : byNumber) {
        lists[0].str_list << ids.first;
        lists[1].str_list << ids.second;
    }
}

// The pointer allows the row to be changed in place, as upd_OneVtbInfo does. It must not be kept
// across a replacement of the current list.
TKXZKCntUsVsTableInfo* TKXZKCsmCntClrOpe::get_NowLstVtInfo(const QString& gmid) {
    for (TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist)
        if (row.usvt_gmid == gmid) return &row;
    return nullptr;
}

// The current round is searched before the history, so a current row wins if both hold the same
// game id.
const TKXZKCntUsVsTableInfo* TKXZKCsmCntClrOpe::get_SomeVtInfo(const QString& gmid) const {
    for (const auto* list : {&rec_.zkcsmct_nowvtlist, &rec_.zkcsmct_hisvtlist})
        for (const TKXZKCntUsVsTableInfo& row : *list)
            if (row.usvt_gmid == gmid) return &row;
    return nullptr;
}

// Says whether pairings may still be arranged. Kind 11 is refused, and kinds 13 and 14 need
// nothing beyond the playing stage. For the others each current row must still be resettable, and
// kinds 12 and 16 must also be in their first round with no history.
bool TKXZKCsmCntClrOpe::can_OpeVtbInfo() const {
    const qint32 kind = rec_.zkcsmct_cttype;
    if (kind == 11 || !Is_InGmingStg()) return false;
    if (kind == 13 || kind == 14) return true;
    for (const TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist)
        if (!row.can_ReSetVtbGm()) return false;
    if (kind == 15) return true;
    if (kind == 12 || kind == 16) return rec_.zkcsmct_nowround <= 1 && rec_.zkcsmct_hisvtlist.empty();
    return false;
}

// What counts as an order being set depends on the kind: pairing rows for 12 and 15, the presence
// of two order lists for 13, and for 14 two lists that also reach the minimum size.
bool TKXZKCsmCntClrOpe::is_GrpBeSetVtOrder() const {
    const auto& lists = rec_.zkcsmct_usgmvtlist;
    switch (rec_.zkcsmct_cttype) {
    case 12: return !rec_.zkcsmct_nowvtlist.empty() || !rec_.zkcsmct_hisvtlist.empty();
    case 13: return lists.size() >= 2;
    case 14:
        return lists.size() >= 2 && lists[0].str_list.size() >= env_.rules.csmus_gpg_min &&
               lists[1].str_list.size() >= env_.rules.csmus_gpg_min;
    case 15: return !rec_.zkcsmct_nowvtlist.empty();
    default: return false;
    }
}

bool TKXZKCsmCntClrOpe::is_EqualOriUsOrder(const std::vector<TDbListStrPkg>& pkgs) const {
    const auto& lists = rec_.zkcsmct_usgmvtlist;
    // The sizes must match before the loop, which indexes both vectors with the same position.
    if (pkgs.size() != lists.size()) return false;
    for (size_t i = 0; i < pkgs.size(); ++i)
        if (!lists[i].is_Equal(&pkgs[i])) return false;
    return true;
}

// The seats matter: a row with the two ids swapped does not match. A negative table number accepts
// the pair at any table.
bool TKXZKCsmCntClrOpe::is_UsInVtbOrder(const QString& id1, const QString& id2, qint32 table) const {
    for (const TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist) {
        if (row.usvt_usid_1 != id1 || row.usvt_usid_2 != id2) continue;
        // The number is read from a copy, so the record's row stays unchanged whatever the call
        // does to its object.
        if (table < 0 || TKXZKCntUsVsTableInfo(row).get_GmInCtOdSeqNo() == table) return true;
    }
    return false;
}

// Expects four packages: 0 and 1 are the two seats of one half, 2 and 3 those of the other. Table
// numbers start again at 1 in each half, so position 0 of either pair must be found at table 1.
bool TKXZKCsmCntClrOpe::is_EqualOriUsOrder_Pdb(const std::vector<TDbListStrPkg>& pkgs) const {
    if (rec_.zkcsmct_nowvtlist.empty() || pkgs.size() != 4) return false;
    for (size_t side = 0; side < 4; side += 2) {
        const QStringList& firsts = pkgs[side].str_list;
        const QStringList& seconds = pkgs[side + 1].str_list;
        // The loop runs over the first seats and reads the second list at the same position, so
        // the second list must be at least as long.
        if (seconds.size() < firsts.size()) return false;
        for (qsizetype t = 0; t < firsts.size(); ++t)
            if (!is_UsInVtbOrder(firsts[t], seconds[t], qint32(t + 1))) return false;
    }
    return true;
}

// Splits the current rows into two halves by the side of a player. The results point into the
// current list and end when it is replaced.
void TKXZKCsmCntClrOpe::get_NowVtbSetList_Pdb(std::vector<const TKXZKCntUsVsTableInfo*>& side1,
                                              std::vector<const TKXZKCntUsVsTableInfo*>& side2) const {
    side1.clear();
    side2.clear();
    for (const TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist) {
        const TKXZKCsmCntUserInfo* e = rec_.get_OneRgsUsInfo(row.usvt_usid_1);
        // An unknown first player is replaced by the second when choosing the half. A row with
        // neither registered is left out.
        if (!e) e = rec_.get_OneRgsUsInfo(row.usvt_usid_2);
        if (!e) continue;
        (e->csmctuser_appwhich == QStringLiteral("1") ? side1 : side2).push_back(&row);
    }
    // The comparison is given pointers to local copies, which keeps the const rows out of its
    // reach. The stable sort leaves rows that compare equal in record order.
    const auto before = [](const TKXZKCntUsVsTableInfo* a, const TKXZKCntUsVsTableInfo* b) {
        TKXZKCntUsVsTableInfo l(*a), r(*b);
        return TKXZKCsmVtbSort_Compare(&l, &r) < 0;
    };
    std::stable_sort(side1.begin(), side1.end(), before);
    std::stable_sort(side2.begin(), side2.end(), before);
}

// Sorts players into those whose game can no longer be reset, with the history counted among them,
// and those still waiting in a resettable row. Outside the playing stage it returns before
// clearing, so callers pass in empty maps to get a defined result.
void TKXZKCsmCntClrOpe::load_BeGamedUsMap_Gdb(std::map<QString, QString>& played,
                                              std::map<QString, QString>* waiting) const {
    if (!Is_InGmingStg()) return;
    played.clear();
    if (waiting) waiting->clear();
    const auto both = [](std::map<QString, QString>& map, const TKXZKCntUsVsTableInfo& row) {
        addOnce(map, row.usvt_usid_1, row.usvt_usnick_1);
        addOnce(map, row.usvt_usid_2, row.usvt_usnick_2);
    };
    for (const TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_hisvtlist) both(played, row);
    for (const TKXZKCntUsVsTableInfo& row : rec_.zkcsmct_nowvtlist) {
        if (!row.can_ReSetVtbGm())
            both(played, row);
        else if (waiting)
            both(*waiting, row);
    }
}

// During play this drops entrants who have already played; waiting ones remain in the list. In
// other stages the whole side is returned.
std::vector<const TKXZKCsmCntUserInfo*> TKXZKCsmCntClrOpe::get_RgsUsLst_Gdb(qint32 side) const {
    auto list = get_RgsUsLst(side);
    if (!Is_InGmingStg()) return list;
    std::map<QString, QString> played;
    load_BeGamedUsMap_Gdb(played, nullptr);
    std::erase_if(list, [&played](const TKXZKCsmCntUserInfo* e) { return played.count(e->csmctuser_id) > 0; });
    return list;
}

// Puts each entrant of side "1" or "2" into exactly one group. Having played outranks waiting, and
// anyone in neither map is free. Outside the playing stage both maps stay empty, so everybody is
// free.
std::array<TKXZKCsmCntClrOpe::GdbSide, 2> TKXZKCsmCntClrOpe::get_RgsUsLst_Gdb_Clr() const {
    std::map<QString, QString> played, waiting;
    load_BeGamedUsMap_Gdb(played, &waiting);
    std::array<GdbSide, 2> sides;
    for (const auto& [id, entrant] : rec_.zkcsmct_usermap) {
        const qint32 side = entrant.csmctuser_appwhich == QLatin1String("1")   ? 0
                            : entrant.csmctuser_appwhich == QLatin1String("2") ? 1
                                                                               : -1;
        if (side < 0) continue;
        GdbSide& s = sides[size_t(side)];
        (played.count(id) ? s.played : waiting.count(id) ? s.waiting : s.free).push_back(&entrant);
    }
    return sides;
}

namespace {

// One free entrant of side "1" and one of another side.
bool freePair(const std::map<QString, TKXZKCsmCntUserInfo>& entrants, const std::function<bool(const QString&)>& busy) {
    // A side other than "1" counts as the opposite side. The scan ends as soon as both are found.
    bool first = false, other = false;
    for (const auto& [id, entrant] : entrants) {
        if (busy(id)) continue;
        (entrant.csmctuser_appwhich == QLatin1String("1") ? first : other) = true;
        if (first && other) return true;
    }
    return false;
}

}  // namespace

// True when there is room for another game and a pair that has not played. Waiting players still
// count as available here. The number of games is half the distinct players, rounded up, so 5
// players count as 3 games.
bool TKXZKCsmCntClrOpe::is_Gdb_SpsUsNotGm(qint32 tables) const {
    if (!Is_InGmingStg()) return false;
    std::map<QString, QString> played;
    load_BeGamedUsMap_Gdb(played, nullptr);
    const qint64 games = (qint64(played.size()) + 1) / 2;
    return games < tables && freePair(rec_.zkcsmct_usermap, [&](const QString& id) { return played.count(id) > 0; });
}

// Differs from is_Gdb_SpsUsNotGm in whom it treats as busy: a player waiting in a current row is
// no longer available for a new pair.
bool TKXZKCsmCntClrOpe::is_Gdb_SpsUsNotVtb(qint32 tables) const {
    if (!Is_InGmingStg()) return false;
    std::map<QString, QString> played, waiting;
    load_BeGamedUsMap_Gdb(played, &waiting);
    const qint64 games = qint64(played.size()) / 2;
    return games < tables && freePair(rec_.zkcsmct_usermap,
                                      [&](const QString& id) { return played.count(id) > 0 || waiting.count(id) > 0; });
}

// Shows the table limit next to the tables in use, each group of players being halved separately.
// With 6 played and 4 waiting, the figure is 3 + 2 = 5. Without the base contest there is no limit
// to show, so the note is empty.
QString TKXZKCsmCntClrOpe::get_CanOpVtbCtNote() const {
    const TKXZKContestInfo* base = env_.base(rec_.zkcsmct_seqid);
    if (rec_.zkcsmct_cttype != 13 || !Is_InGmingStg() || !base) return {};
    std::map<QString, QString> played, waiting;
    load_BeGamedUsMap_Gdb(played, &waiting);
    return env_.fill("ZKCSMCT_MSG_GRPRMGMT",
                     {QString::number(base->zkcnt_csm_maxct), QString::number(played.size() / 2 + waiting.size() / 2)});
}

// Turns an order such as "31" into the texts for groups 3 and 1, joined in that sequence. An order
// of one character or less needs no note. A character outside 1 to 4 contributes an empty part but
// keeps its separator.
QString TKXZKCsmCntClrOpe::getCsmGpg_OrderNote(const QString& order) const {
    if (order.size() <= 1) return {};
    QStringList parts;
    for (const QChar c : order)
        parts << (c >= u'1' && c <= u'4' ? env_.text(QStringLiteral("ZKCSMCT_GPCHGGP_%1").arg(c)) : QString());
    return env_.fill("ZKCSMCT_GPODRMD_CAP", {u' ' + parts.join(QStringLiteral(" , ")) + u' '});
}

// A note exists only for kind 14 with more than two sides. Without chosen it lists the names in
// stored order. With chosen it follows the saved order, so "312" gives the names of sides 3, 1 and
// 2, and an order not yet saved returns the general text instead.
QString TKXZKCsmCntClrOpe::get_CsmGpg_OrderNoteShow(bool chosen) const {
    if (rec_.zkcsmct_cttype != 14 || sideCount() <= 2 || rec_.zkcsmct_setcount <= 2) return {};
    QStringList names;
    if (!chosen) {
        for (const QString& name : rec_.zkcsmct_gpnmlist) names << u'"' + name + u'"';
    } else if (rec_.zkcsmct_gporder.isEmpty()) {
        return env_.text("ZKCSMCT_GPODRMD");
    } else {
        // Characters that resolve to no side are dropped, so they leave no empty name in the
        // chain.
        for (const QChar c : rec_.zkcsmct_gporder)
            if (const qint32 n = sideOf(QString(c), sideCount()); n > 0) names << u'"' + sideName(n) + u'"';
    }
    return env_.fill("ZKCSMCT_GPODRMD_CAP", {u' ' + names.join(QStringLiteral(" -> ")) + u' '});
}
