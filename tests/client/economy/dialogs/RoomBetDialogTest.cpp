// The room bet dialog over a recording host: in every game each side's
// button names that side and places the bet with the side's direction, and
// the share bar shows each side in its colour; the
// item purchase button opens the money box's purchase page in its place
// while the box may open. The details page shows one frame per area with
// each side's bettors, the area buttons and arrows, the status and the
// own bets per area.

#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "OpenBetRecord.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/economy/dialogs/CDlgRmBetIfAll.h"
#include "client/economy/dialogs/CFmListViewSf.h"
#include "client/model/GameTypes.h"
#include "client/model/TKXGoUserInfo.h"
#include "tests/client/model/FakeModelServices.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QScrollBar>
#include <QCheckBox>
#include <QToolButton>
#include <QTreeWidget>

namespace room_bet_dialog_test {

namespace {

// Stands in for the room around the dialog and turns what the dialog asks for into data the tests
// can read. A placed bet becomes one line of text in sent, and an opened purchase page adds one to
// buyOpened. The public fields are the test's inputs: items, pictures and boxOffered are set
// before the dialog is built on the host. The tests declare the host before the dialog, so it is
// destroyed after it.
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
        // The line reads room, direction, amount, item. A bet of 10000 on the first side of room
        // 31 without an item gives "31 1 10000 0", which is the form the tests compare with.
        sent << QStringLiteral("%1 %2 %3 %4").arg(rmid).arg(betdrt).arg(becount).arg(usstid);
        return true;
    }
    QList<qint32> ownBetItems() const override { return items; }
    TKXBetPictures betPictures() const override { return pictures; }
    TKXBetItemStrip::Looks betItemLooks() const override {
        // Both looks come back empty for every item id, so the slot tests have to tell items apart
        // by id and not by picture or name.
        return {[](qint32) { return QPixmap(); }, [](qint32) { return QString(); }};
    }
    bool canOpenMoneyBox() const override { return boxOffered; }
    void openBuyItems() override { ++buyOpened; }

    TKXGoUserInfo self;
    QList<qint32> items;
    TKXBetPictures pictures;
    QStringList sent;
    bool boxOffered = true;
    int buyOpened = 0;
};

using bettest::openRecord;

// Runs the whole path of a bet for five games and both directions: fill the dialog, read the side
// button, choose the side, choose an amount, place the bet. The dialog is not shown here; the
// button handlers are called directly.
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
    // In each row the first text and the first colour belong to direction 1. In game 1 direction 1
    // is red and direction 2 is black, so a button that took its colour order from game 0 would
    // fail here.
    const Case cases[] = {{0, "VRGM_RESTBKWIN", "VRGM_RESTWTWIN", black, white},
                          {1, "VRGM_RESTRDWIN", "VRGM_RESTBKWIN", red, black},
                          {2, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN", white, black},
                          {3, "VRGM_RESTWTWIN", "VRGM_RESTBKWIN", white, black},
                          {4, "VRGM_RESTBKWIN", "VRGM_RESTWTWIN", black, white}};
    for (const Case& c : cases) {
        for (const qint32 direction : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("game %1 direction %2").arg(c.game).arg(direction).toStdString());
            // A new host for each pass keeps sent empty at the start, so the comparison at the end
            // sees the bet of this pass alone.
            BetHost host;
            TDlgRmBetIfAll dlg(ctx, host);
            dlg.iniData_BetIf(*openRecord(c.game));
            const QString wins = lang.text(QLatin1String(direction == 1 ? c.firstWins : c.secondWins));
            const QImage bar = dlg.fm_betrate->grab().toImage();
            // The sample points lie 3 pixels in from each end, at half height. The percentage
            // labels keep a margin of 6 pixels, so text at the ends cannot cover the sampled
            // colour.
            EXPECT_EQ(bar.pixelColor(3, bar.height() / 2), c.firstBar);
            EXPECT_EQ(bar.pixelColor(bar.width() - 4, bar.height() / 2), c.secondBar);
            TKXImgGdiBitBtn* side = direction == 1 ? dlg.SBtn_Bet_Fst : dlg.SBtn_Bet_Sct;
            EXPECT_EQ(side->Caption(), platform::fillPlaceholders(lang.text(QStringLiteral("BET_SEL_BTCP")), {wins}));
            // The order is that of a player: side, amount, then the bet. The direction comes from
            // the side button and the 10000 from the first amount button.
            side->OnClick();
            dlg.fm_tobet->btn_list[0]->OnClick();
            dlg.SBtn_ToBet->OnClick();
            // Comparing the whole list checks the count as well as the content: a second bet from
            // the same click would fail. The last 0 says that no item goes with the bet.
            EXPECT_EQ(host.sent, QStringList{QStringLiteral("31 %1 10000 0").arg(direction)});
        }
    }
}

