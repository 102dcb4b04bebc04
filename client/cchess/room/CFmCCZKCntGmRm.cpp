/*
 * Runs a contest game of Chinese chess on the shared contest frame, adding the board, the record
 * and the messages particular to this game. A move made on the own board comes in through
 * dts_SndGoStone, which sends it, notes its verdict in the memo and hands the outcome to the
 * frame; send_Verdict turns an outcome into its message. A relayed move comes in through
 * dts_RecGoStone, which plays it on the board before showing it. Both paths share the board mng_
 * and the texts of verdictKey. Messages go out through sender(), and while that is null they are
 * dropped without notice.
 */
#include "CFmCCZKCntGmRm.h"
#include "CKXCCSeatPiece.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/controls/CKXWebMsgUtil.h"
#include "client/protocol/CKXCChsTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "platform/LanguageTexts.h"
#include "client/model/GameTypes.h"

#include <QVBoxLayout>

using namespace cchess;

namespace {

constexpr int kSeatPiece = 22;

// The first seat is red and the second black, in the names, the icons and firstWinsKey alike.
// These must change together, or a result would be shown against the wrong player.
TKXContestGameFrame::Look cchessLook(const TKXGoResourceMIX& mix) {
    TKXContestGameFrame::Look look;
    look.chessType = kChessTypeCChess;
    look.first = {"Panel_FstUser", "ImgStone_F", "Label_RedName", "Img_RstF_WT", "SpTm_Rd_AllTm"};
    look.second = {"Panel_SctUser", "ImgStone_S", "Label_BlackName", "Img_RstF_BK", "SpTm_Bk_AllTm"};
    look.firstIcon = seatPiece(true, kSeatPiece).toImage();
    look.secondIcon = seatPiece(false, kSeatPiece).toImage();
    look.winPicture = mix.SGmRstPng_W;
    look.drawPicture = mix.SGmRstPng_S;
    look.voidPicture = mix.SGmRstPng_N;
    look.fiveStepButtons = true;
    look.firstWinsKey = "MENU_JDGRDWIN";
    return look;
}

// The memo text of a move's board result; empty for an ordinary move.
const char* verdictKey(qint32 rst) {
    // The null result also covers codes other than these four, so callers must accept a null key.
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
    : TKXChsContestFrame(host, playHost, cnthost, cchessLook(services.resourceMix()), services,
                         {KXCC_COL_RD, KXCC_COL_BK, " :", true}, parent),
      chat_(chat) {
    setObjectName(QStringLiteral("TFmCCZKCntGmRm"));
    // These are second names for labels the base frame holds, not further controls. They are set
    // here because the base constructor has to finish first.
    Label_RedName = Label_FstName;
    Label_BlackName = Label_SctName;
    SpTm_Rd_AllTm = SpTm_Fst_AllTm;
    SpTm_Bk_AllTm = SpTm_Sct_AllTm;
    // The cast is needed because the host interface is a private base: the conversion is allowed
    // inside this class but not inside make_unique.
    set_Board(std::make_unique<Mng>(Pnl_BdBase, services.resourceMix(), host.langTexts(), services.soundOutput(),
                                    services.levelName(), static_cast<TKXCCZKCntGmHost&>(*this)));
}

TFmCCZKCntGmRm::~TFmCCZKCntGmRm() = default;

// ---- frame operations

void TFmCCZKCntGmRm::reset_GoImg(const TKXGoResourceMIX&) { mng_->to_ResizeBdSize(); }

void TFmCCZKCntGmRm::set_StoneSoundAffect(bool issd) {
    TKXContestGameFrame::set_StoneSoundAffect(issd);
    mng_->set_IsPlaySound(issd);
}

// ---- texts and users

QString TFmCCZKCntGmRm::levelText(qint32 level) const { return TKXGoUserInfo::getUserCCHSLevelString(level); }

// Const because it changes the user passed in and not the room. It writes the same two fields that
// userLevel and userScore read.
void TFmCCZKCntGmRm::set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const {
    user.us_cchs_level = level;
    user.usScore_CC = score;
}

QString TFmCCZKCntGmRm::scoreText(const QString& winscr) const {
    return TKXCCQiPu::get_GameOverString(winscr, host().langTexts());
}

// ---- the record

void TFmCCZKCntGmRm::record_Save() {
    // The lambda below holds this local record by reference, so save_Record has to call it before
    // returning.
    TKXCCQiPu record(mng_->Manul_Chs());
    fill_Record(record);
    save_Record(
        [&](const QString& folder, QString* error) { return record.saveToFile(folder, services_.utcToday(), error); });
}

void TFmCCZKCntGmRm::open_Study() {
    // No window opens when study_Record yields nothing. St_Index is the move to open at; a value
    // below 0 means the end of the record.
    const auto record = study_Record<TKXCCQiPu>([this](TKXCCQiPu& r) { fill_Record(r); });
    if (record) services_.toShowStudyDlg_CC(*record, get_RoomNum(), gameNumber(), is_CanDgmMsg, mng_->St_Index);
}

void TFmCCZKCntGmRm::refresh_Study(qint32 shownBefore) {
    feed_Study(services_.studyWindowOf(get_RoomNum(), gameNumber()), shownBefore,
               [](TDlgCChsQPStudy& study, const CXCCMovPs& move) { study.doRfsh_GoStep(move.src_pos, move.dst_pos); });
}

// ---- moves

void TFmCCZKCntGmRm::dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst) {
    // own_MoveMade comes first because its return value travels with the move as the time
    // argument.
    const qint32 t = own_MoveMade();
    if (TKXCChsTrsBean* s = sender())
        s->dts_CCZKCntGm_AppStepGo(get_RoomNum(), t, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y());
    add_MoveVerdict(verdictKey(rst));
    // Capturing the king and leaving no reply both count as a win for the mover, while RULELOSE
    // counts against the mover. An ordinary move still reports None, so the frame hears of every
    // move.
    switch (rst) {
    case KXCC_MV_EATJIANG:
    case KXCC_MV_NOMOVE: own_Verdict(OwnVerdict::WinOther); return;
    case KXCC_MV_RULELOSE: own_Verdict(OwnVerdict::OwnLoss); return;
    case KXCC_MV_RULEDRAW: own_Verdict(OwnVerdict::RuleDraw); return;
    default: own_Verdict(OwnVerdict::None);
    }
}

void TFmCCZKCntGmRm::send_Verdict(OwnVerdict verdict) {
    TKXCChsTrsBean* s = sender();
    if (!s) return;
    switch (verdict) {
    case OwnVerdict::WinOther: s->dts_CCZKGm_AppWinOther(get_RoomNum()); break;
    case OwnVerdict::OwnLoss: s->dts_CCZKGm_AppOvRule(get_RoomNum()); break;
    case OwnVerdict::RuleDraw: s->dts_CCZKGm_AppRuleEqGm(get_RoomNum()); break;
    // These two outcomes have no message. A position without moves goes out as WinOther, since
    // dts_SndGoStone maps NOMOVE to it.
    case OwnVerdict::Stalemate:
    case OwnVerdict::None: break;
    }
}

void TFmCCZKCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 lefttime) {
    if (!received_FromMover(usid, lefttime, true)) return;
    // This flag and the visible count must be read before game_GoStone, which changes the position
    // they describe; received_Shown needs the values from before the move.
    const bool firstMoves = mng_->Is_GmFstTurn;
    const qint32 shownBefore = mng_->visibleCount();
    const qint32 rst = mng_->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty));
    if (rst == KXCC_MV_ILLEGAL) return;
    // Hints are for a player's own game and are skipped when the move itself ended it by rule.
    // With 5 moves recorded nothing is shown; from the 6th on the hint of the move just played is.
    // The length test also keeps back() off an empty list.
    if (board_OwnPlay() && rst != KXCC_MV_RULELOSE && rst != KXCC_MV_RULEDRAW) {
        const TKXCCHistory& history = mng_->the_board().history();
        if (history.count() >= kRulePromptMoves) show_RuleNote(history.stone_movs.back().mv_rule_pmt);
    }
    received_Shown(shownBefore, verdictKey(rst), firstMoves, lefttime);
    if (!board_Away()) clocks().clock_Start();
}

// ---- the memo

QString TFmCCZKCntGmRm::result_Notice() const {
    // A result "X" whose last move has the rule verdict "Y" reads "X ( Y )". With fewer than 6
    // moves, or an empty verdict, it stays "X".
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

void TFmCCZKCntGmRm::dts_RecChatMsg(const QString& usid, qint32 msgid) {
    // Only the number of a prepared message arrives; chat_ supplies the wording. The room keeps
    // chat_ as a reference, so that object must outlive it.
    show_ChatLine(usid, chat_.preparedChatLine(usid, msgid));
}
