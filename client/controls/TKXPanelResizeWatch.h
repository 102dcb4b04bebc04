#pragma once

// Calls back after each resize of a panel (the board panels of the record
// rooms lay their boards out again).

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

class TKXPanelResizeWatch final : public QObject {
public:
    TKXPanelResizeWatch(QWidget& panel, std::function<void(QSize)> resized)
        : QObject(&panel), resized_(std::move(resized)) {
        panel.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) resized_(static_cast<QWidget*>(watched)->size());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QSize)> resized_;
};
