// Texts, colours and offered operations of a contest record.

#include "CKXZKContestOBJ.h"
#include "TKXZKContestInfo.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"

using platform::model::langText;
using platform::model::langTexts;

namespace {

// Formats the number as given, 0 and negative values too; a caller that wants another text for
// these must test the round first, as get_CsmCtSStr_Stage does.
QString roundText(qint32 round) {
    return platform::fillPlaceholders(langText("ZKCNT_LSTSHOW_RND"), {QString::number(round)});
}

// Stage 3 gives "ZKCNT_JSSTAGE_3"; get_JSStageShowString_US adds "_1" or "_2" to such a key for
// stages 2 to 4.
QString stageKey(qint32 stage) { return QStringLiteral("ZKCNT_JSSTAGE_%1").arg(stage); }

// One stage operation: the template with the stage's text and its code.
void offer(QStringList& list, QList<qint32>& codes, const char* ope, const QString& stagekey, qint32 code) {
    // The text and its code are appended together, so entry i of the list belongs to codes[i].
    // Appending to just one of them would shift every later operation to a wrong code.
    list.append(platform::fillPlaceholders(langText(ope), {langText(stagekey)}));
    codes.append(code);
}

}  // namespace

qint32 TKXZKContestInfo::get_ChsTypeIconIdx() const { return get_ChessTypeIconIdx(zkcnt_chstype); }

QString TKXZKContestInfo::get_ChsTypeShowStr() const { return get_ChessTypeCaption(zkcnt_chstype, false); }

QString TKXZKContestInfo::get_CntGmLevelShowString(qint32 code) { return get_CntGmLevelShowString(langTexts(), code); }

QString TKXZKContestInfo::get_CntGmLevelShowString(const platform::LanguageTexts& lang, qint32 code) {
    // Code 35 takes a text of its own before the shared level lookup. TKXZKGameInfo::setLevel
    // calls that lookup directly, so this branch does not apply to games.
    if (code == 35) return lang.text(QStringLiteral("ZKCNT_PSUNTLEV_5"));
    return get_CntLevelStrByCode(lang, code);
}

QString TKXZKContestInfo::get_CntTypeStr() const {
    // A user-created contest is labelled with its own name, so it must be tested before the range
    // check, which lets through just the kinds from PSSCR to DBUSSCR and answers others with an
    // empty text.
    if (zkcnt_IsCsmCnt) return zkcnt_name;
    if (zkcnt_type < ZKCNT_TYPE_PSSCR || zkcnt_type > ZKCNT_TYPE_DBUSSCR) return {};
    return get_CntTypeStrByType(langTexts(), QString::number(zkcnt_type));
}

// Knockout kinds give two lines, a user-created contest one to three, and other kinds an empty
// list. It is not const because the team stage text may set the round.
QStringList TKXZKContestInfo::get_CntInfoLst() {
    QStringList lines;
    if (zkcnt_type == ZKCNT_TYPE_PSJS || zkcnt_type == ZKCNT_TYPE_UTJS) {
        // An ended knockout contest still lists zkcnt_allinfo below the end text, while an ended
        // user-created contest returns the end text alone.
        if (!zkcnt_Isactive)
            lines << langText("ZKCNT_OPE_CNTENDSTR");
        else
            lines << (zkcnt_type == ZKCNT_TYPE_PSJS ? get_JSStageStr(langTexts(), zkcnt_nowstage)
                                                    : get_JSStageShowString_GRP());
        lines << zkcnt_allinfo;
    } else if (zkcnt_IsCsmCnt) {
        if (!zkcnt_Isactive) return {langText("ZKCNT_OPE_CNTENDSTR")};
        lines << get_CsmCtSStr_Stage();
        // A stage note of a single character counts as no note.
        if (zkcnt_stginfo.size() > 1) lines << zkcnt_stginfo;
        lines << zkcnt_allinfo;
    }
    return lines;
}

QString TKXZKContestInfo::get_CntStgOrRnd_ShowString(bool ismanager) {
    if (zkcnt_IsCsmCnt) return get_CsmCtSStr_Stage();
    // Holds just for stage 1 of an active contest. A manager falls through to the ordinary stage
    // text instead, which is why the team branch below still has a case 1.
    const bool hidesFirst = zkcnt_Isactive && zkcnt_nowstage == 1 && !ismanager;
    switch (zkcnt_type) {
    case ZKCNT_TYPE_PSSCR:
        // The round is part of the text key, so rounds outside 1 to 3 give an empty text rather
        // than an unknown key.
        return zkcnt_CtRound >= 1 && zkcnt_CtRound <= 3
                   ? langText(QStringLiteral("ZKCNT_PSSTAGE_%1").arg(zkcnt_CtRound))
                   : QString();
    case ZKCNT_TYPE_DBUSSCR: return langText("ZKCNT_STAGE_GMING");
    case ZKCNT_TYPE_PSJS:
        if (!zkcnt_Isactive) return langText("ZKCNT_OPE_CNTENDSTR");
        return hidesFirst ? langText("ZKCNT_JSSTAGE_1_NM") : get_JSStageStr(langTexts(), zkcnt_nowstage);
    case ZKCNT_TYPE_UTSCR: return roundText(zkcnt_CtRound);
    case ZKCNT_TYPE_UTJS:
        if (!zkcnt_Isactive) return langText("ZKCNT_OPE_CNTENDSTR");
        if (hidesFirst) return langText("ZKCNT_JSSTAGE_1_NM");
        switch (zkcnt_nowstage) {
        case 1:
        case 2:
        case 99: return langText(stageKey(zkcnt_nowstage));
        // Shows the round as it stands; unlike get_JSStageShowString_GRP, a round of 0 is not
        // raised to 1 here.
        case 3: return roundText(zkcnt_CtRound);
        default: return {};
        }
    default: return {};
    }
}

