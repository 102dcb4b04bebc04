/*
 * Turns the message tables into registered message classes and holds the readers and builders that
 * the tables' functions share. Registration gives the root a factory for each row; the object it
 * makes passes a send or a received message on to that row's functions. The readers return a value
 * only when everything in it could be read, so callers test one optional and never see half a
 * list. The tables and the handler must outlive the registrations, which keep pointers to them.
 */
#include "CChsMessageBlocks.h"

#include <limits>

namespace cchsmsg {

namespace {

// The room, three numbers for the time and three for the kind of game: 1 + 3 + 3.
constexpr qsizetype kConditionFields = 7;
constexpr qint32 kMostColour = cchess::KXCC_COL_BK;

// A message class whose two operations are the functions of its row.
class CChsMessage final : public TKXGONETTransActionBean {
public:
    CChsMessage(NetSender& sender, TKXCChsTrsBean& handler, const ClassRow& row)
        : sender_(sender), handler_(handler), row_(row) {}
    qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) override {
        // A row without a reader ignores the message and returns 0, the same value the tables'
        // readers return.
        return row_.recv ? row_.recv(handler_, recmsg) : 0;
    }
    bool do_SendTrs(const QStringList& parmeters) override {
        // A null send function ends the test early and gives false, which tells the caller that
        // nothing was sent.
        return row_.send && row_.send(SendContext{sender_, handler_}, parmeters);
    }

private:
    NetSender& sender_;
    TKXCChsTrsBean& handler_;
    const ClassRow& row_;
};

using chsboc::isSequence;

// A plain function of fixed signature, as chsboc::readMark takes its board check as a template
// argument.
bool onBoard(const QPoint& pos) { return cchess::is_CCBoardPos(pos); }

}  // namespace

void registerRows(TKXGONETTransActionRoot& root, TKXCChsTrsBean& handler, std::span<const ClassRow> rows) {
    for (const ClassRow& row : rows) {
        // The factory outlives this loop, so it copies the pointer to the row, while the handler
        // is held by reference. The sender is asked for only when a message object is made.
        const ClassRow* r = &row;
        root.registerClass(row.className,
                           [&handler, r] { return std::make_unique<CChsMessage>(handler.sender(), handler, *r); });
    }
}

// Puts the local user's id in second place, so six texts become seven fields: 5, 30, 1, 2, 1, 4 is
// sent as [5, user, 30, 1, 2, 1, 4]. Texts after the sixth are not looked at.
bool sendMoveWithUser(const SendContext& ctx, const QStringList& p, qint32 op) {
    constexpr qsizetype kTexts = 6;
    if (p.size() < kTexts) return false;
    net::SequenceBuilder body;
    for (qsizetype i = 0; i < kTexts; ++i) {
        const auto v = intField(p.at(i));
        // The body is still local here, so one bad text means that nothing at all is sent.
        if (!v) return false;
        body.integer(*v);
        if (i == 0) body.string(ctx.handler.localUserId());
    }
    return net::sendBody(ctx.sender, NetSocket::Normal, op, body.build());
}

