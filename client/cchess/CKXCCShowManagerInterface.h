#pragma once

// The base of every Chinese chess board manager: one board model joined with
// one painter inside a parent control. It keeps the selected square and the
// last move, turns mouse pixels into squares, plays moves and take-backs on
// the model and repaints exactly the squares they touched, draws the
// last-move, selection and hover marks, plays the board sounds and shows a
// coordinate hint. The model works in model squares (red at the bottom), the
// painter in screen squares; this class mirrors between them.

#include "CKXCCPaintCtrl.h"
#include "client/cchess/core/CKXCCBoard.h"

#include <functional>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QMouseEvent;
class QWidget;
class TKXGoResourceMIX;
class TKXGoSoundOutput;

namespace platform {
class LanguageTexts;
}

namespace cchess {

class TKXCCShowManagerInterface : public QObject {
    Q_OBJECT
public:
    TKXCCShowManagerInterface(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                              TKXGoSoundOutput& sound, bool smallBoard = false);
    ~TKXCCShowManagerInterface() override;

    // Geometry and state.
    int get_BoardImgLeft() const;
    int get_BoardImgWidth() const;
    int get_HisStoneMVCount() const;
    int get_NowStoneIndex() const { return get_HisStoneMVCount(); }
    bool get_IsRedDown() const { return is_RedDown; }
    void set_IsRedDown(bool value);
    // Called with the new orientation whenever the board is turned (the
    // room keeps its players' column beside the pieces).
    std::function<void(bool firstAtFoot)> onTurned;
    void set_IsPlaySound(bool value) { is_playSound = value; }
    bool get_IsPlaySound() const { return is_playSound; }
    void set_Visible(bool value);
    // The colour of the piece on a model square, -1 for none.
    qint32 get_StoneCol(QPoint square) const;

    // Pixels of the mark layer to a screen square; (-1, -1) for none.
    QPoint transClickPosToLogicPos(int x, int y) const;
    // A screen square to a model square and back (a mirror when black is at
    // the bottom); squares off the board stay as they are.
    QPoint screenToModel(QPoint square) const;
    QPoint modelToScreen(QPoint square) const { return screenToModel(square); }

    // Moves and take-backs (model squares).
    qint32 go_Stone(QPoint from, QPoint to);
    qint32 go_LogicStone(QPoint from, QPoint to);
    bool goBack_OneStepBase();
    bool go_LogicBackOneStep();

    // Full repaints.
    void to_iniStones();
    void ini_StonesAndData();
    // The full repaints at the current size and after the coordinate switch;
    // managers with marks of their own draw them again.
    virtual void to_ResizeBdSize();
    void reset_GoImg() { to_ResizeBdSize(); }
    virtual void to_PaintBoardCod();
    void repaint_Mark();
    void to_Paint_MouseMove(int x, int y);
    void show_CodHint(int x, int y, QPoint modelSquare);
    void ShowCtrl_MNGMouseUp();

    // Sounds.
    void PlaySoundOfSel();
    void PlaySoundOfGo();
    void PlaySoundOfEat();
    void PlaySoundOfGent();

    TKXCCBoard& the_board() { return *board_; }
    const TKXCCBoard& the_board() const { return *board_; }
    TKXCCPaintCtrl& paint_ctrl() { return *paint_; }
    const TKXCCPaintCtrl& paint_ctrl() const { return *paint_; }
    QLabel& Label_Hint() const;
    QWidget* ctl_parent() const { return parent_; }
    const CXCCMovPs& last_MovPos() const { return lastMove_; }
    int mouse_X() const { return mouse_.x(); }
    int mouse_Y() const { return mouse_.y(); }

    QPoint sel_pos{-1, -1};
    qint32 Room_ID = 0;
    qint32 Mng_Mode = 0;

protected:
    // The mouse on the mark layer, for the derived managers; the base hides
    // the coordinate hint on every release before calling the release hook.
    virtual void ShowCtrl_MNGMouseDown(QMouseEvent& event);
    virtual void ShowCtrl_MNGMouseMove(QMouseEvent& event);
    virtual void ShowCtrl_MNGMouseRelease(QMouseEvent& event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The model square of a left click; a right click shows the coordinate
    // hint instead. Nothing off the board.
    std::optional<QPoint> clickedSquare(QMouseEvent& event);
    // A click on a board in a game: with no selection a piece of colour (of
    // any colour for 0) is selected; another piece of that colour (of the
    // selection's for 0) takes the selection. True when the click is the
    // target of a move from sel_pos.
    bool pickOrTarget(QPoint model, qint32 colour);
    TKXGoResourceMIX& resource_Mix() const { return resmix_; }
    const platform::LanguageTexts& texts() const { return texts_; }
    void set_LastMove(const CXCCMovPs* move);
    // Set-up and lesson boards: a set-up piece placed on a model square (a
    // red or black piece of a kind; the model checks the square) and drawn,
    // the last one taken off again, a record's first position (its set-up
    // pieces, or the opening position), and letter marks drawn.
    static bool is_SetUpPiece(const CXCCStone& piece);
    bool place_SetUpPiece(const CXCCStone& piece, QPoint model);
    bool remove_LastSetUpPiece();
    void show_RecordStart(const QList<CXCCStone>& setUp);
    void draw_CharMarks(const QList<KXCC_MARK>& marks);

private:
    void draw_Marks();
    void draw_Piece(QPoint model);
    void play(const QByteArray& wave);
    void set_LayerCursor(bool onBoard);

    QWidget* parent_;
    TKXGoResourceMIX& resmix_;
    const platform::LanguageTexts& texts_;
    TKXGoSoundOutput& sound_;
    std::unique_ptr<TKXCCPaintCtrl> paint_;
    std::unique_ptr<TKXCCBoard> board_;
    QPointer<QLabel> hint_;
    QObject* markLayer_ = nullptr;  // the painter's mark layer, for the event filter
    CXCCMovPs lastMove_;
    QPoint mouse_{-1, -1};
    bool is_playSound = true;
    bool is_RedDown = true;
};

}  // namespace cchess
