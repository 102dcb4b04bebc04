#include "GtpEngine.h"

namespace testsupport {

GtpEngine::GtpEngine(const QString& program, const QStringList& args) {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(program, args);
    process_.waitForStarted(10000);
}

GtpEngine::~GtpEngine() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("quit\n");
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

bool GtpEngine::isRunning() const { return process_.state() == QProcess::Running; }

std::optional<QString> GtpEngine::command(const QString& line) {
    error_.clear();
    if (!isRunning()) {
        error_ = QStringLiteral("engine not running");
        return std::nullopt;
    }
    process_.write(line.toUtf8() + '\n');
    // An answer ends with an empty line.
    QByteArray answer;
    while (!answer.endsWith("\n\n")) {
        if (!process_.canReadLine() && !process_.waitForReadyRead(30000)) {
            error_ = QStringLiteral("no answer to: ") + line;
            return std::nullopt;
        }
        answer += process_.readAll();
    }
    const QString text = QString::fromUtf8(answer).trimmed();
    const QString body = text.mid(1).trimmed();
    if (text.startsWith(u'=')) return body;
    error_ = body;
    return std::nullopt;
}

QString GtpEngine::vertex(int x, int y, int size) {
    static const char letters[] = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
    return QString(QChar::fromLatin1(letters[x])) + QString::number(size - y);
}

bool GtpEngine::parseVertex(const QString& text, int size, int* x, int* y) {
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNOPQRSTUVWXYZ");
    const QString t = text.trimmed().toUpper();
    if (t.size() < 2) return false;
    const int col = static_cast<int>(letters.indexOf(t[0]));
    bool ok = false;
    const int row = t.mid(1).toInt(&ok);
    if (col < 0 || col >= size || !ok || row < 1 || row > size) return false;
    *x = col;
    *y = size - row;
    return true;
}

}  // namespace testsupport
