/*
 * Shows a room's betting on three pages and passes the user's bet to the host. iniData_BetIf
 * copies the room's record, fills the pages from it and asks roombet::betPage what may be offered;
 * setDirection then swaps the side prompt for the placing panel. That panel keeps the amount in a
 * TKXBetAmount and the chosen item in a slot strip, and SBtn_ToBetClick reads both back from it.
 * sfus_stsid, the item already staked in the current area, must be known before do_ReshSelf_Sts
 * decides whether the item slots open. Backgrounds are cut from the skin only when their area is
 * visible.
 */
#include "CDlgRmBetIfAll.h"

#include "client/controls/TKXStayingHint.h"
#include "client/model/SharedModelServices.h"

#include "client/economy/CZKBetToolsDef.h"

#include "CFmListViewSf.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXZKRmBetClrInfo.h"
#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using halldlg::make;

namespace {

constexpr int kClientW = 540;
constexpr int kClientH = 560;
// Rows of the own-bets table at most.
constexpr int kMaxAreaRows = 100;
const QColor kCream(249, 247, 189);
const QColor kYellow(255, 255, 0);
const QColor kGrey(128, 128, 128);
const QColor kGreen(12, 85, 4);
const QColor kDarkRed(166, 0, 0);

// For display only: a bet is sent from the number in the amount model, not from a label's text.
QString money(qint64 v) { return TKXGoUtils::to_splitMoneyStr(v); }

// The area of the record, or null.
TKXZKRmBetAreaIf* areaOf(const TKXZKRmBetClrInfo& r, qint32 id) {
    // find leaves the record untouched for an unknown id. The record keeps ownership, so the
    // pointer is good only as long as the record lives.
    const auto it = r.rbtcrf_arclif.find(id);
    return it == r.rbtcrf_arclif.end() ? nullptr : it->second.get();
}

}  // namespace

// ---- the bet placing panel

namespace {

constexpr int kSlotPicture = 40;
// The height of the bet box's pointer above the box.
constexpr int kPointerH = 21;
// Added on both sides of the picture, so a framed slot is 40 + 2 * 3 = 46 pixels square.
constexpr int kSlotFrame = 3;

// What an empty slot shows when no placeholder picture is given.
QPixmap slotPlaceholder() {
    QPixmap picture(kSlotPicture, kSlotPicture);
    // A new QPixmap has undefined content until it is filled.
    picture.fill(QColor(226, 226, 214));
    return picture;
}

}  // namespace

// Lays the panel out in four columns: rows 0 to 2 hold the amounts, 3 and 4 the amount buttons, 5
// the item caption and the buy button, 6 the slots. It ends with all slots empty and closed; items
// come in later through doSet_ToolsBtn_AllEnb.
TFmBetToBet::TFmBetToBet(const TKXUiContext& ctx, TKXBetItemStrip::Looks looks, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFmBetToBet"));
    auto* grid = new QGridLayout(this);
    // Room above the box for its pointer.
    grid->setContentsMargins(8, 6 + kPointerH, 8, 6);
    // The row number also picks the member that takes the caption, which paintEvent needs for the
    // engraved lines. Row 1, the amount being composed, has its value in yellow.
    const auto row = [&](int r, const char* capName, const char* key, const char* valueName) {
        QLabel* cap = halldlg::makeLabel(this, capName, ctx.text(key));
        (r == 0 ? Lbl_SfOwner_Cap : r == 1 ? Lbl_SfBetCt_Cap : Lbl_SefBeB_Cap) = cap;
        halldlg::setLabelStyle(cap, ctx.fonts.SFT_XBIG.font, true, kCream);
        QLabel* value = halldlg::makeLabel(this, valueName, QStringLiteral("0"));
        halldlg::setLabelStyle(value, ctx.fonts.SFT_XBIG.font, true, r == 1 ? kYellow : kCream);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(cap, r, 0);
        grid->addWidget(value, r, 1, 1, 3);
        return value;
    };
    Lbl_SfOwner = row(0, "Lbl_SfOwner_Cap", "MNY_TABCAP", "Lbl_SfOwner");
    Lbl_SfBetCt = row(1, "Lbl_SfBetCt_Cap", "CAP_BETMYSELF", "Lbl_SfBetCt");
    Lbl_SefBeB_Ct = row(2, "Lbl_SefBeB_Cap", "BET_SEF_ABCT", "Lbl_SefBeB_Ct");
    // Both tables follow the order of TKXBetAmount::Button, because the loop index picks the name
    // and the text and is cast to the button pressed. A new button needs an entry at the same
    // place in each.
    static constexpr const char* kNames[] = {"SBtn_ToBet_W",  "SBtn_ToBet_SW",   "SBtn_ToBet_BW", "SBtn_ToBet_QW",
                                             "SBtn_ToBet_YI", "SBtn_ToBet_HALF", "SBtn_ToBet_ALL"};
    static constexpr const char* kKeys[] = {"BET_AMT_W",  "BET_AMT_SW",   "BET_AMT_BW", "BET_AMT_QW",
                                            "BET_AMT_YI", "BET_AMT_HALF", "BET_AMT_ALL"};
    for (int b = 0; b < TKXBetAmount::kButtons; ++b) {
        btn_list[b] = halldlg::makeButton(this, kNames[b], ctx.text(kKeys[b]), ctx);
        btn_list[b]->setMinimumHeight(30);
        // Four buttons to a row: button 3 lands in row 3, column 3, and button 6 in row 4, column
        // 2. That leaves row 4, column 3 for the zero button.
        grid->addWidget(btn_list[b], 3 + b / 4, b % 4);
        // b is captured by value, since the click comes long after the loop variable is gone.
        connect(btn_list[b], &TKXImgGdiBitBtn::OnClick, this, [this, b] { press(TKXBetAmount::Button(b)); });
    }
    SBtn_ToBet_ZERO = halldlg::makeButton(this, "SBtn_ToBet_ZERO", ctx.text("BET_TBT_ZERO"), ctx);
    SBtn_ToBet_ZERO->setMinimumHeight(30);
    grid->addWidget(SBtn_ToBet_ZERO, 4, 3);
    connect(SBtn_ToBet_ZERO, &TKXImgGdiBitBtn::OnClick, this, [this] {
        amount_.reset();
        refresh();
    });
    // Must be set before the emptySlot calls further down, which already ask it for a picture.
    looks_ = std::move(looks);
    Lbl_SelfBtIfCap = halldlg::makeLabel(this, "Lbl_SelfBtIfCap", ctx.text("BET_TOOL_USCAP"));
    halldlg::setLabelStyle(Lbl_SelfBtIfCap, ctx.fonts.SFT_BIG.font, true, kDarkRed);
    grid->addWidget(Lbl_SelfBtIfCap, 5, 0, 1, 3);
    Pnl_StsBs = make<QWidget>(this, "Pnl_StsBs");
    auto* strip = new QGridLayout(Pnl_StsBs);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setHorizontalSpacing(4);
    strip->setVerticalSpacing(1);
    // The index is used for the normal and the dimmed list alike. If either list is too short, the
    // button falls back to a text arrow: "<" for 2, ">" otherwise.
    const auto pager = [&](const char* name, int picture) {
        TKXImgGdiBitBtn* b = halldlg::makeButton(Pnl_StsBs, name, QString(), ctx);
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx.pictures, ctx.fonts.SFT_NORM, false);
        const QList<QImage>& icons = ctx.pictures.KXToolsBtnList;
        const QList<QImage>& dimmed = ctx.pictures.KXToolsBtnList_A;
        if (picture < icons.size() && picture < dimmed.size())
            TKXGoDrawUtil::set_IconBlock(b, icons[picture], dimmed[picture], blGlyphLeft);
        else
            b->setCaption(picture == 2 ? QStringLiteral("<") : QStringLiteral(">"));
        b->setFixedSize(26, kSlotPicture + 2 * kSlotFrame);
        return b;
    };
    SBtn_VTools_Pres = pager("SBtn_VTools_Pres", 2);
    strip->addWidget(SBtn_VTools_Pres, 0, 0);
    // A chosen slot's frame: light cream, and maroon 2 pixels inside.
    const int framed = kSlotPicture + 2 * kSlotFrame;
    QPixmap frame(framed, framed);
    frame.fill(kCream);
    {
        // The inner block ends the painter before the pixmap is handed to the labels.
        QPainter painter(&frame);
        painter.fillRect(QRect(2, 2, framed - 4, framed - 4), QColor(128, 0, 0));
    }
    // Each holder stacks the frame label and, 3 pixels in, the picture button, so a rim of 2 cream
    // pixels and 1 maroon pixel surrounds a chosen picture. Slot i takes column i + 1, between the
    // two paging buttons.
    for (int i = 0; i < kSlots; ++i) {
        auto* holder = new QWidget(Pnl_StsBs);
        holder->setFixedSize(framed, framed);
        Img_Sts_Bk[i] = make<TKXPlainLabel>(holder, QStringLiteral("Img_Sts_Bk%1").arg(i + 1).toLatin1().constData());
        Img_Sts_Bk[i]->setGeometry(0, 0, framed, framed);
        Img_Sts_Bk[i]->setPixmap(frame);
        Img_Sts_Bk[i]->hide();
        Img_St[i] = new QToolButton(holder);
        // The dialog's balloon hint: an item's hint stays while the mouse is on it.
        hints::keepShown(*Img_St[i]);
        Img_St[i]->setObjectName(QStringLiteral("Img_St%1").arg(i + 1));
        Img_St[i]->setIconSize(QSize(kSlotPicture, kSlotPicture));
        Img_St[i]->setGeometry(kSlotFrame, kSlotFrame, kSlotPicture, kSlotPicture);
        Img_St[i]->setAutoRaise(true);
        ChkBx_St[i] = new QCheckBox(Pnl_StsBs);
        ChkBx_St[i]->setObjectName(QStringLiteral("ChkBx_St%1").arg(i + 1));
        strip->addWidget(holder, 0, i + 1, Qt::AlignHCenter);
        strip->addWidget(ChkBx_St[i], 1, i + 1, Qt::AlignHCenter);
        connect(Img_St[i], &QToolButton::clicked, this, [this, i] { doClick_StsImg(i); });
        // clicked, unlike toggled, is not emitted by setChecked, so unchecking the other boxes in
        // code does not come back here.
        connect(ChkBx_St[i], &QCheckBox::clicked, this, [this, i] { doClick_StsCkBox(i); });
    }
    SBtn_VTools_Next = pager("SBtn_VTools_Next", 3);
    strip->addWidget(SBtn_VTools_Next, 0, kSlots + 1);
    // The empty last column takes the spare width and keeps the slots together at the left.
    strip->setColumnStretch(kSlots + 2, 1);
    connect(SBtn_VTools_Pres, &TKXImgGdiBitBtn::OnClick, this, [this] { page(false); });
    connect(SBtn_VTools_Next, &TKXImgGdiBitBtn::OnClick, this, [this] { page(true); });
    grid->addWidget(Pnl_StsBs, 6, 0, 1, 4);
    // Outside the slots' panel: a user without bet items buys them here.
    SBtn_BuyTools = halldlg::makeButton(this, "SBtn_BuyTools", ctx.text("BET_TOOL_BUY"), ctx);
    SBtn_BuyTools->setMinimumHeight(30);
    grid->addWidget(SBtn_BuyTools, 5, 3);
    for (int i = 0; i < kSlots; ++i) emptySlot(i);
    for (QCheckBox* box : ChkBx_St) box->setEnabled(false);
    SBtn_VTools_Pres->setEnabled(false);
    SBtn_VTools_Next->setEnabled(false);
}

