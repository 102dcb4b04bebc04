/*
 * Estimates who owns each point of a Go position by replaying its stones into an engine library
 * loaded at run time. judge checks the input, loads the library, binds four exports, starts a
 * board, sets the stones and converts the resulting map. The EngineLibrary object spans all of
 * this, so every return after loading also unloads the library.
 */
#include "CKXTerritoryDll.h"

#include "engine/Nuvrad.h"

#include <QDir>
#include <QLibrary>

#include <cstdint>
#include <vector>

namespace territory {
namespace {

using nuvrad::exports::CalcTerritoryFn;
using nuvrad::exports::FirstInitialFn;
using nuvrad::exports::NewEventFn;
using nuvrad::exports::SetMoveFn;

// The engine library, unloaded when the estimate ends.
class EngineLibrary {
public:
    explicit EngineLibrary(const QString& folder) : library_(QDir(folder).filePath(QLatin1String(kEngineFileName))) {
        loaded_ = library_.load();
    }
    ~EngineLibrary() {
        if (loaded_) library_.unload();
    }
    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;

    bool loaded() const { return loaded_; }
    template <typename Fn>
    Fn bind(const char* name) {
        // Gives null for a missing export. The cast is unchecked, so Fn has to match the export's
        // real signature, and the pointer is good only while the library stays loaded.
        return reinterpret_cast<Fn>(library_.resolve(name));
    }

private:
    QLibrary library_;
    bool loaded_ = false;
};

bool isValidSize(int size) { return size == 9 || size == 13 || size == 19; }

// The engine's map: 1 Black, 2 White, 3 unsettled; an unsettled point counts for nobody.
qint32 estimateOf(std::int32_t engineValue) {
    switch (engineValue) {
    case 2: return -1;
    case 3: return 0;
    default: return engineValue;
    }
}

}  // namespace

bool probeEngine(const QString& folder) { return EngineLibrary(folder).loaded(); }

bool judge(const QString& folder, const QList<qint32>& board, int size, QList<qint32>& estimate) {
    estimate.clear();
    // The size is tested first, so size * size is at most 361 and cannot overflow.
    if (!isValidSize(size) || board.size() != size * size) return false;
    for (const qint32 v : board) {
        if (v < 0 || v > 2) return false;
    }
    EngineLibrary engine(folder);
    if (!engine.loaded()) return false;
    const auto firstInitial = engine.bind<FirstInitialFn>("FirstInitial");
    const auto newEvent = engine.bind<NewEventFn>("NewEvent");
    const auto setMove = engine.bind<SetMoveFn>("SetMove");
    const auto calcTerritory = engine.bind<CalcTerritoryFn>("CalcTerritory");
    if (!firstInitial || !newEvent || !setMove || !calcTerritory) return false;
    // Only the low byte counts as the answer: a result of 0x100 is taken as a refusal.
    if ((firstInitial() & 0xFF) == 0) return false;
    if (newEvent(size) == 0) return false;

    std::vector<std::int16_t> captured(static_cast<std::size_t>(size * size), 0);
    std::int32_t capturedCount = 0;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const qint32 v = board[y * size + x];
            // The 1-based column goes into the low byte and the 1-based row into the next one: x =
            // 2, y = 3 gives 3 | (4 << 8) = 1027.
            if (v != 0) setMove((x + 1) | ((y + 1) << 8), v, &capturedCount, captured.data());
        }
    }

    std::vector<std::int32_t> map(static_cast<std::size_t>(size * size), 0);
    if (calcTerritory(map.data()) == 0) return false;
    estimate.reserve(size * size);
    for (const std::int32_t v : map) estimate.append(estimateOf(v));
    return true;
}

bool judge(const QString& folder, const QList<qint32>& board, int size, QByteArray& estimate) {
    QList<qint32> values;
    const bool ok = judge(folder, board, size, values);
    const qsizetype points = isValidSize(size) ? size * size : 0;
    // Filled before ok is tested, so a failure at size 9 still gives 81 zero bytes; an invalid
    // size gives an empty array.
    estimate = QByteArray(points, '\0');
    if (!ok) return false;
    for (qsizetype k = 0; k < points; ++k) estimate[k] = static_cast<char>(values[k] > 0 ? 1 : values[k] < 0 ? 2 : 0);
    return true;
}

}  // namespace territory
