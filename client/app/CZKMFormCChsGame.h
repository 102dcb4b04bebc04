#pragma once

// The main window as the Chinese chess handler and the Chinese chess play
// rooms reach it: the rooms on the tabs, the hall's users and flags, the
// application, kind and conditions dialogs, and the services a play room
// needs (resources, sounds, records, senders).

#include "CZKMFormCChsLessons.h"
#include "CZKMFormCChsRecords.h"

#include "client/cchess/CDlgCChsQPStudy.h"
#include "client/cchess/room/CFrameCCHSPlayRoom.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/protocol/CChsTargets.h"
#include "client/protocol/CKXCChsTrsBean.h"

#include <memory>

class TZKMForm;

class TZKMFormCChsGame final : public cchess::TKXCChsHost,
                               public TKXCChsRoomServices,
                               public TKXCChsListTarget,
                               private cchess::TKXCCStudyDlgHost {
public:
    explicit TZKMFormCChsGame(TZKMForm& form);
    ~TZKMFormCChsGame() override;

    // The study window opened last, or null.
    cchess::TDlgCChsQPStudy* studyWindow() const { return study_.get(); }
    // Frees the study dialog, the record lists and the lesson list.
    void doFree_Dialogs();
    // The record-viewing room's side.
    TZKMFormCChsRecords& records() { return *records_; }
    // The lesson playback room's side.
    TZKMFormCChsLessons& lessons() { return *lessons_; }
    // The study window on a record text of a room, at a move.
    void toShowStudyDlgText_CC(const QString& qpinfo, qint32 rmid, qint32 jumpstidx, bool candgm = true);
    // A record at a move index (at its end for a negative index).
    void toShowStudyDlgAt_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 jumpstidx, bool candgm);
    // Saves a record where the user chooses.
    void save_Record(const cchess::TKXCCQiPu& record);
    // The study window on a user's record text at its end, giving owner back when it closes.
    void toShowStudyDlgOwned_CC(const QString& qpinfo, QWidget& owner);

    // The Chinese chess play room of a number on the tabs, or null.
    TFrameCCHSPlayRoom* get_CChsPlayRoom(qint32 roomid) const;
    // A new play room frame (the room table's maker).
    std::unique_ptr<TKXGoFrameInterface> crt_PlayRoomFrame();

    // ---- TKXCChsHost
    void afterMessage(std::function<void()> step) override;
    QList<cchess::TKXCChsFrameTarget*> get_RoomTabFrames() override;
    cchess::TKXCChsFrameTarget* get_RoomFrame(qint32 roomid) override;
    cchess::TFrameCCHSPlayRoomTarget* crt_CChsPlayRoomTab(qint32 roomid) override;
    cchess::TKXCChsSclLkOnTarget* crt_CChsSclLkOnRoomTab(qint32 rmid) override;
    cchess::TKXCChsSclRoomTarget* crt_CChsSclRoomTab(qint32 rmid) override;
    void activate_LastRoomTab() override;
    bool can_OpenNewRoom() override;
    bool can_CrtPlayRoom() override;
    cchess::TFmCCZKCntGmRmTarget* openContestRoom(qint32 roomid, const QString& gmid, bool fullscreen,
                                                  bool showNow) override;
    void showContestRoom(cchess::TFmCCZKCntGmRmTarget& room, bool activateTab) override;
    bool contestWantsFullScreen(const QString& cntid, const QString& gmid) const override;
    void dts_SndExtRmMsg(qint32 roomid) override;
    void update_FormCaption() override;
    bool is_MainWindowVisible() const override;
    const TKXGoUserInfo& USER_INFO() const override;
    const TKXGoUserInfo* get_UserInfo_InAll(const QString& usid) const override;
    bool user_IsInPS(const QString& usid) const override;
    bool& USIs_GmApping() override;
    bool& USIs_GmRsting() override;
    bool UsIs_GmPlying() const override;
    bool INFO_USER_CCHSInvate() const override;
    void do_SendUsCmd(const QString& usid, const QString& cmd) override;
    void do_ReceiveUsCmd(const QString& usid, const QString& cmd) override;
    void add_HallInfo(const QString& html, bool isbr) override;
    void auto_AppGmStop() override;
    void auto_AppGmContinue() override;
    void dts_NmGmRdyOrCnl(qint32 chesstype, bool isrdy, bool tosend) override;
    void do_CnlDBScrCnt_CC() override;
    bool doCan_AppDbScrGm(qint32 chesstype) override;
    cchess::TKXCChsConsultAnswer showDlg_GmConsult(const cchess::TKXCChsConsultRequest& request) override;
    qint32 showDlg_Invate(const QString& usid, const QString& text) override;
    qint32 showDlg_GmTpSel(const QString& nick, qint32 score) override;
    qint32 showDlg_Query(const QString& caption, const QString& question) override;
    void Show_KXFMsgDlg(const QString& text) override;
    QString get_GMApplyWebStr_CC(const QString& usid) const override;
    QString get_ShowChatMsg_New(const QString& usid, const QString& msg) const override;
    QString get_ShowChatMsg_New(const QString& usid, qint32 msgid) const override;
    QString get_HtmlSystemInfoString(const QString& text, const QString& colour) const override;

    // ---- TKXCChsRoomServices
    TKXGoResourceMIX& resourceMix() override;
    const TKXUiFonts& uiFonts() const override;
    TKXGoSoundOutput& soundOutput() override;
    TKXCChsTrsBean* cchsTrsBean() override;
    TKXGONETTransActionRoot& trsRoot() override;
    cchess::TKXCCQiPu::LevelName levelName() const override;
    QString recordFolder() const override;
    QString recordPlace() const override;
    QDate utcToday() const override;
    bool secondCuesSilenced() const override;
    bool ruleNotesInBox() const override;
    void set_RuleNotesInBox(bool inbox) override;
    qint32 choose_GameKind(const QString& nick, qint32 score) override { return showDlg_GmTpSel(nick, score); }
    void toShowStudyDlg_CC(const cchess::TKXCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm,
                           qint32 jumpstidx) override;
    void toShowStudyDlgDgm_CC(const TKXOrvanSmcDgm& dgm, qint32 rmid, bool candgm) override;
    cchess::TDlgCChsQPStudy* studyWindowOf(qint32 rmid, qint32 qpnum) override;
    void roomNumberSet(QWidget* room, qint32 rmid) override;

    // ---- the general handler's notices for Chinese chess rooms
    void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick);
    void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick);
    void dotrs_GmFailByDisconnect(qint32 rmid);
    void net_GMRMNtMngResult(qint32 rmid, qint32 resid);

