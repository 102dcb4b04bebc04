// A finished chess game reviewed between real programs: the owner opens the
// review and steps through the game, hands the right to steer to the other
// player, who pauses for a study with a move and a mark, and users who enter
// the room meanwhile open it at the same position, with the study where one
// runs. Every program shows the same board and the same leader throughout.
// And a diagram posted into a chess room between real programs.

#include "GamesFixture.h"

namespace programs {
namespace {

QJsonObject rule() { return {{"base", 600}, {"step", 0}, {"takebacks", 0}, {"colour", 1}}; }

class IChessReviewProgramsTest : public GameProgramsTest {
protected:
    // Two players paired in a game; neither wants another after it.
    Pairing openGame() {
        const Pairing paired = openPaired(kChess, kChessConditions, rule());
        for (Program* p : {paired.first, paired.second})
            if (p) p->call("answer", {{"text", kRematch}, {"answer", 2}});
        return paired;
    }
    // Every program in all shows the review (or none) with leader at the
    // board of reference.
    static bool sameReview(std::initializer_list<Program*> all, Program& reference, qint32 room, bool on,
                           const QString& leader) {
        const QString board = reference.room(room).value("board").toString();
        for (Program* p : all)
            if (!p->roomHas(room, [&](const QJsonObject& r) {
                    return r.value("review").toBool() == on && (!on || r.value("leader").toString() == leader) &&
                           r.value("board").toString() == board;
                })) {
                ADD_FAILURE() << p->user().toStdString() << ": " << compact(p->room(room)).toStdString() << " against "
                              << board.toStdString();
                return false;
            }
        return true;
    }
    static bool enabled(Program& p, qint32 room, const char* name) {
        return p.controls(room).value(QLatin1String(name)).toObject().value("enabled").toBool();
    }
};

TEST_F(IChessReviewProgramsTest, TheOwnerLeadsAHandsOverAndLateComersJoinTheReviewWhereItStands) {
    const Pairing paired = openGame();
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    Program* white = paired.first;
    Program* black = paired.second;
    const auto players = {white, black};

    // The quickest mate.
    const std::pair<const char*, const char*> game[] = {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};
    for (size_t i = 0; i < std::size(game); ++i)
        ASSERT_TRUE(move(i % 2 ? *black : *white, room, squares(game[i].first, game[i].second), players)) << i;
    ASSERT_TRUE(allOver(room, players));
    const QString ownerId = white->room(room).value("owner").toString();
    ASSERT_FALSE(ownerId.isEmpty());
    Program* owner = ownerId == white->user() ? white : black;
    Program* other = owner == white ? black : white;
    const QString finalBoard = owner->room(room).value("board").toString();

    // Only the owner may open the review; it opens at the game's end for both.
    EXPECT_FALSE(enabled(*other, room, "Btn_BgDiscuss"));
    ASSERT_TRUE(owner->click(room, "Btn_BgDiscuss"));
    ASSERT_TRUE(sameReview(players, *owner, room, true, owner->user()));
    EXPECT_EQ(other->room(room).value("board").toString(), finalBoard);
    EXPECT_FALSE(enabled(*other, room, "Btn_goStart")) << "only the leader steps";

    // To the start and two moves on: both follow.
    ASSERT_TRUE(owner->click(room, "Btn_goStart"));
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) { return r.value("step").toInt() == 0; }));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(owner->click(room, "Btn_goNext"));
    ASSERT_TRUE(owner->roomHas(room, [](const QJsonObject& r) { return r.value("step").toInt() == 2; }));
    ASSERT_TRUE(sameReview(players, *owner, room, true, owner->user()));
    EXPECT_NE(owner->room(room).value("board").toString(), finalBoard);

    // A user who enters now gets the review at that position.
    Program* late = open("u1003", kChess);
    ASSERT_TRUE(late);
    late->call("enter", {{"room", room}});
    const auto three = {white, black, late};
    ASSERT_TRUE(sameReview(three, *owner, room, true, owner->user()));
    EXPECT_EQ(late->room(room).value("step").toInt(), 2);
    // His tool bar is hidden at first: the review's tools (the study button
    // among them) show once he shows it.
    const auto studyTools = [&] {
        return late->controls(room).value("Btn_Study").toObject().value("visible").toBool();
    };
    EXPECT_FALSE(studyTools());
    ASSERT_TRUE(late->click(room, "Btn_ShowTools"));
    EXPECT_TRUE(studyTools());

    // The owner hands the right over from the user menu and keeps his own buttons.
    ASSERT_TRUE(owner->call("userMenu", {{"room", room}, {"user", other->user()}, {"entry", "MenuUs_UsDisOwner"}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(sameReview(three, *owner, room, true, other->user()));
    EXPECT_FALSE(enabled(*owner, room, "Btn_goNext"));
    EXPECT_TRUE(enabled(*owner, room, "Btn_RecPower"));
    EXPECT_TRUE(enabled(*owner, room, "Btn_DiscussOver"));
    ASSERT_TRUE(other->click(room, "Btn_goNext"));
    ASSERT_TRUE(other->roomHas(room, [](const QJsonObject& r) { return r.value("step").toInt() == 3; }));
    ASSERT_TRUE(sameReview(three, *other, room, true, other->user()));
    const QString atStep3 = other->room(room).value("board").toString();

    // The leader pauses for a study, plays a move there and marks a square.
    ASSERT_TRUE(other->click(room, "Btn_Study"));
    ASSERT_TRUE(other->roomHas(room, [](const QJsonObject& r) { return r.value("mode").toInt() == 6; }));
    EXPECT_FALSE(enabled(*other, room, "Btn_goNext")) << "a study steps back only";
    ASSERT_TRUE(other->call("play", {{"room", room}, {"move", squares("b8", "c6")}}).value("ok").toBool());
    ASSERT_TRUE(other->roomHas(room, [&](const QJsonObject& r) { return r.value("board").toString() != atStep3; }));
    ASSERT_TRUE(sameReview(three, *other, room, true, other->user()));
    ASSERT_TRUE(other->click(room, "ChkBox_AddMark"));
    ASSERT_TRUE(other->call("play", {{"room", room}, {"move", squares("e4", "e4")}}).value("ok").toBool());
    for (Program* p : three)
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("marks").toInt() >= 1; }))
            << p->user().toStdString();

    // A user who enters during the study sees it, move and marks.
    Program* later = open("u1001", kChess);
    ASSERT_TRUE(later);
    later->call("enter", {{"room", room}});
    const auto four = {white, black, late, later};
    ASSERT_TRUE(sameReview(four, *other, room, true, other->user()));
    EXPECT_EQ(later->room(room).value("mode").toInt(), 6);
    EXPECT_GE(later->room(room).value("marks").toInt(), 1);
    QTest::qWait(500);  // the boards' last slides end
    const QString shots = QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsIChessReview_");
    other->call("grab", {{"room", room}, {"file", shots + "leader.png"}});
    later->call("grab", {{"room", room}, {"file", shots + "joinedStudy.png"}});

    // A step back in the study takes the study move back everywhere, marks too.
    ASSERT_TRUE(other->click(room, "Btn_goPres"));
    for (Program* p : four)
        EXPECT_TRUE(p->roomHas(room,
                               [&](const QJsonObject& r) {
                                   return r.value("board").toString() == atStep3 && r.value("marks").toInt() == 0 &&
                                          r.value("mode").toInt() == 6;
                               }))
            << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();

    // The study ends: every board is at the reviewed position again.
    ASSERT_TRUE(other->click(room, "Btn_Restore"));
    for (Program* p : four)
        EXPECT_TRUE(p->roomHas(room,
                               [&](const QJsonObject& r) {
                                   return r.value("board").toString() == atStep3 && r.value("step").toInt() == 3 &&
                                          r.value("mode").toInt() == 5;
                               }))
            << p->user().toStdString() << ": " << compact(p->room(room)).toStdString();

    // The owner takes the right back and ends the review for everyone.
    ASSERT_TRUE(owner->click(room, "Btn_RecPower"));
    ASSERT_TRUE(sameReview(four, *owner, room, true, owner->user()));
    ASSERT_TRUE(owner->click(room, "Btn_DiscussOver"));
    for (Program* p : four)
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return !r.value("review").toBool(); }))
            << p->user().toStdString();

    // Until the next game the owner may open the review again.
    ASSERT_TRUE(enabled(*owner, room, "Btn_BgDiscuss"));
    ASSERT_TRUE(owner->click(room, "Btn_BgDiscuss"));
    EXPECT_TRUE(sameReview(four, *owner, room, true, owner->user()));
}

