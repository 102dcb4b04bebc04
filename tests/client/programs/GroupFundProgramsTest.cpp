// Two real programs in one group through the test peer: a member donates to
// the fund from the fund dialog and the creator's open fund dialog shows the
// donation and the new total; the fund manager dispatches money to a member
// and to another user; the creator hands the fund to a deputy.

#include "ProgramsFixture.h"

#include "PeerContestScheduler.h"
#include "TestPeer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace programs {
namespace {

// The tests seed the relay's group and copper records, open the programs, and then drive their
// dialogs with JSON commands. Results are read in three places: the controls and list rows a
// dialog reports, the message boxes a program has shown, and the relay's own records. A change
// made in one program reaches the other with a delay, so dialog checks wait for a condition, and
// relay records are mostly read after such a wait. Within a test the steps build on each other,
// because fund totals, chosen members and typed fields carry over.
const QString kFundDialog = QStringLiteral("TDlgZKGrpMny");

// The helpers are static and take the program as an argument, because each test drives two
// programs and the same dialog may be open in both.
class GroupFundProgramsTest : public ProgramsTest {
protected:
    // The arguments are taken by value, so the caller's object stays unchanged. A cmd or window
    // key already among them is overwritten, which ties the command to the fund dialog.
    static QJsonObject inDialog(const QString& cmd, QJsonObject args = {}) {
        args.insert("cmd", cmd);
        args.insert("window", kFundDialog);
        return args;
    }
    // The predicate gets only the named control's object, while last receives the whole widgets
    // reply, so failure output has to look under "controls" itself. A name missing from the reply
    // gives an empty object, whose visible and enabled read as false and whose text reads as
    // empty.
    static bool control(Program& p, const QString& name, const std::function<bool(const QJsonObject&)>& done,
                        QJsonObject* last = nullptr) {
        return p.waitFor(
            inDialog("widgets"),
            [&](const QJsonObject& w) { return done(w.value("controls").toObject().value(name).toObject()); }, kWaitMs,
            last);
    }
    // True means the program answered the command with ok. What the click sets off is not awaited
    // here, so callers wait for its effect separately.
    static bool click(Program& p, const QString& name) {
        return p.call(inDialog("click", {{"name", name}})).value("ok").toBool();
    }
    static bool type(Program& p, const QString& name, const QString& text) {
        return p.call(inDialog("type", {{"name", name}, {"text", text}})).value("ok").toBool();
    }
    // Selects the row of a member list that shows the name.
    static bool pick(Program& p, const QString& list, const QString& name) {
        // Minus one means not found yet. The search compares the first column only and runs to the
        // end, so with equal names the last row is the one activated.
        int row = -1;
        const bool found = p.waitFor(inDialog("rows", {{"name", list}}), [&](const QJsonObject& r) {
            const QJsonArray rows = r.value("rows").toArray();
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].toArray()[0] == name) row = i;
            return row >= 0;
        });
        return found && p.call(inDialog("activate", {{"name", list}, {"row", row}})).value("ok").toBool();
    }
    // The steps run in order and stop at the first failure: the group page must be there before
    // its menu entry is used, and the visible donate button then shows that the dialog is up.
    static bool openFund(Program& p) {
        return p.waitFor({{"cmd", "groupState"}}, [](const QJsonObject& s) { return s.value("page").toBool(); }) &&
               p.call("group", {{"op", "menu"}, {"entry", "GpMenu_Mny"}}).value("ok").toBool() &&
               control(p, "SBtn_SdMnyToGrp", [](const QJsonObject& c) { return c.value("visible").toBool(); });
    }
};

