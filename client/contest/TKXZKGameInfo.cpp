/*
 * Turns the id and received data of a contest game into the texts, icons and colours that lists
 * and rooms show. An id beginning with "3" is split into fields and routed by its contest kind to
 * one parser, which sets round, table, texts and colours. Copying or updating a record takes over
 * the received fields first and then parses the id again, so values from the id win. The
 * description is built on demand by ini_GmShowInfo and the stand-off text by get_CntStdOffStr;
 * both are kept in the record and look up the contest through a pointer that may be null.
 */
#include "TKXZKGameInfo.h"

#include "CKXZKContestOBJ.h"
#include "ContestGameRows.h"
#include "TKXZKContestInfo.h"
#include "TKXZKCsmCntClrInfo.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"

#include <algorithm>
#include <vector>

using platform::model::langText;
using platform::model::langTexts;

namespace {

QString filled(const char* key, const QString& value) { return platform::fillPlaceholders(langText(key), {value}); }
QString roundText(const QString& round) { return filled("ZKCNT_LSTSHOW_RND", round); }
QString tableText(const QString& table) { return filled("ZKCNT_LSTSHOW_TBS", table); }
QString periodText(const QString& period) { return filled("ZKCNT_LSTSHOW_PED", period); }

// " 『 text 』" for a text of at least two characters.
QString tail(const QString& text) {
    return text.size() >= 2 ? QStringLiteral(" 『 ") + text + QStringLiteral(" 』") : QString();
}

// All listed fields are integers.
bool integers(const QStringList& fields, std::initializer_list<qsizetype> indexes) {
    // Lets a parser test its numeric fields before it writes the first one; a missing or
    // unreadable field makes the whole test fail.
    return std::all_of(indexes.begin(), indexes.end(),
                       [&](qsizetype i) { return get_CntSeqIdInt(fields, i).has_value(); });
}

// Gives 0 for a missing or unreadable field. The parsers have tested their fields before, so there
// a 0 is a 0 that stood in the id.
qint32 intAt(const QStringList& fields, qsizetype index) { return get_CntSeqIdInt(fields, index).value_or(0); }

QString kindTypeText(qint32 kind) { return get_CntTypeStrByType(langTexts(), QString::number(kind)); }

qint32 playerIcon(qint32 group, qint32 country) {
    // Groups from 400 on show their logo; below that the country number itself serves as the icon
    // index.
    return group >= 400 ? platform::model::sharedModelServices().get_GroupLogoImgidx(group) : country;
}

bool standOffAddsGame(qint32 chstype) {
    const ContestGameRow* row = contestGameRow(chstype);
    // A chess type without a row counts as "adds no game", so standOffKindText gives it the
    // ZKGMMSG_FSTSTDFAIL text.
    return row && row->standOffAddsGame;
}

QString standOffKindText(qint32 chstype) {
    return langText(standOffAddsGame(chstype) ? "ZKGMMSG_FSTSTDADGM" : "ZKGMMSG_FSTSTDFAIL");
}

// How a stand-off of the contest's games ends, "-1" when the room says nothing.
QString standOffTextOf(const TKXZKContestInfo& contest) {
    // A user-created contest carries its own rule, 1 or 2, and the chess type plays no part. With
    // any other value there is nothing to announce.
    if (contest.zkcnt_IsCsmCnt || is_CsmCntType(contest.zkcnt_type)) {
        if (contest.zkcnt_stdoffopk == 1) return langText("ZKGMMSG_FSTSTDFAIL");
        if (contest.zkcnt_stdoffopk == 2) return langText("ZKGMMSG_FSTSTDADGM");
        return QStringLiteral("-1");
    }
    // Of the official kinds, PSSCR and DBUSSCR announce the rule at any time and PSJS in stages 8
    // to 11. UTSCR, UTJS and the other PSJS stages give "-1".
    const bool decided =
        contest.zkcnt_type == ZKCNT_TYPE_PSSCR || contest.zkcnt_type == ZKCNT_TYPE_DBUSSCR ||
        (contest.zkcnt_type == ZKCNT_TYPE_PSJS && contest.zkcnt_nowstage >= 8 && contest.zkcnt_nowstage <= 11);
    return decided ? standOffKindText(contest.zkcnt_chstype) : QStringLiteral("-1");
}

}  // namespace