// A watcher posts a diagram of the running game from its study window: the
// room shows it only once the game is over, and a player's click on it opens
// his study window on the watcher's position.
TEST_F(IChessReviewProgramsTest, ADiagramPostedByAWatcherWaitsForTheResultAndOpensOnTheSamePosition) {
    const Pairing paired = openGame();
    ASSERT_GT(paired.room, 0);
    const qint32 room = paired.room;
    Program* white = paired.first;
    Program* black = paired.second;
    const auto players = {white, black};
    ASSERT_TRUE(move(*white, room, squares("e2", "e4"), players));
    Program* watcher = open("u1003", kChess);
    ASSERT_TRUE(watcher);
    ASSERT_TRUE(enter(*watcher, room));
    const auto all = {white, black, watcher};
    ASSERT_TRUE(move(*black, room, squares("e7", "e5"), all));

    ASSERT_TRUE(watcher->click(room, "Btn_RStudy"));
    const QString window = QStringLiteral("ichess::TDlgIChsQPStudy");
    ASSERT_TRUE(watcher->roomHas(room, [](const QJsonObject& r) { return !r.value("study").toString().isEmpty(); }));
    const QString posted = watcher->room(room).value("study").toString();
    EXPECT_EQ(posted, watcher->room(room).value("board").toString());
    // A diagram is sent from a study of the position.
    ASSERT_TRUE(watcher->call("click", {{"window", window}, {"name", "Btn_Study"}}).value("ok").toBool());
    const QString note = QStringLiteral("王前兵对攻");
    ASSERT_TRUE(
        watcher->call("type", {{"window", window}, {"name", "Memo_ScmDgm"}, {"text", note}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("click", {{"window", window}, {"name", "Btn_SdScmDgm"}}).value("ok").toBool());
    ASSERT_TRUE(watcher->call("action", {{"window", window}, {"name", "PMenu_ToRoom"}}).value("ok").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).contains(930); }, kWaitMs));

    // The game runs: the diagram waits in every room, the sender's too.
    ASSERT_TRUE(move(*white, room, squares("g1", "f3"), all));
    for (Program* p : all) {
        EXPECT_TRUE(p->room(room).value("diagrams").toArray().isEmpty()) << p->user().toStdString();
        EXPECT_FALSE(p->text(room, "WBsw_ChatInfo").contains(note)) << p->user().toStdString();
    }

    // Black resigns: the diagram shows for all, and black opens it.
    ASSERT_TRUE(black->click(room, "Btn_ToLoss"));
    ASSERT_TRUE(allOver(room, all));
    for (Program* p : all) {
        EXPECT_TRUE(p->roomHas(room, [](const QJsonObject& r) { return r.value("diagrams").toArray().size() == 1; }))
            << p->user().toStdString();
        EXPECT_TRUE(p->text(room, "WBsw_ChatInfo").contains(note)) << p->user().toStdString();
    }
    const QString id = black->room(room).value("diagrams").toArray().first().toString();
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(
        black->call("chatLink", {{"room", room}, {"function", "set_scdg"}, {"argument", id}}).value("ok").toBool());
    ASSERT_TRUE(black->roomHas(room, [&](const QJsonObject& r) { return r.value("study").toString() == posted; }))
        << compact(black->room(room)).toStdString();
    black->call("grab", {{"window", window},
                         {"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsIChessDiagram_opened.png")}});
}

}  // namespace
}  // namespace programs
