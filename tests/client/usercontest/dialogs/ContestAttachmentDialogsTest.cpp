// The registration attached-information dialog and the group contest
// registration notice on their own.

#include "ControlsTestSupport.h"
#include "LanguageList.h"
#include "client/usercontest/dialogs/CDlgCsmCtRgsAtcIf.h"
#include "client/contest/dialogs/CDlgGrpCtRgsNt.h"
#include "client/contest/TZKCtRgsAtIfDic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace contest_attachment_dialogs_test {

namespace {

// Answers 1 to each query without opening a window, so no test blocks on a modal box.
class NoBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest&) override { return 1; }
};

// The short wait runs the event loop so that the widget is laid out and painted before it is
// grabbed. A picture that cannot be written fails the test.
void saveShot(QWidget& w, const char* name) {
    w.show();
    QTest::qWait(30);
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + QLatin1String(name)));
}

struct ContestAttachmentDialogs : ::testing::Test {
    platform::MapLanguageTexts lang;
    std::unique_ptr<TKXUiContext> ctx;
    NoBoxes boxes;
    // The counted CTS_ entries are the levels by game. For game 0 the box indexes are 0 heading, 1
    // 小学, 2 初中, 3 heading, the headings marked by dashes; the tests below use these positions, so
    // reordering the entries breaks them.
    TZKCtRgsAtIfDic dic{QStringList{"CTRGAT_NOTE=请如实填写报名资料。", "CTRGAT_NAME=真实姓名", "CTRGAT_PHONE=联系电话",
                                    "CTRGAT_CDID=身份证号", "CTRGAT_SCLEV=学校级别", "CTRGAT_SPSTR=——",
                                    "CTS_GO_COUNT=4", "CTS_GO_1=—— 学生组 ——", "CTS_GO_2=小学", "CTS_GO_3=初中",
                                    "CTS_GO_4=—— 社会组 ——", "CTS_CC_COUNT=2", "CTS_CC_1=小学", "CTS_CC_2=高中"}};
    void SetUp() override {
        testsupport::loadLanguageList(lang);
        ctx = std::make_unique<TKXUiContext>(controlstest::makeContext(lang));
    }
    // Sets the four typed fields and leaves the level and area boxes as they are.
    static void fill(TDlgCsmCtRgsAtcIf& dlg, const char* name, const char* phone, const char* ctid,
                     const char* address) {
        dlg.Edt_Name->setText(QString::fromUtf8(name));
        dlg.Edt_Phone->setText(QString::fromUtf8(phone));
        dlg.Edt_CtId->setText(QString::fromUtf8(ctid));
        dlg.Edt_Address->setText(QString::fromUtf8(address));
    }
};

// Each OK stops at the first field it refuses and names it in the note: the name, then the phone,
// then, with the first three filled, the address. The result stays 0, so the dialog counts as not
// accepted.
TEST_F(ContestAttachmentDialogs, EmptyRequiredFieldsAreRefusedInOrder) {
    TDlgCsmCtRgsAtcIf dlg(*ctx, boxes, dic);
    // Blanks alone count as an empty name.
    fill(dlg, "   ", "", "", "");
    dlg.SBtn_OkClick();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_TRUE(dlg.Lbl_Nt1->text().contains(QStringLiteral("真实姓名"))) << dlg.Lbl_Nt1->text().toStdString();
    fill(dlg, "张三", "", "", "");
    dlg.SBtn_OkClick();
    EXPECT_TRUE(dlg.Lbl_Nt1->text().contains(QStringLiteral("联系电话")));
    // The name is handed over although the phone was refused afterwards.
    EXPECT_EQ(dlg.us_name, QStringLiteral("张三"));
    fill(dlg, "张三", "13800000000", "110101199001011234", "");
    dlg.SBtn_OkClick();
    EXPECT_TRUE(dlg.Lbl_Nt1->text().contains(lang.text("LGIN_AREA_ADDR")));
    EXPECT_EQ(dlg.result(), 0);
    // A letter typed into the phone is not taken.
    dlg.Edt_Phone->clear();
    QTest::keyClicks(dlg.Edt_Phone, QStringLiteral("13a8"));
    EXPECT_EQ(dlg.Edt_Phone->text(), QStringLiteral("138"));
}

TEST_F(ContestAttachmentDialogs, OkHandsOnTheDetailsWithLevelAndAreaCode) {
    TDlgCsmCtRgsAtcIf dlg(*ctx, boxes, dic);
    ASSERT_GT(dlg.CBx_Area->count(), 1);
    fill(dlg, " 张三 ", "13800000000", "110101199001011234", "北京市海淀区");
    dlg.CBx_ScLev->setCurrentIndex(2);
    // The area keys count from 1 and the box from 0, so index 1 gives LGIN_AREA_CODE_2.
    dlg.CBx_Area->setCurrentIndex(1);
    dlg.SBtn_OkClick();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.us_name, QStringLiteral("张三"));
    EXPECT_EQ(dlg.us_sclev, QStringLiteral("初中"));
    EXPECT_EQ(dlg.us_area, lang.text("LGIN_AREA_CODE_2"));
    EXPECT_EQ(dlg.us_address, QStringLiteral("北京市海淀区"));
}

