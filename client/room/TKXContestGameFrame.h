#pragma once

// The contest game room of the board games that play one game between two
// entrants (draughts, Chinese chess): the server pairs two entrants, counts
// down, may let them guess who moves first, starts the game and reports its
// end. Players and contest managers see every move; other watchers see a
// running game some moves late. Over the contest room base (the pairing,
// status, ready countdown, guess, players away and back, resignation and
// leaving) this frame holds what does not depend on the game: the seats of
// the two movers with names, clocks, result pictures and the away
// countdown, the tool bars of a player and of a watcher, the users, the
// contest texts, the own draw offer, the start and the end. A game's room
// adds its board manager, its move list, its rule and record, and the
// messages it sends, through the hooks below.

#include "TKXContestRoomFrame.h"
#include "TKXPlayRoomTimers.h"

#include "client/protocol/ContestGameTargets.h"

#include <QImage>

#include <array>
#include <memory>

class QLabel;
class QObject;
class QPushButton;
struct TKXCntGmEntryHead;

// What a contest room needs of the program beyond its game's room services.
class TKXContestRoomHost {
public:
    virtual ~TKXContestRoomHost() = default;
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
    // 3700: a manager's judgement of the room's game.
    virtual void dts_ZKCTGM_JdgResult(qint32 rmid, qint32 jdg) = 0;
    // The setting that silences the clocks' spoken seconds (INFO_CLOSESNDSD).
    virtual bool secondCuesSilenced() const = 0;
    // The sound of a clock's spoken cue.
    virtual QByteArray clockCueWave(TKXClockCue cue) const = 0;
    // The contest game's description for titles and notices.
    virtual QString contestGameText(const QString& cntid, const QString& gmid) const = 0;
    // The contest area's first-move text of a game; empty when it does not
    // know the game.
    virtual QString firstMoveText(const QString& gmid, bool isaddgm) const = 0;
    // A player's game ended: the contest area's notice, empty for none.
    virtual QString doMsg_CntGmOver(const QString& cntid, const QString& gmid, bool iswin, bool isstdoff) = 0;
    // The chat line of a user's text.
    virtual QString chatLine(const QString& userid, const QString& msg) const = 0;
    // A player who lost the connection leaves the hall's list.
    virtual void removeOnlineUser(const QString& usid) = 0;
    // The contest area's refusal of an added game of the own pairing.
    virtual void rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) = 0;
};

// The object names of one mover's seat.
struct TKXContestSeatNames {
    const char* panel;
    const char* stone;
    const char* name;
    const char* badge;
    const char* clock;
};

class TKXContestGameFrame : public TKXContestRoomFrame, private TKXPlayRoomTimersHost {
    Q_OBJECT
public:
    // What a result shows: nothing, the first or second mover won, a draw,
    // a void game.
    enum Badge : qint32 { kBadgeNone = 0, kBadgeFirst = 1, kBadgeSecond = 2, kBadgeDraw = 3, kBadgeVoid = 4 };
    // Clock sides: the first mover's and the second's.
    static constexpr int kSideFirst = 0;
    static constexpr int kSideSecond = 1;
    static constexpr qint32 kMaxDrawOffers = TKXPlayRoomState::kMaxDrawOffers;

    ~TKXContestGameFrame() override;

    // How a game's contest room looks.
    struct Look {
        qint32 chessType = 0;
        TKXContestSeatNames first;
        TKXContestSeatNames second;
        QImage firstIcon, secondIcon;  // the movers' piece pictures
        QImage winPicture, drawPicture, voidPicture;
        bool fiveStepButtons = false;
        // The full-screen button toggles the main window's full screen also
        // inside the full-screen window (else it is off there).
        bool fullScreenInside = false;
        // The judgement items: the first mover wins, loses.
        const char* firstWinsKey = "MENU_JDGWTWIN";
        const char* firstLosesKey = "MENU_JDGBKWIN";
    };

    // ---- frame operations
    qint32 get_ChessType() const override { return chessType_; }
    void del_user(const QString& userid) override { doUs_LstVw_Delete(userid); }

    // ---- play-room base
    bool is_InGaming() const override { return is_SelfPlayGming(); }
    bool is_LkOnInGming() const override { return Status_CntGm == kStatusPlaying; }

    // ---- queries
    // 1 the local user moves first, 2 second, -1 not a player.
    qint32 is_SelfIsFirst() const;
    // The local user plays the running game.
    bool is_SelfPlayGming() const override;

    // ---- the steps before the game
    void dts_RecIniGmNotRm(const TKXZKCtGmRoomNotStarted& entry);
    // The start: game id, first mover's id, added game, base and added
    // seconds, byo-yomi seconds and periods.
    void dts_RecZKCntGmStart(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);
    // The other entrant refused an added game.
    void dts_RecUsRjtGm();

