// The Go school rooms in the main window: their tabs, the dispatch of the
// school messages to them, and the voice of the rooms.

#include "CZKMFormSchool.h"
#include "CZKMFormIChsGame.h"
#include "CZKMFormIChsRecords.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormHall.h"
#include "CZKMFormVoice.h"
#include "client/room/TKXSclLessonRecorder.h"
#include "client/dlgfrms/CDlgStrInput.h"
#include "client/dlgfrms/DialogAccess.h"
#include "client/dlgfrms/KeptDialogs.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/cchess/school/CFrameCCHSSCLRm.h"
#include "platform/LanguageTexts.h"
#include "client/go/CFrameSchoolRoom.h"
#include "client/go/CFrameStudyLookOn.h"
#include "client/go/CKXGoShowManager.h"
#include "client/hall/CFrameHall.h"
#include "client/hall/TKXChatLines.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CKXGnrlTrsBean.h"
#include "client/res/ACMWaveIn.h"
#include "client/res/ACMWaveOut.h"
#include "client/res/AudioDevices.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/cilbc.h"
#include "platform/TextSafety.h"

#include <QFileDialog>
#include <QUrl>

#include <limits>

namespace {
using Room = TKXGoFrameInterface;

// Live voice waits at most this long to be played; a flood drops the oldest.
constexpr qint32 kLiveVoiceQueueMs = 3000;
}  // namespace

// Keeps only a reference to the form, which must therefore outlive this object. The voice output,
// the decoders and the show services are made on first use.
TZKMFormSchool::TZKMFormSchool(TZKMForm& form) : form_(form) {}

// Defined here rather than in the header, because the unique_ptr members hold types the header
// only forward-declares, and deleting them needs the complete types.
TZKMFormSchool::~TZKMFormSchool() = default;

// Null means either that no room has the number or that its frame is of another class, since
// qobject_cast rejects the wrong kind. Callers need just the one null check. The tab index is not
// used here.
TFrameSchoolRoom* TZKMFormSchool::teacherRoom(qint32 rmid) const {
    int tbindex = -1;
    return qobject_cast<TFrameSchoolRoom*>(form_.get_RoomFrame(rmid, tbindex));
}

TFrameStudyLookOn* TZKMFormSchool::lookOnRoom(qint32 rmid) const {
    int tbindex = -1;
    return qobject_cast<TFrameStudyLookOn*>(form_.get_RoomFrame(rmid, tbindex));
}

// The senders' lambdas capture their arguments by reference, and the inner lambda captures step
// the same way, so the step has to run before this returns and must not be stored or queued. A
// message for a number without an attendee's room is dropped silently.
template <class Step>
void TZKMFormSchool::onLookOn(qint32 rmid, Step step) {
    if (TFrameStudyLookOn* room = lookOnRoom(rmid)) guardedDialogStep([&] { step(*room); });
}

// ---- rooms

// A repeated confirmation of the own room opens nothing new.
void TZKMFormSchool::crt_TeacherRoom(qint32 rmid, bool issound) {
    if (teacherRoom(rmid)) return;
    Room* made =
        form_.crt_RoomTab(kChessTypeGo, Room::kRmTeacherSchool, rmid, form_.roomTabCaption(rmid, "USPOS_RMCLASS"));
    // The cast gives null when the tab got a frame of another class. That frame is left without
    // the sound setting and the own user, but its tab is still shown below.
    if (auto* room = qobject_cast<TFrameSchoolRoom*>(made)) {
        room->set_IsSound(issound);
        room->add_user(form_.USER_INFO.get(), true);
    }
    form_.show_LastRoomTab();
}

// Fills a teacher's room from a snapshot. When the room is already open the state is ignored: the
// existing room is neither refreshed nor brought to the front.
void TZKMFormSchool::dotrs_CrtSchoolRoom(const TKXSclRoomState& state) {
    if (teacherRoom(state.roomid)) return;
    Room* made = form_.crt_RoomTab(kChessTypeGo, Room::kRmTeacherSchool, state.roomid,
                                   form_.roomTabCaption(state.roomid, "USPOS_RMCLASS"));
    // The state goes in before the tab is shown, and inside the guard.
    if (auto* room = qobject_cast<TFrameSchoolRoom*>(made)) guardedDialogStep([&] { room->ini_AllRmInfo(state); });
    form_.show_LastRoomTab();
}

