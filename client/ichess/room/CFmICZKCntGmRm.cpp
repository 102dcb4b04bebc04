/*
 * Runs a chess contest game between the board, the shared contest frame and the server messages. A
 * local move comes from the board to dts_SndGoStone, is sent, and may then lead to a verdict that
 * send_Verdict turns into a message. A received move passes the frame's check, is played on the
 * board, and is then shown and timed. Records for saving and study are filled with the game's
 * details by fill_Record.
 */
#include "CFmICZKCntGmRm.h"

#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/model/GameTypes.h"

using namespace ichess;

namespace {

// A picture list that is too short gives a null image instead of an out-of-range read.
QImage icon(const TKXGoResourceMIX& mix, int i) {
    return i < mix.StoneIconList_IC.size() ? mix.StoneIconList_IC.at(i) : QImage();
}

TKXContestGameFrame::Look ichessLook(const TKXGoResourceMIX& mix) {
    TKXContestGameFrame::Look look;
    look.chessType = kChessTypeIChess;
    // First means white and second black throughout, in step with the colours given to the frame
    // and the label pointers set in the constructor.
    look.first = {"Panel_FstUser", "Image_WTFace", "Label_WTName", "Img_RstF_WT", "SpTm_Wt_AllTm"};
    look.second = {"Panel_SctUser", "Image_BKFace", "Label_BKName", "Img_RstF_BK", "SpTm_BK_AllTm"};
    look.firstIcon = icon(mix, 0);
    look.secondIcon = icon(mix, 1);
    look.winPicture = mix.SGmRstPng_W;
    look.drawPicture = mix.SGmRstPng_S;
    look.voidPicture = mix.SGmRstPng_N;
    look.fiveStepButtons = true;
    look.fullScreenInside = true;
    return look;
}

// The memo text of a move's board result; null for an ordinary move.
const char* verdictKey(qint32 rst) {
    switch (rst) {
    case KXIC_MV_KINGTAKEN: return "MSG_CHSKILLKING";
    case KXIC_MV_MATE: return "MSG_CHSKINGBEDD";
    case KXIC_MV_STALEMATE: return "MSG_CHSBIHE";
    case KXIC_MV_VIOLATION: return "MSG_CHSOVRULE";
    case KXIC_MV_RULEDRAW: return "MSG_CGMRULESEQ";
    default: return nullptr;
    }
}

}  // namespace

// ---- creation

TFmICZKCntGmRm::TFmICZKCntGmRm(TKXGoFrameHost& host, TKXPlayRoomHost& playHost, TKXIChsRoomServices& services,
                               TKXContestRoomHost& cnthost, QWidget* parent)
    : TKXChsContestFrame(host, playHost, cnthost, ichessLook(services.resourceMix()), services,
                         {KXIC_COL_WHITE, KXIC_COL_BLACK, " : ", false}, parent) {
    setObjectName(QStringLiteral("TFmICZKCntGmRm"));
    Label_WTName = Label_FstName;
    Label_BKName = Label_SctName;
    SpTm_Wt_AllTm = SpTm_Fst_AllTm;
    SpTm_BK_AllTm = SpTm_Sct_AllTm;
    // The board comes last because it sits on Pnl_BdBase, which the base provides, and it receives
    // this room as its host for callbacks.
    set_Board(std::make_unique<Mng>(Pnl_BdBase, services.resourceMix(), services.boardServices(),
                                    &TKXGoUserInfo::getUserICHSLevelString, static_cast<TKXICZKCntGmHost&>(*this)));
}

TFmICZKCntGmRm::~TFmICZKCntGmRm() = default;

void TFmICZKCntGmRm::set_StoneSoundAffect(bool issd) {
    TKXContestGameFrame::set_StoneSoundAffect(issd);
    // The board has its own sound switch, so it must be told besides the frame.
    mng_->set_StoneSoundAffect(issd);
}

// ---- texts and users

QString TFmICZKCntGmRm::levelText(qint32 level) const { return TKXGoUserInfo::getUserICHSLevelString(level); }

void TFmICZKCntGmRm::set_UserLevel(TKXGoUserInfo& user, qint32 level, qint32 score) const {
    user.us_ichs_level = level;
    user.usScore_IC = score;
}

QString TFmICZKCntGmRm::scoreText(const QString& winscr) const {
    // The temporary record serves only to word the score in the user's language.
    return TKXICQiPu(&host().langTexts()).get_GameOverString(winscr);
}

// ---- the record

void TFmICZKCntGmRm::record_Save() {
    // The details are filled into a separate local record, not through the board's own.
    TKXICQiPu record(mng_->Manul_Chs());
    fill_Record(record);
    save_Record([&](const QString& folder, QString* error) {
        QString path;
        // Only a successful save returns its path; an empty string stands for failure, with the
        // reason in error.
        return record.saveToFile(folder, &path, error) ? path : QString();
    });
}

void TFmICZKCntGmRm::open_Study() {
    const auto record = study_Record<TKXICQiPu>([this](TKXICQiPu& r) { fill_Record(r); });
    // Without a record from study_Record no window opens; otherwise the board's current St_Index
    // goes along with it.
    if (record) services_.toShowStudyDlg_IC(*record, get_RoomNum(), is_CanDgmMsg, gameNumber(), mng_->St_Index);
}

