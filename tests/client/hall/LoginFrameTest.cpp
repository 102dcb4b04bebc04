/*
 * Tests the login frame and the server list dialog against a host that merely records what they
 * ask for: logins, moves to another server, message texts and sent profiles. The frame locks its
 * controls after a request, and the tests play the server's part by calling the methods that
 * unlock them. Server lists are built from generated text, while captions, profile choices and the
 * blocked word come from the fixture. The host outlives the single frames, so its lists carry over
 * within a test unless they are cleared.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "CDlgSrvLst.h"
#include "CFrameLogin.h"
#include "CKXImgGdiBitBtn.h"
#include "CKXWordShield.h"
#include "CKXWrdLabel.h"
#include "CKXZKUSRgsIf.h"
#include "ControlsTestSupport.h"
#include "TFrameLoginHost.h"
#include "TKXGoServerListDic.h"
#include "platform/LanguageTexts.h"

namespace {

// Records what the frame and the dialog ask of the main window.
class FakeHost final : public TFrameLoginHost {
public:
    QStringList loginServers, moveServers, boxes, sentProfiles;
    QString faceToChoose;
    qint32 hallUsers = 0;

    void optLogin_Rdy(const QString& servid) override { loginServers << servid; }
    void dts_DSnd_TrsSvKey(const QString& servid) override { moveServers << servid; }
    void Show_KXFMsgDlg(const QString& showstr) override { boxes << showstr; }
    // Joins the profile into one string so that a test can compare all fields and their order at
    // once. An empty field still leaves its bar, and the levels follow at the end, one for each
    // chess type.
    void dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick, qint32 ussex,
                            const QString& usfaceid, qint32 usarea,
                            const std::array<qint32, kChessTypeCount>& uslevels) override {
        QStringList sent{idfrm, idoristr, usnick, QString::number(ussex), usfaceid, QString::number(usarea)};
        for (const qint32 level : uslevels) sent << QString::number(level);
        sentProfiles << sent.join(u'|');
    }
    // An index other than 15 gives an empty image, so a test can tell a marked row from an
    // unmarked one by whether it has an icon.
    QImage hallRoomIcon(int index) const override {
        return index == 15 ? controlstest::solidImage(16, 16, QColor(0, 200, 0)) : QImage();
    }
    // An id that does not start with U has no picture, which lets a test offer a face the frame
    // must turn down.
    QImage facePicture(const QString& faceid) const override {
        return faceid.startsWith(u'U') ? controlstest::solidImage(48, 48, QColor(250, 200, 40)) : QImage();
    }
    QString chooseFace() override { return faceToChoose; }
    qint32 hallOnlineUserCount() const override { return hallUsers; }
};

// Writes a count line and then four lines for each server. Ids start at 1001, so the second server
// has id 1002 and the name "Server 2".
QStringList serverText(int servers) {
    QStringList text{QStringLiteral("SERVERCOUNT=%1").arg(servers)};
    for (int n = 1; n <= servers; ++n)
        text << QStringLiteral("SERVERID%1=%2").arg(n).arg(1000 + n) << QStringLiteral("SEVNAME%1=Server %1").arg(n)
             << QStringLiteral("SEVRTCT%1=1").arg(n) << QStringLiteral("SEVADDRESS%1_1=127-0-0-1").arg(n);
    return text;
}

struct LoginFixture : ::testing::Test {
    platform::MapLanguageTexts lang{{QStringLiteral("CAP_CHG_SERSEL"), QStringLiteral("Choose a server")},
                                    {QStringLiteral("CAP_OK"), QStringLiteral("OK")},
                                    {QStringLiteral("LGIN_IFPT_CAP"), QStringLiteral("Your profile")},
                                    {QStringLiteral("LGIN_USNK"), QStringLiteral("Nickname")},
                                    {QStringLiteral("LGIN_USNK_NT"), QStringLiteral("Bad nickname")},
                                    {QStringLiteral("LGIN_RNT_UNK"), QStringLiteral("Letters and digits")},
                                    {QStringLiteral("LGIN_MSG_BEUD"), QStringLiteral("%1% is taken")},
                                    {QStringLiteral("MSG_DATAEP_ERRIPT"), QStringLiteral("%1% is empty")},
                                    {QStringLiteral("CAP_SYSWORDCIVILITYPLS"), QStringLiteral("Be civil")},
                                    {QStringLiteral("CAP_CHG_SERVER_NT"), QStringLiteral("Double-click")},
                                    {QStringLiteral("CAP_CLOSE"), QStringLiteral("Close")}};
    TKXUiContext ctx = controlstest::makeContext(lang);
    FakeHost host;
    // Starts without data; the constructor below fills the tables.
    TKXZKUSRgsIf rgsif{std::nullopt};
    TKXWordShield words{QStringList{QStringLiteral("BADWORD")}};

    // Names and ids are parallel lists, so a box's index selects the id to send: area index 1
    // gives 200 and level index 2 gives 3. Each chess type gets the same levels, but the three
    // notes differ so that a test can see which one is shown.
    LoginFixture() {
        rgsif.lstss_area = {QStringLiteral("North"), QStringLiteral("South")};
        rgsif.lstid_area = {100, 200};
        rgsif.lstss_lv.fill({QStringLiteral("Beginner"), QStringLiteral("Club"), QStringLiteral("Strong")});
        rgsif.lstid_lv.fill({1, 2, 3});
        rgsif.lvntstr_go = QStringLiteral("go note");
        rgsif.lvntstr_cc = QStringLiteral("cc note");
        rgsif.lvntstr_ic = QStringLiteral("ic note");
    }

    TKXGoServerListDic servers(int count) {
        QStringList text = serverText(count);
        return TKXGoServerListDic(text, 0);
    }
};

// The mark is an icon, and its column differs: 0 in the login frame and 1 in the server list
// dialog.
bool marked(const QTreeWidgetItem* row, int column) { return !row->icon(column).isNull(); }

}  // namespace

TEST_F(LoginFixture, ServerChoiceMarksTheSelectedRowAndStartsTheLogin) {
    const TKXGoServerListDic list = servers(2);
    TFrameLogin frame(ctx, host, list, rgsif, words);
    frame.PnlSvLstBk->show();
    QTreeWidget& rows = *frame.LstVw_SrvIf_All;
    ASSERT_EQ(rows.topLevelItemCount(), 2);
    EXPECT_EQ(rows.topLevelItem(1)->text(1), QStringLiteral("Server 2"));
    EXPECT_TRUE(rows.topLevelItem(0)->isSelected());
    EXPECT_TRUE(marked(rows.topLevelItem(0), 0));
    EXPECT_FALSE(marked(rows.topLevelItem(1), 0));
    EXPECT_TRUE(frame.SBtn_SvSel->S_Enabled());

    // Changing the current row moves the mark along with the selection, and the row left behind
    // gets the grey text colour.
    rows.setCurrentItem(rows.topLevelItem(1));
    EXPECT_FALSE(marked(rows.topLevelItem(0), 0));
    EXPECT_TRUE(marked(rows.topLevelItem(1), 0));
    EXPECT_EQ(rows.topLevelItem(0)->foreground(1).color(), QColor(0x52, 0x52, 0x52));

    // Nothing selected: the login button is off, a click on the list selects the first row.
    rows.clearSelection();
    EXPECT_FALSE(frame.SBtn_SvSel->S_Enabled());
    // Called directly, past the disabled button: without a selection the user gets a message and
    // no login starts.
    frame.do_LoginWSelSv();
    EXPECT_EQ(host.boxes, QStringList{QStringLiteral("Choose a server")});
    EXPECT_TRUE(host.loginServers.isEmpty());
    frame.LstVw_SrvIf_AllClick();
    EXPECT_TRUE(rows.topLevelItem(0)->isSelected());

    rows.setCurrentItem(rows.topLevelItem(1));
    frame.SBtn_SvSel->Click();
    EXPECT_EQ(host.loginServers, QStringList{QStringLiteral("1002")});
    EXPECT_FALSE(frame.PnlSvLstBk->isEnabled());
    EXPECT_FALSE(frame.SBtn_SvSel->S_Enabled());
    // This bypasses the locked button again. The list of logins stays at one entry, so the method
    // itself refuses a second login and does not rely on the button.
    frame.do_LoginWSelSv();
    EXPECT_EQ(host.loginServers.size(), 1) << "no second login while connecting";
    // A connection error gives the panel back with the same choice.
    frame.do_SetEnbSvLst(true);
    EXPECT_TRUE(frame.PnlSvLstBk->isEnabled());
    EXPECT_TRUE(frame.SBtn_SvSel->S_Enabled());
    EXPECT_TRUE(rows.topLevelItem(1)->isSelected());
}

TEST_F(LoginFixture, ProfileKindsAndTheNicknameChecks) {
    const TKXGoServerListDic list = servers(1);
    TFrameLogin frame(ctx, host, list, rgsif, words);
    frame.show();
    frame.doSet_IsLoginFc(TFrameLogin::kProfileWithNick, false);
    EXPECT_TRUE(frame.Pnl_AddUsIf->isVisible());
    EXPECT_TRUE(frame.Edt_UPft_Nk->isVisible());
    EXPECT_TRUE(frame.Edt_UPft_Nk->text().isEmpty());
    EXPECT_EQ(frame.Edt_UPft_Nk->maxLength(), 20);
    EXPECT_EQ(frame.Lbl_UPft_NkNote->Caption(), QStringLiteral("Letters and digits"));
    // Draughts shows the international chess note, gomoku the Go note.
    EXPECT_EQ(frame.Lbl_UPF_NPD->Caption(), QStringLiteral("ic note"));
    EXPECT_EQ(frame.Lbl_UPF_NWZQ->Caption(), QStringLiteral("go note"));
    EXPECT_EQ(frame.Cbx_UPft_GO->currentIndex(), 0);

    // The checks go from blank, to forbidden characters, to blocked words. "my_badword_1" passes
    // the character check but contains BADWORD, which is found inside the name and regardless of
    // case.
    const struct {
        QString nick;
        QString box;
    } refused[] = {{QStringLiteral("   "), QStringLiteral("Nickname is empty")},
                   {QStringLiteral("a<b>"), QStringLiteral("Bad nickname")},
                   {QStringLiteral("my_badword_1"), QStringLiteral("Be civil")}};
    for (const auto& c : refused) {
        host.boxes.clear();
        frame.Edt_UPft_Nk->setText(c.nick);
        frame.SBtn_UPft_OK->Click();
        EXPECT_EQ(host.boxes, QStringList{c.box}) << c.nick.toStdString();
        EXPECT_TRUE(host.sentProfiles.isEmpty());
        // A refusal keeps the form usable, unlike a successful send, which locks it.
        EXPECT_TRUE(frame.SBtn_UPft_OK->S_Enabled());
    }

    frame.Edt_UPft_Nk->setText(QStringLiteral("  Stone_7 "));
    // Clicking the caption selects the radio button beside it; this choice is sent as 0.
    QTest::mouseClick(frame.Lbl_UPft_SxF, Qt::LeftButton);
    EXPECT_TRUE(frame.RBtn_Sex_F->isChecked());
    frame.Cbx_UPft_Area->setCurrentIndex(1);
    frame.Cbx_UPft_CC->setCurrentIndex(2);
    host.faceToChoose = QStringLiteral("U10005");
    frame.SBtn_ImgFaceSel->Click();
    host.faceToChoose = QStringLiteral("missing");  // no picture: nothing changes
    frame.SBtn_ImgFaceSel->Click();
    frame.SBtn_UPft_OK->Click();
    // The nickname is sent trimmed. Area index 1 becomes 200, the second level is 3 because index
    // 2 was chosen, and the others stay at the first entry, 1. The face is still the earlier one,
    // as the later choice had no picture.
    EXPECT_EQ(host.sentProfiles, QStringList{QStringLiteral("alias||Stone_7|0|U10005|200|1|3|1|1|1")});
    EXPECT_FALSE(frame.SBtn_UPft_OK->S_Enabled());
    EXPECT_FALSE(frame.Edt_UPft_Nk->isEnabled());

    // The server refuses the nickname (3008): the form comes back with the note in red.
    frame.doSet_UsRgsCtrlEnb(true);
    frame.do_ShowUpFt_NkNote(frame.Edt_UPft_Nk->text(), true);
    EXPECT_TRUE(frame.SBtn_UPft_OK->S_Enabled());
    // The field keeps the text as typed, so the blanks around the name appear in the note.
    EXPECT_EQ(frame.Lbl_UPft_NkNote->Caption(), QStringLiteral("  Stone_7  is taken"));
    frame.do_NetRec_UsDoRgs(0);
    const QImage shot = controlstest::screenshot(frame, QStringLiteral("loginProfile"));
    const QPoint note = frame.Lbl_UPft_NkNote->mapTo(&frame, QPoint(0, 0));
    bool redText = false;
    // Where the letters fall depends on the font, so the whole label is searched, and one clearly
    // red pixel is enough.
    for (int x = note.x(); x < note.x() + frame.Lbl_UPft_NkNote->width() && !redText; ++x)
        for (int y = note.y(); y < note.y() + frame.Lbl_UPft_NkNote->height() && !redText; ++y) {
            const QColor c = shot.pixelColor(x, y);
            redText = c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(redText);

    // Kind 2 sends no nickname.
    host.sentProfiles.clear();
    TFrameLogin second(ctx, host, list, rgsif, words);
    second.show();
    second.doSet_IsLoginFc(TFrameLogin::kProfileWithoutNick, false);
    EXPECT_FALSE(second.Edt_UPft_Nk->isVisible());
    EXPECT_FALSE(second.Lbl_UPft_NkNote->isVisible());
    second.SBtn_UPft_OK->Click();
    ASSERT_EQ(host.sentProfiles.size(), 1);
    // The nickname field stays empty but keeps its place. The sex is 1 here because its caption
    // was not clicked.
    EXPECT_TRUE(host.sentProfiles[0].startsWith(QStringLiteral("alias|||1|U10005|")));
}

TEST_F(LoginFixture, FrameRendersItsServerPanelOverTheDarkenedSkin) {
    const TKXGoServerListDic list = servers(3);
    TFrameLogin frame(ctx, host, list, rgsif, words);
    // A fixed size is set before the frame is shown, so that the size of the shot and the sampled
    // points are known.
    frame.resize(900, 640);
    frame.PnlSvLstBk->show();
    frame.show();
    const QImage shot = controlstest::screenshot(frame, QStringLiteral("loginServers"));
    ASSERT_EQ(shot.size(), QSize(900, 640));
    // Outside the panel the skin colour, inside it a darker copy of it.
    EXPECT_TRUE(controlstest::near(shot.pixelColor(5, 5), QColor(40, 90, 160), 6));
    const QPoint panel = frame.PnlSvLstBk->pos();
    // A point 3 pixels in from the lower left corner lies inside the panel. The skin there must be
    // darker, with blue below 130 instead of 160, yet still more blue than red.
    const QColor inside = shot.pixelColor(panel.x() + 3, panel.y() + frame.PnlSvLstBk->height() - 3);
    EXPECT_LT(inside.blue(), 130);
    EXPECT_GT(inside.blue(), inside.red());
    EXPECT_EQ(frame.get_UsLoginActMark(), QStringLiteral("alias"));
    // The mark and the number of a login kind convert both ways: 2 belongs to alias and 3 to
    // vetro.
    EXPECT_EQ(TFrameLogin::get_UsLoginActMark(3), QStringLiteral("vetro"));
    EXPECT_EQ(TFrameLogin::get_UsLoginActID(QStringLiteral("alias")), 2);
    EXPECT_EQ(TFrameLogin::get_UsLoginActID(QStringLiteral("vetro")), 3);
}

TEST_F(LoginFixture, ServerListDialogShowsCountsAndAsksToMove) {
    TKXGoServerListDic list = servers(3);
    // Index 1 makes the second server, 1002, the one the user is on.
    list.Server_Index = 1;
    // The user-count reply: counts of other servers, one id the list does not hold.
    TKXGoServerInfo a, b;
    a.Server_ID = QStringLiteral("1001");
    a.Server_NUsCount = 231;
    b.Server_ID = QStringLiteral("1999");
    b.Server_NUsCount = 7;
    // Counts are matched by id: 1001 gets 231, while 1999 is not in the list and changes nothing,
    // so the third row still shows 0.
    list.doUpd_SvUsCount(QList<TKXGoServerInfo>{a, b});
    list.doUpd_SvUsCount(QList<TKXGoServerInfo>{});  // an empty reply changes nothing
    host.hallUsers = 11;

    struct NoBoxes final : TKXQueryBoxes {
        int ask(const TKXQueryRequest&) override { return 2; }
    } boxes;
    TDlgSrvLst dlg(ctx, boxes, host, list, 5000);
    QTreeWidget& rows = *dlg.LstVw_SrvIf_All;
    ASSERT_EQ(rows.topLevelItemCount(), 3);
    EXPECT_EQ(rows.topLevelItem(0)->text(2), QStringLiteral("231/5000"));
    // The row of the current server takes the hall's count of 11 plus one, while the list itself
    // stores 11. The dialog writes into the caller's list, which therefore has to outlive it.
    EXPECT_EQ(rows.topLevelItem(1)->text(2), QStringLiteral("12/5000"));
    EXPECT_EQ(rows.topLevelItem(2)->text(2), QStringLiteral("0/5000"));
    EXPECT_EQ(list.Server_List[1].Server_NUsCount, 11);
    EXPECT_TRUE(rows.topLevelItem(1)->isSelected());
    EXPECT_TRUE(marked(rows.topLevelItem(1), 1));
    EXPECT_FALSE(marked(rows.topLevelItem(0), 1));

    dlg.show();
    const QImage shot = controlstest::screenshot(dlg, QStringLiteral("serverListDialog"));
    EXPECT_EQ(shot.size(), dlg.size());
    EXPECT_FALSE(dlg.SBtn_Refresh->isVisible());
    EXPECT_TRUE(dlg.SBtn_Close->isVisible());

    rows.setCurrentItem(rows.topLevelItem(2));
    // A double click on another server asks for the move and closes the dialog with result 1.
    dlg.LstVw_SrvIf_AllDblClick();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(host.moveServers, QStringList{QStringLiteral("1003")});

    TDlgSrvLst again(ctx, boxes, host, list, 5000);
    again.show();
    again.LstVw_SrvIf_All->clearSelection();
    // With nothing selected the double click does nothing and the dialog stays open. Closing it
    // with the button gives result 2 and asks for no move.
    again.LstVw_SrvIf_AllDblClick();
    EXPECT_TRUE(again.isVisible());
    again.SBtn_Close->Click();
    EXPECT_EQ(again.result(), 2);
    EXPECT_EQ(host.moveServers.size(), 1);
}

// A negative count is shown as 0, so -4 of 5000 reads 0/5000, while the upper number is left as it
// is.
TEST(ServerListDialogTest, CountTextIsNeverNegative) {
    EXPECT_EQ(TDlgSrvLst::countText(231, 5000), QStringLiteral("231/5000"));
    EXPECT_EQ(TDlgSrvLst::countText(-4, 5000), QStringLiteral("0/5000"));
}
