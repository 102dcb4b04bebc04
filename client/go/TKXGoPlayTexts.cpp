#include "TKXGoPlayTexts.h"

#include "CKXGoBoard.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/ModelValues.h"
#include "client/model/TKXGOGameRuleInfo.h"
#include "client/room/ResultMargin.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <cmath>

namespace {

constexpr qint32 kChineseRule = 1;
constexpr double kDefaultKomiStones = 3.75;
constexpr double kDefaultKomiPoints = 6.5;

QString num(double v) { return platform::model::shortestDecimal(v); }

// A margin text read as a number; 0 when it is none.
double readMargin(const QString& text) { return readResultMargin(text).value_or(0.0); }

bool chinese(const TKXGOGameRuleInfo& rule) { return rule.game_rule == kChineseRule; }
bool hasHandicap(const TKXGOGameRuleInfo& rule) { return rule.yield_count > 0; }
bool hasKomi(const TKXGOGameRuleInfo& rule) { return rule.white_yield != 0; }

double valueAt(const QList<float>& list, int i) { return i < list.size() ? double(list[i]) : 0.0; }

}  // namespace

QString TKXGoPlayTexts::t(const char* key) const { return texts_.text(QLatin1String(key)); }

bool TKXGoPlayTexts::isChineseApp() const {
    const QString level = t("APP_LV");
    return level == u"1" || level == u"2";
}

QString TKXGoPlayTexts::get_ChnMarginStr(double stones) const {
    return TKXGoUtils::get_ChineseResultCaption(texts_, float(std::fabs(stones)));
}

QString TKXGoPlayTexts::stonesText(double stones) const {
    // The phrase of nothing is empty; a total of nothing still reads "0".
    return isChineseApp() && stones != 0 ? get_ChnMarginStr(stones) : num(stones) + t("MSG_GAMEOVERCHN");
}

QString TKXGoPlayTexts::get_YieldInfoStr(qint32 count) const {
    if (count < 0 || count > 9) return {};
    return texts_.text(QStringLiteral("FMT_YD%1").arg(count));
}

QString TKXGoPlayTexts::komiAmount(const TKXGOGameRuleInfo& rule) const {
    if (chinese(rule)) return stonesText(rule.white_yield / 2.0);
    return num(rule.white_yield) + t("MSG_GAMEOVERJPN");
}

QString TKXGoPlayTexts::get_KomiInfoStr(const TKXGOGameRuleInfo& rule) const {
    if (hasKomi(rule)) return t("FMT_WTDB") + u' ' + komiAmount(rule);
    if (hasHandicap(rule)) return chinese(rule) ? t("FMT_NODBT") : t("FMT_NODBTJPN");
    const QString dflt =
        chinese(rule) ? stonesText(kDefaultKomiStones) : num(kDefaultKomiPoints) + t("MSG_GAMEOVERJPN");
    return t("FMT_BKDB") + u' ' + dflt;
}

QStringList TKXGoPlayTexts::get_GameRuleInfoStrs(const TKXGOGameRuleInfo* rule) const {
    if (!rule) return {};
    QStringList lines;
    lines << (rule->game_type == kGameKindFriendly ? t("GAME_TPFDSP") : t("GAME_TPCONT"));
    lines << (chinese(*rule) ? t("CAP_RULE_CHN") : t("CAP_RULE_JPN"));
    lines << t("GAME_TIMEBASE") + QStringLiteral(" : ") + QString::number(rule->time_base) + t("GAME_TIMEMINS") +
                 QStringLiteral("; ") + QString::number(rule->time_sec) + t("GAME_TIMESECS") + u' ' +
                 QString::number(rule->time_count) + t("GAME_COUNTCAP");
    if (rule->regt_count <= 0) lines << t("GAME_NOTPMTREGRET");
    if (!rule->orbit_judge) lines << t("GAME_NOTPMTORBIT");
    if (rule->yield_count > 0) lines << get_YieldInfoStr(rule->yield_count);
    lines << get_KomiInfoStr(*rule);
    return lines;
}

