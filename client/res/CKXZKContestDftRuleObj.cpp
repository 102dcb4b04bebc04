/*
 * Fills the system rule values from a text source and, separately, prepares the clock choices of
 * user-created contests. A static table pairs keys with member pointers; applyRules walks it,
 * picks the parser by the pointer's type and leaves the present value alone when a key is missing
 * or malformed. The constructor runs this walk over the rule list and load_Res runs it again over
 * an ini file, so the later source overrides the earlier. Display texts are rebuilt within each
 * pass, and contest fees come last because they start from Go's. The clock class turns fixed
 * number tables into language texts and maps numbers or texts back to indexes.
 */
#include "CKXZKContestDftRuleObj.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/ModelValues.h"
#include "Overloaded.h"
#include "TextListLines.h"
#include "platform/IniFile.h"
#include "platform/LanguageTexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

using R = TKXZKContestDftRuleValues;

// One number inside an eight-number band array. A member pointer cannot point at an array element,
// so the array and the index are kept apart. Even indexes are minimums and odd ones maximums:
// "pstmtscr_2_1" is index 3, the maximum of the second band (6999 by default).
struct BandRef {
    std::array<qint32, 8> R::*band;
    int index;
};

// One value per game: the key is the family's key followed by the game's stem.
struct GameValues {
    // Points at the whole array because the per-game names in TKXZKContestDftRuleValues are
    // references, and C++ has no pointer to a reference member.
    std::array<qint32, kChessTypeCount> R::*values;
};

// One clock field per game that has clock rules, keyed like GameValues.
struct GameClocks {
    // Applied in two steps: clocks picks the default or the added-game array, then field picks one
    // number in the entry of the game at hand.
    R::ClockRules R::*clocks;
    qint32 R::ClockRule::*field;
};

using Target = std::variant<qint32 R::*, qint64 R::*, double R::*, bool R::*, BandRef, GameValues, GameClocks>;

// For a plain target, key is the full key; for GameValues and GameClocks it is only the prefix
// that gameKey completes. The rule list is searched by key alone, without the group, so a key must
// stay unique across all groups.
struct RuleKey {
    const char* group;
    const char* key;
    Target target;
};

// Which per-game rules each game has.
struct GameRuleRow {
    bool clockRules;       // default and added-game clocks
    bool feesInRuleList;   // its fees are in the built-in rule list too, not only in the rule file
    bool doubleScoreFees;  // double-score contest fees
};

// Indexed by game type, so the rows must stay in the order of the game constants. The array size
// ties the number of rows to kChessTypeCount: a new game does not compile until it has a row here.
constexpr std::array<GameRuleRow, kChessTypeCount> kGameRuleRows = std::to_array<GameRuleRow>({
    {true, true, true},
    {true, true, true},
    {true, true, true},
    {true, false, false},
    {false, false, false},
});

// The stem is a string_view, which need not end in a zero character, so its length is passed along
// with its data.
QString gameKey(const char* family, qint32 game) {
    const std::string_view stem = gameKeyStem(game);
    return QLatin1String(family) + QLatin1String(stem.data(), qsizetype(stem.size()));
}

