/*
 * Drives a private board through three modes that decide what its methods do: browsing a record
 * (10), trial play on the position shown (11) and counting (3). Each load replaces the record and
 * ends in enter_Browsing, which rebuilds the board from the setup stones. From there St_Index
 * tells how many record moves have been stepped through, and Play_Index does the same for the
 * trial stones. set_ToStudyOnly and set_ModeSingleCalcCanCel lead back to the mode that was left.
 * Painting and mouse input branch on Now_Mod too, so the mode has to be set before a repaint.
 */
#include "CKXGoLookOnStudyMng.h"

#include "CKXGoSGFInfo.h"

#include "client/model/CKXGoUtils.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/WindowMessage.h"

#include <algorithm>

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

// Results of mark_DBAlive that are not a colour; game_markDBLive picks the drawing by them.
constexpr int kSharedCleared = 10;
constexpr int kSharedRound = 7;

}  // namespace

TKXGoLookOnStudyMng::TKXGoLookOnStudyMng(QWidget* owner, TKXGoResourceMIX& resmix, const TKXGoShowServices& services,
                                         QObject* messageTarget)
    : TKXGoGamePlayManager(owner, resmix, 19, services, static_cast<TKXGoSilentPlayHost&>(*this)),
      messageTarget_(messageTarget) {
    set_MNGType(kMngLookOn);
    Is_DiscussOwner = true;
}

// ---- loading

void TKXGoLookOnStudyMng::enter_Browsing(bool jumptoend) {
    // The trial labels, stones and index go first, so that nothing of an earlier study shows up on
    // the new record.
    St_Marks.clear();
    St_AddStones.clear();
    Play_Index = 0;
    Char_Add = QChar();
    Now_Mod = kModReview;
    Mark_Mode = kMarkAlternate;
    // The size has to be set before show_Setup places stones. A record with an unsupported size is
    // shown on a 19-line board.
    game_resetRoad(TKXGOGameRuleInfo::get_IsCrtGoRoad(SGF_Info().game_road) ? SGF_Info().game_road : 19);
    St_Index = 0;
    show_Setup(true);
    Yd_index = 1;
    to_Repaint();
    // go_End works in mode 10 alone and counts on from St_Index, so it comes after both are set.
    if (jumptoend) go_End();
}

// The held record is emptied before sgfobj is read, so sgfobj must not be the manager's own
// SGF_Info().
void TKXGoLookOnStudyMng::ini_StonesInfo(const TKXGoSGFInfo& sgfobj, bool jumptoend) {
    SGF_Info().initial_sgf();
    SGF_Info().setSGFObj(sgfobj);
    enter_Browsing(jumptoend);
}

bool TKXGoLookOnStudyMng::ini_StonesInfo(const QString& sgfstring, bool jumptoend,
                                         const platform::LanguageTexts& texts) {
    TKXGoSGFInfo record;
    const bool parsed = record.loadFromString(sgfstring, false, texts) > 0;
    // Drops whatever a failed parse left behind; the empty record is still loaded, so the previous
    // game leaves the board.
    if (!parsed) record.initial_sgf();
    ini_StonesInfo(record, jumptoend);
    return parsed;
}

// A null diagram leaves the board as it is. The parse result is not passed on: a text that does
// not parse shows as an empty board.
void TKXGoLookOnStudyMng::ini_StonesInfo(const TKXOrvanSmcDgm* scminfo, const platform::LanguageTexts& texts) {
    if (!scminfo) return;
    clear_Marks(false);
    ini_StonesInfo(scminfo->sdgm_qpinfo, true, texts);
}

bool TKXGoLookOnStudyMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids) {
    TKXGoSGFInfo record;
    record.initial_sgf();
    // An empty move list is valid, as a game may not have begun. One move of another colour
    // refuses the whole list.
    const bool valid = TKXGOGameRuleInfo::get_IsCrtGoRoad(gmroad) && ydsize >= 0 && ydsize <= 9 &&
                       stids.size() <= kMaxRecordMoves &&
                       std::all_of(stids.begin(), stids.end(),
                                   [](const TKXGoStone& s) { return s.st_color == Black || s.st_color == White; });
    if (valid) {
        record.game_road = gmroad;
        record.game_hate = ydsize;
        // From two stones on, the real board serves as scratch space to find the handicap points;
        // the load below resets it again. A ydsize of 1 stays in game_hate without a setup stone,
        // which game_calcResult treats as neither even nor handicapped.
        if (ydsize > 1) {
            // The handicap points as the board places them.
            game_resetRoad(gmroad);
            game_setYieldStone(ydsize);
            record.setYieldStones(Logic_Board().play_history().yield_stones);
        }
        record.setStones(stids);
    }
    ini_StonesInfo(record, true);
    return valid;
}

// Checks against the record's size, not the board's. A half pass such as (-1, 3) is refused.
// St_Index stays put, so the new move is reached by go_Next or go_End.
bool TKXGoLookOnStudyMng::append_Move(int x, int y, int col) {
    if ((col != Black && col != White) || SGF_Info().stone_id.size() >= kMaxRecordMoves) return false;
    const int road = SGF_Info().game_road;
    const bool pass = x == -1 && y == -1;
    if (!pass && (x < 0 || y < 0 || x >= road || y >= road)) return false;
    SGF_Info().stone_id.append(TKXGoStone(x, y, col));
    return true;
}

void TKXGoLookOnStudyMng::remove_LastMoves(int count) {
    auto& moves = SGF_Info().stone_id;
    for (int i = 0; i < count && !moves.isEmpty(); ++i) moves.removeLast();
}

int TKXGoLookOnStudyMng::record_Moves() const { return int(SGF_Info().stone_id.size()); }

// ---- browsing

bool TKXGoLookOnStudyMng::is_AtRecordEnd() const {
    // Setup stones not yet shown mean the end is not reached, even with no moves. The comparison
    // is >= because remove_LastMoves can shorten the record below St_Index.
    return (Yd_index == 1 || SGF_Info().add_stones.isEmpty()) && St_Index >= SGF_Info().stone_id.size();
}

void TKXGoLookOnStudyMng::draw_EndLabels() {
    if (Now_Mod == kModDiscuss) {
        draw_Labels();
        return;
    }
    // In counting mode nothing is drawn here, so record labels do not cover the count marks.
    if (Now_Mod != kModReview || !is_AtRecordEnd()) return;
    for (const Stone_Mark& m : SGF_Info().add_marks)
        if (is_OnBoard(m.x, m.y) && !m.adchr.isNull()) Ctrl_Show().Draw_AddChrt(m.x, m.y, m.adchr);
}

int TKXGoLookOnStudyMng::go_Next(bool) {
    if (Now_Mod != kModReview) return 0;
    const TKXGoSGFInfo& record = SGF_Info();
    // Showing the setup stones is a step of its own: the call returns 1 without playing a move.
    if (Yd_index == 0 && !record.add_stones.isEmpty()) {
        Yd_index = 1;
        show_Setup(true);
        return 1;
    }
    Yd_index = 1;
    int done = 0;
    if (St_Index < record.stone_id.size()) {
        const TKXGoStone move = record.stone_id[St_Index];
        // Counted before the move is tried, so a pass or refused move also uses up its place and
        // St_Index stays in line with the record.
        ++St_Index;
        // A pass (or a move the rules refuse) ends the step without labels.
        if (!is_OnBoard(move.pos_x, move.pos_y) || (move.st_color != Black && move.st_color != White) ||
            game_StepOne(move.pos_x, move.pos_y, move.st_color) < 0) {
            play_Pass(move.st_color);
            return 1;
        }
        done = 1;
    }
    // Also reached when no move was left; the labels are then drawn again and 0 is returned.
    draw_EndLabels();
    return done;
}

