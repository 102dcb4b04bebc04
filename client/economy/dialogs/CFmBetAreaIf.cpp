/*
 * Shows the bets on the two sides of a game: a summary panel and a list of bettors for each side,
 * stacked in one place with one of them visible. New data enters through set_BetAreaInfo, which
 * first sets the game, and with it the icons, captions and level display, and then copies rates,
 * totals and rows from the area info. setSelfUser has to come before it, because the own row is
 * looked for while the lists are filled.
 */
#include "CFmBetAreaIf.h"

#include "CFmListViewSf.h"
#include "CFmRmBetOvew.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/economy/EconomyGameRows.h"
#include "client/economy/TKXRmBetRules.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXZKRmBetClrInfo.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QColor kAreaCream(249, 247, 189);
const QColor kAreaDarkRed(166, 0, 0);
const QColor kAreaYellow(255, 244, 202);

// The stone list of a game.
int stoneListOf(qint32 chstp) { return economyGameRow(chstp).stoneList; }

QImage stoneDisc(roombet::Colour colour) {
    QImage disc(16, 16, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 70, 30));
    p.setBrush(colour == roombet::Colour::Black ? QColor(30, 30, 30)
               : colour == roombet::Colour::Red ? QColor(200, 30, 30)
                                                : QColor(240, 240, 240));
    // The inset leaves room for the outline: 1.5 + 13 + 1.5 fills the 16 pixels.
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return disc;
}

QFrame* makeBevel(QWidget* parent, const char* name) {
    auto* bevel = halldlg::make<QFrame>(parent, name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
}

}  // namespace

// Entry 2 of the game's list is the icon of the first side, entry 3 that of the second. A short
// list or a null picture falls back to a drawn disc in the side's colour, so callers needn't test
// the result. Only the position within the list is checked; the list number itself must be valid
// for stones.
QImage TKXBetPictures::sideIcon(qint32 chstp, qint32 side) const {
    const QList<QImage>& list = stones[std::size_t(stoneListOf(chstp))];
    const int index = side == kSideFirst ? 2 : 3;
    if (index < list.size() && !list.at(index).isNull()) return list.at(index);
    return stoneDisc(side == kSideFirst ? roombet::firstColour(chstp) : roombet::secondColour(chstp));
}

// The pictures for this panel start at entry 4 of vs and those of playersVsPicture at 0: stone
// list 1 gives entry 5 here and entry 1 there. Past the end the result is a null image, for which
// set_ChsType shows a text.
QImage TKXBetPictures::areaVsPicture(qint32 chstp) const {
    const int index = 4 + stoneListOf(chstp);
    return index < vs.size() ? vs.at(index) : QImage();
}

QImage TKXBetPictures::playersVsPicture(qint32 chstp) const {
    const int index = stoneListOf(chstp);
    return index < vs.size() ? vs.at(index) : QImage();
}

