#pragma once

// The normal draughts game room: two users play one timed game at a time on
// its board while others watch. The room keeps the seats, the rule and both
// clocks, negotiates the conditions, sends the own moves and requests
// through the draughts handler, plays received moves after checking them
// with the full rules, judges each position, and ends the game with its
// result, record and rematch question. The board is TKXPDGmPlyMnger; the
// shared play-room parts are TKXPlayRoomFrame, TKXPlayRoomState and
// TKXPlayRoomTimers.

#include "CKXPDGmPlyMnger.h"
#include "TKXPDGmRoomParts.h"

#include "client/protocol/CKXPDRoomTargets.h"
#include "client/room/TKXTwoSeatRoomFrame.h"
#include "client/room/TKXPlayRoomTimers.h"
#include "client/model/GameTypes.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TKXPDTrsBean;
class TKXGoSoundOutput;

namespace draughts {

// What the draughts game rooms need of the program beyond every play room's.
class TKXPDRoomServices {
public:
    virtual ~TKXPDRoomServices() = default;
    // The board manager's services and the play services (room finder, hall).
    virtual TKXPDShowServices showServices() = 0;
    virtual TKXPDPlayServices playServices() = 0;
    // The draughts handler the room sends through; null: nothing is sent.
    virtual TKXPDTrsBean* pdSender() = 0;
    virtual const TKXGoResourceMIX& resourceMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    // INFO_CLOSESNDSD: the clocks' second cues are silenced.
    virtual bool secondCuesSilenced() const = 0;
    // The conditions of a game between owner and challenger, shown modally:
    // 1 agreed, 2 refused, any other changed (rule then holds the conditions
    // the dialog closed with).
    // fstshow: the local user proposes first.
    virtual qint32 consultConditions(TKXPDGmRuleIf& rule, const QString& ownid, const QString& chgid, bool fstshow) = 0;
    // The game type chosen for a challenger (1 rated, 2 friendly).
    virtual qint32 chooseGameType(const TKXGoUserInfo& challenger) = 0;
    // The study window on a record (or a notice when it cannot open).
    virtual void showStudyWindow(const TKXPDQiPu& record, qint32 roomid, qint32 stidx, bool candgm, qint32 qpnum) = 0;
    // The study window on a diagram posted into a room.
    virtual void showStudyWindow(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm) = 0;
    // A user who lost the connection leaves the hall's online list.
    virtual void removeOnlineUser(const QString& usid) = 0;
};

// End code of a position after a move: 0 none, 1 white won, 2 black won,
// 3 drawn by a draw rule.
qint32 positionEndCode(qint32 boardResult);

class TFmPDZKNmGmPlayRm final : public TKXTwoSeatRoomFrame,
                                public TKXPDNmGmRoomTarget,
                                public TKXPDGmRoomParts,
                                private TKXPlayRoomTimersHost {
    Q_OBJECT
public:
    static constexpr qint32 kChessType = kChessTypeDraughts;
    static constexpr qint32 kMaxDrawOffers = TKXPlayRoomState::kMaxDrawOffers;

    TFmPDZKNmGmPlayRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                      QWidget* parent = nullptr);
    ~TFmPDZKNmGmPlayRm() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override;
    qint32 get_ChessType() const override { return kChessType; }
    qint32 get_RoomNum() const override { return Room_Num; }
    void set_RoomNum(qint32 roomnum) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    void add_ChatMsg(const QString& html) override { TKXPlayRoomFrame::add_ChatMsg(html); }
    void update_user(const TKXGoUserInfo& usinfo) override { TKXPlayRoomFrame::update_user(usinfo); }
    void set_CanChat(bool canchat) override { TKXPlayRoomFrame::set_CanChat(canchat); }
    void exit_Room() override;
    void del_user(const QString& userid) override;
    void doRec_UsOwnerId(const QString& usid) override { TKXTwoSeatRoomFrame::doRec_UsOwnerId(usid); }
    void dRec_GmRdyCnl(const QString& usid, bool isrdy) override { TKXPlayRoomFrame::dRec_GmRdyCnl(usid, isrdy); }
    void dRec_GmRdyCnl_Err(qint32 errcode) override { TKXPlayRoomFrame::dRec_GmRdyCnl_Err(errcode); }
    void dRec_UsRdyIf(const QStringList& usrdlst) override { TKXPlayRoomFrame::dRec_UsRdyIf(usrdlst); }
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override;
    bool can_CallManager() const override;

