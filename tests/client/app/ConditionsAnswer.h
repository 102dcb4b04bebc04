#pragma once

// Answers the Go conditions dialog of the main window, once it is shown
// modally, with given conditions.

#include "client/hall/CDialogGameRequest.h"
#include "client/model/TKXGOGameRuleInfo.h"

#include <QApplication>
#include <QTimer>

namespace apptest {

class ConditionsAnswer {
public:
    static constexpr int kAgreed = 1;
    explicit ConditionsAnswer(const TKXGOGameRuleInfo& rule) : rule_(rule) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dlg = qobject_cast<TDialogGameRequest*>(QApplication::activeModalWidget());
            if (!dlg) return;
            timer_.stop();
            dlg->set_Rule2(rule_);
            dlg->done(kAgreed);
            answered = true;
        });
        timer_.start(20);
    }
    bool answered = false;

private:
    TKXGOGameRuleInfo rule_;
    QTimer timer_;
};

}  // namespace apptest