TFmBetAreaIf::TFmBetAreaIf(const TKXUiContext& ctx, const TKXBetPictures& pictures, QWidget* parent)
    : QWidget(parent), ctx_(ctx), pictures_(pictures) {
    setObjectName(QStringLiteral("TFmBetAreaIf"));
    setFont(ctx.fonts.SFT_NORM.font);
    const QFont big = ctx.fonts.SFT_BIG.font;
    const auto label = [&](QWidget* parent, const char* name, const QString& caption, const QFont& font,
                           const QColor& colour) {
        QLabel* l = halldlg::makeLabel(parent, name, caption);
        halldlg::setLabelStyle(l, font, true, colour);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };

    // The summary.
    Pnl_BtAll = halldlg::make<QWidget>(this, "Pnl_BtAll");
    auto* grid = new QGridLayout(Pnl_BtAll);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    Lbl_Bet_UsFst = label(Pnl_BtAll, "Lbl_Bet_UsFst", QString(), big, kAreaCream);
    Lbl_Bet_UsSct = label(Pnl_BtAll, "Lbl_Bet_UsSct", QString(), big, kAreaCream);
    Img_Bet_UsVs = label(Pnl_BtAll, "Img_Bet_UsVs", QString(), big, kAreaCream);
    SBtn_ShowFst = halldlg::makeButton(Pnl_BtAll, "SBtn_ShowFst", ctx.text("CAP_BETUSERINFO"), ctx);
    SBtn_ShowSct = halldlg::makeButton(Pnl_BtAll, "SBtn_ShowSct", ctx.text("CAP_BETUSERINFO"), ctx);
    for (TKXImgGdiBitBtn* b : {SBtn_ShowFst, SBtn_ShowSct}) {
        // The font and its colour are set together, so the button's present colour is handed back
        // to change the font alone.
        b->setS_Font({big, b->S_FontColor()});
        b->setS_ShowPicLayout(blGlyphLeft);
        b->setMinimumSize(130, 28);
    }
    Pnl_Bet_Rate = halldlg::make<QWidget>(Pnl_BtAll, "Pnl_Bet_Rate");
    fm_betrate = new TFmBetRate(Pnl_Bet_Rate, &ctx.fonts.SFT_XBIG.font);
    auto* rateBox = new QVBoxLayout(Pnl_Bet_Rate);
    rateBox->setContentsMargins(0, 0, 0, 0);
    rateBox->addWidget(fm_betrate);
    const QFont digits = TKXGoDrawUtil::get_SuperBigNumFont(ctx.fonts).font;
    Lbl_BetRt_Cap = label(Pnl_BtAll, "Lbl_BetRt_Cap", ctx.text("BET_BTRATE_CAP"), ctx.fonts.SFT_XBIG.font, kAreaCream);
    Lbl_BetCt_Cap = label(Pnl_BtAll, "Lbl_BetCt_Cap", ctx.text("BET_BTNALL_CAP"), big, kAreaCream);
    Lbl_BetUs_Cap = label(Pnl_BtAll, "Lbl_BetUs_Cap", ctx.text("BET_BTNUSC_CAP"), big, kAreaCream);
    Lbl_BetRt_Fst = label(Pnl_BtAll, "Lbl_BetRt_Fst", QStringLiteral("0"), digits, kAreaYellow);
    Lbl_BetRt_Sct = label(Pnl_BtAll, "Lbl_BetRt_Sct", QStringLiteral("0"), digits, kAreaYellow);
    Lbl_BetCt_Fst = label(Pnl_BtAll, "Lbl_BetCt_Fst", QStringLiteral("0"), big, kAreaCream);
    Lbl_BetCt_Sct = label(Pnl_BtAll, "Lbl_BetCt_Sct", QStringLiteral("0"), big, kAreaCream);
    Lbl_BetUs_Fst = label(Pnl_BtAll, "Lbl_BetUs_Fst", QStringLiteral("0"), big, kAreaCream);
    Lbl_BetUs_Sct = label(Pnl_BtAll, "Lbl_BetUs_Sct", QStringLiteral("0"), big, kAreaCream);
    grid->addWidget(Lbl_Bet_UsFst, 0, 0);
    grid->addWidget(Img_Bet_UsVs, 0, 1);
    grid->addWidget(Lbl_Bet_UsSct, 0, 2);
    grid->addWidget(SBtn_ShowFst, 1, 0, Qt::AlignCenter);
    grid->addWidget(SBtn_ShowSct, 1, 2, Qt::AlignCenter);
    grid->addWidget(Pnl_Bet_Rate, 2, 0, 1, 3);
    grid->addWidget(Lbl_BetRt_Fst, 3, 0);
    grid->addWidget(Lbl_BetRt_Cap, 3, 1);
    grid->addWidget(Lbl_BetRt_Sct, 3, 2);
    grid->addWidget(makeBevel(Pnl_BtAll, "Bevel1"), 4, 0, 1, 3);
    grid->addWidget(Lbl_BetCt_Fst, 5, 0);
    grid->addWidget(Lbl_BetCt_Cap, 5, 1);
    grid->addWidget(Lbl_BetCt_Sct, 5, 2);
    grid->addWidget(makeBevel(Pnl_BtAll, "Bevel2"), 6, 0, 1, 3);
    grid->addWidget(Lbl_BetUs_Fst, 7, 0);
    grid->addWidget(Lbl_BetUs_Cap, 7, 1);
    grid->addWidget(Lbl_BetUs_Sct, 7, 2);
    grid->addWidget(makeBevel(Pnl_BtAll, "Bevel3"), 8, 0, 1, 3);
    // Row 9 holds nothing and takes the spare height, which keeps the rows above together at the
    // top. The equal stretch of columns 0 and 2 keeps the captions in the middle.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    Pnl_Fst = makeSidePanel(true, Img_Bet_Fst, Lbl_BtClr_Fst, SBtn_Ret_Fst, LstVw_Ctrl_Fst);
    Pnl_Sct = makeSidePanel(false, Img_Bet_Sct, Lbl_BtClr_Sct, SBtn_Ret_Sct, LstVw_Ctrl_Sct);
    auto* all = new QGridLayout(this);
    all->setContentsMargins(3, 3, 3, 3);
    // All three panels share cell 0, 0, so the visible one gets the whole area. Two are hidden
    // right after this, and showPanel keeps to one at a time from then on.
    for (QWidget* panel : {Pnl_BtAll, Pnl_Fst, Pnl_Sct}) all->addWidget(panel, 0, 0);
    Pnl_Fst->hide();
    Pnl_Sct->hide();
    connect(SBtn_ShowFst, &TKXImgGdiBitBtn::OnClick, this, &TFmBetAreaIf::SBtn_ShowFstClick);
    connect(SBtn_ShowSct, &TKXImgGdiBitBtn::OnClick, this, &TFmBetAreaIf::SBtn_ShowSctClick);
    connect(SBtn_Ret_Fst, &TKXImgGdiBitBtn::OnClick, this, &TFmBetAreaIf::SBtn_Ret_FstClick);
    connect(SBtn_Ret_Sct, &TKXImgGdiBitBtn::OnClick, this, &TFmBetAreaIf::SBtn_Ret_SctClick);
    // Has to come last: it writes to the buttons, icons and titles made above, including those
    // that makeSidePanel hands back. The game set here holds until set_BetAreaInfo brings another.
    set_ChsType(kChessTypeGo);
}

