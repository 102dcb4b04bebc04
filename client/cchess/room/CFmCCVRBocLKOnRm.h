#pragma once

// The room in which a user watches a Chinese chess broadcast: the big
// board shows the commentator's board (the game's latest position, the
// commentator's browsing or study) or the watcher's own browsing; the game
// tab holds the commentator's line, the commentary of the move shown, the
// navigation buttons, the users and the chat; the second tab the players
// and the game's information.

#include "CFrameCCHSVRGMRm.h"

#include "client/protocol/CChsBroadcastTargets.h"
#include "client/room/TKXBocSocialRoomFrame.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace cchess {
class TKXCCVRGmBocLkOnMng;
}

// What a Chinese chess broadcast room reaches of the main window beyond the
// relay room's services.
class TKXCChsBocRoomHost : public TKXCChsRelayRoomHost {
public:
    // The rule parameter pmt_boc_sstdy: the commentator's board actions are shown.
    virtual bool pmt_boc_sstdy() const = 0;
};

class TFmCCVRBocLKOnRm final : public TKXBocSocialRoomFrame,
                               public cchess::TKXCChsFrameTarget,
                               public cchess::TFmCCVRBocLKOnRmTarget {
    Q_OBJECT
public:
    TFmCCVRBocLKOnRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                     TKXCChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFmCCVRBocLKOnRm() override;

    // ---- the frame
    qint32 get_RoomNum() const override { return TKXBocSocialRoomFrame::get_RoomNum(); }
    qint32 get_RoomType() const override { return kRmBocLookOn; }
    qint32 get_ChessType() const override { return TKXBocSocialRoomFrame::get_ChessType(); }
    void add_ChatMsg(const QString& html) override { TKXBocSocialRoomFrame::add_ChatMsg(html); }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) override { add_UserDgm(dgminfo); }
    void set_RoomNum(qint32 roomnum) override;
    void exit_Room() override;
    QString get_FrameTitleInfo() const override;
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_StoneSoundAffect(bool issd) override;

    // ---- the relayed game and the commentator (the Chinese chess handler)
    void ini_FstSetInfo(const cchess::TKXCCBocOpening& opening) override;
    void ntRc_GmInfoChg(const cchess::KXCC_GAMEINFO& gminfo) override;
    void ntRc_GmStart() override;
    void ntRc_GmGoSt(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm, qint32 rdsct, qint32 bklftm,
                     qint32 bksct) override;
    void ntRc_GmRegretOne() override;
    void ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) override;
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) override { add_BocDgm(dgminfo); }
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
    void Btn_RStudyClick();

    cchess::TKXCCVRGmBocLkOnMng& Boc_BdMng() const { return *Boc_BdMng_; }
    const cchess::KXCC_GAMEINFO& Boc_GmInfo() const { return gmInfo_; }

    // ---- controls
    QWidget* Panel_LeftBase;
    QWidget* Panel_RightBase;
    QTabWidget* PageControl1;
    QLabel* Label_BocMngUserInfo;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QPushButton* Btn_RefreshWithRmOwner;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RExtRoom;
    QMenu* PMnu_BocStatus;
    QAction* Mnu_SynVRGm;
    QAction* Mnu_QPStudy;

protected:
    qint32 shown_StIdx() const override;
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override;

private:
    void ini_AllCtrls();
    QWidget* ini_GameTab();
    QWidget* ini_InfoTab();
    void show_GmInfoLines();
    void upd_BocCtrlState();
    void leave_Commentator();
    // A board step that reached a move index: the commentary follows it.
    void follow_Index(qint32 stidx);
    // The commentator's board actions, when the rule shows them.
    bool showsCommentator() const { return bocHost_.pmt_boc_sstdy(); }

    TKXCChsBocRoomHost& bocHost_;
    cchess::KXCC_GAMEINFO gmInfo_;
    qint32 gmMode_ = 0;
    bool broadcastOver_ = false;
    std::unique_ptr<cchess::TKXCCVRGmBocLkOnMng> Boc_BdMng_;
};
