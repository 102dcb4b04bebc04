#include "CDialogServVied.h"

#include "client/controls/TKXUiContext.h"

namespace {

const TKXGoSrvListDialog::Kind kLessons{true, recordaccess::kKindLessons, TDialogServVied::kClosedParam,
                                        "KXREC_FILESGD", true, true};

}  // namespace

TDialogServVied::TDialogServVied(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                 TKXGoSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kLessons, parent) {
    setObjectName(QStringLiteral("TDialogServVied"));
    setS_Title(ctx.text("CAP_VIDLIST") + QStringLiteral(" - ") + ctx.text("CAP_CPGO"));
}

void TDialogServVied::add_UnListInfoToList(qint32 srchkey, qint32 sgrpid, qint32, const QList<TKXGoVidInfo>& list) {
    QList<TKXGoSrvListEntry> entries;
    for (const TKXGoVidInfo& source : list) {
        const TKXGoVidInfo v(&source);
        entries << TKXGoSrvListEntry{v.vid_id,      v.vid_usid,     v.vid_name,  v.vid_tpid,
                                     v.vid_updatime, v.vid_langug,  v.vid_tmlength, v.vid_islock,
                                     v.vid_iscsmf,  v.vid_grpid,    v.vid_lktp};
    }
    add_EntriesToList(srchkey, sgrpid, entries);
}
