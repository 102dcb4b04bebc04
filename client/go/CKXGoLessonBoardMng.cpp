/*
 * Drives a lesson board in four modes: a free board, a loaded record, and a study with trial
 * stones on top of either. In a record, yd_index tells whether the setup is placed and st_index
 * how many moves are played; in a study, play_index counts the trial stones. Single steps draw as
 * they go, while jumps change the model alone and repaint once. A record must be loaded before
 * go_Next or go_ToNum has any effect. set_ToStudyPlay opens a study, and set_ToStudyOnly takes its
 * stones off and returns to the mode it came from.
 */
#include "CKXGoLessonBoardMng.h"

#include "platform/LanguageTexts.h"

#include <algorithm>

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

namespace {
constexpr int kStepsOfFive = 5;
}  // namespace

TKXGoLessonBoardMng::TKXGoLessonBoardMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                         const TKXGoShowServices& services)
    : TKXGoShowManager(owner, resmix, goroad, services) {
    // The board starts free, so steps forward return 0 until a record is loaded.
    Now_Mod = kModFree;
    sgf_info.initial_sgf();
}

TKXGoLessonBoardMng::~TKXGoLessonBoardMng() = default;

void TKXGoLessonBoardMng::send_Lesson(qint32, const QStringList&) {}

// ---- stones and labels ----

int TKXGoLessonBoardMng::add_Stone(int x, int y, int colour, bool isadd) {
    // A refused stone returns here with turn, counter and list unchanged. An accepted one leaves
    // the turn alone when isadd is set.
    if (game_StepOne(x, y, colour) < 1) return 0;
    if (!isadd) Is_BlackTurn = !Is_BlackTurn;
    // play_index also grows on the free board, where to_DrawLastMark draws nothing;
    // set_ToStudyPlay sets it to 0 before a study counts with it.
    ++play_index;
    st_addstones.append(TKXGoStone(x, y, colour));
    if (Mark_Last == 0)
        to_DrawLastMark(x, y, colour, play_index, false);
    else
        to_DrawLastMark(x, y, colour, play_index, Mark_Last == 2);
    clear_Marks(true);
    const auto& moves = Logic_Board().play_history().stone_id;
    if (moves.size() >= 2) {
        // The stone before the new one loses its mark or, with all numbers shown in a study, gets
        // its own number again: after the fourth trial stone it is drawn as 3. Before the first
        // trial stone lies the base position, which gets no number. The board is asked for the
        // colour because the new stone may have captured this one.
        const TKXGoStone& previous = moves[moves.size() - 2];
        if (!previous.isPass() && previous.st_color != Empty) {
            const int now = Logic_Board().get_StoneColor(previous.pos_x, previous.pos_y);
            const bool study = Now_Mod == kModRecordStudy || Now_Mod == kModFreeStudy;
            if (Mark_Last == 1 && play_index > 1 && now != Empty) {
                if (study) Ctrl_Show().Draw_StoneNum(previous.pos_x, previous.pos_y, now, play_index - 1, true);
            } else {
                Ctrl_Show().Draw_ClearMark(previous.pos_x, previous.pos_y);
            }
        }
    }
    return 1;
}

// Only the study modes show their own move numbers.
void TKXGoLessonBoardMng::to_DrawLastMark(int x, int y, int colour, int index, bool isinvalidcolor) {
    if (Now_Mod != kModRecordStudy && Now_Mod != kModFreeStudy) return;
    if (Mark_Last == 0)
        Ctrl_Show().Draw_PloyMark(x, y, colour);
    else
        Ctrl_Show().Draw_StoneNum(x, y, colour, index, isinvalidcolor);
}

void TKXGoLessonBoardMng::add_CNMark(int x, int y, QChar addchr) {
    if (!on_Board(x, y) || addchr.isNull()) return;
    modeMarks().append(Stone_Mark{x, y, addchr, -1});
    Ctrl_Show().Draw_AddChrt(x, y, addchr);
}

int TKXGoLessonBoardMng::clear_Marks(bool send) {
    QList<Stone_Mark>& marks = modeMarks();
    if (marks.isEmpty()) return 0;
    marks.clear();
    // With Mark_Last 1 this gives 0, and the step in to_paintNum brings it back to 1, so clearing
    // labels keeps the numbering style.
    Mark_Last = (Mark_Last + 2) % 3;  // to_paintNum steps it back
    to_paintNum();
    if (send) send_Lesson(kTrsClearMarks, {room()});
    return 1;
}

void TKXGoLessonBoardMng::draw_Marks(const QList<Stone_Mark>& marks) {
    for (const Stone_Mark& m : marks) Ctrl_Show().Draw_AddChrt(m.x, m.y, m.adchr);
}

