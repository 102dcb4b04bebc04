/*
 * Runs a gomoku room for two players and their watchers, from pairing through the talk over
 * conditions, the game and its end to a rematch. The board manager mng_ holds stones, turn and
 * results, clocks_ holds both sides' time, timers_ drives the clock step, heartbeat and disconnect
 * countdown, and the transport bean sends what the other side must know. A move stops the clock,
 * goes to the board, is sent or shown, and then starts the clock again unless the game waits for
 * something. Status_CntGm gates nearly all of this, so it is set before the clock is started or
 * the buttons are worked out. set_ButtonOpe derives the buttons from the current state and is
 * called after a change of that state.
 */
#include "CFmWZQNmGmRm.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/gomoku/protocol/CKXWZQTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/room/TKXBoardEdgeButtons.h"
#include "client/room/TKXReviewBars.h"
#include "client/room/TKXRoomSeatPanels.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

namespace {

constexpr int kFaceSize = 48;
constexpr int kPlayersWidth = 150;
constexpr int kClockFontNormal = 22;
constexpr int kClockFontCountdown = 30;

// Modal results of the conditions dialog.
constexpr int kConsultAgree = 1;
constexpr int kConsultCancel = 2;
// Answers of a negotiation.
constexpr qint32 kCtAgree = 0;
constexpr qint32 kCtCancel = 1;
// Game types.
// Result classes of a result code.
constexpr qint32 kRstBlack = 1;
constexpr qint32 kRstWhite = 2;
constexpr qint32 kRstDraw = 3;

QLabel* label(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new TKXPlainLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}


// The two flags act apart: enabled picks the background colour, countdown the size of the digits,
// 22 px normally and 30 px in the countdown.
QString clockStyle(bool countdown, bool enabled) {
    const QString colour = clockPanelColour(enabled, false).name();
    return QStringLiteral("QLabel { color: white; background: %1; font-weight: bold; font-size: %2px; }")
        .arg(colour)
        .arg(countdown ? kClockFontCountdown : kClockFontNormal);
}

// Every second from 1 to 9 has its cue, above that just 10, 20, 30 and 40. So 7 gives S7, while 15
// gives None and stays silent. The caller passes its seconds through cueSeconds first.
TKXClockCue cueOf(qint32 seconds) {
    switch (seconds) {
    case 1: return TKXClockCue::S1;
    case 2: return TKXClockCue::S2;
    case 3: return TKXClockCue::S3;
    case 4: return TKXClockCue::S4;
    case 5: return TKXClockCue::S5;
    case 6: return TKXClockCue::S6;
    case 7: return TKXClockCue::S7;
    case 8: return TKXClockCue::S8;
    case 9: return TKXClockCue::S9;
    case 10: return TKXClockCue::Used10;
    case 20: return TKXClockCue::Used20;
    case 30: return TKXClockCue::Used30;
    case 40: return TKXClockCue::Used40;
    default: return TKXClockCue::None;
    }
}

}  // namespace

// The order matters. ini_RmCtrls makes Pnl_BdBase and the clock labels, mng_ is built on that
// panel, and the calls after it paint those labels. The button handlers and the clock step use
// mng_ too, but they run later, on a click or a tick.
TFmWZQNmGmRm::TFmWZQNmGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXWZQRoomHost& wzqHost, QWidget* parent)
    : TKXTwoSeatRoomFrame(host, playHost, parent), wzqHost_(wzqHost) {
    setObjectName(QStringLiteral("TFmWZQNmGmRm"));
    ini_UserListView();
    timers_ = std::make_unique<TKXPlayRoomTimers>(playHost.clock(), static_cast<TKXPlayRoomTimersHost&>(*this));
    timers_->setClockStep([this] { Timer_CalTimer(); });
    ini_RmCtrls();
    TKXWZQShowServices services{host.langTexts(), wzqHost.soundOutput(), selfId(), wzqHost.mouseDtImg(),
                                wzqHost.placeForbidden()};
    mng_ = std::make_unique<TKXWZQGmPlyMnger>(static_cast<TKXWZQBoardHost*>(this), Pnl_BdBase, wzqHost.resourceMix(),
                                              std::move(services));
    show_ResultMarks(-1);
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    setSkin_IsLkOn(true);
    if (const TKXGoUserInfo* self = host.selfUser()) TKXPlayRoomFrame::add_user(self, false);
    Pnl_GmRdy->hide();
    set_ButtonOpe();
}

// The clock step calls into this room and uses mng_ and clocks_, so it is stopped before the
// members go.
TFmWZQNmGmRm::~TFmWZQNmGmRm() { timers_->clock_Stop(); }

// ---- controls

void TFmWZQNmGmRm::ini_RmCtrls() {
    const TKXGoResourceMIX& mix = wzqHost_.resourceMix();
    SeatLook look = seatLookOf(mix, mix.StoneIconList_WZQ);
    // Black moves first in gomoku, so the first seat, the one of GmUserObj_Fst, is the black one.
    look.firstIsWhite = false;
    look.width = kPlayersWidth;
    look.faceSize = kFaceSize;
    ini_PlayersColumn(Panel_Left, look);
    ini_SeatPanel(true);
    ini_SeatPanel(false);
    SBtn_GmDRdy->setMinimumHeight(36);

    Pnl_BdBase = new QWidget(Panel_Left);
    Pnl_BdBase->setObjectName(QStringLiteral("Pnl_BdBase"));
    Pnl_BdBase->setMinimumSize(300, 300);
    Pnl_BdSToolBase = new QWidget(Panel_Left);
    Pnl_BdSToolBase->setObjectName(QStringLiteral("Pnl_BdSToolBase"));
    Btn_FullScreenP = makeButton(Pnl_BdSToolBase, "Btn_FullScreenP", QStringLiteral("□"));
    Btn_FullScreenP->setToolTip(text("CAP_FULLSCREEN"));
    Btn_ShowNum = makeButton(Pnl_BdSToolBase, "Btn_ShowNum", QStringLiteral("#"), false);
    Btn_ShowNum->setToolTip(text("CAP_SHOWNUM"));
    Btn_ShowCodP = makeButton(Pnl_BdSToolBase, "Btn_ShowCodP", QStringLiteral("A1"), false);
    Btn_ShowCodP->setToolTip(text("HINT_BOARDCOD"));
    Btn_ShowTools = makeButton(Pnl_BdSToolBase, "Btn_ShowTools", QStringLiteral("▤"));
    Btn_ShowTools->setToolTip(text("HINT_HIDETOOLBAR"));
    auto* tools = new QVBoxLayout(Pnl_BdSToolBase);
    tools->setContentsMargins(0, 3, 0, 3);
    tools->addWidget(Btn_FullScreenP);
    // The stretch keeps the full-screen button at the top of the strip and pushes the three added
    // after it to the bottom.
    tools->addStretch(1);
    for (QPushButton* b : {Btn_ShowNum, Btn_ShowCodP, Btn_ShowTools}) {
        b->setFixedSize(24, 24);
        tools->addWidget(b);
    }
    Btn_FullScreenP->setFixedSize(24, 24);
    // Makes Pnl_Lft_BtmBase and Btn_BStNum, so it has to come before followToolsPanel, the left
    // layout and the connections below, which use them.
    ini_ToolBars();
    const QList<QImage>& pictures = mix.NormToolsBtnList;
    boardedge::showPicture(*Btn_FullScreenP, pictures, boardedge::kFullScreenPicture);
    boardedge::showPicture(*Btn_ShowNum, pictures, boardedge::kMoveMarksPicture);
    boardedge::showPicture(*Btn_ShowCodP, pictures, boardedge::kCoordinatesPicture);
    boardedge::followToolsPanel(*Btn_ShowTools, *Pnl_Lft_BtmBase, pictures, host().langTexts());

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Panel_GMUsBase);
    top->addWidget(Pnl_BdBase, 1);
    top->addWidget(Pnl_BdSToolBase);
    auto* left = new QVBoxLayout(Panel_Left);
    left->setContentsMargins(2, 2, 2, 2);
    left->addLayout(top, 1);
    left->addWidget(Pnl_Lft_BtmBase);

    Btn_RStudy = makeButton(Panel_RightTools, "Btn_RStudy", text("CAP_STUDYGO"), false);
    auto* right = new QHBoxLayout(Panel_RightTools);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(Btn_RStudy);
    right->addStretch(1);

    connect(Btn_FullScreenP, &QPushButton::clicked, this, [this] { playHost().opt_FullScreen(); });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [this] { mng_->Do_TrsDwBdCod(); });
    connect(Btn_ShowNum, &QPushButton::clicked, this, [this] { mng_->Do_TrsDwStnMkMode(); });
    connect(Btn_BStNum, &QPushButton::clicked, this, [this] { mng_->Do_TrsDwStnMkMode(); });
    connect(Btn_ShowTools, &QPushButton::clicked, this,
            [this] { Pnl_Lft_BtmBase->setVisible(!Pnl_Lft_BtmBase->isVisible()); });
}

