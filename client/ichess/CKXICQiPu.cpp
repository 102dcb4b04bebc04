/*
 * Reads a chess record from XML, writes it back and turns its fields into texts for display.
 * loadFromFile decodes the bytes and passes them to loadFromString, which checks the whole
 * document and then lets RecordReader fill the lists and head fields. get_SaveQiPuString writes
 * the same elements, so a change to either side needs its match in the other. The saving methods
 * wrap that text in a file, or write PGN when the name asks for it. Result codes go through one
 * table, shared by the display texts, the PGN result and black's outcome.
 */
#include "CKXICQiPu.h"

#include "client/ichess/core/CKXIChsGameRuleInfo.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/PlayerLevelText.h"
#include "platform/BoundedFile.h"
#include "platform/LanguageTexts.h"
#include "platform/LegacyText.h"
#include "platform/SaveFile.h"
#include "platform/TextSafety.h"

#include <QDir>
#include <QXmlStreamReader>

#include <iterator>
#include <optional>

namespace ichess {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QString kCrLf = QStringLiteral("\r\n");

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// There is no separator, so each coordinate must be one digit: (4, 6) becomes "46", which
// trs_PosStrToPt splits again. An off-board (-1, -1) would give "-1-1", which it rejects for its
// length.
QString squareText(const QPoint& p) { return QString::number(p.x()) + QString::number(p.y()); }

// Two decimal digits, x then y.
bool trs_PosStrToPt(QStringView text, QPoint& out) {
    if (text.size() != 2 || !text[0].isDigit() || !text[1].isDigit()) return false;
    // isDigit also accepts digits of other scripts, whose codes lie above '9' and would give large
    // numbers when '0' is subtracted.
    if (text[0].unicode() > u'9' || text[1].unicode() > u'9') return false;
    out = QPoint(text[0].unicode() - u'0', text[1].unicode() - u'0');
    return true;
}

// The first match wins, whatever its case. The returned view points into attrs, so attrs has to
// outlive it; nullopt tells a missing attribute from an empty one.
std::optional<QStringView> attribute(const QXmlStreamAttributes& attrs, QLatin1String name) {
    for (const QXmlStreamAttribute& a : attrs) {
        if (a.name().compare(name, Qt::CaseInsensitive) == 0) return a.value();
    }
    return std::nullopt;
}

bool squareAttribute(const QXmlStreamAttributes& attrs, QLatin1String name, QPoint& out) {
    const auto v = attribute(attrs, name);
    return v && trs_PosStrToPt(*v, out);
}

bool intAttribute(const QXmlStreamAttributes& attrs, QLatin1String name, qint32& out) {
    const auto v = attribute(attrs, name);
    if (!v) return false;
    bool ok = false;
    // toInt stores 0 when it fails, so out may only be used after a true result.
    out = v->toInt(&ok);
    return ok;
}

QString headLine(const char* tag, const QString& value) {
    const QLatin1String name(tag);
    return u'<' + name + u'>' + platform::escapeXml(value, false) + QLatin1String("</") + name + u'>' + kCrLf;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QString why;
    if (!platform::saveFileAtomically(path, bytes, &why))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, why));
    return true;
}

// What each record result code means: its text key, black's outcome and the PGN result.
struct ResultCode {
    const char* code;
    const char* key;
    qint32 blackOutcome;
    qint32 pgnResult;
};

// The two numbers are independent scales: "NOUSE" and "WM+" share 2 for black's outcome but have
// -1 and 1 as PGN result. Neither can be worked out from the other, so a new code needs both.
constexpr ResultCode kResultCodes[] = {
    {"NOUSE", "MSG_GAMINGNOTVLD", 2, -1}, {"REVOKE", "MSG_GAMINGNOTVLD", 2, -1},  {"ST", "MSG_GAMESTANDOFF", 3, 3},
    {"WH+", "MSG_GMOVBIHE_W", 3, 3},      {"WH-", "MSG_GMOVBIHE_B", 3, 3},        {"WL+", "MSG_GMOVWTW_L", 2, 1},
    {"WM+", "MSG_GMOVWTW_M", 2, 1},       {"WT+", "MSG_GMOVWTW_T", 2, 1},         {"WE+", "MSG_GMOVESC_WW", 2, 1},
    {"WR+", "MSG_GMOVWTW_R", 2, 1},       {"WJ+", "MSG_NTMNGBLACKMIDLOSS", 2, 1}, {"WL-", "MSG_GMOVWTF_L", 1, 2},
    {"WM-", "MSG_GMOVWTF_M", 1, 2},       {"WT-", "MSG_GMOVWTF_T", 1, 2},         {"WE-", "MSG_GMOVESC_BW", 2, 2},
    {"WR-", "MSG_GMOVWTF_R", 1, 2},       {"WJ-", "MSG_NTMNGBLACKMIDWIN", 1, 2},  {"SJT", "MSG_NTMNGSTANDOFF", 3, 3},
    {"SEQ", "MSG_CGMRULESEQ", 3, 3},
};

