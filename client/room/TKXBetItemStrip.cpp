#include "TKXBetItemStrip.h"

#include "client/controls/TKXStayingHint.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"
#include "platform/TextSafety.h"

namespace {

constexpr int kSlotPicture = 48;
constexpr int kFrameMargin = 8;

// What an empty slot, or an item without a picture, shows.
QPixmap placeholder() {
    QPixmap picture(kSlotPicture, kSlotPicture);
    picture.fill(QColor(226, 226, 214));
    return picture;
}

}  // namespace

TKXBetItemStrip::TKXBetItemStrip(Looks looks, const QString& caption, QWidget* parent)
    : QWidget(parent), looks_(std::move(looks)) {
    setObjectName(QStringLiteral("TKXBetItemStrip"));
    Lbl_SelfBtIfCap = new TKXPlainLabel(caption, this);
    Lbl_SelfBtIfCap->setObjectName(QStringLiteral("Lbl_SelfBtIfCap"));
    // The frame lies under the chosen slot.
    Img_Sts_Bk = new QFrame(this);
    Img_Sts_Bk->setObjectName(QStringLiteral("Img_Sts_Bk"));
    Img_Sts_Bk->setStyleSheet(
        QStringLiteral("#Img_Sts_Bk { border: 3px double rgb(166, 0, 0); background: transparent; }"));
    Img_Sts_Bk->hide();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2 * kFrameMargin);
    SBtn_VTools_Pres = new QPushButton(QStringLiteral("◀"), this);
    SBtn_VTools_Pres->setObjectName(QStringLiteral("SBtn_VTools_Pres"));
    SBtn_VTools_Next = new QPushButton(QStringLiteral("▶"), this);
    SBtn_VTools_Next->setObjectName(QStringLiteral("SBtn_VTools_Next"));
    for (QPushButton* b : {SBtn_VTools_Pres, SBtn_VTools_Next}) b->setFixedWidth(28);
    grid->addWidget(SBtn_VTools_Pres, 0, 0, 2, 1);
    for (int i = 0; i < TKXBetItemSlots::kSlots; ++i) {
        auto* slot = new QToolButton(this);
        slot->setObjectName(QStringLiteral("Img_St%1").arg(i + 1));
        slot->setIconSize(QSize(kSlotPicture, kSlotPicture));
        slot->setFixedSize(kSlotPicture + 4, kSlotPicture + 4);
        slot->setAutoRaise(true);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("ChkBx_St%1").arg(i + 1));
        connect(slot, &QToolButton::clicked, this, [this, i] { Img_StClick(i); });
        connect(box, &QCheckBox::clicked, this, [this, i] { ChkBx_StClick(i); });
        grid->addWidget(slot, 0, i + 1, Qt::AlignCenter);
        grid->addWidget(box, 1, i + 1, Qt::AlignCenter);
        Img_St[size_t(i)] = slot;
        ChkBx_St[size_t(i)] = box;
    }
    grid->addWidget(SBtn_VTools_Next, 0, TKXBetItemSlots::kSlots + 1, 2, 1);
    connect(SBtn_VTools_Pres, &QPushButton::clicked, this, [this] {
        if (slots_.pageBack()) do_IniSts_CUse(false);
    });
    connect(SBtn_VTools_Next, &QPushButton::clicked, this, [this] {
        if (slots_.pageOn()) do_IniSts_CUse(false);
    });

    Img_Self_Buy = new TKXPlainLabel(this);
    Img_Self_Buy->setObjectName(QStringLiteral("Img_Self_Buy"));
    Img_Self_Buy->setFixedSize(kSlotPicture, kSlotPicture);
    Img_Self_Buy->setScaledContents(true);
    Img_Self_Buy->hide();
    // The chosen prop's hint does not hide by itself.
    hints::keepShown(*Img_Self_Buy);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->addWidget(Lbl_SelfBtIfCap);
    all->addLayout(grid);
    do_IniSts_CUse_NO();
}

void TKXBetItemStrip::emptySlot(int slot) {
    QToolButton* img = Img_St[size_t(slot)];
    img->setIcon(placeholder());
    img->setEnabled(false);
    img->setToolTip(QString());
    img->setCursor(Qt::ArrowCursor);
}

