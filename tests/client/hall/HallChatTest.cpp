/*
 * Drives a hall frame through its public handlers and panes and checks what chat users see and
 * which requests leave the frame. The fixture builds the frame with fake hosts that log outgoing
 * calls as strings, so comparing a whole log also proves that nothing extra was sent. Chat lines
 * come from a line builder that shares the fixture's user lookup, are put into the frame's web
 * panes, and are read back as plain text or HTML. Pages finish loading in the event loop, so
 * events are processed after each load before a pane is read or clicked.
 */
#include "client/hall/CFrameHall.h"
#include "client/hall/THallChatHost.h"
#include "client/hall/TKXChatLines.h"

#include "ControlsTestSupport.h"
#include "FakeHallHost.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Requests are logged in call order as a verb followed by its arguments, for example "menu a". The
// pure queries log nothing, so they never disturb a comparison of the log.
class FakeChatHost final : public THallChatHost {
public:
    QStringList calls;
    // Matched as a substring, so "a badword" is caught as well. An empty value would match every
    // text, because QString::contains finds the empty string anywhere.
    QString filtered = QStringLiteral("badword");
    bool isInWordShield(const QString& text) const override { return text.contains(filtered); }
    QString get_SysTipsWordCivility() const override { return QStringLiteral("<b>be civil</b>"); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg) override {
        // The message is appended after arg() has run, so a percent sequence typed by the user
        // stays as typed. Room -1 with "hello <b>" logs "send -1 hello <b>".
        calls << QStringLiteral("send %1 ").arg(rmid) + sdmsg;
    }
    void showPreChatMsgMenu(qint32 rmid, const QPoint&) override { calls << QStringLiteral("phrases %1").arg(rmid); }
    // Only the bare four-digit code is returned; the "///" marker in front of it has to come from
    // the frame.
    QString pickChatFace(QWidget*) override { return QStringLiteral("0012"); }
    QString webFontFamily() const override { return {}; }
    QString getNtAddr_HallBoc() const override { return bocAddress; }
    void doNet_LogAndJump(const QString& url) override { calls << QStringLiteral("jump ") + url; }
    void doNet_ZKHomeQPNetPage() override { calls << QStringLiteral("home"); }
    void showHallUserMenu(const QString& userid) override { calls << QStringLiteral("menu ") + userid; }
    void showCsmContest(const QString& cntid) override { calls << QStringLiteral("contest ") + cntid; }
    QStringList get_AllSelfPlgNtInfo() const override { return ownContests; }
    // Empty during SetUp, so the first page load shows no contest notices; a test fills it and
    // then reloads the page.
    QStringList ownContests;
    void toShowStudyDlg(qint32 chstp, const TKXOrvanSmcDgm& dgm) override {
        calls << QStringLiteral("study %1 ").arg(chstp) + dgm.sdgm_id + ' ' + dgm.sdgm_qpinfo;
    }
    QString bocAddress;
};

// The attributes are unquoted on purpose. If this were parsed as markup, toHtml() would write it
// back as <img src="x", so tests search the HTML for the quoted form and the plain text for this
// exact string.
const QString kHostile = QStringLiteral("<img src=x onerror=alert(1)>");

class HallChatTest : public ::testing::Test {
protected:
    FakeModelServices services;
    FakeHallHost host{services};
    FakeChatHost chat;
    TKXUiContext ctx = controlstest::makeContext(services.texts);
    // Declared last and therefore destroyed first, while the hosts, services and context handed to
    // the frame still exist.
    std::unique_ptr<TFrameHall> frame;

    void SetUp() override {
        services.self.user_id = QStringLiteral("self");
        services.self.user_nickname = QStringLiteral("me");
        frame = std::make_unique<TFrameHall>(host, ctx);
        // Set before the pages are initialised, because their loading asks the chat host for
        // addresses and notices.
        frame->set_ChatHost(&chat);
        frame->ini_WebBrowserCtrl();
        QApplication::processEvents();  // document complete
    }

