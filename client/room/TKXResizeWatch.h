#pragma once

// Runs a function after every resize of a watched widget; it lives as the
// widget's child and goes with it. Rooms use it to fit their boards.

#include <QObject>

#include <functional>

class QWidget;

class TKXResizeWatch final : public QObject {
public:
    TKXResizeWatch(QWidget* watched, std::function<void()> onResize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onResize_;
};