// Every rule key in reading order, with its group.
const RuleKey kRuleKeys[] = {
    {"SOUND", "SDBFCT_ILBC", &R::SDBFCT_ILBC},
    {"SOUND", "SDBFUT_ILBC", &R::SDBFUT_ILBC},
    {"NMPMT", "pmt_boc_sstdy", &R::pmt_boc_sstdy},
    {"NMPMT", "pmt_lotct", &R::pmt_lotct},
    {"NMPMT", "pmt_etipt", &R::pmt_etipt},
    {"NMPMT", "pmt_lotft", &R::pmt_lotft},
    {"NMPMT", "pmt_ftmrwd", &R::pmt_ftmrwd},
    {"NMPMT", "pmt_lotprc", &R::pmt_lotprc},
    {"NMPMT", "pmt_boxprc", &R::pmt_boxprc},
    {"NMPMT", "pmt_nmsdht", &R::pmt_nmsdht},
    {"NMPMT", "pmt_nmrcht", &R::pmt_nmrcht},
    {"NMPMT", "pmt_vtgpmnymin", &R::pmt_vtgpmnymin},
    {"NMPMT", "pmt_vtgpmnyunt", &R::pmt_vtgpmnyunt},
    {"NMPMT", "pmt_gpdpmnyothus_max", &R::pmt_gpdpmnyothus_max},
    {"NMPMT", "pmt_gpdpmnyothus_unit", &R::pmt_gpdpmnyothus_unit},
    {"NMPMT", "pmt_gmgo_passct", &R::pmt_gmgo_passct},
    {"NMPMT", "pmt_csmct_maxct", &R::pmt_csmct_maxct},
    {"NMPMT", "pmt_gpmail_freect", &R::pmt_gpmail_freect},
    {"NMPMT", "pmt_gpmail_csmfee", &R::pmt_gpmail_csmfee},
    {"NMPMT", "pmt_srv_maxct", &R::pmt_srv_maxct},
    {"NMPMT", "pmt_uspwd_minsz", &R::pmt_uspwd_minsz},
    {"BET", "bet_area_maxct", &R::bet_area_maxct},
    {"BET", "bet_btc_unit", &R::bet_btc_unit},
    {"BET", "bet_btc_min", &R::bet_btc_min},
    {"BET", "bet_btc_max", &R::bet_btc_max},
    {"BET", "bet_lot_max", &R::bet_lot_max},
    {"STS", "sts_bycmax_osts", &R::sts_bycmax_osts},
    {"STS", "sts_bycmax_gold", &R::sts_bycmax_gold},
    {"STS", "sts_uplv_", GameValues{&R::sts_uplv}},
    {"CSMCT", "cmt_plgstg_min", &R::cmt_plgstg_min},
    {"CSMCT", "cmt_plgstg_max", &R::cmt_plgstg_max},
    {"CSMCT", "cmt_plg_minusr", &R::cmt_plg_minusr},
    {"CSMCT", "cmt_prt_rd_min", &R::cmt_prt_rd_min},
    {"CSMCT", "cmt_prt_rd_max", &R::cmt_prt_rd_max},
    {"CSMCT", "cmt_spcgtm_stmn", &R::cmt_spcgtm_stmn},
    {"MNYFEE", "mnyfe_ustous", &R::mnyfe_ustous},
    {"MNYFEE", "mnyfe_ustogp", &R::mnyfe_ustogp},
    {"MNYFEE", "mnyfe_gptous", &R::mnyfe_gptous},
    {"MNYFEE", "mnyfe_gold_min", &R::mnyfe_gold_min},
    {"MNYFEE", "mnyfe_copp_min", &R::mnyfe_copp_min},
    {"MNYFEE", "mnyfe_gold_max", &R::mnyfe_gold_max},
    {"MNYFEE", "mnyfe_copp_max", &R::mnyfe_copp_max},
    {"MNYFEE", "mnyfe_gold_unt", &R::mnyfe_gold_unt},
    {"MNYFEE", "mnyfe_copp_unt", &R::mnyfe_copp_unt},
    {"CSMCTFEE", "csmapp_fee", &R::csmapp_fee},
    {"CSMCTFEE", "csmrwd_max_sig", &R::csmrwd_max_sig},
    {"CSMCTFEE", "csmrwd_min_fq", &R::csmrwd_min_fq},
    {"CSMCTFEE", "csmrwd_min_pdb_1", &R::csmrwd_min_pdb_1},
    {"CSMCTFEE", "csmrwd_min_pdb_2", &R::csmrwd_min_pdb_2},
    {"CSMCTFEE", "csmrwd_min_gdb", &R::csmrwd_min_gdb},
    {"CSMCTFEE", "csmrwd_min_pcg", &R::csmrwd_min_pcg},
    {"CSMCTFEE", "csmrwd_min_prt", &R::csmrwd_min_prt},
    {"CSMCTFEE", "csmrgs_min_fee", &R::csmrgs_min_fee},
    {"CSMCTFEE", "csmrgs_unt_fee", &R::csmrgs_unt_fee},
    {"CSMCTFEE", "csmrwd_min_unt", &R::csmrwd_min_unt},
    {"CSMCTFEE", "csmcrt_min", &R::csmcrt_min},
    {"CSMCTFEE", "csmcrt_unt", &R::csmcrt_unt},
    {"CSMCTFEE", "csmcrt_max", &R::csmcrt_max},
    {"CSMCTFEE", "csmijt_min", &R::csmijt_min},
    {"CSMCTFEE", "csmijt_unt", &R::csmijt_unt},
    {"CSMCTFEE", "csmijt_max", &R::csmijt_max},
    {"CSMUSRGS", "csmus_fq_min", &R::csmus_fq_min},
    {"CSMUSRGS", "csmus_fq_max", &R::csmus_fq_max},
    {"CSMUSRGS", "csmus_pdb_min", &R::csmus_pdb_min},
    {"CSMUSRGS", "csmus_pdb_max", &R::csmus_pdb_max},
    {"CSMUSRGS", "csmus_gdb_min", &R::csmus_gdb_min},
    {"CSMUSRGS", "csmus_gdb_max", &R::csmus_gdb_max},
    {"CSMUSRGS", "csmus_gpg_min", &R::csmus_gpg_min},
    {"CSMUSRGS", "csmus_gpg_max", &R::csmus_gpg_max},
    {"CSMUSRGS", "csmus_prt_min", &R::csmus_prt_min},
    {"CSMUSRGS", "csmus_prt_max", &R::csmus_prt_max},
    {"CSMUSRGS", "csmus_plg_min", &R::csmus_plg_min},
    {"CSMUSRGS", "csmus_gap_fq", &R::csmus_gap_fq},
    {"CSMUSRGS", "csmus_gap_pdb", &R::csmus_gap_pdb},
    {"CSMUSRGS", "csmus_gap_gdb", &R::csmus_gap_gdb},
    {"CSMUSRGS", "csmus_gap_gpg", &R::csmus_gap_gpg},
    {"CSMUSRGS", "csmus_gap_prt", &R::csmus_gap_prt},
    {"PSSCR", "psscr_min_", GameValues{&R::psscr_min}},
    {"PSLEV", "psscr_go_1", &R::psscr_go_1},
    {"PSLEV", "psscr_go_2", &R::psscr_go_2},
    {"PSLEV", "psscr_go_3", &R::psscr_go_3},
    {"PSLEV", "psscr_go_4", &R::psscr_go_4},
    {"PSTMTSCR", "pstmtscr_1_0", BandRef{&R::pstmtscr_range, 0}},
    {"PSTMTSCR", "pstmtscr_1_1", BandRef{&R::pstmtscr_range, 1}},
    {"PSTMTSCR", "pstmtscr_2_0", BandRef{&R::pstmtscr_range, 2}},
    {"PSTMTSCR", "pstmtscr_2_1", BandRef{&R::pstmtscr_range, 3}},
    {"PSTMTSCR", "pstmtscr_3_0", BandRef{&R::pstmtscr_range, 4}},
    {"PSTMTSCR", "pstmtscr_3_1", BandRef{&R::pstmtscr_range, 5}},
    {"PSTMTSCR", "pstmtscr_4_0", BandRef{&R::pstmtscr_range, 6}},
    {"PSTMTSCR", "pstmtscr_4_1", BandRef{&R::pstmtscr_range, 7}},
    {"GPCTSCR", "gctscr_1_0", BandRef{&R::gctscr_range, 0}},
    {"GPCTSCR", "gctscr_1_1", BandRef{&R::gctscr_range, 1}},
    {"GPCTSCR", "gctscr_2_0", BandRef{&R::gctscr_range, 2}},
    {"GPCTSCR", "gctscr_2_1", BandRef{&R::gctscr_range, 3}},
    {"GPCTSCR", "gctscr_3_0", BandRef{&R::gctscr_range, 4}},
    {"GPCTSCR", "gctscr_3_1", BandRef{&R::gctscr_range, 5}},
    {"GPCTSCR", "gctscr_4_0", BandRef{&R::gctscr_range, 6}},
    {"GPCTSCR", "gctscr_4_1", BandRef{&R::gctscr_range, 7}},
    {"DFT", "dft_tmall_", GameClocks{&R::dft_tm, &R::ClockRule::tmall}},
    {"DFT", "dft_tmstp_", GameClocks{&R::dft_tm, &R::ClockRule::tmstp}},
    {"DFT", "dft_tmscnd_", GameClocks{&R::dft_tm, &R::ClockRule::tmscnd}},
    {"DFT", "dft_tmscount_", GameClocks{&R::dft_tm, &R::ClockRule::tmscount}},
    {"ADGM", "adgm_tmall_", GameClocks{&R::adgm_tm, &R::ClockRule::tmall}},
    {"ADGM", "adgm_tmstp_", GameClocks{&R::adgm_tm, &R::ClockRule::tmstp}},
    {"ADGM", "adgm_tmscnd_", GameClocks{&R::adgm_tm, &R::ClockRule::tmscnd}},
    {"ADGM", "adgm_tmscount_", GameClocks{&R::adgm_tm, &R::ClockRule::tmscount}},
    {"GMRULE", "gmrule_wzq_fbsts", &R::gmrule_wzq_fbsts},
};