// A null source leaves a default record.
TKXZKGameInfo::TKXZKGameInfo(const TKXZKGameInfo* source) {
    if (!source) return;
    copyReceived(*source);
    // The ids and the description are copied here because copyReceived leaves them out: an update
    // needs equal ids and keeps its own description.
    zkgm_cntseqid = source->zkgm_cntseqid;
    zkgm_seqid = source->zkgm_seqid;
    zkgm_showinfo = source->zkgm_showinfo;
    col_usscr_1 = quint32(get_GrpScrLevColor(zkgm_fstusscore));
    col_usscr_2 = quint32(get_GrpScrLevColor(zkgm_sctusscore));
    // Must come last: it replaces copied chess type, kind, level, round and table values with
    // those read from the id, and sets the level and round colours, which are not copied.
    set_gmSeqId(zkgm_seqid);
}

// The one list of fields that both the copy constructor and update_GmInfo take over. A newly
// received field must be added here or both will lose it. Colours, the period text and the
// stand-off text are left out, as they are derived.
void TKXZKGameInfo::copyReceived(const TKXZKGameInfo& other) {
    zkgm_rmid = other.zkgm_rmid;
    zkgm_rmdel = other.zkgm_rmdel;
    zkgm_qpid = other.zkgm_qpid;
    zkgm_chstype = other.zkgm_chstype;
    zkgm_chstypeshow = other.zkgm_chstypeshow;
    zkgm_cnttype = other.zkgm_cnttype;
    zkgm_ctnlevel = other.zkgm_ctnlevel;
    zkgm_cnttypeshow = other.zkgm_cnttypeshow;
    zkgm_ctnlevelshow = other.zkgm_ctnlevelshow;
    zkgm_gmround = other.zkgm_gmround;
    zkgm_gmgpset = other.zkgm_gmgpset;
    zkgm_gmtbid = other.zkgm_gmtbid;
    zkgm_fstusid = other.zkgm_fstusid;
    zkgm_fstusnick = other.zkgm_fstusnick;
    zkgm_fstusscore = other.zkgm_fstusscore;
    zkgm_fstusctry = other.zkgm_fstusctry;
    zkgm_fstusgroup = other.zkgm_fstusgroup;
    zkgm_sctusid = other.zkgm_sctusid;
    zkgm_sctusnick = other.zkgm_sctusnick;
    zkgm_sctusscore = other.zkgm_sctusscore;
    zkgm_sctusctry = other.zkgm_sctusctry;
    zkgm_sctusgroup = other.zkgm_sctusgroup;
    zkgm_status = other.zkgm_status;
    zkgm_winner = other.zkgm_winner;
    zkgm_winscore = other.zkgm_winscore;
    zkgm_rndinfo = other.zkgm_rndinfo;
    zkgm_tbsinfo = other.zkgm_tbsinfo;
    zkgm_gmgpsetinfo = other.zkgm_gmgpsetinfo;
    zkgm_vstbinfo = other.zkgm_vstbinfo;
    zkgm_us1IsFirst = other.zkgm_us1IsFirst;
}

void TKXZKGameInfo::resetShown() {
    // An empty text means "not determined yet", so get_CntStdOffStr asks the contest again.
    zkgm_stdoffopk_showstr.clear();
    col_usscr_1 = col_usscr_2 = col_ctlevel = col_ctrndstg = ZKCNT_COLOR_DEFAULT;
}

void TKXZKGameInfo::update_GmInfo(const TKXZKGameInfo* other) {
    // Runs before the test below, so a null, foreign or identical record resets colours and
    // stand-off text as well.
    resetShown();
    // Both ids must match, which keeps the data of another game out of this record.
    if (!other || other == this || other->zkgm_cntseqid != zkgm_cntseqid || other->zkgm_seqid != zkgm_seqid) return;
    copyReceived(*other);
    col_usscr_1 = quint32(get_GrpScrLevColor(zkgm_fstusscore));
    col_usscr_2 = quint32(get_GrpScrLevColor(zkgm_sctusscore));
    set_gmSeqId(zkgm_seqid);
}

