#include "CFmCCZKCntGmRm.h"
#include "CKXCCSeatPiece.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/model/CKXGoUtils.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/LanguageTexts.h"

#include <QVBoxLayout>

#include <algorithm>

using namespace cchess;

namespace {

// Times from the server are kept within a day.
constexpr qint32 kMaxSeconds = 24 * 3600;
constexpr int kSeatPiece = 22;

qint32 seconds(qint32 value) { return std::clamp(value, 0, kMaxSeconds); }

TKXContestGameFrame::Look cchessLook(const TKXGoResourceMIX& mix) {
    TKXContestGameFrame::Look look;
    look.chessType = TFmCCZKCntGmRm::kChessType;
    look.first = {"Panel_FstUser", "ImgStone_F", "Label_RedName", "Img_RstF_WT", "SpTm_Rd_AllTm"};
    look.second = {"Panel_SctUser", "ImgStone_S", "Label_BlackName", "Img_RstF_BK", "SpTm_Bk_AllTm"};
    look.firstIcon = seatPiece(true, kSeatPiece).toImage();
    look.secondIcon = seatPiece(false, kSeatPiece).toImage();
    look.winPicture = mix.SGmRstPng_W;
    look.drawPicture = mix.SGmRstPng_S;
    look.voidPicture = mix.SGmRstPng_N;
    look.fiveStepButtons = true;
    return look;
}

// The memo text of a move's board result; empty for an ordinary move.
const char* verdictKey(qint32 rst) {
    switch (rst) {
        case KXCC_MV_EATJIANG: return "MSG_CHSKILLKING";
        case KXCC_MV_NOMOVE: return "MSG_CHSKINGBEDD";
        case KXCC_MV_RULELOSE: return "MSG_CHSOVRULE";
        case KXCC_MV_RULEDRAW: return "MSG_CGMRULESEQ";
        default: return nullptr;
    }
}

}  // namespace

// ---- creation

TFmCCZKCntGmRm::TFmCCZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXCChsRoomServices& services,
                               TKXContestRoomHost& cnthost, const TKXCChsPreparedChat& chat, QWidget* parent)
    : TKXContestGameFrame(host, playHost, cnthost, cchessLook(services.resourceMix()), parent),
      services_(services),
      chat_(chat) {
    setObjectName(QStringLiteral("TFmCCZKCntGmRm"));
    Label_RedName = Label_FstName;
    Label_BlackName = Label_SctName;
    SpTm_Rd_AllTm = SpTm_Fst_AllTm;
    SpTm_Bk_AllTm = SpTm_Sct_AllTm;
    TKXCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    mng_ = std::make_unique<Mng>(Pnl_BdBase, services.resourceMix(), host.langTexts(), services.soundOutput(),
                                 services.levelName(), static_cast<TKXCCZKCntGmHost&>(*this));
    mng_->set_IsManager(self_ManagesContests());
    finish_Setup();
}

TFmCCZKCntGmRm::~TFmCCZKCntGmRm() = default;

// ---- frame operations

void TFmCCZKCntGmRm::reset_GoImg(const TKXGoResourceMIX&) { mng_->to_ResizeBdSize(); }

void TFmCCZKCntGmRm::set_RoomNum(qint32 roomnum) {
    TKXGoFrameInterface::set_RoomNum(roomnum);
    if (mng_) mng_->Room_ID = roomnum;
}

void TFmCCZKCntGmRm::set_StoneSoundAffect(bool issd) {
    TKXContestGameFrame::set_StoneSoundAffect(issd);
    mng_->set_IsPlaySound(issd);
}

// ---- texts and users

QString TFmCCZKCntGmRm::levelText(qint32 level) const { return TKXGoUserInfo::getUserCCHSLevelString(level); }

void TFmCCZKCntGmRm::set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const {
    user.us_cchs_level = level;
    user.usScore_CC = score;
}

QString TFmCCZKCntGmRm::scoreText(const QString& winscr) const {
    return TKXCCQiPu::get_GameOverString(winscr, host().langTexts());
}

