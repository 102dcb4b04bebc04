#pragma once

// Typed, bounds-checked reading of a received value by position.
//
//   BodyReader r(msg);
//   const qint32 room = r.integer(0);
//   const QString nick = r.string(1);
//   if (!r.ok()) return 0;   // an element was missing or of another kind
//
// A read that fails gives an empty value and marks the reader, and every
// reader made from it by sequence(), as failed. Readers refer to the value
// they read and must not outlive it.

#include "CKXGOSEROBJ.h"

#include <optional>

class BodyReader {
public:
    // Reads the elements of a Sequence; any other value (or none) has no
    // elements.
    explicit BodyReader(const TKXGONETSERObject* value);
    // Reads the message's body.
    explicit BodyReader(const TKXGONETSERMessage& message) : BodyReader(message.MSG_Body.get()) {}

    BodyReader(const BodyReader&) = delete;
    BodyReader& operator=(const BodyReader&) = delete;

    bool isSequence() const { return seq_ != nullptr; }
    int count() const { return seq_ ? seq_->count() : 0; }
    bool has(int index) const { return index >= 0 && index < count(); }
    // The element's kind, 0 when there is none.
    quint8 kindAt(int index) const;

    qint32 integer(int index);
    QString string(int index);
    bool boolean(int index);
    // A String holding a decimal 64-bit number; a text that is not one gives
    // 0 without failing. A missing or non-String element fails.
    qint64 int64Text(int index);
    // A nested Sequence; a reader with no elements (and this one failed) when
    // the element is missing or of another kind.
    BodyReader sequence(int index);
    // The raw element, null (and failed) when it is missing.
    const TKXGONETSERObject* value(int index);

    bool ok() const { return !*failed_; }
    void fail() { *failed_ = true; }

private:
    BodyReader(const TKXGONETSERObject* value, bool* failed);
    const TKXGONETSERObject* element(int index, quint8 tag);

    const TKXGONETSERSequenceObject* seq_ = nullptr;
    bool ownFailed_ = false;
    bool* failed_;
};

// The value when it is of the kind, else nothing.
std::optional<qint32> serInteger(const TKXGONETSERObject* value);
std::optional<QString> serString(const TKXGONETSERObject* value);
std::optional<bool> serBoolean(const TKXGONETSERObject* value);
