/*
 * Plays draughts through the study, game and contest managers by pressing board squares and by
 * handing them PDN texts, then reads back the board, the move indexes and the mode. Study opens a
 * position ready for free study, while Play wires the game managers to fake rooms that write each
 * forwarded move to a shared log. A press first selects a piece and then names a destination or a
 * square on the path. Squares carry the numbers 1 to 50 of the 10 by 10 board, and White moves
 * towards the low ones.
 */
#include "DraughtsViewSupport.h"

#include "client/draughts/CKXPDCntGmPlyMnger.h"
#include "client/draughts/CKXPDGmPlyMnger.h"
#include "client/draughts/CKXPDQPStudyMnger.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "tests/client/protocol/PDRoomFakes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace draughts;
using namespace pdview;

namespace {

// Wraps a position in the smallest PDN record: one FEN tag and the result mark *, with no moves.
QString fenRecord(const char* fen) { return QStringLiteral("[FEN \"%1\"]\r\n*").arg(QLatin1String(fen)); }

// A study board in free study on a position.
struct Study {
    // The manager is built on the panel and the view's services, so view and panel are declared
    // before mng: they are constructed earlier and destroyed later. EXPECT is used because ASSERT
    // returns from the function, which a constructor cannot do; after a failed load the test
    // therefore carries on.
    explicit Study(const char* fen) : panel(shownPanel({440, 460})) {
        mng = std::make_unique<TKXPDQPStudyMnger>(panel.get(), view.services());
        EXPECT_EQ(mng->LoadQp_PdnStr(fenRecord(fen)), 0);
        EXPECT_TRUE(mng->goQP_Study_Begin());
    }
    // Sorted, so that comparisons do not depend on the order in which the board lists its stones.
    // Kings are left out unless asked for by kind.
    QList<qint32> squares(qint32 colour, qint32 kind = PD_KIND_MAN) const {
        QList<qint32> out;
        for (const TPDStone& s : mng->board().get_NowBoardStones())
            if (s.st_col == colour && s.st_tp == kind) out.append(s.st_sps);
        std::sort(out.begin(), out.end());
        return out;
    }
    ViewServices view;
    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TKXPDQPStudyMnger> mng;
};

// The first legal move of each position from the start, as PDN texts.
QStringList openingMoves(int count) {
    // Each move is read from a scratch board and then played on it, so the next position follows
    // from the last. A longer list thus begins with the same moves as a shorter one, which lets
    // tests start a game with the first 20 and deliver the 21st later. The list is shorter than
    // count if the legal moves run out.
    TKXPDBoard board;
    board.ini_StoneToBoard();
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const QList<TPDMvPsMk> moves = board.legalMoves();
        if (moves.isEmpty()) break;
        TPDMvPsMk mv = moves.first();
        TPDPdnDsc dsc;
        dsc.dset_Value(&mv, !mv.eatpslst.isEmpty());
        texts << mv.get_RoadPdnDsc(false);
        board.doMvStn_Dt(&dsc, true);
    }
    return texts;
}

// One panel, one finder and one log serve the normal manager and the contest managers. The log is
// declared before the rooms because they write to it. Room_ID has to match the fake room's number,
// 7 or 9, and a log entry such as room7.doGm_GoStn_Self shows which room was reached.
struct Play {
    Play() : panel(shownPanel({440, 460})) {
        finder.normal = &room;
        finder.contest = &contestRoom;
        TKXPDPlayServices ps;
        ps.finder = &finder;
        // Reads offline at call time, so a test can add a name after construction. The lambda
        // holds this, so a Play has to stay where it was built.
        ps.isOnline = [this](const QString& u) { return !offline.contains(u); };
        ps.selfManagesContests = false;
        normal = std::make_unique<TKXPDGmPlyMnger>(panel.get(), view.services(), ps);
        normal->Room_ID = 7;
    }
    // The manager returned points into this object's panel, finder and services, so it has to be
    // destroyed before the Play. A local declared after the Play meets that.
    std::unique_ptr<TKXPDCntGmPlyMnger> contest(bool manager) {
        TKXPDPlayServices ps;
        ps.finder = &finder;
        ps.selfManagesContests = manager;
        auto mng = std::make_unique<TKXPDCntGmPlyMnger>(panel.get(), view.services(), ps);
        mng->Room_ID = 9;
        return mng;
    }
    ViewServices view;
    QStringList log;
    QStringList offline;
    pdfake::NormalRoom room{log, 7, 2};
    pdfake::ContestRoom contestRoom{log, 9, 20};
    pdfake::Finder finder;
    std::unique_ptr<QWidget> panel;
    std::unique_ptr<TKXPDGmPlyMnger> normal;
    TKXPDGmRuleIf rule;
};

}  // namespace