    // ---- play-room base
    bool is_InGaming() const override { return is_SelfPlayGming(); }
    qint32 get_GameStones() const override { return PdCtrl_Mnger->get_NowStCount(); }
    bool is_LkOnInGming() const override { return is_InGmPlaying(); }

    // ---- queries
    bool is_InGmPlaying() const { return Status_CntGm == PD_GMSTS_PLAYING; }
    bool is_SelfPlayGming() const override;
    QString firstUserId() const override { return GmUserObj_Fst.user_id; }

    // ---- entry points of the handler
    using TKXPlayRoomFrame::set_RdyBtns;
    void set_RdyBtns(bool canrdy, bool isenb, bool isvisb) override;
    void ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) override;
    void ini_RmInfo_InGmOrNt(qint32 rmid, qint32 rmstus, const QString& ownusid, const QString& chgusid,
                             const QString& adusid, const QString& fstusnk, qint32 fstuslev, const QString& sctusnk,
                             qint32 sctuslev, bool ownisfst, qint32 fstuslftm, qint32 sctuslftm, qint32 stdyidx,
                             const QString& ovrst, const TKXPDGmRuleIf& gmruif, const QStringList& rmuslist,
                             const QStringList& gmstrec, const QStringList& studyrec) override;
    void ini_RmInfo_DsNtBack(qint32 rmid, qint32 wtlftm, qint32 bklftm, const QString& ownusid, const QString& chgusid,
                             bool ownerisfst, qint32 sfregct, qint32 sfstoffct, const TKXPDGmRuleIf& gmruif,
                             const QStringList& strec, const QStringList& rmuslist) override;
    void doGm_Start(const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj) override;
    void doGm_GoStn_Self() override;
    void doGm_GoStn_Other(const QString& pdnstr, qint32 lftm) override;
    void doGm_Over(const QString& requsid, const QString& ovrst) override;
    void doGm_RegSt_RecAp(const QString& usid) override;
    void doGm_RegSt_RecRst(const QString& usid, bool isagree) override;
    void doGm_GmToEq_RecAp(const QString& usid) override;
    void doGm_GmToEq_RecRst(const QString& usid, bool isagree) override;
    void doNt_Rec_ReGmNo(const QString& usid) override;
    void dts_GmUsComBack(const QString& usid, bool fstisdcnet, bool sctisdcnet, qint32 fstlftm, qint32 sctlftm,
                         qint32 fstdsct, qint32 sctdsct, qint32 actvus) override;
    void dts_SOneDisConnect(const QString& usid, const QString& usnick) override;
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override;
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override {
        services_.showStudyWindow(dgm, get_RoomNum(), is_CanDgmMsg);
    }
    void dNtRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) override;
    void dNtRec_NGm_ConsultRst(qint32 ctrst) override;

    // ---- the game
    // The conditions dialog, once the received message being handled has
    // been handled (the room may be gone by then).
    void dtsDlg_Consult(const TKXPDGmRuleIf& gmruif, bool fstshow);
    void consult_Now(const TKXPDGmRuleIf& gmruif, bool fstshow);
    void doGm_RegSt_Apply();
    void doGm_doReg_St();
    void watch_Paused(bool paused);
    void doGm_GmToEq_Apply();
    void dts_SfGmOver_Snd();
    void to_CloseRoom() { Btn_RExtRoomClick(); }
    void gm_UserDisNet(bool sfjdg);
    void set_ButtonOpe() override;
    void setSkin_IsLkOn(bool islkon);
    void set_BtmToolsVisible(bool visible);
    // The board tools show the skin's tool pictures.
    void picture_BoardTools();
    void crt_StudyWindow();

    // ---- state (read by tests and the main window)
    TKXPDGmPlyMnger& manager() { return *PdCtrl_Mnger; }
    const TKXPDGmPlyMnger& manager() const { return *PdCtrl_Mnger; }
    const TKXPDGmRuleIf& rule() const { return GM_RuleInfo; }
    const TKXPlayRoomTimers& timers() const { return *timers_; }
    qint32 drawOffersMade() const { return playState().drawOffers(); }
    qint32 takeBacksLeft() const { return playState().takeBacksLeft(); }

    // ---- controls
    QWidget* Pnl_Lft_TopBase;
    QWidget* Pnl_BdBase;
    QWidget* Pnl_BdSToolBase;
    QPushButton* Btn_FullScreenP;
    QPushButton* Btn_ShowCodP;
    QPushButton* Btn_ShowTools;
    QPushButton* Btn_TrsBoard;
    QWidget* Pnl_Lft_BtmBase;
    QWidget* Pnl_PlayTools;
    QWidget* Pnl_LkOnTools;
    QPushButton* Btn_Regret;
    QPushButton* Btn_StandOff;
    QPushButton* Btn_ToLoss;
    QPushButton* Btn_BgDiscuss;
    QPushButton* Btn_RStudy;
    QPushButton* SBtn_goStart;
    QPushButton* SBtn_goPres;
    QPushButton* SBtn_goNext;
    QPushButton* SBtn_goEnd;
    QTableWidget* StGrid_Stmv;

