/*
 * Reads the text tables that describe message bodies and tells whether a given frame fits them.
 * The parser turns each line's shape into a tree of nodes and items; parseAll files the rows by
 * operation and by transaction and, once all texts are read, links named shapes to their
 * definitions. For a check, the rows of the frame's direction and operation are looked up and the
 * body is matched against each row of its message type, following all possible positions in a
 * sequence at once. The same trees also produce sample bodies. A fault is returned as text, and an
 * empty text means the frame fits.
 */
#include "WireTable.h"

#include <QStringList>

#include <algorithm>

namespace peerwire {

// The tables' text, built from bodies/*.tbl (WireTableText.cpp).
extern const char* const kWireTableFiles[];
// Runs parallel to kWireTableFiles: the same index gives a text and the name used in its error
// messages.
extern const char* const kWireTableTexts[];
extern const int kWireTableCount;

// One entry of a sequence. Either node is set or alternatives is filled, and the matching code
// tells the two apart by node being null.
struct Item {
    // Written in the tables as nothing, "?", "*" and "+" after the item.
    enum class Quant { One, Optional, Many, OneOrMore };
    Quant quant = Quant::One;
    NodePtr node;                                 // one value
    std::vector<std::vector<Item>> alternatives;  // or a group of items
};

struct Node {
    enum class Kind { Integer, String, Boolean, Null, Any, Sequence, Ref };
    Kind kind = Kind::Any;
    std::vector<Item> items;  // Sequence
    QString ref;              // Ref
    // Stays null until parseAll has read every text, so a shape may be used above the line that
    // defines it.
    mutable NodePtr target;   // Ref, once the shapes are known
    // The value a sample body holds here (I=19, S="3~1", B=0).
    std::optional<qint32> sampleInteger;
    std::optional<QString> sampleText;
    std::optional<bool> sampleBoolean;
};

namespace {

// Bounds the recursion, since a named shape may refer to itself and would otherwise never end.
constexpr int kMaxDepth = 64;

// The direction sits in bit 32 above the operation. The cast through quint32 stops a negative
// operation from spreading its sign over that bit: 5 to the client gives 4294967301, and -1 from
// the client gives 4294967295.
qint64 opKey(Direction direction, qint32 op) {
    return (qint64(direction == Direction::ToClient) << 32) | qint64(quint32(op));
}

// ---- Parsing

class Parser {
public:
    // The text is kept by reference, so the caller's string must outlive the parser. The other
    // argument only prefixes error messages.
    Parser(const QString& text, QString where) : text_(text), where_(std::move(where)) {}

    // Reads one shape and leaves the position just after it. A null result means that error()
    // holds the reason.
    NodePtr shape() {
        skipBlanks();
        if (atEnd()) return fail(QStringLiteral("a shape expected"));
        const QChar c = text_[pos_];
        auto node = std::make_shared<Node>();
        switch (c.unicode()) {
        case 'I': node->kind = Node::Kind::Integer; break;
        case 'S': node->kind = Node::Kind::String; break;
        case 'B': node->kind = Node::Kind::Boolean; break;
        case 'N': node->kind = Node::Kind::Null; break;
        case 'A': node->kind = Node::Kind::Any; break;
        case '{': {
            const qsizetype close = text_.indexOf(u'}', pos_);
            if (close < 0) return fail(QStringLiteral("'}' missing"));
            node->kind = Node::Kind::Ref;
            node->ref = text_.mid(pos_ + 1, close - pos_ - 1).trimmed();
            if (node->ref.isEmpty()) return fail(QStringLiteral("a shape name expected"));
            // The name is not looked up here; parseAll does so through refs() once all shapes are
            // known.
            refs_.push_back(node);
            pos_ = close + 1;
            return node;
        }
        case '[': {
            ++pos_;
            node->kind = Node::Kind::Sequence;
            // An empty pair of brackets is a valid shape and fits only an empty sequence.
            if (take(u']')) return node;
            for (;;) {
                // The local variable hides the method of the same name, hence the explicit this.
                std::optional<Item> item = this->item();
                if (!item) return nullptr;
                node->items.push_back(std::move(*item));
                if (take(u']')) return node;
                if (!take(u',')) return fail(QStringLiteral("',' or ']' expected"));
            }
        }
        default: return fail(QStringLiteral("a shape expected"));
        }
        // Only the one-letter kinds get here; references and sequences have returned already, so
        // they take no sample value.
        ++pos_;
        if (!take(u'=')) return node;
        if (node->kind == Node::Kind::String) {
            if (!take(u'"')) return fail(QStringLiteral("a quoted sample text expected"));
            // The text runs to the next quote with no escapes, so it may hold commas and brackets
            // but not a quote.
            const qsizetype close = text_.indexOf(u'"', pos_);
            if (close < 0) return fail(QStringLiteral("'\"' missing"));
            node->sampleText = text_.mid(pos_, close - pos_);
            pos_ = close + 1;
            return node;
        }
        // The digits must follow the equals sign directly: "I=19" and "I =19" are read, "I= 19" is
        // an error.
        qsizetype end = pos_;
        while (end < text_.size() && (text_[end].isDigit() || (end == pos_ && text_[end] == u'-'))) ++end;
        bool ok = false;
        const qint32 value = text_.mid(pos_, end - pos_).toInt(&ok);
        // Catches a missing number, a lone minus and a value too large for 32 bits.
        if (!ok) return fail(QStringLiteral("a sample number expected"));
        pos_ = end;
        if (node->kind == Node::Kind::Integer)
            node->sampleInteger = value;
        else if (node->kind == Node::Kind::Boolean)
            node->sampleBoolean = value != 0;
        else
            return fail(QStringLiteral("a sample value only for I, S or B"));
        return node;
    }

