#pragma once

// The main window's draughts record windows: the user record list, the
// server record list, the record study dialog opened from a list, and the
// record replay room, fed by the record-list messages.

#include "client/draughts/CDlgPDQPStudy.h"
#include "client/draughts/room/CDlgSvQPListPD.h"
#include "client/draughts/room/CFMPDQPPc.h"
#include "client/protocol/QPListMessages.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;

class TZKMFormPDRecords final : public TKXQPListTarget,
                                public draughts::TKXPDQPListHost,
                                public draughts::TKXPDSvQPListHost,
                                public draughts::TKXPDStudyDlgHost,
                                public draughts::TKXPDQPPcHost {
public:
    explicit TZKMFormPDRecords(TZKMForm& form);
    ~TZKMFormPDRecords() override;

    // The kept dialogs, created when first asked for.
    draughts::TDlgUsQPListPD& USQPDLG_PD();
    draughts::TDlgSvQPListPD& SVQPDLG_PD();
    draughts::TDlgPDQPStudy* user_pdqpdlg() const { return study_.get(); }
    // The replay room on its tab, or null.
    draughts::TFMPDQPPc* get_PDQPPcRm() const;
    // The two lists when they were made, else null.
    draughts::TDlgUsQPListPD* userList() const { return userList_.get(); }
    draughts::TDlgSvQPListPD* serverList() const { return serverList_.get(); }
    // Frees the two lists and the study dialog.
    void doFree_Dialogs();
    // The study dialog on a room's record, at the given move.
    void showStudyDlg(const draughts::TKXPDQiPu& record, qint32 roomid, qint32 stidx, bool candgm);
    // The study dialog on a posted diagram.
    void showStudyDlg(const TKXOrvanSmcDgm& dgm, qint32 roomid, bool candgm);

    // ---- TKXQPListTarget
    void dRec_UsQpList(const QString& usid, const QList<const TXZKQPListInfo*>* qplist) override;
    void dRec_UsQpInfo(const QString& qpinfo) override;
    void dRec_RmQpList(qint32 schkey, const QString& schval, qint32 rmid,
                       const QList<const TXZKQPListInfo*>* qplist) override;
    void dRec_RmQpInfo(qint32 rmid, const QString& qpinfo) override;

    // ---- the lists' host
    void dSnd_QPALL_UsQpList(const QString& usid, qint32 chstype, qint32 page) override;
    void dSnd_QPALL_UsQpInfo(qint32 chstype, const QString& qpid) override;
    QString onlineNick(const QString& usid) const override;
    void listClosed() override;
    void dSnd_QPALL_RmQpList(qint32 chstype, qint32 schkey, const QString& schval, qint32 rmid, qint32 pgidx) override;
    void dSnd_QPALL_RmQpInfo(qint32 chstype, qint32 rmid, const QString& qpseqid) override;
    QString selfUserId() const override;
    QString selfNick() const override;

    // ---- the study dialog's host
    qint32 ownGroupId() const override;
    void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) override;
    void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) override;
    bool stoneSoundOn() const override;
    void ownerReturns() override;

    // ---- the replay room's host
    draughts::TKXPDShowServices qpShowServices() override;
    bool isFullScreen() const override;
    void opt_FullScreen() override;
    void load_SrvQPList() override;

private:
    draughts::TDlgPDQPStudy& newStudyDlg();

    TZKMForm& form_;
    std::unique_ptr<draughts::TDlgUsQPListPD> userList_;
    std::unique_ptr<draughts::TDlgSvQPListPD> serverList_;
    std::unique_ptr<draughts::TDlgPDQPStudy> study_;
    // The study dialog came from the user record list, which shows again when it closes.
    bool studyOwned_ = false;
};

// A new draughts record replay room for the room table.
std::unique_ptr<TKXGoFrameInterface> crt_PDQPPcRoom(TZKMForm& form);
