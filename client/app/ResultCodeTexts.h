#pragma once

#include <QString>

namespace platform {
class LanguageTexts;
}

// What the main window does with the result code of a received message.
enum class ErrorDisplayKind {
    Nothing,
    AbnormalDisconnect,       // the abnormal-disconnection handling
    MessageBox,               // a message box with text
    MessageBoxStopAutoApply,  // a message box, then the hall's automatic game application stops
    EnableSearchMessageBox,   // the user-search buttons are enabled again, then a message box
    ContestMoneyError,        // the contest area's money-operation error handler takes the code
    ReloginQuery,             // a box without time-out: close, or return to the login
    MessageBoxEndIfHidden,    // a message box; the program ends when the main window is hidden
};

struct ErrorDisplay {
    ErrorDisplayKind kind = ErrorDisplayKind::Nothing;
    QString text;
    // The two buttons of ReloginQuery.
    QString closeCaption;
    QString reloginCaption;
};

// Result codes as texts of the language dictionary.
class ResultCodeTexts {
public:
    explicit ResultCodeTexts(const platform::LanguageTexts& lang) : lang_(lang) {}

    // What to show for the code of a received message of wire operation msghead.
    ErrorDisplay opt_Error(qint32 msghead, qint32 errorcode) const;
    // The text of a refusal code.
    QString get_ErrorResultString(qint32 errorcode) const;
    // The text of a lottery or reward-room code; empty for other codes.
    QString get_ErrRstStr_Loty(qint32 errorcode) const;

private:
    const platform::LanguageTexts& lang_;
};
