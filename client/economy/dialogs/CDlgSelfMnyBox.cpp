/*
 * Builds a money box with six stacked pages, one of them blank, picked by side buttons: sending
 * copper, a group page, and three shop pages for buying, recycling and diamond purchases. On a
 * shop page a click in a shop adds items to that page's cart, the cart refreshes its total label,
 * and the action button checks the cart and hands its items to the host. A cart the host accepts
 * brings up a wait panel that disables the pages until doShow_SysWaitIf(false). Balances and item
 * lists are pulled from the host on each refresh. Closing hides the window, and every showing
 * empties the carts and removes the wait panel.
 */
#include "CDlgSelfMnyBox.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/TKXUiContext.h"
#include "client/economy/CZKBetToolsDef.h"
#include "client/economy/TKXMnySendCheck.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>

#include <utility>

using halldlg::make;

namespace {

constexpr int kClientW = 860;
constexpr int kClientH = 520;
constexpr int kBarW = 110;
// The page area is what the side bar and margins leave: x = 110 + 8 = 118, width = 860 - 118 - 8 =
// 734, height = 520 - 46 - 8 = 466. The page builders place their controls from these values, so a
// new client size moves them too.
constexpr int kPageX = kBarW + 8;
constexpr int kPageY = 46;
constexpr int kPageW = kClientW - kPageX - 8;
constexpr int kPageH = kClientH - kPageY - 8;
// Width of the shop side of a shop page, 420 pixels. The cart column starts 8 further right at 428
// and gets the remaining 734 - 428 = 306.
constexpr int kShopW = 4 * 104 + 4;
constexpr qint32 kMessageSeconds = 20;
// The money kind of the send page; the same number goes into the check and into the host's send
// call, so both judge the same money.
constexpr qint32 kCopper = 3;

// Captions of the side buttons, indexed by page number. The order must match the order in which
// the constructor adds pages to NtBkCtrl_Main.
const char* const kLeftKeys[TDlgSelfMnyBox::kPages] = {"MNY_SENDERCOP", "USGP_MNY_SENDMNY", "MNY_TRANS",
                                                       "BET_TOOL_BUY",  "BET_TOOL_SELF",    "STS_DMDBUY"};
// Shared by the buying and the own-items page. The order must match the lists given to shops 0, 1
// and 2 in do_UPdStsPnl_All and do_UPdStsPnl_Self_All.
const char* const kTabKeys[3] = {"STS_BETCAP", "STS_LUKCAP", "STS_ADCCAP"};

}  // namespace

