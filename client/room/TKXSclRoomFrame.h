#pragma once

// What the teacher's school room and the attendee's room of every game
// share besides their boards: the board's column with its edge buttons,
// the right column (the teacher's pane, the voice buttons, the user list
// with the microphone and raised hands, the chat pane and the chat row, the
// room buttons), the record tab, chat, the microphone holder, the two
// permissions, the voice capture of the microphone holder and the voice
// reception menu, the room menu and the diagrams posted in the room. A
// game's rooms derive from it and add their board manager and what differs.

#include "client/room/TKXGoFrameInterface.h"
#include "client/room/TKXSclUserMenu.h"

#include "client/model/TKXOrvanSmcDgm.h"

#include <QSet>

#include <initializer_list>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeView;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TACMWaveIn;
class TKXPlayRoomHost;
class TKXRoomChatLine;
class TKXSclRoomHost;
class TKXWebPaneMenu;
class WebPane;

class TKXSclRoomFrame : public TKXGoFrameInterface {
    Q_OBJECT
public:
    // State images of the user list.
    static constexpr qint32 kIconHand = 26;
    static constexpr qint32 kIconMic = 27;
    static constexpr qint32 kIconTeacher = 28;

    TKXSclRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXSclRoomHost& sclHost, qint32 chessType,
                    QWidget* parent = nullptr);
    ~TKXSclRoomFrame() override;

    // ---- base operations every school room answers alike
    void reset_WebFont() override;
    qint32 get_ChessType() const override { return chessType_; }
    void update_user(const TKXGoUserInfo& usinfo) override;
    void add_ChatMsg(const QString& html) override;
    void set_CanChat(bool canchat) override;

    // Chat lines of the room: the teacher's into the teacher's pane, the
    // others' into the chat pane.
    virtual void add_ChatMsgByUsid(const QString& userid, const QString& msg);
    virtual void add_ChatMsgByUsid(const QString& userid, qint32 msgid);
    void add_SysInfo(const QString& html) { add_ChatMsg(html); }
    // A line of a poster: the teacher's into the teacher's pane, the
    // others' into the chat pane.
    void add_PosterLine(bool teacher, const QString& html);
    // A diagram posted in the room, shown as a line of its poster's pane.
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo);

    // The teacher's user id.
    virtual QString teacherId() const = 0;
    // A lesson is held: the teacher is in the room.
    virtual bool lessonRuns() const { return true; }
    // The teacher, the own user, the microphone holder, raised hands.
    TKXRoomUserOrder userOrder() const override;

    // ---- state
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    QString Usid_Mic;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool is_HandRaised(const QString& usid) const { return hands_.contains(usid); }
    bool is_Capturing() const;
    const QSet<QString>& raisedHands() const { return hands_; }

    // The user menu for a user of the list (from the list) or of the chat
    // pane, prepared and popped up at a screen point.
    void popup_UserMenu(const QString& usid, bool fromList, QPoint at);
    void ListView_RoomUserContextMenu(const QPoint& pos);
    TKXSclUserMenu& userMenu() const { return *userMenu_; }
    // The diagram of the id, posted in the room, in the study window.
    void Show_UsScmDgmDlg(const QString& sdgmid);
    const TXSmcDgmListMng& diagrams() const { return List_ShowDgm; }
    // The record's information lines on the record tab (nothing for none).
    void show_QPInfoLines(const QStringList& lines) {
        if (!lines.isEmpty()) show_RecordLines(lines, true);
    }
    // The level text of a user in this room's game.
    QString levelText(const TKXGoUserInfo& user) const;

    // ---- controls
    QWidget* Panel_Board;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QTabWidget* PageControl_Right;
    QWidget* TabSht_Info;
    QWidget* TabSht_Record;
    QPlainTextEdit* Memo_SGFInfo;
    QPushButton* Btn_RMenu;
    QMenu* R_UsOptMenu;
    QMenu* Menu_CallMng;
    QAction* Menu_RmImpolite;
    QAction* Menu_SaveSGF;
    QMenu* PopMenu_WBOpe;
    QLabel* Label_UsRmOwner;
    QLabel* Image_IsSound;
    WebPane* WB_RmOwnerMsg;
    WebPane* WB_ChatInfo;
    QTreeView* ListView_RoomUser;
    QPushButton* SBtn_SdSet_Mic;
    QPushButton* SBtn_SdSet_WvVol;
    QPushButton* SBtn_SdSet_Set;
    QMenu* PMnu_SclSet;
    QPushButton* Btn_PreChatMsg;
    QLineEdit* Edit_Chat;
    QPushButton* Btn_ChatImgs;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RExtRoom;
    // The voice buttons' row, where each room adds its own.
    QWidget* Panel_SdSet;
    // The board's column: the board, and what a room puts under it.
    QWidget* Panel_Left;

