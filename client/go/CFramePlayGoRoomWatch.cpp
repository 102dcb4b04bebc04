// The watching mode of the Go play room: a game in progress entered, then
// every move, pass, request, answer, mark and result of the players replayed
// on the board, with both clocks, the game log and the result.

#include "CFramePlayGoRoom.h"

#include "CKXGoSGFInfo.h"

#include "client/model/ModelValues.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/room/ResultMargin.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

using Mng = TKXGoGamePlayManager;

// Sides index the clocks and count from 0, while stone colours count from 1. Passing a colour
// where a side is wanted would set the wrong clock: black's colour 1 is white's side.
constexpr int kSideBlack = 0;
constexpr int kSideWhite = 1;
constexpr int kBlack = 1;
constexpr int kWhite = 2;
// Longest score text shown as the server sent it.
constexpr int kMaxScoreText = 16;

// Animations of a watched result.
constexpr qint32 kFlashBlack = 1;
constexpr qint32 kFlashWhite = 2;
// Black and white share their numbers with the end codes 1 and 2, but a draw has end code 3 and
// animation 7, so net_LkOnGmOver maps the codes instead of passing them on.
constexpr qint32 kFlashDraw = 7;

}  // namespace

// ---- set-up

void TFramePlayGoRoom::set_LKIniInfo(const TKXGOGameRuleInfo& gmrule, const GoStoneList& strec,
                                     const QStringList& uslist) {
    // The listener's sound setting is kept here and put back once the moves are on the board, so
    // loading a long game does not play a stone sound for the moves already made.
    const bool sound = IS_SDPLAY;
    set_StoneSoundAffect(false);
    add_userList(uslist);
    // The board is left alone by this call because it is filled with the moves below. The call
    // also sets both capture labels to 0, so show_Captured has to come after the moves are loaded.
    set_LkGMRule(gmrule, false);
    QList<TKXGoStone> moves;
    moves.reserve(strec.size());
    for (const GoPointTriple& p : strec) moves.append(TKXGoStone(p.pos_x, p.pos_y, p.st_color));
    mng_->ini_StonesInfo(gmrule.game_road, gmrule.yield_count, moves);
    show_Captured();
    set_StoneSoundAffect(sound);
    Panel_Bottom->hide();
}

// Puts the room into the state of a running watched game. Entry through set_LKIniInfo passes
// iniboard as false, since it loads its own moves; a rematch passes true and gets a fresh board
// with the handicap count.
void TFramePlayGoRoom::set_LkGMRule(const TKXGOGameRuleInfo& gmrule, bool iniboard) {
    LK_GMING = true;
    doSet_UsIf_GmRst(0);
    if (Is_Discuss) set_ToDiscuss(false);
    // The result text of the game before is dropped, as net_LkOnGmOver saves whatever stands in
    // this field.
    mng_->SGF_Info().game_result.clear();
    TKXGOGameRuleInfo rule = gmrule;
    // The flag is cleared on a local copy, which then serves the board, the stored rule and the
    // labels alike; the caller's rule stays as it was.
    rule.is_regm = false;
    if (!mng_->game_setRule(rule)) return;
    gmRule_.set_Rule(&rule);
    add_GameInfo(texts_.get_GameRuleInfoStrs(&rule));
    show_RuleLabels(rule);
    if (iniboard) mng_->ini_StonesInfo(rule.game_road, rule.yield_count);
    mng_->Now_Mod = Mng::kModWatching;
    // Black starts unless there are two or more handicap stones. A yield_count of 0 or 1 gives
    // black the first turn, 3 gives it to white.
    mng_->Is_BlackTurn = rule.yield_count < 2;
    timers_->start_Game(TKXPlayClockRule::fromGo(rule.time_base, rule.time_sec, rule.time_count));
    Label_BlackEAT->setText(QStringLiteral("0"));
    Label_WhiteEat->setText(QStringLiteral("0"));
    is_LkOnInGming_ = true;
    playCue(TKXClockCue::GameBegin);
    Btn_RStudy->setEnabled(true);
    set_ButtonOpe();
    Panel_Bottom->hide();
    set_AllUsCnlRdy();
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    set_UserListGMOrder();
    // The follower lookup in Is_NeedRfhStdyDlg asks with this number, so from here on it asks for
    // the new game and not for the one before.
    ++Now_QPNumID;
    goHost_.update_FormCaption();
}

