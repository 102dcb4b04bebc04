#pragma once

// Two small widgets that board painters stack over a board: a picture layer
// and the top input layer. Neither knows anything of a game.

#include <QImage>
#include <QWidget>

#include <functional>

class QMouseEvent;
class QPainter;

// Shows a picture owned elsewhere and lets the mouse through to what lies
// above or below it. Repaints only what was invalidated.
class BoardImageLayer final : public QWidget {
public:
    explicit BoardImageLayer(QWidget* parent);
    // The picture to show; it must outlive the layer or be reset to null.
    void setSource(const QImage* picture) { picture_ = picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};

// The mouse and paint handlers of the top layer.
struct BoardInputHooks {
    std::function<void(QPainter&)> paint;
    std::function<void(QMouseEvent&)> press;
    std::function<void(QMouseEvent&)> move;
    std::function<void(QMouseEvent&)> release;
    std::function<void()> leave;
};

// The top layer: transparent, tracks the mouse and hands its events and its
// paint to the hooks.
class BoardInputLayer final : public QWidget {
public:
    explicit BoardInputLayer(QWidget* parent);
    BoardInputHooks hooks;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
