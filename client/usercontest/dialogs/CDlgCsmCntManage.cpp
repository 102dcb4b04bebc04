// The management dialog's frame, its basic and funds pages.

#include "CDlgCsmCntManage.h"
#include "CsmRewardSheet.h"

#include "CsmCrtWizardLogic.h"
#include "CsmVtbDialogParts.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntFndMng.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>
#include <utility>
#include "client/controls/CKXPlainLabel.h"

using halldlg::make;

namespace {

constexpr int kDialogHeight = 590;
// These codes go to the host as they are and also index the button array in dNtSnd_CmC_Ope, whose
// range check runs from kOpeContinue to kOpeWithdraw. They have to stay 1 to 4 without gaps, in
// step with that array.
constexpr qint32 kOpeContinue = 1, kOpeStop = 2, kOpeStart = 3, kOpeWithdraw = 4;

TKXImgGdiBitBtn* button(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = halldlg::makeButton(parent, name, caption, ctx);
    b->setMinimumSize(110, 28);
    return b;
}

// Returns the pointer it was given, so that it can wrap make for a plain QLineEdit. The result is
// typed QLineEdit*, which is why the TKXMoneyEdit fields are assigned first and styled in a
// separate statement.
QLineEdit* moneyStyle(QLineEdit* e) {
    e->setAlignment(Qt::AlignCenter);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, halldlg::kMaroon);
    e->setPalette(p);
    return e;
}

}  // namespace

TDlgCsmCntManage::TDlgCsmCntManage(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCntManageHost& host)
    : TKXDlgRpSkinIntface(ctx, boxes), host_(host), queryBoxes_(boxes) {
    halldlg::setUpDialog(*this, "TDlgCsmCntManage", QSize(880, kDialogHeight), ctx.fonts.SFT_BIG.font, true);
    setS_FixedContextSkin(ctx);
    setS_Title(text("ZKCSMCT_MNGCAP"));
    // content_ has to be set before frameLeft, which uses it as a parent. Later it is also the
    // widget that is switched off while an answer is awaited, so whatever lies under it is blocked
    // together.
    content_ = Panel_SPF_ContBase;
    auto* h = new QHBoxLayout(content_);
    h->addWidget(frameLeft());
    auto* right = make<QWidget>(content_, "Pnl_RgtBase");
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    Lbl_SfNoOwnCsmCt = make<TKXPlainLabel>(right, "Lbl_SfNoOwnCsmCt");
    halldlg::setLabelStyle(Lbl_SfNoOwnCsmCt, ctx.fonts.SFT_NORM.font, true, halldlg::kMaroon);
    rv->addWidget(Lbl_SfNoOwnCsmCt);
    LstVw_SfCmc = make<QTreeWidget>(right, "LstVw_SfCmc");
    LstVw_SfCmc->setRootIsDecorated(false);
    LstVw_SfCmc->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_SfCmc->setHeaderLabels({QString(), text("ZKCNT_LVCLM_CHSTP"), text("ZKCNT_LVCLM_CNTCAP"),
                                  text("ZKCNT_LVCLM_STGRNDCP"), text("ZKCNT_LVCLM_CNTTP")});
    // Column 0 shows nothing; it only carries the contest id under Qt::UserRole. Without the lower
    // minimum section size the header would not let it shrink to the one pixel set next.
    LstVw_SfCmc->header()->setMinimumSectionSize(1);
    LstVw_SfCmc->setColumnWidth(0, 1);
    LstVw_SfCmc->setColumnWidth(1, 30);
    LstVw_SfCmc->setColumnWidth(2, 380);
    LstVw_SfCmc->setColumnWidth(3, 90);
    LstVw_SfCmc->setColumnWidth(4, 120);
    LstVw_SfCmc->header()->setDefaultAlignment(Qt::AlignCenter);
    LstVw_SfCmc->setFixedHeight(120);
    // Handles a choice made by the user; an empty selection passes null, which clears the display.
    // Code that changes the selection itself blocks this signal and calls doSel_OneCnt on its own,
    // so that one change does not present a contest several times.
    connect(LstVw_SfCmc, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> sel = LstVw_SfCmc->selectedItems();
        doSel_OneCnt(sel.isEmpty() ? nullptr : host_.baseInfo(sel.first()->data(0, Qt::UserRole).toString()));
    });
    rv->addWidget(LstVw_SfCmc);
    PgCtrl_All = make<QStackedWidget>(right, "PgCtrl_All");
    PgCtrl_All->setFont(ctx.fonts.SFT_NORM.font);
    setCsmPageGround(*PgCtrl_All);
    // The order is fixed by the page numbers: sel_PageBtn shows stack index page - 1, and the
    // captions in frameLeft follow the same sequence. The pairing page, for example, is page 4,
    // stands at index 3 and belongs to the fourth button. A page added or moved here needs the
    // same change there.
    for (QWidget* page :
         {basicPage(), fundPage(), registrationPage(), pairingPage(), gamesPage(), scoresPage(), historyPage()})
        PgCtrl_All->addWidget(page);
    rv->addWidget(PgCtrl_All, 1);
    h->addWidget(right, 1);
    Lbl_SfNoOwnCsmCt->clear();
    SBtn_FreSh->setEnabled(false);
    // Has to come last, since it writes to the status label, the page stack and the page buttons,
    // all of which must exist by then. No contest is selected yet, so only the page and the
    // pressed button are set.
    sel_PageBtn(usercontest::kPageBasic);
}

TDlgCsmCntManage::~TDlgCsmCntManage() = default;

QWidget* TDlgCsmCntManage::frameLeft() {
    Pnl_LftBase = make<QWidget>(content_, "Pnl_LftBase");
    auto* lv = new QVBoxLayout(Pnl_LftBase);
    static const char* const keys[] = {"ZKCSMCT_MNG_BASE", "ZKCSMCT_CAP_CTFD", "ZKCSMCT_MNG_RGST",   "ZKGM_VT_MGCAP",
                                       "ZKCSMCT_MNG_CTGM", "ZKCSMCT_MNG_USSC", "ZKCSMCT_VTBINFO_HIS"};
    for (int i = 0; i < usercontest::kMngPages; ++i) {
        auto* b = make<TKXImgGdiBitBtn>(Pnl_LftBase, "");
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, ctx().pictures, ctx().fonts.SFT_BIG, false);
        b->setCaption(text(keys[i]));
        b->setMinimumSize(110, 34);
        // The loop index is captured by value, because the slot runs long after the loop has
        // ended. Pages count from 1 and the array from 0, hence i + 1 here and in the object name.
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { sel_PageBtn(i + 1); });
        tsbtn_list[size_t(i)] = b;
        lv->addWidget(b);
    }
    lv->addStretch();
    SBtn_FreSh = button(Pnl_LftBase, "SBtn_FreSh", text("ZKCNT_PSOPE_DOREQ"), ctx());
    connect(SBtn_FreSh, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::doRefresh_SelCnt);
    lv->addWidget(SBtn_FreSh);
    return Pnl_LftBase;
}

