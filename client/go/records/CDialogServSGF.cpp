#include "CDialogServSGF.h"

#include "TKXGoQPRows.h"

#include "client/controls/TKXUiContext.h"

namespace {

TKXSrvQPListDialog::Columns columns(QStringList headers, QList<int> widths) {
    return {std::move(headers), std::move(widths)};
}

}  // namespace

TDialogServSGF::TDialogServSGF(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXGoServSGFHost& host, QWidget* parent)
    : TKXSrvQPListDialog(
          ctx, boxes, QStringLiteral(" 【 ") + ctx.text("CAP_CPGO") + QStringLiteral(" 】   ") + ctx.text("CAP_SRVSGF"),
          columns(goqprows::sgfHeaders(ctx.lang), goqprows::sgfWidths()),
          columns(goqprows::gameHeaders(ctx.lang), goqprows::gameWidths()), parent),
      host_(host) {
    setObjectName(QStringLiteral("TDialogServSGF"));
}

const std::map<QString, KXGoSGF_Info>& TDialogServSGF::sgfEntries(Tab tab) const {
    return tab == kTabSelf ? ListMap_SelfSGF : ListMap_OtherSGF;
}

const std::map<QString, KXGoVRGmQPList_Info>& TDialogServSGF::gameEntries(Tab tab) const {
    return tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
}

void TDialogServSGF::forget_Entries(Tab tab) {
    switch (tab) {
    case kTabSelf: ListMap_SelfSGF.clear(); break;
    case kTabOther: ListMap_OtherSGF.clear(); break;
    case kTabVRGm: ListMap_VrGmSGF.clear(); break;
    case kTabBoc: ListMap_BocSGF.clear(); break;
    }
}

void TDialogServSGF::request_List(Tab tab, qint32 key, const QString& text, qint32 page) {
    TKXGoRecordRequests& req = host_.recordRequests();
    switch (tab) {
    case kTabSelf:
    case kTabOther: req.dts_GOSclAppQPLIST(key, text, roomId(), page); break;
    case kTabVRGm: req.dts_GOAppVRGmQPList(key, text, roomId(), page); break;
    case kTabBoc: req.dts_GOAppBocQPList(key, text, roomId(), page); break;
    }
}

bool TDialogServSGF::request_Record(Tab tab, const QString& id) {
    TKXGoRecordRequests& req = host_.recordRequests();
    return tab == kTabVRGm  ? req.dts_GOAppVRGmQPInfo(roomId(), id)
           : tab == kTabBoc ? req.dts_GOAppBocQPInfo(roomId(), id)
                            : req.dts_GOSclAppQPINFO(roomId(), id);
}

void TDialogServSGF::add_SgfListInfo(const QString& usid, const GoSgfList& list) {
    add_RecordPage(usid, list.size(), [&](Tab tab, const QString& ref) {
        auto& map = tab == kTabSelf ? ListMap_SelfSGF : ListMap_OtherSGF;
        Rows rows;
        for (const KXGoSGF_Info& e : list)
            if (map.emplace(e.sgf_id, e).second) rows << goqprows::sgfRow(e, ref, ctx().lang);
        return rows;
    });
}

void TDialogServSGF::add_VRGmQPListInfo(const GoVRGmQPList& list) { add_GameRows(kTabVRGm, list); }

void TDialogServSGF::add_BocQPListInfo(const GoVRGmQPList& list) { add_GameRows(kTabBoc, list); }

void TDialogServSGF::add_GameRows(Tab tab, const GoVRGmQPList& list) {
    add_GamePage(tab, list.size(), [&] {
        auto& map = tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
        Rows rows;
        for (const KXGoVRGmQPList_Info& e : list)
            if (map.emplace(e.sgf_id, e).second) rows << goqprows::gameRow(e);
        return rows;
    });
}
