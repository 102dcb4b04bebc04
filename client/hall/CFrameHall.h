#pragma once

#include "HallGameRows.h"
#include "THallListModels.h"
#include "THallSortProxy.h"

#include "client/controls/TKXUiContext.h"
#include "client/model/TKXGoRoomInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/hall/CDlgMngFnc.h"
#include "client/hall/THallActionHost.h"
#include "platform/Clock.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/controls/CKXWebBSUtil.h"

class ImageControl;
class THallChatHost;
class TKXChatLines;
class QAction;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QTimer;
class QTreeView;
class THallHost;
class TKXGoRoomInfo;
class TKXGoRoomListManager;
class TKXGoRoomPropUpd;
class TKXGoUserInfo;
class TKXGoUserListManager;
class TKXGoUserPropUpd;
class TKXImgGdiBitBtn;
class TKXTxtHoriScrollCtrl;

// The hall: room lists on the left, user lists on the right, the chat and
// information pages below. Lists are item models keyed by id, each shown
// through a sort proxy, so a change of one room or user touches one row.
class TFrameHall : public QWidget, public THallReadyFlags, private THallRowServices {
    Q_OBJECT
public:
    TFrameHall(THallHost& host, const TKXUiContext& ctx, QWidget* parent = nullptr);
    ~TFrameHall() override;

    // ---- sort state ----
    bool Sort_FQ = false;  // false descending, true ascending
    qint32 Comp_Sort = 1;  // room list column; negative: no room order
    qint32 UsComp_Sort = 2;
    QString USID_SHOW;
    bool Is_InPage = false, Is_InWeb = false;
    qint32 atten_grp_idx = 1;
    bool hallinfo_autoscroll = true;
    qint32 usct_fdus = 0;
    qint32 AppComIn_RmID = 0;
    bool isgp_ext = false;

    // ---- model lists (own the users and rooms) ----
    std::unique_ptr<TKXGoUserListManager> ListMng_User_All, ListMng_User_PS, ListMng_User_FD;
    std::unique_ptr<TKXGoRoomListManager> ListMng_Room_All, ListMng_Room_VR;

    // ---- lookups ----
    TKXGoRoomInfo* get_RoomInfo_InAll(qint32 rmid) const;
    TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const;
    TKXGoUserInfo* get_UserInfo_InFD(const QString& usid) const;
    TKXGoUserInfo* get_UserInfo_InPS(const QString& usid) const;
    bool user_IsInPS(const QString& usid) const;
    template <class V>
    bool get_RoomNumLst_ByGmid(const QHash<QString, V>* gmidlst, QList<qint32>* rmidlst) const;
    // The virtual game rooms of a game type (the caller owns the list, not
    // the rooms).
    QList<TKXGoRoomInfo*> get_AllVRRoom(qint32 chstp) const;
    void clear_AllList();

    // ---- row primitives; a row is a source index of the view's model ----
    QModelIndex add_RmLstItem(QTreeView* view, TKXGoRoomInfo* room, bool top = false);
    QModelIndex add_UsLstItem(QTreeView* view, TKXGoUserInfo* user, bool top = false);
    QModelIndex get_RmLstItem(QTreeView* view, qint32 rmid) const;
    QModelIndex get_UsLstItem(QTreeView* view, const QString& usid) const;
    void del_RmLstItem(QTreeView* view, qint32 rmid);
    void del_UsLstItem(QTreeView* view, const QString& usid);
    void upd_RmLstItem(QTreeView* view, TKXGoRoomInfo* room);
    void upd_UsLstItem(QTreeView* view, TKXGoUserInfo* user);
    void set_RmLstItem(QTreeView* view, TKXGoRoomInfo* room);
    void set_UsLstItem(QTreeView* view, TKXGoUserInfo* user);

