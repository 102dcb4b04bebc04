/*
 * Turns stored game records into list rows with readable texts and a colour, and keeps those rows
 * by record id. Result codes are looked up in one shared table that holds both the language key
 * and the colour, so the two cannot drift apart. A row prepares its texts while being copied from
 * a source with a valid game type, otherwise on the first request for its type text. The list
 * manager stores only its own copies and refuses an id it already holds.
 */
#include "TXZKQPListInfo.h"

#include "CKXOrvanLogicDef.h"
#include "ModelValues.h"
#include "SharedModelServices.h"
#include "TKXGoUserInfo.h"

#include <QHash>

using platform::model::langText;

namespace {

// The key points to a string literal, which lives as long as the program, so entries can be copied
// freely.
struct ResultEntry {
    const char* key;
    qint32 color;
};

constexpr qint32 kColorVoid = 0xF0CAA6;
constexpr qint32 kColorDrawResult = 0x006000;
constexpr qint32 kColorWhiteWins = 0x000080;
constexpr qint32 kColorWhiteLoses = 0x664804;

// Built on the first call and constant afterwards, so pointers to its entries stay valid for later
// callers.
const QHash<QString, ResultEntry>& resultTable() {
    static const QHash<QString, ResultEntry> table{
        {QStringLiteral("NOUSE"), {"MSG_GAMINGNOTVLD", kColorVoid}},
        {QStringLiteral("REVOKE"), {"MSG_GAMINGNOTVLD", kColorVoid}},
        {QStringLiteral("SJT"), {"MSG_NTMNGSTANDOFF", kColorDrawResult}},
        {QStringLiteral("SEQ"), {"MSG_CGMRULESEQ", kColorDrawResult}},
        {QStringLiteral("ST"), {"MSG_GAMESTANDOFF", kColorDrawResult}},
        {QStringLiteral("WL+"), {"MSG_GMOVWTW_L", kColorWhiteWins}},
        {QStringLiteral("WM+"), {"MSG_BLACKLOSS", kColorWhiteWins}},
        {QStringLiteral("WT+"), {"MSG_GMOVWTW_T", kColorWhiteWins}},
        {QStringLiteral("WE+"), {"MSG_GMOVESC_WW", kColorWhiteWins}},
        {QStringLiteral("WR+"), {"MSG_GMOVWTW_R", kColorWhiteWins}},
        {QStringLiteral("WJ+"), {"MSG_NTMNGBLACKMIDLOSS", kColorWhiteWins}},
        {QStringLiteral("WL-"), {"MSG_GMOVWTF_L", kColorWhiteLoses}},
        {QStringLiteral("WM-"), {"MSG_BLACKWIN", kColorWhiteLoses}},
        {QStringLiteral("WT-"), {"MSG_GMOVWTF_T", kColorWhiteLoses}},
        {QStringLiteral("WE-"), {"MSG_GMOVESC_BW", kColorWhiteLoses}},
        {QStringLiteral("WR-"), {"MSG_GMOVWTF_R", kColorWhiteLoses}},
        {QStringLiteral("WJ-"), {"MSG_NTMNGBLACKMIDWIN", kColorWhiteLoses}},
    };
    return table;
}

// Case does not matter, but the whole code must match: "wr+" finds "WR+", while "WR+3" finds
// nothing and gives null.
const ResultEntry* findResult(const QString& rst) {
    const auto& table = resultTable();
    const auto it = table.constFind(rst.toUpper());
    return it == table.constEnd() ? nullptr : &*it;
}

// A level number becomes the level's name; any other text stays.
void nameLevel(QString& level, qint32 chstp) {
    if (const std::optional<qint32> value = platform::model::parseDecimalInt32(level))
        level = TKXGoUserInfo::getUsLevelShow_InLstVw(*value, chstp);
}

}  // namespace

// Level texts are copied as they stand, so a source that is already prepared hands on its level
// names; nameLevel() converts them only if they parse as numbers. With an invalid game type the
// row keeps -1 and its texts wait for get_QPTpOrNmShowStr().
TXZKQPListInfo::TXZKQPListInfo(const TXZKQPListInfo* qplistif) {
    if (!qplistif) return;
    sqpaif_id = qplistif->sqpaif_id;
    sqpaif_dt = qplistif->sqpaif_dt;
    sqpaif_fusid = qplistif->sqpaif_fusid;
    sqpaif_fusnk = qplistif->sqpaif_fusnk;
    sqpaif_fuslvl = qplistif->sqpaif_fuslvl;
    sqpaif_susid = qplistif->sqpaif_susid;
    sqpaif_susnk = qplistif->sqpaif_susnk;
    sqpaif_suslvl = qplistif->sqpaif_suslvl;
    sqpaif_gmtype = qplistif->sqpaif_gmtype;
    sqpaif_gmname = qplistif->sqpaif_gmname;
    sqpaif_result = qplistif->sqpaif_result;
    if (is_ValidChessType(qplistif->sqpaif_chstype)) {
        sqpaif_chstype = qplistif->sqpaif_chstype;
        prepareTexts();
    }
}