// ---- taking back ----

void TKXGoLessonBoardMng::game_Regret() {
    // The first point is the stone taken off, the others are the stones it had captured, drawn
    // again in the colour the model now gives them. The first point can lie off the board, as for
    // a pass, hence the test. Counters, lists and the turn are left to the caller.
    const QList<QPoint> points = Logic_Board().play_Reback();
    if (points.isEmpty()) return;
    const QPoint taken = points.first();
    if (on_Board(taken.x(), taken.y())) draw_RemoveStone(taken.x(), taken.y());
    for (qsizetype k = 1; k < points.size(); ++k) {
        const QPoint p = points[k];
        const int colour = Logic_Board().get_StoneColor(p.x(), p.y());
        draw_PutStone(p.x(), p.y(), colour);
        if (Mark_Last == 1)
            Ctrl_Show().Draw_StoneNum(p.x(), p.y(), colour, Logic_Board().get_StoneNum(p.x(), p.y()), true);
    }
    const auto& moves = Logic_Board().play_history().stone_id;
    if (!moves.isEmpty() && !moves.last().isPass() && regret_MarksLast(points.size() > 1)) {
        const TKXGoStone& last = moves.last();
        if (Mark_Last == 0)
            Ctrl_Show().Draw_PloyMark(last.pos_x, last.pos_y, last.st_color);
        else
            Ctrl_Show().Draw_StoneNum(last.pos_x, last.pos_y, last.st_color, int(moves.size()), true);
    }
}

void TKXGoLessonBoardMng::reset_ToRecordSize() {
    game_resetRoad(sgf_info.game_road > 0 ? sgf_info.game_road : Go_Road());
}

int TKXGoLessonBoardMng::go_Pres(bool send) {
    switch (Now_Mod) {
    case kModFree:
        if (Logic_Board().play_history().stone_id.isEmpty()) return 0;
        clear_Marks(send);
        game_Regret();
        Is_BlackTurn = !Is_BlackTurn;
        break;
    case kModRecordStudy:
    case kModFreeStudy:
        // A study cannot be taken back past its first stone, so the position it began from stays.
        if (play_index == 0) return 0;
        game_Regret();
        --play_index;
        if (!st_addstones.isEmpty()) st_addstones.removeLast();
        Is_BlackTurn = !Is_BlackTurn;
        to_RepaintNum();
        break;
    case kModRecord:
        if (st_index > 0) {
            if (sgf_info.stone_id.isEmpty()) return 0;
            game_Regret();
            --st_index;
            // Back at the setup with no moves played, the labels that go with it return. The next
            // step back sets yd_index to 0 and removes the setup too.
            if (yd_index == 1 && st_index == 0) {
                st_marks.append(sgf_info.add_marks);
                draw_Marks(sgf_info.add_marks);
            }
        } else if (yd_index == 1) {
            yd_index = 0;
            reset_ToRecordSize();
        }
        break;
    default: return 0;
    }
    if (send) send_Lesson(kTrsBack, {room()});
    return 1;
}

int TKXGoLessonBoardMng::go_Pres5() {
    int changed = 0;
    for (int i = 0; i < kStepsOfFive; ++i) changed |= go_Pres(false);
    if (changed) send_Lesson(kTrsBack5, {room()});
    return changed;
}

int TKXGoLessonBoardMng::go_Start(bool send) {
    switch (Now_Mod) {
    case kModFree:
        if (Logic_Board().play_history().stone_id.isEmpty()) return 0;
        clear_Marks(send);
        game_resetRoad(Go_Road());
        Is_BlackTurn = true;
        break;
    case kModRecordStudy:
    case kModFreeStudy:
        if (play_index == 0) return 0;
        // Trial stones come off one at a time, because resetting the board would also remove the
        // position under them.
        while (play_index > 0) {
            game_Regret();
            --play_index;
        }
        st_addstones.clear();
        break;
    case kModRecord:
        if (st_index == 0 && yd_index == 0) return 0;
        st_index = 0;
        yd_index = 0;
        reset_ToRecordSize();
        break;
    default: return 0;
    }
    if (send) send_Lesson(kTrsToStart, {room()});
    return 1;
}

// ---- forward in the record ----

bool TKXGoLessonBoardMng::recordMoveOnBoard(const TKXGoStone& st) const { return on_Board(st.pos_x, st.pos_y); }

