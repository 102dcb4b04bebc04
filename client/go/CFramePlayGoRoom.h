#pragma once

// The Go play room: two users play a timed Go game on its board and others
// watch. It keeps the seats and clocks, decides what the user may do in each
// mode, runs take-backs, draw offers, resignation and counting, and turns
// the server's notices into board actions, texts and sounds. The board is
// TKXGoGamePlayManager; the shared play-room parts are TKXPlayRoomFrame,
// TKXPlayRoomState and TKXPlayRoomTimers.

#include "CKXGoGamePlayManager.h"
#include "TKXGoPlayTexts.h"
#include "TKXGoRoomClockHost.h"
#include "TKXGoWatchFollower.h"

#include "client/model/TKXGOGameRuleInfo.h"
#include "client/protocol/GoPlayMessages.h"
#include "client/protocol/GoPlayTargets.h"
#include "client/protocol/GoWatchMessages.h"
#include "client/room/TKXPlayRoomFrame.h"
#include "client/room/TKXPlayRoomTimers.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKXGoSoundOutput;
class TKXOrvanSmcDgm;

// What the Go play room needs of the main window beyond every play room's.
class TKXGoPlayRoomHost : public TKXPlayRoomHost {
public:
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    virtual TKXGONETTransActionRoot& trsRoot() = 0;
    // INFO_SKIN_MOUSEDTIMG of the settings.
    virtual int mouseCursorStyle() const = 0;
    // Passes allowed per game (rule parameter pmt_gmgo_passct).
    virtual qint32 pmt_gmgo_passct() const = 0;
    // INFO_CLOSESNDSD: the second cues of the clocks are silenced.
    virtual bool secondCuesSilenced() const = 0;
    // Where finished games are saved.
    virtual QString recordFolder() const = 0;
    // The room owner opens the conditions of a paired game: a rematch with its
    // rule, or a new game of a kind.
    virtual void dotrs_FirstShowGmReqDlg(qint32 rmid, const TKXGOGameRuleInfo& rule, const QString& chgid) = 0;
    virtual void dotrs_FirstShowGmReqDlg(qint32 rmid, qint32 gametype, const QString& chgid) = 0;
    // The kind of game chosen for a challenger (1 ranked, 2 friendly; 0 none).
    virtual qint32 choose_GameKind(const TKXGoUserInfo& challenger) = 0;
    // The study window that follows game number gameNo of the room when it
    // is open and shown; null for none.
    virtual TKXGoWatchFollower* watchFollower(qint32 /*roomid*/, qint32 /*gameNo*/) { return nullptr; }
    // Opens the study window on the room's game at move jumpstidx (below 0:
    // at its end).
    virtual void toShowStudyDlg_Go(const QString& /*sgf*/, qint32 /*roomid*/, qint32 /*gameNo*/, bool /*candgm*/,
                                   qint32 /*jumpstidx*/) {}
    // Opens the study window on a diagram posted into the room.
    virtual void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& /*dgm*/, qint32 /*roomid*/, bool /*candgm*/) {}
};

