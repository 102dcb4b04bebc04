#pragma once

// The widget base of the play rooms of every game: the right column (leave
// and menu buttons, user list, game log, chat pane and chat input), the
// ready panel, the two seats with copies of their users, the menus on users
// and on the room, chat permission, the chat pane's links (user names,
// posted diagrams, rooms), the diagrams posted into the room, and leaving
// with a question while a game runs.
//
// How a game's play room uses it: derive from it, put the board, the
// players panel (with Pnl_GmRdy inside) and the tool bar into Panel_Left,
// call ini_UserListView first in its constructor, answer is_InGaming,
// get_GameStones and is_LkOnInGming, and react to a seat
// that empties in seat_Left. The game rules of requests and buttons are in
// TKXPlayRoomState (playState()); the clocks are TKXPlayRoomTimers.

#include "TKXGameLogView.h"
#include "TKXNoSchoolRoomFrame.h"
#include "TKXPlayRoomHost.h"
#include "TKXPlayRoomState.h"

#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <functional>
#include <memory>

class QLineEdit;
class TKXGameClockSwitch;
class TKXRoomChatLine;
class TKXWebPaneMenu;
class QMenu;
class QPushButton;
class QTreeView;
class WebPane;

class TKXPlayRoomFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    TKXPlayRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent = nullptr);
    ~TKXPlayRoomFrame() override;

    // ---- what the game's room answers
    // The user's own game runs (request modes included).
    virtual bool is_InGaming() const = 0;
    // Moves played in the running game.
    virtual qint32 get_GameStones() const = 0;
    // A game is shown as running (watched, or held by a disconnection).
    virtual bool is_LkOnInGming() const = 0;

    // ---- seats (the room keeps copies of the users)
    const TKXGoUserInfo* USER_ROOM() const { return userRoom_.get(); }
    const TKXGoUserInfo* USER_CHALLENGER() const { return userChallenger_.get(); }
    void set_UserRoom(const TKXGoUserInfo* user);
    void set_UserChallenger(const TKXGoUserInfo* user);
    void set_RMUserOwner(const TKXGoUserInfo* usinfo) { set_UserRoom(usinfo); }
    bool is_SelfGmUser() const { return state_.is_SelfGmUser(); }
    bool is_SelfRMOwner() const { return state_.is_SelfRMOwner(); }
    TKXPlayRoomState& playState() { return state_; }
    const TKXPlayRoomState& playState() const { return state_; }

    // ---- base overrides
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    void update_user(const TKXGoUserInfo& usinfo) override;
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override;
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    void doRec_UsOwnerId(const QString& usid) override;
    void dRec_GmRdyCnl(const QString& usid, bool isrdy) override;
    void dRec_GmRdyCnl_Err(qint32 errcode) override;
    void dRec_UsRdyIf(const QStringList& usrdlst) override;

    // ---- user list
    // Every listed user the hall knows but the own user; the first becomes
    // the room owner's seat.
    void add_userList(const QStringList& uslist);
    void set_UserListGMOrder() { doUs_LstVw_ReDrawAll(); }

    // ---- game log and chat
    void add_GameInfo(const QString& info) { Memo_ResultInfo->add_GameInfo(info); }
    void add_GameInfo(const QStringList& infolist) { Memo_ResultInfo->add_GameInfo(infolist); }
    void send_ChatMsg(const QString& msgstr);
    bool can_ChatMsg() const { return is_CanChatMsg; }

    // ---- posted diagrams
    // A diagram posted into the room: its poster's nickname and level are
    // filled in; it is held back while a game runs, else shown.
    void rec_PostedDgm(const TKXOrvanSmcDgm& dgminfo);
    // Shows the diagrams held back while the game ran, in arrival order.
    void refresh_UsScmDgm();
    // Opens a shown diagram in the game's study window; nothing for an id
    // the room did not show.
    void Show_UsScmDgmDlg(const QString& scmid);
    const TXSmcDgmListMng& shownDiagrams() const { return List_ShowDgm; }
    qsizetype heldDiagrams() const { return List_HdDgm.size(); }

    // ---- ready button
    void set_RdyBtns(bool canrdy, bool isenb, bool isvisb);
    void set_RdyBtns(bool canrdy, bool isenb);
    void SBtn_GmDRdyClick();

    // ---- menus
    // The code of a manager's verdict on the room's game (2203): black wins
    // or loses; a draw is kVerdictDraw in every game.
    qint32 verdict_Code(bool blackWins) const;
    static constexpr qint32 kVerdictDraw = 3;
    // Prepares the user menu for the menu's target.
    virtual void set_MenuOpe();
    void set_UserOptMenu();
    void Btn_RMenuClick();
    // Leaving: a running own game is asked about first.
    virtual void Btn_RExtRoomClick();
    void ListView_RoomUserContextMenu(const QPoint& pos);

    // A question box: true for OK.
    bool ask(const QString& caption, const QString& question);
    // A question of the user's own step, answered with confirm or cancel.
    bool confirm(const QString& caption, const QString& question);
    // What an own draw offer does that differs by room.
    struct TKXDrawOfferSteps {
        QString caption;                             // the question's caption
        std::function<void(const QString&)> notice;  // a line of the room
        std::function<bool()> playing;               // the own game runs, asked after the question
        std::function<void()> pause;                 // the game waits for the answer
        std::function<void()> send;                  // the offer goes out
        QString question;                            // empty: the plain draw question
    };
    enum class TKXDrawOffer { Sent, NoneLeft, Declined, NotNow };
    // The own draw offer after the room's own checks: with none left the room
    // says so; else the user is asked, and when he agrees while his game runs
    // the request begins, the game pauses, the offer is counted and sent and
    // the room says how many are left.
    TKXDrawOffer offer_DrawRequest(const TKXDrawOfferSteps& steps);
    // The question on the opponent's take-back or draw request (its text
    // both caption and question). The asker's clock stops from its request
    // to the answer, so this room's clock timer stops while the question is
    // open and runs again after it when it ran before: both programs count
    // the same seconds.
    bool ask_Request(TKXGameClockSwitch& clock, const QString& question);
    // A message box with only OK.
    void tell(const QString& message);
    // A message box with only OK that closes itself after seconds and offers
    // "do not remind me" (captioned caption, empty: the box's own); true when ticked.
    bool tell_Remindable(const QString& title, const QString& message, int seconds, const QString& caption);
    // A rule prompt (nothing for an empty text): in a box that closes itself
    // after 30 seconds and offers not to remind again when inBox, else a line
    // in the chat pane. Answers whether prompts stay in a box.
    bool tell_RuleNote(const QString& ntstr, bool inBox);

    // ---- controls (object names as the rooms name them)
    QWidget* Panel_Left;
    // The game's own buttons beside the menu button.
    QWidget* Panel_RightTools;
    // The room-bet strip's place under the user list; hidden until the
    // room has betting.
    QWidget* Panel_Bet;
    QPushButton* Btn_RExtRoom;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_ChatImgs;
    QPushButton* Btn_PreChatMsg;
    QLineEdit* Edit_Chat;
    QTreeView* ListView_RoomUser;
    TKXGameLogView* Memo_ResultInfo;
    WebPane* WBsw_ChatInfo;
    QWidget* Pnl_GmRdy;
    QPushButton* SBtn_GmDRdy;
    QMenu* PopMenu_User;
    QMenu* R_UsOptMenu;
    QMenu* Menu_CallMng;
    QMenu* Menu_MngJdgGmRes;
    QMenu* MenuUsMNG_FT;
    // The chat panes' font menu (a right-button press in a pane opens it).
    QMenu* PopMenu_WBOpe;
    TKXWebPaneMenu& paneMenu() const { return *paneMenu_; }

