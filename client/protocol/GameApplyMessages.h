#pragma once

// Messages of game applications, hall readiness and pairing, game rooms and
// their rules, and the reward after a normal game.

#include "CKXGnrlTrsBean.h"

// 1003 / operation 3: apply to a user (one parameter); 1004 / operation 4,
// message type 1: answer an application (code, applicant). Received: 4 an
// application to this user, 3 the answer to this user's application.
class TKXGONTAct_GameApply final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
    bool do_SendApply(const QStringList& parmeters);
    bool do_SendResponse(const QStringList& parmeters);
};

// 1008 / operation 6: the kind of the agreed game.
class TXAct_GmTpSel final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 10: the other user's room tabs are full.
class TXAct_GmRmOvFwOther final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 11: this user's room tabs are full.
class TXAct_GmRmOvFwSelf final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 1020 / operation 20: ready (1) or cancel (2) in the hall; 21 the ready
// count of one game type.
class TXAct_GmRdyOrCnl final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 22: the ready counts of all five game types.
class TXAct_GmRdyAllCt final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 40: the reward after a normal game.
class TxAct_NmGmRwdIf final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 81: a game room has a new owner.
class TXAct_GRmOwnChg final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 121 / operation 82: ready or cancel inside a game room; 83 a user's state.
class TXAct_GRmRdyCnl final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 84: readiness in a game room was refused.
class TXAct_GRmRdyCn_Err final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 85: owner and challenger of a game room were paired.
class TXAct_GRmUsPair final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 122 / operation 86: the game kind inside a game room.
class TXAct_GRmGmTp final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 87: the users who are ready in a game room.
class TXAct_GRmUsRdyIf final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 123 / operation 88: ask the hall for a partner; 89 the room to enter, or a
// negative number when there is none.
class TXAct_GHallPair final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1411 / operation 903: create a game room; 913 the new room's number.
class TKXGONTAct_CRTGMRoom final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1412 / operation 910: take a room's challenger seat; 920 the result.
class TKXGONTAct_CRTGMRmChallanger final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerGameApplyMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