// The share bar writes each side's percentage at its end; a side alone has 100%.
TEST(RoomBetDialog, TheShareBarWritesBothPercentages) {
    // The language list stays unloaded, since the bar takes nothing from the context but a font.
    platform::MapLanguageTexts lang;
    const TKXUiContext ctx = controlstest::makeContext(lang);
    struct Case {
        int fst, sct;
        const char *textFst, *textSct;
    };
    // A share of zero is written as a bare "0", while other shares carry the percent sign. The
    // pair 0 and 0 stands for an area where nobody has bet, so the two shares need not add up to
    // 100.
    const Case cases[] = {{0, 0, "0", "0"}, {0, 100, "0", "100%"}, {75, 25, "75%", "25%"}, {100, 0, "100%", "0"}};
    TFmBetRate bar(nullptr, &ctx.fonts.SFT_XBIG.font);
    // The fixed width of 300 gives the right label a known edge. QRect::right() is x + width - 1,
    // so a margin of 6 pixels puts it at 300 - 6 - 1 = 293.
    bar.resize(300, bar.minimumHeight());
    // One bar serves all four cases, so the labels must be placed again after each change of text:
    // "100%" is wider than "0", and the right label has to keep its right edge.
    for (const Case& c : cases) {
        bar.do_ReDrawAll(c.fst, c.sct);
        EXPECT_EQ(bar.LblBt_Fst->text(), QLatin1String(c.textFst)) << c.fst << "/" << c.sct;
        EXPECT_EQ(bar.LblBt_Sct->text(), QLatin1String(c.textSct)) << c.fst << "/" << c.sct;
        EXPECT_EQ(bar.LblBt_Fst->x(), 6);
        EXPECT_EQ(bar.LblBt_Sct->geometry().right(), 300 - 6 - 1);
    }
    // The room's strip writes no percentages: its rates stand beside it.
    const TFmBetRate plain(nullptr);
    // The labels exist when a font is passed to the constructor. Without one the pointer is null,
    // so code that handles both kinds of bar has to check it before use.
    EXPECT_EQ(plain.LblBt_Fst, nullptr);
}

// The prompt lies on the choice's background; the chosen side's name on the
// chosen background, with the mark beside it.
TEST(RoomBetDialog, TheChosenSideIsMarked) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    BetHost host;
    const QColor choice(10, 120, 40), mark(200, 20, 20), chosen(240, 200, 60);
    // The order in the list decides the use: 0 is the background of the prompt, 1 the mark beside
    // the chosen side, 2 the background of the chosen name. Three different colours make a swapped
    // index visible.
    host.pictures.notes = {controlstest::solidImage(16, 16, choice), controlstest::solidImage(12, 12, mark),
                           controlstest::solidImage(16, 16, chosen)};
    TDlgRmBetIfAll dlg(ctx, host);
    dlg.iniData_BetIf(*openRecord(0));
    dlg.show();
    // A label without a picture gives an invalid colour, which the test uses as the sign for "no
    // background". The point (2, 2) lies inside the smallest picture, 12 by 12.
    const auto colour = [](const QLabel* l) {
        const QImage img = l->pixmap().toImage();
        return img.isNull() ? QColor() : img.pixelColor(2, 2);
    };
    // isVisibleTo asks whether the label would show if the dialog did, so the answer depends on
    // the label and the parents between, not on the state of the dialog itself.
    EXPECT_TRUE(dlg.Img_Bet_SelNT->isVisibleTo(&dlg));
    EXPECT_EQ(colour(dlg.Img_Bet_SelNT), choice);
    EXPECT_FALSE(dlg.Img_Bet_SelFst->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Img_Bet_SelSct->isVisibleTo(&dlg));
    EXPECT_FALSE(colour(dlg.Img_SelUsBk_Fst).isValid());
    // The second side is chosen first, and afterwards the first side. Each change has to set the
    // mark and background of the new side and also clear those of the old one, so both directions
    // of the change are checked.
    dlg.SBtn_Bet_Sct->OnClick();
    EXPECT_TRUE(dlg.Img_Bet_SelSct->isVisibleTo(&dlg));
    EXPECT_EQ(colour(dlg.Img_Bet_SelSct), mark);
    EXPECT_FALSE(dlg.Img_Bet_SelFst->isVisibleTo(&dlg));
    EXPECT_EQ(colour(dlg.Img_SelUsBk_Sct), chosen);
    EXPECT_FALSE(colour(dlg.Img_SelUsBk_Fst).isValid());
    dlg.SBtn_Bet_Fst->OnClick();
    EXPECT_EQ(colour(dlg.Img_SelUsBk_Fst), chosen);
    EXPECT_FALSE(colour(dlg.Img_SelUsBk_Sct).isValid());
    EXPECT_TRUE(dlg.Img_Bet_SelFst->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Img_Bet_SelSct->isVisibleTo(&dlg));
    controlstest::screenshot(dlg, QStringLiteral("roomBetChosenSide"));
}

