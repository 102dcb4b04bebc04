#include "CDlgCsmCtIf.h"

#include "CsmCrtWizardLogic.h"
#include "TZKMDlgMnger.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using halldlg::make;

const QColor kRed(255, 0, 0);

// A read-only field beside its caption; the caption follows the field's visibility.
QLineEdit* shownField(QWidget* parent, QGridLayout* g, int row, int col, const char* name, const QString& caption) {
    QLabel* label = halldlg::makeLabel(parent, "", caption);
    g->addWidget(label, row, col);
    auto* e = make<QLineEdit>(parent, name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    g->addWidget(e, row, col + 1);
    label->setBuddy(e);
    return e;
}

void showField(QLineEdit* field, bool shown) {
    field->setVisible(shown);
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == field) label->setVisible(shown);
}

QTreeWidget* list(QWidget* parent, const char* name, const QStringList& captions) {
    auto* l = make<QTreeWidget>(parent, name);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(captions);
    return l;
}

TKXImgGdiBitBtn* button(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = halldlg::makeButton(parent, name, caption, ctx);
    b->setMinimumSize(96, 28);
    return b;
}

}  // namespace

// ---- the pages

TDlgCsmCtIfPages::TDlgCsmCtIfPages(qint32 kind, qint32 dlgtp, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                   TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfInterface(ctx, boxes), kind_(kind), dlgtp_(dlgtp), host_(host) {
    halldlg::setUpDialog(*this, "TDlgCsmCtIf", QSize(720, 560), ctx.fonts.SFT_BIG.font, true);
    setS_FixedContextSkin(ctx);
    setS_Title(text(usercontest::kindKey(kind).toLatin1().constData()));
    ini_AllCtrls();
    sel_Page(0);
}

TDlgCsmCtIfPages::~TDlgCsmCtIfPages() = default;

void TDlgCsmCtIfPages::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    auto* h = new QHBoxLayout(base);
    auto* left = make<QWidget>(base, "Pnl_LftBase");
    auto* lv = new QVBoxLayout(left);
    static const char* const pages[] = {"ZKCSMCT_UIF_BASE", "ZKCSMCT_UIF_FUND", "ZKCSMCT_UIF_USER",
                                        "ZKCSMCT_VTBINFO_CAP"};
    for (int i = 0; i < 4; ++i) {
        auto* b = make<TKXImgGdiBitBtn>(left, "");
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, ctx().pictures, ctx().fonts.SFT_BIG, false);
        b->setCaption(text(pages[i]));
        b->setMinimumSize(110, 34);
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { sel_Page(i); });
        SBtn_Lft[size_t(i)] = b;
        lv->addWidget(b);
    }
    auto* refresh = button(left, "SBtn_Lft_ReFresh", text("ZKCNT_PSOPE_DOREQ"), ctx());
    connect(refresh, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::doRefresh_SelCnt);
    lv->addWidget(refresh);
    SBtn_Lft_ToMng = button(left, "SBtn_Lft_ToMng", text("ZKCSMCT_MNGCAP"), ctx());
    connect(SBtn_Lft_ToMng, &TKXImgGdiBitBtn::OnClick, this, [this] { doMng_ShowMngPage(false); });
    SBtn_Lft_ToMng->setVisible(host_.isManager());
    lv->addWidget(SBtn_Lft_ToMng);
    lv->addStretch();
    h->addWidget(left);
    auto* right = new QVBoxLayout;
    Lbl_SysIf = make<QLabel>(base, "Lbl_SysIf");
    halldlg::setLabelStyle(Lbl_SysIf, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
    right->addWidget(Lbl_SysIf);
    PgCtrl_All = make<QStackedWidget>(base, "PgCtrl_All");
    setCsmPageGround(*PgCtrl_All);
    PgCtrl_All->addWidget(basePage());
    PgCtrl_All->addWidget(fundPage());
    PgCtrl_All->addWidget(userPage());
    PgCtrl_All->addWidget(pairPage());
    PgCtrl_All->addWidget(mngPage());
    right->addWidget(PgCtrl_All, 1);
    h->addLayout(right, 1);
}

