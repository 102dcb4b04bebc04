#include "PeerChessBooks.h"
#include "PeerRelay.h"

#include "client/net/BodyReader.h"
#include "client/net/CChessOps.h"
#include "client/net/IChessOps.h"
#include "client/net/TKXGONETUtils.h"

#include <algorithm>

namespace {

constexpr qint32 kCchessBase = cchessops::kOpBase;
constexpr qint32 kIchessBase = ichessops::kOpBase;
constexpr qint32 kGameOps = 10000;

// Operations counted from the game's base, the same in both games.
enum : qint32 {
    kConditions = cchessops::kOpConditions - cchessops::kOpBase,
    kConsultEdit = cchessops::kOpConsultEdit - cchessops::kOpBase,
    kFirstMover = cchessops::kOpFirstMover - cchessops::kOpBase,
    kMove = cchessops::kOpMove - cchessops::kOpBase,
    kRegApp = cchessops::kOpRegApp - cchessops::kOpBase,
    kRegAnswer = cchessops::kOpRegAnswer - cchessops::kOpBase,
    kDrawApp = cchessops::kOpDrawApp - cchessops::kOpBase,
    kSurrender = cchessops::kOpSurrender - cchessops::kOpBase,
    kDrawAnswer = cchessops::kOpDrawAnswer - cchessops::kOpBase,
    kTimeOver = cchessops::kOpTimeOver - cchessops::kOpBase,
    kKillKing = cchessops::kOpKillKing - cchessops::kOpBase,
    kStalemate = ichessops::kOpStalemate - ichessops::kOpBase,
    kRuleLoss = cchessops::kOpRuleLoss - cchessops::kOpBase,
    kRuleDraw = cchessops::kOpRuleDraw - cchessops::kOpBase,
    kRunningGame = cchessops::kOpRunningGame - cchessops::kOpBase,
    kGameOverEntry = cchessops::kOpGameOverEntry - cchessops::kOpBase,
    kReviewEntry = cchessops::kOpReviewEntry - cchessops::kOpBase,
    kReviewStudyEntry = cchessops::kOpReviewStudyEntry - cchessops::kOpBase,
    kFpStart = cchessops::kOpReviewStart - cchessops::kOpBase,
    kFpBackOne = cchessops::kOpReviewBack - cchessops::kOpBase,
    kFpBackFive = cchessops::kOpReviewBack5 - cchessops::kOpBase,
    kFpToStart = cchessops::kOpReviewToStart - cchessops::kOpBase,
    kFpNextOne = cchessops::kOpReviewNext - cchessops::kOpBase,
    kFpNextFive = cchessops::kOpReviewNext5 - cchessops::kOpBase,
    kFpToEnd = cchessops::kOpReviewToEnd - cchessops::kOpBase,
    kFpStudyBegins = cchessops::kOpReviewStudyBegin - cchessops::kOpBase,
    kFpStudyEnds = cchessops::kOpReviewStudyEnd - cchessops::kOpBase,
    kFpHandOver = cchessops::kOpReviewSelectChanger - cchessops::kOpBase,
    kFpTakeBack = cchessops::kOpReviewDropChanger - cchessops::kOpBase,
    kFpStudyMove = cchessops::kOpReviewMove - cchessops::kOpBase,
    kFpMark = cchessops::kOpReviewMark - cchessops::kOpBase,
    kFpMarksCleared = cchessops::kOpReviewClearMarks - cchessops::kOpBase,
    kFpEnd = cchessops::kOpReviewEnd - cchessops::kOpBase,
};
constexpr size_t kMaxStudy = 512;
// Elements of a move: room, mover, time left, then the squares (and the
// promotion code in international chess).
constexpr int kMoveTime = 2;
constexpr int kMoveSquares = 3;
constexpr int kMaxMoveValues = 5;
// Where the base time is in a conditions block.
constexpr int kBlockTimes = 1;
constexpr qint32 kPlies = 2;  // a take-back's
constexpr qint32 kAnswerType = 1;

qint32 baseOf(qint32 op) {
    if (op >= kCchessBase && op < kCchessBase + kGameOps) return kCchessBase;
    if (op >= kIchessBase && op < kIchessBase + kGameOps) return kIchessBase;
    return 0;
}

}  // namespace

