#pragma once

// The board of the Go play room and of its watching mode: it turns clicks
// into moves and sends them, plays the moves, passes and take-backs that
// arrive from the network, runs the marking of dead stones and shared points,
// computes the score of a finished count, and after the game runs the review
// of the record and the discussion with trial stones and labels. Clocks,
// requests, result texts and dialogs belong to the room.
//
// How a room uses it: the room implements TKXGoGamePlayHost (sending the
// manager's transactions, its own remaining time, and the board notice that
// the room's game_goStone answers), creates the manager over its board panel
// and drives it with game_setRule/game_Start, game_GoStone for the
// opponent's moves, game_PassOne, game_DoRegret, set_ModeSingleCalc and the
// marking operations, game_Over; after the game it fills SGF_Info and calls
// set_ToDiscuss and the go_ operations. Everything received is checked here
// before it reaches the board: moves off the board, of a colour that is not
// the mover's, out of turn or in the wrong mode are refused (-1) and change
// nothing.

#include "CKXGoShowManager.h"

#include "client/model/TKXGOGameRuleInfo.h"

#include <QStringList>

#include <memory>
#include <utility>

class TKXGoSGFInfo;

// What the board manager needs of its room.
class TKXGoGamePlayHost {
public:
    virtual ~TKXGoGamePlayHost() = default;
    // Sends a Go transaction; the fields are texts, the room number first.
    virtual void sendTrs(qint32 trsId, const QStringList& fields) = 0;
    // The own remaining base time and byo-yomi periods, sent with an own move.
    virtual std::pair<qint32, qint32> get_BsTimeAndSctCt() const = 0;
    // The board notice after a move or mark was applied (window message
    // 2025): the room's game_goStone (x, y, colour), called synchronously.
    virtual void boardNotice(int x, int y, int colour) = 0;
};

class TKXGoGamePlayManager : public TKXGoShowManager {
    Q_OBJECT
public:
    // Now_Mod values.
    enum Mode : int {
        kModNoGame = -1,
        kModWaiting = 0,
        kModArrange = 1,
        kModPlaying = 2,
        kModCounting = 3,
        kModPaused = 4,
        kModCountConfirmed = 5,
        kModReview = 10,
        kModDiscuss = 11,
        kModWatching = 20,
        kModWatchCounting = 21,
    };
    // MNG_Type values.
    static constexpr int kMngPlay = 2;
    static constexpr int kMngLookOn = 3;
    // Transactions the manager sends.
    static constexpr qint32 kTrsPlayStone = 1100;
    static constexpr qint32 kTrsMarkDead = 1303;
    static constexpr qint32 kTrsMarkShared = 1310;
    static constexpr qint32 kTrsReviewBack = 2303;
    static constexpr qint32 kTrsReviewBack5 = 2304;
    static constexpr qint32 kTrsReviewStart = 2305;
    static constexpr qint32 kTrsReviewNext = 2306;
    static constexpr qint32 kTrsReviewNext5 = 2307;
    static constexpr qint32 kTrsReviewJump = 2308;
    static constexpr qint32 kTrsDiscussBegin = 2309;
    static constexpr qint32 kTrsDiscussEnd = 2310;
    static constexpr qint32 kTrsTrialStone = 2311;
    static constexpr qint32 kTrsLabel = 2312;
    static constexpr qint32 kTrsLabelsCleared = 2313;
    // Mark_Mode values: what a click does in the discussion.
    enum MarkMode : int { kMarkAlternate = 20, kMarkBlack = 21, kMarkWhite = 22, kMarkNumbers = 23, kMarkLetters = 24 };
    // Most moves a received record may hold.
    static constexpr int kMaxRecordMoves = 4 * TKXGoBoard::MaxRoad * TKXGoBoard::MaxRoad;

    TKXGoGamePlayManager(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services,
                         TKXGoGamePlayHost& host);
    ~TKXGoGamePlayManager() override;

