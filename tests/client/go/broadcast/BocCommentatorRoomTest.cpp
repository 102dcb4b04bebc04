// The commentator's broadcast room as the commentator uses it: a game not
// started yet, the commentary page that follows the game, take-backs,
// navigation and jumps, a study posted as a diagram, the game's end, the
// title and information, the menus and leaving.

#include "BocHostFakes.h"
#include "BocRoomFakes.h"
#include "CFrameBocRoom.h"
#include "GoViewTestSupport.h"

#include "client/controls/WebPane.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/net/TKXGONETUtils.h"
#include "client/protocol/GoBroadcastMessages.h"
#include "tests/client/protocol/GoPlayFakes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace boc_commentator_room_test {

using bocfakes::Hall;
using bocfakes::PlayHost;
using bocfakes::SocialHost;
using bocroom::BocHost;
using goview::BoardView;
using net::SequenceBuilder;

namespace {

constexpr qint32 kRelay = 300;
constexpr qint32 kRoom = 301;

// Builds the bytes a sent frame must match exactly, so the order and kind of the values count as
// well as their content. The builder is taken as an rvalue, hence the std::move around the chained
// calls.
QByteArray frame(qint32 op, SequenceBuilder&& body) { return TKXGONETUtils::crt_Msg(0, op, body.build()); }
// The announcement of a board mode: 14 is following, 15 browsing, each with the index the board
// then shows.
QByteArray mode(qint32 m, qint32 index) {
    return frame(1127, std::move(SequenceBuilder().integer(kRoom).integer(m).integer(index)));
}
// A step within the record, with the index reached; the operation tells which kind of step it was.
QByteArray step(qint32 op, qint32 index) {
    return frame(op, std::move(SequenceBuilder().integer(kRoom).integer(index)));
}

// State 1 is a game that has not started and 2 a running one. The header is filled by position, so
// a field added or moved in its type shifts the values here.
GoBocOpening opening(qint32 state, const GoStoneList& moves) {
    GoBocOpening o;
    o.rlyrmid = kRelay;
    o.rmid = kRoom;
    o.header = {"Ann", "U1", "5d", "Bo", "U2", "6d", "Final", 3600, 60, 3, "6.5", "Seoul", {}};
    o.gmnowstatus = state;
    o.strec = moves;
    return o;
}

class BocCommentatorRoomTest : public ::testing::Test {
protected:
    BocCommentatorRoomTest() {
        registerGoBroadcastMessages(root, handler);
        room.resize(1100, 760);
        // The room has to be shown: Qt reports a child widget as visible only when its parents are
        // visible too, and the tests below ask for that.
        room.show();
    }
    // Opens the room on a running game and lets the commentary pane load.
    void openRunning(const GoStoneList& moves) {
        // The frames are cleared after the page has settled, so a test sees only what its own
        // steps send.
        room.ini_FstSetInfo(opening(2, moves));
        settle();
        sender.frames.clear();
    }
    // Runs the event loop for a moment, so that work queued by the commentary pane is done before
    // the page is read.
    static void settle() { QTest::qWait(20); }
    // The page as plain text, with the markup already applied. A tag that can still be read here
    // was therefore escaped when it was written.
    QString page() const { return room.WB_GMVaryMsg->toPlainText(); }

    BoardView view{19};
    Hall hall;
    TKXGoUserInfo& self = hall.add(QStringLiteral("cm"));
    // The member exists for its side effect. Members are initialised in the order they are
    // declared, so the hall knows its own user before the hosts and the room are built. Moving it
    // below room would build the room without a self.
    const bool selfSet = [this] {
        hall.setSelf(self.user_id);
        return true;
    }();
    PlayHost play;
    SocialHost social;
    prototest::Sender sender;
    prototest::NullApply apply;
    prototest::Host errors;
    TKXGONETTransActionRoot root{errors};
    TKXGoTrsBean handler{root, sender, apply, hall.texts};
    BocHost bocHost{view, handler};
    // Declared last because it holds on to the objects above: it is built after them and destroyed
    // before them.
    TFrameBocRoom room{hall, play, social, bocHost};
};

// Stones of a message: colour, column, row.
const GoStoneList kThree{{1, 3, 15}, {2, 15, 3}, {1, 15, 15}};

}  // namespace

