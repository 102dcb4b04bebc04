#pragma once

// A room's bet record for the bet dialog tests.

#include "client/model/TKXZKRmBetClrInfo.h"

#include <memory>

namespace bettest {

// An open first area between two other players in room 31 of the game.
inline std::unique_ptr<TKXZKRmBetClrInfo> openRecord(qint32 game) {
    auto record = std::make_unique<TKXZKRmBetClrInfo>();
    TKXZKRmBetClrInfo& r = *record;
    r.rbtcrf_rmid = 31;
    r.rbtcrf_chstp = game;
    r.rbtcrf_arct = 1;
    r.rbtcrf_nowa = 1;
    r.rbtcrf_status = 2;
    r.rbtcrf_fstnk = QStringLiteral("first");
    r.rbtcrf_sctnk = QStringLiteral("second");
    auto area = std::make_unique<TKXZKRmBetAreaIf>();
    area->rbtar_id = 1;
    r.rbtcrf_arclif.emplace(1, std::move(area));
    return record;
}

}  // namespace bettest