    std::optional<Item> item() {
        Item item;
        skipBlanks();
        if (take(u'(')) {
            item.alternatives.emplace_back();
            for (;;) {
                std::optional<Item> inner = this->item();
                if (!inner) return std::nullopt;
                item.alternatives.back().push_back(std::move(*inner));
                if (take(u')')) break;
                if (take(u'|')) {
                    item.alternatives.emplace_back();
                    continue;
                }
                if (!take(u',')) {
                    fail(QStringLiteral("',', '|' or ')' expected"));
                    return std::nullopt;
                }
            }
        } else {
            item.node = shape();
            if (!item.node) return std::nullopt;
        }
        skipBlanks();
        if (take(u'?'))
            item.quant = Item::Quant::Optional;
        else if (take(u'*'))
            item.quant = Item::Quant::Many;
        else if (take(u'+'))
            item.quant = Item::Quant::OneOrMore;
        return item;
    }

    // The whole text as one body: "-" is a Null body.
    NodePtr body() {
        skipBlanks();
        NodePtr node;
        // Only a whole body can be written as a dash; inside a shape, Null is N.
        if (take(u'-')) {
            auto null = std::make_shared<Node>();
            null->kind = Node::Kind::Null;
            node = null;
        } else {
            node = shape();
        }
        if (!node) return nullptr;
        skipBlanks();
        if (!atEnd()) return fail(QStringLiteral("text after the shape"));
        return node;
    }

