/*
 * Keeps the encoded record of each user named in online-user lists and tells clients when users,
 * rooms or activities change. toClient rewrites such a list on its way out, sent then stores its
 * records and announces the newcomer, and know only adds users not yet stored. refresh compares
 * the rooms with what was last sent, in listed_, and sends just the differences. Changes to a
 * stored record go through decoding, replacing an item and encoding again, and lookups such as
 * nicknameOf and userInfoOf read those same records.
 */
#include "PeerHallLists.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/TKXGONETUtils.h"
#include "client/net/HallOps.h"

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace {

// Message types: changes to the lists of users and rooms go out with kListType, property updates
// and answers to a look-up with kServerType.
constexpr qint32 kListType = 2;
constexpr qint32 kServerType = 1;
// Status of a room in its record, not to be mixed up with the activity of a user below.
constexpr qint32 kWaiting = 1;
constexpr qint32 kPlaying = 3;
// A user's activity in his record and its property number in an update.
constexpr qint32 kUserWaiting = 1;
// The order of the three activities counts, as activitiesOf keeps the highest value for a user
// found in several rooms.
constexpr qint32 kUserWatching = 2;
constexpr qint32 kUserPlaying = 3;
// Position in the user record, while kPropActivity is the number the same value goes by in a
// property update.
constexpr int kActivityField = 22;
constexpr qint32 kPropActivity = 18;
constexpr size_t kPlayers = 2;
// A user record: id, nick, then level, wins, losses and invitable per game.
constexpr int kFirstLevel = 2;
// Game g has its level at 2 + 4 * g, followed by wins, losses and invitable. Game 0 starts at item
// 2 and game 4 at 18, so the five games fill items 2 to 21 and the activity follows at 22.
constexpr int kFieldsPerGame = 4;
constexpr int kNickField = 1;
constexpr int kFaceField = 27;
constexpr qint32 kPropNickname = 30;
// Result code of a refused user look-up.
constexpr qint32 kHallListsUserNotExist = 2001;
// Marks a look-up whose key is a nickname; any other kind is taken as a look-up by id.
constexpr qint32 kKeyByNick = 1004;
constexpr int kGroupTypeField = 24;
constexpr int kCountryField = 25;
constexpr int kGroupField = 26;
// One score per game, items 28 to 32.
constexpr int kFirstScore = 28;
constexpr int kGames = 5;
// Texts per game in the user info, counting the three that userInfoOf writes one by one before its
// loop.
constexpr int kScoreTexts = 7;
constexpr int kChampionships = 5;

// Decodes the bytes anew on each call, since a message takes over its body; the same bytes can so
// be sent to any number of links. A null link is skipped.
void sendTo(RelayLink* link, qint32 type, qint32 op, const QByteArray& encodedBody) {
    if (link) link->sendFrame(TKXGONETUtils::crt_Msg(type, op, TKXGONETSERCodeUtils::decodeSEROBJ(encodedBody)));
}

// The logged-in clients but one.
std::vector<RelayLink*> othersOf(const RelayLink* link, const std::vector<RelayLink*>& links) {
    // A null link leaves nobody out, which is how refresh and rename reach all logged-in clients.
    // A connection with an empty user id has not logged in.
    std::vector<RelayLink*> others;
    for (RelayLink* l : links)
        if (l != link && !l->userId().isEmpty()) others.push_back(l);
    return others;
}

// Each user record of an online-user list (101) with its id; nothing for
// another frame.
void forEachListedUser(const TKXGONETSERMessage& frame,
                       const std::function<void(const QString&, const SerObjectPtr&)>& each) {
    if (!frame.isDecoded() || frame.get_Head_Operation() != hallops::kOpOnlineUsers) return;
    const auto* list = dynamic_cast<const TKXGONETSERSequenceObject*>(frame.MSG_Body.get());
    if (!list) return;
    for (const SerObjectPtr& record : list->the_value) {
        // A record whose id can't be read or is empty is passed over, and the rest of the list
        // still counts.
        BodyReader r(record.get());
        const QString id = r.string(0);
        if (r.ok() && !id.isEmpty()) each(id, record);
    }
}

}  // namespace

