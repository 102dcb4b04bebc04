#pragma once

// The record maker room: a client-local room (number -101) in which the
// user sets up Go positions on an empty board, browses and tries records,
// and collects records into a record unit. One record is saved as an SGF
// file, the unit as a record-unit file; local files and server records are
// loaded onto the board or into the unit.

#include "CKXGoSGFMakerRMMng.h"

#include "client/room/TKXNoSchoolRoomFrame.h"

#include <memory>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QLabel;
class QTreeWidget;
class TKXQueryBoxes;

// What the room reaches of the main window beyond the frame host.
class TKXGoSGFMakerHost {
public:
    virtual ~TKXGoSGFMakerHost() = default;
    virtual TKXQueryBoxes& queryBoxes() = 0;
    // The Go record folder and the program folder.
    virtual QString recordFolder() const = 0;
    virtual QString programFolder() const = 0;
    // File dialogs with a filter "Caption(*.ext)|*.ext": the chosen paths,
    // empty when cancelled.
    virtual QString chooseSaveFile(const QString& folder, const QString& filter) = 0;
    virtual QStringList chooseOpenFiles(const QString& folder, const QString& filter) = 0;
    // The main window's server record dialog, for the room's number.
    virtual void openServRecords(qint32 rmid) = 0;
    virtual void toggleFullScreen() = 0;
};

class TFrameSGFMaker final : public TKXNoSchoolRoomFrame {
    Q_OBJECT
public:
    static constexpr qint32 kRoomNumber = -101;

    TFrameSGFMaker(TKXGoFrameHost& host, TKXGoSGFMakerHost& mkhost, TKXGoResourceMIX& resmix,
                   const TKXGoShowServices& services, QWidget* parent = nullptr);
    ~TFrameSGFMaker() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void reset_WebFont() override {}
    qint32 get_RoomType() const override { return kRmGoRecordMaker; }
    qint32 get_ChessType() const override { return 0; }
    void add_user(const TKXGoUserInfo*, bool) override {}
    void del_user(const QString&) override {}
    void update_user(const TKXGoUserInfo&) override {}
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString&) override {}
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void set_StoneSoundAffect(bool) override {}
    QString get_FrameTitleInfo() const override;

    // A server record for this room.
    void load_SingleServerSGF(const QString& qpinfo);

    // ---- controls
    void Btn_goStartClick() { Mng_LookOn->go_Start(true); }
    void Btn_goPres5Click() { Mng_LookOn->go_Pres5(); }
    void Btn_goPresClick() { Mng_LookOn->go_Pres(true); }
    void Btn_goNextClick() { Mng_LookOn->go_Next(true); }
    void Btn_goNext5Click() { Mng_LookOn->go_Next5(); }
    void Btn_goEndClick() { Mng_LookOn->go_End(); }
    void Btn_goJumpClick();
    // A mark button pressed down or released.
    void Btn_MarkToggled(QPushButton* button, bool down);
    void Btn_ClearMarkClick() { Mng_LookOn->clear_Marks(true); }
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Rbt_FirstClick(bool black);
    void Btn_ClearSGFClick();
    // A new empty board of 9, 13 or 19 lines.
    void to_ResetBoardSize(int road);
    void Btn_SaveSgfClick();
    void Btn_SaveSgfUnClick();
    void Btn_AddToSgfUnClick();
    void Btn_UpToSgfUnClick();
    void ListView_SgfUnDblClick();
    void Mnu_RmvOneSgfClick();
    void Mnu_ClrListSgfUnClick();
    void Mnu_MoveUpClick() { move_UnitRecord(-1); }
    void Mnu_MoveDownClick() { move_UnitRecord(1); }
    void Mnu_LocalSGFClick();
    void Mnu_ServerSGFClick() { mkhost_.openServRecords(kRoomNumber); }
    // The unit menu's items for the selection, as it pops up.
    void set_UnitMenuItems();
    // Chosen local files: one record onto the board, units and several
    // records into the unit.
    void load_LocalFiles(const QStringList& files);

    TKXGoSGFMakerRMMng& board() { return *Mng_LookOn; }
    const std::vector<std::unique_ptr<TKXGoSGFInfo>>& unitRecords() const { return SgfUn_List; }
    qint32 sel_SgfNum() const { return sel_sgfnum; }
    qint32 upSgf_Index() const { return upsgf_index; }
    // Selects the unit row at a 1-based position (0: none).
    void select_UnitRow(qint32 pos);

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
    QPushButton* Btn_AddBlack;
    QPushButton* Btn_AddWhite;
    QPushButton* Btn_AddCht;
    QPushButton* Btn_AddNum;
    QPushButton* Btn_ClearMark;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QRadioButton* Rbt_BKFirst;
    QRadioButton* Rbt_WTFirst;
    QPushButton* Btn_ClearSGF;
    QPushButton* Btn_ResetBoard;
    QMenu* PopMn_ReBdSize;
    QPushButton* Btn_ShowNumSt;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QGroupBox* ShpGrp_SgfInfo;
    QLineEdit* Edit_SgfName;
    QLineEdit* Edit_SgfResult;
    QPlainTextEdit* REdit_QPInfo;
    QLabel* Lbl_SgfUnCap;
    QTreeWidget* ListView_SgfUn;
    QMenu* PopMu_SgfUntOpe;
    QAction* Mnu_RmvOneSgf;
    QAction* Mnu_ClrListSgfUn;
    QAction* Mnu_MoveUp;
    QAction* N3;
    QAction* Mnu_MoveDown;
    QPushButton* Btn_OpenFile;
    QMenu* PopMn_GetSGF;
    QPushButton* Btn_AddToSgfUn;
    QPushButton* Btn_UpToSgfUn;
    QPushButton* Btn_SaveSgf;
    QPushButton* Btn_SaveSgfUn;
    QPushButton* Btn_RExtRoom;

private:
    void ini_AllCtrls();
    QWidget* ini_ToolBar();
    QWidget* ini_RightColumn();
    void ini_Menus();
    void set_BtnStates();
    void show_SGFInfo();
    // Asks when the name or the result is empty: false to cancel.
    bool chk_NameAndResult();
    // A new record of the board for the unit, with the typed name and result.
    std::unique_ptr<TKXGoSGFInfo> new_UnitRecord() const;
    void append_UnitRecord(std::unique_ptr<TKXGoSGFInfo> record);
    void set_RowTexts(qint32 pos, const TKXGoSGFInfo& record);
    void renumber_Rows();
    void move_UnitRecord(int step);
    void append_UnitFile(const QString& fname);
    // Writes a text as UTF-8 with a byte-order mark under a free name.
    void save_Text(const QString& chosen, const QString& ext, const QString& content);
    QString self_Folder() const;

    TKXGoSGFMakerHost& mkhost_;
    std::unique_ptr<TKXGoSGFMakerRMMng> Mng_LookOn;
    std::vector<std::unique_ptr<TKXGoSGFInfo>> SgfUn_List;
    qint32 sel_sgfnum = -1;
    qint32 upsgf_index = -1;
};
