/*
 * Runs a draughts contest game by filling in the steps the shared contest frame leaves to the
 * board. Entry messages are turned into the frame's own form, and their moves wait in entryMoves_
 * until board_Enter loads them. Moves then pass through the board manager first, next to the move
 * grid, and on to the clocks and the server. Ordinary watchers see the game a fixed number of
 * moves late, so the grid and the study window both subtract the same delay. White is the first
 * mover throughout.
 */
#include "CFmPDZKCntGmRm.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/controls/WebPane.h"
#include "client/draughts/CKXPDMoveGrid.h"
#include "client/draughts/CKXPDQiPu.h"
#include "client/protocol/CKXPDTrsBean.h"
#include "client/room/TKXPlayRoomHost.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace draughts {

namespace {

constexpr qint32 kContestGameType = 10;
// Taken from the manager, so the grid holds back as many moves as the board does.
constexpr qint32 kWatcherDelay = TKXPDCntGmPlyMnger::kWatchDelayHidden;
// Times from the server are kept within what a clock holds.
qint32 seconds(qint32 value) { return std::clamp(value, 0, kMaxClockSeconds); }

// A free function, because its result is an argument of the base constructor, which runs before
// the room's own members exist.
TKXContestGameFrame::Look draughtsLook(const TKXGoResourceMIX& mix) {
    TKXContestGameFrame::Look look;
    look.chessType = TFmPDZKCntGmRm::kChessType;
    look.first = {"Panel_FstUser", "ImgStone_F", "Label_WTName", "Img_RstF_WT", "SpTm_Wt_AllTm"};
    look.second = {"Panel_SctUser", "ImgStone_S", "Label_BKName", "Img_RstF_BK", "SpTm_BK_AllTm"};
    // Both icons are needed: with fewer than two in the list neither is set, and no index runs
    // past the end.
    if (mix.StoneIconList_PD.size() > 1) {
        look.firstIcon = mix.StoneIconList_PD[0];
        look.secondIcon = mix.StoneIconList_PD[1];
    }
    look.winPicture = mix.SGmRstPng_W;
    look.drawPicture = mix.SGmRstPng_S;
    look.voidPicture = mix.SGmRstPng_N;
    return look;
}

}  // namespace

// ---- creation

TFmPDZKCntGmRm::TFmPDZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXPDRoomServices& services,
                               TKXContestRoomHost& cnthost, QWidget* parent)
    : TKXContestGameFrame(host, playHost, cnthost, draughtsLook(services.resourceMix()), parent), services_(services) {
    setObjectName(QStringLiteral("TFmPDZKCntGmRm"));
    // These six are second names for labels the base class made, not new widgets; the draughts
    // names follow white as first mover.
    Label_WTName = Label_FstName;
    Label_BKName = Label_SctName;
    SpTm_Wt_AllTm = SpTm_Fst_AllTm;
    SpTm_BK_AllTm = SpTm_Sct_AllTm;
    Img_RstF_WT = Img_RstF_Fst;
    Img_RstF_BK = Img_RstF_Sct;
    // The grid must exist before bind_GmRoomParts receives it.
    ini_MoveGrid();
    PdCtrl_Mnger = std::make_unique<TKXPDCntGmPlyMnger>(Pnl_BdBase, services.showServices(), services.playServices());
    bind_GmRoomParts(*PdCtrl_Mnger, StGrid_Stmv, clocks(), services_, playHost);
    // Waits until the manager is made and bound, because the board overrides use PdCtrl_Mnger
    // without testing it.
    finish_Setup();
    if (Wbw_GmChat) connect(Wbw_GmChat, &WebPane::documentComplete, this, [this] { add_PlayersPaneTips(); });
}

TFmPDZKCntGmRm::~TFmPDZKCntGmRm() = default;

void TFmPDZKCntGmRm::ini_MoveGrid() {
    auto* grid = new QWidget(Panel_RightTools);
    grid->setObjectName(QStringLiteral("Pnl_PdnMvBs"));
    StGrid_Stmv = crt_PDMoveGrid(grid, services_.resourceMix().CURSOR_KX);
    StGrid_Stmv->setFixedHeight(130);
    auto* right = new QVBoxLayout(Panel_RightTools);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(grid);
}

