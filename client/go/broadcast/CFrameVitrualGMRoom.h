#pragma once

// The relay room: an operator enters a Go game played elsewhere move by
// move, with both clocks, so that the server relays it to the broadcast
// rooms that follow it. The operator describes the game, starts it, clicks
// the moves, passes, takes back, comments, names the commentator, ends the
// game with a result, saves the record and leaves keeping or deleting the
// room. Requests change the room's state only on the server's answer;
// moves, passes and take-backs show at once.

#include "CKXGOVRGmMng.h"
#include "TKXGoBocRoomHost.h"

#include "client/protocol/GoBroadcastTargets.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TFrameVitrualGMRoom final : public TKXNoSchoolRoomFrame, public TKXGoRelayRoomTarget {
    Q_OBJECT
public:
    // States of the relay.
    static constexpr qint32 kModeSetUp = 1;
    static constexpr qint32 kModePlaying = 2;
    static constexpr qint32 kModeOver = 3;
    // The longest end description.
    static constexpr int kMaxOverInfo = 100;

    TFrameVitrualGMRoom(TKXGoFrameHost& host, TKXGoBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFrameVitrualGMRoom() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmRelay; }
    void update_user(const TKXGoUserInfo&) override {}
    void set_RoomNum(qint32 roomnum) override;
    qint32 get_ChessType() const override { return 0; }
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString&) override {}
    // Leaves keeping the room on the server.
    void exit_Room() override { dts_NsdExtRmMTSVRM(); }
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;

    // ---- what the handler calls
    void ini_VRGmInfo(const QString& rmdsc) override;
    void ini_VRGmInfo(const GoRelayRestore& room) override;
    void dts_NRvGmInfo(bool isok) override;
    void dts_NRvGmStart(bool isok) override;
    void dts_NRvGmOver(bool isok) override;
    void dts_NRvSvSaveQP(bool isok) override;
    void dts_NRvAuthBocUser(const QString& bcusid, qint32 retid) override;

    // ---- the operator's requests
    void dts_NSdGoStone(int srcx, int srcy, int stcol);
    void dts_NSdGmInfo();
    void dts_NsdGmStart();
    void dts_GoPassOne();
    void dts_GoRegretOne();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void dts_NsdSvSaveQP();
    void dts_NsdAuthBocUser();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();

    // ---- clocks
    void do_ClockTick();
    void show_ClockInfo();
    void Mnu_PauseTimeClick();
    void Mnu_EditTimeClick();
    void Mnu_AuToCntnClick();

    void Btn_StudyClick();
    void Btn_ShowNumClick();

    TKXGOVRGmMng& VirGm_Mng() { return *VirGm_Mng_; }
    qint32 GM_Mode() const { return GM_Mode_; }
    bool Is_SDGMInfo() const { return Is_SDGMInfo_; }
    bool Is_QPSaved() const { return Is_QPSaved_; }
    const QString& AuthBoc_UserID() const { return AuthBoc_UserID_; }
    bool OPTM_AutoGo() const { return OPTM_AutoGo_; }
    bool timerRunning() const;

    qint32 LmtTm_Rule = 0, LmtSec_Rule = 0, LmtSct_Rule = 0;
    qint32 LmtTm_BK = 0, LmtSec_BK = 0, LmtSct_BK = 0;
    qint32 LmtTm_WT = 0, LmtSec_WT = 0, LmtSct_WT = 0;
    QString UserNm_BK, UserNm_WT;

    QWidget* Panel_LeftBase;
    QWidget* Panel_RightBase;
    QGroupBox* SShp_GmInfoHint;
    QLineEdit* Edit_GMName;
    QLineEdit* Edit_LmtTime;
    QLineEdit* Edit_LmtSec;
    QLineEdit* Edit_SecCt;
    QLineEdit* Edit_BKYet;
    QGroupBox* SShp_BKInfo;
    QGroupBox* SShp_WTInfo;
    QLineEdit* Edit_BKName;
    QLineEdit* Edit_BKFace;
    QLineEdit* Edit_BKLevel;
    QLineEdit* Edit_WTName;
    QLineEdit* Edit_WTFace;
    QLineEdit* Edit_WTLevel;
    QPlainTextEdit* Memo_OtherInfo;
    QPushButton* Btn_SureGmInfo;
    QPushButton* Btn_GmStart;
    QPushButton* Btn_UpGmInfo;
    QCheckBox* ChxBox_GmResult;
    QComboBox* CBox_GmResult;
    QPushButton* Btn_GmOver;
    QGroupBox* SShp_GmOpeHint;
    QLabel* Label_BKUserName;
    QLabel* Label_WTUserName;
    QLabel* SShp_BKMTTime;
    QLabel* SShp_BKSecCT;
    QLabel* SShp_WTMTTime;
    QLabel* SShp_WTSecCT;
    QPushButton* Btn_EditTime;
    QPushButton* Btn_Regret;
    QPushButton* Btn_PassOne;
    QLabel* Label_AzUserid;
    QLineEdit* Edit_BCUserID;
    QPushButton* Btn_AuZtn;
    QPushButton* Btn_ShowNum;
    QPushButton* Btn_Study;
    QPushButton* Btn_UpQP;
    QPushButton* Btn_ExitRoom;
    QPushButton* Btn_ShowCod;
    QMenu* PMU_EditTime;
    QAction* Mnu_PauseTime;
    QAction* Mnu_EditTime;
    QAction* Mnu_AuToCntn;
    QMenu* PMU_ExtRm;
    QAction* Mnu_ExtMtnRm;
    QAction* Mnu_ExtDelRm;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ini_AllCtrls();
    void ini_FrameLook();
    void upd_OpeCtrlState();
    void notice(const char* key);
    void notice(const QString& text);
    void wait(const char* key);
    // Leaves the main window's full screen and closes the tab without
    // telling the server (its own leave message went already).
    void close_Tab();
    void tick_Side(qint32& base, qint32& secs, qint32& periods);
    void Btn_EditTimeClick();
    void Btn_ExitRoomClick();

    TKXGoBocRoomHost& bocHost_;
    std::unique_ptr<TKXGOVRGmMng> VirGm_Mng_;
    QTimer* Timer_Gm;
    qint32 GM_Mode_ = kModeSetUp;
    bool Is_SDGMInfo_ = false;
    bool Is_QPSaved_ = false;
    QString AuthBoc_UserID_;
    bool OPTM_AutoGo_ = false;
};
