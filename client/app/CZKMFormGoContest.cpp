// The Go contest games of the main window.

#include "CZKMFormGoContest.h"
#include "AppGameRows.h"

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormContestRooms.h"
#include "CZKMFormRooms.h"
#include "client/dlgfrms/KeptDialogs.h"
#include "TFmZKArea.h"
#include "TZKMFormHosts.h"

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKGameInfo.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/room/TDlgZKCntGuessFst.h"
#include "platform/LanguageTexts.h"

#include <QPainter>
#include <QTabWidget>

namespace {

// The only dialog result passed on as itself. showDlg_GuessFirst turns every other one into 0.
constexpr qint32 kGuessSecond = 1;

}  // namespace

TZKMFormGoContest::TZKMFormGoContest(TZKMForm& form)
    : form_(form), guessPictures_(std::make_unique<TKXZKGuessPictures>()) {
    // The dialog runs through a replaceable function, so another caller can supply the choice
    // without a window. By default it runs modally and the choice is read from the dialog after it
    // closes.
    runGuessDialog = [](TDlgZKCntGuessFst& dialog) {
        dialog.exec();
        return dialog.guess_idx;
    };
}

TZKMFormGoContest::~TZKMFormGoContest() = default;

TZKMFormGoContest& TZKMForm::goContest() {
    // Uses reset and not make_unique because the pointer has its own deleter type, and make_unique
    // gives one with the default deleter that cannot be assigned to it.
    if (!goContest_) goContest_.reset(new TZKMFormGoContest(*this));
    return *goContest_;
}

// The deletion is written in this file, where the class is fully defined. Code that knows only its
// name can then still destroy the pointer that owns it.
void TZKMForm::GoContestDeleter::operator()(TZKMFormGoContest* contest) const {
    std::default_delete<TZKMFormGoContest>()(contest);
}

std::unique_ptr<TFmGOZKCntGmRm> TZKMFormGoContest::crt_RoomFrame() {
    return std::make_unique<TFmGOZKCntGmRm>(form_.roomHost(), form_.playRoomHost(), *this);
}

// Finds the room only if it is a contest game room of Go. A closed room, another room kind or
// another game all give null, which the callers take as nothing to do. The tab index is demanded
// by the lookup but not used.
TFmGOZKCntGmRm* TZKMFormGoContest::get_GoZKCntGmRm(qint32 roomid) const {
    int tbindex = -1;
    auto* room = qobject_cast<TFmGOZKCntGmRm*>(form_.get_RoomFrame(roomid, tbindex));
    return room && room->get_RoomType() == TFmGOZKCntGmRm::kRoomType && room->get_ChessType() == kChessTypeGo ? room
                                                                                                              : nullptr;
}

template <class Step>
void TZKMFormGoContest::onRoom(qint32 roomid, Step step) const {
    // A message for a room that is not open is dropped here without a notice, so the handlers
    // below need no check of their own.
    if (TFmGOZKCntGmRm* room = get_GoZKCntGmRm(roomid)) guardedDialogStep([&] { step(*room); });
}

template <class Step>
bool TZKMFormGoContest::onOtherRoom(qint32 roomid, Step step) const {
    // Serves contest rooms built on the shared contest frame, of whichever game. The result says
    // whether such a room took the step; callers try the Go room through onRoom only when it is
    // false, so no message is handled twice.
    int tbindex = -1;
    auto* room = qobject_cast<TKXContestGameFrame*>(form_.get_RoomFrame(roomid, tbindex));
    if (!room || room->get_RoomType() != TKXGoFrameInterface::kRmContestGame) return false;
    guardedDialogStep([&] { step(*room); });
    return true;
}