void TKXZKGameInfo::set_gmSeqId(const QString& seqid) {
    // The id is stored even if it cannot be parsed; in that case the fields read from an earlier
    // id stay as they are.
    zkgm_seqid = seqid;
    const QStringList fields = get_CntSeqIdFields(seqid);
    if (fields.isEmpty() || fields[0] != QLatin1String("3")) return;
    const auto code = get_CntSeqIdInt(fields, 3);
    const auto chstype = get_CntSeqIdInt(fields, 2);
    // Field 2 holds the chess type and field 3 the level code, from which the contest kind
    // follows. Both must be readable before the first derived field is written.
    if (!code || !chstype) return;
    zkgm_chstype = *chstype;
    zkgm_chstypeshow = get_ChessTypeCaption(zkgm_chstype, false);
    const qint32 kind = get_CntTypeBySeqCode(*code);
    switch (kind) {
    case ZKCNT_TYPE_PSSCR: set_gmSeqId_PS(fields); break;
    case ZKCNT_TYPE_UTSCR: set_gmSeqId_PSGRP(fields); break;
    case ZKCNT_TYPE_PSJS:
    case ZKCNT_TYPE_UTJS: set_gmSeqId_JS(fields, kind); break;
    case ZKCNT_TYPE_DBUSSCR: set_gmSeqId_DB(fields); break;
    default:
        if (is_CsmCntType(kind)) set_gmSeqId_Csm(fields, kind);
        break;
    }
}

// Number, text and colour of the level are set together so that they cannot disagree.
void TKXZKGameInfo::setLevel(qint32 code) {
    zkgm_ctnlevel = code;
    zkgm_ctnlevelshow = get_CntLevelStrByCode(langTexts(), code);
    col_ctlevel = get_CntLevelColorByCode(code);
}

void TKXZKGameInfo::setKind(qint32 kind) {
    zkgm_cnttype = kind;
    zkgm_cnttypeshow = kindTypeText(kind);
}

void TKXZKGameInfo::set_gmSeqId_PS(const QStringList& fields) {
    // PSSCR ids hold the period in field 4, the round in 7 and the table in 8. All are tested
    // before the first write, so a bad id does not leave level, round and table half replaced.
    if (!integers(fields, {3, 4, 7, 8})) return;
    setLevel(intAt(fields, 3));
    zkgm_gmround = intAt(fields, 7);
    zkgm_gmtbid = intAt(fields, 8);
    setKind(ZKCNT_TYPE_PSSCR);
    static constexpr quint32 roundColors[] = {0xE17100, 0x484B0A, 0x0000BB};
    // Round 2 takes entry 1, 0x484B0A. A round outside 1 to 3 keeps the colour set before, and the
    // test protects the array index.
    if (zkgm_gmround >= 1 && zkgm_gmround <= 3) col_ctrndstg = roundColors[zkgm_gmround - 1];
    zkgm_rndinfo = zkgm_gmround > 0 ? roundText(QString::number(zkgm_gmround)) : QString();
    zkgm_pedinfo = periodText(fields[4]);
    zkgm_tbsinfo = tableText(fields[8]);
    zkgm_showinfo = platform::fillPlaceholders(langText("ZKCNT_PSCLRINFO"), {fields[5], fields[4], zkgm_chstypeshow});
}

// A UTSCR id has a set number in field 8, which moves the table to field 9. The set is shown as a
// letter.
void TKXZKGameInfo::set_gmSeqId_PSGRP(const QStringList& fields) {
    if (!integers(fields, {3, 4, 7, 8, 9})) return;
    setLevel(intAt(fields, 3));
    zkgm_gmround = intAt(fields, 7);
    zkgm_gmgpset = intAt(fields, 8);
    zkgm_gmtbid = intAt(fields, 9);
    setKind(ZKCNT_TYPE_UTSCR);
    zkgm_rndinfo = roundText(fields[7]);
    col_ctrndstg = zkgm_gmround == 1 ? 0x484B0A : 0x0000BB;
    zkgm_pedinfo = periodText(fields[4]);
    zkgm_gmgpsetinfo = get_LetterByNum(zkgm_gmgpset);
    zkgm_tbsinfo = tableText(fields[9]);
    zkgm_showinfo =
        platform::fillPlaceholders(langText("ZKCNT_PSUNTCLRINFO"), {fields[5], fields[4], zkgm_chstypeshow});
}