    // Builds chat lines from the fixture's users: the own id resolves to services.self, any other
    // id goes to the frame's lookup. The picture folder does not exist, and the phrase function
    // answers every number, so refusing a bad number is left to TKXChatLines. The result captures
    // this and must not outlive the fixture.
    TKXChatLines lines() const {
        return TKXChatLines({QStringLiteral("/nonexistent/"), 0,
                             [this](const QString& id) -> const TKXGoUserInfo* {
                                 return id == services.self.user_id ? &services.self : frame->get_UserInfo_InAll(id);
                             },
                             [](qint32 msgid) { return QStringLiteral("phrase-%1").arg(msgid); }});
    }
    // Replaces the whole text and presses Return. sendEvent delivers synchronously and does not
    // take ownership, so the event can live on the stack and the effects are visible on return.
    void type(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    }
    // Plain text as rendered: escaped markup reads as its literal characters, while markup that
    // was parsed would vanish from it.
    QString hallText() const { return frame->WBsw_HallInfo->toPlainText(); }
};

TEST_F(HallChatTest, ReceivedChatLineAppearsEscapedWithTheSendersName) {
    frame->user_Add(1, makeUser(QStringLiteral("a"), 10).get(), true);
    ASSERT_TRUE(frame->add_HallInfo(lines().get_ShowChatMsg_Hall(QStringLiteral("a"), kHostile)));
    // The id "ghost" was never added to the frame, yet its line must still be built and accepted.
    ASSERT_TRUE(frame->add_HallInfo(lines().get_ShowChatMsg_Hall(QStringLiteral("ghost"), QStringLiteral("hi"))));
    EXPECT_TRUE(hallText().contains(QStringLiteral("nick-a")));
    EXPECT_TRUE(hallText().contains(kHostile)) << hallText().toStdString();
    EXPECT_FALSE(frame->WBsw_HallInfo->toHtml().contains(QStringLiteral("<img src=\"x\"")));
    EXPECT_TRUE(frame->WBsw_HallInfo->toHtml().contains(QStringLiteral("&lt;img")));
    // The name link of the line opens the user menu for that id.
    frame->WBsw_HallInfo->callFunction(QStringLiteral("set_pm"), {QStringLiteral("a")});
    EXPECT_EQ(chat.calls, QStringList{"menu a"});
    EXPECT_EQ(frame->USID_SHOW, QStringLiteral("a"));
}

