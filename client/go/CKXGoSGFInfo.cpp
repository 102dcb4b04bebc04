/*
 * Reads Go records from SGF text into a TKXGoSGFInfo, writes them back, and turns results, rules
 * and game types into captions. Loading decodes the bytes, parses the main line, checks the board
 * size and then takes the nodes in turn, while setup stones gather in a SetupPlacement applied at
 * the end. It works on a copy, so the object ends up either filled or reset with the reason in
 * load_error. In the other direction create_SgfString builds the text that writeSgfFile stores.
 * Short result codes such as "BC+" or "ST" link the methods that make, caption and classify
 * results.
 */
#include "CKXGoSGFInfo.h"

#include "client/model/CKXGoUtils.h"
#include "SgfText.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/PlayerLevelText.h"
#include "platform/BoundedFile.h"
#include "platform/LanguageTexts.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using gocolour::Black;
using gocolour::White;

namespace {

// Expects coordinates from 0; (3, 15) gives "dp". There is no range check here, so setup stones
// and labels are filtered with onRecordBoard before they reach it.
QString pointLetters(int x, int y) { return QString(QChar(u'a' + x)) + QChar(u'a' + y); }

// Both coordinates run from 0 to size - 1. Callers pass either the record's own size or MaxRoad,
// the largest board the model holds.
bool onRecordBoard(const QPoint& p, int size) { return p.x() >= 0 && p.y() >= 0 && p.x() < size && p.y() < size; }

// A point value of the file; nullopt when it is not two letters on the board.
std::optional<QPoint> readPoint(const QString& value, int size) {
    // Lower-casing makes "DP" and "dp" the same point, so capital letters never address lines
    // beyond the 26th.
    const QString t = value.trimmed().toLower();
    if (t.size() != 2) return std::nullopt;
    // The subtraction is done in int, so a character below 'a' gives a negative coordinate and the
    // board check refuses it. "dp" becomes (3, 15), while "d4" gives a negative y and fails.
    const QPoint p(t[0].unicode() - u'a', t[1].unicode() - u'a');
    if (!onRecordBoard(p, size)) return std::nullopt;
    return p;
}

// A move value: a point, or a pass written as an empty value or as "tt".
std::optional<QPoint> readMove(const QString& value, int size) {
    const QString t = value.trimmed().toLower();
    // (-1, -1) is the pass marker. Up to 19 lines "tt" would be (19, 19), just off the board, so
    // it is free to mean a pass; on a larger board it is a real point and falls through to
    // readPoint.
    if (t.isEmpty() || (t == u"tt" && size <= 19)) return QPoint(-1, -1);
    return readPoint(t, size);
}

// A point list value: one point or a rectangle "ab:cd"; each point is handed
// to place. False when a point lies off the board.
template <typename Place>
bool readPointList(const QStringList& values, int size, Place&& place) {
    // Points are handed over as they are read, so some may already be placed when a later value
    // fails. That does no harm to a load, because the caller then drops the whole half-built
    // record.
    for (const QString& value : values) {
        const qsizetype colon = value.indexOf(u':');
        if (colon < 0) {
            const std::optional<QPoint> p = readPoint(value, size);
            if (!p) return false;
            place(*p);
            continue;
        }
        const std::optional<QPoint> a = readPoint(value.left(colon), size);
        const std::optional<QPoint> b = readPoint(value.mid(colon + 1), size);
        if (!a || !b) return false;
        // Taking the minimum and maximum lets the two corners come in any order: "cb:aa" covers
        // the same 3 by 2 block of six points as "aa:cb".
        for (int x = std::min(a->x(), b->x()); x <= std::max(a->x(), b->x()); ++x)
            for (int y = std::min(a->y(), b->y()); y <= std::max(a->y(), b->y()); ++y) place(QPoint(x, y));
    }
    return true;
}

std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Empty text, a fraction such as "19.0" and a value that overflows int all give nullopt.
std::optional<int> readInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// The setup stones placed while reading, one entry per point of the board:
// a later entry for a point replaces an earlier one at constant cost.
class SetupPlacement {
public:
    // The point must lie within Side, as the array is indexed without a check. readPointList
    // ensures this, since it tests against a size that readBoardSize has limited to MaxRoad. The
    // counter is raised before it is stored, so the first entry gets 1 and 0 stays free to mean
    // "no entry".
    void place(const QPoint& p, int colour) { entries[index(p)] = Entry{colour, ++placed}; }