// Replaces the full times given by set_LkGMRule with the times the players have left. It reads
// gmRule_, which that call fills, so it has to run after it.
void TFramePlayGoRoom::set_LKIniTimeInfo(qint32 bkbstm, qint32 bksecct, qint32 wtbstm, qint32 wtsecct) {
    timers_->set_ReturnTimes(TKXPlayClockRule::fromGo(gmRule_.time_base, gmRule_.time_sec, gmRule_.time_count), bkbstm,
                             bksecct, wtbstm, wtsecct);
    // Setting the times must not leave clocks running in a room whose game is over.
    if (!LK_GMING) timers_->clock_Stop();
}

// The counts are crossed on purpose: black's label shows the dead white stones, which are the ones
// black has taken, and white's label the dead black ones.
void TFramePlayGoRoom::show_Captured() {
    Label_BlackEAT->setText(QString::number(mng_->Logic_Board().dead_white()));
    Label_WhiteEat->setText(QString::number(mng_->Logic_Board().dead_black()));
}

// The gate of the watching handlers. The end of a game clears LK_GMING, so a move, pass or result
// that arrives after it is dropped by those that ask here.
bool TFramePlayGoRoom::is_Watching() const { return SFRM_TYPE == kRmGameLookOn && LK_GMING; }

// ---- the players' moves and passes

void TFramePlayGoRoom::net_LkOnGoStone(qint32 x, qint32 y, qint32 colour) {
    // The mode is tested as well because a game in counting still has LK_GMING set; a move that
    // arrives during the count is ignored.
    if (!is_Watching() || mode() != Mng::kModWatching) return;
    // A negative answer means the board did not take the stone. The follower, the clocks and the
    // capture labels then stay as they are, in step with the board.
    if (mng_->game_LkOnNetGoStone(x, y, colour) < 0) return;
    if (TKXGoWatchFollower* dlg = Is_NeedRfhStdyDlg()) dlg->doRfsh_GoStep(x, y, colour);
    timers_->reset_Periods();
    show_Captured();
}

void TFramePlayGoRoom::game_LkOnsetTime(qint32 colour, qint32 bstime, qint32 secct) {
    // Colour 1 becomes side 0 and colour 2 side 1. Any other value becomes -1 and is refused
    // below, so it cannot change a clock.
    const int side = colour == kBlack ? kSideBlack : colour == kWhite ? kSideWhite : -1;
    if (side < 0 || !is_Watching()) return;
    timers_->game_setTime(side, bstime, secct);
}

// Gives an empty name for a user who is not found, so a log line can still be built from it
// without a null check by the caller.
QString TFramePlayGoRoom::watchedNick(const QString& usid) const {
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    return user ? user->user_nickname : QString();
}

// With both player ids known, the first one is black and the id decides. Otherwise the nickname is
// compared with the one shown for black, and a null user then counts as not black. Callers take
// "not black" to mean white.
bool TFramePlayGoRoom::is_WatchedBlack(const QString& usid, const TKXGoUserInfo* user) const {
    if (!gmusid_fst.isEmpty() && !gmusid_sct.isEmpty()) return usid == gmusid_fst;
    return user && user->user_nickname == bk_nickname_show;
}

void TFramePlayGoRoom::net_LkOnGoPass(const QString& usid, qint32 bstime, qint32 secct) {
    if (!is_Watching() || mode() != Mng::kModWatching) return;
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    // With no user there is no name to print, so the pass is logged without one. The board and the
    // times that came with the message are left untouched.
    if (!user) {
        add_GameInfo(text("CAP_PASSONE"));
        timers_->reset_Periods();
        return;
    }
    const qint32 colour = is_WatchedBlack(usid, user) ? kBlack : kWhite;
    timers_->game_setTime(colour == kBlack ? kSideBlack : kSideWhite, bstime, secct);
    mng_->game_LkOnPassOne(colour);
    // The follower has one call for moves and passes; a pass is told by the coordinates -1, -1.
    if (TKXGoWatchFollower* dlg = Is_NeedRfhStdyDlg()) dlg->doRfsh_GoStep(-1, -1, colour);
    add_GameInfo(user->user_nickname + text("CAP_PASSONE"));
    timers_->reset_Periods();
}

