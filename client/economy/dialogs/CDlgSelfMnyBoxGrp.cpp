// The money box's page for donating copper to a group's fund. The amount
// rules are the fund dialog's; the box adds the group lookup and the
// commission its donations carry.

#include "CDlgSelfMnyBox.h"

#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/economy/TKXMnySendCheck.h"
#include "client/groups/TKXGrpMnyCheck.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/social/CKXUserGroup.h"
#include "platform/LanguageTexts.h"

#include <QLineEdit>
#include <QTextEdit>

using halldlg::make;

namespace {

// The one code that dts_Rec_SndMnyToGrp_Err answers with the text for too little copper; other
// codes get the general failure text.
constexpr qint32 kErrNoCopper = 13011;

QString money(qint64 v) { return TKXGoUtils::to_splitMoneyStr(v); }

}  // namespace

// Builds the page at fixed positions and fills the member pointers that the check, the clicks and
// the answers use, so it must run before any of them. The page has no parent yet; the caller has
// to place it in one, which then owns it with its children.
QWidget* TDlgSelfMnyBox::makeGroupPage() {
    auto* page = new QWidget;
    const QFont big = ctx().fonts.SFT_XBIG.font;
    const auto caption = [&](const char* name, const QString& text, int y) {
        QLabel* cap = halldlg::makeLabel(page, name, text);
        cap->setGeometry(10, y, 150, 32);
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        halldlg::setLabelStyle(cap, ctx().fonts.SFT_BIG.font, true, Qt::white);
        return cap;
    };
    caption("Lbl_SMGp_GpID", ctx().text("USGP_JNVT_VTGPID"), 14);
    Edt_SMGp_GpID = make<QLineEdit>(page, "Edt_SMGp_GpID");
    Edt_SMGp_GpID->setGeometry(166, 14, 140, 32);
    Edt_SMGp_GpID->setFont(big);
    halldlg::setDigitsOnly(Edt_SMGp_GpID, 9);
    // The helper puts each caption in the left column; this one is moved to sit between the id
    // field and the name label of the same row.
    caption("Lbl_GPName_Cap", ctx().text("USGP_GP_NAMECAP"), 14)->setGeometry(316, 14, 60, 32);
    Lbl_GPName = halldlg::makeLabel(page, "Lbl_GPName", QString());
    Lbl_GPName->setGeometry(382, 14, 240, 32);
    Lbl_GPName->setAlignment(Qt::AlignCenter);
    Lbl_GPName->setStyleSheet(QStringLiteral("background:#fff8d8;color:#a60000;border:1px solid #d0b060;"));
    caption("Lbl_SMGp_Cut", ctx().text("USGP_MNY_SDGPCOUT"), 56);
    Edt_SMGp_Cut = make<TKXMoneyEdit>(page, "Edt_SMGp_Cut");
    Edt_SMGp_Cut->setGeometry(166, 56, 240, 32);
    Edt_SMGp_Cut->setFont(big);
    Edt_SMGp_Cut->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    halldlg::setDigitsOnly(Edt_SMGp_Cut, 0, true);
    // textEdited comes only from the user's typing, not from setText, so a handler that rewrites
    // the field's text does not call itself again.
    connect(Edt_SMGp_Cut, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edt_SMGp_Cut); });
    caption("Lbl_SMGp_Note", ctx().text("USGP_MNY_NOTE"), 98);
    Edt_SMGp_Note = make<QLineEdit>(page, "Edt_SMGp_Note");
    Edt_SMGp_Note->setGeometry(166, 98, 456, 32);
    Edt_SMGp_Note->setMaxLength(60);
    SBtn_SdGpMny_Chk = halldlg::makeButton(page, "SBtn_SdGpMny_Chk", ctx().text("USGP_SDMNY_CHK"), ctx());
    SBtn_SdGpMny_Chk->setGeometry(416, 54, 100, 36);
    connect(SBtn_SdGpMny_Chk, &TKXImgGdiBitBtn::OnClick, this, &TDlgSelfMnyBox::SBtn_SdGpMny_ChkClick);
    SBtn_SdGpMny_OK = halldlg::makeButton(page, "SBtn_SdGpMny_OK", ctx().text("USGP_SDMNY_CAP"), ctx());
    SBtn_SdGpMny_OK->setGeometry(522, 54, 100, 36);
    connect(SBtn_SdGpMny_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgSelfMnyBox::SBtn_SdGpMny_OKClick);
    REdt_GpSdMny = make<QTextEdit>(page, "REdt_GpSdMny");
    REdt_GpSdMny->setReadOnly(true);
    REdt_GpSdMny->setGeometry(10, 142, 612, 320);
    return page;
}