// The order is a refused amount first and a valid one second, so that the single gift at the end
// also proves that the first attempt never reached the server.
TEST_F(GroupFundProgramsTest, AMemberDonatesAndTheCreatorSeesIt) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    g.members["demo"] = {QStringLiteral("demo"), 0, 4};
    // The giver's copper at the server pays the donation.
    peer.relay()->contestScheduler().setCopper("demo", 25000000);
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    // The program holds its own copper figure besides the relay's, so both are set to 25,000,000.
    // The dialog's own-copper field is checked against this amount below.
    ASSERT_TRUE(a->call("setCopper", {{"copper", "25000000"}}).value("ok").toBool());
    // The creator's dialog opens before the donation, so the total and the history row have to
    // arrive as updates to an open dialog.
    ASSERT_TRUE(openFund(*b));
    ASSERT_TRUE(openFund(*a));
    // The member sees no fund total and no received-money page; the creator does.
    EXPECT_TRUE(control(*a, "Panel_GrpMnyShow", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    EXPECT_TRUE(control(*a, "SBtn_2", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    EXPECT_TRUE(control(*a, "LbEdt_SelfNowOwn", [](const QJsonObject& c) { return c.value("text") == "25,000,000"; }));
    // The new group's fund starts at 0, which is the baseline for the 10,000,000 expected later.
    EXPECT_TRUE(control(*b, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "0"; }));

    // 9,000,000 is below the smallest donation: nothing is sent.
    ASSERT_TRUE(a->call(inDialog("type", {{"name", "LbEdt_SdGpCount"}, {"text", "9000000"}})).value("ok").toBool());
    ASSERT_TRUE(a->call(inDialog("click", {{"name", "SBtn_SdMnyToGrp"}})).value("ok").toBool());
    // The box is recognised by the limit it names, 10,000,000, and not by the 9,000,000 that was
    // typed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a->boxes().filter(QStringLiteral("10,000,000")).isEmpty(); }, kWaitMs))
        << a->boxes().join('|').toStdString();

    // Typed with separators, 10,000,000 goes out and reaches both dialogs.
    ASSERT_TRUE(a->call(inDialog("type", {{"name", "LbEdt_SdGpCount"}, {"text", "10,000,000"}})).value("ok").toBool());
    // The note carries a tag on purpose: the history row must show it letter for letter and not
    // treat it as formatting.
    ASSERT_TRUE(a->call(inDialog("type", {{"name", "LbEdt_SdGrpNote"}, {"text", QStringLiteral("加油<b>")}}))
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(a->call(inDialog("click", {{"name", "SBtn_SdMnyToGrp"}})).value("ok").toBool());
    QJsonObject last;
    EXPECT_TRUE(control(
        *b, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "10,000,000"; }, &last))
        << QJsonDocument(last).toJson().toStdString();
    // Exactly one row is demanded, so a donation listed twice fails too. The giver must read
    // "Demo", which differs from the "demo" stored in the group's member record above. The fourth
    // cell only has to be filled, since its content is not fixed in advance.
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_RcMnyHis"}}), [&](const QJsonObject& r) {
        last = r;
        const QJsonArray rows = r.value("rows").toArray();
        return rows.size() == 1 && rows[0].toArray()[0] == "Demo" && rows[0].toArray()[2] == "10,000,000" &&
               rows[0].toArray()[4] == QStringLiteral("加油<b>") && !rows[0].toArray()[3].toString().isEmpty();
    })) << QJsonDocument(last).toJson().toStdString();
    EXPECT_TRUE(control(
        *a, "Memo_SdMnyRcd", [](const QJsonObject& c) { return c.value("text").toString().contains("10,000,000"); },
        &last))
        << QJsonDocument(last.value("controls").toObject().value("Memo_SdMnyRcd").toObject()).toJson().toStdString();
    // The donate button must be usable again once the donation is through, otherwise the member
    // could not give a second time.
    EXPECT_TRUE(control(*a, "SBtn_SdMnyToGrp", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    // One donation reached the server, without separators.
    const PeerGroups::Group* fund = peer.relay()->groups().group(500);
    EXPECT_EQ(fund->fund, "10000000");
    // This has to be an ASSERT: with no gift stored, the next line would index an empty container.
    ASSERT_EQ(fund->gifts.size(), 1u);
    EXPECT_EQ(fund->gifts[0].amount, "10000000");
}

// The fund starts at 1000 so that each step has a clear outcome: paying 300 leaves 700, 800 is
// then too much for the dialog, and a server fund cut to 100 refuses another 300.
TEST_F(GroupFundProgramsTest, TheFundManagerPaysAMember) {
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    const QString demo = peer.relay()->nicknameOf("demo");
    g.members["demo"] = {demo, 0, 4};
    g.fund = QStringLiteral("1000");
    // One record is stored for each history, so each list must show exactly one row. Amounts are
    // stored as plain digits and are expected with separators, 5000000 as "5,000,000".
    g.rewards.push_back({0,
                         QStringLiteral("一队"),
                         QStringLiteral("春季杯"),
                         "5000000",
                         1,
                         "2026-12-01",
                         {demo, QStringLiteral("小林")}});
    g.bets.push_back({"demo", demo, "20000", "2026-12-02 10:00"});
    g.spending.push_back({"3000000", "2026-12-03 09:00", 1, QStringLiteral("春季杯")});
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(openFund(*b));
    // The histories the server keeps reach the pages.
    const auto firstRow = [&](const char* list, const QStringList& expected) {
        QJsonObject last;
        const bool shown = b->waitFor(inDialog("rows", {{"name", list}}), [&](const QJsonObject& r) {
            last = r;
            const QJsonArray rows = r.value("rows").toArray();
            if (rows.size() != 1) return false;
            QStringList cells;
            for (const QJsonValue& c : rows[0].toArray()) cells << c.toString();
            return cells.mid(0, expected.size()) == expected;
        });
        EXPECT_TRUE(shown) << list << QJsonDocument(last).toJson().toStdString();
    };
    const QString copper = QStringLiteral("铜币");
    firstRow("LstVw_CntEarnHis", {QStringLiteral("一队"), QStringLiteral("春季杯"), copper, "5,000,000", "2026-12-01",
                                  QStringLiteral("【 ") + demo + QStringLiteral(" 】，【 小林 】")});
    firstRow("LstVw_BetHis", {demo, copper, "20,000", "2026-12-02 10:00"});
    firstRow("LstVw_CusmHis", {copper, "3,000,000", "2026-12-03 09:00", QStringLiteral("比赛报名：春季杯")});
    ASSERT_TRUE(click(*b, "SBtn_7"));
    ASSERT_TRUE(pick(*b, "LstVw_GpUsLst", demo));
    // The transfer button is awaited before the click because it becomes usable in response to the
    // pick. The dispatch button below is awaited in the same way after the member has been moved
    // across.
    ASSERT_TRUE(control(*b, "SBtn_DsMny_TrsRight", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    ASSERT_TRUE(click(*b, "SBtn_DsMny_TrsRight"));
    ASSERT_TRUE(control(*b, "SBtn_DspMny", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    // 150 is no multiple of 100: nothing goes out.
    ASSERT_TRUE(type(*b, "Edit_DspMnyCt", "150"));
    ASSERT_TRUE(click(*b, "SBtn_DspMny"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("100 的整数倍")).isEmpty(); }, kWaitMs));
    ASSERT_TRUE(type(*b, "Edit_DspMnyCt", "300"));
    ASSERT_TRUE(type(*b, "LbEdt_DspRemark", QStringLiteral("辛苦了")));
    ASSERT_TRUE(click(*b, "SBtn_DspMny"));
    // The member is told what came, from whom and why.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The filters are chained, so one single box must hold the group name, the amount and
            // the remark. Three boxes with one part each would not pass.
            const QStringList told = a->boxes().filter(QStringLiteral("星光棋社"));
            return !told.filter(QStringLiteral("300")).filter(QStringLiteral("辛苦了")).isEmpty();
        },
        kWaitMs))
        << a->boxes().join('|').toStdString();
    QJsonObject last;
    EXPECT_TRUE(b->waitFor(inDialog("rows", {{"name", "LstVw_DspMnyHis"}}), [&](const QJsonObject& r) {
        last = r;
        const QJsonArray rows = r.value("rows").toArray();
        return rows.size() == 1 && rows[0].toArray()[1] == "300" &&
               rows[0].toArray()[4] == QStringLiteral("【 ") + demo + QStringLiteral(" 】") &&
               rows[0].toArray()[5] == QStringLiteral("辛苦了");
    })) << QJsonDocument(last).toJson().toStdString();
    // 1000 less the 300 paid out leaves 700. Waiting for the dialog first lets the relay's fund be
    // compared directly afterwards.
    EXPECT_TRUE(control(*b, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "700"; }));
    EXPECT_TRUE(control(*b, "SBtn_DspMny", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    EXPECT_EQ(peer.relay()->groups().group(500)->fund, "700");
    // The member's copper at the server got the 300.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return peer.relay()->contestScheduler().copperOf("demo") == PeerContestScheduler::kStartCopper + 300; },
        kWaitMs));
    // The member's program shows its new copper.
    EXPECT_TRUE(a->waitFor(
        {{"cmd", "contest"}},
        [](const QJsonObject& c) {
            return c.value("copper").toString() == QString::number(PeerContestScheduler::kStartCopper + 300);
        },
        kWaitMs));
    // Four times 300 is more than the fund: the dialog stops it.
    ASSERT_TRUE(type(*b, "Edit_DspMnyCt", "800"));
    // The fund stands at 700 after the first payment, so 800 exceeds it although it is a multiple
    // of 100. The receiver chosen earlier is still in place and is not picked again.
    ASSERT_TRUE(click(*b, "SBtn_DspMny"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("基金不足")).isEmpty(); }, kWaitMs));
    // The count stays at the one payment made before, which shows that the dialog's own check kept
    // the request from being carried out.
    EXPECT_EQ(peer.relay()->groups().group(500)->dispatches.size(), 1u);
    // The fund shrank at the server meanwhile: its refusal says why, over the dialog.
    peer.relay()->groups().group(500)->fund = QStringLiteral("100");
    // The relay's record was changed directly, so the dialog still counts on 700 and lets 300
    // pass. The server holds 100 and turns it down.
    ASSERT_TRUE(type(*b, "Edit_DspMnyCt", "300"));
    ASSERT_TRUE(click(*b, "SBtn_DspMny"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return b->boxes().contains(QStringLiteral("操作失败。棋友会基金不足。")); }, kWaitMs))
        << b->boxes().join('|').toStdString();
    // After the refusal the dialog must be ready for another try: the progress note is gone and
    // the button is enabled. The relay checks below show that neither the payments nor the fund of
    // 100 changed.
    EXPECT_TRUE(control(*b, "Label_DspMnyOpeNote", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    EXPECT_TRUE(control(*b, "SBtn_DspMny", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    EXPECT_EQ(peer.relay()->groups().group(500)->dispatches.size(), 1u);
    EXPECT_EQ(peer.relay()->groups().group(500)->fund, "100");

    // Copper given to the fund manager shows in the open dialog at once.
    const QString transfer = QStringLiteral("TDlgSendVirMoney");
    // The starting figure is awaited first, so that 11,000 after a gift of 1,000 can only come
    // from the transfer.
    ASSERT_TRUE(control(*b, "LbEdt_SelfNowOwn", [](const QJsonObject& c) { return c.value("text") == "10,000"; }));
    ASSERT_TRUE(a->call("userMenu", {{"user", "u1002"}, {"entry", "MenuUs_TrsMoney"}}).value("ok").toBool());
    // The transfer window opens in response to the menu entry, so typing waits until the program
    // can report its widgets.
    ASSERT_TRUE(a->waitFor({{"cmd", "widgets"}, {"window", transfer}},
                           [](const QJsonObject& w) { return w.value("ok").toBool(); }));
    ASSERT_TRUE(a->call({{"cmd", "type"}, {"window", transfer}, {"name", "Edit_BtCnt"}, {"text", "1,000"}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(a->call({{"cmd", "click"}, {"window", transfer}, {"name", "SBtn_OK"}}).value("ok").toBool());
    EXPECT_TRUE(control(
        *b, "LbEdt_SelfNowOwn", [](const QJsonObject& c) { return c.value("text") == "11,000"; }, &last))
        << QJsonDocument(last.value("controls").toObject().value("LbEdt_SelfNowOwn").toObject()).toJson().toStdString();
}

// The fund of 2,000,000 covers one payment of 1,000,000 with its 50,000 commission and leaves
// 950,000, which is too little for a second one.
TEST_F(GroupFundProgramsTest, TheCreatorHandsTheFundToADeputyWhoPaysAnotherUser) {
    // demo creates the group, u1002 is deputy manager.
    PeerGroups::Group& g = peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "demo");
    // The member lists show the names the group records hold.
    const QString creator = g.members["demo"].nick;
    const QString deputy = peer.relay()->nicknameOf("u1002");
    g.members["u1002"] = {deputy, 0, 6};
    g.fund = QStringLiteral("2000000");
    Program* a = open("demo", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(openFund(*b));
    // The deputy's dialog is opened before the handover and must still hide this button, so that
    // its later appearance proves a live update.
    EXPECT_TRUE(control(*b, "SBtn_8", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    ASSERT_TRUE(openFund(*a));
    ASSERT_TRUE(click(*a, "SBtn_9"));
    // The creator is fund manager; back to the candidates, then the deputy in.
    ASSERT_TRUE(pick(*a, "LstVw_MnyMngUs", creator));
    ASSERT_TRUE(click(*a, "SBtn_OpMny_TsLeft"));
    ASSERT_TRUE(pick(*a, "LstVw_DpMngLst", deputy));
    ASSERT_TRUE(click(*a, "SBtn_OpMny_TsRight"));
    ASSERT_TRUE(control(*a, "SBtn_AuthMnyMng", [](const QJsonObject& c) { return c.value("enabled").toBool(); }));
    ASSERT_TRUE(click(*a, "SBtn_AuthMnyMng"));
    // The success note is awaited before the relay is read, because the handover is complete only
    // once the server has answered.
    EXPECT_TRUE(control(*a, "Label_VdMnyMngNote",
                        [](const QJsonObject& c) { return c.value("text") == QStringLiteral("操作成功。"); }));
    EXPECT_EQ(peer.relay()->groups().group(500)->fundManager, "u1002");
    // Giving the fund away also costs the creator a page button, in the dialog that is already
    // open.
    EXPECT_TRUE(control(*a, "SBtn_7", [](const QJsonObject& c) { return !c.value("visible").toBool(); }));
    // The deputy's open dialog now offers the dispatch pages.
    ASSERT_TRUE(control(*b, "SBtn_8", [](const QJsonObject& c) { return c.value("visible").toBool(); }));
    ASSERT_TRUE(click(*b, "SBtn_8"));
    // The receiver by the nickname the hall knows.
    ASSERT_TRUE(type(*b, "Edt_DMyOtUs_NK", peer.relay()->nicknameOf("demo")));
    ASSERT_TRUE(type(*b, "LbEdt_DMyOtUs_Cut", "1,000,000"));
    ASSERT_TRUE(type(*b, "LbEdt_DMyOtUs_Note", QStringLiteral("奖励")));
    ASSERT_TRUE(click(*b, "SBtn_DMyOtUs"));
    QJsonObject last;
    EXPECT_TRUE(control(
        *b, "SLbl_DMyOtUs_Note",
        [](const QJsonObject& c) {
            // The note must name both figures: the 1,000,000 sent and the 50,000 charged on top,
            // which is five percent.
            return c.value("text").toString().contains("1,000,000") && c.value("text").toString().contains("50,000");
        },
        &last))
        << QJsonDocument(last.value("controls").toObject().value("SLbl_DMyOtUs_Note").toObject())
               .toJson()
               .toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !a->boxes().filter(QStringLiteral("1,000,000")).filter(QStringLiteral("奖励")).isEmpty(); },
        kWaitMs))
        << a->boxes().join('|').toStdString();
    // 2,000,000 less 1,050,000 gives 950,000, and it has to show up in the creator's dialog
    // although the deputy made the payment.
    EXPECT_TRUE(control(*a, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "950,000"; }));
    // The receiver's copper at the server got the million; the fund paid the commission.
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("demo"), PeerContestScheduler::kStartCopper + 1000000);
    EXPECT_TRUE(a->waitFor(
        {{"cmd", "contest"}},
        [](const QJsonObject& c) {
            return c.value("copper").toString() == QString::number(PeerContestScheduler::kStartCopper + 1000000);
        },
        kWaitMs));
    // The fund cannot pay another million with its commission.
    ASSERT_TRUE(click(*b, "SBtn_DMyOtUs"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b->boxes().filter(QStringLiteral("1,050,000")).isEmpty(); }, kWaitMs))
        << b->boxes().join('|').toStdString();
}

// u1001 is not added to the group, and the donation goes through a different window than the fund
// dialog, so it needs the group's number typed in.
TEST_F(GroupFundProgramsTest, AnOutsiderDonatesFromTheMoneyBox) {
    peer.relay()->groups().addGroup(500, QStringLiteral("星光棋社"), "u1002");
    Program* a = open("u1001", kGo);
    Program* b = open("u1002", kGo);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(openFund(*b));
    // The outsider knows the groups once the group button brought the lists.
    const QJsonObject lists{{"cmd", "rows"}, {"window", "TDlgZKUsGrpInfoOpe2"}, {"name", "LstVw_GrpList"}};
    ASSERT_TRUE(a->call("click", {{"name", "Btn_BaseTools_6"}}).value("ok").toBool());
    ASSERT_TRUE(a->waitFor(lists, [](const QJsonObject& r) { return r.value("rows").toArray().size() == 1; }));
    // The copper is exactly the donation of 10,000,000 plus a five percent commission of 500,000,
    // so a wrong commission would leave a remainder or block the payment.
    peer.relay()->contestScheduler().setCopper("u1001", 10500000);
    ASSERT_TRUE(a->call("setCopper", {{"copper", "10500000"}}).value("ok").toBool());
    const QString box = QStringLiteral("TDlgSelfMnyBox");
    // This does for the money box what inDialog does for the fund dialog, but it also sends the
    // command and reduces the reply to its ok flag.
    const auto inBox = [&](const QString& cmd, QJsonObject args) {
        args.insert("cmd", cmd);
        args.insert("window", box);
        return a->call(args).value("ok").toBool();
    };
    // The click itself is the awaited command, so the test moves on only after the button has
    // accepted it. The next wait covers the opening of the box.
    ASSERT_TRUE(a->waitFor({{"cmd", "click"}, {"name", "SBtn_SelfMny"}},
                           [](const QJsonObject& r) { return r.value("ok").toBool(); }));
    ASSERT_TRUE(
        a->waitFor({{"cmd", "widgets"}, {"window", box}}, [](const QJsonObject& w) { return w.value("ok").toBool(); }));
    ASSERT_TRUE(inBox("click", {{"name", "SBtn_Lft_2"}}));
    ASSERT_TRUE(inBox("type", {{"name", "Edt_SMGp_GpID"}, {"text", "500"}}));
    ASSERT_TRUE(inBox("type", {{"name", "Edt_SMGp_Cut"}, {"text", "10,000,000"}}));
    ASSERT_TRUE(inBox("type", {{"name", "Edt_SMGp_Note"}, {"text", QStringLiteral("祝贺")}}));
    ASSERT_TRUE(inBox("click", {{"name", "SBtn_SdGpMny_OK"}}));
    QJsonObject last;
    EXPECT_TRUE(a->waitFor({{"cmd", "widgets"}, {"window", box}}, [&](const QJsonObject& w) {
        last = w.value("controls").toObject().value("REdt_GpSdMny").toObject();
        const QString log = last.value("text").toString();
        // Only the number 500 was typed, so the group's name in the log shows that the number was
        // matched to the right group.
        return log.contains(QStringLiteral("星光棋社")) && log.contains("500,000") &&
               log.contains(QStringLiteral("祝贺"));
    })) << QJsonDocument(last).toJson().toStdString();
    // The creator's fund grows; the box's donation is no fund-dialog row.
    EXPECT_TRUE(control(*b, "LbEdt_GpNowOwn", [](const QJsonObject& c) { return c.value("text") == "10,000,000"; }));
    EXPECT_EQ(peer.relay()->groups().group(500)->fund, "10000000");
    // The outsider paid the amount and the commission.
    EXPECT_EQ(peer.relay()->contestScheduler().copperOf("u1001"), 0);
}

}  // namespace
}  // namespace programs
