/*
 * Presents investments, entrants or pairings to a Qt view as centred text with icons, colours and
 * check marks. The layout fixes the columns at construction; a fill then stores pointers to the
 * records, sorts them and resets the model, and data() reads the cells through those pointers on
 * demand. The row type has to match the layout, because the sorting and check mark code takes it
 * for granted. A chosen sort column is remembered and replaces the layout's own order in later
 * fills. Check marks are kept as row numbers, so they are dropped whenever rows are filled.
 */
#include "TKXZKCsmCntListModel.h"

#include "client/model/CKXGoUtils.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

using L = TKXZKCsmCntListModel::Layout;

struct Column {
    const char* key;
    int width;  // pixels; 0 for the column that stretches
    int spare;  // what the stretching column leaves to the others
    // Lower bound for the stretching column, so that a narrow view cannot push its width to zero
    // or below.
    int least;
    bool number = false;  // its cells are numbers
};

// The first entry here becomes model column 1, because the constructor puts an empty column in
// front. cell(), icon() and sortByColumn() address columns by these numbers, so a change of order
// here has to be repeated there.
std::vector<Column> columnsOf(L layout) {
    switch (layout) {
    case L::CsmJitMny: return {{"ZKCSMCT_LVM_JTUSER", 106, 0, 0}, {"ZKCSMCT_LVM_JTCUNT", 0, 136, 60, true}};
    case L::CsmJitMny_RDT:
        return {{"ZKCSMCT_LVM_JTUSER", 156, 0, 0},
                {"ZKCSMCT_LVM_JTCUNT", 0, 350, 60, true},
                {"ZKCSMCT_SEFMNYCHG_N", 156, 0, 0}};
    case L::RgsUsLst:
    case L::RgsUsLst_Prt:
        return {
            {"CAP_USNICK", 0, 130, 100}, {"ZKCNT_LVCLM_SCORE", 60, 0, 0, true}, {"ZKCNT_LVCLM_JSSEQC", 40, 0, 0, true}};
    case L::RgsUsLst_Plg:
        return {{"CAP_USNICK", 0, 345, 100},
                {"ZKCSMCT_CAP_PGSNW", 100, 0, 0, true},
                {"ZKCSMCT_CAP_MXHIS", 100, 0, 0, true},
                {"ZKCNT_LVCLM_SCORE", 55, 0, 0, true},
                {"USER_HALLSTUS", 60, 0, 0}};
    case L::VtbIfLst:
        return {{"ZKCNT_LVCLM_RNDCAP", 40, 0, 0, true},
                {"ZKGM_VT_USCPA", 156, 0, 0},
                {"ZKGM_VT_USCPB", 156, 0, 0},
                {"ZKCNT_LVCLM_STATS", 0, 390, 60}};
    case L::VtbIfLst_Plg:
        return {{"ZKCSMCT_CAP_PGSTG", 40, 0, 0, true},
                {"ZKGM_VT_USCPA", 156, 0, 0},
                {"ZKGM_VT_USCPB", 156, 0, 0},
                {"CAP_SGFRESULT", 0, 390, 60}};
    }
    return {};
}

using usercontest::kStatusKept;
using usercontest::kStatusOver;
bool checkable(qint32 status) { return status == kStatusOver || status == kStatusKept; }

QString rankText(qint32 rank) { return rank == 0 ? QStringLiteral("-") : QString::number(rank); }

// A score in tenths without trailing zeros.
QString tenths(qint32 score) { return QString::number(double(score) / 10.0, 'g', 12); }

QString framedName(const TKXZKCsmCntClrInfo& rec) {
    return QStringLiteral("『 ") + rec.zkcsmct_name + QStringLiteral(" 』 ");
}

}  // namespace

TKXZKCsmCntListModel::TKXZKCsmCntListModel(Layout layout, const TKXZKCsmCntEnv& env, int width, QObject* parent)
    : QAbstractTableModel(parent), layout_(layout), env_(env) {
    // Column 0 has no caption or text; pairing lists show their check boxes in it.
    captions_ << QString();
    widths_ << 1;
    for (const Column& c : columnsOf(layout)) {
        captions_ << env.text(c.key);
        // In the RgsUsLst layout a view 400 pixels wide gives the nick column 400 - 130 = 270
        // pixels; at 200 pixels the difference of 70 is below the least width, so it gets 100.
        widths_ << (c.width > 0 ? c.width : std::max(width - c.spare, c.least));
        if (c.number) numberColumns_ << qint32(captions_.size() - 1);
    }
}

int TKXZKCsmCntListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TKXZKCsmCntListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant TKXZKCsmCntListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= captions_.size()) return {};
    if (role == Qt::DisplayRole) return captions_.at(section);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

bool TKXZKCsmCntListModel::ownPairing(const TKXZKCntUsVsTableInfo& row) const {
    const TKXGoUserInfo* self = env_.self;
    if (!self) return false;
    const auto is = [self](const QString& id, const QString& nick) {
        // Empty ids and nicks are left out of the comparison, otherwise a blank seat would match
        // an own user whose field is blank too.
        return (!id.isEmpty() && id == self->user_id) || (!nick.isEmpty() && nick == self->user_nickname);
    };
    return is(row.usvt_usid_1, row.usvt_usnick_1) || is(row.usvt_usid_2, row.usvt_usnick_2);
}

QString TKXZKCsmCntListModel::cell(const Row& row, int column) const {
    if (column == 0) return {};
    if (const auto* const* ijt = std::get_if<const TKXZKCsmCntJnVntInfo*>(&row)) {
        const TKXZKCsmCntJnVntInfo& i = **ijt;
        const QString cells[] = {i.csmctjvt_usernick, TKXGoUtils::to_splitMoneyStr(i.csmctjvt_count),
                                 i.csmctjvt_asgnwin};
        // Both investment layouts share these three cells. CsmJitMny shows the first two, and a
        // column beyond the third gives an empty text instead of reading past the array.
        return column <= 3 ? cells[column - 1] : QString();
    }
    if (const auto* const* user = std::get_if<const TKXZKCsmCntUserInfo*>(&row)) {
        const TKXZKCsmCntUserInfo& e = **user;
        if (layout_ == L::RgsUsLst_Plg) {
            switch (column) {
            case 1: return e.csmctuser_nick;
            // A stage of 0 is shown as 1, the other values as they are stored.
            case 2: return QString::number(e.csmctuser_pgnowst == 0 ? 1 : e.csmctuser_pgnowst);
            case 3:
                // The best stage is shown one higher than stored, so 0 gives 1 and 2 gives 3.
                // Widening to qint64 first keeps the addition from overflowing at the largest
                // qint32.
                return e.csmctuser_pghisst == 0 ? QStringLiteral("1")
                                                : QString::number(qint64(e.csmctuser_pghisst) + 1);
            case 4: return QString::number(e.csmctuser_score);
            case 5: return usercontest::get_UsStus_Str(e, env_);
            default: return {};
            }
        }
        switch (column) {
        case 1: return e.csmctuser_nick;
        // The Prt layout takes the score as tenths: 15 is shown as 1.5 and 20 as 2. The other
        // layout shows the stored number.
        case 2: return layout_ == L::RgsUsLst_Prt ? tenths(e.csmctuser_score) : QString::number(e.csmctuser_score);
        case 3: return rankText(e.csmctuser_seqnum);
        default: return {};
        }
    }
    const TKXZKCntUsVsTableInfo& v = *std::get<const TKXZKCntUsVsTableInfo*>(row);
    switch (column) {
    case 1: return QString::number(v.usvt_ctrnd);
    case 2: return v.usvt_usnick_1;
    case 3: return v.usvt_usnick_2;
    case 4: return v.get_gmStusShowString();
    default: return {};
    }
}

// The entrant's icon beside his nick; a pairing's users beside theirs and
// the winner's beside the status.
QIcon TKXZKCsmCntListModel::icon(const Row& row, int column) const {
    if (const auto* const* user = std::get_if<const TKXZKCsmCntUserInfo*>(&row))
        return column == 1 ? env_.icon(usercontest::get_UserImgIdx(**user)) : QIcon();
    const auto* const* pairing = std::get_if<const TKXZKCntUsVsTableInfo*>(&row);
    if (!pairing) return {};
    const TKXZKCntUsVsTableInfo& v = **pairing;
    switch (column) {
    case 2: return env_.icon(usercontest::userImgIdx(v.usvt_usgrpid_1, v.usvt_usctyid_1));
    case 3: return env_.icon(usercontest::userImgIdx(v.usvt_usgrpid_2, v.usvt_usctyid_2));
    case 4: return env_.icon(usercontest::winnerImgIdx(v));
    default: return {};
    }
}

