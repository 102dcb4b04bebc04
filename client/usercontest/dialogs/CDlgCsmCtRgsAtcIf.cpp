/*
 * Collects the personal details for a contest registration and leaves them in the us_ members,
 * closing with 1 once the four text fields are filled. The constructor builds the controls, fills
 * their texts and then loads the level list for type 0; do_SetChsTp can later switch that list to
 * another type. The note label draws over the background image, so whatever repaints that image
 * must repaint the note after it. Hiding the dialog brings back the parent dialog held in
 * prnt_dlg.
 */
#include "CDlgCsmCtRgsAtcIf.h"

#include "client/contest/TZKCtRgsAtIfDic.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/controls/ImageControl.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QApplication>
#include <QHideEvent>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Fixed layout in pixels. Input row n starts at kFirstRowTop + n * kRowStep, so row 0 is at 90 and
// row 5 at 290, and the message line takes the place of row 6 at 330.
constexpr int kClientW = 460;
constexpr int kClientH = 400;
constexpr int kNoteTop = 12;
constexpr int kNoteH = 64;
constexpr int kLabelLeft = 16;
constexpr int kLabelW = 86;
constexpr int kInputLeft = 106;
constexpr int kInputW = 250;
constexpr int kRowH = 30;
constexpr int kFirstRowTop = 90;
constexpr int kRowStep = 40;
constexpr int kAreaLines = 16;
const QColor kRed(255, 0, 0);

}  // namespace

using halldlg::make;

// The order matters: the texts and levels go into controls that ini_AllCtrls creates, and painting
// needs both the image and the note. dic_ supplies captions here and level lists later.
TDlgCsmCtRgsAtcIf::TDlgCsmCtRgsAtcIf(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TZKCtRgsAtIfDic& dic,
                                     QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), dic_(dic) {
    halldlg::setUpDialog(*this, "TDlgCsmCtRgsAtcIf", QSize(kClientW, kClientH), ctx.fonts.SFT_NORM.font, false);
    ini_AllCtrls();
    ini_Texts();
    do_SetChsTp(0);
    to_PaintInnerBkImg(true);
    // Starts with the code of area 1, the same one OK falls back to when the area list is empty.
    us_area = ctx.text("LGIN_AREA_CODE_1");
}

void TDlgCsmCtRgsAtcIf::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    Img_PnlBk = make<ImageControl>(base, "Img_PnlBk");
    Img_PnlBk->setGeometry(0, 0, kClientW, kClientH);
    // Kept at the bottom of the stack so that it does not cover the inputs and labels on the same
    // panel.
    Img_PnlBk->lower();
    SLbl_Note = make<TKXWrdLabel>(base, "SLbl_Note");
    SLbl_Note->setGeometry(kLabelLeft, kNoteTop, kClientW - 2 * kLabelLeft, kNoteH);
    SLbl_Note->setS_MaxLineWidth(kClientW - 2 * kLabelLeft);
    // Ties the note to the image behind it, which is why to_PaintInnerBkImg ends by repainting the
    // note.
    SLbl_Note->setS_BKTimageCtrl(Img_PnlBk);
    // Places an input and its caption for one row and stores the new label through the reference.
    // The caption ends at 16 + 80 = 96, which leaves 10 pixels before the input at 106.
    const auto row = [&](QLabel*& label, const char* labelName, QWidget* input, int index) {
        label = halldlg::makeLabel(base, labelName, QString());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        input->setGeometry(kInputLeft, kFirstRowTop + index * kRowStep, kInputW, kRowH);
        label->setGeometry(kLabelLeft, 0, kLabelW - 6, kRowH);
        TKXGoDrawUtil::set_CtrlTop_InCntr(input, label, -1);
    };
    const auto edit = [&](const char* name, int maxLength) {
        auto* e = make<QLineEdit>(base, name);
        e->setAlignment(Qt::AlignCenter);
        e->setMaxLength(maxLength);
        e->setFont(ctx().fonts.SFT_BIG.font);
        return e;
    };
    Edt_Name = edit("Edt_Name", kShortMaxLength);
    Edt_Phone = edit("Edt_Phone", kShortMaxLength);
    halldlg::setDigitsOnly(Edt_Phone);
    Edt_CtId = edit("Edt_CtId", kShortMaxLength);
    CBx_ScLev = make<QComboBox>(base, "CBx_ScLev");
    CBx_Area = make<QComboBox>(base, "CBx_Area");
    CBx_Area->setMaxVisibleItems(kAreaLines);
    for (QComboBox* box : {CBx_ScLev, CBx_Area}) {
        box->setEditable(false);
        box->setFont(ctx().fonts.SFT_BIG.font);
    }
    Edt_Address = edit("Edt_Address", kAddressMaxLength);
    row(Lbl_Name, "Lbl_Name", Edt_Name, 0);
    row(Lbl_Phone, "Lbl_Phone", Edt_Phone, 1);
    row(Lbl_CtId, "Lbl_CtId", Edt_CtId, 2);
    row(Lbl_ScLev, "Lbl_ScLev", CBx_ScLev, 3);
    row(Lbl_Area, "Lbl_Area", CBx_Area, 4);
    row(Lbl_Address, "Lbl_Address", Edt_Address, 5);
    // The required marks beside the name, phone and identity-card inputs.
    const auto mark = [&](QLabel*& label, const char* name, QWidget* input) {
        label = halldlg::makeLabel(base, name, QString());
        // QRect::right() is left + width - 1, here 355, so the mark starts at 359 and is 97 wide,
        // ending 4 pixels before the panel edge.
        label->setGeometry(input->geometry().right() + 4, input->y(), kClientW - input->geometry().right() - 8, kRowH);
    };
    mark(Lbl_Nt2, "Lbl_Nt2", Edt_Name);
    mark(Lbl_Nt3, "Lbl_Nt3", Edt_Phone);
    mark(Lbl_Nt4, "Lbl_Nt4", Edt_CtId);
    Lbl_Nt1 = halldlg::makeLabel(base, "Lbl_Nt1", QString());
    Lbl_Nt1->setGeometry(kLabelLeft, kFirstRowTop + 6 * kRowStep, kClientW - 2 * kLabelLeft, kRowH);
    Lbl_Nt1->setAlignment(Qt::AlignCenter);
    SBtn_Ok = halldlg::makeButton(base, "SBtn_Ok", QString(), ctx());
    SBtn_Ok->setGeometry((kClientW - 140) / 2, kClientH - 48, 140, 38);
    setTabOrder(Edt_Name, Edt_Phone);
    setTabOrder(Edt_Phone, Edt_CtId);
    setTabOrder(Edt_CtId, CBx_ScLev);
    setTabOrder(CBx_ScLev, CBx_Area);
    setTabOrder(CBx_Area, Edt_Address);
    connect(SBtn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtRgsAtcIf::SBtn_OkClick);
    // activated fires only when the user picks an entry, so the setCurrentIndex calls in this
    // class do not re-enter the handler.
    connect(CBx_ScLev, &QComboBox::activated, this, &TDlgCsmCtRgsAtcIf::CBx_ScLevChange);
}

