// perft GAME POSITION DEPTH
// Prints, as its last line, the number of leaf positions reached by legal
// moves from POSITION to DEPTH plies, using each game's own board model.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#ifdef MBNQ_HAVE_CCHESS
#include "client/cchess/core/CChessPerft.h"
#endif
#ifdef MBNQ_HAVE_ICHESS
#include "client/ichess/core/IChessPerft.h"
#endif
#ifdef MBNQ_HAVE_DRAUGHTS
#include "client/draughts/core/DraughtsPerft.h"
#endif

namespace {

using PerftFunction = std::function<std::optional<quint64>(const QString&, int, QString*)>;

std::map<QString, PerftFunction> games() {
    std::map<QString, PerftFunction> table;
#ifdef MBNQ_HAVE_CCHESS
    table[QStringLiteral("cchess")] = cchess::perftFromFen;
#endif
#ifdef MBNQ_HAVE_ICHESS
    table[QStringLiteral("ichess")] = ichess::perftFromFen;
#endif
#ifdef MBNQ_HAVE_DRAUGHTS
    table[QStringLiteral("draughts")] = draughts::perftFromFen;
#endif
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto table = games();
    QTextStream err(stderr);
    if (args.size() != 4) {
        err << "usage: perft GAME POSITION DEPTH\ngames:";
        for (const auto& [name, fn] : table) err << ' ' << name;
        err << '\n';
        return 2;
    }
    const auto game = table.find(args[1]);
    if (game == table.end()) {
        err << "perft: unknown game " << args[1] << '\n';
        return 2;
    }
    bool ok = false;
    const int depth = args[3].toInt(&ok);
    if (!ok || depth < 0 || depth > 12) {
        err << "perft: depth must be 0 to 12\n";
        return 2;
    }
    QString error;
    QElapsedTimer timer;
    timer.start();
    const std::optional<quint64> nodes = game->second(args[2], depth, &error);
    const qint64 ms = timer.elapsed();
    if (!nodes) {
        err << "perft: " << error << '\n';
        return 1;
    }
    QTextStream out(stdout);
    const double seconds = static_cast<double>(ms) / 1000.0;
    out << "time " << ms << " ms";
    if (ms > 0) out << ", " << qint64(static_cast<double>(*nodes) / seconds) << " positions per second";
    out << '\n' << *nodes << '\n';
    return 0;
}