QWidget* TDlgCsmCntManage::basicPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_1");
    auto* g = new QGridLayout(p);
    SBtn_BsMng_RgsStop = button(p, "SBtn_BsMng_RgsStop", text("ZKCSMCT_REGSTSTOP"), ctx());
    SBtn_BsMng_RgsCntn = button(p, "SBtn_BsMng_RgsCntn", text("ZKCSMCT_REGSTCNTE"), ctx());
    SBtn_BsMng_CtStart = button(p, "SBtn_BsMng_CtStart", text("ZKCSMCT_NSTART"), ctx());
    SBtn_BsMng_RvcCnt = button(p, "SBtn_BsMng_RvcCnt", text("ZKCSMCT_RVKCSMCT"), ctx());
    SBtn_GdbNmOver = button(p, "SBtn_GdbNmOver", text("ZKCSMCT_NMOVCNT"), ctx());
    connect(SBtn_BsMng_RgsStop, &TKXImgGdiBitBtn::OnClick, this, [this] { dNtSnd_CmC_Ope(kOpeStop); });
    connect(SBtn_BsMng_RgsCntn, &TKXImgGdiBitBtn::OnClick, this, [this] { dNtSnd_CmC_Ope(kOpeContinue); });
    connect(SBtn_BsMng_CtStart, &TKXImgGdiBitBtn::OnClick, this, [this] { dNtSnd_CmC_Ope(kOpeStart); });
    connect(SBtn_BsMng_RvcCnt, &TKXImgGdiBitBtn::OnClick, this, [this] { dNtSnd_CmC_Ope(kOpeWithdraw); });
    connect(SBtn_GdbNmOver, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_GdpNmOver);
    g->addWidget(SBtn_BsMng_RgsStop, 0, 0);
    g->addWidget(SBtn_BsMng_RgsCntn, 0, 1);
    g->addWidget(SBtn_BsMng_CtStart, 0, 2);
    // The end button stands where the withdraw button stands; one is shown.
    g->addWidget(SBtn_BsMng_RvcCnt, 0, 3);
    g->addWidget(SBtn_GdbNmOver, 0, 3);
    g->addWidget(halldlg::makeLabel(p, "Lbl_CtStgInfoCap", text("ZKCNT_STGIF_CAPNOTE")), 1, 0, 1, 4);
    Memo_GmMng_VtbLst = make<TKXLinesEdit>(p, "Memo_GmMng_VtbLst");
    Memo_GmMng_VtbLst->setMaxLength(100);
    Memo_GmMng_VtbLst->setAcceptRichText(false);
    g->addWidget(Memo_GmMng_VtbLst, 2, 0, 1, 4);
    SBtn_GmMng_UpStgIf = button(p, "SBtn_GmMng_UpStgIf", text("ZKCSMCT_UPSTGIF"), ctx());
    connect(SBtn_GmMng_UpStgIf, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_CmC_StgIfUpd);
    g->addWidget(SBtn_GmMng_UpStgIf, 3, 3);
    // The help button has no action of its own.
    SBtn_BsMng_IjtHelp = button(p, "SBtn_BsMng_IjtHelp", text("CAP_PTHELP"), ctx());
    g->addWidget(SBtn_BsMng_IjtHelp, 3, 0);
    g->setRowStretch(2, 1);
    return p;
}

QWidget* TDlgCsmCntManage::fundPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_2");
    auto* g = new QGridLayout(p);
    g->addWidget(halldlg::makeLabel(p, "Lbl_BsMng_SfIjt", text("ZKCSMCT_NOWINJTCUT")), 0, 0);
    Edt_BsMng_SfIjt = moneyStyle(make<QLineEdit>(p, "Edt_BsMng_SfIjt"));
    Edt_BsMng_SfIjt->setReadOnly(true);
    g->addWidget(Edt_BsMng_SfIjt, 0, 1);
    g->addWidget(halldlg::makeLabel(p, "Lbl_BsMng_Addivt", text("ZKCSMCT_ADDINJTMNY")), 1, 0);
    Edt_BsMng_Addivt = make<TKXMoneyEdit>(p, "Edt_BsMng_Addivt");
    moneyStyle(Edt_BsMng_Addivt);
    halldlg::setDigitsOnly(Edt_BsMng_Addivt, 0, true);
    Edt_BsMng_Addivt->setMaxLength(15);
    // textEdited is emitted for typing but not for setText, so the amounts written by presentFunds
    // and the reset to 0 do not run this handler.
    connect(Edt_BsMng_Addivt, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edt_BsMng_Addivt); });
    g->addWidget(Edt_BsMng_Addivt, 1, 1);
    SBtn_BsMng_Addivt = button(p, "SBtn_BsMng_Addivt", text("ZKCSMCT_ADDINJTMNY"), ctx());
    connect(SBtn_BsMng_Addivt, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_CmC_AddIvt);
    g->addWidget(SBtn_BsMng_Addivt, 1, 2);
    CkBx_BsMng_PmtIjtMny = make<QCheckBox>(p, "CkBx_BsMng_PmtIjtMny");
    CkBx_BsMng_PmtIjtMny->setText(text("ZKCSMCT_PMTTHDIJT"));
    CkBx_BsMng_PmtIjtMny->setEnabled(false);
    // clicked, unlike toggled, is not emitted by setChecked. presentFunds can therefore set the
    // box from the record without running the handler, and calls doSetBtn_CtMnyPg itself when the
    // values are in place.
    connect(CkBx_BsMng_PmtIjtMny, &QCheckBox::clicked, this, &TDlgCsmCntManage::CkBx_BsMng_PmtIjtMnyClick);
    g->addWidget(CkBx_BsMng_PmtIjtMny, 2, 0, 1, 3);
    Pnl_BsMng_OthSdMny = make<QWidget>(p, "Pnl_BsMng_OthSdMny");
    auto* t = new QGridLayout(Pnl_BsMng_OthSdMny);
    Lbl_BsMng_SfDtWin = halldlg::makeLabel(Pnl_BsMng_OthSdMny, "Lbl_BsMng_SfDtWin", text("ZKCSMCT_SEFMNYCHG"));
    t->addWidget(Lbl_BsMng_SfDtWin, 0, 0);
    Chk_OwnSigWin = make<QCheckBox>(Pnl_BsMng_OthSdMny, "Chk_OwnSigWin");
    // Checked before the connection is made: the slot below uses Edt_BsMng_AsgWin, which is
    // created only further down, so a toggle at this point must not reach it.
    Chk_OwnSigWin->setChecked(true);
    connect(Chk_OwnSigWin, &QCheckBox::toggled, this, [this](bool on) { Edt_BsMng_AsgWin->setEnabled(on); });
    t->addWidget(Chk_OwnSigWin, 0, 1);
    Cbx_BsMng_AsgWin = make<QComboBox>(Pnl_BsMng_OthSdMny, "Cbx_BsMng_AsgWin");
    t->addWidget(Cbx_BsMng_AsgWin, 0, 2);
    Lbl_BsMng_AsgWin =
        halldlg::makeLabel(Pnl_BsMng_OthSdMny, "Lbl_BsMng_AsgWin", text("CAP_USNICK") + QStringLiteral(" : "));
    t->addWidget(Lbl_BsMng_AsgWin, 1, 0);
    Edt_BsMng_AsgWin = moneyStyle(make<QLineEdit>(Pnl_BsMng_OthSdMny, "Edt_BsMng_AsgWin"));
    Edt_BsMng_AsgWin->setMaxLength(20);
    t->addWidget(Edt_BsMng_AsgWin, 1, 1, 1, 2);
    t->addWidget(halldlg::makeLabel(Pnl_BsMng_OthSdMny, "Lbl_BsMng_IJtMnyMin", text("ZKCSMCT_THDIJTMIN")), 2, 0);
    Edt_BsMng_IJtMnyMin = make<TKXMoneyEdit>(Pnl_BsMng_OthSdMny, "Edt_BsMng_IJtMnyMin");
    moneyStyle(Edt_BsMng_IJtMnyMin);
    halldlg::setDigitsOnly(Edt_BsMng_IJtMnyMin, 0, true);
    Edt_BsMng_IJtMnyMin->setMaxLength(14);
    Edt_BsMng_IJtMnyMin->setText(QStringLiteral("0"));
    connect(Edt_BsMng_IJtMnyMin, &QLineEdit::textEdited, this,
            [this] { TKXGoUtils::LbEdt_ValChange(Edt_BsMng_IJtMnyMin); });
    t->addWidget(Edt_BsMng_IJtMnyMin, 2, 1, 1, 2);
    g->addWidget(Pnl_BsMng_OthSdMny, 3, 0, 1, 3);
    SBtn_BsMng_IjtDoUpd = button(p, "SBtn_BsMng_IjtDoUpd", text("ZKCSMCT_UPJTIFOK"), ctx());
    connect(SBtn_BsMng_IjtDoUpd, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCntManage::dSnd_CmC_UpdIvt);
    g->addWidget(SBtn_BsMng_IjtDoUpd, 4, 2);
    g->addWidget(halldlg::makeLabel(p, "Lbl_RwdSetCap", text("ZKCSMCT_CAP_FDRG")), 5, 0, 1, 3);
    PgCtrl_RwdIf = make<QStackedWidget>(p, "PgCtrl_RwdIf");
    g->addWidget(PgCtrl_RwdIf, 6, 0, 1, 3);
    Pnl_BsMng_OthSdMny->hide();
    return p;
}