// Returns the frame to send in place of the given one. Anything but a readable online-user list
// comes back unchanged.
QByteArray PeerHallLists::toClient(const QByteArray& frame, const std::vector<RelayLink*>& links) const {
    // With nothing to change the bytes go out as they came, without decoding and encoding.
    if (!connectedOnly_ && gameLevels_.empty() && !listGroups_ && activities_.empty()) return frame;
    TKXGONETSERMessage message(frame);
    auto* list = message.isDecoded() && message.get_Head_Operation() == hallops::kOpOnlineUsers
                     ? dynamic_cast<TKXGONETSERSequenceObject*>(message.MSG_Body.get())
                     : nullptr;
    if (!list) return frame;
    auto& records = list->the_value;
    // Cuts the list down to users who have a connection here. Records without a readable id are
    // removed as well.
    if (connectedOnly_) {
        std::set<QString> connected;
        for (const RelayLink* link : links) connected.insert(link->userId());
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const SerObjectPtr& record) {
                                         BodyReader r(record.get());
                                         const QString id = r.string(0);
                                         return !r.ok() || !connected.contains(id);
                                     }),
                      records.end());
    }
    // The three steps touch different items, so their order doesn't matter. They work on the
    // decoded message in place, and the frame is encoded once at the end.
    for (const SerObjectPtr& record : records) {
        putGameLevels(*record);
        putGroup(*record);
        putActivity(*record);
    }
    return message.create_NETMessage();
}

// Puts in the activity found by the last refresh. A user unknown to it keeps what the record says,
// and so does a record too short to have item 22.
void PeerHallLists::putActivity(TKXGONETSERObject& record) const {
    auto* fields = dynamic_cast<TKXGONETSERSequenceObject*>(&record);
    BodyReader r(&record);
    const auto act = activities_.find(r.string(0));
    if (!fields || !r.ok() || act == activities_.end() || fields->the_value.size() <= size_t(kActivityField)) return;
    fields->the_value[kActivityField] = std::make_unique<TKXGONETSERIntegerObject>(act->second);
}

// Fills in group and role when groups are to be listed. The size test is made for the group at
// item 26 and covers the role at 24 too.
void PeerHallLists::putGroup(TKXGONETSERObject& record) const {
    auto* fields = dynamic_cast<TKXGONETSERSequenceObject*>(&record);
    BodyReader r(&record);
    const QString id = r.string(0);
    if (!listGroups_ || !groupOf_ || !fields || !r.ok() || fields->the_value.size() <= size_t(kGroupField)) return;
    const auto [group, role] = groupOf_(id);
    // A user without a group keeps the values his record came with.
    if (group <= 0) return;
    fields->the_value[kGroupTypeField] = std::make_unique<TKXGONETSERIntegerObject>(role);
    fields->the_value[kGroupField] = std::make_unique<TKXGONETSERIntegerObject>(group);
}

// Overwrites the levels set by setGameLevel and leaves wins, losses and invitable alone. Level of
// game 2, for example, is item 2 + 4 * 2 = 10. A level beyond the end of a short record is
// skipped.
void PeerHallLists::putGameLevels(TKXGONETSERObject& record) const {
    auto* fields = dynamic_cast<TKXGONETSERSequenceObject*>(&record);
    BodyReader r(&record);
    const auto levels = gameLevels_.find(r.string(0));
    if (!fields || !r.ok() || levels == gameLevels_.end()) return;
    for (const auto& [game, level] : levels->second)
        if (const size_t at = size_t(kFirstLevel + kFieldsPerGame * game); at < fields->the_value.size())
            fields->the_value[at] = std::make_unique<TKXGONETSERIntegerObject>(level);
}

// The level is remembered for lists still to come and also written into the stored record, if
// there is one. The range check matters because game 5 would land on item 22, the activity.
// Clients are not told.
void PeerHallLists::setGameLevel(const QString& userId, qint32 game, qint32 level) {
    if (game < 0 || game >= kGames) return;
    gameLevels_[userId][game] = level;
    keepGameLevels(userId);
}

// Brings the stored record in line with the levels set. Without a stored record or a set level
// there is nothing to do, so it can be called before the user was ever listed.
void PeerHallLists::keepGameLevels(const QString& userId) {
    const auto it = users_.find(userId);
    if (it == users_.end() || !gameLevels_.contains(userId)) return;
    const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(it->second);
    if (!record) return;
    putGameLevels(*record);
    it->second = record->get_Encoded();
}

