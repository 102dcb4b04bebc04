// The small board of the broadcast rooms and the relay room's board: the
// relayed game's moves, passes and take-backs, the operator's clicks, the
// replay of a restored room, and the clock edit dialog's checks.

#include "client/room/CDlgEditGmTime.h"
#include "CKXGOVRGmMng.h"
#include "CKXGoBocSmallBdMng.h"
#include "GoViewTestSupport.h"

#include "client/controls/TKXUiContext.h"
#include "client/go/CKXGoSGFInfo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace boc_boards_test {

using namespace goview;
using gocolour::Black;
using gocolour::Empty;
using gocolour::White;

namespace {

// A board view whose manager is one of the broadcast boards.
template <typename Manager>
struct Board {
    // Builds the manager through the callback, which needs the view's panel, mix and services,
    // then hands it to the view. The fixtures call this from their constructor bodies, when view
    // and the derived members already exist.
    template <typename Make>
    void make(Make&& makeManager) {
        // Whatever manager the view still holds is destroyed before the next one is built on the
        // same panel.
        view.manager.reset();
        std::unique_ptr<Manager> m = makeManager(view);
        // The typed pointer is taken before the move, since afterwards m is empty. The view owns
        // the manager, so board dangles as soon as view.manager is replaced.
        board = m.get();
        view.manager = std::move(m);
        view.flush();
    }
    BoardView view{19};
    Manager* board = nullptr;
};

TKXGoShowServices servicesOf(BoardView& v) { return {v.lang, v.boxes, v.sound}; }

struct SmallBoard : Board<TKXGoBocSmallBdMng> {
    SmallBoard() {
        make([](BoardView& v) { return std::make_unique<TKXGoBocSmallBdMng>(&v.panel, v.mix, 19, servicesOf(v)); });
    }
};

struct RelayBoard : Board<TKXGOVRGmMng> {
    RelayBoard() {
        // The callback keeps this, so a RelayBoard must stay at the address where it was built; a
        // copied or moved fixture would leave the clicks going to the old one.
        make([this](BoardView& v) {
            return std::make_unique<TKXGOVRGmMng>(&v.panel, v.mix, servicesOf(v), [this](int x, int y, int c) {
                played << QStringLiteral("%1,%2,%3").arg(x).arg(y).arg(c);
            });
        });
    }
    // Moves reported by the board's callback, one "column,row,colour" text each, in the order
    // played.
    QStringList played;
};

// The point carries a triangle or number mark.
bool marked(const TKXGoShowManager& m, int x, int y) {
    // The marks lie in a picture of their own, so one pixel there that is not fully transparent
    // within the cell is enough, whatever shape or colour the mark has. Stones do not count.
    const TKXGoShowLayerCtrl& painter = m.Ctrl_Show();
    return countPixels(painter.marks_Picture(), painter.cell_Rect(x, y), [](QRgb p) { return qAlpha(p) > 0; }) > 0;
}

}  // namespace

TEST(BocSmallBoard, FirstSetUpLeavesTheSideToMoveAfterTheLastMove) {
    SmallBoard s;
    TKXGoBocSmallBdMng& b = *s.board;
    b.ini_StonesInfo(19, 0, {{3, 15, Black}, {15, 3, White}});
    EXPECT_TRUE(b.Is_BlackTurn);
    EXPECT_EQ(b.Logic_Board().get_StoneColor(3, 15), Black);
    EXPECT_EQ(b.Logic_Board().get_StoneColor(15, 3), White);
    // A pass is a stone at -1,-1. It takes a place in the history and hands the turn over, but
    // puts nothing on the board. The set-up replaces the earlier one: the history holds three
    // entries, not five.
    b.ini_StonesInfo(19, 0, {{3, 15, Black}, {15, 3, White}, {-1, -1, Black}});
    EXPECT_FALSE(b.Is_BlackTurn) << "black passed last";
    EXPECT_EQ(b.Logic_Board().play_history().stone_id.size(), 3);
    // With no last move to go by, black is to move.
    b.ini_StonesInfo(19, 0, {});
    EXPECT_TRUE(b.Is_BlackTurn);
    EXPECT_TRUE(b.Logic_Board().get_NowBoardStones().isEmpty());
    EXPECT_EQ(b.get_NowStudyDlgSgfObj(), nullptr) << "nothing to save or study";
}

TEST(BocSmallBoard, RelayedPassesTakeTheirColourFromTheRecordParity) {
    SmallBoard s;
    TKXGoBocSmallBdMng& b = *s.board;
    b.ini_StonesInfo(19, 0, {{3, 15, Black}, {15, 3, White}, {3, 3, Black}});
    // Three entries are on record, an odd count, so this pass is white's. It makes four, and the
    // next pass is black's.
    b.game_PassOne();
    EXPECT_EQ(b.Logic_Board().play_history().stone_id.last().st_color, White);
    EXPECT_TRUE(b.Is_BlackTurn);
    b.game_PassOne();
    EXPECT_EQ(b.Logic_Board().play_history().stone_id.last().st_color, Black);
    EXPECT_FALSE(b.Is_BlackTurn);
}

