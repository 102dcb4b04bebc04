/*
 * Lets the user page through props, buy or recycle them, and collect the choice in a cart. A shop
 * page hands a range of ids to its panels; a panel's click goes out through callbacks that the
 * page passes on to its owner, and a cart takes an id and count in doAdd_StsToShopCart. The kind
 * (buy, diamond or recycle) decides prices, texts and limits, so set it before filling a page or a
 * cart. The cart's rows are its data store: ids and counts are read back from the cell texts, and
 * Price_All_Gold follows by differences.
 */
#include "CFmStsShop.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/economy/CZKBetToolsDef.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "platform/TextSafety.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>
#include "client/controls/CKXPlainLabel.h"

using halldlg::make;

namespace {

constexpr int kPanelW = 100;
constexpr int kPanelH = 168;
constexpr int kPicture = 64;
const QColor kMaroon(128, 0, 0);

// An empty name or a failed load gives a plain square, so a panel has a picture either way.
QPixmap itemPicture(const QString& file) {
    QPixmap picture;
    if (!file.isEmpty() && picture.load(file)) return picture.scaled(kPicture, kPicture, Qt::KeepAspectRatio);
    picture = QPixmap(kPicture, kPicture);
    picture.fill(QColor(226, 226, 214));
    return picture;
}

// Blank, non-numeric, overflowing, zero and negative text come back as 0, so callers have a single
// value to test for.
qint32 positive(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    return ok && v > 0 ? v : 0;
}

}  // namespace

// ---- one panel

TFmStsOnePnl::TFmStsOnePnl(const TKXUiContext& ctx, const TZKPropsTMnger& props, QWidget* parent)
    : QFrame(parent), ctx_(ctx), props_(props) {
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(kPanelW, kPanelH);
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(246, 243, 232));
    light.setColor(QPalette::WindowText, Qt::black);
    setPalette(light);
    QFont bold = ctx.fonts.SFT_NORM.font;
    bold.setBold(true);
    setFont(bold);
    Lbl_SPc = make<TKXPlainLabel>(this, "Lbl_SPc");
    Lbl_SPc->setGeometry(2, 1, kPanelW - 4, 18);
    Lbl_SPc->setAlignment(Qt::AlignCenter);
    halldlg::setLabelStyle(Lbl_SPc, bold, true, kMaroon);
    Img_Sts = make<TKXPlainLabel>(this, "Img_Sts");
    Img_Sts->setGeometry((kPanelW - kPicture) / 2, 20, kPicture, kPicture);
    Img_Sts->installEventFilter(this);
    Lbl_Name = make<TKXPlainLabel>(this, "Lbl_Name");
    Lbl_Name->setGeometry(2, 86, kPanelW - 4, 18);
    Lbl_Name->setAlignment(Qt::AlignCenter);
    Lbl_Price = make<TKXPlainLabel>(this, "Lbl_Price");
    Lbl_Price->setGeometry(2, 104, kPanelW - 4, 18);
    Lbl_Price->setAlignment(Qt::AlignCenter);
    Edt_Ct = make<QLineEdit>(this, "Edt_Ct");
    Edt_Ct->setGeometry(4, 128, 34, 24);
    Edt_Ct->setAlignment(Qt::AlignCenter);
    halldlg::setDigitsOnly(Edt_Ct, 3);
    SBtn_Op = halldlg::makeButton(this, "SBtn_Op", QString(), ctx);
    SBtn_Op->setGeometry(42, 128, kPanelW - 46, 24);
    SBtn_DoUse = halldlg::makeButton(this, "SBtn_DoUse", ctx.text("STS_DOUSE"), ctx);
    // Takes the same spot as the price label (top 104); set_StsPnlType shows one of the two by
    // kind.
    SBtn_DoUse->setGeometry(4, 104, kPanelW - 8, 22);
    connect(SBtn_Op, &TKXImgGdiBitBtn::OnClick, this, &TFmStsOnePnl::do_RcyOrBuySts);
    connect(SBtn_DoUse, &TKXImgGdiBitBtn::OnClick, this, &TFmStsOnePnl::do_UseSts);
    set_StsPnlType(kPanelBuy);
}

QString TFmStsOnePnl::text(const char* key) const { return ctx_.text(key); }

