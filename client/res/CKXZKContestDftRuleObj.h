#pragma once

#include "client/model/GameTypes.h"
#include "client/model/SharedModelServices.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class LanguageTexts;
}

// The values of the system rule parameters: built-in defaults, overridden key
// by key from the rule list; a missing or malformed value keeps the default.
struct TKXZKContestDftRuleData {
    static constexpr int kPsScrFees = 14;
    static constexpr int kGrpScrFees = 4;
    using PsScrFees = std::array<qint32, kPsScrFees>;
    using GrpScrFees = std::array<qint32, kGrpScrFees>;
    static constexpr PsScrFees kPsScrFeeDefaults{20000,  20000,  20000,  100000, 100000,  100000,  100000,
                                                 400000, 400000, 400000, 400000, 1500000, 1500000, 1500000};
    static constexpr GrpScrFees kGrpScrFeeDefaults{400000, 2000000, 8000000, 20000000};

    qint32 SDBFCT_ILBC = 3;
    qint32 SDBFUT_ILBC = 20;
    bool pmt_boc_sstdy = false;
    qint32 pmt_lotct = 4;
    qint32 pmt_etipt = 15;
    qint32 pmt_lotft = 2000;
    qint32 pmt_ftmrwd = 3660000;
    qint32 pmt_lotprc = 100;
    qint32 pmt_boxprc = 1000;
    qint32 pmt_nmsdht = 120000;
    qint32 pmt_nmrcht = 480000;
    qint32 pmt_vtgpmnymin = 10000000;
    qint32 pmt_vtgpmnyunt = 1000000;
    qint32 pmt_gpdpmnyothus_max = 100000000;
    qint32 pmt_gpdpmnyothus_unit = 1000000;
    qint32 pmt_gmgo_passct = 3;
    qint32 pmt_csmct_maxct = 3;
    qint32 pmt_gpmail_freect = 3;
    qint32 pmt_gpmail_csmfee = 1000;
    qint32 pmt_srv_maxct = 5000;
    qint32 pmt_uspwd_minsz = 6;
    qint32 bet_area_maxct = 3;
    qint32 bet_btc_unit = 10000;
    qint32 bet_btc_min = 10000;
    qint64 bet_btc_max = 1000000000;
    qint64 bet_lot_max = 100000000;
    qint32 sts_bycmax_osts = 999;
    qint32 sts_bycmax_gold = 1000000000;
    // Per game, indexed by the game type (the kept names are in TKXZKContestDftRuleValues).
    std::array<qint32, kChessTypeCount> sts_uplv = std::to_array<qint32>({24, 14, 14, 14, 24});
    qint32 cmt_plgstg_min = 3;
    qint32 cmt_plgstg_max = 99;
    qint32 cmt_plg_minusr = 8;
    qint32 cmt_prt_rd_min = 5;
    qint32 cmt_prt_rd_max = 99;
    qint32 cmt_spcgtm_stmn = 5;
    double mnyfe_ustous = 0.1;
    double mnyfe_ustogp = 0.05;
    double mnyfe_gptous = 0.05;
    qint32 mnyfe_gold_min = 10;
    qint32 mnyfe_copp_min = 100;
    qint32 mnyfe_gold_max = 100000;
    qint32 mnyfe_copp_max = 1000000000;
    qint32 mnyfe_gold_unt = 10;
    qint32 mnyfe_copp_unt = 100;
    double csmapp_fee = 0.2;
    qint32 csmrwd_max_sig = 2000000000;
    qint32 csmrwd_min_fq = 10000;
    qint32 csmrwd_min_pdb_1 = 10000;
    qint32 csmrwd_min_pdb_2 = 5000;
    qint32 csmrwd_min_gdb = 1000;
    qint32 csmrwd_min_pcg = 1000;
    qint32 csmrwd_min_prt = 10000;
    qint32 csmrgs_min_fee = 100;
    qint32 csmrgs_unt_fee = 100;
    qint32 csmrwd_min_unt = 1000;
    qint32 csmcrt_min = 100000;
    qint32 csmcrt_unt = 10000;
    qint32 csmcrt_max = 2000000000;
    qint32 csmijt_min = 10000;
    qint32 csmijt_unt = 10000;
    qint32 csmijt_max = 2000000000;
    qint32 csmus_fq_min = 1;
    qint32 csmus_fq_max = 1;
    qint32 csmus_pdb_min = 4;
    qint32 csmus_pdb_max = 64;
    qint32 csmus_gdb_min = 5;
    qint32 csmus_gdb_max = 65;
    qint32 csmus_gpg_min = 3;
    qint32 csmus_gpg_max = 8;
    qint32 csmus_prt_min = 8;
    qint32 csmus_prt_max = 64;
    qint32 csmus_plg_min = 4;
    qint32 csmus_gap_fq = 0;
    qint32 csmus_gap_pdb = 1;
    qint32 csmus_gap_gdb = 0;
    qint32 csmus_gap_gpg = 0;
    qint32 csmus_gap_prt = 0;
    std::array<qint32, kChessTypeCount> psscr_min = std::to_array<qint32>({4500, 3000, 3000, 3000, 4500});
    qint32 psscr_go_1 = 6;
    qint32 psscr_go_2 = 9;
    qint32 psscr_go_3 = 12;
    qint32 psscr_go_4 = 99;
    // The clock of a game: whole time, step time, byo-yomi seconds and periods.
    struct ClockRule {
        qint32 tmall = 0, tmstp = 0, tmscnd = 0, tmscount = 0;
    };
    using ClockRules = std::array<ClockRule, kChessTypeCount>;
    // The default clocks; gomoku has none among the rules and keeps zeros.
    ClockRules dft_tm =
        std::to_array<ClockRule>({{900, 900, 30, 3}, {900, 300, 30, 0}, {900, 300, 30, 0}, {900, 3, 0, 0}, {}});
    // The clocks of added games; gomoku has none among the rules.
    ClockRules adgm_tm =
        std::to_array<ClockRule>({{60, 60, 30, 1}, {60, 60, 30, 0}, {60, 60, 30, 0}, {60, 1, 0, 0}, {}});
    bool gmrule_wzq_fbsts = true;

