// Two real programs in one group through the test peer: a user applies from
// the group dialog, the creator accepts, the new member chats in the group
// pane, is made a branch manager in the settings dialog and leaves; a creator
// invites, appoints a deputy in the settings dialog, the server refuses the
// deputy a branch, and the creator revokes and dismisses him. A member who
// logs in and out while the creator's group page is open moves in its tree
// and its count of members online. The page names members by nickname.

#include "ProgramsFixture.h"

#include "TestPeer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace programs {
namespace {

const QString kGroupDialog = QStringLiteral("TDlgZKUsGrpInfoOpe2");
const QString kGroupButton = QStringLiteral("Btn_BaseTools_6");

class GroupProgramsTest : public ProgramsTest {
protected:
    static QJsonObject inDialog(const QString& cmd, QJsonObject args = {}, const QString& window = kGroupDialog) {
        args.insert("cmd", cmd);
        args.insert("window", window);
        return args;
    }

    // Waits until p's own group satisfies done.
    static bool groupIs(Program& p, const std::function<bool(const QJsonObject&)>& done, QJsonObject* last = nullptr) {
        return p.waitFor({{"cmd", "groupState"}}, done, kWaitMs, last);
    }

    static bool member(const QJsonObject& s, const QString& user, int branch, int role) {
        return s.value("members").toObject().value(user).toArray() == QJsonArray{branch, role};
    }

    static bool dialogRowsIn(Program& p, const QString& list, int count) {
        return p.waitFor(inDialog("rows", {{"name", list}}, kGroupSettings),
                         [&](const QJsonObject& r) { return r.value("rows").toArray().size() == count; });
    }

    static bool dialogRows(Program& p, const QString& list, int count) {
        return p.waitFor(inDialog("rows", {{"name", list}}),
                         [&](const QJsonObject& r) { return r.value("rows").toArray().size() == count; });
    }

    static bool clickIn(Program& p, const QString& control, const QString& window = kGroupDialog) {
        return p.waitFor(inDialog("widgets", {}, window), [&](const QJsonObject& w) {
            return w.value("controls").toObject().value(control).toObject().value("enabled").toBool();
        }) && p.call(inDialog("click", {{"name", control}}, window)).value("ok").toBool();
    }

