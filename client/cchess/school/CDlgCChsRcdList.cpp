#include "CDlgCChsRcdList.h"

#include "client/controls/TKXUiContext.h"

namespace cchess {

namespace {

constexpr qint32 kChineseChess = 1;

const TKXGoSrvListDialog::Kind kLessons{true,           recordaccess::kKindLessons, TDlgCChsRcdList::kClosedParam,
                                        "KXREC_FILESGD", true,                      true,
                                        kChineseChess};

}  // namespace

TDlgCChsRcdList::TDlgCChsRcdList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                 TKXSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kLessons, parent) {
    setObjectName(QStringLiteral("TDlgCChsRcdList"));
    setS_Title(ctx.text("CAP_VIDLIST") + QStringLiteral(" - ") + ctx.text("CAP_CPCCHS"));
}

}  // namespace cchess
