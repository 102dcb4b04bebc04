/*
 * Lets the player pick first, second or random within a limited time. A click on a picture,
 * caption or radio button ends in do_SetSkinBySelIdx, which keeps guess_idx and the look of all
 * three choices in step. The button or the full progress bar leads to do_SelOk, which settles a
 * random choice and closes the dialog. One of the set_GusSelSkin methods has to fill in texts and
 * pictures before the dialog is shown; showing it starts the countdown. The context and the
 * pictures are held by reference and must outlive the dialog.
 */
#include "TDlgZKCntGuessFst.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kPictureSize = 112;
constexpr int kPictureTop = 58;
constexpr int kPictureLeft[] = {30, 186, 342};
constexpr QColor kMaroon{128, 0, 0};
constexpr QColor kNormal{0x76, 0x76, 0x7A};

}  // namespace

TDlgZKCntGuessFst::TDlgZKCntGuessFst(const TKXUiContext& ctx, const TKXZKGuessPictures& pictures, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing),
      Img_Bak(new ImageControl(Panel_SPF_ContBase)),
      Shp_Fst(new QFrame(Panel_SPF_ContBase)),
      Shp_Sct(new QFrame(Panel_SPF_ContBase)),
      Shp_Rdm(new QFrame(Panel_SPF_ContBase)),
      Lbl_Msg(new TKXPlainLabel(Panel_SPF_ContBase)),
      Img_Fst(new ImageControl(Panel_SPF_ContBase)),
      Img_Sct(new ImageControl(Panel_SPF_ContBase)),
      Img_Rdm(new ImageControl(Panel_SPF_ContBase)),
      Lbl_F(new TKXPlainLabel(Panel_SPF_ContBase)),
      Lbl_S(new TKXPlainLabel(Panel_SPF_ContBase)),
      Lbl_R(new TKXPlainLabel(Panel_SPF_ContBase)),
      RdBtn_Fst(new QRadioButton(Panel_SPF_ContBase)),
      RdBtn_Sct(new QRadioButton(Panel_SPF_ContBase)),
      RdBtn_Rdm(new QRadioButton(Panel_SPF_ContBase)),
      Btn_OK(new TKXImgGdiBitBtn(Panel_SPF_ContBase)),
      PgsBar_Ctrl(new QProgressBar(Panel_SPF_ContBase)),
      ctx_(ctx),
      pictures_(pictures) {
    const std::pair<QObject*, const char*> names[] = {
        {Img_Bak, "Img_Bak"},     {Shp_Fst, "Shp_Fst"},     {Shp_Sct, "Shp_Sct"}, {Shp_Rdm, "Shp_Rdm"},
        {Lbl_Msg, "Lbl_Msg"},     {Img_Fst, "Img_Fst"},     {Img_Sct, "Img_Sct"}, {Img_Rdm, "Img_Rdm"},
        {Lbl_F, "Lbl_F"},         {Lbl_S, "Lbl_S"},         {Lbl_R, "Lbl_R"},     {RdBtn_Fst, "RdBtn_Fst"},
        {RdBtn_Sct, "RdBtn_Sct"}, {RdBtn_Rdm, "RdBtn_Rdm"}, {Btn_OK, "Btn_OK"},   {PgsBar_Ctrl, "PgsBar_Ctrl"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    // The four arrays share one index, which is also the value of guess_idx: 0 first, 1 second, 2
    // random. Their order must stay the same.
    radios_ = {RdBtn_Fst, RdBtn_Sct, RdBtn_Rdm};
    labels_ = {Lbl_F, Lbl_S, Lbl_R};
    images_ = {Img_Fst, Img_Sct, Img_Rdm};
    shapes_ = {Shp_Fst, Shp_Sct, Shp_Rdm};

    resize(500, 360);
    to_ReAlign();
    setS_FixedContextSkin(ctx);
    setS_WinIconCloseEnable(false);
    setS_Title(ctx.text("ZKGM_GSMSG_GUSFSTCAP"));

    const int width = Panel_SPF_ContBase->width();
    Img_Bak->setGeometry(0, 0, width, Panel_SPF_ContBase->height());
    Img_Bak->lower();
    selfnt = ctx.fonts.SFT_XBIG.font;
    selfnt.setBold(true);
    nmfnt = ctx.fonts.SFT_BIG.font;
    Lbl_Msg->setFont(selfnt);
    controls::setColor(*Lbl_Msg, kMaroon);
    Lbl_Msg->setGeometry(12, 14, width - 24, 32);
    for (int i = 0; i < 3; ++i) {
        images_[size_t(i)]->setGeometry(kPictureLeft[i], kPictureTop, kPictureSize, kPictureSize);
        images_[size_t(i)]->setStretch(true);
        // Pictures and captions have no click signal connected here; their mouse releases reach
        // eventFilter instead.
        images_[size_t(i)]->installEventFilter(this);
        // The frame stands 4 pixels out on each side, 120 x 120 around a 112 x 112 picture. The
        // frames were created before the pictures, so they lie beneath them.
        shapes_[size_t(i)]->setGeometry(kPictureLeft[i] - 4, kPictureTop - 4, kPictureSize + 8, kPictureSize + 8);
        shapes_[size_t(i)]->setStyleSheet(QStringLiteral("border: 2px solid #800000;"));
        shapes_[size_t(i)]->hide();
        labels_[size_t(i)]->setGeometry(kPictureLeft[i], kPictureTop + kPictureSize + 6, kPictureSize, 24);
        labels_[size_t(i)]->installEventFilter(this);
        radios_[size_t(i)]->setGeometry(kPictureLeft[i] + 6, kPictureTop + kPictureSize + 36, kPictureSize, 24);
        QFont radioFont = nmfnt;
        radioFont.setBold(i < 2);
        radios_[size_t(i)]->setFont(radioFont);
        // clicked comes only from the user, not from setChecked, so the setChecked call in
        // do_SetSkinBySelIdx doesn't lead back here.
        connect(radios_[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            if (radios_[size_t(i)]->isChecked()) do_SetSkinBySelIdx(i);
        });
    }
    PgsBar_Ctrl->setGeometry((width - 420) / 2, kPictureTop + kPictureSize + 70, 420, 14);
    PgsBar_Ctrl->setRange(0, 100);
    PgsBar_Ctrl->setTextVisible(false);
    KXFont btnFont = ctx.fonts.SFT_XBIG;
    btnFont.font.setBold(true);
    Btn_OK->resize(160, 38);
    TKXGoDrawUtil::set_GdiBtnSkin_LightA(Btn_OK, ctx.pictures, btnFont, false);
    Btn_OK->setCaption(ctx.text("CAP_OK"));
    Btn_OK->move((width - Btn_OK->width()) / 2, PgsBar_Ctrl->y() + 26);
    Timer1.setInterval(110);
    connect(&Timer1, &QTimer::timeout, this, &TDlgZKCntGuessFst::Timer1Timer);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgZKCntGuessFst::do_SelOk);
    // Held as a function so that a caller can replace the draw with a fixed answer.
    randomFirst = [] { return QRandomGenerator::global()->bounded(2) == 0; };
}

void TDlgZKCntGuessFst::setCaptions(const char* first, const char* second, const char* random) {
    const char* keys[] = {first, second, random};
    for (int i = 0; i < 3; ++i) {
        radios_[size_t(i)]->setText(ctx_.text(keys[i]));
        labels_[size_t(i)]->setText(radios_[size_t(i)]->text());
    }
}

void TDlgZKCntGuessFst::setPictures(const QList<QImage>& list) {
    // A list with fewer than three pictures leaves the remaining places empty instead of showing
    // those of an earlier game.
    for (int i = 0; i < 3; ++i) images_[size_t(i)]->setPicture(i < list.size() ? list[i] : QImage());
}

void TDlgZKCntGuessFst::set_GusSelSkin(qint32 chstype, bool isfst) {
    RdBtn_Rdm->setText(ctx_.text("ZKGM_GSSEL_RDM"));
    Lbl_R->setText(RdBtn_Rdm->text());
    struct GameTexts {
        const char* askFirst;
        const char* askSecond;
        const char* first;
        const char* second;
        const QList<QImage>* pictures;
    };
    // chstype is the index into this table, so the order of the rows matters. Row 3 shares its
    // texts with row 2 but has its own pictures; row 4 repeats row 0 entirely.
    const GameTexts games[] = {
        {"ZKGM_GSMSG_GOF", "ZKGM_GSMSG_GOS", "ZKGM_GSSEL_GOF", "ZKGM_GSSEL_GOS", &pictures_.go},
        {"ZKGM_GSMSG_CCF", "ZKGM_GSMSG_CCS", "ZKGM_GSSEL_CCF", "ZKGM_GSSEL_CCS", &pictures_.cc},
        {"ZKGM_GSMSG_ICF", "ZKGM_GSMSG_ICS", "ZKGM_GSSEL_ICF", "ZKGM_GSSEL_ICS", &pictures_.ic},
        {"ZKGM_GSMSG_ICF", "ZKGM_GSMSG_ICS", "ZKGM_GSSEL_ICF", "ZKGM_GSSEL_ICS", &pictures_.pd},
        {"ZKGM_GSMSG_GOF", "ZKGM_GSMSG_GOS", "ZKGM_GSSEL_GOF", "ZKGM_GSSEL_GOS", &pictures_.go},
    };
    // For a type outside 0 to 4 the question, the pictures and the first two captions stay as they
    // were; only the random caption is set and the first choice selected.
    if (chstype >= 0 && chstype < qint32(std::size(games))) {
        const GameTexts& g = games[chstype];
        Lbl_Msg->setText(QStringLiteral("    ") + ctx_.text(isfst ? g.askFirst : g.askSecond));
        setCaptions(g.first, g.second, "ZKGM_GSSEL_RDM");
        setPictures(*g.pictures);
    }
    do_SetSkinBySelIdx(0);
}

void TDlgZKCntGuessFst::set_GusSelSkin_WZQReSel() {
    setS_Title(ctx_.text("WZQ_CHGUS_CAP"));
    Lbl_Msg->setText(QStringLiteral("    ") + ctx_.text("WZQ_CHGUS_NT"));
    setCaptions("GAME_BLACK", "GAME_WHITE", "ZKGM_GSSEL_RDM");
    // Black and white are the choices here, so the pictures of the Go list serve again.
    setPictures(pictures_.go);
    do_SetSkinBySelIdx(1);
}

void TDlgZKCntGuessFst::do_SetSkinBySelIdx(qint32 selidx) {
    // Choosing the current index again changes nothing. guess_idx starts at -1, so the first call
    // always gets through and sets up all three choices.
    if (selidx == guess_idx || selidx < 0 || selidx > 2) return;
    guess_idx = selidx;
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == selidx;
        QFont font = selected ? selfnt : nmfnt;
        radios_[size_t(i)]->setFont(font);
        labels_[size_t(i)]->setFont(font);
        controls::setColor(*labels_[size_t(i)], selected ? kMaroon : kNormal);
        controls::setColor(*radios_[size_t(i)], selected ? kMaroon : kNormal);
        shapes_[size_t(i)]->setVisible(selected);
        if (selected) radios_[size_t(i)]->setChecked(true);
        QLabel* label = labels_[size_t(i)];
        // The caption's width depends on its text and on the bold or normal font, so it is
        // measured again before centring. A caption 60 wide under the picture at 186 moves to 186
        // + (112 - 60) / 2 = 212.
        label->adjustSize();
        const ImageControl* image = images_[size_t(i)];
        label->move(image->x() + (image->width() - label->width()) / 2, label->y());
    }
}

