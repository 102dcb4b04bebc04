// The Chinese chess relay room as its operator uses it: the game's
// information with the step time, the start, moves clicked on the board
// for the side to move with both clocks, a refused move, a take-back, the
// clocks of red and black, the end with its result, and a restored room.

#include "CCViewTestSupport.h"
#include "ControlsTestSupport.h"

#include "client/cchess/room/CFrameCCHSVRGMRm.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "tests/client/protocol/CChsProtocolFakes.h"
#include "tests/support/LanguageList.h"
#include "tests/support/RelayRoomHosts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace cchess;
using cchstest::frame;

namespace {

QPoint pt(int x, int y) { return {x, y}; }

using roomtest::AnsweringBoxes;
using FrameHost = roomtest::TextFrameHost;

// Supplies the services the room asks for and keeps what the room hands over, in waits and
// studied, for the tests to read. The view and the handler are held by reference and must outlive
// the host, which the fixture's member order ensures.
class RelayHost final : public TKXCChsRelayRoomHost {
public:
    RelayHost(ccview::CCBoardView& view, TKXCChsTrsBean& handler) : view_(view), handler_(handler) {}
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    QString selfNick() const override { return QStringLiteral("Oper"); }
    void show_WaitNotice(const QString& text) override {
        // Empty texts leave no entry, so waits holds only notices with words in them.
        if (!text.isEmpty()) waits << text;
    }
    void leave_FullScreen() override {}
    void update_FormCaption() override {}
    TKXGoResourceMIX& resourceMix() override { return view_.skin.mix; }
    TKXGoSoundOutput& soundOutput() override { return view_.sound; }
    TKXCChsTrsBean& cchsTrsBean() override { return handler_; }
    TKXCCQiPu::LevelName levelName() const override {
        return [](qint32 l) { return QString::number(l); };
    }
    void toShowStudyDlg_CC(const TKXCCQiPu& record, qint32 rmid) override {
        // Room number, red's name, black's name and the number of stones in one string, so a
        // single comparison shows which record went out and how long it was.
        studied =
            QStringLiteral("%1 %2 %3 %4").arg(rmid).arg(record.game_red, record.game_black).arg(record.stone_id.size());
    }
    bool studyWindowShown() const override { return studyShown; }
    const TKXUiFonts& uiFonts() const override { return ui.fonts; }
    const TKXSkinPictures& skinPictures() const override { return ui.pictures; }
    QStringList waits;
    QString studied;
    bool studyShown = false;
    AnsweringBoxes boxes;
    platform::MapLanguageTexts lang;
    // Has to stay below lang: members are initialised in the order of their declaration, and
    // makeContext is given lang.
    TKXUiContext ui = controlstest::makeContext(lang);

private:
    ccview::CCBoardView& view_;
    TKXCChsTrsBean& handler_;
};

class CChsRelayRoomTest : public ::testing::Test {
protected:
    // Sets the room up with its number and the game's name only; players and times come later,
    // from describe or from a restore record. The number 12 is the I:12 found in each expected
    // frame.
    CChsRelayRoomTest() {
        view.manager.reset();
        registerCChsHallMessages(root, handler);
        room.resize(1000, 700);
        room.set_RoomNum(12);
        room.ini_VRGmInfo(QStringLiteral("全国赛决赛"));
        room.show();
        view.flush();
    }
    // Static and returned by value, so it can fill lang in its initialiser, before the members
    // that are built with lang exist.
    static platform::MapLanguageTexts language() {
        platform::MapLanguageTexts lang;
        testsupport::loadLanguageList(lang);
        return lang;
    }
    QString text(const char* key) const { return lang.text(QLatin1String(key)); }

    // Fills in a complete, valid description, sends it with the button and then reports success
    // itself through dotrs_NRvGmInfo, in place of an answer to the frame. Because the click sends
    // a frame, a test that counts frames has to clear the sender at the right moment.
    void describe() {
        room.Edit_RDName->setText(QStringLiteral("王天一"));
        room.Edit_RDLevel->setText(QStringLiteral("特级大师"));
        room.Edit_BkName->setText(QStringLiteral("郑惟桐"));
        room.Edit_BKLevel->setText(QStringLiteral("特级大师"));
        room.Edit_LmtTime->setText(QStringLiteral("60"));
        room.Edit_LmtStpTM->setText(QStringLiteral("30"));
        room.Edit_LmtSec->setText(QStringLiteral("60"));
        room.Edit_SecCt->setText(QStringLiteral("3"));
        QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
        room.dotrs_NRvGmInfo(true);
    }
    // Takes the room to a running game. The frames of the description and the start are cleared at
    // the end, so a test sees only what its own moves send.
    void start() {
        describe();
        QTest::mouseClick(room.Btn_GmStart, Qt::LeftButton);
        room.dts_NRvGmStart(true);
        sender.frames.clear();
    }
    // The first click picks the stone and the second its target. Nothing is returned: whether the
    // move was accepted shows in sender.frames and in whose turn it is.
    void play(QPoint from, QPoint to) {
        room.Mng_VirGm().click_Square(from);
        room.Mng_VirGm().click_Square(to);
    }

