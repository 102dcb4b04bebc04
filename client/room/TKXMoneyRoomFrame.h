#pragma once

// The base of the lottery room and the random-reward room: the room's
// users with their user menu, the chat pane (names open the user menu,
// its own font menu, no reload) with the rooms' chat line, the exit button
// on the right, and the left panel each room fills with its own controls.
// The server runs both rooms; the main window passes its answers to the
// frames.

#include "TKXBetItemStrip.h"
#include "TKXNoSchoolRoomFrame.h"

class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class QStandardItemModel;
class TKXPlayRoomHost;
class TKXRoomChatLine;
class TKXSclUserMenu;
class TKXWebPaneMenu;
class QTreeView;
class WebPane;
class TKXGoResourceMIX;
class TKXZKContestDftRuleObj;
namespace platform {
class Clock;
}

// What the two rooms ask of the main window.
class TKXMoneyRoomHost {
public:
    virtual ~TKXMoneyRoomHost() = default;
    // The chat, face, phrase and user-menu services the play rooms use too.
    virtual TKXPlayRoomHost& chatHost() = 0;
    virtual bool dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint64 stncount, qint32 usstsid) = 0;
    virtual bool dSnd_OpenBox(qint32 rmid) = 0;
    virtual const TKXZKContestDftRuleObj& contestRules() const = 0;
    virtual platform::Clock& clock() = 0;
    // The pictures of the stone kinds and boxes; null before they are loaded.
    virtual const TKXGoResourceMIX* resources() const = 0;
    // The main window's opening countdown of the reward rooms.
    virtual qint32 rewardCountdown() const = 0;
    virtual bool rewardCountdownRunning() const = 0;
    // The text of a lottery or reward-room result code, empty for none.
    virtual QString get_ErrRstStr_Loty(qint32 code) const = 0;
    // The insufficient-copper question; its OK opens the gold page.
    virtual void askBuyGold(const QString& text) = 0;
    virtual void update_FormCaption(qint32 rmid) = 0;
    // The own bet items (ids in order), and how a slot shows them.
    virtual QList<qint32> ownBetItems() const = 0;
    virtual TKXBetItemStrip::Looks betItemLooks() const = 0;
};

class TKXMoneyRoomFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    TKXMoneyRoomFrame(TKXGoFrameHost& host, TKXMoneyRoomHost& money, QWidget* parent = nullptr);

    void reset_GoImg(const TKXGoResourceMIX&) override {}
    void reset_WebFont() override;
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    // A row keeps the icon and nick its user had on entering.
    void update_user(const TKXGoUserInfo&) override {}
    qint32 get_ChessType() const override { return 0; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override { post_CloseRoom(true); }
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}

    // The own user first, then every listed id the hall knows.
    void add_userList(const QStringList& uslist);
    // A system-tip line in the chat pane.
    void add_SysTip(const QString& text);

    QWidget* Pnl_LftBase;
    QTreeView* LstVw_UsList;
    WebPane* Wbw_LkOnChat;
    TKXRoomChatLine* Panel_RmInfoBottom;
    QLineEdit* Edit_Chat;
    QPushButton* Btn_RExtRoom;
    TKXWebPaneMenu* paneMenu() const { return paneMenu_; }
    // Prepares the user menu for a user of the room and opens it.
    void popup_UserMenu(const QString& usid, const QPoint& at);
    TKXSclUserMenu* userMenu() const { return userMenu_; }

protected:
    TKXMoneyRoomHost& money() const { return money_; }
    const TKXGoUserInfo* self() const { return host().selfUser(); }
    bool selfIsManager() const;
    qint64 selfCopper() const;

private:
    void ini_Chrome();
    void ini_UserList();
    // The own user's row goes to the top, every other one to the end.
    void add_UserItem(const TKXGoUserInfo& usinfo);
    int get_UserItem(const QString& usid) const;
    void upd_UserCountCaption();
    void Wbw_LkOnChatDocumentComplete();
    void LstVw_UsListMouseDown(const QPoint& pos);

    TKXMoneyRoomHost& money_;
    QStandardItemModel* users_ = nullptr;
    TKXWebPaneMenu* paneMenu_ = nullptr;
    TKXSclUserMenu* userMenu_ = nullptr;
};