void TDlgZKCntGuessFst::do_SelOk() {
    // Stopped first, so that no later tick can take the choice a second time.
    Timer1.stop();
    // Must come before done, because whoever ran the dialog reads guess_idx afterwards and expects
    // 0 or 1.
    if (guess_idx == 2) guess_idx = randomFirst() ? 0 : 1;
    done(1);
}

void TDlgZKCntGuessFst::Timer1Timer() {
    // A tick every 110 ms adds 1. After 100 ticks the bar is full, and the 101st, at about 11.1
    // seconds, takes the current choice, so the full bar is still seen for a moment.
    if (PgsBar_Ctrl->value() < PgsBar_Ctrl->maximum()) {
        PgsBar_Ctrl->setValue(PgsBar_Ctrl->value() + 1);
        return;
    }
    Timer1.stop();
    do_SelOk();
}

void TDlgZKCntGuessFst::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    TKXGoDrawUtil::copy_BakImg(Image_Bak, Img_Bak, 208, true);
    PgsBar_Ctrl->setRange(0, 100);
    // Each showing starts the countdown from the beginning.
    PgsBar_Ctrl->setValue(0);
    Timer1.start();
}

bool TDlgZKCntGuessFst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 3; ++i)
            if (watched == images_[size_t(i)] || watched == labels_[size_t(i)]) do_SetSkinBySelIdx(i);
    }
    // The event is passed on after the choice is made, so the picture or caption still gets its
    // normal handling.
    return TXPanelSkinForm::eventFilter(watched, event);
}
