#pragma once

// The main window's side of the Chinese chess relay and broadcast rooms:
// what the relay room reaches of it, and the room tabs the Chinese chess
// handler opens for them.

#include "client/cchess/room/CFmCCVRBocLKOnRm.h"
#include "client/cchess/room/CFmCCVRBocRm.h"
#include "client/cchess/room/CFrameCCHSVRGMRm.h"
#include "client/protocol/CChsBroadcastTargets.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormCChsBroadcast final : public TKXCChsBocRoomHost,
                                    public TKXGoBocSocialHost,
                                    public cchess::TKXCChsBocRoomOpener {
public:
    explicit TZKMFormCChsBroadcast(TZKMForm& form) : form_(form) {}

    // ---- TKXCChsRelayRoomHost
    TKXQueryBoxes& queryBoxes() override;
    QString selfNick() const override;
    void show_WaitNotice(const QString& text) override;
    void leave_FullScreen() override;
    void update_FormCaption() override;
    TKXGoResourceMIX& resourceMix() override;
    TKXGoSoundOutput& soundOutput() override;
    TKXCChsTrsBean& cchsTrsBean() override;
    cchess::TKXCCQiPu::LevelName levelName() const override;
    const TKXUiFonts& uiFonts() const override;
    const TKXSkinPictures& skinPictures() const override;
    void toShowStudyDlg_CC(const cchess::TKXCCQiPu& record, qint32 rmid) override;
    bool studyWindowShown() const override;
    // ---- TKXCChsBocRoomHost
    bool pmt_boc_sstdy() const override;
    void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) override;
    void toShowStudyDlgBoc_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 jumpstidx, bool candgm) override;
    QString recordsFolder() const override;
    QString chooseSaveFile(const QString& proposedPath, const QString& filter) override;
    // ---- TKXGoBocSocialHost
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) override;
    void dotrs_AppComInRoom(qint32 rmid) override;

    // ---- TKXCChsBocRoomOpener
    cchess::TFrameCCHSVRGMRmTarget* crt_CCRelayRoomTab(qint32 rmid) override;
    cchess::TFmCCVRBocRmTarget* crt_CCBocRoomTab(qint32 rmid) override;
    cchess::TFmCCVRBocLKOnRmTarget* crt_CCBocLkOnRoomTab(qint32 rmid) override;
    void show_ErrorResult(qint32 errcd) override;

private:
    QString roomCaption(qint32 rmid) const;
    TZKMForm& form_;
};

// The Chinese chess relay room's frame for the main window's room classes.
std::unique_ptr<TKXGoFrameInterface> crt_CChsRelayRoomFrame(TZKMForm& form);
// The Chinese chess broadcast rooms' frames: watching and commentating.
std::unique_ptr<TKXGoFrameInterface> crt_CChsBocLkOnRoomFrame(TZKMForm& form);
std::unique_ptr<TKXGoFrameInterface> crt_CChsBocRoomFrame(TZKMForm& form);
