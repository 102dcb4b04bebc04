#pragma once

// Requests to enter a hall room and to create school and web-broadcast rooms
// (their answers come with the rooms).

#include "CKXGnrlTrsBean.h"

// 1410 / operation 904: room, password.
class TKXGONTAct_RMEnterRM final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1501 / operation 1001: description, voice, password, group, fee money
// type, fee amount.
class TKXGONTAct_SCLCRTRoom final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2060 / operation 1180: game type, web address, room message.
class TXAct_CrtNetBocRm final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerRoomRequestMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