    // Four bands, each a minimum and a maximum.
    std::array<qint32, 8> pstmtscr_range{-99999, 2999, 3000, 6999, 7000, 10999, 11000, 99999};
    std::array<qint32, 8> gctscr_range{-99999, 2999, 3000, 6999, 7000, 50000, 11000, 99999};

    // The contest fees of each game; the double-score fees exist for Go and
    // the two chess games only, the other entries keep the defaults.
    std::array<PsScrFees, kChessTypeCount> cntfee_psscr = sameForEveryGame(kPsScrFeeDefaults);
    std::array<GrpScrFees, kChessTypeCount> cntfee_grpscr = sameForEveryGame(kGrpScrFeeDefaults);
    std::array<PsScrFees, kChessTypeCount> cntfee_dbscr = sameForEveryGame(kPsScrFeeDefaults);

    // Display texts with thousands separators, rebuilt from the values.
    QString pmt_vtgpmnymin_str, pmt_vtgpmnyunt_str, pmt_gpdpmnyothus_max_str, pmt_gpdpmnyothus_unit_str,
        pmt_gpmail_csmfee_str, mnyfe_gold_max_str, mnyfe_copp_max_str;
    QString csmrwd_max_sig_str, csmrwd_min_fq_str, csmrwd_min_pdb_1_str, csmrwd_min_pdb_2_str, csmrwd_min_gdb_str,
        csmrwd_min_pcg_str, csmrwd_min_prt_str, csmrgs_min_fee_str, csmrgs_unt_fee_str, csmrwd_min_unt_str,
        csmcrt_min_str, csmcrt_unt_str, csmcrt_max_str, csmijt_min_str, csmijt_unt_str, csmijt_max_str;
    QString bet_btc_max_str, bet_lot_max_str;
    // Knockout rounds for csmus_pdb_max entrants.
    qint32 csmus_pdb_maxrnd = 0;
};


// The rule values with each per-game value's kept name, an alias into its
// array; a copy takes the values and keeps its aliases on its own arrays.
struct TKXZKContestDftRuleValues : TKXZKContestDftRuleData {
    TKXZKContestDftRuleValues() = default;
    TKXZKContestDftRuleValues(const TKXZKContestDftRuleValues& other) : TKXZKContestDftRuleData(other) {}
    TKXZKContestDftRuleValues& operator=(const TKXZKContestDftRuleValues& other) {
        TKXZKContestDftRuleData::operator=(other);
        return *this;
    }