TEST(DraughtsManager, SingleMoverIsPreselectedAndPlaysOnItsDestination) {
    // White to move with a single man. Square 36 lies on the board's edge, so 31 is its only
    // destination and no press is needed to select it.
    Study s("W:W36:B1");
    ASSERT_NE(s.mng->selected(), nullptr);
    EXPECT_EQ(s.mng->selected()->st_sps, 36);
    press(*s.mng, 27);  // not its destination: nothing
    EXPECT_EQ(s.mng->board().history().count(), 0);
    press(*s.mng, 31);
    EXPECT_EQ(s.squares(PD_COL_WHITE), (QList<qint32>{31}));
    EXPECT_EQ(s.mng->stdy_now_stidx, 1);
}

TEST(DraughtsManager, CapturePathsEndingApartArePlayedByTheirEnd) {
    // 28 takes 23 to 19 or 22 to 17.
    Study s("W:W28:B22,23");
    // Both captures take one piece, so neither is ruled out by the rule that the largest capture
    // must be played.
    EXPECT_EQ(s.mng->roadList().size(), 2);
    // Right presses show one path, the other, then both again.
    press(*s.mng, 28, Qt::RightButton);
    EXPECT_EQ(s.mng->dw_road_idx, 0);
    EXPECT_EQ(s.mng->painter().roads().roads().size(), 1);
    press(*s.mng, 28, Qt::RightButton);
    EXPECT_EQ(s.mng->dw_road_idx, 1);
    press(*s.mng, 28, Qt::RightButton);
    EXPECT_EQ(s.mng->dw_road_idx, -1);
    EXPECT_EQ(s.mng->painter().roads().roads().size(), 2);
    // With both paths shown, the end square alone decides: 17 is reached only over 22, so 23 stays
    // on the board.
    press(*s.mng, 17);
    EXPECT_EQ(s.squares(PD_COL_WHITE), (QList<qint32>{17}));
    EXPECT_EQ(s.squares(PD_COL_BLACK), (QList<qint32>{23}));
}

TEST(DraughtsManager, AmbiguousCaptureIsEnteredSquareBySquare) {
    // The king on 46 has two routes to 26 that take different pieces.
    const char* fen = "W:WK46,35:B9,18,21,41,15";
    // Both routes take three pieces. Via 14 the king takes 41, 9 and 21, landing on 14, 3 and 26,
    // and leaves 15 and 18; the other route takes 18 in place of 9. Only 14 tells them apart, and
    // it may be pressed before or after the end square.
    for (bool endFirst : {true, false}) {
        Study s(fen);
        ASSERT_EQ(s.mng->roadList().size(), 2);
        const QList<TPDMvPsMk> legal = s.mng->board().legalMoves();
        // The pieces expected to remain come from the board's own move rather than from a fixed
        // list. via14 points into legal, so legal has to stay alive and unchanged.
        const auto via14 =
            std::find_if(legal.begin(), legal.end(), [](const TPDMvPsMk& m) { return m.mvpslst.contains(pt(14)); });
        ASSERT_NE(via14, legal.end());
        QList<qint32> left{9, 15, 18, 21, 41};
        for (const QPoint& eaten : via14->eatpslst) left.removeAll(squareOf(eaten));
        if (endFirst) {
            press(*s.mng, 26);
            EXPECT_EQ(s.mng->board().history().count(), 0) << "the end alone does not say which pieces";
            press(*s.mng, 14);
        } else {
            press(*s.mng, 14);
            EXPECT_EQ(s.mng->board().history().count(), 0);
            press(*s.mng, 26);
        }
        EXPECT_EQ(s.squares(PD_COL_WHITE, PD_KIND_KING), (QList<qint32>{26})) << endFirst;
        EXPECT_EQ(s.squares(PD_COL_BLACK), left) << endFirst;
        EXPECT_EQ(s.mng->get_LastMvPdnStr(false), QStringLiteral("46x14x3x26"));
    }
}

