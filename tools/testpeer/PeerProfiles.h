#pragma once

// First-login profiles. A user asked for one gets, for his login, the
// answer that asks for a profile with nickname (3004) and the script does
// not answer it; his profile (51) is kept, and the script answers it as it
// answers a login.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>

class RelayLink;

class PeerProfiles {
public:
    struct Profile {
        QString nickname;
        qint32 sex = 0;
        QString faceId;
        qint32 area = 0;
    };
    // Called with every profile kept.
    using Kept = std::function<void(const QString& userId, const Profile& profile)>;

    explicit PeerProfiles(Kept kept) : kept_(std::move(kept)) {}

    // The user's next login asks for a profile.
    void ask(const QString& userId) { asked_.insert(userId); }
    // The operation whose script answer a frame from the link gets: none for
    // the login of a user asked for a profile, the login's for his profile,
    // else its own.
    std::optional<qint32> scriptOp(const RelayLink& from, const TKXGONETSERMessage& message) const;
    // Answers such a login; keeps a profile of a user asked for one. False
    // for every other frame.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message);
    // The profile a user gave; none when he gave none.
    std::optional<Profile> profileOf(const QString& userId) const;

private:
    bool asksProfile(const TKXGONETSERMessage& message) const;

    Kept kept_;
    std::set<QString> asked_;
    std::map<QString, Profile> profiles_;
};
