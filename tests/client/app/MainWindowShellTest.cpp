// The main window as a user meets it against the test peer's small hall:
// the user-information dialog, the right tool column, the settings, the
// broadcast pane, a second login, and how buttons and tabs look at three
// window sizes.

#include "client/res/TKXResourceLibrary.h"
#include "client/controls/ImageControl.h"
#include "client/app/CZKMFormEconomy.h"
#include "HallRunEnv.h"
#include "client/app/CZKMForm.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/WebPane.h"
#include "client/dlgfrms/CDlgSetting.h"
#include "client/hall/CDialogUserInfo.h"
#include "client/hall/CFrameHall.h"
#include "client/mail/CDlgZKUserMail.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXLangUrlDic.h"
#include "TestPeer.h"
#include "ShownToolTip.h"
#include "TestSupport.h"

#include "ProgramFolder.h"

#include "platform/LanguageTexts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <utility>

namespace main_window_shell_test {

namespace {

using RecordingBoxes = apptest::RecordingQueryBoxes;

class RecordingEntryBoxes final : public EntryBoxes {
public:
    bool warnOkCancel(const QString&, const QString&) override { return false; }
    void warnOk(const QString&, const QString&) override {}
    bool openUrl(const QUrl& url) override {
        opened << url.toString();
        return browser;
    }
    QStringList opened;
    bool browser = true;  // false: no browser opens anything
};

class MainWindowShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        apptest::linkProgramFiles(folder.path());
        ASSERT_TRUE(peer.listen());
        QString error;
        ASSERT_TRUE(peer.loadScript(apptest::hallPeerScript() + apptest::userInfoReplyStep(), &error))
            << error.toStdString();
    }

    TZKMFormEnv env() { return apptest::hallRunEnv(clock, plain, folder, boxes, peer); }

    // Starts the window and waits for the unlocked hall with its lists.
    TFrameHall* reachHall(TZKMForm& form) {
        form.do_Set_GmTp(true, 0, QStringLiteral("demo"), QStringLiteral("key"), QString());
        const auto filled = [&] {
            TFrameHall* hall = form.hallFrame();
            return hall && hall->sortProxy(hall->ListView_Us_FdList)->rowCount() == 1;
        };
        if (!QTest::qWaitFor(filled, 20000)) return nullptr;
        clock.advance(ServerConnection::kUdpPreConnectMs);
        const auto unlocked = [&] {
            return form.connection().state() == ServerConnection::LoginState::InHall &&
                   form.PageControl_Main->isEnabled() && !form.isWaitDlgVisible();
        };
        return QTest::qWaitFor(unlocked, 10000) ? form.hallFrame() : nullptr;
    }

    QString text(const TZKMForm& form, const char* key) const { return form.langTexts().text(QLatin1String(key)); }
    QString notice(const TZKMForm& form, const QString& caption) const {
        return platform::fillPlaceholders(text(form, "MSG_FNC_NOTBUILT"), {caption});
    }

    QTemporaryDir folder;
    TestPeer peer;
    platform::ManualClock clock;
    RecordingBoxes boxes;
    RecordingEntryBoxes plain;
};

}  // namespace

// "User information" in the hall's user menu asks the server, and its reply
// opens the user-information dialog on the user's position.
TEST_F(MainWindowShellTest, UserInformationReplyShowsTheDialog) {
    TZKMForm form(env());
    TFrameHall* hall = reachHall(form);
    ASSERT_NE(hall, nullptr);
    hall->USID_SHOW = QStringLiteral("u1002");
    hall->MenuUs_ShUsPosClick();
    TDialogUserInfo* dlg = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            dlg = form.dialogs().getDlg_As<TDialogUserInfo>(TDialogUserInfo::kDialogKind);
            return dlg && dlg->isVisible();
        },
        10000));
    EXPECT_EQ(dlg->ori_usid, QStringLiteral("u1002"));
    EXPECT_EQ(dlg->Edit_UsNick->text(), QStringLiteral("Ruoshui"));
    EXPECT_EQ(dlg->Edit_UsPos->text(), QStringLiteral("Local 1"));
    ASSERT_EQ(dlg->ListView_UsPos->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->ListView_UsPos->topLevelItem(0)->text(0), QStringLiteral("7"));
    EXPECT_TRUE(dlg->TbSht_6->isVisible());
    // A second reply reuses the dialog; closing it drops it.
    hall->MenuUs_UsinfoClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).count(120) == 2; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(form.dialogs().getDlg_As<TDialogUserInfo>(TDialogUserInfo::kDialogKind), dlg);
    dlg->close();
    EXPECT_EQ(form.dialogs().getDlg_ByDgTpid(TDialogUserInfo::kDialogKind), nullptr);
}