// ---- requests and answers

void TFramePlayGoRoom::log_Watched(const QString& usid, const char* key) {
    add_GameInfo(watchedNick(usid) + QStringLiteral("  ") + text(key));
}

// A player's request: the watcher's clocks wait for the answer as the players' do.
void TFramePlayGoRoom::watch_Request(const QString& usid, const char* key) {
    // The line is logged even when no game is being watched; the clocks depend on the state, the
    // log does not.
    log_Watched(usid, key);
    if (is_Watching()) timers_->clock_Stop();
}

void TFramePlayGoRoom::watch_GoesOn() {
    if (is_Watching()) timers_->clock_Start();
}

void TFramePlayGoRoom::net_LkOnAPPCalc(const QString& usid) { watch_Request(usid, "CAP_APPCALC"); }
void TFramePlayGoRoom::net_LkOnAppRegRet(const QString& usid) { watch_Request(usid, "MSG_APPREGRET"); }
void TFramePlayGoRoom::net_LkOnAppStdOff(const QString& usid) { watch_Request(usid, "CAP_STANDOFF"); }
void TFramePlayGoRoom::net_LkOnCalcOver(const QString& usid) { log_Watched(usid, "MSG_GMCALCOVER"); }

// A refusal lets the clocks that watch_Request stopped run on. An agreement keeps them stopped and
// moves the board to counting, where the dead and alive marks of the players are then shown.
void TFramePlayGoRoom::net_LkOnRespCalc(const QString& usid, bool isagree) {
    if (!isagree) {
        log_Watched(usid, "MSG_REFUSECALCNO");
        watch_GoesOn();
        return;
    }
    add_GameInfo(watchedNick(usid) + QStringLiteral("  ") + text("MSG_AGREECALC") + QStringLiteral(" ; ") +
                 text("MSG_GMAPPCALCOK"));
    if (!is_Watching()) return;
    timers_->clock_Stop();
    mng_->set_LkOnModeSingleCalc();
    show_CalcDetail();
}

void TFramePlayGoRoom::net_LkOnRespRegRet(const QString& usid, bool isagree) {
    log_Watched(usid, isagree ? "MSG_AGREEREGRET" : "MSG_REFUSEREGRET");
    // The clocks go on after either answer, since the game continues with or without the moves
    // taken back.
    watch_GoesOn();
    if (!isagree || !is_Watching()) return;
    // The board's undo runs twice for one agreement, while the follower is told once through
    // doRfsh_RegRet. The capture labels are read again afterwards, because undone moves can bring
    // stones back.
    mng_->game_LkOnRegret();
    mng_->game_LkOnRegret();
    if (TKXGoWatchFollower* dlg = Is_NeedRfhStdyDlg()) dlg->doRfsh_RegRet();
    show_Captured();
    timers_->reset_Periods();
}

void TFramePlayGoRoom::net_LkOnRespStdOff(const QString& usid, bool isagree) {
    log_Watched(usid, isagree ? "MSG_AGREESTDOFF" : "MSG_REFUSESTDOFF");
    if (!isagree) watch_GoesOn();
    if (!isagree || !is_Watching()) return;
    // The result has to be written before net_LkOnGmOver, which saves the record under it. The
    // code -1 ends the game without an animation and without a winner.
    mng_->SGF_Info().game_result = QStringLiteral("ST");
    net_LkOnGmOver(-1);
}

// ---- counting

void TFramePlayGoRoom::net_LkOnStoneMarkDead(qint32 x, qint32 y, qint32 colour) {
    // The board decides whether a mark applies; on a negative answer nothing was marked and the
    // count shown stays valid. The same holds for the alive marks below.
    if (mng_->game_LkOnNetmarkDead(x, y, colour) < 0) return;
    show_CalcDetail();
}

void TFramePlayGoRoom::net_LkOnStoneMarkDBAlive(qint32 x, qint32 y, qint32 colour) {
    if (mng_->game_LkOnNetmarkDBLive(x, y, colour) < 0) return;
    show_CalcDetail();
}

