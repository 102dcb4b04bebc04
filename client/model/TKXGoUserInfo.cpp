/*
 * Works out what the user lists show of a user in each game, decides what he may do, applies
 * numbered property updates and keeps the users of a list by id. The values of each game sit in
 * arrays indexed by gameSlot, while level names and thresholds come from the shared level
 * dictionaries. Where a score is shown, a professional appears with his stored level and anyone
 * else with the level his score reaches. The list manager owns its users, and its bulk update ends
 * in the same one-property method as a single update. The own user is the exception there: he is
 * updated in the record held by the shared services.
 */
#include "TKXGoUserInfo.h"

#include "CKXOrvanLogicDef.h"
#include "ModelValues.h"
#include "SharedModelServices.h"
#include "TKXGoUserLevDicMnger.h"

#include <array>

using platform::model::decimalInt32OrZero;
using platform::model::langText;
using platform::model::sharedModelServices;

namespace {

// Takes the text over unless it is the same already: an update mostly
// repeats a user's texts, and keeping the stored ones spares releasing them.
void assignText(QString& to, const QString& from) {
    // QString compares a null and an empty text as equal, so the null state is tested too.
    // Otherwise a null text would not replace an empty one.
    if (to != from || to.isNull() != from.isNull()) to = from;
}

const TKXGoUserLevDicMnger& levels() { return sharedModelServices().levelDictionaries(); }

// Level colour bands: upper bounds of the first five bands; above them purple.
constexpr std::array<qint32, 5> kGoBands{11, 18, 21, 25, 27};
constexpr std::array<qint32, 5> kChessBands{4, 8, 12, 16, 18};
// Has to stay one entry longer than the bounds: bandColor reads both with the same index and takes
// the last entry once the bounds run out.
constexpr std::array<qint32, 6> kBandColors{
    platform::model::kColorBlack, 0x006300, 0x0159A9, platform::model::kColorBlue, platform::model::kColorRed,
    platform::model::kColorPurple};

// The bounds are inclusive and have to ascend, as the first match wins. With kGoBands, level 18
// takes the second colour, 19 the third, and 28 passes all five bounds and takes the last.
qint32 bandColor(const std::array<qint32, 5>& bands, qint32 level) {
    for (size_t i = 0; i < bands.size(); ++i)
        if (level <= bands[i]) return kBandColors[i];
    return kBandColors.back();
}

// The games where black moves first use the Go bands, the others the chess bands.
qint32 levelColorOfGame(qint32 chstp, qint32 level) {
    return bandColor(kGameRows[TKXGoUserInfo::gameSlot(chstp)].blackFirst ? kGoBands : kChessBands, level);
}

qint32 levelColorOfName(qint32 chstp, const QString& name) {
    // An empty name is not looked up and gets black, which is also the colour of the lowest band.
    if (name.isEmpty()) return platform::model::kColorBlack;
    return levelColorOfGame(chstp, levels().get_UsLev_WithNm(chstp, name));
}

// The bands hold levels, not scores, so the score is first turned into the level it reaches in
// that game.
qint32 scoreColorOfGame(qint32 chstp, qint32 score) {
    return levelColorOfGame(chstp, levels().get_UsLev_WithScr(chstp, score));
}

// Each game has its own threshold in its dictionary, and the threshold itself already counts as
// professional.
bool isProfessionalLevel(qint32 uslev, qint32 chstp) { return uslev >= levels().dictionaryOf(chstp).lev_min_pfs; }

}  // namespace

TKXGoUserInfo::TKXGoUserInfo(const TKXGoUserInfo* usinfo) {
    if (usinfo) copyFrom(*usinfo);
}

void TKXGoUserInfo::update_User(const TKXGoUserInfo* usinfo) {
    if (usinfo && usinfo != this) copyFrom(*usinfo);
}

