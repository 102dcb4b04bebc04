// The chess relay room as its operator uses it: the game's information with
// white first, the start, moves clicked for the side to move (castling, en
// passant and a promotion with the chosen piece's code), a refused move, a
// take-back, the end, the study window and a restored room.

#include "IChessTestHelpers.h"
#include "IChessViewSupport.h"
#include "ControlsTestSupport.h"

#include "client/controls/TKXUiContext.h"
#include "client/ichess/room/CFrameICHSVRGMRm.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "tests/client/protocol/CChsProtocolFakes.h"
#include "tests/client/protocol/IChsFakes.h"
#include "tests/support/LanguageList.h"
#include "tests/support/RelayRoomHosts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ichess_relay_room_test {

using namespace ichess;
using cchstest::frame;
using ichess::test::sq;

namespace {

// Supplies what the room asks of its surroundings out of the test environment. Notices, full
// screen and the caption do nothing, and what the room hands to the study window is kept for the
// tests.
class RelayHost final : public TKXIChsRelayRoomHost {
public:
    RelayHost(view::ChessBoardEnv& env, TKXIChsTrsBean& handler) : env_(env), handler_(handler) {}
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    QString selfNick() const override { return QStringLiteral("Oper"); }
    void show_WaitNotice(const QString&) override {}
    void leave_FullScreen() override {}
    void update_FormCaption() override {}
    const TKXGoResourceMIX& resourceMix() override { return env_.mix; }
    TKXICBoardServices boardServices() override { return env_.services(); }
    TKXIChsTrsBean& ichsTrsBean() override { return handler_; }
    const TKXUiFonts& uiFonts() const override { return fonts; }
    const TKXSkinPictures& skinPictures() const override { return ui.pictures; }
    void toShowStudyDlg_IC(const TKXICQiPu& record, qint32 rmid) override {
        // Room, players and number of moves go into one string, so a test can compare them at once
        // and an empty string means that nothing was opened. The last move is kept separately.
        studied = QStringLiteral("%1 %2 %3 %4")
                      .arg(rmid)
                      .arg(record.game_white, record.game_black)
                      .arg(record.stone_id.size());
        if (!record.stone_id.isEmpty()) lastStudied = record.stone_id.last();
    }
    bool studyWindowShown() const override { return studyShown; }
    ::roomtest::AnsweringBoxes boxes;
    // A big font that no button has of its own.
    TKXUiFonts fonts = [] {
        TKXUiFonts f;
        f.SFT_BIG.font = QFont(QStringLiteral("Noto Sans CJK SC"));
        f.SFT_BIG.font.setPixelSize(15);
        return f;
    }();
    bool studyShown = false;
    QString studied;
    KXIC_MOVPOS lastStudied;
    // Declared before ui, whose initialiser uses it.
    platform::MapLanguageTexts lang;
    TKXUiContext ui = controlstest::makeContext(lang);

private:
    // Both are borrowed, so the fixture declares them ahead of this host.
    view::ChessBoardEnv& env_;
    TKXIChsTrsBean& handler_;
};

class IChsRelayRoomTest : public ::testing::Test {
protected:
    IChsRelayRoomTest() {
        // Connects the handler's hall messages to the root before the room is used.
        registerIChsHallMessages(root, handler);
        room.resize(1000, 700);
        room.set_RoomNum(12);
        room.ini_VRGmInfo(QStringLiteral("世界杯决赛"));
        // The room is shown and its events are flushed before a test begins to press buttons.
        room.show();
        env.flush();
    }
    // Static because it initialises a member while the fixture is still being built. It loads the
    // language list, so tests can compare captions by key.
    static platform::MapLanguageTexts language() {
        platform::MapLanguageTexts lang;
        testsupport::loadLanguageList(lang);
        return lang;
    }
    // Takes the operator's path to a running game: fill in the form, confirm, start. Nothing
    // answers the sender here, so the two positive replies are given by direct calls, each after
    // the button it belongs to. Moves can be clicked once this returns.
    void start() {
        room.Edit_Name[0]->setText(QStringLiteral("卡尔森"));
        room.Edit_Level[0]->setText(QStringLiteral("特级大师"));
        room.Edit_Name[1]->setText(QStringLiteral("丁立人"));
        room.Edit_Level[1]->setText(QStringLiteral("特级大师"));
        room.Edit_LmtTime->setText(QStringLiteral("60"));
        room.Edit_LmtStpTM->setText(QStringLiteral("30"));
        room.Edit_LmtSec->setText(QStringLiteral("60"));
        room.Edit_SecCt->setText(QStringLiteral("3"));
        QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
        room.dotrs_NRvGmInfo(true);
        QTest::mouseClick(room.Btn_GmStart, Qt::LeftButton);
        room.dts_NRvGmStart(true);
    }
    void play(const char* from, const char* to) {
        // Works with squares instead of pixels, so it does not depend on the size or direction of
        // the board.
        room.Mng_VirGm().click_Square(sq(from));
        room.Mng_VirGm().click_Square(sq(to));
    }
    // The move part of each move frame sent, "x y x y code".
    QStringList movesSent() const {
        QStringList out;
        for (const QByteArray& f : sender.frames) {
            const TKXGONETSERMessage msg(f);
            // Every kind of frame lands in the same list; 31106 marks the moves.
            if (msg.get_Head_Operation() != 31106) continue;
            BodyReader r(msg);
            // Item 0 of the body is the room and item 1 the nested move. From [I:12 [I:4 I:6 I:4
            // I:4 I:-1] ...] this takes "4 6 4 4 -1".
            BodyReader m = r.sequence(1);
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(m.integer(0))
                       .arg(m.integer(1))
                       .arg(m.integer(2))
                       .arg(m.integer(3))
                       .arg(m.integer(4));
        }
        return out;
    }