void TFramePlayGoRoom::net_LkOnCancelCalc(const QString& usid) {
    add_GameInfo(QStringList{watchedNick(usid) + QStringLiteral("  ") + text("MSG_GMCONTINUE")});
    add_GameInfo(text("CAP_CANCELDEAD"));
    // Both lines are logged in any mode, but the board and clocks are touched only while counting.
    // Otherwise a stray cancel would start clocks that the count had not stopped.
    if (mode() != Mng::kModWatchCounting) return;
    mng_->set_LkOnModeSingleCalcCanCel();
    timers_->clock_Start();
}

// Builds the margin in one of two forms. The Chinese program under Chinese rules words it from the
// number, without its sign, since the text around it names the winner. Elsewhere the server's text
// is kept and the unit is added, with a space before it if blank is set.
QString TFramePlayGoRoom::watchedMargin(const QString& score, double value, bool blank) const {
    const bool chinese = chineseRule();
    if (texts_.isChineseApp() && chinese) return texts_.get_ChnMarginStr(std::fabs(value));
    return score + (blank ? QStringLiteral(" ") : QString()) + text(chinese ? "MSG_GAMEOVERCHN" : "MSG_GAMEOVERJPN");
}

QString TFramePlayGoRoom::watchedRuleLine() const {
    const TKXGOGameRuleInfo& rule = mng_->Game_Rule();
    const bool chinese = chineseRule();
    // Without komi the line names the handicap form if there are handicap stones, else just the
    // rule.
    if (rule.white_yield == 0)
        return rule.yield_count > 0 ? text(chinese ? "FMT_NODBT" : "FMT_NODBTJPN")
                                    : text(chinese ? "GAME_RULECHN" : "GAME_RULEJP");
    // Under Chinese rules white_yield is halved for display, so 15 reads as 7.5. Under the other
    // rules the number is printed as it stands.
    QString komi;
    if (!chinese)
        komi = QString::number(rule.white_yield) + text("MSG_GAMEOVERJPN");
    else if (texts_.isChineseApp())
        komi = texts_.get_ChnMarginStr(rule.white_yield / 2.0);
    else
        komi = platform::model::shortestDecimal(rule.white_yield / 2.0) + text("MSG_GAMEOVERCHN");
    return text("FMT_WTDB") + u' ' + komi;
}

void TFramePlayGoRoom::net_LkOnCalcResult(const QString& winner, const QString& winscore) {
    if (!is_Watching()) return;
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(winner);
    const bool whiteWon = user && !is_WatchedBlack(winner, user);
    const QString r = text(whiteWon ? "MSG_BLACKLOSS" : "MSG_BLACKWIN");
    const std::optional<double> value = readResultMargin(winscore);
    // The margin as the server wrote it.
    const QString margin = watchedMargin(winscore.trimmed().left(kMaxScoreText), value.value_or(-1), true);
    // A draw is decided on the trimmed text, not on the number read from it, so " 0 " is a draw.
    // It then gets the result "ST" and the end code -1.
    const bool draw = winscore.trimmed() == u"0";
    const QString resultLine = draw ? text("MSG_GAMESTANDOFF")
                                    : r + QStringLiteral(" ( ") + (user ? user->user_nickname : QString()) +
                                          QStringLiteral(" ) ") + u' ' + margin;
    add_GameInfo(QStringList{watchedRuleLine(), resultLine});
    // Stored before the call below, which saves the game under this text.
    mng_->SGF_Info().game_result = draw ? QStringLiteral("ST") : r + QStringLiteral(" : ") + margin;
    // A counted draw shows no winner.
    net_LkOnGmOver(draw ? -1 : (whiteWon ? 2 : 1));
}

// ---- resignation, time-out and the end