qint32 TFmCCZKCntGmRm::result_Badge(qint32 winner, const QString&) const {
    switch (winner) {
        case kUser1: return user1IsFirst() ? kBadgeFirst : kBadgeSecond;
        case kUser2: return user1IsFirst() ? kBadgeSecond : kBadgeFirst;
        case kDraw: return kBadgeDraw;
        case kNotValid: return kBadgeVoid;
        default: return kBadgeNone;
    }
}

void TFmCCZKCntGmRm::set_ContestRule(qint32 stmall, qint32 stmstp) {
    TKXCChsGameRuleInfo::set_Default_GMRule(&GM_RuleInfo);
    GM_RuleInfo.time_base = seconds(stmall);
    GM_RuleInfo.time_step = seconds(stmstp);
    GM_RuleInfo.stone_col = is_SelfIsFirst() == 2 ? KXCC_COL_BK : KXCC_COL_RD;
    add_GmRuleInfoToShow();
}

void TFmCCZKCntGmRm::add_GmRuleInfoToShow() {
    const qint32 base = GM_RuleInfo.time_base;
    const QString limit = base < 60 ? text("GAME_LMTMCAPS") + QStringLiteral(" : ") + QString::number(base)
                                    : text("GAME_LMTMCAP") + QStringLiteral(" : ") + QString::number(base / 60);
    const QString step = text("GAME_ONESTEPADSEC") + QStringLiteral(" :") + QString::number(GM_RuleInfo.time_step);
    add_GameInfo(QStringList{QStringLiteral("========="), QStringLiteral("  ") + limit + QStringLiteral(" ; ") + step,
                             QStringLiteral("  ") + text("GAME_NOTPMTREGRET")});
}

// ---- the record

void TFmCCZKCntGmRm::record_Header(qint32 badge) {
    if (badge == kBadgeNone) gameDate_ = TKXGoUtils::get_NowDatetimeString(playHost().clock());
}

void TFmCCZKCntGmRm::fill_Record(TKXCCQiPu& record) const {
    const TKXGoUserInfo& red = firstMover();
    const TKXGoUserInfo& black = secondMover();
    record.set_QiPuAttrInfo(&GM_RuleInfo, gameDate_, gameInfo(), red.user_nickname, QString::number(red.us_cchs_level),
                            black.user_nickname, QString::number(black.us_cchs_level), gameResult_, QString());
}

void TFmCCZKCntGmRm::record_Save() {
    TKXCCQiPu record(mng_->Manul_Chs());
    fill_Record(record);
    QString error;
    lastSaved_ = record.saveToFile(services_.recordFolder(), services_.utcToday(), &error);
    if (lastSaved_.isEmpty() && !error.isEmpty()) room_Notice(error);
}

void TFmCCZKCntGmRm::open_Study() {
    std::unique_ptr<TKXCCQiPu> record = mng_->get_NowStdyManulChs();
    if (!record) return;
    fill_Record(*record);
    services_.toShowStudyDlg_CC(*record, get_RoomNum(), gameNumber(), is_CanDgmMsg);
}

void TFmCCZKCntGmRm::refresh_Study(qint32 shownBefore) {
    TDlgCChsQPStudy* study = services_.studyWindowOf(get_RoomNum(), gameNumber());
    const qint32 shown = qMin(mng_->visibleCount(), mng_->get_NowStCount());
    if (!study) return;
    for (qint32 i = qMax(0, shownBefore); i < shown; ++i) {
        const CXCCMovPs& move = mng_->Manul_Chs().stone_id.at(i);
        study->doRfsh_GoStep(move.src_pos, move.dst_pos);
    }
}

// ---- the board

bool TFmCCZKCntGmRm::board_OwnPlay() const {
    return mng_->Mng_Mode == Mng::kModPlay && mng_->UsTp_Self != Mng::kRoleWatcher;
}

bool TFmCCZKCntGmRm::board_Running() const {
    return mng_->Mng_Mode == Mng::kModPlay || mng_->Mng_Mode == Mng::kModPause;
}

void TFmCCZKCntGmRm::board_Begin() {
    mng_->set_IsManager(self_ManagesContests());
    gameResult_.clear();
    mng_->game_Start(GM_RuleInfo, is_SelfIsFirst());
}

