#pragma once

// The gomoku game room: one normal gomoku game negotiated, played, watched
// and browsed on its own tab. It keeps the seats, the rule and the two
// clocks, runs the opening choices, take-backs, draws, surrender and
// forbidden-point claims, and turns the server's messages into board
// actions and notices. The board is TKXWZQGmPlyMnger; the shared play-room
// parts are TKXPlayRoomFrame and TKXPlayRoomTimers (the clock tick, heart
// beat and the wait for a disconnected player); the clock values are
// TKXWZQRoomClocks.

#include "CKXWZQGmPlyMnger.h"
#include "WZQRoomClocks.h"

#include "client/gomoku/core/CKXWZQGmRule.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "client/gomoku/protocol/WZQTargets.h"
#include "client/room/TKXTwoSeatRoomFrame.h"
#include "client/room/TKXPlayRoomTimers.h"
#include "client/model/GameTypes.h"

#include <memory>

class QLabel;
class QPushButton;
class TKXGoSoundOutput;
class TKXWZQTrsBean;

// What the gomoku room needs of the main window beyond every play room's.
class TKXWZQRoomHost {
public:
    virtual ~TKXWZQRoomHost() = default;
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    // The gomoku handler whose senders the room uses.
    virtual TKXWZQTrsBean& wzqTrsBean() = 0;
    // INFO_WZQ_MOUSEDTIMG of the settings.
    virtual int mouseDtImg() const = 0;
    // The rule parameter gmrule_wzq_fbsts: black's forbidden points are placed and reported.
    virtual bool placeForbidden() const = 0;
    // INFO_CLOSESNDSD: the countdown cues are silenced.
    virtual bool countdownSilenced() const = 0;
    // INFO_USER_IsOverFlash: an animation at the end of a game.
    virtual bool overFlash() const = 0;
    // The hall's online list loses a user (kind 1).
    virtual void hall_UserDelete(const QString& usid) = 0;

    // ---- the room's dialogs (modal; tests answer them at once)
    // The conditions dialog: its modal result (1 agree, 2 cancel, 4 changed)
    // and, for 1 and 4, the rule shown when it closed.
    virtual int consult_Dialog(const QString& ownerId, const QString& chgId, TKXWZQGmRule& rule, bool fstshow) = 0;
    // The game type for a challenger who may play double score (1 double score, 2 friendly).
    virtual qint32 choose_GameType(const TKXGoUserInfo& challenger) = 0;
    // The colour choice after the third stone: 0 black, 1 white.
    virtual int choose_Colour() = 0;
};

class TFmWZQNmGmRm final : public TKXTwoSeatRoomFrame,
                           public TKXWZQRoomTarget,
                           public TKXNGmConsultTarget,
                           private TKXWZQBoardHost,
                           private TKXPlayRoomTimersHost,
                           private TKXGameClockSwitch {
    Q_OBJECT
public:
    static constexpr qint32 kChessType = kChessTypeGomoku;
    static constexpr qint32 kMaxFbClaims = 3;

    TFmWZQNmGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXWZQRoomHost& wzqHost, QWidget* parent = nullptr);
    ~TFmWZQNmGmRm() override;

    // ---- frame slots
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomNum() const override { return TKXGoFrameInterface::get_RoomNum(); }
    qint32 get_RoomType() const override { return is_SelfPlayGming() ? kRmGamePlay : kRmGameLookOn; }
    qint32 get_ChessType() const override { return kChessType; }
    void set_RoomNum(qint32 roomnum) override;
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void game_goStone(qint32 px, qint32 py, qint32 stcol) override { doGm_GoStn_Self(px, py, stcol); }
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override { TKXPlayRoomFrame::add_ChatMsg(html); }
    void set_StoneSoundAffect(bool issd) override;
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override;
    bool can_CallManager() const override;
    bool is_InGaming() const override { return is_SelfPlayGming(); }
    qint32 get_GameStones() const override { return mng_->board().moveCount(); }
    bool is_LkOnInGming() const override { return Status_CntGm == kPlaying; }

    // ---- creation entries
    void ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) override;
    void ini_RmInfo(qint32 rmid);
    void set_RdyBtns(bool canrdy, bool isenb, bool isvisb) override;
    void ini_RmInfo_InGmOrNt(const TKXWZQRoomEntryInfo& entry) override;
    void ini_RmInfo_DsNtBack(const TKXWZQResumeInfo& resume) override;

    // ---- negotiation
    // The conditions dialog, once the received message being handled has
    // been handled (the room may be gone by then).
    void dtsDlg_Consult(const TKXWZQGmRule& gmruif, bool fstshow);
    void consult_Now(const TKXWZQGmRule& gmruif, bool fstshow);
    void dNtRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) override;
    void dNtRec_NGm_ConsultRst(qint32 ctrst) override;

    // ---- the game
    void doGm_Start(const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj) override;
    void doGm_GoStn_Self(int px, int py, int stcol);
    void doGm_GoStn_Pass();
    void doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, const TKXWZQNetStone& mvst) override;
    void doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx) override;
    // usid is the player who acts on the board now.
    bool is_ToAct(const QString& usid) const;
    void dNt_Rec_GmBackOne(const QString&, qint32, qint32) override {}
    void doGm_ReAssignGmUser();
    void dNt_Rec_AsgBlackUser(const QString& usid, const QString& fstusid, const QString& sctusid) override;
    void doGm_RegSt_Apply();
    void doGm_RegSt_RecAp(const QString& appusid) override;
    void doGm_RegSt_RecRst(const QString& usid, bool isagree) override;
    void doGm_GmToEq_Apply();
    void doGm_GmToEq_RecAp(const QString& appusid) override;
    void doGm_GmToEq_RecRst(const QString& usid, bool isagree) override;
    void doGm_toSurrend();
    void doGm_BkFbSts();
    void doGm_Over(const QString& requsid, const QString& ovrst) override;
    void doGm_Pause();
    void watch_Paused(bool paused);
    void doGm_Continue();
    void set_ButtonOpe();

    // ---- disconnects and come-backs
    void dts_GmUsComBack(const TKXWZQComeBackInfo& comeback) override;
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override;
    void gm_UserDisNet(bool sfjdg);

    // ---- clocks
    void Timer_CalTimer();
    void GmTmMng_OnlyShow(bool isfst, bool isenb);
    void GmTmMng_ReSetTmVal(bool isfst, qint32 rmtm, qint32 sct);

    // ---- predicates
    bool is_InGmPlaying() const { return Status_CntGm == kPlaying; }
    bool is_SelfPlayGming() const override;

    // ---- what tests and the main window read
    TKXWZQGmPlyMnger& playManager() { return *mng_; }
    const TKXWZQGmPlyMnger& playManager() const { return *mng_; }
    const TKXWZQGmRule& GM_RuleInfo() const { return gmRule_; }
    const TKXWZQRoomClocks& clocks() const { return clocks_; }
    const TKXPlayRoomTimers& timers() const { return *timers_; }
    const QString& firstUserId() const { return gmusid_fst; }
    const QString& secondUserId() const { return gmusid_sct; }
    bool clockRunning() const;
    qint32 takeBacksLeft() const { return Reg_Count; }
    qint32 drawOffersMade() const { return playState().drawOffers(); }
    qint32 wrongClaims() const { return BkFbRule_Count; }

    // ---- controls
    QWidget* Pnl_BdBase;
    QWidget* Pnl_BdSToolBase;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_ShowTools;
    QPushButton* Btn_ShowNum;
    QWidget* Pnl_Lft_BtmBase;
    QWidget* Pnl_Lft_BtmTlLkOn;
    QPushButton* SBtn_goStart;
    QPushButton* SBtn_goPres;
    QPushButton* SBtn_goNext;
    QPushButton* SBtn_goEnd;
    QPushButton* Btn_BStNum;
    QWidget* Pnl_Lft_BtmTlGm;
    QPushButton* Btn_BgDiscuss;
    QPushButton* Btn_ToLoss;
    QPushButton* Btn_StandOff;
    QPushButton* Btn_Regret;
    QPushButton* Btn_Pass;
    QPushButton* Btn_BkFbRule;
    QPushButton* Btn_RStudy;
    QLabel* Lbl_BKSct;
    QLabel* Lbl_WTSct;