void TKXZKGameInfo::set_gmSeqId_JS(const QStringList& fields, qint32 kind) {
    // Knockout ids are laid out differently: field 5 is the stage or round, 6 the set and 7 the
    // table. There is no period to read, and zkgm_showinfo is left to ini_GmShowInfo, which needs
    // the contest.
    if (!integers(fields, {3, 5, 6, 7})) return;
    setLevel(intAt(fields, 3));
    zkgm_gmround = intAt(fields, 5);
    zkgm_gmgpset = intAt(fields, 6);
    zkgm_gmtbid = intAt(fields, 7);
    setKind(kind);
    zkgm_gmgpsetinfo = get_LetterByNum(zkgm_gmgpset);
    zkgm_tbsinfo = tableText(fields[7]);
    // For UTJS field 5 is a round number and is shown as such. For PSJS the same field is a stage,
    // so its text and colour come from the stage below.
    if (kind == ZKCNT_TYPE_UTJS) {
        zkgm_rndinfo = roundText(fields[5]);
        col_ctrndstg = 0x0550AB;
        return;
    }
    zkgm_rndinfo = get_JSStageStr(langTexts(), zkgm_gmround);
    // Stages 3, 4 and 99 have colours of their own. The last branch covers the rest from 5 on, so
    // stage 8 gets 0x0000BB.
    if (zkgm_gmround < 3)
        col_ctrndstg = 0xFF0000;
    else if (zkgm_gmround == 3)
        col_ctrndstg = 0xE17100;
    else if (zkgm_gmround == 4)
        col_ctrndstg = 0x065BC4;
    else
        col_ctrndstg = zkgm_gmround == 99 ? 0x808080 : 0x0000BB;
}

void TKXZKGameInfo::set_gmSeqId_DB(const QStringList& fields) {
    setLevel(intAt(fields, 3));
    // This kind has a single game, so round and table are fixed at 1 and their texts stay empty;
    // nothing but the level is read from the id.
    zkgm_gmround = 1;
    zkgm_gmtbid = 1;
    setKind(ZKCNT_TYPE_DBUSSCR);
    zkgm_rndinfo.clear();
    zkgm_tbsinfo.clear();
    zkgm_showinfo = langText("ZKCNT_DBUSSCR");
}

void TKXZKGameInfo::set_gmSeqId_Csm(const QStringList& fields, qint32 kind) {
    setKind(kind);
    // Each kind reads its fields in order; a field that is no integer where
    // one is needed is skipped, a missing one ends the parse.
    enum class Field { Round, Table, Side };
    // For PSDBSDT, fields 7 to 9 holding "2", "1" and "5" give round 2, the letter for 1 and table
    // 5. A new kind that is not listed here has just its round read.
    std::vector<Field> order;
    switch (kind) {
    case ZKCNT_TYPE_PSDBSDT: order = {Field::Round, Field::Side, Field::Table}; break;
    case ZKCNT_TYPE_GRPDSDT: order = {Field::Table}; break;
    case ZKCNT_TYPE_PSITRDT:
    case ZKCNT_TYPE_PSPLG: order = {Field::Round, Field::Table}; break;
    default: order = {Field::Round}; break;
    }
    qsizetype index = 7;
    for (const Field field : order) {
        if (index >= fields.size()) return;
        const QString& text = fields[index];
        // The index moves on even if the field is no integer, so the next field is still read from
        // its own place.
        const auto number = get_CntSeqIdInt(fields, index++);
        if (field == Field::Side) {
            // A side needs no integer: 1 and 2 become letters, 3 has a text of its own and
            // anything else is shown unchanged.
            if (text == QLatin1String("1") || text == QLatin1String("2"))
                zkgm_gmgpsetinfo = get_LetterByNum(text.toInt());
            else
                zkgm_gmgpsetinfo = text == QLatin1String("3") ? langText("ZKCSMCT_PSDB_LSTCT") : text;
        } else if (number && field == Field::Round) {
            zkgm_gmround = *number;
            zkgm_rndinfo = roundText(text);
        } else if (number) {
            zkgm_gmtbid = *number;
            zkgm_tbsinfo = tableText(text);
        }
    }
}

// Falls back to kChessTypeGo for an id that is too short, unreadable or of an unknown chess type,
// so the caller needs no error case. get_GmCntType reports such a failure as -1 instead.
qint32 TKXZKGameInfo::get_GmChsType(const QString& gmid) {
    const QStringList fields = get_CntSeqIdFields(gmid);
    const qint32 chstype = fields.size() >= 5 ? get_CntSeqIdInt(fields, 2).value_or(0) : 0;
    return is_ValidChessType(chstype) ? chstype : qint32(kChessTypeGo);
}