std::optional<double> parseDecimal(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A long run of digits passes the pattern yet can exceed the range of a double; it is dropped
    // here so that no infinity becomes a fee rate.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Only the exact texts "1" and "0" count; "true" or "01" gives nullopt and so leaves the flag as
// it was.
std::optional<bool> parseFlag(const QString& text) {
    if (text == u"1") return true;
    if (text == u"0") return false;
    return std::nullopt;
}

// Fee positions 1..N of one array from "<prefix><position>".
template <std::size_t N>
void readFees(const TKXZKContestDftRuleObj::RuleSource& source, const QString& group, const QString& prefix,
              std::array<qint32, N>& fees) {
    // Keys count from 1 and the array from 0: the key ending in 1 fills fees[0], and with 14 fees
    // the one ending in 14 fills fees[13]. A gap keeps what the caller put there beforehand, so
    // the caller must seed the array first.
    for (std::size_t i = 0; i < N; ++i) {
        const auto text = source(group, prefix + QString::number(i + 1));
        if (!text) continue;
        if (const auto v = platform::model::parseDecimalInt32(*text)) fees[i] = *v;
    }
}

}  // namespace

// lang is kept by reference and used again by load_Res and the error note, so it must outlive this
// object.
TKXZKContestDftRuleObj::TKXZKContestDftRuleObj(const platform::LanguageTexts& lang,
                                               const std::optional<QByteArray>& ruleList)
    : lang_(lang) {
    if (ruleList) {
        const platform::model::KeyValueTextList list(textListLines(*ruleList));
        // The list has no sections, so the group is ignored. The false limits the fees to games
        // marked feesInRuleList; the others keep their built-in ones.
        applyRules([&list](const QString&, const QString& key) { return list.value(key); }, false);
    } else {
        // applyRules would have built the texts; without a list they must be built here from the
        // defaults, or they would stay empty and csmus_pdb_maxrnd would stay 0.
        rebuildTexts();
    }
}