// The room tips reach both panes; the draughts input rules follow them, once,
// in the players' pane only.
void TFmPDZKCntGmRm::add_PlayersPaneTips() {
    // The mark is set just when the texts are about to be added. If tips are switched off it stays
    // false, so a later documentComplete can still add them.
    if (playersTipsAdded_ || !Wbw_GmChat || !playHost().show_RoomTips()) return;
    playersTipsAdded_ = true;
    for (const char* key : {"MSG_PD_ONLYRD", "MSG_PD_MULTRD"})
        Wbw_GmChat->insertAdjacentHTML_BeforeEnd(host().webMsgs().get_RmNtWebMsg(text(key)));
}

// ---- frame operations

void TFmPDZKCntGmRm::reset_GoImg(const TKXGoResourceMIX&) { PdCtrl_Mnger->to_ResizeBdSize(); }

void TFmPDZKCntGmRm::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    // The base may be given a number before the manager exists, hence the test; otherwise Room_ID
    // must follow the frame's number.
    if (PdCtrl_Mnger) PdCtrl_Mnger->Room_ID = roomnum;
}

void TFmPDZKCntGmRm::set_StoneSoundAffect(bool issd) {
    TKXContestGameFrame::set_StoneSoundAffect(issd);
    PdCtrl_Mnger->is_SoundAffect = issd;
}

void TFmPDZKCntGmRm::set_ButtonOpe() {
    TKXContestGameFrame::set_ButtonOpe();
    // Runs after the frame has set its own buttons; the move grid is usable as soon as the room
    // has a status.
    StGrid_Stmv->setEnabled(status() != kStatusNone);
}

// ---- texts and users

QString TFmPDZKCntGmRm::levelText(qint32 level) const { return TKXGoUserInfo::getUserPDLevelString(level); }

void TFmPDZKCntGmRm::set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const {
    user.us_pd_level = level;
    user.usScore_PD = score;
}

QString TFmPDZKCntGmRm::scoreText(const QString& winscr) const {
    return TKXPDQiPu::get_GameOverString(winscr, host().langTexts());
}

qint32 TFmPDZKCntGmRm::result_Badge(qint32, const QString& winscr) const {
    // The winner argument is ignored and the score text decides. Text that gives none of the three
    // results yields no badge.
    switch (TKXPDQiPu::get_GameOverItval(winscr)) {
    case PD_RST_WHITE: return kBadgeFirst;
    case PD_RST_BLACK: return kBadgeSecond;
    case PD_RST_DRAW: return kBadgeDraw;
    default: return kBadgeNone;
    }
}

void TFmPDZKCntGmRm::set_ContestRule(qint32 stmall, qint32 stmstp, qint32) {
    // Defaults come first, since they would overwrite the contest values set below.
    TKXPDGmRuleIf::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.game_type = kContestGameType;
    GM_RuleInfo.regt_count = 0;
    // Both times are clamped: -5 becomes 0, and a value above kMaxClockSeconds becomes that limit.
    GM_RuleInfo.time_base = seconds(stmall);
    GM_RuleInfo.time_adsec = seconds(stmstp);
    // Only a second mover gets black; a first mover and a watcher both get white.
    GM_RuleInfo.stone_col = is_SelfIsFirst() == 2 ? PD_COL_BLACK : PD_COL_WHITE;
}

void TFmPDZKCntGmRm::record_Header(qint32 badge) {
    const TKXGoUserInfo& fst = firstMover();
    const TKXGoUserInfo& sct = secondMover();
    // Turns the badge back into a draughts result, the reverse of result_Badge; an unknown badge
    // gives PD_RST_NONE.
    const qint32 result = badge == kBadgeFirst    ? PD_RST_WHITE
                          : badge == kBadgeSecond ? PD_RST_BLACK
                          : badge == kBadgeDraw   ? PD_RST_DRAW
                                                  : PD_RST_NONE;
    const QString now = playHost().clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    PdCtrl_Mnger->record().set_QPProp_WithGm(
        GM_RuleInfo.get_GmTpShowStr(host().langTexts()), now, fst.user_nickname, QString::number(fst.us_pd_level),
        sct.user_nickname, QString::number(sct.us_pd_level), GM_RuleInfo.time_base, GM_RuleInfo.time_adsec, result);
}

// ---- the board

void TFmPDZKCntGmRm::board_Begin() {
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct);
    doSGrid_DelAllPdn(StGrid_Stmv);
}