const ResultCode* findResultCode(const QString& code) {
    // Upper-casing the input lets "wm+" find "WM+". The whole code must match, and an unknown one
    // gives null, for which each caller has its own fallback.
    const QString upper = code.toUpper();
    for (const ResultCode& r : kResultCodes) {
        if (upper == QLatin1String(r.code)) return &r;
    }
    return nullptr;
}

QString trimDtStr(QString text) {
    text.remove(u' ');
    text.remove(u'-');
    text.remove(u':');
    return text;
}

// Reads one record XML document that is already known to be well-formed.
class RecordReader {
public:
    RecordReader(TKXICQiPu& record, QXmlStreamReader& xml) : record_(record), xml_(xml) {}

    // Expects the reader to stand on the root's start tag. Each branch has to use up its element
    // to the end tag, or the loop would take its children for sections. Sections may come in any
    // order, and a repeated list section adds to the list. Items read before a malformed one stay
    // in record_.
    qint32 readChildren(QString* error) {
        while (xml_.readNextStartElement()) {
            const QString name = xml_.name().toString().toLower();
            bool ok = true;
            if (name == QLatin1String("addst"))
                ok = readItems(QLatin1String("sstn"), [this] { return readStone(); });
            else if (name == QLatin1String("addmark"))
                ok = readItems(QLatin1String("admk"), [this] { return readMark(); });
            else if (name == QLatin1String("steplist"))
                ok = readItems(QLatin1String("step"), [this] { return readStep(); });
            else
                readHead(name);
            if (!ok) {
                fail(error, QStringLiteral("malformed <%1> at line %2").arg(name).arg(xml_.lineNumber()));
                return -1;
            }
        }
        return 1;
    }

private:
    // readItem is called on the start tag and must leave the reader on the matching end tag when
    // it succeeds. Elements with other names are skipped whole, so extra ones are allowed.
    template <typename ReadItem>
    bool readItems(QLatin1String itemName, ReadItem readItem) {
        while (xml_.readNextStartElement()) {
            if (xml_.name().compare(itemName, Qt::CaseInsensitive) != 0) {
                xml_.skipCurrentElement();
                continue;
            }
            if (!readItem()) return false;
        }
        return true;
    }

    bool readStone() {
        const QXmlStreamAttributes attrs = xml_.attributes();
        KXIC_Stone st;
        if (!squareAttribute(attrs, QLatin1String("cdnt"), st.c_pos) ||
            !intAttribute(attrs, QLatin1String("color"), st.c_col) ||
            !intAttribute(attrs, QLatin1String("type"), st.c_type))
            return false;
        xml_.skipCurrentElement();
        record_.add_stones.append(st);
        return true;
    }

    bool readMark() {
        const QXmlStreamAttributes attrs = xml_.attributes();
        KXIC_MARK mk;
        if (!squareAttribute(attrs, QLatin1String("mkpos"), mk.mk_pos)) return false;
        if (const auto v = attribute(attrs, QLatin1String("mkval"))) mk.mk_val = v->toString();
        xml_.skipCurrentElement();
        record_.add_marks.append(mk);
        return true;
    }

    bool readStep() {
        const QXmlStreamAttributes attrs = xml_.attributes();
        KXIC_MOVPOS mv;
        if (!squareAttribute(attrs, QLatin1String("prev"), mv.src_pos) ||
            !squareAttribute(attrs, QLatin1String("next"), mv.dst_pos) ||
            !intAttribute(attrs, QLatin1String("pwchg"), mv.pwn_chg))
            return false;
        // A promotion is either KXIC_PROMOTE_NONE or within the closed range from queen to bishop;
        // anything else makes the whole load fail.
        if (mv.pwn_chg != KXIC_PROMOTE_NONE && (mv.pwn_chg < KXIC_PROMOTE_QUEEN || mv.pwn_chg > KXIC_PROMOTE_BISHOP))
            return false;
        // The element's text is the note. This also moves the reader to the end tag, so no
        // skipCurrentElement is needed here.
        mv.stp_note = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
        record_.stone_id.append(mv);
        return true;
    }

