/*
 * Runs the relayed game on the board: clicks and passes by one operator are played for both
 * colours in turn. Is_BlackTurn says whose move is next and flips with each accepted move, pass or
 * take-back. Board input is ignored until set_GmStart or ini_StonesInfo leaves kModNone.
 */
#include "CKXGOVRGmMng.h"

#include "TKXGoBocSteps.h"

#include "client/go/CKXGoSGFInfo.h"

namespace {

constexpr int kRoad = 19;
constexpr int kLeastHandicap = 2;

}  // namespace

TKXGOVRGmMng::TKXGOVRGmMng(QWidget* owner, TKXGoResourceMIX& resmix, const TKXGoShowServices& services,
                           MovePlayed played)
    : TKXGoBocRecordMng(owner, resmix, kRoad, services), played_(std::move(played)) {
    Now_Mod = kModNone;
}

void TKXGOVRGmMng::set_GmStart() {
    game_resetRoad(Go_Road());
    reset_Record(Go_Road(), 0, {});
    Yd_index = 0;
    St_Index = 0;
    Now_Mod = kModPlaying;
    Is_BlackTurn = true;
    to_Repaint();
}

void TKXGOVRGmMng::on_BoardClick(QPoint point, Qt::MouseButton button) {
    if (point.x() < 0) return;
    if (button == Qt::RightButton) {
        // The hint comes before the mode check, so it works without a game too.
        show_PointHint(point);
        return;
    }
    if (Now_Mod == kModNone) return;
    const int colour = Is_BlackTurn ? gocolour::Black : gocolour::White;
    // A result of zero or less means the move was refused; the turn then stays and nothing is
    // reported.
    if (game_StepOne(point.x(), point.y(), colour) <= 0) return;
    Is_BlackTurn = !Is_BlackTurn;
    if (played_) played_(point.x(), point.y(), colour);
}

void TKXGOVRGmMng::on_BoardMouseMove(QPoint point) {
    if (point.x() >= 0) follow_PointHint(point, HintText::Moving);
    if (Now_Mod == kModNone)
        show_NoStoneCursor(BoardCursor::Stop);
    else
        show_StoneCursor(point);
}

void TKXGOVRGmMng::go_PassOne() {
    if (Now_Mod != kModPlaying) return;
    // Taken before the flip, so the pass is recorded for the side that made it.
    const int colour = Is_BlackTurn ? gocolour::Black : gocolour::White;
    Is_BlackTurn = !Is_BlackTurn;
    gobroadcast::shownPass(*this, colour);
}

int TKXGOVRGmMng::game_Regret() {
    if (Now_Mod != kModPlaying || !gobroadcast::shownTakeBack(*this, true)) return -1;
    Is_BlackTurn = !Is_BlackTurn;
    return 1;
}

void TKXGOVRGmMng::ini_StonesInfo(const QList<TKXGoStone>& stones) { ini_StonesInfo(kRoad, 0, stones); }

void TKXGOVRGmMng::ini_StonesInfo(int goroad, int handicap, const QList<TKXGoStone>& stones) {
    game_resetRoad(goroad);
    Yd_index = 0;
    if (handicap >= kLeastHandicap) {
        game_setYieldStone(handicap);
        Yd_index = 1;
    }
    St_Index = 0;
    reset_Record(goroad, handicap, stones);
    Now_Mod = kModPlaying;
    if (stones.isEmpty()) return;
    go_End();
    if (Is_SoundPlay) PlaySoundOfGo();
    const auto& history = Logic_Board().play_history().stone_id;
    // The side that did not play last moves next: after a black stone it is White's turn. With no
    // history Black begins, unless handicap stones were set: a handicap of 3 makes Yd_index 1 and
    // gives White the move.
    Is_BlackTurn = history.isEmpty() ? Yd_index == 0 : history.last().st_color != gocolour::Black;
}

// Each call builds a new record that belongs to the caller.
std::unique_ptr<TKXGoSGFInfo> TKXGOVRGmMng::get_NowQPObj() const {
    auto record = std::make_unique<TKXGoSGFInfo>();
    record->initial_sgf();
    record->game_road = Go_Road();
    record->game_hate = 0;
    record->setStones(Logic_Board().play_history().stone_id);
    return record;
}

void TKXGOVRGmMng::reset_GoImg(TKXGoResourceMIX& resmix) {
    TKXGoShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TKXGOVRGmMng::set_Resize() {
    TKXGoShowManager::set_Resize();
    to_Repaint();
}