private:
    // ---- TKXPlayRoomTimersHost: heart beat and disconnect countdown
    TKXRunningClock runningClock() const override { return {}; }
    void clockShown(int side) override;
    void playCue(TKXClockCue cue) override;
    bool secondCuesSilenced() const override;
    void ownTimeOver() override {}
    int heartBeatSide() const override;
    void sendHeartBeat(qint32 base, qint32 periods) override;
    void countdownShown(qint32 secondsLeft) override;
    void countdownOver() override;
    // ---- TKXPlayRoomFrame
    void seat_Left(int seat) override;

    void ini_RmCtrls();
    void ini_SeatPanel(bool first);
    void ini_ToolBars();
    void setSkin_IsLkOn(bool islkon);
    void set_AllOpeBtnEnable(bool isenab);
    void doGm_GmBtnPause();
    void set_GmUsRmShowInfo();
    void show_SeatUser(bool first, const TKXGoUserInfo& user) override;
    void set_UsFaceImg(const QString& faceid, bool isblack);
    void add_GmInfo_ToWeb(const QString& showmsg);
    void add_GmIfToWeb_Ini(bool sover);
    void fill_Player(bool isfst, const QString& usid);
    void start_Play(const TKXZKNGmConsule& cst, const TKXWZQStoneList* strec, bool is52chged);
    void owner_DecideFirst();
    void doGm_ReSgnGmUser_Self(const QString& fstusid, const QString& sctusid);
    void doSet_UsIf_GmRst(qint32 rsscr);
    static qint32 get_GameOverFlashId(qint32 winscr, qint32 own);
    void show_ReGameQueryDlg2();
    void send_OwnMove(const TKXWZQNetStone& stone);
    void dNt_Snd_TmOVF();
    void GmTmMng_SctSound(qint32 scnd);
    // The game clock: the shared timers' clock tick stepping clocks_.
    bool clock_Running() const override;
    void clock_Start() override;
    void clock_Stop() override;
    bool countdown_Running() const { return timers_->countdown_Running(); }
    static TKXWZQStoneList toStones(const TKXWZQNetStoneList& list);

    TKXWZQRoomHost& wzqHost_;
    std::unique_ptr<TKXWZQGmPlyMnger> mng_;
    std::unique_ptr<TKXPlayRoomTimers> timers_;
    TKXWZQGmRule gmRule_;
    TKXWZQRoomClocks clocks_;
    qint32 Reg_Count = 0;
    qint32 BkFbRule_Count = 0;
    qint32 GmUsDsNtCount_Fst = 0;
    qint32 GmUsDsNtCount_Sct = 0;
    QString disnet_str;
    bool IS_SDPLAY = true;
    bool RmTp_IsLkON = true;
    qint32 Now_QPNumID = 0;
    bool numbered_ = false;
};
