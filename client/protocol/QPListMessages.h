#pragma once

// The record lists of all game kinds kept by the server (they serve
// draughts): a page of a user's records and one of them (411, 412), a page
// of the server's records by search key and one of them (413, 414).

#include "CKXGnrlTrsBean.h"

class TXZKQPListInfo;

// The main window's record dialogs and replay room as the record-list
// receivers reach them (draughts only).
class TKXQPListTarget {
public:
    virtual ~TKXQPListTarget() = default;
    // A page of a user's records; null when none came.
    virtual void dRec_UsQpList(const QString& usid, const QList<const TXZKQPListInfo*>* qplist) = 0;
    // One of a user's records, as PDN text.
    virtual void dRec_UsQpInfo(const QString& qpinfo) = 0;
    // A page of the server's records for a search; null when none came.
    virtual void dRec_RmQpList(qint32 schkey, const QString& schval, qint32 rmid,
                               const QList<const TXZKQPListInfo*>* qplist) = 0;
    // One server record for the room rmid (below 0: the replay room).
    virtual void dRec_RmQpInfo(qint32 rmid, const QString& qpinfo) = 0;
};

// 411 / operation 412: user id, game type, page.
class TXAct_ALLCP_USQPList final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 412 / operation 414: game type, record id.
class TXAct_ALLCP_USQPInfo final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 413 / operation 416: game type, search key, search value, room, page.
class TXAct_ALLCP_RMQPList final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// 414 / operation 418: game type, room, record id.
class TXAct_ALLCP_RMQPInfo final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerQPListMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
