/*
 * Answers group requests from relay clients out of the groups held in groups_. A frame enters at
 * handle, which offers it to the fund, contest and team league handlers and then looks its
 * operation up in a table. The chosen handler gets a Request with the sender's id and group
 * already worked out, reads the body, checks the sender's role, changes groups_ and tells the
 * online members. Receivers are picked from the member list at the moment of sending, so the order
 * of notice and change decides who hears of it. A refused request still counts as handled.
 */
#include "PeerGroups.h"

#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/GoRoomOps.h"
#include "client/net/GroupOps.h"
#include "client/net/TKXGONETUtils.h"

namespace {

using net::SequenceBuilder;

// The code the handlers below send through fail; which request was refused shows in the reply's
// operation, not in the code.
constexpr qint32 kRefused = 13001;
// The room number a chat frame carries when it is meant for the sender's own group.
constexpr qint32 kGroupChat = -2;
// A diagram posted to the hall, not to a group.
constexpr qint32 kHallDiagram = -1;
// A group mail refused: no group, no manager, or no money for it.
constexpr qint32 kGroupMailRefused = 17102;
constexpr qint32 kFreeReason = 3;
// Roles of a member. Creator and deputy pass manages, while a branch manager passes managesBranch
// and only for his own branch. Demotion sets a role back to kMember, the value a new Member also
// starts with.
constexpr qint32 kCreator = 7, kDeputy = 6, kBranchManager = 5, kMember = 4;

// Takes over body, so an object can be sent to one receiver only; a broadcast has to build a new
// one each time.
void sendTo(RelayLink& to, qint32 type, qint32 op, SerObjectPtr body) {
    to.sendFrame(TKXGONETUtils::crt_Msg(type, op, std::move(body)));
}

// The order of the items is the record's layout. The zeros and the final true are the same for
// each member; only id, nickname, branch, role and Go level vary.
SequenceBuilder memberRecord(const QString& id, const PeerGroups::Member& m) {
    SequenceBuilder r;
    r.string(id)
        .string(m.nick)
        .integer(m.branch)
        .integer(m.role)
        .integer(0)
        .integer(m.goLevel)
        .integer(0)
        .integer(0)
        .boolean(true);
    return r;
}

// The contest part, built in none, is nested between the game and a closing empty sequence: two
// empty texts, the score status, three zeros and the entered players. Inside the loop id is a
// player and hides the branch number, which is back in force for the record itself.
SequenceBuilder branchRecord(qint32 id, const PeerGroups::Branch& b) {
    SequenceBuilder none;
    SequenceBuilder players;
    for (const QString& id : b.scorePlayers) players.string(id);
    none.string("").string("").integer(b.scoreStatus).integer(0).integer(0).integer(0).sequence(players);
    SequenceBuilder r;
    r.integer(id).string(b.name).string(b.manager).integer(b.level).integer(b.game).sequence(none).sequence(
        SequenceBuilder());
    return r;
}

// The entry used in the answer to a list request. It differs from the entry in sendDirectory,
// which has three zeros before the creation date and no closing sequence, so the two can't stand
// in for each other.
SequenceBuilder groupRecordEx(qint32 id, const PeerGroups::Group& g, const QString& creatorNick) {
    SequenceBuilder r;
    r.integer(id)
        .string(g.name)
        .string(g.note)
        .string(g.creator)
        .string(creatorNick)
        .integer(qint32(g.members.size()))
        .string(g.created)
        .integer(g.logo)
        .sequence(SequenceBuilder());
    return r;
}

// Reads the items from index from to the end. An id is kept only while the reader reports no
// failure, so an unreadable list comes back shorter or empty instead of as an error.
QStringList idsOf(BodyReader& r, int from) {
    QStringList ids;
    for (int i = from; i < r.count(); ++i) {
        const QString id = r.string(i);
        if (r.ok()) ids << id;
    }
    return ids;
}

SerObjectPtr idsBody(const QStringList& ids) {
    SequenceBuilder b;
    for (const QString& id : ids) b.string(id);
    return b.build();
}

}  // namespace

