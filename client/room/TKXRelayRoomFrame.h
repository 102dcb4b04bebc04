#pragma once

// The relay room of every game: an operator enters a game played elsewhere
// move by move, with both clocks, so that the server relays it to the
// broadcast rooms that follow it. The operator describes the game, starts
// it, enters the moves on the game's board, takes back, comments, names the
// commentator, ends the game with a result, saves the record and leaves
// keeping or deleting the room. Requests change the room's state only on
// the server's answer; moves and take-backs show at once. Each game derives
// a thin room that adds its board, its own fields and its handler's senders.

#include "client/controls/CKXImgGdiBitBtn.h"

#include "TKXBoardEdgeButtons.h"
#include "TKXNoSchoolRoomFrame.h"

#include <QString>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class TKXQueryBoxes;
struct KXFont;
struct TKXSkinPictures;
struct TKXUiFonts;

// What a relay room reaches of the main window beyond what every room does.
class TKXRelayRoomHost {
public:
    virtual ~TKXRelayRoomHost() = default;
    virtual TKXQueryBoxes& queryBoxes() = 0;
    // The own user's nickname.
    virtual QString selfNick() const = 0;
    // A notice that a request waits for the server (an empty text: none).
    virtual void show_WaitNotice(const QString& text) = 0;
    // Leaves the main window's full-screen mode when it is on.
    virtual void leave_FullScreen() = 0;
    virtual void update_FormCaption() = 0;
    // The skin's button pictures and the program's fonts.
    virtual const TKXSkinPictures& skinPictures() const = 0;
    virtual const TKXUiFonts& uiFonts() const = 0;
};

// The object names and title keys of one side's controls.
struct TKXRelaySideLook {
    const char* box;
    const char* name;
    const char* face;
    const char* level;
    const char* userName;
    const char* time;
    const char* periods;
    const char* titleKey;
};

// What differs between the games' relay rooms besides the board.
struct TKXRelayRoomLook {
    // The first mover, then the second.
    std::array<TKXRelaySideLook, 2> sides;
    // The result choices, numbered 1 to 4 on the wire.
    std::array<const char*, 4> resultKeys;
    // The frame's title (%1% the room number).
    const char* titleKey;
    // The clock dialog's side labels.
    int clockKind;
    // The side whose base-time label turns dark red on its turn.
    int darkRedSide;
    // The rule's step time is entered (and checked) after the base time.
    bool hasStepTime;
    // A free text of the game after the rule (its label key and default key); null for none.
    const char* extraKey;
    const char* extraName;
    const char* extraDefaultKey;
    // The time edits' first texts: base minutes, step, byo-yomi seconds, periods.
    std::array<const char*, 4> timeDefaults;
    // The coordinates button's small skin, its border and whether its
    // caption font is the big one.
    boardedge::SmallSkin codSkin;
    boardedge::SmallLook codLook;
    bool codBigFont;
};

// The game's information as the operator enters and uploads it.
struct TKXRelayGameInfo {
    std::array<QString, 2> name, face, level;
    QString gmname;
    qint32 lmtm = 0, lmstptm = 0, lmsec = 0, secct = 0;
    QString extra;
    QString gmotherinfo;
};

// The room of an operator who comes back.
struct TKXRelayRoomState {
    TKXRelayGameInfo info;
    qint32 gmstmod = 1;
    bool qpsvd = false;
    QString gmresult, aubocusid;
    std::array<qint32, 2> lftm{0, 0}, sct{0, 0};
};

class TKXRelayRoomFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    // States of the relay.
    static constexpr qint32 kModeSetUp = 1;
    static constexpr qint32 kModePlaying = 2;
    static constexpr qint32 kModeOver = 3;
    // The longest end description.
    static constexpr int kMaxOverInfo = 100;

    TKXRelayRoomFrame(TKXGoFrameHost& host, TKXRelayRoomHost& relayHost, const TKXRelayRoomLook& look,
                      QWidget* parent = nullptr);
    ~TKXRelayRoomFrame() override;

    // ---- the frame
    qint32 get_RoomType() const override { return kRmRelay; }
    void reset_WebFont() override {}
    void update_user(const TKXGoUserInfo&) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString&) override {}
    void set_CanChat(bool) override {}
    // Leaves keeping the room on the server.
    void exit_Room() override { dts_NsdExtRmMTSVRM(); }
    QString get_FrameTitleInfo() const override;

    // ---- set-up and answers
    void ini_VRGmInfo(const QString& rmdsc);
    void dts_NRvGmInfo(bool isok);
    void dts_NRvGmStart(bool isok);
    void dts_NRvGmOver(bool isok);
    void dts_NRvSvSaveQP(bool isok);
    void dts_NRvAuthBocUser(const QString& bcusid, qint32 retid);

    // ---- the operator's requests
    void dts_NSdGmInfo();
    void dts_NsdGmStart();
    void dts_GoRegretOne();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void dts_NsdSvSaveQP();
    void dts_NsdAuthBocUser();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();

    // ---- clocks
    void do_ClockTick();
    void show_ClockInfo();
    // The clock labels of the side to move in its colours, the other's grey.
    void paint_Turn();
    void Mnu_PauseTimeClick();
    void Mnu_EditTimeClick();
    void Mnu_AuToCntnClick();

    qint32 GM_Mode() const { return GM_Mode_; }
    bool Is_SDGMInfo() const { return Is_SDGMInfo_; }
    bool Is_QPSaved() const { return Is_QPSaved_; }
    const QString& AuthBoc_UserID() const { return AuthBoc_UserID_; }
    bool OPTM_AutoGo() const { return OPTM_AutoGo_; }
    bool timerRunning() const;

    // The rule and the clocks: seconds left (negative once used up), seconds
    // of the running byo-yomi period and periods left of each side.
    qint32 LmtTm_Rule = 0, LmtStpTm_Rule = 0, LmtSec_Rule = 0, LmtSct_Rule = 0;
    std::array<qint32, 2> LmtTm{0, 0}, LmtSec{0, 0}, LmtSct{0, 0};
    std::array<QString, 2> UserNm;

    QWidget* Panel_LeftBase;
    QWidget* Panel_RightBase;
    QGroupBox* SShp_GmInfoHint;
    QLineEdit* Edit_GMName;
    QLineEdit* Edit_LmtTime;
    QLineEdit* Edit_LmtStpTM = nullptr;
    QLineEdit* Edit_LmtSec;
    QLineEdit* Edit_SecCt;
    QLineEdit* Edit_Extra = nullptr;
    std::array<QGroupBox*, 2> SShp_Info;
    std::array<QLineEdit*, 2> Edit_Name, Edit_Face, Edit_Level;
    QPlainTextEdit* Memo_OtherInfo;
    TKXImgGdiBitBtn* Btn_SureGmInfo;
    TKXImgGdiBitBtn* Btn_GmStart;
    TKXImgGdiBitBtn* Btn_UpGmInfo;
    QCheckBox* ChxBox_GmResult;
    QComboBox* CBox_GmResult;
    TKXImgGdiBitBtn* Btn_GmOver;
    QGroupBox* SShp_GmOpeHint;
    std::array<QLabel*, 2> Label_UserName, SShp_MTTime, SShp_SecCT;
    TKXImgGdiBitBtn* Btn_EditTime;
    TKXImgGdiBitBtn* Btn_Regret;
    QLabel* Label_AzUserid;
    QLineEdit* Edit_BCUserID;
    TKXImgGdiBitBtn* Btn_AuZtn;
    TKXImgGdiBitBtn* Btn_Study;
    TKXImgGdiBitBtn* Btn_UpQP;
    TKXImgGdiBitBtn* Btn_ExitRoom;
    TKXImgGdiBitBtn* Btn_ShowCod;
    QMenu* PMU_EditTime;
    QAction* Mnu_PauseTime;
    QAction* Mnu_EditTime;
    QAction* Mnu_AuToCntn;
    QMenu* PMU_ExtRm;
    QAction* Mnu_ExtMtnRm;
    QAction* Mnu_ExtDelRm;

protected:
    void resizeEvent(QResizeEvent* event) override;
    TKXRelayRoomHost& relayHost() const { return relayHost_; }
    // A button of the room's right side in a skin of its kind, captioned
    // with the text of key in the given font.
    using Skin = void (*)(TKXImgGdiBitBtn*, const TKXSkinPictures&, const KXFont&, bool);
    TKXImgGdiBitBtn* skinned_Button(const char* name, const char* key, Skin skin, const KXFont& font);

    // Restores a returning operator's room; replay puts the moves on the
    // board once the game has started.
    void restore_Room(const TKXRelayRoomState& room, const std::function<void()>& replay);
    // Sends a move with the clocks held while it goes out.
    void send_HoldingClocks(const std::function<void()>& send);
    // The rows a game adds its own buttons to, and their state after every
    // change of the room's.
    QHBoxLayout* Row_Operations = nullptr;
    QHBoxLayout* Row_Bottom = nullptr;
    virtual void upd_OwnCtrls() {}
    // Called by a game's room once its board exists: the controls' state
    // and the clocks.
    void ini_Ready();

    // ---- the game's board
    virtual void board_Start() = 0;
    virtual void board_Over() = 0;
    // Takes the last move back: true when one was taken back.
    virtual bool board_TakeBack() = 0;
    virtual qint32 board_MoveCount() const = 0;
    virtual bool board_FirstToMove() const = 0;
    virtual void board_ShowCod() = 0;

    // ---- the game's handler
    virtual void snd_GmInfo(const TKXRelayGameInfo& info) = 0;
    virtual void snd_GmStart() = 0;
    virtual void snd_Regret() = 0;
    virtual void snd_MidInfo(qint32 stidx, const QString& midinfo) = 0;
    virtual void snd_GmOver(const QString& overinfo, qint32 rstmark) = 0;
    virtual void snd_SaveQP() = 0;
    virtual void snd_KeepLeave() = 0;
    virtual void snd_DeleteLeave() = 0;
    virtual void snd_AuthBoc(const QString& usid) = 0;

    void upd_OpeCtrlState();

private:
    void ini_AllCtrls();
    void ini_FrameLook();
    void notice(const char* key);
    void notice(const QString& text);
    void wait(const char* key);
    // Leaves the main window's full screen and closes the tab without
    // telling the server (its own leave message went already).
    void close_Tab();
    void Btn_EditTimeClick();
    void Btn_ExitRoomClick();

    TKXRelayRoomHost& relayHost_;
    const TKXRelayRoomLook& look_;
    QTimer* Timer_Gm;
    qint32 GM_Mode_ = kModeSetUp;
    bool Is_SDGMInfo_ = false;
    bool Is_QPSaved_ = false;
    QString AuthBoc_UserID_;
    bool OPTM_AutoGo_ = false;
};