QWidget* TDlgCsmCtIfPages::basePage() {
    auto* p = make<QWidget>(nullptr, "TbSht_1");
    auto* g = new QGridLayout(p);
    Edt_BsIf_CtNm = shownField(p, g, 0, 0, "Edt_BsIf_CtNm", text("ZKCNT_LVCLM_CNTNAME"));
    Edt_BsIf_OwUser = shownField(p, g, 0, 2, "Edt_BsIf_OwUser",
                                 text("ZKCSMCT_OWNUSER") + QStringLiteral(" ( ") + text("CAP_USNICK") +
                                     QStringLiteral(" )"));
    g->addWidget(halldlg::makeLabel(p, "Lbl_CntCrtTime_Cap", text("ZKCNT_PSOPE_CRTTM")), 1, 0);
    Lbl_CntCrtTime = halldlg::makeLabel(p, "Lbl_CntCrtTime", QString());
    halldlg::setLabelStyle(Lbl_CntCrtTime, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    g->addWidget(Lbl_CntCrtTime, 1, 1);
    Edt_BsIf_NowStage = shownField(p, g, 1, 2, "Edt_BsIf_NowStage", text("ZKCNT_NOWSTG_CAP"));
    static const char* const sets[] = {"Edt_BsIf_SetA", "Edt_BsIf_SetB", "Edt_BsIf_SetC", "Edt_BsIf_SetD"};
    static const char* const lmts[] = {"Edt_BsIf_UsLmtA", "Edt_BsIf_UsLmtB", "Edt_BsIf_UsLmtC", "Edt_BsIf_UsLmtD"};
    static const char* const btns[] = {"SBtn_BsIf_UsLmtA", "SBtn_BsIf_UsLmtB", "SBtn_BsIf_UsLmtC",
                                       "SBtn_BsIf_UsLmtD"};
    for (int s = 0; s < 4; ++s) {
        Edt_BsIf_Set[size_t(s)] = shownField(p, g, 2 + s, 0, sets[s],
                                             text(QStringLiteral("ZKCSMCT_GPCHGGP_%1").arg(s + 1).toLatin1()));
        Edt_BsIf_UsLmt[size_t(s)] = shownField(p, g, 2 + s, 2, lmts[s], text("ZKCSMCT_USRGSLMT_CAP"));
        SBtn_BsIf_UsLmt[size_t(s)] = button(p, btns[s], text("CAP_ClrInfo_N"), ctx());
        connect(SBtn_BsIf_UsLmt[size_t(s)], &TKXImgGdiBitBtn::OnClick, this, [this, s] { SBtn_BsIf_UsLmtClick(s); });
        g->addWidget(SBtn_BsIf_UsLmt[size_t(s)], 2 + s, 4);
    }
    Edt_BsIf_TmAll = shownField(p, g, 6, 0, "Edt_BsIf_TmAll", text("GAME_TIMEBASE"));
    Edt_BsIf_TmStep = shownField(p, g, 6, 2, "Edt_BsIf_TmStep", text("GAME_TIMESECST"));
    for (QLabel* label : p->findChildren<QLabel*>())
        if (label->buddy() == Edt_BsIf_TmStep) label->setObjectName(QStringLiteral("Lbl_BsIf_TmStep"));
    Edt_BsIf_TmSnd = shownField(p, g, 7, 0, "Edt_BsIf_TmSnd", text("GAME_TIMESECCTST"));
    Edt_BsIf_SOffOpe = shownField(p, g, 7, 2, "Edt_BsIf_SOffOpe", text("ZKCSMCT_STDRSTOPE"));
    g->addWidget(halldlg::makeLabel(p, "Lbl_BsIf_Note", text("ZKCNT_OPE_JSALLINFO")), 8, 0);
    Memo_BsIf_Note = make<QPlainTextEdit>(p, "Memo_BsIf_Note");
    Memo_BsIf_Note->setReadOnly(true);
    g->addWidget(Memo_BsIf_Note, 9, 0, 1, 5);
    g->addWidget(halldlg::makeLabel(p, "Lbl_BsIf_StgNote", text("ZKCNT_STGIF_CAP")), 10, 0);
    Memo_BsIf_StgNote = make<QPlainTextEdit>(p, "Memo_BsIf_StgNote");
    Memo_BsIf_StgNote->setReadOnly(true);
    Memo_BsIf_StgNote->setMaximumHeight(60);
    g->addWidget(Memo_BsIf_StgNote, 11, 0, 1, 5);
    auto* rgs = new QHBoxLayout;
    Cbx_BsIf_RgSet = make<QComboBox>(p, "Cbx_BsIf_RgSet");
    SBtn_BsIf_Rgs = button(p, "SBtn_BsIf_Rgs", text("USGP_CNT_JNCNTSEL"), ctx());
    connect(SBtn_BsIf_Rgs, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_BsIf_RgsClick);
    rgs->addStretch();
    rgs->addWidget(Cbx_BsIf_RgSet);
    rgs->addWidget(SBtn_BsIf_Rgs);
    g->addLayout(rgs, 12, 0, 1, 5);
    return p;
}

QWidget* TDlgCsmCtIfPages::fundPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_2");
    auto* g = new QGridLayout(p);
    Edt_FdIf_RgsFee = shownField(p, g, 0, 0, "Edt_BsIf_RgsMny", text("ZKCSMCT_USRGSMNY_CAP"));
    Edt_FdIf_OwFund = shownField(p, g, 0, 2, "Edt_FdIf_OwMny", text("ZKCSMCT_OWRGMNY_CAP"));
    Edt_FdIf_IJtMin = shownField(p, g, 1, 0, "Edt_FdIf_IJtMnyMin", text("ZKCSMCT_THDIJTMIN"));
    SBtn_FdIf_RwdClrIf = button(p, "SBtn_FdIf_RwdClrIf", text("ZKCSMCT_RWDCLRIF"), ctx());
    connect(SBtn_FdIf_RwdClrIf, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_FdIf_RwdClrIfClick);
    g->addWidget(SBtn_FdIf_RwdClrIf, 1, 3);
    LstVw_FdIf_Ijt = list(p, "LstVw_FdIf_Ijt", {text("CAP_USNICK"), text("MNY_COPPER"), text("ZKCSMCT_SEFMNYDRT")});
    g->addWidget(LstVw_FdIf_Ijt, 2, 0, 1, 4);
    Cbx_FdIf_IJtSet = make<QComboBox>(p, "Cbx_FdIf_IJtSet");
    g->addWidget(Cbx_FdIf_IJtSet, 3, 0, 1, 2);
    Edt_FdIf_IJtCut = make<TKXMoneyEdit>(p, "Edt_FdIf_IJtCut");
    halldlg::setDigitsOnly(Edt_FdIf_IJtCut, 0, true);
    Edt_FdIf_IJtCut->setMaxLength(11);
    connect(Edt_FdIf_IJtCut, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edt_FdIf_IJtCut); });
    g->addWidget(Edt_FdIf_IJtCut, 3, 2);
    SBtn_FdIf_IJtMny = button(p, "SBtn_FdIf_IJtMny", text("ZKCSMCT_JTADDMNY_CAP"), ctx());
    connect(SBtn_FdIf_IJtMny, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_FdIf_IJtMnyClick);
    g->addWidget(SBtn_FdIf_IJtMny, 3, 3);
    Lbl_FdIf_PmtIjt = make<QLabel>(p, "Lbl_FdIf_PmtIjt");
    halldlg::setLabelStyle(Lbl_FdIf_PmtIjt, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
    g->addWidget(Lbl_FdIf_PmtIjt, 4, 0, 1, 4);
    return p;
}

