#pragma once

#include <QString>

// One message or question for the user.
struct TKXQueryRequest {
    QString title;
    QString windowText;  // the window's own text when it differs from the title bar's
    QString text;
    QString okCaption;      // empty: the box's own
    QString cancelCaption;  // empty: the box's own
    int showTime = 24;      // seconds before the box refuses itself; negative: no countdown
    bool onlyQuit = false;  // a message: only the OK button
    // Not null: the box offers "do not remind me" (captioned notRemindCaption,
    // empty: the box's own) and stores here whether it was ticked.
    bool* notRemind = nullptr;
    QString notRemindCaption;
    // Raised by a dialog: the dialogs' box, its message in the big font.
    bool fromDialog = false;
};

// Shows message and question boxes; the answer is 1 for OK and 2 for cancel.
// Windows reach boxes through this so tests can answer them at once.
class TKXQueryBoxes {
public:
    virtual ~TKXQueryBoxes() = default;
    virtual int ask(const TKXQueryRequest& request) = 0;
};
