#pragma once

// What the commentator's and the watchers' broadcast rooms share besides
// their boards: the user list (the commentator first, then the own user;
// sorting by level, wins or losses; grey rows for users the hall does not
// list, the level in its colour; the user menu), the chat line, the chat
// pane and the commentary pane (their font, the click hooks of their
// pages, their own menu and the keys they may not see), and the diagrams
// users send to the room. Each room derives from it, places the controls
// and adds its boards.

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <QColor>

#include <optional>

class QMenu;
class QLineEdit;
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

class TKXGoBocRoomFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    TKXGoBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                      QWidget* parent = nullptr);
    ~TKXGoBocRoomFrame() override;

    // ---- room operations of this side
    qint32 get_ChessType() const override { return 0; }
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
    // A user's diagram for the room: stored, and announced in the chat
    // (each room's rec_ScmDgmByUser).
    void add_UserDgm(const TKXOrvanSmcDgm& dgminfo);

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
    // The user ids of the list in the order shown.
    QStringList shownUserIds() const;
    // The text colour of a user's cell: grey for a user the hall does not
    // list, the Go score level's colour in the level column, else none.
    static std::optional<QColor> userTextColour(const TKXGoFrameHost& host, const QString& usid, int column);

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
    // A diagram link of the commentary pane was clicked.
    virtual void on_BocDgmLinkClick(const QString& dgmid) = 0;
    // The commentary pane finished loading a page.
    virtual void on_GmVaryPaneLoaded() {}

private:
    void ini_UserList();
    void ini_Panes();
    void hook_ChatPane();
    void hook_GmVaryPane();
    void list_User(const TKXGoUserInfo& user);
    void show_UsScmDgm(const QString& dgmid);

    TKXPlayRoomHost& playHost_;
    TKXGoBocSocialHost& socialHost_;
    TKXRoomUserSortProxy* listProxy_ = nullptr;
    TKXWebPaneMenu* paneMenu_ = nullptr;
    TKXSclUserMenu* userMenu_ = nullptr;
    bool chatTipShown_ = false;
};