// Room -1 stands for the hall input and -2 for the group input. Only the hall input treats a slash
// followed by a number as a room jump: "/123" enters 123, while "/abc" and "/0" go out as ordinary
// text. Filtered and empty input sends nothing, and the edit is emptied in every case.
TEST_F(HallChatTest, TypedTextIsFilteredJumpsOrIsSent) {
    struct Case {
        QLineEdit* edit;
        const char* typed;
        QStringList chatCalls;
        QStringList hostCalls;
    };
    const Case cases[] = {
        {frame->Edit_Chat, "hello <b>", {"send -1 hello <b>"}, {}},
        {frame->Edit_Chat, "/123", {}, {"enter 123"}},
        {frame->Edit_Chat, "/abc", {"send -1 /abc"}, {}},
        {frame->Edit_Chat, "/0", {"send -1 /0"}, {}},
        {frame->Edit_Chat, "a badword", {}, {}},
        {frame->Edit_Chat, "", {}, {}},
        {frame->Edit_Chat_Grp, "/123", {"send -2 /123"}, {}},
    };
    for (const Case& c : cases) {
        // Both logs are emptied per case, so each expected list is the complete effect of one
        // Return press.
        chat.calls.clear();
        host.calls.clear();
        type(c.edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(chat.calls, c.chatCalls) << c.typed;
        EXPECT_EQ(host.calls, c.hostCalls) << c.typed;
        EXPECT_TRUE(c.edit->text().isEmpty()) << c.typed;
    }
    // Left behind by the "a badword" case: instead of a send, the sender gets the civility notice
    // in the hall pane.
    EXPECT_TRUE(hallText().contains(QStringLiteral("be civil")));
}

TEST_F(HallChatTest, FaceAndPhraseButtonsUseTheMainWindow) {
    frame->Edit_Chat->setText(QStringLiteral("hi"));
    frame->Btn_ChatImgsClick();
    // The marker is appended to the text already typed, and nothing is sent until Return is
    // pressed.
    EXPECT_EQ(frame->Edit_Chat->text(), QStringLiteral("hi///0012"));
    frame->Btn_PreChatMsg_GrpClick();
    EXPECT_EQ(chat.calls, QStringList{"phrases -2"});
}

// Phrase numbers have gaps, so a simple range test is not enough: 20101 to 20106 has valid ends,
// with 20100 and 20107 refused on either side, and 20806 is valid again. A negative number is not
// folded to its positive twin. A refused number must give an empty line even though the phrase
// function would answer it.
TEST_F(HallChatTest, PhraseNumbersAreCheckedAgainstThePhraseTable) {
    struct Case {
        qint32 msgid;
        bool valid;
    };
    const Case cases[] = {{20000, false}, {20001, false}, {20101, true},   {20105, true},
                          {20106, true},  {20107, false}, {20100, false},  {20115, false},
                          {20806, true},  {20901, false}, {-20105, false}, {2147483647, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TKXChatLines::isPhraseNumber(c.msgid), c.valid) << c.msgid;
        EXPECT_EQ(lines().get_ShowChatMsg_Hall(QStringLiteral("self"), c.msgid).isEmpty(), !c.valid) << c.msgid;
    }
    EXPECT_TRUE(lines().get_ShowChatMsg_Hall(QStringLiteral("self"), 20105).contains(QStringLiteral("phrase-20105")));
}

// A marker is "///" plus four digits. With a matching file it becomes a picture; without one, as
// for 0009, it is dropped. Text that is too short or not numeric, such as "///12" or "///ab12y",
// stays untouched, and a later valid marker in the same text is still replaced.
TEST_F(HallChatTest, FaceMarkersBecomePicturesOnlyForExistingFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("other/faces")));
    for (const char* name : {"1.gif", "2.gif", "3.gif", "4.gif"}) {
        QFile f(dir.path() + QStringLiteral("/other/faces/") + QLatin1String(name));
        // Opening for writing creates an empty file, which is enough because only its existence
        // matters.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TKXChatLines faces({dir.path() + u'/', 0, {}, {}});
    // File names carry no leading zeros, so marker 0001 maps to 1.gif.
    const auto img = [&](int n) {
        return TKXGoUtils::get_HtmlOnlyIMGString(dir.path() + QStringLiteral("/other/faces/%1.gif").arg(n), true);
    };
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {"hello///0001", "hello" + img(1)},
        {"hello///0009", "hello"},
        {"///12", "///12"},
        {"a///abcdz", "a///abcdz"},
        {"///0003///0004", img(3) + img(4)},
        {"x///ab12y///0002", "x///ab12y" + img(2)},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(faces.parse_RecChatMsg(c.in), c.out) << c.in.toStdString();
}

TEST_F(HallChatTest, NamesAndDiagramsClickedInTheGroupPaneReachTheGroupPage) {
    QStringList clicked;
    frame->set_GrpPaneHooks([&](const QString& usid) { clicked << "user " + usid; },
                            [&](const QString& dgmid) { clicked << "diagram " + dgmid; });
    frame->doGrpSet_IsVisible(true);
    // The fields used below exist only once the page has loaded; without this step setValue would
    // have nothing to fill.
    QCoreApplication::processEvents();  // the page completes loading
    WebPane* pane = frame->WBSw_GrpChatInfo;
    // The page hands over a value in two steps: the hidden field is filled first, then the event
    // element is clicked and the field is read. Users and diagrams have separate pairs, so each
    // must reach its own hook.
    ASSERT_TRUE(pane->setValue(QStringLiteral("hd_pmt"), QStringLiteral("u7")));
    ASSERT_TRUE(pane->click(QStringLiteral("hd_event")));
    ASSERT_TRUE(pane->setValue(QStringLiteral("hd_scdgmpt"), QStringLiteral("g3")));
    ASSERT_TRUE(pane->click(QStringLiteral("hd_scdgevent")));
    EXPECT_EQ(clicked, QStringList({"user u7", "diagram g3"}));
}

