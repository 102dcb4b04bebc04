// Two real programs give each other copper through the test peer: the
// transfer dialog of the hall's user menu and the own money box each send
// a gift, both programs learn the new balances from the server's answers,
// and a gift beyond half the balance is refused before anything is sent;
// silver given moves only silver, in both programs and at the server.
// Items bought in the shop page of the box are paid from the own gold on
// the server's answer; a cart beyond the own gold is refused at home.
// A nickname item used in the box renames its user in the other program's
// hall list; a nickname someone else goes by is refused and keeps the item.
// A face item used in the box gives its user the face picked on the picker
// page, and the other program's user information shows the new face.
// The face picked in a first login's profile form goes with the profile,
// the server keeps it, and the other program's user information shows it.

#include "ProgramsFixture.h"
#include "WindowCalls.h"

#include "PeerEconomy.h"
#include "PeerProfiles.h"
#include "TestPeer.h"

#include <QDir>

namespace programs {
namespace {

const QString kBox = QStringLiteral("TDlgSelfMnyBox");
const QString kTransfer = QStringLiteral("TDlgSendVirMoney");
const QString kNickDialog = QStringLiteral("TDlgStsChgNick");
constexpr qint32 kNickItem = 3002;
const QString kFaceDialog = QStringLiteral("TDlgStsChgSysFace");
const QString kFacePicker = QStringLiteral("TDlgUsFaceSel");
const QString kUserInfo = QStringLiteral("TDialogUserInfo");
constexpr qint32 kFaceItem = 3001;

class MoneyProgramsTest : public ProgramsTest {
protected:
    // Waits until the control of the window shows text.
    static bool shows(Program& p, const QString& window, const QString& control, const QString& text) {
        return p.waitFor(
            in(window, "widgets"),
            [&](const QJsonObject& w) {
                const QJsonObject c = w.value("controls").toObject().value(control).toObject();
                return c.value("visible").toBool() && c.value("text").toString() == text;
            },
            kWaitMs);
    }

    // Opens the own money box from the hall once the prices have come.
    static bool openBox(Program& p) {
        return p.waitFor(
                   {{"cmd", "click"}, {"name", "SBtn_SelfMny"}},
                   [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs) &&
               p.waitFor(
                   in(kBox, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs);
    }

    int sent(qint32 op) const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.op == op ? 1 : 0;
        return n;
    }

    qint64 copperOf(const QString& user) { return peer.relay()->contestScheduler().copperOf(user); }

    // Puts count of the first item of the box's first purchase tab into the cart.
    static bool addToCart(Program& p, const QString& count) {
        return p.call(in(kBox, "click", {{"name", "SBtn_Lft_4"}})).value("ok").toBool() &&
               p.waitFor(
                   in(kBox, "widgets"),
                   [](const QJsonObject& w) {
                       return w.value("controls")
                           .toObject()
                           .value("SBtn_Op_BuyT1_1")
                           .toObject()
                           .value("visible")
                           .toBool();
                   },
                   kWaitMs) &&
               p.call(in(kBox, "type", {{"name", "Edt_Ct_BuyT1_1"}, {"text", count}})).value("ok").toBool() &&
               p.call(in(kBox, "click", {{"name", "SBtn_Op_BuyT1_1"}})).value("ok").toBool();
    }
};

TEST_F(MoneyProgramsTest, CopperGivenInOneProgramReachesTheOther) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const qint64 start = PeerContestScheduler::kStartCopper;
    ASSERT_TRUE(openBox(*ann));
    ASSERT_TRUE(openBox(*bob));
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Copp", "10,000"));

