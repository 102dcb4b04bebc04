#pragma once

// The chess relay room: the relay room of every game with a chess board on
// which the operator clicks the moves of the side to move, a pawn reaching
// the last rank with the piece it becomes. White is the first side, black
// the second.

#include "client/ichess/CKXICQiPu.h"
#include "client/ichess/TKXICVRGmMng.h"
#include "client/protocol/IChsBroadcastTargets.h"
#include "client/room/TKXChsRelayInfo.h"

#include <memory>

class TKXIChsTrsBean;
class TKXGoResourceMIX;
struct TKXSkinPictures;
struct TKXUiFonts;

// What the chess relay room reaches of the main window.
class TKXIChsRelayRoomHost : public TKXRelayRoomHost {
public:
    virtual const TKXGoResourceMIX& resourceMix() = 0;
    virtual ichess::TKXICBoardServices boardServices() = 0;
    virtual TKXIChsTrsBean& ichsTrsBean() = 0;
    // The study window on the relayed game (no diagrams sent from it).
    virtual void toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 rmid) = 0;
    // The study window is open and shown.
    virtual bool studyWindowShown() const = 0;
};

class TFrameICHSVRGMRm final : public TKXChsRelayRoomFrame<TKXIChsTrsBean, ichess::KXIC_GAMEINFO>,
                               public ichess::TFrameICHSVRGMRmTarget {
    Q_OBJECT
public:
    TFrameICHSVRGMRm(TKXGoFrameHost& host, TKXIChsRelayRoomHost& relayHost, QWidget* parent = nullptr);
    ~TFrameICHSVRGMRm() override;

    // ---- the frame
    qint32 get_RoomNum() const override { return TKXRelayRoomFrame::get_RoomNum(); }
    qint32 get_RoomType() const override { return kRmRelay; }
    qint32 get_ChessType() const override { return 2; }
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override;

    // ---- what the handler calls
    void ini_VRGmInfo(const QString& rmdsc) override { TKXRelayRoomFrame::ini_VRGmInfo(rmdsc); }
    void ini_VRGmInfo(const ichess::TKXICRelayRestore& room) override;
    void dotrs_NRvGmInfo(bool isok) override { dts_NRvGmInfo(isok); }
    void dts_NRvGmStart(bool isok) override { TKXRelayRoomFrame::dts_NRvGmStart(isok); }
    void dts_NRvGmOver(bool isok) override { TKXRelayRoomFrame::dts_NRvGmOver(isok); }
    void dts_NRvSvSaveQP(bool isok) override { TKXRelayRoomFrame::dts_NRvSvSaveQP(isok); }
    void dts_NRvAuthBocUser(const QString& usid, qint32 retid) override {
        TKXRelayRoomFrame::dts_NRvAuthBocUser(usid, retid);
    }

    // ---- the operator's move and the study window
    void dts_NSdGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 pwchg);
    void Btn_StudyClick();

    ichess::TKXICVRGmMng& Mng_VirGm() { return *Mng_VirGm_; }
    const ichess::TKXICVRGmMng& Mng_VirGm() const { return *Mng_VirGm_; }

    // White's and black's clocks and names.
    qint32& LmtTm_WT = LmtTm[0];
    qint32& LmtSec_WT = LmtSec[0];
    qint32& LmtSct_WT = LmtSct[0];
    qint32& LmtTm_BK = LmtTm[1];
    qint32& LmtSec_BK = LmtSec[1];
    qint32& LmtSct_BK = LmtSct[1];
    QString& UserNm_WT = UserNm[0];
    QString& UserNm_BK = UserNm[1];

protected:
    void board_Start() override { Mng_VirGm_->set_GmStart(); }
    void board_Over() override { Mng_VirGm_->set_GmOver(); }
    bool board_TakeBack() override { return Mng_VirGm_->goBack_OneStep(); }
    qint32 board_MoveCount() const override { return Mng_VirGm_->get_NowStoneIndex(); }
    bool board_FirstToMove() const override { return Mng_VirGm_->is_WhiteStTurn(); }
    void board_ShowCod() override { Mng_VirGm_->to_PaintBoardCod(); }
    TKXIChsTrsBean& relayBean() override;

private:
    TKXIChsRelayRoomHost& relayHost_;
    ichess::TKXICBoardServices services_;
    std::unique_ptr<ichess::TKXICVRGmMng> Mng_VirGm_;
};
