// The Chinese chess play room's controls and panels, its clocks as the
// shared timers show them, the buttons of each state, the after-game review
// and the posted diagrams.

#include "CFrameCCHSPlayRoom.h"

#include "client/controls/TKXUiContext.h"
#include "CKXCCSeatPiece.h"

#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/room/TKXBaseTimeCue.h"
#include "platform/LanguageTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>


using namespace cchess;

namespace {

// Red is the first side and black the second throughout, so these constants index both the seats
// and the clocks.
constexpr int kSideRed = TKXTwoColourRoomFrame::kSideFirst;
constexpr int kSideBlack = TKXTwoColourRoomFrame::kSideSecond;
// At so many seconds or fewer a clock takes the countdown style.
constexpr qint32 kCountdownStyleAt = 10;
// The review's opening message; its steps follow.
constexpr qint32 kTrsFpStart = 20045;

}  // namespace

// The order of the steps matters. The board is null until make_unique below, so methods that may
// run earlier, such as boardResized, test it. The review board refers to *mng_ and ini_Review to
// the review board, so each is made after the one it uses. As members, reviewBoard_ is declared
// after mng_ and is therefore destroyed before it.
TFrameCCHSPlayRoom::TFrameCCHSPlayRoom(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCChsRoomServices& services,
                                       QWidget* parent)
    : TKXTwoColourRoomFrame(host, playHost, parent), services_(services) {
    setObjectName(QStringLiteral("TFrameCCHSPlayRoom"));
    ini_UserListView();
    set_ChatPaneClearable();
    timers_->setBaseTimeCues(&baseTimeSecondCue);
    ini_AllCtrls();
    // The host interface is a private base, so the conversion has to be made here, where it is
    // accessible, and not inside make_unique.
    mng_ = std::make_unique<Mng>(Panel_LeftTopBase, services.resourceMix(), host.langTexts(), services.soundOutput(),
                                 services.levelName(), static_cast<TKXCCGMPlayHost&>(*this));
    mng_->paint_ctrl().set_CodFonts(services.uiFonts().SFT_BIG.font, services.uiFonts().SFT_XBIG.font);
    mng_->onTurned = [this](bool redDown) { order_Seats(redDown); };
    reviewBoard_ = std::make_unique<TKXReviewBoardOf<Mng, Mng::kModStudy>>(*mng_);
    ini_Review(*reviewBoard_, kTrsFpStart);
    if (const TKXGoUserInfo* self = host.selfUser()) TKXPlayRoomFrame::add_user(self, false);
    Panel_LeftBotmBase->hide();
    Btn_ShowTools->setToolTip(text("HINT_SHOWTOOLBAR"));
    Pnl_GmRdy->hide();
    // This has to follow the creation of the board, since set_ButtonOpe returns at once while mng_
    // is null.
    set_ButtonOpe();
    set_CanChat(playHost.can_ChatAll());
}

TFrameCCHSPlayRoom::~TFrameCCHSPlayRoom() = default;

// ---- controls

void TFrameCCHSPlayRoom::ini_AllCtrls() {
    // Red's names and piece stand first in both lists, to match kSideRed and kSideBlack.
    const TKXTwoColourLook look{
        {{"Panel_FstUser", "Image_RedFace", "ImgStone_F", "Label_RedName", "SpTm_Rd_AllTm", "Img_RstF_WT"},
         {"Panel_SctUser", "Image_BKFace", "ImgStone_S", "Label_BlackName", "SpTm_BK_AllTm", "Img_RstF_BK"}},
        {seatPiece(true, 24), seatPiece(false, 24)},
        QStringLiteral("A1")};
    ini_TwoColourCtrls(look);
    // These are shortcuts to red's seat controls, valid only once ini_TwoColourCtrls has run.
    Image_RedFace = seat(kSideRed).face;
    Label_RedName = seat(kSideRed).name;
    SpTm_Rd_AllTm = seat(kSideRed).clock;
}

const TKXGoResourceMIX& TFrameCCHSPlayRoom::roomMix() const { return services_.resourceMix(); }

QString TFrameCCHSPlayRoom::levelText(qint32 level) const { return TKXGoUserInfo::getUserCCHSLevelString(level); }

void TFrameCCHSPlayRoom::boardResized() {
    // A resize can arrive before the constructor has made the board.
    if (mng_) mng_->to_ResizeBdSize();
}

// ---- frame operations

void TFrameCCHSPlayRoom::reset_GoImg(const TKXGoResourceMIX&) { mng_->to_ResizeBdSize(); }

