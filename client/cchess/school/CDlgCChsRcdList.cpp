/*
 * Sets up the shared server list dialog for Chinese chess lessons by handing it one constant
 * description, then gives it a name and title.
 */
#include "CDlgCChsRcdList.h"

#include "client/controls/TKXUiContext.h"
#include "client/model/GameTypes.h"

namespace cchess {

namespace {

const TKXGoSrvListDialog::Kind kLessons{
    true, recordaccess::kKindLessons, TDlgCChsRcdList::kClosedParam, "KXREC_FILESGD", true, true, kChessTypeCChess};

}  // namespace

TDlgCChsRcdList::TDlgCChsRcdList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic,
                                 TKXSrvListHost& host, QWidget* parent)
    : TKXGoSrvListDialog(ctx, boxes, dic, host, kLessons, parent) {
    setObjectName(QStringLiteral("TDlgCChsRcdList"));
    // The title joins two dictionary texts, the list's caption and the game's name.
    setS_Title(ctx.text("CAP_VIDLIST") + QStringLiteral(" - ") + ctx.text("CAP_CPCCHS"));
}

}  // namespace cchess
