#include "KeptDialogs.h"

#include <QEvent>

#include <algorithm>

namespace {

void freeNow(QPointer<QWidget>& dlg) {
    // Owned by the manager: freeing it is the manager's to do.
    std::unique_ptr<QWidget> owned(dlg.data());
    dlg.clear();
}

}  // namespace

KeptDialogs::~KeptDialogs() {
    for (auto& [key, dlg] : dialogs_) freeNow(dlg);
    for (auto& dlg : released_) freeNow(dlg);
}

QWidget* KeptDialogs::get(int key) const {
    const auto it = dialogs_.find(key);
    return it == dialogs_.end() ? nullptr : it->second.data();
}

void KeptDialogs::put(int key, std::unique_ptr<QWidget> dlg) {
    if (!dlg) return;
    // The manager decides when the dialog is freed, not its close.
    dlg->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogs_[key] = dlg.release();
}

bool KeptDialogs::release(int key) {
    const auto it = dialogs_.find(key);
    if (it == dialogs_.end()) return false;
    std::unique_ptr<QWidget> dlg(it->second.data());
    dialogs_.erase(it);
    if (!dlg) return false;
    releaseLater(std::move(dlg));
    return true;
}

void KeptDialogs::releaseAll() {
    for (auto& dlg : takeAll()) releaseLater(std::move(dlg));
}

std::vector<std::unique_ptr<QWidget>> KeptDialogs::takeAll() {
    std::vector<std::unique_ptr<QWidget>> all;
    for (auto& [key, dlg] : dialogs_) {
        if (dlg) all.emplace_back(dlg.data());
    }
    dialogs_.clear();
    return all;
}

void KeptDialogs::releaseLater(std::unique_ptr<QWidget> dlg) {
    if (!dlg) return;
    released_.removeAll(QPointer<QWidget>());
    QWidget* raw = dlg.release();
    released_.append(raw);
    raw->deleteLater();
}

int KeptDialogs::count() const {
    return int(std::count_if(dialogs_.begin(), dialogs_.end(), [](const auto& e) { return !e.second.isNull(); }));
}

std::vector<std::pair<int, QWidget*>> KeptDialogs::entries() const {
    std::vector<std::pair<int, QWidget*>> list;
    for (const auto& [key, dlg] : dialogs_) {
        if (dlg) list.emplace_back(key, dlg.data());
    }
    return list;
}

QList<QPointer<QWidget>> KeptDialogs::dialogs() const {
    QList<QPointer<QWidget>> list;
    for (const auto& [key, dlg] : dialogs_) {
        if (dlg) list.append(dlg);
    }
    return list;
}

void HotKeyHiding::hideShown(const QList<QPointer<QWidget>>& dialogs) {
    for (const QPointer<QWidget>& dlg : dialogs) {
        guardedDialogStep([&] {
            if (!dlg || !dlg->isVisible()) return;
            dlg->hide();
            if (!hidden_.contains(dlg)) hidden_.append(dlg);
        });
    }
}

void HotKeyHiding::showAgain(const QList<QPointer<QWidget>>& stillKept) {
    for (const QPointer<QWidget>& dlg : stillKept) {
        guardedDialogStep([&] {
            if (dlg && !dlg->isVisible() && hidden_.contains(dlg)) dlg->show();
        });
    }
    hidden_.clear();
}

bool isStayOnTop(const QWidget& dlg) { return dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

namespace {

// Eats the show event of a window shown again after its flags changed: the
// window comes back as it was, not as if it were opened anew (a wizard
// would go back to its first page, a form clear its fields).
class SameWindowAgain final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Show; }
};

}  // namespace

void setStayOnTop(QWidget& dlg, bool ontop) {
    if (isStayOnTop(dlg) == ontop) return;
    const bool shown = dlg.isVisible();
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, ontop);
    if (!shown) return;
    SameWindowAgain filter;
    dlg.installEventFilter(&filter);
    dlg.show();  // changing the flags hides a window
}
