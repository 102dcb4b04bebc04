#pragma once

// The main window's groups: the own group, the directory of all groups, the
// pending applications and invitations, the group senders, the hall's group
// page and the group dialog, and the received group messages applied to
// them. The server decides every change; the client applies what it says.

#include "client/groups/CDlgZKGrpJnCnt.h"
#include "client/groups/CDlgZKGrpMny.h"
#include "client/groups/CDlgZKGrpSetting2.h"
#include "client/groups/CDlgZKUsGrpInfoOpe2.h"
#include "client/groups/CFrameUsGrp.h"
#include "client/protocol/GnrlTargets.h"
#include "client/protocol/GroupContestMessages.h"
#include "client/protocol/GroupFundMessages.h"
#include "client/protocol/GroupMessages.h"

#include <QPointer>

#include <memory>

class TZKMForm;

class TZKMFormGroups final : public TKXGroupRecvTarget,
                             public TKXGroupFundRecvTarget,
                             public TFrameUsGrpHost,
                             public TDlgZKUsGrpInfoHost,
                             public TDlgZKGrpMnyHost,
                             public TDlgZKGrpSettingHost,
                             public TFrameUsGrpTarget,
                             public TDlgZKGrpJnCntHost,
                             public TKXGroupContestRecvTarget {
public:
    explicit TZKMFormGroups(TZKMForm& form);
    ~TZKMFormGroups() override;
    TZKMFormGroups(const TZKMFormGroups&) = delete;
    TZKMFormGroups& operator=(const TZKMFormGroups&) = delete;

    void registerMessages();
    // The directory and the pending sets, made and first filled on the
    // loader thread before the user-interface thread uses them.
    void doIni_MainRes(const QByteArray& groupDoc);
    // After a server transfer the directory is read from the ini file.
    void doIni_MainRes_Sct(const QString& inifile);
    void do_IniLoginInfo();
    // A user's initial contest scores, when he is a member of the own group.
    void sgrp_IniScore(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr);

    TKXGroupSender& sender() { return *sender_; }
    TKXUserGroup& SelfGrp_Obj() { return *SelfGrp_Obj_; }
    TKXZKGroupListMng* GrpInfo_LstMng() const { return GrpInfo_LstMng_.get(); }
    TKXZKGroupOpeInfoList* GrpOpeLstMng_BeApp() const { return GrpOpeLstMng_BeApp_.get(); }
    TKXZKGroupOpeInfoList* GrpOpeLstMng_BeVte() const { return GrpOpeLstMng_BeVte_.get(); }
    bool Is_ReqGrpClrIf = false;

    // The right column's group button.
    void doRBtn_Group();
    TFrameUsGrp* sgrp_getMainShowCtrl() const { return page_.data(); }
    TDlgZKUsGrpInfoOpe2* getDlg_JUsGrpInfo() const;
    TDlgZKGrpMny* getDlg_GrpMny() const;
    TDlgZKGrpSetting2* getDlg_GrpSetting() const;
    // The result of the group mail (1529).
    void dRec_GrpMultMail(qint32 retcode, qint32 csmcount);
    TDlgZKGrpJnCnt* getDlg_GrpCnt() const;
    // The contest area's group score-contest replies: the fund, the own
    // branch's registration and the open contest dialog.
    void grpScr_AppOk(qint32 bchid, const QString& nowfdct, const QStringList& uslist);
    void grpScr_Cancel(qint32 bchid, const QString& nowfdct);
    // The contest area's league replies: a branch registered for a team
    // league and a submitted line-up; the own group's branch keeps them.
    void grpJS_AppOk(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid);
    void grpJS_AppUsVtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid,
                        const QStringList& uslist);
    // A branch won a place: the fund, the branch's status and, with money
    // won, a reward record in the fund history and the open fund dialog.
    void grpScr_Win(qint32 bchid, const QString& nowfd, const TKXZKGroupWinCntObj* reward);
    // Group chat (room -2).
    void zkgrp_RecChat(const QString& usid, const QString& text);
    void zkgrp_RecChat(const QString& usid, qint32 phraseid);
    void sgrp_UsScmDgm(const TKXOrvanSmcDgm& dgminfo);
    void sgrp_GpUsInCome(const QString& usid);
    void sgrp_GpUsOutLeave(const QString& usid) override;
    const KXUsGrp_GUser* sgrp_OneUserGpInfo(bool isnick, const QString& usidornk) const;

    // ---- TKXGroupRecvTarget
    void dRec_GnGrp_InfoList(const TKXGrpInfoList& gplist) override;
    void dRec_GnGrp_AppOrVteInfoList(qint32 opetype, const TKXGrpAppOrVteList& gpoplist) override;
    void dRec_GnGrp_ApVtGpClrList(qint32 opetype, const TKXGrpAppOrVteList& gpoplist,
                                  const TKXGrpInfoList& gplist) override;
    void dRec_GnGrp_SfInfo(bool isnew, qint32 gid, const QString& gname, const QString& gpfndcnt,
                           const QString& gpfndmnger, const TKXGrpUnitList& gutlist,
                           const TKXGrpUserList& guslist) override;
    void dRec_GnGrp_NewAppInfo(const QString& usid, const QString& usnick, const QString& appnote) override;
    void dRec_GnGrp_NewVteInfo(qint32 grpid, const QString& vtnte) override;
    void dRec_GnGrp_NewPeopleCmIn(const KXUsGrp_GUser& newus) override;
    void dRec_GnGrp_CrtNewBranch(const KXUsGrp_GUnit& newbch) override;
    void dRec_GnGrp_DelBranch(qint32 bchid) override;
    void dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname) override;
    void dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) override;
    void dRec_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist) override;
    void dRec_GnGrp_AsDpMng(const QStringList& usidlist) override;
    void dRec_GnGrp_RvkDpMng(const QStringList& usidlist) override;
    void dRec_GnGrp_TickOffUser(const QStringList& usidlist) override;
    void dRec_GnGrp_UserLeave(const QString& usid) override;
    void dRec_GnGrp_Err(TKXGrpOpe ope, qint32 errcode) override;

    // ---- TKXGroupFundRecvTarget
    void dRec_GnGrp_GpFndChg(const QString& nowfdct) override;
    void dRec_GnGrp_UsSdMnyToGrp(const TKXZKGroupRcMnyObj& sdmobj, const QString& nowfdct, const QString& cmsnct,
                                 qint32 grpid, qint32 opemark) override;
    void dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint) override;
    void dRec_GnGrp_HisRcMnyRcd(const TKXGrpRcMnyList& rcmnylst) override;
    void dRec_GnGrp_HisWnCntRcd(const TKXGrpWinCntList& winctlst) override;
    void dRec_GnGrp_HisBetRsRcd(const TKXGrpBetList& betrslst) override;
    void dRec_GnGrp_HisCumstRcd(const TKXGrpCstmList& cumstlst) override;
    void dRec_GnGrp_HisDpMnyRcd(const TKXGrpDspMnyList& dpmnylst) override;
    void dRec_GnGrp_DspMnyOpeOk(const TKXZKGroupDspMnyObj& sobj) override;
    void dRec_GnGrp_ErrDspMnyOpe(qint32 errint) override;
    void dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKXZKGroupDspMnyObj& sobj) override;
    void dRec_GnGrp_DspMnyOthUsErr(qint32 errint) override;
    void dRec_GnGrp_VdMnyOpeUser(const QString& usid) override;
    void dRec_GnGrp_ErrVdMnyOpeUser(qint32 errint) override;

    // ---- TDlgZKGrpMnyHost
    const TKXZKContestDftRuleObj& contestRules() const override;
    bool dReq_SdMnyToOwnGroup(const QString& amount, const QString& note) override;
    // Copper from the own money box to any group of the directory.
    bool dReq_SdMnyFromBox(const QString& amount, const QString& note, qint32 gid);
    qint32 gameType() const override;
    bool dReq_DspMnyToUser(const QString& amount, const QString& note, const QStringList& usids) override;
    bool dSnd_DspMnyOthUs(bool isusid, const QString& touser, qint32 amount, const QString& note) override;
    bool dReq_VdMnyOpeUser(const QString& usid) override;

    // ---- TDlgZKGrpSettingHost
    const TKXGoUserLevDicMnger& userLevels() const override;
    bool dSnd_GnGrp_AsDpMng(const QStringList& usids) override { return sender_->dSnd_GnGrp_AsDpMng(usids); }
    bool dSnd_GnGrp_RvkDpMng(const QStringList& usids) override { return sender_->dSnd_GnGrp_RvkDpMng(usids); }
    bool dSnd_GnGrp_TickOffUser(const QStringList& usids) override { return sender_->dSnd_GnGrp_TickOffUser(usids); }
    bool dSnd_GnGrp_CrtNewBranch(const QString& name, qint32 chstype, qint32 level) override {
        return sender_->dSnd_GnGrp_CrtNewBranch(name, chstype, level);
    }
    bool dSnd_GnGrp_DelBranch(qint32 bchid) override { return sender_->dSnd_GnGrp_DelBranch(bchid); }
    bool dSnd_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usids) override {
        return sender_->dSnd_GnGrp_MvUserToBranch(srcbchid, dstbchid, usids);
    }
    bool dSnd_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) override {
        return sender_->dSnd_GnGrp_AsOrRvkBchMng(bchid, usid);
    }
    bool dSnd_GnGrp_RenBchName(qint32 bchid, const QString& name) override {
        return sender_->dSnd_GnGrp_RenBchName(bchid, name);
    }
    bool dSnd_GrpMultMail(const QString& title, const QString& text, const QStringList& usids,
                          const QStringList& nicks) override;
    QString mailErrorText(qint32 code) const override;
    QObject* messageTarget() override;
    // ---- TDlgZKGrpJnCntHost
    bool scoreContestOpen() const override;
    QString errorText(qint32 code) const override;
    bool dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& userids) override;
    bool dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid) override;
    bool dSnd_GrpCnt_HisInfo(qint32 grpid) override;
    bool dSnd_GrpCnt_JSCtInfo(qint32 grpid) override;
    bool dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid) override;
    bool dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& cntid, qint32 grpid, qint32 bchid,
                              const QStringList& userids) override;
    std::vector<const TKXZKContestInfo*> teamLeagueContests() const override;
    const TKXZKContestInfo* contestInfo(const QString& cntid) const override;
    QString groupName(qint32 grpid) const override;
    QImage groupLogo(qint32 grpid) const override;
    // ---- TKXGroupContestRecvTarget
    void dRec_GrpCnt_HisInfo(const TKXGrpCntHisInfo& history) override;
    void dRec_GrpCnt_JSCtInfo(qint32 grpid, const std::vector<TKXGrpBchCntClrInfo>& standings) override;

    // ---- TFrameUsGrpHost
    TKXUserGroup& selfGroup() override { return *SelfGrp_Obj_; }
    const TKXZKGroupListMng& groupDirectory() const override;
    const TKXGoUserInfo& selfUser() const override;
    QList<QImage> treeImages() const override;
    QList<QImage> operationIcons() const override;
    QList<QImage> operationIconsDisabled() const override;
    QList<QImage> groupLogos() const override;
    bool isUserOnline(const QString& usid) const override;
    bool isUserBlocked(const QString& usid) const override;
    bool isUserFriend(const QString& usid) const override;
    QString onlineNick(const QString& usid) const override;
    bool canInviteToGame(const QString& usid) const override;
    bool askSure(const QString& text, int seconds) override;
    void openGroupDialog(int dlgtype) override;
    void dSnd_GnGrp_UserLeave() override { sender_->dSnd_GnGrp_UserLeave(); }
    void playApply(const QString& usid) override;
    void dotrs_ReqUserInfo(const QString& usid, qint32 mark) override;
    void dotrs_ReqAddUserToSAct(qint32 type, const QString& usid) override;
    void dotrs_ToWriteMail_UsNick(const QString& nick) override;
    void dts_AppSndVRMny(const QString& usid) override;
    void hallGroupPane(const QString& html) override;
    QString chatLine(const QString& usid, const QString& text) const override;
    QString chatLine(const QString& usid, qint32 phraseid) const override;
    QString diagramLine(const TKXOrvanSmcDgm& dgm) const override;
    void toShowStudyDlg(qint32 chstype, const TKXOrvanSmcDgm& dgm) override;

    // ---- TDlgZKUsGrpInfoHost
    TKXZKGroupOpeInfoList& groupApplications() override { return *GrpOpeLstMng_BeApp_; }
    QString nowDatetime() const override;
    void dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& appnote) override;
    void dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree) override;
    platform::WindowMessageReceiver& ZKMForm() override;

    // ---- TFrameUsGrpTarget (the general handler's group view)
    void add_WebShowMsg(const QString& html) override;
    void sgrp_UsIfStsChg(const TKXGoUserInfo& user) override;

