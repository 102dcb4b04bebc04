/*
 * Connects the Go record rooms, the server's list dialogs and the upload dialog to the main
 * window. Server answers arrive in the dotrs_Rsp and doRec methods, which look up the room or
 * dialog concerned at that moment and drop the data if it has gone. The three list dialogs are
 * made on first use, kept in members and released together in doFree_Dialogs. Questions about
 * group counts and fees leave through access_, and their answers are sorted by game and kind to
 * the matching list. Rooms belong to the caller that has them made, while the router is told of
 * some of them so that it can deliver records.
 */
#include "CZKMFormGoRecords.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormIChsLessons.h"
#include "CZKMFormIChsRecords.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGroups.h"
#include "CZKMFormGoWatch.h"
#include "CZKMFormRooms.h"
#include "CZKMFormVoice.h"

#include "client/go/CFrameSchoolRoom.h"
#include "client/go/records/CDialogServSGF.h"
#include "client/hall/CDialogIptPwdToRm.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/SharedModelServices.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/ACMWaveOut.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/cilbc.h"
#include "platform/LanguageTexts.h"

#include "client/dlgfrms/DialogAccess.h"
#include "client/net/CChessOps.h"
#include "client/net/IChessOps.h"
#include "client/net/RecordListOps.h"
#include "client/net/ServerConnection.h"
#include "platform/IniFile.h"
#include "platform/WindowMessage.h"

#include <QFileDialog>
#include <QNetworkAccessManager>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Time limit for the question about a room's fee. Any result other than 1 counts as a refusal
// there.
constexpr int kConsumeFeeQuestionSeconds = 30;

// The category tables when the program has no language dictionary.
const TKXGOLangDic& emptyDictionary() {
    // Static, because callers receive a reference: the empty dictionary has to outlive every
    // dialog that was given it.
    static const TKXGOLangDic dic{QStringList{}};
    return dic;
}

// "Caption(*.ext)|*.ext" as a file dialog's filter.
QString dialogFilter(const QString& filter) {
    // Keeps the part before the first bar: "Records(*.sgf)|*.sgf" becomes "Records(*.sgf)", and Qt
    // reads the pattern from the parentheses. Further pairs after the bar are lost, so a filter
    // with several entries offers only its first. Text without a bar is used as it stands.
    const qsizetype bar = filter.indexOf(u'|');
    return bar < 0 ? filter : filter.left(bar);
}

}  // namespace

QString TZKMFormGoRecords::text(const char* key) const { return form_.langTexts().text(QLatin1String(key)); }

// The user records are built on *requests_, so requests_ has to stay declared before userRecords_
// in the header. Members are initialised in that order, whatever order is written here, and
// destroyed in the reverse one.
TZKMFormGoRecords::TZKMFormGoRecords(TZKMForm& form)
    : form_(form),
      requests_(std::make_unique<TKXGoRecordRequests>(form.trsRoot())),
      userRecords_(std::make_unique<TZKMFormGoUserRecords>(form, *requests_)),
      access_(std::make_unique<TKXRecordAccessRequests>(form.trsRoot())) {
    router_.setListTarget(this);
    router_.setUserTarget(userRecords_.get());
    // The router gets a lookup and not a pointer, since the teacher's room can open and close at
    // any time. A room with another number than the one asked for gives null, so a record isn't
    // delivered to the wrong room.
    router_.setTeacherRoom([this](qint32 rmid) {
        TFrameSchoolRoom* room = teacherRoom();
        return room && room->get_RoomNum() == rmid ? room : nullptr;
    });
}

// Defined here and not in the header, where TDialogServSGF is only declared: unique_ptr needs the
// complete type to delete it.
TZKMFormGoRecords::~TZKMFormGoRecords() = default;

TZKMFormGoRecords& TZKMForm::goRecords() {
    // Built at the first call, so the constructor runs only once something asks for the record
    // library.
    if (!goRecords_) goRecords_ = std::make_unique<TZKMFormGoRecords>(*this);
    return *goRecords_;
}

