/*
 * Drives the hall frame's buttons, menus and double clicks and checks which requests leave it.
 * Room entry is recorded in host.calls, and what buttons and menus send goes to actions.calls,
 * each as one string. The game and the own user's rights come from services, which tests change
 * between clicks, often on the same frame. Waiting times run on a manual clock, and a modal dialog
 * is played by the onModal callback in place of a user. The frame gets its action host after
 * construction, so a test that builds another frame must set it again.
 */
#include "client/hall/CFrameHall.h"

#include "ControlsTestSupport.h"
#include "FakeHallDlgHost.h"
#include "FakeHallHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/CDlgCrtNewRm.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/hall/THallActionHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The main window's senders as the hall's buttons and menus reach them;
// every call is recorded as "name arg arg ...".
class FakeActions final : public THallActionHost {
public:
    // The folder is handed to the dialog host; the fixture passes it with a closing slash.
    explicit FakeActions(const QString& folder) : dlgHost(folder) {}

    // Moves just when a test advances it, so a rest period can be checked to the millisecond.
    platform::ManualClock clockNow;
    // Carries a user record of its own, apart from services.self. A test that gives the user
    // rights the dialog must know sets both.
    halltest::FakeHost dlgHost;
    halltest::ScriptedBoxes boxes;
    QStringList calls;
    // The answer to can_OpenNewRoom: whether a further room tab may be opened.
    bool tabFree = true;
    // Plays the user's part in a modal dialog; the result is the dialog's.
    std::function<void(QDialog&)> onModal = [](QDialog& dlg) { dlg.done(2); };

    // Empty arguments keep their place, so an empty message leaves two spaces in a row: game 0, no
    // message, lock 1 and password 42 become "crtgame 0  1 42".
    void record(const QString& name, const QStringList& args = {}) { calls << (QStringList{name} + args).join(u' '); }
    static QString b(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
    static QString n(qint32 v) { return QString::number(v); }

    platform::Clock& clock() override { return clockNow; }
    TKXHallDlgHost& hallDlgHost() override { return dlgHost; }
    TKXQueryBoxes& queryBoxes() override { return boxes; }
    bool can_OpenNewRoom() override { return tabFree; }
    // Stands in for a modal run without an event loop: the callback does everything while the
    // dialog is shown, then the dialog is hidden and its result returned. A callback that does not
    // finish the dialog leaves the result as it was, which is 0 for a new one.
    int showModelDlg_InCenter(QDialog& dlg, bool) override {
        dlg.show();
        onModal(dlg);
        dlg.hide();
        return dlg.result();
    }
    // Unlike the modal variant, this leaves the dialog open after the call returns.
    void showDlg_InCenter(QDialog& dlg) override {
        record(QStringLiteral("showDlg"), {dlg.objectName()});
        dlg.show();
    }
    void Show_KXFMsgDlg(const QString& text, qint32 secs) override { record(QStringLiteral("box"), {text, n(secs)}); }
    void add_HallInfo(const QString& html, bool isbr) override { record(QStringLiteral("hallinfo"), {html, b(isbr)}); }
    // Gives the two states different first words, so the hall message in the recorded calls shows
    // which one was asked for.
    QString get_GmRdyOrCnlSysInfo(const QString& caption, bool isrdy) const override {
        return (isrdy ? QStringLiteral("ready ") : QStringLiteral("cancel ")) + caption;
    }
    void dts_AppCrtVRGmRm(qint32 chstp, const QString& msg, bool guess) override {
        record(QStringLiteral("crtvr"), {n(chstp), msg, b(guess)});
    }
    // The order in the record is game, relay room, message, lock and password.
    void dts_AppCrtVRBocRoom(qint32 chstp, qint32 rmid, const QString& msg, bool lock, const QString& pwd) override {
        record(QStringLiteral("crtboc"), {n(chstp), n(rmid), msg, b(lock), pwd});
    }
    void doSnd_CrtNetBocRm(qint32 chstp, const QString& url, const QString& msg) override {
        record(QStringLiteral("crtweb"), {n(chstp), url, msg});
    }
    void dotrs_AppCrtGameRoom(qint32 chstp, const QString& msg, bool lock, const QString& pwd) override {
        record(QStringLiteral("crtgame"), {n(chstp), msg, b(lock), pwd});
    }
    void dotrs_AppCrtSCLRM(qint32 chstp, const QString& msg, bool sound, qint32 fee, qint32 kind, qint32 grp,
                           const QString& pwd) override {
        record(QStringLiteral("crtclass"), {n(chstp), msg, b(sound), n(fee), n(kind), n(grp), pwd});
    }
    void dSnd_GmRmRl_SHallPair(qint32 chstp) override { record(QStringLiteral("pair"), {n(chstp)}); }
    void dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool ready) override {
        record(QStringLiteral("ready"), {n(chstp), b(ready)});
    }
    void dotrs_GMApply(qint32 chstp, const QString& usid) override {
        record(QStringLiteral("apply"), {n(chstp), usid});
    }
    void dotrs_ReqUserInfo(const QString& usid, qint32 ope, bool byid) override {
        record(QStringLiteral("info"), {usid, n(ope), b(byid)});
    }
    void dotrs_ReqAddUserToSAct(qint32 kind, const QString& usid) override {
        record(QStringLiteral("addlist"), {n(kind), usid});
    }
    void dotrs_ReqDelUserToSAct(qint32 kind, const QString& usid) override {
        record(QStringLiteral("dellist"), {n(kind), usid});
    }
    void dotrs_ShowReqSdMsgDlg(const QString& usid) override { record(QStringLiteral("mail"), {usid}); }
    void dts_AppSndVRMny(const QString& usid) override { record(QStringLiteral("money"), {usid}); }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid) override { record(QStringLiteral("mngfbt"), {usid}); }
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid) override { record(QStringLiteral("mngtick"), {usid}); }
    void toShow_SUserDlg() override { record(QStringLiteral("searchdlg")); }
    void toShowDlg_SelfMny() override { record(QStringLiteral("moneybox")); }
    void do_RgsOrCnlPsCnt(qint32 chstp) override { record(QStringLiteral("scorecontest"), {n(chstp)}); }
    void do_RgsOrCnlDBScrCnt(qint32 chstp) override { record(QStringLiteral("doublescore"), {n(chstp)}); }
    void toShowDlg_CsmCntCrt(qint32 kind) override { record(QStringLiteral("crtcontest"), {n(kind)}); }
    void toShowDlg_CsmCntManage() override { record(QStringLiteral("mngcontests")); }
    // Tells the main window's tool column about one button. These records are how the tests see
    // changes outside the frame.
    void doSetBtnEnb_BaseTools(qint32 number, bool enabled) override {
        record(QStringLiteral("tool"), {n(number), b(enabled)});
    }
};