void TFramePlayGoRoom::net_LkOnGMSurrend(const QString& usid) {
    // The id names the player who resigned, so the other one wins. If black resigns, the result is
    // "BM-" and the end code 2; if white does, "BM+" and 1. An unknown player gives an empty
    // result and no winner.
    if (!is_Watching()) return;
    const QString head = watchedNick(usid) + QStringLiteral("  ") + text("MSG_SURRENDER") + QStringLiteral(" ! ");
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    const bool blackLost = user && is_WatchedBlack(usid, user);
    add_GameInfo(user ? head + text(blackLost ? "MSG_BLACKMIDLOSS" : "MSG_BLACKMIDWIN") : head);
    mng_->SGF_Info().game_result = !user ? QString() : blackLost ? QStringLiteral("BM-") : QStringLiteral("BM+");
    net_LkOnGmOver(!user ? -1 : blackLost ? 2 : 1);
}

void TFramePlayGoRoom::net_LkOnGMTimeFlow(const QString& usid) {
    if (!is_Watching()) return;
    const TKXGoUserInfo* user = host().get_UserInfo_InAll(usid);
    const bool blackLost = user && is_WatchedBlack(usid, user);
    add_GameInfo(user ? user->user_nickname + QStringLiteral("  ") +
                            text(blackLost ? "MSG_BLACKTIMERLOSS_SHOW" : "MSG_BLACKTIMERWIN_SHOW")
                      : QString());
    // Time-outs follow the same pattern as resignations: the id is the loser's, so black running
    // out of time gives "BT-" and end code 2.
    mng_->SGF_Info().game_result = !user ? QString() : blackLost ? QStringLiteral("BT-") : QStringLiteral("BT+");
    net_LkOnGmOver(!user ? -1 : blackLost ? 2 : 1);
}

// The common end of a watched game. Code 1 is a win for black, 2 for white and 3 a draw; other
// values such as -1 show no animation and set the state 0. Callers must have filled game_result,
// which is saved here.
void TFramePlayGoRoom::net_LkOnGmOver(qint32 code) {
    // Cleared first, so is_Watching is already false for whatever the calls below set off.
    LK_GMING = false;
    is_LkOnInGming_ = false;
    timers_->game_Over();
    mng_->game_Over();
    ShpLabel_DisCont->hide();
    add_GameInfo(text("MSG_GAMEOVER"));
    const qint32 flash = code == 1 ? kFlashBlack : code == 2 ? kFlashWhite : code == 3 ? kFlashDraw : 0;
    if (flash > 0) goHost_.showDlg_Flash(flash);
    doSet_UsIf_GmRst(code == 1 || code == 2 || code == 3 ? code : 0);
    set_SaveSGFFile(mng_->SGF_Info().game_result, false);
    end_WatchedState();
}

// Ends a game that does not count: no animation, the fixed result "NOUSE" for the save and the
// state 4 for the players. It does not ask is_Watching, so it also acts when no game is running.
void TFramePlayGoRoom::net_LkGmOverNotValid() {
    LK_GMING = false;
    is_LkOnInGming_ = false;
    timers_->game_Over();
    mng_->game_Over();
    ShpLabel_DisCont->hide();
    add_GameInfo(text("MSG_GAMINGNOTVLD"));
    set_SaveSGFFile(QStringLiteral("NOUSE"), false);
    doSet_UsIf_GmRst(4);
    end_WatchedState();
}

// The shared last step of both endings. It runs after LK_GMING is cleared and the result state is
// set, so the buttons, the diagram and the caption are refreshed from the final state.
void TFramePlayGoRoom::end_WatchedState() {
    refresh_UsScmDgm();
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    set_ButtonOpe();
    goHost_.update_FormCaption();
}

// ---- entering a finished game