// A second program logging in to the same peer meets the same script.
TEST_F(MainWindowShellTest, ASecondLoginAgainstTheSamePeerReachesTheHall) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        TZKMForm form(env());
        ASSERT_NE(reachHall(form), nullptr);
        EXPECT_EQ(peer.connectionCount(PeerPort::Query), round);
    }
    EXPECT_EQ(peer.unexpectedCount(), 0);
}

// The tool column keeps its width; a caption too long for it gets a smaller
// font, never an ellipsis.
TEST_F(MainWindowShellTest, ToolCaptionsShowWhole) {
    TZKMForm form(env());
    ASSERT_NE(reachHall(form), nullptr);
    form.show();
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    form.grab().toImage().save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/mainWindowToolColumn.png"));
    for (TKXImgGdiBitBtn* b : form.Btn_BaseTools) {
        ASSERT_FALSE(b->Caption().isEmpty());
        EXPECT_EQ(b->shownCaption(), b->Caption());
        EXPECT_LE(b->x() + b->width(), b->parentWidget()->width());
        EXPECT_GE(QFontInfo(b->S_Font()).pixelSize(), 9) << b->Caption().toStdString();
    }
}

// Each game's programs caption their records tool with that game's records,
// or plain "棋谱" where that does not fit the column whole, and keep its
// records in a folder of that name; records an earlier version kept under
// Go's records folder move along.
TEST_F(MainWindowShellTest, RecordsToolAndFolderNameTheirOwnGame) {
    TZKMForm form(env());
    ASSERT_NE(reachHall(form), nullptr);
    form.show();
    const QString records[] = {QStringLiteral("围棋棋谱"), QStringLiteral("象棋棋谱"), QStringLiteral("国际象棋棋谱"),
                               QStringLiteral("国际跳棋棋谱"), QStringLiteral("五子棋棋谱")};
    for (qint32 game = 0; game < 5; ++game) {
        form.PT_GM_TYPE = game;
        form.ini_MenuAndBtnCaptions();
        const TKXImgGdiBitBtn* b = form.Btn_BaseTools[2];
        EXPECT_EQ(b->toolTip(), records[game]) << game;
        EXPECT_TRUE(b->Caption() == records[game] || b->Caption() == QStringLiteral("棋谱")) << game;
        EXPECT_EQ(b->shownCaption(), b->Caption()) << game;
        EXPECT_GE(QFontInfo(b->S_Font()).pixelSize(), 9) << game;
        if (game <= 1) {
            EXPECT_EQ(b->Caption(), records[game]);
        }
    }
    form.PT_GM_TYPE = 0;

    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("围棋棋谱/象棋/2024-5")));
    QFile kept(root.filePath(QStringLiteral("围棋棋谱/象棋/2024-5/a.ccf")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("record");
    kept.close();
    const struct {
        QString folder;
        QString want;
    } cases[] = {{form.get_QiPuRtPath_Go(), QStringLiteral("围棋棋谱/围棋/")},
                 {form.get_QiPuRtPath_CChs(), QStringLiteral("象棋棋谱/象棋/")},
                 {form.get_QiPuRtPath_IChs(), QStringLiteral("国际象棋棋谱/国际象棋/")},
                 {form.get_QiPuRtPath_PD(), QStringLiteral("国际跳棋棋谱/国际跳棋/")}};
    for (const auto& c : cases) {
        EXPECT_EQ(QDir::cleanPath(c.folder), QDir::cleanPath(root.filePath(c.want)));
        EXPECT_TRUE(QFileInfo(c.folder).isDir()) << c.want.toStdString();
    }
    QFile moved(root.filePath(QStringLiteral("象棋棋谱/象棋/2024-5/a.ccf")));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("record"));
    EXPECT_FALSE(root.exists(QStringLiteral("围棋棋谱/象棋")));
    EXPECT_EQ(form.get_QiPuRtPath_CChs(), cases[1].folder);  // the second time finds it there
}

