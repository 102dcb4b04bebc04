/*
 * Carries out the shared lesson logic on a chess board and its record_. Placed pieces, moves and
 * loaded records are checked here first, and a move goes to the shared logic for recording only
 * after the board has accepted it. The study text is put together from a copy, so producing it
 * leaves record_ untouched.
 */
#include "TKXICLessonBoardMng.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "platform/LanguageTexts.h"

namespace ichess {

TKXICLessonBoardMng::TKXICLessonBoardMng(QWidget* parent, const TKXGoResourceMIX& resmix,
                                         const TKXICBoardServices& services)
    : TKXICShowManagerInterface(parent, resmix, services), Modes(Mng_Mode), record_(&services.lang) {}

void TKXICLessonBoardMng::show_Message(const char* key) const {
    TKXQueryRequest box;
    box.text = services().lang.text(QLatin1String(key));
    box.onlyQuit = true;
    services().boxes.ask(box);
}

void TKXICLessonBoardMng::lb_EmptyBoard() {
    board().clear_Board();
    ini_StonesAndData();
}

void TKXICLessonBoardMng::lb_RecordFromSetUp(const QList<KXIC_MARK>& marks) {
    record_.initial_sgf();
    record_.set_AddStList(&board().addStones());
    record_.set_AddMarkList(&marks);
}

void TKXICLessonBoardMng::lb_PlayRecordMove(qint32 index, bool drawn) {
    const KXIC_MOVPOS& mv = record_.stone_id.at(index);
    if (drawn)
        dotrs_GoStoneOther(mv, mv.pwn_chg);
    else
        go_LogicStone(mv);
}

// An unsuitable piece or square is refused without a message; place_SetUpPiece is not called
// quietly, so a piece that cannot stand on its square is reported to the user.
bool TKXICLessonBoardMng::NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    const KXIC_Stone piece{sttype, QPoint(posx, posy), stcol};
    if (!is_SetUpPiece(piece) || !isOnBoard(piece.c_pos)) return false;
    return place_SetUpPiece(piece, piece.c_pos);
}

bool TKXICLessonBoardMng::doqp_LoadFromString(const QString& qpstr) {
    // The text is read into a copy, so a failed load leaves record_ and the board as they were.
    TKXICQiPu loaded(record_);
    if (loaded.loadFromString(qpstr, false) < 0) {
        show_Message("ERR_SGFERROR");
        return false;
    }
    record_ = std::move(loaded);
    begin_Record();
    return true;
}

bool TKXICLessonBoardMng::NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) {
    KXIC_MOVPOS mv{QPoint(srcx, srcy), QPoint(dstx, dsty)};
    if (!isOnBoard(mv.src_pos) || !isOnBoard(mv.dst_pos)) return false;
    mv.pwn_chg = bgchg;
    // A pawn reaching the last rank must name the piece it becomes.
    if (!promotionNamed(board(), mv)) return false;
    // Asked before the move is played, because afterwards the pawn is no longer on its source
    // square.
    const bool promotes = promotesOn(board(), mv);
    const qint32 rst = dotrs_GoStoneOther(mv, bgchg);
    if (rst < 0) return false;
    // The code is kept only for a real promotion: 12 stays 12 when a pawn promotes, while the -1 a
    // teacher's board sends for an ordinary move is stored as 0.
    mv.pwn_chg = promotes ? bgchg : 0;
    mv.is_kcmv = rst == KXIC_MV_CASTLE;
    record_Move(mv);
    return true;
}

// The base method is not virtual, so the marks are redrawn only when the call is made on this
// type.
void TKXICLessonBoardMng::to_PaintBoardCod() {
    TKXICShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXICLessonBoardMng::to_ResizeBdSize() {
    TKXICShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

QString TKXICLessonBoardMng::get_NowStdyDlgQPString() const {
    const StudyParts parts = studyParts();
    TKXICQiPu out(record_);
    // Emptying the copy must come before the parts are set. A null part is skipped, leaving what
    // the copy holds: the record's own data for a whole record, otherwise the emptied state.
    if (!parts.wholeRecord) out.initial_sgf();
    if (parts.stones) out.set_AddStList(parts.stones);
    if (parts.marks) out.set_AddMarkList(parts.marks);
    if (parts.moves) out.set_StepList(parts.moves);
    return out.get_SaveQiPuString();
}

}  // namespace ichess
