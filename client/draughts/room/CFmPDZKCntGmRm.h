#pragma once

// The draughts contest game room: the server pairs two entrants, counts down,
// may let them guess who moves first, starts the game and reports its end.
// Players and contest managers see every move; other watchers see a running
// game 8 moves late. The board is TKXPDCntGmPlyMnger; the shared play-room
// parts are TKXPlayRoomFrame and TKXPlayRoomTimers.

#include "client/draughts/CFmPDZKNmGmPlayRm.h"
#include "client/draughts/CKXPDCntGmPlyMnger.h"
#include "client/room/TKXContestRoomSteps.h"

namespace draughts {

class TKXPDEventHook;

// What the contest room needs of the program beyond the draughts rooms'
// services.
class TKXPDCntRoomHost {
public:
    virtual ~TKXPDCntRoomHost() = default;
    // The guess-first dialog (in the room's full-screen window when it has
    // one): 0 the first choice, 1 the second.
    virtual qint32 guessFirst(qint32 rmid, bool isfst) = 0;
    // 3710: the guess, whether the first choice was taken, the question flag.
    virtual void dSnd_ZKGm_GmGusFst(qint32 rmid, bool firstchoice, bool isfst) = 0;
    // The room's full-screen window (when it has one) to the whole monitor
    // or back to its work area.
    virtual void setFullScreen(qint32 rmid, bool full) = 0;
    // The hall learns that the user is in a game (or no longer).
    virtual void dts_NmGmRdyOrCnl(qint32 chstype, bool doready, bool dosdmsg) = 0;
    // The contest game's description for titles and notices.
    virtual QString contestGameText(const QString& cntid, const QString& gmid) const = 0;
    // A player's game ended: the contest area's notice, empty for none.
    virtual QString doMsg_CntGmOver(const QString& cntid, const QString& gmid, bool iswin, bool isstdoff) = 0;
    // The chat line of a user's text.
    virtual QString chatLine(const QString& userid, const QString& msg) const = 0;
};

class TFmPDZKCntGmRm final : public TKXPlayRoomFrame,
                             public TKXPDCntGmRoomTarget,
                             public TKXPDGmRoomParts,
                             private TKXPlayRoomTimersHost,
                             private TKXContestRoomStepsHost {
    Q_OBJECT
public:
    static constexpr qint32 kChessType = 3;
    static constexpr qint32 kMaxDrawOffers = TKXPlayRoomState::kMaxDrawOffers;
    // Winner codes of the end message.
    enum Winner : qint32 { kNoWinner = -1, kUser1 = 1, kUser2 = 2, kDraw = 3, kNotValid = 4 };

    TFmPDZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                   TKXPDCntRoomHost& cnthost, QWidget* parent = nullptr);
    ~TFmPDZKCntGmRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return kRmContestGame; }
    qint32 get_ChessType() const override { return kChessType; }
    qint32 get_RoomNum() const override { return Room_Num; }
    void set_RoomNum(qint32 roomnum) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;
    void add_ChatMsg(const QString& html) override { TKXPlayRoomFrame::add_ChatMsg(html); }
    void update_user(const TKXGoUserInfo& usinfo) override { TKXPlayRoomFrame::update_user(usinfo); }
    void set_CanChat(bool canchat) override { TKXPlayRoomFrame::set_CanChat(canchat); }
    void exit_Room() override;
    void del_user(const QString& userid) override;
    void doRec_UsOwnerId(const QString& usid) override { TKXPlayRoomFrame::doRec_UsOwnerId(usid); }
    void dRec_GmRdyCnl(const QString& usid, bool isrdy) override { TKXPlayRoomFrame::dRec_GmRdyCnl(usid, isrdy); }
    void dRec_GmRdyCnl_Err(qint32 errcode) override { TKXPlayRoomFrame::dRec_GmRdyCnl_Err(errcode); }
    void dRec_UsRdyIf(const QStringList& usrdlst) override { TKXPlayRoomFrame::dRec_UsRdyIf(usrdlst); }
    void dRec_GmUsPair(const QString&, const QString&, bool) override {}

    // ---- play-room base
    bool is_InGaming() const override { return is_SelfPlayGming(); }
    qint32 get_GameStones() const override { return PdCtrl_Mnger->get_NowStCount(); }
    bool is_LkOnInGming() const override { return Status_CntGm == PD_GMSTS_PLAYING; }

    // ---- queries
    // 1 the local user moves first, 2 second, -1 not a player.
    qint32 is_SelfIsFirst() const;
    // The local user is user 1 or user 2.
    bool is_SelfGmUser() const override;
    bool is_SelfPlayGming() const override;

    // ---- entry points of the handlers
    void dts_RecIniGmNotRm(const TKXPDCntGmRoomNotStarted& entry) override;
    void dts_RecIniGmPlayRm(const TKXPDCntGmRoomEntry& entry) override;
    void dts_RecGmRdyDwCnt(qint32 dwct, bool isaddgm);
    void showDlg_GuessStone(bool isfst);
    void doGm_Start(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall, qint32 stmstp);
    void doGm_GoStn_Self() override;
    void doGm_GoStn_Other(const QString& pdnstr, qint32 rmtm) override;
    void doGm_Over(qint32 winner, const QString& winscr) override;
    void doGm_GmToEq_RecAp(const QString& usid) override;
    void doGm_GmToEq_RecRst(const QString& usid, bool isagree) override;
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus) override;
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override;
    void dts_RecChatMsg(const QString& userid, const QString& msg) override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override;
    void dNtRec_NGm_Consult(const TKXZKNGmConsule&) override {}
    void dNtRec_NGm_ConsultRst(qint32) override {}

    // ---- the game
    void doGm_GmToEq_Apply();
    void dts_SfGmOver_Snd();
    void to_CloseRoom() { Btn_RExtRoomClick(); }
    void set_ButtonOpe() override;
    void setSkin_IsLkOn(bool islkon);
    void Timer_GmReadyTimer();

    // ---- state (read by tests and the main window)
    TKXPDCntGmPlyMnger& manager() { return *PdCtrl_Mnger; }
    const TKXPlayRoomTimers& timers() const { return *timers_; }
    qint32 status() const { return Status_CntGm; }
    qint32 countdown() const { return steps_->countdown(); }
    const TKXContestRoomSteps& steps() const { return *steps_; }
    const QString& resultText() const { return GmOverRst_ShowStr; }
    const QString& gameInfo() const { return ZKCntGm_SInfo; }
    bool user1IsFirst() const { return User1_IsFst; }

    // ---- controls
    QWidget* Pnl_BdBase;
    QLabel* Label_WTName;
    QLabel* Label_BKName;
    QLabel* SpTm_Wt_AllTm;
    QLabel* SpTm_BK_AllTm;
    QLabel* Img_RstF_WT;
    QLabel* Img_RstF_BK;
    QLabel* Img_RstF_EQ;
    QLabel* SpTm_DisCnt;
    QWidget* Pnl_GmReady;
    QLabel* Lbl_RdyGm;
    QLabel* STmShow_GmReady;
    QPushButton* Btn_TrsBoard;
    QPushButton* Btn_ShowCodP;
    QWidget* Pnl_PlayTools;
    QPushButton* Btn_ToStdOff;
    QPushButton* Btn_ToLoss;
    QWidget* Pnl_LkOnTools;
    QPushButton* SBtn_goStart;
    QPushButton* SBtn_goPres;
    QPushButton* SBtn_goNext;
    QPushButton* SBtn_goEnd;
    QPushButton* Btn_RStudy;
    QTableWidget* StGrid_Stmv;