// The title bar of a chess, draughts or gomoku program shows the game's icon
// from the program's own resources; Go keeps the window's own.
TEST_F(MainWindowShellTest, EachGamesProgramShowsItsTitleIcon) {
    const TKXResourceLibrary own(folder.path(), QStringLiteral("MBNQ"));
    QImage goIcon;
    for (qint32 game = 0; game < 5; ++game) {
        TZKMForm form(env());
        form.do_Set_GmTp(true, game, QStringLiteral("demo"), QStringLiteral("key"), QString());
        const QImage shown = form.Img_Icon->picture().convertToFormat(QImage::Format_ARGB32);
        if (game == 0) {
            goIcon = shown;
            continue;
        }
        const QImage wanted = own.png(7001 + game).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, wanted) << game;
        EXPECT_NE(shown, goIcon) << game;
        EXPECT_EQ(form.Img_Icon->size(), wanted.size()) << game;
        if (game == 2) {
            QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
            // The icon as the title bar's picture control paints it, four times its size.
            const QImage icon = form.Img_Icon->grab().toImage();
            EXPECT_TRUE(icon.scaled(icon.size() * 4).save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/titleIconIChess.png")));
        }
    }
}

// Every tool button does something: help and forum open their pages in the
// browser, the tool menu pops up, mail opens the mail dialog, and a part of
// the program not built yet says so.
TEST_F(MainWindowShellTest, ToolButtonsOpenTheirTargetsOrSayTheyAreNotBuilt) {
    TZKMForm form(env());
    ASSERT_NE(reachHall(form), nullptr);
    const auto button = [&](int n) { return form.Btn_BaseTools[size_t(n)]; };

    button(0)->Click();
    button(8)->Click();
    EXPECT_EQ(plain.opened, (QStringList{form.LGURL_DIC->NTURL_WBHELP, form.LGURL_DIC->NTURL_USBBS}));
    // without a browser the user is told where to go
    plain.browser = false;
    boxes.shown.clear();
    button(0)->Click();
    EXPECT_EQ(boxes.shown, QStringList{platform::fillPlaceholders(
                               text(form, "MSG_NOBROWSER"), {u'\n' + QUrl(form.LGURL_DIC->NTURL_WBHELP).toString()})});
    plain.browser = true;

    boxes.shown.clear();
    // The group button asks for the group lists first and waits for them.
    button(5)->Click();
    EXPECT_FALSE(button(5)->S_Enabled());
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The shop button opens the money box on its purchase page.
    button(4)->Click();
    const TDlgSelfMnyBox* box = form.economy().getDlg_Sts_SelfBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentPage(), TDlgSelfMnyBox::kPageBuy);
    // The mail button waits for the first mail lists, then opens the mail
    // dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button(9)->S_Enabled(); }, 5000));
    EXPECT_EQ(form.dialogs().getDlg_ByDgTpid(TDlgZKUserMail::kDialogKind), nullptr);
    button(9)->Click();
    const auto* mail = form.dialogs().getDlg_As<TDlgZKUserMail>(TDlgZKUserMail::kDialogKind);
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The contest button opens the contest tab.
    button(6)->Click();
    EXPECT_EQ(form.PageControl_Main->currentWidget(), form.TabSheet_ZKArea);
    for (const int n : {2, 3, 4, 5, 6, 9}) EXPECT_FALSE(button(n)->Caption().isEmpty());
    // The record and lesson-record buttons open the Go record viewing and
    // lesson replay rooms on their tabs.
    for (const auto& [n, roomid] : {std::pair{2, -102}, std::pair{3, -100}}) {
        button(n)->Click();
        int page = -1;
        EXPECT_NE(form.get_RoomFrame(roomid, page), nullptr) << n;
        EXPECT_EQ(page, form.PageControl_Main->currentIndex()) << n;
    }

    button(7)->Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PMnu_AssTol->isVisible(); }, 2000));
    EXPECT_TRUE(form.Mnu_CrtSgfMaker->menuAction()->isEnabled());
    EXPECT_FALSE(form.Mnu_UpdSVd->isEnabled());
    form.PMnu_AssTol->close();
    boxes.shown.clear();
    form.Mnu_CRTQPJ_CC->trigger();
    EXPECT_EQ(boxes.shown, QStringList{notice(form, text(form, "CAP_CPCCHS"))});
    // The Go item opens the record maker room.
    form.Mnu_CRTQPJ_GO->trigger();
    int page = -1;
    EXPECT_NE(form.get_RoomFrame(-101, page), nullptr);
    EXPECT_EQ(page, form.PageControl_Main->currentIndex());
}

