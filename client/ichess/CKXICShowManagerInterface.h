#pragma once

// The base of every international chess board manager: joins one board
// model to one painter inside a panel. It keeps the selection and its target
// squares, the last-move marks, the captured pieces, the check notice, the
// move sounds and the promotion question; it turns pixels into squares,
// plays and takes back moves on model and screen, and answers the rooms'
// questions about the automatic rule verdicts.

#include "CKXICBoardServices.h"
#include "CKXICPaintCtrl.h"
#include "client/ichess/core/CKXICBoard.h"

#include <QList>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class TKXGoResourceMIX;

namespace ichess {

class TKXICShowManagerInterface {
public:
    TKXICShowManagerInterface(QWidget* parent, bool smallBoard, const TKXGoResourceMIX& resmix,
                              const TKXICBoardServices& services);
    TKXICShowManagerInterface(QWidget* parent, const TKXGoResourceMIX& resmix, const TKXICBoardServices& services)
        : TKXICShowManagerInterface(parent, false, resmix, services) {}
    virtual ~TKXICShowManagerInterface();
    TKXICShowManagerInterface(const TKXICShowManagerInterface&) = delete;
    TKXICShowManagerInterface& operator=(const TKXICShowManagerInterface&) = delete;

    // Set-up and repaint.
    void ini_Board();
    void ini_StonesAndData();
    void set_Resize() { to_ResizeBdSize(); }
    // A board with marks of its own draws them again after the base's repaint.
    virtual void to_ResizeBdSize();
    void reset_GoImg() { to_ResizeBdSize(); }
    void set_IsWhiteDown(bool value);
    // Called with the new orientation whenever the board is turned (the
    // room keeps its players' column beside the pieces).
    std::function<void(bool firstAtFoot)> onTurned;
    void to_PaintBoardCod();
    void draw_DeadList();
    void draw_DeadListInCod();
    void set_Visible(bool value) { paint_ctrl->set_Visible(value); }
    void set_StoneSoundAffect(bool value);

    // Marks and pointer.
    void repaint_Mark();
    void to_PaintMoveMark();
    void to_clrMoveMark(bool repaint);
    void to_Paint_MouseMove(int px, int py);
    void to_Paint_MouseBaseMove(int px, int py);
    QPoint transClickPosToLogicPos(int px, int py) const;
    // The model square of a screen square.
    QPoint modelOf(const QPoint& screen) const { return is_WhiteDown ? screen : trs_ICFlipPos(screen); }

    // Selection.
    int do_selStone(int sx, int sy);
    void PlaySoundOfSel();
    void drop_Selection(bool repaint);

    // Moves on model and screen.
    qint32 dotrs_GoStoneSelf(const KXIC_MOVPOS& mv, qint32& pwchg);
    // A click on a board that takes the user's moves: with no piece
    // selected, an own piece clicked is selected; else the move to the
    // square is played (asking for a promoted piece), and a refused one
    // drops the selection. The move played (its promotion code 10 to 13,
    // else -1) and its result; nothing when none was.
    struct SelfMove {
        KXIC_MOVPOS move;
        qint32 result;
    };
    std::optional<SelfMove> click_SelectOrMove(QPoint model);
    qint32 dotrs_GoStoneOther(const KXIC_MOVPOS& mv, qint32 pwchg);
    void do_PawnChangeSelf(int x, int y, KXIC_Stone& outst);
    void do_PawnChangeOther(int x, int y, qint32 pwchg);

    // Set-up and letter marks: the position a record starts from (its set-up
    // pieces, or the opening position without any), a set-up piece placed
    // ("ERR_ICHSADSTPOS" where it cannot stand, unless quiet) or the last
    // one taken off, and letter marks drawn on their model squares.
    void show_RecordStart(const QList<KXIC_Stone>& setUp);
    bool place_SetUpPiece(const KXIC_Stone& piece, const QPoint& model, bool quiet = false);
    bool remove_LastSetUpPiece();
    void draw_CharMarks(const QList<KXIC_MARK>& marks);

    // Moves on the model only.
    qint32 go_LogicStone(const KXIC_MOVPOS& mv);
    bool go_LogicBackOneStep();
    bool goBack_OneStepBase();

