#include "client/res/CKXTerritoryDll.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A program folder with the engine stand-in of the given variant as libNuvrad.so.
class EngineFolder {
public:
    explicit EngineFolder(const char* variant) {
        // The variant is part of the fixture's file name. A misspelled one copies nothing and acts
        // like a folder without an engine, so a failure test would still pass.
        QFile::copy(QStringLiteral(MBNQ_RES_FIXTURES "/libfake_nuvrad_%1.so").arg(QLatin1String(variant)),
                    QDir(dir.path()).filePath("libNuvrad.so"));
    }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

QList<qint32> emptyBoard(int size) { return QList<qint32>(size * size, 0); }

}  // namespace

TEST(TerritoryDll, StonesArePlacedByColumnAndRowAndTheMapIsConverted) {
    EngineFolder engine("ok");
    QList<qint32> board = emptyBoard(19);
    // Column and row are both sent counted from 1, hence (3 + 1) + 256 * (0 + 1) = 260.
    board[3] = 1;       // column 3, row 0: sent as 4 + 256 * 1
    board[19 + 1] = 2;  // column 1, row 1: the stand-in marks it dead
    QList<qint32> estimate;
    ASSERT_TRUE(territory::judge(engine.path(), board, 19, estimate));
    ASSERT_EQ(estimate.size(), 361);
    EXPECT_EQ(estimate[3], 1);
    EXPECT_EQ(estimate[20], 0);
    // Index 360 is the last point, 18 * 19 + 18. The same point reads 2 in the byte form below.
    EXPECT_EQ(estimate[360], -1);
    EXPECT_EQ(estimate[4], 0);

    QByteArray bytes;
    ASSERT_TRUE(territory::judge(engine.path(), board, 19, bytes));
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[360], 2);
    EXPECT_EQ(bytes[20], 0);
}

TEST(TerritoryDll, EveryEstimateStartsAFreshEngine) {
    EngineFolder engine("ok");
    QList<qint32> estimate;
    EXPECT_TRUE(territory::judge(engine.path(), emptyBoard(9), 9, estimate));
    // The second call must succeed just as the first did, so no state left by one estimate may
    // block the next.
    EXPECT_TRUE(territory::judge(engine.path(), emptyBoard(9), 9, estimate));
    EXPECT_TRUE(territory::probeEngine(engine.path()));
}

TEST(TerritoryDll, FailuresGiveNoEstimate) {
    EngineFolder ok("ok");
    EngineFolder refuse("refuse");
    EngineFolder noCalc("no_calc");
    QTemporaryDir none;
    struct Case {
        QString folder;
        int size;
    } const cases[] = {{refuse.path(), 9}, {noCalc.path(), 9}, {none.path(), 9}, {ok.path(), 10}};
    for (const Case& c : cases) {
        QList<qint32> estimate;
        EXPECT_FALSE(territory::judge(c.folder, emptyBoard(c.size), c.size, estimate)) << c.folder.toStdString();
        EXPECT_TRUE(estimate.isEmpty());
        QByteArray bytes;
        EXPECT_FALSE(territory::judge(c.folder, emptyBoard(c.size), c.size, bytes));
        // On failure the byte form still holds 81 zeros for size 9 but is empty for size 10, so
        // callers must go by the return value.
        EXPECT_EQ(bytes, QByteArray(c.size == 10 ? 0 : 81, '\0'));
    }
    EXPECT_FALSE(territory::probeEngine(none.path()));
    QList<qint32> estimate;
    // Dropping one cell leaves 80 where size 9 needs 81.
    EXPECT_FALSE(territory::judge(ok.path(), emptyBoard(9).mid(1), 9, estimate));
    QList<qint32> odd = emptyBoard(9);
    // 7 is not a stone value, so the board is refused even with a working engine.
    odd[0] = 7;
    EXPECT_FALSE(territory::judge(ok.path(), odd, 9, estimate));
}

#ifdef MBNQ_HAVE_ENGINE
TEST(TerritoryDll, OurEngineJudgesAPositionAtEveryEstimate) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(MBNQ_PROGRAM_FOLDER "/libNuvrad.so"), QDir(dir.path()).filePath("libNuvrad.so")));
    QList<qint32> board = emptyBoard(9);
    // Row 2, column 2 is index 20; the other stone, at row 6, column 6, is index 60.
    board[2 * 9 + 2] = 1;
    board[6 * 9 + 6] = 2;
    for (int round = 0; round < 2; ++round) {
        QList<qint32> estimate;
        ASSERT_TRUE(territory::judge(dir.path(), board, 9, estimate)) << round;
        EXPECT_EQ(estimate[2 * 9 + 2], 1);
        EXPECT_EQ(estimate[6 * 9 + 6], -1);
    }
}
#endif
