/*
 * Drives a TFrameHall widget against fake services and a fake host, then reads the outcome back
 * from its tree view models, lookups, captions and the host's log of calls. Lists go in whole
 * through list managers or one record at a time, and spies on the models tell a change to one row
 * from a rebuilt list. A second group of tests loads the language texts from the resources and
 * measures columns and tips after the event loop has run, because layout and late rows depend on
 * it. The final tests use thousands of rooms, to check rows that arrive in slices and the limit on
 * rooms held.
 */
#include "client/hall/CFrameHall.h"

#include "ControlsTestSupport.h"
#include "FakeHallHost.h"
#include "TestSupport.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order of declaration, so the frame goes first, while the host,
// the context and the services it was built on still exist. A new member that the frame depends on
// belongs above it.
class FrameHallTest : public ::testing::Test {
protected:
    FakeModelServices services;
    FakeHallHost host{services};
    TKXUiContext ctx = controlstest::makeContext(services.texts);
    std::unique_ptr<TFrameHall> frame;

    void SetUp() override {
        // The own user's name is set before the frame is built, which is why the frame is a
        // pointer filled here and not a plain member.
        services.self.user_nickname = QStringLiteral("me");
        frame = std::make_unique<TFrameHall>(host, ctx);
    }

    // The texts of one column, top to bottom.
    static QStringList column(QTreeView* view, int col) {
        QStringList texts;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, col).data().toString();
        return texts;
    }
    // The hall writes its head counts into a column header, so this is how the tests read them.
    static QString caption(QTreeView* view, int col) {
        return view->model()->headerData(col, Qt::Horizontal).toString();
    }

    // The kind picks the list: 1 is the online list, 2 the one read by get_UserInfo_InPS and 3 the
    // friends. The manager is local, and callers mostly pass the records as a temporary that dies
    // with the statement, so later checks see only what the hall holds itself.
    void fillUsers(qint32 kind, const UserRecords& users) {
        TKXGoUserListManager list;
        for (const auto& user : users) list.add_user(user.get());
        frame->user_Add(kind, &list);
    }
    void fillRooms(const RoomRecords& rooms) {
        TKXGoRoomListManager list;
        for (const auto& room : rooms) list.add_room(room.get());
        frame->roomAll_Add(&list);
    }
    // One record of the online list. An id not listed yet arrives as a new row; a listed id is
    // updated in place, and its row moves if its rank changed.
    void addUser(const std::unique_ptr<TKXGoUserInfo>& user) { frame->user_Add(1, user.get(), true); }
    // The same for a room: the room number decides between a new row and an update.
    void addRoom(const std::unique_ptr<TKXGoRoomInfo>& room) { frame->roomAll_Add(room.get(), true); }
    // An online list: the own user, a manager, a professional and two others.
    void fillOnline() {
        // The input order differs from the expected order self, m, p, b, a, so a right result
        // proves sorting. "self" (7) and "m" (5) lead despite the lowest levels; the others then
        // go down by level: 30, 20, 10.
        fillUsers(1, records(makeUser(QStringLiteral("a"), 10), makeUser(QStringLiteral("b"), 20),
                             makeUser(QStringLiteral("p"), 30), makeUser(QStringLiteral("m"), 5, 1, 8),
                             makeUser(QStringLiteral("self"), 7)));
    }
};

// Counts what a model tells its views.
struct ModelSignals {
    // Each spy counts from its construction on, so a ModelSignals made after a fill sees only the
    // later changes.
    QSignalSpy inserted, removed, moved, changed, layout, reset;
    explicit ModelSignals(QAbstractItemModel* m)
        : inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved),
          moved(m, &QAbstractItemModel::rowsMoved),
          changed(m, &QAbstractItemModel::dataChanged),
          layout(m, &QAbstractItemModel::layoutChanged),
          reset(m, &QAbstractItemModel::modelReset) {}
    // Empties the records but keeps the connections, so that the counts of the next step start at
    // zero.
    void clear() {
        for (QSignalSpy* spy : {&inserted, &removed, &moved, &changed, &layout, &reset}) spy->clear();
    }
    // Nothing re-sorted or rebuilt the whole list.
    bool wholeListUntouched() const { return layout.isEmpty() && reset.isEmpty(); }
};

TEST_F(FrameHallTest, FillsFromWholeListsAndAnswersLookups) {
    fillOnline();
    EXPECT_EQ(column(frame->ListView_UsInfo_All, 1),
              QStringList({"nick-self", "nick-m", "nick-p", "nick-b", "nick-a"}));
    // Texts that a test has not set appear as their key in square brackets. After a whole list the
    // count follows the title directly; after a single arrival, as further down, a space comes
    // between them.
    EXPECT_EQ(caption(frame->ListView_UsInfo_All, 1), QStringLiteral("[USER_HALLTIT](5)"));
    // The own user is not a separate list record: the lookup returns the address of services.self,
    // and the level 7 from the incoming record was written into it.
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("self")), &services.self);
    EXPECT_EQ(services.self.user_level, 7);
    ASSERT_NE(frame->get_UserInfo_InAll(QStringLiteral("b")), nullptr);
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("b"))->user_level, 20);
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("zz")), nullptr);

    fillUsers(3, records(makeUser(QStringLiteral("x"), 3), makeUser(QStringLiteral("a"), 10)));
    // "a" is also online and "x" is not, so "a" comes first and the header reads one online of
    // two.
    EXPECT_EQ(column(frame->ListView_Us_FdList, 1), QStringList({"nick-a", "nick-x"}));
    // Activity 4 marks a friend who is not online; the same value returns when a friend logs out.
    EXPECT_EQ(frame->get_UserInfo_InFD(QStringLiteral("x"))->user_act, 4);
    EXPECT_EQ(caption(frame->ListView_Us_FdList, 1), QStringLiteral("[USER_HALLTIT] (1/2)"));

    fillUsers(2, records(makeUser(QStringLiteral("b"), 20)));
    // Filling the list of kind 2 is also reported to the host, which logs it under this text.
    EXPECT_TRUE(host.calls.contains(QStringLiteral("infoover 0")));
    EXPECT_TRUE(frame->user_IsInPS(QStringLiteral("b")));
    EXPECT_FALSE(frame->user_IsInPS(QStringLiteral("a")));
    EXPECT_NE(frame->get_UserInfo_InPS(QStringLiteral("b")), nullptr);

    fillRooms(
        records(makeRoom(1, 3, 1, QStringLiteral("12")), makeRoom(2, 3, 1, QStringLiteral("15")), makeRoom(9, 9)));
    // Rooms of type 9 get a list of their own. The two rooms of type 3 sort downwards by level, so
    // room 2 with "15" stands above room 1 with "12".
    EXPECT_EQ(column(frame->ListView_RmInfo_All, 0), QStringList({"2", "1"}));
    EXPECT_EQ(column(frame->ListView_VRRm_ALL, 0), QStringList({"9"}));
    // Looking up by number finds rooms of both lists and gives null for an unknown number.
    EXPECT_EQ(frame->get_RoomInfo_InAll(9)->room_type, 9);
    EXPECT_EQ(frame->get_RoomInfo_InAll(1)->room_num, 1);
    EXPECT_EQ(frame->get_RoomInfo_InAll(77), nullptr);
    EXPECT_EQ(frame->get_AllVRRoom(0).size(), 1);
    EXPECT_TRUE(frame->get_AllVRRoom(1).isEmpty());
}