// The settings button opens the settings dialog; its OK stores the choice,
// gives it to the running program and tells the server.
TEST_F(MainWindowShellTest, SettingsDialogOkAppliesTheSettings) {
    TZKMForm form(env());
    ASSERT_NE(reachHall(form), nullptr);
    const bool before = form.SETTING_DIC->INFO_USER_IsGmInvate;
    form.Btn_BaseTools[1]->Click();
    auto* dlg = form.dialogs().getDlg_As<TDlgSetting>(TDlgSetting::kDialogType);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible(); }, 2000));
    // The Go invitation group: its first choice accepts invitations.
    auto settings = dlg->create_SetInfo();
    settings->INFO_USER_IsGmInvate = !before;
    dlg->inictrl_BySetInfo(*settings);
    const int storesBefore = int(peer.receivedOps(PeerPort::Normal).count(201));
    dlg->SBtn_OKClick();

    EXPECT_EQ(form.SETTING_DIC->INFO_USER_IsGmInvate, !before);
    EXPECT_EQ(form.USER_INFO->is_invated, !before);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return peer.receivedOps(PeerPort::Normal).count(201) == storesBefore + 1; }, 5000));
    // The closed dialog is dropped; the next click makes a new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.dialogs().getDlg_ByDgTpid(TDlgSetting::kDialogType); }, 5000));
}

// The broadcast pane shows its local page, whose link opens the broadcast
// web page in the browser.
TEST_F(MainWindowShellTest, BroadcastPaneShowsItsLocalPage) {
    TZKMForm form(env());
    TFrameHall* hall = reachHall(form);
    ASSERT_NE(hall, nullptr);
    WebPane* pane = hall->WBS_HallBoc;
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->hasElement(QStringLiteral("zktojump_homenet_hd")); }, 5000));
    QCoreApplication::processEvents();  // the page's jump element is hooked
    EXPECT_TRUE(pane->toPlainText().contains(text(form, "HALL_BOC_OPEN")));
    EXPECT_TRUE(pane->toPlainText().contains(text(form, "HALL_BOC_TITLE")));
    ASSERT_TRUE(pane->callFunction(QStringLiteral("tojump"), {form.LGURL_DIC->NTURL_WBBOC}));
    EXPECT_EQ(plain.opened, QStringList{form.LGURL_DIC->NTURL_WBBOC});
}

namespace {

// What a person would see cut or covered: a button's caption not whole (unless
// the button's width is fixed and the tooltip has it), caption or icon
// outside the button, or caption and icon on top of each other.
QStringList buttonFaults(const QWidget& root, const QList<const TKXImgGdiBitBtn*>& fixedWidth) {
    QStringList faults;
    for (TKXImgGdiBitBtn* btn : root.findChildren<TKXImgGdiBitBtn*>()) {
        if (!btn->isVisibleTo(&root) || btn->Caption().isEmpty()) continue;
        btn->set_LabelPos();
        const QString name = btn->objectName() + QStringLiteral(" \"") + btn->Caption() + u'"';
        const QRect caption = btn->captionRect();
        const QRect icon = btn->iconRect();
        if (btn->shownCaption() != btn->Caption() &&
            !(fixedWidth.contains(btn) && testsupport::shownToolTip(btn->toolTip()) == btn->Caption()))
            faults << name + QStringLiteral(" shows \"") + btn->shownCaption() + u'"';
        if (!caption.isEmpty() && !btn->rect().contains(caption)) faults << name + QStringLiteral(": caption outside");
        if (!icon.isEmpty() && !btn->rect().contains(icon)) faults << name + QStringLiteral(": icon outside");
        if (!caption.isEmpty() && caption.intersects(icon)) faults << name + QStringLiteral(": icon over caption");
    }
    for (QTabBar* bar : root.findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(&root)) continue;
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty()) continue;
            const int needed =
                fm.horizontalAdvance(bar->tabText(i)) + (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width());
            if (bar->tabRect(i).width() < needed)
                faults << QStringLiteral("tab \"") + bar->tabText(i) + QStringLiteral("\" cut");
        }
    }
    return faults;
}

