/*
 * Presents games and user-created contests as two Qt table models, and works out column widths for
 * the contest list. Rows hold bare pointers to records owned elsewhere, and data() reads the
 * record each time it is asked, so a changed record only needs a dataChanged signal to show. In
 * return, a record must stay alive for as long as its row exists. The game model finds rows
 * through an id index that has to match the row order, while the contest model searches its list
 * and can sort it.
 */
#include "TKXZKCntListModels.h"

#include "CKXZKContestOBJ.h"
#include "TKXZKCntListMng.h"
#include "TKXZKContestInfo.h"
#include "TKXZKGameInfo.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"
#include "platform/TextSafety.h"

#include <algorithm>

using platform::model::langText;
using platform::model::langTexts;

namespace {

// The default colour becomes an empty variant, which tells the reader of the role that no special
// colour is set.
QVariant colorValue(quint32 color) { return color == ZKCNT_COLOR_DEFAULT ? QVariant() : QVariant(color); }

// The position in this table is the column number used by text(), color() and the icon cases, so
// inserting a caption means renumbering those as well. The null entry is a column without a
// caption.
constexpr const char* kHallColumns[] = {nullptr,
                                        "ZKCNT_LVCLM_RMNUM",
                                        "ZKCNT_LVCLM_CHSTP",
                                        "ZKCNT_LVCLM_CNTTP",
                                        "ZKCNT_LVCLM_STAGE",
                                        "ZKCNT_LVCLM_LEVEL",
                                        "ZKCNT_LVCLM_GMUSCAP",
                                        "ZKCNT_LVCLM_SCORE",
                                        "ZKCNT_LVCLM_GMUSCAP",
                                        "ZKCNT_LVCLM_SCORE",
                                        "ZKCNT_LVCLM_STATS",
                                        "ZKCNT_LVCLM_CTIFN"};
// Read with the same index as kHallColumns, whose size alone sets the bounds check. Both tables
// must therefore keep the same length, now 12 entries.
constexpr int kHallWidths[] = {1, 40, 30, 60, 50, 40, 75, 40, 75, 40, 50, 80};

constexpr const char* kCsmColumns[] = {nullptr,
                                       "ZKCNT_LVCLM_CHSTP",
                                       "ZKCNT_LVCLM_CNTTP",
                                       "ZKCSMCT_OWNUSER",
                                       "ZKCNT_LVCLM_USERCOUNT",
                                       "ZKCNT_LVCLM_CNTNAME",
                                       "ZKCNT_LVCLM_STGRNDCP",
                                       "ZKCNT_LVCLM_GMOTHINFO"};
// Pairs with kCsmColumns entry by entry, 8 in each.
constexpr int kCsmWidths[] = {1, 30, 85, 90, 55, 90, 55, 50};

// Caption, width and alignment of a column as header data.
QVariant header(const char* key, int width, bool left, int role, const QString& prefix = {}) {
    switch (role) {
    // A column without a key gets an empty caption, and the prefix is dropped with it.
    case Qt::DisplayRole: return key ? prefix + langText(key) : QString();
    case TKXZKListRole::Width: return width;
    case Qt::TextAlignmentRole: return int(left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    default: return {};
    }
}

// These names fit the values only with red in the lowest byte, the reverse of Qt's QRgb. A plain
// QColor built from kRed would come out blue.
constexpr quint32 kMaroon = 0x000080;
constexpr quint32 kGrey = 0x808080;
constexpr quint32 kRed = 0x0000FF;

}  // namespace

TKXZKHallGameModel::TKXZKHallGameModel(const TKXZKContestLookup& contests, QObject* parent)
    : QAbstractTableModel(parent), contests_(contests) {}

// Repaints one cell and changes no data, so the game record has to be updated before the call.
// False means the game is not in the list.
bool TKXZKHallGameModel::statusChanged(const QString& gmid) {
    const qint32 row = rowOfGame(gmid);
    if (row < 0) return false;
    emit dataChanged(index(row, kStatusColumn), index(row, kStatusColumn));
    return true;
}

void TKXZKHallGameModel::lstvw_setGmItem(TKXZKGameInfo* gminfo) {
    if (!gminfo) return;
    const qint32 row = rowOfGame(gminfo->zkgm_seqid);
    if (row >= 0) {
        // The pointer is replaced because the caller may pass another object with the same id. The
        // whole row is announced, since any of its cells may differ.
        games_[size_t(row)] = gminfo;
        rows_[gminfo->zkgm_seqid] = row;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    // The row count before the insert is the index of the new row, and both the insert signal and
    // the id index need that value.
    const int end = rowCount();
    beginInsertRows({}, end, end);
    games_.push_back(gminfo);
    rows_.insert(gminfo->zkgm_seqid, end);
    endInsertRows();
}

bool TKXZKHallGameModel::removeGame(const QString& gmid) {
    const qint32 row = rowOfGame(gmid);
    if (row < 0) return false;
    beginRemoveRows({}, row, row);
    games_.erase(games_.begin() + row);
    rows_.remove(gmid);
    // Each game behind the gap has moved up by one. Removing row 1 of 4 turns rows 2 and 3 into 1
    // and 2; without this loop, later lookups by id would hit the wrong row. The loop reads the
    // ids of the remaining games, so those must still be alive, while the removed one is not read
    // here.
    for (size_t n = size_t(row); n < games_.size(); ++n) rows_[games_[n]->zkgm_seqid] = qint32(n);
    endRemoveRows();
    return true;
}

void TKXZKHallGameModel::clear() {
    beginResetModel();
    games_.clear();
    rows_.clear();
    endResetModel();
}

qint32 TKXZKHallGameModel::rowOfGame(const QString& gmid) const { return rows_.value(gmid, -1); }

TKXZKGameInfo* TKXZKHallGameModel::gameAt(int row) const {
    // An invalid index has row -1 and so ends up as null, which data() relies on for its check.
    return row >= 0 && row < rowCount() ? games_[size_t(row)] : nullptr;
}

int TKXZKHallGameModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(games_.size()); }

int TKXZKHallGameModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kHallColumns));
}