    void readHead(const QString& name) {
        // fields and names run in parallel, so entries must be added at the same place in both.
        QString* const fields[] = {&record_.game_name,       &record_.game_datetime,   &record_.game_location,
                                   &record_.game_alltime,    &record_.game_steptime,   &record_.game_sectime,
                                   &record_.game_white,      &record_.game_whitelevel, &record_.game_black,
                                   &record_.game_blacklevel, &record_.game_result,     &record_.qp_note};
        static const char* const names[] = {"gmname",  "gmdatetime", "gmlocation", "totaltime",  "steptime", "sectime",
                                            "whiteid", "whitelevel", "blackid",    "blacklevel", "result",   "sccnote"};
        // Read before the lookup so that an unknown element is used up too. If a name occurs
        // twice, the later value wins.
        const QString value = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
        for (size_t i = 0; i < std::size(names); ++i) {
            if (name == QLatin1String(names[i])) *fields[i] = value;
        }
    }

    TKXICQiPu& record_;
    QXmlStreamReader& xml_;
};

}  // namespace

// White is the first side, which is why set_QiPuAttrInfo puts white's name and level first in each
// pair.
const TKXChsRecordFirstSide<TKXICQiPu> TKXICQiPu::kFirstSide{&TKXICQiPu::game_white, &TKXICQiPu::game_whitelevel};

// texts is not owned and must outlive the record and its copies; it may be null, and then text()
// gives empty strings.
TKXICQiPu::TKXICQiPu(const platform::LanguageTexts* texts, LevelTextFunction levelText)
    : texts_(texts), levelText_(std::move(levelText)) {}

QString TKXICQiPu::text(const char* key) const { return texts_ ? texts_->text(QLatin1String(key)) : QString(); }

// ---------------------------------------------------------------- content

void TKXICQiPu::initial_sgf() {
    stone_id.clear();
    add_stones.clear();
    add_marks.clear();
    for (QString* f :
         {&game_name, &game_datetime, &game_location, &game_alltime, &game_steptime, &game_sectime, &game_black,
          &game_blacklevel, &game_white, &game_whitelevel, &game_result, &qp_note, &qipu_cont})
        f->clear();
}

void TKXICQiPu::removeLastStep() {
    if (!stone_id.isEmpty()) stone_id.removeLast();
}

void TKXICQiPu::set_QiPuRuleInfo(const TKXIChsGameRuleInfo* rf) { setRecordRule(*this, rf); }

void TKXICQiPu::set_QiPuAttrInfo(const TKXIChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                                 const QString& gmwtnk, const QString& gmwtlv, const QString& gmbknk,
                                 const QString& gmbklv, const QString& gmovrst, const QString& qptxtnote) {
    setRecordHeader(*this, kFirstSide, rf, {gmdt, gmlc, {gmwtnk, gmbknk}, {gmwtlv, gmbklv}, gmovrst, qptxtnote});
}

void TKXICQiPu::set_QiPuAttrInfo(const TKXICQiPu* qpobj) {
    if (!qpobj) return;
    set_QiPuBaseInfo(qpobj);
    add_stones = qpobj->add_stones;
    add_marks = qpobj->add_marks;
    stone_id = qpobj->stone_id;
}

void TKXICQiPu::set_QiPuBaseInfo(const TKXICQiPu* qpobj) {
    if (!qpobj) return;
    // This is the text as it was loaded. Saving does not use it but builds new text from the
    // fields and lists.
    qipu_cont = qpobj->qipu_cont;
    game_name = qpobj->game_name;
    game_datetime = qpobj->game_datetime;
    game_location = qpobj->game_location;
    game_alltime = qpobj->game_alltime;
    game_steptime = qpobj->game_steptime;
    game_sectime = qpobj->game_sectime;
    game_black = qpobj->game_black;
    game_blacklevel = qpobj->game_blacklevel;
    game_white = qpobj->game_white;
    game_whitelevel = qpobj->game_whitelevel;
    game_result = qpobj->game_result;
    qp_note = qpobj->qp_note;
}

// ---------------------------------------------------------------- reading

