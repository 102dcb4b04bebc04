#include "PeerRelayBroadcast.h"

#include "PeerRelay.h"

#include "BodyReader.h"
#include "TKXGONETUtils.h"

#include <algorithm>

namespace {

using net::SequenceBuilder;

constexpr qint32 kAnswer = 1;
constexpr qint32 kEnterRoom = 904;
constexpr qint32 kBlack = 1;
constexpr qint32 kWhite = 2;
constexpr qint32 kModeStudy = 16;
constexpr int kHeaderTexts = 7;

// Operations of the relay room.
enum : qint32 {
    kCreate = 1100,
    kInfo = 1102,
    kStart = 1104,
    kMove = 1106,
    kPass = 1107,
    kRegret = 1108,
    kMidInfo = 1109,
    kOver = 1110,
    kSave = 1112,
    kKeepLeave = 1114,
    kDeleteLeave = 1115,
    kAuthorise = 1117,
};
// Operations of the broadcast rooms.
enum : qint32 {
    kBocCreate = 1120,
    kBocMode = 1127,
    kBocStone = 1129,
    kBocMark = 1131,
    kBocClearMarks = 1133,
    kBocBackOne = 1135,
    kBocBackFive = 1137,
    kBocToStart = 1139,
    kBocJump = 1147,
    kBocDiagram = 1149,
    kBocPause = 1153,
    kBocEnd = 1155,
    kBocWatcherLeave = 1160,
};

void sendTo(RelayLink* link, qint32 op, SerObjectPtr body) {
    if (link && body) link->sendFrame(TKXGONETUtils::crt_Msg(kAnswer, op, std::move(body)));
}

SerObjectPtr room(qint32 r) { return std::make_unique<TKXGONETSERIntegerObject>(r); }

SequenceBuilder roomAnswer(qint32 r, bool ok) { return std::move(SequenceBuilder().integer(r).boolean(ok)); }

SequenceBuilder pair(qint32 a, qint32 b) { return std::move(SequenceBuilder().integer(a).integer(b)); }

}  // namespace

std::vector<RelayLink*> PeerRelayBroadcast::membersOf(const PeerRelay& relay, qint32 r) {
    const auto it = relay.rooms_.find(r);
    return it == relay.rooms_.end() ? std::vector<RelayLink*>{} : it->second.members;
}

bool PeerRelayBroadcast::handle(PeerRelay& relay, RelayLink& from, const TKXGONETSERMessage& message) {
    if (message.get_Msg_Type() != 0) return false;
    const qint32 op = message.get_Head_Operation();
    if (op >= kCreate && op <= kAuthorise) return relayFrame(relay, from, op, message);
    if (op == kEnterRoom || (op >= kBocCreate && op <= kBocWatcherLeave)) return broadcastFrame(relay, from, op, message);
    return false;
}

