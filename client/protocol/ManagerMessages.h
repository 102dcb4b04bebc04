#pragma once

// Messages between users and from the service's staff: user commands, short
// messages, a room owner's kick and chat ban, and the managers' actions,
// calls and system notices.

#include "CKXGnrlTrsBean.h"

// 1010 / operation 110: a command to a user; 111 a command from a user.
class TXAct_USCMD final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1650 / operation 151: a short message to a user; 152 one from a user.
class TKXGONTAct_SDSHORTMSG final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1651 / operation 161: the owner kicks a user out; 162 this user was kicked.
class TKXGONTAct_RMOWNERTICKOFF final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1652 / operation 163: the owner bans a user's chat; 164 this user may not chat.
class TKXGONTAct_RMOWNERFORBITMSG final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1653 / operation 165: the owner lifts the ban; 166 this user may chat again.
class TKXGONTAct_RMOWNERPERMITMSG final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2200 / operation 2000: a manager kicks a user out of a room; 2001 this
// user was kicked by a manager.
class TKXGONTAct_NTMNGTKUSRM final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2201 / operation 2002: a manager keeps a user off the service for a time;
// 2003 this user is put off.
class TKXGONTAct_NTMNGTKUSPTFM final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2202 / operation 2004: a manager bans a user's chat everywhere; 2005 the
// chat-ban state of this user.
class TKXGONTAct_NTMNGFBTMSGUSPTFM final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2203 / operation 2006: a manager judges a game; 2007 the judgement.
class TKXGONTAct_NTMNGJDGGMLOSS final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2204 / operation 2008: call a manager to a room; 2009 a manager is called.
class TKXGONTAct_USCALLNTMNG final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2205 / operation 2011: a manager's system notice; 2012 a notice to show.
class TXAct_MngSysMsg final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2206 / operation 2013: asks whether this user may chat again.
class TXAct_SELFISCANMSG final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 2014: the result of a manager's operation.
class TXAct_MngOpeRst final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

void registerManagerMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
