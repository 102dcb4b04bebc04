#pragma once

// What the Go school rooms reach of the main window beyond what the play
// rooms do: the school transactions, the general handler's microphone and
// permission senders, the room voice (capture, the one voice output of the
// program, the UDP announcement), and the board's resources. The main window
// implements it; tests give their own.

#include <QByteArray>
#include <QStringList>

#include <memory>

class QWidget;
class TACMWaveIn;
class TKXGoResourceMIX;
class TKXGoSGFInfo;
class TKXOrvanSmcDgm;
struct TKXGoShowServices;
struct TKXUiContext;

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
    // A record-unit file (".sgn") under the lessons' folder (empty: none chosen).
    virtual QString choose_SgnFile() = 0;
    // The server's record list, its records for the room; the server's
    // record units (shown centred).
    virtual void opendlg_ServSGF(qint32 rmid) = 0;
    virtual void opendlg_SGFUN() = 0;
    // Saves a record where the user chooses ("ERR_NOSGFINFOTOSAVE" without one).
    virtual void save_Sgf(const TKXGoSGFInfo& record) = 0;

    // ---- the main window's pop-ups and dialogs
    // The volume pop-up beside a voice button: the microphone's, else the
    // voice output's.
    virtual void doSDlg_SdVolCtrl(QWidget* button, bool ismic) = 0;
    // The Go study dialog on a position of the room (saving allowed there),
    // or on a diagram posted in the room; candgm: diagrams may be posted from it.
    virtual void toShowStudyDlg_Go(const TKXGoSGFInfo& record, qint32 rmid, bool candgm) = 0;
    virtual void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // The study dialog, when it belongs to the room, may post diagrams there or not.
    virtual void set_StudyDlgCanDgm(qint32 rmid, bool candgm) = 0;
    virtual const TKXUiContext& uiContext() const = 0;
    // The name of a lesson to record (empty: cancelled), and the program
    // folder the lessons go under.
    virtual QString ask_LessonName() = 0;
    virtual QString programFolder() const = 0;
    // Another file for a lesson that could not be written where it was
    // meant to go (empty: none chosen).
    virtual QString choose_LessonFile(const QString& path) = 0;
    // The folder in the system's file manager.
    virtual void open_Folder(const QString& folder) = 0;
    virtual void leave_FullScreen() = 0;

    // ---- the board
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual const TKXGoShowServices& showServices() = 0;
};
