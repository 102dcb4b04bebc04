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

namespace {

// Where a call's text from pos (just inside its opening parenthesis) ends:
// the index of the closing parenthesis, with the top-level commas' indexes;
// -1 when the text ends first. String and character literals are skipped.
qsizetype callEnd(const QString& source, qsizetype pos, QList<qsizetype>* commas = nullptr) {
    int depth = 0;
    for (qsizetype i = pos; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < source.size() && source[i] != c; ++i)
                if (source[i] == u'\\') ++i;
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if (c == u')' || c == u'}' || c == u']') {
            if (depth == 0) return i;
            --depth;
        } else if (c == u',' && depth == 0 && commas) {
            commas->append(i);
        }
    }
    return -1;
}

// The placeholders the code fills in each key's text: a key's text followed
// by .replace("%1%", ...) calls, and fillPlaceholders(text("KEY"), {a, b})
// or fill("KEY", {a, b}), which fill %1% and %2%.
QList<std::pair<QString, QString>> placeholdersFilled(const QString& source) {
    static const QRegularExpression keyCall(QStringLiteral("\"([A-Z][A-Z0-9]*_[A-Z0-9_]*)\"\\)\\)?"));
    static const QRegularExpression replaceCall(QStringLiteral("^\\s*\\.replace\\("));
    static const QRegularExpression hole(QStringLiteral("^\\s*(?:QLatin1String|QStringLiteral)\\(\"(%S?\\d%)\"\\)"));
    static const QRegularExpression onlyKey(QStringLiteral("^[^\"]*\"([A-Z][A-Z0-9]*_[A-Z0-9_]*)\"[^\"]*$"));
    QList<std::pair<QString, QString>> filled;
    for (auto match = keyCall.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        qsizetype at = m.capturedEnd();
        for (;;) {
            const QRegularExpressionMatch r = replaceCall.match(QStringView(source).mid(at));
            if (!r.hasMatch()) break;
            const qsizetype args = at + r.capturedEnd();
            const QRegularExpressionMatch h = hole.match(QStringView(source).mid(args));
            if (h.hasMatch()) filled.append({m.captured(1), h.captured(1)});
            const qsizetype end = callEnd(source, args);
            if (end < 0) break;
            at = end + 1;
        }
    }
    // fillPlaceholders(text("KEY"), {...}) and a template's fill("KEY", {...}).
    static const QRegularExpression fillCall(QStringLiteral("\\b(?:fillPlaceholders|fill)\\("));
    for (auto call = fillCall.globalMatch(source); call.hasNext();) {
        const qsizetype args = call.next().capturedEnd();
        QList<qsizetype> commas;
        const qsizetype end = callEnd(source, args, &commas);
        if (end < 0 || commas.size() != 1) continue;
        const QRegularExpressionMatch key = onlyKey.match(source.mid(args, commas[0] - args));
        const QString list = source.mid(commas[0] + 1, end - commas[0] - 1).trimmed();
        if (!key.hasMatch() || !list.startsWith(u'{')) continue;
        QList<qsizetype> items;
        const qsizetype close = callEnd(list, 1, &items);
        if (close < 0 || list.mid(1).trimmed().startsWith(u'}')) continue;
        items.prepend(0);
        items.append(close);
        for (int n = 1; n < items.size(); ++n) {
            const QString hole = QStringLiteral("%%1%").arg(n);
            // An argument that is its own placeholder leaves it as it stands.
            const QString arg = list.mid(items[n - 1] + 1, items[n] - items[n - 1] - 1).trimmed();
            if (arg == QStringLiteral("QStringLiteral(\"%1\")").arg(hole)) continue;
            filled.append({key.captured(1), hole});
        }
    }
    return filled;
}

}  // namespace

// A text the code fills in place holds every placeholder the code fills in
// it, else what it stands for (a number, a name, a move) is never shown.
TEST(LanguageKeys, EveryPlaceholderTheCodeFillsIsInItsText) {
    const QHash<QString, QString> texts = languageList();
    ASSERT_FALSE(texts.isEmpty());
    QStringList lacking;
    int seen = 0;
    for (const char* folder : {"/client", "/platform"}) {
        QDirIterator it(testsupport::sourceDir() + QLatin1String(folder), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = QString::fromUtf8(testsupport::readFile(it.next()));
            for (const auto& [key, placeholder] : placeholdersFilled(source)) {
                ++seen;
                const QString text = texts.value(key);
                if (!text.isEmpty() && !text.contains(placeholder)) lacking << key + u' ' + placeholder;
            }
        }
    }
    EXPECT_GT(seen, 100) << "the patterns no longer find the code's fills";
    lacking.removeDuplicates();
    lacking.sort();
    EXPECT_TRUE(lacking.isEmpty()) << lacking.join(u',').toStdString();
}

// The scan itself, on code of the shapes the client uses.
TEST(LanguageKeys, TheScanFindsEachFormOfFilling) {
    const QString code = QStringLiteral(
        "a = fillPlaceholders(text(\"K_ONE\"), {x, f(y, z)});\n"
        "b = fillPlaceholders(this->text(\"K_TWO\"), {QStringLiteral(\"a,b\")});\n"
        "c = text(\"K_THREE\").replace(QLatin1String(\"%2%\"), v).replace(QStringLiteral(\"%1%\"), g(w));\n"
        "d = t(QLatin1String(\"K_FOUR\")).replace(QStringLiteral(\"%S1%\"), n);\n"
        "e = fillPlaceholders(text(\"K_FIVE\") + text(\"K_SIX\"), {x});\n"
        "f = x.fill(\"K_SEVEN\", {x.p(1), x.K(5)}) + refill(\"K_EIGHT\", {y});\n"
        "g = fill(text(\"K_NINE\"), {a, QStringLiteral(\"%2%\"), c});\n");
    QStringList found;
    for (const auto& [key, placeholder] : placeholdersFilled(code)) found << key + u' ' + placeholder;
    found.sort();
    EXPECT_EQ(found.join(u','), QStringLiteral("K_FOUR %S1%,K_NINE %1%,K_NINE %3%,K_ONE %1%,K_ONE %2%,K_SEVEN %1%,"
                                               "K_SEVEN %2%,K_THREE %1%,K_THREE %2%,K_TWO %1%"));
}
