#pragma once

// What every contest game room holds, whatever its game and its look: the
// contest and game ids, the pairing's two users and which of them moves
// first, the game's status and result, the ready countdown with its panel
// over the board, the guess of the first mover, the start, players away and
// back, the other player's draw offer, resignation, time over, a refused
// added game, the contest's notices, the room's title and leaving. A room
// adds its board, seats, clocks, tools and messages through the hooks below;
// TKXContestGameFrame is the one of the games that show both movers in one
// column, the Go room has its own.

#include "TKXContestRoomSteps.h"
#include "TKXPlayRoomFrame.h"

#include <QColor>
#include <QSize>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class TKXPlayRoomTimers;

class TKXContestRoomFrame : public TKXPlayRoomFrame, private TKXContestRoomStepsHost {
    Q_OBJECT
public:
    // Game status.
    static constexpr qint32 kStatusNone = -1;
    static constexpr qint32 kStatusPlaying = 3;
    static constexpr qint32 kStatusOver = 4;
    // Winner codes of the end message.
    enum Winner : qint32 { kNoWinner = -1, kUser1 = 1, kUser2 = 2, kDraw = 3, kNotValid = 4 };

    ~TKXContestRoomFrame() override;

    // ---- frame operations
    qint32 get_RoomType() const override { return kRmContestGame; }
    QString get_FrameTitleInfo() const override;
    // Leaving stops the countdown; a player's hall learns he left his game.
    void exit_Room() override;
    // Leaving the own running game asks the contest's question first; a
    // player away himself stays.
    void Btn_RExtRoomClick() override;
    void set_MenuOpe() override;
    bool can_CallManager() const override;
    void set_StoneSoundAffect(bool issd) override { IS_SDPLAY = issd; }
    // Users by name; grey rows for users the hall does not know, the level
    // in its colour.
    TKXRoomUserOrder userOrder() const override {
        TKXRoomUserOrder order = TKXPlayRoomFrame::userOrder();
        order.kind = TKXRoomUserOrder::Kind::Contest;
        return order;
    }

    // ---- queries
    // The local user is user 1 or user 2 of the pairing.
    bool is_SelfGmUser() const override;
    // The local user plays the running game.
    virtual bool is_SelfPlayGming() const = 0;
    // The own user is a contest manager: he sees running games live.
    bool self_ManagesContests() const;
    // The clocks of the two movers.
    virtual const TKXPlayRoomTimers& timers() const = 0;

    // ---- the steps before the game
    void dts_RecGmRdyDwCnt(qint32 dwct, bool isaddgm) { steps_->dts_RecGmRdyDwCnt(dwct, isaddgm); }
    void Timer_GmReadyTimer() { steps_->Timer_GmReadyTimer(); }
    void showDlg_GuessStone(bool isfst);

    // ---- draw offers
    // The other player offers a draw: a player is asked (yes pauses the own
    // game) and answers; anyone else reads who offered. The echo of the own
    // offer changes nothing.
    void dts_RecStdOff(const QString& usid);

    // ---- resignation
    // The own resignation, asked first when askFirst.
    void dts_SfGmOver_Snd(bool askFirst = true);
    // The own resignation without a question (also the handler's): the own
    // game waits for the server's end.
    void resign_Now();

    // ---- players away and back
    // A user lost the connection: he leaves the list; a player counts away
    // and the game waits for him.
    virtual void dts_SOneDisConnect(const QString& usid, const QString& usnick);

    // ---- state (read by tests and the main window)
    qint32 status() const { return Status_CntGm; }
    qint32 countdown() const { return steps_->countdown(); }
    // The ready countdown, the guess of the first mover and who is away.
    const TKXContestRoomSteps& steps() const { return *steps_; }
    const QString& resultText() const { return GmOverRst_ShowStr; }
    const QString& gameInfo() const { return ZKCntGm_SInfo; }
    const QString& contestId() const { return ZKCnt_SeqId; }
    const QString& gameId() const { return ZKCTGM_SeqId; }
    bool user1IsFirst() const { return User1_IsFst; }
    qint32 gameNumber() const { return Now_QPNumID; }

    // ---- chat
    // A line for the room: both panes.
    void add_ChatMsg(const QString& html) override;
    // Both panes take the program's font when the setting says so.
    void reset_WebFont() override;

