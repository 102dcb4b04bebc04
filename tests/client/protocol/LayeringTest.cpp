// The protocol layer builds only on the folders below it: the platform, the
// model and net libraries, the contest, social and economy value libraries
// and the games' rules cores. Rooms, dialogs and windows are reached through
// the target interfaces the protocol layer declares, never included.
// Each game's rules core builds only on the platform layer, the model and
// its own folder, free of widgets.

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace layering_test {

namespace {

const QString kProtocolFolder = QStringLiteral("client/protocol");

// A quoted include of the protocol layer: a file of its own folder by bare
// name, or a path into one of the folders below it.
bool allowedInclude(const QString& include, const QString& ownFolder) {
    static const QStringList allowedFolders = {
        QStringLiteral("client/protocol"),     QStringLiteral("client/model"),
        QStringLiteral("client/net"),          QStringLiteral("client/contest"),
        QStringLiteral("client/social"),       QStringLiteral("client/economy"),
        QStringLiteral("client/cchess/core"),  QStringLiteral("client/ichess/core"),
        QStringLiteral("client/draughts/core"), QStringLiteral("client/gomoku/core"),
    };
    const qsizetype slash = include.lastIndexOf(u'/');
    if (slash < 0) return QFileInfo::exists(ownFolder + u'/' + include);
    const QString folder = include.left(slash);
    if (folder == u"platform" || folder.startsWith(u"platform/")) return true;
    return allowedFolders.contains(folder);
}

TEST(ProtocolLayering, AllowsOnlyFoldersBelowTheProtocol) {
    const QString own = testsupport::sourceDir() + u'/' + kProtocolFolder;
    struct Case {
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"CKXGnrlTrsBean.h", true},
        {"NoSuchHeader.h", false},
        {"client/model/TKXGoUserInfo.h", true},
        {"client/ichess/core/CKXICLogicDef.h", true},
        {"client/gomoku/core/CKXWZQGmRule.h", true},
        {"platform/LanguageTexts.h", true},
        {"client/ichess/CKXICGMPlayMng.h", false},
        {"client/cchess/TKXCCLessonBoardMng.h", false},
        {"client/go/records/TKXGoSrvListDialog.h", false},
        {"client/controls/LessonBoardModes.h", false},
        {"client/room/TKXTwoSeatRoomFrame.h", false},
        {"client/model/../room/TKXTwoSeatRoomFrame.h", false},
        {"tools/testpeer/TestPeer.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowedInclude(QString::fromUtf8(c.include), own), c.allowed) << c.include;
}

// Hands every include line of the folder's sources to visit(file name,
// quoted, included path); gives how many files it read.
template <typename Visit>
qsizetype forEachInclude(const QString& folder, Visit&& visit) {
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"),
                                                QRegularExpression::MultilineOption);
    qsizetype scanned = 0;
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        ++scanned;
        const QString text = QString::fromUtf8(testsupport::readFile(path));
        for (auto m = includeLine.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            visit(QFileInfo(path).fileName(), match.captured(1) == u"\"", match.captured(2));
        }
    }
    return scanned;
}

TEST(ProtocolLayering, SourcesIncludeNothingFromTheFoldersAbove) {
    const QString own = testsupport::sourceDir() + u'/' + kProtocolFolder;
    const qsizetype scanned = forEachInclude(own, [&](const QString& file, bool quoted, const QString& include) {
        // System and library headers: only a path into the tree is checked.
        if (!quoted && !include.startsWith(u"client/")) return;
        EXPECT_TRUE(allowedInclude(include, own)) << qPrintable(file) << " includes " << qPrintable(include);
    });
    EXPECT_GT(scanned, 50);
}

// A game's rules core builds on the platform layer, the model and its own
// folder only, and on no Qt module past QtCore.
bool allowedCoreInclude(const QString& include, bool quoted, const QString& coreFolder) {
    if (!quoted) {
        static const QStringList guiHeaders = {
            QStringLiteral("QWidget"), QStringLiteral("QPainter"),    QStringLiteral("QImage"),
            QStringLiteral("QPixmap"), QStringLiteral("QColor"),      QStringLiteral("QFont"),
            QStringLiteral("QIcon"),   QStringLiteral("QMouseEvent"), QStringLiteral("QApplication"),
        };
        return !include.startsWith(u"QtWidgets") && !include.startsWith(u"QtGui") && !guiHeaders.contains(include) &&
               !include.startsWith(u"client/");
    }
    const qsizetype slash = include.lastIndexOf(u'/');
    if (slash < 0) return QFileInfo::exists(testsupport::sourceDir() + u'/' + coreFolder + u'/' + include);
    const QString folder = include.left(slash);
    return folder == coreFolder || folder == u"client/model" || folder == u"platform";
}

TEST(RulesCoreLayering, AllowsOnlyThePlatformTheModelAndTheOwnFolder) {
    const QString core = QStringLiteral("client/gomoku/core");
    struct Case {
        const char* include;
        bool quoted;
        bool allowed;
    };
    const Case cases[] = {
        {"CKXWZQBoard.h", true, true},
        {"NoSuchHeader.h", true, false},
        {"client/gomoku/core/CKXWZQGmRule.h", true, true},
        {"client/model/TKXGOGameRuleInfo.h", true, true},
        {"platform/LanguageTexts.h", true, true},
        {"client/gomoku/CKXWZQPaintCtrl.h", true, false},
        {"client/cchess/core/CKXCCBoard.h", true, false},
        {"client/controls/BoardPictureLayer.h", true, false},
        {"client/model/../controls/BoardPictureLayer.h", true, false},
        {"QString", false, true},
        {"vector", false, true},
        {"QWidget", false, false},
        {"QtGui/QImage", false, false},
        {"client/gomoku/CKXWZQPaintCtrl.h", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowedCoreInclude(QString::fromUtf8(c.include), c.quoted, core), c.allowed) << c.include;
}

TEST(RulesCoreLayering, CoresIncludeNoWidgetsAndNothingOfTheirGames) {
    for (const char* name : {"client/cchess/core", "client/ichess/core", "client/draughts/core", "client/gomoku/core"}) {
        const QString core = QString::fromLatin1(name);
        const qsizetype scanned = forEachInclude(
            testsupport::sourceDir() + u'/' + core, [&](const QString& file, bool quoted, const QString& include) {
                EXPECT_TRUE(allowedCoreInclude(include, quoted, core))
                    << name << '/' << qPrintable(file) << " includes " << qPrintable(include);
            });
        EXPECT_GE(scanned, 4) << name;
    }
}

}  // namespace

}  // namespace layering_test
