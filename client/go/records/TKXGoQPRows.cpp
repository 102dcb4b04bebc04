#include "TKXGoQPRows.h"

#include "client/go/CKXGoSGFInfo.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

namespace goqprows {

namespace {

constexpr int kMaxHandicap = 9;

QStringList texts(const platform::LanguageTexts& lang, std::initializer_list<const char*> keys) {
    QStringList out;
    for (const char* key : keys) out << lang.text(QLatin1String(key));
    return out;
}

}  // namespace

QStringList sgfHeaders(const platform::LanguageTexts& lang) {
    return texts(lang, {"CAP_SGFID", "CAP_SGFDATE", "GAME_WHITE", "USER_LEVEL", "GAME_BLACK", "USER_LEVEL",
                        "CAP_SGFTYPE", "CAP_SGFMODE", "CAP_SGFRESULT", "CAP_SGFCOUNT"});
}
// The level columns are wide enough for "业余1段" and "职业9段".
QList<int> sgfWidths() { return {1, 55, 135, 90, 62, 90, 62, 90, 45, 100, 45}; }

QStringList gameHeaders(const platform::LanguageTexts& lang) {
    return texts(lang, {"CAP_SGFID", "CAP_SGFDATE", "VRGM_NAME", "CAP_WHITE", "USER_LEVEL", "CAP_BLACK", "USER_LEVEL",
                        "CAP_SGFRESULT", "CAP_SGFCOUNT"});
}
QList<int> gameWidths() { return {1, 55, 135, 160, 90, 62, 90, 62, 90, 45}; }

QColor resultColour(const QString& result, const QString& bkuserid, const QString& refUserId) {
    return TKXQPListModel::outcomeColour(TKXGoSGFInfo::get_GMBKResultInteger(result), bkuserid, refUserId);
}

TKXQPListModel::Row sgfRow(const KXGoSGF_Info& e, const QString& refUserId, const platform::LanguageTexts& lang) {
    const QString mode = e.sgf_gmmode >= 0 && e.sgf_gmmode <= kMaxHandicap
                             ? TKXGoSGFInfo::get_GMModeString(e.sgf_gmmode, lang)
                             : QString();
    return {e.sgf_id,
            {e.sgf_id, e.sgf_dt, e.sgf_wtnick, TKXGoUserInfo::getUserLevelString(e.sgf_wtlevel), e.sgf_bknick,
             TKXGoUserInfo::getUserLevelString(e.sgf_bklevel), TKXGoSGFInfo::get_GMTypeString(e.sgf_gmtype, lang), mode,
             TKXGoSGFInfo::get_GMResultString(e.sgf_result, e.sgf_gmrule, lang), QString::number(e.sgf_count)},
            resultColour(e.sgf_result, e.sgf_bkuserid, refUserId)};
}

TKXQPListModel::Row gameRow(const KXGoVRGmQPList_Info& e) {
    return {e.sgf_id,
            {e.sgf_id, e.sgf_dt, e.sgf_gmname, e.sgf_wtname, e.sgf_wtlevel, e.sgf_bkname, e.sgf_bklevel, e.sgf_result,
             QString::number(e.sgf_count)},
            QColor()};
}

}  // namespace goqprows
