#pragma once

// The server's draughts records for the replay room: the own records, a
// search among all records (by nick, by record id or all), and two tabs for
// relayed and broadcast games that stay hidden. Each list is paged while the
// user scrolls; a double click asks for the record.

#include "client/draughts/CDlgUsQPListPD.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeView;

namespace draughts {

// What the server record list reaches of the program.
class TKXPDSvQPListHost {
public:
    virtual ~TKXPDSvQPListHost() = default;
    // 413: a page of the server's records; 414: one record.
    virtual void dSnd_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid,
                                     qint32 pgidx) = 0;
    virtual void dSnd_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpseqid) = 0;
    virtual QString selfUserId() const = 0;
    virtual QString selfNick() const = 0;
};

class TDlgSvQPListPD final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // Search keys of message 413.
    static constexpr qint32 kKeyOwn = 1001;
    static constexpr qint32 kKeyRecordId = 1002;
    static constexpr qint32 kKeyAll = 1003;
    static constexpr qint32 kKeyNick = 1004;
    // The lists, in tab order.
    enum ListIndex { kListSelf, kListOther, kListRelay, kListBroadcast, kListCount };

    TDlgSvQPListPD(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXPDSvQPListHost& host, QWidget* parent = nullptr);
    ~TDlgSvQPListPD() override;

    void doRec_QPList_User(const QString& usid, qint32 rmid, const QList<const TXZKQPListInfo*>* qplist);
    void doRec_QPList_User(qint32 schkey, const QString& schval, const QList<const TXZKQPListInfo*>* qplist,
                           qint32 rmid);
    void set_OpeCtrlEnable(bool isenb);
    void set_ServQPAll(bool isallqp);
    void set_RoomID(qint32 rmid) { ROOM_ID = rmid; }
    void set_DlgIniInfo(const QString& usid, qint32 pgidx);
    void clr_allList();
    void clr_SelfList() { clearList(kListSelf); }
    void clr_OtherList() { clearList(kListOther); }
    void clr_VrGmList() { clearList(kListRelay); }
    void clr_BocList() { clearList(kListBroadcast); }
    void dotrs_ReqMoreSGF();
    void dotrs_ReqMoreOtherSGF();
    void dotrs_SearchUserSGFList(const QString& usid);
    void SBtn_Top_1Click(int index);
    void SBtn_SrhUserIdClick();
    void ComboBox_SchKeyChange();
    void LstVw_SelfSGFDblClick(int list);
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // ---- state (read by tests)
    const TKXPDQPListPages& pages(int list) const { return lists_[size_t(list)].pages; }
    TKXPDQPListModel& model(int list) { return *lists_[size_t(list)].model; }
    QTreeView* view(int list) const { return lists_[size_t(list)].view; }
    int currentTab() const;
    qint32 roomId() const { return ROOM_ID; }
    qint32 searchKey() const { return srch_other_key; }
    const QString& searchValue() const { return user_id_other; }

    QWidget* Pnl_BtmBase;
    QComboBox* CmBox_QPType;
    QComboBox* ComboBox_SchKey;
    QLineEdit* Edt_SrchVal;
    QPushButton* SBtn_SrhUserId;
    QWidget* Pnl_SvBs_Top;
    std::array<QPushButton*, kListCount> btn_list{};
    QStackedWidget* NtBk_Ctrl;
    QWidget* Pnl_WtInfoBase;
    QLabel* Lbl_WtMsg;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RecordList {
        TKXPDQPListPages pages;
        TKXPDQPListModel* model = nullptr;
        QTreeView* view = nullptr;
    };
    void ini_AllCtrls();
    QTreeView* ini_ListView(int list);
    void clearList(int list);
    // After a scroll, a down-arrow key or the wheel: the next page when due.
    void check_MorePages(int list);
    void request(qint32 key, const QString& value, qint32 page);
    void take_Page(int list, const QList<const TXZKQPListInfo*>* qplist);
    qint32 selectedKey() const;

    TKXPDSvQPListHost& host_;
    std::array<RecordList, kListCount> lists_;
    QString user_id_other;
    qint32 srch_other_key = kKeyAll;
    qint32 ROOM_ID = -1;
    bool is_inreq = false;
    static constexpr std::array<qint32, 3> srch_oth_tpkey{kKeyAll, kKeyNick, kKeyRecordId};
};

}  // namespace draughts
