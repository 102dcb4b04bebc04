#pragma once

// The international chess play room: two users play a timed game on its
// board while others watch. One frame serves players (room type 2) and
// watchers (type 3); the type changes as games start and end. The board is
// TKXICGMPlayMng; the controls, seats, requests, timers, notices and the
// after-game review of a two-colour room come from TKXTwoColourRoomFrame.
// The handler TKXIChsTrsBean calls the entry points of TKXIChsPlayRoomTarget.

#include "client/ichess/CKXICGMPlayMng.h"
#include "client/protocol/IChsTargets.h"
#include "client/room/TKXTwoColourRoomFrame.h"

#include <memory>

class QLabel;
class QPushButton;
class TKXGONETTransActionRoot;
class TKXGoResourceMIX;
class TKXIChsTrsBean;
namespace ichess {
class TDlgIChsQPStudy;
}

// What the chess room needs of the main window beyond every play room's.
class TKXIChsRoomServices {
public:
    virtual ~TKXIChsRoomServices() = default;
    virtual const TKXGoResourceMIX& resourceMix() = 0;
    virtual ichess::TKXICBoardServices boardServices() = 0;
    virtual TKXGONETTransActionRoot& trsRoot() = 0;
    // The chess handler: the board's sender and the conditions dialogs.
    virtual TKXIChsTrsBean& handler() = 0;
    // Where finished games are saved.
    virtual QString recordFolder() const = 0;
    // The place a contest game's record names: the program and its server.
    virtual QString recordPlace() const = 0;
    // INFO_CLOSESNDSD: the second cues of the clocks are silenced.
    virtual bool secondCuesSilenced() const = 0;
    // INFO_SYS_CGRuNtDlg_IC: rule prompts in a box, else in the chat pane.
    virtual bool ruleNotesInBox() const = 0;
    // Changes that setting and saves the settings.
    virtual void set_RuleNotesInBox(bool inbox) = 0;
    // The kind of game chosen for a challenger (1 double score, 2 friendly).
    virtual qint32 choose_GameKind(const TKXGoUserInfo& challenger) = 0;
    // Opens the study window on a copy of a room's game numbered qpnum, at
    // move jumpstidx (below 0: at its end).
    virtual void toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 roomid, bool cansend, qint32 qpnum,
                                   qint32 jumpstidx) = 0;
    // Opens the study window on a diagram posted into a room.
    virtual void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool cansend) = 0;
    // The study window while it is shown on that game of that room, else null.
    virtual ichess::TDlgIChsQPStudy* studyWindowOf(qint32 roomid, qint32 qpnum) = 0;
};

// The handler's room interface with its room number taken from the frame
// (the frame's own number is final).
class TKXIChsPlayRoomTargetBase : public TKXIChsPlayRoomTarget {
public:
    qint32 get_RoomNum() const final { return targetRoomNum(); }

protected:
    virtual qint32 targetRoomNum() const = 0;
};

class TFrameICHSPlayRoom final : public TKXTwoColourRoomFrame, public TKXIChsPlayRoomTargetBase {
    Q_OBJECT
public:
    using Mng = ichess::TKXICGMPlayMng;
    static constexpr int kSideWhite = kSideFirst;
    static constexpr int kSideBlack = kSideSecond;

    TFrameICHSPlayRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXIChsRoomServices& services,
                       QWidget* parent = nullptr);
    ~TFrameICHSPlayRoom() override;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX&) override;
    qint32 get_RoomType() const override { return SFRM_TYPE; }
    using TKXPlayRoomFrame::get_RoomNum;
    using TKXPlayRoomFrame::set_RdyBtns;
    using TKXPlayRoomFrame::set_UserChallenger;
    qint32 get_ChessType() const override { return 2; }
    void set_RoomNum(qint32 roomnum) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;
    void doRec_UsOwnerId(const QString& usid) override;
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override;
    bool can_CallManager() const override;
    void add_ChatMsg(const QString& html) override { TKXPlayRoomFrame::add_ChatMsg(html); }
    using TKXPlayRoomFrame::add_GameInfo;
    void add_GameInfo(const QString& text) override { TKXPlayRoomFrame::add_GameInfo(text); }
    void add_userList(const QStringList& uslist) override { TKXPlayRoomFrame::add_userList(uslist); }
    void rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) override;

    // ---- TKXPlayRoomFrame
    // The own game runs (a watched game is no own game).
    bool is_InGaming() const override { return is_InPlyGming() && is_SelfGmUser(); }
    qint32 get_GameStones() const override { return mng_->get_HisStoneMVCount(); }
    bool is_LkOnInGming() const override { return Is_InGaming_; }

    // ---- players, rule and phases
    QString get_UserRoom() const override { return playState().ownerId(); }
    QString get_UserChallenger() const override { return playState().challengerId(); }
    void set_UserChallenger(const QString& usid) override;
    void add_Mainuser(const TKXGoUserInfo* owner, const TKXGoUserInfo* challenger) override;
    void set_RMUserOwner(const TKXGoUserInfo* owner) override { set_UserRoom(owner); }
    ichess::TKXIChsGameRuleInfo& GM_RuleInfo() override { return gmRule_; }
    void set_GmRule(const ichess::TKXIChsGameRuleInfo& rule) override;
    bool can_GmStart() const override { return playState().can_GmStart(); }
    bool Is_InGaming() const override { return Is_InGaming_; }
    bool is_InPlyGming() const override { return Is_InGaming_ && SFRM_TYPE == kRmGamePlay; }
    void set_IsRmGming(bool value) override { is_rm_gming = value; }
    void set_ModeWait() override;
    void set_ModeConsult() override { mng_->Mng_Mode = Mng::ICMNG_CONSULT; }
    void set_RMType_GMPlay() override;
    void set_RMType_GMLkOn() override;
    void set_GmStart() override;
    void set_GmConsultFalse(bool isself) override;
    void set_RdyBtns(bool canrdy, bool isenb, bool isvisb) override;
    void doGm_HeartBeat(bool on) override { timers_->doGm_HeartBeat(on); }
    QString get_LastGmQPInfo() const override { return mng_->Manul_Chs.get_SaveQiPuString(); }
    void doself_Surrender() override;

    // ---- the game
    void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst) override;
    void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lftime,
                         qint32 pwchg) override;
    void do_RecRegApp(const QString& userid) override;
    void do_RecRegRsp(bool isagree, const QString& userid) override;
    void do_RecStdOffApp(const QString& userid) override;
    void do_RecStdOffRsp(bool isagree, const QString& userid) override;
    void do_RecGmOverRst(const QString& userid, const QString& ovrst) override;

    // ---- watching, disconnection and return
    void ini_RmInfo_BegLkOn(const QString& wtusid, const QString& bkusid,
                            const ichess::TKXIChsGameRuleInfo& rule) override;
    void ini_RmInfo_SAT(const ichess::TKXIChsGameRuleInfo& rule, const QList<ichess::KXIC_MOVPOS>& strec,
                        const QStringList& uslist, const QString& rmowner, const QString& rmrival,
                        const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev, bool owisWhite,
                        qint32 owlftm, qint32 rvlftm) override;
    void ini_RmInfo_OVR(const ichess::TKXIChsGameRuleInfo& rule, const QList<ichess::KXIC_MOVPOS>& strec,
                        const QStringList& uslist, const QString& wtnick, const QString& bknick, qint32 wtlevel,
                        qint32 bklevel, const QString& ovrst, const QString& usownerid) override;
    void dotm_ReCCmBackToGmSelf(qint32 wtlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stdcut, const ichess::TKXIChsGameRuleInfo& gmrule,
                                const QList<ichess::KXIC_MOVPOS>& strec, const QStringList& uslist) override;
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool owniswhite, qint32 wtlftm,
                                 qint32 bklftm) override;
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick) override;
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick) override;
    void dotm_gmfail() override { do_RecGmOverRst(QString(), QStringLiteral("NOUSE")); }

    // ---- review (TKXRoomReview runs it)
    TKXRoomReviewTarget& roomReview() override { return review(); }
    void fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) override;
    void fp_RecAddMark(const QPoint& srcpt, const QString& admk) override;
    void ini_RmInfo_FPSingle(const ichess::TKXIChsGameRuleInfo& gmrule, const QList<ichess::KXIC_MOVPOS>& strec,
                             const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                             const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                             qint32 stdx) override;
    void ini_RmInfo_FUStudy(const ichess::TKXIChsGameRuleInfo& gmrule, const QList<ichess::KXIC_MOVPOS>& strec,
                            const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                            const QString& ovrst, const QString& usownerid, const QString& dschgusid, qint32 stdx,
                            const QList<ichess::KXIC_MOVPOS>& stdyrec, const QList<ichess::KXIC_MARK>& mkrec) override;

    // ---- clocks
    // The own remaining time sent with an own move: the increment added
    // while the base runs; -2 in a watching room or without a colour.
    qint32 reset_GmTimeBySelf();
    // A side's remaining base as the server reports it (1 white, 2 black).
    void reset_GmTimeByOther(qint32 stcol, qint32 rmtime);

    // ---- button handlers
    void Btn_RegretClick() override;
    void Btn_StandOffClick() override;
    void Btn_ToLossClick() override;
    void Btn_RStudyClick() override;

    // ---- queries
    // The local player's colour: 1 white, 2 black, 0 not a player.
    qint32 is_SelfIsFirst() const;
    Mng& Mng_GamePlay() { return *mng_; }
    const Mng& Mng_GamePlay() const { return *mng_; }
    bool Is_BlackTurn() const { return Is_BlackTurn_; }

    // ---- controls of the white seat and the seat panels
    QWidget* Panel_BKUser;
    QWidget* Panel_WTUser;
    QLabel* Image_WTFace;
    QLabel* Label_WTName;
    QLabel* SpTm_Wt_AllTm;