void TFrameCCHSPlayRoom::add_user(const TKXGoUserInfo* usinfo, bool isroom_user) {
    TKXPlayRoomFrame::add_user(usinfo, isroom_user);
}

void TFrameCCHSPlayRoom::set_RoomNum(qint32 roomnum) {
    TKXPlayRoomFrame::set_RoomNum(roomnum);
    // The board keeps its own copy of the number, so both must be set together. For number 0, and
    // in the user's own room, the chat permission below stays as it was.
    mng_->Room_ID = roomnum;
    // A new tab's room has no number yet; the chat permission follows the real one.
    if (roomnum != 0 && !is_SelfRMOwner()) set_CanChat(!playHost().is_InForbitChatRm(roomnum));
    services_.roomNumberSet(this, roomnum);
}

void TFrameCCHSPlayRoom::set_StoneSoundAffect(bool issd) {
    // playCue reads IS_SDPLAY for the clock sounds, while the board has a switch of its own; both
    // have to follow the setting.
    IS_SDPLAY = issd;
    mng_->set_IsPlaySound(issd);
}

// False for watchers, since is_InPlyGming needs a play room with a running game, and false while a
// countdown runs.
bool TFrameCCHSPlayRoom::can_CallManager() const { return !timers_->countdown_Running() && is_InPlyGming(); }

void TFrameCCHSPlayRoom::doRec_UsOwnerId(const QString& usid) {
    TKXPlayRoomFrame::doRec_UsOwnerId(usid);
    // The first argument says whether the user can still declare ready, hence the negation; the
    // others keep the button enabled and visible.
    set_RdyBtns(!is_SelfInGmRdy(), true, true);
}

void TFrameCCHSPlayRoom::add_GameInfo(const QString& info, bool needsplit) {
    // Empty text writes nothing at all, not even the separator line that needsplit asks for.
    if (info.isEmpty()) return;
    Memo_ResultInfo->appendLines(needsplit ? QStringList{QStringLiteral("========="), info} : QStringList{info});
}

QString TFrameCCHSPlayRoom::get_FrameTitleInfo() const {
    const QString result = mng_->Manul_Chs().game_result;
    return frameTitle("CAP_CPCCHS_AB", "CAP_RED", Is_Discuss() ? text("FMT_FUPAN") + QStringLiteral("   ") : QString(),
                      gmRule_.game_type,
                      result.isEmpty() ? QString() : TKXCCQiPu::get_GameOverString(result, host().langTexts()));
}

void TFrameCCHSPlayRoom::seat_Left(int seat) {
    // The ready button comes back only when no game is running. The buttons are set at the very
    // end, so that they reflect the state after the heartbeat has stopped and a review has ended.
    if (!Is_InGaming_) set_RdyBtns(!is_SelfInGmRdy(), true, true);
    timers_->doGm_HeartBeat(false);
    if (is_SelfGmUser() || (seat == 1 && Is_InGaming_)) playHost().set_GmResting(false);
    if (seat == 1 && Is_Discuss()) review().end_Review();
    set_ButtonOpe();
}

// ---- players and lines

void TFrameCCHSPlayRoom::show_GmInfoByRule(const TKXCChsGameRuleInfo& ruinfo) {
    show_RuleLines(ruinfo.game_type, ruinfo.time_base, ruinfo.time_step, ruinfo.regt_count);
}

// Mind the order of the levels: this method takes black's before red's, whereas set_PlayerNames
// takes red's first. Both are plain integers, so a swap would compile unnoticed. The result is
// kept in gm_ovrst_ for Btn_RStudyClick to put into the record.
void TFrameCCHSPlayRoom::ini_GmInfoShow(const QString& rdnick, const QString& bknick, const QString& ovrst,
                                        qint32 bklevel, qint32 rdlevel) {
    set_PlayerNames(rdnick, bknick, rdlevel, bklevel);
    gm_ovrst_ = ovrst;
    show_RecordLines(mng_->Manul_Chs().get_QPInfoShowStrList(), gmRule_.regt_count);
}

void TFrameCCHSPlayRoom::toShow_GmRuleInfo(const QString& ntstr) {
    // tell_RuleNote is given the present box setting and its return value is stored as the new
    // one, so showing a note can change the saved setting. An empty note leaves it alone.
    if (!ntstr.isEmpty()) services_.set_RuleNotesInBox(tell_RuleNote(ntstr, services_.ruleNotesInBox()));
}

