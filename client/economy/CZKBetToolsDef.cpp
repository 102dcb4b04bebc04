#include "CZKBetToolsDef.h"

#include "MoneyKinds.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

using economy::kCopper;
using economy::kDiamond;
using economy::kGold;
using economy::kSilver;
constexpr qint32 kFace = 3001;
constexpr qint32 kNick = 3002;
constexpr qint32 kScoreFirst = 3003;
constexpr qint32 kScoreLast = 3007;
constexpr qint32 kLevelFirst = 3010;
constexpr qint32 kLevelLast = 3014;
constexpr qint32 kSuccessSeconds = 30;
constexpr qint32 kMessageSeconds = 20;

// The value of the line "key=value" whose key is the text, else empty.
QString lineValue(const QStringList& lines, const QString& key) {
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed() == key) return line.mid(eq + 1).trimmed();
    }
    return QString();
}

qint32* scoreOf(TKXGoUserInfo& u, qint32 game) {
    return is_ValidChessType(game) ? &u.us_scores[size_t(game)] : nullptr;
}

qint32* levelOf(TKXGoUserInfo& u, qint32 game) {
    return is_ValidChessType(game) ? &u.us_levels[size_t(game)] : nullptr;
}

QString quoted(const QString& s) { return QStringLiteral(" 『 ") + s + QStringLiteral(" 』 "); }

}  // namespace

qint32 get_PropsKind(qint32 id) {
    if (id >= kGold && id <= kDiamond) return kPropsKindMoney;
    if (id >= 1000 && id <= 1999) return kPropsKindBet;
    if (id >= 2000 && id <= 2999) return kPropsKindLock;
    if (id >= 3000 && id <= 3999) return kPropsKindInfo;
    return kPropsKindNone;
}

bool is_BetPropsId(qint32 id) { return get_PropsKind(id) == kPropsKindBet; }
bool is_PropsMnyId(qint32 id) { return get_PropsKind(id) == kPropsKindMoney; }
bool is_PropsNoShowId(qint32 id) { return id >= 100 && id <= 999; }

QString TZKPropsTMnger::text(const char* key) const { return host_.lang().text(QLatin1String(key)); }

QString TZKPropsTMnger::moneyCaption(qint32 id) const {
    static constexpr const char* kKeys[] = {"MNY_GOLD", "MNY_SILVER", "MNY_COPPER", "USIF_CLRIF_ZKPTCAP"};
    return id >= kGold && id <= kDiamond ? text(kKeys[id - 1]) : QString();
}

// ---- catalogue

void TZKPropsTMnger::ini_SysAllPrps(const QStringList& ids, const QStringList& prpini_name,
                                    const QStringList& prpini_hint) {
    for (const QString& idText : ids) {
        bool ok = false;
        const qint32 id = idText.trimmed().toInt(&ok);
        if (!ok) continue;
        TZKPropsInfo& entry = prpif_map[id];
        entry.prp_id = id;
        entry.prp_name = lineValue(prpini_name, idText.trimmed());
        entry.prp_hint = lineValue(prpini_hint, idText.trimmed());
        names[id] = entry.prp_name;
    }
}

const TZKPropsInfo* TZKPropsTMnger::get_OnePrpObj(qint32 prpid) const {
    const auto it = prpif_map.find(prpid);
    return it == prpif_map.end() ? nullptr : &it->second;
}

QString TZKPropsTMnger::get_PropsName(qint32 id) const {
    if (is_PropsMnyId(id)) return moneyCaption(id);
    const auto it = names.find(id);
    return it == names.end() ? QString() : it->second;
}

QString TZKPropsTMnger::get_PropsCountStr(const QString& name, const QString& count, bool ismny) const {
    if (name.isEmpty()) return QString();
    if (ismny) return TKXGoUtils::get_MnyShowDctStr(host_.lang(), count) + u' ' + name;
    return platform::fillPlaceholders(text("STS_STUNT_CAP"), {count, QStringLiteral(" ") + name});
}

QString TZKPropsTMnger::get_PropsCtStr(qint32 id, qint32 count) const {
    if (is_PropsNoShowId(id)) return QString();
    return get_PropsCountStr(get_PropsName(id), QString::number(count), is_PropsMnyId(id));
}

QString TZKPropsTMnger::get_PropsCtListStr(const QList<TZKPropsCtInfo>& list) const {
    QStringList parts;
    for (const TZKPropsCtInfo& c : list)
        if (const QString s = get_PropsCtStr(c.prp_id, c.prp_count); !s.isEmpty()) parts << s;
    return parts.join(QStringLiteral(" ; "));
}

