#include "SgfText.h"

#include "platform/LegacyText.h"

#include <QStringDecoder>

#include <vector>

namespace sgf {

namespace {

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0xFEFF); }

void skipBlanks(const QString& text, qsizetype& pos) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
}

// One value from just after its "[" to just after its "]", of a text or of
// raw bytes: escapes resolved, soft line breaks removed; false when the
// value is not closed.
template <typename Text>
bool readEscaped(const Text& text, qsizetype& pos, Text& value) {
    while (pos < text.size()) {
        const auto c = text[pos++];
        if (c == u']') return true;
        if (c != u'\\') {
            value.append(c);
            continue;
        }
        if (pos >= text.size()) break;
        const auto next = text[pos++];
        if (next == u'\n' || next == u'\r') {
            if (pos < text.size() && (text[pos] == u'\n' || text[pos] == u'\r') && text[pos] != next) ++pos;
            continue;
        }
        value.append(next);
    }
    return false;
}

std::optional<QString> readValue(const QString& text, qsizetype& pos) {
    QString value;
    if (!readEscaped(text, pos, value)) return std::nullopt;
    return value;
}

// A run of the file's bytes: syntax between values, or one property
// value (unescaped, without its brackets).
struct Segment {
    QByteArray bytes;
    bool value = false;
};

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Cuts the bytes into syntax and values; charset gets the first CA value.
std::vector<Segment> cutValues(const QByteArray& bytes, QByteArray& charset) {
    std::vector<Segment> segments;
    Segment syntax;
    QByteArray ident;
    bool inIdent = false;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const char c = bytes[pos++];
        if (c != '[') {
            if (isAsciiLetter(c)) {
                if (!inIdent) ident.clear();
                inIdent = true;
                if (c >= 'A' && c <= 'Z') ident.append(c);
            } else {
                inIdent = false;
            }
            syntax.bytes.append(c);
            continue;
        }
        inIdent = false;
        Segment value{{}, true};
        const qsizetype start = pos;
        if (!readEscaped(bytes, pos, value.bytes)) {
            // Left as it is: the reader reports the open value.
            syntax.bytes.append(bytes.mid(start - 1));
            break;
        }
        if (ident == "CA" && charset.isEmpty()) charset = value.bytes.trimmed();
        segments.push_back(std::move(syntax));
        syntax = Segment();
        segments.push_back(std::move(value));
    }
    segments.push_back(std::move(syntax));
    return segments;
}

// The bytes in the character set; Latin-1 when they do not decode (a
// character cut at the end of a value does not either).
QString decodeSegment(const QByteArray& bytes, const QByteArray& charset) {
    QStringDecoder decoder(charset.constData(), QStringConverter::Flag::Stateless);
    if (decoder.isValid()) {
        QString text = decoder(bytes);
        if (!decoder.hasError()) return text;
    }
    return QString::fromLatin1(bytes);
}

// Whether the SGF syntax reads the same in the character set as in ASCII: a
// set of wider units (UTF-16, UTF-32) declared in a file of single bytes
// describes none of its bytes.
bool keepsAscii(const QByteArray& charset) {
    QStringEncoder encoder(charset.constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) return false;
    const QByteArray ascii = "(;CA[]\\)";
    return QByteArray(encoder(QString::fromLatin1(ascii))) == ascii;
}

// The first "(" that opens a game tree: one whose next character, blanks
// aside, starts a node; -1 when there is none.
qsizetype firstGameTree(const QString& text) {
    for (qsizetype pos = text.indexOf(u'('); pos >= 0; pos = text.indexOf(u'(', pos + 1)) {
        qsizetype at = pos + 1;
        skipBlanks(text, at);
        if (at < text.size() && text[at] == u';') return pos;
    }
    return -1;
}

struct TreeFrame {
    bool mainLine = false;
    int nodes = 0;
    int children = 0;
};

}  // namespace

QString escapeValue(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u']' || c == u'\\') escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