    // ---- updates from the server ----
    // The rooms the hall holds at most, of both room lists together: a room
    // that is not listed yet is left out past it.
    static constexpr qint32 kMaxRooms = 100000;
    qint32 roomCount() const;
    void roomAll_Add(const TKXGoRoomListManager* listmng_room);
    // As roomAll_Add, taking the rooms out of the list.
    void roomAll_Take(TKXGoRoomListManager& listmng_room);
    void roomAll_Add(const TKXGoRoomInfo* newroom, bool issort);
    void roomAll_Delete(qint32 rmid);
    void roomall_updprops(const QList<TKXGoRoomPropUpd>& updates);
    // Rows of a received room list not shown yet.
    qsizetype pendingRoomRows() const { return qsizetype(roomRowsToShow_.size()); }
    void update_RoomView(const TKXGoRoomInfo* room);
    void update_AllCntRoomMsg();
    void reLoadRmInfo_AllCntRm();
    QList<qint32> get_SelfNotInCntPlyingRmList() const;
    void doCntRm_CheckIn();
    void user_Add(qint32 ustype, const TKXGoUserInfo* newuser, bool isct);
    void user_Add(qint32 ustype, const TKXGoUserListManager* listmng_user);
    void user_Delete(qint32 ustype, const QString& usid);
    void user_updprops(const QList<TKXGoUserPropUpd>& updates);
    void user_upd_Self();
    void doUsListSort_IniLog();
    void updLstVw_UserCount(QTreeView* view);
    void updLstVw_UserCount_Fd(bool issort);
    void updLstVw_UserCount_Fd_Ini();
    void usnote_UpdUsCt(qint32 chstp, qint32 usct, bool isgmrdy);
    void usnote_DoScroll(bool on);

    // ---- sorting (column clicks) ----
    void ListView_RmInfo_AllColumnClick(int column);
    void ListView_UsInfo_AllColumnClick(int column);
    void ListView_Us_PsListColumnClick(QTreeView* view);
    void reSize_RmInfoColumn();
    // The room list's note column is never narrower.
    static constexpr int kNoteMinWidth = 40;

    // ---- shell ----
    void doSkin_ReTypeSetting();
    void doSkin_ReTypeSetting(int width, int height);
    void reDraw_SkinImg(int skinidx);
    void set_GpPageVisible(bool show);
    void toChgPg_TPGrp();
    void doGrpSet_IsVisible(bool show);
    void SBtn_HallRm_AllClick(TKXImgGdiBitBtn* sender);
    void SBtn_HallUs_AllClick();
    void SBtn_HallUs_FdClick();
    void SBtn_HallUs_PsClick();
    void SBtn_HallUs_GrpClick();
    void reSet_TabBtnDown(int index);
    void reAlign_HallPnlBtns_Rm();
    void reAlign_HallPnlBtns_Us();
    void reAlign_HallIfPage();
    // The host page of the group frame (the groups subsystem puts its frame
    // there while the user belongs to a group).
    QWidget* groupPageHost() const { return frame_group; }
    // Where names and diagrams clicked in the group chat pane go (the group
    // page); empty functions drop the clicks.
    void set_GrpPaneHooks(std::function<void(const QString&)> onuser, std::function<void(const QString&)> ondiagram) {
        grpPaneUser_ = std::move(onuser);
        grpPaneDiagram_ = std::move(ondiagram);
    }

