// The lesson board of the school rooms: the teacher's changes, sent as
// transactions, repeated on an attendee's board; modes, navigation, study
// variations, labels and records.
#include "CKXGoStudyRMLookOnMng.h"
#include "CKXGoStudyRMMng.h"
#include "GoViewTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>

namespace lesson_board_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::White;
using M = TKXGoLessonBoardMng;

// One transaction as the teacher's board handed it over. The compared ones begin with the room
// number, so a jump to move 4 in room 12 is {"12", "4"}. Equality is member by member, which lets
// a whole transaction be compared at once.
struct Sent {
    qint32 id;
    QStringList fields;
    bool operator==(const Sent&) const = default;
};

// Size 9 with three set-up stones, a label at ee, which is point (4, 4) counted from zero, and
// four moves. The set-up counts as a step of its own in navigation.
const QString kSetUpRecord = QStringLiteral("(;GM[1]FF[4]SZ[9]AB[cc][gg]AW[cg]LB[ee:A];B[ec];W[ge];B[ce];W[eg])");
// Five moves and no set-up, so the first step forward has nothing to show before move 1.
const QString kPlainRecord = QStringLiteral("(;GM[1]FF[4]SZ[9];B[cc];W[gg];B[cg];W[gc];B[ee])");

// The teacher's side: what is sent, and the stone and label notices.
class TeacherRoom final : public TKXGoStudyRMHost {
public:
    // Transactions are just collected here. The attendee's board does not change until relay()
    // repeats them.
    void sendTrs(qint32 trsId, const QStringList& fields) override { sent.append({trsId, fields}); }
    void boardNotice(int x, int y, int code, bool label) override { notices.append({x, y, code, label ? 1 : 0}); }
    QList<Sent> sent;
    QList<std::array<int, 4>> notices;
};

// A teacher's board and an attendee's board side by side; every transaction
// the teacher sends is repeated on the attendee's board as its room does.
class LessonBoardTest : public ::testing::Test {
protected:
    LessonBoardTest() : view(19), attendeeView(19) {
        // The view's manager is released before the new one is built on the same panel, so two
        // managers do not work on one panel at a time. The attendee's view is treated the same
        // way.
        view.manager.reset();
        auto t = std::make_unique<TKXGoStudyRMMng>(&view.panel, view.mix, 19,
                                                   TKXGoShowServices{view.lang, view.boxes, view.sound}, room);
        // The raw pointer is taken before ownership moves into the view. It stays valid as long as
        // the view keeps this manager.
        teacher = t.get();
        view.manager = std::move(t);
        teacher->Room_ID = 12;
        attendeeView.manager.reset();
        // The attendee's manager is given no host, so room.sent holds nothing but the teacher's
        // transactions.
        auto a = std::make_unique<TKXGoStudyRMLookOnMng>(
            &attendeeView.panel, attendeeView.mix, 19,
            TKXGoShowServices{attendeeView.lang, attendeeView.boxes, attendeeView.sound});
        attendee = a.get();
        attendeeView.manager = std::move(a);
        view.lang.set(QStringLiteral("ERR_SGFERROR"), QStringLiteral("棋谱格式错误"));
    }

    // Repeats what the teacher sent since the last call on the attendee's board.
    void relay() {
        // The position is kept between calls, so each transaction is repeated once and in the
        // order it was sent.
        for (; relayed < room.sent.size(); ++relayed) {
            const Sent& s = room.sent[relayed];
            // A missing field reads as 0, since value() gives an empty string for an index out of
            // range.
            const auto arg = [&](int i) { return s.fields.value(i).toInt(); };
            switch (s.id) {
            // The wire order is room, colour, x, y, while add_Stone() takes x, y, colour. {"12",
            // "1", "3", "3"} is therefore colour 1 at (3, 3).
            case M::kTrsStone: attendee->add_Stone(arg(2), arg(3), arg(1), true); break;
            // The label's character is the first one of field 1, which must not be empty for
            // front().
            case M::kTrsMark: attendee->add_CNMark(arg(2), arg(3), s.fields.value(1).front()); break;
            case M::kTrsClearMarks: attendee->clear_Marks(false); break;
            case M::kTrsBack: attendee->go_Pres(false); break;
            case M::kTrsBack5: attendee->go_Pres5(); break;
            case M::kTrsToStart: attendee->go_Start(false); break;
            case M::kTrsNext: attendee->go_Next(false); break;
            case M::kTrsNext5: attendee->go_Next5(); break;
            case M::kTrsJump: attendee->go_ToNum(arg(1)); break;
            case M::kTrsLoadSgf: attendee->load_SGFString(s.fields.value(3)); break;
            case M::kTrsBeginStudy: attendee->set_ToStudyPlay(false); break;
            case M::kTrsEndStudy: attendee->set_ToStudyOnly(false); break;
            // One transaction stands for two steps: the board is emptied first and then given the
            // size in field 1.
            case M::kTrsClearSgf:
                attendee->clear_RMBoard(false);
                attendee->game_resetRoad(arg(1));
                break;
            // A transaction without a case fails the test, so a newly sent kind cannot be dropped
            // unnoticed.
            default: ADD_FAILURE() << "unexpected transaction " << s.id;
            }
        }
    }

