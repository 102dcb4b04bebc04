/*
 * Copies the pairing records of users and teams and turns their status and winner numbers into
 * display text. The helpers statusText and resultText are shared by both kinds of pairing, which
 * differ in the names they pass and in the text for an undecided game. The order number of a user
 * pairing is a cached value taken from the game id, so copying treats it apart from the other
 * fields. A user's knockout standing holds such a pairing and derives its kind and game from the
 * contest id.
 */
#include "TKXZKCntUsVsTableInfo.h"

#include "CKXZKContestOBJ.h"
#include "client/model/SharedModelServices.h"

using platform::model::langText;
using platform::model::langTexts;

// The copy constructor and the assignment operator both run through here and then set the order
// number to 0. A field added to the class must be added here too, or every copy loses it.
void TKXZKCntUsVsTableInfo::update_UsVtInfo(const TKXZKCntUsVsTableInfo& other) {
    if (&other == this) return;
    const qint32 order = usvt_gmodrseq;
    usvt_gmid = other.usvt_gmid;
    usvt_ctrnd = other.usvt_ctrnd;
    usvt_usid_1 = other.usvt_usid_1;
    usvt_usnick_1 = other.usvt_usnick_1;
    usvt_usctyid_1 = other.usvt_usctyid_1;
    usvt_usgrpid_1 = other.usvt_usgrpid_1;
    usvt_usscr_1 = other.usvt_usscr_1;
    usvt_usid_2 = other.usvt_usid_2;
    usvt_usnick_2 = other.usvt_usnick_2;
    usvt_usctyid_2 = other.usvt_usctyid_2;
    usvt_usgrpid_2 = other.usvt_usgrpid_2;
    usvt_usscr_2 = other.usvt_usscr_2;
    usvt_usaIsFirst = other.usvt_usaIsFirst;
    usvt_gmstus = other.usvt_gmstus;
    usvt_winner = other.usvt_winner;
    usvt_resscr = other.usvt_resscr;
    usvt_otherinfo = other.usvt_otherinfo;
    usvt_gmodrseq = order;
}

namespace {

QString winnerName(const QString& nick) {
    return platform::fillPlaceholders(langText(QStringLiteral("ZKGM_WINNAME_CNT")), {nick});
}

// Text of a pairing status 0 .. 4 and 8; status 5 shows the result.
QString statusText(qint32 status, const QString& result) {
    // The text keys count from 1: status 0 reads ZKCNT_VTBST_1 and status 4 reads ZKCNT_VTBST_5.
    // Status 8 below uses its own number without the shift.
    if (status >= 0 && status <= 4) return langText(QStringLiteral("ZKCNT_VTBST_%1").arg(status + 1));
    if (status == 5) return result;
    if (status == 8) return langText(QStringLiteral("ZKCNT_VTBST_8"));
    return {};
}

// Result of a pairing with winner 1 or 2 named, a stand-off or a no-show.
QString resultText(qint32 winner, const QString& name1, const QString& name2, const QString& otherwise) {
    switch (winner) {
    case 1: return winnerName(name1);
    case 2: return winnerName(name2);
    case 3: return langText(QStringLiteral("VRGM_RESTSTDOFF"));
    case 4: return langText(QStringLiteral("VRGM_RESTNOUSE"));
    // The caller chooses the undecided text: user pairings pass ZKCNT_VTBST_6, teams pass an empty
    // string.
    default: return otherwise;
    }
}

QString noteTail(const QString& note) {
    // A note of a single character counts as none.
    return note.size() > 1 ? QStringLiteral("[ ") + note + QStringLiteral(" ]") : QString();
}

}  // namespace

void TKXZKCntUsVsTableInfo::upd_VtbStsWithGmRst(qint32 gmsts, qint32 winner, const QString& winscr) {
    usvt_gmstus = gmsts;
    usvt_winner = winner;
    usvt_resscr = winscr;
}

QString TKXZKCntUsVsTableInfo::get_VtRstUsId(bool iswinus) const {
    if (usvt_winner != 1 && usvt_winner != 2) return QString();
    // Side 1 is returned when it won and the winner is wanted, or lost and the loser is wanted.
    // With winner 2 and iswinus false, both comparisons are false, they match, and side 1, the
    // loser, is returned.
    return (usvt_winner == 1) == iswinus ? usvt_usid_1 : usvt_usid_2;
}

QString TKXZKCntUsVsTableInfo::get_VtRstUsNick(bool iswinus) const {
    if (usvt_winner != 1 && usvt_winner != 2) return QString();
    return (usvt_winner == 1) == iswinus ? usvt_usnick_1 : usvt_usnick_2;
}

bool TKXZKCntUsVsTableInfo::can_ReSetVtbGm() const {
    return (usvt_gmstus >= 0 && usvt_gmstus <= 2) || usvt_gmstus == 8;
}

