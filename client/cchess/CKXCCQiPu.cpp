/*
 * Turns a Chinese chess record into its XML text and back, and builds the file names and caption
 * lines derived from it. Loading goes from bytes to decoded text to loadFromString, whose helpers
 * fill a ParsedRecord; the record's own fields are set from that at the very end, so a malformed
 * text adds nothing to them. Saving runs the other way through get_SaveQiPuString and
 * get_SaveQiPuBytes, on which both ways of saving to disk rest. The kHeaders table ties each
 * element name to its field and drives clearing, copying, reading and writing alike.
 */
#include "CKXCCQiPu.h"

#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/PlayerLevelText.h"
#include "platform/BoundedFile.h"
#include "platform/LanguageTexts.h"
#include "platform/LegacyText.h"
#include "platform/SaveFile.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace cchess {

namespace {

// A lone carriage return ends each written line; the reader takes it as ordinary white space
// between elements.
const QString kLineEnd = QStringLiteral("\r");
// saveToChosenFile cuts four characters off a proposed name to drop this extension, so the two
// must change together.
const QString kExtension = QStringLiteral(".ccf");

using HeaderField = QString TKXCCQiPu::*;

// One row of the table that pairs an XML element with a text field of the record. A header added
// here is cleared, copied, loaded and saved without further code.
struct Header {
    // Must be lower-case: loadFromString looks it up among names that were lowered while reading,
    // so a capital here would never match.
    const char* element;
    HeaderField field;
};

// The header elements in file order; "sccnote" is written only when set.
const std::array<Header, 12> kHeaders{{
    {"gmname", &TKXCCQiPu::game_name},
    {"gmdatetime", &TKXCCQiPu::game_datetime},
    {"gmlocation", &TKXCCQiPu::game_location},
    {"totaltime", &TKXCCQiPu::game_alltime},
    {"steptime", &TKXCCQiPu::game_steptime},
    {"sectime", &TKXCCQiPu::game_sectime},
    {"whiteid", &TKXCCQiPu::game_red},
    {"whitelevel", &TKXCCQiPu::game_redlevel},
    {"blackid", &TKXCCQiPu::game_black},
    {"blacklevel", &TKXCCQiPu::game_blacklevel},
    {"result", &TKXCCQiPu::game_result},
    {"sccnote", &TKXCCQiPu::qp_note},
}};

// Characters XML 1.0 can carry at all.
QString attribute(const char* name, const QString& value) {
    // The leading blanks separate the attribute from whatever stands before it, so callers can
    // join results directly and a left-out attribute leaves no gap.
    return QStringLiteral("  ") + QLatin1String(name) + QStringLiteral("=\"") + platform::escapeXml(value, true) + u'"';
}

// A square as its two digits, when it has that form.
std::optional<QString> squareText(QPoint p) {
    // Each coordinate must fit one digit, as the text has no separator: (4, 9) becomes "49", while
    // (-1, -1) gives nothing.
    if (p.x() < 0 || p.x() > 9 || p.y() < 0 || p.y() > 9) return std::nullopt;
    return QString::number(p.x()) + QString::number(p.y());
}

// An off-board square is left out, which reads back as "no square".
QString squareAttribute(const char* name, QPoint p) {
    const std::optional<QString> text = squareText(p);
    return text ? attribute(name, *text) : QString();
}

// Element text and attribute values are escaped with a different second argument to escapeXml;
// here it is false.
QString headerLine(const char* element, const QString& text) {
    const QLatin1String name(element);
    return u'<' + name + u'>' + platform::escapeXml(text, false) + QStringLiteral("</") + name + u'>' + kLineEnd;
}

// The first character as a reader sees it. One outside the basic plane takes two QChars, and
// cutting between them would leave half a surrogate pair that has no valid UTF-8 form.
QString firstCharacter(const QString& text) {
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) return text.left(2);
    return text.left(1);
}

