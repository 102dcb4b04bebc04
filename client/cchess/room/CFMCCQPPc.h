#pragma once

// The Chinese chess record-viewing room: one record at a time, from a file
// or from the server record list, stepped through move by move, with study
// from any position. Relayed and broadcast records bring commentary
// diagrams, shown beside the board for the move on display. The room lives
// only on the client (room -202); its list dialog asks the server.

#include "client/cchess/CDlgCChsSvQPList.h"
#include "client/cchess/CKXCCQPStudyMng.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/room/TKXNoSchoolRoomFrame.h"

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QTextEdit;
class TKXGoSoundOutput;
class TKXQueryBoxes;
class TKXRecordPane;
class WebPane;
struct TKXUiContext;

namespace cchess {

// What the room reaches of the main window.
class TKXCCQPPcHost : public TKXCChsSvQPListHost {
public:
    virtual const TKXUiContext& uiContext() const = 0;
    virtual TKXQueryBoxes& queryBoxes() = 0;
    virtual TKXGoResourceMIX& resMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    virtual TKXCCQiPu::LevelName levelName() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // The chosen record file, empty when cancelled.
    virtual QString chooseRecordFile() = 0;
    // The study window on a record text at a move, or on a diagram (of room -202).
    virtual void toShowStudyDlg_CC(const QString& qpinfo, qint32 jumpstidx) = 0;
    virtual void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    // The program font when pages are to use it, else empty.
    virtual QString webFontFamily() const = 0;
    // The main window's caption follows the loaded record.
    virtual void refreshCaption() = 0;
};

class TFMCCQPPc final : public TKXNoSchoolRoomFrame, private TKXCCStudyHost {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNum = TKXCCQPStudyMng::kRoomRecordView;
    static constexpr qint32 kChessType = 1;

    TFMCCQPPc(TKXGoFrameHost& host, TKXCCQPPcHost& qphost, QWidget* parent = nullptr);
    ~TFMCCQPPc() override;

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
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override;

    // ---- the list answers
    void rec_ZKGmQPListInfo(const QString& usid, const QList<KXCChsQPList_Info>& list);
    void rec_VRGmQPListInfo(const QList<KXCCVRGmQPList_Info>& list);
    void rec_BocQPListInfo(const QList<KXCCVRGmQPList_Info>& list);
    void rec_ZKGmQPInfo(const QString& qpinfo);
    void rec_VRGmQPInfo(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);
    void rec_BocQPInfo(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);

    // ---- own operations
    void toShow_QPStdStpNote(const QString& text);
    void load_LocalQPFile();
    void show_ServerList();
    void show_QPStudyDlg();
    // The diagram of the move on display with this id, in the study window.
    void Show_BocScmDgmDlg(const QString& id);
    void add_QPInfoLines(const QStringList& lines);
    void set_OpeBtnsByMode();
    void Btn_ShowToolsClick();
    void Btn_TrsBoardClick();

    TKXCCQPStudyMng& manager() { return *Mng_QPPC; }
    TDlgCChsSvQPList& recordDialog() { return *dlg_qplist; }
    QMenu& popMenu() { return *PopMn_GetSGF; }
    // The move index whose diagrams the pane shows, and their count.
    qint32 nowStIdx() const { return Now_StIdx; }
    qsizetype diagramsShown() const;

    // ---- controls
    QWidget* Panel_BDBase;
    QPushButton* Btn_ShowTools;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_TrsBoard;
    QWidget* Panel_Bottom;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QPushButton* Btn_LoadSGF;
    QPushButton* Btn_ClrInfo;
    QTextEdit* Memo_QPInfo;
    WebPane* WB_GMVaryMsg;
    QPushButton* Btn_RExtRoom;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RStudy;
    QMenu* PopMn_GetSGF;
    QAction* Mnu_LocalSGF;
    QAction* Mnu_ServerSGF;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- TKXCCStudyHost
    void Show_KXFMsgDlg(const QString& text) override;
    QString ownUserId() const override { return qphost_.ownUserId(); }
    void toShow_QPStdStpNote(qint32, const QString& text) override { toShow_QPStdStpNote(text); }

    QWidget* ini_BoardArea();
    QWidget* ini_BottomTools();
    QWidget* ini_RightColumn();
    using Step = bool (qpstudy::TKXQPStudyBoard::*)();
    void step(Step move, bool onlyInRecord);
    void after_Load(bool loaded);
    void load_WithDiagrams(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);
    // The diagrams of a move index in the diagram pane.
    void set_NowStIdx(qint32 index);

    TKXCCQPPcHost& qphost_;
    std::unique_ptr<TKXCCQPStudyMng> Mng_QPPC;
    std::unique_ptr<TDlgCChsSvQPList> dlg_qplist;
    TKXRecordPane* pane_;
    // The commentary diagrams of the loaded record, by move index.
    TXSmcDgmBocListMng ScmDgm_BOC;
    qint32 Now_StIdx = 0;
    bool is_bocqp = false;
    bool Is_PanelResize = false;
};

}  // namespace cchess