TEST_F(FrameHallTest, SingleUpdatesTouchOneRow) {
    fillOnline();
    QAbstractItemModel* online = frame->ListView_UsInfo_All->model();
    ModelSignals sig(online);

    addUser(makeUser(QStringLiteral("c"), 15));  // arrives
    ASSERT_EQ(sig.inserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row. Rows 0 to 3 are self, m, p (30) and b (20),
    // so level 15 goes in at row 4 and pushes "a" (10) to row 5.
    EXPECT_EQ(sig.inserted[0][1].toInt(), 4);  // between levels 20 and 10
    EXPECT_TRUE(sig.wholeListUntouched());
    EXPECT_TRUE(host.calls.contains(QStringLiteral("in c")));
    EXPECT_EQ(caption(frame->ListView_UsInfo_All, 1), QStringLiteral("[USER_HALLTIT] (6)"));

    sig.clear();
    addUser(makeUser(QStringLiteral("c"), 25));  // changes and moves up
    // Level 25 belongs between p (30) and b (20), so the row goes from 4 to 3. It has to be
    // reported as a move: a removal followed by an insertion would make the views lose the row's
    // selection.
    EXPECT_EQ(sig.moved.size(), 1);
    EXPECT_EQ(sig.inserted.size() + sig.removed.size(), 0);
    EXPECT_TRUE(sig.wholeListUntouched());
    EXPECT_EQ(column(frame->ListView_UsInfo_All, 1)[3], QStringLiteral("nick-c"));

    sig.clear();
    TKXGoUserPropUpd playing(QStringLiteral("a"));
    // Property 18 is the activity. The user order does not depend on it here, so the row is
    // refilled but must not move.
    playing.set_prop(18, QStringLiteral("3"));
    frame->user_updprops({playing});
    ASSERT_EQ(sig.changed.size(), 1);
    EXPECT_TRUE(sig.moved.isEmpty());
    EXPECT_TRUE(sig.wholeListUntouched());
    // The first argument of dataChanged is the top left index of the changed range. Its row leads
    // to the user without assuming a position, and column 5 shows the activity text.
    const QModelIndex activity = online->index(sig.changed[0][0].toModelIndex().row(), 5);
    EXPECT_EQ(activity.data().toString(), QStringLiteral("[USER_PSGMING]"));
    EXPECT_EQ(activity.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));

    sig.clear();
    // Leaving takes the row and the lookup entry away and tells the host, which brings the list
    // back from six rows to five.
    frame->user_Delete(1, QStringLiteral("c"));  // leaves
    EXPECT_EQ(sig.removed.size(), 1);
    EXPECT_TRUE(sig.wholeListUntouched());
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("c")), nullptr);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("out c")));
    EXPECT_EQ(online->rowCount(), 5);

    // Rooms: a property update refills one row; status text follows.
    fillRooms(records(makeRoom(1, 3, 1), makeRoom(2, 3, 1)));
    ModelSignals rooms(frame->ListView_RmInfo_All->model());
    TKXGoRoomPropUpd over(2);
    // Property 4 is the room status; the value 3 must appear as the playing text in column 8.
    over.set_prop(4, QStringLiteral("3"));
    frame->roomall_updprops({over});
    EXPECT_EQ(rooms.changed.size(), 1);
    EXPECT_TRUE(rooms.wholeListUntouched());
    EXPECT_TRUE(column(frame->ListView_RmInfo_All, 8).contains(QStringLiteral("[ROOM_GMPLAY]")));
}

