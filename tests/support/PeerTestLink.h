#pragma once

// A relay connection of a peer test: a user id and the frames it was sent.

#include "tools/testpeer/PeerRelay.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace peertest {

class Link final : public RelayLink {
public:
    explicit Link(QString id) : id_(std::move(id)) {}
    QString userId() const override { return id_; }
    void setUserId(const QString& id) override { id_ = id; }
    void sendFrame(const QByteArray& f) override { frames.append(f); }
    QList<QByteArray> frames;

private:
    QString id_;
};

}  // namespace peertest
