// The recorded actions of an international chess lesson read from a lesson
// unit: a malformed or hostile frame changes nothing while the lesson goes
// on, and a move's promotion code becomes its piece.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"

#include "client/go/CKXGoRecdUtils.h"
#include "client/go/records/TKXGoLessonPlayback.h"
#include "client/ichess/school/TKXICLessonActions.h"
#include "client/net/TKXGONETUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ichess_lesson_actions_test {

using namespace ichess;
using namespace ichess::view;
using ichess::test::sq;
using net::SequenceBuilder;

namespace {

using R = TKXGoRecdUtils;

// Action codes for the frames: a whole-board snapshot, a single piece given as four integers, and
// a move given as source x and y, target x and y, and promotion code.
constexpr qint32 kIni = 2000, kAddStone = 2003, kPyStep = 2014;

// Lends out the board and logs every other call, so a test can tell that no frame caused a text, a
// diagram or an information request. It keeps only a reference, so the board must outlive it.
class Target final : public TKXICLessonTarget {
public:
    explicit Target(TKXICSclLkOnMng& board) : board_(board) {}
    TKXICSclLkOnMng& lessonBoard() override { return board_; }
    void show_QPInfo() override { log << QStringLiteral("info"); }
    void add_TextMsg(const QString& text) override { log << QStringLiteral("text ") + text; }
    void add_SmcDgm(const TKXOrvanSmcDgm&) override { log << QStringLiteral("diagram"); }
    QStringList log;

private:
    TKXICSclLkOnMng& board_;
};

QByteArray frame(qint32 tick, qint32 code, SequenceBuilder&& body) {
    return TKXGONETUtils::crt_Msg(tick, code, body.build());
}

// Writes one integer field per value and checks no count, which is how a frame with a field
// missing can be made.
SequenceBuilder ints(std::initializer_list<qint32> values) {
    SequenceBuilder b;
    for (qint32 v : values) b.integer(v);
    return b;
}

// A new-board snapshot whose play moves are the given list.
SequenceBuilder snapshot(SequenceBuilder&& playMoves) {
    // The fields are read by position, so their order matters: mode, text, a number, then five
    // sequences, of which the third holds the play moves.
    SequenceBuilder b;
    b.integer(lessonboard::kModeNBPlay)
        .string(QString())
        .integer(0)
        .sequence(SequenceBuilder())
        .sequence(SequenceBuilder());
    b.sequence(playMoves).sequence(SequenceBuilder()).sequence(SequenceBuilder());
    return b;
}

struct LessonActionsTest : ::testing::Test {
    void SetUp() override {
        env.show();
        // The board comes before the target, which refers to it. The members are declared in the
        // same order, so the target is also destroyed first.
        board = std::make_unique<TKXICSclLkOnMng>(&env.panel, env.mix, env.services());
        target = std::make_unique<Target>(*board);
    }
    void playLesson(const QByteArray& frames) {
        TKXGoLessonPlayback playback;
        // A failed assertion here leaves only this helper; the test goes on and its own checks
        // then run against an unplayed board.
        ASSERT_TRUE(playback.load(R::crt_OrvanRecData(R::GameChess, {}, frames, 10, 0), R::GameChess));
        const auto apply = [this](const TKXGONETSERMessage& m) { DoAction_ByMsg(m, *target); };
        playback.restart(apply);
        playback.jumpTo(10, apply);
    }
    qint32 kindAt(const char* square) const { return board->board().stoneAt(sq(square)).c_type; }

    ChessBoardEnv env;
    std::unique_ptr<TKXICSclLkOnMng> board;
    std::unique_ptr<Target> target;
};

TEST_F(LessonActionsTest, HostileFramesChangeNothingAndAPromotionCodeNamesThePiece) {
    constexpr qint32 kHuge = std::numeric_limits<qint32>::max();
    // Each entry builds its frame from a tick, so the loop below can number them in one rising
    // sequence.
    const std::vector<std::pair<const char*, std::function<QByteArray(qint32)>>> hostile = {
        {"a move without its code",
         [](qint32 t) {
             // e2-e4 would be legal, so the missing fifth integer is the only thing wrong.
             return frame(t, kPyStep, ints({4, 6, 4, 4}));
         }},
        {"a code that is no piece",
         [](qint32 t) {
             return frame(t, kPyStep, ints({4, 6, 4, 4, 9}));
         }},
        {"a move off the board",
         [](qint32 t) {
             // Rows run from 0 to 7, so row 8 lies just below the board.
             return frame(t, kPyStep, ints({4, 8, 4, 4, -1}));
         }},
        {"a piece on a huge square",
         [](qint32 t) {
             return frame(t, kAddStone, ints({kHuge, 0, 1, 5}));
         }},
        {"a piece of no kind",
         [](qint32 t) {
             return frame(t, kAddStone, ints({3, 3, 1, 7}));
         }},
        {"a snapshot with a move of no piece's code",
         [](qint32 t) {
             SequenceBuilder moves;
             moves.sequence(ints({4, 6, 4, 4, 14}));
             return frame(t, kIni, snapshot(std::move(moves)));
         }},
    };
    // A new board, each hostile frame a tenth apart, then sound moves: the
    // b-pawn runs to b8, where its code makes it a rook.
    QByteArray frames = frame(-1, kIni, snapshot(SequenceBuilder()));
    // Six hostile frames take ticks 1 to 6, the eight moves 7 to 14, and the promotion 15.
    qint32 tick = 1;
    for (const auto& [name, make] : hostile) frames += make(tick++);
    // White plays b2-b4, b4xa5, a5-a6 and a6xb7 while Black answers with a7-a5 and h-pawn moves.
    // The last frame then captures from b7 on c8, so the rook is expected there.
    const std::initializer_list<qint32> line[] = {{1, 6, 1, 4, -1}, {0, 1, 0, 3, -1}, {1, 4, 0, 3, -1},
                                                  {7, 1, 7, 2, -1}, {0, 3, 0, 2, -1}, {7, 2, 7, 3, -1},
                                                  {0, 2, 1, 1, -1}, {7, 3, 7, 4, -1}};
    for (const auto& m : line) frames += frame(tick++, kPyStep, ints(m));
    frames += frame(tick, kPyStep, ints({1, 1, 2, 0, KXIC_PROMOTE_ROOK}));
    playLesson(frames);

    EXPECT_EQ(board->Mng_Mode, lessonboard::kModeNBPlay);
    // Eight moves and the promotion. Had a hostile e2-e4 been accepted, b2-b4 would have come out
    // of turn and the count would differ.
    EXPECT_EQ(board->Ply_AddMoves().size(), 9);
    EXPECT_EQ(kindAt("c8"), KXIC_ROOK);
    EXPECT_EQ(board->board().stoneAt(sq("c8")).c_col, KXIC_COL_WHITE);
    EXPECT_EQ(kindAt("d4"), KXIC_EMPTY);
    EXPECT_TRUE(target->log.isEmpty()) << target->log.join(u'|').toStdString();
}

}  // namespace

}  // namespace ichess_lesson_actions_test