TEST_F(FrameHallTest, OnlineFriendsAreCountedOnceAndListedFirst) {
    fillOnline();
    fillUsers(3, records(makeUser(QStringLiteral("x"), 3), makeUser(QStringLiteral("a"), 10)));
    QTreeView* friends = frame->ListView_Us_FdList;
    // Row 1 is "x", the friend who is not online: the name is grey and the icon empty.
    EXPECT_EQ(friends->model()->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_TRUE(friends->model()->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());

    // The third argument is the activity, here 2 for watching.
    const auto x = makeUser(QStringLiteral("x"), 3, 2);
    addUser(x);
    addUser(x);  // an update of a friend already online
    // The repeated record must not raise the count again: it goes from 1 to 2 of 2 and stays
    // there.
    EXPECT_EQ(caption(friends, 1), QStringLiteral("[USER_HALLTIT] (2/2)"));
    // Both online: by activity, waiting (a) before watching (x).
    EXPECT_EQ(column(friends, 1), QStringList({"nick-a", "nick-x"}));
    EXPECT_FALSE(friends->model()->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());

    frame->user_Delete(1, QStringLiteral("x"));
    // The second log-out finds nobody online under this id. If it were counted, the header would
    // read 0 of 2 although "a" is still there.
    frame->user_Delete(1, QStringLiteral("x"));  // a repeated log-out
    EXPECT_EQ(caption(friends, 1), QStringLiteral("[USER_HALLTIT] (1/2)"));
    EXPECT_EQ(frame->get_UserInfo_InFD(QStringLiteral("x"))->user_act, 4);

    frame->user_Delete(3, QStringLiteral("a"));
    frame->user_Delete(3, QStringLiteral("x"));
    // With no friends left the header drops the brackets altogether and does not show "(0/0)".
    EXPECT_EQ(caption(friends, 1), QStringLiteral("[USER_HALLTIT]"));
}

TEST_F(FrameHallTest, RoomOrderIsTheSameWhateverTheArrivalOrder) {
    services.self.user_nickname = QStringLiteral("me");
    // Rooms 10 to 19 are numbered so that the expected order is simply the reverse of the arrival
    // order. By type the ranks run 21, 22, 24, 2, 5, 23, 1 and then 3, so the type number itself
    // is not the sort key.
    const RoomRecords rooms =
        records(makeRoom(10, 3, 1, QStringLiteral("10")), makeRoom(11, 3, 1, QStringLiteral("20")),
                makeRoom(12, 3, 1, QStringLiteral("3")), makeRoom(13, 1, 1), makeRoom(14, 23, 2), makeRoom(15, 5, 1),
                makeRoom(16, 2, 2), makeRoom(17, 24, 1), makeRoom(18, 22, 1), makeRoom(19, 21, 1));
    // Room 12 has the lowest level (3) of the three rooms of type 3. It can stand above 11 (20)
    // and 10 (10) only because the own user's name is in it.
    rooms[2]->rm_suser_nknm = QStringLiteral("me");  // the own user plays in room 12
    const QStringList expected{"19", "18", "17", "16", "15", "14", "13", "12", "11", "10"};
    fillRooms(rooms);
    EXPECT_EQ(column(frame->ListView_RmInfo_All, 0), expected);

    // The same rooms one by one, the other way round, land in the same order.
    for (const auto& room : rooms) frame->roomAll_Delete(room->room_num);
    EXPECT_EQ(frame->ListView_RmInfo_All->model()->rowCount(), 0);
    // The backward walk brings in room 19 first and room 10 last, so each row has to find its
    // place among those already listed. This path must agree with the order a whole list gets.
    for (auto it = rooms.crbegin(); it != rooms.crend(); ++it) addRoom(*it);
    EXPECT_EQ(column(frame->ListView_RmInfo_All, 0), expected);

    // Two broadcasting rooms of equal rank keep their arrival order.
    addRoom(makeRoom(20, 2, 2));
    // Rows 0 to 2 are 19, 18 and 17. Room 16 is therefore at row 3, and the equally ranked
    // newcomer 20 must follow it at row 4.
    EXPECT_EQ(column(frame->ListView_RmInfo_All, 0).mid(3, 2), QStringList({"16", "20"}));
    frame->roomAll_Delete(20);

    // A click on the number column sorts ascending by number after the ranks.
    frame->ListView_RmInfo_AllColumnClick(0);
    EXPECT_TRUE(frame->Sort_FQ);
    // The seven rows of rooms 19 to 13 keep their ranks, so mid(7) starts at the rooms of type 3.
    // Room 12 still leads them as the own user's room; 10 and 11 then follow by rising number.
    EXPECT_EQ(column(frame->ListView_RmInfo_All, 0).mid(7), QStringList({"12", "10", "11"}));
}

TEST_F(FrameHallTest, OwnUserStaysFirstWhateverTheColumn) {
    fillOnline();
    // Level 7 lies above m's 5 but below the other three, so a plain sort by level would put
    // "self" first in neither direction. Staying on top needs a rule of its own.
    for (const int col : {2, 3, 4, 5, 1}) {
        frame->ListView_UsInfo_AllColumnClick(col);
        EXPECT_EQ(column(frame->ListView_UsInfo_All, 1).first(), QStringLiteral("nick-self")) << col;
    }
    EXPECT_EQ(frame->ListView_UsInfo_All->model()->rowCount(), 5);
}

TEST_F(FrameHallTest, SecondWholeListReplacesTheFirst) {
    fillOnline();
    fillUsers(3, records(makeUser(QStringLiteral("b"), 20)));
    fillUsers(1, records(makeUser(QStringLiteral("c"), 3), makeUser(QStringLiteral("d"), 4)));
    // The new list does not name the own user, yet its row stays, still first; "d" (4) and "c" (3)
    // follow by level.
    EXPECT_EQ(column(frame->ListView_UsInfo_All, 1), QStringList({"nick-self", "nick-d", "nick-c"}));
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("a")), nullptr);
    // Every row still shows a live user (the sanitizers watch these reads).
    QAbstractItemModel* online = frame->ListView_UsInfo_All->model();
    for (int row = 0; row < online->rowCount(); ++row)
        for (int col = 0; col < online->columnCount(); ++col)
            for (const int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::ForegroundRole})
                online->index(row, col).data(role);
    // "b" was online when the friends list came in, but is absent from the second online list. The
    // friend entry must therefore turn to activity 4 and the count fall to 0 of 1, without any
    // single log-out.
    EXPECT_EQ(frame->get_UserInfo_InFD(QStringLiteral("b"))->user_act, 4);
    EXPECT_EQ(caption(frame->ListView_Us_FdList, 1), QStringLiteral("[USER_HALLTIT] (0/1)"));
}

TEST_F(FrameHallTest, OwnUserIsKnownByIdOnly) {
    fillOnline();
    const auto impostor = makeUser(QStringLiteral("other"), 28);
    // The newcomer shares the own user's nickname but not the id. If names were compared, its
    // level 28 would overwrite the own user's 7 and no sixth row would appear.
    impostor->user_nickname = services.self.user_nickname;
    addUser(impostor);
    EXPECT_EQ(services.self.user_level, 7);
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("other"))->user_level, 28);
    EXPECT_EQ(frame->ListView_UsInfo_All->model()->rowCount(), 6);

    EXPECT_TRUE(frame->SBtn_HallRm_VR->isHidden());
    // The last argument 8 is what also marks the manager "m" in fillOnline. Once the own record
    // carries it, the virtual room button appears, the caption changes and the ready button is
    // disabled.
    addUser(makeUser(QStringLiteral("self"), 7, 1, 8));
    EXPECT_FALSE(frame->SBtn_HallRm_VR->isHidden());
    EXPECT_EQ(frame->SBtn_SelfMny->Caption(), QStringLiteral("[MNGS_MNGFNCCAP]"));
    EXPECT_FALSE(frame->SBtn_GmRdy_All->S_Enabled());
}

