/*
 * Compares the HTML that TKXGoUtils builds for chat lines, diagram links, broadcast and variation
 * pages and the face picker with the expected markup. Text typed by users is turned into entities,
 * while ids travel inside onclick attributes as script string arguments. A click calls a page
 * function such as set_pm, which stores the id in a hidden field and then clicks a second hidden
 * field. Element ids, function names and arguments therefore have to agree across the form, the
 * script and the lines, which is why many checks are character for character.
 */
#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include <QRegularExpression>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The opening division shared by the line builders; expected strings put it in front, so a change
// to the common style is made here once.
const QString D = R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%">)";

const platform::MapLanguageTexts& lang() {
    // The GO and CC captions differ so that a test can see which game's text was chosen. The
    // object is static, so the returned reference stays valid between tests.
    static const platform::MapLanguageTexts texts{{"CAP_SCMDGM", "Dgm"},
                                                  {"BOC_VYDGMNTCAP_GO", "Move %1%"},
                                                  {"BOC_VYDGMNTCAP_CC", "CC %1%"},
                                                  {"BOC_VYIPTERROR", "bad input"}};
    return texts;
}

// The arguments of every set_pm("...") / set_scdg("...") call, script escapes decoded.
QStringList handlerArgs(const QString& html) {
    QStringList out;
    // The argument ends at the first double quote, so a raw quote inside an id would cut it short
    // and the comparison with the id would fail.
    static const QRegularExpression re(R"x(set_(?:pm|scdg)\("([^"]*)"\))x");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        QString arg = it.next().captured(1);
        QString decoded;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] == u'\\' && i + 5 < arg.size() + 0 && arg[i + 1] == u'u') {
                decoded += QChar(static_cast<char16_t>(arg.mid(i + 2, 4).toUInt(nullptr, 16)));
                i += 5;
            } else {
                decoded += arg[i];
            }
        }
        out << decoded;
    }
    return out;
}

