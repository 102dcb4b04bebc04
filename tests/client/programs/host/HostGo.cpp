// The Go play room as the test sees it.

#include "HostGame.h"

#include <QApplication>

#include "client/go/CDialogGameLookOn.h"
#include "client/go/CFramePlayGoRoom.h"
#include "client/go/CKXGoShowLayerCtrl.h"
#include "client/go/contest/CFmGOZKCntGmRm.h"
#include "client/go/CKXGoLessonBoardMng.h"
#include "client/go/TKXSchoolRoomFrame.h"
#include "client/go/broadcast/CFrameBocLkOnRoom.h"
#include "client/go/broadcast/CFrameBocRoom.h"
#include "client/go/broadcast/CFrameVitrualGMRoom.h"
#include "client/go/broadcast/CKXGOVRGmMng.h"
#include "client/go/broadcast/CKXGoBocLkOnMng.h"
#include "client/go/broadcast/CKXGoBocPSDMng.h"
#include "client/go/broadcast/CKXGoBocSmallBdMng.h"

namespace programs {

namespace {

// "inGame" and "playing" both come from is_InGaming for this room; "watching" and "discussing" are
// separate flags, so a test can tell a player's room from a watcher's.
QJsonObject goRoom(const TFramePlayGoRoom& room) {
    const TKXGoGamePlayManager& mng = room.Mng_GamePlay();
    const TKXGoBoard& board = mng.Logic_Board();
    const QString text = boardText(board.board_road(), board.board_road(), [&](int x, int y) {
        // Colour 1 is black and 2 is white; any other value is shown as an empty point.
        const int colour = board.get_StoneColor(x, y);
        return colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
    });
    return {
        {"board", text},
        {"moves", int(board.play_history().stone_id.size())},
        {"ownTurn", mng.Game_Turn},
        {"clockRunning", room.timers().clock_Running()},
        {"blackTurn", mng.Is_BlackTurn},
        {"mode", mng.Now_Mod},
        {"inGame", room.is_InGaming()},
        {"playing", room.is_InGaming()},
        {"watching", room.is_LkGaming()},
        {"discussing", room.is_Discussing()},
        {"deadBlack", board.dead_clblack()},
        {"deadWhite", board.dead_clwhite()},
        {"record", room.lastSavedRecord()},
    };
}

// A Go contest game's room: the board as shown (a watcher's lags), the
// moves recorded, the game's status and result.
QJsonObject goContestRoom(const TFmGOZKCntGmRm& room) {
    // The board and "moves" come from the logic board, "recorded" from the manager. For a watcher
    // whose board lags, "moves" can therefore be smaller than "recorded".
    const TKXGoZKCntGmMng& mng = room.Mng_CntGm();
    const TKXGoBoard& board = mng.Logic_Board();
    const QString text = boardText(board.board_road(), board.board_road(), [&](int x, int y) {
        const int colour = board.get_StoneColor(x, y);
        return colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
    });
    return {
        {"board", text},
        {"moves", int(board.play_history().stone_id.size())},
        {"recorded", mng.get_NowStCount()},
        {"ownTurn", mng.Game_Turn},
        {"mode", mng.Now_Mod},
        {"status", room.status()},
        {"playing", room.is_SelfPlayGming()},
        {"result", room.resultText()},
        {"passes", room.sf_pass_count},
        {"clockRunning", room.timers().clock_Running()},
    };
}

// The stones of a Go board, X black and O white.
QString stonesOf(const TKXGoBoard& board) {
    // The size is taken from the board itself, so a smaller board gives fewer and shorter lines.
    return boardText(board.board_road(), board.board_road(), [&](int x, int y) {
        const int colour = board.get_StoneColor(x, y);
        return colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
    });
}

// A Go broadcast room, the commentator's or a watcher's: the big board, the
// relayed moves its record holds, its mode and move index; the small board
// and its moves; the users listed and the title.
QJsonObject goBroadcastRoom(const TKXGoBocRoomFrame& room, const TKXGoBocRecordMng& big) {
    // The small board has its own manager and logic board, so "live" and "liveMoves" can differ
    // from what the big board shows while that one is at another move.
    const TKXGoBocSmallBdMng& live = room.Boc_SmallBdMng();
    return {
        {"board", stonesOf(big.Logic_Board())},
        {"recorded", big.record_Length()},
        {"mode", big.Now_Mod},
        {"index", big.St_Index},
        {"live", stonesOf(live.Logic_Board())},
        {"liveMoves", int(live.Logic_Board().play_history().stone_id.size())},
        {"users", QJsonArray::fromStringList(room.shownUserIds())},
        {"title", room.get_FrameTitleInfo()},
    };
}

// A Go school room, the teacher's or an attendee's: the lesson board (its
// stones, mode and marks) over the room's own state.
QJsonObject goSchoolRoom(const TKXSchoolRoomFrame& room) {
    const TKXGoLessonBoardMng& mng = room.lessonBoard();
    const TKXGoBoard& board = mng.Logic_Board();
    const QString text = boardText(board.board_road(), board.board_road(), [&](int x, int y) {
        const int colour = board.get_StoneColor(x, y);
        return colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
    });
    // "marks" is one sum over two lists: two entries in St_Marks and three in SgPlay_Marks give 5.
    // A test cannot tell from it which list a mark is in.
    QJsonObject state{
        {"board", text}, {"mode", mng.Now_Mod}, {"marks", int(mng.St_Marks().size() + mng.SgPlay_Marks().size())}};
    // The lesson fields go in first; schoolState then adds the record text, microphone, raised
    // hands, users and diagrams to the same object.
    return schoolState(room, state);
}

// Serves several kinds of Go room through one interface by testing the frame's actual class. Each
// kind has its own manager, so a new kind needs its own branch in room() and, if it takes moves,
// in play().
class HostGo final : public HostGame {
public:
    QJsonObject room(const TKXGoFrameInterface& frame) const override {
        // The casts are tried in turn and the first match decides which fields the answer has. A
        // frame that matches none ends as an empty object at the bottom.
        if (const auto* contest = dynamic_cast<const TFmGOZKCntGmRm*>(&frame)) return goContestRoom(*contest);
        if (const auto* school = dynamic_cast<const TKXSchoolRoomFrame*>(&frame)) return goSchoolRoom(*school);
        if (const auto* watch = dynamic_cast<const TFrameBocLkOnRoom*>(&frame))
            return goBroadcastRoom(*watch, watch->Boc_BdMng());
        // Boc_BdMng is reached through a non-const room here, hence the cast. The manager is then
        // passed on as const and just read.
        if (const auto* boc = dynamic_cast<const TFrameBocRoom*>(&frame))
            return goBroadcastRoom(*boc, const_cast<TFrameBocRoom*>(boc)->Boc_BdMng());
        if (const auto* relay = dynamic_cast<const TFrameVitrualGMRoom*>(&frame)) {
            // The cast serves the same end as for the broadcast room: the manager is fetched from
            // a non-const room, but the lines below just read from it.
            TKXGOVRGmMng& mng = const_cast<TFrameVitrualGMRoom*>(relay)->VirGm_Mng();
            return {{"board", stonesOf(mng.Logic_Board())},
                    {"recorded", mng.get_NowStoneIndex()},
                    {"playing", relay->GM_Mode() == TKXRelayRoomFrame::kModePlaying}};
        }
        // Last in the chain: a frame that is no play room either gives an empty object, to which
        // HostGames::room still adds the common fields.
        const auto* go = dynamic_cast<const TFramePlayGoRoom*>(&frame);
        return go ? goRoom(*go) : QJsonObject();
    }

