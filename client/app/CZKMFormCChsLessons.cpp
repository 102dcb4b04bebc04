#include "CZKMFormCChsLessons.h"

#include "CZKMForm.h"
#include "CZKMFormCChsGame.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormRooms.h"
#include "DialogAccess.h"

#include "client/protocol/CKXCChsTrsBean.h"
#include "client/res/ACMWaveOut.h"

#include <limits>

TZKMFormCChsLessons::TZKMFormCChsLessons(TZKMForm& form, TZKMFormCChsGame& game) : form_(form), game_(game) {}

TZKMFormCChsLessons::~TZKMFormCChsLessons() = default;

std::unique_ptr<TKXGoFrameInterface> TZKMFormCChsLessons::crt_RecdLkOnRoom() {
    return std::make_unique<cchess::TFmCCHSRecdLkOn>(form_.roomHost(), *this);
}

cchess::TFmCCHSRecdLkOn* TZKMFormCChsLessons::get_CCRoomVdLkOn() const {
    int tbindex = -1;
    TKXGoFrameInterface* room = form_.get_RoomFrame(cchess::TFmCCHSRecdLkOn::kRoomNum, tbindex);
    if (!room || room->get_RoomType() != TKXGoFrameInterface::kRmCChsLessonReplay) return nullptr;
    return qobject_cast<cchess::TFmCCHSRecdLkOn*>(room);
}

// ---- answers

void TZKMFormCChsLessons::rec_VidList(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                      const QList<TKXCCVidInfo>& list) {
    if (dlg_cc_vdlist_) dlg_cc_vdlist_->add_UnListInfoToList(srchkey, sgrpid, sopemark, list);
}

// The list closes before the lesson loads; its controls work again when it
// is shown next.
void TZKMFormCChsLessons::rec_VidInfo(const QByteArray& vddata) {
    if (dlg_cc_vdlist_) {
        dlg_cc_vdlist_->close();
        dlg_cc_vdlist_->set_SrchCtrlEnableForAll(true);
    }
    if (cchess::TFmCCHSRecdLkOn* room = get_CCRoomVdLkOn()) room->Load_RecData(vddata);
}

// ---- the room's services, shared with the Go lesson room where they are the same

std::unique_ptr<TACMWaveOut> TZKMFormCChsLessons::makeWaveOut() { return form_.goRecords().makeWaveOut(); }
QByteArray TZKMFormCChsLessons::decodeIlbc(const QByteArray& frames) { return form_.goRecords().decodeIlbc(frames); }
QString TZKMFormCChsLessons::get_ShowChatMsg(const QString& text) { return form_.goRecords().get_ShowChatMsg(text); }
void TZKMFormCChsLessons::doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) {
    form_.goRecords().doSDlg_SdVolCtrl(button, player);
}
QString TZKMFormCChsLessons::webFontFamily() const { return form_.goRecords().webFontFamily(); }
TKXGoResourceMIX& TZKMFormCChsLessons::resMix() { return game_.resourceMix(); }
TKXGoSoundOutput& TZKMFormCChsLessons::soundOutput() { return game_.soundOutput(); }
cchess::TKXCCQiPu::LevelName TZKMFormCChsLessons::levelName() const { return game_.levelName(); }
void TZKMFormCChsLessons::opt_FullScreen() { form_.opt_FullScreen(); }
void TZKMFormCChsLessons::dotrs_AppComInRoom(qint32 rmid) { form_.dotrs_AppComInRoom(rmid); }

// The study window opens on the board shown, at its last move.
void TZKMFormCChsLessons::toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid) {
    game_.toShowStudyDlgText_CC(qpinfo, rmid, std::numeric_limits<qint32>::max());
}

void TZKMFormCChsLessons::toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid) {
    game_.toShowStudyDlgDgm_CC(dgm, rmid, true);
}

void TZKMFormCChsLessons::opendlg_VdList() {
    if (!dlg_cc_vdlist_)
        dlg_cc_vdlist_ = std::make_unique<cchess::TDlgCChsRcdList>(form_.uiContext(), form_.queryBoxes(),
                                                                   form_.goRecords().dictionary(), *this);
    if (!dlg_cc_vdlist_->isVisible()) form_.dialogs().showDlg_InCenter(*dlg_cc_vdlist_);
}

// ---- the list's requests

QString TZKMFormCChsLessons::groupName(qint32 grpid) const { return form_.goRecords().groupName(grpid); }

void TZKMFormCChsLessons::doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) {
    form_.goRecords().doSnd_GpOw_RdUnLst(rdktp, chstp);
}

// Only lessons are listed for Chinese chess.
void TZKMFormCChsLessons::req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark,
                                      qint32 page) {
    TKXCChsTrsBean* bean = game_.cchsTrsBean();
    if (lessons && bean) bean->dts_CCReqVIDLIST(srchkey, text, page, grpid, mark);
}

void TZKMFormCChsLessons::req_SrvItem(bool lessons, const QString& id, const QString& password) {
    TKXCChsTrsBean* bean = game_.cchsTrsBean();
    if (lessons && bean) bean->dts_CCReqVIDINFO(id, password);
}

void TZKMFormCChsLessons::doSnd_UsCms_Qry(const TKXUsCsmFee& fee) { form_.goRecords().doSnd_UsCms_Qry(fee); }
QString TZKMFormCChsLessons::ask_ItemPassword(bool hasFee) { return form_.goRecords().ask_ItemPassword(hasFee); }
void TZKMFormCChsLessons::openBuyGold() { form_.goRecords().openBuyGold(); }

void TZKMFormCChsLessons::listClosed(qint32) {
    if (cchess::TFmCCHSRecdLkOn* room = get_CCRoomVdLkOn()) room->toFree_VdListDlg();
}