QString TZKPropsTMnger::parse_PropsCtListStr(const QString& propslist) const {
    QList<TZKPropsCtInfo> counts;
    for (const QString& part : propslist.split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        if (part.size() < 3 || eq < 0 || eq == part.size() - 1) continue;
        bool idOk = false, countOk = false;
        const qint32 id = part.left(eq).toInt(&idOk);
        const qint32 count = part.mid(eq + 1).toInt(&countOk);
        if (idOk && countOk) counts.append({id, count});
    }
    return get_PropsCtListStr(counts);
}

QString TZKPropsTMnger::get_PropsIdListStr(const QList<qint32>& list) const {
    QList<TZKPropsCtInfo> counts;
    for (const qint32 id : list) counts.append({id, 1});
    return get_PropsCtListStr(counts);
}

QString TZKPropsTMnger::getProps_TipsInfo(qint32 prpid, qint32 pntype) const {
    const TZKPropsInfo* p = get_OnePrpObj(prpid);
    if (!p) return QString();
    const QString crlf = QStringLiteral("\r\n");
    QString tip = crlf + p->prp_name + crlf;
    const auto priced = [&](const char* verb, qint32 amount, qint32 money) {
        if (amount > 0)
            tip += crlf + text(verb) + text("STS_SPRIC") + QStringLiteral(" : ") +
                   TKXGoUtils::get_MnyShowDctStr(host_.lang(), amount) + u' ' + moneyCaption(money) + crlf;
    };
    if (pntype == kPanelRecycle) {
        if (p->prp_rcycp > 0)
            tip += crlf + text("STS_RETSYSCAP") + QStringLiteral(" : ") +
                   TKXGoUtils::get_MnyShowDctStr(host_.lang(), p->prp_rcycp) + u' ' + moneyCaption(kCopper) + crlf;
    } else if (pntype == kPanelDiamond) {
        priced("MNY_DOCHGD", p->prp_dmdct, kDiamond);
    } else if (pntype != kPanelBet) {
        priced("STS_DOBUY", p->prp_buygd, kGold);
    }
    const QString hint = QString(p->prp_hint).replace(QStringLiteral("%10%"), crlf + QStringLiteral("  "));
    if (!hint.isEmpty())
        tip += QStringLiteral("  ") + crlf + text("STS_PSUSFL") + QStringLiteral(" : ") + crlf + QStringLiteral("  ") +
               hint + crlf + QStringLiteral("  ") + crlf;
    const QList<TZKPropsCtInfo>& gifts = pntype == kPanelDiamond ? p->prp_dmdud_list
                                         : pntype == kPanelBuy   ? p->prp_buicud_list
                                                                 : QList<TZKPropsCtInfo>();
    if (!gifts.isEmpty()) {
        tip += QStringLiteral("  ") + crlf + text(pntype == kPanelDiamond ? "MNY_DOCHGD" : "STS_DOBUY") +
               text("STS_DOCSND") + QStringLiteral(" : ") + crlf;
        for (const TZKPropsCtInfo& g : gifts)
            if (const QString s = get_PropsCtStr(g.prp_id, g.prp_count); !s.isEmpty())
                tip += QStringLiteral("  ") + s + crlf;
    }
    // How the item is used: in a bet, or straight from the own items.
    if (pntype != kPanelBet) {
        const qint32 kind = get_PropsKind(prpid);
        const bool direct = kind == kPropsKindLock || kind == kPropsKindInfo;
        if (kind == kPropsKindBet || direct)
            tip += QStringLiteral("  ") + crlf +
                   (direct && pntype == kPanelRecycle ? QStringLiteral("  ") : QString()) +
                   text(direct ? "STS_OPE_US1" : "STS_OPE_US2") + QStringLiteral("  ") + crlf;
    }
    return tip;
}

QString TZKPropsTMnger::getProps_TipsInfo_FToBet(qint32 prpid) const {
    return is_BetPropsId(prpid) ? getProps_TipsInfo(prpid, kPanelBet) : QString();
}