TEST_F(HallChatTest, NoticesGroupLinesAndTheGroupButtonBlink) {
    frame->MnWBOpe_AutoScrollNotClick();
    // Enough notices to overflow the pane; with automatic scrolling switched off the bar must
    // still stand at the top.
    for (int i = 0; i < 60; ++i) frame->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString("notice", "#b10006"));
    EXPECT_EQ(frame->WBsw_HallInfo->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(hallText().contains(QStringLiteral("notice")));

    frame->reSet_TabBtnDown(1);
    frame->zkgrp_Web_RecChatMsg(QString());
    // An empty message is no news and must not highlight the button.
    EXPECT_FALSE(frame->grpBtnHighlighted());
    // Hidden hall (a room tab is shown): highlighted without blinking, on
    // the highlight background.
    const TKXImgGdiBitBtn& groupButton = *frame->SBtn_TBSht[2];
    frame->zkgrp_Web_RecChatMsg(QStringLiteral("<div>x</div>"));
    EXPECT_TRUE(frame->grpBtnHighlighted());
    EXPECT_EQ(groupButton.S_BKNormPic(), ctx.pictures.SPgCtrlTabSelBk_Png);
    EXPECT_FALSE(frame->Timer_GrpAtten->isActive());
    frame->toStop_GpInfoNote(true);
    EXPECT_FALSE(frame->grpBtnHighlighted());
    EXPECT_EQ(groupButton.S_BKNormPic(), ctx.pictures.BTNTABRP_NM);
    // Blinking needs a visible frame, so the same kind of message now also starts the timer.
    frame->show();
    frame->zkgrp_Web_RecChatMsg(lines().get_ShowChatMsg(QStringLiteral("self"), kHostile));
    EXPECT_TRUE(frame->WBSw_GrpChatInfo->toPlainText().contains(kHostile));
    EXPECT_TRUE(frame->grpBtnHighlighted());
    EXPECT_TRUE(frame->Timer_GrpAtten->isActive());
    // Ticks are called directly instead of waiting for the timer. After ten of them the blinking
    // has ended, but the highlight stays until the note is stopped.
    for (int i = 0; i < 10; ++i) frame->Timer_GrpAttenTimer();
    EXPECT_FALSE(frame->Timer_GrpAtten->isActive());
    EXPECT_TRUE(frame->grpBtnHighlighted());
    frame->reSet_TabBtnDown(3);
    frame->toStop_GpInfoNote(true);
    EXPECT_FALSE(frame->grpBtnHighlighted());
}

// The notices of the own user-created contests follow every load of the
// hall chat page, after what it holds.
TEST_F(HallChatTest, TheOwnContestsNoticesFollowEveryLoadOfTheChatPage) {
    chat.ownContests = {QStringLiteral("<div>报名中：春季赛</div>"), QStringLiteral("<div>进行中：秋季赛</div>")};
    frame->clr_HallInfoWeb();
    QApplication::processEvents();
    const auto shownInOrder = [&] {
        const QString text = hallText();
        const qsizetype first = text.indexOf(QStringLiteral("报名中：春季赛"));
        // If the second notice is absent, indexOf gives -1, which is never above first, so a
        // missing notice fails as well as a wrong order.
        return first >= 0 && text.indexOf(QStringLiteral("进行中：秋季赛")) > first;
    };
    EXPECT_TRUE(shownInOrder()) << hallText().toStdString();
    frame->add_HallInfo(TKXGoUtils::get_HtmlSystemInfoString("notice", "#b10006"));
    frame->clr_HallInfoWeb();
    QApplication::processEvents();
    EXPECT_FALSE(hallText().contains(QStringLiteral("notice")));
    EXPECT_TRUE(shownInOrder()) << hallText().toStdString();
    // A count of one shows that the second load replaced the page instead of adding the notices to
    // the old content.
    EXPECT_EQ(hallText().count(QStringLiteral("春季赛")), 1);
}

