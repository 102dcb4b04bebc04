/*
 * Joins a board model to a layered painter and carries actions both ways. Mouse events from the
 * cursor layer become board points for the virtual handlers, while moves go to the model first and
 * are then drawn from what it reports. Drawing steps read stone colours back from the model, so it
 * has to be changed before the painter is called. The hover point, the last-move mode and the
 * stored estimate live here, so a full repaint can rebuild the picture after a resize or a margin
 * change. A resize of the parent triggers that repaint through an event filter.
 */
#include "CKXGoShowManager.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include "client/controls/CKXPlainLabel.h"

// Keeps a pointer to the resource set and a copy of the services struct, whose members include
// references, so the resources, texts, boxes and sound output must all outlive the manager.
TKXGoShowManager::TKXGoShowManager(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                   const TKXGoShowServices& services, bool smallboard)
    : Is_MouseCrt(resmix.is_mouseCrt),
      parent_(owner),
      resource_mix(&resmix),
      services_(services),
      go_road(goroad),
      logic_board(std::make_unique<TKXGoBoard>(goroad)),
      ctrl_show(std::make_unique<TKXGoShowLayerCtrl>(owner, resmix, goroad, smallboard)) {
    ctrl_show->set_MouseCursorStyle(services_.mouseCursorStyle);
    ini_HintLabel();
    ctrl_show->set_MouseHooks({
        [this](QMouseEvent& e) {
            // The pixel is stored before the handler runs because show_PointHint places the label
            // from it. Presses that hit no point stop here, while moves are passed on even as (-1,
            // -1) so that the hover can be cleared.
            mouse_pixel = e.position().toPoint();
            const QPoint p = get_MouseBoardPos(mouse_pixel.x(), mouse_pixel.y());
            if (p.x() >= 0) on_BoardClick(p, e.button());
        },
        [this](QMouseEvent& e) {
            mouse_pixel = e.position().toPoint();
            on_BoardMouseMove(get_MouseBoardPos(mouse_pixel.x(), mouse_pixel.y()));
        },
        [this](QMouseEvent&) { on_BoardMouseUp(); },
        [this] { on_BoardMouseLeave(); },
    });
    // Installed last, so a resize can't reach eventFilter before the painter and the label exist.
    if (parent_) parent_->installEventFilter(this);
}

TKXGoShowManager::~TKXGoShowManager() {
    // Taken off before the members are destroyed, since a resize arriving later would use a
    // painter that is already gone.
    if (parent_) parent_->removeEventFilter(this);
}

void TKXGoShowManager::ini_HintLabel() {
    label_hint = new TKXPlainLabel(parent_);
    // The label has two possible owners: the parent widget as its Qt parent, and this holder. The
    // holder's QPointer turns null if the parent deletes the label first, which prevents a double
    // delete.
    owned_label = std::make_unique<TKXGoOwnedChild>(label_hint);
    label_hint->setObjectName(QStringLiteral("Label_Hint"));
    label_hint->setAutoFillBackground(true);
    QPalette palette = label_hint->palette();
    palette.setColor(QPalette::Window, QColor(0x07, 0x42, 0x7C));
    palette.setColor(QPalette::WindowText, Qt::white);
    label_hint->setPalette(palette);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    label_hint->setFont(font);
    label_hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_hint->resize(100, 24);
    label_hint->hide();
    ctrl_show->set_CursorPaint([this](QPainter& painter) { ShowCtrl_CodLayerPaint(painter); });
}

bool TKXGoShowManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent_ && event->type() == QEvent::Resize) {
        // The layout must be renewed before the stones are drawn, as their cells depend on the new
        // size. The event is then handed to the base class, so the parent still handles its own
        // resize.
        set_Resize();
        to_Repaint();
    }
    return QObject::eventFilter(watched, event);
}

// ---- stones ----

