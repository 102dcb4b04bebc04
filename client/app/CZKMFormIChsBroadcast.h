#pragma once

// The main window's side of the chess relay and broadcast rooms: what the
// rooms reach of it, and the room tabs the chess handler opens and finds.

#include "client/ichess/room/CFmICVRBocLKOnRm.h"
#include "client/ichess/room/CFmICVRBocRm.h"
#include "client/ichess/room/CFrameICHSVRGMRm.h"
#include "client/protocol/IChsBroadcastTargets.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormIChsBroadcast final : public TKXIChsBocRoomHost,
                                    public TKXGoBocSocialHost,
                                    public ichess::TKXIChsBocRoomOpener {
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
    const TKXUiFonts& uiFonts() const override;
    const TKXSkinPictures& skinPictures() const override;
    void toShowStudyDlg_IC(const ichess::TKXICQiPu& record, qint32 rmid) override;
    bool studyWindowShown() const override;
    // ---- TKXIChsBocRoomHost
    bool pmt_boc_sstdy() const override;
    void toShowStudyDlgBoc_IC(const ichess::TKXICQiPu& record, qint32 rmid, qint32 jumpstidx, bool candgm) override;
    void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) override;
    QString chooseRecordFile(const QString& proposedName) override;
    // ---- TKXGoBocSocialHost
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) override;
    void dotrs_AppComInRoom(qint32 rmid) override;

    // ---- TKXIChsBocRoomOpener
    ichess::TFrameICHSVRGMRmTarget* crt_ICRelayRoomTab(qint32 rmid) override;
    ichess::TFmICVRBocRmTarget* crt_ICBocRoomTab(qint32 rmid) override;
    ichess::TFmICVRBocLKOnRmTarget* crt_ICBocLkOnRoomTab(qint32 rmid) override;
    void activate_LastRoomTab() override;
    QList<ichess::TKXICBocFrame*> get_BocRoomFrames() override;
    void show_ErrorResult(qint32 errcd) override;

private:
    QString roomCaption(qint32 rmid) const;
    TZKMForm& form_;
};

// The chess relay room's frame for the main window's room classes.
std::unique_ptr<TKXGoFrameInterface> crt_IChsRelayRoomFrame(TZKMForm& form);
// The chess broadcast rooms' frames: watching and commentating.
std::unique_ptr<TKXGoFrameInterface> crt_IChsBocLkOnRoomFrame(TZKMForm& form);
std::unique_ptr<TKXGoFrameInterface> crt_IChsBocRoomFrame(TZKMForm& form);