TDlgSelfMnyBox::TDlgSelfMnyBox(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgSelfMnyBoxHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host) {
    halldlg::setUpDialog(*this, "TDlgSelfMnyBox", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setS_Title(ctx.text("MNY_BOXCAP"));
    QWidget* base = Panel_SPF_ContBase;
    for (int i = 0; i < kPages; ++i) {
        const QByteArray name = "SBtn_Lft_" + QByteArray::number(i + 1);
        TKXImgGdiBitBtn* b = halldlg::makeButton(base, name.constData(), ctx.text(kLeftKeys[i]), ctx);
        b->setGeometry(6, 8 + i * 46, kBarW - 12, 40);
        b->setS_AlowDown(true);
        // The index is captured by value, so each button keeps its own page number after the loop
        // ends.
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { set_ToolsBtnDown(i); });
        tsbtn_list[size_t(i)] = b;
    }
    // The exchange page has no content.
    tsbtn_list[2]->hide();
    // Closes the gap of the hidden button: the five others get tops 8, 54, 100, 146 and 192. The
    // test is isHidden, not isVisible, because no child is visible before the dialog itself is
    // shown. std::exchange returns the old top and stores the next one.
    for (int i = 0, top = 8; i < kPages; ++i)
        if (!tsbtn_list[size_t(i)]->isHidden()) tsbtn_list[size_t(i)]->move(6, std::exchange(top, top + 46));
    // Builds one caption and value pair and returns the value label, which doRefsh_SelfMny fills
    // later. A pair spans 244 pixels (80 caption, 4 gap, 160 value), so the step of 260 between
    // the two pairs leaves 16 free.
    const auto balance = [&](const char* capName, const char* name, const char* money, int x) {
        QLabel* cap = halldlg::makeLabel(base, capName, ctx.text("MNY_SFOWNCAP") + ctx.text(money));
        cap->setGeometry(x, 10, 80, 26);
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        halldlg::setLabelStyle(cap, ctx.fonts.SFT_BIG.font, true, Qt::white);
        QLabel* value = halldlg::makeLabel(base, name, QStringLiteral("0"));
        value->setGeometry(x + 84, 8, 160, 30);
        value->setAlignment(Qt::AlignCenter);
        value->setStyleSheet(QStringLiteral("background:#fff8d8;color:#a60000;border:1px solid #d0b060;"));
        value->setFont(ctx.fonts.SFT_XBIG.font);
        return value;
    };
    Lbl_SfOw_Gold = balance("Lbl_SfOwGd_Cap", "Lbl_SfOw_Gold", "MNY_GOLD", kPageX);
    Lbl_SfOw_Copp = balance("Lbl_SfOwCp_Cap", "Lbl_SfOw_Copp", "MNY_COPPER", kPageX + 260);
    SBtn_BuyGd = halldlg::makeButton(base, "SBtn_BuyGd", ctx.text("MNY_DORECG"), ctx);
    SBtn_BuyGd->setGeometry(kClientW - 118, 8, 110, 30);
    connect(SBtn_BuyGd, &TKXImgGdiBitBtn::OnClick, this, [this] {
        host_.doPageUrl_BuyGold();
        close();
    });
    NtBkCtrl_Main = make<QStackedWidget>(base, "NtBkCtrl_Main");
    NtBkCtrl_Main->setGeometry(kPageX, kPageY, kPageW, kPageH);
    // The order of these addWidget calls defines the page numbers. The blank widget holds index 2
    // for the hidden button; without it the three shop pages would move down by one and no longer
    // match their buttons.
    NtBkCtrl_Main->addWidget(makeSendPage());
    NtBkCtrl_Main->addWidget(makeGroupPage());
    NtBkCtrl_Main->addWidget(new QWidget);
    for (const qint32 kind : {kPanelBuy, kPanelRecycle, kPanelDiamond}) NtBkCtrl_Main->addWidget(makeShopPage(kind));
    Pnl_SysWait = make<QWidget>(base, "Pnl_SysWait");
    Pnl_SysWait->setGeometry(kPageX + kPageW / 2 - 150, kPageY + kPageH / 2 - 30, 300, 60);
    Pnl_SysWait->setAttribute(Qt::WA_StyledBackground);
    Pnl_SysWait->setStyleSheet(QStringLiteral("#Pnl_SysWait{background:#fffff0;border:2px solid #800000;}"));
    auto* waitRow = new QHBoxLayout(Pnl_SysWait);
    waitRow->setContentsMargins(12, 4, 12, 4);
    Img_SysWaiting = make<TKXPlainLabel>(Pnl_SysWait, "Img_SysWaiting");
    waitBytes_ = host_.waitAnimation();
    if (!waitBytes_.isEmpty()) {
        // QBuffer works on waitBytes_ through a pointer and QMovie reads from the buffer while it
        // plays, so the bytes and the buffer are members and must live as long as the movie.
        waitBuffer_ = std::make_unique<QBuffer>(&waitBytes_);
        waitBuffer_->open(QIODevice::ReadOnly);
        waitMovie_ = std::make_unique<QMovie>(waitBuffer_.get());
        if (waitMovie_->isValid()) {
            // The first frame has to be decoded before currentImage has a size; the label is fixed
            // to that size, so the row keeps its layout when the animation starts.
            waitMovie_->jumpToFrame(0);
            Img_SysWaiting->setFixedSize(waitMovie_->currentImage().size());
            Img_SysWaiting->setMovie(waitMovie_.get());
        }
    }
    Lbl_SysWaitCap = halldlg::makeLabel(Pnl_SysWait, "Lbl_SysWaitCap", ctx.text("CAP_WAITMSG_DATAUPD"));
    halldlg::setLabelStyle(Lbl_SysWaitCap, ctx.fonts.SFT_BIG.font, true, QColor(128, 0, 0));
    waitRow->addWidget(Img_SysWaiting);
    waitRow->addWidget(Lbl_SysWaitCap, 1, Qt::AlignCenter);
    Pnl_SysWait->hide();
    // Comes last because it switches NtBkCtrl_Main and presses the side buttons, which must all
    // exist by then.
    set_ToolsBtnDown(kPageSend);
}

