// The contest room's set-up, the steps before the game, the moves, draw
// offers, surrender and the end of the game.

#include "CFmGOZKCntGmRm.h"

#include "client/go/CKXGoSGFInfo.h"
#include "client/go/TKXGoWatchFollower.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Mng = TKXGoZKCntGmMng;
constexpr int kSideBlack = 0;
constexpr int kSideWhite = 1;

}  // namespace

// ---- set-up

void TFmGOZKCntGmRm::ini_Contest(const QString& cntid, const QString& gmid, const TKXZKCtGmPlayers& players,
                                 const QStringList& users) {
    ZKCnt_SeqId = cntid;
    ZKCTGM_SeqId = gmid;
    players_ = players;
    const TKXGoUserInfo* self = host().selfUser();
    for (const QString& usid : users) {
        // The user's own entry is held back here because it is added after the loop. Without this
        // test he would be added twice when the list names him.
        if (self && usid == self->user_id) continue;
        // Ids the host has no record for are left out of the room list, so the list can be shorter
        // than the ids received.
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid)) add_user(user, false);
    }
    if (self) add_user(self, false);
    set_GameInfo();
}

void TFmGOZKCntGmRm::dts_RecIniGmNotRm(const TKXZKCtGmRoomNotStarted& room) {
    // ini_Contest stores players_, so it has to run before the name labels are filled from it.
    // User 1 stands on the black side for the moment, since the colours are not known yet.
    // set_GmUsRmShowInfo writes both names again once set_GmRealUsFst has settled them.
    set_RoomNum(room.roomid);
    Is_CntGmAtch = room.isaddgm;
    Status_CntGm = kNotStarted;
    ini_Contest(room.cntid, room.gmid, room.players, room.users);
    Label_BlackName->setText(players_.usnick1);
    Label_WhiteName->setText(players_.usnick2);
    upd_AllBtnEnb();
    const qint32 road = cntHost_.contestBoardSize(room.cntid);
    // A size of 0 or 19 leaves the board as it is. Another size, say 13, resets the board if
    // get_IsCrtGoRoad accepts it, and is ignored otherwise.
    if (road != 0 && road != 19 && TKXGOGameRuleInfo::get_IsCrtGoRoad(road)) mng_->game_resetRoad(road);
    if (room.countdown > 0) dts_RecGmRdyDwCnt(room.countdown, room.isaddgm);
}

qint32 TFmGOZKCntGmRm::ask_GuessFirst(bool isfst) { return cntHost_.showDlg_GuessFirst(get_RoomNum(), isfst); }

void TFmGOZKCntGmRm::send_GuessFirst(bool firstchoice, bool isfst) {
    sender_.dSnd_ZKGm_GmGusFst(get_RoomNum(), firstchoice, isfst);
}

void TFmGOZKCntGmRm::set_GmRealUsFst(const QString& fusid) {
    // Decides which user has black, so players_ must already hold this game's users. An id other
    // than user 1's counts as user 2. For example, fusid equal to usid2 gives User1_IsFst false,
    // gmusid_fst usid2 and gmusid_sct usid1. Names, faces, clocks and result marks are later
    // turned from user 1 and user 2 into black and white through User1_IsFst.
    User1_IsFst = fusid == players_.usid1;
    gmusid_fst = User1_IsFst ? players_.usid1 : players_.usid2;
    gmusid_sct = User1_IsFst ? players_.usid2 : players_.usid1;
}

