// The room frame base: the order of the room's user list, the ready list,
// column clicks, the bet texts and state, and a room freed only once its
// boxes are closed.

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/room/TKXNoSchoolRoomFrame.h"
#include "client/room/TKXPlainRoomFrame.h"
#include "client/room/TKXRoomUserOrder.h"
#include "client/room/TRmUsGmRdyMng.h"
#include "platform/LanguageTexts.h"

#include "ShownToolTip.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>
#include <memory>

namespace room_frame_base_test {

namespace {

// Checks the room frame base and its helpers against a fake host, with no server or real dialogs.
// This helper makes the users, the host owns them by id, and a room asks the host for texts, users
// and dialogs. Calls from the room back to the host end up in two string lists, one for boxes
// shown and one for requests, so the tests read the effects and their order from there. The
// ordering rules are first tested alone on user pointers, then through a room's sorted list. The
// betting tests set up the panel first, then pass in states, records and single bets as if they
// had been received.
std::unique_ptr<TKXGoUserInfo> user(const char* id, qint32 ptf = 0, qint32 group = 0, qint32 country = 86,
                                    qint32 level = 10, qint32 wins = 0, qint32 losses = 0) {
    auto u = std::make_unique<TKXGoUserInfo>();
    u->user_id = QString::fromLatin1(id);
    u->user_nickname = QStringLiteral("nick-") + u->user_id;
    u->ustp_ptf = ptf;
    u->user_orgid = group;
    u->user_countryid = country;
    u->user_level = level;
    u->user_wins = wins;
    u->user_fails = losses;
    u->us_cchs_level = 30 - level;  // another game ranks them the other way
    return u;
}

// A bet strip that records what the room does with it.
class FakeBetStrip final : public QWidget, public TKXRmBetOverview {
public:
    using QWidget::QWidget;
    QWidget* widget() override { return this; }
    // Only the status is kept; it is -1 until the room first fills the strip.
    void ini_BetIf(qint32, const TKXZKRmBetBsInfo& bsif) override { filledStatus = bsif.rbtbs_status; }
    void reSet_Size() override {}
    void bindButtons(std::function<void()> toBet, std::function<void()> betInfo) override {
        toBet_ = std::move(toBet);
        betInfo_ = std::move(betInfo);
    }
    void setToBetEnabled(bool enabled) override { toBetEnabled = enabled; }
    void setBetInfoEnabled(bool enabled) override { betInfoEnabled = enabled; }
    // Stands for a click on the info button. It needs bindButtons() to have run, since calling an
    // empty std::function throws.
    void clickBetInfo() { betInfo_(); }
    qint32 filledStatus = -1;
    bool toBetEnabled = true;
    bool betInfoEnabled = true;

private:
    std::function<void()> toBet_, betInfo_;
};

// Stands in for the main window: lookups are answered from the users and texts held here, while
// dialogs and requests are only recorded for the tests to compare.
class FakeHost final : public TKXGoFrameHost {
public:
    FakeHost()
        : webMsgs_(TKXWebMsgUtil::Context{texts, QStringLiteral("/"), [](const QString& s) { return s; },
                                          [](int) { return QString(); }}) {}

    // Takes ownership and returns a reference that stays valid while the user is in the map,
    // because the object itself does not move. Adding the same id again destroys the earlier user
    // and leaves old references dangling.
    TKXGoUserInfo& add(std::unique_ptr<TKXGoUserInfo> u) {
        TKXGoUserInfo& ref = *u;
        users[u->user_id] = std::move(u);
        return ref;
    }