    // ---- game
    // Copies the rules; a rule with a board size other than 9, 13 or 19, a
    // handicap outside 0..9, an own colour other than 0, 1 or 2 or a negative
    // komi is refused (false) and the old rules stay.
    bool game_setRule(const TKXGOGameRuleInfo& ruleinfo);
    void game_Start();
    void clear_Board();
    void game_Over();
    void game_Pause();
    void game_Continue();
    int get_MNGType() const { return MNG_Type; }
    void set_MNGType(int mtype) { MNG_Type = mtype; }
    // Modes 2, 3 and 4.
    bool is_InGaming() const;
    bool can_DoRegret() const;
    void ini_StonesInfo(int gmroad, int ydsize);
    // A running game's moves; a point off the board is a pass of its colour.
    // A size other than 9, 13 or 19, a stone of another colour than black or
    // white, or more than kMaxRecordMoves moves are refused (false): the
    // board stays empty.
    bool ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids);

    // ---- moves
    // The opponent's move from the network: 1 played, -1 refused (off the
    // board, not the colour to move, on the own turn, outside play, illegal).
    int game_GoStone(int posx, int posy, int stcol);
    // The colour to move passes (mode 2 only): an own pass on the own turn,
    // a received one (isnet) on the opponent's. 1 done, -1 refused.
    int game_PassOne(bool isnet);
    // Two take-back steps in mode 2.
    void game_DoRegret();
    // One take-back step without mode test and turn change.
    void game_PlayRegret();

    // ---- counting
    void set_ModeSingleCalc();
    void set_ModeSingleCalcCanCel();
    // The user's marking: -1 refused, 1 done.
    int game_markDead(int x, int y);
    int game_markDBLive(int x, int y);
    // The opponent's marking from the network: -1 when nothing changed.
    int game_NetmarkDead(int x, int y, int col);
    int game_NetmarkDBLive(int x, int y, int col);
    void show_DeadCalc();
    // The score of a count: [area margin C in stones, territory margin D in
    // points, B, W, Jb, Jw]; a positive margin means black leads.
    QList<float> game_calcResult() const;

    // ---- watching room
    int game_LkOnNetGoStone(int x, int y, int col);
    int game_LkOnPassOne(int stcol);
    void game_LkOnRegret();
    int game_LkOnNetmarkDead(int x, int y, int col);
    int game_LkOnNetmarkDBLive(int x, int y, int col);
    void set_LkOnModeSingleCalc();
    void set_LkOnModeSingleCalcCanCel();

    // ---- review of the finished game (mode 10) and discussion (mode 11)
    // on SGF_Info. Operations without "Rec" are the acting user's and send
    // their review message; the go_Rec forms apply the step received from
    // the network and send nothing. Received values are checked: a jump is
    // clipped to the record, a trial stone or label off the board or of
    // another colour or character is refused.
    bool set_ToDiscuss();
    int set_ToStudyPlay();
    int go_RecSetStudyPlay();
    int set_ToStudyOnly();
    int go_RecSetStudyOnly();
    bool set_DiscussOver();
    void set_IsDiscussOwner(bool isow) { Is_DiscussOwner = isow; }
    void set_MarkMode(int mkmd);
    int go_Next(bool ntsd);
    int go_Next5();
    int go_Pres(bool ntsd);
    int go_Pres5();
    int go_Start(bool ntsd);
    int go_End();
    int go_ToNum(int num);
    int go_RecNext() { return go_Next(false); }
    int go_RecNext5();
    int go_RecPres() { return go_Pres(false); }
    int go_RecPres5();
    int go_RecStart() { return go_Start(false); }
    int go_RecEnd();
    int go_RecJump(int stnum);
    // Trial stones and labels of the discussion.
    int add_Stone(int x, int y, int col, bool isadd);
    int go_RecAddStone(int x, int y, int col);
    int add_CNMark(int x, int y, bool addnum);
    int go_RecAddMark(int x, int y, QChar chr);
    int clear_Marks(bool ntsd);
    int go_RecClrMarks() { return clear_Marks(false); }
    // A setup stone of the record.
    void game_AddStone(int x, int y, int col);
    void to_RepaintNum();
    // Outside the discussion the base's move numbers; in it the marking of
    // the trial stones cycles (triangle, all numbers, the last number).
    void to_paintNum();

    int Yd_index = 0;
    int St_Index = 0;
    int Play_Index = 0;
    QList<Stone_Mark> St_Marks;
    QList<TKXGoStone> St_AddStones;
    int Mark_Mode = kMarkAlternate;
    QChar Char_Add;
    bool Is_DiscussOwner = false;

    // ---- view
    void to_Repaint() override;
    void on_BoardClick(QPoint point, Qt::MouseButton button) override;
    void on_BoardMouseMove(QPoint point) override;
    void ShowCtrl_MNGMouseUp();

protected:
    bool is_OnBoard(int x, int y) const;
    // One take-back step with drawing; false when nothing was taken back.
    bool regret_Step(bool markLast);
    int record_Road() const;
    // The record's setup stones onto the board (drawn or on the model only).
    bool show_Setup(bool draw);
    // One record step on the model alone (the setup first); false at the end.
    bool go_LogicNext();
    void go_LogicPres();
    void draw_Labels();
    // A pass of the colour: the previous mark cleared unless style 1, the sound.
    void play_Pass(int colour);

public:
    TKXGoSGFInfo& SGF_Info() { return *sgf_info; }
    const TKXGoSGFInfo& SGF_Info() const { return *sgf_info; }
    const TKXGOGameRuleInfo& Game_Rule() const { return game_rule; }
    int own_Colour() const { return game_rule.stone_col; }

    int temp_mod = -1;
    int MNG_Type = kMngPlay;
    bool Game_Turn = true;
    bool IS_INDISCONT = false;

private:
    int mark_Dead(int x, int y, int col, bool ownMark);
    int mark_Shared(int x, int y, int senderColour);
    void draw_SharedResult(int x, int y, int result);
    bool is_CountingShown() const;
    void clear_PreviousMark();
    void play_OwnMove(QPoint point);
    QString room() const { return QString::number(Room_ID); }
    void send_Review(qint32 trsId, const QStringList& more = {});
    // Review helpers.
    void reset_ReviewBoard();
    bool show_RecordMarks();
    int go_NextFive(bool send);
    int go_PresFive(bool send);
    int go_EndOrJump(int num, bool send);
    int study_Play(bool send);
    int study_Only(bool send);
    int trial_Stone(int x, int y, int col, bool turnChanges, bool send);
    void discuss_Click(QPoint point);

    TKXGoGamePlayHost& host_;
    TKXGOGameRuleInfo game_rule;
    std::unique_ptr<TKXGoSGFInfo> sgf_info;
};