QString TKXZKContestInfo::get_CsmCtSStr_Stage() const {
    if (!zkcnt_IsCsmCnt) return {};
    switch (zkcnt_nowstage) {
    case 1: return langText("ZKCNT_JSSTAGE_1_NM");
    // In stage 2 the text depends on whether the stage is active: "_2_1" while it is, "_2_2" once
    // it is stopped.
    case 2: return langText(zkcnt_stg_Isactive ? "ZKCNT_JSUNTSTG_2_1" : "ZKCNT_JSUNTSTG_2_2");
    case 3:
        // Without a started round there is no number to show. GRPDSDT shows the general text at
        // any round, in line with its game ids, from which set_gmSeqId_Csm reads a table but no
        // round.
        return zkcnt_CtRound < 1 || zkcnt_type == ZKCNT_TYPE_GRPDSDT ? langText("ZKCNT_STAGE_GMING")
                                                                     : roundText(zkcnt_CtRound);
    case 99: return langText("ZKCNT_JSUNTSTG_4");
    default: return {};
    }
}

// Roots and their contests share one text method per form. It cannot be const, since the team form
// may write the round.
QString TKXZKContestInfo::get_JSStageShowString() {
    switch (zkcnt_type) {
    case ZKCNT_TYPE_DBUSSCR: return langText("ZKCNT_STAGE_GMING");
    case ZKCNT_TYPE_JSPSROOT:
    case ZKCNT_TYPE_PSJS: return get_JSStageShowString_US();
    case ZKCNT_TYPE_JSUNTROOT:
    case ZKCNT_TYPE_UTJS: return get_JSStageShowString_GRP();
    default: return {};
    }
}

QString TKXZKContestInfo::get_JSStageShowString_US() const {
    if (zkcnt_type != ZKCNT_TYPE_JSPSROOT && zkcnt_type != ZKCNT_TYPE_PSJS) return {};
    if (!zkcnt_Isactive) return langText("ZKCNT_OPE_CNTENDSTR");
    const qint32 stage = zkcnt_nowstage;
    if (stage == 1) return langText("ZKCNT_JSSTAGE_1_NM");
    // Stages 2 to 4 can be stopped and continued, so their keys carry the state: stage 3 gives
    // "ZKCNT_JSSTAGE_3_1" while active and "ZKCNT_JSSTAGE_3_2" while stopped. Stages 5 to 11 have
    // one text each.
    if (stage >= 2 && stage <= 4) return langText(stageKey(stage) + (zkcnt_stg_Isactive ? "_1" : "_2"));
    if (stage >= 5 && stage <= 11) return langText(stageKey(stage));
    // Values above 99 read as 99; 0 and 12 to 98 have no text.
    if (stage >= 99) return langText("ZKCNT_JSSTAGE_99");
    return {};
}

QString TKXZKContestInfo::get_JSStageShowString_GRP() {
    if (zkcnt_type != ZKCNT_TYPE_JSUNTROOT && zkcnt_type != ZKCNT_TYPE_UTJS) return {};
    if (!zkcnt_Isactive) return langText("ZKCNT_OPE_CNTENDSTR");
    switch (zkcnt_nowstage) {
    case 1: return langText("ZKCNT_JSSTAGE_1_NM");
    case 2: return langText(zkcnt_stg_Isactive ? "ZKCNT_JSUNTSTG_2_1" : "ZKCNT_JSUNTSTG_2_2");
    case 3:
        // The write stays in the record, so get_CntStgOrRnd_ShowString shows round 1 afterwards
        // too. It is the reason why this method and its callers are not const.
        if (zkcnt_CtRound == 0) zkcnt_CtRound = 1;
        return platform::fillPlaceholders(langText("ZKCNT_JSUNTSTG_3_3"), {QString::number(zkcnt_CtRound)});
    case 99: return langText("ZKCNT_JSUNTSTG_4");
    default: return {};
    }
}

// Both knockout methods clear codes before filling it. For another kind codes keeps what the
// caller passed in, so go by the returned list.
QStringList TKXZKContestInfo::get_JSStageOpeString(QList<qint32>& codes) const {
    if (zkcnt_type == ZKCNT_TYPE_PSJS) return get_JSStageOpeString_US(codes);
    if (zkcnt_type == ZKCNT_TYPE_UTJS) return get_JSStageOpeString_GRP(codes);
    return {};
}

