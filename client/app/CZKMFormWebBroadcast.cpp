#include "CZKMFormWebBroadcast.h"

#include "CZKMForm.h"
#include "CZKMFormRooms.h"
#include "client/dlgfrms/DialogAccess.h"

#include "client/go/broadcast/CFmNetBoc.h"
#include "client/hall/CFrameHall.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QIcon>
#include <QPixmap>
#include <QTabWidget>

TZKMFormWebBroadcast::TZKMFormWebBroadcast(TZKMForm& form) : QObject(&form), form_(form), sender_(form.trsRoot()) {
    setObjectName(QStringLiteral("TZKMFormWebBroadcast"));
}

TZKMFormWebBroadcast::~TZKMFormWebBroadcast() = default;

TZKMFormWebBroadcast& TZKMFormWebBroadcast::of(TZKMForm& form) {
    auto* web =
        form.findChild<TZKMFormWebBroadcast*>(QStringLiteral("TZKMFormWebBroadcast"), Qt::FindDirectChildrenOnly);
    return web ? *web : *new TZKMFormWebBroadcast(form);
}

void TZKMFormWebBroadcast::registerMessages(TZKMForm& form) {
    registerWebBroadcastMessages(form.trsRoot(), form.connection(), of(form));
}

std::unique_ptr<TKXGoFrameInterface> crt_NetBocRoomFrame(TZKMForm& form) {
    return std::make_unique<TFmNetBoc>(form.roomHost(), TZKMFormWebBroadcast::of(form));
}

// ---- the general handler's side

void TZKMFormWebBroadcast::doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) {
    const TFrameHall* hall = form_.hallFrame();
    if (!hall || !hall->get_RoomInfo_InAll(rmid)) return;
    // The frame's own game type comes with its room information.
    auto* room = qobject_cast<TFmNetBoc*>(
        form_.crt_RoomTab(0, TKXGoFrameInterface::kRmWebBroadcast, rmid, QString::number(rmid)));
    if (!room) return;
    room->ini_NtBocRmInfo(rmid, chstype, neturl, rmmsg);
    // A new tab bears the room's title and its game's picture; the message
    // joins the caption with the hall's next report.
    int tbindex = -1;
    if (form_.get_RoomFrame(rmid, tbindex) == room && tbindex >= TZKMForm::kFixedPageCount) {
        QString caption = room->get_RoomTitle();
        caption.replace(u'&', QStringLiteral("&&"));
        form_.PageControl_Main->setTabText(tbindex, caption);
        form_.set_RoomTabImage(tbindex, chstype == kChessTypeGo ? 0 : chstype == kChessTypeCChess ? 1 : 2);
    }
    form_.show_LastRoomTab();
    room->ini_WebPage_Boc();
}

void TZKMFormWebBroadcast::doRec_NBcRmMsgUpd(qint32 rmid, const QString& nwmsg) {
    TFmNetBoc* room = get_NetBocRm(rmid);
    if (!room || !is_OpenPage(*room)) return;
    room->upd_RoomMsg(nwmsg);
    update_TabCaption(*room);
    form_.doUpdate_PageChged();
}

void TZKMFormWebBroadcast::doRec_NetBocRmCls(qint32 rmid) {
    TFmNetBoc* room = get_NetBocRm(rmid);
    if (!room) return;
    if (is_OpenPage(*room)) form_.Show_KXFMsgDlg(form_.langTexts().text(QStringLiteral("ROOM_NTBCLS")));
    form_.dotrs_CloseCurRoom(rmid, false);
}

TFmNetBoc* TZKMFormWebBroadcast::get_NetBocRm(qint32 roomid) {
    int tbindex = -1;
    TKXGoFrameInterface* frame = form_.get_RoomFrame(roomid, tbindex);
    if (!frame || frame->get_RoomType() != TKXGoFrameInterface::kRmWebBroadcast) return nullptr;
    return qobject_cast<TFmNetBoc*>(frame);
}

bool TZKMFormWebBroadcast::is_OpenPage(const TFmNetBoc& room) const { return form_.get_NowOpenRoomFrame() == &room; }

void TZKMFormWebBroadcast::update_TabCaption(TFmNetBoc& room) {
    int tbindex = -1;
    if (form_.get_RoomFrame(room.get_RoomNum(), tbindex) != &room || tbindex < TZKMForm::kFixedPageCount) return;
    // A tab caption takes "&" for a shortcut mark.
    QString caption = room.get_FrameTitleInfo();
    caption.replace(u'&', QStringLiteral("&&"));
    form_.PageControl_Main->setTabText(tbindex, caption);
}

// ---- what the rooms reach

const TKXUiContext& TZKMFormWebBroadcast::uiContext() const { return form_.uiContext(); }

TKXQueryBoxes& TZKMFormWebBroadcast::queryBoxes() { return form_.queryBoxes(); }

int TZKMFormWebBroadcast::showModelDlg_InCenter(QDialog& dlg) {
    return form_.dialogs().showModelDlg_InCenter(dlg, true);
}

void TZKMFormWebBroadcast::openWebPage(const QString& url) { form_.openWebPage(url); }

void TZKMFormWebBroadcast::doSnd_DelNetBocRm(qint32 rmid) { sender_.doSnd_DelNetBocRm(rmid); }

void TZKMFormWebBroadcast::doSnd_EdtRmDsc(qint32 rmid, const QString& nwmsg) { sender_.doSnd_EdtRmDsc(rmid, nwmsg); }

void TZKMFormWebBroadcast::leave_FullScreen() {
    if (form_.isFullScreenMode()) form_.opt_FullScreen();
}