// Overwrites the level numbers with names in place, which needs the game type; without a valid one
// they stay as received. The other texts and the colour do not depend on it and are set in both
// cases.
void TXZKQPListInfo::prepareTexts() {
    if (is_ValidChessType(sqpaif_chstype)) {
        nameLevel(sqpaif_fuslvl, sqpaif_chstype);
        nameLevel(sqpaif_suslvl, sqpaif_chstype);
    }
    sqpaif_gmtype_str = get_QPACPGmTp_ShowStr(sqpaif_gmtype);
    sqpaif_result_str = get_QPACPGmRst_ShowStr(sqpaif_result);
    qpls_color = get_QPACPGmRst_Color(sqpaif_result);
    is_setStr = true;
}

QString TXZKQPListInfo::get_QPTpOrNmShowStr() {
    if (!is_setStr) prepareTexts();
    // The record's own game name stands in for a kind that has no text.
    return sqpaif_gmtype_str.isEmpty() ? sqpaif_gmname : sqpaif_gmtype_str;
}

// An empty result marks a kind without a text, and get_QPTpOrNmShowStr() relies on that to fall
// back.
QString TXZKQPListInfo::get_QPACPGmTp_ShowStr(qint32 gmtp) {
    switch (gmtp) {
    case kGameKindRated: return langText(QStringLiteral("GAME_TPCONT"));
    case kGameKindFriendly: return langText(QStringLiteral("GAME_TPFDSP"));
    case 13: return langText(QStringLiteral("ZKCNT_PSCAP"));
    case 14: return langText(QStringLiteral("ZKCNT_PSUNTCAP"));
    case 15: return langText(QStringLiteral("ZKCNT_JSCAP"));
    case 16: return langText(QStringLiteral("ZKCNT_JSUNTCAP"));
    case 20: return langText(QStringLiteral("ZKCSMCT_TP_GENRALCAP"));
    default: return {};
    }
}

// An unknown code is shown unchanged, in its original case.
QString TXZKQPListInfo::get_QPACPGmRst_ShowStr(const QString& rst) {
    const ResultEntry* entry = findResult(rst);
    return entry ? langText(QString::fromLatin1(entry->key)) : rst;
}

QString TXZKQPListInfo::get_QPACPGmRst_ShowStr(const QString& rst, qint32) { return get_QPACPGmRst_ShowStr(rst); }

// Uses the same lookup as the text: "WR+" gives 0x000080, "WR-" gives 0x664804, and an unknown
// code the default colour.
qint32 TXZKQPListInfo::get_QPACPGmRst_Color(const QString& rst) {
    const ResultEntry* entry = findResult(rst);
    return entry ? entry->color : platform::model::kColorDefault;
}

qint32 TXZKQPListInfo::get_QPACPGmRst_Color(const QString& rst, qint32) { return get_QPACPGmRst_Color(rst); }

TXZKQPListInfo* TXZKQPListMnger::add_qplsinfo_one(const TXZKQPListInfo* qplsifobj) {
    if (!qplsifobj) return nullptr;
    // One lookup both tests for the id and reserves its slot; a new slot is null until the next
    // step fills it. A duplicate leaves the stored row unchanged.
    auto [it, inserted] = qplist_map.try_emplace(qplsifobj->sqpaif_id);
    if (!inserted) return nullptr;
    it->second = std::make_unique<TXZKQPListInfo>(qplsifobj);
    return it->second.get();
}

// Null rows are skipped, and of several rows with the same id the first one stays.
void TXZKQPListMnger::add_qplsinfo(const QList<const TXZKQPListInfo*>* qpiflst) {
    if (!qpiflst) return;
    for (const TXZKQPListInfo* row : *qpiflst) add_qplsinfo_one(row);
}

TXZKQPListInfo* TXZKQPListMnger::get_Oneqplsinfo(const QString& qplsid) const {
    const auto it = qplist_map.find(qplsid);
    return it == qplist_map.end() ? nullptr : it->second.get();
}

// The map still owns the rows, so the pointers end with del_Oneqplsinfo() or clrqplst_all().
QList<TXZKQPListInfo*> TXZKQPListMnger::get_allqplist() const {
    QList<TXZKQPListInfo*> rows;
    rows.reserve(qsizetype(qplist_map.size()));
    for (const auto& entry : qplist_map) rows.append(entry.second.get());
    return rows;
}
