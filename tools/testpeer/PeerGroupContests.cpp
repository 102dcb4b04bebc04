// The group contests of the peer's groups. The score contest: a manager
// registers a branch with five of its members and the fee leaves the group
// fund; a waiting registration may be cancelled, which pays the fee back.
// The team league (PeerTeamLeague.cpp) asks here who may enter a branch and
// which line-up a request names. Every online member of the group hears of
// each confirmation.

#include "PeerGroups.h"
#include "PeerGroupScoreRounds.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/ContestOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>
#include <array>

namespace {

using net::SequenceBuilder;

constexpr qint32 kRefused = 13001;
constexpr qint32 kFundShort = 13013;
constexpr qint32 kOutsideRule = 13021;
constexpr qint32 kCopper = 3;
constexpr int kPlayers = 5;
constexpr qint32 kBranchManager = 5, kDeputy = 6, kCreator = 7;

void sendTo(RelayLink& to, qint32 op, SerObjectPtr body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(1, op, std::move(body)));
}

// The ids a request lists when there are exactly count of them, each a
// distinct member of the branch; none otherwise.
std::optional<QStringList> branchPlayers(BodyReader list, const PeerGroups::Group& g, qint32 bid, int count) {
    QStringList players;
    for (int i = 0; i < list.count(); ++i) players << list.string(i);
    const bool ownMembers = std::all_of(players.begin(), players.end(), [&](const QString& id) {
        const auto m = g.members.find(id);
        return m != g.members.end() && m->second.branch == bid && players.count(id) == 1;
    });
    if (!list.ok() || players.size() != count || !ownMembers) return std::nullopt;
    return players;
}

SequenceBuilder idList(const QStringList& ids) {
    SequenceBuilder b;
    for (const QString& id : ids) b.string(id);
    return b;
}

// The creator, a deputy or the branch's own manager registers a branch.
bool mayRegister(const PeerGroups::Group& g, const QString& user, const PeerGroups::Branch& b) {
    const auto m = g.members.find(user);
    const qint32 role = m == g.members.end() ? 0 : m->second.role;
    return role == kCreator || role == kDeputy || (role == kBranchManager && b.manager == user);
}

}  // namespace

bool PeerGroups::handleContests(RelayLink& from, const TKXGONETSERMessage& message,
                                const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op == contestops::kOpTeamRegistrations && scoreRounds_) {
        scoreRounds_->registrations(from);
        return true;
    }
    if (op != contestops::kOpTeamApply && op != contestops::kOpTeamCancel) return false;
    const bool registering = op == contestops::kOpTeamApply;
    const qint32 errorOp = registering ? contestops::kOpTeamApplyRefused : contestops::kOpTeamCancelRefused;
    const auto refuse = [&](qint32 code) {
        sendTo(from, errorOp, SequenceBuilder().integer(code).build());
        return true;
    };
    const QString me = from.userId();
    BodyReader r(message);
    const qint32 gid = r.integer(0);
    const qint32 bid = r.integer(1);
    if (!r.ok() || gid <= 0 || gid != groupOf(me)) return refuse(kRefused);
    Group& g = groups_[gid];
    const auto branch = g.branches.find(bid);
    if (branch == g.branches.end()) return refuse(kRefused);
    Branch& b = branch->second;
    if (!mayRegister(g, me, b)) return refuse(kRefused);
    const qint64 fee = PeerGroupScoreRounds::feeOf(b.level);
    const qint64 fund = g.fund.toLongLong();
    if (!registering) {
        if (b.scoreStatus != 0) return refuse(kRefused);
        b.scoreStatus = -1;
        b.scorePlayers.clear();
        g.fund = QString::number(fund + fee);
        toMembers(
            gid, 1, contestops::kOpTeamCancelled,
            [&] {
                return SequenceBuilder()
                    .integer(bid)
                    .integer(kCopper)
                    .string(QString::number(fee))
                    .string(g.fund)
                    .build();
            },
            links);
        return true;
    }
    if (b.scoreStatus != -1 && b.scoreStatus != 6) return refuse(kRefused);
    const std::optional<QStringList> listed = branchPlayers(r.sequence(2), g, bid, kPlayers);
    if (!listed) return refuse(kOutsideRule);
    const QStringList& players = *listed;
    if (fund < fee) return refuse(kFundShort);
    g.fund = QString::number(fund - fee);
    b.scoreStatus = 0;
    b.scorePlayers = players;
    qint32 registered = 0;
    for (const auto& [id, other] : groups_)
        for (const auto& [bid2, ob] : other.branches)
            if (ob.scoreStatus == 0 && ob.game == b.game && ob.level == b.level) ++registered;
    toMembers(
        gid, 1, contestops::kOpTeamApplied,
        [&] {
            return SequenceBuilder()
                .integer(bid)
                .integer(kCopper)
                .string(QString::number(fee))
                .string(g.fund)
                .sequence(idList(players))
                .integer(registered)
                .build();
        },
        links);
    if (scoreRounds_) scoreRounds_->registered(links);
    return true;
}

// ---- what the team league asks of the groups

bool PeerGroups::mayEnter(qint32 gid, const QString& user, qint32 bid) const {
    const Group* g = group(gid);
    if (!g) return false;
    const auto branch = g->branches.find(bid);
    return branch != g->branches.end() && mayRegister(*g, user, branch->second);
}

std::optional<QStringList> PeerGroups::lineUpOf(const TKXGONETSERMessage& message, int at, qint32 gid, qint32 bid,
                                                int count) const {
    const Group* g = group(gid);
    return g ? branchPlayers(BodyReader(message).sequence(at), *g, bid, count) : std::nullopt;
}
