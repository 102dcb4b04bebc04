#pragma once

#include "platform/codec/IlbcCodecApi.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TKXGONETSERMessage;

// The lesson-recording format of the school rooms: one zlib-compressed unit
// of game type, sound bytes, sound-type marker, recording time and the timed
// board-action frames. Every length read from a unit is checked against it.
//
// Unit after inflation (integers big-endian):
//   0      1  game type: 1 Go, 2 Chinese chess, 3 international chess
//   1      4  L, the length of the sound bytes
//   5      L  sound bytes
//   5+L    4  sound-type marker
//   9+L    4  recording time in seconds
//   13+L   .. action frames, each with its own 4-byte length prefix
class TKXGoRecdUtils {
public:
    TKXGoRecdUtils() = delete;

    static constexpr int GameGo = 1;
    static constexpr int GameChineseChess = 2;
    static constexpr int GameChess = 3;
    static constexpr int SoundGsm = 1;
    static constexpr int SoundIlbc = 2;     // 16-bit PCM, 8000 Hz mono
    static constexpr int SoundIlbcNew = 3;  // 38-byte iLBC frames of 20 ms
    static constexpr int GsmBytesPerSecond = 1625;
    static constexpr int PcmFrameBytes = platform::codec::kPcmFrameBytes;  // one 20-ms frame
    // The largest inflated unit accepted (30 minutes of PCM is about 29 MB).
    static constexpr qsizetype MaxUnitBytes = 64 * 1024 * 1024;

    static constexpr int AutoStopTenths = 18000;       // a recording stops by itself after 30 minutes
    static constexpr int ShortRecordingTenths = 4800;  // stopping earlier asks with MSG_CTVCD_NT1
    static constexpr int ShortRecordingMinutes = 8;
    static QString fileFilter(int gameType);     // "(*.sgd)|*.sgd", "(*.cgd)|*.cgd", "(*.igd)|*.igd"
    static QString fileExtension(int gameType);  // "sgd", "cgd", "igd"

    // Builds and compresses one unit with the new iLBC marker; empty for a
    // game type other than 1 to 3 or a sound length outside soundbts.
    static QByteArray crt_OrvanRecData(int chetype, const QByteArray& soundbts, const QByteArray& msgbts, qint32 tmval,
                                       qint32 sdbtsize);
    static QByteArray crt_CompsMsgData(const QByteArray& msgbts);
    // Inflates a whole unit; empty when the bytes are not one complete zlib
    // stream or inflate beyond maxBytes.
    static QByteArray crt_DeCompsMsgData(const QByteArray& msgbts);
    static bool crt_DeCompsMsgData2(const QByteArray& msgbts, QByteArray& outbts, qsizetype maxBytes = MaxUnitBytes);
    static QByteArray crt_KXGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2, qint32 msg2size);
    static QByteArray crt_KXGOMsgUnit(const QByteArray& msg1, const QByteArray& msg2);

    // The game type of an inflated unit (sdtype gets its sound type), or -1.
    static int checkDataType(const QByteArray& msgbts, int& sdtype);
    static int chkDataType_Snd(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_Gsm(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_ILBC(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_ILBC_New(const QByteArray& msgbts, qint64 stpos);
    static bool Is_SdType_Ok(int sdtype);

    // The recording time in seconds, or -1.
    static qint32 get_RecTmVal(const QByteArray& vdbts);
    // The sound bytes as stored; empty for an unknown type or a bad length.
    static QByteArray get_SoundData(const QByteArray& vdbts, int sdtype);
    // The sound as the player takes it: GSM or PCM as stored, new iLBC
    // frames decoded to PCM by decodeIlbc.
    using IlbcDecoder = std::function<QByteArray(const QByteArray& frames)>;
    static void set_SoundData2(const QByteArray& vdbts, int sdtype, QByteArray& sdbts, const IlbcDecoder& decodeIlbc);
    // The action frames, each with its length prefix, in order; reading
    // stops at a length that runs past the end.
    static QList<QByteArray> get_MSGFrames(const QByteArray& vdbts);
    // The action messages: every frame that decodes, in order.
    static std::vector<std::unique_ptr<TKXGONETSERMessage>> get_MSGData(const QByteArray& vdbts);

    // Conversions of older recordings into the current layout, offered for
    // saving through chooseFile (a path, empty when cancelled). True only
    // when a file was written.
    using FileChooser = std::function<QString()>;
    // The older GSM layout without marker and time.
    static bool traOldToNew(const QByteArray& cmdata, const FileChooser& chooseFile);
    // A unit with PCM sound, whose sound is encoded to iLBC frames.
    using IlbcEncoder = std::function<QByteArray(const QByteArray& pcm, int frameCount)>;
    static bool traOldToNew2(const QByteArray& cmdata, const IlbcEncoder& encodeIlbc, const FileChooser& chooseFile);
};
