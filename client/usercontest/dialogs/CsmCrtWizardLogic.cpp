/*
 * Holds the rules behind the contest creation pages, apart from their widgets. A row of kKinds
 * says which sides, count and rewards a kind has, and the checks branch on that row through t_.
 * The values start from defaults and ini_Rewards, pass the chk_StpData steps, and are turned into
 * the message by request. Entered rewards collect in a TKXZKCsmCntRwdMng that the caller owns and
 * hands to each step. request replaces bad values instead of reporting them, so the checks have to
 * come first.
 */
#include "CsmCrtWizardLogic.h"

#include "client/dlgfrms/TZKMDlgMnger.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntFndMng.h"
#include "client/usercontest/TKXZKCsmCntRgsRstnOpe.h"
#include "client/usercontest/TKXZKCsmCntRwdOpe.h"
#include "client/model/GameTypes.h"

#include <QPalette>
#include <QWidget>

#include <limits>

namespace {

// One row per kind, found by its number and not by its position. Kind 14, for example, takes two
// to four typed sides and place rewards but no count, while kind 16 has no sides and takes stages
// with a reward for each.
constexpr CsmCrtKindTraits kKinds[] = {
    {11, DLGTP_CsmCrt_FQ, "ZKCSMCT_TP_PSFANQI_N", CsmCrtSides::Fixed2, CsmCrtCount::Games357, CsmCrtRewards::Places, 2,
     true, true, true, "ZKCSMCT_MSG_STFNT_FQ"},
    {12, DLGTP_CsmCrt_Pdb, "ZKCSMCT_TP_PSDBSDT_N", CsmCrtSides::Fixed2, CsmCrtCount::None, CsmCrtRewards::PerRound, 3,
     true, true, true, "ZKCSMCT_STDRSTOPE"},
    {13, DLGTP_CsmCrt_Gdb, "ZKCSMCT_TP_GRPDSDT_N", CsmCrtSides::Typed2, CsmCrtCount::MaxGames,
     CsmCrtRewards::GroupOrPerson, 2, true, true, true, "ZKCSMCT_STDRSTOPE"},
    {14, DLGTP_CsmCrt_Gpg, "ZKCSMCT_TP_GRPPCHG_N", CsmCrtSides::Typed2To4, CsmCrtCount::None, CsmCrtRewards::Places, 2,
     true, true, true, "ZKCSMCT_STDRSTOPE"},
    {15, DLGTP_CsmCrt_Prt, "ZKCSMCT_TP_PSITRDT_N", CsmCrtSides::None, CsmCrtCount::Rounds, CsmCrtRewards::Fixed, 2,
     false, false, true, "ZKCSMCT_STDRSTOPE"},
    {16, DLGTP_CsmCrt_Plg, "ZKCSMCT_TP_PSPLG_N", CsmCrtSides::None, CsmCrtCount::Stages, CsmCrtRewards::PerStage, 2,
     false, true, false, "ZKCSMCT_STDRSTOPE"},
};

// Money is parsed as 64 bits but stored in 32, so amounts are held against this limit before they
// are cast.
constexpr qint64 kIntMax = std::numeric_limits<qint32>::max();

// An index outside the list, such as -1 for no selection, gives the first entry.
template <size_t N>
qint32 pick(const std::array<qint32, N>& list, qint32 idx) {
    return idx >= 0 && size_t(idx) < N ? list[size_t(idx)] : list[0];
}

bool noteHasText(const QString& note) {
    for (const QString& line : note.split(u'\n'))
        if (!line.trimmed().isEmpty()) return true;
    return false;
}

}  // namespace

// The palette colour alone does not show on a plain child widget; the automatic fill makes Qt
// paint it.
void setCsmPageGround(QWidget& page) {
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, QColor(240, 244, 250));
    page.setPalette(pal);
    page.setAutoFillBackground(true);
}