    // Queries.
    qint32 get_StoneCol(const QPoint& pos) const;
    qint32 get_HisStoneMVCount() const { return qint32(the_board->playHistory().count()); }
    qint32 get_NowStoneIndex() const { return get_HisStoneMVCount(); }
    bool get_IsWhiteDown() const { return is_WhiteDown; }
    int get_BoardImgLeft() const;
    int get_BoardImgWidth() const;
    qint32 get_SysRuleJd_MngMk() const;
    bool is_SysRuleJd_Detm() const { return get_SysRuleJd_MngMk() == 2; }
    bool is_SysRuleJd_Note() const { return get_SysRuleJd_MngMk() == 1; }
    QString get_SysRuleJd_Str() const { return the_board->ruleNote(); }
    QString get_SysRuleJd_RstStr() const { return is_SysRuleJd_Detm() ? the_board->ruleNote() : QString(); }
    // Board input waits while a move slides or the check notice runs.
    bool is_InputBlocked() const;

    // One tick of the check notice.
    void ctltm_gentTimer();

    TKXICPaintCtrl& painter() const { return *paint_ctrl; }
    TKXICBoard& board() const { return *the_board; }
    QTimer& checkNoticeTimer() const { return *ctltm_gent; }
    const TKXICBoardServices& services() const { return services_; }

    QWidget* ctl_parent;
    const TKXGoResourceMIX& Resource_Mix;
    bool is_WhiteDown = true;
    bool is_SoundAffect = true;
    int mouse_X = -1;
    int mouse_Y = -1;
    QPoint sel_pos{-1, -1};
    KXIC_MOVPOS last_MovPos;
    qint32 Gent_Col = 0;
    int show_gtct = 0;
    bool gent_ndsd = false;
    QList<QPoint> MovMarkList;
    QList<KXIC_Stone> deadlst_bk;
    QList<KXIC_Stone> deadlst_wt;
    bool is_DrawBoardCod = false;
    bool is_DrawDeadStone = true;
    qint32 Room_ID = 0;
    qint32 Mng_Mode = -1;

protected:
    // Which mouse buttons click on a board.
    enum class ClickButtons { Left, Any };
    // Hooks the board's mouse: a press is a click on a pixel of the squares
    // (of the left button, or of any with ClickButtons::Any); a left-button
    // drag from a selected piece that is released on another square is a
    // click there, one released off the board does nothing.
    void hook_BoardMouse(std::function<void(int, int)> click, std::function<void(int, int)> move,
                         std::function<void(int, int)> baseMove, std::function<void()> leave,
                         ClickButtons buttons = ClickButtons::Left);
    void play_Wave(const QByteArray& wave) const;
    void start_CheckNotice(bool withSound);

private:
    qint32 go_StoneShow(const KXIC_MOVPOS& mv);
    qint32 end_Test(qint32 mover, qint32 rst);
    void do_LogicPawnChange(const QPoint& pos, qint32 pwchg);
    void put_PawnChange(const QPoint& pos, qint32 kind);
    void add_Dead(const KXIC_Stone& dead, bool draw);

    TKXICBoardServices services_;
    std::unique_ptr<TKXICPaintCtrl> paint_ctrl;
    std::unique_ptr<TKXICBoard> the_board;
    std::unique_ptr<QTimer> ctltm_gent;
    QPoint press_sq{-1, -1};
};

// Kind of a promotion code (10 queen, 11 rook, 12 knight, 13 bishop); queen
// for any other code, since a pawn never stays on the last rank.
qint32 promotionKindOf(qint32 pwchg);
// Promotion code of a piece kind; 0 for a kind no pawn becomes.
qint32 promotionCodeOf(qint32 kind);
// The code names a piece a pawn becomes.
bool isPromotionCode(qint32 code);
// The move brings a pawn of the board to the last rank.
bool promotesOn(const TKXICBoard& board, const KXIC_MOVPOS& move);
// The move names a piece when it brings a pawn to the last rank.
bool promotionNamed(const TKXICBoard& board, const KXIC_MOVPOS& move);

}  // namespace ichess