qint32 TKXZKCntUsVsTableInfo::get_GmInCtOdSeqNo() {
    // Only a positive number counts as cached. A game id ending in ~12 gives 12, which is kept; a
    // failed parse is not stored and is tried again on the next call.
    if (usvt_gmodrseq > 0) return usvt_gmodrseq;
    if (usvt_gmid.isEmpty()) return -1;
    bool ok = false;
    const qint32 order = usvt_gmid.section(u'~', -1).toInt(&ok);
    if (!ok) return -1;
    usvt_gmodrseq = order;
    return order;
}

QString TKXZKCntUsVsTableInfo::get_gmStusShowString() const { return statusText(usvt_gmstus, get_rstShowString()); }

QString TKXZKCntUsVsTableInfo::get_rstShowString() const {
    return resultText(usvt_winner, usvt_usnick_1, usvt_usnick_2, langText(QStringLiteral("ZKCNT_VTBST_6")));
}

QString TKXZKCntUsVsTableInfo::get_DscbNoteString_ForMemo() const {
    const QString result = get_rstShowString();
    const QString shown = result.size() > 1 ? QStringLiteral(" { ") + result + QStringLiteral(" }  ") : result;
    return QStringLiteral("【 ") + usvt_usnick_1 + QStringLiteral(" 】  VS  【 ") + usvt_usnick_2 +
           QStringLiteral(" 】  ") + shown + noteTail(usvt_otherinfo);
}

QString TKXZKCntGrpVsTableInfo::get_gmStusShowString() const { return statusText(gpvt_gmstus, get_rstShowString()); }

QString TKXZKCntGrpVsTableInfo::get_rstShowString() const {
    // Without a winning side the score is left out, and an undecided pairing yields an empty text
    // that get_DscbNoteString_ForMemo relies on.
    if (gpvt_winner != 1 && gpvt_winner != 2) return resultText(gpvt_winner, {}, {}, {});
    const QString score =
        gpvt_resscr.isEmpty() ? QString() : QStringLiteral(" 【 ") + gpvt_resscr + QStringLiteral(" 】");
    return resultText(gpvt_winner, gpvt_bchname_1, gpvt_bchname_2, {}) + score;
}

QString TKXZKCntGrpVsTableInfo::get_DscbNoteString_ForMemo() const {
    const auto side = [](const QString& group, const QString& branch) {
        return QStringLiteral("【 ") + group + QStringLiteral("( ") + branch + QStringLiteral(" ) 】");
    };
    // Status 8 names just the first team, with no opponent and no note.
    if (gpvt_gmstus == 8)
        return side(gpvt_grpname_1, gpvt_bchname_1) + QStringLiteral("  { ") +
               langText(QStringLiteral("ZKCNT_VTBST_8")) + QStringLiteral(" }  ");
    QString result = get_rstShowString();
    // With no result yet the status text fills the braces: status 1 and winner 0 give
    // ZKCNT_VTBST_2.
    if (result.size() < 2) result = get_gmStusShowString();
    return side(gpvt_grpname_1, gpvt_bchname_1) + QStringLiteral("  VS  ") + side(gpvt_grpname_2, gpvt_bchname_2) +
           QStringLiteral("  { ") + result + QStringLiteral(" }  ") + noteTail(gpvt_otherinfo);
}

QString TKXZKCntGroupPtInfo::get_GmResult_WebStr() const {
    return resultText(gpscrct_winner, gpscrct_gpnm_1, gpscrct_gpnm_2, {});
}

void TKXZKCntUserJSClrPtInfo::upd_ClrInfo(const TKXZKCntUserJSClrPtInfo* usclrinfo) {
    if (!usclrinfo || usclrinfo == this) return;
    // The assignment below resets the pairing's order number to 0, so it is saved first and put
    // back afterwards.
    const qint32 order = cuser_vtbinfo.usvt_gmodrseq;
    *this = *usclrinfo;
    cuser_vtbinfo.usvt_gmodrseq = order;
    set_cnttp();
}

void TKXZKCntUserJSClrPtInfo::set_cnttp() {
    // Cleared first so that an unreadable id ends at -1 instead of keeping old values, unlike
    // TKXZKCntUserPtPInfo::set_cttype. The game can be set while the kind stays -1, when field 3
    // cannot be read.
    ctuspt_cnttype = -1;
    ctuspt_cntchess = -1;
    const QStringList fields = get_CntSeqIdFields(cntseq_id);
    if (fields.isEmpty() || fields[0] != QLatin1String("2")) return;
    const auto chess = get_CntSeqIdInt(fields, 2);
    if (!chess) return;
    ctuspt_cntchess = *chess;
    if (const auto code = get_CntSeqIdInt(fields, 3)) ctuspt_cnttype = get_CntTypeBySeqCode(*code);
}