TEST(ChatHtml, EscapesUserText) {
    // The two variants differ only in the line break, which becomes a br tag here and stays a
    // newline in the _New form.
    EXPECT_EQ(TKXGoUtils::get_HtmlTextFromMsgString("a <b>\nc d"), "a&nbsp;&lt;b&gt;<br>c&nbsp;d");
    EXPECT_EQ(TKXGoUtils::get_HtmlTextFromMsgString_New("a <b>\nc d"), "a&nbsp;&lt;b&gt;\nc&nbsp;d");
    // The ampersand must not be replaced after the others, or the entities just produced would be
    // escaped a second time.
    EXPECT_EQ(TKXGoUtils::get_HtmlTextFromMsgString(R"(&"')"), "&amp;&quot;&#39;");
}

TEST(ChatHtml, UserLineExactForm) {
    EXPECT_EQ(
        TKXGoUtils::get_HtmlUsTextMsgString("u1@x.cn", "Nick", "3d", "hi there", true),
        D + R"(<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_pm("u1@x.cn")><u>Nick</u>&nbsp;&nbsp;(3d)</a></span>&nbsp;&gt;&nbsp;hi&nbsp;there</div>)");
    // With false as the last argument the message is inserted as finished markup, so escaping it
    // is up to the caller. The group form also has no level in parentheses.
    EXPECT_EQ(
        TKXGoUtils::get_HtmlUsTextMsgString_InGroup("7", "N", "<i>ok</i>", false),
        D + R"(<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_pm("7")><u>N</u></a></span>&nbsp;&gt;&nbsp;<i>ok</i></div>)");
    EXPECT_EQ(TKXGoUtils::get_HtmlTextMsgString("a b", true),
              D + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;a&nbsp;b</span></div>)");
}

TEST(ChatHtml, NewUserLineOptionalPiecesAndManagerForm) {
    // An empty level and an empty image leave no stray separators behind.
    EXPECT_EQ(
        TKXGoUtils::get_HtmlUsTextMsgString_New("7", "N", "", "t", false, "", true),
        D + R"(<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_pm("7")><u>N</u></a></span>&nbsp;&gt;&nbsp;t</div>)");
    const QString img = TKXGoUtils::get_HtmlOnlyIMGString("faces/1.gif", true);
    EXPECT_EQ(img, R"(<img src="faces/1.gif" border="0" style="vertical-align:middle">)");
    // The image goes in front of the link with one space entity, and the level sits inside the
    // link without parentheses. Passing true as the fifth argument wraps the message in red bold.
    EXPECT_EQ(
        TKXGoUtils::get_HtmlUsTextMsgString_New("7", "N", "2k", "t", true, img, true),
        D + R"(<span style="color:blue;font-isze:1.0em;">)" + img +
            R"(&nbsp;<a  style=cursor:hand onclick=set_pm("7")><u>N</u>&nbsp;2k</a></span>&nbsp;&gt;&nbsp;<span style="color:red;"><b>t</b></span></div>)");
}

TEST(ChatHtml, HostileValuesStayText) {
    const QString nick = "<img src=x onerror=alert(1)>";
    // Holds quotes, brackets, a space and an equals sign. The onclick value is not quoted, so a
    // space or a closing angle bracket in the argument would end the attribute early.
    const QString id = R"("');x(' <b> onclick=y)";
    // The order matters for the first entry only, since lines[0] is looked at again after the
    // loop.
    const QString lines[] = {
        TKXGoUtils::get_HtmlUsTextMsgString(id, nick, nick, nick, true),
        TKXGoUtils::get_HtmlUsTextMsgString_InGroup(id, nick, nick, true),
        TKXGoUtils::get_HtmlUsTextMsgString_New(id, nick, nick, nick, true, "", true),
        TKXGoUtils::get_HtmlUsScmDgmMsgString(lang(), id, id, nick, nick, nick, false),
        TKXGoUtils::get_HtmlUsScmDgmMsgString_New(lang(), id, id, nick, nick, nick, "", false),
        TKXGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(lang(), id, id, nick, nick, nick),
        TKXGoUtils::get_HtmlUsScmDgmMsgString_InHall(lang(), id, id, nick, nick, nick, nick, ""),
        TKXGoUtils::get_HtmlBocVYDgmShow(lang(), 1, id, nick),
        TKXGoUtils::get_HtmlBocVYDgmOnlyText(nick),
        TKXGoUtils::get_HtmlOnlyIMGString(id, false),
        TKXGoUtils::get_HtmlSystemInfoString("m", id),
    };
    for (const QString& html : lines) {
        SCOPED_TRACE(html.toStdString());
        EXPECT_FALSE(html.contains("<img src=x"));
        EXPECT_FALSE(html.contains("<b> onclick"));
        EXPECT_FALSE(html.contains("x('"));
        EXPECT_FALSE(html.contains("\"'"));
        // Every click handler receives exactly the id, and its argument is one attribute token.
        for (const QString& arg : handlerArgs(html)) EXPECT_EQ(arg, id);
        // Matches a complete handler whose argument has no quote, blank or closing angle bracket.
        // Equal counts mean that no set_pm or set_scdg call stands outside such an attribute;
        // builders without a link compare 0 with 0.
        static const QRegularExpression handler(R"x(onclick=set_\w+\("([^"\s>']*)"\)>)x");
        EXPECT_EQ(handlerArgs(html).size(), html.count(handler));
    }
    EXPECT_TRUE(lines[0].contains("&lt;img&nbsp;src=x&nbsp;onerror=alert(1)&gt;"));
}

TEST(ChatHtml, ScriptArgumentsKeepPlainIds) {
    EXPECT_EQ(TKXGoUtils::htmlScriptArg("ab.c_d-1@x"), "ab.c_d-1@x");
    EXPECT_EQ(TKXGoUtils::htmlScriptArg(QString::fromUtf8("围棋")), QString::fromUtf8("围棋"));
    EXPECT_EQ(TKXGoUtils::htmlScriptArg("a b\"<"), "a\\u0020b\\u0022\\u003c");
}

TEST(ChatHtml, DiagramLines) {
    // With true as the last argument neither user id 7 nor nick N appears, just the note and the
    // link to diagram 12.
    EXPECT_EQ(
        TKXGoUtils::get_HtmlUsScmDgmMsgString(lang(), "12", "7", "N", "1d", "my note", true),
        D + R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;my&nbsp;note</span>)" +
            R"(<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_scdg("12")> ( Dgm-12 )</a></span></div>)");
    // This form has two links: set_pm receives the user id 7 and set_scdg the diagram id 12.
    EXPECT_EQ(
        TKXGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(lang(), "12", "7", "N", "n", "Go"),
        D + R"(<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_pm("7")><u>N</u></a></span>&nbsp;&gt;&nbsp;n)" +
            R"(<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_scdg("12")>  ( Dgm : 12 )【 * Go * 】</a></span></div>)");
    // The 3 is only the number shown; the handler receives the id 9.
    EXPECT_EQ(
        TKXGoUtils::get_HtmlBocVYDgmShow(lang(), 3, "9", "x"),
        D + R"(x<span style="color:blue;font-isze:1.0em;"><a  style=cursor:hand onclick=set_scdg("9")><b> 【 Dgm-3 】</b></a></span></div>)");
}

TEST(ChatHtml, BroadcastPage) {
    // One missing entry, one diagram with a record and one without.
    const QList<std::optional<TKXBocDgmLine>> list{std::nullopt, TKXBocDgmLine{"d1", "rec", "<n>"},
                                                   TKXBocDgmLine{"d2", "", "only note"}};
    const QString page = TKXGoUtils::get_HtmlPageString_Boc(lang(), 1, 0, &list, true);
    // A count of 0 leaves out the caption.
    EXPECT_FALSE(page.contains("CC "));
    // The missing entry prints nothing but keeps its place, so d1 at index 1 is labelled 2.
    EXPECT_TRUE(page.contains(R"(set_scdg("d1")><b> 【 Dgm-2 】)"));
    // An empty record means there is nothing to open, so d2 appears as its note without a link.
    EXPECT_FALSE(page.contains("set_scdg(\"d2\")"));
    EXPECT_TRUE(page.contains(D + "only&nbsp;note</div>"));
    EXPECT_TRUE(page.contains(D + D + "&lt;n&gt;</div>"));
    // The form of this page ends after hd_cmrmevent; the rqct_plg pair belongs to the full
    // skeleton.
    EXPECT_TRUE(page.contains(R"(<input type="hidden"  id="hd_cmrmevent"></form>)"));
    EXPECT_FALSE(page.contains("rqct_plg"));
    EXPECT_TRUE(page.contains("bad input"));
    // Each set_ function writes its value before it clicks, so the field is filled when the click
    // arrives. The font size moves between 9 and 21: 20 still grows to 21, where fs > 20 stops it,
    // and 10 still shrinks to 9.
    EXPECT_TRUE(page.endsWith(
        "</body><script>function set_pm(pm){window.myform.hd_pmt.value=pm;window.myform.hd_event.click();}"
        "function set_scdg(pm){window.myform.hd_scdgmpt.value=pm;window.myform.hd_scdgevent.click();}"
        "function set_cmrm(pm){window.myform.hd_cmrm.value=pm;window.myform.hd_cmrmevent.click();}"
        "function to_scroll(){document.body.scrollTop=1000000;}"
        "function incFontSz(){var fs = parseInt(document.body.style.fontSize);if (fs > 20){  return; }fs = fs + 1;document.body.style.fontSize = fs + \"px\";}"
        "function decFontSz(){var fs = parseInt(document.body.style.fontSize);if (fs < 10){  return; }fs = fs - 1;document.body.style.fontSize = fs + \"px\";}"
        "function dftFontSz(){document.body.style.fontSize = \"12px\";}</script></html>"));
    // A null list is allowed: the body closes straight after the caption.
    const QString withCaption = TKXGoUtils::get_HtmlPageString_Boc(lang(), 1, 5, nullptr, false);
    EXPECT_TRUE(withCaption.contains(
        D + R"(<span style="color:#0000ff"><b>CC &nbsp;<font color="#800000">5</font>&nbsp;</b></span></div></body>)"));
    // Here the count comes first and the game second, the reverse of the page function: 5, 0
    // against 1, 5 above.
    EXPECT_EQ(TKXGoUtils::get_HtmlBocVYDgmNoteCap(lang(), 5, 0),
              D + R"(<span style="color:#0000ff"><b>Move &nbsp;<font color="#800000">5</font>&nbsp;</b></span></div>)");
}

TEST(ChatHtml, FullSkeletonHoldsThePageContract) {
    const QString page = TKXGoUtils::get_HtmlPageString();
    EXPECT_TRUE(page.startsWith(
        R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8" /><style type="text/css">.rwdacol{)"));
    // These ids are the names the script functions look up under window.myform, so renaming one
    // means changing both sides.
    EXPECT_TRUE(page.contains(
        R"(<form name="myform" id="myform"><input type="hidden" id="auto_scroll" onclick=to_scroll()><input type="hidden" id="inc_ftsize" onclick=incFontSz()>)"
        R"(<input type="hidden" id="dec_ftsize" onclick=decFontSz()><input type="hidden" id="dft_ftsize" onclick=dftFontSz()><input type="hidden" id="hd_pmt">)"
        R"(<input type="hidden"  id="hd_event"><input type="hidden" id="hd_scdgmpt"><input type="hidden"  id="hd_scdgevent"><input type="hidden" id="hd_cmrm">)"
        R"(<input type="hidden"  id="hd_cmrmevent"><input type="hidden" id="rqct_plg"><input type="hidden"  id="rqct_plgevent"></form></body><script>)"));
    EXPECT_TRUE(page.contains(
        ".cirmcol:hover{color:#0000ff; text-decoration:underline;font-weight:bold;}</style></head><body"));
    EXPECT_TRUE(
        page.contains("function set_ct_plg(pm){window.myform.rqct_plg.value=pm;window.myform.rqct_plgevent.click();}"));
    EXPECT_TRUE(page.endsWith("</script></html>"));
}

TEST(ChatHtml, VariationPageNumbersEveryVariation) {
    const QList<KXGO_VARYINFO> list{{"v1", ""}, {"v2", "a<b"}};
    const QString page = TKXGoUtils::get_HtmlTextFromGMVaryInfo("Var", &list);
    // The label is the position counted from 1. An empty note adds no row, so both tables close
    // right after the link of v1, while v2 gets a row with its escaped note.
    EXPECT_TRUE(
        page.contains(R"(<a  style=cursor:hand onclick=set_pm("v1")>Var-1</a></td></tr></table></td></tr></table>)"));
    EXPECT_TRUE(page.contains(R"(onclick=set_pm("v2")>Var-2</a>)"));
    EXPECT_TRUE(page.contains(R"(<tr><td><font size="2">a&lt;b </font></td></tr></table></td></tr></table>)"));
    // A null list still gives a complete page, the head directly followed by the bottom.
    EXPECT_EQ(TKXGoUtils::get_HtmlTextFromGMVaryInfo("Var", nullptr),
              TKXGoUtils::get_HtmlPageBocRMHeadString() + TKXGoUtils::get_HtmlPageBocRMBottomString());
}

TEST(ChatHtml, FacePicker) {
    const QString page = TKXGoUtils::get_HtmlPageFacesString("C:\\faces\\", 10, 5, 3, 4);
    // Ten faces, 5 to 14, in rows of four fill three rows with 12 cells, which leaves two blank
    // ones.
    EXPECT_EQ(page.count(R"(<td width="32">&nbsp;</td>)"), 2);
    EXPECT_EQ(page.count("<tr align=\"middle\""), 3);
    // Backslashes in the folder become slashes, because inside a script string a backslash would
    // start an escape. The second hover argument depends on the column: 2 for face 5 at the start
    // of the row, 1 for face 8 at its end.
    EXPECT_TRUE(page.contains(
        R"x(<td width="32"><img src="C:/faces/5.gif" width="30" height="30"  onmouseover='border=1;to_enter("C:/faces/5.gif","2")' onMouseout="border=0;to_leave()" onclick=set_pm("5")></td>)x"));
    EXPECT_TRUE(page.contains(R"(to_enter("C:/faces/8.gif","1"))"));
    EXPECT_TRUE(page.contains("set_pm(\"14\")"));
    EXPECT_FALSE(page.contains("set_pm(\"15\")"));
}

TEST(ChatHtml, SystemLines) {
    // Unlike the other system lines, this one comes without the surrounding division.
    EXPECT_EQ(TKXGoUtils::get_HtmlSystemInfoClipStr("m", "#800000", true),
              R"(<span style="font-size:1.0em;line-height:240%;color:#800000"><b>m</b></span>)");
    EXPECT_EQ(
        TKXGoUtils::get_HtmlSystemTipsString("h", "c"),
        D + R"(<span style="font-size:1.0em;color:red">h&nbsp; &gt;&nbsp; </span><span style="font-size:1.0em;color:blue">c</span></div>)");
    EXPECT_EQ(TKXGoUtils::get_HtmlSplitLineStr(),
              D + QString::fromUtf8(R"(<span style="font-size:1.0em;color:red"> ※※※※※※※※  </span></div>)"));
}

}  // namespace