// The periods left under each player's name.
void TFmWZQNmGmRm::ini_SeatPanel(bool first) {
    // Needs the seat panel and its clock from ini_PlayersColumn. The reference to the member
    // pointer lets one body fill Lbl_BKSct or Lbl_WTSct. Inserting the row at the clock's own
    // index pushes the clock down, so the periods stand between the name and the clock.
    QWidget* seat = seatPanel(first);
    QLabel*& periods = first ? Lbl_BKSct : Lbl_WTSct;
    auto* sctCap = label(seat, first ? "Lbl_BKSctCap" : "Lbl_WTSctCap", text("GAME_TIMESECCTST"));
    sctCap->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    periods = label(seat, first ? "Lbl_BKSct" : "Lbl_WTSct");
    periods->setStyleSheet(QStringLiteral("QLabel { color: maroon; font-weight: bold; }"));
    auto* sct = new QHBoxLayout;
    sct->addWidget(sctCap);
    sct->addWidget(periods);
    sct->addStretch(1);
    auto* column = static_cast<QVBoxLayout*>(seat->layout());
    column->insertLayout(column->indexOf(seatClock(first)), sct);
}

// Builds two bars in one place: the review bar for watching and the playing bar for the two
// players. setSkin_IsLkOn shows one and hides the other.
void TFmWZQNmGmRm::ini_ToolBars() {
    Pnl_Lft_BtmBase = new QWidget(Panel_Left);
    Pnl_Lft_BtmBase->setObjectName(QStringLiteral("Pnl_Lft_BtmBase"));
    Pnl_Lft_BtmTlLkOn = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlLkOn->setObjectName(QStringLiteral("Pnl_Lft_BtmTlLkOn"));
    const reviewbars::Steps steps =
        reviewbars::crt_Steps(Pnl_Lft_BtmTlLkOn, SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd);
    Btn_BStNum = reviewbars::crt_Button(Pnl_Lft_BtmTlLkOn, "Btn_BStNum", text("CAP_SGFCOUNT"));
    reviewbars::lay_Bar(Pnl_Lft_BtmTlLkOn, {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_BStNum});

    Pnl_Lft_BtmTlGm = new QWidget(Pnl_Lft_BtmBase);
    Pnl_Lft_BtmTlGm->setObjectName(QStringLiteral("Pnl_Lft_BtmTlGm"));
    Btn_BgDiscuss = reviewbars::crt_Button(Pnl_Lft_BtmTlGm, "Btn_BgDiscuss", text("CAP_BGDISCUSS"));
    Btn_ToLoss = reviewbars::crt_Button(Pnl_Lft_BtmTlGm, "Btn_ToLoss", text("CAP_TOLOSS"));
    Btn_StandOff = reviewbars::crt_Button(Pnl_Lft_BtmTlGm, "Btn_StandOff", text("CAP_STANDOFF"));
    Btn_Regret = reviewbars::crt_Button(Pnl_Lft_BtmTlGm, "Btn_Regret", text("CAP_REGRET"));
    // The pass shows its Chinese text rather than the bare "PASS": the program speaks Chinese throughout.
    Btn_Pass = reviewbars::crt_Button(Pnl_Lft_BtmTlGm, "Btn_Pass", text("CAP_PASSONE"));
    Btn_BkFbRule = reviewbars::crt_Button(Pnl_Lft_BtmTlGm, "Btn_BkFbRule", text("WZQ_FBNT_CAP"));
    reviewbars::lay_Bar(Pnl_Lft_BtmTlGm, {Btn_BgDiscuss, Btn_ToLoss, Btn_StandOff, Btn_Regret, Btn_Pass, Btn_BkFbRule});
    reviewbars::lay_Bars(Pnl_Lft_BtmBase, Pnl_Lft_BtmTlLkOn, Pnl_Lft_BtmTlGm);

    reviewbars::connect_Steps(
        steps, this, [this] { mng_->goGmQP_Start(); }, [this] { mng_->goGmQP_Pres(); }, [this] { mng_->goGmQP_Next(); },
        [this] { mng_->goGmQP_End(); });
    connect(Btn_ToLoss, &QPushButton::clicked, this, [this] { doGm_toSurrend(); });
    connect(Btn_StandOff, &QPushButton::clicked, this, [this] { doGm_GmToEq_Apply(); });
    connect(Btn_Regret, &QPushButton::clicked, this, [this] { doGm_RegSt_Apply(); });
    connect(Btn_Pass, &QPushButton::clicked, this, [this] {
        // Switched off at once, so that a second click cannot pass again. set_ButtonOpe, which
        // doGm_GoStn_Pass calls when the pass is refused or the game goes on, works the button out
        // anew.
        Btn_Pass->setEnabled(false);
        doGm_GoStn_Pass();
    });
    connect(Btn_BkFbRule, &QPushButton::clicked, this, [this] {
        Btn_BkFbRule->setEnabled(false);
        doGm_BkFbSts();
    });
}

// ---- frame slots

void TFmWZQNmGmRm::reset_GoImg(const TKXGoResourceMIX&) { mng_->Do_SetReSize(); }

void TFmWZQNmGmRm::set_RoomNum(qint32 roomnum) {
    // The chat permission (and its tip) is written once per number.
    const bool renumbered = roomnum != get_RoomNum() || !numbered_;
    // numbered_ makes the first call count as a new number even if it equals the one the room was
    // created with. The comparison stands before the base call, since afterwards the old number
    // could no longer be told from the new one.
    numbered_ = true;
    TKXGoFrameInterface::set_RoomNum(roomnum);
    mng_->Room_ID = roomnum;
    if (renumbered) set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TFmWZQNmGmRm::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    TKXPlayRoomFrame::add_user(usinfo, isroom_user);
}

void TFmWZQNmGmRm::seat_Left(int) {
    // Outside a game the ready button comes back, offering ready or its cancel by whether this
    // user is marked ready. During a game a lost player is handled by gm_UserDisNet instead.
    if (Status_CntGm != kPlaying) set_RdyBtns(!is_SelfInGmRdy(), true, true);
}

void TFmWZQNmGmRm::set_StoneSoundAffect(bool issd) {
    // Two switches kept in step: IS_SDPLAY governs the countdown and time-over cues played here,
    // the manager's flag the sounds of the board.
    IS_SDPLAY = issd;
    mng_->is_SoundAffect = issd;
}

bool TFmWZQNmGmRm::can_CallManager() const { return !countdown_Running() && is_SelfPlayGming(); }

void TFmWZQNmGmRm::set_RdyBtns(bool canrdy, bool isenb, bool isvisb) {
    TKXPlayRoomFrame::set_RdyBtns(canrdy, isenb, isvisb);
}

// ---- predicates

bool TFmWZQNmGmRm::is_SelfPlayGming() const { return is_SelfGmUser() && mng_->is_InGmPlaying(); }

// ---- creation entries

void TFmWZQNmGmRm::ini_RmInfo(qint32 rmid, qint32 gmtype, const QString& rmownusid, const QString& rmchgusid) {
    // Entry for a pair that is already matched. The ready button shows but is disabled, because
    // the pair goes straight to the conditions. This user was added by the constructor, so the
    // loop adds just the other one. The owner alone opens the conditions dialog; the challenger's
    // opens when the proposal arrives in dNtRec_NGm_Consult.
    set_RoomNum(rmid);
    gmRule_.ini_NGmInfo(gmtype);
    RmOwner_UsId = rmownusid;
    RmChg_UsId = rmchgusid;
    playState().setOwner(rmownusid);
    playState().setChallenger(rmchgusid);
    is_rm_gming = false;
    set_RdyBtns(true, false, true);
    for (const QString& id : {rmownusid, rmchgusid})
        if (id != selfId()) add_user(host().get_UserInfo_InAll(id), false);
    show_PairedPlayers();
    if (is_SelfRmOwner()) dtsDlg_Consult(gmRule_, true);
}

void TFmWZQNmGmRm::ini_RmInfo(qint32 rmid) {
    // Entry for a room this user opens alone: there is no challenger yet, so the ready button is
    // enabled and no conditions are discussed until dRec_GmUsPair names a pair.
    set_RoomNum(rmid);
    RmOwner_UsId = selfId();
    playState().setOwner(RmOwner_UsId);
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
}

// ---- notices