TEST_F(BocCommentatorRoomTest, AGameNotStartedShowsItsInformationAndNoBoardControlsUntilItStarts) {
    room.ini_FstSetInfo(opening(1, {}));
    settle();
    EXPECT_EQ(room.Label_BlackName->text(), QStringLiteral("Ann"));
    // Labels appear as their language keys. The list ends with the place and a closing rule; the
    // result is put in between once the game is over.
    EXPECT_EQ(room.Memo_GmInfo->toPlainText().split(u'\n'),
              (QStringList{"============", "Final", "GAME_BLACK : Ann , 5d", "GAME_WHITE : Bo , 6d", "BOC_GMLMTM",
                           "BOC_GMLMSEC", "BOC_GMLMSCT", "BOC_BKYETCT", "Seoul", "============"}));
    EXPECT_EQ(room.get_FrameTitleInfo(), QStringLiteral("ROOM_GOBDRM  Final  Bo【CAP_WHITE】 VS  Ann【CAP_BLACK】   "));
    EXPECT_EQ(room.Boc_BdMng().Now_Mod, TKXGoBocPSDMng::kModNone);
    for (QWidget* w : std::initializer_list<QWidget*>{
             room.Btn_goStart, room.Btn_goPres, room.Btn_goNext, room.Btn_goJump, room.Btn_Study, room.Btn_Restore,
             room.ChkBox_Add, room.Btn_RStudy, room.Btn_ROrbit, room.Btn_RShowNum, room.Btn_UpChange})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(room.Memo_GmVaryText->isReadOnly());

    // The start alone switches the board from no mode to following and enables the navigation and
    // study buttons. Restore stays off, since there is no study to leave.
    room.ntRc_GmStart();
    EXPECT_EQ(room.gm_now_mode(), 2);
    EXPECT_EQ(room.Boc_BdMng().Now_Mod, TKXGoBocPSDMng::kModFollow);
    EXPECT_TRUE(room.Btn_goPres->isEnabled());
    EXPECT_TRUE(room.Btn_Study->isEnabled());
    EXPECT_FALSE(room.Btn_Restore->isEnabled());
    EXPECT_TRUE(page().contains(QStringLiteral("BOC_GMSTART")));
    // The arguments begin with column, row and colour, unlike the stones of an opening message,
    // which put the colour first. The move goes to the big board and to the small one.
    room.ntRc_GmGoSt(3, 15, 1, 3590, 3, 3600, 3);
    EXPECT_EQ(room.Boc_BdMng().Logic_Board().get_StoneColor(3, 15), 1);
    EXPECT_EQ(room.Boc_SmallBdMng().Logic_Board().get_StoneColor(3, 15), 1);
    EXPECT_EQ(room.Now_StIdx, 1);
}

TEST_F(BocCommentatorRoomTest, ThePageFollowsTheGameAndTheCommentatorsSteps) {
    openRunning(kThree);
    EXPECT_EQ(room.Now_StIdx, 3) << "the first page is the board's move";
    // The button is enabled although there is nothing ahead, so the board itself has to ignore the
    // click, and no frame may go out.
    EXPECT_TRUE(room.Btn_goNext->isEnabled());
    room.Btn_goNext->click();
    room.Btn_goEnd->click();
    EXPECT_TRUE(sender.frames.isEmpty()) << "forward steps do nothing while following";

    // A relayed take-back while following: the page of the new index with
    // the notice.
    room.ntRc_GmRegretOne();
    // The page is written again for the new index, so it is given time to load before its text is
    // read.
    settle();
    EXPECT_EQ(room.Now_StIdx, 2);
    EXPECT_TRUE(page().contains(QStringLiteral("BOC_VYIPTERROR")));
    // The value -1 is an empty point: the small board has followed the take-back too.
    EXPECT_EQ(room.Boc_SmallBdMng().Logic_Board().get_StoneColor(15, 15), -1);

    // Jumps: none for an empty, zero or wrong number; a jump while following
    // switches to browsing.
    for (const char* entry : {"", "0"}) {
        room.Edit_GoJump->setText(QLatin1String(entry));
        room.Btn_goJump->click();
    }
    // Nothing has been sent since the room was opened, so this also shows that the relayed
    // take-back causes no frame of its own.
    EXPECT_TRUE(sender.frames.isEmpty());
    room.Edit_GoJump->setText(QStringLiteral("1"));
    room.Btn_goJump->click();
    // The change of mode goes out before the jump. Move 2 was the end of the record after the
    // take-back, so a jump to 1 leaves the following mode.
    EXPECT_EQ(sender.frames, (QList<QByteArray>{mode(15, 1), step(1147, 1)}));
    EXPECT_EQ(room.Now_StIdx, 1);

    // Browsing: a relayed move is only recorded; forward to the end follows again.
    room.ntRc_GmGoSt(16, 16, 1, 3500, 3, 3500, 3);
    // The board and the page stay at move 1 while the record grows from two moves to three.
    EXPECT_EQ(room.Now_StIdx, 1);
    EXPECT_EQ(room.Boc_BdMng().Logic_Board().get_StoneColor(16, 16), -1);
    sender.frames.clear();
    room.Btn_goNext->click();
    room.Btn_goEnd->click();
    // The first click reaches move 2, still short of the end, and sends a step. The second reaches
    // move 3, the end, and sends only the return to following.
    EXPECT_EQ(sender.frames, (QList<QByteArray>{step(1141, 2), mode(14, 3)}));
    EXPECT_EQ(room.Now_StIdx, 3);
    EXPECT_EQ(room.Boc_BdMng().Logic_Board().get_StoneColor(16, 16), 1);
}

