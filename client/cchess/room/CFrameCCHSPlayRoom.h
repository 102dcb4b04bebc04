#pragma once

// The Chinese chess play room: two users play a timed game and others
// watch, chat and, after the game, review it together. The controls, seats,
// timers, requests, notices and review of a two-colour room come from
// TKXTwoColourRoomFrame; this class adds what is Chinese chess: the board
// (TKXCCGMPlayMng), the game's results, the record and the review's board.

#include "client/cchess/CKXCCGMPlayMng.h"
#include "client/protocol/CChsTargets.h"
#include "client/room/TKXTwoColourRoomFrame.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TKXCChsTrsBean;
class TKXGONETTransActionRoot;
class TKXGoResourceMIX;
struct TKXUiFonts;
class TKXGoSoundOutput;
namespace cchess {
class TDlgCChsQPStudy;
}

// What the Chinese chess play room needs of the main window beyond every
// play room's.
class TKXCChsRoomServices {
public:
    virtual ~TKXCChsRoomServices() = default;
    virtual TKXGoResourceMIX& resourceMix() = 0;
    // The main window's fonts (the board's coordinates take its big ones).
    virtual const TKXUiFonts& uiFonts() const = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    virtual TKXCChsTrsBean* cchsTrsBean() = 0;
    virtual TKXGONETTransActionRoot& trsRoot() = 0;
    virtual cchess::TKXCCQiPu::LevelName levelName() const = 0;
    // Where finished games are saved, and the day they are saved under.
    virtual QString recordFolder() const = 0;
    // The place a contest game's record names: the program and its server.
    virtual QString recordPlace() const = 0;
    virtual QDate utcToday() const = 0;
    // INFO_CLOSESNDSD: the second cues of the clocks are silenced.
    virtual bool secondCuesSilenced() const = 0;
    // INFO_SYS_CGRuNtDlg_CC: rule prompts in a box, else in the chat pane.
    virtual bool ruleNotesInBox() const = 0;
    // Changes that setting and saves the settings.
    virtual void set_RuleNotesInBox(bool inbox) = 0;
    // The kind of game chosen for a challenger (1 counted, 2 friendly; 0 none).
    virtual qint32 choose_GameKind(const QString& nick, qint32 score) = 0;
    // Opens the study window on a record of a room's game at move jumpstidx
    // (below 0: at its end).
    virtual void toShowStudyDlg_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm,
                                   qint32 jumpstidx) = 0;
    // Opens the study window on a diagram posted in room rmid.
    virtual void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // The study window while it is shown on game qpnum of room rmid, else null.
    virtual cchess::TDlgCChsQPStudy* studyWindowOf(qint32 rmid, qint32 qpnum) = 0;
    // The room's number became known: its tab caption follows.
    virtual void roomNumberSet(QWidget* room, qint32 rmid) = 0;
};

// Gives the Chinese chess target's room number its own name, so that the
// room's frame keeps the one of every room.
class TKXCChsPlayRoomTargetBase : public cchess::TFrameCCHSPlayRoomTarget {
public:
    qint32 get_RoomNum() const final { return chsRoomNum(); }

protected:
    virtual qint32 chsRoomNum() const = 0;
};

