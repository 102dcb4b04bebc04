// Text splitting, line controls, chat commands, board codings, date and time texts.
#include "CKXGoUtils.h"

#include "platform/Clock.h"
#include "platform/LanguageTexts.h"

#include <QDateTime>
#include <QtEndian>
#include <QOperatingSystemVersion>

namespace {

const QString kLf = QStringLiteral("\n");
const QString kCrLf = QStringLiteral("\r\n");
const QString kCmdPrefix = QStringLiteral("///");
constexpr int kNoCommand = 0;

// The long time format of the clock texts.
const QString kLongTimeFormat = QStringLiteral("hh:mm:ss");

void addSplitLines(const QString& str, const QString& sep, TKXLinesControl& ctrl) {
    if (str.isEmpty()) return;
    for (const QString& part : TKXGoUtils::to_getStrLstBySplit(str, sep)) ctrl.addLine(part);
}

// isnostr comes back true when at least one line holds more than white space. The text then keeps
// its blank lines too; otherwise, or for a null control, the result is empty.
QString joinLines(const TKXLinesControl* ctrl, const QString& sep, bool& isnostr) {
    isnostr = false;
    if (!ctrl) return QString();
    const QStringList lines = ctrl->lines();
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            isnostr = true;
            break;
        }
    }
    return isnostr ? lines.join(sep) : QString();
}