    const platform::LanguageTexts& langTexts() const override { return texts; }
    const TKXWebMsgUtil& webMsgs() const override { return webMsgs_; }
    // Null until a test adds a user with the id in selfId.
    const TKXGoUserInfo* selfUser() const override { return get_UserInfo_InAll(selfId); }
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override {
        const auto it = users.find(usid);
        return it == users.end() ? nullptr : it->second.get();
    }
    QIcon listIcon(qint32) const override { return {}; }
    // The callback runs before this returns, so it acts while the room's calling method is still
    // on the stack, as events do during a modal box.
    void Show_KXFMsgDlg(const QString& text) override {
        shown << text;
        if (duringBox) duringBox();
    }
    TKXGmFullScrWnd* get_GmFullScrDlg(qint32) const override { return nullptr; }
    QString get_ErrorResultString(qint32 code) const override { return QStringLiteral("error %1").arg(code); }
    void dotrs_ReqUserInfo(const QString& usid, bool) override { log << "info " + usid; }
    QObject* messageTarget() override { return nullptr; }
    void doSet_UsWebScrLvAndIcImgUrl(const QString&, qint32, QString& usscrlv, QString& usimgstr) const override {
        usscrlv.clear();
        usimgstr.clear();
    }
    // The panel is the strip's Qt parent and deletes it; the pointer kept here is for looking only
    // and must not be used once the panel is gone.
    TKXRmBetOverview* crt_RmBetOvew(QWidget& panel) override { return strip = new FakeBetStrip(&panel); }
    void dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opemark) override {
        log << QStringLiteral("ask bets %1 %2").arg(rmid).arg(opemark);
    }
    void showDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo&) override {
        log << QStringLiteral("bet dialog %1").arg(opemark);
    }
    void closeDlg_RmBetIf(qint32 rmid) override { log << QStringLiteral("close bet dialog %1").arg(rmid); }
    void dNet_StsUs_Bet(qint32 toolid) override { log << QStringLiteral("tool used %1").arg(toolid); }
    // Only tool 7 has a name, so a bet with tool 0 has no tool to mention in its announcement.
    QString get_PropsName(qint32 toolid) const override { return toolid == 7 ? QStringLiteral("Flag") : QString(); }
    QString get_PropsCountStr(const QString& name, qint64 count, bool) const override {
        return QStringLiteral("%1 %2").arg(count).arg(name);
    }
    QString bet_area_maxct() const override { return QStringLiteral("3"); }

    // Placeholders are written %1%, with a closing percent sign, unlike the %1 of QString::arg.
    platform::MapLanguageTexts texts{
        {QStringLiteral("USER_ROOMUSER"), QStringLiteral("Users")},
        {QStringLiteral("BET_TBT_NONE"), QStringLiteral("no bets")},
        {QStringLiteral("BET_ERRBYNTEGH"), QStringLiteral("not enough %1%")},
        {QStringLiteral("MNY_COPPER"), QStringLiteral("copper")},
        {QStringLiteral("BET_BTMSG_CTOVF"), QStringLiteral("at most %1%")},
        {QStringLiteral("MSG_OPE_FAIL"), QStringLiteral("failed")},
        {QStringLiteral("ERR_CSCT_12003"), QStringLiteral("changed")},
        {QStringLiteral("VRGM_RESTBKWIN"), QStringLiteral("black")},
        {QStringLiteral("VRGM_RESTWTWIN"), QStringLiteral("white")},
        {QStringLiteral("VRGM_RESTRDWIN"), QStringLiteral("red")},
        {QStringLiteral("ZKGM_WINNAME_CNT"), QStringLiteral("%1% wins")},
        {QStringLiteral("BET_RMBETOK"), QStringLiteral("room %1% side %2% stake%3%")},
        {QStringLiteral("SMAIL_RWD_COP"), QStringLiteral("%1% copper")},
    };
    std::map<QString, std::unique_ptr<TKXGoUserInfo>> users;
    // The tests make themselves the own user by adding a user with this id.
    QString selfId = QStringLiteral("me");
    QStringList shown;
    QStringList log;
    // Empty unless a test sets it, and then a box simply returns at once.
    std::function<void()> duringBox;
    FakeBetStrip* strip = nullptr;

private:
    // Must stay declared after texts: members are built in declaration order, and the constructor
    // hands texts to this one.
    TKXWebMsgUtil webMsgs_;
};

// A room of the given game with its list view.
struct Room {
    explicit Room(FakeHost& host, qint32 chessType = 0) : frame(new TKXPlainRoomFrame(host, chessType, 3)) {
        // The number 12 comes back in the recorded bet requests and in the announcement texts.
        frame->set_RoomNum(12);
    }
    // The QPointer becomes null if the frame was deleted earlier, and deleting null does nothing.
    ~Room() { delete frame.data(); }
    // The user ids in the order the list shows them.
    QStringList order() const {
        QStringList ids;
        // Read through the proxy, which holds the sorted rows; the source model would not show the
        // effect of sorting.
        const QAbstractItemModel& proxy = frame->userProxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            ids << proxy.index(row, TKXRoomUserModel::IdColumn).data().toString();
        return ids;
    }
    QPointer<TKXPlainRoomFrame> frame;
};

}  // namespace