    // ---- controls (object names as in the form) ----
    QWidget *Panel_TopBase = nullptr, *Panel_BottomBase = nullptr, *Panel_LeftBase = nullptr, *Panel_LeftTop = nullptr,
            *Panel_HallBoc = nullptr, *Pnl_GmBtnsBs = nullptr, *Pnl_ScrTxtBase = nullptr, *Pnl_ScrTxt = nullptr,
            *Panel_RBBase = nullptr, *Pnl_HIfToolBase = nullptr, *Pnl_RgtBs_All = nullptr, *Panel_RightBase = nullptr,
            *Panel_RightTop = nullptr, *Panel_RTBase = nullptr, *Panel_RightBottom = nullptr;
    ImageControl *Image_TopBase = nullptr, *Img_OrgTxt = nullptr, *Img_TopAll_Line = nullptr,
                 *ImgBk_HallBtmBtns = nullptr, *Img_TbBtnLine = nullptr;
    QSplitter *Splitter1 = nullptr, *Splitter2 = nullptr, *Splitter3 = nullptr;
    QTabWidget *PgCtrl_Room = nullptr, *PgCtrl_User = nullptr, *PgCtrl_HallIf = nullptr, *PgCtrl_WBBs = nullptr;
    QWidget *TabSht_RmAll = nullptr, *TabSht_RmCnt = nullptr, *TabSht_VRRm = nullptr, *TabSht_UserAll = nullptr,
            *TabSht_UserFdList = nullptr, *TabSht_UserPsList = nullptr, *TbSht_WBSBoc = nullptr,
            *TbSht_TmpNoUse = nullptr;
    QList<QWidget*> TbSht_HallIf;  // TbSht_HallIf_1 .. TbSht_HallIf_5
    QTreeView *ListView_RmInfo_All = nullptr, *LstVw_GmInfoList_All = nullptr, *ListView_VRRm_ALL = nullptr,
              *ListView_UsInfo_All = nullptr, *ListView_Us_FdList = nullptr, *ListView_Us_PsList = nullptr,
              *LstVw_RgsIf_All = nullptr, *LstVw_CsmCnt_All = nullptr;
    TKXImgGdiBitBtn *SBtn_HallRm_All = nullptr, *SBtn_HallRm_Cnt = nullptr, *SBtn_HallRm_VR = nullptr,
                    *SBtn_HallUs_All = nullptr, *SBtn_HallUs_Fd = nullptr, *SBtn_HallUs_Ps = nullptr,
                    *SBtn_HallUs_Grp = nullptr, *Btn_AutoReq = nullptr, *Btn_CreateRoom = nullptr,
                    *SBtn_ToSrUser = nullptr, *SBtn_SelfMny = nullptr, *SBtn_CrtCnt = nullptr,
                    *SBtn_GmRdy_All = nullptr, *SBtn_AppPSCt = nullptr;
    QList<TKXImgGdiBitBtn*> SBtn_TBSht;  // SBtn_TBSht_1 .. SBtn_TBSht_5
    QLineEdit* Edt_SrchUser = nullptr;
    QTimer *Tm_Scroll_All = nullptr, *Timer_GrpAtten = nullptr;
    QList<TKXImgGdiBitBtn*> btnlist_toprm, btnlist_topall;
    QList<QWidget*> tablist_rm;
    QWidget* frame_group = nullptr;
    std::unique_ptr<TKXTxtHoriScrollCtrl> UsCt_ScrollCtrl;