qint32 TKXZKGameInfo::get_GmCntType(const QString& gmid) {
    const QStringList fields = get_CntSeqIdFields(gmid);
    const auto code = fields.size() >= 5 ? get_CntSeqIdInt(fields, 3) : std::nullopt;
    return code ? get_CntTypeBySeqCode(*code) : -1;
}

// Works from the id alone, without a record or contest. An empty result means that the id is no
// game id or that its kind has no text here.
QString TKXZKGameInfo::get_GmShowStr(const QString& gmid) {
    const QStringList fields = get_CntSeqIdFields(gmid);
    if (fields.size() < 5 || fields[0] != QLatin1String("3")) return {};
    const auto code = get_CntSeqIdInt(fields, 3);
    if (!code) return {};
    const qint32 kind = get_CntTypeBySeqCode(*code);
    switch (kind) {
    case ZKCNT_TYPE_PSSCR: return langText("ZKCNT_PSCAP");
    case ZKCNT_TYPE_PSJS: return langText("ZKCNT_JSCAP");
    case ZKCNT_TYPE_UTSCR: return langText("ZKCNT_PSUNTCAP");
    case ZKCNT_TYPE_UTJS: return langText("ZKCNT_JSUNTCAP");
    case ZKCNT_TYPE_DBUSSCR: return langText("ZKCNT_DBUSSCR");
    default: break;
    }
    if (!is_CsmCntType(kind) || kind == ZKCNT_TYPE_PSPLG) return {};
    const QString caption = langText(QStringLiteral("ZKCSMCT_TP_") + get_CsmCntLabel(kind));
    // The count is the highest index read below plus one: PSDBSDT reads up to fields[9] and needs
    // 10. A shorter id gets the bare caption, so a change to the texts below must change this
    // count too.
    const qsizetype needed = kind == ZKCNT_TYPE_PSDBSDT ? 10 : kind == ZKCNT_TYPE_PSITRDT ? 9 : 8;
    if (fields.size() < needed) return caption;
    QString inner;
    switch (kind) {
    case ZKCNT_TYPE_PSDBSDT: inner = roundText(fields[7]) + u' ' + fields[8] + tableText(fields[9]); break;
    case ZKCNT_TYPE_GRPDSDT: inner = tableText(fields[7]); break;
    case ZKCNT_TYPE_PSITRDT: inner = roundText(fields[7]) + QStringLiteral("  ") + tableText(fields[8]); break;
    default: inner = roundText(fields[7]); break;
    }
    return caption + QStringLiteral(" 【 ") + inner + QStringLiteral(" 】");
}

void TKXZKGameInfo::ini_GmShowInfo(const TKXZKContestLookup* contests) {
    // A description of two or more characters is final, so repeated calls do not append the
    // endings again.
    if (zkgm_showinfo.size() > 1 || zkgm_seqid.isEmpty()) return;
    // The score kinds are described completely by their id, so parsing it again is enough and no
    // contest is looked up.
    if (zkgm_cnttype == ZKCNT_TYPE_PSSCR || zkgm_cnttype == ZKCNT_TYPE_UTSCR) {
        set_gmSeqId(zkgm_seqid);
        return;
    }
    const TKXZKContestInfo* contest = contests ? contests->get_ContestInfo(zkgm_cntseqid) : nullptr;
    if (zkgm_cnttype == ZKCNT_TYPE_PSJS || zkgm_cnttype == ZKCNT_TYPE_UTJS) {
        // The contest's description is used just when its kind matches the game's; otherwise a
        // general caption stands in. The pairing's note is also taken from a matching PSJS contest
        // alone.
        const bool own = contest && contest->zkcnt_type == zkgm_cnttype;
        zkgm_showinfo =
            own ? contest->zkcnt_info : langText(zkgm_cnttype == ZKCNT_TYPE_PSJS ? "ZKCNT_TPPSJS" : "ZKCNT_TPUTJS");
        if (own && zkgm_cnttype == ZKCNT_TYPE_PSJS)
            if (const auto* vt = contest->get_OneUsVtInfo(zkgm_seqid)) zkgm_vstbinfo = vt->usvt_otherinfo;
        return;
    }
    QString note;
    if (const TKXZKCsmCntClrInfo* detail = contests ? contests->get_CsmCntClrInfo(zkgm_cntseqid) : nullptr) {
        // The loop runs to the end, so the last pairing with this game id supplies the note.
        for (const auto& vt : detail->zkcsmct_nowvtlist)
            if (vt.usvt_gmid == zkgm_seqid) note = vt.usvt_otherinfo;
    }
    // Uses the texts left by set_gmSeqId, so the id must have been parsed before; an empty or
    // one-character text adds nothing.
    const QString ends = tail(zkgm_rndinfo) + tail(zkgm_tbsinfo);
    if (zkgm_cnttype >= ZKCNT_TYPE_PSFANQI && zkgm_cnttype <= ZKCNT_TYPE_PSITRDT) {
        if (!contest) {
            zkgm_showinfo = langText(QStringLiteral("ZKCSMCT_TP_") + get_CsmCntLabel(zkgm_cnttype)) + ends;
            return;
        }
        // The note from the contest's current pairings goes before the one received with the game.
        const QString shownNote = note.isEmpty() ? zkgm_vstbinfo : note;
        zkgm_showinfo = contest->zkcnt_name;
        if (!shownNote.isEmpty()) zkgm_showinfo += QStringLiteral(" 【 ") + shownNote + QStringLiteral(" 】");
        zkgm_showinfo += ends;
    } else if (zkgm_cnttype == ZKCNT_TYPE_PSPLG) {
        zkgm_showinfo = (contest ? contest->zkcnt_name : langText("ZKCSMCT_TP_PSPLG_N")) + ends;
    } else {
        zkgm_showinfo += ends;
    }
}