    // Both boards hold the same stones, mode, record position and labels.
    void expectSameBoards(const char* step) {
        relay();
        SCOPED_TRACE(step);
        // Sizes must agree before the loops below, which run to the teacher's size and read the
        // same points on the attendee's board.
        ASSERT_EQ(attendee->Go_Road(), teacher->Go_Road());
        EXPECT_EQ(attendee->Now_Mod, teacher->Now_Mod);
        EXPECT_EQ(attendee->St_Index(), teacher->St_Index());
        EXPECT_EQ(attendee->Yd_index(), teacher->Yd_index());
        EXPECT_EQ(attendee->Play_Index(), teacher->Play_Index());
        EXPECT_EQ(attendee->St_Marks(), teacher->St_Marks());
        // Two label lists are kept apart: SgPlay_Marks() for the free board, and St_Marks() for a
        // record or a study.
        EXPECT_EQ(attendee->SgPlay_Marks(), teacher->SgPlay_Marks());
        for (int x = 0; x < teacher->Go_Road(); ++x)
            for (int y = 0; y < teacher->Go_Road(); ++y)
                ASSERT_EQ(attendee->Logic_Board().get_StoneColor(x, y), teacher->Logic_Board().get_StoneColor(x, y))
                    << x << "," << y;
    }
    int stonesOn(const M& m) const { return int(m.Logic_Board().get_NowBoardStones().size()); }
    // Passing an earlier size of room.sent as the start limits the list to what was sent after
    // that moment.
    QList<qint32> sentIds(qsizetype from = 0) const {
        QList<qint32> ids;
        for (qsizetype i = from; i < room.sent.size(); ++i) ids << room.sent[i].id;
        return ids;
    }

    BoardView view;
    BoardView attendeeView;
    TeacherRoom room;
    TKXGoStudyRMMng* teacher = nullptr;
    TKXGoStudyRMLookOnMng* attendee = nullptr;
    qsizetype relayed = 0;
};

TEST_F(LessonBoardTest, AFreeBoardLessonWithStudyReachesTheAttendee) {
    EXPECT_EQ(teacher->Now_Mod, M::kModFree);
    teacher->place_Stone(3, 3, Black, true);
    teacher->place_Stone(15, 15, White, true);
    teacher->place_Stone(15, 3, Black, true);
    EXPECT_EQ(teacher->place_Stone(15, 3, White, true), 0);  // occupied: nothing sent
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkLetter);
    teacher->add_Label(9, 9);
    teacher->add_Label(10, 10);
    expectSameBoards("free board");
    EXPECT_EQ(teacher->SgPlay_Marks().size(), 2);
    // Three stones and two labels gave a notice. The stone refused at (15, 3) gave none.
    EXPECT_EQ(room.notices.size(), 5);
    EXPECT_EQ(room.notices.last(), (std::array<int, 4>{10, 10, 'B', 1}));

    // Three moves on the board: the study starts with white.
    EXPECT_EQ(teacher->set_ToStudyPlay(true), 1);
    EXPECT_EQ(teacher->Now_Mod, M::kModFreeStudy);
    EXPECT_FALSE(teacher->Is_BlackTurn);
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkAlternate);
    teacher->place_Stone(2, 15, White, true);
    teacher->place_Stone(3, 15, Black, true);
    teacher->place_Stone(3, 14, White, true);
    expectSameBoards("study");
    EXPECT_EQ(teacher->go_Pres(true), 1);
    expectSameBoards("study back");
    // Three stones were played in the study and one was taken back.
    EXPECT_EQ(teacher->Play_Index(), 2);
    // Leaving the study drops its stones from the board, so the three placed before it remain.
    EXPECT_EQ(teacher->set_ToStudyOnly(true), 1);
    expectSameBoards("study over");
    EXPECT_EQ(teacher->Now_Mod, M::kModFree);
    EXPECT_EQ(stonesOn(*attendee), 3);
    EXPECT_EQ(attendee->SgPlay_Marks().size(), 2);  // the free board's labels stay

    // Clearing sends the labels' clearing (there were some) and the size.
    const qsizetype before = room.sent.size();
    teacher->clear_RMBoard(true);
    EXPECT_EQ(sentIds(before), (QList<qint32>{M::kTrsClearMarks, M::kTrsClearSgf}));
    expectSameBoards("cleared");
    EXPECT_EQ(stonesOn(*attendee), 0);
    // The labels went with the first clearing. The second one has none to clear and sends the size
    // alone.
    const qsizetype again = room.sent.size();
    teacher->clear_RMBoard(true);
    EXPECT_EQ(sentIds(again), (QList<qint32>{M::kTrsClearSgf}));
}