// The bet box: a box below y 21 with its corners cut and, on its top edge, a
// pointer whose tip is 70 pixels in from the chosen side; an engraved line
// under each of the three captions.
void TFmBetToBet::paintEvent(QPaintEvent*) {
    // Without a chosen side there is nothing to point at, so neither the box nor the lines are
    // drawn.
    if (self_betdrt != 1 && self_betdrt != 2) return;
    const int w = width(), h = height();
    // In a panel 500 pixels wide the tip is at 70 for side 1 and at 430 for side 2.
    const int x = self_betdrt == 1 ? 70 : w - 70;
    // Runs clockwise from the top left. The pointer is 21 high and reaches 21 to each side of x,
    // so its edges slope at 45 degrees. The height equals kPointerH, which the layout's top margin
    // keeps free of controls.
    const QPolygon outer({QPoint(2, 21), QPoint(x - 21, 21), QPoint(x, 0), QPoint(x + 21, 21), QPoint(w - 3, 21),
                          QPoint(w - 1, 23), QPoint(w - 1, h - 3), QPoint(w - 3, h - 1), QPoint(2, h - 1),
                          QPoint(0, h - 3), QPoint(0, 23)});
    // The same outline about one pixel further in, drawn as a light edge inside the dark one.
    const QPolygon inner({QPoint(2, 22), QPoint(x - 20, 22), QPoint(x, 2), QPoint(x + 20, 22), QPoint(w - 4, 22),
                          QPoint(w - 2, 24), QPoint(w - 2, h - 4), QPoint(w - 4, h - 2), QPoint(3, h - 2),
                          QPoint(1, h - 4), QPoint(1, 24)});
    QPainter p(this);
    p.setPen(QColor(0, 0, 0, 128));
    p.setBrush(QColor(0, 0, 0, 88));
    p.drawPolygon(outer);
    p.setPen(QColor(255, 255, 255, 128));
    // With the brush left on, the second polygon would darken the box again, as the fill is
    // translucent.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(inner);
    using Engraved = std::pair<const QLabel*, int>;  // a caption and how far below it
    // A dark line with a light one directly below it looks like a groove.
    for (const auto& [cap, below] :
         {Engraved{Lbl_SfOwner_Cap, 4}, Engraved{Lbl_SfBetCt_Cap, 8}, Engraved{Lbl_SefBeB_Cap, 4}}) {
        // The captions are direct children of this panel, so their geometry is already in its
        // coordinates. The line ends as far from the right edge as it starts from the left: with
        // left 8 and width 500 it runs from 8 to 492.
        const int left = cap->x(), y = cap->geometry().bottom() + below;
        p.setPen(QColor(0, 0, 0, 138));
        p.drawLine(left, y, w - left, y);
        p.setPen(QColor(255, 255, 255, 138));
        p.drawLine(left, y + 1, w - left, y + 1);
    }
}

// Item id 0 asks looks_ for the "nothing" picture; without the function or the picture the plain
// square stands in. The button is disabled so that a click cannot choose an empty slot, and the
// hint is cleared because an earlier item may have left one. The slot's check box is left to the
// caller.
void TFmBetToBet::emptySlot(int slot) {
    QToolButton* img = Img_St[slot];
    const QPixmap none = looks_.picture ? looks_.picture(0) : QPixmap();
    img->setIcon(none.isNull() ? slotPlaceholder() : none);
    img->setEnabled(false);
    img->setToolTip(QString());
    img->setCursor(Qt::ArrowCursor);
}

