#pragma once

// The server's group service in relay mode: groups in memory with branches
// and members, the directory and the pending applications, applying,
// inviting and answering, branches, managers, moving, removing and leaving,
// group chat (room -2) and diagrams posted to a group. The peer decides as
// a server does: an operation of a user whose role does not allow it fails
// with the operation's error reply.

#include "client/net/CKXGOSEROBJ.h"
#include "PeerTeamLeague.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class RelayLink;
class PeerGroupScoreRounds;

class PeerGroups {
public:
    using Nickname = std::function<QString(const QString&)>;
    using UserOfNick = std::function<QString(const QString&)>;

    PeerGroups(Nickname nickname, UserOfNick userOfNick, PeerRelayContest& games,
               PeerTeamLeague::PlatformType platformType)
        : nickname_(std::move(nickname)),
          userOfNick_(std::move(userOfNick)),
          teamLeague_(*this, games, nickname_, std::move(platformType)) {}

    struct Branch {
        QString name, manager;
        qint32 level = 1;
        qint32 game = 0;
        // The group score contest: -1 not registered, 0 waiting, 4 playing.
        qint32 scoreStatus = -1;
        QStringList scorePlayers;
    };
    struct Member {
        QString nick;
        qint32 branch = 0;
        qint32 role = 4;
        // The Go level sent in the member record.
        qint32 goLevel = 5;
    };
    // Money received by a group's fund.
    struct Gift {
        QString giver, nick, amount, date, note;
    };
    // The fund's other histories, newest first in their lists.
    struct Reward {
        qint32 branch = 0;
        QString branchName, contest, amount;
        qint32 place = 1;
        QString date;
        QStringList players;
    };
    struct Bet {
        QString user, nick, amount, date;
    };
    struct Spending {
        QString amount, date;
        qint32 reason = 0;
        QString note;
    };
    // Money dispatched to members (recipients as user ids) or to another
    // user (the receiver's nickname).
    struct Dispatch {
        QString total, date, operatorNick, commission, note;
        QStringList recipients;
    };
    struct Group {
        QString name, note, creator, created;
        qint32 logo = 1;
        QString fund = QStringLiteral("0");
        QString fundManager;
        std::vector<Gift> gifts;  // newest first
        std::vector<Reward> rewards;
        std::vector<Bet> bets;
        std::vector<Spending> spending;
        std::vector<Dispatch> dispatches;
        std::map<qint32, Branch> branches;
        std::map<QString, Member> members;
        std::map<QString, QString> applications;  // applicant: note
    };

    // The team league of the groups' branches.
    using LeagueGame = PeerTeamLeague::StandingGame;
    using LeagueRound = PeerTeamLeague::StandingRound;
    using LeagueStanding = PeerTeamLeague::Standing;
    using TeamLeague = PeerTeamLeague::League;
    static constexpr qint32 kFirstLeagueCode = PeerTeamLeague::kFirstLevel;
    static constexpr qint32 kLastLeagueCode = PeerTeamLeague::kLastLevel;
    // Opens the team league; clients learn it when their login ends.
    TeamLeague& openTeamLeague(qint32 game) { return teamLeague_.open(game); }
    TeamLeague* teamLeague() { return teamLeague_.league(); }
    QString teamLeagueRoot() const { return teamLeague_.rootId(); }
    QString teamLeagueContest(qint32 code) const { return teamLeague_.levelId(code); }
    // A frame the contest game relay took, for the team league's games.
    void contestGameFrame(const RelayLink& from, const TKXGONETSERMessage& message,
                          const std::vector<RelayLink*>& links) {
        teamLeague_.gameFrame(from, message, links);
    }

    // A group with its creator as the only member.
    Group& addGroup(qint32 gid, const QString& name, const QString& creator);
    const Group* group(qint32 gid) const;
    // A test changes what the server holds without telling the clients.
    Group* group(qint32 gid);
    // The group a user belongs to, 0 for none.
    qint32 groupOf(const QString& user) const;

    // The group score contest's rounds (PeerGroupScoreRounds.h).
    void setScoreRounds(PeerGroupScoreRounds* rounds) { scoreRounds_ = rounds; }