TEST(BocSmallBoard, TakeBacksRestoreCapturesAndMarkOnlyThen) {
    SmallBoard s;
    TKXGoBocSmallBdMng& b = *s.board;
    // The white stone in the corner has black on 1,0 and a single liberty left at 0,1, which sets
    // up the capture below.
    b.ini_StonesInfo(19, 0, {{1, 0, Black}, {0, 0, White}, {5, 5, Black}});
    b.game_NetGoStone(6, 6, White);
    EXPECT_FALSE(marked(b, 5, 5));
    EXPECT_TRUE(marked(b, 6, 6));
    b.game_Regret();  // captured nothing: the stone goes, no mark comes
    EXPECT_EQ(b.Logic_Board().get_StoneColor(6, 6), Empty);
    EXPECT_FALSE(marked(b, 5, 5));
    // The colour comes with the relayed move: this is a second black stone in a row after 5,5, and
    // it is accepted.
    b.game_NetGoStone(0, 1, Black);  // captures the white stone in the corner
    EXPECT_EQ(b.Logic_Board().get_StoneColor(0, 0), Empty);
    b.game_Regret();
    EXPECT_EQ(b.Logic_Board().get_StoneColor(0, 0), White) << "the captured stone is back";
    EXPECT_EQ(b.Logic_Board().get_StoneColor(0, 1), Empty);
    EXPECT_TRUE(marked(b, 5, 5)) << "the new last move is marked";
    // A refused move changes nothing but the side to move.
    b.game_NetGoStone(5, 5, White);
    EXPECT_EQ(b.Logic_Board().get_StoneColor(5, 5), Black);
    EXPECT_TRUE(b.Is_BlackTurn);
    const auto record = b.get_NowStudyDlgSgfObj();
    ASSERT_NE(record, nullptr);
    // Both later moves were taken back and the refused one was never recorded, so the three stones
    // of the set-up remain.
    EXPECT_EQ(record->stone_id.size(), 3);
    EXPECT_EQ(record->game_road, 19);
    s.view.screenshot(QStringLiteral("boc_small_board"));
}

TEST(BocSmallBoard, StartEmptiesTheBoardAndKeepsTheSideToMove) {
    SmallBoard s;
    TKXGoBocSmallBdMng& b = *s.board;
    b.ini_StonesInfo(19, 0, {{3, 15, Black}});
    // Black's one move leaves white to move, and that survives the start; a caller that wants
    // black first has to set the turn up itself.
    b.game_Start(19, 0);
    EXPECT_TRUE(b.Logic_Board().get_NowBoardStones().isEmpty());
    EXPECT_FALSE(b.Is_BlackTurn);
}

TEST(RelayBoard, ClicksPlayTheSideToMoveOnlyInPlay) {
    RelayBoard r;
    TKXGOVRGmMng& b = *r.board;
    b.on_BoardClick({3, 15}, Qt::LeftButton);
    EXPECT_TRUE(r.played.isEmpty()) << "not in play";
    b.set_GmStart();
    b.on_BoardClick({3, 15}, Qt::LeftButton);
    // The refused click must not pass the turn on either: white is still to move, which is why
    // 15,3 is reported with colour 2 below.
    b.on_BoardClick({3, 15}, Qt::LeftButton);  // occupied: refused
    b.on_BoardClick({15, 3}, Qt::RightButton);
    b.on_BoardClick({15, 3}, Qt::LeftButton);
    EXPECT_EQ(r.played, (QStringList{"3,15,1", "15,3,2"}));
    EXPECT_TRUE(b.is_BlackStTurn());
    // A pass counts as an entry like a stone: two stones and this pass make index 3.
    b.go_PassOne();
    EXPECT_FALSE(b.is_BlackStTurn());
    EXPECT_EQ(b.get_NowStoneIndex(), 3);
    // Returns 1 when an entry was taken back and -1 when none was. The turn goes back to the side
    // whose entry went, so the three calls that succeed here undo black's pass, white's 15,3 and
    // black's 3,15.
    EXPECT_EQ(b.game_Regret(), 1);  // the pass
    EXPECT_EQ(b.game_Regret(), 1);
    EXPECT_FALSE(b.is_BlackStTurn()) << "white's move was taken back";
    EXPECT_EQ(b.Logic_Board().get_StoneColor(15, 3), Empty);
    EXPECT_EQ(b.game_Regret(), 1);
    EXPECT_EQ(b.game_Regret(), -1) << "nothing left";
    b.set_GmOver();
    EXPECT_EQ(b.game_Regret(), -1);
}