int TKXGoShowManager::game_StepOne(int x, int y, int colour) {
    // Plays one move and returns 1, or -1 with nothing drawn when the model gives an empty list or
    // a first entry with negative x. Entries from index 1 on are the captured stones to take off
    // the picture.
    QList<QPoint> result;
    logic_board->set_Stone(x, y, colour, result);
    if (result.isEmpty() || result.first().x() < 0) return -1;
    for (qsizetype k = 1; k < result.size(); ++k) draw_RemoveStone(result[k].x(), result[k].y());
    draw_PutStone(x, y, colour);

    const auto& moves = logic_board->play_history().stone_id;
    const int n = int(moves.size());
    // Mode 0 puts a mark on the last stone, mode 1 numbers the moves, and mode 2 numbers the last
    // one only.
    if (Mark_Last == 0)
        ctrl_show->Draw_PloyMark(x, y, colour);
    else
        ctrl_show->Draw_StoneNum(x, y, colour, n, Mark_Last == 2);
    // The stone before this one loses its last-move look. In mode 1 it is redrawn with its own
    // number, so after move 12 the earlier stone gets 11. In the other modes, or if its point is
    // now empty, the mark is cleared. Entries with no colour or a negative position have nothing
    // on the board to update.
    if (n >= 2) {
        const TKXGoStone& previous = moves[n - 2];
        if (previous.st_color != gocolour::Empty && previous.pos_x >= 0 && previous.pos_y >= 0) {
            const int now = logic_board->get_StoneColor(previous.pos_x, previous.pos_y);
            if (Mark_Last != 1 || now == gocolour::Empty)
                ctrl_show->Draw_ClearMark(previous.pos_x, previous.pos_y);
            else
                ctrl_show->Draw_StoneNum(previous.pos_x, previous.pos_y, now, n - 1, true);
        }
    }
    if (Is_SoundPlay) {
        // The first entry isn't a capture, so a list of three means two stones taken and plays the
        // sound for several.
        const qsizetype captured = result.size() - 1;
        if (captured == 0)
            PlaySoundOfGo();
        else if (captured == 1)
            PlaySoundOfEatOne();
        else
            PlaySoundOfEatMore();
    }
    return 1;
}

void TKXGoShowManager::draw_PutStone(int x, int y, int colour) {
    ctrl_show->Draw_Stone(x, y, colour);
    repaint_Neighbours(x, y);
}

void TKXGoShowManager::draw_RemoveStone(int x, int y) {
    ctrl_show->Draw_ClearStone(x, y);
    repaint_Neighbours(x, y);
}

// A shadow reaches into the cells to the right, below and diagonally below right, so drawing or
// clearing a stone there can spoil its neighbours. Those that hold stones are painted again;
// without shadows, or on a small board, there is nothing to mend.
void TKXGoShowManager::repaint_Neighbours(int x, int y) {
    if (ctrl_show->shadow() <= 0 || ctrl_show->is_SmallBoard()) return;
    for (const QPoint& p : {QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)}) {
        const int colour = logic_board->get_StoneColor(p.x(), p.y());
        if (ctrl_show->is_OnBoard(p.x(), p.y()) && colour != gocolour::Empty)
            ctrl_show->Paint_Stone(p.x(), p.y(), colour, true);
    }
}

// Sets a stone up without the move handling of game_StepOne: no captures are drawn, no last-move
// mark is moved and no sound is played.
void TKXGoShowManager::add_BoardStone(int x, int y, int colour) {
    logic_board->add_Stone(x, y, colour);
    draw_PutStone(x, y, colour);
}

void TKXGoShowManager::add_YieldStone(int x, int y) { add_BoardStone(x, y, gocolour::Black); }

QList<QPoint> TKXGoShowManager::yieldPoints(int count, int road) {
    // The placing order of the 19-line board, as line classes: 0 near, 1 centre, 2 far.
    static const QPoint order[] = {{2, 0}, {0, 2}, {0, 0}, {2, 2}, {1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}};
    // Which of the points above each count takes, in placing order.
    static const QList<QList<int>> taken = {{0, 1},
                                            {0, 1, 2},
                                            {0, 1, 2, 3},
                                            {0, 1, 2, 3, 4},
                                            {0, 1, 2, 3, 5, 6},
                                            {0, 1, 2, 3, 5, 6, 4},
                                            {0, 1, 2, 3, 5, 6, 7, 8},
                                            {0, 1, 2, 3, 5, 6, 7, 4, 8}};
    // Odd sizes of 7 lines and more have a centre and star points on both sides of it.
    if (count < 2 || count > 9 || road < 7 || road % 2 == 0) return {};
    // On 19 lines the three classes are 3, 9 and 15, so two stones go to (15, 3) and (3, 15). On 9
    // lines they are 2, 4 and 6.
    const int near = road >= 13 ? 3 : 2;
    const int lines[3] = {near, road / 2, road - 1 - near};
    QList<QPoint> points;
    for (int k : taken[count - 2]) points.append({lines[order[k].x()], lines[order[k].y()]});
    return points;
}

