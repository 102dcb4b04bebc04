#include "CDlgIChsRcdList.h"

#include "client/controls/TKXUiContext.h"

namespace ichess {

namespace {

const TKXGoSrvListDialog::Kind kLessons{true,
                                        recordaccess::kKindLessons,
                                        TDlgIChsRcdList::kClosedParam,
                                        "KXREC_FILESGD",
                                        true,
                                        true,
                                        TKXGoSrvListDialog::kChessTypeIChess};

}  // namespace

TDlgIChsRcdList::TDlgIChsRcdList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                 TKXSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kLessons, parent) {
    setObjectName(QStringLiteral("TDlgIChsRcdList"));
    setS_Title(ctx.text("CAP_VIDLIST") + QStringLiteral(" - ") + ctx.text("CAP_CPICHS"));
}

}  // namespace ichess