QString TKXZKGameInfo::get_GmCntInfo(const TKXZKContestLookup* contests) {
    if (zkgm_showinfo.isEmpty()) ini_GmShowInfo(contests);
    // Knockout descriptions are stored without note, round and table. These are added to a copy
    // below, so the stored text does not grow with each call.
    if (zkgm_cnttype != ZKCNT_TYPE_PSJS && zkgm_cnttype != ZKCNT_TYPE_UTJS) return zkgm_showinfo;
    QString line = zkgm_showinfo;
    if (zkgm_vstbinfo.size() >= 2) line += QStringLiteral(" 【 ") + zkgm_vstbinfo + QStringLiteral(" 】");
    return line + tail(zkgm_rndinfo) + tail(zkgm_tbsinfo);
}

QString TKXZKGameInfo::get_GmCntInfo_FRmList(const TKXZKContestLookup* contests) {
    if (zkgm_showinfo.isEmpty()) ini_GmShowInfo(contests);
    const TKXZKContestInfo* contest = contests ? contests->get_ContestInfo(zkgm_cntseqid) : nullptr;
    // ini_GmShowInfo has already put the round and table into the text of a user-created contest.
    if (contest && contest->zkcnt_IsCsmCnt) return zkgm_showinfo;
    const auto bracketed = [](const QString& open, const QString& text, const QString& close) {
        return text.size() >= 2 ? open + text + close : QString();
    };
    switch (zkgm_cnttype) {
    case ZKCNT_TYPE_PSSCR:
    case ZKCNT_TYPE_UTSCR:
        return langText(zkgm_cnttype == ZKCNT_TYPE_PSSCR ? "ZKCNT_PSCAP" : "ZKCNT_PSUNTCAP") +
               bracketed(QStringLiteral("【"), zkgm_pedinfo, QStringLiteral("】")) +
               bracketed(QStringLiteral("『"), zkgm_rndinfo, QStringLiteral("』"));
    case ZKCNT_TYPE_DBUSSCR: return langText("ZKCNT_DBUSSCR");
    case ZKCNT_TYPE_PSJS:
    case ZKCNT_TYPE_UTJS:
        // A waiting game, status 3, is listed by its pairing note alone. Later the description
        // with the round is shown, or the general caption if there is no round text.
        if (zkgm_status == 3 && !zkgm_vstbinfo.isEmpty()) return zkgm_vstbinfo;
        if (!zkgm_rndinfo.isEmpty())
            return zkgm_showinfo + QStringLiteral(" 【 ") + zkgm_rndinfo + QStringLiteral(" 】");
        return langText(zkgm_cnttype == ZKCNT_TYPE_PSJS ? "ZKCNT_JSCAP" : "ZKCNT_JSUNTCAP");
    default: return zkgm_showinfo;
    }
}