TEST(RoomReadyList, AddsUpdatesAndRemovesUsers) {
    TRmUsGmRdyMng list;
    EXPECT_TRUE(list.add_user(QStringLiteral("a"), false));
    EXPECT_TRUE(list.add_user(QStringLiteral("a"), true));  // an existing user is updated
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(list.is_Ready(QStringLiteral("a")));
    EXPECT_FALSE(list.upd_User(QStringLiteral("b"), true));  // an update never adds
    EXPECT_EQ(list.get_user(QStringLiteral("b")), nullptr);
    // This overload takes the id and the flag together in one record; a null record is refused,
    // and the cast gives the null its pointer type.
    const TKXUserRdyBoolInfo off{QStringLiteral("a"), false};
    EXPECT_TRUE(list.upd_User(&off));
    EXPECT_FALSE(list.upd_User(static_cast<const TKXUserRdyBoolInfo*>(nullptr)));
    EXPECT_FALSE(list.is_Ready(QStringLiteral("a")));
    // The user is added as ready, so the false reading after the next call comes from the reset
    // and not from the starting value.
    list.add_user(QStringLiteral("b"), true);
    list.set_AllUsrCnlRdy();
    EXPECT_FALSE(list.is_Ready(QStringLiteral("b")));
    EXPECT_TRUE(list.del_user(QStringLiteral("b")));
    EXPECT_FALSE(list.del_user(QStringLiteral("b")));
    EXPECT_EQ(list.count(), 1);
}

// Each case sets two users against each other so that one rule decides, and checks compare() in
// both directions.
TEST(RoomUserOrder, TheFirstRuleThatSeparatesTwoUsersDecides) {
    TRmUsGmRdyMng ready;
    ready.add_user(QStringLiteral("r"), true);
    // The values of low and high are spread on purpose: low has level 5, 9 wins and 1 loss, high
    // has level 20, 3 wins and 7 losses. The group users carry countries that would order them
    // differently from their group ids.
    const auto owner = user("o"), first = user("f"), second = user("s"), rdy = user("r"), mng = user("m", 8),
               cmng = user("c", 9), self = user("me"), low = user("low", 0, 0, 1, 5, 9, 1),
               high = user("high", 0, 0, 2, 20, 3, 7), grp = user("g", 0, 450, 1), grp2 = user("g2", 0, 420, 99),
               mine = user("mine", 0, 500, 300);
    TKXRoomUserOrder base;
    base.ownerId = QStringLiteral("o");
    base.firstPlayerId = QStringLiteral("f");
    base.secondPlayerId = QStringLiteral("s");
    // The order keeps a pointer to the ready list, so the list has to outlive it.
    base.ready = &ready;
    base.selfId = QStringLiteral("me");
    base.ascending = true;
    struct Case {
        const char* what;
        const TKXGoUserInfo* a;
        const TKXGoUserInfo* b;
        std::function<void(TKXRoomUserOrder&)> set;
        int expected;  // the sign of compare(a, b)
    };
    const auto none = [](TKXRoomUserOrder&) {};
    const auto gaming = [](TKXRoomUserOrder& o) { o.gaming = true; };
    // Column and direction are captured by value, because the returned function is called after
    // this one has ended.
    const auto column = [](int c, bool asc) {
        return [c, asc](TKXRoomUserOrder& o) {
            o.column = c;
            o.ascending = asc;
        };
    };
    // The rows run from the strongest rule to the weakest: owner, players during a game, ready
    // users outside one, managers, the own user, then the clicked column. In the default order a
    // group id replaces the country: 450 against country 1 puts grp after low, and 420 against 450
    // puts grp2 before grp although its country is 99 against 1.
    const Case cases[] = {
        {"owner before a player", owner.get(), first.get(), gaming, -1},
        {"owner before a manager", mng.get(), owner.get(), none, 1},
        {"in a game the first player first", second.get(), first.get(), gaming, 1},
        {"in a game the second before a ready user", second.get(), rdy.get(), gaming, -1},
        {"in a game readiness does not count", rdy.get(), low.get(), gaming, 1},
        {"outside a game ready users first", low.get(), rdy.get(), none, 1},
        {"outside a game players are not special", first.get(), low.get(), none, 1},
        {"managers first", low.get(), mng.get(), none, 1},
        {"contest managers and managers alike", mng.get(), cmng.get(), none, 0},
        {"the own user after managers", self.get(), cmng.get(), none, 1},
        {"the own user before others", low.get(), self.get(), none, 1},
        {"level ascending", high.get(), low.get(), column(1, true), 1},
        {"level descending", high.get(), low.get(), column(1, false), -1},
        {"wins ascending", low.get(), high.get(), column(2, true), 1},
        {"losses descending", low.get(), high.get(), column(3, false), 1},
        {"equal values in the column", mng.get(), cmng.get(), column(2, true), 0},
        {"default: group id, else country", grp.get(), low.get(), none, 1},
        {"default descending", grp.get(), low.get(), column(0, false), -1},
        {"default: groups among themselves", grp2.get(), grp.get(), none, -1},
        {"a missing user is equal to anybody", nullptr, owner.get(), none, 0},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy, so a game flag or a column set in one row cannot reach
        // the next.
        TKXRoomUserOrder order = base;
        c.set(order);
        const int got = order.compare(c.a, c.b);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.what;
        // Swapping the users must flip the sign. A sort that gets the same answer both ways round
        // has no valid order to work with.
        const int back = order.compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.expected) << c.what << " (reversed)";
    }
    // Members of the own group first, in either direction.
    base.selfGroup = 500;
    for (bool asc : {true, false}) {
        base.ascending = asc;
        // By the default rule, ascending, group 500 would come after country 1; the own group
        // outranks that and ignores the direction.
        EXPECT_LT(base.compare(&*mine, &*low), 0) << asc;
    }
    // The clicked column is read for the room's game.
    TKXRoomUserOrder chess = base;
    chess.column = 1;
    chess.ascending = true;
    chess.chessType = 1;
    // In this game the level is 30 minus the ordinary one: high has 10 and low has 25, so high now
    // comes first when ascending. With the ordinary levels, 20 and 5, it would come last.
    EXPECT_LT(chess.compare(&*high, &*low), 0);
}