// The declaration order matters: host and ctx are built from services, actions from dir. The frame
// comes last and is therefore destroyed first, while all it refers to still exists.
class FrameHallActions : public ::testing::Test {
protected:
    FakeModelServices services;
    FakeHallHost host{services};
    TKXUiContext ctx = controlstest::makeContext(services.texts);
    QTemporaryDir dir;
    FakeActions actions{dir.path() + u'/'};
    std::unique_ptr<TFrameHall> frame;

    void SetUp() override {
        frame = std::make_unique<TFrameHall>(host, ctx);
        // The click handlers send through this host, so it has to be in place before a test clicks
        // anything.
        frame->set_ActionHost(actions);
    }

    // Fills one of the user lists: kind 1 is the online list, 2 the blocked users and 3 the
    // friends. These are not the page numbers, since the friends are on page 1 and the blocked
    // users on page 2. The manager list is a local that ends with the call.
    void fill(qint32 kind, const UserRecords& users) {
        TKXGoUserListManager list;
        for (const auto& user : users) list.add_user(user.get());
        frame->user_Add(kind, &list);
    }
    // Selects the whole row in place of the one selected before, as a click would, and returns its
    // index for the handlers that take one.
    static QModelIndex selectRow(QTreeView* view, int row) {
        const QModelIndex index = view->model()->index(row, 0);
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return index;
    }
    // The enabled entries of the user menu, by object name.
    QStringList enabledEntries() const {
        // The names come in the order of this list, not of the menu. The seven entries are judged
        // by being enabled, the managers' submenu by being visible.
        QStringList names;
        for (QAction* action :
             {frame->MenuUs_PlayApply, frame->MenuUs_Usinfo, frame->MenuUs_ShUsPos, frame->MenuUs_UsAddFd,
              frame->MenuUs_UsSetPris, frame->MenuUs_SdMsg, frame->MenuUs_TrsMoney})
            if (action->isEnabled()) names << action->objectName();
        if (frame->MenuUsMNG_FT->menuAction()->isVisible()) names << QStringLiteral("MenuUsMNG_FT");
        return names;
    }
    // Puts the frame into the state a right click would leave: the page in front, the user under
    // the pointer, and whether the click came from that page or from the chat pane. The two flags
    // are set as opposites, and set_UsMenuState then works from all four.
    QStringList menuFor(const QString& usid, int page, bool fromPage) {
        frame->PgCtrl_User->setCurrentIndex(page);
        frame->USID_SHOW = usid;
        frame->Is_InPage = fromPage;
        frame->Is_InWeb = !fromPage;
        frame->set_UsMenuState();
        return enabledEntries();
    }
};

TEST_F(FrameHallActions, DoubleClickOnASelectedRoomAsksToEnterIt) {
    const RoomRecords rooms = records(makeRoom(11, 3), makeRoom(12, 3));
    TKXGoRoomListManager list;
    for (const auto& room : rooms) list.add_room(room.get());
    frame->roomAll_Add(&list);
    QTreeView* view = frame->ListView_RmInfo_All;

    // Nothing is selected yet, so the row named by the index is not enough to enter a room.
    frame->ListView_RmInfo_AllDblClick(view, view->model()->index(0, 0));
    EXPECT_TRUE(host.calls.isEmpty()) << "an unselected row enters nothing";

    const QModelIndex index = selectRow(view, 1);
    // The number is read from the row instead of assuming that rows keep the order in which the
    // rooms were added.
    const qint32 number = view->model()->index(1, 0).data().toInt();
    frame->ListView_RmInfo_AllDblClick(view, index);
    // The menu command takes no room as argument, so a press on the row comes first, as it would
    // by hand. The command then asks for the same room as the double click.
    frame->ListView_RmInfo_AllMouseDown(view, Qt::LeftButton, view->visualRect(index).center());
    frame->MenuRm_CominClick();
    EXPECT_EQ(host.calls,
              QStringList({QStringLiteral("enter %1").arg(number), QStringLiteral("enter %1").arg(number)}));
}