void TFmICZKCntGmRm::refresh_Study(qint32 shownBefore) {
    // Looks up the study window by room and game number, so moves go to the one that belongs to
    // this game.
    feed_Study(services_.studyWindowOf(get_RoomNum(), gameNumber()), shownBefore,
               [](TDlgIChsQPStudy& study, const KXIC_MOVPOS& move) {
                   study.doRfsh_GoStep(move.src_pos, move.dst_pos, move.pwn_chg);
               });
}

// ---- moves

void TFmICZKCntGmRm::dts_SndGoStone(QPoint srcpt, QPoint dstpt, qint32 rst, qint32 pwchg) {
    const qint32 t = own_MoveMade();
    // The move is sent before any verdict on it, so a claim such as mate follows the move that it
    // rests on.
    sender().dts_ICZKCntGm_AppStepGo(get_RoomNum(), t, srcpt.x(), srcpt.y(), dstpt.x(), dstpt.y(), pwchg);
    add_MoveVerdict(verdictKey(rst));
    switch (rst) {
    case KXIC_MV_KINGTAKEN:
    // The mover has won in both cases, whereas a violation below counts as the mover's own loss.
    case KXIC_MV_MATE: own_Verdict(OwnVerdict::WinOther); return;
    case KXIC_MV_STALEMATE: own_Verdict(OwnVerdict::Stalemate); return;
    case KXIC_MV_VIOLATION: own_Verdict(OwnVerdict::OwnLoss); return;
    // Here the board's rule judgement decides, not rst, so KXIC_MV_RULEDRAW also arrives at this
    // branch. A mere warning gives None.
    default: own_Verdict(mng_->is_SysRuleJd_Detm() ? OwnVerdict::RuleDraw : OwnVerdict::None);
    }
}

// A claim without a move ends in the same verdict, and so the same message, as a stalemating move.
void TFmICZKCntGmRm::dts_BiHe() { own_Verdict(OwnVerdict::Stalemate); }

void TFmICZKCntGmRm::send_Verdict(OwnVerdict verdict) {
    switch (verdict) {
    case OwnVerdict::WinOther: sender().dts_ICZKGm_AppWinOther(get_RoomNum()); break;
    case OwnVerdict::OwnLoss: sender().dts_ICZKGm_AppOvRule(get_RoomNum()); break;
    case OwnVerdict::RuleDraw: sender().dts_ICZKGm_AppRuleEqGm(get_RoomNum()); break;
    case OwnVerdict::Stalemate: sender().dts_ICZKGm_AppStalemate(get_RoomNum()); break;
    case OwnVerdict::None: break;
    }
}

void TFmICZKCntGmRm::dts_RecGoStone(const QString& usid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                    qint32 pwchg, qint32 lefttime) {
    // The last argument is worked out before the move is played, so it tells whether a decisive
    // rule verdict already stood.
    if (!received_FromMover(usid, lefttime, !mng_->is_SysRuleJd_Detm())) return;
    // Both values must be read before game_GoStone, since received_Shown needs the state from
    // before the move.
    const bool firstMoves = mng_->Is_GmFstTurn;
    const qint32 shownBefore = mng_->visibleCount();
    const qint32 rst = mng_->game_GoStone(QPoint(srcx, srcy), QPoint(dstx, dsty), pwchg);
    // A refused move, such as KXIC_MV_ILLEGAL (-1), stops here: nothing is shown and no clock is
    // started.
    if (rst < 0) return;
    received_Shown(shownBefore, verdictKey(rst), firstMoves, lefttime);
    if (board_OwnPlay()) {
        // A decisive rule verdict leaves the clock stopped; a warning only shows its note and play
        // goes on.
        if (mng_->is_SysRuleJd_Detm()) return;
        if (mng_->is_SysRuleJd_Note()) show_RuleNote(mng_->get_SysRuleJd_Str());
    }
    if (!board_Away()) clocks().clock_Start();
}

// ---- the memo

QString TFmICZKCntGmRm::result_Notice() const {
    const QString rule = mng_->get_SysRuleJd_RstStr();
    // The rule is added in brackets, as in "result ( rule )"; with no rule text the plain result
    // stands alone.
    return rule.isEmpty() ? resultText() : resultText() + QStringLiteral(" ( ") + rule + QStringLiteral(" )");
}

// ---- sending

void TFmICZKCntGmRm::send_DrawOffer() { sender().dts_ICZKGm_AppStdOff(get_RoomNum()); }

void TFmICZKCntGmRm::send_DrawAnswer(bool agree) { sender().dts_ICZKGm_AppRspStdOff(get_RoomNum(), agree); }

void TFmICZKCntGmRm::send_TimeOver() { sender().dts_ICZKGm_AppTmFlow(get_RoomNum()); }

void TFmICZKCntGmRm::send_Resign() { sender().dts_ICZKGm_AppSurnd(get_RoomNum()); }

void TFmICZKCntGmRm::play_Wave(const QByteArray& wave) {
    // An empty wave means there is no sound to play.
    if (!wave.isEmpty()) services_.boardServices().sound.play_Wave(wave);
}

QByteArray TFmICZKCntGmRm::timeOverWave() const { return services_.resourceMix().WAVEHANDLE_CSPF; }
