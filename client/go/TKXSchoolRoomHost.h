#pragma once

// What the Go school rooms reach of the main window beyond what the play
// rooms do: the school transactions, the general handler's microphone and
// permission senders, the room voice (capture, the one voice output of the
// program, the UDP announcement), and the board's resources. The main window
// implements it; tests give their own.

#include <QByteArray>
#include <QStringList>

#include <memory>

class TACMWaveIn;
class TKXGoResourceMIX;
struct TKXGoShowServices;

class TKXSchoolRoomHost {
public:
    virtual ~TKXSchoolRoomHost() = default;

    // ---- senders
    virtual void sendTrs(qint32 trsid, const QStringList& fields) = 0;
    virtual void doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid) = 0;
    virtual void doSnd_Scl_UsrRtMic(qint32 rmid) = 0;
    virtual void doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon) = 0;
    virtual void doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon) = 0;
    virtual void doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon) = 0;

    // ---- voice
    // An encoded voice block of the room on the connection (operation 60).
    virtual void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata) = 0;
    // This client's reception of the room voice: over UDP or the connection.
    virtual void doNt_Snd_CgRecSoundTp(qint32 rmid, bool isudptp) = 0;
    // The own user id as one datagram to the server's UDP port, so that the
    // server learns where to send voice.
    virtual void send_UdpSelfId() = 0;
    // A new voice capture for a room.
    virtual std::unique_ptr<TACMWaveIn> crt_WaveIn() = 0;
    // Encodes captured PCM into the codec's frames (empty without a codec).
    virtual QByteArray enc_Voice(const QByteArray& pcm) = 0;
    // The program's voice output: opened for the codec, closed, and whether
    // it is open.
    virtual void open_VoiceOut() = 0;
    virtual void close_VoiceOut() = 0;
    virtual bool is_VoiceOutOpen() const = 0;

    // ---- chat lines of a room: with icon, nick and level, or plain (the
    // teacher's own pane)
    virtual QString chatLine(const QString& usid, const QString& msg, bool plain) const = 0;
    virtual QString chatLine(const QString& usid, qint32 msgid, bool plain) const = 0;

    // A record file the teacher chooses to load (empty: none chosen).
    virtual QString choose_SgfFile() = 0;
    // The name of a lesson to record (empty: cancelled), and the program
    // folder the lessons go under.
    virtual QString ask_LessonName() = 0;
    virtual QString programFolder() const = 0;

    // ---- the board
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual const TKXGoShowServices& showServices() = 0;
};