void TFmWZQNmGmRm::add_GmInfo_ToWeb(const QString& showmsg) {
    add_GameInfo(showmsg);
    add_ChatMsg(host().webMsgs().get_RmNtWebMsg(showmsg));
}

void TFmWZQNmGmRm::add_GmIfToWeb_Ini(bool sover) {
    add_GmInfo_ToWeb(text("WZQ_RUIF1"));
    // A count of zero or less means that the game allows no take-back; otherwise the number is put
    // into the line.
    if (gmRule_.reg_count <= 0)
        add_GmInfo_ToWeb(text("GAME_NOTPMTREGRET"));
    else
        add_GmInfo_ToWeb(text("GAME_PMTREGRET") + QStringLiteral(" :") +
                         platform::fillPlaceholders(text("GAME_TMSCTCAP"), {QString::number(gmRule_.reg_count)}));
    if (sover && !GmOverRst_ShowStr.isEmpty()) add_GmInfo_ToWeb(GmOverRst_ShowStr);
}

// ---- negotiation

void TFmWZQNmGmRm::dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) {
    // Everyone in the room takes over the pair and clears both ready marks. The two players' ready
    // buttons are disabled, and the owner alone goes on, so that a single first proposal is made.
    RmOwner_UsId = ownid;
    RmChg_UsId = chgid;
    playState().setOwner(ownid);
    playState().setChallenger(chgid);
    show_PairedPlayers();
    doUs_LstVw_Update_DoRdy(ownid, false);
    doUs_LstVw_Update_DoRdy(chgid, false);
    if (is_SelfRmGmUs()) TKXPlayRoomFrame::set_RdyBtns(true, false);
    if (!is_SelfRmOwner()) return;
    // A rematch keeps the last conditions and turns the colours round without asking for the type.
    // A rated rule falls back to friendly when canctgm no longer allows a rated game.
    if (gmRule_.is_regm) {
        if (gmRule_.gmtype == kGameKindRated && !canctgm) gmRule_.gmtype = kGameKindFriendly;
        gmRule_.doRevert_Color();
    } else {
        qint32 type = kGameKindFriendly;
        if (canctgm) {
            const TKXGoUserInfo* listed = host().get_UserInfo_InAll(chgid);
            // The challenger may have left the user list by now. Then no dialog opens, and the
            // owner gets the ready button back to wait for another.
            if (!listed) {
                set_RdyBtns(true, true, true);
                return;
            }
            // A copy, so that no pointer into the user list is held while the choice of the type
            // is open.
            const TKXGoUserInfo challenger(listed);
            BusyScope busy(*this);
            type = wzqHost_.choose_GameType(challenger) == kGameKindFriendly ? kGameKindFriendly : kGameKindRated;
        }
        gmRule_.ini_NGmInfo(type);
    }
    dtsDlg_Consult(gmRule_, true);
}

// The dialog is not opened inside the handling of a message but handed to afterMessage. By the
// time it runs the caller's rule may be gone, as the local one in dNtRec_NGm_Consult is, so the
// lambda holds its own copy. The QPointer turns the call into nothing if the room was deleted
// meanwhile.
void TFmWZQNmGmRm::dtsDlg_Consult(const TKXWZQGmRule& gmruif, bool fstshow) {
    const QPointer<TFmWZQNmGmRm> self(this);
    auto rule = std::make_shared<TKXWZQGmRule>(&gmruif);
    playHost().afterMessage([self, rule, fstshow] {
        if (self) self->consult_Now(*rule, fstshow);
    });
}

// Three ways out. Cancel frees the ready button and tells the other side. Agreement to the other
// side's conditions ends the talk. The rest, which includes agreeing to a first showing (fstshow),
// sends the conditions as this player's own proposal.
void TFmWZQNmGmRm::consult_Now(const TKXWZQGmRule& gmruif, bool fstshow) {
    TKXWZQGmRule rule(&gmruif);
    int result = kConsultCancel;
    {
        BusyScope busy(*this);
        result = wzqHost_.consult_Dialog(RmOwner_UsId, RmChg_UsId, rule, fstshow);
    }
    TKXWZQTrsBean& bean = wzqHost_.wzqTrsBean();
    if (result == kConsultCancel) {
        set_RdyBtns(true, true, true);
        bean.dSnd_NGm_ConsultRst(kCtCancel, get_RoomNum());
        return;
    }
    if (result == kConsultAgree && !fstshow) {
        // The first player is settled on the owner's side in both cases: an agreeing owner does it
        // here, while an agreeing challenger sends the answer and the owner does it in
        // dNtRec_NGm_ConsultRst.
        if (is_SelfRmOwner())
            owner_DecideFirst();
        else
            bean.dSnd_NGm_ConsultRst(kCtAgree, get_RoomNum());
        return;
    }
    // The rule is stored first, because the object to send is built from gmRule_. The room number
    // is not taken from the rule and is filled in after.
    gmRule_.set_Rule(&rule, false);
    std::unique_ptr<TKXZKNGmConsule> cst = gmRule_.get_ConstNetObj();
    cst->rmid = get_RoomNum();
    bean.dSnd_NGm_Consult(*cst);
}

void TFmWZQNmGmRm::dNtRec_NGm_Consult(const TKXZKNGmConsule& ngmcsobj) {
    // Conditions are the players' business: a watcher is asked nothing.
    if (!is_SelfRmGmUs()) return;
    TKXWZQGmRule rule(&ngmcsobj);
    // A rule's colour is meant from the side of the player who holds it, so the sender's proposal
    // is turned round before this player sees it. The false passed on marks it as an answer, so
    // that agreeing to it ends the talk instead of proposing again.
    rule.doRevert_Color();
    dtsDlg_Consult(rule, false);
}

void TFmWZQNmGmRm::dNtRec_NGm_ConsultRst(qint32 ctrst) {
    if (!is_SelfRmGmUs()) return;
    // A refusal frees both players' ready buttons. An agreement matters to the owner alone, who
    // then names the first player.
    if (ctrst == kCtCancel) {
        add_GmInfo_ToWeb(text("MSG_GAMEPLAYCANCEL"));
        set_RdyBtns(true, true, true);
    } else if (ctrst == kCtAgree && is_SelfRmOwner()) {
        owner_DecideFirst();
    }
}

void TFmWZQNmGmRm::owner_DecideFirst() {
    // Zero leaves the colour open, and the draw fixes it as 1 or 2 before it is read. Then 1 makes
    // the owner the first player and 2 the challenger. The result is sent, and the game itself
    // begins with doGm_Start.
    if (gmRule_.stone_col == 0) gmRule_.stone_col = TKXGoUtils::get_RandomInt(playHost().clock()) != 0 ? 2 : 1;
    const QString first = gmRule_.stone_col == 1 ? RmOwner_UsId : RmChg_UsId;
    wzqHost_.wzqTrsBean().dSnd_NGm_FstUser(get_RoomNum(), first);
}

// ---- start

void TFmWZQNmGmRm::fill_Player(bool isfst, const QString& usid) {
    // The details come from the user list when the player is online; otherwise the ones already in
    // the seat stay. The ids are written in both cases and after update_User, so that an absent
    // player can still be recognised by id.
    TKXGoUserInfo& player = isfst ? GmUserObj_Fst : GmUserObj_Sct;
    if (const TKXGoUserInfo* listed = host().get_UserInfo_InAll(usid)) player.update_User(listed);
    player.user_id = usid;
    (isfst ? gmusid_fst : gmusid_sct) = usid;
}

TKXWZQStoneList TFmWZQNmGmRm::toStones(const TKXWZQNetStoneList& list) {
    TKXWZQStoneList stones;
    stones.reserve(static_cast<size_t>(list.size()));
    for (const TKXWZQNetStone& s : list) stones.emplace_back(s.p_x, s.p_y, s.p_col);
    return stones;
}