    qint32& sts_uplv_go = sts_uplv[kChessTypeGo];
    qint32& sts_uplv_cc = sts_uplv[kChessTypeCChess];
    qint32& sts_uplv_ic = sts_uplv[kChessTypeIChess];
    qint32& sts_uplv_pd = sts_uplv[kChessTypeDraughts];
    qint32& sts_uplv_wzq = sts_uplv[kChessTypeGomoku];
    qint32& psscr_min_go = psscr_min[kChessTypeGo];
    qint32& psscr_min_cc = psscr_min[kChessTypeCChess];
    qint32& psscr_min_ic = psscr_min[kChessTypeIChess];
    qint32& psscr_min_pd = psscr_min[kChessTypeDraughts];
    qint32& psscr_min_wzq = psscr_min[kChessTypeGomoku];
    qint32& dft_tmall_go = dft_tm[kChessTypeGo].tmall;
    qint32& dft_tmstp_go = dft_tm[kChessTypeGo].tmstp;
    qint32& dft_tmscnd_go = dft_tm[kChessTypeGo].tmscnd;
    qint32& dft_tmscount_go = dft_tm[kChessTypeGo].tmscount;
    qint32& dft_tmall_cc = dft_tm[kChessTypeCChess].tmall;
    qint32& dft_tmstp_cc = dft_tm[kChessTypeCChess].tmstp;
    qint32& dft_tmscnd_cc = dft_tm[kChessTypeCChess].tmscnd;
    qint32& dft_tmscount_cc = dft_tm[kChessTypeCChess].tmscount;
    qint32& dft_tmall_ic = dft_tm[kChessTypeIChess].tmall;
    qint32& dft_tmstp_ic = dft_tm[kChessTypeIChess].tmstp;
    qint32& dft_tmscnd_ic = dft_tm[kChessTypeIChess].tmscnd;
    qint32& dft_tmscount_ic = dft_tm[kChessTypeIChess].tmscount;
    qint32& dft_tmall_pd = dft_tm[kChessTypeDraughts].tmall;
    qint32& dft_tmstp_pd = dft_tm[kChessTypeDraughts].tmstp;
    qint32& dft_tmscnd_pd = dft_tm[kChessTypeDraughts].tmscnd;
    qint32& dft_tmscount_pd = dft_tm[kChessTypeDraughts].tmscount;
    qint32& adgm_tmall_go = adgm_tm[kChessTypeGo].tmall;
    qint32& adgm_tmstp_go = adgm_tm[kChessTypeGo].tmstp;
    qint32& adgm_tmscnd_go = adgm_tm[kChessTypeGo].tmscnd;
    qint32& adgm_tmscount_go = adgm_tm[kChessTypeGo].tmscount;
    qint32& adgm_tmall_cc = adgm_tm[kChessTypeCChess].tmall;
    qint32& adgm_tmstp_cc = adgm_tm[kChessTypeCChess].tmstp;
    qint32& adgm_tmscnd_cc = adgm_tm[kChessTypeCChess].tmscnd;
    qint32& adgm_tmscount_cc = adgm_tm[kChessTypeCChess].tmscount;
    qint32& adgm_tmall_ic = adgm_tm[kChessTypeIChess].tmall;
    qint32& adgm_tmstp_ic = adgm_tm[kChessTypeIChess].tmstp;
    qint32& adgm_tmscnd_ic = adgm_tm[kChessTypeIChess].tmscnd;
    qint32& adgm_tmscount_ic = adgm_tm[kChessTypeIChess].tmscount;
    qint32& adgm_tmall_pd = adgm_tm[kChessTypeDraughts].tmall;
    qint32& adgm_tmstp_pd = adgm_tm[kChessTypeDraughts].tmstp;
    qint32& adgm_tmscnd_pd = adgm_tm[kChessTypeDraughts].tmscnd;
    qint32& adgm_tmscount_pd = adgm_tm[kChessTypeDraughts].tmscount;
    PsScrFees& cntfee_psscr_go = cntfee_psscr[kChessTypeGo];
    PsScrFees& cntfee_psscr_cc = cntfee_psscr[kChessTypeCChess];
    PsScrFees& cntfee_psscr_ic = cntfee_psscr[kChessTypeIChess];
    PsScrFees& cntfee_psscr_pd = cntfee_psscr[kChessTypeDraughts];
    PsScrFees& cntfee_psscr_wzq = cntfee_psscr[kChessTypeGomoku];
    GrpScrFees& cntfee_grpscr_go = cntfee_grpscr[kChessTypeGo];
    GrpScrFees& cntfee_grpscr_cc = cntfee_grpscr[kChessTypeCChess];
    GrpScrFees& cntfee_grpscr_ic = cntfee_grpscr[kChessTypeIChess];
    GrpScrFees& cntfee_grpscr_pd = cntfee_grpscr[kChessTypeDraughts];
    GrpScrFees& cntfee_grpscr_wzq = cntfee_grpscr[kChessTypeGomoku];
    PsScrFees& cntfee_dbscr_go = cntfee_dbscr[kChessTypeGo];
    PsScrFees& cntfee_dbscr_cc = cntfee_dbscr[kChessTypeCChess];
    PsScrFees& cntfee_dbscr_ic = cntfee_dbscr[kChessTypeIChess];
};