// The fields are listed by hand, so a new one reaches neither the copying constructor nor
// update_User until it is added here.
void TKXGoUserInfo::copyFrom(const TKXGoUserInfo& o) {
    // Every field but user_pwd and us_isScl_PHand.
    assignText(user_id, o.user_id);
    assignText(user_nickname, o.user_nickname);
    us_levels = o.us_levels;
    us_wins = o.us_wins;
    us_fails = o.us_fails;
    us_invited = o.us_invited;
    us_scores = o.us_scores;
    user_seq = o.user_seq;
    user_act = o.user_act;
    user_countryid = o.user_countryid;
    user_orgid = o.user_orgid;
    assignText(user_ip, o.user_ip);
    assignText(user_faceid, o.user_faceid);
    user_sex = o.user_sex;
    omny_gold = o.omny_gold;
    omny_silv = o.omny_silv;
    omny_copp = o.omny_copp;
    omny_dmd = o.omny_dmd;
    usScore_IsIni = o.usScore_IsIni;
    us_acptgrpct = o.us_acptgrpct;
    ustp_ptf = o.ustp_ptf;
    ustp_grp = o.ustp_grp;
}

// Gives -1 while usScore_IsIni is off or when the chess type is not valid, so that a caller can
// tell this from a score of 0.
qint32 TKXGoUserInfo::get_UsScr_WithChsTp(qint32 chstype) const {
    if (!usScore_IsIni || !is_ValidChessType(chstype)) return -1;
    return us_scores[gameSlot(chstype)];
}

void TKXGoUserInfo::dget_UsLevWinLos_Itval(qint32 chstp, qint32& uslev, qint32& winct, qint32& losct) const {
    const size_t game = gameSlot(chstp);
    uslev = us_levels[game];
    winct = us_wins[game];
    losct = us_fails[game];
}

void TKXGoUserInfo::dget_WinLossStr_InLstVw(qint32 chstp, QString& winstr, QString& losstr) const {
    const size_t game = gameSlot(chstp);
    winstr = QString::number(us_wins[game]);
    losstr = QString::number(us_fails[game]);
}

qint32 TKXGoUserInfo::getUsLevIntVal(const QString& levelstr, qint32 chstp) {
    return levels().get_UsLev_WithNm(chstp, levelstr);
}

QString TKXGoUserInfo::getUsLevelShow_InLstVw(qint32 uslev, qint32 chstp) { return levels().get_UsLevNm(chstp, uslev); }

qint32 TKXGoUserInfo::getUsLevelColorByString(const QString& s, qint32 chstype) { return levelColorOfName(chstype, s); }

qint32 TKXGoUserInfo::getUsLevelColor_ByChess(qint32 usscrlev, qint32 chstype) {
    return levelColorOfGame(chstype, usscrlev);
}

qint32 TKXGoUserInfo::getUsScrLevelColor_ByChess(qint32 usscr, qint32 chstype) {
    return scoreColorOfGame(chstype, usscr);
}

QString TKXGoUserInfo::get_UsLevelStr_InLstVw(qint32 chstp) const {
    return getUsLevelShow_InLstVw(get_UsLevel_WithCp(chstp), chstp);
}

qint32 TKXGoUserInfo::get_UsLevelColor_InLstVw(qint32 chstp) const {
    return levelColorOfGame(chstp, get_UsLevel_WithCp(chstp));
}

// Names the level that the score reaches, which can differ from the stored level named by
// get_UsLevelStr_InLstVw.
QString TKXGoUserInfo::get_UsScrLevelShowStr(qint32 chstype) const {
    return levels().get_UsLevNm_WithScr(chstype, us_scores[gameSlot(chstype)]);
}

namespace {

// A professional shows his level; anyone else the level his score reaches.
QString scoreShowText(const TKXGoUserInfo& user, qint32 chstp) {
    if (user.user_IsProfessioner(chstp)) return user.get_UsLevelStr_InLstVw(chstp);
    return user.get_UsScrLevelShowStr(chstp);
}

// Has to branch on the professional test just as scoreShowText does, so that text and colour speak
// of the same level.
qint32 scoreShowColor(const TKXGoUserInfo& user, qint32 chstp) {
    if (user.user_IsProfessioner(chstp)) return platform::model::kColorMaroon;
    return scoreColorOfGame(chstp, user.us_scores[TKXGoUserInfo::gameSlot(chstp)]);
}

}  // namespace

