#include "TKXPdPdnParser.h"

#include <QRegularExpression>

namespace draughts {

namespace {

// A square number 1..50 written in decimal digits only.
std::optional<qint32> squareNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 2) return std::nullopt;
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    const qint32 n = text.toInt();
    if (n < 1 || n > PD_SQUARE_COUNT) return std::nullopt;
    return n;
}

bool isGameResult(const QString& token) {
    static const QStringList results = {QStringLiteral("2-0"),     QStringLiteral("0-2"), QStringLiteral("1-1"),
                                        QStringLiteral("0-0"),     QStringLiteral("1-0"), QStringLiteral("0-1"),
                                        QStringLiteral("1/2-1/2"), QStringLiteral("*")};
    return results.contains(token);
}

// Skips a bracketed block that starts at text[pos] (an opening bracket);
// braces may sit inside parentheses, and both nest. Returns the index after
// the closing bracket, or -1 when it is never closed.
qsizetype skipBlock(const QString& text, qsizetype pos) {
    QList<QChar> open;
    for (qsizetype i = pos; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool inComment = !open.isEmpty() && open.last() == u'{';
        if (c == u'{' || (c == u'(' && !inComment)) {
            open.append(c);
        } else if (c == u'}' && inComment) {
            open.removeLast();
        } else if (c == u')' && !inComment) {
            if (open.last() != u'(') return -1;
            open.removeLast();
        }
        if (open.isEmpty()) return i + 1;
    }
    return -1;
}

}  // namespace

void TKXPdPdnParser::ini_AllData() {
    pdn_key_list.clear();
    pdn_val_list.clear();
    pdn_stmv_list.clear();
    pdn_addstn_list.clear();
    is_wfst = true;
    parse_result = PDN_OK;
    pdn_dsc_allnt.clear();
}

bool TKXPdPdnParser::parse_PdnString(const QString& pdnqpstr) {
    ini_AllData();
    if (pdnqpstr.isEmpty()) {
        parse_result = PDN_ERR_EMPTY;
    } else if (pdnqpstr.size() > PDN_MAX_CHARS) {
        parse_result = PDN_ERR_TOO_LARGE;
    } else {
        QString moveText;
        parse_result = parse_PdnHead(pdnqpstr, moveText);
        if (parse_result == PDN_OK) parse_result = parse_PdnMoves(moveText);
        const qsizetype fen = pdn_key_list.indexOf(QStringLiteral("fen"));
        if (parse_result == PDN_OK && fen >= 0 && !pdn_val_list[fen].isEmpty())
            parse_result = parse_PdnFen(pdn_val_list[fen]);
    }
    if (parse_result != PDN_OK) {
        // Nothing of a refused text is kept.
        const qint32 code = parse_result;
        ini_AllData();
        parse_result = code;
    }
    return parse_result == PDN_OK;
}

qsizetype TKXPdPdnParser::readTagPair(const QString& text, qsizetype open) {
    // "[", the name, blanks, then a quoted value (backslash escapes) or a bare one, then "]".
    qsizetype j = open + 1;
    while (j < text.size() && text[j].unicode() < 33 && text[j] != u']') ++j;
    const qsizetype nameStart = j;
    while (j < text.size() && !text[j].isSpace() && text[j] != u']' && text[j] != u'"') ++j;
    const QString name = text.mid(nameStart, j - nameStart).toLower();
    while (j < text.size() && text[j].isSpace()) ++j;
    QString value;
    if (j < text.size() && text[j] == u'"') {
        ++j;
        while (j < text.size() && text[j] != u'"') {
            if (text[j] == u'\\' && j + 1 < text.size()) ++j;
            value += text[j++];
        }
        if (j >= text.size()) return -1;
        ++j;
        while (j < text.size() && text[j].isSpace()) ++j;
    } else {
        while (j < text.size() && text[j] != u']' && text[j] != u'[') value += text[j++];
    }
    if (j >= text.size() || text[j] != u']') return -1;
    if (!name.isEmpty()) {
        pdn_key_list.append(name);
        pdn_val_list.append(value.trimmed());
    }
    return j + 1;
}

qint32 TKXPdPdnParser::parse_PdnHead(const QString& text, QString& moveText) {
    moveText.clear();
    bool inMoves = false;
    bool sawTag = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool lineStart = i == 0 || text[i - 1] == u'\n' || text[i - 1] == u'\r';
        if (c == u'[') {
            if (inMoves) break;  // the next game begins
            const qsizetype close = readTagPair(text, i);
            if (close < 0) return PDN_ERR_TAG;
            sawTag = true;
            i = close;
        } else if (c == u'{' || c == u'(') {
            const qsizetype next = skipBlock(text, i);
            if (next < 0) return PDN_ERR_MOVES;
            moveText += u' ';
            i = next;
        } else if (c == u'}' || c == u')' || c == u']') {
            return PDN_ERR_MOVES;
        } else if (c == u';' || (c == u'%' && lineStart)) {
            while (i < text.size() && text[i] != u'\n') ++i;
        } else {
            if (!c.isSpace()) inMoves = true;
            moveText += c.isSpace() ? QChar(u' ') : c;
            ++i;
        }
    }
    moveText = moveText.trimmed().toLower();
    if (!sawTag && moveText.isEmpty()) return PDN_ERR_NOTHING;
    return PDN_OK;
}

