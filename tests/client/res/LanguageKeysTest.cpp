// Every language key the client's code asks for has a text in our language
// list. Keys are found by scanning the sources under client/ for key-shaped
// literals ("CAP_PWD"); the families below are keys of other lists or of the
// settings file, and the table adds keys the code builds from parts.

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Key-shaped literals that are not language keys: settings-file keys, web
// addresses, registration and rule lists, the program's environment variables,
// the object names of web panes and menus, the upload's settings section, the
// contest registration attachments' list.
const char* const kOtherFamilies[] = {"APSKIN_", "FNT_",   "INFO_",       "RMSD_",       "CT_",      "SX_",
                                      "NTURL_",  "PGSZ_",  "SDBF",        "TKXNMACT_",   "MBNQ_",    "WBS_",
                                      "WB_",     "PMU_",   "R_UsOptMenu", "KXGO_UPLOAD", "UP_TOKEN", "CTRGAT_",
                                      "MN_Rd_",  "MN_BK_", "MN_WT_"};

// Language keys the code builds at run time.
const char* const kBuiltKeys[] = {"SMIL_CMD_0001", "SMIL_CMD_0002", "SMIL_CMD_0003", "SMIL_CMD_0004", "SMIL_CMD_0005",
                                  "SMIL_CMD_0006", "SMIL_CMD_0007", "SMIL_CMD_0008", "SMIL_CMD_0009", "SMIL_CMD_0010",
                                  "SMIL_CMD_0011", "SMIL_CMD_0015", "SMIL_CMD_0020", "SMIL_CMD_0021", "SMIL_CMD_0022",
                                  "SMIL_CMD_0023", "SMIL_CMD_0024", "SMIL_CMD_0025", "SMIL_CMD_0026"};

bool isOtherFamily(const QString& key) {
    for (const char* prefix : kOtherFamilies)
        if (key.startsWith(QLatin1String(prefix))) return true;
    return false;
}

QSet<QString> keysAskedFor() {
    static const QRegularExpression literal(QStringLiteral("\"([A-Z][A-Z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9])\""));
    QSet<QString> keys;
    QDirIterator it(testsupport::sourceDir() + QStringLiteral("/client"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = QString::fromUtf8(testsupport::readFile(it.next()));
        for (auto match = literal.globalMatch(source); match.hasNext();) {
            const QString key = match.next().captured(1);
            if (!isOtherFamily(key)) keys.insert(key);
        }
    }
    for (const char* key : kBuiltKeys) keys.insert(QLatin1String(key));
    // Preset chat phrases: group captions and six phrases per group.
    for (int g = 1; g <= 8; ++g)
        for (int p = 0; p <= 6; ++p) keys.insert(QStringLiteral("CHAT_%1_%2").arg(g).arg(p));
    // Kind captions of user-created contests: type, caption and list caption.
    for (const char* kind : {"PSFANQI", "PSDBSDT", "GRPDSDT", "GRPPCHG", "PSITRDT"})
        keys.insert(QStringLiteral("ZKCSMCT_TP_%1").arg(QLatin1String(kind)));
    for (const char* kind : {"PSFANQI", "PSDBSDT", "GRPDSDT", "GRPPCHG", "PSITRDT", "PSPLG"}) {
        keys.insert(QStringLiteral("ZKCSMCT_TP_%1_N").arg(QLatin1String(kind)));
        keys.insert(QStringLiteral("ZKCSMCT_TP_%1_N2").arg(QLatin1String(kind)));
    }
    // Record categories: levels and sub-categories of the three games.
    for (const auto& [game, levels] : {std::pair{"KXGO", 7}, {"KXCC", 5}, {"KXIC", 5}}) {
        for (int i = 1; i <= levels; ++i) keys.insert(QStringLiteral("%1_RECLV_%2").arg(QLatin1String(game)).arg(i));
        for (int j = 1; j <= 8; ++j) keys.insert(QStringLiteral("%1_RECSD_%2").arg(QLatin1String(game)).arg(j));
    }
    return keys;
}

QHash<QString, QString> languageList() {
    const QByteArray bytes =
        testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
    QHash<QString, QString> texts;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) {
            const QString key = QString::fromUtf8(line.left(eq)).toUpper();
            if (!texts.contains(key)) texts.insert(key, QString::fromUtf8(line.mid(eq + 1)));
        }
    }
    return texts;
}

}  // namespace

TEST(LanguageKeys, EveryKeyTheCodeAsksForHasAText) {
    const QHash<QString, QString> texts = languageList();
    ASSERT_FALSE(texts.isEmpty());
    const QSet<QString> keys = keysAskedFor();
    ASSERT_TRUE(keys.contains(QStringLiteral("APP_TITLE")));
    QStringList missing;
    for (const QString& key : keys) {
        if (texts.value(key.toUpper()).trimmed().isEmpty()) missing << key;
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "add to resources/KXGOL/RCDATA/100-language.txt (or, for a key of another list, "
                                      "to the families of this test): "
                                   << missing.join(u' ').toStdString();
}

// A text the code fills in place ("KEY").replace("%S1%", ...) holds that
// placeholder, else the number it stands for is never shown.
TEST(LanguageKeys, EveryPlaceholderTheCodeFillsIsInItsText) {
    static const QRegularExpression filled(QStringLiteral(
        "\"([A-Z][A-Z0-9]*_[A-Z0-9_]*)\"\\)\\)?\\s*\\.replace\\(\\s*(?:QLatin1String|QStringLiteral)\\(\"(%S\\d%)\"\\)"));
    const QHash<QString, QString> texts = languageList();
    ASSERT_FALSE(texts.isEmpty());
    QStringList lacking;
    int seen = 0;
    for (const char* folder : {"/client", "/platform"}) {
        QDirIterator it(testsupport::sourceDir() + QLatin1String(folder), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = QString::fromUtf8(testsupport::readFile(it.next()));
            for (auto match = filled.globalMatch(source); match.hasNext();) {
                const QRegularExpressionMatch m = match.next();
                ++seen;
                const QString text = texts.value(m.captured(1));
                if (!text.isEmpty() && !text.contains(m.captured(2))) lacking << m.captured(1) + u' ' + m.captured(2);
            }
        }
    }
    EXPECT_GT(seen, 0) << "the pattern no longer finds the code's fills";
    lacking.removeDuplicates();
    lacking.sort();
    EXPECT_TRUE(lacking.isEmpty()) << lacking.join(u',').toStdString();
}