protected:
    TKXPlayRoomHost& playHost() const { return playHost_; }
    TKXSclRoomHost& sclHost() const { return sclHost_; }
    // ---- what the game's board answers
    // The board's coordinates on or off.
    virtual void toggle_BoardCod() = 0;
    // The study window on the board's position.
    virtual void open_StudyDlg() = 0;
    // Saves the board's record where the user chooses.
    virtual void save_Record() = 0;

    // The user menu of the room's kind; made once by the derived room.
    void crt_UserMenu(TKXSclUserMenu::Kind kind);
    // What the user menu knows of a user of this room.
    virtual TKXSclUserMenu::Subject menuSubject(const QString& usid, bool fromList) const;
    // Records and diagrams posted in the room: a unit of a running recording.
    virtual void on_DiagramShown(const TKXOrvanSmcDgm&) {}
    // The room's menu is about to open.
    virtual void set_UserOptMenu() {}
    // The study window was opened on the board's position.
    virtual void on_StudyDlgShown() {}
    QString selfId() const;
    bool isSelf(const QString& usid) const { return !usid.isEmpty() && usid == selfId(); }
    // The own user for the own id, else the hall's user (or null).
    const TKXGoUserInfo* userOf(const QString& usid) const;

    // The record tab: lines, framed with rules of "=" or not; emptied. The
    // window caption follows.
    void show_RecordLines(const QStringList& lines, bool framed);
    void clear_RecordLines();
    // The room's title: number, the game's short name (a language key) and
    // the school room's mark.
    QString roomTitle(const char* gameKey) const;
    // The title in a record mode: the room's, then from the record's short
    // information lines the second player (black) against the first (of
    // the first colour), the game kind and the result.
    QString recordTitle(const char* gameKey, const QStringList& lines, const char* firstColour,
                        const QString& result) const;

    // Users: a row added or refreshed, a row removed; the state image of a row.
    void list_User(const TKXGoUserInfo& user);
    void unlist_User(const QString& usid);
    virtual qint32 rowStateIcon(const QString& usid) const;
    // The list is sorted only from four rows on; a row added or refreshed
    // keeps its place until then.
    void sort_Users();
    // Every row's state image, then the list sorted (from four rows on).
    void refresh_RowIcons();
    // Every row's state image, the order kept.
    void refresh_RowImages();
    // A raised or lowered hand changes its row's image, not the order.
    void set_Hand(const QString& usid, bool raised);
    void clear_Hands();
    // The users of a list that the hall knows, with their raised hands.
    void add_userList(const QStringList& usids, const QStringList& hands);

    // Voice: the capture of the microphone holder, and the voice icon.
    void open_Capture();
    void close_Capture();
    void show_SoundIcon(bool on);
    // One captured block of PCM.
    virtual void ACMWaveIn1Data(const QByteArray& pcm) = 0;
    // A chat line the own user sent.
    virtual void on_ChatSent(const QString&) {}
    // The voice reception over UDP or the connection, while the output is open.
    void set_RecSoundUdp(bool udp);

    QString roomNotice(const char* key) const;
    // A push button with the control's name as object name.
    static QPushButton* sclButton(QWidget* parent, const char* name, const QString& caption, bool enabled = true);
    void add_BelowBoard(QWidget* widget);
    // The teacher's button that hides and shows the tools under the board,
    // beside the coordinates button.
    QPushButton* add_ToolsButton(QWidget& tools);
    // A voice button into the voice buttons' rows, three to a row.
    void add_SdSetButton(QPushButton* button);
    // The room buttons under the chat row, three to a row, in this order.
    void place_RoomButtons(std::initializer_list<QPushButton*> buttons);

    QAction* Menu_SdRc_UDP;
    QAction* Menu_SdRc_TCP;
    // The buttons at the board's edge, and the record tab's column.
    QHBoxLayout* edgeButtons_ = nullptr;
    QVBoxLayout* recordColumn_ = nullptr;
    // The right column, parent of the room buttons.
    QWidget* Panel_Right = nullptr;

private:
    void ini_AllCtrls();
    void refresh_RecMenu();
    void ini_RoomMenus();
    void ini_WebPanes();
    void hook_Pane(WebPane* pane, bool chat);

    TKXPlayRoomHost& playHost_;
    TKXSclRoomHost& sclHost_;
    const qint32 chessType_;
    std::unique_ptr<TACMWaveIn> ACWave_In;
    QVBoxLayout* leftColumn_ = nullptr;
    QGridLayout* sdSetGrid_ = nullptr;
    QGridLayout* roomButtons_ = nullptr;
    QSet<QString> hands_;
    TKXSclUserMenu* userMenu_ = nullptr;
    TXSmcDgmListMng List_ShowDgm;
    TKXRoomChatLine* chatLine_ = nullptr;
    TKXWebPaneMenu* paneMenu_ = nullptr;
    bool is_AddSystpInfo = false;
};