void TFramePlayGoRoom::show_CminLkOnGmOver(const QString& bknick, const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                                           const QString& winner, const QString& winscor) {
    // Both callers have just run set_LKIniInfo, which marks the game as running and starts the
    // clocks. That is taken back here before the summary is shown.
    timers_->game_Over();
    mng_->game_Over();
    ShpLabel_DisCont->hide();
    LK_GMING = false;
    const std::optional<double> read = readResultMargin(winscor);
    const double v = read.value_or(0);
    const bool blackWon = winner.toUpper() == u"B";
    QString line;
    // A positive value is a counted margin and 0 a draw. Negative values are codes for other
    // endings: with winner "b", -1 or -3 reads as a black win by resignation, -2 as a black win on
    // time, while -4, -5 and -6 ignore the winner.
    if (v > 0) {
        line = text(blackWon ? "MSG_BLACKWIN" : "MSG_BLACKLOSS") + u' ' +
               watchedMargin(winscor.trimmed().left(kMaxScoreText), v, false);
    } else if (v == 0) {
        line = text("MSG_GAMESTANDOFF");
    } else if (v == -1 || v == -3) {
        line = text(blackWon ? "MSG_BLACKMIDWIN" : "MSG_BLACKMIDLOSS");
    } else if (v == -2) {
        line = text(blackWon ? "MSG_BLACKTIMERWIN" : "MSG_BLACKTIMERLOSS");
    } else if (v == -4) {
        line = text("MSG_DISCTDOUBLOSE");
    } else if (v == -5) {
        line = text("MSG_GAMINGNOTVLD");
    } else if (v == -6) {
        line = text("MSG_NTMNGSTANDOFF");
    } else {
        line = blackWon ? bknick : wtnick;
    }
    add_GameInfo(QStringList{text("MSG_GAMEOVER"),
                             bknick + u'(' + text("CAP_BLACK") + u',' + TKXGoUserInfo::getUserLevelString(bklevel) +
                                 QStringLiteral(") -- ") + wtnick + u'(' + text("CAP_WHITE") + u',' +
                                 TKXGoUserInfo::getUserLevelString(wtlevel) + u')',
                             line});
    // A counted win stops here; the endings below go on to a result state: 3 for a draw, 4 when
    // neither player wins, else 1 for black or 2 for white.
    if (v > 0) return;
    if (v == 0 || v == -6)
        doSet_UsIf_GmRst(3);
    else if (v == -4 || v == -5)
        doSet_UsIf_GmRst(4);
    else
        doSet_UsIf_GmRst(blackWon ? 1 : 2);
}

void TFramePlayGoRoom::net_LkOnGMNTMngLoss(qint32 resid) {
    if (!is_Watching()) return;
    add_GameInfo(resid == 3 ? text("MSG_NTMNGSTANDOFF")
                            : (resid == 1 ? text("MSG_NTMNGBLACKMIDWIN") : text("MSG_NTMNGBLACKMIDLOSS")));
    mng_->SGF_Info().game_result = resid == 3   ? QStringLiteral("SJT")
                                   : resid == 1 ? QStringLiteral("BJ+")
                                                : QStringLiteral("BJ-");
    // The id doubles as the end code. With 3 the draw animation plays, which an agreed or counted
    // draw, ended with -1, does not show.
    net_LkOnGmOver(resid);
}

TKXGoWatchFollower* TFramePlayGoRoom::Is_NeedRfhStdyDlg() const {
    // The answer can be null, so callers test it before they pass a step on.
    return goHost_.watchFollower(get_RoomNum(), Now_QPNumID);
}

// ---- a rematch seen by watchers

void TFramePlayGoRoom::dotrs_RecReGm_LKON(const QString& bkuser) {
    const TKXGoUserInfo* owner = USER_ROOM();
    const TKXGoUserInfo* rival = USER_CHALLENGER();
    // Colours and names need both players. If either has gone there is no rematch to show, and the
    // watcher leaves the room.
    if (!owner || !rival) {
        exit_Room();
        return;
    }
    const bool ownerBlack = owner->user_id == bkuser;
    const TKXGoUserInfo* black = ownerBlack ? owner : rival;
    const TKXGoUserInfo* white = ownerBlack ? rival : owner;
    set_GmUsRmShowInfo(owner->user_id, rival->user_id, black->user_nickname, white->user_nickname, black->user_level,
                       white->user_level, ownerBlack);
    mng_->clear_Board();
    // The rule is held as a copy, because set_LkGMRule hands a rule to the same manager this one
    // was read from.
    const TKXGOGameRuleInfo rule = mng_->Game_Rule();
    set_LkGMRule(rule, true);
    is_LkOnInGming_ = true;
    goHost_.update_FormCaption();
}

// ---- the watching rooms the server fills