// "xy" with two decimal digits; (-1,-1) for anything else.
QPoint get_PosFromStr(const QString& text) {
    // Compared by code value because QChar::isDigit also accepts digits of other scripts, for
    // which subtracting '0' below would give wrong numbers.
    const auto digit = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    if (text.size() != 2 || !digit(text[0]) || !digit(text[1])) return QPoint(-1, -1);
    return QPoint(text[0].unicode() - u'0', text[1].unicode() - u'0');
}

// Finds the first attribute of that name in any letter case. The optional keeps a missing
// attribute apart from one that is present but empty: the callers let the first pass and the
// number and square readers reject the second.
std::optional<QString> findAttribute(const QXmlStreamAttributes& attributes, QLatin1String name) {
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name().compare(name, Qt::CaseInsensitive) == 0) return a.value().toString();
    return std::nullopt;
}

// Reads a present attribute as a square; false when it is malformed.
bool readSquare(const QXmlStreamAttributes& attributes, QLatin1String name, QPoint& square) {
    const std::optional<QString> text = findAttribute(attributes, name);
    if (!text) return true;
    // get_PosFromStr gives -1 for both coordinates on bad text, so testing x alone is enough. A
    // missing attribute never gets here and leaves the square at the value the caller's object
    // started with.
    square = get_PosFromStr(*text);
    return square.x() >= 0;
}

// Follows the same rule as readSquare: a missing attribute keeps the default and counts as
// success, while text that is no 32-bit integer fails the whole record.
bool readInteger(const QXmlStreamAttributes& attributes, QLatin1String name, qint32& value) {
    const std::optional<QString> text = findAttribute(attributes, name);
    if (!text) return true;
    bool ok = false;
    value = text->toInt(&ok);
    return ok;
}

bool isElement(const QXmlStreamReader& xml, QLatin1String name) {
    return xml.name().compare(name, Qt::CaseInsensitive) == 0;
}

// What one read of a record text found, applied to the record only when the
// whole text was read.
struct ParsedRecord {
    // A repeated header element replaces the earlier one, so the last in the file counts. Names
    // outside kHeaders are collected too but never looked up.
    QHash<QString, QString> headers;  // by lower-case element name
    QList<CXCCStone> stones;
    QList<KXCC_MARK> marks;
    QList<CXCCMovPs> moves;
};

// Reads the children of the element the reader stands on and returns at its end tag. The other two
// list readers work the same way, which lets readRootChildren go straight on to the next sibling.
bool readSetUp(QXmlStreamReader& xml, ParsedRecord& parsed) {
    while (xml.readNextStartElement()) {
        if (isElement(xml, QLatin1String("sstn"))) {
            CXCCStone stone;
            // Taken before skipCurrentElement below moves the reader on, as the attributes belong
            // to the current start tag.
            const QXmlStreamAttributes attributes = xml.attributes();
            if (!readSquare(attributes, QLatin1String("cdnt"), stone.c_pos) ||
                !readInteger(attributes, QLatin1String("color"), stone.c_col) ||
                !readInteger(attributes, QLatin1String("type"), stone.c_type))
                return false;
            parsed.stones.append(stone);
        }
        // Moves to the end tag of this child, whether it was used or unknown; without it the next
        // readNextStartElement would descend into the child.
        xml.skipCurrentElement();
    }
    // The loop ends in the same way at the closing tag and at an XML error, so the error has to be
    // asked for separately.
    return !xml.hasError();
}

bool readMarks(QXmlStreamReader& xml, ParsedRecord& parsed) {
    while (xml.readNextStartElement()) {
        if (isElement(xml, QLatin1String("admk"))) {
            KXCC_MARK mark;  // each mark starts from the defaults, never from the previous one
            const QXmlStreamAttributes attributes = xml.attributes();
            if (!readSquare(attributes, QLatin1String("mkpos"), mark.mk_pos)) return false;
            // A mark without a value is still accepted here; get_SaveQiPuString drops such marks
            // when writing.
            mark.mk_val = findAttribute(attributes, QLatin1String("mkval")).value_or(QString());
            parsed.marks.append(mark);
        }
        xml.skipCurrentElement();
    }
    return !xml.hasError();
}

