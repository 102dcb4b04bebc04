#pragma once

// The room in which one game of an official contest is played and watched.
// Both players, managers and watchers open it; what each sees and may do
// follows from the own user's role. The server sets the players, colours and
// clocks; the room runs the ready countdown, the guess of the first mover,
// the moves, counting with the result proposal, draw offers, surrender, the
// clocks with the heart beat and the wait for a disconnected player, and
// tells the contest what became of an own game. The contest room's shared
// steps are TKXContestRoomFrame (over TKXPlayRoomFrame's right column, menus
// and chat), the clocks TKXPlayRoomTimers; the board is TKXGoZKCntGmMng.

#include "CKXGoZKCntGmMng.h"

#include "client/go/CFramePlayGoRoom.h"
#include "client/go/TKXGoPlayTexts.h"
#include "client/protocol/ContestGameMessages.h"
#include "client/room/TKXContestRoomFrame.h"
#include "client/room/TKXPlayRoomTimers.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class WebPane;

// What the contest room needs of the main window and the contest area
// beyond a Go play room's.
class TKXGoZKCntRoomHost {
public:
    virtual ~TKXGoZKCntRoomHost() = default;
    // The one-line information of the contest game (its id when the contest
    // area does not know it).
    virtual QString contestGameInfo(const QString& cntid, const QString& gmid) const = 0;
    // The contest's board size, 0 when unknown.
    virtual qint32 contestBoardSize(const QString& cntid) const = 0;
    // Territory estimates allowed (true when the contest is unknown).
    virtual bool contestCanJudge(const QString& cntid) const = 0;
    // The first-move text of the game; empty when the game is unknown.
    virtual QString firstMoveText(const QString& gmid, bool isaddgm) const = 0;
    // An own contest game ended: the contest area asks what comes next.
    virtual QString doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmid, bool iswin,
                                    bool isstdoff) = 0;
    // The own double-score game is over before it began.
    virtual void rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) = 0;
    // The guess-first dialog for Go: 0 first, 1 second.
    virtual qint32 showDlg_GuessFirst(qint32 rmid, bool isfst) = 0;
    // The hall's ready state for normal Go games is cleared and sent.
    virtual void clear_HallReady() = 0;
    // The record's place: the program title with the server's name.
    virtual QString recordPlace() const = 0;
    // INFO_USER_IsOverFlash.
    virtual bool overFlash() const = 0;
    // The HTML line of a user's chat text or prepared phrase; empty for none.
    virtual QString chatLine(const QString& userid, const QString& msg) const = 0;
    virtual QString chatLine(const QString& userid, qint32 msgid) const = 0;
};