    // A click on the point, as the board manager takes it (also a mark in
    // counting); with "mouse", a click of the mouse on the board.
    bool play(TKXGoFrameInterface& frame, const QJsonObject& move) override {
        // In this and the next branches the point goes straight to the board manager, past the
        // mouse and the window. True means the click was handed over, not that a stone was laid; a
        // test has to read the room's state to learn that.
        if (auto* contest = dynamic_cast<TFmGOZKCntGmRm*>(&frame)) {
            contest->Mng_CntGm().on_BoardClick(pointOf(move), Qt::LeftButton);
            return true;
        }
        if (auto* school = dynamic_cast<TKXSchoolRoomFrame*>(&frame)) {
            // The click goes to the lesson board's manager, so what it does there depends on the
            // mode that room() reports as "mode".
            school->lessonBoard().on_BoardClick(pointOf(move), Qt::LeftButton);
            return true;
        }
        if (auto* relay = dynamic_cast<TFrameVitrualGMRoom*>(&frame)) {
            relay->VirGm_Mng().on_BoardClick(pointOf(move), Qt::LeftButton);
            return true;
        }
        // The commentator's move is a study stone: the study starts first.
        if (auto* boc = dynamic_cast<TFrameBocRoom*>(&frame)) {
            // The button is pressed just when the room is not yet in study mode, so a series of
            // moves stays in one study instead of pressing it again before each stone.
            if (boc->Boc_BdMng().Now_Mod != TKXGoBocPSDMng::kModStudy) boc->Btn_StudyClick();
            boc->Boc_BdMng().on_BoardClick(pointOf(move), Qt::LeftButton);
            return true;
        }
        auto* go = dynamic_cast<TFramePlayGoRoom*>(&frame);
        if (!go) return false;
        TKXGoGamePlayManager& mng = go->Mng_GamePlay();
        const QPoint point = pointOf(move);
        // Without "mouse" the manager is called directly, which needs no pixel position. The mouse
        // route below also exercises the layer that receives the clicks.
        if (!move.value("mouse").toBool()) {
            mng.on_BoardClick(point, Qt::LeftButton);
            return true;
        }
        const int size = mng.Logic_Board().board_road();
        // On a board of 19 the valid range is 0 to 18. A missing coordinate reads as -1 from
        // pointOf and is refused here, before cell_Rect is asked for a point off the board.
        if (point.x() < 0 || point.x() >= size || point.y() < 0 || point.y() >= size) return false;
        // Aims at the middle of the point's cell, so rounding at the cell's edge cannot move the
        // click to a neighbour.
        clickBoard(mng.Ctrl_Show().ctl_codlayer(), mng.Ctrl_Show().cell_Rect(point.x(), point.y()).center());
        return true;
    }

