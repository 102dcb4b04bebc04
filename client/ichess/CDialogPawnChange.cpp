/*
 * Lets a player choose among queen, bishop, knight and rook by clicking one of four framed
 * pictures, and draws them in the colour of the pawn's side. The constructor builds the controls
 * and then calls FormCreate, which fills in texts, skin and start values and draws for the first
 * time. After that a click or a colour change goes through drawPieces, which paints all four
 * pictures again from change_type and img_color. The asker runs the dialog modally and reads
 * change_type once it has closed.
 */
#include "CDialogPawnChange.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/ImageControl.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <functional>
#include "client/controls/CKXPlainLabel.h"

namespace ichess {

namespace {

constexpr int kClientW = 400;
constexpr int kClientH = 220;
constexpr int kPieceSide = 76;
// The upright pieces' boxes are taller; the flat pieces' 73 high at 60.
constexpr int kUprightTop = 24;
constexpr int kFlatTop = 60;
constexpr int kFlatHeight = 73;
// Both box heights end at 60 + 73 = 133, so the labels and the button keep their places whichever
// piece style is in use.
constexpr int kPieceBottom = kFlatTop + kFlatHeight;
constexpr int kBackgroundPicture = 8;
constexpr int kResultOk = 1;
const QColor kChosen(220, 0, 0);
const QColor kOther(204, 204, 204);

}  // namespace

// ctx and resmix are kept as references and read again on each redraw, so both must outlive the
// dialog.
TDialogPawnChange::TDialogPawnChange(const TKXUiContext& ctx, const TKXGoResourceMIX& resmix, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing),
      change_type(KXIC_PIECE_QUEEN),
      img_color(KXIC_COL_WHITE),
      ctx_(ctx),
      resmix_(resmix) {
    setObjectName(QStringLiteral("DialogPawnChange"));
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    setS_WinIconMinEnable(false);
    resize(QSize(kClientW, kClientH) + QSize(10, 36));
    setFixedSize(size());
    to_ReAlign();
    Panel_Base = new QWidget(Panel_SPF_ContBase);
    Panel_Base->setObjectName(QStringLiteral("Panel_Base"));
    Panel_Base->setGeometry(0, 0, kClientW, kClientH);
    Image_Base = new ImageControl(Panel_Base);
    Image_Base->setObjectName(QStringLiteral("Image_Base"));
    Image_Base->setGeometry(Panel_Base->rect());
    // Four boxes of 76 leave 400 - 304 = 96 pixels for five gaps, 19 each by integer division. The
    // boxes therefore start at 19, 114, 209 and 304.
    const int gap = (kClientW - 4 * kPieceSide) / 5;
    // Pictures and labels are paired by index in the loop below, so both arrays must list the
    // pieces in the same order.
    const std::array<std::pair<BoardPictureLayer**, const char*>, 4> images{{{&Image_Queen, "Image_Queen"},
                                                                             {&Image_Bishop, "Image_Bishop"},
                                                                             {&Image_Knight, "Image_Knight"},
                                                                             {&Image_Rook, "Image_Rook"}}};
    const std::array<std::pair<QLabel**, const char*>, 4> labels{{{&Label_Queen, "Label_Queen"},
                                                                  {&Label_BiShop, "Label_BiShop"},
                                                                  {&Label_Knight, "Label_Knight"},
                                                                  {&Label_Rook, "Label_Rook"}}};
    for (size_t i = 0; i < 4; ++i) {
        const int left = gap + int(i) * (kPieceSide + gap);
        auto* image = new BoardPictureLayer(Panel_Base);
        image->setObjectName(QLatin1String(images[i].second));
        image->setGeometry(left, kUprightTop, kPieceSide, kPieceBottom - kUprightTop);
        image->setCursor(Qt::PointingHandCursor);
        *images[i].first = image;
        auto* label = new TKXPlainLabel(Panel_Base);
        label->setObjectName(QLatin1String(labels[i].second));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left - gap / 2, kPieceBottom + 6, kPieceSide + gap, 24);
        *labels[i].first = label;
    }
    // Wraps a handler so that it runs on a left press only; the hook holds its own copy of the
    // function.
    const auto click = [](std::function<void()> f) {
        BoardLayerMouseHooks hooks;
        hooks.onPress = [f](QMouseEvent& e) {
            if (e.button() == Qt::LeftButton) f();
        };
        return hooks;
    };
    Image_Queen->setMouseHooks(click([this] { Image_QueenClick(); }));
    Image_Bishop->setMouseHooks(click([this] { Image_BishopClick(); }));
    Image_Knight->setMouseHooks(click([this] { Image_KnightClick(); }));
    Image_Rook->setMouseHooks(click([this] { Image_RookClick(); }));
    Btn_Ok = new TKXImgGdiBitBtn(Panel_Base);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setGeometry((kClientW - 110) / 2, kClientH - 48, 110, 34);
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDialogPawnChange::Btn_OkClick);
    // Comes last because FormCreate uses the labels, the pictures and the button made above.
    FormCreate();
}