void TFmPDZKCntGmRm::board_Enter(bool, bool delayed) {
    // Takes the waiting moves and leaves the list empty, so a later entry cannot load them twice.
    const QStringList moves = std::exchange(entryMoves_, {});
    // With a delay of 8, a game of 20 moves hides 8 and lists 12, while a game of 5 hides all 5.
    const qsizetype hidden = delayed ? qMin<qsizetype>(kWatcherDelay, moves.size()) : 0;
    PdCtrl_Mnger->game_Start(GM_RuleInfo, gmusid_fst, gmusid_sct, moves);
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    // The record may hold fewer moves than were sent, so the hidden count is capped again: 6
    // hidden of 4 gives length 0. A negative length must not reach mid, where -1 means the whole
    // list.
    doSGrid_IniAll(StGrid_Stmv, rec.stone_id.mid(0, rec.stone_id.size() - qMin(hidden, rec.stone_id.size())),
                   rec.isfst_wt);
    if (delayed) {
        PdCtrl_Mnger->go_Start_GmLkOn();
        PdCtrl_Mnger->go_End_GmLkOn();
    }
}

void TFmPDZKCntGmRm::board_Over() {
    // Asked before game_Over, which may change the answer. Such a watcher then gets the grid
    // rebuilt from the full record, including the moves held back until now.
    const bool watcherLive = PdCtrl_Mnger->is_LkonAndWithGm();
    PdCtrl_Mnger->game_Over();
    if (watcherLive) {
        doSGrid_IniAll(StGrid_Stmv, PdCtrl_Mnger->record());
        select_GridCurrent();
    }
}

void TFmPDZKCntGmRm::board_Browse(Browse step) {
    switch (step) {
    case Browse::Start: goQP_Start(); break;
    case Browse::Back5:
    case Browse::Back: goQP_Pres(); break;
    case Browse::Next5:
    case Browse::Next: goQP_Next(); break;
    case Browse::End: goQP_End(); break;
    }
}

void TFmPDZKCntGmRm::open_Study() {
    const TKXPDQiPu& live = PdCtrl_Mnger->record();
    if (Status_CntGm != kStatusPlaying || !ordinaryWatcher()) {
        services_.showStudyWindow(live, get_RoomNum(), PdCtrl_Mnger->qp_now_stidx, is_CanDgmMsg, gameNumber());
        return;
    }
    // An ordinary watcher studies only the moves the watch delay shows him.
    const qsizetype shownMoves = live.stone_id.size() - TKXPDCntGmPlyMnger::kWatchDelayHidden;
    // With 8 moves or fewer played there is nothing this watcher may see, so no window opens.
    if (shownMoves <= 0) return;
    // The cut is made on a copy; the live record must keep its moves for the running game.
    TKXPDQiPu shown = live;
    shown.doSet_MvList_Count(shownMoves);
    // The position is capped to the shown part: of 20 moves 12 are shown, so index 15 becomes 12
    // and index 5 stays.
    const qint32 index = qint32(qMin<qsizetype>(PdCtrl_Mnger->qp_now_stidx, shownMoves));
    services_.showStudyWindow(shown, get_RoomNum(), index, is_CanDgmMsg, gameNumber());
}

// ---- entering

void TFmPDZKCntGmRm::dts_RecIniGmNotRm(const TKXPDCntGmRoomNotStarted& e) {
    TKXZKCtGmRoomNotStarted entry;
    entry.roomid = e.rmid;
    entry.cntid = e.cntid;
    entry.gmid = e.gmid;
    // Filled by position, the first user's four values and then the second's, so the order must
    // match the structure.
    entry.players = {e.us1id, e.us1nick, e.us1lev, e.us1score, e.us2id, e.us2nick, e.us2lev, e.us2score};
    entry.countdown = e.dwsdct;
    entry.isaddgm = e.iaaddgm;
    entry.needagree = e.isneedag;
    entry.users = e.uslist;
    TKXContestGameFrame::dts_RecIniGmNotRm(entry);
}

void TFmPDZKCntGmRm::dts_RecIniGmPlayRm(const TKXPDCntGmRoomEntry& e) {
    // Stored before enter_Game, because board_Enter picks the moves up from here.
    entryMoves_ = e.strec;
    enter_Game(e, e.uslist);
}

// ---- moves

void TFmPDZKCntGmRm::doGm_GoStn_Self() {
    const qint32 t = own_MoveMade();
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    if (!rec.stone_id.isEmpty()) doSGrid_AddOnePdn(StGrid_Stmv, rec.stone_id.last(), rec.isfst_wt);
    // The move is sent before the position is judged, so the server has it before a verdict that
    // rests on it.
    if (sender()) sender()->dSnd_ZKPDGm_GmMvStn(get_RoomNum(), selfId(), t, PdCtrl_Mnger->get_LastMvPdnStr(false));
    judge_Position();
}

