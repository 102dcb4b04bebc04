#pragma once

// The broadcast rooms of both chess games, over a game's description G:
// what the commentator's and the watchers' rooms share besides the social
// side of every broadcast room (the big board's panel with its coordinates
// and full-screen buttons, the small board that follows the relayed game,
// the game tab with the commentator's line, the commentary, the navigation
// buttons, the users and the chat, the information tab, the tool row with
// the study window, the room menu, the relayed game's information, title,
// result and record), then the watchers' room and the commentator's room.
//
// G names the game's types (Move, GameInfo, Opening, Record, Board,
// SmallBoard, LkOnBoard, CommentBoard, MngSender, Host, Bean and the
// handler's targets) and its small differences (see CChsBocGame.h and
// IChsBocGame.h). The member definitions are in TKXChsBocRoomFrameImpl.h,
// instantiated once per game.

#include "client/room/TKXBocSocialRoomFrame.h"
#include "client/room/TKXBoardEdgeButtons.h"

#include <initializer_list>
#include <memory>

class ImageControl;
class QAction;
class QCheckBox;
class QHBoxLayout;
class QMenu;
class QTabWidget;
class QVBoxLayout;
class TKXBocRoomMenus;
class TKXImgGdiBitBtn;

// One player's line in the room's game information.
struct TKXChsBocSide {
    const char* key;
    QString name;
    QString level;
};

template <class G>
class TKXChsBocRoomFrame : public TKXBocSocialRoomFrame, public virtual G::FrameTarget, public virtual G::GameTarget {
public:
    using Move = typename G::Move;
    using GameInfo = typename G::GameInfo;
    using Opening = typename G::Opening;
    using Record = typename G::Record;
    using Host = typename G::Host;

    // The navigation buttons in their order.
    enum Step { kStart, kPres5, kPres, kNext, kNext5, kEnd, kStepCount };

    TKXChsBocRoomFrame(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost, Host& bocHost,
                       QWidget* parent = nullptr);
    ~TKXChsBocRoomFrame() override;

    // ---- the frame
    qint32 get_RoomNum() const override { return TKXBocSocialRoomFrame::get_RoomNum(); }
    qint32 get_ChessType() const override { return TKXBocSocialRoomFrame::get_ChessType(); }
    void add_ChatMsg(const QString& html) override { TKXBocSocialRoomFrame::add_ChatMsg(html); }
    void rec_ScmDgmByUser(const TKXOrvanSmcDgm& dgminfo) override { add_UserDgm(dgminfo); }
    void set_RoomNum(qint32 roomnum) override;
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    void set_StoneSoundAffect(bool issd) override;
    // The room, the game's name, the players and the result.
    QString get_FrameTitleInfo() const override;

    // ---- the relayed game
    void ntRc_GmInfoChg(const GameInfo& gminfo) override;
    void ntRc_GmOver(const QString& gmrst, const QString& gmotherinfo) override;
    void rec_ScmDgmByBoc(const TKXOrvanSmcDgm& dgminfo) override { add_BocDgm(dgminfo); }

    const GameInfo& Boc_GmInfo() const { return gmInfo_; }
    qint32 gm_now_mode() const { return gmMode_; }

