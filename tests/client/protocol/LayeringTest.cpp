// Every folder of the tree builds only on the folders below it. The table
// says, folder by folder in build order, which folders its library links to;
// a folder may include those and whatever they may include. The few edges
// outside that (a header of a library loaded at run time, or a link that
// runs upward) are declared one by one with their reason. The protocol layer
// thereby reaches rooms and windows only through the target interfaces it
// declares, never by including them.

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <vector>

namespace layering_test {

namespace {

// A row names only the direct links of a folder; the Layering constructor works out what is
// reached through them. An empty uses list leaves a folder with its own headers and whatever
// kDeclared grants it.
struct Layer {
    const char* folder;
    std::vector<const char*> uses;  // folders below it, as its library links to them
};

// In build order (the top-level MBNQ_FOLDERS, each folder's sub-libraries
// after it): every folder after the folders it uses.
const std::vector<Layer>& layers() {
    // Row order matters beyond looks: Layering fills its closures in one pass from top to bottom,
    // so a row put above a folder it uses would get that folder's name but none of what lies
    // beneath it. A new folder therefore goes below all the folders it links to.
    static const std::vector<Layer> table = {
        {"platform", {}},
        {"platform/launch", {"platform"}},
        {"platform/codec", {}},
        {"engine", {}},
        {"client/model", {"platform"}},
        {"client/net", {"client/model"}},
        // Header only (no library): gomoku's operation numbers, for its
        // message handler and the test peer alike.
        {"client/gomoku/net", {}},
        {"client/res", {"client/model"}},
        {"client/contest", {"client/model"}},
        {"client/social", {"client/model"}},
        {"client/economy", {"client/model"}},
        {"client/cchess/core", {"client/model"}},
        {"client/ichess/core", {"client/model"}},
        {"client/draughts/core", {"platform"}},
        {"client/gomoku/core", {"client/model"}},
        {"client/controls", {"client/model"}},
        {"client/dlgfrms", {"client/controls", "client/res"}},
        {"client/protocol",
         {"client/net", "client/contest", "client/social", "client/economy", "client/cchess/core", "client/ichess/core",
          "client/draughts/core"}},
        {"client/gomoku/protocol", {"client/protocol", "client/gomoku/net"}},
        {"client/hall",
         {"client/dlgfrms", "client/social", "client/cchess/core", "client/ichess/core", "client/draughts/core"}},
        {"client/room", {"client/protocol", "client/economy", "client/dlgfrms"}},
        {"client/go", {"client/room"}},
        {"client/go/contest", {"client/go", "client/contest"}},
        {"client/go/records", {"client/go"}},
        {"client/go/broadcast", {"client/go"}},
        {"client/cchess", {"client/cchess/core", "client/dlgfrms"}},
        {"client/cchess/room", {"client/cchess", "client/room"}},
        {"client/cchess/school", {"client/cchess", "client/go/records"}},
        {"client/ichess", {"client/ichess/core", "client/dlgfrms"}},
        {"client/ichess/room", {"client/ichess", "client/room"}},
        {"client/ichess/school", {"client/ichess/room", "client/go/records"}},
        {"client/draughts", {"client/draughts/core", "client/room"}},
        {"client/draughts/room", {"client/draughts"}},
        {"client/gomoku", {"client/gomoku/core", "client/gomoku/protocol", "client/hall", "client/room"}},
        {"client/usercontest", {"client/contest", "client/res"}},
        {"client/mail", {"client/social", "client/dlgfrms"}},
        {"client/groups", {"client/social", "client/contest", "client/dlgfrms"}},
        {"client/contest/dialogs", {"client/contest", "client/dlgfrms"}},
        {"client/usercontest/dialogs", {"client/usercontest", "client/social", "client/protocol", "client/dlgfrms"}},
        {"client/economy/dialogs", {"client/economy", "client/groups"}},
        {"client/app",
         {"client/economy/dialogs", "client/usercontest/dialogs", "client/contest/dialogs", "client/mail",
          "client/go/contest", "client/go/broadcast", "client/cchess/room", "client/cchess/school",
          "client/ichess/school", "client/draughts/room", "client/gomoku", "client/hall"}},
        {"client/gomoku/app", {"client/app"}},
        {"resources", {}},
        {"tools/testpeer", {"client/net", "client/gomoku/net"}},
    };
    return table;
}

// An edge outside the table's closure: it allows that one folder, not what
// that folder may include.
struct Declared {
    // Both names are compared whole with table folders, so an edge does not cover the sub-folders
    // that have rows of their own.
    const char* from;
    const char* to;
    const char* why;
};

// The tests hold this list to a minimum: an edge the table already grants fails
// TableFollowsTheBuildOrder, and one that no file takes fails the scan of the tree. An edge is not
// handed upward either: client/room reaches client/res through client/dlgfrms, yet gains no right
// to engine from the edge declared for client/res.
const Declared kDeclared[] = {
    {"client/net", "client/contest", "the wire converters build the contest library's records"},
    {"client/net", "client/social", "the wire converters build the group and mail records"},
    {"client/net", "client/economy", "the wire converters build the item and money records"},
    {"client/res", "platform/codec", "the voice units load the codec library at run time through its interface"},
    {"client/res", "engine", "the territory estimate loads the engine library at run time through its interface"},
    {"client/go", "platform/codec", "the lesson voice frames are sized by the codec library's interface"},
    {"client/app", "platform/launch", "the program loads the launch-support library at run time"},
    {"client/usercontest", "client/controls", "a player's status colour goes through the inline colour helper"},
    {"client/economy/dialogs", "client/room",
     "the bet dialogs show the rooms' bet item strip and are the bet strip the room host creates"},
};

// Answers, for one file and one include, whether the table allows it. Paths are first turned into
// table folders by owner(), then the pair of folders is looked up in the closure and last among
// the declared edges.
class Layering {
public:
    // Builds the closure by adding to each folder the finished closures of the folders it uses.
    // client/model gets {platform}, client/net then gets {client/model, platform}, and
    // client/protocol picks up platform through client/net without naming it.
    Layering() {
        const auto& table = layers();
        for (qsizetype i = 0; i < qsizetype(table.size()); ++i) {
            const QString folder = QString::fromUtf8(table[size_t(i)].folder);
            position_.insert(folder, i);
            QSet<QString> reach;
            for (const char* used : table[size_t(i)].uses) {
                const QString u = QString::fromUtf8(used);
                reach.insert(u);
                // A folder not stored yet gives an empty set here, not an error, so a misplaced
                // row would quietly lose reach; the order check in TableFollowsTheBuildOrder is
                // what reports it.
                reach.unite(reach_.value(u));
            }
            reach_.insert(folder, reach);
        }
    }

