/*
 * Runs a small notice that ends either by its button or by a countdown. The constructor builds the
 * controls and prepares the timer, but showEvent starts it, so no time passes before the dialog is
 * on screen. Each tick lowers tmdw_ct and writes it into the button caption. The two check boxes
 * are read only on the button click, so after a timeout act_note and act_gpct keep the values they
 * had, and the caller learns from the modal result which way it ended.
 */
#include "CDlgGrpCtRgsNt.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QCheckBox>

namespace {

constexpr int kClientW = 380;
constexpr int kClientH = 210;
// Splits the client area: the text part is 158 high, which leaves 210 - 158 = 52 for the button
// strip.
constexpr int kBottomTop = 158;
constexpr int kMargin = 16;
constexpr int kBoxSize = 15;
constexpr int kTickMs = 1000;

}  // namespace

using halldlg::make;

TDlgGrpCtRgsNt::TDlgGrpCtRgsNt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, platform::Clock& clock, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), Timer1(clock.createTimer()) {
    halldlg::setUpDialog(*this, "TDlgGrpCtRgsNt", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);
    QWidget* base = Panel_SPF_ContBase;
    Img_BkBs = make<ImageControl>(base, "Img_BkBs");
    Img_BkBs->setGeometry(0, 0, kClientW, kBottomTop);
    Img_BkBtm = make<ImageControl>(base, "Img_BkBtm");
    Img_BkBtm->setGeometry(0, kBottomTop, kClientW, kClientH - kBottomTop);
    Lbl_Note = make<TKXWrdLabel>(base, "Lbl_Note");
    Lbl_Note->setGeometry(kMargin, 12, kClientW - 2 * kMargin, 80);
    Lbl_Note->setS_MaxLineWidth(kClientW - 2 * kMargin);
    Lbl_Note->setS_BKTimageCtrl(Img_BkBs);
    KXFont note = ctx.fonts.SFT_XBIG;
    note.font.setBold(true);
    Lbl_Note->setFont(note);
    Lbl_Note->setCaption(QStringLiteral("    ") + ctx.text("USGP_MSG_URCTNT"));
    // Takes the member pointer by reference, so the new box lands in the field itself.
    const auto option = [&](QCheckBox*& box, const char* boxName, int top) {
        box = make<QCheckBox>(base, boxName);
        box->setGeometry(kMargin + 8, top, kBoxSize, kBoxSize);
    };
    option(Chk_NoNote, "Chk_NoNote", 100);
    option(Chk_NoRgs, "Chk_NoRgs", 128);
    Lbl_noNote = halldlg::makeClickLabel(base, "Lbl_noNote", ctx.text("USGP_MSG_URNTNT"));
    Lbl_noRgsGpCt = halldlg::makeLabel(base, "Lbl_noRgsGpCt", ctx.text("USGP_MSG_URNTRS"));
    QFont bold = ctx.fonts.SFT_NORM.font;
    bold.setBold(true);
    halldlg::setLabelStyle(Lbl_noRgsGpCt, bold, true, QColor(255, 0, 0));
    // Each label is sized before it is aligned, since the alignment needs its final height. With
    // the box at x 24 and 15 wide, right() is 38 and the label starts at 44.
    for (auto [label, box] : {std::pair<QLabel*, QCheckBox*>{Lbl_noNote, Chk_NoNote}, {Lbl_noRgsGpCt, Chk_NoRgs}}) {
        label->adjustSize();
        label->move(box->geometry().right() + 6, 0);
        TKXGoDrawUtil::set_CtrlTop_InCntr(box, label, 0);
    }
    SBtn_Ok = halldlg::makeButton(base, "SBtn_Ok", ctx.text("CAP_CLOSE"), ctx);
    SBtn_Ok->setGeometry((kClientW - 150) / 2, kBottomTop + 10, 150, 34);
    setS_Title(ctx.text("CAP_SYSTIPSHEAD"));
    Timer1->setInterval(kTickMs);
    Timer1->setCallback([this] { Timer1Timer(); });
    connect(SBtn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgGrpCtRgsNt::SBtn_OkClick);
    connect(Lbl_noNote, &TKXClickLabel::clicked, this, &TDlgGrpCtRgsNt::Lbl_noNoteClick);
}

TDlgGrpCtRgsNt::~TDlgGrpCtRgsNt() = default;

void TDlgGrpCtRgsNt::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBs, 218, false);
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_BkBtm, 98, false);
    SBtn_Ok->reDraw_BkChanged();
    Timer1->start();
}

// From 30, the first tick shows 29 and the thirtieth shows 0; the next one makes the count
// negative and closes.
void TDlgGrpCtRgsNt::Timer1Timer() {
    --tmdw_ct;
    if (tmdw_ct < 0) {
        Timer1->stop();
        done(kTimedOut);
        return;
    }
    SBtn_Ok->setCaption(ctx().text("CAP_CLOSE") + QStringLiteral(" (  ") + QString::number(tmdw_ct) +
                        QStringLiteral("  )"));
}

void TDlgGrpCtRgsNt::SBtn_OkClick() {
    // A checked box means "no more", so it can only clear its flag.
    if (Chk_NoNote->isChecked()) act_note = false;
    if (Chk_NoRgs->isChecked()) act_gpct = false;
    Timer1->stop();
    done(kClosedByUser);
}

void TDlgGrpCtRgsNt::Lbl_noNoteClick() { Chk_NoNote->setChecked(!Chk_NoNote->isChecked()); }
