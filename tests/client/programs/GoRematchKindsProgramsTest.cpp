// Two real Go programs are asked by the server, at the end of a game, for a
// rematch of a given kind: with the same colours, or with a handicap for the
// loser. Each is asked the kind's own question, both agree, and the new game
// seats them by it.

#include "ProgramsFixture.h"

namespace programs {
namespace go_rematch_kinds_programs_test {

struct RematchKind {
    const char* name;
    PeerGoGames::Rematch kind;
    const char* loserAsked;  // the question the last game's loser sees
    const char* winnerAsked;
    bool loserMovesFirst;  // in the new game
};

void PrintTo(const RematchKind& k, std::ostream* os) { *os << k.name; }

const RematchKind kKinds[] = {
    {"SameColours", PeerGoGames::Rematch::Same, "双方执子颜色不变", "双方执子颜色不变", false},
    {"Handicap", PeerGoGames::Rematch::Handicap, "由您执红先行", "由对方执红先行", true},
};

constexpr int kRefused = 2;
const QJsonObject kRule{{"base", 10}, {"sec", 30},      {"count", 3}, {"road", 9},
                        {"kind", 2},  {"takebacks", 0}, {"colour", 1}};

class GoRematchKindsProgramsTest : public ProgramsTest, public ::testing::WithParamInterface<RematchKind> {
protected:
    // p was asked a question holding text.
    static bool asked(Program& p, const QString& text) {
        const bool seen = QTest::qWaitFor([&] { return p.boxes().join('|').contains(text); }, kWaitMs);
        if (!seen) ADD_FAILURE() << p.user().toStdString() << ": " << p.boxes().join('|').toStdString();
        return seen;
    }
};

TEST_P(GoRematchKindsProgramsTest, EachIsAskedTheKindAndTheNewGameSeatsThemByIt) {
    const RematchKind& k = GetParam();
    peer.relay()->goGames().setRematch(k.kind, true);
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    // Neither asks for another game himself: the server asks.
    for (Program* p : {a, b}) p->call("answer", {{"text", "要与对方再下一局"}, {"answer", kRefused}});
    Program* black = nullptr;
    const qint32 room = pair(*a, *b, kGoConditions, kRule, &black);
    ASSERT_GT(room, 0);
    Program* white = black == a ? b : a;
    const auto players = {a, b};
    ASSERT_TRUE(move(*black, room, at(2, 2), players));
    // White resigns: he is the loser.
    ASSERT_TRUE(white->click(room, "Btn_ToLoss"));

    ASSERT_TRUE(asked(*white, QString::fromUtf8(k.loserAsked)));
    ASSERT_TRUE(asked(*black, QString::fromUtf8(k.winnerAsked)));
    // Both agreed: a new game, its first mover by the kind.
    for (Program* p : players)
        ASSERT_TRUE(p->roomHas(
            room, [](const QJsonObject& r) { return r.value("inGame").toBool() && r.value("moves").toInt() == 0; }))
            << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();
    Program* first = k.loserMovesFirst ? white : black;
    Program* second = first == a ? b : a;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return first->room(room).value("ownTurn").toBool() && !second->room(room).value("ownTurn").toBool(); },
        kWaitMs))
        << first->user().toStdString() << " does not move first";
    EXPECT_TRUE(move(*first, room, at(4, 4), players));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoRematchKindsProgramsTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace go_rematch_kinds_programs_test
}  // namespace programs