QVariant TKXZKHallGameModel::data(const QModelIndex& index, int role) const {
    const TKXZKGameInfo* game = gameAt(index.row());
    if (!game || index.column() < 0 || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole: return text(*game, index.column());
    case TKXZKListRole::Color: return color(*game, index.column());
    case TKXZKListRole::Icon:
        if (index.column() == 2) return game->get_ChsTypeIconIdx();
        if (index.column() == 6) return game->get_FstUserIconIdx();
        if (index.column() == 8) return game->get_SctUserIconIdx();
        return {};
    case Qt::TextAlignmentRole: return int(index.column() == 11 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    default: return {};
    }
}

QVariant TKXZKHallGameModel::text(const TKXZKGameInfo& game, int column) const {
    switch (column) {
    case 1: return QString::number(game.zkgm_rmid);
    case 3: return game.zkgm_cnttypeshow;
    case 4: return game.zkgm_rndinfo;
    case 5: return game.zkgm_ctnlevelshow;
    case 6: return game.zkgm_fstusnick;
    // The same score can read differently from game to game, because the level text also depends
    // on the game's zkgm_chstype.
    case 7: return get_CntLevelTextOfScore(game.zkgm_fstusscore, game.zkgm_chstype);
    case 8: return game.zkgm_sctusnick;
    case 9: return get_CntLevelTextOfScore(game.zkgm_sctusscore, game.zkgm_chstype);
    case kStatusColumn: return game.get_StatusShowString();
    // get_GmCntInfo needs a non-const game, hence the cast; the rows hold non-const pointers
    // anyway. The lookup given to the constructor is passed on so that the text can draw on the
    // game's contest.
    case 11: return const_cast<TKXZKGameInfo&>(game).get_GmCntInfo(&contests_);
    default: return QString();
    }
}

QVariant TKXZKHallGameModel::color(const TKXZKGameInfo& game, int column) const {
    switch (column) {
    case 3: return colorValue(game.getColor_CtType());
    case 4: return colorValue(game.getColor_CtRndStg());
    case 5: return colorValue(game.getColor_CtLevel());
    case 7: return colorValue(game.getColor_UsScrSh_1());
    case 9: return colorValue(game.getColor_UsScrSh_2());
    case kStatusColumn: return colorValue(game.getColor_GmStus());
    default: return {};
    }
}

QVariant TKXZKHallGameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    // The last column is left-aligned like its cells in data(), and the leading spaces set its
    // caption off from the edge.
    const bool last = section == columnCount() - 1;
    return header(kHallColumns[section], kHallWidths[section], last, role, last ? QStringLiteral("    ") : QString());
}