QWidget* TDlgSelfMnyBox::makeSendPage() {
    // Created without a parent; addWidget in the constructor makes the stack its owner.
    auto* page = new QWidget;
    const QFont big = ctx().fonts.SFT_XBIG.font;
    QLabel* who = halldlg::makeLabel(page, "Lbl_SdUsid", text("MNY_SDRCUSCAP") + u'【' + text("LGIN_USNK") + u'】');
    who->setGeometry(10, 14, 170, 32);
    halldlg::setLabelStyle(who, ctx().fonts.SFT_BIG.font, true, Qt::white);
    Edt_SdUsid = make<QLineEdit>(page, "Edt_SdUsid");
    Edt_SdUsid->setGeometry(184, 14, 240, 32);
    Edt_SdUsid->setFont(big);
    QLabel* how = halldlg::makeLabel(page, "Lbl_SdCount", text("MNY_SDCOUNT") + u' ');
    how->setGeometry(10, 58, 170, 32);
    halldlg::setLabelStyle(how, ctx().fonts.SFT_BIG.font, true, Qt::white);
    Edt_SdCount = make<TKXMoneyEdit>(page, "Edt_SdCount");
    Edt_SdCount->setGeometry(184, 58, 240, 32);
    Edt_SdCount->setFont(big);
    Edt_SdCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    halldlg::setDigitsOnly(Edt_SdCount, 0, true);
    // textEdited fires for typing only, not for setText, so a rewrite of the field by
    // LbEdt_ValChange does not trigger this handler again.
    connect(Edt_SdCount, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edt_SdCount); });
    Btn_SdMny = halldlg::makeButton(page, "Btn_SdMny", text("CAP_OK"), ctx());
    Btn_SdMny->setGeometry(440, 56, 110, 36);
    connect(Btn_SdMny, &TKXImgGdiBitBtn::OnClick, this, &TDlgSelfMnyBox::Btn_SdMnyClick);
    QLabel* note = halldlg::makeLabel(page, "Lbl_SdNote", text("MNY_SDCOPNOTE"));
    note->setGeometry(10, 100, kPageW - 20, 40);
    note->setWordWrap(true);
    halldlg::setLabelStyle(note, ctx().fonts.SFT_NORM.font, true, QColor(254, 250, 131));
    REdt_SdMny = make<QTextEdit>(page, "REdt_SdMny");
    REdt_SdMny->setReadOnly(true);
    REdt_SdMny->setGeometry(10, 146, kPageW - 20, kPageH - 156);
    return page;
}