const TKXGoShowServices& TZKMFormGoRecords::showServices() {
    // The bundle is made once and shared by all the record rooms. The cursor style goes in as a
    // plain number, so rooms opened later get the one that was set at the first call.
    if (!services_) {
        TZKMFormPlayRoomHost& play = form_.playRoomHost();
        services_ = std::make_unique<TKXGoShowServices>(
            TKXGoShowServices{form_.langTexts(), play.queryBoxes(), play.soundOutput(), play.mouseCursorStyle()});
    }
    return *services_;
}

std::unique_ptr<TKXGoFrameInterface> TZKMFormGoRecords::crt_QPPcRoom() {
    auto room =
        std::make_unique<TFMGOQPPc>(form_.roomHost(), *this, form_.playRoomHost().resourceMix(), showServices());
    // The router receives only the bare pointer; ownership goes to the caller with the return
    // value.
    router_.setViewRoom(room.get());
    return room;
}

// This room isn't announced to the router. Lesson answers find it through replayRoom(), which asks
// the main window for it each time.
std::unique_ptr<TKXGoFrameInterface> TZKMFormGoRecords::crt_RecordLookOnRoom() {
    return std::make_unique<TFrameRecordLookOn>(form_.roomHost(), *this, form_.playRoomHost().resourceMix(),
                                                showServices());
}

// ---- both rooms

const TKXUiContext& TZKMFormGoRecords::uiContext() const { return form_.uiContext(); }

// The study window opens on the record at the room's move.
void TZKMFormGoRecords::toShowStudyDlg_Go(const QString& sgfstr, qint32 rmid, bool cansdgm, qint32 jumpstidx) {
    // A negative move index is raised to 0, so -1 opens the study window at the start while 7
    // stays 7.
    form_.goWatch().toShowStudyDlg_Go(sgfstr, rmid, 0, cansdgm, qMax(0, jumpstidx));
}

void TZKMFormGoRecords::toShowStudyDlg_Go(const TKXOrvanSmcDgm& sdgobj, qint32 rmid, bool cansdgm) {
    form_.goWatch().toShowStudyDlg_Dgm(sdgobj, rmid, cansdgm);
}

void TZKMFormGoRecords::toggleFullScreen() { form_.playRoomHost().opt_FullScreen(); }

void TZKMFormGoRecords::refreshCaption() { form_.update_FormCaption(); }

void TZKMFormGoRecords::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

QString TZKMFormGoRecords::webFontFamily() const { return form_.playRoomHost().chat_FontFamily(); }

// ---- the record viewing room

QString TZKMFormGoRecords::ownUserId() const { return form_.USER_INFO ? form_.USER_INFO->user_id : QString(); }

QString TZKMFormGoRecords::ownUserNick() const { return form_.USER_INFO ? form_.USER_INFO->user_nickname : QString(); }

TKXQueryBoxes& TZKMFormGoRecords::queryBoxes() { return form_.queryBoxes(); }

QString TZKMFormGoRecords::recordFolder() const { return form_.get_QiPuRtPath_Go(); }

QString TZKMFormGoRecords::chooseOpenFile(const QString& folder, const QString& filter) {
    // Cancelling the file dialog gives an empty string, which the caller has to take as no choice.
    return QFileDialog::getOpenFileName(&form_, text("CAP_LOADSGFFILE"), folder, dialogFilter(filter));
}

// ---- the lesson replay room

std::unique_ptr<TACMWaveOut> TZKMFormGoRecords::makeWaveOut() { return form_.voice().crt_WaveOut(); }

QByteArray TZKMFormGoRecords::decodeIlbc(const QByteArray& frames) {
    // The codec belongs to the resource mix, so without it the frames can't be decoded and the
    // sound comes back empty.
    if (!form_.RES_MIX) return {};
    // dec_IlbcFrames wants somewhere to put its count; the value isn't used here.
    qint32 count = 0;
    return dec_IlbcFrames(form_.RES_MIX->ilbcCodec(), frames, count);
}

QString TZKMFormGoRecords::get_ShowChatMsg(const QString& text) {
    return form_.chatLines().get_ShowChatMsg(QString(), text);
}

void TZKMFormGoRecords::opendlg_VdList() { showCentred(vdListDialog()); }

