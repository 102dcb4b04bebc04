// The protocol layer builds only on the folders below it: the platform, the
// model and net libraries, the contest, social and economy value libraries
// and the games' rules cores. Rooms, dialogs and windows are reached through
// the target interfaces the protocol layer declares, never included.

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
        QStringLiteral("client/draughts/core"),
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

TEST(ProtocolLayering, SourcesIncludeNothingFromTheFoldersAbove) {
    const QString own = testsupport::sourceDir() + u'/' + kProtocolFolder;
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"),
                                                QRegularExpression::MultilineOption);
    qsizetype scanned = 0;
    QDirIterator it(own, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        ++scanned;
        const QString text = QString::fromUtf8(testsupport::readFile(path));
        for (auto m = includeLine.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString include = match.captured(2);
            // System and library headers: only a path into the tree is checked.
            if (match.captured(1) == u"<" && !include.startsWith(u"client/")) continue;
            EXPECT_TRUE(allowedInclude(include, own)) << qPrintable(QFileInfo(path).fileName()) << " includes "
                                                      << qPrintable(include);
        }
    }
    EXPECT_GT(scanned, 50);
}

}  // namespace

}  // namespace layering_test
