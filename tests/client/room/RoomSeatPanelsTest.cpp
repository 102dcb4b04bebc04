// The players' column shared by the two-player game rooms: result marks by
// result, the fallbacks without skin pictures, and the seat names.

#include "client/room/TKXRoomSeatPanels.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace room_seat_panels_test {

namespace {

TEST(RoomSeatPanels, ResultMarksFollowTheResultBySeat) {
    QWidget parent;
    const TKXSeatNames first{"p1", "f1", "s1", "b1", "n1", "c1"};
    const TKXSeatNames second{"p2", "f2", "s2", "b2", "n2", "c2"};
    // The three pictures passed are null images, so the stone and the badge have to fall back to
    // their texts, which the text() checks below rely on.
    const TKXSeatPanel a =
        makeSeatPanel(&parent, first, 40, QImage(), QImage(), QStringLiteral("●"), QImage(), QStringLiteral("win"));
    const TKXSeatPanel b =
        makeSeatPanel(&parent, second, 40, QImage(), QImage(), QStringLiteral("○"), QImage(), QStringLiteral("win"));
    const TKXGameInfoPanel info = makeGameInfoPanel(&parent, nullptr);
    EXPECT_EQ(a.stone->text(), QStringLiteral("●"));
    EXPECT_EQ(b.badge->text(), QStringLiteral("win"));
    EXPECT_EQ(b.panel->objectName(), QStringLiteral("p2"));
    EXPECT_TRUE(info.countdown->isHidden());
    // The struct only collects pointers to the labels of both seats and the info panel, so one
    // call sets them together and the same marks serve all the cases.
    const TKXResultMarks marks{a.badge, b.badge, info.drawMark, a.clock, b.clock, info.countdown};
    QImage drawn(8, 8, QImage::Format_ARGB32);
    drawn.fill(Qt::blue);

    struct Case {
        qint32 result;
        bool firstBadge, secondBadge, drawMark, firstClock, secondClock;
    };
    // Result 1 shows the first badge and leaves a clock only at the second seat; 2 is the mirror
    // image. Results 3 and 0 show the draw mark with both clocks, and -1 shows just the clocks.
    for (const Case& c : {Case{1, true, false, false, false, true}, Case{2, false, true, false, true, false},
                          Case{3, false, false, true, true, true}, Case{0, false, false, true, true, true},
                          Case{-1, false, false, false, true, true}}) {
        // Results with a draw mark hide the countdown, so it is shown again before each call;
        // otherwise -1, which follows 0, would start with it hidden.
        info.countdown->show();
        showResultMarks(marks, c.result, QImage(), QStringLiteral("void"), drawn, QStringLiteral("drawn"));
        // isHidden() reads the label's own flag. isVisible() would be false throughout, as the
        // parent is not shown.
        EXPECT_EQ(!a.badge->isHidden(), c.firstBadge) << c.result;
        EXPECT_EQ(!b.badge->isHidden(), c.secondBadge) << c.result;
        EXPECT_EQ(!info.drawMark->isHidden(), c.drawMark) << c.result;
        EXPECT_EQ(!a.clock->isHidden(), c.firstClock) << c.result;
        EXPECT_EQ(!b.clock->isHidden(), c.secondClock) << c.result;
        EXPECT_EQ(info.countdown->isHidden(), c.drawMark) << c.result;
    }
    // No result without a picture reads as text; a draw shows its picture.
    EXPECT_EQ(info.drawMark->text(), QStringLiteral("void"));
    // Result 3 has to run again, because result 0 came after it in the loop and replaced the
    // picture with text.
    showResultMarks(marks, 3, QImage(), QStringLiteral("void"), drawn, QStringLiteral("drawn"));
    EXPECT_FALSE(info.drawMark->pixmap().isNull());
}

TEST(RoomSeatPanels, ANameWithoutLevelTextHasNoEmptyParentheses) {
    EXPECT_EQ(seatNameLine(QStringLiteral("Ann"), QStringLiteral("3级")), QStringLiteral("Ann ( 3级 )"));
    EXPECT_EQ(seatNameLine(QStringLiteral("Ann"), QString()), QStringLiteral("Ann"));
    EXPECT_EQ(seatPlayerTag(QStringLiteral("Bo")), QStringLiteral("【 Bo 】"));
}

}  // namespace

}  // namespace room_seat_panels_test
