#pragma once

// The notices of a game interrupted by a disconnection: a player lost the
// connection, came back (the own come-back restores a Go game), lost by
// time, or the game ended or was declared invalid; and the claim of the
// disconnected opponent's time-out (TKXGnrlTrsBean::dSnd_NGm_AppUsDisconTmFlow).

#include "GoPlayTargets.h"

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

class TKXGoTrsBean;

void registerDisconnectMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXDisconnectTarget& target,
                                TKXGoTrsBean& handler);
