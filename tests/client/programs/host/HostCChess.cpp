// The Chinese chess play and contest rooms as the test sees them.

#include "HostGame.h"

#include "client/app/CZKMForm.h"
#include "client/app/CZKMFormCChsGame.h"
#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/cchess/CKXCCQPStudyMng.h"
#include "client/cchess/TKXCCSmallBDMng.h"
#include "client/cchess/TKXCCVRGmBocLkOnMng.h"
#include "client/cchess/room/CFmCCVRBocLKOnRm.h"
#include "client/cchess/room/CFmCCVRBocRm.h"
#include "client/cchess/room/CFmCCZKCntGmRm.h"
#include "client/cchess/room/CFrameCCHSPlayRoom.h"
#include "client/cchess/room/CFrameCCHSVRGMRm.h"
#include "client/cchess/school/CFmCCHSRecdLkOn.h"
#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "client/cchess/school/CFrameCCHSSclLkOnRm.h"

#include <QBoxLayout>
#include <QJsonArray>
#include <QPlainTextEdit>

#include <QApplication>
#include <QJsonArray>

namespace programs {

namespace {

using namespace cchess;

// One letter a piece, red's upper case: general, advisor, elephant, horse,
// chariot, cannon, soldier.
QChar pieceLetter(const CXCCStone& piece) {
    // c_type is used as the index, so the letters must keep the order of the piece type constants;
    // the dot only fills index 0.
    static const char kLetters[] = ".KABNRCP";
    // The range is checked before the lookup, so a type outside it, such as that of an empty
    // point, gives a dot and never reads past the letters.
    if (piece.c_type < KXCC_JIANG || piece.c_type > KXCC_BING) return QLatin1Char('.');
    const QChar letter = QLatin1Char(kLetters[piece.c_type]);
    return piece.c_col == KXCC_COL_RD ? letter : letter.toLower();
}

// Every room state below and the study window use this text, so boards from different rooms can be
// compared as strings.
QString boardOf(const TKXCCShowManagerInterface& mng) {
    const TKXCCBoard& board = mng.the_board();
    return boardText(KXCC_BOARD_W, KXCC_BOARD_H, [&](int x, int y) { return pieceLetter(board.stoneAt({x, y})); });
}

// Clicks one square on the mark layer; false off the board.
bool clickSquare(TKXCCShowManagerInterface& mng, QPoint square) {
    // Tested first, so a square off the board causes no click at all.
    if (!TKXCCPaintCtrl::is_OnBoard(square.x(), square.y())) return false;
    // The square is given in the board's own coordinates, while cell_Rect takes those of the
    // screen; without the conversion the click could land on another square.
    const QPoint screen = mng.modelToScreen(square);
    clickBoard(mng.paint_ctrl().ctl_marks(), mng.paint_ctrl().cell_Rect(screen.x(), screen.y()).center());
    return true;
}

// Clicks the piece and its target square.
bool clickMove(TKXCCShowManagerInterface& mng, const QJsonObject& move) {
    // The target is clicked only if the first square was on the board. A target off the board
    // returns false after the piece has already been clicked. True means that both clicks were
    // sent, not that the move was accepted.
    return clickSquare(mng, pointOf(move, "from")) && clickSquare(mng, pointOf(move, "to"));
}

// A lesson board: its pieces, mode, record step and marks.
QJsonObject lessonBoard(const TKXCCLessonBoardMng& mng) {
    // Shared by the school rooms and the replay room. Marks are given as a count only, not by
    // place or kind.
    return {{"board", boardOf(mng)},
            {"mode", mng.Mng_Mode},
            {"step", mng.Index_QPStep},
            {"marks", int(mng.Add_Marks().size())}};
}

// A school room: the lesson board, the record tab, the microphone and the
// raised hands; the teacher's recording (its tick, the file written).
QJsonObject schoolRoom(const TKXCCSclRoomFrame& room) {
    // The lesson board's values go in first and schoolState builds the rest of the state around
    // them; the lines below add what only Chinese chess or only the teacher has.
    QJsonObject state = schoolState(room, lessonBoard(room.board()));
    // Without a visible study window the value is undefined, and inserting an undefined value
    // leaves the key out of a QJsonObject. A test can therefore tell by the key whether a study is
    // open.
    state.insert("studyWindow", cchessStudy().value("board"));
    // Only the teacher's frame passes this cast; for other school rooms the recording values stay
    // absent.
    if (const auto* teacher = dynamic_cast<const TFrameCCHSSCLRm*>(&room)) addTeacherState(*teacher, state);
    return state;
}

// Whether the first mover's seat is below the second's in their column.
bool firstSeatAtFoot(const TFmCCZKCntGmRm& room) {
    // The panels are looked up by object name, so renaming either one makes the answer false
    // instead of raising an error.
    const auto* first = room.findChild<QWidget*>(QStringLiteral("Panel_FstUser"));
    const auto* second = room.findChild<QWidget*>(QStringLiteral("Panel_SctUser"));
    // Layout indexes grow downwards in a column filled from the top: with the second's panel at 0
    // and the first's at 2, the first sits lower and the answer is true.
    const auto* column = first ? qobject_cast<QBoxLayout*>(first->parentWidget()->layout()) : nullptr;
    return column && second &&
           column->indexOf(const_cast<QWidget*>(first)) > column->indexOf(const_cast<QWidget*>(second));
}

// The contest room: the board and moves the user sees, the record's moves.
QJsonObject contestRoom(const TFmCCZKCntGmRm& room) {
    // "moves" is counted from the board's history and "recorded" comes from the manager, so a test
    // can notice when the two disagree.
    const TKXCCZKCntGmMng& mng = room.manager();
    return {
        {"redAtFoot", firstSeatAtFoot(room)},
        {"board", boardOf(mng)},
        {"moves", int(mng.the_board().history().count())},
        {"recorded", mng.get_NowStCount()},
        {"ownTurn", mng.Game_Turn},
        {"mode", mng.Mng_Mode},
        {"status", room.status()},
        {"game", room.gameId()},
        {"inGame", room.status() == TKXContestGameFrame::kStatusPlaying},
        {"playing", room.is_SelfPlayGming()},
        {"result", room.resultText()},
        {"record", room.lastSavedRecord()},
        {"title", room.get_FrameTitleInfo()},
        {"diagrams", diagramIds(room.shownDiagrams())},
        {"studyWindow", cchessStudy().value("board")},
    };
}

// A broadcast room: the big board, the relayed moves it holds, its mode and
// move index, and the study on it; the small board, its moves and whether
// it shows; the users listed.
QJsonObject relayedRoom(const TKXCCBocRoomFrame& room, const TKXCCBocRecordMng& mng) {
    // The small board has a manager of its own. Its position and move count are read apart from
    // the big board's, which may be showing another step or a study.
    const TKXCCSmallBDMng& live = room.Mng_Small();
    return {
        {"board", boardOf(mng)},
        {"recorded", int(mng.record().stone_id.size())},
        {"mode", mng.Mng_Mode},
        {"index", mng.get_IndexQPStep()},
        {"study", int(mng.get_StudyMoves().size())},
        {"coords", mng.paint_ctrl().is_drawcod()},
        {"live", boardOf(live)},
        {"liveMoves", int(live.the_board().history().count())},
        {"liveShown", room.Panel_VRRmBase->isVisible()},
        {"users", QJsonArray::fromStringList(room.shownUserIds())},
        {"title", room.get_FrameTitleInfo()},
    };
}

// Holds no state: each call finds the frame's concrete type by casting and goes to that room's
// board manager. room() only reads, while play() acts through mouse clicks and, for a study, its
// button.
class HostCChess final : public HostGame {
public:
    // The keys depend on the kind of room; "recorded" in the relay room, for instance, is the
    // length of the board's history. A frame that no cast matches gives an empty object.
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        if (const auto* school = dynamic_cast<const TKXCCSclRoomFrame*>(&frame)) return schoolRoom(*school);
        if (const auto* replay = dynamic_cast<const TFmCCHSRecdLkOn*>(&frame)) {
            // The cast lets board() be called on a const frame; lessonBoard takes the result by
            // const reference and changes nothing.
            QJsonObject state = lessonBoard(const_cast<TFmCCHSRecdLkOn*>(replay)->board());
            state.insert("record", replay->Memo_QPInfo->toPlainText());
            return state;
        }
        if (const auto* contest = dynamic_cast<const TFmCCZKCntGmRm*>(&frame)) return contestRoom(*contest);
        // Both broadcast frames share relayedRoom, but the big board's manager is fetched here
        // from the concrete type.
        if (const auto* watch = dynamic_cast<const TFmCCVRBocLKOnRm*>(&frame))
            return relayedRoom(*watch, watch->Boc_BdMng());
        if (const auto* boc = dynamic_cast<const TFmCCVRBocRm*>(&frame)) return relayedRoom(*boc, boc->Boc_BdMng());
        if (const auto* relay = dynamic_cast<const TFrameCCHSVRGMRm*>(&frame)) {
            const TKXCCVRGmMng& mng = relay->Mng_VirGm();
            return {{"board", boardOf(mng)},
                    {"recorded", int(mng.the_board().history().count())},
                    {"playing", relay->GM_Mode() == TKXRelayRoomFrame::kModePlaying}};
        }
        const auto* room = dynamic_cast<const TFrameCCHSPlayRoom*>(&frame);
        if (!room) return {};
        const TKXCCGMPlayMng& mng = room->Mng_GamePlay();
        return {
            {"board", boardOf(mng)},
            {"moves", int(mng.the_board().history().count())},
            {"ownTurn", mng.Game_Turn},
            {"clockRunning", room->timers().clock_Running()},
            {"mode", mng.Mng_Mode},
            {"inGame", room->Is_InGaming()},
            {"playing", room->is_InPlyGming()},
            {"result", room->gm_ovrst()},
            {"record", room->lastSavedRecord()},
            {"owner", room->playState().ownerId()},
            {"review", room->Is_Discuss()},
            {"leader", room->DisChg_Usid()},
            {"step", mng.Index_QPStep},
        };
    }