// Sound is allowed in the fifth step alone, and the user's setting is put back afterwards. The
// results are combined with |=: with two moves left the steps give 1, 1, 0, 0, 0 and the call
// returns 1.
int TKXGoLookOnStudyMng::go_Next5() {
    const bool sound = Is_SoundPlay;
    int done = 0;
    for (int k = 0; k < 5; ++k) {
        Is_SoundPlay = sound && k == 4;
        done |= go_Next(false);
    }
    Is_SoundPlay = sound;
    return done;
}

int TKXGoLookOnStudyMng::go_Pres(bool) {
    if (Now_Mod == kModDiscuss) {
        // Trial play cannot be taken back past the position it began on.
        if (Play_Index == 0) return 0;
        to_ClearAddMks();
        return TKXGoGamePlayManager::go_Pres(false);
    }
    if (Now_Mod != kModReview || St_Index <= 0) return 0;
    // The record's labels go with its last position.
    if (is_AtRecordEnd()) Ctrl_Show().draw_AllNums(Logic_Board(), Mark_Last);
    // The end test above has to come before this step and the lowered St_Index; afterwards the
    // board no longer counts as standing at the end.
    regret_Step(true);
    --St_Index;
    return 1;
}

int TKXGoLookOnStudyMng::go_Pres5() {
    int done = 0;
    for (int k = 0; k < 5; ++k) done |= go_Pres(false);
    return done;
}

int TKXGoLookOnStudyMng::go_Start(bool) {
    if (Now_Mod == kModDiscuss) {
        // Trial stones are taken back one by one, which leaves the record position underneath
        // intact. Browsing instead rebuilds the board from the setup below.
        int done = 0;
        while (Play_Index > 0) done |= go_Pres(false);
        return done;
    }
    if (Now_Mod != kModReview) return 0;
    St_Index = 0;
    Yd_index = 1;
    game_resetRoad(record_Road());
    show_Setup(true);
    to_Repaint();
    return 1;
}

int TKXGoLookOnStudyMng::go_End() {
    const TKXGoSGFInfo& record = SGF_Info();
    if (Now_Mod != kModReview || (record.stone_id.isEmpty() && record.add_stones.isEmpty())) return 0;
    if (Yd_index == 0) {
        Yd_index = 1;
        show_Setup(true);
    }
    if (St_Index >= record.stone_id.size()) return 0;
    // Moves are played on the logic board without painting, then painted once with one sound. The
    // loop also stops when go_LogicNext reports failure, which keeps it from running forever.
    while (St_Index < record.stone_id.size() && go_LogicNext()) {}
    to_Repaint();
    if (Is_SoundPlay) PlaySoundOfGo();
    return 1;
}

// num is the number of record moves that should stand on the board. From move 10, num 7 skips the
// forward loop and steps back until St_Index is 7; 0 or less goes to the start, and the move count
// or more to the end.
int TKXGoLookOnStudyMng::go_ToNum(int num) {
    const int moves = int(SGF_Info().stone_id.size());
    if (Now_Mod != kModReview || moves == 0) return 0;
    if (num <= 0) return go_Start(false);
    if (num >= moves) return go_End();
    if (num == St_Index) return 0;
    while (St_Index < num && go_LogicNext()) {}
    while (St_Index > num) go_LogicPres();
    to_Repaint();
    if (Is_SoundPlay) PlaySoundOfGo();
    return 1;
}

// ---- trial play

int TKXGoLookOnStudyMng::add_TrialStone(int x, int y, bool isadd, int col) { return add_Stone(x, y, col, isadd); }

int TKXGoLookOnStudyMng::add_LetterMark(int x, int y) {
    if (Now_Mod != kModDiscuss) return -1;
    return add_CNMark(x, y, false);
}

int TKXGoLookOnStudyMng::set_ToStudyPlay() {
    if (Now_Mod != kModReview) return 0;
    // Taken before the first trial stone, because get_NowScmDgm needs the starting position apart
    // from the trial moves.
    St_BoardStones = Logic_Board().get_NowBoardStones();
    return TKXGoGamePlayManager::set_ToStudyPlay();
}