TEST(DraughtsManager, KingCaptureMayEndOnAnyFreeSquareBeyond) {
    // The king on 46 takes 28 and may stop on any free square beyond it.
    Study s("W:WK46:B28,3");
    press(*s.mng, 46);  // the king itself: no capture ends here
    EXPECT_EQ(s.mng->board().history().count(), 0);
    // Beyond 28 the long diagonal offers 23, 19, 14, 10 and 5. The piece on 3 stands on the edge,
    // cannot be jumped and so remains.
    press(*s.mng, 19);
    EXPECT_EQ(s.squares(PD_COL_WHITE, PD_KIND_KING), (QList<qint32>{19}));
    EXPECT_EQ(s.squares(PD_COL_BLACK), (QList<qint32>{3}));
}

TEST(DraughtsManager, AnotherMovablePieceTakesTheSelection) {
    Study s("W:W31,32:B1");
    press(*s.mng, 31);
    ASSERT_NE(s.mng->selected(), nullptr);
    // 32 is no destination of the man on 31, which can go to 26 or 27, so the press moves the
    // selection and plays nothing.
    press(*s.mng, 32);
    EXPECT_EQ(s.mng->selected()->st_sps, 32);
    EXPECT_EQ(s.mng->board().history().count(), 0);
}

TEST(DraughtsManager, MoveSoundsFollowTheCaptures) {
    Study s("W:W28,40:B22,23,1");
    press(*s.mng, 28);
    press(*s.mng, 17);
    ASSERT_FALSE(s.view.sound.played.isEmpty());
    EXPECT_EQ(s.view.sound.played.last(), generatedMix().PD_SD_EtO);
    // Without this the comparison above would also pass if both sounds were empty.
    EXPECT_FALSE(generatedMix().PD_SD_EtO.isEmpty());
}

TEST(DraughtsManager, RecordNavigationAndStudy) {
    ViewServices view;
    auto panel = shownPanel({440, 460});
    TKXPDQPStudyMnger mng(panel.get(), view.services());
    const QStringList moves = openingMoves(6);
    QString text;
    // Numbers go before White's moves only, giving "1. a b 2. c d ".
    for (int i = 0; i < moves.size(); ++i)
        text += (i % 2 == 0 ? QString::number(i / 2 + 1) + ". " : QString()) + moves[i] + " ";
    ASSERT_EQ(mng.LoadQp_PdnStr(text), 0);
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_RECORD);
    EXPECT_EQ(mng.qp_now_stidx, 6);
    // The record already stands at move 6, and the jump there returns false. A target below the
    // start is clamped: -3 ends at 0.
    EXPECT_FALSE(mng.goQP_Jump(6));
    EXPECT_TRUE(mng.goQP_Jump(-3));
    EXPECT_EQ(mng.qp_now_stidx, 0);
    EXPECT_TRUE(mng.goQP_Next());
    EXPECT_TRUE(mng.goQP_Jump(4));
    EXPECT_EQ(mng.board().history().count(), 4);

    // Kept to show that leaving the study undoes its three moves and returns to the record's
    // position after move 4.
    const PdStoneList before = mng.board().get_NowBoardStones();
    ASSERT_TRUE(mng.goQP_Study_Begin());
    for (int i = 0; i < 3; ++i) {
        const QList<TPDMvPsMk> legal = mng.board().legalMoves();
        ASSERT_FALSE(legal.isEmpty());
        TPDMvPsMk mv = legal.first();
        ASSERT_GT(mng.go_OneStep(mv, mv.dstpos, true), 0);
    }
    EXPECT_EQ(mng.stdy_now_stidx, 3);
    const std::unique_ptr<TKXOrvanSmcDgm> dgm = mng.crt_NowMndDgmObj(QStringLiteral("note"));
    ASSERT_NE(dgm, nullptr);
    EXPECT_EQ(dgm->sdgm_chstype, 3);
    EXPECT_TRUE(dgm->sdgm_qpinfo.contains(QStringLiteral("FEN")));
    EXPECT_TRUE(mng.goQP_Study_Over());
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_RECORD);
    EXPECT_EQ(mng.board().get_NowBoardStones(), before);

    // The second move is Black's, and Black has no piece on 32. The failed load also ends the
    // record mode that was active before.
    EXPECT_NE(mng.LoadQp_PdnStr(QStringLiteral("1. 32-28 32-28")), 0);
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_NONE);
}