QWidget* TDlgCsmCtIfPages::userPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_3");
    auto* v = new QVBoxLayout(p);
    LstVw_UsIf = list(p, "LstVw_UsIf", {text("CAP_USNICK"), text("ZKCSMCT_USRGSLMT_CAP")});
    v->addWidget(LstVw_UsIf);
    return p;
}

QWidget* TDlgCsmCtIfPages::pairPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_4");
    auto* v = new QVBoxLayout(p);
    LstVw_VtbIf_Now = list(p, "LstVw_VtbIf_Now", {text("CAP_USNICK"), text("CAP_USNICK")});
    v->addWidget(LstVw_VtbIf_Now);
    return p;
}

void TDlgCsmCtIfPages::sel_Page(qint32 index) {
    if (index < 0 || index >= qint32(SBtn_Lft.size())) return;
    PgCtrl_All->setCurrentIndex(index);
    for (size_t i = 0; i < SBtn_Lft.size(); ++i) SBtn_Lft[i]->setDown(qint32(i) == index);
}

qint32 TDlgCsmCtIfPages::sideCount() const {
    return csmcnt_obj ? qBound(0, qint32(csmcnt_obj->zkcsmct_gpnmlist.size()), 4) : 0;
}

void TDlgCsmCtIfPages::setCtrlSk_Enb(bool enabled, const QString& status) {
    PgCtrl_All->setEnabled(enabled);
    Lbl_SysIf->setText(status);
}