    // ---- chat and web panes (CFrameHallChat.cpp) ----
    // The main window's chat services; null until set (nothing is sent then).
    void set_ChatHost(THallChatHost* host) { chatHost_ = host; }
    void ini_WebBrowserCtrl();
    void clr_HallInfoWeb();
    // Appends an HTML fragment made by the client's builders; false when the
    // pane has no document.
    bool add_HallInfo(const QString& html, bool unused = false);
    void zkgrp_Web_RecChatMsg(const QString& html);
    void reset_WebFont();
    void ini_WebPage_Boc();
    // Places the tool bar's search box and buttons (after a caption changed).
    void layoutToolBar();
    QString broadcastLinkPage(const QString& address) const;
    void reRefsh_WebPage_Boc();
    void Edit_ChatKeyPress();
    void Edit_Chat_GrpKeyPress();
    void Btn_ChatImgsClick();
    void Btn_ChatImgs_GrpClick();
    void Btn_PreChatMsgClick();
    void Btn_PreChatMsg_GrpClick();
    void MnWBOpe_AutoScrollClick();
    void MnWBOpe_AutoScrollNotClick();
    void toStart_GpInfoNote();
    void toStop_GpInfoNote(bool restore);
    void Timer_GrpAttenTimer();
    WebPane *WBsw_HallInfo = nullptr, *WBSw_GrpChatInfo = nullptr, *WBSw_ZKCntTopInfo = nullptr, *WBS_HallBoc = nullptr;
    QLineEdit *Edit_Chat = nullptr, *Edit_Chat_Grp = nullptr;
    TKXImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr, *Btn_PreChatMsg_Grp = nullptr,
                    *Btn_ChatImgs_Grp = nullptr;
    QMenu* PopMenu_WBOpe = nullptr;
    std::unique_ptr<TKXWebBSUtil> SWebBws_GrpInfo, SWebBws_ZKCntTopInfo;
    TDHTMLEvent Hook_WBHallInfo, Hook_WBCmInRm, Hook_ReqCnt_Plg, Hook_ToJmpZKNet;
    // True while the group tab button shows the highlight look.
    bool grpBtnHighlighted() const { return grpHighlight_; }

private:
    void ini_ChatPanes();
    void WBsw_HallInfoDocumentComplete();
    void WBS_HallBocDocumentComplete();
    void sendChatText(QLineEdit* edit, qint32 rmid);
    void addChatFace(QLineEdit* edit, TKXImgGdiBitBtn* button);
    void setFlaBtn(bool highlight);
    bool eventFilter(QObject* watched, QEvent* event) override;
    THallChatHost* chatHost_ = nullptr;
    bool grpHighlight_ = false;

public:
    // ---- rooms, pairing, ready state, user menu, search and manager functions ----
    // The main window's senders; the buttons and menus do nothing before it is set.
    void set_ActionHost(THallActionHost& actions);
    void ListView_RmInfo_AllDblClick(QTreeView* view, const QModelIndex& index);
    void ListView_RmInfo_AllMouseDown(QTreeView* view, Qt::MouseButton button, const QPoint& pos);
    void MenuRm_CominClick();
    void Btn_CreateRoomClick() { open_DlgCrtRoom(gameType()); }
    void open_DlgCrtRoom(qint32 chstp);
    void Btn_AutoReqClick() { doNt_SHallPair(); }
    void doNt_SHallPair();
    void Timer_SPairTimer();
    void SBtn_GmRdy_AllClick();
    void Timer_RdGmTimer();
    void dts_NmGmRdyOrCnl(qint32 chstp, bool isready, bool tellServer);
    void reDraw_RdyGmBtn(qint32 chstp, bool enabled);
    void ListView_UsInfo_AllMouseDown(QTreeView* view, Qt::MouseButton button, const QPoint& pos);
    void ListView_UsInfo_AllDblClick(QTreeView* view, const QModelIndex& index);
    void set_UsMenuState();
    void MenuUs_PlayApplyClick();
    void MenuUs_UsinfoClick();
    void MenuUs_ShUsPosClick();
    void MenuUs_UsAddFdClick();
    void MenuUs_UsSetPrisClick();
    void MenuUs_SdMsgClick();
    void MenuUs_TrsMoneyClick();
    void MenuUsMNG_FBTAllChatClick();
    void MenuUsMNG_FBTPTComClick();
    void SBtn_ToSrUserClick();
    void doSetBtnEnb_SrchUser(bool enabled);
    void SBtn_SelfMnyClick();
    void doShow_MngFncDlg();
    void dShowMngDlg_FbtMsg(const QString& usid);
    void dShowMngDlg_TickOff(const QString& usid);
    void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm);
    void to_ShowOrHideAllDlg(bool show);
    static bool is_CanInvated(const TKXGoUserInfo* user, const QString& selfid, qint32 chstp);
    bool is_CanInvated_GmTp(const TKXGoUserInfo* user) const;
    bool is_CanInvated_GmTp() const;
    void auto_AppGmContinue() {}
    void auto_AppGmStop();
    bool canRdyGm(qint32 chstp) const;  // the CanRdyGm_ flag of a game type
    QMenu *PopMenu_User = nullptr, *PopMenu_Room = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_ShUsPos = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr,
            *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    QMenu* MenuUsMNG_FT = nullptr;
    QAction *MenuRm_Comin = nullptr, *MenuRm_Usinfo = nullptr, *MenuRm_CrtOBRom = nullptr;
    std::unique_ptr<platform::Timer> Timer_SPair, Timer_RdGm;
    std::unique_ptr<TDlgMngFnc> dlg_mngfnc;

    // The proxies in front of the views, for tests and neighbours.
    THallSortProxy* sortProxy(QTreeView* view) const;

    // ---- score contest, contest creation and the top tool buttons (CFrameHallContest.cpp) ----
    void SBtn_AppPSCtClick();
    void reSet_PsCntBtn(qint32 chstp, bool isincnt, const QString& caption, bool isenb);
    void SBtn_CrtCntClick();
    void Mn_CrtCt_FQClick() { toCrtCsmCnt(kCsmCntFanQi); }
    void Mn_CrtCt_PDBClick() { toCrtCsmCnt(kCsmCntPsDbSdt); }
    void Mn_CrtCt_GDBClick() { toCrtCsmCnt(kCsmCntGrpDbSdt); }
    void Mn_CrtCt_GPGClick() { toCrtCsmCnt(kCsmCntGrpPchg); }
    void Mn_CrtCt_PRTClick() { toCrtCsmCnt(kCsmCntPsItrDt); }
    void Mn_CrtCt_PLGClick() { toCrtCsmCnt(kCsmCntPsPlg); }
    void Mn_CsmCt_MngClick();
    // The end of the login: the buttons by the user's rights.
    void toSet_TopToolBtns(bool ismng, bool isprof);
    // The own money box's buttons: the hall's and the main window's shop button.
    void doSetBtnEnb_SfBox(bool enabled);
    // User-created contest kinds of the creation menu.
    static constexpr qint32 kCsmCntFanQi = 11, kCsmCntPsDbSdt = 12, kCsmCntGrpDbSdt = 13, kCsmCntGrpPchg = 14,
                            kCsmCntPsItrDt = 15, kCsmCntPsPlg = 16;
    QMenu *PMenu_CrtCsmCt = nullptr, *Mn_CrtCt_All = nullptr;
    QAction *Mn_CrtCt_FQ = nullptr, *Mn_CrtCt_PDB = nullptr, *Mn_CrtCt_GDB = nullptr, *Mn_CrtCt_GPG = nullptr,
            *Mn_CrtCt_PRT = nullptr, *Mn_CrtCt_PLGLine = nullptr, *Mn_CrtCt_PLG = nullptr, *Mn_CsmCt_Mng = nullptr;