qint32 TKXICQiPu::loadFromFile(const QString& filname, QString* error) {
    const platform::BoundedRead read = platform::readBoundedFile(filname, TKXICQiPu::kMaxRecordBytes);
    if (read.status == platform::BoundedRead::Status::TooLarge) {
        fail(error, QStringLiteral("%1 is too large for a record").arg(filname));
        return -1;
    }
    if (!read.ok()) {
        fail(error, QStringLiteral("cannot read %1: %2").arg(filname, read.error));
        return -1;
    }
    const QByteArray& bytes = read.bytes;
    if (bytes.size() <= 9) {
        fail(error, QStringLiteral("%1 is too short for a record").arg(filname));
        return -1;
    }
    // Cleared only now, so a file that cannot be read or is too short leaves the record unchanged.
    // Passing true below keeps loadFromString from clearing a second time.
    initial_sgf();
    const qint32 r = loadFromString(platform::decodeLegacyText(bytes), true, error);
    // The separate codes for a wrong record type, -2 and -3, become -1 here; only the error text
    // still tells them apart.
    return r == 1 ? 1 : -1;
}

qint32 TKXICQiPu::loadFromString(const QString& filecont, bool fromfile, QString* error) {
    // Clearing comes before the checks, so a refused text leaves the record empty apart from
    // qipu_cont.
    if (!fromfile) initial_sgf();
    qipu_cont = filecont;
    if (filecont.size() > TKXICQiPu::kMaxRecordBytes) {
        fail(error, QStringLiteral("record text too large"));
        return -1;
    }
    // The whole document must be well-formed before anything is taken from it.
    {
        // readNextStartElement returns false for a broken document just as it does at an end tag,
        // and readChildren would then report success. Without this pass, a record cut off after
        // its tenth step would load as a ten-step game.
        QXmlStreamReader check(filecont);
        while (!check.atEnd()) check.readNext();
        if (check.hasError()) {
            fail(error, QStringLiteral("record is not well-formed XML (line %1): %2")
                            .arg(check.lineNumber())
                            .arg(check.errorString()));
            return -1;
        }
    }
    QXmlStreamReader xml(filecont);
    if (!xml.readNextStartElement()) {
        fail(error, QStringLiteral("record has no root element"));
        return -1;
    }
    const QXmlStreamAttributes rootAttrs = xml.attributes();
    // The type is the value of the root's first attribute, whatever that is called, so writers
    // must keep type="2" in front. A root without attributes counts as a wrong type.
    const QString type = rootAttrs.isEmpty() ? QString() : rootAttrs.first().value().toString();
    if (type != QLatin1String("2")) {
        fail(error, QStringLiteral("not an international chess record (type \"%1\")").arg(type));
        // Type "1" gives -2 and any other wrong type -3; text that cannot be parsed gives -1. All
        // are negative, which is what the study board's loaders test.
        return type == QLatin1String("1") ? -2 : -3;
    }
    return RecordReader(*this, xml).readChildren(error);
}

// ---------------------------------------------------------------- writing

QString TKXICQiPu::get_SaveQiPuString() const {
    // Head elements are written even when empty, except sccnote; empty lists are left out.
    // RecordReader treats a missing element like an empty one, since the record was cleared
    // before.
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + kCrLf;
    out += QLatin1String("<qipu type=\"2\">") + kCrLf;
    out += headLine("gmname", game_name);
    out += headLine("gmdatetime", game_datetime);
    out += headLine("gmlocation", game_location);
    out += headLine("totaltime", game_alltime);
    out += headLine("steptime", game_steptime);
    out += headLine("sectime", game_sectime);
    out += headLine("whiteid", game_white);
    out += headLine("whitelevel", game_whitelevel);
    out += headLine("blackid", game_black);
    out += headLine("blacklevel", game_blacklevel);
    out += headLine("result", game_result);
    if (!qp_note.isEmpty()) out += headLine("sccnote", qp_note);
    if (!add_stones.isEmpty()) {
        out += QLatin1String("<addst>") + kCrLf;
        for (const KXIC_Stone& st : add_stones) {
            out += QStringLiteral("  <sstn  cdnt=\"%1\"  color=\"%2\"  type=\"%3\"  />")
                       .arg(squareText(st.c_pos))
                       .arg(st.c_col)
                       .arg(st.c_type) +
                   kCrLf;
        }
        out += QLatin1String("</addst>") + kCrLf;
    }
    if (!add_marks.isEmpty()) {
        out += QLatin1String("<addmark>") + kCrLf;
        for (const KXIC_MARK& mk : add_marks) {
            if (mk.mk_val.isEmpty()) continue;
            // A mark keeps only its first character: "AB" is saved as "A". A character made of a
            // surrogate pair takes two units, and cutting it in half would leave text that UTF-8
            // cannot hold.
            const int firstLength = mk.mk_val.at(0).isHighSurrogate() && mk.mk_val.size() > 1 ? 2 : 1;
            out += QStringLiteral("  <admk  mkpos=\"%1\"  mkval=\"%2\" />")
                       .arg(squareText(mk.mk_pos), platform::escapeXml(mk.mk_val.left(firstLength), true)) +
                   kCrLf;
        }
        out += QLatin1String("</addmark>") + kCrLf;
    }
    if (!stone_id.isEmpty()) {
        out += QLatin1String("<steplist>") + kCrLf;
        for (const KXIC_MOVPOS& mv : stone_id) {
            out += QStringLiteral("  <step  prev=\"%1\"  next=\"%2\"  pwchg=\"%3\"")
                       .arg(squareText(mv.src_pos), squareText(mv.dst_pos))
                       .arg(mv.pwn_chg);
            if (mv.stp_note.isEmpty())
                out += QLatin1String(" />");
            else
                out += u'>' + platform::escapeXml(mv.stp_note, false) + QLatin1String("</step>");
            out += kCrLf;
        }
        out += QLatin1String("</steplist>") + kCrLf;
    }
    out += QLatin1String("</qipu>");
    return out;
}

