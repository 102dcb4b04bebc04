#pragma once

// The pairing table of a contest between two groups (kind 12): for each
// group the manager seats its entrants at tables of two and sends both
// groups' tables as the round's pairings. Opened view-only when the
// pairings may not be arranged now. Modal result 1 when the tables were
// sent, 2 otherwise.

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "CsmVtbDialogParts.h"
#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "client/model/TDbListStrPkg.h"
#include "client/usercontest/TKXZKCsmCntEnv.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QTreeWidget;
class TCsmSeatTable;
class TKXImgGdiBitBtn;

class TDlgCsmVtbMngPdb final : public TKXDlgRpSkinIntface {
    Q_OBJECT
public:
    static constexpr int kGroups = 2;
    // Sends the pairing list (contest id, mark, packages).
    using Sender = std::function<bool(const QString&, qint32, const std::vector<TDbListStrPkg>&)>;

    TDlgCsmVtbMngPdb(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send);

    void to_PaintInnerBkImg(bool) override {}
    void ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record);
    // Which seats of group g's selected table are free (3 both, 1 the
    // first, 2 the second, 0 none) and which are filled (3 both, 1 the
    // first, 2 the second, 0 none).
    qint32 Can_MvNewSet(int g) const;
    qint32 Can_MvToOriSet(int g) const;
    // Group g's selected unplaced entrant into the first free seat of its
    // selected table; the table's first filled seat back to the unplaced.
    void BtnDo_MoveRight(int g);
    void BtnDo_MoveLeft(int g);
    void doSnd_CstmVtb();
    // What the export writes; none when the dialog holds nothing to export.
    std::optional<TCsmPairingExport> doGet_SetUsOrd() const;

    // The contest shown; its record is looked up again when it is needed.
    QString csmct_seqid;

    std::array<QTreeWidget*, kGroups> LstVw_OriSet{};
    std::array<QTreeWidget*, kGroups> LstVw_NewSet{};
    std::array<TKXImgGdiBitBtn*, kGroups> SBtn_TnRgt{};
    std::array<TKXImgGdiBitBtn*, kGroups> SBtn_TnLft{};
    std::array<QLabel*, kGroups> Lbl_SetOpeCap{};
    QLabel* Lbl_SetNote = nullptr;
    TKXImgGdiBitBtn* Btn_Ok = nullptr;
    TKXImgGdiBitBtn* Btn_Cancel = nullptr;

private:
    QWidget* groupColumn(QWidget* parent, int g);
    void updateArrows(int g);
    QString text(const char* key) const { return ctx().text(key); }

    std::array<TCsmSeatTable*, kGroups> seats_{};
    const TKXZKCsmCntEnv env_;
    const Sender send_;
};