private:
    TDlgZKUsGrpInfoOpe2* getOrCreateDialog();
    void openFundDialog();
    void openSettingDialog();
    void openContestDialog();
    void showDialog();
    // A new page on the hall, filled with the group.
    void buildPage(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                   const TKXGrpUnitList& gutlist, const TKXGrpUserList& guslist);
    void dropPage();
    void selfLeft();
    void storePending(qint32 opetype, const TKXGrpAppOrVteList& gpoplist);
    void replaceDirectory(const TKXGrpInfoList& gplist);
    // The fund dialog's member lists after the members changed (page 7, for
    // the fund manager) or the managers changed (page 9, for the creator).
    void refreshFundLists(bool managers);
    // Tells the own user of fund money dispatched to them.
    void tellDispatched(const TKXZKGroupDspMnyObj& sobj, const QString& grpname);

    TZKMForm& form_;
    std::unique_ptr<TKXGroupSender> sender_;
    std::unique_ptr<TKXGroupFundSender> fundSender_;
    std::unique_ptr<TKXUserGroup> SelfGrp_Obj_;
    std::unique_ptr<TKXZKGroupListMng> GrpInfo_LstMng_;
    std::unique_ptr<TKXZKGroupOpeInfoList> GrpOpeLstMng_BeApp_, GrpOpeLstMng_BeVte_;
    QPointer<TFrameUsGrp> page_;
};

// The group directory's record of group gid; null when none is held.
const KXUsGrp_GrpInfo* groupInfoOf(const TZKMForm& form, qint32 gid);
