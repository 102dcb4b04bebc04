#pragma once

// The widget base of the play rooms of the two-colour board games (Chinese
// chess, chess): a board panel with its corner buttons, the player column
// with a seat panel per colour, the rule lines and the disconnection
// countdown between them, the tool bar of requests, the study button, the
// timers, the players by colour, the result flags, the room's caption, the
// notices of lost and returned players and of other players' answers, the
// button rule, the take-back and draw requests and answers, rule prompts,
// the after-game review (TKXRoomReview), and when the room holds back posted
// diagrams.
//
// How a game's room uses it: derive from it, call ini_TwoColourCtrls and
// ini_Review in its constructor with the look of its seats and its board,
// answer the game's questions below (level texts, clock text, pause, the
// board's take-back, sending), and keep the board and the game's rules. Side 0 is the colour that moves first (red,
// white), side 1 the second (black); side 1 sits at the top of the column.

#include "TKXPlayRoomFrame.h"
#include "TKXPlayRoomTimers.h"
#include "TKXRoomReview.h"

#include <QPixmap>

#include <functional>
#include <memory>
#include <utility>

class QHBoxLayout;
class QSpacerItem;
class QLabel;
class QPushButton;
class TKXGoResourceMIX;

// The object names of one seat panel's controls.
struct TKXColourSeatNames {
    const char* panel;
    const char* face;
    const char* piece;
    const char* name;
    const char* clock;
    const char* result;
};

// The controls of one seat panel.
struct TKXColourSeatPanel {
    QWidget* panel = nullptr;
    QLabel* face = nullptr;
    QLabel* piece = nullptr;
    QLabel* name = nullptr;
    QLabel* clock = nullptr;
    QLabel* result = nullptr;
};

// A player of the shown game by colour.
struct TKXSeatPlayer {
    QString usid;
    QString nick;
    qint32 level = 0;
};

// What the game buttons of a two-colour room follow.
struct TKXColourButtonState {
    bool boardInPlay = false;  // the board is in its playing mode
    bool playRoom = false;     // the room is a player's (not a watcher's)
    bool ownGameRuns = false;  // the local user plays the running game
    bool ownTurn = false;
    bool boardCanTakeBack = false;  // the board holds a move of each side
};

// What the result flags of the seats show.
enum class TKXSeatResult { None, NoGame, Draw, FirstWins, SecondWins };

// How a game's room looks: its seats and the caption of the coordinates
// button.
struct TKXTwoColourLook {
    TKXColourSeatNames seats[2];
    QPixmap pieces[2];
    QString coordCaption;
    // Between the hours, minutes and seconds of the seats' clocks.
    QLatin1String clockSeparator{":"};
};

class TKXTwoColourRoomFrame : public TKXPlayRoomFrame, protected TKXPlayRoomTimersHost {
    Q_OBJECT
public:
    static constexpr int kSideFirst = 0;
    static constexpr int kSideSecond = 1;

    TKXTwoColourRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent = nullptr);
    ~TKXTwoColourRoomFrame() override;

    const TKXPlayRoomTimers& timers() const { return *timers_; }
    TKXPlayRoomTimers& timers() { return *timers_; }
    const QString& gm_ovrst() const { return gm_ovrst_; }
    // The file the last game was saved to (empty when none was written).
    const QString& lastSavedRecord() const { return lastSaved_; }
    qint32 AppStdOff_Count() const { return playState().drawOffers(); }
    qint32 Reg_Count() const { return playState().takeBacksLeft(); }
    const TKXSeatPlayer& seatPlayer(int side) const { return players_[side == kSideSecond ? 1 : 0]; }
    void sw_ToolPanel();
    // The after-game review (after ini_Review).
    TKXRoomReview& review() { return *review_; }
    const TKXRoomReview& review() const { return *review_; }
    bool Is_Discuss() const { return review_ && review_->Is_Discuss(); }
    bool Is_CanDiscuss() const { return review_ && review_->Is_CanDiscuss(); }
    QString DisChg_Usid() const { return review_ ? review_->DisChg_Usid() : QString(); }

    // ---- controls
    QWidget* Panel_LeftTopBase = nullptr;
    QWidget* Panel_GMUsBase = nullptr;
    QWidget* Panel_LeftBotmBase = nullptr;
    QWidget* Panel_LeftBtomTools = nullptr;
    QPushButton* Btn_ShowTools = nullptr;
    QPushButton* Btn_ShowCodP = nullptr;
    QPushButton* Btn_FullScreenP = nullptr;
    QPushButton* Btn_TrsBoard = nullptr;
    QPushButton* Btn_Regret = nullptr;
    QPushButton* Btn_StandOff = nullptr;
    QPushButton* Btn_ToLoss = nullptr;
    QPushButton* Btn_BgDiscuss = nullptr;
    QPushButton* Btn_RStudy = nullptr;
    QLabel* Image_BKFace = nullptr;
    QLabel* Label_BlackName = nullptr;
    QLabel* SpTm_BK_AllTm = nullptr;
    QLabel* Img_RstF_WT = nullptr;
    QLabel* Img_RstF_BK = nullptr;
    QLabel* Img_RstF_EQ = nullptr;
    QLabel* Label_LmtmInfo = nullptr;
    QLabel* Label_StpTmInfo = nullptr;
    QLabel* ShpLabel_DisCont = nullptr;