// Collects the refusals instead of stopping at the first, so one click logs everything that is
// wrong. It also shows the found group's name on the page. The outputs count only when it returns
// true: grpid is left alone when no group is found, while amount is written even for refused
// input.
bool TDlgSelfMnyBox::chk_SdGrpInput(bool showok, qint32& grpid, QString& amount) {
    QStringList refusals;
    const QString idText = Edt_SMGp_GpID->text().trimmed();
    bool isid = false;
    // toInt fails for empty text and for a number beyond qint32. The directory is then not asked,
    // and the entry gets both the id refusal and the one for an unknown group.
    const qint32 id = idText.toInt(&isid);
    if (!isid) refusals << ctx().text("USGP_ERR_GPIDNMPT");
    if (const KXUsGrp_GrpInfo* group = isid ? host_.get_OneGroupClrInfo(id) : nullptr) {
        Lbl_GPName->setText(group->zkgrp_name);
        grpid = id;
    } else {
        refusals << platform::fillPlaceholders(ctx().text("USGP_ERR_GPIDNOTEXT"), {idText});
    }
    const TKXZKContestDftRuleObj& rules = host_.contestRules();
    // The check takes the text as typed, separators included, and its amount feeds the commission
    // and balance steps below.
    const TKXGrpDonation check = check_SdMnyToGrp(Edt_SMGp_Cut->text(), rules);
    if (check.result == TKXGrpDspCheck::NotNumber) refusals << ctx().text("MNY_MNYINPUTERROR");
    if (check.result == TKXGrpDspCheck::BadAmount)
        refusals << platform::fillPlaceholders(ctx().text("USGP_ERR_SDMNYTOGPVD"),
                                               {rules.pmt_vtgpmnymin_str, rules.pmt_vtgpmnyunt_str});
    // The commission comes on top of the donation, so the user must own both. With an amount of
    // 1,000 and a commission of 50, need is 1,050: a balance of 1,049 is refused and 1,050 passes.
    const qint64 commission = grpDonationCommission(check.amount, rules.mnyfe_ustogp);
    qint64 need = 0;
    const TKXGoUserInfo* self = host_.selfUser();
    // The builtin returns true when the sum does not fit qint64. Without it a huge amount could
    // wrap to a negative need, which any balance would cover. A missing own user is refused too,
    // and is tested before the balance is read.
    const bool overflow = __builtin_add_overflow(check.amount, commission, &need);
    if (overflow || !self || self->omny_copp < need)
        refusals << ctx().text("USGP_SDMNY_OVFWSF") + QStringLiteral(" < ") +
                        platform::fillPlaceholders(ctx().text("USGP_SDMNY_OVFCLR"),
                                                   {money(check.amount), money(commission), money(need)}) +
                        QStringLiteral(">");
    // The request carries plain digits: "1,250,000" becomes "1250000".
    amount = QString(Edt_SMGp_Cut->text()).remove(u',');
    if (!refusals.isEmpty()) {
        add_InfoToREdt(REdt_GpSdMny, refusals);
        return false;
    }
    // Only the check button asks for this confirmation. The donate button goes straight on, and
    // the answer to the request writes the log.
    if (showok) add_InfoToREdt(REdt_GpSdMny, ctx().text("USGP_SDMNY_CHKOK"));
    return true;
}

// Run for the log and the group name alone; the id and the amount are dropped.
void TDlgSelfMnyBox::SBtn_SdGpMny_ChkClick() {
    qint32 grpid = 0;
    QString amount;
    chk_SdGrpInput(true, grpid, amount);
}

// Checks the input again, since it may have changed after a click on the check button. The donate
// button is locked only when a request really went out, which stops a second donation while the
// first is unanswered. Both answer handlers unlock it, so a new way for a request to end must do
// the same.
void TDlgSelfMnyBox::SBtn_SdGpMny_OKClick() {
    qint32 grpid = 0;
    QString amount;
    if (!chk_SdGrpInput(false, grpid, amount)) return;
    if (host_.dReq_SdMnyToGroup(amount, Edt_SMGp_Note->text().trimmed(), grpid)) SBtn_SdGpMny_OK->setS_Enabled(false);
}

// Unlocks the donate button and logs the donation from the answer's record, not from the fields,
// which the user may have edited meanwhile. The total and the mark are not used here.
void TDlgSelfMnyBox::dts_Rec_SndMnyToGrp_OK(const TKXZKGroupRcMnyObj& rcd, const QString&, qint32, qint32 grpid,
                                            const QString& cmsnct) {
    SBtn_SdGpMny_OK->setS_Enabled(true);
    const KXUsGrp_GrpInfo* group = host_.get_OneGroupClrInfo(grpid);
    // A group named Foo with id 1234 reads "Foo ( caption : 1234 )". A group that the directory
    // does not know is shown by its number alone.
    const QString name = group ? group->zkgrp_name + QStringLiteral(" ( ") + ctx().text("USGP_JNVT_VTGPID") +
                                     QStringLiteral(" : ") + QString::number(grpid) + QStringLiteral(" )")
                               : QString::number(grpid);
    // The values fill the text's placeholders, so their order has to match it: an empty first
    // value, then the group, the amount and the kind of money.
    QString text = platform::fillPlaceholders(
        ctx().text("USGP_SDMNY_MAIL"),
        {QString(), name, TKXGoUtils::to_splitMoneyStr(rcd.sdmy_count), get_MnyKindCaption(rcd.sdmy_mytp)});
    // The commission text brings its own brackets.
    text += platform::fillPlaceholders(ctx().text("MNY_COMMSIN"), {TKXGoUtils::to_splitMoneyStr(cmsnct)});
    // An empty note is left out, so that no empty brackets appear.
    if (!rcd.sdmy_note.isEmpty()) text += QStringLiteral("『 ") + rcd.sdmy_note + QStringLiteral(" 』");
    add_InfoToREdt(REdt_GpSdMny, text);
}

// Unlocks the button and leaves the fields as they are, so the user can correct the input and try
// again. Too little copper can be reported here even after the local check passed, and uses the
// same text as that check.
void TDlgSelfMnyBox::dts_Rec_SndMnyToGrp_Err(qint32 code) {
    SBtn_SdGpMny_OK->setS_Enabled(true);
    add_InfoToREdt(REdt_GpSdMny, ctx().text(code == kErrNoCopper ? "USGP_SDMNY_OVFWSF" : "USGP_MNY_OPEFAIL"));
}
