#include "SgfText.h"

#include <vector>

namespace sgf {

namespace {

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0xFEFF); }

void skipBlanks(const QString& text, qsizetype& pos) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
}

// One value from just after its "[" to just after its "]"; nullopt when unclosed.
std::optional<QString> readValue(const QString& text, qsizetype& pos) {
    QString value;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (c == u']') return value;
        if (c != u'\\') {
            value.append(c);
            continue;
        }
        if (pos >= text.size()) break;
        const QChar next = text[pos++];
        if (next == u'\n' || next == u'\r') {  // soft line break: removed
            if (pos < text.size() && (text[pos] == u'\n' || text[pos] == u'\r') && text[pos] != next) ++pos;
            continue;
        }
        value.append(next);
    }
    return std::nullopt;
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
    qsizetype pos = text.indexOf(u'(');
    if (pos < 0) return fail(QStringLiteral("no game tree: the text holds no \"(\""));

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
                if (parent.nodes == 0) return fail(QStringLiteral("a variation starts before any node, at character %1").arg(pos));
                ++parent.children;
                frame.mainLine = parent.mainLine && parent.children == 1;
            }
            trees.push_back(frame);
            inNode = false;
            current = nullptr;
            ++pos;
        } else if (c == u')') {
            if (trees.empty() || trees.back().nodes == 0) return fail(QStringLiteral("an empty game tree at character %1").arg(pos));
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