void TKXGoLessonBoardMng::show_SetUp(bool withMarks) {
    // Set even when the record has no setup, so go_Next does not try it again and goes on to the
    // moves.
    yd_index = 1;
    for (const TKXGoStone& st : sgf_info.add_stones) {
        Logic_Board().add_Stone(st.pos_x, st.pos_y, st.st_color);
        if (on_Board(st.pos_x, st.pos_y)) draw_PutStone(st.pos_x, st.pos_y, st.st_color);
    }
    if (withMarks) {
        st_marks = sgf_info.add_marks;
        draw_Marks(st_marks);
    }
}

void TKXGoLessonBoardMng::go_PassOne(int colour) {
    Logic_Board().pass_One(colour);
    const auto& moves = Logic_Board().play_history().stone_id;
    // pass_One has already added the pass, so the move before it is at size minus 2. Its mark is
    // cleared, except when all stones carry numbers.
    if (Mark_Last != 1 && moves.size() >= 2) {
        const TKXGoStone& before = moves[moves.size() - 2];
        if (!before.isPass()) Ctrl_Show().Draw_ClearMark(before.pos_x, before.pos_y);
    }
    if (Is_SoundPlay) PlaySoundOfPass();
}

int TKXGoLessonBoardMng::go_Next(bool send) {
    if (Now_Mod != kModRecord) return 0;
    if (yd_index == 0) {
        show_SetUp(true);
        // The setup counts as a step only when it has stones or labels; otherwise the same call
        // plays the first move.
        if (!sgf_info.add_stones.isEmpty() || !sgf_info.add_marks.isEmpty()) {
            if (send) send_Lesson(kTrsNext, {room()});
            return 1;
        }
    }
    if (st_index >= sgf_info.stone_id.size()) return 0;
    const TKXGoStone& st = sgf_info.stone_id[st_index];
    if (!recordMoveOnBoard(st))
        go_PassOne(st.st_color);
    else
        game_StepOne(st.pos_x, st.pos_y, st.st_color);
    ++st_index;
    if (send) send_Lesson(kTrsNext, {room()});
    clear_Marks(false);
    return 1;
}

int TKXGoLessonBoardMng::go_Next5() {
    if (Now_Mod != kModRecord) return 0;
    const bool sound = Is_SoundPlay;
    int changed = 0;
    // Only the fifth step may sound, so the flag is restored before it and not after. With three
    // moves left the fifth step does nothing and the group stays silent.
    Is_SoundPlay = false;
    for (int i = 0; i < kStepsOfFive - 1; ++i) changed |= go_Next(false);
    Is_SoundPlay = sound;
    changed |= go_Next(false);
    if (changed) send_Lesson(kTrsNext5, {room()});
    return changed;
}

// One step on the board model alone: the set-up first, then the moves.
void TKXGoLessonBoardMng::go_LogicNext() {
    if (yd_index == 0) {
        yd_index = 1;
        // Placing the setup uses up the call without raising st_index, so go_ToNum(3) from the
        // bare start calls this four times. Labels are left out.
        if (!sgf_info.add_stones.isEmpty()) {
            for (const TKXGoStone& st : sgf_info.add_stones) Logic_Board().add_Stone(st.pos_x, st.pos_y, st.st_color);
            return;
        }
    }
    if (st_index >= sgf_info.stone_id.size()) return;
    const TKXGoStone& st = sgf_info.stone_id[st_index];
    if (!recordMoveOnBoard(st)) {
        Logic_Board().pass_One(st.st_color);
    } else {
        QList<QPoint> ignored;
        Logic_Board().set_Stone(st.pos_x, st.pos_y, st.st_color, ignored);
    }
    ++st_index;
}

void TKXGoLessonBoardMng::go_LogicPres() {
    if (st_index > 0 && !sgf_info.stone_id.isEmpty()) {
        Logic_Board().play_Reback();
        --st_index;
    } else if (yd_index == 1) {
        yd_index = 0;
        reset_ToRecordSize();
    }
}

int TKXGoLessonBoardMng::go_End() {
    const qsizetype moves = sgf_info.stone_id.size();
    if (Now_Mod != kModRecord || moves == 0 || st_index >= moves) return 0;
    return go_ToNum(int(moves));
}

int TKXGoLessonBoardMng::go_ToNum(int num) {
    const int moves = int(sgf_info.stone_id.size());
    // Unlike go_Start, a jump to move 0 takes back the moves but keeps a setup already placed.
    // Numbers past the end are clipped: 200 in a record of 80 moves jumps to 80 and sends 80.
    if (Now_Mod != kModRecord || moves == 0 || num < 0) return 0;
    num = std::min(num, moves);
    if (num == st_index) return 0;
    while (st_index < num) go_LogicNext();
    while (num < st_index) go_LogicPres();
    clear_Marks(false);
    to_Repaint();
    if (Is_SoundPlay) PlaySoundOfGo();
    send_Lesson(kTrsJump, {room(), QString::number(num)});
    return 1;
}

