#include "TKXGoBocRecordMng.h"

#include "TKXGoBocSteps.h"

#include "client/go/CKXGoSGFInfo.h"

#include <algorithm>

namespace {

constexpr int kFiveSteps = 5;
constexpr int kLeastHandicap = 2;

}  // namespace

TKXGoBocRecordMng::TKXGoBocRecordMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                     const TKXGoShowServices& services)
    : TKXGoShowManager(owner, resmix, goroad, services), sgf_(std::make_unique<TKXGoSGFInfo>()) {
    sgf_->initial_sgf();
    sgf_->game_road = goroad;
}

TKXGoBocRecordMng::~TKXGoBocRecordMng() = default;

int TKXGoBocRecordMng::record_Length() const { return int(sgf_->stone_id.size()); }

void TKXGoBocRecordMng::set_GameInfo(const KXGO_GAMEINFO& gminfo) { sgf_->set_SGFGameInfo(gminfo); }

// Black passes on an even count of moves, white after a handicap.
void TKXGoBocFollowMng::net_RmGoPass() {
    const bool even = record_Length() % 2 == 0;
    const bool handicap = SGF_Info().game_hate >= kLeastHandicap;
    net_RmGoStone(-1, -1, even != handicap ? gocolour::Black : gocolour::White);
}

void TKXGoBocFollowMng::cut_To(int length) {
    while (St_Index > length) {
        go_Regret();
        --St_Index;
    }
    St_Index = length;
}

void TKXGoBocRecordMng::reset_Record(int road, int handicap, const QList<TKXGoStone>& moves) {
    sgf_->initial_sgf();
    sgf_->game_road = road;
    sgf_->game_hate = handicap;
    sgf_->setStones(moves);
}

bool TKXGoBocRecordMng::place_SetupStones() {
    Yd_index = 1;
    for (const TKXGoStone& s : sgf_->add_stones) add_SetupStone(s.pos_x, s.pos_y, s.st_color);
    return !sgf_->add_stones.isEmpty();
}

void TKXGoBocRecordMng::add_SetupStone(int x, int y, int colour) {
    Logic_Board().add_Stone(x, y, colour);
    draw_PutStone(x, y, colour);
}

void TKXGoBocRecordMng::go_LogicNext() {
    if (Yd_index == 0 && place_SetupStones()) return;
    if (St_Index >= record_Length()) return;
    const TKXGoStone& move = sgf_->stone_id[St_Index];
    gobroadcast::silentStep(*this, move.pos_x, move.pos_y, move.st_color);
    ++St_Index;
}

void TKXGoBocRecordMng::go_LogicPres() {
    if (St_Index <= 0 || record_Length() == 0) return;
    Logic_Board().play_Reback();
    --St_Index;
}

int TKXGoBocRecordMng::go_Next() {
    if (Yd_index == 0 && place_SetupStones()) return 0;
    if (St_Index >= record_Length()) return -1;
    const TKXGoStone move = sgf_->stone_id[St_Index];
    const bool onBoard = move.pos_x >= 0 && move.pos_y >= 0 && move.pos_x < Go_Road() && move.pos_y < Go_Road();
    if (onBoard)
        game_StepOne(move.pos_x, move.pos_y, move.st_color);
    else
        gobroadcast::shownPass(*this, move.st_color);
    return St_Index++;
}

int TKXGoBocRecordMng::go_Next5() {
    if (St_Index >= record_Length()) return -1;
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    for (int k = 1; k < kFiveSteps; ++k) go_Next();
    Is_SoundPlay = sound;
    go_Next();
    return St_Index;
}

int TKXGoBocRecordMng::go_End() {
    const int length = record_Length();
    if (St_Index >= length) return -1;
    while (St_Index < length) go_LogicNext();
    to_Repaint();
    return length;
}

void TKXGoBocRecordMng::go_Regret() { gobroadcast::shownTakeBack(*this, false); }

int TKXGoBocRecordMng::go_Pres() {
    if (St_Index <= 0 || record_Length() == 0) return -1;
    go_Regret();
    return --St_Index;
}

int TKXGoBocRecordMng::go_Start() {
    if (St_Index == 0 && Yd_index == 0) return -1;
    St_Index = 0;
    game_resetRoad(sgf_->game_road);
    place_SetupStones();
    to_Repaint();
    return 0;
}

int TKXGoBocRecordMng::go_ToNum(int n) {
    const int length = record_Length();
    if (length == 0 || n < 0) return -1;
    n = std::min(n, length);
    if (n == St_Index) return -1;
    while (St_Index < n) go_LogicNext();
    while (St_Index > n) go_LogicPres();
    to_Repaint();
    if (Is_SoundPlay) PlaySoundOfGo();
    return St_Index;
}
