#include "TKXGoRecordRouter.h"

#include "CFMGOQPPc.h"
#include "CFrameSGFMaker.h"

#include "client/go/CFrameSchoolRoom.h"
#include "client/go/CKXGoSGFInfo.h"
#include "client/room/TKXGoRecordRoomParts.h"
#include "platform/LanguageTexts.h"


namespace {

// A record text the board can load.
bool parses(const QString& sgf) {
    const platform::MapLanguageTexts noTexts;
    TKXGoSGFInfo record;
    return record.loadFromString(sgf, false, noTexts) == 1;
}

}  // namespace

void TKXGoRecordRouter::setViewRoom(TFMGOQPPc* room) { room_ = room; }

void TKXGoRecordRouter::setServDialog(TDialogServSGF* dialog) { dialog_ = dialog; }

void TKXGoRecordRouter::setMakerRoom(TFrameSGFMaker* room) { maker_ = room; }

bool TKXGoRecordRouter::toMakerRoom(qint32 rmid, const QString& qpinfo) const {
    if (rmid != TFrameSGFMaker::kRoomNumber) return false;
    closeServDialog();
    if (maker_) maker_->load_SingleServerSGF(qpinfo);
    return true;
}

TFMGOQPPc* TKXGoRecordRouter::viewRoom(qint32 rmid) const {
    return rmid == TFMGOQPPc::kRoomNumber ? room_.data() : nullptr;
}

TDialogServSGF* TKXGoRecordRouter::servDialog(qint32 rmid) const {
    if (!dialog_ || rmid == TFMGOQPPc::kRoomNumber) return nullptr;
    // The rooms that ask through the shared dialog: the record maker and a
    // teacher's school room; an answer for a room not open is dropped.
    const bool open = rmid == TFrameSGFMaker::kRoomNumber ? !maker_.isNull() : teacherRoom_ && teacherRoom_(rmid);
    if (!open) return nullptr;
    dialog_->set_RoomID(rmid);
    return dialog_.data();
}

void TKXGoRecordRouter::showServDialog(TDialogServSGF& dlg, qint32 rmid) const {
    dlg.set_OpeCtrlEnable(true);
    if (dlg.isVisible()) return;
    const QWidget* room = rmid == TFrameSGFMaker::kRoomNumber ? static_cast<const QWidget*>(maker_.data())
                          : teacherRoom_                      ? teacherRoom_(rmid)
                                                              : nullptr;
    recordroom::centreOverWindow(dlg, room);
    dlg.show();
}

void TKXGoRecordRouter::closeServDialog() const {
    if (!dialog_) return;
    dialog_->set_OpeCtrlEnable(true);
    dialog_->hide();
}

void TKXGoRecordRouter::dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const GoSgfList& sgflist) {
    if (TFMGOQPPc* room = viewRoom(rmid)) {
        room->rec_ZKGmQPListInfo(usid, sgflist);
    } else if (TDialogServSGF* dlg = servDialog(rmid)) {
        dlg->add_SgfListInfo(usid, sgflist);
        showServDialog(*dlg, rmid);
    }
}

void TKXGoRecordRouter::dts_GORspVRGmQPList(qint32 rmid, const GoVRGmQPList& list) {
    if (TFMGOQPPc* room = viewRoom(rmid)) {
        room->rec_VRGmQPListInfo(list);
    } else if (TDialogServSGF* dlg = servDialog(rmid)) {
        dlg->add_VRGmQPListInfo(list);
        showServDialog(*dlg, rmid);
    }
}

void TKXGoRecordRouter::dts_GORspBocQPList(qint32 rmid, const GoVRGmQPList& list) {
    if (TFMGOQPPc* room = viewRoom(rmid)) {
        room->rec_BocQPListInfo(list);
    } else if (TDialogServSGF* dlg = servDialog(rmid)) {
        dlg->add_BocQPListInfo(list);
        showServDialog(*dlg, rmid);
    }
}

// A record for the record maker goes to it; one for a room above 0 to the
// teacher's school room, when it parses. Either closes the dialog.
bool TKXGoRecordRouter::toServerRoom(qint32 rmid, const QString& qpinfo) const {
    if (toMakerRoom(rmid, qpinfo)) return true;
    if (rmid <= 0) return false;
    closeServDialog();
    TFrameSchoolRoom* teacher = teacherRoom_ ? teacherRoom_(rmid) : nullptr;
    if (teacher && parses(qpinfo)) teacher->dotrs_LoadServerSGFString(qpinfo);
    return true;
}

void TKXGoRecordRouter::dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) {
    if (TFMGOQPPc* room = viewRoom(rmid))
        room->rec_ZKGmQPInfo(qpinfo);
    else if (!toServerRoom(rmid, qpinfo))
        closeServDialog();
}

void TKXGoRecordRouter::dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) {
    if (TFMGOQPPc* room = viewRoom(rmid))
        room->rec_VRGmQPInfo(qpinfo, dgms);
    else
        toServerRoom(rmid, qpinfo);
}

void TKXGoRecordRouter::dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const GoDiagramList& dgms) {
    if (TFMGOQPPc* room = viewRoom(rmid))
        room->rec_BocQPInfo(qpinfo, dgms);
    else
        toServerRoom(rmid, qpinfo);
}