QString TKXGoPlayTexts::get_GameTimeString(qint32 minutes, qint32 seconds, qint32 periods) const {
    return QString::number(minutes) + t("GAME_TIMEMINS") + u' ' + QString::number(seconds) + t("GAME_TIMESECS") + u' ' +
           QString::number(periods) + t("GAME_COUNTCAP");
}

QString TKXGoPlayTexts::colourLine(qint32 ownColour, qint32 yieldCount) const {
    if (ownColour == 1)
        return t("GAME_BLACK") + QStringLiteral(" , ") + (yieldCount > 1 ? t("GAME_READYOTHERGO") : t("GAME_READYGO"));
    return t("GAME_WHITE") + QStringLiteral(" , ") + (yieldCount < 2 ? t("GAME_READYOTHERGO") : t("GAME_READYGO"));
}

QString TKXGoPlayTexts::marginText(const QString& margin, bool chineseRule) const {
    if (isChineseApp()) {
        if (chineseRule) return get_ChnMarginStr(readMargin(margin));
        return margin + t("MSG_GAMEOVERJPN");
    }
    return margin + (chineseRule ? t("MSG_GAMEOVERCHN") : t("MSG_GAMEOVERJPN"));
}

QString TKXGoPlayTexts::get_GameOverString(qint32 code, qint32 resultid, const QString& margin, bool ownWhite,
                                           bool chineseRule) const {
    switch (code) {
    case kGoOverDraw: return t("MSG_GAMESTANDOFF");
    case kGoOverRefereeDraw: return t("MSG_NTMNGSTANDOFF");
    case kGoOverNotValid: return t("MSG_GAMINGNOTVLD");
    default: break;
    }
    if (resultid != kGoResultWon && resultid != kGoResultLost) return {};
    // Whether black won, as the own colour and result tell it.
    const bool blackWon = (resultid == kGoResultWon) != ownWhite;
    const auto pick = [&](const char* win, const char* loss) { return blackWon ? t(win) : t(loss); };
    switch (code) {
    case kGoOverResign: {
        const QString text = pick("MSG_BLACKMIDWIN", "MSG_BLACKMIDLOSS");
        return resultid == kGoResultWon ? t("MSG_OTHERSURREND") + u' ' + text : text;
    }
    case kGoOverTime: return pick("MSG_BLACKTIMERWIN", "MSG_BLACKTIMERLOSS");
    case kGoOverReferee: return pick("MSG_NTMNGBLACKMIDWIN", "MSG_NTMNGBLACKMIDLOSS");
    case kGoOverCounted:
        return pick("MSG_BLACKWIN", "MSG_BLACKLOSS") + QStringLiteral(" : ") + marginText(margin, chineseRule);
    default: return {};
    }
}

QString TKXGoPlayTexts::get_GameOverStringForSGF(qint32 code, qint32 resultid, const QString& margin, bool ownBlack) {
    const bool blackWon = (resultid == kGoResultWon && ownBlack) || (resultid == kGoResultLost && !ownBlack);
    const QChar sign = blackWon ? u'+' : u'-';
    switch (code) {
    case kGoOverDraw: return QStringLiteral("ST");
    case kGoOverRefereeDraw: return QStringLiteral("SJT");
    case kGoOverNotValid: return QStringLiteral("NOUSE");
    case kGoOverResign: return QStringLiteral("BM") + sign;
    case kGoOverTime: return QStringLiteral("BT") + sign;
    case kGoOverReferee: return QStringLiteral("BJ") + sign;
    case kGoOverCounted: return QStringLiteral("BC") + sign + margin;
    default: return {};
    }
}

qint32 TKXGoPlayTexts::get_GMOverItval(qint32 code, qint32 resultid, bool ownBlack) {
    if (code == kGoOverDraw || code == kGoOverRefereeDraw) return 3;
    if (code == kGoOverNotValid) return 4;
    const bool blackWon = (resultid == kGoResultWon && ownBlack) || (resultid == kGoResultLost && !ownBlack);
    return blackWon ? 1 : 2;
}

