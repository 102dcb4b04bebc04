/*
 * Fills the shared record list with Chinese chess content: captions, column widths, and the
 * conversion of received entries into table rows. The base dialog gets its two column sets at
 * construction, and the row functions of the traits then turn each entry into cells in the same
 * order as the captions. Caption, row and colour functions for game records are static, so the
 * user record list builds identical rows from them.
 */
#include "CDlgCChsSvQPList.h"

#include "CKXCCQiPu.h"

#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXUserQPListDialog.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

namespace cchess {

namespace {

// Nine widths stand beside eight captions, so a change of columns has to touch both lists and the
// cell order in recordRow.
TKXSrvQPListDialog::Columns recordColumns(const platform::LanguageTexts& lang) {
    return {TDlgCChsSvQPList::recordHeaders(lang), {1, 55, 135, 90, 45, 90, 45, 70, 136}};
}

// The USER_LEVEL caption appears twice, once after each player, matching the cell order of
// gameRow.
TKXSrvQPListDialog::Columns gameColumns(const platform::LanguageTexts& lang) {
    QStringList headers;
    for (const char* key : {"CAP_SGFID", "CAP_SGFDATE", "VRGM_NAME", "GAME_RED", "USER_LEVEL", "GAME_BLACK",
                            "USER_LEVEL", "CAP_SGFRESULT"})
        headers << lang.text(QLatin1String(key));
    return {headers, {1, 50, 90, 140, 90, 60, 90, 60, 95}};
}

}  // namespace

TDlgCChsSvQPList::TDlgCChsSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXCChsSvQPListHost& host,
                                   QWidget* parent)
    : TKXChessSvQPList(
          ctx, boxes, host,
          QStringLiteral("  ◆  ") + ctx.text("CAP_CPCCHS") + QStringLiteral("  ◆    ") + ctx.text("CAP_SRVSGF"),
          recordColumns(ctx.lang), gameColumns(ctx.lang), parent) {
    setObjectName(QStringLiteral("TDlgCChsSvQPList"));
}

QStringList TDlgCChsSvQPList::recordHeaders(const platform::LanguageTexts& lang) {
    return TKXUserQPListDialog::recordHeaders(lang, "GAME_RED");
}

// Levels, game type and result arrive as codes and become display text here; the entry itself
// stays untouched, so rowColour still judges the raw result code.
TKXQPListModel::Row CChsSvQPListTraits::recordRow(const Record& e, const QString& refUser,
                                                  const platform::LanguageTexts& lang) {
    return {e.cchsqp_id,
            {e.cchsqp_id, e.cchsqp_dt, e.cchsqp_rdnick, TKXGoUserInfo::getUserCCHSLevelString(e.cchsqp_rdlevel),
             e.cchsqp_bknick, TKXGoUserInfo::getUserCCHSLevelString(e.cchsqp_bklevel),
             TKXCCQiPu::get_GMTypeString(e.cchsqp_gmtype, lang), TKXCCQiPu::get_GameOverString(e.cchsqp_result, lang)},
            TDlgCChsSvQPList::rowColour(e, refUser)};
}

QColor TDlgCChsSvQPList::rowColour(const KXCChsQPList_Info& e, const QString& refUser) {
    return TKXQPListModel::outcomeColour(TKXCCQiPu::get_GMBKResultInteger(e.cchsqp_result), e.cchsqp_bkuserid, refUser);
}

// Levels and result go into the cells as received, and the empty last member leaves the row
// without a colour of its own.
TKXQPListModel::Row CChsSvQPListTraits::gameRow(const Game& e) {
    return {e.cchsqp_id,
            {e.cchsqp_id, e.cchsqp_dt, e.cchsqp_gmname, e.cchsqp_rdname, e.cchsqp_rdlevel, e.cchsqp_bkname,
             e.cchsqp_bklevel, e.cchsqp_result},
            {}};
}

}  // namespace cchess