class TFramePlayGoRoom final : public TKXPlayRoomFrame,
                               public TKXGoPlayRoomTarget,
                               private TKXGoGamePlayHost,
                               private TKXGoRoomClockHost {
    Q_OBJECT
public:
    TFramePlayGoRoom(TKXGoFrameHost& host, TKXGoPlayRoomHost& goHost, QWidget* parent = nullptr);
    ~TFramePlayGoRoom() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return SFRM_TYPE; }
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void set_RoomNum(qint32 roomnum) override;
    qint32 get_ChessType() const override { return 0; }
    void game_goStone(qint32 px, qint32 py, qint32 stcol) override;
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;
    void doRec_UsOwnerId(const QString& usid) override;
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override;
    bool can_CallManager() const override;

    // ---- queries
    bool is_InGaming() const override;
    qint32 get_GameStones() const override;
    // Leaving a Go game of 10 moves or fewer is judged a loss.
    QString leave_Question() const override;
    bool is_LkOnInGming() const override { return is_LkOnInGming_; }
    void set_LkOnInGming(bool ingaming) override { is_LkOnInGming_ = ingaming; }
    // -1 not a player, 1 the own user plays black, 2 white.
    qint32 is_SelfIsFirst() const override;
    const TKXGoUserInfo* USER_ROOM() const override { return TKXPlayRoomFrame::USER_ROOM(); }
    const TKXGoUserInfo* USER_CHALLENGER() const override { return TKXPlayRoomFrame::USER_CHALLENGER(); }
    void set_UserChallenger(const TKXGoUserInfo* user) override { TKXPlayRoomFrame::set_UserChallenger(user); }
    void set_UserListGMOrder() override { TKXPlayRoomFrame::set_UserListGMOrder(); }

    // ---- entry points of the main window
    void net_GoStone(qint32 posx, qint32 posy, qint32 stcol);
    void add_Mainuser(const TKXGoUserInfo* room_us, const TKXGoUserInfo* chang_us);
    void set_Rule(const TKXGOGameRuleInfo& ruleinfo) override;
    void set_RMType_GMPlay() override;
    void set_RMType_GMLkOn() override;
    void set_GameReady();
    void set_GameArrange();
    void set_GameStart();
    void set_GameCancel();
    void set_GameCancelSelf() override;
    void set_GamePause();
    void set_GameContinue();
    void set_GameOver(qint32 resultdsc, qint32 resultid, const QString& rsthowmuch);
    void set_GameOver(qint32 resultdsc, qint32 resultid) { set_GameOver(resultdsc, resultid, QString()); }
    void set_GameOver(qint32 resultdsc) { set_GameOver(resultdsc, -1, QString()); }
    void doGm_HeartBeat(bool isdbt) override { timers_->doGm_HeartBeat(isdbt); }
    void set_GmUsRmShowInfo(const QString& rmowner, const QString& rmrival, const QString& bknick,
                            const QString& wtnick, qint32 bklevel, qint32 wtlevel, bool owisBlack) override;

    // ---- clocks
    // The colour's base and periods as the server reports them.
    void game_setTime(qint32 stcol, qint32 bstime, qint32 secct);
    // The same for the colour that is not the own one.
    void game_setTime(qint32 bstime, qint32 secct);
    void game_to_TimeFlow(bool isfromnet);

    // ---- requests, counting and results
    void game_to_GamePass(bool isfromnet);
    void game_ShowRegret();
    void game_setRegret(bool isagree);
    void game_ShowStandOff();
    void game_setStandOff(bool isagree);
    void game_to_Surrender(bool isfromnet);
    void game_ShowReqCalc();
    void game_setAppCalc(bool isagree);
    void net_StoneMarkDead(qint32 x, qint32 y, qint32 stcol);
    void net_StoneMarkDBAlive(qint32 x, qint32 y, qint32 stcol);
    void game_ShowCalcOver();
    void game_ShowCancelCalc();
    void game_ShowCalcResult(const QString& winner, const QString& winscore);
    void game_ShowAgreeCalc();
    void net_RecGmNotValid();
    void game_to_NtMngJudge(qint32 resid) override;
    void net_LkOnGMNTMngLoss(qint32 resid) override;

    // ---- button handlers
    void Btn_PassOneClick() { game_to_GamePass(false); }
    void Btn_RegretClick();
    void Btn_StandOffClick();
    void Btn_ToLossClick();
    void Btn_AppCalcClick();
    void Btn_SureDeadClick();
    void Btn_CancelDeadClick();
    void Btn_ROrbitClick();
    void Btn_RShowNumClick();
    void Btn_ShowToolsClick();
    void Panel_TopResize();

    // ---- texts
    const TKXGoPlayTexts& playTexts() const { return texts_; }
    // The record of the finished game, saved as SGF; the path written (empty
    // when it could not be written).
    QString set_SaveSGFFile(const QString& resultdesc, bool tofile);
    // The SGF text of the game on the board, without a result (the study
    // window starts from it).
    QString get_GameSgfString() const;
    const QString& lastSavedRecord() const { return lastSaved_; }

    // ---- watching, disconnection and come-back (the Go handler)
    void set_LkGMRule(const TKXGOGameRuleInfo& gmrule, bool isnew) override;
    void dotm_ReContinueGameSelf(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& turnuser,
                                 bool isowner, const QString& tgtuser, qint32 stfcut, const TKXGOGameRuleInfo& gmrule,
                                 const GoStoneList& strec, const QStringList& uslist) override;
    void dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& rmowner,
                                  const QString& uslogin, const QString& turnuser) override;
    void dotm_gmfail() override;
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick) override;
    void dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick) override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) override;

    // ---- watching (CFramePlayGoRoomWatch.cpp)
    void set_LKIniInfo(const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec, const QStringList& uslist);
    void set_LKIniTimeInfo(qint32 bkbstm, qint32 bksecct, qint32 wtbstm, qint32 wtsecct);
    void net_LkOnGoStone(qint32 x, qint32 y, qint32 colour);
    void game_LkOnsetTime(qint32 colour, qint32 bstime, qint32 secct);
    void net_LkOnGoPass(const QString& usid, qint32 bstime, qint32 secct);
    void net_LkOnAPPCalc(const QString& usid);
    void net_LkOnAppRegRet(const QString& usid);
    void net_LkOnAppStdOff(const QString& usid);
    void net_LkOnCalcOver(const QString& usid);
    void net_LkOnRespCalc(const QString& usid, bool isagree);
    void net_LkOnRespRegRet(const QString& usid, bool isagree);
    void net_LkOnRespStdOff(const QString& usid, bool isagree);
    void net_LkOnStoneMarkDead(qint32 x, qint32 y, qint32 colour);
    void net_LkOnStoneMarkDBAlive(qint32 x, qint32 y, qint32 colour);
    void net_LkOnCancelCalc(const QString& usid);
    void net_LkOnCalcResult(const QString& winner, const QString& winscore);
    void net_LkOnGMSurrend(const QString& usid);
    void net_LkOnGMTimeFlow(const QString& usid);
    // Codes: 1 black won, 2 white won, 3 draw by referee, -1 none shown.
    void net_LkOnGmOver(qint32 code);
    void net_LkGmOverNotValid();
    void show_CminLkOnGmOver(const QString& bknick, const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                             const QString& winner, const QString& winscor);
    void dotrs_RecReGm_LKON(const QString& bkuser);
    TKXGoWatchFollower* Is_NeedRfhStdyDlg() const;
    // The set-up of a watching room that the server filled: a game in
    // progress (then a player the hall does not know shown as gone), a
    // finished game, a finished game under review.
    void setup_LkOnRunning(const GoWatchRunningGame& game);
    void show_MissingPlayer(const GoWatchRunningGame& game);
    void setup_LkOnFinished(const GoWatchFinishedGame& game);
    void setup_LkOnReview(const GoWatchFinishedGame& game);
    // The watched game runs.
    bool is_LkGaming() const { return LK_GMING; }
    qint32 gameNumber() const { return Now_QPNumID; }

    // ---- review discussion, study window and rematch (CFramePlayGoRoomReview.cpp)
    void set_ToDiscuss(bool isdis);
    void set_IsCanDiscuss(bool candis);
    bool is_Discussing() const override { return Is_Discuss; }
    void fupan_NtSdToSendPower(const QString& usid);
    void fupan_RecToDiscuss(bool isdis);
    void fupan_RecCanDiscuss();
    void fupan_RecToOwnDiscuss(const QString& usid);
    void fupan_RecUsOwnerRecPower();
    void fupan_RecDSGoStart();
    void fupan_RecDSGoPres();
    void fupan_RecDSGoPres5();
    void fupan_RecDSGoNext();
    void fupan_RecDSGoNext5();
    void fupan_RecDSGoJump(qint32 stdx);
    void fupan_RecDSToStudyOnly();
    void fupan_RecDSToStudyPlay();
    void fupan_RecDSAddStone(qint32 x, qint32 y, qint32 colour);
    void fupan_RecDSAddMark(qint32 x, qint32 y, QChar chr);
    void fupan_RecDSClrMarks();
    void fupan_StoneList(const GoStoneList& list);
    void fupan_MarkList(const GoMarkList& list);
    void Btn_BgDiscussClick();
    void Btn_DiscussOverClick();
    void Btn_RecPowerClick();
    void Btn_goStartClick();
    void Btn_goPres5Click();
    void Btn_goPresClick();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_goJumpClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_AddBlackClick();
    void Btn_AddWhiteClick();
    void Btn_AddChtClick();
    void Btn_AddNumClick();
    void Btn_BKWTTrsClick();
    void Btn_ClearMarkClick();
    void Rbt_BKFirstClick();
    void Rbt_WTFirstClick();
    void Btn_RStudyClick();
    void crt_StudyWindow();
    bool show_ReGameQueryDlg(qint32 regmstus);
    void dotrs_RecQueryReGame(qint32 regmstus);
    void dotrs_RspReGame(bool isagree);
    void dotrs_RecRspReGame(bool isagree);
    void dotrs_ReqReGm();
    void dotrs_RecReGm();
    void set_GameReAgain();
    qint32 reGameStatus() const { return REGM_STUS; }
    // Before a new pairing: the discussion ends and the board is emptied
    // for the room owner (or the user who led the review).
    void set_DoIniBd_WithDis();

    TKXGoGamePlayManager& Mng_GamePlay() { return *mng_; }
    const TKXGoGamePlayManager& Mng_GamePlay() const { return *mng_; }
    const TKXGOGameRuleInfo& GM_RuleInfo() const { return gmRule_; }
    const TKXPlayRoomTimers& timers() const { return *timers_; }
    TKXPlayRoomTimers& timers() { return *timers_; }

    // ---- controls
    QWidget* Panel_Top;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ShowTools;
    QWidget* Panel_Bottom;
    QWidget* Panel_LeftBtomTools;
    QPushButton* Btn_BgDiscuss;
    QPushButton* Btn_ToLoss;
    QPushButton* Btn_StandOff;
    QPushButton* Btn_CancelDead;
    QPushButton* Btn_SureDead;
    QPushButton* Btn_AppCalc;
    QPushButton* Btn_PassOne;
    QPushButton* Btn_Regret;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_ROrbit;
    QWidget* Panel_GMUsBase;
    QLabel* Image_BKFace;
    QLabel* Image_WTFace;
    QLabel* Label_BlackName;
    QLabel* Label_WhiteName;
    QLabel* Label_BlackTime;
    QLabel* Label_WhiteTime;
    QLabel* Label_BlackSecCout;
    QLabel* Label_WhiteSecCout;
    QLabel* Label_BlackEAT;
    QLabel* Label_WhiteEat;
    QLabel* Img_RstF_BK;
    QLabel* Img_RstF_WT;
    QWidget* Panel_GmInfo;
    QLabel* Label_LmtmInfo;
    QLabel* Label_SctTmInfo;
    QLabel* Img_RstF_EQ;
    QLabel* ShpLabel_DisCont;
    // The discussion bar.
    QWidget* Panel_Discuss;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_goJump;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QPushButton* Btn_BKWTTrs;
    QPushButton* Btn_AddBlack;
    QPushButton* Btn_AddWhite;
    QPushButton* Btn_AddNum;
    QPushButton* Btn_AddCht;
    QPushButton* Btn_ClearMark;
    QRadioButton* Rbt_BKFirst;
    QRadioButton* Rbt_WTFirst;
    QLabel* Label_ChgUsNick;
    QPushButton* Btn_RecPower;
    QPushButton* Btn_DiscussOver;