// ---- board and record ----

int TKXGoLessonBoardMng::clear_RMBoard(bool send) {
    // The free board's labels are the ones cleared.
    Now_Mod = kModFree;
    sgf_info.initial_sgf();
    clear_Marks(send);
    game_resetRoad(Go_Road());
    Is_BlackTurn = true;
    if (send) send_Lesson(kTrsClearSgf, {room(), QString::number(Go_Road())});
    return 1;
}

bool TKXGoLessonBoardMng::parse_Sgf(const QString& text, TKXGoSGFInfo& out) {
    // On a failed load the board is emptied and set to the free mode, so the record or study on it
    // before is gone. This reset sends nothing; the user gets a notice.
    if (out.loadFromString(text, false, services().lang) == 1) return true;
    clear_RMBoard(false);
    show_Notice(services().lang.text("ERR_SGFERROR"));
    return false;
}

void TKXGoLessonBoardMng::load_Record(const TKXGoSGFInfo& sgf, bool withMarks) {
    // Must come before the mode changes, since clear_Marks empties the list of the current mode.
    if (withMarks) clear_Marks(false);
    sgf_info = sgf;
    Now_Mod = kModRecord;
    reset_ToRecordSize();
    yd_index = 0;
    st_index = 0;
    // A record with labels but no setup stones, loaded without withMarks, stays at yd_index 0; the
    // first go_Next then shows those labels as its own step.
    if (!sgf_info.add_stones.isEmpty() || (withMarks && !sgf_info.add_marks.isEmpty())) show_SetUp(withMarks);
}

int TKXGoLessonBoardMng::load_SGFString(const QString& sgfstr) {
    TKXGoSGFInfo parsed;
    if (!parse_Sgf(sgfstr, parsed)) return -1;
    load_Record(parsed);
    return 1;
}

// ---- study ----

int TKXGoLessonBoardMng::set_ToStudyPlay(bool send) {
    if (Now_Mod != kModRecord && Now_Mod != kModFree) return 0;
    if (send) send_Lesson(kTrsBeginStudy, {room()});
    // Keeps the position the study starts from; get_NowStudyDlgSgfObj hands these stones out as
    // the setup under the trial stones.
    nowbd_stones = Logic_Board().get_NowBoardStones();
    single_stones = Logic_Board().play_history().stone_id;
    const bool fromRecord = Now_Mod == kModRecord;
    Now_Mod = fromRecord ? kModRecordStudy : kModFreeStudy;
    play_index = 0;
    st_addstones.clear();
    clear_Marks(false);
    Ctrl_Show().ini_MarkLayer();
    // On the free board the turn follows the number of moves: after 3 White plays, after 4 Black.
    // In a record White plays after a black move or on a setup with no move yet, and Black
    // otherwise.
    const auto& moves = Logic_Board().play_history().stone_id;
    if (fromRecord)
        Is_BlackTurn =
            !((st_index > 0 && !moves.isEmpty() && moves.last().st_color == Black) || (st_index == 0 && yd_index == 1));
    else
        Is_BlackTurn = moves.size() % 2 == 0;
    return 1;
}

int TKXGoLessonBoardMng::set_ToStudyOnly(bool send) {
    if (Now_Mod != kModRecordStudy && Now_Mod != kModFreeStudy) return 0;
    // Both calls need the study mode still set: in record mode go_Start would rewind the record to
    // its beginning. st_index is untouched, so the record goes on where the study began.
    go_Start(false);
    clear_Marks(false);
    Now_Mod = Now_Mod == kModRecordStudy ? kModRecord : kModFree;
    nowbd_stones.clear();
    single_stones.clear();
    Mark_Last = (Mark_Last + 2) % 3;
    if (Now_Mod == kModRecord && yd_index == 1 && st_index == 0) st_marks.append(sgf_info.add_marks);
    to_paintNum();
    if (send) send_Lesson(kTrsEndStudy, {room()});
    return 1;
}

