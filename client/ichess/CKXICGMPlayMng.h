/*
 * Declares a board controller for three connected phases: a game, the replay of its record and a
 * study on top of the replay. Mng_Mode gates many calls, so their order matters: a fupan method
 * opens the replay, do_BeginStudy works only from there, and do_EndStudy returns to it. Clicks
 * leave through the target as moves and marks, while received moves enter through rec_GoStone in a
 * game and dofp_recGoStone in a study.
 */
#pragma once

// The board of the international chess play room: knows the game phase, the
// local player's colour and turn, the record the post-game review replays
// and the review study; turns the local player's clicks into selections and
// moves and hands every move to the message handler.

#include "CKXICQiPu.h"
#include "CKXICShowManagerInterface.h"

#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "client/ichess/core/TKXICPlayMngTarget.h"

#include <QList>
#include <QString>

namespace ichess {

class TKXICGMPlayMng final : public TKXICShowManagerInterface {
public:
    static constexpr qint32 ICMNG_NONE = -1;
    static constexpr qint32 ICMNG_WAIT = 0;
    static constexpr qint32 ICMNG_CONSULT = 1;
    static constexpr qint32 ICMNG_PLAY = 2;
    static constexpr qint32 ICMNG_PAUSE = 3;
    static constexpr qint32 ICMNG_OVER = 4;
    static constexpr qint32 ICMNG_REVIEW = 5;
    static constexpr qint32 ICMNG_REVSTUDY = 6;
    static constexpr qint32 ICADD_NONE = -1;
    static constexpr qint32 ICADD_CHAR = 2;
    // Matches the letters A to Z, since place_Mark forms a letter by adding the list size to A.
    static constexpr int kMaxMarks = 26;

    TKXICGMPlayMng(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services,
                   TKXICPlayMngTarget& target);

    // Game.
    void game_Start(qint32 col);
    void ini_QPAllInfoByCtnGm(const TKXIChsGameRuleInfo* rule, const QString& gmdt, qint32 selfcol,
                              const QList<KXIC_MOVPOS>& moves, const QString& rst, const QString& bklevel,
                              const QString& bknick, const QString& wtlevel, const QString& wtnick,
                              const QString& location);
    void ini_QPAllInfo(const TKXIChsGameRuleInfo* rule, const QString& gmdt, const QList<KXIC_MOVPOS>& moves,
                       const QString& rst, const QString& bklevel, const QString& bknick, const QString& wtlevel,
                       const QString& wtnick, const QString& location);
    qint32 rec_GoStone(const QPoint& src, const QPoint& dst, qint32 pwchg);
    void game_Over();
    void set_GmPause();
    // Valid only after set_GmPause, because temp_mod starts as ICMNG_NONE.
    void set_GmContinue() { Mng_Mode = temp_mod; }
    bool goBack_OneStep() { return goBack_OneStepBase(); }
    bool self_IsWhite() const { return self_color == KXIC_COL_WHITE; }
    void to_TrsBoard();
    void to_ResizeBdSize() override;

    // Review and review study.
    void fupan_Begin();
    void fupan_Mid_Single(qint32 step);
    void fupan_Mid_Study(qint32 step, const QList<KXIC_MOVPOS>& stdmoves, const QList<KXIC_MARK>& marks);
    void fupan_End() { Mng_Mode = ICMNG_WAIT; }
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goJump(qint32 step);
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool do_BeginStudy();
    bool do_EndStudy();
    void dofp_recGoStone(const QPoint& src, const QPoint& dst, qint32 pwchg);
    void AddMark_ToBoard(int x, int y, const QString& text);
    void clear_AddMark();
    void dofp_setAddCharMode(bool on);

    // Mouse.
    void ShowCtrl_MouseDown(int px, int py);
    void ShowCtrl_MouseMove(int px, int py);
    void ShowCtrl_BaseMouseMove(int px, int py);
    bool accepts_Input() const;

    qint32 temp_mod = ICMNG_NONE;
    qint32 self_color = KXIC_COL_WHITE;
    TKXIChsGameRuleInfo GM_RuleInfo;
    // Decides about input in ICMNG_PLAY only; a study goes by Is_ChgDiscuss.
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    TKXICQiPu Manul_Chs;
    // Lets the local user move and set marks in a study; starting or loading a game clears it.
    bool Is_ChgDiscuss = false;
    // Record moves now on the board in a review, and so also the index of the next one to play; 0
    // is the start.
    qint32 Index_QPStep = 0;
    // Study moves played on top of Index_QPStep, and the limit for undoing them.
    qint32 Index_StdStep = 0;
    // Kept in model coordinates and in the order of placing, so a repaint can draw them at either
    // orientation.
    QList<KXIC_MARK> Add_Marks;
    qint32 add_mode = ICADD_NONE;

private:
    void do_MouseGoStone(const QPoint& dst);
    void reset_ToRecordStart();
    void replay_To(qint32 step);
    bool back_Study(int count, bool painted);
    void place_Mark(const QPoint& model, bool send);

    // Held by reference, so the target must outlive this board.
    TKXICPlayMngTarget& target_;
};

}  // namespace ichess