// Leaves the blank picture visible on a disabled panel. The id 0 marks the panel as empty, which
// set_StsPnlType, do_RcyOrBuySts and Img_StsDblClick check.
void TFmStsOnePnl::empty() {
    Img_Sts->setPixmap(itemPicture(QString()));
    setEnabled(false);
    halldlg::setShown({Lbl_Name, Lbl_Price, Edt_Ct, SBtn_Op, SBtn_DoUse, Lbl_SPc}, false);
    Img_Sts->setToolTip(QString());
    pts_id = 0;
    temp_ct = 0;
}

// Switches captions and visible controls, not the price or count texts, so a filled panel needs
// setFm_PtObj again after a change of kind.
void TFmStsOnePnl::set_StsPnlType(qint32 stype) {
    kind_ = stype;
    const bool own = stype == kPanelRecycle;
    SBtn_Op->setCaption(text(own ? "STS_RETSYS" : stype == kPanelDiamond ? "MNY_DOCHGD" : "STS_DOBUY"));
    halldlg::setShown({Lbl_SPc, SBtn_DoUse}, own);
    // An own item is named too: the name stands clear of the use button.
    halldlg::setShown({Lbl_Price}, !own);
    halldlg::setShown({Lbl_Name, Edt_Ct, SBtn_Op}, true);
    // The calls above have just shown controls again, so an empty panel must be cleared once more.
    if (pts_id == 0) empty();
}

void TFmStsOnePnl::setFm_PtObj(const TZKPropsInfo* ptsobj) {
    if (!ptsobj) {
        empty();
        return;
    }
    // The id is set before set_StsPnlType runs, which would otherwise take the panel for empty and
    // clear it.
    pts_id = ptsobj->prp_id;
    Img_Sts->setPixmap(itemPicture(props_.getProps_ImgFileName(pts_id)));
    setEnabled(true);
    Img_Sts->setToolTip(platform::plainToolTip(props_.getProps_TipsInfo(pts_id, kind_)));
    set_StsPnlType(kind_);
    Edt_Ct->setText(QStringLiteral("1"));
    Lbl_Name->setText(ptsobj->prp_name);
    if (kind_ == kPanelRecycle) {
        SBtn_DoUse->setS_Enabled(ptsobj->can_UseDirt());
        // The count comes from the user's own props, where an item may have no entry; that counts
        // as 0 and switches the recycle button off.
        const TZKPropsCtInfo* own = props_.get_OnePrpObj_SfOwn(pts_id);
        temp_ct = own ? own->prp_count : 0;
        doSet_SfOwnCt_WRcy(temp_ct);
        SBtn_Op->setS_Enabled(temp_ct > 0);
        return;
    }
    SBtn_Op->setS_Enabled(true);
    const bool diamonds = kind_ == kPanelDiamond;
    Lbl_Price->setText(TKXGoUtils::get_MnyShowDctStr(ctx_.lang, diamonds ? ptsobj->prp_dmdct : ptsobj->prp_buygd) +
                       u' ' + text(diamonds ? "USIF_CLRIF_ZKPTCAP" : "MNY_GOLD"));
}

void TFmStsOnePnl::doSet_SfOwnCt_WRcy(qint32 ptct) {
    Lbl_SPc->setText(QStringLiteral("【 ") + QString::number(ptct) + QStringLiteral(" 】"));
}

// rcyct is the total now waiting in the cart, not a further amount: with 5 owned, 2 shows 3 left,
// and 5 shows 0 and turns the button off. The count is worked out afresh from the owned number, so
// repeated calls do not add up.
void TFmStsOnePnl::setSfOwn_Count_AfRcy(qint32 stsid, qint32 rcyct) {
    if (stsid != pts_id || kind_ != kPanelRecycle) return;
    temp_ct = 0;
    Edt_Ct->setText(QStringLiteral("0"));
    if (const TZKPropsCtInfo* own = props_.get_OnePrpObj_SfOwn(stsid); own && own->prp_count - rcyct > 0) {
        temp_ct = own->prp_count - rcyct;
        Edt_Ct->setText(QStringLiteral("1"));
    }
    doSet_SfOwnCt_WRcy(temp_ct);
    SBtn_Op->setS_Enabled(temp_ct > 0);
}

