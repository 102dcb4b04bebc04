#include "CDlgCChsSvQPList.h"

#include "CKXCCQiPu.h"

#include "client/controls/TKXUiContext.h"
#include "client/dlgfrms/TKXUserQPListDialog.h"
#include "client/model/TKXGoUserInfo.h"
#include "platform/LanguageTexts.h"

namespace cchess {

namespace {

TKXSrvQPListDialog::Columns recordColumns(const platform::LanguageTexts& lang) {
    return {TDlgCChsSvQPList::recordHeaders(lang), {1, 55, 135, 90, 45, 90, 45, 70, 136}};
}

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
    : TKXSrvQPListDialog(ctx, boxes,
                         QStringLiteral("  ◆  ") + ctx.text("CAP_CPCCHS") + QStringLiteral("  ◆    ") +
                             ctx.text("CAP_SRVSGF"),
                         recordColumns(ctx.lang), gameColumns(ctx.lang), parent),
      host_(host) {
    setObjectName(QStringLiteral("TDlgCChsSvQPList"));
}

QStringList TDlgCChsSvQPList::recordHeaders(const platform::LanguageTexts& lang) {
    return TKXUserQPListDialog::recordHeaders(lang, "GAME_RED");
}

TKXQPListModel::Row TDlgCChsSvQPList::recordRow(const KXCChsQPList_Info& e, const QString& refUser,
                                                const platform::LanguageTexts& lang) {
    return {e.cchsqp_id,
            {e.cchsqp_id, e.cchsqp_dt, e.cchsqp_rdnick, TKXGoUserInfo::getUserCCHSLevelString(e.cchsqp_rdlevel),
             e.cchsqp_bknick, TKXGoUserInfo::getUserCCHSLevelString(e.cchsqp_bklevel),
             TKXCCQiPu::get_GMTypeString(e.cchsqp_gmtype, lang), TKXCCQiPu::get_GameOverString(e.cchsqp_result, lang)},
            rowColour(e, refUser)};
}

QColor TDlgCChsSvQPList::rowColour(const KXCChsQPList_Info& e, const QString& refUser) {
    return TKXQPListModel::outcomeColour(TKXCCQiPu::get_GMBKResultInteger(e.cchsqp_result), e.cchsqp_bkuserid,
                                         refUser);
}

qsizetype TDlgCChsSvQPList::entryCount(Tab tab) const {
    switch (tab) {
    case kTabSelf: return qsizetype(ListMap_SelfSGF.size());
    case kTabOther: return qsizetype(ListMap_OtherSGF.size());
    case kTabVRGm: return qsizetype(ListMap_VrGmSGF.size());
    case kTabBoc: return qsizetype(ListMap_BocSGF.size());
    }
    return 0;
}

void TDlgCChsSvQPList::forget_Entries(Tab tab) {
    switch (tab) {
    case kTabSelf: ListMap_SelfSGF.clear(); break;
    case kTabOther: ListMap_OtherSGF.clear(); break;
    case kTabVRGm: ListMap_VrGmSGF.clear(); break;
    case kTabBoc: ListMap_BocSGF.clear(); break;
    }
}

void TDlgCChsSvQPList::request_List(Tab tab, qint32 key, const QString& text, qint32 page) {
    switch (tab) {
    case kTabSelf:
    case kTabOther: host_.dts_CChsSclAppQPLIST(key, text, roomId(), page); break;
    case kTabVRGm: host_.dts_CCAppVRGmQPList(key, text, roomId(), page); break;
    case kTabBoc: host_.dts_CCAppBocQPList(key, text, roomId(), page); break;
    }
}

bool TDlgCChsSvQPList::request_Record(Tab tab, const QString& id) {
    switch (tab) {
    case kTabSelf:
    case kTabOther: host_.dts_CChsSclAppQPINFO(roomId(), id); return true;
    case kTabVRGm: host_.dts_CCAppVRGmQPInfo(roomId(), id); return true;
    // Broadcast records are asked for only by the record-viewing room.
    case kTabBoc:
        if (roomId() >= 0) return false;
        host_.dts_CCAppBocQPInfo(roomId(), id);
        return true;
    }
    return false;
}

void TDlgCChsSvQPList::add_SgfListInfo(const QString& usid, const QList<KXCChsQPList_Info>& list) {
    add_RecordPage(usid, list.size(), [&](Tab tab, const QString& ref) {
        auto& map = tab == kTabSelf ? ListMap_SelfSGF : ListMap_OtherSGF;
        Rows rows;
        for (const KXCChsQPList_Info& e : list) {
            if (!map.emplace(e.cchsqp_id, e).second) continue;
            rows << recordRow(e, ref, ctx().lang);
        }
        return rows;
    });
}

void TDlgCChsSvQPList::add_VRGmQPListInfo(const QList<KXCCVRGmQPList_Info>& list) { add_GameRows(kTabVRGm, list); }

void TDlgCChsSvQPList::add_BocQPListInfo(const QList<KXCCVRGmQPList_Info>& list) { add_GameRows(kTabBoc, list); }

void TDlgCChsSvQPList::add_GameRows(Tab tab, const QList<KXCCVRGmQPList_Info>& list) {
    add_GamePage(tab, list.size(), [&] {
        auto& map = tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
        Rows rows;
        for (const KXCCVRGmQPList_Info& e : list) {
            if (!map.emplace(e.cchsqp_id, e).second) continue;
            rows << TKXQPListModel::Row{e.cchsqp_id,
                                        {e.cchsqp_id, e.cchsqp_dt, e.cchsqp_gmname, e.cchsqp_rdname, e.cchsqp_rdlevel,
                                         e.cchsqp_bkname, e.cchsqp_bklevel, e.cchsqp_result},
                                        {}};
        }
        return rows;
    });
}

}  // namespace cchess
