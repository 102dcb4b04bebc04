#pragma once

// The main window's international chess record lists and record-viewing
// room: the user record list that the user information dialog opens, the
// room's maker for the room table and the services it reaches, the server
// record list of a teacher's school room, the lesson playback, and the list
// answers of the international chess handler (negative room numbers are the
// record-viewing room's).

#include "client/ichess/CDlgIChsSvQPList.h"
#include "client/ichess/CDlgIChsUsQPList.h"
#include "client/ichess/room/CFMICQPPc.h"
#include "client/protocol/CKXIChsTrsBean.h"

#include <memory>

class TZKMForm;
class TZKMFormIChsLessons;
class TKXGoFrameInterface;

class TZKMFormIChsRecords final : public TKXIChsListTarget, public ichess::TKXICQPPcHost, private TKXUserQPListHost {
public:
    explicit TZKMFormIChsRecords(TZKMForm& form);
    ~TZKMFormIChsRecords() override;

    // The user record list, created when first asked for.
    ichess::TDlgIChsUsQPList& USICHS_QPDLG();
    // A page of a user's records asked for: the list takes the user, and a
    // first page starts it anew.
    void dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx);

    // The record-viewing room on its tab, or null.
    ichess::TFMICQPPc* get_ICQPPcRm() const;
    // The two lists and the lesson holder when they were made, else null.
    ichess::TDlgIChsUsQPList* userList() const { return userList_.get(); }
    ichess::TDlgIChsSvQPList* sclList() const { return sclList_.get(); }
    TZKMFormIChsLessons* keptLessons() const { return lessons_.get(); }
    // Frees the two lists and the lesson list.
    void doFree_Dialogs();
    std::unique_ptr<TKXGoFrameInterface> crt_QPPcRoom();

    // The lesson playback room's side: its maker, its list and services.
    TZKMFormIChsLessons& lessons();

    // ---- the server record list of a teacher's school room
    ichess::TDlgIChsSvQPList& SVQPDLG_ICHS();
    // Shown centred for the room; nothing while it shows.
    void opendlg_SclServQP(qint32 rmid);

    // ---- TKXIChsListTarget
    void dts_ICRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXICVidInfo>& list) override;
    void dts_ICRspVIDINFO(const QByteArray& vddata) override;
    void dts_IChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<ichess::KXIChsQPList_Info>& list) override;
    void dts_IChsRspUserQPList(const QList<ichess::KXIChsQPList_Info>& list) override;
    void dts_IChsRspUserQPInfo(const QString& sgfinfo) override;
    void dts_ICRspVRGmQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) override;
    void dts_ICRspBocQPList(qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list) override;
    void dts_IChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_ICRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) override;
    void dts_ICRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) override;

    // ---- TKXICQPPcHost
    QString ownUserId() const override;
    QString ownUserNick() const override;
    void dts_IChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) override;
    void dts_ICAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) override;
    void dts_ICAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) override;
    void dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpnum) override;
    void dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpnum) override;
    void dts_ICAppBocQPInfo(qint32 rmid, const QString& qpnum) override;
    const TKXUiContext& uiContext() const override;
    TKXQueryBoxes& queryBoxes() override;
    bool isFullScreen() const override;
    void opt_FullScreen() override;
    QString chooseRecordFile() override;
    void dotrs_AppComInRoom(qint32 rmid) override;
    QString webFontFamily() const override;
    void refreshCaption() override;
    const TKXGoResourceMIX& resMix() override;
    ichess::TKXICBoardServices boardServices() override;
    void toShowStudyDlgText_IC(const QString& qpinfo, qint32 jumpstidx) override;
    void toShowStudyDlgDgm_IC(const TKXOrvanSmcDgm& dgm) override;
    QString chooseSaveFile(const QString& proposedName) override;

private:
    // ---- TKXUserQPListHost
    void dotrs_ReqUserQPList(const QString& usid, const QString& usnick, qint32 pageindex) override {
        dts_IChsAppUserQPList(usid, usnick, pageindex);
    }
    void dotrs_ReqUserQPInfo(const QString& qpnum) override;
    void userQPListClosed() override;

    TKXIChsTrsBean* handler() const;
    // The teacher's school room's relayed and broadcast lists and records.
    void rec_SclGameList(bool broadcast, qint32 rmid, const QList<ichess::KXICVRGmQPList_Info>& list);
    void rec_SclGameRecord(qint32 rmid, const QString& qpinfo);

    TZKMForm& form_;
    std::unique_ptr<ichess::TDlgIChsUsQPList> userList_;
    std::unique_ptr<ichess::TDlgIChsSvQPList> sclList_;
    std::unique_ptr<TZKMFormIChsLessons> lessons_;
};
