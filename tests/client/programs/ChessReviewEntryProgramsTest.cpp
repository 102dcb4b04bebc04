// Users who enter a finished game's room under review, in Chinese chess and
// chess between real programs, one table for both games: the first comer
// finds the review at the leader's step, the second the leader's study with
// its move, both with the same leader and board as the players.

#include "GamesFixture.h"

namespace programs {
namespace {

struct ReviewGame {
    const char* name;
    int kind;
    const char* dialog;
    QJsonObject moves[2];  // a half-move of each side from the start
};

void PrintTo(const ReviewGame& g, std::ostream* os) { *os << g.name; }

QJsonObject fromTo(int fx, int fy, int tx, int ty) { return {{"from", QJsonArray{fx, fy}}, {"to", QJsonArray{tx, ty}}}; }

class ChessReviewEntryProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<ReviewGame> {
protected:
    // Every program in all shows the review with leader, at the board and
    // mode of reference.
    static bool sameReview(std::initializer_list<Program*> all, Program& reference, qint32 room, const QString& leader) {
        const QJsonObject shown = reference.room(room);
        for (Program* p : all)
            if (!p->roomHas(room, [&](const QJsonObject& r) {
                    return r.value("review").toBool() && r.value("leader").toString() == leader &&
                           r.value("board") == shown.value("board") && r.value("mode") == shown.value("mode");
                })) {
                ADD_FAILURE() << p->user().toStdString() << ": " << compact(p->room(room)).toStdString() << " against "
                              << compact(shown).toStdString();
                return false;
            }
        return true;
    }
};

TEST_P(ChessReviewEntryProgramsTest, LateComersFindTheReviewAndTheStudyWhereTheyStand) {
    const ReviewGame& game = GetParam();
    const Pairing paired = openPaired(game.kind, QString::fromLatin1(game.dialog),
                                      {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}});
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    const auto players = {paired.first, paired.second};
    ASSERT_TRUE(move(*paired.first, room, game.moves[0], players));
    ASSERT_TRUE(move(*paired.second, room, game.moves[1], players));
    ASSERT_TRUE(paired.second->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, players));
    const QString ownerId = paired.first->room(room).value("owner").toString();
    Program* owner = ownerId == paired.first->user() ? paired.first : paired.second;
    ASSERT_EQ(owner->user(), ownerId);

    // The owner opens the review and steps to after the first move.
    ASSERT_TRUE(owner->click(room, "Btn_BgDiscuss"));
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) { return r.value("review").toBool(); }));
    ASSERT_TRUE(owner->click(room, "Btn_goStart"));
    ASSERT_TRUE(owner->click(room, "Btn_goNext"));
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) { return r.value("step").toInt() == 1; }));

    Program* late = open("u1003", game.kind);
    ASSERT_TRUE(late);
    late->call("enter", {{"room", room}});
    ASSERT_TRUE(sameReview({paired.first, paired.second, late}, *owner, room, ownerId));
    EXPECT_EQ(late->room(room).value("step").toInt(), 1);
    EXPECT_EQ(late->room(room).value("owner").toString(), ownerId);

    // The leader pauses for a study and plays the second move there.
    const QJsonObject atStep1 = owner->room(room);
    ASSERT_TRUE(owner->click(room, "Btn_Study"));
    ASSERT_TRUE(owner->call("play", {{"room", room}, {"move", game.moves[1]}}).value("ok").toBool());
    ASSERT_TRUE(owner->roomHas(room, [&](const QJsonObject& r) { return r.value("board") != atStep1.value("board"); }));

    Program* later = open("u1001", game.kind);
    ASSERT_TRUE(later);
    later->call("enter", {{"room", room}});
    ASSERT_TRUE(sameReview({paired.first, paired.second, late, later}, *owner, room, ownerId));
    EXPECT_NE(later->room(room).value("mode"), atStep1.value("mode"));
}

INSTANTIATE_TEST_SUITE_P(ChessGames, ChessReviewEntryProgramsTest,
                         ::testing::Values(ReviewGame{"cchess", 1, "TDlgCCGmConsult", {fromTo(7, 7, 4, 7), fromTo(7, 0, 6, 2)}},
                                           ReviewGame{"ichess", 2, "TDlgICGmConsult", {fromTo(4, 6, 4, 4), fromTo(4, 1, 4, 3)}}),
                         [](const ::testing::TestParamInfo<ReviewGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace programs