TEST_F(FrameHallTest, RoomRowsAndRoomEvents) {
    // The room message replaces %1% in this text, so the message "3" of room 6 is shown as "stage
    // 3". It has to be set before the rooms are filled.
    services.setText(QStringLiteral("LTRD_STGCP"), QStringLiteral("stage %1%"));
    auto contest = makeRoom(5, 11, 2);
    contest->is_delpreang = true;
    auto lottery = makeRoom(6, 21, 1);
    lottery->room_msg = QStringLiteral("3");
    auto go = makeRoom(7, 3, 3, QStringLiteral("12"));
    go->rm_fuser_nknm = QStringLiteral("black");
    go->rm_suser_nknm = QStringLiteral("white");
    // The moved pointers are empty from here on, so the checks below read the rooms through the
    // view alone.
    fillRooms(records(std::move(contest), std::move(lottery), std::move(go), makeRoom(8, 24, 1), makeRoom(9, 9)));

    QAbstractItemModel* rooms = frame->ListView_RmInfo_All->model();
    // Rows are ranked and shift as rooms come and go, so the row is looked up by number each time.
    // The result is -1 once a room has gone, which a later check relies on.
    const auto rowOf = [&](const QString& number) { return column(frame->ListView_RmInfo_All, 0).indexOf(number); };
    EXPECT_EQ(rooms->index(rowOf("5"), 8).data().toString(), QStringLiteral("[ROOM_GMOVER]"));
    EXPECT_EQ(rooms->index(rowOf("5"), 9).data().toString(), QStringLiteral("[ZKCNT_OPE_GMRMDELPREANG]"));
    EXPECT_EQ(rooms->index(rowOf("6"), 9).data().toString(), QStringLiteral("stage 3"));
    // The second player stands in column 4 and the first player in column 6, the reverse of the
    // order of the record's fields.
    EXPECT_EQ(rooms->index(rowOf("7"), 4).data().toString(), QStringLiteral("white"));
    EXPECT_EQ(rooms->index(rowOf("7"), 6).data().toString(), QStringLiteral("black"));
    EXPECT_EQ(rooms->index(rowOf("7"), 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));

    const auto web = makeRoom(8, 24, 2);
    // The host receives the message with its markup for the web page, while the cell must show the
    // same characters unrendered.
    web->room_msg = QStringLiteral("<b>news</b>");
    addRoom(web);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("webmsg 8 <b>news</b>")));
    EXPECT_EQ(rooms->index(rowOf("8"), 9).data().toString(), QStringLiteral("<b>news</b>"));  // plain text
    frame->roomAll_Delete(8);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("webclose 8")));
    EXPECT_EQ(rowOf("8"), -1);

    // Marks room 9 as open at the host before it is deleted, so its removal has to show a notice
    // and close the room as well as drop the row.
    host.openRooms.insert(9);
    frame->roomAll_Delete(9);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("box [ROOM_NTBCLS]")));
    EXPECT_TRUE(host.calls.contains(QStringLiteral("close 9 0")));
    EXPECT_EQ(frame->ListView_VRRm_ALL->model()->rowCount(), 0);
    EXPECT_EQ(frame->get_RoomInfo_InAll(9), nullptr);

    // The own user is checked into the contest rooms he plays in.
    const auto waiting = makeRoom(30, 11, 3);
    // The own user sits here as first player of a room of type 11; the check-in must find the room
    // by that name and enter it.
    waiting->rm_fuser_nknm = services.self.user_nickname;
    addRoom(waiting);
    frame->doCntRm_CheckIn();
    EXPECT_TRUE(host.calls.contains(QStringLiteral("enter 30")));
}

TEST_F(FrameHallTest, FilledHallPicture) {
    frame->resize(1100, 720);
    frame->show();
    fillOnline();
    fillUsers(3, records(makeUser(QStringLiteral("a"), 10)));
    RoomRecords rooms;
    for (int i = 1; i <= 40; ++i) {
        // Each seventh room is of type 1 and the others of type 3; the status cycles through 1 to
        // 3 and the level wraps at 30, so room 130 gets "0" and room 140 gets "10".
        auto room = makeRoom(100 + i, i % 7 == 0 ? 1 : 3, 1 + i % 3, QString::number(i % 30));
        room->rm_fuser_nknm = QStringLiteral("player%1").arg(i);
        room->rm_suser_nknm = QStringLiteral("guest%1").arg(i);
        rooms.push_back(std::move(room));
    }
    fillRooms(rooms);
    // Lets the queued layout and paint work run first, since the picture and the geometry checks
    // below depend on it.
    QApplication::processEvents();
    const QImage shot = controlstest::screenshot(*frame, QStringLiteral("hall_filled"));
    ASSERT_FALSE(shot.isNull());

    // The top line is grey except under the pressed tab buttons.
    const int lineY = frame->Panel_TopBase->height() - 1;
    // The picture has the frame's coordinates, hence mapTo. A button's x() and geometry() are
    // relative to its parent, so these points are right only while the panel and that parent share
    // an origin.
    const QPoint plain = frame->Panel_TopBase->mapTo(frame.get(), QPoint(frame->Btn_CreateRoom->x() + 4, lineY));
    EXPECT_TRUE(controlstest::near(shot.pixelColor(plain), QColor(86, 86, 86)));
    const QPoint pressed =
        frame->Panel_TopBase->mapTo(frame.get(), QPoint(frame->SBtn_HallRm_All->geometry().center().x(), lineY));
    EXPECT_FALSE(controlstest::near(shot.pixelColor(pressed), QColor(86, 86, 86)));

    // Layout: the right-hand side is 307 pixels wide, the rows are shown.
    EXPECT_EQ(frame->Pnl_RgtBs_All->width(), 307);
    EXPECT_TRUE(frame->SBtn_HallRm_All->Down());
    const QRect firstRow = frame->ListView_RmInfo_All->visualRect(frame->ListView_RmInfo_All->model()->index(0, 0));
    EXPECT_TRUE(firstRow.isValid());
    EXPECT_GE(frame->ListView_RmInfo_All->header()->sectionSize(9), 40);

    // Room tab buttons switch the room pages.
    frame->SBtn_HallRm_AllClick(frame->SBtn_HallRm_Cnt);
    EXPECT_EQ(frame->PgCtrl_Room->currentWidget(), frame->TabSht_RmCnt);
    EXPECT_TRUE(frame->SBtn_HallRm_Cnt->Down());
    EXPECT_FALSE(frame->SBtn_HallRm_All->Down());
    // A pressed tab sits one pixel higher than a released one, so both positions must be updated
    // on a switch.
    EXPECT_EQ(frame->SBtn_HallRm_Cnt->y(), 2);
    EXPECT_EQ(frame->SBtn_HallRm_All->y(), 3);
}