// Builds one of three similar pages, chosen by kind: shop on the left, cart, total and action
// button on the right. The kind also decides which members receive the widgets, so each kind must
// be built exactly once; a second call would overwrite the pointers of the first page.
QWidget* TDlgSelfMnyBox::makeShopPage(qint32 kind) {
    auto* page = new QWidget;
    TZKPropsTMnger& props = host_.props();
    // Makes a shop whose clicks go to the carts. The callbacks look the cart and the total label
    // up when clicked, not here, because both are created further down in this function.
    const auto newShop = [&, kind](QWidget* parent) {
        auto* shop = new TFmStsShop(ctx(), props, parent);
        shop->set_StsPnlType(kind);
        shop->click_Buy_Prp = [this, kind](qint32 id, qint32 n) {
            cartOf(kind)->doAdd_StsToShopCart(id, n);
            showTotal(cartOf(kind), kind == kPanelDiamond ? Lbl_ToTalDmd : Lbl_ToTal);
        };
        shop->click_Rcy_Prp = [this](qint32 id, qint32 n) {
            fmlsvw_rcysts->doAdd_StsToShopCart(id, n);
            showTotal(fmlsvw_rcysts, Lbl_ToTalRcy);
        };
        // Using an item goes straight to the item manager and touches neither a cart nor a total.
        shop->click_Use_Prp = [this](qint32 id) { host_.props().doUse_Sts(id); };
        return shop;
    };
    int shopTop = 0;
    if (kind == kPanelDiamond) {
        fmshop_dmd = newShop(page);
        fmshop_dmd->nameControls(QStringLiteral("Dmd"));
    } else {
        // References to the member arrays, so the loop below fills the buttons and shops of the
        // page being built.
        auto& tabs = kind == kPanelBuy ? buybtn_list : sfwbtn_list;
        auto& shops = kind == kPanelBuy ? fmlist_buy : fmlist_sfow;
        auto* notebook = make<QStackedWidget>(page, kind == kPanelBuy ? "NtBkCtrl_BuyT" : "NtBkCtrl_SfOw");
        (kind == kPanelBuy ? NtBkCtrl_BuyT : NtBkCtrl_SfOw) = notebook;
        shopTop = 32;
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = (kind == kPanelBuy ? "SBtn_BuyTp_" : "SBtn_SfOwTp_") + QByteArray::number(i + 1);
            tabs[size_t(i)] = halldlg::makeButton(page, name.constData(), text(kTabKeys[i]), ctx());
            tabs[size_t(i)]->setGeometry(4 + i * 104, 2, 100, 28);
            // No parent is needed here, since addWidget below hands the shop to the notebook. The
            // names set next carry the tab number, such as BuyT1 or SfOw3, and so tell the shops
            // apart.
            shops[size_t(i)] = newShop(nullptr);
            shops[size_t(i)]->nameControls((kind == kPanelBuy ? QStringLiteral("BuyT") : QStringLiteral("SfOw")) +
                                           QString::number(i + 1));
            notebook->addWidget(shops[size_t(i)]);
            tabs[size_t(i)]->setS_AlowDown(true);
            // The notebook is the context object, so the connection ends with it. tabs refers to a
            // member array and therefore stays usable after this function returns. One click shows
            // shop i and leaves just button i down.
            connect(tabs[size_t(i)], &TKXImgGdiBitBtn::OnClick, notebook, [notebook, i, &tabs] {
                notebook->setCurrentIndex(i);
                for (size_t t = 0; t < tabs.size(); ++t) tabs[t]->setDown(int(t) == i);
            });
        }
        notebook->setGeometry(0, shopTop, kShopW, kPageH - shopTop);
    }
    QLabel* note = halldlg::makeLabel(page,
                                      kind == kPanelBuy       ? "Lbl_Buy_Note"
                                      : kind == kPanelRecycle ? "Lbl_Recy_Note"
                                                              : "Lbl_Dmd_Note",
                                      text(kind == kPanelRecycle ? "STS_UPRCT_NT" : "STS_UPBCT_NT"));
    // On the diamond page the note sits higher, at 466 - 76 = 390, and ends at 418, above the
    // balance row that starts at 426. The other pages have no such row and put the note at 418.
    note->setGeometry(4, kind == kPanelDiamond ? kPageH - 76 : kPageH - 48, kShopW - 8, 28);
    note->setWordWrap(true);
    halldlg::setLabelStyle(note, ctx().fonts.SFT_NORM.font, false, QColor(249, 247, 189));
    (kind == kPanelBuy ? Lbl_Buy_Note : kind == kPanelRecycle ? Lbl_Recy_Note : Lbl_Dmd_Note) = note;
    auto* cart = new TFmStsLstVw(ctx(), props, page);
    cart->setObjectName(kind == kPanelBuy       ? "fmlsvw_buysts"
                        : kind == kPanelRecycle ? "fmlsvw_rcysts"
                                                : "fmlsvw_dmdsts");
    cart->set_StsPnlType(kind);
    // Both limits come from the host once, when the page is built; a later change at the host does
    // not reach this cart through here.
    cart->setLimits(host_.cartCap(), host_.rowMax());
    const int cartX = kShopW + 8;
    const int cartW = kPageW - cartX;
    QLabel* cap = halldlg::makeLabel(page, "Lbl_Crt_Cap",
                                     text("MNY_SFOWNCAP") + text(kind == kPanelBuy       ? "MNY_SHOPCART"
                                                                 : kind == kPanelRecycle ? "STS_RETSCAP"
                                                                                         : "STS_DMDBUY"));
    cap->setGeometry(cartX, 4, cartW, 24);
    halldlg::setLabelStyle(cap, ctx().fonts.SFT_BIG.font, true, Qt::white);
    // The right column from top to bottom: cart 32 to 348, total caption from 354, total 380 to
    // 410, action button 418 to 454, all within the page height of 466.
    cart->setGeometry(cartX, 32, cartW, kPageH - 150);
    const char* money = kind == kPanelBuy ? "MNY_GOLD" : kind == kPanelRecycle ? "MNY_COPPER" : "USIF_CLRIF_ZKPTCAP";
    QLabel* totalCap = halldlg::makeLabel(
        page, "Lbl_ToTal_Cap",
        kind == kPanelRecycle ? text("CAP_BETTOTAL") + text("STS_RETSYS") + u'【' + text(money) + u'】'
                              : platform::fillPlaceholders(text("STS_TOTNDCAP"), {QStringLiteral(" 『 ") + text(money) +
                                                                                  QStringLiteral(" 』")}));
    totalCap->setGeometry(cartX, kPageH - 112, cartW, 24);
    halldlg::setLabelStyle(totalCap, ctx().fonts.SFT_BIG.font, true, Qt::white);
    QLabel* total = halldlg::makeLabel(page, "Lbl_ToTal", QStringLiteral("0"));
    total->setGeometry(cartX, kPageH - 86, cartW, 30);
    total->setAlignment(Qt::AlignCenter);
    total->setStyleSheet(QStringLiteral("background:#fff8d8;color:#a60000;border:1px solid #d0b060;"));
    halldlg::setLabelStyle(total, ctx().fonts.SFT_XBIG.font, true, QColor(166, 0, 0));
    TKXImgGdiBitBtn* act = halldlg::makeButton(page,
                                               kind == kPanelBuy       ? "SBtn_BuySts"
                                               : kind == kPanelRecycle ? "SBtn_RcySts"
                                                                       : "SBtn_DmdSts",
                                               text(kind == kPanelBuy       ? "STS_DOBUY"
                                                    : kind == kPanelRecycle ? "STS_RETSYS"
                                                                            : "MNY_DOCHGD"),
                                               ctx());
    act->setGeometry(cartX + cartW / 2 - 60, kPageH - 48, 120, 36);
    // Keeps the total right when the cart itself reports a change, not just after a click in a
    // shop. The cart and label are captured directly, so this does not depend on the kind.
    cart->OnLstVwItemChged = [this, cart, total] { showTotal(cart, total); };
    if (kind == kPanelBuy) {
        fmlsvw_buysts = cart, Lbl_ToTal = total, SBtn_BuySts = act;
        connect(act, &TKXImgGdiBitBtn::OnClick, this, &TDlgSelfMnyBox::SBtn_BuyStsClick);
    } else if (kind == kPanelRecycle) {
        fmlsvw_rcysts = cart, Lbl_ToTalRcy = total, SBtn_RcySts = act;
        // A change in the recycling cart is also reported to the own-items shops, so the owned
        // count they show follows what lies in the cart. All shops are told, as the cart passes an
        // id but not the tab it belongs to.
        cart->OnLstVwRcyChged = [this, cart, total](qint32 id, qint32 count) {
            for (TFmStsShop* shop : fmlist_sfow) shop->setSfOwn_Count_AfRcy(id, count);
            showTotal(cart, total);
        };
        connect(act, &TKXImgGdiBitBtn::OnClick, this, &TDlgSelfMnyBox::SBtn_RcyStsClick);
    } else {
        fmlsvw_dmdsts = cart, Lbl_ToTalDmd = total, SBtn_DmdSts = act;
        QLabel* dmdCap = halldlg::makeLabel(page, "Lbl_SfOwDmd_Cap", text("MNY_SFOWNCAP") + text("USIF_CLRIF_ZKPTCAP"));
        dmdCap->setGeometry(4, kPageH - 40, 80, 30);
        dmdCap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        halldlg::setLabelStyle(dmdCap, ctx().fonts.SFT_BIG.font, true, Qt::white);
        Lbl_SfOw_Dmd = halldlg::makeLabel(page, "Lbl_SfOw_Dmd", QStringLiteral("0"));
        Lbl_SfOw_Dmd->setGeometry(88, kPageH - 40, 160, 30);
        Lbl_SfOw_Dmd->setStyleSheet(QStringLiteral("background:#fff8d8;color:#a60000;border:1px solid #d0b060;"));
        Lbl_SfOw_Dmd->setAlignment(Qt::AlignCenter);
        Lbl_MoreDmd = halldlg::makeClickLabel(page, "Lbl_MoreDmd", text("STS_DMDMORCHG"));
        QFont link = ctx().fonts.SFT_BIG.font;
        link.setBold(true);
        link.setUnderline(true);
        halldlg::setLabelStyle(Lbl_MoreDmd, link, true, QColor(120, 190, 255));
        Lbl_MoreDmd->setGeometry(256, kPageH - 40, kShopW - 256, 30);
        Lbl_MoreDmd->setCursor(Qt::PointingHandCursor);
        connect(Lbl_MoreDmd, &TKXClickLabel::clicked, this, &TDlgSelfMnyBox::Lbl_MoreDmdClick);
        connect(act, &TKXImgGdiBitBtn::OnClick, this, &TDlgSelfMnyBox::SBtn_DmdStsClick);
    }
    return page;
}