// Works on top of the values the constructor left: a plain key absent from the file keeps its rule
// list value, not the built-in default. Fees differ, as games other than Go are seeded again from
// Go's.
void TKXZKContestDftRuleObj::load_Res(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("cntrule.ini"));
    {
        // The inner block ends the reader's life before the file is removed below.
        const platform::IniFile ini(path);
        applyRules([&ini](const QString& group, const QString& key) { return ini.value(group, key); }, true);
    }
    // Removal does not depend on how many keys were accepted, and its result is ignored. A later
    // call has nothing to read unless the file has been written again.
    QFile::remove(path);
}

// Runs in three steps: the table's values, the texts derived from them, then the fees. source is
// used only during the call, which is why both callers may capture local objects by reference.
void TKXZKContestDftRuleObj::applyRules(const RuleSource& source, bool withAllGameFees) {
    for (const RuleKey& k : kRuleKeys) {
        const QString group = QLatin1String(k.group);
        const QString key = QLatin1String(k.key);
        // The parsed value of a key; nullopt when it is missing or malformed.
        const auto read = [&](const QString& name, auto parse) -> decltype(parse(QString())) {
            // Missing and malformed both end as nullopt, so the branches below need a single test
            // before they write. The return type is the parser's own optional.
            const std::optional<QString> text = source(group, name);
            if (!text) return std::nullopt;
            return parse(*text);
        };
        const auto int32 = platform::model::parseDecimalInt32;
        // Each kind of target has its own branch; a new alternative in Target does not compile
        // until it gets one here.
        std::visit(Overloaded{
                       [&](qint32 R::*f) {
                           if (const auto v = read(key, int32)) this->*f = *v;
                       },
                       [&](qint64 R::*f) {
                           // The betting maximums are 64-bit members, so they may go beyond the
                           // qint32 range that the other whole numbers are held to.
                           if (const auto v = read(key, platform::model::parseDecimalInt64)) this->*f = *v;
                       },
                       [&](double R::*f) {
                           if (const auto v = read(key, parseDecimal)) this->*f = *v;
                       },
                       [&](bool R::*f) {
                           if (const auto v = read(key, parseFlag)) this->*f = *v;
                       },
                       [&](BandRef b) {
                           if (const auto v = read(key, int32)) (this->*b.band)[b.index] = *v;
                       },
                       [&](GameValues g) {
                           for (qint32 game = 0; game < kChessTypeCount; ++game)
                               if (const auto v = read(gameKey(k.key, game), int32))
                                   (this->*g.values)[size_t(game)] = *v;
                       },
                       [&](GameClocks c) {
                           for (qint32 game = 0; game < kChessTypeCount; ++game) {
                               // Skipped without looking at the source: a clock key for such a
                               // game has no effect and its clock keeps the zeros.
                               if (!kGameRuleRows[size_t(game)].clockRules) continue;
                               if (const auto v = read(gameKey(k.key, game), int32))
                                   (this->*c.clocks)[size_t(game)].*c.field = *v;
                           }
                       },
                   },
                   k.target);
    }
    // Must follow the loop, since the texts are made from the values just read. The fees below
    // have no texts, so they may come after it.
    rebuildTexts();

    // Go's fees are read first: they are the defaults of the other games' fees.
    const QString ps = QStringLiteral("PSSCRFEE");
    const QString grp = QStringLiteral("GRPSCRFEE");
    // The copying below needs kChessTypeGo to be the lowest game index; a game handled before it
    // would inherit Go's fees from before this pass.
    for (qint32 game = 0; game < kChessTypeCount; ++game) {
        const GameRuleRow& row = kGameRuleRows[size_t(game)];
        // A game skipped here does not inherit from Go either: during the rule list pass its fees
        // stay at the built-in defaults even if the list changes Go's.
        if (!row.feesInRuleList && !withAllGameFees) continue;
        const size_t g = size_t(game);
        // Seeds the game with Go's current fees, so only keys that differ need to be given. This
        // happens on every pass, so fees a game got from the rule list are replaced in load_Res by
        // Go's or by the file's own keys.
        if (game != kChessTypeGo) {
            cntfee_psscr[g] = cntfee_psscr[kChessTypeGo];
            cntfee_grpscr[g] = cntfee_grpscr[kChessTypeGo];
        }
        readFees(source, ps, gameKey("psscrfee_", game) + u'_', cntfee_psscr[g]);
        readFees(source, grp, gameKey("grpscrfee_", game) + u'_', cntfee_grpscr[g]);
        if (row.doubleScoreFees) {
            // Double-score fees start from Go's ordinary fees, not from Go's double-score ones,
            // and this holds for Go itself too. Its ordinary fees have already been read a few
            // lines above.
            cntfee_dbscr[g] = cntfee_psscr[kChessTypeGo];
            readFees(source, ps, gameKey("dbscrfee_", game) + u'_', cntfee_dbscr[g]);
        }
    }
}