bool PeerRelayBroadcast::relayFrame(PeerRelay& relay, RelayLink& from, qint32 op, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    if (op == kCreate) {
        const QString desc = r.string(0);
        if (!r.ok()) return true;
        const qint32 rm = relay.newRoom({&from});
        games_[rm].operatorLink = &from;
        sendTo(&from, 1101, SequenceBuilder().integer(rm).string(desc).integer(0).build());
        return true;
    }
    const auto roomid = r.isSequence() ? std::optional<qint32>(r.integer(0)) : serInteger(message.MSG_Body.get());
    const auto it = roomid ? games_.find(*roomid) : games_.end();
    if (it == games_.end() || it->second.operatorLink != &from) return true;
    const qint32 rm = *roomid;
    Game& game = it->second;
    switch (op) {
        case kInfo: {
            QStringList texts;
            for (int i = 1; i <= kHeaderTexts; ++i) texts << r.string(i);
            const qint32 times[3] = {r.integer(8), r.integer(9), r.integer(10)};
            texts << r.string(11) << r.string(12);
            if (!r.ok()) return true;
            game.texts = texts;
            std::copy(std::begin(times), std::end(times), game.times);
            sendTo(&from, 1103, roomAnswer(rm, true).build());
            toBroadcasts(relay, rm, 1122, [&](qint32 bc) {
                SequenceBuilder b;
                b.integer(bc);
                for (int i = 0; i < kHeaderTexts; ++i) b.string(game.texts[i]);
                b.integer(game.times[0]).integer(game.times[1]).integer(game.times[2]);
                b.string(game.texts[kHeaderTexts]).string(game.texts[kHeaderTexts + 1]);
                return b.build();
            });
            return true;
        }
        case kStart:
            game.status = 2;
            game.moves.clear();
            game.result.clear();
            sendTo(&from, 1105, roomAnswer(rm, true).build());
            toBroadcasts(relay, rm, 1123, [](qint32 bc) { return room(bc); });
            return true;
        case kMove: {
            BodyReader point = r.sequence(1);
            BodyReader bk = r.sequence(2);
            BodyReader wt = r.sequence(3);
            const Move move{point.integer(0), point.integer(1), point.integer(2)};
            const qint32 clocks[4] = {bk.integer(0), bk.integer(1), wt.integer(0), wt.integer(1)};
            if (!r.ok() || game.status != 2) return true;
            game.moves.push_back(move);
            std::copy(std::begin(clocks), std::end(clocks), game.clocks);
            toBroadcasts(relay, rm, 1124, [&](qint32 bc) {
                return SequenceBuilder()
                    .integer(bc)
                    .sequence(SequenceBuilder().integer(move.colour).integer(move.x).integer(move.y))
                    .sequence(pair(clocks[0], clocks[1]))
                    .sequence(pair(clocks[2], clocks[3]))
                    .build();
            });
            return true;
        }
        case kPass:
            if (game.status != 2) return true;
            game.moves.push_back({game.moves.size() % 2 == 0 ? kBlack : kWhite, -1, -1});
            toBroadcasts(relay, rm, 1126, [](qint32 bc) { return room(bc); });
            return true;
        case kRegret:
            if (game.status != 2 || game.moves.empty()) return true;
            game.moves.pop_back();
            toBroadcasts(relay, rm, 1125, [](qint32 bc) { return room(bc); });
            return true;
        case kOver: {
            const QString over = r.string(1);
            const QString other = r.string(2);
            if (!r.ok()) return true;
            game.status = 3;
            game.result = over;
            sendTo(&from, 1111, roomAnswer(rm, true).build());
            toBroadcasts(relay, rm, 1152, [&](qint32 bc) { return SequenceBuilder().integer(bc).string(over).string(other).build(); });
            return true;
        }
        case kSave: sendTo(&from, 1113, roomAnswer(rm, true).build()); return true;
        case kAuthorise: {
            const QString usid = r.string(1);
            if (r.ok()) sendTo(&from, 1118, SequenceBuilder().integer(rm).string(usid).integer(0).build());
            return true;
        }
        case kDeleteLeave: games_.erase(it); return true;
        case kMidInfo:
        case kKeepLeave:
        default: return true;
    }
}