// Returns null for a kind without a row, so callers have to test the result.
const CsmCrtKindTraits* csmCrtKind(qint32 kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

bool CsmCrtChecks::moneyOf(const QString& text, qint64& value) {
    return TKXGoUtils::to_GetIntValBySplitMny(text.trimmed(), value);
}

// Side 1 gives the A name and any other number the B name, so callers must pass 1 or 2.
QString CsmCrtChecks::fixedSideName(qint32 side) const {
    return env_.text(side == 1 ? "ZKCSMCT_DBSTA_N" : "ZKCSMCT_DBSTB_N");
}

CsmCrtValues CsmCrtChecks::defaults(qint32 game) const {
    const auto& r = env_.rules;
    CsmCrtValues v;
    v.game = is_ValidChessType(game) ? game : qint32(kChessTypeGo);
    // The step index is read from another list for games without byo-yomi, so it gets its own
    // default here; request makes the same distinction.
    if (!usesByoYomi(v.game)) v.timeStepIdx = 2;
    v.fullScreen = t_.kind == 11
                       ? v.game == kChessTypeCChess || v.game == kChessTypeIChess || v.game == kChessTypeDraughts
                       : v.game != kChessTypeGo;
    v.note = QStringLiteral("      ") + env_.text("ZKCNT_OPE_CRTNOTE");
    v.selfMoney = TKXGoUtils::to_splitMoneyStr(qint64(r.csmcrt_min));
    v.fee = t_.fee ? TKXGoUtils::to_splitMoneyStr(qint64(r.csmrgs_min_fee)) : QStringLiteral("0");
    v.leastInvestment = t_.investment ? TKXGoUtils::to_splitMoneyStr(qint64(r.csmijt_min)) : QStringLiteral("0");
    v.investable = t_.investment;
    // Only fixed sides get their names here. Typed ones are left to the user, and chk_StpData_1
    // refuses blank names.
    if (t_.sides == CsmCrtSides::Fixed2) {
        v.sideNames[0] = fixedSideName(1);
        v.sideNames[1] = fixedSideName(2);
    }
    v.sideCount = t_.sides == CsmCrtSides::None ? 1 : 2;
    // Index 2 matches the mark 3 that request sends for this kind, as marks are the index plus 1.
    if (t_.kind == 15) v.standOffIdx = 2;
    switch (t_.count) {
    // Ten times the minimum, but not above the maximum: limits of 2 and 50 give 20, limits of 6
    // and 50 give 50.
    case CsmCrtCount::MaxGames: v.countText = QString::number(qMin(10 * r.csmus_gdb_min, r.csmus_gdb_max)); break;
    case CsmCrtCount::Rounds: v.countText = QStringLiteral("5"); break;
    case CsmCrtCount::Stages: v.countText = QString::number(r.cmt_plgstg_min); break;
    default: break;
    }
    const qint32 first = t_.kind == 11   ? r.csmrwd_min_fq
                         : t_.kind == 12 ? r.csmrwd_min_pdb_1
                         : t_.kind == 13 ? r.csmrwd_min_gdb
                                         : r.csmrwd_min_pcg;
    // Four places because there can be four sides. Only kind 12 starts with an amount in the
    // second.
    v.placeMoney = {TKXGoUtils::to_splitMoneyStr(qint64(first)),
                    t_.kind == 12 ? TKXGoUtils::to_splitMoneyStr(qint64(r.csmrwd_min_pdb_2)) : QStringLiteral("0"),
                    QStringLiteral("0"), QStringLiteral("0")};
    v.groupMoney = {v.placeMoney[0], QStringLiteral("0")};
    v.personMoney = v.groupMoney;
    return v;
}

void CsmCrtChecks::ini_Rewards(TKXZKCsmCntRwdMng& rwd) const {
    TKXZKCsmCntRwdOpe(rwd, env_).ini_Default(t_.kind);
    // The stage count starts at the same minimum that defaults puts in countText, so the page and
    // the rewards agree.
    if (t_.kind == 16) {
        rwd.CsmCt_Type = 16;
        rwd.Plg_Rnd = env_.rules.cmt_plgstg_min;
    }
}

void CsmCrtChecks::ini_PlgRows(qint32 stages, TKXZKCsmCntRwdMng& rwd) const {
    TKXZKCsmCntRwdOpe(rwd, env_).ini_PlgAllRwdInfo(stages);
}

// The number of side entries to read. A typed count is held to 2 to 4, so 1 becomes 2 and 5
// becomes 4, which keeps the indexes within the four sides.
qint32 CsmCrtChecks::sidesInUse(const CsmCrtValues& v) const {
    switch (t_.sides) {
    case CsmCrtSides::None: return 0;
    case CsmCrtSides::Typed2To4: return qBound(2, v.sideCount, 4);
    default: return 2;
    }
}

// side counts from 1 here, while the arrays in CsmCrtValues count from 0. Kinds without sides get
// an empty name.
QString CsmCrtChecks::sideKey(qint32 side) const {
    if (t_.sides == CsmCrtSides::None) return {};
    if (t_.sides == CsmCrtSides::Typed2To4) return env_.text(QStringLiteral("ZKCSMCT_GPCHGGP_%1").arg(side));
    return fixedSideName(side);
}

QString CsmCrtChecks::maxSigMsg() const { return env_.fill("ZKCSMCT_FD_MAXSIG", {env_.rules.csmrwd_max_sig_str}); }

// Both limits are allowed, and spaces around the number are ignored. value is written only on
// success, so a caller keeps its old number after a refusal.
bool CsmCrtChecks::countInRange(const QString& text, qint32 least, qint32 most, qint32& value) const {
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    if (!ok || n < least || n > most) return false;
    value = n;
    return true;
}

// Checks the first page in order and stops at the first fault, with its text in msg. stages is
// written only for kinds that count stages.
bool CsmCrtChecks::chk_StpData_1(const CsmCrtValues& v, QString& msg, QString& suggestion, qint32& stages) const {
    const auto& r = env_.rules;
    const auto empty = [&](const char* labelKey) {
        msg = env_.fill("MSG_DATAEP_ERRIPT", {env_.text(labelKey)});
        return false;
    };
    // Cleared first, so that a suggestion from an earlier try does not stay behind.
    suggestion.clear();
    const QString name = v.name.trimmed();
    if (name.isEmpty()) return empty("ZKCNT_LVCLM_CNTNAME");
    // taken_ may be unset, and then the name is not looked up. When it reports the name as taken
    // it has the message and suggestion to fill.
    if (taken_ && taken_(name, msg, suggestion)) return false;
    const qint32 sides = sidesInUse(v);
    for (qint32 s = 0; s < sides; ++s) {
        if (v.sideNames[size_t(s)].trimmed().isEmpty()) {
            msg = env_.fill("MSG_DATAEP_ERRIPT", {t_.sides == CsmCrtSides::Typed2To4
                                                      ? env_.text(QStringLiteral("ZKCSMCT_GPCHGRNM_%1").arg(s + 1))
                                                      : env_.text(s == 0 ? "ZKCSMCT_DBSTNM_A" : "ZKCSMCT_DBSTNM_B")});
            return false;
        }
    }
    // Compares each pair once, six pairs for four sides. Names are trimmed first, so a trailing
    // space does not make two names differ.
    for (qint32 a = 0; a < sides; ++a)
        for (qint32 b = a + 1; b < sides; ++b)
            if (v.sideNames[size_t(a)].trimmed() == v.sideNames[size_t(b)].trimmed()) {
                msg = env_.text(sides > 2 || t_.sides == CsmCrtSides::Typed2To4 ? "ZKCSMCT_MSG_SGPNMEQ"
                                                                                : "ZKCSMCT_MSG_TGPNMEQ");
                return false;
            }
    qint32 count = 0;
    switch (t_.count) {
    case CsmCrtCount::MaxGames:
        if (!countInRange(v.countText, r.csmus_gdb_min, r.csmus_gdb_max, count)) {
            msg = env_.text("MSG_INPUT_ERROR") + QStringLiteral(" : ") + env_.text("ZKCSMCT_CAP_MAXGCT") +
                  QStringLiteral(" ") +
                  env_.fill("ZKCSMCT_CAP_MAXNOT", {QString::number(r.csmus_gdb_min), QString::number(r.csmus_gdb_max)});
            return false;
        }
        break;
    case CsmCrtCount::Rounds:
        if (v.countText.trimmed().isEmpty()) return empty("ZKCSMCT_PITRNDCUT");
        if (!countInRange(v.countText, r.cmt_prt_rd_min, r.cmt_prt_rd_max, count)) {
            msg = env_.fill("ZKCSMCT_MSG_PRTRDNT",
                            {QString::number(r.cmt_prt_rd_min), QString::number(r.cmt_prt_rd_max)});
            return false;
        }
        break;
    case CsmCrtCount::Stages:
        if (!countInRange(v.countText, r.cmt_plgstg_min, r.cmt_plgstg_max, count)) {
            // The text gets the numbers just outside the range: limits of 3 and 20 are shown as 2
            // and 21. The 64-bit step keeps the plus 1 from overflowing.
            msg = env_.fill("ZKCSMCT_MSG_PLGRDER", {QString::number(qint64(r.cmt_plgstg_min) - 1),
                                                    QString::number(qint64(r.cmt_plgstg_max) + 1)});
            return false;
        }
        stages = count;
        break;
    default: break;
    }
    if (!noteHasText(v.note)) return empty("ZKCNT_OPE_JSALLINFO");
    // A kind without sides still has one set of entry limits, kept at index 0.
    const qint32 limits = qMax(sides, 1);
    for (qint32 s = 0; s < limits; ++s) {
        QString why;
        if (!TKXZKCsmCntRgsRstnOpe::chk_RgsIfIsOk(t_.kind, &v.limits[size_t(s)], env_, why)) {
            msg = env_.fill("ZKCSMCT_MSG_RGMER", {sideKey(s + 1), why});
            return false;
        }
    }
    return true;
}

// Writes one place reward into rwd. Text that cannot be read counts as 0 here, while negative or
// too large amounts are refused with the maximum text.
bool CsmCrtChecks::rewardRow(qint32 seq, const QString& money, TKXZKCsmCntRwdMng& rwd, QString& msg) const {
    qint64 copper = 0;
    if (!moneyOf(money, copper)) copper = 0;
    if (copper > env_.rules.csmrwd_max_sig || copper > kIntMax || copper < 0) {
        msg = maxSigMsg();
        return false;
    }
    const TKXZKCsmCntRwdInfo row{seq, qint32(copper), 0};
    bool ok = false;
    TKXZKCsmCntRwdOpe(rwd, env_).add_OneRwdInfo(&row, msg, ok);
    return ok;
}

// Checks the money page and writes its rewards into rwd as it goes, so after a refusal rwd may
// already hold some of the rows. needsMoney is true only when the check for enough money has
// failed.
bool CsmCrtChecks::chk_StpData_2(const CsmCrtValues& v, TKXZKCsmCntRwdMng& rwd, QString& msg, bool& needsMoney) const {
    needsMoney = false;
    if (!TKXZKCsmCntFndMng::chk_SelfPay_IsOk(v.selfMoney, env_, msg)) return false;
    if (t_.moneyCoversContrib && !TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(v.selfMoney, env_, msg)) {
        needsMoney = true;
        return false;
    }
    // The fee travels as an Integer: a larger one is refused with the fee's text.
    qint64 fee = 0;
    if (!TKXZKCsmCntFndMng::chk_RgsReq_IsOk(v.fee, env_, msg)) return false;
    if (moneyOf(v.fee, fee) && fee > kIntMax) {
        // Called only to get its text into msg; the result is not used, and the step fails either
        // way.
        TKXZKCsmCntFndMng::chk_RgsReq_IsOk(qint64(1), env_, msg);
        return false;
    }
    if (t_.investment && v.investable && !TKXZKCsmCntFndMng::chk_IjtReq_IsOk(v.leastInvestment, env_, msg))
        return false;
    switch (t_.rewards) {
    case CsmCrtRewards::Places:
        // One row per side: three sides give places 1 to 3, read from indexes 0 to 2.
        for (qint32 p = 1; p <= qMax(sidesInUse(v), 2); ++p)
            if (!rewardRow(p, v.placeMoney[size_t(p - 1)], rwd, msg)) return false;
        break;
    case CsmCrtRewards::GroupOrPerson: {
        rwd.Is_RwdToGrpAll = v.rewardToGroup;
        const auto& money = v.rewardToGroup ? v.groupMoney : v.personMoney;
        // Looks at both amounts before any row is written, so that a second amount over the limit
        // does not leave the first one in rwd.
        for (const QString& m : money) {
            qint64 c = 0;
            if (moneyOf(m, c) && (c > env_.rules.csmrwd_max_sig || c > kIntMax)) {
                msg = maxSigMsg();
                return false;
            }
        }
        for (qint32 p = 1; p <= 2; ++p)
            if (!rewardRow(p, money[size_t(p - 1)], rwd, msg)) return false;
        break;
    }
    // These kinds have no reward amounts to take from v in this step. Per-stage rewards are
    // already in rwd and are still checked below.
    case CsmCrtRewards::PerStage:
    case CsmCrtRewards::PerRound:
    case CsmCrtRewards::Fixed: break;
    }
    if (t_.rewards == CsmCrtRewards::Places || t_.rewards == CsmCrtRewards::GroupOrPerson ||
        t_.rewards == CsmCrtRewards::PerStage)
        return TKXZKCsmCntRwdOpe(rwd, env_).check_IsVad(msg);
    return true;
}

bool CsmCrtChecks::chk_StpData_3(const TKXZKCsmCntRwdMng& rwd, QString& msg) const {
    // The operation object takes a manager it can change, so the check works on a copy and the
    // caller's rewards stay as they are.
    TKXZKCsmCntRwdMng copy = rwd;
    return TKXZKCsmCntRwdOpe(copy, env_).check_IsVad(msg);
}

// Unlike rewardRow, an amount that is negative or cannot be read is refused here, with msg left
// empty; a caller has to go by the return value and not by the text.
bool CsmCrtChecks::toSet_RwdInfo(qint32 entry, const QString& money, TKXZKCsmCntRwdMng& rwd, QString& msg) const {
    msg.clear();
    qint64 copper = 0;
    if (!moneyOf(money, copper) || copper < 0) return false;
    if (copper > env_.rules.csmrwd_max_sig || copper > kIntMax) {
        msg = maxSigMsg();
        return false;
    }
    const TKXZKCsmCntRwdInfo row{entry, qint32(copper), 0};
    bool ok = false;
    TKXZKCsmCntRwdOpe(rwd, env_).add_OneRwdInfo_Pdb(&row, ok, msg);
    return ok;
}

// Sets the reward of one stage, or goes through the PlgAll call when later is set. stage has to
// lie from 1 to stages.
bool CsmCrtChecks::to_SetPlgRwd(const QString& stage, const QString& copper, const QString& diamonds, bool later,
                                qint32 stages, TKXZKCsmCntRwdMng& rwd, QString& msg) const {
    msg.clear();
    qint32 s = 0;
    if (!countInRange(stage, 1, stages, s)) {
        // Shows the numbers just outside the range, so 6 stages give 0 and 7.
        msg = env_.fill("ZKCSMCT_MSG_PLGRDER", {QStringLiteral("0"), QString::number(qint64(stages) + 1)});
        return false;
    }
    qint64 cop = 0;
    qint64 dmd = 0;
    // These refusals leave msg empty; only a copper amount over the limit gets a text.
    if (!moneyOf(copper, cop) || !moneyOf(diamonds, dmd) || cop < 0 || dmd < 0 || dmd > kIntMax) return false;
    if (cop > env_.rules.csmrwd_max_sig || cop > kIntMax) {
        msg = maxSigMsg();
        return false;
    }
    const TKXZKCsmCntRwdInfo row{s, qint32(cop), qint32(dmd)};
    bool ok = false;
    TKXZKCsmCntRwdOpe ope(rwd, env_);
    if (later)
        ope.add_OneRwdInfo_PlgAll(&row, ok, msg);
    else
        ope.add_OneRwdInfo_Plg(&row, ok, msg);
    return ok;
}

// Builds the message without refusing anything. Fields that the kind does not use get fixed
// values, whatever was left in v.
TKXZKCmCCreate CsmCrtChecks::request(const CsmCrtValues& v, const TKXZKCsmCntRwdMng& rwd, qint32 stages) const {
    TKXZKCmCCreate c;
    const auto money = [](const QString& text) {
        qint64 n = 0;
        // An amount that cannot be read, is negative or does not fit 32 bits goes out as 0.
        return moneyOf(text, n) && n >= 0 && n <= kIntMax ? qint32(n) : 0;
    };
    c.cmcname = v.name.trimmed();
    c.cmctp = t_.kind;
    c.chstp = is_ValidChessType(v.game) ? v.game : qint32(kChessTypeGo);
    c.stdopmk = t_.kind == 15 ? 3 : v.standOffIdx + 1;
    switch (t_.count) {
    case CsmCrtCount::Games357: c.rndcut = gamesOf(v.gamesIdx); break;
    case CsmCrtCount::Rounds: c.rndcut = v.countText.trimmed().toInt(); break;
    case CsmCrtCount::Stages: c.rndcut = stages; break;
    default: c.rndcut = 1; break;
    }
    c.usrgsmny = t_.fee ? money(v.fee) : 0;
    c.ownoffer = money(v.selfMoney);
    const bool investable = t_.investment && v.investable;
    c.pmtactmny = investable;
    c.actminct = t_.investment ? money(v.leastInvestment) : 0;
    const qint32 sides = sidesInUse(v);
    // A backed side counts only when investing is on and the side is in use: side 3 in a contest
    // with two sides goes out as 0.
    c.ownasgwn =
        investable && v.backedSide >= 1 && v.backedSide <= sides ? QString::number(v.backedSide) : QStringLiteral("0");
    c.gpgisrmd = t_.sides == CsmCrtSides::Typed2To4 && sides > 2 && v.groupOrderRandom;
    c.isfullscreen = v.fullScreen;
    c.gocanjudge = !v.noJudge;
    c.rgsadif = t_.kind == 16 && v.rgsAdIf;
    c.maxct = t_.count == CsmCrtCount::MaxGames ? v.countText.trimmed().toInt() : 1;
    c.gmgoroad = roadOf(v.roadIdx);
    // Line ends are first brought down to a single newline, so that one already stored as a pair
    // does not get a second carriage return.
    c.cmcnote =
        QString(v.note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    c.cmctmruobj.tm_all = pick(TKXZKCsmCntDftTmSet::kAllMinutes, v.timeAllIdx) * 60;
    // timeStepIdx has two meanings: the seconds list for byo-yomi games and the step list for the
    // others. With byo-yomi the step time is simply the whole time.
    if (usesByoYomi(c.chstp)) {
        c.cmctmruobj.tm_stp = c.cmctmruobj.tm_all;
        c.cmctmruobj.tm_scnd = pick(TKXZKCsmCntDftTmSet::kSndSeconds, v.timeStepIdx);
        c.cmctmruobj.tm_scount = pick(TKXZKCsmCntDftTmSet::kSctCounts, v.timeSndIdx);
    } else {
        c.cmctmruobj.tm_stp = pick(TKXZKCsmCntDftTmSet::kStpAdSeconds, v.timeStepIdx);
    }
    for (qint32 s = 0; s < sides; ++s) {
        c.dbstnms << v.sideNames[size_t(s)].trimmed();
        c.rgslmtlst.push_back(v.limits[size_t(s)]);
    }
    // Sends the single set of limits that chk_StpData_1 checked at index 0; dbstnms stays empty.
    if (sides == 0) c.rgslmtlst.push_back(v.limits[0]);
    c.rwdmng = rwd;
    if (t_.rewards == CsmCrtRewards::Fixed) {
        // Both rows go out as 0.
        for (auto& [seq, row] : c.rwdmng.Rwd_ListMap) row.rwd_cop = row.rwd_dmd = 0;
    }
    return c;
}
