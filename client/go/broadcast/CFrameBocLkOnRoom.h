#pragma once

// The room in which a user watches a Go broadcast: the big board shows the
// commentator's board (the game's latest position, the commentator's
// browsing or study) or the watcher's own browsing; a small board follows
// the relayed game (hidden at first); the game tab holds the commentary of
// the move shown, the navigation buttons, the commentator's line, the users
// and the chat; the second tab the players and the game's information.

#include "TKXGoBocRoomFrame.h"
#include "TKXGoBocRoomHost.h"

#include "client/go/CKXGoBoard.h"
#include "client/protocol/GoBroadcastTargets.h"

#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class TDialogOrbitJudgeShow;
class TKXGoBocLkOnMng;
class TKXGoBocSmallBdMng;
class TKXBocRoomMenus;
class TKXGoSGFInfo;
struct TKXUiContext;

// What the watching room reaches of the main window beyond the broadcast
// rooms' services. The main window implements it; tests give their own.
class TKXGoBocLkOnHost {
public:
    virtual ~TKXGoBocLkOnHost() = default;
    // The rule parameter pmt_boc_sstdy: the commentator's board actions are shown.
    virtual bool pmt_boc_sstdy() const = 0;
    // The study window on a record, at a move index.
    virtual void toShowStudyDlg_GoAt(const QString& sgf, qint32 roomid, qint32 jumpidx, bool candgm) = 0;
};

class TFrameBocLkOnRoom final : public TKXGoBocRoomFrame, public TKXGoBocLookOnTarget {
    Q_OBJECT
public:
    TFrameBocLkOnRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                      TKXGoBocRoomHost& bocHost, TKXGoBocLkOnHost& lkonHost, QWidget* parent = nullptr);
    ~TFrameBocLkOnRoom() override;

    // ---- the frame
    qint32 get_RoomType() const override { return kRmBocLookOn; }
    void set_RoomNum(qint32 roomnum) override;
    void exit_Room() override;
    QString get_FrameTitleInfo() const override;

    // ---- the relayed game and the commentator (the Go handler)
    void ini_FstSetInfo(const GoBocOpening& opening) override;
    void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) override;
    void ntRc_BC_GoStone(qint32 px, qint32 py, qint32 col) override;
    void ntRc_BC_AddMark(qint32 px, qint32 py, QChar addchr) override;
    void ntRc_BC_ClrMark() override;
    void ntRc_BC_Pres(qint32 mngstidx) override;
    void ntRc_BC_Pres5(qint32 mngstidx) override;
    void ntRc_BC_Start() override;
    void ntRc_BC_Next(qint32 mngstidx) override;
    void ntRc_BC_Next5(qint32 mngstidx) override;
    void ntRc_BC_End(qint32 mngstidx) override;
    void ntRc_BC_ToNum(qint32 num) override;
    void ntRc_BC_extRmBocPause() override;
    void ntRc_BC_extRmBocOver() override;
    void ntRc_BC_UsCminCtnMng(const QString& usid) override;

    // ---- the room's own operations
    // Own browsing, and back to the commentator's board.
    void enter_OwnBrowse();
    void leave_OwnBrowse();
    void upd_BocCtrlState() override;

    // ---- control events
    void Btn_goJumpClick();
    void Btn_RMenuClick();
    void Btn_RStudyClick();
    void Mnu_RmNotRmdClick();
    void show_SmallBoard(bool show);

    TKXGoBocLkOnMng& Boc_BdMng() const { return *Boc_BdMng_; }

    // ---- controls
    QWidget* Panel_LeftBase;
    QWidget* Panel_LftTopBase;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;
    QWidget* Panel_RightBase;
    QWidget* Panel_BocBdBase;
    QWidget* Panel_BocBd;
    QTabWidget* PageControl1;
    QWidget* TbSht_GM;
    QWidget* TbSht_GmInfo;
    QWidget* Panel_LBTlsBase;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QLineEdit* Edit_GoJump;
    QPushButton* Btn_goJump;
    QPushButton* Btn_RefreshWithRmOwner;
    QLabel* Label_BocMngUserInfo;
    QWidget* Panel_Bet;
    QWidget* Split_Bet;
    QLabel* Image_BKFace;
    QLabel* ImgStone_F;
    QLabel* Image_WTFace;
    QLabel* ImgStone_S;
    QPushButton* Btn_ROrbit;
    QPushButton* Btn_RShowNum;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QMenu* PMnu_RmMenu;
    QAction* Mnu_ShowSmallBD;
    QAction* Mnu_HideSmallBD;
    QAction* Mnu_RmNotRmd;
    QMenu* PMnu_BocStatus;
    QAction* Mnu_SynVRGm;
    QAction* Mnu_QPStudy;
    QMenu* R_UsOptMenu;
    QMenu* Menu_CallMng;
    QAction* Menu_RmImpolite;
    QAction* Menu_SaveSGF;

protected:
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override;
    TKXGoBocFollowMng& bigBoard() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ini_AllCtrls();
    QWidget* ini_GameTab();
    QWidget* ini_InfoTab();
    void ini_Menus();
    void ini_FrameLook();
    void leave_Commentator();
    // A commentator's board action, when they are shown: the pane follows
    // a returned index of 0 or more.
    void follow_Commentator(int stidx);
    // The own browsing's steps: the pane follows the index reached.
    void cli_Step(int stidx);
    void place_EdgeButtons();

    TKXGoBocLkOnHost& lkonHost_;
    std::unique_ptr<TKXGoBocLkOnMng> Boc_BdMng_;
    TKXBocRoomMenus* roomMenus_ = nullptr;
};