// Records each point in both history lists as well as on the board. A count or size that
// yieldPoints rejects gives an empty list, so nothing is placed.
void TKXGoShowManager::game_setYieldStone(int count) {
    for (const QPoint& p : yieldPoints(count, go_road)) {
        add_YieldStone(p.x(), p.y());
        auto& history = logic_board->play_history();
        history.yield_stones.append(p);
        history.add_stones.append(TKXGoStone(p.x(), p.y(), gocolour::Black));
    }
}

// ---- mouse ----

QPoint TKXGoShowManager::get_MouseBoardPos(int X, int Y) const {
    const int m = ctrl_show->board_presize();
    const int w = ctrl_show->board_Width();
    // The margins and their border pixels belong to no point.
    if (!(m < X && X < w - m && m < Y && Y < w - m) || go_road <= 0) return {-1, -1};
    const int cell = ctrl_show->cell_Size();
    const int column = (X - m) / cell;
    const int row = (Y - m) / cell;
    // Cells are whole pixels, so a leftover strip at the right or bottom could otherwise give an
    // index equal to go_road.
    if (column >= go_road || row >= go_road) return {-1, -1};
    if (Is_MouseCrt) {
        // In this mode only the middle of a cell counts. With a cell of 30, q is 7 and offsets 7
        // to 21 are accepted, so a mouse near the edge between two points picks neither.
        const int q = cell / 4;
        const int ox = (X - m) % cell;
        const int oy = (Y - m) % cell;
        if (ox < q || ox > 3 * q || oy < q || oy > 3 * q) return {-1, -1};
    }
    return {column, row};
}

void TKXGoShowManager::on_BoardClick(QPoint, Qt::MouseButton) {}

void TKXGoShowManager::on_BoardMouseMove(QPoint point) { set_MousePoint(point); }

void TKXGoShowManager::on_BoardMouseLeave() { set_MousePoint({-1, -1}); }

void TKXGoShowManager::on_BoardMouseUp() { label_hint->hide(); }

void TKXGoShowManager::show_PointHint(QPoint point, HintText text) {
    // Column 3, row 15 reads "D , 16". Letters run on without a gap, so column 8 is I. The point
    // must be on the board, as a negative column would give a character before A.
    const QString where = QChar(u'A' + point.x()) + QStringLiteral(" , ") + QString::number(point.y() + 1);
    label_hint->setText(text == HintText::Moving ? QStringLiteral(" - ") + where + QStringLiteral(" - ")
                                                 : u' ' + where + QStringLiteral("  "));
    label_hint->adjustSize();
    const QPoint at = mouse_pixel + QPoint(12, 0);
    // The stored pixel is relative to the cursor layer but the label is a child of the parent,
    // hence the mapping.
    label_hint->move(parent_ ? ctrl_show->ctl_codlayer().mapTo(parent_, at) : at);
    label_hint->raise();
    label_hint->show();
}

void TKXGoShowManager::set_BoardCursor(BoardCursor cursor) {
    cursor_ = cursor;
    const auto stone = [](const QImage& picture) {
        // A missing stone picture falls back to the hand, so the pointer stays visible.
        return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(picture));
    };
    QWidget& layer = ctrl_show->ctl_codlayer();
    switch (cursor) {
    case BoardCursor::Standard: layer.setCursor(Qt::ArrowCursor); break;
    case BoardCursor::BlackStone: layer.setCursor(stone(resource_mix->CURSOR_BK)); break;
    case BoardCursor::WhiteStone: layer.setCursor(stone(resource_mix->CURSOR_WT)); break;
    case BoardCursor::Stop: layer.setCursor(Qt::ForbiddenCursor); break;
    case BoardCursor::Hand: layer.setCursor(Qt::PointingHandCursor); break;
    }
}

