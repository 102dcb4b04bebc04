// The contest-start reminder of the main window: a contest game of the user
// that starts in a room he is not looking at brings up the reminder, which
// takes him into the room and may switch reminders off for good.

#include "GoGameWindow.h"

#include "client/app/CZKMForm.h"
#include "client/contest/dialogs/TDlgCntRemind.h"
#include "client/app/TFmZKArea.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CKXWrdLabel.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"

#include <QCheckBox>
#include <QLabel>

namespace main_window_contest_remind_test {

namespace {

using net::SequenceBuilder;

constexpr qint32 kRoom = 700;
const char* const kContest = "2~x~0~5~7~D~T";
// Both ids and kRoom tie the messages together: 3555 lists this game under kContest in room 700,
// 5005 opens that room with the same two ids, and 5004 starts the game there.
const char* const kGame = "3~x~0~5~7~D~x~1~1";
constexpr int kOk = 1;
constexpr int kClosed = 0;

// Feeds the main window server messages by calling its receiver directly, so no peer has to send
// them. The tests check the outcome right after the call, without waiting.
class MainWindowContestRemindTest : public gowindow::GoWindowTest {
protected:
    void SetUp() override { startPeer(apptest::hallPeerScript()); }

    static void receive(TZKMForm& form, qint32 op, SequenceBuilder& body) {
        form.trsRoot().do_ReceiveTrs(TKXGONETSERMessage(TKXGONETUtils::crt_Msg(1, op, body.build())));
    }
    // Takes builders made in place. Inside, the named parameter is an lvalue, so the call picks
    // the overload above and does not recurse.
    static void receive(TZKMForm& form, qint32 op, SequenceBuilder&& body) { receive(form, op, body); }

    // Round 1 of a score contest with demo's game in kRoom, and its room open.
    static void openRoom(TZKMForm& form) {
        SequenceBuilder game;
        game.string(kGame)
            .integer(kRoom)
            .string("demo")
            .string("demo")
            .integer(1500)
            .integer(0)
            .integer(0)
            .string("u1002")
            .string("u1002")
            .integer(1400)
            .integer(0)
            .integer(0)
            .boolean(true)
            .integer(0)
            .integer(-1)
            .string("");
        // The game sits in a list of its own, giving a round with exactly one game; the two lists
        // after it stay empty.
        receive(form, 3555,
                SequenceBuilder()
                    .string(kContest)
                    .integer(1)
                    .sequence(SequenceBuilder().sequence(game))
                    .sequence(SequenceBuilder())
                    .sequence(SequenceBuilder()));
        SequenceBuilder users;
        users.string("demo").string("u1002");
        receive(form, 5005,
                SequenceBuilder()
                    .integer(kRoom)
                    .string(kContest)
                    .string(kGame)
                    .string("demo")
                    .string("demo")
                    .integer(10)
                    .integer(1500)
                    .string("u1002")
                    .string("u1002")
                    .integer(9)
                    .integer(1400)
                    .integer(3)
                    .boolean(false)
                    .boolean(false)
                    .sequence(users));
    }

    static void start(TZKMForm& form) {
        receive(form, 5004,
                SequenceBuilder()
                    .integer(kRoom)
                    .string(kGame)
                    .string("demo")
                    .boolean(false)
                    .integer(600)
                    .integer(0)
                    .integer(30)
                    .integer(3));
    }