// Tells a real 0 apart from text that is not a number; a value too large for int counts as not a
// number.
std::optional<int> toInt(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString twoDigits(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// Each point becomes "x,y,code;", so x 3, y 4, code 1 gives "3,4,1;". With asChar the code is
// written as its character, so 65 gives "3,4,A;".
QString pointListText(const QList<TKXGoPointCode>& items, bool asChar) {
    QString out;
    for (const TKXGoPointCode& p : items) {
        out += QString::number(p.pos_x) + u',' + QString::number(p.pos_y) + u',';
        out += asChar ? QString(QChar(static_cast<char16_t>(p.code))) : QString::number(p.code);
        out += u';';
    }
    return out;
}

// Reverses pointListText. The closing semicolon yields no extra part, because the splitter drops
// an empty tail.
std::optional<QList<TKXGoPointCode>> parsePointList(const QString& liststr, bool asChar) {
    if (liststr.isEmpty()) return std::nullopt;
    const QStringList parts = TKXGoUtils::to_getStrLstBySplit(liststr, QStringLiteral(";"));
    if (parts.isEmpty()) return std::nullopt;
    QList<TKXGoPointCode> out;
    for (const QString& part : parts) {
        const QStringList fields = TKXGoUtils::to_getStrLstBySplit(part, QStringLiteral(","));
        // A part without exactly three fields is skipped, while a bad number in a three-field part
        // rejects the whole list. "3,4,1;x;5,6,2;" gives two points, but "a,4,1;" gives nullopt.
        // If every part is skipped, the result is an empty list.
        if (fields.size() != 3) continue;
        const auto x = toInt(fields[0]);
        const auto y = toInt(fields[1]);
        if (!x || !y) return std::nullopt;
        TKXGoPointCode p{*x, *y, 0};
        if (asChar) {
            // Only the first UTF-16 unit of the label is kept.
            p.code = fields[2].isEmpty() ? 0 : fields[2].at(0).unicode();
        } else {
            const auto c = toInt(fields[2]);
            if (!c) return std::nullopt;
            p.code = *c;
        }
        out.append(p);
    }
    return out;
}

// Puts x in bits 16 to 23, y in bits 8 to 15 and the low value in bits 0 to 7: 3, 4, 1 gives
// 0x030401, or 197633. Just the low eight bits of each argument survive, and the top byte stays
// zero, so the result is never negative.
qint32 packPoint(int x, int y, int low) {
    return static_cast<qint32>(((static_cast<quint32>(x) & 0xFF) << 16) | ((static_cast<quint32>(y) & 0xFF) << 8) |
                               (static_cast<quint32>(low) & 0xFF));
}

// Reverses packPoint for values from 0 to 255: 197633 gives 3, 4, 1. A packed -1 comes back as
// 255.
std::array<quint8, 3> unpackPoint(qint32 msg) {
    const auto u = static_cast<quint32>(msg);
    return {static_cast<quint8>((u >> 16) & 0xFF), static_cast<quint8>((u >> 8) & 0xFF), static_cast<quint8>(u & 0xFF)};
}

QString dateText(const QDate& d) {
    return QString::number(d.year()) + u'-' + twoDigits(d.month()) + u'-' + twoDigits(d.day());
}

}  // namespace

// ---- splitting, joining, line controls ----

void TKXGoUtils::to_getStrBySplit(const QString& orgstr, const QString& splitchar, int& arsize, TKXGoDArray& res) {
    res = to_getStrLstBySplit(orgstr, splitchar);
    arsize = static_cast<int>(res.size());
}

// Empty parts at the start or in the middle are kept, but a separator at the very end adds none:
// "a,,b," gives "a", "" and "b". Text without the separator comes back whole, and empty text gives
// no parts.
QStringList TKXGoUtils::to_getStrLstBySplit(const QString& orgstr, const QString& splitchar) {
    QStringList parts;
    if (orgstr.isEmpty()) return parts;
    // An empty separator would match at the same position forever, so the loop below would never
    // end.
    if (splitchar.isEmpty()) return {orgstr};
    qsizetype p = orgstr.indexOf(splitchar);
    if (p < 0) return {orgstr};
    qsizetype start = 0;
    while (p >= 0) {
        parts.append(orgstr.mid(start, p - start));
        start = p + splitchar.size();
        p = orgstr.indexOf(splitchar, start);
    }
    if (start < orgstr.size()) parts.append(orgstr.mid(start));
    return parts;
}

QStringList TKXGoUtils::to_getStrLstBySplit(const QString& orgstr) { return to_getStrLstBySplit(orgstr, kLf); }

void TKXGoUtils::put_StringsToMemo(const QString& str, TKXLinesControl& memoctrl) {
    memoctrl.clearLines();
    addSplitLines(str, kLf, memoctrl);
}

void TKXGoUtils::add_StringsToMemo(const QString& str, TKXLinesControl& memoctrl) { addSplitLines(str, kLf, memoctrl); }

// Splits at CR LF, unlike the memo versions, so a lone line feed does not start a new line here.
void TKXGoUtils::put_StringsToRchEdit(const QString& str, TKXLinesControl& rchedtctrl) {
    rchedtctrl.clearLines();
    addSplitLines(str, kCrLf, rchedtctrl);
}

QString TKXGoUtils::get_MemoLinesString(const TKXLinesControl* memoctrl, bool& isnostr) {
    return joinLines(memoctrl, kCrLf, isnostr);
}

// Runs the lines together with nothing between them, where get_MemoLinesString puts CR LF.
QString TKXGoUtils::get_MemoLinesString2(const TKXLinesControl* memoctrl, bool& isnostr) {
    return joinLines(memoctrl, QString(), isnostr);
}

QString TKXGoUtils::get_RchEditLinesString(const TKXLinesControl* rchedtctrl, bool& isnostr) {
    return joinLines(rchedtctrl, kCrLf, isnostr);
}

QString TKXGoUtils::get_RchEditLinesString2(const TKXLinesControl* rchedtctrl, bool& isnostr) {
    return joinLines(rchedtctrl, QString(), isnostr);
}

void TKXGoUtils::DoScroll_RchEdt_Btm(TKXLinesControl& rhedtctrl) { rhedtctrl.scrollToBottom(); }

// "2024-05-06 07:08:09" becomes "20240506070809".
QString TKXGoUtils::trimDtStr(const QString& dtstr) {
    QString out = dtstr;
    out.remove(u' ').remove(u'-').remove(u':');
    return out;
}

QString TKXGoUtils::cvtStringToUTF8String(const QString& srcstr) { return QString::fromUtf8(srcstr.toUtf8()); }

QString TKXGoUtils::get_FileNewLineStr() { return QStringLiteral("\r"); }

// Splits at the first colon: "host:80" gives "host" and 80, and a bare "80" gives an empty host
// and 80. If what follows is not a number, as in "host" or "a:b:80", the host is cleared and the
// port is -1.
void TKXGoUtils::get_HtmlSvAddAndPort(const QString& orgstr, QString& urlstr, int& urlport) {
    const qsizetype colon = orgstr.indexOf(u':');
    const QString host = colon < 0 ? QString() : orgstr.left(colon);
    const auto port = toInt(colon < 0 ? orgstr : orgstr.mid(colon + 1));
    urlstr = port ? host : QString();
    urlport = port ? *port : -1;
}

// ---- chat commands ----

int TKXGoUtils::parse_ChatMsgIsCmd(const QString& msgstr) {
    const QString text = msgstr.trimmed();
    if (text.size() <= 3 || !text.startsWith(kCmdPrefix)) return kNoCommand;
    return toInt(text.mid(3)).value_or(kNoCommand);
}

// Takes a code field of exactly five characters followed by free text: "///00012hello" gives 12
// and "hello". Shorter texts are no command, and chatmsg is written only when the code parses.
int TKXGoUtils::parse_ChatMsgIsCmd(const QString& msgstr, QString& chatmsg) {
    const QString text = msgstr.trimmed();
    if (!text.startsWith(kCmdPrefix) || text.size() - 3 <= 4) return kNoCommand;
    const auto code = toInt(text.mid(3, 5));
    if (!code) return kNoCommand;
    chatmsg = text.mid(8);
    return *code;
}

// "/12" gives 12. A command such as "///12" gives -1, because the slashes left after the first do
// not parse; the text is not trimmed beforehand.
int TKXGoUtils::parse_ChatMsgIsToRoom(const QString& msgstr) {
    if (msgstr.size() < 2 || !msgstr.startsWith(u'/')) return -1;
    return toInt(msgstr.mid(1)).value_or(-1);
}

// ---- board codings ----

qint32 TKXGoUtils::get_GoStoneMsgLongInt(int posx, int posy, int stcol) { return packPoint(posx, posy, stcol); }

qint32 TKXGoUtils::get_GoMarkMsgLongInt(int posx, int posy, QChar mark) {
    return packPoint(posx, posy, mark.unicode());
}

std::array<quint8, 3> TKXGoUtils::get_GoStoneMsgInfo(qint32 msg) { return unpackPoint(msg); }

std::array<quint8, 3> TKXGoUtils::get_GoMarkMsgInfo(qint32 msg) { return unpackPoint(msg); }

QString TKXGoUtils::to_getStringByStoneList(const QList<TKXGoPointCode>& strecd) {
    return pointListText(strecd, false);
}

std::optional<QList<TKXGoPointCode>> TKXGoUtils::to_getStoneListByString(const QString& liststr) {
    return parsePointList(liststr, false);
}

QString TKXGoUtils::to_getStringByMarkList(const QList<TKXGoPointCode>& mkrecd) { return pointListText(mkrecd, true); }

std::optional<QList<TKXGoPointCode>> TKXGoUtils::to_getMarkListByString(const QString& liststr) {
    return parsePointList(liststr, true);
}

// Each character gives one entry, and anything but '1' or '2' counts as 0: "0120" gives 0, 1, 2,
// 0. For empty text arsize is 0 and res is left as it was, so arsize must be looked at first.
void TKXGoUtils::to_getScrIDFromNetStr(const QString& netstr, int& arsize, TKXGoDInteger& res) {
    arsize = static_cast<int>(netstr.size());
    if (netstr.isEmpty()) return;
    res.clear();
    for (const QChar c : netstr) res.append(c == u'2' ? 2 : c == u'1' ? 1 : 0);
}

// ---- dates, times and the system ----

QString TKXGoUtils::get_SysNowDate(const platform::Clock& clock) { return dateText(clock.now().toUTC().date()); }

QString TKXGoUtils::get_SysYearAndMonthStr(const platform::Clock& clock) {
    const QDate d = clock.now().toUTC().date();
    // The month is not padded here, unlike in dateText: May 2024 gives "2024-5".
    return QString::number(d.year()) + u'-' + QString::number(d.month());
}

QString TKXGoUtils::get_NowDatetimeString(const platform::Clock& clock) {
    // Date and time of day come from one reading of the local clock, so the
    // text never pairs one day's date with another day's time.
    const QDateTime now = clock.now();
    QString text = dateText(now.date()) + u' ' + now.time().toString(kLongTimeFormat);
    text.remove(u'\\').remove(u'/');
    return text;
}

QString TKXGoUtils::get_NowDatetimeString2(const platform::Clock& clock) {
    const QTime t = clock.now().time();
    return t.toString(kLongTimeFormat) + u'.' + QString::number(t.msec());
}

QString TKXGoUtils::get_NowTimeString(const platform::Clock& clock) {
    const QTime t = clock.now().time();
    return twoDigits(t.hour()) + u':' + twoDigits(t.minute());
}

int TKXGoUtils::get_NowSec(const platform::Clock& clock) { return clock.now().time().second(); }

// Gives the parity of the current second, so calls within one second agree and the result flips
// with the next.
int TKXGoUtils::get_RandomInt(const platform::Clock& clock) { return get_NowSec(clock) % 2; }

int TKXGoUtils::get_BoolRandomInt(const platform::Clock& clock) { return get_NowSec(clock) % 2; }

// Hours are not wrapped into days: 3661 gives "01:01:01" and 360000 gives "100:00:00". Zero and
// negative values give a plain "0".
QString TKXGoUtils::get_TimeStringShow(qint64 sectime) {
    if (sectime <= 0) return QStringLiteral("0");
    return twoDigits(sectime / 3600) + u':' + twoDigits((sectime / 60) % 60) + u':' + twoDigits(sectime % 60);
}

QString TKXGoUtils::get_TimeMidSecStringShow(qint64 sectime) {
    if (sectime <= 0) return QStringLiteral("0");
    // Whole hours are dropped, so 3661 shows as "01 : 01".
    return twoDigits((sectime / 60) % 60) + QStringLiteral(" : ") + twoDigits(sectime % 60);
}

// Shows one unit only, the largest that fits, rounded down: 59 stays seconds, 3599 becomes 59
// minutes and 90000 becomes 1 day. A negative time gives an empty text.
QString TKXGoUtils::get_TimeShowStr(const platform::LanguageTexts& lang, qint64 tmct) {
    if (tmct < 0) return QString();
    const auto fill = [&lang](const char* key, qint64 v) {
        return platform::fillPlaceholders(lang.text(QLatin1String(key)), {QString::number(v)});
    };
    if (tmct < 60) return fill("GAME_TMSNDCAP", tmct);
    if (tmct < 3600) return fill("GAME_TMMINCAP", tmct / 60);
    if (tmct < 86400) return fill("GAME_TMHORCAP", tmct / 3600);
    return fill("MNGS_OPETIME_DAY", tmct / 86400);
}

// Reads "hh:mm:ss" by position, so "01:02:03" gives 3723; the characters between the numbers are
// not looked at. The "0" and three-digit-hour texts of get_TimeStringShow give -1.
int TKXGoUtils::get_TimeStringToIntVal(const QString& tmshowstr) {
    if (tmshowstr.size() != 8) return -1;
    const auto h = toInt(tmshowstr.mid(0, 2));
    const auto m = toInt(tmshowstr.mid(3, 2));
    const auto s = toInt(tmshowstr.mid(6, 2));
    if (!h || !m || !s || *m >= 60 || *s >= 60) return -1;
    return *h * 3600 + *m * 60 + *s;
}

double TKXGoUtils::osVersionCode(int platformId, int major, int minor) {
    const int v = major * 100 + minor;  // 5.1 -> 501, 3.51 -> 351
    switch (platformId) {
    case 0: return 1.0;
    case 1:
        if (v == 400) return 2.0;
        if (v == 410) return 2.1;
        if (v == 490) return 2.2;
        return 2.3;
    case 3: return 3.0;
    case 2:
        if (v == 351) return 4.1;
        if (v == 400) return 4.2;
        if (v == 500) return 4.3;
        if (v == 501) return 4.4;
        if (v == 502) return 4.5;
        if (v == 600) return 6.0;
        if (v == 601) return 6.1;
        // Later versions share one code: 6.3 gives 603 and 10.0 gives 1000, and both return 6.2.
        // Unlisted versions below 6.0 return 4.0.
        return v > 600 ? 6.2 : 4.0;
    default: return -1.0;
    }
}

double TKXGoUtils::get_NowOsVersion() {
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    // Qt reports an unknown minor version as -1, which would pull the combined number below the
    // major version, so it is taken as 0.
    if (os.type() == QOperatingSystemVersion::Windows)
        return osVersionCode(2, os.majorVersion(), os.minorVersion() < 0 ? 0 : os.minorVersion());
    // Every other system this client runs on has what the Vista-and-later paths need.
    return 6.2;
}

// Windows Vista, version 6.0, is the first to pass, and the fixed 6.2 for other systems passes
// too.
bool TKXGoUtils::get_NowOsIsSuperXP() { return get_NowOsVersion() >= 6.0; }

QString TKXGoUtils::get_FileVersion(const QString& AFileName) {
    // Files on this platform carry no version resource.
    Q_UNUSED(AFileName);
    return QString();
}

// ---- byte order

qint32 TKXGoUtils::TrsBytes_ToInt32(const QByteArray& bytes) {
    // The conversion reads four bytes without knowing the length, so shorter input has to be
    // turned away first. Bytes 0, 0, 1, 2 give 258.
    if (bytes.size() < 4) return 0;
    return qFromBigEndian<qint32>(bytes.constData());
}

qint32 TKXGoUtils::TrsBytes_ToInt32(quint8 b0, quint8 b1, quint8 b2, quint8 b3) {
    const quint8 bytes[4] = {b0, b1, b2, b3};
    return qFromBigEndian<qint32>(bytes);
}

// The byte order does not depend on the machine: 258 gives 0, 0, 1, 2, which TrsBytes_ToInt32
// turns back into 258.
QByteArray TKXGoUtils::TrsInt32_ToBytes(qint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}