private:
    void buildContestMenu();
    void toCrtCsmCnt(qint32 cntkind);

public:
    // ---- board diagrams posted in the hall (CFrameHallChat.cpp) ----
    // Stores a copy under its id with the poster's nick (the own nick, the
    // online nick, else empty) and shows its line; a diagram id already
    // listed is neither stored nor shown again.
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo);
    // Appends the diagram's line to the hall chat pane.
    void show_ScmInfoToWeb(const TKXOrvanSmcDgm& dgminfo);
    // The diagram link of the page: opens the listed diagram in the study
    // dialog of its game; gomoku, unknown game types, unknown ids and empty
    // records open nothing.
    void show_ScmDgm(const QString& dgmid);
    TXSmcDgmListMng List_ShowDgm;
    TDHTMLEvent Hook_WBScmDgmInfo, Hook_GrpUser, Hook_GrpScmDgm;
    std::function<void(const QString&)> grpPaneUser_, grpPaneDiagram_;

private:
    // The chat-line builder of the hall: the own user or an online user.
    TKXChatLines hallChatLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // THallRowServices
    QIcon listIcon(qint32 index) const override;
    qint32 gameType() const override;
    const TKXGoUserInfo* onlineUser(const QString& userid) const override;

    // One view: its source model and its proxy.
    struct UserList {
        QTreeView* view = nullptr;
        THallUserListModel* model = nullptr;
        THallSortProxy* proxy = nullptr;
    };
    struct RoomList {
        QTreeView* view = nullptr;
        THallRoomListModel* model = nullptr;
        THallSortProxy* proxy = nullptr;
    };
    // The sort order a list had at its last full sort.
    struct SortState {
        qint32 column = 0;
        bool ascending = false;
    };

    // Construction (in the order the frame is built).
    void buildForm();
    void buildLists();
    void ini_HallCtrls();
    TKXImgGdiBitBtn* newButton(QWidget* parent, const char* name, const char* captionKey);
    QTreeView* newListView(QWidget* page, const char* name);
    void pressTopButton(TKXImgGdiBitBtn* pressed, const QList<TKXImgGdiBitBtn*>& group);
    void showUserPage(QWidget* page, TKXImgGdiBitBtn* button);
    void drawTopLine();
    void drawBottomLine(int pressed);
    void toSet_LftMidBtns();

    UserList* userList(QTreeView* view);
    const UserList* userList(QTreeView* view) const;
    RoomList* roomList(QTreeView* view);
    const RoomList* roomList(QTreeView* view) const;
    UserList& userListOfKind(qint32 ustype);
    TKXGoUserListManager* managerOfKind(qint32 ustype) const;

    std::optional<THallSortKey> roomKey(const TKXGoRoomInfo& room) const;
    std::optional<THallSortKey> onlineUserKey(const TKXGoUserInfo& user) const;
    static std::optional<THallSortKey> personalUserKey(const TKXGoUserInfo& user, bool online);
    void sortRooms();
    void roomsArrived(std::vector<std::unique_ptr<TKXGoRoomInfo>> received);
    // Stores a received room (itself, or as an update of the stored one);
    // the stored room and whether it is new; null past kMaxRooms.
    std::pair<TKXGoRoomInfo*, bool> storeRoom(std::unique_ptr<TKXGoRoomInfo> received);
    void showPendingRoomRows();
    void sortOnlineUsers();
    void sortPersonal(UserList& list);
    bool isSelf(const TKXGoUserInfo& user) const;
    bool selfPlaysIn(const TKXGoRoomInfo& room) const;
    void addOrRefreshSelf(const TKXGoUserInfo& record);
    void mergeOnlineUser(const TKXGoUserInfo& record, bool isct);
    void mergePersonalUser(qint32 ustype, const TKXGoUserInfo& record, bool isct);
    void setOnlineCaption(bool withBlank);
    QString text(const char* key) const;

    THallHost& host_;
    THallActionHost* actions_ = nullptr;  // set by set_ActionHost
    bool* canRdyFlag(qint32 chstp);
    QString userAtRow(QTreeView* view, const QModelIndex& index) const;
    void buildActionMenus();
    const TKXUiContext& ctx_;
    UserList usersAll_, usersFd_, usersPs_;
    RoomList roomsAll_, roomsVr_;
    SortState roomSort_{1, false};
    SortState userSort_{2, false};
    static constexpr int kRoomRowsPerPass = 2000;
    std::deque<std::pair<qint32, bool>> roomRowsToShow_;  // room and whether it is virtual
    bool roomRowsScheduled_ = false;
};

template <class V>
bool TFrameHall::get_RoomNumLst_ByGmid(const QHash<QString, V>* gmidlst, QList<qint32>* rmidlst) const {
    return ListMng_Room_All->get_RoomNumLst_ByGmid(gmidlst, rmidlst);
}