// The texts do not follow their numbers by themselves: code that changes one of these values must
// call this afterwards, or the old amount goes on being shown.
void TKXZKContestDftRuleObj::rebuildTexts() {
    const auto money = [](qint32 v) { return TKXGoUtils::to_splitMoneyStr(v); };
    pmt_vtgpmnymin_str = money(pmt_vtgpmnymin);
    pmt_vtgpmnyunt_str = money(pmt_vtgpmnyunt);
    pmt_gpdpmnyothus_max_str = money(pmt_gpdpmnyothus_max);
    pmt_gpdpmnyothus_unit_str = money(pmt_gpdpmnyothus_unit);
    pmt_gpmail_csmfee_str = money(pmt_gpmail_csmfee);
    mnyfe_gold_max_str = money(mnyfe_gold_max);
    mnyfe_copp_max_str = money(mnyfe_copp_max);
    csmrwd_max_sig_str = money(csmrwd_max_sig);
    csmrwd_min_fq_str = money(csmrwd_min_fq);
    csmrwd_min_pdb_1_str = money(csmrwd_min_pdb_1);
    csmrwd_min_pdb_2_str = money(csmrwd_min_pdb_2);
    csmrwd_min_gdb_str = money(csmrwd_min_gdb);
    csmrwd_min_pcg_str = money(csmrwd_min_pcg);
    csmrwd_min_prt_str = money(csmrwd_min_prt);
    csmrgs_min_fee_str = money(csmrgs_min_fee);
    csmrgs_unt_fee_str = money(csmrgs_unt_fee);
    csmrwd_min_unt_str = money(csmrwd_min_unt);
    csmcrt_min_str = money(csmcrt_min);
    csmcrt_unt_str = money(csmcrt_unt);
    csmcrt_max_str = money(csmcrt_max);
    csmijt_min_str = money(csmijt_min);
    csmijt_unt_str = money(csmijt_unt);
    csmijt_max_str = money(csmijt_max);
    // These two are 64-bit, which the qint32 money helper could not carry, and they are formatted
    // with the language texts.
    bet_btc_max_str = TKXGoUtils::get_MnyShowDctStr_All(lang_, bet_btc_max);
    bet_lot_max_str = TKXGoUtils::get_MnyShowDctStr_All(lang_, bet_lot_max);
    // With the default of 64 entrants this gives 6 rounds.
    csmus_pdb_maxrnd = get_JSRoundCount(csmus_pdb_max);
}