    // From the user menu: the dialog groups the amount and sends it.
    ASSERT_TRUE(ann->call("userMenu", {{"user", "u1001"}, {"entry", "MenuUs_TrsMoney"}}).value("ok").toBool());
    ASSERT_TRUE(ann->waitFor(
        in(kTransfer, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs));
    EXPECT_TRUE(shows(*ann, kTransfer, "Shp_SelfOwner", "10,000"));
    ASSERT_TRUE(ann->call(in(kTransfer, "type", {{"name", "Edit_BtCnt"}, {"text", "1,000"}})).value("ok").toBool());
    ASSERT_TRUE(ann->call(in(kTransfer, "click", {{"name", "SBtn_OK"}})).value("ok").toBool());
    EXPECT_TRUE(told(*ann, QStringLiteral("赠送成功。")));
    EXPECT_TRUE(told(*bob, QStringLiteral("【 demo 】  给您转来 铜币 1000")));
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Copp", "9,000"));
    EXPECT_TRUE(shows(*bob, kBox, "Lbl_SfOw_Copp", "11,000"));
    EXPECT_EQ(copperOf("demo"), start - 1000);
    EXPECT_EQ(copperOf("u1001"), start + 1000);

    // From the money box, by the receiver typed in: the answer is logged.
    ASSERT_TRUE(bob->call(in(kBox, "type", {{"name", "Edt_SdUsid"}, {"text", "demo"}})).value("ok").toBool());
    ASSERT_TRUE(bob->call(in(kBox, "type", {{"name", "Edt_SdCount"}, {"text", "5,000"}})).value("ok").toBool());
    ASSERT_TRUE(bob->call(in(kBox, "click", {{"name", "Btn_SdMny"}})).value("ok").toBool());
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Copp", "14,000"));
    EXPECT_TRUE(shows(*bob, kBox, "Lbl_SfOw_Copp", "6,000"));
    EXPECT_TRUE(bob->waitFor(
        in(kBox, "widgets"),
        [](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("REdt_SdMny")
                .toObject()
                .value("text")
                .toString()
                .contains(QStringLiteral("转出 铜币 5,000"));
        },
        kWaitMs));
    EXPECT_EQ(sent(3004), 2);

    // More than half of 6,000 is refused at home.
    ASSERT_TRUE(bob->call(in(kBox, "click", {{"name", "Btn_SdMny"}})).value("ok").toBool());
    EXPECT_TRUE(told(*bob, QStringLiteral("不能超过您余额的一半")));
    EXPECT_EQ(sent(3004), 2);
    EXPECT_EQ(copperOf("u1001"), 6000);
}

TEST_F(MoneyProgramsTest, SilverGivenInOneProgramReachesTheOtherAndLeavesCopperAlone) {
    peer.relay()->economy().setSilver("demo", 8000);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const qint64 start = PeerContestScheduler::kStartCopper;
    // The user menu's dialog with silver chosen shows the own silver.
    const auto silverDialog = [](Program& p, const QString& to) {
        return p.call("userMenu", {{"user", to}, {"entry", "MenuUs_TrsMoney"}}).value("ok").toBool() &&
               p.waitFor(
                   in(kTransfer, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs) &&
               p.call(in(kTransfer, "choose", {{"name", "CBox_TrsWtMny"}, {"index", 0}})).value("ok").toBool();
    };
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "userContests"}}, [](const QJsonObject& s) { return s.value("copper").toString() == "10000"; },
        kWaitMs));
    ASSERT_TRUE(silverDialog(*ann, "u1001"));
    EXPECT_TRUE(shows(*ann, kTransfer, "Shp_SelfOwner", "8,000"));
    ASSERT_TRUE(ann->call(in(kTransfer, "type", {{"name", "Edit_BtCnt"}, {"text", "3,000"}})).value("ok").toBool());
    ASSERT_TRUE(ann->call(in(kTransfer, "click", {{"name", "SBtn_OK"}})).value("ok").toBool());
    EXPECT_TRUE(told(*ann, QStringLiteral("赠送成功。")));
    EXPECT_TRUE(told(*bob, QStringLiteral("给您转来 银币 3000")));
    EXPECT_EQ(peer.relay()->economy().silverOf("demo"), 5000);
    EXPECT_EQ(peer.relay()->economy().silverOf("u1001"), 3000);
    EXPECT_EQ(copperOf("demo"), start);
    EXPECT_EQ(copperOf("u1001"), start);

