/*
 * Checks copper amounts against the limits in env.rules or against the own balance. Each check
 * comes as a pair: the text form reads the amount and hands it to the number form, which decides.
 * The limit checks share one range-and-step test, while the funds check compares with the balance
 * alone. A refusal puts its filled message into showmsg and returns false, so the result can be
 * used directly as a condition.
 */
#include "TKXZKCsmCntFndMng.h"

#include "client/model/CKXGoUtils.h"

#include <limits>

namespace {

constexpr qint64 kNoMost = std::numeric_limits<qint64>::max();

// The amount of a money text; nothing for a text that is no number.
bool readMoney(const QString& text, qint64& value) { return TKXGoUtils::to_GetIntValBySplitMny(text, value); }

QString selfPayMsg(const TKXZKCsmCntEnv& env) {
    const auto& r = env.rules;
    return env.fill("ZKCSMCT_MSG_SFPNOTE", {r.csmcrt_min_str, r.csmcrt_max_str, r.csmcrt_unt_str});
}
QString feeMsg(const TKXZKCsmCntEnv& env) {
    return env.fill("ZKCSMCT_FD_ERRRGS", {env.rules.csmrgs_min_fee_str, env.rules.csmrgs_unt_fee_str});
}
QString ijtArgsFilled(const TKXZKCsmCntEnv& env, const QString& text) {
    const auto& r = env.rules;
    return platform::fillPlaceholders(text, {r.csmijt_min_str, r.csmijt_max_str, r.csmijt_unt_str});
}
QString ijtReqMsg(const TKXZKCsmCntEnv& env) { return ijtArgsFilled(env, env.text("ZKCSMCT_FD_ERRTHD")); }
QString ijtAddMsg(const TKXZKCsmCntEnv& env) {
    return ijtArgsFilled(env, env.text("ZKCSMCT_FD_CHKFAS") + env.text("ZKCSMCT_MSG_IJTNOTE"));
}

// Returning false lets a check be written as test || refuse(...), where the message is built and
// stored only after the test has failed.
bool refuse(QString& showmsg, const QString& text) {
    showmsg = text;
    return false;
}

// A money text read and checked as its amount; a text that is no amount is
// refused with the check's own text.
using Check = bool (*)(qint64, const TKXZKCsmCntEnv&, QString&);
bool checkText(const QString& text, Check check, const QString& refusal, const TKXZKCsmCntEnv& env, QString& showmsg) {
    qint64 v = 0;
    return readMoney(text, v) ? check(v, env, showmsg) : refuse(showmsg, refusal);
}

}  // namespace

bool TKXZKCsmCntFndMng::Is_NumModSNum(qint64 srcnum, qint64 minnum, qint64 untnum, qint64 maxnum, bool canzero) {
    if (canzero && srcnum == 0) return true;
    // The unit is tested before the remainder is taken, since a remainder by zero is undefined.
    // With least 100, unit 50 and most 1000, 150 passes, 120 fails on the remainder and 50 on the
    // least amount.
    return untnum > 0 && srcnum >= minnum && srcnum <= maxnum && srcnum % untnum == 0;
}

bool TKXZKCsmCntFndMng::chk_SelfPay_IsOk(qint64 v, const TKXZKCsmCntEnv& env, QString& showmsg) {
    const auto& r = env.rules;
    return Is_NumModSNum(v, r.csmcrt_min, r.csmcrt_unt, r.csmcrt_max, false) || refuse(showmsg, selfPayMsg(env));
}

bool TKXZKCsmCntFndMng::chk_SelfPay_IsOk(const QString& text, const TKXZKCsmCntEnv& env, QString& showmsg) {
    // Both forms share one name; the Check parameter type picks the qint64 one, so the text form
    // does not call itself.
    return checkText(text, &TKXZKCsmCntFndMng::chk_SelfPay_IsOk, selfPayMsg(env), env, showmsg);
}

// The fee's least amount is also its step: the refusal text names both.
bool TKXZKCsmCntFndMng::chk_RgsReq_IsOk(qint64 v, const TKXZKCsmCntEnv& env, QString& showmsg) {
    // With a least fee of 500, the amounts 0, 500 and 1000 pass and 750 is refused; kNoMost leaves
    // the fee without an upper limit.
    const qint64 least = env.rules.csmrgs_min_fee;
    return Is_NumModSNum(v, least, least, kNoMost, true) || refuse(showmsg, feeMsg(env));
}

bool TKXZKCsmCntFndMng::chk_RgsReq_IsOk(const QString& text, const TKXZKCsmCntEnv& env, QString& showmsg) {
    const QString trimmed = text.trimmed();
    // A blank field passes as no fee. This has to come before the reading, because checkText
    // refuses whatever it cannot read as an amount.
    if (text == QLatin1String("0") || trimmed.isEmpty()) return true;
    return checkText(trimmed, &TKXZKCsmCntFndMng::chk_RgsReq_IsOk, feeMsg(env), env, showmsg);
}

bool TKXZKCsmCntFndMng::chk_IjtReq_IsOk(qint64 v, const TKXZKCsmCntEnv& env, QString& showmsg) {
    const auto& r = env.rules;
    return Is_NumModSNum(v, r.csmijt_min, r.csmijt_unt, r.csmijt_max, false) || refuse(showmsg, ijtReqMsg(env));
}

bool TKXZKCsmCntFndMng::chk_IjtReq_IsOk(const QString& text, const TKXZKCsmCntEnv& env, QString& showmsg) {
    return checkText(text, &TKXZKCsmCntFndMng::chk_IjtReq_IsOk, ijtReqMsg(env), env, showmsg);
}

bool TKXZKCsmCntFndMng::chk_IjtAdd_IsOk(qint64 v, const TKXZKCsmCntEnv& env, QString& showmsg) {
    const auto& r = env.rules;
    return Is_NumModSNum(v, r.csmijt_min, r.csmijt_unt, r.csmijt_max, false) || refuse(showmsg, ijtAddMsg(env));
}

bool TKXZKCsmCntFndMng::chk_IjtAdd_IsOk(const QString& text, const TKXZKCsmCntEnv& env, QString& showmsg) {
    return checkText(text, &TKXZKCsmCntFndMng::chk_IjtAdd_IsOk, ijtAddMsg(env), env, showmsg);
}

bool TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(qint64 v, const TKXZKCsmCntEnv& env, QString& showmsg) {
    // Without an own user the balance counts as 0, so an amount above 0 is refused.
    const qint64 own = env.self ? env.self->omny_copp : 0;
    return own >= v || refuse(showmsg, env.fill("MSG_SUGS_MNYNTEGH", {TKXGoUtils::to_splitMoneyStr(v)}));
}

bool TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(const QString& text, const TKXZKCsmCntEnv& env, QString& showmsg) {
    // An unreadable text is quoted in the message as it was typed, while an amount that is too
    // high appears in split form.
    return checkText(text, &TKXZKCsmCntFndMng::chk_SelfMny_IsEnough, env.fill("MSG_SUGS_MNYNTEGH", {text}), env,
                     showmsg);
}
