#pragma once

// The user pairings and results inside one pairing of two teams in a team
// league: per game its group-set letter and table, the two players beside
// their groups, and the result.

#include "client/contest/TKXZKCntUsVsTableInfo.h"
#include "client/dlgfrms/CXPanelSkinForm.h"

#include <functional>
#include <optional>
#include <vector>

class QTreeWidget;
class TKXImgGdiBitBtn;
struct TKXUiContext;

class TDlgCntUsVtbClrInfo final : public TXPanelSkinForm {
    Q_OBJECT
public:
    // A group the main window knows: its name and logo.
    struct Group {
        QString name;
        QImage logo;
    };
    using GroupLookup = std::function<std::optional<Group>(qint32 grpid)>;

    TDlgCntUsVtbClrInfo(const TKXUiContext& ctx, GroupLookup groups, QWidget* parent = nullptr);

    void add_VtbLst(const std::vector<TKXZKCntUsVsTableInfo>& list);
    void Btn_CloseClick() { done(1); }

    QTreeWidget* LstVw_UsVtb = nullptr;
    TKXImgGdiBitBtn* Btn_Close = nullptr;
    QString gpnm1, gpnm2;
    qint32 gpidx1 = -1, gpidx2 = -1;

private:
    void addRow(const TKXZKCntUsVsTableInfo& vt);

    GroupLookup groups_;
    QImage gpimg1, gpimg2;
    bool found1_ = false, found2_ = false;
};
