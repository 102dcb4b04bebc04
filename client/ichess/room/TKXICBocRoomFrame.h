/*
 * Names the chess broadcast frame and declares the template instantiations extern, so that
 * including units link to one shared copy and do not compile their own.
 */
#pragma once

// The chess broadcast rooms' shared frame and room logic.

#include "IChsBocGame.h"

#include "client/room/TKXChsBocRoomFrame.h"

using TKXICBocRoomFrame = TKXChsBocRoomFrame<IChsBocGame>;

extern template class TKXChsBocRoomFrame<IChsBocGame>;
extern template class TKXChsBocBoardRoom<IChsBocGame, IChsBocGame::LkOnBoard>;
extern template class TKXChsBocBoardRoom<IChsBocGame, IChsBocGame::CommentBoard>;
extern template class TKXChsBocLkOnRoom<IChsBocGame>;
extern template class TKXChsBocCommentRoom<IChsBocGame>;