// Fills two rule records from the same figures. gmRule_ holds the base time in minutes and
// clockRule_ holds it in seconds, so 1800 becomes 30 in the first and stays 1800 in the second.
// The board size and the repetition setting are looked up by ZKCnt_SeqId, which must be set before
// this runs.
void TFmGOZKCntGmRm::start_Rule(qint32 stmall, qint32 stmsnd, qint32 stmcut) {
    gmRule_ = TKXGOGameRuleInfo();
    TKXGOGameRuleInfo::set_Default_GMRule(&gmRule_);
    gmRule_.time_base = stmall / 60;
    gmRule_.time_sec = stmsnd;
    gmRule_.time_count = stmcut;
    gmRule_.orbit_judge = cntHost_.contestCanJudge(ZKCnt_SeqId);
    const qint32 road = cntHost_.contestBoardSize(ZKCnt_SeqId);
    // A contest size that is not accepted leaves the road that set_Default_GMRule has put in.
    if (TKXGOGameRuleInfo::get_IsCrtGoRoad(road)) gmRule_.game_road = road;
    clockRule_ = TKXPlayClockRule{stmall, stmsnd, stmcut, 0};
}

// Ends the clocks, the heartbeat, the disconnect countdown and the ready step together. It runs
// when a game starts, when a room is entered with its game state and when a game ends, so that
// nothing from the previous phase keeps ticking into the next.
void TFmGOZKCntGmRm::stop_Timers() {
    timers_->clock_Stop();
    timers_->doGm_HeartBeat(false);
    timers_->dotm_stopdisconnect();
    steps_->stop_Ready();
}

void TFmGOZKCntGmRm::dts_RecZKCntGmStart(const QString& gmseqid, const QString& fusid, bool isaddgm, qint32 stmall,
                                         qint32 stmstp, qint32 stmsnd, qint32 stmcut) {
    Q_UNUSED(stmstp);
    for (QLabel* mark : {Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ}) mark->hide();
    // doSet_UsIf_GmRst hides the winner's clock at the end of a game, so both clocks have to be
    // shown again for the next one.
    SpTm_BK->show();
    SpTm_WT->show();
    sf_pass_count = 0;
    stop_Timers();
    begin_Contest(gmseqid, fusid, isaddgm);
    // The steps below depend on this order. The colours come first, then start_Rule fills gmRule_
    // and clockRule_, and then the rule lines, the names and the manager read them.
    set_GmRealUsFst(fusid);
    const bool player = is_SelfGmUser();
    AppStdOff_Count = 0;
    CLOver_Self = CLOver_Other = false;
    start_Rule(stmall, stmsnd, stmcut);
    setSkin_IsLkOn(!player);
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    is_rm_gming = true;
    doUs_LstVw_ReDrawAll();
    const TKXGoUserInfo* self = host().selfUser();
    mng_->game_Start(gmRule_, fusid, self ? self->user_id : QString());
    // The record wants black's name and level first, so users 1 and 2 are swapped when user 1 has
    // white. The result is empty because the game has just begun.
    mng_->set_MBNQUserInfo(ZKCntGm_SInfo, User1_IsFst ? players_.usnick1 : players_.usnick2,
                           TKXGoUserInfo::getUserLevelString(User1_IsFst ? players_.uslevel1 : players_.uslevel2),
                           User1_IsFst ? players_.usnick2 : players_.usnick1,
                           TKXGoUserInfo::getUserLevelString(User1_IsFst ? players_.uslevel2 : players_.uslevel1),
                           QString(), cntHost_.recordPlace());
    timers_->start_Game(clockRule_);
    // Just the two players send the heartbeat; a watcher's room runs the clocks without it.
    if (player) timers_->doGm_HeartBeat(true);
    goHost_.update_FormCaption();
    // A player who is not in the room is taken as disconnected at once.
    away_AtStart([this](const QString& usid) { return readyList().get_user(usid) != nullptr; });
    upd_AllBtnEnb();
    if (player) addGmInfo_ToMemo(text(is_SelfIsFirst() == 1 ? "GAME_READYGO" : "GAME_READYOTHERGO"));
    addGmInfo_ToMemo(cntHost_.firstMoveText(gmseqid, isaddgm));
}

