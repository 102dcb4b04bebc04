#pragma once

// The main window's side of the Go record library: the record viewing,
// lesson replay and record maker rooms on their tabs, the server's list
// dialogs and the upload, the record messages' answers
// handed to them, and what the rooms reach of the main window.

#include "client/go/records/CDialogServSGFUN.h"
#include "client/go/records/CDialogServVied.h"
#include "client/go/records/CDlgUpdSvd.h"
#include "client/go/records/CFMGOQPPc.h"
#include "client/go/records/CFrameRecordLookOn.h"
#include "client/go/records/CFrameSGFMaker.h"
#include "client/go/records/TKXGoRecordRouter.h"
#include "CZKMFormGoUserRecords.h"
#include "client/protocol/RecordAccessMessages.h"

#include <QObject>

#include <memory>

class TDialogServSGF;
class TZKMForm;

// Held by the main window, made on first use.
class TZKMFormGoRecords final : public QObject,
                                public TKXGoQPPcHost,
                                public TKXGoLessonReplayHost,
                                public TKXGoSGFMakerHost,
                                public TKXGoSrvListHost,
                                public TKXGoSrvListTarget,
                                public TKXRecordAccessTarget,
                                public TKXUpdSvdHost {
    Q_OBJECT
public:
    explicit TZKMFormGoRecords(TZKMForm& form);
    ~TZKMFormGoRecords() override;

    // The rooms, made for new tabs.
    std::unique_ptr<TKXGoFrameInterface> crt_QPPcRoom();
    std::unique_ptr<TKXGoFrameInterface> crt_RecordLookOnRoom();
    std::unique_ptr<TKXGoFrameInterface> crt_SGFMakerRoom();
    TKXGoRecordTarget& target() { return router_; }
    TKXRecordAccessTarget& accessTarget() { return *this; }
    // A user's records, asked for from the user information dialog.
    TZKMFormGoUserRecords& userRecords() { return *userRecords_; }

    // ---- the server's list dialogs, made on first use and kept until the
    // main window frees its dialogs
    TDialogServSGF& servSgfDialog();
    TDialogServVied& vdListDialog();
    TDialogServSGFUN& unListDialog();
    TDialogServVied* dlg_vdlist() const { return dlg_vdlist_.get(); }
    TDialogServSGF* dlg_servsgf() const { return dlg_servsgf_.get(); }
    TDialogServSGFUN* dlg_unlist() const { return dlg_unlist_.get(); }
    void doFree_Dialogs();
    // The server record list for a room (the teacher's school room).
    void opendlg_ServSGF(qint32 rmid);
    // The record-unit list, from the teacher's school room.
    void opendlg_SGFUN();
    // The upload dialog, the main window's managed dialog of its kind.
    void opendlg_UpdSvd();
    TDlgUpdSvd* getDlg_UpdSvd() const;
    // The record categories (empty tables without a language dictionary).
    const TKXGOLangDic& dictionary() const;
    // A long answer arriving: the lesson's or the unit's download progress.
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize);

    // ---- both rooms
    const TKXUiContext& uiContext() const override;
    void toShowStudyDlg_Go(const QString& sgfstr, qint32 rmid, bool cansdgm, qint32 jumpstidx) override;
    void toShowStudyDlg_Go(const TKXOrvanSmcDgm& sdgobj, qint32 rmid, bool cansdgm) override;
    void toggleFullScreen() override;
    void refreshCaption() override;
    void dotrs_AppComInRoom(qint32 rmid) override;
    QString webFontFamily() const override;

    // ---- the record viewing room
    QString ownUserId() const override;
    QString ownUserNick() const override;
    TKXGoRecordRequests& recordRequests() override { return *requests_; }
    TKXQueryBoxes& queryBoxes() override;
    QString recordFolder() const override;
    QString chooseOpenFile(const QString& folder, const QString& filter) override;

    // ---- the lesson replay room
    std::unique_ptr<TACMWaveOut> makeWaveOut() override;
    QByteArray decodeIlbc(const QByteArray& frames) override;
    QString get_ShowChatMsg(const QString& text) override;
    void opendlg_VdList() override;
    void doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* player) override;

    // ---- the record maker room
    QString chooseSaveFile(const QString& folder, const QString& filter) override;
    QStringList chooseOpenFiles(const QString& folder, const QString& filter) override;
    void openServRecords(qint32 rmid) override;

    // ---- the lesson and record-unit lists
    QString groupName(qint32 grpid) const override;
    QImage groupLogo(qint32 grpid) const override;
    void doSnd_GpOw_RdUnLst(qint32 rdktp, qint32 chstp) override;
    void doSnd_UsCms_Qry(const TKXUsCsmFee& fee) override;
    QString ask_ItemPassword(bool hasFee) override;
    void openBuyGold() override;
    void listClosed(qint32 param) override;
    void dotrs_RspSRVSGFUNLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                               const QList<TKXGoSgfUnInfo>& sgfunlist) override;
    void dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) override;
    void dotrs_RspSRVVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark,
                             const QList<TKXGoVidInfo>& vidlist) override;
    void dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) override;
    void doRec_GpOw_RdUnLst(qint32 rdktp, qint32 chstp, const QList<TKXGrpOwnRdUnCut>& rdunlst) override;
    void doRec_UsCms_Qry(const TKXUsCsmFee& fee) override;
    void doRec_UsCms_QryErr(const TKXUsCsmFee& fee, qint32 errcode) override;

    // ---- the upload
    const TKXGoUserInfo* selfUser() const override;
    qint32 clientGame() const override;
    QString programFolder() const override;
    QString chooseLessonFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) override;
    QUrl uploadUrl() const override;
    QString uploadToken() const override;
    QNetworkAccessManager& network() override;
    QString chooseUploadFile(const QString& folder, const QString& filter) override;
    void showNote(const QString& text) override;

private:
    const TKXGoShowServices& showServices();
    TFrameRecordLookOn* replayRoom() const;
    TFrameSchoolRoom* teacherRoom() const;
    // The list dialog for a fee of the consumption kind, when it is shown.
    TKXGoSrvListDialog* feeDialog(const TKXUsCsmFee& fee) const;
    TKXGoSrvListDialog* chessLessonList(qint32 chstp) const;
    void showCentred(QWidget& dialog);
    QString text(const char* key) const;

    TZKMForm& form_;
    std::unique_ptr<TKXGoRecordRequests> requests_;
    TKXGoRecordRouter router_;
    std::unique_ptr<TZKMFormGoUserRecords> userRecords_;
    std::unique_ptr<TKXGoShowServices> services_;
    std::unique_ptr<TKXRecordAccessRequests> access_;
    std::unique_ptr<TDialogServSGF> dlg_servsgf_;
    std::unique_ptr<TDialogServVied> dlg_vdlist_;
    std::unique_ptr<TDialogServSGFUN> dlg_unlist_;
    std::unique_ptr<QNetworkAccessManager> network_;
};
