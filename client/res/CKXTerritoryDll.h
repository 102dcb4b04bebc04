#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The Go position-judgment engine, loaded by file name from the program
// folder for every estimate and freed right after it, so that each estimate
// starts from a freshly started engine.
namespace territory {

inline constexpr const char* kEngineFileName = "libNuvrad.so";

// Loads the engine library and frees it again; true when it loads.
bool probeEngine(const QString& folder);

// The estimate of a position: board holds size x size points (row after row,
// point y * size + x) with 1 black, 2 white, 0 empty; size is 9, 13 or 19.
// On success estimate holds per point 1 Black, -1 White, 0 neither. A missing
// library or export, a refused start, size or position, or a failed
// calculation gives false and an empty estimate.
bool judge(const QString& folder, const QList<qint32>& board, int size, QList<qint32>& estimate);

// The same estimate as bytes: 1 Black, 2 White, 0 neither; all 0 on failure.
bool judge(const QString& folder, const QList<qint32>& board, int size, QByteArray& estimate);

}  // namespace territory