// The log is not cleared between the two rounds, so the single expected entry shows that the
// javascript address was ignored and the https one was opened.
TEST_F(HallChatTest, BroadcastJumpOpensOnlyWebAddresses) {
    QTemporaryDir dir;
    const QString page = dir.path() + QStringLiteral("/boc.html");
    for (const char* target : {"javascript:alert(1)", "https://example.org/x"}) {
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QByteArray("<html><body><form name=\"myform\"><input type=\"hidden\" id=\"zktojump_urladdr\" value=\"") +
            target + "\"><input type=\"hidden\" id=\"zktojump_homenet_hd\"></form></body></html>");
        // Closed before the page is loaded so that the buffered content is on disk.
        f.close();
        chat.bocAddress = QUrl::fromLocalFile(page).toString();
        frame->ini_WebPage_Boc();
        QApplication::processEvents();
        frame->WBS_HallBoc->click(QStringLiteral("zktojump_homenet_hd"));
    }
    EXPECT_EQ(chat.calls, QStringList{"jump https://example.org/x"});
}

// ---- board diagrams posted in the hall

TKXOrvanSmcDgm hallDiagram(const QString& id, const QString& usid, qint32 chstp = 0,
                           const QString& note = QStringLiteral("look")) {
    TKXOrvanSmcDgm dgm;
    dgm.sdgm_id = id;
    dgm.sdgm_usid = usid;
    dgm.sdgm_chstype = chstp;
    // Derived from the id, so a logged study request shows which diagram's record was opened.
    dgm.sdgm_qpinfo = QStringLiteral("rec-") + id;
    dgm.sdgm_note = note;
    // A nickname as delivered with the diagram. The frame must replace it with the one it looks up
    // itself, so this text should never be shown.
    dgm.sdgm_usnick = QStringLiteral("wire-nick");
    return dgm;
}

TEST_F(HallChatTest, DiagramsAreListedOncePerIdWithThePostersNickAndLevel) {
    services.useNamedLevels();
    frame->user_Add(1, makeUser(QStringLiteral("a"), 10).get(), true);
    const QString level = frame->get_UserInfo_InAll(QStringLiteral("a"))->get_UsLevelStr_InLstVw(0);
    // Guards the bracket check further down, which would prove little with an empty level.
    ASSERT_FALSE(level.isEmpty());

    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("d1"), QStringLiteral("a")));
    // Same id with another type and note: the first diagram wins, and neither the list nor the
    // pane may change.
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("d1"), QStringLiteral("a"), 1, QStringLiteral("second")));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("d2"), QStringLiteral("self")));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("d3"), QStringLiteral("ghost")));

    EXPECT_EQ(frame->List_ShowDgm.get_size(), 3);
    const TKXOrvanSmcDgm* d1 = frame->List_ShowDgm.get_SmcDgm(QStringLiteral("d1"));
    ASSERT_NE(d1, nullptr);
    EXPECT_EQ(d1->sdgm_usnick, QStringLiteral("nick-a"));
    EXPECT_EQ(d1->sdgm_note, QStringLiteral("look"));
    EXPECT_EQ(frame->List_ShowDgm.get_SmcDgm(QStringLiteral("d2"))->sdgm_usnick, QStringLiteral("me"));
    // An unknown poster ends up with no nickname instead of the delivered one. In Qt a null string
    // equals an empty one, so either passes.
    EXPECT_EQ(frame->List_ShowDgm.get_SmcDgm(QStringLiteral("d3"))->sdgm_usnick, QString());

    const QString text = hallText();
    EXPECT_EQ(text.count(QStringLiteral("nick-a")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("【 ") + level + QStringLiteral(" 】")));
    EXPECT_FALSE(text.contains(QStringLiteral("second")));
    EXPECT_FALSE(text.contains(QStringLiteral("wire-nick")));
    // One note each for d1, d2 and d3; the repeated d1 adds none.
    EXPECT_EQ(text.count(QStringLiteral("look")), 3);
}

