#pragma once

// Messages of a user's full information, the personal lists of friends and
// blocked users, and the user's settings stored on the server.

#include "CKXGnrlTrsBean.h"

// 1601 / operation 120: [key kind, user id or nickname, operation mark];
// 121 the user's full information, 87 items.
class TKXGONTAct_USERCLNINFO final : public GnrlMessage {
public:
    static constexpr int kReplyItems = 87;
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1602 / operation 122; the reply (123) carries nothing that is read.
class TKXGONTAct_USERPOSINFO final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1801 / operation 140: add a friend; 141 the friend's user record.
class TKXGONTAct_USERADDFD final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1802 / operation 146: block a user; 147 the blocked user's record.
class TKXGONTAct_USERADDPS final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1803 / operation 142: remove a friend; 143 the removed user's id.
class TKXGONTAct_USERDELFD final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1804 / operation 148: unblock a user; 149 the unblocked user's id.
class TKXGONTAct_USERDELPS final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1810 / operation 202: ask for the own stored settings; 203 the seven
// switches.
class TKXGONTAct_USELFSETINFO final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1811 / operation 201: store the seven switches.
class TKXGONTAct_UPDTUSELFSETINFO final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// The user's full information from the items of a reply; nothing when an
// item is missing or of another kind.
std::optional<TKXUsAllInfo> readUserClrInfo(const TKXGONETSERObject* body, qint32& usopemark);

void registerHallUserMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
