#pragma once

// The main window's side of the Go relay and broadcast rooms: what the
// rooms reach of it, and the room tabs the Go handler opens for them.

#include "client/go/broadcast/CFrameBocLkOnRoom.h"
#include "client/go/broadcast/TKXGoBocRoomHost.h"
#include "client/protocol/GoBroadcastTargets.h"

#include <memory>

class TZKMForm;

class TZKMFormGoBroadcast final : public TKXGoBocRoomHost,
                                  public TKXGoBocSocialHost,
                                  public TKXGoBocLkOnHost,
                                  public TKXGoBocRoomOpener {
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
    void toShowRelayStudy_Go(const QString& sgf, qint32 roomid) override;
    const TKXUiContext& uiContext() const override;
    void save_Sgf(const TKXGoSGFInfo& record) override;
    void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) override;

    // ---- TKXGoBocSocialHost
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) override;
    void dotrs_AppComInRoom(qint32 rmid) override;

    // ---- TKXGoBocLkOnHost
    bool pmt_boc_sstdy() const override;
    void toShowStudyDlg_GoAt(const QString& sgf, qint32 roomid, qint32 jumpidx, bool candgm) override;

    // ---- TKXGoBocRoomOpener
    TKXGoRelayRoomTarget* crt_GoRelayRoomTab(qint32 rmid) override;
    TKXGoBocCommentatorTarget* crt_GoBocRoomTab(qint32 rmid) override;
    TKXGoBocLookOnTarget* crt_GoBocLkOnRoomTab(qint32 rmid) override;
    void show_ErrorResult(qint32 errcd) override;

private:
    TZKMForm& form_;
};

class TKXGoFrameInterface;

// The relay room's frame for the main window's room classes.
std::unique_ptr<TKXGoFrameInterface> crt_GoRelayRoomFrame(TZKMForm& form);
// The commentator's broadcast room's frame.
std::unique_ptr<TKXGoFrameInterface> crt_GoBocRoomFrame(TZKMForm& form);
// The watchers' broadcast room.
std::unique_ptr<TKXGoFrameInterface> crt_GoBocLkOnRoomFrame(TZKMForm& form);