void TZKMFormSchool::dotrs_CrtStudyLookOnRM(const TKXSclRoomState& state) {
    // Looks for an attendee's room only, so an open frame of another class under the same number
    // does not stop the creation here.
    if (lookOnRoom(state.roomid)) return;
    Room* made = form_.crt_RoomTab(kChessTypeGo, Room::kRmSchoolLookOn, state.roomid,
                                   form_.roomTabCaption(state.roomid, "USPOS_RMCLASS"));
    if (auto* room = qobject_cast<TFrameStudyLookOn*>(made)) guardedDialogStep([&] { room->ini_FromState(state); });
    form_.show_LastRoomTab();
}

// The message carries just the user's id, so the record comes from the hall's lists. Without a
// hall, without a teacher's room of the number, or for a user the hall does not know, nothing is
// added.
void TZKMFormSchool::dotrs_CmUserToSCLRM(qint32 rmid, const QString& usid, qint32 usport) {
    TFrameSchoolRoom* room = teacherRoom(rmid);
    const TFrameHall* hall = form_.hallFrame();
    const TKXGoUserInfo* user = hall ? form_.hallSide().get_UserInfo_InAll(usid) : nullptr;
    if (room && user) guardedDialogStep([&] { room->add_userByIP(user, usport); });
}

// ---- the teacher's relayed board actions

