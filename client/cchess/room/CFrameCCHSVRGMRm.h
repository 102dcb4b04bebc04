#pragma once

// The Chinese chess relay room: the relay room of every game with a
// Chinese chess board on which the operator clicks the moves of the side to
// move and the rule's step time. Red is the first side, black the second.

#include "client/cchess/TKXCCVRGmMng.h"
#include "client/protocol/CChsBroadcastTargets.h"
#include "client/protocol/CChsTargets.h"
#include "client/room/TKXChsRelayInfo.h"

#include <memory>

class TKXCChsTrsBean;
class TKXGoResourceMIX;
class TKXGoSoundOutput;
struct TKXSkinPictures;
struct TKXUiFonts;

// What the Chinese chess relay room reaches of the main window.
class TKXCChsRelayRoomHost : public TKXRelayRoomHost {
public:
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    virtual TKXCChsTrsBean& cchsTrsBean() = 0;
    virtual cchess::TKXCCQiPu::LevelName levelName() const = 0;
    // The study window on the relayed game (no diagrams sent from it).
    virtual void toShowStudyDlg_CC(const cchess::TKXCCQiPu& record, qint32 rmid) = 0;
    // The study window is open and shown.
    virtual bool studyWindowShown() const = 0;
};

class TFrameCCHSVRGMRm final : public TKXChsRelayRoomFrame<TKXCChsTrsBean, cchess::KXCC_GAMEINFO>,
                               public cchess::TKXCChsFrameTarget,
                               public cchess::TFrameCCHSVRGMRmTarget {
    Q_OBJECT
public:
    TFrameCCHSVRGMRm(TKXGoFrameHost& host, TKXCChsRelayRoomHost& relayHost, QWidget* parent = nullptr);
    ~TFrameCCHSVRGMRm() override;

    // ---- the frame
    qint32 get_RoomNum() const override { return TKXRelayRoomFrame::get_RoomNum(); }
    qint32 get_RoomType() const override { return kRmRelay; }
    qint32 get_ChessType() const override { return kChessTypeCChess; }
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_RoomNum(qint32 roomnum) override;
    void set_StoneSoundAffect(bool issd) override;
    void add_ChatMsg(const QString&) override {}

    // ---- what the handler calls
    void ini_VRGmInfo(const QString& rmdsc) override { TKXRelayRoomFrame::ini_VRGmInfo(rmdsc); }
    void ini_VRGmInfo(const cchess::TKXCCRelayRestore& room) override;
    void dotrs_NRvGmInfo(bool isok) override { dts_NRvGmInfo(isok); }
    void dts_NRvGmStart(bool isok) override { TKXRelayRoomFrame::dts_NRvGmStart(isok); }
    void dts_NRvGmOver(bool isok) override { TKXRelayRoomFrame::dts_NRvGmOver(isok); }
    void dts_NRvSvSaveQP(bool isok) override { TKXRelayRoomFrame::dts_NRvSvSaveQP(isok); }
    void dts_NRvAuthBocUser(const QString& usid, qint32 retid) override {
        TKXRelayRoomFrame::dts_NRvAuthBocUser(usid, retid);
    }

    // ---- the operator's move and the study window
    void dts_NSdGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void Btn_StudyClick();

    cchess::TKXCCVRGmMng& Mng_VirGm() { return *Mng_VirGm_; }
    const cchess::TKXCCVRGmMng& Mng_VirGm() const { return *Mng_VirGm_; }

    // Red's and black's controls and clocks by their names.
    qint32& LmtTm_RD = LmtTm[0];
    qint32& LmtSec_RD = LmtSec[0];
    qint32& LmtSct_RD = LmtSct[0];
    qint32& LmtTm_BK = LmtTm[1];
    qint32& LmtSec_BK = LmtSec[1];
    qint32& LmtSct_BK = LmtSct[1];
    QString& UserNm_RD = UserNm[0];
    QString& UserNm_BK = UserNm[1];
    QLineEdit*& Edit_RDName = Edit_Name[0];
    QLineEdit*& Edit_RDFace = Edit_Face[0];
    QLineEdit*& Edit_RDLevel = Edit_Level[0];
    QLineEdit*& Edit_BkName = Edit_Name[1];
    QLineEdit*& Edit_BKFace = Edit_Face[1];
    QLineEdit*& Edit_BKLevel = Edit_Level[1];
    QLabel*& Label_RDUserName = Label_UserName[0];
    QLabel*& Label_BKUserName = Label_UserName[1];
    QLabel*& SShp_RDMTTime = SShp_MTTime[0];
    QLabel*& SShp_RDSecCT = SShp_SecCT[0];
    QLabel*& SShp_BKMTTime = SShp_MTTime[1];
    QLabel*& SShp_BKSecCT = SShp_SecCT[1];

protected:
    void board_Start() override { Mng_VirGm_->set_GmStart(); }
    void board_Over() override { Mng_VirGm_->set_GmOver(); }
    bool board_TakeBack() override { return Mng_VirGm_->goBack_OneStep(); }
    qint32 board_MoveCount() const override { return Mng_VirGm_->get_NowStoneIndex(); }
    bool board_FirstToMove() const override { return Mng_VirGm_->is_RedStTurn(); }
    void board_ShowCod() override { Mng_VirGm_->to_PaintBoardCod(); }
    TKXCChsTrsBean& relayBean() override;

private:
    TKXCChsRelayRoomHost& relayHost_;
    std::unique_ptr<cchess::TKXCCVRGmMng> Mng_VirGm_;
};
