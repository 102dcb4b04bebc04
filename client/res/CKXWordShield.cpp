/*
 * Tells whether a chat text contains a listed word, ignoring case and some separators.
 * Construction turns the list into an Aho-Corasick automaton: a trie whose fail links lead to the
 * longest suffix that also starts a word. A check then feeds the text through step one character
 * at a time and never goes back in it. The root uses a direct table over all UTF-16 units, the
 * other nodes small hash tables that share one array.
 */
#include "CKXWordShield.h"

#include "client/model/ModelValues.h"
#include "TextListLines.h"

#include <algorithm>
#include <deque>

namespace {

// Mixes higher bits into the slot: 'A' (65) with mask 3 gives (65 ^ 2) & 3 = 3. Building and
// lookup must use the same function.
quint32 slotOf(char16_t c, quint32 mask) { return (c ^ (c >> 5)) & mask; }

}  // namespace

TKXWordShield::TKXWordShield(const QByteArray& utf8List) {
    ini_WordList(utf8List);
    buildAutomaton();
}

TKXWordShield::TKXWordShield(const QStringList& entries) : wdshd_list(entries) { buildAutomaton(); }

void TKXWordShield::ini_WordList(const QByteArray& utf8List) {
    const platform::model::KeyValueTextList list(textListLines(utf8List));
    const std::optional<qint32> count =
        platform::model::parseDecimalInt32(list.value(QStringLiteral("WDSHDCOUNT")).value_or(QString()));
    if (!count) return;
    // A count of zero or less adds nothing. A number missing from the list adds an empty entry,
    // which buildAutomaton skips.
    const qint32 n = std::min(*count, kMaxEntries);
    for (qint32 i = 1; i <= n; ++i)
        wdshd_list.append(list.value(QStringLiteral("WDSHD") + QString::number(i)).value_or(QString()));
}

qint32 TKXWordShield::child(qint32 node, char16_t c) const {
    // No edge leads back to the root, so 0 in rootNext_ can stand for "no edge".
    if (node == 0) return rootNext_[c] > 0 ? rootNext_[c] : -1;
    const Node& n = nodes_[node];
    // Most misses end here, without reading the node's edge table.
    if (!((n.edgeBits[(c / 64) % 2] >> (c % 64)) & 1)) return -1;
    const quint32 mask = n.edgeMask;
    const Edge* table = edges_.data() + n.edgeStart;
    // Ends without a counter because every table keeps at least one empty slot.
    for (quint32 slot = slotOf(c, mask);; slot = (slot + 1) & mask) {
        const Edge& e = table[slot];
        if (e.to < 0) return -1;
        if (e.c == c) return e.to;
    }
}

qint32 TKXWordShield::step(qint32 node, char16_t c) const {
    while (node != 0) {
        const qint32 to = child(node, c);
        if (to >= 0) return to;
        node = nodes_[node].fail;
    }
    // Gives 0 when no word starts with c, so the search stays at the root.
    return rootNext_[c];
}