// The byte order mark belongs to the file only; the string form used for diagrams goes without it.
QByteArray TKXICQiPu::recordFileBytes() const { return kUtf8Bom + get_SaveQiPuString().toUtf8(); }

QString TKXICQiPu::levelShown(const QString& level) const {
    bool ok = false;
    // A level that is not a number is taken as ready text. A numeric one goes through levelText_
    // if the owner gave one, else through the shared level names.
    const qint32 n = level.toInt(&ok);
    if (!ok) return level;
    return levelText_ ? levelText_(n) : platform::model::levelNameOfText(kChessTypeIChess, level);
}

QString TKXICQiPu::playersFileStem() const {
    using platform::model::nickWithLevelInFileName;
    return nickWithLevelInFileName(game_white, levelShown(game_whitelevel)) + QLatin1String("vs") +
           nickWithLevelInFileName(game_black, levelShown(game_blacklevel));
}

bool TKXICQiPu::saveToFile(const QString& recordsFolder, QString* savedPath, QString* error, const QDate& today) const {
    // One folder per month; the month is not padded, so March gives a name ending in "-3".
    const QString yearMonth = QStringLiteral("%1-%2").arg(today.year()).arg(today.month());
    const QString folder = QDir(recordsFolder).filePath(yearMonth);
    if (!QDir().mkpath(folder)) return fail(error, QStringLiteral("cannot create the folder %1").arg(folder));
    // The players and the date come from the record and may hold characters a file name cannot, so
    // the joined stem goes through sanitizeFileName; the extension is added afterwards and stays
    // intact.
    const QString name =
        platform::sanitizeFileName(playersFileStem() + trimDtStr(game_datetime), QStringLiteral("record")) +
        QLatin1String(".icf");
    const QString path = QDir(folder).filePath(name);
    if (!writeAtomically(path, recordFileBytes(), error)) return false;
    if (savedPath) *savedPath = path;
    return true;
}

bool TKXICQiPu::hasContentToSave() const {
    // Head fields do not count as content: a record with names and a result but no pieces, marks
    // or moves is refused.
    return !(add_stones.isEmpty() && add_marks.isEmpty() && stone_id.isEmpty()) && get_SaveQiPuString().size() > 9;
}

bool TKXICQiPu::refuseEmpty(QString* error) const {
    if (hasContentToSave()) return false;
    fail(error, text("ERR_NOSGFINFOTOSAVE"));
    return true;
}

QString TKXICQiPu::saveDialogFileName() const {
    return platform::sanitizeFileName(playersFileStem() + get_QPDate(), QStringLiteral("record"));
}

bool TKXICQiPu::saveToFileByNODate(const QString& path, QString* error) const {
    if (refuseEmpty(error)) return false;
    return writeAtomically(path, recordFileBytes(), error);
}

bool TKXICQiPu::saveToFile_AllFmt(const QString& path, QString* error) const {
    if (refuseEmpty(error)) return false;
    return writeAtomically(path, is_FilsSvFmt_Pgn(path) ? pgnFileBytes() : recordFileBytes(), error);
}

bool TKXICQiPu::is_FilsSvFmt_Pgn(const QString& fname) {
    return fname.endsWith(QLatin1String(".pgn"), Qt::CaseSensitive);
}

// ---------------------------------------------------------------- texts

