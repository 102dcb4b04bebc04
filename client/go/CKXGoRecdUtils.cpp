/*
 * Builds, reads and converts recorded lesson units, which are stored zlib-compressed. Unpacked, a
 * unit holds the game type in byte 0, the sound length L in bytes 1 to 4, the sound from 5, a
 * format marker at 5 + L, a time value at 9 + L and length-prefixed messages from 13 + L. The
 * integers are big-endian. The reading methods expect unpacked bytes, so crt_DeCompsMsgData2 or
 * its short form comes first; the two converters unpack, rebuild and compress again before the
 * user picks a file.
 */
#include "CKXGoRecdUtils.h"

#include "client/net/CKXGOSEROBJ.h"

#include <QSaveFile>
#include <QtEndian>

#include <zlib.h>

#include <optional>

namespace {

// These are not C strings: GsmMarker begins with a zero byte and none has a terminator, so they
// are appended and compared with an explicit length of 4.
constexpr char GsmMarker[4] = {'\x00', '\x04', '\xB5', '\x27'};
constexpr char IlbcMarker[4] = {'\x01', '\x33', '\x03', '\xD0'};
constexpr char IlbcNewMarker[4] = {'\x01', '\x33', '\x2D', '\x27'};

QByteArray bigEndian(qint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The 4-byte big-endian integer at pos, when the bytes hold it.
std::optional<qint32> readBigEndian(const QByteArray& bytes, qint64 pos) {
    // Callers pass 64-bit positions, so a huge length read from a damaged unit is caught here
    // instead of wrapping round.
    if (pos < 0 || pos + 4 > bytes.size()) return std::nullopt;
    return qFromBigEndian<qint32>(bytes.constData() + pos);
}

// L, the sound length, when the unit holds the sound, the marker and the time.
std::optional<qint64> soundLength(const QByteArray& unit) {
    const std::optional<qint32> length = readBigEndian(unit, 1);
    // The 13 bytes are type (1), length (4), marker (4) and time (4): an L of 100 needs at least
    // 113 bytes. The sum is made in 64 bits, as an L near the 32-bit limit would overflow.
    if (!length || *length < 0 || 13 + static_cast<qint64>(*length) > unit.size()) return std::nullopt;
    return *length;
}

bool hasMarker(const QByteArray& bytes, qint64 pos, const char (&marker)[4]) {
    // A position outside the bytes simply has no marker, so callers can pass one computed from an
    // unchecked length.
    if (pos < 0 || pos + 4 > bytes.size()) return false;
    return std::equal(marker, marker + 4, bytes.constData() + pos);
}

bool isGameType(int type) { return type >= TKXGoRecdUtils::GameGo && type <= TKXGoRecdUtils::GameChess; }

// QSaveFile writes to a temporary file and replaces the target on commit. A failed write makes
// commit return false, so its result needs no check of its own and an existing file stays as it
// was.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// An empty unit means that building it failed, so the user is not asked for a file. An empty path
// counts as cancelled and gives false.
bool offerForSaving(const QByteArray& unit, const TKXGoRecdUtils::FileChooser& chooseFile) {
    if (unit.isEmpty() || !chooseFile) return false;
    const QString path = chooseFile();
    return !path.isEmpty() && writeFile(path, unit);
}

}  // namespace

QString TKXGoRecdUtils::fileFilter(int gameType) {
    const QString ext = fileExtension(gameType);
    // Both %1 are filled by the one arg call: Go gives (*.sgd)|*.sgd.
    return ext.isEmpty() ? QString() : QStringLiteral("(*.%1)|*.%1").arg(ext);
}

QString TKXGoRecdUtils::fileExtension(int gameType) {
    switch (gameType) {
    case GameGo: return QStringLiteral("sgd");
    case GameChineseChess: return QStringLiteral("cgd");
    case GameChess: return QStringLiteral("igd");
    default: return {};
    }
}

QByteArray TKXGoRecdUtils::crt_OrvanRecData(int chetype, const QByteArray& soundbts, const QByteArray& msgbts,
                                            qint32 tmval, qint32 sdbtsize) {
    // sdbtsize may be smaller than soundbts, and then just that many bytes are stored; a larger
    // one would read past the end.
    if (!isGameType(chetype) || sdbtsize < 0 || sdbtsize > soundbts.size()) return {};
    QByteArray unit;
    unit.reserve(13 + sdbtsize + msgbts.size());
    unit.append(static_cast<char>(chetype));
    unit.append(bigEndian(sdbtsize));
    unit.append(soundbts.constData(), sdbtsize);
    // The marker is fixed, so soundbts must already be encoded in that format; set_SoundData2 will
    // decode it on that ground.
    unit.append(IlbcNewMarker, 4);
    unit.append(bigEndian(tmval));
    unit.append(msgbts);
    return crt_CompsMsgData(unit);
}

QByteArray TKXGoRecdUtils::crt_CompsMsgData(const QByteArray& msgbts) {
    // size goes in as the capacity, enough for the worst case, and comes back as the bytes really
    // written, hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(msgbts.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    const int status =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(msgbts.constData()),
                  static_cast<uLong>(msgbts.size()), 9);
    if (status != Z_OK) return {};
    out.resize(static_cast<qsizetype>(size));
    return out;
}