QString TKXGoUserInfo::get_UsScrShowStr(qint32 chstype) const { return scoreShowText(*this, chstype); }
qint32 TKXGoUserInfo::get_UsScrShowColor(qint32 chstype) const { return scoreShowColor(*this, chstype); }

QString TKXGoUserInfo::get_UsShowString_Act() const {
    switch (user_act) {
    case 1: return langText(QStringLiteral("USER_PSWAIT"));
    case 2: return langText(QStringLiteral("USER_PSLKON"));
    case 3: return langText(QStringLiteral("USER_PSGMING"));
    case 4: return langText(QStringLiteral("USER_PSNOT"));
    case 5: return langText(QStringLiteral("ROOM_GMREPY"));
    default: return {};
    }
}

// These numbers are not those of user_act: 1 and 3 lead to other texts there, while 4 has the same
// text in both.
QString TKXGoUserInfo::getUsStatus_ShowStr(qint32 usstus) {
    switch (usstus) {
    case 1: return langText(QStringLiteral("ZKCNT_GRPST_NULL"));
    case 3: return langText(QStringLiteral("ZKCNT_VTBST_5"));
    case 4: return langText(QStringLiteral("USER_PSNOT"));
    case 8: return langText(QStringLiteral("USER_RMSTWAIT"));
    default: return {};
    }
}

// Status 1 has a text but no colour of its own, so it takes the default like unknown numbers.
qint32 TKXGoUserInfo::getUsStatus_Color(qint32 usstus) {
    switch (usstus) {
    case 3: return platform::model::kColorRed;
    case 4: return platform::model::kColorGrey;
    case 8: return platform::model::kColorBlue;
    default: return platform::model::kColorDefault;
    }
}

QString TKXGoUserInfo::get_UsRealIdShow(const QString& usidsys) {
    // Cuts at the last dot, so earlier dots stay in the id: a.b.7 becomes a.b. An id without a dot
    // is returned whole.
    const qsizetype dot = usidsys.lastIndexOf(u'.');
    return dot < 0 ? usidsys : usidsys.left(dot);
}

// The first match wins, so a professional who belongs to a group shows 21 and not the group's
// logo. The country is what remains when nothing else applies.
qint32 TKXGoUserInfo::usicon_GetListVWIconIdx() const {
    if (ustype_IsNormMng()) return 5;
    if (ustype_IsZKCntMng()) return 16;
    if (user_IsProfessioner()) return 21;
    if (ustype_IsInZKGroup()) return sharedModelServices().get_GroupLogoImgidx(user_orgid);
    return user_countryid;
}

qint32 TKXGoUserInfo::GetUserListVW_IconIdx(qint32 uscountry, qint32 usgrp) {
    // Group 0 already counts as a group; a negative number means there is none.
    return usgrp >= 0 ? sharedModelServices().get_GroupLogoImgidx(usgrp) : uscountry;
}

// Without an argument the test is made for the game type of the shared services, so the answer may
// differ from that for another game.
bool TKXGoUserInfo::user_IsProfessioner() const { return user_IsProfessioner(sharedModelServices().gameType()); }
bool TKXGoUserInfo::user_IsProfessioner(qint32 chstp) const {
    return isProfessionalLevel(get_UsLevel_WithCp(chstp), chstp);
}

bool TKXGoUserInfo::us_IsProfessioner_ChsTp(qint32 uslev, qint32 chstp) { return isProfessionalLevel(uslev, chstp); }

// showstr is written on refusal alone; on success it keeps what the caller put there.
bool TKXGoUserInfo::can_AppScrCnt(qint32 chstp, QString& showstr) const {
    qint32 minlev = 1;
    const QString minName = levels().get_ScrCtMinLev(chstp, minlev);
    if (get_UsLevel_WithCp(chstp) >= minlev) return true;
    showstr = platform::fillPlaceholders(langText(QStringLiteral("ZKCNT_MSG_PSLSMIN_LV")),
                                         {get_ChessTypeCaption(qint32(gameSlot(chstp)), false), minName});
    return false;
}

