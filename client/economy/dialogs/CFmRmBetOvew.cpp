/*
 * Shows how the bets on a room split between two sides, as a two-coloured bar with payout rates
 * and buttons around it. Bet data enters through ini_BetIf, is turned into shares, rates and a
 * may-bet flag by roombet::stripState, and goes on to the bar, the labels and the bet button. The
 * bar keeps shares and colours as state and reads them when painting, so its setters store the
 * values and ask for a repaint. Clicks leave through two callbacks that bindButtons installs.
 */
#include "CFmRmBetOvew.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/economy/TKXRmBetRules.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXZKRmBetClrInfo.h"
#include "platform/LanguageTexts.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

const QColor kCream(249, 247, 189);
const QColor kShareCream(255, 244, 202);
const QColor kBlack(40, 40, 40);
const QColor kWhite(236, 236, 236);
const QColor kRed(200, 30, 30);

// The bar colour of a side: the colour of its pieces.
QColor sideColour(qint32 chessType, qint32 side) {
    // Values other than kSideFirst count as the second side, and a colour that is neither black
    // nor red is painted white.
    const roombet::Colour c = side == kSideFirst ? roombet::firstColour(chessType) : roombet::secondColour(chessType);
    return c == roombet::Colour::Black ? kBlack : c == roombet::Colour::Red ? kRed : kWhite;
}

}  // namespace

QString betSideCaption(qint32 chessType, qint32 side) { return get_SideColorCaption(chessType, side); }

TFmBetRate::TFmBetRate(QWidget* parent, const QFont* shareFont) : QWidget(parent) {
    setObjectName(QStringLiteral("Img_Rate"));
    setMinimumHeight(16);
    setChessType(kChessTypeGo);
    // Without a font the two percentage labels stay null, which do_RelignAll and do_ReDrawAll test
    // through LblBt_Fst alone, so the pair must be created together.
    if (!shareFont) return;
    const auto share = [&](const char* name) {
        QLabel* l = halldlg::makeLabel(this, name, QStringLiteral("0"));
        halldlg::setLabelStyle(l, *shareFont, true, kShareCream);
        // A dark edge keeps the cream digits readable over a light side.
        auto* edge = new QGraphicsDropShadowEffect(l);
        edge->setColor(QColor(40, 30, 10));
        // Zero blur with a one-pixel offset gives a hard copy of the digits; an effect belongs to
        // one widget, hence a new one per label.
        edge->setBlurRadius(0);
        edge->setOffset(1, 1);
        l->setGraphicsEffect(edge);
        l->adjustSize();
        return l;
    };
    LblBt_Fst = share("LblBt_Fst");
    LblBt_Sct = share("LblBt_Sct");
    setMinimumHeight(LblBt_Fst->sizeHint().height() + 4);
    do_RelignAll();
}

void TFmBetRate::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    do_RelignAll();
}

// Both percentages centred on the bar, 6 pixels in from its ends.
void TFmBetRate::do_RelignAll() {
    if (!LblBt_Fst) return;
    // The labels are sized to their new text first, as the right one is placed by its own width.
    for (QLabel* l : {LblBt_Fst, LblBt_Sct}) l->adjustSize();
    LblBt_Fst->move(6, (height() - LblBt_Fst->height()) / 2);
    LblBt_Sct->move(width() - 6 - LblBt_Sct->width(), (height() - LblBt_Sct->height()) / 2);
}

void TFmBetRate::setChessType(qint32 chesstype) {
    fstColour_ = sideColour(chesstype, kSideFirst);
    sctColour_ = sideColour(chesstype, kSideSecond);
    update();
}

void TFmBetRate::do_ReDrawAll(int rtfst, int rtsct) {
    bet_fst = rtfst;
    bet_sct = rtsct;
    if (LblBt_Fst) {
        const QString zero = QStringLiteral("0");
        const auto percent = [](int s) { return QString::number(s) + QLatin1Char('%'); };
        // A side with a share of 0 or less reads a bare 0, and the other then reads 100% whatever
        // its number: 63 and 37 give 63% and 37%, while 5 and 0 give 100% and 0.
        LblBt_Fst->setText(rtfst <= 0 ? zero : rtsct <= 0 ? percent(100) : percent(rtfst));
        LblBt_Sct->setText(rtsct <= 0 ? zero : rtfst <= 0 ? percent(100) : percent(rtsct));
        do_RelignAll();
    }
    update();
}

