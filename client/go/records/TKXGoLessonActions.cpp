/*
 * Decodes the recorded actions of a Go lesson and replays them as calls on a lesson target.
 * DoAction_ByMsg picks the action by its head code: simple ones become a single call, while the
 * four board snapshots go through iniA, iniBC and iniD. Each of these reads and checks its entire
 * body before the first call on the target, so a malformed snapshot leaves the board as it was.
 * Several reads are made in a row and the reader's ok() is asked once after them.
 */
#include "TKXGoLessonActions.h"

#include "client/go/CKXGoRecdUtils.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "client/net/BodyReader.h"

#include <optional>

namespace {

using R = TKXGoRecdUtils;
using T = TKXGoLessonReplayTarget;

struct Point {
    qint32 x, y, code;  // a stone's colour, or a mark's character
};
using Points = QList<Point>;

// The limit is the largest board, not the one in use, whose size is not known here. Valid
// coordinates run from 0 to MaxRoad - 1.
bool onBoard(qint32 x, qint32 y) { return x >= 0 && y >= 0 && x < TKXGoSGFInfo::MaxRoad && y < TKXGoSGFInfo::MaxRoad; }
bool boardSize(qint32 size) { return size >= TKXGoSGFInfo::MinRoad && size <= TKXGoSGFInfo::MaxRoad; }

// A snapshot's stones [colour, x, y] or marks [text, x, y] at position
// index; an empty list when the Sequence ends before it. Marks with an
// empty text are left out.
std::optional<Points> readPoints(BodyReader& body, int index, bool marks) {
    // A missing list and a bad one differ: the first gives an empty list and the snapshot goes on,
    // the second gives nullopt and the callers drop the snapshot.
    if (!body.has(index)) return Points();
    BodyReader list = body.sequence(index);
    if (!body.ok()) return std::nullopt;
    Points out;
    for (int i = 0; i < list.count(); ++i) {
        BodyReader item = list.sequence(i);
        Point p{0, 0, 0};
        if (marks) {
            const QString text = item.string(0);
            // Only the first character of a mark is kept, as its code: ["A", 3, 4] becomes {3, 4,
            // 65}. An empty text gives code 0, which the filter below leaves out.
            p = {item.integer(1), item.integer(2), text.isEmpty() ? 0 : qint32(text.front().unicode())};
        } else {
            p = {item.integer(1), item.integer(2), item.integer(0)};
        }
        // One bad entry rejects the whole list. The point of a mark with empty text is checked
        // too, before that mark is dropped.
        if (!list.ok() || !item.ok() || !onBoard(p.x, p.y)) return std::nullopt;
        // The code is tested for marks only, so a stone of colour 0 is passed on.
        if (!marks || p.code) out.append(p);
    }
    return out;
}

void addStones(T& t, const Points& stones) {
    for (const Point& p : stones) t.net_AddStone(p.x, p.y, p.code);
}
void addMarks(T& t, const Points& marks) {
    for (const Point& p : marks) t.net_AddMark(p.x, p.y, QChar(char16_t(p.code)));
}

// [size, stones?, marks?]
void iniA(T& t, BodyReader& b) {
    const qint32 size = b.integer(0);
    const auto stones = readPoints(b, 1, false);
    const auto marks = readPoints(b, 2, true);
    if (!b.ok() || !boardSize(size) || !stones || !marks) return;
    t.net_ResetBDSize(size);
    addStones(t, *stones);
    addMarks(t, *marks);
}

// [sgf, move] and, for the study snapshot, [.., stones, marks].
void iniBC(T& t, BodyReader& b, bool study) {
    const QString sgf = b.string(0);
    const qint32 move = b.integer(1);
    const auto stones = study ? readPoints(b, 2, false) : Points();
    const auto marks = study ? readPoints(b, 3, true) : Points();
    // readPoints accepts missing lists, so the study form needs its own count: a body of three
    // items is refused here, while the plain form needs just the text and the move.
    if (!b.ok() || !stones || !marks || (study && b.count() < 4)) return;
    t.net_LoadSGFString(sgf);
    // The jump must follow the load, and the study must begin before the stones are added, so that
    // they land on the position at that move as study stones.
    t.net_GoJump(move);
    if (!study) return;
    t.net_SetStudyPlay();
    addStones(t, *stones);
    addMarks(t, *marks);
}

// [size, base stones, study stones, base marks, study marks]
void iniD(T& t, BodyReader& b) {
    const qint32 size = b.integer(0);
    const auto base = readPoints(b, 1, false);
    const auto study = readPoints(b, 2, false);
    const auto baseMarks = readPoints(b, 3, true);
    const auto studyMarks = readPoints(b, 4, true);
    if (!b.ok() || !boardSize(size) || !base || !study || !baseMarks || !studyMarks) return;
    t.net_ResetBDSize(size);
    addStones(t, *base);
    addMarks(t, *baseMarks);
    // Stones and marks added before this call belong to the base position, those after it to the
    // study. Swapping the two groups would mix them up.
    t.net_SetStudyPlay();
    addStones(t, *study);
    addMarks(t, *studyMarks);
}

}  // namespace

