#pragma once

// The game-neutral state and rules of a play room: the two seats, the phase
// of the game, the requests the own player has made and may still make
// (take-backs, draw offers, passes), the pending own request whose answer is
// awaited, the confirmations of a count, and which request buttons a phase
// enables. No widgets: the rooms show what it decides.
//
// How a game's play room uses it: the room keeps one TKXPlayRoomState, maps
// its board manager's mode to a TKXPlayPhase, calls startGame with the
// take-backs its rule allows when a game begins, asks beginRequest before
// it sends a take-back, draw or count request and takeAnswer when an answer
// arrives (an answer nobody asked for is ignored), and enables its buttons
// from buttons(). Games without passes or counting leave those flags unused.

#include <QString>

#include <utility>

// Phases of a play room's game, shared by every game.
enum class TKXPlayPhase {
    NoGame,     // before the first game or after the result
    Waiting,    // waiting for players
    Arranging,  // paired, conditions being settled
    Playing,
    Marking,       // counting: marking dead stones
    OwnRequest,    // an own request is waiting for its answer
    OwnConfirmed,  // own count confirmed, waiting for the opponent
    Review,        // after the game: browsing or trying variations
};

// Requests one player makes of the other during a game.
enum class TKXPlayRequest { None, TakeBack, Draw, Count };

// What the room's request buttons may do now.
struct TKXPlayButtons {
    bool resign = false;
    bool takeBack = false;
    bool pass = false;
    bool count = false;
    bool draw = false;
    bool sureDead = false;
    bool cancelDead = false;
    bool showNumbers = false;
    bool estimate = false;
    bool study = false;
};

// What the buttons depend on besides the room's own counters.
struct TKXPlayButtonInput {
    TKXPlayPhase phase = TKXPlayPhase::NoGame;
    bool watching = false;  // a watching room: no request buttons
    bool ownTurn = false;
    bool boardCanTakeBack = false;  // the board has a move of the own side to take back
    bool estimatesAllowed = false;  // the rule allows territory estimates
    qint32 passLimit = 0;           // passes allowed per game
    bool discussing = false;        // a review discussion runs
};

class TKXPlayRoomState {
public:
    static constexpr qint32 kMaxDrawOffers = 3;

    explicit TKXPlayRoomState(QString selfId = QString()) : selfId_(std::move(selfId)) {}

    // ---- seats (user ids; empty: the seat is free)
    void setSelfId(const QString& id) { selfId_ = id; }
    const QString& selfId() const { return selfId_; }
    void setOwner(const QString& id) { owner_ = id; }
    void setChallenger(const QString& id) { challenger_ = id; }
    const QString& ownerId() const { return owner_; }
    const QString& challengerId() const { return challenger_; }
    // Frees the seat of a user; which seat it was (0 none, 1 owner, 2 challenger).
    int leaveSeat(const QString& id);
    bool is_SelfGmUser() const { return !selfId_.isEmpty() && (selfId_ == owner_ || selfId_ == challenger_); }
    bool is_SelfRMOwner() const { return !selfId_.isEmpty() && selfId_ == owner_; }
    bool can_GmStart() const { return !owner_.isEmpty() && !challenger_.isEmpty(); }
    // The other player's id when the own user sits on a seat, else empty.
    QString opponentId() const;

    // ---- one game
    // A game begins: the take-backs the rule allows, no offers, passes,
    // pending request or confirmations.
    void startGame(qint32 takeBacksAllowed);
    qint32 takeBacksLeft() const { return regCount_; }
    // An agreed take-back of the own side used one.
    void noteTakeBackUsed() { --regCount_; }
    // After a reconnection no take-back can be asked.
    void clearTakeBacks() { regCount_ = 0; }

    bool canOfferDraw() const { return drawOffers_ < kMaxDrawOffers; }
    void noteDrawOffer() { ++drawOffers_; }
    qint32 drawOffers() const { return drawOffers_; }
    qint32 drawOffersLeft() const { return kMaxDrawOffers - drawOffers_; }
    // Offers already made (a reconnection tells them); out-of-range counts are clamped.
    void setDrawOffers(qint32 made);

    bool canPass(qint32 limit) const { return passes_ < limit; }
    void notePass() { ++passes_; }
    void setPasses(qint32 made) { passes_ = made < 0 ? 0 : made; }
    qint32 passes() const { return passes_; }
    qint32 passesLeft(qint32 limit) const { return limit - passes_; }

    // ---- own requests
    // Marks a request as sent; false (nothing changes) while another is pending.
    bool beginRequest(TKXPlayRequest kind);
    // An answer arrived: true (and the request is over) when this request was
    // pending; an answer nobody asked for is false.
    bool takeAnswer(TKXPlayRequest kind);
    TKXPlayRequest pendingRequest() const { return pending_; }
    void clearRequest() { pending_ = TKXPlayRequest::None; }

    // ---- counting
    void confirmSelf() { confirmedSelf_ = true; }
    void confirmOther() { confirmedOther_ = true; }
    bool selfConfirmed() const { return confirmedSelf_; }
    bool otherConfirmed() const { return confirmedOther_; }
    bool bothConfirmed() const { return confirmedSelf_ && confirmedOther_; }
    void clearConfirmations() { confirmedSelf_ = confirmedOther_ = false; }

    // ---- buttons
    TKXPlayButtons buttons(const TKXPlayButtonInput& in) const;

    static bool isInGame(TKXPlayPhase phase);

private:
    QString selfId_;
    QString owner_;
    QString challenger_;
    qint32 regCount_ = 0;
    qint32 drawOffers_ = 0;
    qint32 passes_ = 0;
    TKXPlayRequest pending_ = TKXPlayRequest::None;
    bool confirmedSelf_ = false;
    bool confirmedOther_ = false;
};
