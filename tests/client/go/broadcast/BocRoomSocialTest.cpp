// The social side the broadcast rooms share: the user list's order, sorting
// and colours, the chat line with its word filter, the panes' own menu and
// keys, the click hooks of the chat pane and users' diagrams.

#include "BocHostFakes.h"
#include "BocRoomFakes.h"
#include "CKXGoBocLkOnMng.h"

#include "client/controls/WebPane.h"
#include "client/protocol/CKXGoTrsBean.h"
#include "tests/client/protocol/GoPlayFakes.h"
#include "client/room/TKXRoomChatLine.h"
#include "client/room/TKXWebPaneMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>

namespace boc_room_social_test {

using namespace bocfakes;

namespace {

// The shared side under a room that only records its commentator line;
// its boards stay hidden.
class SocialRoom final : public TKXGoBocRoomFrame {
public:
    // The base class has made the list and the panes by now; this adds the boards they depend on
    // and a layout. The parent of the boards is hidden, so the column shows just the social side.
    SocialRoom(Hall& hall, PlayHost& play, SocialHost& social, bocroom::BocHost& boc, goview::BoardView& view)
        : TKXGoBocRoomFrame(hall, play, social, boc) {
        auto* boards = new QWidget(this);
        boards->hide();
        const TKXGoShowServices services{hall.texts, view.boxes, view.sound};
        crt_SmallBoard(boards, services);
        // The board is a member and so is destroyed before the base widget deletes its child
        // boards, on which it was built.
        board_ = std::make_unique<TKXGoBocLkOnMng>(boards, view.mix, kBoardLines, services);
        auto* column = new QVBoxLayout(this);
        // The widgets are laid out for real because the tests press and click at points inside
        // them.
        column->addWidget(ListView_RoomUser);
        column->addWidget(WB_GMVaryMsg);
        column->addWidget(WB_ChatInfo);
        column->addWidget(Panel_RmInfoBottom);
    }
    void ini_FstSetInfo(const GoBocOpening&) override {}
    void reset_GoImg(const TKXGoResourceMIX&) override {}
    qint32 get_RoomType() const override { return kRmBocLookOn; }
    void exit_Room() override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override { return {}; }

    QStringList ownerLines;

protected:
    // Null means that nobody is commentating and is noted as "-", so a test can tell a cleared
    // line from one that was not set.
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override {
        ownerLines << (usinfo ? usinfo->user_id : QStringLiteral("-"));
    }
    // Dereferences board_, so it may be called just after the constructor has filled it.
    TKXGoBocFollowMng& bigBoard() const override { return *board_; }
    void upd_BocCtrlState() override {}

private:
    std::unique_ptr<TKXGoBocLkOnMng> board_;
};

class BocRoomSocialTest : public ::testing::Test {
protected:
    BocRoomSocialTest() {
        // The wins and losses differ between a, b and c, so each sorted column has one right
        // order. The commentator's zeros would put it last in a falling sort if it were not pinned
        // to the top.
        hall.add(QStringLiteral("me"), 10, 4, 4);
        hall.setSelf(QStringLiteral("me"));
        hall.add(QStringLiteral("boc"), 30, 0, 0);
        hall.add(QStringLiteral("a"), 12, 5, 3);
        hall.add(QStringLiteral("b"), 14, 1, 7);
        hall.add(QStringLiteral("c"), 16, 9, 1);
        room.set_RoomNum(301);
        room.resize(400, 600);
        // The room is really shown, since the tests ask whether menus are visible and send mouse
        // and key events; settle() then lets the pending events run.
        room.show();
        settle();
    }
    static void settle() { QCoreApplication::processEvents(); }
    // Uses both ways in, single users and a list of ids. The commentator comes fourth, marked by
    // the true, so its first place in the list cannot come from the order of entry.
    void enterAll() {
        room.add_user(hall.selfUser(), false);
        room.add_userList({QStringLiteral("a"), QStringLiteral("b")});
        room.add_user(hall.get_UserInfo_InAll(QStringLiteral("boc")), true);
        room.add_user(hall.get_UserInfo_InAll(QStringLiteral("c")), false);
    }
    // Pressed on the viewport, because a scrolling pane gets its mouse events there and not on its
    // frame.
    void rightPress(WebPane* pane) { QTest::mousePress(pane->viewport(), Qt::RightButton, {}, QPoint(10, 10)); }
    QString chatText() const { return room.WB_ChatInfo->toHtml(); }