protected:
    TKXPlayRoomHost& playHost() const { return playHost_; }
    // A room button with its control name as object name.
    static QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, bool enabled = true);
    // Sets up the user list's columns for the room's game; the game's room
    // calls it first in its constructor (the game is not known before).
    void ini_UserListView() { doUs_LstVw_IniAllColumns(ListView_RoomUser); }
    // The chat pane's menu offers to clear the pane (the Go and chess play
    // rooms); elsewhere it changes the font only.
    void set_ChatPaneClearable();
    // A seat emptied because its user left (1 the owner's, 2 the challenger's).
    virtual void seat_Left(int seat) = 0;
    // The menu's target user.
    const QString& menuTarget() const { return USID_SHOW; }
    // Names open the user menu, diagram links the study window, room links
    // ask to enter the room; called when a chat pane's page is complete.
    void hook_ChatLinks(WebPane* pane);
    // The question before leaving a running game.
    virtual QString leave_Question() const;
    // The owner's items (put out, forbid and permit chat) show for the
    // challenger too; else for the other users only.
    virtual bool ownerItems_ForChallenger() const { return true; }
    // A review discussion runs (the room owner may hand its lead over).
    virtual bool is_Discussing() const { return false; }
    // The room owner hands the discussion lead to the menu's target.
    virtual void MenuUs_UsDisOwnerClick() {}
    // Posted diagrams are held back while this answers true.
    virtual bool holds_PostedDgms() const { return is_InGaming() || is_LkOnInGming(); }
    // A poster's level text in the room's game.
    virtual QString posterLevel(const TKXGoUserInfo& poster) const;
    // Opens a diagram in the game's study window (nothing for a game without one).
    virtual void open_PostedDgm(const TKXOrvanSmcDgm&) {}
    void show_PostedDgm(const TKXOrvanSmcDgm& dgm);
    // Before their game the paired owner and challenger show in the seats
    // while they agree on its conditions, the owner in the first seat unless
    // the two played each other last: then each stays where he played.
    void show_PairedPlayers();
    // A player's name with level and face in the first or second seat
    // (nothing in a room that pairs no players).
    virtual void show_SeatUser(bool, const TKXGoUserInfo&) {}
    // Whether the seats hold the players by colour (a game's), not the
    // paired players before their colours are agreed.
    bool seats_ByColour() const { return seatsByColour_; }
    void set_SeatsByColour() { seatsByColour_ = true; }
    // The ready button follows the own user's ready state from now on;
    // without this (the Go rooms) it follows the other users'.
    void follow_OwnRdyState() { rdyFollowsOwn_ = true; }

    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool is_AddSystpInfo = false;
    QString USID_SHOW;
    QList<TKXOrvanSmcDgm> List_HdDgm;
    TXSmcDgmListMng List_ShowDgm;