// Creates the group, or rewrites name, creator, fund manager and date of one that already has this
// number while its other members and branches stay. The creator starts in branch 0. The reference
// stays valid when more groups are added, as a std::map does not move its elements.
PeerGroups::Group& PeerGroups::addGroup(qint32 gid, const QString& name, const QString& creator) {
    Group& g = groups_[gid];
    g.name = name;
    g.creator = creator;
    g.fundManager = creator;
    g.created = QStringLiteral("2026-01-01");
    g.members[creator] = {nickname_(creator), 0, kCreator};
    return g;
}

// Looks up without creating, unlike groups_[gid], which would add an empty group for an unknown
// number.
const PeerGroups::Group* PeerGroups::group(qint32 gid) const {
    const auto it = groups_.find(gid);
    return it == groups_.end() ? nullptr : &it->second;
}

// Searches the groups in ascending number and returns the first that holds the user. Handlers
// treat a user as being in one group at most, and joinAnswer keeps to that by turning away whoever
// already has one.
qint32 PeerGroups::groupOf(const QString& user) const {
    for (const auto& [gid, g] : groups_)
        if (g.members.count(user)) return gid;
    return 0;
}

PeerGroups::Group* PeerGroups::group(qint32 gid) {
    const auto it = groups_.find(gid);
    return it == groups_.end() ? nullptr : &it->second;
}

// Exactly one of src and dst must be 0, and the other one names the branch looked up. A move 0 to
// 12 or 12 to 0 is checked against branch 12; 11 to 12 and 0 to 0 give false. The user must be
// entered as the branch's manager and also hold the role.
bool PeerGroups::managesBranch(qint32 gid, const QString& user, qint32 src, qint32 dst) const {
    const Group* g = group(gid);
    if (!g || (src != 0) == (dst != 0)) return false;
    const auto it = g->branches.find(src != 0 ? src : dst);
    return it != g->branches.end() && it->second.manager == user && g->members.count(user) &&
           g->members.at(user).role == kBranchManager;
}

// A number without a group gives false. Handlers rely on that: they pass q.mine even when it is 0,
// and test this before they touch groups_[q.mine], so no empty group gets created.
bool PeerGroups::manages(qint32 gid, const QString& user) const {
    const Group* g = group(gid);
    if (!g) return false;
    const auto it = g->members.find(user);
    return it != g->members.end() && (it->second.role == kCreator || it->second.role == kDeputy);
}

void PeerGroups::fail(RelayLink& to, qint32 op, qint32 code) {
    sendTo(to, 1, op, SequenceBuilder().integer(code).build());
}

// Sends the whole group, branches first and members second, each in the order of their map keys.
// Nothing goes out for an unknown group.
void PeerGroups::sendOwnGroup(RelayLink& to, qint32 gid, qint32 op) {
    const Group* g = group(gid);
    if (!g) return;
    SequenceBuilder branches, members;
    for (const auto& [id, b] : g->branches) branches.sequence(branchRecord(id, b));
    for (const auto& [id, m] : g->members) {
        // A member goes by the nickname the hall lists him with.
        Member listed = m;
        // A lookup that gives back the id itself counts as no nickname found, and then the stored
        // one stays. Only the copy is changed, not the group.
        if (const QString nick = nickname_(id); nick != id) listed.nick = nick;
        members.sequence(memberRecord(id, listed));
    }
    SequenceBuilder body;
    body.integer(gid).string(g->name).string(g->fund).string(g->fundManager).sequence(branches).sequence(members);
    // The same body serves two occasions: type 2 for the group sent around login, type 1 for the
    // one a new member gets on joining.
    sendTo(to, op == groupops::kOpOwnGroup ? 2 : 1, op, body.build());
}

// Membership is tested for each link at the time of the call, so callers choose the receivers by
// changing the member list before or after it. body runs once per receiver because sendTo uses up
// the object.
void PeerGroups::toMembers(qint32 gid, qint32 type, qint32 op, const std::function<SerObjectPtr()>& body,
                           const std::vector<RelayLink*>& links) {
    const Group* g = group(gid);
    if (!g) return;
    for (RelayLink* link : links)
        if (g->members.count(link->userId())) sendTo(*link, type, op, body());
}

