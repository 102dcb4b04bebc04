#pragma once

// The server's mail service in relay mode: each user's boxes in memory,
// pages of 28, content on demand, mails written to nicknames delivered to
// the receivers' inboxes (and pushed when they are online), favourites,
// reports (a copy goes to the reported box, 6, that every manager reads)
// and deletion, and one mail from a group's manager to members of his group,
// which lands in their group box (3) and is paid from the group's fund. A
// receiver the peer does not know fails the send; a request naming no box,
// or a plain user's request on the reported box, is refused. Short messages
// (151) reach their online target (152).

#include "client/net/CKXGOSEROBJ.h"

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

    // The code a group mail of the sender to the recipients is refused
    // with at the cost, or 0 when it was paid and may go out.
    using GroupMail = std::function<qint32(const QString& sender, const QStringList& recipients, qint64 cost,
                                           const std::vector<RelayLink*>& links)>;
    void setGroupMail(GroupMail groupMail) { groupMail_ = std::move(groupMail); }
    // Whether a user is a manager, who reads the reported box.
    using IsManager = std::function<bool(const QString&)>;
    void setIsManager(IsManager isManager) { isManager_ = std::move(isManager); }

    // The answer to the next group mail is lost on the way.
    void loseNextGroupMailAnswer() { loseGroupMailAnswer_ = true; }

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
                        const QString& content, const std::vector<RelayLink*>& links, qint32 maildir = 1);
    // A box the user may use: received to reported, the reported one for managers only.
    bool mayUse(const QString& user, qint32 maildir) const;
    Mail* find(const QString& user, qint32 maildir, const QString& id);
    // A user's box; the reported box (6) is the one every manager reads.
    std::deque<Mail>& boxOf(const QString& user, qint32 maildir);

    Nickname nickname_;
    UserOfNick userOfNick_;
    GroupMail groupMail_;
    IsManager isManager_;
    bool loseGroupMailAnswer_ = false;
    std::map<QString, std::map<qint32, std::deque<Mail>>> boxes_;
    std::deque<Mail> reported_;
    qint32 nextId_ = 1;
};
