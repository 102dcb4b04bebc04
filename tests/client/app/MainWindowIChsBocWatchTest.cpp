// The real main window opens a chess broadcast watching room from the
// server's opening and takes the relayed moves the server passes on only
// when the rules allow them: a move out of turn, against the rules or off
// the board changes neither board; a promotion code on a move that brings
// no pawn to the last rank is ignored and the move taken.

#include "GoGameWindow.h"
#include "RecordRoomSkins.h"

#include "client/ichess/TKXICSmallBDMng.h"
#include "client/ichess/TKXICVRGmBocLkOnMng.h"
#include "client/ichess/room/CFmICVRBocLKOnRm.h"
#include "client/ichess/room/CFmICVRBocRm.h"
#include "tests/client/protocol/CChsProtocolFakes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace main_window_ichs_boc_watch_test {

namespace {

using namespace ichess;

constexpr qint32 kRoom = 57;
// The twelve game values, white first.
const QString kInfo =
    QStringLiteral("S:丁立人 S:1 S:特级大师 S:韦奕 S:2 S:特级大师 S:决赛 I:5400 I:30 I:60 I:1 S:第一局");

class MainWindowIChsBocWatchTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }
    bool send(const QString& notation) { return peer.sendOnNormal(cchstest::frame(notation)); }
    // A relayed move with its promotion code.
    bool relay(qint32 sx, qint32 sy, qint32 dx, qint32 dy, qint32 pwchg) {
        return send(QStringLiteral("1 31124 [I:%1 [I:%2 I:%3 I:%4 I:%5 I:%6] [I:5300 I:1] [I:5400 I:1]]")
                        .arg(kRoom)
                        .arg(sx)
                        .arg(sy)
                        .arg(dx)
                        .arg(dy)
                        .arg(pwchg));
    }
};

TEST_F(MainWindowIChsBocWatchTest, RelayedMovesPassTheRulesBeforeTheBoards) {
    TZKMForm form(env());
    form.resize(1150, 780);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    // The game running, no move yet; the commentator c1 follows it.
    ASSERT_TRUE(send("1 31158 [I:12 I:" + QString::number(kRoom) + " " + kInfo +
                     " I:2 S:c1 S:讲解 I:9 I:14 I:0 [] [] [S:c1] [] [] [I:5400 I:1] [I:5400 I:1] S:]"));
    TFmICVRBocLKOnRm* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = form.findChild<TFmICVRBocLKOnRm*>()) != nullptr; }, 5000));
    EXPECT_TRUE(room->Memo_GmInfo->toPlainText().contains(QStringLiteral("白方 : 丁立人 , 特级大师")));
    EXPECT_EQ(room->Label_WhiteName->text(), QStringLiteral("丁立人"));
    const TKXICVRGmBocLkOnMng& big = room->Boc_BdMng();
    const TKXICSmallBDMng& live = room->Mng_Small();

    // Black first, a pawn three squares, a move off the board; then the
    // proper first move, which carries a knight's code it cannot use.
    ASSERT_TRUE(relay(4, 1, 4, 3, -1));
    ASSERT_TRUE(relay(4, 6, 4, 3, -1));
    ASSERT_TRUE(relay(4, 6, 4, 9, -1));
    ASSERT_TRUE(relay(4, 6, 4, 4, KXIC_PROMOTE_KNIGHT));
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.record().stone_id.size() >= 1; }, 5000));
    QTest::qWait(100);
    ASSERT_EQ(big.record().stone_id.size(), 1);
    EXPECT_EQ(live.board().playHistory().count(), 1);
    for (const TKXICBoard* board : {&big.board(), &live.board()}) {
        EXPECT_EQ(board->stoneAt({4, 4}).c_type, KXIC_PAWN);
        EXPECT_EQ(board->stoneAt({4, 6}).c_type, 0);
        EXPECT_EQ(board->stoneAt({4, 1}).c_type, KXIC_PAWN);
    }

    // Black's answer is taken in turn.
    ASSERT_TRUE(relay(4, 1, 4, 3, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return big.record().stone_id.size() == 2; }, 5000));
    EXPECT_EQ(live.board().playHistory().count(), 2);
    // The step buttons carry the direction pictures, the information tab the faces and piece icons.
    // The board's buttons wear the small B skin, transparent while hot.
    expectStepAndBoardButtons(*room, form.uiContext(), *form.RES_MIX, true, boardedge::SmallLook::BorderWhenHot);
    EXPECT_TRUE(room->Btn_goStart->Caption().isEmpty());
    for (const QLabel* l : {room->Image_BKFace, room->Image_FstFace, room->ImgStone_F, room->ImgStone_S})
        EXPECT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();
    EXPECT_EQ(room->Image_FstFace->objectName(), QStringLiteral("Image_WTFace"));
    screenshot(*room, "ichess_boc_watch.png");
    expectBackPicture(room->Image_LBtmBk, *room->Panel_LBTlsBase, form.uiContext(), 8,
                      {room->Btn_goStart, room->Btn_goEnd});
    room->PageControl1->setCurrentIndex(1);
    expectBackPicture(room->Image_CompUserBase, *room->Panel_GMInfoTop, form.uiContext(), 7);
    screenshot(*room, "ichess_boc_watch_info.png");
}

TEST_F(MainWindowIChsBocWatchTest, TheCommentatorsRoomHasItsToolsUnderTheBoardAndTheChatInTheBigFont) {
    TZKMForm form(env());
    form.resize(1150, 780);
    form.show();
    ASSERT_NE(loggedIn(form), nullptr);
    ASSERT_TRUE(
        send("1 31121 [I:12 I:" + QString::number(kRoom) + " " + kInfo + " I:2 [] [I:5400 I:1] [I:5400 I:1] []]"));
    TFmICVRBocRm* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = form.findChild<TFmICVRBocRm*>()) != nullptr; }, 5000));
    // The room gives its chat entry the big font itself, not only through the window's.
    EXPECT_TRUE(room->Edit_Chat->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(room->Edit_Chat->font(), form.uiContext().fonts.SFT_BIG.font);
    QWidget& tools = *room->Panel_LeftBotmToolsBase;
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools.isVisible(); }, 2000));
    for (QWidget* w : std::initializer_list<QWidget*>{room->Btn_goStart, room->Btn_Restore, room->Btn_UpChange})
        EXPECT_TRUE(tools.isAncestorOf(w)) << w->objectName().toStdString();
    // The tools button stands at the board panel's lower right corner.
    const QWidget& board = *room->Panel_LeftBase;
    EXPECT_EQ(room->Btn_ShowTools->geometry().topLeft(), QPoint(board.width() - 20, board.height() - 20));
    // The board's buttons wear the small B skin, their border while hot over
    // the skin's hot picture.
    expectStepAndBoardButtons(*room, form.uiContext(), *form.RES_MIX, true, boardedge::SmallLook::BorderWhenHotOverSkin,
                              room->Btn_ShowTools);
    screenshot(form, "ichess_boc_commentator_room.png");
    expectBackPicture(room->Image_MnTlsBk, *room->Panel_LBTlsBase, form.uiContext(), 11);
    expectToolsButtonFollows(*room->Btn_ShowTools, tools, form.uiContext());
    QTest::mouseClick(room->Btn_ShowTools, Qt::LeftButton);
    ASSERT_FALSE(tools.isVisible());
    screenshot(form, "ichess_boc_commentator_room_tools_hidden.png");
}

}  // namespace

}  // namespace main_window_ichs_boc_watch_test