// With no groups at all nothing is sent, not even an empty list.
void PeerGroups::sendDirectory(RelayLink& to) const {
    if (groups_.empty()) return;
    SequenceBuilder body;
    for (const auto& [id, g] : groups_)
        body.sequence(SequenceBuilder()
                          .integer(id)
                          .string(g.name)
                          .string(g.note)
                          .string(g.creator)
                          .string(nickname_(g.creator))
                          .integer(qint32(g.members.size()))
                          .integer(0)
                          .integer(0)
                          .integer(0)
                          .string(g.created)
                          .integer(g.logo));
    sendTo(to, 2, groupops::kOpDirectory, body.build());
}

// A negative amount takes money away. The change is dropped as a whole when the sum overflows or
// falls below zero: 100 with -150 would give -50, so the user keeps 100 and no balances are sent.
// Without a purse the call does nothing.
void PeerGroups::credit(const QString& user, qint64 amount, const std::vector<RelayLink*>& links) {
    if (!purse_.copperOf) return;
    const qint64 before = purse_.copperOf(user);
    qint64 after = 0;
    if (__builtin_add_overflow(before, amount, &after) || after < 0) return;
    purse_.setCopper(user, after);
    for (RelayLink* link : links)
        if (link->userId() == user) purse_.balances(*link);
}

// All checks come before the first change, so a refusal leaves fund and history as they were. One
// recipient outside the group, or the sender among them, refuses the whole mail.
qint32 PeerGroups::chargeGroupMail(const QString& sender, const QStringList& recipients, qint64 cost,
                                   const std::vector<RelayLink*>& links) {
    const qint32 gid = groupOf(sender);
    Group* g = group(gid);
    if (!g) return kGroupMailRefused;
    // The lookup can't fail, since groupOf found the group by this very member.
    const qint32 role = g->members.at(sender).role;
    if (role != kCreator && role != kDeputy && role != kBranchManager) return kGroupMailRefused;
    for (const QString& r : recipients)
        if (r == sender || !g->members.count(r)) return kGroupMailRefused;
    // The fund is kept as decimal text. Text that is no number reads as 0, so it can pay for
    // nothing. With a fund of 500 and a cost of 120 the new text is 380.
    const qint64 fund = g->fund.toLongLong();
    if (cost < 0 || fund < cost) return kGroupMailRefused;
    // A mail without cost leaves no spending entry and no notice of a changed fund.
    if (cost == 0) return 0;
    g->fund = QString::number(fund - cost);
    // Goes in at the front because the histories are kept newest first.
    g->spending.insert(g->spending.begin(), {QString::number(cost), QStringLiteral("2026-12-15 04:00"), kFreeReason,
                                             QStringLiteral("群发邮件")});
    toMembers(
        gid, 1, groupops::kOpFundChanged,
        [&] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(g->fund)); }, links);
    return 0;
}

// The directory goes out before the own group. With ownGroupFirst_ set the group was already due
// in loginAnswered, so it is left out here and a member gets it once.
void PeerGroups::loggedIn(RelayLink& link) {
    sendDirectory(link);
    if (const qint32 gid = groupOf(link.userId()); gid && !ownGroupFirst_)
        sendOwnGroup(link, gid, groupops::kOpOwnGroup);
    teamLeague_.loggedIn(link);
}

void PeerGroups::loginAnswered(RelayLink& link) {
    if (const qint32 gid = groupOf(link.userId()); gid && ownGroupFirst_)
        sendOwnGroup(link, gid, groupops::kOpOwnGroup);
}

