#pragma once

// The dialog shared by the server's recorded-lesson list and record-unit
// list: a category tree, searches by kind and text, the group limit, the
// results paged by 28 while the user scrolls, the access check before an
// item is fetched (group, password, fee) and the download's progress.

#include "CFmSchLmtGrp.h"
#include "client/dlgfrms/TKXQPListModel.h"
#include "TKXGoSrvListSearch.h"

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/CKXRecordListItems.h"
#include "client/protocol/GoRecordMessages.h"
#include "client/protocol/RecordAccessMessages.h"
#include "client/model/GameTypes.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class TKXGOLangDic;

// One lesson or record unit as the list shows it.
struct TKXGoSrvListEntry {
    QString id, usid, name, tpid, updatime, langug;
    qint32 tmlength = -1;  // seconds; -1 for a record unit
    bool islock = false;
    bool iscsmf = false;
    qint32 grpid = 0;
    qint32 lktp = recordlist::AccessFree;
};

// The list entries of received lessons (access type set on the copy).
template <recordlist::Game G>
QList<TKXGoSrvListEntry> lessonEntries(const QList<recordlist::VidItem<G>>& list) {
    QList<TKXGoSrvListEntry> entries;
    for (const recordlist::VidItem<G>& source : list) {
        const recordlist::VidItem<G> v(&source);
        entries << TKXGoSrvListEntry{v.vid_id,       v.vid_usid,   v.vid_name,     v.vid_tpid,
                                     v.vid_updatime, v.vid_langug, v.vid_tmlength, v.vid_islock,
                                     v.vid_iscsmf,   v.vid_grpid,  v.vid_lktp};
    }
    return entries;
}

// What the list dialogs reach of the program.
class TKXSrvListHost : public TKXSchLmtGrpHost {
public:
    // A page of the lessons or record units, and one of them.
    virtual void req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark,
                             qint32 page) = 0;
    virtual void req_SrvItem(bool lessons, const QString& id, const QString& password) = 0;
    virtual void doSnd_UsCms_Qry(const TKXUsCsmFee& fee) = 0;
    // The password of a locked item (the fee line shown when it costs);
    // empty when none was given.
    virtual QString ask_ItemPassword(bool hasFee) = 0;
    virtual void openBuyGold() = 0;
    // The dialog closed (window message 2027 with the parameter).
    virtual void listClosed(qint32 param) = 0;
};

// The Go lists' host: the requests go out as Go record messages.
class TKXGoSrvListHost : public TKXSrvListHost {
public:
    virtual TKXGoRecordRequests& recordRequests() = 0;
    void req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark, qint32 page) final;
    void req_SrvItem(bool lessons, const QString& id, const QString& password) final;
};

class TKXGoSrvListDialog : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    enum Tab { kTabAll = 0, kTabSearch = 1, kTabFree = 2, kTabVip = 3, kTabPrivate = 4 };
    static constexpr int kWaitMs = 2600;

    // What the two lists differ in.
    struct Kind {
        bool lessons;       // lessons: length column, lesson requests
        qint32 recordKind;  // 2 lessons, 1 record units
        qint32 closeParam;  // 2027's parameter: 2 lessons, 1 units
        const char* feeItemKey;
        bool wrongPasswordShown;
        bool kindBoxFollows;              // set_SrchCtrlEnableForAll also switches the kind box
        qint32 chessType = kChessTypeGo;  // the game: the category tree and captions
    };

    TKXGoSrvListDialog(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXSrvListHost& host,
                       const Kind& kind, QWidget* parent = nullptr);
    ~TKXGoSrvListDialog() override;

    void add_EntriesToList(qint32 srchkey, qint32 sgrpid, const QList<TKXGoSrvListEntry>& list);
    // A page of a lesson list.
    template <recordlist::Game G>
    void add_UnListInfoToList(qint32 srchkey, qint32 sgrpid, qint32, const QList<recordlist::VidItem<G>>& list) {
        add_EntriesToList(srchkey, sgrpid, lessonEntries(list));
    }
    void set_SrchCtrlEnableForAll(bool enable);
    void set_UpDateProgess(qint64 total, qint64 received);
    void do_RecGpOwnIfLst(const QList<TKXGrpOwnRdUnCut>& list);
    void do_ResetSrchInGrp();
    void doRec_UsCms_Qry(const TKXUsCsmFee& fee);
    void doRec_UsCms_QryErr(const TKXUsCsmFee& fee, qint32 errcode);

    void SBtn_ToSearchClick();
    void Tvw_TipsDblClick(QTreeWidgetItem* node);
    void LstView_DblClick(Tab tab);
    void Timer_SCtrlTimer();
    void to_PaintInnerBkImg(bool) override {}

    const TKXQPListModel& model(Tab tab) const { return *models_[tab]; }
    const TKXGoSrvListSearch& search() const { return search_; }
    bool isWaiting() const;
    TFmSchLmtGrp& groupFrame() { return *fm_lmtgp; }
    // The category search text of a tree code.
    QString categoryText(qint32 code) const;

    QTabWidget* PgCtrl_All;
    QTreeView* LstView_All;
    QTreeView* LstView_ScrResult;
    QTreeView* LstView_Free;
    QTreeView* LstView_Vip;
    QTreeView* LstView_Privt;
    QTreeWidget* Tvw_Tips;
    QWidget* Pnl_GpBase;
    TFmSchLmtGrp* fm_lmtgp = nullptr;
    QLabel* Label_SrchKeyType;
    QComboBox* ComboBox_SchKey;
    QLineEdit* Edit_SchText;
    QPushButton* SBtn_ToSearch;
    QWidget* Panel_ShowInfo;
    QLabel* Label_ShowInfo;
    QProgressBar* ProgressBar1;
    QWidget* Pnl_WtInfoBase;
    QLabel* Lbl_WtMsg;
    QTimer* Timer_SCtrl;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeView* makeList(Tab tab);
    QTreeView* view(Tab tab) const;
    void fill_Tree();
    TKXQPListModel::Row rowOf(const TKXGoSrvListEntry& e) const;
    void send(const TKXGoSrvListSearch::Request& request);
    void set_Waiting(bool waiting);
    void check_More(TKXGoSrvListSearch::List list, qint32 scrollMax, qint32 scrollPos, qint32 rows);
    void Show_NPMsgDlg(const QString& text);
    void suggest_Buy(const QString& text);

    const TKXGOLangDic& dic_;
    TKXSrvListHost& host_;
    const Kind kind_;
    TKXGoSrvListSearch search_;
    TKXQPListModel* models_[5] = {};
    QHash<QString, TKXGoSrvListEntry> srchif_lst;
    bool is_ini_srch = false;
    bool is_ini_gpmsch = false;
};