void TFmPDZKCntGmRm::doGm_GoStn_Other(const QString& pdnstr, qint32 rmtm) {
    // Read before the step, which passes the turn; other_MoveMade needs to know who has just
    // moved. A refused move returns below without touching grid or clocks.
    const bool firstMoved = PdCtrl_Mnger->Is_GmFstTurn;
    if (!PdCtrl_Mnger->doGoStep_Other(pdnstr)) return;
    const TKXPDQiPu& rec = PdCtrl_Mnger->record();
    // Index of the move that now becomes visible. After 20 moves a player gets index 19, a delayed
    // watcher index 11, the twelfth move, as in board_Enter. After 8 moves the watcher's index is
    // -1 and nothing is added.
    const qsizetype shown = rec.stone_id.size() - 1 - (ordinaryWatcher() && is_LkOnInGming() ? kWatcherDelay : 0);
    if (shown >= 0 && shown < rec.stone_id.size()) {
        doSGrid_AddOnePdn(StGrid_Stmv, rec.stone_id[shown], rec.isfst_wt);
        // The grid's mark follows the game for a player or a live view, but not for someone
        // browsing earlier moves.
        if (PdCtrl_Mnger->UsLkOn_Md == PD_LKON_LIVE || is_SelfPlayGming()) select_GridCurrent();
    }
    other_MoveMade(firstMoved, rmtm);
    if (PdCtrl_Mnger->Mng_Mode == PD_MNG_GAME_SELF) {
        clocks().clock_Stop();
        judge_Position();
        return;
    }
    set_ButtonOpe();
}

void TFmPDZKCntGmRm::judge_Position() {
    // The base name is written out because this method hides it. The callback puts the notice into
    // the room's chat.
    TKXPDGmRoomParts::judge_Position(
        is_SelfIsFirst(), [this](const QString& text, bool) { add_ChatMsg(host().webMsgs().get_GmRuNtWebMsg(text)); });
}

void TFmPDZKCntGmRm::send_Verdict(Verdict verdict) {
    TKXPDTrsBean* s = sender();
    // Without a message sender the verdict is dropped; the send methods below behave the same way.
    if (!s) return;
    const qint32 rm = get_RoomNum();
    switch (verdict) {
    case Verdict::OwnWin: s->dSnd_ZKPDGm_SfWin(rm); break;
    case Verdict::OwnLoss: s->dSnd_ZKPDGm_RuleOVF(rm); break;
    case Verdict::Draw: s->dSnd_ZKPDGm_SysRuEql(rm); break;
    }
}

// ---- sending

void TFmPDZKCntGmRm::send_DrawOffer() {
    if (sender()) sender()->dSnd_ZKPDGm_EquApplay(get_RoomNum());
}

void TFmPDZKCntGmRm::send_DrawAnswer(bool agree) {
    if (sender()) sender()->dSnd_ZKPDGm_EquRst(get_RoomNum(), agree);
}

void TFmPDZKCntGmRm::send_TimeOver() {
    if (sender()) sender()->dSnd_ZKPDGm_TmOVF(get_RoomNum());
}

void TFmPDZKCntGmRm::send_Resign() {
    if (sender()) sender()->dSnd_ZKPDGm_Surnd(get_RoomNum());
}

void TFmPDZKCntGmRm::doGm_Over(qint32 winner, const QString& winscr) {
    // Read before dts_GameOver, which may alter the state that tells the user's side.
    const qint32 self = is_SelfIsFirst();
    dts_GameOver(winner, winscr);
    // By the result of the score text (white wins, black wins, a draw): for
    // the first mover, the second mover and a watcher.
    static const qint32 flash[4][3] = {{0, 0, 0}, {2, 4, 2}, {5, 1, 1}, {7, 7, 7}};
    const qint32 result = TKXPDQiPu::get_GameOverItval(winscr);
    // Rows are results, columns the user's side. When black wins, row 2 gives 5 to the first mover
    // and 1 to the second. The range test keeps other results out of the table.
    if (result >= 1 && result <= 3) playHost().showDlg_Flash(flash[result][self == 1 ? 0 : self == 2 ? 1 : 2]);
}

QByteArray TFmPDZKCntGmRm::timeOverWave() const { return services_.resourceMix().WAVEHANDLE_CSPF; }

}  // namespace draughts
