#pragma once

// The order of appearance of a contest between two to four groups (kind
// 14): the manager fixes, per group, the order in which its entrants play.
// Entrants who have played keep their places above the order. It sends
// nothing: after result 1 newvtb holds one package of user ids per group.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "CsmVtbDialogParts.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TDbListStrPkg.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <array>
#include <optional>
#include <map>
#include <vector>

class QLabel;
class QTreeWidget;
class TCsmOrderList;
class TKXImgGdiBitBtn;

class TDlgCsmVtbMngGpg final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kGroups = 4;

    TDlgCsmVtbMngGpg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env);

    void to_PaintInnerBkImg(bool) override {}
    void ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record);
    // The selected unplaced entrant of group g into the selected empty order row.
    void doOriMvNewVtb(int g);
    // The selected order row of group g back to its unplaced list.
    void doNewVtbMvOri(int g);
    void doSnd_CstmVtb();
    // What the export writes; none when the dialog holds nothing to export.
    std::optional<TCsmPairingExport> doGet_SetUsOrd() const;

    qint32 rgset_count = 2;
    // The contest shown; its record is looked up again when it is needed.
    QString csmct_seqid;
    std::vector<TDbListStrPkg> newvtb;

    std::array<QTreeWidget*, kGroups> LstVw_OriSet{};
    std::array<QTreeWidget*, kGroups> LstVw_NewSetBed{};
    std::array<QTreeWidget*, kGroups> LstVw_NewSet{};
    std::array<TKXImgGdiBitBtn*, kGroups> SBtn_TnRgt{};
    std::array<TKXImgGdiBitBtn*, kGroups> SBtn_TnLft{};
    std::array<QLabel*, kGroups> Lbl_SetOpeCap{};
    QLabel* Lbl_OrdRmd_Note = nullptr;
    TKXImgGdiBitBtn* Btn_Ok = nullptr;
    TKXImgGdiBitBtn* Btn_Cancel = nullptr;

private:
    QWidget* groupColumn(QWidget* parent, int g);
    void updateButtons(int g);
    QString text(const char* key) const { return ctx().text(key); }

    // Ids of the entrants of each group by nick.
    std::array<std::map<QString, QString>, kGroups> usrgmap;
    std::array<QWidget*, kGroups> columns_{};
    std::array<TCsmOrderList*, kGroups> orders_{};
    const TKXZKCsmCntEnv env_;
};