void TKXGoShowManager::show_StoneCursor(QPoint point) {
    // The negative test comes first, so the model isn't asked about a point off the board.
    if (point.x() < 0 || logic_board->get_StoneColor(point.x(), point.y()) != gocolour::Empty) {
        show_NoStoneCursor(BoardCursor::Stop);
        return;
    }
    set_BoardCursor(Is_BlackTurn ? BoardCursor::BlackStone : BoardCursor::WhiteStone);
    set_MousePoint(point);
}

void TKXGoShowManager::show_NoStoneCursor(BoardCursor cursor) {
    set_BoardCursor(cursor);
    set_MousePoint({-1, -1});
}

void TKXGoShowManager::follow_PointHint(QPoint point, HintText text) {
    if (label_hint->isVisible() && point.x() >= 0) show_PointHint(point, text);
}

void TKXGoShowManager::set_MousePoint(QPoint point) {
    if (point == mouse_point) return;
    // Both places need repainting: the old one to erase the hover stone, the new one to show it.
    // An unchanged point returns early, which spares a repaint for every pixel moved within a
    // cell.
    ctrl_show->invalidate_Cursor(mouse_point.x(), mouse_point.y());
    mouse_point = point;
    ctrl_show->invalidate_Cursor(mouse_point.x(), mouse_point.y());
}

void TKXGoShowManager::ShowCtrl_CodLayerPaint(QPainter& painter) const {
    // When the callback is empty, the style set in the constructor stays in force.
    if (services_.currentCursorStyle) ctrl_show->set_MouseCursorStyle(services_.currentCursorStyle());
    ctrl_show->Draw_MousePostion(painter, mouse_point.x(), mouse_point.y(), Is_BlackTurn);
}

// ---- territory estimate ----

TKXGoOrbitCounts TKXGoShowManager::count_Orbit(const TKXGoBoard& board, const QList<qint32>& owners) {
    // Owners are indexed as x * road + y. A dead stone counts twice for the other side, once as
    // territory and once as a prisoner. With 10 empty points and 3 dead white stones in black's
    // area, and a board dead_white of 2, black scores 13 + 3 + 2 = 18.
    TKXGoOrbitCounts counts;
    const int road = board.board_road();
    int territoryBlack = 0;
    int territoryWhite = 0;
    int stonesBlack = 0;
    int stonesWhite = 0;
    for (int i = 0; i < int(owners.size()); ++i) {
        const int colour = board.get_StoneColor(i / road, i % road);
        const qint32 owner = owners[i];
        if (owner > 0) {
            territoryBlack += colour != gocolour::Black ? 1 : 0;
            counts.dead_white += colour == gocolour::White ? 1 : 0;
        } else if (owner < 0) {
            territoryWhite += colour != gocolour::White ? 1 : 0;
            counts.dead_black += colour == gocolour::Black ? 1 : 0;
        }
        stonesBlack += colour == gocolour::Black ? 1 : 0;
        stonesWhite += colour == gocolour::White ? 1 : 0;
    }
    counts.live_black = stonesBlack - counts.dead_black;
    counts.live_white = stonesWhite - counts.dead_white;
    counts.score_black = territoryBlack + counts.dead_white + board.dead_white();
    counts.score_white = territoryWhite + counts.dead_black + board.dead_black();
    return counts;
}

std::optional<QList<int>> TKXGoShowManager::orbit_calc() {
    const int road = logic_board->board_road();
    const int points = road * road;
    QList<qint32> position(points, 0);
    for (int i = 0; i < points; ++i) {
        const int colour = logic_board->get_StoneColor(i / road, i % road);
        // The engine's input uses 1 for black and 2 for white, unlike its answer, where the sign
        // tells the owner.
        position[i] = colour == gocolour::Black ? 1 : colour == gocolour::White ? 2 : 0;
    }
    QList<qint32> owners;
    if (points == 0 || !resource_mix->do_DllJudge(position, road, owners) || owners.size() != points) {
        // Said, not silent: without a word a failed estimate looks like a dead button.
        show_Notice(services_.lang.text(QStringLiteral("MSG_ORBITJUDGE_FAIL")));
        return std::nullopt;
    }
    // Stored state changes only after the checks above have passed, so a failure leaves the
    // earlier estimate intact. Owners are reduced to 1, -1 or 0 here, while count_Orbit gets the
    // raw list and looks only at signs.
    bk_oribt.clear();
    for (const qint32 owner : owners) bk_oribt.append(owner > 0 ? 1 : owner < 0 ? -1 : 0);
    is_orbit_judge = true;
    const TKXGoOrbitCounts counts = count_Orbit(*logic_board, owners);
    draw_orbit();
    return counts.toList();
}