TEST_F(LessonBoardTest, ARecordWithSetUpIsReadStepByStepOnBothBoards) {
    ASSERT_EQ(teacher->load_SGFObject(nullptr), -1);
    TKXGoSGFInfo record;
    ASSERT_EQ(record.loadFromString(kSetUpRecord, false, view.lang), 1);
    ASSERT_EQ(teacher->load_SGFObject(&record), 1);
    ASSERT_EQ(room.sent.last().id, M::kTrsLoadSgf);
    EXPECT_EQ(room.sent.last().fields.mid(0, 3), (QStringList{"12", "1", "4"}));
    expectSameBoards("loaded");
    EXPECT_EQ(attendee->Go_Road(), 9);
    EXPECT_EQ(stonesOn(*attendee), 3);  // the set-up, no move
    EXPECT_EQ(attendee->St_Marks().size(), 1);

    EXPECT_EQ(teacher->go_Next(true), 1);
    expectSameBoards("move 1");
    EXPECT_EQ(teacher->St_Index(), 1);
    // The label belongs to the position before move 1 and disappears when that move is shown.
    EXPECT_TRUE(attendee->St_Marks().isEmpty());
    EXPECT_EQ(teacher->go_Start(true), 1);
    expectSameBoards("start");
    EXPECT_EQ(stonesOn(*attendee), 0);  // set-up included
    // The first step shows the set-up only, the next plays move 1.
    EXPECT_EQ(teacher->go_Next(true), 1);
    expectSameBoards("set-up again");
    EXPECT_EQ(teacher->St_Index(), 0);
    // Four moves are left, so the step of five stops at move 4 and still returns 1.
    EXPECT_EQ(teacher->go_Next5(), 1);
    expectSameBoards("next five");
    EXPECT_EQ(teacher->St_Index(), 4);
    EXPECT_EQ(teacher->go_Next(true), 0);
    EXPECT_EQ(teacher->go_ToNum(1000), 0);  // already at the last move
    // From move 4 this goes to 3. The step of five then takes back the remaining three moves and
    // the set-up, and ends there.
    EXPECT_EQ(teacher->go_Pres(true), 1);
    EXPECT_EQ(teacher->go_Pres5(), 1);  // four moves, then the set-up
    expectSameBoards("back five");
    // Yd_index() tells whether the set-up is on the board: 0 when it is not, 1 when it is.
    // St_Index() alone cannot, being 0 both before and after the set-up is shown.
    EXPECT_EQ(teacher->Yd_index(), 0);
    EXPECT_EQ(stonesOn(*attendee), 0);
    EXPECT_EQ(teacher->go_ToNum(1000), 1);
    // The target is cut to the last move before sending, so the attendee gets 4 and not 1000.
    EXPECT_EQ(room.sent.last(), (Sent{M::kTrsJump, {"12", "4"}}));
    expectSameBoards("jump past the end");

    // A study after black's third move: white to move.
    teacher->go_ToNum(3);
    EXPECT_EQ(teacher->set_ToStudyPlay(true), 1);
    EXPECT_EQ(teacher->Now_Mod, M::kModRecordStudy);
    EXPECT_FALSE(teacher->Is_BlackTurn);
    teacher->place_Stone(4, 6, White, true);
    teacher->place_Stone(5, 5, Black, true);
    expectSameBoards("record study");
    const auto study = attendee->get_NowStudyDlgSgfObj();
    ASSERT_TRUE(study);
    EXPECT_EQ(study->stone_id.size(), 2);
    // The study starts from the position at move 3: three set-up stones and three moves, with no
    // captures.
    EXPECT_EQ(study->add_stones.size(), 6);
    // Going to the start inside a study takes back the study's stones. The record's own position,
    // move 3, is there again once the study ends.
    EXPECT_EQ(teacher->go_Start(true), 1);
    EXPECT_EQ(teacher->set_ToStudyOnly(true), 1);
    expectSameBoards("record again");
    EXPECT_EQ(teacher->St_Index(), 3);
}