// ---- frame

TKXZKCsmCntClrInfo* TDlgCsmCntManage::get_NowSelCntCsmObj() const {
    // Looks the record up again by id instead of handing out the stored sel_cntclobj, so a record
    // the host has since replaced or dropped is noticed. The result is null both when nothing is
    // selected and when the host holds no record.
    return sel_cntbsobj ? host_.record(sel_cntbsobj->zkcnt_seqid) : nullptr;
}

// There is no separate waiting flag; the enabled state of content_ is the flag. It therefore also
// reads as waiting after ini_AllSelfOwnCnt has found no contest, because that case disables the
// same widget.
bool TDlgCsmCntManage::isWaiting() const { return !content_->isEnabled(); }

// Sets the lock and the status line together, so each call also replaces the text shown before.
// Passing true is what ends a wait.
void TDlgCsmCntManage::setCtrlSk_Enb(bool enabled, const QString& status) {
    content_->setEnabled(enabled);
    Lbl_SfNoOwnCsmCt->setText(status);
}

void TDlgCsmCntManage::setCtrlAllEnb_Ok() {
    setCtrlSk_Enb(true, QString());
    PgCtrl_All->setEnabled(true);
}

void TDlgCsmCntManage::showError(qint32 errcode) {
    // The operation class needs a record to be built on, but the message depends on the error code
    // alone, so an empty record serves. A code without a message gives the general failure text in
    // the status line and no box; a known one appears in both places. Either way the wait ends.
    TKXZKCsmCntClrInfo none;
    const TKXZKCsmCntEnv e = env();
    const QString msg = TKXZKCsmCntClrOpe(none, e).getCsmOpe_ErrMsg(errcode);
    if (msg.isEmpty()) {
        setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
        return;
    }
    setCtrlSk_Enb(true, msg);
    box(msg);
}

void TDlgCsmCntManage::showOk() {
    setCtrlSk_Enb(true, text("USGP_MNY_OPEOK"));
    box(text("USGP_MNY_OPEOK"));
}

bool TDlgCsmCntManage::haveRecord() {
    // Renews sel_cntclobj before a request is built. The send handlers dereference that pointer
    // right after this call, so they have to return when it gives false; the pointer is null then
    // and the user has already been told.
    sel_cntclobj = get_NowSelCntCsmObj();
    if (sel_cntclobj) return true;
    box(text("USGP_CNT_SCRDATALOSE"));
    return false;
}

// Rebuilds the list from the host's own contests and requests the records it does not hold. With
// three contests and one record held, two requests go out and the dialog stays locked until
// rec_OneCsmCntClrInfo has seen both answers; with all three held, the first row is selected at
// once.
void TDlgCsmCntManage::ini_AllSelfOwnCnt() {
    is_doNmCtOver = false;
    SfOwnCmc_All.clear();
    // The map holds bare pointers to rows owned by the tree. It is emptied together with the tree,
    // whose clear deletes the rows; an entry left behind would point to a deleted row and
    // addLstVw_CntInfo would write to it.
    LstVwMng_All.clear();
    {
        const QSignalBlocker quiet(LstVw_SfCmc);
        LstVw_SfCmc->clear();
    }
    dropShown();
    const std::vector<TKXZKContestInfo*> own = host_.ownContests();
    if (own.empty()) {
        setCtrlSk_Enb(false, text("ZKCSMCT_SEFNOANYCSM"));
        PgCtrl_All->hide();
        return;
    }
    PgCtrl_All->show();
    QStringList missing;
    for (TKXZKContestInfo* c : own) {
        addLstVw_CntInfo(c);
        const bool held = host_.record(c->zkcnt_seqid) != nullptr;
        SfOwnCmc_All.putReqMkToLst(c->zkcnt_seqid, held);
        if (!held) missing << c->zkcnt_seqid;
    }
    if (missing.isEmpty()) {
        setCtrlSk_Enb(true, QString());
        selectRow(LstVw_SfCmc->topLevelItem(0));
        return;
    }
    setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAREQ"));
    // Sent only after every contest has its mark and the dialog is locked. Sending inside the
    // first loop could let an early answer find all marks settled while later contests were still
    // unmarked, and unlock the dialog too soon.
    for (const QString& id : missing) host_.sendDetail(id);
}