TEST(RoomUserOrder, EachKindOfRoomListsItsUsersInItsOwnOrder) {
    // Countries 1 to 7 in this order; m is a manager of the own group.
    const auto o = user("o", 0, 0, 1), me = user("me", 0, 450, 2), f = user("f", 0, 0, 3), m = user("m", 8, 450, 4),
               h = user("h", 0, 0, 5), k = user("k", 0, 0, 6), x = user("x", 0, 0, 7);
    // Given in alphabetical order, which none of the expected lists repeats. The contest list is
    // its exact reverse.
    const std::vector<const TKXGoUserInfo*> given{f.get(), h.get(), k.get(), m.get(), me.get(), o.get(), x.get()};
    // Two raised hands, one of them from the user with the highest country, so hands and country
    // pull apart.
    const QSet<QString> hands{QStringLiteral("h"), QStringLiteral("x")};
    using Kind = TKXRoomUserOrder::Kind;
    struct Case {
        const char* what;
        Kind kind;
        bool teacherIn;
        QStringList expected;
    };
    // In the play row the rest follow by country descending, since no direction is set here: x 7,
    // k 6, h 5. In the last row f, k and o keep the order they were given in, where country
    // descending would give k, f, o.
    const Case cases[] = {
        {"play: owner, player, manager, own user, then by country",
         Kind::Play,
         true,
         {"o", "f", "m", "me", "x", "k", "h"}},
        {"broadcast: commentator, own user, own group, then by country",
         Kind::Broadcast,
         true,
         {"o", "me", "m", "x", "k", "h", "f"}},
        {"contest: by name, last first", Kind::Contest, true, {"x", "o", "me", "m", "k", "h", "f"}},
        {"school: teacher, own user, microphone, hands, own group",
         Kind::School,
         true,
         {"o", "me", "k", "h", "x", "m", "f"}},
        {"school without a lesson: own user, hands, own group",
         Kind::School,
         false,
         {"me", "h", "x", "m", "f", "k", "o"}},
    };
    for (const Case& c : cases) {
        TKXRoomUserOrder order;
        order.kind = c.kind;
        // Without a teacher both the owner and the microphone holder are empty, so o and k lose
        // their places and fall back among the rest.
        order.ownerId = c.teacherIn ? QStringLiteral("o") : QString();
        // A game is on in every case, yet f moves up only in the play room; in the broadcast room
        // it ends last with country 3.
        order.gaming = true;
        order.firstPlayerId = QStringLiteral("f");
        order.selfId = QStringLiteral("me");
        order.selfGroup = 450;
        order.micHolderId = c.teacherIn ? QStringLiteral("k") : QString();
        order.hands = &hands;
        std::vector<const TKXGoUserInfo*> users = given;
        // A stable sort keeps users that compare equal in the order given, which makes the
        // expected lists exact.
        std::stable_sort(users.begin(), users.end(),
                         [&](const TKXGoUserInfo* a, const TKXGoUserInfo* b) { return order.compare(a, b) < 0; });
        QStringList ids;
        for (const TKXGoUserInfo* u : users) ids << u->user_id;
        EXPECT_EQ(ids, c.expected) << c.what;
    }
    // The level column of a school room compares the scores of the game.
    TKXRoomUserOrder school;
    school.kind = Kind::School;
    school.column = 1;
    school.ascending = true;
    school.chessType = 1;
    auto lowScore = user("ls", 0, 0, 1, 5), highScore = user("hs", 0, 0, 1, 25);
    // The scores agree with the ordinary levels, 5 and 25, but the levels for this game are 25 and
    // 5. Ascending by score puts lowScore first, ascending by level puts it last, so the two kinds
    // of room must disagree.
    lowScore->usScore_CC = 100;
    highScore->usScore_CC = 900;
    EXPECT_LT(school.compare(lowScore.get(), highScore.get()), 0);
    school.kind = Kind::Play;
    EXPECT_GT(school.compare(lowScore.get(), highScore.get()), 0);

    // Colours in every kind of room: grey rows for users the hall does not
    // know and the level in its colour.
    const QColor grey(128, 128, 128);
    for (Kind kind : {Kind::Play, Kind::Broadcast, Kind::Contest, Kind::School}) {
        TKXRoomUserOrder order;
        order.kind = kind;
        EXPECT_EQ(order.cellColour(nullptr, TKXRoomUserModel::WinsColumn), std::optional(grey));
        EXPECT_FALSE(order.cellColour(o.get(), TKXRoomUserModel::WinsColumn));
        const auto level = order.cellColour(o.get(), TKXRoomUserModel::LevelColumn);
        // Stops the test here if there is no colour, because reading an empty optional on the next
        // line would be undefined.
        ASSERT_TRUE(level.has_value());
        EXPECT_NE(*level, grey);
    }
    // Clicks sort from three rows in play rooms, two in broadcast rooms
    // (not by name), four in school rooms, never in contest rooms.
    const std::tuple<Kind, int, int, bool> clicks[] = {
        {Kind::Play, 0, 3, true},       {Kind::Play, 1, 2, false},  {Kind::Broadcast, 1, 2, true},
        {Kind::Broadcast, 0, 9, false}, {Kind::School, 0, 4, true}, {Kind::School, 3, 3, false},
        {Kind::Contest, 1, 9, false},
    };
    for (const auto& [kind, column, rows, sorts] : clicks) {
        TKXRoomUserOrder order;
        order.kind = kind;
        EXPECT_EQ(order.sortsOnClick(column, rows), sorts) << int(kind) << ' ' << column << ' ' << rows;
    }
}