// Returns true when one of the handlers claimed the frame, also when it refused the request. False
// leaves the frame to the caller.
bool PeerGroups::handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links) {
    if (handleFund(from, message, links)) return true;
    if (handleContests(from, message, links)) return true;
    if (teamLeague_.handle(from, message, links)) return true;
    // Two operations may share a handler, which then tells them apart by q.op, as joinAnswer and
    // deputies do. The first matching row decides, so an operation listed twice would reach only
    // its first handler.
    static constexpr struct {
        qint32 op;
        bool (PeerGroups::*handler)(const Request&);
    } kHandlers[] = {
        {groupops::kOpReqLists, &PeerGroups::lists},           {groupops::kOpApply, &PeerGroups::application},
        {groupops::kOpInvite, &PeerGroups::invitation},        {groupops::kOpAnswerInvite, &PeerGroups::joinAnswer},
        {groupops::kOpAnswerApply, &PeerGroups::joinAnswer},   {groupops::kOpCrtBranch, &PeerGroups::branchCreation},
        {groupops::kOpDelBranch, &PeerGroups::branchDeletion}, {groupops::kOpMoveUsers, &PeerGroups::membersMove},
        {groupops::kOpAsgDeputy, &PeerGroups::deputies},       {groupops::kOpRvkDeputy, &PeerGroups::deputies},
        {groupops::kOpBranchMng, &PeerGroups::branchManager},  {groupops::kOpRenBranch, &PeerGroups::branchRenaming},
        {groupops::kOpTickOff, &PeerGroups::tickOff},          {groupops::kOpLeave, &PeerGroups::leaving},
        {groupops::kOpPostDiagram, &PeerGroups::diagramPost},  {goroomops::kOpPhrase, &PeerGroups::groupChat},
        {goroomops::kOpChatLine, &PeerGroups::groupChat},
    };
    const qint32 op = message.get_Head_Operation();
    for (const auto& [handled, handler] : kHandlers)
        if (handled == op) {
            const QString me = from.userId();
            // The sender's group is looked up once, before the handler runs. It does not follow
            // changes the handler makes: after leaving has removed the user, q.mine still holds
            // the old number.
            return (this->*handler)({from, message, links, op, me, groupOf(me)});
        }
    return false;
}

void PeerGroups::toOwnGroup(const Request& q, qint32 op, const std::function<SerObjectPtr()>& body) {
    toMembers(q.mine, 1, op, body, q.links);
}

// The lists: directory, and the applications a manager answers.
bool PeerGroups::lists(const Request& q) {
    // 2 for a user without a group, 1 for a creator or deputy, 0 for other members. Only type 1
    // gets applications; for the others that sequence is sent empty.
    const qint32 type = q.mine == 0 ? 2 : manages(q.mine, q.me) ? 1 : 0;
    SequenceBuilder apps, dir;
    if (type == 1)
        for (const auto& [user, note] : groups_[q.mine].applications)
            apps.sequence(SequenceBuilder()
                              .integer(q.mine)
                              .string(user)
                              .string(nickname_(user))
                              .string(note)
                              .string(QStringLiteral("2026-12-15 03:00:00")));
    // The directory part goes to all three types, with the creator's nickname looked up at the
    // time of the request.
    for (const auto& [gid, g] : groups_) dir.sequence(groupRecordEx(gid, g, nickname_(g.creator)));
    sendTo(q.from, 1, groupops::kOpLists, SequenceBuilder().integer(type).sequence(apps).sequence(dir).build());
    return true;
}

bool PeerGroups::application(const Request& q) {
    BodyReader r(q.message);
    const qint32 gid = r.integer(0);
    const QString note = r.string(3);
    // Only a user without a group may apply, and only to a group that exists. Anything else is
    // dropped without an error reply.
    if (!r.ok() || q.mine != 0 || !group(gid)) return true;
    // Kept per applicant, so applying again to the same group replaces the earlier note. It stays
    // until a manager answers it in joinAnswer.
    groups_[gid].applications[q.me] = note;
    for (RelayLink* link : q.links)
        if (manages(gid, link->userId()))
            sendTo(*link, 1, groupops::kOpApplied,
                   SequenceBuilder().integer(gid).string(q.me).string(nickname_(q.me)).string(note).build());
    return true;
}