std::optional<TKXOrvanSmcDgm> read_LessonDgm(BodyReader& b) {
    TKXOrvanSmcDgm d;
    d.sdgm_id = b.string(0);
    d.sdgm_usid = b.string(1);
    d.sdgm_qpinfo = b.string(2);
    d.sdgm_admkinfo = b.string(3);
    d.sdgm_note = b.string(4);
    d.sdgm_usnick = b.string(5);
    d.sdgm_uslvstr = b.string(6);
    // All seven strings must be readable; a single failed read discards the diagram.
    if (!b.ok()) return std::nullopt;
    return d;
}

void DoAction_ByMsg(const TKXGONETSERMessage& msg, T& t) {
    const TKXGONETSERObject* body = msg.MSG_Body.get();
    BodyReader b(body);
    switch (msg.get_Head_Operation()) {
    case R::GoIniA: return iniA(t, b);
    case R::GoIniB: return iniBC(t, b, false);
    case R::GoIniC: return iniBC(t, b, true);
    case R::GoIniD: return iniD(t, b);
    case R::GoStone: {
        // Here the colour comes last, unlike in a snapshot's list: [3, 4, 1] places colour 1 at
        // (3, 4), where a snapshot entry would be [1, 3, 4].
        const qint32 x = b.integer(0), y = b.integer(1), col = b.integer(2);
        if (b.ok() && onBoard(x, y)) t.net_AddStone(x, y, col);
        return;
    }
    case R::GoMark: {
        const qint32 x = b.integer(0), y = b.integer(1);
        const QString text = b.string(2);
        // The emptiness test must come before front(), which is undefined on an empty string. Of a
        // longer text such as "12" only the "1" is marked.
        if (b.ok() && onBoard(x, y) && !text.isEmpty()) t.net_AddMark(x, y, text.front());
        return;
    }
    case R::GoClrMark: return t.net_ClrMarks();
    case R::GoBack: return t.net_GoPres();
    case R::GoBack5: return t.net_GoPres5();
    case R::GoStart: return t.net_GoStart();
    case R::GoNext: return t.net_GoNext();
    case R::GoNext5: return t.net_GoNext5();
    case R::GoJump:
        // The body is a single integer here, not a sequence. The move number is passed on without
        // a range check.
        if (const auto n = serInteger(body)) t.net_GoJump(*n);
        return;
    case R::GoReSizeBd:
        // A size outside MinRoad to MaxRoad is ignored and the current board stays.
        if (const auto n = serInteger(body); n && boardSize(*n)) t.net_ResetBDSize(*n);
        return;
    case R::GoLoadSGF:
        if (const auto s = serString(body)) t.net_LoadSGFString(*s);
        return;
    case R::GoBeginStudy: return t.net_SetStudyPlay();
    case R::GoEndStudy: return t.net_SetStudyOnly();
    case R::GoClrBoard: return t.net_ClrSGF();
    case R::GoShowTxt:
        if (const auto s = serString(body)) t.add_TextMsg(*s);
        return;
    case R::GoSmcDgm:
        if (const auto d = read_LessonDgm(b)) t.add_SmcDgm(*d);
        return;
    // Unknown codes are skipped, so playback goes on with the next action.
    default: return;
    }
}
