#pragma once

// Chat lines addressed by room number: a typed text (1402 / operation 902)
// and a prepared phrase (1401 / operation 901), both of message type 2.
// Room -1 is the hall chat, -2 the own group's chat.

#include "client/net/CKXGONETTransActionRoot.h"
#include "client/net/NetSender.h"

#include <QString>

// Where received chat lines go (the main window).
class TKXChatTarget {
public:
    virtual ~TKXChatTarget() = default;
    virtual void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) = 0;
    virtual void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) = 0;
};

class ChatMessage : public TKXGONETTransActionBean {
public:
    ChatMessage(NetSender& sender, TKXChatTarget& target) : sender_(sender), target_(target) {}

protected:
    NetSender& sender_;
    TKXChatTarget& target_;
};

// Sends [room, own user id, phrase number]; receives the same, from the sender.
class TKXGONTAct_PRECHATMSG final : public ChatMessage {
public:
    using ChatMessage::ChatMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

// Sends [room, own user id, text]; receives the same, from the sender.
class TKXGONTAct_STRCHATMSG final : public ChatMessage {
public:
    using ChatMessage::ChatMessage;
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override;
    bool do_SendTrs(const QStringList& parmeters) override;
};

void registerChatMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXChatTarget& target);
