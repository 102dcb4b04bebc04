#pragma once

// What the Chinese chess commentator's and watchers' broadcast rooms share
// besides the social side of every broadcast room: the big board's panel
// with its coordinates and full-screen buttons, the small board that
// follows the relayed game, the game tab (the commentator's line, the
// commentary, the navigation buttons, the users and the chat), the
// information tab, the tool row with the study window, the room menu and
// leaving, and the relayed game's information, title, result and record.
// Each room adds its big board and what its tool strip holds.

#include "CFrameCCHSVRGMRm.h"

#include "client/protocol/CChsBroadcastTargets.h"
#include "client/room/TKXBocSocialRoomFrame.h"

#include "client/room/TKXBoardEdgeButtons.h"

#include <memory>

class QLabel;
class QTabWidget;
class QVBoxLayout;
class TKXBocRoomMenus;

namespace cchess {
class TKXCCQiPu;
class TKXCCShowManagerInterface;
class TKXCCSmallBDMng;
}

// What a Chinese chess broadcast room reaches of the main window beyond the
// relay room's services.
class TKXCChsBocRoomHost : public TKXCChsRelayRoomHost {
public:
    // The rule parameter pmt_boc_sstdy: the commentator's board actions are shown.
    virtual bool pmt_boc_sstdy() const = 0;
    // The study window on a broadcast's record at a move index (at its end
    // for a negative index); candgm: diagrams may be sent from it.
    virtual void toShowStudyDlgBoc_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 jumpstidx, bool candgm) = 0;
    // A manager withdraws the recommendation of a broadcast of a relay room.
    virtual void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) = 0;
    // Where records are saved, and the file name the user chooses (empty: none).
    virtual QString recordsFolder() const = 0;
    virtual QString chooseSaveFile(const QString& proposedPath, const QString& filter) = 0;
};

class TKXCCBocRoomFrame : public TKXBocSocialRoomFrame,
                          public cchess::TKXCChsFrameTarget,
                          public virtual cchess::TKXCCBocGameTarget {
    Q_OBJECT
public:
    // The navigation buttons in their order.
    enum Step { kStart, kPres5, kPres, kNext, kNext5, kEnd, kStepCount };

    TKXCCBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                      TKXCChsBocRoomHost& bocHost, QWidget* parent = nullptr);
    ~TKXCCBocRoomFrame() override;

    // ---- the frame
    qint32 get_RoomNum() const override { return TKXBocSocialRoomFrame::get_RoomNum(); }
    qint32 get_ChessType() const override { return TKXBocSocialRoomFrame::get_ChessType(); }
    void add_ChatMsg(const QString& html) override { TKXBocSocialRoomFrame::add_ChatMsg(html); }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) override { add_UserDgm(dgminfo); }
    void set_RoomNum(qint32 roomnum) override;
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_StoneSoundAffect(bool issd) override;
    // The room, the game's name, the players (red first) and the result.
    QString get_FrameTitleInfo() const override;

    // ---- the relayed game
    void ntRc_GmInfoChg(const cchess::KXCC_GAMEINFO& gminfo) override;
    void ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) override;
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) override { add_BocDgm(dgminfo); }

    const cchess::KXCC_GAMEINFO& Boc_GmInfo() const { return gmInfo_; }
    qint32 gm_now_mode() const { return gmMode_; }

    // ---- the small board, the record and the menus
    cchess::TKXCCSmallBDMng& Mng_Small() const { return *Mng_Small_; }
    void show_SmallBoard(bool show);
    // The relayed game so far with its header; null before its first move.
    std::unique_ptr<cchess::TKXCCQiPu> live_Record() const;
    // The relayed game in the study window; nothing before its first move.
    void Btn_RStudyClick();
    void Btn_RMenuClick();
    void Menu_SaveSGFClick();
    TKXBocRoomMenus& roomMenus() const { return *roomMenus_; }

    // ---- controls
    QWidget* Panel_LeftBase;
    QWidget* Panel_RightBase;
    QTabWidget* PageControl1;
    QLabel* Label_BocMngUserInfo;
    QWidget* Panel_LBTlsBase;
    QPushButton* Btn_goStart;
    QPushButton* Btn_goPres5;
    QPushButton* Btn_goPres;
    QPushButton* Btn_goNext;
    QPushButton* Btn_goNext5;
    QPushButton* Btn_goEnd;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QWidget* Panel_VRRmBase;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_FullScreenP;

protected:
    TKXCChsBocRoomHost& bocHost() const { return bocHost_; }
    // The room's big board.
    virtual cchess::TKXCCShowManagerInterface& bigBoard() const = 0;
    // A navigation button: the index reached, or -1.
    virtual qint32 do_Step(Step step) = 0;
    // The rows of the tool strip below the commentary (the navigation first).
    QVBoxLayout& toolRows() const { return *toolRows_; }
    // The tool row under the tabs (the exit button last).
    QHBoxLayout& toolButtons() const { return *toolButtons_; }
    // What every opening sets: the rooms, the game's state and information
    // and the commentary diagrams; whether the game started.
    bool ini_Opening(const cchess::TKXCCBocOpening& opening);
    // A step that reached a move index: the commentary follows it.
    void follow_Index(qint32 stidx);
    void set_GameMode(qint32 mode) { gmMode_ = mode; }
    // The move index the study window opens the relayed game at (-1: its end).
    virtual qint32 study_JumpIndex() const { return -1; }
    // The relayed game's start, moves and take-backs on the small board.
    void live_Start();
    void live_Move(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void live_Regret();

private:
    void ini_AllCtrls();
    QWidget* ini_GameTab();
    QWidget* ini_InfoTab();
    void show_GmInfoLines();
    void ini_SmallBoard();
    void ini_RoomMenus();

    TKXCChsBocRoomHost& bocHost_;
    cchess::KXCC_GAMEINFO gmInfo_;
    qint32 gmMode_ = 0;
    QVBoxLayout* toolRows_ = nullptr;
    QHBoxLayout* toolButtons_ = nullptr;
    boardedge::BoardButtons edgeButtons_{};
    std::unique_ptr<cchess::TKXCCSmallBDMng> Mng_Small_;
    TKXBocRoomMenus* roomMenus_ = nullptr;
};
