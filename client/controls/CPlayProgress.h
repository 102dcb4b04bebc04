#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ImageControl.h"

class QFrame;

// The track bar's thumb: a picture that changes while the cursor is over it
// and reports horizontal drag steps and the end of a drag to its bar.
class TLnMoveImage : public ImageControl {
    Q_OBJECT
public:
    explicit TLnMoveImage(QWidget* parent = nullptr);
    void ChangeImg() { setPicture(FPicture); }
    void setNormal(const QImage& pic);
    void setHot(const QImage& pic) { FPictureHot = pic; }

    // Where drag steps (dx, dy) and the drag's end go; unset until the bar first resizes.
    std::function<void(int dx, int dy)> onDragStep;
    std::function<void()> onDragEnd;

    // Drag handling by global cursor positions (the mouse events call these).
    void dragStart(QPoint global);
    void dragMove(QPoint global);
    void dragEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint OldPoint;
    bool bMouseDown = false;
    bool bMouseIn = false;
    QImage FPicture, FPictureNormal, FPictureHot;
};

// A picture track bar for replaying records: loaded part, played part and a
// thumb the user drags to a new position.
class TPlayProgress : public QWidget {
    Q_OBJECT
public:
    explicit TPlayProgress(QWidget* parent = nullptr);

    void setPictureLoad(const QImage& pic);
    void setPicturePlay(const QImage& pic);
    void setPictureThumbNormal(const QImage& pic);
    void setPictureThumbHot(const QImage& pic) { FThumb->setHot(pic); }
    void setToolTipText(const QString& text) { FThumb->setToolTip(text); }
    void setInnerBoxVisible(bool on);
    // The pictures drawn transparently; a change reaches the load and play
    // pictures and the thumb (which starts transparent whatever this says).
    bool Transparent() const { return FTransparent; }
    void setTransparent(bool on);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int PosLoad() const { return FLoad; }
    int PosPlay() const { return FPlay; }
    void setMin(int v) { setPositions(v, FMax, FLoad, FPlay); }
    void setMax(int v) { setPositions(FMin, v, FLoad, FPlay); }
    void setPosLoad(int v) { setPositions(FMin, FMax, v, FPlay); }
    void setPosPlay(int v) { setPositions(FMin, FMax, FLoad, v); }

    float tickSize() const { return FTickSize; }
    int ThumbPos = 0;
    TLnMoveImage* thumb() const { return FThumb; }
    int playWidth() const { return playWidth_; }

    void dragStep(int dx);
    void dragEnded();

signals:
    void OnPlayPosChanged();
    void OnThumbDraged();
    void OnSMouseUp();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPositions(int mn, int mx, int load, int play);
    void layoutParts();
    void applyWidths();

    QFrame* FBevel;
    int FMin = 0, FMax = 100, FPlay = 0, FLoad = 0;
    bool FTransparent = false;
    float FTickSize = 1.0f;
    ImageControl* FImgLoad;
    ImageControl* FImgPlay;
    TLnMoveImage* FThumb;
    bool is_sMouseUp = false;
    bool firstResize_ = true;
    int loadWidth_ = 0, playWidth_ = 0;
};