// True means the game has its own contest rooms and the request is settled, even when no room
// could be opened. Only false lets the caller go on and open a Go room.
bool TZKMFormGoContest::open_OtherRoom(const TKXZKCtGmRoomNotStarted& info) {
    int tbindex = -1;
    const TKXGoFrameInterface* open = form_.get_RoomFrame(info.roomid, tbindex);
    // An open room's own game type comes before the one read from the game id, so a repeated
    // message stays with the room already there.
    const qint32 chstype = qobject_cast<const TKXContestGameFrame*>(open) ? open->get_ChessType()
                                                                          : TKXZKGameInfo::get_GmChsType(info.gmid);
    TZKMFormContestRooms* rooms = form_.contestRooms(chstype);
    if (!rooms) return false;
    // Only a player plays in a full-screen window, when the contest wants one.
    const QString self = selfUserId();
    // The check for an empty own id keeps a user who is not set from matching an empty player id.
    const bool player = !self.isEmpty() && (self == info.players.usid1 || self == info.players.usid2);
    const bool fullscreen = player && rooms->contestWantsFullScreen(info.cntid, info.gmid);
    TKXContestGameFrame* room = rooms->openRoom(info.roomid, info.gmid, fullscreen, info.needagree);
    if (!room) return true;
    // The room gets its state before it is shown, so it does not come forward without its players
    // and game.
    guardedDialogStep([&] { room->dts_RecIniGmNotRm(info); });
    rooms->showRoom(*room, true);
    return true;
}

// Returns the open room or makes its tab, so repeated messages do not open a second one. Null when
// the main window gives back no frame or one of another class.
TFmGOZKCntGmRm* TZKMFormGoContest::open_Room(qint32 roomid) {
    if (TFmGOZKCntGmRm* open = get_GoZKCntGmRm(roomid)) return open;
    const QString caption = platform::fillPlaceholders(form_.text("ZKGM_RMTIT_ALLSMP"), {QString::number(roomid)});
    return qobject_cast<TFmGOZKCntGmRm*>(form_.crt_RoomTab(kChessTypeGo, TFmGOZKCntGmRm::kRoomType, roomid, caption));
}

// ---- the steps before the game

QString TZKMFormGoContest::selfUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

void TZKMFormGoContest::show_ContestRoomTab(qint32 roomid) const {
    int tbindex = -1;
    const TKXGoFrameInterface* room = form_.get_RoomFrame(roomid, tbindex);
    // Rooms of other kinds are left where they are, even if the number matches.
    if (!room || room->get_RoomType() != TKXGoFrameInterface::kRmContestGame) return;
    // The page update runs only when the tab really changes. A negative index names no tab and is
    // skipped.
    if (tbindex >= 0 && tbindex != form_.PageControl_Main->currentIndex()) {
        form_.PageControl_Main->setCurrentIndex(tbindex);
        form_.doUpdate_PageChged();
    }
    // A minimized window is restored even when the room's tab was already in front.
    if (form_.isMinimized()) form_.showNormal();
}

void TZKMFormGoContest::dRec_ZKGm_GmReady(qint32 roomid, qint32 countdown, bool isaddgm) {
    // The tab comes forward first, so the countdown starts in a room the user can see.
    show_ContestRoomTab(roomid);
    if (onOtherRoom(roomid, [&](TKXContestGameFrame& room) { room.dts_RecGmRdyDwCnt(countdown, isaddgm); })) return;
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecGmRdyDwCnt(countdown, isaddgm); });
}

void TZKMFormGoContest::dRec_ZKGm_GmGusFst(qint32 roomid, bool isquestion) {
    // Bringing the room forward first means the guess dialog appears over the room it belongs to.
    show_ContestRoomTab(roomid);
    if (onOtherRoom(roomid, [&](TKXContestGameFrame& room) { room.showDlg_GuessStone(isquestion); })) return;
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.showDlg_GuessStone(isquestion); });
}

void TZKMFormGoContest::dRec_ZKGm_GmStart(qint32 roomid, const QString& gmid, const QString& fstusid, bool isaddgm,
                                          qint32 tmbase, qint32 tmstep, qint32 tmscnd, qint32 tmscount) {
    // Set inside the step and read right after it, so the step must have run by the time
    // onOtherRoom or onRoom returns. It stays false when no room is open.
    bool plays = false;
    const auto other = [&](TKXContestGameFrame& room) {
        room.dts_RecZKCntGmStart(gmid, fstusid, isaddgm, tmbase, tmstep, tmscnd, tmscount);
        plays = room.is_SelfGmUser();
    };
    if (!onOtherRoom(roomid, other))
        onRoom(roomid, [&](TFmGOZKCntGmRm& room) {
            room.dts_RecZKCntGmStart(gmid, fstusid, isaddgm, tmbase, tmstep, tmscnd, tmscount);
            plays = room.is_SelfGmUser();
        });
    // Only a player is reminded, not a watcher, and not while a contest game dialog is open.
    if (!plays || form_.dialogs().CtGmDlg_List.get_DlgCount() > 0) return;
    // The contest is looked up by the game's id. If the contest area does not know it, the
    // reminder is left out.
    if (const TKXZKContestInfo* contest = form_.zkArea().get_ContestInfo_WithGmId(gmid))
        form_.toRemind_CntStart(roomid, contest->get_CntTypeStr());
}