bool PeerRelayBroadcast::broadcastFrame(PeerRelay& relay, RelayLink& from, qint32 op, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    if (op == kBocCreate) {
        const qint32 relayRoom = r.integer(0);
        if (!r.ok() || !games_.count(relayRoom)) return true;
        const qint32 bc = relay.newRoom({&from});
        Broadcast& b = broadcasts_[bc];
        b.relayRoom = relayRoom;
        b.commentator = &from;
        b.commentatorId = from.userId();
        sendOpening(relay, from, bc, b, true);
        return true;
    }
    if (op == kEnterRoom) {
        const qint32 bc = r.integer(0);
        const auto it = broadcasts_.find(bc);
        if (!r.ok() || it == broadcasts_.end()) return false;
        auto& members = relay.rooms_[bc].members;
        if (std::find(members.begin(), members.end(), &from) == members.end()) members.push_back(&from);
        if (!it->second.commentator && from.userId() == it->second.commentatorId)
            commentatorBack(relay, from, bc, it->second);
        else
            sendOpening(relay, from, bc, it->second, false);
        return true;
    }
    const qint32 bc = op == kBocPause || op == kBocEnd || op == kBocWatcherLeave
                          ? r.integer(1)
                          : (r.isSequence() ? r.integer(0) : serInteger(message.MSG_Body.get()).value_or(-1));
    const auto it = broadcasts_.find(bc);
    if (!r.ok() || it == broadcasts_.end()) return true;
    Broadcast& b = it->second;
    auto& members = relay.rooms_[bc].members;
    const auto watchers = [&] {
        std::vector<RelayLink*> w;
        for (RelayLink* link : members)
            if (link != b.commentator) w.push_back(link);
        return w;
    };
    switch (op) {
        case kBocDiagram: {
            if (&from != b.commentator) return true;
            Diagram d{r.integer(1), QString::number(nextDiagram_++), r.string(2), r.string(3), r.string(4), r.string(5)};
            if (!r.ok()) return true;
            b.diagrams.push_back(d);
            for (RelayLink* link : members)
                sendTo(link, 1150,
                       SequenceBuilder().integer(bc).integer(d.stdidx).string(d.id).string(d.usid).string(d.qpinfo)
                           .string(d.admkinfo).string(d.note).build());
            return true;
        }
        case kBocPause:
        case kBocEnd:
            if (&from != b.commentator) return true;
            for (RelayLink* link : watchers()) sendTo(link, op + 1, room(bc));
            members.erase(std::remove(members.begin(), members.end(), &from), members.end());
            b.commentator = nullptr;
            if (op == kBocEnd) broadcasts_.erase(it);
            return true;
        case kBocWatcherLeave:
            if (&from != b.commentator) members.erase(std::remove(members.begin(), members.end(), &from), members.end());
            return true;
        default:
            if (&from != b.commentator) return true;
            noteBoardStep(op, message);
            return false;
    }
}

void PeerRelayBroadcast::noteBoardStep(qint32 op, const TKXGONETSERMessage& message) {
    BodyReader r(message);
    const qint32 bc = r.isSequence() ? r.integer(0) : serInteger(message.MSG_Body.get()).value_or(-1);
    Broadcast& b = broadcasts_[bc];
    switch (op) {
        case kBocMode:
            b.mode = r.integer(1);
            b.index = r.integer(2);
            b.variation.clear();
            b.marks.clear();
            break;
        case kBocStone: {
            BodyReader p = r.sequence(1);
            const Move m{p.integer(0), p.integer(1), p.integer(2)};
            if (r.ok()) b.variation.push_back(m);
            break;
        }
        case kBocMark: {
            BodyReader p = r.sequence(1);
            const Mark m{p.string(0), p.integer(1), p.integer(2)};
            if (r.ok()) b.marks.push_back(m);
            break;
        }
        case kBocClearMarks: b.marks.clear(); break;
        case kBocToStart:
            if (b.mode == kModeStudy)
                b.variation.clear();
            else
                b.index = 0;
            break;
        default:
            if (op >= kBocBackOne && op <= kBocJump && b.mode != kModeStudy) {
                b.index = r.integer(1);
            } else if ((op == kBocBackOne || op == kBocBackFive) && b.mode == kModeStudy) {
                const size_t drop = op == kBocBackOne ? 1 : 5;
                b.variation.resize(b.variation.size() > drop ? b.variation.size() - drop : 0);
            }
            break;
    }
}

void PeerRelayBroadcast::toBroadcasts(PeerRelay& relay, qint32 relayRoom, qint32 op,
                                      const std::function<SerObjectPtr(qint32)>& body) {
    for (const auto& [bc, b] : broadcasts_) {
        if (b.relayRoom != relayRoom) continue;
        for (RelayLink* link : membersOf(relay, bc)) sendTo(link, op, body(bc));
    }
}