TEST(RoomUserList, ColumnClicksSortFromThreeRowsAndFlipTheDirection) {
    FakeHost host;
    host.add(user("me", 0, 0, 86, 10));
    // User a has level 15 and country 3, b has level 5 and country 1, so ascending order puts b
    // first by either value and descending puts a first.
    host.add(user("a", 0, 0, 3, 15, 1));
    host.add(user("b", 0, 0, 1, 5, 9));
    Room room(host);
    room.frame->add_user(host.get_UserInfo_InAll(QStringLiteral("a")), false);
    room.frame->add_user(host.get_UserInfo_InAll(QStringLiteral("b")), false);
    // Two rows: a click changes nothing.
    room.frame->doUs_LstVw_AllColumnClick(1);
    EXPECT_EQ(room.order(), (QStringList{"a", "b"}));
    room.frame->add_user(host.selfUser(), false);
    // The heading of the first column carries the number of users, so it has to change with each
    // one added.
    EXPECT_EQ(room.frame->userModel().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Users(3)"));
    // Three rows: the first click sorts ascending by level, the own user first.
    room.frame->doUs_LstVw_AllColumnClick(1);
    EXPECT_EQ(room.order(), (QStringList{"me", "b", "a"}));
    // The name column goes back to the default order, now descending by country.
    room.frame->doUs_LstVw_AllColumnClick(0);
    EXPECT_EQ(room.order(), (QStringList{"me", "a", "b"}));
    room.frame->doUs_LstVw_AllColumnClick(0);
    // A second click on the same column turns the direction round: ascending by country gives b
    // with 1 before a with 3.
    EXPECT_EQ(room.order(), (QStringList{"me", "b", "a"}));
    // Ready users go up, even above the own user, and carry the ready icon.
    room.frame->dRec_UsRdyIf({QStringLiteral("a")});
    room.frame->doUs_LstVw_Update_ReRdy();
    EXPECT_EQ(room.order(), (QStringList{"a", "me", "b"}));
    EXPECT_EQ(room.frame->userModel().rowIcon(room.frame->doUs_LstVw_GetUsItem(QStringLiteral("a"))),
              TKXGoFrameInterface::kIconReady);
    EXPECT_EQ(room.frame->userModel().rowIcon(room.frame->doUs_LstVw_GetUsItem(QStringLiteral("b"))), -1);
    // The room owner goes above them.
    room.frame->doRec_UsOwnerId(QStringLiteral("b"));
    room.frame->doUs_LstVw_ReDrawAll();
    EXPECT_EQ(room.order(), (QStringList{"b", "a", "me"}));
    // Only a was reported as ready, so the own user is not, although it stands in the same list.
    EXPECT_FALSE(room.frame->is_SelfInGmRdy());
    // A user who leaves leaves the list and the ready list.
    room.frame->del_user(QStringLiteral("a"));
    EXPECT_EQ(room.order(), (QStringList{"b", "me"}));
    EXPECT_EQ(room.frame->readyList().get_user(QStringLiteral("a")), nullptr);
}

TEST(RoomUserList, ADoubleClickAsksForTheUserAndRestsTheList) {
    FakeHost host;
    host.add(user("me"));
    host.add(user("a"));
    Room room(host);
    room.frame->add_user(host.get_UserInfo_InAll(QStringLiteral("a")), false);
    // The handler takes an index of the sorted proxy, as the view would pass it, not one of the
    // source model.
    const QModelIndex row = room.frame->userProxy().index(0, 0);
    room.frame->ListView_UsInfo_AllDblClick(row);
    EXPECT_EQ(host.log, QStringList{QStringLiteral("info a")});
    // The request goes out once and the list is disabled, so Qt delivers no further clicks to it
    // for now.
    EXPECT_FALSE(room.frame->ListView_Users->isEnabled());
}

// A nickname is the user's own text: the list's tool tip shows its markup as
// typed.
TEST(RoomUserList, TheToolTipShowsTheNicknameAsTyped) {
    FakeHost host;
    host.add(user("me"));
    TKXGoUserInfo& marked = host.add(user("a"));
    // Mixes tags, an entity and a bare less-than sign. Read as rich text, the tags would vanish
    // and the entity would turn into a single character, so the comparison below would fail.
    marked.user_nickname = QStringLiteral("<b>黑</b><img src=\"x.png\"><a href=\"http://x\">白</a> &amp; 1 < 2");
    Room room(host);
    room.frame->add_user(&marked, false);
    const QModelIndex nick = room.frame->userProxy().index(0, TKXRoomUserModel::NickColumn);
    EXPECT_EQ(testsupport::shownToolTip(nick.data(Qt::ToolTipRole).toString()), marked.user_nickname);
}

TEST(RoomBets, ErrorAndSideTexts) {
    FakeHost host;
    // Two rooms of different games share one host, so the differing side names come from the game
    // type alone.
    Room go(host, 0), cchs(host, 1);
    // Code 12003 joins two texts, 12004 puts the currency name into its placeholder and 12007 the
    // host's limit of 3. Code 12009 has no text and gives an empty string.
    const std::pair<qint32, const char*> errors[] = {
        {12001, "no bets"}, {12003, "failed ！ changed"}, {12004, "not enough copper"}, {12007, "at most 3"},
        {12009, ""},
    };
    for (const auto& [code, text] : errors) EXPECT_EQ(go.frame->get_RmBetErr_ShowMsg(code), QString::fromUtf8(text));
    EXPECT_EQ(go.frame->get_BetDrt_ShowStr(1), QStringLiteral("【 black 】"));
    EXPECT_EQ(go.frame->get_BetDrt_ShowStr(2), QStringLiteral("【 white 】"));
    EXPECT_EQ(cchs.frame->get_BetDrt_ShowStr(1), QStringLiteral("【 red 】"));
    EXPECT_EQ(cchs.frame->get_BetDrt_ShowStr(2), QStringLiteral("【 black 】"));
    EXPECT_EQ(go.frame->get_BetDrt_ShowStr(3), QString());
    // An unknown code shows no box.
    go.frame->do_RmBet_RecToBetErr(12009);
    // The expression comes to 12001, which has a text, so exactly one box appears after the silent
    // code before it.
    go.frame->do_RmBet_RecToBetErr(12002 - 1);
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("no bets")});
}

