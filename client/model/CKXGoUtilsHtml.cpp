// Page skeletons and chat fragments of the web panes. Every value that comes
// from users or the server is escaped for the place it lands in: HTML text,
// attribute values, or the string argument of a click handler.
#include "CKXGoUtils.h"

#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"
#include "client/model/GameTypes.h"

namespace {

using platform::escapeHtml;

// The opening of a chat line.
const QString kLineOpen = QStringLiteral(R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%">)");
const QString kNameSpan = QStringLiteral(R"(<span style="color:blue;font-isze:1.0em;">)");
// Closes the anchor that nameLink leaves open and then the span of kNameSpan, in that order, so
// both must come before it in the line.
const QString kNameEnd = QStringLiteral("</a></span>&nbsp;&gt;&nbsp;");
// Leaves its span open; whoever uses it has to append the closing tag after the text.
const QString kPlainOpen = QStringLiteral(R"(&gt;<span style="font-size:1.0em;color:#630000">&nbsp;)");

const QString kHeadAndStyles = QStringLiteral(
    R"(<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8" /><style type="text/css">)"
    ".rwdacol{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;}"
    ".rwdacol:visited{color:#990000;cursor:hand;text-decoration:underline;font-weight:bold;}"
    ".rwdacol:hover{color:#CF0000;cursor:hand;text-decoration:underline;font-weight:bold;}"
    ".lotacol{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;}"
    ".lotacol:visited{color:#005600;cursor:hand;text-decoration:underline;font-weight:bold;}"
    ".lotacol:hover{color:#008600;cursor:hand;text-decoration:underline;font-weight:bold;}"
    ".cirmcol{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;}"
    ".cirmcol:visited{cursor:hand;color:#0000cc; text-decoration:underline;font-weight:bold;}"
    ".cirmcol:hover{color:#0000ff; text-decoration:underline;font-weight:bold;}"
    "</style></head>");

// The body tag stays open. The font size stands in the inline style because the font functions of
// the page script read and write it there.
const QString kChatBody = QStringLiteral(
    R"(<body width=100% bgcolor=#f8f8f8 align=left clientTop=0 clientLeft=0 style="{margin:3;line-height:170%;overflow:auto;font-size:12px;border:0;padding:0}">)");

// The form is left open so that a page can add further fields before closing it. The first four
// inputs run a script function when clicked. The others work in pairs, one holding a value and its
// event partner being clicked to announce it; the page gives those partners no handler, so the
// listener has to be attached from outside.
const QString kChatFormFields = QStringLiteral(R"(<form name="myform" id="myform">)"
                                               R"(<input type="hidden" id="auto_scroll" onclick=to_scroll()>)"
                                               R"(<input type="hidden" id="inc_ftsize" onclick=incFontSz()>)"
                                               R"(<input type="hidden" id="dec_ftsize" onclick=decFontSz()>)"
                                               R"(<input type="hidden" id="dft_ftsize" onclick=dftFontSz()>)"
                                               R"(<input type="hidden" id="hd_pmt">)"
                                               R"(<input type="hidden"  id="hd_event">)"
                                               R"(<input type="hidden" id="hd_scdgmpt">)"
                                               R"(<input type="hidden"  id="hd_scdgevent">)"
                                               R"(<input type="hidden" id="hd_cmrm">)"
                                               R"(<input type="hidden"  id="hd_cmrmevent">)");
// Needed by set_ct_plg, so a page that includes kFnSetCtPlg must include these fields inside the
// form as well.
const QString kContestFields = QStringLiteral(R"(<input type="hidden" id="rqct_plg">)"
                                              R"(<input type="hidden"  id="rqct_plgevent">)");

// The value is stored before the click, because click() runs its listeners at once and they would
// otherwise find the previous value. The other set_ functions keep the same order.
const QString kFnSetPm =
    QStringLiteral("function set_pm(pm){window.myform.hd_pmt.value=pm;window.myform.hd_event.click();}");
const QString kFnSetScdg =
    QStringLiteral("function set_scdg(pm){window.myform.hd_scdgmpt.value=pm;window.myform.hd_scdgevent.click();}");
const QString kFnSetCmrm =
    QStringLiteral("function set_cmrm(pm){window.myform.hd_cmrm.value=pm;window.myform.hd_cmrmevent.click();}");
const QString kFnSetCtPlg =
    QStringLiteral("function set_ct_plg(pm){window.myform.rqct_plg.value=pm;window.myform.rqct_plgevent.click();}");
// The number only has to exceed the height of the page: the browser limits scrollTop to the
// largest possible offset, which is the bottom.
const QString kFnToScroll = QStringLiteral("function to_scroll(){document.body.scrollTop=1000000;}");
// The limits are tested before the step, so the size can reach 21 and 9: 20 still grows to 21,
// where growing stops, and 10 still shrinks to 9, where shrinking stops.
const QString kFnFontSizes = QStringLiteral(
    R"(function incFontSz(){var fs = parseInt(document.body.style.fontSize);if (fs > 20){  return; }fs = fs + 1;document.body.style.fontSize = fs + "px";})"
    R"(function decFontSz(){var fs = parseInt(document.body.style.fontSize);if (fs < 10){  return; }fs = fs - 1;document.body.style.fontSize = fs + "px";})"
    R"(function dftFontSz(){document.body.style.fontSize = "12px";})");

// Opens two nested tables and stops inside the inner one, so the caller must supply the row and
// cell tags next.
const QString kVaryTables = QStringLiteral(
    R"(<table width="100%"><tr><td><table border="0" width="100%" align="left" cellspacing="0" cellpadding="0" style={font-size:12px;}>)");
// Closes the caller's cell and row, the inner table, and then the cell, row and table around it.
// It fits only after kVaryTables plus one opened row and cell.
const QString kVaryClose = QStringLiteral("</td></tr></table></td></tr></table>");

QString textOf(const platform::LanguageTexts& lang, const char* key) { return lang.text(QLatin1String(key)); }

// With needTrs false the text goes into the page as it is, so the caller must hand over finished
// HTML; with true it is plain text and gets converted.
QString chatText(const QString& text, bool needTrs) {
    return needTrs ? TKXGoUtils::get_HtmlTextFromMsgString(text) : text;
}

// The user's name link: set_pm with the user id, the escaped nick underlined.
QString nameLink(const QString& anchorOpen, const QString& usid, const QString& usnick) {
    // The onclick attribute has no quotes around it, so a blank or a closing angle bracket in the
    // id would end it early; htmlScriptArg turns both into escapes. The anchor stays open for
    // kNameEnd to close.
    return anchorOpen + QStringLiteral("style=cursor:hand onclick=set_pm(\"") + TKXGoUtils::htmlScriptArg(usid) +
           QStringLiteral("\")><u>") + escapeHtml(usnick) + QStringLiteral("</u>");
}

// Name, optional picture before it and optional level after it (the newer forms).
QString nameWithPicture(const QString& anchorOpen, const QString& usid, const QString& usnick,
                        const QString& uslevelstr, const QString& imgscr) {
    // imgscr is inserted as markup, for instance an image tag from get_HtmlOnlyIMGString, whereas
    // the level is plain text and is escaped. The level is added before kNameEnd closes the
    // anchor, so it belongs to the link without being underlined.
    QString out = kNameSpan;
    if (!imgscr.isEmpty()) out += imgscr + QStringLiteral("&nbsp;");
    out += nameLink(anchorOpen, usid, usnick);
    if (!uslevelstr.isEmpty()) out += QStringLiteral("&nbsp;") + escapeHtml(uslevelstr);
    return out + kNameEnd;
}

// Name with the level in brackets (the older forms).
QString nameWithLevel(const QString& usid, const QString& usnick, const QString& uslevelstr) {
    // The brackets appear even when the level is empty, unlike in nameWithPicture, which then
    // leaves the level out.
    return kNameSpan + nameLink(QStringLiteral("<a  "), usid, usnick) + QStringLiteral("&nbsp;&nbsp;(") +
           escapeHtml(uslevelstr) + u')' + kNameEnd;
}

// Also closes the div of the chat line, so it has to be the last piece of a line begun with
// kLineOpen. The caption is inserted as markup and must have been escaped by the caller.
QString diagramLink(const QString& scmid, const QString& caption) {
    return kNameSpan + QStringLiteral("<a  style=cursor:hand onclick=set_scdg(\"") + TKXGoUtils::htmlScriptArg(scmid) +
           QStringLiteral("\")>") + caption + QStringLiteral("</a></span></div>");
}

// A numbered diagram link of the broadcast lines.
QString boldDiagramLink(const platform::LanguageTexts& lang, const QString& scmid, int number) {
    // Like diagramLink it ends the line's div. The id appears in the click handler only; the
    // reader sees the number, so 3 gives a caption ending in "-3".
    return kNameSpan + QStringLiteral("<a  style=cursor:hand onclick=set_scdg(\"") + TKXGoUtils::htmlScriptArg(scmid) +
           QStringLiteral("\")><b> 【 ") + textOf(lang, "CAP_SCMDGM") + u'-' + QString::number(number) +
           QStringLiteral(" 】</b></a></span></div>");
}

// For the id A12 the caption is the language text followed by "-A12", in round brackets. The id is
// escaped here because diagramLink inserts captions unchanged.
QString olderDiagramCaption(const platform::LanguageTexts& lang, const QString& scmid) {
    return QStringLiteral(" ( ") + textOf(lang, "CAP_SCMDGM") + u'-' + escapeHtml(scmid) + QStringLiteral(" )");
}

// Differs from the older caption by a colon before the id and by the game's name in a second pair
// of brackets. Both values are escaped here, as diagramLink expects.
QString hallDiagramCaption(const platform::LanguageTexts& lang, const QString& scmid, const QString& gameCaption) {
    return QStringLiteral("  ( ") + textOf(lang, "CAP_SCMDGM") + QStringLiteral(" : ") + escapeHtml(scmid) +
           QStringLiteral(" )【 * ") + escapeHtml(gameCaption) + QStringLiteral(" * 】");
}

// Takes a note already converted to HTML and closes the span that kPlainOpen begins.
QString ownerNote(const QString& note) { return kPlainOpen + note + QStringLiteral("</span>"); }

}  // namespace

