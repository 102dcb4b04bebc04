/*
 * Joins the shared contest frame to the draughts board manager. The frame decides when something
 * happens and calls the private board_, send_ and text hooks; these read or drive the manager, the
 * rule and the message sender. Server messages enter through the public handler methods, which
 * either pass straight to the frame or, for entries, moves and the end of the game, do draughts
 * work first. Mode, turn and away state are kept in the manager and read from there, so frame and
 * board cannot disagree about them.
 */
#pragma once

// The draughts contest game room: the shared contest frame with the draughts
// board (TKXPDCntGmPlyMnger, other watchers 8 moves late), its move grid,
// its rule and record, and the draughts contest messages.

#include "client/draughts/CFmPDZKNmGmPlayRm.h"
#include "client/draughts/CKXPDCntGmPlyMnger.h"
#include "client/room/TKXContestGameFrame.h"
#include "client/model/GameTypes.h"

namespace draughts {

// What the contest room needs of the program beyond the draughts rooms'
// services.
using TKXPDCntRoomHost = TKXContestRoomHost;

// Several bases declare methods of the same name, so many overrides below merely choose whose
// version runs. The base name in those calls is essential: without it the method would call itself
// without end.
class TFmPDZKCntGmRm final : public TKXContestGameFrame, public TKXPDCntGmRoomTarget, public TKXPDGmRoomParts {
    Q_OBJECT
public:
    static constexpr qint32 kChessType = kChessTypeDraughts;