namespace {

// Either way is enough: the stored level reaches minLevel, or the contest level worked out from
// the score is at least 10. A chess player at level 13, below the 14 asked for, can still pass by
// his score, provided usScore_IsIni is set.
bool canUpload(const TKXGoUserInfo& user, qint32 chstp, qint32 minLevel) {
    if (user.get_UsLevel_WithCp(chstp) >= minLevel) return true;
    return user.usScore_IsIni && get_CntLevOfScore(user.us_scores[TKXGoUserInfo::gameSlot(chstp)], chstp) >= 10;
}

}  // namespace

bool TKXGoUserInfo::can_UpLoad_Go() const { return canUpload(*this, kChessTypeGo, 23); }
bool TKXGoUserInfo::can_UpLoad_CC() const { return canUpload(*this, kChessTypeCChess, 14); }
bool TKXGoUserInfo::can_UpLoad_IC() const { return canUpload(*this, kChessTypeIChess, 14); }

// The current game decides just whether videos can be uploaded at all. After that it is enough to
// qualify in one of the three games, so a strong Go player also passes while another game with
// videos is current.
bool TKXGoUserInfo::can_UpLoadVod() const {
    if (ustype_CanMnyZKCntRm()) return false;
    const qint32 game = sharedModelServices().gameType();
    if (!kGameRows[gameSlot(game)].uploadsVideo) return false;
    return can_UpLoad_Go() || can_UpLoad_CC() || can_UpLoad_IC();
}

// Gives one digit for each level in the fixed order of the loop: levels 23, 22 and 30 give 101.
// The position tells the game, so the order must not change.
QString TKXGoUserInfo::get_CanUsUpLoadQyStr() const {
    QString result;
    for (const qint32 level : {user_level, us_cchs_level, us_ichs_level}) result += level >= 23 ? u'1' : u'0';
    return result;
}

bool TKXGoUserInfo::is_CanInvatedGm(qint32 chstype) const {
    // Without an own user these two checks are skipped. With one, he can invite nobody if
    // ustype_CanMnyZKCntRm holds for him, and he cannot invite himself.
    if (const TKXGoUserInfo* self = sharedModelServices().selfUser()) {
        if (self->ustype_CanMnyZKCntRm() || self->user_id == user_id) return false;
    }
    // Acts 1 and 2 are those shown as USER_PSWAIT and USER_PSLKON; a user in another act cannot be
    // invited, whatever his flag for the game says.
    if (user_act != 1 && user_act != 2) return false;
    if (ustype_CanMnyZKCntRm()) return false;
    return us_invited[gameSlot(chstype)];
}

void TKXGoUserInfo::updIf_WithProp(qint32 key, const QString& sval) {
    // The nickname is the one property kept as text, so it is handled before the value is read as
    // a number.
    if (key == 30) {
        user_nickname = sval;
        return;
    }
    const qint32 v = decimalInt32OrZero(sval);
    // The property numbers of each game come from kGameRows, whose index is also the index into
    // the arrays. The loop does not stop at a match, so a number used by several games would reach
    // them all.
    for (size_t game = 0; game < kGameRows.size(); ++game) {
        const GamePropNumbers& p = kGameRows[game].props;
        // The flag arrives as a number, and anything above 0 switches it on.
        if (key == p.invited) us_invited[game] = v > 0;
        if (key == p.wins) us_wins[game] = v;
        if (key == p.fails) us_fails[game] = v;
        if (key == p.score) us_scores[game] = v;
        if (key == p.level) us_levels[game] = v;
    }
    switch (key) {
    case 4: user_orgid = v; break;
    case 17: ustp_ptf = v; break;
    case 18: user_act = v; break;
    default: break;  // 19 and unknown numbers change nothing
    }
}

void TKXGoUserInfo::updIf_WithProp(const TKXGoUserPropUpd* propobj) {
    if (!propobj) return;
    for (auto it = propobj->prop_map.constBegin(); it != propobj->prop_map.constEnd(); ++it)
        updIf_WithProp(it.key(), it.value());
}

TKXGoUserInfo* TKXGoUserListManager::add_user(const TKXGoUserInfo* newuser) {
    // An id already present is refused and its stored user stays as he was, so null tells the
    // caller that nothing was added.
    if (!newuser || User_ListMap.find(newuser->user_id)) return nullptr;
    // The list keeps a copy of its own, in which user_pwd and us_isScl_PHand stay at their
    // defaults because copyFrom passes them over.
    return User_ListMap.insert(newuser->user_id, std::make_unique<TKXGoUserInfo>(newuser));
}

