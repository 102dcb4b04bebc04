#pragma once

// The main window's money and items: the money and shop messages, the
// item manager, the own money box and the money transfer dialog.

#include "client/room/TKXBetItemStrip.h"
#include "client/economy/dialogs/CDlgSelfMnyBox.h"
#include "client/economy/dialogs/CDlgSendVirMoney.h"
#include "client/economy/dialogs/CDlgStsChgBase.h"
#include "client/economy/dialogs/CDlgSysRdRwdIf.h"

#include "client/economy/CZKBetToolsDef.h"
#include "client/protocol/EconomyMessages.h"

#include <memory>

class TZKMForm;

class TZKMFormEconomy final : public TKXEconomyTarget,
                              public TDlgSelfMnyBoxHost,
                              public TZKPropsHost,
                              public TDlgStsChgHost {
public:
    explicit TZKMFormEconomy(TZKMForm& form);
    ~TZKMFormEconomy() override;
    TZKMFormEconomy(const TZKMFormEconomy&) = delete;
    TZKMFormEconomy& operator=(const TZKMFormEconomy&) = delete;

    void registerMessages();
    // The catalogue from the item resource lists (loader thread A).
    void ini_Catalogue(const QByteArray& ids, const QByteArray& names, const QByteArray& hints);

    // The user menus' transfer entry.
    void dts_AppSndVRMny(const QString& usid);
    // Opens the box (showDlg_UsSelfBox) on a page, or where it was left.
    void showDlg_UsSelfBox(int page = -1);
    void doRBtn_Shop_BuySts() { showDlg_UsSelfBox(TDlgSelfMnyBox::kPageBuy); }
    // The hall's own-money button is usable: the box may open and is not shown.
    bool selfBoxOffered() const { return boxEnabled_ && !visibleBox(); }
    TDlgSelfMnyBox* getDlg_Sts_SelfBox() const { return USMnyBox_Self.get(); }
    TDlgSelfMnyBox* visibleBox() const;
    TDlgSendVirMoney* sendMoneyDialog() const { return Dlg_SdMoney.get(); }
    TDlgSysRdRwdIf* rewardNotice() const { return Dlg_SysRwdIf.get(); }
    TZKPropsTMnger& props() override { return Props_Dic; }
    const TZKPropsTMnger& props() const { return Props_Dic; }

    // ---- TKXEconomyTarget
    void dts_ZKMny_RspUserHold(const QString& usid, const TKXMnyBalances& b) override;
    void dts_ZKMny_RspTrsMny(const QString& usid, const TKXMnyBalances& b) override;
    void dts_ZKMny_RspSendMny(const TKXMnyGiven& g) override;
    void dts_ZKMny_RspRecMny(const TKXMnyGiven& g) override;
    void dRec_Sts_SysAllLst(qint32 opmark, const TZKPropsCtList& sfownlst,
                            const QList<TZKPropsNetPtIf>& syspslst) override;
    void dRec_Sts_BuyStsWGold(qint32 opmark, const QString& csmgold, const TZKPropsCtList& gtptlst,
                              const TZKPropsCtList& ssndlst) override;
    void dRec_Sts_BuyStsWGold_Err(qint32 opmark, qint32 errcode) override;
    void dRec_Sts_ChgStsWDmd(qint32 opmark, const QString& csmdmd, const TZKPropsCtList& gtptlst,
                             const TZKPropsCtList& ssndlst) override;
    void dRec_Sts_ChgStsWDmd_Err(qint32 opmark, qint32 errcode) override;
    void dRec_Sts_RcyStsWCop(qint32 opmark, const QString& addcop, const TZKPropsCtList& gtptlst) override;
    void dRec_Sts_RcyStsWCop_Err(qint32 opmark, qint32 errcode) override;
    void dRec_Sts_SysRwdIf(qint32 stsid, qint32 scount) override;
    void dRec_Sts_Lck(qint32 opmark, const QList<qint32>& csmstlst, const TZKPropsCtList& gtptlst) override;
    void dRec_Sts_LckErr(qint32 opmark, qint32 stsid, qint32 errid) override;
    void dRec_Sts_UsInf(qint32 opmark, qint32 stsid, const QString& upstr) override;
    void dRec_Sts_SfOwnUpd(const TZKPropsCtList& ptlst) override;

    // ---- TDlgSelfMnyBoxHost (and TKXMoneyHost)
    const TKXGoUserInfo* selfUser() const override;
    const TKXGoUserInfo* onlineUser(const QString& usid) const override;
    void Show_KXFMsgDlg(const QString& showstr, qint32 showtm) override;
    bool dts_ZKMny_AppSendMny(const QString& fmusid, const QString& tousid, qint32 whatmy, const QString& howmuch,
                              bool isusid) override;
    bool sendCart(qint32 kind, const QList<TZKPropsCtInfo>& items) override;
    void doPageUrl_BuyGold() override;
    void doRBtn_Shop() override;
    void boxClosed() override;
    QString nowText() const override;
    qint64 cartCap() const override;
    qint32 rowMax() const override;
    const TKXZKContestDftRuleObj& contestRules() const override;
    const KXUsGrp_GrpInfo* get_OneGroupClrInfo(qint32 gid) const override;
    bool dReq_SdMnyToGroup(const QString& amount, const QString& note, qint32 gid) override;
    QByteArray waitAnimation() const override;

    // ---- TZKPropsHost
    TKXGoUserInfo* selfUser() override;
    const platform::LanguageTexts& lang() const override;
    void doShowMsg_InStsOrMn(const QString& text, qint32 seconds) override;
    void box_ClearCart(qint32 kind) override;
    void box_RefreshOwn() override;
    void box_RefreshAll() override;
    void box_Wait(bool on) override;
    void doSetBtnEnb_SfBox(bool enabled) override;
    bool dSnd_Sts_Lck(qint32 stsid) override;
    bool dSnd_Sts_UsInf(qint32 stsid, const QString& upstr) override;
    void user_upd_Self() override;
    qint32 levelLimit(qint32 game) const override;
    void renameSelf(const QString& newnick) override;
    QString programFolder() const override;
    void showChangeDialog(qint32 stsid) override;
    void doShowFaceMsg_InStsOrMn(const QString& faceid, const QString& text, qint32 seconds) override;

    // ---- TDlgStsChgHost
    QImage facePicture(const QString& faceid) const override;
    void refreshBetItems() override;
    // The own bet items (ids in order) and how a slot shows them.
    QList<qint32> ownBetItems() const;
    TKXBetItemStrip::Looks betItemLooks() const;
    QString chooseFace() override;
    bool Is_InWordShield(const QString& text) const override;
    void itemDialogClosed(qint32 dlgtp, bool requested) override;

private:
    void balances(const TKXMnyBalances& b);
    // A new notice, modal, for the skinned dialogs' picture message.
    void showPictureNotice(const QImage& showimg, const QString& showstr, int showtm);

    TZKMForm& form_;
    TZKPropsTMnger Props_Dic{*this};
    std::unique_ptr<TKXEconomyRequests> requests_;
    std::unique_ptr<TDlgSendVirMoney> Dlg_SdMoney;
    std::unique_ptr<TDlgSelfMnyBox> USMnyBox_Self;
    std::unique_ptr<TDlgSysRdRwdIf> Dlg_SysRwdIf;
    // The shop was opened before the prices arrived.
    bool boxEnabled_ = false;
};