    // ---- the game
    void dts_RecRspStdOff(const QString& usid, bool isagree);
    void dts_GameOver(qint32 winner, const QString& winscr);
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus);
    virtual void dts_RecChatMsg(const QString& userid, const QString& msg);
    // A diagram posted to the room, with its poster's level in the game.
    virtual void rec_UsScmDgm(const TKXOrvanSmcDgm& dgm);
    // The own draw offer.
    void doGm_GmToEq_Apply();
    void to_CloseRoom() { Btn_RExtRoomClick(); }
    void setSkin_IsLkOn(bool islkon);
    virtual void set_ButtonOpe();

    // ---- state (read by tests and the main window)
    const TKXPlayRoomTimers& timers() const override { return *timers_; }

    // ---- controls
    QWidget* Pnl_BdBase;
    QLabel* Label_FstName;
    QLabel* Label_SctName;
    QLabel* SpTm_Fst_AllTm;
    QLabel* SpTm_Sct_AllTm;
    QLabel* Img_RstF_Fst;
    QLabel* Img_RstF_Sct;
    QLabel* Img_RstF_EQ;
    QLabel* SpTm_DisCnt;
    QPushButton* Btn_TrsBoard;
    QPushButton* Btn_ShowCodP;
    // The main window's full screen; off inside the room's full-screen window.
    QPushButton* Btn_FullScreenP;
    // The lower tool bar, and the board's button that hides and shows it.
    QWidget* Pnl_Lft_BtmBase;
    QPushButton* Btn_ShowTools;
    QWidget* Pnl_PlayTools;
    QPushButton* Btn_ToStdOff;
    QWidget* Pnl_LkOnTools;
    QPushButton* SBtn_goStart;
    QPushButton* SBtn_goPres5;  // null unless the game browses five moves at a time
    QPushButton* SBtn_goPres;
    QPushButton* SBtn_goNext;
    QPushButton* SBtn_goNext5;  // null unless the game browses five moves at a time
    QPushButton* SBtn_goEnd;
    QPushButton* Btn_RStudy;

protected:
    TKXContestGameFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXContestRoomHost& cnthost, const Look& look,
                        QWidget* parent);
    // Called by the game's room once its board manager exists.
    void finish_Setup();

    // ---- the board (the game's room)
    enum class Browse { Start, Back5, Back, Next, Next5, End };
    // The own role on the board: 1 first mover, 2 second, -1 a watcher.
    virtual void board_SetActor(qint32 role) = 0;
    // The board's mode: the own game in play (moves may be made), paused.
    virtual bool board_OwnPlay() const = 0;
    // Whether the resign button stays usable while the away countdown runs.
    virtual bool resign_WhileCounting() const { return false; }
    virtual bool board_Paused() const = 0;
    virtual bool board_OwnTurn() const = 0;
    virtual bool board_FirstToMove() const = 0;
    virtual void board_Pause() = 0;
    virtual void board_Continue() = 0;
    virtual void board_SetAway(bool away) = 0;
    virtual bool board_Away() const = 0;
    // The board's game runs (its clocks may run).
    virtual bool board_Running() const = 0;
    // Players and managers see the game live.
    virtual bool board_LiveViewer() const = 0;
    virtual bool board_HasMoves() const = 0;
    // A new game with the movers' ids; its record and move list start empty.
    virtual void board_Begin() = 0;
    // The game of an entry: its moves (a watcher's delayed when delayed).
    virtual void board_Enter(bool running, bool delayed) = 0;
    virtual void board_Over() = 0;
    virtual void board_Browse(Browse step) = 0;
    virtual void board_Turn() = 0;
    // The first mover's pieces stand at the foot of the board.
    virtual bool board_FirstAtFoot() const { return true; }
    virtual void board_Coordinates() = 0;
    virtual void board_Resized() = 0;
    virtual void open_Study() = 0;
    // The record's header with the result (a Badge); saved for a player.
    virtual void record_Header(qint32 badge) = 0;
    virtual void record_Save() = 0;
    // The game's rule from the start's times (base, added and byo-yomi
    // seconds); read by the clocks.
    virtual void set_ContestRule(qint32 stmall, qint32 stmstp, qint32 stmsnd) = 0;
    virtual qint32 rule_Base() const = 0;
    virtual qint32 rule_Step() const = 0;

    // ---- the game's texts and users
    virtual QString levelText(qint32 level) const = 0;
    virtual qint32 userLevel(const TKXGoUserInfo& user) const = 0;
    QString posterLevel(const TKXGoUserInfo& poster) const override { return levelText(userLevel(poster)); }
    virtual qint32 userScore(const TKXGoUserInfo& user) const = 0;
    virtual void set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const = 0;
    // The text of a score text, and which mover it names the winner.
    virtual QString scoreText(const QString& winscr) const = 0;
    virtual qint32 result_Badge(qint32 winner, const QString& winscr) const = 0;

    // ---- what the game's room sends
    virtual void send_DrawOffer() = 0;
    virtual void play_Wave(const QByteArray& wave) = 0;
    virtual QByteArray timeOverWave() const = 0;

    // ---- for the game's room
    // The full set-up from an entry: everything but the moves.
    void enter_Game(const TKXCntGmEntryHead& entry, const QStringList& uslist);
    // The own move was made on the board: the own clock takes the added
    // seconds and stops; returns that clock's value.
    qint32 own_MoveMade();
    // A received move was played: the mover's clock takes the value.
    void other_MoveMade(bool firstMoved, qint32 rmtm);
    // The own game waits, or goes on.
    void doGm_Pause();
    void doGm_Continue();
    void room_Notice(const QString& notice);
    // A line about the game: the room notice unless the game keeps it in
    // its memo.
    virtual void memo_Notice(const QString& notice) { room_Notice(notice); }
    // A game log entry after a line "=========".
    virtual void memo_Separated(const QString& line) { add_GameInfo(QStringList{QStringLiteral("========="), line}); }
    // The result as the panes announce it.
    virtual QString result_Notice() const { return GmOverRst_ShowStr; }
    // The notice of a player's answer to a draw offer.
    virtual QString drawAnswerNotice(const QString& usid, bool isagree) const;
    // The contest area's first-move text of the game, empty for none.
    QString first_MoveText() const { return cnthost_.firstMoveText(gameId(), Is_CntGmAtch); }
    // The seats follow the board: the first mover's at the foot when his
    // pieces stand there.
    void set_GmUsPnlTop();
    // The players' column follows the area it shares with the board.
    void place_PlayerColumn();
    // The room fills a full-screen window.
    bool in_FullScreenWindow() const;
    TKXContestRoomHost& cnthost() const { return cnthost_; }
    // The pairing's users and the movers.
    const TKXGoUserInfo& firstMover() const { return User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct; }
    const TKXGoUserInfo& secondMover() const { return User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst; }
    TKXPlayRoomTimers& clocks() override { return *timers_; }

