/*
 * Moves chat between the network and the chat target. Receivers read room, user and content and
 * pass them on if the whole body could be read; senders share one helper and differ in operation
 * and in the kind of the third field.
 */
#include "ChatMessages.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/GoRoomOps.h"

namespace {

constexpr qint32 kChatMsgType = 2;

// The first three parameters as [I room, S user id, kind of the third];
// nothing with fewer.
bool sendChat(NetSender& sender, qint32 op, const QStringList& params, FieldKind third) {
    // Fewer than three parameters send nothing and return false; a fourth would be cut off by mid.
    if (params.size() < 3) return false;
    return TKXGONETUtils::do_SendMsg(
        sender, NetSocket::Normal, kChatMsgType, op, params.mid(0, 3),
        {static_cast<int>(FieldKind::Integer), static_cast<int>(FieldKind::String), static_cast<int>(third)});
}

}  // namespace

qint32 TKXGONTAct_PRECHATMSG::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const QString userid = r.string(1);
    const qint32 msgid = r.integer(2);
    // The integer picks the overload for prepared phrases; the text below picks the other.
    if (r.ok()) target_.dotrs_ShowChatMsg(roomid, userid, msgid);
    return 0;
}

bool TKXGONTAct_PRECHATMSG::do_SendTrs(const QStringList& parmeters) {
    return sendChat(sender_, goroomops::kOpPhrase, parmeters, FieldKind::Integer);
}

qint32 TKXGONTAct_STRCHATMSG::do_ReceiveTrs(const TKXGONETSERMessage& recmsg) {
    BodyReader r(recmsg);
    const qint32 roomid = r.integer(0);
    const QString userid = r.string(1);
    const QString msg = r.string(2);
    // An unreadable body shows nothing, and the method still returns 0.
    if (r.ok()) target_.dotrs_ShowChatMsg(roomid, userid, msg);
    return 0;
}

bool TKXGONTAct_STRCHATMSG::do_SendTrs(const QStringList& parmeters) {
    return sendChat(sender_, goroomops::kOpChatLine, parmeters, FieldKind::String);
}

void registerChatMessages(TKXGONETTransActionRoot& root, NetSender& sender, TKXChatTarget& target) {
    root.registerClassOf<TKXGONTAct_PRECHATMSG>("TKXGONTAct_PRECHATMSG", sender, target);
    root.registerClassOf<TKXGONTAct_STRCHATMSG>("TKXGONTAct_STRCHATMSG", sender, target);
}
