#pragma once

#include "CKXGoBoard.h"
#include "CKXGoShowLayerCtrl.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMouseEvent;
class QPainter;
class QWidget;
class TKXGoResourceMIX;
class TKXQueryBoxes;

namespace platform {
class LanguageTexts;
}

// What a board manager needs of the window that hosts it.
struct TKXGoShowServices {
    const platform::LanguageTexts& lang;
    TKXQueryBoxes& boxes;
    TKXGoSoundOutput& sound;
    // INFO_SKIN_MOUSEDTIMG: 1 no cursor, 2 a translucent square, 3 a translucent stone.
    int mouseCursorStyle = 3;
    // The setting as it stands now, read at each painting of the cursor
    // when given (a changed setting then reaches an open board).
    std::function<int()> currentCursorStyle;
};

// The six counts of a territory estimate.
struct TKXGoOrbitCounts {
    int live_black = 0;
    int live_white = 0;
    int score_black = 0;
    int score_white = 0;
    int dead_black = 0;
    int dead_white = 0;
    // In the order the rooms list them.
    QList<int> toList() const { return {live_black, live_white, score_black, score_white, dead_black, dead_white}; }
};

// The base of every Go board manager: one board model joined with one layered
// painter inside a parent control. It plays single stones with captures,
// last-move marks and sounds, turns mouse pixels into board points, places
// handicap stones, and draws the engine's territory estimate. The rooms'
// managers derive from it and override the virtual operations below: the
// repaint, the point click and the mouse handlers; the rest is shared.
class TKXGoShowManager : public QObject {
    Q_OBJECT
public:
    TKXGoShowManager(QWidget* owner, TKXGoResourceMIX& resmix, int goroad, const TKXGoShowServices& services,
                     bool smallboard = false);
    ~TKXGoShowManager() override;

    // Playing and drawing stones.
    int game_StepOne(int x, int y, int colour);
    void draw_PutStone(int x, int y, int colour);
    void draw_RemoveStone(int x, int y);
    void add_BoardStone(int x, int y, int colour);
    void add_YieldStone(int x, int y);
    void game_setYieldStone(int count);
    // The handicap points of a count on a board size, in placing order; empty
    // for a count outside 2..9 or a size without the star points they need.
    static QList<QPoint> yieldPoints(int count, int road);

    // Pixels of the board picture to a point; (-1, -1) for none.
    QPoint get_MouseBoardPos(int X, int Y) const;

    // Territory estimate: the six counts, or nothing when the engine failed
    // (then the user is told and the shown estimate stays as it was).
    std::optional<QList<int>> orbit_calc();
    // The counts of an owner map (per point: positive black's, negative white's).
    static TKXGoOrbitCounts count_Orbit(const TKXGoBoard& board, const QList<qint32>& owners);
    void draw_orbit();
    void orbit_cancel();

    void draw_boardcod();
    void game_resetRoad(int size);
    void reset_GoImg(TKXGoResourceMIX& mix);
    void set_Resize();
    void set_Visible(bool show);
    int get_BoardImgLeft() const;
    int get_BoardImgWidth() const;
    int get_NowStoneIndex() const;
    void to_paintNum();

    void PlaySoundOfGo();
    void PlaySoundOfPass();
    void PlaySoundOfEatOne();
    void PlaySoundOfEatMore();

    void ShowCtrl_CodLayerPaint(QPainter& painter) const;

    // Operations the rooms' managers override.
    // Full repaint of stones, numbers and (when shown) the estimate.
    virtual void to_Repaint();
    // A click on a board point.
    virtual void on_BoardClick(QPoint point, Qt::MouseButton button);
    // The mouse over the board: the cursor follows the point under it.
    virtual void on_BoardMouseMove(QPoint point);
    virtual void on_BoardMouseLeave();
    // A mouse button released over the board: the coordinate hint goes.
    virtual void on_BoardMouseUp();
    // Tells the user something about the board (a failed estimate).
    virtual void show_Notice(const QString& text);

    // The screen cursor over the board: the default one, the stone cursor of
    // a side, the stop cursor, the hand.
    enum class BoardCursor { Standard, BlackStone, WhiteStone, Stop, Hand };
    BoardCursor boardCursor() const { return cursor_; }

    TKXGoBoard& Logic_Board() { return *logic_board; }
    const TKXGoBoard& Logic_Board() const { return *logic_board; }
    TKXGoShowLayerCtrl& Ctrl_Show() { return *ctrl_show; }
    const TKXGoShowLayerCtrl& Ctrl_Show() const { return *ctrl_show; }
    QLabel& Label_Hint() const { return *label_hint; }
    QWidget* ctl_parent() const { return parent_; }
    const QList<int>& BK_Oribt() const { return bk_oribt; }
    bool IsOrbit_Judge() const { return is_orbit_judge; }
    int Go_Road() const { return go_road; }
    int mouse_X() const { return mouse_point.x(); }
    int mouse_Y() const { return mouse_point.y(); }

    bool Is_SoundPlay = true;
    int Mark_Last = 0;
    bool Is_BlackTurn = true;
    int Now_Mod = 0;
    bool Is_MouseCrt = false;
    int Room_ID = 0;

protected:
    // The coordinate hint of a point, its left-top 12 pixels right of the
    // mouse on the board picture: " D , 16  " on a press, " - D , 16 - "
    // while it follows a moving mouse where a board says so.
    enum class HintText { Press, Moving };
    void show_PointHint(QPoint point, HintText text = HintText::Press);
    // While the hint is shown it moves with the mouse over board points.
    void follow_PointHint(QPoint point, HintText text);
    void set_BoardCursor(BoardCursor cursor);
    // Where a stone may go: over an empty point the stone cursor of the side
    // to move and the hover stone there; elsewhere the stop cursor, no hover.
    void show_StoneCursor(QPoint point);
    // No hover stone, the cursor given.
    void show_NoStoneCursor(BoardCursor cursor);
    bool eventFilter(QObject* watched, QEvent* event) override;
    const TKXGoShowServices& services() const { return services_; }
    TKXGoResourceMIX& resource_Mix() const { return *resource_mix; }

private:
    void ini_HintLabel();
    void repaint_Neighbours(int x, int y);
    void play_Wave(const QByteArray& wave);
    void set_MousePoint(QPoint point);

    QWidget* parent_;
    TKXGoResourceMIX* resource_mix;
    TKXGoShowServices services_;
    int go_road;
    std::unique_ptr<TKXGoBoard> logic_board;
    std::unique_ptr<TKXGoShowLayerCtrl> ctrl_show;
    QLabel* label_hint = nullptr;  // a child of the parent
    std::unique_ptr<TKXGoOwnedChild> owned_label;
    QList<int> bk_oribt;
    bool is_orbit_judge = false;
    QPoint mouse_point{-1, -1};
    // The mouse on the board picture, as the last press or move left it.
    QPoint mouse_pixel;
    BoardCursor cursor_ = BoardCursor::Standard;
};
