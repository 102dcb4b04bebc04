#pragma once

#include "client/dlgfrms/CKXDlgRpSkinIntface.h"
#include "CKXPDQPStudyMnger.h"
#include "TKXPDQPStudyView.h"

#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QAction;
class QTableWidget;
class QTextEdit;
class TKXImgGdiBitBtn;
class TKXOrvanSmcDgm;

namespace draughts {

// What the record study dialog reaches of the main window.
class TKXPDStudyDlgHost {
public:
    virtual ~TKXPDStudyDlgHost() = default;
    // The own user's group id (400 and above: a group).
    virtual qint32 ownGroupId() const = 0;
    // Sends a variation diagram to a room (1403) or to the hall (-1) or a group (2630).
    virtual void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) = 0;
    virtual void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) = 0;
    // The setting that pieces sound when they move (INFO_STSDAFFECT not 1).
    virtual bool stoneSoundOn() const = 0;
    // The dialog that opened this one is shown again.
    virtual void ownerReturns() = 0;
};

// The free-standing window in which a user studies a draughts record: the
// board, the move grid, the header lines, navigation, free study, a set-up
// board, a standard board, saving and opening PDN files, and sending the
// shown position as a variation diagram.
class TDlgPDQPStudy : public TKXDlgRpSkinIntface, public TKXPDQPStudyView {
    Q_OBJECT
public:
    TDlgPDQPStudy(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXPDStudyDlgHost& host,
                  const TKXPDShowServices& services, QWidget* parent = nullptr);
    ~TDlgPDQPStudy() override;

    void load_QPPdnInfo(const QString& pdstr);
    void load_QPPdnInfo(const TKXPDQiPu& qpifobj);
    void load_QPPdnInfo(const TKXOrvanSmcDgm& dgmobj);
    void set_RoomNum(qint32 rmid) { Room_Num = rmid; }
    void set_CanSdDgm(bool cansd);
    void reset_GoImg();
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    void save_QPToFile();
    void test_LoadLocalFile();
    void do_CBST_NewDftGm();
    void do_CBST_StSet();
    void doReSt_BtmTools();
    void toSndScmDgm_ToRoom();
    void toSndScmDgm_ToHall();
    void toSndScmDgm_ToGroup();

    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_SdScmDgmClick();
    void Lbl_AddStnClick();
    void Lbl_SetSoundClick();

    TKXPDQPStudyMnger& PdCtrl_Mnger() { return *PdCtrl_Mnger_; }
    // The menu of diagram destinations, for tests.
    QMenu& PopMnu_SdDgm() { return *PopMnu_SdDgm_; }

    qint32 Room_Num = -1;
    qint32 Now_QPNumID = 0;
    bool Is_CanDgmToRm = true;
    bool is_CanDgmMsg = true;

    // Read by the event filter, which the base installs before this constructor runs.
    QWidget* Pnl_LftTop_Base = nullptr;
    QWidget* Pnl_BdBase = nullptr;
    QWidget* Pnl_BdSToolBase = nullptr;
    QWidget* Pnl_BotBase = nullptr;
    QWidget* Pnl_ToolBase = nullptr;
    TKXImgGdiBitBtn* Btn_TrsBoard = nullptr;
    TKXImgGdiBitBtn* Btn_ShowCodP = nullptr;
    TKXImgGdiBitBtn* SBtn_goStart = nullptr;
    TKXImgGdiBitBtn* SBtn_goPres = nullptr;
    TKXImgGdiBitBtn* SBtn_goNext = nullptr;
    TKXImgGdiBitBtn* SBtn_goEnd = nullptr;
    TKXImgGdiBitBtn* Btn_Study = nullptr;
    TKXImgGdiBitBtn* Btn_Restore = nullptr;
    TKXImgGdiBitBtn* Btn_SaveSGF = nullptr;
    TKXImgGdiBitBtn* Btn_ClearMark = nullptr;
    TKXImgGdiBitBtn* Btn_ClearSGF = nullptr;
    TKXImgGdiBitBtn* Btn_SdScmDgm = nullptr;
    QCheckBox* ChkBox_Add = nullptr;
    QLabel* Lbl_AddStn = nullptr;
    QCheckBox* CkBox_StSound = nullptr;
    QLabel* Lbl_SetSound = nullptr;
    QLabel* Label_ScmDgm = nullptr;
    QTextEdit* REdIf_Scl;
    QTextEdit* REdt_QPInfo;
    QTableWidget* StGrid_Stmv;
    QAction* PMenu_ToRoom;
    QAction* PMenu_ToHall;
    QAction* PMenu_ToGroup;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ini_AllCtrls();
    void setStayOnTop(bool ontop);
    void refreshControls();
    void afterLoad();
    std::unique_ptr<TKXOrvanSmcDgm> diagram() const;
    TKXImgGdiBitBtn* button(QWidget* parent, const char* name, const QString& caption, int skin);

    TKXPDStudyDlgHost& host_;
    TKXPDShowServices services_;
    std::unique_ptr<TKXPDQPStudyMnger> PdCtrl_Mnger_;
    QMenu* PopMnu_SdDgm_ = nullptr;
    bool Is_PanelResize = false;
};

}  // namespace draughts