// Seven own bet items over five slots: a page of five, then the last two;
// paging drops the choice, and a chosen item is unchosen by its picture.
TEST(RoomBetDialog, FiveItemSlotsPageByFiveAndPagingDropsTheChoice) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    BetHost host;
    host.items = {1001, 1002, 1003, 1004, 1005, 1006, 1007};
    TDlgRmBetIfAll dlg(ctx, host);
    dlg.iniData_BetIf(*openRecord(0));
    dlg.show();
    dlg.SBtn_Bet_Fst->OnClick();
    TFmBetToBet& panel = *dlg.fm_tobet;
    // Gives the item id in each of the five slots, with 0 for a disabled slot. The enabled state
    // is asked first, so itemAt is not called for a slot past the end of the page.
    const auto shown = [&panel] {
        QList<qint32> ids;
        for (int s = 0; s < TFmBetToBet::kSlots; ++s)
            ids.append(panel.Img_St[size_t(s)]->isEnabled() ? panel.itemSlots().itemAt(s) : 0);
        return ids;
    };
    // Gives the framed slots counted from 1. isVisible is false while a parent is hidden, so the
    // dialog must be on show before this is used, or the list would be empty whatever is chosen.
    const auto framed = [&panel] {
        QList<int> framedSlots;
        for (int s = 0; s < TFmBetToBet::kSlots; ++s)
            if (panel.Img_Sts_Bk[size_t(s)]->isVisible()) framedSlots.append(s + 1);
        return framedSlots;
    };
    EXPECT_EQ(shown(), (QList<qint32>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_TRUE(panel.SBtn_VTools_Next->isEnabled());
    EXPECT_FALSE(panel.SBtn_VTools_Pres->isEnabled());
    // Box 1 is the second slot, so on the first page it chooses item 1002 and frames slot 2.
    panel.ChkBx_St[1]->click();
    EXPECT_EQ(panel.bet_stsid, 1002);
    EXPECT_EQ(framed(), QList<int>{2});
    controlstest::screenshot(dlg, QStringLiteral("roomBetItemSlots"));

    panel.SBtn_VTools_Next->OnClick();
    // Seven items at five to a page leave 1006 and 1007 for the second page. The other three slots
    // are disabled, and the page buttons swap their states because there is no third page.
    EXPECT_EQ(shown(), (QList<qint32>{1006, 1007, 0, 0, 0}));
    EXPECT_FALSE(panel.SBtn_VTools_Next->isEnabled());
    EXPECT_TRUE(panel.SBtn_VTools_Pres->isEnabled());
    EXPECT_EQ(panel.bet_stsid, 0);
    EXPECT_TRUE(framed().isEmpty());
    // The same five boxes serve both pages. If box 1 kept its tick from item 1002, it would now
    // appear to choose 1007, which the player did not pick.
    EXPECT_FALSE(panel.ChkBx_St[1]->isChecked());
    // The first slot now means the sixth item: the choice is taken from the page on show, so slot
    // 0 on the second page gives 1006 and not 1001.
    panel.ChkBx_St[0]->click();
    EXPECT_EQ(panel.bet_stsid, 1006);
    EXPECT_EQ(framed(), QList<int>{1});
    // A click on the picture of a chosen item takes the choice back. The id, the tick and the
    // frame have to go together, so the test looks at the three of them.
    panel.Img_St[0]->click();
    EXPECT_EQ(panel.bet_stsid, 0);
    EXPECT_FALSE(panel.ChkBx_St[0]->isChecked());
    EXPECT_TRUE(framed().isEmpty());
    // Back on the first page nothing is chosen either.
    panel.ChkBx_St[1]->click();
    panel.SBtn_VTools_Pres->OnClick();
    EXPECT_EQ(shown(), (QList<qint32>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(panel.bet_stsid, 0);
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
            // The folder is made first, because QPixmap and QImage do not create missing folders
            // when they save. The picture is taken before the purchase handler closes the dialog.
            QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
            EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/roomBetDialogBuyItems.png")));
        }
        // The handler is called directly, past the disabled button. With the box not offered this
        // shows that the handler itself refuses: nothing is opened and the dialog stays on show.
        dlg.SBtn_BuyToolsClick();
        EXPECT_EQ(host.buyOpened, offered ? 1 : 0);
        // The purchase page takes the dialog's place, so the dialog closes exactly when the box
        // opens. The check after it makes sure that leaving this way places no bet.
        EXPECT_EQ(dlg.isVisible(), !offered);
        EXPECT_TRUE(host.sent.isEmpty());
    }
}


// Guards the column widths of the two bettor lists: with one bettor on each side, a list must fit
// its frame without a horizontal scroll bar. Both lists are opened and left again through their
// own buttons.
TEST(RoomBetDialog, TheBettorListsFitTheirColumnsInTheDialog) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    BetHost host;
    TDlgRmBetIfAll dlg(ctx, host);
    auto record = openRecord(1);
    // The reference points into the record, so the bets go into the area the dialog reads. They
    // must be entered before iniData_BetIf fills the page from the record.
    TKXZKRmBetAreaIf& area = *record->rbtcrf_arclif.at(1);
    area.do_RmBet_BsIfChg(QStringLiteral("u1"), QStringLiteral("Beifeng"), 1, QStringLiteral("20000"), 0, 9);
    area.do_RmBet_BsIfChg(QStringLiteral("u2"), QStringLiteral("Ruoshui"), 2, QStringLiteral("10000"), 0, 5);
    dlg.iniData_BetIf(*record);
    dlg.do_ShowPg_BetClrIf();
    dlg.show();
    TFmBetAreaIf& frame = *dlg.fmlist_area[0];
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first side" : "second side");
        (first ? frame.SBtn_ShowFst : frame.SBtn_ShowSct)->OnClick();
        // Lets the pending layout and resize events run. Before that the widths of the list and
        // its viewport are not final, and the measurements below would mean little.
        QCoreApplication::processEvents();
        QTreeWidget* list = first ? frame.LstVw_Ctrl_Fst : frame.LstVw_Ctrl_Sct;
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        // The header length is the sum of the column widths. Comparing it with the viewport finds
        // columns that are too wide even where a list has its scroll bar switched off.
        EXPECT_LE(list->header()->length(), list->viewport()->width());
        (first ? frame.SBtn_Ret_Fst : frame.SBtn_Ret_Sct)->OnClick();
        // The return button brings back the panel with both sides and hides the list, so the
        // second pass starts from the same state as the first.
        EXPECT_TRUE(frame.Pnl_BtAll->isVisible());
        EXPECT_FALSE(list->isVisible());
    }
}