// The flag is ignored; the call just schedules a repaint of the dialog.
void TDlgSelfMnyBox::to_PaintInnerBkImg(bool) { update(); }

int TDlgSelfMnyBox::currentPage() const { return NtBkCtrl_Main->currentIndex(); }

// Shows page index and presses its side button. The buying and own-items pages also return to
// their first tab, so choosing them again never reopens the tab last used.
void TDlgSelfMnyBox::set_ToolsBtnDown(int index) {
    // An index outside 0 to 5 is ignored, and the current page stays.
    if (index < 0 || index >= kPages) return;
    NtBkCtrl_Main->setCurrentIndex(index);
    for (int i = 0; i < kPages; ++i) tsbtn_list[size_t(i)]->setDown(i == index);
    const auto firstTab = [](QStackedWidget* notebook, auto& tabs) {
        notebook->setCurrentIndex(0);
        for (size_t t = 0; t < tabs.size(); ++t) tabs[t]->setDown(t == 0);
    };
    if (index == kPageBuy) firstTab(NtBkCtrl_BuyT, buybtn_list);
    if (index == kPageOwn) firstTab(NtBkCtrl_SfOw, sfwbtn_list);
}

// Reads the balances anew from the host's user record. Without a user all three show 0.
void TDlgSelfMnyBox::doRefsh_SelfMny() {
    const TKXGoUserInfo* self = host_.selfUser();
    Lbl_SfOw_Gold->setText(TKXGoUtils::to_splitMoneyStr(self ? self->omny_gold : 0));
    Lbl_SfOw_Copp->setText(TKXGoUtils::to_splitMoneyStr(self ? self->omny_copp : 0));
    Lbl_SfOw_Dmd->setText(TKXGoUtils::to_splitMoneyStr(self ? self->omny_dmd : 0));
}