TEST(RoomBets, ANewBettingPeriodDropsTheKeptRecordAndOnlyOwnBetsAreAnnounced) {
    FakeHost host;
    host.add(user("me"));
    Room room(host);
    QPointer<QWidget> panel = new QWidget(room.frame);
    // The panel has to be handed over before the first state arrives, since the strip is created
    // inside it.
    room.frame->do_RmBet_IniCtrl(panel, nullptr);
    TKXZKRmBetBsInfo state;
    state.rbtbs_arct = 1;
    state.rbtbs_status = 2;
    room.frame->do_RmBet_RcBsIf(&state);
    ASSERT_NE(host.strip, nullptr);
    EXPECT_EQ(host.strip->filledStatus, 2);
    // No record yet: the request asks the server and rests the buttons.
    host.strip->clickBetInfo();
    // The button stays closed while the answer is awaited and opens again when the record arrives
    // below.
    EXPECT_FALSE(host.strip->betInfoEnabled);
    TKXZKRmBetClrInfo record;
    // Status 3 in the record closes the bet button; the later test with status 2 leaves it open in
    // a room that takes bets.
    record.rbtcrf_status = 3;
    record.rbtcrf_fstnk = QStringLiteral("Lin");
    room.frame->do_RmBet_RecClrIf(2, &record);
    EXPECT_TRUE(host.strip->betInfoEnabled);
    EXPECT_FALSE(host.strip->toBetEnabled);
    host.strip->clickBetInfo();
    // With a record present the side text uses the player's name from it; without one, side 1
    // reads as the colour.
    EXPECT_EQ(room.frame->get_BetDrt_ShowStr(1), QStringLiteral("Lin wins"));
    // A new period: the record goes, the room's bet dialog closes, the next request asks again.
    room.frame->do_RmBet_RcBsIf(&state);
    EXPECT_EQ(room.frame->betRecord(), nullptr);
    host.strip->clickBetInfo();
    // The first entry comes from the first state, which already closes the dialog. The record's
    // arrival and the second click together add one dialog entry and no new request; the second
    // request follows only after the new period has dropped the record.
    EXPECT_EQ(host.log, (QStringList{"close bet dialog 12", "ask bets 12 2", "bet dialog 2", "close bet dialog 12",
                                     "ask bets 12 2"}));
    // Only the own bets in an area are announced.
    host.log.clear();
    // The own user's change with 0 as first argument stays silent, and so does the next one, which
    // has 1 but belongs to somebody else.
    room.frame->do_RmBet_BsIfChg(0, 2, QStringLiteral("me"), QStringLiteral("nick-me"), 1, QStringLiteral("500"), 7);
    room.frame->do_RmBet_BsIfChg(1, 2, QStringLiteral("x"), QStringLiteral("other"), 1, QStringLiteral("500"), 7);
    EXPECT_TRUE(host.shown.isEmpty());
    // The stake is grouped as 1,500 and tool 7 adds one Flag. In the next call the stake is no
    // number and the tool is 0, so the bracketed part is left out altogether.
    room.frame->do_RmBet_BsIfChg(1, 2, QStringLiteral("me"), QStringLiteral("nick-me"), 2, QStringLiteral("1500"), 7);
    room.frame->do_RmBet_BsIfChg(1, 2, QStringLiteral("me"), QStringLiteral("nick-me"), 1, QStringLiteral("x"), 0);
    // The tool is reported to the host for both own bets, even when its id is 0.
    EXPECT_EQ(host.log, (QStringList{"tool used 7", "tool used 0"}));
    EXPECT_EQ(host.shown, (QStringList{QStringLiteral("room 12 side 【 white 】 stake 『 1,500 copper ；1 Flag 』"),
                                       QStringLiteral("room 12 side 【 black 】 stake")}));
    // A room without bets hides its panel.
    TKXZKRmBetBsInfo closed;
    room.frame->do_RmBet_RcBsIf(&closed);
    EXPECT_TRUE(panel->isHidden());
}

