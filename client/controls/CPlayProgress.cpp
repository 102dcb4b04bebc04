/*
 * Shows a loaded and a played range as two stretched images inside a frame, with a thumb that can
 * be dragged. Positions become pixels through FTickSize, the pixels per unit, which is recomputed
 * when the widget is resized or the range changes. Mouse events reach the thumb, whose callbacks
 * lead to dragStep and dragEnded in the bar. During a drag only pixels and ThumbPos change; the
 * played position is settled on release.
 */
#include "CPlayProgress.h"

#include <QEnterEvent>
#include <QFrame>
#include <QMouseEvent>

TLnMoveImage::TLnMoveImage(QWidget* parent) : ImageControl(parent) {}

void TLnMoveImage::setNormal(const QImage& pic) {
    FPictureNormal = pic;
    FPicture = pic;
    ChangeImg();
}

void TLnMoveImage::dragStart(QPoint global) {
    OldPoint = global;
    bMouseDown = true;
}

void TLnMoveImage::dragMove(QPoint global) {
    // A purely vertical move is ignored and leaves OldPoint alone, so its dy is included in the
    // next step that has a horizontal part.
    if (!bMouseDown || global.x() == OldPoint.x()) return;
    if (onDragStep) onDragStep(global.x() - OldPoint.x(), global.y() - OldPoint.y());
    OldPoint = global;
}

void TLnMoveImage::dragEnd() {
    if (!bMouseDown) return;
    bMouseDown = false;
    if (onDragEnd) onDragEnd();
}

// Global coordinates are needed because the thumb moves under the pointer during a drag, which
// would shift local ones.
void TLnMoveImage::mousePressEvent(QMouseEvent* e) { dragStart(e->globalPosition().toPoint()); }
void TLnMoveImage::mouseMoveEvent(QMouseEvent* e) { dragMove(e->globalPosition().toPoint()); }
void TLnMoveImage::mouseReleaseEvent(QMouseEvent*) { dragEnd(); }

void TLnMoveImage::enterEvent(QEnterEvent*) {
    bMouseIn = true;
    if (!FPictureHot.isNull()) {
        FPicture = FPictureHot;
        ChangeImg();
    }
}

void TLnMoveImage::leaveEvent(QEvent*) {
    bMouseIn = false;
    FPicture = FPictureNormal;
    ChangeImg();
}

TPlayProgress::TPlayProgress(QWidget* parent)
    : QWidget(parent),
      FBevel(new QFrame(this)),
      FImgLoad(new ImageControl(this)),
      FImgPlay(new ImageControl(this)),
      FThumb(new TLnMoveImage(this)) {
    FBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    FBevel->setGeometry(5, 5, 190, 10);
    for (ImageControl* img : {FImgLoad, FImgPlay}) {
        img->setStretch(true);
        img->setTransparent(FTransparent);
        img->setGeometry(6, 6, 0, 8);
    }
    FThumb->setTransparent(true);
    FThumb->setGeometry(0, 0, 10, 16);
    resize(200, 16);
}

void TPlayProgress::setPictureLoad(const QImage& pic) {
    FImgLoad->setPicture(pic);
    // Only the height follows the picture; the width expresses the loaded range.
    FImgLoad->resize(FImgLoad->width(), pic.height());
    layoutParts();
}

void TPlayProgress::setPicturePlay(const QImage& pic) {
    FImgPlay->setPicture(pic);
    FImgPlay->resize(FImgPlay->width(), pic.height());
    layoutParts();
}

void TPlayProgress::setPictureThumbNormal(const QImage& pic) {
    FThumb->setNormal(pic);
    if (!pic.isNull()) FThumb->resize(pic.width(), height());
    layoutParts();
}

void TPlayProgress::setInnerBoxVisible(bool on) { FBevel->setVisible(on); }

void TPlayProgress::setTransparent(bool on) {
    if (on == FTransparent) return;
    FTransparent = on;
    for (ImageControl* img : {FImgLoad, FImgPlay, static_cast<ImageControl*>(FThumb)}) img->setTransparent(on);
}