void TZKMFormSchool::dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) {
    onLookOn(rmid, [&](TFrameStudyLookOn& r) { r.net_AddStone(x, y, col); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) {
    onLookOn(rmid, [&](TFrameStudyLookOn& r) { r.net_AddMark(x, y, chr); });
}
void TZKMFormSchool::dotrs_SclLkOnRmClrMark(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_ClrMarks(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoPres(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_GoPres(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoPres5(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_GoPres5(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoStart(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_GoStart(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoNext(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_GoNext(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoNext5(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_GoNext5(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum) {
    onLookOn(rmid, [&](TFrameStudyLookOn& r) { r.net_GoJump(stnum); });
}
// A new board size, a loaded record and a cleared record each refresh the window caption
// afterwards. The refresh stands outside the step, so it runs even when no attendee's room has the
// number.
void TZKMFormSchool::dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz) {
    onLookOn(rmid, [&](TFrameStudyLookOn& r) { r.net_ResetBDSize(bdsz); });
    form_.update_FormCaption();
}
void TZKMFormSchool::dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring) {
    onLookOn(rmid, [&](TFrameStudyLookOn& r) { r.net_LoadSGFString(sgfstring); });
    form_.update_FormCaption();
}
void TZKMFormSchool::dotrs_SclLkOnRmBgPlay(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_SetStudyPlay(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmEndPlay(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_SetStudyOnly(); });
}
void TZKMFormSchool::dotrs_SclLkOnRmClrSGF(qint32 rmid) {
    onLookOn(rmid, [](TFrameStudyLookOn& r) { r.net_ClrSGF(); });
    form_.update_FormCaption();
}

// ---- senders

void TZKMFormSchool::sendTrs(qint32 trsid, const QStringList& fields) { form_.trsRoot().do_SendTrs(trsid, fields); }
// This and the next four senders go through the general message bean. While the form has none, the
// request is dropped without a message to the user.
void TZKMFormSchool::doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSnd_Scl_SelMicUser(rmid, usid);
}
void TZKMFormSchool::doSnd_Scl_UsrRtMic(qint32 rmid) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSnd_Scl_UsrRtMic(rmid);
}
void TZKMFormSchool::doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSnd_Scl_OnOffDgm(rmid, isdon);
}
void TZKMFormSchool::doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSnd_Scl_OnOffHnd(rmid, isdon);
}
void TZKMFormSchool::doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon) {
    if (TKXGnrlTrsBean* gnrl = form_.gnrlTrsBean()) gnrl->doSnd_Scl_UsDoHnd(rmid, isdon);
}
// The form frames the voice block itself instead of using the general bean, so the encoded bytes
// travel unchanged.
void TZKMFormSchool::doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata) {
    form_.doNt_Snd_SclRmSdSound(rmid, sddata);
}
void TZKMFormSchool::doNt_Snd_CgRecSoundTp(qint32 rmid, bool isudptp) { form_.doNt_Snd_CgRecSoundTp(rmid, isudptp); }

// Sends the own user id as UTF-8 in one datagram to the server's UDP address. UDP is activated
// first, as the datagram goes out over it. Without user info there is no id to send, and UDP is
// not activated either.
void TZKMFormSchool::send_UdpSelfId() {
    if (!form_.USER_INFO) return;
    ServerConnection& link = form_.connection();
    link.activateUdp();
    link.to_SendUdpMsg(link.Sv_UdpIp(), link.Sv_UdpPort(), form_.USER_INFO->user_id.toUtf8());
}

// ---- voice

std::unique_ptr<TACMWaveIn> TZKMFormSchool::crt_WaveIn() {
    auto device = form_.env_.captureDevice ? form_.env_.captureDevice() : makeDefaultCaptureDevice();
    return std::make_unique<TACMWaveIn>(form_.voice().rules(), std::move(device));
}

QByteArray TZKMFormSchool::enc_Voice(const QByteArray& pcm) {
    if (!form_.RES_MIX) return {};
    qint32 count = 0;
    // The integer division counts whole frames only, so the rest of a block is not encoded: PCM
    // worth two and a half frames counts as 2. Callers that want every sample encoded must pass
    // multiples of kPcmFrameBytes. The returned count is not used.
    return enc_IlbcFrames(form_.RES_MIX->ilbcCodec(), pcm, qint32(pcm.size() / platform::codec::kPcmFrameBytes), count);
}

// The output is created at the first opening and then kept, so its queue limit is set just once.
// Calling this while the output is open changes nothing.
void TZKMFormSchool::open_VoiceOut() {
    if (!ACWave_Out) {
        ACWave_Out = form_.voice().crt_WaveOut();
        ACWave_Out->set_QueueLimitMs(kLiveVoiceQueueMs);
    }
    // Returning before the clear matters: a second opening during live voice must not throw away
    // decoders that are in the middle of a stream.
    if (!ACWave_Out->closed) return;
    // A new opening starts new streams.
    voiceStreams_.clear();
    ACWave_Out->OpenByFormat_Ilbc();
}

// Closes the device but keeps the object for the next opening. The decoders go, so late blocks
// cannot carry old state into it. Harmless before the first opening.
void TZKMFormSchool::close_VoiceOut() {
    if (ACWave_Out) ACWave_Out->Close();
    voiceStreams_.clear();
}

// False both before the first opening and after a close; the two receivers below use it to drop
// voice before decoding anything.
bool TZKMFormSchool::is_VoiceOutOpen() const { return ACWave_Out && !ACWave_Out->closed; }

// iLBC decoding carries state from frame to frame, so two streams through one decoder would spoil
// each other. Each room's blocks have the key {false, room}, and all UDP datagrams share {true,
// 0}.
IlbcStreamDecoder* TZKMFormSchool::voiceStream(VoiceSource source) {
    if (!form_.RES_MIX) return nullptr;
    // Indexing the map adds an empty slot for a new source, which the next line fills; a known
    // source gets its existing decoder back. The pointer returned is valid until the streams are
    // cleared.
    auto& stream = voiceStreams_[source];
    if (!stream) stream = std::make_unique<IlbcStreamDecoder>(form_.RES_MIX->ilbcCodec());
    return stream.get();
}

// Decodes blocks that came over the connection. The room number only picks the decoder; the sound
// of every room goes to the one output.
void TZKMFormSchool::doNt_Rec_SoundData(qint32 rmid, const QByteArray& bytes) {
    if (!is_VoiceOutOpen()) return;
    IlbcStreamDecoder* stream = voiceStream({false, rmid});
    if (!stream) return;
    qint32 count = 0;
    const QByteArray pcm = dec_IlbcFrames(*stream, bytes, count);
    // An empty result, as from a block that gives no sound, is not queued.
    if (!pcm.isEmpty()) ACWave_Out->PlayBack(pcm);
}

// The datagram counterpart of doNt_Rec_SoundData. No room number comes with the bytes, hence the
// single fixed stream key, and the datagram format has its own decoding function.
void TZKMFormSchool::play_Voice(const QByteArray& bytes) {
    if (!is_VoiceOutOpen()) return;
    IlbcStreamDecoder* stream = voiceStream({true, 0});
    if (!stream) return;
    qint32 count = 0;
    const QByteArray pcm = dec_IlbcDatagram(*stream, bytes, count);
    if (!pcm.isEmpty()) ACWave_Out->PlayBack(pcm);
}

// ---- the volume pop-up

void TZKMFormSchool::doSDlg_SdVolCtrl(QWidget* button, bool ismic) {
    form_.voice().doSDlg_SdVolCtrl(button, ismic, ACWave_Out.get());
}

TDlgSdMVolCtrl* TZKMFormSchool::volumePopup() const { return form_.voice().volumePopup(); }

// ---- the study dialog

void TZKMFormSchool::toShowStudyDlg_Go(const TKXGoSGFInfo& record, qint32 rmid, bool candgm) {
    form_.goWatch().toShowStudyDlg_Go(record.create_SgfString(), rmid, 0, candgm);
    // The dialog is fetched again after the call and may be null, so saving is allowed only on one
    // that exists.
    if (TDialogGameLookOn* dialog = form_.goWatch().lookOnDialog()) dialog->set_CanSaveSGF(true);
}

// Any chess type other than Chinese or international chess is shown in the Go dialog, not just the
// Go type.
void TZKMFormSchool::toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm, qint32 chessType) {
    if (chessType == kChessTypeCChess)
        form_.cchsGame().toShowStudyDlgDgm_CC(dgm, rmid, candgm);
    else if (chessType == kChessTypeIChess)
        form_.ichsGame().toShowStudyDlgDgm_IC(dgm, rmid, candgm);
    else
        form_.goWatch().toShowStudyDlg_Dgm(dgm, rmid, candgm);
}

// The diagram permission of a room can concern a study window of any of the three games, so all
// three are checked. A window that belongs to another room keeps its permission.
void TZKMFormSchool::set_StudyDlgCanDgm(qint32 rmid, bool candgm) {
    TDialogGameLookOn* dialog = form_.goWatch().lookOnDialog();
    if (dialog && dialog->room_num == rmid) dialog->Is_CanDgmToRm = candgm;
    cchess::TDlgCChsQPStudy* study = form_.cchsGame().studyWindow();
    if (study && study->RoomNum() == rmid) study->set_CanSdDgm(candgm);
    if (ichess::TDlgIChsQPStudy* icStudy = form_.ichsGame().studyWindowOn(rmid)) icStudy->Is_CanDgmToRm = candgm;
}

// ---- the Chinese chess rooms

TKXGoSoundOutput& TZKMFormSchool::ccSoundOutput() { return form_.cchsGame().soundOutput(); }

cchess::TKXCCQiPu::LevelName TZKMFormSchool::ccLevelName() const { return form_.cchsGame().levelName(); }

// The study window at the end of the room's record.
void TZKMFormSchool::toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid, bool candgm) {
    // The largest qint32 as step number asks for the last move whatever the record's length.
    form_.cchsGame().toShowStudyDlgText_CC(qpinfo, rmid, std::numeric_limits<qint32>::max(), candgm);
}

void TZKMFormSchool::save_CCRecord(const cchess::TKXCCQiPu& record) { form_.cchsGame().save_Record(record); }

// An empty string means the user cancelled, as with the other file choosers here.
QString TZKMFormSchool::choose_CCRecordFile() {
    const platform::LanguageTexts& lang = form_.langTexts();
    return QFileDialog::getOpenFileName(&form_, lang.text(QStringLiteral("CAP_LOADSGFFILE")),
                                        form_.get_QiPuRtPath_CChs(),
                                        lang.text(QStringLiteral("MSG_SGFFILE")) + QStringLiteral(" (*.ccf)"));
}

void TZKMFormSchool::opendlg_CCServQP(qint32 rmid) { form_.cchsGame().records().opendlg_SclServQP(rmid); }

// The same lookup by number as for the Go rooms; only the class in the cast tells the games apart,
// so a Go room under this number gives null.
cchess::TFrameCCHSSCLRm* TZKMFormSchool::ccTeacherRoom(qint32 rmid) const {
    int tbindex = -1;
    return qobject_cast<cchess::TFrameCCHSSCLRm*>(form_.get_RoomFrame(rmid, tbindex));
}

cchess::TFrameCCHSSclLkOnRm* TZKMFormSchool::ccLookOnRoom(qint32 rmid) const {
    int tbindex = -1;
    return qobject_cast<cchess::TFrameCCHSSclLkOnRm*>(form_.get_RoomFrame(rmid, tbindex));
}

// ---- the international chess rooms

ichess::TKXICBoardServices TZKMFormSchool::icBoardServices() { return form_.ichsGame().boardServices(); }

// The study window at the end of the room's record.
void TZKMFormSchool::toShowStudyDlg_IC(const QString& qpinfo, qint32 rmid, bool candgm) {
    ichess::TKXICQiPu record(&form_.langTexts());
    // A negative result means the text could not be read. The user then gets the error message and
    // no study window opens, so a half-read record is never shown.
    if (record.loadFromString(qpinfo, false) < 0) {
        form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ERR_SGFERROR")));
        return;
    }
    form_.ichsGame().toShowStudyDlg_IC(record, rmid, candgm, -1, -1);
}

QString TZKMFormSchool::choose_ICRecordFile() { return form_.ichsRecords().chooseRecordFile(); }

void TZKMFormSchool::opendlg_ICServQP(qint32 rmid) { form_.ichsRecords().opendlg_SclServQP(rmid); }

// Checks for content before asking for a file, so the user is not made to choose a name for
// nothing.
void TZKMFormSchool::save_ICRecord(const ichess::TKXICQiPu& record) {
    if (!record.hasContentToSave()) {
        form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ERR_NOSGFINFOTOSAVE")));
        return;
    }
    const QString path = form_.ichsRecords().chooseSaveFile(record.saveDialogFileName());
    QString error;
    // An empty path is a cancelled box and ends quietly, because the && then skips the write. A
    // failed write shows the text that saveToFile_AllFmt put into error.
    if (!path.isEmpty() && !record.saveToFile_AllFmt(path, &error)) form_.Show_KXFMsgDlg(error);
}

const TKXUiContext& TZKMFormSchool::uiContext() const { return form_.uiContext(); }

// ---- the rest

QString TZKMFormSchool::chatLine(const QString& usid, const QString& msg, bool plain, qint32 chessType) const {
    const TKXChatLines lines = form_.chatLines();
    return plain ? lines.get_ShowChatMsg(usid, msg) : lines.get_ShowChatMsg_New(usid, msg, chessType);
}

QString TZKMFormSchool::chatLine(const QString& usid, qint32 msgid, bool plain, qint32 chessType) const {
    const TKXChatLines lines = form_.chatLines();
    return plain ? lines.get_ShowChatMsg(usid, msgid) : lines.get_ShowChatMsg_New(usid, msgid, chessType);
}

// Gives an empty string when there is no hall, when the hall does not know the room, or when the
// notice is only white space, so callers can skip the line with one test.
QString TZKMFormSchool::roomNoticeLine(qint32 rmid) const {
    const TFrameHall* hall = form_.hallFrame();
    const TKXGoRoomInfo* room = hall ? hall->get_RoomInfo_InAll(rmid) : nullptr;
    const QString notice = room ? room->room_msg.trimmed() : QString();
    return notice.isEmpty() ? QString() : form_.chatLines().get_ShowChatMsg(notice);
}

QString TZKMFormSchool::choose_SgfFile() {
    // MSG_SGFFILE names Chinese chess records; Go records by their own name.
    return QFileDialog::getOpenFileName(&form_, form_.text("CAP_LOADSGFFILE"), form_.get_QiPuRtPath_Go(),
                                        form_.text("CAP_SGFCAP") + QStringLiteral(" (*.sgf)"));
}

QString TZKMFormSchool::choose_SgnFile() {
    return QFileDialog::getOpenFileName(&form_, form_.text("CAP_LDLOCALSGFUN"),
                                        form_.RootPath_EXE + QStringLiteral("/self"),
                                        form_.text("CAP_SGFUNCAP") + QStringLiteral(" (*.sgn)"));
}

void TZKMFormSchool::opendlg_ServSGF(qint32 rmid) { form_.goRecords().opendlg_ServSGF(rmid); }

void TZKMFormSchool::opendlg_SGFUN() { form_.goRecords().opendlg_SGFUN(); }

void TZKMFormSchool::save_Sgf(const TKXGoSGFInfo& record) {
    // Both must be empty to refuse: a record that has only add_stones, without any stone_id, can
    // still be saved.
    if (record.stone_id.isEmpty() && record.add_stones.isEmpty()) {
        form_.Show_KXFMsgDlg(form_.text("ERR_NOSGFINFOTOSAVE"));
        return;
    }
    // The record takes care of the file name and the writing, and calls back for the two things
    // that need the window: the save box and the error message.
    record.saveToFileByNODate(
        form_.get_QiPuRtPath_Go(),
        [this](const QString& folder, const QString& name, const QString& filter) {
            return QFileDialog::getSaveFileName(&form_, QString(), folder + u'/' + name, filter);
        },
        [this](const QString& message) { form_.Show_KXFMsgDlg(message); }, form_.langTexts());
}

QString TZKMFormSchool::ask_LessonName() {
    TDlgStrInput dialog(form_.uiContext());
    const int result = form_.dialogs().showModelDlg_InCenter(dialog, true);
    // Result 1 is acceptance. Every other result gives an empty string, the same as accepting an
    // empty name, so callers cannot tell the two apart.
    return result == 1 ? dialog.str_ipt : QString();
}

QString TZKMFormSchool::programFolder() const { return form_.RootPath_EXE; }

// The extension comes without its dot: "abc" makes the filter "(*.abc)". The box may return a name
// typed without it, which withExtension then deals with.
QString TZKMFormSchool::choose_LessonFile(const QString& path, const QString& extension) {
    const QString chosen =
        QFileDialog::getSaveFileName(&form_, form_.text("CAP_SAVEAS"), path, QStringLiteral("(*.%1)").arg(extension));
    return TKXSclLessonRecorder::withExtension(chosen, extension);
}

// fromLocalFile keeps a drive letter or a # in the folder name part of the path; parsed as a plain
// URL they would be taken for a scheme or a fragment.
void TZKMFormSchool::open_Folder(const QString& folder) { form_.env_.plainBoxes.openUrl(QUrl::fromLocalFile(folder)); }

// opt_FullScreen is called only in full-screen mode, so rooms may call this at any time.
void TZKMFormSchool::leave_FullScreen() {
    if (form_.isFullScreenMode()) form_.opt_FullScreen();
}

// RES_MIX must be set before this is called, as a reference cannot say that it is missing. The
// Chinese and international chess rooms get their resources through here too.
TKXGoResourceMIX& TZKMFormSchool::resourceMix() { return *form_.RES_MIX; }

// Built at the first call, and the same object is returned from then on. Rooms may keep the
// reference as long as this object lives.
const TKXGoShowServices& TZKMFormSchool::showServices() {
    if (!services_) {
        TZKMFormPlayRoomHost& play = form_.playRoomHost();
        services_ = std::make_unique<TKXGoShowServices>(
            TKXGoShowServices{form_.langTexts(), play.queryBoxes(), play.soundOutput(), play.mouseCursorStyle()});
    }
    return *services_;
}