class TFmGOZKCntGmRm final : public TKXContestRoomFrame,
                             public TKXGoContestRoomTarget,
                             private TKXGoGamePlayHost,
                             private TKXGoRoomClockHost {
    Q_OBJECT
public:
    // Contest game status.
    static constexpr qint32 kNotStarted = kStatusNone;
    static constexpr qint32 kUnderWay = kStatusPlaying;
    static constexpr qint32 kOver = kStatusOver;
    static constexpr qint32 kRoomType = kRmContestGame;
    static constexpr qint32 kMaxStdOffs = 3;

    TFmGOZKCntGmRm(TKXGoFrameHost& host, TKXGoPlayRoomHost& goHost, TKXGoZKCntRoomHost& cntHost,
                   QWidget* parent = nullptr);
    ~TFmGOZKCntGmRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_RoomNum(qint32 roomnum) override;
    qint32 get_ChessType() const override { return 0; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    bool can_CntinBet() const override;
    bool is_InGaming() const override { return is_SelfPlayGming(); }
    qint32 get_GameStones() const override { return mng_->get_NowStCount(); }
    bool is_LkOnInGming() const override;

    // ---- set-up and the steps before the game
    void dts_RecIniGmNotRm(const TKXZKCtGmRoomNotStarted& room);
    void dts_RecIniGmPlayRm(const TKXZKCtGmGoRoomState& state);
    void set_BdSmBtnPos(bool toshow);
    void dts_RecZKCntGmStart(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);
    void dts_RecUsRjtGm(const QString& ctseqid);

    // ---- the game
    void dts_RecGoStone(const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 lftime, qint32 lfsdcut);
    void dts_SndGoStone(qint32 posx, qint32 posy, qint32 stcol);
    void Btn_PassOneClick();
    void dts_RecRspStdOff(const QString& usid, bool isagree);
    void dts_SndStdOff();
    // The own surrender without a question (the handler's).
    void do_SelfSurnd() { resign_Now(); }
    void dts_RecGameOver(const QString& winner, const QString& winscr);
    void dts_GameOver(qint32 code, const QString& winscr);
    bool is_SelfPlayGming() const override { return Status_CntGm == kUnderWay && is_SelfGmUser(); }
    // 1 the own user plays black, 2 white, -1 not a player.
    qint32 is_SelfIsFirst() const override;
    void upd_AllBtnEnb();
    void set_GmToolBtnEnb();
    void set_GmPause();
    void set_GmContinue();

    // ---- counting and result
    void Btn_AppCalcClick();
    void dts_RecReqCalc(const QString& usid);
    void dts_RecRspCalc(const QString& usid, bool isagree);
    void gm_DoCalc();
    void dts_markDead(qint32 x, qint32 y, bool fmnet);
    void dts_markDBLive(qint32 x, qint32 y, bool fmnet);
    void Btn_SureDeadClick();
    void dts_RecCalcOver(const QString& usid);
    void dts_SndCalcResult();
    void dts_RecCalcResult(const QString& winner, const QString& winscore);
    void Btn_CancelDeadClick();
    void gm_ContinuePlay();

    // ---- clocks, disconnection and heart beat
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        TKXContestRoomFrame::dts_SOneDisConnect(usid, usnick);
    }
    void dts_GmUsComBack(const TKXZKCtGmGoComeBack& back);
    void dts_SfGmOver_TmFw() { own_TimeOver(); }

    // ---- users, chat and tools
    // Chat lines: every line reaches the watchers' pane, the lines of the
    // players and managers the players' pane while the game runs.
    void dts_RecChatMsg(const QString& userid, const QString& msg) override;
    void dts_RecChatMsg(const QString& userid, qint32 msgid) override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override;
    void Btn_RStudyClick();
    void Btn_ROrbitClick();
    void Btn_ShowToolsClick();
    void Btn_goJumpClick();

    // ---- state
    qint32 AppStdOff_Count = 0;
    bool CLOver_Self = false, CLOver_Other = false;
    qint32 sf_pass_count = 0;
    bool RmTp_IsLkON = true;
    const TKXZKCtGmPlayers& players() const { return players_; }
    TKXGoZKCntGmMng& Mng_CntGm() { return *mng_; }
    const TKXGoZKCntGmMng& Mng_CntGm() const { return *mng_; }
    const TKXGOGameRuleInfo& GM_RuleInfo() const { return gmRule_; }
    TKXPlayRoomTimers& timers() { return *timers_; }
    const TKXPlayRoomTimers& timers() const override { return *timers_; }
    // The log's lines as plain text.
    QStringList memoLines() const;

    // ---- controls
    QWidget* Pnl_GmBoardBase;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_ShowTools;
    QWidget* Panel_GMUsBase;
    QLabel* Image_BKFace;
    QLabel* Image_WTFace;
    QLabel* Label_BlackName;
    QLabel* Label_WhiteName;
    QLabel* SpTm_BK;
    QLabel* SpTm_WT;
    QLabel* Label_BlackSecCout;
    QLabel* Label_WhiteSecCout;
    QLabel* Label_BlackEAT;
    QLabel* Label_WhiteEat;
    QLabel* Img_RstF_BK;
    QLabel* Img_RstF_WT;
    QLabel* Label_LmtmInfo;
    QLabel* Label_SctTmInfo;
    QLabel* Img_RstF_EQ;
    QLabel* SpTm_DisCnt;
    QWidget* Pnl_Lft_BtmBase;
    QWidget* Pnl_Lft_BtmTlGm;
    QPushButton* Btn_CancelDead;
    QPushButton* Btn_SureDead;
    QPushButton* Btn_AppCalc;
    QPushButton* Btn_PassOne;
    QWidget* Pnl_Lft_BtmTlLkOn;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_goJump;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_ROrbit;
    // The watchers' pane is the frame's chat pane; this one is the players'.

private:
    // ---- TKXGoGamePlayHost
    void sendTrs(qint32 trsId, const QStringList& fields) override;
    std::pair<qint32, qint32> get_BsTimeAndSctCt() const override;
    void boardNotice(int, int, int) override {}
    // ---- TKXGoRoomClockHost
    TKXRunningClock runningClock() const override;
    void ownTimeOver() override { dts_SfGmOver_TmFw(); }
    void countdownOver() override {}
    TKXGoClockView clockView() const override;
    // ---- the countdown steps' host
    qint32 ask_GuessFirst(bool isfst) override;
    void send_GuessFirst(bool firstchoice, bool isfst) override;
    // ---- players away and back
    TKXPlayRoomTimers& clocks() override { return *timers_; }
    void game_Notice(const QString& notice) override { addGmInfo_ToMemo(notice); }
    void away_Shown(bool away) override { mng_->IS_INDISCONT = away; }
    void resume_Game() override;
    void buttons_Update() override { upd_AllBtnEnb(); }
    // ---- draw offers, resignation and time
    void pause_OwnGame() override { set_GmPause(); }
    void send_DrawAnswer(bool agree) override { sender_.dts_GoZKGm_AppRspStdOff(get_RoomNum(), agree); }
    void send_Resign() override { sender_.dts_GoZKGm_AppSurnd(get_RoomNum()); }
    void send_TimeOver() override { sender_.dts_GoZKGm_AppTmFlow(get_RoomNum()); }
    // Go's draw notices name the user plainly; its question carries the
    // question as its caption.
    QString noticeName(const QString& usid) const override { return nickOf(usid); }
    QString drawCaption() const override { return text("MSG_APPSTDOFF"); }
    // ---- the contest
    void hall_InGame() override { cntHost_.clear_HallReady(); }
    QString contest_GameText() const override { return cntHost_.contestGameInfo(ZKCnt_SeqId, ZKCTGM_SeqId); }
    QString contest_GameOver(bool won, bool draw) override {
        return cntHost_.doMsg_CntGmOver(0, ZKCnt_SeqId, ZKCTGM_SeqId, won, draw);
    }
    // ---- the pairing
    const QString& pairId(bool user1) const override { return user1 ? players_.usid1 : players_.usid2; }
    QString pairNick(bool user1) const override { return user1 ? players_.usnick1 : players_.usnick2; }
    QString sideCaption(bool first) const override { return text(first ? "CAP_BLACK" : "CAP_WHITE"); }
    // ---- TKXPlayRoomFrame
    void seat_Left(int) override {}
    // The contest's user menu: no owner items; a manager may not put the
    // players out.
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override;
    void send_Judgement(qint32 jdg) override;

    void ini_AllCtrls();
    QWidget* ini_PlayersPanel();
    QWidget* ini_ToolBars();
    void Panel_LtTopBaseResize();
    void ini_Contest(const QString& cntid, const QString& gmid, const TKXZKCtGmPlayers& players,
                     const QStringList& users);
    void setSkin_IsLkOn(bool islkon);
    void set_GmRealUsFst(const QString& fusid);
    void start_Rule(qint32 stmall, qint32 stmsnd, qint32 stmcut);
    void add_GmRuleInfoToShow();
    void set_GmUsRmShowInfo();
    void addGmInfo_ToMemo(const QString& notice);
    void add_CalcResultInfo();
    void doSet_UsIf_GmRst(qint32 code);
    void show_Captured();
    void show_Notice(const QString& text);
    void show_Flash(qint32 code);
    void follow_Watching();
    void stop_Timers();
    QString blackId() const { return User1_IsFst ? players_.usid1 : players_.usid2; }
    QString nickShow(bool black) const;
    bool chineseApp() const;
    qint32 passLimit() const;
    QString sysLine(const QString& text) const;

    TKXGoPlayRoomHost& goHost_;
    TKXGoZKCntRoomHost& cntHost_;
    TKXGoPlayTexts texts_;
    TKXZKCtGmSender sender_;
    std::unique_ptr<TKXGoZKCntGmMng> mng_;
    std::unique_ptr<TKXPlayRoomTimers> timers_;
    TKXGOGameRuleInfo gmRule_;
    TKXPlayClockRule clockRule_;
    TKXZKCtGmPlayers players_;
};