bool TKXGoRecdUtils::crt_DeCompsMsgData2(const QByteArray& msgbts, QByteArray& outbts, qsizetype maxBytes) {
    outbts.clear();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    // zlib declares its input pointer without const but does not write through it; the cast
    // changes no data.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(msgbts.constData()));
    stream.avail_in = static_cast<uInt>(msgbts.size());
    QByteArray out;
    char chunk[64 * 1024];
    int status = Z_OK;
    // Each round empties the chunk, so output of unknown size can be taken. Input cut short ends
    // the loop too: inflate then makes no progress and returns Z_BUF_ERROR instead of Z_OK.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const qsizetype produced = static_cast<qsizetype>(sizeof chunk - stream.avail_out);
        // Tested before appending, so out does not grow beyond maxBytes however strongly the input
        // was compressed.
        if (out.size() + produced > maxBytes) {
            // The last chunk may have come with Z_STREAM_END; without this the oversized unit
            // would pass the test below as complete.
            status = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, produced);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || stream.avail_in != 0)
        return false;  // broken, too large, cut short or followed by more
    // Reached on full success alone; after a failure outbts stays empty from the clear at the top.
    outbts = std::move(out);
    return true;
}

// A failure and a unit with no content both give an empty array; callers who must tell them apart
// need crt_DeCompsMsgData2.
QByteArray TKXGoRecdUtils::crt_DeCompsMsgData(const QByteArray& msgbts) {
    QByteArray out;
    crt_DeCompsMsgData2(msgbts, out);
    return out;
}

QByteArray TKXGoRecdUtils::crt_KXGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2, qint32 msg2size) {
    // A negative msg2size adds nothing, and one beyond the end of msg2 adds all of it.
    return msg1 + msg2.left(std::max<qint32>(msg2size, 0));
}

QByteArray TKXGoRecdUtils::crt_KXGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2) { return msg1 + msg2; }

int TKXGoRecdUtils::checkDataType(const QByteArray& msgbts, int& sdtype) {
    // Even a unit without sound or messages has 13 bytes. For shorter input sdtype is not written,
    // so the caller should look at it after a positive result.
    if (msgbts.size() <= 12) return -1;
    const std::optional<qint32> length = readBigEndian(msgbts, 1);
    sdtype = length ? chkDataType_Snd(msgbts, static_cast<qint64>(*length) + 5) : -1;
    const int game = static_cast<unsigned char>(msgbts[0]);
    // Both parts must be known: a valid marker with an unknown game type still returns -1, though
    // sdtype is then set.
    return sdtype > 0 && isGameType(game) ? game : -1;
}

int TKXGoRecdUtils::chkDataType_Snd(const QByteArray& msgbts, qint64 stpos) {
    if (Is_SdType_Gsm(msgbts, stpos)) return SoundGsm;
    if (Is_SdType_ILBC(msgbts, stpos)) return SoundIlbc;
    if (Is_SdType_ILBC_New(msgbts, stpos)) return SoundIlbcNew;
    return -1;
}

bool TKXGoRecdUtils::Is_SdType_Gsm(const QByteArray& msgbts, qint64 stpos) {
    return hasMarker(msgbts, stpos, GsmMarker);
}
bool TKXGoRecdUtils::Is_SdType_ILBC(const QByteArray& msgbts, qint64 stpos) {
    return hasMarker(msgbts, stpos, IlbcMarker);
}
bool TKXGoRecdUtils::Is_SdType_ILBC_New(const QByteArray& msgbts, qint64 stpos) {
    return hasMarker(msgbts, stpos, IlbcNewMarker);
}
bool TKXGoRecdUtils::Is_SdType_Ok(int sdtype) { return sdtype >= SoundGsm && sdtype <= SoundIlbcNew; }

qint32 TKXGoRecdUtils::get_RecTmVal(const QByteArray& vdbts) {
    const std::optional<qint64> length = soundLength(vdbts);
    if (!length) return -1;
    // soundLength has shown that these four bytes exist, so the value can be taken without a test.
    return *readBigEndian(vdbts, 9 + *length);
}