    bool known(const QString& folder) const { return position_.contains(folder); }
    // An unknown folder gives -1, which sorts before every row, so callers that compare positions
    // must ask known() first.
    qsizetype position(const QString& folder) const { return position_.value(folder, -1); }
    // A folder is not in its own closure; check() tests for the same folder separately.
    bool reaches(const QString& from, const QString& to) const { return reach_.value(from).contains(to); }

    // The folder that holds a file of the tree: the deepest table folder
    // around it; empty outside them.
    QString owner(const QString& relPath) const {
        QString best;
        // Only the text of the path counts, so the file need not exist. A bare file name has the
        // path "." and belongs to no folder.
        const QString dir = QFileInfo(relPath).path();
        for (auto it = position_.cbegin(); it != position_.cend(); ++it) {
            const QString& f = it.key();
            // The added slash keeps "client/go" from claiming files of "client/gomoku/core". The
            // length comparison is needed because the hash has no useful order:
            // client/ichess/room/X.cpp matches both client/ichess and client/ichess/room, and the
            // longer one must win whichever comes first.
            if ((dir == f || dir.startsWith(f + u'/')) && f.size() > best.size()) best = f;
        }
        return best;
    }

    // The pointer leads into kDeclared itself, so it stays valid for the whole run and also serves
    // as the identity of the edge in the used set. It is null when no edge joins exactly these two
    // folders.
    static const Declared* declared(const QString& from, const QString& to) {
        for (const Declared& d : kDeclared)
            if (from == QLatin1String(d.from) && to == QLatin1String(d.to)) return &d;
        return nullptr;
    }

