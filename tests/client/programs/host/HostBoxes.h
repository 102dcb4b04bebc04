#pragma once

// Message and question boxes of a program under test: every text is kept;
// a question is answered OK unless the test asked for another answer to
// questions holding a given text.

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGoSoundOutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace programs {

class HostBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        shown << request.text;
        if (!next_.isEmpty()) return next_.takeFirst();
        for (const auto& [part, answer] : answers_)
            if (request.text.contains(part)) return answer;
        return kOk;
    }
    // Questions holding part get answer (1 OK, 2 cancel) from now on.
    void answer(const QString& part, int answer) { answers_.append({part, answer}); }
    // The next box, whatever it asks, gets answer.
    void answerNext(int answer) { next_.append(answer); }

    static constexpr int kOk = 1;
    QStringList shown;

private:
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