// To be called with a frame that went to a client. An online-user list marks the end of his login,
// and for any other frame nothing happens.
void PeerHallLists::sent(RelayLink& to, const TKXGONETSERMessage& frame, const std::vector<RelayLink*>& links) {
    if (!frame.isDecoded() || frame.get_Head_Operation() != hallops::kOpOnlineUsers) return;
    forEachListedUser(frame, [this](const QString& id, const SerObjectPtr& record) {
        // The script's record with the activity the rooms give him.
        const SerObjectPtr kept = TKXGONETSERCodeUtils::decodeSEROBJ(record->get_Encoded());
        // Works on a copy, as the frame belongs to the caller. A record that can't be decoded
        // again leaves the stored one untouched.
        if (!kept) return;
        putActivity(*kept);
        // The new record replaces the old one whole, so levels and profile have to be put in again
        // afterwards. Both steps change the entry in users_ and therefore need it stored first.
        users_[id] = kept->get_Encoded();
        keepGameLevels(id);
        if (const auto profile = profiles_.find(id); profile != profiles_.end()) {
            // An empty nickname in the profile leaves the listed one, while the face is written
            // even when empty.
            if (!profile->second.first.isEmpty()) setField(id, kNickField, profile->second.first);
            setField(id, kFaceField, profile->second.second);
        }
    });
    lastLogins_[to.userId()] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The others learn of the newcomer through his stored record, with the changes above in it. If
    // the list did not name him, nobody is told.
    if (const auto own = users_.find(to.userId()); own != users_.end())
        for (RelayLink* other : othersOf(&to, links))
            sendTo(other, kListType, hallops::kOpUserInOrChanged, own->second);
    // refresh sends only rooms that changed, so a newcomer needs the full set once.
    for (const auto& [room, record] : listed_) sendTo(&to, kListType, hallops::kOpRoomChanged, record);
}

void PeerHallLists::know(const TKXGONETSERMessage& frame) {
    forEachListedUser(frame, [this](const QString& id, const SerObjectPtr& record) {
        // A stored record is not overwritten, so a new nickname or face set since then survives.
        if (users_.contains(id)) return;
        users_[id] = record->get_Encoded();
        keepGameLevels(id);
    });
}

// Announces rooms that are new or changed, then rooms that closed, then users whose activity
// changed. Calling it again with the same rooms and links sends nothing for rooms, since listed_
// already holds their records.
void PeerHallLists::refresh(const std::vector<GameRoom>& rooms, const std::vector<RelayLink*>& links) {
    const std::vector<RelayLink*> halls = othersOf(nullptr, links);
    std::set<qint32> open;
    for (const GameRoom& room : rooms) {
        // An empty room is not counted as open, so the loop below reports it closed if it was
        // listed.
        if (room.members.empty()) continue;
        open.insert(room.number);
        const QByteArray record = recordOf(room);
        // A room not listed before gets an empty entry here, which differs from its record, so it
        // is sent at once.
        QByteArray& last = listed_[room.number];
        if (last == record) continue;
        last = record;
        // Every hall lists it, its own users' halls too.
        for (RelayLink* link : halls) sendTo(link, kListType, hallops::kOpRoomChanged, record);
    }
    // Reports each listed room that is no longer open by its bare number and forgets it. If the
    // number comes back later it counts as new. erase returns the next entry, so the loop steps
    // forward only in the other case.
    for (auto it = listed_.begin(); it != listed_.end();) {
        if (open.contains(it->first)) {
            ++it;
            continue;
        }
        for (RelayLink* link : halls)
            link->sendFrame(TKXGONETUtils::crt_Msg(0, hallops::kOpRoomClosed,
                                                   std::make_unique<TKXGONETSERIntegerObject>(it->first)));
        it = listed_.erase(it);
    }
    std::map<QString, qint32> activities = activitiesOf(rooms, links);
    for (const auto& [id, act] : activities) {
        const auto user = users_.find(id);
        // A user without a stored record has nothing to compare with or to send, so he is passed
        // over.
        if (user == users_.end()) continue;
        const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(user->second);
        auto* fields = dynamic_cast<TKXGONETSERSequenceObject*>(record.get());
        BodyReader r(record.get());
        // Reading comes before r.ok(), so the test covers item 22 itself; a record without it is
        // left alone. An unchanged activity ends here, which keeps repeated calls quiet.
        if (!fields || r.integer(kActivityField) == act || !r.ok()) continue;
        fields->the_value[kActivityField] = std::make_unique<TKXGONETSERIntegerObject>(act);
        user->second = record->get_Encoded();
        // One user with one property, nested as a list of users that each have a list of
        // properties. For a player the inner pair is 18 and the text 3.
        const QByteArray own = net::SequenceBuilder()
                                   .sequence(net::SequenceBuilder().string(id).sequence(net::SequenceBuilder().sequence(
                                       net::SequenceBuilder().integer(kPropActivity).string(QString::number(act)))))
                                   .build()
                                   ->get_Encoded();
        for (RelayLink* link : halls) {
            // The user himself gets a property update, everyone else his whole record again.
            if (link->userId() == id)
                sendTo(link, kServerType, hallops::kOpUserProps, own);
            else
                sendTo(link, kListType, hallops::kOpUserInOrChanged, user->second);
        }
    }
    // Replaced as a whole, so a user who is gone drops out. toClient and sent use these values
    // until the next refresh.
    activities_ = std::move(activities);
}

