#pragma once

// The main window's side of the Go relay and broadcast rooms: what the
// rooms reach of it, and the room tabs the Go handler opens for them.
// The commentator's and the watchers' broadcast rooms are not part of the
// program yet: they open as plain rooms that say so.

#include "client/go/broadcast/TKXGoBocRoomHost.h"
#include "client/protocol/GoBroadcastTargets.h"

#include <memory>

class TZKMForm;

class TZKMFormGoBroadcast final : public TKXGoBocRoomHost, public TKXGoBocRoomOpener {
public:
    explicit TZKMFormGoBroadcast(TZKMForm& form) : form_(form) {}

    // ---- TKXGoBocRoomHost
    TKXGoResourceMIX& resourceMix() override;
    TKXGoSoundOutput& soundOutput() override;
    TKXQueryBoxes& queryBoxes() override;
    TKXGoTrsBean& goTrsBean() override;
    QString selfNick() const override;
    void show_WaitNotice(const QString& text) override;
    void leave_FullScreen() override;
    void update_FormCaption() override;
    void toShowStudyDlg_Go(const QString& sgf, qint32 roomid, bool cansenddgm) override;

    // ---- TKXGoBocRoomOpener
    TKXGoRelayRoomTarget* crt_GoRelayRoomTab(qint32 rmid) override;
    TKXGoBocCommentatorTarget* crt_GoBocRoomTab(qint32 rmid) override;
    TKXGoBocLookOnTarget* crt_GoBocLkOnRoomTab(qint32 rmid) override;
    void show_ErrorResult(qint32 errcd) override;

private:
    // A broadcast room of a kind not built yet: a plain room that says so.
    void open_PlainBroadcast(qint32 rmid, qint32 roomType);

    TZKMForm& form_;
};

class TKXGoFrameInterface;

// The relay room's frame for the main window's room classes.
std::unique_ptr<TKXGoFrameInterface> crt_GoRelayRoomFrame(TZKMForm& form);
