/*
 * Runs one game on top of the board model, with Now_Mod as the state that decides which input is
 * accepted. A local click goes through play_OwnMove or the marking methods, which change the board
 * first and then send the action through host_; moves and marks from the network enter by their
 * own methods and are not sent again. Is_BlackTurn holds the colour to move, Game_Turn whether the
 * local player moves, and both flip together for an accepted move or pass in play. The LkOn
 * methods follow a watched game and take the colour from the message. Counting draws its marks
 * from the board model's area codes.
 */
#include "CKXGoGamePlayManager.h"

#include "CKXGoSGFInfo.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QWidget>

#include <algorithm>

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

// Area codes of the board model's counting.
constexpr int kAreaNeutral = -1;

// Results of the board model's mark_DBAlive.
constexpr int kSharedMark = 7;
constexpr int kSharedCleared = 10;

bool isColour(int col) { return col == Black || col == White; }

// The area codes that belong to a side while marking shared points.
bool isOwnArea(int code, int colour) {
    // Only codes tied to the given colour pass: for black, code 5 is accepted while 6 is refused.
    // The neutral code -1 belongs to neither side, so callers have to allow it separately.
    if (colour == Black) return code == 1 || code == 5 || code == 8;
    if (colour == White) return code == 2 || code == 6 || code == 9;
    return false;
}

}  // namespace

TKXGoGamePlayManager::TKXGoGamePlayManager(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                           const TKXGoShowServices& services, TKXGoGamePlayHost& host)
    : TKXGoShowManager(owner, resmix, goroad, services), host_(host), sgf_info(std::make_unique<TKXGoSGFInfo>()) {
    Now_Mod = kModNoGame;
    Room_ID = -1;
    Game_Turn = true;
}

// Defined where the full TKXGoSGFInfo type is included, because destroying the unique_ptr needs
// the complete type.
TKXGoGamePlayManager::~TKXGoGamePlayManager() = default;

// ---- game ----

bool TKXGoGamePlayManager::game_setRule(const TKXGOGameRuleInfo& ruleinfo) {
    // Everything is checked before game_rule is touched, so a refused rule leaves the earlier one
    // in force. white_yield may reach the number of points on the board, 361 for size 19.
    if (!TKXGOGameRuleInfo::get_IsCrtGoRoad(ruleinfo.game_road) || ruleinfo.yield_count < 0 ||
        ruleinfo.yield_count > 9 || ruleinfo.stone_col < 0 || ruleinfo.stone_col > 2 || ruleinfo.white_yield < 0 ||
        ruleinfo.white_yield > ruleinfo.game_road * ruleinfo.game_road)
        return false;
    game_rule.set_Rule(&ruleinfo);
    return true;
}

void TKXGoGamePlayManager::clear_Board() {
    sgf_info->initial_sgf();
    Is_BlackTurn = true;
    Game_Turn = true;
    Now_Mod = kModNoGame;
    game_resetRoad(Go_Road());
}

void TKXGoGamePlayManager::game_Start() {
    if (Go_Road() != game_rule.game_road) game_resetRoad(game_rule.game_road);
    // clear_Board sets Now_Mod to kModNoGame and both turn flags to true, so it has to run before
    // the mode and the turns of the new game are set.
    clear_Board();
    Now_Mod = kModPlaying;
    Is_BlackTurn = true;
    orbit_cancel();
    if (game_rule.yield_count < 2) {
        // Without a handicap black moves first, so the local player starts unless stone_col is
        // white; a stone_col of 0 starts too.
        Game_Turn = game_rule.stone_col != White;
        Is_MouseCrt = resource_Mix().is_mouseCrt;
    } else {
        // The handicap stones stand in for black's first move, so white is to move and only a
        // local white player gets the turn.
        Is_BlackTurn = false;
        game_setYieldStone(game_rule.yield_count);
        Game_Turn = game_rule.stone_col == White;
    }
}

void TKXGoGamePlayManager::game_Over() {
    Now_Mod = kModNoGame;
    IS_INDISCONT = false;
}

void TKXGoGamePlayManager::game_Pause() {
    temp_mod = Now_Mod;
    Now_Mod = kModPaused;
}

// Needs an earlier game_Pause, which stores the mode restored here; a game paused during counting
// goes back to counting.
void TKXGoGamePlayManager::game_Continue() { Now_Mod = temp_mod; }

bool TKXGoGamePlayManager::is_InGaming() const {
    return Now_Mod == kModPlaying || Now_Mod == kModCounting || Now_Mod == kModPaused;
}

bool TKXGoGamePlayManager::can_DoRegret() const { return Logic_Board().play_history().stone_id.size() >= 2; }

