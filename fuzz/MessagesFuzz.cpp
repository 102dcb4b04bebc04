// Received messages: an operation of the catalogue's receive tables and a
// body from the input, framed and decoded as the receive queue decodes, and
// handed to a transaction root that holds every message class over
// recording stand-ins. The operations are enumerated from the catalogue, so
// a class added to it is fuzzed here at once; the start fails when a receive
// row reaches no class of this root.
//
// Input: two bytes of operation (0xFFFF for -1), one byte of message type,
// then the body's wire bytes. The operation and type choose their row; an
// operation of no row chooses a row by its number modulo the rows, and a
// row's own type wins over the input's unless the row takes any type.
// Every input gets a new root with new stand-ins.

#include "FuzzSupport.h"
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

// The receive rows of the catalogue, ordered by operation, split by
// whether a class of the client reaches them.
struct Rows {
    std::vector<ReceiveRow> reachable;
    std::vector<ReceiveRow> unreachable;
};

const Rows& rows() {
    static const Rows all = [] {
        const Client client;
        Rows out;
        for (const IdFamily family : {IdFamily::General, IdFamily::ChineseChess, IdFamily::InternationalChess,
                                      IdFamily::Draughts, IdFamily::Gomoku}) {
            for (const ReceiveRow& row : receiveRows(family))
                (client.party.root.isRegistered(row.className) ? out.reachable : out.unreachable).push_back(row);
        }
        std::stable_sort(out.reachable.begin(), out.reachable.end(),
                         [](const ReceiveRow& a, const ReceiveRow& b) { return a.op < b.op; });
        return out;
    }();
    return all;
}

// The row of an operation and message type: the row of that type, else the
// operation's row for any type, else its first row; an operation of no row
// picks one by its number.
const ReceiveRow& rowOf(const std::vector<ReceiveRow>& reachable, std::uint16_t word, std::uint8_t type) {
    const qint32 op = word == 0xFFFF ? -1 : qint32(word);
    const auto [first, last] = std::equal_range(reachable.begin(), reachable.end(), ReceiveRow{op, 0, nullptr},
                                                [](const ReceiveRow& a, const ReceiveRow& b) { return a.op < b.op; });
    if (first == last) return reachable[word % reachable.size()];
    const auto typed = std::find_if(first, last, [type](const ReceiveRow& row) { return row.msgType == type; });
    if (typed != last) return *typed;
    const auto any = std::find_if(first, last, [](const ReceiveRow& row) { return row.msgType == kAnyMessageType; });
    return any != last ? *any : *first;
}

QByteArray integer(qint32 value) {
    QByteArray out(1, char(SER_TAG_INTEGER));
    TKXGONETSERObject::writeByteLength(out, 4);
    TKXGONETSERObject::writeByteLength(out, value);
    return out;
}

QByteArray sequence(const QByteArray& content) {
    QByteArray out(1, char(SER_TAG_SEQUENCE));
    TKXGONETSERObject::writeByteLength(out, qint32(content.size()));
    return out + content;
}

// The frame: its length, then the outer Sequence of type, head, body and
// an empty attachment.
QByteArray frameOf(qint32 type, qint32 op, const QByteArray& body) {
    static const QByteArray kNull = [] {
        QByteArray out(1, char(SER_TAG_NULL));
        TKXGONETSERObject::writeByteLength(out, 0);
        return out;
    }();
    const QByteArray outer = sequence(integer(type) + sequence(integer(op)) + body + kNull);
    return TKXGONETSERObject::writeByteLength(qint32(outer.size())) + outer;
}

}  // namespace

// Fails the start, listing them, when a receive row reaches no class.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const Rows& all = rows();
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
    fuzz::InputReader in(data, size);
    const std::uint16_t op = in.word();
    const std::uint8_t type = in.byte();
    const ReceiveRow& row = rowOf(reachable, op, type);
    const QByteArray body = in.rest();
    // A body longer than a frame may be is not a frame the queue hands over.
    if (body.size() > 1024 * 1024) return 0;
    const TKXGONETSERMessage message(frameOf(row.msgType == kAnyMessageType ? type : row.msgType, row.op, body));
    if (!message.isDecoded()) return 0;
    Client client;
    client.party.root.do_ReceiveTrs(message);
    return 0;
}
