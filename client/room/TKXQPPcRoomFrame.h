#pragma once

// The record-viewing room of a chess game: one record at a time, from a
// file or from the server record list, stepped through move by move, with
// study from any position. Relayed and broadcast records bring commentary
// diagrams, shown beside the board for the move on display. The room lives
// only on the client; its list dialog asks the server. A game's room gives
// its board manager, its record and its list dialog.

#include "TKXNoSchoolRoomFrame.h"

#include "client/model/TKXOrvanSmcDgm.h"

class QAction;
class QMenu;
class QPushButton;
class QTextEdit;
class TKXQueryBoxes;
class TKXRecordPane;
class TKXGoResourceMIX;
class TKXImgGdiBitBtn;
class TKXSrvQPListDialog;
class WebPane;
struct TKXUiContext;

namespace qpstudy {
class TKXQPStudyBoard;
}

// What the room reaches of the main window, for every game.
class TKXQPPcRoomHost {
public:
    virtual ~TKXQPPcRoomHost() = default;
    virtual const TKXUiContext& uiContext() const = 0;
    virtual TKXQueryBoxes& queryBoxes() = 0;
    virtual bool isFullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // The chosen record file, empty when cancelled.
    virtual QString chooseRecordFile() = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    // The program font when pages are to use it, else empty.
    virtual QString webFontFamily() const = 0;
    // The main window's caption follows the loaded record.
    virtual void refreshCaption() = 0;
};

class TKXQPPcRoomFrame : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    TKXQPPcRoomFrame(TKXGoFrameHost& host, TKXQPPcRoomHost& qphost, qint32 roomNum, QWidget* parent = nullptr);
    ~TKXQPPcRoomFrame() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX&) override { resizeBoard(); }
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmRecordView; }
    // The base's ready list only: the room lists no users.
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override {
        TKXGoFrameInterface::add_user(usinfo, isroom_user);
    }
    void del_user(const QString& userid) override { TKXGoFrameInterface::del_user(userid); }
    void update_user(const TKXGoUserInfo&) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override;
    void exit_Room() override;
    void set_CanChat(bool) override {}
    QString get_FrameTitleInfo() const override;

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
    void Btn_TrsBoardClick() { flipBoard(); }

    QMenu& popMenu() { return *PopMn_GetSGF; }
    // The move index whose diagrams the pane shows, and their count.
    qint32 nowStIdx() const { return Now_StIdx; }
    qsizetype diagramsShown() const;

    // ---- controls
    QWidget* Panel_BDBase;
    TKXImgGdiBitBtn* Btn_ShowTools;
    TKXImgGdiBitBtn* Btn_ShowCodP;
    TKXImgGdiBitBtn* Btn_FullScreenP;
    TKXImgGdiBitBtn* Btn_TrsBoard;
    QWidget* Panel_Bottom;
    TKXImgGdiBitBtn* Btn_goStart;
    TKXImgGdiBitBtn* Btn_goPres5;
    TKXImgGdiBitBtn* Btn_goPres;
    TKXImgGdiBitBtn* Btn_goNext;
    TKXImgGdiBitBtn* Btn_goNext5;
    TKXImgGdiBitBtn* Btn_goEnd;
    TKXImgGdiBitBtn* Btn_Study;
    TKXImgGdiBitBtn* Btn_Restore;
    TKXImgGdiBitBtn* Btn_LoadSGF;
    TKXImgGdiBitBtn* Btn_ClrInfo;
    QTextEdit* Memo_QPInfo;
    WebPane* WB_GMVaryMsg;
    TKXImgGdiBitBtn* Btn_RExtRoom;
    TKXImgGdiBitBtn* Btn_RMenu;
    TKXImgGdiBitBtn* Btn_RStudy;
    QMenu* PopMn_GetSGF;
    QAction* Mnu_LocalSGF;
    QAction* Mnu_ServerSGF;

protected:
    // ---- the game's board, record and list
    virtual qpstudy::TKXQPStudyBoard& studyBoard() const = 0;
    virtual void resizeBoard() = 0;
    virtual void paintBoardCod() = 0;
    virtual void flipBoard() = 0;
    // Loads a record that then shows its last move; false when it does not read.
    virtual bool loadRecordFile(const QString& file) = 0;
    virtual bool loadRecordString(const QString& text) = 0;
    virtual QStringList recordInfoLines() const = 0;
    virtual QStringList recordTitleLines() const = 0;
    virtual QString recordText() const = 0;
    virtual void showStudyWindow(const QString& qpinfo, qint32 step) = 0;
    virtual void showDiagram(const TKXOrvanSmcDgm& dgm) = 0;
    virtual TKXSrvQPListDialog& listDialog() const = 0;
    // The language key of the first player's colour in the title.
    virtual const char* firstColourKey() const = 0;
    virtual QString titleEnd() const;
    // After every attempt to load a record (not a cancelled file choice).
    virtual void loadAttempted(bool loaded, bool fromServer) = 0;

    // Called by the game's constructor once its board manager and list exist.
    // After the board: the pane, the buttons' actions and the skin's pictures.
    void finish_SetUp(const TKXGoResourceMIX& mix);
    // A record from the server, without or with commentary diagrams.
    void load_ServerRecord(const QString& qpinfo);
    void load_WithDiagrams(const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);
    // A list page arrived: the list shows it.
    void list_PageArrived();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* ini_BoardArea();
    QWidget* ini_BottomTools();
    QWidget* ini_RightColumn();
    using Step = bool (qpstudy::TKXQPStudyBoard::*)();
    void step(Step move, bool onlyInRecord);
    void after_Load(bool loaded);
    // The diagrams of a move index in the diagram pane.
    void set_NowStIdx(qint32 index);

    TKXQPPcRoomHost& qphost_;
    TKXRecordPane* pane_ = nullptr;
    // The commentary diagrams of the loaded record, by move index.
    TXSmcDgmBocListMng ScmDgm_BOC;
    qint32 Now_StIdx = 0;
    bool is_bocqp = false;
    bool Is_PanelResize = false;
};