void TDlgSelfMnyBox::doShow_SysWaitIf(bool isshow) {
    // Disabling the stack blocks every page at once, so no second cart can be sent from them while
    // one is pending. The side buttons are not inside the stack and are not disabled by this.
    NtBkCtrl_Main->setEnabled(!isshow);
    Pnl_SysWait->setVisible(isshow);
    // The panel overlaps the stack, so it is raised to lie above the pages.
    if (isshow) Pnl_SysWait->raise();
    // The movie is missing when the host gave no bytes and invalid when they could not be read as
    // an animation; the panel then works with its text alone.
    if (waitMovie_ && waitMovie_->isValid()) {
        if (isshow)
            waitMovie_->start();
        else
            waitMovie_->stop();
    }
}

// Any kind other than recycling and diamonds yields the buying cart.
TFmStsLstVw* TDlgSelfMnyBox::cartOf(qint32 kind) const {
    return kind == kPanelRecycle ? fmlsvw_rcysts : kind == kPanelDiamond ? fmlsvw_dmdsts : fmlsvw_buysts;
}

// Price_All_Gold is the cart's sum in the money of its own page: the buying page compares it with
// gold, the diamond page with diamonds, and the recycling page captions it as copper.
void TDlgSelfMnyBox::showTotal(TFmStsLstVw* cart, QLabel* total) {
    total->setText(TKXGoUtils::get_MnyShowDctStr_All(ctx().lang, cart->Price_All_Gold));
}