void PeerChessBooks::observe(const RelayLink& from, const TKXGONETSERMessage& message) {
    const qint32 base = baseOf(message.get_Head_Operation());
    if (!base) return;
    const qint32 op = message.get_Head_Operation() - base;
    BodyReader r(message);
    if (op >= kFpStart && op <= kFpEnd) {
        const qint32 room = serInteger(message.MSG_Body.get()).value_or(r.integer(0));
        if (const auto it = games_.find(room); it != games_.end()) observeReview(it->second, op, from, message);
        return;
    }
    // Requests whose body is the room alone.
    if (const auto room = serInteger(message.MSG_Body.get())) {
        const auto it = games_.find(*room);
        if (it == games_.end()) return;
        const bool ends = op == kSurrender || op == kTimeOver || op == kKillKing || op == kStalemate ||
                          op == kRuleLoss || op == kRuleDraw;
        if (ends) {
            it->second.running = false;
            it->second.clock.stop(now());
        } else if (op == kRegApp || op == kDrawApp) {
            Game& game = it->second;
            game.clock.hold(now());
            const int side = from.userId() == game.owner ? 0 : 1;
            ++(op == kRegApp ? game.takeBacks : game.drawOffers)[side];
        }
        return;
    }
    const qint32 room = r.integer(0);
    if (!r.ok()) return;
    switch (op) {
    case kConditions:
    case kConsultEdit: {
        Game& game = games_[room];
        game.base = base;
        game.conditions = message.MSG_Body->get_Encoded();
        return;
    }
    case kFirstMover: {
        const auto it = games_.find(room);
        const QString first = r.string(1);
        if (it != games_.end() && r.ok()) start(it->second, room, first);
        return;
    }
    case kMove: {
        const auto it = games_.find(room);
        if (it == games_.end() || !it->second.running) return;
        Game& game = it->second;
        const qint32 left = r.integer(kMoveTime);
        std::vector<qint32> squares;
        for (int i = kMoveSquares; i < r.count() && i < kMoveSquares + kMaxMoveValues; ++i)
            squares.push_back(r.integer(i));
        if (!r.ok()) return;
        game.clock.moved(from.userId() == game.owner ? 0 : 1, left, 0, now());
        game.moves.push_back(std::move(squares));
        return;
    }
    case kRegAnswer: {
        const auto it = games_.find(room);
        if (it == games_.end()) return;
        it->second.clock.release(now());
        if (!r.boolean(1) || !r.ok()) return;
        auto& moves = it->second.moves;
        moves.resize(moves.size() >= size_t(kPlies) ? moves.size() - kPlies : 0);
        return;
    }
    case kDrawAnswer:
        if (const auto it = games_.find(room); it != games_.end()) {
            it->second.clock.release(now());
            if (r.boolean(1) && r.ok()) {
                it->second.running = false;
                it->second.clock.stop(now());
            }
        }
        return;
    default: return;
    }
}

bool PeerChessBooks::observeReview(Game& game, qint32 op, const RelayLink& from, const TKXGONETSERMessage& message) {
    Review& review = game.review;
    BodyReader r(message);
    // Back in a study undoes study moves (the index is -1); in the game it goes to the index.
    const auto back = [&](size_t count) {
        if (review.study) {
            review.studyMoves.resize(review.studyMoves.size() > count ? review.studyMoves.size() - count : 0);
            review.marks.clear();
            return;
        }
        const qint32 index = r.integer(1);
        if (r.ok()) review.step = index;
    };
    switch (op) {
    case kFpStart:
        if (from.userId() != game.owner || game.running) return true;
        review = Review{};
        review.open = true;
        review.changer = game.owner;
        review.step = qint32(game.moves.size());
        return true;
    case kFpEnd: review = Review{}; return true;
    case kFpBackOne: back(1); return true;
    case kFpBackFive: back(5); return true;
    case kFpToStart:
        if (review.study)
            back(review.studyMoves.size());
        else
            review.step = 0;
        return true;
    case kFpNextOne:
    case kFpNextFive:
    case kFpToEnd:
        if (const qint32 index = r.integer(1); r.ok()) review.step = index;
        return true;
    case kFpStudyBegins: review.study = true; return true;
    case kFpStudyEnds:
        review.study = false;
        review.studyMoves.clear();
        review.marks.clear();
        return true;
    case kFpHandOver:
        if (const QString user = r.string(1); r.ok()) review.changer = user;
        return true;
    case kFpTakeBack: review.changer = game.owner; return true;
    case kFpStudyMove: {
        BodyReader move = r.sequence(1);
        std::vector<qint32> squares;
        for (int i = 0; i < move.count() && i < kMaxMoveValues; ++i) squares.push_back(move.integer(i));
        if (move.ok() && review.studyMoves.size() < kMaxStudy) review.studyMoves.push_back(std::move(squares));
        return true;
    }
    case kFpMark: {
        BodyReader mark = r.sequence(1);
        const QString text = mark.string(0);
        const qint32 x = mark.integer(1);
        const qint32 y = mark.integer(2);
        if (mark.ok() && review.marks.size() < kMaxStudy) review.marks.push_back({text, {x, y}});
        return true;
    }
    case kFpMarksCleared: review.marks.clear(); return true;
    default: return false;
    }
}

