// The watching room on its own: the title and the game's information, the
// commentary pane following the index shown, the commentator's pause and
// end, own browsing with the jump box, studying and saving the relayed
// game, and leaving.

#include "BocRoomFakes.h"
#include "CFrameBocLkOnRoom.h"
#include "CKXGoBocLkOnMng.h"
#include "CKXGoBocSmallBdMng.h"
#include "GoViewTestSupport.h"

#include "client/controls/TKXUiContext.h"
#include "client/controls/WebPane.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "tests/client/protocol/GoPlayFakes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace boc_watch_room_test {

using namespace bocfakes;
using namespace goview;

namespace {

// Plays the server and the hall to one watching room and checks what the watcher sees. The fixture
// builds the room on recording hosts, enter() hands it an opening, and the tests then call its
// ntRc_ methods or click its widgets. The results are read from the labels, the commentary pane,
// the big board's index and mode, and the logs of the fakes. BocHost stands behind the room in
// both host roles at once and writes the calls the tests compare into a single log, so their order
// counts too.
class BocHost final : public TKXGoBocRoomHost, public TKXGoBocLkOnHost {
public:
    // View and handler are held by reference, so both must outlive the host; the fixture declares
    // them before it.
    BocHost(BoardView& view, TKXGoTrsBean& handler, const platform::LanguageTexts& lang)
        : view_(view), handler_(handler), ctx_{lang, {}, {}, {}, {}, spfdws_stretch, {}, 0} {}
    TKXGoResourceMIX& resourceMix() override { return view_.mix; }
    TKXGoSoundOutput& soundOutput() override { return view_.sound; }
    TKXQueryBoxes& queryBoxes() override { return view_.boxes; }
    TKXGoTrsBean& goTrsBean() override { return handler_; }
    QString selfNick() const override { return QStringLiteral("nick-me"); }
    void show_WaitNotice(const QString&) override {}
    void leave_FullScreen() override { log << "leave_FullScreen"; }
    void update_FormCaption() override { log << "caption"; }
    // Six characters, as in "(;GM[1", show that a game record was handed over without tying the
    // tests to its whole text.
    void toShowStudyDlg_Go(const QString& sgf, qint32 roomid, bool) override {
        log << QStringLiteral("study %1 ").arg(roomid) + sgf.left(6);
    }
    // The watchers' room opens no relay study.
    void toShowRelayStudy_Go(const QString&, qint32) override {}
    bool pmt_boc_sstdy() const override { return commentatorBoard; }
    const TKXUiContext& uiContext() const override { return ctx_; }
    void toShowStudyDlg_GoAt(const QString&, qint32 roomid, qint32 jumpidx, bool) override {
        log << QStringLiteral("study %1 at %2").arg(roomid).arg(jumpidx);
    }
    void save_Sgf(const TKXGoSGFInfo& record) override {
        log << QStringLiteral("save %1 ").arg(record.stone_id.size()) + record.game_black;
    }
    void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) override {
        log << QStringLiteral("revoke %1 %2").arg(vrrmid).arg(bcrmid);
    }
    bool commentatorBoard = true;
    QStringList log;

private:
    BoardView& view_;
    TKXGoTrsBean& handler_;
    TKXUiContext ctx_;
};

// Black and white by turns along rows 0, 2, 4 and so on: move 0 is colour 1 at (0, 0), move 19
// colour 2 at (0, 2). The empty rows between leave each stone a liberty, so nothing is captured
// and n moves mean n stones. On 19 lines the points last for 190 moves.
GoStoneList quietMoves(int n) {
    GoStoneList moves;
    for (int i = 0; i < n; ++i) moves.append(GoPointTriple{i % 2 == 0 ? 1 : 2, i % 19, (i / 19) * 2});
    return moves;
}

TKXOrvanSmcDgm commentary(qint32 stidx, const QString& id, const QString& note) {
    TKXOrvanSmcDgm d;
    d.sdgm_stdidx = stidx;
    d.sdgm_id = id;
    d.sdgm_usid = QStringLiteral("boc");
    d.sdgm_qpinfo = QStringLiteral("(;B[aa])");
    d.sdgm_note = note;
    return d;
}