void TFramePlayGoRoom::setup_LkOnRunning(const GoWatchRunningGame& game) {
    set_LKIniInfo(game.gmrule, game.strec, game.uslist);
    // Both players are looked up and added on their own, in addition to the user list; one who
    // cannot be found is skipped.
    for (const QString& id : {game.rmowner, game.rmrival})
        if (const TKXGoUserInfo* user = host().get_UserInfo_InAll(id)) add_user(user, false);
    set_GmUsRmShowInfo(game.rmowner, game.rmrival, game.bknick, game.wtnick, game.bklevel, game.wtlevel,
                       game.owisBlack);
    is_LkOnInGming_ = true;
    // Has to follow set_LKIniInfo, which starts the clocks with the full time; run earlier, the
    // remaining times would be overwritten.
    set_LKIniTimeInfo(game.bkbstm, game.bksecct, game.wtbstm, game.wtsecct);
    is_rm_gming = true;
    set_RdyBtns(true, true, false);
    set_UserListGMOrder();
}

void TFramePlayGoRoom::show_MissingPlayer(const GoWatchRunningGame& game) {
    if (USER_ROOM() && USER_CHALLENGER()) return;
    // If the owner is present, the rival is the one reported as gone; otherwise the owner is, even
    // when both are absent.
    dotrs_SomeOneDisConnect(USER_ROOM() ? game.rmrival : game.rmowner, QString());
}

void TFramePlayGoRoom::setup_LkOnFinished(const GoWatchFinishedGame& game) {
    set_LKIniInfo(game.gmrule, game.strec, game.uslist);
    const TKXGoUserInfo* owner = host().get_UserInfo_InAll(game.rmowner);
    const bool ownerBlack = owner && owner->user_nickname == game.bknick;
    // Stays empty if the rival has left. The search takes the first listed user, other than the
    // owner, whose nickname is that of black or white.
    QString rival;
    for (const QString& id : game.uslist) {
        const TKXGoUserInfo* user = id == game.rmowner ? nullptr : host().get_UserInfo_InAll(id);
        if (user && (user->user_nickname == game.bknick || user->user_nickname == game.wtnick)) {
            rival = id;
            break;
        }
    }
    set_GmUsRmShowInfo(game.rmowner, rival, game.bknick, game.wtnick, game.bklevel, game.wtlevel, ownerBlack);
    show_CminLkOnGmOver(game.bknick, game.wtnick, game.bklevel, game.wtlevel, game.winner, game.winscor);
    set_SaveSGFFile(TKXGoSGFInfo::get_GMResultSaveString(game.winner, game.winscor), false);
    is_LkOnInGming_ = false;
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
}

void TFramePlayGoRoom::setup_LkOnReview(const GoWatchFinishedGame& game) {
    set_UserRoom(host().get_UserInfo_InAll(game.rmowner));
    // The game is set up before its summary: the other way round the set-up
    // would hide the result picture and show the finished game as running.
    set_LKIniInfo(game.gmrule, game.strec, game.uslist);
    show_CminLkOnGmOver(game.bknick, game.wtnick, game.bklevel, game.wtlevel, game.winner, game.winscor);
    is_rm_gming = false;
    set_RdyBtns(true, true, true);
    set_SaveSGFFile(TKXGoSGFInfo::get_GMResultSaveString(game.winner, game.winscor), false);
    // Comes after the set-up, because set_LkGMRule switches a running discussion off.
    set_ToDiscuss(true);
    fupan_RecToOwnDiscuss(game.bdchuser);
    // A negative index stands for the start of the record; from 0 on it is the move to jump to.
    if (game.stidx < 0)
        fupan_RecDSGoStart();
    else
        fupan_RecDSGoJump(game.stidx);
    // The trial stones and marks belong on the position just reached, so they are laid down after
    // the jump and after the switch to study play.
    if (game.trialPlay) {
        fupan_RecDSToStudyPlay();
        fupan_StoneList(game.strecd);
        fupan_MarkList(game.mkrecd);
    }
    const bool ownerBlack = USER_ROOM() && USER_ROOM()->user_nickname == game.bknick;
    set_GmUsRmShowInfo(game.rmowner, QString(), game.bknick, game.wtnick, game.bklevel, game.wtlevel, ownerBlack);
    is_LkOnInGming_ = false;
    timers_->game_Over();
}
