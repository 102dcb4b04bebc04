// The commentator's big board: following, browsing and studying the relayed
// game, what each step sends to the watchers, relayed take-backs during a
// study, letter marks and the commentary diagram of a study.

#include "CKXGoBocPSDMng.h"
#include "GoViewTestSupport.h"

#include "client/go/CKXGoSGFInfo.h"
#include "client/net/BodyReader.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "tests/client/protocol/GoPlayFakes.h"

#include <gtest/gtest.h>

#include <utility>

namespace boc_commentator_board_test {

using namespace goview;
using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

namespace {

// A sent frame as "op body", the body's Integers and Strings in brackets.
QString render(const TKXGONETSERObject* value) {
    // Single values are tried first and end the recursion; anything else is read as a sequence and
    // rendered item by item. A stone thus comes out as "[305,[2,9,9]]", while a body that is one
    // bare Integer has no brackets, as in "1139 305".
    if (const auto i = serInteger(value)) return QString::number(*i);
    if (const auto s = serString(value)) return *s;
    BodyReader r(value);
    QStringList parts;
    for (int k = 0; k < r.count(); ++k) parts << render(r.value(k));
    return '[' + parts.join(',') + ']';
}


// Moves that never capture: the stones fill rows 0, 2, 4 and so on, and the empty row beside each
// leaves it a liberty. Colours alternate from black, so move 20, counted from 0, is black at
// column 1, row 2. Up to 190 moves fit on 19 lines; the next would fall on row 20.
QList<TKXGoStone> quietMoves(int n) {
    QList<TKXGoStone> moves;
    for (int i = 0; i < n; ++i) moves.append(TKXGoStone(i % 19, (i / 19) * 2, i % 2 == 0 ? Black : White));
    return moves;
}

class BocCommentatorBoardTest : public ::testing::Test {
protected:
    BocCommentatorBoardTest() {
        registerGoBroadcastMessages(root, handler);
        view.manager.reset();
        auto m = std::make_unique<TKXGoBocPSDMng>(&view.panel, view.mix, 19,
                                                  TKXGoShowServices{view.lang, view.boxes, view.sound}, handler);
        board = m.get();
        view.manager = std::move(m);
        // The room number that comes first in the bodies of the frames expected below.
        board->Room_ID = 305;
        view.flush();
    }
    // What was sent since the last call.
    QStringList sent() {
        QStringList texts;
        // The exchange empties the sender while its frames are read, so a bare sent() throws away
        // what earlier steps sent.
        for (const QByteArray& bytes : std::exchange(sender.frames, {})) {
            const TKXGONETSERMessage m(bytes);
            texts << QString::number(m.get_Head_Operation()) + ' ' + render(m.MSG_Body.get());
        }
        return texts;
    }
    int stones() const { return int(board->Logic_Board().get_NowBoardStones().size()); }