TEST_F(BocCommentatorRoomTest, AStudyIsPostedOnceUntilItsDiagramComesBack) {
    openRunning(kThree);
    room.Btn_Study->click();
    EXPECT_TRUE(room.Btn_Restore->isEnabled());
    EXPECT_FALSE(room.Btn_goNext->isEnabled());
    EXPECT_FALSE(room.Memo_GmVaryText->isReadOnly());
    // Black played the third move, so this stone is white's and is found as W[jj] in the diagram.
    room.Boc_BdMng().on_BoardClick({9, 9}, Qt::LeftButton);
    // With the box checked a click on the board places a letter instead of a stone.
    room.ChkBox_Add->click();
    room.Boc_BdMng().on_BoardClick({10, 10}, Qt::LeftButton);
    // Removes the letter just placed, which is why the mark text of the posted frame is empty
    // below.
    room.Btn_ClrMark->click();
    EXPECT_FALSE(room.ChkBox_Add->isChecked()) << "clearing the marks goes back to stones";
    // A note that is too long is cut to kMaxNote characters, also when it is set by code and not
    // typed.
    room.Memo_GmVaryText->setPlainText(QString(TFrameBocRoom::kMaxNote + 20, u'x'));
    EXPECT_EQ(room.Memo_GmVaryText->toPlainText().size(), TFrameBocRoom::kMaxNote);
    room.Memo_GmVaryText->setPlainText(QStringLiteral("<b>note</b>"));
    sender.frames.clear();
    room.Btn_UpChange->click();
    ASSERT_EQ(sender.frames.size(), 1);
    // Taken after the upload: posting leaves the study on the board, so the same diagram can be
    // built again for the comparison.
    const TKXOrvanSmcDgm study = room.Boc_BdMng().get_NowScmDgm(QStringLiteral("cm"));
    EXPECT_TRUE(study.sdgm_qpinfo.contains(QStringLiteral(";W[jj]"))) << study.sdgm_qpinfo.toStdString();
    EXPECT_TRUE(study.sdgm_qpinfo.contains(QStringLiteral("PB[Ann]"))) << "the diagram carries the game's players";
    // The note is sent exactly as typed, tags included; escaping is left to the page. The 3 is the
    // move the study branches from.
    EXPECT_EQ(sender.frames.first(), frame(1149, std::move(SequenceBuilder()
                                                               .integer(kRoom)
                                                               .integer(3)
                                                               .string("cm")
                                                               .string(study.sdgm_qpinfo)
                                                               .string("")
                                                               .string("<b>note</b>"))));
    // The upload and the note stay locked until the diagram comes back, so a second click cannot
    // post the same study twice.
    EXPECT_FALSE(room.Btn_UpChange->isEnabled());
    EXPECT_TRUE(room.Memo_GmVaryText->isReadOnly());

    // The echo: stored under its index, shown escaped on the page, and the
    // study may post again.
    TKXOrvanSmcDgm echo = study;
    echo.sdgm_id = QStringLiteral("17");
    echo.sdgm_note = QStringLiteral("<b>note</b>");
    room.rec_ScmDgmByBoc(echo);
    EXPECT_EQ(room.ScmDgm_BOC().get_SmcDgm(3, QStringLiteral("17"))->sdgm_usnick, QStringLiteral("nick-cm"));
    EXPECT_TRUE(page().contains(QStringLiteral("<b>note</b>"))) << page().toStdString();
    // The echo releases the upload because the study is still open, and it empties the note for
    // the next diagram.
    EXPECT_TRUE(room.Btn_UpChange->isEnabled());
    EXPECT_TRUE(room.Memo_GmVaryText->toPlainText().isEmpty());

    // Clicking its link opens it in the study window.
    room.WB_GMVaryMsg->setValue(QStringLiteral("hd_scdgmpt"), QStringLiteral("17"));
    // The page names the diagram in one field and raises the event with another element, so the
    // value has to be set before the click.
    room.WB_GMVaryMsg->click(QStringLiteral("hd_scdgevent"));
    EXPECT_EQ(social.log, QStringList{"dgm 301 1 17"});

    // Leaving the study; a later echo leaves the upload disabled.
    room.Btn_RestoreClick();
    EXPECT_EQ(room.Boc_BdMng().Now_Mod, TKXGoBocPSDMng::kModFollow);
    // The upload depends on two conditions, an open study and no post outstanding. The second echo
    // below arrives after the study was left and must not enable the button again.
    EXPECT_FALSE(room.Btn_UpChange->isEnabled());
    echo.sdgm_id = QStringLiteral("18");
    room.rec_ScmDgmByBoc(echo);
    EXPECT_FALSE(room.Btn_UpChange->isEnabled());
    EXPECT_TRUE(room.Memo_GmVaryText->isReadOnly());
}

