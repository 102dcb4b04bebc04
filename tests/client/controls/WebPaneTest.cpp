/*
 * Exercises WebPane, a text pane that takes HTML and script-style calls, together with
 * TKXWebBSUtil, which drives it. Most tests append markup through the util, read the links back
 * from the document and emit anchorClicked in place of a real click. From there the call travels
 * through a pane value to an onclick handler or to the room callback. The fixture waits for the
 * first documentComplete before it installs the hook, since the hook belongs to one loaded
 * document. The last test checks TDHTMLEvent by itself.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTest>

#include "CKXGoUtils.h"
#include "CKXWebBSUtil.h"
#include "ControlsTestSupport.h"
#include "platform/LanguageTexts.h"

namespace {

// Every link target in the shown document, in order.
QStringList hrefs(const WebPane& pane) {
    // Walks the blocks and their fragments. One link can be split into several fragments with the
    // same target, so duplicates are dropped; two separate links with equal targets therefore also
    // count once.
    QStringList out;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) out << it.fragment().charFormat().anchorHref();
    out.removeDuplicates();
    return out;
}

// The util gets the pane, the texts and a lambda writing to rooms. It is declared last, so it is
// destroyed before the things it was given.
struct PaneFixture : ::testing::Test {
    platform::MapLanguageTexts lang{{QStringLiteral("MENU_INCFTSIZE"), QStringLiteral("Larger")},
                                    {QStringLiteral("MENU_CLRWBINFO"), QStringLiteral("Clear")}};
    WebPane pane;
    QList<int> rooms;
    std::unique_ptr<TKXWebBSUtil> util;
    void SetUp() override {
        pane.resize(300, 200);
        pane.show();
        util = std::make_unique<TKXWebBSUtil>(&pane, &pane, lang, [this](int r) { rooms << r; });
        // The spy exists only after the util is built, so it sees a load that finishes once wait()
        // runs the event loop. A signal emitted inside the constructor would be missed and the
        // wait would time out.
        QSignalSpy done(&pane, &WebPane::documentComplete);
        ASSERT_TRUE(done.wait(1000));
        util->add_CmimHook();
    }
};

}  // namespace

TEST(WebPaneTest, NothingHappensBeforeTheFirstDocument) {
    WebPane pane;
    // An insert before the document is ready reports false and is not kept for later. The event
    // loop does not run in this test.
    EXPECT_FALSE(pane.insertAdjacentHTML_BeforeEnd(QStringLiteral("<b>x</b>")));
    EXPECT_FALSE(pane.click(QStringLiteral("auto_scroll")));
    EXPECT_TRUE(pane.toPlainText().isEmpty());
}

TEST(WebPaneTest, ScriptCallsAreParsedWithEscapes) {
    const auto call = WebPane::parseScriptCall(QStringLiteral(R"(set_pm("a\u003cb\u0022c", 'x\'y', 12))"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->first, QStringLiteral("set_pm"));
    EXPECT_EQ(call->second, (QStringList{QStringLiteral("a<b\"c"), QStringLiteral("x'y"), QStringLiteral("12")}));
    EXPECT_FALSE(WebPane::parseScriptCall(QStringLiteral(R"(set_pm("unterminated))")));
    // Text after the closing bracket rejects the whole string, instead of running the first call
    // and dropping the rest.
    EXPECT_FALSE(WebPane::parseScriptCall(QStringLiteral(R"(alert(1);evil())")));
    // A call link carries the arguments unchanged.
    const auto back = WebPane::parseCallUrl(QUrl(WebPane::callHref(QStringLiteral("f"), {QStringLiteral("a&b=c d")})));
    // An unencoded & in a link query would start a new item and cut the argument to "a".
    ASSERT_TRUE(back);
    EXPECT_EQ(back->second, QStringList{QStringLiteral("a&b=c d")});
}

TEST_F(PaneFixture, ComeIntoRoomLinkReachesTheMainWindow) {
    util->add_WebShowMsg(QStringLiteral(R"(<div><a  class="cirmcol" onclick=set_cmrm("1234")>Room</a></div>)"));
    const QStringList links = hrefs(pane);
    ASSERT_EQ(links.size(), 1);
    // Emitting the signal directly spares the test from finding the link's position on screen.
    emit pane.anchorClicked(QUrl(links.first()));
    EXPECT_EQ(rooms, QList<int>{1234});
    EXPECT_EQ(pane.value(QStringLiteral("hd_cmrm")), QStringLiteral("1234"));
    // A value that is no whole number asks for no room.
    pane.callFunction(QStringLiteral("set_cmrm"), {QStringLiteral("12a")});
    EXPECT_EQ(rooms.size(), 1);
}

TEST_F(PaneFixture, EscapedUserIdsComeBackDecoded) {
    // Holds both kinds of quote, angle brackets, an ampersand and a blank, which would end an
    // attribute or a script string early if one layer of escaping were left out.
    const QString usid = QStringLiteral("a\"b <c>&'");
    util->add_WebShowMsg(TKXGoUtils::get_HtmlUsTextMsgString(usid, QStringLiteral("<nick>"), QStringLiteral("1d"),
                                                             QStringLiteral("hello"), true));
    QString got;
    // The handler reads hd_pmt at the moment hd_event fires, so the pane has to store the value
    // before it raises the event.
    pane.setOnclick(QStringLiteral("hd_event"), [&] { got = *pane.value(QStringLiteral("hd_pmt")); });
    const QStringList links = hrefs(pane);
    ASSERT_EQ(links.size(), 1);
    emit pane.anchorClicked(QUrl(links.first()));
    EXPECT_EQ(got, usid);
    EXPECT_TRUE(pane.toPlainText().contains(QStringLiteral("<nick>")));
}

TEST_F(PaneFixture, LinesStaySeparateAndScrollToTheEnd) {
    for (int i = 0; i < 60; ++i) util->add_WebShowMsg(QStringLiteral("<div>line %1</div>").arg(i));
    const QStringList lines = pane.toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // Empty parts are skipped, so the count of 60 shows that no two messages ran into one line.
    ASSERT_EQ(lines.size(), 60);
    EXPECT_EQ(lines.last(), QStringLiteral("line 59"));
    // Without a real scroll range the next check would pass as 0 == 0.
    EXPECT_GT(pane.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(pane.verticalScrollBar()->value(), pane.verticalScrollBar()->maximum());
    // Going to the top first makes a scroll caused by the empty message below visible.
    util->scroll_AutoToTop();
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    util->add_WebShowMsg(QString());  // nothing, no scroll
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    controlstest::screenshot(pane, QStringLiteral("webpane"));
}

TEST_F(PaneFixture, FontStepsStopAtTheirLimits) {
    EXPECT_EQ(pane.bodyFontPixelSize(), 12);
    // Twenty steps are more than either range needs, even at one pixel a step: 9 from 12 up to 21,
    // and 12 from 21 down to 9. The surplus steps must change nothing.
    for (int i = 0; i < 20; ++i) util->inc_WbFtSize();
    EXPECT_EQ(pane.bodyFontPixelSize(), 21);
    for (int i = 0; i < 20; ++i) util->dec_WbFtSize();
    EXPECT_EQ(pane.bodyFontPixelSize(), 9);
    util->dft_WbFtSize();
    EXPECT_EQ(pane.bodyFontPixelSize(), 12);
    util->reset_WebFont(true, QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(pane.bodyFontFamily(), QStringLiteral("Noto Sans CJK SC"));
    // The flag decides here, not the name: false clears the family although a name is passed.
    util->reset_WebFont(false, QStringLiteral("Noto Sans CJK SC"));
    EXPECT_TRUE(pane.bodyFontFamily().isEmpty());
}

TEST_F(PaneFixture, ClearingReloadsTheSkeletonAndNeedsANewHook) {
    util->add_WebShowMsg(QStringLiteral("<div>old</div>"));
    util->clr_AllWBInfo();
    EXPECT_FALSE(pane.toPlainText().contains(QStringLiteral("old")));
    pane.callFunction(QStringLiteral("set_cmrm"), {QStringLiteral("7")});
    EXPECT_TRUE(rooms.isEmpty());  // hook held only for the old document
    // Hooking right after the clear works without waiting for documentComplete, unlike the first
    // load in SetUp.
    util->add_CmimHook();
    pane.callFunction(QStringLiteral("set_cmrm"), {QStringLiteral("7")});
    EXPECT_EQ(rooms, QList<int>{7});
}

TEST(DHTMLEventTest, LastHandlerWinsAndThrowingHandlersAreContained) {
    // Declared outside the inner scope so that it can be called after the event object is gone.
    WebPane::ElementSink sink;
    int first = 0, second = 0;
    {
        TDHTMLEvent ev;
        ev.HookEventHandler([&](TDHTMLEvent*) { ++first; });
        // The second registration replaces the first, so first stays 0. The counter is raised
        // before the throw, which proves that the handler ran and that the sink swallowed its
        // exception.
        sink = ev.HookEventHandler([&](TDHTMLEvent*) {
            ++second;
            throw std::runtime_error("x");
        });
        EXPECT_NO_THROW(sink());
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
    }
    EXPECT_NO_THROW(sink());  // the sink outlived its object: nothing runs
    EXPECT_EQ(second, 1);
}