void TKXGoGamePlayManager::ini_StonesInfo(int gmroad, int ydsize) {
    game_resetRoad(gmroad);
    if (ydsize > 1) game_setYieldStone(ydsize);
    to_Repaint();
}

bool TKXGoGamePlayManager::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids) {
    // The whole record is checked before any stone is replayed, so a bad colour in the last entry
    // can't leave half a game on the board.
    const bool valid =
        TKXGOGameRuleInfo::get_IsCrtGoRoad(gmroad) && stids.size() <= kMaxRecordMoves &&
        std::all_of(stids.begin(), stids.end(), [](const TKXGoStone& s) { return isColour(s.st_color); });
    if (!valid) {
        // A refused record still resets the board; the current size stands in when the given one
        // is invalid.
        game_resetRoad(TKXGOGameRuleInfo::get_IsCrtGoRoad(gmroad) ? gmroad : Go_Road());
        to_Repaint();
        return false;
    }
    game_resetRoad(gmroad);
    if (ydsize > 1) game_setYieldStone(ydsize);
    TKXGoBoard& board = Logic_Board();
    QList<QPoint> captured;
    // Replays straight on the model, without drawing each step; the repaint at the end shows the
    // result. A point off the board counts as a pass, and a stone the rules refuse leaves the
    // position unchanged while the replay goes on.
    for (const TKXGoStone& s : stids) {
        if (is_OnBoard(s.pos_x, s.pos_y))
            board.set_Stone(s.pos_x, s.pos_y, s.st_color, captured);
        else
            board.pass_One(s.st_color);
    }
    // The side to move is the opposite of the last entry's colour. With no entries it follows the
    // handicap: black for a ydsize of 0 or 1, white from 2 on.
    Is_BlackTurn = stids.isEmpty() ? ydsize < 2 : stids.last().st_color != Black;
    to_Repaint();
    return true;
}

bool TKXGoGamePlayManager::is_OnBoard(int x, int y) const {
    return x >= 0 && y >= 0 && x < Logic_Board().board_road() && y < Logic_Board().board_road();
}

// ---- moves ----

int TKXGoGamePlayManager::game_GoStone(int posx, int posy, int stcol) {
    const int toMove = Is_BlackTurn ? Black : White;
    // A network move is taken only when it isn't the local player's turn and its colour is the
    // side to move. It is also accepted while paused, unlike a local click.
    if ((Now_Mod != kModPlaying && Now_Mod != kModPaused) || Game_Turn || stcol != toMove || !is_OnBoard(posx, posy))
        return -1;
    if (game_StepOne(posx, posy, stcol) < 0) return -1;
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    host_.boardNotice(posx, posy, stcol);
    return 1;
}

void TKXGoGamePlayManager::play_OwnMove(QPoint point) {
    // The colour is kept before the turn flips, so the message and the notice both name the side
    // that moved.
    const int colour = Is_BlackTurn ? Black : White;
    if (game_StepOne(point.x(), point.y(), colour) < 0) return;
    on_BoardMouseLeave();
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    const auto [base, periods] = host_.get_BsTimeAndSctCt();
    host_.sendTrs(kTrsPlayStone, {room(), QString::number(colour), QString::number(point.x()),
                                  QString::number(point.y()), QString::number(base), QString::number(periods)});
    host_.boardNotice(point.x(), point.y(), colour);
}

void TKXGoGamePlayManager::clear_PreviousMark() {
    const auto& moves = Logic_Board().play_history().stone_id;
    // In style 1 the stones carry move numbers, which stay; other styles mark only the last move.
    if (Mark_Last == 1 || moves.isEmpty()) return;
    const TKXGoStone& last = moves.last();
    if (is_OnBoard(last.pos_x, last.pos_y)) Ctrl_Show().Draw_ClearMark(last.pos_x, last.pos_y);
}

void TKXGoGamePlayManager::play_Pass(int colour) {
    // Must come before pass_One: afterwards the last history entry is the pass, which has no
    // point, and the old mark could no longer be found.
    clear_PreviousMark();
    Logic_Board().pass_One(colour);
    if (Is_SoundPlay) PlaySoundOfPass();
}

int TKXGoGamePlayManager::game_PassOne(bool isnet) {
    // Game_Turn must be the opposite of isnet: a local pass (false) needs the local turn, a
    // network pass (true) needs the other side's.
    if (Now_Mod != kModPlaying || Game_Turn == isnet) return -1;
    play_Pass(Is_BlackTurn ? Black : White);
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    return 1;
}