// Builds the bettor panel of one side and hands its widgets back through the reference parameters,
// so that both sides share one layout. The sides differ in their object names and in the caption
// of the fifth column.
QWidget* TFmBetAreaIf::makeSidePanel(bool first, QLabel*& icon, QLabel*& title, TKXImgGdiBitBtn*& back,
                                     QTreeWidget*& list) {
    auto* panel = halldlg::make<QWidget>(this, first ? "Pnl_Fst" : "Pnl_Sct");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(3, 4, 3, 3);
    column->setSpacing(2);
    auto* titleRow = halldlg::make<QWidget>(panel, first ? "Img_Title_Fst" : "Img_Title_Sct");
    auto* row = new QHBoxLayout(titleRow);
    row->setContentsMargins(0, 0, 0, 0);
    icon = halldlg::makeLabel(titleRow, first ? "Img_Bet_Fst" : "Img_Bet_Sct", QString());
    title = halldlg::makeLabel(titleRow, first ? "Lbl_BtClr_Fst" : "Lbl_BtClr_Sct", QString());
    halldlg::setLabelStyle(title, ctx_.fonts.SFT_BIG.font, true, kAreaDarkRed);
    back = halldlg::makeButton(titleRow, first ? "SBtn_Ret_Fst" : "SBtn_Ret_Sct", ctx_.text("BET_BTCAP_RTN"), ctx_);
    back->setS_Font({ctx_.fonts.SFT_BIG.font, back->S_FontColor()});
    // Entry 1 exists only in a list of at least two; with a shorter one the picture is left unset.
    if (ctx_.pictures.SBtnIcnList.size() > 1) back->setS_ShowPic(ctx_.pictures.SBtnIcnList.at(1));
    if (ctx_.pictures.SBtnIcnAList.size() > 1) back->setS_DisableShowPic(ctx_.pictures.SBtnIcnAList.at(1));
    back->setMinimumSize(80, 26);
    row->addWidget(icon);
    row->addWidget(title, 1);
    row->addWidget(back);
    column->addWidget(titleRow);
    // The six columns correspond by position to the strings doAdd_BtUsIfToLstVw puts into each
    // row: a blank, nick, level, amount, tool and bet level. A column added or moved here must be
    // changed there as well.
    list = TFmListViewSf::makeList(panel, first ? "LstVw_Ctrl_Fst" : "LstVw_Ctrl_Sct",
                                   {{QString(), 1},
                                    {ctx_.text("LGIN_USNK"), 136},
                                    {ctx_.text("USER_LEVEL"), 60},
                                    {ctx_.text("USGP_MNY_COUNT"), 136},
                                    {ctx_.text(first ? "BET_TOOL_USBED" : "BET_TOOL_CAP"), 90},
                                    {ctx_.text("ZKCNT_LVCLM_LEVEL"), 60}});
    column->addWidget(list, 1);
    return panel;
}