private:
    // ---- the pairing
    const QString& pairId(bool user1) const override { return (user1 ? GmUserObj_Fst : GmUserObj_Sct).user_id; }
    QString pairNick(bool user1) const override { return (user1 ? GmUserObj_Fst : GmUserObj_Sct).user_nickname; }
    // ---- players away and back
    void game_Notice(const QString& notice) override { memo_Notice(notice); }
    void away_Shown(bool away) override { board_SetAway(away); }
    void resume_Game() override;
    // ---- resignation
    bool can_Resign() const override { return board_OwnPlay() && is_SelfGmUser(); }
    void pause_OwnGame() override { doGm_Pause(); }
    void hall_InGame() override { cnthost_.dts_NmGmRdyOrCnl(chessType_, true, false); }
    // ---- the contest
    QString contest_GameText() const override { return cnthost_.contestGameText(contestId(), gameId()); }
    // Draw questions carry the game's first-move text.
    QString drawQuestion(const QString& question) const override;
    QString contest_GameOver(bool won, bool draw) override {
        return cnthost_.doMsg_CntGmOver(contestId(), gameId(), won, draw);
    }
    void buttons_Update() override { set_ButtonOpe(); }
    void user_Gone(const QString& usid) override { cnthost_.removeOnlineUser(usid); }
    // ---- TKXPlayRoomTimersHost
    TKXRunningClock runningClock() const override;
    void clockShown(int side) override;
    // The seconds left are spoken while the room's sounds are on.
    void playCue(TKXClockCue cue) override {
        if (IS_SDPLAY) play_Wave(cnthost_.clockCueWave(cue));
    }
    bool secondCuesSilenced() const override { return cnthost_.secondCuesSilenced(); }
    void ownTimeOver() override;
    int heartBeatSide() const override;
    void sendHeartBeat(qint32 base, qint32 periods) override;
    void countdownShown(qint32 secondsLeft) override;
    void countdownOver() override {}
    void seat_Left(int) override {}
    void send_Judgement(qint32 jdg) override { cnthost_.dts_ZKCTGM_JdgResult(get_RoomNum(), jdg); }
    // ---- the countdown steps' host
    qint32 ask_GuessFirst(bool isfst) override;
    void send_GuessFirst(bool firstchoice, bool isfst) override;

    void ini_AllCtrls(const Look& look);
    QWidget* ini_PlayerColumn(const Look& look);
    QWidget* ini_BottomTools(bool fiveSteps);
    void set_Users(const TKXZKCtGmPlayers& players, const QStringList& uslist);
    void set_PlayerNames();
    void set_Clocks(qint32 fstlftm, qint32 sctlftm);
    void show_Badges(qint32 badge);
    QString resultOf(qint32 winner, const QString& winscr) const;
    // The result text in the game memo.
    void memo_Result();

    TKXContestRoomHost& cnthost_;
    qint32 chessType_;
    bool fullScreenInside_;
    QImage winPicture_, drawPicture_, voidPicture_;
    std::unique_ptr<TKXPlayRoomTimers> timers_;
    std::unique_ptr<QObject> resizeHook_;
    QWidget* seatColumn_ = nullptr;
    QWidget* topBase_ = nullptr;      // the column, the board and its tool column
    QWidget* toolColumn_ = nullptr;   // the board's tool column
    std::array<bool, 2> warnLook_{};  // a clock took the warning look
    QWidget* firstSeat_ = nullptr;
    QWidget* secondSeat_ = nullptr;
    TKXGoUserInfo GmUserObj_Fst;  // user 1 of the pairing
    TKXGoUserInfo GmUserObj_Sct;  // user 2
};