TEST_F(BocCommentatorRoomTest, TheEndShowsTheResultAndOnlyEndingIsOffered) {
    openRunning(kThree);
    // Opening the menu is what the test goes through to read its items; it is hidden again before
    // the next step.
    room.Btn_RExtRoomClick();
    EXPECT_TRUE(room.Mnu_ExtMtnRm->isEnabled());
    EXPECT_FALSE(room.Mnu_ExtDelRm->isEnabled());
    room.PMU_ExtRm->hide();

    // The second text is shown behind the result and is escaped like a note, so the tag can be
    // read on the page.
    room.ntRc_GmOver(QStringLiteral("B+R"), QStringLiteral("<i>"));
    EXPECT_EQ(room.gm_now_mode(), 3);
    EXPECT_TRUE(room.get_FrameTitleInfo().endsWith(QStringLiteral("【CAP_BLACK】   B+R")));
    EXPECT_TRUE(room.Memo_GmInfo->toPlainText().contains(QStringLiteral("Seoul\nB+R\n============")));
    EXPECT_TRUE(page().contains(QStringLiteral("B+R。 <i>")));
    EXPECT_TRUE(room.Btn_goPres->isEnabled()) << "the board keeps its mode";
    // The two items have changed places: a running game offers the first and a finished one the
    // second.
    room.Btn_RExtRoomClick();
    EXPECT_FALSE(room.Mnu_ExtMtnRm->isEnabled());
    EXPECT_TRUE(room.Mnu_ExtDelRm->isEnabled());
    room.PMU_ExtRm->hide();
    room.Mnu_ExtDelRm->trigger();
    // The relay room comes first and the broadcast room second in this frame.
    EXPECT_EQ(sender.frames,
              QList<QByteArray>{frame(1155, std::move(SequenceBuilder().integer(kRelay).integer(kRoom)))});
    EXPECT_TRUE(bocHost.log.contains(QStringLiteral("leave_FullScreen")));
    // The menu item has already taken the commentator out, so leaving again must not send a second
    // frame.
    room.exit_Room();
    EXPECT_EQ(sender.frames.size(), 1) << "the room leaves once";
}

