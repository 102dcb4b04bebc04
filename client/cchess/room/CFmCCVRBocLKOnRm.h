#pragma once

// The room in which a user watches a Chinese chess broadcast: the big
// board shows the commentator's board (the game's latest position, the
// commentator's browsing or study) or the watcher's own browsing.

#include "TKXCCBocRoomFrame.h"

#include <memory>

class QAction;
class QMenu;

namespace cchess {
class TKXCCVRGmBocLkOnMng;
}

class TFmCCVRBocLKOnRm final : public TKXCCBocRoomFrame, public cchess::TFmCCVRBocLKOnRmTarget {
    Q_OBJECT
public:
    TFmCCVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                     TKXCChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmCCVRBocLKOnRm() override;

    qint32 get_RoomType() const override { return kRmBocLookOn; }
    void exit_Room() override;

    // ---- the relayed game and the commentator (the Chinese chess handler)
    void ini_FstSetInfo(const cchess::TKXCCBocOpening& opening) override;
    void ntRc_GmStart() override;
    void ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm, qint32 rdsct, qint32 bklftm,
                     qint32 bksct) override;
    void ntRc_GmRegretOne() override;
    void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) override;
    void ntRc_BC_GoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override;
    void ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) override;
    void ntRc_BC_ClrMark() override;
    void ntRc_BC_Pres(qint32 mngstidx) override;
    void ntRc_BC_Pres5(qint32 mngstidx) override;
    void ntRc_BC_Start() override;
    void ntRc_BC_Next(qint32 mngstidx) override;
    void ntRc_BC_Next5(qint32 mngstidx) override;
    void ntRc_BC_End(qint32 mngstidx) override;
    void ntRc_BC_ToNum(qint32 num) override;
    void ntRc_BC_extRmBocPause() override;
    void ntRc_BC_extRmBocOver() override;
    void ntRc_BC_UsCminCtnMng(const QString& usid) override;

    // ---- the room's own operations
    // Own browsing, and back to the commentator's board.
    void enter_OwnBrowse();
    void leave_OwnBrowse();

    cchess::TKXCCVRGmBocLkOnMng& Boc_BdMng() const { return *Boc_BdMng_; }

    // ---- controls
    QPushButton* Btn_RefreshWithRmOwner;
    QMenu* PMnu_BocStatus;
    QAction* Mnu_SynVRGm;
    QAction* Mnu_QPStudy;

protected:
    cchess::TKXCCShowManagerInterface& bigBoard() const override;
    qint32 do_Step(Step step) override;
    qint32 shown_StIdx() const override;
    // Browsing alone, the study window opens where the watcher is.
    qint32 study_JumpIndex() const override;
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override;

private:
    void ini_Tools();
    void upd_BocCtrlState();
    void leave_Commentator();
    // The commentator's board actions, when the rule shows them.
    bool showsCommentator() const { return bocHost().pmt_boc_sstdy(); }

    bool broadcastOver_ = false;
    std::unique_ptr<cchess::TKXCCVRGmBocLkOnMng> Boc_BdMng_;
};
