#pragma once

// The server's record units (collections of Go records for teaching),
// fetched into the teacher's school room.

#include "TKXGoSrvListDialog.h"

class TDialogServSGFUN final : public TKXGoSrvListDialog {
    Q_OBJECT
public:
    static constexpr qint32 kClosedParam = 1;

    TDialogServSGFUN(const TKXUiContext& ctx, TKXQueryBoxes& boxes, const TKXGOLangDic& dic, TKXGoSrvListHost& host,
                     QWidget* parent = nullptr);

    // A page of the unit list (operation 171).
    void add_UnListInfoToList(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXGoSgfUnInfo>& list);
};