    static bool onRoomTab(TZKMForm& form) { return form.get_NowPageRmNum() == kRoom; }
};

// One row of the table: the state before the game starts, the user's reaction to the reminder, and
// the expected outcome. The reaction has no effect in rows where no reminder comes up.
struct Case {
    const char* what;
    bool remindOn;
    bool lookingAtRoom;  // the room's tab is the current one
    bool active;         // the main window is the active window
    bool minimised;
    int answer;
    bool tickNotAgain;
    bool shown;
    // Expected both in memory and in the saved settings.
    bool remindAfter;
};

// The reminder is expected when reminders are on, unless the room's tab is current in a window
// that is active and not minimised. Ticking the box counts only together with OK: row two ends
// with reminders off, while row three ticks the box too but closes with 0 and keeps them on.
const Case kCases[] = {
    {"another tab, OK", true, false, true, false, kOk, false, true, true},
    {"another tab, OK with the box ticked", true, false, true, false, kOk, true, true, false},
    {"another tab, closed otherwise with the box ticked", true, false, true, false, kClosed, true, true, true},
    {"another tab of an inactive window", true, false, false, false, kOk, false, true, true},
    {"the room's tab of a minimised window", true, true, true, true, kOk, false, true, true},
    {"the room's tab of an inactive window", true, true, false, false, kOk, false, true, true},
    {"the room's tab of the active window", true, true, true, false, kOk, false, false, true},
    {"reminders switched off", false, false, true, false, kOk, false, false, false},
};

TEST_F(MainWindowContestRemindTest, ShownOnlyWhenTheUserLooksElsewhereAndAlwaysLeadsIntoTheRoom) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TZKMForm form(env());
        ASSERT_NE(loggedIn(form), nullptr);
        form.SETTING_DIC->INFO_SYS_CNTSTARTREMIND = c.remindOn;
        // Saved as well as set, because the settings folder outlives the form: row two leaves
        // reminders off on disk, and row three has to start with them on.
        ASSERT_TRUE(form.SETTING_DIC->saveSettingInfo());
        QStringList shown;
        // Stands in for running the dialog, so nothing waits for a user. It is set before the room
        // opens, so a reminder that came too early would also land in the list and fail the
        // comparison below.
        form.runCntRemind = [&](TDlgCntRemind& remind) {
            remind.show();
            shown << remind.Label_Info->Caption();
            // The caption is indented by four spaces, the title is not.
            EXPECT_EQ(remind.S_Title(), remind.Label_Info->Caption().trimmed());
            EXPECT_FALSE(remind.ChkBx_NotRmd->isChecked());
            // The click toggles, and the box was just seen unticked, so one call ticks it.
            if (c.tickNotAgain) remind.Lbl_NotRmdClick();
            return c.answer;
        };
        openRoom(form);
        // Opening the room makes its tab the current one, so rows that look elsewhere have to go
        // back to the hall.
        if (!c.lookingAtRoom) form.PageControl_Main->setCurrentWidget(form.TabSheet_Hall);
        ASSERT_EQ(onRoomTab(form), c.lookingAtRoom);
        // Set by hand, so the result does not depend on whether the desktop really activates the
        // window.
        form.self_isactive = c.active;
        if (c.minimised) form.showMinimized();
        ASSERT_EQ(form.isMinimized(), c.minimised);
        // Drops whatever login and opening the room played, so only sounds from the start of the
        // game count.
        sound.played.clear();
        start(form);

        const QString text =
            QStringLiteral("    ") + form.langTexts()
                                         .text("ZKCNT_MSG_CTSTART")
                                         .replace("%2%", form.zkArea().get_ContestInfo(kContest)->get_CntTypeStr())
                                         .replace("%1%", QString::number(kRoom));
        // Comparing the whole list also catches a reminder shown twice.
        EXPECT_EQ(shown, c.shown ? QStringList{text} : QStringList());
        EXPECT_EQ(sound.played.contains(form.RES_MIX->WAVEHANDLE_QZY), c.shown);
        // Shown or not, the user ends up in the room unless he is elsewhere unreminded.
        EXPECT_EQ(onRoomTab(form), c.shown || c.lookingAtRoom);
        EXPECT_EQ(form.SETTING_DIC->INFO_SYS_CNTSTARTREMIND, c.remindAfter);
        // A fresh dictionary read from the folder shows that the choice was saved, not just
        // changed in memory.
        EXPECT_EQ(TKXGOSettingInfoDic(true, folder.path()).INFO_SYS_CNTSTARTREMIND, c.remindAfter);
    }
}

TEST_F(MainWindowContestRemindTest, TheLabelTogglesTheBoxAndTheWindowIsPictured) {
    TZKMForm form(env());
    ASSERT_NE(loggedIn(form), nullptr);
    TDlgCntRemind remind(form.uiContext(), nullptr, QByteArray());
    // The values go in by position, room number first and contest type second, like %1% and %2% in
    // the test above.
    remind.Set_ShowMsg(platform::fillPlaceholders(form.langTexts().text("ZKCNT_MSG_CTSTART"),
                                                  {"700", form.langTexts().text("ZKCNT_TPPSSCR")}));
    remind.show();
    // Real mouse events here, where the test above calls the handler directly, so the label's
    // connection to the box is covered too.
    QTest::mouseClick(remind.Lbl_NotRmd, Qt::LeftButton);
    EXPECT_TRUE(remind.ChkBx_NotRmd->isChecked());
    QTest::mouseClick(remind.Lbl_NotRmd, Qt::LeftButton);
    EXPECT_FALSE(remind.ChkBx_NotRmd->isChecked());
    // Every text fits the window.
    const QRect inside = remind.Panel_SPF_ContBase->rect();
    // geometry() is relative to the parent widget, so the comparison holds only while these three
    // sit directly on the panel.
    for (const QWidget* w : {static_cast<QWidget*>(remind.Label_Info), static_cast<QWidget*>(remind.Btn_OK),
                             static_cast<QWidget*>(remind.Lbl_NotRmd)})
        EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
    // A label can lie inside the panel and still cut off its text, so the drawn width is checked
    // separately.
    EXPECT_LE(remind.Label_Info->drawWidth(), remind.Label_Info->width());
    EXPECT_EQ(remind.Btn_OK->Caption(), form.langTexts().text("MENU_CMINROOM"));
    // Ticked again so that the picture shows the box in its ticked state.
    remind.ChkBx_NotRmd->setChecked(true);
    screenshot(remind, "contest_start_reminder.png");
}

}  // namespace

}  // namespace main_window_contest_remind_test
