#include "CDialogServSGFUN.h"

#include "client/controls/TKXUiContext.h"

namespace {

const TKXGoSrvListDialog::Kind kUnits{
    false, recordaccess::kKindUnits, TDialogServSGFUN::kClosedParam, "KXREC_FILESGN", false, false};

}  // namespace

TDialogServSGFUN::TDialogServSGFUN(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                   TKXGoSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kUnits, parent) {
    setObjectName(QStringLiteral("TDialogServSGFUN"));
    setS_Title(ctx.text("CAP_SGFUNLIST"));
}

void TDialogServSGFUN::add_UnListInfoToList(qint32 srchkey, qint32 sgrpid, qint32, const QList<TKXGoSgfUnInfo>& list) {
    QList<TKXGoSrvListEntry> entries;
    for (const TKXGoSgfUnInfo& source : list) {
        const TKXGoSgfUnInfo u(&source);
        entries << TKXGoSrvListEntry{u.qpun_id,       u.qpun_usid,   u.qpun_name, u.qpun_tpid,
                                     u.qpun_updatime, u.qpun_langug, -1,          u.qpun_islock,
                                     u.qpun_iscsmf,   u.qpun_grpid,  u.qpun_lktp};
    }
    add_EntriesToList(srchkey, sgrpid, entries);
}