void TFmBetRate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Leaves one pixel round the bar for the frame line. At a widget width of 202 the inside is
    // 200 wide and starts at 1, so a first share of 63 splits at 1 + 63 * 200 / 100 = 127, and no
    // bets split it at 101.
    const QRect r = rect().adjusted(1, 1, -1, -1);
    // The split: half with no bets, the whole bar for a side alone.
    int x = r.left() + r.width() / 2;
    if (bet_fst <= 0 && bet_sct > 0)
        x = r.left();
    else if (bet_sct <= 0 && bet_fst > 0)
        x = r.right() + 1;
    else if (bet_fst > 0)
        x = r.left() + bet_fst * r.width() / 100;
    // The first side fills up to the split and the second starts on it, so rounding in the split
    // leaves no gap.
    p.fillRect(QRect(r.left(), r.top(), x - r.left(), r.height()), fstColour_);
    p.fillRect(QRect(x, r.top(), r.right() + 1 - x, r.height()), sctColour_);
    p.setPen(QColor(90, 70, 30));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFmRmBetOvew::TFmRmBetOvew(const TKXUiContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TFmRmBetOvew"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(70, 52, 30));
    setPalette(pal);
    const QFont font = ctx.fonts.SFT_BIG.font;
    const auto label = [&](const char* name, const QString& caption) {
        QLabel* l = halldlg::makeLabel(this, name, caption);
        halldlg::setLabelStyle(l, font, true, kCream);
        return l;
    };
    Img_Fst = label("Img_Fst", QString());
    Img_Sct = label("Img_Sct", QString());
    Lbl_Rate_Cap = label("Lbl_Rate_Cap", ctx.text("BET_BTRATE_CAP"));
    Lbl_Rate_Cap->setAlignment(Qt::AlignCenter);
    Lbl_Rate_Fst = label("Lbl_Rate_Fst", QString());
    Lbl_Rate_Sct = label("Lbl_Rate_Sct", QString());
    Lbl_Rate_Sct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Img_Rate = new TFmBetRate(this);
    SBtn_ToBet = halldlg::makeButton(this, "SBtn_ToBet", ctx.text("CAP_ROOMBET"), ctx);
    SBtn_BetInfo = halldlg::makeButton(this, "SBtn_BetInfo", ctx.text("CAP_BETINFOHINT"), ctx);
    SBtn_Cheer = halldlg::makeButton(this, "SBtn_Cheer", ctx.text("CAP_BETASSHINT"), ctx);
    SBtn_Cheer->setEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 3, 5, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(Img_Fst, 0, 0);
    grid->addWidget(Lbl_Rate_Fst, 0, 1);
    grid->addWidget(Lbl_Rate_Cap, 0, 2);
    grid->addWidget(Lbl_Rate_Sct, 0, 3);
    grid->addWidget(Img_Sct, 0, 4);
    grid->addWidget(Img_Rate, 1, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    for (TKXImgGdiBitBtn* b : {SBtn_ToBet, SBtn_BetInfo, SBtn_Cheer}) {
        b->setMinimumHeight(24);
        buttons->addWidget(b, 1);
    }
    grid->addLayout(buttons, 2, 0, 1, 5);
    // Spare width goes to the caption column, which keeps the side names and rates at the outer
    // ends.
    grid->setColumnStretch(2, 1);
    // The callback is looked up at the click, so bindButtons can come after construction; until
    // then a click does nothing.
    connect(SBtn_ToBet, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (toBet_) toBet_();
    });
    connect(SBtn_BetInfo, &TKXImgGdiBitBtn::OnClick, this, [this] {
        if (betInfo_) betInfo_();
    });
}

void TFmRmBetOvew::ini_BetIf(qint32 chesstype, const TKXZKRmBetBsInfo& bsif) {
    Img_Fst->setText(betSideCaption(chesstype, kSideFirst));
    Img_Sct->setText(betSideCaption(chesstype, kSideSecond));
    Img_Rate->setChessType(chesstype);
    const roombet::StripState s = roombet::stripState(bsif, true);
    Img_Rate->do_ReDrawAll(s.shareFst, s.shareSct);
    Lbl_Rate_Fst->setText(s.rateFst);
    Lbl_Rate_Sct->setText(s.rateSct);
    // Overrides what setToBetEnabled set before, so a caller with its own reason to block betting
    // must call that again after ini_BetIf.
    SBtn_ToBet->setEnabled(s.canBet);
}

void TFmRmBetOvew::reSet_Size() { updateGeometry(); }

void TFmRmBetOvew::bindButtons(std::function<void()> toBet, std::function<void()> betInfo) {
    toBet_ = std::move(toBet);
    betInfo_ = std::move(betInfo);
}

void TFmRmBetOvew::setToBetEnabled(bool enabled) { SBtn_ToBet->setEnabled(enabled); }

void TFmRmBetOvew::setBetInfoEnabled(bool enabled) { SBtn_BetInfo->setEnabled(enabled); }
