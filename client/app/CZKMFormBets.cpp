/*
 * Links the bet messages from the server, the open room frames and the bet dialog. Incoming bet
 * messages are looked up by room id and handed to that room's frame, and are dropped when no frame
 * is found, while money answers also refresh the balances and show a text. Outgoing requests go
 * through requests_, which exists only after registerMessages has run. The dialog lives in one of
 * two places, owned here or kept above a full-screen window, so code that touches it has to
 * consider both. The rest hands the dialog the limits, pictures and item data held by the form.
 */
#include "CZKMFormBets.h"
#include "CZKMFormEconomy.h"

#include "CZKMForm.h"
#include "client/dlgfrms/DialogAccess.h"
#include "TFmZKArea.h"

#include "client/hall/CFrameHall.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/room/TDlgCtGmFullScrInterface.h"
#include "client/room/TKXGoFrameInterface.h"
#include "platform/WindowMessage.h"

namespace {

// An opemark of 1 opens the dialog on its betting page; with any other value, such as 0 or 2,
// showDlg_RmBetIf picks the clearing page.
constexpr qint32 kOpemarkBet = 1;

}  // namespace

TZKMFormBets::TZKMFormBets(TZKMForm& form) : form_(form) {}

TZKMFormBets::~TZKMFormBets() = default;

// Must run before a request is sent: until then requests_ is null, so dSnd_NwBet_BsClrIf does
// nothing and dSnd_NwBet_ToBet returns false.
void TZKMFormBets::registerMessages() {
    registerBetMessages(form_.trsRoot(), form_.connection(), *this);
    requests_ = std::make_unique<TKXBetRequests>(form_.trsRoot());
}

// Null when the room has no frame, so callers test the result. The tab index is required by the
// lookup but not used here.
TKXGoFrameInterface* TZKMFormBets::room(qint32 rmid) const {
    int tab = -1;
    return form_.get_RoomFrame(rmid, tab);
}

void TZKMFormBets::dSnd_NwBet_BsClrIf(qint32 rmid, qint32 opemark) {
    if (requests_) requests_->dSnd_NwBet_BsClrIf(rmid, opemark);
}

TKXRmBetOverview* TZKMFormBets::crt_RmBetOvew(QWidget& panel) { return new TFmRmBetOvew(form_.uiContext(), &panel); }

void TZKMFormBets::dRec_NwBet_BsIf(const TKXZKRmBetBsInfo& btbsif) {
    if (TKXGoFrameInterface* frame = room(btbsif.rbtbs_rmid)) frame->do_RmBet_RcBsIf(&btbsif);
}

void TZKMFormBets::dRec_NwBet_BsIfChg(qint32 rmid, qint32 nowareaid, qint32 btstus, const QString& betusid,
                                      const QString& betusnk, qint32 betdrt, const QString& betcount,
                                      qint32 bettoolid) {
    if (TKXGoFrameInterface* frame = room(rmid))
        frame->do_RmBet_BsIfChg(nowareaid, btstus, betusid, betusnk, betdrt, betcount, bettoolid);
}

void TZKMFormBets::dRec_NwBet_ToBetErr(qint32 rmid, qint32 errcode) {
    // Done before the frame lookup, so the noted items are dropped even if the room has been
    // closed meanwhile.
    form_.economy().props().dropBetItemsSent();
    if (TKXGoFrameInterface* frame = room(rmid)) frame->do_RmBet_RecToBetErr(errcode);
}

void TZKMFormBets::dRec_NwBet_BsClrIf(qint32 usopmark, const TKXZKRmBetClrInfo& btclrif) {
    crtDlg_RmBetIf(usopmark, btclrif);
}

void TZKMFormBets::crtDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& btclrif) {
    TKXGoFrameInterface* frame = room(btclrif.rbtcrf_rmid);
    if (!frame) return;
    // The frame takes the record first, because the dialog is then filled from the frame's own
    // betRecord and not from the message. If the frame holds no record, no dialog opens.
    frame->do_RmBet_RecClrIf(opemark, &btclrif);
    if (const TKXZKRmBetClrInfo* kept = frame->betRecord()) showDlg_RmBetIf(opemark, *kept);
}