bool readSteps(QXmlStreamReader& xml, ParsedRecord& parsed) {
    while (xml.readNextStartElement()) {
        if (!isElement(xml, QLatin1String("step"))) {
            xml.skipCurrentElement();
            continue;
        }
        CXCCMovPs move;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!readSquare(attributes, QLatin1String("prev"), move.src_pos) ||
            !readSquare(attributes, QLatin1String("next"), move.dst_pos))
            return false;
        // The element's text is the comment on the move. This call also consumes the end tag, so
        // unlike the other branch no skipCurrentElement may follow: it would swallow the rest of
        // the list.
        move.stp_note = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        parsed.moves.append(move);
    }
    return !xml.hasError();
}

// Sorts the root's children into the three lists and takes every other element as a header text.
// After readElementText the reader stands on an end tag of the same name, so the header key comes
// out the same whichever argument of the insert is evaluated first.
bool readRootChildren(QXmlStreamReader& xml, ParsedRecord& parsed) {
    while (xml.readNextStartElement()) {
        bool ok = true;
        if (isElement(xml, QLatin1String("addst")))
            ok = readSetUp(xml, parsed);
        else if (isElement(xml, QLatin1String("addmark")))
            ok = readMarks(xml, parsed);
        else if (isElement(xml, QLatin1String("steplist")))
            ok = readSteps(xml, parsed);
        else
            parsed.headers.insert(xml.name().toString().toLower(),
                                  xml.readElementText(QXmlStreamReader::IncludeChildElements));
        if (!ok || xml.hasError()) return false;
    }
    return !xml.hasError();
}

// Tells whether the whole text is a 32-bit integer. On failure value keeps what it held, and
// callers that need only the answer pass nullptr.
bool isInteger(const QString& text, qint32* value) {
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    if (ok && value) *value = v;
    return ok;
}

// A result code as stored in game_result, the key of its display text, and the number
// get_GMBKResultInteger returns for black.
struct ResultCode {
    const char* code;
    const char* textKey;
    // From the table, 1 is a win for black and 3 goes with the standoff codes. 2 covers red's wins
    // but also NOUSE and REVOKE, so it does not by itself prove that black lost.
    qint32 blackResult;
};

const std::array<ResultCode, 17> kResultCodes{{
    {"NOUSE", "MSG_GAMINGNOTVLD", 2},
    {"REVOKE", "MSG_GAMINGNOTVLD", 2},
    {"ST", "MSG_GAMESTANDOFF", 3},
    {"SJT", "MSG_NTMNGSTANDOFF", 3},
    {"SEQ", "MSG_CGMRULESEQ", 3},
    {"RL+", "MSG_GMOVRDW_L", 2},
    {"RM+", "MSG_GMOVRDW_M", 2},
    {"RT+", "MSG_GMOVRDW_T", 2},
    {"RR+", "MSG_GMOVRDW_R", 2},
    {"RJ+", "MSG_GMOVRDW_J", 2},
    {"RE+", "MSG_GMOVESC_RW", 2},
    {"RL-", "MSG_GMOVRDF_L", 1},
    {"RM-", "MSG_GMOVRDF_M", 1},
    {"RT-", "MSG_GMOVRDF_T", 1},
    {"RR-", "MSG_GMOVRDF_R", 1},
    {"RJ-", "MSG_GMOVRDF_J", 1},
    // A red escape is black's win like the other red losses (2 would list it
    // as black's loss).
    {"RE-", "MSG_GMOVESC_BW", 1},
}};

// Letter case is ignored, so "rl+" finds "RL+". Gives nullptr for free text, which game_result may
// also hold.
const ResultCode* findResultCode(const QString& code) {
    for (const ResultCode& entry : kResultCodes)
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0) return &entry;
    return nullptr;
}

