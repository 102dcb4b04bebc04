#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <vector>

class TKXZKContestInfo;
class TKXZKContestLookup;
class TKXZKGameInfo;

// Roles the contest lists answer beyond the display text.
namespace TKXZKListRole {
inline constexpr int Color = Qt::UserRole + 1;       // 0x00BBGGRR text colour; none for the view's own
inline constexpr int Icon = Qt::UserRole + 2;        // image index of the cell, none for no image
inline constexpr int Bold = Qt::UserRole + 3;        // bool
inline constexpr int Width = Qt::UserRole + 4;       // header: the column's width in pixels
inline constexpr int Background = Qt::UserRole + 5;  // 0x00BBGGRR row background; none for the view's own
}  // namespace TKXZKListRole

// The hall's list of contest games: one row per stored game, keyed by the
// game id; a row shows the stored game it points to.
class TKXZKHallGameModel final : public QAbstractTableModel {
public:
    explicit TKXZKHallGameModel(const TKXZKContestLookup& contests, QObject* parent = nullptr);

    // Refreshes the game's row, or appends one.
    void lstvw_setGmItem(TKXZKGameInfo* gminfo);
    // Drops the game's row; false when it has none.
    bool removeGame(const QString& gmid);
    // Drops every row.
    void clear();
    // A listed game's status changed: only its status cell is signalled, so a
    // view sorted or filtered by another column needs no new row mapping.
    // False when the game is not listed.
    bool statusChanged(const QString& gmid);
    static constexpr int kStatusColumn = 10;
    qint32 rowOfGame(const QString& gmid) const;
    TKXZKGameInfo* gameAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant text(const TKXZKGameInfo& game, int column) const;
    QVariant color(const TKXZKGameInfo& game, int column) const;

    const TKXZKContestLookup& contests_;
    std::vector<TKXZKGameInfo*> games_;
    // Row of each game id.
    QHash<QString, qint32> rows_;
};

// A list of user-created contests: one row per stored base record, pinned
// and own contests first.
class TKXZKCsmCntModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Refreshes the contest's row or appends one; sorts when asked and the
    // contest is pinned or the own user's.
    void lstvw_addCsmCntInfo(TKXZKContestInfo* csmctif, bool sortWhenDue);
    bool removeContest(const QString& cntid);
    void clear();
    // Rows in list order: pinned, own, then by stage.
    void sortRows();
    TKXZKContestInfo* contestAt(int row) const;
    // Negative when a goes before b.
    static int lstvw_CsmCompare(const TKXZKContestInfo& a, const TKXZKContestInfo& b);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant color(const TKXZKContestInfo& contest, int column) const;

    std::vector<TKXZKContestInfo*> contests_;
};

// New widths of the stretching columns 5, 6 and 7 of a user-created contest
// list of the given width; a width below 0 leaves the column as it is.
struct TKXZKCsmColumnWidths {
    int column5 = -1;
    int column6 = -1;
    int column7 = -1;
};
TKXZKCsmColumnWidths lstvw_CsmResize(bool wide, int width, int w5, int w7);