void TFmCCZKCntGmRm::board_Enter(bool running, bool) {
    mng_->set_IsManager(self_ManagesContests());
    const QList<CXCCMovPs> moves = std::exchange(entryMoves_, {});
    mng_->ini_QPAllInfo(GM_RuleInfo, running ? is_SelfIsFirst() : Mng::kRoleWatcher, !running, gameResult_, moves);
}

void TFmCCZKCntGmRm::board_Browse(Browse step) {
    switch (step) {
        case Browse::Start: mng_->go_Start(); break;
        case Browse::Back5: mng_->go_Pres5(); break;
        case Browse::Back: mng_->go_Pres(); break;
        case Browse::Next: mng_->go_Next(); break;
        case Browse::Next5: mng_->go_Next5(); break;
        case Browse::End: mng_->go_End(); break;
    }
}

// ---- entering and the end

void TFmCCZKCntGmRm::dts_RecIniGmPlayRm(const TKXCCCntGmRoomEntry& entry) {
    entryMoves_ = entry.strec;
    gameResult_ = entry.gmstus == kStatusPlaying ? QString() : entry.winscr;
    enter_Game(entry, entry.uslist);
}

void TFmCCZKCntGmRm::dts_GameOver(qint32 winner, const QString& winscr) {
    gameResult_ = winscr;
    // A delayed watcher's study window takes the moves the delay held back.
    const bool delayed = !is_SelfGmUser() && !self_ManagesContests() && status() == kStatusPlaying;
    const qint32 shownBefore = mng_->visibleCount();
    const TKXGoUserInfo& user1 = user1IsFirst() ? firstMover() : secondMover();
    const TKXGoUserInfo& user2 = user1IsFirst() ? secondMover() : firstMover();
    const qint32 self = selfId() == user1.user_id ? 1 : selfId() == user2.user_id ? 2 : 0;
    TKXContestGameFrame::dts_GameOver(winner, winscr);
    if (delayed) refresh_Study(shownBefore);
    const qint32 flash = get_GameOverFlashId(winner, user1IsFirst(), self);
    if (flash > 0) playHost().showDlg_Flash(flash);
}

qint32 TFmCCZKCntGmRm::get_GameOverFlashId(qint32 winner, bool user1First, qint32 selfUser) {
    // Animations: 1 black wins, 3 red wins, 4 black loses, 6 red loses, 7 a draw.
    constexpr qint32 kBlackWins = 1, kRedWins = 3, kBlackLoses = 4, kRedLoses = 6, kDrawn = 7;
    switch (winner) {
        case kDraw: return kDrawn;
        case kUser1:
            if (selfUser == 2) return user1First ? kBlackLoses : kRedLoses;
            return user1First ? kRedWins : kBlackWins;
        case kUser2:
            if (selfUser == 1) return user1First ? kRedLoses : kBlackLoses;
            return user1First ? kBlackWins : kRedWins;
        default: return -1;
    }
}

// ---- moves

void TFmCCZKCntGmRm::dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst) {
    const qint32 t = own_MoveMade();
    if (TKXCChsTrsBean* s = sender())
        s->dts_CCZKCntGm_AppStepGo(get_RoomNum(), t, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y());
    add_MoveVerdict(rst);
    TKXCChsTrsBean* s = sender();
    switch (rst) {
        case KXCC_MV_EATJIANG:
        case KXCC_MV_NOMOVE:
            doGm_Pause();
            if (s) s->dts_CCZKGm_AppWinOther(get_RoomNum());
            return;
        case KXCC_MV_RULELOSE:
            doGm_Pause();
            if (s) s->dts_CCZKGm_AppOvRule(get_RoomNum());
            return;
        case KXCC_MV_RULEDRAW:
            doGm_Pause();
            if (s) s->dts_CCZKGm_AppRuleEqGm(get_RoomNum());
            return;
        default:
            set_ButtonOpe();
            clocks().clock_Start();
    }
}

void TFmCCZKCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 lefttime) {
    if (status() != kStatusPlaying) return;
    if (!usid.isEmpty() && usid == selfId()) {
        // The server's echo of the own move sets only the own clock.
        if (is_SelfIsFirst() < 0) return;
        other_MoveMade(is_SelfIsFirst() == 1, lefttime);
        clocks().clock_Start();
        return;
    }
    // Only the player of the side to move moves.
    const bool firstMoves = mng_->Is_GmFstTurn;
    if (usid != (firstMoves ? gmusid_fst : gmusid_sct)) return;
    const qint32 shownBefore = mng_->visibleCount();
    const qint32 rst = mng_->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty));
    if (rst == KXCC_MV_ILLEGAL) return;
    if (board_OwnPlay() && rst != KXCC_MV_RULELOSE && rst != KXCC_MV_RULEDRAW) show_RuleHint();
    refresh_Study(shownBefore);
    add_MoveVerdict(rst);
    other_MoveMade(firstMoves, lefttime);
    set_ButtonOpe();
    if (!board_Away()) clocks().clock_Start();
}

void TFmCCZKCntGmRm::add_MoveVerdict(qint32 rst) {
    if (const char* key = verdictKey(rst)) add_GameInfo(QStringList{QStringLiteral("========="), text(key)});
}

void TFmCCZKCntGmRm::show_RuleHint() {
    const TKXCCHistory& history = mng_->the_board().history();
    if (history.count() < kRulePromptMoves) return;
    const QString& hint = history.stone_movs.back().mv_rule_pmt;
    if (hint.isEmpty()) return;
    const bool inBox = services_.ruleNotesInBox();
    const bool stays = tell_RuleNote(hint, inBox);
    if (stays != inBox) services_.set_RuleNotesInBox(stays);
}

// ---- the memo

void TFmCCZKCntGmRm::memo_Notice(const QString& notice) {
    if (!notice.isEmpty()) add_GameInfo(QStringList{QStringLiteral("========="), notice});
}

QString TFmCCZKCntGmRm::drawAnswerNotice(const QString& usid, bool isagree) const {
    // The other player's answer; the echo of the own answer names its sender.
    if (is_SelfGmUser() && usid != selfId()) return text(isagree ? "MSG_STDOFFOK" : "MSG_STDOFFNO");
    return TKXContestGameFrame::drawAnswerNotice(usid, isagree);
}

QString TFmCCZKCntGmRm::result_Notice() const {
    QString notice = resultText();
    const TKXCCHistory& history = mng_->the_board().history();
    if (history.count() >= kRulePromptMoves && !history.stone_movs.back().mv_rule_rst.isEmpty())
        notice += QStringLiteral(" ( ") + history.stone_movs.back().mv_rule_rst + QStringLiteral(" )");
    return notice;
}

// ---- sending

void TFmCCZKCntGmRm::send_DrawOffer() {
    if (TKXCChsTrsBean* s = sender()) s->dts_CCZKGm_AppStdOff(get_RoomNum());
}

void TFmCCZKCntGmRm::send_DrawAnswer(bool agree) {
    if (TKXCChsTrsBean* s = sender()) s->dts_CCZKGm_AppRspStdOff(get_RoomNum(), agree);
}

void TFmCCZKCntGmRm::send_TimeOver() {
    if (TKXCChsTrsBean* s = sender()) s->dts_CCZKGm_AppTmFlow(get_RoomNum());
}

void TFmCCZKCntGmRm::send_Resign() {
    if (TKXCChsTrsBean* s = sender()) s->dts_CCZKGm_AppSurnd(get_RoomNum());
}

void TFmCCZKCntGmRm::play_Wave(const QByteArray& wave) {
    if (!wave.isEmpty()) services_.soundOutput().play_Wave(wave);
}

QByteArray TFmCCZKCntGmRm::timeOverWave() const { return services_.resourceMix().WAVEHANDLE_CSPF; }

// ---- chat

void TFmCCZKCntGmRm::dts_RecChatMsg(const QString& usid, qint32 msgid) { add_ChatMsg(chat_.preparedChatLine(usid, msgid)); }
