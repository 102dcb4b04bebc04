#pragma once

#include <QByteArray>

// The sockets of the connection that frames can be written to.
enum class NetSocket { Normal, Query, Extension };

// Where message classes hand their frame bytes: the connection writes them to
// the socket when it is open. Returns true only when the whole frame was
// taken by the socket.
class NetSender {
public:
    virtual ~NetSender() = default;
    virtual bool net_SendMsg(NetSocket socket, const QByteArray& bytes) = 0;
    bool net_SendMsg(const QByteArray& bytes) { return net_SendMsg(NetSocket::Normal, bytes); }
};