    // ---- controls
    QPushButton* Btn_ToLoss = nullptr;
    // The players' chat pane beside the watchers' pane (WBsw_ChatInfo).
    WebPane* Wbw_GmChat = nullptr;
    // The ready panel over the board.
    QWidget* Pnl_GmReady = nullptr;
    QLabel* Lbl_RdyGm = nullptr;
    QLabel* STmShow_GmReady = nullptr;

protected:
    TKXContestRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent);

    // How a room's ready panel looks.
    struct ReadyLook {
        QColor background;
        QColor border;
        int fontGrow = 0;         // points added to the caption's font
        bool wrap = false;        // the caption wraps
        QSize size;               // fixed; invalid: fitted to its texts
        bool clockCount = false;  // seconds left as mm:ss, else as a number
    };
    // The panel over the board, hidden.
    void ini_ReadyPanel(QWidget* board, const ReadyLook& look);
    // The panel in the middle of the board, over it.
    void place_ReadyPanel();
    // The manager's judgement items of the room menu send the contest's
    // judgement: the first mover wins (1), loses (2), a draw (3). The keys
    // caption the first two items.
    void ini_JudgeMenu(const char* firstWinsKey, const char* firstLosesKey);
    virtual void send_Judgement(qint32 jdg) = 0;
    // The players' chat pane under the watchers' pane; a room calls it once
    // its right side is built.
    void ini_PlayersChatPane();
    // A received chat line goes to the watchers' pane; while the game runs
    // it reaches the players' pane only from a player or a contest manager.
    void show_ChatLine(const QString& userid, const QString& html);
    // A watcher sees the watchers' pane, a player the players' pane.
    void show_ChatPaneOf(bool lookOn);
    // Posted diagrams are announced in the watchers' pane at once.
    bool holds_PostedDgms() const override { return false; }

    // ---- the pairing (user 1 or user 2)
    virtual const QString& pairId(bool user1) const = 0;
    virtual QString pairNick(bool user1) const = 0;
    // The side captions of the title: the first mover's and the second's.
    virtual QString sideCaption(bool first) const = 0;
    bool is_Player(const QString& usid) const { return usid == pairId(true) || usid == pairId(false); }
    // A player's nickname; another user's from the hall, else the id.
    QString nickOf(const QString& usid) const;
    const QString& selfId() const { return playState().selfId(); }
    // The own user plays and is counted away.
    bool self_Away() const { return is_SelfGmUser() && steps_->is_Away(selfId() == pairId(true)); }
    // The own user won by a winner code.
    bool self_Won(qint32 winner) const;

    // ---- the game's room
    virtual TKXPlayRoomTimers& clocks() = 0;
    // A notice about the game (the game memo or the chat pane).
    virtual void game_Notice(const QString& notice) = 0;
    // The contest's information line: a game notice unless the room sets
    // it apart.
    virtual void contestInfo_Notice(const QString& notice) { game_Notice(notice); }
    // The board waits for a player away, or no longer.
    virtual void away_Shown(bool away) = 0;
    // Everyone is back: the clocks run again and the own game goes on.
    virtual void resume_Game() = 0;
    // The tool buttons follow the state.
    virtual void buttons_Update() = 0;
    // A user lost the connection (after he left the list).
    virtual void user_Gone(const QString&) {}
    // The own player is away (his own disconnected flag): he cannot leave
    // the running game; none of the rooms but the chess games' keeps it.
    virtual bool leave_HeldWhileAway() const { return false; }
    // The own game may be resigned now.
    virtual bool can_Resign() const { return is_SelfPlayGming(); }
    // The own game waits (for the server's answer or end).
    virtual void pause_OwnGame() = 0;
    virtual void send_Resign() = 0;
    virtual void send_TimeOver() = 0;
    virtual void send_DrawAnswer(bool agree) = 0;
    // A player's countdown began: the hall learns that the user is in a game.
    virtual void hall_InGame() = 0;
    // The contest area's description of the game (both ids set).
    virtual QString contest_GameText() const = 0;
    // An own game ended: the contest area's notice, empty for none.
    virtual QString contest_GameOver(bool won, bool draw) = 0;

    // ---- flows for the game's room
    // A game starts: its id, who moves first, the status and the record's
    // number; the countdown stops, the last result is gone and a player no
    // longer counts as resting.
    void begin_Contest(const QString& gmseqid, const QString& fusid, bool isaddgm);
    // At the start a player the room does not find (present) counts away;
    // true when one is away: the game then waits for him.
    bool away_AtStart(const std::function<bool(const QString&)>& present);
    // The contest information line (also the record's game name) as a notice.
    void set_GameInfo();
    // An own game ended: the contest area learns it; its notice unless a draw.
    void tell_ContestOver(qint32 winner);
    // While the game runs: with a player away the clocks stop, the away
    // countdown runs and the room says who is away; else the game goes on.
    void gm_UserDisNet();
    // A player is back: who is away now (only other players count) and the
    // notice; false for a user who does not play.
    bool player_Back(const QString& usid, bool away1, qint32 drops1, bool away2, qint32 drops2);
    // The own clock ran out: the own game waits and the server learns it.
    void own_TimeOver();
    // The other entrant refused an added game: the countdown stops and the
    // game does not begin; returns the notice.
    QString refuse_AddedGame();

    // ---- texts
    // The caption of the room's questions.
    QString boxCaption() const;
    // A user as notices about draw offers name him.
    virtual QString noticeName(const QString& usid) const;
    // The caption of the question about the other player's draw offer.
    virtual QString drawCaption() const { return boxCaption(); }
    // A draw question as the room asks it.
    virtual QString drawQuestion(const QString& question) const { return question; }
    // "【 nick 】" with the away or the back notice.
    QString awayNotice(bool user1) const;
    QString backNotice(const QString& usid) const;

    // ---- the countdown steps' host
    void hold_OwnGame() override;
    void ready_Begins(bool isaddgm) override;
    void show_ReadyPanel(bool isaddgm) override;
    void show_ReadyCount(qint32 secondsLeft) override;
    void hide_ReadyPanel() override;

    std::unique_ptr<TKXContestRoomSteps> steps_;
    qint32 Status_CntGm = kStatusNone;
    QString ZKCnt_SeqId;
    QString ZKCTGM_SeqId;
    bool User1_IsFst = true;
    bool Is_CntGmAtch = false;
    QString ZKCntGm_SInfo;
    QString GmOverRst_ShowStr;
    qint32 Now_QPNumID = 0;
    bool IS_SDPLAY = true;

private:
    QSize readySize_;
    bool readyClock_ = false;
};
