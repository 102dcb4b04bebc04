#include "TKXCCLessonActions.h"

#include "client/go/CKXGoRecdUtils.h"
#include "client/go/records/TKXGoLessonActions.h"
#include "client/net/BodyReader.h"

namespace cchess {

namespace {

using R = TKXGoRecdUtils;

constexpr qint32 code(R::ChessAction action) { return R::chessCode(R::ChessGame::Chinese, action); }

bool readPieces(BodyReader& body, int index, QList<CXCCStone>& out) {
    BodyReader list = body.sequence(index);
    for (int i = 0; body.ok() && list.ok() && i < list.count(); ++i) {
        BodyReader item = list.sequence(i);
        CXCCStone piece;
        piece.c_pos = QPoint(item.integer(0), item.integer(1));
        piece.c_col = item.integer(2);
        piece.c_type = item.integer(3);
        if (!item.ok() || !list.ok() || !is_CCBoardPos(piece.c_pos)) return false;
        out.append(piece);
    }
    return body.ok() && list.ok();
}

bool readMarks(BodyReader& body, int index, QList<KXCC_MARK>& out) {
    BodyReader list = body.sequence(index);
    for (int i = 0; body.ok() && list.ok() && i < list.count(); ++i) {
        BodyReader item = list.sequence(i);
        KXCC_MARK mark;
        mark.mk_val = item.string(0);
        mark.mk_pos = QPoint(item.integer(1), item.integer(2));
        if (!item.ok() || !list.ok() || !is_CCBoardPos(mark.mk_pos)) return false;
        out.append(mark);
    }
    return body.ok() && list.ok();
}

std::optional<CXCCMovPs> readMove(BodyReader& item, int first = 0) {
    const CXCCMovPs move(QPoint(item.integer(first), item.integer(first + 1)),
                         QPoint(item.integer(first + 2), item.integer(first + 3)));
    if (!item.ok() || !is_CCBoardPos(move.src_pos) || !is_CCBoardPos(move.dst_pos)) return std::nullopt;
    return move;
}

bool readMoves(BodyReader& body, int index, QList<CXCCMovPs>& out) {
    BodyReader list = body.sequence(index);
    for (int i = 0; body.ok() && list.ok() && i < list.count(); ++i) {
        BodyReader item = list.sequence(i);
        const auto move = readMove(item);
        if (!move || !list.ok()) return false;
        out.append(*move);
    }
    return body.ok() && list.ok();
}

}  // namespace

std::optional<TKXCCLessonBoard> read_LessonBoard(BodyReader& b, int first) {
    TKXCCLessonBoard board;
    board.rmmode = b.integer(first);
    board.qpinfo = b.string(first + 1);
    board.nowstpidx = b.integer(first + 2);
    if (!b.ok() || !readPieces(b, first + 3, board.addstlist) || !readMarks(b, first + 4, board.admklist) ||
        !readMoves(b, first + 5, board.stplaymvlist) || !readMoves(b, first + 6, board.ststdymvlist) ||
        !readMarks(b, first + 7, board.stdymklist))
        return std::nullopt;
    return board;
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