private:
    // ---- TKXGoGamePlayHost
    void sendTrs(qint32 trsId, const QStringList& fields) override;
    std::pair<qint32, qint32> get_BsTimeAndSctCt() const override;
    void boardNotice(int x, int y, int colour) override { game_goStone(x, y, colour); }
    // ---- TKXGoRoomClockHost
    TKXRunningClock runningClock() const override;
    void ownTimeOver() override { game_to_TimeFlow(false); }
    void countdownOver() override;
    TKXGoClockView clockView() const override;
    // ---- TKXPlayRoomFrame
    void seat_Left(int seat) override;
    void MenuUs_UsDisOwnerClick() override { fupan_NtSdToSendPower(menuTarget()); }
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override;

    void ini_AllCtrls();
    QWidget* ini_PlayersPanel();
    QWidget* ini_SeatPanel(bool black);
    void ini_ToolsBar();
    void set_ButtonOpe();
    void set_Mode(int mode);
    int mode() const;
    TKXPlayPhase phase() const;
    bool ownIsBlack() const { return mng_->own_Colour() != 2; }
    bool chineseRule() const { return gmRule_.game_rule == 1; }
    void game_DoCalc();
    void show_CalcDetail();
    void game_to_SendCalcResult();
    void cancel_Counting(bool bySelf);
    void doSet_UsIf_GmRst(qint32 code);
    void show_Times();
    QString opponentNick() const;
    QString sysChat(const QString& text) const;
    QString nickShow(const QString& nick, qint32 level) const;
    void show_SeatUser(bool first, const TKXGoUserInfo& user) override;
    bool show_Result(qint32 resultdsc, qint32 resultid, const QString& rsthowmuch);
    void ask_Rematch();
    void show_RuleLabels(const TKXGOGameRuleInfo& rule);
    // The game's header, handicap and moves as the board holds them.
    void fill_Record(TKXGoSGFInfo& sgf, const QString& result) const;
    // Watching helpers.
    void show_Captured();
    bool is_Watching() const;
    QString watchedNick(const QString& usid) const;
    // Whether the user (user: the hall's object of usid, may be null) plays
    // black in the watched game: by user id when the seats are known, else
    // by the nickname shown.
    bool is_WatchedBlack(const QString& usid, const TKXGoUserInfo* user) const;
    void log_Watched(const QString& usid, const char* key);
    void watch_Request(const QString& usid, const char* key);
    // The answer let the watched game go on: the clocks run again.
    void watch_GoesOn();
    // The margin line of a watched game: the score as sent, the rule's unit
    // after it (a blank between them when asked).
    QString watchedMargin(const QString& score, double value, bool blank) const;
    QString watchedRuleLine() const;
    void end_WatchedState();
    // Review helpers.
    void ini_DiscussBar();
    void set_DiscussButtons();
    void show_TurnRadios();
    void choose_MarkTool(QPushButton* pressed, int markMode);

    TKXGoPlayRoomHost& goHost_;
    TKXGoPlayTexts texts_;
    TKXGoPlaySender sender_;
    TKXGoWatchSender watchSender_;
    std::unique_ptr<TKXGoGamePlayManager> mng_;
    std::unique_ptr<TKXPlayRoomTimers> timers_;
    TKXGOGameRuleInfo gmRule_;
    qint32 SFRM_TYPE = 2;
    QString bk_nickname_show, wt_nickname_show;
    qint32 bk_level_show = 0, wt_level_show = 0;
    QString Winner_User, Winner_Score;
    bool Is_QryReGm = false;
    qint32 REGM_STUS = -1;
    bool Is_Discuss = false;
    bool is_candiscuss = false;
    bool is_LkOnInGming_ = false;
    bool LK_GMING = false;
    bool IS_SDPLAY = true;
    qint32 Now_QPNumID = 0;
    QString lastSaved_;
};