private:
    // ---- TKXCCStudyDlgHost
    QString ownUserId() const override { return USER_INFO().user_id; }
    qint32 ownGroupId() const override { return USER_INFO().user_orgid; }
    void dts_SdSmcDgm(qint32 rmid, const TKXOrvanSmcDgm& dgm) override;
    void dSnd_HGpSmcDgm(qint32 dest, const TKXOrvanSmcDgm& dgm) override;
    void toShow_RecordViewNote(const QString& text) override;
    QString chooseSaveFile(const QString& proposedPath, const QString& filter) override;
    QString recordsFolder() const override { return recordFolder(); }
    void giveBack_OwnerDlg(QWidget& owner) override;
    // ---- TKXCChsListTarget: answers for the record-viewing room (negative
    // room numbers) reach it; the school rooms' record list is not part of
    // the program yet.
    void dts_CCRspVIDLIST(qint32 srchkey, qint32 sgrpid, qint32 sopemark, const QList<TKXCCVidInfo>& list) override {
        lessons_->rec_VidList(srchkey, sgrpid, sopemark, list);
    }
    void dts_CCRspVIDINFO(const QByteArray& vddata) override { lessons_->rec_VidInfo(vddata); }
    void dts_CChsSclRspQPLIST(const QString& usid, qint32 rmid, const QList<cchess::KXCChsQPList_Info>& list) override;
    void dts_CChsRspUserQPList(const QList<cchess::KXCChsQPList_Info>& list) override {
        records_->rec_UserQPList(list);
    }
    void dts_CChsRspUserQPInfo(const QString& qpinfo) override { records_->rec_UserQPInfo(qpinfo); }
    void dts_CCRspVRGmQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) override;
    void dts_CCRspBocQPList(qint32 rmid, const QList<cchess::KXCCVRGmQPList_Info>& list) override;
    void dts_CChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_CCRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) override;
    void dts_CCRspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKXOrvanSmcDgm>& dgms) override;
    // A new study window on room rmid's game qpnum (-1: no game), replacing the old.
    cchess::TDlgCChsQPStudy& new_StudyWindow(qint32 rmid, qint32 qpnum, bool candgm);

    TZKMForm& form_;
    TKXGoUserInfo noUser_;
    std::unique_ptr<cchess::TDlgCChsQPStudy> study_;
    std::unique_ptr<TZKMFormCChsRecords> records_;
    std::unique_ptr<TZKMFormCChsLessons> lessons_;
};
