#pragma once

// The main window's side of the chess relay room: what the room reaches of
// it, and the room tabs the chess handler opens and finds. The chess
// broadcast rooms are not opened yet: their tabs are refused.

#include "client/ichess/room/CFrameICHSVRGMRm.h"
#include "client/protocol/IChsBroadcastTargets.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormIChsBroadcast final : public TKXIChsRelayRoomHost, public ichess::TKXIChsBocRoomOpener {
public:
    explicit TZKMFormIChsBroadcast(TZKMForm& form) : form_(form) {}

    // ---- TKXIChsRelayRoomHost
    TKXQueryBoxes& queryBoxes() override;
    QString selfNick() const override;
    void show_WaitNotice(const QString& text) override;
    void leave_FullScreen() override;
    void update_FormCaption() override;
    const TKXGoResourceMIX& resourceMix() override;
    ichess::TKXICBoardServices boardServices() override;
    TKXIChsTrsBean& ichsTrsBean() override;
    void toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 rmid) override;

    // ---- TKXIChsBocRoomOpener
    ichess::TFrameICHSVRGMRmTarget* crt_ICRelayRoomTab(qint32 rmid) override;
    ichess::TFmICVRBocRmTarget* crt_ICBocRoomTab(qint32) override { return nullptr; }
    ichess::TFmICVRBocLKOnRmTarget* crt_ICBocLkOnRoomTab(qint32) override { return nullptr; }
    void activate_LastRoomTab() override;
    QList<ichess::TKXICBocFrame*> get_BocRoomFrames() override;
    void show_ErrorResult(qint32 errcd) override;

private:
    TZKMForm& form_;
};

// The chess relay room's frame for the main window's room classes.
std::unique_ptr<TKXGoFrameInterface> crt_IChsRelayRoomFrame(TZKMForm& form);