// Clears what the last game left, seats the players, sets rule, clocks and counters, and then
// starts the board. The clocks are filled before start_Play, which writes their base time into the
// record, and Status_CntGm is set before clock_Start and gm_UserDisNet, which do nothing without
// kPlaying.
void TFmWZQNmGmRm::doGm_Start(const QString& fstusid, const QString& sctusid, const TKXZKNGmConsule& ngmcsobj) {
    show_ResultMarks(-1);
    GmOverRst_ShowStr.clear();
    timers_->game_Over();
    clock_Stop();
    fill_Player(true, fstusid);
    fill_Player(false, sctusid);
    const bool missing = !host().get_UserInfo_InAll(fstusid) || !host().get_UserInfo_InAll(sctusid);
    // A rematch wish counts for one game. If it stayed set, the next pairing would skip the choice
    // of the game type.
    gmRule_.is_regm = false;
    gmRule_.set_Rule(&ngmcsobj);
    // 1 is the first seat, 2 the second; other values mean a watcher, whose rule keeps the colour
    // it came with.
    const qint32 own = is_SelfIsFirst();
    if (own == 1 || own == 2) gmRule_.stone_col = own;
    clocks_.ini_TmValByCst(ngmcsobj);
    Reg_Count = gmRule_.reg_count;
    playState().startGame(gmRule_.reg_count);
    BkFbRule_Count = 0;
    Status_CntGm = kPlaying;
    if (is_SelfGmUser()) playHost().set_GmResting(false);
    start_Play(ngmcsobj, nullptr, false);
    setSkin_IsLkOn(!is_SelfGmUser());
    set_AllUsCnlRdy();
    doUs_LstVw_Update_ReRdy();
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    set_UserListGMOrder();
    // set_GmUsRmShowInfo, reached through start_Play, leaves the second clock lit. The first
    // player opens the game, so the light is moved to the first clock here.
    GmTmMng_OnlyShow(true, true);
    GmTmMng_OnlyShow(false, false);
    Pnl_Lft_BtmBase->show();
    // A player who is not online at the start holds the game back: the disconnect countdown runs
    // and the clock does not. gm_UserDisNet starts the clock and the heartbeat once both are
    // there.
    if (missing) {
        mng_->set_InDiscont(true);
        gm_UserDisNet(true);
    } else {
        clock_Start();
        if (is_SelfGmUser()) {
            timers_->doGm_HeartBeat(true);
            add_GmInfo_ToWeb(own == 1 ? mng_->mvnt_Desc() : text("GAME_READYOTHERGO"));
        }
    }
    ++Now_QPNumID;
    playHost().update_FormCaption();
    set_ButtonOpe();
}

// The play manager starts with the rule and the seats, the players' panels
// follow (shared by the start and the entries into a running game).
void TFmWZQNmGmRm::start_Play(const TKXZKNGmConsule&, const TKXWZQStoneList* strec, bool is52chged) {
    // strec is null for a new game and holds the stones already laid for an entry into a running
    // or finished one. The record's heading follows with the rule, the time, both names and levels
    // and the base time, so players and clocks must be filled before.
    mng_->gm_Start(gmRule_, gmusid_fst, gmusid_sct, is52chged, strec);
    mng_->record().set_QPProp_WithGm(host().langTexts(), gmRule_.get_GmTpShowStr(host().langTexts()),
                                     TKXGoUtils::get_NowDatetimeString(playHost().clock()), GmUserObj_Fst.user_nickname,
                                     QString::number(GmUserObj_Fst.us_wzq_level), GmUserObj_Sct.user_nickname,
                                     QString::number(GmUserObj_Sct.us_wzq_level), clocks_.baseSeconds());
    set_GmUsRmShowInfo();
    order_Seats(is_SelfIsFirst() == 1);
}

// ---- own moves

void TFmWZQNmGmRm::send_OwnMove(const TKXWZQNetStone& stone) {
    // The mover's remaining time and periods travel with the stone, and the other side takes them
    // over in place of its own count. When the turn has passed, the caller must therefore have
    // closed the move on clocks_ first.
    const bool first = is_SelfIsFirst() == 1;
    wzqHost_.wzqTrsBean().dSnd_NGm_GmMvStn(get_RoomNum(), selfId(), clocks_.remaining(first),
                                           clocks_.periodsLeft(first), stone);
}

// Follows a stone this player has laid on the board, so mng_ already shows the position after it.
// stcol -1 means that an offered stone was taken off, and its index is sent instead of a stone.
void TFmWZQNmGmRm::doGm_GoStn_Self(int px, int py, int stcol) {
    clock_Stop();
    const bool first = is_SelfIsFirst() == 1;
    // In the opening a player may have more to lay after a stone. While the turn stays here the
    // move is not closed and its time runs on; once it has passed, the move is closed and the
    // other side's clock is lit.
    if (!mng_->gm_Turn()) {
        clocks_.close_Move(first);
        GmTmMng_ReSetTmVal(first, clocks_.remaining(first), clocks_.periodsLeft(first));
    }
    TKXWZQTrsBean& bean = wzqHost_.wzqTrsBean();
    if (stcol == -1) {
        bean.dSnd_NGm_GmDelStn(get_RoomNum(), selfId(), clocks_.remaining(first), clocks_.periodsLeft(first),
                               mng_->del_StIdx());
        clock_Start();
        set_ButtonOpe();
        return;
    }
    send_OwnMove({px, py, stcol});
    // The opening's next zone says what to lay in it.
    if (!mng_->mvnt_Desc().isEmpty()) add_GmInfo_ToWeb(mng_->mvnt_Desc());
    // The stone has ended the game or stopped it. The mover reports an overline, a five or a draw
    // and leaves the clock stopped and the playing buttons off; the result itself is shown by
    // doGm_Over. The return skips set_ButtonOpe, which would work the buttons out again.
    if (mng_->gm_NeedTimePause()) {
        doGm_GmBtnPause();
        const int result = mng_->mvnt_Result();
        if (result == WZQ_RS_OVERLINE)
            bean.dSnd_NGm_RuleOVF(get_RoomNum());
        else if (result == WZQ_RS_FIVE)
            bean.dSnd_NGm_SfWin(get_RoomNum());
        else if (mng_->gm_RstIsEqGm())
            bean.dSnd_NGm_SysRuEql(get_RoomNum());
        return;
    }
    set_ButtonOpe();
    // After the third stone the clocks wait, as the chooser's do, for the
    // other player's colour choice.
    if (!mng_->gm_ColourChoiceWaits()) clock_Start();
}

void TFmWZQNmGmRm::doGm_GoStn_Pass() {
    // can_Pass is asked first, and gm_MSt_Pass then makes the pass on the board. If either
    // refuses, nothing is sent, the clock keeps running and the button disabled by the click is
    // worked out again.
    if (!mng_->can_Pass() || !mng_->gm_MSt_Pass()) {
        set_ButtonOpe();
        return;
    }
    clock_Stop();
    const bool first = is_SelfIsFirst() == 1;
    clocks_.close_Move(first);
    GmTmMng_ReSetTmVal(first, clocks_.remaining(first), clocks_.periodsLeft(first));
    // A pass travels as a stone at -1, -1 in the mover's colour, so the other side receives it by
    // the same way as a move.
    send_OwnMove({-1, -1, first ? WZQ_BLACK : WZQ_WHITE});
    if (mng_->gm_RstIsEqGm()) {
        doGm_GmBtnPause();
        wzqHost_.wzqTrsBean().dSnd_NGm_SysRuEql(get_RoomNum());
        return;
    }
    set_ButtonOpe();
    clock_Start();
}

// ---- the other player's moves

bool TFmWZQNmGmRm::is_ToAct(const QString& usid) const {
    // An empty id is turned away first, because it would match a seat whose player's id is not
    // known.
    return !usid.isEmpty() && usid == (mng_->is_GmFstTurn() ? gmusid_fst : gmusid_sct);
}

// Drops this user's own moves, moves outside a game and moves from the side whose turn it is not.
// An accepted stone ends in one of three ways: the game stops for a result, this player has to
// choose a colour, or the clock starts for the next move.
void TFmWZQNmGmRm::doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, const TKXWZQNetStone& mvst) {
    if (usid == selfId() || Status_CntGm != kPlaying || !is_ToAct(usid)) return;
    clock_Stop();
    // Taken from the sender and not from the turn, since the turn may have changed once the board
    // has the stone.
    const bool moverFirst = usid == gmusid_fst;
    const TKXWZQStone stone(mvst.p_x, mvst.p_y, mvst.p_col);
    if (!mng_->gm_MSt_Other(&stone) || !mng_->Is_CanMsgRmAftGStn()) {
        // The board refused the stone: nothing of it is shown or counted.
        clock_Start();
        return;
    }
    // The time the mover sent replaces the one counted here, so that delays on the way do not add
    // up. The call also lights the other clock.
    GmTmMng_ReSetTmVal(moverFirst, rmtm, sct);
    // The mover does not always hand over the turn, so here the lit clock is set again from the
    // turn the board gives.
    if (mng_->gm_Mst_NdFreshTm()) {
        GmTmMng_OnlyShow(true, mng_->is_GmFstTurn());
        GmTmMng_OnlyShow(false, !mng_->is_GmFstTurn());
    }
    if (mng_->is_Gm_PassOne()) {
        if (is_SelfRmGmUs())
            add_GmInfo_ToWeb(text("MSG_GOPASSONE"));
        else
            add_GmInfo_ToWeb(platform::fillPlaceholders(text("MSG_GOPASSONE_LKON"), {nickOf(usid)}));
    }
    if (!mng_->mvnt_Desc().isEmpty()) add_GmInfo_ToWeb(mng_->mvnt_Desc());
    if (mng_->gm_NeedTimePause()) {
        doGm_GmBtnPause();
        return;
    }
    // The choice of colours is this player's now. The clock stays stopped, and doGm_ReAssignGmUser
    // starts it after the answer.
    if (mng_->gm_IsNeedReBkWt()) {
        doGm_ReAssignGmUser();
        return;
    }
    set_ButtonOpe();
    if (!mng_->gm_ColourChoiceWaits()) clock_Start();
}