void TZKPropsTMnger::dNet_StsUs_Bet(qint32 stsid) {
    if (!is_BetPropsId(stsid)) return;
    // One notice per stake: an own count received since the bet was sent
    // already counts this item out.
    if (const auto counted = betItemsCounted_.find(stsid); counted != betItemsCounted_.end()) {
        if (--counted->second <= 0) betItemsCounted_.erase(counted);
    } else {
        if (const auto sent = betItemsSent_.find(stsid); sent != betItemsSent_.end() && --sent->second <= 0)
            betItemsSent_.erase(sent);
        doSts_SfOwn_Del(stsid, 1, true);
    }
    host_.refreshBetItems();
}

void TZKPropsTMnger::noteBetItemSent(qint32 stsid) {
    if (is_BetPropsId(stsid)) ++betItemsSent_[stsid];
}

QString TZKPropsTMnger::getProps_ImgFileName(qint32 prpid) const {
    if (!get_OnePrpObj(prpid)) return QString();
    const QString file = QDir(host_.programFolder()).filePath(QStringLiteral("other/props/%1.png").arg(prpid));
    return QFileInfo::exists(file) ? file : QString();
}

QString TZKPropsTMnger::get_StsErrStr(qint32 errcode) const {
    QString reason;
    switch (errcode) {
    case 19001: reason = platform::fillPlaceholders(text("STS_MSG_MNYNOF"), {moneyCaption(kGold)}); break;
    case 19002: reason = platform::fillPlaceholders(text("STS_MSG_MNYNOF"), {moneyCaption(kDiamond)}); break;
    case 19003: reason = text("ERR_CSCT_19003"); break;
    case 19004: reason = text("ERR_CSCT_19004"); break;
    case 19005: reason = text("ERR_CSCT_19005"); break;
    case 19006: reason = text("STS_FLVOF"); break;
    // A nickname item refused for a nick someone goes by: the profile's code.
    case 3008: reason = text("ERR_USNKBEEN"); break;
    default: return QString();
    }
    return text("MSG_OPE_FAIL") + QStringLiteral(" ！ ") + reason;
}

// ---- own stock

QList<TZKPropsCtInfo>* TZKPropsTMnger::ownList(qint32 id) {
    switch (get_PropsKind(id)) {
    case kPropsKindBet: return &prpids_self_bet;
    case kPropsKindLock: return &prpids_self_lck;
    case kPropsKindInfo: return &prpids_self_inf;
    default: return nullptr;
    }
}

const TZKPropsCtInfo* TZKPropsTMnger::get_OnePrpObj_SfOwn(qint32 prpid) const {
    for (const QList<TZKPropsCtInfo>* list : {&prpids_self_bet, &prpids_self_lck, &prpids_self_inf})
        for (const TZKPropsCtInfo& c : *list)
            if (c.prp_id == prpid) return &c;
    return nullptr;
}

bool TZKPropsTMnger::IsSf_OwnSts(qint32 stsid) const {
    const TZKPropsCtInfo* own = get_OnePrpObj_SfOwn(stsid);
    return own && own->prp_count > 0;
}

bool TZKPropsTMnger::get_LckSts_OPStid(qint32 stsid, qint32& opstid) {
    if (stsid >= 2001 && stsid <= 2004)
        opstid = stsid + 4;
    else if (stsid >= 2005 && stsid <= 2008)
        opstid = stsid - 4;
    else
        return false;
    return true;
}

void TZKPropsTMnger::ini_SfOwnPrps_WSys(const QList<TZKPropsCtInfo>& sfownlst) {
    prpids_self_bet.clear();
    prpids_self_lck.clear();
    prpids_self_inf.clear();
    for (const TZKPropsCtInfo& c : sfownlst)
        if (QList<TZKPropsCtInfo>* list = ownList(c.prp_id); list && c.prp_count > 0) list->append(c);
}

void TZKPropsTMnger::doSts_SfOwn_Add(qint32 stsid, qint32 scount, bool isrfdlg) {
    if (is_PropsMnyId(stsid)) {
        TKXGoUserInfo* self = host_.selfUser();
        if (!self || stsid == kSilver) return;
        qint64& balance = stsid == kGold ? self->omny_gold : stsid == kCopper ? self->omny_copp : self->omny_dmd;
        // A balance that would pass 64 bits stays at the largest value.
        if (__builtin_add_overflow(balance, qint64(scount), &balance)) balance = std::numeric_limits<qint64>::max();
        return;
    }
    QList<TZKPropsCtInfo>* list = ownList(stsid);
    if (!list) return;
    const auto it = std::find_if(list->begin(), list->end(), [stsid](const auto& c) { return c.prp_id == stsid; });
    if (it != list->end()) {
        if (__builtin_add_overflow(it->prp_count, scount, &it->prp_count))
            it->prp_count = std::numeric_limits<qint32>::max();
    } else {
        list->append({stsid, scount});
    }
    if (isrfdlg) host_.box_RefreshOwn();
}