// The system rule object, built once during start-up and only read after.
class TKXZKContestDftRuleObj : public TKXZKContestDftRuleValues {
public:
    // Where a rule value comes from: the value text of a key in its group.
    using RuleSource = std::function<std::optional<QString>(const QString& group, const QString& key)>;

    // ruleList: the rule list (key=value lines, no sections); nullopt when
    // the text library has none, which leaves every default.
    TKXZKContestDftRuleObj(const platform::LanguageTexts& lang, const std::optional<QByteArray>& ruleList);

    // Reads the parameters from "cntrule.ini" in folder, each key in the
    // section of its group, then deletes the file.
    void load_Res(const QString& folder);

    QString get_GrpDspMnyToOthUs_ErrNote() const;

    // The values the shared model reads.
    platform::model::LogicRuleParameters logicRuleParameters() const;

    // Knockout rounds for a number of entrants: halve, rounding up, until one is left.
    static qint32 get_JSRoundCount(qint32 entrants);

private:
    void applyRules(const RuleSource& source, bool withAllGameFees);
    void rebuildTexts();

    const platform::LanguageTexts& lang_;
};

// The clock choices of user-created contests and the default choice per game.
class TKXZKCsmCntDftTmSet {
public:
    // Indexes into the choice tables, as the clock boxes show them.
    struct Selection {
        qint32 all = 0;
        qint32 step = 0;
        qint32 snd = 0;
        qint32 sct = 0;
        qint32 stpsnd = 0;
    };

    explicit TKXZKCsmCntDftTmSet(const platform::LanguageTexts& lang);

    static constexpr std::array<qint32, 12> kAllMinutes{1, 3, 5, 10, 15, 20, 30, 40, 50, 60, 120, 180};
    static constexpr std::array<qint32, 11> kStepSeconds{5, 10, 20, 30, 60, 120, 180, 300, 600, 1200, 1800};
    static constexpr std::array<qint32, 5> kSndSeconds{5, 10, 20, 30, 60};
    static constexpr std::array<qint32, 3> kSctCounts{1, 3, 5};
    static constexpr std::array<qint32, 10> kStpAdSeconds{0, 1, 3, 5, 10, 15, 20, 30, 45, 60};

    std::array<QString, 12> csmtm_all_str;
    std::array<QString, 12> csmtm_step_str;  // the last slot stays empty
    std::array<QString, 5> csmtm_snd_str;
    std::array<QString, 3> csmtm_sct_str;
    std::array<QString, 11> csmtm_stpsnd_str;  // the last slot stays empty

    // The index of a value in its table; 0 when it is not there.
    static qint32 get_TmAllSelIdx(qint32 seconds);
    static qint32 get_SndSelIdx(qint32 seconds);
    static qint32 get_SctSelIdx(qint32 count);
    static qint32 get_StpAdSndSelIdx(qint32 seconds);
    // The index of the first equal choice text; 0 when none is equal.
    qint32 get_TmAllSelIdx(const QString& text) const;
    qint32 get_SndSelIdx(const QString& text) const;
    qint32 get_SctSelIdx(const QString& text) const;
    qint32 get_StpAdSndSelIdx(const QString& text) const;

    // Every choice is accepted; note is cleared.
    static bool Is_TmSelOk(const Selection& selection, QString& note);

    static void set_DftTmSel_GO(Selection& selection);
    static void set_DftTmSel_WZQ(Selection& selection);
    static void set_DftTmSel_CC(Selection& selection);
    static void set_DftTmSel_IC(Selection& selection);
    static void set_DftTmSel_PD(Selection& selection);
};