    // Both programs hold the moved silver: each one's dialog shows it, and
    // each one's money box still shows the copper and diamonds it had.
    ASSERT_TRUE(silverDialog(*bob, "demo"));
    EXPECT_TRUE(shows(*bob, kTransfer, "Shp_SelfOwner", "3,000"));
    ASSERT_TRUE(silverDialog(*ann, "u1001"));
    EXPECT_TRUE(shows(*ann, kTransfer, "Shp_SelfOwner", "5,000"));
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(openBox(*p)) << p->user().toStdString();
        EXPECT_TRUE(shows(*p, kBox, "Lbl_SfOw_Copp", "10,000")) << p->user().toStdString();
        ASSERT_TRUE(p->call(in(kBox, "click", {{"name", "SBtn_Lft_6"}})).value("ok").toBool());
        EXPECT_TRUE(shows(*p, kBox, "Lbl_SfOw_Dmd", "0")) << p->user().toStdString();
    }

    // Silver beyond half the own is refused at home.
    ASSERT_TRUE(bob->call(in(kTransfer, "type", {{"name", "Edit_BtCnt"}, {"text", "2,000"}})).value("ok").toBool());
    ASSERT_TRUE(bob->call(in(kTransfer, "click", {{"name", "SBtn_OK"}})).value("ok").toBool());
    EXPECT_TRUE(told(*bob, QStringLiteral("您的银币不足")));
    EXPECT_EQ(sent(3004), 1);
    EXPECT_EQ(peer.relay()->economy().silverOf("u1001"), 3000);
}

TEST_F(MoneyProgramsTest, ItemsBoughtInTheShopArePaidWithGoldOnTheServersAnswer) {
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    const qint32 whistle = PeerEconomy::prices().front().id;
    const qint64 price = PeerEconomy::prices().front().gold;
    ASSERT_EQ(price, 10);
    for (Program* p : {ann, bob}) {
        ASSERT_TRUE(openBox(*p)) << p->user().toStdString();
        EXPECT_TRUE(shows(*p, kBox, "Lbl_SfOw_Gold", "1,000")) << p->user().toStdString();
    }

    // 150 whistles cost 1,500 gold, more than bob's 1,000: gold is offered and nothing is sent.
    const QString offer = QStringLiteral("您的金币不足，现在购买吗？");
    bob->call("answer", {{"text", offer}, {"answer", 2}});
    ASSERT_TRUE(addToCart(*bob, "150"));
    EXPECT_TRUE(shows(*bob, kBox, "Lbl_ToTal", "1500"));
    ASSERT_TRUE(bob->call(in(kBox, "click", {{"name", "SBtn_BuySts"}})).value("ok").toBool());
    EXPECT_TRUE(told(*bob, offer));
    EXPECT_EQ(sent(3202), 0);

    // Three whistles for 30 gold: the server's answer brings the new gold
    // and the own items page shows the three.
    ASSERT_TRUE(addToCart(*ann, "3"));
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_ToTal", "30"));
    ASSERT_TRUE(ann->call(in(kBox, "click", {{"name", "SBtn_BuySts"}})).value("ok").toBool());
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SfOw_Gold", "970"));
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_ToTal", "0"));
    EXPECT_EQ(sent(3202), 1);
    EXPECT_EQ(peer.relay()->economy().goldOf("demo"), 1000 - 3 * price);
    EXPECT_EQ(peer.relay()->economy().itemsOf("demo", whistle), 3);
    ASSERT_TRUE(ann->call(in(kBox, "click", {{"name", "SBtn_Lft_5"}})).value("ok").toBool());
    EXPECT_TRUE(shows(*ann, kBox, "Lbl_SPc_SfOw1_1", QStringLiteral("【 3 】")));

    // The other user's gold and items are his own.
    EXPECT_TRUE(shows(*bob, kBox, "Lbl_SfOw_Gold", "1,000"));
    EXPECT_EQ(peer.relay()->economy().itemsOf("u1001", whistle), 0);
}

// True when a row of the program's hall user list names nick.
bool listsNick(Program& p, const QString& nick) {
    const QJsonArray rows = p.call("rows", {{"name", "ListView_UsInfo_All"}}).value("rows").toArray();
    for (const QJsonValue& row : rows)
        if (row.toArray().contains(nick)) return true;
    return false;
}