// The rows of a list, cell by cell.
QList<QStringList> rowsOf(const QTreeWidget& list) {
    QList<QStringList> rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QStringList cells;
        // Goes by the column count of the list, so each row has the same number of cells. A column
        // without text gives an empty string, which is why the expected rows begin with one.
        for (int c = 0; c < list.columnCount(); ++c) cells << list.topLevelItem(r)->text(c);
        rows << cells;
    }
    return rows;
}

QColor textColour(const QLabel& l) { return l.palette().color(QPalette::WindowText); }

// Three areas of a Go room, the second current: bettors on both sides and
// on a draw in the first two, the watcher's own bets in both (with the
// item 7 in the first).
std::unique_ptr<TKXZKRmBetClrInfo> threeAreas(qint32 status, qint32 now, qint32 count) {
    // Builds on the open record and overwrites its status, current area and area count. The three
    // numbers are independent of the bets: with a count of 5 there are still bettors in areas 1
    // and 2 alone, so the later areas test the empty case.
    auto record = openRecord(0);
    record->rbtcrf_status = status;
    record->rbtcrf_nowa = now;
    record->rbtcrf_arct = count;
    record->rbtcrf_fstnk = QStringLiteral("Demo");
    record->rbtcrf_sctnk = QStringLiteral("Ruoshui");
    const auto bet = [&](qint32 id, const char* user, const char* nick, qint32 side, const char* amount, qint32 item,
                         qint32 level) {
        auto& slot = record->rbtcrf_arclif[id];
        // Indexing the map adds an empty pointer for a new id, so the area is created on its first
        // bet. An area that the open record already has is kept and gets the bet added.
        if (!slot) {
            slot = std::make_unique<TKXZKRmBetAreaIf>();
            slot->rbtar_id = id;
        }
        slot->do_RmBet_BsIfChg(QLatin1String(user), QLatin1String(nick), side, QLatin1String(amount), item, level);
    };
    // Sides are 1 and 2 for the players and 3 for a draw. The watcher is entered after a larger
    // bettor on the same side, so a list that kept the order of entry would not put the own row
    // first.
    bet(1, "u1", "Beifeng", 1, "50000", 0, 9);
    bet(1, "u9", "watcher", 1, "20000", 7, 3);
    bet(1, "u2", "Ruoshui", 2, "90000", 0, 4);
    bet(1, "u3", "Pingshui", 3, "30000", 0, 5);
    bet(2, "u1", "Beifeng", 1, "10000", 0, 9);
    bet(2, "u4", "Lanting", 2, "80000", 0, 6);
    bet(2, "u9", "watcher", 2, "30000", 0, 3);
    return record;
}