TEST_F(LessonBoardTest, RecordNavigationEdges) {
    ASSERT_EQ(attendee->load_SGFString(kPlainRecord), 1);
    // The board is already at 0, so nothing changes and 0 is returned. A negative target behaves
    // the same.
    EXPECT_EQ(attendee->go_ToNum(0), 0);
    EXPECT_EQ(attendee->go_ToNum(-1), 0);
    // Without set-up the first step plays move 1 at once.
    EXPECT_EQ(attendee->go_Next(false), 1);
    EXPECT_EQ(attendee->St_Index(), 1);
    EXPECT_EQ(stonesOn(*attendee), 1);
    EXPECT_EQ(attendee->go_ToNum(1000), 1);
    EXPECT_EQ(attendee->St_Index(), 5);
    // Record navigation means nothing on the free board.
    attendee->clear_RMBoard(false);
    EXPECT_EQ(attendee->go_Next(false), 0);
    EXPECT_EQ(attendee->go_Pres(false), 0);
    // The move-number style comes back after three steps.
    const int style = attendee->Mark_Last;
    for (int i = 0; i < 3; ++i) attendee->to_paintNum();
    EXPECT_EQ(attendee->Mark_Last, style);
}

TEST_F(LessonBoardTest, LabelsRunOutAndRestartWithTheTool) {
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkNumber);
    int placed = 0;
    // Each label placed adds 1. The digits 1 to 9 are used up after nine, and the tenth call adds
    // 0.
    for (int i = 0; i < 10; ++i) placed += teacher->add_Label(i, 0);
    EXPECT_EQ(placed, 9);
    // Choosing the tool again, even the same one, starts the digits over at 1.
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkNumber);
    EXPECT_EQ(teacher->Char_Add(), QChar(u'1'));
    EXPECT_EQ(teacher->add_Label(0, 5), 1);
    EXPECT_EQ(room.sent.last(), (Sent{M::kTrsMark, {"12", "1", "0", "5"}}));
}

TEST_F(LessonBoardTest, AStoneClearsTheLabelsFirst) {
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkLetter);
    teacher->add_Label(4, 4);
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkBlack);
    teacher->on_BoardClick({5, 5}, Qt::LeftButton);
    teacher->on_BoardClick({6, 6}, Qt::LeftButton);
    // The clearing has to go out before the stone, as the attendee repeats transactions in order.
    // The second stone finds no labels left and is sent alone.
    EXPECT_EQ(sentIds(), (QList<qint32>{M::kTrsMark, M::kTrsClearMarks, M::kTrsStone, M::kTrsStone}));
    EXPECT_EQ(teacher->Logic_Board().get_StoneColor(6, 6), Black);  // no alternation
    expectSameBoards("labels cleared");
}

TEST_F(LessonBoardTest, AnUnreadableRecordClearsTheBoardAndTellsTheUser) {
    teacher->place_Stone(3, 3, Black, true);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.sgf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a record");
    // Closing writes out what QFile still buffers. Without it the board could read an empty file.
    file.close();
    EXPECT_EQ(teacher->load_SGFFile(path), -1);
    EXPECT_EQ(teacher->Now_Mod, M::kModFree);
    EXPECT_EQ(stonesOn(*teacher), 0);
    ASSERT_EQ(view.boxes.asked.size(), 1);
    EXPECT_EQ(view.boxes.asked.first().text, QStringLiteral("棋谱格式错误"));
    // The one transaction is the stone placed at the start. Neither the failed load nor the
    // clearing it causes is sent.
    EXPECT_EQ(sentIds(), (QList<qint32>{M::kTrsStone}));
}

