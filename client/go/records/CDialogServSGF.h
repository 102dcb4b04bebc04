#pragma once

// The server record dialog: the own game records, other users' records
// found by a search, relayed and broadcast game records, each on a tab of
// its own and fetched page by page while the user scrolls. A double click
// asks for the record; the answer goes to the room whose number the
// dialog carries.

#include "TKXGoQPListPages.h"
#include "TKXGoQPListModel.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/protocol/GoRecordMessages.h"

#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

// What the dialog reaches of the program.
class TKXGoServSGFHost {
public:
    virtual ~TKXGoServSGFHost() = default;
    virtual QString ownUserId() const = 0;
    virtual QString ownUserNick() const = 0;
    virtual TKXGoRecordRequests& recordRequests() = 0;
};

class TDialogServSGF final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // The record kinds of CmBox_QPType, in order.
    enum Kind { kKindGame = 0, kKindVRGm = 1, kKindBoc = 2 };
    // The tabs of PgCtrl_SgfList, in order.
    enum Tab { kTabSelf = 0, kTabOther = 1, kTabVRGm = 2, kTabBoc = 3 };

    TDialogServSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoServSGFHost& host, QWidget* parent = nullptr);
    ~TDialogServSGF() override;

    void set_RoomID(qint32 rmid) { ROOM_ID = rmid; }
    qint32 roomId() const { return ROOM_ID; }
    void set_ServQPAll(bool withBroadcast);
    void set_OpeCtrlEnable(bool enabled);
    void add_SgfListInfo(const QString& usid, const GoSgfList& list);
    void add_VRGmQPListInfo(const GoVRGmQPList& list);
    void add_BocQPListInfo(const GoVRGmQPList& list);
    // A message in a box of its own, only while the dialog is visible.
    void Show_NPMsgDlg(const QString& text);

    void SBtn_SrhUserIdClick();
    void CmBox_QPTypeChange();
    void ComboBox_SchKeyChange();
    void LstVw_DblClick(Tab tab);
    void to_PaintInnerBkImg(bool) override {}

    bool isInRequest() const { return is_inreq; }
    // The entries of each list by record id.
    const std::map<QString, KXGoSGF_Info>& sgfEntries(Tab tab) const;
    const std::map<QString, KXGoVRGmQPList_Info>& gameEntries(Tab tab) const;
    // The record id of the selected row of a list (empty: none).
    const QString& selectedId(Tab tab) const;
    // The rows in view of a list, read when it first asked for a page (0: not yet).
    qint32 pageSize(Tab tab) const;
    const TKXGoQPListModel& model(Tab tab) const { return *models_[tab]; }
    const TKXGoQPListPages& pages(Tab tab) const { return pages_[tab]; }
    bool isTabShown(Tab tab) const;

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
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeTab(Tab tab, const char* sheet, const char* list, const QStringList& headers, const QList<int>& widths);
    // A list emptied for a new search: rows, entries, selection and paging.
    void clear_List(Tab tab);
    qint32& pageSizeOf(Tab tab);
    QString& selectionOf(Tab tab);
    QTreeView* list(Tab tab) const;
    void fill_SchKeys();
    qint32 selectedKey() const;
    // A further page of a list when the user scrolled to its end.
    void check_More(Tab tab, qint32 scrollMax, qint32 scrollPos, qint32 rows);
    void request_Page(Tab tab, qint32 page);
    void add_GameRows(Tab tab, const GoVRGmQPList& list);

    TKXGoServSGFHost& host_;
    qint32 ROOM_ID = -1;
    bool is_inreq = false;
    bool withBroadcast_ = false;
    // Search key and text of the last search of the others', relayed and
    // broadcast lists.
    qint32 searchKey_[4] = {gorecord::kKeyOwn, 0, 0, 0};
    QString searchText_[4];
    TKXGoQPListPages pages_[4];
    TKXGoQPListModel* models_[4] = {};
    std::map<QString, KXGoSGF_Info> ListMap_SelfSGF;
    std::map<QString, KXGoSGF_Info> ListMap_OtherSGF;
    std::map<QString, KXGoVRGmQPList_Info> ListMap_VrGmSGF;
    std::map<QString, KXGoVRGmQPList_Info> ListMap_BocSGF;
    qint32 SVPage_Size = 0;
    qint32 SVPage_Size_Other = 0;
    qint32 SVPgSize_VRGM = 0;
    qint32 SVPgSize_BOC = 0;
    QString Sel_Item_SelfSGF;
    QString Sel_Item_OtherSGF;
    QString Sel_Item_VrGm;
    QString Sel_Item_Boc;
};