// An odd entrant out moves on without a match: 5 leaves 3, then 2, then 1, so 3 rounds. One
// entrant, zero or a negative number gives 0. left is 64-bit so that adding 1 cannot overflow at
// the largest qint32.
qint32 TKXZKContestDftRuleObj::get_JSRoundCount(qint32 entrants) {
    qint32 rounds = 0;
    for (qint64 left = entrants; left > 1; left = (left + 1) / 2) ++rounds;
    return rounds;
}

// Uses the texts made by rebuildTexts, so the amounts are those of the last applied rules. The
// unit is passed twice, after the maximum; the order has to fit the placeholders of the language
// text.
QString TKXZKContestDftRuleObj::get_GrpDspMnyToOthUs_ErrNote() const {
    return platform::fillPlaceholders(lang_.text(QStringLiteral("USGP_MNY_DPMYOTMSGOFMSG")),
                                      {pmt_gpdpmnyothus_max_str, pmt_gpdpmnyothus_unit_str, pmt_gpdpmnyothus_unit_str});
}

// Fills a separate object from the present values: one taken before load_Res does not show what
// that call changes. A new field must be copied here by hand to reach the shared model.
platform::model::LogicRuleParameters TKXZKContestDftRuleObj::logicRuleParameters() const {
    platform::model::LogicRuleParameters p;
    p.psscr_go_1 = psscr_go_1;
    p.psscr_go_2 = psscr_go_2;
    p.psscr_go_3 = psscr_go_3;
    p.mnyfe_gold_min = mnyfe_gold_min;
    p.mnyfe_gold_unt = mnyfe_gold_unt;
    p.mnyfe_gold_max = mnyfe_gold_max;
    p.mnyfe_gold_max_str = mnyfe_gold_max_str;
    p.mnyfe_copp_min = mnyfe_copp_min;
    p.mnyfe_copp_unt = mnyfe_copp_unt;
    p.mnyfe_copp_max = mnyfe_copp_max;
    p.mnyfe_copp_max_str = mnyfe_copp_max_str;
    p.pstmtscr_range = pstmtscr_range;
    p.gctscr_range = gctscr_range;
    p.csmus_gdb_min = csmus_gdb_min;
    return p;
}

