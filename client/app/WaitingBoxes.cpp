#include "WaitingBoxes.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

bool sameBox(const TKXQueryRequest& a, const TKXQueryRequest& b) {
    return a.text == b.text && a.title == b.title && a.okCaption == b.okCaption && a.cancelCaption == b.cancelCaption &&
           a.showTime == b.showTime && a.onlyQuit == b.onlyQuit && a.notRemind == b.notRemind &&
           a.notRemindCaption == b.notRemindCaption;
}

}  // namespace

WaitingBoxes::WaitingBoxes(TKXQueryBoxes& boxes, std::function<bool()> busy) : boxes_(boxes), busy_(std::move(busy)) {}

int WaitingBoxes::ask(const TKXQueryRequest& request) {
    struct Open {
        std::vector<TKXQueryRequest>& onScreen;
        Open(std::vector<TKXQueryRequest>& s, const TKXQueryRequest& r) : onScreen(s) { onScreen.push_back(r); }
        ~Open() { onScreen.pop_back(); }
    };
    int answer = 0;
    {
        const Open open(onScreen_, request);
        answer = boxes_.ask(request);
    }
    if (onScreen_.empty() && !line_.empty()) schedule();
    return answer;
}

bool WaitingBoxes::post(const TKXQueryRequest& request, Answered answered) {
    const auto same = [&](const TKXQueryRequest& other) { return sameBox(other, request); };
    if (std::any_of(onScreen_.begin(), onScreen_.end(), same)) return false;
    if (std::any_of(line_.begin(), line_.end(), [&](const Waiting& w) { return same(w.request); })) return false;
    // A server that floods boxes gets its first ones shown; the rest are
    // dropped, so the line stays short and the window keeps answering.
    if (waiting() >= maxWaiting) return false;
    line_.push_back({request, std::move(answered)});
    line_.back().request.notRemind = nullptr;  // nobody waits for the tick
    schedule();
    return true;
}

void WaitingBoxes::messageHandled() {
    if (!line_.empty()) schedule();
}

void WaitingBoxes::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { showNext(); });
}

void WaitingBoxes::showNext() {
    scheduled_ = false;
    // Whatever holds the line now calls schedule() when it ends: the box
    // closing (ask) or the message handled (messageHandled).
    if (line_.empty() || mustWait()) return;
    Waiting next = std::move(line_.front());
    line_.pop_front();
    const int answer = ask(next.request);
    if (next.answered) next.answered(answer);
    if (!line_.empty()) schedule();
}