    // Members are built in this order and destroyed in reverse. The language comes first because
    // the frame host and the handler use it, and the room comes last because it works with both
    // hosts.
    platform::MapLanguageTexts lang = language();
    view::ChessBoardEnv env{QSize(100, 100)};
    ::roomtest::TextFrameHost frameHost{lang};
    prototest::Sender sender;
    prototest::Host errors;
    TKXGONETTransActionRoot root{errors};
    ichstest::Host apply{log};
    QStringList log;
    TKXIChsTrsBean handler{root, sender, apply, lang};
    RelayHost relayHost{env, handler};
    TFrameICHSVRGMRm room{frameHost, relayHost};
};

TEST_F(IChsRelayRoomTest, InformationGoesOutWhiteFirst) {
    start();
    ASSERT_FALSE(sender.frames.isEmpty());
    // The 60 typed as the time limit goes out as 3600 seconds; the other three numbers are sent as
    // typed.
    EXPECT_EQ(sender.frames.first(),
              frame(QStringLiteral("0 31102 [I:12 S:卡尔森 S:U10001 S:特级大师 S:丁立人 S:U10001 S:特级大师 "
                                   "S:世界杯决赛 I:3600 I:30 I:60 I:3 S:]")));
    // Starting sends its own frame, which carries only the room.
    EXPECT_EQ(sender.frames.last(), frame("0 31104 I:12"));
    EXPECT_EQ(room.get_ChessType(), 2);
    EXPECT_EQ(room.get_RoomType(), 7);
    EXPECT_EQ(room.findChild<QGroupBox*>(QStringLiteral("SShp_WTInfo"))->title(), lang.text("VRGM_WTBSINFO"));
    // The first entry of the result list is white's win.
    EXPECT_EQ(room.CBox_GmResult->itemText(0), lang.text("VRGM_RESTWTWIN"));
}

TEST_F(IChsRelayRoomTest, OperationButtonsReadInTheBigFont) {
    const QFont big = relayHost.fonts.SFT_BIG.font;
    // None of these buttons has a 15 pixel font of its own, so finding that size shows that the
    // host's font was applied.
    for (TKXImgGdiBitBtn* b : {room.Btn_SureGmInfo, room.Btn_GmStart, room.Btn_Regret, room.Btn_GmOver,
                               room.Btn_UpGmInfo, room.Btn_EditTime, room.Btn_AuZtn}) {
        EXPECT_EQ(b->S_Font().pixelSize(), 15) << b->objectName().toStdString();
        EXPECT_EQ(b->S_Font().family(), big.family()) << b->objectName().toStdString();
    }
    // Saving a picture does not create its folder.
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    room.grab().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/ichess_relay_room.png"));
}

TEST_F(IChsRelayRoomTest, MovesAlternateFromWhiteWithCastlingEnPassantAndPromotion) {
    start();
    // Drops the frames of the start, so that the list holds moves only.
    sender.frames.clear();
    play("e7", "e5");  // black may not move first
    play("e2", "e4");
    // The refused e7-e5 left no frame, so this is the whole list. It holds the room, the move with
    // -1 for no promotion, and then each side's 3600 and 3 as entered.
    EXPECT_EQ(sender.frames,
              QList<QByteArray>{frame("0 31106 [I:12 [I:4 I:6 I:4 I:4 I:-1] [I:3600 I:3] [I:3600 I:3]]")});
    EXPECT_FALSE(room.Mng_VirGm().is_WhiteStTurn());
    play("d2", "d4");  // white again: refused
    // d7-d5 beside the pawn on e5 makes the en passant capture on d6 possible. The knight and
    // bishop leave g1 and f1 for castling, and both pawns end one step from their last rank.
    for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{{"a7", "a6"},
                                                                                             {"e4", "e5"},
                                                                                             {"d7", "d5"},
                                                                                             {"e5", "d6"},
                                                                                             {"a6", "a5"},
                                                                                             {"g1", "f3"},
                                                                                             {"a5", "a4"},
                                                                                             {"f1", "e2"},
                                                                                             {"a4", "a3"},
                                                                                             {"e1", "g1"},
                                                                                             {"a3", "b2"},
                                                                                             {"d6", "c7"}})
        play(from, to);
    // The choice is set before the click, because the question is answered while the move is being
    // made.
    env.promotion.answer = KXIC_QUEEN;
    play("b2", "a1");
    env.promotion.answer = KXIC_KNIGHT;
    play("c7", "b8");
    const QStringList moves = movesSent();
    // One opening move, twelve from the list and two promotions make 15; the refused d2-d4 is not
    // among them.
    ASSERT_EQ(moves.size(), 15) << moves.join(" | ").toStdString();
    EXPECT_EQ(moves[4], "4 3 3 2 -1");   // e5xd6 en passant
    EXPECT_EQ(moves[10], "4 7 6 7 -1");  // O-O
    // b2 is (1, 6) and a1 is (0, 7); the queen goes out as 10, and the knight in the next move as
    // 12.
    EXPECT_EQ(moves[13], "1 6 0 7 10");
    EXPECT_EQ(moves[14], "2 1 1 0 12");
    EXPECT_EQ(room.Mng_VirGm().board().stoneAt(sq("b8")).c_type, KXIC_KNIGHT);
    EXPECT_EQ(room.Mng_VirGm().board().stoneAt(sq("f1")).c_type, KXIC_ROOK);