void TFmBetAreaIf::showPanel(QWidget* panel) {
    for (QWidget* p : {Pnl_BtAll, Pnl_Fst, Pnl_Sct}) p->setVisible(p == panel);
}

void TFmBetAreaIf::do_SetDraw_DkLgt(bool islight) {
    // The mark selects the tint that paintEvent fills the background with, so the change appears
    // with the repaint requested next.
    dw_mark = islight ? 1 : 2;
    update();
}

void TFmBetAreaIf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), betFrameTint(dw_mark));
}

// Draws from the stored bet_fst and bet_sct, so it can be repeated without new area info.
void TFmBetAreaIf::do_ReDraw_BetRate() { fm_betrate->do_ReDrawAll(bet_fst, bet_sct); }

void TFmBetAreaIf::set_ChsType(qint32 chstp) {
    // Stored for the rows as well: doAdd_BtUsIfToLstVw formats the level by this type, so the game
    // must be set before the lists are filled.
    chs_type = chstp;
    fm_betrate->setChessType(chstp);
    const QImage vs = pictures_.areaVsPicture(chstp);
    // A label holds either a text or a pixmap, and setting one drops the other. Changing between
    // games with and without a picture therefore leaves nothing behind.
    if (vs.isNull())
        Img_Bet_UsVs->setText(QStringLiteral("VS"));
    else
        Img_Bet_UsVs->setPixmap(QPixmap::fromImage(vs));
    const QImage fst = pictures_.sideIcon(chstp, kSideFirst);
    const QImage sct = pictures_.sideIcon(chstp, kSideSecond);
    SBtn_ShowFst->setS_ShowPic(fst);
    SBtn_ShowSct->setS_ShowPic(sct);
    Img_Bet_Fst->setPixmap(QPixmap::fromImage(fst));
    Img_Bet_Sct->setPixmap(QPixmap::fromImage(sct));
    const auto name = [&](qint32 side) {
        return QStringLiteral("【 ") + get_SideColorCaption(chstp, side) + QStringLiteral(" 】");
    };
    Lbl_BtClr_Fst->setText(name(kSideFirst) + ctx_.text("CAP_BETUSERINFO"));
    Lbl_BtClr_Sct->setText(name(kSideSecond) + ctx_.text("CAP_BETUSERINFO"));
}

// Only stores the values; rows already in the lists keep their order until the next
// set_BetAreaInfo.
void TFmBetAreaIf::setSelfUser(const QString& usid, const QString& nick) {
    selfId_ = usid;
    selfNick_ = nick;
}

