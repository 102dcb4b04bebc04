// The demo world of scripts/run: the hall's users demo, u1002 and u1003 (and
// u1001, who is never online) in one group, money enough for every priced
// feature (a user-created contest asks 100,000 copper of its creator), and a
// record library that holds a few stored Go games of theirs, every Go game
// they finish and a recorded Go lesson.

#include "PeerRecords.h"
#include "PeerRelay.h"
#include "TestPeer.h"

#include "client/model/GameTypes.h"

#include <QDateTime>

#include <iterator>
#include <tuple>

// Named apart: the peer's units compile in batches.
namespace peerdemo {

constexpr qint32 kCreator = 7, kDeputy = 6, kBranchManager = 5, kMember = 4;
constexpr qint32 kGoBranch = 10, kChessBranch = 20;
const char* const kDemoUsers[] = {"demo", "u1002", "u1003"};

// A stored game: id, date, black and white, result, moves (SGF points).
struct StoredGame {
    const char* id;
    const char* date;
    const char* black;
    const char* white;
    const char* result;
    const char* moves;
};

const StoredGame kStoredGames[] = {
    {"d1001", "2026-12-20", "demo", "u1002", "B+R", "pd dp pp dd fc cf jd"},
    {"d1002", "2026-12-21", "u1002", "u1003", "W+5.5", "dd pp dp pd qf nc"},
    {"d1003", "2026-12-22", "u1003", "demo", "B+T", "pp dd pd dp"},
};

// The recorded lessons' files in base64 (demo/lesson-*.b64, built in), Go first.
extern const char* const kDemoLessonTexts[];
extern const int kDemoLessonCount;

}  // namespace peerdemo

void PeerRelay::openDemoWorld() {
    using namespace peerdemo;
    PeerGroups::Group& group = groups_.addGroup(kDemoGroup, QStringLiteral("弈林棋友会"), QStringLiteral("demo"));
    group.note = QStringLiteral("本地试用的棋友会：围棋与象棋两个分会。");
    group.fund = QStringLiteral("500000");
    group.branches[kGoBranch] = {QStringLiteral("围棋分会"), QStringLiteral("u1002"), 1, kChessTypeGo};
    group.branches[kChessBranch] = {QStringLiteral("象棋分会"), QString(), 1, kChessTypeCChess};
    group.members[QStringLiteral("demo")].role = kCreator;
    group.members[QStringLiteral("u1002")] = {nicknameOf(QStringLiteral("u1002")), kGoBranch, kBranchManager};
    group.members[QStringLiteral("u1003")] = {nicknameOf(QStringLiteral("u1003")), kChessBranch, kDeputy};
    group.members[QStringLiteral("u1001")] = {nicknameOf(QStringLiteral("u1001")), kGoBranch, kMember};
    listGroups();
    for (const char* user : kDemoUsers) {
        const QString id = QString::fromLatin1(user);
        contestScheduler_.setCopper(id, kDemoCopper);
        economy_.setGold(id, 100000);
        economy_.setSilver(id, 100000);
        economy_.setDiamonds(id, 1000);
    }
}

void TestPeer::openDemo() {
    using namespace peerdemo;
    relay_->openDemoWorld();
    demoRecords_ = std::make_unique<PeerRecords>(*this);
    PeerRecords& library = *demoRecords_;
    PeerRelay& relay = *relay_;
    const auto game = [&relay](const QString& id, const QString& date, const QString& black, const QString& white,
                               const QString& result, const QString& sgf, qint32 moves) {
        PeerRecords::Game g;
        g.id = id;
        g.date = date;
        g.bkid = black;
        g.wtid = white;
        std::tie(g.bknick, g.bklevel) = relay.playerOf(black, kChessTypeGo);
        std::tie(g.wtnick, g.wtlevel) = relay.playerOf(white, kChessTypeGo);
        g.type = 2;
        g.result = result;
        g.count = moves;
        g.sgf = sgf;
        return g;
    };
    for (const StoredGame& s : kStoredGames) {
        const QString black = QString::fromLatin1(s.black), white = QString::fromLatin1(s.white);
        QString sgf = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[%1]PW[%2]RE[%3]")
                          .arg(relay.nicknameOf(black), relay.nicknameOf(white), QString::fromLatin1(s.result));
        const QStringList points = QString::fromLatin1(s.moves).split(u' ');
        for (qsizetype i = 0; i < points.size(); ++i)
            sgf += (i % 2 == 0 ? QStringLiteral(";B[") : QStringLiteral(";W[")) + points[i] + u']';
        library.games.push_back(game(QString::fromLatin1(s.id), QString::fromLatin1(s.date), black, white,
                                     QString::fromLatin1(s.result), sgf + u')', qint32(points.size())));
    }
    // The recorded lessons, one a game, all of level 入门: Go 布局, the chess games 开局.
    struct DemoLesson {
        std::vector<PeerRecords::Shared>* lessons;
        const char* id;
        const char* name;
        const char* tpid;
        qint32 seconds;
    };
    const DemoLesson demoLessons[] = {
        {&library.lessons, "v1001", "星位开局讲解", "围棋棋谱10001", 40},
        {&library.cchsLessons, "c1001", "中炮开局讲解", "象棋棋谱20001", 20},
        {&library.ichsLessons, "i1001", "意大利开局讲解", "国际象棋棋谱30001", 16},
    };
    for (int i = 0; i < kDemoLessonCount && i < int(std::size(demoLessons)); ++i) {
        PeerRecords::Shared lesson;
        lesson.id = QString::fromUtf8(demoLessons[i].id);
        lesson.usid = QStringLiteral("demo");
        lesson.name = QString::fromUtf8(demoLessons[i].name);
        lesson.tpid = QString::fromUtf8(demoLessons[i].tpid);
        lesson.date = QStringLiteral("2026-12-22");
        lesson.lang = QStringLiteral("普通话");
        lesson.length = demoLessons[i].seconds;
        lesson.bytes = QByteArray::fromBase64(QByteArray(kDemoLessonTexts[i]).trimmed());
        demoLessons[i].lessons->push_back(lesson);
    }
    // Every finished Go game goes in front, newest first.
    relay.goGames().setRecorder([&library, game](const PeerGoGames::Record& r) {
        const QString id = QStringLiteral("g%1").arg(library.games.size() + 1);
        const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
        library.games.insert(library.games.begin(), game(id, date, r.black, r.white, r.result, r.sgf, r.moves));
    });
}