// An invitation, by id (1) or nickname (2).
bool PeerGroups::invitation(const Request& q) {
    BodyReader r(q.message);
    const qint32 kind = r.integer(0);
    const QString who = r.string(1);
    const QString note = r.string(2);
    if (!r.ok() || !manages(q.mine, q.me)) return true;
    // For kind 2 the text is a nickname and is turned into an id; for any other kind it is taken
    // as the id itself.
    const QString invitee = kind == 2 ? userOfNick_(who) : who;
    // The invitation reaches the invitee only when he is online and has no group yet. The inviter
    // gets no reply in either case.
    for (RelayLink* link : q.links)
        if (link->userId() == invitee && groupOf(invitee) == 0)
            sendTo(*link, 1, groupops::kOpInvited, SequenceBuilder().integer(q.mine).string(note).build());
    return true;
}

// An invitation or an application answered.
bool PeerGroups::joinAnswer(const Request& q) {
    BodyReader r(q.message);
    const qint32 gid = r.integer(0);
    // Who joins depends on the operation: the sender himself when he answers an invitation, the
    // applicant named in the body when a manager answers an application.
    const QString user = q.op == groupops::kOpAnswerInvite ? q.me : r.string(1);
    const bool accept = r.boolean(2);
    if (!r.ok() || !group(gid) || groupOf(user) != 0) return true;
    // The manager check comes first, so nobody else can use up an application. The erase is also
    // the test that one existed, and it happens for a refusal too: a declined applicant is off the
    // list and has to apply again.
    if (q.op == groupops::kOpAnswerApply) {
        if (!manages(gid, q.me) || !groups_[gid].applications.erase(user)) return true;
    }
    if (!accept) return true;
    // The notice goes out before the newcomer is entered, so only the earlier members get it. He
    // learns of his joining from the full group sent afterwards, which already lists him because
    // the entry is made first.
    const Member joined{nickname_(user), 0, kMember};
    toMembers(
        gid, 1, groupops::kOpMemberIn, [&] { return memberRecord(user, joined).build(); }, q.links);
    groups_[gid].members[user] = joined;
    for (RelayLink* link : q.links)
        if (link->userId() == user) sendOwnGroup(*link, gid, groupops::kOpJoined);
    return true;
}

bool PeerGroups::branchCreation(const Request& q) {
    BodyReader r(q.message);
    const QString name = r.string(0);
    const qint32 game = r.integer(1);
    const qint32 level = r.integer(2);
    if (!r.ok() || !manages(q.mine, q.me)) {
        fail(q.from, groupops::kOpCrtBranchRefused, kRefused);
        return true;
    }
    // The counter runs across all groups and starts at 10, so a branch number is not used twice
    // and stays clear of 0, which means no branch.
    const qint32 id = nextBranch_++;
    const Branch b{name, QString(), level, game};
    groups_[q.mine].branches[id] = b;
    toOwnGroup(q, groupops::kOpBranchCreated, [&] { return branchRecord(id, b).build(); });
    return true;
}

bool PeerGroups::branchDeletion(const Request& q) {
    // The body is a bare integer here, not a sequence, hence no BodyReader.
    const auto id = serInteger(q.message.MSG_Body.get());
    // The order matters: the erase runs only for a readable id and a manager, and its count of 0
    // for an unknown branch leads to the refusal.
    if (!id || !manages(q.mine, q.me) || !groups_[q.mine].branches.erase(*id)) {
        fail(q.from, groupops::kOpDelBranchRefused, kRefused);
        return true;
    }
    // Members of the deleted branch fall back to branch 0, and its manager becomes a plain member.
    // A deputy or the creator in that branch keeps his role.
    for (auto& [user, m] : groups_[q.mine].members)
        if (m.branch == *id) {
            m.branch = 0;
            if (m.role == kBranchManager) m.role = kMember;
        }
    toOwnGroup(q, groupops::kOpBranchDeleted,
               [&] { return SerObjectPtr(std::make_unique<TKXGONETSERIntegerObject>(*id)); });
    return true;
}

