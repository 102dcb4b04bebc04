#pragma once

// The message classes of the draughts protocol: normal games (application,
// game type, conditions, start, moves, take-back, draw, end, rematch,
// reconnection, room creation and entry) and contest games (entry, moves,
// draw, end, reconnection). Each class sends from a list of strings and hands
// what it receives to the draughts handler.

#include "CKXPDTrsBean.h"

// Registers every draughts message class with the root.
void registerPDMessages(TKXGONETTransActionRoot& root, TKXPDTrsBean& handler);
