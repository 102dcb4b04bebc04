#pragma once

// Messages of the first-login profile, registration, computer id and the
// servers' user counts. The login itself, the end of login, the server key
// and the UDP acknowledgement are connection messages.

#include "CKXGnrlTrsBean.h"

// 50: the profile was accepted.
class TXAct_RQSPUSIF final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 101 / operation 51: the first-login profile, eleven fields.
class TXAct_SPUSIF final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 52: the profile was refused with a code.
class TXAct_SPUSIFERR final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
};

// 102 / operation 301: registration [user id, nickname, password]; 302 the result.
class TXAct_UsCtDRgs final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 1030 / operation 30: the computer id; 31 whether the server recorded it.
class TXAct_UsCptId final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 120 / operation 70: the id of the chosen server; 71 the servers' user counts.
class TXAct_SRVLSTUSCT final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerLoginMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