QVariant TKXZKCsmCntListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& row = rows_[size_t(index.row())];
    const auto* pairing = std::get_if<const TKXZKCntUsVsTableInfo*>(&row);
    switch (role) {
    case Qt::DisplayRole: return cell(row, index.column());
    case Qt::DecorationRole: {
        const QIcon i = icon(row, index.column());
        return i.isNull() ? QVariant() : QVariant(i);
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::CheckStateRole:
        // An empty answer means no check box at all, which differs from Qt::Unchecked, an empty
        // box.
        if (checks_ && pairing && index.column() == 0)
            return checked_.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ForegroundRole:
        if (pairing && ownPairing(**pairing)) return QColor(Qt::blue);
        // Kind 16: score and presence in the presence colour.
        if (layout_ == L::RgsUsLst_Plg && index.column() >= 4) {
            // std::get throws on another row type, so this layout relies on being filled through
            // addDtToLstVw_RgsUsLst. An invalid colour falls through to the view's default.
            const QColor c = usercontest::get_UsStus_Col(*std::get<const TKXZKCsmCntUserInfo*>(row), env_);
            if (c.isValid()) return c;
        }
        return {};
    case Qt::FontRole:
        if (pairing && ownPairing(**pairing)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

Qt::ItemFlags TKXZKCsmCntListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (checks_ && isPairing() && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

// A row stays checked only when its game is finished or kept.
bool TKXZKCsmCntListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !checks_ || !index.isValid() || index.row() >= int(rows_.size())) return false;
    const auto* pairing = std::get_if<const TKXZKCntUsVsTableInfo*>(&rows_[size_t(index.row())]);
    // A request to check a game in another state ends in the remove branch, so it also clears a
    // mark the row may still have.
    const bool on = value.toInt() == Qt::Checked && pairing && checkable((*pairing)->usvt_gmstus);
    if (on)
        checked_.insert(index.row());
    else
        checked_.remove(index.row());
    // Sent even when the check was refused, so that the view redraws the box from the model's
    // state.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return on;
}

// Callers wrap this in a model reset, since rows move without any signal of their own. The sorts
// are stable, so equal rows keep the order they had before.
void TKXZKCsmCntListModel::sortRows() {
    if (sortColumn_ > 0) {
        sortByColumn();
        return;
    }
    switch (layout_) {
    case L::CsmJitMny:
        // Largest amount first.
        std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
            return std::get<0>(a)->csmctjvt_count > std::get<0>(b)->csmctjvt_count;
        });
        break;
    case L::CsmJitMny_RDT:
        std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
            return std::get<0>(a)->csmctjvt_asgnwin.compare(std::get<0>(b)->csmctjvt_asgnwin, Qt::CaseInsensitive) < 0;
        });
        break;
    case L::RgsUsLst:
    case L::RgsUsLst_Prt:
        std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
            return std::get<1>(a)->csmctuser_score > std::get<1>(b)->csmctuser_score;
        });
        break;
    case L::RgsUsLst_Plg:
        std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
            const TKXZKCsmCntUserInfo& x = *std::get<1>(a);
            const TKXZKCsmCntUserInfo& y = *std::get<1>(b);
            // With y on the left the order is descending: current stage decides, then best stage,
            // then score. An entrant with (3, 1, 5) comes before one with (2, 9, 90).
            return std::tie(y.csmctuser_pgnowst, y.csmctuser_pghisst, y.csmctuser_score) <
                   std::tie(x.csmctuser_pgnowst, x.csmctuser_pghisst, x.csmctuser_score);
        });
        break;
    case L::VtbIfLst:
    case L::VtbIfLst_Plg: {
        // The later round first; within a round the smaller order number.
        std::vector<std::pair<std::pair<qint32, qint32>, Row>> keyed;
        // The keys are worked out once per row, not in every comparison. Negating the round lets
        // one ascending order serve both parts: rounds 3 and 2 become -3 and -2, so round 3 comes
        // first.
        keyed.reserve(rows_.size());
        for (const Row& r : rows_) {
            TKXZKCntUsVsTableInfo copy(*std::get<2>(r));
            keyed.push_back({{-copy.usvt_ctrnd, copy.get_GmInCtOdSeqNo()}, r});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i) rows_[i] = keyed[i].second;
        break;
    }
    }
}

qint64 TKXZKCsmCntListModel::addDtToLstVw_CsmJitMny_Sum(const std::vector<const TKXZKCsmCntJnVntInfo*>& list) {
    beginResetModel();
    rows_.clear();
    checked_.clear();
    qint64 sum = 0;
    for (const TKXZKCsmCntJnVntInfo* i : list) {
        // Null entries are neither listed nor added to the sum; an empty list clears the view and
        // answers 0.
        if (!i) continue;
        rows_.emplace_back(i);
        sum += i->csmctjvt_count;
    }
    sortRows();
    endResetModel();
    return sum;
}

