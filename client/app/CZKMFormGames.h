#pragma once

// The games of the main window: one entry per game, each with its message
// handler, registered when the handlers are made (TZKMForm::ini_GameList in
// CZKMFormGames.cpp). A message for a room reaches the one game that owns
// the room; a hall request reaches the game it names.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TKXOrvanSmcDgm;

// A game's own part of the main window (its handler's host, its rooms'
// services), made and owned by the game's entry.
class TZKMGameUnit {
public:
    TZKMGameUnit() = default;
    TZKMGameUnit(const TZKMGameUnit&) = delete;
    TZKMGameUnit& operator=(const TZKMGameUnit&) = delete;
    virtual ~TZKMGameUnit() = default;
};

// One game as the main window sees it.
class TZKMGame {
public:
    TZKMGame() = default;
    TZKMGame(const TZKMGame&) = delete;
    TZKMGame& operator=(const TZKMGame&) = delete;
    virtual ~TZKMGame() = default;

    // The game type (client/model/GameTypes.h).
    virtual qint32 chessType() const = 0;

    // ---- Messages for a room of this game
    virtual void showChatLine(qint32 roomid, const QString& userid, const QString& msg) = 0;
    // A prepared phrase by its number.
    virtual void showChatPhrase(qint32 roomid, const QString& userid, qint32 msgid) = 0;
    // A diagram a user posted; ignored where the game shows none.
    virtual void showDiagram(qint32 roomid, const TKXOrvanSmcDgm& dgm);
    virtual void userDisconnected(qint32 roomid, const QString& usid, const QString& usnick) = 0;
    // The disconnected player's time ran out, or the game became void; ignored
    // where the game's rooms do not show it.
    virtual void disconnectedUserLoses(qint32 roomid, const QString& usid, const QString& usnick);
    virtual void gameVoidByDisconnect(qint32 roomid);
    // A manager's judgement of the room's game.
    virtual void managerResult(qint32 roomid, qint32 resid) = 0;

    // Whether a game of the own user runs in one of this game's rooms.
    virtual bool isPlaying() const = 0;

    // The game's own part of the window; null where the window serves the game itself.
    virtual TZKMGameUnit* unit() const;

    // ---- Requests from the hall
    virtual void applyGame(const QString& usid) = 0;
    virtual void createGameRoom(const QString& dsc, bool islock, const QString& pwd) = 0;
    virtual void createClassRoom(const QString& dsc, bool issound, qint32 mnyct, qint32 mnytp, qint32 grpid,
                                 const QString& pwd) = 0;
    virtual void createRelayRoom(const QString& dsc, bool isonlygs) = 0;
    // Ignored where the game has no broadcast rooms.
    virtual void createBroadcastRoom(qint32 rmid, const QString& dsc, bool islock, const QString& pwd);

    // ---- A request for a game from another user
    // Whether the game answers it through its own handler, not the hall's general message.
    virtual bool answersApplies() const;
    // Sends the answer through the game's own handler; nothing where answersApplies() is false.
    virtual void answerApply(qint32 code, const QString& userid);
    // The kind (rated, friendly) of an accepted request's game, as answerApply.
    virtual void answerGameKind(qint32 kind, const QString& userid);
};

// The main window's list of games.
class TZKMFormGames {
public:
    // roomGame gives the game type of an open room, -1 for no room.
    explicit TZKMFormGames(std::function<qint32(qint32 roomid)> roomGame);

    // Lists a game; false (the game is dropped) when one of its type is listed.
    bool add(std::unique_ptr<TZKMGame> game);
    // The game of a type; null when none is listed.
    TZKMGame* game(qint32 chessType) const;
    // The game of an open room; null for no room or a game not listed.
    TZKMGame* gameOfRoom(qint32 roomid) const;
    // Whether any game has a game of the own user running.
    bool anyPlaying() const;
    bool empty() const { return games_.empty(); }

    // The unit of the listed game of a type as U; null when none is listed
    // or its unit is no U.
    template <class U>
    U* unit(qint32 chessType) const {
        const TZKMGame* listed = game(chessType);
        return listed ? dynamic_cast<U*>(listed->unit()) : nullptr;
    }

private:
    std::function<qint32(qint32)> roomGame_;
    std::vector<std::unique_ptr<TZKMGame>> games_;
};