TEST_F(FrameHallTest, GroupPageTakesTheUserSide) {
    frame->resize(1000, 700);
    frame->show();
    EXPECT_TRUE(frame->SBtn_HallUs_Grp->isHidden());
    frame->set_GpPageVisible(true);
    EXPECT_TRUE(frame->isgp_ext);
    EXPECT_FALSE(frame->SBtn_HallUs_Grp->isHidden());
    EXPECT_FALSE(frame->SBtn_TBSht[2]->isHidden());
    // The group page stands in place of the whole right-hand user side: one is hidden when the
    // other shows, and a click on a user tab brings the user side back.
    frame->toChgPg_TPGrp();
    EXPECT_TRUE(frame->Panel_RightBase->isHidden());
    EXPECT_TRUE(frame->groupPageHost()->isVisible());
    frame->SBtn_HallUs_AllClick();
    EXPECT_FALSE(frame->Panel_RightBase->isHidden());

    frame->SBtn_HallUs_FdClick();
    EXPECT_EQ(frame->PgCtrl_User->currentWidget(), frame->TabSht_UserFdList);
    frame->toChgPg_TPGrp();
    // The friends page was chosen before the group page opened. Losing the group page must still
    // lead to the list of all users and not back to the friends, with the matching tab pressed.
    frame->set_GpPageVisible(false);  // membership lost while the page shows
    EXPECT_FALSE(frame->Panel_RightBase->isHidden());
    EXPECT_EQ(frame->PgCtrl_User->currentWidget(), frame->TabSht_UserAll);
    EXPECT_TRUE(frame->SBtn_HallUs_All->Down());
    EXPECT_TRUE(frame->SBtn_TBSht[2]->isHidden());

    // The argument counts from 1 while the arrays count from 0, so 4 selects page and button 3.
    // The pressed button is 27 pixels high and a released one 25.
    frame->reSet_TabBtnDown(4);
    EXPECT_EQ(frame->PgCtrl_HallIf->currentWidget(), frame->TbSht_HallIf[3]);
    EXPECT_EQ(frame->SBtn_TBSht[3]->height(), 27);
    EXPECT_EQ(frame->SBtn_TBSht[0]->height(), 25);
}

// Every cell's text of a list, by the id in column idColumn.
QHash<QString, QStringList> cellsById(QTreeView* view, int idColumn) {
    // The texts are copied, so a snapshot taken before an update stays as it was. Of two rows with
    // the same id the later one replaces the earlier, and idColumn must be a column of the model.
    QHash<QString, QStringList> cells;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int col = 0; col < model->columnCount(); ++col) texts << model->index(row, col).data().toString();
        cells.insert(texts[idColumn], texts);
    }
    return cells;
}

// The columns in which two rows differ.
QList<int> changedColumns(const QStringList& before, const QStringList& after) {
    QList<int> columns;
    // value() gives an empty text where the second row is shorter or absent, so a lost row shows
    // up as a change in its filled columns. An empty first row gives no differences at all, so the
    // id must exist in the first snapshot.
    for (int col = 0; col < before.size(); ++col)
        if (before[col] != after.value(col)) columns << col;
    return columns;
}

TEST_F(FrameHallTest, RoomPropertyUpdatesRefillOnlyTheirOwnRows) {
    fillRooms(records(makeRoom(1, 3, 1, QStringLiteral("12")), makeRoom(2, 3, 1, QStringLiteral("15")),
                      makeRoom(3, 3, 1, QStringLiteral("10")), makeRoom(9, 9)));
    QTreeView* view = frame->ListView_RmInfo_All;
    EXPECT_EQ(column(view, 0), QStringList({"2", "1", "3"}));
    ModelSignals rooms(view->model());
    ModelSignals virtualRooms(frame->ListView_VRRm_ALL->model());

    // Status and users of room 1: its status text is rebuilt, nothing else moves.
    const auto before = cellsById(view, 0);
    TKXGoRoomPropUpd playing(1);
    playing.set_prop(4, QStringLiteral("3"));
    playing.set_prop(1, QStringLiteral("2"));
    // Room 1 gets two properties in one update, room 2 an empty update, and 77 is not listed.
    // Together they may cause a single dataChanged, for room 1.
    frame->roomall_updprops({playing, TKXGoRoomPropUpd(2), TKXGoRoomPropUpd(77)});
    const auto after = cellsById(view, 0);
    // Property 1 (users) feeds column 3 and property 4 (status) feeds column 8; the other columns
    // must keep their texts.
    EXPECT_EQ(changedColumns(before["1"], after["1"]), QList<int>({3, 8}));
    EXPECT_EQ(after["1"][3], QStringLiteral("2"));
    EXPECT_EQ(after["1"][8], QStringLiteral("[ROOM_GMPLAY]"));
    EXPECT_EQ(before["2"], after["2"]);
    EXPECT_EQ(before["3"], after["3"]);
    EXPECT_EQ(rooms.changed.size(), 1);
    EXPECT_TRUE(rooms.moved.isEmpty());
    EXPECT_TRUE(rooms.wholeListUntouched());
    EXPECT_TRUE(virtualRooms.changed.isEmpty());

    // A new first player's level (the sort key) moves that row alone.
    rooms.clear();
    TKXGoRoomPropUpd stronger(3);
    // Property 22 is the first player's level. Going from "10" to "20" takes room 3 past 12 and
    // 15, from the last row to the first, in one move.
    stronger.set_prop(22, QStringLiteral("20"));
    frame->roomall_updprops({stronger});
    EXPECT_EQ(column(view, 0), QStringList({"3", "2", "1"}));
    EXPECT_EQ(rooms.moved.size(), 1);
    EXPECT_TRUE(rooms.inserted.isEmpty() && rooms.removed.isEmpty());
    EXPECT_TRUE(rooms.wholeListUntouched());
    EXPECT_EQ(frame->get_RoomInfo_InAll(3)->rm_fuser_level, QStringLiteral("20"));

    // Virtual game rooms take their updates in their own list.
    rooms.clear();
    TKXGoRoomPropUpd crowded(9);
    crowded.set_prop(1, QStringLiteral("40"));
    // Room 9 is of type 9, so the update must raise a change in the virtual room model and none in
    // the main one.
    frame->roomall_updprops({crowded});
    EXPECT_EQ(column(frame->ListView_VRRm_ALL, 3), QStringList({"40"}));
    EXPECT_EQ(virtualRooms.changed.size(), 1);
    EXPECT_TRUE(rooms.changed.isEmpty());

    // A web broadcast room passes its new message on.
    addRoom(makeRoom(24, 24, 2));
    TKXGoRoomPropUpd page(24);
    // Property 6 is the room message, which for a room of type 24 also goes to the host.
    page.set_prop(6, QStringLiteral("new page"));
    frame->roomall_updprops({page});
    EXPECT_TRUE(host.calls.contains(QStringLiteral("webmsg 24 new page")));
}