    // The record's setup stones and handicap points as if every entry had
    // removed its point from them and then been appended: untouched stones
    // keep their places, placed ones follow in the order of their last entry.
    void applyTo(TKXGoSGFInfo& record) const {
        // With nothing placed, both lists stay exactly as they were.
        if (placed == 0) return;
        // An entry of colour Empty counts as touched too. This is how AE clears a point: the old
        // stone goes here and nothing is appended for it below.
        record.add_stones.removeIf([this](const TKXGoStone& s) { return touched(s.point()); });
        record.yield_stones.removeIf([this](const QPoint& p) { return touched(p); });
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].order != 0) order.push_back(i);
        // The array is ordered by point, so the sort restores the order of placement. Order
        // numbers are unique, so the result does not depend on how the sort treats equal elements.
        std::sort(order.begin(), order.end(),
                  [this](std::size_t a, std::size_t b) { return entries[a].order < entries[b].order; });
        for (const std::size_t i : order) {
            // Reverses index(): x is the quotient and y the remainder, because the index is x *
            // Side + y. Both places must change together.
            const QPoint p(static_cast<int>(i) / Side, static_cast<int>(i) % Side);
            const int colour = entries[i].colour;
            // Black setup stones are entered in both lists, as setYieldStones does; white ones
            // only join add_stones.
            if (colour == Black) record.yield_stones.append(p);
            if (colour == Black || colour == White) record.add_stones.append(TKXGoStone(p.x(), p.y(), colour));
        }
    }

private:
    // The grid has the size of the largest board whatever the record's own size, so an index means
    // the same point for every record.
    static constexpr int Side = TKXGoSGFInfo::MaxRoad;
    struct Entry {
        int colour = gocolour::Empty;
        quint64 order = 0;  // 0: no entry for the point
    };

    static std::size_t index(const QPoint& p) { return static_cast<std::size_t>(p.x() * Side + p.y()); }
    // The board check has to come first: a stone already in the record may have coordinates
    // outside the grid, and index() would then reach beyond the array.
    bool touched(const QPoint& p) const { return onRecordBoard(p, Side) && entries[index(p)].order != 0; }

    std::array<Entry, Side * Side> entries{};
    quint64 placed = 0;
};

// The text properties of a record, in the order the writer puts them.
struct TextProperty {
    const char16_t* ident;
    QString TKXGoSGFInfo::*field;
};
// readNode, create_SgfString and copyBaseInfo all go through this table, so a text field added
// here is read, written and copied without further code. Reordering the rows changes the order in
// written records.
constexpr TextProperty textProperties[] = {
    {u"GN", &TKXGoSGFInfo::game_name},       {u"RU", &TKXGoSGFInfo::game_rule},
    {u"DT", &TKXGoSGFInfo::game_datetime},   {u"RE", &TKXGoSGFInfo::game_result},
    {u"PC", &TKXGoSGFInfo::game_location},   {u"PB", &TKXGoSGFInfo::game_black},
    {u"BR", &TKXGoSGFInfo::game_blacklevel}, {u"PW", &TKXGoSGFInfo::game_white},
    {u"WR", &TKXGoSGFInfo::game_whitelevel}, {u"TM", &TKXGoSGFInfo::game_timelimit},
    {u"KM", &TKXGoSGFInfo::game_bgmode}};

// Nine control characters, U+0001 to U+0009 in ascending order, built once. Joining and splitting
// lists of records must use the same string, so both take it from here.
const QString& unitSeparator() {
    static const QString separator = [] {
        QString s;
        for (char16_t c = 1; c <= 9; ++c) s.append(QChar(c));
        return s;
    }();
    return separator;
}

// The board size from the root node; an error text when the record is not
// a Go record on a board this model holds.
QString readBoardSize(const sgf::Node& root, int& size) {
    // An empty return value means success. size keeps the caller's default when the node has no
    // SZ, and if SZ is repeated the last one counts. Reading values.front() relies on each
    // property having at least one value.
    for (const sgf::Property& p : root.properties) {
        const QString& value = p.values.front();
        if (p.ident == u"GM" && value.trimmed() != u"1") return QStringLiteral("not a Go record (GM[%1])").arg(value);
        if (p.ident != u"SZ") continue;
        const QStringList sides = value.split(u':');
        const std::optional<int> a = readInteger(sides.front());
        // A single number stands for both sides. "19:19" is accepted as a square board, "19:13" is
        // refused as rectangular, and "19:" fails because its second part is empty.
        const std::optional<int> b = sides.size() == 2 ? readInteger(sides.back()) : a;
        if (!a || !b || sides.size() > 2) return QStringLiteral("the board size \"%1\" is not a number").arg(value);
        if (*a != *b) return QStringLiteral("rectangular boards (%1) are not supported").arg(value);
        size = *a;
    }
    // The range check comes after the loop so that it covers the default as well. Later code
    // depends on it: the SetupPlacement grid has room for MaxRoad lines and no more.
    if (size < TKXGoSGFInfo::MinRoad || size > TKXGoSGFInfo::MaxRoad)
        return QStringLiteral("a board of %1 lines is not supported (%2 to %3 lines)")
            .arg(size)
            .arg(TKXGoSGFInfo::MinRoad)
            .arg(TKXGoSGFInfo::MaxRoad);
    return {};
}