    const QString& error() const { return error_; }
    std::vector<std::shared_ptr<Node>>& refs() { return refs_; }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    void skipBlanks() {
        while (!atEnd() && text_[pos_].isSpace()) ++pos_;
    }
    // Blanks before the character are skipped even when it does not match, which is why shapes may
    // be spaced freely.
    bool take(QChar c) {
        skipBlanks();
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    NodePtr fail(const QString& what) {
        // The first error is kept, since it was met closest to the fault. The null result lets a
        // caller return straight from here.
        if (error_.isEmpty()) error_ = QStringLiteral("%1: %2 at \"%3\"").arg(where_, what, text_.mid(pos_, 20));
        return nullptr;
    }

    const QString& text_;
    QString where_;
    qsizetype pos_ = 0;
    QString error_;
    std::vector<std::shared_ptr<Node>> refs_;
};

bool parseInt(const QString& text, qint32& out) {
    bool ok = false;
    out = text.toInt(&ok);
    return ok;
}

// ---- Matching

bool fits(const Node& node, const TKXGONETSERObject* value, int depth);

using Positions = std::vector<int>;  // sorted, no repeats

// A position is the number of values used up so far. The matcher carries the set of all positions
// still possible, so no choice has to be undone later. Declared ahead because groups make step and
// matchItems call each other.
Positions matchItems(const std::vector<Item>& items, const TKXGONETSERSequenceObject& seq, Positions at, int depth);

// Where one pass of item can end, from each of the positions.
Positions step(const Item& item, const TKXGONETSERSequenceObject& seq, const Positions& from, int depth) {
    Positions out;
    if (item.node) {
        // The position equal to the count is the end of the sequence and has no value to test. The
        // input is sorted without repeats, so the output is too.
        for (int p : from)
            if (p < seq.count() && fits(*item.node, seq.at(p), depth)) out.push_back(p + 1);
        return out;
    }
    for (const std::vector<Item>& alternative : item.alternatives) {
        const Positions ends = matchItems(alternative, seq, from, depth);
        out.insert(out.end(), ends.begin(), ends.end());
    }
    // Two alternatives can end at the same place and come in any order, while merged and the final
    // search need a sorted set.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The union works only on sorted inputs, which each function that returns positions must therefore
// deliver.
Positions merged(const Positions& a, const Positions& b) {
    Positions out;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Every end of zero or more passes from the positions.
Positions closure(const Item& item, const TKXGONETSERSequenceObject& seq, Positions from, int depth) {
    // One more place than there are values, for the position after the last one.
    std::vector<bool> seen(size_t(seq.count()) + 1, false);
    // The starting positions are ends as well, as zero passes are allowed.
    for (int p : from) seen[size_t(p)] = true;
    Positions frontier = from;
    // Only positions not seen before are followed. This ends the loop even for a group that can
    // match nothing, such as "(I?)*".
    while (!frontier.empty()) {
        Positions next;
        for (int p : step(item, seq, frontier, depth))
            if (!seen[size_t(p)]) {
                seen[size_t(p)] = true;
                next.push_back(p);
            }
        frontier = std::move(next);
    }
    Positions out;
    // Reading the flags in index order gives a sorted result. For "I*" from 0 over I, I, S it is
    // 0, 1, 2.
    for (size_t p = 0; p < seen.size(); ++p)
        if (seen[p]) out.push_back(int(p));
    return out;
}

Positions matchItems(const std::vector<Item>& items, const TKXGONETSERSequenceObject& seq, Positions at, int depth) {
    // Each item maps the possible positions to new ones. For "I?, S" over a single S, the set is 0
    // at first, still 0 after the optional item, and 1 after S.
    for (const Item& item : items) {
        // No position is left, so nothing later in the list can fit.
        if (at.empty()) return at;
        switch (item.quant) {
        case Item::Quant::One: at = step(item, seq, at, depth); break;
        // Keeping the old positions stands for leaving the item out.
        case Item::Quant::Optional: at = merged(at, step(item, seq, at, depth)); break;
        case Item::Quant::Many: at = closure(item, seq, at, depth); break;
        // One pass is required first; the closure then adds any further ones.
        case Item::Quant::OneOrMore: at = closure(item, seq, step(item, seq, at, depth), depth); break;
        }
    }
    return at;
}

bool fits(const Node& node, const TKXGONETSERObject* value, int depth) {
    // Beyond the limit the value counts as not fitting.
    if (depth > kMaxDepth) return false;
    // A missing object is treated as Null, so it fits N and A.
    const quint8 tag = value ? value->get_Type() : SER_TAG_NULL;
    switch (node.kind) {
    case Node::Kind::Integer: return tag == SER_TAG_INTEGER;
    case Node::Kind::String: return tag == SER_TAG_STRING;
    case Node::Kind::Boolean: return tag == SER_TAG_BOOLEAN;
    case Node::Kind::Null: return tag == SER_TAG_NULL;
    case Node::Kind::Any: return true;
    // The depth grows with each reference too, so a shape that names only itself still comes to an
    // end.
    case Node::Kind::Ref: return node.target && fits(*node.target, value, depth + 1);
    case Node::Kind::Sequence: {
        const auto* seq = dynamic_cast<const TKXGONETSERSequenceObject*>(value);
        if (!seq) return false;
        const Positions ends = matchItems(node.items, *seq, Positions{0}, depth + 1);
        // Some way through the items must use up the whole sequence: for "[I]", the value I, S
        // gives only position 1, while the count is 2.
        return std::binary_search(ends.begin(), ends.end(), seq->count());
    }
    }
    return false;
}

QString describeValue(const TKXGONETSERObject* value, int depth) {
    const quint8 tag = value ? value->get_Type() : SER_TAG_NULL;
    switch (tag) {
    case SER_TAG_INTEGER: return QStringLiteral("I");
    case SER_TAG_STRING: return QStringLiteral("S");
    case SER_TAG_BOOLEAN: return QStringLiteral("B");
    case SER_TAG_NULL: return QStringLiteral("N");
    default: break;
    }
    const auto* seq = dynamic_cast<const TKXGONETSERSequenceObject*>(value);
    if (!seq) return QStringLiteral("?");
    // Deep nesting is cut short to keep messages readable.
    if (depth > 6) return QStringLiteral("[...]");
    // Runs of the same kind are written once with their count.
    QStringList parts;
    QString last;
    int run = 0;
    const auto flush = [&] {
        if (run > 0) parts << (run == 1 ? last : QStringLiteral("%1 x%2").arg(last).arg(run));
    };
    for (int i = 0; i < seq->count(); ++i) {
        const QString d = describeValue(seq->at(i), depth + 1);
        if (run > 0 && d == last) {
            ++run;
            continue;
        }
        flush();
        last = d;
        run = 1;
    }
    // The loop writes a run only when the next one starts, so the last is still open here.
    flush();
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

SerObjectPtr sampleOf(const Node& node, int depth);

void appendSample(const std::vector<Item>& items, TKXGONETSERSequenceObject& seq, int depth) {
    // Each item is written once whatever its quantifier, and a group gives its first alternative.
    // "[I=19, (S|B)*, N?]" becomes 19, the text 1 and Null.
    for (const Item& item : items) {
        if (item.node)
            seq.append(sampleOf(*item.node, depth + 1));
        else if (!item.alternatives.empty())
            appendSample(item.alternatives.front(), seq, depth + 1);
    }
}

SerObjectPtr sampleOf(const Node& node, int depth) {
    // A shape that contains itself would go on forever, so it is closed with a Null at the limit.
    if (depth > kMaxDepth) return std::make_unique<TKXGONETSERNullObject>();
    switch (node.kind) {
    case Node::Kind::Integer:
    // An A shape cannot carry a sample value, so it always yields the Integer 1.
    case Node::Kind::Any: return std::make_unique<TKXGONETSERIntegerObject>(node.sampleInteger.value_or(1));
    case Node::Kind::String:
        return std::make_unique<TKXGONETSERStringObject>(node.sampleText.value_or(QStringLiteral("1")));
    case Node::Kind::Boolean: return std::make_unique<TKXGONETSERBooleanObject>(node.sampleBoolean.value_or(true));
    case Node::Kind::Null: return std::make_unique<TKXGONETSERNullObject>();
    case Node::Kind::Ref:
        return node.target ? sampleOf(*node.target, depth + 1) : std::make_unique<TKXGONETSERNullObject>();
    case Node::Kind::Sequence: {
        auto seq = std::make_unique<TKXGONETSERSequenceObject>();
        appendSample(node.items, *seq, depth);
        return seq;
    }
    }
    return std::make_unique<TKXGONETSERNullObject>();
}

}  // namespace

SerObjectPtr WireTable::sample(const BodyRow& row) { return sampleOf(*row.shape, 0); }

std::optional<WireTable> WireTable::parse(const QString& text, const QString& name, QString* error) {
    return parseAll({{name, text}}, error);
}

std::optional<WireTable> WireTable::parseAll(const std::vector<std::pair<QString, QString>>& namedTexts,
                                             QString* error) {
    WireTable table;
    // Shape names are shared by all the texts, so one text can use a shape defined in another.
    QHash<QString, NodePtr> shapes;
    QHash<QString, QString> shapeWhere;
    // Each reference keeps the place of its line, so an unknown name can be reported where it was
    // used.
    std::vector<std::pair<std::shared_ptr<Node>, QString>> refs;
    const auto failed = [error](const QString& what) {
        if (error) *error = what;
        return std::nullopt;
    };
    for (const auto& [name, text] : namedTexts) {
        const QStringList lines = text.split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            QString line = lines[n];
            // The comment is cut before quotes are looked at, so a sample text cannot contain a
            // hash sign.
            const qsizetype hash = line.indexOf(u'#');
            if (hash >= 0) line.truncate(hash);
            line = line.trimmed();
            if (line.isEmpty()) continue;
            const QString where = QStringLiteral("%1:%2").arg(name).arg(n + 1);
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            const QString& kind = words.first();
            if (kind == u"none") {
                qint32 trsId = 0;
                // A "none" row names a transaction that sends no frame and has no shape.
                if (words.size() != 2 || !parseInt(words[1], trsId))
                    return failed(where + QStringLiteral(": none TRS expected"));
                // A transaction has either one "none" row or its "send" rows. The matching test
                // for the other order stands with the "send" rows below.
                if (table.sendByTrs_.contains(trsId) || table.sendsNothing_.contains(trsId))
                    return failed(where + QStringLiteral(": transaction %1 has another row").arg(trsId));
                table.sendsNothing_.insert(trsId, where);
                continue;
            }
            // Counts the words between the keyword and the shape: transaction, operation and type
            // for send, operation and type for recv, the name for shape.
            const int fieldCount = kind == u"send" ? 3 : kind == u"recv" ? 2 : kind == u"shape" ? 1 : -1;
            if (fieldCount < 0) return failed(where + QStringLiteral(": send, none, recv or shape expected"));
            // Besides the fields this asks for the keyword and at least one word of shape, so a
            // send line needs five words.
            if (words.size() < fieldCount + 2) return failed(where + QStringLiteral(": fields missing"));
            // The shape is the rest of the line after the fields.
            qsizetype at = 0;
            // Each search starts where the previous word ended, so equal words are told apart. In
            // "send 1 1 0 [I]" the words end at 4, 6, 8 and 10, and "[I]" is left.
            for (int w = 0; w <= fieldCount; ++w) at = line.indexOf(words[w], at) + words[w].size();
            const QString shapeText = line.mid(at).trimmed();
            Parser parser(shapeText, where);
            NodePtr node = parser.body();
            if (!node) return failed(parser.error());
            for (auto& ref : parser.refs()) refs.emplace_back(ref, where);
            if (kind == u"shape") {
                const QString& shapeName = words[1];
                if (shapes.contains(shapeName))
                    return failed(where +
                                  QStringLiteral(": shape %1 also at %2").arg(shapeName, shapeWhere[shapeName]));
                // The name becomes known only after its own shape was parsed, which does no harm
                // because references are resolved at the end.
                shapes.insert(shapeName, node);
                shapeWhere.insert(shapeName, where);
                continue;
            }
            BodyRow row;
            row.shape = node;
            row.text = shapeText;
            row.where = where;
            bool ok = true;
            if (kind == u"send") {
                row.direction = Direction::FromClient;
                row.trsId = 0;
                // A dash leaves the transaction at 0, which stands for a frame without one; such
                // rows are found by operation only.
                ok = (words[1] == u"-" || parseInt(words[1], row.trsId)) && parseInt(words[2], row.op) &&
                     parseInt(words[3], row.msgType);
                if (ok && row.trsId != 0) {
                    if (table.sendsNothing_.contains(row.trsId))
                        return failed(where + QStringLiteral(": transaction %1 has another row").arg(row.trsId));
                    // Two frames of one transaction differ in operation or type.
                    for (int other : table.sendByTrs_.value(row.trsId)) {
                        const BodyRow& o = table.rows_[size_t(other)];
                        if (o.op == row.op && o.msgType == row.msgType)
                            return failed(where +
                                          QStringLiteral(": transaction %1 also at %2").arg(row.trsId).arg(o.where));
                    }
                }
            } else {
                row.direction = Direction::ToClient;
                row.trsId = 0;
                ok = parseInt(words[1], row.op);
                // A star is stored as -1, which check() takes as any message type.
                if (words[2] == u"*")
                    row.msgType = -1;
                else
                    ok = ok && parseInt(words[2], row.msgType);
            }
            if (!ok) return failed(where + QStringLiteral(": a number expected"));
            // The index is taken before the row is added. Indexes are stored because pointers
            // would break when the vector grows.
            const int index = int(table.rows_.size());
            if (row.direction == Direction::FromClient && row.trsId != 0) table.sendByTrs_[row.trsId].push_back(index);
            table.byOp_[opKey(row.direction, row.op)].push_back(index);
            table.rows_.push_back(std::move(row));
        }
    }
    // This waits until every text is read, so the order of lines and texts does not matter.
    for (auto& [ref, where] : refs) {
        const auto found = shapes.constFind(ref->ref);
        if (found == shapes.constEnd()) return failed(where + QStringLiteral(": no shape {%1}").arg(ref->ref));
        // All references to a name share one node tree; it is not copied.
        ref->target = *found;
    }
    return table;
}

const WireTable& WireTable::instance() {
    // Built once, on the first call, and shared by all later ones.
    static const WireTable table = [] {
        std::vector<std::pair<QString, QString>> texts;
        for (int i = 0; i < kWireTableCount; ++i)
            texts.emplace_back(QString::fromUtf8(kWireTableFiles[i]), QString::fromUtf8(kWireTableTexts[i]));
        QString error;
        std::optional<WireTable> parsed = parseAll(texts, &error);
        // The tables are part of the peer: a fault in them is the peer's own.
        if (!parsed) qFatal("wire tables: %s", qPrintable(error));
        return std::move(*parsed);
    }();
    return table;
}

// An unknown transaction gives an empty list, and so does one with a "none" row. The pointers lead
// into this table and are good only as long as it is.
std::vector<const BodyRow*> WireTable::sendRows(qint32 trsId) const {
    std::vector<const BodyRow*> out;
    for (int index : sendByTrs_.value(trsId)) out.push_back(&rows_[size_t(index)]);
    return out;
}

std::vector<const BodyRow*> WireTable::rowsOf(Direction direction, qint32 op) const {
    std::vector<const BodyRow*> out;
    // The rows come in the order they were read, and the messages of check() follow that order.
    for (int index : byOp_.value(opKey(direction, op))) out.push_back(&rows_[size_t(index)]);
    return out;
}

QString WireTable::checkBody(const BodyRow& row, const TKXGONETSERObject* body) {
    // An empty text means that the body fits.
    if (fits(*row.shape, body, 0)) return {};
    return QStringLiteral("body %1 does not fit %2 (%3)").arg(describe(body), row.text, row.where);
}

QString WireTable::describe(const TKXGONETSERObject* value) {
    QString text = describeValue(value, 0);
    // Long descriptions are cut to 240 characters, with dots to show it.
    if (text.size() > 240) text = text.left(240) + QStringLiteral("...");
    return text;
}

QString WireTable::check(Direction direction, const TKXGONETSERMessage& message) const {
    // Nothing else can be read from a message that did not decode, so this comes first.
    if (!message.isDecoded()) return QStringLiteral("not a frame");
    const qint32 op = message.get_Head_Operation();
    const qint32 type = message.get_Msg_Type();
    const QString from =
        direction == Direction::FromClient ? QStringLiteral("from the client") : QStringLiteral("to the client");
    const QString head = QStringLiteral("operation %1 type %2 %3: ").arg(op).arg(type).arg(from);
    // The count is tested before the element is read, and a missing head is a fault of its own.
    if (!message.MSG_Head || message.MSG_Head->count() != 1 || !message.MSG_Head->at(0) ||
        message.MSG_Head->at(0)->get_Type() != SER_TAG_INTEGER)
        return head + QStringLiteral("the head is not one Integer");
    // A missing attachment is accepted in the same way as a Null one.
    if (message.MSG_Body_ATTTCH && message.MSG_Body_ATTTCH->get_Type() != SER_TAG_NULL)
        return head + QStringLiteral("the attachment is not Null");
    const std::vector<const BodyRow*> rows = rowsOf(direction, op);
    // An operation that is known only in the other direction ends up here too.
    if (rows.empty()) return head + QStringLiteral("no row for this operation");
    QStringList misses;
    bool typeKnown = false;
    for (const BodyRow* row : rows) {
        // Rows of other types are passed over without a message, as their shapes say nothing about
        // this frame.
        if (row->msgType != -1 && row->msgType != type) continue;
        typeKnown = true;
        const QString miss = checkBody(*row, message.MSG_Body.get());
        // One fitting row is enough; the misses of the rows before it are dropped.
        if (miss.isEmpty()) return {};
        misses << miss;
    }
    if (!typeKnown) {
        QStringList types;
        // A row for any type would have set typeKnown, so -1 never shows up in this list. Rows for
        // types 0 and 1 read as "0/1".
        for (const BodyRow* row : rows) types << QString::number(row->msgType);
        return head + QStringLiteral("the rows give message type %1").arg(types.join(u'/'));
    }
    // The type was right but no body fitted, so the miss of each row tried is listed.
    return head + misses.join(QStringLiteral("; "));
}

}  // namespace peerwire