TEST_F(FrameHallTest, UserPropertyUpdatesMoveOnlyTheirRowAndReachTheOwnUser) {
    fillOnline();
    QTreeView* view = frame->ListView_UsInfo_All;
    ASSERT_EQ(column(view, 1), QStringList({"nick-self", "nick-m", "nick-p", "nick-b", "nick-a"}));
    ModelSignals users(view->model());

    // A higher Go level moves "a" above "b"; an unlisted id and an empty update change nothing.
    TKXGoUserPropUpd stronger(QStringLiteral("a"));
    stronger.set_prop(14, QStringLiteral("25"));
    TKXGoUserPropUpd stranger(QStringLiteral("zz"));
    stranger.set_prop(14, QStringLiteral("99"));
    // The two updates without effect come first, so the test also shows that an unknown id or an
    // empty update does not stop the ones after it.
    frame->user_updprops({stranger, TKXGoUserPropUpd(QStringLiteral("b")), stronger});
    // Property 14 is the level: "a" goes from 10 to 25, past b (20) but not p (30), and so climbs
    // from row 4 to row 3. That is one move and one refill.
    EXPECT_EQ(column(view, 1), QStringList({"nick-self", "nick-m", "nick-p", "nick-a", "nick-b"}));
    EXPECT_EQ(users.moved.size(), 1);
    EXPECT_EQ(users.changed.size(), 1);
    EXPECT_TRUE(users.inserted.isEmpty() && users.removed.isEmpty());
    EXPECT_TRUE(users.wholeListUntouched());
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("b"))->user_level, 20);
    EXPECT_EQ(frame->get_UserInfo_InAll(QStringLiteral("zz")), nullptr);

    // The own id changes the main window's own user, whose row stays first.
    users.clear();
    TKXGoUserPropUpd self(QStringLiteral("self"));
    self.set_prop(14, QStringLiteral("40"));
    // Property 30 is the nickname. Both values must reach services.self, and as its row is already
    // first, the higher level brings a refill but no move.
    self.set_prop(30, QStringLiteral("Renamed"));
    frame->user_updprops({self});
    EXPECT_EQ(services.self.user_level, 40);
    EXPECT_EQ(column(view, 1).first(), QStringLiteral("Renamed"));
    EXPECT_EQ(users.changed.size(), 1);
    EXPECT_TRUE(users.moved.isEmpty());
    EXPECT_TRUE(users.wholeListUntouched());
}

}  // namespace

namespace {

// The hall in the program's own language with rooms listed: level names
// and players' names as the rooms of a real hall carry them.
struct LanguageHall {
    FakeModelServices services;
    // Held by pointer because host, context and frame can be built only after the constructor has
    // loaded the texts, the levels and the own name into the services.
    std::unique_ptr<FakeHallHost> host;
    std::unique_ptr<TKXUiContext> ctx;
    std::unique_ptr<TFrameHall> frame;
    RoomRecords rooms;

