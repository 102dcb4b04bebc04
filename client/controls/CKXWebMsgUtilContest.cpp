// Contest standings tables and contest information of the web panes.
#include "CKXWebMsgUtil.h"

#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

namespace {

using platform::escapeHtml;

const QString kHR = QStringLiteral(R"(<tr align="center"><td colspan=5><hr width="86%"></td></tr>)");
// Must stay below kHR: constants at namespace scope in one file are initialised in order of
// definition, and this one copies the rule row. It closes the table, span and div that tableOpen
// leaves open, so the two belong together.
const QString kTableClose = kHR + QStringLiteral("</table></span></div>");

QString cell(const QString& v) { return QStringLiteral("<td>") + v + QStringLiteral("</td>"); }

// Inserts its argument as it stands, because the result strings already hold mark-up. Plain text
// has to be escaped before it is passed in.
QString resultCell(const QString& result) {
    return QStringLiteral(R"(<td><font style="font-size:1.1em;color:#CE0005"><b>)") + result +
           QStringLiteral("</b></font></td>");
}

// Name and score are swapped together, so a score stays beside its own player. With firstLeft
// false, a game of Ann 3 against Bob 5 gives the cells Bob, 5, Ann, 3.
QString gameRow(const TKXWebGameInfo& g, bool firstLeft) {
    const QString an = escapeHtml(firstLeft ? g.zkgm_fstusnick : g.zkgm_sctusnick);
    const int as = firstLeft ? g.zkgm_fstusscore : g.zkgm_sctusscore;
    const QString bn = escapeHtml(firstLeft ? g.zkgm_sctusnick : g.zkgm_fstusnick);
    const int bs = firstLeft ? g.zkgm_sctusscore : g.zkgm_fstusscore;
    return QStringLiteral(R"(<tr align="center">)") + cell(an) + cell(QString::number(as)) + cell(bn) +
           cell(QString::number(bs)) + resultCell(g.resultWebStr) + QStringLiteral("</tr>");
}

// Leaves table, span and div open for the rows that follow; kTableClose has to end the string. The
// title is taken as finished HTML, so its variable parts must be escaped by then.
QString tableOpen(const QString& title) {
    return QStringLiteral(R"(<br><div width="100%" align="left" style="line-height:200%">)"
                          R"(<span style="font-size:1.1em;color:#0B006C">)"
                          R"(<table border=0 style="line-height:120%;font-size:12px;color:#510002" width="454">)"
                          R"(<tr align="center"><td colspan=5>)") +
           title + QStringLiteral("</td></tr>");
}

// A list holding nothing but null pointers counts as empty. Testing isEmpty() instead would print
// a stage heading with no rows below it.
template <typename T>
bool hasEntries(const QList<const T*>& list) {
    return std::any_of(list.begin(), list.end(), [](const T* p) { return p != nullptr; });
}

}  // namespace

// The tags are spread over several pieces: the bold, bracket and font opened before the language
// text are closed by the arguments filled into it. The third argument ends the first font and
// bracket, and the fourth ends the bold, so a translation has to keep both placeholders and their
// order. Group and personal titles use the same two colours the other way round.
QString TKXWebMsgUtil::standingsTitle(const TKXWebContestInfo& c, bool group) const {
    const QString a = group ? QStringLiteral("#AA0000") : QStringLiteral("#005AB5");
    const QString b = group ? QStringLiteral("#005AB5") : QStringLiteral("#AA0000");
    return QStringLiteral(R"(<b>【&nbsp;<font style="font-size:1.1em;color:)") + a + QStringLiteral("\">") +
           platform::fillPlaceholders(
               text(group ? "CNTWSG_GRPCTST" : "CNTWSG_PSCTST"),
               {escapeHtml(c.zkcnt_bgdate), QStringLiteral("&nbsp;%1&nbsp;").arg(c.zkcnt_Period),
                QStringLiteral(R"(</font>】&nbsp;&nbsp;【&nbsp;<font style="font-size:1.1em;color:)") + b +
                    QStringLiteral("\">") + escapeHtml(c.zkcnt_chstypeshow) + QStringLiteral("</font>&nbsp;】"),
                QStringLiteral(R"(&nbsp;&nbsp;【&nbsp;<font style="font-size:1.1em;color:)") + b +
                    QStringLiteral("\">") + escapeHtml(c.zkcnt_levelshow) + QStringLiteral("</font>&nbsp;】</b>")});
}