// Setup stones and labels of the position before the first move.
QString readSetup(const sgf::Property& p, int size, TKXGoSGFInfo& record, SetupPlacement& setup) {
    // Labels go straight into the record, whereas stones are only noted in setup until applyTo
    // runs. A value without a colon is refused like a point off the board.
    if (p.ident == u"LB") {
        for (const QString& value : p.values) {
            const qsizetype colon = value.indexOf(u':');
            const std::optional<QPoint> point = colon < 0 ? std::nullopt : readPoint(value.left(colon), size);
            if (!point) return QStringLiteral("a label lies off the board");
            const QString label = value.mid(colon + 1);
            // Only the first character of a label is kept, so "dd:12" becomes the mark '1' at (3,
            // 3). An empty label is skipped without an error.
            if (!label.isEmpty()) record.add_marks.append(Stone_Mark{point->x(), point->y(), label.front(), 0});
        }
        return {};
    }
    // AE arrives here as Empty, which erases whatever the point held before.
    const int colour = p.ident == u"AB" ? Black : p.ident == u"AW" ? White : gocolour::Empty;
    if (!readPointList(p.values, size, [&](const QPoint& point) { setup.place(point, colour); }))
        return QStringLiteral("a point of %1 lies off the board").arg(p.ident);
    return {};
}

// One node of the main line: game texts, handicap, setup, at most one move
// with its comment; other properties are ignored.
QString readNode(const sgf::Node& node, int size, TKXGoSGFInfo& record, SetupPlacement& setup) {
    // Taken once, before the node's own properties, and the node's move is appended only after the
    // loop. So a node may hold both AB and B in either order, while setup in a later node is
    // refused.
    const bool started = !record.stone_id.isEmpty();
    std::optional<TKXGoStone> move;
    // Kept aside until the end of the node because C may come before B or W. In a node without a
    // move the comment is dropped.
    QString comment;
    for (const sgf::Property& p : node.properties) {
        const QString& first = p.values.front();
        const auto text = std::find_if(std::begin(textProperties), std::end(textProperties),
                                       [&](const TextProperty& t) { return p.ident == t.ident; });
        if (text != std::end(textProperties)) {
            // Holds for every node, not just the root, so a later GN or RE replaces an earlier
            // one.
            record.*(text->field) = first;
        } else if (p.ident == u"HA") {
            const std::optional<int> handicap = readInteger(first);
            // Zero is accepted, and the upper limit is the number of points, for example 361 on 19
            // lines.
            if (!handicap || *handicap < 0 || *handicap > size * size)
                return QStringLiteral("the handicap \"%1\" is not a number of stones").arg(first);
            record.game_hate = *handicap;
        } else if (p.ident == u"AB" || p.ident == u"AW" || p.ident == u"AE") {
            if (started) return QStringLiteral("setup stones after the first move are not supported");
            const QString error = readSetup(p, size, record, setup);
            if (!error.isEmpty()) return error;
        } else if (p.ident == u"LB" && !started) {  // labels of later positions are not kept
            const QString error = readSetup(p, size, record, setup);
            if (!error.isEmpty()) return error;
        } else if (p.ident == u"B" || p.ident == u"W") {
            if (move) return QStringLiteral("a node holds two moves");
            const std::optional<QPoint> point = readMove(first, size);
            if (!point) return QStringLiteral("a move \"%1\" lies off the board").arg(first);
            move = TKXGoStone(point->x(), point->y(), p.ident == u"B" ? Black : White);
        } else if (p.ident == u"C") {
            comment = first;
        }
    }
    if (move) {
        move->st_exp = comment;
        record.stone_id.append(*move);
    }
    return {};
}

}  // namespace

// ---- Content ----

void TKXGoSGFInfo::initial_sgf() {
    // The whole object is replaced by a fresh one, so the two level texts must be copied out
    // first; they are the only contents that outlive a reset. A record loaded later without BR or
    // WR therefore keeps the levels set before.
    const QString blackLevel = game_blacklevel;
    const QString whiteLevel = game_whitelevel;
    *this = TKXGoSGFInfo();
    game_road = 19;
    game_blacklevel = blackLevel;
    game_whitelevel = whiteLevel;
}

void TKXGoSGFInfo::setStone(const TKXGoStone& sts) { stone_id.append(sts); }

void TKXGoSGFInfo::setStones(const QList<TKXGoStone>& sts) { stone_id = sts; }

void TKXGoSGFInfo::removeLastStone() {
    if (!stone_id.isEmpty()) stone_id.removeLast();
}

void TKXGoSGFInfo::setAddStones(const QList<TKXGoStone>& sts) { add_stones = sts; }

void TKXGoSGFInfo::setAddMarks(const QList<Stone_Mark>& stmks) {
    // An empty list is ignored and the present marks stay, so this call cannot be used to clear
    // them.
    if (!stmks.isEmpty()) add_marks = stmks;
}

// Keeps the two lists in step: the points become the only setup stones, all black, and earlier
// setup stones of both colours are lost. game_hate is left as it is and has to be set separately.
void TKXGoSGFInfo::setYieldStones(const QList<QPoint>& ydst) {
    yield_stones = ydst;
    add_stones.clear();
    for (const QPoint& p : ydst) add_stones.append(TKXGoStone(p.x(), p.y(), Black));
}

// Covers board size, handicap and all the fields of textProperties, among them both levels, so it
// also replaces what initial_sgf had kept.
void TKXGoSGFInfo::copyBaseInfo(const TKXGoSGFInfo& sgfobj) {
    game_road = sgfobj.game_road;
    game_hate = sgfobj.game_hate;
    for (const TextProperty& p : textProperties) this->*p.field = sgfobj.*p.field;
}