// Supplies the texts and model services that the details page draws on, with the watcher as the
// user himself. The services keep a pointer to lang, so a copy of this struct would still point at
// the texts of the first; use it in place. As lang is declared before services, it outlives them.
struct DetailsHost {
    DetailsHost() {
        services.texts.list = &lang;
        services.useNamedLevels();
        // The same id as in BetHost and in the bets of threeAreas. The three must agree, or the
        // watcher's bets would not count as his own.
        services.self.user_id = QStringLiteral("u9");
        services.self.user_nickname = QStringLiteral("watcher");
        testsupport::loadLanguageList(lang);
    }
    platform::MapLanguageTexts lang;
    FakeModelServices services;
};

TEST(RoomBetDialog, TheDetailsPageShowsEachAreasSidesAndTheOwnBets) {
    DetailsHost d;
    const TKXUiContext ctx = controlstest::makeContext(d.lang);
    BetHost host;
    // Side icons of Go: pictures 2 and 3 of its stone list.
    const QColor firstIcon(10, 200, 30), secondIcon(30, 40, 220);
    // The first two pictures are the same grey, so an icon taken from the wrong place in the list
    // fails the colour checks below.
    host.pictures.stones[0] = {controlstest::solidImage(16, 16, Qt::gray), controlstest::solidImage(16, 16, Qt::gray),
                               controlstest::solidImage(16, 16, firstIcon),
                               controlstest::solidImage(16, 16, secondIcon)};
    TDlgRmBetIfAll dlg(ctx, host);
    // Status 2 with area 2 of 3 current. Area 1 has an own bet with an item, area 2 one without,
    // and area 3 has no bets.
    dlg.iniData_BetIf(*threeAreas(2, 2, 3));
    dlg.do_ShowPg_BetClrIf();
    dlg.show();
    QCoreApplication::processEvents();

    const QString none = d.lang.text(QStringLiteral("CAP_MSIMGNONE"));
    // The own list has a row for each area, even where the watcher has not bet: area 3 keeps its
    // number and leaves the other cells blank. A bet without an item shows the text for none.
    const QList<QStringList> ownRows{{"", "1", QStringLiteral("黑"), "20,000", "Lucky stone"},
                                     {"", "2", QStringLiteral("白"), "30,000", none},
                                     {"", "3", "", "", ""}};
    EXPECT_EQ(rowsOf(*dlg.fm_sfbtif->LstVw_Ctrl), ownRows);
    EXPECT_EQ(dlg.fm_sfbtif->LstVw_Ctrl->topLevelItem(1)->background(2).color(), QColor(255, 240, 240));
    EXPECT_EQ(dlg.fm_sfbtif->LstVw_Ctrl->topLevelItem(2)->background(2).color(), QColor(238, 241, 253));
    // The current area shows.
    EXPECT_EQ(dlg.NtBook_BtIf_Area->currentIndex(), 1);
    EXPECT_TRUE(dlg.btnlist_area[1]->Down());
    EXPECT_FALSE(dlg.btnlist_area[0]->Down());

    // Each side's bettors, the own row first and then the larger amounts;
    // the draw bettor is in neither list nor in the totals.
    struct Area {
        QList<QStringList> first, second;
        const char *totalFst, *totalSct, *countFst, *countSct, *rateFst, *rateSct;
        const char *shareFst, *shareSct;  // the percentages at the ends of the bar
    };
    const QString level1 = d.lang.text(QStringLiteral("ZKCNT_PSLEV_1"));
    // Area 1 has 70,000 against 90,000, together 160,000. The rates are 160 / 70 = 2.3 and 160 /
    // 90 = 1.8. The first share, 43.75, is cut to 43, and the second is the rest to 100, so 57
    // although its own value is 56.25. The draw bet of 30,000 enters none of these. The empty area
    // avoids a division by zero with rates of 1.0 and shares of 0.
    const Area areas[] = {
        {{{"", "watcher", "go3", "20,000", "Lucky stone", level1}, {"", "Beifeng", "go9", "50,000", none, level1}},
         {{"", "Ruoshui", "go4", "90,000", none, level1}},
         "70,000",
         "90,000",
         "2",
         "1",
         "2.3",
         "1.8",
         "43%",
         "57%"},
        {{{"", "Beifeng", "go9", "10,000", none, level1}},
         {{"", "watcher", "go3", "30,000", none, level1}, {"", "Lanting", "go6", "80,000", none, level1}},
         "10,000",
         "110,000",
         "1",
         "2",
         "12.0",
         "1.1",
         "8%",
         "92%"},
        {{}, {}, "0", "0", "0", "0", "1.0", "1.0", "0", "0"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const TFmBetAreaIf& f = *dlg.fmlist_area[i];
        EXPECT_EQ(rowsOf(*f.LstVw_Ctrl_Fst), areas[i].first);
        EXPECT_EQ(rowsOf(*f.LstVw_Ctrl_Sct), areas[i].second);
        EXPECT_EQ(f.Lbl_BetCt_Fst->text(), QLatin1String(areas[i].totalFst));
        EXPECT_EQ(f.Lbl_BetCt_Sct->text(), QLatin1String(areas[i].totalSct));
        EXPECT_EQ(f.Lbl_BetUs_Fst->text(), QLatin1String(areas[i].countFst));
        EXPECT_EQ(f.Lbl_BetUs_Sct->text(), QLatin1String(areas[i].countSct));
        EXPECT_EQ(f.Lbl_BetRt_Fst->text(), QLatin1String(areas[i].rateFst));
        EXPECT_EQ(f.Lbl_BetRt_Sct->text(), QLatin1String(areas[i].rateSct));
        EXPECT_EQ(f.fm_betrate->LblBt_Fst->text(), QLatin1String(areas[i].shareFst));
        EXPECT_EQ(f.fm_betrate->LblBt_Sct->text(), QLatin1String(areas[i].shareSct));
        // The frames repeat the player names of the dialog, so they are compared with the dialog's
        // own labels and not with fixed texts.
        EXPECT_EQ(f.Lbl_Bet_UsFst->text(), dlg.Lbl_Bet_UsFst->text());
        EXPECT_EQ(f.Lbl_Bet_UsSct->text(), dlg.Lbl_Bet_UsSct->text());
        EXPECT_EQ(f.Lbl_BtClr_Fst->text(), QStringLiteral("【 黑 】押注名单"));
        EXPECT_EQ(f.Lbl_BtClr_Sct->text(), QStringLiteral("【 白 】押注名单"));
        EXPECT_EQ(f.Img_Bet_Fst->pixmap().toImage().pixelColor(8, 8), firstIcon);
        EXPECT_EQ(f.Img_Bet_Sct->pixmap().toImage().pixelColor(8, 8), secondIcon);
        EXPECT_EQ(f.SBtn_ShowFst->S_ShowPic().pixelColor(8, 8), firstIcon);
    }
    // The frame also keeps the shares as whole numbers, and these must agree with the percentages
    // written on the bar.
    EXPECT_EQ(dlg.fmlist_area[0]->bet_fst, 43);
    EXPECT_EQ(dlg.fmlist_area[0]->bet_sct, 57);
    // The first area's first-side list on show.
    dlg.btnlist_area[0]->OnClick();
    dlg.fmlist_area[0]->SBtn_ShowFst->OnClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.NtBook_BtIf_Area->currentIndex(), 0);
    controlstest::screenshot(dlg, QStringLiteral("roomBetDetailsFirstSide"));
    // Goes back to the panel with both sides before the area changes, which leaves the first frame
    // as it was found.
    dlg.fmlist_area[0]->SBtn_Ret_FstClick();
    dlg.btnlist_area[1]->OnClick();
    QCoreApplication::processEvents();
    controlstest::screenshot(dlg, QStringLiteral("roomBetDetails"));
}

