#pragma once

// The server's recorded Go lessons: found by category, uploader, number or
// all together, fetched for the lesson replay room.

#include "TKXGoSrvListDialog.h"

class TDialogServVied final : public TKXGoSrvListDialog {
    Q_OBJECT
public:
    static constexpr qint32 kClosedParam = 2;

    TDialogServVied(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXGoSrvListHost& host,
                    QWidget* parent = nullptr);
};