TEST(DraughtsManager, ShortLocalFileIsReported) {
    ViewServices view;
    auto panel = shownPanel({300, 300});
    TKXPDQPStudyMnger mng(panel.get(), view.services());
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("short.pdn"));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1. 32-28");
    f.close();
    mng.LoadQp_LocalFile(name);
    ASSERT_EQ(view.boxes.asked.size(), 1);
    EXPECT_EQ(view.boxes.asked.first().text, QStringLiteral("棋谱文件有错误"));
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_NONE);

    // Opening with WriteOnly alone truncates, so nothing of the short text is left in front of the
    // new one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first three bytes are the UTF-8 byte order mark, which the loader has to skip before the
    // tag. The two moves leave the index at 2.
    f.write("\xEF\xBB\xBF[Event \"x\"]\r\n1. 32-28 19-23 *");
    f.close();
    mng.LoadQp_LocalFile(name);
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_RECORD);
    EXPECT_EQ(mng.qp_now_stidx, 2);
}

TEST(DraughtsManager, PlacingPiecesOnASetUpBoard) {
    ViewServices view;
    auto panel = shownPanel({440, 460});
    TKXPDQPStudyMnger mng(panel.get(), view.services());
    mng.doAddStn_Start();
    mng.doAddStn_Stop();
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_NONE);
    mng.doAddStn_Start();
    // Rows count from 0, so square 3 is in row 0 and 28 in row 5. A white man cannot stay a man on
    // row 0, so the first press there gives a king. Elsewhere repeated presses go from man to king
    // to empty, and the right button places Black.
    press(mng, 3);  // row 0: a white king
    EXPECT_EQ(mng.board().stoneAt(pt(3)).st_tp, PD_KIND_KING);
    press(mng, 28);  // row 5: a white man
    EXPECT_EQ(mng.board().stoneAt(pt(28)).st_tp, PD_KIND_MAN);
    press(mng, 28);
    EXPECT_EQ(mng.board().stoneAt(pt(28)).st_tp, PD_KIND_KING);
    press(mng, 28);
    EXPECT_FALSE(mng.board().stoneAt(pt(28)).is_RealStone());
    press(mng, 23, Qt::RightButton);
    EXPECT_EQ(mng.board().stoneAt(pt(23)).st_col, PD_COL_BLACK);
    // Squares 3 and 23 are left; 28 was emptied by its third press.
    EXPECT_EQ(mng.get_AllAddStnList().size(), 2);
    mng.doAddStn_Stop();
    EXPECT_EQ(mng.Mng_Mode, PD_MNG_SETUP_PLAY);
    EXPECT_EQ(mng.board().nowCol(), PD_COL_WHITE);
}

TEST(DraughtsManager, ResultOfAPositionWithoutWhitePieces) {
    ViewServices view;
    auto panel = shownPanel({300, 300});
    TKXPDQPStudyMnger mng(panel.get(), view.services());
    // The position has no white section at all and still loads; the missing pieces show only when
    // the result is asked for.
    ASSERT_EQ(mng.LoadQp_PdnStr(fenRecord("W:B12,13")), 0);
    QString text;
    EXPECT_EQ(mng.get_NowBoardResult(text), 1);
    EXPECT_EQ(mng.gm_pdn_rst, PD_RST_BLACK);
    EXPECT_EQ(text, QStringLiteral("白方棋子已被吃光"));
}

