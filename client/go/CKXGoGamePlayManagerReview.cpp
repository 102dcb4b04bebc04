// The review of a finished game and the discussion with trial stones and
// labels, on the board of the Go play room.
#include "CKXGoGamePlayManager.h"

#include "CKXGoSGFInfo.h"

#include <algorithm>

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

// Only these two colours count as a move or setup stone here, so a record entry of another colour
// never reaches the board as a stone.
bool isColour(int col) { return col == Black || col == White; }

bool isLabel(QChar chr) { return (chr >= u'1' && chr <= u'9') || (chr >= u'A' && chr <= u'Z'); }

}  // namespace

void TKXGoGamePlayManager::send_Review(qint32 trsId, const QStringList& more) {
    host_.sendTrs(trsId, QStringList{room()} + more);
}

// A record without a usable size takes the size of the board now in place.
int TKXGoGamePlayManager::record_Road() const {
    return TKXGOGameRuleInfo::get_IsCrtGoRoad(sgf_info->game_road) ? sgf_info->game_road : Go_Road();
}

void TKXGoGamePlayManager::reset_ReviewBoard() {
    game_resetRoad(record_Road());
    to_Repaint();
}

void TKXGoGamePlayManager::game_AddStone(int x, int y, int col) {
    if (isColour(col) && is_OnBoard(x, y)) add_BoardStone(x, y, col);
}

// Places the record's setup stones (drawn or on the model only).
bool TKXGoGamePlayManager::show_Setup(bool draw) {
    for (const TKXGoStone& s : sgf_info->add_stones) {
        if (draw)
            game_AddStone(s.pos_x, s.pos_y, s.st_color);
        else if (isColour(s.st_color))
            Logic_Board().add_Stone(s.pos_x, s.pos_y, s.st_color);
    }
    // Reports whether the record has setup stones, not whether one landed on the board; callers
    // use it to decide if the setup counts as a step of its own.
    return !sgf_info->add_stones.isEmpty();
}

// Adds the record's labels to St_Marks, leaving out points off the board and stopping at 361
// labels on a 19 board. The result tells whether the record has labels, even if none was added.
bool TKXGoGamePlayManager::show_RecordMarks() {
    for (const Stone_Mark& m : sgf_info->add_marks)
        if (is_OnBoard(m.x, m.y) && St_Marks.size() < Go_Road() * Go_Road()) St_Marks.append(m);
    draw_Labels();
    return !sgf_info->add_marks.isEmpty();
}

void TKXGoGamePlayManager::draw_Labels() {
    for (const Stone_Mark& m : St_Marks) Ctrl_Show().Draw_AddChrt(m.x, m.y, m.adchr);
}

// ---- review ----

bool TKXGoGamePlayManager::set_ToDiscuss() {
    // An empty record is refused before the mode changes. Yd_index becomes 1 only when there are
    // setup stones; without them it stays 0, and the first go_Next shows the record's labels or
    // goes straight to move one.
    if (sgf_info->stone_id.isEmpty()) return false;
    Now_Mod = kModReview;
    Mark_Mode = kMarkAlternate;
    St_Marks.clear();
    game_resetRoad(record_Road());
    Yd_index = 0;
    St_Index = 0;
    if (show_Setup(true)) Yd_index = 1;
    to_Repaint();
    return true;
}

// One record step on the model without drawing; the setup takes a step of
// its own when there is any. False when nothing was left.
bool TKXGoGamePlayManager::go_LogicNext() {
    // With setup stones the first call places them and leaves St_Index at 0, so reaching move 3
    // from the bare start takes four calls. Without them the same call goes on to play move one.
    if (Yd_index == 0) {
        Yd_index = 1;
        if (show_Setup(false)) return true;
    }
    const auto& moves = sgf_info->stone_id;
    if (St_Index >= moves.size()) return false;
    const TKXGoStone& move = moves[St_Index++];
    QList<QPoint> captured;
    // The model answers through captured: an empty list or a negative first x counts as not
    // played. Such a move is entered as a pass, because go_LogicPres takes back one history entry
    // for each step of St_Index and the two must stay level.
    if (is_OnBoard(move.pos_x, move.pos_y) && isColour(move.st_color))
        Logic_Board().set_Stone(move.pos_x, move.pos_y, move.st_color, captured);
    if (captured.isEmpty() || captured.first().x() < 0)
        Logic_Board().pass_One(move.st_color);  // a pass, or a move the rules refuse
    return true;
}

void TKXGoGamePlayManager::go_LogicPres() {
    if (St_Index > 0) {
        Logic_Board().play_Reback();
        --St_Index;
    } else {
        Yd_index = 0;
        game_resetRoad(record_Road());
    }
}