void TKXGoShowManager::draw_orbit() {
    // Old marks go first, or points that changed owner would keep them. A side's own stones get no
    // mark in its area; empty points and the other side's stones there do.
    ctrl_show->ini_MarkRecLayer();
    const int road = logic_board->board_road();
    for (int i = 0; i < int(bk_oribt.size()) && road > 0; ++i) {
        const int x = i / road;
        const int y = i % road;
        const int owner = bk_oribt[i];
        const int colour = logic_board->get_StoneColor(x, y);
        if (owner > 0 && colour != gocolour::Black)
            ctrl_show->Draw_RectMark(x, y, gocolour::Black);
        else if (owner < 0 && colour != gocolour::White)
            ctrl_show->Draw_RectMark(x, y, gocolour::White);
    }
}

void TKXGoShowManager::orbit_cancel() {
    // Dropping the flag keeps later repaints from bringing the marks back, though the owner list
    // itself stays.
    is_orbit_judge = false;
    ctrl_show->ini_MarkRecLayer();
}

void TKXGoShowManager::show_Notice(const QString& text) {
    TKXQueryRequest request;
    request.text = text;
    request.onlyQuit = true;
    services_.boxes.ask(request);
}

// ---- view ----

void TKXGoShowManager::to_Repaint() {
    ctrl_show->draw_AllStones(*logic_board, Mark_Last);
    // The virtual to_Repaint also runs on resize and margin changes, so a shown estimate survives
    // them.
    if (is_orbit_judge) draw_orbit();
}

// The board is drawn afresh with the new margin, which clears its layers:
// the position goes back on them.
void TKXGoShowManager::draw_boardcod() {
    ctrl_show->todraw_boardcod();
    to_Repaint();
}

void TKXGoShowManager::game_resetRoad(int size) {
    go_road = size;
    // Model and painter must get the same size. The stored estimate is dropped as well, because
    // its indexes were built with the old number of lines.
    logic_board->set_BoardRoad(size);
    ctrl_show->game_resetRoad(size);
    ctrl_show->clear_paintbox();
    bk_oribt.clear();
    is_orbit_judge = false;
    mouse_point = {-1, -1};
}

void TKXGoShowManager::reset_GoImg(TKXGoResourceMIX& mix) {
    resource_mix = &mix;
    Is_MouseCrt = mix.is_mouseCrt;
    ctrl_show->reset_GoImg(mix);
    ctrl_show->Draw_BakImage();
}

void TKXGoShowManager::set_Resize() { ctrl_show->resize_board(); }

void TKXGoShowManager::set_Visible(bool show) { ctrl_show->set_Visible(show); }

int TKXGoShowManager::get_BoardImgLeft() const { return ctrl_show->board_Bounds().left(); }

int TKXGoShowManager::get_BoardImgWidth() const { return ctrl_show->board_Width(); }

int TKXGoShowManager::get_NowStoneIndex() const { return int(logic_board->play_history().stone_id.size()); }

void TKXGoShowManager::to_paintNum() {
    // Steps through the modes 0, 1, 2 and back to 0, then redraws the numbers for the whole
    // position.
    Mark_Last = (Mark_Last + 1) % 3;
    ctrl_show->draw_AllNums(*logic_board, Mark_Last);
}

// ---- sounds ----

void TKXGoShowManager::play_Wave(const QByteArray& wave) { services_.sound.play_Wave(wave); }

void TKXGoShowManager::PlaySoundOfGo() { play_Wave(resource_mix->WAVEHANDLE_GO); }

void TKXGoShowManager::PlaySoundOfPass() { play_Wave(resource_mix->WAVEHANDLE_PASS); }

void TKXGoShowManager::PlaySoundOfEatOne() { play_Wave(resource_mix->WAVEHANDLE_EATONE); }

void TKXGoShowManager::PlaySoundOfEatMore() { play_Wave(resource_mix->WAVEHANDLE_EATMORE); }