qint32 TKXGoPlayTexts::get_GameOverFlashId(qint32 code, qint32 resultid, bool ownBlack) {
    if (code == kGoOverDraw || code == kGoOverRefereeDraw) return 7;
    if (code == kGoOverNotValid) return -1;
    if (resultid == kGoResultWon) return ownBlack ? 1 : 2;
    return ownBlack ? 4 : 5;
}

TKXGoCountBreakdown countBreakdownOf(const TKXGoBoard& b) {
    TKXGoCountBreakdown c;
    c.blackStones = b.black_count();
    c.blackArea = b.area_black();
    c.blackMarkedDead = b.dead_clblack();
    c.blackCaptured = b.dead_black();
    c.whiteStones = b.white_count();
    c.whiteArea = b.area_white();
    c.whiteMarkedDead = b.dead_clwhite();
    c.whiteCaptured = b.dead_white();
    c.seki = b.alive_double();
    return c;
}

QStringList TKXGoPlayTexts::calcDetail(const TKXGoCountBreakdown& c, const QList<float>& result,
                                       const TKXGOGameRuleInfo& rule) const {
    const auto line = [&](const char* key, qint32 v) { return t(key) + QStringLiteral(" : ") + QString::number(v); };
    QStringList out{line("MSG_BKSTINBD", c.blackStones),
                    line("MSG_BKSCOREPRE", c.blackArea),
                    line("MSG_BKDEADINBD", c.blackMarkedDead),
                    line("MSG_BKDEADAGO", c.blackCaptured),
                    QStringLiteral(" "),
                    line("MSG_WTSTINBD", c.whiteStones),
                    line("MSG_WTSCOREPRE", c.whiteArea),
                    line("MSG_WTDEADINBD", c.whiteMarkedDead),
                    line("MSG_WTDEADAGO", c.whiteCaptured),
                    QStringLiteral(" "),
                    line("MSG_DBALIVE", c.seki),
                    QStringLiteral(" ")};
    const auto verdict = [&](double margin, const QString& marginText) {
        if (margin > 0) return t("MSG_BLACKWIN") + u' ' + marginText;
        if (margin < 0) return t("MSG_BLACKLOSS") + u' ' + marginText;
        return t("MSG_GAMESTANDOFF");
    };
    if (chinese(rule)) {
        if (hasKomi(rule))
            out << t("FMT_WTDB") + u' ' + komiAmount(rule);
        else if (hasHandicap(rule))
            out << get_YieldInfoStr(rule.yield_count) + QStringLiteral("，") + t("FMT_NODBT");
        else
            out << t("GAME_RULECHN");
        out << t("CAP_BLACK") + QStringLiteral(" : ") + stonesText(valueAt(result, 2));
        out << t("CAP_WHITE") + QStringLiteral(" : ") + stonesText(valueAt(result, 3));
        const double m = valueAt(result, 0);
        const QString marginText =
            isChineseApp() ? get_ChnMarginStr(m) : num(std::fabs(m)) + u' ' + t("MSG_GAMEOVERCHN");
        out << verdict(m, marginText);
    } else {
        if (hasKomi(rule))
            out << t("FMT_WTDB") + u' ' + num(rule.white_yield) + u' ' + t("MSG_GAMEOVERJPN");
        else if (hasHandicap(rule))
            out << get_YieldInfoStr(rule.yield_count) + QStringLiteral("，") + t("FMT_NODBTJPN");
        else
            out << t("GAME_RULEJP") + u' ';
        out << t("CAP_BLACK") + QStringLiteral(" : ") + num(valueAt(result, 4)) + t("MSG_GAMEOVERJPN");
        out << t("CAP_WHITE") + QStringLiteral(" : ") + num(valueAt(result, 5)) + t("MSG_GAMEOVERJPN");
        const double m = valueAt(result, 1);
        out << verdict(m, num(std::fabs(m)) + QStringLiteral("  ") + t("MSG_GAMEOVERJPN"));
    }
    out << QString();
    return out;
}