TEST_F(FrameHallActions, CreateRoomSendsTheChosenRoomOnlyOnOk) {
    // The default onModal ends the dialog with 2, which stands for cancel.
    frame->Btn_CreateRoomClick();  // cancelled
    EXPECT_TRUE(actions.calls.isEmpty());

    actions.onModal = [](QDialog& dlg) {
        // The cast holds as long as this button opens no other kind of dialog.
        auto& crt = static_cast<TDlgCrtNewRm&>(dlg);
        crt.CkBox_Pwd->setChecked(true);
        crt.Edit_Pwd->setText(QStringLiteral(" 42 "));
        crt.Btn_OkClick();
    };
    frame->Btn_CreateRoomClick();
    // Game 0, an empty message, locked, and the password without the blanks typed around it.
    EXPECT_EQ(actions.calls, QStringList({QStringLiteral("crtgame 0  1 42")}));

    // A checked password box without a password is refused with its text and sends nothing.
    actions.calls.clear();
    actions.onModal = [](QDialog& dlg) {
        auto& crt = static_cast<TDlgCrtNewRm&>(dlg);
        crt.CkBox_Pwd->setChecked(true);
        crt.Btn_OkClick();
        // A refused OK leaves the result at 0 and the dialog open. The callback then cancels, as a
        // user would have to.
        if (!crt.result()) crt.done(2);
    };
    frame->Btn_CreateRoomClick();
    EXPECT_TRUE(actions.calls.isEmpty());
    // The texts of this fixture are their own keys in brackets, so the key tells which message was
    // asked.
    EXPECT_EQ(actions.boxes.asked, QStringList({QStringLiteral("[MSG_PWDRMIPT]")}));

    // No free room tab: no dialog.
    actions.tabFree = false;
    actions.onModal = [](QDialog&) { ADD_FAILURE() << "the dialog opened"; };
    frame->Btn_CreateRoomClick();
}

TEST_F(FrameHallActions, GomokuManagerCannotCreateRooms) {
    // Game 4 is gomoku and platform type 8 a manager. The click opens nothing and switches the
    // button off.
    services.game = 4;
    services.self.ustp_ptf = 8;
    actions.onModal = [](QDialog&) { ADD_FAILURE() << "the dialog opened"; };
    frame->Btn_CreateRoomClick();
    EXPECT_FALSE(frame->Btn_CreateRoom->S_Enabled());
}

TEST_F(FrameHallActions, PairingButtonRestsFiveSeconds) {
    frame->Btn_AutoReqClick();
    EXPECT_EQ(actions.calls, QStringList({QStringLiteral("pair 0")}));
    EXPECT_FALSE(frame->Btn_AutoReq->S_Enabled());
    // One millisecond short of five seconds the button still rests. The next millisecond brings it
    // back and stops the timer, so it does not fire again.
    actions.clockNow.advance(4999);
    EXPECT_FALSE(frame->Btn_AutoReq->S_Enabled());
    actions.clockNow.advance(1);
    EXPECT_TRUE(frame->Btn_AutoReq->S_Enabled());
    EXPECT_FALSE(frame->Timer_SPair->isActive());

    // The button is enabled again here, so the missing tab is what stops the request; the count
    // stays at the one from before.
    actions.tabFree = false;
    frame->Btn_AutoReqClick();
    EXPECT_EQ(actions.calls.size(), 1);

    // Ending the automatic pairing puts the normal caption back on the button.
    frame->auto_AppGmStop();
    EXPECT_EQ(frame->Btn_AutoReq->Caption(), QStringLiteral("[CAP_AUTOAPPLYGO]"));
}

TEST_F(FrameHallActions, ReadyStateFollowsTheButtonTheTimerAndGameStarts) {
    frame->SBtn_GmRdy_AllClick();
    // The flag reads the other way round from "ready": true means the user may still get ready,
    // false that he is ready now.
    EXPECT_FALSE(frame->CanRdyGm_GO);
    EXPECT_FALSE(frame->SBtn_GmRdy_All->S_Enabled());
    EXPECT_EQ(frame->SBtn_GmRdy_All->Caption(), QStringLiteral("[GAME_NMGMCAP]")) << "new caption only afterwards";
    // One click gives two records in this order: the request to the server, then the line for the
    // hall's message area. The 0 closing the second is its isbr argument.
    ASSERT_EQ(actions.calls.size(), 2);
    EXPECT_EQ(actions.calls[0], QStringLiteral("ready 0 1"));
    EXPECT_TRUE(actions.calls[1].startsWith(QStringLiteral("hallinfo ready 【 ")));
    EXPECT_TRUE(actions.calls[1].endsWith(QStringLiteral(" 】 0")));

    // After three seconds the button returns and offers to cancel.
    actions.clockNow.advance(3000);
    EXPECT_TRUE(frame->SBtn_GmRdy_All->S_Enabled());
    EXPECT_EQ(frame->SBtn_GmRdy_All->Caption(), QStringLiteral("[GAME_CTGMCNL]"));

    // A ready user may always cancel, even without a free room tab.
    actions.tabFree = false;
    actions.calls.clear();
    frame->SBtn_GmRdy_AllClick();
    EXPECT_TRUE(frame->CanRdyGm_GO);
    EXPECT_EQ(actions.calls.first(), QStringLiteral("ready 0 0"));
    // The button must be awake again, or the next click would be ignored for its rest and not for
    // the missing tab.
    actions.clockNow.advance(3000);
    // Getting ready needs a free tab.
    actions.calls.clear();
    frame->SBtn_GmRdy_AllClick();
    EXPECT_TRUE(actions.calls.isEmpty());
    EXPECT_TRUE(frame->CanRdyGm_GO);

    // A game that starts tells the server only when the user was ready.
    frame->dts_NmGmRdyOrCnl(0, false, true);
    EXPECT_TRUE(actions.calls.isEmpty());
    // Set by hand, which makes the user ready without a click, a free tab and another wait.
    frame->CanRdyGm_GO = false;
    frame->dts_NmGmRdyOrCnl(0, false, true);
    EXPECT_EQ(actions.calls, QStringList({QStringLiteral("ready 0 0")}));
    EXPECT_EQ(frame->SBtn_GmRdy_All->Caption(), QStringLiteral("[GAME_NMGMCAP]"));
}

