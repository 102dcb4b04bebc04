#pragma once

// The main window's Chinese chess record-viewing room: its maker for the
// room table, the services it reaches, and the record-list answers handed
// to it (negative room numbers); the user record list.

#include "client/cchess/CDlgCChsUsQPList.h"
#include "client/cchess/room/CFMCCQPPc.h"

#include <memory>

class TZKMForm;
class TZKMFormCChsGame;
class TKXGoFrameInterface;
class TKXCChsTrsBean;

class TZKMFormCChsRecords final : public cchess::TKXCCQPPcHost, private TKXUserQPListHost {
public:
    TZKMFormCChsRecords(TZKMForm& form, TZKMFormCChsGame& game);
    ~TZKMFormCChsRecords() override;

    // The user record list, created when first asked for.
    cchess::TDlgCChsUsQPList& USCCHS_QPDLG();
    // A page of a user's records asked for: the list takes the user, and a
    // first page starts it anew.
    void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx);
    // Answers for the user record list.
    void rec_UserQPList(const QList<cchess::KXCChsQPList_Info>& list);
    void rec_UserQPInfo(const QString& qpinfo);

    // The record-viewing room on its tab, or null.
    cchess::TFMCCQPPc* get_CCQPPcRm() const;
    // The two lists when they were made, else null.
    cchess::TDlgCChsUsQPList* userList() const { return userList_.get(); }
    cchess::TDlgCChsSvQPList* sclList() const { return sclList_.get(); }
    void doFree_Dialogs();
    std::unique_ptr<TKXGoFrameInterface> crt_QPPcRoom();

    // ---- answers for the record-viewing room; false: not its answer
    bool rec_RecordList(const QString& usid, qint32 rmid, const QList<cchess::KXCChsQPList_Info>& list);
    bool rec_GameList(bool broadcast, qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list);
    bool rec_Record(qint32 rmid, const QString& qpinfo);
    bool rec_RecordWithDiagrams(bool broadcast, qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms);

    // ---- the server record list of a teacher's school room
    cchess::TDlgCChsSvQPList& SVQPDLG_CCHS();
    // Shown centred for the room; nothing while it shows.
    void opendlg_SclServQP(qint32 rmid);
    // A page for the room while its teacher's room is open; the record
    // chosen goes to that room's board.
    void rec_SclRecordList(const QString& usid, qint32 rmid, const QList<cchess::KXCChsQPList_Info>& list);
    // A relayed or broadcast list for a room that is open.
    void rec_SclGameList(bool broadcast, qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list);
    // The record goes to the teacher's room; a relayed or broadcast one
    // (own false) only when that room is open.
    void rec_SclRecord(qint32 rmid, const QString& qpinfo, bool own = true);

    // ---- TKXCCQPPcHost
    QString ownUserId() const override;
    QString ownUserNick() const override;
    void dts_CChsSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) override;
    void dts_CCAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) override;
    void dts_CCAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx) override;
    void dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpnum) override;
    void dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpnum) override;
    void dts_CCAppBocQPInfo(qint32 rmid, const QString& qpnum) override;
    const TKXUiContext& uiContext() const override;
    TKXQueryBoxes& queryBoxes() override;
    TKXGoResourceMIX& resMix() override;
    TKXGoSoundOutput& soundOutput() override;
    cchess::TKXCCQiPu::LevelName levelName() const override;
    bool isFullScreen() const override;
    void opt_FullScreen() override;
    QString chooseRecordFile() override;
    void toShowStudyDlg_CC(const QString& qpinfo, qint32 jumpstidx) override;
    void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm) override;
    void dotrs_AppComInRoom(qint32 rmid) override;
    QString webFontFamily() const override;
    void refreshCaption() override;

private:
    // ---- TKXUserQPListHost
    void dotrs_ReqUserQPList(const QString& usid, const QString& usnick, qint32 pageindex) override {
        dts_CChsAppUserQPList(usid, usnick, pageindex);
    }
    void dotrs_ReqUserQPInfo(const QString& qpnum) override;
    void userQPListClosed() override;

    TKXCChsTrsBean* handler() const;

    TZKMForm& form_;
    TZKMFormCChsGame& game_;
    std::unique_ptr<cchess::TDlgCChsUsQPList> userList_;
    std::unique_ptr<cchess::TDlgCChsSvQPList> sclList_;
};
