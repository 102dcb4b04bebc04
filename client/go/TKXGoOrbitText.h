#pragma once

// The lines a territory estimate adds to an information text.

#include <QList>
#include <QStringList>

namespace platform {
class LanguageTexts;
}

// A separator, both sides' areas (the third and fourth count) and who leads
// by how much (a tie is white's lead of 0); nothing for fewer than four counts.
QStringList get_OrbitJudgeLines(const QList<int>& counts, const platform::LanguageTexts& texts);