void TKXWordShield::buildAutomaton() {
    using Edges = std::vector<std::pair<char16_t, qint32>>;  // sorted by character
    // The trie of the upper-case entries.
    std::vector<Edges> trie(1);
    std::vector<bool> ends(1, false);
    for (const QString& entry : wdshd_list) {
        const QString word = entry.toUpper();
        if (word.isEmpty()) continue;  // an empty entry never matches
        qint32 node = 0;
        for (const QChar ch : word) {
            const char16_t c = ch.unicode();
            Edges& next = trie[node];
            // Node ids in edges are at least 1, so the -1 sorts before them and the search lands
            // on an existing edge for c.
            auto it = std::lower_bound(next.begin(), next.end(), std::make_pair(c, qint32{-1}));
            if (it == next.end() || it->first != c) {
                const auto to = static_cast<qint32>(trie.size());
                it = next.insert(it, {c, to});
                // This may move the Edges objects, so next must not be used from here on; it stays
                // valid because a moved vector keeps its elements in place.
                trie.emplace_back();
                ends.push_back(false);
            }
            node = it->second;
        }
        ends[node] = true;
    }

    // Number the nodes breadth-first, so that the shallow nodes, where a
    // check spends most of its steps, lie close together in memory.
    const auto count = static_cast<qint32>(trie.size());
    {
        std::vector<qint32> order{0};
        std::vector<qint32> newId(count, 0);
        // Indexed because order grows during the loop. The root comes first and so keeps id 0, on
        // which child and step rely.
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const auto& [c, to] : trie[order[i]]) {
                newId[to] = static_cast<qint32>(order.size());
                order.push_back(to);
            }
        std::vector<Edges> renumbered(count);
        std::vector<bool> renumberedEnds(count, false);
        for (qint32 n = 0; n < count; ++n) {
            Edges& edges = renumbered[newId[n]];
            edges = std::move(trie[n]);
            for (auto& edge : edges) edge.second = newId[edge.second];
            renumberedEnds[newId[n]] = ends[n];
        }
        trie = std::move(renumbered);
        ends = std::move(renumberedEnds);
    }

    // Flat open-address tables of the edges.
    rootNext_.assign(0x10000, 0);
    for (const auto& [c, to] : trie[0]) rootNext_[c] = to;
    nodes_.assign(count, Node{});
    edges_.clear();
    for (qint32 n = 1; n < count; ++n) {
        // At most half full, so that a probe ends soon on an empty slot.
        quint32 size = 2;
        while (size < 2 * trie[n].size()) size *= 2;
        nodes_[n].edgeStart = static_cast<qint32>(edges_.size());
        nodes_[n].edgeMask = size - 1;
        nodes_[n].match = ends[n];
        // Growing may move the array, so table is taken afterwards. New edges must start with a
        // negative to, the mark of a free slot.
        edges_.resize(edges_.size() + size);
        Edge* table = edges_.data() + nodes_[n].edgeStart;
        for (const auto& [c, to] : trie[n]) {
            quint32 slot = slotOf(c, size - 1);
            while (table[slot].to >= 0) slot = (slot + 1) & (size - 1);
            table[slot] = Edge{c, to};
            // The 128 bits are a filter on c modulo 128. Characters 65 and 193 share a bit, so a
            // set bit still needs the table probe, while a clear one proves there is no edge.
            nodes_[n].edgeBits[(c / 64) % 2] |= quint64{1} << (c % 64);
        }
    }

    // Breadth-first: a node's fail link and match flag come from shorter suffixes.
    std::deque<qint32> queue;
    // These nodes keep the default fail link, which has to be the root; computing it with step
    // would make each point to itself.
    for (const auto& [c, to] : trie[0]) queue.push_back(to);
    while (!queue.empty()) {
        const qint32 node = queue.front();
        queue.pop_front();
        for (const auto& [c, to] : trie[node]) {
            nodes_[to].fail = step(nodes_[node].fail, c);
            // With entries "ABCD" and "BC", the node for "ABC" fails to "BC" and takes over its
            // match, so "ABCX" is caught.
            nodes_[to].match = nodes_[to].match || nodes_[nodes_[to].fail].match;
            queue.push_back(to);
        }
    }
}

bool TKXWordShield::Is_InWordShield(const QString& chatstr) const {
    QString text = chatstr;
    text.remove(u' ');
    if (text.isEmpty()) return false;
    // Stripping joins split words: "b.a-d" is checked as "BAD". If nothing is left, the loop below
    // does not run and the result is false.
    for (const char16_t c : {u'-', u'_', u'*', u'~', u'.'}) text.remove(c);
    const QString upper = text.toUpper();
    qint32 node = 0;
    for (const QChar ch : upper) {
        node = step(node, ch.unicode());
        if (nodes_[node].match) return true;
    }
    return false;
}