int TKXGoGamePlayManager::go_Next(bool ntsd) {
    const auto& moves = sgf_info->stone_id;
    if (Now_Mod != kModReview || moves.isEmpty()) return 0;
    if (Yd_index == 0) {
        Yd_index = 1;
        const bool setup = show_Setup(true);
        const bool labels = show_RecordMarks();
        // Setup stones and labels take one step together. If the record has neither, the call goes
        // on to the first move, so no step is spent on an empty setup.
        if (setup || labels) {
            if (ntsd) send_Review(kTrsReviewNext);
            return 1;
        }
    }
    if (St_Index >= moves.size()) return 0;
    const TKXGoStone& move = moves[St_Index];
    if (!is_OnBoard(move.pos_x, move.pos_y) || !isColour(move.st_color) ||
        game_StepOne(move.pos_x, move.pos_y, move.st_color) < 0)
        play_Pass(move.st_color);
    ++St_Index;
    if (ntsd) send_Review(kTrsReviewNext);
    // The labels belong to the position just left. Clearing them needs no message, as go_RecNext
    // does the same on the receiving side.
    clear_Marks(false);
    return 1;
}

int TKXGoGamePlayManager::go_NextFive(bool send) {
    // Mutes all but the fifth step, then puts the shared sound flag back. With two moves left the
    // last three calls return 0, done is still 1, and a single message stands for the whole group.
    const bool sound = Is_SoundPlay;
    int done = 0;
    for (int k = 0; k < 5; ++k) {
        Is_SoundPlay = sound && k == 4;
        done |= go_Next(false);
    }
    Is_SoundPlay = sound;
    if (send && done) send_Review(kTrsReviewNext5);
    return done;
}

int TKXGoGamePlayManager::go_Next5() { return go_NextFive(true); }

int TKXGoGamePlayManager::go_RecNext5() { return go_NextFive(false); }

int TKXGoGamePlayManager::go_Pres(bool ntsd) {
    if (Now_Mod == kModDiscuss) {
        // In the discussion only trial stones come off: at Play_Index 0 the step is refused, so
        // the record's position below them stays.
        if (Play_Index == 0) return 0;
        game_PlayRegret();
        --Play_Index;
        St_AddStones.removeLast();
        Is_BlackTurn = !Is_BlackTurn;
        to_RepaintNum();
        if (ntsd) send_Review(kTrsReviewBack);
        return 1;
    }
    if (Now_Mod != kModReview || sgf_info->stone_id.isEmpty()) return 0;
    if (St_Index > 0) {
        game_PlayRegret();
        --St_Index;
        // Back at the setup with no moves played, its labels return; a further step back removes
        // the setup as well.
        if (St_Index == 0 && Yd_index == 1) show_RecordMarks();
    } else if (Yd_index == 1) {
        Yd_index = 0;
        St_Marks.clear();
        reset_ReviewBoard();
    }
    if (ntsd) send_Review(kTrsReviewBack);
    return 1;
}

int TKXGoGamePlayManager::go_PresFive(bool send) {
    int done = 0;
    for (int k = 0; k < 5; ++k) done |= go_Pres(false);
    if (send && done) send_Review(kTrsReviewBack5);
    return done;
}

int TKXGoGamePlayManager::go_Pres5() { return go_PresFive(true); }

int TKXGoGamePlayManager::go_RecPres5() { return go_PresFive(false); }

int TKXGoGamePlayManager::go_Start(bool ntsd) {
    // The discussion's start is the position without trial stones, and the mode stays. The
    // review's start is the board before the setup, with both indexes 0.
    int done = 0;
    if (Now_Mod == kModDiscuss) {
        while (Play_Index > 0) done |= go_Pres(false);
    } else if (Now_Mod == kModReview && (St_Index > 0 || Yd_index > 0)) {
        St_Index = 0;
        Yd_index = 0;
        St_Marks.clear();
        reset_ReviewBoard();
        done = 1;
    }
    if (ntsd && done) send_Review(kTrsReviewStart);
    return done;
}