TEST_F(FrameHallActions, ManagersAndProfessionalsCannotGetReady) {
    services.self.ustp_ptf = 9;
    // The click is refused and also switches off the ready and score contest buttons, while the
    // ready flag keeps its value.
    frame->SBtn_GmRdy_AllClick();
    EXPECT_TRUE(actions.calls.isEmpty());
    EXPECT_FALSE(frame->SBtn_GmRdy_All->S_Enabled());
    EXPECT_FALSE(frame->SBtn_AppPSCt->S_Enabled());
    EXPECT_TRUE(frame->CanRdyGm_GO);
}

TEST_F(FrameHallActions, UserMenuOffersWhatFitsTheUserAndThePage) {
    // Built apart from the others, because the invitation flag has to be set before the record
    // moves into the list.
    auto invitable = makeUser(QStringLiteral("a"), 10);
    invitable->is_invated = true;
    const UserRecords online = records(std::move(invitable), makeUser(QStringLiteral("b"), 20, 3),
                                       makeUser(QStringLiteral("m"), 5, 1, 8), makeUser(QStringLiteral("self"), 7),
                                       makeUser(QStringLiteral("f"), 9), makeUser(QStringLiteral("x"), 9));
    // f and x are online as well as on their own lists. Their menus can therefore offer the
    // position, which the user found in no list does not get.
    fill(1, online);
    fill(3, records(makeUser(QStringLiteral("f"), 9)));
    fill(2, records(makeUser(QStringLiteral("x"), 9)));
    const QString play = QStringLiteral("MenuUs_PlayApply"), info = QStringLiteral("MenuUs_Usinfo"),
                  pos = QStringLiteral("MenuUs_ShUsPos"), fd = QStringLiteral("MenuUs_UsAddFd"),
                  ps = QStringLiteral("MenuUs_UsSetPris"), mail = QStringLiteral("MenuUs_SdMsg"),
                  money = QStringLiteral("MenuUs_TrsMoney"), mng = QStringLiteral("MenuUsMNG_FT");

    // For the own user just the information remains.
    EXPECT_EQ(menuFor(QStringLiteral("self"), 0, true), QStringList({info}));
    EXPECT_EQ(menuFor(QStringLiteral("a"), 0, true), QStringList({play, info, pos, fd, ps, mail, money}));
    EXPECT_EQ(menuFor(QStringLiteral("b"), 0, true), QStringList({info, pos, fd, ps, mail, money})) << "playing";
    // m is a manager: he can be looked up and written to, but not invited, listed or sent money.
    EXPECT_EQ(menuFor(QStringLiteral("m"), 0, true), QStringList({info, pos, mail}));
    // On the page of blocked users the block entry turns into its opposite and removes the user.
    // From the chat pane the same user has no such entry.
    EXPECT_EQ(menuFor(QStringLiteral("x"), 2, true), QStringList({info, pos, ps}));
    EXPECT_EQ(frame->MenuUs_UsSetPris->text(), QStringLiteral("[MENU_DELPRS]"));
    EXPECT_EQ(menuFor(QStringLiteral("x"), 2, false), QStringList({info, pos})) << "blocked, from the chat pane";
    // The friend entry changes in the same way: it deletes on the friends page and is gone in the
    // chat pane, where the user is already a friend.
    EXPECT_EQ(menuFor(QStringLiteral("f"), 1, true), QStringList({info, pos, fd, mail, money}));
    EXPECT_EQ(frame->MenuUs_UsAddFd->text(), QStringLiteral("[MENU_DELFD]"));
    EXPECT_EQ(menuFor(QStringLiteral("f"), 1, false), QStringList({info, pos, mail, money}));
    // This id is in none of the lists.
    EXPECT_EQ(menuFor(QStringLiteral("gone"), 0, true), QStringList({info}));

    // When the own user is a manager, the invitation and the money transfer go and the managers'
    // submenu appears, for the same target as in the second check.
    services.self.ustp_ptf = 8;
    EXPECT_EQ(menuFor(QStringLiteral("a"), 0, true), QStringList({info, pos, fd, ps, mail, mng}));
}

