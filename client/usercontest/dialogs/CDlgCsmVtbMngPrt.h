#pragma once

// The pairing table of a challenge contest (kind 15): the manager seats the
// entrants at tables of two and sends the table as the round's pairings.
// Opened view-only when the pairings may not be arranged now. Modal result
// 1 when a table was sent, 2 otherwise.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "CsmVtbDialogParts.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TDbListStrPkg.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QTreeWidget;
class TCsmSeatTable;
class TKXImgGdiBitBtn;

class TDlgCsmVtbMngPrt final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    // Sends the pairing list (contest id, mark, packages).
    using Sender = std::function<bool(const QString&, qint32, const std::vector<TDbListStrPkg>&)>;

    TDlgCsmVtbMngPrt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send);

    void to_PaintInnerBkImg(bool) override {}
    void ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record);
    // Which seats of the selected table are free: 3 both, 1 the first, 2 the
    // second, 0 none or no table selected.
    qint32 Can_MvNewSet() const;
    // Which seats may be emptied: 3 both, 2 the second, 1 the first, 0 none.
    qint32 Can_MvSetToOri() const;
    // The selected unplaced entrant into the first or second seat.
    void doOriMvNew(bool first);
    // The first or second seat of the selected table back to the unplaced.
    void doNewMvOri(bool first);
    void doSnd_CstmVtb();
    // What the export writes; none when the dialog holds nothing to export.
    std::optional<TCsmPairingExport> doGet_SetUsOrd() const;

    // The contest shown; its record is looked up again when it is needed.
    QString csmct_seqid;
    bool can_opevtb = false;

    QTreeWidget* LstVw_OriSet = nullptr;
    QTreeWidget* LstVw_NewSet = nullptr;
    TKXImgGdiBitBtn* SBtn_TnRgt_A = nullptr;
    TKXImgGdiBitBtn* SBtn_TnRgt_B = nullptr;
    TKXImgGdiBitBtn* SBtn_TnLft_A = nullptr;
    TKXImgGdiBitBtn* SBtn_TnLft_B = nullptr;
    QLabel* Lbl_SetNote = nullptr;
    TKXImgGdiBitBtn* Btn_Ok = nullptr;
    TKXImgGdiBitBtn* Btn_Cancel = nullptr;

private:
    // The arrow buttons follow the selected table and entrant.
    void updateArrows();
    QString text(const char* key) const { return ctx().text(key); }

    TCsmSeatTable* seats_ = nullptr;
    const TKXZKCsmCntEnv env_;
    const Sender send_;
};