class BocWatchRoomTest : public ::testing::Test {
protected:
    BocWatchRoomTest() {
        registerGoBroadcastMessages(root, handler);
        hall.setSelf(QStringLiteral("me"));
        hall.add(QStringLiteral("me"));
        hall.add(QStringLiteral("boc"), 30);
        room.resize(1000, 700);
        room.show();
    }
    // The first set-up with n moves, the commentator at a mode and index.
    void enter(int moves, qint32 mode, qint32 stidx, const GoDiagramList& diagrams = {}) {
        GoBocOpening o;
        // Relay and room numbers differ, so a logged 301 proves that the room's own number was
        // passed on.
        o.rlyrmid = 300;
        o.rmid = 301;
        o.header.bknick = QStringLiteral("B");
        o.header.wtnick = QStringLiteral("A");
        o.header.bklevel = QStringLiteral("5d");
        o.header.gmname = QStringLiteral("Final");
        o.header.gmlmtm = 3600;
        o.strec = quietMoves(moves);
        o.bcsdgmlist = diagrams;
        o.uslist = {QStringLiteral("me"), QStringLiteral("boc")};
        o.bcmngid = QStringLiteral("boc");
        o.bcmngmod = mode;
        o.bcmngstidx = stidx;
        room.ini_FstSetInfo(o);
        QCoreApplication::processEvents();
    }
    QString pane() const { return room.WB_GMVaryMsg->toPlainText(); }
    TKXGoBocLkOnMng& big() { return room.Boc_BdMng(); }

    // The order of the members matters: handler needs root, sender, apply and the hall's texts,
    // boc needs view and handler, and the room, built last, is destroyed first.
    BoardView view{19};
    Hall hall;
    PlayHost play;
    SocialHost social;
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    TKXGONETTransActionRoot root{errors};
    TKXGoTrsBean handler{root, sender, apply, hall.texts};
    BocHost boc{view, handler, hall.texts};
    TFrameBocLkOnRoom room{hall, play, social, boc, boc};
};

TEST_F(BocWatchRoomTest, TitleAndGameInformation) {
    enter(2, TKXGoBocLkOnMng::kModFollow, 2);
    // White stands first in the title, and the three blanks at the end are where the result goes
    // once the game is over.
    EXPECT_EQ(room.get_FrameTitleInfo(), "ROOM_GOBDRM  Final  A【CAP_WHITE】 VS  B【CAP_BLACK】   ");
    room.ntRc_GmOver(QStringLiteral("B+R"), QStringLiteral("<i>resigned</i>"));
    EXPECT_TRUE(room.get_FrameTitleInfo().endsWith(QStringLiteral("】   B+R")));
    EXPECT_TRUE(room.Memo_GmInfo->toPlainText().contains(QStringLiteral("GAME_BLACK : B , 5d")));
    EXPECT_TRUE(room.Memo_GmInfo->toPlainText().contains(QStringLiteral("\nB+R\n")));
    // The tags come back from the plain text of the pane, so the message was put in as text and
    // not read as markup.
    EXPECT_TRUE(pane().contains(QStringLiteral("B+R。 <i>resigned</i>")));
    EXPECT_EQ(boc.log.last(), "caption");
}