void TZKMFormGoContest::dRec_ZKGm_GmRmNotSt(const TKXZKCtGmRoomNotStarted& info) {
    // A game without a contest room is not dispatched.
    const AppGameRow* row = appGameRow(TKXZKGameInfo::get_GmChsType(info.gmid));
    if (row && !row->contestRoom) return;
    if (!open_OtherRoom(info)) {
        TFmGOZKCntGmRm* room = open_Room(info.roomid);
        if (!room) return;
        // As in open_OtherRoom, the state goes in before the tab is brought to the front.
        guardedDialogStep([&] { room->dts_RecIniGmNotRm(info); });
        form_.show_LastRoomTab();
        room->set_BdSmBtnPos(true);
    }
    // Only the second player is asked, and only if the game needs consent. Everyone else is
    // finished once the room is open.
    if (!info.needagree || selfUserId() != info.players.usid2) return;
    TKXQueryRequest request;
    request.title = form_.text("GAME_TPSEL_DBSCR");
    request.text = platform::fillPlaceholders(form_.text("GAME_TPSEL_ISAGREE"),
                                              {info.players.usnick1, QString::number(info.players.usscore1)});
    request.okCaption = form_.text("CAP_STPUS_YES");
    request.cancelCaption = form_.text("CAP_STPUS_NO");
    // Only the result 1 counts as consent. Closing the question in another way is a refusal.
    const bool agree = form_.queryBoxes().ask(request) == 1;
    // The answer is sent in both cases and before any local change, since a refusal goes on to
    // close the room.
    TKXZKCtGmSender(form_.trsRoot()).dSnd_IsAgree_DbScrGm(info.roomid, info.cntid, agree);
    if (agree) return;
    rec_SelfDBScrCntOver(info.cntid, info.gmid);
    int tbindex = -1;
    // The room is looked up by its number again because it may have been closed while the question
    // was open. A pointer from before the question could be stale.
    if (TKXGoFrameInterface* open = form_.get_RoomFrame(info.roomid, tbindex);
        open && open->get_RoomType() == TKXGoFrameInterface::kRmContestGame)
        open->post_CloseRoom(true);
}

void TZKMFormGoContest::dRec_UsRjtGm(qint32 roomid, const QString& cntid) {
    // The refused game's room comes forward, the window out of the task bar.
    int tbindex = -1;
    const TKXGoFrameInterface* open = form_.get_RoomFrame(roomid, tbindex);
    if (!open || open->get_RoomType() != TKXGoFrameInterface::kRmContestGame) return;
    if (tbindex >= 0 && form_.PageControl_Main->currentIndex() != tbindex) {
        form_.PageControl_Main->setCurrentIndex(tbindex);
        form_.doUpdate_PageChged();
    }
    if (form_.isMinimized()) form_.showNormal();
    // Double-score contests are played in Go, Chinese chess and international chess only.
    if (open->get_ChessType() < kChessTypeGo || open->get_ChessType() > kChessTypeIChess) return;
    // The shared frame takes the refusal without details; only the Go room is also told the
    // contest id.
    if (onOtherRoom(roomid, [](TKXContestGameFrame& room) { room.dts_RecUsRjtGm(); })) return;
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecUsRjtGm(cntid); });
}

// ---- the game

