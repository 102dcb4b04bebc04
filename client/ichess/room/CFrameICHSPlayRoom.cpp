/*
 * Runs a two-player chess room from pairing through play, watching and reconnection to the review
 * of a finished game. Own moves enter through doself_GoStone, which credits the increment and
 * sends them; relayed moves enter through doother_GoStone, which plays them on the board and sets
 * the mover's clock. What the room allows hangs on three pieces of shared state: SFRM_TYPE (player
 * or watcher), Is_InGaming_ and the mode of mng_. The buttons are derived from these by
 * set_ButtonOpe, so a change to one of them is followed by that call. Pausing only freezes board
 * and clock; a game that was running is closed in do_RecGmOverRst, which also files the record and
 * opens the way to review and rematch.
 */
#include "CFrameICHSPlayRoom.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <functional>

using namespace ichess;

namespace {

// The review's opening message; its steps follow.
constexpr qint32 kTrsFpStart = 30045;

QString num(qint32 v) { return QString::number(v); }

// The sign is seen from White: "WT+" is a win for White, while "WT-" is missing here and so counts
// for Black. Callers treat a code that is neither drawn nor listed here as Black's win, so a new
// code for a White win must be added to this list.
bool isWhiteWin(const QString& code) {
    return code == QLatin1String("WL+") || code == QLatin1String("WM+") || code == QLatin1String("WT+") ||
           code == QLatin1String("WR+") || code == QLatin1String("WJ+") || code == QLatin1String("WE+");
}

// Both signs of WH are draws, so the sign alone does not tell who won.
bool isDrawn(const QString& code) {
    return code == QLatin1String("ST") || code == QLatin1String("SJT") || code == QLatin1String("SEQ") ||
           code == QLatin1String("WH+") || code == QLatin1String("WH-");
}

// The cue of a rule's seconds value: 1 .. 9, and 10, 20, 30, 40.
TKXClockCue ruleSecondsCue(qint32 seconds) {
    using C = TKXClockCue;
    static constexpr C kUnder10[] = {C::S1, C::S2, C::S3, C::S4, C::S5, C::S6, C::S7, C::S8, C::S9};
    // The table starts at one second, hence the shift: 1 reads entry 0 (S1) and 9 reads entry 8
    // (S9).
    if (seconds >= 1 && seconds <= 9) return kUnder10[seconds - 1];
    // Values between the tens, such as 15, have no cue and give None.
    switch (seconds) {
    case 10: return C::Used10;
    case 20: return C::Used20;
    case 30: return C::Used30;
    case 40: return C::Used40;
    default: return C::None;
    }
}

// Tells doother_GoStone when a received move must freeze the board and the clock. Is_InGaming_
// stays set until the result itself arrives.
bool endsTheGame(qint32 rst) {
    return rst == KXIC_MV_KINGTAKEN || rst == KXIC_MV_MATE || rst == KXIC_MV_STALEMATE || rst == KXIC_MV_VIOLATION ||
           rst == KXIC_MV_RULEDRAW;
}

}  // namespace

// The order matters: the board manager comes before the review board and the buttons, because
// reviewBoard_ is built on *mng_ and set_ButtonOpe returns at once while mng_ is empty.
TFrameICHSPlayRoom::TFrameICHSPlayRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXIChsRoomServices& services,
                                       QWidget* parent)
    : TKXTwoColourRoomFrame(host, playHost, parent), services_(services) {
    setObjectName(QStringLiteral("TFrameICHSPlayRoom"));
    ini_UserListView();
    set_ChatPaneClearable();
    ini_AllCtrls();
    mng_ =
        std::make_unique<Mng>(Panel_LeftTopBase, services.resourceMix(), services.boardServices(), services.handler());
    // When the board is turned, the seats are reordered with it, so each player's panel stays
    // beside that player's pieces.
    mng_->onTurned = [this](bool whiteDown) { order_Seats(whiteDown); };
    mng_->Mng_Mode = Mng::ICMNG_WAIT;
    // The voice of a running clock's second is the rule's seconds value.
    timers_->setBaseTimeCues([this](qint32, qint32, qint32) { return ruleSecondsCue(gmRule_.time_sec); });
    reviewBoard_ = std::make_unique<TKXReviewBoardOf<Mng, Mng::ICMNG_REVSTUDY>>(*mng_);
    ini_Review(*reviewBoard_, kTrsFpStart);
    // The own user is listed from the start as a non-owner, and add_Mainuser relies on this when
    // it skips the own id. Without a known own user the list starts without one.
    if (const TKXGoUserInfo* self = host.selfUser()) TKXPlayRoomFrame::add_user(self, false);
    // The tool bar waits hidden for a game.
    Panel_LeftBotmBase->hide();
    Btn_ShowTools->setToolTip(text("HINT_SHOWTOOLBAR"));
    set_ButtonOpe();
    set_CanChat(playHost.can_ChatAll());
}

TFrameICHSPlayRoom::~TFrameICHSPlayRoom() = default;

// ---------------------------------------------------------------- controls

void TFrameICHSPlayRoom::ini_AllCtrls() {
    TKXTwoColourLook look{
        {{"Panel_WTUser", "Image_WTFace", "ImgStone_F", "Label_WTName", "SpTm_Wt_AllTm", "Img_RstF_WT"},
         {"Panel_BKUser", "Image_BKFace", "ImgStone_S", "Label_BlackName", "SpTm_BK_AllTm", "Img_RstF_BK"}},
        {},
        QStringLiteral("a1"),
        // A clock run out reads 00 : 00 like the others, not the minutes
        // helper's bare "0"; a long game's clock puts the hours in front.
        QLatin1String(" : ")};
    const QList<QImage>& icons = services_.resourceMix().StoneIconList_IC;
    // Entry 0 is White's picture and entry 1 Black's, in the order of the rows above. A shorter
    // icon list leaves the remaining pixmaps empty instead of reading past its end.
    for (int i = 0; i < 2 && i < icons.size(); ++i) look.pieces[i] = QPixmap::fromImage(icons[i]);
    ini_TwoColourCtrls(look);
    // These members only repeat pointers held by the seats, so they can be taken only after
    // ini_TwoColourCtrls has filled the seats.
    Panel_WTUser = seat(kSideWhite).panel;
    Panel_BKUser = seat(kSideBlack).panel;
    Image_WTFace = seat(kSideWhite).face;
    Label_WTName = seat(kSideWhite).name;
    SpTm_Wt_AllTm = seat(kSideWhite).clock;
}