    // services is kept as a reference, so it must outlive the room. The base constructor runs
    // before the manager exists and must not rely on the overrides that use it.
    TFmPDZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                   TKXContestRoomHost& cnthost, QWidget* parent = nullptr);
    ~TFmPDZKCntGmRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return kRmContestGame; }
    qint32 get_ChessType() const override { return kChessType; }
    qint32 get_RoomNum() const override { return Room_Num; }
    // Also passes the number on to the manager once there is one.
    void set_RoomNum(qint32 roomnum) override;
    // Moves reach this room as PDN text through doGm_GoStn_Other, so the numeric stone and mark
    // calls have nothing to do.
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override { return TKXContestGameFrame::get_FrameTitleInfo(); }
    void add_ChatMsg(const QString& html) override { TKXContestRoomFrame::add_ChatMsg(html); }
    void update_user(const TKXGoUserInfo& usinfo) override { TKXPlayRoomFrame::update_user(usinfo); }
    void set_CanChat(bool canchat) override { TKXPlayRoomFrame::set_CanChat(canchat); }
    void exit_Room() override { TKXContestGameFrame::exit_Room(); }
    void del_user(const QString& userid) override { TKXContestGameFrame::del_user(userid); }
    void doRec_UsOwnerId(const QString& usid) override { TKXPlayRoomFrame::doRec_UsOwnerId(usid); }
    void dRec_GmRdyCnl(const QString& usid, bool isrdy) override { TKXPlayRoomFrame::dRec_GmRdyCnl(usid, isrdy); }
    void dRec_GmRdyCnl_Err(qint32 errcode) override { TKXPlayRoomFrame::dRec_GmRdyCnl_Err(errcode); }
    void dRec_UsRdyIf(const QStringList& usrdlst) override { TKXPlayRoomFrame::dRec_UsRdyIf(usrdlst); }
    void dRec_GmUsPair(const QString&, const QString&, bool) override {}

    // ---- play-room base
    qint32 get_GameStones() const override { return PdCtrl_Mnger->get_NowStCount(); }
    bool is_SelfGmUser() const override { return TKXContestGameFrame::is_SelfGmUser(); }
    bool is_SelfPlayGming() const override { return TKXContestGameFrame::is_SelfPlayGming(); }

    // ---- entry points of the handlers
    void dts_RecIniGmNotRm(const TKXPDCntGmRoomNotStarted& entry) override;
    // Keeps the moves aside before entering, as the shared entry step has no parameter for them.
    void dts_RecIniGmPlayRm(const TKXPDCntGmRoomEntry& entry) override;
    // Hands its seven values on in the same order. The last four share one type, so the compiler
    // would not notice if two were swapped.
    void doGm_Start(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall, qint32 stmstp,
                    qint32 stmsnd, qint32 stmcut) {
        dts_RecZKCntGmStart(gmseqid, fusid, isaddgm, stmall, stmstp, stmsnd, stmcut);
    }
    // Runs once the user's own move is on the board: it lists the last move of the record, sends
    // it and then judges the position.
    void doGm_GoStn_Self() override;
    // Plays a received move; one the manager refuses changes nothing else in the room.
    void doGm_GoStn_Other(const QString& pdnstr, qint32 rmtm) override;
    // The end, then the game-over animation of its result.
    void doGm_Over(qint32 winner, const QString& winscr) override;
    // The frame handles an offered draw and its answer; the room's own side of this goes out
    // through send_DrawOffer and send_DrawAnswer.
    void doGm_GmToEq_RecAp(const QString& usid) override { dts_RecStdOff(usid); }
    void doGm_GmToEq_RecRst(const QString& usid, bool isagree) override { dts_RecRspStdOff(usid, isagree); }
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus) override {
        TKXContestGameFrame::dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        TKXContestGameFrame::dts_SOneDisConnect(usid, usnick);
    }
    void dts_RecChatMsg(const QString& userid, const QString& msg) override {
        TKXContestGameFrame::dts_RecChatMsg(userid, msg);
    }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { TKXContestGameFrame::rec_UsScmDgm(dgminfo); }
    // A posted diagram is opened by itself, so unlike open_Study no live record and no move index
    // go with it.
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override {
        services_.showStudyWindow(dgm, get_RoomNum(), is_CanDgmMsg);
    }
    void dNtRec_NGm_Consult(const TKXZKNGmConsule&) override {}
    void dNtRec_NGm_ConsultRst(qint32) override {}

    // ---- the game
    using TKXContestGameFrame::doGm_Continue;
    using TKXContestGameFrame::doGm_Pause;
    // Adds the move grid to the buttons the frame sets, so it is to be called after a change of
    // status.
    void set_ButtonOpe() override;

    // ---- state (read by tests and the main window)
    TKXPDCntGmPlyMnger& manager() { return *PdCtrl_Mnger; }
    const TKXPDCntGmPlyMnger& manager() const { return *PdCtrl_Mnger; }

    // ---- controls (the movers' seats: white moves first)
    QLabel* Label_WTName;
    QLabel* Label_BKName;
    QLabel* SpTm_Wt_AllTm;
    QLabel* SpTm_BK_AllTm;
    QLabel* Img_RstF_WT;
    QLabel* Img_RstF_BK;
    // Made by ini_MoveGrid inside the right tool panel; a plain pointer, valid from then on.
    QTableWidget* StGrid_Stmv;

