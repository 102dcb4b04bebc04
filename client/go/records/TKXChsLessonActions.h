#pragma once

// The recorded board actions of a chess lesson (codes from the game's base:
// 1000 Chinese chess, 2000 international chess), decoded and handed to the
// pupil's lesson board and the room's pane. A malformed action and an
// unknown code are skipped whole.
//
// G names the game: Board (the pupil's lesson board), kGame, readSnapshot
// (the whole board of code +0), readMove (the move of code +14), playMove
// and onBoard.

#include "TKXGoLessonActions.h"

#include "client/controls/LessonBoardModes.h"
#include "client/go/CKXGoRecdUtils.h"
#include "client/net/BodyReader.h"
#include "client/net/CKXGOSEROBJ.h"

#include <QPoint>

template <class Board>
class TKXChsLessonTarget {
public:
    virtual ~TKXChsLessonTarget() = default;
    virtual Board& lessonBoard() = 0;
    // The loaded record's information lines.
    virtual void show_QPInfo() = 0;
    virtual void add_TextMsg(const QString& text) = 0;
    virtual void add_SmcDgm(const TKXOrvanSmcDgm& dgm) = 0;
};

// Applies one recorded action by its head code.
template <class G>
void DoChsAction_ByMsg(const TKXGONETSERMessage& msg, TKXChsLessonTarget<typename G::Board>& t) {
    using R = TKXGoRecdUtils;
    const auto code = [](R::ChessAction action) { return R::chessCode(G::kGame, action); };
    const TKXGONETSERObject* body = msg.MSG_Body.get();
    BodyReader b(body);
    typename G::Board& board = t.lessonBoard();
    const qint32 op = msg.get_Head_Operation();
    if (op == code(R::ChsIni)) {
        const auto snapshot = G::readSnapshot(b);
        if (!snapshot) return;
        board.NtIniMng_ALL(*snapshot);
        if (lessonboard::isRecordMode(board.Mng_Mode)) t.show_QPInfo();
    } else if (op == code(R::ChsClrBoard)) {
        board.set_ClrBoardAll();
    } else if (op == code(R::ChsSetMdCBd)) {
        board.set_MngModeToAddStart();
    } else if (op == code(R::ChsAddStone)) {
        const qint32 x = b.integer(0), y = b.integer(1), col = b.integer(2), kind = b.integer(3);
        if (b.ok() && G::onBoard(QPoint(x, y))) board.NtRec_CBADST(x, y, col, kind);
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
        if (const auto move = G::readMove(b)) G::playMove(board, *move);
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