// Also resets the choice to queen and the colour to white, so set_StoneCol has to be called after
// it, as the asker does. The drawing stays at the end because it copies the finished background
// and needs the final box sizes.
void TDialogPawnChange::FormCreate() {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Panel_Base->setFont(ctx_.fonts.SFT_BIG.font);
    setS_Title(ctx_.text("CAP_ICHST_PWCMSG"));
    setS_SkinBakImg(ctx_.skin);
    setS_SBkImgDwStyle(ctx_.skinStyle);
    load_DftIconFromRes(ctx_.title);
    Label_Queen->setText(ctx_.text("CAP_ICHSST_WH"));
    Label_BiShop->setText(ctx_.text("CAP_ICHSST_XG"));
    Label_Knight->setText(ctx_.text("CAP_ICHSST_MA"));
    Label_Rook->setText(ctx_.text("CAP_ICHSST_CE"));
    Btn_Ok->setCaption(ctx_.text("CAP_OK"));
    TKXGoDrawUtil::set_GdiBtnSkin_LightB(Btn_Ok, ctx_.pictures, ctx_.fonts.SFT_BIG, false);
    const QList<QImage>& backs = ctx_.pictures.bak_bmpList;
    if (backs.size() > kBackgroundPicture) {
        TKXGoDrawUtil::draw_BakImg(Image_Base, backs[kBackgroundPicture]);
    } else {
        Image_Base->resizedPicture(QColor(236, 226, 204));
    }
    // Flat pieces get the lower box, from 60 to 133; upright ones keep the 109 pixels from 24 to
    // 133 set in the constructor.
    if (!resmix_.IC_IsStone3D)
        for (BoardPictureLayer* image : {Image_Queen, Image_Bishop, Image_Knight, Image_Rook})
            image->setGeometry(image->x(), kFlatTop, image->width(), kFlatHeight);
    change_type = KXIC_PIECE_QUEEN;
    img_color = KXIC_COL_WHITE;
    drawPieces();
}

// Values other than white and black are ignored, because drawPiece computes a picture index from
// the colour.
void TDialogPawnChange::set_StoneCol(qint32 stcol) {
    if (stcol == img_color || (stcol != KXIC_COL_WHITE && stcol != KXIC_COL_BLACK)) return;
    img_color = stcol;
    drawPieces();
}

// A new choice changes two frames, the old one and the new one; redrawing all four covers both.
void TDialogPawnChange::choose(qint32 kind) {
    if (kind == change_type) return;
    change_type = kind;
    drawPieces();
}

void TDialogPawnChange::Btn_OkClick() { done(kResultOk); }

void TDialogPawnChange::drawPieces() {
    ++drawCount;
    drawPiece(Image_Queen, KXIC_PIECE_QUEEN);
    drawPiece(Image_Bishop, KXIC_PIECE_BISHOP);
    drawPiece(Image_Knight, KXIC_PIECE_KNIGHT);
    drawPiece(Image_Rook, KXIC_PIECE_ROOK);
}

// Paints background, frame and piece in that order into the layer's own picture. Without a
// matching piece picture the frame still appears, so the choice stays visible and clickable.
void TDialogPawnChange::drawPiece(BoardPictureLayer* image, qint32 kind) {
    QImage& pic = image->resetPicture(image->size());
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background behind the image, so the piece stands on it.
    const QImage& back = Image_Base->picture();
    // The layer's geometry serves directly as the source area, since Image_Base fills the same
    // parent from its origin.
    if (!back.isNull()) p.drawImage(QPoint(0, 0), back, image->geometry());
    p.setPen(QPen(kind == change_type ? kChosen : kOther, 2));
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on the line, so the inset of 1 keeps the whole frame inside the
    // picture.
    p.drawRect(QRectF(1, 1, pic.width() - 2, pic.height() - 2));
    const QList<QList<QImage>>& sets = resmix_.IC_IsStone3D ? resmix_.IC_3DStoneList : resmix_.IC_PtStoneList;
    const int setIndex = resmix_.IC_IsStone3D ? resmix_.IC_NowStImg3DIdx : resmix_.IC_NowStImg2DIdx;
    // Each colour takes six consecutive pictures ordered by kind, with kinds counted from 1.
    // Colour 2 and kind 5 give 6 + 5 - 1 = 10.
    const int index = (img_color - 1) * 6 + kind - 1;
    if (!sets.isEmpty()) {
        // The clamp turns a set number out of range into the nearest existing set. It needs the
        // emptiness test before it, as an empty list would make the upper bound -1.
        const QList<QImage>& set = sets[std::clamp(setIndex, 0, int(sets.size()) - 1)];
        if (index < set.size() && !set[index].isNull()) {
            // A picture keeps its proportions at the foot of a taller box.
            const QRect box = pic.rect().adjusted(4, 4, -4, -4);
            const QSize size = set[index].size().scaled(box.size(), Qt::KeepAspectRatio);
            // QRect::bottom() is the last row inside the box, hence the + 1. In a box 68 wide
            // starting at 4 the centre is 37, so a picture 68 wide starts at 37 - 34 + 1 = 4.
            p.drawImage(QRect(QPoint(box.center().x() - size.width() / 2 + 1, box.bottom() + 1 - size.height()), size),
                        set[index]);
        }
    }
    // The painter has to let go of the picture before the layer is told that it changed.
    p.end();
    image->changed();
}

// Blocks until the dialog closes and returns the marked kind without looking at how it was closed.
// Closing without OK thus still gives a piece, the queen if nothing was clicked.
qint32 TKXICPromotionDialogAsker::ask_PawnChange(QWidget* owner, qint32 stcol) {
    TDialogPawnChange dlg(ctx_, resmix_, owner ? owner->window() : nullptr);
    dlg.set_StoneCol(stcol);
    // Without an owner the dialog has no parent and is not moved.
    if (QWidget* top = owner ? owner->window() : nullptr) dlg.move(top->geometry().center() - dlg.rect().center());
    dlg.exec();
    return dlg.change_type;
}

}  // namespace ichess