void TFmGOZKCntGmRm::add_GmRuleInfoToShow() {
    // Works from clockRule_, so start_Rule must have run. A base of 1800 seconds is shown as 30
    // minutes.
    const qint32 minutes = clockRule_.baseSeconds / 60;
    QStringList lines{text("CAP_RULE_CHN"),
                      text("GAME_TIMEBASE") + QStringLiteral(" : ") + QString::number(minutes) + text("GAME_TIMEMINS") +
                          QStringLiteral("; ") + QString::number(clockRule_.periodSeconds) + text("GAME_TIMESECS") +
                          u' ' + QString::number(clockRule_.periods) + text("GAME_COUNTCAP"),
                      text("GAME_NOTPMTREGRET")};
    if (!gmRule_.orbit_judge) lines << text("GAME_NOTPMTORBIT");
    lines << text("FMT_BKDB") + u' ' +
                 (chineseApp() ? TKXGOGameRuleInfo::get_ChineseResultCaption(3.75F)
                               : QStringLiteral("3.75") + text("MSG_GAMEOVERCHN"));
    if (Is_CntGmAtch) lines << text("ZKGMMSG_GMISADGM");
    add_GameInfo(lines);
    Label_LmtmInfo->setText(platform::baseTimeCaption(host().langTexts(), clockRule_.baseSeconds));
    QString periods = text("GAME_LMSCSCTCAP");
    periods.replace(QStringLiteral("%S1%"), QString::number(clockRule_.periodSeconds))
        .replace(QStringLiteral("%S2%"), QString::number(clockRule_.periods));
    Label_SctTmInfo->setText(periods);
}

void TFmGOZKCntGmRm::set_GmUsRmShowInfo() {
    Label_BlackSecCout->setText(QString::number(clockRule_.periods));
    Label_WhiteSecCout->setText(QString::number(clockRule_.periods));
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));
    Label_BlackName->setText(nickShow(true));
    Label_WhiteName->setText(nickShow(false));
    for (bool black : {true, false}) {
        // Picks the user who has this colour. If user 1 has white, User1_IsFst is false: the black
        // pass compares true with false and takes user 2, and the white pass compares false with
        // false and takes user 1.
        const QString usid = black == User1_IsFst ? players_.usid1 : players_.usid2;
        const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
        // A user the host does not know gets the face that get_UsFace returns without an id.
        const QImage face =
            user ? goHost_.resourceMix().get_UsFace(user->user_faceid) : goHost_.resourceMix().get_UsFace();
        (black ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(face));
    }
}

