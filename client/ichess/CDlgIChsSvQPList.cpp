#include "CDlgIChsSvQPList.h"

#include "CDlgIChsUsQPList.h"

#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

namespace ichess {

namespace {

TKXSrvQPListDialog::Columns recordColumns(const platform::LanguageTexts& lang) {
    return {TKXUserQPListDialog::recordHeaders(lang, "GAME_WHITE"), {1, 55, 135, 90, 45, 90, 45, 70, 136}};
}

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
    : TKXSrvQPListDialog(ctx, boxes,
                         QStringLiteral("  ◆  ") + ctx.text("CAP_CPICHS") + QStringLiteral("  ◆    ") +
                             ctx.text("CAP_SRVSGF"),
                         recordColumns(ctx.lang), gameColumns(ctx.lang), parent),
      host_(host) {
    setObjectName(QStringLiteral("TDlgIChsSvQPList"));
}

qsizetype TDlgIChsSvQPList::entryCount(Tab tab) const {
    switch (tab) {
    case kTabSelf: return qsizetype(ListMap_SelfSGF.size());
    case kTabOther: return qsizetype(ListMap_OtherSGF.size());
    case kTabVRGm: return qsizetype(ListMap_VrGmSGF.size());
    case kTabBoc: return qsizetype(ListMap_BocSGF.size());
    }
    return 0;
}

void TDlgIChsSvQPList::forget_Entries(Tab tab) {
    switch (tab) {
    case kTabSelf: ListMap_SelfSGF.clear(); break;
    case kTabOther: ListMap_OtherSGF.clear(); break;
    case kTabVRGm: ListMap_VrGmSGF.clear(); break;
    case kTabBoc: ListMap_BocSGF.clear(); break;
    }
}

void TDlgIChsSvQPList::request_List(Tab tab, qint32 key, const QString& text, qint32 page) {
    switch (tab) {
    case kTabSelf:
    case kTabOther: host_.dts_IChsSclAppQPLIST(key, text, roomId(), page); break;
    case kTabVRGm: host_.dts_ICAppVRGmQPList(key, text, roomId(), page); break;
    case kTabBoc: host_.dts_ICAppBocQPList(key, text, roomId(), page); break;
    }
}

bool TDlgIChsSvQPList::request_Record(Tab tab, const QString& id) {
    switch (tab) {
    case kTabSelf:
    case kTabOther: host_.dts_IChsSclAppQPINFO(roomId(), id); return true;
    case kTabVRGm: host_.dts_ICAppVRGmQPInfo(roomId(), id); return true;
    // Broadcast records are asked for only by the record-viewing room.
    case kTabBoc:
        if (roomId() >= 0) return false;
        host_.dts_ICAppBocQPInfo(roomId(), id);
        return true;
    }
    return false;
}

void TDlgIChsSvQPList::add_SgfListInfo(const QString& usid, const QList<KXIChsQPList_Info>& list) {
    add_RecordPage(usid, list.size(), [&](Tab tab, const QString& ref) {
        auto& map = tab == kTabSelf ? ListMap_SelfSGF : ListMap_OtherSGF;
        Rows rows;
        for (const KXIChsQPList_Info& e : list) {
            if (!map.emplace(e.ichsqp_id, e).second) continue;
            rows << TDlgIChsUsQPList::recordRow(e, ref, ctx().lang);
        }
        return rows;
    });
}

void TDlgIChsSvQPList::add_VRGmQPListInfo(const QList<KXICVRGmQPList_Info>& list) { add_GameRows(kTabVRGm, list); }

void TDlgIChsSvQPList::add_BocQPListInfo(const QList<KXICVRGmQPList_Info>& list) { add_GameRows(kTabBoc, list); }

void TDlgIChsSvQPList::add_GameRows(Tab tab, const QList<KXICVRGmQPList_Info>& list) {
    add_GamePage(tab, list.size(), [&] {
        auto& map = tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
        Rows rows;
        for (const KXICVRGmQPList_Info& e : list) {
            if (!map.emplace(e.ichsqp_id, e).second) continue;
            rows << TKXQPListModel::Row{e.ichsqp_id,
                                        {e.ichsqp_id, e.ichsqp_dt, e.ichsqp_gmname, e.ichsqp_wtname, e.ichsqp_wtlevel,
                                         e.ichsqp_bkname, e.ichsqp_bklevel, e.ichsqp_result},
                                        {}};
        }
        return rows;
    });
}

}  // namespace ichess
