/*
 * Builds the HTML fragments for notices about contests, games, groups and rooms, and returns them
 * as strings without showing them. A typical method fetches a language text by key, fills its
 * numbered placeholders with values already dressed as markup, and wraps the result in a frame
 * that sets colour and line height. Plain values are escaped while they are dressed, since the
 * filling and framing steps take their input as markup. The context supplies the texts, the
 * program folder and optional callbacks.
 */
#include "CKXWebMsgUtil.h"

#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

namespace {

using platform::escapeHtml;

// The position in args is the placeholder number: the first entry replaces "%1%", the second
// "%2%". Entries go in as markup, so each must be escaped or built from escaped parts beforehand.
QString fill(QString text, const QStringList& args) { return platform::fillPlaceholders(std::move(text), args); }

// Like red(), branch(), plainbold(), typespan() and maroon(), this escapes its argument, so pass
// plain text; markup or text escaped earlier would show up as characters.
QString bold(const QString& x) { return QStringLiteral("<b>&nbsp;") + escapeHtml(x) + QStringLiteral("&nbsp;</b>"); }
QString red(const QString& x) {
    return QStringLiteral(R"(&nbsp;<b><font color="#ff0000">)") + escapeHtml(x) + QStringLiteral("</font></b>&nbsp;");
}
QString branch(const QString& x) {
    return QStringLiteral(R"(&nbsp;<font style="color:#AA0000"><b>)") + escapeHtml(x) +
           QStringLiteral("</b></font>&nbsp;");
}
QString plainbold(const QString& x) {
    return QStringLiteral("&nbsp;<b>") + escapeHtml(x) + QStringLiteral("</b>&nbsp;");
}
// Does not escape x: callers pass formatted numbers or a language text.
QString count(const QString& x) {
    return QStringLiteral(R"(【&nbsp;<b><font color="#7a1010">)") + x + QStringLiteral("</font></b>&nbsp;】");
}
QString gcount(const QString& x) {
    return QStringLiteral(R"(【&nbsp;<font color="#7a1010"><b>)") + x + QStringLiteral("</font></b>&nbsp;】");
}
QString typespan(const QString& x) {
    return QStringLiteral(R"(<span style="font-size:1.1em;"><b>)") + escapeHtml(x) + QStringLiteral("</b></span>");
}
QString maroon(const QString& x) {
    return QStringLiteral(R"(<font color="#800000"><b>)") + escapeHtml(x) + QStringLiteral("</b></font>");
}
QString money(const QString& digits) { return TKXGoUtils::to_splitMoneyStr(digits); }

const char* const kSpans[] = {
    R"(<span style="font-size:1.0em;color:#174893">)", R"(<span style="font-size:1.0em;color:#AA0000">)",
    R"(<span style="font-size:1.1em;color:#AA0000">)", R"(<span style="font-size:1.1em;color:#800000">)",
    R"(<span style="font-size:1.1em;color:#174893">)"};

// Frame N with span S1..S5.
QString frameN(int span, const QString& text) {
    return QStringLiteral(R"(<div width="100%" align="left" style="line-height:180%">)") +
           QString::fromUtf8(kSpans[span - 1]) + text + QStringLiteral("</span></div>");
}
QString frameG(const QString& text) {
    return QStringLiteral(
               R"(<div width="100%" align="left" style="line-height:240%"><span style="font-size:1.1em;color:#000000">)") +
           text + QStringLiteral("</span></div>");
}

// color carries its own "#" here, whereas winner() and place() add it themselves.
QString coloured(const char* color, int n) {
    return QStringLiteral(R"(<b>&nbsp;<font color=")") + QLatin1String(color) + QStringLiteral("\">") +
           QString::number(n) + QStringLiteral("</font>&nbsp;</b>");
}

// The first letter of color also decides the spacing: "AA0000" gets no blank after the opening
// bracket, "0000AA" gets one. Changing a colour can therefore change the text as well.
QString winner(const char* color, const TKXWebMsgEntrant& us) {
    return QStringLiteral(R"(&nbsp;<b><font style="font-size:1.2em;color:#)") + QLatin1String(color) +
           QStringLiteral("\"> 【") + (color[0] == 'A' ? QString() : QStringLiteral(" ")) +
           escapeHtml(us.csmctuser_nick) + QStringLiteral(" ( ID=") + escapeHtml(us.csmctuser_id) +
           QStringLiteral(") 】</font></b>");
}

// caption is inserted unescaped, so it has to be a language text or markup. doubleSpace adds a
// blank inside the tag, which alters the string but not what the page shows.
QString place(const char* color, const QString& caption, bool doubleSpace) {
    return QStringLiteral("&nbsp;<b><font ") + (doubleSpace ? QStringLiteral(" ") : QString()) +
           QStringLiteral("style=\"font-size:1.2em;color:#") + QLatin1String(color) + QStringLiteral("\">") + caption +
           QStringLiteral("</font></b>");
}

}  // namespace

TKXWebMsgUtil::TKXWebMsgUtil(Context ctx) : ctx_(std::move(ctx)) {}

QString TKXWebMsgUtil::text(const char* key) const { return ctx_.lang.text(QLatin1String(key)); }

// The amount is inserted as it was given, while getCancelScrCntHtmlStr() first runs it through
// money().
QString TKXWebMsgUtil::getCancelDBScrCntHtmlStr(const QString& chsstr, const QString& cntpstr, const QString& mnyctstr,
                                                const QString& mnytpestr) const {
    return frameN(1,
                  fill(text("CNTWSG_CNLANYCNT"), {bold(chsstr), bold(cntpstr), red(mnyctstr), escapeHtml(mnytpestr)}));
}

QString TKXWebMsgUtil::getCancelScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr,
                                              const QString& mnytpestr) const {
    return frameN(1, fill(text("CNTWSG_CNLSCRCNT"), {bold(chsstr), red(money(mnyctstr)), escapeHtml(mnytpestr)}));
}

// The contest is "%1%" and the game "%2%" here, the reverse of the messages that carry an amount.
QString TKXWebMsgUtil::getCntCnlRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr) const {
    return frameN(1, fill(text("CNTWSG_CNLANYCNT_NT"), {bold(cntpstr), escapeHtml(chsstr)}));
}

QString TKXWebMsgUtil::getCntRgsHtmlStr_Nt(const QString& chsstr, const QString& cntpstr) const {
    return frameN(2, fill(text("CNTWSG_RGSANYCNT_NT"), {bold(cntpstr), escapeHtml(chsstr)}));
}

QString TKXWebMsgUtil::getPtpDBScrCntHtmlStr(const QString& chsstr, const QString& cntpstr, const QString& mnyctstr,
                                             const QString& mnytpestr) const {
    return frameN(2,
                  fill(text("CNTWSG_RGSANYCNT"), {bold(chsstr), bold(cntpstr), red(mnyctstr), escapeHtml(mnytpestr)}));
}

// Returns the sentence about free places, or nothing when no count is known. With 3 registered of
// 8 it names 3 and 5; from 8 upwards it gives the full text, so the remainder shown is at least 1.
QString TKXWebMsgUtil::countTail(int rgscount, int fullusct) const {
    if (rgscount <= 0) return {};
    if (rgscount < fullusct)
        return fill(text("ZKCNT_MSG_PSSCRREGCUNT"),
                    {count(QString::number(rgscount)), count(QString::number(fullusct - rgscount))});
    return count(text("ZKCNT_MSG_SCRREGUSFULL"));
}

QString TKXWebMsgUtil::getPtpScrCntHtmlStr(const QString& chsstr, const QString& mnyctstr, const QString& mnytpestr,
                                           int rgscount, int fullusct) const {
    // The tail is added after the filling, so it needs no placeholder in the language text and
    // vanishes when countTail() returns nothing.
    return frameN(2, fill(text("CNTWSG_APPSCRCNTOK"), {bold(chsstr), red(money(mnyctstr)), escapeHtml(mnytpestr)}) +
                         countTail(rgscount, fullusct));
}

QString TKXWebMsgUtil::getPtpScrCntHtmlStr_SDMNY(int sysusidallct, int sysusidrmct, int sysallsdct, int sysnowsdct,
                                                 int rgscount, int fullusct) const {
    // The first two numbers appear in red and the last two in blue; their order must match "%1%"
    // to "%4%" of the text.
    return frameN(
        3, fill(text("ZKCNT_USCNTMNY_PSSCRSYSSD"), {coloured("#ff0000", sysusidallct), coloured("#ff0000", sysusidrmct),
                                                    coloured("#0000ff", sysallsdct), coloured("#0000ff", sysnowsdct)}) +
               countTail(rgscount, fullusct));
}

QString TKXWebMsgUtil::getGrpScrCntAppOkHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                             const QString& mnytp, const QStringList& uslist, int rgscount,
                                             int allndct) const {
    // Each nick is escaped on its own because the joined list goes into "%5%" as markup. An empty
    // list leaves that place empty.
    QString members;
    for (const QString& nick : uslist)
        members += QStringLiteral(R"(【&nbsp;<font style="color:#000080"><b>)") + escapeHtml(nick) +
                   QStringLiteral("</b></font>&nbsp;】");
    // Differs from countTail(): a count of 0 selects the full text here. Any other count is shown
    // with the remainder, 3 of 8 giving 3 and 5, so allndct must not be below rgscount.
    const QString tail = rgscount == 0
                             ? QStringLiteral(R"(<b>&nbsp;<font color="#7a1010">)") + text("ZKCNT_MSG_SCRREGUSFULL") +
                                   QStringLiteral("</font>&nbsp;</b>")
                             : fill(text("ZKCNT_MSG_GPSCRREGCUNT"),
                                    {gcount(QString::number(rgscount)), gcount(QString::number(allndct - rgscount))});
    return frameN(4, fill(text("CNTWSG_APPGRPSCRCNTOK"),
                          {branch(bchname), plainbold(chesstype), red(money(mnyct)), escapeHtml(mnytp), members}) +
                         QStringLiteral("<br>") + tail);
}

QString TKXWebMsgUtil::getGrpScrCntCancelHtml(const QString& bchname, const QString& chesstype, const QString& mnyct,
                                              const QString& mnytp) const {
    // Uses the same first four placeholders as the group's registration notice, so the two
    // language texts number their values alike.
    return frameN(5, fill(text("CNTWSG_CNLGRPSCRCNT"),
                          {branch(bchname), plainbold(chesstype), red(money(mnyct)), escapeHtml(mnytp)}));
}

QString TKXWebMsgUtil::getGrpHtmlStr_RkMnyMnger(const QString& usid, const QString& usnick) const {
    return frameG(fill(text("USGP_MNY_MNYMNGERVKWEB"), {maroon(usnick), escapeHtml(usid)}));
}

QString TKXWebMsgUtil::getGrpHtmlStr_SdMnyToGrp(const QString& usid, const QString& usnick, const QString& mnytp,
                                                const QString& mnyct, const QString& rmark, const QString& nowct,
                                                const QString& cmsnct) const {
    Q_UNUSED(usid);
    Q_UNUSED(nowct);
    // "%2%" is not filled: it stays in the text as it is.
    const QString t =
        fill(text("USGP_MNY_SDMNYWEBSTR"),
             {maroon(usnick), QStringLiteral("%2%"),
              QStringLiteral(R"(<font color="#000080"><b>)") + escapeHtml(money(mnyct)) + QStringLiteral("</b></font>"),
              escapeHtml(mnytp),
              QStringLiteral(R"(<font color="#008000"><b>)") + escapeHtml(rmark) + QStringLiteral("</b></font>")});
    // The commission sentence is a separate text with its own numbering, so it is filled on its
    // own and then appended; cmsnct is its "%1%".
    return frameG(t + fill(text("MNY_COMMSIN"), {escapeHtml(money(cmsnct))}));
}

// Uses a text without a placeholder, so no contest type is mentioned.
QString TKXWebMsgUtil::get_GmReadySysInfo() const { return frameN(2, text("GAME_RDYSYSTP")); }
QString TKXWebMsgUtil::get_GmReadySysInfo(const QString& ctpstr) const {
    return frameN(2, fill(text("GAME_RDYSYSTP_CTP"), {typespan(ctpstr)}));
}
// Has no text of its own: it reuses the variant with a type and passes an empty one, which leaves
// an empty span in the sentence.
QString TKXWebMsgUtil::get_GmCnlRdySysInfo() const { return get_GmCnlRdySysInfo(QString()); }
QString TKXWebMsgUtil::get_GmCnlRdySysInfo(const QString& ctpstr) const {
    return frameN(1, fill(text("GAME_CLDSYSTP"), {typespan(ctpstr)}));
}
// Readiness gets the red frame 2 and its withdrawal the blue frame 1, through the two methods
// called here.
QString TKXWebMsgUtil::get_GmRdyOrCnlSysInfo(const QString& ctpstr, bool isrdy) const {
    return isrdy ? get_GmReadySysInfo(ctpstr) : get_GmCnlRdySysInfo(ctpstr);
}

QString TKXWebMsgUtil::get_PSJSReadyGameOk(const QString& showstr) const { return frameG(escapeHtml(showstr)); }

QString TKXWebMsgUtil::get_PSJSLastGmOverChpIf(const QString& cntshowstr, const TKXWebMsgEntrant& us1,
                                               const TKXWebMsgEntrant& us2) const {
    // The second winner counts only with both an id and a nick; if either is empty, the one-winner
    // text is used.
    const bool two = !us2.csmctuser_id.isEmpty() && !us2.csmctuser_nick.isEmpty();
    // The one-winner text leaves "%4%" and "%5%" as they are.
    QStringList values{QStringLiteral("&nbsp;&nbsp;<b>") + escapeHtml(cntshowstr) + QStringLiteral("</b>"),
                       QStringLiteral("&nbsp;") + winner("AA0000", us1), place("FF0000", text("ZKGM_WINNAME_1"), true)};
    // Extends the list to five entries, so the second winner becomes "%4%" and the caption of that
    // place "%5%".
    if (two) values << winner("0000AA", us2) << place("0000FF", text("ZKGM_WINNAME_2"), false);
    const QString t = fill(text(two ? "ZKCNT_MSG_PSJSCHPWEB2" : "ZKCNT_MSG_PSJSCHPWEB1"), values);
    const QString rule = QStringLiteral(R"(<br><hr color="#173706" style="width:100%;height:3px;">)");
    // The same rule goes before and after the block, setting the result apart from neighbouring
    // messages.
    return rule +
           QStringLiteral(
               R"(<br><div width="100%" align="left" style="line-height:180%"><span style="font-size:1.1em;color:#CE0005">)") +
           t + QStringLiteral("</span></div>") + rule;
}

QString TKXWebMsgUtil::get_UsNowScrChg(int chstype, int nowscr) const {
    // Without the callback the caption stays empty and the score is still reported.
    const QString caption = ctx_.chessTypeCaption ? ctx_.chessTypeCaption(chstype) : QString();
    return frameN(
        4, fill(text("ZKCNT_USSCOR_CHGNOW"), {QStringLiteral(R"(【&nbsp;<font style="color:#AA0000"><b> )") +
                                                  escapeHtml(caption) + QStringLiteral("</b></font>&nbsp;】"),
                                              QStringLiteral(R"(<b><font style="font-size:1.2em;color:#ff0000">)") +
                                                  QString::number(nowscr) + QStringLiteral("</font></b>")}));
}

// msg and imgurl are escaped, the latter because it sits inside the src attribute. color goes
// straight into the style, so pass a fixed colour name.
QString TKXWebMsgUtil::iconNotice(const char* color, const QString& msg, const QString& imgurl) const {
    return QStringLiteral(
               R"(<div width="100%" align="left" style="font-size:1.0em;line-height:200%"><span style="font-size:1.1em;color:)") +
           QLatin1String(color) + QStringLiteral(R"(;line-height:150%;vertical-align:text-bottom"><b><img src=")") +
           escapeHtml(imgurl) + QStringLiteral(R"(" border="0">&nbsp;&nbsp;)") + escapeHtml(msg) +
           QStringLiteral(R"(</b></span><hr width="96%" align="center"></div>)");
}

// Appends the path directly, so programFolder must end with a separator.
QString TKXWebMsgUtil::facesPath(const char* file) const {
    return ctx_.programFolder + QStringLiteral("other/faces/") + QLatin1String(file);
}

QString TKXWebMsgUtil::get_GmRuNtWebMsg(const QString& ntmsg, const QString& imgurl) const {
    return iconNotice("blue", ntmsg, imgurl);
}
// The variants without an image differ in their default picture: gmnt_1.gif here, gmnt_2.gif for
// room notices and gmnt_3.gif for results.
QString TKXWebMsgUtil::get_GmRuNtWebMsg(const QString& ntmsg) const {
    return get_GmRuNtWebMsg(ntmsg, facesPath("gmnt_1.gif"));
}
QString TKXWebMsgUtil::get_RmNtWebMsg(const QString& ntmsg, const QString& imgurl) const {
    return iconNotice("blue", ntmsg, imgurl);
}
QString TKXWebMsgUtil::get_RmNtWebMsg(const QString& ntmsg) const {
    return get_RmNtWebMsg(ntmsg, facesPath("gmnt_2.gif"));
}
// Results are shown in red, while the game and room notices above use blue.
QString TKXWebMsgUtil::get_GmRstNtWebMsg(const QString& gmrst, const QString& imgurl) const {
    return iconNotice("red", gmrst, imgurl);
}
QString TKXWebMsgUtil::get_GmRstNtWebMsg(const QString& gmrst) const {
    return get_GmRstNtWebMsg(gmrst, facesPath("gmnt_3.gif"));
}

// text, arrows and cls are inserted as markup, so callers convert the message first. For room 12
// the link runs set_cmrm("12") in the page; the onclick value has no quotes around it and must
// stay free of blanks, which a number guarantees.
QString TKXWebMsgUtil::linkedNotice(const char* color, const char* arrows, const char* cls, int rmid,
                                    const QString& text) const {
    return QStringLiteral(
               R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%"><span style="color:)") +
           QLatin1String(color) + QStringLiteral(R"(;font-isze:1.0em;"><span style="font-isze:1.1em;"><b>&nbsp;)") +
           QLatin1String(arrows) + QStringLiteral("&nbsp;</b></span><a ") + QLatin1String(cls) +
           QStringLiteral(" onclick=set_cmrm(\"") + QString::number(rmid) + QStringLiteral("\")>") + text +
           QStringLiteral("</a></span></div>");
}

QString TKXWebMsgUtil::get_CmInRmWebMsg(int rmid, const QString& showmsg) const {
    // The conversion to HTML comes first, so parseRecChatMsg receives markup and its result goes
    // into the link as it is. Without that callback the converted text is used.
    const QString t = TKXGoUtils::get_HtmlTextFromMsgString_New(showmsg);
    return linkedNotice("blue", "&gt;", " class=\"cirmcol\"", rmid, ctx_.parseRecChatMsg ? ctx_.parseRecChatMsg(t) : t);
}

QString TKXWebMsgUtil::get_LotRmResultWebMsg(int rmid, const QString& showmsg) const {
    const QString t = TKXGoUtils::get_HtmlTextFromMsgString(showmsg);
    return linkedNotice("red", "&gt;&gt;", "class=\"lotacol\"", rmid,
                        ctx_.parseRecChatMsg ? ctx_.parseRecChatMsg(t) : t);
}

QString TKXWebMsgUtil::get_RwdRmOpenWebMsg(int rmid, const QString& showmsg) const {
    const QString t = TKXGoUtils::get_HtmlTextFromMsgString(showmsg);
    return linkedNotice("blue", "&gt;&gt;", " class=\"rwdacol\"", rmid,
                        ctx_.parseRecChatMsg ? ctx_.parseRecChatMsg(t) : t);
}

QString TKXWebMsgUtil::get_NmMngSysWebMsg(const QString& showmsg, bool trshtml) const {
    // Without trshtml the text is taken as the caller's own mark-up.
    QString t = trshtml ? TKXGoUtils::get_HtmlTextFromMsgString_New(showmsg) : showmsg;
    // Runs for both kinds of input, so a caller's own markup passes through the callback too.
    if (ctx_.parseRecChatMsg) t = ctx_.parseRecChatMsg(t);
    return QStringLiteral(
               R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%"><span style="color:blue;font-isze:1.0em;"><span style="font-isze:1.1em;"><b>&nbsp;&gt;&nbsp;</b></span><b>)") +
           t + QStringLiteral("</b></span></div>");
}

QString TKXWebMsgUtil::get_NmGmRwdWebMsg(int rmid, int gmrst, int copct, int dmdct) const {
    Q_UNUSED(rmid);
    // With nothing to report the result is an empty string, which add_WebShowMsg() ignores.
    if (copct <= 0 && dmdct <= 0) return {};
    QString parts;
    if (copct > 0) {
        parts = fill(text("SMAIL_RWD_COP"), {TKXGoUtils::to_splitMoneyStr(static_cast<qint32>(copct))});
        // The separator is added only when both rewards exist: 500 and 2 give two parts joined by
        // " , ", while 500 and 0 give the first part alone.
        if (dmdct > 0) parts += QStringLiteral(" , ");
    }
    if (dmdct > 0) parts += fill(text("SMAIL_RWD_DMD"), {TKXGoUtils::to_splitMoneyStr(static_cast<qint32>(dmdct))});
    const QString t = fill(
        text(gmrst == 1 ? "ZKGMMSG_GMWINRWD" : "ZKGMMSG_GMOTHRWD"),
        {QStringLiteral(R"(<span style="font-isze:1.1em;"><b>&nbsp;)") + parts + QStringLiteral("&nbsp;</b></span>")});
    return QStringLiteral(
               R"(<div width="100%" align="left" style="font-size:1.0em;line-height:170%"><span style="color:red;font-isze:1.0em;"><span style="font-isze:1.1em;"><b>&nbsp;&gt;&nbsp;</b></span><b>)") +
           t + QStringLiteral("</b></span></div>");
}

// Builds two lines: key1's sentence with the contest name filled in, then key2's text as a link
// that runs set_ct_plg() with the contest id. The texts themselves are taken as markup.
QString TKXWebMsgUtil::plgInfo(const char* key1, const char* key2, const QString& cntid, const QString& cntname) const {
    const QString line1 = QStringLiteral(R"(<span style="font-size:1.2em;line-height:150%;">)") +
                          fill(text(key1), {QStringLiteral(R"(<span style="color:#005600;">&nbsp;)") +
                                            escapeHtml(cntname) + QStringLiteral("&nbsp;</span>")}) +
                          QStringLiteral("</span>");
    const QString line2 =
        QStringLiteral(
            R"(<span style="font-size:1.3em;color:red;line-height:150%;">&nbsp;<a class="rwdacol" onclick=set_ct_plg(")") +
        TKXGoUtils::htmlScriptArg(cntid) + QStringLiteral("\")>") + text(key2) + QStringLiteral("</a></span>");
    return QStringLiteral(R"(<br><div width="100%" align="left" style="line-height:200%"><b>)") + line1 + line2 +
           QStringLiteral("</b></div><br>");
}

QString TKXWebMsgUtil::get_CsmCntPlgInfo(const QString& cntid, const QString& cntname) const {
    return plgInfo("ZKCSMCT_MSG_SELFINT1", "ZKCSMCT_MSG_SELFINT2", cntid, cntname);
}

// Same layout as get_CsmCntPlgInfo(); only the pair of language keys differs.
QString TKXWebMsgUtil::get_CsmCntPlgInfo_Rgs(const QString& cntid, const QString& cntname) const {
    return plgInfo("ZKCSMCT_MSG_SELFINT3", "ZKCSMCT_MSG_SELFINT4", cntid, cntname);
}

QString TKXWebMsgUtil::getMemoStrToHtmlStr(const QString& srcstr) {
    // The trimmed copy serves only to detect blank input, where characters up to code 32 count as
    // blank. The output is made from srcstr, so outer blanks survive.
    QString trimmed = srcstr;
    while (!trimmed.isEmpty() && trimmed.front().unicode() <= 32) trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && trimmed.back().unicode() <= 32) trimmed.chop(1);
    if (trimmed.isEmpty()) return {};
    // Escaping has to come first, or the tags and entities inserted below would be escaped as
    // well. A text of blank, "a", blank, "b" and a line feed becomes "&nbsp;a&nbsp;b<br>".
    QString out = escapeHtml(srcstr);
    out.replace(QChar(10), QStringLiteral("<br>"));
    out.replace(QChar(32), QStringLiteral("&nbsp;"));
    return out;
}
