/*
 * Reads elements of a received sequence by position, checking each one's type tag before the cast
 * that depends on it. The typed reads go through one check that marks the reader as failed, so a
 * caller can read everything first and test ok() once at the end.
 */
#include "BodyReader.h"

namespace {

const TKXGONETSERSequenceObject* asSequence(const TKXGONETSERObject* value) {
    if (!value || value->get_Type() != SER_TAG_SEQUENCE) return nullptr;
    return static_cast<const TKXGONETSERSequenceObject*>(value);
}

}  // namespace

// The flag pointer refers to this very object, so a memberwise copy would point at another
// reader's flag.
BodyReader::BodyReader(const TKXGONETSERObject* value) : seq_(asSequence(value)), failed_(&ownFailed_) {}

BodyReader::BodyReader(const TKXGONETSERObject* value, bool* failed) : seq_(asSequence(value)), failed_(failed) {}

// Does not mark the reader as failed, so it can probe an element first.
quint8 BodyReader::kindAt(int index) const {
    const auto* v = seq_ ? seq_->at(index) : nullptr;
    return v ? v->get_Type() : 0;
}

// Tag 0 accepts any kind, so only a missing element fails then.
const TKXGONETSERObject* BodyReader::element(int index, quint8 tag) {
    const auto* v = seq_ ? seq_->at(index) : nullptr;
    if (!v || (tag != 0 && v->get_Type() != tag)) {
        fail();
        return nullptr;
    }
    return v;
}

qint32 BodyReader::integer(int index) {
    const auto* v = element(index, SER_TAG_INTEGER);
    return v ? static_cast<const TKXGONETSERIntegerObject*>(v)->get_Value() : 0;
}

QString BodyReader::string(int index) {
    const auto* v = element(index, SER_TAG_STRING);
    return v ? static_cast<const TKXGONETSERStringObject*>(v)->toText() : QString();
}

bool BodyReader::boolean(int index) {
    const auto* v = element(index, SER_TAG_BOOLEAN);
    return v && static_cast<const TKXGONETSERBooleanObject*>(v)->get_Value();
}

qint64 BodyReader::int64Text(int index) {
    bool ok = false;
    const qint64 n = string(index).toLongLong(&ok, 10);
    // "12a" or a number beyond 64 bits gives 0 and leaves ok() true.
    return ok ? n : 0;
}

// The nested reader shares this reader's flag, so it must not outlive the outermost one.
BodyReader BodyReader::sequence(int index) { return BodyReader(element(index, SER_TAG_SEQUENCE), failed_); }

const TKXGONETSERObject* BodyReader::value(int index) { return element(index, 0); }

std::optional<qint32> serInteger(const TKXGONETSERObject* value) {
    if (!value || value->get_Type() != SER_TAG_INTEGER) return std::nullopt;
    return static_cast<const TKXGONETSERIntegerObject*>(value)->get_Value();
}

std::optional<QString> serString(const TKXGONETSERObject* value) {
    if (!value || value->get_Type() != SER_TAG_STRING) return std::nullopt;
    return static_cast<const TKXGONETSERStringObject*>(value)->toText();
}

std::optional<bool> serBoolean(const TKXGONETSERObject* value) {
    if (!value || value->get_Type() != SER_TAG_BOOLEAN) return std::nullopt;
    return static_cast<const TKXGONETSERBooleanObject*>(value)->get_Value();
}