    // A take-back gives white the move again; the study window gets the record.
    sender.frames.clear();
    // Takes back c7xb8, the last move, which leaves 14.
    QTest::mouseClick(room.Btn_Regret, Qt::LeftButton);
    EXPECT_EQ(sender.frames, QList<QByteArray>{frame("0 31108 I:12")});
    EXPECT_TRUE(room.Mng_VirGm().is_WhiteStTurn());
    // A study window on show stays as the user left it.
    relayHost.studyShown = true;
    QTest::mouseClick(room.Btn_Study, Qt::LeftButton);
    EXPECT_TRUE(relayHost.studied.isEmpty());
    relayHost.studyShown = false;
    QTest::mouseClick(room.Btn_Study, Qt::LeftButton);
    EXPECT_EQ(relayHost.studied, QStringLiteral("12 卡尔森 丁立人 14"));
    // With the knight promotion gone, the record ends with black's b2xa1.
    EXPECT_EQ(relayHost.lastStudied.dst_pos, sq("a1"));

    sender.frames.clear();
    room.Memo_OtherInfo->setPlainText(QStringLiteral("黑方认负"));
    room.ChxBox_GmResult->setChecked(true);
    // Index 0 of the list is sent as result 1.
    room.CBox_GmResult->setCurrentIndex(0);
    QTest::mouseClick(room.Btn_GmOver, Qt::LeftButton);
    EXPECT_EQ(sender.frames, QList<QByteArray>{frame("0 31110 [I:12 S:黑方认负 S: I:1]")});
}