    // Selects the row of a settings list that shows nick, once it is there.
    static bool chooseIn(Program& p, const QString& list, const QString& nick) {
        int row = -1;
        const bool listed = p.waitFor(inDialog("rows", {{"name", list}}, kGroupSettings), [&](const QJsonObject& r) {
            const QJsonArray rows = r.value("rows").toArray();
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].toArray().at(1).toString() == nick) row = i;
            return row >= 0;
        });
        return listed &&
               p.call(inDialog("activate", {{"name", list}, {"row", row}}, kGroupSettings)).value("ok").toBool();
    }

    static bool openSettings(Program& p) {
        return p.call("group", {{"op", "menu"}, {"entry", "GpMenu_Set"}}).value("ok").toBool() &&
               p.waitFor(inDialog("widgets", {}, kGroupSettings),
                         [](const QJsonObject& w) { return w.value("ok").toBool(); });
    }

    static void shot(Program& p, const QString& name) {
        QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
        EXPECT_TRUE(p.call(inDialog("grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + ".png"}},
                                    kGroupSettings))
                        .value("ok")
                        .toBool());
    }

    static bool typeIn(Program& p, const QString& field, const QString& text) {
        return p.call(inDialog("type", {{"name", field}, {"text", text}}, kGroupSettings)).value("ok").toBool();
    }

    static bool group(Program& p, QJsonObject args) {
        args.insert("cmd", "group");
        return p.call(args).value("ok").toBool();
    }

    static bool paneShows(Program& p, const QString& text) {
        return p.waitFor({{"cmd", "widgets"}}, [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("WBSw_GrpChatInfo")
                .toObject()
                .value("text")
                .toString()
                .contains(text);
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
    ASSERT_TRUE(b->call(inDialog("type", {{"name", "Memo_AppInfo"}, {"text", QStringLiteral("请让我加入")}}))
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(clickIn(*b, "Btn_Gplist_AppJn"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return peer.relay()->groups().group(500)->applications.count("u1002") == 1; }, kWaitMs));

    // A, the creator, opens the dialog on the application and accepts it.
    ASSERT_TRUE(a->call("click", {{"name", kGroupButton}}).value("ok").toBool());
    ASSERT_TRUE(dialogRows(*a, "LstVw_BeAppList", 1));
    ASSERT_TRUE(clickIn(*a, "Btn_AgreeVtOrApp"));
    QJsonObject last;
    EXPECT_TRUE(groupIs(
        *b,
        [](const QJsonObject& s) {
            return s.value("page").toBool() && s.value("group").toInt() == 500 && s.value("role").toInt() == 4 &&
                   s.value("caption").toString() == QStringLiteral("星光棋社 (2/2)");
        },
        &last))
        << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return member(s, "u1002", 0, 4) && s.value("caption").toString() == QStringLiteral("星光棋社 (2/2)");
    }));

    // B chats in the group pane; A reads the line as text.
    ASSERT_TRUE(b->call("click", {{"name", "SBtn_TBSht_3"}}).value("ok").toBool());
    ASSERT_TRUE(
        b->call("type", {{"name", "Edit_Chat_Grp"}, {"text", QStringLiteral("大家好<b>!")}}).value("ok").toBool());
    ASSERT_TRUE(b->call("enter-key", {{"name", "Edit_Chat_Grp"}}).value("ok").toBool());
    EXPECT_TRUE(paneShows(*a, QStringLiteral("大家好<b>!")));
    EXPECT_TRUE(paneShows(*b, QStringLiteral("大家好<b>!")));

    // In the settings dialog A makes a branch, moves B there and makes him its manager.
    const QString nickB = peer.relay()->groups().group(500)->members.at("u1002").nick;
    ASSERT_TRUE(openSettings(*a));
    ASSERT_TRUE(clickIn(*a, "SBtn_Lft_3", kGroupSettings));
    ASSERT_TRUE(typeIn(*a, "Edit_BAD_Name", QStringLiteral("围棋一队")));
    ASSERT_TRUE(clickIn(*a, "SBtn_Bch_Add", kGroupSettings));
    ASSERT_TRUE(groupIs(*b, [](const QJsonObject& s) {
        return s.value("branches").toObject().value("10") == QStringLiteral("围棋一队");
    }));
    ASSERT_TRUE(clickIn(*a, "SBtn_Lft_4", kGroupSettings));
    ASSERT_TRUE(chooseIn(*a, "LstVw_BHUS_All", nickB));
    ASSERT_TRUE(clickIn(*a, "SBtn_BHUS_TrsRight", kGroupSettings));
    ASSERT_TRUE(clickIn(*a, "SBtn_BhUser_Add", kGroupSettings));
    ASSERT_TRUE(groupIs(*b, [](const QJsonObject& s) { return member(s, "u1002", 10, 4); }));
    ASSERT_TRUE(clickIn(*a, "SBtn_Lft_5", kGroupSettings));
    ASSERT_TRUE(chooseIn(*a, "LstVw_BMG_NUsList", nickB));
    ASSERT_TRUE(clickIn(*a, "SBtn_BMG_TrsBtm", kGroupSettings));
    ASSERT_TRUE(clickIn(*a, "SBtn_BhAdmin_Set", kGroupSettings));
    EXPECT_TRUE(
        groupIs(*b, [](const QJsonObject& s) { return s.value("role").toInt() == 5 && member(s, "u1002", 10, 5); }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) { return member(s, "u1002", 10, 5); }));
    EXPECT_TRUE(dialogRowsIn(*a, "LstVw_BMG_NAdm", 1));
    shot(*a, "programsGroupSettings_branchManager");

    // A mails the group from the last page; B's program opens on the mail.
    ASSERT_TRUE(clickIn(*a, "SBtn_Lft_7", kGroupSettings));
    ASSERT_TRUE(typeIn(*a, "Edt_Sd_Title", QStringLiteral("周六活动")));
    ASSERT_TRUE(typeIn(*a, "RhEdt_MsgGpSd", QStringLiteral("晚上八点下棋")));
    ASSERT_TRUE(clickIn(*a, "SBtn_MsgGpSd", kGroupSettings));
    EXPECT_TRUE(a->waitFor(inDialog("widgets", {}, kGroupSettings), [](const QJsonObject& w) {
        return w.value("controls")
            .toObject()
            .value("Lbl_MsgGpSd_Nt")
            .toObject()
            .value("text")
            .toString()
            .startsWith(QStringLiteral("邮件已发出"));
    }));
    EXPECT_TRUE(b->waitFor(inDialog("widgets", {}, QStringLiteral("TDlgZKUserMail")), [](const QJsonObject& w) {
        return w.value("controls").toObject().value("Edt_Mct_Title").toObject().value("text").toString() ==
               QStringLiteral("周六活动");
    }));

    // B, now a branch manager, sees only the member page of his own branch.
    ASSERT_TRUE(openSettings(*b));
    QJsonObject seen;
    EXPECT_TRUE(b->waitFor(
        inDialog("widgets", {}, kGroupSettings),
        [](const QJsonObject& w) {
            const QJsonObject c = w.value("controls").toObject();
            return c.value("SBtn_Lft_4").toObject().value("visible").toBool() &&
                   !c.value("SBtn_Lft_3").toObject().value("visible").toBool() &&
                   !c.value("CBox_BHUS_Sel").toObject().value("enabled").toBool();
        },
        kWaitMs, &seen))
        << QJsonDocument(seen).toJson().toStdString();
    EXPECT_TRUE(dialogRowsIn(*b, "LstVw_BHUS_Ndm", 1));

    // B leaves through the group menu (the question is answered yes).
    ASSERT_TRUE(b->call("group", {{"op", "menu"}, {"entry", "GpMenu_Ext"}}).value("ok").toBool());
    EXPECT_TRUE(
        groupIs(*b, [](const QJsonObject& s) { return !s.value("page").toBool() && s.value("role").toInt() == 0; }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return !s.value("members").toObject().contains("u1002") &&
               s.value("caption").toString() == QStringLiteral("星光棋社 (1/1)");
    }));
    // The creator has no leave entry at all.
    EXPECT_FALSE(a->call("group", {{"op", "menu"}, {"entry", "GpMenu_Ext"}}).value("ok").toBool());
}

