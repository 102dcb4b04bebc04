#pragma once

#include <QProcess>
#include <QString>

#include <optional>

namespace testsupport {

// A GTP engine (GNU Go in "--mode gtp") run as a child process, for
// differential tests. Points are GTP vertices ("D4"; no letter I).
class GtpEngine {
public:
    // Starts program with args; isRunning() tells whether it started.
    explicit GtpEngine(const QString& program = QStringLiteral("gnugo"),
                       const QStringList& args = {QStringLiteral("--mode"), QStringLiteral("gtp")});
    ~GtpEngine();
    GtpEngine(const GtpEngine&) = delete;
    GtpEngine& operator=(const GtpEngine&) = delete;

    bool isRunning() const;

    // Sends one command; the answer's text without "= " or "? ", or nullopt
    // when the engine answered with an error (errorText() then holds it).
    std::optional<QString> command(const QString& line);
    const QString& errorText() const { return error_; }

    // Vertex text for 0-based (x, y), y counted from the top row as the
    // client's boards do, and back.
    static QString vertex(int x, int y, int size);
    static bool parseVertex(const QString& text, int size, int* x, int* y);

private:
    QProcess process_;
    QString error_;
};

}  // namespace testsupport