    LanguageHall() {
        const QByteArray bytes = testsupport::readFile(testsupport::sourceDir() +
                                                       QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
        for (const QByteArray& line : bytes.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            // Each line is split at its first equals sign, so "a=b=c" gives key "a" and text
            // "b=c". Lines without a key or without the sign are skipped, and trimmed() removes a
            // carriage return left by the split at line feeds.
            if (eq > 0)
                services.setText(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
        QStringList levels;
        // Builds 36 levels whose lower bounds rise by 1000, from 0 for the first to 35000 for the
        // last. One arg() call fills both %1 of the name line.
        for (int i = 1; i <= 36; ++i)
            levels << QStringLiteral("go_lvnm_%1=业余%1段").arg(i)
                   << QStringLiteral("go_lvcmin_%1=%2").arg(i).arg(1000 * (i - 1));
        services.levels = TKXGoUserLevDicMnger();
        services.levels.ini_WithResDic(&levels);
        services.self.user_nickname = QStringLiteral("我");
        host = std::make_unique<FakeHallHost>(services);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(services.texts));
        frame = std::make_unique<TFrameHall>(*host, *ctx);
    }
    void fill(QSize size) {
        frame->resize(size);
        frame->show();
        for (int i = 1; i <= 12; ++i) {
            // Types run from 1 to 4 and states from 1 to 3, and the levels are 1 to 12 for the
            // first player and 11 to 22 for the second, so the columns meet short and long texts.
            auto room = makeRoom(100 + i, 1 + i % 4, 1 + i % 3, QString::number(i));
            room->rm_fuser_nknm = QStringLiteral("棋手%1").arg(i);
            room->rm_suser_nknm = QStringLiteral("对手%1").arg(i);
            room->rm_suser_level = QString::number(i + 10);
            rooms.push_back(std::move(room));
        }
        TKXGoRoomListManager list;
        for (const auto& room : rooms) list.add_room(room.get());
        frame->roomAll_Add(&list);
        // Measurements are only meaningful after pending layout and column sizing have run.
        QApplication::processEvents();
    }
    QList<int> widths() const {
        QList<int> w;
        for (int c = 0; c < 10; ++c) w << frame->ListView_RmInfo_All->header()->sectionSize(c);
        return w;
    }
};

// The width a cell of the view needs for a text (and an icon).
int cellNeed(const QTreeView& view, const QString& text, bool icon) {
    return QFontMetrics(view.font()).horizontalAdvance(text) + (icon ? view.iconSize().width() : 0) + 6;
}

// With room to spare every room cell shows its whole text.
TEST(FrameHallColumns, RoomCellsFitTheirColumns) {
    LanguageHall hall;
    hall.fill(QSize(1600, 900));
    controlstest::screenshot(*hall.frame, QStringLiteral("hallRoomColumns"));

    QTreeView* view = hall.frame->ListView_RmInfo_All;
    const QAbstractItemModel* model = view->model();
    const QFontMetrics fm(view->font());
    // Without rows the loops below would check nothing and still pass.
    ASSERT_GT(model->rowCount(), 0);
    // Column 9, the note column, is left out: it has its own minimum, kNoteMinWidth, and is
    // checked on its own in the narrow case.
    for (int c = 0; c < 9; ++c) {
        const int width = view->header()->sectionSize(c);
        const QString head = model->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(fm.horizontalAdvance(head), width) << c << ' ' << head.toStdString();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, c);
            const QString text = index.data().toString();
            EXPECT_LE(cellNeed(*view, text, index.data(Qt::DecorationRole).isValid()), width)
                << c << ' ' << text.toStdString();
        }
    }
}

// A room page narrower than the columns: all ten stay in view without
// scrolling, levels and three-character names stay readable, a cut cell
// shows its whole text as its tip, and the widths come back with the room.
TEST(FrameHallColumns, ANarrowPageShrinksTheRoomColumnsAndAWideOneGivesTheirWidthsBack) {
    LanguageHall hall;
    hall.fill(QSize(1600, 900));
    QTreeView* view = hall.frame->ListView_RmInfo_All;
    const QList<int> wide = hall.widths();
    // Lower limits in pixels for columns 0 to 8 at the wide size; they make sure that shrinking
    // starts from full widths.
    const QList<int> floors{60, 40, 30, 40, 64, 40, 64, 40, 70};
    for (int c = 0; c < 9; ++c) EXPECT_GE(wide[c], floors[c]) << c;

    for (const int frameWidth : {800, 720}) {
        SCOPED_TRACE(frameWidth);
        hall.frame->resize(frameWidth, 600);
        QApplication::processEvents();
        const QList<int> narrow = hall.widths();
        int sum = 0;
        for (const int w : narrow) sum += w;
        int wideSum = 0;
        for (int c = 0; c < 9; ++c) wideSum += wide[c];
        // Checks the premise first: the nine wide columns plus the smallest note column must not
        // fit the page, or the shrinking would not be exercised.
        ASSERT_LT(view->viewport()->width(), wideSum + TFrameHall::kNoteMinWidth);  // the case at hand
        EXPECT_LE(sum, view->viewport()->width());
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_GE(narrow[9], TFrameHall::kNoteMinWidth);
        // Columns 5 and 7 hold levels, 4 and 6 names with an icon, 0, 2 and 8 need room for an
        // icon at least, and 1 and 3 for two digits. These are what must stay readable however
        // narrow the page is.
        for (const int level : {5, 7}) EXPECT_GE(narrow[level], cellNeed(*view, QStringLiteral("业余七段"), false));
        for (const int nick : {4, 6}) EXPECT_GE(narrow[nick], cellNeed(*view, QStringLiteral("三个字"), true));
        for (const int icon : {0, 2, 8}) EXPECT_GE(narrow[icon], view->iconSize().width()) << icon;
        for (const int digits : {1, 3}) EXPECT_GE(narrow[digits], cellNeed(*view, QStringLiteral("99"), false));
    }
    controlstest::screenshot(*hall.frame, QStringLiteral("hallRoomColumnsNarrow"));

    // A cut cell tells its whole text; a whole one has no tip.
    QModelIndex cut, whole;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int c = 0; c < 9; ++c) {
            const QModelIndex index = model->index(row, c);
            const bool fits = cellNeed(*view, index.data().toString(), index.data(Qt::DecorationRole).isValid()) <=
                              view->header()->sectionSize(c);
            // The frame still has its last size, 720 wide. The cell must also be on screen,
            // because the tip is requested at the centre of its rectangle.
            if (!fits && !cut.isValid() && view->visualRect(index).isValid()) cut = index;
            // Counts an icon even where there is none and adds 8 pixels of slack, so a cell on the
            // verge of being cut is never taken as the whole one.
            const bool roomy = cellNeed(*view, index.data().toString(), true) + 8 <= view->header()->sectionSize(c);
            if (roomy && !whole.isValid() && !index.data().toString().isEmpty()) whole = index;
        }
    ASSERT_TRUE(cut.isValid());
    // Sends the viewport the event a resting mouse would cause. sendEvent returns only after it
    // has been handled, so the tip can be read at once; an empty result means that none is shown.
    const auto tipAt = [&](const QModelIndex& index) {
        QToolTip::hideText();
        const QPoint at = view->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    ASSERT_TRUE(whole.isValid());
    EXPECT_EQ(tipAt(whole), QString()) << whole.column() << ' ' << whole.data().toString().toStdString();
    // What the tip shows: its text as the tip draws it.
    const auto shown = [](const QString& tip) {
        // The tip may carry markup or escaped characters, so it is turned back into plain text
        // before it is compared with the cell.
        QTextDocument document;
        document.setHtml(tip);
        return document.toPlainText();
    };
    EXPECT_EQ(shown(tipAt(cut)), cut.data().toString());

    hall.frame->resize(1600, 900);
    QApplication::processEvents();
    // The first nine columns must return to exactly their earlier widths, so a shrink may not
    // overwrite the widths to go back to. Column 9 is left out of the comparison.
    EXPECT_EQ(hall.widths().mid(0, 9), wide.mid(0, 9));
}

}  // namespace

