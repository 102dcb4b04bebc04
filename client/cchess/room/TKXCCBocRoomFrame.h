#pragma once

// The Chinese chess broadcast rooms' shared frame and room logic.

#include "CChsBocGame.h"

#include "client/room/TKXChsBocRoomFrame.h"

using TKXCCBocRoomFrame = TKXChsBocRoomFrame<CChsBocGame>;

extern template class TKXChsBocRoomFrame<CChsBocGame>;
extern template class TKXChsBocBoardRoom<CChsBocGame, CChsBocGame::LkOnBoard>;
extern template class TKXChsBocBoardRoom<CChsBocGame, CChsBocGame::CommentBoard>;
extern template class TKXChsBocLkOnRoom<CChsBocGame>;
extern template class TKXChsBocCommentRoom<CChsBocGame>;