QString decodeBytes(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return platform::decodeLegacyText(bytes);
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArray body = mark ? bytes.mid(3) : bytes;
    QByteArray declared;
    const std::vector<Segment> segments = cutValues(body, declared);
    QByteArray charset = "GB18030";
    if (mark || platform::isValidUtf8(body))
        charset = "UTF-8";
    else if (!declared.isEmpty() && keepsAscii(declared))
        charset = declared;
    QString text;
    text.reserve(body.size());
    for (const Segment& s : segments) {
        const QString decoded = decodeSegment(s.bytes, charset);
        if (s.value)
            text += u'[' + escapeValue(decoded) + u']';
        else
            text += decoded;
    }
    return text;
}

std::optional<QStringList> readValues(const QString& text, qsizetype& pos) {
    QStringList values;
    for (;;) {
        qsizetype at = pos;
        skipBlanks(text, at);
        if (at >= text.size() || text[at] != u'[') return values;
        pos = at + 1;
        std::optional<QString> value = readValue(text, pos);
        if (!value) return std::nullopt;
        values.append(*value);
    }
}

std::optional<QList<Node>> parseMainLine(const QString& text, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<QList<Node>> {
        if (error) *error = why;
        return std::nullopt;
    };
    qsizetype pos = firstGameTree(text);
    if (pos < 0) return fail(QStringLiteral("no game tree: the text holds no \"(;\""));

    QList<Node> mainLine;
    std::vector<TreeFrame> trees;  // open game trees, innermost last
    Node* current = nullptr;       // the main-line node being read, if any
    bool inNode = false;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (isBlank(c)) {
            ++pos;
        } else if (c == u'(') {
            TreeFrame frame;
            if (trees.empty()) {
                frame.mainLine = true;
            } else {
                TreeFrame& parent = trees.back();
                if (parent.nodes == 0)
                    return fail(QStringLiteral("a variation starts before any node, at character %1").arg(pos));
                ++parent.children;
                frame.mainLine = parent.mainLine && parent.children == 1;
            }
            trees.push_back(frame);
            inNode = false;
            current = nullptr;
            ++pos;
        } else if (c == u')') {
            if (trees.empty() || trees.back().nodes == 0)
                return fail(QStringLiteral("an empty game tree at character %1").arg(pos));
            trees.pop_back();
            inNode = false;
            current = nullptr;
            ++pos;
            if (trees.empty()) return mainLine;  // further game trees of a collection are not read
        } else if (c == u';') {
            if (trees.empty()) return fail(QStringLiteral("a node outside a game tree at character %1").arg(pos));
            TreeFrame& tree = trees.back();
            if (tree.children > 0) return fail(QStringLiteral("a node after the variations at character %1").arg(pos));
            ++tree.nodes;
            inNode = true;
            current = nullptr;
            if (tree.mainLine) {
                mainLine.append(Node());
                current = &mainLine.last();
            }
            ++pos;
        } else if (c.isLetter() && c.unicode() < 128) {
            if (!inNode) return fail(QStringLiteral("a property outside a node at character %1").arg(pos));
            Property property;
            while (pos < text.size() && text[pos].isLetter() && text[pos].unicode() < 128) {
                if (text[pos].isUpper()) property.ident.append(text[pos]);
                ++pos;
            }
            std::optional<QStringList> values = readValues(text, pos);
            if (!values) return fail(QStringLiteral("a value of %1 is not closed").arg(property.ident));
            if (values->isEmpty()) return fail(QStringLiteral("property %1 has no value").arg(property.ident));
            if (property.ident.isEmpty()) return fail(QStringLiteral("a property name without capital letters"));
            property.values = std::move(*values);
            if (current) current->properties.append(std::move(property));
        } else {
            return fail(QStringLiteral("unexpected character \"%1\" at character %2").arg(c).arg(pos));
        }
    }
    return fail(QStringLiteral("the record ends inside a game tree"));
}

}  // namespace sgf
