#pragma once

// Wire values of the game-server protocol, the message frame and the base of
// every message class.
//
// A value is a tag byte, a 4-byte big-endian content length and the content.
// A frame is a 4-byte big-endian length followed by one Sequence of four
// values: message type, head, body and attachment.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <memory_resource>
#include <vector>

// Tags of the five value kinds. The Sequence tag is the two constructed bits.
inline constexpr quint8 SER_TAG_BOOLEAN = 0x01;
inline constexpr quint8 SER_TAG_INTEGER = 0x02;
inline constexpr quint8 SER_TAG_STRING = 0x04;
inline constexpr quint8 SER_TAG_NULL = 0x05;
inline constexpr quint8 SER_TAG_SEQUENCE_BIT = 0x10;
inline constexpr quint8 SER_TAG_CONSTRUCTED = 0x20;
inline constexpr quint8 SER_TAG_SEQUENCE = SER_TAG_SEQUENCE_BIT | SER_TAG_CONSTRUCTED;

// Message states: made empty or not decoded, and decoded from bytes.
inline constexpr int SER_MSG_STATUS_EMPTY = 1;
inline constexpr int SER_MSG_STATUS_DECODED = 2;

// Header of an encoded value: tag byte and 4-byte length.
inline constexpr qsizetype SER_HEADER_SIZE = 5;

class TKXGONETSERObject;

// Owner of a value. Values of a decoded message live in the message's arena
// and are only destroyed, never freed, by their owner; all others are freed.
struct SerDeleter {
    SerDeleter() = default;
    template <typename T>
    SerDeleter(const std::default_delete<T>&) {}  // from std::make_unique
    void operator()(TKXGONETSERObject* value) const;
};
template <typename T>
using SerPtr = std::unique_ptr<T, SerDeleter>;
using SerObjectPtr = SerPtr<TKXGONETSERObject>;

class TKXGONETSERObject {
public:
    virtual ~TKXGONETSERObject() = default;
    TKXGONETSERObject() = default;
    TKXGONETSERObject(const TKXGONETSERObject&) = delete;
    TKXGONETSERObject& operator=(const TKXGONETSERObject&) = delete;

    // The value's full encoding.
    QByteArray get_Encoded() const;
    virtual quint8 get_Type() const = 0;

    // Size of the full encoding, and the encoding appended to out.
    virtual qsizetype encodedSize() const = 0;
    virtual void appendEncoded(QByteArray& out) const = 0;

    // 4 bytes, most significant first.
    static void writeByteLength(QByteArray& out, qint32 value);
    static QByteArray writeByteLength(qint32 value);
    static qint32 readByteLength(const char* bytes);

    // Made in a decoded message's arena.
    bool isInArena() const { return inArena_; }
    void markInArena() { inArena_ = true; }

protected:
    void appendHeader(QByteArray& out, qint32 contentLength) const;

private:
    bool inArena_ = false;
};

class TKXGONETSERBooleanObject final : public TKXGONETSERObject {
public:
    explicit TKXGONETSERBooleanObject(bool val) : the_val(val) {}
    explicit TKXGONETSERBooleanObject(quint8 val) : the_val(val != 0) {}
    bool get_Value() const { return the_val; }
    quint8 get_Type() const override { return SER_TAG_BOOLEAN; }
    qsizetype encodedSize() const override { return SER_HEADER_SIZE + 1; }
    void appendEncoded(QByteArray& out) const override;

    bool the_val;
};

class TKXGONETSERIntegerObject final : public TKXGONETSERObject {
public:
    explicit TKXGONETSERIntegerObject(qint32 val) : value_(val) {}
    qint32 get_Value() const { return value_; }
    void set_Value(qint32 intval) { value_ = intval; }
    quint8 get_Type() const override { return SER_TAG_INTEGER; }
    qsizetype encodedSize() const override { return SER_HEADER_SIZE + 4; }
    void appendEncoded(QByteArray& out) const override;

private:
    qint32 value_;
};

class TKXGONETSERStringObject final : public TKXGONETSERObject {
public:
    TKXGONETSERStringObject() = default;
    explicit TKXGONETSERStringObject(QString val);
    // From received bytes; they go out again unchanged, the text is made
    // only when asked for.
    static std::unique_ptr<TKXGONETSERStringObject> fromBytes(QByteArray pdbytes);
    // Over received bytes that outlive the object (a decoded message's arena).
    static TKXGONETSERStringObject* overBytes(void* place, const char* bytes, qsizetype size);

    QString get_Value() const;
    // The text without keeping it in the object.
    QString toText() const;
    // A copy of the received content.
    QByteArray receivedBytes() const { return QByteArray(val_bytes.constData(), val_bytes.size()); }
    bool isFromBytes() const { return is_pdata; }
    quint8 get_Type() const override { return SER_TAG_STRING; }
    qsizetype encodedSize() const override;
    void appendEncoded(QByteArray& out) const override;

private:
    mutable QString the_value;
    mutable bool is_trscd = false;
    bool is_pdata = false;
    QByteArray val_bytes;
};

class TKXGONETSERNullObject final : public TKXGONETSERObject {
public:
    quint8 get_Type() const override { return SER_TAG_NULL; }
    qsizetype encodedSize() const override { return SER_HEADER_SIZE; }
    void appendEncoded(QByteArray& out) const override;
};

