// Two real programs in one group through the test peer: a user applies from
// the group dialog, the creator accepts, the new member chats in the group
// pane, is made a branch manager and leaves; a creator invites, appoints a
// deputy and dismisses him.

#include "ProgramsFixture.h"

#include "TestPeer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace programs {
namespace {

constexpr int kGo = 0;
const QString kGroupDialog = QStringLiteral("TDlgZKUsGrpInfoOpe2");
const QString kGroupButton = QStringLiteral("Btn_BaseTools_6");

class GroupProgramsTest : public ProgramsTest {
protected:
    static QJsonObject inDialog(const QString& cmd, QJsonObject args = {}) {
        args.insert("cmd", cmd);
        args.insert("window", kGroupDialog);
        return args;
    }

    // Waits until p's own group satisfies done.
    static bool groupIs(Program& p, const std::function<bool(const QJsonObject&)>& done, QJsonObject* last = nullptr) {
        return p.waitFor({{"cmd", "groupState"}}, done, kWaitMs, last);
    }

    static bool member(const QJsonObject& s, const QString& user, int branch, int role) {
        return s.value("members").toObject().value(user).toArray() == QJsonArray{branch, role};
    }

    static bool dialogRows(Program& p, const QString& list, int count) {
        return p.waitFor(inDialog("rows", {{"name", list}}),
                         [&](const QJsonObject& r) { return r.value("rows").toArray().size() == count; });
    }

    static bool clickIn(Program& p, const QString& control) {
        return p.waitFor(inDialog("widgets"), [&](const QJsonObject& w) {
            return w.value("controls").toObject().value(control).toObject().value("enabled").toBool();
        }) && p.call(inDialog("click", {{"name", control}})).value("ok").toBool();
    }

    static bool group(Program& p, QJsonObject args) {
        args.insert("cmd", "group");
        return p.call(args).value("ok").toBool();
    }

    static bool paneShows(Program& p, const QString& text) {
        return p.waitFor({{"cmd", "widgets"}}, [&](const QJsonObject& w) {
            return w.value("controls").toObject().value("WBSw_GrpChatInfo").toObject().value("text").toString().contains(text);
        });
    }
};

TEST_F(GroupProgramsTest, AUserAppliesIsAcceptedChatsIsMadeBranchManagerAndLeaves) {
    peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "demo");
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return s.value("page").toBool() && s.value("role").toInt() == 7 && s.value("group").toInt() == 500;
    }));

    // B, in no group, asks for the lists with the group button and applies.
    ASSERT_TRUE(b->call("click", {{"name", kGroupButton}}).value("ok").toBool());
    ASSERT_TRUE(dialogRows(*b, "LstVw_GrpList", 1));
    ASSERT_TRUE(b->call(inDialog("activate", {{"name", "LstVw_GrpList"}, {"row", 0}})).value("ok").toBool());
    ASSERT_TRUE(b->call(inDialog("type", {{"name", "Memo_AppInfo"}, {"text", QStringLiteral("请让我加入")}})).value("ok").toBool());
    ASSERT_TRUE(clickIn(*b, "Btn_Gplist_AppJn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.relay()->groups().group(500)->applications.count("u1002") == 1; },
                                kWaitMs));

    // A, the creator, opens the dialog on the application and accepts it.
    ASSERT_TRUE(a->call("click", {{"name", kGroupButton}}).value("ok").toBool());
    ASSERT_TRUE(dialogRows(*a, "LstVw_BeAppList", 1));
    ASSERT_TRUE(clickIn(*a, "Btn_AgreeVtOrApp"));
    QJsonObject last;
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) {
        return s.value("page").toBool() && s.value("group").toInt() == 500 && s.value("role").toInt() == 4 &&
               s.value("caption").toString() == QStringLiteral("星光棋社 (2/2)");
    }, &last)) << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return member(s, "u1002", 0, 4) && s.value("caption").toString() == QStringLiteral("星光棋社 (2/2)");
    }));

    // B chats in the group pane; A reads the line as text.
    ASSERT_TRUE(b->call("click", {{"name", "SBtn_TBSht_3"}}).value("ok").toBool());
    ASSERT_TRUE(b->call("type", {{"name", "Edit_Chat_Grp"}, {"text", QStringLiteral("大家好<b>!")}}).value("ok").toBool());
    ASSERT_TRUE(b->call("enter-key", {{"name", "Edit_Chat_Grp"}}).value("ok").toBool());
    EXPECT_TRUE(paneShows(*a, QStringLiteral("大家好<b>!")));
    EXPECT_TRUE(paneShows(*b, QStringLiteral("大家好<b>!")));

    // A makes a branch, moves B there and makes him its manager.
    ASSERT_TRUE(group(*a, {{"op", "branch"}, {"name", QStringLiteral("围棋一队")}, {"game", 0}, {"level", 2}}));
    ASSERT_TRUE(groupIs(*b, [](const QJsonObject& s) { return s.value("branches").toObject().value("10") == QStringLiteral("围棋一队"); }));
    ASSERT_TRUE(group(*a, {{"op", "move"}, {"from", 0}, {"to", 10}, {"users", QJsonArray{"u1002"}}}));
    ASSERT_TRUE(group(*a, {{"op", "manager"}, {"branch", 10}, {"user", "u1002"}}));
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) { return s.value("role").toInt() == 5 && member(s, "u1002", 10, 5); }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) { return member(s, "u1002", 10, 5); }));

    // B leaves through the group menu (the question is answered yes).
    ASSERT_TRUE(b->call("group", {{"op", "menu"}, {"entry", "GpMenu_Ext"}}).value("ok").toBool());
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) { return !s.value("page").toBool() && s.value("role").toInt() == 0; }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return !s.value("members").toObject().contains("u1002") &&
               s.value("caption").toString() == QStringLiteral("星光棋社 (1/1)");
    }));
    // The creator has no leave entry at all.
    EXPECT_FALSE(a->call("group", {{"op", "menu"}, {"entry", "GpMenu_Ext"}}).value("ok").toBool());
}

