/*
 * Lets the user pick one of two kinds of game while a countdown runs in the OK caption. The
 * constructor builds the controls and ini_AllCtrls dresses them, but the timer starts with the
 * first showing, so set_Info and set_DwTmCt can prepare the dialog beforehand. A tick lowers
 * tmdw_ct, and OK, expiry and reject() end alike in Btn_OKClick. The choice is kept in gm_sel as
 * soon as it is clicked, so nothing is read from the radio buttons at closing.
 */
#include "CDlgGmTpSel.h"

#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using halldlg::make;

namespace {

constexpr int kClientW = 401;
constexpr int kClientH = 256;
constexpr int kTickMs = 1000;
constexpr int kResultOk = 1;

}  // namespace

TDlgGmTpSel::TDlgGmTpSel(const TKXUiContext& ctx, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), ctx_(ctx) {
    halldlg::setUpDialog(*this, "TDlgGmTpSel", QSize(kClientW, kClientH), ctx.fonts.SFT_BIG.font, false);
    setS_WinIconCloseEnable(false);
    QWidget* base = Panel_SPF_ContBase;
    RdBtn_GmDbScr = make<QRadioButton>(base, "RdBtn_GmDbScr");
    RdBtn_GmDbScr->setGeometry(70, 30, 20, 24);
    Lbl_GmDbScr = halldlg::makeClickLabel(base, "Lbl_GmDbScr", QString());
    Lbl_GmDbScr->setGeometry(94, 30, 280, 24);
    RdBtn_GmFd = make<QRadioButton>(base, "RdBtn_GmFd");
    RdBtn_GmFd->setGeometry(70, 68, 20, 24);
    Lbl_GmFd = halldlg::makeClickLabel(base, "Lbl_GmFd", QString());
    Lbl_GmFd->setGeometry(94, 68, 280, 24);
    Lbl_Note = halldlg::makeLabel(base, "Lbl_Note", QString());
    Lbl_Note->setGeometry(24, 108, kClientW - 48, 80);
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Btn_OK = halldlg::makeButton(base, "Btn_OK", QString(), ctx);
    Btn_OK->setGeometry((kClientW - 120) / 2, kClientH - 52, 120, 34);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgGmTpSel::Btn_OKClick);
    connect(Timer1, &QTimer::timeout, this, &TDlgGmTpSel::Timer1Timer);
    connect(RdBtn_GmDbScr, &QRadioButton::clicked, this, &TDlgGmTpSel::RdBtn_GmDbScrClick);
    connect(RdBtn_GmFd, &QRadioButton::clicked, this, &TDlgGmTpSel::RdBtn_GmFdClick);
    // The captions share the slots of the radio buttons. A click on a caption does not check its
    // button, so the slots do that themselves.
    connect(Lbl_GmDbScr, &TKXClickLabel::clicked, this, &TDlgGmTpSel::RdBtn_GmDbScrClick);
    connect(Lbl_GmFd, &TKXClickLabel::clicked, this, &TDlgGmTpSel::RdBtn_GmFdClick);
    ini_AllCtrls();
}

void TDlgGmTpSel::ini_AllCtrls() {
    setS_Title(ctx_.text("GAME_TPSEL"));
    QFont cap = ctx_.fonts.SFT_BIG.font;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    controls::setColor(*Lab_Caption, Qt::white);
    setS_SkinBakImg(ctx_.skin);
    setS_SBkImgDwStyle(ctx_.skinStyle);
    load_DftIconFromRes(ctx_.title);
    Lbl_GmDbScr->setText(ctx_.text("GAME_TPSEL_DBSCR"));
    Lbl_GmFd->setText(ctx_.text("GAME_TPSEL_FD"));
    for (QLabel* l : {static_cast<QLabel*>(Lbl_GmDbScr), static_cast<QLabel*>(Lbl_GmFd)})
        halldlg::setLabelStyle(l, ctx_.fonts.SFT_BIG.font, true, halldlg::kMaroon);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(Btn_OK, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    // setChecked emits no clicked signal and so leaves gm_sel alone. The button checked here has
    // to match the initial value of gm_sel.
    RdBtn_GmDbScr->setChecked(true);
    showCountdown();
}

void TDlgGmTpSel::set_Info(const QString& usnick, qint32 usscr) {
    Lbl_Note->setText(QStringLiteral("    ") +
                      platform::fillPlaceholders(ctx_.text("GAME_VTUSIF"), {usnick, QString::number(usscr)}));
}

// Replaces the seconds left and redraws the caption at once, without starting the timer. With 0
// the first tick already closes the dialog.
void TDlgGmTpSel::set_DwTmCt(qint32 dwtm) {
    tmdw_ct = dwtm;
    showCountdown();
}

void TDlgGmTpSel::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    Timer1->start();
}

void TDlgGmTpSel::showCountdown() {
    Btn_OK->setCaption(ctx_.text("CAP_OK") + QStringLiteral(" ( ") + QString::number(tmdw_ct) + QStringLiteral(" )"));
}

// The tick that takes the count below 0 closes the dialog with the current choice.
void TDlgGmTpSel::Timer1Timer() {
    // From 15 the first tick shows 14 and the fifteenth shows 0. The sixteenth makes it -1 and
    // closes, about 16 seconds after the showing.
    --tmdw_ct;
    if (tmdw_ct < 0) {
        Btn_OKClick();
        return;
    }
    showCountdown();
}

void TDlgGmTpSel::Btn_OKClick() {
    // The timer belongs to the dialog object and would go on ticking after done(), calling it
    // again on a closed dialog.
    Timer1->stop();
    done(kResultOk);
}

void TDlgGmTpSel::RdBtn_GmDbScrClick() {
    RdBtn_GmDbScr->setChecked(true);
    gm_sel = kGameKindRated;
}

void TDlgGmTpSel::RdBtn_GmFdClick() {
    RdBtn_GmFd->setChecked(true);
    gm_sel = kGameKindFriendly;
}