// The date-time text with blanks, "-" and ":" removed.
QString trimDtStr(const QString& text) {
    // "2024-03-05 10:20:30" becomes "20240305102030", which leaves no colon in the file name built
    // from it.
    QString out;
    for (const QChar c : text)
        if (c != u' ' && c != u'-' && c != u':') out += c;
    return out;
}

}  // namespace

// Pointers to members rather than values, so this one constant serves all records when the shared
// header helpers fill in red's fields.
const TKXChsRecordFirstSide<TKXCCQiPu> TKXCCQiPu::kFirstSide{&TKXCCQiPu::game_red, &TKXCCQiPu::game_redlevel};

// Only the address of texts is kept, so the dictionary must outlive the record and its copies. An
// empty levelName is allowed; levelText then uses the shared level names.
TKXCCQiPu::TKXCCQiPu(const platform::LanguageTexts& texts, LevelName levelName)
    : texts_(&texts), levelName_(std::move(levelName)) {}

// Empties everything that comes from a record. The dictionary and the level function belong to the
// object and stay.
void TKXCCQiPu::initial_sgf() {
    for (const Header& header : kHeaders) (this->*header.field).clear();
    add_stones.clear();
    add_marks.clear();
    stone_id.clear();
    qipu_cont.clear();
}

void TKXCCQiPu::removeLastStep() {
    // QList::removeLast must not be called on an empty list, so undoing past the first move does
    // nothing.
    if (!stone_id.isEmpty()) stone_id.removeLast();
}

void TKXCCQiPu::set_QiPuRuleInfo(const TKXCChsGameRuleInfo* rule) { setRecordRule(*this, rule); }

void TKXCCQiPu::set_QiPuAttrInfo(const TKXCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                                 const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                                 const QString& gmbklv, const QString& gmovrst, const QString& qptxtnote) {
    // Each inner pair gives red before black, in line with kFirstSide naming red's fields as the
    // first side.
    setRecordHeader(*this, kFirstSide, rf, {gmdt, gmlc, {gmrdnk, gmbknk}, {gmrdlv, gmbklv}, gmovrst, qptxtnote});
}

void TKXCCQiPu::set_QiPuAttrInfo(const TKXCCQiPu& qpobj) {
    set_QiPuBaseInfo(qpobj);
    add_stones = qpobj.add_stones;
    add_marks = qpobj.add_marks;
    stone_id = qpobj.stone_id;
}

// texts_ and levelName_ are not copied, so this record goes on using its own dictionary for the
// copied content.
void TKXCCQiPu::set_QiPuBaseInfo(const TKXCCQiPu& qpobj) {
    qipu_cont = qpobj.qipu_cont;
    for (const Header& header : kHeaders) this->*header.field = qpobj.*header.field;
}

// ---- reading ------------------------------------------------------------------

qint32 TKXCCQiPu::loadFromFile(const QString& fileName) {
    const platform::BoundedRead read = platform::readBoundedFile(fileName, kMaxRecordSize);
    if (!read.ok() || read.bytes.size() <= 9) return kMalformed;
    // Cleared only after the bytes have been read: a file that cannot be read, or has nine bytes
    // or fewer, leaves the record untouched, while text that then fails to parse leaves it empty.
    initial_sgf();
    return loadFromString(platform::decodeLegacyText(read.bytes), true);
}