void TFmBetAreaIf::set_BetAreaInfo(const QString& fstusshow, const QString& sctusshow, TKXZKRmBetAreaIf* areaif,
                                   qint32 chstp) {
    set_ChsType(chstp);
    Lbl_Bet_UsFst->setText(fstusshow);
    Lbl_Bet_UsSct->setText(sctusshow);
    // Without area info only the game and the two player captions change; rates, totals and lists
    // keep what they had.
    if (!areaif) return;
    // Fills bet_fst and bet_sct, which the redraw on the next line reads.
    areaif->doGet_BetCtRate(bet_fst, bet_sct);
    do_ReDraw_BetRate();
    // Draw bets are not shown here.
    QString fstRate, sctRate;
    areaif->doGet_BetWinRate(fstRate, sctRate);
    Lbl_BetRt_Fst->setText(fstRate);
    Lbl_BetRt_Sct->setText(sctRate);
    Lbl_BetCt_Fst->setText(TKXGoUtils::to_splitMoneyStr(areaif->get_AllCount_Fst()));
    Lbl_BetCt_Sct->setText(TKXGoUtils::to_splitMoneyStr(areaif->get_AllCount_Sct()));
    Lbl_BetUs_Fst->setText(QString::number(areaif->rbtar_fst.size()));
    Lbl_BetUs_Sct->setText(QString::number(areaif->rbtar_sct.size()));
    doAdd_BtUsIfToLstVw(*LstVw_Ctrl_Fst, areaif->get_AllBetUsIf(true));
    doAdd_BtUsIfToLstVw(*LstVw_Ctrl_Sct, areaif->get_AllBetUsIf(false));
}

// Takes the list by value, since it is filtered and sorted here and the caller's order shouldn't
// change. The bettors themselves are only read, not deleted.
void TFmBetAreaIf::doAdd_BtUsIfToLstVw(QTreeWidget& list, QList<TKXZKRmBetUsInfo*> bettors) {
    // Cleared before the empty check, so a side without bettors ends up with an empty list and not
    // with the rows from before.
    list.clear();
    // The comparison and the row texts below use the pointers unchecked, so nulls must go first.
    bettors.removeAll(nullptr);
    if (bettors.isEmpty()) return;
    // The own row first, then the larger amounts; equal amounts keep their order.
    const auto own = [this](const TKXZKRmBetUsInfo* b) {
        // Either the id or the nick is enough. An empty own value is left out of the comparison,
        // or a bettor with an empty id would pass for the user when no id is set.
        return (!selfId_.isEmpty() && b->rbtus_usid == selfId_) || (!selfNick_.isEmpty() && b->rbtus_usnk == selfNick_);
    };
    std::stable_sort(bettors.begin(), bettors.end(), [&](const TKXZKRmBetUsInfo* x, const TKXZKRmBetUsInfo* y) {
        const bool ownX = own(x), ownY = own(y);
        // Decides only when exactly one of the two is the own row; otherwise the amounts do. For
        // example, 300, 50 (own), 100 and another 300 become 50, 300, 300, 100, with the two 300s
        // in the order they came in.
        if (ownX != ownY) return ownX;
        return x->rbtus_btct > y->rbtus_btct;
    });
    // Painting is off while the rows go in, so the view isn't redrawn for each of them. It must be
    // turned on again at the end, after the rows are coloured.
    list.setUpdatesEnabled(false);
    // Each item is made with the list as its parent, which takes ownership; the clear() of the
    // next fill deletes it.
    for (const TKXZKRmBetUsInfo* b : bettors)
        new QTreeWidgetItem(
            &list,
            QStringList{QString(), b->rbtus_usnk, TKXGoUserInfo::getUsLevelShow_InLstVw(b->rbtus_chlv, chs_type),
                        TKXGoUtils::to_splitMoneyStr(b->rbtus_btct), b->get_UsToolStr(), b->get_UsBetLevelStr()});
    TFmListViewSf::colourRows(list);
    list.setUpdatesEnabled(true);
}
