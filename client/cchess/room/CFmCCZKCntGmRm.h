#pragma once

// The Chinese chess contest game room: the shared contest frame with the
// Chinese chess contest board (TKXCCZKCntGmMng: red moves first, other
// watchers eight half-moves late), the game memo, the rule and record, and
// the Chinese chess contest messages.

#include "CFrameCCHSPlayRoom.h"

#include "client/cchess/CKXCCZKCntGmMng.h"
#include "client/protocol/CChsTargets.h"
#include "client/room/TKXContestGameFrame.h"

#include <memory>

// The chat lines of prepared messages in a Chinese chess contest room.
class TKXCChsPreparedChat {
public:
    virtual ~TKXCChsPreparedChat() = default;
    // The chat line of a user's prepared message.
    virtual QString preparedChatLine(const QString& userid, qint32 msgid) const = 0;
};

class TFmCCZKCntGmRm final : public TKXContestGameFrame,
                             public cchess::TFmCCZKCntGmRmTarget,
                             private cchess::TKXCCZKCntGmHost {
    Q_OBJECT
public:
    using Mng = cchess::TKXCCZKCntGmMng;
    static constexpr qint32 kChessType = cchess::kChessTypeCChs;
    // Moves in the record before the rule hints of a move are shown.
    static constexpr qint32 kRulePromptMoves = 6;

    TFmCCZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCChsRoomServices& services,
                   TKXContestRoomHost& cnthost, const TKXCChsPreparedChat& chat, QWidget* parent = nullptr);
    ~TFmCCZKCntGmRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return kRmContestGame; }
    qint32 get_ChessType() const override { return kChessType; }
    qint32 get_RoomNum() const override { return Room_Num; }
    void set_RoomNum(qint32 roomnum) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    void add_ChatMsg(const QString& html) override { TKXPlayRoomFrame::add_ChatMsg(html); }
    qint32 get_GameStones() const override { return mng_->get_NowStCount(); }

    // ---- the handler's room
    bool is_SelfPlayGming() const override { return TKXContestGameFrame::is_SelfPlayGming(); }
    void do_SelfSurnd() override { resign_Now(); }
    void dts_RecIniGmPlayRm(const cchess::TKXCCCntGmRoomEntry& entry) override;
    void dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                        qint32 lefttime) override;
    void dts_RecStdOff(const QString& usid) override { TKXContestGameFrame::dts_RecStdOff(usid); }
    void dts_RecRspStdOff(const QString& usid, bool isagree) override {
        TKXContestGameFrame::dts_RecRspStdOff(usid, isagree);
    }
    void dts_GameOver(qint32 winner, const QString& winscr) override;
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus) override {
        TKXContestGameFrame::dts_GmUsComBack(usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus);
    }
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override {
        TKXContestGameFrame::dts_SOneDisConnect(usid, usnick);
    }
    void dts_RecChatMsg(const QString& usid, const QString& msg) override {
        TKXContestGameFrame::dts_RecChatMsg(usid, msg);
    }
    void dts_RecChatMsg(const QString& usid, qint32 msgid) override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { TKXContestGameFrame::rec_UsScmDgm(dgminfo); }

    // The game-over animation: winner code, whether user 1 moved first, the
    // local user's number in the pairing (1, 2, or 0 for a watcher); -1 none.
    static qint32 get_GameOverFlashId(qint32 winner, bool user1First, qint32 selfUser);

    // ---- state (read by tests and the main window)
    Mng& manager() { return *mng_; }
    const Mng& manager() const { return *mng_; }
    // The own record as last saved at a game's end; empty before.
    const QString& lastSavedRecord() const { return lastSaved_; }

    // ---- controls (the movers' seats: red moves first)
    QLabel* Label_RedName;
    QLabel* Label_BlackName;
    QLabel* SpTm_Rd_AllTm;
    QLabel* SpTm_Bk_AllTm;

private:
    // ---- TKXCCZKCntGmHost
    void dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst) override;
    // ---- the board
    void board_SetActor(qint32 role) override { mng_->game_setSelfActor(role); }
    bool board_OwnPlay() const override;
    bool board_Paused() const override { return mng_->Mng_Mode == Mng::kModPause; }
    bool board_OwnTurn() const override { return mng_->Game_Turn; }
    bool board_FirstToMove() const override { return mng_->Is_GmFstTurn; }
    void board_Pause() override { mng_->game_Pause(); }
    void board_Continue() override { mng_->game_Continue(); }
    void board_SetAway(bool away) override { mng_->Is_InDiscont = away; }
    bool board_Away() const override { return mng_->Is_InDiscont; }
    bool board_Running() const override;
    bool board_LiveViewer() const override { return mng_->can_LkOnWithGmUsAct(); }
    bool board_HasMoves() const override { return mng_->get_NowStCount() > 0; }
    void board_Begin() override;
    void board_Enter(bool running, bool delayed) override;
    void board_Over() override { mng_->game_Over(); }
    void board_Browse(Browse step) override;
    void board_Turn() override { mng_->to_TrsBoard(); }
    bool board_FirstAtFoot() const override { return mng_->get_IsRedDown(); }
    void board_Coordinates() override { mng_->to_PaintBoardCod(); }
    void board_Resized() override { mng_->to_ResizeBdSize(); }
    void open_Study() override;
    void record_Header(qint32 badge) override;
    void record_Save() override;
    void set_ContestRule(qint32 stmall, qint32 stmstp) override;
    qint32 rule_Base() const override { return GM_RuleInfo.time_base; }
    qint32 rule_Step() const override { return GM_RuleInfo.time_step; }
    // ---- texts and users
    QString levelText(qint32 level) const override;
    qint32 userLevel(const TKXGoUserInfo& user) const override { return user.us_cchs_level; }
    qint32 userScore(const TKXGoUserInfo& user) const override { return user.usScore_CC; }
    void set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const override;
    QString sideCaption(bool first) const override { return text(first ? "CAP_RED" : "CAP_BLACK"); }
    QString scoreText(const QString& winscr) const override;
    qint32 result_Badge(qint32 winner, const QString& winscr) const override;
    // ---- the memo
    // Game lines go to the memo, each after a separator.
    void memo_Notice(const QString& notice) override;
    // A player reads the other player's answer plainly.
    QString drawAnswerNotice(const QString& usid, bool isagree) const override;
    // The result with the last move's rule verdict once the game is long enough.
    QString result_Notice() const override;
    // ---- sending
    void send_DrawOffer() override;
    void send_DrawAnswer(bool agree) override;
    void send_TimeOver() override;
    void send_Resign() override;
    void play_Wave(const QByteArray& wave) override;
    QByteArray timeOverWave() const override;

    TKXCChsTrsBean* sender() const { return services_.cchsTrsBean(); }
    // The rule lines of the game in the memo.
    void add_GmRuleInfoToShow();
    // A move's board result in the memo; the text of a rule hint.
    void add_MoveVerdict(qint32 rst);
    void show_RuleHint();
    // The record with the game's header and result.
    void fill_Record(cchess::TKXCCQiPu& record) const;
    // The moves the user saw since shownBefore reach an open study window of
    // the game.
    void refresh_Study(qint32 shownBefore);

    TKXCChsRoomServices& services_;
    const TKXCChsPreparedChat& chat_;
    std::unique_ptr<Mng> mng_;
    cchess::TKXCChsGameRuleInfo GM_RuleInfo;
    // The moves and result of the last entry, until the board has taken them.
    QList<cchess::CXCCMovPs> entryMoves_;
    QString gameResult_;
    QString gameDate_;
    QString lastSaved_;
};
