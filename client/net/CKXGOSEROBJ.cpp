/*
 * Translates between the tagged, length-prefixed bytes of the wire and a tree of value objects. A
 * received message keeps its frame, and a ValueDecoder builds the tree in an arena, in one go or
 * in slices through decodeMore; finishDecoding then checks it and splits it into type, head, body
 * and attachment. Strings of such a message point into frame_ and its values lie in the arena, so
 * both must outlive the values. decodeSEROBJ uses the heap and copies String bytes instead. For
 * sending, sizes are computed first, since every length precedes its content.
 */
#include "CKXGOSEROBJ.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Memory for the values of one decoded message: handed out in order from
// chunks of bounded size and released all at once. Bounded chunks are
// reused by the allocator from one large message to the next.
class ChunkArena final : public std::pmr::memory_resource {
public:
    static constexpr size_t kChunkSize = 256 * 1024;
    // The first chunk fits a message of frameSize bytes (values take about
    // four times the bytes of their encoding).
    explicit ChunkArena(size_t frameSize) : firstChunk_(std::clamp<size_t>(frameSize * 4, 512, kChunkSize)) {}

private:
    // Hands out the next aligned piece of the current chunk. std::align moves place up to the
    // alignment and shrinks room, or returns null when the piece does not fit, as on the first
    // call, when there is no chunk. The unused tail of the old chunk is then given up.
    void* do_allocate(size_t bytes, size_t alignment) override {
        void* place = next_;
        size_t room = left_;
        if (!std::align(alignment, bytes, place, room)) {
            // Adding the alignment makes the second std::align certain to succeed. A request
            // larger than a chunk gets one of its own: 300000 bytes aligned to 8 take a chunk of
            // 300008.
            const size_t size = std::max(chunks_.empty() ? firstChunk_ : kChunkSize, bytes + alignment);
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(size));
            place = chunks_.back().get();
            room = size;
            std::align(alignment, bytes, place, room);
        }
        next_ = static_cast<char*>(place) + bytes;
        left_ = room - bytes;
        return place;
    }
    // Single pieces are not given back; the memory goes when chunks_ is destroyed with the arena.
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    // Four times the frame size within limits: 100 bytes give 512, 1000 give 4000, and 100000 give
    // 262144, the full chunk size.
    size_t firstChunk_;
    std::vector<std::unique_ptr<char[]>> chunks_;
    void* next_ = nullptr;
    size_t left_ = 0;
};

// Makes decoded values in an arena, or on the heap when there is none.
class ValueMaker {
public:
    explicit ValueMaker(std::pmr::memory_resource* arena) : arena_(arena) {}

    template <typename T, typename... Args>
    SerPtr<T> make(Args&&... args) {
        if (!arena_) return SerPtr<T>(std::make_unique<T>(std::forward<Args>(args)...));
        T* value = new (arena_->allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
        // Tells SerDeleter to run the destructor alone; deleting a piece of a chunk would corrupt
        // the heap.
        value->markInArena();
        return SerPtr<T>(value);
    }
    // The bytes outlive the value when they lie in the arena.
    SerObjectPtr string(const char* data, qsizetype size) {
        // Copies the bytes, so a heap value does not depend on the caller's buffer.
        if (!arena_) return TKXGONETSERStringObject::fromBytes(QByteArray(data, size));
        void* place = arena_->allocate(sizeof(TKXGONETSERStringObject), alignof(TKXGONETSERStringObject));
        auto* value = TKXGONETSERStringObject::overBytes(place, data, size);
        value->markInArena();
        return SerObjectPtr(value);
    }
    SerObjectPtr sequence() {
        return make<TKXGONETSERSequenceObject>(arena_ ? arena_ : std::pmr::new_delete_resource());
    }

private:
    std::pmr::memory_resource* arena_;
};

// The number of whole elements at the start of a Sequence's content.
size_t countElements(const char* data, qsizetype size) {
    size_t n = 0;
    for (qsizetype p = 0; p + SER_HEADER_SIZE <= size; ++n) {
        const qint32 length = TKXGONETSERObject::readByteLength(data + p + 1);
        if (length < 0 || p + SER_HEADER_SIZE + length > size) break;
        p += SER_HEADER_SIZE + length;
    }
    return n;
}

// Decodes one value a number of values at a time, without recursion: the
// Sequences still open wait on a stack with their place. A negative length,
// an unknown tag, a Boolean without content, an Integer of fewer than 4
// bytes or a nesting deeper than maxDepth anywhere refuses the whole value;
// a cut element at the end of a Sequence ends that Sequence.
class ValueDecoder {
public:
    explicit ValueDecoder(std::pmr::memory_resource* arena) : maker_(arena) {}