const TKXGoResourceMIX& TFrameICHSPlayRoom::roomMix() const { return services_.resourceMix(); }

QString TFrameICHSPlayRoom::levelText(qint32 level) const { return TKXGoUserInfo::getUserICHSLevelString(level); }

void TFrameICHSPlayRoom::boardResized() {
    // A resize may arrive before the constructor has made mng_, hence the test.
    if (mng_) mng_->to_ResizeBdSize();
}

void TFrameICHSPlayRoom::place_PlayerPanels() { order_Seats(mng_->get_IsWhiteDown()); }

void TFrameICHSPlayRoom::reset_GoImg(const TKXGoResourceMIX&) { mng_->reset_GoImg(); }

void TFrameICHSPlayRoom::set_RoomNum(qint32 roomnum) {
    TKXPlayRoomFrame::set_RoomNum(roomnum);
    mng_->Room_ID = roomnum;
    // The owner's right to chat is left as it is; others lose it in a room that is on the
    // forbidden list.
    if (!is_SelfRMOwner()) set_CanChat(!playHost().is_InForbitChatRm(roomnum));
}

void TFrameICHSPlayRoom::set_StoneSoundAffect(bool issd) {
    // Two switches must agree: IS_SDPLAY gates the clock cues in playCue, and the manager gets its
    // own copy for the board.
    IS_SDPLAY = issd;
    mng_->set_StoneSoundAffect(issd);
}

bool TFrameICHSPlayRoom::can_CallManager() const { return !timers_->countdown_Running() && is_InPlyGming(); }

// ---------------------------------------------------------------- state

qint32 TFrameICHSPlayRoom::is_SelfIsFirst() const {
    // The answer is a colour, not a yes or no: 0 for anyone who is not playing, else the own
    // colour. Callers therefore test for White and Black by name and do not treat a non-zero value
    // as White.
    if (!is_SelfGmUser() || SFRM_TYPE != kRmGamePlay) return 0;
    return mng_->self_color;
}

bool TFrameICHSPlayRoom::ownTurn() const { return mng_->Game_Turn; }

int TFrameICHSPlayRoom::sideToMove() const {
    // A watcher has no own colour and Game_Turn is kept false for one, so the turn is followed
    // separately in Is_BlackTurn_.
    if (SFRM_TYPE == kRmGameLookOn) return Is_BlackTurn_ ? kSideBlack : kSideWhite;
    const bool ownBlack = mng_->self_color == KXIC_COL_BLACK;
    // Equal flags mean Black. Own Black on the own turn gives true == true, so Black; own White
    // while the opponent thinks gives false == false, again Black; own White on the own turn gives
    // true == false, so White.
    return ownTurn() == ownBlack ? kSideBlack : kSideWhite;
}

// Builds the whole button state afresh from the current fields, so it keeps no history and may be
// called as often as needed, but only after the fields have their new values.
void TFrameICHSPlayRoom::set_ButtonOpe() {
    if (!mng_) return;
    TKXColourButtonState state;
    state.boardInPlay = mng_->Mng_Mode == Mng::ICMNG_PLAY;
    state.playRoom = SFRM_TYPE == kRmGamePlay;
    state.ownGameRuns = state.playRoom && is_SelfGmUser() && Is_InGaming_;
    state.ownTurn = ownTurn();
    // A take-back removes two moves, so a single move on the board is not enough; from two on it
    // is possible.
    state.boardCanTakeBack = mng_->get_HisStoneMVCount() > 1;
    set_GameButtons(state);
}

void TFrameICHSPlayRoom::set_RdyBtns(bool canrdy, bool isenb, bool isvisb) {
    TKXPlayRoomFrame::set_RdyBtns(canrdy, isenb, isvisb);
}

void TFrameICHSPlayRoom::set_UserChallenger(const QString& usid) {
    // An empty id empties the challenger's seat.
    TKXPlayRoomFrame::set_UserChallenger(usid.isEmpty() ? nullptr : seatUser(usid));
}

void TFrameICHSPlayRoom::add_Mainuser(const TKXGoUserInfo* owner, const TKXGoUserInfo* challenger) {
    set_UserRoom(owner);
    TKXPlayRoomFrame::set_UserChallenger(challenger);
    const QString self = playState().selfId();
    // The own user already stands in the list since construction, so only the other players are
    // added.
    if (owner && owner->user_id != self) add_user(owner, true);
    if (challenger && challenger->user_id != self) add_user(challenger, false);
    show_PairedPlayers();
}

void TFrameICHSPlayRoom::set_GmRule(const TKXIChsGameRuleInfo& rule) {
    // The rematch mark is read before the rule is replaced and put back after it. ask_Rematch
    // raises it between two games, and a rule arriving in that interval must not wipe it out.
    const bool regm = gmRule_.is_regm;
    gmRule_.set_Rule(&rule);
    gmRule_.is_regm = regm || rule.is_regm;
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
}

