/*
 * Shows a notice that counts down on its close button and then closes by itself. The caller fills
 * it through do_SetRwdInfo or do_SetShowImgAndStr before showing it, because both set Show_Time
 * and showEvent reads that to decide whether the one-second timer starts. Closing resets the time
 * and the timer, so the same notice can be filled and shown again.
 */
#include "CDlgSysRdRwdIf.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/economy/CZKBetToolsDef.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "platform/LanguageTexts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kClientW = 628;
constexpr int kClientH = 233;
constexpr int kPicture = 86;
constexpr int kTextW = 480;
const QString kIndent = QStringLiteral("      ");

}  // namespace

TDlgSysRdRwdIf::TDlgSysRdRwdIf(const TKXUiContext& ctx, platform::Clock& clock, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), Timer1(clock.createTimer()) {
    halldlg::setUpDialog(*this, "TDlgSysRdRwdIf", QSize(kClientW, kClientH), ctx.fonts.SFT_NORM.font, false);
    setS_FixedContextSkin(ctx);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Our text of the lottery command key names the lottery, not a reward.
    setS_Title(ctx.text("STS_SYSRWD_CAP"));
    QWidget* base = Panel_SPF_ContBase;
    Img_Sts = halldlg::make<TKXPlainLabel>(base, "Img_Sts");
    Img_Sts->setGeometry(24, 40, kPicture, kPicture);
    SLabel_Info = halldlg::makeLabel(base, "SLabel_Info", QString());
    SLabel_Info->setGeometry(24 + kPicture + 10, 24, kTextW, 120);
    SLabel_Info->setWordWrap(true);
    halldlg::setLabelStyle(SLabel_Info, ctx.fonts.SFT_XBIG.font, true, Qt::white);
    CanCelBtn_Caption = ctx.text("CAP_CLOSE");
    SBtn_Close = halldlg::makeButton(base, "SBtn_Close", CanCelBtn_Caption, ctx);
    SBtn_Close->setGeometry(kClientW / 2 - 70, kClientH - 56, 140, 38);
    connect(SBtn_Close, &TKXImgGdiBitBtn::OnClick, this, &TDlgSysRdRwdIf::SBtn_CloseClick);
    Timer1->setInterval(1000);
    Timer1->setCallback([this] { Timer1Timer(); });
}

void TDlgSysRdRwdIf::setText(const QString& text) { SLabel_Info->setText(text); }

void TDlgSysRdRwdIf::do_SetRwdInfo(const TZKPropsTMnger& props, qint32 stsid, qint32 count, qint32 showtm) {
    Show_Time = showtm;
    const QString file = props.getProps_ImgFileName(stsid);
    QPixmap picture;
    // The file is loaded inside the condition, so the label is hidden both for an item without a
    // file name and for a file that can't be read.
    Img_Sts->setVisible(!file.isEmpty() && picture.load(file));
    // The notice is kept: a face shown before left the picture at its own size.
    Img_Sts->resize(kPicture, kPicture);
    // Asks whether the label would show once the notice does. isVisible() would be false here as
    // long as the notice itself is still hidden.
    if (Img_Sts->isVisibleTo(this)) Img_Sts->setPixmap(picture.scaled(kPicture, kPicture, Qt::KeepAspectRatio));
    setText(kIndent + platform::fillPlaceholders(props.text("STS_SYSRWD_MSG"), {props.get_PropsCtStr(stsid, count)}));
}

void TDlgSysRdRwdIf::do_SetShowImgAndStr(const QImage& showimg, const QString& showstr, qint32 showtm) {
    // With nothing to show, the earlier content and Show_Time stay untouched.
    if (showimg.isNull() && showstr.isEmpty()) return;
    Img_Sts->setVisible(!showimg.isNull());
    if (!showimg.isNull()) {
        Img_Sts->resize(showimg.size());
        Img_Sts->setPixmap(QPixmap::fromImage(showimg));
    }
    setText(showimg.isNull() ? showstr : kIndent + showstr);
    Show_Time = showtm;
}

void TDlgSysRdRwdIf::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    // A time of zero or less means no countdown: the notice stays until it is closed, and the
    // plain caption replaces a number left by an earlier run.
    if (Show_Time > 0)
        Timer1->start();
    else
        SBtn_Close->setCaption(CanCelBtn_Caption);
}

void TDlgSysRdRwdIf::Timer1Timer() {
    --Show_Time;
    // Starting from 3, the ticks write 2, 1 and 0 on the button, and the fourth brings the count
    // to -1 and closes.
    if (Show_Time < 0) {
        Timer1->stop();
        close();
        return;
    }
    SBtn_Close->setCaption(CanCelBtn_Caption + QStringLiteral(" (") + QString::number(Show_Time) + u')');
}

void TDlgSysRdRwdIf::closeEvent(QCloseEvent* event) {
    Show_Time = 0;
    // Needed for a close by the button, too, since the timer would otherwise go on ticking behind
    // a closed notice.
    Timer1->stop();
    TXPanelSkinForm::closeEvent(event);
}
