/*
 * Sets up the server list of chess records and turns received entries into table rows. The
 * constructor hands the shared list two column layouts, one for records and one for games, and the
 * traits functions fill rows whose cells must follow the header order of the matching layout.
 */
#include "CDlgIChsSvQPList.h"

#include "CDlgIChsUsQPList.h"

#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

namespace ichess {

namespace {

TKXSrvQPListDialog::Columns recordColumns(const platform::LanguageTexts& lang) {
    return {TKXUserQPListDialog::recordHeaders(lang, "GAME_WHITE"), {1, 55, 135, 90, 45, 90, 45, 70, 136}};
}

// The keys stand in the cell order of gameRow; the widths begin with an extra 1, so there are nine
// for eight headers.
TKXSrvQPListDialog::Columns gameColumns(const platform::LanguageTexts& lang) {
    QStringList headers;
    for (const char* key : {"CAP_SGFID", "CAP_SGFDATE", "VRGM_NAME", "GAME_WHITE", "USER_LEVEL", "GAME_BLACK",
                            "USER_LEVEL", "CAP_SGFRESULT"})
        headers << lang.text(QLatin1String(key));
    return {headers, {1, 50, 90, 140, 90, 60, 90, 60, 95}};
}

}  // namespace

TDlgIChsSvQPList::TDlgIChsSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXIChsSvQPListHost& host,
                                   QWidget* parent)
    : TKXChessSvQPList(
          ctx, boxes, host,
          QStringLiteral("  ◆  ") + ctx.text("CAP_CPICHS") + QStringLiteral("  ◆    ") + ctx.text("CAP_SRVSGF"),
          recordColumns(ctx.lang), gameColumns(ctx.lang), parent) {
    setObjectName(QStringLiteral("TDlgIChsSvQPList"));
}

TKXQPListModel::Row IChsSvQPListTraits::recordRow(const Record& e, const QString& refUser,
                                                  const platform::LanguageTexts& lang) {
    return TDlgIChsUsQPList::recordRow(e, refUser, lang);
}

TKXQPListModel::Row IChsSvQPListTraits::gameRow(const Game& e) {
    // Levels go in as received, without the level text lookup that record rows use, and the last
    // part stays empty, so a game row carries no outcome colour.
    return {e.ichsqp_id,
            {e.ichsqp_id, e.ichsqp_dt, e.ichsqp_gmname, e.ichsqp_wtname, e.ichsqp_wtlevel, e.ichsqp_bkname,
             e.ichsqp_bklevel, e.ichsqp_result},
            {}};
}

}  // namespace ichess
