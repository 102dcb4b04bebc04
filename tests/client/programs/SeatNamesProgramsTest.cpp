// Two programs of each game paired through the hall: while the one who
// proposes has the conditions dialog open, before the game, both rooms
// show the two players by name and level beside their faces, and no
// caption gives them colours yet.

#include "GamesFixture.h"

#include <QRegularExpression>

#include <algorithm>
#include <ostream>

namespace programs {
namespace seat_names_programs_test {

struct SeatNamesCase {
    const char* name;
    int game;
    QString conditions;
    bool captionFromSeats;  // the room's caption names the seats' players with their colours
};

void PrintTo(const SeatNamesCase& c, std::ostream* os) { *os << c.name; }

const SeatNamesCase kCases[] = {
    {"Go", kGo, kGoConditions, true},
    {"Chinese chess", kCChess, kCChessConditions, true},
    {"chess", kChess, kChessConditions, true},
    {"draughts", kDraughts, kDraughtsConditions, false},
    {"gomoku", kGomoku, kGomokuConditions, false},
};

class SeatNamesProgramsTest : public GameProgramsTest, public ::testing::WithParamInterface<SeatNamesCase> {
protected:
    // The texts of the room's seat name labels.
    static QStringList seatNames(Program& p, qint32 room) {
        static const QRegularExpression seatName(QStringLiteral("^Label_[A-Za-z]+Name$"));
        const QJsonObject controls = p.call("widgets", {{"room", room}}).value("controls").toObject();
        QStringList names;
        for (auto it = controls.begin(); it != controls.end(); ++it)
            if (seatName.match(it.key()).hasMatch()) names << it.value().toObject().value("text").toString();
        return names;
    }
    static QString mainTitle(Program& p) {
        for (const QJsonValue w : p.call("windows").value("windows").toArray())
            if (w.toObject().value("class").toString() == "TZKMForm") return w.toObject().value("title").toString();
        return QString();
    }
};

TEST_P(SeatNamesProgramsTest, BothPlayersShowWhileTheConditionsAreAgreed) {
    const SeatNamesCase& c = GetParam();
    Program* a = open("demo", c.game);
    Program* b = open("u1002", c.game);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->call("apply", {{"user", b->user()}}).value("ok").toBool());
    ASSERT_TRUE(b->waitForModal("TDialogInvate"));
    ASSERT_TRUE(b->call("click", {{"modal", true}, {"name", "But_OK"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->modal() == c.conditions || b->modal() == c.conditions; }, kWaitMs));
    QJsonObject hall;
    ASSERT_TRUE(a->waitFor(
        {{"cmd", "hall"}}, [](const QJsonObject& h) { return !h.value("openRooms").toArray().isEmpty(); }, kWaitMs,
        &hall));
    const qint32 room = hall.value("openRooms").toArray().last().toInt();
    for (Program* p : {a, b}) {
        const QStringList names = seatNames(*p, room);
        ASSERT_EQ(names.size(), 2) << p->user().toStdString();
        // Each nick with its level: "Demo ( 9级 )".
        for (const char* nick : {"Demo ( ", "Ruoshui ( "})
            EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                    [&](const QString& n) {
                                        return n.startsWith(QLatin1String(nick)) && n.endsWith(QStringLiteral(" )"));
                                    }),
                      1)
                << p->user().toStdString() << ": " << names.join(" | ").toStdString();
        // The colours are not agreed yet: the caption names nobody with one.
        if (c.captionFromSeats) {
            const QString title = mainTitle(*p);
            EXPECT_TRUE(title.contains(QString::number(room))) << title.toStdString();
            EXPECT_FALSE(title.contains(QStringLiteral("【"))) << title.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, SeatNamesProgramsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SeatNamesCase>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

}  // namespace seat_names_programs_test
}  // namespace programs