// One take-back step: the undone stone is erased, the stones it had
// captured come back (numbered in style 1) and, when markLast, the new last
// move is marked in the normal colour; false when nothing was taken back.
bool TKXGoGamePlayManager::regret_Step(bool markLast) {
    const QList<QPoint> points = Logic_Board().play_Reback();
    if (points.isEmpty()) return false;
    // A pass that was taken back comes as (-1, -1), so there is no stone to erase.
    if (is_OnBoard(points.first().x(), points.first().y())) draw_RemoveStone(points.first().x(), points.first().y());
    for (qsizetype k = 1; k < points.size(); ++k) {
        const QPoint p = points[k];
        // The model has already put the captured stones back, so their colours and numbers can be
        // read from it.
        const int colour = Logic_Board().get_StoneColor(p.x(), p.y());
        if (!is_OnBoard(p.x(), p.y()) || !isColour(colour)) continue;
        draw_PutStone(p.x(), p.y(), colour);
        if (Mark_Last == 1)
            Ctrl_Show().Draw_StoneNum(p.x(), p.y(), colour, Logic_Board().get_StoneNum(p.x(), p.y()), true);
    }
    const auto& moves = Logic_Board().play_history().stone_id;
    if (markLast && !moves.isEmpty() && is_OnBoard(moves.last().pos_x, moves.last().pos_y)) {
        const TKXGoStone& last = moves.last();
        if (Mark_Last == 0)
            Ctrl_Show().Draw_PloyMark(last.pos_x, last.pos_y, last.st_color);
        else
            Ctrl_Show().Draw_StoneNum(last.pos_x, last.pos_y, last.st_color, int(moves.size()), true);
    }
    return true;
}

void TKXGoGamePlayManager::game_DoRegret() {
    // Takes back a move and its reply, so the same player is to move again and Game_Turn can stay
    // as it is. Is_BlackTurn flips only for steps that really happened.
    for (int k = 0; k < 2; ++k)
        if (Now_Mod == kModPlaying && regret_Step(true)) Is_BlackTurn = !Is_BlackTurn;
}

// Takes back a single step and leaves both turn flags alone.
void TKXGoGamePlayManager::game_PlayRegret() { regret_Step(true); }

// ---- counting ----

void TKXGoGamePlayManager::set_ModeSingleCalc() {
    Now_Mod = kModCounting;
    Is_MouseCrt = false;
    orbit_cancel();
    // Computes the area codes that show_DeadCalc draws, so it has to run first.
    Logic_Board().calc_Start();
    show_DeadCalc();
    on_BoardMouseLeave();
}

void TKXGoGamePlayManager::set_ModeSingleCalcCanCel() {
    Now_Mod = kModPlaying;
    Is_MouseCrt = resource_Mix().is_mouseCrt;
    Ctrl_Show().ini_MarkRecLayer();
}

int TKXGoGamePlayManager::mark_Dead(int x, int y, int col, bool ownMark) {
    if (!is_OnBoard(x, y)) return -1;
    const int stone = Logic_Board().get_StoneColor(x, y);
    // The given colour must match the stone on the point, so a message that disagrees with the
    // board is refused. ownMark further limits the mark to stones of the local player.
    if (stone == Empty || stone != col || (ownMark && stone != own_Colour())) return -1;
    Logic_Board().clear_CalcDead(x, y);
    show_DeadCalc();
    return 1;
}

void TKXGoGamePlayManager::draw_SharedResult(int x, int y, int result) {
    if (result == Black || result == White)
        Ctrl_Show().Draw_RectMark(x, y, result);
    else if (result == kSharedMark)
        Ctrl_Show().Draw_RoundMark(x, y);
    else if (result == kSharedCleared)
        Ctrl_Show().Draw_ClearRectMark(x, y);
}

int TKXGoGamePlayManager::mark_Shared(int x, int y, int senderColour) {
    if (!is_OnBoard(x, y) || !isColour(senderColour)) return -1;
    // The sender's colour is only checked for validity; the model decides from the point alone,
    // and its result selects what is drawn there.
    const int result = Logic_Board().mark_DBAlive(x, y);
    if (result < 0) return -1;
    draw_SharedResult(x, y, result);
    return 1;
}

int TKXGoGamePlayManager::game_markDead(int x, int y) {
    // Passing the stone's own colour makes the colour comparison succeed, which leaves the tests
    // for an empty point and for ownership to decide.
    if (Now_Mod != kModCounting || mark_Dead(x, y, Logic_Board().get_StoneColor(x, y), true) < 0) return -1;
    const int col = Logic_Board().get_StoneColor(x, y);
    host_.sendTrs(kTrsMarkDead, {room(), QString::number(col), QString::number(x), QString::number(y)});
    host_.boardNotice(x, y, col);
    return 1;
}

