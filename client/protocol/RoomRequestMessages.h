#pragma once

// Entering and leaving rooms, and the requests to create school and
// web-broadcast rooms (their answers come with the rooms).

#include "CKXGnrlTrsBean.h"

// 1410 / operation 904: room, password. Received (907): a user came into a
// room.
class TKXGONTAct_RMEnterRM final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 1400 / operation 990: room, own user id. Received (990): a user left a room.
class TKXGONTAct_RMEXITRM final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// Received (107): the server paired two users in a new Go room: room, game
// type, room owner, challenger.
class TKXGONTAct_CrtGameRoom final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 1501 / operation 1001: description, voice, password, group, fee money
// type, fee amount. Received (1024): the new school room and its voice flag.
class TKXGONTAct_SCLCRTRoom final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 2060 / operation 1180: game type, web address, room message.
class TXAct_CrtNetBocRm final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerRoomRequestMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