void PeerRelayBroadcast::sendOpening(const PeerRelay& relay, RelayLink& to, qint32 bc, const Broadcast& b,
                                     bool commentator) const {
    const Game& game = games_.at(b.relayRoom);
    SequenceBuilder body;
    body.integer(b.relayRoom).integer(bc);
    const QStringList texts = game.texts.isEmpty() ? QStringList(kHeaderTexts + 2, QString()) : game.texts;
    for (int i = 0; i < kHeaderTexts; ++i) body.string(texts[i]);
    body.integer(game.times[0]).integer(game.times[1]).integer(game.times[2]);
    body.string(texts[kHeaderTexts]).string(texts[kHeaderTexts + 1]).integer(game.status);
    SequenceBuilder moves;
    for (const Move& m : game.moves) moves.sequence(SequenceBuilder().integer(m.colour).integer(m.x).integer(m.y));
    SequenceBuilder diagrams;
    for (const Diagram& d : b.diagrams)
        diagrams.sequence(SequenceBuilder().integer(d.stdidx).string(d.id).string(d.qpinfo).string(d.admkinfo).string(d.note));
    if (commentator) {
        body.sequence(moves).sequence(pair(game.clocks[0], game.clocks[1])).sequence(pair(game.clocks[2], game.clocks[3]));
        body.sequence(diagrams);
        sendTo(&to, 1121, body.build());
        return;
    }
    body.string(b.commentator ? b.commentator->userId() : QString()).string(QString()).integer(0);
    body.integer(b.mode).integer(b.index);
    SequenceBuilder variation;
    for (const Move& m : b.variation) variation.sequence(SequenceBuilder().integer(m.colour).integer(m.x).integer(m.y));
    SequenceBuilder marks;
    for (const Mark& m : b.marks) marks.sequence(SequenceBuilder().string(m.label).integer(m.x).integer(m.y));
    SequenceBuilder users;
    for (RelayLink* link : membersOf(relay, bc)) users.string(link->userId());
    body.sequence(variation).sequence(marks).sequence(users).sequence(moves).sequence(diagrams);
    body.sequence(pair(game.clocks[0], game.clocks[1])).sequence(pair(game.clocks[2], game.clocks[3]));
    body.string(game.result);
    sendTo(&to, 1158, body.build());
}

void PeerRelayBroadcast::commentatorBack(const PeerRelay& relay, RelayLink& to, qint32 bc, Broadcast& b) {
    b.commentator = &to;
    const Game& game = games_.at(b.relayRoom);
    SequenceBuilder body;
    body.integer(b.relayRoom).integer(bc);
    const QStringList texts = game.texts.isEmpty() ? QStringList(kHeaderTexts + 2, QString()) : game.texts;
    for (int i = 0; i < kHeaderTexts; ++i) body.string(texts[i]);
    body.integer(game.times[0]).integer(game.times[1]).integer(game.times[2]);
    body.string(texts[kHeaderTexts]).string(texts[kHeaderTexts + 1]).integer(game.status);
    SequenceBuilder users, moves, diagrams;
    for (RelayLink* link : membersOf(relay, bc)) users.string(link->userId());
    for (const Move& m : game.moves) moves.sequence(SequenceBuilder().integer(m.colour).integer(m.x).integer(m.y));
    for (const Diagram& d : b.diagrams)
        diagrams.sequence(SequenceBuilder().integer(d.stdidx).string(d.id).string(d.qpinfo).string(d.admkinfo).string(d.note));
    body.sequence(users).sequence(moves).sequence(diagrams);
    body.sequence(pair(game.clocks[0], game.clocks[1])).sequence(pair(game.clocks[2], game.clocks[3]));
    body.string(game.result);
    sendTo(&to, 1157, body.build());
    for (RelayLink* link : membersOf(relay, bc))
        if (link != &to) sendTo(link, 1159, SequenceBuilder().integer(bc).string(to.userId()).build());
}

void PeerRelayBroadcast::dropped(const RelayLink& link) {
    for (auto& [rm, game] : games_)
        if (game.operatorLink == &link) game.operatorLink = nullptr;
    for (auto& [bc, b] : broadcasts_)
        if (b.commentator == &link) b.commentator = nullptr;
}
