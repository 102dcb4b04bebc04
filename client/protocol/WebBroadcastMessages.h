#pragma once

// The web broadcast messages: a manager creates, edits and deletes a room
// that shows a web page the server names, and withdraws the recommendation
// of a relayed game's broadcast; the server opens a web broadcast room with
// 1181. The classes live in WebBroadcastMessages.cpp; creating one (2060)
// is the general handler's.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

// Who opens a web broadcast room (the general handler's receiver).
class TKXWebBocTarget {
public:
    virtual ~TKXWebBocTarget() = default;
    virtual void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) = 0;
};

class TKXWebBocSender {
public:
    explicit TKXWebBocSender(TKXGONETTransActionRoot& root) : root_(root) {}
    // 2061: the room id alone.
    bool doSnd_DelNetBocRm(qint32 rmid);
    // 2062: room id, new message.
    bool doSnd_EdtRmDsc(qint32 rmid, const QString& newmsg);
    // 2015: relay room id, broadcast room id.
    bool dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid);

private:
    TKXGONETTransActionRoot& root_;
};

void registerWebBroadcastMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXWebBocTarget& target);
