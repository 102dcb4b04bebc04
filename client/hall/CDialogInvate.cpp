/*
 * Shows a modal game invitation with a countdown and ends it with one of three results. The
 * constructor builds the controls and selects type 0, so the caller sets the real type and the
 * user text before showing the dialog, because showEvent plays the sound of the type stored at
 * that moment. showEvent also restarts the bar and the timer. Buttons, keys, reject and the full
 * bar all end in finish, which stops the timer before it closes the dialog.
 */
#include "CDialogInvate.h"

#include "HallGameRows.h"

#include "client/dlgfrms/HallDlgWidgets.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/controls/TKXUiContext.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

using halldlg::make;

namespace {

constexpr int kClientW = 547;
constexpr int kClientH = 168;
// Together with kBarMax this sets the waiting time: 100 ticks fill the bar and one more ends it,
// so 101 * 150 ms, about 15.2 seconds.
constexpr int kTickMs = 150;
constexpr int kBarMax = 100;
constexpr int kButtonW = 100;
constexpr int kButtonH = 32;
constexpr int kResultAgreed = 1;
constexpr int kResultRefused = 2;
constexpr int kResultTimedOut = 3;
const QColor kUserLineColour(0x00, 0x00, 0x9F);

// Picture, game caption and sound of a game type; Go for any other type,
// which plays its sound only for type 0.
struct InviteLook {
    // A reference into the resources, so an InviteLook must not outlive them.
    const QImage& picture;
    const char* caption;
    const QByteArray* sound;
};

InviteLook lookOf(const TKXGoResourceMIX& res, qint32 ivtp) {
    // One index picks the picture, the caption and the sound, so those tables must keep the same
    // order of games.
    const std::size_t game = hallGameIndex(ivtp);
    return {res.gamePictures[game], kGameRows[game].caption,
            is_ValidChessType(ivtp) ? &res.inviteSounds[game] : nullptr};
}

}  // namespace

// The window flags ask for a title bar without a close button, so the user answers through the
// buttons or the keys.
TDialogInvate::TDialogInvate(const TKXUiContext& ctx, const TKXGoResourceMIX& res, WavePlayer play, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      res_(res),
      play_(std::move(play)) {
    setObjectName(QStringLiteral("TDialogInvate"));
    setModal(true);
    setFixedSize(kClientW, kClientH);
    Image_Bak = make<ImageControl>(this, "Image_Bak");
    Image_Bak->setGeometry(rect());
    Image_Bak->setStretch(true);
    Image_Ivt = make<ImageControl>(this, "Image_Ivt");
    Image_Ivt->setGeometry(22, 22, 55, 55);
    Image_Ivt->setStretch(true);
    Label_Userinfo = halldlg::makeLabel(this, "Label_Userinfo", QString());
    Label_Userinfo->setGeometry(96, 12, kClientW - 96 - 18, 74);
    Label_Userinfo->setWordWrap(true);
    Label_Userinfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PB1 = make<QProgressBar>(this, "PB1");
    PB1->setGeometry(22, 96, kClientW - 44, 12);
    PB1->setRange(0, kBarMax);
    PB1->setTextVisible(false);
    But_OK = make<TKXImgGdiBitBtn>(this, "But_OK");
    But_OK->setGeometry(kClientW - 2 * kButtonW - 34, 122, kButtonW, kButtonH);
    But_CANCEL = make<TKXImgGdiBitBtn>(this, "But_CANCEL");
    But_CANCEL->setGeometry(kClientW - kButtonW - 22, 122, kButtonW, kButtonH);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(But_OK, &TKXImgGdiBitBtn::OnClick, this, &TDialogInvate::But_OKClick);
    connect(But_CANCEL, &TKXImgGdiBitBtn::OnClick, this, &TDialogInvate::But_CANCELClick);
    connect(Timer1, &QTimer::timeout, this, &TDialogInvate::Timer1Timer);
    ini_AllCtrls();
    set_InvateType(0);
}

void TDialogInvate::ini_AllCtrls() {
    Image_Bak->setPicture(res_.bkimg_ivtdlg);
    Image_Bak->lower();
    halldlg::setLabelStyle(Label_Userinfo, ctx_.fonts.SFT_XBIG.font, false, kUserLineColour);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(But_OK, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(But_CANCEL, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    // The skin calls above are given SFT_BIG, so the larger caption font has to follow them.
    for (TKXImgGdiBitBtn* btn : {But_OK, But_CANCEL}) btn->setS_Font(ctx_.fonts.SFT_XBIG);
    But_OK->setCaption(ctx_.text("GAME_AGREE"));
    But_CANCEL->setCaption(ctx_.text("CAP_REFUSE"));
}

void TDialogInvate::set_InvateType(qint32 ivtp) {
    invate_type = ivtp;
    const InviteLook look = lookOf(res_, ivtp);
    Image_Ivt->setPicture(look.picture);
    setWindowTitle(ctx_.text("GAME_REQCAP") + QStringLiteral("  --  ") + ctx_.text(look.caption));
}

void TDialogInvate::set_UserInfo(const QString& us_id, const QString& us_info) {
    userid = us_id;
    Label_Userinfo->setText(us_info);
}

void TDialogInvate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PB1->setValue(0);
    Timer1->start();
    const InviteLook look = lookOf(res_, invate_type);
    // The sound is null for a type outside the valid ones, and the caller may pass no player;
    // calling an empty std::function would throw.
    if (look.sound && play_) play_(*look.sound);
}

void TDialogInvate::Timer1Timer() {
    // The test comes before the step, so the full bar stays on screen for one more tick.
    if (PB1->value() >= PB1->maximum()) {
        finish(kResultTimedOut);
        return;
    }
    PB1->setValue(PB1->value() + 1);
}

void TDialogInvate::But_OKClick() { finish(kResultAgreed); }

void TDialogInvate::But_CANCELClick() { finish(kResultRefused); }

// Closing the window refuses.
void TDialogInvate::reject() { But_CANCELClick(); }

void TDialogInvate::finish(int result) {
    // done hides the dialog but does not stop its timer, and a later tick could end the dialog a
    // second time with another result.
    Timer1->stop();
    done(result);
}

// Enter agrees and Escape refuses wherever the focus is.
void TDialogInvate::keyPressEvent(QKeyEvent* event) {
    // The keys are taken before QDialog sees them, since its own handling of Enter would click a
    // default button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: But_OKClick(); return;
    case Qt::Key_Escape: But_CANCELClick(); return;
    default: QDialog::keyPressEvent(event);
    }
}
