/*
 * Sets up the shared server list dialog for chess lessons: a constant describes the kind of list
 * to the base class, and the constructor adds the object name and a two-part title.
 */
#include "CDlgIChsRcdList.h"

#include "client/controls/TKXUiContext.h"
#include "client/model/GameTypes.h"

namespace ichess {

namespace {

const TKXGoSrvListDialog::Kind kLessons{
    true, recordaccess::kKindLessons, TDlgIChsRcdList::kClosedParam, "KXREC_FILESGD", true, true, kChessTypeIChess};

}  // namespace

TDlgIChsRcdList::TDlgIChsRcdList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                 TKXSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kLessons, parent) {
    setObjectName(QStringLiteral("TDlgIChsRcdList"));
    setS_Title(ctx.text("CAP_VIDLIST") + QStringLiteral(" - ") + ctx.text("CAP_CPICHS"));
}

}  // namespace ichess