void TDlgCsmCtIfPages::to_ShowCntClrInfo(TKXZKCsmCntClrInfo* cntobj) {
    csmcnt_obj = cntobj;
    cnt_seqid = cntobj ? cntobj->zkcsmct_seqid : QString();
    if (!cntobj) return;
    const TKXZKCsmCntEnv e = host_.env();
    TKXZKCsmCntClrOpe ope(*cntobj, e);
    const TKXZKCsmCntClrInfo& c = *cntobj;
    Edt_BsIf_CtNm->setText(c.zkcsmct_name);
    Edt_BsIf_OwUser->setText(c.zkcsmct_owusernick);
    const TKXZKContestInfo* base = e.base(c.zkcsmct_seqid);
    Lbl_CntCrtTime->setText(base ? base->zkcnt_bgdate + QStringLiteral(" ") + base->zkcnt_bgtime : QString());
    Edt_BsIf_NowStage->setText(ope.get_CsmCnt_StgClrStr());
    const qint32 sides = sideCount();
    for (qint32 s = 0; s < 4; ++s) {
        const bool used = s < sides || (s == 0 && sides == 0);
        Edt_BsIf_Set[size_t(s)]->setText(s < sides ? c.zkcsmct_gpnmlist[s] : QString());
        QString lmt;
        const qint32 mark = size_t(s) < c.zkcsmct_rrgslist.size() ? c.zkcsmct_rrgslist[size_t(s)].csmctrgs_mark : 0;
        ope.get_UsRgsLmt_ShowStr(mark, lmt);
        Edt_BsIf_UsLmt[size_t(s)]->setText(lmt);
        showField(Edt_BsIf_Set[size_t(s)], s < sides);
        showField(Edt_BsIf_UsLmt[size_t(s)], used);
        SBtn_BsIf_UsLmt[size_t(s)]->setVisible(used);
        SBtn_BsIf_UsLmt[size_t(s)]->setEnabled(mark != 0);
    }
    const bool byo = c.zkcsmct_chstype == 0 || c.zkcsmct_chstype == 4;
    const TKXZKCsmCntDftTmSet tm(ctx().lang);
    const TKXOrvanGmTmMng& clock = c.zkcsmct_tmrule;
    Edt_BsIf_TmAll->setText(tm.csmtm_all_str[size_t(TKXZKCsmCntDftTmSet::get_TmAllSelIdx(clock.tm_all))]);
    Edt_BsIf_TmStep->setText(byo ? tm.csmtm_snd_str[size_t(TKXZKCsmCntDftTmSet::get_SndSelIdx(clock.tm_scnd))]
                                 : tm.csmtm_stpsnd_str[size_t(TKXZKCsmCntDftTmSet::get_StpAdSndSelIdx(clock.tm_stp))]);
    if (QLabel* step = qobject_cast<QLabel*>(Edt_BsIf_TmStep->parentWidget()->findChild<QLabel*>(QStringLiteral("Lbl_BsIf_TmStep"))))
        step->setText(text(byo ? "GAME_TIMESECST" : "GAME_ONESTEPADSEC"));
    Edt_BsIf_TmSnd->setText(tm.csmtm_sct_str[size_t(TKXZKCsmCntDftTmSet::get_SctSelIdx(clock.tm_scount))]);
    showField(Edt_BsIf_TmSnd, byo);
    QString sOff;
    switch (c.zkcsmct_stdoffopk) {
    case 1: sOff = text("ZKCSMCT_STDRSTOPE_1"); break;
    case 2: sOff = text("ZKCSMCT_STDRSTOPE_2"); break;
    case 3: sOff = text("ZKCSMCT_STDRSTOPE_3"); break;
    default: break;
    }
    Edt_BsIf_SOffOpe->setText(sOff);
    Memo_BsIf_Note->setPlainText(c.zkcsmct_allnote);
    Memo_BsIf_StgNote->setPlainText(c.zkcsmct_stgnote);
    Cbx_BsIf_RgSet->clear();
    for (qint32 s = 0; s < sides; ++s) Cbx_BsIf_RgSet->addItem(c.zkcsmct_gpnmlist[s], s + 1);
    if (sides == 0) Cbx_BsIf_RgSet->addItem(c.zkcsmct_name, 0);
    showMngState();
    Edt_FdIf_RgsFee->setText(TKXGoUtils::to_splitMoneyStr(qint64(c.zkcsmct_rstfee)));
    Edt_FdIf_OwFund->setText(TKXGoUtils::to_splitMoneyStr(c.zkcsmct_owusfund));
    Edt_FdIf_IJtMin->setText(TKXGoUtils::to_splitMoneyStr(qint64(c.zkcsmct_injetmin)));
    LstVw_FdIf_Ijt->clear();
    for (const auto& [id, ijt] : c.zkcsmct_jnvtmap) {
        const qint32 side = usercontest::sideOf(ijt.csmctjvt_asgnwin, sides);
        LstVw_FdIf_Ijt->addTopLevelItem(new QTreeWidgetItem(
            {ijt.csmctjvt_usernick, TKXGoUtils::to_splitMoneyStr(qint64(ijt.csmctjvt_count)),
             side > 0 ? c.zkcsmct_gpnmlist[side - 1] : ijt.csmctjvt_asgnwin}));
    }
    Cbx_FdIf_IJtSet->clear();
    for (qint32 s = 0; s < sides; ++s) Cbx_FdIf_IJtSet->addItem(c.zkcsmct_gpnmlist[s], QString::number(s + 1));
    const bool canInvest = c.zkcsmct_pmtjnvnt && sides > 0;
    Lbl_FdIf_PmtIjt->setText(c.zkcsmct_pmtjnvnt ? QString() : text("ZKCSMCT_PMTTHDIJT_NO"));
    for (QWidget* w : {static_cast<QWidget*>(Cbx_FdIf_IJtSet), static_cast<QWidget*>(Edt_FdIf_IJtCut),
                       static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        w->setEnabled(canInvest);
    SBtn_FdIf_RwdClrIf->setVisible(kind_ != 16);
    LstVw_UsIf->clear();
    for (const auto& [id, user] : c.zkcsmct_usermap) {
        const qint32 side = usercontest::sideOf(user.csmctuser_appwhich, sides);
        LstVw_UsIf->addTopLevelItem(
            new QTreeWidgetItem({user.csmctuser_nick, side > 0 ? c.zkcsmct_gpnmlist[side - 1] : QString()}));
    }
    LstVw_VtbIf_Now->clear();
    for (const TKXZKCntUsVsTableInfo& row : c.zkcsmct_nowvtlist)
        LstVw_VtbIf_Now->addTopLevelItem(new QTreeWidgetItem({row.usvt_usnick_1, row.usvt_usnick_2}));
    PgCtrl_All->setEnabled(true);
}

void TDlgCsmCtIfPages::doRefresh_SelCnt() {
    if (cnt_seqid.isEmpty()) return;
    setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAREQ"));
    host_.refresh(cnt_seqid);
    to_ShowCntClrInfo(host_.record(cnt_seqid));
}

void TDlgCsmCtIfPages::SBtn_BsIf_RgsClick() {
    if (cnt_seqid.isEmpty() || Cbx_BsIf_RgSet->currentIndex() < 0) return;
    if (host_.doRgs(cnt_seqid, Cbx_BsIf_RgSet->currentData().toInt()))
        setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_FdIf_IJtMnyClick() {
    qint64 amount = 0;
    if (cnt_seqid.isEmpty() || Cbx_FdIf_IJtSet->currentIndex() < 0) return;
    if (!TKXGoUtils::to_GetIntValBySplitMny(Edt_FdIf_IJtCut->text(), amount) || amount <= 0) {
        Show_NPMsgDlg(ctx().lang.text(QStringLiteral("MSG_DATAEP_ERRIPT")).replace(QStringLiteral("%1%"),
                                                                                   text("MNY_COPPER")),
                      20);
        return;
    }
    if (host_.doIjt(cnt_seqid, Cbx_FdIf_IJtSet->currentData().toString(), amount))
        setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_FdIf_RwdClrIfClick() {
    if (!csmcnt_obj) return;
    std::unique_ptr<TDlgCmRwdIf> dlg = newCmRwdIf(kind_, ctx());
    if (!dlg) return;
    dlg->set_RwdInfo(csmcnt_obj->zkcsmct_chstype, sideCount(), &csmcnt_obj->zkcsmct_rwdmng);
    host_.showModal(*dlg);
}

void TDlgCsmCtIfPages::SBtn_BsIf_UsLmtClick(qint32 side) {
    if (!csmcnt_obj || size_t(side) >= csmcnt_obj->zkcsmct_rrgslist.size()) return;
    const TKXZKCsmCntRgsRstnInfo& r = csmcnt_obj->zkcsmct_rrgslist[size_t(side)];
    Show_NPMsgDlg(Edt_BsIf_UsLmt[size_t(side)]->text() + QStringLiteral(" : ") + r.csmctrgs_dsc.join(u'、'), 20);
}

void TDlgCsmCtIfPages::doRec_AppRgsCtOk() {
    to_ShowCntClrInfo(host_.record(cnt_seqid));
    Lbl_SysIf->setText(text("USGP_MNY_OPEOK"));
}

void TDlgCsmCtIfPages::doRec_AppRgsCtErr(qint32) {
    setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
}

void TDlgCsmCtIfPages::doRec_IjtCtOk(const QString& cntid, const QString&, const QString&, const QString&,
                                     const QString&) {
    if (cntid != cnt_seqid) return;
    to_ShowCntClrInfo(host_.record(cnt_seqid));
    Lbl_SysIf->setText(text("USGP_MNY_OPEOK"));
}

void TDlgCsmCtIfPages::doRec_IjtCtErr(const QString&, qint32) { setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL")); }

void TDlgCsmCtIfPages::doDel_CsmCtClrIf() {
    csmcnt_obj = nullptr;
    cnt_seqid.clear();
    close();
}

void TDlgCsmCtIfPages::closeEvent(QCloseEvent* event) {
    TDlgCsmCtIfInterface::closeEvent(event);
    if (!event->isAccepted() || closed_) return;
    closed_ = true;
    host_.dialogClosed(dlgtp_);
}

TDlgCsmCtIFGrpPsCheg::TDlgCsmCtIFGrpPsCheg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(14, DLGTP_CsmCtIf_Gpg, ctx, boxes, host) {}

std::unique_ptr<TDlgCsmCtIfInterface> newCsmCtIf(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                                 TDlgCsmCtIfHost& host) {
    if (kind == 14) return std::make_unique<TDlgCsmCtIFGrpPsCheg>(ctx, boxes, host);
    const qint32 dlgtp = get_CsmCntIfDlgTp(kind);
    if (dlgtp == 0) return nullptr;
    return std::make_unique<TDlgCsmCtIfPages>(kind, dlgtp, ctx, boxes, host);
}

// ---- reward details

TDlgCmRwdIf::TDlgCmRwdIf(qint32 kind, const TKXUiContext& ctx) : kind_(kind) {
    halldlg::setUpDialog(*this, "TDlgCmRwdIf", QSize(420, kind == 12 || kind == 15 ? 360 : 240),
                         ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("ZKCSMCT_CAP_FDRG"));
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Pnl_CtBase");
    setCsmPageGround(*ground);
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* g = new QGridLayout(ground);
    Lab_RwdFbd = make<QLabel>(Panel_SPF_ContBase, kind == 13 ? "Lab_Gdb_RwdFbd" : "Lab_RwdFbd");
    halldlg::setLabelStyle(Lab_RwdFbd, ctx.fonts.SFT_NORM.font, true, kRed);
    Lab_RwdFbd->setWordWrap(true);
    int row = 0;
    if (kind == 13) {
        Lab_Gdb_RwdIsGp = make<QLabel>(Panel_SPF_ContBase, "Lab_Gdb_RwdIsGp");
        halldlg::setLabelStyle(Lab_Gdb_RwdIsGp, ctx.fonts.SFT_NORM.font, true, kRed);
        g->addWidget(Lab_Gdb_RwdIsGp, row++, 0, 1, 2);
    }
    if (kind == 12 || kind == 15) {
        LstVw_RwdPrew = list(Panel_SPF_ContBase, "LstVw_RwdPrew", {ctx.text("ZKCSMCT_CAP_BONUS"), ctx.text("MNY_COPPER")});
        g->addWidget(LstVw_RwdPrew, row++, 0, 1, 2);
    } else {
        const int places = kind == 14 ? 4 : 2;
        for (int i = 0; i < places; ++i) {
            QString caption;
            if (kind == 14) caption = platform::fillPlaceholders(ctx.text("ZKCSMCT_CAP_RKGP"), {QStringLiteral(" %1 ").arg(i + 1)});
            else caption = ctx.text(i == 0 ? "ZKCSMCT_CAP_RW_1" : "ZKCSMCT_CAP_RW_2");
            Lbl_RwdMny[size_t(i)] = halldlg::makeLabel(Panel_SPF_ContBase, "", caption);
            Edt_RwdMny[size_t(i)] = make<QLineEdit>(Panel_SPF_ContBase, "");
            Edt_RwdMny[size_t(i)]->setObjectName(
                QStringLiteral("Edt_%1_RwdMny_%2").arg(kind == 14 ? "Gpg" : kind == 13 ? "Gdb" : "FQ").arg(i + 1));
            Edt_RwdMny[size_t(i)]->setReadOnly(true);
            Edt_RwdMny[size_t(i)]->setAlignment(Qt::AlignCenter);
            g->addWidget(Lbl_RwdMny[size_t(i)], row, 0);
            g->addWidget(Edt_RwdMny[size_t(i)], row++, 1);
        }
    }
    g->addWidget(Lab_RwdFbd, row++, 0, 1, 2);
    Btn_OK = button(Panel_SPF_ContBase, "Btn_OK", ctx.text("CAP_CLOSE"), ctx);
    Btn_OK->setFixedSize(96, 30);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, [this] { done(1); });
    g->addWidget(Btn_OK, row, 1, Qt::AlignRight);
    // Texts filled by set_RwdInfo.
    if (kind == 11) {
        Lab_RwdFbd->setText(ctx.text("ZKCSMCT_RWDFBD_PIT"));
        Lab_RwdFbd->hide();
    }
    lang_ = &ctx.lang;
}

void TDlgCmRwdIf::set_RwdInfo(qint32 chstp, qint32 gpcut, const TKXZKCsmCntRwdMng* rwdmng) {
    if (!rwdmng) return;
    const auto tr = [this](const char* key) { return lang_->text(QLatin1String(key)); };
    const auto rowText = [rwdmng](qint32 seq) {
        const auto found = rwdmng->Rwd_ListMap.find(seq);
        return found == rwdmng->Rwd_ListMap.end() ? QStringLiteral("0")
                                                  : TKXGoUtils::to_splitMoneyStr(qint64(found->second.rwd_cop));
    };
    if (kind_ == 11) Lab_RwdFbd->setVisible(rwdmng->Is_RwdRulVad);
    else if (!rwdmng->Is_RwdRulVad) Lab_RwdFbd->clear();
    else Lab_RwdFbd->setText(tr(chstp == 0 ? "ZKCSMCT_RWDFBD_GO" : chstp == 1 ? "ZKCSMCT_RWDFBD_CC" : "ZKCSMCT_RWDFBD_IC"));
    if (kind_ == 13) {
        const bool group = rwdmng->Is_RwdToGrpAll;
        Lab_Gdb_RwdIsGp->setText(tr(group ? "ZKCSMCT_CAP_RWGRP" : "ZKCSMCT_CAP_RWSGM"));
        Lbl_RwdMny[0]->setText(tr(group ? "ZKCSMCT_CAP_RWGP1" : "ZKCSMCT_CAP_RWSGM1"));
        Lbl_RwdMny[1]->setText(tr(group ? "ZKCSMCT_CAP_RWGP2" : "ZKCSMCT_CAP_RWSGM2"));
    }
    if (LstVw_RwdPrew) {
        LstVw_RwdPrew->clear();
        for (const auto& [seq, row] : rwdmng->Rwd_ListMap) {
            const QString entry = seq > 0 ? QString::number(seq)
                                          : platform::fillPlaceholders(tr("ZKCSMCT_FD_RDLOS"), {QString::number(-seq)});
            LstVw_RwdPrew->addTopLevelItem(new QTreeWidgetItem({entry, rowText(seq)}));
        }
        return;
    }
    const int places = kind_ == 14 ? (gpcut == 2 ? 2 : gpcut == 3 ? 3 : 4) : 2;
    for (int i = 0; i < 4; ++i) {
        if (!Edt_RwdMny[size_t(i)]) continue;
        const bool shown = i < places;
        Edt_RwdMny[size_t(i)]->setVisible(shown);
        Lbl_RwdMny[size_t(i)]->setVisible(shown);
        Edt_RwdMny[size_t(i)]->setText(rowText(i + 1));
    }
}

std::unique_ptr<TDlgCmRwdIf> newCmRwdIf(qint32 kind, const TKXUiContext& ctx) {
    switch (kind) {
    case 11: return std::make_unique<TDlgCmRwdIfFq>(ctx);
    case 12: return std::make_unique<TDlgCmRwdIfPdb>(ctx);
    case 13: return std::make_unique<TDlgCmRwdIfGdp>(ctx);
    case 14: return std::make_unique<TDlgCmRwdIfGpg>(ctx);
    case 15: return std::make_unique<TDlgCmRwdIfPrt>(ctx);
    default: return nullptr;
    }
}