void TFmStsOnePnl::do_RcyOrBuySts() {
    if (!SBtn_Op->S_Enabled() || pts_id == 0) return;
    if (kind_ != kPanelRecycle) {
        qint32 count = positive(Edt_Ct->text());
        if (count == 0) {
            Edt_Ct->setText(QStringLiteral("1"));
            count = 1;
        }
        if (click_Buy_Prp) click_Buy_Prp(pts_id, count);
        return;
    }
    const qint32 typed = positive(Edt_Ct->text());
    if (temp_ct <= 0 || typed == 0) return;
    // With 5 left and 3 typed, 3 go out, 2 remain and the field drops to 2. With 9 typed, 5 go out
    // and the field shows 0.
    const qint32 count = std::min(typed, temp_ct);
    if (click_Rcy_Prp) click_Rcy_Prp(pts_id, count);
    // The panel lowers its own count because doAdd_StsToShopCart raises no change callback; a
    // click_Rcy_Prp handler that called setSfOwn_Count_AfRcy as well would have the amount taken
    // off twice.
    temp_ct -= count;
    doSet_SfOwnCt_WRcy(temp_ct);
    if (temp_ct < count) Edt_Ct->setText(QString::number(temp_ct));
    SBtn_Op->setS_Enabled(temp_ct > 0);
}

void TFmStsOnePnl::do_UseSts() {
    if (SBtn_DoUse->S_Enabled() && click_Use_Prp) click_Use_Prp(pts_id);
}

void TFmStsOnePnl::Img_StsDblClick() {
    // Ids below 100, among them the 0 of an empty panel, do not react to a double click.
    if (pts_id < 100) return;
    if (kind_ == kPanelRecycle && SBtn_DoUse->S_Enabled())
        do_UseSts();
    else
        do_RcyOrBuySts();
}

bool TFmStsOnePnl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Img_Sts && event->type() == QEvent::MouseButtonDblClick) Img_StsDblClick();
    return QFrame::eventFilter(watched, event);
}

// ---- a shop page

TFmStsShop::TFmStsShop(const TKXUiContext& ctx, const TZKPropsTMnger& props, QWidget* parent)
    : QWidget(parent), props_(props) {
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new TFmStsOnePnl(ctx, props, this);
        panel->setObjectName(QStringLiteral("Pnl_Sts_%1").arg(i + 1));
        // Four panels to a row: index 5 is column 1 of row 1, at x 108 and y 176.
        panel->move(4 + (i % 4) * (kPanelW + 4), 4 + (i / 4) * (kPanelH + 4));
        panel->click_Buy_Prp = [this](qint32 id, qint32 n) {
            if (click_Buy_Prp) click_Buy_Prp(id, n);
        };
        panel->click_Rcy_Prp = [this](qint32 id, qint32 n) {
            if (click_Rcy_Prp) click_Rcy_Prp(id, n);
        };
        panel->click_Use_Prp = [this](qint32 id) {
            if (click_Use_Prp) click_Use_Prp(id);
        };
        stslist_mpnl[size_t(i)] = panel;
    }
    const int pagerTop = 8 + 2 * (kPanelH + 4);
    SBtn_Pres = halldlg::makeButton(this, "SBtn_Pres", QStringLiteral("< ") + ctx.text("SMIL_PRSPG"), ctx);
    SBtn_Pres->setGeometry(4 + kPanelW, pagerTop, 96, 26);
    SBtn_Next = halldlg::makeButton(this, "SBtn_Next", ctx.text("SMIL_NXTPG") + QStringLiteral(" >"), ctx);
    SBtn_Next->setGeometry(4 + 2 * (kPanelW + 4), pagerTop, 96, 26);
    SBtn_Pres->setS_Enabled(false);
    SBtn_Next->setS_Enabled(false);
    connect(SBtn_Pres, &TKXImgGdiBitBtn::OnClick, this, &TFmStsShop::doPage_Pres);
    connect(SBtn_Next, &TKXImgGdiBitBtn::OnClick, this, &TFmStsShop::doPage_Next);
    setFixedSize(4 * (kPanelW + 4) + 4, pagerTop + 30);
}