void TZKPropsTMnger::doSts_SfOwn_Del(qint32 stsid, qint32 scount, bool isrfdlg) {
    if (is_PropsMnyId(stsid)) {
        TKXGoUserInfo* self = host_.selfUser();
        if (!self || stsid == kSilver) return;
        qint64& balance = stsid == kGold ? self->omny_gold : stsid == kCopper ? self->omny_copp : self->omny_dmd;
        balance = std::max<qint64>(0, balance - scount);
        return;
    }
    QList<TZKPropsCtInfo>* list = ownList(stsid);
    if (!list) return;
    const auto it = std::find_if(list->begin(), list->end(), [stsid](const auto& c) { return c.prp_id == stsid; });
    if (it == list->end()) return;
    it->prp_count = it->prp_count - std::min(scount, it->prp_count);
    if (it->prp_count < 1) list->erase(it);
    if (isrfdlg) host_.box_RefreshOwn();
}

void TZKPropsTMnger::do_UpdStct_SfOwn(const TZKPropsCtInfo& updpct) {
    QList<TZKPropsCtInfo>* list = ownList(updpct.prp_id);
    if (!list) return;
    const auto it =
        std::find_if(list->begin(), list->end(), [&updpct](const auto& c) { return c.prp_id == updpct.prp_id; });
    if (it == list->end()) {
        if (updpct.prp_count > 0) list->append(updpct);
    } else if (updpct.prp_count > 0) {
        it->prp_count = updpct.prp_count;
    } else {
        list->erase(it);
    }
}

// ---- using an item

void TZKPropsTMnger::doUse_Sts(qint32 stsid) {
    const qint32 kind = get_PropsKind(stsid);
    if (kind == kPropsKindLock) {
        qint32 partner = 0;
        if (!IsSf_OwnSts(stsid) || !get_LckSts_OPStid(stsid, partner)) {
            host_.doShowMsg_InStsOrMn(text("STS_FDTLOSE"), kMessageSeconds);
        } else if (IsSf_OwnSts(partner)) {
            host_.box_Wait(true);
            host_.dSnd_Sts_Lck(stsid);
        } else if (const TZKPropsInfo* p = get_OnePrpObj(partner)) {
            host_.doShowMsg_InStsOrMn(platform::fillPlaceholders(text("STS_FDTNONE"), {quoted(p->prp_name)}),
                                      kMessageSeconds);
        }
        return;
    }
    if (kind == kPropsKindInfo) useInfoItem(stsid);
}

void TZKPropsTMnger::useInfoItem(qint32 stsid) {
    const bool score = stsid >= kScoreFirst && stsid <= kScoreLast;
    const bool level = stsid >= kLevelFirst && stsid <= kLevelLast;
    const bool change = stsid == kFace || stsid == kNick;
    if (!score && !level && !change) return;
    if (!IsSf_OwnSts(stsid)) {
        host_.doShowMsg_InStsOrMn(text("STS_FDTLOSE"), kMessageSeconds);
        return;
    }
    if (change) {
        host_.showChangeDialog(stsid);
        return;
    }
    TKXGoUserInfo* self = host_.selfUser();
    if (!self) return;
    const qint32 game = score ? stsid - kScoreFirst : stsid - kLevelFirst;
    const bool allowed = score ? *scoreOf(*self, game) < 0 : *levelOf(*self, game) < host_.levelLimit(game);
    if (allowed) {
        host_.box_Wait(true);
        host_.dSnd_Sts_UsInf(stsid, QString());
        return;
    }
    host_.doShowMsg_InStsOrMn(platform::fillPlaceholders(text(score ? "STS_FSCNC" : "STS_FLVOF"),
                                                         {quoted(get_ChessTypeCaption(game, false))}),
                              kMessageSeconds);
}

// ---- server answers