// Players' names from the relay and the commentator's nick are shown as
// they are: a tag in a name is text, not markup.
TEST_F(BocWatchRoomTest, NamesShowAsPlainText) {
    GoBocGameHeader header;
    header.bknick = QStringLiteral("<b>Kim</b>");
    header.wtnick = QStringLiteral("<i>Lee</i>");
    room.ntRc_GmInfoChg(header);
    EXPECT_EQ(room.Label_BlackName->text(), QStringLiteral("<b>Kim</b>"));
    // text() gives back the same string in either format, so the format itself has to be checked.
    for (QLabel* label : {room.Label_BlackName, room.Label_WhiteName, room.Label_BocMngUserInfo})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(BocWatchRoomTest, CommentaryFollowsTheIndexShown) {
    enter(4, TKXGoBocLkOnMng::kModFollow, 4, {commentary(4, "d1", "at four")});
    EXPECT_EQ(room.Now_StIdx, 4);
    EXPECT_TRUE(pane().contains(QStringLiteral("at four")));
    // Another move's diagram is kept, and shown when the board gets there.
    room.rec_ScmDgmByBoc(commentary(2, "d2", "at two"));
    EXPECT_FALSE(pane().contains(QStringLiteral("at two")));
    // Own browsing starts at index 0, away from the commentator's 4, so the 2 reached below comes
    // from the jump alone.
    room.enter_OwnBrowse();
    room.Edit_GoJump->setText(QStringLiteral("2"));
    room.Btn_goJump->click();
    EXPECT_EQ(big().St_Index, 2);
    EXPECT_TRUE(pane().contains(QStringLiteral("at two")));
    // A diagram link of the pane opens the study window on it.
    QCoreApplication::processEvents();
    // A click on the link is played in two steps: the value names the diagram, then the event
    // fires. The value has to be there first, since the event carries no id.
    room.WB_GMVaryMsg->setValue(QStringLiteral("hd_scdgmpt"), QStringLiteral("d2"));
    room.WB_GMVaryMsg->click(QStringLiteral("hd_scdgevent"));
    EXPECT_EQ(social.log, QStringList{"dgm 301 1 d2"});
    // The jump box takes nothing but a move number above 0.
    for (const char* bad : {"", "0"}) {
        room.Edit_GoJump->setText(QLatin1String(bad));
        room.Btn_goJump->click();
        EXPECT_EQ(big().St_Index, 2) << bad;
    }
    // While browsing alone, relayed moves do not move the pane.
    room.ntRc_GmGoSt(10, 10, 1, 0, 0, 0, 0);
    EXPECT_EQ(room.Now_StIdx, 2);
    room.leave_OwnBrowse();
    // The move relayed meanwhile was kept: four from the opening and this one make 5, where the
    // board lands on following again.
    EXPECT_EQ(room.Now_StIdx, 5);
}

TEST_F(BocWatchRoomTest, PauseAndEndOfTheCommentator) {
    // Three moves but the commentator at index 1, so the pause has a visible way to go, from 1 to
    // 3.
    enter(3, TKXGoBocLkOnMng::kModBrowse, 1);
    EXPECT_TRUE(room.Label_BocMngUserInfo->text().contains(QStringLiteral("nick-boc")));
    // Following the commentator: the pause brings the board to the last move.
    room.ntRc_BC_extRmBocPause();
    EXPECT_EQ(big().Now_Mod, TKXGoBocLkOnMng::kModFollow);
    EXPECT_EQ(big().St_Index, 3);
    EXPECT_EQ(room.Label_BocMngUserInfo->text(), "BOC_MODEPAUSE");
    EXPECT_EQ(room.userModel().rowOf(QStringLiteral("boc")), -1);
    // The commentator comes back, the watcher browses alone, the
    // commentator pauses: the board stays where the watcher is.
    room.ntRc_BC_UsCminCtnMng(QStringLiteral("boc"));
    EXPECT_EQ(room.Usid_RmOwner, "boc");
    room.enter_OwnBrowse();
    room.ntRc_BC_extRmBocPause();
    EXPECT_EQ(big().Now_Mod, TKXGoBocLkOnMng::kModOwn);
    // Own browsing began at 0, and a pause that pulled the watcher along would show 3 here.
    EXPECT_EQ(big().St_Index, 0);
    room.ntRc_BC_UsCminCtnMng(QStringLiteral("boc"));
    room.ntRc_BC_extRmBocOver();
    EXPECT_EQ(room.Label_BocMngUserInfo->text(), "BOC_MODEOVER");
    EXPECT_EQ(big().Now_Mod, TKXGoBocLkOnMng::kModOwn);
}

TEST_F(BocWatchRoomTest, StudyingAndSavingTheRelayedGame) {
    enter(0, TKXGoBocLkOnMng::kModFollow, 0);
    room.Btn_RStudy->click();
    room.Menu_SaveSGF->trigger();
    // With no moves, neither button reaches the host, and the two together give one message.
    EXPECT_TRUE(boc.log.isEmpty());
    EXPECT_EQ(hall.shown, QStringList{"ERR_NOSGFINFOTOSAVE"});
    room.ntRc_GmStart();
    EXPECT_TRUE(pane().contains(QStringLiteral("BOC_GMSTART")));
    room.ntRc_GmGoSt(3, 3, 1, 0, 0, 0, 0);
    room.ntRc_GmGoSt(15, 15, 2, 0, 0, 0, 0);
    room.Menu_SaveSGF->trigger();
    room.Btn_RStudy->click();
    room.enter_OwnBrowse();
    // One step from index 0 makes the study open at 1. While following, the same button hands over
    // the record without an index.
    room.Btn_goNext->click();
    room.Btn_RStudy->click();
    EXPECT_EQ(boc.log, (QStringList{"save 2 B", "study 301 (;GM[1", "study 301 at 1"}));
}

TEST_F(BocWatchRoomTest, LeavingTellsTheServerAndClosesTheTab) {
    enter(1, TKXGoBocLkOnMng::kModFollow, 1);
    room.Btn_RExtRoom->click();
    EXPECT_EQ(boc.log, QStringList{"leave_FullScreen"});
    // An assertion that stops the test, since the next line reads the first frame.
    ASSERT_EQ(sender.frames.size(), 1);
    EXPECT_EQ(TKXGONETSERMessage(sender.frames.first()).get_Head_Operation(), 1160);
}

}  // namespace

}  // namespace boc_watch_room_test