// Red label pixels at a point of a board's mark layer.
int labelPixels(const TKXGoShowManager& m, int x, int y) {
    return countPixels(m.Ctrl_Show().marks_Picture(), m.Ctrl_Show().cell_Rect(x, y), &isRed);
}

TEST_F(LessonBoardTest, ClearingTheBoardFromAStudyClearsTheFreeBoardsLabels) {
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkLetter);
    teacher->add_Label(9, 9);
    teacher->add_Label(10, 10);
    teacher->set_ToStudyPlay(true);
    teacher->set_MarkMode(TKXGoStudyRMMng::kMarkLetter);
    // From here both label lists are filled, the free board's with two and the study's with one.
    teacher->add_Label(2, 2);
    relay();
    const qsizetype before = room.sent.size();
    EXPECT_EQ(teacher->clear_RMBoard(true), 1);
    // A single clearing of labels covers both lists.
    EXPECT_EQ(sentIds(before), (QList<qint32>{M::kTrsClearMarks, M::kTrsClearSgf}));
    relay();
    // The element type is spelled out because the two pointers have different classes and share
    // this base.
    for (TKXGoLessonBoardMng* m : std::initializer_list<TKXGoLessonBoardMng*>{teacher, attendee}) {
        EXPECT_EQ(m->Now_Mod, M::kModFree);
        EXPECT_TRUE(m->SgPlay_Marks().isEmpty());
        // Painted again first, so the pixel count shows what the emptied lists give and not an
        // older picture.
        m->to_Repaint();
        EXPECT_EQ(labelPixels(*m, 9, 9), 0);
    }
    EXPECT_EQ(teacher->Mark_Mode(), TKXGoStudyRMMng::kMarkAlternate);
    EXPECT_TRUE(teacher->Char_Add().isNull());
}

// The server's records and the set-up reach the teacher's board without
// their labels and without a message; an attendee's board shows the labels.
TEST_F(LessonBoardTest, ARecordTextLoadsOnTheTeachersBoardWithoutItsLabels) {
    // Loading from text sends nothing, whereas load_SGFObject() above sends the record to the
    // room.
    ASSERT_EQ(teacher->load_SGFString(kSetUpRecord), 1);
    EXPECT_EQ(teacher->Now_Mod, M::kModRecord);
    EXPECT_EQ(teacher->Yd_index(), 1);
    EXPECT_EQ(stonesOn(*teacher), 3);
    EXPECT_TRUE(teacher->St_Marks().isEmpty());
    EXPECT_EQ(labelPixels(*teacher, 4, 4), 0);
    EXPECT_TRUE(room.sent.isEmpty());
    EXPECT_EQ(teacher->clear_Marks(true), 0);
    EXPECT_TRUE(room.sent.isEmpty()) << "no labels to clear";

    ASSERT_EQ(attendee->load_SGFString(kSetUpRecord), 1);
    EXPECT_EQ(attendee->St_Marks().size(), 1);
    // Asks for more than a few red pixels, since an exact number would depend on the font that
    // draws the letter.
    EXPECT_GT(labelPixels(*attendee, 4, 4), 5);
}

TEST_F(LessonBoardTest, TheSnapshotSetUpRebuildsARunningStudy) {
    const QList<TKXGoStone> stones{{3, 3, Black}, {15, 15, White}, {15, 3, Black}};
    const QList<TKXGoStone> study{{2, 15, White}, {3, 15, Black}};
    attendee->ini_AllMng(M::kModFreeStudy, QString(), 0, stones, study, {{9, 9, u'A', -1}}, {{1, 1, u'1', -1}});
    EXPECT_EQ(attendee->Now_Mod, M::kModFreeStudy);
    EXPECT_EQ(attendee->Play_Index(), 2);
    EXPECT_EQ(attendee->NowBdStones().size(), 3);
    EXPECT_EQ(attendee->SgPlay_Marks().size(), 1);
    EXPECT_EQ(attendee->St_Marks().size(), 1);
    // Three stones of the free board and two of the study, none captured. Play_Index() counts the
    // study's two and NowBdStones() the three beneath them.
    EXPECT_EQ(stonesOn(*attendee), 5);
    EXPECT_TRUE(room.sent.isEmpty());
    attendeeView.screenshot(QStringLiteral("lesson_board_study"));
}

}  // namespace

}  // namespace lesson_board_test