// Empties the cart and sets its total in the same step, so the label cannot keep the sum of items
// that are gone.
void TDlgSelfMnyBox::doClr_ShopCat(qint32 kind) {
    TFmStsLstVw* cart = cartOf(kind);
    cart->ini_AllData();
    (kind == kPanelRecycle   ? Lbl_ToTalRcy
     : kind == kPanelDiamond ? Lbl_ToTalDmd
                             : Lbl_ToTal)
        ->setText(QStringLiteral("0"));
}

// Refills every shop after the item lists changed. The own-items part is delegated with true, so
// the recycling cart is emptied too, while the buying and diamond carts are not cleared.
void TDlgSelfMnyBox::do_UPdStsPnl_All() {
    const TZKPropsTMnger& props = host_.props();
    fmlist_buy[0]->setFm_Ids(props.prpids_bet);
    fmlist_buy[1]->setFm_Ids(props.prpids_lck);
    fmlist_buy[2]->setFm_Ids(props.prpids_inf);
    fmshop_dmd->setFm_Ids(props.prpids_dmds);
    do_UPdStsPnl_Self_All(true);
}

// Refills the own-items shops and the balances. With clearRecycling false the recycling cart keeps
// its rows, which suits an update that should not undo the user's selection.
void TDlgSelfMnyBox::do_UPdStsPnl_Self_All(bool clearRecycling) {
    const TZKPropsTMnger& props = host_.props();
    fmlist_sfow[0]->setFm_Ids(props.prpids_self_bet);
    fmlist_sfow[1]->setFm_Ids(props.prpids_self_lck);
    fmlist_sfow[2]->setFm_Ids(props.prpids_self_inf);
    if (clearRecycling) doClr_ShopCat(kPanelRecycle);
    doRefsh_SelfMny();
}

void TDlgSelfMnyBox::add_InfoToREdt(QTextEdit* log, const QString& line) { add_InfoToREdt(log, QStringList{line}); }

// Plain text only: notes and names come from other users.
void TDlgSelfMnyBox::add_InfoToREdt(QTextEdit* log, const QStringList& lines) {
    // Without this an empty list would still leave a time heading with nothing under it.
    if (lines.isEmpty()) return;
    // A separate cursor writes at the end, so a selection the user made in the log is neither
    // replaced nor used as the insertion point.
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    // Starts a new block unless the log is still empty. In an empty log the blank separator
    // therefore adds nothing and the time heading becomes the first line: two lines give three
    // blocks. The same call on a filled log adds four, with the blank one first.
    const auto line = [&](const QString& text) {
        if (!log->document()->isEmpty()) cursor.insertBlock();
        cursor.insertText(text);
    };
    line(QString());
    line(QStringLiteral("===   ") + host_.nowText() + QStringLiteral("   ==="));
    for (const QString& text : lines) line(text);
    log->ensureCursorVisible();
}

void TDlgSelfMnyBox::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    // Only the first showing forces the send page; later ones keep the page that was open when the
    // box was hidden.
    if (is_FstShow) {
        set_ToolsBtnDown(kPageSend);
        is_FstShow = false;
    }
    doRefsh_SelfMny();
    for (QLabel* total : {Lbl_ToTal, Lbl_ToTalRcy, Lbl_ToTalDmd}) total->setText(QStringLiteral("0"));
    // A total of 0 over items left in a cart would be wrong: the carts start empty too.
    for (const qint32 kind : {kPanelBuy, kPanelRecycle, kPanelDiamond}) cartOf(kind)->ini_AllData();
    // The box may have been hidden while a cart was pending; without this call it would reappear
    // with its pages still disabled.
    doShow_SysWaitIf(false);
}

void TDlgSelfMnyBox::closeEvent(QCloseEvent* event) {
    // Closing only hides the box.
    event->ignore();
    // The dialog object survives, so its log and typed fields are still there next time. The host
    // is told after the window is hidden.
    hide();
    host_.boxClosed();
}