void TKXGoLessonBoardMng::ini_AllMng(int mode, const QString& sgfstr, int moveIndex, const QList<TKXGoStone>& stones,
                                     const QList<TKXGoStone>& ststones, const QList<Stone_Mark>& marks,
                                     const QList<Stone_Mark>& stmarks) {
    set_Visible(false);
    const auto place = [this](const QList<TKXGoStone>& list, const QList<Stone_Mark>& labels) {
        for (const TKXGoStone& st : list) add_Stone(st.pos_x, st.pos_y, st.st_color, false);
        // Labels come after all the stones because add_Stone clears the labels on each stone it
        // places.
        for (const Stone_Mark& m : labels) add_CNMark(m.x, m.y, m.adchr);
    };
    if (mode == kModFree || mode == kModFreeStudy) {
        Now_Mod = kModFree;
        place(stones, marks);
    } else if ((mode == kModRecord || mode == kModRecordStudy) && load_SGFString(sgfstr) == 1) {
        // A negative index goes back before the setup, 0 leaves the board as loaded, and a
        // positive one jumps to that move.
        if (moveIndex < 0)
            go_Start(false);
        else if (moveIndex > 0)
            go_ToNum(moveIndex);
    }
    if (mode == kModRecordStudy || mode == kModFreeStudy) {
        if (set_ToStudyPlay(false)) place(ststones, stmarks);
    }
    to_Repaint();
    set_Visible(true);
}

std::unique_ptr<TKXGoSGFInfo> TKXGoLessonBoardMng::get_NowStudyDlgSgfObj() const {
    // The caller owns the result, which is null in a mode not listed. A study begun after move 40
    // with 3 trial stones comes out as the position at move 40, given as setup stones, followed by
    // 3 moves; the order of the first 40 is not kept.
    auto sgf = std::make_unique<TKXGoSGFInfo>();
    switch (Now_Mod) {
    case kModFree:
        sgf->initial_sgf();
        sgf->game_road = Go_Road();
        sgf->setStones(Logic_Board().play_history().stone_id);
        break;
    case kModFreeStudy:
        sgf->initial_sgf();
        sgf->game_road = Go_Road();
        sgf->setAddStones(nowbd_stones);
        sgf->setStones(st_addstones);
        break;
    case kModRecord: sgf->setSGFObj(sgf_info); break;
    case kModRecordStudy:
        sgf->setSGFObj(sgf_info);
        sgf->setAddStones(nowbd_stones);
        sgf->setStones(st_addstones);
        break;
    default: return nullptr;
    }
    return sgf;
}

// ---- painting ----

void TKXGoLessonBoardMng::to_paintNum() {
    if (Now_Mod == kModRecord) {
        TKXGoShowManager::to_paintNum();
        draw_Marks(st_marks);
        return;
    }
    Mark_Last = (Mark_Last + 1) % 3;
    if (Now_Mod == kModRecordStudy || Now_Mod == kModFreeStudy) {
        to_RepaintNum();
        draw_Marks(st_marks);
    } else {
        Ctrl_Show().draw_AllNums(Logic_Board(), Mark_Last);
        draw_Marks(sgplay_marks);
    }
}

void TKXGoLessonBoardMng::to_Repaint() {
    Ctrl_Show().draw_AllStones(Logic_Board(), Mark_Last);
    if (IsOrbit_Judge()) draw_orbit();
    if (Now_Mod == kModRecordStudy || Now_Mod == kModFreeStudy) to_RepaintNum();
    draw_Marks(Now_Mod == kModFree ? sgplay_marks : st_marks);
}

// The study stones' numbers, or the last move's mark.
void TKXGoLessonBoardMng::to_RepaintNum() {
    Ctrl_Show().ini_MarkLayer();
    const auto& moves = Logic_Board().play_history().stone_id;
    const int count = int(moves.size());
    if (Mark_Last == 1) {
        for (int i = 1; i <= play_index; ++i) {
            // With 30 moves in the history and 2 trial stones the indexes are 28 and 29, drawn as
            // 1 and 2.
            const int at = count - play_index + i - 1;
            if (at < 0 || at >= count) continue;
            const TKXGoStone& st = moves[at];
            const int colour = Logic_Board().get_StoneColor(st.pos_x, st.pos_y);
            if (!st.isPass() && (colour == Black || colour == White))
                Ctrl_Show().Draw_StoneNum(st.pos_x, st.pos_y, colour, i, i != play_index);
        }
        return;
    }
    // marks_LoneMove decides whether a single move is marked. With no moves the count test returns
    // either way, before last() could be called on an empty list.
    if (count < (marks_LoneMove() ? 1 : 2) || moves.last().isPass()) return;
    const TKXGoStone& last = moves.last();
    if (Mark_Last == 0)
        Ctrl_Show().Draw_PloyMark(last.pos_x, last.pos_y, last.st_color);
    else if (play_index > 0)
        Ctrl_Show().Draw_StoneNum(last.pos_x, last.pos_y, last.st_color, play_index, true);
}