void TZKMFormGoContest::dts_GoZKGm_CmStRm(const TKXZKCtGmGoRoomState& state) {
    // Entering a running game reuses an open room or makes one, and the full game state is then
    // loaded into it.
    TFmGOZKCntGmRm* room = open_Room(state.roomid);
    if (!room) return;
    guardedDialogStep([&] { room->dts_RecIniGmPlayRm(state); });
    int tbindex = -1;
    // open_Room gives the frame but not its place, so a second lookup fetches the tab index. The
    // page update below runs even if the tab was already current.
    form_.get_RoomFrame(state.roomid, tbindex);
    if (tbindex >= 0) form_.PageControl_Main->setCurrentIndex(tbindex);
    form_.doUpdate_PageChged();
    room->set_BdSmBtnPos(true);
}

void TZKMFormGoContest::dts_GoZKGm_RecGoStone(qint32 roomid, const QString& usid, qint32 bstime, qint32 periods,
                                              qint32 stcol, qint32 posx, qint32 posy) {
    // The order of the values changes here: the message brings time, periods and colour before the
    // position, while the room takes the position first, then colour, time and periods.
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecGoStone(usid, posx, posy, stcol, bstime, periods); });
}

void TZKMFormGoContest::dts_GoZKGm_RecCalcReq(qint32 roomid, const QString& usid) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecReqCalc(usid); });
}

void TZKMFormGoContest::dts_GoZKGm_RecCalcRsp(qint32 roomid, const QString& usid, bool isagree) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecRspCalc(usid, isagree); });
}

void TZKMFormGoContest::dts_GoZKGm_RecCalcDdStn(qint32 roomid, qint32 posx, qint32 posy) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_markDead(posx, posy, true); });
}

void TZKMFormGoContest::dts_GoZKGm_RecCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_markDBLive(posx, posy, true); });
}

void TZKMFormGoContest::dts_GoZKGm_RecCalOver(qint32 roomid, const QString& usid) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecCalcOver(usid); });
}

void TZKMFormGoContest::dts_GoZKGm_RecResult(qint32 roomid, const QString& winner, const QString& score) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecCalcResult(winner, score); });
}

void TZKMFormGoContest::dts_GoZKGm_RecGmCtn(qint32 roomid) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.gm_ContinuePlay(); });
}

void TZKMFormGoContest::dts_GoZKGm_RecGameOver(qint32 roomid, const QString& winner, const QString& result) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecGameOver(winner, result); });
}

void TZKMFormGoContest::dts_GoZKGm_RecGmUsComBack(const TKXZKCtGmGoComeBack& state) {
    onRoom(state.roomid, [&](TFmGOZKCntGmRm& room) { room.dts_GmUsComBack(state); });
    int tbindex = -1;
    // The step above is silently skipped for a closed room, so this check keeps such a message
    // from updating the page. For an open room the tab is then brought forward.
    if (!get_GoZKCntGmRm(state.roomid)) return;
    form_.get_RoomFrame(state.roomid, tbindex);
    if (tbindex >= 0) form_.PageControl_Main->setCurrentIndex(tbindex);
    form_.doUpdate_PageChged();
}

void TZKMFormGoContest::dts_GoZKGm_RecStdOff(qint32 roomid, const QString& usid) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecStdOff(usid); });
}

void TZKMFormGoContest::dts_GoZKGm_RecRspStdOff(qint32 roomid, const QString& usid, bool isagree) {
    onRoom(roomid, [&](TFmGOZKCntGmRm& room) { room.dts_RecRspStdOff(usid, isagree); });
}

// ---- the contest store

void TZKMFormGoContest::zkcnt_Rec_IniAllCntAndSelfInfo(const TKXZKCntLoginState& state) {
    form_.zkArea().zkcnt_Rec_IniAllCntAndSelfInfo(state);
}

void TZKMFormGoContest::dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                            const QString& winscr) {
    form_.zkArea().dRec_CngGmStsChange(cntid, gmseqid, gmsts, winner, winscr);
}

void TZKMFormGoContest::zkcnt_Rec_UpJSCntInfo_PS(const TKXZKContestInfo& level) {
    // The store's call takes a pointer that can be written through, so the constant message is
    // copied first. The copy ends with this method, and the pointer must not be kept beyond the
    // call.
    TKXZKContestInfo copy(level);
    contests_.add_NewJSContest(&copy);
}

// ---- what the rooms reach

