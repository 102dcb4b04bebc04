// The room bet dialog over a recording host: in every game each side's
// button names that side and places the bet with the side's direction, and
// the share bar shows each side in its colour; the
// item purchase button opens the money box's purchase page in its place
// while the box may open.

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "OpenBetRecord.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "client/model/TKXGoUserInfo.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTreeWidget>

namespace room_bet_dialog_test {

namespace {

class BetHost final : public TDlgRmBetHost {
public:
    BetHost() {
        self.user_id = QStringLiteral("u9");
        self.user_nickname = QStringLiteral("watcher");
        self.omny_copp = 50000;
    }
    const TKXGoUserInfo* selfUser() const override { return &self; }
    roombet::BetLimits betLimits() const override { return {}; }
    roombet::AmountRules amountRules() const override { return {}; }
    QString betMaxText() const override { return QStringLiteral("1,000,000,000"); }
    bool dSnd_NwBet_ToBet(qint32 rmid, qint32 betdrt, const QString& becount, qint32 usstid) override {
        sent << QStringLiteral("%1 %2 %3 %4").arg(rmid).arg(betdrt).arg(becount).arg(usstid);
        return true;
    }
    QList<qint32> ownBetItems() const override { return {}; }
    TKXBetItemStrip::Looks betItemLooks() const override {
        return {[](qint32) { return QPixmap(); }, [](qint32) { return QString(); }};
    }
    bool canOpenMoneyBox() const override { return boxOffered; }
    void openBuyItems() override { ++buyOpened; }

    TKXGoUserInfo self;
    QStringList sent;
    bool boxOffered = true;
    int buyOpened = 0;
};

using bettest::openRecord;

TEST(RoomBetDialog, EachSidesButtonNamesItsSideAndSendsItsDirection) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    // Direction 1 is the first player of the room's game, 2 the second; the
    // share bar gives each side the colour of its pieces.
    const QColor black(40, 40, 40), white(236, 236, 236), red(200, 30, 30);
    struct Case {
        qint32 game;
        const char* firstWins;
        const char* secondWins;
        QColor firstBar, secondBar;
    };
    const Case cases[] = {{0, "VRGM_RESTBKWIN", "VRGM_RESTWTWIN", black, white},
                          {1, "VRGM_RESTRDWIN", "VRGM_RESTBKWIN", red, black},
                          {2, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN", white, black},
                          {3, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN", white, black},
                          {4, "VRGM_RESTBKWIN", "VRGM_RESTWTWIN", black, white}};
    for (const Case& c : cases) {
        for (const qint32 direction : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("game %1 direction %2").arg(c.game).arg(direction).toStdString());
            BetHost host;
            TDlgRmBetIfAll dlg(ctx, host);
            dlg.iniData_BetIf(*openRecord(c.game));
            const QString wins = lang.text(QLatin1String(direction == 1 ? c.firstWins : c.secondWins));
            const QImage bar = dlg.fm_betrate->grab().toImage();
            EXPECT_EQ(bar.pixelColor(3, bar.height() / 2), c.firstBar);
            EXPECT_EQ(bar.pixelColor(bar.width() - 4, bar.height() / 2), c.secondBar);
            TKXImgGdiBitBtn* side = direction == 1 ? dlg.SBtn_Bet_Fst : dlg.SBtn_Bet_Sct;
            EXPECT_EQ(side->Caption(), platform::fillPlaceholders(lang.text(QStringLiteral("BET_SEL_BTCP")), {wins}));
            side->OnClick();
            dlg.fm_tobet->btn_list[0]->OnClick();
            dlg.SBtn_ToBet->OnClick();
            EXPECT_EQ(host.sent, QStringList{QStringLiteral("31 %1 10000 0").arg(direction)});
        }
    }
}

TEST(RoomBetDialog, TheItemPurchaseButtonOpensTheBoxInPlaceOfTheDialogWhileTheBoxMayOpen) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "box offered" : "box not offered");
        BetHost host;
        host.boxOffered = offered;
        TDlgRmBetIfAll dlg(ctx, host);
        dlg.iniData_BetIf(*openRecord(0));
        dlg.show();
        TKXImgGdiBitBtn* buy = dlg.fm_tobet->SBtn_BuyTools;
        EXPECT_EQ(buy->Caption(), lang.text(QStringLiteral("BET_TOOL_BUY")));
        EXPECT_EQ(buy->isEnabled(), offered);
        if (offered) {
            dlg.SBtn_Bet_Fst->OnClick();
            QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
            EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/roomBetDialogBuyItems.png")));
        }
        dlg.SBtn_BuyToolsClick();
        EXPECT_EQ(host.buyOpened, offered ? 1 : 0);
        EXPECT_EQ(dlg.isVisible(), !offered);
        EXPECT_TRUE(host.sent.isEmpty());
    }
}


TEST(RoomBetDialog, TheBettorListFitsItsColumnsInTheDialog) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    BetHost host;
    TDlgRmBetIfAll dlg(ctx, host);
    auto record = openRecord(1);
    TKXZKRmBetAreaIf& area = *record->rbtcrf_arclif.at(1);
    area.do_RmBet_BsIfChg(QStringLiteral("u1"), QStringLiteral("Beifeng"), 1, QStringLiteral("20000"), 0, 9);
    area.do_RmBet_BsIfChg(QStringLiteral("u2"), QStringLiteral("Ruoshui"), 2, QStringLiteral("10000"), 0, 5);
    dlg.iniData_BetIf(*record);
    dlg.do_ShowPg_BetClrIf();
    dlg.show();
    QCoreApplication::processEvents();
    QTreeWidget* list = dlg.findChild<QTreeWidget*>(QStringLiteral("LstVw_AreaUs"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_LE(list->header()->length(), list->viewport()->width());
}

}  // namespace

}  // namespace room_bet_dialog_test
