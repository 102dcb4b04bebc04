#pragma once

// The game information of the two chess games' relay rooms as the shared
// relay room keeps it: the first side (red, white) and black, by the game's
// field names (first: name, face id and level of the first side).

#include "TKXRelayRoomFrame.h"

template <class Info>
using TKXChsFirstSide = QString Info::* const[3];

template <class Info>
TKXRelayGameInfo relayInfoOf(const Info& g, const TKXChsFirstSide<Info>& first) {
    TKXRelayGameInfo info;
    info.name = {g.*first[0], g.bk_name};
    info.face = {g.*first[1], g.bk_faceid};
    info.level = {g.*first[2], g.bk_level};
    info.gmname = g.gm_name;
    info.lmtm = g.gm_lmttm;
    info.lmstptm = g.gm_stplmtm;
    info.lmsec = g.gm_lmtsec;
    info.secct = g.gm_lmtsecct;
    info.gmotherinfo = g.gm_otherinfo;
    return info;
}

template <class Info>
Info gameInfoOf(const TKXRelayGameInfo& info, const TKXChsFirstSide<Info>& first) {
    Info g;
    g.*first[0] = info.name[0];
    g.*first[1] = info.face[0];
    g.*first[2] = info.level[0];
    g.bk_name = info.name[1];
    g.bk_faceid = info.face[1];
    g.bk_level = info.level[1];
    g.gm_name = info.gmname;
    g.gm_lmttm = info.lmtm;
    g.gm_stplmtm = info.lmstptm;
    g.gm_lmtsec = info.lmsec;
    g.gm_lmtsecct = info.secct;
    g.gm_otherinfo = info.gmotherinfo;
    return g;
}

// The restored room of an operator who comes back; firstClock is the first
// side's clock in it.
template <class Restore, class Info, class Clock>
TKXRelayRoomState relayStateOf(const Restore& room, const TKXChsFirstSide<Info>& first, Clock Restore::*firstClock) {
    TKXRelayRoomState state;
    state.info = relayInfoOf(room.gminfo, first);
    state.gmstmod = room.gmstmod;
    state.qpsvd = room.qpsvd;
    state.gmresult = room.gminfo.gm_result;
    state.aubocusid = room.aubocusid;
    state.lftm = {(room.*firstClock).lftm, room.bk.lftm};
    state.sct = {(room.*firstClock).sct, room.bk.sct};
    return state;
}
