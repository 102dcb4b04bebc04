#include "CKXGoBocSmallBdMng.h"

#include "TKXGoBocSteps.h"

#include "client/go/CKXGoSGFInfo.h"

namespace {

constexpr int kLeastHandicap = 2;
constexpr int kMarkTriangle = 0;

}  // namespace

TKXGoBocSmallBdMng::TKXGoBocSmallBdMng(QWidget* owner, TKXGoResourceMIX& resmix, int goroad,
                                       const TKXGoShowServices& services)
    : TKXGoShowManager(owner, resmix, goroad, services, true) {}

void TKXGoBocSmallBdMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids) {
    game_resetRoad(gmroad);
    Is_BlackTurn = true;
    if (ydsize >= kLeastHandicap) {
        game_setYieldStone(ydsize);
        Is_BlackTurn = false;
    }
    for (const TKXGoStone& stone : stids) gobroadcast::silentStep(*this, stone.pos_x, stone.pos_y, stone.st_color);
    if (!stids.isEmpty()) Is_BlackTurn = stids.last().st_color != gocolour::Black;
    to_Repaint();
}

void TKXGoBocSmallBdMng::game_Start(int gmroad, int ydsize) {
    game_resetRoad(gmroad);
    if (ydsize >= kLeastHandicap) game_setYieldStone(ydsize);
    to_Repaint();
}

void TKXGoBocSmallBdMng::game_NetGoStone(int x, int y, int col) {
    game_StepOne(x, y, col);
    Is_BlackTurn = col != gocolour::Black;
}

void TKXGoBocSmallBdMng::game_PassOne() {
    const bool even = Logic_Board().play_history().stone_id.size() % 2 == 0;
    game_PassOne(even ? gocolour::Black : gocolour::White);
}

void TKXGoBocSmallBdMng::game_PassOne(int stcol) {
    gobroadcast::shownPass(*this, stcol);
    Is_BlackTurn = stcol != gocolour::Black;
}

void TKXGoBocSmallBdMng::game_Regret() { gobroadcast::shownTakeBack(*this, false); }

std::unique_ptr<TKXGoSGFInfo> TKXGoBocSmallBdMng::get_NowStudyDlgSgfObj() const {
    const TKXGOHistory& history = Logic_Board().play_history();
    if (history.stone_id.isEmpty()) return nullptr;
    auto record = std::make_unique<TKXGoSGFInfo>();
    record->initial_sgf();
    record->game_road = Go_Road();
    record->game_hate = int(history.yield_stones.size());
    record->setStones(history.stone_id);
    return record;
}

void TKXGoBocSmallBdMng::reset_GoImg(TKXGoResourceMIX& resmix) {
    TKXGoShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TKXGoBocSmallBdMng::set_Resize() {
    TKXGoShowManager::set_Resize();
    to_Repaint();
}

void TKXGoBocSmallBdMng::to_Repaint() { Ctrl_Show().draw_AllStones(Logic_Board(), kMarkTriangle); }
