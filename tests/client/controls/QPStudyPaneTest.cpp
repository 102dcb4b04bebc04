// The shared side of the record study windows: where a diagram may go, the
// note it carries and the memo lines.

#include "client/controls/QPStudyPane.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// With toRoom set, 7 is sent while 0 and -1 are refused. Without it, -1 means the hall, and the
// lower limit for groups is pinned from both sides: 400 goes out, 399 does not.
TEST(QPStudyPane, DiagramsGoOnlyToARoomTheHallOrAGroup) {
    const struct {
        qint32 dest;
        bool toRoom;
        QString sent;  // "" when nothing is sent
    } cases[] = {{7, true, "room 7"},    {0, true, ""},    {-1, true, ""}, {-1, false, "hall -1"},
                 {400, false, "to 400"}, {399, false, ""}, {0, false, ""}, {-2, false, ""}};
    for (const auto& c : cases) {
        QString sent;
        // Both senders write to the same string, which starts empty for each case, so an empty
        // string afterwards means that neither ran.
        const qpstudy::DiagramSenders senders{
            [&](qint32 r, const TKXOrvanSmcDgm&) { sent = QStringLiteral("room %1").arg(r); },
            [&](qint32 d, const TKXOrvanSmcDgm&) { sent = (d == -1 ? QStringLiteral("hall %1") : "to %1").arg(d); }};
        EXPECT_EQ(qpstudy::post_Diagram(senders, c.dest, c.toRoom, TKXOrvanSmcDgm()), !c.sent.isEmpty()) << c.dest;
        EXPECT_EQ(sent, c.sent) << c.dest;
    }
}

TEST(QPStudyPane, TheNoteTravelsWithCrLfAndIsShownWithLineBreaks) {
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("一\n二"));
    // The memo itself holds bare line feeds; the carriage return is added only to the returned
    // note and disappears again on display.
    EXPECT_EQ(qpstudy::diagramNote(memo), QStringLiteral("一\r\n二"));
    qpstudy::show_DiagramNote(memo, QStringLiteral("三\r\n四"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("三\n四"));
    memo.clear();
    EXPECT_EQ(qpstudy::diagramNote(memo), QString());
}

TEST(QPStudyPane, InformationAndStepNotesKeepTheirRules) {
    QPlainTextEdit memo;
    // An empty list and an empty note add nothing, not even their separator lines.
    qpstudy::add_GameInfo(memo, {});
    qpstudy::show_StepNote(memo, QString());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    qpstudy::add_GameInfo(memo, {QStringLiteral("红方"), QStringLiteral("黑方")});
    // The note lands below the game information already in the memo instead of replacing it.
    qpstudy::show_StepNote(memo, QStringLiteral("着法"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("----------\n红方\n黑方\n \n ==============\n着法\n =============="));
}

}  // namespace