    // The order of these members matters: each is built from those above it, and room comes last
    // because it refers to nearly all of them and must be destroyed first.
    goview::BoardView view{19};
    Hall hall;
    PlayHost play;
    SocialHost social;
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    TKXGONETTransActionRoot root{errors};
    TKXGoTrsBean handler{root, sender, apply, hall.texts};
    bocroom::BocHost boc{view, handler};
    SocialRoom room{hall, play, social, boc, view};
};

TEST_F(BocRoomSocialTest, SortedColumnsKeepTheCommentatorFirstAndTheOwnUserSecond) {
    enterAll();
    EXPECT_EQ(room.Usid_RmOwner, "boc");
    const int wins = TKXRoomUserModel::WinsColumn;
    room.ListView_RoomUserColumnClick(wins);
    // Rising wins: b has 1, a has 5 and c has 9. The own user's 4 would fall between b and a but
    // is held in second place.
    EXPECT_EQ(room.shownUserIds(), (QStringList{"boc", "me", "b", "a", "c"}));
    // A second click on the same column turns the direction round.
    room.ListView_RoomUserColumnClick(wins);
    EXPECT_EQ(room.shownUserIds(), (QStringList{"boc", "me", "c", "a", "b"}));
    // Rising again on the new column: c lost 1, a lost 3 and b lost 7, which happens to give the
    // same order as falling wins.
    room.ListView_RoomUserColumnClick(TKXRoomUserModel::LossesColumn);
    EXPECT_EQ(room.shownUserIds(), (QStringList{"boc", "me", "c", "a", "b"}));
    // The name column does not sort.
    const QStringList before = room.shownUserIds();
    room.ListView_RoomUserColumnClick(TKXRoomUserModel::NickColumn);
    EXPECT_EQ(room.shownUserIds(), before);
    EXPECT_EQ(room.Comp_Sort, TKXRoomUserModel::LossesColumn);
}

TEST_F(BocRoomSocialTest, ASingleRowIsNotSorted) {
    room.add_user(hall.selfUser(), false);
    // The direction is noted first, because a refused click must not turn it round unseen and so
    // spoil the next real sort.
    const bool direction = room.sortAscending();
    room.ListView_RoomUserColumnClick(TKXRoomUserModel::WinsColumn);
    EXPECT_EQ(room.sortAscending(), direction);
    EXPECT_EQ(room.Comp_Sort, 0);
}

TEST_F(BocRoomSocialTest, UsersAreListedOnceAndTheCountFollows) {
    enterAll();
    // Both users are already listed, so the count must stay at five.
    room.add_user(hall.selfUser(), false);
    room.add_user(hall.get_UserInfo_InAll(QStringLiteral("a")), false);
    TKXRoomUserModel& model = room.userModel();
    EXPECT_EQ(model.rowCount(), 5);
    // The header is the language key followed by the number of rows.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "USER_ROOMUSER(5)");
    room.del_user(QStringLiteral("a"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "USER_ROOMUSER(4)");
    // The commentator leaves: the commentator line shows nobody.
    room.del_user(QStringLiteral("boc"));
    EXPECT_TRUE(room.Usid_RmOwner.isEmpty());
    // When the commentator leaves, the room passes null for the line, which SocialRoom writes as
    // "-".
    EXPECT_EQ(room.ownerLines.last(), "-");
    // Users the hall does not know are not listed from a list.
    room.add_userList({QStringLiteral("ghost")});
    EXPECT_EQ(model.rowOf(QStringLiteral("ghost")), -1);
}

TEST_F(BocRoomSocialTest, UnlistedUsersAreGreyAndLevelsTakeTheirColour) {
    enterAll();
    TKXGoUserInfo ghost;
    ghost.user_id = QStringLiteral("ghost");
    // Given as an object, the user is listed even though the hall has no such id; the same id in a
    // list would be skipped.
    room.add_user(&ghost, false);
    const QAbstractItemModel& list = room.userProxy();
    const auto colour = [&](const char* usid, int column) {
        // The row is looked up in the shown order, so the check does not depend on how the list is
        // sorted.
        const int row = room.shownUserIds().indexOf(QLatin1String(usid));
        return list.index(row, column).data(Qt::ForegroundRole);
    };
    const QColor grey(128, 128, 128);
    EXPECT_EQ(colour("ghost", TKXRoomUserModel::WinsColumn).value<QColor>(), grey);
    EXPECT_EQ(colour("ghost", TKXRoomUserModel::LevelColumn).value<QColor>(), grey);
    // An invalid value leaves the colour to the view, so known users keep its normal text colour
    // outside the level column.
    EXPECT_FALSE(colour("a", TKXRoomUserModel::WinsColumn).isValid());
    const QVariant level = colour("a", TKXRoomUserModel::LevelColumn);
    ASSERT_TRUE(level.isValid());
    EXPECT_NE(level.value<QColor>(), grey);
}

TEST_F(BocRoomSocialTest, ChatLinesGoOutUnlessFilteredOrBlank) {
    room.Edit_Chat->setText(QStringLiteral("hello"));
    // Return sends the line and empties it.
    QTest::keyClick(room.Edit_Chat, Qt::Key_Return);
    EXPECT_EQ(play.log, QStringList{"chat 301 hello"});
    EXPECT_TRUE(room.Edit_Chat->text().isEmpty());

    room.Edit_Chat->setText(QStringLiteral("a bad word"));
    // A double click in the line sends as well. The sender refuses this text, so the log stays at
    // one entry, yet the line is emptied and the civility notice goes to the pane.
    QTest::mouseDClick(room.Edit_Chat, Qt::LeftButton);
    EXPECT_EQ(play.log.size(), 1);
    EXPECT_TRUE(room.Edit_Chat->text().isEmpty());
    EXPECT_TRUE(chatText().contains("civility"));

    // Blanks alone are not handed to the sender.
    room.Edit_Chat->setText(QStringLiteral("   "));
    QTest::keyClick(room.Edit_Chat, Qt::Key_Return);
    EXPECT_EQ(play.log.size(), 1);
}

TEST_F(BocRoomSocialTest, ForbiddenChatDisablesTheLineAndSaysSo) {
    // The ban on all chat outweighs the permission given to the room: set_CanChat(true) still
    // disables the line, both buttons and the sending of diagrams.
    play.chatAll = false;
    room.set_CanChat(true);
    EXPECT_FALSE(room.Edit_Chat->isEnabled());
    EXPECT_FALSE(room.Btn_ChatImgs->isEnabled());
    EXPECT_FALSE(room.Btn_PreChatMsg->isEnabled());
    EXPECT_FALSE(room.is_CanDgmMsg);
    EXPECT_TRUE(chatText().contains("MSG_FORBIDMSG_SHOW"));
    play.chatAll = true;
    room.set_CanChat(true);
    EXPECT_TRUE(room.Edit_Chat->isEnabled());
    EXPECT_TRUE(room.is_CanDgmMsg);
    // The same permission again adds no second tip.
    room.set_CanChat(true);
    // The tip goes with a change of state, not with each call, so two grants in a row leave one
    // tip.
    EXPECT_EQ(chatText().count(QStringLiteral("MSG_PERMITMSG_SHOW")), 1);
}

TEST_F(BocRoomSocialTest, AFaceIsAppendedToTheLine) {
    // The face arrives as a bare code and is added after three slashes, turning "hi" into
    // "hi///12". Picking it sends nothing, as the log below shows.
    play.face = QStringLiteral("12");
    room.Edit_Chat->setText(QStringLiteral("hi"));
    room.Btn_ChatImgs->click();
    EXPECT_EQ(room.Edit_Chat->text(), "hi///12");
    room.Btn_PreChatMsg->click();
    EXPECT_EQ(play.log, QStringList{"prechat 301"});
}

TEST_F(BocRoomSocialTest, ThePaneMenuOffersClearingOnlyOnTheChatPane) {
    settle();
    // The sizes are read first so that a step of one pixel can be checked whatever the panes start
    // with.
    const int chatFont = room.WB_ChatInfo->bodyFontPixelSize();
    const int paneFont = room.WB_GMVaryMsg->bodyFontPixelSize();
    // The press decides which pane the menu acts on: Is_BocDgmWeb is true for the commentary pane
    // and false for the chat pane.
    rightPress(room.WB_GMVaryMsg);
    EXPECT_TRUE(room.Is_BocDgmWeb);
    EXPECT_FALSE(room.paneMenu().MnWBOpe_ClrInfo->isVisible());
    room.paneMenu().MnWBOpe_IncFtSz->trigger();
    // Triggering an action from code does not close the popup, so it is closed by hand before the
    // next press.
    room.PopMenu_WBOpe->close();
    EXPECT_EQ(room.WB_GMVaryMsg->bodyFontPixelSize(), paneFont + 1);
    EXPECT_EQ(room.WB_ChatInfo->bodyFontPixelSize(), chatFont);

    // Both panes get a line, so that clearing the wrong one, or both, would be noticed.
    room.add_ChatMsg(QStringLiteral("<p>chat line</p>"));
    TKXGoBocRoomFrame::add_PaneHtml(room.WB_GMVaryMsg, QStringLiteral("<p>comment line</p>"));
    rightPress(room.WB_ChatInfo);
    EXPECT_FALSE(room.Is_BocDgmWeb);
    EXPECT_TRUE(room.paneMenu().MnWBOpe_ClrInfo->isVisible());
    room.paneMenu().MnWBOpe_ClrInfo->trigger();
    room.PopMenu_WBOpe->close();
    EXPECT_FALSE(chatText().contains("chat line"));
    EXPECT_TRUE(room.WB_GMVaryMsg->toHtml().contains("comment line"));
}

TEST_F(BocRoomSocialTest, ADoubleClickInAPaneSelectsNothing) {
    room.add_ChatMsg(QStringLiteral("<p>doubleclickedword doubleclickedword</p>"));
    WebPane* pane = room.WB_ChatInfo;
    // find() leaves the cursor at the end of the first match, so this rectangle stands just behind
    // the word; the 8 pixels to the left below put the click inside it.
    const QRect line = pane->cursorRect(pane->document()->find(QStringLiteral("doubleclickedword")));
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, line.center() - QPoint(8, 0));
    // A text pane would normally select the word under a double click.
    EXPECT_FALSE(pane->textCursor().hasSelection());
}

TEST_F(BocRoomSocialTest, ChatPaneLinksEnterRoomsAndOpenUsersDiagrams) {
    WebPane* pane = room.WB_ChatInfo;
    // A link works in two steps: the value is written to a field, then the event element is
    // clicked and the room reads the field. The value must therefore come first.
    ASSERT_TRUE(pane->setValue(QStringLiteral("hd_cmrm"), QStringLiteral("12")));
    pane->click(QStringLiteral("hd_cmrmevent"));
    // Not a number, so no room is entered and the log keeps its single line.
    pane->setValue(QStringLiteral("hd_cmrm"), QStringLiteral("x12"));
    pane->click(QStringLiteral("hd_cmrmevent"));
    EXPECT_EQ(social.log, QStringList{"enter 12"});

    // d1 carries a note but no game record: it is stored and listed, yet has nothing to open.
    TKXOrvanSmcDgm empty;
    empty.sdgm_id = QStringLiteral("d1");
    empty.sdgm_usid = QStringLiteral("a");
    empty.sdgm_note = QStringLiteral("<b>look</b>");
    room.add_UserDgm(empty);
    // A copy that differs in its id and in having a record, so the record alone explains why d2
    // opens and d1 does not.
    TKXOrvanSmcDgm full(empty);
    full.sdgm_id = QStringLiteral("d2");
    full.sdgm_qpinfo = QStringLiteral("(;B[dd])");
    room.add_UserDgm(full);
    // The nick was not given; it is filled in from the hall by the user id.
    EXPECT_EQ(room.ScmDgm_User.get_SmcDgm(QStringLiteral("d1"))->sdgm_usnick, "nick-a");
    // The note's markup must not reach the pane as markup, since the text comes from another user.
    EXPECT_FALSE(chatText().contains("<b>look</b>"));
    // Of the three, d1 has no record and "none" is unknown, so just d2 reaches the host. With the
    // earlier "enter 12" that makes two log lines.
    for (const char* id : {"d1", "d2", "none"}) {
        pane->setValue(QStringLiteral("hd_scdgmpt"), QLatin1String(id));
        pane->click(QStringLiteral("hd_scdgevent"));
    }
    EXPECT_EQ(social.log.last(), "dgm 301 1 d2");
    EXPECT_EQ(social.log.size(), 2);
}

TEST_F(BocRoomSocialTest, CommentaryLinksGoToTheRoom) {
    TKXOrvanSmcDgm commentary;
    commentary.sdgm_id = QStringLiteral("v7");
    commentary.sdgm_qpinfo = QStringLiteral("(;B[aa])");
    // The commentator's diagrams come in by their own call, and their links are clicked in the
    // commentary pane, but they open through the same host call as users' diagrams.
    room.rec_ScmDgmByBoc(commentary);
    WebPane* pane = room.WB_GMVaryMsg;
    pane->setValue(QStringLiteral("hd_scdgmpt"), QStringLiteral("v7"));
    pane->click(QStringLiteral("hd_scdgevent"));
    EXPECT_EQ(social.log.last(), "dgm 301 1 v7");
}

TEST_F(BocRoomSocialTest, TheUserMenuOpensOnlyOnASelectedRow) {
    enterAll();
    // Nothing is selected yet, so the press picks no user and USID_SHOW stays empty.
    room.ListView_RoomUserMouseDown(QPoint(5, 5));
    EXPECT_TRUE(room.USID_SHOW.isEmpty());
    QTreeView* view = room.ListView_RoomUser;
    view->setCurrentIndex(view->model()->index(2, 0));
    // The point is the same as before; it is the selected row, not the place of the press, that
    // names the user.
    room.ListView_RoomUserMouseDown(QPoint(5, 5));
    EXPECT_EQ(room.USID_SHOW, room.shownUserIds().at(2));
    // The menu and its entries are found by object name, so renaming them breaks this test.
    auto* menu = room.findChild<QMenu*>(QStringLiteral("PopMenu_User"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    auto* info = menu->findChild<QAction*>(QStringLiteral("MenuUs_Usinfo"));
    auto* tick = menu->findChild<QAction*>(QStringLiteral("MenuUs_TickOff"));
    ASSERT_TRUE(info && tick);
    EXPECT_TRUE(info->isEnabled());
    // The entry is hidden, not merely greyed, when this user opens the menu.
    EXPECT_FALSE(tick->isVisible());
    menu->close();
}

}  // namespace

}  // namespace boc_room_social_test
