#pragma once

// What managers and room owners do to users, as the server answers it in
// relay mode. A room's owner (its first member) kicks a member out (161 to
// 162), bans his chat there (163 to 164) or lifts the ban (165 to 166). A
// manager kicks a member out of a room (2000 to 2001), keeps an online user
// off the service for a time or lets him back (2002: 2003 to the user, 2014
// to the manager), bans an online user's chat everywhere for a time or lifts
// it (2004: 2005 to the user, 2014 to the manager), judges a room's game
// (2006 to 2007 for its members) and sends a system notice to everyone
// (2011 to 2012). A user's call for a manager reaches every online manager
// (2008 to 2009), and a user whose chat-ban countdown ran out learns whether
// he may chat again (2013 to 2005). The result of a manager's operation
// (2014) carries 0 when it was done, 1 for a user who is not there and 2
// when the sender is no manager. A user kept off the service is refused at
// login (3007 with the seconds left) until his time is over.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class RelayLink;

class PeerManagers {
public:
    struct Sources {
        // The nickname of a listed user; the id itself for a user never listed.
        std::function<QString(const QString&)> nickname;
        std::function<bool(const QString&)> isManager;
        // A room's members in the order they came, its owner first; empty for none.
        std::function<std::vector<RelayLink*>(qint32)> members;
        std::function<qint64()> nowMs;
        // A manager's judgement ended the room's game.
        std::function<void(qint32)> judged;
    };

    // Result marks of 2014.
    static constexpr qint32 kDone = 0, kNoUser = 1, kRefused = 2;
    // The login result of a user kept off the service.
    static constexpr qint32 kKeptOffLogin = 3007;

    explicit PeerManagers(Sources sources) : sources_(std::move(sources)) {}

    // True when the frame was one of these operations, or the login of a
    // user kept off the service (refused here).
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // Whether the frame is the login of a user kept off the service now.
    bool refusesLogin(const TKXGONETSERMessage& message) const;
    // Seconds left of a user's time off the service or of his chat ban; 0 when none.
    qint32 keptOffFor(const QString& userId) const { return secondsLeft(keptOff_, userId); }
    qint32 chatBannedFor(const QString& userId) const { return secondsLeft(chatBanned_, userId); }

private:
    using Deadlines = std::map<QString, qint64>;  // user id: end in the peer's milliseconds

    void roomOperation(RelayLink& from, const TKXGONETSERMessage& message, qint32 op);
    // 2002 and 2004: kick off the service or ban chat, or lift it.
    void timedOperation(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links,
                        bool kickOff);
    void judge(RelayLink& from, const TKXGONETSERMessage& message);
    void callManager(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) const;
    void notice(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) const;
    void chatBanState(RelayLink& from);
    void refuseLogin(RelayLink& from, const QString& userId) const;
    qint32 secondsLeft(const Deadlines& deadlines, const QString& userId) const;

    Sources sources_;
    Deadlines keptOff_;
    Deadlines chatBanned_;
};