int TKXGoGamePlayManager::game_markDBLive(int x, int y) {
    const int own = own_Colour();
    if (Now_Mod != kModCounting || !is_OnBoard(x, y)) return -1;
    const int stone = Logic_Board().get_StoneColor(x, y);
    // Area codes use the model's x * size + y order: on size 19 the point (3, 4) is entry 61. A
    // missing entry reads as neutral.
    const int code = Logic_Board().area_calc().value(x * Logic_Board().board_road() + y, kAreaNeutral);
    // The local player may share only an empty point or an own stone, and only in neutral or own
    // area. Black is refused on a white stone and on an empty point with code 2.
    if ((stone != Empty && stone != own) || (code != kAreaNeutral && !isOwnArea(code, own))) return -1;
    if (mark_Shared(x, y, own) < 0) return -1;
    host_.sendTrs(kTrsMarkShared, {room(), QString::number(own), QString::number(x), QString::number(y)});
    host_.boardNotice(x, y, own);
    return 1;
}

int TKXGoGamePlayManager::game_NetmarkDead(int x, int y, int col) {
    // Network marks are still taken after the count is confirmed, while local marks need
    // kModCounting.
    if ((Now_Mod != kModCounting && Now_Mod != kModCountConfirmed) || mark_Dead(x, y, col, false) < 0) return -1;
    host_.boardNotice(x, y, col);
    return 1;
}

int TKXGoGamePlayManager::game_NetmarkDBLive(int x, int y, int col) {
    if ((Now_Mod != kModCounting && Now_Mod != kModCountConfirmed) || mark_Shared(x, y, col) < 0) return -1;
    host_.boardNotice(x, y, own_Colour());
    return 1;
}

void TKXGoGamePlayManager::show_DeadCalc() {
    TKXGoShowLayerCtrl& view = Ctrl_Show();
    const TKXGoBoard& board = Logic_Board();
    // The layer is emptied first, so points whose code no longer calls for a mark lose it.
    view.ini_MarkRecLayer();
    const int road = board.board_road();
    const QList<int>& area = board.area_calc();
    for (int i = 0; i < int(area.size()) && road > 0; ++i) {
        // Reverses the x * size + y index: entry 61 on size 19 is (3, 4). The loop's road test
        // keeps a board without points from dividing by zero.
        const int x = i / road;
        const int y = i % road;
        const int code = area[i];
        if (code == Black || code == White)
            view.Draw_RectMark(x, y, code);
        else if (code == 5 || code == 6 || code == 8 || code == 9 ||
                 (code == kAreaNeutral && board.get_StoneColor(x, y) == Empty))
            view.Draw_RoundMark(x, y);
    }
}

QList<float> TKXGoGamePlayManager::game_calcResult() const {
    const TKXGoBoard& b = Logic_Board();
    const float size = float(b.board_road());
    const float half = size * size / 2.0F;
    // Shared points are split evenly: 3 of them give each side 1.5.
    const float n = float(b.alive_double()) / 2.0F;
    float B = float(b.black_count() + b.area_black() + b.dead_clwhite()) + n;
    float W = float(b.white_count() + b.area_white() + b.dead_clblack()) + n;
    // C is black's surplus over half the board. On size 19 half is 180.5, so B = 185 gives 4.5,
    // and 0.75 after the even-game deduction of 3.75.
    float C = B - half;
    const int handicap = game_rule.yield_count;
    const float komi = float(game_rule.white_yield);
    const bool even = handicap <= 0 && game_rule.white_yield <= 0;
    if (!even) {
        if (game_rule.white_yield > 0) {
            // Moving a point between the sides changes C by one but the difference between them by
            // two, so C takes half of white_yield while D takes all of it: a value of 6 adds 3 to
            // C and 6 to D. A positive white_yield also takes precedence over the handicap.
            C += komi / 2.0F;
        } else if (handicap >= 2) {
            // Half the handicap moves from black to white: with 4 stones C and B lose 2 and W
            // gains 2. A handicap of 1 without white_yield changes nothing, and skips the
            // even-game deductions too.
            const float h = float(handicap) / 2.0F;
            C -= h;
            B -= h;
            W += h;
        }
    } else {
        C -= 3.75F;
    }
    const float Jb = float(b.area_black() + b.dead_clwhite() - b.dead_clblack() - b.dead_black());
    const float Jw = float(b.area_white() + b.dead_clblack() - b.dead_clwhite() - b.dead_white());
    float D = Jb - Jw;
    if (!even) {
        if (game_rule.white_yield > 0) D += komi;
    } else {
        D -= 6.5F;
    }
    // Callers depend on this order; positive C and D favour black. B and W include the handicap
    // shift, but neither white_yield nor the even-game deductions.
    return {C, D, B, W, Jb, Jw};
}