    // The value whose encoding starts at data; size is what may be read.
    void start(const char* data, qsizetype size) {
        if (size < SER_HEADER_SIZE) return fail();
        const qint32 length = TKXGONETSERObject::readByteLength(data + 1);
        if (length < 0 || SER_HEADER_SIZE + length > size) return fail();
        root_ = element(data, length, 0);
        if (!root_) return fail();
        // A single value is complete already: open_ stays empty and more() returns true at once.
        if (root_->get_Type() != SER_TAG_SEQUENCE) return;
        open_.push_back({static_cast<TKXGONETSERSequenceObject*>(root_.get()), data + SER_HEADER_SIZE, length, 0, 0});
    }
    // Decodes up to budget values (it counts them down); true once the
    // value is whole or refused.
    bool more(qint64& budget) {
        while (!open_.empty()) {
            // Nothing is consumed before this return, so the next call goes on at the same
            // element. With three elements and a budget of 2, the first call decodes two and
            // returns false; a second call with 2 decodes the third, closes the Sequence and
            // returns true.
            if (budget <= 0) return false;
            Open& top = open_.back();
            if (top.at + SER_HEADER_SIZE > top.size) {
                open_.pop_back();
                continue;
            }
            const char* data = top.data + top.at;
            const qint32 length = TKXGONETSERObject::readByteLength(data + 1);
            if (length < 0) {
                fail();
                return true;
            }
            // Closes this Sequence alone. Its parent goes on behind the length this Sequence
            // declared, not behind the last byte read here.
            if (top.at + SER_HEADER_SIZE + length > top.size) {
                open_.pop_back();
                continue;
            }
            // Moves past the element with all its nested content before that content is decoded,
            // so the parent resumes at the next sibling once the child is closed.
            top.at += SER_HEADER_SIZE + length;
            --budget;
            const int depth = top.depth + 1;
            TKXGONETSERSequenceObject* parent = top.sequence;
            SerObjectPtr value = element(data, length, depth);
            if (!value) {
                fail();
                return true;
            }
            // The address is taken before the move below gives the value away; the object itself
            // stays where it is.
            auto* sequence =
                value->get_Type() == SER_TAG_SEQUENCE ? static_cast<TKXGONETSERSequenceObject*>(value.get()) : nullptr;
            // A nested Sequence joins the tree while still empty. The whole tree thus hangs from
            // root_ at all times, and fail() can release it in one step.
            parent->append(std::move(value));
            // top is not used past this point: the stack may grow.
            if (sequence) open_.push_back({sequence, data + SER_HEADER_SIZE, length, 0, depth});
        }
        return true;
    }
    // The decoded value, null when refused.
    SerObjectPtr take() { return std::move(root_); }

private:
    // A Sequence being filled. The pointer does not own it, root_ does through the tree; at is the
    // offset of the next element's header within the content, and depth is the Sequence's own, 0
    // for the root.
    struct Open {
        TKXGONETSERSequenceObject* sequence;
        const char* data;  // the content
        qsizetype size;
        qsizetype at;
        int depth;
    };

    void fail() {
        // Cleared first because its entries point into the tree that root_ releases. With no entry
        // left, more() reports the end and take() gives null.
        open_.clear();
        root_.reset();
    }
    // One value of the given content length at the given depth; a Sequence
    // comes empty, its elements to follow.
    SerObjectPtr element(const char* data, qint32 length, int depth) {
        // Decoding does not recurse, but encoding and destroying the tree do, so the depth needs a
        // bound.
        if (depth > TKXGONETSERCodeUtils::maxDepth) return nullptr;
        const char* content = data + SER_HEADER_SIZE;
        switch (static_cast<quint8>(data[0])) {
        case SER_TAG_NULL: return maker_.make<TKXGONETSERNullObject>();
        case SER_TAG_BOOLEAN:
            if (length < 1) return nullptr;
            return maker_.make<TKXGONETSERBooleanObject>(static_cast<quint8>(content[0]));
        case SER_TAG_INTEGER:
            // Longer content is accepted: the first 4 bytes make the value and the rest is skipped
            // with the element. The same holds for a Boolean after its first byte.
            if (length < 4) return nullptr;
            return maker_.make<TKXGONETSERIntegerObject>(TKXGONETSERObject::readByteLength(content));
        case SER_TAG_STRING: return maker_.string(content, length);
        case SER_TAG_SEQUENCE: {
            SerObjectPtr value = maker_.sequence();
            // Reserving keeps the array from growing, which would leave its old copies behind in
            // the arena. The count comes from bytes really present, at most length / 5, as each
            // element has a header of 5.
            static_cast<TKXGONETSERSequenceObject&>(*value).the_value.reserve(countElements(content, length));
            return value;
        }
        default: return nullptr;
        }
    }