// Members put in the group before anybody logged in go by their nicknames
// on the group page, not by their ids.
TEST_F(GroupProgramsTest, TheGroupPageNamesMembersByTheirNicknames) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "demo");
    g.members["u1002"] = {peer.relay()->nicknameOf("u1002"), 0, 4};
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    QJsonObject last;
    EXPECT_TRUE(groupIs(
        *a,
        [](const QJsonObject& s) {
            QStringList names;
            for (const QJsonValue& v : s.value("treeTexts").toArray()) names << v.toString();
            names.sort();
            return names == QStringList{"Demo", "Ruoshui"};
        },
        &last))
        << QJsonDocument(last).toJson().toStdString();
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
    ASSERT_TRUE(b->call(inDialog("type", {{"name", "Memo_AppJnItd"}, {"text", QStringLiteral("收到邀请")}}))
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(clickIn(*b, "Btn_ToAppJn"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return peer.relay()->groups().group(501)->applications.count("u1002") == 1; }, kWaitMs));
    ASSERT_TRUE(a->call("click", {{"name", kGroupButton}}).value("ok").toBool());
    ASSERT_TRUE(dialogRows(*a, "LstVw_BeAppList", 1));
    ASSERT_TRUE(clickIn(*a, "Btn_AgreeVtOrApp"));
    ASSERT_TRUE(
        groupIs(*b, [](const QJsonObject& s) { return s.value("page").toBool() && s.value("role").toInt() == 4; }));

    // A appoints B deputy in the settings dialog; B, not the creator, may not appoint anyone.
    const QString nickB = peer.relay()->groups().group(501)->members.at("u1002").nick;
    ASSERT_TRUE(openSettings(*a));
    ASSERT_TRUE(chooseIn(*a, "LstVw_DM_AllUs", nickB));
    ASSERT_TRUE(clickIn(*a, "SBtn_DpMng_TrsRight", kGroupSettings));
    ASSERT_TRUE(clickIn(*a, "SBtn_DpMng_Add", kGroupSettings));
    EXPECT_TRUE(
        groupIs(*b, [](const QJsonObject& s) { return s.value("role").toInt() == 6 && member(s, "u1002", 0, 6); }));
    EXPECT_TRUE(dialogRowsIn(*a, "LstVw_DM_Ndm", 1));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) { return member(s, "u1002", 0, 6); }));
    ASSERT_TRUE(group(*b, {{"op", "deputy"}, {"users", QJsonArray{"demo"}}}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("设置副会长")).isEmpty(); }, kWaitMs));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) { return member(s, "demo", 0, 7); }));

    // The server no longer counts B a deputy, but B's program does not know:
    // his new branch is refused and the refusal is shown in his dialog.
    ASSERT_TRUE(openSettings(*b));
    peer.relay()->groups().group(501)->members.at("u1002").role = 4;
    ASSERT_TRUE(typeIn(*b, "Edit_BAD_Name", QStringLiteral("象棋二队")));
    ASSERT_TRUE(clickIn(*b, "SBtn_Bch_Add", kGroupSettings));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("创建分部")).isEmpty(); }, kWaitMs));
    EXPECT_TRUE(b->waitFor(inDialog("widgets", {}, kGroupSettings), [](const QJsonObject& w) {
        const QJsonObject c = w.value("controls").toObject();
        return c.value("SBtn_Bch_Add").toObject().value("enabled").toBool() &&
               c.value("Label_BchAddOrDel_Note").toObject().value("text").toString().isEmpty();
    }));
    EXPECT_TRUE(peer.relay()->groups().group(501)->branches.empty());

    // A revokes B in the dialog: B's dialog closes, and A dismisses him on the member page.
    peer.relay()->groups().group(501)->members.at("u1002").role = 6;
    ASSERT_TRUE(clickIn(*a, "SBtn_Lft_1", kGroupSettings));
    ASSERT_TRUE(chooseIn(*a, "LstVw_DM_Ndm", nickB));
    ASSERT_TRUE(clickIn(*a, "SBtn_DpMng_TrsBtm", kGroupSettings));
    ASSERT_TRUE(clickIn(*a, "SBtn_DpMng_Del", kGroupSettings));
    EXPECT_TRUE(groupIs(*b, [](const QJsonObject& s) { return s.value("role").toInt() == 4; }));
    EXPECT_TRUE(b->waitFor({{"cmd", "windows"}}, [](const QJsonObject& w) {
        return !QJsonDocument(w.value("windows").toArray()).toJson().contains("TDlgZKGrpSetting2");
    }));
    ASSERT_TRUE(clickIn(*a, "SBtn_Lft_2", kGroupSettings));
    ASSERT_TRUE(chooseIn(*a, "LstVw_US_AllUs", nickB));
    ASSERT_TRUE(clickIn(*a, "SBtn_UsSet_TrsRight", kGroupSettings));
    shot(*a, "programsGroupSettings_dismiss");
    ASSERT_TRUE(clickIn(*a, "SBtn_TickOffUser", kGroupSettings));
    EXPECT_TRUE(
        groupIs(*b, [](const QJsonObject& s) { return !s.value("page").toBool() && s.value("role").toInt() == 0; }));
    EXPECT_TRUE(groupIs(*a, [](const QJsonObject& s) {
        return !s.value("members").toObject().contains("u1002") &&
               s.value("caption").toString() == QStringLiteral("象棋之家 (1/1)");
    }));
}

