// The international chess play room as the test sees it.

#include "HostGame.h"

#include "client/ichess/CDlgIChsQPStudy.h"
#include "client/ichess/TKXICSmallBDMng.h"
#include "client/ichess/room/CFmICVRBocLKOnRm.h"
#include "client/ichess/room/CFmICVRBocRm.h"
#include "client/ichess/room/CFmICZKCntGmRm.h"
#include "client/ichess/room/CFrameICHSPlayRoom.h"
#include "client/ichess/room/CFrameICHSVRGMRm.h"
#include "client/ichess/school/CFmICHSRecdLkOn.h"
#include "client/ichess/school/CFrameICHSSCLRm.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QApplication>
#include <QJsonArray>
#include <QPlainTextEdit>

#include <QTest>

namespace programs {

namespace {

using namespace ichess;

constexpr int kSquares = 8;
constexpr int kInputWaitMs = 5000;

// One letter a piece, white's upper case.
QChar pieceLetter(const KXIC_Stone& piece) {
    static const char kLetters[] = ".KQBNRP";
    if (piece.c_type < KXIC_KING || piece.c_type > KXIC_PAWN) return QLatin1Char('.');
    const QChar letter = QLatin1Char(kLetters[piece.c_type]);
    return piece.c_col == KXIC_COL_WHITE ? letter : letter.toLower();
}

QString boardOf(const TKXICBoard& board) {
    return boardText(kSquares, kSquares, [&](int x, int y) { return pieceLetter(board.stoneAt({x, y})); });
}

// The study window's board while the window is shown; empty when it is not.
QString studyBoard() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (const auto* study = qobject_cast<const TDlgIChsQPStudy*>(w); study && study->isVisible())
            return boardOf(study->board().board());
    return {};
}

// The contest room: the board and moves the user sees, the record's moves.
QJsonObject contestRoom(const TFmICZKCntGmRm& room) {
    const TKXICZKCntGmMng& mng = room.manager();
    return {
        {"board", boardOf(mng.board())},
        {"moves", mng.get_HisStoneMVCount()},
        {"recorded", mng.get_NowStCount()},
        {"ownTurn", mng.Game_Turn},
        {"mode", mng.Mng_Mode},
        {"status", room.status()},
        {"game", room.gameId()},
        {"playing", room.is_SelfPlayGming()},
        {"result", room.resultText()},
        {"record", room.lastSavedRecord()},
        {"memo", room.Memo_ResultInfo->lines().join('\n')},
        {"sliding", mng.is_InputBlocked()},
        {"diagrams", diagramIds(room.shownDiagrams())},
        {"studyWindow", studyBoard()},
    };
}

// One square of a board's mark layer clicked, once the board takes input again (a
// sliding piece or the check notice holds it back); false off the board.
bool clickSquare(TKXICShowManagerInterface& mng, QPoint square) {
    if (!isOnBoard(square)) return false;
    if (!QTest::qWaitFor([&] { return !mng.is_InputBlocked(); }, kInputWaitMs)) return false;
    const int u = mng.painter().ST_UnitSz;
    const QPoint screen = mng.modelOf(square);  // the flip is its own inverse
    clickBoard(mng.painter().ctl_StMKLayer(), {screen.x() * u + u / 2, screen.y() * u + u / 2});
    return true;
}

// A move's two squares clicked (a pawn reaching the last rank asks for its
// piece in a dialog of its own); false when either is off the board.
bool clickMove(TKXICShowManagerInterface& mng, const QJsonObject& move) {
    const QPoint from = pointOf(move, "from"), to = pointOf(move, "to");
    return isOnBoard(from) && isOnBoard(to) && clickSquare(mng, from) && clickSquare(mng, to);
}

// A broadcast room: the big board, the relayed moves it holds, its mode and
// move index, the study on it; the small board and its moves; the users.
QJsonObject broadcastRoom(const TKXICBocRoomFrame& room, const TKXICBocRecordMng& mng) {
    const TKXICSmallBDMng& live = room.Mng_Small();
    return {
        {"board", boardOf(mng.board())},
        {"recorded", int(mng.record().stone_id.size())},
        {"mode", mng.Mng_Mode},
        {"index", mng.get_IndexQPStep()},
        {"study", int(mng.get_StudyMoves().size())},
        {"marks", int(mng.get_Marks().size())},
        {"live", boardOf(live.board())},
        {"liveMoves", int(live.board().playHistory().count())},
        {"liveShown", room.Panel_VRRmBase->isVisible()},
        {"users", QJsonArray::fromStringList(room.shownUserIds())},
        {"title", room.get_FrameTitleInfo()},
        {"studyWindow", studyBoard()},
    };
}

// A lesson board: its pieces, mode, record step and marks.
QJsonObject lessonBoard(const TKXICLessonBoardMng& mng) {
    return {{"board", boardOf(mng.board())},
            {"mode", mng.Mng_Mode},
            {"step", mng.Index_QPStep},
            {"marks", int(mng.Add_Marks().size())}};
}

// A school room: the lesson board, the record tab, the microphone and the
// raised hands; the teacher's recording (its tick, the file written).
QJsonObject schoolRoom(const TKXICSclRoomFrame& room) {
    QJsonObject state = schoolState(room, lessonBoard(room.board()));
    state.insert("studyWindow", studyBoard());
    if (const auto* teacher = dynamic_cast<const TFrameICHSSCLRm*>(&room)) addTeacherState(*teacher, state);
    return state;
}

class HostIChess final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        if (const auto* school = dynamic_cast<const TKXICSclRoomFrame*>(&frame)) return schoolRoom(*school);
        if (const auto* replay = dynamic_cast<const TFmICHSRecdLkOn*>(&frame)) {
            QJsonObject state = lessonBoard(const_cast<TFmICHSRecdLkOn*>(replay)->board());
            state.insert("record", replay->Memo_QPInfo->toPlainText());
            return state;
        }
        if (const auto* contest = dynamic_cast<const TFmICZKCntGmRm*>(&frame)) return contestRoom(*contest);
        if (const auto* watch = dynamic_cast<const TFmICVRBocLKOnRm*>(&frame))
            return broadcastRoom(*watch, watch->Boc_BdMng());
        if (const auto* boc = dynamic_cast<const TFmICVRBocRm*>(&frame)) return broadcastRoom(*boc, boc->Boc_BdMng());
        if (const auto* relay = dynamic_cast<const TFrameICHSVRGMRm*>(&frame)) {
            const TKXICVRGmMng& mng = relay->Mng_VirGm();
            return {{"board", boardOf(mng.board())},
                    {"recorded", int(mng.board().playHistory().count())},
                    {"playing", relay->GM_Mode() == TKXRelayRoomFrame::kModePlaying}};
        }
        const auto* room = dynamic_cast<const TFrameICHSPlayRoom*>(&frame);
        if (!room) return {};
        const TKXICGMPlayMng& mng = room->Mng_GamePlay();
        QJsonArray diagrams;
        for (const TKXOrvanSmcDgm* dgm : room->shownDiagrams().get_dgmlist()) diagrams.append(dgm->sdgm_id);
        return {
            {"board", boardOf(mng.board())},
            {"study", studyBoard()},
            {"diagrams", diagrams},
            {"moves", mng.get_HisStoneMVCount()},
            {"ownTurn", mng.Game_Turn},
            {"clockRunning", room->timers().clock_Running()},
            {"mode", mng.Mng_Mode},
            {"inGame", room->Is_InGaming()},
            {"playing", room->is_InPlyGming()},
            {"result", room->gm_ovrst()},
            {"record", room->lastSavedRecord()},
            {"owner", room->get_UserRoom()},
            {"review", room->Is_Discuss()},
            {"leader", room->DisChg_Usid()},
            {"step", mng.Index_QPStep},
            {"marks", int(mng.Add_Marks.size())},
        };
    }

    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        if (auto* contest = dynamic_cast<TFmICZKCntGmRm*>(&frame)) return clickMove(contest->manager(), move);
        if (auto* relay = dynamic_cast<TFrameICHSVRGMRm*>(&frame)) return clickMove(relay->Mng_VirGm(), move);
        // The teacher's board: a move, or one square ("at") for a piece or a mark.
        if (auto* teacher = dynamic_cast<TFrameICHSSCLRm*>(&frame))
            return move.contains("at") ? clickSquare(teacher->Mng_Scl(), pointOf(move, "at"))
                                       : clickMove(teacher->Mng_Scl(), move);
        // The commentator's move is a study move: the study starts first.
        if (auto* boc = dynamic_cast<TFmICVRBocRm*>(&frame)) {
            if (boc->Boc_BdMng().Mng_Mode != TKXICBocRecordMng::kModStudy) boc->Btn_StudyClick();
            return clickMove(boc->Boc_BdMng(), move);
        }
        auto* room = dynamic_cast<TFrameICHSPlayRoom*>(&frame);
        return room && clickMove(room->Mng_GamePlay(), move);
    }

    const QWidget* boardLayer(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFrameICHSPlayRoom*>(&frame);
        return room ? &room->Mng_GamePlay().painter().ctl_board() : nullptr;
    }
};

}  // namespace

std::unique_ptr<HostGame> ichessHostGame() { return std::make_unique<HostIChess>(); }

}  // namespace programs