namespace {

// A value not found gives 0, the same as a match on the first entry; callers that must tell the
// two apart have to check the value themselves.
template <std::size_t N>
qint32 indexOf(const std::array<qint32, N>& values, qint32 value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? 0 : static_cast<qint32>(it - values.begin());
}

// Searches only the first used slots, because some text arrays are longer than their number table.
// Without the limit, an empty text would match the unfilled last slot and give an index with no
// number behind it.
template <std::size_t N>
qint32 indexOfText(const std::array<QString, N>& texts, std::size_t used, const QString& text) {
    const auto end = texts.begin() + std::min(used, N);
    const auto it = std::find(texts.begin(), end, text);
    return it == end ? 0 : static_cast<qint32>(it - texts.begin());
}

QString timeText(const platform::LanguageTexts& lang, const char* key, qint32 value) {
    return platform::fillPlaceholders(lang.text(QLatin1String(key)), {QString::number(value)});
}

}  // namespace

// The texts are made once, in the language lang gives at that moment; another language needs a new
// object. Slot i of each text array belongs to entry i of its number table.
TKXZKCsmCntDftTmSet::TKXZKCsmCntDftTmSet(const platform::LanguageTexts& lang) {
    for (std::size_t i = 0; i < kAllMinutes.size(); ++i) {
        const qint32 minutes = kAllMinutes[i];
        // From 60 up the text is in hours by whole division: 120 gives 2. A table entry such as 90
        // would show as 1 hour, so entries from 60 up must be whole hours.
        csmtm_all_str[i] = minutes <= 0    ? QStringLiteral("0")
                           : minutes >= 60 ? timeText(lang, "GAME_TMHORCAP", minutes / 60)
                                           : timeText(lang, "GAME_TMMINCAP", minutes);
    }
    // The loop is bounded by the 11 numbers, not by the 12 text slots. From 60 seconds up the text
    // is in whole minutes, so 300 shows as 5.
    for (std::size_t i = 0; i < kStepSeconds.size(); ++i) {
        const qint32 seconds = kStepSeconds[i];
        csmtm_step_str[i] =
            seconds >= 60 ? timeText(lang, "GAME_TMMINCAP", seconds / 60) : timeText(lang, "GAME_TMSNDCAP", seconds);
    }
    // Unlike the step times, 60 stays in seconds here.
    for (std::size_t i = 0; i < kSndSeconds.size(); ++i)
        csmtm_snd_str[i] = timeText(lang, "GAME_TMSNDCAP", kSndSeconds[i]);
    for (std::size_t i = 0; i < kSctCounts.size(); ++i)
        csmtm_sct_str[i] = timeText(lang, "GAME_TMSCTCAP", kSctCounts[i]);
    // Bounded by the ten numbers; the text array has an eleventh slot, and looping over that would
    // read past the end of kStpAdSeconds.
    for (std::size_t i = 0; i < kStpAdSeconds.size(); ++i)
        csmtm_stpsnd_str[i] = timeText(lang, "GAME_TMSNDCAP", kStpAdSeconds[i]);
}