std::map<QString, qint32> PeerHallLists::activitiesOf(const std::vector<GameRoom>& rooms,
                                                      const std::vector<RelayLink*>& links) const {
    // Each logged-in user starts as waiting, and rooms can only raise that. Someone who watches
    // one running game and plays in another gets max(2, 3) = 3, whatever the order of the rooms.
    std::map<QString, qint32> acts;
    for (const RelayLink* link : links)
        if (!link->userId().isEmpty()) acts[link->userId()] = kUserWaiting;
    for (const GameRoom& room : rooms) {
        // A room where no game runs changes nothing, even for users with a seat in it.
        if (!room.playing) continue;
        for (const RelayLink* member : room.members) {
            const QString& id = member->userId();
            if (id.isEmpty()) continue;
            const bool seated = std::find(room.seats.begin(), room.seats.end(), id) != room.seats.end();
            qint32& act = acts[id];
            act = std::max(act, seated ? kUserPlaying : kUserWatching);
        }
    }
    return acts;
}

void PeerHallLists::dropped(const RelayLink& link, const std::vector<RelayLink*>& links) {
    // A connection that never logged in was not announced, so there is nobody to take off the
    // lists.
    if (link.userId().isEmpty()) return;
    for (RelayLink* other : othersOf(&link, links)) {
        // Another connection of the same user stays listed.
        if (other->userId() == link.userId()) return;
    }
    // Sent only after the loop above has gone through all links, so no client is told before a
    // second connection is ruled out. The stored record stays, and the user can still be looked
    // up.
    for (RelayLink* other : othersOf(&link, links))
        other->sendFrame(TKXGONETUtils::crt_Msg(kListType, hallops::kOpUserOut,
                                                std::make_unique<TKXGONETSERStringObject>(link.userId())));
}

// Falls back to the id for a user without a readable record, so callers always get a text to show.
QString PeerHallLists::nicknameOf(const QString& userId) const {
    const auto it = users_.find(userId);
    if (it == users_.end()) return userId;
    const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(it->second);
    BodyReader r(record.get());
    const QString nick = r.string(1);
    return r.ok() ? nick : userId;
}

// Gives 0 both for an unknown user and for a record that has no readable value there.
qint32 PeerHallLists::platformTypeOf(const QString& userId) const {
    constexpr int kPlatformTypeAt = 23;
    const auto it = users_.find(userId);
    if (it == users_.end()) return 0;
    const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(it->second);
    BodyReader r(record.get());
    const qint32 type = r.integer(kPlatformTypeAt);
    return r.ok() ? type : 0;
}

std::optional<QByteArray> PeerHallLists::userRecord(const QString& userId) const {
    const auto it = users_.find(userId);
    return it == users_.end() ? std::nullopt : std::optional<QByteArray>(it->second);
}

// Decodes the stored records one after another and returns the first match, or an empty text.
// Because nicknameOf falls back to the id, a user with an unreadable nickname is found by his id.
QString PeerHallLists::idOf(const QString& nickname) const {
    for (const auto& [id, record] : users_)
        if (nicknameOf(id) == nickname) return id;
    return {};
}