TEST(DraughtsManager, OwnMoveGoesToTheRoomAndReceivedMovesAreChecked) {
    Play p;
    p.normal->game_Start(p.rule, QStringLiteral("me"), QStringLiteral("rival"));
    EXPECT_EQ(p.normal->Mng_Mode, PD_MNG_GAME_SELF);
    EXPECT_TRUE(p.normal->Game_Turn);
    EXPECT_TRUE(p.normal->is_WhiteDown());
    // The opponent may not move before the own first move.
    QString early;
    EXPECT_FALSE(p.normal->doGoStep_Other(QStringLiteral("19-23"), early));
    EXPECT_EQ(p.normal->board().history().count(), 0);
    // The first press picks the man and the second plays it. Only the finished move is passed to
    // the room, so the log holds one entry.
    press(*p.normal, 32);
    press(*p.normal, 28);
    EXPECT_EQ(p.log, QStringList{"room7.doGm_GoStn_Self"});
    EXPECT_EQ(p.normal->get_LastMvPdnStr(false), QStringLiteral("32-28"));
    EXPECT_FALSE(p.normal->Game_Turn);
    EXPECT_EQ(p.normal->get_NowStCount(), 1);
    // Not the user's turn: presses do nothing.
    press(*p.normal, 19);
    EXPECT_EQ(p.normal->board().history().count(), 1);

    QString shortText;
    // A refused text leaves the turn and the short text as they were, so the valid move after it
    // is still accepted.
    EXPECT_FALSE(p.normal->doGoStep_Other(QStringLiteral("19-30"), shortText));  // no such move
    EXPECT_FALSE(p.normal->doGoStep_Other(QStringLiteral("rubbish"), shortText));
    EXPECT_TRUE(shortText.isEmpty());
    EXPECT_FALSE(p.normal->Game_Turn);
    EXPECT_TRUE(p.normal->doGoStep_Other(QStringLiteral("19-23"), shortText));
    EXPECT_EQ(shortText, QStringLiteral("19-23"));
    EXPECT_TRUE(p.normal->Game_Turn);
    EXPECT_EQ(p.normal->board().history().count(), 2);
    EXPECT_EQ(p.normal->get_NowStCount(), 2);

    // A player who is away: moves are refused.
    p.normal->Is_InDiscont = true;
    // After 32-28 19-23 the man on 28 could take 23 and land on 19, so these presses name a legal
    // capture and only the flag stops it.
    press(*p.normal, 28);
    press(*p.normal, 19);
    EXPECT_EQ(p.normal->board().history().count(), 2);
}

TEST(DraughtsManager, ReceivedCapturesAreRecordedInTheOwnMovesForm) {
    Play p;
    // These moves leave black men on 23 and 24 with 19 and 30 empty, so the man on 28 takes both,
    // by way of 19. The short form keeps only the start and the end.
    const QStringList opening{"31-26", "18-23", "33-28", "19-24"};
    p.normal->game_Start(p.rule, QStringLiteral("rival"), QStringLiteral("me"), opening);
    QString shortText;
    ASSERT_TRUE(p.normal->doGoStep_Other(QStringLiteral("28x19x30"), shortText));
    EXPECT_EQ(shortText, QStringLiteral("28x30"));
    // The board writes the same capture as its own move would be written.
    EXPECT_EQ(p.normal->board().history().crt_LstMvQPPdnDsc()->pdn_dsc_all, QStringLiteral("28x30"));
    EXPECT_EQ(p.normal->record().stone_id.last().pdn_dsc_all, QStringLiteral("28x30"));

    // Entering the game later: the moves so far arrive as their full texts.
    p.normal->game_Start(p.rule, QStringLiteral("rival"), QStringLiteral("me"), opening + QStringList{"28x19x30"});
    ASSERT_EQ(p.normal->get_NowStCount(), 5);
    EXPECT_EQ(p.normal->record().stone_id.last().pdn_dsc_all, QStringLiteral("28x30"));
    EXPECT_EQ(p.normal->board().history().count(), 5);
}