private:
    // ---- the board
    void board_SetActor(qint32 role) override { PdCtrl_Mnger->game_setSelfActor(role); }
    // True just in the mode for the user's own running game. A paused game has another mode, so
    // this and board_Paused are not true together.
    bool board_OwnPlay() const override { return PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_SELF; }
    // A draughts player may resign while the other's away countdown runs.
    bool resign_WhileCounting() const override { return true; }
    bool board_Paused() const override { return PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_PAUSED; }
    bool board_OwnTurn() const override { return PdCtrl_Mnger->Game_Turn; }
    bool board_FirstToMove() const override { return PdCtrl_Mnger->Is_GmFstTurn; }
    void board_Pause() override { PdCtrl_Mnger->game_Pause(); }
    void board_Continue() override { PdCtrl_Mnger->game_Continue(); }
    // The flag is stored in the manager and read back by board_Away, leaving no second copy in the
    // room.
    void board_SetAway(bool away) override { PdCtrl_Mnger->Is_InDiscont = away; }
    bool board_Away() const override { return PdCtrl_Mnger->Is_InDiscont; }
    // Reads the game status, not Mng_Mode: the mode tells what this user may do, the status
    // whether the game is on.
    bool board_Running() const override { return PdCtrl_Mnger->Gm_Stauts == PD_GMSTS_PLAYING; }
    // The exact opposite of ordinaryWatcher(), so the viewers allowed here are the ones for whom
    // open_Study does not shorten the record.
    bool board_LiveViewer() const override { return PdCtrl_Mnger->can_LkOnWithGmUsAct(); }
    // Looks at the full record, so moves still held back from a watcher count too.
    bool board_HasMoves() const override { return !PdCtrl_Mnger->record().stone_id.isEmpty(); }
    void board_Begin() override;
    // The definition leaves running unnamed and uses delayed alone, which decides how many of the
    // latest moves the grid leaves out.
    void board_Enter(bool running, bool delayed) override;
    void board_Over() override;
    void board_Browse(Browse step) override;
    void board_Turn() override { PdCtrl_Mnger->to_TrsWhiteDown(); }
    // White moves first.
    bool board_FirstAtFoot() const override { return PdCtrl_Mnger->is_WhiteDown(); }
    void board_Coordinates() override { PdCtrl_Mnger->to_ChgCodDraw(); }
    void board_Resized() override { PdCtrl_Mnger->to_ResizeBdSize(); }
    void open_Study() override;
    // Writes names, levels, times and result into the manager's record, taking the times from the
    // rule, so set_ContestRule has to come before it.
    void record_Header(qint32 badge) override;
    void record_Save() override { save_OwnRecord(); }
    // Draughts has no byo-yomi: its seconds are not kept.
    void set_ContestRule(qint32 stmall, qint32 stmstp, qint32 stmsnd) override;
    // Already clamped by set_ContestRule, so it lies between 0 and kMaxClockSeconds once the rule
    // is set.
    qint32 rule_Base() const override { return GM_RuleInfo.time_base; }
    qint32 rule_Step() const override { return GM_RuleInfo.time_adsec; }
    // ---- texts and users
    QString levelText(qint32 level) const override;
    qint32 userLevel(const TKXGoUserInfo& user) const override { return user.us_pd_level; }
    qint32 userScore(const TKXGoUserInfo& user) const override { return user.usScore_PD; }
    void set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const override;
    QString sideCaption(bool first) const override { return text(first ? "CAP_WHITE" : "CAP_BLACK"); }
    QString scoreText(const QString& winscr) const override;
    // Judges by the score text alone; the winner's id is not used.
    qint32 result_Badge(qint32 winner, const QString& winscr) const override;
    // ---- sending
    void send_DrawOffer() override;
    void send_DrawAnswer(bool agree) override;
    void send_TimeOver() override;
    void send_Resign() override;
    void play_Wave(const QByteArray& wave) override { play_RoomWave(wave); }
    QByteArray timeOverWave() const override;
    // ---- TKXPDGmRoomParts
    void room_Notice(const QString& notice) override { TKXContestGameFrame::room_Notice(notice); }
    // Sends one message per outcome: the user's win, the user's loss or a draw.
    void send_Verdict(Verdict verdict) override;

    void ini_MoveGrid();
    void add_PlayersPaneTips();
    // May be null, so callers test it before sending. It hides QObject::sender(): inside this
    // class the name means the message sender, not the source of a signal.
    TKXPDTrsBean* sender() const { return services_.pdSender(); }
    // True for a viewer who gets the moves late; the grid's offset and the cut in open_Study
    // depend on it.
    bool ordinaryWatcher() const { return !PdCtrl_Mnger->can_LkOnWithGmUsAct(); }
    void judge_Position();

    // Not owned. It is set after the base constructor has run, which is why the constructor passes
    // its parameter, not this member, to draughtsLook.
    TKXPDRoomServices& services_;
    // Null until the constructor body makes it. set_RoomNum tests for that; the board overrides do
    // not.
    std::unique_ptr<TKXPDCntGmPlyMnger> PdCtrl_Mnger;
    // Filled by set_ContestRule and handed to the manager at game_Start, so the rule must be set
    // before the board begins or is entered.
    TKXPDGmRuleIf GM_RuleInfo;
    // The moves of the last entry, until the board has taken them.
    QStringList entryMoves_;
    // Stays true for the room's lifetime, so reloading the chat page does not add the input rules
    // again.
    bool playersTipsAdded_ = false;
};

}  // namespace draughts