// ---- watching room ----

int TKXGoGamePlayManager::game_LkOnNetGoStone(int x, int y, int col) {
    if (!isColour(col) || !is_OnBoard(x, y)) return -1;
    const int played = game_StepOne(x, y, col);
    // The watcher follows the colour in the message, so the next turn is set from it even when the
    // board refuses the stone.
    Is_BlackTurn = col != Black;
    return played;
}

int TKXGoGamePlayManager::game_LkOnPassOne(int stcol) {
    if (!isColour(stcol)) return -1;
    play_Pass(stcol);
    Is_BlackTurn = stcol != Black;
    return 1;
}

// In style 1 the remaining stones keep their numbers, so the new last move isn't drawn again;
// other styles give it its mark back.
void TKXGoGamePlayManager::game_LkOnRegret() { regret_Step(Mark_Last != 1); }

int TKXGoGamePlayManager::game_LkOnNetmarkDead(int x, int y, int col) {
    return Now_Mod == kModWatchCounting ? mark_Dead(x, y, col, false) : -1;
}

int TKXGoGamePlayManager::game_LkOnNetmarkDBLive(int x, int y, int col) {
    return Now_Mod == kModWatchCounting ? mark_Shared(x, y, col) : -1;
}

void TKXGoGamePlayManager::set_LkOnModeSingleCalc() {
    Now_Mod = kModWatchCounting;
    orbit_cancel();
    Logic_Board().calc_Start();
    show_DeadCalc();
}

void TKXGoGamePlayManager::set_LkOnModeSingleCalcCanCel() {
    Now_Mod = kModWatching;
    Ctrl_Show().ini_MarkRecLayer();
}

// ---- view ----

bool TKXGoGamePlayManager::is_CountingShown() const {
    return Now_Mod == kModCounting || Now_Mod == kModCountConfirmed || Now_Mod == kModWatchCounting;
}

void TKXGoGamePlayManager::to_Repaint() {
    if (is_CountingShown()) {
        // Stones first, then the counting marks; returning here skips the base class repaint and
        // the labels.
        Ctrl_Show().draw_AllStones(Logic_Board(), Mark_Last);
        show_DeadCalc();
        return;
    }
    TKXGoShowManager::to_Repaint();
    if (Now_Mod == kModDiscuss)
        to_RepaintNum();
    else
        draw_Labels();
}

void TKXGoGamePlayManager::on_BoardClick(QPoint point, Qt::MouseButton button) {
    // Tested before the mode, so a watcher's right click shows the point hint even in a
    // discussion, which otherwise takes any button.
    if (MNG_Type == kMngLookOn && button == Qt::RightButton) {
        show_PointHint(point);
        return;
    }
    // The discussion takes any button.
    if (Now_Mod == kModDiscuss) {
        discuss_Click(point);
        return;
    }
    if (IS_INDISCONT) return;
    if (Now_Mod == kModCounting) {
        if (button == Qt::RightButton)
            game_markDBLive(point.x(), point.y());
        else if (button == Qt::LeftButton)
            game_markDead(point.x(), point.y());
    } else if (button == Qt::RightButton) {
        show_PointHint(point);
    } else if (button == Qt::LeftButton && Now_Mod == kModPlaying && Game_Turn) {
        play_OwnMove(point);
    }
}

void TKXGoGamePlayManager::on_BoardMouseMove(QPoint point) {
    follow_PointHint(point, HintText::Press);
    // A negative x stands for a position off the board, so it is handled before any branch that
    // would draw a stone at the point.
    if (point.x() < 0) {
        show_NoStoneCursor(BoardCursor::Stop);
    } else if (Now_Mod == kModDiscuss) {
        if (Is_DiscussOwner && Mark_Mode == kMarkAlternate)
            show_StoneCursor(point);
        else
            show_NoStoneCursor(BoardCursor::Standard);
    } else if (MNG_Type == kMngLookOn || IS_INDISCONT || Now_Mod == kModCounting) {
        show_NoStoneCursor(BoardCursor::Standard);
    } else if (Now_Mod == kModPlaying && Game_Turn) {
        show_StoneCursor(point);
    } else {
        show_NoStoneCursor(BoardCursor::Stop);
    }
}

void TKXGoGamePlayManager::ShowCtrl_MNGMouseUp() { on_BoardMouseUp(); }