    // The order of these members matters. Each one is built from those above it, such as handler
    // from root, sender, apply and lang, and destruction runs backwards, so the room goes first
    // while its hosts are still alive.
    platform::MapLanguageTexts lang = language();
    ccview::CCBoardView view{{100, 100}};
    FrameHost frameHost{lang};
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    TKXGONETTransActionRoot root{errors};
    TKXCChsTrsBean handler{root, sender, apply, lang};
    RelayHost relayHost{view, handler};
    TFrameCCHSVRGMRm room{frameHost, relayHost};
};

TEST_F(CChsRelayRoomTest, TheInformationIsCheckedInOrderAndSentWithTheStepTime) {
    struct Case {
        const char* field;  // the edit given a wrong text
        const char* label;  // the key the notice names
    };
    const Case cases[] = {{"Edit_LmtTime", "VRGM_LMTTIME"},
                          {"Edit_LmtStpTM", "VRGM_STPLMT"},
                          {"Edit_LmtSec", "VRGM_LMTSEC"},
                          {"Edit_SecCt", "VRGM_LMTSECCT"}};
    for (const Case& c : cases) {
        // Restores the fields, undoing the wrong text of the previous case, so exactly one field
        // is wrong at a time. It also sends a frame, which is why the sender is cleared after it
        // and before the click under test.
        describe();
        // The lookup goes by object name, so the names in the table must match those the room
        // gives its edits; findChild returns null for an unknown one.
        room.findChild<QLineEdit*>(QLatin1String(c.field))->setText(QStringLiteral("x"));
        sender.frames.clear();
        frameHost.shown.clear();
        QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
        EXPECT_TRUE(sender.frames.isEmpty()) << c.field;
        // Must hold before shown[0] is read on the next line.
        ASSERT_EQ(frameHost.shown.size(), 1);
        EXPECT_TRUE(frameHost.shown[0].contains(text(c.label))) << c.field;
    }
    describe();
    // A missing player's level is answered with the general notice, not with one that names the
    // field as for the four numbers.
    room.Edit_BKLevel->clear();
    sender.frames.clear();
    frameHost.shown.clear();
    QTest::mouseClick(room.Btn_SureGmInfo, Qt::LeftButton);
    EXPECT_TRUE(sender.frames.isEmpty());
    EXPECT_EQ(frameHost.shown, QStringList{text("ERR_VRGMUPINFO")});

    sender.frames.clear();
    describe();
    // The game time is typed in minutes and sent in seconds, 60 becoming 3600, while the step time
    // of 30, the 60 seconds and the count of 3 go out as typed. Red's name and level come before
    // black's.
    EXPECT_EQ(sender.frames,
              QList<QByteArray>{frame(QStringLiteral("0 21102 [I:12 S:王天一 S:U10001 S:特级大师 S:郑惟桐 S:U10001 "
                                                     "S:特级大师 S:全国赛决赛 I:3600 I:30 I:60 I:3 S:]"))});
    EXPECT_TRUE(room.Btn_GmStart->isEnabled());
    // The title names black first and red second, the reverse of the frame.
    EXPECT_EQ(room.get_FrameTitleInfo(),
              text("ROOM_CCFMTVRGM").replace("%1%", "12") + QStringLiteral("    全国赛决赛   郑惟桐 VS 王天一"));
}

TEST_F(CChsRelayRoomTest, MovesAlternateFromRedAndCarryBothClocks) {
    start();
    EXPECT_EQ(room.LmtTm_RD, 3600);
    EXPECT_EQ(room.LmtSct_BK, 3);
    // Black may not move first; a red cannon to the centre is sent.
    play(pt(7, 2), pt(4, 2));
    EXPECT_TRUE(sender.frames.isEmpty());
    // One tick during red's turn takes red from 3600 to 3599, and the next frame carries that
    // value beside black's untouched 3600.
    room.do_ClockTick();
    play(pt(7, 7), pt(4, 7));
    EXPECT_EQ(sender.frames, QList<QByteArray>{frame("0 21106 [I:12 [I:7 I:7 I:4 I:7] [I:3599 I:3] [I:3600 I:3]]")});
    EXPECT_FALSE(room.Mng_VirGm().is_RedStTurn());
    EXPECT_TRUE(room.SShp_BKMTTime->styleSheet().contains(QStringLiteral("#9f0000"))) << "black's turn shows";
    EXPECT_TRUE(room.SShp_RDMTTime->styleSheet().contains(QStringLiteral("#808080")));
    // An illegal black move is refused and sends nothing.
    sender.frames.clear();
    // A chariot cannot move diagonally. Black stays to move, so the tick that follows is charged
    // to black's clock.
    play(pt(0, 0), pt(1, 1));
    EXPECT_TRUE(sender.frames.isEmpty());
    room.do_ClockTick();
    EXPECT_EQ(room.LmtTm_BK, 3599) << "black's clock runs";
    play(pt(7, 0), pt(6, 2));
    EXPECT_EQ(sender.frames, QList<QByteArray>{frame("0 21106 [I:12 [I:7 I:0 I:6 I:2] [I:3599 I:3] [I:3599 I:3]]")});
    // A take-back sends 20115 and gives black the move again.
    sender.frames.clear();
    // Two moves were played and one is taken back, leaving red's cannon move alone, so black is to
    // move. The frame carries the room number and no move.
    QTest::mouseClick(room.Btn_Regret, Qt::LeftButton);
    EXPECT_EQ(sender.frames, QList<QByteArray>{frame("0 21108 I:12")});
    EXPECT_FALSE(room.Mng_VirGm().is_RedStTurn());

    // The end with its result: black wins is the second choice.
    sender.frames.clear();
    room.Memo_OtherInfo->setPlainText(QStringLiteral("红方认负"));
    room.ChxBox_GmResult->setChecked(true);
    // The list counts from 0 and the frame from 1, so index 1 is sent as I:2.
    room.CBox_GmResult->setCurrentIndex(1);
    QTest::mouseClick(room.Btn_GmOver, Qt::LeftButton);
    EXPECT_EQ(sender.frames, QList<QByteArray>{frame("0 21110 [I:12 S:红方认负 S: I:2]")});
    // The room reaches kModeOver, and Btn_UpQP is checked, only after this reported success.
    room.dts_NRvGmOver(true);
    EXPECT_EQ(room.GM_Mode(), TKXRelayRoomFrame::kModeOver);
    EXPECT_TRUE(room.Btn_UpQP->isEnabled());
    // A study window on show stays as the user left it.
    relayHost.studyShown = true;
    QTest::mouseClick(room.Btn_Study, Qt::LeftButton);
    EXPECT_TRUE(relayHost.studied.isEmpty());
    relayHost.studyShown = false;
    QTest::mouseClick(room.Btn_Study, Qt::LeftButton);
    // The final 1 is the number of stones in the record: two were played and the take-back removed
    // one.
    EXPECT_EQ(relayHost.studied, QStringLiteral("12 王天一 郑惟桐 1"));
}

TEST_F(CChsRelayRoomTest, AReturningOperatorGetsTheRoomAsItStands) {
    // Unlike the edits, the record holds the game time in seconds, so 3600 has to appear as 60 in
    // Edit_LmtTime.
    TKXCCRelayRestore r;
    r.gminfo.rd_name = QStringLiteral("王天一");
    r.gminfo.rd_level = QStringLiteral("特级大师");
    r.gminfo.bk_name = QStringLiteral("郑惟桐");
    r.gminfo.bk_level = QStringLiteral("特级大师");
    r.gminfo.gm_name = QStringLiteral("全国赛决赛");
    r.gminfo.gm_lmttm = 3600;
    r.gminfo.gm_stplmtm = 30;
    r.gminfo.gm_lmtsec = 60;
    r.gminfo.gm_lmtsecct = 3;
    r.gmstmod = TKXRelayRoomFrame::kModePlaying;
    r.aubocusid = QStringLiteral("c1");
    // Each pair is the remaining game time and the periods left. Red's 1234 seconds are 20 minutes
    // and 34 seconds, shown as 00:20:34. Black's -1 means the game time is used up, so the clock
    // shows a full period of 60 with 2 periods left.
    r.rd = {1234, 3};
    r.bk = {-1, 2};
    r.strec = {{pt(7, 7), pt(4, 7)}, {pt(7, 0), pt(6, 2)}, {pt(7, 9), pt(6, 7)}};
    room.ini_VRGmInfo(r);
    EXPECT_TRUE(room.Is_SDGMInfo());
    EXPECT_EQ(room.Edit_LmtTime->text(), QStringLiteral("60"));
    EXPECT_EQ(room.Edit_LmtStpTM->text(), QStringLiteral("30"));
    EXPECT_EQ(room.Edit_BCUserID->text(), QStringLiteral("c1"));
    EXPECT_EQ(room.Mng_VirGm().get_NowStoneIndex(), 3);
    EXPECT_FALSE(room.Mng_VirGm().is_RedStTurn()) << "three moves: black to move";
    // The record says kModePlaying, so the clock runs without a click on the start button.
    EXPECT_TRUE(room.timerRunning());
    EXPECT_EQ(room.SShp_RDMTTime->text(), QStringLiteral("00:20:34"));
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("60")) << "black is in byo-yomi";
    EXPECT_EQ(room.Label_BKUserName->text(), QStringLiteral("郑惟桐"));
    // Black's period counts down from the full period without losing one.
    room.do_ClockTick();
    EXPECT_EQ(room.SShp_BKMTTime->text(), QStringLiteral("59"));
    EXPECT_EQ(room.SShp_BKSecCT->text(), QStringLiteral("2"));
    // Marks a square so that the saved picture shows a selection as well as the three moves.
    room.Mng_VirGm().sel_pos = pt(1, 0);
    room.Mng_VirGm().repaint_Mark();
    view.flush();
    const QImage shot = room.grab().toImage();
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    // The directory macro has to expand to a string literal, because the file name is joined to it
    // by literal concatenation.
    shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/cchess_relay_room.png"));
    EXPECT_GT(shot.width(), 0);
}

}  // namespace