QString TZKMFormGoContest::contestGameInfo(const QString& cntid, const QString& gmid) const {
    Q_UNUSED(cntid);
    // The game id alone finds the game. For a game not in the store the text is made from the id
    // itself, so the room still has something to show.
    if (TKXZKGameInfo* game = contests_.get_GameInfo(gmid)) return game->get_GmCntInfo(&contests_.store());
    return TKXZKGameInfo::get_GmShowStr(gmid);
}

qint32 TZKMFormGoContest::contestBoardSize(const QString& cntid) const {
    const TKXZKContestInfo* contest = contests_.get_ContestInfo(cntid);
    // 0 stands for an unknown contest and is not a board size, so the caller must check for it.
    return contest ? contest->zkcnt_go_road : 0;
}

bool TZKMFormGoContest::contestCanJudge(const QString& cntid) const {
    const TKXZKContestInfo* contest = contests_.get_ContestInfo(cntid);
    // An unknown contest allows judging; only a known one can forbid it.
    return !contest || contest->zkcnt_gocanjudge;
}

QString TZKMFormGoContest::firstMoveText(const QString& gmid, bool isaddgm) const {
    TKXZKGameInfo* game = contests_.get_GameInfo(gmid);
    // An unknown game gives an empty text, without the fallback that contestGameInfo has.
    return game ? game->get_GmStdOff_OpeShowStr(isaddgm, &contests_.store()) : QString();
}

// The question the contest puts when an own game ended; the memo gets nothing.
QString TZKMFormGoContest::doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmid, bool iswin,
                                           bool isstdoff) {
    return form_.zkArea().doMsg_CntGmOver(chstp, cntid, gmid, iswin, isstdoff);
}

void TZKMFormGoContest::rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid) {
    form_.zkArea().rec_SelfDBScrCntOver(cntid, gmid);
}

qint32 TZKMFormGoContest::showDlg_GuessFirst(qint32 rmid, bool isfst) {
    Q_UNUSED(rmid);
    // The pictures are made once, on the first guess after both stone pictures are loaded, and
    // kept for later dialogs. Without the stones the dialog still runs, with the list empty.
    if (form_.RES_MIX && form_.RES_MIX->StoneIconList_GO.size() > 1 && guessPictures_->go.isEmpty()) {
        // The random choice shows half of each stone.
        const QImage& black = form_.RES_MIX->StoneIconList_GO[0];
        const QImage& white = form_.RES_MIX->StoneIconList_GO[1];
        // Starts from the white stone in a format that can be painted on and keeps its transparent
        // edge.
        QImage either = white.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&either);
        // The black stone's left half is scaled into the left half of the white one. With a white
        // picture 40 wide and a black one 30 wide, black columns 0 to 14 fill columns 0 to 19, and
        // the right half stays white.
        painter.drawImage(QRect(0, 0, either.width() / 2, either.height()), black,
                          QRect(0, 0, black.width() / 2, black.height()));
        // Painting is finished before the picture is shared with the list below.
        painter.end();
        guessPictures_->go = {black, white, either};
    }
    TDlgZKCntGuessFst dialog(form_.uiContext(), *guessPictures_, &form_);
    dialog.set_GusSelSkin(kChessTypeGo, isfst);
    // Reduces the choice to two values: 1 stays 1, while 0, 2 or -1 all become 0.
    return runGuessDialog(dialog) == kGuessSecond ? kGuessSecond : 0;
}

void TZKMFormGoContest::clear_HallReady() {
    // Does nothing while there is no hall frame.
    if (TFrameHall* hall = form_.hallFrame()) hall->dts_NmGmRdyOrCnl(kChessTypeGo, false, true);
}

QString TZKMFormGoContest::recordPlace() const { return form_.recordPlace(); }

// False until the settings are loaded.
bool TZKMFormGoContest::overFlash() const { return form_.SETTING_DIC && form_.SETTING_DIC->INFO_USER_IsOverFlash; }

QString TZKMFormGoContest::chatLine(const QString& userid, const QString& msg) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msg, 0);
}

// The same line for a prepared phrase, which is passed on by number and not as text.
QString TZKMFormGoContest::chatLine(const QString& userid, qint32 msgid) const {
    return form_.chatLines().get_ShowChatMsg_New(userid, msgid, 0);
}
