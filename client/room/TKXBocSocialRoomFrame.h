#pragma once

// What the commentator's and the watchers' broadcast rooms of every game
// share besides their boards: the user list (the commentator first, then
// the own user; sorting by level, wins or losses; grey rows for users the
// hall does not list, the level in its colour; the user menu), the chat
// line, the chat pane and the commentary pane (their font, the click hooks
// of their pages, their own menu and the keys they may not see), the
// diagrams users send to the room, the commentary pages of the move
// indexes and the players' and game-information controls. A game's rooms
// derive from it and add the relayed game and their boards.

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class TKXPlayRoomHost;
class TKXRoomChatLine;
class TKXSclUserMenu;
class TKXWebPaneMenu;
class WebPane;

// What the broadcast rooms' social side reaches of the main window beyond
// a play room's services. The main window implements it; tests give their own.
class TKXGoBocSocialHost {
public:
    virtual ~TKXGoBocSocialHost() = default;
    // The study window on a diagram posted in a room; candgm: the user may
    // send diagrams from it.
    virtual void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // Asks the server to enter a room (a room link in a chat pane).
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
};

class TKXBocSocialRoomFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    TKXBocSocialRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                          qint32 chessType, QWidget* parent = nullptr);
    ~TKXBocSocialRoomFrame() override;

    qint32 get_ChessType() const override { return chessType_; }

    // The commentary pane shows the diagrams of a move index.
    void chg_NowStIdx(qint32 stidx, bool isregt);
    const TXSmcDgmBocListMng& ScmDgm_BOC() const { return ScmDgm_BOC_; }

    qint32 Relat_RMId = 0;
    qint32 Now_StIdx = 0;
    bool Is_FirstShow = true;
    // The players' names and the game's information (placed by the rooms).
    QLabel* Label_BlackName;
    QLabel* Label_WhiteName;
    QPlainTextEdit* Memo_GmInfo;

    // Nobody places stones on these boards through the room operations, and
    // the rooms have no voice or school functions.
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    // The own user's row is refreshed, a listed user's row refreshed, any
    // other user gets a row; with isroom_user the user is the commentator.
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    void update_user(const TKXGoUserInfo& usinfo) override;
    void add_ChatMsg(const QString& html) override;
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    // A user's diagram for the room: stored, and announced in the chat.
    void add_UserDgm(const TKXOrvanSmcDgm& dgminfo);
    // A commentary diagram of the commentator: stored, and shown when of
    // the page's index.
    void add_BocDgm(const TKXOrvanSmcDgm& dgminfo);

    // Each listed user the hall knows, as a plain user.
    void add_userList(const QStringList& uslist);
    // The own row to the top, then the commentator's above it.
    void set_UserListGMOrder();
    // The commentator (null: none); the commentator line follows.
    void set_RmOwnerUser(const TKXGoUserInfo* usinfo);
    // The commentator by id, looked up in the hall.
    void set_UserRoomOwner(const QString& usid);

    // ---- user list
    void ListView_RoomUserColumnClick(int column);
    bool sortAscending() const { return Sort_FQ; }
    // A right-button press on the list: the user menu for the selected row.
    void ListView_RoomUserMouseDown(const QPoint& pos);
    // USID_SHOW takes the id, the menu is prepared and opened at a point.
    void popup_UserMenu(const QString& usid, const QPoint& at);
    // The commentator first, then the own user; grey rows for users the
    // hall does not know, the level in its colour.
    TKXRoomUserOrder userOrder() const override;

    // ---- the panes
    // Appends a fragment at the end of a pane and scrolls it down.
    static void add_PaneHtml(WebPane* pane, const QString& html);
    // Loads a pane with a whole page (a pane without a document first
    // navigates to the blank page).
    static void load_PaneDoc(WebPane* pane, const QString& html);
    TKXWebPaneMenu& paneMenu() const { return *paneMenu_; }

    // ---- state
    QString USID_SHOW;
    QString Usid_RmOwner;
    bool Is_BocDgmWeb = false;
    qint32 Comp_Sort = 0;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    TXSmcDgmListMng ScmDgm_User;

    // ---- controls (placed by the rooms)
    QTreeView* ListView_RoomUser;
    WebPane* WB_ChatInfo;
    WebPane* WB_GMVaryMsg;
    TKXRoomChatLine* Panel_RmInfoBottom;
    QPushButton* Btn_PreChatMsg;
    QLineEdit* Edit_Chat;
    QPushButton* Btn_ChatImgs;
    QMenu* PopMenu_WBOpe;

protected:
    TKXPlayRoomHost& playHost() const { return playHost_; }
    TKXGoBocSocialHost& socialHost() const { return socialHost_; }
    // The move index the big board shows (the first commentary page).
    virtual qint32 shown_StIdx() const = 0;
    // A commentary diagram was stored (and shown when of the page's index).
    virtual void on_BocDgmAdded() {}
    // The relayed game's start and end lines of the commentary pane.
    void add_GameStartLine();
    void add_GameOverLine(const QString& ovinfo, const QString& otherinfo);
    // The commentary diagrams an opening brings, stored as they are.
    void ini_BocDgms(const QList<TKXOrvanSmcDgm>& dgms);

    QString selfId() const;
    bool isSelf(const QString& usid) const { return !usid.isEmpty() && usid == selfId(); }
    // The own user when the id is the own, else the hall's user (or null).
    const TKXGoUserInfo* userOf(const QString& usid) const;
    // A diagram's author name and level text, from the own user or the hall.
    void fill_DgmAuthor(TKXOrvanSmcDgm& dgm) const;

    // Prepares the user menu for USID_SHOW and gives it (null: none).
    virtual QMenu* set_UserMenuState();
    // The commentator line shows the commentator (null: none).
    virtual void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) = 0;

private:
    void ini_UserList();
    void ini_Panes();
    void ini_GmInfoCtrls();
    void hook_ChatPane();
    void hook_GmVaryPane();
    void list_User(const TKXGoUserInfo& user);
    void show_UsScmDgm(const QString& dgmid);
    // A commentary diagram link of the page shown.
    void show_BocDgm(const QString& dgmid);

    TKXPlayRoomHost& playHost_;
    TKXGoBocSocialHost& socialHost_;
    const qint32 chessType_;
    TXSmcDgmBocListMng ScmDgm_BOC_;
    TKXWebPaneMenu* paneMenu_ = nullptr;
    TKXSclUserMenu* userMenu_ = nullptr;
    bool chatTipShown_ = false;
};
