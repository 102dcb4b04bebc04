// Received messages (see MessageInput.h for the input) handed to a
// transaction root that holds every message class over recording stand-ins.
// The operations are enumerated from the catalogue, so a class added to it
// is fuzzed here at once; the start fails when a receive row reaches no
// class of this root. Every input gets a new root with new stand-ins.

#include "FuzzSupport.h"
#include "MessageInput.h"
#include "SilentReceivers.h"

#include "RelayTableParty.h"
#include "SchoolRelayClient.h"

#include "client/net/ConnectionMessages.h"
#include "client/protocol/ContestGameMessages.h"
#include "client/protocol/ContestListMessages.h"
#include "client/protocol/ContestScoreMessages.h"
#include "client/protocol/DisconnectMessages.h"
#include "client/protocol/BetMessages.h"
#include "client/protocol/EconomyMessages.h"
#include "client/protocol/RewardRoomMessages.h"
#include "client/protocol/GoRecordMessages.h"
#include "client/protocol/GroupContestMessages.h"
#include "client/protocol/GroupFundMessages.h"
#include "client/protocol/GroupMessages.h"
#include "client/protocol/LeagueMessages.h"
#include "client/protocol/MailMessages.h"
#include "client/protocol/RecordAccessMessages.h"
#include "client/protocol/SchoolMessages.h"
#include "client/protocol/UserContestMessages.h"
#include "client/protocol/WebBroadcastMessages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The relay party's rooms and games, the general handler with its hall, and
// every other receiver silent.
struct Client {
    Client() {
        registerGnrlMessages(party.root, gnrl);
        registerGoHallMessages(party.root, party.goHandler);
        registerPDHallMessages(party.root, party.pd);
        registerDisconnectMessages(party.root, party.sender, party.go, party.goHandler);
        registerSchoolMessages(party.root, party.sender, school, gnrl);
        registerConnectionMessages(party.root, connection, party.host);
        registerMailMessages(party.root, party.sender, mail);
        registerWebBroadcastMessages(party.root, party.sender, webBroadcast);
        registerContestScoreMessages(party.root, party.sender, scores);
        registerLeagueMessages(party.root, party.sender, leagues);
        registerContestGameMessages(party.root, party.sender, games);
        registerContestListMessages(party.root, party.sender, lists);
        registerGoRecordMessages(party.root, party.sender, records);
        registerRecordAccessMessages(party.root, party.sender, access);
        registerUserContestMessages(party.root, party.sender, userContests, leagues);
        registerGroupMessages(party.root, party.sender, groups);
        registerEconomyMessages(party.root, party.sender, economy);
        registerBetMessages(party.root, party.sender, bets);
        registerRewardRoomMessages(party.root, party.sender, rewardRooms);
        registerGroupFundMessages(party.root, party.sender, groupFund);
        registerGroupContestMessages(party.root, party.sender, groupContests);
        form.self.user_id = QStringLiteral("me");
        form.addRoom(relaytable::kPlainRoom, 2);
    }

    relaytable::Party party{QStringLiteral("me")};
    QStringList log;
    prototest::Form form{log};
    prototest::WebMsgs webmsgs;
    TKXGnrlTrsBean gnrl{party.root, party.sender, form, webmsgs, party.texts};
    scltest::SchoolCalls school;
    fuzz::Connection connection;
    fuzz::Mail mail;
    fuzz::WebBroadcast webBroadcast;
    fuzz::ContestScores scores;
    fuzz::Leagues leagues;
    fuzz::ContestGames games;
    fuzz::ContestLists lists;
    fuzz::GoRecords records;
    fuzz::RecordAccess access;
    fuzz::UserContests userContests;
    fuzz::Groups groups;
    fuzz::Economy economy;
    fuzz::Bets bets;
    fuzz::RewardRooms rewardRooms;
    fuzz::GroupFund groupFund;
    fuzz::GroupContests groupContests;
};

const fuzz::ReceiveRows& rows() {
    static const fuzz::ReceiveRows all = [] {
        const Client client;
        return fuzz::receiveRowsOf(client.party.root);
    }();
    return all;
}

}  // namespace

// Fails the start, listing them, when a receive row reaches no class.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const fuzz::ReceiveRows& all = rows();
    for (const ReceiveRow& row : all.unreachable)
        std::fprintf(stderr, "unreachable: operation %d type %d (%s)\n", row.op, row.msgType, row.className);
    std::fprintf(stderr, "receive rows: %zu reachable, %zu unreachable\n", all.reachable.size(),
                 all.unreachable.size());
    if (!all.unreachable.empty()) std::exit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<ReceiveRow>& reachable = rows().reachable;
    if (reachable.empty()) return 0;
    const std::unique_ptr<TKXGONETSERMessage> message = fuzz::messageOf(reachable, data, size);
    if (!message) return 0;
    Client client;
    client.party.root.do_ReceiveTrs(*message);
    // The steps a handler leaves, as the receive queue runs them.
    while (!message->runRest()) {}
    return 0;
}