    ValueMaker maker_;
    SerObjectPtr root_;
    std::vector<Open> open_;
};

template <typename T>
SerPtr<T> takeAs(SerObjectPtr& value, quint8 tag) {
    // On a mismatch the value stays with the caller. On a match the tag proves the class, which
    // makes the static_cast below valid.
    if (!value || value->get_Type() != tag) return nullptr;
    return SerPtr<T>(static_cast<T*>(value.release()));
}

}  // namespace

// Arena values still need their destructor, because members such as a QString may own heap memory;
// their own storage belongs to the arena.
void SerDeleter::operator()(TKXGONETSERObject* value) const {
    if (value->isInArena())
        value->~TKXGONETSERObject();
    else
        delete value;
}

QByteArray TKXGONETSERObject::get_Encoded() const {
    QByteArray out;
    out.reserve(encodedSize());
    appendEncoded(out);
    return out;
}

// Most significant byte first: 300 becomes 00 00 01 2C. The shifts work on the unsigned value, so
// -1 becomes FF FF FF FF.
void TKXGONETSERObject::writeByteLength(QByteArray& out, qint32 value) {
    const auto u = static_cast<quint32>(value);
    const char bytes[4] = {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                           static_cast<char>(u)};
    out.append(bytes, 4);
}

QByteArray TKXGONETSERObject::writeByteLength(qint32 value) {
    QByteArray out;
    writeByteLength(out, value);
    return out;
}

qint32 TKXGONETSERObject::readByteLength(const char* bytes) {
    // Through a signed char, a byte from 0x80 up would be sign-extended and overwrite the higher
    // bytes when combined.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<qint32>((quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]));
}

void TKXGONETSERObject::appendHeader(QByteArray& out, qint32 contentLength) const {
    out.append(static_cast<char>(get_Type()));
    writeByteLength(out, contentLength);
}

void TKXGONETSERBooleanObject::appendEncoded(QByteArray& out) const {
    appendHeader(out, 1);
    out.append(the_val ? '\x01' : '\x00');
}

void TKXGONETSERIntegerObject::appendEncoded(QByteArray& out) const {
    appendHeader(out, 4);
    writeByteLength(out, value_);
}

// The text is the source here, so is_trscd is set at once and the empty val_bytes is never
// translated over it.
TKXGONETSERStringObject::TKXGONETSERStringObject(QString val) : the_value(std::move(val)), is_trscd(true) {}

// Translation to text waits until someone asks for it. is_pdata makes the encoding repeat these
// bytes unchanged.
std::unique_ptr<TKXGONETSERStringObject> TKXGONETSERStringObject::fromBytes(QByteArray pdbytes) {
    auto s = std::make_unique<TKXGONETSERStringObject>();
    s->val_bytes = std::move(pdbytes);
    s->is_pdata = true;
    return s;
}

TKXGONETSERStringObject* TKXGONETSERStringObject::overBytes(void* place, const char* bytes, qsizetype size) {
    auto* s = new (place) TKXGONETSERStringObject();
    // fromRawData does not copy, so the bytes must stay in place as long as the value is used.
    s->val_bytes = QByteArray::fromRawData(bytes, size);
    s->is_pdata = true;
    return s;
}

// Unlike get_Value, translates anew on each call and stores nothing.
QString TKXGONETSERStringObject::toText() const {
    if (is_trscd || !the_value.isEmpty()) return the_value;
    return TKXGONETSERCodeUtils::transByteToString(val_bytes);
}

QString TKXGONETSERStringObject::get_Value() const {
    if (!is_trscd) {
        // Set even when the text turns out empty, so that an empty String is not translated again.
        // is_pdata stays as it was, so the encoding still uses the original bytes.
        is_trscd = true;
        if (the_value.isEmpty()) the_value = TKXGONETSERCodeUtils::transByteToString(val_bytes);
    }
    return the_value;
}

// Has to equal what appendEncoded writes, because enclosing Sequences and the frame put this size
// into their headers beforehand.
qsizetype TKXGONETSERStringObject::encodedSize() const {
    return SER_HEADER_SIZE + (is_pdata ? val_bytes.size() : the_value.toUtf8().size());
}

