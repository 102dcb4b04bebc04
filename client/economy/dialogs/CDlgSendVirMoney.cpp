/*
 * Sends silver or copper from the own account to one user. ini_ShowInfo names the receiver and
 * must run before OK is clicked, because the transfer goes to the id it stores. Showing the dialog
 * then selects copper and its balance. The OK click gathers the input into a TKXMnySendCheck and
 * either shows its refusal or hands the transfer to the host and closes. Balances are read from
 * the host whenever they are needed, not kept in the dialog.
 */
#include "CDlgSendVirMoney.h"

#include "TKXMoneyHost.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "client/economy/TKXMnySendCheck.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXGoUserInfo.h"

#include <QComboBox>

using halldlg::make;

namespace {

// The fixed positions in the constructor count on this size. Cancel starts at 349 - 160 = 189, to
// the right of OK, which ends at 160.
constexpr int kClientW = 349;
constexpr int kClientH = 359;
// Position in the combo box, tied to the order of addItems: silver is 0 and copper 1. It is not
// the money kind; index 0 is sent as kind 2 and index 1 as kind 3.
constexpr int kSilverIndex = 0;
constexpr qint32 kSilver = 2;
constexpr qint32 kCopper = 3;
constexpr qint32 kMessageSeconds = 20;
const QColor kCaption(255, 255, 0);
const QColor kNote(254, 250, 131);

}  // namespace

TDlgSendVirMoney::TDlgSendVirMoney(const TKXUiContext& ctx, TKXMoneyHost& host, QWidget* parent)
    : TXPanelSkinForm(parent, ctx.compositing), host_(host), lang_(ctx.lang) {
    halldlg::setUpDialog(*this, "TDlgSendVirMoney", QSize(kClientW, kClientH), ctx.fonts.SFT_XBIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("MNY_TRSMNYCAP"));
    QWidget* base = Panel_SPF_ContBase;
    // Qt fills a child widget with its palette's window brush only when this is set; without it
    // the picture or colour chosen below would not show.
    base->setAutoFillBackground(true);
    QPalette dark = base->palette();
    // The background is picture 3 of the background list, tiled; a plain colour without it.
    if (ctx.pictures.bak_bmpList.size() > 3)
        dark.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(ctx.pictures.bak_bmpList[3])));
    else
        dark.setColor(QPalette::Window, QColor(48, 72, 104));
    base->setPalette(dark);
    const auto caption = [&](const char* name, const char* key, int top) {
        QLabel* label = halldlg::makeLabel(base, name, ctx.text(key));
        halldlg::setLabelStyle(label, ctx.fonts.SFT_XBIG.font, true, kCaption);
        label->setGeometry(16, top, 110, 30);
        return label;
    };
    const auto shape = [&](const char* name, int top) {
        QLabel* label = halldlg::makeLabel(base, name, QString());
        label->setGeometry(130, top, 200, 30);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background:#fffbe0;color:#800000;border:1px solid #c0a040;"));
        label->setFont(ctx.fonts.SFT_XBIG.font);
        return label;
    };
    Lbl_RecUsCap = caption("Lbl_RecUsCap", "MNY_SDRCUSCAP", 20);
    Shp_RecUsInfo = shape("Shp_RecUsInfo", 20);
    Lbl_SelfOwner = caption("Lbl_SelfOwner", "MNY_SELFOWN", 66);
    Shp_SelfOwner = shape("Shp_SelfOwner", 66);
    CBox_TrsWtMny = make<QComboBox>(base, "CBox_TrsWtMny");
    CBox_TrsWtMny->setGeometry(130, 112, 200, 30);
    CBox_TrsWtMny->addItems({ctx.text("MNY_SDSIV"), ctx.text("MNY_SDCOP")});
    CBox_TrsWtMny->setCurrentIndex(kSilverIndex);
    Lbl_TrsCnt = caption("Lbl_TrsCnt", "MNY_SDCOUNT", 158);
    Edit_BtCnt = make<TKXMoneyEdit>(base, "Edit_BtCnt");
    Edit_BtCnt->setGeometry(130, 158, 200, 30);
    Edit_BtCnt->setFont(ctx.fonts.SFT_XBIG.font);
    Edit_BtCnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    halldlg::setDigitsOnly(Edit_BtCnt, 0, true);
    Edit_BtCnt->setText(QStringLiteral("0"));
    Label_SDNote = halldlg::makeLabel(base, "Label_SDNote", ctx.text("MNY_SDCOPNOTE"));
    halldlg::setLabelStyle(Label_SDNote, ctx.fonts.SFT_BIG.font, true, kNote);
    Label_SDNote->setWordWrap(true);
    Label_SDNote->setGeometry(16, 204, kClientW - 32, 80);
    SBtn_OK = halldlg::makeButton(base, "SBtn_OK", ctx.text("CAP_OK"), ctx);
    SBtn_OK->setGeometry(50, 300, 110, 38);
    SBtn_Cnc = halldlg::makeButton(base, "SBtn_Cnc", ctx.text("CAP_CANCEL"), ctx);
    SBtn_Cnc->setGeometry(kClientW - 160, 300, 110, 38);
    // Connected after the first index is set, so building the combo box does not call the handler.
    connect(CBox_TrsWtMny, &QComboBox::currentIndexChanged, this, &TDlgSendVirMoney::CBox_TrsWtMnyChange);
    connect(Edit_BtCnt, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edit_BtCnt); });
    connect(SBtn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgSendVirMoney::SBtn_OKClick);
    connect(SBtn_Cnc, &TKXImgGdiBitBtn::OnClick, this, &TDlgSendVirMoney::SBtn_CncClick);
}