TDlgRmBetIfAll* TZKMFormBets::keptDialog() const { return form_.dialogs().getDlg_As<TDlgRmBetIfAll>(DLGTP_RmBetIf); }

// Always yields a dialog: if the room has no full-screen window, or that window gives no kept
// dialog, it falls back to the own one, which is created on first use and then reused.
TDlgRmBetIfAll& TZKMFormBets::dialogFor(qint32 rmid) {
    auto* window = dynamic_cast<TDlgCtGmFullScrInterface*>(form_.dialogs().get_GmFullScrDlg(rmid));
    if (window) {
        TDlgRmBetIfAll* kept = form_.dialogs().getDlg_OrCreate<TDlgRmBetIfAll>(DLGTP_RmBetIf, [&] {
            // The main window's own dialog gives way to the one above the window.
            if (Dlg_BetClrIf) Dlg_BetClrIf->close();
            return window->crt_BetClrIfDlg<TDlgRmBetIfAll>(form_.uiContext(), *this);
        });
        if (kept) return *kept;
    }
    if (!Dlg_BetClrIf) {
        Dlg_BetClrIf = std::make_unique<TDlgRmBetIfAll>(form_.uiContext(), *this);
        // showDlg_RmBetIf reads this flag to centre the own dialog; one without it is simply
        // shown.
        Dlg_BetClrIf->is_GloblDlg = true;
    }
    return *Dlg_BetClrIf;
}

void TZKMFormBets::showDlg_RmBetIf(qint32 opemark, const TKXZKRmBetClrInfo& record) {
    TDlgRmBetIfAll& dialog = dialogFor(record.rbtcrf_rmid);
    // Filling comes before choosing the page and showing, so a dialog already visible for another
    // room switches to this record and is only brought to the front.
    dialog.iniData_BetIf(record);
    if (opemark == kOpemarkBet)
        dialog.do_ShowPg_BetBs();
    else
        dialog.do_ShowPg_BetClrIf();
    if (dialog.isVisible()) {
        dialog.raise();
        dialog.activateWindow();
    } else if (dialog.is_GloblDlg) {
        form_.dialogs().showDlg_InCenter(dialog);
    } else {
        dialog.show();
    }
}

void TZKMFormBets::do_ReshSelf_Sts() {
    // Either pointer may be null, and hidden dialogs are skipped; showing one later fills it
    // afresh through iniData_BetIf.
    for (TDlgRmBetIfAll* dialog : {Dlg_BetClrIf.get(), keptDialog()})
        if (dialog && dialog->isVisible()) dialog->do_ReshSelf_Sts();
}

void TZKMFormBets::closeDlg_RmBetIf(qint32 rmid) {
    if (Dlg_BetClrIf && Dlg_BetClrIf->bet_rmid == rmid)
        Dlg_BetClrIf->close();
    else if (TDlgRmBetIfAll* kept = keptDialog(); kept && kept->bet_rmid == rmid)
        kept->close();
}

// Posted instead of called directly, so the dialog can return from its closing code before the
// form handles the message.
void TZKMFormBets::keptDialogClosed() { platform::postMessage(&form_, WM_DROP_KEPTDLG, DLGTP_RmBetIf, DLGTP_RmBetIf); }

void TZKMFormBets::dts_ZKMny_RspRmidToBet(const TKXBetAnswer& a) {
    // A positive errcode leaves the balances untouched: 0 or -1 refreshes them, 3 does not. The
    // text is built in either case, and an empty one means nothing is shown.
    if (a.errcode <= 0) form_.zkArea().zkmny_RefreshSelf(a.goldmy, a.silvermy, a.coppermy);
    const QString text = roombet::betAnswerText(form_.langTexts(), a.rmid, a.whatmny, a.howmuch, a.errcode);
    if (text.isEmpty()) return;
    if (TKXGoFrameInterface* frame = room(a.rmid))
        frame->Show_KXFMsgDlg_Ifc(text);
    else
        form_.Show_KXFMsgDlg(text);
}

