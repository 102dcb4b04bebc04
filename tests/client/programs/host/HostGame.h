#pragma once

// One game's part of what the test asks of a room: the play room's state as
// JSON and a move played on its board as a user clicks it. HostGames picks
// the part by the room's chess type.

#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TKXGoFrameInterface;
class TZKMForm;

class TKXSclRoomFrame;
class TXSmcDgmListMng;

namespace programs {

class HostGame {
public:
    virtual ~HostGame() = default;
    // The play room's state; empty when frame is none of this game's play rooms.
    virtual QJsonObject room(const TKXGoFrameInterface& frame) const = 0;
    // Plays move on the room's board; false when the frame is not a play room
    // of this game or the move is not understood.
    virtual bool play(TKXGoFrameInterface& frame, const QJsonObject& move) = 0;
    // The board picture's layer of the play room, null when frame is none of
    // this game's play rooms.
    virtual const QWidget* boardLayer(const TKXGoFrameInterface& frame) const = 0;
};

std::unique_ptr<HostGame> goHostGame();
// The Go watching window shown: its board, moves and room.
QJsonObject goStudy();
std::unique_ptr<HostGame> cchessHostGame();
// A Chinese chess record file opened in the study window as the user opens
// one: its moves, names and the board it ends on; failed when unreadable.
QJsonObject cchessStudyFile(TZKMForm& form, const QString& file);
// The Chinese chess study window shown: the same.
QJsonObject cchessStudy();
std::unique_ptr<HostGame> ichessHostGame();
std::unique_ptr<HostGame> draughtsHostGame();
std::unique_ptr<HostGame> gomokuHostGame();

// ---- helpers the games share

// A board as text, one line a row from the top: piece(x, y) for each point.
QString boardText(int width, int height, const std::function<QChar(int x, int y)>& piece);
// A point of a move: {"x","y"}, or the array at key ([x, y]); (-1, -1) for none.
QPoint pointOf(const QJsonObject& move);
QPoint pointOf(const QJsonObject& move, const QString& key);
// A left click at pixel of a board layer, as the mouse gives it.
void clickBoard(QWidget& layer, QPoint pixel);
// A school room's state over its lesson board's (board, mode, step, marks):
// the record tab, the microphone and the raised hands.
QJsonObject schoolState(const TKXSclRoomFrame& room, QJsonObject board);
// The ids of the diagrams a room keeps.
QJsonArray diagramIds(const TXSmcDgmListMng& list);
// A chess teacher's recording (its tick, the file written) and whether
// another user is in the room.
template <class Teacher>
void addTeacherState(const Teacher& teacher, QJsonObject& state) {
    state.insert("recording", teacher.recorder().is_inrecing());
    state.insert("tick", teacher.recorder().tm_mark());
    state.insert("lessonFile", teacher.str_sv_fname);
    state.insert("others", teacher.Is_OtherUser);
}

}  // namespace programs