void TDlgCsmCtRgsAtcIf::ini_Texts() {
    const TKXUiContext& c = ctx();
    setS_Title(c.text("ZKCNT_PSOPE_APPLYCNT"));
    KXFont note = c.fonts.SFT_BIG;
    note.font.setBold(true);
    note.color = 0x0000FF;  // red as 0x00BBGGRR
    SLbl_Note->setFont(note);
    SLbl_Note->setCaption(QStringLiteral("    ") + dic_.CTRGAT_NOTE);
    KXFont button = c.fonts.SFT_XBIG;
    button.font.setBold(true);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(SBtn_Ok, c.pictures, button, true);
    SBtn_Ok->setCaption(c.text("CAP_OK"));
    QFont bold = c.fonts.SFT_NORM.font;
    bold.setBold(true);
    Lbl_Nt2->setText(QStringLiteral(" * ") + c.text("CAP_MSWRIT"));
    Lbl_Nt3->setText(QStringLiteral("*"));
    Lbl_Nt4->setText(QStringLiteral("*"));
    for (QLabel* l : {Lbl_Nt1, Lbl_Nt2, Lbl_Nt3, Lbl_Nt4}) halldlg::setLabelStyle(l, bold, true, kRed);
    Lbl_Nt1->clear();
    Lbl_Name->setText(dic_.CTRGAT_NAME);
    Lbl_Phone->setText(dic_.CTRGAT_PHONE);
    Lbl_CtId->setText(dic_.CTRGAT_CDID);
    Lbl_ScLev->setText(dic_.CTRGAT_SCLEV);
    Lbl_Area->setText(c.text("LGIN_AREA_CAP"));
    Lbl_Address->setText(c.text("LGIN_AREA_ADDR"));
    // Stays disabled until do_SetChsTp has levels to put in it.
    CBx_ScLev->setEnabled(false);
    bool ok = false;
    const int areas = c.text("LGIN_AREA_CT").toInt(&ok);
    // The list holds a few dozen areas; a larger count is not taken.
    constexpr int kMaxAreas = 100;
    // The count comes from the text table, so it is checked before it drives the loop. On a bad
    // value the area box stays empty and OK uses area 1.
    if (!ok || areas <= 0 || areas > kMaxAreas) return;
    // Text keys count from 1 while combo indexes count from 0; OK adds the 1 back when it looks up
    // the area code.
    for (int n = 1; n <= areas; ++n)
        CBx_Area->addItem(c.text(QStringLiteral("LGIN_AREA_%1").arg(n).toLatin1().constData()));
    CBx_Area->setCurrentIndex(0);
    CBx_Area->setEnabled(true);
}