TEST_F(ContestAttachmentDialogs, HeadingsCannotStayChosenAndTheGameRefillsTheLevels) {
    TDlgCsmCtRgsAtcIf dlg(*ctx, boxes, dic);
    EXPECT_EQ(dlg.now_chstp, 0);
    EXPECT_TRUE(dlg.CBx_ScLev->isEnabled());
    dlg.CBx_ScLev->setCurrentIndex(0);
    // The handler is called by hand with the index a user would have picked. Index 0 is a heading,
    // so the choice moves on to the next entry, 1; the heading at 3 has no entry after it and the
    // choice becomes -1.
    dlg.CBx_ScLevChange(0);
    EXPECT_EQ(dlg.CBx_ScLev->currentIndex(), 1);
    // A marked last entry leaves no choice, and OK hands on an empty level.
    dlg.CBx_ScLev->setCurrentIndex(3);
    dlg.CBx_ScLevChange(3);
    EXPECT_EQ(dlg.CBx_ScLev->currentIndex(), -1);
    fill(dlg, "张三", "1", "2", "3");
    dlg.SBtn_OkClick();
    EXPECT_TRUE(dlg.us_sclev.isEmpty());
    // The same game keeps the choice; another refills and takes its first.
    dlg.CBx_ScLev->setCurrentIndex(2);
    dlg.do_SetChsTp(0);
    EXPECT_EQ(dlg.CBx_ScLev->currentIndex(), 2);
    dlg.do_SetChsTp(1);
    EXPECT_EQ(dlg.CBx_ScLev->count(), 2);
    EXPECT_EQ(dlg.CBx_ScLev->currentText(), QStringLiteral("小学"));
    // A game without levels leaves the box empty and disabled; a wrong one changes nothing.
    dlg.do_SetChsTp(4);
    EXPECT_EQ(dlg.CBx_ScLev->count(), 0);
    EXPECT_FALSE(dlg.CBx_ScLev->isEnabled());
    dlg.do_SetChsTp(7);
    EXPECT_EQ(dlg.now_chstp, 4);
}

// The level is not among the required fields, so without a level list OK still closes with 1 and
// hands on an empty level.
TEST_F(ContestAttachmentDialogs, WithoutTheListTheDialogStillWorks) {
    const TZKCtRgsAtIfDic empty;
    TDlgCsmCtRgsAtcIf dlg(*ctx, boxes, empty);
    EXPECT_FALSE(dlg.CBx_ScLev->isEnabled());
    fill(dlg, "张三", "1", "2", "3");
    dlg.SBtn_OkClick();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_TRUE(dlg.us_sclev.isEmpty());
}

TEST_F(ContestAttachmentDialogs, ThePictureShowsEveryFieldAndItsCaption) {
    TDlgCsmCtRgsAtcIf dlg(*ctx, boxes, dic);
    for (QLabel* l : {dlg.Lbl_Name, dlg.Lbl_Phone, dlg.Lbl_CtId, dlg.Lbl_ScLev, dlg.Lbl_Area, dlg.Lbl_Address}) {
        EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
        // A text no wider than its label is shown whole; a longer one would be cut off in the
        // dialog.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
    }
    fill(dlg, "", "", "", "");
    dlg.SBtn_OkClick();
    EXPECT_LE(dlg.Lbl_Nt1->fontMetrics().horizontalAdvance(dlg.Lbl_Nt1->text()), dlg.Lbl_Nt1->width());
    saveShot(dlg, "contest_attachment_dialog.png");
}

// The manual clock drives the countdown from 30. After 1 second the button shows 29, after 30
// seconds the notice is still open, and second 31 closes it with kTimedOut. Both act_ flags then
// stay true although a box was ticked.
TEST_F(ContestAttachmentDialogs, TheNoticeCountsDownAndClosesByItself) {
    platform::ManualClock clock;
    TDlgGrpCtRgsNt notice(*ctx, boxes, clock);
    saveShot(notice, "group_contest_notice.png");
    clock.advance(1000);
    EXPECT_TRUE(notice.SBtn_Ok->Caption().contains(QStringLiteral("29")));
    // Boxes ticked meanwhile do not count when the countdown closes it.
    notice.Chk_NoNote->setChecked(true);
    clock.advance(29000);
    EXPECT_TRUE(notice.isVisible());
    clock.advance(1000);
    EXPECT_EQ(notice.result(), TDlgGrpCtRgsNt::kTimedOut);
    EXPECT_TRUE(notice.act_note);
    EXPECT_TRUE(notice.act_gpct);
}

TEST_F(ContestAttachmentDialogs, TheNoticeButtonTakesTheTickedBoxes) {
    platform::ManualClock clock;
    TDlgGrpCtRgsNt notice(*ctx, boxes, clock);
    // A click on this caption turns its check box over, so two clicks bring it back to unticked.
    notice.Lbl_noNoteClick();
    EXPECT_TRUE(notice.Chk_NoNote->isChecked());
    notice.Lbl_noNoteClick();
    EXPECT_FALSE(notice.Chk_NoNote->isChecked());
    // The other caption reacts to nothing.
    QTest::mouseClick(notice.Lbl_noRgsGpCt, Qt::LeftButton);
    EXPECT_FALSE(notice.Chk_NoRgs->isChecked());
    notice.Chk_NoRgs->setChecked(true);
    notice.SBtn_OkClick();
    EXPECT_EQ(notice.result(), TDlgGrpCtRgsNt::kClosedByUser);
    // Each flag is the opposite of its own box: Chk_NoNote is unticked and leaves act_note true,
    // Chk_NoRgs is ticked and clears act_gpct.
    EXPECT_TRUE(notice.act_note);
    EXPECT_FALSE(notice.act_gpct);
}

}  // namespace

}  // namespace contest_attachment_dialogs_test