TEST_F(MoneyProgramsTest, ANickItemUsedInTheBoxRenamesItsUserInTheOtherProgramsList) {
    peer.relay()->economy().give("demo", kNickItem, 2);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listsNick(*bob, "Demo"); }, kWaitMs));
    ASSERT_TRUE(openBox(*ann));
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));

    struct Case {
        const char* nick;
        const char* told;    // what the user reads
        const char* listed;  // the nick the other program lists
        qint32 itemsLeft;
    };
    const Case cases[] = {
        {"Ruoshui", "该昵称已被使用", "Demo", 2},  // another user's nick
        {"小飞象", "昵称已改为 小飞象", "小飞象", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nick);
        const QString nick = QString::fromUtf8(c.nick);
        // The own items page, information tab: the one item there is the nick
        // item (the button of the page shown is not offered).
        ann->call(in(kBox, "click", {{"name", "SBtn_Lft_5"}}));
        ann->call(in(kBox, "click", {{"name", "SBtn_SfOwTp_3"}}));
        ASSERT_TRUE(ann->waitFor(
            in(kBox, "click", {{"name", "SBtn_DoUse_SfOw3_1"}}),
            [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs));
        ASSERT_TRUE(ann->waitFor(
            in(kNickDialog, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs));
        EXPECT_TRUE(
            ann->call(in(kNickDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsNickItem.png")}}))
                .value("ok")
                .toBool());
        ASSERT_TRUE(ann->call(in(kNickDialog, "type", {{"name", "Edt_New"}, {"text", nick}})).value("ok").toBool());
        ASSERT_TRUE(ann->call(in(kNickDialog, "click", {{"name", "SBtn_Ok"}})).value("ok").toBool());
        EXPECT_TRUE(told(*ann, QString::fromUtf8(c.told)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return listsNick(*bob, QString::fromUtf8(c.listed)); }, kWaitMs));
        EXPECT_EQ(peer.relay()->economy().itemsOf("demo", kNickItem), c.itemsLeft);
        EXPECT_EQ(peer.relay()->nicknameOf("demo"), QString::fromUtf8(c.listed));
    }
    EXPECT_FALSE(listsNick(*bob, "Demo"));
    EXPECT_TRUE(bob->call("grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsNickRenamed.png")}})
                    .value("ok")
                    .toBool());
}

// The picture a control of the window shows, as the host digests it.
QString pictureIn(Program& p, const QString& window, const QString& control) {
    return p.call(in(window, "widgets"))
        .value("controls")
        .toObject()
        .value(control)
        .toObject()
        .value("picture")
        .toString();
}

QString faceKey(Program& p, const QString& id) { return p.call("face", {{"id", id}}).value("picture").toString(); }