void TFmWZQNmGmRm::doGm_GoStn_Other(const QString& usid, qint32 rmtm, qint32 sct, qint32 delidx) {
    // The removal of an offered stone passes the same checks as a move. If the board does not take
    // it as such a removal, the clock goes on and the times sent along are not used. Afterwards
    // the lit clock follows the board's turn, as ReSetTmVal alone would always light the sender's
    // opponent.
    if (usid == selfId() || Status_CntGm != kPlaying || !is_ToAct(usid)) return;
    clock_Stop();
    if (!mng_->gm_MSt_Other(delidx) || mng_->mvnt_Result() != WZQ_RS_OFFER_REMOVED) {
        clock_Start();
        return;
    }
    GmTmMng_ReSetTmVal(usid == gmusid_fst, rmtm, sct);
    GmTmMng_OnlyShow(true, mng_->is_GmFstTurn());
    GmTmMng_OnlyShow(false, !mng_->is_GmFstTurn());
    set_ButtonOpe();
    clock_Start();
}

// ---- the colour choice after the third stone

void TFmWZQNmGmRm::doGm_ReAssignGmUser() {
    // Choice 0 takes the first seat, other values leave it to the opponent. If this player sits
    // second and picks 0, first becomes this player, differs from gmusid_fst, and the seats are
    // swapped here. If the pick is 1, nothing moves. The choice is sent either way, since the
    // other side waits for it.
    clock_Stop();
    int choice = 1;
    {
        BusyScope busy(*this);
        choice = wzqHost_.choose_Colour();
    }
    // The game may have ended while the choice was open, and then the answer has no use.
    if (Status_CntGm != kPlaying || !is_SelfGmUser()) return;
    const QString self = selfId();
    const QString other = self == gmusid_fst ? gmusid_sct : gmusid_fst;
    const QString first = choice == 0 ? self : other;
    const QString second = choice == 0 ? other : self;
    wzqHost_.wzqTrsBean().dSnd_NGm_AsgBlackUser(get_RoomNum(), self, first, second);
    if (first != gmusid_fst) doGm_ReSgnGmUser_Self(first, second);
    set_ButtonOpe();
    // If a player's connection was lost meanwhile, the clock waits for the end of the countdown.
    if (!countdown_Running()) clock_Start();
}

// Exchanges the two players while the stones stay where they are. The first player is copied
// before being overwritten. The clocks are swapped too, so that each player keeps the time they
// had used, and the manager and the record learn the new order.
void TFmWZQNmGmRm::doGm_ReSgnGmUser_Self(const QString& fstusid, const QString& sctusid) {
    clock_Stop();
    const TKXGoUserInfo old(&GmUserObj_Fst);
    GmUserObj_Fst.update_User(&GmUserObj_Sct);
    GmUserObj_Sct.update_User(&old);
    GmUserObj_Fst.user_id = fstusid;
    GmUserObj_Sct.user_id = sctusid;
    clocks_.swap_Sides();
    gmusid_fst = fstusid;
    gmusid_sct = sctusid;
    const qint32 own = is_SelfIsFirst();
    if (own == 1 || own == 2) gmRule_.stone_col = own;
    mng_->gm_ResetGmUser(fstusid, sctusid);
    mng_->record().set_QPProp_WithGmUser(GmUserObj_Fst.user_nickname, QString::number(GmUserObj_Fst.us_wzq_level),
                                         GmUserObj_Sct.user_nickname, QString::number(GmUserObj_Sct.us_wzq_level));
    set_GmUsRmShowInfo();
    // Three stones lie on the board, black, white and black, so the second seat moves next and its
    // clock is lit.
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, true);
    order_Seats(is_SelfIsFirst() == 1);
    doUs_LstVw_Update_ReGm();
}

void TFmWZQNmGmRm::dNt_Rec_AsgBlackUser(const QString& usid, const QString& fstusid, const QString& sctusid) {
    if (usid == selfId() || Status_CntGm != kPlaying) return;
    // The seats change only between the two players of the game.
    const bool same = fstusid == gmusid_fst && sctusid == gmusid_sct;
    const bool swapped = fstusid == gmusid_sct && sctusid == gmusid_fst;
    if (!same && !swapped) return;
    const QString t = playerTag(usid);
    if (same) {
        add_GmInfo_ToWeb(platform::fillPlaceholders(text("WZQ_CHGUS2"), {t}));
    } else {
        doGm_ReSgnGmUser_Self(fstusid, sctusid);
        add_GmInfo_ToWeb(platform::fillPlaceholders(text(is_SelfGmUser() ? "WZQ_CHGUS1" : "WZQ_CHGUS3"), {t}));
    }
    set_ButtonOpe();
    if (!countdown_Running()) clock_Start();
}

// ---- take-back

void TFmWZQNmGmRm::doGm_RegSt_Apply() {
    // The count goes down with the request, not with the agreement, so a refused request is used
    // up as well: with a count of 2, the second request leaves 0 and the button stays off. The
    // game is paused until doGm_RegSt_RecRst brings the answer.
    Btn_Regret->setEnabled(false);
    if (countdown_Running() || Reg_Count <= 0) return;
    doGm_Pause();
    --Reg_Count;
    wzqHost_.wzqTrsBean().dSnd_NGm_RBackApplay(get_RoomNum());
}

void TFmWZQNmGmRm::doGm_RegSt_RecAp(const QString& appusid) {
    // A watcher gets a line of text, and the clock stops until the answer comes. Only a player is
    // asked.
    if (!is_SelfPlayGming()) {
        add_GmInfo_ToWeb(playerTag(appusid) + QStringLiteral("  ") + text("MSG_APPREGRET"));
        watch_Paused(true);
        return;
    }
    const bool agreed = ask_Request(*this, text("MSG_GOREGRET"));
    // The game may have ended while the question was open; then neither the board is changed nor
    // an answer sent.
    if (Status_CntGm != kPlaying) return;
    if (agreed) {
        mng_->Gm_RegStTwo();
        set_ButtonOpe();
    }
    wzqHost_.wzqTrsBean().dSnd_NGm_RBackRst(get_RoomNum(), agreed);
}

void TFmWZQNmGmRm::doGm_RegSt_RecRst(const QString& usid, bool isagree) {
    add_GmInfo_ToWeb(playerTag(usid) + QStringLiteral("  ") + text(isagree ? "MSG_AGREEREGRET" : "MSG_REFUSEREGRET"));
    // The side that agreed took its stones back when it answered, in doGm_RegSt_RecAp. The asking
    // player and the watchers do it here, before the clock goes on.
    if (isagree) mng_->Gm_RegStTwo();
    if (is_SelfPlayGming()) {
        doGm_Continue();
    } else {
        watch_Paused(false);
        set_ButtonOpe();
    }
}

// ---- draw

void TFmWZQNmGmRm::doGm_GmToEq_Apply() {
    Btn_StandOff->setEnabled(false);
    if (countdown_Running()) return;
    // The shared helper does the asking and gets the room's steps as functions: show a line, check
    // that the game still runs, pause, send. If the player declines, nothing is pending, and the
    // button switched off above is worked out again.
    const TKXDrawOffer offer =
        offer_DrawRequest({text("MSG_ASAPPSTDOFF"), [this](const QString& line) { add_GmInfo_ToWeb(line); },
                           [this] { return is_SelfPlayGming(); }, [this] { doGm_Pause(); },
                           [this] { wzqHost_.wzqTrsBean().dSnd_NGm_EquApplay(get_RoomNum()); }});
    if (offer == TKXDrawOffer::Declined) set_ButtonOpe();
}

void TFmWZQNmGmRm::doGm_GmToEq_RecAp(const QString& appusid) {
    if (!is_SelfPlayGming()) {
        add_GmInfo_ToWeb(platform::fillPlaceholders(text("MSG_APPSTDOFFUS"), {playerTag(appusid)}));
        watch_Paused(true);
        return;
    }
    const bool agreed = ask_Request(*this, text("MSG_APPSTDOFF"));
    if (Status_CntGm != kPlaying) return;
    // An agreed draw ends the game, so the clock is stopped at once. After a refusal the game
    // simply goes on.
    if (agreed) doGm_Pause();
    wzqHost_.wzqTrsBean().dSnd_NGm_EquRst(get_RoomNum(), agreed);
}

