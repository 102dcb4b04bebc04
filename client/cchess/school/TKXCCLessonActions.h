#pragma once

// The recorded board actions of a Chinese chess lesson, decoded and handed
// to the pupil's lesson board and the room's pane. A malformed action and
// an unknown code are skipped whole.

#include "client/cchess/CKXCCSclLkOnMng.h"

#include <optional>

class BodyReader;
class TKXGONETSERMessage;
class TKXOrvanSmcDgm;

namespace cchess {

class TKXCCLessonTarget {
public:
    virtual ~TKXCCLessonTarget() = default;
    virtual TKXCCSclLkOnMng& lessonBoard() = 0;
    // The loaded record's information lines.
    virtual void show_QPInfo() = 0;
    virtual void add_TextMsg(const QString& text) = 0;
    virtual void add_SmcDgm(const TKXOrvanSmcDgm& dgm) = 0;
};

// A whole lesson board from index first on: mode, record text, record step,
// pieces [x, y, colour, kind], marks [text, x, y], play moves and study
// moves [source x, y, target x, y], study marks. Nothing when a field is
// missing or a square lies off the board.
std::optional<TKXCCLessonBoard> read_LessonBoard(BodyReader& body, int first = 0);

// Applies one recorded action by its head code (1000 to 1019).
void DoAction_ByMsg(const TKXGONETSERMessage& msg, TKXCCLessonTarget& target);

}  // namespace cchess