    BoardView view{19};
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    platform::MapLanguageTexts texts;
    TKXGONETTransActionRoot root{errors};
    TKXGoTrsBean handler{root, sender, apply, texts};
    TKXGoBocPSDMng* board = nullptr;
};

using M = TKXGoBocPSDMng;

}  // namespace

TEST_F(BocCommentatorBoardTest, BrowsingIsAnnouncedAndRelayedMovesOnlyLengthenTheRecord) {
    M& m = *board;
    m.ini_StonesInfo(2, 19, quietMoves(50), 0);
    EXPECT_EQ(m.Now_Mod, M::kModFollow);
    EXPECT_EQ(stones(), 50);
    EXPECT_EQ(m.rmw_go_Next(), -1) << "following: forward does nothing";
    // A step back while following first announces the change to browsing, mode 15, and then the
    // step itself; both carry the new index 49.
    EXPECT_EQ(m.rmw_go_Pres(), 49);
    EXPECT_EQ(sent(), (QStringList{"1127 [305,15,49]", "1135 [305,49]"}));
    m.net_RmGoStone(5, 10, Black);
    m.net_RmGoStone(6, 10, White);
    // The record and the shown position part here: two moves are added to the record, but the
    // board stays at move 49.
    EXPECT_EQ(m.record_Length(), 52);
    EXPECT_EQ(stones(), 49);
    EXPECT_EQ(m.rmw_go_Next(), 50);
    EXPECT_EQ(m.rmw_go_Next(), 51);
    // Reaching the end of the record turns browsing back into following. The mode frame with 14
    // and index 52 takes the place of a step frame.
    EXPECT_EQ(m.rmw_go_Next(), 52);
    EXPECT_EQ(sent(), (QStringList{"1141 [305,50]", "1141 [305,51]", "1127 [305,14,52]"}));
    EXPECT_EQ(m.Now_Mod, M::kModFollow);
    EXPECT_EQ(m.rmw_go_ToNum(80), -1) << "already at the end";
    EXPECT_EQ(m.rmw_go_ToNum(20), 20);
    EXPECT_EQ(sent(), (QStringList{"1127 [305,15,20]", "1147 [305,20]"}));
    // A number past the end is cut to the record's length, here 52.
    EXPECT_EQ(m.rmw_go_ToNum(80), 52);
    EXPECT_EQ(sent(), (QStringList{"1127 [305,14,52]"})) << "a jump to the end is announced alone";
    m.net_RmGoPass();
    EXPECT_EQ(std::as_const(m).SGF_Info().stone_id.last().st_color, Black) << "a pass after an even count is black's";
}

TEST_F(BocCommentatorBoardTest, AStudyNeverChangesTheRelayedGame) {
    M& m = *board;
    m.ini_StonesInfo(2, 19, quietMoves(21), 0);
    sent();
    // The study starts from the side to move after move 21, so the first click is white's and the
    // colours alternate from there.
    m.set_Mode_ToStudy();
    EXPECT_FALSE(m.Is_BlackTurn) << "black moved last";
    m.on_BoardClick({9, 9}, Qt::LeftButton);
    m.on_BoardClick({9, 9}, Qt::LeftButton);  // occupied: nothing
    m.on_BoardClick({9, 10}, Qt::LeftButton);
    m.set_MarkMode(true);
    m.on_BoardClick({10, 10}, Qt::LeftButton);
    EXPECT_EQ(sent(),
              (QStringList{"1127 [305,16,21]", "1129 [305,[2,9,9]]", "1129 [305,[1,9,10]]", "1131 [305,[A,10,10]]"}));
    // The letter A is already used, so 25 of these 30 clicks place B to Z and the last five
    // neither mark nor send anything.
    for (int i = 0; i < 30; ++i) m.on_BoardClick({i % 19, 12 + i / 19}, Qt::LeftButton);
    EXPECT_EQ(m.St_Marks().size(), 26) << "A to Z, then nothing";
    EXPECT_EQ(sent().size(), 25);

    const TKXOrvanSmcDgm dgm = m.get_NowScmDgm(QStringLiteral("cm"));
    // The diagram carries the index of the relayed move it branches from. Its moves are in SGF
    // letters counted from a as 0, so 9,9 is jj.
    EXPECT_EQ(dgm.sdgm_stdidx, 21);
    EXPECT_TRUE(dgm.sdgm_qpinfo.contains(QStringLiteral("W[jj]"))) << dgm.sdgm_qpinfo.toStdString();
    EXPECT_TRUE(dgm.sdgm_admkinfo.contains(QStringLiteral("A"))) << dgm.sdgm_admkinfo.toStdString();

    // Two relayed take-backs wait until the study ends.
    m.net_RmRegret();
    m.net_RmRegret();
    // The counter holds take-backs still owed to the record; the study's stones stay on the board
    // meanwhile.
    EXPECT_EQ(m.VRGM_REGCT, 2);
    EXPECT_EQ(m.Logic_Board().get_StoneColor(9, 9), White);
    // Ending the study removes its stones first and then applies the two take-backs, 21 to 19. The
    // watchers get one frame, with the final index.
    m.set_Mode_ToStudyOver();
    EXPECT_EQ(m.Logic_Board().get_StoneColor(9, 9), Empty);
    EXPECT_EQ(m.St_Index, 19);
    EXPECT_EQ(stones(), 19);
    EXPECT_EQ(m.Now_Mod, M::kModFollow);
    EXPECT_EQ(sent(), (QStringList{"1127 [305,14,19]"}));
    view.screenshot(QStringLiteral("boc_commentator_board"));
}

TEST_F(BocCommentatorBoardTest, AnEmptyStudyIsANoteAndStepsBackInAStudyTakeOffItsStones) {
    M& m = *board;
    m.ini_StonesInfo(2, 19, quietMoves(8), 0);
    m.set_Mode_ToStudy();
    EXPECT_TRUE(m.Is_BlackTurn) << "white moved last";
    const TKXOrvanSmcDgm note = m.get_NowScmDgm(QStringLiteral("cm"));
    EXPECT_TRUE(note.sdgm_qpinfo.isEmpty());
    EXPECT_TRUE(note.sdgm_admkinfo.isEmpty());
    // In a study the steps back return -1 whether or not a stone came off, so the result cannot
    // tell the two apart. With no study stone yet, this one changes nothing.
    EXPECT_EQ(m.rmw_go_Pres(), -1);
    for (int i = 0; i < 7; ++i) m.on_BoardClick({i, 10}, Qt::LeftButton);
    sent();
    // Five of the seven study stones go, leaving 2 on top of the 8 relayed ones.
    EXPECT_EQ(m.rmw_go_Pres5(), -1);
    EXPECT_EQ(m.St_AddStones().size(), 2);
    EXPECT_EQ(stones(), 10);
    EXPECT_EQ(m.rmw_go_Pres(), -1);
    EXPECT_EQ(m.rmw_go_Start(), -1);
    EXPECT_TRUE(m.St_AddStones().isEmpty());
    EXPECT_EQ(stones(), 8);
    // The frames keep naming index 8, the move the study started from, because the place in the
    // record does not move. Clearing the whole study sends the room number alone.
    EXPECT_EQ(sent(), (QStringList{"1137 [305,8]", "1135 [305,8]", "1139 305"}));
    EXPECT_EQ(m.record_Length(), 8) << "the relayed game is untouched";
}

}  // namespace boc_commentator_board_test