void TZKMFormGoRecords::doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) {
    form_.voice().doSDlg_SdVolCtrl(button, false, player);
}

// ---- the server's list dialogs

void TZKMFormGoRecords::showCentred(QWidget& dialog) {
    // A dialog already on screen stays where the user put it. It is only restored if minimised and
    // brought to the front.
    if (dialog.isVisible()) {
        dialog.showNormal();
        dialog.raise();
        return;
    }
    // The size has to be settled first, because the position below is worked out from the width
    // and height.
    dialog.adjustSize();
    const QRect area = form_.frameGeometry();
    // With the main window at 0,0 and 1000 by 800 in size, the centre is 499,399. A dialog of 400
    // by 300 then goes to 299,249.
    dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    dialog.show();
}

TDialogServSGF& TZKMFormGoRecords::servSgfDialog() {
    if (!dlg_servsgf_) {
        dlg_servsgf_ = std::make_unique<TDialogServSGF>(form_.uiContext(), form_.queryBoxes(), *this);
        // The router delivers to this dialog by pointer, so it must be told when the dialog is
        // made and again, in doFree_Dialogs, before it is destroyed.
        router_.setServDialog(dlg_servsgf_.get());
    }
    return *dlg_servsgf_;
}

// The router isn't told of this dialog. List answers reach it through this method, which makes it
// if needed, while progress and fee answers read dlg_vdlist_ directly and skip it when it is null.
TDialogServVied& TZKMFormGoRecords::vdListDialog() {
    if (!dlg_vdlist_) {
        dlg_vdlist_ = std::make_unique<TDialogServVied>(form_.uiContext(), form_.queryBoxes(), dictionary(), *this);
    }
    return *dlg_vdlist_;
}

TDialogServSGFUN& TZKMFormGoRecords::unListDialog() {
    if (!dlg_unlist_) {
        dlg_unlist_ = std::make_unique<TDialogServSGFUN>(form_.uiContext(), form_.queryBoxes(), dictionary(), *this);
    }
    return *dlg_unlist_;
}

void TZKMFormGoRecords::doFree_Dialogs() {
    // The router has to let go of the dialog before the next line destroys it, or a late record
    // answer would be delivered to a dead object. The upload dialog isn't released here; the main
    // window's dialog manager holds it.
    router_.setServDialog(nullptr);
    dlg_servsgf_.reset();
    dlg_vdlist_.reset();
    dlg_unlist_.reset();
}

void TZKMFormGoRecords::opendlg_ServSGF(qint32 rmid) {
    TDialogServSGF& dlg = servSgfDialog();
    // Set on every call, also when the dialog is already open, so the one shared dialog works for
    // the room that asked last.
    dlg.set_RoomID(rmid);
    showCentred(dlg);
}

void TZKMFormGoRecords::opendlg_SGFUN() { showCentred(unListDialog()); }

// Null when no such room is open or when the room found is of another type. Callers have to check
// it each time.
TFrameRecordLookOn* TZKMFormGoRecords::replayRoom() const {
    return dynamic_cast<TFrameRecordLookOn*>(form_.get_RoomVdLkOn());
}

TFrameSchoolRoom* TZKMFormGoRecords::teacherRoom() const {
    // get_RoomSchool asks for a variable for the tab index; only the room itself is of interest
    // here.
    int tbindex = -1;
    return dynamic_cast<TFrameSchoolRoom*>(form_.get_RoomSchool(tbindex));
}

void TZKMFormGoRecords::show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) {
    // Picks the list whose download the message belongs to, without making one that doesn't exist.
    // Other messages give null and are ignored.
    TKXGoSrvListDialog* dlg = msghd == recordlistops::kOpLessonRecordAnswer
                                  ? static_cast<TKXGoSrvListDialog*>(dlg_vdlist_.get())
                              : msghd == recordlistops::kOpUnitRecordAnswer ? dlg_unlist_.get()
                              : msghd == cchessops::kOpLessonRecordAnswer   ? chessLessonList(kChessTypeCChess)
                              : msghd == ichessops::kOpLessonRecordAnswer   ? chessLessonList(kChessTypeIChess)
                                                                            : nullptr;
    // Progress for a hidden list is dropped, as nobody would see it.
    if (dlg && dlg->isVisible()) dlg->set_UpDateProgess(msgsize, recsize);
}

