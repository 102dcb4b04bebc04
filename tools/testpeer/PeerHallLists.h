#pragma once

// The hall lists of the relay's clients kept current as the game server
// keeps them: a user who logs in reaches the others' user lists (105) and
// gets the game rooms open so far (108); a game room that opens or changes
// (its users, its players) reaches the halls of the users outside it (108),
// one that empties is closed (991); a user whose connection goes away
// leaves the lists (106).
// A connected user's activity follows the rooms: playing while he holds a
// seat of a running game, watching while he is in one otherwise, else
// waiting; a change reaches the others' user lists (105) and his own (118).
// A user's information (120) is answered (121) from his listed record (his
// rated games' record per game), his group, his money and the time of his
// last login.
// A login does not say which game a program plays: a room takes its game
// from the path that created or paired it, each game having its own.

#include "client/net/CKXGOSEROBJ.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class RelayLink;

class PeerHallLists {
public:
    // The kinds of room the lists show: a class room and a game room.
    static constexpr qint32 kClassRoom = 1;
    static constexpr qint32 kGameRoom = 3;

    struct GameRoom {
        qint32 number;
        qint32 game;
        std::vector<RelayLink*> members;
        QString note;
        bool locked = false;
        // The players of the running or last game, the first mover first;
        // empty before the first game, when the seats go by arrival.
        std::vector<QString> seats = {};
        bool playing = false;
        qint32 kind = kGameRoom;
    };

    // Whether the online-user list (101) a client gets names only the users
    // connected (itself among them); by default it goes as the script wrote it.
    void setConnectedOnly(bool only) { connectedOnly_ = only; }
    // A user's group and his role in it (the group type of his record), a
    // group 0 for none: a user's information carries his group.
    using GroupOf = std::function<std::pair<qint32, qint32>(const QString& userId)>;
    void setGroupOf(GroupOf groupOf) { groupOf_ = std::move(groupOf); }
    // A user's copper and diamonds as the server keeps them: his information
    // carries them.
    using PurseOf = std::function<std::pair<qint64, qint64>(const QString& userId)>;
    void setPurseOf(PurseOf purseOf) { purseOf_ = std::move(purseOf); }
    // The online-user lists carry each user's group and role too.
    void setListGroups(bool list) { listGroups_ = list; }
    // A frame of the script as the client gets it.
    QByteArray toClient(const QByteArray& frame, const std::vector<RelayLink*>& links) const;
    // A frame the script sent to a client: the online-user list (101) gives
    // the users' records; the client has logged in, the others learn it and
    // it gets the rooms listed so far.
    void sent(RelayLink& to, const TKXGONETSERMessage& frame, const std::vector<RelayLink*>& links);
    // A frame the script may send: the users of an online-user list (101)
    // are known from the start, as the server knows its users before they
    // log in.
    void know(const TKXGONETSERMessage& frame);
    // The game rooms as they are now: every hall learns what changed.
    void refresh(const std::vector<GameRoom>& rooms, const std::vector<RelayLink*>& links);
    // A connection went away: the others' user lists lose its user.
    void dropped(const RelayLink& link, const std::vector<RelayLink*>& links);
    // A listed user takes a new nickname and every hall learns it (118);
    // false when another user goes by it or the user is not listed.
    bool rename(const QString& userId, const QString& nickname, const std::vector<RelayLink*>& links);
    // A listed user's face id in his record; false when he is not listed.
    bool setFace(const QString& userId, const QString& faceId);
    // The nickname and face a user gave in his first-login profile; his
    // records carry them from his next listing on (an empty nickname keeps
    // the listed one).
    void keepProfile(const QString& userId, const QString& nickname, const QString& faceId);
    // A user's level in a game (0 Go ... 4 gomoku) over the script's: his
    // records carry it from now on and in the user lists clients get.
    void setGameLevel(const QString& userId, qint32 game, qint32 level);
    // Answers a request for a listed user's information; false for other frames.
    bool handle(RelayLink& from, const TKXGONETSERMessage& message) const;

    // The nickname of a listed user; the id for a user never listed.
    QString nicknameOf(const QString& userId) const;
    // The id of the listed user of that nickname; empty when none is.
    QString idOf(const QString& nickname) const;
    // A listed user's level in a game (0 Go ... 4 gomoku); 0 for a user never listed.
    qint32 gameLevelOf(const QString& userId, qint32 game) const;
    // The platform type of a listed user (9 contest manager); 0 for a user never listed.
    qint32 platformTypeOf(const QString& userId) const;
    // The encoded record of a listed user, as the user lists carry it.
    std::optional<QByteArray> userRecord(const QString& userId) const;

private:
    QByteArray recordOf(const GameRoom& room) const;
    QString levelOf(const QString& userId, qint32 game) const;
    bool setField(const QString& userId, int field, const QString& value);
    // Puts the levels set for the record's user into its fields.
    void putGameLevels(TKXGONETSERObject& record) const;
    // Puts the user's group and role into the record's fields.
    void putGroup(TKXGONETSERObject& record) const;
    // The user's kept record with the levels set for him.
    void keepGameLevels(const QString& userId);
    QByteArray userInfoOf(const QString& userId, qint32 opmark) const;
    // The activity of each connected user as the rooms make it.
    std::map<QString, qint32> activitiesOf(const std::vector<GameRoom>& rooms,
                                           const std::vector<RelayLink*>& links) const;
    // Puts the activity announced for the record's user into its fields.
    void putActivity(TKXGONETSERObject& record) const;

    std::map<QString, QByteArray> users_;                      // id: the encoded user record
    std::map<qint32, QByteArray> listed_;                      // room: the record last sent
    std::map<QString, std::pair<QString, QString>> profiles_;  // id: nickname and face
    std::map<QString, std::map<qint32, qint32>> gameLevels_;   // id: game to level
    std::map<QString, qint32> activities_;                     // id: the activity announced
    std::map<QString, QString> lastLogins_;                    // id: date and time of his last login
    bool connectedOnly_ = false;
    GroupOf groupOf_;
    PurseOf purseOf_;
    bool listGroups_ = false;
};