void TFmGOZKCntGmRm::dts_RecIniGmPlayRm(const TKXZKCtGmGoRoomState& s) {
    Is_CntGmAtch = s.isaddgm;
    // Rebuilds the room for a game that is already running or finished: the room and users first,
    // then rules and colours, then the manager's record, then the clocks. What is left from an
    // earlier game is stopped before any of this is replaced.
    stop_Timers();
    sf_pass_count = 0;
    set_RoomNum(s.roomid);
    const TKXGoUserInfo* self = host().selfUser();
    const QString selfid = self ? self->user_id : QString();
    // The draw offers already made come from the room state, so entering again does not give a
    // player new ones. Someone who is not a player gets the full count, which dts_SndStdOff treats
    // as used up.
    AppStdOff_Count = selfid == s.players.usid1 ? s.stdoffs1 : selfid == s.players.usid2 ? s.stdoffs2 : kMaxStdOffs;
    ini_Contest(s.cntid, s.gmid, s.players, s.users);
    start_Rule(s.tmbase, s.tmscnd, s.tmscount);
    set_GmRealUsFst(s.us1IsBlack ? players_.usid1 : players_.usid2);
    // Any status other than kUnderWay is handled as a finished game.
    const bool over = s.gmstatus != kUnderWay;
    Status_CntGm = over ? kOver : kUnderWay;
    GmOverRst_ShowStr =
        over ? TKXGoSGFInfo::get_CntGmRstShowStr(s.winner, s.result, User1_IsFst, true, host().langTexts()) : QString();
    CLOver_Self = CLOver_Other = false;
    const bool player = is_SelfGmUser();
    // The playing layout is kept for a player whose game is still running. Watchers, and players
    // returning to a finished game, get the watching layout.
    setSkin_IsLkOn(!(player && !over));
    QList<TKXGoStone> record;
    // The moves are passed on unchanged, passes included; the manager checks them and turns
    // negative coordinates into a pass.
    for (const GoPointTriple& m : s.moves) record.append(TKXGoStone(m.pos_x, m.pos_y, m.st_color));
    mng_->ini_QPAllInfo(gmRule_, gmusid_fst, selfid, over, GmOverRst_ShowStr, record);
    mng_->set_MBNQUserInfo(ZKCntGm_SInfo, User1_IsFst ? players_.usnick1 : players_.usnick2,
                           TKXGoUserInfo::getUserLevelString(User1_IsFst ? players_.uslevel1 : players_.uslevel2),
                           User1_IsFst ? players_.usnick2 : players_.usnick1,
                           TKXGoUserInfo::getUserLevelString(User1_IsFst ? players_.uslevel2 : players_.uslevel1),
                           GmOverRst_ShowStr, cntHost_.recordPlace());
    add_GmRuleInfoToShow();
    set_GmUsRmShowInfo();
    is_rm_gming = true;
    doUs_LstVw_ReDrawAll();
    // The clocks: black's from user 1 when he plays black, else the values crossed.
    const bool u1b = User1_IsFst;
    timers_->set_ReturnTimes(clockRule_, u1b ? s.bstime1 : s.bstime2, u1b ? s.periods1 : s.periods2,
                             u1b ? s.bstime2 : s.bstime1, u1b ? s.periods2 : s.periods1);
    // The clocks now hold the right values but must stand still until the code below has found out
    // whether the game is over, whether a player is away and whether a watcher may see moves yet.
    timers_->clock_Stop();
    show_Captured();
    set_BdSmBtnPos(false);
    if (over) {
        addGmInfo_ToMemo(GmOverRst_ShowStr);
        SpTm_BK->setEnabled(false);
        SpTm_WT->setEnabled(false);
        upd_AllBtnEnb();
        doSet_UsIf_GmRst(s.winner);
        return;
    }
    // A player is not marked as away in his own room, even if the state still lists him as
    // disconnected, because by receiving this he is connected again. The opponent's flag is taken
    // as it comes.
    steps_->set_Away(true, s.us1Disconnected && !(player && selfid == players_.usid1), s.dscount1);
    steps_->set_Away(false, s.us2Disconnected && !(player && selfid == players_.usid2), s.dscount2);
    const bool away = steps_->any_Away();
    if (away) gm_UserDisNet();
    if (player) {
        // sf_pass_count was cleared above, so a returning player's passes are counted again from
        // the record. With own colour 1, the moves (3,3,1), (-1,-1,2), (-1,-1,1) give a count of
        // 1. Without this he could pass up to the limit once more.
        const qint32 own = is_SelfIsFirst();
        for (const GoPointTriple& m : s.moves)
            if (m.st_color == own && (m.pos_x < 0 || m.pos_y < 0)) ++sf_pass_count;
        if (!away) {
            timers_->clock_Start();
            timers_->doGm_HeartBeat(true);
        }
    } else if (mng_->can_ShowStone_ByLkOn() && !away) {
        mng_->Is_BlackTurn = s.turn == 1;
        timers_->clock_Start();
    }
    upd_AllBtnEnb();
    if (!player) addGmInfo_ToMemo(cntHost_.firstMoveText(s.gmid, s.isaddgm));
}

void TFmGOZKCntGmRm::dts_RecUsRjtGm(const QString& ctseqid) {
    Q_UNUSED(ctseqid);
    addGmInfo_ToMemo(refuse_AddedGame());
    cntHost_.rec_SelfDBScrCntOver(ZKCnt_SeqId, ZKCTGM_SeqId);
}

// ---- buttons

qint32 TFmGOZKCntGmRm::passLimit() const { return goHost_.pmt_gmgo_passct(); }