// Replaces one text item of the stored record and tells no client. False means that the user is
// unknown or his record too short. The item always becomes a text, so integer items such as levels
// can't be set this way.
bool PeerHallLists::setField(const QString& userId, int field, const QString& value) {
    const auto it = users_.find(userId);
    if (it == users_.end()) return false;
    const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(it->second);
    auto* fields = dynamic_cast<TKXGONETSERSequenceObject*>(record.get());
    if (!fields || field >= int(fields->the_value.size())) return false;
    fields->the_value[size_t(field)] = std::make_unique<TKXGONETSERStringObject>(value);
    it->second = record->get_Encoded();
    return true;
}

// A nickname held by another user is refused; taking the one he already has goes through. The
// holder is checked before setField runs, so a refusal changes nothing.
bool PeerHallLists::rename(const QString& userId, const QString& nickname, const std::vector<RelayLink*>& links) {
    const QString holder = idOf(nickname);
    if ((!holder.isEmpty() && holder != userId) || !setField(userId, kNickField, nickname)) return false;
    const QByteArray update =
        net::SequenceBuilder()
            .sequence(net::SequenceBuilder().string(userId).sequence(
                net::SequenceBuilder().sequence(net::SequenceBuilder().integer(kPropNickname).string(nickname))))
            .build()
            ->get_Encoded();
    // Goes to each logged-in client, the renamed user included.
    for (RelayLink* link : othersOf(nullptr, links)) sendTo(link, kServerType, hallops::kOpUserProps, update);
    return true;
}

// Only remembers the profile. It enters the record when sent next stores a list that names the
// user, while rename and setFace change the stored record at once.
void PeerHallLists::keepProfile(const QString& userId, const QString& nickname, const QString& faceId) {
    profiles_[userId] = {nickname, faceId};
}

bool PeerHallLists::setFace(const QString& userId, const QString& faceId) {
    return setField(userId, kFaceField, faceId);
}

// Answers a look-up by a logged-in client; false leaves the frame to others. An unreadable request
// is claimed but gets no answer.
bool PeerHallLists::handle(RelayLink& from, const TKXGONETSERMessage& message) const {
    if (message.get_Head_Operation() != hallops::kOpUserInfo || from.userId().isEmpty()) return false;
    BodyReader r(message);
    const qint32 kind = r.integer(0);
    const QString key = r.string(1);
    const qint32 opmark = r.integer(2);
    // A nickname nobody has gives an empty id, which then ends in the refusal below like any
    // unknown id.
    const QString id = kind == kKeyByNick ? idOf(key) : key;
    if (!r.ok()) return true;
    if (users_.contains(id))
        sendTo(&from, kServerType, hallops::kOpUserInfoAnswer, userInfoOf(id, opmark));
    else
        sendTo(&from, kServerType, hallops::kOpError,
               net::SequenceBuilder().integer(kHallListsUserNotExist).build()->get_Encoded());
    return true;
}