void TKXZKCsmCntModel::lstvw_addCsmCntInfo(TKXZKContestInfo* csmctif, bool sortWhenDue) {
    if (!csmctif) return;
    // Rows are matched by address and not by id. This fits a store that refreshes records in
    // place: the same contest comes back with the same pointer and is repainted instead of added
    // twice.
    const auto found = std::find(contests_.begin(), contests_.end(), csmctif);
    if (found != contests_.end()) {
        const int row = int(found - contests_.begin());
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    } else {
        const int end = rowCount();
        beginInsertRows({}, end, end);
        contests_.push_back(csmctif);
        endInsertRows();
    }
    // Only a pinned or own contest triggers the sort, as these belong at the top. Any other
    // contest stays where it is, at the end if new, until the next sort.
    if (sortWhenDue && (csmctif->zkcnt_tplevel == -1 || TKXZKCntListMng::is_SelfOwn(*csmctif))) sortRows();
}

bool TKXZKCsmCntModel::removeContest(const QString& cntid) {
    // The search reads the id of each contest up to the match, the wanted one included. A contest
    // therefore has to leave this model before its record is deleted.
    const auto found = std::find_if(contests_.begin(), contests_.end(),
                                    [&](const TKXZKContestInfo* c) { return c->zkcnt_seqid == cntid; });
    if (found == contests_.end()) return false;
    const int row = int(found - contests_.begin());
    beginRemoveRows({}, row, row);
    contests_.erase(found);
    endRemoveRows();
    return true;
}

void TKXZKCsmCntModel::clear() {
    beginResetModel();
    contests_.clear();
    endResetModel();
}

// Pinned contests come first, then own ones, then the rest by ascending stage: an own contest in
// stage 5 still goes before a foreign one in stage 1. Two pinned or two own contests give -1
// whichever comes first, so this is no comparator for std::sort by itself; sortRows compares ranks
// before calling it.
int TKXZKCsmCntModel::lstvw_CsmCompare(const TKXZKContestInfo& a, const TKXZKContestInfo& b) {
    if (a.zkcnt_tplevel == -1) return -1;
    if (b.zkcnt_tplevel == -1) return 1;
    if (TKXZKCntListMng::is_SelfOwn(a)) return -1;
    if (TKXZKCntListMng::is_SelfOwn(b)) return 1;
    return a.zkcnt_nowstage < b.zkcnt_nowstage ? -1 : a.zkcnt_nowstage > b.zkcnt_nowstage ? 1 : 0;
}

void TKXZKCsmCntModel::sortRows() {
    emit layoutAboutToBeChanged();
    // A pinned or own contest on both sides compares as equal, so the order stays strict.
    const auto rank = [](const TKXZKContestInfo& c) {
        return c.zkcnt_tplevel == -1 ? 0 : TKXZKCntListMng::is_SelfOwn(c) ? 1 : 2;
    };
    // Being stable, the sort keeps the present order among pinned contests, among own ones and
    // among others in the same stage. A list of other (stage 3), own, other (stage 1), pinned
    // becomes pinned, own, stage 1, stage 3.
    std::stable_sort(contests_.begin(), contests_.end(), [&](const TKXZKContestInfo* a, const TKXZKContestInfo* b) {
        const int ra = rank(*a);
        const int rb = rank(*b);
        if (ra != rb) return ra < rb;
        return ra == 2 && lstvw_CsmCompare(*a, *b) < 0;
    });
    emit layoutChanged();
}

TKXZKContestInfo* TKXZKCsmCntModel::contestAt(int row) const {
    return row >= 0 && row < rowCount() ? contests_[size_t(row)] : nullptr;
}

int TKXZKCsmCntModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(contests_.size()); }

int TKXZKCsmCntModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kCsmColumns));
}

QVariant TKXZKCsmCntModel::data(const QModelIndex& index, int role) const {
    TKXZKContestInfo* contest = contestAt(index.row());
    if (!contest || index.column() < 0 || index.column() >= columnCount()) return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 2: return contest->zkcnt_lsvwtpshow;
        case 3: return contest->zkcnt_csm_ownusnick;
        case 4: return QString::number(contest->zkcnt_usercount);
        case 5: return contest->zkcnt_name;
        case 6: return contest->get_CntStgOrRnd_ShowString(false);
        case 7: return contest->zkcnt_allinfo;
        default: return QString();
        }
    // The tool tip is the same for every column, so the full text can be read even where column 7
    // is too narrow for it.
    case Qt::ToolTipRole: return platform::plainToolTip(contest->zkcnt_allinfo);
    case TKXZKListRole::Icon: return column == 1 ? QVariant(contest->get_ChsTypeIconIdx()) : QVariant();
    case TKXZKListRole::Color: return color(*contest, column);
    case TKXZKListRole::Bold:
        // A pinned contest is bold across the whole row. An own contest is bold only in the owner
        // column, and only until it is over.
        return contest->zkcnt_tplevel == -1 ||
               (column == 3 && !contest->get_CsmCtSStr_IsOver() && TKXZKCntListMng::is_SelfOwn(*contest));
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

QVariant TKXZKCsmCntModel::color(const TKXZKContestInfo& contest, int column) const {
    // The order of these checks is the priority. Pinned and finished contests colour the whole
    // row, so an own contest that is over shows grey and not red in column 3.
    if (contest.zkcnt_tplevel == -1) return kMaroon;
    if (contest.get_CsmCtSStr_IsOver()) return kGrey;
    if (column == 6) return colorValue(contest.get_CtStage_Color());
    if (column == 2) return colorValue(contest.get_CtType_Color());
    if (column == 3 && TKXZKCntListMng::is_SelfOwn(contest)) return kRed;
    return {};
}

QVariant TKXZKCsmCntModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    return header(kCsmColumns[section], kCsmWidths[section], false, role);
}

// Shares out the list width between columns 5 and 7, with w5 and w7 taken as their present widths
// and fixed as the room for everything else. Fields not set here keep the defaults of
// TKXZKCsmColumnWidths. Above the limit neither column is made narrower; only a width at or below
// it returns both to their base widths.
TKXZKCsmColumnWidths lstvw_CsmResize(bool wide, int width, int w5, int w7) {
    const int limit = wide ? 936 : 450;
    const int fixed = wide ? 386 : 346;
    const int cap = wide ? 280 : 180;
    TKXZKCsmColumnWidths widths;
    if (wide) widths.column6 = 96;
    if (width <= limit) {
        widths.column5 = wide ? 190 : 90;
        widths.column7 = wide ? 330 : 40;
        return widths;
    }
    const int rest = width - fixed - w5;
    // Column 7 would gain nothing from the space left over, so both columns stay as they are.
    if (rest <= w7) return widths;
    // Column 5 has reached its cap, so column 7 takes all the rest. Wide, with width 1200 and w5
    // 280, that is 1200 - 386 - 280 = 534.
    if (w5 >= cap) {
        widths.column7 = rest;
        return widths;
    }
    // Column 5 grows first, up to its cap. Narrow, with width 500, w5 90 and w7 40: 500 - 346 - 40
    // = 114 is below 180, so column 5 becomes 114 and column 7 is left alone.
    const int rest5 = width - fixed - w7;
    if (rest5 < cap) {
        widths.column5 = rest5;
    } else {
        // Past the cap the surplus goes to column 7. Wide, with width 1000, w5 190 and w7 330:
        // 1000 - 386 - 330 = 284 exceeds 280, so column 5 gets 280 and column 7 gets 334.
        widths.column5 = cap;
        widths.column7 = width - fixed - cap;
    }
    return widths;
}