// With fromFile set the caller must have cleared the record already, as loadFromFile does, because
// the lists at the end are appended to and would otherwise keep the earlier moves.
qint32 TKXCCQiPu::loadFromString(const QString& text, bool fromFile) {
    if (!fromFile) initial_sgf();
    // Counted in UTF-16 units here, whereas loadFromFile applies the same limit to bytes.
    if (text.size() > kMaxRecordSize) return kMalformed;
    // The byte-order mark is hidden from the parser alone; qipu_cont later stores the text as it
    // was passed in.
    QXmlStreamReader xml(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text);
    if (!xml.readNextStartElement()) return kMalformed;

    const QXmlStreamAttributes rootAttributes = xml.attributes();
    // The type is the value of the root's first attribute, whatever that is called, and the root's
    // own name is not checked. A root without attributes ends up as kOtherRecord.
    const QString type = rootAttributes.isEmpty() ? QString() : rootAttributes.first().value().toString();
    qint32 result = kLoaded;
    if (type == QLatin1String("2"))
        result = kIChessRecord;
    else if (type != QLatin1String("1"))
        result = kOtherRecord;

    ParsedRecord parsed;
    if (result == kLoaded) {
        if (!readRootChildren(xml, parsed)) return kMalformed;
    } else {
        // Records of another type are still read to their end, so a broken one is reported as
        // kMalformed rather than by its type.
        xml.skipCurrentElement();
    }
    // The rest of the text must be well-formed too.
    while (!xml.atEnd()) xml.readNext();
    if (xml.hasError()) return kMalformed;
    if (result != kLoaded) return result;

    // Nothing can fail from here on, which is why the fields are first touched at this point. A
    // header absent from the text leaves its field as the clearing left it.
    for (const Header& header : kHeaders) {
        const auto found = parsed.headers.constFind(QLatin1String(header.element));
        if (found != parsed.headers.constEnd()) this->*header.field = *found;
    }
    add_stones.append(parsed.stones);
    add_marks.append(parsed.marks);
    stone_id.append(parsed.moves);
    qipu_cont = text;
    return kLoaded;
}

// ---- writing ------------------------------------------------------------------

QString TKXCCQiPu::get_SaveQiPuString() const {
    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + kLineEnd;
    // type must stay the first attribute, since loadFromString looks at the first one and accepts
    // only "1".
    out += QStringLiteral("<qipu type=\"1\">") + kLineEnd;
    for (const Header& header : kHeaders) {
        const QString& value = this->*header.field;
        if (header.field == &TKXCCQiPu::qp_note && value.isEmpty()) continue;
        out += headerLine(header.element, value);
    }
    if (!add_stones.isEmpty()) {
        out += QStringLiteral("<addst>") + kLineEnd;
        for (const CXCCStone& stone : add_stones) {
            // Digits for colour and type go through attribute as text; a stone off the board is
            // written without "cdnt" and gets its default square when read back.
            out += QStringLiteral("  <sstn") + squareAttribute("cdnt", stone.c_pos) +
                   attribute("color", QString::number(stone.c_col)) + attribute("type", QString::number(stone.c_type)) +
                   QStringLiteral("  />") + kLineEnd;
        }
        out += QStringLiteral("</addst>") + kLineEnd;
    }
    if (!add_marks.isEmpty()) {
        // The enclosing pair appears even when all marks are skipped below, and reads back as an
        // empty list.
        out += QStringLiteral("<addmark>") + kLineEnd;
        for (const KXCC_MARK& mark : add_marks) {
            // Marks without text, or off the board, are left out.
            if (mark.mk_val.isEmpty() || !squareText(mark.mk_pos)) continue;
            out += QStringLiteral("  <admk") + squareAttribute("mkpos", mark.mk_pos) +
                   attribute("mkval", firstCharacter(mark.mk_val)) + QStringLiteral(" />") + kLineEnd;
        }
        out += QStringLiteral("</addmark>") + kLineEnd;
    }
    if (!stone_id.isEmpty()) {
        out += QStringLiteral("<steplist>") + kLineEnd;
        for (const CXCCMovPs& move : stone_id) {
            out += QStringLiteral("  <step") + squareAttribute("prev", move.src_pos) +
                   squareAttribute("next", move.dst_pos);
            // A move without a comment is closed at once; both forms read back alike, the short
            // one with an empty stp_note.
            if (move.stp_note.isEmpty())
                out += QStringLiteral(" />");
            else
                out += u'>' + platform::escapeXml(move.stp_note, false) + QStringLiteral("</step>");
            out += kLineEnd;
        }
        out += QStringLiteral("</steplist>") + kLineEnd;
    }
    out += QStringLiteral("</qipu>");
    return out;
}