// An unknown type leaves everything as it was. A known one clears the message, but the list is
// rebuilt only when the type really changes, so repeating the current type keeps the chosen level.
void TDlgCsmCtRgsAtcIf::do_SetChsTp(qint32 chstp) {
    const QStringList* levels = dic_.levels(chstp);
    if (!levels) return;
    Lbl_Nt1->clear();
    if (chstp == now_chstp) return;
    CBx_ScLev->setEnabled(false);
    CBx_ScLev->clear();
    now_chstp = chstp;
    // A type without levels is still recorded as current; its box stays empty and disabled.
    if (levels->isEmpty()) return;
    CBx_ScLev->addItems(*levels);
    CBx_ScLev->setMaxVisibleItems(int(levels->size()) + 1);
    CBx_ScLev->setCurrentIndex(0);
    CBx_ScLev->setEnabled(true);
}

// A heading entry (one holding the marker) cannot stay chosen: the entry
// after it is taken, or none after the last.
void TDlgCsmCtRgsAtcIf::CBx_ScLevChange(int index) {
    // The empty-marker test is essential, since contains() is true for an empty string and every
    // entry would then count as a heading.
    if (dic_.CTRGAT_SPSTR.isEmpty() || index < 0) return;
    if (!CBx_ScLev->itemText(index).contains(dic_.CTRGAT_SPSTR)) return;
    // With five entries, a heading at index 2 moves the choice to 3, while one at index 4 gives
    // -1, no choice. The entry moved to is not tested for the marker itself.
    CBx_ScLev->setCurrentIndex(index + 1 < CBx_ScLev->count() ? index + 1 : -1);
}

// Copies the trimmed inputs into the members and stops at the first empty one, naming it in the
// message line. Members before that one already hold the new input, so the results are complete
// only after done(1).
void TDlgCsmCtRgsAtcIf::SBtn_OkClick() {
    const std::pair<QLineEdit*, QString*> fields[] = {
        {Edt_Name, &us_name}, {Edt_Phone, &us_phone}, {Edt_CtId, &us_ctid}, {Edt_Address, &us_address}};
    // Parallel to fields: the same index must mean the same input, or the message would name the
    // wrong one.
    const QLabel* captions[] = {Lbl_Name, Lbl_Phone, Lbl_CtId, Lbl_Address};
    for (size_t i = 0; i < std::size(fields); ++i) {
        *fields[i].second = fields[i].first->text().trimmed();
        if (!fields[i].second->isEmpty()) continue;
        QString error = ctx().text("MSG_DATAEP_ERRIPT");
        error.replace(QStringLiteral("%1%"), captions[i]->text());
        Lbl_Nt1->setText(QStringLiteral(" * ") + error + QStringLiteral(" *"));
        QApplication::beep();
        return;
    }
    // The level is not required: with no choice or an empty list this is an empty string.
    us_sclev = CBx_ScLev->currentText();
    // Index 2 gives LGIN_AREA_CODE_3. The code is stored, not the area name shown in the box.
    const int area = CBx_Area->count() > 0 ? CBx_Area->currentIndex() + 1 : 1;
    us_area = ctx().text(QStringLiteral("LGIN_AREA_CODE_%1").arg(area).toLatin1().constData());
    done(1);
}

// Closed by OK or by the user: the hidden parent comes back.
void TDlgCsmCtRgsAtcIf::hideEvent(QHideEvent* event) {
    TKXDlgRpSkinIntface::hideEvent(event);
    // Clearing the pointer afterwards makes this happen once per assignment, so prnt_dlg must be
    // set again before another showing that should restore a parent.
    if (prnt_dlg && prnt_dlg->isHidden()) prnt_dlg->show();
    prnt_dlg = nullptr;
}

void TDlgCsmCtRgsAtcIf::changeEvent(QEvent* event) {
    TKXDlgRpSkinIntface::changeEvent(event);
    // ActivationChange arrives on losing activation as well, hence the isActiveWindow test. The
    // flag limits the repaint to the first activation, until do_ReSetSkin sets it again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && is_FstShow) {
        is_FstShow = false;
        SLbl_Note->to_rePaint();
    }
}

void TDlgCsmCtRgsAtcIf::do_ReSetSkin() {
    // Arms changeEvent again, so the note is also repainted at the next activation under the new
    // skin.
    is_FstShow = true;
    setS_FixedContextSkin(ctx());
    to_PaintInnerBkImg(true);
}

// The background is copied first because the frame is drawn on top of that copy; the note comes
// last since it depends on the finished image. The argument is ignored.
void TDlgCsmCtRgsAtcIf::to_PaintInnerBkImg(bool) {
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_PnlBk, -1, true);
    TKXGoDrawUtil::draw_Image_RecAndMore(Img_PnlBk, 188, 238, false);
    SLbl_Note->to_rePaint();
}