TEST_F(FrameHallActions, UserMenuEntriesSendTheirRequests) {
    fill(1, records(makeUser(QStringLiteral("a"), 10)));
    // Puts a on the friends list too, so the later removal on the friends page has something to
    // act on.
    fill(3, records(makeUser(QStringLiteral("a"), 10)));
    // Opened with the right button on the online list.
    QTreeView* view = frame->ListView_UsInfo_All;
    const QModelIndex row = view->model()->index(0, 0);
    // The press picks the user under the pointer and pops up the menu. The popup is closed again
    // because the handlers are called directly.
    frame->ListView_UsInfo_AllMouseDown(view, Qt::RightButton, view->visualRect(row).center());
    EXPECT_EQ(frame->USID_SHOW, QStringLiteral("a"));
    frame->PopMenu_User->close();

    frame->MenuUs_PlayApplyClick();
    // This entry and the next send the same kind of request with a different number: 1 asks for
    // the information, 2 for the position. The closing 1 says that the user is named by id.
    frame->MenuUs_UsinfoClick();
    frame->MenuUs_ShUsPosClick();
    frame->MenuUs_UsAddFdClick();
    frame->MenuUs_UsSetPrisClick();
    frame->MenuUs_SdMsgClick();
    frame->MenuUs_TrsMoneyClick();
    frame->MenuUsMNG_FBTAllChatClick();
    frame->MenuUsMNG_FBTPTComClick();
    // On page 1 the same entry means removal, so the request changes from addlist to dellist.
    frame->PgCtrl_User->setCurrentIndex(1);
    frame->MenuUs_UsAddFdClick();  // from the friends page: removes
    // The chat pane outweighs the page in front: page 1 is still current, yet the entry adds.
    // Handling it clears the flag, so the next use goes by the page again.
    frame->Is_InWeb = true;
    frame->MenuUs_UsAddFdClick();  // from the chat pane: adds
    EXPECT_FALSE(frame->Is_InWeb);
    EXPECT_EQ(actions.calls, QStringList({"apply 0 a", "info a 1 1", "info a 2 1", "addlist 3 a", "addlist 2 a",
                                          "mail a", "money a", "mngfbt a", "mngtick a", "dellist 3 a", "addlist 3 a"}));

    // A double click asks for the user's information, except for a manager.
    actions.calls.clear();
    fill(1, records(makeUser(QStringLiteral("m"), 5, 1, 8), makeUser(QStringLiteral("z"), 5)));
    // Every row is clicked, so the sort order does not matter. The single expected record shows
    // that the manager is skipped, and also that filling the online list again replaced the row of
    // a.
    for (int r = 0; r < view->model()->rowCount(); ++r) frame->ListView_UsInfo_AllDblClick(view, selectRow(view, r));
    EXPECT_EQ(actions.calls, QStringList({"info z 1 1"}));
}

TEST_F(FrameHallActions, SearchAsksByNicknameAndRefusesAnEmptyBox) {
    frame->Edt_SrchUser->setText(QStringLiteral("   "));
    // A box of blanks counts as empty: a message box with 15 seconds appears and the button stays
    // usable.
    frame->SBtn_ToSrUserClick();
    EXPECT_EQ(actions.calls, QStringList({"box [CAP_SUSRNOTE] 15"}));
    EXPECT_TRUE(frame->SBtn_ToSrUser->S_Enabled());

    // Outer blanks are cut and the one inside the name stays. The closing 0 in the record means a
    // search by nickname and not by id.
    frame->Edt_SrchUser->setText(QStringLiteral(" Stone Cat "));
    frame->SBtn_ToSrUserClick();
    EXPECT_EQ(actions.calls.last(), QStringLiteral("info Stone Cat 1 0"));
    EXPECT_FALSE(frame->SBtn_ToSrUser->S_Enabled());
    // The button stays off after a search until something outside the click handler turns it on
    // again.
    frame->doSetBtnEnb_SrchUser(true);
    EXPECT_TRUE(frame->SBtn_ToSrUser->S_Enabled());

    // A manager gets the search dialog instead, although the box still holds a name.
    services.self.ustp_ptf = 9;
    frame->SBtn_ToSrUserClick();
    EXPECT_EQ(actions.calls.last(), QStringLiteral("searchdlg"));
}

TEST_F(FrameHallActions, ManagerFunctionsDialogIsKeptAndFollowsTheHotKey) {
    // The result of a manager's action may arrive while no dialog exists; it must not create one.
    frame->dShowMngDlg_Rst(1, 1, QStringLiteral("a"), QStringLiteral("A"), 10);
    EXPECT_FALSE(frame->dlg_mngfnc) << "a result without the dialog opens nothing";
    frame->SBtn_SelfMnyClick();
    EXPECT_EQ(actions.calls, QStringList({"moneybox"}));

    // With manager rights the same button opens the manager functions in place of the money box.
    services.self.ustp_ptf = 8;
    frame->SBtn_SelfMnyClick();
    ASSERT_TRUE(frame->dlg_mngfnc);
    // Kept to compare identities: the kick-off call below must reuse this dialog, switch it to its
    // kick-off tab and enter the user.
    TDlgMngFnc* dlg = frame->dlg_mngfnc.get();
    EXPECT_TRUE(dlg->isVisible());
    frame->dShowMngDlg_TickOff(QStringLiteral("a"));
    EXPECT_EQ(frame->dlg_mngfnc.get(), dlg);

    ASSERT_EQ(dlg->PageControl1->currentWidget(), dlg->Tick.page);
    ASSERT_EQ(dlg->Tick.LbEdt_UsID->text(), QStringLiteral("a"));

    // Hiding through the hot key is remembered, so the matching show call brings the dialog back.
    frame->to_ShowOrHideAllDlg(false);
    EXPECT_FALSE(dlg->isVisible());
    frame->to_ShowOrHideAllDlg(true);
    EXPECT_TRUE(dlg->isVisible());
    // Back as it was hidden: the kick-off tab with its user.
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->Tick.page);
    EXPECT_EQ(dlg->Tick.LbEdt_UsID->text(), QStringLiteral("a"));
    // Closing by hand differs from hiding: the following show call leaves the dialog away.
    dlg->close();
    frame->to_ShowOrHideAllDlg(true);
    EXPECT_FALSE(dlg->isVisible()) << "a dialog the user closed stays closed";
}

