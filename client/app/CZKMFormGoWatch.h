#pragma once

// The main window's receivers of Go watching, rematch and review: the
// watchers' notices go to the play room of the number when it watches
// (room type 3), the rematch and review notices to the Go play room of the
// number; the watching rooms the server fills are opened on new tabs.

#include "client/go/CDialogGameLookOn.h"
#include "client/protocol/GoWatchTargets.h"

#include <memory>

class TZKMForm;
class TFramePlayGoRoom;

class TZKMFormGoWatch final : public TKXGoWatchTarget, public TKXGoWatchRoomOpener, public TKXGoLookOnDlgHost {
public:
    explicit TZKMFormGoWatch(TZKMForm& form);
    ~TZKMFormGoWatch() override;

    // ---- the watching window (one at a time)
    // Opens it on a room's game record (SGF text), replacing the last one.
    // The study window on a record, at move jumpstidx (below 0: at its end).
    void toShowStudyDlg_Go(const QString& sgf, qint32 roomid, qint32 gameNo, bool candgm, qint32 jumpstidx = -1);
    // The watching window on a diagram posted into a room.
    void toShowStudyDlg_Dgm(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm);
    // A user's record from a record list, of no room; closing the window
    // gives the list back.
    void toShowStudyDlgOwned_Go(const QString& sgf, QWidget& owner);
    // The window when it follows game gameNo of the room and is shown.
    TKXGoWatchFollower* watchFollower(qint32 roomid, qint32 gameNo) const;
    // Window message 2028: the window's count pane follows a mark.
    void go_MarkDead(qintptr wparam, qintptr lparam);
    TDialogGameLookOn* lookOnDialog() const { return lookOn_.get(); }
    void doFree_LookOn() { lookOn_.reset(); }

    // ---- TKXGoLookOnDlgHost
    QString ownUserId() const override;
    qint32 ownGroupId() const override;
    bool rm_IsInGming(qint32 rmid) const;
    void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) override;
    void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) override;
    void Show_KXFMsgDlg(const QString& text) override;
    QString recordFolder() const override;
    QString chooseSaveFile(const QString& folder, const QString& proposedName, const QString& filter) override;

    // ---- TKXGoWatchTarget
    void net_LKONGoStone(qint32 roomid, qint32 bstime, qint32 secct, qint32 x, qint32 y, qint32 colour) override;
    void net_LKONAppRegRet(qint32 roomid, const QString& usid) override;
    void net_LKONRespRegRet(qint32 roomid, const QString& usid, bool isagree) override;
    void net_LKONGoPass(qint32 roomid, const QString& usid, qint32 bstime, qint32 secct) override;
    void net_LKONGMSurrend(qint32 roomid, const QString& usid) override;
    void net_LKONAppStdOff(qint32 roomid, const QString& usid) override;
    void net_LKONRespStdOff(qint32 roomid, const QString& usid, bool isagree) override;
    void net_LKONGMTimeFlow(qint32 roomid, const QString& usid) override;
    void net_LKONAPPCalc(qint32 roomid, const QString& usid) override;
    void net_LKONRespCalc(qint32 roomid, const QString& usid, bool isagree) override;
    void net_LKONStoneMarkDead(qint32 roomid, qint32 x, qint32 y, qint32 colour) override;
    void net_LKONStoneMarkDBAlive(qint32 roomid, qint32 x, qint32 y, qint32 colour) override;
    void net_LKONCalcOver(qint32 roomid, const QString& usid) override;
    void net_LKONCalcResult(qint32 roomid, const QString& winner, const QString& score) override;
    void net_LKONCancelCalc(qint32 roomid, const QString& usid) override;
    void dotrs_RecRMReGMQuery(qint32 roomid, qint32 status) override;
    void dotrs_RecCHRspReGM(qint32 roomid, bool isagree) override;
    void dotrs_RspReGM(qint32 roomid) override;
    void dotrs_RspReGM(qint32 roomid, const QString& bkuser) override;
    void fupan_RecCanDiscuss(qint32 roomid) override;
    void fupan_RecToDiscuss(qint32 roomid, bool isdis) override;
    void fupan_RecDSGoPres(qint32 roomid) override;
    void fupan_RecDSGoPres5(qint32 roomid) override;
    void fupan_RecDSGoStart(qint32 roomid) override;
    void fupan_RecDSGoNext(qint32 roomid) override;
    void fupan_RecDSGoNext5(qint32 roomid) override;
    void fupan_RecDSGoJump(qint32 roomid, qint32 stdx) override;
    void fupan_RecDSToStudyPlay(qint32 roomid) override;
    void fupan_RecDSToStudyOnly(qint32 roomid) override;
    void fupan_RecDSAddStone(qint32 roomid, qint32 x, qint32 y, qint32 colour) override;
    void fupan_RecDSAddMark(qint32 roomid, qint32 x, qint32 y, QChar chr) override;
    void fupan_RecDSClrMarks(qint32 roomid) override;
    void fupan_RecToOwnDiscuss(qint32 roomid, const QString& usid) override;
    void fupan_RecUsOwnerRecPower(qint32 roomid) override;

    // ---- TKXGoWatchRoomOpener
    void dotrs_GoCrtLkOnGmRmSAT(const GoWatchRunningGame& game) override;
    void dotrs_GoCrtLkOnGmRmOVR(const GoWatchFinishedGame& game) override;
    void dotrs_GoCrtLkOnGmRmRStd(const GoWatchFinishedGame& game) override;

private:
    // Runs step on the watching room (type 3) of the number, guarded.
    template <class Step>
    void onWatching(qint32 roomid, Step step) const;
    // Runs step on the Go play room (type 2 or 3) of the number, guarded.
    template <class Step>
    void onPlayRoom(qint32 roomid, Step step) const;
    // A new watching room tab of the number, or null.
    TFramePlayGoRoom* crt_WatchingTab(qint32 roomid);
    // The user may chat (else the ban notice is shown).
    bool chatAllowed() const;
    // The hall lists the room.
    bool hallKnows(qint32 roomid) const;

    TZKMForm& form_;
    // A new watching window for a room, not yet shown.
    TDialogGameLookOn& new_LookOn(qint32 roomid, qint32 gameNo, bool candgm);
    void show_LookOn();

    std::unique_ptr<TDialogGameLookOn> lookOn_;
};