class TFrameCCHSPlayRoom final : public TKXTwoColourRoomFrame,
                                 public TKXCChsPlayRoomTargetBase,
                                 private cchess::TKXCCGMPlayHost {
    Q_OBJECT
public:
    using Mng = cchess::TKXCCGMPlayMng;

    TFrameCCHSPlayRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCChsRoomServices& services,
                       QWidget* parent = nullptr);
    ~TFrameCCHSPlayRoom() override;

    using TKXPlayRoomFrame::add_GameInfo;
    using TKXPlayRoomFrame::get_RoomNum;
    using TKXPlayRoomFrame::set_RdyBtns;

    // ---- frame operations
    void reset_GoImg(const TKXGoResourceMIX& res) override;
    qint32 get_RoomType() const override { return SFRM_TYPE; }
    qint32 get_ChessType() const override { return kChessTypeCChess; }
    void add_user(const TKXGoUserInfo* usinfo, bool isroom_user) override;
    void set_RoomNum(qint32 roomnum) override;
    void game_goStone(qint32, qint32, qint32) override {}
    void game_goMark(qint32, qint32, QChar) override {}
    void add_ChatMsg(const QString& html) override { TKXPlayRoomFrame::add_ChatMsg(html); }
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() const override;
    void doRec_UsOwnerId(const QString& usid) override;
    void dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) override;
    bool can_CallManager() const override;
    bool is_InGaming() const override { return is_InPlyGming(); }
    qint32 get_GameStones() const override;
    bool is_LkOnInGming() const override { return Is_InGaming_ && SFRM_TYPE == cchess::kRmTpPlayWatch; }

    // ---- queries
    bool Is_InGaming() const override { return Is_InGaming_; }
    bool is_InPlyGming() const override { return SFRM_TYPE == cchess::kRmTpPlay && Is_InGaming_; }
    // -1 not a player, 1 the own user plays red, 2 black.
    qint32 is_SelfIsFirst() const;
    bool can_GmStart() const override { return playState().can_GmStart(); }
    QString get_LastGmQPInfo() const override;

    // ---- set-up (the handler)
    void add_userList(const QStringList& uslist) override { TKXPlayRoomFrame::add_userList(uslist); }
    void set_RMUserOwner(const TKXGoUserInfo& owner) override { set_UserRoom(&owner); }
    void add_Mainuser(const TKXGoUserInfo& owner, const TKXGoUserInfo& challenger) override;
    void set_ModeWait() override;
    void set_ModeConsult() override { mng_->Mng_Mode = Mng::kModConsult; }
    void set_RMType_GMPlay() override;
    void set_RMType_GMLkOn() override;
    void set_is_rm_gming(bool value) override { is_rm_gming = value; }
    void set_RdyBtns(bool canrdy, bool isenb, bool isvisb) override {
        TKXPlayRoomFrame::set_RdyBtns(canrdy, isenb, isvisb);
    }
    void doGm_HeartBeat(bool isstart) override { timers_->doGm_HeartBeat(isstart); }
    const TKXGoUserInfo* USER_ROOM() const override { return TKXPlayRoomFrame::USER_ROOM(); }
    const TKXGoUserInfo* USER_CHALLENGER() const override { return TKXPlayRoomFrame::USER_CHALLENGER(); }
    void set_USER_CHALLENGER(const TKXGoUserInfo* user) override { set_UserChallenger(user); }
    cchess::TKXCChsGameRuleInfo* GM_RuleInfo() override { return &gmRule_; }
    void set_GmRule(const cchess::TKXCChsGameRuleInfo& rule) override;
    void set_GmConsultFalse(bool isself) override;

    // ---- the game
    void set_GmStart() override;
    void doself_GoStone(QPoint srcpst, QPoint dstpst, qint32 rst) override;
    void doother_GoStone(const QString& usid, QPoint srcpt, QPoint dstpt, qint32 lefttime) override;
    void do_RecRegApp() override;
    void do_RecRegApp(const QString& usid) override;
    void do_RecRegRsp(bool isagree) override;
    void do_RecRegRsp(bool isagree, const QString& usid) override;
    void do_RecStdOffApp() override;
    void do_RecStdOffApp(const QString& usid) override;
    void do_RecStdOffRsp(bool isagree) override;
    void do_RecStdOffRsp(bool isagree, const QString& usid) override;
    void do_RecGmOverRst(const QString& usid, const QString& ovrst) override;
    void doself_Surrender() override;
    void add_GameInfo(const QString& info, bool needsplit) override;
    void set_GmPause() override;
    void set_GmContinue();

    // ---- watchers and entering a room
    void ini_RmInfo_BegLkOn(const QString& rdusid, const QString& bkusid,
                            const cchess::TKXCChsGameRuleInfo& gmrule) override;
    void ini_RmInfo_SAT(const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                        const QString& rmowner, const QString& rmrival, const QString& rdnick, const QString& bknick,
                        qint32 rdlev, qint32 bklev, bool owisRed, qint32 owlftm, qint32 rvlftm) override;
    void ini_RmInfo_OVR(const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                        const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                        const QString& ovrst, const QString& usownerid) override;
    void ini_RmInfo_FPSingle(const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                             const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                             const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                             qint32 stdx) override;
    void ini_RmInfo_FUStudy(const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                            const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                            const QString& ovrst, const QString& usownerid, const QString& dschgusid, qint32 stdx,
                            const QList<cchess::CXCCMovPs>& stdyrec, const QList<cchess::KXCC_MARK>& mkrec) override;

    // ---- disconnection and return
    void dotm_ReCCmBackToGmSelf(qint32 rdlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stfcut, const cchess::TKXCChsGameRuleInfo& gmrule,
                                const QList<cchess::CXCCMovPs>& strec, const QStringList& uslist) override;
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisred, qint32 rdlftm,
                                 qint32 bklftm) override;
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick) override;
    void dotm_gmfail() override;
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick) override;

    // ---- review (TKXRoomReview runs it)
    TKXRoomReviewTarget& roomReview() override { return review(); }
    void fp_RecMoveStone(QPoint srcpt, QPoint dstpt) override;
    void fp_RecAddMark(QPoint pt, const QString& admk) override;

    // ---- diagrams
    void rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) override;

    // ---- panels and lines
    void show_GmInfoByRule(const cchess::TKXCChsGameRuleInfo& ruinfo);
    void ini_GmInfoShow(const QString& rdnick, const QString& bknick, const QString& ovrst, qint32 bklevel,
                        qint32 rdlevel);
    void toShow_GmRuleInfo(const QString& ntstr);

    // ---- button handlers
    void Btn_RegretClick() override;
    void Btn_StandOffClick() override;
    void Btn_ToLossClick() override;
    void Btn_RStudyClick() override;

    // ---- state for the handler, the main window and tests
    Mng& Mng_GamePlay() { return *mng_; }
    const Mng& Mng_GamePlay() const { return *mng_; }
    qint32 Now_QPNumID() const { return Now_QPNumID_; }

    // ---- controls
    QLabel* Image_RedFace;
    QLabel* Label_RedName;
    QLabel* SpTm_Rd_AllTm;