// ---- clocks (the shared timers' host)

TKXRunningClock TFrameCCHSPlayRoom::runningClock() const {
    // An empty result means that no clock ticks: outside a game, or in an untimed one with a base
    // below 1. Past these tests, a watching room runs the clock of the side to move, while a play
    // room passes on the own side and whether it is the own turn.
    if (!Is_InGaming_ || gmRule_.time_base < 1) return {};
    const int side = red_ToMove() ? kSideRed : kSideBlack;
    // A clock that does not run stops the ticking.
    if (timers_->clocks().side(side).Base < 0) return {};
    if (SFRM_TYPE == kRmTpPlayWatch) return TKXRunningClock::inWatchingRoom(true, side);
    const int own = mng_->self_IsRed() ? kSideRed : kSideBlack;
    return TKXRunningClock::inPlayRoom(mng_->Mng_Mode == Mng::kModPlay, own, own_Turn());
}

void TFrameCCHSPlayRoom::clockShown(int side) {
    const qint32 left = timers_->clocks().side(side).Base;
    // The comparison holds when the shown side is the side to move. With black to move, black's
    // clock gives false == false, so it runs; red's gives true == false, so it rests.
    const bool running = Is_InGaming_ && !timers_->is_GameOver() && (side == kSideRed) == red_ToMove();
    // In a timed game 10 seconds left takes the countdown style and 11 does not, whether or not
    // this clock is the one running.
    show_SeatClock(side, left, running, left <= kCountdownStyleAt && Is_InGaming_ && gmRule_.time_base >= 1);
    // The own clock ran out on the own turn.
    const int own = mng_ && mng_->self_IsRed() ? kSideRed : kSideBlack;
    // Zero is still a valid reading: at 0 nothing happens, at -1 ownTimeOver is called. The other
    // tests limit this to the player whose own clock ran out, so a watcher or the opponent does
    // not report it.
    if (left < 0 && side == own && running && is_InPlyGming() && own_Turn() && timers_->clock_Running()) ownTimeOver();
}

void TFrameCCHSPlayRoom::playCue(TKXClockCue cue) {
    if (!IS_SDPLAY) return;
    const QByteArray& wave = cueWave(services_.resourceMix(), cue);
    if (!wave.isEmpty()) services_.soundOutput().play_Wave(wave);
}

bool TFrameCCHSPlayRoom::secondCuesSilenced() const { return services_.secondCuesSilenced(); }

int TFrameCCHSPlayRoom::heartBeatSide() const {
    // -1 stands for no side. is_SelfIsFirst also gives -1 for someone who is not playing, which
    // matches neither colour and so falls through to -1.
    if (SFRM_TYPE != kRmTpPlay) return -1;
    const qint32 first = is_SelfIsFirst();
    return first == KXCC_COL_RD ? kSideRed : first == KXCC_COL_BK ? kSideBlack : -1;
}

void TFrameCCHSPlayRoom::countdownOver() {
    // Only a play room reports the end of the countdown; a watching room stays silent.
    if (SFRM_TYPE != kRmTpPlay) return;
    if (TKXCChsTrsBean* handler = services_.cchsTrsBean()) handler->dotrs_CChsAppUsDisconTmFlow(get_RoomNum());
}

// ---- buttons

void TFrameCCHSPlayRoom::set_ButtonOpe() {
    // The frame can ask for the buttons before the board exists, and the state below cannot be
    // read without it.
    if (!mng_) return;
    TKXColourButtonState state;
    state.boardInPlay = mng_->Mng_Mode == Mng::kModPlay;
    state.playRoom = SFRM_TYPE == kRmTpPlay;
    state.ownGameRuns = is_InPlyGming() && is_SelfGmUser();
    state.ownTurn = own_Turn();
    // Taking back needs at least two recorded moves: after the first move this is false, after the
    // second true.
    state.boardCanTakeBack = mng_->the_board().history().count() >= 2;
    set_GameButtons(state);
}

// ---- results on the panels

void TFrameCCHSPlayRoom::show_GmRstFlag(const QString& ovrst) {
    // Upper-casing makes "rt+" and "RT+" the same. Red's wins are the five codes listed, and
    // whatever is not listed falls through to black's win, so a new code for a draw or for red has
    // to be added above that last branch.
    const QString code = ovrst.toUpper();
    show_ResultFlags(code.isEmpty()                                      ? TKXSeatResult::None
                     : code == u"NOUSE"                                  ? TKXSeatResult::NoGame
                     : code == u"ST" || code == u"SJT" || code == u"SEQ" ? TKXSeatResult::Draw
                     : code == u"RL+" || code == u"RM+" || code == u"RT+" || code == u"RR+" || code == u"RJ+"
                         ? TKXSeatResult::FirstWins
                         : TKXSeatResult::SecondWins);
}