QString TKXGoPlayTexts::captionByRule(const TKXGOGameRuleInfo& rule, const char* noKomiKeyChn,
                                      const char* noKomiKeyJpn) const {
    if (!hasHandicap(rule) && !hasKomi(rule)) return chinese(rule) ? t("GAME_RULECHN") : t("GAME_RULEJP");
    if (!hasKomi(rule)) return chinese(rule) ? t(noKomiKeyChn) : t(noKomiKeyJpn);
    return {};
}

TKXGoCountProposal TKXGoPlayTexts::proposal(const QList<float>& result, const TKXGOGameRuleInfo& rule,
                                            const QString& blackNick, const QString& whiteNick) const {
    TKXGoCountProposal p;
    double m = valueAt(result, chinese(rule) ? 0 : 1);
    p.blackWins = m > 0;
    QString text = p.blackWins ? t("MSG_BLACKWIN") + QStringLiteral(" ( ") + blackNick + QStringLiteral(" ) ")
                               : t("MSG_BLACKLOSS") + QStringLiteral(" ( ") + whiteNick + QStringLiteral(" ) ");
    if (!p.blackWins) m = -m;
    p.margin = m;
    QString margin;
    if (isChineseApp())
        margin = chinese(rule) ? get_ChnMarginStr(m) : num(m) + u' ' + t("MSG_GAMEOVERJPN");
    else
        margin = num(m) + QStringLiteral("  ") + (chinese(rule) ? t("MSG_GAMEOVERCHN") : t("MSG_GAMEOVERJPN"));
    p.text = m == 0 ? t("MSG_GAMESTANDOFF") + QStringLiteral("  ") + t("MSG_ACQSURE")
                    : text + QStringLiteral(" : ") + margin;
    p.caption = captionByRule(rule, "FMT_NODBT", "FMT_NODBTJPN");
    if (p.caption.isEmpty()) p.caption = t("FMT_WTDB") + u' ' + komiAmount(rule);
    return p;
}

QString TKXGoPlayTexts::agreementCaption(const TKXGOGameRuleInfo& rule) const {
    const QString caption = captionByRule(rule, "MSG_BLACKNOYIELD", "MSG_BLACKNOYIELD");
    return caption.isEmpty() ? t("MSG_WHITEYIELDSHOW") + QStringLiteral(" : ") + QString::number(rule.white_yield)
                             : caption;
}

QString TKXGoPlayTexts::agreementText(bool winnerPlaysBlack, const QString& winnerNick, const QString& winscore,
                                      bool chineseRule, const QString& gap) const {
    if (winscore == u"0") return t("MSG_GAMESTANDOFF") + QStringLiteral("  ") + t("MSG_ACQSURE");
    QString margin;
    if (isChineseApp())
        margin = chineseRule ? get_ChnMarginStr(readMargin(winscore)) : winscore + u' ' + t("MSG_GAMEOVERJPN");
    else
        margin = winscore + gap + (chineseRule ? t("MSG_GAMEOVERCHN") : t("MSG_GAMEOVERJPN"));
    return (winnerPlaysBlack ? t("MSG_BLACKWIN") : t("MSG_BLACKLOSS")) + QStringLiteral(" ( ") + winnerNick +
           QStringLiteral(" ) ") + QStringLiteral(" : ") + margin;
}

QStringList TKXGoPlayTexts::estimateLines(qint32 moves, qint32 black, qint32 white) const {
    const qint64 lead = qint64(black) - white;
    return {t("CAP_SGFCOUNT") + QStringLiteral(" : ") + QString::number(moves),
            t("HINT_BLACKORBIT") + QStringLiteral(" :") + QString::number(black) + QStringLiteral("; ") +
                t("HINT_WHITEORBIT") + QStringLiteral(" :") + QString::number(white),
            (lead > 0 ? t("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(lead)
                      : t("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(-lead)) +
                QStringLiteral("  ") + t("MSG_GAMEOVERJPN")};
}