TEST_F(BocCommentatorRoomTest, MenusRecordsAndManagers) {
    // No game has been opened yet, so there is no record and an error is shown in place of a save.
    room.Menu_SaveSGFClick();
    EXPECT_EQ(hall.shown.last(), QStringLiteral("ERR_NOSGFINFOTOSAVE"));
    openRunning(kThree);
    room.Menu_SaveSGFClick();
    ASSERT_EQ(bocHost.saved.size(), 1);
    TKXGoSGFInfo saved;
    // The saved text is loaded again and its fields compared, so the test does not depend on the
    // order in which they are written.
    ASSERT_EQ(saved.loadFromString(bocHost.saved.first(), false, hall.texts), 1);
    EXPECT_EQ(saved.stone_id.size(), 3);
    EXPECT_EQ(saved.game_black, QStringLiteral("Ann"));
    EXPECT_EQ(saved.game_timelimit, QStringLiteral("BOC_GMLMTM"));
    room.Btn_RStudyClick();
    ASSERT_FALSE(bocHost.log.isEmpty());
    // The study window is given the record as SGF text, which begins with "(;".
    EXPECT_TRUE(bocHost.log.last().startsWith(QStringLiteral("study 301 1 (;")));

    room.Menu_RmImpolite->trigger();
    EXPECT_TRUE(play.log.contains(QStringLiteral("callmng 301 2")));
    // The panel and the two menu items have to change together, or the menu would show the wrong
    // choice.
    room.show_SmallBoard(false);
    EXPECT_FALSE(room.Panel_BocBdBase->isVisible());
    EXPECT_TRUE(room.Mnu_HideSmallBD->isChecked());
    EXPECT_FALSE(room.Mnu_ShowSmallBD->isChecked());

    room.Btn_RMenuClick();
    EXPECT_TRUE(room.R_UsOptMenu->isVisible());
    EXPECT_FALSE(room.Mnu_RmNotRmd->isVisible());
    room.R_UsOptMenu->hide();
    // self refers to the user kept in the hall, so the change reaches the room without another
    // call. The menu is chosen at each click: this value brings up PMnu_RmMenu where R_UsOptMenu
    // came before.
    self.ustp_ptf = 8;
    room.Btn_RMenuClick();
    EXPECT_TRUE(room.PMnu_RmMenu->isVisible());
    EXPECT_TRUE(room.Mnu_RmNotRmd->isVisible());
    room.PMnu_RmMenu->hide();
    // The item is disabled once it was used, so the request goes out a single time.
    room.Mnu_RmNotRmd->trigger();
    EXPECT_TRUE(bocHost.log.contains(QStringLiteral("revoke 300 301")));
    EXPECT_FALSE(room.Mnu_RmNotRmd->isEnabled());
}

TEST_F(BocCommentatorRoomTest, TheCommentatorsRowStaysFirstAndItsMenuManagesTheRoom) {
    hall.add(QStringLiteral("a"), 12, 9, 1);
    hall.add(QStringLiteral("b"), 14, 1, 7);
    play.blocked << QStringLiteral("b");
    openRunning(kThree);
    // The last id is not known to the hall and gets no row.
    room.add_userList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("gone")});
    room.ListView_RoomUserColumnClick(TKXRoomUserModel::WinsColumn);
    // A second click on the same column turns the order round. The commentator's own row is left
    // out of the sorting and stays on top both times.
    EXPECT_EQ(room.shownUserIds(), (QStringList{"cm", "b", "a"}));
    room.ListView_RoomUserColumnClick(TKXRoomUserModel::WinsColumn);
    EXPECT_EQ(room.shownUserIds(), (QStringList{"cm", "a", "b"}));

    // The menu on another user: the room owner's items; a blocked user
    // gets no message, money, friendship or game items.
    const auto enabled = [this](const QString& usid) {
        // The menu is opened for real and then looked up by its object name, so a renamed menu
        // would give a null pointer here.
        room.popup_UserMenu(usid, QPoint(10, 10));
        auto* menu = room.findChild<QMenu*>(QStringLiteral("PopMenu_User"));
        QStringList names;
        // Entries without an object name, such as separators, are left out, as are hidden and
        // disabled ones. The names come in menu order, so the lists below check the order too.
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->objectName().isEmpty()) names << a->objectName();
        menu->close();
        return names;
    };
    EXPECT_EQ(enabled(QStringLiteral("a")),
              (QStringList{"MenuUs_Usinfo", "MenuUs_UsAddFd", "MenuUs_UsSetPris", "MenuUs_SdMsg", "MenuUs_TrsMoney",
                           "MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"}));
    // Blocking removes the personal items, but the commentator keeps the ones that manage the
    // room.
    EXPECT_EQ(enabled(QStringLiteral("b")),
              (QStringList{"MenuUs_Usinfo", "MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"}));
    // On the commentator's own row the managing items are missing as well.
    EXPECT_EQ(enabled(QStringLiteral("cm")), QStringList{"MenuUs_Usinfo"});
}

}  // namespace boc_commentator_room_test
