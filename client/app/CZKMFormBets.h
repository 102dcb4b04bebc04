#pragma once

// The main window's room bets: the bet messages reach the room frames and
// the bet dialog; settlements refresh the balances and tell the user.

#include "client/economy/dialogs/CDlgRmBetIfAll.h"

#include "client/protocol/BetMessages.h"

#include <memory>

class TZKMForm;
class TKXGoFrameInterface;
class TKXRmBetOverview;

class TZKMFormBets final : public TKXBetTarget, public TDlgRmBetHost {
public:
    explicit TZKMFormBets(TZKMForm& form);
    ~TZKMFormBets() override;
    TZKMFormBets(const TZKMFormBets&) = delete;
    TZKMFormBets& operator=(const TZKMFormBets&) = delete;

    void registerMessages();

    // ---- what the rooms ask for
    void dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opemark);
    void crtDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& btclrif);
    void showDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& record);
    void closeDlg_RmBetIf(qint32 rmid);
    TKXRmBetOverview* crt_RmBetOvew(QWidget& panel);
    TDlgRmBetIfAll* getDlg_RmBetIf() const { return Dlg_BetClrIf.get(); }
    // The own items changed: each visible bet dialog, the kept one above a
    // full-screen window and the main window's own, offers them again.
    void do_ReshSelf_Sts();

    // ---- TKXBetTarget
    void dRec_NwBet_BsIf(const TKXZKRmBetBsInfo& btbsif) override;
    void dRec_NwBet_BsIfChg(qint32 rmid, qint32 nowareaid, qint32 btstus, const QString& betusid,
                            const QString& betusnk, qint32 betdrt, const QString& betcount, qint32 bettoolid) override;
    void dRec_NwBet_BsClrIf(qint32 usopmark, const TKXZKRmBetClrInfo& btclrif) override;
    void dRec_NwBet_ToBetErr(qint32 rmid, qint32 errcode) override;
    void dts_ZKMny_RspRmidToBet(const TKXBetAnswer& answer) override;
    void dts_ZKMny_RecBetPftLos(const TKXBetSettled& settled) override;

    // ---- TDlgRmBetHost
    const TKXGoUserInfo* selfUser() const override;
    roombet::BetLimits betLimits() const override;
    roombet::AmountRules amountRules() const override;
    QString betMaxText() const override;
    bool dSnd_NwBet_ToBet(qint32 rmid, qint32 betdrt, const QString& becount, qint32 usstid) override;
    QList<qint32> ownBetItems() const override;
    TKXBetItemStrip::Looks betItemLooks() const override;
    TKXBetPictures betPictures() const override;
    bool canOpenMoneyBox() const override;
    void openBuyItems() override;
    void keptDialogClosed() override;

private:
    TKXGoFrameInterface* room(qint32 rmid) const;
    // The dialog for the room: the kept one above its full-screen window when
    // a full-screen window holds it, else the main window's own.
    TDlgRmBetIfAll& dialogFor(qint32 rmid);
    // The kept dialog above a full-screen window, or null.
    TDlgRmBetIfAll* keptDialog() const;

    TZKMForm& form_;
    std::unique_ptr<TKXBetRequests> requests_;
    std::unique_ptr<TDlgRmBetIfAll> Dlg_BetClrIf;
};