TEST(RoomBetDialog, TheAreaButtonsArrowsAndStatusFollowTheRecord) {
    DetailsHost d;
    const TKXUiContext ctx = controlstest::makeContext(d.lang);
    const QColor grey(128, 128, 128), darkRed(166, 0, 0), green(12, 85, 4);
    struct Case {
        qint32 status, now, count;
        int visible, enabled;  // area buttons
        int arrows, marked;    // arrows shown, the marked one (0 none)
        const char* caption;
        QColor captionColour;
    };
    // While betting runs, count sets the visible buttons and now the enabled ones. Arrows stand
    // between visible areas, three at the most: 3 areas give 2, 5 areas give 3. The marked arrow
    // leads into the current area, so its number is now - 1: area 4 marks arrow 3, and area 1 has
    // none before it. The last row, with no current area, leaves every button disabled.
    const Case cases[] = {
        {2, 1, 3, 3, 1, 2, 0, "", grey},
        {2, 2, 3, 3, 2, 2, 1, "", grey},
        {2, 4, 5, 5, 4, 3, 3, "", grey},
        // Settled: the areas up to the current one, every arrow grey.
        {3, 2, 3, 2, 2, 1, 0, "押注已结束", grey},
        {4, 3, 4, 3, 3, 2, 0, "押注无效", green},
        {2, 0, 3, 3, 0, 2, 0, "", grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("status %1 area %2 of %3").arg(c.status).arg(c.now).arg(c.count).toStdString());
        BetHost host;
        TDlgRmBetIfAll dlg(ctx, host);
        // A filling before must leave nothing behind.
        dlg.iniData_BetIf(*threeAreas(2, 4, 5));
        dlg.iniData_BetIf(*threeAreas(c.status, c.now, c.count));
        dlg.do_ShowPg_BetClrIf();
        // The checks below use isVisible, which is false for the children of a hidden dialog, so
        // the dialog has to be shown first.
        dlg.show();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(dlg.btnlist_area[i]->isVisible(), i < c.visible) << i + 1;
            EXPECT_EQ(dlg.btnlist_area[i]->isEnabled(), i < c.enabled) << i + 1;
        }
        // The fifth button has a text of its own, for the whole game, where the first is named by
        // its area number. This holds even while the fifth button is hidden.
        EXPECT_EQ(dlg.btnlist_area[4]->Caption(), QStringLiteral("全部"));
        EXPECT_EQ(dlg.btnlist_area[0]->Caption(), QStringLiteral("1 押注区"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dlg.Lbl_Area[i]->isVisible(), i < c.arrows) << i + 1;
            EXPECT_EQ(dlg.Lbl_Area[i]->text(), QStringLiteral(">>"));
            EXPECT_EQ(textColour(*dlg.Lbl_Area[i]), i + 1 == c.marked ? darkRed : grey) << i + 1;
        }
        EXPECT_EQ(dlg.Lbl_BtSts_Cap->text(), QString::fromUtf8(c.caption));
        // A colour matters when there is text to show. The grey in the rows with an empty caption
        // is not checked.
        if (*c.caption) {
            EXPECT_EQ(textColour(*dlg.Lbl_BtSts_Cap), c.captionColour);
        }
        // One row for each visible area, so a settled record with area 2 of 3 gives two rows, and
        // the five rows of the earlier filling must be gone.
        EXPECT_EQ(dlg.fm_sfbtif->LstVw_Ctrl->topLevelItemCount(), c.visible);
        // Pages count from 0 and areas from 1. With no current area, now is 0 and is raised to 1,
        // so the first page opens and the index does not become -1.
        EXPECT_EQ(dlg.NtBook_BtIf_Area->currentIndex(), std::max(c.now, 1) - 1);
    }
}