// The member menu's game entry applies in the program's own game: the
// creator's program asks him with that game's invitation.
TEST_F(GroupProgramsTest, TheMemberMenuAppliesForAGameOfTheProgramsGame) {
    struct Case {
        int game;
        qint32 op;  // the apply on the wire
        const char* title;
    };
    const Case cases[] = {{kGo, 3, "对局申请  --  围棋"},
                          {kCChess, 20003, "对局申请  --  象棋"},
                          {kChess, 30003, "对局申请  --  国际象棋"},
                          {kDraughts, 40001, "对局申请  --  国际跳棋"},
                          {kGomoku, 50001, "对局申请  --  五子棋"}};
    PeerGroups::Group& g = peer.relay()->groups().addGroup(503, QStringLiteral("星光棋社"), "demo");
    g.members["u1002"] = {peer.relay()->nicknameOf("u1002"), 0, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Program* creator = open("demo", c.game);
        Program* member = open("u1002", c.game);
        ASSERT_TRUE(creator && member);
        ASSERT_TRUE(groupIs(*member, [](const QJsonObject& s) {
            return s.value("page").toBool() && s.value("online").toArray().contains(QJsonValue("demo"));
        }));
        const qsizetype before = peer.receivedOps(PeerPort::Normal).count(c.op);
        QJsonObject offered;
        ASSERT_TRUE(member->waitFor(
            {{"cmd", "group"}, {"op", "member"}, {"user", "demo"}, {"entry", "MenuUs_PlayApply"}},
            [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs, &offered))
            << compact(offered).toStdString();
        ASSERT_TRUE(creator->waitForModal("TDialogInvate"));
        EXPECT_EQ(creator->call("modal").value("modal").toObject().value("title").toString().toStdString(), c.title);
        EXPECT_EQ(peer.receivedOps(PeerPort::Normal).count(c.op), before + 1);
        ASSERT_TRUE(creator->call("done", {{"result", 2}}).value("ok").toBool());
        EXPECT_TRUE(creator->quit());
        EXPECT_TRUE(member->quit());
    }
}

TEST_F(GroupProgramsTest, AMemberComingAndGoingMovesInTheOpenGroupPage) {
    // The hall lists only who is connected: both other members are away.
    peer.relay()->listConnectedOnly(true);
    PeerGroups::Group& g = peer.relay()->groups().addGroup(502, QStringLiteral("星光棋社"), "demo");
    g.members["u1001"] = {QStringLiteral("青山"), 0, 4};
    g.members["u1002"] = {QStringLiteral("Ruoshui"), 0, 4};
    Program* a = open("demo", kGo);
    ASSERT_TRUE(a);
    QJsonObject last;
    const auto pageIs = [&](const QString& caption, const QJsonArray& online, const QJsonArray& tree) {
        return groupIs(
            *a,
            [&](const QJsonObject& s) {
                return s.value("page").toBool() && s.value("caption").toString() == caption &&
                       s.value("online").toArray() == online && s.value("tree").toArray() == tree;
            },
            &last);
    };
    const auto shows = [&](const QJsonObject& s) { return QJsonDocument(s).toJson().toStdString(); };
    ASSERT_TRUE(groupIs(
        *a, [](const QJsonObject& s) { return s.value("tree").toArray().size() == 3; }, &last))
        << shows(last);
    EXPECT_EQ(last.value("caption").toString(), QStringLiteral("星光棋社 (1/3)"));
    EXPECT_EQ(last.value("online").toArray(), QJsonArray{"demo"});

    // u1002 logs in: he is online, above the member still away.
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(b);
    EXPECT_TRUE(
        pageIs(QStringLiteral("星光棋社 (2/3)"), QJsonArray{"demo", "u1002"}, QJsonArray{"demo", "u1002", "u1001"}))
        << shows(last);

    // He goes: back among the members away, below them.
    ASSERT_TRUE(b->quit());
    EXPECT_TRUE(pageIs(QStringLiteral("星光棋社 (1/3)"), QJsonArray{"demo"}, QJsonArray{"demo", "u1001", "u1002"}))
        << shows(last);
    ASSERT_TRUE(a->call("click", {{"name", "SBtn_HallUs_Grp"}}).value("ok").toBool());
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(a->call("grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsGroupPresence.png")}})
                    .value("ok")
                    .toBool());
}

}  // namespace
}  // namespace programs