// Takes a new item list and drops any choice made from the old one. The buy button follows buyOpen
// alone, so a user without items, whose slots are closed, can still get some.
void TFmBetToBet::doSet_ToolsBtn_AllEnb(bool enable, const QList<qint32>& items, bool buyOpen) {
    slots_.setItems(items);
    is_chkck = false;
    if (!enable)
        for (int i = 0; i < kSlots; ++i) emptySlot(i);
    for (int i = 0; i < kSlots; ++i) {
        ChkBx_St[i]->setEnabled(false);
        ChkBx_St[i]->setChecked(false);
        Img_Sts_Bk[i]->hide();
    }
    Pnl_StsBs->setEnabled(enable);
    SBtn_BuyTools->setEnabled(buyOpen);
    // Provisional: when there are items to show, do_IniSts_CUse narrows both buttons to the
    // directions that have a further page.
    SBtn_VTools_Pres->setEnabled(enable);
    SBtn_VTools_Next->setEnabled(enable);
    // The panel lies on a dark background: cream and grey stand for black and dark grey.
    halldlg::setLabelStyle(Lbl_SelfBtIfCap, Lbl_SelfBtIfCap->font(), true, enable ? kCream : kGrey);
    slots_.reset();
    // The dialog reads this member when it sends the bet, so a left-over id would be staked
    // without being chosen.
    bet_stsid = 0;
    if (enable) do_IniSts_CUse();
    is_chkck = true;
}

// Fills the slots from the strip's current position, both on opening and after a page step. The
// choice is dropped first, so turning the page also unchooses the item that was framed on the page
// before.
void TFmBetToBet::do_IniSts_CUse() {
    is_chkck = false;
    for (int i = 0; i < kSlots; ++i) {
        Img_Sts_Bk[i]->hide();
        ChkBx_St[i]->setChecked(false);
    }
    slots_.clearChoice();
    bet_stsid = 0;
    // With an empty list this fails even at position 0, and the slots keep what they show.
    if (slots_.sts_idx() < slots_.itemCount()) {
        SBtn_VTools_Next->setEnabled(slots_.canPageOn());
        SBtn_VTools_Pres->setEnabled(slots_.canPageBack());
        for (int i = 0; i < kSlots; ++i) {
            // 0 stands for a slot without an item. Its box is closed and its old picture replaced,
            // which matters when a page has fewer items than the one before it.
            const qint32 item = slots_.itemAt(i);
            ChkBx_St[i]->setEnabled(item != 0);
            if (item == 0) {
                emptySlot(i);
                continue;
            }
            const QPixmap picture = looks_.picture ? looks_.picture(item) : QPixmap();
            Img_St[i]->setIcon(picture.isNull() ? slotPlaceholder() : picture);
            Img_St[i]->setEnabled(true);
            Img_St[i]->setCursor(Qt::PointingHandCursor);
            Img_St[i]->setToolTip(looks_.hint ? looks_.hint(item) : QString());
        }
    }
    is_chkck = true;
}

// Makes one slot the choice, or clears the choice, and keeps at most one box checked. The caller
// has already set the box of idx; only the others are unchecked here. With slot 1 chosen, a click
// on slot 3 shows frame 3, unchecks box 1 and hides frame 1.
void TFmBetToBet::do_SelOne_Sts(int idx, bool issel) {
    if (idx < 0 || idx >= kSlots) return;
    is_chkck = false;
    if (issel)
        slots_.do_SelOne_Sts(idx, true);
    else
        slots_.clearChoice();
    // Read back from the strip in both cases, so that panel and strip agree on the chosen item.
    bet_stsid = slots_.bet_stsid();
    Img_Sts_Bk[idx]->setVisible(issel);
    for (int i = 0; i < kSlots; ++i) {
        if (i == idx) continue;
        ChkBx_St[i]->setChecked(false);
        Img_Sts_Bk[i]->hide();
    }
    is_chkck = true;
}

// Qt has already flipped the box when clicked arrives, so isChecked gives the new state.
void TFmBetToBet::doClick_StsCkBox(int slot) {
    if (!is_chkck) return;
    // Stays false until do_SelOne_Sts has adjusted the other boxes and sets it again; the click
    // handlers do not restore it themselves.
    is_chkck = false;
    do_SelOne_Sts(slot, ChkBx_St[slot]->isChecked());
}

void TFmBetToBet::doClick_StsImg(int slot) {
    is_chkck = false;
    // A click on the picture does not touch the box, so it is flipped here. Clicking the chosen
    // picture again therefore takes the choice back.
    ChkBx_St[slot]->setChecked(!ChkBx_St[slot]->isChecked());
    do_SelOne_Sts(slot, ChkBx_St[slot]->isChecked());
}

// The paging buttons move by the five slots; the slots are filled anew.
void TFmBetToBet::page(bool on) {
    // If the strip reports no step, the slots are not refilled and the choice stays.
    if (on ? slots_.pageOn() : slots_.pageBack()) do_IniSts_CUse();
}

// The amount already bet is written here because refresh does not touch it. Only bet_stsid is
// cleared, not the boxes and frames of the slots; iniData_BetIf calls doSet_ToolsBtn_AllEnb
// afterwards for those.
void TFmBetToBet::do_IniAllData(qint64 ownCopper, qint64 bebeted) {
    amount_.do_IniAllData(ownCopper, bebeted);
    Lbl_SefBeB_Ct->setText(money(bebeted));
    bet_stsid = 0;
    refresh();
}

void TFmBetToBet::press(TKXBetAmount::Button b) {
    amount_.press(b);
    refresh();
}

// Has to follow each change of amount_, which does not notify the panel. Amounts and open buttons
// are read from it anew.
void TFmBetToBet::refresh() {
    Lbl_SfOwner->setText(money(amount_.self_owntp()));
    Lbl_SfBetCt->setText(money(amount_.self_betct()));
    for (int b = 0; b < TKXBetAmount::kButtons; ++b) btn_list[b]->setEnabled(amount_.enabled(TKXBetAmount::Button(b)));
}

// ---- the dialog