    // The users' copper: donations are paid from it, dispatches paid into
    // it, and an online user whose copper changed gets his balances.
    struct Purse {
        std::function<qint64(const QString&)> copperOf;
        std::function<void(const QString&, qint64)> setCopper;
        std::function<void(RelayLink&)> balances;
    };
    void setPurse(Purse purse) { purse_ = std::move(purse); }

    // A group mail of the sender to recipients, charged cost: 0 when the
    // sender manages a group that holds every recipient and its fund pays
    // the cost (then paid), else the refusal's code.
    qint32 chargeGroupMail(const QString& sender, const QStringList& recipients, qint64 cost,
                           const std::vector<RelayLink*>& links);

    // A client has logged in: a member gets the own group (114).
    void loggedIn(RelayLink& link);
    // The own group goes right after the login's answer, before the online
    // users (101), as a busy server may send it.
    void setOwnGroupFirst(bool first) { ownGroupFirst_ = first; }
    // The login was answered: with the own group first, a member gets it now.
    void loginAnswered(RelayLink& link);
    // True when the frame was a group request or group chat.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);

private:
    // The fund: money sent to the group (2240), the history pages (2243 to
    // 2251), dispatches (2253, 2260) and the fund manager (2255); false for
    // any other frame.
    bool handleFund(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // The group score contest: registering a branch (3571) and cancelling
    // it (3573); false for any other frame.
    bool handleContests(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    // A group request as its member sees it: the frame, its operation, the
    // sender and the sender's group (0 for none).
    struct Request {
        RelayLink& from;
        const TKXGONETSERMessage& message;
        const std::vector<RelayLink*>& links;
        qint32 op;
        QString me;
        qint32 mine;
    };
    // One member per group request (handle's table names their operations);
    // each says whether the frame was its own.
    bool lists(const Request& q);
    bool application(const Request& q);
    bool invitation(const Request& q);
    bool joinAnswer(const Request& q);
    bool branchCreation(const Request& q);
    bool branchDeletion(const Request& q);
    bool membersMove(const Request& q);
    bool deputies(const Request& q);
    bool branchManager(const Request& q);
    bool branchRenaming(const Request& q);
    bool tickOff(const Request& q);
    bool leaving(const Request& q);
    bool diagramPost(const Request& q);
    bool groupChat(const Request& q);
    // To every online member of the sender's group, by the group channel.
    void toOwnGroup(const Request& q, qint32 op, const std::function<SerObjectPtr()>& body);
    friend class PeerTeamLeague;
    // The creator, a deputy or the branch's own manager enters a branch of
    // the group into a contest.
    bool mayEnter(qint32 gid, const QString& user, qint32 bid) const;
    // The count distinct members of the branch a request lists at an item;
    // none otherwise.
    std::optional<QStringList> lineUpOf(const TKXGONETSERMessage& message, int at, qint32 gid, qint32 bid,
                                        int count) const;
    bool dispatchToMembers(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    bool dispatchToOther(RelayLink& from, const TKXGONETSERMessage& message, const std::vector<RelayLink*>& links);
    void historyPage(RelayLink& from, qint32 op, const Group& g, qint32 page);
    void sendOwnGroup(RelayLink& to, qint32 gid, qint32 op);
    // To every online member of the group.
    void toMembers(qint32 gid, qint32 type, qint32 op, const std::function<SerObjectPtr()>& body,
                   const std::vector<RelayLink*>& links);
    bool manages(qint32 gid, const QString& user) const;
    // A branch manager moves members between branch 0 and his own branch.
    bool managesBranch(qint32 gid, const QString& user, qint32 src, qint32 dst) const;
    void fail(RelayLink& to, qint32 op, qint32 code);
    // Adds amount to the user's copper; his balances go to him when online.
    void credit(const QString& user, qint64 amount, const std::vector<RelayLink*>& links);
    // Every group in the directory's record (112).
    void sendDirectory(RelayLink& to) const;

    friend class PeerGroupScoreRounds;
    PeerGroupScoreRounds* scoreRounds_ = nullptr;
    Purse purse_;
    bool ownGroupFirst_ = false;
    Nickname nickname_;
    UserOfNick userOfNick_;
    std::map<qint32, Group> groups_;
    PeerTeamLeague teamLeague_;
    qint32 nextBranch_ = 10;
    qint32 nextDiagram_ = 1;
};
