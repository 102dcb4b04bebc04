#pragma once

// What the commentator's and the watchers' broadcast rooms share besides
// their boards: the user list (the commentator first, then the own user;
// sorting by level, wins or losses; grey rows for users the hall does not
// list, the level in its colour; the user menu), the chat line, the chat
// pane and the commentary pane (their font, the click hooks of their
// pages, their own menu and the keys they may not see), the diagrams
// users send to the room, and the relayed game as both rooms follow it:
// the small board, the game's information, the commentary pages of the
// move indexes, the estimate on the big board and saving the record. Each
// room derives from it, places the controls and adds its big board.

#include "client/go/CKXGoBoard.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <QColor>

#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class TDialogOrbitJudgeShow;
class TKXGoBocFollowMng;
class TKXGoBocRoomHost;
class TKXGoBocSmallBdMng;
class TKXGoSGFInfo;
class TKXPlayRoomHost;
struct TKXGoShowServices;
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

class TKXGoBocRoomFrame : public TKXNoSchoolRoomFrame, public virtual TKXGoBocGameTarget {
    Q_OBJECT
public:
    static constexpr int kBoardLines = 19;

    TKXGoBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                      TKXGoBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TKXGoBocRoomFrame() override;

    // ---- the relayed game (the Go handler)
    void ntRc_GmInfoChg(const GoBocGameHeader& gminfo) override;
    void ntRc_GmStart() override;
    void ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 stcol, qint32 bklftm, qint32 bksct, qint32 wtlftm,
                     qint32 wtsct) override;
    void ntRc_GmPassOne() override;
    void ntRc_GmRegretOne() override;
    // The result joins the header, the commentary and the title; later
    // moves still show.
    void ntRc_GmOver(const QString& ovinfo, const QString& otherinfo) override;
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) override;
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) override { add_UserDgm(dgminfo); }

    // The commentary pane shows the diagrams of a move index.
    void chg_NowStIdx(qint32 stidx, bool isregt);
    // The estimate on the big board, in its window, or off again.
    void toshow_OrbitJudge();
    // The relayed game's record saved where the user chooses.
    void Menu_SaveSGFClick();

    TKXGoBocSmallBdMng& Boc_SmallBdMng() const { return *Boc_SmallBdMng_; }
    const TXSmcDgmBocListMng& ScmDgm_BOC() const { return ScmDgm_BOC_; }
    TDialogOrbitJudgeShow* orbitDialog() const { return dlg_orbit; }
    qint32 gm_now_mode() const { return gm_now_mode_; }

    KXGO_GAMEINFO Boc_GmInfo;
    qint32 Relat_RMId = 0;
    qint32 Now_StIdx = 0;
    bool Is_FirstShow = true;
    // The players' names and the game's information (placed by the rooms).
    QLabel* Label_BlackName;
    QLabel* Label_WhiteName;
    QPlainTextEdit* Memo_GmInfo;

    // ---- room operations of this side
    qint32 get_ChessType() const override { return 0; }
    // Both boards take the program's pictures again.
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    // The big board sends with the room's number.
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override;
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
    TKXGoBocRoomHost& bocHost() const { return bocHost_; }
    // The room's big board.
    virtual TKXGoBocFollowMng& bigBoard() const = 0;
    // The room's controls after the game or the big board changed.
    virtual void upd_BocCtrlState() = 0;
    // A commentary diagram was stored (and shown when of the page's index).
    virtual void on_BocDgmAdded() {}
    // The small board on its panel.
    void crt_SmallBoard(QWidget* panel, const TKXGoShowServices& services);
    // What every opening sets: the rooms, the game's state and information,
    // the commentary diagrams and the small board; the moves so far.
    QList<TKXGoStone> ini_Opening(const GoBocOpening& opening);
    void show_GmInfoLines();
    // The relayed game's record with the header, null without moves.
    std::unique_ptr<TKXGoSGFInfo> relayed_Record() const;

    qint32 gm_now_mode_ = gobroadcast::kGameNotStarted;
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
    // After a relayed event: the page follows a big board that follows the game.
    void follow_Page(bool isregt);

    TKXPlayRoomHost& playHost_;
    TKXGoBocSocialHost& socialHost_;
    TKXGoBocRoomHost& bocHost_;
    std::unique_ptr<TKXGoBocSmallBdMng> Boc_SmallBdMng_;
    TXSmcDgmBocListMng ScmDgm_BOC_;
    TDialogOrbitJudgeShow* dlg_orbit = nullptr;
    TKXRoomUserSortProxy* listProxy_ = nullptr;
    TKXWebPaneMenu* paneMenu_ = nullptr;
    TKXSclUserMenu* userMenu_ = nullptr;
    bool chatTipShown_ = false;
};