// Every mouse button clicks on the operator's board.
TEST_F(IChsRelayRoomTest, ARightClickMovesLikeALeftClick) {
    start();
    sender.frames.clear();
    TKXICVRGmMng& mng = room.Mng_VirGm();
    // Here the click goes through the layer widget, since click_Square has no mouse button to
    // test. The centre is worked out without a flip, with white at the bottom.
    const int u = mng.painter().ST_UnitSz;
    for (const char* square : {"e2", "e4"}) {
        const QPoint s = sq(square);
        QTest::mouseClick(&mng.painter().ctl_StMKLayer(), Qt::RightButton, {},
                          QPoint(s.x() * u + u / 2, s.y() * u + u / 2));
    }
    // The right button both selected e2 and chose e4; one move went out.
    EXPECT_EQ(movesSent(), QStringList{"4 6 4 4 -1"});
}

TEST_F(IChsRelayRoomTest, AReturningOperatorGetsTheRoomAsItStands) {
    // Describes a game in progress the way a returning operator receives it: information, mode,
    // clocks and moves.
    TKXICRelayRestore r;
    r.gminfo.wt_name = QStringLiteral("卡尔森");
    r.gminfo.bk_name = QStringLiteral("丁立人");
    r.gminfo.gm_name = QStringLiteral("世界杯决赛");
    r.gminfo.gm_lmttm = 3600;
    r.gminfo.gm_stplmtm = 30;
    r.gminfo.gm_lmtsec = 60;
    r.gminfo.gm_lmtsecct = 3;
    r.gmstmod = TKXRelayRoomFrame::kModePlaying;
    // Black's -1 stands for main time used up, so the clock is expected to show the 60 seconds of
    // gm_lmtsec instead.
    r.wt = {1234, 3};
    r.bk = {-1, 2};
    for (const char* m : {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "a6a5", "g1f3", "a5a4", "f1e2", "a4a3", "e1g1",
                          "a3b2", "d6c7", "b2a1"}) {
        // Each entry is two squares written together: b2a1 splits into b2 and a1.
        const QString text = QLatin1String(m);
        r.strec.append(KXIC_MOVPOS{sq(qPrintable(text.left(2))), sq(qPrintable(text.mid(2)))});
    }
    // Only the last move promotes. Code 13 must put a bishop on a1, which shows that the restore
    // uses the code from the record and does not ask again.
    r.strec.last().pwn_chg = 13;
    room.ini_VRGmInfo(r);
    // Fourteen half moves, an even number, so white is to move.
    EXPECT_EQ(room.Mng_VirGm().get_NowStoneIndex(), 14);
    EXPECT_TRUE(room.Mng_VirGm().is_WhiteStTurn());
    EXPECT_EQ(room.Mng_VirGm().board().stoneAt(sq("a1")).c_type, KXIC_BISHOP);
    EXPECT_EQ(room.Label_UserName[0]->text(), QStringLiteral("卡尔森"));
    EXPECT_EQ(room.SShp_MTTime[1]->text(), QStringLiteral("60")) << "black is in byo-yomi";
    // Sets the selection directly and repaints the marks, so the picture shows a selected piece
    // without any click.
    room.Mng_VirGm().sel_pos = sq("e2");
    room.Mng_VirGm().repaint_Mark();
    env.flush();
    const QImage shot = room.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    // Uses the same name as the font test, so whichever runs later leaves its picture.
    shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/ichess_relay_room.png"));
    // An image that could not be taken would have a width of 0.
    EXPECT_GT(shot.width(), 0);
}

}  // namespace

}  // namespace ichess_relay_room_test
