#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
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
    void ini_WordList(const QByteArray& utf8List);
    void buildAutomaton();
    // The node reached from node by c without fail links; -1 when none.
    qint32 child(qint32 node, char16_t c) const;
    // The node reached from node by c, following fail links.
    qint32 step(qint32 node, char16_t c) const;

    struct Edge {
        char16_t c = 0;
        qint32 to = -1;  // -1: an empty slot
    };
    struct Node {
        std::array<quint64, 2> edgeBits{};  // bit (c % 128) set for every edge character c
        qint32 edgeStart = 0;
        qint32 fail = 0;
        quint32 edgeMask = 0;
        bool match = false;  // an entry ends here or at a node on the fail chain
    };
    // The trie in flat arrays: the edges of a node lie in a small open-address
    // table edges_[edgeStart .. edgeStart + edgeMask], so that a look-up costs
    // the same whatever the node's number of edges; the root's edges are a
    // direct table by character.
    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    std::vector<qint32> rootNext_;
};
