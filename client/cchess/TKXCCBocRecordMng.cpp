/*
 * Ties the shared broadcast record logic to the Chinese chess board, painter and record type. The
 * board on show can be at any point of the game, while live_ follows the record's end and decides
 * whether a new move is accepted. Records for the study dialog are built as separate copies, so
 * neither the shown board nor live_ is disturbed.
 */
#include "TKXCCBocRecordMng.h"

namespace cchess {

TKXCCBocRecordMng::TKXCCBocRecordMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                     TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName)
    : TKXChsBocRecord(parent, resmix, texts, sound), texts_(texts), levelName_(std::move(levelName)), live_(texts) {
    Manul_Chs = new_Record();
    set_IsRedDown(true);
    // A new record has no moves, so live_ starts from the opening position to match it.
    live_.ini_StoneToBoard();
}

TKXCCBocRecordMng::~TKXCCBocRecordMng() = default;

std::unique_ptr<TKXCCQiPu> TKXCCBocRecordMng::new_Record() const {
    return std::make_unique<TKXCCQiPu>(texts_, levelName_);
}

void TKXCCBocRecordMng::draw_Mark(const KXCC_MARK& mark) {
    const QPoint screen = modelToScreen(mark.mk_pos);
    paint_ctrl().Draw_ChrMark(screen.x(), screen.y(), mark.mk_val);
}

void TKXCCBocRecordMng::to_PaintBoardCod() {
    TKXCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXCCBocRecordMng::to_ResizeBdSize() {
    TKXCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKXCCBocRecordMng::show_Initial() {
    the_board().clear_Board();
    to_iniStones();
}

void TKXCCBocRecordMng::show_RecordStart() {
    // Set-up pieces in the record replace the opening position; without them the game starts from
    // the normal one.
    if (!record().add_stones.isEmpty())
        the_board().ini_BoardByAddStones(record().add_stones);
    else
        the_board().ini_StoneToBoard();
    ini_StonesAndData();
}

bool TKXCCBocRecordMng::live_Play(const CXCCMovPs& move) {
    // The side to move follows from the record length: 0 or 2 moves give red, 3 moves give black.
    // The length must therefore not yet include the move being tested.
    const qint32 toMove = record_Length() % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
    const CXCCStone& piece = live_.stoneAt(move.src_pos);
    if (!piece.hasPiece() || piece.c_col != toMove) return false;
    return live_.go_Stone(move.src_pos, move.dst_pos) != KXCC_MV_ILLEGAL;
}

std::unique_ptr<TKXCCQiPu> TKXCCBocRecordMng::game_Record() const {
    auto copy = new_Record();
    copy->set_QiPuAttrInfo(record());
    return copy;
}

std::unique_ptr<TKXCCQiPu> TKXCCBocRecordMng::study_Record(qint32 shown) const {
    auto copy = new_Record();
    copy->set_QiPuBaseInfo(record());
    TKXCCBoard scratch(texts_);
    scratch.ini_StoneToBoard();
    // Plays moves 0 to shown - 1, so 3 plays moves 0, 1 and 2, and 0 leaves the opening position.
    // A value above the record's length would index past the end of stone_id.
    for (qint32 i = 0; i < shown; ++i) {
        const CXCCMovPs& move = record().stone_id.at(i);
        scratch.go_Stone(move.src_pos, move.dst_pos);
    }
    // The position reached becomes the set-up of the new record, so the study's own moves start
    // from it and the earlier game moves are not included.
    copy->set_AddStList(scratch.get_NowBoardStones());
    copy->set_AddMarkList(Add_Marks);
    copy->set_StepList(St_AddMoves);
    return copy;
}

}  // namespace cchess
