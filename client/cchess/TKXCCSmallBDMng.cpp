/*
 * Shows a broadcast game on the small board by rebuilding the start position and replaying the
 * moves. The side to move and the played moves are both read from the board's own history, so no
 * separate counter has to be kept in step.
 */
#include "TKXCCSmallBDMng.h"

namespace cchess {

TKXCCSmallBDMng::TKXCCSmallBDMng(QWidget* parent, TKXGoResourceMIX& resmix, const platform::LanguageTexts& texts,
                                 TKXGoSoundOutput& sound, TKXCCQiPu::LevelName levelName)
    : TKXChsSmallBoard(parent, resmix, texts, sound, true), texts_(texts), levelName_(std::move(levelName)) {
    Manul_Chs = new_Record({});
    set_IsRedDown(true);
}

TKXCCSmallBDMng::~TKXCCSmallBDMng() = default;

std::unique_ptr<TKXCCQiPu> TKXCCSmallBDMng::new_Record(const QList<CXCCMovPs>& moves) const {
    auto record = std::make_unique<TKXCCQiPu>(texts_, levelName_);
    record->set_StepList(moves);
    return record;
}

void TKXCCSmallBDMng::show_Position(const QList<CXCCMovPs>& moves) {
    the_board().ini_StoneToBoard();
    ini_StonesAndData();
    for (const CXCCMovPs& move : moves) go_LogicStone(move.src_pos, move.dst_pos);
    if (!moves.isEmpty()) to_ResizeBdSize();
}

qint32 TKXCCSmallBDMng::mover_Of(const CXCCMovPs& move) const {
    // Gives a colour only while the piece still stands on its source square, so it must be asked
    // before the move is played.
    const CXCCStone& piece = the_board().stoneAt(move.src_pos);
    return piece.hasPiece() ? piece.c_col : -1;
}

qint32 TKXCCSmallBDMng::side_ToMove() const {
    // Red moves first, so an even count means red: after 3 moves it is black's turn.
    return the_board().history().count() % 2 == 0 ? KXCC_COL_RD : KXCC_COL_BK;
}

QList<CXCCMovPs> TKXCCSmallBDMng::played_Moves() const {
    const auto& played = the_board().history().stone_movs;
    return QList<CXCCMovPs>(played.begin(), played.end());
}

}  // namespace cchess