void TKXGONETSERStringObject::appendEncoded(QByteArray& out) const {
    const QByteArray content = is_pdata ? val_bytes : TKXGONETSERCodeUtils::transStringToBytes(the_value);
    appendHeader(out, static_cast<qint32>(content.size()));
    out.append(content);
}

void TKXGONETSERNullObject::appendEncoded(QByteArray& out) const { appendHeader(out, 0); }

const TKXGONETSERObject* TKXGONETSERSequenceObject::at(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return the_value[static_cast<size_t>(index)].get();
}

qsizetype TKXGONETSERSequenceObject::encodedSize() const {
    qsizetype size = SER_HEADER_SIZE;
    for (const auto& element : the_value) size += element->encodedSize();
    return size;
}

void TKXGONETSERSequenceObject::appendEncoded(QByteArray& out) const {
    // The header states the content without itself: an Integer and a Null give 9 + 5 = 14, while
    // encodedSize() is 19.
    appendHeader(out, static_cast<qint32>(encodedSize() - SER_HEADER_SIZE));
    for (const auto& element : the_value) element->appendEncoded(out);
}

// Gives null for a null pointer or a refused value. Bytes after the first value are ignored. The
// budget is practically unlimited, so one call of more() finishes.
SerObjectPtr TKXGONETSERCodeUtils::decodeSEROBJ(const char* objbyte, qsizetype btslength) {
    if (!objbyte) return nullptr;
    ValueDecoder decoder(nullptr);
    decoder.start(objbyte, btslength);
    qint64 budget = std::numeric_limits<qint64>::max();
    decoder.more(budget);
    return decoder.take();
}

// The decoding of a message under way.
struct TKXGONETSERMessage::Decoding {
    explicit Decoding(std::pmr::memory_resource* arena) : decoder(arena) {}
    ValueDecoder decoder;
};

TKXGONETSERMessage::TKXGONETSERMessage(SerPtr<TKXGONETSERIntegerObject> type, SerPtr<TKXGONETSERSequenceObject> head,
                                       SerObjectPtr body, SerObjectPtr attachment)
    : MSG_Type(std::move(type)),
      MSG_Head(std::move(head)),
      MSG_Body(std::move(body)),
      MSG_Body_ATTTCH(std::move(attachment)) {}

TKXGONETSERMessage::TKXGONETSERMessage() = default;
// Defined here, where Decoding is complete, since destroying the pointer to it needs the full
// type.
TKXGONETSERMessage::~TKXGONETSERMessage() = default;
TKXGONETSERMessage::TKXGONETSERMessage(TKXGONETSERMessage&&) noexcept = default;

TKXGONETSERMessage::TKXGONETSERMessage(const char* netBytes, qsizetype btslength) {
    // 9 is the smallest frame: 4 bytes of frame length and a value header of 5. On a failed check
    // the message stays undecoded.
    if (!netBytes || btslength < 9) return;
    const qint32 length = TKXGONETSERObject::readByteLength(netBytes);
    if (length < 5 || qsizetype(length) + 4 > btslength) return;
    // Copies one frame and no more: from 40 bytes that start with the length 20, it takes 24.
    frame_ = QByteArray(netBytes, 4 + qsizetype(length));
    decode();
}

// QByteArray shares its data instead of copying it; an array made over raw memory therefore needs
// that memory for the life of the message.
TKXGONETSERMessage::TKXGONETSERMessage(const QByteArray& netBytes) : frame_(netBytes) { decode(); }

// Never returns null. After a failed check no decoding is pending, so decodeMore returns true at
// once and MSG_STATUS is what tells the difference.
std::unique_ptr<TKXGONETSERMessage> TKXGONETSERMessage::toDecode(const char* netBytes, qsizetype btslength) {
    auto message = std::make_unique<TKXGONETSERMessage>();
    if (!netBytes || btslength < 9) return message;
    const qint32 length = TKXGONETSERObject::readByteLength(netBytes);
    if (length < 5 || qsizetype(length) + 4 > btslength) return message;
    message->frame_ = QByteArray(netBytes, 4 + qsizetype(length));
    message->startDecoding();
    return message;
}

// True means that no work is left, not that the message is valid: a refused value also ends here,
// as a null passed to finishDecoding.
bool TKXGONETSERMessage::decodeMore(qint64 values) {
    if (!decoding_) return true;
    if (!decoding_->decoder.more(values)) return false;
    SerObjectPtr value = decoding_->decoder.take();
    decoding_.reset();
    finishDecoding(std::move(value));
    return true;
}