void TZKPropsTMnger::doNet_Rec_SysPropsLst(const QList<TZKPropsCtInfo>& sfownlst,
                                           const QList<TZKPropsNetPtIf>& syspslst) {
    prpids_bet.clear();
    prpids_lck.clear();
    prpids_inf.clear();
    prpids_dmds.clear();
    ini_SfOwnPrps_WSys(sfownlst);
    for (const TZKPropsNetPtIf& price : syspslst) {
        const auto it = prpif_map.find(price.prp_id);
        if (it == prpif_map.end()) continue;
        it->second.upd_Info(price);
        if (price.prp_pct_gold > 0) {
            switch (get_PropsKind(price.prp_id)) {
            case kPropsKindBet: prpids_bet.append(price.prp_id); break;
            case kPropsKindLock: prpids_lck.append(price.prp_id); break;
            case kPropsKindInfo: prpids_inf.append(price.prp_id); break;
            default: break;
            }
        }
        if (price.prp_pct_dmd > 0) prpids_dmds.append(price.prp_id);
    }
    for (QList<qint32>* ids : {&prpids_bet, &prpids_lck, &prpids_inf, &prpids_dmds})
        std::sort(ids->begin(), ids->end());
    host_.box_RefreshAll();
    host_.doSetBtnEnb_SfBox(true);
}

// "Done" and what was spent and got, as one sentence: the parts' own leading
// commas and the head's full stop give way to one comma between parts.
QString TZKPropsTMnger::successMessage(const QStringList& parts) const {
    constexpr char16_t kComma = u'\uFF0C';
    constexpr char16_t kStop = u'\u3002';
    QString msg = text("USGP_MNY_OPEOK");
    if (parts.isEmpty()) return msg;
    while (msg.endsWith(kStop)) msg.chop(1);
    for (QString part : parts) {
        part = part.trimmed();
        while (part.startsWith(kComma) || part.startsWith(u',')) part = part.mid(1).trimmed();
        msg += kComma + part;
    }
    return msg + kStop;
}

