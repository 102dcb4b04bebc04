/*
 * Turns pages of one user's chess records into table rows and keeps the entries in a map keyed by
 * record id. A page enters through add_SgfListInToLv, which drops ids already in the map, builds
 * rows with recordRow and hands them to the shared dialog.
 */
#include "CDlgIChsUsQPList.h"

#include "CKXICQiPu.h"

#include "client/controls/TKXUiContext.h"
#include "client/model/TKXGoUserInfo.h"

namespace ichess {

TDlgIChsUsQPList::TDlgIChsUsQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXUserQPListHost& host,
                                   QWidget* parent)
    : TKXUserQPListDialog(ctx, boxes, host,
                          {recordHeaders(ctx.lang, "GAME_WHITE"), {1, 55, 135, 90, 45, 90, 45, 90, 132}}, parent) {
    setObjectName(QStringLiteral("TDlgIChsUsQPList"));
    resize(760, 490);
}

// The outcome is read from black's side, so black's user id goes with it for outcomeColour to
// relate it to refUser.
TKXQPListModel::Row TDlgIChsUsQPList::recordRow(const KXIChsQPList_Info& e, const QString& refUser,
                                                const platform::LanguageTexts& lang) {
    const TKXICQiPu texts(&lang);
    return {
        e.ichsqp_id,
        {e.ichsqp_id, e.ichsqp_dt, e.ichsqp_wtnick, TKXGoUserInfo::getUserICHSLevelString(e.ichsqp_wtlevel),
         e.ichsqp_bknick, TKXGoUserInfo::getUserICHSLevelString(e.ichsqp_bklevel),
         texts.get_GMTypeString(e.ichsqp_gmtype), texts.get_GameOverString(e.ichsqp_result)},
        TKXQPListModel::outcomeColour(TKXICQiPu::get_GMBKResultInteger(e.ichsqp_result), e.ichsqp_bkuserid, refUser)};
}

void TDlgIChsUsQPList::add_SgfListInToLv(const QList<KXIChsQPList_Info>& list) {
    if (list.isEmpty()) {
        end_Request();
        return;
    }
    QList<TKXQPListModel::Row> rows;
    for (const KXIChsQPList_Info& e : list)
        if (SSgf_ListMap.emplace(e.ichsqp_id, e).second) rows << recordRow(e, userId(), ctx().lang);
    // Passes the number of entries received, not of rows kept: 20 entries with 3 known ids give 20
    // and 17 rows.
    add_PageRows(list.size(), rows);
}

}  // namespace ichess