private:
    bool chatTipShown_ = false;
    void ini_RightCtrls();
    void ini_Menus();
    void ini_ChatPage();
    void WBsw_ChatInfoDocumentComplete();
    // Adds a menu item that runs action on the menu's target.
    QAction* userItem(QMenu* menu, const char* name, const char* key, void (TKXPlayRoomFrame::*action)());
    void MenuUs_PlayApplyClick();
    void MenuUs_UsinfoClick();
    void MenuUs_UsAddFdClick();
    void MenuUs_UsSetPrisClick();
    void MenuUs_SdMsgClick();
    void MenuUs_TrsMoneyClick();
    void MenuUs_TickOffClick();
    void MenuUs_ForbidMsgClick();
    void MenuUs_PermitMsgClick();
    void MenuUsMNG_FBTAllChatClick();
    void MenuUsMNG_FBTRmEnterClick();
    void MenuUsMNG_FBTPTComClick();
    void set_SeatUser(std::unique_ptr<TKXGoUserInfo>& seat, const TKXGoUserInfo* user, bool owner);

    TKXPlayRoomHost& playHost_;
    TKXRoomChatLine* chatLine_ = nullptr;
    TKXWebPaneMenu* paneMenu_ = nullptr;
    TKXPlayRoomState state_;
    std::unique_ptr<TKXGoUserInfo> userRoom_;
    std::unique_ptr<TKXGoUserInfo> userChallenger_;
    bool rdyFollowsOwn_ = false;
    bool seatsByColour_ = true;
    // The paired players in the first and second seat while not by colour.
    QString pairedFirst_;
    QString pairedSecond_;
};