// Sets the buttons from scratch: the game buttons are switched off first and then enabled for the
// present state, with an early return for each state that needs no more. Code past the watcher and
// game-over branch therefore deals with a player in a running game.
void TFmGOZKCntGmRm::upd_AllBtnEnb() {
    Btn_RExtRoom->setEnabled(true);
    Edit_Chat->setEnabled(is_CanChatMsg);
    Btn_ChatImgs->setEnabled(is_CanChatMsg);
    for (QPushButton* b :
         {Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_ToLoss, Btn_ROrbit, Btn_RStudy, Btn_RShowNum,
          Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5, Btn_goEnd, Btn_goJump, Btn_ShowCodP})
        b->setEnabled(false);
    if (Status_CntGm == kNotStarted) return;
    Btn_RShowNum->setEnabled(true);
    Btn_ShowCodP->setEnabled(true);
    if ((Status_CntGm == kUnderWay && !is_SelfGmUser()) || Status_CntGm == kOver) {
        for (QPushButton* b : {Btn_ROrbit, Btn_RStudy, Btn_goStart, Btn_goPres5, Btn_goPres, Btn_goNext, Btn_goNext5,
                               Btn_goEnd, Btn_goJump})
            b->setEnabled(true);
        return;
    }
    Btn_ROrbit->setEnabled(gmRule_.orbit_judge);
    // While a countdown is running a player can neither surrender, pass nor ask for counting.
    if (timers_->countdown_Running()) return;
    Btn_ToLoss->setEnabled(true);
    if (mng_->Now_Mod == Mng::kModPlaying && mng_->Game_Turn) {
        Btn_PassOne->setEnabled(sf_pass_count < passLimit());
        Btn_AppCalc->setEnabled(true);
    } else if (mng_->Now_Mod == Mng::kModCounting) {
        Btn_SureDead->setEnabled(true);
        Btn_CancelDead->setEnabled(true);
    }
}

// Updates just the four passing and counting buttons of a player in a running game, from the
// manager's mode. In the paused mode none of them is enabled, and after the count is confirmed
// cancelling is the one choice left.
void TFmGOZKCntGmRm::set_GmToolBtnEnb() {
    if (!is_SelfPlayGming()) return;
    for (QPushButton* b : {Btn_PassOne, Btn_AppCalc, Btn_SureDead, Btn_CancelDead}) b->setEnabled(false);
    if (timers_->countdown_Running()) return;
    const int mode = mng_->Now_Mod;
    if (mode == Mng::kModPlaying && mng_->Game_Turn) {
        Btn_PassOne->setEnabled(true);
        Btn_AppCalc->setEnabled(true);
    } else if (mode == Mng::kModCounting) {
        Btn_SureDead->setEnabled(true);
        Btn_CancelDead->setEnabled(true);
    } else if (mode == Mng::kModCountConfirmed) {
        Btn_CancelDead->setEnabled(true);
    }
}

void TFmGOZKCntGmRm::set_GmPause() {
    // The manager is paused before the buttons are set, since set_GmToolBtnEnb reads the mode that
    // this call changes.
    mng_->game_Pause();
    timers_->clock_Stop();
    set_GmToolBtnEnb();
}

void TFmGOZKCntGmRm::set_GmContinue() {
    // The mode is restored only if the manager is really paused, so a counting mode is not
    // overwritten. The clock needs a game under way, which keeps a late answer from starting it
    // after the end.
    if (mng_->Now_Mod == Mng::kModPaused) mng_->game_Continue();
    if (Status_CntGm == kUnderWay) {
        timers_->clock_Start();
        set_GmToolBtnEnb();
    }
}

// ---- moves