void PeerChessBooks::noteResult(qint32 room, const QString& code) {
    if (const auto it = games_.find(room); it != games_.end()) it->second.result = code;
}

// Both clocks full; the players are the room's first two members.
void PeerChessBooks::start(Game& game, qint32 room, const QString& first) {
    const std::vector<RelayLink*> members = membersOf_(room);
    if (members.size() < 2) return;
    game.owner = members[0]->userId();
    game.rival = members[1]->userId();
    game.first = first;
    game.running = true;
    game.moves.clear();
    game.result.clear();
    game.review = Review{};
    game.takeBacks[0] = game.takeBacks[1] = game.drawOffers[0] = game.drawOffers[1] = 0;
    const SerObjectPtr block = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    BodyReader c(block.get());
    const qint32 baseTime = c.sequence(kBlockTimes).integer(0);
    game.clock.start(c.ok() ? baseTime : 0, 0, 0, first == game.owner ? 0 : 1, now());
}

std::pair<QString, qint32> PeerChessBooks::playerOf(const QString& userId, qint32 base) const {
    constexpr qint32 kCchessGame = 1;
    constexpr qint32 kIchessGame = 2;
    if (!playerOf_) return {userId, 0};
    return playerOf_(userId, base == kIchessBase ? kIchessGame : kCchessGame);
}

// [conditions block, moves, users, owner, rival, first's nick and level,
// second's nick and level, the owner moves first, owner's and rival's time
// left now].
bool PeerChessBooks::sendEntry(RelayLink& to, qint32 room) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return false;
    const Game& game = it->second;
    if (!game.running) {
        if (game.review.open) return sendReview(to, room, game);
        return !game.result.isEmpty() && sendOver(to, room, game);
    }
    SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!conditions) return false;
    net::SequenceBuilder moves = moveList(game);
    net::SequenceBuilder users;
    for (const RelayLink* link : membersOf_(room)) users.string(link->userId());
    const QString second = game.first == game.owner ? game.rival : game.owner;
    const auto [firstNick, firstLevel] = playerOf(game.first, game.base);
    const auto [secondNick, secondLevel] = playerOf(second, game.base);
    net::SequenceBuilder body;
    body.value(std::move(conditions))
        .sequence(moves)
        .sequence(users)
        .string(game.owner)
        .string(game.rival)
        .string(firstNick)
        .integer(firstLevel)
        .string(secondNick)
        .integer(secondLevel)
        .boolean(game.first == game.owner)
        .integer(game.clock.left(0, now()).base)
        .integer(game.clock.left(1, now()).base);
    to.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, game.base + kRunningGame, body.build()));
    return true;
}

namespace {

net::SequenceBuilder chessBooksMoveList(const std::vector<std::vector<qint32>>& list) {
    net::SequenceBuilder moves;
    for (const std::vector<qint32>& squares : list) {
        net::SequenceBuilder move;
        for (const qint32 v : squares) move.integer(v);
        moves.sequence(move);
    }
    return moves;
}

}  // namespace

// [conditions block, moves, users, red's (white's) nick and level, black's
// nick and level, result, owner]: what a finished game shows a newcomer.
bool PeerChessBooks::overBody(qint32 room, const Game& game, net::SequenceBuilder& body) const {
    SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!conditions) return false;
    net::SequenceBuilder users;
    for (const RelayLink* link : membersOf_(room)) users.string(link->userId());
    const QString second = game.first == game.owner ? game.rival : game.owner;
    const auto [firstNick, firstLevel] = playerOf(game.first, game.base);
    const auto [secondNick, secondLevel] = playerOf(second, game.base);
    body.value(std::move(conditions))
        .sequence(chessBooksMoveList(game.moves))
        .sequence(users)
        .string(firstNick)
        .integer(firstLevel)
        .string(secondNick)
        .integer(secondLevel)
        .string(game.result)
        .string(game.owner);
    return true;
}

bool PeerChessBooks::sendOver(RelayLink& to, qint32 room, const Game& game) const {
    net::SequenceBuilder body;
    if (!overBody(room, game, body)) return false;
    to.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, game.base + kGameOverEntry, body.build()));
    return true;
}