// Identity, country, group, scores, face, last login and copper, then a
// block per game (level, the last games shown and none of them known, the
// rated games as games-wins-losses-draws, nothing in the other kinds, no
// championships), diamonds, position and the rooms (none), and the
// request's mark.
QByteArray PeerHallLists::userInfoOf(const QString& userId, qint32 opmark) const {
    constexpr qint32 kLastGamesShown = 15;
    const QString kNoGames = QStringLiteral("0-0-0-0");
    // The caller must have checked that the user is stored, as handle does; at throws for an
    // unknown id.
    const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(users_.at(userId));
    // A new reader for each item, so that ok() speaks for this item alone. A missing item counts
    // as 0, or as empty text in textAt, and the answer keeps its full length.
    const auto integerAt = [&](int field) {
        BodyReader r(record.get());
        const qint32 value = r.integer(field);
        return r.ok() ? value : 0;
    };
    const auto textAt = [&](int field) {
        BodyReader r(record.get());
        const QString value = r.string(field);
        return r.ok() ? value : QString();
    };
    // The group service's answer goes before the group in the record, which is used only when the
    // service is not set or knows no group for him.
    const qint32 group = groupOf_ ? groupOf_(userId).first : 0;
    const auto login = lastLogins_.find(userId);
    const auto [copper, diamonds] = purseOf_ ? purseOf_(userId) : std::pair<qint64, qint64>{0, 0};
    net::SequenceBuilder info;
    info.string(userId)
        .string(textAt(kNickField))
        .integer(integerAt(kCountryField))
        .integer(group > 0 ? group : integerAt(kGroupField));
    info.boolean(true);
    for (int game = 0; game < kGames; ++game) info.integer(integerAt(kFirstScore + game));
    info.string(textAt(kFaceField))
        .string(login == lastLogins_.end() ? QString() : login->second)
        .string(QString::number(copper));
    for (int game = 0; game < kGames; ++game) {
        const int block = kFirstLevel + kFieldsPerGame * game;
        // For game 1 the block starts at 2 + 4 = 6, with wins at 7 and losses at 8. With 12 wins
        // and 5 losses the text below is 17-12-5-0. Negative counts are taken as 0, and the sum is
        // made in 64 bits so that it can't overflow.
        const qint64 wins = std::max(0, integerAt(block + 1)), losses = std::max(0, integerAt(block + 2));
        info.integer(integerAt(block)).integer(kLastGamesShown).string(QString()).string(kNoGames);
        info.string(QStringLiteral("%1-%2-%3-0").arg(wins + losses).arg(wins).arg(losses));
        // Three of the seven texts are written above, so four follow here.
        for (int t = 0; t < kScoreTexts - 3; ++t) info.string(kNoGames);
        for (int c = 0; c < kChampionships; ++c) info.integer(0);
    }
    // The purse counts in 64 bits but the item holds 32, so 3000000000 is sent as 2147483647 and a
    // negative amount as 0.
    info.integer(qint32(std::clamp<qint64>(diamonds, 0, std::numeric_limits<qint32>::max())))
        .string(QString())
        .sequence(net::SequenceBuilder())
        .integer(opmark);
    return info.build()->get_Encoded();
}

// An unknown user, a game outside 0 to 4 and an unreadable item all give 0. Without the range
// check game 5 would read the activity.
qint32 PeerHallLists::gameLevelOf(const QString& userId, qint32 game) const {
    const auto it = users_.find(userId);
    if (it == users_.end() || game < 0 || game >= kGames) return 0;
    const SerObjectPtr record = TKXGONETSERCodeUtils::decodeSEROBJ(it->second);
    BodyReader r(record.get());
    const qint32 level = r.integer(kFirstLevel + kFieldsPerGame * game);
    return r.ok() ? level : 0;
}

QString PeerHallLists::levelOf(const QString& userId, qint32 game) const {
    return QString::number(gameLevelOf(userId, game));
}

// Number, hall type, users, game, each player's nickname, level and group,
// status, note, sound, bet, contest game, take-back deleted, locked, costs
// money, group limit.
QByteArray PeerHallLists::recordOf(const GameRoom& room) const {
    const qint32 game = room.game;
    // refresh compares these bytes with the last ones sent, so an unchanged room has to give the
    // same bytes. A value that varied from call to call would send the room again each time.
    net::SequenceBuilder record;
    record.integer(room.number).integer(room.kind).integer(qint32(room.members.size())).integer(game);
    const auto inRoom = [&room](const QString& id) {
        return std::any_of(room.members.begin(), room.members.end(),
                           [&id](const RelayLink* l) { return l->userId() == id; });
    };
    for (size_t seat = 0; seat < kPlayers; ++seat) {
        // A seat shows its game's player while he stays in the room.
        QString id;
        // Once seats are set they alone count. With seats a and b, when b leaves, the second place
        // is sent empty even if c is still in the room. Without seats the first two members are
        // shown in their order.
        if (!room.seats.empty())
            id = seat < room.seats.size() && inRoom(room.seats[seat]) ? room.seats[seat] : QString();
        else if (seat < room.members.size())
            id = room.members[seat]->userId();
        // An empty place still takes up its three items, so what follows keeps its position.
        record.string(id.isEmpty() ? QString() : nicknameOf(id))
            .string(id.isEmpty() ? QString() : levelOf(id, game))
            .integer(0);
    }
    record.integer(room.playing ? kPlaying : kWaiting)
        .string(room.note)
        .boolean(false)
        .integer(0)
        .string(QString())
        .boolean(false)
        .boolean(room.locked)
        .boolean(false)
        .integer(0);
    return record.build()->get_Encoded();
}
