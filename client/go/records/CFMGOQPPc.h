#pragma once

// The record viewing room: a client-local room (number -102) in which one
// Go record at a time is browsed move by move, tried out and estimated.
// Records come from a local SGF file or from the server through the room's
// own record dialog; relayed and broadcast records bring commentary
// diagrams that a pane lists for the move on the board.

#include "CDialogServSGF.h"
#include "TKXGoRecordRoomHost.h"

#include "client/go/CKXGoLookOnStudyMng.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <memory>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TKXRecordPane;
class WebPane;

// What the room reaches of the main window beyond the frame host.
class TKXGoQPPcHost : public TKXGoServSGFHost, public TKXGoRecordRoomHost {
public:
    virtual TKXQueryBoxes& queryBoxes() = 0;
    virtual QString recordFolder() const = 0;
    // The open-file dialog: the chosen path, empty when cancelled.
    virtual QString chooseOpenFile(const QString& folder, const QString& filter) = 0;
};

class TFMGOQPPc final : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNumber = -102;

    TFMGOQPPc(TKXGoFrameHost& host, TKXGoQPPcHost& qphost, TKXGoResourceMIX& resmix, const TKXGoShowServices& services,
              QWidget* parent = nullptr);
    ~TFMGOQPPc() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmRecordView; }
    qint32 get_ChessType() const override { return 0; }
    void update_user(const TKXGoUserInfo&) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override;

    // ---- answers to the room's record dialog
    void rec_ZKGmQPListInfo(const QString& usid, const GoSgfList& list);
    void rec_VRGmQPListInfo(const GoVRGmQPList& list);
    void rec_BocQPListInfo(const GoVRGmQPList& list);
    void rec_ZKGmQPInfo(const QString& qpinfo);
    void rec_VRGmQPInfo(const QString& qpinfo, const GoDiagramList& dgms);
    void rec_BocQPInfo(const QString& qpinfo, const GoDiagramList& dgms) { rec_VRGmQPInfo(qpinfo, dgms); }

    // ---- controls
    void Btn_goStartClick();
    void Btn_goPres5Click();
    void Btn_goPresClick();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_goJumpClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ROrbitClick();
    void Btn_RStudyClick();
    void Btn_RShowNumClick() { Mng_QPPC->to_paintNum(); }
    void Btn_ShowCodPClick() { Mng_QPPC->draw_boardcod(); }
    void Btn_ShowToolsClick();
    void Btn_ClrInfoClick();
    void Mnu_LocalSGFClick();
    void Mnu_ServerSGFClick();
    void show_ListDialog();
    // A local file; false when it is no record (nothing changes but the buttons).
    bool load_LocalSGF(const QString& fname);

    TKXGoLookOnStudyMng& board() { return *Mng_QPPC; }
    TDialogServSGF& recordDialog() { return *dlg_qplist; }
    bool isBroadcastRecord() const { return is_bocqp; }
    qint32 paneMove() const { return Now_StIdx; }

    QWidget* Panel_Board;
    QWidget* Panel_Tools;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QPushButton* Btn_goJump;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QPushButton* Btn_LoadSGF;
    QPushButton* Btn_ShowTools;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ROrbit;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QPlainTextEdit* Memo_QPInfo;
    QPushButton* Btn_ClrInfo;
    WebPane* WB_GMVaryMsg;
    QMenu* PopMn_GetSGF;

private:
    void ini_AllCtrls();
    void set_BtnStates();
    void loaded_Record();
    void add_InfoLines(const QStringList& lines);
    // Brings the diagram pane to a move (relayed and broadcast records only).
    void show_PaneMove(qint32 stidx);

    TKXGoQPPcHost& qphost_;
    std::unique_ptr<TKXGoLookOnStudyMng> Mng_QPPC;
    std::unique_ptr<TDialogServSGF> dlg_qplist;
    TKXRecordPane* pane_;
    TXSmcDgmBocListMng ScmDgm_BOC;
    qint32 Now_StIdx = -1;
    bool is_bocqp = false;
    QString loadedText_;
};
