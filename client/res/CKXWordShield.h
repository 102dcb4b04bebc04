#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The chat word filter. The entries are compiled once into an Aho-Corasick
// automaton, so a check reads the text once whatever the number of entries.
class TKXWordShield {
public:
    // Entries read at most: the count comes from outside.
    static constexpr qint32 kMaxEntries = 100000;

    // utf8List: the word-filter list; an empty one gives a filter that matches nothing.
    explicit TKXWordShield(const QByteArray& utf8List);
    // The entries themselves.
    explicit TKXWordShield(const QStringList& entries);

    // True when the text, without blanks and without "-", "_", "*", "~" and
    // ".", contains an entry (compared in upper case).
    bool Is_InWordShield(const QString& chatstr) const;

    QStringList wdshd_list;

private:
    struct Node {
        std::vector<std::pair<char16_t, qint32>> next;  // sorted by character
        qint32 fail = 0;
        bool match = false;  // an entry ends here or at a node on the fail chain
    };

    void ini_WordList(const QByteArray& utf8List);
    void buildAutomaton();
    qint32 child(qint32 node, char16_t c) const;
    qint32 step(qint32 node, char16_t c) const;

    std::vector<Node> nodes_;
};