// Clearing, setting the current item and selecting it can each change the selection, so the signal
// is held back and doSel_OneCnt runs exactly once afterwards. A null item is allowed:
// topLevelItem(0) of an empty list gives one, and the display is then cleared.
void TDlgCsmCntManage::selectRow(QTreeWidgetItem* item) {
    {
        const QSignalBlocker quiet(LstVw_SfCmc);
        LstVw_SfCmc->clearSelection();
        if (item) {
            LstVw_SfCmc->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    doSel_OneCnt(item ? host_.baseInfo(item->data(0, Qt::UserRole).toString()) : nullptr);
}

void TDlgCsmCntManage::addLstVw_CntInfo(TKXZKContestInfo* cntobj) {
    if (!cntobj) return;
    // The reference is to the map slot itself. An unknown id gets a null slot, which is filled
    // with a new row appended to the tree; a known id has its row rewritten in place, so it keeps
    // its position and selection. The same method thus serves to add and to update.
    QTreeWidgetItem*& row = LstVwMng_All[cntobj->zkcnt_seqid];
    if (!row) {
        row = new QTreeWidgetItem(LstVw_SfCmc);
        row->setData(0, Qt::UserRole, cntobj->zkcnt_seqid);
    }
    TKXZKCsmCntClrInfo none;
    const TKXZKCsmCntEnv e = env();
    row->setIcon(1, e.icon(cntobj->get_ChsTypeIconIdx()));
    row->setText(2, cntobj->zkcnt_name);
    row->setText(3, cntobj->get_CsmCtSStr_Stage());
    row->setText(4, TKXZKCsmCntClrOpe(none, e).get_CsmCntTpStr(cntobj->zkcnt_type));
    for (int c = 0; c < 5; ++c) row->setTextAlignment(c, Qt::AlignCenter);
}

void TDlgCsmCntManage::dRec_CmC_NextRound(const QString& cntid) {
    addLstVw_CntInfo(host_.baseInfo(cntid));
    TKXZKCsmCntClrInfo* rec = get_NowSelCntCsmObj();
    // The list row is brought up to date for any contest, but the pages only for the one on
    // display. A non-null record implies a selected contest, as get_NowSelCntCsmObj returns null
    // without one, so sel_cntbsobj can be read here.
    if (!rec || sel_cntbsobj->zkcnt_seqid != cntid) return;
    sel_cntclobj = rec;
    if (!modelEnv_) modelEnv_ = std::make_unique<TKXZKCsmCntEnv>(env());
    presentPairings(*sel_cntbsobj, *rec);
    fillHistory(*rec);
}

void TDlgCsmCntManage::rec_OneCsmCntClrInfo(const TKXZKCsmCntClrInfo* cntobj) {
    // An answer that settles no open mark is ignored. The others are counted off one by one, and
    // only when none is outstanding does the dialog unlock and select the first row.
    if (!cntobj || !SfOwnCmc_All.upd_ClrIfReqOver(cntobj->zkcsmct_seqid)) return;
    if (!SfOwnCmc_All.Is_AllCmClrReqOver()) return;
    setCtrlSk_Enb(true, QString());
    if (LstVw_SfCmc->topLevelItemCount() > 0) selectRow(LstVw_SfCmc->topLevelItem(0));
}

void TDlgCsmCntManage::AddOneSelfCmcBaseIf(TKXZKContestInfo* cntobj) {
    if (!cntobj || !host_.isOwn(*cntobj)) return;
    addLstVw_CntInfo(cntobj);
    // A contest that already has a mark only gets its row refreshed; going on would request its
    // record a second time. A new one is either marked as settled, when the host already holds the
    // record, or requested.
    if (SfOwnCmc_All.contains(cntobj->zkcnt_seqid)) return;
    if (host_.record(cntobj->zkcnt_seqid)) {
        SfOwnCmc_All.putReqMkToLst(cntobj->zkcnt_seqid, true);
        setPgCtrlAllEnb_SelCt();
        return;
    }
    SfOwnCmc_All.putReqMkToLst(cntobj->zkcnt_seqid, false);
    host_.sendDetail(cntobj->zkcnt_seqid);
    setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAREQ"));
}

void TDlgCsmCntManage::setPgCtrlAllEnb_SelCt() {
    if (LstVw_SfCmc->topLevelItemCount() == 0) {
        PgCtrl_All->hide();
        Lbl_SfNoOwnCsmCt->setText(text("ZKCSMCT_SEFNOANYCSM"));
        return;
    }
    PgCtrl_All->show();
    const QList<QTreeWidgetItem*> sel = LstVw_SfCmc->selectedItems();
    if (!sel.isEmpty()) {
        // Presents the selected contest again, without a change of selection, so that pages and
        // buttons follow the data now held.
        doSel_OneCnt(host_.baseInfo(sel.first()->data(0, Qt::UserRole).toString()));
        return;
    }
    // The list stays usable so that a contest can be chosen.
    setCtrlSk_Enb(true, text("ZKCSMCT_SELCTWMNG"));
    PgCtrl_All->setEnabled(false);
}

void TDlgCsmCntManage::dRec_OneCntDel(const QString& cntid) {
    // A child dialog opened for this contest is closed first, with result 2, while the contest's
    // row and the selection still exist. One opened for another contest is left alone.
    if (child_ && childOf_ == cntid) child_->done(2);
    const auto found = LstVwMng_All.find(cntid);
    if (found == LstVwMng_All.end()) return;
    QTreeWidgetItem* row = found->second;
    // Read before the row is deleted, since it decides whether another row has to be selected. The
    // map entry also goes before the row, so that the map never holds a pointer to a deleted item.
    const bool wasSelected = row->isSelected();
    LstVwMng_All.erase(found);
    {
        const QSignalBlocker quiet(LstVw_SfCmc);
        delete row;
    }
    // The stored pointers are dropped before a new row is selected, so nothing on the way still
    // refers to the removed contest. If another contest was on display, it stays there untouched.
    if (sel_cntbsobj && sel_cntbsobj->zkcnt_seqid == cntid) dropShown();
    if (wasSelected) selectRow(LstVw_SfCmc->topLevelItem(0));
}

void TDlgCsmCntManage::dRec_CmC_PreDel(const QString& cntid) {
    addLstVw_CntInfo(host_.baseInfo(cntid));
    if (sel_cntbsobj && sel_cntbsobj->zkcnt_seqid == cntid) doRefresh_SelCnt();
}

void TDlgCsmCntManage::dropShown() {
    sel_cntbsobj = nullptr;
    sel_cntclobj = nullptr;
    for (auto& l : uslst) l.clear();
    {
        const QSignalBlocker quiet(LstVw_GmMng_VtbLst);
        LstVw_GmMng_VtbLst->clear();
    }
    LstVw_RgsMng_OriUsLst->clear();
    LstVw_RgsMng_RmvUsLst->clear();
    // The views let go of their models before the models are destroyed, so that no view is left
    // attached to one while it goes away.
    for (QTreeView* view : {LstVw_UsScr, LstVw_VtbIf_His, LstVw_VtbIf_OpeRst}) view->setModel(nullptr);
    scoresModel_.reset();
    historyModel_.reset();
    pairingModel_.reset();
}

// Starts from a locked state and leaves in one of three ways. Without a contest the pages are
// cleared and stay disabled; without a record the record is requested and the whole dialog waits;
// with both, the parts are enabled and present fills them. Buttons that depend on kind or stage
// get a neutral state first, so nothing remains from the contest shown before.
void TDlgCsmCntManage::doSel_OneCnt(TKXZKContestInfo* cntobj) {
    Pnl_LftBase->setEnabled(false);
    PgCtrl_All->setEnabled(false);
    SBtn_GdbNmOver->hide();
    SBtn_RgsUs_ReSet->hide();
    SBtn_RgsUs_ReSet->setEnabled(true);
    SBtn_FreSh->setEnabled(false);
    SBtn_BsMng_RvcCnt->show();
    // Shown for kind 15 too: hidden, that kind's investment terms could never be set.
    CkBx_BsMng_PmtIjtMny->show();
    if (!cntobj) {
        Lbl_SfNoOwnCsmCt->setText(text("ZKCSMCT_SELCTWMNG"));
        dropShown();
        return;
    }
    TKXZKCsmCntClrInfo* rec = host_.record(cntobj->zkcnt_seqid);
    if (!rec) {
        // The mark has to be set before the request goes out, because rec_OneCsmCntClrInfo accepts
        // only an answer that settles a mark. That answer is what unlocks the dialog and leads
        // back here through selectRow.
        SfOwnCmc_All.putReqMkToLst(cntobj->zkcnt_seqid, false);
        setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAREQ"));
        host_.sendDetail(cntobj->zkcnt_seqid);
        dropShown();
        return;
    }
    Pnl_LftBase->setEnabled(true);
    PgCtrl_All->setEnabled(true);
    // Both pointers must be set before present runs: presentFunds ends in doSetBtn_CtMnyPg, which
    // reads the stored pointers and does nothing while either is null.
    sel_cntbsobj = cntobj;
    sel_cntclobj = rec;
    SBtn_FreSh->setEnabled(true);
    present(*cntobj, *rec);
}

void TDlgCsmCntManage::present(TKXZKContestInfo& base, TKXZKCsmCntClrInfo& rec) {
    // presentBasic and presentFunds dereference modelEnv_ without a check, so it is created before
    // they are called. It is made once and then kept for later contests.
    if (!modelEnv_) modelEnv_ = std::make_unique<TKXZKCsmCntEnv>(env());
    fillEntrantLists(rec, base.zkcnt_type == 13 && base.get_CsmCtSStr_IsInCting());
    setCtrlAllEnb_Ok();
    presentBasic(base, rec);
    presentFunds(base, rec);
    presentRewards(rec);
    presentRegistration(base, rec);
    presentPairings(base, rec);
    // The box sends no signals while it is refilled; doSel_OneGpUsr is called once afterwards,
    // with usscr_sel back at 0. Entry 0 is the general caption, so a side stands one place after
    // its position in the name list: the first name is entry 1. Kinds 15 and 16 get only entry 0,
    // and the box is disabled.
    Cbx_UsScr_UsLst->blockSignals(true);
    Cbx_UsScr_UsLst->clear();
    Cbx_UsScr_UsLst->addItem(text("ZKCSMCT_MNG_USSC"));
    const bool single = base.zkcnt_type == 15 || base.zkcnt_type == 16;
    if (!single)
        for (const QString& side : rec.zkcsmct_gpnmlist) Cbx_UsScr_UsLst->addItem(side);
    Cbx_UsScr_UsLst->setEnabled(!single);
    Cbx_UsScr_UsLst->setCurrentIndex(0);
    Cbx_UsScr_UsLst->blockSignals(false);
    usscr_sel = 0;
    doSel_OneGpUsr();
    fillHistory(rec);
    TKXZKCsmCntClrOpe ope(rec, *modelEnv_);
    // Comes last because it may change the page, and sel_PageBtn then writes that page's note over
    // the status line that setCtrlAllEnb_Ok cleared.
    applyPageButtons(usercontest::mngPageButtons(base.zkcnt_type, base.zkcnt_nowstage, ope.can_OpeVtbInfo()));
}

void TDlgCsmCntManage::applyPageButtons(const usercontest::MngPageButtons& b) {
    // Page 0 means that the rules have nothing to say for this kind and stage; buttons and page
    // then stay as they are.
    if (b.page == 0) return;
    for (size_t i = 0; i < tsbtn_list.size(); ++i) tsbtn_list[i]->setEnabled(b.on[i]);
    sel_PageBtn(b.page);
}

qint32 TDlgCsmCntManage::shownPage() const {
    // Goes by the pressed button, not by the stack's index, and gives the page number counted from
    // 1, or 0 when no button is down.
    for (size_t i = 0; i < tsbtn_list.size(); ++i)
        if (tsbtn_list[i]->Down()) return qint32(i) + 1;
    return 0;
}

// The one place where the stack, the pressed button and the note change together; page 2, for
// example, shows index 1 and presses tsbtn_list[1]. A number out of range is ignored. The note
// replaces the status line even when it is empty, so a result message has to be set after this
// call, not before it.
void TDlgCsmCntManage::sel_PageBtn(qint32 page) {
    if (page < 1 || page > usercontest::kMngPages) return;
    QString note;
    if (page == 3) note = text("ZKCSMCT_MSG_OPERGSNT");
    // The pairing page tells how many tables a kind-13 contest has taken.
    if (page == 4 && sel_cntclobj && modelEnv_)
        note = TKXZKCsmCntClrOpe(*sel_cntclobj, *modelEnv_).get_CanOpVtbCtNote();
    Lbl_SfNoOwnCsmCt->setText(note);
    PgCtrl_All->setCurrentIndex(page - 1);
    for (size_t i = 0; i < tsbtn_list.size(); ++i) tsbtn_list[i]->setDown(qint32(i) + 1 == page);
}

void TDlgCsmCntManage::doRefresh_SelCnt() {
    // Has to be read first: presenting the contest again may press the button of the page that
    // suits the stage, and the user's own page would be lost.
    const qint32 pressed = shownPage();
    doSel_OneCnt(sel_cntbsobj);
    // A page the new stage no longer offers gives way to the stage's own.
    if (sel_cntclobj && pressed > 0 && tsbtn_list[size_t(pressed - 1)]->isEnabled()) sel_PageBtn(pressed);
}

// ---- basic page

void TDlgCsmCntManage::presentBasic(const TKXZKContestInfo& base, TKXZKCsmCntClrInfo& rec) {
    const qint32 kind = base.zkcnt_type;
    const bool rgs = base.get_CsmCtSStr_IsInRgs(), playing = base.get_CsmCtSStr_IsInCting(),
               over = base.get_CsmCtSStr_IsOver();
    // Registration has two states, open and stopped, told apart by zkcnt_stg_Isactive. The buttons
    // below follow from this. For kind 11, open registration enables stop alone, and stopped
    // registration enables continue and start. Kinds 13 and 16 may start in either state.
    const bool open = rgs && base.zkcnt_stg_Isactive;
    TKXZKCsmCntClrOpe ope(rec, *modelEnv_);
    bool mayStop = false, mayContinue = false;
    // Only kinds 13 and 16 can stop and continue while the contest is being played. For other
    // kinds and stages both flags stay false and the buttons depend on registration alone.
    if (playing && (kind == 13 || kind == 16)) ope.doShk_GdbEnb(mayStop, mayContinue);
    const bool gdbLike = kind == 13 || kind == 16;
    SBtn_BsMng_RgsStop->setEnabled(open || (playing && gdbLike && mayStop));
    SBtn_BsMng_RgsCntn->setEnabled((rgs && !open) || (playing && gdbLike && mayContinue));
    SBtn_BsMng_CtStart->setEnabled(gdbLike ? rgs : rgs && !open);
    const bool endShown = playing && (kind == 13 || kind == 15 || kind == 16);
    // Both buttons occupy the same grid cell, so their visibility is always set to opposite
    // values. Outside play the withdraw button shows, enabled in registration only; during play,
    // kinds 13, 15 and 16 show the end button instead.
    SBtn_BsMng_RvcCnt->setVisible(!endShown);
    SBtn_BsMng_RvcCnt->setEnabled(rgs);
    SBtn_GdbNmOver->setVisible(endShown);
    SBtn_GdbNmOver->setEnabled(endShown && ope.can_GdbNmOver());
    // On in registration; later stages leave it as it was.
    if (rgs && kind != 16) SBtn_BsMng_IjtHelp->setEnabled(true);
    Memo_GmMng_VtbLst->setPlainText(base.zkcnt_stginfo);
    // The stage information is published while the contest is not over.
    Memo_GmMng_VtbLst->setEnabled(!over);
    SBtn_GmMng_UpStgIf->setEnabled(!over);
}

void TDlgCsmCntManage::dNtSnd_CmC_Ope(qint32 ope) {
    // Indexed by the operation code, so kOpeStop, which is 2, finds the stop button. Slot 0 is a
    // filler, and the range check below keeps the code from reaching it or running past the end.
    TKXImgGdiBitBtn* const buttons[] = {nullptr, SBtn_BsMng_RgsCntn, SBtn_BsMng_RgsStop, SBtn_BsMng_CtStart,
                                        SBtn_BsMng_RvcCnt};
    if (ope < kOpeContinue || ope > kOpeWithdraw) return;
    TKXImgGdiBitBtn* clicked = buttons[ope];
    // Switched off before any check, so that a second press cannot start the same operation again
    // while a message or question is open. A refusal by can_StgOpe and a declined question switch
    // it back on.
    clicked->setEnabled(false);
    if (!haveRecord()) return;
    const TKXZKCsmCntEnv e = env();
    QString msg;
    if (!TKXZKCsmCntClrOpe(*sel_cntclobj, e).can_StgOpe(ope, msg)) {
        box(msg.isEmpty() ? text("USGP_MNY_OPEFAIL") : msg);
        clicked->setEnabled(true);
        return;
    }
    // Copied, because the stored pointers may change while the question is open. The check after
    // the question and the request itself both use this copy, so the operation goes to the contest
    // the user was asked about. Only withdrawing asks; the other three operations go straight on.
    const QString cntid = sel_cntclobj->zkcsmct_seqid;
    if (ope == kOpeWithdraw && Show_NPSelDlg(text("CAP_SYSTIPSHEAD"), text("ZKCSMCT_MNG_SUREPRDL"), text("GAME_AGREE"),
                                             text("GAME_CANCEL")) != 1) {
        clicked->setEnabled(true);
        return;
    }
    // The contest may have gone while the question was open.
    if (!shows(cntid)) return;
    setWaiting();
    if (!host_.sendStageOpe(cntid, ope)) setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dNtRec_CmC_Ope(const QString& cntid) {
    // Shown again first, so that the status tells the result.
    addLstVw_CntInfo(host_.baseInfo(cntid));
    doRefresh_SelCnt();
    showOk();
}

void TDlgCsmCntManage::dSnd_GdpNmOver() {
    is_doNmCtOver = false;
    if (!haveRecord()) return;
    const TKXZKCsmCntEnv e = env();
    QString msg;
    if (!TKXZKCsmCntClrOpe(*sel_cntclobj, e).can_GdbNmOver(msg)) {
        box(msg);
        return;
    }
    setWaiting();
    // Remembers that this dialog asked for the end, so that dRec_GdpNmOverOk can tell its own
    // request from an end that came about otherwise. When sending fails no answer is to be
    // expected, so the wait is ended right here.
    is_doNmCtOver = host_.sendEndContest(sel_cntclobj->zkcsmct_seqid);
    if (!is_doNmCtOver) setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dRec_GdpNmOverOk(const QString& cntid) {
    // Both facts are taken before the refresh, which can unlock the content and would hide that a
    // wait was on. An end asked for here is confirmed with a message; any other only updates the
    // display, and if the dialog was waiting it is unlocked with an empty status.
    const bool asked = std::exchange(is_doNmCtOver, false);
    const bool waiting = !content_->isEnabled();
    addLstVw_CntInfo(host_.baseInfo(cntid));
    doRefresh_SelCnt();
    if (asked)
        showOk();
    else if (waiting)
        setCtrlSk_Enb(true, QString());
}

void TDlgCsmCntManage::dSnd_CmC_StgIfUpd() {
    if (!haveRecord()) return;
    bool empty = false;
    // The empty flag is required by the call but not evaluated, so an empty text is sent like any
    // other.
    const QString note = TKXGoUtils::get_MemoLinesString(Memo_GmMng_VtbLst, empty);
    setWaiting();
    if (!host_.sendStageInfo(sel_cntclobj->zkcsmct_seqid, note)) setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dRec_CmC_StgIfUpd(const QString& cntid, const QString& note) {
    // The user may have moved to another contest before the answer came; its text must not be
    // overwritten, so the memo is filled only when the ids match. The confirmation appears in both
    // cases.
    if (sel_cntbsobj && sel_cntbsobj->zkcnt_seqid == cntid) TKXGoUtils::put_StringsToMemo(note, *Memo_GmMng_VtbLst);
    setCtrlSk_Enb(true, text("MSG_VRGMINFOUPOK"));
    box(text("MSG_VRGMINFOUPOK"));
}

// ---- funds page

void TDlgCsmCntManage::presentFunds(const TKXZKContestInfo& base, const TKXZKCsmCntClrInfo& rec) {
    const qint32 kind = base.zkcnt_type;
    const bool rgs = base.get_CsmCtSStr_IsInRgs();
    Edt_BsMng_SfIjt->setText(TKXGoUtils::to_splitMoneyStr(rec.zkcsmct_owusfund));
    // The add button is on in registration, and for a kind-16 contest when over.
    const bool mayAdd = rgs || (kind == 16 && base.get_CsmCtSStr_IsOver());
    Edt_BsMng_Addivt->setEnabled(mayAdd);
    SBtn_BsMng_Addivt->setEnabled(mayAdd);
    Edt_BsMng_Addivt->setText(QStringLiteral("0"));
    // The base state for all kinds: box disabled, update button hidden. Kind 16 returns with it;
    // for the others doSetBtn_CtMnyPg decides at the end.
    CkBx_BsMng_PmtIjtMny->setEnabled(false);
    SBtn_BsMng_IjtDoUpd->hide();
    if (kind == 16) {
        Pnl_BsMng_OthSdMny->hide();
        CkBx_BsMng_PmtIjtMny->setChecked(false);
        return;
    }
    // Kind 15 names the winner by nickname, with a check box and a text field; the other kinds
    // choose a side from the combo box. Only the controls of one way are visible at a time.
    const bool named = kind == 15;
    Lbl_BsMng_SfDtWin->setText(text(named ? "ZKCSMCT_SEFMNYUSID" : "ZKCSMCT_SEFMNYCHG"));
    Cbx_BsMng_AsgWin->setVisible(!named);
    Chk_OwnSigWin->setVisible(named);
    Edt_BsMng_AsgWin->setVisible(named);
    Lbl_BsMng_AsgWin->setVisible(named);
    Cbx_BsMng_AsgWin->clear();
    if (rec.zkcsmct_pmtjnvnt) {
        CkBx_BsMng_PmtIjtMny->setChecked(true);
        Pnl_BsMng_OthSdMny->show();
        halldlg::setEnabled({Lbl_BsMng_SfDtWin, Chk_OwnSigWin, Edt_BsMng_IJtMnyMin, Edt_BsMng_AsgWin, Cbx_BsMng_AsgWin},
                            false);
        Edt_BsMng_IJtMnyMin->setText(TKXGoUtils::to_splitMoneyStr(qint64(rec.zkcsmct_injetmin)));
        const QString& asg = rec.zkcsmct_owasgwin;
        if (named) {
            // An empty string and "0" both stand for no assigned winner; the box is then unchecked
            // and the field shows the text for none instead of a name.
            const bool none = asg.isEmpty() || asg == QStringLiteral("0");
            Chk_OwnSigWin->setChecked(!none);
            Edt_BsMng_AsgWin->setText(none ? text("ZKCSMCT_SEFMNYCHG_NONE") : asg);
        } else {
            // Sides count from 1 and the name list from 0, so side 2 is read from entry 1. A
            // result of 0 or less means no side and must not be used as an index; the text for
            // none is shown instead.
            const qint32 side = usercontest::sideOf(asg, qint32(rec.zkcsmct_gpnmlist.size()));
            Cbx_BsMng_AsgWin->addItem(side > 0 ? rec.zkcsmct_gpnmlist[side - 1] : text("ZKCSMCT_SEFMNYCHG_NONE"));
        }
    } else {
        CkBx_BsMng_PmtIjtMny->setChecked(false);
        Pnl_BsMng_OthSdMny->hide();
        halldlg::setEnabled({Lbl_BsMng_SfDtWin, Chk_OwnSigWin, Edt_BsMng_IJtMnyMin, Edt_BsMng_AsgWin, Cbx_BsMng_AsgWin},
                            true);
        Edt_BsMng_IJtMnyMin->setText(TKXGoUtils::to_splitMoneyStr(qint64(modelEnv_->rules.csmijt_min)));
        if (named) {
            Chk_OwnSigWin->setChecked(true);
            Edt_BsMng_AsgWin->clear();
        } else {
            // The sides come first and the entry for none last: with two sides, indexes 0 and 1
            // are the sides, 2 is none and the count is 3. dSnd_CmC_UpdIvt passes index and count
            // on to ivtAssignment, so this order is part of what is sent.
            Cbx_BsMng_AsgWin->addItems(rec.zkcsmct_gpnmlist);
            Cbx_BsMng_AsgWin->addItem(text("ZKCSMCT_SEFMNYCHG_NONE"));
            Cbx_BsMng_AsgWin->setCurrentIndex(0);
        }
    }
    // Has to follow the branches above, because it reads whether the box is checked.
    doSetBtn_CtMnyPg();
}

void TDlgCsmCntManage::presentRewards(const TKXZKCsmCntClrInfo& rec) {
    const qint32 kind = rec.zkcsmct_cttype;
    if (kind < 11 || kind > 16) return;
    // One sheet per kind, built on first use and kept: kind 11 uses slot 0 and kind 16 slot 5, and
    // the check above keeps other kinds out of the array. The reference lets the new sheet be
    // stored straight in its slot.
    TCsmRewardSheet*& sheet = TbSht_RwdIf[size_t(kind - 11)];
    if (!sheet) {
        sheet = new TCsmRewardSheet(kind, ctx(), PgCtrl_RwdIf, 520);
        sheet->setManagedNotes(true);
        PgCtrl_RwdIf->addWidget(sheet);
    }
    PgCtrl_RwdIf->setCurrentWidget(sheet);
    // These two members only point into the sheet now on display, so they have to be set again
    // whenever the sheet changes; otherwise the visibility set below would go to the label of
    // another kind.
    LstVw_RwdPrew = sheet->LstVw_RwdPrew;
    Lab_RwdFbd = sheet->Lab_RwdFbd;
    // The set count is held within 2 to 4 before it reaches the sheet: 0 becomes 2, 3 stays, 7
    // becomes 4.
    sheet->set_RwdInfo(rec.zkcsmct_chstype, qBound(2, rec.zkcsmct_setcount, 4), rec.zkcsmct_rwdmng);
    if (kind != 11 && kind != 16) Lab_RwdFbd->setVisible(rec.zkcsmct_rwdmng.Is_RwdRulVad);
}

void TDlgCsmCntManage::CkBx_BsMng_PmtIjtMnyClick() {
    Pnl_BsMng_OthSdMny->setVisible(CkBx_BsMng_PmtIjtMny->isChecked());
    doSetBtn_CtMnyPg();
}

// Terms can be set once, and only during registration. If the record already has them, box and
// button are both off; if not, the box can be used and the button is on only while it is checked.
// In later stages the button is hidden and the box disabled. Called after each change of the box
// and each time the page is filled.
void TDlgCsmCntManage::doSetBtn_CtMnyPg() {
    if (!sel_cntbsobj || !sel_cntclobj) return;
    if (sel_cntbsobj->get_CsmCtSStr_IsInRgs()) {
        SBtn_BsMng_IjtDoUpd->show();
        const bool fixed = sel_cntclobj->zkcsmct_pmtjnvnt;
        CkBx_BsMng_PmtIjtMny->setEnabled(!fixed);
        SBtn_BsMng_IjtDoUpd->setEnabled(!fixed && CkBx_BsMng_PmtIjtMny->isChecked());
        return;
    }
    SBtn_BsMng_IjtDoUpd->hide();
    SBtn_BsMng_IjtDoUpd->setEnabled(false);
    CkBx_BsMng_PmtIjtMny->setEnabled(false);
}

void TDlgCsmCntManage::dSnd_CmC_AddIvt() {
    SBtn_BsMng_Addivt->setEnabled(false);
    if (!haveRecord()) return;
    if (sel_cntbsobj->get_CsmCtSStr_IsOver()) {
        box(text("ZKCSMCT_MSG_SLCTOV"));
        return;
    }
    if (!sel_cntbsobj->get_CsmCtSStr_IsInRgs()) {
        box(text("ZKCSMCT_MSG_IVTINRGS"));
        return;
    }
    const TKXZKCsmCntEnv e = env();
    qint64 amount = 0;
    QString msg;
    // The parse comes first, so the rule check sees a valid amount only. A text that cannot be
    // parsed leaves msg empty, and the general failure text is shown. The button comes back on
    // here, because the user can correct the amount and try again.
    if (!TKXGoUtils::to_GetIntValBySplitMny(Edt_BsMng_Addivt->text(), amount) ||
        !TKXZKCsmCntFndMng::chk_IjtAdd_IsOk(amount, e, msg)) {
        box(msg.isEmpty() ? text("USGP_MNY_OPEFAIL") : msg);
        SBtn_BsMng_Addivt->setEnabled(true);
        return;
    }
    if (!TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(amount, e, msg)) {
        Show_SugBuyMnyDlg(msg, [this] { host_.buyMoney(); });
        return;
    }
    setWaiting();
    // The amount travels as plain decimal digits, without the grouping shown in the field. The
    // assigned winner is passed along as the record has it, since this request only adds money.
    if (!host_.sendAddIvt(sel_cntclobj->zkcsmct_seqid, QString::number(amount), sel_cntclobj->zkcsmct_owasgwin)) {
        setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
        SBtn_BsMng_Addivt->setEnabled(true);
    }
}

void TDlgCsmCntManage::dRec_CmC_AddIvt(const QString& cntid) {
    // The fund field belongs to the contest on display, so it is renewed only if the answer is for
    // that one. The amount goes back to 0 in any case, so that another press does not send the
    // same sum again.
    if (const TKXZKCsmCntClrInfo* rec = host_.record(cntid); rec && sel_cntbsobj && sel_cntbsobj->zkcnt_seqid == cntid)
        Edt_BsMng_SfIjt->setText(TKXGoUtils::to_splitMoneyStr(rec->zkcsmct_owusfund));
    Edt_BsMng_Addivt->setText(QStringLiteral("0"));
    setCtrlSk_Enb(true, text("USGP_MNY_OPEOK"));
    SBtn_BsMng_Addivt->setEnabled(true);
}

void TDlgCsmCntManage::dRec_CmC_AddIvtErr(qint32 errcode) {
    showError(errcode);
    // showError unlocks the content but knows nothing of this button, which was switched off on
    // its own when it was pressed.
    SBtn_BsMng_Addivt->setEnabled(true);
}

void TDlgCsmCntManage::dSnd_CmC_UpdIvt() {
    // The pressed terms button waits, not the add-money button the terms do not use.
    SBtn_BsMng_IjtDoUpd->setEnabled(false);
    if (!haveRecord()) return;
    // Shows the reason and switches the pressed button back on. It returns void, as the handler
    // does, so "return refuse(...)" tells the user and leaves in one statement.
    const auto refuse = [this](const QString& msg) {
        box(msg);
        SBtn_BsMng_IjtDoUpd->setEnabled(true);
    };
    if (sel_cntbsobj->get_CsmCtSStr_IsOver()) return refuse(text("ZKCSMCT_MSG_SLCTOV"));
    if (!sel_cntbsobj->get_CsmCtSStr_IsInRgs()) return refuse(text("ZKCSMCT_MSG_IVTINRGS"));
    const TKXZKCsmCntEnv e = env();
    qint64 least = 0;
    QString msg;
    // The amount is parsed as 64 bits but sent as qint32. The last test refuses what would not
    // fit: 3000000000 parses well, yet the conversion would give a different number. When no check
    // has supplied a message, the general failure text is shown.
    if (!TKXGoUtils::to_GetIntValBySplitMny(Edt_BsMng_IJtMnyMin->text(), least) ||
        !TKXZKCsmCntFndMng::chk_IjtReq_IsOk(least, e, msg) || least > std::numeric_limits<qint32>::max())
        return refuse(msg.isEmpty() ? text("USGP_MNY_OPEFAIL") : msg);
    const qint32 kind = sel_cntbsobj->zkcnt_type;
    const QString nick = Edt_BsMng_AsgWin->text().trimmed();
    // A nickname is needed only for kind 15 with the box checked. It was trimmed before, so blanks
    // alone count as empty.
    if (kind == 15 && Chk_OwnSigWin->isChecked() && nick.isEmpty())
        return refuse(e.fill("ZKCSMCT_MSG_ASWEMPT", {Lbl_BsMng_AsgWin->text()}));
    const QString assign = usercontest::ivtAssignment(kind, Chk_OwnSigWin->isChecked(), nick,
                                                      Cbx_BsMng_AsgWin->currentIndex(), Cbx_BsMng_AsgWin->count());
    setWaiting();
    if (!host_.sendUpdIvt(sel_cntclobj->zkcsmct_seqid, assign, qint32(least))) refuse(text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCntManage::dRec_CmC_UpdIvt(const QString& cntid) {
    const TKXZKCsmCntClrInfo* rec = host_.record(cntid);
    if (!rec) {
        setCtrlSk_Enb(true, text("USGP_CNT_SCRDATALOSE"));
        return;
    }
    doRefresh_SelCnt();
    // Decided after the refresh, because presenting the contest rewrites the status line. Kind 11
    // ends with an empty status and no message box; the other kinds get the usual confirmation.
    if (rec->zkcsmct_cttype == 11)
        setCtrlSk_Enb(true, QString());
    else
        showOk();
}