void TFrameICHSPlayRoom::set_ModeWait() {
    mng_->Mng_Mode = Mng::ICMNG_WAIT;
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_RMType_GMPlay() {
    SFRM_TYPE = kRmGamePlay;
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_RMType_GMLkOn() {
    SFRM_TYPE = kRmGameLookOn;
    set_ButtonOpe();
}

// Freezes the board and the clock together, so that no time runs off while a result is awaited.
// The game still counts as running.
void TFrameICHSPlayRoom::set_GmPause() {
    mng_->set_GmPause();
    timers_->clock_Stop();
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::set_GmContinue() {
    // Only a paused board is resumed through the manager, but the mode ends as PLAY in either
    // case. The clock starts only if a game is on.
    if (mng_->Mng_Mode == Mng::ICMNG_PAUSE) mng_->set_GmContinue();
    mng_->Mng_Mode = Mng::ICMNG_PLAY;
    if (Is_InGaming_) timers_->clock_Start();
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::sendTrs(qint32 trsId, const QStringList& fields) {
    services_.trsRoot().do_SendTrs(trsId, fields);
}

// ---------------------------------------------------------------- pairing and readiness

void TFrameICHSPlayRoom::doRec_UsOwnerId(const QString& usid) {
    TKXPlayRoomFrame::doRec_UsOwnerId(usid);
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
}

void TFrameICHSPlayRoom::dRec_GmUsPair(const QString& ownid, const QString& chgid, bool canctgm) {
    // This must be read first, because the next two lines close the review and with it the role
    // that is being asked about.
    const bool heldReview = review().is_SelfChgDiscuss();
    review().set_CanDiscuss(false);
    if (Is_Discuss()) review().end_Review();
    // The owner and whoever led the review get a cleared board with White at the bottom before the
    // new game is agreed.
    if (is_SelfRMOwner() || heldReview) {
        set_RMType_GMLkOn();
        mng_->set_IsWhiteDown(true);
        mng_->ini_Board();
    }
    set_UserRoom(seatUser(ownid));
    TKXPlayRoomFrame::set_UserChallenger(seatUser(chgid));
    show_PairedPlayers();
    doUs_LstVw_Update_DoRdy(ownid, false);
    doUs_LstVw_Update_DoRdy(chgid, false);
    const QString self = playState().selfId();
    // Everyone in the room gets the pairing, but from here on only the two players go ahead, and
    // past the next test only the owner, who opens the consultation. The challenger just waits in
    // consult mode.
    if (self != ownid && self != chgid) return;
    set_RdyBtns(true, false);
    mng_->Mng_Mode = Mng::ICMNG_CONSULT;
    if (self != ownid) return;
    const qint32 room = get_RoomNum();
    if (gmRule_.is_regm) {
        // A rematch proposes the last rule again. The change of kind is made on a copy, so gmRule_
        // keeps the kind of the game that was played: a rated rule with canctgm false goes out as
        // friendly while gmRule_ still says rated.
        TKXIChsGameRuleInfo rule;
        rule.set_Rule(&gmRule_);
        if (rule.game_type == kGameKindRated && !canctgm) rule.game_type = kGameKindFriendly;
        services_.handler().dotrs_IChsFirstShowGmConsultDlg(room, rule, chgid);
        return;
    }
    qint32 kind = 2;
    if (canctgm) {
        const TKXGoUserInfo* challenger = USER_CHALLENGER();
        if (!challenger) {
            set_RdyBtns(true, true, true);
            return;
        }
        kind = services_.choose_GameKind(*challenger);
        // The seat is looked up again because the challenger can leave while the choice is being
        // made. Then the ready buttons come back and no proposal is sent.
        if (!USER_CHALLENGER()) {
            set_RdyBtns(true, true, true);
            return;
        }
    }
    services_.handler().dotrs_IChsFirstShowGmConsultDlg(room, kind, chgid);
}

void TFrameICHSPlayRoom::set_GmConsultFalse(bool isself) {
    SFRM_TYPE = kRmGameLookOn;
    TKXPlayRoomFrame::set_UserChallenger(nullptr);
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    // Only a cancellation by the other side is announced; the own one needs no notice.
    if (!isself) add_GameInfo(text("MSG_GAMEPLAYCANCEL"));
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::seat_Left(int seat) {
    if (!Is_InGaming_) set_RdyBtns(!is_SelfInGmRdy(), true, true);
    timers_->doGm_HeartBeat(false);
    if (is_SelfGmUser() || seat != 0) playHost().set_GmResting(false);
    if (seat == 1 && Is_Discuss()) review().end_Review();
    doUs_LstVw_ReDrawAll();
}

// ---------------------------------------------------------------- start

void TFrameICHSPlayRoom::show_GmInfoByRule(const TKXIChsGameRuleInfo& rule) {
    show_RuleLines(rule.game_type, rule.time_base, rule.time_step, rule.regt_count);
}

void TFrameICHSPlayRoom::set_PlayersByRuleColour() {
    const qint32 col = gmRule_.stone_col;
    if (col != KXIC_COL_WHITE && col != KXIC_COL_BLACK) return;
    // The rule holds the own colour, while the seats want to know whether the owner is White. An
    // owner with White gives true; a challenger with Black gives false == false, which is also
    // true, since the owner then has White. Other colour values leave the seats untouched.
    set_PlayersByColour((col == KXIC_COL_WHITE) == is_SelfRMOwner());
}

void TFrameICHSPlayRoom::hide_ResultImages() { show_ResultFlags(TKXSeatResult::None); }

// Puts received times on the clocks when a game is joined or resumed. A time of 0 or less goes in
// as -1, because clockShown takes a negative base, not zero, as run out: 0 becomes -1 and 1 stays
// 1. The time claim is opened again as well.
void TFrameICHSPlayRoom::load_Clocks(qint32 wtlftm, qint32 bklftm) {
    TKXPlayClockRule rule;
    rule.baseSeconds = gmRule_.time_base;
    rule.increment = gmRule_.time_step;
    timeClaimed_ = false;
    timers_->set_ReturnTimes(rule, wtlftm <= 0 ? -1 : wtlftm, 0, bklftm <= 0 ? -1 : bklftm, 0);
}

// Starts a fresh game for a player. An open review is ended before the board is reused, the rule
// reaches the manager before game_Start, and the seats are filled before the panels are placed.
void TFrameICHSPlayRoom::set_GmStart() {
    playHost().set_GmResting(false);
    mng_->Is_InDiscont = false;
    timers_->dotm_stopdisconnect();
    if (Is_Discuss()) review().end_Review();
    review().set_CanDiscuss(false);
    // An empty result tells get_FrameTitleInfo that there is nothing to report, so it is cleared
    // well before the caption is updated at the end.
    gm_ovrst_.clear();
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
    show_GmInfoByRule(gmRule_);
    const bool ownBlack = gmRule_.stone_col == KXIC_COL_BLACK;
    add_GameInfo(text(ownBlack ? "GAME_READYOTHERGO" : "GAME_READYGO"));
    set_PlayersByRuleColour();
    SFRM_TYPE = kRmGamePlay;
    Is_InGaming_ = true;
    playState().startGame(gmRule_.regt_count);
    mng_->game_Start(ownBlack ? KXIC_COL_BLACK : KXIC_COL_WHITE);
    // The rematch mark is good for one game; ask_Rematch has to raise it again after the next
    // result.
    gmRule_.is_regm = false;
    hide_ResultImages();
    TKXPlayClockRule rule;
    rule.baseSeconds = gmRule_.time_base;
    rule.increment = gmRule_.time_step;
    timeClaimed_ = false;
    timers_->start_Game(rule);
    // A base below 1 means a game without time. Both clocks are set to -1, and runningClock names
    // no running side for such a game, so the negative value never leads to a time claim.
    if (gmRule_.time_base < 1) timers_->set_ReturnTimes(rule, -1, 0, -1, 0);
    timers_->is_HeatBeat = true;
    timers_->doGm_HeartBeat(true);
    set_ButtonOpe();
    Panel_LeftBotmBase->show();
    place_PlayerPanels();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    doUs_LstVw_ReDrawAll();
    mng_->Manul_Chs.game_result.clear();
    // Together with the room number this finds the study window of the current game, so a window
    // opened on an earlier game no longer receives new moves or take-backs.
    ++Now_QPNumID;
    playHost().update_FormCaption();
}

// ---------------------------------------------------------------- clocks

qint32 TFrameICHSPlayRoom::reset_GmTimeBySelf() {
    const qint32 col = is_SelfIsFirst();
    if (SFRM_TYPE == kRmGameLookOn || (col != KXIC_COL_WHITE && col != KXIC_COL_BLACK)) return -2;
    const int side = col == KXIC_COL_WHITE ? kSideWhite : kSideBlack;
    qint32 base = timers_->clocks().side(side).Base;
    // With 290 seconds left and an increment of 5 the base becomes 295. The sum is made in 64 bits
    // and capped at kMaxSeconds, so it cannot overflow. A negative base, run out or untimed, gets
    // no increment.
    if (base >= 0)
        base = qint32(qMin<qint64>(qint64(base) + timers_->clocks().rule().increment, playclock::kMaxSeconds));
    timers_->game_setTime(side, base, 0);
    return timers_->clocks().side(side).Base;
}

void TFrameICHSPlayRoom::reset_GmTimeByOther(qint32 stcol, qint32 rmtime) {
    if (stcol != KXIC_COL_WHITE && stcol != KXIC_COL_BLACK) return;
    timers_->game_setTime(stcol == KXIC_COL_WHITE ? kSideWhite : kSideBlack, rmtime, 0);
}

TKXRunningClock TFrameICHSPlayRoom::runningClock() const {
    // No clock runs outside a game or in a game without time; clockShown and the time claim both
    // depend on this.
    if (!Is_InGaming_ || gmRule_.time_base < 1) return {};
    if (SFRM_TYPE == kRmGameLookOn) return TKXRunningClock::inWatchingRoom(true, sideToMove());
    const int own = mng_->self_color == KXIC_COL_BLACK ? kSideBlack : kSideWhite;
    TKXRunningClock running = TKXRunningClock::inPlayRoom(mng_->Mng_Mode == Mng::ICMNG_PLAY, own, ownTurn());
    // Either running clock speaks its seconds.
    running.withSound = running.side >= 0;
    return running;
}

void TFrameICHSPlayRoom::clockShown(int side) {
    const TKXPlayClockSide& s = timers_->clocks().side(side);
    const int running = runningClock().side;
    // Both seats are redrawn whichever side ticked, because the mark of the active clock moves
    // from one seat to the other with the turn.
    for (int sd : {kSideWhite, kSideBlack}) {
        // When no side is running but the game is on, as in a game without time, the side to move
        // is marked instead. After the game neither is.
        const bool active =
            !timers_->is_GameOver() && (sd == running || (running < 0 && Is_InGaming_ && sd == sideToMove()));
        const qint32 left = timers_->clocks().side(sd).Base;
        // The last flag holds only for the marked clock from 10 down to 0 seconds; 11 is still too
        // early, and a negative base does not count.
        show_SeatClock(sd, left, active, active && left >= 0 && left <= 10);
    }
    // The own base ran out during a tick of the own clock: claim once.
    const TKXRunningClock now = runningClock();
    // Each player answers only for the own clock, so the opponent's running out is not claimed
    // here. The base must be below zero: a clock that shows 0 has not yet lost.
    if (timers_->clock_Running() && now.isOwn && now.side == side && s.Base < 0 && !timeClaimed_) {
        timers_->clock_Stop();
        ownTimeOver();
    }
}

void TFrameICHSPlayRoom::ownTimeOver() {
    if (timeClaimed_ || SFRM_TYPE == kRmGameLookOn) return;
    // Raised before the pause, so that a redraw of the clocks on the way cannot claim a second
    // time. It stays up until set_GmStart or load_Clocks lowers it.
    timeClaimed_ = true;
    set_GmPause();
    sendTrs(30026, {num(get_RoomNum())});
    playCue(TKXClockCue::TimeOver);
}

void TFrameICHSPlayRoom::playCue(TKXClockCue cue) {
    // A cue without a wave is passed over in silence, as are all cues while sound is off.
    const QByteArray& wave = cueWave(services_.resourceMix(), cue);
    if (IS_SDPLAY && !wave.isEmpty()) services_.boardServices().sound.play_Wave(wave);
}

int TFrameICHSPlayRoom::heartBeatSide() const {
    const qint32 col = is_SelfIsFirst();
    // A watcher or idle user has no side here, which is told by -1.
    return col == KXIC_COL_WHITE ? kSideWhite : col == KXIC_COL_BLACK ? kSideBlack : -1;
}

void TFrameICHSPlayRoom::countdownOver() {
    // Watchers run the countdown too, but only a player in the game room reports its end.
    if (SFRM_TYPE == kRmGamePlay) services_.handler().dotrs_IChsAppUsDisconTmFlow(get_RoomNum());
}

// ---------------------------------------------------------------- moves

void TFrameICHSPlayRoom::doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg, qint32 rst) {
    // A negative result marks a move that was not made, so nothing is sent and no time is
    // credited.
    if (rst < 0 || !is_InGaming()) return;
    // The increment is credited before the message is built, so the time sent already contains it.
    const qint32 left = reset_GmTimeBySelf();
    set_ButtonOpe();
    const QString room = num(get_RoomNum());
    // The fields are the room, the remaining time, the source x and y, the target x and y, and the
    // promotion. Values below KXIC_PROMOTE_QUEEN are all sent as KXIC_PROMOTE_NONE_SENT. The move
    // goes out before any message about its result, which rests on it.
    sendTrs(30020, {room, num(left), num(srcpt.x()), num(srcpt.y()), num(dstpt.x()), num(dstpt.y()),
                    num(pwchg >= KXIC_PROMOTE_QUEEN ? pwchg : KXIC_PROMOTE_NONE_SENT)});
    if (rst == KXIC_MV_KINGTAKEN || rst == KXIC_MV_MATE) {
        set_GmPause();
        sendTrs(30027, {room});
    } else if (rst == KXIC_MV_STALEMATE) {
        set_GmPause();
        sendTrs(30028, {room});
    } else {
        // Unlike mate and stalemate, a violation goes on to the rule check below, so both messages
        // can follow one move.
        if (rst == KXIC_MV_VIOLATION) {
            set_GmPause();
            sendTrs(30030, {room});
        }
        if (mng_->is_SysRuleJd_Detm()) {
            // A violation has already paused the board; a second pause is avoided.
            if (mng_->Mng_Mode != Mng::ICMNG_PAUSE) set_GmPause();
            services_.handler().dotrs_IChsGm_AppRuleEqGm(get_RoomNum());
        }
    }
    // The rule prompt of the own move comes with its echo.
}

void TFrameICHSPlayRoom::doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lftime,
                                         qint32 pwchg) {
    // Three cases meet here: a watcher follows either player, a player receives the opponent's
    // move, and a player receives the echo of the own move. Points off the board are dropped
    // before the board is asked about them.
    if (!Is_InGaming_ || !isOnBoard(srcpt) || !isOnBoard(dstpt)) return;
    if (SFRM_TYPE == kRmGameLookOn) {
        const qint32 col = mng_->get_StoneCol(srcpt);
        if (col != KXIC_COL_WHITE && col != KXIC_COL_BLACK) return;
        // Only the player of the side to move moves.
        const bool black = col == KXIC_COL_BLACK;
        // With Black to move, a white piece is refused, and so is a black piece moved by anyone
        // but gmusid_sct. For White the same holds with gmusid_fst.
        if (black != Is_BlackTurn_ || usid != (black ? gmusid_sct : gmusid_fst)) return;
        // A move the board refuses leaves clocks, turn and study window as they were.
        if (mng_->rec_GoStone(srcpt, dstpt, pwchg) < 0) return;
        // A watcher never has the turn.
        mng_->Game_Turn = false;
        if (TDlgIChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), Now_QPNumID))
            study->doRfsh_GoStep(srcpt, dstpt, pwchg);
        reset_GmTimeByOther(col, lftime);
        // The turn passes to the other side: after a White move it is Black's.
        Is_BlackTurn_ = col == KXIC_COL_WHITE;
        timers_->clock_Start();
        // One call is enough for both seats, since clockShown redraws the pair.
        clockShown(kSideWhite);
        return;
    }
    // These defaults serve the echo. The own move is already on the board, so only its clock is
    // set again, and doself_GoStone has already dealt with its result.
    qint32 mover = mng_->self_color;
    qint32 rst = KXIC_MV_MOVE;
    if (usid != playState().selfId()) {
        // Only the opponent's pieces, on the opponent's turn, while the game runs.
        mover = mng_->get_StoneCol(srcpt);
        if (mover <= KXIC_COL_NONE || mover == mng_->self_color || ownTurn()) return;
        rst = mng_->rec_GoStone(srcpt, dstpt, pwchg);
        if (rst < 0) return;
    }
    // The time in the message replaces the local count, for the own clock as well, so both players
    // end up showing the same value.
    reset_GmTimeByOther(mover, lftime);
    set_ButtonOpe();
    if (endsTheGame(rst) || mng_->is_SysRuleJd_Detm()) {
        // The echo of a mating move finds the board already paused by doself_GoStone.
        if (mng_->Mng_Mode != Mng::ICMNG_PAUSE) set_GmPause();
    }
    // Without a note an empty text is passed, and toShow_GmRuleInfo then does nothing.
    toShow_GmRuleInfo(mng_->is_SysRuleJd_Note() ? mng_->get_SysRuleJd_Str() : QString());
}

void TFrameICHSPlayRoom::toShow_GmRuleInfo(const QString& ntstr) {
    // The present box setting goes into the question and the answer is stored back, so the next
    // note follows the latest choice.
    if (!ntstr.isEmpty()) services_.set_RuleNotesInBox(tell_RuleNote(ntstr, services_.ruleNotesInBox()));
}

// ---------------------------------------------------------------- requests

bool TFrameICHSPlayRoom::board_TakeBack() {
    // Two single moves go back, one of each side, so the same player is to move again: five moves
    // become three. With fewer than two nothing is changed and false is returned.
    if (mng_->get_HisStoneMVCount() <= 1) return false;
    mng_->goBack_OneStep();
    mng_->goBack_OneStep();
    return true;
}

void TFrameICHSPlayRoom::study_TakeBack() {
    if (TDlgIChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), Now_QPNumID)) study->doRfsh_RegRet();
}

