#pragma once

// Board diagrams posted to the hall or to a group.

#include "CKXGnrlTrsBean.h"

// 2630 / operation 2235: destination, own user id, game type, record text,
// marks, note. Operation 2236 / type 1: destination, diagram id, poster's
// user id, game type, record text, marks, note.
class TXAct_HAGPSmcDgm final : public GnrlMessage {
public:
    using GnrlMessage::GnrlMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerDiagramMessages(TKXGONETTransActionRoot& root, TKXGnrlTrsBean& handler);
