#pragma once

// The main window's side of the Go school rooms: the receivers of the school
// messages (the teacher's relayed board actions for an attendee's room, the
// rooms' creations and snapshots, a user coming into the teacher's room,
// the room voice), the opening of both rooms' tabs, and what the rooms reach
// of the main window: the senders, the voice capture and the program's one
// voice output, whose received blocks (over the connection or UDP) are
// decoded and played while it is open.

#include "client/cchess/school/TKXCCSclRoomHost.h"
#include "client/ichess/room/TKXICSclRoomHost.h"
#include "client/go/TKXSchoolRoomHost.h"
#include "client/protocol/SchoolTargets.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

class IlbcStreamDecoder;
class TACMWaveOut;
class TDlgSdMVolCtrl;
class TFrameSchoolRoom;
class TFrameStudyLookOn;
class TZKMForm;
namespace cchess {
class TFrameCCHSSclLkOnRm;
class TFrameCCHSSCLRm;
}
struct TKXGoShowServices;

class TZKMFormSchool final : public TKXSchoolTarget,
                             public TKXSchoolRoomHost,
                             public cchess::TKXCCSclRoomHost,
                             public ichess::TKXICSclRoomHost {
public:
    explicit TZKMFormSchool(TZKMForm& form);
    ~TZKMFormSchool() override;

    // The open rooms of a number by kind, or null.
    TFrameSchoolRoom* teacherRoom(qint32 rmid) const;
    TFrameStudyLookOn* lookOnRoom(qint32 rmid) const;

    // The server confirmed the own new school room.
    void crt_TeacherRoom(qint32 rmid, bool issound);
    // A received voice datagram: played while the output is open.
    void play_Voice(const QByteArray& bytes);

    // ---- TKXSchoolTarget
    void dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) override;
    void dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) override;
    void dotrs_SclLkOnRmClrMark(qint32 rmid) override;
    void dotrs_SclLkOnRmGoPres(qint32 rmid) override;
    void dotrs_SclLkOnRmGoPres5(qint32 rmid) override;
    void dotrs_SclLkOnRmGoStart(qint32 rmid) override;
    void dotrs_SclLkOnRmGoNext(qint32 rmid) override;
    void dotrs_SclLkOnRmGoNext5(qint32 rmid) override;
    void dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum) override;
    void dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz) override;
    void dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring) override;
    void dotrs_SclLkOnRmBgPlay(qint32 rmid) override;
    void dotrs_SclLkOnRmEndPlay(qint32 rmid) override;
    void dotrs_SclLkOnRmClrSGF(qint32 rmid) override;
    void dotrs_CmUserToSCLRM(qint32 rmid, const QString& usid, qint32 usport) override;
    void dotrs_CrtStudyLookOnRM(const TKXSclRoomState& state) override;
    void dotrs_CrtSchoolRoom(const TKXSclRoomState& state) override;
    void doNt_Rec_SoundData(qint32 rmid, const QByteArray& bytes) override;

    // ---- TKXSchoolRoomHost
    void sendTrs(qint32 trsid, const QStringList& fields) override;
    void doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid) override;
    void doSnd_Scl_UsrRtMic(qint32 rmid) override;
    void doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon) override;
    void doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon) override;
    void doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon) override;
    void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata) override;
    void doNt_Snd_CgRecSoundTp(qint32 rmid, bool isudptp) override;
    void send_UdpSelfId() override;
    std::unique_ptr<TACMWaveIn> crt_WaveIn() override;
    QByteArray enc_Voice(const QByteArray& pcm) override;
    void open_VoiceOut() override;
    void close_VoiceOut() override;
    bool is_VoiceOutOpen() const override;
    QString chatLine(const QString& usid, const QString& msg, bool plain, qint32 chessType) const override;
    QString chatLine(const QString& usid, qint32 msgid, bool plain, qint32 chessType) const override;
    QString roomNoticeLine(qint32 rmid) const override;
    QString choose_SgfFile() override;
    QString choose_SgnFile() override;
    void opendlg_ServSGF(qint32 rmid) override;
    void opendlg_SGFUN() override;
    void save_Sgf(const TKXGoSGFInfo& record) override;
    void doSDlg_SdVolCtrl(QWidget* button, bool ismic) override;
    void toShowStudyDlg_Go(const TKXGoSGFInfo& record, qint32 rmid, bool candgm) override;
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm, qint32 chessType) override;
    void set_StudyDlgCanDgm(qint32 rmid, bool candgm) override;
    const TKXUiContext& uiContext() const override;
    // The volume pop-up, once it was opened.
    TDlgSdMVolCtrl* volumePopup() const;
    // The voice output, once it was opened.
    TACMWaveOut* voiceOut() const { return ACWave_Out.get(); }
    QString ask_LessonName() override;
    QString programFolder() const override;
    QString choose_LessonFile(const QString& path, const QString& extension) override;
    void open_Folder(const QString& folder) override;
    void leave_FullScreen() override;
    TKXGoResourceMIX& resourceMix() override;
    const TKXGoShowServices& showServices() override;

    // ---- cchess::TKXCCSclRoomHost
    TKXGoResourceMIX& ccResMix() override { return resourceMix(); }
    TKXGoSoundOutput& ccSoundOutput() override;
    cchess::TKXCCQiPu::LevelName ccLevelName() const override;
    void toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid, bool candgm) override;
    void save_CCRecord(const cchess::TKXCCQiPu& record) override;
    QString choose_CCRecordFile() override;
    void opendlg_CCServQP(qint32 rmid) override;
    // ---- ichess::TKXICSclRoomHost
    const TKXGoResourceMIX& icResMix() override { return resourceMix(); }
    ichess::TKXICBoardServices icBoardServices() override;
    void toShowStudyDlg_IC(const QString& qpinfo, qint32 rmid, bool candgm) override;
    void save_ICRecord(const ichess::TKXICQiPu& record) override;
    QString choose_ICRecordFile() override;
    void opendlg_ICServQP(qint32 rmid) override;

    // The Chinese chess teacher's room of a number, or null.
    cchess::TFrameCCHSSCLRm* ccTeacherRoom(qint32 rmid) const;
    // The Chinese chess students' room of a number, or null.
    cchess::TFrameCCHSSclLkOnRm* ccLookOnRoom(qint32 rmid) const;

private:
    // Runs step on the attendee's room of the number, guarded; nothing without one.
    template <class Step>
    void onLookOn(qint32 rmid, Step step);
    // A voice stream: UDP datagrams (true) or a room's blocks on the connection.
    using VoiceSource = std::pair<bool, qint32>;
    IlbcStreamDecoder* voiceStream(VoiceSource source);

    TZKMForm& form_;
    std::unique_ptr<TACMWaveOut> ACWave_Out;
    // The decoders of the received voice, one per stream, started afresh
    // with each opening of the output.
    std::map<VoiceSource, std::unique_ptr<IlbcStreamDecoder>> voiceStreams_;
    std::unique_ptr<TKXGoShowServices> services_;
};