void TFrameICHSPlayRoom::Btn_RegretClick() { request_TakeBack(30021); }

void TFrameICHSPlayRoom::do_RecRegApp(const QString& userid) {
    // An empty id means the request is meant for this player, who has to answer it. Otherwise the
    // id names the player who asked, and a watcher only sees a notice. The three handlers for
    // answers and draw offers below follow the same convention.
    if (userid.isEmpty())
        answer_TakeBack(30022);
    else
        watch_Request(userid, "MSG_APPREGRET");
}

void TFrameICHSPlayRoom::do_RecRegRsp(bool isagree, const QString& userid) {
    if (userid.isEmpty())
        take_TakeBackAnswer(isagree);
    else
        watch_TakeBackAnswer(isagree, userid);
}

void TFrameICHSPlayRoom::Btn_StandOffClick() { offer_Draw(30024); }

void TFrameICHSPlayRoom::do_RecStdOffApp(const QString& userid) {
    if (userid.isEmpty())
        answer_DrawOffer(30025);
    else
        watch_Request(userid, "CAP_STANDOFF");
}

void TFrameICHSPlayRoom::do_RecStdOffRsp(bool isagree, const QString& userid) {
    if (userid.isEmpty())
        take_DrawAnswer(isagree);
    else
        watch_Answer(userid, isagree ? "MSG_AGREESTDOFF" : "MSG_REFUSESTDOFF", !isagree);
}