// Columns squeezed below a readable width, or out of reach of the scroll bar.
QStringList columnFaults(QTreeView* view) {
    constexpr int kReadable = 20;
    QStringList faults;
    QHeaderView* header = view->header();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) <= 4) continue;  // spacer columns
        if (header->sectionSize(c) < kReadable)
            faults << view->objectName() + QStringLiteral(" column %1 is %2 pixels").arg(c).arg(header->sectionSize(c));
    }
    if (header->length() > view->viewport()->width() + view->horizontalScrollBar()->maximum())
        faults << view->objectName() + QStringLiteral(" has columns out of reach");
    return faults;
}

}  // namespace

// The filled hall in the real main window at three sizes: pictures for a
// person to look at, and every visible button and tab showing its text.
TEST_F(MainWindowShellTest, ButtonsAndTabsShowTheirTextAtThreeWindowSizes) {
    TZKMForm form(env());
    TFrameHall* hall = reachHall(form);
    ASSERT_NE(hall, nullptr);
    QList<const TKXImgGdiBitBtn*> fixedWidth;
    for (const TKXImgGdiBitBtn* btn : form.Btn_BaseTools) fixedWidth << btn;
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        const QString name = QStringLiteral("main_window_%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        form.setGeometry(QRect(QPoint(0, 0), size));
        QTest::qWait(100);
        const QImage shot = form.grab().toImage();
        EXPECT_EQ(shot.size(), size);
        EXPECT_TRUE(shot.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
        const QStringList faults = buttonFaults(form, fixedWidth);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        // The room list's top bar: logo, tabs and room buttons side by side.
        QList<const QWidget*> bar{hall->Img_OrgTxt,     hall->SBtn_HallRm_All, hall->SBtn_HallRm_Cnt,
                                  hall->SBtn_HallRm_VR, hall->Btn_AutoReq,     hall->Btn_CreateRoom};
        bar.removeIf([&](const QWidget* w) { return !w->isVisibleTo(&form); });
        const auto onForm = [&](const QWidget* w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
        for (qsizetype i = 0; i < bar.size(); ++i)
            for (qsizetype j = i + 1; j < bar.size(); ++j)
                EXPECT_FALSE(onForm(bar[i]).intersects(onForm(bar[j])))
                    << bar[i]->objectName().toStdString() << " lies over " << bar[j]->objectName().toStdString();
        // The room buttons stay above the room list, not over the user list.
        const QRect list = onForm(hall->Panel_LeftBase), create = onForm(hall->Btn_CreateRoom);
        EXPECT_TRUE(create.left() >= list.left() && create.right() <= list.right())
            << create.left() << ".." << create.right() << " outside " << list.left() << ".." << list.right();
        QStringList columns;
        for (QTreeView* view : {hall->ListView_RmInfo_All, hall->ListView_UsInfo_All}) columns << columnFaults(view);
        EXPECT_TRUE(columns.isEmpty()) << columns.join(u'\n').toStdString();
        // The room list's description takes the room a larger window gives,
        // and ends with the list.
        const QHeaderView* rooms = hall->ListView_RmInfo_All->header();
        EXPECT_GE(rooms->sectionSize(9), 40 + std::max(0, hall->PgCtrl_Room->width() - 580));
        EXPECT_LE(rooms->sectionViewportPosition(9) + rooms->sectionSize(9),
                  std::max(hall->ListView_RmInfo_All->viewport()->width(), rooms->sectionViewportPosition(9) + 40));
        // All ten room columns in view, none reached only by scrolling.
        EXPECT_LE(rooms->length(), hall->ListView_RmInfo_All->viewport()->width());
        EXPECT_FALSE(hall->ListView_RmInfo_All->horizontalScrollBar()->isVisible());
    }
    // The caption people read carries no control character.
    for (const QChar c : form.windowTitle()) EXPECT_GE(c.unicode(), 0x20) << form.windowTitle().toStdString();
}

}  // namespace main_window_shell_test