void TKXGoSGFInfo::setSGFObj(const TKXGoSGFInfo& sgfobj) {
    const TKXGoSGFInfo source = sgfobj;  // safe when copying from itself
    initial_sgf();
    copyBaseInfo(source);
    SGF_String = source.SGF_String;
    add_stones = source.add_stones;
    add_marks = source.add_marks;
    stone_id = source.stone_id;
}

void TKXGoSGFInfo::setSGFObjBaseInfo(const TKXGoSGFInfo& sgfobj) {
    // A copy is needed here too, since initial_sgf would empty the argument if it were this
    // object. Afterwards the record has the base data but no stones or marks.
    const TKXGoSGFInfo source = sgfobj;
    initial_sgf();
    copyBaseInfo(source);
}

void TKXGoSGFInfo::setBaseInfo(int road, int yieldCount, int rule, int timeBase, int timeSec, int timeCount,
                               const platform::LanguageTexts& texts) {
    game_road = road;
    game_hate = yieldCount;
    // Only rule 2 gives "jpn"; every other number counts as "chn".
    game_rule = rule == 2 ? QStringLiteral("jpn") : QStringLiteral("chn");
    QString minutes = texts.text(QStringLiteral("GAME_LMTMCAP"));
    // Whole minutes by integer division: 1200 gives 20, and 90 gives 1. With a timeSec of 30 and a
    // timeCount of 3, the second text gets 30 for %S1% and 3 for %S2%.
    minutes.replace(QStringLiteral("%S1%"), QString::number(timeBase / 60));
    QString byoyomi = texts.text(QStringLiteral("GAME_LMSCSCTCAP"));
    byoyomi.replace(QStringLiteral("%S1%"), QString::number(timeSec));
    byoyomi.replace(QStringLiteral("%S2%"), QString::number(timeCount));
    // U+FF0C is the full-width comma, used to join the two parts.
    game_timelimit = minutes + QChar(0xFF0C) + byoyomi;
}

void TKXGoSGFInfo::set_SGFGameInfo(const KXGO_GAMEINFO& gminfo) {
    game_name = gminfo.gm_name;
    game_timelimit = TKXGoUtils::get_TimeStringShow(gminfo.gm_lmttm);
    game_black = gminfo.bk_name;
    game_blacklevel = gminfo.bk_level;
    game_white = gminfo.wt_name;
    game_whitelevel = gminfo.wt_level;
    game_result = gminfo.gm_result;
}

// ---- Writing ----

QString TKXGoSGFInfo::create_SgfString() const {
    using sgf::escapeValue;
    QString out;
    // Only an estimate that saves reallocations: a move such as ";B[dd]" takes six characters and
    // a setup value "[dd]" four.
    out.reserve(200 + stone_id.size() * 6 + add_stones.size() * 4);
    out += QStringLiteral("(;GM[1]FF[4]AP[KXGO:SGFParser]SZ[") + QString::number(game_road) + u']';
    // Properties are written even when their text is empty. escapeValue keeps a "]" or a backslash
    // in a name from ending the value early.
    for (const TextProperty& p : textProperties) {
        out += QStringView(p.ident);
        out += u'[' + escapeValue(this->*p.field) + u']';
    }
    out += QStringLiteral("HA[") + QString::number(game_hate) + u']';

    // Writes all stones of one colour under a single identifier, as in AB[dd][pp]. The identifier
    // waits for the first stone that passes the filter, so a colour without stones leaves nothing
    // behind.
    const auto writeSetup = [&](int colour, QLatin1String ident) {
        bool first = true;
        for (const TKXGoStone& s : add_stones) {
            if (s.st_color != colour || !onRecordBoard(s.point(), MaxRoad)) continue;
            if (first) out += ident;
            first = false;
            out += u'[' + pointLetters(s.pos_x, s.pos_y) + u']';
        }
    };
    writeSetup(Black, QLatin1String("AB"));
    writeSetup(White, QLatin1String("AW"));
    // Still part of the root node, as no ";" has been written since the header. The labels must
    // come before the moves, because readNode ignores LB once a move has been read.
    out += create_AdMkSgfString(add_marks);
    for (const TKXGoStone& s : stone_id) {
        out += s.st_color == Black ? QStringLiteral(";B[") : QStringLiteral(";W[");
        out += s.isPass() ? QStringLiteral("tt") : pointLetters(s.pos_x, s.pos_y);
        out += u']';
    }
    out += u')';
    return out;
}

QString TKXGoSGFInfo::create_AdMkSgfString(const QList<Stone_Mark>& stmks) {
    QString out;
    for (const Stone_Mark& mark : stmks) {
        if (!onRecordBoard({mark.x, mark.y}, MaxRoad)) continue;  // a point no record can hold
        // The mark may itself be a character with meaning in SGF, such as "]", hence the escape. A
        // mark 'A' at (3, 3) gives "[dd:A]".
        out += u'[' + pointLetters(mark.x, mark.y) + u':' + sgf::escapeValue(QString(mark.adchr)) + u']';
    }
    // The identifier is added only when a value was written, since LB without a value would not be
    // valid SGF.
    return out.isEmpty() ? out : QStringLiteral("LB") + out;
}

