#pragma once

// The server's recorded Chinese chess lessons: found by category, author,
// number or all together, fetched for the lesson playback room.

#include "client/go/records/TKXGoSrvListDialog.h"

namespace cchess {

class TDlgCChsRcdList final : public TKXGoSrvListDialog {
public:
    static constexpr qint32 kClosedParam = 2;

    TDlgCChsRcdList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXSrvListHost& host,
                    QWidget* parent = nullptr);
};

}  // namespace cchess
