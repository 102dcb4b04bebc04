// The group contests of the peer's groups. The score contest: a manager
// registers a branch with five of its members and the fee leaves the group
// fund; a waiting registration may be cancelled, which pays the fee back.
// The team league: a manager registers one branch of the contest's level per
// group and submits its line-up of six; a member asks for the own branches'
// standings. Every online member of the group hears of each confirmation.

#include "PeerGroups.h"
#include "PeerGroupScoreRounds.h"

#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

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

void sendTo(RelayLink& to, qint32 op, SerObjectPtr body) { to.sendFrame(TKXGONETUtils::crt_Msg(1, op, std::move(body))); }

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

bool PeerGroups::handleContests(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op == 3603 && scoreRounds_) {
        scoreRounds_->registrations(from);
        return true;
    }
    if (op != 3571 && op != 3573) return false;
    const bool registering = op == 3571;
    const qint32 errorOp = registering ? 4571 : 4573;
    const auto refuse = [&](qint32 code) {
        sendTo(from, errorOp, std::make_unique<TKXGONETSERIntegerObject>(code));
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
        toMembers(gid, 1, 3574, [&] {
            return SequenceBuilder().integer(bid).integer(kCopper).string(QString::number(fee)).string(g.fund).build();
        }, links);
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
    toMembers(gid, 1, 3572, [&] {
        return SequenceBuilder().integer(bid).integer(kCopper).string(QString::number(fee)).string(g.fund)
            .sequence(idList(players)).integer(registered).build();
    }, links);
    if (scoreRounds_) scoreRounds_->registered(links);
    return true;
}

// ---- the team league

namespace {

constexpr qint32 kOpLeague = 3566;
constexpr qint32 kOpApply = 3543, kOpApplied = 3544, kOpApplyRefused = 4543;
constexpr qint32 kOpLineUp = 3547, kOpLineUpOk = 3548, kOpLineUpRefused = 4547;
constexpr qint32 kOpStandings = 3537, kOpStandingsReply = 3538;
constexpr qint32 kNotManager = 15009, kNoContest = 15005, kAlreadyIn = 15006, kNotEntered = 15014,
                 kWrongCount = 15015;
constexpr int kLineUp = 6;
constexpr qint32 kRegistering = 2;
const char* const kLeagueDate = "2026-01-01";

SequenceBuilder standingRecord(const PeerGroups::LeagueStanding& s) {
    SequenceBuilder rounds;
    for (const auto& r : s.rounds) {
        SequenceBuilder games;
        for (const auto& g : r.games)
            games.sequence(SequenceBuilder().string(g.id).string(g.member).string(g.memberNick).string(g.opponent)
                               .string(g.opponentNick).integer(g.winner).string(g.score));
        rounds.sequence(SequenceBuilder().integer(r.round).string(r.opponentBranch).integer(r.opponentGroup)
                            .integer(r.winner).sequence(games));
    }
    SequenceBuilder r;
    r.string(s.contest).integer(s.branch).string(s.branchName).integer(s.score).integer(s.place).sequence(rounds);
    return r;
}

}  // namespace

PeerGroups::TeamLeague& PeerGroups::openTeamLeague(qint32 game) {
    league_ = TeamLeague{};
    league_->game = game;
    return *league_;
}

QString PeerGroups::teamLeagueRoot() const {
    return QStringLiteral("1~8~%1~2~2026~1~%2").arg(league_ ? league_->game : 0).arg(QLatin1String(kLeagueDate));
}

QString PeerGroups::teamLeagueContest(qint32 code) const {
    return QStringLiteral("2~8~%1~%2~%3").arg(league_ ? league_->game : 0).arg(code).arg(QLatin1String(kLeagueDate));
}