TKXGoUserInfo* TKXGoUserListManager::get_user(const QString& userid) const { return User_ListMap.find(userid); }

qint32 TKXGoUserListManager::delete_user(const QString& userid, bool isDelete,
                                         std::unique_ptr<TKXGoUserInfo>* detached) {
    // The user leaves the list in either case. isDelete decides just what becomes of him: without
    // it he goes to detached if given, otherwise he is freed on return.
    std::unique_ptr<TKXGoUserInfo> user = User_ListMap.take(userid);
    if (!user) return 0;
    if (!isDelete && detached) *detached = std::move(user);
    return 1;
}

void TKXGoUserListManager::delete_alluser() { User_ListMap.clear(); }

std::vector<std::unique_ptr<TKXGoUserInfo>> TKXGoUserListManager::clear_alluser() { return User_ListMap.takeAll(); }

// The pointers are lent: the list still owns the users, so they must not be deleted or used after
// their user has been freed.
QList<TKXGoUserInfo*> TKXGoUserListManager::get_userlist() const {
    QList<TKXGoUserInfo*> users;
    users.reserve(User_ListMap.size());
    User_ListMap.forEach([&users](const QString&, TKXGoUserInfo* user) { users.append(user); });
    return users;
}

qint32 TKXGoUserListManager::get_UserCt_InAct(qint32 usact) const {
    qint32 count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    User_ListMap.forEach([&](const QString&, const TKXGoUserInfo* user) { count += user->user_act == usact; });
    return count;
}

// Empty updates and unknown users are skipped, and a user with two updates appears twice in the
// result. The own user is returned even when he is not in this list.
QList<TKXGoUserInfo*> TKXGoUserListManager::upd_UsProp(const QList<TKXGoUserPropUpd>& usproplst) {
    QList<TKXGoUserInfo*> changed;
    TKXGoUserInfo* self = sharedModelServices().selfUser();
    // Updates go in windows. The slots, keys and records of a whole window
    // are requested from memory in stages before the first one is used, so
    // that the look-ups overlap instead of waiting on each other one by one
    // (a look-up also loads the record it finds); this keeps the cost of an
    // update flat on long lists. The updates are then applied in list order.
    constexpr qsizetype kWindow = 32;
    std::array<size_t, kWindow> hashes{};
    std::array<TKXGoUserInfo*, kWindow> targets{};
    for (qsizetype start = 0; start < usproplst.size(); start += kWindow) {
        // The last window may be shorter: 70 updates go as 32, 32 and 6.
        const qsizetype count = std::min(kWindow, usproplst.size() - start);
        for (qsizetype i = 0; i < count; ++i) {
            // The hash is kept for the later passes, so that the look-up need not work it out
            // again from the id.
            hashes[size_t(i)] = User_ListMap.hashOf(usproplst[start + i].usid);
            User_ListMap.prefetchSlot(hashes[size_t(i)]);
        }
        // A pass of its own, since the entry is reached through the slot that the pass before has
        // requested.
        for (qsizetype i = 0; i < count; ++i) User_ListMap.prefetchEntry(hashes[size_t(i)]);
        for (qsizetype i = 0; i < count; ++i) {
            const TKXGoUserPropUpd& update = usproplst[start + i];
            TKXGoUserInfo* target = nullptr;
            // An update without properties leaves the target null, which the last pass takes as a
            // sign to skip it. The own user is tested first, so his update goes to the shared
            // record and not to an entry of this list.
            if (!update.prop_map.isEmpty())
                target =
                    self && update.usid == self->user_id ? self : User_ListMap.find(update.usid, hashes[size_t(i)]);
            targets[size_t(i)] = target;
        }
        // Finding all targets first is sound because no property changes user_id or the list
        // itself. Going in index order lets the later of two updates to one user win.
        for (qsizetype i = 0; i < count; ++i) {
            if (TKXGoUserInfo* target = targets[size_t(i)]) {
                target->updIf_WithProp(&usproplst[start + i]);
                changed.append(target);
            }
        }
    }
    return changed;
}