QByteArray TKXCCQiPu::get_SaveQiPuBytes() const {
    // The mark is added to the bytes and not to the string, so the string can be handed on as
    // plain record text.
    return QByteArrayLiteral("\xEF\xBB\xBF") + get_SaveQiPuString().toUtf8();
}

bool TKXCCQiPu::writeToFile(const QString& path, QString* error) const {
    return platform::saveFileAtomically(path, get_SaveQiPuBytes(), error);
}

QString TKXCCQiPu::saveToChosenFile(const QString& chosenPath, QString* error) const {
    const QFileInfo chosen(chosenPath);
    // completeBaseName drops only the last suffix: "a.b.ccf" gives "a.b". The extension is added
    // again below, so the file ends in ".ccf" whatever suffix was typed.
    const QString name = platform::sanitizeFileName(chosen.completeBaseName(), proposedFileName().chopped(4));
    const QString folder = chosen.absolutePath();
    // Unlike saveToFile, this does not create the folder: the path came from the user.
    if (!QFileInfo(folder).isDir()) {
        if (error) *error = folder;  // the folder that is missing
        return QString();
    }
    const QString path = platform::uniqueFilePath(folder, name + kExtension);
    return writeToFile(path, error) ? path : QString();
}

// Text that is no number is shown as it stands. A number goes to levelName_ when one was given,
// since calling an empty std::function would throw.
QString TKXCCQiPu::levelText(const QString& level) const {
    qint32 value = 0;
    if (!isInteger(level, &value)) return level;
    return levelName_ ? levelName_(value) : platform::model::levelNameOfText(kChessTypeCChess, level);
}

// Builds red, "vs", black and the tail, with no separator of its own before the tail. Both
// file-naming methods use it and differ only in the date they append.
QString TKXCCQiPu::playersFileStem(const QString& tail) const {
    using platform::model::nickWithLevelInFileName;
    const QString stem = nickWithLevelInFileName(game_red, levelText(game_redlevel)) + QStringLiteral("vs") +
                         nickWithLevelInFileName(game_black, levelText(game_blacklevel)) + tail;
    return platform::sanitizeFileName(stem, QStringLiteral("record"));
}

QString TKXCCQiPu::saveToFile(const QString& recordsFolder, const QDate& utcToday, QString* error) const {
    // The month is not padded, so a day in March 2024 goes to "2024-3".
    const QString monthFolder = QStringLiteral("%1-%2").arg(utcToday.year()).arg(utcToday.month());
    const QString folder = QDir(recordsFolder).filePath(monthFolder);
    // mkpath makes the missing parent folders as well and also succeeds when the folder exists.
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return QString();
    }
    const QString path = QDir(folder).filePath(playersFileStem(trimDtStr(game_datetime)) + kExtension);
    return writeToFile(path, error) ? path : QString();
}

bool TKXCCQiPu::hasContentToSave() const {
    // Header texts alone do not count as content: there must be a stone, a mark or a move.
    if (add_stones.isEmpty() && add_marks.isEmpty() && stone_id.isEmpty()) return false;
    return get_SaveQiPuString().size() > 9;
}

QString TKXCCQiPu::proposedFileName() const { return playersFileStem(get_QPDate()) + kExtension; }

// ---- display texts --------------------------------------------------------------

QString TKXCCQiPu::get_GameOverString(const QString& code, const platform::LanguageTexts& texts) {
    const ResultCode* entry = findResultCode(code);
    // A result outside the table is returned unchanged, so free text in game_result still shows.
    return entry ? texts.text(QLatin1String(entry->textKey)) : code;
}

qint32 TKXCCQiPu::get_GMBKResultInteger(const QString& code) {
    const ResultCode* entry = findResultCode(code);
    return entry ? entry->blackResult : 2;
}