void TFmWZQNmGmRm::doGm_GmToEq_RecRst(const QString& usid, bool isagree) {
    // The player who answered has already acted in doGm_GmToEq_RecAp. For the others a refusal
    // lets the game go on, while an agreement leaves it paused until doGm_Over.
    if (usid == selfId()) return;
    playState().takeAnswer(TKXPlayRequest::Draw);
    add_GmInfo_ToWeb(
        platform::fillPlaceholders(text(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO"), {playerTag(usid)}));
    if (!isagree && is_SelfPlayGming())
        doGm_Continue();
    else if (!isagree)
        watch_Paused(false);
}

// ---- surrender and forbidden-point claims

void TFmWZQNmGmRm::doGm_toSurrend() {
    if (!is_SelfPlayGming()) return;
    // Asked again after the box, since the game may have ended while it was open.
    if (!confirm(text("MSG_ACQSURRD"), text("MSG_ACQSURRD")) || !is_SelfPlayGming()) return;
    doGm_Pause();
    wzqHost_.wzqTrsBean().dSnd_NGm_Surnd(get_RoomNum());
}

void TFmWZQNmGmRm::doGm_BkFbSts() {
    // The second player, white, claims that black has laid a forbidden point. A right claim pauses
    // the game and is reported. A wrong one is counted and reported, and the game continues
    // without a pause.
    if (is_SelfIsFirst() != 2 || !is_SelfPlayGming()) return;
    if (mng_->is_Gm_BkFbSts()) {
        doGm_Pause();
        wzqHost_.wzqTrsBean().dSnd_NGm_RuleOVF_ChgUser(get_RoomNum());
        return;
    }
    QString note = text("WZQ_FBNT1");
    ++BkFbRule_Count;
    // The wrong claims still left. One wrong claim leaves kMaxFbClaims - 1; at kMaxFbClaims r is 0
    // and the last warning is shown; one more gives -1, and the text names kMaxFbClaims + 1, the
    // count just reached.
    const qint32 r = kMaxFbClaims - BkFbRule_Count;
    if (r < 0)
        note += platform::fillPlaceholders(text("WZQ_FBNT4"), {QString::number(kMaxFbClaims + 1)});
    else if (r == 0)
        note += QStringLiteral(" 『 ") + text("WZQ_FBNT3") + QStringLiteral(" 』");
    else
        note += platform::fillPlaceholders(text("WZQ_FBNT2"), {QString::number(r)});
    wzqHost_.wzqTrsBean().dSnd_NGm_AsgFbStsErr(get_RoomNum());
    add_GmInfo_ToWeb(note);
    // The click switched the claim button off; whether it comes back depends on can_AsgBkFbSts
    // with the new count.
    set_ButtonOpe();
}

// ---- pause and continue

// A player's request seen by a watcher: the watcher's clocks wait for the
// answer as the players' do, and go on with the game.
void TFmWZQNmGmRm::watch_Paused(bool paused) {
    if (is_SelfPlayGming() || Status_CntGm != kPlaying) return;
    if (paused)
        clock_Stop();
    else
        clock_Start();
}

void TFmWZQNmGmRm::doGm_Pause() {
    // The manager decides whether a pause is possible now. If it refuses, clock and buttons stay
    // as they are. doGm_Continue works the same way round.
    if (!mng_->gm_Pause()) return;
    clock_Stop();
    set_ButtonOpe();
}

void TFmWZQNmGmRm::doGm_Continue() {
    if (!mng_->gm_Continue()) return;
    clock_Start();
    set_ButtonOpe();
}

// ---- game over

void TFmWZQNmGmRm::doGm_Over(const QString&, const QString& ovrst) {
    // The status changes to kOver just below, so a second end message for the same game does
    // nothing.
    if (Status_CntGm != kPlaying) return;
    const bool player = is_SelfGmUser();
    const qint32 own = is_SelfIsFirst();
    Status_CntGm = kOver;
    mng_->gm_Over();
    // Set before the clocks are painted: once the timers count the game as over, clockShown shows
    // neither clock as running.
    timers_->game_Over();
    clock_Stop();
    SpTm_DisCnt->hide();
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    // The same result code is read twice, once as the text for the panes and once as the class,
    // black, white or draw, that sets the result marks and picks the flash.
    GmOverRst_ShowStr = TKXWZQQIPU::get_GameOverString(host().langTexts(), ovrst);
    const qint32 rsscr = TKXWZQQIPU::get_GameOverItval(ovrst);
    doSet_UsIf_GmRst(rsscr);
    add_GmInfo_ToWeb(GmOverRst_ShowStr);
    setSkin_IsLkOn(true);
    set_AllUsCnlRdy();
    doUs_LstVw_Update_ReRdy();
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    set_ButtonOpe();
    playHost().update_FormCaption();
    if (player) playHost().set_GmResting(false);
    const qint32 flash = get_GameOverFlashId(rsscr, own);
    if (wzqHost_.overFlash() && flash > 0) playHost().showDlg_Flash(flash);
    // Comes last because it waits for an answer; by then the room is already in its finished
    // state. Watchers are not asked.
    if (player && (own == 1 || own == 2)) show_ReGameQueryDlg2();
}

// The loser has a picture of their own; the winner and the watchers share the other. If black
// wins, the second seat gets 5 and everyone else 1; if white wins, the first seat gets 4 and
// everyone else 2. An unknown class gives -1, which doGm_Over does not show.
qint32 TFmWZQNmGmRm::get_GameOverFlashId(qint32 winscr, qint32 own) {
    switch (winscr) {
    case kRstDraw: return 7;
    case kRstBlack: return own == 2 ? 5 : 1;
    case kRstWhite: return own == 1 ? 4 : 2;
    default: return -1;
    }
}

void TFmWZQNmGmRm::show_ReGameQueryDlg2() {
    // The ready button is disabled while the question is open, because the answer itself is sent
    // as ready or cancel. is_regm then lets dRec_GmUsPair reuse the rule with the colours turned.
    TKXPlayRoomFrame::set_RdyBtns(true, false);
    const bool again = ask(text("MSG_REGM"), text("MSG_REGM_NORM"));
    playHost().dSnd_GmRmRl_GmRdyCnl(get_RoomNum(), again);
    if (again) gmRule_.is_regm = true;
}

// Result classes are by the seats' order: black moves first.
void TFmWZQNmGmRm::doSet_UsIf_GmRst(qint32 rsscr) { show_ResultMarks(rsscr); }

// ---- buttons and skins

void TFmWZQNmGmRm::set_AllOpeBtnEnable(bool isenab) {
    for (QPushButton* b : {Btn_BgDiscuss, Btn_RStudy, Btn_Pass, Btn_BkFbRule, Btn_Regret, Btn_StandOff, Btn_ToLoss,
                           SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_BStNum, Btn_ShowNum, Btn_ShowCodP})
        b->setEnabled(isenab);
}

void TFmWZQNmGmRm::doGm_GmBtnPause() {
    // Stops the playing buttons while a result is awaited. The buttons for numbers and coordinates
    // are left alone, and the next set_ButtonOpe decides anew.
    if (!is_SelfGmUser()) return;
    for (QPushButton* b : {Btn_Pass, Btn_Regret, Btn_StandOff, Btn_ToLoss, Btn_BkFbRule}) b->setEnabled(false);
}

// Switches everything off and then enables what the state allows, so no caller has to know what
// was on before. Watchers and finished games get the review steps. A running disconnect countdown
// leaves just the move numbers and the coordinates.
void TFmWZQNmGmRm::set_ButtonOpe() {
    set_AllOpeBtnEnable(false);
    if (Status_CntGm == kNoGame) return;
    Btn_ShowNum->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    if (!is_SelfPlayGming() || Status_CntGm == kOver) {
        for (QPushButton* b : {SBtn_goStart, SBtn_goPres, SBtn_goNext, SBtn_goEnd, Btn_BStNum, Btn_RStudy})
            b->setEnabled(true);
        return;
    }
    if (countdown_Running()) return;
    // Giving up is possible on the opponent's turn too; the buttons below need the own turn and a
    // game that is not paused.
    Btn_ToLoss->setEnabled(true);
    if (mng_->mode() != TKXWZQGmPlyMnger::kModePlaying || !mng_->gm_Turn()) return;
    Btn_Regret->setEnabled(mng_->gm_CanRegret() && Reg_Count > 0);
    Btn_StandOff->setEnabled(playState().canOfferDraw());
    Btn_Pass->setEnabled(mng_->can_Pass());
    // The claim is white's alone, and on white's turn, just after black has moved.
    if (is_SelfIsFirst() == 2 && !mng_->is_GmFstTurn()) Btn_BkFbRule->setEnabled(mng_->can_AsgBkFbSts(BkFbRule_Count));
}

void TFmWZQNmGmRm::setSkin_IsLkOn(bool islkon) {
    // Swaps the review bar and the playing bar, then works out the buttons.
    RmTp_IsLkON = islkon;
    Pnl_Lft_BtmTlLkOn->setVisible(islkon);
    Pnl_Lft_BtmTlGm->setVisible(!islkon);
    set_ButtonOpe();
}

void TFmWZQNmGmRm::set_UsFaceImg(const QString& faceid, bool isblack) {
    const QImage face = wzqHost_.resourceMix().get_UsFace(faceid);
    // Without a picture for the id the label keeps the face it shows.
    if (!face.isNull()) (isblack ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(face));
}

void TFmWZQNmGmRm::show_SeatUser(bool first, const TKXGoUserInfo& user) {
    seatName(first)->setText(seatNameLine(user.user_nickname, TKXGoUserInfo::getUserWZQLevelString(user.us_wzq_level)));
    const QImage face = wzqHost_.resourceMix().get_UsFace(user.user_faceid);
    if (!face.isNull()) seatFace(first)->setPixmap(QPixmap::fromImage(face));
}

void TFmWZQNmGmRm::set_GmUsRmShowInfo() {
    const auto nameLine = [](const TKXGoUserInfo& u) {
        return seatNameLine(u.user_nickname, TKXGoUserInfo::getUserWZQLevelString(u.us_wzq_level));
    };
    Label_BKName->setText(nameLine(GmUserObj_Fst));
    Label_WTName->setText(nameLine(GmUserObj_Sct));
    set_SeatsByColour();
    // This lights the second clock whatever the turn is. Callers for whom that is wrong paint both
    // clocks again afterwards, as doGm_Start does.
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, true);
    // The face is set for a player found in the user list; for an absent one the label is left as
    // it is.
    if (host().get_UserInfo_InAll(GmUserObj_Fst.user_id)) set_UsFaceImg(GmUserObj_Fst.user_faceid, true);
    if (host().get_UserInfo_InAll(GmUserObj_Sct.user_id)) set_UsFaceImg(GmUserObj_Sct.user_faceid, false);
    Label_LmtmInfo->setText(platform::baseTimeCaption(host().langTexts(), gmRule_.tm_all));
    Label_SctTmInfo->setText(text("GAME_TIMESECCTST") + QStringLiteral(":") + QString::number(gmRule_.tm_sct));
    add_GmIfToWeb_Ini(false);
}

// ---- clocks

bool TFmWZQNmGmRm::clockRunning() const { return timers_->clock_Running(); }

void TFmWZQNmGmRm::clock_Start() {
    // The one gate for starting the clock: callers may call it after a dialog or a refused move
    // without checking that a game is still on.
    if (Status_CntGm == kPlaying) timers_->clock_Start();
}

void TFmWZQNmGmRm::clock_Stop() { timers_->clock_Stop(); }

bool TFmWZQNmGmRm::clock_Running() const { return timers_->clock_Running(); }

// One step of the clock, charged to the side whose turn it is. Each room counts both sides, but an
// overrun is reported only by the player whose time it was, so it is not sent twice; the others
// stop and wait. Negative seconds mean that there is no countdown to sound.
void TFmWZQNmGmRm::Timer_CalTimer() {
    if (Status_CntGm != kPlaying) {
        clock_Stop();
        return;
    }
    const bool first = mng_->is_GmFstTurn();
    const TKXWZQClockTick tick = clocks_.tick(first);
    if (tick.timeOver) {
        clock_Stop();
        if (is_SelfIsFirst() == (first ? 1 : 2)) dNt_Snd_TmOVF();
        return;
    }
    if (tick.seconds >= 0) GmTmMng_SctSound(tick.seconds);
    GmTmMng_OnlyShow(first, true);
}

// The room shows its clocks itself; at a game's end neither shows as running.
void TFmWZQNmGmRm::clockShown(int side) {
    // timers_ is null until the constructor has stored it, hence the test. Side 0 is the first
    // player.
    if (timers_ && timers_->is_GameOver()) GmTmMng_OnlyShow(side == 0, false);
}

// Paints one side from clocks_ and changes no time. isenb marks the clock as the running one.
void TFmWZQNmGmRm::GmTmMng_OnlyShow(bool isfst, bool isenb) {
    QLabel* display = isfst ? SpTm_BK_AllTm : SpTm_Wt_AllTm;
    display->setText(clocks_.shownText(isfst));
    display->setStyleSheet(clockStyle(clocks_.countdownStyle(isfst), isenb));
    display->setEnabled(isenb);
    (isfst ? Lbl_BKSct : Lbl_WTSct)->setText(clocks_.periodsText(isfst));
}

void TFmWZQNmGmRm::GmTmMng_ReSetTmVal(bool isfst, qint32 rmtm, qint32 sct) {
    // Stores one side's time and lights the other, as after a finished move. Where the turn has
    // not passed, the caller has to paint the clocks again.
    clocks_.set_Remaining(isfst, rmtm, sct);
    GmTmMng_OnlyShow(isfst, false);
    GmTmMng_OnlyShow(!isfst, true);
}

void TFmWZQNmGmRm::GmTmMng_SctSound(qint32 scnd) {
    // The cues are for the player who is to move; the opponent and the watchers hear none.
    if (wzqHost_.countdownSilenced() || !IS_SDPLAY || !mng_->gm_Turn()) return;
    const TKXClockCue cue = cueOf(TKXWZQRoomClocks::cueSeconds(scnd));
    if (cue != TKXClockCue::None) playCue(cue);
}

void TFmWZQNmGmRm::dNt_Snd_TmOVF() {
    // The board is paused before the report, so that no more stones are laid while the result is
    // on its way. The caller has already stopped the clock.
    mng_->gm_Pause();
    wzqHost_.wzqTrsBean().dSnd_NGm_TmOVF(get_RoomNum());
    if (IS_SDPLAY) playCue(TKXClockCue::TimeOver);
    set_ButtonOpe();
}

void TFmWZQNmGmRm::playCue(TKXClockCue cue) {
    const QByteArray& wave = cueWave(wzqHost_.resourceMix(), cue);
    if (!wave.isEmpty()) wzqHost_.soundOutput().play_Wave(wave);
}

bool TFmWZQNmGmRm::secondCuesSilenced() const { return wzqHost_.countdownSilenced(); }

int TFmWZQNmGmRm::heartBeatSide() const {
    const qint32 own = is_SelfIsFirst();
    // The timers count sides from 0: seat 1 becomes 0, seat 2 becomes 1, and a watcher gets -1,
    // who has no side to beat for.
    return own == 1 ? 0 : own == 2 ? 1 : -1;
}

void TFmWZQNmGmRm::sendHeartBeat(qint32, qint32) {
    const qint32 own = is_SelfIsFirst();
    if (own != 1 && own != 2) return;
    // The beat carries this player's own remaining time from clocks_, not the values passed in.
    playHost().dts_SdHrtBeatWithGmPlay(get_RoomNum(), clocks_.remaining(own == 1), 1);
}

void TFmWZQNmGmRm::countdownShown(qint32 secondsLeft) {
    SpTm_DisCnt->setText(QString::number(secondsLeft));
    // Zero is still shown; a negative value hides the label.
    SpTm_DisCnt->setVisible(secondsLeft >= 0);
}

void TFmWZQNmGmRm::countdownOver() {
    if (is_SelfGmUser()) playHost().dSnd_DisConUserOverTime(get_RoomNum());
}

// ---- disconnects, come-backs and entries into a running game

void TFmWZQNmGmRm::dts_SOneDisConnect(const QString& usid, const QString&) {
    // The user is removed from the room and the hall first, because gm_UserDisNet finds a missing
    // player by looking in the user list.
    del_user(usid);
    wzqHost_.hall_UserDelete(usid);
    gm_UserDisNet(true);
}

// With sfjdg set and a player missing, the game is held and the countdown runs. In the other
// cases, also with sfjdg set and both players listed, the countdown ends and the game goes on.
void TFmWZQNmGmRm::gm_UserDisNet(bool sfjdg) {
    if (Status_CntGm != kPlaying) return;
    const bool fstMissing = !host().get_UserInfo_InAll(gmusid_fst);
    const bool sctMissing = !host().get_UserInfo_InAll(gmusid_sct);
    if (sfjdg && (fstMissing || sctMissing)) {
        mng_->set_InDiscont(true);
        clock_Stop();
        for (const auto& [missing, player] : {std::pair{fstMissing, &GmUserObj_Fst}, {sctMissing, &GmUserObj_Sct}}) {
            if (!missing) continue;
            disnet_str = seatPlayerTag(player->user_nickname) + text("MSG_DISCONNECTSONE");
            add_GmInfo_ToWeb(disnet_str);
        }
        // If the second player is lost during the countdown for the first, the countdown already
        // running is kept and not begun again.
        if (!countdown_Running()) timers_->dotm_disconnect();
        set_ButtonOpe();
        return;
    }
    // The countdown ends before the rest, since set_ButtonOpe gives no playing buttons while it
    // runs.
    timers_->dotm_stopdisconnect();
    SpTm_DisCnt->hide();
    mng_->set_InDiscont(false);
    clock_Start();
    if (is_SelfGmUser()) {
        timers_->doGm_HeartBeat(true);
        // The game may have been paused as well as held; if it was not, gm_Continue refuses and
        // nothing changes.
        doGm_Continue();
    }
    set_ButtonOpe();
}

void TFmWZQNmGmRm::dts_GmUsComBack(const TKXWZQComeBackInfo& comeback) {
    const QString& usid = comeback.usid;
    const TKXGoUserInfo* listed = host().get_UserInfo_InAll(usid);
    bool isFirst = false;
    bool isSecond = false;
    if (listed) {
        add_user(listed, false);
        // The nickname is accepted too, because a room entered during a game may know an absent
        // player by name alone. The second seat is tested only if the first did not match, so one
        // user never fills both.
        isFirst = usid == GmUserObj_Fst.user_id || listed->user_nickname == GmUserObj_Fst.user_nickname;
        isSecond = !isFirst && (usid == GmUserObj_Sct.user_id || listed->user_nickname == GmUserObj_Sct.user_nickname);
        if (isFirst)
            GmUserObj_Fst.update_User(listed);
        else if (isSecond)
            GmUserObj_Sct.update_User(listed);
    } else {
        isFirst = usid == gmusid_fst;
        isSecond = usid == gmusid_sct;
    }
    if (!isFirst && !isSecond) return;
    add_GmInfo_ToWeb(playerTag(usid) + text("MSG_DISCTCOMBACK"));
    GmUsDsNtCount_Fst = comeback.us1dsct;
    GmUsDsNtCount_Sct = comeback.us2dsct;
    // The times that come with the message replace those counted here, for both sides, before
    // gm_UserDisNet can start the clock.
    GmTmMng_ReSetTmVal(true, comeback.us1lftm, comeback.us1sct);
    GmTmMng_ReSetTmVal(false, comeback.us2lftm, comeback.us2sct);
    gm_UserDisNet(comeback.us1isdcnet || comeback.us2isdcnet);
    doUs_LstVw_ReDrawAll();
}

// Brings a player back into a game that went on without this room. It follows doGm_Start, but
// takes the remaining time, take-backs, draw offers, wrong claims and stones from resume.
void TFmWZQNmGmRm::ini_RmInfo_DsNtBack(const TKXWZQResumeInfo& resume) {
    show_ResultMarks(-1);
    GmOverRst_ShowStr.clear();
    timers_->game_Over();
    clock_Stop();
    set_RoomNum(resume.rmid);
    gmRule_.set_Rule(&resume.ngmcsobj);
    RmOwner_UsId = resume.ownerid;
    RmChg_UsId = resume.rivalid;
    playState().setOwner(RmOwner_UsId);
    playState().setChallenger(RmChg_UsId);
    // The owner is black, and so first, when ownisbk is set; otherwise the challenger is.
    fill_Player(true, resume.ownisbk ? RmOwner_UsId : RmChg_UsId);
    fill_Player(false, resume.ownisbk ? RmChg_UsId : RmOwner_UsId);
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    add_userList(resume.users);
    const bool missing = !host().get_UserInfo_InAll(gmusid_fst) || !host().get_UserInfo_InAll(gmusid_sct);
    const qint32 own = is_SelfIsFirst();
    // Wrong claims are counted for white alone, so black and a watcher start at 0.
    BkFbRule_Count = own == 2 ? resume.fberrct : 0;
    if (own == 1 || own == 2) gmRule_.stone_col = own;
    clocks_.ini_TmValByCst(resume.ngmcsobj);
    // ini_TmValByCst fills both clocks as at the start of a game, so the remaining times have to
    // be written after it.
    clocks_.set_Remaining(true, resume.bklftm, resume.bksct);
    clocks_.set_Remaining(false, resume.wtlftm, resume.wtsct);
    Reg_Count = resume.regrmct;
    playState().setDrawOffers(resume.stdcut);
    Status_CntGm = kPlaying;
    if (is_SelfGmUser()) playHost().set_GmResting(false);
    const TKXWZQStoneList stones = toStones(resume.stones);
    start_Play(resume.ngmcsobj, &stones, resume.is52chgd);
    set_UserListGMOrder();
    GmTmMng_OnlyShow(true, false);
    GmTmMng_OnlyShow(false, false);
    Pnl_Lft_BtmBase->show();
    if (missing) {
        mng_->set_InDiscont(true);
        gm_UserDisNet(true);
    } else {
        clock_Start();
        if (is_SelfGmUser()) timers_->doGm_HeartBeat(true);
    }
    ++Now_QPNumID;
    // The one who comes back is a player, so the playing bar is shown, whereas ini_RmInfo_InGmOrNt
    // ends with the review bar.
    setSkin_IsLkOn(false);
}

// Entry as a watcher into a room that is waiting, playing or finished.
void TFmWZQNmGmRm::ini_RmInfo_InGmOrNt(const TKXWZQRoomEntryInfo& entry) {
    show_ResultMarks(-1);
    GmOverRst_ShowStr.clear();
    timers_->game_Over();
    clock_Stop();
    set_RoomNum(entry.rmid);
    gmRule_.set_Rule(&entry.ngmcsobj);
    // A status other than playing or over counts as no game. Then the board gets the default size,
    // and neither clocks nor stones are set up.
    Status_CntGm = entry.rmstus == kPlaying || entry.rmstus == kOver ? entry.rmstus : kNoGame;
    if (Status_CntGm == kNoGame) gmRule_.p_road = WZQ_DEFAULT_ROAD;
    RmOwner_UsId = entry.ownusid;
    RmChg_UsId = entry.chgusid;
    playState().setOwner(RmOwner_UsId);
    playState().setChallenger(RmChg_UsId);
    // Names and levels come with the entry, so the seats can be labelled even if a player is
    // offline. seat_EnteredPlayers then seats the two and tells how many of them are online, and
    // the ids are read from the seats after it.
    GmUserObj_Fst.user_nickname = entry.fstusnk;
    GmUserObj_Fst.us_wzq_level = entry.fstuslev;
    GmUserObj_Sct.user_nickname = entry.sctusnk;
    GmUserObj_Sct.us_wzq_level = entry.sctuslev;
    const bool bothOnline = seat_EnteredPlayers(entry.ownusid, entry.chgusid, entry.ownisfst) == 2;
    gmusid_fst = GmUserObj_Fst.user_id;
    gmusid_sct = GmUserObj_Sct.user_id;
    add_userList(entry.users);
    if (Status_CntGm == kPlaying) {
        is_rm_gming = true;
        Pnl_GmRdy->hide();
    } else {
        is_rm_gming = false;
        set_RdyBtns(true, true, true);
    }
    if (Status_CntGm == kPlaying || Status_CntGm == kOver) {
        clocks_.ini_TmValByCst(entry.ngmcsobj);
        clocks_.set_Remaining(true, entry.fstuslftm, entry.fstsct);
        clocks_.set_Remaining(false, entry.sctuslftm, entry.sctsct);
        const TKXWZQStoneList stones = toStones(entry.gmstrec);
        start_Play(entry.ngmcsobj, &stones, entry.is52chgd);
        set_UserListGMOrder();
        GmTmMng_OnlyShow(true, false);
        GmTmMng_OnlyShow(false, false);
        if (Status_CntGm == kPlaying) {
            if (!bothOnline)
                gm_UserDisNet(true);
            else
                clock_Start();
        } else {
            // A finished game is started with its stones first and closed afterwards, so the
            // watcher can step through it. The result text and the marks come from the code sent
            // along, and no flash or rematch question follows.
            mng_->gm_Over();
            GmOverRst_ShowStr = TKXWZQQIPU::get_GameOverString(host().langTexts(), entry.ovrst);
            doSet_UsIf_GmRst(TKXWZQQIPU::get_GameOverItval(entry.ovrst));
            add_GmInfo_ToWeb(GmOverRst_ShowStr);
        }
    }
    setSkin_IsLkOn(true);
}