QByteArray TKXGoRecdUtils::get_SoundData(const QByteArray& vdbts, int sdtype) {
    const std::optional<qint64> length = soundLength(vdbts);
    // sdtype is tested for its range but not compared with the unit's marker; it should come from
    // checkDataType on the same bytes.
    if (!Is_SdType_Ok(sdtype) || !length || *length == 0) return {};
    return vdbts.mid(5, *length);
}

void TKXGoRecdUtils::set_SoundData2(const QByteArray& vdbts, int sdtype, QByteArray& sdbts,
                                    const IlbcDecoder& decodeIlbc) {
    sdbts.clear();
    const QByteArray stored = get_SoundData(vdbts, sdtype);
    if (stored.isEmpty()) return;
    // Older formats are handed over as stored. The new one needs the decoder, and without it sdbts
    // stays empty.
    if (sdtype != SoundIlbcNew)
        sdbts = stored;
    else if (decodeIlbc)
        sdbts = decodeIlbc(stored);
}

QList<QByteArray> TKXGoRecdUtils::get_MSGFrames(const QByteArray& vdbts) {
    QList<QByteArray> frames;
    const std::optional<qint64> length = soundLength(vdbts);
    if (!length) return frames;
    qint64 pos = 13 + *length;
    // A tail of four bytes or fewer has no room for a length and content and is ignored.
    while (vdbts.size() - pos > 4) {
        const qint32 frameLength = *readBigEndian(vdbts, pos);
        if (frameLength < 0 || frameLength > vdbts.size() - pos - 4) break;  // runs past the end
        // The returned frame keeps its length prefix, which the stored length does not include.
        // With no sound and a first length of 6, the frame covers bytes 13 to 22 and the next
        // starts at 23.
        frames.append(vdbts.mid(pos, 4 + static_cast<qint64>(frameLength)));
        pos += 4 + static_cast<qint64>(frameLength);
    }
    return frames;
}

std::vector<std::unique_ptr<TKXGONETSERMessage>> TKXGoRecdUtils::get_MSGData(const QByteArray& vdbts) {
    std::vector<std::unique_ptr<TKXGONETSERMessage>> messages;
    for (const QByteArray& frame : get_MSGFrames(vdbts)) {
        auto message = std::make_unique<TKXGONETSERMessage>(frame);
        // A frame that cannot be decoded is skipped, so the result may be shorter than
        // get_MSGFrames gives; the order is kept.
        if (message->isDecoded()) messages.push_back(std::move(message));
    }
    return messages;
}

bool TKXGoRecdUtils::traOldToNew(const QByteArray& cmdata, const FileChooser& chooseFile) {
    QByteArray old;
    if (!crt_DeCompsMsgData2(cmdata, old) || old.size() <= 12) return false;
    const std::optional<qint32> length = readBigEndian(old, 1);
    // The old layout has neither marker nor time, so the sound needs 5 + L bytes here and
    // soundLength, which asks for 13 + L, does not fit.
    if (!length || *length < 0 || 5 + static_cast<qint64>(*length) > old.size()) return false;
    QByteArray unit = old.left(5 + *length);  // game type, L and the sound as they were
    unit.append(GsmMarker, 4);
    // The old unit has no time, so it is derived from the sound length; the division drops a
    // partial second.
    unit.append(bigEndian(*length / GsmBytesPerSecond));
    unit.append(old.mid(5 + *length));
    return offerForSaving(crt_CompsMsgData(unit), chooseFile);
}

bool TKXGoRecdUtils::traOldToNew2(const QByteArray& cmdata, const IlbcEncoder& encodeIlbc,
                                  const FileChooser& chooseFile) {
    QByteArray old;
    if (!crt_DeCompsMsgData2(cmdata, old) || !encodeIlbc) return false;
    // Unlike traOldToNew, this takes a unit that already has a marker and a time; the sound is
    // replaced and the time carried over.
    const std::optional<qint64> length = soundLength(old);
    if (!length) return false;
    // The encoder gets whole frames, so a remainder at the end of the sound is dropped. With less
    // than one frame it is not called, and the unit keeps its messages without sound.
    const int frames = static_cast<int>(*length / PcmFrameBytes);
    const QByteArray encoded =
        frames > 0 ? encodeIlbc(old.mid(5, static_cast<qint64>(frames) * PcmFrameBytes), frames) : QByteArray();
    // The game type is kept: a chess lesson converted as Go would not replay.
    const int game = static_cast<unsigned char>(old[0]);
    const QByteArray unit =
        crt_OrvanRecData(game, encoded, old.mid(13 + *length), get_RecTmVal(old), static_cast<qint32>(encoded.size()));
    return offerForSaving(unit, chooseFile);
}