// The table is kAllMinutes times 60 in the same order, so that an index found here also fits
// csmtm_all_str: 900 seconds gives 4, where kAllMinutes holds 15. Change both tables together.
qint32 TKXZKCsmCntDftTmSet::get_TmAllSelIdx(qint32 seconds) {
    static constexpr std::array<qint32, 12> kAllSeconds{60,   180,  300,  600,  900,  1200,
                                                        1800, 2400, 3000, 3600, 7200, 10800};
    return indexOf(kAllSeconds, seconds);
}
qint32 TKXZKCsmCntDftTmSet::get_SndSelIdx(qint32 seconds) { return indexOf(kSndSeconds, seconds); }
qint32 TKXZKCsmCntDftTmSet::get_SctSelIdx(qint32 count) { return indexOf(kSctCounts, count); }
// 0 is a real choice here and sits at index 0, so it gives the same result as a number that is not
// in the table.
qint32 TKXZKCsmCntDftTmSet::get_StpAdSndSelIdx(qint32 seconds) { return indexOf(kStpAdSeconds, seconds); }

// The text overloads need an object because the texts depend on its language; a text made in
// another language may match nothing and then gives 0.
qint32 TKXZKCsmCntDftTmSet::get_TmAllSelIdx(const QString& text) const {
    return indexOfText(csmtm_all_str, csmtm_all_str.size(), text);
}
qint32 TKXZKCsmCntDftTmSet::get_SndSelIdx(const QString& text) const {
    return indexOfText(csmtm_snd_str, csmtm_snd_str.size(), text);
}
qint32 TKXZKCsmCntDftTmSet::get_SctSelIdx(const QString& text) const {
    return indexOfText(csmtm_sct_str, csmtm_sct_str.size(), text);
}
qint32 TKXZKCsmCntDftTmSet::get_StpAdSndSelIdx(const QString& text) const {
    // Passes the count of numbers, ten, rather than the array's eleven slots.
    return indexOfText(csmtm_stpsnd_str, kStpAdSeconds.size(), text);
}

bool TKXZKCsmCntDftTmSet::Is_TmSelOk(const Selection& /*selection*/, QString& note) {
    note.clear();
    return true;
}

// Sets indexes, not times: 15 minutes in all, then 3 periods of 30 seconds. step and stpsnd keep
// what the caller had, so a reused Selection may carry old values there.
void TKXZKCsmCntDftTmSet::set_DftTmSel_GO(Selection& selection) {
    selection.all = 4;
    selection.snd = 3;
    selection.sct = 1;
}
void TKXZKCsmCntDftTmSet::set_DftTmSel_WZQ(Selection& selection) { set_DftTmSel_GO(selection); }
// 15 minutes in all, 20 seconds at step index 2 and 10 seconds at snd index 1; sct and stpsnd are
// left as they were.
void TKXZKCsmCntDftTmSet::set_DftTmSel_CC(Selection& selection) {
    selection.all = 4;
    selection.step = 2;
    selection.snd = 1;
}
void TKXZKCsmCntDftTmSet::set_DftTmSel_IC(Selection& selection) { set_DftTmSel_CC(selection); }
// Sets only the whole time and the step; snd, sct and stpsnd keep the caller's values.
void TKXZKCsmCntDftTmSet::set_DftTmSel_PD(Selection& selection) {
    selection.all = 4;
    selection.step = 2;
}