TEST(RoomBetDialog, ThePlayersPageShowsEachPlayersLevelSideAndResultMarks) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    BetHost host;
    const auto solid = [](QColor colour) {
        QImage img(22, 22, QImage::Format_ARGB32);
        img.fill(colour);
        return img;
    };
    host.pictures.markWin = solid(Qt::red);
    host.pictures.markLoss = solid(Qt::blue);
    host.pictures.markDraw = solid(Qt::green);
    // One picture per game, found by the game's number. The four colours differ, so the dark red
    // checked below shows that the entry for Chinese chess was taken.
    host.pictures.vs = {solid(Qt::black), solid(Qt::darkRed), solid(Qt::white), solid(Qt::gray)};
    TDlgRmBetIfAll dlg(ctx, host);
    auto record = openRecord(kChessTypeCChess);
    record->rbtcrf_gmct = 25;
    record->rbtcrf_fstlv = QStringLiteral("tenth");
    record->rbtcrf_sctlv = QString();
    // More than 20 marks show the first 20; an unknown mark is a draw.
    record->rbtcrf_fstsc = QStringLiteral("2102x") + QString(20, u'1');
    record->rbtcrf_sctsc = QStringLiteral("21");
    dlg.iniData_BetIf(*record);
    EXPECT_EQ(dlg.Lbl_UsIf_Nk_Fst->text(), QStringLiteral("first"));
    EXPECT_EQ(dlg.Lbl_UsIf_Lv_Fst->text(), QStringLiteral("tenth"));
    EXPECT_EQ(dlg.Lbl_UsIf_FstScr_Nick->text(), QStringLiteral("first"));
    EXPECT_EQ(dlg.Lbl_UsIf_SctScr_Nick->text(), QStringLiteral("second"));
    EXPECT_TRUE(dlg.Lbl_UsIf_FstScr->text().contains(QStringLiteral("25")))
        << dlg.Lbl_UsIf_FstScr->text().toStdString();
    // The number of games is common to both players, so the two texts are equal.
    EXPECT_EQ(dlg.Lbl_UsIf_SctScr->text(), dlg.Lbl_UsIf_FstScr->text());
    // The Chinese chess vs picture between the players, red's icon before the first.
    EXPECT_EQ(dlg.Img_UsIf_Vs->pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkRed));
    EXPECT_EQ(dlg.Img_Bet_UsVs->pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkRed));
    EXPECT_FALSE(dlg.Img_UsIf_FstChess->pixmap().isNull());
    EXPECT_FALSE(dlg.Img_UsIf_SctChess->pixmap().isNull());
    const auto colourAt = [](const ImageControl* image) { return image->picture().pixelColor(11, 11); };
    // The marks 2, 1, 0, 2 and x in turn: win, loss, draw, win, and the unknown mark shown as a
    // draw. The fifteen boxes after them hold the ones, which are losses.
    const QColor expectedFirst[] = {Qt::red, Qt::blue, Qt::green, Qt::red, Qt::green};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(colourAt(dlg.imgusscrlist_fst[std::size_t(k)]), expectedFirst[k]) << k;
    for (int k = 5; k < 20; ++k) EXPECT_EQ(colourAt(dlg.imgusscrlist_fst[std::size_t(k)]), QColor(Qt::blue)) << k;
    EXPECT_EQ(colourAt(dlg.imgusscrlist_sct[0]), QColor(Qt::red));
    EXPECT_EQ(colourAt(dlg.imgusscrlist_sct[1]), QColor(Qt::blue));
    // Past the second player's two marks: empty boxes, clear inside a grey square.
    for (int k = 2; k < 20; ++k) {
        const QImage& box = dlg.imgusscrlist_sct[std::size_t(k)]->picture();
        // The size is asserted first, since pixelColor needs coordinates inside the picture. The
        // square has corners at (6, 6) and (19, 19); (20, 20) lies just outside it and (12, 12)
        // inside, and both must be transparent.
        ASSERT_EQ(box.size(), QSize(22, 22)) << k;
        EXPECT_EQ(box.pixelColor(6, 6), QColor(128, 128, 128)) << k;
        EXPECT_EQ(box.pixelColor(19, 19), QColor(128, 128, 128)) << k;
        EXPECT_EQ(box.pixelColor(20, 20).alpha(), 0) << k;
        EXPECT_EQ(box.pixelColor(12, 12).alpha(), 0) << k;
    }
    // With no vs picture among the resources the page says VS.
    BetHost bare;
    TDlgRmBetIfAll plain(ctx, bare);
    plain.iniData_BetIf(*openRecord(kChessTypeGo));
    EXPECT_EQ(plain.Img_UsIf_Vs->text(), QStringLiteral("VS"));
}