TEST_F(HallChatTest, DiagramLineTakesTheHallFormForAFoundPosterAndThePlainFormElse) {
    services.useNamedLevels();
    auto manager = makeUser(QStringLiteral("m"), 10, 1, 8);
    frame->user_Add(1, manager.get(), true);
    const TKXGoUserInfo* m = frame->get_UserInfo_InAll(QStringLiteral("m"));
    const QString level = m->get_UsLevelStr_InLstVw(0);
    ASSERT_FALSE(level.isEmpty());
    TKXOrvanSmcDgm dgm = hallDiagram(QStringLiteral("d1"), QStringLiteral("m"), 0);
    // Filled by hand because the line is built directly here, without passing through
    // rec_UsScmDgm, which sets the nickname for received diagrams.
    dgm.sdgm_usnick = m->user_nickname;
    const QString game = get_ChessTypeCaption(0, false);
    EXPECT_EQ(lines().get_ShowScmDgm_Hall(services.texts, dgm),
              TKXGoUtils::get_HtmlUsScmDgmMsgString_InHall(
                  services.texts, "d1", "m", m->user_nickname, "look", game,
                  QStringLiteral("【 ") + level + QStringLiteral(" 】"),
                  TKXGoUtils::get_HtmlOnlyIMGString("/nonexistent/other/usicon/-1.bmp", true)));
    // Only the poster changes to an unknown id; the line must then fall back to the form without
    // level and icon.
    dgm.sdgm_usid = QStringLiteral("ghost");
    dgm.sdgm_usnick.clear();
    EXPECT_EQ(lines().get_ShowScmDgm_Hall(services.texts, dgm),
              TKXGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(services.texts, "d1", "ghost", "", "look", game));
}

TEST_F(HallChatTest, HostileDiagramTextShowsAsText) {
    auto user = makeUser(QStringLiteral("h"), 10);
    user->user_nickname = kHostile;
    frame->user_Add(1, user.get(), true);
    // The quote, bracket and tag end would break out of a link attribute if the id were inserted
    // unescaped.
    const QString id = QStringLiteral("\")><img src=x>");
    frame->rec_UsScmDgm(hallDiagram(id, QStringLiteral("h"), 0, kHostile));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("d2"), QStringLiteral("ghost"), 0, kHostile));
    // Three places show the text: the nickname and note of the first diagram, and the note of the
    // second, whose poster has no nickname.
    EXPECT_EQ(hallText().count(kHostile), 3) << hallText().toStdString();
    EXPECT_FALSE(frame->WBsw_HallInfo->toHtml().contains(QStringLiteral("<img src=\"x\"")));
    // The id must survive the way through the page unchanged, because it is the key used to find
    // the diagram again.
    frame->WBsw_HallInfo->callFunction(QStringLiteral("set_scdg"), {id});
    EXPECT_EQ(chat.calls, QStringList{QStringLiteral("study 0 ") + id + QStringLiteral(" rec-") + id});
}

// Types 0, 1 and 3 open the study dialog. Types 4 and 9, a diagram with an empty record and an id
// that was never received are all ignored, so seven clicks give three requests in click order.
TEST_F(HallChatTest, DiagramLinkOpensTheStudyDialogOfItsGame) {
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("go"), QStringLiteral("self"), 0));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("cc"), QStringLiteral("self"), 1));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("pd"), QStringLiteral("self"), 3));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("wzq"), QStringLiteral("self"), 4));
    frame->rec_UsScmDgm(hallDiagram(QStringLiteral("bad"), QStringLiteral("self"), 9));
    TKXOrvanSmcDgm empty = hallDiagram(QStringLiteral("empty"), QStringLiteral("self"), 2);
    empty.sdgm_qpinfo.clear();
    frame->rec_UsScmDgm(empty);
    for (const char* id : {"go", "cc", "pd", "wzq", "bad", "empty", "unknown"})
        frame->WBsw_HallInfo->callFunction(QStringLiteral("set_scdg"), {QString::fromLatin1(id)});
    EXPECT_EQ(chat.calls, (QStringList{"study 0 go rec-go", "study 1 cc rec-cc", "study 3 pd rec-pd"}));
    EXPECT_TRUE(frame->Is_InWeb);
    EXPECT_FALSE(frame->Is_InPage);
}

}  // namespace