TEST_F(FrameHallActions, TopToolButtonsFollowTheUsersRights) {
    struct Case {
        // Names the case in failure messages.
        const char* who;
        qint32 game;
        // These two go into toSet_TopToolBtns as arguments; services.self is left alone in this
        // test.
        bool manager, professional;
        // The expected enabled state of five buttons, in the order in which they are checked
        // below.
        bool ready, score, pairing, create, moneyBox;
        QStringList tools;  // what the main window's tool column was told
    };
    // Tools switched off for game 4. Records are compared in order, so for the ordinary gomoku
    // user the money box, tool 5, must come first.
    const QStringList gomokuTools{"tool 3 0", "tool 4 0", "tool 7 0", "tool 8 0"};
    const Case cases[] = {
        {"ordinary", 0, false, false, true, true, true, true, false, {"tool 5 0"}},
        {"professional", 0, false, true, false, true, true, true, false, {"tool 5 0"}},
        {"manager", 0, true, false, false, false, false, true, true, {}},
        {"gomoku ordinary", 4, false, false, true, false, true, false, false, QStringList{"tool 5 0"} + gomokuTools},
        {"gomoku manager", 4, true, false, false, false, false, false, true, gomokuTools},
    };
    for (const Case& c : cases) {
        services.game = c.game;
        // A new frame for each case, because buttons switched off in one case would stay off in
        // the next. The game is set before, as the frame is built for it.
        frame = std::make_unique<TFrameHall>(host, ctx);
        frame->set_ActionHost(actions);
        // Cleared after the set-up, so the records show what toSet_TopToolBtns alone told the tool
        // column.
        actions.calls.clear();
        frame->toSet_TopToolBtns(c.manager, c.professional);
        EXPECT_TRUE(frame->Pnl_GmBtnsBs->isHidden()) << c.who;
        EXPECT_EQ(frame->SBtn_GmRdy_All->S_Enabled(), c.ready) << c.who;
        EXPECT_EQ(frame->SBtn_AppPSCt->S_Enabled(), c.score) << c.who;
        EXPECT_EQ(frame->Btn_AutoReq->S_Enabled(), c.pairing) << c.who;
        EXPECT_EQ(frame->SBtn_CrtCnt->S_Enabled(), c.create) << c.who;
        EXPECT_EQ(frame->SBtn_SelfMny->S_Enabled(), c.moneyBox) << c.who;
        EXPECT_EQ(actions.calls, c.tools) << c.who;
    }
    // The item catalogue opens the money box again.
    frame->doSetBtnEnb_SfBox(true);
    EXPECT_TRUE(frame->SBtn_SelfMny->S_Enabled());
    EXPECT_EQ(actions.calls.last(), QStringLiteral("tool 5 1"));
}

TEST_F(FrameHallActions, DoubleScoreButtonsRegisterTheirGameThroughTheContestArea) {
    for (const char* name : {"SBtn_DbScr_GO", "SBtn_DbScr_CC", "SBtn_DbScr_IC"}) {
        // Looked up by object name because the three buttons are reached through the widget tree
        // here. The assertion stops the test before a missing one is used.
        auto* button = frame->findChild<TKXImgGdiBitBtn*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->OnClick();
    }
    // The buttons stand for games 0, 1 and 2, whatever game the client itself runs.
    EXPECT_EQ(actions.calls, QStringList({"doublescore 0", "doublescore 1", "doublescore 2"}));
}

TEST_F(FrameHallActions, ScoreContestButtonRegistersAndShowsTheContestAreasState) {
    // The click only registers. Caption and state change when the contest area answers through
    // reSet_PsCntBtn.
    frame->SBtn_AppPSCt->OnClick();
    EXPECT_EQ(actions.calls, QStringList({"scorecontest 0"}));

    frame->reSet_PsCntBtn(0, true, QStringLiteral("cancel score"), true);
    EXPECT_EQ(frame->SBtn_AppPSCt->Caption(), QStringLiteral("cancel score"));
    EXPECT_TRUE(frame->SBtn_AppPSCt->S_Enabled());
    // The client runs game 0, so a state sent for game 1 must leave both caption and enabled state
    // alone.
    frame->reSet_PsCntBtn(1, false, QStringLiteral("chinese chess"), false);
    EXPECT_EQ(frame->SBtn_AppPSCt->Caption(), QStringLiteral("cancel score")) << "another game's button";
    EXPECT_TRUE(frame->SBtn_AppPSCt->S_Enabled());

    // Managers register for nothing; the ready and score buttons go off.
    services.self.ustp_ptf = 8;
    // The count stays at the one registration from the start of the test, and the click switches
    // off both buttons.
    frame->SBtn_AppPSCtClick();
    EXPECT_EQ(actions.calls.size(), 1);
    EXPECT_FALSE(frame->SBtn_AppPSCt->S_Enabled());
    EXPECT_FALSE(frame->SBtn_GmRdy_All->S_Enabled());

    // The gomoku client has no score contest.
    services.self.ustp_ptf = 0;
    services.game = 4;
    // The type matches the running game and the state asks for an enabled button, yet neither the
    // state nor the caption is taken over.
    frame->reSet_PsCntBtn(4, false, QStringLiteral("gomoku"), true);
    EXPECT_FALSE(frame->SBtn_AppPSCt->S_Enabled());
    EXPECT_EQ(frame->SBtn_AppPSCt->Caption(), QStringLiteral("cancel score"));
}