protected:
    qint32 chsRoomNum() const override { return get_RoomNum(); }

private:
    // ---- TKXCCGMPlayHost
    void goStoneBySelf(QPoint src, QPoint dst, qint32 rst) override;
    void studyMoveBySelf(QPoint src, QPoint dst) override;
    void markBySelf(QPoint square, const QString& text) override;
    // ---- TKXPlayRoomTimersHost
    TKXRunningClock runningClock() const override;
    void clockShown(int side) override;
    void playCue(TKXClockCue cue) override;
    bool secondCuesSilenced() const override;
    void ownTimeOver() override;
    int heartBeatSide() const override;
    void countdownOver() override;
    // ---- TKXTwoColourRoomFrame
    const TKXGoResourceMIX& roomMix() const override;
    QString levelText(qint32 level) const override;
    qint32 userLevel(const TKXGoUserInfo& user) const override { return user.us_cchs_level; }
    void boardResized() override;
    std::pair<int, int> boardImage() const override {
        return mng_ ? std::pair(mng_->get_BoardImgLeft(), mng_->get_BoardImgWidth()) : std::pair(0, 0);
    }
    void board_ShowCoordinates() override { mng_->to_PaintBoardCod(); }
    void board_Turn() override { mng_->to_TrsBoard(); }
    bool board_TakeBack() override;
    void study_TakeBack() override;
    void game_Resume() override;
    void set_ButtonOpe() override;
    void open_PostedDgm(const TKXOrvanSmcDgm& dgm) override;
    void sendTrs(qint32 trsid, const QStringList& fields) override;
    void add_GameLine(const QString& line, bool needsplit) override { add_GameInfo(line, needsplit); }
    // ---- TKXPlayRoomFrame
    void seat_Left(int seat) override;

    // Set-up of the controls.
    void ini_AllCtrls();

    void send(qint32 trsid, const QStringList& fields) { sendTrs(trsid, fields); }
    void sendRoom(qint32 trsid) { send(trsid, {QString::number(get_RoomNum())}); }
    QString selfId() const { return playState().selfId(); }
    QString sysNotice(const QString& text) const;
    void set_Clocks(qint32 rdlftm, qint32 bklftm);
    void start_Clocks();
    void show_GmRstFlag(const QString& ovrst);
    qint32 get_GmOverFlashId(const QString& ovrst) const;
    QString get_TmOverRst(const QString& usid) const;
    void fill_Record(cchess::TKXCCQiPu& record, const QString& ovrst) const;
    void ini_RecordView(const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                        const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                        const QString& ovrst);
    bool own_Turn() const;
    bool red_ToMove() const;
    void ask_Rematch();
    // A user enters a room under review: the game loaded and the review
    // shown; false when the room was left (its owner unknown).
    bool join_Review(const cchess::TKXCChsGameRuleInfo& gmrule, const QList<cchess::CXCCMovPs>& strec,
                     const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                     const QString& usownerid, const QString& dschgusid);

    TKXCChsRoomServices& services_;
    std::unique_ptr<Mng> mng_;
    std::unique_ptr<TKXReviewBoardOf<Mng, Mng::kModStudy>> reviewBoard_;
    cchess::TKXCChsGameRuleInfo gmRule_;
    qint32 SFRM_TYPE = cchess::kRmTpPlayWatch;
    bool Is_BlackTurn = false;
    bool self_IsRed = true;
    qint32 Now_QPNumID_ = 0;
};
