// The texts our lists show a user are Chinese, and the program is named one
// way wherever it names itself.

#include "CKXGOLangDic.h"
#include "TextListLines.h"

#include "QStringPrinter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

namespace {

// Latin words a Chinese reader meets in our texts all the same.
struct AllowedWord {
    const char* word;
    const char* reason;
};
const AllowedWord kAllowedWords[] = {
    {"ms", "milliseconds, the unit of network delays"},
    {"KB", "kilobytes, the unit of file and transfer sizes"},
    {"MB", "megabytes, the unit of file and transfer sizes"},
    {"SGF", "the record file format, known to players by this name"},
    {"PGN", "the chess record file format, known to players by this name"},
};

// What may hold Latin letters without being read as words: placeholders the
// code fills ("%1%", "%S1%"), HTML tags and entities, web addresses.
const QRegularExpression& technicalParts() {
    static const QRegularExpression parts(
        QStringLiteral(R"(%S?\d%|</?[A-Za-z!][^<>]*>|&#?[A-Za-z0-9]+;|\b(?:https?|ftp|file)://[\x21-\x7e]*)"));
    return parts;
}

// Latin words of a text that a user would read, in order.
QStringList latinWords(QString text) {
    text.replace(technicalParts(), QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        const bool allowed = std::any_of(std::begin(kAllowedWords), std::end(kAllowedWords),
                                         [&](const AllowedWord& a) { return found == QLatin1String(a.word); });
        if (!allowed) words << found;
    }
    return words;
}

QByteArray resourceFile(const QString& name) {
    return testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/resources/") + name);
}

// A text list of key=value lines; keys matching `technicalKeys` hold values
// the code parses (addresses), not texts.
struct TextList {
    const char* file;
    const char* technicalKeys;
};
const TextList kTextLists[] = {
    {"KXGOL/RCDATA/100-language.txt", nullptr},
    {"KXGOL/RCDATA/200-servers.txt", "^(SERVERIPURL|SEVADDRESS\\d+_\\d+)$"},
    {"KXGOL/RCDATA/300-word-filter.txt", nullptr},
    {"KXGOL/RCDATA/610-contest-attachments.txt", nullptr},
    {"KXGOL/RCDATA/620-levels.txt", nullptr},
    {"KXGOL/RCDATA/910-registration.txt", nullptr},
    {"KXPTS/RCDATA/30011-prop-names.txt", nullptr},
    {"KXPTS/RCDATA/30012-prop-hints.txt", nullptr},
    {"ZKUsGrp.txt", nullptr},
};

// Pages of our own that the program shows.
const char* const kPages[] = {"KXGOL/RCDATA/600-login-jump.html", "KXGOL/RCDATA/900-face-picker.html"};

QString latinFindings(const QString& where, const QString& text) {
    const QStringList words = latinWords(text);
    return words.isEmpty() ? QString() : where + QStringLiteral(": ") + words.join(u' ') + u'\n';
}

}  // namespace

TEST(TextLanguage, FindsLatinWordsButNotTheTechnicalParts) {
    const struct {
        const char* text;
        QStringList words;
    } cases[] = {
        {"黑胜 %S1%%S2%", {}},
        {"<b style=\"color:red\">%1%</b>&nbsp;胜", {}},
        {"详见 http://127-0-0-1:7080/help/ 页面", {}},
        {"延迟 20ms，文件 3MB", {}},
        {"导出 SGF 棋谱", {}},
        {"Ready", {"Ready"}},
        {"%1% wins by 3-D", {"wins", "by", "D"}},
        {"<p>Hello</p>", {"Hello"}},
    };
    for (const auto& c : cases) EXPECT_EQ(latinWords(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(TextLanguage, EveryTextOfOurListsIsChinese) {
    QString findings;
    for (const TextList& list : kTextLists) {
        const QByteArray bytes = resourceFile(QLatin1String(list.file));
        ASSERT_FALSE(bytes.isEmpty()) << list.file;
        const QRegularExpression technical(QString::fromLatin1(list.technicalKeys ? list.technicalKeys : "(?!)"));
        for (const QString& line : textListLines(bytes)) {
            const qsizetype eq = line.indexOf(u'=');
            const QString key = eq < 0 ? QString() : line.left(eq);
            if (eq >= 0 && technical.match(key).hasMatch()) continue;
            findings += latinFindings(QLatin1String(list.file) + u' ' + key, line.mid(eq + 1));
        }
    }
    for (const char* page : kPages) {
        QString text = QString::fromUtf8(resourceFile(QLatin1String(page)));
        ASSERT_FALSE(text.isEmpty()) << page;
        static const QRegularExpression code(
            QStringLiteral("<(style|script)\\b.*?</\\1>"),
            QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
        text.remove(code);
        findings += latinFindings(QLatin1String(page), text);
    }
    EXPECT_TRUE(findings.isEmpty()) << "texts a user reads in Latin letters:\n" << findings.toStdString();
}

TEST(TextLanguage, TheTitleAndTheQuitBoxNameTheProductAlike) {
    const TKXGOLangDic dic(resourceFile(QStringLiteral("KXGOL/RCDATA/100-language.txt")));
    // The window title starts with this name, before the game's caption.
    const QString inTitle = dic.get_String(QStringLiteral("APP_CAP"));
    ASSERT_FALSE(inTitle.trimmed().isEmpty());
    EXPECT_EQ(inTitle, inTitle.trimmed());
    // The quit box: its title bar and its question.
    EXPECT_EQ(dic.get_String(QStringLiteral("APP_TITLE")), inTitle);
    EXPECT_TRUE(dic.get_String(QStringLiteral("MSG_SUREQUIT")).contains(inTitle))
        << dic.get_String(QStringLiteral("MSG_SUREQUIT")).toStdString();
}

// Settings every game shares speak of a move in words that fit chess as well
// as Go: a chess piece is moved, not laid.
TEST(TextLanguage, SharedMoveSettingsFitEveryGame) {
    const TKXGOLangDic dic(resourceFile(QStringLiteral("KXGOL/RCDATA/100-language.txt")));
    for (const char* key : {"CAP_MOUSERIGOR", "CAP_STPUS_ISSDAFFECT", "CAP_STPUS_NOSDSD", "CAP_STSOUND"}) {
        const QString text = dic.get_String(QLatin1String(key));
        EXPECT_TRUE(text.contains(QStringLiteral("行棋"))) << key << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("落子"))) << key << ": " << text.toStdString();
    }
}

// An entrant's or a pairing's state reads as what it is: one in a game is
// not "registered", and no two states read alike.
TEST(TextLanguage, ContestGameStatesReadApart) {
    const TKXGOLangDic dic(resourceFile(QStringLiteral("KXGOL/RCDATA/100-language.txt")));
    EXPECT_EQ(dic.get_String(QStringLiteral("ZKCNT_VTBST_5")), QStringLiteral("比赛中"));
    QStringList seen;
    for (const char* key : {"ZKCNT_VTBST_1", "ZKCNT_VTBST_2", "ZKCNT_VTBST_3", "ZKCNT_VTBST_4", "ZKCNT_VTBST_5",
                            "ZKCNT_VTBST_6", "ZKCNT_VTBST_8", "ZKCNT_GRPST_NULL", "USER_PSNOT", "USER_RMSTWAIT"}) {
        const QString text = dic.get_String(QLatin1String(key));
        EXPECT_FALSE(text.isEmpty()) << key;
        EXPECT_FALSE(text.contains(QStringLiteral("报名"))) << key << ": " << text.toStdString();
        EXPECT_FALSE(seen.contains(text)) << key << ": " << text.toStdString();
        seen << text;
    }
}