// Jumps to move num (clipped to the record) on the model, then draws once.
int TKXGoGamePlayManager::go_EndOrJump(int num, bool send) {
    const int moves = int(sgf_info->stone_id.size());
    // Move 0 is refused here; go_ToNum turns it into go_Start. A number past the end is clipped,
    // so 500 in a record of 120 moves becomes 120, and the message carries 120.
    if (Now_Mod != kModReview || num < 1 || moves == 0) return 0;
    num = std::min(num, moves);
    if (num == St_Index) return 0;
    // The loop tests St_Index instead of counting calls because the setup step returns true
    // without raising it.
    while (St_Index < num && go_LogicNext()) {}
    while (St_Index > num) go_LogicPres();
    St_Marks.clear();
    Char_Add = QChar();
    to_Repaint();
    if (Is_SoundPlay) PlaySoundOfGo();
    if (send) send_Review(kTrsReviewJump, {QString::number(num)});
    return 1;
}

int TKXGoGamePlayManager::go_End() { return go_EndOrJump(int(sgf_info->stone_id.size()), true); }

int TKXGoGamePlayManager::go_RecEnd() { return go_EndOrJump(int(sgf_info->stone_id.size()), false); }

int TKXGoGamePlayManager::go_ToNum(int num) {
    // Move 0 (or less) is the record's start.
    if (num < 1 && Now_Mod == kModReview && !sgf_info->stone_id.empty()) return go_Start(true);
    return go_EndOrJump(num, true);
}

int TKXGoGamePlayManager::go_RecJump(int stnum) { return go_EndOrJump(stnum, false); }

// ---- discussion ----

int TKXGoGamePlayManager::study_Play(bool send) {
    if (Now_Mod != kModReview) return 0;
    if (send) send_Review(kTrsDiscussBegin);
    Now_Mod = kModDiscuss;
    Mark_Mode = kMarkAlternate;
    // Black begins by default. After a record move the turn follows the last history entry, and on
    // setup stones with no move yet White begins, as in a handicap game.
    Is_BlackTurn = true;
    Play_Index = 0;
    St_AddStones.clear();
    clear_Marks(false);
    const auto& history = Logic_Board().play_history().stone_id;
    if (St_Index > 0 && !history.isEmpty()) {
        Is_BlackTurn = history.last().st_color != Black;
        Ctrl_Show().ini_MarkLayer();
        if (!send) Ctrl_Show().ini_MarkRecLayer();
    } else if (Yd_index == 1 && !sgf_info->add_stones.isEmpty()) {
        Is_BlackTurn = false;
    }
    return 1;
}

int TKXGoGamePlayManager::set_ToStudyPlay() { return study_Play(true); }

int TKXGoGamePlayManager::go_RecSetStudyPlay() { return study_Play(false); }

int TKXGoGamePlayManager::study_Only(bool send) {
    if (Now_Mod != kModDiscuss) return 0;
    // This must run while the mode is still kModDiscuss, since go_Start then takes back the trial
    // stones; in review mode it would rewind the record. St_Index is left alone, so the review
    // goes on from the move where the discussion began.
    go_Start(false);
    St_Marks.clear();
    Char_Add = QChar();
    Now_Mod = kModReview;
    Mark_Mode = kMarkAlternate;
    to_Repaint();
    if (St_Index == 0 && Yd_index == 1) show_RecordMarks();
    if (send) send_Review(kTrsDiscussEnd);
    return 1;
}

int TKXGoGamePlayManager::set_ToStudyOnly() { return study_Only(true); }

int TKXGoGamePlayManager::go_RecSetStudyOnly() { return study_Only(false); }

bool TKXGoGamePlayManager::set_DiscussOver() {
    Now_Mod = kModNoGame;
    Mark_Mode = kMarkAlternate;
    Is_DiscussOwner = false;
    IS_INDISCONT = false;
    clear_Marks(false);
    return true;
}

void TKXGoGamePlayManager::set_MarkMode(int mkmd) {
    if (Now_Mod != kModDiscuss || mkmd < kMarkAlternate || mkmd > kMarkLetters) return;
    Mark_Mode = mkmd;
    if (mkmd == kMarkNumbers)
        Char_Add = u'1';
    else if (mkmd == kMarkLetters)
        Char_Add = u'A';
}

int TKXGoGamePlayManager::trial_Stone(int x, int y, int col, bool turnChanges, bool send) {
    // game_StepOne comes last in the test, so a stone is tried only after mode, colour and point
    // have passed. A refusal leaves Play_Index, St_AddStones and the turn as they were.
    if (Now_Mod != kModDiscuss || !isColour(col) || !is_OnBoard(x, y) || game_StepOne(x, y, col) < 0) return -1;
    if (turnChanges) Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TKXGoStone(x, y, col));
    St_Marks.clear();
    // An empty Char_Add ends the label sequence: add_CNMark refuses until set_MarkMode selects
    // numbers or letters again.
    Char_Add = QChar();
    to_RepaintNum();
    if (send) send_Review(kTrsTrialStone, {QString::number(col), QString::number(x), QString::number(y)});
    return 1;
}