void TKXZKCsmCntListModel::addDtToLstVw_RgsUsLst(const std::vector<const TKXZKCsmCntUserInfo*>& list) {
    beginResetModel();
    rows_.clear();
    checked_.clear();
    for (const TKXZKCsmCntUserInfo* e : list)
        if (e) rows_.emplace_back(e);
    sortRows();
    endResetModel();
}

void TKXZKCsmCntListModel::addDtToLstVw_VtbIfLst(const std::vector<const TKXZKCntUsVsTableInfo*>& list,
                                                 bool emptyFirst) {
    beginResetModel();
    // Without emptyFirst the new rows join the present ones, and the whole list is then ordered
    // again. Repeated pairings are not filtered out.
    if (emptyFirst) {
        rows_.clear();
        checked_.clear();
    }
    for (const TKXZKCntUsVsTableInfo* v : list)
        if (v) rows_.emplace_back(v);
    sortRows();
    // Needed when appending as well: the marks are row numbers, and after the sort they would
    // point at other games.
    checked_.clear();
    endResetModel();
}

void TKXZKCsmCntListModel::sortRows_Plg(qint32 column, bool descending) {
    if (layout_ != L::RgsUsLst_Plg) return;
    beginResetModel();
    // A column outside 1 to 5 falls back to 2, the current stage.
    sortColumn_ = column >= 1 && column <= 5 ? column : 2;
    sortDescending_ = descending;
    sortRows();
    endResetModel();
}

void TKXZKCsmCntListModel::LstVw_ColumnClick(qint32 column) {
    if (column < 1 || column >= columnCount()) return;
    beginResetModel();
    // Has to run before sortColumn_ is overwritten, as it compares with the previous column. Three
    // clicks on column 3 give ascending, descending, ascending; a click on column 4 then starts
    // ascending again.
    sortDescending_ = column == sortColumn_ && !sortDescending_;
    sortColumn_ = column;
    sortRows();
    endResetModel();
}

// The order of a chosen column: numbers as numbers, texts as the locale
// orders them; kind 16's own user first whatever the column.
void TKXZKCsmCntListModel::sortByColumn() {
    // Compared field by field in this order. A column fills just the fields it needs and leaves
    // the others equal, so that they do not decide.
    struct Key {
        qint64 number = 0;
        qint64 then = 0;
        QString text;
    };
    const qint32 col = sortColumn_;
    const auto keyOf = [this, col](const Row& row) -> Key {
        if (const auto* const* ijt = std::get_if<const TKXZKCsmCntJnVntInfo*>(&row)) {
            if (col == 2) return {(*ijt)->csmctjvt_count, 0, {}};
            return {0, 0, col == 1 ? (*ijt)->csmctjvt_usernick : (*ijt)->csmctjvt_asgnwin};
        }
        if (const auto* const* user = std::get_if<const TKXZKCsmCntUserInfo*>(&row)) {
            const TKXZKCsmCntUserInfo& u = **user;
            if (layout_ == L::RgsUsLst_Plg) {
                switch (col) {
                case 1: return {u.csmctuser_grpid, u.csmctuser_ctyid, {}};
                case 2: return {u.csmctuser_pgnowst, 0, {}};
                case 3: return {u.csmctuser_pghisst, 0, {}};
                case 4: return {u.csmctuser_score, 0, {}};
                default: {
                    const qint32 st = usercontest::presence(u, env_);
                    // State 4 is mapped to -1 to place it below the states from 0 upwards.
                    return {st == 4 ? -1 : st, 0, {}};
                }
                }
            }
            switch (col) {
            case 1: return {0, 0, u.csmctuser_nick};
            case 2: return {u.csmctuser_score, 0, {}};
            // An entrant without a rank gets the largest qint32 and so comes after the ranked ones
            // in ascending order, and before them in descending order.
            default: return {u.csmctuser_seqnum > 0 ? u.csmctuser_seqnum : std::numeric_limits<qint32>::max(), 0, {}};
            }
        }
        TKXZKCntUsVsTableInfo v(*std::get<const TKXZKCntUsVsTableInfo*>(row));
        switch (col) {
        // Games of the same round are ordered by their number within it, and a descending sort
        // reverses both.
        case 1: return {v.usvt_ctrnd, v.get_GmInCtOdSeqNo(), {}};
        case 2: return {0, 0, v.usvt_usnick_1};
        case 3: return {0, 0, v.usvt_usnick_2};
        default: return {v.usvt_gmstus, 0, {}};
        }
    };
    const auto less = [](const Key& a, const Key& b) {
        if (a.number != b.number) return a.number < b.number;
        if (a.then != b.then) return a.then < b.then;
        return QString::localeAwareCompare(a.text, b.text) < 0;
    };
    std::vector<std::pair<Key, Row>> keyed;
    keyed.reserve(rows_.size());
    for (const Row& r : rows_) keyed.push_back({keyOf(r), r});
    // Stays empty for the other layouts or without an own user, which switches off the rule that
    // puts the own row on top.
    const QString own = layout_ == L::RgsUsLst_Plg && env_.self ? env_.self->user_id : QString();
    const auto isOwn = [&own](const Row& r) {
        const auto* const* u = std::get_if<const TKXZKCsmCntUserInfo*>(&r);
        return !own.isEmpty() && u && (*u)->csmctuser_id == own;
    };
    const bool descending = sortDescending_;
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        // Decided before the direction is looked at, so the own row stays on top in descending
        // order too.
        if (isOwn(a.second) != isOwn(b.second)) return isOwn(a.second);
        // Descending swaps the arguments instead of negating the result. A negated comparison
        // would be true for equal keys, which breaks the strict ordering std::stable_sort
        // requires.
        return descending ? less(b.first, a.first) : less(a.first, b.first);
    });
    for (size_t i = 0; i < keyed.size(); ++i) rows_[i] = keyed[i].second;
}