// Runs one step per call and returns true when nothing remains. A step that returns false is kept
// for the next call unless it left a successor in rest_; one that returns true but left a
// successor still gives false.
bool TKXGONETSERMessage::runRest() const {
    if (!rest_) return true;
    // Out of its place while it runs: the step may leave another.
    std::function<bool()> step = std::move(rest_);
    // A moved-from std::function is in an unspecified state; the tests below need it to be empty.
    rest_ = nullptr;
    if (step()) return !rest_;
    if (!rest_) rest_ = std::move(step);
    return false;
}

void TKXGONETSERMessage::decode() {
    startDecoding();
    decodeMore(std::numeric_limits<qint64>::max());
}

void TKXGONETSERMessage::startDecoding() {
    // Checked here as well because the QByteArray constructor comes without any check.
    if (frame_.size() < 9) return;
    const qint32 length = TKXGONETSERObject::readByteLength(frame_.constData());
    if (length < 5 || qsizetype(length) + 4 > frame_.size()) return;
    // Decoded Strings refer to frame_; every value lies in one arena.
    arena_ = std::make_unique<ChunkArena>(size_t(length));
    decoding_ = std::make_unique<Decoding>(arena_.get());
    // Decoding starts behind the 4 length bytes and may read length bytes, even if the frame holds
    // more. constData() does not detach, so the Strings point into the buffer that frame_ keeps.
    decoding_->decoder.start(frame_.constData() + 4, length);
}

void TKXGONETSERMessage::finishDecoding(SerObjectPtr value) {
    auto outer = takeAs<TKXGONETSERSequenceObject>(value, SER_TAG_SEQUENCE);
    if (!outer || outer->count() < 4) return;
    // The readers expect an Integer type and a head that is a Sequence whose
    // first element, when there is one, is an Integer.
    auto type = outer->take(0);
    auto head = outer->take(1);
    auto typeValue = takeAs<TKXGONETSERIntegerObject>(type, SER_TAG_INTEGER);
    auto headValue = takeAs<TKXGONETSERSequenceObject>(head, SER_TAG_SEQUENCE);
    if (!typeValue || !headValue) return;
    // An empty head passes; get_Head_Operation then answers -1.
    if (headValue->count() > 0 && headValue->at(0)->get_Type() != SER_TAG_INTEGER) return;
    // Nothing is assigned before every check has passed, so a refused message has no half-filled
    // parts. Elements after the fourth are dropped with outer.
    MSG_Type = std::move(typeValue);
    MSG_Head = std::move(headValue);
    MSG_Body = outer->take(2);
    MSG_Body_ATTTCH = outer->take(3);
    MSG_STATUS = SER_MSG_STATUS_DECODED;
}

// Returns an empty array unless all four parts are present; an absent body must be given as a Null
// value.
QByteArray TKXGONETSERMessage::create_NETMessage() const {
    if (!MSG_Type || !MSG_Head || !MSG_Body || !MSG_Body_ATTTCH) return {};
    const qsizetype content =
        MSG_Type->encodedSize() + MSG_Head->encodedSize() + MSG_Body->encodedSize() + MSG_Body_ATTTCH->encodedSize();
    QByteArray out;
    out.reserve(4 + SER_HEADER_SIZE + content);
    // The frame length counts the outer Sequence's header, the Sequence's own length does not:
    // parts of 24 bytes give 29 here, 24 below, and 33 bytes in all.
    TKXGONETSERObject::writeByteLength(out, static_cast<qint32>(SER_HEADER_SIZE + content));
    out.append(static_cast<char>(SER_TAG_SEQUENCE));
    TKXGONETSERObject::writeByteLength(out, static_cast<qint32>(content));
    MSG_Type->appendEncoded(out);
    MSG_Head->appendEncoded(out);
    MSG_Body->appendEncoded(out);
    MSG_Body_ATTTCH->appendEncoded(out);
    return out;
}

qint32 TKXGONETSERMessage::get_Head_Operation() const {
    if (!MSG_Head) return -1;
    const auto* first = MSG_Head->at(0);
    // Repeated from finishDecoding because a message built from parts has not been through that
    // check.
    if (!first || first->get_Type() != SER_TAG_INTEGER) return -1;
    return static_cast<const TKXGONETSERIntegerObject*>(first)->get_Value();
}

qint32 TKXGONETSERMessage::get_Msg_Type() const { return MSG_Type ? MSG_Type->get_Value() : -1; }