QList<Stone_Mark> TKXGoSGFInfo::get_AddMkByMkSgfString(const QString& mkstr) {
    QList<Stone_Mark> marks;
    // The shortest useful text, "LB[dd:A]", has eight characters. Anything shorter, or without the
    // LB prefix, gives an empty list.
    if (mkstr.size() <= 7 || !mkstr.startsWith(QStringLiteral("lb"), Qt::CaseInsensitive)) return marks;
    // Starts behind the two letters "LB", where the first bracket is expected.
    qsizetype pos = 2;
    const std::optional<QStringList> values = sgf::readValues(mkstr, pos);
    if (!values) return marks;
    for (QString value : *values) {
        // Spaces and line breaks go first because the code below picks characters by position: 0
        // and 1 are the point, 3 is the mark behind the colon.
        value.removeIf([](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; });
        Stone_Mark mark;
        if (value.size() < 4) {
            // Every value yields a mark, so the list keeps the count and order of the values. (-2,
            // -2) shows a value that was too short, (-1, -1) a point outside 19 lines;
            // create_AdMkSgfString leaves out both.
            mark.x = mark.y = -2;
            mark.adchr = u'A';
        } else {
            const QString xy = value.left(2).toLower();
            const int x = xy[0].unicode() - u'a';
            const int y = xy[1].unicode() - u'a';
            const bool valid = x >= 0 && x <= 18 && y >= 0 && y <= 18;
            mark.x = valid ? x : -1;
            mark.y = valid ? y : -1;
            mark.adchr = value[3];
        }
        marks.append(mark);
    }
    return marks;
}

bool TKXGoSGFInfo::writeSgfFile(const QString& path) const {
    // QSaveFile collects the data in a temporary file and puts it in place on commit, so a failed
    // write leaves an existing file as it was. It also remembers write errors and then lets commit
    // return false, which is why the write results are not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The UTF-8 byte order mark, which tells a reader the encoding.
    file.write("\xEF\xBB\xBF");
    file.write(create_SgfString().toUtf8());
    return file.commit();
}

QString TKXGoSGFInfo::saveToFile(const QString& recordRoot, const platform::Clock& clock) const {
    const QString folder = QDir(recordRoot).filePath(TKXGoUtils::get_SysYearAndMonthStr(clock));
    // The month's folder has to exist before writing, as QSaveFile does not create folders. An
    // empty return value means that nothing was saved.
    if (!QDir().mkpath(folder)) return {};
    QString date = game_datetime;
    // "2030-01-02 10:20" becomes "203001021020".
    date.remove(u' ').remove(u'-').remove(u':');
    const QString name =
        platform::sanitizeFileName(game_black + u'-' + game_white + u'-' + date) + QStringLiteral(".sgf");
    // Never over another record: two games of the same players in one minute share a name.
    const QString path = platform::uniqueFilePath(folder, name);
    return writeSgfFile(path) ? path : QString();
}

bool TKXGoSGFInfo::nothingToSave() const {
    // A position with setup stones but no moves is still worth saving.
    return (stone_id.isEmpty() && add_stones.isEmpty()) || create_SgfString().size() <= 9;
}

