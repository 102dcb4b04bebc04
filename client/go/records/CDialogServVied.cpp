#include "CDialogServVied.h"

#include "client/controls/TKXUiContext.h"

namespace {

const TKXGoSrvListDialog::Kind kLessons{
    true, recordaccess::kKindLessons, TDialogServVied::kClosedParam, "KXREC_FILESGD", true, true};

}  // namespace

TDialogServVied::TDialogServVied(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                 TKXGoSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kLessons, parent) {
    setObjectName(QStringLiteral("TDialogServVied"));
    setS_Title(ctx.text("CAP_VIDLIST") + QStringLiteral(" - ") + ctx.text("CAP_CPGO"));
}