private:
    qint32 targetRoomNum() const override { return TKXPlayRoomFrame::get_RoomNum(); }
    // ---- TKXPlayRoomTimersHost
    TKXRunningClock runningClock() const override;
    void clockShown(int side) override;
    void playCue(TKXClockCue cue) override;
    bool secondCuesSilenced() const override { return services_.secondCuesSilenced(); }
    void ownTimeOver() override;
    int heartBeatSide() const override;
    void countdownOver() override;
    // ---- TKXTwoColourRoomFrame
    const TKXGoResourceMIX& roomMix() const override;
    QString levelText(qint32 level) const override;
    qint32 userLevel(const TKXGoUserInfo& user) const override { return user.us_ichs_level; }
    void boardResized() override;
    std::pair<int, int> boardImage() const override {
        return mng_ ? std::pair(mng_->get_BoardImgLeft(), mng_->get_BoardImgWidth()) : std::pair(0, 0);
    }
    void board_ShowCoordinates() override { mng_->to_PaintBoardCod(); }
    void board_Turn() override { mng_->to_TrsBoard(); }
    bool board_TakeBack() override;
    void study_TakeBack() override;
    void game_Resume() override { set_GmContinue(); }
    void set_ButtonOpe() override;
    void set_GmPause() override;
    void sendTrs(qint32 trsId, const QStringList& fields) override;
    // ---- TKXPlayRoomFrame
    void seat_Left(int seat) override;

    void ini_AllCtrls();
    // The local player's colour at the bottom of the player column while it plays.
    void place_PlayerPanels();
    void set_GmContinue();
    void show_GmInfoByRule(const ichess::TKXIChsGameRuleInfo& rule);
    void set_PlayersByRuleColour();
    void load_Clocks(qint32 wtlftm, qint32 bklftm);
    void show_ResultImages(const QString& ovrst);
    void hide_ResultImages();
    void toShow_GmRuleInfo(const QString& ntstr);
    void show_RecordInfo(const QString& ovrst);
    void save_GameRecord(bool tofile);
    void fill_Record(ichess::TKXICQiPu& record) const;
    QString nowText() const;
    void ask_Rematch();
    // A user enters a room under review: the game loaded and the review shown;
    // false when the room was left (ownerNeeded and the owner is unknown).
    bool join_Review(const ichess::TKXIChsGameRuleInfo& gmrule, const QList<ichess::KXIC_MOVPOS>& strec,
                     const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel, const QString& ovrst,
                     const QString& usownerid, const QString& dschgusid, bool ownerNeeded);
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override;
    bool ownTurn() const;
    int sideToMove() const;

    TKXIChsRoomServices& services_;
    std::unique_ptr<Mng> mng_;
    std::unique_ptr<TKXReviewBoardOf<Mng, Mng::ICMNG_REVSTUDY>> reviewBoard_;
    ichess::TKXIChsGameRuleInfo gmRule_;
    qint32 SFRM_TYPE = kRmGameLookOn;
    bool Is_BlackTurn_ = false;
    bool timeClaimed_ = false;
    qint32 Now_QPNumID = 0;
};
