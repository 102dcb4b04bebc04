#pragma once

// The lists of draughts game records the server keeps, fetched page by
// page while the user scrolls: the paging of one list (widget-free), the
// item model that shows its entries, and the dialog of one user's records.

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TXZKQPListInfo.h"
#include "client/model/GameTypes.h"

#include <QAbstractTableModel>

class ImageControl;
class QTreeView;

namespace draughts {

// The pages of one record list: the entries kept by record id, the last
// page asked for, and whether a request is pending or no page is left.
class TKXPDQPListPages {
public:
    static constexpr qsizetype kPageSize = 28;
    static constexpr qint32 kChessType = kChessTypeDraughts;

    // An answer: its entries not kept yet are kept (as draughts records) and
    // returned in order; fewer than a page of new ones ends the list.
    QList<TXZKQPListInfo*> take_Page(const QList<const TXZKQPListInfo*>* qplist);
    // The next page is due: the list is open, nothing is pending and the
    // last rows are in view (the scroll range's end is below the first row
    // shown plus the rows a page shows).
    bool wants_More(qint32 scrollMax, qint32 scrollPos, qint32 visibleRows) const;
    // Starts the next page request; its index.
    qint32 begin_Request();
    void set_PageIndex(qint32 pgidx);
    void clear();

    qint32 page_index = 0;
    bool is_enough = false;
    bool is_inreq = false;
    TXZKQPListMnger qplist_mnger;
};

// The entries of a record list in arrival order: record id, date, white and
// level, black and level, kind or name, result; drawn in the result colour.
class TKXPDQPListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TKXPDQPListModel(const platform::LanguageTexts& lang, QObject* parent = nullptr);

    void add_Entries(const QList<TXZKQPListInfo*>& entries);
    void clear();
    TXZKQPListInfo* entryAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    QList<TXZKQPListInfo*> rows_;
};

// What the user's record list reaches of the program.
class TKXPDQPListHost {
public:
    virtual ~TKXPDQPListHost() = default;
    // 411: a page of a user's records; 412: one record.
    virtual void dSnd_QPALL_UsQpList(const QString& usid, qint32 chstype, qint32 page) = 0;
    virtual void dSnd_QPALL_UsQpInfo(qint32 chstype, const QString& qpid) = 0;
    // The nick of an online user, empty otherwise.
    virtual QString onlineNick(const QString& usid) const = 0;
    // The list closed: the user information dialog is shown again.
    virtual void listClosed() = 0;
};

// One user's draughts records: paged by scrolling, a double click asks for
// the record.
class TDlgUsQPListPD final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    TDlgUsQPListPD(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXPDQPListHost& host, QWidget* parent = nullptr);
    ~TDlgUsQPListPD() override;

    void doRec_QPList(const QString& usid, const QList<const TXZKQPListInfo*>* qplist);
    void clr_allList();
    void set_ListEnable(bool iseb);
    void set_UserID(const QString& usid) { user_id = usid; }
    void set_UserNick(const QString& usnick);
    void set_PageIndex(qint32 pgidx) { pages_.set_PageIndex(pgidx); }
    void dotrs_ReqMoreSGF();
    void LstVw_UserSGFDblClick();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    const TKXPDQPListPages& pages() const { return pages_; }
    const QString& userId() const { return user_id; }
    TKXPDQPListModel& model() { return *model_; }

    ImageControl* Img_CntBk;
    QTreeView* LstVw_UserSGF = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // After a scroll, a down-arrow key or the wheel: the next page when due.
    void check_MorePages();

    TKXPDQPListHost& host_;
    TKXPDQPListPages pages_;
    TKXPDQPListModel* model_;
    QString user_id;
    QString user_nick;
};

}  // namespace draughts