protected:
    // ---- what the game's room answers
    virtual const TKXGoResourceMIX& roomMix() const = 0;
    virtual QString levelText(qint32 level) const = 0;
    virtual qint32 userLevel(const TKXGoUserInfo& user) const = 0;
    // A clock's text for so many seconds left (playclock::chessClockText).
    QString clockText(qint32 seconds) const { return playclock::chessClockText(seconds, clockSeparator_); }
    // The board panel changed its size (the board may not exist yet).
    virtual void boardResized() = 0;
    // The board picture's left and width on Panel_LeftTopBase.
    virtual std::pair<int, int> boardImage() const = 0;
    virtual void set_GmPause() = 0;
    virtual void set_ButtonOpe() = 0;
    virtual void sendTrs(qint32 trsid, const QStringList& fields) = 0;
    // Two plies back on the board when it has them; false when it has not.
    virtual bool board_TakeBack() = 0;
    // The study window showing the room's game follows an agreed take-back.
    virtual void study_TakeBack() = 0;
    // The own game goes on after a refused or answered request.
    virtual void game_Resume() = 0;
    // The corner buttons: the board's coordinates shown or hidden, the board turned.
    virtual void board_ShowCoordinates() = 0;
    virtual void board_Turn() = 0;
    // The tool bar's requests and the study window.
    virtual void Btn_RegretClick() = 0;
    virtual void Btn_StandOffClick() = 0;
    virtual void Btn_ToLossClick() = 0;
    virtual void Btn_RStudyClick() = 0;
    // One game line, after "=========" when `needsplit`; here every entry
    // also starts with "----------" (the Chinese chess log adds no "----------").
    virtual void add_GameLine(const QString& line, bool needsplit) {
        if (needsplit)
            add_GameInfo(QStringList{QStringLiteral("========="), line});
        else
            add_GameInfo(line);
    }
    // The room turns a watcher's.
    virtual void set_RMType_GMLkOn() = 0;

    // Builds the board panel, the player column and the tool bar into Panel_Left.
    void ini_TwoColourCtrls(const TKXTwoColourLook& look);
    const TKXColourSeatPanel& seat(int side) const { return seats_[side == kSideSecond ? 1 : 0]; }
    // The first side's seat at the foot of the column (firstAtFoot), else
    // the second's: the room calls it whenever the board turns.
    void order_Seats(bool firstAtFoot);
    // The tool bar's row, for a game's further tool panels.
    QHBoxLayout* toolsRow() const { return toolsRow_; }
    // Sets up the after-game review over the room's board; firstTrs is the
    // game's message that opens a review.
    void ini_Review(TKXReviewBoard& board, qint32 firstTrs);
    // A user enters a room under review: the hall's owner of the room (an
    // unknown one closes the room when ownerNeeded: false), the game shown by
    // showGame, the room a watcher's with its clock off, and the review's
    // holder; the board then joins the review at its step.
    bool join_RunningReview(const QString& usownerid, const QString& dschgusid, bool ownerNeeded,
                            const std::function<void()>& showGame);
    bool is_Discussing() const override { return Is_Discuss(); }
    void MenuUs_UsDisOwnerClick() override { review_->fp_SelChgUser(menuTarget()); }

    // ---- players
    // A user the room or the hall knows, the own user included.
    const TKXGoUserInfo* seatUser(const QString& usid) const;
    QString nickOf(const QString& usid) const;
    QString nickShow(const QString& nick, qint32 level) const;
    // The seats, names, levels and faces of a game's players; a user the
    // room does not know empties the seat when clearUnknown, else leaves it.
    void set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, const QString& firstnick,
                            const QString& secondnick, qint32 firstlevel, qint32 secondlevel, bool ownerIsFirst,
                            bool clearUnknown = true);
    // The same from the seated users.
    void set_PlayersByColour(bool ownerIsFirst);
    void show_SeatUser(bool first, const TKXGoUserInfo& user) override;
    void set_PlayerNames(const QString& firstnick, const QString& secondnick, qint32 firstlevel, qint32 secondlevel);

    // ---- lines and caption
    void show_RuleLines(qint32 gameType, qint32 timeBase, qint32 timeStep, qint32 regtCount);
    // A loaded record's information lines without its fourth, with the take-backs.
    void show_RecordLines(const QStringList& info, qint32 regtCount);
    // The room's caption: number, game, what the room shows (extra), the players and the result.
    QString frameTitle(const char* gameKey, const char* firstColourKey, const QString& extra, qint32 gameType,
                       const QString& result) const;

    // ---- seats' clocks and result flags
    void show_SeatClock(int side, qint32 seconds, bool active, bool countdown);
    void show_ResultFlags(TKXSeatResult result);

    // ---- notices
    // A player lost the connection or came back: a box for a player, a line
    // (after a separator line when asked) for a watcher.
    void note_Connection(const QString& nick, const char* key, bool toPlayer, bool separated = false);
    // Another user's request or answer as a game line.
    void note_UserRequest(const QString& usid, const char* key) {
        add_GameLine(nickOf(usid) + QStringLiteral("  ") + text(key), false);
    }
    // A player's request seen by a watcher: the watcher's clocks wait for
    // the answer as the players' do.
    void watch_Request(const QString& usid, const char* key);
    // The answer seen by a watcher: the clocks go on unless the game ends with it.
    void watch_Answer(const QString& usid, const char* key, bool goesOn);
    // The request, review and study buttons.
    void set_GameButtons(const TKXColourButtonState& state);
    // ---- take-back and draw requests (trsid: the game's message)
    // The own take-back request while its button is on: the game pauses.
    void request_TakeBack(qint32 trsid);
    // The other player asks to take back: the user answers; agreed, the board goes back.
    void answer_TakeBack(qint32 trsid);
    // The answer to the own take-back request.
    void take_TakeBackAnswer(bool isagree);
    // A watcher learns of a take-back answer; agreed, the board goes back too.
    void watch_TakeBackAnswer(bool isagree, const QString& usid);
    // The other player offers a draw: the user answers; agreed, the game waits.
    void answer_DrawOffer(qint32 trsid);
    // The answer to the own draw offer.
    void take_DrawAnswer(bool isagree);
    // The own draw offer after the room's checks: asks, sends and counts.
    void offer_Draw(qint32 trsid);
    // Keeps where the finished game was saved (empty: not saved); a failed
    // save is told in the game lines with its reason.
    void keep_SavedRecord(const QString& path);
    // Asks for another game and tells the server; true when wanted.
    bool ask_Again();

    // ---- posted diagrams: held while the own game runs, with the game's levels
    bool holds_PostedDgms() const override { return Is_InGaming_; }
    QString posterLevel(const TKXGoUserInfo& poster) const override { return levelText(userLevel(poster)); }

    // ---- TKXPlayRoomTimersHost
    void sendHeartBeat(qint32 base, qint32 periods) override;
    void countdownShown(qint32 secondsLeft) override;

    std::unique_ptr<TKXPlayRoomTimers> timers_;
    bool Is_InGaming_ = false;
    bool IS_SDPLAY = true;
    QString gm_ovrst_;

private:
    friend class TKXRoomReview;

    QWidget* ini_SeatPanel(int side, const TKXColourSeatNames& names, const QPixmap& piece);
    QWidget* ini_PlayersPanel(const TKXTwoColourLook& look);
    void ini_ToolsBar();
    // The corner buttons follow the board panel's size.
    void place_CornerButtons();
    // The corner buttons show the skin's tool pictures the room's tips show.
    void picture_CornerButtons();
    // The players' column follows the area it shares with the board.
    void place_PlayerColumn();
    // The shown tools of the bar under the board, centred under the board
    // picture; nothing while the bar is hidden.
    void place_Tools();

    TKXColourSeatPanel seats_[2];
    TKXSeatPlayer players_[2];
    QLatin1String clockSeparator_{":"};
    QHBoxLayout* toolsRow_ = nullptr;
    QSpacerItem* toolsLead_ = nullptr;  // the space left of the tools
    int seatWidth_ = 0;                 // the seats' width in the players' column
    std::unique_ptr<TKXRoomReview> review_;
    QString lastSaved_;
};