// Collects both users' roles, the typed text and the balance into a check, and sends only when the
// check has no objection. Either user may be null: a null user counts as no manager, and a null
// own user has a balance of 0.
void TDlgSelfMnyBox::Btn_SdMnyClick() {
    const TKXGoUserInfo* self = host_.selfUser();
    const TKXGoUserInfo* receiver = host_.onlineUser(Edt_SdUsid->text());
    TKXMnySendCheck check;
    check.form = TKXMnySendCheck::Form::Box;
    check.selfIsManager = self && (self->ustype_IsNormMng() || self->ustype_IsZKCntMng());
    check.receiverIsManager = receiver && (receiver->ustype_IsNormMng() || receiver->ustype_IsZKCntMng());
    check.receiver = Edt_SdUsid->text();
    check.typedAmount = Edt_SdCount->text();
    check.moneyKind = kCopper;
    check.balance = self ? self->omny_copp : 0;
    // refusal returns the key of a message text, or an empty string when the transfer may go out.
    if (const QString refusal = check.refusal(); !refusal.isEmpty()) {
        Show_NPMsgDlg(ctx().lang.text(refusal), kMessageSeconds);
        return;
    }
    // The button is disabled only if the host reports the request as sent. Both answer handlers
    // below enable it again, so exactly one of them has to run for each request before the next
    // transfer can start.
    if (host_.dts_ZKMny_AppSendMny(self ? self->user_id : QString(), Edt_SdUsid->text(), kCopper, check.amountDigits(),
                                   false))
        Btn_SdMny->setS_Enabled(false);
}

// Success may come with a text, which is logged under a time heading; an empty one leaves the log
// unchanged.
void TDlgSelfMnyBox::dts_Rec_SdMnyToUs_OK(const QString& rststr) {
    Btn_SdMny->setS_Enabled(true);
    if (!rststr.isEmpty()) add_InfoToREdt(REdt_SdMny, rststr);
}

void TDlgSelfMnyBox::dts_Rec_SdMnyToUs_Err() { Btn_SdMny->setS_Enabled(true); }

void TDlgSelfMnyBox::SBtn_BuyStsClick() {
    const QList<TZKPropsCtInfo> items = fmlsvw_buysts->dget_StsList();
    // An empty cart or a total of 0 or less ends the click without a message.
    if (items.isEmpty() || fmlsvw_buysts->Price_All_Gold <= 0) return;
    const TKXGoUserInfo* self = host_.selfUser();
    // A missing user is treated like too little gold. A balance equal to the total is enough: 500
    // gold buys a cart of 500, while 499 leads to the offer to buy gold.
    if (!self || self->omny_gold < fmlsvw_buysts->Price_All_Gold) {
        const QString offer = platform::fillPlaceholders(text("MSG_SUGS_BUYMNY_MYTP"), {text("MNY_GOLD")});
        // The callback opens the gold page; the box closes only when the dialog returns 1,
        // otherwise it stays open with the cart intact.
        if (Show_SugBuyMnyDlg(offer, [this] { host_.doPageUrl_BuyGold(); }) == 1) close();
        return;
    }
    // The wait panel appears only if the host accepted the cart; otherwise the page remains usable
    // at once.
    if (host_.sendCart(kPanelBuy, items)) doShow_SysWaitIf(true);
}

void TDlgSelfMnyBox::Lbl_MoreDmdClick() {
    host_.doRBtn_Shop();
    close();
}

// No balance is compared here, unlike in the two buying handlers, because recycling gives items
// back and costs the user nothing.
void TDlgSelfMnyBox::SBtn_RcyStsClick() {
    const QList<TZKPropsCtInfo> items = fmlsvw_rcysts->dget_StsList();
    if (items.isEmpty() || fmlsvw_rcysts->Price_All_Gold <= 0) return;
    if (host_.sendCart(kPanelRecycle, items)) doShow_SysWaitIf(true);
}

void TDlgSelfMnyBox::SBtn_DmdStsClick() {
    const QList<TZKPropsCtInfo> items = fmlsvw_dmdsts->dget_StsList();
    if (items.isEmpty() || fmlsvw_dmdsts->Price_All_Gold <= 0) return;
    const TKXGoUserInfo* self = host_.selfUser();
    // Too few diamonds give just a message, with no offer to buy more; the cart is kept, so the
    // user can reduce it and try again.
    if (!self || self->omny_dmd < fmlsvw_dmdsts->Price_All_Gold) {
        Show_NPMsgDlg(platform::fillPlaceholders(text("STS_MSG_MNYNOF"), {text("USIF_CLRIF_ZKPTCAP")}),
                      kMessageSeconds);
        return;
    }
    if (host_.sendCart(kPanelDiamond, items)) doShow_SysWaitIf(true);
}