// Tells the controls of several shop pages apart: the count field of the third panel in shop A
// becomes Edt_Ct_A_3.
void TFmStsShop::nameControls(const QString& shop) {
    setObjectName(QStringLiteral("FmShop_") + shop);
    for (size_t i = 0; i < stslist_mpnl.size(); ++i) {
        TFmStsOnePnl* panel = stslist_mpnl[i];
        const QString suffix = QStringLiteral("_%1_%2").arg(shop).arg(i + 1);
        panel->setObjectName(QStringLiteral("Pnl_Sts") + suffix);
        panel->SBtn_Op->setObjectName(QStringLiteral("SBtn_Op") + suffix);
        panel->SBtn_DoUse->setObjectName(QStringLiteral("SBtn_DoUse") + suffix);
        panel->Edt_Ct->setObjectName(QStringLiteral("Edt_Ct") + suffix);
        panel->Lbl_SPc->setObjectName(QStringLiteral("Lbl_SPc") + suffix);
    }
}

void TFmStsShop::set_StsPnlType(qint32 stype) {
    kind_ = stype;
    for (TFmStsOnePnl* p : stslist_mpnl) p->set_StsPnlType(stype);
}

// Covers the ids from up to but not including to; panels past the end get null and go blank, so a
// short last page leaves nothing from the page before.
void TFmStsShop::showRange(qint32 from, qint32 to) {
    for (int i = 0; i < kPanels; ++i) {
        const qint32 k = from + i;
        stslist_mpnl[size_t(i)]->setFm_PtObj(k < to ? props_.get_OnePrpObj(stslist_ids[k]) : nullptr);
    }
}

void TFmStsShop::setFm_Ids(const QList<qint32>& stsids) {
    SBtn_Pres->setS_Enabled(false);
    SBtn_Next->setS_Enabled(false);
    // now_pidx is the index just past the page on show. It stays 0 when the list does not fill one
    // page, and both page buttons stay off.
    now_pidx = 0;
    stslist_ids = stsids;
    const qint32 n = qint32(stslist_ids.size());
    showRange(0, std::min(n, qint32(kPanels)));
    if (n >= kPanels) {
        SBtn_Next->setS_Enabled(n > kPanels);
        now_pidx = kPanels;
    }
}

void TFmStsShop::setFm_Ids(const QList<TZKPropsCtInfo>& stsids) {
    QList<qint32> ids;
    for (const TZKPropsCtInfo& c : stsids) ids.append(c.prp_id);
    setFm_Ids(ids);
}

void TFmStsShop::doPage_Next() {
    SBtn_Next->setS_Enabled(false);
    const qint32 n = qint32(stslist_ids.size());
    if (now_pidx >= n) return;
    SBtn_Pres->setS_Enabled(true);
    // With 20 ids and 8 panels, now_pidx goes from 8 to 16 to 20; the button comes back on at 16
    // and stays off at 20.
    qint32 end = now_pidx + kPanels;
    if (end < n)
        SBtn_Next->setS_Enabled(true);
    else
        end = n;
    showRange(now_pidx, end);
    now_pidx = end;
}

void TFmStsShop::doPage_Pres() {
    SBtn_Pres->setS_Enabled(false);
    if (now_pidx < kPanels) return;
    SBtn_Next->setS_Enabled(true);
    const qint32 q = now_pidx / kPanels;
    const qint32 r = now_pidx % kPanels;
    // Finds the start of the page before the one on show, whose end may be uneven. With 8 panels,
    // an end of 20 gives q 2 and r 4, so start 8; an end of 16 gives r 0, so start 0.
    const qint32 start = q < 2 ? 0 : r == 0 ? kPanels * (q - 2) : kPanels * (q - 1);
    showRange(start, std::min(start + kPanels, qint32(stslist_ids.size())));
    now_pidx = start + kPanels;
    SBtn_Pres->setS_Enabled(now_pidx > kPanels);
}

void TFmStsShop::setSfOwn_Count_AfRcy(qint32 stsid, qint32 rcyct) {
    if (kind_ != kPanelRecycle) return;
    for (TFmStsOnePnl* p : stslist_mpnl) p->setSfOwn_Count_AfRcy(stsid, rcyct);
}

// ---- a cart