TEST_F(GroupProgramsTest, ACreatorInvitesAppointsAndDismisses) {
    peer.relay()->groups().addGroup(501, QStringLiteral("象棋之家"), "demo");
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(groupIs(*a, [](const QJsonObject& s) { return s.value("page").toBool(); }));

    // The invitation is kept by B's program; the group dialog offers none.
    ASSERT_TRUE(group(*a, {{"op", "invite"}, {"user", "u1002"}, {"note", QStringLiteral("来下棋")}}));
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) { return s.value("invitations").toInt() == 1; }));

    // B applies by the group's id; A accepts.
    ASSERT_TRUE(b->call("click", {{"name", kGroupButton}}).value("ok").toBool());
    ASSERT_TRUE(clickIn(*b, "SBtn_Top_3"));
    ASSERT_TRUE(b->call(inDialog("click", {{"name", "RdBtn_ApGpID"}})).value("ok").toBool());
    ASSERT_TRUE(b->call(inDialog("type", {{"name", "Edt_ApByNm"}, {"text", "501"}})).value("ok").toBool());
    ASSERT_TRUE(b->call(inDialog("type", {{"name", "Memo_AppJnItd"}, {"text", QStringLiteral("收到邀请")}})).value("ok").toBool());
    ASSERT_TRUE(clickIn(*b, "Btn_ToAppJn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.relay()->groups().group(501)->applications.count("u1002") == 1; },
                                kWaitMs));
    ASSERT_TRUE(a->call("click", {{"name", kGroupButton}}).value("ok").toBool());
    ASSERT_TRUE(dialogRows(*a, "LstVw_BeAppList", 1));
    ASSERT_TRUE(clickIn(*a, "Btn_AgreeVtOrApp"));
    ASSERT_TRUE(groupIs(*b, [](const QJsonObject& s) { return s.value("page").toBool() && s.value("role").toInt() == 4; }));

    // A appoints B deputy; B, not the creator, may not appoint anyone.
    ASSERT_TRUE(group(*a, {{"op", "deputy"}, {"users", QJsonArray{"u1002"}}}));
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) { return s.value("role").toInt() == 6 && member(s, "u1002", 0, 6); }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) { return member(s, "u1002", 0, 6); }));
    ASSERT_TRUE(group(*b, {{"op", "deputy"}, {"users", QJsonArray{"demo"}}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("设置副会长")).isEmpty(); }, kWaitMs));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) { return member(s, "demo", 0, 7); }));

    // A dismisses B: B's group page goes, A's group has one member.
    ASSERT_TRUE(group(*a, {{"op", "remove"}, {"users", QJsonArray{"u1002"}}}));
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) { return !s.value("page").toBool() && s.value("role").toInt() == 0; }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return !s.value("members").toObject().contains("u1002") &&
               s.value("caption").toString() == QStringLiteral("象棋之家 (1/1)");
    }));
}

}  // namespace
}  // namespace programs