QString TKXZKGameInfo::get_GmResult_ShowStr() const {
    switch (zkgm_winner) {
    case 1: return filled("ZKGM_WINNAME_CNT", zkgm_fstusnick);
    case 2: return filled("ZKGM_WINNAME_CNT", zkgm_sctusnick);
    case 3: return langText("VRGM_RESTSTDOFF");
    case 4: return langText("VRGM_RESTNOUSE");
    default: return {};
    }
}

// Differs from get_GmResult_ShowStr just for a win, where the bare nickname is returned without
// the template. Values other than 1 to 4 give an empty text in both.
QString TKXZKGameInfo::get_GmResult_WebStr() const {
    switch (zkgm_winner) {
    case 1: return zkgm_fstusnick;
    case 2: return zkgm_sctusnick;
    default: return get_GmResult_ShowStr();
    }
}

QString TKXZKGameInfo::get_StatusShowString() const {
    switch (zkgm_status) {
    case 3: return langText("ROOM_GMWAIT");
    case 4: return langText("ROOM_GMPLAY");
    case 5: return langText("ROOM_GMOVER");
    default: return {};
    }
}

QString TKXZKGameInfo::get_GmStdOff_OpeShowStr(bool forced, const TKXZKContestLookup* contests) {
    // When forced, the chess type alone decides and a text is always chosen; otherwise the
    // contest's rule applies and the result may be empty.
    return forced ? standOffKindText(zkgm_chstype) : get_CntStdOffStr(contests);
}

QString TKXZKGameInfo::get_CntStdOffStr(const TKXZKContestLookup* contests) {
    // Marks "asked, nothing to announce", as an empty stored text already means "not asked yet".
    // Callers get an empty text for it.
    static const QString none = QStringLiteral("-1");
    if (zkgm_stdoffopk_showstr.isEmpty()) {
        const TKXZKContestInfo* contest = contests ? contests->get_ContestInfo(zkgm_cntseqid) : nullptr;
        // The answer is kept until resetShown clears it, even when no contest was found.
        const QString text = contest ? standOffTextOf(*contest) : none;
        zkgm_stdoffopk_showstr = text;
    }
    return zkgm_stdoffopk_showstr == none ? QString() : zkgm_stdoffopk_showstr;
}

bool TKXZKGameInfo::is_GmCtType_SysCt() const {
    // The range test needs the official kinds to be numbered without a gap from PSSCR to DBUSSCR.
    return zkgm_cnttype >= ZKCNT_TYPE_PSSCR && zkgm_cnttype <= ZKCNT_TYPE_DBUSSCR;
}

// Go games and games of user-created contests are excluded.
bool TKXZKGameInfo::is_GmCtType_FullScreen() const { return zkgm_chstype != kChessTypeGo && is_GmCtType_SysCt(); }

qint32 TKXZKGameInfo::get_ChsTypeIconIdx() const { return get_ChessTypeIconIdx(zkgm_chstype); }

qint32 TKXZKGameInfo::get_FstUserIconIdx() const { return playerIcon(zkgm_fstusgroup, zkgm_fstusctry); }

qint32 TKXZKGameInfo::get_SctUserIconIdx() const { return playerIcon(zkgm_sctusgroup, zkgm_sctusctry); }

quint32 TKXZKGameInfo::getColor_CtType() const {
    switch (zkgm_cnttype) {
    case ZKCNT_TYPE_PSSCR: return 0x000080;
    case ZKCNT_TYPE_PSJS: return 0x008000;
    case ZKCNT_TYPE_UTSCR: return 0x8A6340;
    case ZKCNT_TYPE_UTJS: return 0xFF0000;
    case ZKCNT_TYPE_PSFANQI: return 0x2E2E52;
    case ZKCNT_TYPE_PSDBSDT: return 0x004000;
    case ZKCNT_TYPE_GRPDSDT: return 0x800000;
    case ZKCNT_TYPE_GRPPCHG: return 0xA6155A;
    case ZKCNT_TYPE_PSITRDT: return 0x960DAE;
    default: return ZKCNT_COLOR_DEFAULT;
    }
}

quint32 TKXZKGameInfo::getColor_GmStus() const {
    // Status 4 is a game in play and 5 a finished one; the last colour covers waiting games and
    // any other status.
    if (zkgm_status == 4) return 0x0000FF;
    if (zkgm_status == 5) return 0x808080;
    return 0x2F9315;
}