// ---- what the list dialogs reach

QString TZKMFormGoRecords::groupName(qint32 grpid) const {
    return platform::model::sharedModelServices().get_GroupName(grpid);
}

QImage TZKMFormGoRecords::groupLogo(qint32 grpid) const {
    return form_.groups() ? form_.groups()->groupLogo(grpid) : QImage();
}

// The answer to this comes back in doRec_GpOw_RdUnLst, sorted by the same two values.
void TZKMFormGoRecords::doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) { access_->doSnd_GpOw_RdUnLst(rdktp, chstp); }

void TZKMFormGoRecords::doSnd_UsCms_Qry(const TKXUsCsmFee& fee) { access_->doSnd_UsCms_Qry(fee); }

QString TZKMFormGoRecords::ask_ItemPassword(bool hasFee) {
    TDialogIptPwdToRm dlg(form_.uiContext(), &form_);
    // Set before exec(), because changing the window flags of a widget that is already shown hides
    // it.
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    dlg.do_SetHasCsmFee(hasFee);
    // An empty string stands both for a cancelled dialog and for one confirmed without input, so
    // the caller can't tell the two apart.
    return dlg.exec() == 1 ? dlg.Edit_Pwd->text() : QString();
}

void TZKMFormGoRecords::openBuyGold() {
    if (form_.LGURL_DIC) form_.doNet_LogAndJump(form_.LGURL_DIC->NTURL_USBUYMNY);
}

// 2027: the record-unit list (1) or the lesson list (2) closed.
void TZKMFormGoRecords::listClosed(qint32 param) {
    if (param == TDialogServSGFUN::kClosedParam) {
        if (TFrameSchoolRoom* room = teacherRoom()) room->toFree_UnListDlg();
    } else if (param == TDialogServVied::kClosedParam) {
        if (TFrameRecordLookOn* room = replayRoom()) room->toFree_VdListDlg();
    }
}

// ---- the list answers

void TZKMFormGoRecords::dotrs_RspSRVVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                            const QList<TKXGoVidInfo>& vidlist) {
    TFrameRecordLookOn* room = replayRoom();
    // Checked before vdListDialog(), which would otherwise create and show a list for a room that
    // has closed while the answer was on its way.
    if (!room) return;
    TDialogServVied& dlg = vdListDialog();
    // The entries go in before the dialog is shown. When it is already open they are added without
    // moving it.
    dlg.add_UnListInfoToList(srchkey, sgrpid, sopemark, vidlist);
    if (!dlg.isVisible()) showCentred(dlg);
    // The room's load button is off while the list is open. The room hears of the list's end
    // through listClosed.
    room->Btn_LoadRec->setEnabled(false);
}

// The lesson list closes before the lesson loads; its controls work again.
void TZKMFormGoRecords::dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) {
    // The list's controls work again even when the replay room has gone meanwhile.
    if (TFrameRecordLookOn* room = replayRoom()) {
        if (dlg_vdlist_) dlg_vdlist_->close();
        room->Load_RecData(vidinfo);
    }
    // close() only hides the dialog, and the object stays in dlg_vdlist_, so it can still be used
    // here and opened again later.
    if (dlg_vdlist_) dlg_vdlist_->set_SrchCtrlEnableForAll(true);
}

void TZKMFormGoRecords::dotrs_RspSRVSGFUNLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                              const QList<TKXGoSgfUnInfo>& sgfunlist) {
    // Same course as for the lessons, with the teacher's room in place of the replay room: an
    // answer without a room is dropped before a list is made.
    TFrameSchoolRoom* room = teacherRoom();
    if (!room) return;
    TDialogServSGFUN& dlg = unListDialog();
    dlg.add_UnListInfoToList(srchkey, sgrpid, sopemark, sgfunlist);
    if (!dlg.isVisible()) showCentred(dlg);
    room->Mnu_ServerSGFUN->setEnabled(false);
}