QString TKXICQiPu::get_QPDate() const {
    // Up to five characters are too few for a date. Otherwise the part before the first blank is
    // taken, or the whole text if there is none.
    if (game_datetime.size() <= 5) return QString();
    const qsizetype blank = game_datetime.indexOf(u' ');
    return blank < 0 ? game_datetime : game_datetime.left(blank);
}

QString TKXICQiPu::get_QPSvStr_GmName() const {
    bool ok = false;
    const qint32 type = game_name.toInt(&ok);
    // game_name holds either a type number or a free title: "2" becomes the text for GAME_TPFDSP,
    // "Cup final" is shown as it is, and a number without a case gives an empty string.
    return ok ? get_GMTypeString(type) : game_name;
}

QString TKXICQiPu::get_QPSvStr_UsLev(const QString& uslev) const { return levelShown(uslev); }

QString TKXICQiPu::get_GMTypeString(qint32 gmtype) const {
    switch (gmtype) {
    case 1: return text("GAME_TPCONT");
    case 2: return text("GAME_TPFDSP");
    case 3: return text("ZKCNT_DBUSSCR");
    case 11: return text("ZKCNT_SCRCTCAP");
    case 12: return text("ZKCNT_JSCTCAP");
    case 13: return text("ZKCNT_PSCAP");
    case 14: return text("ZKCNT_PSUNTCAP");
    case 15: return text("ZKCNT_JSCAP");
    case 16: return text("ZKCNT_JSUNTCAP");
    case 20: return text("ZKCSMCT_TP_GENRALCAP");
    default: return QString();
    }
}

QString TKXICQiPu::get_GameOverString(const QString& ovstr) const {
    const ResultCode* r = findResultCode(ovstr);
    return r ? text(r->key) : ovstr;
}

qint32 TKXICQiPu::get_GMBKResultInteger(const QString& gmresult) {
    const ResultCode* r = findResultCode(gmresult);
    return r ? r->blackOutcome : 2;
}

void TKXICQiPu::appendClockLines(QStringList& lines) const {
    // The two clock fields are judged apart, and one that is not a number adds no line. The number
    // of lines in both info lists therefore varies, so lines after the date have no fixed index.
    bool ok = false;
    const qint32 t = game_alltime.toInt(&ok);
    if (ok) lines << (texts_ ? platform::baseTimeCaption(*texts_, t) : QString());
    const qint32 s = game_steptime.toInt(&ok);
    if (ok) lines << text("GAME_ONESTEPADSEC") + QLatin1String(" : ") + QString::number(s);
}

QStringList TKXICQiPu::get_QPInfoShowStrList() const {
    QStringList lines;
    lines << text("GAME_WHITE") + QLatin1String(" : ") + game_white + QLatin1String("( ") +
                 levelShown(game_whitelevel) + QLatin1String(" )");
    lines << text("GAME_BLACK") + QLatin1String(" : ") + game_black + QLatin1String("( ") +
                 levelShown(game_blacklevel) + QLatin1String(" )");
    lines << get_QPSvStr_GmName();
    lines << text("CAP_SGFDATE") + QLatin1String(" : ") + game_datetime;
    appendClockLines(lines);
    lines << text("CAP_SGFRESULT") + QLatin1String(" : ") + get_GameOverString(game_result);
    return lines;
}

QStringList TKXICQiPu::get_QPInfoShowStrListSimple() const {
    QStringList lines;
    lines << game_white + QLatin1String("( ") + levelShown(game_whitelevel) + QLatin1String(" )");
    lines << game_black + QLatin1String("( ") + levelShown(game_blacklevel) + QLatin1String(" )");
    if (game_name == QLatin1String("1"))
        lines << text("GAME_TPCONT");
    else if (game_name == QLatin1String("2"))
        lines << text("GAME_TPFDSP");
    else
        lines << text("ZKCNT_TBCAP_GMALL");
    lines << game_datetime;
    appendClockLines(lines);
    lines << get_GameOverString(game_result);
    return lines;
}

qint32 TKXICQiPu::get_PgnRstItVal(QString& pgnrstshow) const {
    // Covers an unknown or empty result: the raw text becomes the comment and KXIC_RST_NONE is
    // returned. For "WM+" it is replaced by the translated text and the result is 1.
    pgnrstshow = game_result.isEmpty() ? QString() : pgnComment(game_result);
    const ResultCode* r = findResultCode(game_result);
    if (!r) return KXIC_RST_NONE;
    pgnrstshow = pgnComment(text(r->key));
    return r->pgnResult;
}

}  // namespace ichess
