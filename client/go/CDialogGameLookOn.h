#pragma once

// The Go watching window: a game record studied beside the room on a board
// of its own. The user browses, tries variations with trial stones and
// letters, asks for an estimate or a computer count that he corrects by
// clicking, saves the record and sends the study position as a diagram. A
// room that watches a game passes it the new moves and take-backs; the
// board follows only when the user steps onto them. The board work is
// TKXGoLookOnStudyMng's.

#include "CKXGoLookOnStudyMng.h"
#include "TKXGoWatchFollower.h"

#include "client/dlgfrms/CXPanelSkinForm.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

// What the watching window needs of the main window.
class TKXGoLookOnDlgHost {
public:
    virtual ~TKXGoLookOnDlgHost() = default;
    virtual QString ownUserId() const = 0;
    // The own user's group number (400 and more is a group).
    virtual qint32 ownGroupId() const = 0;
    // A diagram to a room, and to the hall (-1) or a group.
    virtual void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) = 0;
    virtual void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) = 0;
    virtual void Show_KXFMsgDlg(const QString& text) = 0;
    virtual QString recordFolder() const = 0;
    // The save dialog: the chosen path, empty when cancelled.
    virtual QString chooseSaveFile(const QString& folder, const QString& proposedName, const QString& filter) = 0;
};

class TDialogGameLookOn final : public TXPanelSkinForm, public TKXGoWatchFollower {
    Q_OBJECT
public:
    TDialogGameLookOn(TKXGoResourceMIX& resmix, const TKXGoShowServices& services, TKXGoLookOnDlgHost& host,
                      QObject* messageTarget, QWidget* parent = nullptr);
    ~TDialogGameLookOn() override;

    // ---- filling
    void ini_StonesInfo(const QString& sgfstring, bool jumptoend);
    void ini_StonesInfo(int gmroad, int ydsize, const QList<TKXGoStone>& stids);
    void ini_StonesInfo(const TKXOrvanSmcDgm* smcinfo);
    void set_DlgRoomNum(qint32 rmid);
    void set_CanSdDgm(bool cansd);
    void set_CanSaveSGF(bool cansave);
    void doGoJump_DxShow(qint32 toidx) { Mng_LookOn->go_ToNum(toidx); }
    // Numbers on every stone, whatever the numbers button showed before.
    void toShow_AllNum();
    void add_SGFInfo(const TKXGoSGFInfo* sgfparsInfo);
    void add_GameInfo(const QStringList& lines);

    // ---- a watched game's live record
    void doRfsh_GoStep(qint32 posx, qint32 posy, qint32 stcol) override;
    void doRfsh_RegRet() override;
    void doRfsh_BdWithRet();
    // Window message 2028: the count pane rebuilt while counting.
    void go_MarkDead(qint32 posx, qint32 posy);
    void add_CalcResultInfo();

    // ---- buttons
    void Btn_goJumpClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_OrbitClick();
    void Btn_ShowNumClick();
    void Btn_SaveSGFClick();
    void Btn_CalcStartClick();
    void Btn_CalcOverClick();
    void Btn_SdScmDgmClick();
    void choose_MarkTool(QPushButton* pressed, int markMode);
    void toSndScmDgm(qint32 dest);
    void set_ButtonStates();

    TKXGoLookOnStudyMng& board() { return *Mng_LookOn; }
    qint32 room_num = -1;
    qint32 game_num = -1;
    // The record list the window was opened from: shown again, its list
    // enabled, when the window closes.
    QPointer<QWidget> ownerdlg;
    // Diagrams may be sent from this window; one to the room only while
    // Is_CanDgmToRm (a school room's own permission).
    bool is_CanDgmMsg = true;
    bool Is_CanDgmToRm = true;
    bool Is_HsRgt = false;
    qint32 Cut_RgtIdx = -1;
    qint32 sgfyd = 0;

    QWidget* Panel_TopBase;
    QPushButton* Btn_ShowCod;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_goJump;
    QPushButton* Btn_BKWTTrs;
    QPushButton* Btn_AddBlack;
    QPushButton* Btn_AddWhite;
    QPushButton* Btn_AddCht;
    QPushButton* Btn_ClearMark;
    QPushButton* Btn_CalcStart;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QPushButton* Btn_Orbit;
    QPushButton* Btn_ShowNum;
    QPushButton* Btn_SaveSGF;
    QCheckBox* CkBox_StSound;
    QPushButton* Btn_CalcOver;
    QLabel* Label_InfoCap;
    QPushButton* Btn_ClrInfo;
    QPlainTextEdit* Memo_Orbit;
    QLabel* Label_ScmDgm;
    QPushButton* Btn_SdScmDgm;
    QPlainTextEdit* Memo_ScmDgm;
    QMenu* PopMnu_SdDgm;
    QAction* PMenu_ToRoom;
    QAction* PMenu_ToHall;
    QAction* PMenu_ToGroup;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString text(const char* key) const;
    void ini_AllCtrls();
    QString stoneFraction(double v) const;

    TKXGoLookOnDlgHost& host_;
    const platform::LanguageTexts& lang_;
    std::unique_ptr<TKXGoLookOnStudyMng> Mng_LookOn;
    bool numbersLaidOut_ = false;
};
