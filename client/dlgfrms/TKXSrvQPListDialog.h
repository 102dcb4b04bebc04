#pragma once

// The server record list dialog of every game: the own game records, other
// users' records found by a search, relayed and broadcast game records, each
// on a tab of its own and fetched page by page while the user scrolls. A
// double click asks for the record; the answer goes to the room whose number
// the dialog carries. A game's dialog gives the requests, the rows of its
// entries and the own user.

#include "TKXQPListModel.h"
#include "TKXQPListPages.h"

#include "CKXDlgRpSkinIntface.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

class TKXSrvQPListDialog : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // The record kinds of CmBox_QPType, in order.
    enum Kind { kKindGame = 0, kKindVRGm = 1, kKindBoc = 2 };
    // The tabs of PgCtrl_SgfList, in order.
    enum Tab { kTabSelf = 0, kTabOther = 1, kTabVRGm = 2, kTabBoc = 3 };
    // Search keys of the list requests.
    static constexpr qint32 kKeyOwn = 1001;
    static constexpr qint32 kKeyRecordId = 1002;
    static constexpr qint32 kKeyAll = 1003;
    static constexpr qint32 kKeyNick = 1004;

    // Column captions and widths after the blank first column.
    struct Columns {
        QStringList headers;
        QList<int> widths;
    };

    TKXSrvQPListDialog(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const QString& title, const Columns& records,
                       const Columns& games, QWidget* parent = nullptr);
    ~TKXSrvQPListDialog() override;

    void set_RoomID(qint32 rmid) { ROOM_ID = rmid; }
    qint32 roomId() const { return ROOM_ID; }
    void set_ServQPAll(bool withBroadcast);
    void set_OpeCtrlEnable(bool enabled);
    // A message in a box of its own, only while the dialog is visible.
    void Show_NPMsgDlg(const QString& text);

    void SBtn_SrhUserIdClick();
    void CmBox_QPTypeChange();
    void ComboBox_SchKeyChange();
    void LstVw_DblClick(Tab tab);
    void to_PaintInnerBkImg(bool) override {}

    bool isInRequest() const { return is_inreq; }
    // The record id of the selected row of a list (empty: none).
    const QString& selectedId(Tab tab) const { return selection_[tab]; }
    // The rows in view of a list, read when it first asked for a page (0: not yet).
    qint32 pageSize(Tab tab) const { return pageRows_[tab]; }
    const TKXQPListModel& model(Tab tab) const { return *models_[tab]; }
    const TKXQPListPages& pages(Tab tab) const { return pages_[tab]; }
    bool isTabShown(Tab tab) const;
    // The search text of a list's last search.
    const QString& searchText(Tab tab) const { return searchText_[tab]; }

    QTabWidget* PgCtrl_SgfList;
    QWidget* Tbsht_SelfSgf;
    QWidget* Tbsht_SrchSgf;
    QWidget* Tbsht_VrGmQP;
    QWidget* Tbsht_BocQP;
    QTreeView* LstVw_SelfSGF;
    QTreeView* LstVw_OtherSGF;
    QTreeView* LstVw_VrGMQP;
    QTreeView* LstVw_BocQP;
    QComboBox* CmBox_QPType;
    QComboBox* ComboBox_SchKey;
    QLineEdit* Edit_UserId;
    QPushButton* SBtn_SrhUserId;
    QLabel* Label_QPType;
    QLabel* Label_SrchSelCap;
    QLabel* Label_SrchDataCap;

protected:
    using Rows = QList<TKXQPListModel::Row>;

    virtual QString ownUserId() const = 0;
    virtual QString ownUserNick() const = 0;
    // A page of a list for the dialog's room.
    virtual void request_List(Tab tab, qint32 key, const QString& text, qint32 page) = 0;
    // A record for the dialog's room; false when nothing was sent.
    virtual bool request_Record(Tab tab, const QString& id) = 0;
    // The list was emptied for a new search.
    virtual void forget_Entries(Tab) {}

    // A page of the own (usid is the own user) or another user's records:
    // makeRows gives the rows of the entries not listed yet, coloured for the
    // reference user, and keeps them.
    void add_RecordPage(const QString& usid, qsizetype count,
                        const std::function<Rows(Tab tab, const QString& refUser)>& makeRows);
    // A page of relayed or broadcast records.
    void add_GamePage(Tab tab, qsizetype count, const std::function<Rows()>& makeRows);

    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeTab(Tab tab, const char* sheet, const char* list, const Columns& columns);
    // A list emptied for a new search: rows, entries, selection and paging.
    void clear_List(Tab tab);
    QTreeView* list(Tab tab) const;
    void fill_SchKeys();
    qint32 selectedKey() const;
    // A further page of a list when the user scrolled to its end.
    void check_More(Tab tab, qint32 scrollMax, qint32 scrollPos, qint32 rows);
    void request_Page(Tab tab, qint32 page);

    qint32 ROOM_ID = -1;
    bool is_inreq = false;
    bool withBroadcast_ = false;
    // Search key and text of the last search of the others', relayed and
    // broadcast lists.
    qint32 searchKey_[4] = {kKeyOwn, 0, 0, 0};
    QString searchText_[4];
    TKXQPListPages pages_[4];
    TKXQPListModel* models_[4] = {};
    qint32 pageRows_[4] = {};
    QString selection_[4];
};
