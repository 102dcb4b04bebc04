#pragma once

// The school frame of the two chess games, which is also the room their
// message handlers reach (Target, a chess room target): the frame answers
// for the target.

#include "TKXSclRoomFrame.h"

template <class Target>
class TKXChsSclRoomFrame : public TKXSclRoomFrame, public Target {
public:
    using TKXSclRoomFrame::TKXSclRoomFrame;

    qint32 get_RoomNum() const override { return TKXSclRoomFrame::get_RoomNum(); }
    qint32 get_ChessType() const override { return TKXSclRoomFrame::get_ChessType(); }
    void add_ChatMsg(const QString& html) override { TKXSclRoomFrame::add_ChatMsg(html); }
    void add_ChatMsgByUsid(const QString& usid, const QString& msg) override {
        TKXSclRoomFrame::add_ChatMsgByUsid(usid, msg);
    }
    void add_ChatMsgByUsid(const QString& usid, qint32 msgid) override {
        TKXSclRoomFrame::add_ChatMsgByUsid(usid, msgid);
    }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override { TKXSclRoomFrame::rec_UsScmDgm(dgminfo); }
};