    // Why the quoted (or angled) include of the file relPath breaks the
    // layering; empty when it does not. used collects the declared edges it
    // takes.
    QString check(const QString& root, const QString& relPath, const QString& include, bool angled,
                  QSet<const Declared*>* used = nullptr) const {
        const QString from = owner(relPath);
        const QString dir = QFileInfo(relPath).path();
        QString target;
        // A quoted name is looked for beside the including file before the top of the tree, while
        // an angled one skips this step.
        if (!angled && QFileInfo::exists(root + u'/' + dir + u'/' + include)) {
            // A slash in a name found beside the file means a sub-folder or parent was named from
            // here. client/ichess/X.cpp including "room/CFMICQPPc.h" stops at this line, before
            // any folder is compared.
            if (include.contains(u'/'))
                return QStringLiteral("a relative path: name the folder from the top of the tree");
            target = dir + u'/' + include;
        } else if (QFileInfo::exists(root + u'/' + include)) {
            // The dots must be folded before owner() sees the path. Otherwise
            // "client/model/../room/TKXTwoSeatRoomFrame.h" would begin with client/model/ and pass
            // as a model header; folded, it belongs to client/room and is refused to the protocol
            // layer.
            target = QDir::cleanPath(include);
            if (target.startsWith(u"../")) return QStringLiteral("a path out of the tree");
        } else if (angled) {
            // Reached only when the name is not found under the top of the tree, so writing one of
            // the tree's own headers in angle brackets does not get it past the folder rules.
            return {};  // a system or library header
        } else {
            return QStringLiteral("not beside the file nor under the top of the tree: name its folder");
        }
        const QString to = owner(target);
        if (to.isEmpty()) return QStringLiteral("a file outside the layered folders");
        // The table is asked before the declared edges, so an edge is noted as used only where the
        // table alone would have refused the include.
        if (to == from || reaches(from, to)) return {};
        if (const Declared* d = declared(from, to)) {
            if (used) used->insert(d);
            return {};
        }
        return from + QStringLiteral(" may not include ") + to;
    }

private:
    // The row index of each folder in the table, which stands for its place in the build order.
    QHash<QString, qsizetype> position_;
    // For each folder, all the folders reached through its links at whatever depth, without the
    // declared edges.
    QHash<QString, QSet<QString>> reach_;
};

// Takes the folder list from the top-level build file, so that the table is held against the real
// build order. No match gives an empty list, which the caller has to rule out.
QStringList buildOrderFolders(const QString& root) {
    const QString text = QString::fromUtf8(testsupport::readFile(root + QStringLiteral("/CMakeLists.txt")));
    // The list may run over several lines, since the character class takes line breaks too, but it
    // ends at the first closing parenthesis.
    static const QRegularExpression list(QStringLiteral(R"(set\(MBNQ_FOLDERS\s+([^)]*)\))"));
    const auto m = list.match(text);
    return m.hasMatch() ? m.captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts)
                        : QStringList{};
}

// Holds the table against the build file, the folders on disk and itself. Rows that the build list
// lacks, such as sub-libraries, are allowed; only the relative order of the listed folders is
// compared.
TEST(Layering, TableFollowsTheBuildOrder) {
    const Layering layering;
    const QString root = testsupport::sourceDir();
    const QStringList order = buildOrderFolders(root);
    // Without this floor, a build file whose list is no longer matched would give no folders and
    // the loop below would pass without checking one.
    ASSERT_GT(order.size(), 20);
    qsizetype last = -1;
    for (const QString& folder : order) {
        ASSERT_TRUE(layering.known(folder)) << qPrintable(folder) << " has no row";
        EXPECT_GT(layering.position(folder), last) << qPrintable(folder) << " out of the build order";
        last = layering.position(folder);
    }
    for (const Layer& layer : layers()) {
        const QString folder = QString::fromUtf8(layer.folder);
        EXPECT_TRUE(QFileInfo(root + u'/' + folder).isDir()) << layer.folder;
        for (const char* used : layer.uses) {
            // Must be fatal: an unknown folder has position -1, and the comparison after it would
            // then hold for a misspelt name.
            ASSERT_TRUE(layering.known(QString::fromUtf8(used))) << layer.folder << " uses " << used;
            EXPECT_LT(layering.position(QString::fromUtf8(used)), layering.position(folder))
                << layer.folder << " uses " << used << ", a folder above it";
        }
    }
    for (const Declared& d : kDeclared) {
        const QString from = QString::fromUtf8(d.from), to = QString::fromUtf8(d.to);
        ASSERT_TRUE(layering.known(from) && layering.known(to)) << d.from << " -> " << d.to;
        // Fails once a new link in the table covers a declared edge, so the declaration is removed
        // along with its reason.
        EXPECT_FALSE(layering.reaches(from, to)) << d.from << " -> " << d.to << " needs no declaration";
        EXPECT_GT(qstrlen(d.why), 10u) << d.from << " -> " << d.to;
    }
}

// Fixed examples that pin the decisions of check() itself, so a mistake there shows even while the
// tree happens to obey the table. The X.cpp files need not exist, as they only place the include
// in a folder. The included headers should exist: for a missing one the refusal would come from
// the lookup and say nothing about the layers.
TEST(Layering, DecidesEachIncludeByTheTable) {
    const Layering layering;
    const QString root = testsupport::sourceDir();
    struct Case {
        const char* file;
        const char* include;
        bool angled;
        bool allowed;
    };
    // Update a row when its header moves. The first two rows show the lookup beside the file, and
    // the angled QString passes because it is not found in the tree.
    const Case cases[] = {
        {"client/protocol/X.cpp", "CKXGnrlTrsBean.h", false, true},
        {"client/protocol/X.cpp", "NoSuchHeader.h", false, false},
        {"client/protocol/X.cpp", "client/model/TKXGoUserInfo.h", false, true},
        {"client/protocol/X.cpp", "client/ichess/core/CKXICLogicDef.h", false, true},
        {"client/protocol/X.cpp", "client/net/CKXGOSEROBJ.h", false, true},
        {"client/protocol/X.cpp", "platform/LanguageTexts.h", false, true},
        {"client/protocol/X.cpp", "client/ichess/CKXICGMPlayMng.h", false, false},
        {"client/protocol/X.cpp", "client/cchess/TKXCCLessonBoardMng.h", false, false},
        {"client/protocol/X.cpp", "client/go/records/TKXGoSrvListDialog.h", false, false},
        {"client/protocol/X.cpp", "client/controls/LessonBoardModes.h", false, false},
        {"client/protocol/X.cpp", "client/room/TKXTwoSeatRoomFrame.h", false, false},
        {"client/protocol/X.cpp", "client/room/TKXTwoSeatRoomFrame.h", true, false},
        {"client/protocol/X.cpp", "client/model/../room/TKXTwoSeatRoomFrame.h", false, false},
        {"client/protocol/X.cpp", "tools/testpeer/TestPeer.h", false, false},
        {"client/protocol/X.cpp", "QString", true, true},
        // Through the folders a folder uses, and a declared edge, but not
        // beyond the declared edge's folder.
        {"client/go/records/X.cpp", "client/protocol/ChatMessages.h", false, true},
        {"client/net/X.cpp", "client/contest/TKXZKContestInfo.h", false, true},
        {"client/hall/X.cpp", "client/draughts/core/CKXPDGmRuleIf.h", false, true},
        {"client/hall/X.cpp", "client/gomoku/core/CKXWZQGmRule.h", false, false},
        {"client/gomoku/app/X.cpp", "client/app/CZKMForm.h", false, true},
        {"client/app/X.cpp", "client/gomoku/app/CZKMFormWZQGame.h", false, false},
        {"client/hall/X.cpp", "client/gomoku/CKXWZQPaintCtrl.h", false, false},
        {"client/hall/X.cpp", "client/room/TKXTwoSeatRoomFrame.h", false, false},
        {"client/net/X.cpp", "client/protocol/ChatMessages.h", false, false},
        {"client/room/X.cpp", "client/go/CKXGoBoard.h", false, false},
        {"client/cchess/X.cpp", "client/room/TKXTwoSeatRoomFrame.h", false, false},
        {"client/contest/dialogs/X.cpp", "client/protocol/ChatMessages.h", false, false},
        // A sub-library folder is a folder of its own.
        {"client/ichess/room/X.cpp", "client/ichess/CKXICGMPlayMng.h", false, true},
        {"client/ichess/X.cpp", "room/CFMICQPPc.h", false, false},
        {"client/ichess/X.cpp", "client/ichess/room/CFMICQPPc.h", false, false},
        // A header of another folder is named with its folder.
        {"tools/testpeer/X.cpp", "client/net/ReceiveQueue.h", false, true},
        {"tools/testpeer/X.cpp", "ReceiveQueue.h", false, false},
        // A game's own parts: the peer reaches its operation numbers only,
        // the shared layers none of them.
        {"tools/testpeer/gomoku/X.cpp", "client/gomoku/net/GomokuOps.h", false, true},
        {"tools/testpeer/gomoku/X.cpp", "client/gomoku/protocol/WZQMessages.h", false, false},
        {"tools/testpeer/gomoku/X.cpp", "PeerRelay.h", false, false},
        {"client/protocol/X.cpp", "client/gomoku/protocol/WZQTargets.h", false, false},
        {"client/hall/X.cpp", "client/gomoku/CDlgWZQGmConsult.h", false, false},
        {"client/gomoku/X.cpp", "client/gomoku/protocol/CKXWZQTrsBean.h", false, true},
        {"client/gomoku/protocol/X.cpp", "client/gomoku/CFmWZQNmGmRm.h", false, false},
    };
    for (const Case& c : cases) {
        const QString why = layering.check(root, QString::fromUtf8(c.file), QString::fromUtf8(c.include), c.angled);
        EXPECT_EQ(why.isEmpty(), c.allowed) << c.file << " includes " << c.include << ": " << qPrintable(why);
    }
}

TEST(Layering, EveryIncludeOfTheTreeFollowsTheTable) {
    const Layering layering;
    const QString root = testsupport::sourceDir();
    // Captures the opening delimiter and the name between the delimiters. Only the text of a line
    // is judged, so an include inside a conditional block counts as well.
    static const QRegularExpression includeLine(QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"));
    QSet<const Declared*> used;
    qsizetype scanned = 0;
    for (const Layer& layer : layers()) {
        const QString folder = QString::fromUtf8(layer.folder);
        // The search goes into sub-folders because a folder without a row, such as
        // tools/testpeer/gomoku, belongs to the nearest row above it.
        QDirIterator it(root + u'/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.c")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = QDir(root).relativeFilePath(it.next());
            // Without this skip, the files of client/ichess/room would be read once for
            // client/ichess and again for their own row.
            if (layering.owner(rel) != folder) continue;  // a sub-library's file, scanned with its own row
            ++scanned;
            const QStringList lines = QString::fromUtf8(testsupport::readFile(root + u'/' + rel)).split(u'\n');
            for (qsizetype n = 0; n < lines.size(); ++n) {
                const auto m = includeLine.match(lines[n]);
                if (!m.hasMatch()) continue;
                const QString why = layering.check(root, rel, m.captured(2), m.captured(1) == u"<", &used);
                EXPECT_TRUE(why.isEmpty()) << qPrintable(rel) << ':' << n + 1 << " includes "
                                           << qPrintable(m.captured(2)) << ": " << qPrintable(why);
            }
        }
    }
    // Guards against an empty pass: a wrong root or name filter would find nothing to complain
    // about.
    EXPECT_GT(scanned, 1000);
    // This holds only after the whole tree has been scanned, since one file anywhere is enough to
    // justify an edge.
    for (const Declared& d : kDeclared)
        EXPECT_TRUE(used.contains(&d)) << d.from << " -> " << d.to << " is declared but no file takes it";
}

// The games' rules cores build on QtCore alone: no widget or picture header.
TEST(Layering, RulesCoresIncludeNoWidgets) {
    // The layering check lets angled Qt headers through as library headers, so the ban on widgets
    // in the cores needs this separate test.
    const QString root = testsupport::sourceDir();
    // Matches a module path such as <QtGui/QImage> as well as a plain class header such as
    // <QPainter>.
    static const QRegularExpression guiInclude(QStringLiteral(
        R"(^\s*#\s*include\s*<(Qt(Gui|Widgets)/|Q(Widget|Painter|Image|Pixmap|Color|Font|Icon|MouseEvent|Application)\b))"));
    for (const char* core :
         {"client/cchess/core", "client/ichess/core", "client/draughts/core", "client/gomoku/core"}) {
        qsizetype scanned = 0;
        // Without the Subdirectories flag, only files lying directly in the core's folder are
        // read.
        QDirIterator it(root + u'/' + QString::fromUtf8(core), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            ++scanned;
            const QStringList lines = QString::fromUtf8(testsupport::readFile(file)).split(u'\n');
            for (qsizetype n = 0; n < lines.size(); ++n)
                EXPECT_FALSE(guiInclude.match(lines[n]).hasMatch())
                    << qPrintable(QDir(root).relativeFilePath(file)) << ':' << n + 1 << ": " << qPrintable(lines[n]);
        }
        // Counted per core, so that one renamed or emptied folder cannot hide behind the files of
        // the others.
        EXPECT_GE(scanned, 4) << core;
    }
}

}  // namespace

}  // namespace layering_test
