#pragma once

// The order of appearance of a contest between two sides (kind 13): the
// manager fixes, per side, the order in which its entrants appear; table k
// of side A meets table k of side B. Entrants who have played keep their
// places and cannot be moved. It sends the entrants still to play itself.
// Modal result 1 when an order was sent, 2 otherwise.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "CsmVtbDialogParts.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TDbListStrPkg.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class QLabel;
class QTreeWidget;
class TCsmOrderList;
class TKXImgGdiBitBtn;

class TDlgCsmVtbMngGdb final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kSides = 2;
    // Sends the pairing list (contest id, mark, packages).
    using Sender = std::function<bool(const QString&, qint32, const std::vector<TDbListStrPkg>&)>;

    TDlgCsmVtbMngGdb(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send);

    void to_PaintInnerBkImg(bool) override {}
    void ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record);
    // Only to look at: no OK, the lists and arrows disabled.
    void setSkin_OnlyView();
    // The selected order row of side s is empty.
    bool Can_MvNewSet(int s) const;
    // The selected order row of side s holds an entrant who has not played.
    bool Can_MvOriSet(int s) const;
    // The selected unplaced entrant of side s into the selected empty order row.
    void doOriMvNewVtb(int s);
    // The selected order row of side s back to its unplaced list.
    void doNewVtbMvOri(int s);
    void doSnd_CstmVtb();
    // What the export writes; none when the dialog holds nothing to export.
    std::optional<TCsmPairingExport> doGet_SetUsOrd() const;

    // The contest shown; its record is looked up again when it is needed.
    QString csmct_seqid;

    std::array<QTreeWidget*, kSides> LstVw_OriSet{};
    std::array<QTreeWidget*, kSides> LstVw_NewSet{};
    std::array<TKXImgGdiBitBtn*, kSides> SBtn_TnRgt{};
    std::array<TKXImgGdiBitBtn*, kSides> SBtn_TnLft{};
    std::array<QLabel*, kSides> Lbl_SetOpeCap{};
    QLabel* Lbl_SetNote_1 = nullptr;
    QLabel* Lbl_SetNote_2 = nullptr;
    TKXImgGdiBitBtn* Btn_Ok = nullptr;
    TKXImgGdiBitBtn* Btn_Cancel = nullptr;

private:
    void updateButtons(int s);
    bool hasPlayed(const QString& id) const;
    QString text(const char* key) const { return ctx().text(key); }

    // Ids of the entrants of each side who have played.
    std::array<std::set<QString>, kSides> usrgmap;
    std::array<TCsmOrderList*, kSides> orders_{};
    const TKXZKCsmCntEnv env_;
    const Sender send_;
    bool viewOnly_ = false;
};