void TZKPropsTMnger::bought(qint32 moneyid, qint32 cartkind, const QString& spent, const QList<TZKPropsCtInfo>& gtptlst,
                            const QList<TZKPropsCtInfo>& ssndlst) {
    QStringList parts;
    if (const QString part = get_PropsCountStr(moneyCaption(moneyid), spent, true); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_CSMCTCP"), {u' ' + part + u' '});
    if (const QString part = get_PropsCtListStr(gtptlst); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_GETCTCP"),
                                            {QStringLiteral(" 『  ") + part + QStringLiteral(" 』 ")});
    if (const QString part = get_PropsCtListStr(ssndlst); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_SYSSDCP"),
                                            {QStringLiteral(" 【  ") + part + QStringLiteral(" 】 ")});
    const QString msg = successMessage(parts);
    for (const QList<TZKPropsCtInfo>* list : {&gtptlst, &ssndlst})
        for (const TZKPropsCtInfo& c : *list) doSts_SfOwn_Add(c.prp_id, c.prp_count, false);
    host_.box_ClearCart(cartkind);
    host_.box_RefreshOwn();
    host_.box_Wait(false);
    host_.doShowMsg_InStsOrMn(msg, kSuccessSeconds);
    host_.refreshBetItems();
}

void TZKPropsTMnger::dNet_Rec_BuyStsWGold(const QString& csmgold, const QList<TZKPropsCtInfo>& gtptlst,
                                          const QList<TZKPropsCtInfo>& ssndlst) {
    bought(kGold, kPanelBuy, csmgold, gtptlst, ssndlst);
}

void TZKPropsTMnger::dNet_Rec_ChgStsWDmd(const QString& csmdmd, const QList<TZKPropsCtInfo>& gtptlst,
                                         const QList<TZKPropsCtInfo>& ssndlst) {
    bought(kDiamond, kPanelDiamond, csmdmd, gtptlst, ssndlst);
}

void TZKPropsTMnger::dNet_Rec_RcyStsWCop(const QString& addcop, const QList<TZKPropsCtInfo>& gtptlst) {
    host_.box_ClearCart(kPanelRecycle);
    host_.box_Wait(false);
    if (gtptlst.isEmpty()) {
        host_.doShowMsg_InStsOrMn(text("STS_FDTLOSE"), kMessageSeconds);
        return;
    }
    QStringList parts;
    if (const QString part = get_PropsCountStr(moneyCaption(kCopper), addcop, true); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_GETCTCP"),
                                            {QStringLiteral(" 『  ") + part + QStringLiteral(" 』 ")});
    if (const QString part = get_PropsCtListStr(gtptlst); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_CSMCTCP"),
                                            {QStringLiteral(" 【  ") + part + QStringLiteral(" 】 ")});
    const QString msg = successMessage(parts);
    for (const TZKPropsCtInfo& c : gtptlst) doSts_SfOwn_Del(c.prp_id, c.prp_count, false);
    host_.box_RefreshOwn();
    host_.doShowMsg_InStsOrMn(msg, kSuccessSeconds);
    host_.refreshBetItems();
}

void TZKPropsTMnger::dNet_RecErr_BCR(qint32 errcode) {
    host_.box_Wait(false);
    host_.doShowMsg_InStsOrMn(get_StsErrStr(errcode), kMessageSeconds);
}

void TZKPropsTMnger::dNet_Rec_StUs_Lck(const QList<qint32>& csmstlst, const QList<TZKPropsCtInfo>& gtptlst) {
    QStringList parts;
    if (const QString part = get_PropsIdListStr(csmstlst); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_CSMCTCP"),
                                            {QStringLiteral(" 【  ") + part + QStringLiteral(" 】 ")});
    if (const QString part = get_PropsCtListStr(gtptlst); !part.isEmpty())
        parts << platform::fillPlaceholders(text("STS_MSG_GETCTCP"),
                                            {QStringLiteral(" 『  ") + part + QStringLiteral(" 』 ")});
    const QString msg = successMessage(parts);
    for (const qint32 id : csmstlst) doSts_SfOwn_Del(id, 1, false);
    for (const TZKPropsCtInfo& c : gtptlst) doSts_SfOwn_Add(c.prp_id, c.prp_count, false);
    host_.box_RefreshOwn();
    host_.box_Wait(false);
    host_.doShowMsg_InStsOrMn(msg, kSuccessSeconds);
    // An egg may give bet items.
    host_.refreshBetItems();
}

void TZKPropsTMnger::dNet_Rec_StUs_Inf(qint32 stsid, const QString& upstr) {
    doSts_SfOwn_Del(stsid, 1, false);
    host_.box_RefreshOwn();
    host_.box_Wait(false);
    TKXGoUserInfo* self = host_.selfUser();
    if (!self) return;
    QString msg;
    bool ok = false;
    const qint32 value = upstr.toInt(&ok);
    if (stsid == kNick && !upstr.isEmpty()) {
        msg = text("USGP_MNY_OPEOK") + u' ' + platform::fillPlaceholders(text("STS_SNKOK"), {upstr});
        host_.renameSelf(upstr);
        self->user_nickname = upstr;
    } else if (stsid == kFace && !upstr.isEmpty()) {
        self->user_faceid = upstr;
        host_.user_upd_Self();
        host_.doShowFaceMsg_InStsOrMn(upstr, text("USGP_MNY_OPEOK") + u' ' + text("STS_SFCOK"), kMessageSeconds);
        return;
    } else if (stsid >= kScoreFirst && stsid <= kScoreLast) {
        const qint32 game = stsid - kScoreFirst;
        *scoreOf(*self, game) = ok ? value : 0;
        msg = platform::fillPlaceholders(text("STS_SSCOK"), {quoted(get_ChessTypeCaption(game, false))});
    } else if (stsid >= kLevelFirst && stsid <= kLevelLast) {
        const qint32 game = stsid - kLevelFirst;
        *levelOf(*self, game) += 1;
        *scoreOf(*self, game) = ok ? value : 0;
        msg = platform::fillPlaceholders(text("STS_SLVOK"), {quoted(get_ChessTypeCaption(game, false))});
    }
    if (msg.isEmpty()) return;
    host_.user_upd_Self();
    host_.doShowMsg_InStsOrMn(msg, kMessageSeconds);
}

void TZKPropsTMnger::dNet_Rec_SelfOwnSts(const QList<TZKPropsCtInfo>& sfowncglst) {
    for (const TZKPropsCtInfo& c : sfowncglst) {
        do_UpdStct_SfOwn(c);
        // The absolute count has the stakes sent so far taken off.
        if (const auto sent = betItemsSent_.find(c.prp_id); sent != betItemsSent_.end()) {
            betItemsCounted_[c.prp_id] += sent->second;
            betItemsSent_.erase(sent);
        }
    }
    host_.box_RefreshOwn();
    host_.refreshBetItems();
}

void TZKPropsTMnger::dNet_Rec_SysRwdIf(qint32 stsid, qint32 scount) {
    doSts_SfOwn_Add(stsid, scount, true);
    host_.refreshBetItems();
}