// A room that says whether its game still takes bets.
class BettingRoom final : public TKXNoSchoolRoomFrame {
public:
    BettingRoom(TKXGoFrameHost& host, bool takesBets) : TKXNoSchoolRoomFrame(host), takesBets_(takesBets) {
        set_RoomNum(12);
    }
    // The one answer the test varies; the other overrides do nothing or return fixed values.
    bool can_CntinBet() const override { return takesBets_; }
    void reset_GoImg(const TKXGoResourceMIX&) override {}
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmGamePlay; }
    void update_user(const TKXGoUserInfo&) override {}
    qint32 get_ChessType() const override { return 0; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString&) override {}
    void exit_Room() override {}
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override { return {}; }

private:
    bool takesBets_;
};

TEST(RoomBets, ARoomThatNoLongerTakesBetsKeepsItsBetButtonClosed) {
    // The true round is the control: it shows that the same messages leave the button open when
    // the room takes bets.
    for (const bool takesBets : {true, false}) {
        // Declared before the room so that it is destroyed after it, since the room works with a
        // reference to its host.
        FakeHost host;
        host.add(user("me"));
        BettingRoom room(host, takesBets);
        auto* panel = new QWidget(&room);
        room.do_RmBet_IniCtrl(panel, nullptr);
        TKXZKRmBetBsInfo state;
        state.rbtbs_arct = 1;
        state.rbtbs_status = 2;
        room.do_RmBet_RcBsIf(&state);
        ASSERT_NE(host.strip, nullptr);
        EXPECT_EQ(host.strip->toBetEnabled, takesBets);
        // Opened by hand, so that in the closed case the next message has to close it again
        // instead of finding it closed.
        host.strip->toBetEnabled = true;
        // A bet by another user is not announced but still sets the bet button anew.
        room.do_RmBet_BsIfChg(1, 2, QStringLiteral("x"), QStringLiteral("other"), 1, QStringLiteral("500"), 0);
        EXPECT_EQ(host.strip->toBetEnabled, takesBets);
        TKXZKRmBetClrInfo record;
        record.rbtcrf_status = 2;
        room.do_RmBet_RecClrIf(1, &record);
        EXPECT_EQ(host.strip->toBetEnabled, takesBets);
    }
}

TEST(RoomLifetime, ARoomClosedWhileItsBoxIsOpenIsFreedWhenTheBoxCloses) {
    FakeHost host;
    // Has no parent, so nothing but the release under test frees it, and the frame goes with it as
    // its child.
    auto* container = new QWidget;
    auto* frame = new TKXPlainRoomFrame(host, 0, 2, container);
    // Becomes null when the container is deleted, so the test can ask about its life without
    // touching freed memory.
    QPointer<QWidget> sheet(container);
    bool aliveInBox = false;
    host.duringBox = [&] {
        frame->release_WithContainer(container);
        // Carries out any pending deleteLater() right away. Had the release already scheduled one,
        // the container would be gone here, under a method that is still running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInBox = !sheet.isNull();
    };
    // Shows the error box, which runs the callback above; the room must survive until this call
    // has returned.
    frame->dRec_GmRdyCnl_Err(5);
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("error 5")});
    EXPECT_TRUE(aliveInBox);
    // With the box closed the deletion is now due, and this delivers it without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

}  // namespace room_frame_base_test