// The pages lie on copies of the skin: the bet page darkened, the direction
// panel darker still, the players' mark panels lightened; a new skin makes
// them again.
TEST(RoomBetDialog, ThePagesAreWashedCopiesOfTheSkin) {
    platform::MapLanguageTexts lang;
    testsupport::loadLanguageList(lang);
    const TKXUiContext ctx = controlstest::makeContext(lang);
    BetHost host;
    TDlgRmBetIfAll dlg(ctx, host);
    QImage skin(64, 64, QImage::Format_ARGB32);
    skin.fill(QColor(120, 160, 200));
    dlg.setS_SkinBakImg(skin);
    dlg.iniData_BetIf(*openRecord(kChessTypeGo));
    dlg.show();
    // Reads the picture in the widget's window brush, not the screen, so child widgets drawn on
    // top do not disturb the colour. Without a picture the result is an invalid colour.
    const auto middle = [](const QWidget* w) {
        const QImage img = w->palette().brush(QPalette::Window).textureImage();
        return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
    };
    const QColor page = middle(dlg.NtBook_BetBase->widget(0));
    // Validity has to come first: an invalid colour has lightness 0 and would pass as "darker than
    // the skin", which has (200 + 120) / 2 = 160.
    ASSERT_TRUE(page.isValid());
    EXPECT_LT(page.lightness(), QColor(120, 160, 200).lightness());
    const QColor direction = middle(dlg.Pnl_Bet_BtIfTop);
    ASSERT_TRUE(direction.isValid());
    EXPECT_LT(direction.lightness(), QColor(120, 160, 200).lightness());
    // The mark panels belong to the players' page, so that page is opened before their background
    // is read.
    dlg.do_ShowPg_GmUser();
    const QColor marks = middle(dlg.Pnl_UsIf_FstScr);
    ASSERT_TRUE(marks.isValid());
    EXPECT_GT(marks.lightness(), QColor(120, 160, 200).lightness());
    EXPECT_TRUE(middle(dlg.Pnl_UsIf_Title).isValid());
    // Another skin: the next painting copies it.
    skin.fill(QColor(200, 60, 60));
    dlg.setS_SkinBakImg(skin);
    dlg.ini_ReDrawAllData();
    // Paints the backgrounds at once, so the test does not have to wait for a paint event.
    dlg.to_PaintInnerBkImg();
    const QColor after = middle(dlg.NtBook_BetBase->widget(0));
    EXPECT_GT(after.red(), after.blue());
}

}  // namespace

}  // namespace room_bet_dialog_test