TDlgRmBetIfAll::TDlgRmBetIfAll(const TKXUiContext& ctx, TDlgRmBetHost& host, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), ctx_(ctx), host_(host), pictures_(host.betPictures()) {
    // Builds the three pages once, without any room's data; iniData_BetIf fills them and can do so
    // repeatedly. The pictures are fetched from the host before this point because the controls
    // below are given some of them as they are made.
    halldlg::setUpDialog(*this, "TDlgRmBetIfAll", QSize(kClientW, kClientH), ctx.fonts.SFT_NORM.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("CAP_BETINFO"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QWidget* base = Panel_SPF_ContBase;
    // Dark until the first showing paints the skin's copies.
    base->setAutoFillBackground(true);
    QPalette dark = base->palette();
    dark.setColor(QPalette::Window, QColor(60, 44, 28));
    base->setPalette(dark);
    auto* column = new QVBoxLayout(base);
    column->setContentsMargins(5, 5, 5, 5);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(1);
    // The tab's index is also the page's index in NtBook_BetBase, so the pages must be added in
    // this order: bet, details, players.
    static constexpr const char* kTabKeys[] = {"CAP_ROOMBET", "CAP_BETCLRINFO", "CAP_USERGMDBINFO"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "SBtn_Top_" + QByteArray::number(i + 1);
        SBtn_Top[i] = halldlg::makeButton(base, name.constData(), ctx.text(kTabKeys[i]), ctx);
        SBtn_Top[i]->setMinimumHeight(34);
        tabs->addWidget(SBtn_Top[i], 1);
        connect(SBtn_Top[i], &TKXImgGdiBitBtn::OnClick, this, [this, i] { selectPage(i); });
    }
    column->addLayout(tabs);
    NtBook_BetBase = make<QStackedWidget>(base, "NtBook_BetBase");
    column->addWidget(NtBook_BetBase, 1);

    // The bet page.
    auto* betPage = make<QWidget>(NtBook_BetBase, "TbSht_Bet");
    auto* betCol = new QVBoxLayout(betPage);
    auto* top = make<QWidget>(betPage, "Pnl_Bet_BtIfTop");
    Pnl_Bet_BtIfTop = top;
    auto* topGrid = new QGridLayout(top);
    const auto player = [&](const char* name) {
        QLabel* l = halldlg::makeLabel(top, name, QString());
        halldlg::setLabelStyle(l, ctx.fonts.SFT_BIG.font, true, kCream);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // The index picks one of pictures_.notes. With -1, or an index past the end, the label starts
    // empty; the two backgrounds begin that way and get their picture from setDirection.
    const auto picture = [&](const char* name, int index, bool scaled) {
        QLabel* l = make<TKXPlainLabel>(top, name);
        l->setScaledContents(scaled);
        // A background takes the size of what lies on it.
        if (scaled) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        if (index >= 0 && index < pictures_.notes.size()) l->setPixmap(QPixmap::fromImage(pictures_.notes[index]));
        return l;
    };
    Img_SelUsBk_Fst = picture("Img_SelUsBk_Fst", -1, true);
    Img_SelUsBk_Sct = picture("Img_SelUsBk_Sct", -1, true);
    Lbl_Bet_UsFst = player("Lbl_Bet_UsFst");
    Lbl_Bet_UsSct = player("Lbl_Bet_UsSct");
    Img_Bet_SelFst = picture("Img_Bet_SelFst", 1, false);
    Img_Bet_SelSct = picture("Img_Bet_SelSct", 1, false);
    Img_Bet_SelFst->hide();
    Img_Bet_SelSct->hide();
    SBtn_Bet_Fst = halldlg::makeButton(top, "SBtn_Bet_Fst", QString(), ctx);
    SBtn_Bet_Sct = halldlg::makeButton(top, "SBtn_Bet_Sct", QString(), ctx);
    for (TKXImgGdiBitBtn* b : {SBtn_Bet_Fst, SBtn_Bet_Sct}) b->setMinimumHeight(32);
    Img_Bet_UsVs = player("Img_Bet_UsVs");
    QLabel* vs = Img_Bet_UsVs;
    Lbl_Bet_Area = player("Lbl_Bet_Area");
    fm_betrate = new TFmBetRate(top, &ctx.fonts.SFT_XBIG.font);
    // Background, name and mark of a player share one grid cell. The layout does not stack them,
    // so the backgrounds are lowered below to lie behind the names.
    topGrid->addWidget(Img_SelUsBk_Fst, 0, 0);
    topGrid->addWidget(Img_SelUsBk_Sct, 0, 2);
    topGrid->addWidget(Lbl_Bet_UsFst, 0, 0);
    topGrid->addWidget(vs, 0, 1);
    topGrid->addWidget(Lbl_Bet_UsSct, 0, 2);
    topGrid->addWidget(Img_Bet_SelFst, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    topGrid->addWidget(Img_Bet_SelSct, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    Img_SelUsBk_Fst->lower();
    Img_SelUsBk_Sct->lower();
    topGrid->addWidget(SBtn_Bet_Fst, 1, 0);
    topGrid->addWidget(SBtn_Bet_Sct, 1, 2);
    topGrid->addWidget(Lbl_Bet_Area, 2, 0, 1, 3);
    topGrid->addWidget(fm_betrate, 3, 0, 1, 3);
    betCol->addWidget(top);
    // The side buttons are not disabled when the side is set or betting is refused; this flag
    // makes their clicks do nothing then.
    connect(SBtn_Bet_Fst, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (directionOpen_) setDirection(kSideFirst);
    });
    connect(SBtn_Bet_Sct, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (directionOpen_) setDirection(kSideSecond);
    });
    // Builds a message panel and hands panel and label back through the references. The two
    // message panels and the placing panel have the same stretch, and the page shows one of the
    // three at a time, in the same place.
    const auto notice = [&](QWidget*& panel, const char* panelName, QLabel*& label, const char* labelName) {
        panel = make<QWidget>(betPage, panelName);
        label = halldlg::makeLabel(panel, labelName, QString());
        halldlg::setLabelStyle(label, ctx.fonts.SFT_XBIG.font, true, kCream);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        auto* l = new QGridLayout(panel);
        l->addWidget(label, 0, 0);
        betCol->addWidget(panel, 1);
    };
    notice(Pnl_Bet_ToSel, "Pnl_Bet_ToSel", Lbl_BetSel_Nt, "Lbl_BetSel_Nt");
    // The prompt lies over its background picture.
    Img_Bet_SelNT = make<TKXPlainLabel>(Pnl_Bet_ToSel, "Img_Bet_SelNT");
    Img_Bet_SelNT->setScaledContents(true);
    Img_Bet_SelNT->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (!pictures_.notes.isEmpty()) Img_Bet_SelNT->setPixmap(QPixmap::fromImage(pictures_.notes[0]));
    // The cast holds because notice gave this panel a QGridLayout. The picture goes into the cell
    // that already has the prompt and is lowered behind it.
    static_cast<QGridLayout*>(Pnl_Bet_ToSel->layout())->addWidget(Img_Bet_SelNT, 0, 0);
    Img_Bet_SelNT->lower();
    notice(Pnl_Bet_None, "Pnl_Bet_None", Lbl_BetNone_Nt, "Lbl_BetNone_Nt");
    Pnl_Bet_ToBet = make<QWidget>(betPage, "Pnl_Bet_ToBet");
    fm_tobet = new TFmBetToBet(ctx, host_.betItemLooks(), Pnl_Bet_ToBet);
    // The panel leaves this click to the dialog, which has the host that opens the money box and
    // can close itself.
    connect(fm_tobet->SBtn_BuyTools, &TKXImgGdiBitBtn::OnClick, this, &TDlgRmBetIfAll::SBtn_BuyToolsClick);
    (new QVBoxLayout(Pnl_Bet_ToBet))->addWidget(fm_tobet);
    betCol->addWidget(Pnl_Bet_ToBet, 1);
    NtBook_BetBase->addWidget(betPage);

    // The details page: the area buttons with arrows between the first four,
    // one frame per area, the status and the own bets.
    auto* infoPage = make<QWidget>(NtBook_BetBase, "TbSht_BetIf");
    auto* infoCol = new QVBoxLayout(infoPage);
    infoCol->setContentsMargins(2, 4, 2, 2);
    infoCol->setSpacing(3);
    auto* areaRow = new QHBoxLayout;
    areaRow->setSpacing(2);
    // Index i stands for area i + 1 throughout: button, page and frame. The last button takes its
    // caption from CAP_ROOMALL in place of a number.
    for (int i = 0; i < kAreaPages; ++i) {
        const QByteArray name = "SBtn_BtIf_Area_" + QByteArray::number(i + 1);
        const QString caption =
            i + 1 < kAreaPages ? QString::number(i + 1) + u' ' + ctx.text("BET_IF_ARCAP") : ctx.text("CAP_ROOMALL");
        btnlist_area[i] = halldlg::makeButton(infoPage, name.constData(), caption, ctx);
        btnlist_area[i]->setMinimumHeight(28);
        btnlist_area[i]->setS_AlowDown(true);
        areaRow->addWidget(btnlist_area[i], 1);
        connect(btnlist_area[i], &TKXImgGdiBitBtn::OnClick, this, [this, i] { showArea(i + 1); });
        // Arrow i stands between the buttons of areas i + 1 and i + 2; setAreaArrows counts on
        // this.
        if (i < int(Lbl_Area.size())) {
            const QByteArray arrow = "Lbl_Area_" + QByteArray::number(i + 1);
            Lbl_Area[i] = halldlg::makeLabel(infoPage, arrow.constData(), QStringLiteral(">>"));
            Lbl_Area[i]->setAlignment(Qt::AlignCenter);
            Lbl_Area[i]->setFixedWidth(34);
            areaRow->addWidget(Lbl_Area[i]);
        }
    }
    infoCol->addLayout(areaRow);
    NtBook_BtIf_Area = make<QStackedWidget>(infoPage, "NtBook_BtIf_Area");
    // All frames exist from the start, so iniData_BetIf only has to hand area n to fmlist_area[n -
    // 1].
    for (int i = 0; i < kAreaPages; ++i) {
        const QByteArray name = "Pnl_BtIf_AreaIf_" + QByteArray::number(i + 1);
        auto* page = make<QWidget>(NtBook_BtIf_Area, name.constData());
        fmlist_area[i] = new TFmBetAreaIf(ctx, pictures_, page);
        fmlist_area[i]->do_SetDraw_DkLgt(true);
        auto* pageBox = new QVBoxLayout(page);
        pageBox->setContentsMargins(0, 0, 0, 0);
        pageBox->addWidget(fmlist_area[i]);
        NtBook_BtIf_Area->addWidget(page);
    }
    infoCol->addWidget(NtBook_BtIf_Area, 3);
    Lbl_BtSts_Cap = halldlg::makeLabel(infoPage, "Lbl_BtSts_Cap", QString());
    Lbl_BtSts_Cap->setAlignment(Qt::AlignCenter);
    infoCol->addWidget(Lbl_BtSts_Cap);
    auto* selfRow = new QHBoxLayout;
    Img_SelfIfCp = halldlg::makeLabel(infoPage, "Img_SelfIfCp", QString());
    Img_SelfIfCp->setFixedSize(14, 14);
    // With a shorter icon list the label stays empty but keeps its 14 x 14 place.
    if (ctx.pictures.SBtnIcnList.size() > 29)
        Img_SelfIfCp->setPixmap(QPixmap::fromImage(ctx.pictures.SBtnIcnList.at(29).scaled(14, 14)));
    Lbl_SelfBtIfCap = halldlg::makeLabel(infoPage, "Lbl_SelfBtIfCap", ctx.text("CAP_BETMYSELF"));
    halldlg::setLabelStyle(Lbl_SelfBtIfCap, ctx.fonts.SFT_BIG.font, true, kCream);
    selfRow->addWidget(Img_SelfIfCp);
    selfRow->addSpacing(3);
    selfRow->addWidget(Lbl_SelfBtIfCap, 1);
    infoCol->addLayout(selfRow);
    auto* selfBk = make<QWidget>(infoPage, "Pnl_BtIf_SelfBk");
    // The columns are in the order of the cells iniData_BetIf builds: blank, area, side, amount,
    // item. A change here needs the same change there.
    fm_sfbtif = new TFmListViewSf({{QString(), 1},
                                   {ctx.text("BET_IF_ARCAP"), 60},
                                   {ctx.text("BET_IF_BDRCP"), 60},
                                   {ctx.text("CAP_BETCTNUM"), 0},
                                   {ctx.text("BET_TOOL_USBED"), 120}},
                                  selfBk);
    fm_sfbtif->do_SetDraw_DkLgt(true);
    auto* selfBox = new QVBoxLayout(selfBk);
    selfBox->setContentsMargins(0, 0, 0, 0);
    selfBox->addWidget(fm_sfbtif);
    infoCol->addWidget(selfBk, 1);
    NtBook_BetBase->addWidget(infoPage);

    // The players page.
    auto* usPage = make<QWidget>(NtBook_BetBase, "TbSht_UsIf");
    auto* usCol = new QVBoxLayout(usPage);
    const auto usLabel = [&](QWidget* parent, const char* name, const QFont& font, const QColor& colour) {
        QLabel* l = halldlg::makeLabel(parent, name, QString());
        halldlg::setLabelStyle(l, font, true, colour);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    Pnl_UsIf_Title = make<QWidget>(usPage, "Pnl_UsIf_Title");
    auto* vsRow = new QGridLayout(Pnl_UsIf_Title);
    // Created on the page, these labels become children of the title panel when they are added to
    // its layout.
    Lbl_UsIf_Nk_Fst = usLabel(usPage, "Lbl_UsIf_Nk_Fst", ctx.fonts.SFT_BIG.font, kCream);
    Lbl_UsIf_Lv_Fst = usLabel(usPage, "Lbl_UsIf_Lv_Fst", ctx.fonts.SFT_NORM.font, Qt::white);
    Lbl_UsIf_Nk_Sct = usLabel(usPage, "Lbl_UsIf_Nk_Sct", ctx.fonts.SFT_BIG.font, kCream);
    Lbl_UsIf_Lv_Sct = usLabel(usPage, "Lbl_UsIf_Lv_Sct", ctx.fonts.SFT_NORM.font, Qt::white);
    Img_UsIf_Vs = usLabel(usPage, "Img_UsIf_Vs", ctx.fonts.SFT_BIG.font, kCream);
    vsRow->addWidget(Lbl_UsIf_Nk_Fst, 0, 0);
    vsRow->addWidget(Lbl_UsIf_Lv_Fst, 1, 0);
    vsRow->addWidget(Img_UsIf_Vs, 0, 1, 2, 1);
    vsRow->addWidget(Lbl_UsIf_Nk_Sct, 0, 2);
    vsRow->addWidget(Lbl_UsIf_Lv_Sct, 1, 2);
    // Equal stretch on both sides keeps the middle picture centred whatever the length of the
    // names.
    vsRow->setColumnStretch(0, 1);
    vsRow->setColumnStretch(2, 1);
    usCol->addWidget(Pnl_UsIf_Title);
    // Builds one player's block, heading and row of marks. The side text becomes part of the
    // object names, and the references fill that player's members, so both blocks come from the
    // same code.
    const auto marksBlock = [&](const char* side, QLabel*& icon, QLabel*& nick, QLabel*& caption, QWidget*& panel,
                                std::array<ImageControl*, kResultMarks>& images) {
        auto* head = new QHBoxLayout;
        icon = halldlg::makeLabel(usPage, ("Img_UsIf_" + QByteArray(side) + "Chess").constData(), QString());
        icon->setFixedSize(24, 24);
        icon->setScaledContents(true);
        nick =
            usLabel(usPage, ("Lbl_UsIf_" + QByteArray(side) + "Scr_Nick").constData(), ctx.fonts.SFT_BIG.font, kCream);
        nick->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption =
            usLabel(usPage, ("Lbl_UsIf_" + QByteArray(side) + "Scr").constData(), ctx.fonts.SFT_NORM.font, Qt::white);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        head->addWidget(icon);
        head->addWidget(nick, 1);
        head->addWidget(caption);
        usCol->addLayout(head);
        panel = make<QWidget>(usPage, ("Pnl_UsIf_" + QByteArray(side) + "Scr").constData());
        auto* row = new QHBoxLayout(panel);
        row->setSpacing(1);
        row->addStretch(1);
        // A reference to the array's element, so that the new control is stored in the caller's
        // array.
        for (ImageControl*& image : images) {
            image = new ImageControl(panel);
            image->setFixedSize(22, 22);
            image->setStretch(true);
            row->addWidget(image);
        }
        row->addStretch(1);
        usCol->addWidget(panel);
    };
    marksBlock("Fst", Img_UsIf_FstChess, Lbl_UsIf_FstScr_Nick, Lbl_UsIf_FstScr, Pnl_UsIf_FstScr, imgusscrlist_fst);
    marksBlock("Sct", Img_UsIf_SctChess, Lbl_UsIf_SctScr_Nick, Lbl_UsIf_SctScr, Pnl_UsIf_SctScr, imgusscrlist_sct);
    usCol->addStretch(1);
    NtBook_BetBase->addWidget(usPage);

    auto* bottom = new QHBoxLayout;
    SBtn_ToBet = halldlg::makeButton(base, "SBtn_ToBet", ctx.text("CAP_ROOMBET"), ctx);
    SBtn_Close = halldlg::makeButton(base, "SBtn_Close", ctx.text("CAP_CLOSE"), ctx);
    for (TKXImgGdiBitBtn* b : {SBtn_ToBet, SBtn_Close}) {
        b->setMinimumSize(120, 36);
        bottom->addWidget(b);
    }
    column->addLayout(bottom);
    connect(SBtn_ToBet, &TKXImgGdiBitBtn::OnClick, this, &TDlgRmBetIfAll::SBtn_ToBetClick);
    connect(SBtn_Close, &TKXImgGdiBitBtn::OnClick, this, &QWidget::close);
    // Comes last because it needs all pages and tab buttons. The dialog is still hidden, so no
    // background is painted yet.
    selectPage(0);
}

// Defined here, where the full type held by record_ is known; std::unique_ptr needs it to delete
// the record.
TDlgRmBetIfAll::~TDlgRmBetIfAll() = default;

// The backgrounds wait for this moment, since to_PaintInnerBkImg passes over an area that is not
// visible.
void TDlgRmBetIfAll::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    to_PaintInnerBkImg();
}

namespace {

// The skin under a widget, washed: a black (dark) or white veil from alpha
// first at the top to alpha last at the bottom; null without a skin.
QImage washedSkinUnder(const ImageControl& skin, const QWidget& w, int first, int last, bool dark) {
    // A widget under 4 pixels counts as not laid out. The null result makes the caller try again
    // at a later call.
    if (skin.picture().isNull() || w.width() < 4 || w.height() < 4) return {};
    QImage img = controls::cutUnder(skin, w);
    // The last argument is true only when the two alphas differ: 118 to 168 gives true, 88 to 88
    // false.
    TKXGoDrawUtil::draw_Image_RecAndMore(img, img.rect(), first, last, dark, first != last);
    return img;
}

// A child widget paints its Window brush only with auto fill on, so both are set. A null picture
// leaves the former background.
void setBackgroundPicture(QWidget& w, const QImage& picture) {
    if (picture.isNull()) return;
    QPalette pal = w.palette();
    pal.setBrush(QPalette::Window, QBrush(picture));
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

}  // namespace

// Called on showing and on each change of page. A widget gets its background once, as soon as the
// area it is cut from is visible, and washed_ remembers it.
void TDlgRmBetIfAll::to_PaintInnerBkImg() {
    if (!Image_Bak || Image_Bak->picture().isNull()) return;
    // Done while is_chgbtn is false. Setting the flag back would cut the base anew and, as washed_
    // is emptied, all the washes too.
    if (!is_chgbtn) {
        is_chgbtn = true;
        washed_.clear();
        // The skin itself under the tab row and the buttons.
        setBackgroundPicture(*Panel_SPF_ContBase, controls::cutUnder(*Image_Bak, *Panel_SPF_ContBase));
    }
    // widget receives the picture, while area gives the place and size of the cut. They differ for
    // the pages, because a hidden page has no dependable geometry of its own.
    struct Wash {
        QWidget* widget;
        const QWidget* area;
        int first, last;
        bool dark;
    };
    // The pages take the bet page's wash; a panel of a page not yet laid
    // out is washed when its page is first shown.
    QList<Wash> washes;
    // Their area is the book, which is visible with the dialog, so all three pages are washed at
    // the first showing although two of them are hidden.
    for (int i = 0; i < NtBook_BetBase->count(); ++i)
        washes.append({NtBook_BetBase->widget(i), NtBook_BetBase, 118, 168, true});
    washes.append({Pnl_Bet_BtIfTop, Pnl_Bet_BtIfTop, 88, 88, true});
    washes.append({Pnl_UsIf_Title, Pnl_UsIf_Title, 68, 68, true});
    for (QWidget* marks : {Pnl_UsIf_FstScr, Pnl_UsIf_SctScr}) washes.append({marks, marks, 188, 188, false});
    for (const Wash& w : washes) {
        // What is skipped here does not enter washed_, so a later call gets to it: Pnl_UsIf_Title
        // is done when selectPage(2) brings up its page.
        if (washed_.contains(w.widget) || !w.area->isVisible()) continue;
        const QImage picture = washedSkinUnder(*Image_Bak, *w.area, w.first, w.last, w.dark);
        if (picture.isNull()) continue;
        setBackgroundPicture(*w.widget, picture);
        washed_.insert(w.widget);
    }
    // The rate display lies on the top panel, whose background may just have changed.
    fm_betrate->update();
}

// The close button, a sent bet and the way to the money box all come through here by close(). The
// host is told after the base class has handled the event, and only if is_GloblDlg is false.
void TDlgRmBetIfAll::closeEvent(QCloseEvent* event) {
    TXPanelSkinForm::closeEvent(event);
    if (!is_GloblDlg) host_.keptDialogClosed();
}

void TDlgRmBetIfAll::selectPage(int page) {
    // Out of range numbers go to the nearest page: -1 gives 0 and 7 gives 2.
    dfpg_idx = std::clamp(page, 0, 2);
    NtBook_BetBase->setCurrentIndex(dfpg_idx);
    // After the switch, because the panels of the new page can be washed only once they are
    // visible. Before the first showing this is left to showEvent.
    if (isVisible()) to_PaintInnerBkImg();
    for (int i = 0; i < 3; ++i) SBtn_Top[i]->setDown(i == dfpg_idx);
}

QString TDlgRmBetIfAll::levelText(const QString& level) const {
    // "12" is turned into the game's own way of showing a level; a text that is not a number, or
    // an empty one, is returned as it came. The result depends on chs_type, so prepareBetPage has
    // to run first.
    bool isNumber = false;
    const qint32 lv = level.toInt(&isNumber);
    return isNumber ? TKXGoUserInfo::getUsLevelShow_InLstVw(lv, chs_type) : level;
}

// An empty level gives the bare name without a pair of empty brackets.
QString TDlgRmBetIfAll::playerText(const QString& nick, const QString& level) const {
    const QString shown = levelText(level);
    return shown.isEmpty() ? nick : nick + u'(' + shown + u')';
}

namespace {

// The place of a missing mark: a grey square inside a clear 22 x 22 picture.
QImage emptyMarkBox() {
    QImage box = controls::blankImage(QSize(22, 22));
    QPainter g(&box);
    g.setPen(QColor(128, 128, 128));
    g.drawRect(QRect(6, 6, 13, 13));  // the outline covers 6 to 19
    return box;
}

}  // namespace

// Each character fills one image from the left. "21" gives a win, a loss and then empty boxes;
// characters beyond kResultMarks are not shown.
void TDlgRmBetIfAll::showMarks(const std::array<ImageControl*, kResultMarks>& images, const QString& marks) const {
    // "2" a win, "1" a loss, any other character a draw.
    for (int k = 0; k < kResultMarks; ++k) {
        if (k >= marks.size()) {
            images[std::size_t(k)]->setPicture(emptyMarkBox());
            continue;
        }
        const QChar c = marks.at(k);
        images[std::size_t(k)]->setPicture(c == u'2'   ? pictures_.markWin
                                           : c == u'1' ? pictures_.markLoss
                                                       : pictures_.markDraw);
    }
}

// Of setText and setPixmap the later call decides what a QLabel shows, so the content wanted comes
// second in each branch.
void TDlgRmBetIfAll::showVs(QLabel* label, qint32 chstp) const {
    const QImage vs = pictures_.playersVsPicture(chstp);
    if (vs.isNull()) {
        label->setPixmap(QPixmap());
        label->setText(QStringLiteral("VS"));
    } else {
        label->setText(QString());
        label->setPixmap(QPixmap::fromImage(vs));
    }
}

// Sets what depends on the game and the area alone. Area 0 means betting is not open and puts the
// notice in place of the side prompt. It also sets chs_type, which the level texts need
// afterwards. directionOpen_ is provisional: iniData_BetIf closes it again and reopens it only for
// a free choice.
void TDlgRmBetIfAll::prepareBetPage(qint32 chstp, qint32 area) {
    chs_type = chstp;
    now_area = area;
    Pnl_Bet_ToBet->hide();
    directionOpen_ = area != 0;
    Pnl_Bet_None->setVisible(area == 0);
    Pnl_Bet_ToSel->setVisible(area != 0);
    Lbl_Bet_Area->setText(area == 0 ? QString()
                                    : platform::fillPlaceholders(ctx_.text("BET_SEL_ARCP"), {QString::number(area)}));
    if (area == 0) Lbl_BetNone_Nt->setText(ctx_.text("BET_TBT_NONE"));
    const QString first = ctx_.lang.text(roombet::winTextKey(chstp, kSideFirst));
    const QString second = ctx_.lang.text(roombet::winTextKey(chstp, kSideSecond));
    SBtn_Bet_Fst->setCaption(platform::fillPlaceholders(ctx_.text("BET_SEL_BTCP"), {first}));
    SBtn_Bet_Sct->setCaption(platform::fillPlaceholders(ctx_.text("BET_SEL_BTCP"), {second}));
    Lbl_BetSel_Nt->setText(platform::fillPlaceholders(ctx_.text("BET_SEL_SLNT"), {first, second}));
    showVs(Img_Bet_UsVs, chstp);
    showVs(Img_UsIf_Vs, chstp);
    const QImage firstIcon = pictures_.sideIcon(chstp, kSideFirst);
    const QImage secondIcon = pictures_.sideIcon(chstp, kSideSecond);
    // The same picture serves as the normal and the dimmed icon.
    TKXGoDrawUtil::set_IconBlock(SBtn_Bet_Fst, firstIcon, firstIcon, blGlyphLeft);
    TKXGoDrawUtil::set_IconBlock(SBtn_Bet_Sct, secondIcon, secondIcon, blGlyphLeft);
    Img_UsIf_FstChess->setPixmap(QPixmap::fromImage(firstIcon));
    Img_UsIf_SctChess->setPixmap(QPixmap::fromImage(secondIcon));
}

// Clearing directionOpen_ is part of the notice: otherwise a click on a side button would bring up
// the placing panel beside it.
void TDlgRmBetIfAll::showNone(const QString& text) {
    Lbl_BetNone_Nt->setText(text);
    Pnl_Bet_None->show();
    Pnl_Bet_ToBet->hide();
    Pnl_Bet_ToSel->hide();
    directionOpen_ = false;
}

// One of the two sides opens the placing panel; any other value, such as the 0 from iniData_BetIf,
// goes back to the prompt. directionOpen_ is not tested here, because a side that is already
// settled has to be set while it is false. The click handlers test it themselves.
void TDlgRmBetIfAll::setDirection(qint32 d) {
    // The picture for the chosen side is notes[2], so it needs a list of at least three; with
    // fewer the background stays clear.
    const auto chosenBack = [this](QLabel* back, bool chosen) {
        if (chosen && pictures_.notes.size() > 2)
            back->setPixmap(QPixmap::fromImage(pictures_.notes[2]));
        else
            back->clear();
    };
    if (d != kSideFirst && d != kSideSecond) {
        chosenBack(Img_SelUsBk_Fst, false);
        chosenBack(Img_SelUsBk_Sct, false);
        Pnl_Bet_ToBet->hide();
        Pnl_Bet_ToSel->show();
        return;
    }
    chosenBack(Img_SelUsBk_Fst, d == kSideFirst);
    chosenBack(Img_SelUsBk_Sct, d == kSideSecond);
    Img_Bet_SelFst->setVisible(d == kSideFirst);
    Img_Bet_SelSct->setVisible(d == kSideSecond);
    // Hands the side to the panel, whose self_betdrt places the pointer and is what
    // SBtn_ToBetClick sends.
    fm_tobet->doBet_SelUs(d == kSideFirst);
    const QFont big = ctx_.fonts.SFT_BIG.font;
    halldlg::setLabelStyle(Lbl_Bet_UsFst, d == kSideFirst ? ctx_.fonts.SFT_XBIG.font : big, true,
                           d == kSideFirst ? kYellow : kCream);
    halldlg::setLabelStyle(Lbl_Bet_UsSct, d == kSideSecond ? ctx_.fonts.SFT_XBIG.font : big, true,
                           d == kSideSecond ? kYellow : kCream);
    SBtn_Bet_Fst->setDown(d == kSideFirst);
    SBtn_Bet_Sct->setDown(d == kSideSecond);
    Pnl_Bet_ToSel->hide();
    Pnl_Bet_ToBet->show();
}

// Fills the whole dialog from one record, and the order matters. prepareBetPage sets the game
// before any level is shown, the loop over the areas finds sfus_stsid, and only then is the bet
// page worked out, with the item slots last.
void TDlgRmBetIfAll::iniData_BetIf(const TKXZKRmBetClrInfo& btclrif) {
    // The dialog works on its own copy, so the caller's record need not outlive this call.
    record_ = std::make_unique<TKXZKRmBetClrInfo>(&btclrif);
    // The room's record knows its game even when the hall does not list the room.
    record_->rbtcrf_chstp = btclrif.rbtcrf_chstp;
    const TKXZKRmBetClrInfo& r = *record_;
    bet_rmid = r.rbtcrf_rmid;
    const bool open = r.rbtcrf_status == roombet::kStatusOpen;
    // Any status but open is passed on as area 0, which shows the notice instead of the side
    // prompt.
    prepareBetPage(r.rbtcrf_chstp, open ? r.rbtcrf_nowa : 0);
    // While betting is open the list runs to rbtcrf_arct, otherwise to rbtcrf_nowa, held between 0
    // and 100. With 4 and 2 an open room lists four areas and a settled one two.
    const qint32 listed = std::clamp(open ? r.rbtcrf_arct : r.rbtcrf_nowa, 0, kMaxAreaRows);
    int shareFst = 0, shareSct = 0;
    r.doGet_BetCtRate(r.rbtcrf_nowa, shareFst, shareSct);
    fm_betrate->setChessType(r.rbtcrf_chstp);
    fm_betrate->do_ReDrawAll(shareFst, shareSct);
    const QString first = playerText(r.rbtcrf_fstnk, r.rbtcrf_fstlv);
    const QString second = playerText(r.rbtcrf_sctnk, r.rbtcrf_sctlv);
    Lbl_Bet_UsFst->setText(first);
    Lbl_Bet_UsSct->setText(second);
    const QString games =
        platform::fillPlaceholders(ctx_.text("USIF_CLRIF_NGMSJLSTSCR"), {QString::number(r.rbtcrf_gmct)});
    Lbl_UsIf_Nk_Fst->setText(r.rbtcrf_fstnk);
    Lbl_UsIf_Nk_Sct->setText(r.rbtcrf_sctnk);
    Lbl_UsIf_FstScr_Nick->setText(r.rbtcrf_fstnk);
    Lbl_UsIf_SctScr_Nick->setText(r.rbtcrf_sctnk);
    Lbl_UsIf_Lv_Fst->setText(levelText(r.rbtcrf_fstlv));
    Lbl_UsIf_Lv_Sct->setText(levelText(r.rbtcrf_sctlv));
    Lbl_UsIf_FstScr->setText(games);
    Lbl_UsIf_SctScr->setText(games);
    showMarks(imgusscrlist_fst, r.rbtcrf_fstsc);
    showMarks(imgusscrlist_sct, r.rbtcrf_sctsc);

    // The own bets per listed area and each area's frame.
    QTreeWidget& ownBets = *fm_sfbtif->LstVw_Ctrl;
    ownBets.clear();
    // Set again below only from the current area. A value left from an earlier record would keep
    // the item slots closed in do_ReshSelf_Sts.
    sfus_stsid = 0;
    const TKXGoUserInfo* selfUs = host_.selfUser();
    // Done for all frames, also for those that get no area below. Without a user both strings are
    // empty.
    for (TFmBetAreaIf* frame : fmlist_area) {
        frame->setSelfUser(selfUs ? selfUs->user_id : QString(), selfUs ? selfUs->user_nickname : QString());
        frame->set_ChsType(chs_type);
    }
    // n is the area's number, counted from 1. A row shows the own bet if the record has the area,
    // a "none" entry and 0 if a reached area is missing from it, and just the number for an area
    // still to come. With listed 4, current 2 and only area 1 in the record, row 1 has the bet,
    // row 2 "none", rows 3 and 4 only their numbers.
    for (qint32 n = 1; n <= listed; ++n) {
        QStringList cells{QString(), QString::number(n), QString(), QString(), QString()};
        TKXZKRmBetAreaIf* area = areaOf(r, n);
        if (area && n <= r.rbtcrf_nowa) {
            cells[2] = betSideCaption(chs_type, area->get_SelfBet_Drt());
            cells[3] = money(area->get_SelfBet_Count());
            const qint32 item = area->get_SelfBet_ToolId();
            cells[4] = platform::model::sharedModelServices().get_PropsNameOrNone(item);
            if (n == r.rbtcrf_nowa) sfus_stsid = item;
        } else if (n <= r.rbtcrf_nowa) {
            cells[2] = ctx_.text("CAP_MSIMGNONE");
            cells[3] = QStringLiteral("0");
            cells[4] = ctx_.text("CAP_MSIMGNONE");
        }
        new QTreeWidgetItem(&ownBets, cells);
        // The table can run to 100 rows, but only the first kAreaPages areas have a frame. area
        // may be null here, for an area the record does not have.
        if (n <= kAreaPages) fmlist_area[n - 1]->set_BetAreaInfo(first, second, area, chs_type);
    }
    TFmListViewSf::colourRows(ownBets);
    for (int i = 0; i < kAreaPages; ++i) {
        // With listed 4 and current 2, buttons 1 to 4 are shown and only 1 and 2 can be pressed.
        btnlist_area[i]->setVisible(i < listed);
        btnlist_area[i]->setEnabled(i < r.rbtcrf_nowa);
    }
    setAreaArrows(listed, r.rbtcrf_nowa, r.rbtcrf_status);
    const QFont digits = TKXGoDrawUtil::get_SuperBigNumFont(ctx_.fonts).font;
    Lbl_BtSts_Cap->setText(r.rbtcrf_status == roombet::kStatusOver   ? ctx_.text("ROOM_BETOVER")
                           : r.rbtcrf_status == roombet::kStatusVoid ? ctx_.text("BET_BTCAP_NOVAD")
                                                                     : QString());
    halldlg::setLabelStyle(Lbl_BtSts_Cap, digits, false, r.rbtcrf_status == roombet::kStatusVoid ? kGreen : kGrey);
    showArea(r.rbtcrf_nowa);

    // What the bet page offers.
    directionOpen_ = false;
    // Stays closed on both early returns below; only a page that takes a bet opens it.
    SBtn_ToBet->setEnabled(false);
    const TKXGoUserInfo* self = host_.selfUser();
    const roombet::BetLimits limits = host_.betLimits();
    const roombet::BetPage page =
        roombet::betPage(r, self ? self->user_nickname : QString(), self && self->ustype_CanMnyZKCntRm(), limits);
    // The notice put up by prepareBetPage stays in view.
    if (page.kind == roombet::BetPage::NoArea) return;
    // The rules go in before the amounts, so that the new bet starts under the host's current
    // limits.
    fm_tobet->setRules(host_.amountRules());
    fm_tobet->do_IniAllData(self ? self->omny_copp : 0, page.alreadyBet);
    // Closed with an empty list for now. A refused page keeps it so, while in the other cases
    // do_ReshSelf_Sts fills the slots once the side is dealt with.
    fm_tobet->doSet_ToolsBtn_AllEnb(false, {}, host_.canOpenMoneyBox());
    if (page.kind == roombet::BetPage::Refused) {
        // The refusal over the money limit gets that limit as its text; any other refusal gets the
        // highest number of areas, 3 by default.
        const QString arg = QString(page.refusal) == QLatin1String("BET_BTMSG_MXOVF")
                                ? host_.betMaxText()
                                : QString::number(limits.areaMaxCount);
        showNone(QStringLiteral("    ") + platform::fillPlaceholders(ctx_.text(page.refusal), {arg}));
        return;
    }
    SBtn_ToBet->setEnabled(true);
    Pnl_Bet_None->hide();
    // Here directionOpen_ stays false, so the side buttons cannot change the side that is set.
    if (page.kind == roombet::BetPage::Fixed) {
        setDirection(page.direction);
    } else {
        directionOpen_ = true;
        setDirection(0);
    }
    // Must come last: it reads directionOpen_ and whether the placing panel is shown, both decided
    // just above.
    do_ReshSelf_Sts();
}

// Areas count from 1, pages from 0: area 3 opens page 2. Area 0, or one beyond the last page,
// opens the first page.
void TDlgRmBetIfAll::showArea(qint32 area) {
    const int page = area >= 1 && area <= kAreaPages ? area - 1 : 0;
    NtBook_BtIf_Area->setCurrentIndex(page);
    // The shown page first among the pages, so that a search by name finds its controls.
    NtBook_BtIf_Area->currentWidget()->lower();
    for (int i = 0; i < kAreaPages; ++i) btnlist_area[i]->setDown(i == page);
}

// Arrow i leads to area i + 2. With listed 3 the first two arrows are shown, and with current 2
// the first one is large and dark red. Once the bets are settled or void, none is marked.
void TDlgRmBetIfAll::setAreaArrows(qint32 listed, qint32 current, qint32 status) {
    const bool settled = status == roombet::kStatusOver || status == roombet::kStatusVoid;
    for (int i = 0; i < int(Lbl_Area.size()); ++i) {
        QLabel* arrow = Lbl_Area[i];
        arrow->setVisible(listed >= i + 2);
        // The arrow just before the current area's button.
        if (!settled && current == i + 2)
            halldlg::setLabelStyle(arrow, TKXGoDrawUtil::get_SuperBigNumFont(ctx_.fonts).font, true, kDarkRed);
        else
            halldlg::setLabelStyle(arrow, ctx_.fonts.SFT_BIG.font, true, kGrey);
    }
}

void TDlgRmBetIfAll::SBtn_ToBetClick() {
    // From another page the first click only leads to the bet page, so that the user sees the bet
    // before a second click sends it.
    if (NtBook_BetBase->currentIndex() != 0) {
        selectPage(0);
        return;
    }
    const TKXGoUserInfo* self = host_.selfUser();
    // Such a user is also passed to betPage as a manager. The button is closed and the dialog
    // stays open without sending.
    if (self && self->ustype_CanMnyZKCntRm()) {
        SBtn_ToBet->setEnabled(false);
        return;
    }
    const qint64 amount = fm_tobet->self_betct();
    // The whole condition before the question mark decides: the chosen id must be a bet item and
    // no item may be staked in the area yet. Otherwise 0, no item, is sent.
    const qint32 item = is_BetPropsId(fm_tobet->bet_stsid) && sfus_stsid == 0 ? fm_tobet->bet_stsid : 0;
    // An item alone is enough: amount 0 with an item is sent as "0". Without a side nothing is
    // sent, even with an amount of 50000, and the dialog just closes.
    if ((amount >= 1 || item != 0) && roombet::isSentDirection(fm_tobet->self_betdrt))
        host_.dSnd_NwBet_ToBet(bet_rmid, fm_tobet->self_betdrt, QString::number(amount), item);
    close();
}

// Offered while a bet may be placed and no item is staked in the area yet.
void TDlgRmBetIfAll::do_ReshSelf_Sts() {
    const QList<qint32> items = host_.ownBetItems();
    // isVisibleTo looks only at the levels below the dialog, so it also works before the dialog
    // itself is shown, when isVisible would be false. A side still to be picked counts as open
    // too.
    const bool open = directionOpen_ || Pnl_Bet_ToBet->isVisibleTo(this);
    fm_tobet->doSet_ToolsBtn_AllEnb(open && sfus_stsid == 0 && !items.isEmpty(), items, host_.canOpenMoneyBox());
}

// The own money box opens on its items to buy in place of this dialog.
void TDlgRmBetIfAll::SBtn_BuyToolsClick() {
    // Asked again, because the answer may have changed since the button was enabled.
    if (!host_.canOpenMoneyBox()) return;
    // Stays disabled until the next doSet_ToolsBtn_AllEnb sets it from the host's answer.
    fm_tobet->SBtn_BuyTools->setEnabled(false);
    host_.openBuyItems();
    close();
}