int TKXGoGamePlayManager::add_Stone(int x, int y, int col, bool isadd) { return trial_Stone(x, y, col, !isadd, true); }

int TKXGoGamePlayManager::go_RecAddStone(int x, int y, int col) { return trial_Stone(x, y, col, false, false); }

int TKXGoGamePlayManager::add_CNMark(int x, int y, bool addnum) {
    // Char_Add holds the next label. After 9 it becomes the colon that follows in Unicode, and
    // after Z the bracket, both out of range, so a tenth number or a 27th letter returns -1.
    const bool inSequence = addnum ? (Char_Add >= u'1' && Char_Add <= u'9') : (Char_Add >= u'A' && Char_Add <= u'Z');
    if (!inSequence || go_RecAddMark(x, y, Char_Add) < 0) return -1;
    send_Review(kTrsLabel, {QString(Char_Add), QString::number(x), QString::number(y)});
    Char_Add = QChar(Char_Add.unicode() + 1);
    return 1;
}

int TKXGoGamePlayManager::go_RecAddMark(int x, int y, QChar chr) {
    // Checks the point, the character and the number of labels, but neither the mode nor whether
    // the point already has a label.
    if (!is_OnBoard(x, y) || !isLabel(chr) || St_Marks.size() >= Go_Road() * Go_Road()) return -1;
    St_Marks.append(Stone_Mark{x, y, chr, -1});
    Ctrl_Show().Draw_AddChrt(x, y, chr);
    return 1;
}

int TKXGoGamePlayManager::clear_Marks(bool ntsd) {
    if (St_Marks.isEmpty()) return 0;
    St_Marks.clear();
    Char_Add = QChar();
    if (Now_Mod == kModDiscuss)
        to_RepaintNum();
    else
        Ctrl_Show().draw_AllNums(Logic_Board(), Mark_Last);
    if (ntsd) send_Review(kTrsLabelsCleared);
    return 1;
}

void TKXGoGamePlayManager::discuss_Click(QPoint point) {
    if (!Is_DiscussOwner) return;
    switch (Mark_Mode) {
    case kMarkAlternate: add_Stone(point.x(), point.y(), Is_BlackTurn ? Black : White, false); break;
    case kMarkBlack: add_Stone(point.x(), point.y(), Black, true); break;
    case kMarkWhite: add_Stone(point.x(), point.y(), White, true); break;
    case kMarkNumbers: add_CNMark(point.x(), point.y(), true); break;
    case kMarkLetters: add_CNMark(point.x(), point.y(), false); break;
    default: break;
    }
}

// ---- numbers ----

void TKXGoGamePlayManager::to_RepaintNum() {
    TKXGoShowLayerCtrl& view = Ctrl_Show();
    view.ini_MarkLayer();
    const auto& history = Logic_Board().play_history().stone_id;
    const int n = int(history.size());
    if (Mark_Last == 1) {
        for (int i = 1; i <= Play_Index; ++i) {
            // The trial stones are the last Play_Index entries of the history. With 50 entries and
            // 3 trial stones, i = 1 gives index 47 and i = 3 gives 49, the newest.
            const int at = n - Play_Index + i - 1;
            if (at < 0 || at >= n) continue;
            const TKXGoStone& s = history[at];
            // The colour comes from the board, not the history, so a trial stone whose point is
            // empty after a capture gets no number.
            const int colour = Logic_Board().get_StoneColor(s.pos_x, s.pos_y);
            if (is_OnBoard(s.pos_x, s.pos_y) && colour != Empty)
                view.Draw_StoneNum(s.pos_x, s.pos_y, colour, i, i != Play_Index);
        }
    } else if (n > 0 && is_OnBoard(history.last().pos_x, history.last().pos_y)) {
        const TKXGoStone& last = history.last();
        if (Mark_Last == 0)
            view.Draw_PloyMark(last.pos_x, last.pos_y, last.st_color);
        else if (Play_Index > 0)
            view.Draw_StoneNum(last.pos_x, last.pos_y, last.st_color, Play_Index, true);
    }
    draw_Labels();
}

void TKXGoGamePlayManager::to_paintNum() {
    if (Now_Mod != kModDiscuss) {
        TKXGoShowManager::to_paintNum();
        draw_Labels();
        return;
    }
    // Style 0 marks the last stone, 1 numbers the trial stones, 2 numbers the newest alone, and
    // then 0 comes round again.
    Mark_Last = (Mark_Last + 1) % 3;
    to_RepaintNum();
}