TFmStsLstVw::TFmStsLstVw(const TKXUiContext& ctx, const TZKPropsTMnger& props, QWidget* parent)
    : QWidget(parent), ctx_(ctx), props_(props) {
    LstVw_Sts = make<QTreeWidget>(this, "LstVw_Sts");
    LstVw_Sts->setRootIsDecorated(false);
    LstVw_Sts->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_Sts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_Sts->setColumnCount(4);
    LstVw_Sts->header()->setMinimumSectionSize(1);
    SBtn_RmItem = halldlg::makeButton(this, "SBtn_RmItem", ctx.text("CAP_DELETE"), ctx);
    connect(SBtn_RmItem, &TKXImgGdiBitBtn::OnClick, this, &TFmStsLstVw::do_RmSts);
    // The count editor: a white panel laid over the count cell of a row.
    Pnl_EdtCt = make<QFrame>(LstVw_Sts->viewport(), "Pnl_EdtCt");
    Pnl_EdtCt->setAutoFillBackground(true);
    QPalette white = Pnl_EdtCt->palette();
    white.setColor(QPalette::Window, Qt::white);
    Pnl_EdtCt->setPalette(white);
    Edt_Ct2 = make<QLineEdit>(Pnl_EdtCt, "Edt_Ct2");
    Edt_Ct2->setAlignment(Qt::AlignCenter);
    Edt_Ct2->setFrame(false);
    halldlg::setDigitsOnly(Edt_Ct2, 3);
    Pnl_EdtCt->hide();
    connect(LstVw_Sts, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { do_SetUpdVs(row, row != nullptr); });
    // textEdited fires for typing but not for setText, so filling the editor does not count as an
    // edit.
    connect(Edt_Ct2, &QLineEdit::textEdited, this, [this] { is_edtCt = true; });
    connect(Edt_Ct2, &QLineEdit::returnPressed, this, [this] {
        do_UpdCt();
        hideEditor();
    });
    connect(Edt_Ct2, &QLineEdit::editingFinished, this, [this] {
        // Return also raises editingFinished, but the handler above has hidden the panel by then;
        // this branch serves an editor that lost the focus.
        if (Pnl_EdtCt->isVisible() && !Edt_Ct2->hasFocus()) do_SetUpdVs(nullptr, false);
    });
    set_StsPnlType(kPanelBuy);
}

void TFmStsLstVw::hideEditor() {
    // The row is dropped before hiding, so a focus change caused by the hide finds nothing to
    // write back.
    sel_item_ = nullptr;
    is_edtCt = false;
    Pnl_EdtCt->hide();
}

void TFmStsLstVw::do_SetUpdVs(QTreeWidgetItem* sitem, bool ishow) {
    // Commits the edit of the previous row first. That can delete a row, even sitem itself; the
    // index lookup compares pointers without reading the item, so a deleted row just closes the
    // editor.
    do_UpdCt();
    if (!sitem || LstVw_Sts->indexOfTopLevelItem(sitem) < 0) {
        hideEditor();
        return;
    }
    sel_item_ = sitem;
    if (!ishow) return;
    const QRect cell = LstVw_Sts->visualItemRect(sitem);
    // The offset turns header positions into viewport ones: the count column starts at 90, or at
    // 70 when scrolled by 20.
    const int left = LstVw_Sts->header()->sectionPosition(POS_STNUM) - LstVw_Sts->header()->offset();
    const int width = LstVw_Sts->header()->sectionSize(POS_STNUM);
    Pnl_EdtCt->setGeometry(left, cell.top() + 1, width, cell.height() - 1);
    Edt_Ct2->setGeometry(0, 0, width, cell.height() - 1);
    Edt_Ct2->setText(sitem->text(POS_STNUM));
    is_edtCt = false;
    Pnl_EdtCt->show();
    Pnl_EdtCt->raise();
    Edt_Ct2->setFocus();
}