int TKXGoLookOnStudyMng::set_ToStudyOnly() {
    if (Now_Mod != kModDiscuss) return 0;
    // Must run while the mode is still 11. In mode 10 go_Start would reset the board to the start
    // of the record instead of taking back the trial stones.
    go_Start(false);
    St_Marks.clear();
    Char_Add = QChar();
    St_AddStones.clear();
    Play_Index = 0;
    Ctrl_Show().ini_MarkLayer();
    Now_Mod = kModReview;
    Mark_Mode = kMarkAlternate;
    // Needs mode 10 and the wiped mark layer: at the last move the record's labels come back in
    // place of the trial labels.
    draw_EndLabels();
    return 1;
}

TKXOrvanSmcDgm TKXGoLookOnStudyMng::get_NowScmDgm(const QString& userId) const {
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.setSGFObjBaseInfo(SGF_Info());
    // In trial play the starting position becomes the setup and the trial stones its moves: 30
    // stones plus 4 tried give 30 setup stones and 4 moves. Otherwise the whole board is setup,
    // without moves.
    record.add_stones = Now_Mod == kModDiscuss ? St_BoardStones : Logic_Board().get_NowBoardStones();
    if (Now_Mod == kModDiscuss) record.stone_id = St_AddStones;
    record.add_marks = St_Marks;
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_usid = userId;
    dgm.sdgm_qpinfo = record.create_SgfString();
    dgm.sdgm_admkinfo = TKXGoSGFInfo::create_AdMkSgfString(St_Marks);
    return dgm;
}

// ---- counting

bool TKXGoLookOnStudyMng::set_ModeSingleCalc_Orbit() {
    if (Now_Mod != kModReview && Now_Mod != kModDiscuss) return false;
    const TKXGoBoard& board = Logic_Board();
    const int size = board.board_road();
    QList<qint32> stones;
    stones.reserve(size * size);
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            // The list runs column by column, so point (x, y) has index x * size + y: on 19 lines
            // (3, 5) is entry 62. Anything but black or white is passed as 0.
            const int c = board.get_StoneColor(x, y);
            stones.append(c == Black || c == White ? c : 0);
        }
    QByteArray owners;
    // Asked before anything changes, so a failed or wrongly sized answer leaves mode and board
    // alone.
    if (!resource_Mix().do_DllJudge(stones, size, owners) || owners.size() != size * size) return false;
    orbit_cancel();
    temp_mod = Now_Mod;
    Now_Mod = kModCounting;
    Is_MouseCrt = false;
    Logic_Board().calc_Start2(owners);
    show_DeadCalc();
    return true;
}

void TKXGoLookOnStudyMng::set_ModeSingleCalcCanCel() {
    if (Now_Mod != kModCounting) return;
    // The mode comes back first, since to_Repaint chooses by it what to draw.
    Now_Mod = temp_mod;
    Is_MouseCrt = resource_Mix().is_mouseCrt;
    Ctrl_Show().ini_MarkRecLayer();
    to_Repaint();
}

void TKXGoLookOnStudyMng::post_Mark(int x, int y, int col) {
    if (messageTarget_)
        platform::postMessage(messageTarget_, kWmStudyMark, Room_ID, TKXGoUtils::get_GoStoneMsgLongInt(x, y, col));
}

int TKXGoLookOnStudyMng::game_markDead(int x, int y) {
    const TKXGoBoard& board = Logic_Board();
    if (Now_Mod != kModCounting || x < 0 || y < 0 || x >= board.board_road() || y >= board.board_road()) return -1;
    const int col = board.get_StoneColor(x, y);
    if (col != Black && col != White) return -1;
    // The colour was read above, before the count changes, and goes out with the message once the
    // marks are redrawn.
    Logic_Board().clear_CalcDead(x, y);
    show_DeadCalc();
    post_Mark(x, y, col);
    return 1;
}

