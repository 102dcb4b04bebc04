#include "ResultMargin.h"

#include <QString>

#include <cmath>

namespace {

// A margin larger than the board's points is no margin of a count.
constexpr double kMaxMargin = 19 * 19;

}  // namespace

std::optional<double> readResultMargin(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > kMaxMargin) return std::nullopt;
    return v;
}