// An ordered list of values; it owns them.
class TKXGONETSERSequenceObject final : public TKXGONETSERObject {
public:
    TKXGONETSERSequenceObject() = default;
    // A list whose storage comes from the given memory (a decoded message's arena).
    explicit TKXGONETSERSequenceObject(std::pmr::memory_resource* memory) : the_value(memory) {}

    int count() const { return static_cast<int>(the_value.size()); }
    // The element at index, null when there is none.
    const TKXGONETSERObject* at(int index) const;
    void append(SerObjectPtr element) { the_value.push_back(std::move(element)); }
    SerObjectPtr take(int index) { return std::move(the_value.at(static_cast<size_t>(index))); }

    quint8 get_Type() const override { return SER_TAG_SEQUENCE; }
    qsizetype encodedSize() const override;
    void appendEncoded(QByteArray& out) const override;

    std::pmr::vector<SerObjectPtr> the_value;
};

// One message: type, head, body and attachment, as a frame. The values of a
// decoded message live in one arena of the message: they are valid as long
// as the message is.
class TKXGONETSERMessage {
public:
    // All parts unset, status SER_MSG_STATUS_EMPTY.
    TKXGONETSERMessage();
    // Decodes one frame from the first btslength bytes; MSG_STATUS says
    // whether it succeeded. Bytes after the frame are ignored.
    TKXGONETSERMessage(const char* netBytes, qsizetype btslength);
    // The same over all the bytes, which the message shares rather than copies.
    explicit TKXGONETSERMessage(const QByteArray& netBytes);
    // A message made of its parts; it takes them over.
    TKXGONETSERMessage(SerPtr<TKXGONETSERIntegerObject> type, SerPtr<TKXGONETSERSequenceObject> head, SerObjectPtr body,
                       SerObjectPtr attachment);
    TKXGONETSERMessage(TKXGONETSERMessage&&) noexcept;
    TKXGONETSERMessage& operator=(TKXGONETSERMessage&&) = delete;
    ~TKXGONETSERMessage();

    // A long frame decoded a part at a time: the message holds a copy of
    // the frame, and each decodeMore decodes up to that many values more.
    // True once decoding has ended; MSG_STATUS then says how.
    static std::unique_ptr<TKXGONETSERMessage> toDecode(const char* netBytes, qsizetype btslength);
    bool decodeMore(qint64 values);

    // The frame bytes; empty when a part is unset.
    QByteArray create_NETMessage() const;
    // The head's first element, -1 when there is none.
    qint32 get_Head_Operation() const;
    // The value of the message type, -1 when it is unset.
    qint32 get_Msg_Type() const;
    bool isDecoded() const { return MSG_STATUS == SER_MSG_STATUS_DECODED; }

    // A handler whose work does not fit one pass of the event loop leaves the
    // rest as a step: the receive queue keeps the message and runs the step
    // on its next passes, before any later message, until it returns true.
    void leaveRest(std::function<bool()> step) const { rest_ = std::move(step); }
    bool hasRest() const { return bool(rest_); }
    // One step; true when nothing is left.
    bool runRest() const;

private:
    struct Decoding;
    void decode();
    void startDecoding();
    void finishDecoding(SerObjectPtr value);

    mutable std::function<bool()> rest_;

    QByteArray frame_;                                  // the received bytes that decoded Strings refer to
    std::unique_ptr<std::pmr::memory_resource> arena_;  // outlives the parts
    std::unique_ptr<Decoding> decoding_;                // its values lie in the arena

public:
    SerPtr<TKXGONETSERIntegerObject> MSG_Type;
    SerPtr<TKXGONETSERSequenceObject> MSG_Head;
    SerObjectPtr MSG_Body;
    SerObjectPtr MSG_Body_ATTTCH;
    int MSG_STATUS = SER_MSG_STATUS_EMPTY;
};

// Decoding of received values and UTF-8 conversion.
//
// Received bytes are not trusted. A value is refused as a whole (nothing is
// returned) when any value inside it has a negative length, an unknown tag,
// a Boolean without content, an Integer of fewer than 4 content bytes, or
// nests deeper than maxDepth. Bytes after the last whole element of a
// Sequence are ignored.
class TKXGONETSERCodeUtils {
public:
    static constexpr int maxDepth = 64;

    static QByteArray transStringToBytes(const QString& bts) { return bts.toUtf8(); }
    // Invalid sequences become U+FFFD.
    static QString transByteToString(const QByteArray& bts) { return QString::fromUtf8(bts); }
    // One value from the first btslength bytes; null when they hold none.
    static SerObjectPtr decodeSEROBJ(const char* objbyte, qsizetype btslength);
    static SerObjectPtr decodeSEROBJ(const QByteArray& objbyte) {
        return decodeSEROBJ(objbyte.constData(), objbyte.size());
    }
};

// Base of every message class: it builds and sends its message from
// parameter texts, and reads a received one and passes its fields on.
class TKXGONETTransActionBean {
public:
    virtual ~TKXGONETTransActionBean() = default;
    // 0 when all is well, else an error code to show.
    virtual qint32 do_ReceiveTrs(const TKXGONETSERMessage& recmsg) = 0;
    // True when a frame was handed to the socket.
    virtual bool do_SendTrs(const QStringList& parmeters) = 0;
};
