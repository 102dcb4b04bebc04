#pragma once

// The game log of a play room: entries of one or more lines, each entry
// after a line "----------", the view kept scrolled to the newest entry.
// Every game's play room shows its game log through it.

#include <QStringList>
#include <QTextEdit>

class TKXGameLogView final : public QTextEdit {
    Q_OBJECT
public:
    explicit TKXGameLogView(QWidget* parent = nullptr);

    void add_GameInfo(const QString& info);
    // Nothing for an empty list.
    void add_GameInfo(const QStringList& infolist);
    // The log's lines as plain text.
    QStringList lines() const;
    // Lines added as they are, without a separator of their own.
    void appendLines(const QStringList& lines);
};
