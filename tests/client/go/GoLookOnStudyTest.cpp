// The watching window's board and the window: a record loaded at its end,
// a variation tried and left again, the live record growing and shrinking
// with the watched game, and the computer count whose corrections post
// window message 2028.
#include "CDialogGameLookOn.h"
#include "CKXGoLookOnStudyMng.h"
#include "CKXGoSGFInfo.h"
#include "GoViewTestSupport.h"
#include "TestSupport.h"

#include "client/model/CKXGoUtils.h"
#include "platform/WindowMessage.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace go_look_on_study_test {

using namespace goview;

namespace {

using gocolour::Black;
using gocolour::Empty;
using gocolour::White;
using M = TKXGoLookOnStudyMng;

// The main window as the board posts to it.
class MessageSink final : public QObject, public platform::WindowMessageReceiver {
public:
    void windowMessage(quint32 msg, qintptr wparam, qintptr lparam) override {
        messages.append({qint64(msg), qint64(wparam), qint64(lparam)});
    }
    QList<std::array<qint64, 3>> messages;
};

// Five moves of a 9-line game: black, white, black, white, black.
QList<TKXGoStone> fiveMoves() {
    return {TKXGoStone(2, 2, Black), TKXGoStone(6, 6, White), TKXGoStone(2, 6, Black), TKXGoStone(6, 2, White),
            TKXGoStone(4, 4, Black)};
}

struct StudyBoard {
    explicit StudyBoard(Engine engine = Engine::None) : view(9, {520, 500}, engine) {
        view.manager.reset();
        auto m =
            std::make_unique<M>(&view.panel, view.mix, TKXGoShowServices{view.lang, view.boxes, view.sound}, &sink);
        board = m.get();
        view.manager = std::move(m);
        board->Room_ID = 31;
        view.flush();
    }
    int stone(int x, int y) const { return board->Logic_Board().get_StoneColor(x, y); }
    int stonesOnBoard() const { return int(board->Logic_Board().get_NowBoardStones().size()); }

    MessageSink sink;
    BoardView view;
    M* board = nullptr;
};

class RecordingDlgHost final : public TKXGoLookOnDlgHost {
public:
    QString ownUserId() const override { return QStringLiteral("demo"); }
    qint32 ownGroupId() const override { return 0; }
    void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) override { sent.append({rmid, dgm.sdgm_qpinfo}); }
    void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) override { sent.append({dest, dgm.sdgm_qpinfo}); }
    void Show_KXFMsgDlg(const QString& text) override { shown << text; }
    QString recordFolder() const override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QList<std::pair<qint32, QString>> sent;
    QStringList shown;
};