    // A frame that no cast matches returns false without a click, so a test cannot move pieces in
    // a room that play() does not know.
    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        if (auto* contest = dynamic_cast<TFmCCZKCntGmRm*>(&frame)) return clickMove(contest->manager(), move);
        if (auto* relay = dynamic_cast<TFrameCCHSVRGMRm*>(&frame)) return clickMove(relay->Mng_VirGm(), move);
        // The teacher's board: a move, or one square ("at") for a piece or a mark.
        if (auto* teacher = dynamic_cast<TFrameCCHSSCLRm*>(&frame))
            return move.contains("at") ? clickSquare(teacher->Mng_Scl(), pointOf(move, "at"))
                                       : clickMove(teacher->Mng_Scl(), move);
        // The commentator's move is a study move: the study starts first.
        if (auto* boc = dynamic_cast<TFmCCVRBocRm*>(&frame)) {
            // The button is pressed only outside study mode, so a second move continues the study
            // under way instead of pressing it again.
            if (boc->Boc_BdMng().Mng_Mode != TKXCCBocRecordMng::kModStudy) boc->Btn_StudyClick();
            return clickMove(boc->Boc_BdMng(), move);
        }
        auto* room = dynamic_cast<TFrameCCHSPlayRoom*>(&frame);
        return room && clickMove(room->Mng_GamePlay(), move);
    }

