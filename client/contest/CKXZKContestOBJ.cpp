/*
 * Translates contest kinds, official codes and ids into texts, colours, fees and round counts.
 * Official codes fall into numeric ranges, and levelKeys, get_CntTypeBySeqCode and
 * get_CntLevelColorByCode each split them separately, so a changed range has to be changed in all
 * three. The functions keep no state between calls; language texts, fee tables and user data are
 * passed in. Unknown input is answered with a fallback such as an empty string, -1, no value or a
 * default.
 */
#include "CKXZKContestOBJ.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXGoUserLevDicMnger.h"

namespace {

// One contest kind with the language keys of its long type text and its short caption; some rows
// use one key for both.
struct KindTexts {
    qint32 kind;
    const char* type;
    const char* caption;
};

constexpr KindTexts kKindTexts[] = {
    {ZKCNT_TYPE_PSSCR, "ZKCNT_TPPSSCR", "ZKCNT_PSCAP"},
    {ZKCNT_TYPE_PSJS, "ZKCNT_TPPSJS", "ZKCNT_JSCAP"},
    {ZKCNT_TYPE_UTSCR, "ZKCNT_TPUTSCR", "ZKCNT_PSUNTCAP"},
    {ZKCNT_TYPE_UTJS, "ZKCNT_TPUTJS", "ZKCNT_JSUNTCAP"},
    {ZKCNT_TYPE_DBUSSCR, "ZKCNT_TPDBUSSCR", "ZKCNT_TPDBUSSCR"},
    {ZKCNT_TYPE_PSFANQI, "ZKCSMCT_TP_PSFANQI", "ZKCSMCT_TP_PSFANQI_N"},
    {ZKCNT_TYPE_PSDBSDT, "ZKCSMCT_TP_PSDBSDT", "ZKCSMCT_TP_PSDBSDT_N"},
    {ZKCNT_TYPE_GRPDSDT, "ZKCSMCT_TP_GRPDSDT", "ZKCSMCT_TP_GRPDSDT_N"},
    {ZKCNT_TYPE_GRPPCHG, "ZKCSMCT_TP_GRPPCHG", "ZKCSMCT_TP_GRPPCHG_N"},
    {ZKCNT_TYPE_PSITRDT, "ZKCSMCT_TP_PSITRDT", "ZKCSMCT_TP_PSITRDT_N"},
    {ZKCNT_TYPE_PSPLG, "ZKCSMCT_TP_PSPLG_N", "ZKCSMCT_TP_PSPLG_N"},
};

// The kind arrives as text and must be a whole number; empty or other text gives nullptr, as does
// a number without a row.
const KindTexts* kindTexts(const QString& kind) {
    bool ok = false;
    const qint32 k = kind.toInt(&ok);
    if (!ok) return nullptr;
    for (const auto& entry : kKindTexts)
        if (entry.kind == k) return &entry;
    return nullptr;
}

// The four colours of the level bands, lowest first.
constexpr quint32 kBandColors[] = {0xC46200, 0x008000, 0x9F2F5F, 0x044088};

// Both ends belong to the range.
bool inRange(qint32 v, qint32 low, qint32 high) { return v >= low && v <= high; }

// Caption and level key prefix of an official code, with the level number.
struct LevelKeys {
    const char* caption;
    const char* level;
    qint32 number;
};

// Codes 101 to 114 share the level names of 1 to 14 and differ in the caption: 107 becomes
// ZKCNT_PSLEV_7 under ZKCNT_DBUSSCR. The other ranges also subtract their base, so 33 is level 3.
std::optional<LevelKeys> levelKeys(qint32 code) {
    if (inRange(code, 1, 14)) return LevelKeys{"ZKCNT_PSCAP", "ZKCNT_PSLEV_", code};
    if (inRange(code, 101, 114)) return LevelKeys{"ZKCNT_DBUSSCR", "ZKCNT_PSLEV_", code - 100};
    if (inRange(code, 21, 24)) return LevelKeys{"ZKCNT_JSCAP", "ZKCNT_JSLEV_", code - 20};
    if (inRange(code, 31, 35)) return LevelKeys{"ZKCNT_PSUNTCAP", "ZKCNT_PSUNTLEV_", code - 30};
    if (inRange(code, 41, 44)) return LevelKeys{"ZKCNT_JSUNTCAP", "ZKCNT_JSUNTLEV_", code - 40};
    return std::nullopt;
}

// Fills codes and the returned texts in the same order, so a row picked in the list indexes its
// code. Codes count from 0 but the text keys from 1: code 4 shows ZKCNT_VTBOPE_5.
QStringList opeTexts(const platform::LanguageTexts& texts, QList<qint32>& codes, const QList<qint32>& offered) {
    codes = offered;
    QStringList list;
    for (const qint32 code : offered) list.append(texts.text(QStringLiteral("ZKCNT_VTBOPE_%1").arg(code + 1)));
    return list;
}

}  // namespace