void TFmStsLstVw::do_UpdCt() {
    QTreeWidgetItem* row = sel_item_;
    if (!row || !is_edtCt || LstVw_Sts->indexOfTopLevelItem(row) < 0) return;
    qint32 value = Edt_Ct2->text().toInt();
    if (value <= 0) {
        removeRow(row);
        return;
    }
    bool ok = false;
    const qint32 id = row->text(POS_STID).toInt(&ok);
    const qint32 held = row->text(POS_STNUM).toInt();
    if (ok && props_.get_OnePrpObj(id)) {
        if (stlst_type == kPanelRecycle) {
            const TZKPropsCtInfo* own = props_.get_OnePrpObj_SfOwn(id);
            if (own) {
                // The typed number is held to what the user owns; without an own entry the row
                // stays unchanged.
                value = std::min(value, own->prp_count);
                if (value != held) {
                    // The total moves by the difference: a unit of 30 going from 2 to 5 adds 90.
                    // The cast keeps the product in 64 bits.
                    Price_All_Gold += qint64(unitOf(id)) * (value - held);
                    row->setText(POS_STNUM, QString::number(value));
                    if (OnLstVwRcyChged) OnLstVwRcyChged(id, value);
                }
            }
        } else if (value != held) {
            Price_All_Gold += qint64(unitOf(id)) * (value - held);
            row->setText(POS_STNUM, QString::number(value));
            if (OnLstVwItemChged) OnLstVwItemChged();
        }
    }
    hideEditor();
}

void TFmStsLstVw::resizeEvent(QResizeEvent*) {
    LstVw_Sts->setGeometry(0, 0, width(), height() - 30);
    SBtn_RmItem->setGeometry(width() - 80, height() - 26, 80, 26);
}

// Switch the kind while the cart is empty: the rows and Price_All_Gold keep the old prices, and
// later removals would be reckoned with the new ones.
void TFmStsLstVw::set_StsPnlType(qint32 stype) {
    stlst_type = stype;
    const char* money = stype == kPanelRecycle   ? "MNY_COPPER"
                        : stype == kPanelDiamond ? "USIF_CLRIF_ZKPTCAP"
                                                 : "MNY_GOLD";
    LstVw_Sts->setHeaderLabels({ctx_.text("CAP_SGFUTNAME"), ctx_.text("USGP_MNY_COUNT"),
                                ctx_.text("STS_SPRIC") + u'(' + ctx_.text(money) + u')', QString()});
    LstVw_Sts->header()->resizeSection(0, 90);
    LstVw_Sts->header()->resizeSection(1, 45);
    LstVw_Sts->header()->resizeSection(2, 85);
    LstVw_Sts->setColumnHidden(POS_STID, true);
    SBtn_RmItem->setToolTip(ctx_.text(stype == kPanelRecycle ? "STS_DELRCT_NT" : "STS_DELBCT_NT"));
}

qint32 TFmStsLstVw::unitOf(qint32 stsid) const {
    const TZKPropsInfo* p = props_.get_OnePrpObj(stsid);
    if (!p) return 0;
    return stlst_type == kPanelRecycle ? p->prp_rcycp : stlst_type == kPanelDiamond ? p->prp_dmdct : p->prp_buygd;
}

QString TFmStsLstVw::unitText(const TZKPropsInfo& p) const {
    return TKXGoUtils::get_MnyShowDctStr(ctx_.lang, unitOf(p.prp_id));
}

QTreeWidgetItem* TFmStsLstVw::get_PrpItem(qint32 stsid) const {
    const QString id = QString::number(stsid);
    for (int i = 0; i < LstVw_Sts->topLevelItemCount(); ++i)
        if (LstVw_Sts->topLevelItem(i)->text(POS_STID) == id) return LstVw_Sts->topLevelItem(i);
    return nullptr;
}

