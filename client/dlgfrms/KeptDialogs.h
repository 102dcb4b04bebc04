#pragma once

// Dialogs that a manager owns under integer keys. A dialog destroyed by
// someone else drops out by itself. Removing a dialog frees it through the
// event loop (deleteLater), never at once, so a dialog whose own close
// handling led to its removal is not destroyed while that handling runs.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class KeptDialogs {
public:
    KeptDialogs() = default;
    KeptDialogs(const KeptDialogs&) = delete;
    KeptDialogs& operator=(const KeptDialogs&) = delete;
    // Frees at once what is still held or waiting to be freed.
    ~KeptDialogs();

    QWidget* get(int key) const;
    bool contains(int key) const { return get(key) != nullptr; }
    // Stores dlg under a key that holds no dialog.
    void put(int key, std::unique_ptr<QWidget> dlg);
    // Removes the dialog of key and frees it through the event loop; false
    // when there was none.
    bool release(int key);
    // Removes every dialog and frees them through the event loop.
    void releaseAll();
    // Removes every dialog and hands them over, in key order.
    std::vector<std::unique_ptr<QWidget>> takeAll();
    // Frees a dialog through the event loop.
    void releaseLater(std::unique_ptr<QWidget> dlg);

    int count() const;
    bool isEmpty() const { return count() == 0; }
    // The held dialogs with their keys, in key order.
    std::vector<std::pair<int, QWidget*>> entries() const;
    QList<QPointer<QWidget>> dialogs() const;

private:
    std::map<int, QPointer<QWidget>> dialogs_;
    QList<QPointer<QWidget>> released_;  // deleteLater pending
};

// The hot key's hiding of kept dialogs: a dialog is hidden only when shown,
// and shown again only when the hot key hid it and it is still kept.
class HotKeyHiding {
public:
    void hideShown(const QList<QPointer<QWidget>>& dialogs);
    void showAgain(const QList<QPointer<QWidget>>& stillKept);

private:
    QList<QPointer<QWidget>> hidden_;
};

// Runs step for one dialog; a failure there does not stop the others.
template <typename Step>
void guardedDialogStep(Step&& step) {
    try {
        step();
    } catch (...) {}
}

// Puts a window into or out of the stay-on-top state; a shown window stays shown.
void setStayOnTop(QWidget& dlg, bool ontop);
bool isStayOnTop(const QWidget& dlg);