// [root, all information, stage information, all over, [contest]...]; each
// contest: id, active, information, entrants, stage, round, stage open,
// contest open, games open.
void PeerGroups::sendTeamLeague(RelayLink& to) const {
    if (!league_) return;
    SequenceBuilder contests;
    for (qint32 code = kFirstLeagueCode; code <= kLastLeagueCode; ++code) {
        const auto entries = league_->entries.find(teamLeagueContest(code));
        const qint32 entrants = entries == league_->entries.end() ? 0 : qint32(entries->second.size());
        contests.sequence(SequenceBuilder()
                              .string(teamLeagueContest(code))
                              .boolean(true)
                              .string(QStringLiteral("团体联赛第 %1 级").arg(code - kFirstLeagueCode + 1))
                              .integer(entrants)
                              .integer(kRegistering)
                              .integer(0)
                              .boolean(true)
                              .boolean(true)
                              .boolean(false));
    }
    sendTo(to, kOpLeague, SequenceBuilder().string(teamLeagueRoot()).string(QStringLiteral("棋友会联赛"))
                              .string(QStringLiteral("报名阶段")).boolean(false).sequence(contests).build());
}

bool PeerGroups::handleLeagues(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    const qint32 op = message.get_Head_Operation();
    if (op != kOpApply && op != kOpLineUp && op != kOpStandings) return false;
    const QString me = from.userId();
    const qint32 mine = groupOf(me);
    if (op == kOpStandings) {
        const std::optional<qint32> gid = serInteger(message.MSG_Body.get());
        SequenceBuilder list;
        if (league_ && gid && *gid == mine && mine > 0) {
            const auto held = league_->standings.find(mine);
            if (held != league_->standings.end())
                for (const LeagueStanding& s : held->second) list.sequence(standingRecord(s));
        }
        sendTo(from, kOpStandingsReply, SequenceBuilder().integer(gid.value_or(0)).sequence(list).build());
        return true;
    }
    const bool applying = op == kOpApply;
    const auto refuse = [&](qint32 code) {
        sendTo(from, applying ? kOpApplyRefused : kOpLineUpRefused, std::make_unique<TKXGONETSERIntegerObject>(code));
        return true;
    };
    BodyReader r(message);
    const QString root = r.string(0);
    const QString contest = r.string(1);
    const qint32 gid = r.integer(2);
    const qint32 bid = r.integer(3);
    if (!r.ok() || !league_ || root != teamLeagueRoot()) return refuse(kNoContest);
    std::optional<qint32> code;
    for (qint32 c = kFirstLeagueCode; c <= kLastLeagueCode; ++c)
        if (teamLeagueContest(c) == contest) code = c;
    if (!code) return refuse(kNoContest);
    if (gid <= 0 || gid != mine) return refuse(kNotManager);
    Group& g = groups_[gid];
    const auto branch = g.branches.find(bid);
    if (branch == g.branches.end()) return refuse(kNotManager);
    if (!mayRegister(g, me, branch->second)) return refuse(kNotManager);
    std::map<qint32, qint32>& entries = league_->entries[contest];
    if (applying) {
        const qint32 level = *code - kFirstLeagueCode + 1;
        if (branch->second.game != league_->game || branch->second.level != level) return refuse(kNoContest);
        if (entries.count(gid)) return refuse(kAlreadyIn);
        entries[gid] = bid;
        toMembers(gid, 1, kOpApplied, [&] {
            return SequenceBuilder().string(root).string(contest).integer(gid).integer(bid).build();
        }, links);
        return true;
    }
    const auto entry = entries.find(gid);
    if (entry == entries.end() || entry->second != bid) return refuse(kNotEntered);
    const std::optional<QStringList> players = branchPlayers(r.sequence(4), g, bid, kLineUp);
    if (!players) return refuse(kWrongCount);
    league_->lineUps[{contest, gid}] = *players;
    toMembers(gid, 1, kOpLineUpOk, [&] {
        return SequenceBuilder().string(root).string(contest).integer(gid).integer(bid).sequence(idList(*players)).build();
    }, links);
    return true;
}
