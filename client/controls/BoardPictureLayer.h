#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMouseEvent;
class QPainter;

// The handlers a board manager hooks on a picture layer: painting over the
// picture, and the mouse.
struct BoardLayerMouseHooks {
    std::function<void(QPainter&)> onPaint;
    std::function<void(QMouseEvent&)> onPress;
    std::function<void(QMouseEvent&)> onMove;
    std::function<void(QMouseEvent&)> onRelease;
    std::function<void()> onLeave;
};

// One picture layer of a game board: shows an ARGB picture (its own, or one
// owned elsewhere) at its natural size, repaints only the rectangles it is
// told changed, and either lets the mouse through or hands the mouse events
// to its hooks.
class BoardPictureLayer final : public QWidget {
public:
    explicit BoardPictureLayer(QWidget* parent);

    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    // A new picture of the given size, filled with the colour.
    QImage& resetPicture(QSize size, const QColor& fill = Qt::transparent);
    // Repaints a rectangle of the picture (all of it for a null one).
    void changed(const QRect& rect = QRect());
    // Shows a picture owned elsewhere instead of its own; it must outlive the
    // layer or be reset to null.
    void setSource(const QImage* picture) { source_ = picture; }

    // With mouse hooks the layer takes the mouse (and tracks it); without
    // them it lets the mouse through.
    void setMouseHooks(BoardLayerMouseHooks hooks);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage picture_;
    const QImage* source_ = nullptr;
    BoardLayerMouseHooks hooks_;
};

// A child widget that belongs to an object other than its parent: freed with
// that object unless the parent already freed it.
template <typename W>
class OwnedChildWidget {
public:
    explicit OwnedChildWidget(W* widget) : widget_(widget) {}
    ~OwnedChildWidget() { delete widget_.data(); }
    OwnedChildWidget(const OwnedChildWidget&) = delete;
    OwnedChildWidget& operator=(const OwnedChildWidget&) = delete;
    W* get() const { return widget_.data(); }
    W* operator->() const { return widget_.data(); }
    W& operator*() const { return *widget_; }

private:
    QPointer<W> widget_;
};
