/*
 * Fits Go into the relay room by filling in the hooks of the base frame. Replies from the handler
 * are forwarded to the base, which works on the board through the board_ methods and sends through
 * the snd_ methods. Clicks, passes and the study and number buttons are handled by the class
 * itself. The base's arrays hold the state of both sides, and the named references here are a
 * second way to reach the same storage.
 */
#pragma once

// The Go relay room: the relay room of every game with a 19-line board on
// which the operator clicks the moves, a pass button, the komi text and
// move numbers. Black is the first side, white the second.

#include "CKXGOVRGmMng.h"
#include "TKXGoBocRoomHost.h"

#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXRelayRoomFrame.h"

#include <memory>

class TFrameVitrualGMRoom final : public TKXRelayRoomFrame, public TKXGoRelayRoomTarget {
    Q_OBJECT
public:
    TFrameVitrualGMRoom(TKXGoFrameHost& host, TKXGoBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFrameVitrualGMRoom() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_RoomNum(qint32 roomnum) override;
    qint32 get_ChessType() const override { return 0; }
    void set_StoneSoundAffect(bool issd) override;

    // ---- what the handler calls
    void ini_VRGmInfo(const QString& rmdsc) override { TKXRelayRoomFrame::ini_VRGmInfo(rmdsc); }
    void ini_VRGmInfo(const GoRelayRestore& room) override;
    // The base must be named in these forwarders: an unqualified call would find the override
    // itself and recurse without end.
    void dts_NRvGmInfo(bool isok) override { TKXRelayRoomFrame::dts_NRvGmInfo(isok); }
    void dts_NRvGmStart(bool isok) override { TKXRelayRoomFrame::dts_NRvGmStart(isok); }
    void dts_NRvGmOver(bool isok) override { TKXRelayRoomFrame::dts_NRvGmOver(isok); }
    void dts_NRvSvSaveQP(bool isok) override { TKXRelayRoomFrame::dts_NRvSvSaveQP(isok); }
    void dts_NRvAuthBocUser(const QString& bcusid, qint32 retid) override {
        TKXRelayRoomFrame::dts_NRvAuthBocUser(bcusid, retid);
    }

    // ---- the operator's Go requests
    void dts_NSdGoStone(int srcx, int srcy, int stcol);
    void dts_GoPassOne();
    void Btn_StudyClick();
    void Btn_ShowNumClick();

    // The room keeps ownership, so the reference is good only as long as the room lives.
    TKXGOVRGmMng& VirGm_Mng() { return *VirGm_Mng_; }

    // Black's and white's controls and clocks by their names.
    qint32& LmtTm_BK = LmtTm[0];
    // These references bind to array elements of the base, which is constructed before them.
    // Writing LmtSec_BK therefore changes LmtSec[0] itself, with nothing to keep in step.
    qint32& LmtSec_BK = LmtSec[0];
    qint32& LmtSct_BK = LmtSct[0];
    qint32& LmtTm_WT = LmtTm[1];
    qint32& LmtSec_WT = LmtSec[1];
    qint32& LmtSct_WT = LmtSct[1];
    QString& UserNm_BK = UserNm[0];
    QString& UserNm_WT = UserNm[1];
    // Komi has one field for the whole game, so it is bound to the base's single extra edit and
    // not to a side's slot.
    QLineEdit*& Edit_BKYet = Edit_Extra;
    QGroupBox*& SShp_BKInfo = SShp_Info[0];
    QGroupBox*& SShp_WTInfo = SShp_Info[1];
    // A reference to the pointer, not a copy of it, so a widget the base puts into the slot later
    // is seen under this name too.
    QLineEdit*& Edit_BKName = Edit_Name[0];
    QLineEdit*& Edit_BKFace = Edit_Face[0];
    QLineEdit*& Edit_BKLevel = Edit_Level[0];
    QLineEdit*& Edit_WTName = Edit_Name[1];
    QLineEdit*& Edit_WTFace = Edit_Face[1];
    QLineEdit*& Edit_WTLevel = Edit_Level[1];
    QLabel*& Label_BKUserName = Label_UserName[0];
    QLabel*& Label_WTUserName = Label_UserName[1];
    QLabel*& SShp_BKMTTime = SShp_MTTime[0];
    QLabel*& SShp_BKSecCT = SShp_SecCT[0];
    QLabel*& SShp_WTMTTime = SShp_MTTime[1];
    QLabel*& SShp_WTSecCT = SShp_SecCT[1];
    TKXImgGdiBitBtn* Btn_PassOne;
    TKXImgGdiBitBtn* Btn_ShowNum;

protected:
    void upd_OwnCtrls() override;
    void board_Start() override { VirGm_Mng_->set_GmStart(); }
    void board_Over() override { VirGm_Mng_->set_GmOver(); }
    // game_Regret gives 1 when a move was taken back and -1 when refused, so the test for zero or
    // more means success.
    bool board_TakeBack() override { return VirGm_Mng_->game_Regret() >= 0; }
    qint32 board_MoveCount() const override { return VirGm_Mng_->get_NowStoneIndex(); }
    // Black is side 0, so Black to move is the same as the first side to move.
    bool board_FirstToMove() const override { return VirGm_Mng_->Is_BlackTurn; }
    void board_ShowCod() override { VirGm_Mng_->draw_boardcod(); }
    void snd_GmInfo(const TKXRelayGameInfo& info) override;
    void snd_GmStart() override;
    void snd_Regret() override;
    void snd_MidInfo(qint32 stidx, const QString& midinfo) override;
    void snd_GmOver(const QString& overinfo, qint32 rstmark) override;
    void snd_SaveQP() override;
    void snd_KeepLeave() override;
    void snd_DeleteLeave() override;
    void snd_AuthBoc(const QString& usid) override;

private:
    TKXGoBocRoomHost& bocHost_;
    std::unique_ptr<TKXGOVRGmMng> VirGm_Mng_;
};