// The five widths, 118 + 50 + 118 + 50 + 118, add up to 454, the table width set in tableOpen.
// Change them together, and keep five cells to match the colspan=5 rows.
QString TKXWebMsgUtil::columnRow() const {
    const auto col = [this](int width, const char* key) {
        // The width is filled in before the language text is appended, so a percent sign followed
        // by a digit in a translation is not taken for a placeholder.
        return QStringLiteral("<td width=%1><b>").arg(width) + text(key) + QStringLiteral("</b></font></td>");
    };
    return QStringLiteral(R"(<tr align="center" style="color:#005B00">)") + col(118, "CAP_USNICK") +
           col(50, "ZKCNT_LVCLM_SCORE") + col(118, "CAP_USNICK") + col(50, "ZKCNT_LVCLM_SCORE") +
           col(118, "ZKGM_WINNERCAP") + QStringLiteral("</tr>");
}

// Personal stages get the column captions right under the heading. Group stages leave them out,
// because there the captions are repeated under each pairing that has games.
QString TKXWebMsgUtil::stageHeader(int stage, bool personal) const {
    const char* keys[] = {"ZKGM_CNTSTAGE_1", "ZKGM_CNTSTAGE_2", "ZKGM_CNTSTAGE_3"};
    return kHR + QStringLiteral(R"(<tr align="center"><td colspan=5><font style="font-size:1.1em;color:#CE0005"><b>)") +
           text(keys[stage - 1]) + QStringLiteral("</b></font></td></tr>") + (personal ? columnRow() + kHR : kHR);
}

// Builds title, then up to three stages, each with heading and rows, in one string that the local
// lambda appends to.
QString TKXWebMsgUtil::getPsScrCntHtmlStr(const TKXWebContestInfo& cntinfo, const QList<const TKXWebGameInfo*>& gmlst_1,
                                          const QList<const TKXWebGameInfo*>& gmlst_2,
                                          const QList<const TKXWebGameInfo*>& gmlst_3) const {
    QString out = tableOpen(standingsTitle(cntinfo, false));
    const auto stage = [&](int n, const QList<const TKXWebGameInfo*>& games) {
        out += stageHeader(n, true);
        for (const TKXWebGameInfo* g : games)
            if (g) out += gameRow(*g, true);
    };
    // The stages are nested: a later one appears only if all earlier ones have games. With games
    // in the first and third list but none in the second, only stage 1 is shown.
    if (hasEntries(gmlst_1)) {
        stage(1, gmlst_1);
        if (hasEntries(gmlst_2)) {
            stage(2, gmlst_2);
            if (hasEntries(gmlst_3)) stage(3, gmlst_3);
        }
    }
    return out + kTableClose;
}

// Writes one row per pairing and its games below it. gmhdhtml is the caption row, inserted
// unescaped and only for pairings that have at least one game.
QString TKXWebMsgUtil::getGrpScrCntClrGmInfoHtml(const QString& gmhdhtml,
                                                 const QList<const TKXWebGroupPairing*>& gmlst) const {
    // Nulls are dropped first so that the separator test at the end of the loop sees real
    // neighbours. For A, null, B the rows are A, rule, B; for A, null there is no rule after A.
    QList<const TKXWebGroupPairing*> pairings;
    for (const TKXWebGroupPairing* p : gmlst)
        if (p) pairings << p;
    QString out;
    for (int i = 0; i < pairings.size(); ++i) {
        const TKXWebGroupPairing& p = *pairings[i];
        // Starts inside a cell that the caller has opened and closes that cell itself. The two
        // sides span two columns each and the result takes the fifth.
        const auto side = [](const QString& group, const QString& branch) {
            return QStringLiteral(R"(<font style="font-size:1.1em;color:#510002"><b>)") + escapeHtml(group) +
                   QStringLiteral("【&nbsp;") + escapeHtml(branch) + QStringLiteral("&nbsp;】</b></font></td>");
        };
        out += QStringLiteral(R"(<tr align="center"><td colspan=2>)") + side(p.gpscrct_gpnm_1, p.gpscrct_gpbchnm_1) +
               QStringLiteral("<td colspan=2>") + side(p.gpscrct_gpnm_2, p.gpscrct_gpbchnm_2) +
               resultCell(p.resultWebStr) + QStringLiteral("</tr>");
        if (hasEntries(p.gpscrct_cntlist)) {
            out += gmhdhtml;
            // The player of the pairing's first group is put on the left, under that group's name,
            // whichever player the game lists first.
            for (const TKXWebGameInfo* g : p.gpscrct_cntlist)
                if (g) out += gameRow(*g, p.gpscrct_gpid_1 == g->zkgm_fstusgroup);
        }
        if (i + 1 < pairings.size()) out += kHR;
    }
    return out;
}

QString TKXWebMsgUtil::getGrpScrCntHtml(const TKXWebContestInfo& cntinfo,
                                        const QList<const TKXWebGroupPairing*>& gmlst_1,
                                        const QList<const TKXWebGroupPairing*>& gmlst_2) const {
    QString out = tableOpen(standingsTitle(cntinfo, true));
    // As in the personal standings, a second stage is shown only when the first has entries. With
    // both lists empty the table holds just its title and the closing rule.
    if (hasEntries(gmlst_1)) {
        out += stageHeader(1, false) + getGrpScrCntClrGmInfoHtml(columnRow(), gmlst_1);
        if (hasEntries(gmlst_2)) out += stageHeader(2, false) + getGrpScrCntClrGmInfoHtml(columnRow(), gmlst_2);
    }
    return out + kTableClose;
}

// Fills the same language text as the group title, but with plain arguments instead of the
// coloured brackets. A missing game type or level still passes an empty string, so the arguments
// after it keep their positions.
QString TKXWebMsgUtil::outcomeHeader(const TKXWebContestInfo& c) const {
    return platform::fillPlaceholders(
        text("CNTWSG_GRPCTST"),
        {escapeHtml(c.zkcnt_bgdate), QString::number(c.zkcnt_Period),
         c.zkcnt_chstypeshow.isEmpty()
             ? QString()
             : QStringLiteral(" < ") + escapeHtml(c.zkcnt_chstypeshow) + QStringLiteral(" > "),
         c.zkcnt_levelshow.isEmpty() ? QString()
                                     : QStringLiteral(" ( ") + escapeHtml(c.zkcnt_levelshow) + QStringLiteral(" ) ")});
}

// Returns an empty string without a contest. Otherwise it picks one of four language texts by
// which rewards are present, and fills it with the contest header, the branch name, bchseqstr and
// the rewards.
QString TKXWebMsgUtil::getGrpScrCntWinHtml(const TKXWebContestInfo* cntinfo, const QString& bchname,
                                           const QString& bchseqstr, const QString& mnyct, const QString& mnytp,
                                           int rwddmd) const {
    if (!cntinfo) return {};
    bool ok = false;
    // Expects plain digits, with blanks around them allowed: " 5000 " gives 5000, while "5,000" or
    // an empty text fails to parse and becomes -1. Zero and -1 both mean that no money is
    // mentioned.
    qint64 M = mnyct.trimmed().toLongLong(&ok);
    if (!ok) M = -1;
    const bool money = M > 0, dmd = rwddmd > 0;
    // The key and the argument list below test the same two conditions and must be changed
    // together. Money 5000 with rwddmd 3 takes the DMDCP text and seven arguments; money 0 with
    // rwddmd 3 takes the ODMD text and five; neither reward leaves the first three.
    const char* key = money && dmd ? "ZKGM_GRPSRCTWIN_DMDCP"
                      : money      ? "ZKGM_GRPSRCTWIN"
                      : dmd        ? "ZKGM_GRPSRCTWIN_ODMD"
                                   : "ZKGM_GRPSRCTWIN_DMDCP_2";
    const auto P = [](const QString& x) {
        return QStringLiteral(R"(<b><font color="#ff0000">)") + escapeHtml(x) + QStringLiteral("</font></b>");
    };
    QStringList args{outcomeHeader(*cntinfo),
                     QStringLiteral(R"(&nbsp;<font style="color:#AA0000"><b>)") + escapeHtml(bchname) +
                         QStringLiteral("</b></font>&nbsp;"),
                     QStringLiteral(R"(&nbsp;<b><font style="font-size:1.1em;color:#ff0000">)") +
                         escapeHtml(bchseqstr) + QStringLiteral("</font></b>&nbsp;")};
    // Also computed when M is -1, but only the branches with a positive amount use it.
    const QString moneyText = TKXGoUtils::to_splitMoneyStr(QString::number(M));
    if (money && dmd)
        args << P(moneyText) << escapeHtml(mnytp) << P(QString::number(rwddmd)) << text("USIF_CLRIF_ZKPTCAP");
    else if (money)
        args << P(moneyText) << escapeHtml(mnytp);
    else if (dmd)
        args << P(QString::number(rwddmd)) << text("USIF_CLRIF_ZKPTCAP");
    return QStringLiteral(
               R"(<div width="100%" align="left" style="line-height:180%"><span style="font-size:1.1em;color:#800000">)") +
           platform::fillPlaceholders(text(key), args) + QStringLiteral("</span></div>");
}

// Counterpart of the winning notice with the same contest header and branch name, in another
// colour and without rewards. A null contest gives an empty string.
QString TKXWebMsgUtil::getGrpScrCntLoseHtml(const TKXWebContestInfo* cntinfo, const QString& bchname) const {
    if (!cntinfo) return {};
    return QStringLiteral(
               R"(<div width="100%" align="left" style="line-height:180%"><span style="font-size:1.1em;color:#174893">)") +
           platform::fillPlaceholders(
               text("ZKGM_GRPSRCTLOST"),
               {outcomeHeader(*cntinfo), QStringLiteral(R"(&nbsp;<font style="color:#AA0000"><b>)") +
                                             escapeHtml(bchname) + QStringLiteral("</b></font>&nbsp;")}) +
           QStringLiteral("</span></div>");
}

// The three texts of the main contest are written even when empty, leaving blank padded lines or
// brackets. They go through getMemoStrToHtmlStr so that their line breaks and spaces survive in
// HTML.
QString TKXWebMsgUtil::getJSCntHtmlStr(const TKXWebContestInfo& cntinfo,
                                       const QList<const TKXWebContestInfo*>& allsub) const {
    const QString pad4 = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"), pad6 = pad4 + QStringLiteral("&nbsp;&nbsp;");
    QString out = QStringLiteral(R"(<hr width="100%"><div width="100%" align="left" style="line-height:180%">)"
                                 R"(<span style="font-size:1.1em;color:#CE0005">)");
    out += pad4 + QStringLiteral("<b>【&nbsp;&nbsp;") + getMemoStrToHtmlStr(cntinfo.zkcnt_info) +
           QStringLiteral("&nbsp;&nbsp;】</b><br>");
    out += pad6 + QStringLiteral(R"(<font color="#173706">)") + getMemoStrToHtmlStr(cntinfo.zkcnt_allinfo) +
           QStringLiteral("</font><br>");
    out += pad6 + QStringLiteral(R"(<font color="#0B006C">)") + getMemoStrToHtmlStr(cntinfo.zkcnt_stginfo) +
           QStringLiteral("</font>");
    // The break is put in front of each entry because the last main text above ends without one.
    // That way no blank line trails when allsub adds nothing.
    for (const TKXWebContestInfo* s : allsub)
        if (s && !s->zkcnt_allinfo.isEmpty())
            out += QStringLiteral("<br>") + pad6 + QStringLiteral("<b>【&nbsp;&nbsp;") +
                   escapeHtml(s->zkcnt_levelshow) + QStringLiteral(R"(&nbsp;&nbsp;】</b><font color="#173706">)") +
                   getMemoStrToHtmlStr(s->zkcnt_allinfo) + QStringLiteral("</font>");
    return out + QStringLiteral("</span></div>");
}

// Returns an empty string for a null contest or one not marked as user-created, so the caller can
// pass in any contest.
QString TKXWebMsgUtil::get_CsmCntHtmlStr(const TKXWebContestInfo* c) const {
    if (!c || !c->zkcnt_IsCsmCnt) return {};
    // An empty std::function throws when called, hence the test before each callback; the caption
    // is then blank.
    const QString kind = ctx_.csmCntTypeCaption ? ctx_.csmCntTypeCaption(c->zkcnt_type) : QString();
    const QString game = ctx_.chessTypeCaption ? ctx_.chessTypeCaption(c->zkcnt_chstype) : QString();
    const QString grey = QStringLiteral(R"(<hr width="76%" noshade="noshade" style="height:1px;color:gray" />)");
    QString body = QStringLiteral(R"(&nbsp;&nbsp;『 <font style="font-size:1.1em;color:#A60000"><b>)") +
                   escapeHtml(c->zkcnt_name) +
                   QStringLiteral(R"(&nbsp;&nbsp;</b></font> 』<br><hr width="76%" style="height:2px;color:green" />)");
    body += QStringLiteral("&nbsp;&nbsp;【&nbsp;") + escapeHtml(kind) + QStringLiteral("&nbsp;】&nbsp;&nbsp;【&nbsp;") +
            escapeHtml(game) + QStringLiteral("&nbsp;】&nbsp;&nbsp;");
    body += QStringLiteral("&nbsp;&nbsp;") + text("ZKCSMCT_OWNUSER") + QStringLiteral(" : ") +
            QStringLiteral(R"(&nbsp;【&nbsp;<font style="font-size:1.1em;color:#FF0000"><b>)") +
            escapeHtml(c->zkcnt_csm_ownusnick) + QStringLiteral("</b></font>&nbsp;】&nbsp;<br>");
    // A text of one character counts as no text, so neither its line nor the grey rule above it is
    // printed.
    if (c->zkcnt_stginfo.size() > 1)
        body += grey + QStringLiteral("&nbsp;&nbsp;") + escapeHtml(c->zkcnt_stginfo) + QStringLiteral("<br>");
    body += grey + QStringLiteral("&nbsp;&nbsp;") + escapeHtml(c->zkcnt_allinfo) + QStringLiteral("<br>");
    return QStringLiteral(R"(<br><div width="100%" align="left" style="line-height:180%;font-size:1.1em;">)") + body +
           QStringLiteral("</div>");
}