TEST(RelayBoard, ReplayOfARestoredRoom) {
    RelayBoard r;
    TKXGOVRGmMng& b = *r.board;
    // Replaying a record puts the board in play by itself, even with an empty list; set_GmStart is
    // not called here.
    b.ini_StonesInfo({});
    EXPECT_TRUE(b.is_BlackStTurn());
    EXPECT_TRUE(b.is_InGaming());
    // The second entry falls on an occupied point. The replay drops it and carries on with the
    // third, so two stones are recorded and the side to move follows from the last one.
    b.ini_StonesInfo({{3, 15, Black}, {3, 15, White}, {15, 3, White}});
    EXPECT_TRUE(b.is_BlackStTurn()) << "white moved last";
    EXPECT_EQ(b.Logic_Board().get_StoneColor(3, 15), Black) << "the refused move is skipped";
    EXPECT_EQ(b.Logic_Board().get_StoneColor(15, 3), White);
    const auto record = b.get_NowQPObj();
    EXPECT_EQ(record->stone_id.size(), 2);
    EXPECT_EQ(record->game_hate, 0);
    r.view.screenshot(QStringLiteral("relay_board"));
}

TEST(ClockDialog, RefusesValuesOutOfRange) {
    platform::MapLanguageTexts lang({{QStringLiteral("VRGM_EDBKTMINFO"), QStringLiteral("黑方时间")},
                                     {QStringLiteral("VRGM_EDWTTMINFO"), QStringLiteral("白方时间")},
                                     {QStringLiteral("ERR_TIMEVALERROR"), QStringLiteral("时间格式错误")}});
    TKXUiContext ctx{lang, {}, {}, {}, {}, spfdws_stretch, {}, 0};
    RecordingBoxes boxes;
    TDlgEditGmTime dlg(ctx, boxes);
    // Times are given in seconds: 3600 is shown as 01:00:00, while 0 is shown as a bare 0.
    dlg.ini_TmShowInfo(1, 0, 3, 3600, 2);
    EXPECT_EQ(dlg.Label_FstTmInfo->text(), QStringLiteral("黑方时间"));
    EXPECT_EQ(dlg.Edit_FSTTIME->text(), QStringLiteral("0")) << "no base time left";
    EXPECT_EQ(dlg.Edit_SCTTIME->text(), QStringLiteral("01:00:00"));
    // Base time and count of the first side and of the second, as typed, with the answer the check
    // must give.
    const struct {
        const char *fst, *sct, *fstct, *sctct;
        bool valid;
    } cases[] = {
        {"0", "01:00:00", "3", "2", false},        // a bare 0 is no clock text
        {"1:00:00", "01:00:00", "3", "2", false},  // one-digit hour
        {"01:00:00", "01:00:00", "3", "2", true},   {"-1:00:00", "01:00:00", "3", "2", false},  // negative
        {"01:60:00", "01:00:00", "3", "2", false},  {"01x00y00", "01:00:00", "3", "2", false},
        {"01:00:00", "01:00:00", "-1", "2", false}, {"01:00:00", "01:00:00", "3", "1001", false},
        {"01:00:00", "01:00:00", "3", "x", false},  {"99:59:59", "00:00:00", "0", "1000", true},
    };
    // Each row fills in the four fields, so no case depends on the one before. The last row must
    // stay a valid one, because the stored values are read after the loop.
    for (const auto& c : cases) {
        dlg.Edit_FSTTIME->setText(QString::fromUtf8(c.fst));
        dlg.Edit_SCTTIME->setText(QString::fromUtf8(c.sct));
        dlg.Edit_FSTSECCT->setText(QString::fromUtf8(c.fstct));
        dlg.Edit_SCTSECCT->setText(QString::fromUtf8(c.sctct));
        EXPECT_EQ(dlg.chk_InputTime(), c.valid) << c.fst << " " << c.sct << " " << c.fstct << " " << c.sctct;
    }
    // A passed check leaves the parsed values in the dialog: 99:59:59 becomes 359999 seconds, and
    // 1000 is the largest count accepted, as 1001 was refused above.
    EXPECT_EQ(dlg.Fst_Time, 99 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(dlg.Sct_SecCt, 1000);
    dlg.Edit_FSTTIME->setText(QStringLiteral("0"));
    // OK runs into the same refusal: the error text is shown in one box and the dialog is not
    // accepted.
    dlg.Btn_OKClick();
    ASSERT_EQ(boxes.asked.size(), 1);
    EXPECT_EQ(boxes.asked.first().text, QStringLiteral("时间格式错误"));
    EXPECT_NE(dlg.result(), 1) << "the dialog stays open";
}

}  // namespace boc_boards_test