// Centres the frame on the thumb's height and insets it by half a thumb at both ends. With a thumb
// of 10 by 16, an image height of 8 and a bar 200 wide, the frame lies at 5, 3 and measures 190 by
// 10.
void TPlayProgress::layoutParts() {
    const int boxLeft = FThumb->width() / 2;
    const int boxWidth = width() - FThumb->width();
    const int boxHeight = FImgPlay->height() + 2;
    const int boxTop = (FThumb->height() - boxHeight) / 2;
    FBevel->setGeometry(boxLeft, boxTop, boxWidth, boxHeight);
    FImgLoad->move(boxLeft + 1, boxTop + 1);
    FImgPlay->move(boxLeft + 1, boxTop + 1);
}

void TPlayProgress::applyWidths() {
    loadWidth_ = static_cast<int>(FLoad * FTickSize);
    playWidth_ = static_cast<int>(FPlay * FTickSize);
    FImgLoad->resize(loadWidth_, FImgLoad->height());
    FImgPlay->resize(playWidth_, FImgPlay->height());
    FThumb->move(playWidth_, FThumb->y());
}

void TPlayProgress::resizeEvent(QResizeEvent*) {
    if (firstResize_) {
        firstResize_ = false;
        FThumb->onDragStep = [this](int dx, int) { dragStep(dx); };
        FThumb->onDragEnd = [this] { dragEnded(); };
    }
    // The order matters: layoutParts uses the thumb's height and sets the frame's width, from
    // which FTickSize is then computed.
    FThumb->resize(FThumb->width(), height());
    FThumb->ChangeImg();
    layoutParts();
    FTickSize = static_cast<float>(FBevel->width() - 2) / static_cast<float>(FMax - FMin);
    applyWidths();
}

void TPlayProgress::setPositions(int mn, int mx, int load, int play) {
    if (mn < 0) mn = 0;
    // Keeps the range at least one unit wide, so the division for FTickSize never has a zero
    // divisor: 5 to 5 becomes 5 to 6.
    if (mn >= mx) mx = mn + 1;
    load = qBound(mn, load, mx);
    play = qBound(mn, play, mx);
    // The loaded range limits playing only if a load picture is set; dragStep applies the same
    // condition.
    if (!FImgLoad->picture().isNull() && play > load) play = load;
    if (mn != FMin || mx != FMax) {
        FMin = mn;
        FMax = mx;
        FTickSize = static_cast<float>(FBevel->width() - 2) / static_cast<float>(FMax - FMin);
        applyWidths();
    }
    if (load != FLoad) {
        FLoad = load;
        applyWidths();
    }
    if (play != FPlay) {
        FPlay = play;
        ThumbPos = play;
        applyWidths();
        // Clearing the flag here makes a release emit either OnPlayPosChanged, if the position
        // changed, or OnSMouseUp below, but not both.
        if (is_sMouseUp) {
            is_sMouseUp = false;
            emit OnPlayPosChanged();
        }
    }
    if (is_sMouseUp) {
        is_sMouseUp = false;
        emit OnSMouseUp();
    }
}

void TPlayProgress::dragStep(int dx) {
    const int left = FThumb->x() + dx;
    if (left < 0 || left > static_cast<int>(FMax * FTickSize)) return;
    if (!FImgLoad->picture().isNull() && left > static_cast<int>(FLoad * FTickSize)) return;
    FThumb->move(left, FThumb->y());
    playWidth_ = left;
    FImgPlay->resize(left, FImgPlay->height());
    ThumbPos = FTickSize > 0 ? static_cast<int>(playWidth_ / FTickSize) : 0;
    emit OnThumbDraged();
}

void TPlayProgress::dragEnded() {
    // Must be set before the position is applied, since setPositions reads it to choose the
    // signal.
    is_sMouseUp = true;
    // A thumb back at the played position keeps it (pixels do not round-trip exactly).
    const bool moved = playWidth_ != static_cast<int>(FPlay * FTickSize);
    // At 1.88 pixels per unit, position 51 lies at pixel 95, which converts back to 50. Comparing
    // pixels first keeps 51 when the thumb has not really moved.
    setPosPlay(moved && FTickSize > 0 ? static_cast<int>(playWidth_ / FTickSize) : FPlay);
}