    // Just the play room gives its stones layer; for a frame that is not one, null makes
    // HostGames::board answer "no board".
    const QWidget* boardLayer(const TKXGoFrameInterface& frame) const override {
        const auto* go = dynamic_cast<const TFramePlayGoRoom*>(&frame);
        return go ? &go->Mng_GamePlay().Ctrl_Show().ctl_stones() : nullptr;
    }
};

}  // namespace

QJsonObject goStudy() {
    // The study window is found among the application's top-level windows, not through a room id.
    // The first visible one is answered, so a test should keep one open at a time.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* study = qobject_cast<TDialogGameLookOn*>(w);
        // The cast gives null for windows of another class; a study window that exists but is
        // hidden is passed over too.
        if (!study || !study->isVisible()) continue;
        const TKXGoBoard& board = study->board().Logic_Board();
        const int size = board.board_road();
        const QString text = boardText(size, size, [&](int x, int y) {
            const int colour = board.get_StoneColor(x, y);
            return colour == 1 ? QLatin1Char('X') : colour == 2 ? QLatin1Char('O') : QLatin1Char('.');
        });
        return {{"ok", true},
                {"board", text},
                {"moves", int(board.play_history().stone_id.size())},
                {"room", study->room_num}};
    }
    // Reached when no visible study window was found. The answer has the same form as other failed
    // commands.
    return {{"ok", false}, {"error", QStringLiteral("no study window")}};
}

std::unique_ptr<HostGame> goHostGame() { return std::make_unique<HostGo>(); }

}  // namespace programs
