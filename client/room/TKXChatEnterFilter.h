#pragma once

// The rooms' chat edit: Enter or a double click sends the chat line, and the
// focus stays in the edit. Install on the edit (it becomes the parent).

#include <QObject>

#include <functional>

class TKXChatEnterFilter final : public QObject {
public:
    TKXChatEnterFilter(QObject* parent, std::function<void()> send);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> send_;
};
