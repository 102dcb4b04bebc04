/*
 * Puts a profile question in front of the next login of chosen users and keeps what they answer.
 * handle answers such a login itself and notes the user id on the link, because the profile frame
 * that follows is matched by the link's user alone. Once that profile is read the user leaves
 * asked_, so his later logins pass through. scriptOp reads the same set, so for a given frame it
 * has to be called before handle; afterwards a profile would count as its own operation.
 */
#include "PeerProfiles.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

namespace {

constexpr qint32 kLoginType = 0;
constexpr qint32 kAskProfileWithNick = 3004;

// The login's user id; empty when the frame is not a login.
QString loginUser(const TKXGONETSERMessage& message) {
    if (message.get_Head_Operation() != hallops::kOpLogin) return {};
    BodyReader r(message);
    const QString id = r.string(0);
    return r.ok() ? id : QString();
}

}  // namespace

bool PeerProfiles::asksProfile(const TKXGONETSERMessage& message) const {
    const QString id = loginUser(message);
    return !id.isEmpty() && asked_.contains(id);
}

std::optional<qint32> PeerProfiles::scriptOp(const RelayLink& from, const TKXGONETSERMessage& message) const {
    if (asksProfile(message)) return std::nullopt;
    if (message.get_Head_Operation() == hallops::kOpProfile && asked_.contains(from.userId())) return hallops::kOpLogin;
    return message.get_Head_Operation();
}

bool PeerProfiles::handle(RelayLink& from, const TKXGONETSERMessage& message) {
    if (asksProfile(message)) {
        from.setUserId(loginUser(message));
        from.sendFrame(TKXGONETUtils::crt_Msg(
            kLoginType, hallops::kOpLogin,
            net::SequenceBuilder().integer(kAskProfileWithNick).integer(0).integer(0).string(from.userId()).build()));
        return true;
    }
    if (message.get_Head_Operation() != hallops::kOpProfile || !asked_.contains(from.userId())) return false;
    // Nickname, sex, face, area, then the levels, the client flag and the computer id.
    BodyReader r(message);
    Profile profile{r.string(0).trimmed(), r.integer(1), r.string(2), r.integer(3)};
    // A profile that cannot be read leaves the user in asked_, so he can still send another one.
    if (!r.ok()) return false;
    asked_.erase(from.userId());
    profiles_[from.userId()] = profile;
    if (kept_) kept_(from.userId(), profile);
    return false;  // the script answers it as a login
}

std::optional<PeerProfiles::Profile> PeerProfiles::profileOf(const QString& userId) const {
    const auto it = profiles_.find(userId);
    if (it == profiles_.end()) return std::nullopt;
    return it->second;
}