private:
    void enter_Room(qint32 rmid, const TKXPDGmRuleIf& gmruif, const QString& ownusid, const QString& chgusid);
    // ---- TKXPlayRoomTimersHost
    TKXRunningClock runningClock() const override;
    void clockShown(int side) override;
    void playCue(TKXClockCue cue) override;
    bool secondCuesSilenced() const override { return services_.secondCuesSilenced(); }
    void ownTimeOver() override;
    int heartBeatSide() const override;
    void sendHeartBeat(qint32 base, qint32 periods) override;
    void countdownShown(qint32 secondsLeft) override;
    void countdownOver() override;
    // ---- TKXPlayRoomFrame
    void seat_Left(int seat) override;

    void ini_AllCtrls();
    QWidget* ini_PlayerPanel();
    QWidget* ini_BoardTools();
    QWidget* ini_BottomTools();
    QWidget* ini_MoveGrid();
    void layout_PlayerPanels();
    void order_PlayerPanels();
    TKXPDTrsBean* sender() const { return services_.pdSender(); }
    // The seat copies from the hall's user objects.
    bool refresh_Player(TKXGoUserInfo& seat, const QString& usid);
    void set_Players(const QString& fstusid, const QString& sctusid);
    void set_GmUsRmShowInfo();
    void show_SeatUser(bool first, const TKXGoUserInfo& user) override;
    void set_Clocks(qint32 fstlftm, qint32 sctlftm);
    void fill_RecordHeader(qint32 result);
    void refill_MoveGrid();
    void add_GridMove(const QString& simp, bool select);
    // The position after a move: its text, and the verdict a player sends.
    void judge_Position();
    void send_Verdict(Verdict verdict) override;
    void add_RoomTips();
    void show_Badges(qint32 result);
    void room_Notice(const QString& text) override;
    void choose_FirstPlayer();
    void start_Disconnect(bool fstMissing, bool sctMissing);
    // Posted diagrams wait while the game is played; levels are draughts levels.
    bool holds_PostedDgms() const override { return is_InGmPlaying(); }
    QString posterLevel(const TKXGoUserInfo& poster) const override;
    void ask_Rematch();
    void play_Wave(const QByteArray& wave);

    TKXPDRoomServices& services_;
    std::unique_ptr<TKXPDGmPlyMnger> PdCtrl_Mnger;
    std::unique_ptr<TKXPlayRoomTimers> timers_;
    TKXPDGmRuleIf GM_RuleInfo;
    bool RmTp_IsLkON = true;
    bool IS_SDPLAY = true;
    qint32 GmUsDsNtCount_Fst = 0;
    qint32 GmUsDsNtCount_Sct = 0;
    qint32 Now_QPNumID = 0;
    bool clockLookSmall_[2] = {false, false};
};

}  // namespace draughts