QString TKXCCQiPu::get_GMTypeString(qint32 gameType, const platform::LanguageTexts& texts) {
    static const QHash<qint32, QString> keys{
        {1, QStringLiteral("GAME_TPCONT")},     {2, QStringLiteral("GAME_TPFDSP")},
        {3, QStringLiteral("ZKCNT_DBUSSCR")},   {11, QStringLiteral("ZKCNT_SCRCTCAP")},
        {12, QStringLiteral("ZKCNT_JSCTCAP")},  {13, QStringLiteral("ZKCNT_PSCAP")},
        {14, QStringLiteral("ZKCNT_PSUNTCAP")}, {15, QStringLiteral("ZKCNT_JSCAP")},
        {16, QStringLiteral("ZKCNT_JSUNTCAP")}, {20, QStringLiteral("ZKCSMCT_TP_GENRALCAP")},
    };
    // A number that is not in the table gives an empty text, not the number itself.
    const auto key = keys.constFind(gameType);
    return key == keys.constEnd() ? QString() : texts.text(*key);
}

QString TKXCCQiPu::get_QPDate() const {
    // Five characters or fewer are not taken as a date. From "2024-03-05 10:20" the part before
    // the blank, "2024-03-05", is returned.
    if (game_datetime.size() <= 5) return QString();
    const qsizetype blank = game_datetime.indexOf(u' ');
    return blank < 0 ? game_datetime : game_datetime.left(blank);
}

QString TKXCCQiPu::timeLine() const {
    qint32 seconds = 0;
    if (!isInteger(game_alltime, &seconds)) return QString();
    return platform::baseTimeCaption(*texts_, seconds);
}

// Gives an empty text when the step time is not an integer; the two list builders still add it as
// a line.
QString TKXCCQiPu::stepLine() const {
    qint32 seconds = 0;
    if (!isInteger(game_steptime, &seconds)) return QString();
    return texts_->text(QStringLiteral("GAME_ONESTEPADSEC")) + QStringLiteral(" : ") + QString::number(seconds);
}

// The order is red, black, game type, date, base time, step time and result. The base time line is
// left out when it is not an integer, so later lines have no fixed index.
QStringList TKXCCQiPu::get_QPInfoShowStrList() const {
    const platform::LanguageTexts& texts = *texts_;
    const QString sep = QStringLiteral(" : ");
    QStringList lines;
    lines << texts.text(QStringLiteral("GAME_RED")) + sep + game_red + QStringLiteral("( ") + levelText(game_redlevel) +
                 QStringLiteral(" )");
    lines << texts.text(QStringLiteral("GAME_BLACK")) + sep + game_black + QStringLiteral("( ") +
                 levelText(game_blacklevel) + QStringLiteral(" )");
    qint32 gameType = 0;
    lines << (isInteger(game_name, &gameType) ? get_GMTypeString(gameType, texts) : game_name);
    lines << texts.text(QStringLiteral("CAP_SGFDATE")) + sep + game_datetime;
    if (isInteger(game_alltime, nullptr)) lines << timeLine();
    lines << stepLine();
    lines << texts.text(QStringLiteral("CAP_SGFRESULT")) + sep + get_GameOverString(game_result, texts);
    return lines;
}

// Follows the order of the full list without most captions. Here the game type is matched as exact
// text, and anything but "1" or "2" gets one general caption.
QStringList TKXCCQiPu::get_QPInfoShowStrListSimple() const {
    const platform::LanguageTexts& texts = *texts_;
    QStringList lines;
    lines << game_red + QStringLiteral("( ") + levelText(game_redlevel) + QStringLiteral(" )");
    lines << game_black + QStringLiteral("( ") + levelText(game_blacklevel) + QStringLiteral(" )");
    if (game_name == QLatin1String("1"))
        lines << texts.text(QStringLiteral("GAME_TPCONT"));
    else if (game_name == QLatin1String("2"))
        lines << texts.text(QStringLiteral("GAME_TPFDSP"));
    else
        lines << texts.text(QStringLiteral("ZKCNT_TBCAP_GMALL"));
    lines << game_datetime;
    if (isInteger(game_alltime, nullptr)) lines << timeLine();
    lines << stepLine();
    lines << get_GameOverString(game_result, texts);
    return lines;
}

}  // namespace cchess