void TFmGOZKCntGmRm::sendTrs(qint32 trsId, const QStringList& f) {
    // Colour, x and y are read from fields 1 to 3, so a shorter list is dropped before it is
    // indexed.
    if (f.size() < 4) return;
    const qint32 col = f[1].toInt();
    const qint32 x = f[2].toInt();
    const qint32 y = f[3].toInt();
    if (trsId == Mng::kTrsPlayStone) {
        // add_OwnStep only writes the move into the record; dts_SndGoStone then reports it with
        // the clock values.
        mng_->add_OwnStep(x, y, col);
        dts_SndGoStone(x, y, col);
    } else if (trsId == Mng::kTrsMarkDead) {
        sender_.dts_GoZKGm_AppCalcDdStn(get_RoomNum(), col, x, y);
        dts_markDead(x, y, false);
    } else if (trsId == Mng::kTrsMarkShared) {
        sender_.dts_GoZKGm_AppCalcDBAlive(get_RoomNum(), col, x, y);
        dts_markDBLive(x, y, false);
    }
}

std::pair<qint32, qint32> TFmGOZKCntGmRm::get_BsTimeAndSctCt() const {
    return timers_->get_BsTimeAndSctCt(is_SelfIsFirst() == 1 ? kSideBlack : kSideWhite);
}

void TFmGOZKCntGmRm::dts_SndGoStone(qint32 posx, qint32 posy, qint32 stcol) {
    const int side = stcol == 1 ? kSideBlack : kSideWhite;
    // One reading of the clock is used both for the local clock and for the message, so that the
    // two carry the same remaining time and periods for this move.
    const auto [base, periods] = timers_->get_BsTimeAndSctCt(side);
    timers_->game_setTime(side, base, periods);
    sender_.dts_GoZKGm_AppGoStone(get_RoomNum(), base, periods, stcol, posx, posy);
    upd_AllBtnEnb();
    show_Captured();
}

void TFmGOZKCntGmRm::Btn_PassOneClick() {
    // Switched off at once so that a second click cannot pass again while the first is handled.
    // After a successful pass upd_AllBtnEnb, reached through dts_SndGoStone, sets the button anew.
    Btn_PassOne->setEnabled(false);
    // The limit is tested here as well because set_GmToolBtnEnb enables the button without looking
    // at the count.
    if (sf_pass_count >= passLimit()) {
        addGmInfo_ToMemo(text("GAME_MSG_PSCTRMZO"));
        add_ChatMsg(sysLine(text("GAME_MSG_PSCTRMZO")));
        return;
    }
    const int colour = mng_->game_PassOne();
    // A negative colour means the manager refused the pass, so it is neither counted nor sent.
    if (colour < 0) return;
    // Counted before sending, because upd_AllBtnEnb compares the count with the limit on the way.
    // With a limit of 3 and two passes made, this one brings the count to 3 and the message
    // reports 0 left.
    ++sf_pass_count;
    dts_SndGoStone(-1, -1, colour);
    const QString left =
        platform::fillPlaceholders(text("GAME_MSG_PSCTRM"), {QString::number(passLimit() - sf_pass_count)});
    addGmInfo_ToMemo(left);
    add_ChatMsg(sysLine(left));
}

void TFmGOZKCntGmRm::show_Captured() {
    // Black's label shows the white stones taken and white's label the black ones, hence the
    // crossed names.
    Label_BlackEAT->setText(QString::number(mng_->Logic_Board().dead_white()));
    Label_WhiteEat->setText(QString::number(mng_->Logic_Board().dead_black()));
}

void TFmGOZKCntGmRm::follow_Watching() {
    TKXGoWatchFollower* follower = goHost_.watchFollower(get_RoomNum(), Now_QPNumID);
    if (!follower) return;
    // get_LastStep holds moves back for a delayed watcher, so the follower receives the newest
    // move he may see, which need not be the one just played.
    if (const auto last = mng_->get_LastStep()) follower->doRfsh_GoStep(last->pos_x, last->pos_y, last->st_color);
}