// ---- the study window

void TFrameCCHSPlayRoom::Btn_RStudyClick() {
    // A new record is filled in for the study window instead of handing over the board's. The
    // final -1 opens it at its end.
    TKXCCQiPu record(host().langTexts(), services_.levelName());
    fill_Record(record, gm_ovrst_);
    services_.toShowStudyDlg_CC(record, get_RoomNum(), Now_QPNumID_, is_CanDgmMsg, -1);
}

// ---- review

void TFrameCCHSPlayRoom::fp_RecMoveStone(QPoint srcpt, QPoint dstpt) {
    // Relayed moves are taken only while the review accepts them. Marks, in fp_RecAddMark, need
    // the board to be in study mode as well.
    if (review().takes_Relayed()) mng_->dofp_recGoStone(srcpt, dstpt);
}

void TFrameCCHSPlayRoom::fp_RecAddMark(QPoint pt, const QString& admk) {
    if (review().takes_Relayed() && mng_->Mng_Mode == Mng::kModStudy) mng_->AddMark_ToBoard(pt.x(), pt.y(), admk);
}

void TFrameCCHSPlayRoom::studyMoveBySelf(QPoint src, QPoint dst) {
    // This only sends the step to the room and leaves the board as it is. Without a message object
    // the step is not relayed.
    if (TKXCChsTrsBean* handler = services_.cchsTrsBean()) handler->dts_CChsAppMoveStone_FP(get_RoomNum(), src, dst);
}

void TFrameCCHSPlayRoom::markBySelf(QPoint square, const QString& mark) {
    if (TKXCChsTrsBean* handler = services_.cchsTrsBean()) handler->dts_CChsAppAddMark_FP(get_RoomNum(), square, mark);
}

bool TFrameCCHSPlayRoom::join_Review(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                     const QString& rdnick, const QString& bknick, qint32 rdlevel, qint32 bklevel,
                                     const QString& ovrst, const QString& usownerid, const QString& dschgusid) {
    // The lambda works on the caller's arguments by reference, so it must run before this call
    // returns. Its order counts: ini_GmInfoShow reads the rule and the board's record, which the
    // two calls before it put in place.
    return join_RunningReview(usownerid, dschgusid, true, [&] {
        set_GmRule(gmrule);
        ini_RecordView(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst);
        ini_GmInfoShow(rdnick, bknick, ovrst, bklevel, rdlevel);
    });
}

void TFrameCCHSPlayRoom::ini_RmInfo_FPSingle(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                             const QString& rdnick, const QString& bknick, qint32 rdlevel,
                                             qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                             const QString& dschgusid, qint32 stdx) {
    // A false result means the room was left, so the board must not be moved. Otherwise the game
    // is loaded by now and can be set to step stdx; the buttons follow last because they depend on
    // the board's mode.
    if (!join_Review(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid)) return;
    mng_->fupan_Mid_Single(stdx);
    set_ButtonOpe();
}

void TFrameCCHSPlayRoom::ini_RmInfo_FUStudy(const TKXCChsGameRuleInfo& gmrule, const QList<CXCCMovPs>& strec,
                                            const QString& rdnick, const QString& bknick, qint32 rdlevel,
                                            qint32 bklevel, const QString& ovrst, const QString& usownerid,
                                            const QString& dschgusid, qint32 stdx, const QList<CXCCMovPs>& stdyrec,
                                            const QList<KXCC_MARK>& mkrec) {
    if (!join_Review(gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid)) return;
    // Differs from ini_RmInfo_FPSingle in that a study is under way: its own moves and marks are
    // handed over along with the step it belongs to. They need the game that join_Review has just
    // loaded.
    mng_->fupan_Mid_Study(stdx, stdyrec, mkrec);
    set_ButtonOpe();
}

// ---- posted diagrams

void TFrameCCHSPlayRoom::rec_UsScmDgm(const TKXOrvanSmcDgm& dgminfo) { rec_PostedDgm(dgminfo); }

void TFrameCCHSPlayRoom::open_PostedDgm(const TKXOrvanSmcDgm& dgm) {
    services_.toShowStudyDlgDgm_CC(dgm, get_RoomNum(), is_CanDgmMsg);
}
