#pragma once

// The server's recorded international chess lessons: found by category,
// author, number or all together, fetched for the lesson playback room.

#include "client/go/records/TKXGoSrvListDialog.h"

namespace ichess {

class TDlgIChsRcdList final : public TKXGoSrvListDialog {
public:
    static constexpr qint32 kClosedParam = 2;

    TDlgIChsRcdList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXSrvListHost& host,
                    QWidget* parent = nullptr);
};

}  // namespace ichess
