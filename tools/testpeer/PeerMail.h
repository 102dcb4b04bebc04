#pragma once

// The server's mail service in relay mode: each user's boxes in memory,
// pages of 28, content on demand, mails written to nicknames delivered to
// the receivers' inboxes (and pushed when they are online), favourites,
// reports (a copy goes to the reported box, 6, that every manager reads)
// and deletion, and one mail to several group members. A receiver the peer
// does not know fails the send; a request naming no box is refused. Short messages (151) reach their online
// target (152).

#include "CKXGOSEROBJ.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <vector>

class RelayLink;

class PeerMail {
public:
    // The nickname of a user id; the id itself when unknown.
    using Nickname = std::function<QString(const QString&)>;
    // The user id of a nickname; empty when unknown.
    using UserOfNick = std::function<QString(const QString&)>;

    PeerMail(Nickname nickname, UserOfNick userOfNick)
        : nickname_(std::move(nickname)), userOfNick_(std::move(userOfNick)) {}

    // True when the frame was a mail request.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

    struct Mail {
        QString id, from, fromNick, to, toNick, date, title, content;
        qint32 box = 1;
        qint32 kind = 1;
        bool read = false;
        bool reported = false;
    };
    // A user's box, newest first; for tests that fill a store.
    std::deque<Mail>& box(const QString& user, qint32 maildir) { return boxOf(user, maildir); }

private:
    void send(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void groupMail(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void shortMessage(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) const;
    const Mail& deliver(const QString& me, const QString& user, const QString& date, const QString& title,
                        const QString& content, const std::vector<RelayLink*>& links);
    Mail* find(const QString& user, qint32 maildir, const QString& id);
    // A user's box; the reported box (6) is the one every manager reads.
    std::deque<Mail>& boxOf(const QString& user, qint32 maildir);

    Nickname nickname_;
    UserOfNick userOfNick_;
    std::map<QString, std::map<qint32, std::deque<Mail>>> boxes_;
    std::deque<Mail> reported_;
    qint32 nextId_ = 1;
};