// A whole list arriving at once is measured on screen; a wider cell further
// down widens its column when it scrolls into view.
TEST(FrameHallColumns, ALongListGrowsItsColumnsAsRowsComeIntoView) {
    FakeModelServices services;
    FakeHallHost host{services};
    const TKXUiContext ctx = controlstest::makeContext(services.texts);
    TFrameHall frame(host, ctx);
    // Room enough for the widest name: the columns keep the widths they grow to.
    frame.resize(QSize(1600, 900));
    frame.show();
    const QString wide = QStringLiteral("一位昵称很长很长的围棋爱好者");
    RoomRecords rooms;
    for (int i = 0; i < 2000; ++i) {
        auto room = makeRoom(100 + i, 3, 1);
        room->rm_fuser_nknm = QStringLiteral("棋手%1").arg(i);
        // One long name deep in the list, far below the rows on screen at the start.
        if (i == 1500) room->rm_fuser_nknm = wide;
        rooms.push_back(std::move(room));
    }
    TKXGoRoomListManager list;
    for (const auto& room : rooms) list.add_room(room.get());
    frame.roomAll_Add(&list);
    QApplication::processEvents();

    QTreeView* view = frame.ListView_RmInfo_All;
    const QAbstractItemModel* model = view->model();
    QModelIndex cell;
    // Searches for the name itself, so the test depends on neither the sort order nor the column
    // that shows the first player.
    for (int row = 0; row < model->rowCount() && !cell.isValid(); ++row)
        for (int c = 0; c < model->columnCount() && !cell.isValid(); ++c)
            if (model->index(row, c).data().toString() == wide) cell = model->index(row, c);
    ASSERT_TRUE(cell.isValid());
    const int need = QFontMetrics(view->font()).horizontalAdvance(wide);
    // Still too narrow before scrolling: this shows that the rows out of sight were not measured
    // when the list arrived.
    EXPECT_LT(view->header()->sectionSize(cell.column()), need);
    view->scrollTo(cell);
    // The column widens while the event loop runs after the scroll, so the width is read only
    // after this call.
    QApplication::processEvents();
    EXPECT_GE(view->header()->sectionSize(cell.column()), need);
}

// A long room list: the rooms are stored at once and their rows follow a
// slice per pass of the event loop, each slice one insertion into the shown
// list. A room that leaves meanwhile gets no row.
TEST_F(FrameHallTest, ALongRoomListShowsItsRowsASlicePerPass) {
    constexpr int kRooms = 7000;
    RoomRecords rooms;
    for (int i = 0; i < kRooms; ++i) rooms.push_back(makeRoom(1000 + i, 3, 1 + i % 3, QString::number(i % 30)));
    QTreeView* view = frame->ListView_RmInfo_All;
    ModelSignals shown(view->model());
    fillRooms(rooms);
    // The last room can be looked up at once, although most rows may still be waiting.
    EXPECT_NE(frame->get_RoomInfo_InAll(1000 + kRooms - 1), nullptr);
    const int firstPass = view->model()->rowCount();
    EXPECT_GT(firstPass, 0);
    EXPECT_LT(firstPass, kRooms);
    EXPECT_EQ(frame->pendingRoomRows(), kRooms - firstPass);

    // A room without a row yet leaves.
    qint32 leaving = -1;
    // Takes the first room without a row. If each room already had one, the value would stay -1
    // and the next check would end the test.
    for (qint32 id = 1000; id < 1000 + kRooms && leaving < 0; ++id)
        if (!frame->get_RmLstItem(view, id).isValid()) leaving = id;
    ASSERT_GE(leaving, 0);
    frame->roomAll_Delete(leaving);
    // Starts at 1 because the fill itself has already inserted the first slice.
    int passes = 1;
    // The limit on passes ends the loop if the pending count never reaches zero, so a fault fails
    // the test and does not hang it.
    while (frame->pendingRoomRows() > 0 && passes <= kRooms) {
        QCoreApplication::processEvents();
        ++passes;
    }
    EXPECT_EQ(frame->pendingRoomRows(), 0);
    // The room deleted while waiting must be dropped from the queue as well: 7000 rooms less one
    // leave 6999 rows.
    EXPECT_EQ(view->model()->rowCount(), kRooms - 1);
    EXPECT_FALSE(frame->get_RmLstItem(view, leaving).isValid());
    for (qint32 id = 1000; id < 1000 + kRooms; ++id)
        ASSERT_TRUE(id == leaving || frame->get_RmLstItem(view, id).isValid()) << id;
    // At most one insertion signal per pass; inserting row by row would give thousands.
    EXPECT_LE(shown.inserted.size(), passes);
    EXPECT_EQ(shown.reset.size(), 0);
}

// A server cannot make the hall hold rooms without end: past the bound a
// room not listed yet is left out, from a list or alone, while the rooms
// held still change; once one closes, another comes in.
TEST_F(FrameHallTest, TheHallHoldsNoMoreRoomsThanItsBound) {
    constexpr qint32 kMax = TFrameHall::kMaxRooms;
    RoomRecords rooms;
    // The first ten rooms are of type 9, so reaching the bound shows that both lists count towards
    // the same total.
    for (qint32 i = 0; i < kMax; ++i) rooms.push_back(makeRoom(1000 + i, i < 10 ? 9 : 3));
    fillRooms(rooms);
    ASSERT_EQ(frame->roomCount(), kMax);
    EXPECT_NE(frame->get_RoomInfo_InAll(1000 + kMax - 1), nullptr);

    // Two unknown rooms, one for each list, and 1005, which is held already. In the full hall the
    // first two must be refused while the third still takes its new message.
    RoomRecords more = records(makeRoom(1000 + kMax, 3), makeRoom(1000 + kMax + 1, 9), makeRoom(1005, 9));
    more.back()->room_msg = QStringLiteral("changed");
    fillRooms(more);
    EXPECT_EQ(frame->roomCount(), kMax);
    EXPECT_EQ(frame->get_RoomInfo_InAll(1000 + kMax), nullptr);
    EXPECT_EQ(frame->get_RoomInfo_InAll(1000 + kMax + 1), nullptr);
    EXPECT_EQ(frame->get_RoomInfo_InAll(1005)->room_msg, QStringLiteral("changed"));
    const auto alone = makeRoom(1000 + kMax + 2, 3);
    addRoom(alone);
    EXPECT_EQ(frame->get_RoomInfo_InAll(1000 + kMax + 2), nullptr);

    frame->roomAll_Delete(1000 + kMax - 1);
    // The same record that was refused a moment ago is accepted now that a place is free, so a
    // refusal leaves no lasting mark on a room number.
    addRoom(alone);
    EXPECT_NE(frame->get_RoomInfo_InAll(1000 + kMax + 2), nullptr);
    EXPECT_EQ(frame->roomCount(), kMax);
}