TEST_F(FrameHallActions, ContestMenuOffersTheKindsAndTheLeagueToContestManagersOnly) {
    // Hidden actions are left out and a separator becomes "-", so a separator without the league
    // entry after it would be noticed.
    const auto visibleEntries = [this] {
        QStringList texts;
        for (const QAction* action : frame->Mn_CrtCt_All->actions())
            if (action->isVisible()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    const QStringList kinds{"[ZKCSMCT_TP_PSFANQI_N]", "[ZKCSMCT_TP_PSDBSDT_N]", "[ZKCSMCT_TP_GRPDSDT_N]",
                            "[ZKCSMCT_TP_GRPPCHG_N]", "[ZKCSMCT_TP_PSITRDT_N]"};
    struct Case {
        qint32 platformType;
        QStringList entries;
    };
    // Type 8, a manager elsewhere in these tests, gets no more than an ordinary user; 9 gets the
    // separator and the league. One frame serves the three cases, so the entries are decided again
    // at each click.
    for (const Case& c : {Case{0, kinds}, Case{8, kinds}, Case{9, kinds + QStringList{"-", "[ZKCSMCT_TP_PSPLG_N]"}}}) {
        services.self.ustp_ptf = c.platformType;
        frame->SBtn_CrtCnt->OnClick();
        EXPECT_TRUE(frame->PMenu_CrtCsmCt->isVisible()) << c.platformType;
        // The popup is closed before the next round so that each isVisible check sees a new
        // opening.
        frame->PMenu_CrtCsmCt->close();
        EXPECT_EQ(visibleEntries(), c.entries) << c.platformType;
    }
    EXPECT_EQ(frame->Mn_CrtCt_All->title(), QStringLiteral("[ZKCNT_PSOPE_APPCRTCT]"));
    EXPECT_EQ(frame->Mn_CsmCt_Mng->text(), QStringLiteral("[ZKCSMCT_MNGCAP]"));

    // The loop above ended with type 9, so the league entry is visible while all are triggered.
    // The kinds run from 11 to 16 in this order, and the last entry opens the management instead.
    for (QAction* entry : {frame->Mn_CrtCt_FQ, frame->Mn_CrtCt_PDB, frame->Mn_CrtCt_GDB, frame->Mn_CrtCt_GPG,
                           frame->Mn_CrtCt_PRT, frame->Mn_CrtCt_PLG, frame->Mn_CsmCt_Mng})
        entry->trigger();
    EXPECT_EQ(actions.calls, QStringList({"crtcontest 11", "crtcontest 12", "crtcontest 13", "crtcontest 14",
                                          "crtcontest 15", "crtcontest 16", "mngcontests"}));
}

}  // namespace

// A broadcast user's commentator room follows a relay room of his game that
// the hall lists: the dialog offers those in Go and both chess games, not in
// draughts; without one it refuses and sends nothing.
TEST_F(FrameHallActions, ACommentatorRoomFollowsTheChosenRelayRoomOfTheGame) {
    // Each room's number is 30 plus its game, which lets the expected list below be computed from
    // the game.
    auto go = makeRoom(30, 9), cchess = makeRoom(31, 9), ichess = makeRoom(32, 9);
    go->chess_type = 0;
    cchess->chess_type = 1;
    ichess->chess_type = 2;
    const RoomRecords rooms = records(std::move(go), std::move(cchess), std::move(ichess));
    TKXGoRoomListManager list;
    for (const auto& room : rooms) list.add_room(room.get());
    // The frame and the dialog are given the user by different hosts, so both records have to say
    // broadcast user.
    services.self.ustp_ptf = 1;
    actions.dlgHost.self.ustp_ptf = 1;
    struct Case {
        qint32 game;
        bool listed;       // the hall lists the relay rooms
        bool offered;      // the commentator's option shows
        const char* sent;  // the request, empty for none
    };
    const Case cases[] = {
        {1, true, true, "crtboc 1 31 Cup 1 42"},
        {2, true, true, "crtboc 2 32 Cup 1 42"},
        {1, false, true, ""},
        {0, true, true, "crtboc 0 30 Cup 1 42"},
        {3, true, false, ""},
    };
    for (const Case& c : cases) {
        const std::string what = "game " + std::to_string(c.game) + (c.listed ? " listed" : " unlisted");
        services.game = c.game;
        // The frame is reused, so rooms listed for an earlier case must go before this one decides
        // whether to list them.
        frame->clear_AllList();
        if (c.listed) frame->roomAll_Add(&list);
        actions.calls.clear();
        actions.boxes.asked.clear();
        QStringList offered;
        bool shown = false;
        // Refers to locals of this round. That holds because the callback is replaced at the start
        // of the next round, before any dialog opens.
        actions.onModal = [&](QDialog& dlg) {
            auto& crt = static_cast<TDlgCrtNewRm&>(dlg);
            // Asks whether the option would show inside the dialog, whatever the state of the
            // dialog's own window.
            shown = crt.RdBtn_Boc_Cmt->isVisibleTo(&crt);
            // The room number is taken from the item's data, not from its visible text.
            for (int i = 0; i < crt.Cbx_BocVRRm->count(); ++i) offered << crt.Cbx_BocVRRm->itemData(i).toString();
            // In draughts there is no option to choose. The dialog is left unfinished, its result
            // stays 0 and nothing is sent.
            if (!shown) return;
            crt.Lbl_CRm_Boc_CmtClick();
            crt.CkBox_Pwd->setChecked(true);
            crt.Edit_Pwd->setText(QStringLiteral("42"));
            crt.REdt_RmMsg_1->setPlainText(QStringLiteral("Cup"));
            // With no relay room to follow, OK is refused with a box and the callback cancels.
            // With one listed, game 1 sends "crtboc 1 31 Cup 1 42": the game, room 31, the
            // message, the lock and the password.
            crt.Btn_OkClick();
            if (!crt.result()) crt.done(2);
        };
        frame->Btn_CreateRoomClick();
        EXPECT_EQ(shown, c.offered) << what;
        if (c.offered) {
            EXPECT_EQ(offered, c.listed ? QStringList{QString::number(30 + c.game)} : QStringList()) << what;
        }
        const QString sent = QLatin1String(c.sent);
        // Filtering by "crt" keeps the room requests and drops whatever else the frame recorded.
        EXPECT_EQ(actions.calls.filter(QStringLiteral("crt")), sent.isEmpty() ? QStringList() : QStringList{sent})
            << what;
        if (c.offered && !c.listed) {
            EXPECT_EQ(actions.boxes.asked, QStringList{QStringLiteral("[MSG_DATAEP_ERRIPT]")}) << what;
        }
    }
}

// The broadcast kinds: a relay room is asked for where the game has one
// (Go and both chess games); a web broadcast room is asked for in every
// game.
TEST_F(FrameHallActions, BroadcastKindsSendWhatTheGameHas) {
    struct Case {
        qint32 game;
        qint32 ptf;
        const char* kind;  // "vr" managers' relay room, "vip" a broadcast user's own, "web"
        const char* sent;  // the request, empty when a box explains instead
    };
    const Case cases[] = {
        {0, 8, "vr", "crtvr 0 Cup 1"},
        {1, 8, "vr", "crtvr 1 Cup 1"},
        {2, 9, "vr", "crtvr 2 Cup 1"},
        {0, 1, "vip", "crtvr 0 Cup 0"},
        {1, 1, "vip", "crtvr 1 Cup 0"},
        {0, 8, "web", "crtweb 0 https://live.example.org/a Cup"},
        {1, 8, "web", "crtweb 1 https://live.example.org/a Cup"},
        {2, 9, "web", "crtweb 2 https://live.example.org/a Cup"},
    };
    for (const Case& c : cases) {
        services.game = c.game;
        // Both user records change together, since the dialog's choice of kinds and the frame's
        // rights must agree.
        services.self.ustp_ptf = c.ptf;
        actions.dlgHost.self.ustp_ptf = c.ptf;
        actions.calls.clear();
        actions.boxes.asked.clear();
        const QString kind = QLatin1String(c.kind);
        // The kind is copied into the callback, which does not depend on the loop's locals then.
        actions.onModal = [kind](QDialog& dlg) {
            auto& crt = static_cast<TDlgCrtNewRm&>(dlg);
            if (kind == QLatin1String("vip")) {
                // A broadcast user picks his own relay room by its label and writes the message
                // into the first text box; the kinds in the other branch use the second.
                crt.Lbl_CRm_Boc_VipClick();
                crt.REdt_RmMsg_1->setPlainText(QStringLiteral("Cup"));
            } else {
                // The guess box is ticked for both managers' kinds. It ends the relay request as
                // 1, while the web request has no field for it.
                crt.CkBox_PrGuess->setChecked(true);
                // Without this click the managers' dialog stays on the relay room, which is what
                // the "vr" cases expect.
                if (kind == QLatin1String("web")) crt.Lbl_CRm_NtBocClick();
                // The address is typed with blanks on both sides and must arrive without them. For
                // "vr" it is filled in too, but does not show in the request.
                crt.Edt_NtBcUrl->setText(QStringLiteral(" https://live.example.org/a "));
                crt.REdt_RmMsg_2->setPlainText(QStringLiteral("Cup"));
            }
            // There is no cancel after a refusal here: the result would stay 0, and the hidden
            // dialog would send nothing.
            crt.Btn_OkClick();
        };
        frame->Btn_CreateRoomClick();
        const QString sent = QLatin1String(c.sent);
        const QString what = QStringLiteral("game %1 %2").arg(c.game).arg(kind);
        EXPECT_EQ(actions.calls.filter(QStringLiteral("crt")), sent.isEmpty() ? QStringList() : QStringList{sent})
            << what.toStdString();
        // Message boxes are recorded under "box" by Show_KXFMsgDlg, apart from the questions in
        // boxes.asked. A case that sends its request must not show one.
        const QStringList boxes = actions.calls.filter(QStringLiteral("box "));
        if (sent.isEmpty()) {
            ASSERT_EQ(boxes.size(), 1) << what.toStdString();
            EXPECT_TRUE(boxes.first().contains(QStringLiteral("MSG_FNC_NOTBUILT"))) << boxes.first().toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << what.toStdString();
        }
    }
}