    // ---- the small board, the record and the menus
    typename G::SmallBoard& Mng_Small() const { return *Mng_Small_; }
    void show_SmallBoard(bool show);
    // The relayed game so far with its header; null before its first move.
    std::unique_ptr<Record> live_Record() const;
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
    // The information tab's faces and piece icons of the two sides.
    QLabel* Image_BKFace = nullptr;
    QLabel* Image_FstFace = nullptr;  // Image_RDFace or Image_WTFace
    QLabel* ImgStone_F = nullptr;
    QLabel* ImgStone_S = nullptr;
    // The information tab's players' panel over its background picture.
    QWidget* Panel_GMInfoTop = nullptr;
    ImageControl* Image_CompUserBase = nullptr;
    QWidget* Panel_LBTlsBase;
    // The room's bet strip under the game tab; shown while the room takes bets.
    QWidget* Split_Bet;
    QWidget* Panel_Bet;
    TKXImgGdiBitBtn* Btn_goStart;
    TKXImgGdiBitBtn* Btn_goPres5;
    TKXImgGdiBitBtn* Btn_goPres;
    TKXImgGdiBitBtn* Btn_goNext;
    TKXImgGdiBitBtn* Btn_goNext5;
    TKXImgGdiBitBtn* Btn_goEnd;
    QPushButton* Btn_RStudy;
    QPushButton* Btn_RMenu;
    QPushButton* Btn_RExtRoom;
    QWidget* Panel_VRRmBase;
    TKXImgGdiBitBtn* Btn_ShowCodP;
    TKXImgGdiBitBtn* Btn_FullScreenP;

protected:
    Host& bocHost() const { return bocHost_; }
    // The room's big board.
    virtual typename G::Board& bigBoard() const = 0;
    // A navigation button: the index reached, or -1.
    virtual qint32 do_Step(Step step) = 0;
    // The rows of the tool strip below the commentary (the navigation first).
    QVBoxLayout& toolRows() const { return *toolRows_; }
    // The left part: the big board's panel, and what stands under it.
    QVBoxLayout& leftColumn() const { return *leftColumn_; }
    // What every opening sets: the rooms, the game's state and information
    // and the commentary diagrams; whether the game started.
    bool ini_Opening(const Opening& opening);
    // A small skinned button of the room in the normal font.
    TKXImgGdiBitBtn* small_Button(QWidget& parent, const char* name, const QString& hint, boardedge::SmallSkin kind,
                                  boardedge::SmallLook look) const;
    // A picture of the skin's background list tiled under all of a panel's
    // children at the panel's size; the buttons given paint over it.
    ImageControl* ini_BackPicture(QWidget& panel, const char* name, int picture,
                                  std::initializer_list<TKXImgGdiBitBtn*> over = {});
    // A step that reached a move index: the commentary follows it.
    void follow_Index(qint32 stidx);
    void set_GameMode(qint32 mode) { gmMode_ = mode; }
    // The move index the study window opens the relayed game at (-1: its end).
    virtual qint32 study_JumpIndex() const { return -1; }
    // The relayed game's start, moves and take-backs on the small board.
    void live_Start();
    void live_Move(const Move& move);
    void live_Regret();
    // The commentator's line: "主讲" with the nick and, where given, the level.
    QString commentator_Line(const TKXGoUserInfo& usinfo, bool withLevel) const;

private:
    void ini_AllCtrls();
    QWidget* ini_GameTab();
    QWidget* ini_InfoTab();
    void show_GmInfoLines();
    void ini_Pictures();
    void ini_SmallBoard();
    void ini_RoomMenus();

    Host& bocHost_;
    GameInfo gmInfo_;
    qint32 gmMode_ = 0;
    QVBoxLayout* toolRows_ = nullptr;
    QVBoxLayout* leftColumn_ = nullptr;
    QHBoxLayout* toolButtons_ = nullptr;
    std::unique_ptr<typename G::SmallBoard> Mng_Small_;
    TKXBocRoomMenus* roomMenus_ = nullptr;
};

// A broadcast room with its big board B: the relayed game's start, moves
// and take-backs reach the small board and B, and the commentary follows B
// while it follows the game.
template <class G, class B>
class TKXChsBocBoardRoom : public TKXChsBocRoomFrame<G> {
public:
    using Base = TKXChsBocRoomFrame<G>;
    using typename Base::Move;
    using Board = B;

    ~TKXChsBocBoardRoom() override;

    void ntRc_GmStart() override;
    void ntRc_GmRegretOne() override;

    B& Boc_BdMng() const { return *Boc_BdMng_; }

protected:
    using Base::Base;

    // What both rooms' construction ends with: the big board in the left
    // panel, the own user in the list (as the commentator or a watcher),
    // the chat and the small board shown to the commentator.
    void ini_Room(std::unique_ptr<B> board, bool commentator);
    // What an opening ends with: the controls, and the commentary of the
    // shown move once the pane has its first page.
    void end_Opening();
    void on_GameMove(const Move& move);
    virtual void upd_BocCtrlState() = 0;

    typename G::Board& bigBoard() const override { return *Boc_BdMng_; }
    qint32 shown_StIdx() const override { return Boc_BdMng_ ? Boc_BdMng_->get_IndexQPStep() : 0; }

    std::unique_ptr<B> Boc_BdMng_;
};

// The room in which a user watches a broadcast: the big board shows the
// commentator's board (the game's latest position, the commentator's
// browsing or study) or the watcher's own browsing.
template <class G>
class TKXChsBocLkOnRoom : public TKXChsBocBoardRoom<G, typename G::LkOnBoard>, public virtual G::LkOnTarget {
public:
    using Base = TKXChsBocBoardRoom<G, typename G::LkOnBoard>;
    using typename Base::Board;
    using typename Base::Move;
    using typename Base::Opening;
    using typename Base::Step;

    TKXChsBocLkOnRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                      typename G::Host& bocHost, QWidget* parent = nullptr);
    ~TKXChsBocLkOnRoom() override;

    qint32 get_RoomType() const override { return TKXGoFrameInterface::kRmBocLookOn; }
    void exit_Room() override;

    // ---- the relayed game and the commentator (the handler)
    void ini_FstSetInfo(const Opening& opening) override;
    void ntRc_BC_ChgMngMode(qint32 chgmode, qint32 stdidx) override;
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

    // ---- controls
    // The step strip's background, under the step buttons.
    ImageControl* Image_LBtmBk = nullptr;
    QPushButton* Btn_RefreshWithRmOwner;
    QMenu* PMnu_BocStatus;
    QAction* Mnu_SynVRGm;
    QAction* Mnu_QPStudy;

protected:
    // A move of the commentator's study (the game's handler calls give
    // it, and the relayed moves, in the game's own form).
    void on_StudyMove(const Move& move);

    qint32 do_Step(Step step) override;
    // Browsing alone, the study window opens where the watcher is.
    qint32 study_JumpIndex() const override;
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override;

private:
    void ini_Tools();
    void upd_BocCtrlState() override;
    void leave_Commentator();
    // The commentator's board actions, when the rule shows them.
    bool showsCommentator() const { return this->bocHost().pmt_boc_sstdy(); }

    bool broadcastOver_ = false;
};

// The commentator's broadcast room: the commentator follows the relayed
// game on the big board, browses it and studies variations with letter
// marks; every step reaches the watchers. A study is posted as a diagram
// with a note. Leaving pauses the broadcast, or ends it and deletes the room.
template <class G>
class TKXChsBocCommentRoom : public TKXChsBocBoardRoom<G, typename G::CommentBoard>,
                             public virtual G::CommentTarget,
                             protected G::MngSender {
public:
    using Base = TKXChsBocBoardRoom<G, typename G::CommentBoard>;
    using typename Base::Board;
    using typename Base::Move;
    using typename Base::Opening;
    using typename Base::Step;
    static constexpr int kMaxNote = 300;

    TKXChsBocCommentRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXGoBocSocialHost& socialHost,
                         typename G::Host& bocHost, QWidget* parent = nullptr);
    ~TKXChsBocCommentRoom() override;

    qint32 get_RoomType() const override { return TKXGoFrameInterface::kRmBocCommentator; }
    // Closing the tab pauses the broadcast.
    void exit_Room() override { extRm_BocPause(); }

    // ---- the relayed game (the handler)
    void ini_FstSetInfo(const Opening& opening) override;
    void add_userList(const QStringList& uslist) override { Base::add_userList(uslist); }

    // ---- the commentator's tools
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClrMarkClick();
    void Btn_UpChangeClick();
    void extRm_BocPause();
    void extRm_BocOver();

    // ---- controls
    // Under the big board: the navigation, the study and the note; the
    // board's tools button shows and hides it.
    QWidget* Panel_LeftBotmToolsBase;
    // The tool strip's background.
    ImageControl* Image_MnTlsBk = nullptr;
    TKXImgGdiBitBtn* Btn_ShowTools;
    QPushButton* Btn_Study;
    QPushButton* Btn_Restore;
    QCheckBox* ChkBox_Add;
    QPushButton* Btn_ClrMark;
    QPlainTextEdit* Memo_GmVaryText;
    QPushButton* Btn_UpChange;
    QMenu* PMU_ExtRm;
    QAction* Mnu_ExtMtnRm;
    QAction* Mnu_ExtDelRm;

protected:
    typename G::Bean& bean() const { return G::bean(this->bocHost()); }

    qint32 do_Step(Step step) override;
    void set_ShowUsRmOwnerInfo(const TKXGoUserInfo* usinfo) override;
    void on_BocDgmAdded() override;

    // ---- the board's steps to the watchers (the move is the game's own)
    void snd_ChgSts(qint32 nowsts, qint32 stidx) override;
    void snd_AddMark(qint32 posx, qint32 posy, const QString& admk) override;
    void snd_ClrMark() override;
    void snd_BkOne(qint32 stidx) override;
    void snd_Bk5(qint32 stidx) override;
    void snd_BkSt() override;
    void snd_GNOne(qint32 stidx) override;
    void snd_GN5(qint32 stidx) override;
    void show_Notice(const char* key) override;

private:
    void ini_Tools();
    void upd_BocCtrlState() override;
    void close_Tab();

    bool closing_ = false;
};
