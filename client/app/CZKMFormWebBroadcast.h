#pragma once

// The main window's side of the web broadcast rooms: the general handler's
// receivers that open a room's tab (1181), pass the hall's new room message
// on and close the room when the hall drops it, and what the rooms reach of
// the main window. A child of the main window, made on first use.

#include "client/go/broadcast/TKXNetBocRoomHost.h"
#include "client/protocol/WebBroadcastMessages.h"

#include <QObject>

#include <memory>

class TFmNetBoc;
class TKXGoFrameInterface;
class TZKMForm;

class TZKMFormWebBroadcast final : public QObject, public TKXWebBocTarget, public TKXNetBocRoomHost {
    Q_OBJECT
public:
    explicit TZKMFormWebBroadcast(TZKMForm& form);
    ~TZKMFormWebBroadcast() override;

    // The main window's one instance.
    static TZKMFormWebBroadcast& of(TZKMForm& form);
    // Registers the web broadcast messages with the main window's handler root.
    static void registerMessages(TZKMForm& form);

    // ---- the general handler's side
    void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) override;
    // The hall's new message of a room: taken when the room is the open page.
    void doRec_NBcRmMsgUpd(qint32 rmid, const QString& nwmsg);
    // The hall dropped a room: its tab closes, with a notice when it is the open page.
    void doRec_NetBocRmCls(qint32 rmid);
    // The room of that number when its tab is open, else null.
    TFmNetBoc* get_NetBocRm(qint32 roomid);

    // ---- TKXNetBocRoomHost
    const TKXUiContext& uiContext() const override;
    TKXQueryBoxes& queryBoxes() override;
    int showModelDlg_InCenter(QDialog& dlg) override;
    void openWebPage(const QString& url) override;
    void doSnd_DelNetBocRm(qint32 rmid) override;
    void doSnd_EdtRmDsc(qint32 rmid, const QString& nwmsg) override;
    void leave_FullScreen() override;

private:
    // The room's tab shows its title with the room message.
    void update_TabCaption(TFmNetBoc& room);
    bool is_OpenPage(const TFmNetBoc& room) const;

    TZKMForm& form_;
    TKXWebBocSender sender_;
};

// The web broadcast room's frame for the main window's room classes.
std::unique_ptr<TKXGoFrameInterface> crt_NetBocRoomFrame(TZKMForm& form);