TEST_F(MoneyProgramsTest, AFaceItemUsedInOneProgramShowsTheNewFaceInTheOthersUserInformation) {
    peer.relay()->economy().give("demo", kFaceItem, 1);
    Program* ann = open("demo", kGo);
    Program* bob = open("u1001", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listsNick(*bob, "Demo"); }, kWaitMs));
    const QString picked = QStringLiteral("U10007");
    const QString newFace = faceKey(*bob, picked);
    ASSERT_FALSE(newFace.isEmpty());
    ASSERT_NE(faceKey(*bob, QStringLiteral("U10001")), newFace);  // the faces tell apart
    // Before: the other program's information on demo shows another face.
    bob->call("userMenu", {{"user", "demo"}, {"entry", "MenuUs_Usinfo"}});
    ASSERT_TRUE(bob->waitFor(
        in(kUserInfo, "widgets"), [](const QJsonObject& w) { return w.value("ok").toBool(); }, kWaitMs));
    EXPECT_NE(pictureIn(*bob, kUserInfo, "Image_UsFace"), newFace);

    // The own items page, information tab: the face item; its dialog's new
    // face opens the picker, whose page gives the face clicked.
    ASSERT_TRUE(openBox(*ann));
    ann->call(in(kBox, "click", {{"name", "SBtn_Lft_5"}}));
    ann->call(in(kBox, "click", {{"name", "SBtn_SfOwTp_3"}}));
    ASSERT_TRUE(ann->waitFor(
        in(kBox, "click", {{"name", "SBtn_DoUse_SfOw3_1"}}),
        [](const QJsonObject& r) { return r.value("ok").toBool(); }, kWaitMs));
    ASSERT_TRUE(ann->waitFor(
        in(kFaceDialog, "click", {{"name", "Img_Fc_New"}}), [](const QJsonObject& r) { return r.value("ok").toBool(); },
        kWaitMs));
    const QString annNewFace = faceKey(*ann, picked);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ann->call(in(kFacePicker, "pageLink",
                         {{"name", "WBS_UsFaceSel"}, {"function", "sel_face"}, {"argument", picked}}));
            return pictureIn(*ann, kFaceDialog, "Img_Fc_New") == annNewFace;
        },
        kWaitMs));
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(
        ann->call(in(kFaceDialog, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsFaceItem.png")}}))
            .value("ok")
            .toBool());
    ASSERT_TRUE(ann->call(in(kFaceDialog, "click", {{"name", "SBtn_Ok"}})).value("ok").toBool());

    // The server's answer: the item is used up and the box shows the new face.
    EXPECT_TRUE(ann->waitFor(
        in("TDlgSysRdRwdIf", "widgets"),
        [](const QJsonObject& w) {
            const QJsonObject c = w.value("controls").toObject();
            return c.value("Img_Sts").toObject().value("visible").toBool() &&
                   c.value("SLabel_Info").toObject().value("text").toString().contains(QStringLiteral("头像已更换"));
        },
        kWaitMs));
    EXPECT_EQ(peer.relay()->economy().itemsOf("demo", kFaceItem), 0);
    EXPECT_TRUE(ann->call(in("TDlgSysRdRwdIf", "grab",
                             {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsFaceChanged.png")}}))
                    .value("ok")
                    .toBool());

    // The other program asks again and sees the new face.
    bob->call("userMenu", {{"user", "demo"}, {"entry", "MenuUs_Usinfo"}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictureIn(*bob, kUserInfo, "Image_UsFace") == newFace; }, kWaitMs));
    EXPECT_TRUE(
        bob->call(in(kUserInfo, "grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsFaceSeen.png")}}))
            .value("ok")
            .toBool());
}

TEST_F(MoneyProgramsTest, TheFacePickedInTheFirstLoginProfileIsKeptAndShownToTheOtherProgram) {
    peer.relay()->profiles().ask("u1002");
    Program* bob = open("u1001", kGo);
    Program* ann = started("u1002", kGo);
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(ann->call("login", {{"user", "u1002"}, {"game", kGo}}).value("ok").toBool());
    // The server asks for a profile: the form with its face button.
    ASSERT_TRUE(ann->waitFor(
        {{"cmd", "click"}, {"name", "SBtn_ImgFaceSel"}}, [](const QJsonObject& r) { return r.value("ok").toBool(); },
        kWaitMs));
    const QString picked = QStringLiteral("U10005");
    const QString pickedFace = faceKey(*ann, picked);
    ASSERT_FALSE(pickedFace.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ann->call(in(kFacePicker, "pageLink",
                         {{"name", "WBS_UsFaceSel"}, {"function", "sel_face"}, {"argument", picked}}));
            return ann->call("widgets")
                       .value("controls")
                       .toObject()
                       .value("Img_UsFace")
                       .toObject()
                       .value("picture")
                       .toString() == pickedFace;
        },
        kWaitMs));
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(ann->call("grab", {{"file", QStringLiteral(MBNQ_SCREENSHOT_DIR "/programsProfileFace.png")}})
                    .value("ok")
                    .toBool());
    ASSERT_TRUE(ann->call("type", {{"name", "Edt_UPft_Nk"}, {"text", QStringLiteral("小石头")}}).value("ok").toBool());
    ASSERT_TRUE(ann->call("click", {{"name", "SBtn_UPft_OK"}}).value("ok").toBool());
    ASSERT_TRUE(ann->reachHall()) << ann->lastError().toStdString();

    // What the server kept, and what the other program learns of it.
    const auto profile = peer.relay()->profiles().profileOf("u1002");
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->faceId, picked);
    EXPECT_EQ(profile->nickname, QStringLiteral("小石头"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listsNick(*bob, QStringLiteral("小石头")); }, kWaitMs));
    bob->call("userMenu", {{"user", "u1002"}, {"entry", "MenuUs_Usinfo"}});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pictureIn(*bob, kUserInfo, "Image_UsFace") == faceKey(*bob, picked); }, kWaitMs));
}

}  // namespace
}  // namespace programs
