#include "TKXCCLessonActions.h"

#include "client/go/CKXGoRecdUtils.h"
#include "client/go/records/TKXGoLessonActions.h"
#include "client/net/BodyReader.h"
#include "client/protocol/CChsMessageBlocks.h"

namespace cchess {

namespace {

using R = TKXGoRecdUtils;

constexpr qint32 code(R::ChessAction action) { return R::chessCode(R::ChessGame::Chinese, action); }

std::optional<CXCCMovPs> readMove(BodyReader& item, int first = 0) {
    const CXCCMovPs move(QPoint(item.integer(first), item.integer(first + 1)),
                         QPoint(item.integer(first + 2), item.integer(first + 3)));
    if (!item.ok() || !is_CCBoardPos(move.src_pos) || !is_CCBoardPos(move.dst_pos)) return std::nullopt;
    return move;
}

}  // namespace

std::optional<TKXCCLessonBoard> read_LessonBoard(BodyReader& b, int first) {
    return cchsmsg::readLessonBoard(b, first, first + 3);
}

void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXCCLessonTarget& t) {
    const TKXGONETSERObject* body = msg.MSG_Body.get();
    BodyReader b(body);
    TKXCCSclLkOnMng& board = t.lessonBoard();
    const qint32 op = msg.get_Head_Operation();
    if (op == code(R::ChsIni)) {
        const auto snapshot = read_LessonBoard(b);
        if (!snapshot) return;
        board.NtIniMng_ALL(*snapshot);
        if (board.Mng_Mode == TKXCCSclLkOnMng::MNGMODE_QP || board.Mng_Mode == TKXCCSclLkOnMng::MNGMODE_QPSTUDY)
            t.show_QPInfo();
    } else if (op == code(R::ChsClrBoard)) {
        board.set_ClrBoardAll();
    } else if (op == code(R::ChsSetMdCBd)) {
        board.set_MngModeToAddStart();
    } else if (op == code(R::ChsAddStone)) {
        const qint32 x = b.integer(0), y = b.integer(1), col = b.integer(2), kind = b.integer(3);
        if (b.ok() && is_CCBoardPos(QPoint(x, y))) board.NtRec_CBADST(x, y, col, kind);
    } else if (op == code(R::ChsAddMark)) {
        const QString text = b.string(0);
        const qint32 x = b.integer(1), y = b.integer(2);
        if (b.ok()) board.NtRec_AdMark(x, y, text);
    } else if (op == code(R::ChsSetCBdPlay)) {
        board.set_MngModeToCBPlay();
    } else if (op == code(R::ChsSetNBdPlay)) {
        board.set_NewBoardAll();
    } else if (op == code(R::ChsLoadQp)) {
        if (const auto text = serString(body); text && board.doqp_LoadFromString(*text)) t.show_QPInfo();
    } else if (op == code(R::ChsGoNext)) {
        board.doqp_goNext();
    } else if (op == code(R::ChsGoNext5)) {
        board.doqp_goNext5();
    } else if (op == code(R::ChsGoEnd)) {
        board.doqp_goEnd();
    } else if (op == code(R::ChsGoBack)) {
        board.doqp_goPres();
    } else if (op == code(R::ChsGoBack5)) {
        board.doqp_goPres5();
    } else if (op == code(R::ChsGoStart)) {
        board.doqp_goStart();
    } else if (op == code(R::ChsPyStep)) {
        if (const auto move = readMove(b))
            board.NtRec_GOSTEP(move->src_pos.x(), move->src_pos.y(), move->dst_pos.x(), move->dst_pos.y());
    } else if (op == code(R::ChsClrMark)) {
        board.clear_AddMark();
    } else if (op == code(R::ChsBgStudy)) {
        board.set_ToStudy(true);
    } else if (op == code(R::ChsOvStudy)) {
        board.set_ToStudy(false);
    } else if (op == code(R::ChsShowTxt)) {
        if (const auto text = serString(body)) t.add_TextMsg(*text);
    } else if (op == code(R::ChsSmcDgm)) {
        if (const auto d = read_LessonDgm(b)) t.add_SmcDgm(*d);
    }
}

}  // namespace cchess