void TFmStsLstVw::doAdd_StsToShopCart(qint32 stsid, qint32 count) {
    const TZKPropsInfo* p = props_.get_OnePrpObj(stsid);
    if (!p || count < 1) return;
    const qint64 unit = unitOf(stsid);
    QTreeWidgetItem* row = get_PrpItem(stsid);
    const qint32 held = row ? row->text(POS_STNUM).toInt() : 0;
    if (stlst_type == kPanelRecycle) {
        const TZKPropsCtInfo* own = props_.get_OnePrpObj_SfOwn(stsid);
        if (!own) return;
        // With 5 owned and 3 in the row, a request for 4 is cut to 2.
        count = std::min(count, own->prp_count - held);
    } else {
        // Nothing priced 0 or less is sold; the cart total stays under the cap.
        if (unit <= 0 || Price_All_Gold >= cap_) return;
        // Cut to the whole units that fit: with a cap of 1000, a total of 900 and a unit of 30, a
        // request for 5 becomes 3. The test of unit above also keeps this division from dividing
        // by zero.
        if (Price_All_Gold + unit * count >= cap_) count = qint32((cap_ - Price_All_Gold) / unit);
        count = std::min(count, rowMax_ - held);
    }
    if (count < 1) return;
    if (row) {
        row->setText(POS_STNUM, QString::number(held + count));
    } else {
        // The texts follow the column order name, count, price, id; the id cell is hidden and
        // identifies the row later.
        row = new QTreeWidgetItem({p->prp_name, QString::number(count), unitText(*p), QString::number(stsid)});
        for (int i = 0; i < 3; ++i) row->setTextAlignment(i, Qt::AlignCenter);
        LstVw_Sts->addTopLevelItem(row);
        restyleRows();
    }
    // Uses the count left after the cuts. No callback is raised here, so the caller refreshes what
    // it shows of the total.
    Price_All_Gold += unit * count;
}

void TFmStsLstVw::restyleRows() {
    static const QColor kTints[] = {QColor(255, 240, 240), QColor(238, 241, 253), QColor(255, 255, 240),
                                    QColor(238, 253, 243)};
    QFont bold = LstVw_Sts->font();
    bold.setBold(true);
    QFont count = ctx_.fonts.SFT_BIG.font;
    count.setBold(true);
    for (int i = 0; i < LstVw_Sts->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = LstVw_Sts->topLevelItem(i);
        bool ok = false;
        const qint32 id = row->text(POS_STID).toInt(&ok);
        const QString tip = ok ? props_.getProps_TipsInfo(id, stlst_type) : row->text(0);
        for (int c = 0; c < LstVw_Sts->columnCount(); ++c) {
            row->setFont(c, c == POS_STNUM ? count : bold);
            if (c == POS_STNUM) row->setForeground(c, QColor(166, 0, 0));
            row->setBackground(c, kTints[i % 4]);
            row->setToolTip(c, tip);
        }
    }
}

QList<TZKPropsCtInfo> TFmStsLstVw::dget_StsList() const {
    QList<TZKPropsCtInfo> list;
    for (int i = 0; i < LstVw_Sts->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = LstVw_Sts->topLevelItem(i);
        bool ok = false;
        const qint32 id = row->text(POS_STID).toInt(&ok);
        if (!ok) break;
        list.append({id, row->text(POS_STNUM).toInt()});
    }
    return list;
}

qint64 TFmStsLstVw::get_PrpAllGold(const QTreeWidgetItem* calitem) const {
    if (!calitem) return 0;
    return qint64(calitem->text(POS_STNUM).toInt()) * unitOf(calitem->text(POS_STID).toInt());
}

void TFmStsLstVw::do_RmSts() { removeRow(sel_item_ ? sel_item_ : LstVw_Sts->currentItem()); }

void TFmStsLstVw::removeRow(QTreeWidgetItem* row) {
    if (!row || LstVw_Sts->indexOfTopLevelItem(row) < 0) return;
    bool ok = false;
    const qint32 id = row->text(POS_STID).toInt(&ok);
    if (!ok) return;
    // Must come before the row is deleted, and goes by the cell's text, not by a number still
    // being typed.
    Price_All_Gold -= get_PrpAllGold(row);
    hideEditor();
    // takeTopLevelItem hands over ownership, and the temporary unique_ptr deletes the row at once.
    std::unique_ptr<QTreeWidgetItem>(LstVw_Sts->takeTopLevelItem(LstVw_Sts->indexOfTopLevelItem(row)));
    restyleRows();
    if (stlst_type == kPanelRecycle) {
        // A count of 0 says that nothing of this item is left in the cart; id was read earlier
        // because the row is gone.
        if (OnLstVwRcyChged) OnLstVwRcyChged(id, 0);
    } else if (OnLstVwItemChged) {
        OnLstVwItemChged();
    }
}

void TFmStsLstVw::ini_AllData() {
    // Closes the editor before clear() deletes the rows, or sel_item_ would point to a deleted
    // one.
    hideEditor();
    LstVw_Sts->clear();
    Price_All_Gold = 0;
}