QString TKXGoUtils::htmlScriptArg(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // Letters and digits beyond ASCII pass unchanged. A character outside the 16-bit range
        // arrives as two surrogates, neither of which is a letter or number, so both are escaped
        // and the script joins them again.
        const bool plain = (u < 0x80 && (c.isLetterOrNumber() || u == u'@' || u == u'.' || u == u'_' || u == u'-')) ||
                           (u >= 0x80 && c.isLetterOrNumber());
        if (plain)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// The contest fields go in before the form is closed, since set_ct_plg looks them up through
// window.myform. The script follows the body, which works because the handlers look up their
// functions only when they fire.
QString TKXGoUtils::get_HtmlPageString() {
    return kHeadAndStyles + kChatBody + kChatFormFields + kContestFields + QStringLiteral("</form></body><script>") +
           kFnSetPm + kFnSetScdg + kFnSetCmrm + kFnSetCtPlg + kFnToScroll + kFnFontSizes +
           QStringLiteral("</script></html>");
}

// Builds a complete page with the diagrams already in it: a heading if stidx is above zero, one
// block per present entry, and a closing tip if isregt is set. A null dgmlist simply gives no
// blocks. The contest fields and their function are left out together.
QString TKXGoUtils::get_HtmlPageString_Boc(const platform::LanguageTexts& lang, int chesstype, int stidx,
                                           const QList<std::optional<TKXBocDgmLine>>* dgmlist, bool isregt) {
    QString page = kHeadAndStyles + kChatBody + kChatFormFields + QStringLiteral("</form>");
    if (stidx > 0) page += get_HtmlBocVYDgmNoteCap(lang, stidx, chesstype);
    if (dgmlist) {
        int n = 0;
        for (const auto& entry : *dgmlist) {
            // Counted before the empty entries are skipped, so a link carries its position in the
            // list: with the second of three entries missing, the links read 1 and 3.
            ++n;
            if (!entry) continue;
            const QString note = get_HtmlTextFromMsgString(entry->sdgm_note);
            // Without position data there is nothing to open, so only the note is shown. Otherwise
            // two divs are opened: the inner one ends after the note, and the outer one is ended
            // by boldDiagramLink.
            if (entry->sdgm_qpinfo.isEmpty())
                page += kLineOpen + note + QStringLiteral("</div>");
            else
                page +=
                    kLineOpen + kLineOpen + note + QStringLiteral("</div>") + boldDiagramLink(lang, entry->sdgm_id, n);
        }
    }
    // The tip has no head text, so the line starts directly with the arrow sign.
    if (isregt) page += get_HtmlSystemTipsString(QString(), textOf(lang, "BOC_VYIPTERROR"));
    return page + QStringLiteral("</body><script>") + kFnSetPm + kFnSetScdg + kFnSetCmrm + kFnToScroll + kFnFontSizes +
           QStringLiteral("</script></html>");
}

// Returns an unfinished page whose body is still open. Content goes after it, and
// get_HtmlPageBocRMBottomString must come last. The form has just the fields that set_pm and
// to_scroll work with.
QString TKXGoUtils::get_HtmlPageBocRMHeadString() {
    return kHeadAndStyles + QStringLiteral(
                                "<body width=100% bgcolor=#f8f8f8 align=left clientTop=0 clientLeft=0 "
                                "style={margin:3;line-height:150%;overflow:auto;font-size:12px;border:0;padding:0}>"
                                "<form name='myform'>"
                                R"(<input type="hidden" id='auto_scroll' onclick=to_scroll()>)"
                                R"(<input type="hidden" id='hd_pmt'>)"
                                "<input type='hidden'  id='hd_event'></form>");
}

// Supplies only the two functions that the matching head's fields and the set_pm links need; a
// set_scdg link placed between the two would find no function.
QString TKXGoUtils::get_HtmlPageBocRMBottomString() {
    return QStringLiteral("</body><script>") + kFnSetPm + kFnToScroll + QStringLiteral("</script></html>");
}

// Wraps the variations in the head and bottom strings. A null list yields a page without entries.
// varyhintstr is inserted as markup, not converted like the variation texts.
QString TKXGoUtils::get_HtmlTextFromGMVaryInfo(const QString& varyhintstr, const QList<KXGO_VARYINFO>* varypmts) {
    QString page = get_HtmlPageBocRMHeadString();
    if (varypmts) {
        int n = 0;
        for (const KXGO_VARYINFO& vary : *varypmts) {
            // Text and link are independent: an entry with both gives two blocks, the text first,
            // and an entry with neither gives none.
            if (!vary.vary_text.isEmpty())
                page += kVaryTables + QStringLiteral(R"(<tr><td><font size="2">)") +
                        get_HtmlTextFromMsgString(vary.vary_text) + QStringLiteral(" </font>") + kVaryClose;
            // Advances for entries without an id too, so the number shown is the place in the
            // list: if only the first and third have ids, the links end in -1 and -3.
            ++n;
            if (!vary.vary_id.isEmpty())
                page += kVaryTables + QStringLiteral(R"(<tr><td><font size="2"><font color=blue><a  )") +
                        QStringLiteral("style=cursor:hand onclick=set_pm(\"") + htmlScriptArg(vary.vary_id) +
                        QStringLiteral("\")>") + varyhintstr + u'-' + QString::number(n) + QStringLiteral("</a>") +
                        kVaryClose;
        }
    }
    return page + get_HtmlPageBocRMBottomString();
}

// The face page does not share the chat styles or form. The body stays open until
// get_HtmlPageFacesBottomString, whose set_pm finds the two hidden fields by their ids.
QString TKXGoUtils::get_HtmlPageFacesHeadString() {
    return QStringLiteral(R"(<html><head><meta http-equiv="Content-Type" content="text/html;"/></head>)"
                          "<body bgcolor=#aa88cc align=left clientTop=0 clientLeft=0 "
                          "style={margin:0;overflow:auto;font-size:12px;border:0;padding:0}>"
                          R"(<form name="myform">)"
                          R"(<input type="hidden" id='auto_scroll' onclick=to_scroll()>)"
                          R"(<input type="hidden" id="hd_pmt">)"
                          R"(<input type='hidden'  id="hd_event">)"
                          "</form>");
}

// Adds the single preview box that all faces share, hidden at first, and the functions the cells
// call: to_enter loads a picture into the box and shows it, to_leave hides it, and set_pm reports
// the chosen face.
QString TKXGoUtils::get_HtmlPageFacesBottomString() {
    return QStringLiteral(
        R"(<div id="s_show" style={display:none;background:#eeeeee;position:absolute;width:50;height:50}  width="50" height="50">)"
        R"(<img id="s_img" border="1" width="50" height="50"></div>)"
        "</body><script>"
        R"(function set_pm(pm){var h_pmt = document.getElementById("hd_pmt");h_pmt.value=pm;var h_evt = document.getElementById("hd_event");h_evt.click();})"
        R"(function to_enter(par1,par2){var img_ctrl = document.getElementById("s_img");img_ctrl.src = par1;var  divs = document.getElementById("s_show");topp = 0;leftt = 0;if (par2==2)leftt = document.body.clientWidth - divs.width-6;divs.style.top = topp;divs.style.left = leftt;divs.style.display = "block";})"
        R"(function to_leave(){var divs = document.getElementById("s_show");divs.style.display = "none";})"
        "</script></html>");
}

// Lays out tbrownm by tbcolnm cells row by row. With facecount 5, namebg 100, 2 rows and 3
// columns, the cells show 100.gif to 104.gif and the sixth stays blank. Faces beyond rows times
// columns are not shown.
QString TKXGoUtils::get_HtmlPageFacesString(const QString& imgdir, int facecount, int namebg, int tbrownm,
                                            int tbcolnm) {
    QString page = get_HtmlPageFacesHeadString() +
                   QStringLiteral(
                       "<div style={display:block;left:2;top:2;position:absolute}>"
                       R"(<table align="left" width=196 border="0" cellspacing="1" cellpading="0" bgcolor="#aaaaaa">)");
    int i = 0;
    for (int row = 0; row < tbrownm; ++row) {
        page += QStringLiteral(R"(<tr align="middle" height="32" bgcolor="#EEEEEE">)");
        // i runs on across the rows. It is advanced in the loop header, so the continue for a
        // blank cell counts that cell as well.
        for (int col = 0; col < tbcolnm; ++col, ++i) {
            if (i >= facecount) {
                page += QStringLiteral(R"(<td width="32">&nbsp;</td>)");
                continue;
            }
            // The same number names the picture file and is what a click passes to set_pm.
            const int k = namebg + i;
            // Backslashes of a folder path become slashes, since the path is used as an image
            // address and inside a script string, where a backslash would begin an escape. The
            // explicit QString turns the concatenation into a real string that replace can change.
            const QString path = QString(imgdir + QString::number(k) + QStringLiteral(".gif")).replace(u'\\', u'/');
            // The three left columns pass 2, asking to_enter for the right side, and the others
            // pass 1 for the left, so that the preview appears away from the face under the mouse.
            const QString side = col < 3 ? QStringLiteral("2") : QStringLiteral("1");
            // The path lands in two places, the src attribute and a script string in the mouse
            // handler, and each gets its own kind of escaping. The number given to set_pm consists
            // of digits and needs none.
            page += QStringLiteral(R"(<td width="32"><img src=")") + escapeHtml(path) +
                    QStringLiteral(R"(" width="30" height="30"  onmouseover='border=1;to_enter(")") +
                    platform::escapeScriptString(path) + QStringLiteral(R"(",")") + side +
                    QStringLiteral(R"x(")' onMouseout="border=0;to_leave()" onclick=set_pm(")x") + QString::number(k) +
                    QStringLiteral(R"x(")></td>)x");
        }
        page += QStringLiteral("</tr>");
    }
    return page + QStringLiteral("</table></div>") + get_HtmlPageFacesBottomString();
}

// The line breaks are converted after the escaping; done earlier, the br tags would be escaped and
// shown as text.
QString TKXGoUtils::get_HtmlTextFromMsgString(const QString& msgtext) {
    return get_HtmlTextFromMsgString_New(msgtext).replace(u'\n', QStringLiteral("<br>"));
}

// Leaves line breaks as they are, which a browser shows as a blank; that is the difference from
// get_HtmlTextFromMsgString. Escaping comes before the blanks are replaced, or the ampersand of
// each &nbsp; would be escaped too. "a <b" becomes a&nbsp;&lt;b.
QString TKXGoUtils::get_HtmlTextFromMsgString_New(const QString& msgtext) {
    return escapeHtml(msgtext).replace(u' ', QStringLiteral("&nbsp;"));
}

QString TKXGoUtils::get_HtmlUsTextMsgString(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                            const QString& ustext, bool need_trs) {
    return kLineOpen + nameWithLevel(usid, usnick, uslevelstr) + chatText(ustext, need_trs) + QStringLiteral("</div>");
}

// The group form has neither level nor picture, so it joins the name pieces itself instead of
// using one of the two name helpers.
QString TKXGoUtils::get_HtmlUsTextMsgString_InGroup(const QString& usid, const QString& usnick, const QString& ustext,
                                                    bool need_trs) {
    return kLineOpen + kNameSpan + nameLink(QStringLiteral("<a  "), usid, usnick) + kNameEnd +
           chatText(ustext, need_trs) + QStringLiteral("</div>");
}

// ismng affects only the message, which turns red and bold; the name looks the same for everyone.
// The text is converted before it is wrapped, so the added tags are not escaped.
QString TKXGoUtils::get_HtmlUsTextMsgString_New(const QString& usid, const QString& usnick, const QString& uslevelstr,
                                                const QString& ustext, bool ismng, const QString& imgscr,
                                                bool need_trs) {
    const QString t = chatText(ustext, need_trs);
    return kLineOpen + nameWithPicture(QStringLiteral("<a  "), usid, usnick, uslevelstr, imgscr) +
           (ismng ? QStringLiteral(R"(<span style="color:red;"><b>)") + t + QStringLiteral("</b></span></div>")
                  : t + QStringLiteral("</div>"));
}

// A line without a sender. The span closed here is the one kPlainOpen began.
QString TKXGoUtils::get_HtmlTextMsgString(const QString& msgtext, bool need_trs) {
    return kLineOpen + kPlainOpen + chatText(msgtext, need_trs) + QStringLiteral("</span></div>");
}

// With issclRmOwner set, the line shows the note alone, and usid, usnick and uslevelstr are not
// used. diagramLink closes the line, so no closing div is added here.
QString TKXGoUtils::get_HtmlUsScmDgmMsgString(const platform::LanguageTexts& lang, const QString& scmid,
                                              const QString& usid, const QString& usnick, const QString& uslevelstr,
                                              const QString& scmnote, bool issclRmOwner) {
    const QString n = get_HtmlTextFromMsgString(scmnote);
    return kLineOpen + (issclRmOwner ? ownerNote(n) : nameWithLevel(usid, usnick, uslevelstr) + n) +
           diagramLink(scmid, olderDiagramCaption(lang, scmid));
}

QString TKXGoUtils::get_HtmlUsScmDgmMsgString_New(const platform::LanguageTexts& lang, const QString& scmid,
                                                  const QString& usid, const QString& usnick, const QString& uslevelstr,
                                                  const QString& scmnote, const QString& imgscr, bool issclRmOwner) {
    // This form uses the conversion that keeps line breaks unconverted, so a note of several lines
    // runs on in one, where the older form breaks it.
    const QString n = get_HtmlTextFromMsgString_New(scmnote);
    return kLineOpen +
           (issclRmOwner ? ownerNote(n)
                         : nameWithPicture(QStringLiteral("<a "), usid, usnick, uslevelstr, imgscr) + n) +
           diagramLink(scmid, olderDiagramCaption(lang, scmid));
}

// scmid is used twice, escaped as HTML in the visible caption and as a script string in the click
// handler. Line breaks in the note are not turned into br tags here, while the hall form below
// does convert them.
QString TKXGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(const platform::LanguageTexts& lang, const QString& scmid,
                                                     const QString& usid, const QString& usnick, const QString& scmnote,
                                                     const QString& chstypeCaption) {
    return kLineOpen + kNameSpan + nameLink(QStringLiteral("<a  "), usid, usnick) + kNameEnd +
           get_HtmlTextFromMsgString_New(scmnote) + diagramLink(scmid, hallDiagramCaption(lang, scmid, chstypeCaption));
}

QString TKXGoUtils::get_HtmlUsScmDgmMsgString_InHall(const platform::LanguageTexts& lang, const QString& scmid,
                                                     const QString& usid, const QString& usnick, const QString& scmnote,
                                                     const QString& chstypeCaption, const QString& uslevelstr,
                                                     const QString& imgscr) {
    return kLineOpen + nameWithPicture(QStringLiteral("<a "), usid, usnick, uslevelstr, imgscr) +
           get_HtmlTextFromMsgString(scmnote) + diagramLink(scmid, hallDiagramCaption(lang, scmid, chstypeCaption));
}

// Gives one diagram line as a fragment for an existing page, which must define set_scdg because
// the link calls it. dgmidx is just the number shown; the click passes scmid.
QString TKXGoUtils::get_HtmlBocVYDgmShow(const platform::LanguageTexts& lang, int dgmidx, const QString& scmid,
                                         const QString& scmnote) {
    return kLineOpen + get_HtmlTextFromMsgString(scmnote) + boldDiagramLink(lang, scmid, dgmidx);
}

QString TKXGoUtils::get_HtmlBocVYDgmNoteCap(const platform::LanguageTexts& lang, int stidx, int chesstype) {
    // Any type other than the two tested falls back to the GO text, so an unknown value still gets
    // a caption.
    const char* key = chesstype == kChessTypeCChess   ? "BOC_VYDGMNTCAP_CC"
                      : chesstype == kChessTypeIChess ? "BOC_VYDGMNTCAP_IC"
                                                      : "BOC_VYDGMNTCAP_GO";
    // The number is filled in together with its font tags, so the finished caption must not be
    // escaped afterwards; the tags would then show up as text.
    const QString caption = platform::fillPlaceholders(
        textOf(lang, key),
        {QStringLiteral(R"(&nbsp;<font color="#800000">)") + QString::number(stidx) + QStringLiteral("</font>&nbsp;")});
    return kLineOpen + QStringLiteral(R"(<span style="color:#0000ff"><b>)") + caption +
           QStringLiteral("</b></span></div>");
}

QString TKXGoUtils::get_HtmlBocVYDgmOnlyText(const QString& stxt) {
    return kLineOpen + get_HtmlTextFromMsgString(stxt) + QStringLiteral("</div>");
}

// msg is inserted as markup and has to be converted by the caller if it is plain text. msgcolor is
// escaped because it lands inside the quoted style attribute.
QString TKXGoUtils::get_HtmlSystemInfoString(const QString& msg, const QString& msgcolor) {
    return QStringLiteral(
               R"(<div width="100%" align="left" style="line-height:240%"><span style="font-size:1.0em;color:)") +
           escapeHtml(msgcolor) + QStringLiteral(R"(">)") + msg + QStringLiteral("</span></div>");
}

// The same text without the surrounding div, so several pieces can stand side by side in one line.
// Here too msg is taken as markup.
QString TKXGoUtils::get_HtmlSystemInfoClipStr(const QString& msg, const QString& msgcolor, bool isbold) {
    return QStringLiteral(R"(<span style="font-size:1.0em;line-height:240%;color:)") + escapeHtml(msgcolor) +
           QStringLiteral(R"(">)") +
           (isbold ? QStringLiteral("<b>") + msg + QStringLiteral("</b></span>") : msg + QStringLiteral("</span>"));
}

// Both parts are inserted as markup. The arrow sign belongs to the red head part and appears even
// when tipshead is empty.
QString TKXGoUtils::get_HtmlSystemTipsString(const QString& tipshead, const QString& tipscont) {
    return kLineOpen + QStringLiteral(R"(<span style="font-size:1.0em;color:red">)") + tipshead +
           QStringLiteral(R"(&nbsp; &gt;&nbsp; </span><span style="font-size:1.0em;color:blue">)") + tipscont +
           QStringLiteral("</span></div>");
}

QString TKXGoUtils::get_HtmlSplitLineStr() {
    return kLineOpen + QStringLiteral(R"(<span style="font-size:1.0em;color:red"> ※※※※※※※※  </span></div>)");
}

// Returns the bare image tag, centred vertically on the text, so it can be passed as imgscr to the
// chat line functions. The address is escaped because it stands in a quoted attribute.
QString TKXGoUtils::get_HtmlOnlyIMGString(const QString& imgurl, bool noborder) {
    return QStringLiteral(R"(<img src=")") + escapeHtml(imgurl) +
           (noborder ? QStringLiteral(R"(" border="0" style="vertical-align:middle">)")
                     : QStringLiteral(R"(" border="1" style="vertical-align:middle">)"));
}