void TZKMFormGoRecords::dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) {
    TFrameSchoolRoom* room = teacherRoom();
    if (room) room->dotrs_LoadSgfUNData(sgfuninfo);
    // The room has its data by now; a list that was freed in the meantime only means there are no
    // controls left to switch on.
    if (!dlg_unlist_) return;
    dlg_unlist_->set_SrchCtrlEnableForAll(true);
    // Closes only when a room took the unit. Without one the list stays open, and its controls,
    // enabled above, let the user go on.
    if (room) dlg_unlist_->close();
}

// ---- group counts and fees

// The chess games' lesson lists share the group counts and the fees; null
// for another game or a list not made yet.
TKXGoSrvListDialog* TZKMFormGoRecords::chessLessonList(qint32 chstp) const {
    if (chstp == kChessTypeCChess) return form_.cchsGame().lessons().dlg_cc_vdlist();
    if (chstp == kChessTypeIChess) return form_.ichsRecords().lessons().dlg_ic_vdlist();
    return nullptr;
}

void TZKMFormGoRecords::doRec_GpOw_RdUnLst(qint32 rdktp, qint32 chstp, const QList<TKXGrpOwnRdUnCut>& rdunlst) {
    // The chess games take part with their lessons only. A chess answer about units fails this
    // test, then meets the check for Go below and is dropped.
    if ((chstp == kChessTypeCChess || chstp == kChessTypeIChess) && rdktp == recordaccess::kKindLessons) {
        if (TKXGoSrvListDialog* dlg = chessLessonList(chstp)) dlg->do_RecGpOwnIfLst(rdunlst);
        return;
    }
    if (chstp != kChessTypeGo) return;
    // The cast gives both branches a common base type, as the unit list and the lesson list are
    // different classes.
    TKXGoSrvListDialog* dlg = rdktp == recordaccess::kKindUnits ? static_cast<TKXGoSrvListDialog*>(dlg_unlist_.get())
                              : rdktp == recordaccess::kKindLessons ? dlg_vdlist_.get()
                                                                    : nullptr;
    if (dlg) dlg->do_RecGpOwnIfLst(rdunlst);
}

TKXGoSrvListDialog* TZKMFormGoRecords::feeDialog(const TKXUsCsmFee& fee) const {
    // Returns a dialog only while it is visible, so an answer for a list the user has closed leads
    // nowhere. A unit fee of a chess game passes by here and ends as null at the Go check.
    if ((fee.csmchstp == kChessTypeCChess || fee.csmchstp == kChessTypeIChess) && fee.csmtp != recordaccess::kCsmUnit) {
        TKXGoSrvListDialog* dlg = chessLessonList(fee.csmchstp);
        return dlg && dlg->isVisible() ? dlg : nullptr;
    }
    if (fee.csmchstp != kChessTypeGo) return nullptr;
    TKXGoSrvListDialog* dlg =
        fee.csmtp == recordaccess::kCsmUnit ? static_cast<TKXGoSrvListDialog*>(dlg_unlist_.get()) : dlg_vdlist_.get();
    return dlg && dlg->isVisible() ? dlg : nullptr;
}

// A room's fee is asked here; the others go to their list.
void TZKMFormGoRecords::doRec_UsCms_Qry(const TKXUsCsmFee& fee) {
    if (fee.csmtp != recordaccess::kCsmRoom) {
        if (TKXGoSrvListDialog* dlg = feeDialog(fee)) dlg->doRec_UsCms_Qry(fee);
        return;
    }
    // The amount, split into groups for reading, and the caption of its currency fill the
    // placeholders of the text.
    const QString question = platform::fillPlaceholders(
        text("MNY_CSMRMNT"), {TKXGoUtils::to_splitMoneyStr(fee.csmcount), get_MnyKindCaption(fee.csmmytp)});
    // Refusing, or letting the time run out without a yes, sends nothing to the server.
    if (form_.Show_KXFMsgDlg_UsSure(question, kConsumeFeeQuestionSeconds) != 1) return;
    // The balance is compared first, so a fee the user clearly can't pay leads straight to the
    // offer to buy. Otherwise the same fee is sent back as the consent.
    if (is_SelfMnyEnough(fee.csmmytp, fee.csmcount))
        access_->doSnd_UsCms_Qry(fee);
    else
        form_.Show_VrMnyToBuy(fee.csmmytp);
}

