#pragma once

// The commentator's broadcast room: the relayed game on a small board that
// follows the relay and on the big board where the commentator follows,
// browses or studies it; every big-board action goes to the watchers, and
// a study is posted with a note as a commentary diagram of the move index.
// A page per move index lists the commentary diagrams; a tab holds the game
// information.

#include "CKXGoBocPSDMng.h"
#include "CKXGoBocSmallBdMng.h"
#include "TKXGoBocRoomFrame.h"
#include "TKXGoBocRoomHost.h"

#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/GoBroadcastTargets.h"

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDialogOrbitJudgeShow;
class TKXBocRoomMenus;
class TKXGoSGFInfo;

class TFrameBocRoom final : public TKXGoBocRoomFrame, public TKXGoBocCommentatorTarget {
    Q_OBJECT
public:
    // The longest diagram note.
    static constexpr int kMaxNote = 300;

    TFrameBocRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                  TKXGoBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFrameBocRoom() override;

    // ---- the frame
    qint32 get_RoomType() const override { return kRmBocCommentator; }
    // Leaves pausing the broadcast.
    void exit_Room() override { extRm_BocPause(); }
    QString get_FrameTitleInfo() const override;

    // ---- what the handler calls
    void ini_FstSetInfo(const GoBocOpening& opening) override;
    void add_userList(const QStringList& uslist) override { TKXGoBocRoomFrame::add_userList(uslist); }

    // ---- the commentator's controls
    void Btn_goStartClick();
    void Btn_goPres5Click();
    void Btn_goPresClick();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_goJumpClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void ChkBox_AddClick();
    void Btn_ClrMarkClick();
    void to_uploadGMStudy();
    void Btn_ROrbitClick() { toshow_OrbitJudge(); }
    void Btn_RShowNumClick();
    void Btn_RStudyClick();
    void Btn_ShowToolsClick();
    void Btn_RMenuClick();
    void Btn_RExtRoomClick();
    void Mnu_RmNotRmdClick();
    void Menu_RmImpoliteClick();
    void show_SmallBoard(bool visible);
    // Leaving: pausing keeps the broadcast, ending deletes it.
    void extRm_BocPause();
    void extRm_BocOver();

    TKXGoBocPSDMng& Boc_BdMng() { return *Boc_BdMng_; }

    QWidget* Panel_LeftBase;
    QWidget* Panel_LftTopBase;
    QWidget* Panel_LftBtmBase;
    QWidget* Panel_LBTlsBase;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_ShowTools;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_goJump;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QCheckBox* ChkBox_Add;
    QPushButton* Btn_ClrMark;
    QLabel* Label_VryDgmNoteCap;
    QPlainTextEdit* Memo_GmVaryText;
    QPushButton* Btn_UpChange;
    QWidget* Panel_RightBase;
    QWidget* Panel_BocBdBase;
    QWidget* Panel_BocBd;
    QTabWidget* PageControl1;
    QWidget* TbSht_GM;
    QWidget* TbSht_RM;
    QWidget* TbSht_GmInfo;
    QWidget* Panel_Bet;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QPushButton* Btn_ROrbit;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_RStudy;
    QMenu* R_UsOptMenu;
    QAction* Menu_RmImpolite;
    QAction* Menu_SaveSGF;
    QMenu* PMnu_RmMenu;
    QAction* Mnu_ShowSmallBD;
    QAction* Mnu_HideSmallBD;
    QAction* Mnu_RmNotRmd;
    QMenu* PMU_ExtRm;
    QAction* Mnu_ExtMtnRm;
    QAction* Mnu_ExtDelRm;

protected:
    // The commentator is the own user: no line shows them.
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo*) override {}
    TKXGoBocFollowMng& bigBoard() const override { return *Boc_BdMng_; }
    void upd_BocCtrlState() override;
    // In a study a new diagram of the own opens the note for the next.
    void on_BocDgmAdded() override;

private:
    void ini_AllCtrls();
    QWidget* ini_ToolBar();
    QWidget* ini_RightColumn();
    void ini_Menus();
    void connect_Ctrls();
    // The check box follows whether a click puts letters.
    void sync_MarkBox();
    bool selfManagesRooms() const;
    void close_Tab();
    void placeBoardButtons();

    std::unique_ptr<TKXGoBocPSDMng> Boc_BdMng_;
    bool closing_ = false;
    TKXBocRoomMenus* roomMenus_ = nullptr;
};