bool PeerGroups::membersMove(const Request& q) {
    BodyReader r(q.message);
    const qint32 src = r.integer(0);
    const qint32 dst = r.integer(1);
    BodyReader list = r.sequence(2);
    const QStringList ids = idsOf(list, 0);
    // Null for a user without a group. Both manager checks are then false, so the refusal below is
    // reached before g is used.
    Group* g = q.mine ? &groups_[q.mine] : nullptr;
    if (!r.ok() || !(manages(q.mine, q.me) || managesBranch(q.mine, q.me, src, dst)) ||
        (dst != 0 && !g->branches.count(dst))) {
        fail(q.from, groupops::kOpMoveUsersRefused, kRefused);
        return true;
    }
    // Ids that are no members are passed over. A branch manager moved to branch 0 loses the role.
    for (const QString& id : ids)
        if (auto it = g->members.find(id); it != g->members.end()) {
            it->second.branch = dst;
            if (dst == 0 && it->second.role == kBranchManager) it->second.role = kMember;
        }
    toOwnGroup(q, groupops::kOpUsersMoved, [&] {
        SequenceBuilder moved;
        for (const QString& id : ids) moved.string(id);
        return SequenceBuilder().integer(src).integer(dst).sequence(moved).build();
    });
    return true;
}

// Deputies made or revoked.
bool PeerGroups::deputies(const Request& q) {
    BodyReader r(q.message);
    const QStringList ids = idsOf(r, 0);
    const bool made = q.op == groupops::kOpAsgDeputy;
    // Only the creator may do this; a deputy can't make or revoke others. Testing q.mine first
    // keeps groups_[0] from being created.
    const bool creator = q.mine && groups_[q.mine].creator == q.me;
    if (!creator) {
        fail(q.from, made ? groupops::kOpAsgDeputyRefused : groupops::kOpRvkDeputyRefused, kRefused);
        return true;
    }
    // The sender, who is the creator here, is skipped so that he can't turn himself into a deputy
    // or member.
    for (const QString& id : ids)
        if (auto it = groups_[q.mine].members.find(id); it != groups_[q.mine].members.end() && id != q.me)
            it->second.role = made ? kDeputy : kMember;
    toOwnGroup(q, made ? groupops::kOpDeputyAssigned : groupops::kOpDeputyRevoked, [&] { return idsBody(ids); });
    return true;
}

// A branch's manager set or cleared.
bool PeerGroups::branchManager(const Request& q) {
    BodyReader r(q.message);
    const qint32 id = r.integer(0);
    const QString user = r.string(1);
    Group* g = q.mine ? &groups_[q.mine] : nullptr;
    if (!r.ok() || !manages(q.mine, q.me) || !g->branches.count(id)) {
        fail(q.from, groupops::kOpBranchMngRefused, kRefused);
        return true;
    }
    Branch& b = g->branches[id];
    // The old manager is stepped down before the new one is raised. When both are the same user
    // his role goes 5, 4, 5 and ends right; the other way round he would end as a plain member. A
    // deputy or creator who manages the branch keeps his higher role in both steps.
    if (auto old = g->members.find(b.manager); old != g->members.end() && old->second.role == kBranchManager)
        old->second.role = kMember;
    b.manager = user;
    if (auto now = g->members.find(user); now != g->members.end() && now->second.role == kMember)
        now->second.role = kBranchManager;
    toOwnGroup(q, groupops::kOpBranchMngSet, [&] { return SequenceBuilder().integer(id).string(user).build(); });
    return true;
}

bool PeerGroups::branchRenaming(const Request& q) {
    BodyReader r(q.message);
    const qint32 id = r.integer(0);
    const QString name = r.string(1);
    // The branch must exist already, as the assignment below would otherwise create one.
    if (!r.ok() || !manages(q.mine, q.me) || !groups_[q.mine].branches.count(id)) {
        fail(q.from, groupops::kOpRenBranchRefused, kRefused);
        return true;
    }
    groups_[q.mine].branches[id].name = name;
    toOwnGroup(q, groupops::kOpBranchRenamed, [&] { return SequenceBuilder().integer(id).string(name).build(); });
    return true;
}