void TZKMFormGoRecords::doRec_UsCms_QryErr(const TKXUsCsmFee& fee, qint32 errcode) {
    if (fee.csmtp != recordaccess::kCsmRoom) {
        if (TKXGoSrvListDialog* dlg = feeDialog(fee)) dlg->doRec_UsCms_QryErr(fee, errcode);
        return;
    }
    // The server may still find too little money after the check made in doRec_UsCms_Qry, and then
    // the same offer to buy appears. Other error codes for a room's fee show nothing here.
    if (errcode == recordaccess::kErrNoMoney) form_.Show_VrMnyToBuy(fee.csmmytp);
}

// ---- the upload

const TKXGOLangDic& TZKMFormGoRecords::dictionary() const {
    // Callers get a usable reference in either case; without a loaded dictionary the category
    // tables are just empty.
    return form_.LANG_DIC ? *form_.LANG_DIC : emptyDictionary();
}

void TZKMFormGoRecords::opendlg_UpdSvd() {
    TDlgUpdSvd* dlg = form_.dialogs().getDlg_OrCreate<TDlgUpdSvd>(TDlgUpdSvd::kDialogKind, [this] {
        return std::make_unique<TDlgUpdSvd>(form_.uiContext(), form_.queryBoxes(), dictionary(), *this, [this] {
            // Posted and not carried out on the spot, so that the dialog isn't destroyed while its
            // own closing code is still running.
            platform::postMessage(&form_, WM_DROP_KEPTDLG, 0, TDlgUpdSvd::kDialogKind);
        });
    });
    if (dlg) showCentred(*dlg);
}

TDlgUpdSvd* TZKMFormGoRecords::getDlg_UpdSvd() const {
    return form_.dialogs().getDlg_As<TDlgUpdSvd>(TDlgUpdSvd::kDialogKind);
}

const TKXGoUserInfo* TZKMFormGoRecords::selfUser() const { return form_.USER_INFO.get(); }

qint32 TZKMFormGoRecords::clientGame() const { return form_.PT_GM_TYPE; }

QString TZKMFormGoRecords::programFolder() const { return form_.RootPath_EXE; }

QString TZKMFormGoRecords::chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                                            const QString& filter) {
    return form_.chooseLessonFile(parent, caption, folder, filter);
}

// The game server's host with the configured port and path.
QUrl TZKMFormGoRecords::uploadUrl() const {
    const ServerEntry* server = form_.connection().get_NowSrvInfo();
    // first() below requires a list that isn't empty, so the address is built only with a known
    // server, at least one route and the table of addresses. Otherwise the caller gets an empty
    // QUrl and must not start an upload.
    if (!server || server->Server_Rount.isEmpty() || !form_.LGURL_DIC) return {};
    return get_UpLoadUrl(server->Server_Rount.first().SRount_IP, form_.LGURL_DIC->NTURL_USUPSGN);
}

// The token the upload server knows the client by, from the settings file.
QString TZKMFormGoRecords::uploadToken() const {
    // The file is read again at each call, so an edited token applies to the next upload without a
    // restart.
    const platform::IniFile ini(form_.RootPath_EXE + QStringLiteral("/KXGO.INI"));
    return ini.readString(QStringLiteral("KXGO_UPLOAD"), QStringLiteral("UP_TOKEN"), QString());
}

QNetworkAccessManager& TZKMFormGoRecords::network() {
    // One manager serves all uploads and lives as long as this object. Replies still running
    // depend on it, so it isn't replaced between requests.
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

QString TZKMFormGoRecords::chooseUploadFile(const QString& folder, const QString& filter) {
    // Only the first entry of the filter reaches the dialog, as dialogFilter cuts at the first
    // bar.
    return QFileDialog::getOpenFileName(&form_, text("KXREC_FILESEL"), folder, dialogFilter(filter));
}

void TZKMFormGoRecords::showNote(const QString& text) { form_.Show_KXFMsgDlg(text); }