void TZKMFormBets::dts_ZKMny_RecBetPftLos(const TKXBetSettled& s) {
    form_.zkArea().zkmny_RefreshSelf(s.goldmy, s.silvermy, s.coppermy);
    const QString text =
        roombet::settlementText(form_.langTexts(), s.rmid, s.iswin, s.whatmny, s.howbet, s.howern, s.gmearn);
    // Unlike a bet answer, a settlement is shown by the main form even if the room is open.
    if (!text.isEmpty()) form_.Show_KXFMsgDlg(text);
}

const TKXGoUserInfo* TZKMFormBets::selfUser() const { return form_.USER_INFO.get(); }

// Without a rule object the limits keep their default values. areaMax comes from bet_btc_max, as
// in amountRules, so both must stay on the same field.
roombet::BetLimits TZKMFormBets::betLimits() const {
    roombet::BetLimits limits;
    if (const TKXZKContestDftRuleObj* rules = form_.CNTRULE_DIC.get()) {
        limits.areaMaxCount = rules->bet_area_maxct;
        limits.areaMax = rules->bet_btc_max;
    }
    return limits;
}

roombet::AmountRules TZKMFormBets::amountRules() const {
    roombet::AmountRules rules;
    if (const TKXZKContestDftRuleObj* r = form_.CNTRULE_DIC.get()) {
        rules.unit = r->bet_btc_unit;
        rules.minimum = r->bet_btc_min;
        rules.areaMax = r->bet_btc_max;
    }
    return rules;
}

QString TZKMFormBets::betMaxText() const {
    const TKXZKContestDftRuleObj* rules = form_.CNTRULE_DIC.get();
    // The ready-made text wins if it is present; otherwise the number is formatted, which also
    // covers a missing rule object because betLimits handles null itself.
    return rules && !rules->bet_btc_max_str.isEmpty() ? rules->bet_btc_max_str
                                                      : TKXGoUtils::to_splitMoneyStr(betLimits().areaMax);
}

bool TZKMFormBets::dSnd_NwBet_ToBet(qint32 rmid, qint32 betdrt, const QString& becount, qint32 usstid) {
    // Only for a room the hall lists or the user has open (a player's own
    // room is not always in his hall's list).
    const TFrameHall* hall = form_.hallFrame();
    if (!requests_ || (!(hall && hall->get_RoomInfo_InAll(rmid)) && !room(rmid))) return false;
    if (!requests_->dSnd_NwBet_ToBet(rmid, betdrt, becount, usstid)) return false;
    // Noted only after the request went out, so a refused send leaves no trace. An usstid of 0
    // means no item is used, and dRec_NwBet_ToBetErr drops the notes when the bet fails.
    if (usstid != 0) form_.economy().props().noteBetItemSent(usstid);
    return true;
}

QList<qint32> TZKMFormBets::ownBetItems() const { return form_.economy().ownBetItems(); }

TKXBetItemStrip::Looks TZKMFormBets::betItemLooks() const { return form_.economy().betItemLooks(); }

TKXBetPictures TZKMFormBets::betPictures() const {
    TKXBetPictures pictures;
    if (const TKXGoResourceMIX* res = form_.RES_MIX.get()) {
        // The order of the four stone lists is positional: GO, CC, IC, PD. If RES_MIX is null, the
        // default-built set is returned.
        pictures.stones = {res->StoneIconList_GO, res->StoneIconList_CC, res->StoneIconList_IC, res->StoneIconList_PD};
        pictures.vs = res->ZKBet_BtCtCpList;
        pictures.markWin = res->uscrimg_win;
        pictures.markLoss = res->uscrimg_fail;
        pictures.markDraw = res->uscrimg_stdoff;
        pictures.notes = res->ZKBet_BtNtList;
    }
    return pictures;
}

bool TZKMFormBets::canOpenMoneyBox() const { return form_.economy().selfBoxOffered(); }

void TZKMFormBets::openBuyItems() { form_.economy().doRBtn_Shop_BuySts(); }