// Members removed.
bool PeerGroups::tickOff(const Request& q) {
    BodyReader r(q.message);
    const QStringList ids = idsOf(r, 0);
    // If the creator is in the list nobody is removed, not even the others named with him.
    if (!manages(q.mine, q.me) || ids.contains(groups_[q.mine].creator)) {
        fail(q.from, groupops::kOpTickOffRefused, kRefused);
        return true;
    }
    // Sent before the removal, so the members being removed are still among the receivers and
    // learn of it.
    toOwnGroup(q, groupops::kOpTickedOff, [&] { return idsBody(ids); });
    for (const QString& id : ids) groups_[q.mine].members.erase(id);
    return true;
}

// The user leaves.
bool PeerGroups::leaving(const Request& q) {
    // The creator can't leave his own group, so a group does not lose its creator this way.
    if (!q.mine || groups_[q.mine].creator == q.me) {
        fail(q.from, groupops::kOpLeaveRefused, kRefused);
        return true;
    }
    // As in tickOff, the notice precedes the removal, so the leaver's own client gets it as
    // confirmation.
    toOwnGroup(q, groupops::kOpLeft, [&] { return SerObjectPtr(std::make_unique<TKXGONETSERStringObject>(q.me)); });
    groups_[q.mine].members.erase(q.me);
    return true;
}

// A diagram posted to the own group or the hall; false when to neither.
bool PeerGroups::diagramPost(const Request& q) {
    BodyReader r(q.message);
    const qint32 dest = r.integer(0);
    if (r.ok() && dest == kHallDiagram) {
        // The content is checked before a number is taken, so an unreadable post is dropped and
        // uses none up.
        BodyReader in(q.message);
        const qint32 kind = in.integer(2);
        const QString record = in.string(3), marks = in.string(4), note = in.string(5);
        if (!in.ok()) return true;
        // Everyone logged in, the poster too, learns it under the poster's own id.
        const QString id = QStringLiteral("h%1").arg(nextDiagram_++);
        for (RelayLink* link : q.links)
            if (!link->userId().isEmpty())
                link->sendFrame(TKXGONETUtils::crt_Msg(1, groupops::kOpDiagramPosted,
                                                       SequenceBuilder()
                                                           .integer(dest)
                                                           .string(id)
                                                           .string(q.me)
                                                           .integer(kind)
                                                           .string(record)
                                                           .string(marks)
                                                           .string(note)
                                                           .build()));
        return true;
    }
    // A user without a group has mine 0, so a destination of 0 would match it; the last test rules
    // that out.
    if (!r.ok() || dest != q.mine || q.mine == 0) return false;
    const QString id = QStringLiteral("g%1").arg(nextDiagram_++);
    toOwnGroup(q, groupops::kOpDiagramPosted, [&] {
        // A new reader per receiver, since the body is built anew for each of them.
        BodyReader in(q.message);
        return SequenceBuilder()
            .integer(dest)
            .string(id)
            .string(in.string(1))
            .integer(in.integer(2))
            .string(in.string(3))
            .string(in.string(4))
            .string(in.string(5))
            .build();
    });
    return true;
}

// A chat line or phrase to the own group; false when to another room.
bool PeerGroups::groupChat(const Request& q) {
    BodyReader r(q.message);
    const qint32 room = r.integer(0);
    // Chat for other rooms is not claimed here, so handle returns false and the caller can pass it
    // on.
    if (!r.ok() || room != kGroupChat) return false;
    // The line goes out with the type and operation it came with, and the sender gets it back as a
    // member. The message keeps its own body, so each receiver gets a copy decoded from the
    // encoded bytes. Without a group the line is claimed but goes to nobody.
    if (q.mine)
        toMembers(
            q.mine, q.message.get_Msg_Type(), q.op,
            [&] { return SerObjectPtr(TKXGONETSERCodeUtils::decodeSEROBJ(q.message.MSG_Body->get_Encoded())); },
            q.links);
    return true;
}