// The finished game's body, then who steers and the step; with a study its
// moves and marks.
bool PeerChessBooks::sendReview(RelayLink& to, qint32 room, const Game& game) const {
    net::SequenceBuilder body;
    if (!overBody(room, game, body)) return false;
    body.string(game.review.changer).integer(game.review.step);
    if (!game.review.study) {
        to.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, game.base + kReviewEntry, body.build()));
        return true;
    }
    net::SequenceBuilder marks;
    for (const auto& [text, square] : game.review.marks)
        marks.sequence(net::SequenceBuilder().string(text).integer(square.first).integer(square.second));
    body.sequence(chessBooksMoveList(game.review.studyMoves)).sequence(marks);
    to.sendFrame(TKXGONETUtils::crt_Msg(kAnswerType, game.base + kReviewStudyEntry, body.build()));
    return true;
}

net::SequenceBuilder PeerChessBooks::moveList(const Game& game) const {
    net::SequenceBuilder moves;
    for (const std::vector<qint32>& squares : game.moves) {
        net::SequenceBuilder move;
        for (const qint32 v : squares) move.integer(v);
        moves.sequence(move);
    }
    return moves;
}

bool PeerChessBooks::plays(qint32 room, const QString& userId) const {
    const auto it = games_.find(room);
    return it != games_.end() && it->second.running && !userId.isEmpty() &&
           (userId == it->second.owner || userId == it->second.rival);
}

void PeerChessBooks::pause(qint32 room) {
    if (const auto it = games_.find(room); it != games_.end()) it->second.clock.hold(now());
}

void PeerChessBooks::resume(qint32 room) {
    if (const auto it = games_.find(room); it != games_.end()) it->second.clock.release(now());
}

// The result as the game writes a loss on time: R (red) or W (white) first,
// "-" when the first mover lost.
QString PeerChessBooks::lostByAbsence(qint32 room, const QString& loser) {
    const auto it = games_.find(room);
    if (it == games_.end() || !it->second.running) return {};
    Game& game = it->second;
    game.running = false;
    game.clock.stop(now());
    const bool firstLost = loser == game.first;
    game.result = QLatin1String(game.base == kIchessBase ? "WT" : "RT") + QLatin1Char(firstLost ? '-' : '+');
    return loser == game.owner ? game.rival : game.owner;
}

void PeerChessBooks::voided(qint32 room) {
    const auto it = games_.find(room);
    if (it == games_.end()) return;
    it->second.running = false;
    it->second.clock.stop(now());
    it->second.result = QStringLiteral("NOUSE");
}

qint32 PeerChessBooks::gameBaseOf(qint32 room) const {
    const auto it = games_.find(room);
    return it == games_.end() ? 0 : it->second.base;
}

SerObjectPtr PeerChessBooks::comeBack(qint32 room, const QString& userId) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return nullptr;
    const Game& game = it->second;
    SerObjectPtr conditions = TKXGONETSERCodeUtils::decodeSEROBJ(game.conditions);
    if (!conditions) return nullptr;
    const int side = userId == game.owner ? 0 : 1;
    const int firstSide = game.first == game.owner ? 0 : 1;
    // The take-backs the conditions allow, less those asked.
    constexpr int kBlockTerms = 2;
    BodyReader c(conditions.get());
    const qint32 allowed = c.sequence(kBlockTerms).integer(1);
    const qint32 left = c.ok() ? std::max(allowed - game.takeBacks[side], 0) : 0;
    net::SequenceBuilder users;
    for (const RelayLink* link : membersOf_(room)) users.string(link->userId());
    return net::SequenceBuilder()
        .integer(room)
        .integer(game.clock.left(firstSide, now()).base)
        .integer(game.clock.left(1 - firstSide, now()).base)
        .string(game.owner)
        .string(game.rival)
        .boolean(firstSide != 0)
        .integer(left)
        .integer(game.drawOffers[side])
        .value(std::move(conditions))
        .sequence(moveList(game))
        .sequence(users)
        .build();
}

// [room, the returning player, he owns the room, the owner moves first, the
// first mover's and the second's time].
SerObjectPtr PeerChessBooks::cameBack(qint32 room, const QString& userId) const {
    const auto it = games_.find(room);
    if (it == games_.end()) return nullptr;
    const Game& game = it->second;
    const int firstSide = game.first == game.owner ? 0 : 1;
    return net::SequenceBuilder()
        .integer(room)
        .string(userId)
        .boolean(userId == game.owner)
        .boolean(firstSide == 0)
        .integer(game.clock.left(firstSide, now()).base)
        .integer(game.clock.left(1 - firstSide, now()).base)
        .build();
}