std::optional<qint32> intField(const QString& text) {
    bool ok = false;
    // Base 10 is fixed, so "010" is ten and "0x10" is refused. An empty text or one beyond 32
    // bits, such as 2147483648, also gives no value.
    const qint32 v = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

SerObjectPtr conditionsBody(const QStringList& fields) {
    if (fields.size() < kConditionFields) return nullptr;
    qint32 v[kConditionFields];
    for (qsizetype i = 0; i < kConditionFields; ++i) {
        const auto n = intField(fields.at(i));
        if (!n) return nullptr;
        v[i] = *n;
    }
    // The nesting mirrors readConditions: v[1] to v[3] are read back as time_base, time_step and
    // time_sec, v[4] to v[6] as game_type, regt_count and stone_col.
    return net::SequenceBuilder()
        .integer(v[0])
        .sequence(net::SequenceBuilder().integer(v[1]).integer(v[2]).integer(v[3]))
        .sequence(net::SequenceBuilder().integer(v[4]).integer(v[5]).integer(v[6]))
        .build();
}

std::optional<Conditions> readConditions(const TKXGONETSERObject* value) {
    BodyReader r(value);
    Conditions c;
    c.roomid = r.integer(0);
    BodyReader times = r.sequence(1);
    BodyReader kind = r.sequence(2);
    c.rule.time_base = times.integer(0);
    c.rule.time_step = times.integer(1);
    c.rule.time_sec = times.integer(2);
    c.rule.game_type = kind.integer(0);
    c.rule.regt_count = kind.integer(1);
    c.rule.stone_col = kind.integer(2);
    if (!r.ok() || !isSequence(value)) return std::nullopt;
    // Clocks and counts run from these: none may be negative, and the colour
    // is random, red or black.
    if (c.rule.time_base < 0 || c.rule.time_step < 0 || c.rule.time_sec < 0 || c.rule.regt_count < 0 ||
        c.rule.stone_col < 0 || c.rule.stone_col > kMostColour)
        return std::nullopt;
    return c;
}

// The offset lets one reader serve both shapes: 0 for a move in its own sequence, 3 for a contest
// move that follows room, user and time.
std::optional<std::pair<QPoint, QPoint>> readMove(BodyReader& r, int first) {
    const QPoint src(r.integer(first), r.integer(first + 1));
    const QPoint dst(r.integer(first + 2), r.integer(first + 3));
    if (!r.ok() || !cchess::is_CCBoardPos(src) || !cchess::is_CCBoardPos(dst)) return std::nullopt;
    return std::make_pair(src, dst);
}

std::optional<QList<cchess::CXCCMovPs>> readMoveList(const TKXGONETSERObject* value) {
    // Refusing anything but a sequence keeps "no moves yet", an empty list, apart from an
    // unreadable value.
    if (!isSequence(value)) return std::nullopt;
    BodyReader r(value);
    QList<cchess::CXCCMovPs> moves;
    moves.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        BodyReader item = r.sequence(i);
        const auto move = readMove(item, 0);
        // One bad move refuses the whole list: skipping it would shift every later move and break
        // the order of play.
        if (!move) return std::nullopt;
        moves.append(cchess::CXCCMovPs(move->first, move->second));
    }
    return moves;
}

std::optional<cchess::KXCC_MARK> readMark(const TKXGONETSERObject* value) {
    return chsboc::readMark<cchess::KXCC_MARK, onBoard>(value);
}

std::optional<QList<cchess::KXCC_MARK>> readMarkList(const TKXGONETSERObject* value) {
    return chsboc::readList<cchess::KXCC_MARK, readMark>(value, std::numeric_limits<qsizetype>::max());
}

std::optional<QList<cchess::CXCCStone>> readPieceList(const TKXGONETSERObject* value) {
    if (!isSequence(value)) return std::nullopt;
    BodyReader r(value);
    QList<cchess::CXCCStone> pieces;
    pieces.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
        BodyReader item = r.sequence(i);
        cchess::CXCCStone piece;
        piece.c_pos = QPoint(item.integer(0), item.integer(1));
        piece.c_col = item.integer(2);
        piece.c_type = item.integer(3);
        if (!r.ok() || !item.ok() || !cchess::is_CCBoardPos(piece.c_pos)) return std::nullopt;
        pieces.append(piece);
    }
    return pieces;
}

// Takes two offsets because the three single fields and the five lists need not be adjacent. With
// first 2 and lists 6, the fields are 2 to 4 and the lists 6 to 10.
std::optional<cchess::TKXCCLessonBoard> readLessonBoard(BodyReader& body, int first, int lists) {
    cchess::TKXCCLessonBoard board;
    board.rmmode = body.integer(first);
    board.qpinfo = body.string(first + 1);
    board.nowstpidx = body.integer(first + 2);
    auto pieces = readPieceList(body.value(lists));
    auto marks = readMarkList(body.value(lists + 1));
    auto played = readMoveList(body.value(lists + 2));
    auto studied = readMoveList(body.value(lists + 3));
    auto studyMarks = readMarkList(body.value(lists + 4));
    if (!body.ok() || !pieces || !marks || !played || !studied || !studyMarks) return std::nullopt;
    // The lists may be dereferenced only after the test above; moving them spares a copy.
    board.addstlist = std::move(*pieces);
    board.admklist = std::move(*marks);
    board.stplaymvlist = std::move(*played);
    board.ststdymvlist = std::move(*studied);
    board.stdymklist = std::move(*studyMarks);
    return board;
}

}  // namespace cchsmsg
