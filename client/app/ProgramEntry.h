#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The plain warning boxes of the program entry and the start-up chain, shown
// before any skinned window exists; tests answer them at once.
class EntryBoxes {
public:
    virtual ~EntryBoxes() = default;
    // A warning box with OK and Cancel; true when OK was chosen.
    virtual bool warnOkCancel(const QString& caption, const QString& text) = 0;
    // A warning box with OK.
    virtual void warnOk(const QString& caption, const QString& text) = 0;
    // Opens a web page in the default browser; false when none could open it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// Qt's own texts (file dialogs, standard buttons, edit menus) in Chinese: the
// translations Qt installs for its libraries, loaded into the application;
// the number of catalogues loaded (0 when Qt's translations are missing).
int install_QtTranslations(QCoreApplication& app);

// Where the window of one of several programs started together goes: slot
// is "I/N", the I-th of N places side by side across available, each as
// high as available and as wide as its N-th part, but never below minimum
// (then the places overlap, evenly spread). Nothing for a slot that is not
// of that form.
std::optional<QRect> windowSlot(const QString& slot, const QRect& available, const QSize& minimum);

// The files are incomplete: asks whether to open the download page, and opens it on OK.
void show_FileIncompleteBox(EntryBoxes& boxes);
// The same with prefix (a loader's error text) put directly before the question.
void show_FileIncompleteBox2(EntryBoxes& boxes, const QString& prefix);
void show_AppWarnMsgBox(EntryBoxes& boxes, const QString& text);

// What the entry hands to the main window.
struct TKXLaunchParams {
    bool launchFlag = false;  // parameter 1 is the launch token
    qint32 gameType = 0;      // 0 Go, 1 Chinese chess, 2 international chess, 3 draughts, 4 gomoku
    QString userId;
    QString loginKey;
    QString password;  // parameter 5, else empty; never written anywhere
};

enum class EntryOutcome {
    Run,                // create the main window with the parameters
    UpdaterStarted,     // three parameters or fewer: the updater runs; end
    UpdaterNotStarted,  // the updater is missing or would not start (a box said so); end
    SilentEnd,          // bad game type, or a client of the game type runs; end without a message
    FileIncomplete,     // the launch library or one of its exports is missing (a box said so); end
};

struct EntryDecision {
    EntryOutcome outcome = EntryOutcome::SilentEnd;
    TKXLaunchParams params;
};

// The program entry up to the creation of the main window, and its exit calls.
// Command line: TOKEN GAMETYPE USERID LOGINKEY [PASSWORD]; three parameters or
// fewer only start the updater.
class ProgramEntry {
public:
    static inline const QString kDownloadPage = QStringLiteral("https://tarnelo.example/download");

    // programFolder: the folder of the executable, where libKXGOHAS.so and
    // the updater lie.
    ProgramEntry(QString programFolder, EntryBoxes& boxes);

    // Puts a left-behind updater in place, checks the launch through
    // libKXGOHAS.so and, on Run, leaves the game type marked as running.
    // parameters are the command-line parameters without the program name.
    EntryDecision start(const QStringList& parameters);

    // After the message loop: tells the library that the client of gameType
    // ended. False (in silence) when the library cannot be loaded.
    bool finish(qint32 gameType);

private:
    EntryOutcome startUpdater();

    QString programFolder_;
    EntryBoxes& boxes_;
};
