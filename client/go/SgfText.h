#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The SGF text layer: escaping for the writer and a strict reader of the
// tree syntax (game trees, nodes, properties, escaped values).
namespace sgf {

struct Property {
    QString ident;  // upper-case letters only (old lower-case letters are dropped)
    QStringList values;
};

struct Node {
    QList<Property> properties;
};

// Escapes "]" and "\" so a text is one property value.
QString escapeValue(const QString& text);

// The main line of the first game tree of a collection: its nodes, then at
// every branch those of the first variation. Text before the first "(" that
// a node follows ("(;", blanks between allowed) is skipped, as are further
// game trees. Anything malformed (unbalanced brackets or parentheses, a
// property without a value, stray characters, an empty game tree) gives
// nullopt and an error text.
std::optional<QList<Node>> parseMainLine(const QString& text, QString* error);

// The text of a record file. Property values are found on the raw bytes
// (a "]" ends a value unless a "\\" escapes it) and each is decoded on its
// own: UTF-8 with a byte-order mark or when the whole file is valid UTF-8,
// else the character set the root's CA property names when it writes the
// SGF syntax as ASCII, else the legacy Chinese code page; a value that does
// not decode is kept as Latin-1. The values come back escaped, so the text
// reads with parseMainLine. UTF-16 files (with their byte-order mark) are
// decoded whole.
QString decodeBytes(const QByteArray& bytes);

// Reads the bracketed values that follow position pos (blanks between them
// allowed) and returns them unescaped; pos ends after the last value.
// nullopt when a value is not closed.
std::optional<QStringList> readValues(const QString& text, qsizetype& pos);

}  // namespace sgf