// Prepares the dialog for one receiver. The nickname is only for display and falls back to the id
// when the user is not online; the transfer itself uses sdusid.
void TDlgSendVirMoney::ini_ShowInfo(const QString& usid) {
    sdusid = usid;
    const TKXGoUserInfo* user = host_.onlineUser(usid);
    Shp_RecUsInfo->setText(QLatin1Char(' ') + (user ? user->user_nickname : usid) + QLatin1Char(' '));
    CBox_TrsWtMny->setCurrentIndex(kSilverIndex);
    // Called directly because setCurrentIndex sends no signal when silver is already selected, and
    // the balance of an earlier use would stay.
    ini_SelMnyTp(kSilverIndex);
    Edit_BtCnt->clear();
}

// Shows the balance for the chosen kind: the silver index gives silver, other indexes give copper,
// and 0 stands in when there is no own user.
void TDlgSendVirMoney::ini_SelMnyTp(int selidx) {
    const TKXGoUserInfo* self = host_.selfUser();
    const qint64 balance = !self ? 0 : selidx == kSilverIndex ? self->omny_silv : self->omny_copp;
    Shp_SelfOwner->setText(TKXGoUtils::to_splitMoneyStr(balance));
}

// Each show selects copper, so the silver set by ini_ShowInfo does not last when that ran before
// the show. The balance is refreshed directly here too, for the case that copper was already
// selected.
void TDlgSendVirMoney::showEvent(QShowEvent* event) {
    TXPanelSkinForm::showEvent(event);
    CBox_TrsWtMny->setCurrentIndex(1);
    ini_SelMnyTp(1);
}

// Reads the own user afresh, so the check works with the balance at the time of the click and not
// with the one displayed. Without an own user the balance counts as 0 and the manager flag is
// false.
void TDlgSendVirMoney::SBtn_OKClick() {
    const TKXGoUserInfo* self = host_.selfUser();
    const bool silver = CBox_TrsWtMny->currentIndex() == kSilverIndex;
    TKXMnySendCheck check;
    check.form = TKXMnySendCheck::Form::Dialog;
    check.selfIsManager = self && (self->ustype_IsNormMng() || self->ustype_IsZKCntMng());
    // This is the displayed text, with the spaces that ini_ShowInfo puts around the name, not the
    // id.
    check.receiver = Shp_RecUsInfo->text();
    check.typedAmount = Edit_BtCnt->text();
    check.moneyKind = silver ? kSilver : kCopper;
    check.balance = !self ? 0 : silver ? self->omny_silv : self->omny_copp;
    // The refusal is a language key, not finished text; an empty one means the transfer may go.
    const QString refusal = check.refusal();
    if (!refusal.isEmpty()) {
        host_.Show_KXFMsgDlg(lang_.text(refusal), kMessageSeconds);
        // A refused manager loses the dialog, while other users keep it open with their input and
        // can correct it.
        if (check.selfIsManager) close();
        return;
    }
    // The amount goes out in the form the check gives it, not as the field's text. The dialog
    // closes without waiting for an answer.
    host_.dts_ZKMny_AppSendMny(self ? self->user_id : QString(), sdusid, check.moneyKind, check.amountDigits(), true);
    close();
}