void TKXBetItemStrip::do_IniSts_CUse_NO() {
    is_chkck = false;
    for (int i = 0; i < TKXBetItemSlots::kSlots; ++i) {
        emptySlot(i);
        ChkBx_St[size_t(i)]->setEnabled(false);
        ChkBx_St[size_t(i)]->setChecked(false);
    }
    Img_Sts_Bk->hide();
    SBtn_VTools_Pres->setEnabled(false);
    SBtn_VTools_Next->setEnabled(false);
    is_chkck = true;
}

void TKXBetItemStrip::doSet_ToolsBtn_AllEnb(bool enable) {
    do_IniSts_CUse_NO();
    QPalette caption = Lbl_SelfBtIfCap->palette();
    caption.setColor(QPalette::WindowText, enable ? QColor(Qt::black) : QColor(66, 66, 66));
    Lbl_SelfBtIfCap->setPalette(caption);
    slots_.reset();
    Img_Self_Buy->hide();
    emit chosenChanged(0);
    if (enable) do_IniSts_CUse(true);
}

void TKXBetItemStrip::do_IniSts_CUse(bool refresh) {
    is_chkck = false;
    if (refresh) {
        slots_.clearChoice();
        Img_Self_Buy->hide();
    }
    Img_Sts_Bk->hide();
    for (QCheckBox* box : ChkBx_St) box->setChecked(false);
    SBtn_VTools_Pres->setEnabled(slots_.canPageBack());
    SBtn_VTools_Next->setEnabled(slots_.canPageOn());
    for (int i = 0; i < TKXBetItemSlots::kSlots; ++i) {
        const qint32 item = slots_.itemAt(i);
        QToolButton* img = Img_St[size_t(i)];
        ChkBx_St[size_t(i)]->setEnabled(item != 0);
        if (item == 0) {
            emptySlot(i);
            continue;
        }
        const QPixmap picture = looks_.picture ? looks_.picture(item) : QPixmap();
        img->setIcon(picture.isNull() ? placeholder() : picture);
        img->setEnabled(true);
        img->setCursor(Qt::PointingHandCursor);
        img->setToolTip(looks_.hint ? platform::plainToolTip(looks_.hint(item)) : QString());
    }
    is_chkck = true;
    if (const int chosen = slots_.chosenSlot(); chosen >= 0) do_SelOne_Sts(chosen, true);
    if (refresh) emit chosenChanged(0);
}

void TKXBetItemStrip::do_SelOne_Sts(int slot, bool selected) {
    if (slot < 0 || slot >= TKXBetItemSlots::kSlots) return;
    is_chkck = false;
    Img_Self_Buy->hide();
    Img_Sts_Bk->hide();
    for (int i = 0; i < TKXBetItemSlots::kSlots; ++i)
        if (i != slot) ChkBx_St[size_t(i)]->setChecked(false);
    const qint32 item = slots_.do_SelOne_Sts(slot, selected);
    if (item != 0) {
        const QPixmap picture = looks_.picture ? looks_.picture(item) : QPixmap();
        Img_Self_Buy->setPixmap(picture.isNull() ? placeholder() : picture);
        Img_Self_Buy->setToolTip(Img_St[size_t(slot)]->toolTip());
        Img_Self_Buy->show();
        frameChosen(slot);
    }
    ChkBx_St[size_t(slot)]->setChecked(item != 0);
    is_chkck = true;
    emit chosenChanged(item);
}

void TKXBetItemStrip::frameChosen(int slot) {
    const QRect at = Img_St[size_t(slot)]->geometry();
    Img_Sts_Bk->setGeometry(at.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
    Img_Sts_Bk->show();
    Img_Sts_Bk->lower();
}

void TKXBetItemStrip::Img_StClick(int slot) {
    is_chkck = false;
    QCheckBox* box = ChkBx_St[size_t(slot)];
    box->setChecked(!box->isChecked());
    do_SelOne_Sts(slot, box->isChecked());
}

void TKXBetItemStrip::ChkBx_StClick(int slot) {
    if (!is_chkck) return;
    do_SelOne_Sts(slot, ChkBx_St[size_t(slot)]->isChecked());
}