TEST(DraughtsManager, EnteringARunningGameGivesTheTurnByTheMoveCount) {
    Play p;
    const QStringList moves = openingMoves(5);
    // After five moves the second player is to move, and that is the user here. In the second
    // start the user is first, so the turn is the rival's.
    p.normal->game_Start(p.rule, QStringLiteral("first"), QStringLiteral("me"), moves);
    EXPECT_FALSE(p.normal->Is_GmFstTurn);
    EXPECT_TRUE(p.normal->Game_Turn);
    EXPECT_FALSE(p.normal->is_WhiteDown());
    EXPECT_EQ(p.normal->board().history().count(), 5);

    p.offline << QStringLiteral("me");
    p.normal->game_Start(p.rule, QStringLiteral("me"), QStringLiteral("second"), moves);
    EXPECT_FALSE(p.normal->Game_Turn);
    EXPECT_TRUE(p.normal->Is_InDiscont);
}

TEST(DraughtsManager, WatcherLookingBackKeepsTheBoardWhenMovesArrive) {
    Play p;
    const QStringList moves = openingMoves(21);
    ASSERT_EQ(moves.size(), 21);
    // The game starts with 20 moves, and the 21st is held back to arrive while the watcher looks
    // at move 5. It has to raise the move count without touching the board shown.
    p.normal->game_Start(p.rule, QStringLiteral("a"), QStringLiteral("b"), moves.first(20));
    EXPECT_EQ(p.normal->Mng_Mode, PD_MNG_GAME_WATCH);
    EXPECT_TRUE(p.normal->goGmQP_Jump(5));
    EXPECT_EQ(p.normal->UsLkOn_Md, PD_LKON_BACK);
    EXPECT_TRUE(p.normal->doGoStep_Other(moves[20]));
    EXPECT_EQ(p.normal->get_NowStCount(), 21);
    EXPECT_EQ(p.normal->qp_now_stidx, 5);
    EXPECT_EQ(p.normal->board().history().count(), 5);
    EXPECT_TRUE(p.normal->goGmQP_End());
    EXPECT_EQ(p.normal->UsLkOn_Md, PD_LKON_LIVE);
    EXPECT_EQ(p.normal->board().history().count(), 21);
}

TEST(DraughtsManager, ContestWatchersSeeMovesEightLate) {
    Play p;
    const QStringList moves = openingMoves(14);
    auto watcher = p.contest(false);
    watcher->game_Start(p.rule, QStringLiteral("a"), QStringLiteral("b"), moves.first(12));
    EXPECT_TRUE(watcher->can_ShowStone_ByLkOn());
    // The newest position shown is eight behind the game: 12 - 8 = 4, then 5 and 6 as moves 13 and
    // 14 arrive. The end of the game lifts the delay and shows all 14.
    watcher->go_End_GmLkOn();
    EXPECT_EQ(watcher->qp_now_stidx, 4);
    EXPECT_TRUE(watcher->doGoStep_Other(moves[12]));
    EXPECT_EQ(watcher->qp_now_stidx, 5);
    EXPECT_TRUE(watcher->doGoStep_Other(moves[13]));
    EXPECT_EQ(watcher->qp_now_stidx, 6);
    watcher->game_Over();
    EXPECT_EQ(watcher->qp_now_stidx, 14);

    auto manager = p.contest(true);
    // The same 12 moves with selfManagesContests set: no delay applies, so the last move is shown
    // at once.
    manager->game_Start(p.rule, QStringLiteral("a"), QStringLiteral("b"), moves.first(12));
    manager->go_End_GmLkOn();
    EXPECT_EQ(manager->qp_now_stidx, 12);

    auto early = p.contest(false);
    // Six moves are fewer than the delay of eight, so there is no position to show yet.
    early->game_Start(p.rule, QStringLiteral("a"), QStringLiteral("b"), moves.first(6));
    EXPECT_FALSE(early->can_ShowStone_ByLkOn());
}

TEST(DraughtsManager, ContestPlayerMoveReachesTheContestRoom) {
    Play p;
    auto player = p.contest(false);
    // One move has been played and the user is second, so the turn is the user's, with Black, and
    // 19-23 can be entered.
    player->game_Start(p.rule, QStringLiteral("rival"), QStringLiteral("me"), openingMoves(1));
    EXPECT_TRUE(player->Game_Turn);
    press(*player, 19);
    press(*player, 23);
    EXPECT_EQ(p.log, QStringList{"room9.doGm_GoStn_Self"});
    const QImage shot = screenshot(*p.panel, QStringLiteral("draughts_contest_board"));
    EXPECT_FALSE(shot.isNull());
}