void TKXZKCsmCntListModel::VtbLstVw_DoIsCheckShow(bool show) {
    beginResetModel();
    checks_ = show && isPairing();
    checked_.clear();
    // In the pairing layouts the check column takes its room from the two user columns: 1 + 156 +
    // 156 = 313 pixels without boxes, 20 + 146 + 146 = 312 with them. The model only stores these
    // widths, so the view has to read columnWidths() again.
    if (widths_.size() > 3) {
        widths_[0] = checks_ ? 20 : 1;
        widths_[2] = widths_[3] = checks_ ? 146 : 156;
    }
    endResetModel();
}

void TKXZKCsmCntListModel::VtbLstVw_DoSelAllOrNot(bool select) {
    if (!checks_) return;
    checked_.clear();
    // With select false the loop ends at once and the cleared set remains. std::get<2> relies on
    // checks_ being set for pairing layouts only.
    for (size_t i = 0; select && i < rows_.size(); ++i)
        if (checkable(std::get<2>(rows_[i])->usvt_gmstus)) checked_.insert(int(i));
    // One signal covers column 0 from first to last row; an empty list has no valid index to name.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, 0), {Qt::CheckStateRole});
}

QStringList TKXZKCsmCntListModel::VtbLstVw_GetChkSelAll() const {
    QStringList ids;
    // Walking the rows gives the ids in row order, which the unordered set could not. The status
    // is read again here because rows point into the record, not at a copy.
    for (size_t i = 0; checks_ && i < rows_.size(); ++i) {
        const TKXZKCntUsVsTableInfo* v = std::get<2>(rows_[i]);
        if (checked_.contains(int(i)) && checkable(v->usvt_gmstus)) ids << v->usvt_gmid;
    }
    return ids;
}

bool canDtOut_CntUsLst(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env, QString& text) {
    if (rec.zkcsmct_usermap.empty()) {
        text = env.text("DTT_MSG_NODTT");
        return false;
    }
    text = framedName(rec) + env.text("ZKCSMCT_UIF_USER");
    return true;
}

bool canDtOut_RgsUsLst(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env, QString& text) {
    if (rec.zkcsmct_usermap.empty()) {
        text = env.text("DTT_MSG_NODTT");
        return false;
    }
    text = env.fill("ZKCSMCT_RGSSOME", {framedName(rec)});
    return true;
}

bool canDtOut_IjtInfoLst(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env, QString& text) {
    // Two conditions have to hold: the contest permits investments, and at least one is recorded.
    // Otherwise text receives the reason and not the title.
    if (!rec.zkcsmct_pmtjnvnt || rec.zkcsmct_jnvtmap.empty()) {
        text = env.text("DTT_MSG_NODTT");
        return false;
    }
    text = env.fill("ZKCSMCT_JTMNYIF_CAP", {framedName(rec)});
    return true;
}