private:
    // ---- TKXPlayRoomTimersHost
    TKXRunningClock runningClock() const override;
    void clockShown(int side) override;
    void playCue(TKXClockCue) override {}
    bool secondCuesSilenced() const override { return true; }
    void ownTimeOver() override;
    int heartBeatSide() const override;
    void sendHeartBeat(qint32 base, qint32 periods) override;
    void countdownShown(qint32 secondsLeft) override;
    void countdownOver() override {}
    void seat_Left(int) override {}
    // ---- TKXContestRoomStepsHost
    void hold_OwnGame() override;
    void ready_Begins(bool isaddgm) override;
    void show_ReadyPanel(bool isaddgm) override;
    void show_ReadyCount(qint32 secondsLeft) override;
    void hide_ReadyPanel() override { Pnl_GmReady->hide(); }
    qint32 ask_GuessFirst(bool isfst) override;
    void send_GuessFirst(bool firstchoice, bool isfst) override;

    void ini_AllCtrls();
    QWidget* ini_PlayerColumn();
    QWidget* ini_BottomTools();
    const QString& selfId() const { return playState().selfId(); }
    TKXPDTrsBean* sender() const { return services_.pdSender(); }
    bool ordinaryWatcher() const { return !PdCtrl_Mnger->can_LkOnWithGmUsAct(); }
    void set_Users(const TKXPDCntGmRoomNotStarted& entry);
    void set_GameInfo();
    void set_PlayerNames();
    void set_ContestRule(qint32 stmall, qint32 stmstp);
    void set_Clocks(qint32 fstlftm, qint32 sctlftm);
    void fill_RecordHeader(qint32 result);
    void show_Badges(qint32 result);
    void hide_Ready();
    void room_Notice(const QString& notice) override;
    QString nickOf(const QString& usid) const;
    void judge_Position();
    void send_Verdict(Verdict verdict) override;
    void gm_UserDisNet(bool sfjdg);
    void play_Wave(const QByteArray& wave);
    QString boxCaption() const;

    TKXPDRoomServices& services_;
    TKXPDCntRoomHost& cnthost_;
    std::unique_ptr<TKXPDCntGmPlyMnger> PdCtrl_Mnger;
    std::unique_ptr<TKXPlayRoomTimers> timers_;
    std::unique_ptr<TKXContestRoomSteps> steps_;
    qint32 Status_CntGm = PD_GMSTS_NONE;
    QString ZKCnt_SeqId;
    QString ZKCTGM_SeqId;
    TKXPDGmRuleIf GM_RuleInfo;
    TKXGoUserInfo GmUserObj_Fst;  // user 1 of the pairing
    TKXGoUserInfo GmUserObj_Sct;  // user 2
    bool User1_IsFst = true;
    bool Is_CntGmAtch = false;
    QString ZKCntGm_SInfo;
    QString GmOverRst_ShowStr;
    bool IS_SDPLAY = true;
    qint32 Now_QPNumID = 0;
    std::unique_ptr<TKXPDEventHook> hook_;  // Declared last: it goes first, before what it reaches.
};

}  // namespace draughts