// Codes mean the same in both forms: 0 ends the running stage, 1 continues the stopped one, 2
// starts the next one.
QStringList TKXZKContestInfo::get_JSStageOpeString_US(QList<qint32>& codes) const {
    codes.clear();
    QStringList list;
    if (!zkcnt_Isactive) return list;
    const qint32 stage = zkcnt_nowstage;
    if (stage == 1) {
        offer(list, codes, "ZKCNT_OPE_STAGESTART", stageKey(2), 2);
    } else if (stage >= 2 && stage <= 4) {
        if (zkcnt_stg_Isactive) {
            // An active stage offers its end alone; the next stage can be started after this one
            // is stopped.
            offer(list, codes, "ZKCNT_OPE_STAGEOVER", stageKey(stage), 0);
        } else {
            offer(list, codes, "ZKCNT_OPE_STAGECONTINUE", stageKey(stage), 1);
            // A stopped stage 3 offers "continue 3" with code 1 and "start 4" with code 2. A
            // stopped stage 4 leads to stage 5, from which on nothing is offered.
            offer(list, codes, "ZKCNT_OPE_STAGESTART", stageKey(stage + 1), 2);
        }
    }
    return list;
}

// Follows the same pattern with just two steps: stage 1 leads to stage 2 and a stopped stage 2 to
// stage 3. From stage 3 on the list is empty.
QStringList TKXZKContestInfo::get_JSStageOpeString_GRP(QList<qint32>& codes) const {
    codes.clear();
    QStringList list;
    if (!zkcnt_Isactive) return list;
    if (zkcnt_nowstage == 1) {
        offer(list, codes, "ZKCNT_OPE_STAGESTART", QStringLiteral("ZKCNT_JSUNTSTG_2"), 2);
    } else if (zkcnt_nowstage == 2) {
        if (zkcnt_stg_Isactive) {
            offer(list, codes, "ZKCNT_OPE_STAGEOVER", QStringLiteral("ZKCNT_JSUNTSTG_2"), 0);
        } else {
            offer(list, codes, "ZKCNT_OPE_STAGECONTINUE", QStringLiteral("ZKCNT_JSUNTSTG_2"), 1);
            offer(list, codes, "ZKCNT_OPE_STAGESTART", QStringLiteral("ZKCNT_JSUNTSTG_3"), 2);
        }
    }
    return list;
}

void TKXZKContestInfo::get_JSGmActiveOpeString(qint32& code, QString& text) const {
    // Both outputs are reset first, so the early return below already means "no operation" and old
    // caller values cannot survive.
    code = -1;
    text.clear();
    if (zkcnt_type != ZKCNT_TYPE_JSPSROOT || (zkcnt_nowstage != 3 && zkcnt_nowstage != 4)) return;
    // The code is the state to change to: 0 when games are active now, 1 when they are not.
    code = zkcnt_game_Isactive ? 0 : 1;
    text = langText(zkcnt_game_Isactive ? "ZKCNT_OPE_GMPYOVER" : "ZKCNT_OPE_GMPYSTART");
}

QString TKXZKContestInfo::get_JSALL_ShowInfo(const QString& rootid) {
    const QStringList fields = get_CntSeqIdFields(rootid);
    // The empty test must stay first, because fields[0] needs at least one field. Ids of league
    // roots begin with "1", those of games with "3".
    if (fields.isEmpty() || fields[0] != QLatin1String("1")) return {};
    const auto chstype = get_CntSeqIdInt(fields, 2);
    if (!chstype) return {};
    // Field 3 picks the template. Fields 4 and 5 are read with value(), so an id that ends before
    // them leaves their places empty.
    return platform::fillPlaceholders(
        langText(fields[3] == QLatin1String("1") ? "ZKCNT_JSPSCLRINFO" : "ZKCNT_JSUNTCLRINFO"),
        {fields.value(4), fields.value(5), get_ChessTypeCaption(*chstype, false)});
}

quint32 TKXZKContestInfo::get_CtStage_Color() const {
    // Stage 2 is coloured just while it is active; once stopped it falls through to the default
    // colour.
    if (zkcnt_nowstage == 2 && zkcnt_stg_Isactive) return 0x0000FF;
    if (zkcnt_nowstage == 3) return 0xFF0000;
    if (zkcnt_nowstage == 99) return 0x808080;
    return ZKCNT_COLOR_DEFAULT;
}

quint32 TKXZKContestInfo::get_CtType_Color() const {
    static constexpr quint32 colors[] = {0x2E2E52, 0x004000, 0x800000, 0xA6155A, 0x960DAE, 0x800080};
    // The kind is turned into an index, PSFANQI giving 0 and so 0x2E2E52. The six user-created
    // kinds must therefore be consecutive, in the order of the table, and a new kind needs an
    // entry here. TKXZKGameInfo::getColor_CtType repeats the first five values, so change both
    // together.
    return is_CsmCntType(zkcnt_type) ? colors[zkcnt_type - ZKCNT_TYPE_PSFANQI] : ZKCNT_COLOR_DEFAULT;
}
