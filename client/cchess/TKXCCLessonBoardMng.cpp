/*
 * Carries out lesson steps on the board and in record_, either called directly or through the
 * hooks of the shared mode logic. Set-up pieces live on the board until lb_RecordFromSetUp copies
 * them into the record. Loaded text replaces the record and then begins it, and a move is played
 * on the board before the mode logic is told of it.
 */
#include "TKXCCLessonBoardMng.h"

#include "platform/LanguageTexts.h"

namespace cchess {

TKXCCLessonBoardMng::TKXCCLessonBoardMng(QWidget* parent, TKXGoResourceMIX& resmix,
                                         const platform::LanguageTexts& texts, TKXGoSoundOutput& sound,
                                         TKXCCQiPu::LevelName levelName, std::function<void(const QString&)> message)
    : TKXCCShowManagerInterface(parent, resmix, texts, sound),
      Modes(Mng_Mode),
      message_(std::move(message)),
      record_(texts, std::move(levelName)) {}

void TKXCCLessonBoardMng::show_Message(const char* key) const {
    if (message_) message_(texts().text(QLatin1String(key)));
}

void TKXCCLessonBoardMng::lb_EmptyBoard() {
    the_board().clear_Board();
    ini_StonesAndData();
}

void TKXCCLessonBoardMng::lb_NewBoard() {
    the_board().clear_Board();
    // An empty set-up list stands for the opening position, unlike lb_EmptyBoard, which leaves no
    // pieces.
    show_RecordStart({});
}

void TKXCCLessonBoardMng::lb_RecordFromSetUp(const QList<KXCC_MARK>& marks) {
    // The reset comes before the pieces and marks are stored, so that nothing of the previous
    // record stays beside them.
    record_.initial_sgf();
    record_.set_AddStList(the_board().addStones());
    record_.set_AddMarkList(marks);
}

void TKXCCLessonBoardMng::lb_PlayRecordMove(qint32 index, bool drawn) {
    const CXCCMovPs& move = record_.stone_id.at(index);
    if (drawn)
        go_Stone(move.src_pos, move.dst_pos);
    else
        go_LogicStone(move.src_pos, move.dst_pos);
}

bool TKXCCLessonBoardMng::NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {
    CXCCStone piece;
    piece.c_type = sttype;
    piece.c_col = stcol;
    // A colour and kind that make no set-up piece are refused silently; the message is kept for a
    // valid piece that the board will not take on that square.
    if (!is_SetUpPiece(piece)) return false;
    if (place_SetUpPiece(piece, QPoint(posx, posy))) return true;
    show_Message("ERR_CCHSADSTPOS");
    return false;
}

bool TKXCCLessonBoardMng::doqp_LoadFromString(const QString& qpstr) {
    // Parsing works on a copy, so text that fails to load leaves record_ and the board as they
    // were.
    TKXCCQiPu loaded(record_);
    if (loaded.loadFromString(qpstr, false) < 0) {
        show_Message("ERR_SGFERROR");
        return false;
    }
    // The new record must be in place before begin_Record, since the hooks of the mode logic read
    // record_.
    record_ = loaded;
    begin_Record();
    return true;
}

void TKXCCLessonBoardMng::NtRec_GOSTEP(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {
    const CXCCMovPs move(QPoint(srcx, srcy), QPoint(dstx, dsty));
    if (!is_CCBoardPos(move.src_pos) || !is_CCBoardPos(move.dst_pos)) return;
    // A move the board refuses ends here, so record_Move hears only of moves that were played.
    if (go_Stone(move.src_pos, move.dst_pos) == -1) return;
    record_Move(move);
}

void TKXCCLessonBoardMng::to_PaintBoardCod() {
    TKXCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKXCCLessonBoardMng::to_ResizeBdSize() {
    TKXCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

QString TKXCCLessonBoardMng::get_NowStdyDlgQPString() const {
    const StudyParts parts = studyParts();
    // Works on a copy, so the record in use stays unchanged. Unless the whole record is wanted,
    // the copy is emptied first; then each part that studyParts supplies replaces the matching
    // list, and an absent part leaves that list as it is.
    TKXCCQiPu out(record_);
    if (!parts.wholeRecord) out.initial_sgf();
    if (parts.stones) out.set_AddStList(*parts.stones);
    if (parts.marks) out.set_AddMarkList(*parts.marks);
    if (parts.moves) out.set_StepList(*parts.moves);
    return out.get_SaveQiPuString();
}

}  // namespace cchess
