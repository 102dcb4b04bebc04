#pragma once

// The main window's side of the Go record library: the record viewing room
// and the lesson replay room on their tabs, the record messages' answers
// handed to them, and what the rooms reach of the main window.

#include "client/go/records/CFMGOQPPc.h"
#include "client/go/records/CFrameSGFMaker.h"
#include "client/go/records/CFrameRecordLookOn.h"
#include "client/go/records/TKXGoRecordRouter.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <QObject>

#include <memory>

class TZKMForm;

// A child of the main window, made on first use.
class TZKMFormGoRecords final : public QObject,
                                public TKXGoQPPcHost,
                                public TKXGoLessonReplayHost,
                                public TKXGoSGFMakerHost {
    Q_OBJECT
public:
    explicit TZKMFormGoRecords(TZKMForm& form);
    ~TZKMFormGoRecords() override;

    // The main window's one instance.
    static TZKMFormGoRecords& of(TZKMForm& form);

    // The rooms, made for new tabs.
    std::unique_ptr<TKXGoFrameInterface> crt_QPPcRoom();
    std::unique_ptr<TKXGoFrameInterface> crt_RecordLookOnRoom();
    std::unique_ptr<TKXGoFrameInterface> crt_SGFMakerRoom();
    // The main window's server record dialog, made on first use.
    TDialogServSGF& servRecordDialog();
    TKXGoRecordTarget& target() { return router_; }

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
    void doSDlg_SdVolCtrl(TACMWaveOut* player) override;

    // ---- the record maker room
    QString programFolder() const override;
    QString chooseSaveFile(const QString& folder, const QString& filter) override;
    QStringList chooseOpenFiles(const QString& folder, const QString& filter) override;
    void openServRecords(qint32 rmid) override;

private:
    const TKXGoShowServices& showServices();
    const TKXZKContestDftRuleValues& rules() const;
    QString text(const char* key) const;

    TZKMForm& form_;
    std::unique_ptr<TKXGoRecordRequests> requests_;
    TKXGoRecordRouter router_;
    TKXZKContestDftRuleValues defaultRules_;
    std::unique_ptr<TKXGoShowServices> services_;
    std::unique_ptr<TDialogServSGF> servDialog_;
};