qint32 TKXPdPdnParser::parse_PdnMoves(const QString& moveText) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.+(.*)$"));
    static const QRegularExpression annotation(QStringLiteral("[!?]+$"));
    bool ended = false;
    const QStringList tokens = moveText.split(u' ', Qt::SkipEmptyParts);
    for (QString token : tokens) {
        const QRegularExpressionMatch m = numbered.match(token);
        if (m.hasMatch()) token = m.captured(2);
        while (token.startsWith(u'.')) token.remove(0, 1);  // "..." or "1 . 32-28"
        if (token.isEmpty() || token.startsWith(u'$')) continue;
        if (std::all_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); })) continue;
        if (isGameResult(token)) {
            ended = true;
            continue;
        }
        token.remove(annotation);
        if (token.isEmpty()) continue;
        const std::optional<TPDPdnDsc> move = doGet_PdnStUnit(token);
        if (!move || ended || pdn_stmv_list.size() >= PDN_MAX_MOVES) return PDN_ERR_MOVES;
        pdn_stmv_list.append(*move);
    }
    return PDN_OK;
}

std::optional<TPDPdnDsc> TKXPdPdnParser::doGet_PdnStUnit(const QString& pdnstr) {
    const QString text = pdnstr.trimmed().toLower();
    const bool plain = text.contains(PD_SEP_MOVE);
    const QChar sep = plain ? PD_SEP_MOVE : PD_SEP_CAPTURE;
    if (!plain && !text.contains(PD_SEP_CAPTURE)) return std::nullopt;
    const QStringList parts = text.split(sep);
    if (parts.size() < 2 || (plain && parts.size() != 2)) return std::nullopt;
    QList<qint32> squares;
    for (const QString& part : parts) {
        const std::optional<qint32> square = squareNumber(QStringView(part).trimmed());
        if (!square) return std::nullopt;
        squares.append(*square);
    }
    TPDPdnDsc dsc;
    dsc.is_eat = !plain;
    dsc.pdn_src_dt = squares.first();
    dsc.pdn_dst_dt = squares.last();
    dsc.pdn_mvmid = squares.mid(1, squares.size() - 2);
    dsc.pdn_dsc_simp = QString::number(dsc.pdn_src_dt) + sep + QString::number(dsc.pdn_dst_dt);
    QStringList all;
    for (qint32 s : squares) all.append(QString::number(s));
    dsc.pdn_dsc_all = all.join(sep);
    return dsc;
}

qint32 TKXPdPdnParser::parse_PdnFen(const QString& value) {
    bool whiteFirst = true;
    PdStoneList stones;
    if (!parseFenValue(value, stones, whiteFirst)) return PDN_ERR_FEN;
    is_wfst = whiteFirst;
    pdn_addstn_list = stones;
    return PDN_OK;
}

bool TKXPdPdnParser::parseFenValue(const QString& value, PdStoneList& stones, bool& whiteFirst) {
    stones.clear();
    whiteFirst = true;
    QString text = value.trimmed().toLower();
    if (text.endsWith(u'.')) text.chop(1);
    QStringList parts;
    for (const QString& part : text.split(u':')) {
        const QString p = part.trimmed();
        if (!p.isEmpty()) parts.append(p);
    }
    if (parts.isEmpty()) return false;
    QSet<qint32> used;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QChar side = part[0];
        if (side != u'w' && side != u'b') return false;
        if (i == 0 && part.size() == 1) {
            whiteFirst = side == u'w';
            continue;
        }
        const qint32 colour = side == u'w' ? PD_COL_WHITE : PD_COL_BLACK;
        if (!add_PdnFenStones(part.mid(1), colour, stones, used)) return false;
    }
    return true;
}

bool TKXPdPdnParser::add_PdnFenStones(const QString& list, qint32 colour, PdStoneList& stones, QSet<qint32>& used) {
    for (const QString& rawItem : list.split(u',')) {
        QStringView item = QStringView(rawItem).trimmed();
        if (item.isEmpty()) continue;
        const bool king = item.startsWith(u'k');
        if (king) item = item.mid(1).trimmed();
        qint32 first = 0;
        qint32 last = 0;
        const qsizetype dash = item.indexOf(u'-');
        const std::optional<qint32> a = squareNumber(dash < 0 ? item : item.left(dash).trimmed());
        const std::optional<qint32> b = dash < 0 ? a : squareNumber(item.mid(dash + 1).trimmed());
        if (!a || !b || *b < *a) return false;
        first = *a;
        last = *b;
        for (qint32 square = first; square <= last; ++square) {
            const QPoint pt = get_PdSpsPt(square);
            // A man never stands on the row where it is crowned.
            const qint32 crownRow = colour == PD_COL_WHITE ? 0 : PD_BOARD_SIZE - 1;
            if (used.contains(square) || (!king && pt.y() == crownRow)) return false;
            used.insert(square);
            TPDStone s;
            s.set_StVal(king ? PD_KIND_KING : PD_KIND_MAN, colour, pt.x(), pt.y(), square);
            stones.append(s);
        }
    }
    return true;
}

}  // namespace draughts