QString get_CsmCntLabel(qint32 kind) {
    static const char* const labels[] = {"PSFANQI", "PSDBSDT", "GRPDSDT", "GRPPCHG", "PSITRDT", "PSPLG"};
    // The type test runs before the lookup and keeps the index within the six labels; the labels
    // must follow the order of the kind constants.
    return is_CsmCntType(kind) ? QLatin1String(labels[kind - ZKCNT_TYPE_PSFANQI]) : QString();
}

bool is_CsmCntType(qint32 kind) { return inRange(kind, ZKCNT_TYPE_PSFANQI, ZKCNT_TYPE_PSPLG); }

// A missing field and one that is not a number give the same empty result, so callers need a
// single test.
std::optional<qint32> get_CntSeqIdInt(const QStringList& fields, qsizetype index) {
    if (index < 0 || index >= fields.size()) return std::nullopt;
    bool ok = false;
    const qint32 value = fields[index].toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

QStringList get_CntSeqIdFields(const QString& seqid) {
    QStringList fields = TKXGoUtils::to_getStrLstBySplit(seqid, QStringLiteral("~"));
    // An id with fewer than four parts counts as malformed and yields an empty list, never a
    // partial one.
    if (fields.size() < 4) fields.clear();
    return fields;
}

// Maps a code to its kind only; the level inside the range is lost. Gaps such as 15 or 36 give -1.
qint32 get_CntTypeBySeqCode(qint32 code) {
    if (inRange(code, 1, 14)) return ZKCNT_TYPE_PSSCR;
    if (inRange(code, 21, 24)) return ZKCNT_TYPE_PSJS;
    if (inRange(code, 31, 35)) return ZKCNT_TYPE_UTSCR;
    if (inRange(code, 41, 44)) return ZKCNT_TYPE_UTJS;
    if (inRange(code, 101, 114)) return ZKCNT_TYPE_DBUSSCR;
    switch (code) {
    case 51: return ZKCNT_TYPE_PSFANQI;
    case 61: return ZKCNT_TYPE_PSDBSDT;
    case 71: return ZKCNT_TYPE_GRPDSDT;
    case 81: return ZKCNT_TYPE_GRPPCHG;
    case 91: return ZKCNT_TYPE_PSITRDT;
    case 121: return ZKCNT_TYPE_PSPLG;
    default: return -1;
    }
}

QString get_CntTypeStrByType(const platform::LanguageTexts& texts, const QString& kind) {
    const KindTexts* entry = kindTexts(kind);
    // An unknown kind is shown as it came rather than as a blank.
    return entry ? texts.text(QLatin1String(entry->type)) : kind;
}

QString get_CntTypeCapByType(const platform::LanguageTexts& texts, const QString& kind) {
    const KindTexts* entry = kindTexts(kind);
    return entry ? texts.text(QLatin1String(entry->caption)) : kind;
}

QString get_CntLevelStrByCode(const platform::LanguageTexts& texts, qint32 code) {
    const auto keys = levelKeys(code);
    // Code 35 has level keys but no level text here, while get_CntCaptionByCode still builds a
    // caption for it.
    if (!keys || code == 35) return {};
    return texts.text(QLatin1String(keys->level) + QString::number(keys->number));
}

quint32 get_CntLevelColorByCode(qint32 code) {
    // Folded onto 1 to 14 first so both ranges share colours: 109 becomes 9 and takes the third
    // band, 8 to 11.
    if (inRange(code, 101, 114)) code -= 100;
    if (inRange(code, 1, 14)) return kBandColors[code <= 3 ? 0 : code <= 7 ? 1 : code <= 11 ? 2 : 3];
    // Each of these ranges has four levels, one per colour, so 23 takes index 2. Code 35 lies
    // outside 31 to 34 and falls through to the default colour.
    for (const qint32 first : {21, 31, 41})
        if (inRange(code, first, first + 3)) return kBandColors[code - first];
    return ZKCNT_COLOR_DEFAULT;
}

QString get_CntCaptionByCode(const platform::LanguageTexts& texts, qint32 code) {
    const auto keys = levelKeys(code);
    if (!keys) return {};
    return texts.text(QLatin1String(keys->caption)) + QStringLiteral("【") +
           texts.text(QLatin1String(keys->level) + QString::number(keys->number)) + QStringLiteral("】");
}

QString get_JSStageStr(const platform::LanguageTexts& texts, qint32 stage) {
    // Stages run from 1 to 11, with 99 as the one extra value that has a text.
    if (!inRange(stage, 1, 11) && stage != 99) return {};
    return texts.text(QStringLiteral("ZKCNT_JSSTAGE_%1").arg(stage));
}

void get_GmSetTableByGmId(const QString& gmid, QString& letter, QString& table) {
    letter.clear();
    table.clear();
    // Both outputs are cleared before any test, so every early return leaves them empty, not with
    // values from an earlier call.
    if (gmid.size() <= 6) return;
    const QStringList fields = TKXGoUtils::to_getStrLstBySplit(gmid, QStringLiteral("~"));
    // Just ids of exactly eight parts that begin with "3" carry a set and table; the set is at
    // index 6, the table at index 7.
    if (fields.size() != 8 || fields[0] != QLatin1String("3")) return;
    bool setOk = false;
    bool tableOk = false;
    const qint32 set = fields[6].toInt(&setOk);
    // The number itself is dropped, as the call only checks that the field is numeric. The table
    // is returned as written, so "03" stays "03".
    fields[7].toInt(&tableOk);
    if (!setOk || !tableOk) return;
    letter = get_LetterByNum(set);
    table = fields[7];
}

qint32 get_PSJSCodeByScore(qint32 score, qint32 /*chstype*/) {
    const qint32 band = get_GrpScrLevel(score);
    // Bands 1 to 3 become codes 21 to 23; any other band, whether below or above, ends up as 24.
    return band >= 1 && band <= 3 ? 20 + band : 24;
}

qint32 get_UTSCRCodeByLevel(qint32 level) { return inRange(level, 1, 5) ? 30 + level : -1; }

qint32 get_PSCntLevelByScore(qint32 score, qint32 chstype) { return get_CntLevOfScore(score, chstype); }

bool chk_ScrCntFeeMny(const TKXGoUserLevDicMnger& levels, const TKXGoUserInfo& user, qint32 uslevel, qint32 chstype,
                      qint32 mnykind, qint64& fee) {
    // The fee is stored whatever the answer, so a caller can show it when the balance is too
    // small.
    fee = levels.get_ScrCt_Fee(chstype, uslevel);
    // Kinds 1 and 2 pick gold and silver; any other value is checked against omny_copp. A balance
    // equal to the fee is enough.
    const qint64 balance = mnykind == 1 ? user.omny_gold : mnykind == 2 ? user.omny_silv : user.omny_copp;
    return balance >= fee;
}

qint64 get_GrpScrCntFee(qint32 grplevel, qint32 chstype, const TKXZKGrpScrFees& fee_go, const TKXZKGrpScrFees& fee_cc,
                        const TKXZKGrpScrFees& fee_ic, qint32& mnykind) {
    constexpr qint64 kUnknownLevelFee = 100;
    // Set before the level is checked, so the caller gets money kind 3 even with the fallback fee.
    mnykind = 3;
    const TKXZKGrpScrFees& fees = chstype == kChessTypeCChess ? fee_cc : chstype == kChessTypeIChess ? fee_ic : fee_go;
    // Levels count from 1 and the table from 0, so level 1 reads entry 0. A level outside the
    // table costs 100 instead of reading past its end.
    if (!inRange(grplevel, 1, qint32(fees.size()))) return kUnknownLevelFee;
    return fees[size_t(grplevel - 1)];
}

QStringList get_USVtbOpeList(const platform::LanguageTexts& texts, QList<qint32>& codes) {
    // A single user is offered four of the seven operations that get_GRPVtbOpeList lists for a
    // group.
    return opeTexts(texts, codes, {0, 4, 5, 6});
}

QStringList get_GRPVtbOpeList(const platform::LanguageTexts& texts, QList<qint32>& codes) {
    return opeTexts(texts, codes, {0, 1, 2, 3, 4, 5, 6});
}

// Code 44 takes levels 4 and 5 together. Codes outside 41 to 44 set no limit and fit every level,
// so true does not prove that the code is a known one.
bool is_JSGrpCodeFitLevel(qint32 code, qint32 level) {
    switch (code) {
    case 41: return level == 1;
    case 42: return level == 2;
    case 43: return level == 3;
    case 44: return level == 4 || level == 5;
    default: return true;
    }
}

// Inverse of the level codes: 43 gives 3. Code 44 gives 4 even though is_JSGrpCodeFitLevel also
// accepts level 5 for it.
qint32 get_JSGrpLevelByCode(qint32 code) { return inRange(code, 41, 44) ? code - 40 : -1; }

QString get_CsmStdRstOpeStr(const platform::LanguageTexts& texts, qint32 option) {
    if (!inRange(option, 1, 3)) return {};
    return texts.text(QStringLiteral("ZKCSMCT_STDRSTOPE_%1").arg(option));
}

qint32 get_JSRoundCount(qint32 entrants) {
    qint32 rounds = 0;
    // Each round halves the field, and an odd entrant goes through: 5 becomes 3, 2, then 1, which
    // makes 3 rounds. With one entrant or none the loop does not run and the count is 0.
    for (qint32 n = entrants; n > 1; ++rounds) n = n / 2 + n % 2;
    return rounds;
}
