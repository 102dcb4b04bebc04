#pragma once

// The hall's lists from the server: all rooms, the user lists of the three
// kinds, single rooms and users that arrive, change or leave, and property
// updates of many rooms or users at once. These messages
// come only from the server; their classes send nothing.

#include "CKXGnrlTrsBean.h"

// 102: every room of the hall, handed over in parts.
class TKXGONTAct_RoomAllList final : public GnrlMessage {
public:
    static constexpr int kRoomsPerPart = 1000;
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 101 online users (the own record first), 103 friends, 104 blocked users;
// 105 one user logged in or changed; 106 a user logged out.
class TKXGONTAct_UserList final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 108: one room created or changed.
class TKXGONTAct_UpdateRoom final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 991: a room closed.
class TKXGONTAct_DelRoom final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 118: properties of many online users at once.
class TXAct_UsPropUpd final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 119: properties of many rooms at once.
class TXAct_RmPropUpd final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

void registerHallListMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
