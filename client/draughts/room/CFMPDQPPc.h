#pragma once

// The draughts record replay and practice room: one user alone replays a
// record from a PDN file or from the server's list move by move, studies
// variations, sets up positions piece by piece and plays freely from the
// standard start. It lives only on the client (room -402); nothing it does
// is sent to the server.

#include "client/draughts/CKXPDQPStudyMnger.h"
#include "client/draughts/TKXPDQPStudyView.h"
#include "client/room/TKXNoSchoolRoomFrame.h"
#include "client/model/GameTypes.h"

#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QTextEdit;
class QToolButton;

namespace draughts {

class TKXPDEventHook;

// What the replay room reaches of the main window.
class TKXPDQPPcHost {
public:
    virtual ~TKXPDQPPcHost() = default;
    // The board's services; their file chooser opens local records.
    virtual TKXPDShowServices qpShowServices() = 0;
    virtual bool isFullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // Shows the server record list in front.
    virtual void load_SrvQPList() = 0;
};

class TFMPDQPPc final : public TKXNoSchoolRoomFrame, public TKXPDQPStudyView {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNum = -402;
    static constexpr qint32 kChessType = kChessTypeDraughts;

    TFMPDQPPc(TKXGoFrameHost& host, TKXPDQPPcHost& qphost, QWidget* parent = nullptr);
    ~TFMPDQPPc() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmRecordView; }
    qint32 get_ChessType() const override { return kChessType; }
    void add_user(const TKXGoUserInfo*, bool) override {}
    void del_user(const QString&) override {}
    void update_user(const TKXGoUserInfo&) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString&) override {}
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;

    // ---- own operations
    void load_SrvQPStr(const QString& pdnstr);
    void load_LocalQPFile();
    void load_SrvQPList() { qphost_.load_SrvQPList(); }
    bool goQP_Study_Begin();
    bool goQP_Study_Over();
    void do_CBST_NewDftGm();
    void do_CBST_StSet();
    void Lbl_AddStnClick();
    void Btn_ShowToolsClick();

    TKXPDQPStudyMnger& manager() { return *PdCtrl_Mnger; }
    QMenu& popMenu() { return *PopMn_GetSGF; }

    // ---- controls
    QWidget* Pnl_MBase;
    QWidget* Pnl_BdBase;
    QWidget* Pnl_BdSToolBase;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_ShowTools;
    QPushButton* Btn_TrsBoard;
    QWidget* Pnl_BtmTools;
    QWidget* Pnl_BtmTools_M;
    QPushButton* SpBtn_GoStart;
    QPushButton* SpBtn_GoPres;
    QPushButton* SpBtn_GoNext;
    QPushButton* SpBtn_GoEnd;
    QPushButton* SBtn_Study;
    QPushButton* SBtn_Restore;
    QPushButton* SBtn_LoadSGF;
    QPushButton* SBtn_NewGm;
    QCheckBox* ChkBox_Add;
    QLabel* Lbl_AddStn;
    QWidget* Pnl_QPIfCap_Base;
    QTextEdit* REdIf_Scl;
    QTextBrowser* WB_GMVaryMsg;
    QTableWidget* StGrid_Stmv;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RExtRoom;
    QPushButton* Btn_RMenu;
    QMenu* PopMn_GetSGF;
    QAction* Mnu_LocalSGF;
    QAction* Mnu_ServerSGF;

private:
    bool panelEvent(QObject* watched, QEvent* event);
    void ini_AllCtrls();
    QWidget* ini_BoardArea();
    QWidget* ini_BottomTools();
    QWidget* ini_RightColumn();
    void refresh_Controls();
    void after_Load();

    TKXPDQPPcHost& qphost_;
    TKXPDShowServices services_;
    std::unique_ptr<TKXPDQPStudyMnger> PdCtrl_Mnger;
    bool Is_PanelResize = false;
    // Declared last: it goes first, before what it reaches.
    std::unique_ptr<TKXPDEventHook> hook_;
};

}  // namespace draughts
