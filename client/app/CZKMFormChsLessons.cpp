/*
 * Joins the lesson playback room and lesson list of a chess game to the main window, as one
 * template built for two games. A request from the list leaves through the game's bean; its answer
 * comes back here, where a page of lessons goes into the list and a lesson's data closes the list
 * and is loaded by the room. The list is made when first opened and then kept, while the room is
 * looked up in the main window each time it is needed. Sound, chat text, group and payment
 * services are passed on to the Go records side.
 */
#include "CZKMFormChsLessons.h"

#include "CZKMForm.h"
#include "CZKMFormCChsLessons.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormIChsLessons.h"
#include "CZKMFormRooms.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/protocol/CKXCChsTrsBean.h"
#include "client/protocol/CKXIChsTrsBean.h"
#include "client/res/ACMWaveOut.h"

template <class G>
TZKMFormChsLessons<G>::TZKMFormChsLessons(TZKMForm& form) : form_(form) {}

template <class G>
TZKMFormChsLessons<G>::~TZKMFormChsLessons() = default;

// The room is given the main window's general room host and also this object, through which it
// reaches the services below. The caller owns the new room.
template <class G>
std::unique_ptr<TKXGoFrameInterface> TZKMFormChsLessons<G>::crt_RecdLkOnRoom() {
    return std::make_unique<Room>(form_.roomHost(), *this);
}

template <class G>
typename G::Room* TZKMFormChsLessons<G>::get_RoomVdLkOn() const {
    // get_RoomFrame needs this output argument, but only the frame matters here.
    int tbindex = -1;
    TKXGoFrameInterface* room = form_.get_RoomFrame(Room::kRoomNum, tbindex);
    // A matching room number is not enough: the frame must also have this game's room type, so
    // callers get null both for no room and for a room of another type.
    if (!room || room->get_RoomType() != G::kRoomType) return nullptr;
    return qobject_cast<Room*>(room);
}

// ---- answers

template <class G>
void TZKMFormChsLessons<G>::rec_VidList(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                                        const QList<typename G::VidInfo>& list) {
    // A page that arrives before the list was made, or after doFree_Dialogs, is dropped.
    if (vdlist_) vdlist_->add_UnListInfoToList(srchkey, sgrpid, sopemark, list);
}

// The list closes before the lesson loads; its controls work again when it
// is shown next.
template <class G>
void TZKMFormChsLessons<G>::rec_VidInfo(const QByteArray& vddata) {
    if (vdlist_) {
        vdlist_->close();
        vdlist_->set_SrchCtrlEnableForAll(true);
    }
    // The room is looked up only now; if there is none, the lesson data is dropped although the
    // list has already been closed.
    if (Room* room = get_RoomVdLkOn()) room->Load_RecData(vddata);
}

// ---- the room's services, shared with the Go lesson room where they are the same

template <class G>
std::unique_ptr<TACMWaveOut> TZKMFormChsLessons<G>::makeWaveOut() {
    return form_.goRecords().makeWaveOut();
}
template <class G>
QByteArray TZKMFormChsLessons<G>::decodeIlbc(const QByteArray& frames) {
    return form_.goRecords().decodeIlbc(frames);
}
template <class G>
QString TZKMFormChsLessons<G>::get_ShowChatMsg(const QString& text) {
    return form_.goRecords().get_ShowChatMsg(text);
}
template <class G>
void TZKMFormChsLessons<G>::doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) {
    form_.goRecords().doSDlg_SdVolCtrl(button, player);
}
template <class G>
QString TZKMFormChsLessons<G>::webFontFamily() const {
    return form_.goRecords().webFontFamily();
}
template <class G>
QString TZKMFormChsLessons<G>::chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                                                const QString& filter) {
    return form_.chooseLessonFile(parent, caption, folder, filter);
}

template <class G>
QString TZKMFormChsLessons<G>::programFolder() const {
    return form_.RootPath_EXE;
}
template <class G>
void TZKMFormChsLessons<G>::opt_FullScreen() {
    form_.opt_FullScreen();
}
template <class G>
void TZKMFormChsLessons<G>::dotrs_AppComInRoom(qint32 rmid) {
    form_.dotrs_AppComInRoom(rmid);
}

// The dialog is built once and reused, so it keeps its state between openings until
// doFree_Dialogs. A call while it is already visible does nothing, not even move it back to the
// centre.
template <class G>
void TZKMFormChsLessons<G>::opendlg_VdList() {
    if (!vdlist_)
        vdlist_ =
            std::make_unique<Dialog>(form_.uiContext(), form_.queryBoxes(), form_.goRecords().dictionary(), *this);
    if (!vdlist_->isVisible()) form_.dialogs().showDlg_InCenter(*vdlist_);
}

// ---- the list's requests

template <class G>
QString TZKMFormChsLessons<G>::groupName(qint32 grpid) const {
    return form_.goRecords().groupName(grpid);
}

template <class G>
QImage TZKMFormChsLessons<G>::groupLogo(qint32 grpid) const {
    return form_.goRecords().groupLogo(grpid);
}

template <class G>
void TZKMFormChsLessons<G>::doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) {
    form_.goRecords().doSnd_GpOw_RdUnLst(rdktp, chstp);
}

// Only lessons are listed for the chess games.
template <class G>
void TZKMFormChsLessons<G>::req_SrvList(bool lessons, qint32 srchkey, const QString& text, qint32 grpid, qint32 mark,
                                        qint32 page) {
    // A request with lessons false, or with no bean for the game, ends here without a message.
    // Page moves ahead of the group and mark in the call to G::reqList, and as all three are
    // qint32 the compiler would not notice a mix-up.
    if (auto* bean = G::bean(form_); lessons && bean) G::reqList(*bean, srchkey, text, page, grpid, mark);
}

template <class G>
void TZKMFormChsLessons<G>::req_SrvItem(bool lessons, const QString& id, const QString& password) {
    if (auto* bean = G::bean(form_); lessons && bean) G::reqItem(*bean, id, password);
}

template <class G>
void TZKMFormChsLessons<G>::doSnd_UsCms_Qry(const TKXUsCsmFee& fee) {
    form_.goRecords().doSnd_UsCms_Qry(fee);
}
template <class G>
QString TZKMFormChsLessons<G>::ask_ItemPassword(bool hasFee) {
    return form_.goRecords().ask_ItemPassword(hasFee);
}
template <class G>
void TZKMFormChsLessons<G>::openBuyGold() {
    form_.goRecords().openBuyGold();
}

template <class G>
void TZKMFormChsLessons<G>::listClosed(qint32) {
    // The closing parameter is not used. The room may be gone before its list closes, hence the
    // null check.
    if (Room* room = get_RoomVdLkOn()) room->toFree_VdListDlg();
}

// The method bodies are in this source file and not in the header, so other units can link only to
// the games instantiated here. A further game needs its own line.
template class TZKMFormChsLessons<CChsLessonsGame>;
template class TZKMFormChsLessons<IChsLessonsGame>;
