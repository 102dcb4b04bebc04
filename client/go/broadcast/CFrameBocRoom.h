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
class TKXGoSGFInfo;

class TFrameBocRoom final : public TKXGoBocRoomFrame, public TKXGoBocCommentatorTarget {
    Q_OBJECT
public:
    static constexpr int kBoardLines = 19;
    // The longest diagram note.
    static constexpr int kMaxNote = 300;

    TFrameBocRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                  TKXGoBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TFrameBocRoom() override;

    // ---- the frame
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return kRmBocCommentator; }
    void set_RoomNum(qint32 roomnum) override;
    // Leaves pausing the broadcast.
    void exit_Room() override { extRm_BocPause(); }
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;

    // ---- what the handler calls
    void ini_FstSetInfo(const GoBocOpening& opening) override;
    void add_userList(const QStringList& uslist) override { TKXGoBocRoomFrame::add_userList(uslist); }
    void ntRc_GmInfoChg(const GoBocGameHeader& gminfo) override;
    void ntRc_GmStart() override;
    void ntRc_GmGoSt(qint32 scx, qint32 scy, qint32 stcol, qint32 bklftm, qint32 bksct, qint32 wtlftm,
                     qint32 wtsct) override;
    void ntRc_GmPassOne() override;
    void ntRc_GmRegretOne() override;
    void ntRc_GmOver(const QString& ovinfo, const QString& otherinfo) override;
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) override;
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) override { add_UserDgm(dgminfo); }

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
    void Btn_ROrbitClick();
    void Btn_RShowNumClick();
    void Btn_RStudyClick();
    void Btn_ShowToolsClick();
    void Btn_RMenuClick();
    void Btn_RExtRoomClick();
    void Menu_SaveSGFClick();
    void Mnu_RmNotRmdClick();
    void Menu_RmImpoliteClick();
    void show_SmallBoard(bool visible);
    // Leaving: pausing keeps the broadcast, ending deletes it.
    void extRm_BocPause();
    void extRm_BocOver();
    void toclose_OrbitJudge();

    TKXGoBocPSDMng& Boc_BdMng() { return *Boc_BdMng_; }
    TKXGoBocSmallBdMng& Boc_SmallBdMng() { return *Boc_SmallBdMng_; }
    const KXGO_GAMEINFO& Boc_GmInfo() const { return Boc_GmInfo_; }
    const TXSmcDgmBocListMng& ScmDgm_BOC() const { return ScmDgm_BOC_; }
    qint32 Relat_RMId() const { return Relat_RMId_; }
    qint32 gm_now_mode() const { return gm_now_mode_; }
    qint32 Now_StIdx() const { return Now_StIdx_; }
    TDialogOrbitJudgeShow* orbitBox() const { return dlg_orbit; }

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
    QLabel* Label_BlackName;
    QLabel* Label_WhiteName;
    QPlainTextEdit* Memo_GmInfo;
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
    void on_BocDgmLinkClick(const QString& dgmid) override;
    void on_GmVaryPaneLoaded() override;

private:
    void ini_AllCtrls();
    QWidget* ini_ToolBar();
    QWidget* ini_RightColumn();
    void ini_Menus();
    void connect_Ctrls();
    void upd_BocCtrlState();
    // The check box follows whether a click puts letters.
    void sync_MarkBox();
    void show_BocGmInfo(const GoBocGameHeader& gminfo);
    void show_GmInfoLines();
    // The commentary page of a move index (when it is another one).
    void chg_NowStIdx(int stidx, bool isregt);
    // After a relayed event: the page follows a following big board.
    void follow_Page(bool isregt);
    // The small board's record with the game's header, null without moves.
    std::unique_ptr<TKXGoSGFInfo> gameRecord() const;
    void fill_SgfGmInfo(TKXGoSGFInfo& record) const;
    bool selfManagesRooms() const;
    void close_Tab();
    void placeBoardButtons();

    TKXGoBocRoomHost& bocHost_;
    std::unique_ptr<TKXGoBocSmallBdMng> Boc_SmallBdMng_;
    std::unique_ptr<TKXGoBocPSDMng> Boc_BdMng_;
    KXGO_GAMEINFO Boc_GmInfo_;
    qint32 Relat_RMId_ = 0;
    qint32 gm_now_mode_ = gobroadcast::kGameNotStarted;
    qint32 Now_StIdx_ = 0;
    TXSmcDgmBocListMng ScmDgm_BOC_;
    TDialogOrbitJudgeShow* dlg_orbit = nullptr;
    bool Is_FirstShow = true;
    bool closing_ = false;
};