int TKXGoLookOnStudyMng::game_markDBLive(int x, int y) {
    const TKXGoBoard& board = Logic_Board();
    if (Now_Mod != kModCounting || x < 0 || y < 0 || x >= board.board_road() || y >= board.board_road()) return -1;
    const int result = Logic_Board().mark_DBAlive(x, y);
    if (result < 0) return -1;
    // Other results that are not negative draw nothing here, yet the point is still posted and 1
    // returned.
    if (result == Black || result == White)
        Ctrl_Show().Draw_RectMark(x, y, result);
    else if (result == kSharedRound)
        Ctrl_Show().Draw_RoundMark(x, y);
    else if (result == kSharedCleared)
        Ctrl_Show().Draw_ClearRectMark(x, y);
    post_Mark(x, y, -1);
    return 1;
}

QList<float> TKXGoLookOnStudyMng::game_calcResult() const {
    const TKXGoBoard& b = Logic_Board();
    const float size = float(b.board_road());
    // Shared points are split evenly between B and W.
    const float n = float(b.alive_double()) / 2.0F;
    float B = float(b.black_count() + b.area_black() + b.dead_clwhite()) + n;
    float W = float(b.white_count() + b.area_white() + b.dead_clblack()) + n;
    // Taken from B before the handicap changes it, so h is subtracted once from each. On 19 lines
    // half the board is 180.5: a B of 185 gives 0.75 in an even game, and 2.5 with four setup
    // stones, where B becomes 183.
    float C = B - size * size / 2.0F;
    const TKXGoSGFInfo& record = SGF_Info();
    const bool even = record.game_hate < 1;
    if (even) {
        C -= 3.75F;
    } else if (record.add_stones.size() >= 2) {
        const float h = float(record.add_stones.size()) / 2.0F;
        C -= h;
        B -= h;
        W += h;
    }
    const float Jb = float(b.area_black() + b.dead_clwhite() - b.dead_clblack() - b.dead_black());
    const float Jw = float(b.area_white() + b.dead_clblack() - b.dead_clwhite() - b.dead_white());
    // dead_clwhite raises Jb and lowers Jw, so each counts twice in the margin. With areas 60 and
    // 50, a dead_clwhite of 3 and no other dead, Jb is 63, Jw 47 and D in an even game 9.5.
    const float D = Jb - Jw - (even ? 6.5F : 0.0F);
    return {C, D, B, W, Jb, Jw};
}

// ---- painting and the mouse

void TKXGoLookOnStudyMng::to_Repaint() {
    if (Now_Mod == kModCounting) {
        TKXGoGamePlayManager::to_Repaint();
        return;
    }
    // Goes past the play board's own repaint, then adds the labels of the current mode, which the
    // repaint would otherwise leave out.
    TKXGoShowManager::to_Repaint();
    if (Now_Mod == kModDiscuss)
        to_RepaintNum();
    else
        draw_EndLabels();
}

void TKXGoLookOnStudyMng::to_paintNum() {
    if (Now_Mod == kModDiscuss) {
        TKXGoGamePlayManager::to_paintNum();
        return;
    }
    TKXGoShowManager::to_paintNum();
    draw_EndLabels();
}

void TKXGoLookOnStudyMng::on_BoardClick(QPoint point, Qt::MouseButton button) {
    // While counting, a click corrects the count and must not reach the play board, which would
    // take it as a move or label.
    if (Now_Mod == kModCounting) {
        if (button == Qt::RightButton)
            game_markDBLive(point.x(), point.y());
        else if (button == Qt::LeftButton)
            game_markDead(point.x(), point.y());
        return;
    }
    TKXGoGamePlayManager::on_BoardClick(point, button);
}

void TKXGoLookOnStudyMng::on_BoardMouseMove(QPoint point) {
    // A negative x stands for a pointer off the board, so no hint is shown for it.
    if (point.x() < 0) {
        show_NoStoneCursor(BoardCursor::Stop);
        return;
    }
    follow_PointHint(point, HintText::Moving);
    if (Now_Mod != kModDiscuss)
        show_NoStoneCursor(BoardCursor::Stop);
    else if (Mark_Mode != kMarkAlternate)
        show_NoStoneCursor(BoardCursor::Standard);
    else
        show_StoneCursor(point);
}
