#pragma once

// The program's own language list, so that pictures and messages of a test
// show the real texts. The first line of a key wins, as in the program.

#include "TestSupport.h"

#include "platform/LanguageTexts.h"

#include <QSet>

namespace testsupport {

inline void loadLanguageList(platform::MapLanguageTexts& lang) {
    const QByteArray bytes = readFile(sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
    QSet<QString> seen;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;
        const QString key = QString::fromUtf8(line.left(eq)).toUpper();
        if (seen.contains(key)) continue;
        seen.insert(key);
        lang.set(key, QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
}

}  // namespace testsupport
