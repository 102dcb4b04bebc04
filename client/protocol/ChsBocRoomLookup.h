#pragma once

// The relay and broadcast rooms of a chess game on the room tabs, found by
// number, chess type and room type: a client may hold the commentator's and
// a watchers' room of one number.

#include <QList>

namespace chsboc {

template <typename Target, typename Frame>
Target* findRoomOnTabs(const QList<Frame*>& frames, qint32 rmid, qint32 chesstype, qint32 roomtype) {
    for (Frame* frame : frames) {
        if (!frame || frame->get_RoomNum() != rmid || frame->get_ChessType() != chesstype ||
            frame->get_RoomType() != roomtype)
            continue;
        if (auto* room = dynamic_cast<Target*>(frame)) return room;
    }
    return nullptr;
}

}  // namespace chsboc
