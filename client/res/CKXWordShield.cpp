#include "CKXWordShield.h"

#include "TKXTextList.h"

#include <algorithm>
#include <deque>

TKXWordShield::TKXWordShield(const QByteArray& utf8List) {
    ini_WordList(utf8List);
    buildAutomaton();
}

TKXWordShield::TKXWordShield(const QStringList& entries) : wdshd_list(entries) { buildAutomaton(); }

void TKXWordShield::ini_WordList(const QByteArray& utf8List) {
    const TKXTextList list(utf8List);
    const std::optional<qint32> count = list.intValue(QStringLiteral("WDSHDCOUNT"));
    if (!count) return;
    const qint32 n = std::min(*count, kMaxEntries);
    for (qint32 i = 1; i <= n; ++i) wdshd_list.append(list.value(QStringLiteral("WDSHD") + QString::number(i)));
}

qint32 TKXWordShield::child(qint32 node, char16_t c) const {
    const auto& next = nodes_[node].next;
    const auto it = std::lower_bound(next.begin(), next.end(), c,
                                     [](const std::pair<char16_t, qint32>& e, char16_t ch) { return e.first < ch; });
    return it != next.end() && it->first == c ? it->second : -1;
}

qint32 TKXWordShield::step(qint32 node, char16_t c) const {
    for (;;) {
        const qint32 to = child(node, c);
        if (to >= 0) return to;
        if (node == 0) return 0;
        node = nodes_[node].fail;
    }
}

void TKXWordShield::buildAutomaton() {
    nodes_.assign(1, Node{});
    for (const QString& entry : wdshd_list) {
        const QString word = entry.toUpper();
        if (word.isEmpty()) continue;  // an empty entry never matches
        qint32 node = 0;
        for (const QChar ch : word) {
            const char16_t c = ch.unicode();
            qint32 to = child(node, c);
            if (to < 0) {
                to = static_cast<qint32>(nodes_.size());
                nodes_.push_back(Node{});
                auto& next = nodes_[node].next;
                next.insert(std::upper_bound(next.begin(), next.end(), std::make_pair(c, qint32{-1})),
                            {c, to});
            }
            node = to;
        }
        nodes_[node].match = true;
    }
    // Breadth-first: a node's fail link and match flag come from shorter suffixes.
    std::deque<qint32> queue;
    for (const auto& [c, to] : nodes_[0].next) queue.push_back(to);
    while (!queue.empty()) {
        const qint32 node = queue.front();
        queue.pop_front();
        for (const auto& [c, to] : nodes_[node].next) {
            nodes_[to].fail = step(nodes_[node].fail, c);
            nodes_[to].match = nodes_[to].match || nodes_[nodes_[to].fail].match;
            queue.push_back(to);
        }
    }
}

bool TKXWordShield::Is_InWordShield(const QString& chatstr) const {
    QString text = chatstr;
    text.remove(u' ');
    if (text.isEmpty()) return false;
    for (const char16_t c : {u'-', u'_', u'*', u'~', u'.'}) text.remove(c);
    const QString upper = text.toUpper();
    qint32 node = 0;
    for (const QChar ch : upper) {
        node = step(node, ch.unicode());
        if (nodes_[node].match) return true;
    }
    return false;
}
