#pragma once

// What the school rooms of every game reach of the main window beyond what
// the play rooms do: the general handler's microphone and permission
// senders, the room voice (capture, the one voice output of the program,
// the UDP announcement), the rooms' chat lines, the study window's diagram
// permission and the lesson files. The main window implements it; tests
// give their own. A game's rooms add what their board needs.

#include <QByteArray>
#include <QStringList>

#include <memory>

class QWidget;
class TACMWaveIn;
class TKXOrvanSmcDgm;
struct TKXUiContext;

class TKXSclRoomHost {
public:
    virtual ~TKXSclRoomHost() = default;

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

    // ---- chat lines of a room of a game: with icon, nick and level, or
    // plain (the teacher's own pane)
    virtual QString chatLine(const QString& usid, const QString& msg, bool plain, qint32 chessType) const = 0;
    virtual QString chatLine(const QString& usid, qint32 msgid, bool plain, qint32 chessType) const = 0;
    // The hall's notice of a room (its message, trimmed) as a plain chat
    // line; empty when the hall does not know the room or it has none.
    virtual QString roomNoticeLine(qint32 rmid) const = 0;

    // ---- the main window's pop-ups and dialogs
    // The volume pop-up beside a voice button: the microphone's, else the
    // voice output's.
    virtual void doSDlg_SdVolCtrl(QWidget* button, bool ismic) = 0;
    // The study window of the game on a diagram posted in the room; candgm:
    // diagrams may be posted from it.
    virtual void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm, qint32 chessType) = 0;
    // The study window, when it belongs to the room, may post diagrams there or not.
    virtual void set_StudyDlgCanDgm(qint32 rmid, bool candgm) = 0;
    virtual const TKXUiContext& uiContext() const = 0;
    // The name of a lesson to record (empty: cancelled), and the program
    // folder the lessons go under.
    virtual QString ask_LessonName() = 0;
    virtual QString programFolder() const = 0;
    // Another file for a lesson that could not be written where it was
    // meant to go, of the extension (empty: none chosen).
    virtual QString choose_LessonFile(const QString& path, const QString& extension) = 0;
    // The folder in the system's file manager.
    virtual void open_Folder(const QString& folder) = 0;
    virtual void leave_FullScreen() = 0;
};