void TFrameICHSPlayRoom::Btn_ToLossClick() {
    if (SFRM_TYPE != kRmGamePlay || !Is_InGaming_) return;
    BusyScope busy(*this);
    if (confirm(text("MSG_ACQSURRD"), text("MSG_ACQSURRD"))) doself_Surrender();
}

void TFrameICHSPlayRoom::doself_Surrender() {
    // Asked again because the game can end while the confirmation is still open.
    if (!Is_InGaming_) return;
    set_GmPause();
    sendTrs(30023, {num(get_RoomNum())});
    // This must follow set_GmPause, which sets the button states anew through set_ButtonOpe. It
    // keeps a second resignation from being sent while the result is awaited.
    Btn_ToLoss->setEnabled(false);
}

// ---------------------------------------------------------------- result

void TFrameICHSPlayRoom::show_ResultImages(const QString& ovrst) {
    // The last branch takes every code not recognised before it, so an unknown code is shown as a
    // win for the second seat, Black.
    show_ResultFlags(ovrst == QLatin1String("NOUSE") ? TKXSeatResult::NoGame
                     : isDrawn(ovrst)                ? TKXSeatResult::Draw
                     : isWhiteWin(ovrst)             ? TKXSeatResult::FirstWins
                                                     : TKXSeatResult::SecondWins);
}

