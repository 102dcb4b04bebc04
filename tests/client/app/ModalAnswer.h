#pragma once

// Plays the user's part in the next modal dialog of a type once the main
// window shows it: a timer owned by owner looks for it and hands it over.

#include <QApplication>
#include <QTimer>

#include <functional>

namespace apptest {

template <class D>
void answerNextModal(QObject& owner, std::function<void(D&)> answer) {
    auto* timer = new QTimer(&owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            answer(*dlg);
        }
    });
    timer->start();
}

}  // namespace apptest