void TFmGOZKCntGmRm::dts_RecGoStone(const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 lftime,
                                    qint32 lfsdcut) {
    // Moves that arrive outside a running game, or with a colour other than 1 or 2, change
    // nothing, not even the clocks.
    if (Status_CntGm != kUnderWay || (stcol != 1 && stcol != 2)) return;
    timers_->clock_Stop();
    const TKXGoUserInfo* self = host().selfUser();
    // The player's own move also comes back here. It is already on his board and in his record, so
    // it only updates the clock; playing it again would record it twice. Without a known own user,
    // each move counts as someone else's.
    const bool other = !self || usid != self->user_id;
    const bool pass = posx == -1 && posy == -1;
    if (other) {
        if (pass)
            mng_->game_PassOne(int(stcol));
        else
            mng_->game_GoStone(posx, posy, stcol);
    }
    follow_Watching();
    if (RmTp_IsLkON) mng_->Is_BlackTurn = stcol != 1;
    timers_->game_setTime(stcol == 1 ? kSideBlack : kSideWhite, lftime, lfsdcut);
    // Tested again after the times are set: the clocks stay still while a watcher has no move to
    // see or a countdown is running.
    if ((RmTp_IsLkON && !mng_->can_ShowStone_ByLkOn()) || timers_->countdown_Running()) timers_->clock_Stop();
    if (other && pass) {
        addGmInfo_ToMemo(text("MSG_GOPASSONE"));
        add_ChatMsg(sysLine(text("MSG_GOPASSONE")));
    }
    if (other) {
        upd_AllBtnEnb();
        show_Captured();
    }
}

// ---- draw offers and surrender

void TFmGOZKCntGmRm::dts_RecRspStdOff(const QString& usid, bool isagree) {
    if (!is_SelfGmUser()) {
        addGmInfo_ToMemo(
            platform::fillPlaceholders(text(isagree ? "MSG_RSPSTDOFFUSOK" : "MSG_RSPSTDOFFUSNO"), {noticeName(usid)}));
        return;
    }
    addGmInfo_ToMemo(text(isagree ? "MSG_STDOFFOK" : "MSG_STDOFFNO"));
    // A refusal lifts the pause that dts_SndStdOff made. After an agreement the game stays paused.
    if (!isagree) set_GmContinue();
}

void TFmGOZKCntGmRm::dts_SndStdOff() {
    if (!is_SelfPlayGming() || timers_->countdown_Running()) return;
    // An offer is used up when it is sent, whatever the answer. Were the limit 2, the first offer
    // would leave 1 and show both numbers, and the second would leave 0 and show the text for no
    // offers left.
    if (AppStdOff_Count >= kMaxStdOffs) {
        addGmInfo_ToMemo(text("MSG_GMRMSTDOFFOVF"));
        return;
    }
    if (!confirm(text("MSG_ASAPPSTDOFF"), text("MSG_ASAPPSTDOFF"))) return;
    set_GmPause();
    sender_.dts_GoZKGm_AppStdOff(get_RoomNum());
    ++AppStdOff_Count;
    const qint32 left = kMaxStdOffs - AppStdOff_Count;
    addGmInfo_ToMemo(left > 0 ? platform::fillPlaceholders(text("MSG_GMRMSTDOFF"),
                                                           {QString::number(kMaxStdOffs), QString::number(left)})
                              : text("MSG_GMRMSTDOFFOVF"));
}

void TFmGOZKCntGmRm::send_Judgement(qint32 jdg) { sender_.dts_ZKCTGM_JdgResult(get_RoomNum(), jdg); }

// ---- the end of the game

void TFmGOZKCntGmRm::dts_RecGameOver(const QString& winner, const QString& winscr) {
    // Turns the winner id into a result code. An empty id means a draw and "-1" means no winner,
    // while an id that matches neither player stays kNotValid. The tests for an empty id keep a
    // draw from matching a player whose own id is empty.
    qint32 code = kNotValid;
    if (!winner.isEmpty() && winner == players_.usid1)
        code = kUser1;
    else if (!winner.isEmpty() && winner == players_.usid2)
        code = kUser2;
    else if (winner.isEmpty())
        code = kDraw;
    else if (winner == u"-1")
        code = kNoWinner;
    dts_GameOver(code, winscr);
}

