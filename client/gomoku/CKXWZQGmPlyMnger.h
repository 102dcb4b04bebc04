#pragma once

#include "CKXWZQShowMngSFC.h"
#include "client/gomoku/core/CKXWZQGmRule.h"

// The board manager of the gomoku room: clicks become own moves under the
// opening rules, the other player's moves and passes are played on the board,
// two moves are taken back after an agreed take-back, and a watcher who
// browses back in the record receives moves into the record only. Every own
// move is told to the room through its host.
class TKXWZQGmPlyMnger final : public TKXWZQShowMngSFC {
public:
    // Game states.
    static constexpr int kNoGame = -1;
    static constexpr int kPlaying = 3;
    static constexpr int kOver = 4;
    // Record following.
    static constexpr int kFollowing = 11;
    static constexpr int kBrowsing = 12;
    // Interaction modes.
    static constexpr int kModeNone = 0;
    static constexpr int kModePlaying = 1;
    static constexpr int kModePaused = 2;
    static constexpr int kModeWatching = 11;

    TKXWZQGmPlyMnger(TKXWZQBoardHost* pfm, QWidget* owner, TKXGoResourceMIX& mix, TKXWZQShowServices services);

    void ini_GmMngSts();
    void gm_setSelfActor(int ussts);
    void gm_setRule(const TKXWZQGmRule& ruleinfo) { p_GMRuleInfo.set_Rule(&ruleinfo, false); }
    void gm_Start(const TKXWZQGmRule& ruleinfo, const QString& fstusid, const QString& sctusid, bool is52chged,
                  const TKXWZQStoneList* strec = nullptr);
    void gm_MSt_Self(int px, int py, int col);
    // Whether the move was taken (on the board, or into the record while a
    // watcher browses back). A stone off this board that is not a pass
    // (-1, -1) is ignored.
    bool gm_MSt_Other(const TKXWZQStone* gstn);
    bool gm_MSt_Other(int stidx);
    bool gm_MSt_Pass();
    void Gm_RegStTwo();
    void Gm_ReDw_FstNtRct();
    void gm_Over();
    bool gm_Pause();
    bool gm_Continue();
    void gm_ResetGmUser(const QString& fstusid, const QString& sctusid);

    bool is_InGmPlaying() const { return p_GmStauts == kPlaying; }
    bool is_selfGmFstUs() const { return p_UsTpSelf == 1; }
    bool is_selfGmSctUs() const { return p_UsTpSelf == 2; }
    bool is_selfGmUser() const { return is_selfGmFstUs() || is_selfGmSctUs(); }
    bool gm_CanRegret() const { return p_board.moveCount() > 6; }
    bool gm_Mst_NdFreshTm() const { return !p_board.is52Changed() || p_board.moveCount() < 6; }
    bool gm_NeedTimePause() const { return p_mvnt_result >= 10 || p_mvnt_result == WZQ_RS_OVERLINE; }
    bool gm_RstIsEqGm() const { return p_mvnt_result == WZQ_RS_SECOND_PASS; }
    bool gm_IsNeedReBkWt() const { return p_board.moveCount() == 3 && is_selfGmSctUs(); }
    // Three stones stand: the second player chooses the colours before play goes on.
    bool gm_ColourChoiceWaits() const { return p_board.moveCount() == 3; }

    int goGmQP_Start();
    int goGmQP_Pres();
    int goGmQP_Next();
    int goGmQP_End();

    void Do_SetReSize() override;
    void DoMouse_Move(Qt::KeyboardModifiers Shift, int X, int Y) override;
    void DoMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void DoMouse_Up(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void Gm_DoGoFirst() override;
    void Do_DrawSpOther() override;

    // The room sets it while the other player is disconnected.
    void set_InDiscont(bool value) { p_IsInDiscont = value; }

    bool gm_Turn() const { return p_GmTurn; }
    bool is_GmFstTurn() const { return p_IsGmFstTurn; }
    int self_Role() const { return p_UsTpSelf; }
    int self_Colour() const { return p_selfcol; }
    int lookOn_Mode() const { return p_UsLkOnMd; }
    int gm_Status() const { return p_GmStauts; }
    int del_StIdx() const { return p_DelStIdx; }
    const TKXWZQGmRule& rule() const { return p_GMRuleInfo; }

private:
    bool can_Browse() const;
    bool may_Act() const { return p_GmTurn && p_mod == kModePlaying && !p_IsInDiscont; }
    void set_TurnFromFirst();
    void show_NoteArea(const WZQRect& rect, int stcol);
    void mark_Offers(const TKXWZQStone& stone);
    void after_Removal(int px, int py);
    void append_Pass(int colour);
    // A received stone may follow the record's last move (a watcher browsing back).
    bool record_Takes(const TKXWZQStone& stone) const;
    // Black moves next after the record's last move.
    bool record_BlackToMove() const;
    // The board follows the game again, with the game's colour to move.
    void follow_Again();
    void sync_Position();
    QString text(const char* key) const;

    bool p_GmTurn = false;
    TKXWZQGmRule p_GMRuleInfo;
    int p_UsTpSelf = -1;
    int p_selfcol = 0;
    bool p_IsInDiscont = false;
    int p_UsLkOnMd = kFollowing;
    bool p_IsGmFstTurn = true;
    int p_GmStauts = kNoGame;
    int p_DelStIdx = 0;
};