// Fills a record from the rule, the seats, the result and the moves on the board. The seats and
// gm_ovrst_ must be up to date, or the record names the wrong players or result.
void TFrameICHSPlayRoom::fill_Record(TKXICQiPu& record) const {
    record.initial_sgf();
    const TKXSeatPlayer& white = seatPlayer(kSideWhite);
    const TKXSeatPlayer& black = seatPlayer(kSideBlack);
    // Here White comes first and the name goes before the level. The ini_QPAllInfo calls take
    // Black first and the level before the name; as these are all strings, the compiler would not
    // notice a swap.
    record.set_QiPuAttrInfo(&gmRule_, nowText(), text("APP_TITLE"), white.nick, num(white.level), black.nick,
                            num(black.level), gm_ovrst_, QString());
    const QList<KXIC_MOVPOS> moves = mng_->board().playHistory().stone_movs;
    record.set_StepList(&moves);
}

QString TFrameICHSPlayRoom::nowText() const {
    // The time comes from the host's clock, as for the rest of the room, and not straight from the
    // system.
    return QLocale().toString(playHost().clock().now(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void TFrameICHSPlayRoom::save_GameRecord(bool tofile) {
    // The manager's own record is filled in either case; a watcher only goes without the file.
    TKXICQiPu& record = mng_->Manul_Chs;
    fill_Record(record);
    if (!tofile) return;
    QString path;
    record.saveToFile(services_.recordFolder(), &path, nullptr);
    keep_SavedRecord(path);
}

void TFrameICHSPlayRoom::Btn_RStudyClick() {
    if (!Btn_RStudy->isEnabled()) return;
    // The study gets a record of its own, so filling it leaves the one in the manager untouched.
    TKXICQiPu record(&host().langTexts());
    fill_Record(record);
    services_.toShowStudyDlg_IC(record, get_RoomNum(), is_CanDgmMsg, Now_QPNumID, -1);
}

void TFrameICHSPlayRoom::do_RecGmOverRst(const QString&, const QString& ovrst) {
    // Settled before anything changes, because SFRM_TYPE is reset further down while the saving,
    // the review and the rematch still need to know who played.
    const bool played = SFRM_TYPE == kRmGamePlay && is_SelfGmUser();
    gm_ovrst_ = ovrst;
    Is_InGaming_ = false;
    review().set_CanDiscuss(false);
    qint32 flash = 0;
    if (ovrst != QLatin1String("NOUSE")) {
        // Players see their own view of the result, watchers the winner's. For "WT+" own White and
        // watchers get 2 and own Black gets 4; for "WT-" own Black and watchers get 1 and own
        // White gets 5. A draw gives everyone 7, and "NOUSE" shows nothing.
        if (isDrawn(ovrst))
            flash = 7;
        else if (isWhiteWin(ovrst))
            flash = !played ? 2 : (mng_->self_color == KXIC_COL_WHITE ? 2 : 4);
        else
            flash = !played ? 1 : (mng_->self_color == KXIC_COL_WHITE ? 5 : 1);
    }
    const QString resultText = mng_->Manul_Chs.get_GameOverString(ovrst);
    timers_->game_Over();
    ShpLabel_DisCont->hide();
    mng_->game_Over();
    show_ResultImages(ovrst);
    QString notice = resultText;
    // The rule behind the result is added to the chat notice only; the information line below
    // keeps the plain result.
    if (mng_->is_SysRuleJd_Detm()) notice += QStringLiteral(" ( ") + mng_->get_SysRuleJd_Str() + QStringLiteral(" )");
    add_ChatMsg(host().webMsgs().get_GmRstNtWebMsg(notice));
    add_GameInfo(resultText);
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    if (flash > 0) playHost().showDlg_Flash(flash);
    save_GameRecord(played);
    // Only a room owner who still holds the seat keeps the room type; everyone else becomes a
    // watcher until the next game.
    if (!is_SelfRMOwner() || USER_ROOM() == nullptr) SFRM_TYPE = kRmGameLookOn;
    refresh_UsScmDgm();
    playHost().update_FormCaption();
    set_ButtonOpe();
    if (!played) return;
    SBtn_GmDRdy->setEnabled(false);
    review().fp_RecCanDs();
    // Asked last, when the room, the record and the buttons already show the finished game.
    ask_Rematch();
}

void TFrameICHSPlayRoom::ask_Rematch() {
    // dRec_GmUsPair reads this mark at the next pairing and proposes the same rule instead of
    // asking for a kind of game.
    if (ask_Again()) gmRule_.is_regm = true;
}

void TFrameICHSPlayRoom::dotm_gmtmoverflow(const QString& usid, const QString&) {
    // The id names the player whose time ran out. For White's id the result is "WT-", which counts
    // for Black; any other id gives "WT+", a win for White.
    do_RecGmOverRst(QString(), usid == seatPlayer(kSideWhite).usid ? QStringLiteral("WT-") : QStringLiteral("WT+"));
}

// ---------------------------------------------------------------- disconnection and return

void TFrameICHSPlayRoom::dotrs_SOneDisConnect(const QString& usid, const QString& usnick) {
    // Only a player's board is marked as interrupted, but the countdown below runs for watchers as
    // well.
    if (SFRM_TYPE == kRmGamePlay) mng_->Is_InDiscont = true;
    timers_->dotm_disconnect();
    del_user(usid);
    note_Connection(usnick, "MSG_DISCONNECTSONE", SFRM_TYPE == kRmGamePlay);
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool owniswhite, qint32 wtlftm,
                                                 qint32 bklftm) {
    const TKXGoUserInfo* user = seatUser(usid);
    if (!user) return;
    if (usisown)
        set_UserRoom(user);
    else
        TKXPlayRoomFrame::set_UserChallenger(user);
    const TKXGoUserInfo* owner = USER_ROOM();
    const TKXGoUserInfo* rival = USER_CHALLENGER();
    // The game needs both seats; if one is still empty the room is left rather than resumed by
    // halves.
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    add_user(user, usisown);
    set_PlayersByColour(owniswhite);
    hide_ResultImages();
    timers_->dotm_stopdisconnect();
    // Players get the board and heartbeat back. Watchers skip this and only have their clocks
    // loaded below.
    if (SFRM_TYPE == kRmGamePlay) {
        mng_->Is_InDiscont = false;
        timers_->doGm_HeartBeat(true);
        set_GmContinue();
    }
    load_Clocks(wtlftm, bklftm);
    // Out of sight, the program comes to the front for the returned player.
    if (QWidget* top = window();
        top && (top->isMinimized() || QGuiApplication::applicationState() != Qt::ApplicationActive)) {
        // Restored only when minimized, because showNormal would also shrink a maximized window.
        if (top->isMinimized()) top->showNormal();
        top->raise();
        top->activateWindow();
    }
    note_Connection(user->user_nickname, "MSG_DISCTCOMBACK", SFRM_TYPE == kRmGamePlay);
    doUs_LstVw_ReDrawAll();
}

void TFrameICHSPlayRoom::dotm_ReCCmBackToGmSelf(qint32 wtlftm, qint32 bklftm, const QString& ownerid,
                                                const QString& rivalid, bool ownisbk, qint32 regrmct, qint32 stdcut,
                                                const TKXIChsGameRuleInfo& gmrule, const QList<KXIC_MOVPOS>& strec,
                                                const QStringList& uslist) {
    const TKXGoUserInfo* owner = seatUser(ownerid);
    const TKXGoUserInfo* rival = seatUser(rivalid);
    // Checked before anything is changed, so a failed return leaves no half-restored game behind.
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    TKXPlayRoomFrame::add_userList(uslist);
    set_UserRoom(owner);
    TKXPlayRoomFrame::set_UserChallenger(rival);
    gmRule_.set_Rule(&gmrule);
    const bool selfOwner = is_SelfRMOwner();
    // ownisbk speaks of the owner, the rule of the own colour. An owner with Black gives Black; a
    // challenger whose owner has White gives false == false, again Black; the mixed cases give
    // White. is_SelfRMOwner is right only because the seats were set just above.
    gmRule_.stone_col = ownisbk == selfOwner ? KXIC_COL_BLACK : KXIC_COL_WHITE;
    mng_->GM_RuleInfo.set_Rule(&gmRule_);
    show_GmInfoByRule(gmRule_);
    set_PlayersByRuleColour();
    // The take-backs still left are restored, not the rule's full count, and a negative number
    // counts as 0.
    playState().startGame(qMax(0, regrmct));
    playState().setDrawOffers(stdcut);
    Is_InGaming_ = true;
    SFRM_TYPE = kRmGamePlay;
    // The names and levels come from the seats, so set_PlayersByRuleColour has to run before this.
    // Black is passed first.
    mng_->ini_QPAllInfoByCtnGm(&gmRule_, nowText(), gmRule_.stone_col, strec, QString(),
                               num(seatPlayer(kSideBlack).level), seatPlayer(kSideBlack).nick,
                               num(seatPlayer(kSideWhite).level), seatPlayer(kSideWhite).nick, text("APP_TITLE"));
    hide_ResultImages();
    load_Clocks(wtlftm, bklftm);
    timers_->doGm_HeartBeat(true);
    set_ButtonOpe();
    doUs_LstVw_ReDrawAll();
    Panel_LeftBotmBase->show();
    place_PlayerPanels();
}

// ---------------------------------------------------------------- watching

void TFrameICHSPlayRoom::ini_RmInfo_BegLkOn(const QString& wtusid, const QString& bkusid,
                                            const TKXIChsGameRuleInfo& rule) {
    if (Is_Discuss()) review().end_Review();
    const TKXGoUserInfo* owner = USER_ROOM();
    if (!owner) return;
    // The message names the players by colour, so the rival is whichever id is not the owner's.
    const bool ownerWhite = owner->user_id == wtusid;
    const QString rivalid = ownerWhite ? bkusid : wtusid;
    const TKXGoUserInfo* rival = seatUser(rivalid);
    if (!rival) {
        exit_Room();
        return;
    }
    TKXPlayRoomFrame::set_UserChallenger(rival);
    gmRule_.set_Rule(&rule);
    gmRule_.is_regm = false;
    set_PlayersByColour(ownerWhite);
    show_GmInfoByRule(gmRule_);
    SFRM_TYPE = kRmGameLookOn;
    Is_InGaming_ = true;
    // White begins, and from here doother_GoStone passes the turn on with each accepted move.
    Is_BlackTurn_ = false;
    gm_ovrst_.clear();
    mng_->set_IsWhiteDown(true);
    mng_->ini_Board();
    mng_->Mng_Mode = Mng::ICMNG_PLAY;
    mng_->Game_Turn = false;
    hide_ResultImages();
    TKXPlayClockRule clockRule;
    clockRule.baseSeconds = gmRule_.time_base;
    clockRule.increment = gmRule_.time_step;
    timers_->start_Game(clockRule);
    set_ButtonOpe();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    mng_->Manul_Chs.game_result.clear();
    ++Now_QPNumID;
    playHost().update_FormCaption();  // the caption names the players from now on, not from the game's end
}

void TFrameICHSPlayRoom::ini_RmInfo_SAT(const TKXIChsGameRuleInfo& rule, const QList<KXIC_MOVPOS>& strec,
                                        const QStringList&, const QString& rmowner, const QString& rmrival,
                                        const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev,
                                        bool owisWhite, qint32 owlftm, qint32 rvlftm) {
    // Joins a game already under way: the moves so far are put on the board, then the clocks and
    // the turn are set to match.
    gmRule_.set_Rule(&rule);
    set_GmUsRmShowInfo(rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, false);
    // The room is left only if both players are absent. A single absent one is treated as
    // disconnected at the end.
    if (!seatUser(rmowner) && !seatUser(rmrival)) {
        exit_Room();
        return;
    }
    show_GmInfoByRule(gmRule_);
    mng_->ini_QPAllInfo(&gmRule_, nowText(), strec, QString(), num(bklev), bknick, num(wtlev), wtnick,
                        text("APP_TITLE"));
    mng_->Mng_Mode = Mng::ICMNG_PLAY;
    mng_->Game_Turn = false;
    SFRM_TYPE = kRmGameLookOn;
    Is_InGaming_ = true;
    // White makes the first move, so an odd count leaves Black to move: after three moves (White,
    // Black, White) it is Black's turn.
    Is_BlackTurn_ = strec.size() % 2 == 1;
    hide_ResultImages();
    // The times come by owner and rival, the clocks want White and Black: an owner with Black
    // brings rvlftm to White's clock.
    load_Clocks(owisWhite ? owlftm : rvlftm, owisWhite ? rvlftm : owlftm);
    set_ButtonOpe();
    is_rm_gming = true;
    Pnl_GmRdy->hide();
    doUs_LstVw_ReDrawAll();
    playHost().update_FormCaption();  // the caption names the players from now on, not from the game's end
    // Done last, once the game and its clocks stand, so the countdown starts on a complete room.
    if (!seatUser(rmowner))
        dotrs_SOneDisConnect(rmowner, QString());
    else if (!seatUser(rmrival))
        dotrs_SOneDisConnect(rmrival, QString());
}

void TFrameICHSPlayRoom::show_RecordInfo(const QString& ovrst) {
    gm_ovrst_ = ovrst;
    // The lines are read from the manager's record, so ini_QPAllInfo must have loaded the game
    // first.
    show_RecordLines(mng_->Manul_Chs.get_QPInfoShowStrList(), gmRule_.regt_count);
}

void TFrameICHSPlayRoom::ini_RmInfo_OVR(const TKXIChsGameRuleInfo& rule, const QList<KXIC_MOVPOS>& strec,
                                        const QStringList&, const QString& wtnick, const QString& bknick,
                                        qint32 wtlevel, qint32 bklevel, const QString& ovrst,
                                        const QString& usownerid) {
    // The owner may have left a finished room; the seat then stays as it was and the record is
    // still shown.
    if (const TKXGoUserInfo* owner = seatUser(usownerid)) set_UserRoom(owner);
    gmRule_.set_Rule(&rule);
    is_rm_gming = false;
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
    mng_->ini_QPAllInfo(&gmRule_, nowText(), strec, ovrst, num(bklevel), bknick, num(wtlevel), wtnick,
                        text("APP_TITLE"));
    set_PlayerNames(wtnick, bknick, wtlevel, bklevel);
    show_RecordInfo(ovrst);
    SFRM_TYPE = kRmGameLookOn;
    Is_InGaming_ = false;
    mng_->Mng_Mode = Mng::ICMNG_OVER;
    timers_->clock_Stop();
    show_ResultImages(ovrst);
    set_ButtonOpe();
}

// ---------------------------------------------------------------- review

void TFrameICHSPlayRoom::fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) {
    // Relayed review steps are dropped unless this user is following the review, so they cannot
    // disturb another board.
    if (review().takes_Relayed()) mng_->dofp_recGoStone(srcpt, dstpt, pwchg);
}

void TFrameICHSPlayRoom::fp_RecAddMark(const QPoint& srcpt, const QString& admk) {
    if (review().takes_Relayed()) mng_->AddMark_ToBoard(srcpt.x(), srcpt.y(), admk);
}

void TFrameICHSPlayRoom::ini_RmInfo_FPSingle(const TKXIChsGameRuleInfo& gmrule, const QList<KXIC_MOVPOS>& strec,
                                             const QString& wtnick, const QString& bknick, qint32 wtlevel,
                                             qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                             const QString& dschgusid, qint32 stdx) {
    // The finished game is loaded first and only then moved to step stdx. If joining fails, the
    // board is not moved.
    if (!join_Review(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, false)) return;
    mng_->fupan_Mid_Single(stdx);
    set_ButtonOpe();
}

void TFrameICHSPlayRoom::ini_RmInfo_FUStudy(const TKXIChsGameRuleInfo& gmrule, const QList<KXIC_MOVPOS>& strec,
                                            const QString& wtnick, const QString& bknick, qint32 wtlevel,
                                            qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                            const QString& dschgusid, qint32 stdx, const QList<KXIC_MOVPOS>& stdyrec,
                                            const QList<KXIC_MARK>& mkrec) {
    if (!join_Review(gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, true)) return;
    // Besides the step in the game, a side line is under study here, so its moves and marks are
    // restored too.
    mng_->fupan_Mid_Study(stdx, stdyrec, mkrec);
    set_ButtonOpe();
}

bool TFrameICHSPlayRoom::join_Review(const TKXIChsGameRuleInfo& gmrule, const QList<KXIC_MOVPOS>& strec,
                                     const QString& wtnick, const QString& bknick, qint32 wtlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid,
                                     bool ownerNeeded) {
    // The callback captures everything by reference, so it may run only during this call and must
    // not be kept. Inside it the record is loaded before show_RecordInfo reads it.
    return join_RunningReview(usownerid, dschgusid, ownerNeeded, [&] {
        gmRule_.set_Rule(&gmrule);
        mng_->ini_QPAllInfo(&gmRule_, nowText(), strec, ovrst, num(bklevel), bknick, num(wtlevel), wtnick,
                            text("APP_TITLE"));
        set_PlayerNames(wtnick, bknick, wtlevel, bklevel);
        show_RecordInfo(ovrst);
        show_ResultImages(ovrst);
    });
}

// ---------------------------------------------------------------- chat, diagrams and title

void TFrameICHSPlayRoom::rec_UsScmDgm(const TKXOrvanSmcDgm& sminfo) { rec_PostedDgm(sminfo); }

void TFrameICHSPlayRoom::open_PostedDgm(const TKXOrvanSmcDgm& dgm) {
    services_.toShowStudyDlgDgm_IC(dgm, get_RoomNum(), is_CanDgmMsg);
}

QString TFrameICHSPlayRoom::get_FrameTitleInfo() const {
    // The title carries a review mark while a review is on, and a result only once gm_ovrst_ has
    // been set.
    return frameTitle("CAP_CPICHS_AB", "CAP_WHITE",
                      Is_Discuss() ? text("FMT_FUPAN") + QStringLiteral("   ") : QString(), gmRule_.game_type,
                      gm_ovrst_.isEmpty() ? QString() : mng_->Manul_Chs.get_GameOverString(gm_ovrst_));
}
