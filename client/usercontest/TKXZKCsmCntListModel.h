#pragma once

// The list views of a user-created contest's entrants, investments and
// pairing rows: one table model per view, filled from the record in one
// pass, its rows in the order of the layout's comparison. Rows point into
// the record and are valid until the record is next updated: fill again
// then. Pairing rows may carry a check mark, which only a finished or kept
// game (status 5 or 8) keeps.

#include "TKXZKCsmCntEnv.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"

#include <QAbstractTableModel>
#include <QSet>

#include <variant>
#include <vector>

class TKXZKCsmCntListModel final : public QAbstractTableModel {
public:
    enum class Layout { CsmJitMny, CsmJitMny_RDT, RgsUsLst, RgsUsLst_Prt, RgsUsLst_Plg, VtbIfLst, VtbIfLst_Plg };

    // width is the list view's width in pixels; the stretching column takes
    // what the fixed ones leave.
    TKXZKCsmCntListModel(Layout layout, const TKXZKCsmCntEnv& env, int width, QObject* parent = nullptr);

    // Column widths in pixels, column 0 the empty 1-pixel one.
    const QList<int>& columnWidths() const { return widths_; }
    // The columns whose cells are numbers (scores, ranks, rounds, amounts).
    const QList<qint32>& numberColumns() const { return numberColumns_; }

    // The list forms: the rows replaced and ordered; the investment forms
    // answer the sum of the listed amounts.
    qint64 addDtToLstVw_CsmJitMny_Sum(const std::vector<const TKXZKCsmCntJnVntInfo*>& list);
    void addDtToLstVw_RgsUsLst(const std::vector<const TKXZKCsmCntUserInfo*>& list);
    void addDtToLstVw_VtbIfLst(const std::vector<const TKXZKCntUsVsTableInfo*>& list, bool emptyFirst = true);

    // Kind 16's entrants in the order a column click chose: the own user
    // first, then by column 1 group and country, 2 current stage, 3 best
    // stage, 4 score, 5 online state (offline lowest); kept for later fills.
    void sortRows_Plg(qint32 column, bool descending);
    // A header click: the rows ordered by that column, ascending, or the
    // other way when the column already orders them; kept for later fills.
    void LstVw_ColumnClick(qint32 column);
    qint32 sortColumn() const { return sortColumn_; }
    bool sortDescending() const { return sortDescending_; }

    // Check boxes of pairing lists.
    void VtbLstVw_DoIsCheckShow(bool show);
    void VtbLstVw_DoSelAllOrNot(bool select);
    // Game ids of the checked finished or kept games, in row order.
    QStringList VtbLstVw_GetChkSelAll() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    using Row = std::variant<const TKXZKCsmCntJnVntInfo*, const TKXZKCsmCntUserInfo*, const TKXZKCntUsVsTableInfo*>;
    QString cell(const Row& row, int column) const;
    QIcon icon(const Row& row, int column) const;
    void sortByColumn();
    bool isPairing() const { return layout_ == Layout::VtbIfLst || layout_ == Layout::VtbIfLst_Plg; }
    bool ownPairing(const TKXZKCntUsVsTableInfo& row) const;
    void sortRows();

    Layout layout_;
    const TKXZKCsmCntEnv& env_;
    QStringList captions_;
    QList<int> widths_;
    QList<qint32> numberColumns_;
    std::vector<Row> rows_;
    QSet<int> checked_;
    bool checks_ = false;
    qint32 sortColumn_ = 0;  // 0: the layout's own order
    bool sortDescending_ = false;
};

// Whether a list may be exported, with the title line of the export or the
// reason it may not.
bool canDtOut_CntUsLst(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env, QString& text);
bool canDtOut_RgsUsLst(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env, QString& text);
bool canDtOut_IjtInfoLst(const TKXZKCsmCntClrInfo& rec, const TKXZKCsmCntEnv& env, QString& text);