    // Only the play room gives its layer; for other frames the result is null, which the caller
    // has to expect.
    const QWidget* boardLayer(const TKXGoFrameInterface& frame) const override {
        const auto* room = dynamic_cast<const TFrameCCHSPlayRoom*>(&frame);
        return room ? &room->Mng_GamePlay().paint_ctrl().ctl_board() : nullptr;
    }
};

}  // namespace

// The class stays hidden in this file; the caller gets it through the base interface and owns it.
std::unique_ptr<HostGame> cchessHostGame() { return std::make_unique<HostCChess>(); }

// Loads the record, has the form show it in the study dialog, then reports what the visible window
// holds rather than what was read from the file.
QJsonObject cchessStudyFile(TZKMForm& form, const QString& file) {
    TKXCCQiPu record(form.langTexts(), form.cchsGame().levelName());
    // A negative result ends the call before any dialog is touched, so a file that cannot be read
    // leaves an open study as it was.
    if (record.loadFromFile(file) < 0) return {{"ok", false}, {"error", QStringLiteral("not a record")}};
    form.cchsGame().toShowStudyDlg_CC(record, 0, -1, false, -1);
    return cchessStudy();
}

// Searches the application's top-level windows and reports the first visible study; hidden ones
// are passed over, as a dialog can outlive its closing. "board" is the position on show, whereas
// "moves" counts the whole record, so the two need not match. Without a study "ok" is false and
// there is no "board".
QJsonObject cchessStudy() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* study = qobject_cast<const TDlgCChsQPStudy*>(w);
        if (!study || !study->isVisible()) continue;
        const TKXCCQPStudyMng& mng = *study->Mng_QPStudy;
        return {{"ok", true},
                {"board", boardOf(mng)},
                {"moves", int(mng.Manul_Chs().stone_id.size())},
                {"red", mng.Manul_Chs().game_red},
                {"black", mng.Manul_Chs().game_black}};
    }
    return {{"ok", false}, {"error", QStringLiteral("no study window")}};
}

}  // namespace programs
