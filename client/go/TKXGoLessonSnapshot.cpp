#include "TKXGoLessonSnapshot.h"

#include "CKXGoLessonBoardMng.h"
#include "CKXGoRecdUtils.h"

namespace {
using R = TKXGoRecdUtils;
}  // namespace

QByteArray goLessonSnapshot(const TKXGoLessonBoardMng& board, const QString& sgfText) {
    using M = TKXGoLessonBoardMng;
    const TKXGoSGFInfo& sgf = board.SGF_Info();
    qint32 index = board.St_Index();
    if (index < 1) index = board.Yd_index() == 1 ? 0 : (sgf.add_stones.isEmpty() ? 0 : -1);
    switch (board.Now_Mod) {
    case M::kModFreeStudy:
        return R::crtMsgBts_IniD(board.Go_Road(), board.SingleStoneList(), board.St_AddStones(), board.SgPlay_Marks(),
                                 board.St_Marks());
    case M::kModRecord: return R::crtMsgBts_IniB(sgfText, index);
    case M::kModRecordStudy: return R::crtMsgBts_IniC(sgfText, index, board.St_AddStones(), board.St_Marks());
    default:
        return R::crtMsgBts_IniA(board.Go_Road(), board.Logic_Board().play_history().stone_id, board.SgPlay_Marks());
    }
}
