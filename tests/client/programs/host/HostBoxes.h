#pragma once

// Message and question boxes of a program under test: every text is kept;
// a question is answered OK unless the test asked for another answer to
// questions holding a given text, or asked to hold such a question open
// (a nested loop, as a real modal box runs) until it releases it.

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QEventLoop>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace programs {

class HostBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        buttons << request.okCaption + u'/' + request.cancelCaption;
        if (!next_.isEmpty()) return next_.takeFirst();
        for (const std::shared_ptr<Hold>& held : holds_)
            if (request.text.contains(held->part)) return wait(held);
        for (const auto& [part, answer] : answers_)
            if (request.text.contains(part)) return answer;
        return kOk;
    }
    // Questions holding part get answer (1 OK, 2 cancel) from now on; the
    // latest answer for a part wins.
    void answer(const QString& part, int answer) { answers_.prepend({part, answer}); }
    // The next question holding part stays open until release.
    void hold(const QString& part) { holds_.append(std::make_shared<Hold>(Hold{part, {}, nullptr})); }
    // Answers the held question holding part, now or when it is asked.
    bool release(const QString& part, int answer) {
        for (const std::shared_ptr<Hold>& held : holds_)
            if (held->part == part && !held->answer) {
                held->answer = answer;
                if (held->loop) held->loop->quit();
                return true;
            }
        return false;
    }
    // The next box, whatever it asks, gets answer.
    void answerNext(int answer) { next_.append(answer); }

    static constexpr int kOk = 1;
    QStringList shown;
    // Each box's button captions, "OK/cancel" (an empty one: the box's own).
    QStringList buttons;

private:
    struct Hold {
        QString part;
        std::optional<int> answer;
        QEventLoop* loop;
    };

    int wait(std::shared_ptr<Hold> held) {
        if (!held->answer) {
            QEventLoop loop;
            held->loop = &loop;
            loop.exec();
            held->loop = nullptr;
        }
        holds_.removeOne(held);
        return *held->answer;
    }

    QList<std::shared_ptr<Hold>> holds_;
    QList<std::pair<QString, int>> answers_;
    QList<int> next_;
};

// The rooms' sounds: counted, never played.
class HostSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray&) override { ++played; }
    int played = 0;
};

}  // namespace programs