bool TKXGoSGFInfo::saveToFileByNODate(const QString& recordRoot, const FileChooser& chooseFile,
                                      const MessageShower& showMessage, const platform::LanguageTexts& texts) const {
    // The only case that shows a message. A missing chooser, an empty path and a failed write just
    // return false, so the caller cannot tell them apart.
    if (nothingToSave()) {
        if (showMessage) showMessage(texts.text(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return false;
    }
    if (!chooseFile) return false;
    using platform::model::levelNameOfText;
    using platform::model::nickWithLevelInFileName;
    const QString proposed =
        platform::sanitizeFileName(
            nickWithLevelInFileName(game_black, levelNameOfText(kChessTypeGo, game_blacklevel)) + QStringLiteral("vs") +
            nickWithLevelInFileName(game_white, levelNameOfText(kChessTypeGo, game_whitelevel)) + get_SgfDate()) +
        QStringLiteral(".sgf");
    // The chosen path is used as it is, without uniqueFilePath, so an existing file there is
    // replaced.
    const QString path =
        chooseFile(recordRoot, proposed, texts.text(QStringLiteral("CAP_SGFCAP")) + QStringLiteral("(*.sgf)|*.sgf"));
    return !path.isEmpty() && writeSgfFile(path);
}

// ---- Reading ----

// A reader of the standard syntax (main line, escapes, a move kept with its
// comment): cutting the text at every ";" would play the variations one after
// another as one illegal game.
int TKXGoSGFInfo::loadFromString(const QString& filecont, bool fromfile, const platform::LanguageTexts& texts) {
    // All reading goes into this copy, and *this is only assigned at the very end. With fromfile
    // set the copy is not reset, so the caller must have cleared the object, as loadFromFile does;
    // otherwise the new moves would be appended to the old ones.
    TKXGoSGFInfo next = *this;
    if (!fromfile) next.initial_sgf();
    next.SGF_String = filecont;
    next.load_error.clear();
    const auto fail = [this](const QString& why) { return refuse(why); };
    if (filecont.size() <= 7) return fail(QStringLiteral("the text is too short to be a game record"));
    QString error;
    const std::optional<QList<sgf::Node>> nodes = sgf::parseMainLine(filecont, &error);
    if (!nodes) return fail(error);

    int size = 19;
    // Has to run before any node is read: SZ may stand behind AB in the root, and points can only
    // be checked once the size is known.
    error = readBoardSize(nodes->front(), size);
    if (!error.isEmpty()) return fail(error);
    next.game_road = size;
    SetupPlacement setup;
    for (const sgf::Node& node : *nodes) {
        error = readNode(node, size, next, setup);
        if (!error.isEmpty()) return fail(error);
    }
    // Applied once after the last node, which saves searching the stone lists for every single
    // entry.
    setup.applyTo(next);

    // Anything other than "chn" or "1", including a missing rule, is captioned as rule 2.
    const int rule =
        (next.game_rule.compare(QStringLiteral("chn"), Qt::CaseInsensitive) == 0 || next.game_rule == u"1") ? 1 : 2;
    // A result with a known code is replaced by its caption here, so game_result then holds
    // display text in the language of texts.
    next.game_result = get_GMResultString(next.game_result, rule, texts);
    *this = std::move(next);
    return 1;
}

int TKXGoSGFInfo::refuse(const QString& why) {
    // The reset must come first, because it would wipe load_error as well. The caller is left with
    // an empty 19-line record, the reason and -1.
    initial_sgf();
    load_error = why;
    return -1;
}

int TKXGoSGFInfo::loadFromFile(const QString& filname, const platform::LanguageTexts& texts) {
    const auto fail = [this](const QString& why) { return refuse(why); };
    const platform::BoundedRead read = platform::readBoundedFile(filname, MaxFileBytes);
    // Tested ahead of the general failure so that an oversized file gets its own message.
    if (read.status == platform::BoundedRead::Status::TooLarge)
        return fail(QStringLiteral("the file is too large for a game record"));
    if (!read.ok()) return fail(QStringLiteral("the file cannot be read: ") + read.error);
    const QByteArray& bytes = read.bytes;
    if (bytes.size() < 10) return fail(QStringLiteral("the file is too short to be a game record"));
    // Clears the old game, since loadFromString does not do so when fromfile is true.
    initial_sgf();
    return loadFromString(sgf::decodeBytes(bytes), true, texts);
}

// ---- Captions ----

QString TKXGoSGFInfo::get_ChineseResultCaption(double res, const platform::LanguageTexts& texts) {
    return TKXGoUtils::get_ChineseResultCaption(texts, static_cast<float>(res));
}

QString TKXGoSGFInfo::get_GMResultString(const QString& gmresult, int gmrule, const platform::LanguageTexts& texts) {
    if (gmresult.size() < 2) return gmresult;
    const bool chinese = gmrule == 1;
    const QString unit = texts.text(chinese ? QStringLiteral("MSG_GAMEOVERCHN") : QStringLiteral("MSG_GAMEOVERJPN"));
    // The first matching prefix wins, in either letter case. A result written another way, such as
    // "B+3.5", matches none of them and is returned unchanged.
    static const std::pair<const char*, const char*> captions[] = {
        {"BC+", "GAME_RES_BKW"},      {"BC-", "GAME_RES_WTW"},         {"ST", "MSG_GAMESTANDOFF"},
        {"SJT", "MSG_NTMNGSTANDOFF"}, {"BT+", "MSG_BLACKTIMERWIN"},    {"BT-", "MSG_BLACKTIMERLOSS"},
        {"BM+", "MSG_BLACKMIDWIN"},   {"BM-", "MSG_BLACKMIDLOSS"},     {"NOUSE", "GAME_RES_NOUSE"},
        {"RK", "GAME_RES_NOUSE"},     {"BJ+", "MSG_NTMNGBLACKMIDWIN"}, {"BJ-", "MSG_NTMNGBLACKMIDLOSS"}};
    const QString upper = gmresult.toUpper();
    for (const auto& [prefix, key] : captions) {
        if (!upper.startsWith(QLatin1String(prefix))) continue;
        QString caption = texts.text(QLatin1String(key));
        if (upper.startsWith(QLatin1String("BC"))) {
            // Both BC prefixes are three characters long, so the score starts at index 3: "BC+3.5"
            // gives "3.5".
            const QString scoreText = gmresult.mid(3);
            const QString level = texts.text(QStringLiteral("APP_LV"));
            // With these two levels and the Chinese rule the score goes through
            // get_ChineseResultCaption, whose text takes the place of both number and unit; %S2%
            // is therefore emptied. An unreadable score counts as 0.
            if ((level == u"1" || level == u"2") && chinese) {
                caption.replace(QStringLiteral("%S1%"),
                                get_ChineseResultCaption(readNumber(scoreText).value_or(0), texts));
                caption.replace(QStringLiteral("%S2%"), QString());
            } else {
                caption.replace(QStringLiteral("%S1%"), scoreText);
                caption.replace(QStringLiteral("%S2%"), unit);
            }
        }
        return caption;
    }
    return gmresult;
}

QString TKXGoSGFInfo::get_ResultString(const platform::LanguageTexts& texts) const {
    return get_GMResultString(game_result, game_rule.compare(QStringLiteral("CHN"), Qt::CaseInsensitive) == 0 ? 1 : 2,
                              texts);
}

QString TKXGoSGFInfo::get_GMResultSaveString(const QString& winner, const QString& winsco) {
    // A positive winsco is a score, while zero and certain negative whole numbers say how the game
    // ended. The sign in the code is seen from Black: a winner "W" with "2.5" gives "BC-2.5". Any
    // winner other than "B" counts as White.
    const std::optional<double> value = readNumber(winsco);
    if (!value) return QStringLiteral("NOUSE");
    const bool black = winner.compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0;
    const double v = *value;
    if (v > 0) return (black ? QStringLiteral("BC+") : QStringLiteral("BC-")) + winsco;
    if (v == 0) return QStringLiteral("ST");
    // Comparing doubles for equality is sound here, as small whole numbers are represented
    // exactly.
    if (v == -1) return black ? QStringLiteral("BM+") : QStringLiteral("BM-");
    if (v == -2) return black ? QStringLiteral("BT+") : QStringLiteral("BT-");
    if (v == -3) return black ? QStringLiteral("BJ+") : QStringLiteral("BJ-");
    if (v == -6) return QStringLiteral("SJT");
    return QStringLiteral("NOUSE");
}

int TKXGoSGFInfo::get_GMBKResultInteger(const QString& gmresult) {
    const QString upper = gmresult.toUpper();
    // These codes must match in full, while BC+ and BJ+ are tested as prefixes because a score may
    // follow. Whatever is left gives 2, which includes BC-, BJ- and "NOUSE".
    static const std::pair<const char*, int> exact[] = {{"ST", 3},  {"SJT", 9}, {"BM+", 1},
                                                        {"BM-", 2}, {"BT+", 1}, {"BT-", 2}};
    for (const auto& [code, result] : exact)
        if (upper == QLatin1String(code)) return result;
    if (upper.startsWith(u"BC+") || upper.startsWith(u"BJ+")) return 1;
    return 2;
}

QString TKXGoSGFInfo::get_CntGmRstShowStr(int gmwn, const QString& rsscr, bool User1_IsFst, bool IsChsRule,
                                          const platform::LanguageTexts& texts) {
    const QString over = texts.text(QStringLiteral("MSG_GAMEOVER"));
    if (gmwn == -1) return over;
    // An unreadable score is treated as -1 and so takes the same captions as that code.
    const double v = readNumber(rsscr).value_or(-1);
    if (gmwn == 3)
        return texts.text((v == -6 || v == -3) ? QStringLiteral("MSG_NTMNGSTANDOFF")
                                               : QStringLiteral("MSG_GAMESTANDOFF"));
    if (gmwn == 4) return texts.text(QStringLiteral("MSG_GAMINGNOTVLD"));
    if (gmwn != 1 && gmwn != 2) return over;
    // True when gmwn is 1 and User1_IsFst is set, but also when gmwn is 2 and it is not set. With
    // gmwn 2 and User1_IsFst set, pick returns the second key of each pair.
    const bool first = (gmwn == 1) == User1_IsFst;  // the first column of the table
    const auto pick = [&](const char* win, const char* loss) { return texts.text(QLatin1String(first ? win : loss)); };
    if (v > 0 && IsChsRule) return pick("MSG_BLACKWIN", "MSG_BLACKLOSS") + get_ChineseResultCaption(v, texts);
    if (v > 0) return platform::fillPlaceholders(pick("MSG_BLACKWINJPN", "MSG_BLACKLOSSJPN"), {rsscr});
    if (v == -1) return pick("MSG_BLACKMIDWIN", "MSG_BLACKMIDLOSS");
    if (v == -2) return pick("MSG_BLACKTIMERWIN", "MSG_BLACKTIMERLOSS");
    if (v == -7) return pick("MSG_GMOVESC_BW", "MSG_GMOVESC_WW");
    if (v == -3) return pick("MSG_NTMNGBLACKMIDWIN", "MSG_NTMNGBLACKMIDLOSS");
    // Reached with a score of 0 or a negative code not handled above.
    return over;
}

// Unknown numbers give an empty text, whereas get_GMRuleShowString hands unknown rule text back.
QString TKXGoSGFInfo::get_GMRuleString(int gmrule, const platform::LanguageTexts& texts) {
    if (gmrule == 1) return texts.text(QStringLiteral("GAME_RULECHN"));
    if (gmrule == 2) return texts.text(QStringLiteral("GAME_RULEJP"));
    return {};
}

QString TKXGoSGFInfo::get_GMRuleShowString(const QString& gmrulestr, const platform::LanguageTexts& texts) {
    if (gmrulestr.compare(QStringLiteral("chn"), Qt::CaseInsensitive) == 0)
        return texts.text(QStringLiteral("CAP_RULE_CHN"));
    if (gmrulestr.compare(QStringLiteral("jpn"), Qt::CaseInsensitive) == 0)
        return texts.text(QStringLiteral("CAP_RULE_JPN"));
    // Rule text from other programs is shown as it stands.
    return gmrulestr;
}

QString TKXGoSGFInfo::get_GMTypeString(int gmtype, const platform::LanguageTexts& texts) {
    static const std::pair<int, const char*> keys[] = {
        {1, "GAME_TPCONT"},     {2, "GAME_TPFDSP"},          {3, "ZKCNT_DBUSSCR"},   {11, "ZKCNT_SCRCTCAP"},
        {12, "ZKCNT_JSCTCAP"},  {13, "ZKCNT_PSCAP"},         {14, "ZKCNT_PSUNTCAP"}, {15, "ZKCNT_JSCAP"},
        {16, "ZKCNT_JSUNTCAP"}, {20, "ZKCSMCT_TP_GENRALCAP"}};
    for (const auto& [type, key] : keys)
        if (type == gmtype) return texts.text(QLatin1String(key));
    return {};
}

QString TKXGoSGFInfo::get_GMModeString(int gmmode, const platform::LanguageTexts& texts) {
    // The position in the array is the mode number, so the entries must keep their order and the
    // bounds test below must match their count of ten.
    static const char* const keys[] = {"GAME_RANDOM",     "GAME_YIELDONE",  "GAME_YIELDTWO", "GAME_YIELDTHREE",
                                       "GAME_YIELDFOUR",  "GAME_YIELDFIVE", "GAME_YIELDSIX", "GAME_YIELDSEVEN",
                                       "GAME_YIELDEIGHT", "GAME_YIELDNINE"};
    return gmmode >= 0 && gmmode <= 9 ? texts.text(QLatin1String(keys[gmmode])) : QString();
}

QString TKXGoSGFInfo::get_GmYieldShowStr(int ydcount, const platform::LanguageTexts& texts) {
    // Builds the key from the count, so 3 looks up "FMT_YD3".
    return ydcount >= 0 && ydcount <= 9 ? texts.text(QStringLiteral("FMT_YD%1").arg(ydcount)) : QString();
}

QString TKXGoSGFInfo::get_SGFInfoLine(InfoLine line, const platform::LanguageTexts& texts) const {
    const auto t = [&](const char* key) { return texts.text(QLatin1String(key)); };
    // There is no default branch, so compilers can warn when an InfoLine value has no case. A new
    // value also needs a place in get_SGFBaseInfoList to appear in the full list.
    switch (line) {
    case InfoLine::Black:
        return t("CAP_BLACK") + QStringLiteral(": ") + game_black + QStringLiteral("( ") + game_blacklevel +
               QStringLiteral(" )");
    case InfoLine::White:
        return t("CAP_WHITE") + QStringLiteral(": ") + game_white + QStringLiteral("( ") + game_whitelevel +
               QStringLiteral(" )");
    case InfoLine::Kind: {
        // The game name may hold a type number, which is shown as its caption; other text is shown
        // directly. A number that get_GMTypeString does not know gives an empty line.
        const std::optional<int> type = readInteger(game_name);
        return type ? get_GMTypeString(*type, texts) : game_name;
    }
    case InfoLine::Rule: return get_GMRuleShowString(game_rule, texts);
    case InfoLine::Date: return t("CAP_SGFDATE") + QStringLiteral(" : ") + game_datetime;
    case InfoLine::Handicap:
        return game_hate <= 0
                   ? t("GAME_RANDOM")
                   : t("GAME_YIELDCAP") + QStringLiteral(" : ") + QString::number(game_hate) + t("MSG_GAMEOVERCHN");
    case InfoLine::Count: return t("CAP_SGFCOUNT") + QStringLiteral(": ") + QString::number(stone_id.size());
    case InfoLine::Result: return t("CAP_SGFRESULT") + QStringLiteral(": ") + get_ResultString(texts);
    }
    return {};
}

QStringList TKXGoSGFInfo::get_SGFBaseInfoList(const platform::LanguageTexts& texts) const {
    QStringList lines;
    for (const InfoLine line : {InfoLine::Black, InfoLine::White, InfoLine::Kind, InfoLine::Rule, InfoLine::Date,
                                InfoLine::Handicap, InfoLine::Count, InfoLine::Result})
        lines << get_SGFInfoLine(line, texts);
    return lines;
}

QString TKXGoSGFInfo::get_SgfDate() const {
    if (game_datetime.size() <= 5) return {};
    // value(0) returns an empty string if the list has no entries, where indexing would be out of
    // range.
    return TKXGoUtils::to_getStrLstBySplit(game_datetime, QStringLiteral(" ")).value(0);
}

QString TKXGoSGFInfo::get_SGFUNSpitString() { return unitSeparator(); }

QString TKXGoSGFInfo::get_SGFToSGFUNStr(const QStringList& sgfstrs) { return sgfstrs.join(unitSeparator()); }

QStringList TKXGoSGFInfo::get_SGFUNListSGF(const QString& sgnstr) {
    // Counterpart of get_SGFToSGFUNStr; the two only fit together while both use unitSeparator.
    return TKXGoUtils::to_getStrLstBySplit(sgnstr, unitSeparator());
}