void loadLanguageList(platform::MapLanguageTexts& lang) {
    const QByteArray list =
        testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/resources/KXGOL/RCDATA/100-language.txt"));
    QSet<QByteArray> seen;
    for (const QByteArray& line : list.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        const QByteArray key = line.left(eq).toUpper();
        if (eq <= 0 || seen.contains(key)) continue;
        seen.insert(key);
        lang.set(QString::fromUtf8(key), QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
}

// A 9-line record: one black setup stone at 8,8, three moves, and the
// label "A" at 0,0 on its last position.
QString labelledRecord(bool endsWithPass = false) {
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.game_road = 9;
    record.add_stones = {TKXGoStone(8, 8, Black)};
    record.setStones({TKXGoStone(2, 2, Black), TKXGoStone(6, 6, White),
                      endsWithPass ? TKXGoStone(-1, -1, Black) : TKXGoStone(2, 6, Black)});
    record.add_marks = {Stone_Mark{0, 0, u'A', -1}};
    return record.create_SgfString();
}

// Red pixels of a label on the board's mark layer at a point.
int labelPixels(const TKXGoLookOnStudyMng& board, int x, int y) {
    return countPixels(board.Ctrl_Show().marks_Picture(), board.Ctrl_Show().cell_Rect(x, y), &isRed);
}

}  // namespace

// The record's labels belong to its last position; the setup never leaves
// the board while browsing.
TEST(GoLookOnStudy, TheRecordsLabelsShowAtItsLastMoveOnly) {
    StudyBoard b;
    ASSERT_TRUE(b.board->ini_StonesInfo(labelledRecord(), true, b.view.lang));
    ASSERT_EQ(b.board->St_Index, 3);
    EXPECT_GT(labelPixels(*b.board, 0, 0), 5) << "at the last move";
    EXPECT_EQ(b.board->go_Pres(false), 1);
    EXPECT_EQ(labelPixels(*b.board, 0, 0), 0) << "one move back";
    EXPECT_EQ(b.board->go_Next(false), 1);
    EXPECT_GT(labelPixels(*b.board, 0, 0), 5) << "stepped onto the last move";
    EXPECT_EQ(b.board->go_Next(false), 0);
    EXPECT_GT(labelPixels(*b.board, 0, 0), 5) << "already there";

    // To the start: the setup stone again, not an empty board; a step back
    // from there keeps it.
    EXPECT_EQ(b.board->go_Start(false), 1);
    EXPECT_EQ(b.board->St_Index, 0);
    EXPECT_EQ(b.board->Yd_index, 1);
    EXPECT_EQ(b.stone(8, 8), Black);
    EXPECT_EQ(b.stonesOnBoard(), 1);
    EXPECT_EQ(labelPixels(*b.board, 0, 0), 0);
    EXPECT_EQ(b.board->go_Pres(false), 0);
    EXPECT_EQ(b.stone(8, 8), Black);
    EXPECT_EQ(b.board->go_ToNum(2), 1);
    EXPECT_EQ(labelPixels(*b.board, 0, 0), 0);
    EXPECT_EQ(b.board->go_End(), 1);
    EXPECT_GT(labelPixels(*b.board, 0, 0), 5) << "the jump to the end";
    EXPECT_EQ(b.board->go_Pres5(), 1);
    EXPECT_EQ(b.board->St_Index, 0);
    EXPECT_EQ(b.stone(8, 8), Black);

    // Loaded at the start, the labels wait for the last move.
    ASSERT_TRUE(b.board->ini_StonesInfo(labelledRecord(), false, b.view.lang));
    EXPECT_EQ(b.stone(8, 8), Black);
    EXPECT_EQ(labelPixels(*b.board, 0, 0), 0);

    // A record ending in a pass: the step onto the pass draws no labels.
    ASSERT_TRUE(b.board->ini_StonesInfo(labelledRecord(true), false, b.view.lang));
    b.board->go_Next(false);
    b.board->go_Next(false);
    EXPECT_EQ(b.board->go_Next(false), 1);
    EXPECT_EQ(b.board->St_Index, 3);
    EXPECT_EQ(labelPixels(*b.board, 0, 0), 0);
}

// Trial play: taking a trial stone back removes the study labels; the
// diagram of the study opens in the window with its labels.
TEST(GoLookOnStudy, StudyLabelsGoWithATakeBackAndComeWithTheDiagram) {
    StudyBoard b;
    ASSERT_TRUE(b.board->ini_StonesInfo(9, 0, fiveMoves()));
    ASSERT_EQ(b.board->set_ToStudyPlay(), 1);
    b.board->on_BoardClick({4, 6}, Qt::LeftButton);
    b.board->set_MarkMode(M::kMarkLetters);
    b.board->on_BoardClick({7, 7}, Qt::LeftButton);
    ASSERT_EQ(b.board->St_Marks.size(), 1);
    ASSERT_GT(labelPixels(*b.board, 7, 7), 5);
    const TKXOrvanSmcDgm dgm = b.board->get_NowScmDgm(QStringLiteral("demo"));
    EXPECT_EQ(b.board->go_Pres(false), 1);
    EXPECT_EQ(b.stone(4, 6), Empty);
    EXPECT_TRUE(b.board->St_Marks.isEmpty());
    EXPECT_EQ(labelPixels(*b.board, 7, 7), 0);

    StudyBoard posted;
    posted.board->ini_StonesInfo(&dgm, posted.view.lang);
    EXPECT_EQ(posted.board->Now_Mod, M::kModReview);
    EXPECT_EQ(posted.stone(4, 6), White) << "the trial stone is the diagram's move";
    EXPECT_GT(labelPixels(*posted.board, 7, 7), 5) << "the diagram's label at its last move";
    posted.view.screenshot(QStringLiteral("go_lookon_diagram_labels"));
}

TEST(GoLookOnStudy, AVariationIsTriedAndTheLivePositionComesBack) {
    StudyBoard b;
    ASSERT_TRUE(b.board->ini_StonesInfo(9, 0, fiveMoves()));
    EXPECT_EQ(b.board->Now_Mod, M::kModReview);
    EXPECT_EQ(b.board->St_Index, 5);
    EXPECT_EQ(b.stonesOnBoard(), 5);

    // Trial play: white is to move; a click places a white trial stone, the
    // next a black one; letters label points.
    ASSERT_EQ(b.board->set_ToStudyPlay(), 1);
    EXPECT_FALSE(b.board->Is_BlackTurn);
    b.board->on_BoardClick({4, 6}, Qt::LeftButton);
    b.board->on_BoardClick({4, 2}, Qt::LeftButton);
    EXPECT_EQ(b.stone(4, 6), White);
    EXPECT_EQ(b.stone(4, 2), Black);
    EXPECT_EQ(b.board->Play_Index, 2);
    b.board->set_MarkMode(M::kMarkLetters);
    b.board->on_BoardClick({7, 7}, Qt::LeftButton);
    ASSERT_EQ(b.board->St_Marks.size(), 1);
    EXPECT_EQ(b.board->St_Marks.first().adchr, QChar(u'A'));

    // The diagram holds the position before the trial as set-up and the
    // trial stones as moves.
    const TKXOrvanSmcDgm dgm = b.board->get_NowScmDgm(QStringLiteral("demo"));
    EXPECT_EQ(dgm.sdgm_usid, QStringLiteral("demo"));
    TKXGoSGFInfo back;
    ASSERT_GT(back.loadFromString(dgm.sdgm_qpinfo, false, b.view.lang), 0) << dgm.sdgm_qpinfo.toStdString();
    EXPECT_EQ(back.add_stones.size(), 5);
    ASSERT_EQ(back.stone_id.size(), 2);
    EXPECT_EQ(back.stone_id[0].st_color, White);
    EXPECT_TRUE(dgm.sdgm_admkinfo.contains(QStringLiteral("A"))) << dgm.sdgm_admkinfo.toStdString();

    // Back to browsing: the trial stones and labels are gone, the record's
    // position is shown again.
    ASSERT_EQ(b.board->set_ToStudyOnly(), 1);
    EXPECT_EQ(b.board->Now_Mod, M::kModReview);
    EXPECT_EQ(b.stone(4, 6), Empty);
    EXPECT_EQ(b.stone(4, 2), Empty);
    EXPECT_TRUE(b.board->St_Marks.isEmpty());
    EXPECT_EQ(b.board->go_End(), 0);  // already at the end
    EXPECT_EQ(b.stonesOnBoard(), 5);
    EXPECT_EQ(b.stone(4, 4), Black);

    // The watched game goes on: the record grows, the board waits for the
    // user to step onto the new move.
    EXPECT_TRUE(b.board->append_Move(4, 6, White));
    EXPECT_TRUE(b.board->append_Move(-1, -1, Black));
    EXPECT_EQ(b.board->record_Moves(), 7);
    EXPECT_EQ(b.stone(4, 6), Empty);
    EXPECT_EQ(b.board->go_Next(false), 1);
    EXPECT_EQ(b.stone(4, 6), White);
    b.view.screenshot(QStringLiteral("go_lookon_board"));
}

TEST(GoLookOnStudy, RecordsThatDoNotFitAreRefused) {
    StudyBoard b;
    EXPECT_FALSE(b.board->ini_StonesInfo(12, 0, fiveMoves()));
    EXPECT_EQ(b.board->record_Moves(), 0);
    EXPECT_FALSE(b.board->ini_StonesInfo(9, 0, {TKXGoStone(1, 1, 3)}));
    ASSERT_TRUE(b.board->ini_StonesInfo(9, 0, fiveMoves()));
    EXPECT_FALSE(b.board->append_Move(9, 0, White));
    EXPECT_FALSE(b.board->append_Move(-1, 3, White));
    EXPECT_FALSE(b.board->append_Move(3, 3, 0));
    EXPECT_EQ(b.board->record_Moves(), 5);
    // A text that is no record leaves an empty record, still browsable.
    EXPECT_FALSE(b.board->ini_StonesInfo(QStringLiteral("not a record"), true, b.view.lang));
    EXPECT_EQ(b.board->Now_Mod, M::kModReview);
    EXPECT_EQ(b.board->record_Moves(), 0);
}

TEST(GoLookOnStudy, TheComputerCountIsCorrectedByClicksThatPostTheMark) {
    StudyBoard b(Engine::Influence);
    ASSERT_TRUE(b.board->ini_StonesInfo(9, 0, fiveMoves()));
    ASSERT_TRUE(b.board->set_ModeSingleCalc_Orbit());
    EXPECT_EQ(b.board->Now_Mod, M::kModCounting);
    const QList<float> before = b.board->game_calcResult();
    ASSERT_EQ(before.size(), 6);
    // Area totals and the area margin agree (komi 3.75 stones in an even game).
    EXPECT_FLOAT_EQ(before[0], before[2] - 81.0F / 2.0F - 3.75F);

    // Marking the white group at 6,6 changes the count and posts 2028 with
    // the room and the packed point; an empty point is no group.
    EXPECT_EQ(b.board->game_markDead(5, 5), -1);
    ASSERT_EQ(b.board->game_markDead(6, 6), 1);
    EXPECT_NE(b.board->game_calcResult()[0], before[0]);
    const int shared = b.board->game_markDBLive(0, 8);
    QTest::qWait(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(b.sink.messages.size(), shared == 1 ? 2 : 1);
    EXPECT_EQ(b.sink.messages[0],
              (std::array<qint64, 3>{M::kWmStudyMark, 31, TKXGoUtils::get_GoStoneMsgLongInt(6, 6, White)}));
    if (shared == 1) {
        EXPECT_EQ(b.sink.messages[1][2], TKXGoUtils::get_GoStoneMsgLongInt(0, 8, -1));
    }
    b.view.screenshot(QStringLiteral("go_lookon_count"));

    b.board->set_ModeSingleCalcCanCel();
    EXPECT_EQ(b.board->Now_Mod, M::kModReview);
    EXPECT_EQ(b.board->game_markDead(6, 6), -1);
}

TEST(GoLookOnStudy, WithoutAnEngineTheCountChangesNothing) {
    StudyBoard b(Engine::None);
    ASSERT_TRUE(b.board->ini_StonesInfo(9, 0, fiveMoves()));
    EXPECT_FALSE(b.board->set_ModeSingleCalc_Orbit());
    EXPECT_EQ(b.board->Now_Mod, M::kModReview);
}

// The window follows a watched game: new moves join the record, a take-back
// steps the browsing board back at once and waits during trial play.
TEST(GoLookOnWindow, FollowsMovesAndTakeBacksOfTheWatchedGame) {
    platform::MapLanguageTexts lang;
    loadLanguageList(lang);
    BoardView view(9);
    RecordingDlgHost host;
    MessageSink sink;
    TDialogGameLookOn dlg(view.mix, TKXGoShowServices{lang, view.boxes, view.sound}, host, &sink);
    TKXGoSGFInfo record;
    record.initial_sgf();
    record.game_road = 9;
    record.game_black = QStringLiteral("Ruoshui");
    record.game_white = QStringLiteral("Beifeng");
    record.setStones(fiveMoves());
    dlg.ini_StonesInfo(record.create_SgfString(), true);
    dlg.set_DlgRoomNum(100);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    TKXGoLookOnStudyMng& board = dlg.board();
    EXPECT_EQ(board.St_Index, 5);
    EXPECT_TRUE(dlg.Btn_Study->isEnabled());
    EXPECT_FALSE(dlg.Btn_Restore->isEnabled());

    dlg.doRfsh_GoStep(4, 6, White);
    dlg.doRfsh_GoStep(4, 2, Black);
    EXPECT_EQ(board.record_Moves(), 7);
    QTest::mouseClick(dlg.Btn_goEnd, Qt::LeftButton);
    EXPECT_EQ(board.St_Index, 7);
    dlg.doRfsh_RegRet();
    EXPECT_EQ(board.record_Moves(), 5);
    EXPECT_EQ(board.St_Index, 5);
    EXPECT_EQ(board.Logic_Board().get_StoneColor(4, 2), Empty);

    // During trial play a take-back waits for the return to browsing.
    dlg.doRfsh_GoStep(4, 6, White);
    QTest::mouseClick(dlg.Btn_goEnd, Qt::LeftButton);
    QTest::mouseClick(dlg.Btn_Study, Qt::LeftButton);
    EXPECT_EQ(board.Now_Mod, TKXGoLookOnStudyMng::kModDiscuss);
    EXPECT_TRUE(dlg.Btn_Restore->isEnabled());
    EXPECT_FALSE(dlg.Btn_goNext->isEnabled());
    board.on_BoardClick({7, 1}, Qt::LeftButton);
    QTest::mouseClick(dlg.Btn_AddCht, Qt::LeftButton);
    board.on_BoardClick({1, 7}, Qt::LeftButton);
    dlg.doRfsh_RegRet();
    EXPECT_EQ(board.record_Moves(), 4);
    EXPECT_TRUE(dlg.Is_HsRgt);
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    dlg.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/go_watch_window.png"));
    QTest::mouseClick(dlg.Btn_Restore, Qt::LeftButton);
    EXPECT_FALSE(dlg.Is_HsRgt);
    EXPECT_EQ(board.Now_Mod, TKXGoLookOnStudyMng::kModReview);
    EXPECT_EQ(board.St_Index, 4);

    // The diagram goes to the room the window belongs to.
    QTest::mouseClick(dlg.Btn_Study, Qt::LeftButton);
    dlg.toSndScmDgm(100);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent.first().first, 100);

    // A school room's diagram ban closes the room's item alone; the window's
    // own permission the send button.
    dlg.Is_CanDgmToRm = false;
    dlg.set_ButtonStates();
    EXPECT_TRUE(dlg.Btn_SdScmDgm->isEnabled());
    dlg.Btn_SdScmDgmClick();
    EXPECT_FALSE(dlg.PMenu_ToRoom->isEnabled());
    EXPECT_TRUE(dlg.PMenu_ToHall->isEnabled());
    dlg.PopMnu_SdDgm->close();
    dlg.set_CanSdDgm(false);
    dlg.set_ButtonStates();
    EXPECT_FALSE(dlg.Btn_SdScmDgm->isEnabled());
}

}  // namespace go_look_on_study_test