void TFmGOZKCntGmRm::dts_GameOver(qint32 code, const QString& winscr) {
    // The end may be reported more than once; the first report counts, so the record is not saved
    // and the result not shown again.
    if (Status_CntGm == kOver) return;
    const bool watcher = !is_SelfGmUser() && !self_ManagesContests();
    // These are the moves a delayed watcher has not been shown. They go to the follower as soon as
    // the game is over, in playing order.
    const QList<TKXGoStone> unseen = mng_->get_LastStep_All();
    mng_->game_Over();
    if (watcher)
        if (TKXGoWatchFollower* follower = goHost_.watchFollower(get_RoomNum(), Now_QPNumID))
            for (const TKXGoStone& s : unseen) follower->doRfsh_GoStep(s.pos_x, s.pos_y, s.st_color);
    Status_CntGm = kOver;
    stop_Timers();
    timers_->game_Over();
    SpTm_DisCnt->hide();
    SpTm_BK->setEnabled(false);
    SpTm_WT->setEnabled(false);
    GmOverRst_ShowStr = TKXGoSGFInfo::get_CntGmRstShowStr(code, winscr, User1_IsFst, true, host().langTexts());
    doSet_UsIf_GmRst(code);
    // The result has to be in the record before saveToFile runs further down.
    mng_->SGF_Info().game_result = GmOverRst_ShowStr;
    addGmInfo_ToMemo(GmOverRst_ShowStr);
    const bool player = is_SelfGmUser();
    // Read before setSkin_IsLkOn changes the layout, so that a player who had the panel open keeps
    // it.
    const bool keepTools = player && Pnl_Lft_BtmBase->isVisible();
    setSkin_IsLkOn(true);
    Pnl_Lft_BtmBase->setVisible(keepTools || Pnl_Lft_BtmBase->isVisible());
    upd_AllBtnEnb();
    if (player) mng_->SGF_Info().saveToFile(goHost_.recordFolder(), goHost_.clock());
    goHost_.update_FormCaption();
    show_Flash(code);
    if (player) {
        tell_ContestOver(code);
    } else {
        show_Captured();
    }
}

void TFmGOZKCntGmRm::show_Flash(qint32 code) {
    if (!cntHost_.overFlash()) return;
    const TKXGoUserInfo* self = host().selfUser();
    const QString selfid = self ? self->user_id : QString();
    qint32 id = -1;
    // A viewer who lost gets 4 or 5 and anyone else 1 or 2; black's win gives 5 or 1, white's 4 or
    // 2. For example, if user 1 wins with black, user 2 sees 5 and a watcher sees 1. Other codes
    // leave -1 and show nothing.
    if (code == kDraw)
        id = 7;
    else if (code == kUser1)
        id = selfid == players_.usid2 ? (User1_IsFst ? 5 : 4) : (User1_IsFst ? 1 : 2);
    else if (code == kUser2)
        id = selfid == players_.usid1 ? (User1_IsFst ? 4 : 5) : (User1_IsFst ? 2 : 1);
    if (id > 0) goHost_.showDlg_Flash(id);
}

void TFmGOZKCntGmRm::doSet_UsIf_GmRst(qint32 code) {
    for (QLabel* mark : {Img_RstF_BK, Img_RstF_WT, Img_RstF_EQ}) mark->hide();
    const TKXGoResourceMIX& mix = goHost_.resourceMix();
    if (code == kUser1 || code == kUser2) {
        // If user 2 wins while user 1 has white, both sides of the comparison are false, so
        // blackWon is true. The winner's clock is then hidden and his mark shown.
        const bool blackWon = (code == kUser1) == User1_IsFst;
        (blackWon ? Img_RstF_BK : Img_RstF_WT)->show();
        (blackWon ? SpTm_BK : SpTm_WT)->hide();
    } else if (code == kDraw || code == kNotValid) {
        Img_RstF_EQ->setPixmap(QPixmap::fromImage(code == kDraw ? mix.SGmRstPng_S : mix.SGmRstPng_N));
        Img_RstF_EQ->show();
        SpTm_DisCnt->hide();
    }
}
