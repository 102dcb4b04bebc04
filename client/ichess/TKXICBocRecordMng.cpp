/*
 * Puts chess moves and records under the shared broadcast logic. The board shown can stand at any
 * point of the game, while live_ follows the record's end and decides whether a new move is
 * accepted. Copies of the record, whole or cut to a position, are built for the study dialog.
 */
#include "TKXICBocRecordMng.h"

namespace ichess {

bool play_WithPromotion(TKXICBoard& board, const KXIC_MOVPOS& move) {
    if (!promotionNamed(board, move)) return false;
    // Read before go_Stone, because the promoted piece needs the pawn's colour after the pawn has
    // left src_pos.
    const KXIC_Stone mover = board.stoneAt(move.src_pos);
    KXIC_Stone taken;
    const qint32 result = board.go_Stone(move.src_pos, move.dst_pos, taken);
    if (result < 0) return false;
    if (result == KXIC_MV_PROMOTE)
        board.do_PawnChange(move.dst_pos, KXIC_Stone{promotionKindOf(move.pwn_chg), move.dst_pos, mover.c_col});
    return true;
}

TKXICBocRecordMng::TKXICBocRecordMng(QWidget* parent, const TKXGoResourceMIX& resmix,
                                     const TKXICBoardServices& services, TKXICQiPu::LevelTextFunction levelText)
    : TKXChsBocRecord(parent, resmix, services),
      texts_(services.lang),
      levelText_(std::move(levelText)),
      live_(&services.lang) {
    Manul_Chs = new_Record();
    set_IsWhiteDown(true);
    live_.ini_StoneToBoard();
}

void TKXICBocRecordMng::to_ResizeBdSize() {
    TKXICShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

std::unique_ptr<TKXICQiPu> TKXICBocRecordMng::new_Record() const {
    return std::make_unique<TKXICQiPu>(&texts_, levelText_);
}

void TKXICBocRecordMng::show_RecordStart() {
    // The opening position also serves when the board rejects the record's set-up pieces.
    if (record().add_stones.isEmpty() || !board().ini_BoardByAddStones(record().add_stones)) board().ini_StoneToBoard();
    ini_StonesAndData();
}

void TKXICBocRecordMng::draw_Mark(const KXIC_MARK& mark) {
    const QPoint screen = is_WhiteDown ? mark.mk_pos : trs_ICFlipPos(mark.mk_pos);
    painter().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
}

bool TKXICBocRecordMng::live_Play(const KXIC_MOVPOS& move) {
    // The side to move comes from the record's length: 0 or 2 moves give white, 1 or 3 black. The
    // length must not yet include the move being tried.
    const qint32 toMove = record_Length() % 2 == 0 ? KXIC_COL_WHITE : KXIC_COL_BLACK;
    return live_.stoneAt(move.src_pos).c_col == toMove && play_WithPromotion(live_, move);
}

void TKXICBocRecordMng::live_Back() {
    // go_OneBackSt reports what it undid through these variables; only its effect on live_ matters
    // here.
    QPoint dst, src;
    KXIC_Stone dead, moved, rookTo, rookFrom;
    KXIC_MOVPOS last;
    live_.go_OneBackSt(dst, src, dead, moved, last, rookTo, rookFrom);
}

std::unique_ptr<TKXICQiPu> TKXICBocRecordMng::game_Record() const {
    auto copy = new_Record();
    copy->set_QiPuAttrInfo(&record());
    return copy;
}

std::unique_ptr<TKXICQiPu> TKXICBocRecordMng::study_Record(qint32 shown) const {
    auto copy = new_Record();
    copy->set_QiPuBaseInfo(&record());
    TKXICBoard scratch(&texts_);
    scratch.ini_StoneToBoard();
    // With shown at 3, moves 0 to 2 are played. The value must not exceed the record's move count,
    // as at() needs a valid index.
    for (qint32 i = 0; i < shown; ++i) play_WithPromotion(scratch, record().stone_id.at(i));
    // The pieces reached become the copy's set-up, so the study's moves start from them and not
    // from the game's first move.
    const QList<KXIC_Stone> stones = scratch.get_NowBoardStones();
    copy->set_AddStList(&stones);
    copy->set_AddMarkList(&Add_Marks);
    copy->set_StepList(&St_AddMoves);
    return copy;
}

}  // namespace ichess
