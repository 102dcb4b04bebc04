/*
 * Shows one user-created contest in a dialog of stacked pages (basics, funds, entrants, pairings,
 * management) whose make-up follows from a table of kinds 11 to 16. The constructor builds the
 * pages once; to_ShowCntClrInfo then fills them from a record that the dialog only points to, and
 * may run again for each refresh. The lists are filled from shown_, a copy taken by showLists,
 * while the buttons and texts mostly read the live record. Requests go out through the host, the
 * controls lock, and the matching doRec_ method later unlocks them and shows the outcome. Exports
 * take either the record or the rows as displayed, and reward details open in a small dialog of
 * their own.
 */
#include "CDlgCsmCtIf.h"

#include "CsmCrtWizardLogic.h"
#include "CsmRewardSheet.h"
#include "CsmVtbDialogParts.h"
#include "client/dlgfrms/TZKMDlgMnger.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"
#include "client/usercontest/TKXZKCsmCntExport.h"
#include "client/usercontest/TKXZKCsmCntFndMng.h"
#include "client/usercontest/TKXZKCsmCntRgsRstnOpe.h"
#include "client/usercontest/TLstvwToXLSUtil.h"
#include "client/usercontest/UserContestGameRows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "client/controls/CKXPlainLabel.h"

namespace {

using halldlg::make;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
// Indexed by side counted from 0. Four entries match the most sides a contest can show, see
// sideCount().
const QColor kSideColours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(128, 0, 128)};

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
    // The buddy link is how the caption is found again later, by showField and by the loops that
    // recolour or rename it; the label itself has no object name.
    label->setBuddy(e);
    return e;
}

// Works for fields made by shownField, whose label shares the field's parent. Calling setVisible
// on the field alone would leave its caption standing in the grid.
void showField(QLineEdit* field, bool shown) {
    field->setVisible(shown);
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == field) label->setVisible(shown);
}

// The box's own measure of its items reads the glyphs' ink, which leaves out
// the blank half of a closing full-width bracket: size it by the advance.
void fitToItems(QComboBox& box) {
    const QFontMetrics fm = box.fontMetrics();
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) widest = std::max(widest, fm.horizontalAdvance(box.itemText(i)));
    // The style adds room for the frame and the arrow around the text size. Asking it, instead of
    // adding fixed pixels, keeps the width right under other styles and font sizes.
    QStyleOptionComboBox opt;
    opt.initFrom(&box);
    box.setMinimumWidth(
        box.style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), &box).width());
}

TKXImgGdiBitBtn* button(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx) {
    auto* b = halldlg::makeButton(parent, name, caption, ctx);
    b->setMinimumSize(96, 28);
    return b;
}

}  // namespace

// ---- the kinds

const TDlgCsmCtIfKind* csmCtIfKind(qint32 kind) {
    using K = TDlgCsmCtIfKind;
    // One row per kind: how a side is chosen for registration, how an investment names its target,
    // where the pairings appear, and whether a pairing page that is merged into one list keeps its
    // button. The table is static, so the returned address stays valid for the whole run.
    static const K kinds[] = {
        {11, K::Rgs::Radio, K::Ijt::Fixed, K::Pairs::OnUsers, false},
        {12, K::Rgs::Radio, K::Ijt::Fixed, K::Pairs::Pages, true},
        {13, K::Rgs::Radio, K::Ijt::Fixed, K::Pairs::Merged, true},
        {14, K::Rgs::Combo, K::Ijt::Chooser, K::Pairs::Split, true},
        {15, K::Rgs::None, K::Ijt::Winner, K::Pairs::Pages, true},
        {16, K::Rgs::None, K::Ijt::None, K::Pairs::Merged, false},
    };
    for (const K& k : kinds)
        if (k.kind == kind) return &k;
    // An unlisted kind gives null. The constructor of the pages dereferences the answer without a
    // test, so it may be given only kinds from the table; newCsmCtIf keeps to that.
    return nullptr;
}

// Zero for a list that the kind does not have, whose model was not created.
qint32 TDlgCsmCtIfList::rows() const { return model ? model->rowCount() : 0; }

// ---- the pages

TDlgCsmCtIfPages::TDlgCsmCtIfPages(qint32 kind, qint32 dlgtp, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                   TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfInterface(ctx, boxes),
      kind_(*csmCtIfKind(kind)),
      dlgtp_(dlgtp),
      host_(host),
      env_(std::make_unique<const TKXZKCsmCntEnv>(host.env())) {
    halldlg::setUpDialog(*this, "TDlgCsmCtIf", QSize(760, 600), ctx.fonts.SFT_BIG.font, true);
    setS_FixedContextSkin(ctx);
    setS_Title(text("ZKCNT_INFOCAP") + QStringLiteral(" 【 ") +
               text(usercontest::kindKey(kind).toLatin1().constData()) + QStringLiteral(" 】"));
    // Needs kind_ and env_ already set, since the pages follow the one and the list models receive
    // the other. Only then can a page be selected, as sel_Page works on the stack and buttons made
    // here.
    ini_AllCtrls();
    sel_Page(0);
}

TDlgCsmCtIfPages::~TDlgCsmCtIfPages() = default;

// Returns only the view and its model; caption, sum line and manager controls stay null until the
// caller sets them. The model is a child of the view and is deleted with it.
TDlgCsmCtIfList TDlgCsmCtIfPages::newList(QWidget* parent, const char* name, TKXZKCsmCntListModel::Layout layout,
                                          int width) {
    TDlgCsmCtIfList l;
    l.view = make<QTableView>(parent, name);
    l.model = new TKXZKCsmCntListModel(layout, *env_, width, l.view);
    l.view->setModel(l.model);
    l.view->verticalHeader()->hide();
    l.view->setSelectionBehavior(QAbstractItemView::SelectRows);
    l.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l.view->horizontalHeader()->setStretchLastSection(true);
    const QList<int>& widths = l.model->columnWidths();
    for (int c = 0; c < widths.size(); ++c) l.view->setColumnWidth(c, widths[c]);
    // Kind 16's entrants keep the dialog's own order (own user first) from
    // the start and follow their own column clicks.
    if (layout == TKXZKCsmCntListModel::Layout::RgsUsLst_Plg)
        l.model->sortRows_Plg(comp_sort, comp_fq);
    else
        sortOnHeaderClick(l.view, l.view->horizontalHeader());
    return l;
}

// The number ope picks what doDtOut writes: 1 the entrants, 3 the current pairings, 4 the history
// or the merged list, 5 the investments. The button only opens the format menu.
TKXImgGdiBitBtn* TDlgCsmCtIfPages::exportButton(QWidget* parent, const char* name, qint32 ope) {
    auto* b = button(parent, name, text("DTT_OUT"), ctx());
    connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, b, ope] { SBtn_DtOutClick(ope, b); });
    return b;
}

void TDlgCsmCtIfPages::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    auto* h = new QHBoxLayout(base);
    auto* left = make<QWidget>(base, "Pnl_LftBase");
    auto* lv = new QVBoxLayout(left);
    // The position of a caption here is also the page's position in PgCtrl_All, so this list and
    // the addWidget calls further down have to keep the same order. For kind 12 it gives 0 basics,
    // 1 funds, 2 entrants, 3 current pairings and 4 history.
    std::vector<const char*> pages = {"ZKCSMCT_UIF_BASE", "ZKCSMCT_UIF_FUND", "ZKCSMCT_UIF_USER"};
    switch (kind_.pairs) {
    case TDlgCsmCtIfKind::Pairs::Pages:
        pages.insert(pages.end(), {"ZKCSMCT_VTBINFO_NOW", "ZKCSMCT_VTBINFO_HIS"});
        break;
    case TDlgCsmCtIfKind::Pairs::Split:
    case TDlgCsmCtIfKind::Pairs::Merged: pages.push_back("ZKCSMCT_VTBINFO_CAP"); break;
    case TDlgCsmCtIfKind::Pairs::OnUsers: break;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* b = make<TKXImgGdiBitBtn>(left, "");
        b->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, ctx().pictures, ctx().fonts.SFT_BIG, false);
        b->setCaption(text(pages[i]));
        b->setMinimumSize(110, 34);
        // The position is captured by value; a reference would refer to a loop variable that is
        // gone when the click comes.
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, i] { sel_Page(qint32(i)); });
        tsbtn_list.push_back(b);
        lv->addWidget(b);
    }
    // This hits kind 16: its pairing page and button both exist, so the numbering holds, but the
    // user is not offered the button. Kind 13 is merged too and keeps its button.
    if (!kind_.pairButton && kind_.pairs == TDlgCsmCtIfKind::Pairs::Merged) tsbtn_list.back()->hide();
    auto* refresh = button(left, "SBtn_Lft_ReFresh", text("ZKCNT_PSOPE_DOREQ"), ctx());
    connect(refresh, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::doRefresh_SelCnt);
    lv->addWidget(refresh);
    SBtn_Lft_ToMng = button(left, "SBtn_Lft_ToMng", text("ZKCSMCT_MNGCAP"), ctx());
    connect(SBtn_Lft_ToMng, &TKXImgGdiBitBtn::OnClick, this, [this] { doMng_ShowMngPage(false); });
    // Decided once, when the dialog is built. A change of the user's rights while it is open does
    // not show on this button.
    SBtn_Lft_ToMng->setVisible(host_.isManager());
    lv->addWidget(SBtn_Lft_ToMng);
    lv->addStretch();
    h->addWidget(left);
    auto* right = new QVBoxLayout;
    Lbl_SysIf = make<TKXPlainLabel>(base, "Lbl_SysIf");
    halldlg::setLabelStyle(Lbl_SysIf, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
    right->addWidget(Lbl_SysIf);
    PgCtrl_All = make<QStackedWidget>(base, "PgCtrl_All");
    setCsmPageGround(*PgCtrl_All);
    PgCtrl_All->addWidget(basePage());
    PgCtrl_All->addWidget(fundPage());
    PgCtrl_All->addWidget(userPage());
    switch (kind_.pairs) {
    case TDlgCsmCtIfKind::Pairs::Pages:
        PgCtrl_All->addWidget(pairPage(true, false));
        PgCtrl_All->addWidget(pairPage(false, true));
        break;
    case TDlgCsmCtIfKind::Pairs::Split: PgCtrl_All->addWidget(pairPage(true, true)); break;
    case TDlgCsmCtIfKind::Pairs::Merged: PgCtrl_All->addWidget(pairPage(false, true)); break;
    case TDlgCsmCtIfKind::Pairs::OnUsers: break;
    }
    // Added last, behind the pages that have buttons, so that it shifts none of their positions.
    // It has no button in tsbtn_list: it is at 3 for kind 11 and at 5 for kind 12.
    PgCtrl_All->addWidget(mngPage());
    right->addWidget(PgCtrl_All, 1);
    h->addLayout(right, 1);

    PMnu_DtOut = new QMenu(this);
    PMnu_DtOut->setObjectName(QStringLiteral("PMnu_DtOut"));
    MnuDt_ToXls = PMnu_DtOut->addAction(text("DTT_XLSF"), this, &TDlgCsmCtIfPages::MnuDt_ToXlsClick);
    MnuDt_ToXls->setObjectName(QStringLiteral("MnuDt_ToXls"));
    PMnu_DtOut->addSeparator()->setObjectName(QStringLiteral("N20"));
    MnuDt_ToTxt = PMnu_DtOut->addAction(text("DTT_TXTF"), this, &TDlgCsmCtIfPages::MnuDt_ToTxtClick);
    MnuDt_ToTxt->setObjectName(QStringLiteral("MnuDt_ToTxt"));
    // For the other kinds Pnl_WtInfoBase stays null, and that null is what later code tests to
    // choose between the waiting panel and the status line.
    if (kind_.kind != 16) return;
    // Kind 16 waits for an answer behind a panel over the locked content.
    Pnl_WtInfoBase = make<QFrame>(this, "Pnl_WtInfoBase");
    // The panel is a child of the dialog and not of the content panel, because disabling the
    // content disables its children as well.
    Pnl_WtInfoBase->setFrameShape(QFrame::Box);
    Pnl_WtInfoBase->setAutoFillBackground(true);
    Lbl_WtMsg = make<TKXPlainLabel>(Pnl_WtInfoBase, "Lbl_WtMsg");
    Lbl_WtMsg->setText(text("CAP_WAITMSG_DATAREQ"));
    halldlg::setLabelStyle(Lbl_WtMsg, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
    Lbl_WtMsg->setAlignment(Qt::AlignCenter);
    auto* wait = new QVBoxLayout(Pnl_WtInfoBase);
    wait->setContentsMargins(24, 16, 24, 16);
    wait->addWidget(Lbl_WtMsg);
    Pnl_WtInfoBase->hide();
}

// Does nothing for kinds without the panel, so callers need not test the kind. The content is
// disabled for exactly as long as the panel is shown.
void TDlgCsmCtIfPages::doSet_WaitPnlShowOrHid(bool doshow) {
    if (!Pnl_WtInfoBase) return;
    Panel_SPF_ContBase->setEnabled(!doshow);
    if (doshow) {
        Pnl_WtInfoBase->adjustSize();
        // The content's rectangle is converted to the dialog's coordinates, the ones the panel's
        // own geometry uses.
        const QRect area(Panel_SPF_ContBase->mapTo(this, QPoint(0, 0)), Panel_SPF_ContBase->size());
        const QSize size = Pnl_WtInfoBase->size().expandedTo(QSize(260, 0));
        // Centres the panel by going back half its size: a centre of (400, 300) and a size of 260
        // by 50 put the top left corner at (270, 275).
        Pnl_WtInfoBase->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
        // Brought to the front each time, since a sibling stacked above it would cover the
        // message.
        Pnl_WtInfoBase->raise();
    }
    Pnl_WtInfoBase->setVisible(doshow);
}

// Builds the page without data; showBase fills it and hides the rows that the record does not use.
// The page is made without a parent because adding it to the stacked widget hands over ownership.
QWidget* TDlgCsmCtIfPages::basePage() {
    auto* p = make<QWidget>(nullptr, "TbSht_1");
    auto* g = new QGridLayout(p);
    Edt_BsIf_CtNm = shownField(p, g, 0, 0, "Edt_BsIf_CtNm", text("ZKCNT_LVCLM_CNTNAME"));
    Img_ChsType = make<TKXPlainLabel>(p, "Img_ChsType");
    g->addWidget(Img_ChsType, 0, 4, Qt::AlignCenter);
    Edt_BsIf_OwUser =
        shownField(p, g, 0, 2, "Edt_BsIf_OwUser",
                   text("ZKCSMCT_OWNUSER") + QStringLiteral(" ( ") + text("CAP_USNICK") + QStringLiteral(" )"));
    g->addWidget(halldlg::makeLabel(p, "Lbl_CntCrtTime_Cap", text("ZKCNT_PSOPE_CRTTM")), 1, 0);
    Lbl_CntCrtTime = halldlg::makeLabel(p, "Lbl_CntCrtTime", QString());
    halldlg::setLabelStyle(Lbl_CntCrtTime, ctx().fonts.SFT_NORM.font, true, halldlg::kBlue);
    g->addWidget(Lbl_CntCrtTime, 1, 1);
    Edt_BsIf_NowStage = shownField(p, g, 1, 2, "Edt_BsIf_NowStage", text("ZKCNT_NOWSTG_CAP"));
    if (kind_.kind == 13) {
        // The manager validation state, for every user to see.
        Img_MngVd = make<TKXPlainLabel>(p, "Img_MngVd");
        Img_MngVd->hide();
        g->addWidget(Img_MngVd, 1, 4, Qt::AlignCenter);
    }
    static const char* const sets[] = {"Edt_BsIf_SetA", "Edt_BsIf_SetB", "Edt_BsIf_SetC", "Edt_BsIf_SetD"};
    static const char* const lmts[] = {"Edt_BsIf_UsLmtA", "Edt_BsIf_UsLmtB", "Edt_BsIf_UsLmtC", "Edt_BsIf_UsLmtD"};
    static const char* const btns[] = {"SBtn_BsIf_UsLmtA", "SBtn_BsIf_UsLmtB", "SBtn_BsIf_UsLmtC", "SBtn_BsIf_UsLmtD"};
    // Four rows are made for every kind, as the number of sides is known only with the record.
    // Kind 14 keeps the numbered caption on each row; the others replace the first two with
    // captions of their own.
    for (int s = 0; s < 4; ++s) {
        QString setCap = text(QStringLiteral("ZKCSMCT_GPCHGGP_%1").arg(s + 1).toLatin1());
        if (kind_.kind == 13 && s < 2)
            setCap = text(s == 0 ? "ZKCSMCT_DBSTNM_A" : "ZKCSMCT_DBSTNM_B");
        else if (kind_.kind != 14 && s < 2)
            setCap = text(s == 0 ? "ZKCSMCT_DBSTA_N" : "ZKCSMCT_DBSTB_N");
        Edt_BsIf_Set[size_t(s)] = shownField(p, g, 2 + s, 0, sets[s], setCap);
        Edt_BsIf_UsLmt[size_t(s)] = shownField(p, g, 2 + s, 2, lmts[s], text("ZKCSMCT_USRGSLMT_CAP"));
        // For kinds 11 and 12 this caption carries the side's colour, and showBase later replaces
        // its text with the side's name.
        if ((kind_.kind == 11 || kind_.kind == 12) && s < 2)
            for (QLabel* label : p->findChildren<QLabel*>())
                if (label->buddy() == Edt_BsIf_UsLmt[size_t(s)])
                    halldlg::setLabelStyle(label, ctx().fonts.SFT_NORM.font, true, kSideColours[s]);
        SBtn_BsIf_UsLmt[size_t(s)] = button(p, btns[s], text("CAP_ClrInfo_N"), ctx());
        connect(SBtn_BsIf_UsLmt[size_t(s)], &TKXImgGdiBitBtn::OnClick, this, [this, s] { SBtn_BsIf_UsLmtClick(s); });
        g->addWidget(SBtn_BsIf_UsLmt[size_t(s)], 2 + s, 4);
    }
    Edt_BsIf_TmAll = shownField(p, g, 6, 0, "Edt_BsIf_TmAll", text("GAME_TIMEBASE"));
    Edt_BsIf_TmStep = shownField(p, g, 6, 2, "Edt_BsIf_TmStep", text("GAME_TIMESECST"));
    // Gives the caption a name so that showBase can find it and change its wording between period
    // length and seconds per move.
    for (QLabel* label : p->findChildren<QLabel*>())
        if (label->buddy() == Edt_BsIf_TmStep) label->setObjectName(QStringLiteral("Lbl_BsIf_TmStep"));
    Edt_BsIf_TmSnd = shownField(p, g, 7, 0, "Edt_BsIf_TmSnd", text("GAME_TIMESECCTST"));
    Edt_BsIf_SOffOpe = shownField(p, g, 7, 2, "Edt_BsIf_SOffOpe", text("ZKCSMCT_STDRSTOPE"));
    if (kind_.kind == 11) {
        auto* note = make<TKXPlainLabel>(p, "Lbl_StdOffNote");
        halldlg::setLabelStyle(note, ctx().fonts.SFT_NORM.font, true, kGreen);
        note->setText(text("ZKCSMCT_MSG_STFNT_FQ"));
        g->addWidget(note, 7, 4);
    }
    Edt_BsIf_CtRdCut =
        shownField(p, g, 8, 0, "Edt_BsIf_CtRdCut", text(kind_.kind == 16 ? "ZKCSMCT_CAP_MXSTG" : "ZKCSMCT_PITRNDCUT"));
    // Kinds 15 and 16 show the number, under different captions. For the others the field exists
    // but is hidden, so showBase can set its text without testing the kind.
    showField(Edt_BsIf_CtRdCut, kind_.kind >= 15);
    if (kind_.kind == 16) {
        Lbl_UsRgsAdIf = make<TKXPlainLabel>(p, "Lbl_UsRgsAdIf");
        halldlg::setLabelStyle(Lbl_UsRgsAdIf, ctx().fonts.SFT_NORM.font, true, kRed);
        // The key that says what is asked: "ZKCSMCT_MNG_SPRGS" reads "registration stopped" in this dictionary.
        Lbl_UsRgsAdIf->setText(text("CAP_PLSATEN") + QStringLiteral(" : ") + text("ZKCSMCT_CAP_RGSADIF") +
                               QStringLiteral(" ! "));
        g->addWidget(Lbl_UsRgsAdIf, 8, 2, 1, 3);
    }
    if (kind_.kind == 13) {
        LbEdt_MaxNum = shownField(p, g, 8, 2, "LbEdt_MaxNum", text("ZKCSMCT_CAP_MAXGCT"));
        LbEdt_MaxNum->setStyleSheet(QStringLiteral("color: red;"));
    }
    g->addWidget(halldlg::makeLabel(p, "Lbl_BsIf_Note", text("ZKCNT_OPE_JSALLINFO")), 9, 0);
    auto* notes = new QHBoxLayout;
    Lbl_FullScrNote = make<TKXPlainLabel>(p, "Lbl_FullScrNote");
    Lbl_GONoJudge = make<TKXPlainLabel>(p, "Lbl_GONoJudge");
    for (auto [label, key] :
         {std::pair{Lbl_FullScrNote, "ZKCSMCT_CHSFULL_NOTE"}, std::pair{Lbl_GONoJudge, "GAME_NOTPMTORBIT"}}) {
        halldlg::setLabelStyle(label, ctx().fonts.SFT_NORM.font, true, kRed);
        label->setText(text(key));
        label->hide();
        notes->addWidget(label);
    }
    notes->addStretch();
    g->addLayout(notes, 9, 1, 1, 4);
    Memo_BsIf_Note = make<QPlainTextEdit>(p, "Memo_BsIf_Note");
    Memo_BsIf_Note->setReadOnly(true);
    g->addWidget(Memo_BsIf_Note, 10, 0, 1, 5);
    g->addWidget(halldlg::makeLabel(p, "Lbl_BsIf_StgNote", text("ZKCNT_STGIF_CAP")), 11, 0);
    Memo_BsIf_StgNote = make<QPlainTextEdit>(p, "Memo_BsIf_StgNote");
    Memo_BsIf_StgNote->setReadOnly(true);
    Memo_BsIf_StgNote->setMaximumHeight(60);
    g->addWidget(Memo_BsIf_StgNote, 12, 0, 1, 5);
    auto* rgs = new QHBoxLayout;
    rgs->addStretch();
    if (kind_.rgs == TDlgCsmCtIfKind::Rgs::Combo) {
        Cbx_BsIf_RgSet = make<QComboBox>(p, "Cbx_BsIf_RgSet");
        // The activated signal comes from a user's choice only, so showRegistration can fill and
        // preset the box without running this. Sides count from 1 in the record's checks: entry 0
        // asks about side 1.
        connect(Cbx_BsIf_RgSet, &QComboBox::activated, this, [this](int index) {
            if (csmcnt_obj) SBtn_BsIf_Rgs->setEnabled(TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).can_RgsCsmCt(index + 1));
        });
        rgs->addWidget(Cbx_BsIf_RgSet);
    } else if (kind_.rgs == TDlgCsmCtIfKind::Rgs::Radio) {
        for (size_t s = 0; s < RBtn_Rgs.size(); ++s) {
            RBtn_Rgs[s] = make<QRadioButton>(p, s == 0 ? "RBtn_Rgs_1" : "RBtn_Rgs_2");
            RBtn_Rgs[s]->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(kSideColours[s].name()));
            // Like activated above, clicked is not sent for setChecked, so presetting the button
            // in showRegistration leaves the register button alone.
            connect(RBtn_Rgs[s], &QRadioButton::clicked, this, [this, s] {
                if (csmcnt_obj)
                    SBtn_BsIf_Rgs->setEnabled(TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).can_RgsCsmCt(qint32(s) + 1));
            });
            rgs->addWidget(RBtn_Rgs[s]);
        }
    }
    SBtn_BsIf_Rgs = button(p, "SBtn_BsIf_Rgs", text("USGP_CNT_JNCNTSEL"), ctx());
    connect(SBtn_BsIf_Rgs, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_BsIf_RgsClick);
    rgs->addWidget(SBtn_BsIf_Rgs);
    if (kind_.kind == 16) {
        // The first of two ready buttons for the same action; the second stands on the entrants'
        // page. showReadyState updates both and takes this one being null as the sign of another
        // kind.
        SBtn_BsIf_RdyGm[0] = button(p, "SBtn_BsIf_RdyGm", text("GAME_CTGMRDY"), ctx());
        connect(SBtn_BsIf_RdyGm[0], &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::doSnd_GmRdyOrCnl);
        rgs->addWidget(SBtn_BsIf_RdyGm[0]);
    }
    g->addLayout(rgs, 13, 0, 1, 5);
    return p;
}

// Builds the fee fields on top, then the investment panel Pnl_TshBs_22, which showFunds shows or
// hides as a whole. The kind decides whether an investor types a winner's name or picks a side,
// and whether there are one or two lists.
QWidget* TDlgCsmCtIfPages::fundPage() {
    using K = TDlgCsmCtIfKind;
    auto* p = make<QWidget>(nullptr, "TbSht_2");
    auto* v = new QVBoxLayout(p);
    auto* top = new QGridLayout;
    v->addLayout(top);
    Edt_FdIf_RgsFee = shownField(p, top, 0, 0, "Edt_BsIf_RgsMny", text("ZKCSMCT_USRGSMNY_CAP"));
    Edt_FdIf_OwFund = shownField(p, top, 0, 2, "Edt_FdIf_OwMny", text("ZKCSMCT_OWRGMNY_CAP"));
    SBtn_FdIf_RwdClrIf =
        button(p, "SBtn_FdIf_RwdClrIf", text(kind_.kind == 11 ? "ZKCSMCT_CAP_FDRG" : "ZKCSMCT_RWDCLRIF"), ctx());
    connect(SBtn_FdIf_RwdClrIf, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_FdIf_RwdClrIfClick);
    // Kind 16 shows its rewards in a sheet at the foot of this page, and newCmRwdIf has no dialog
    // for it, so the button is hidden there.
    SBtn_FdIf_RwdClrIf->setVisible(kind_.kind != 16);
    top->addWidget(SBtn_FdIf_RwdClrIf, 0, 4);
    if (kind_.kind != 16) {
        // The bet button has no action and stays disabled.
        SBtn_FdIf_Bet = button(p, "SBtn_FdIf_Bet", text("ZKCSMCT_BETCNT_CAP"), ctx());
        SBtn_FdIf_Bet->setEnabled(false);
        top->addWidget(SBtn_FdIf_Bet, 1, 4);
    }
    Lbl_FdIf_PmtIjt = make<TKXPlainLabel>(p, "Lbl_FdIf_PmtIjt");
    halldlg::setLabelStyle(Lbl_FdIf_PmtIjt, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
    v->addWidget(Lbl_FdIf_PmtIjt);
    Pnl_TshBs_22 = make<QWidget>(p, "Pnl_TshBs_22");
    v->addWidget(Pnl_TshBs_22, 1);
    auto* g = new QGridLayout(Pnl_TshBs_22);
    // The text has a place for an argument, which is cut out here because the value stands in the
    // field beside it.
    Edt_FdIf_OwDtWin = shownField(Pnl_TshBs_22, g, 0, 0, "Edt_FdIf_OwDtWin",
                                  text("ZKCSMCT_OWRGMNYDT_CAP").remove(QStringLiteral("%1%")) + QStringLiteral(" : "));
    Edt_FdIf_IJtMin = shownField(Pnl_TshBs_22, g, 0, 2, "Edt_FdIf_IJtMnyMin", text("ZKCSMCT_THDIJTMIN"));
    auto* invest = new QHBoxLayout;
    // Exactly one of the two inputs is made, and the other pointer stays null. Later code tests
    // that pointer to tell a typed winner from a picked side.
    if (kind_.ijt == K::Ijt::Winner) {
        invest->addWidget(halldlg::makeLabel(Pnl_TshBs_22, "Lbl_FdIf_SelfDtWin", text("ZKCSMCT_SEFMNYUSID")));
        Edt_FdIf_SelfDtWin = make<QLineEdit>(Pnl_TshBs_22, "Edt_FdIf_SelfDtWin");
        Edt_FdIf_SelfDtWin->setMaxLength(32);
        invest->addWidget(Edt_FdIf_SelfDtWin);
    } else {
        Cbx_FdIf_IJtSet = make<QComboBox>(Pnl_TshBs_22, "CBx_FdIf_IjtSet");
        invest->addWidget(Cbx_FdIf_IJtSet);
    }
    invest->addWidget(
        halldlg::makeLabel(Pnl_TshBs_22, "Lbl_FdIf_IJtCut",
                           text(kind_.ijt == K::Ijt::Winner ? "ZKCSMCT_JTMNYCUT_CAP" : "USGP_MNY_COUNT")));
    Edt_FdIf_IJtCut = make<TKXMoneyEdit>(Pnl_TshBs_22, "Edt_FdIf_IJtCut");
    halldlg::setDigitsOnly(Edt_FdIf_IJtCut, 0, true);
    Edt_FdIf_IJtCut->setMaxLength(11);
    // textEdited is sent for the user's typing and not for setText, so resetting the field to 0
    // from code does not come back through this handler.
    connect(Edt_FdIf_IJtCut, &QLineEdit::textEdited, this, [this] { TKXGoUtils::LbEdt_ValChange(Edt_FdIf_IJtCut); });
    invest->addWidget(Edt_FdIf_IJtCut);
    SBtn_FdIf_IJtMny = button(Pnl_TshBs_22, "SBtn_FdIf_IJtMny", text("ZKCSMCT_JTADDMNY_CAP"), ctx());
    connect(SBtn_FdIf_IJtMny, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::SBtn_FdIf_IJtMnyClick);
    invest->addWidget(SBtn_FdIf_IJtMny);
    g->addLayout(invest, 1, 0, 1, 4);
    const qint32 lists = kind_.ijt == K::Ijt::Winner ? 1 : 2;
    static const char* const names[] = {"LstVw_FdIf_IjtIfSetA", "LstVw_FdIf_IjtIfSetB"};
    for (qint32 i = 0; i < lists; ++i) {
        TDlgCsmCtIfList& l = LstVw_FdIf_IjtIfSet[size_t(i)];
        auto* box = new QVBoxLayout;
        if (kind_.ijt == K::Ijt::Chooser) {
            CBx_FdIf_IjtIfSet[size_t(i)] =
                make<QComboBox>(Pnl_TshBs_22, i == 0 ? "CBx_FdIf_IjtIfSetA" : "CBx_FdIf_IjtIfSetB");
            // Setting an entry from code sends this signal too. The flag lets showFunds refill the
            // boxes without filling each list several times on the way.
            connect(CBx_FdIf_IjtIfSet[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i](int index) {
                if (isdo_cbxijtsh) to_ShowJtMnyList_CbxSel(index, i);
            });
            box->addWidget(CBx_FdIf_IjtIfSet[size_t(i)]);
        } else {
            l.caption = make<TKXPlainLabel>(Pnl_TshBs_22, i == 0 ? "Lbl_FdIf_IjtIfSetA" : "Lbl_FdIf_IjtIfSetB");
            halldlg::setLabelStyle(l.caption, ctx().fonts.SFT_NORM.font, true,
                                   i == 0 ? halldlg::kMaroon : halldlg::kBlue);
            box->addWidget(l.caption);
        }
        const TDlgCsmCtIfList made =
            newList(Pnl_TshBs_22, lists == 1 ? "LstVw_FdIf_IjtIf" : names[i],
                    lists == 1 ? TKXZKCsmCntListModel::Layout::CsmJitMny_RDT : TKXZKCsmCntListModel::Layout::CsmJitMny,
                    lists == 1 ? 560 : 240);
        // Only view and model are taken over. Assigning the whole struct would wipe the caption
        // already stored in l above.
        l.view = made.view;
        l.model = made.model;
        box->addWidget(l.view, 1);
        l.sum = make<TKXPlainLabel>(Pnl_TshBs_22, i == 0 ? "Lbl_JtMnySum_A" : "Lbl_JtMnySum_B");
        halldlg::setLabelStyle(l.sum, ctx().fonts.SFT_NORM.font, true, i == 0 ? halldlg::kMaroon : halldlg::kBlue);
        box->addWidget(l.sum);
        // Two lists take grid columns 0 to 1 and 2 to 3; a single list spans all four.
        g->addLayout(box, 2, i * 2, 1, lists == 1 ? 4 : 2);
    }
    g->setRowStretch(2, 1);
    auto* out = new QHBoxLayout;
    out->addStretch();
    out->addWidget(exportButton(Pnl_TshBs_22, "SBtn_DtOut_IjtIf", 5));
    g->addLayout(out, 3, 0, 1, 4);
    if (kind_.kind == 16) {
        // The league's reward per stage reached.
        auto* cap = halldlg::makeLabel(p, "Lbl_RwdIfCap", text("ZKCSMCT_CAP_FDRG"));
        halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        v->addWidget(cap);
        Sheet_RwdIf = new TCsmRewardSheet(16, ctx(), p, 560);
        v->addWidget(Sheet_RwdIf, 1);
        auto* note = make<TKXPlainLabel>(p, "Lab_RwdNote");
        halldlg::setLabelStyle(note, ctx().fonts.SFT_NORM.font, false, halldlg::kBlue);
        note->setWordWrap(true);
        note->setText(QStringLiteral("    ") + env_->fill("ZKCSMCT_CAP_PGRWN", {text("ZKCSMCT_CAP_PGSTG")}));
        v->addWidget(note);
    }
    return p;
}

// Builds one entrant list per side for kinds 11 to 14, and a single list of everybody for 15 and
// 16. Kind 14 gets four lists at once, and showLists hides those without a side.
QWidget* TDlgCsmCtIfPages::userPage() {
    auto* p = make<QWidget>(nullptr, "TbSht_3");
    auto* v = new QVBoxLayout(p);
    auto* g = new QGridLayout;
    v->addLayout(g, 1);
    static const char* const names[] = {"LstVw_UsIf_RgsLstA", "LstVw_UsIf_RgsLstB", "LstVw_UsIf_RgsLstC",
                                        "LstVw_UsIf_RgsLstD"};
    static const char* const caps[] = {"Lbl_UsIf_RgsLstA", "Lbl_UsIf_RgsLstB", "Lbl_UsIf_RgsLstC", "Lbl_UsIf_RgsLstD"};
    const bool sides = kind_.kind <= 14;
    const qint32 lists = kind_.kind == 14 ? 4 : sides ? 2 : 1;
    const auto layout = kind_.kind == 15   ? TKXZKCsmCntListModel::Layout::RgsUsLst_Prt
                        : kind_.kind == 16 ? TKXZKCsmCntListModel::Layout::RgsUsLst_Plg
                                           : TKXZKCsmCntListModel::Layout::RgsUsLst;
    for (qint32 i = 0; i < lists; ++i) {
        TDlgCsmCtIfList& l = LstVw_UsIf_RgsLst[size_t(i)];
        // The whole struct is replaced here, so the caption has to be set afterwards.
        l = newList(p, sides ? names[i] : "LstVw_UsIf_RgsLst", layout, sides ? 270 : 560);
        if (kind_.kind == 16)
            connect(l.view->horizontalHeader(), &QHeaderView::sectionClicked, this,
                    &TDlgCsmCtIfPages::LstVw_UsIf_RgsLstColumnClick);
        l.caption = make<TKXPlainLabel>(p, sides ? caps[i] : "Lbl_UsTotal");
        halldlg::setLabelStyle(l.caption, ctx().fonts.SFT_NORM.font, true, sides ? kSideColours[i] : halldlg::kMaroon);
        auto* box = new QVBoxLayout;
        box->addWidget(l.caption);
        box->addWidget(l.view, 1);
        // Two lists to a row: the third list, i = 2, lands in row 1, column 0. A lone list covers
        // both columns.
        g->addLayout(box, i / 2, i % 2, 1, lists == 1 ? 2 : 1);
    }
    if (kind_.kind == 12) {
        auto* note = make<TKXPlainLabel>(p, "Lbl_UsSeqNote");
        halldlg::setLabelStyle(note, ctx().fonts.SFT_NORM.font, true, kRed);
        note->setText(text("ZKCNT_MSG_USSEQNT"));
        v->addWidget(note);
    }
    if (kind_.kind == 14) {
        SLbl_SetOrder = make<TKXPlainLabel>(p, "SLbl_SetOrder");
        halldlg::setLabelStyle(SLbl_SetOrder, ctx().fonts.SFT_NORM.font, true, kRed);
        SLbl_SetOrder->setWordWrap(true);
        v->addWidget(SLbl_SetOrder);
    }
    // Kind 11 has no pairing page, so its pairings go below the entrants. It returns before the
    // entrants' export row and has on this page only the export that addPairControls adds.
    if (kind_.pairs == TDlgCsmCtIfKind::Pairs::OnUsers) {
        auto* cap = halldlg::makeLabel(p, "Lbl_UsIf_VtbIf", text("ZKCSMCT_VTBINFO_CAP"));
        halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        v->addWidget(cap);
        LstVw_VtbIf_His = newList(p, "LstVw_VtbIf", TKXZKCsmCntListModel::Layout::VtbIfLst, 560);
        v->addWidget(LstVw_VtbIf_His.view, 1);
        Lbl_CtResult = make<TKXPlainLabel>(p, "SLbl_CtResult");
        halldlg::setLabelStyle(Lbl_CtResult, ctx().fonts.SFT_NORM.font, true, kRed);
        v->addWidget(Lbl_CtResult);
        addPairControls(p, v, LstVw_VtbIf_His);
        return p;
    }
    if (kind_.kind == 16) {
        Lbl_GTmLstNt = make<TKXPlainLabel>(p, "Lbl_GTmLstNt");
        halldlg::setLabelStyle(Lbl_GTmLstNt, ctx().fonts.SFT_NORM.font, true, kRed);
        Lbl_GTmLstNt->setWordWrap(true);
        v->addWidget(Lbl_GTmLstNt);
    }
    auto* out = new QHBoxLayout;
    if (kind_.kind == 16) {
        Lbl_DwTsNt = make<TKXPlainLabel>(p, "Lbl_DwTsNt");
        halldlg::setLabelStyle(Lbl_DwTsNt, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        out->addWidget(Lbl_DwTsNt);
        SBtn_BsIf_RdyGm[1] = button(p, "SBtn_BsIf_RdyGm2", text("GAME_CTGMRDY"), ctx());
        connect(SBtn_BsIf_RdyGm[1], &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtIfPages::doSnd_GmRdyOrCnl);
        out->addWidget(SBtn_BsIf_RdyGm[1]);
    }
    out->addStretch();
    out->addWidget(exportButton(p, "SBtn_DtOut_RgsUs", 1));
    v->addLayout(out);
    return p;
}

// The managers' select-all box and room deletion under a pairing list, and
// the list's export button.
void TDlgCsmCtIfPages::addPairControls(QWidget* parent, QBoxLayout* into, TDlgCsmCtIfList& list) {
    // Told apart by address, so the argument has to be one of the two member lists. The handlers
    // below also keep a reference to it that outlives this call; a local list would leave them
    // dangling.
    const bool now = &list == &LstVw_VtbIf_Now;
    auto* row = new QHBoxLayout;
    list.selAll = make<QCheckBox>(parent, now ? "ChkBx_GmVtSelAll_Nw" : "ChkBx_GmVtSelAll");
    list.selAll->setText(text("CAP_SELALL"));
    connect(list.selAll, &QCheckBox::toggled, this, [&list](bool on) { list.model->VtbLstVw_DoSelAllOrNot(on); });
    row->addWidget(list.selAll);
    list.delRoom = button(parent, now ? "SBtn_RmDel_Nw" : "SBtn_DelRoom", text("CAP_RMNOSV"), ctx());
    connect(list.delRoom, &TKXImgGdiBitBtn::OnClick, this, [this, &list] { doSnd_Mng_RmDel(list); });
    row->addWidget(list.delRoom);
    const bool manager = host_.isManager();
    list.selAll->setVisible(manager);
    list.delRoom->setVisible(manager);
    // The tick marks in the rows follow the same right as the two controls, so a user who is no
    // manager sees neither.
    list.model->VtbLstVw_DoIsCheckShow(manager);
    row->addStretch();
    row->addWidget(exportButton(parent, now ? "SBtn_DtOut_NowVtb" : "SBtn_DtOut_HisVtb", now ? 3 : 4));
    into->addLayout(row);
}

// Serves three layouts: current only or history only for kinds 12 and 15, both on one page for
// kind 14, and the merged list for 13 and 16, made as the history with no current list beside it.
// That missing current list is what showLists and doDtOut test to recognise merging.
QWidget* TDlgCsmCtIfPages::pairPage(bool now, bool his) {
    auto* p = make<QWidget>(nullptr, now && !his                                    ? "TbSht_4"
                                     : kind_.pairs == TDlgCsmCtIfKind::Pairs::Pages ? "TbSht_5"
                                                                                    : "TbSht_4");
    auto* v = new QVBoxLayout(p);
    const auto layout =
        kind_.kind == 16 ? TKXZKCsmCntListModel::Layout::VtbIfLst_Plg : TKXZKCsmCntListModel::Layout::VtbIfLst;
    if (now) {
        auto* cap = halldlg::makeLabel(p, "Lbl_VtbIf_Now", text("ZKCSMCT_VTBINFO_NOW"));
        halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        v->addWidget(cap);
        LstVw_VtbIf_Now = newList(p, "LstVw_VtbIf_Now", layout, 560);
        v->addWidget(LstVw_VtbIf_Now.view, 1);
        addPairControls(p, v, LstVw_VtbIf_Now);
    }
    if (his) {
        const bool merged = kind_.pairs == TDlgCsmCtIfKind::Pairs::Merged;
        auto* cap =
            halldlg::makeLabel(p, "Lbl_VtbIf_His", text(merged ? "ZKCSMCT_VTBINFO_CAP" : "ZKCSMCT_VTBINFO_HIS"));
        halldlg::setLabelStyle(cap, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
        v->addWidget(cap);
        LstVw_VtbIf_His = newList(p, merged ? "LstVw_VtbIf" : "LstVw_VtbIf_His", layout, 560);
        v->addWidget(LstVw_VtbIf_His.view, 1);
        if (kind_.kind == 12) {
            auto* heading = make<TKXPlainLabel>(p, "SLbl_CtResult");
            halldlg::setLabelStyle(heading, ctx().fonts.SFT_NORM.font, true, halldlg::kMaroon);
            heading->setText(QStringLiteral("最终结果信息"));
            v->addWidget(heading);
        }
        Lbl_CtResult = make<TKXPlainLabel>(p, kind_.kind == 12 ? "Lbl_CtResult" : "SLbl_CtResult");
        halldlg::setLabelStyle(Lbl_CtResult, ctx().fonts.SFT_NORM.font, true, kRed);
        Lbl_CtResult->setWordWrap(true);
        v->addWidget(Lbl_CtResult);
        addPairControls(p, v, LstVw_VtbIf_His);
    }
    return p;
}

// A position out of range changes nothing. Otherwise the page and the pressed look of the buttons
// change together; doRefresh_SelCnt relies on that look to learn which page is open.
void TDlgCsmCtIfPages::sel_Page(qint32 index) {
    if (index < 0 || index >= pageCount()) return;
    PgCtrl_All->setCurrentIndex(index);
    for (size_t i = 0; i < tsbtn_list.size(); ++i) tsbtn_list[i]->setDown(qint32(i) == index);
}

qint32 TDlgCsmCtIfPages::sideCount() const {
    // Limited to four because the fields, buttons and lists per side are arrays of four: five
    // names in the record count as 4, and no record counts as 0.
    return csmcnt_obj ? qBound(0, qint32(csmcnt_obj->zkcsmct_gpnmlist.size()), 4) : 0;
}

// The side number to send with a registration, counted from 1; 0 says that the kind has no sides.
// A combo box without a choice would give 0 as well, which SBtn_BsIf_RgsClick rules out first.
qint32 TDlgCsmCtIfPages::rgsSide() const {
    switch (kind_.rgs) {
    case TDlgCsmCtIfKind::Rgs::Combo: return Cbx_BsIf_RgSet->currentIndex() + 1;
    case TDlgCsmCtIfKind::Rgs::Radio: return RBtn_Rgs[1]->isChecked() ? 2 : 1;
    case TDlgCsmCtIfKind::Rgs::None: break;
    }
    return 0;
}

// Locks the dialog while an answer is awaited and unlocks it after. With the waiting panel the
// status text is written only on unlocking, since the panel carries its own message meanwhile;
// other kinds disable the pages but leave the buttons on the left usable.
void TDlgCsmCtIfPages::setCtrlSk_Enb(bool enabled, const QString& status) {
    if (Pnl_WtInfoBase) {
        doSet_WaitPnlShowOrHid(!enabled);
        if (enabled) Lbl_SysIf->setText(status);
        return;
    }
    PgCtrl_All->setEnabled(enabled);
    Lbl_SysIf->setText(status);
}

void TDlgCsmCtIfPages::to_ShowCntClrInfo(TKXZKCsmCntClrInfo* cntobj) {
    // The dialog keeps the address and does not delete the record. Whoever removes the record has
    // to call doDel_CsmCtClrIf, or later clicks would read freed memory.
    csmcnt_obj = cntobj;
    cnt_seqid = cntobj ? cntobj->zkcsmct_seqid : QString();
    // Null means that there is nothing to show, and the dialog closes itself.
    if (!cntobj) {
        close();
        return;
    }
    Lbl_SysIf->clear();
    if (SBtn_FdIf_Bet) SBtn_FdIf_Bet->setEnabled(false);
    // The order matters for the funds and the lists: showFunds sets the side choosers first, and
    // showLists then takes the copy in shown_ and fills each investment list by its chooser's
    // position.
    showBase();
    showRegistration();
    showFunds();
    showLists();
    showMngState();
    showReadyState();
    PgCtrl_All->setEnabled(true);
    for (TKXImgGdiBitBtn* b : tsbtn_list) b->setEnabled(true);
    // Each showing starts on the first page; doRefresh_SelCnt goes back to the former page
    // afterwards.
    sel_Page(0);
    if (kind_.kind != 16) return;
    // A league opens where its user works: managers on their page, a
    // playing entrant on the entrants.
    if (host_.isManager()) {
        doMng_ShowMngPage(false);
        return;
    }
    // Being an entrant is looked up by user id in the record's map, and without a known own user
    // the answer is no. Position 2 is the entrants' page for every kind.
    const bool entrant = env_->self && cntobj->zkcsmct_usermap.count(env_->self->user_id) > 0;
    if (entrant && TKXZKCsmCntClrOpe(*cntobj, *env_).Is_InGmingStg()) sel_Page(2);
}

void TDlgCsmCtIfPages::showBase() {
    const TKXZKCsmCntClrInfo& c = *csmcnt_obj;
    TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    QString kindText = text(usercontest::kindKey(kind_.kind).toLatin1().constData());
    // Kind 11 is named by its number of rounds: 3 and 5 have captions of their own, and any other
    // number takes the caption for 7.
    if (kind_.kind == 11)
        kindText = text(c.zkcsmct_rndcount == 3   ? "ZKCSMCT_TP_PSFANQI_3"
                        : c.zkcsmct_rndcount == 5 ? "ZKCSMCT_TP_PSFANQI_5"
                                                  : "ZKCSMCT_TP_PSFANQI_7");
    // Can be null when the base record is not held, so each use below tests it and shows an empty
    // text or hides the note instead.
    const TKXZKContestInfo* base = env_->base(c.zkcsmct_seqid);
    // Go on a small board says so.
    QString board;
    if (base && c.zkcsmct_chstype == kChessTypeGo && (base->zkcnt_go_road == 13 || base->zkcnt_go_road == 9))
        board = QStringLiteral(" 『 ") + text(base->zkcnt_go_road == 13 ? "GAME_ROAD_13" : "GAME_ROAD_9") +
                QStringLiteral(" 』");
    const QString suffix = QStringLiteral(" 『 ") + kindText + QStringLiteral(" 』 『 ") +
                           get_ChessTypeCaption(c.zkcsmct_chstype, false) + QStringLiteral(" 』") + board;
    setS_Title(c.zkcsmct_name + suffix);
    // The caption in front of the contest's name is replaced by the kind, the game and, for a
    // small Go board, its size, the same text that follows the name in the title.
    for (QLabel* label : Edt_BsIf_CtNm->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == Edt_BsIf_CtNm) label->setText(suffix);
    const QImage icon = ctx().pictures.SMenuIconList.value(get_ChessTypeMenuIcon(c.zkcsmct_chstype));
    Img_ChsType->setPixmap(QPixmap::fromImage(icon));
    Edt_BsIf_CtNm->setText(c.zkcsmct_name);
    Edt_BsIf_OwUser->setText(c.zkcsmct_owusernick);
    Lbl_CntCrtTime->setText(base ? base->zkcnt_year + QStringLiteral(" ") + base->zkcnt_bgdate + QStringLiteral(" ") +
                                       base->zkcnt_bgtime
                                 : QString());
    Edt_BsIf_NowStage->setText(ope.get_CsmCnt_StgClrStr());
    Edt_BsIf_CtRdCut->setText(QString::number(c.zkcsmct_rndcount));
    if (Lbl_UsRgsAdIf) Lbl_UsRgsAdIf->setVisible(c.zkcsmct_NdRgsAttInfo);
    showGameTimesNote();
    if (Lbl_DwTsNt)
        Lbl_DwTsNt->setText(text("ZKCSMCT_MNG_DWTNS") + QStringLiteral(":") + QString::number(c.zkcsmct_plgdwtns));
    if (LbEdt_MaxNum) {
        // The base record's most tables; hidden below 1.
        const qint32 most = base ? base->zkcnt_csm_maxct : 0;
        LbEdt_MaxNum->setText(QString::number(most));
        showField(LbEdt_MaxNum, most >= 1);
    }
    const qint32 sides = sideCount();
    for (qint32 s = 0; s < 4; ++s) {
        // A record without sides still shows the first restriction row, since a restriction can
        // apply to the contest as a whole. With 0 sides, row 0 is used while its name field stays
        // hidden; with 2 sides, rows 0 and 1 are used.
        const bool used = s < sides || (s == 0 && sides == 0);
        Edt_BsIf_Set[size_t(s)]->setText(s < sides ? c.zkcsmct_gpnmlist[s] : QString());
        QString lmt;
        // A restriction list shorter than the number of sides counts as mark 0 for the missing
        // ones, which avoids reading past its end.
        const qint32 mark = size_t(s) < c.zkcsmct_rrgslist.size() ? c.zkcsmct_rrgslist[size_t(s)].csmctrgs_mark : 0;
        // The details button stands only beside a restriction that has details (every mark but 0).
        const bool details = ope.get_UsRgsLmt_ShowStr(mark, lmt);
        Edt_BsIf_UsLmt[size_t(s)]->setText(lmt);
        showField(Edt_BsIf_Set[size_t(s)], s < sides);
        showField(Edt_BsIf_UsLmt[size_t(s)], used);
        if ((kind_.kind == 11 || kind_.kind == 12) && s < 2)
            for (QLabel* label : Edt_BsIf_UsLmt[size_t(s)]->parentWidget()->findChildren<QLabel*>())
                if (label->buddy() == Edt_BsIf_UsLmt[size_t(s)]) label->setText(Edt_BsIf_Set[size_t(s)]->text());
        SBtn_BsIf_UsLmt[size_t(s)]->setVisible(used && details);
    }
    // Some games count byo-yomi periods, the others add seconds per move.
    const bool byo = userContestByoYomi(c.zkcsmct_chstype);
    const TKXOrvanGmTmMng& clock = c.zkcsmct_tmrule;
    Edt_BsIf_TmAll->setText(TKXGoUtils::get_TimeShowStr(ctx().lang, clock.tm_all));
    // One field serves two meanings: the length of a period or the seconds added per move. Its
    // caption is switched to match just below, and the number of periods is hidden for games that
    // have none.
    Edt_BsIf_TmStep->setText(TKXGoUtils::get_TimeShowStr(ctx().lang, byo ? clock.tm_scnd : clock.tm_stp));
    if (auto* step = Edt_BsIf_TmStep->parentWidget()->findChild<QLabel*>(QStringLiteral("Lbl_BsIf_TmStep")))
        step->setText(text(byo ? "GAME_TIMESECST" : "GAME_ONESTEPADSEC"));
    Edt_BsIf_TmSnd->setText(env_->fill("GAME_TMSCTCAP", {QString::number(clock.tm_scount)}));
    showField(Edt_BsIf_TmSnd, byo);
    const bool fullScreen = base && base->zkcnt_isfullscreen && c.zkcsmct_chstype != kChessTypeGo;
    Lbl_FullScrNote->setVisible(fullScreen);
    Lbl_GONoJudge->setVisible(base && c.zkcsmct_chstype == kChessTypeGo && !base->zkcnt_gocanjudge);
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
    mngvd_setVdImg();
}

// Included (1) shows the manager's picture, granted (2) the contest
// manager's; not yet included (0) nothing.
void TDlgCsmCtIfPages::mngvd_setVdImg() {
    if (!Img_MngVd || !csmcnt_obj) return;
    constexpr qint32 kNormalManagerIcon = 5, kContestManagerIcon = 16;
    const qint32 st = csmcnt_obj->zkcsmct_mngvdst;
    if (st == 0) Img_MngVd->hide();
    // A state outside 0 to 2 leaves the picture as it was.
    if (st != 1 && st != 2) return;
    Img_MngVd->setPixmap(env_->icon(st == 1 ? kNormalManagerIcon : kContestManagerIcon).pixmap(16, 16));
    Img_MngVd->setToolTip(text(st == 1 ? "ZKCSMCT_MNG_VDST1" : "ZKCSMCT_MNG_VDST2"));
    Img_MngVd->show();
}

// The side chooser and the register button as the record allows; an
// entrant sees his own side chosen and the button disabled.
void TDlgCsmCtIfPages::showRegistration() {
    const TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    const qint32 sides = sideCount();
    const bool may = ope.can_RgsCsmCt();
    if (Cbx_BsIf_RgSet) {
        Cbx_BsIf_RgSet->clear();
        for (qint32 s = 0; s < sides; ++s)
            Cbx_BsIf_RgSet->addItem(env_->fill(
                "ZKCSMCT_RGSTO", {QStringLiteral(" 【") + csmcnt_obj->zkcsmct_gpnmlist[s] + QStringLiteral("】")}));
        fitToItems(*Cbx_BsIf_RgSet);
        Cbx_BsIf_RgSet->setCurrentIndex(0);
        Cbx_BsIf_RgSet->setEnabled(may);
        // Asks about side 1 because the box was just set to its first entry; a later choice asks
        // again through the activated handler.
        SBtn_BsIf_Rgs->setEnabled(ope.can_RgsCsmCt(1));
        return;
    }
    if (RBtn_Rgs[0]) {
        for (size_t s = 0; s < RBtn_Rgs.size(); ++s) {
            const QString name = qint32(s) < sides ? csmcnt_obj->zkcsmct_gpnmlist[qint32(s)] : QString();
            const bool fanqi = kind_.kind == 11;
            RBtn_Rgs[s]->setText(
                env_->fill("ZKCSMCT_RGSTO", {(fanqi ? QStringLiteral(" 『") : QStringLiteral(" 【")) + name +
                                             (fanqi ? QStringLiteral("』") : QStringLiteral("】"))}));
            RBtn_Rgs[s]->setEnabled(may);
        }
        const TKXZKCsmCntUserInfo* own = nullptr;
        if (env_->self) {
            const auto found = csmcnt_obj->zkcsmct_usermap.find(env_->self->user_id);
            if (found != csmcnt_obj->zkcsmct_usermap.end()) own = &found->second;
        }
        // An entrant of side "1" gets the first button, one with any other side value the second,
        // and a user who has not entered starts on the first.
        RBtn_Rgs[own && own->csmctuser_appwhich != QStringLiteral("1") ? 1 : 0]->setChecked(true);
        // Having entered already is enough to disable the button, whatever the stage allows.
        SBtn_BsIf_Rgs->setEnabled(!own && ope.can_RgsCsmCt(1));
        return;
    }
    SBtn_BsIf_Rgs->setEnabled(may);
}

// Fills the fees, the investment controls and the choosers, but not the investment lists
// themselves; those wait for showLists, which has to run afterwards.
void TDlgCsmCtIfPages::showFunds() {
    using K = TDlgCsmCtIfKind;
    const TKXZKCsmCntClrInfo& c = *csmcnt_obj;
    const TKXZKCsmCntClrOpe ope(*csmcnt_obj, *env_);
    Edt_FdIf_RgsFee->setText(TKXGoUtils::to_splitMoneyStr(qint64(c.zkcsmct_rstfee)));
    Edt_FdIf_OwFund->setText(TKXGoUtils::to_splitMoneyStr(c.zkcsmct_owusfund));
    if (Sheet_RwdIf) Sheet_RwdIf->set_RwdInfo(c.zkcsmct_chstype, 0, c.zkcsmct_rwdmng);
    const bool permitted = c.zkcsmct_pmtjnvnt && kind_.ijt != K::Ijt::None;
    Pnl_TshBs_22->setVisible(permitted);
    Lbl_FdIf_PmtIjt->setText(permitted ? QString() : text("ZKCSMCT_PMTTHDIJT_NO"));
    // The panel is hidden at this point, so its fields may keep the values of an earlier showing.
    if (!permitted) return;
    // Both an empty text and "0" stand for no winner named by the owner.
    const bool assigned = !c.zkcsmct_owasgwin.isEmpty() && c.zkcsmct_owasgwin != QStringLiteral("0");
    showField(Edt_FdIf_OwDtWin, assigned);
    Edt_FdIf_OwDtWin->setText(assigned ? ope.get_OwnAssWin_ShowStr() : QString());
    Edt_FdIf_IJtMin->setText(TKXGoUtils::to_splitMoneyStr(qint64(c.zkcsmct_injetmin)));
    const TKXGoUserInfo* me = env_->self;
    // Either the id or the nickname is enough to recognise the owner, who does not get the
    // controls for investing as a third party.
    const bool owner = me && (me->user_id == c.zkcsmct_owuserid || me->user_nickname == c.zkcsmct_owusernick);
    QWidget* chooser = Cbx_FdIf_IJtSet ? static_cast<QWidget*>(Cbx_FdIf_IJtSet) : Edt_FdIf_SelfDtWin;
    for (QWidget* w : {chooser, static_cast<QWidget*>(Edt_FdIf_IJtCut), static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        w->setVisible(!owner);
    for (QLabel* label : Pnl_TshBs_22->findChildren<QLabel*>(QStringLiteral("Lbl_FdIf_IJtCut")))
        label->setVisible(!owner);
    const qint32 sides = sideCount();
    if (Cbx_FdIf_IJtSet) {
        Cbx_FdIf_IJtSet->clear();
        // The entry's data holds the side number as text, counted from 1. SBtn_FdIf_IJtMnyClick
        // sends this data, so the wording of the entry can change freely.
        for (qint32 s = 0; s < sides; ++s)
            Cbx_FdIf_IJtSet->addItem(env_->fill("ZKCSMCT_JITMNYTO", {QStringLiteral("  ") + c.zkcsmct_gpnmlist[s]}),
                                     QString::number(s + 1));
        Cbx_FdIf_IJtSet->setCurrentIndex(0);
    }
    if (Edt_FdIf_SelfDtWin) Edt_FdIf_SelfDtWin->clear();
    Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    SBtn_FdIf_IJtMny->setEnabled(ope.can_ThirdIjtCt());
    // The dialog sets the choosers itself without filling their lists twice.
    isdo_cbxijtsh = false;
    for (size_t i = 0; i < CBx_FdIf_IjtIfSet.size(); ++i) {
        QComboBox* box = CBx_FdIf_IjtIfSet[i];
        if (!box) continue;
        box->clear();
        for (qint32 s = 0; s < sides; ++s)
            box->addItem(env_->fill("ZKCSMCT_JTMNYIF_CAP", {QStringLiteral("  ") + c.zkcsmct_gpnmlist[s]}));
        // Puts the two choosers on different sides where possible: with two sides they stand at 0
        // and 1, with one side both at 0, and with none both at -1, no choice.
        box->setCurrentIndex(qMin(qint32(i), sides - 1));
    }
    // Has to be back on before the method ends, or the user's own choices would no longer refill
    // the lists.
    isdo_cbxijtsh = true;
    for (size_t i = 0; i < LstVw_FdIf_IjtIfSet.size(); ++i)
        if (LstVw_FdIf_IjtIfSet[i].caption)
            LstVw_FdIf_IjtIfSet[i].caption->setText(
                env_->fill("ZKCSMCT_JTMNYIF_CAP", {qint32(i) < sides ? c.zkcsmct_gpnmlist[qint32(i)] : QString()}));
}

// Fills investment list i with the amounts for one side and writes their total below it. selidx
// counts from 0 and the record's sides from 1, so entry 2 asks for side 3. A position outside 0 to
// 3, such as no choice, leaves list and total untouched.
void TDlgCsmCtIfPages::to_ShowJtMnyList_CbxSel(qint32 selidx, qint32 i) {
    if (i < 0 || i > 1 || !LstVw_FdIf_IjtIfSet[size_t(i)].model) return;
    TDlgCsmCtIfList& l = LstVw_FdIf_IjtIfSet[size_t(i)];
    if (selidx < 0 || selidx > 3) return;
    // Reads the copy and not the live record, so changing the chooser shows the same state as the
    // other lists until showLists takes a new copy.
    const TKXZKCsmCntClrOpe ope(shown_, *env_);
    const qint64 sum = l.model->addDtToLstVw_CsmJitMny_Sum(ope.get_JtMnyLst(selidx + 1));
    l.sum->setText(text("CAP_BETTOTAL") + QStringLiteral(" : ") + TKXGoUtils::to_splitMoneyStr(sum));
}

void TDlgCsmCtIfPages::reFresh_IjtInfo() {
    using K = TDlgCsmCtIfKind;
    if (kind_.ijt == K::Ijt::None) return;
    if (kind_.ijt == K::Ijt::Winner) {
        TDlgCsmCtIfList& l = LstVw_FdIf_IjtIfSet[0];
        const TKXZKCsmCntClrOpe ope(shown_, *env_);
        // The kind with a typed winner has no sides to choose from and asks with 0 instead of a
        // side number.
        const qint64 sum = l.model->addDtToLstVw_CsmJitMny_Sum(ope.get_JtMnyLst(0));
        l.sum->setText(text("CAP_BETTOTAL") + QStringLiteral(" : ") + TKXGoUtils::to_splitMoneyStr(sum));
        return;
    }
    // A list without a chooser is tied to its own side: list 0 shows side 1 and list 1 shows side
    // 2.
    for (qint32 i = 0; i < 2; ++i)
        to_ShowJtMnyList_CbxSel(CBx_FdIf_IjtIfSet[size_t(i)] ? CBx_FdIf_IjtIfSet[size_t(i)]->currentIndex() : i, i);
}

// The entrant, investment and pairing lists from a fresh copy of the record.
void TDlgCsmCtIfPages::showLists() {
    // Rows go to the models as addresses inside this copy, for instance those collected by rowsOf.
    // It is a member so that they outlive the call; replacing it ends the old addresses, which is
    // why the lists are filled anew right after.
    shown_ = *csmcnt_obj;
    const TKXZKCsmCntClrOpe ope(shown_, *env_);
    const qint32 sides = qBound(0, qint32(shown_.zkcsmct_gpnmlist.size()), 4);
    if (kind_.kind <= 14) {
        for (qint32 s = 0; s < 4; ++s) {
            TDlgCsmCtIfList& l = LstVw_UsIf_RgsLst[size_t(s)];
            if (!l.model) continue;
            // At least two lists stay visible even when the record names fewer sides. Kind 14 with
            // three sides shows lists 0 to 2 and hides the fourth.
            const bool used = s < qMax(sides, 2);
            l.view->setVisible(used);
            l.caption->setVisible(used);
            // An unused list is emptied as well as hidden, so no entrants remain in it from an
            // earlier showing. Its row count, used in the caption, is read only after this call.
            l.model->addDtToLstVw_RgsUsLst(used ? ope.get_RgsUsLst(s + 1) : std::vector<const TKXZKCsmCntUserInfo*>{});
            const QString name = s < sides ? shown_.zkcsmct_gpnmlist[s] : QString();
            l.caption->setText(
                env_->fill("ZKCSMCT_USRGSLT_CAP", {QStringLiteral(" 【 ") + name + QStringLiteral(" 】")}) +
                QStringLiteral(" 【 ") + text("CAP_BETTOTAL") + QStringLiteral(" : ") + QString::number(l.rows()) +
                QStringLiteral(" 】"));
        }
    } else {
        std::vector<const TKXZKCsmCntUserInfo*> all;
        all.reserve(shown_.zkcsmct_usermap.size());
        for (const auto& [id, user] : shown_.zkcsmct_usermap) all.push_back(&user);
        TDlgCsmCtIfList& l = LstVw_UsIf_RgsLst[0];
        l.model->addDtToLstVw_RgsUsLst(all);
        l.caption->setText(text("CAP_BETTOTAL") + QStringLiteral(" : ") + QString::number(l.rows()));
    }
    if (SLbl_SetOrder) {
        const TKXZKContestInfo* base = env_->base(shown_.zkcsmct_seqid);
        SLbl_SetOrder->setText(ope.get_CsmGpg_OrderNoteShow(base && base->zkcnt_csm_gpodrmd));
    }
    reFresh_IjtInfo();
    const auto rowsOf = [](const std::vector<TKXZKCntUsVsTableInfo>& list) {
        std::vector<const TKXZKCntUsVsTableInfo*> rows;
        rows.reserve(list.size());
        // The address of the record's own element is taken. Looping by value would collect the
        // address of a temporary copy instead.
        for (const TKXZKCntUsVsTableInfo& r : list) rows.push_back(&r);
        return rows;
    };
    if (LstVw_VtbIf_Now.model) LstVw_VtbIf_Now.model->addDtToLstVw_VtbIfLst(rowsOf(shown_.zkcsmct_nowvtlist));
    if (LstVw_VtbIf_His.model) {
        LstVw_VtbIf_His.model->addDtToLstVw_VtbIfLst(rowsOf(shown_.zkcsmct_hisvtlist));
        // One list for both: the current pairings join the history.
        if (!LstVw_VtbIf_Now.model)
            LstVw_VtbIf_His.model->addDtToLstVw_VtbIfLst(rowsOf(shown_.zkcsmct_nowvtlist), false);
    }
    for (TDlgCsmCtIfList* l : {&LstVw_VtbIf_Now, &LstVw_VtbIf_His})
        if (l->selAll) {
            // Without the blocker, clearing the box would run its toggled handler and change the
            // selection marks of rows just filled.
            const QSignalBlocker quiet(l->selAll);
            l->selAll->setChecked(false);
        }
    if (Lbl_CtResult) Lbl_CtResult->setText(TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).get_CsmCntResult_Str());
}

// Kind 16: a column click orders the entrants by it, turning the direction
// each time; lists of fewer than 3 rows stay as they are.
void TDlgCsmCtIfPages::LstVw_UsIf_RgsLstColumnClick(int column) {
    TDlgCsmCtIfList& l = LstVw_UsIf_RgsLst[0];
    if (l.rows() < 3) return;
    comp_fq = !comp_fq;
    // Columns 1 to 5 sort by themselves; any other, such as column 0, sorts by 2. The chosen order
    // is kept in comp_sort and comp_fq.
    comp_sort = column >= 1 && column <= 5 ? column : 2;
    l.model->sortRows_Plg(comp_sort, comp_fq);
}

// Kind 16: the ready buttons by the own ready status (0 may not, 1 may
// report ready, 2 waits to be paired, 3 plays); managers never.
void TDlgCsmCtIfPages::showReadyState() {
    // Only kind 16 creates these buttons, so other kinds may call this freely.
    if (!SBtn_BsIf_RdyGm[0]) return;
    const qint32 st = csmcnt_obj ? csmcnt_obj->zkcsmct_plgstatus_self : 0;
    const bool manages = env_->self && env_->self->ustype_CanMnyZKCntRm();
    // Ready, but already playing a game of the contest: he plays.
    const bool playing = !manages && st == 2 && host_.selfInCtGaming(cnt_seqid);
    // Written back into the record itself, so that doSnd_GmRdyOrCnl then refuses as well. The
    // record cannot be null here, because without one st is 0 and playing is false. The local st
    // stays 2: the buttons keep the cancel caption and are disabled through playing.
    if (playing) csmcnt_obj->zkcsmct_plgstatus_self = 3;
    // Cancel ready shows button icon 20, ready icon 19.
    const qint32 icon = st == 2 ? 20 : 19;
    const TKXSkinPictures& pics = ctx().pictures;
    for (TKXImgGdiBitBtn* b : SBtn_BsIf_RdyGm) {
        b->setCaption(text(st == 2 ? "GAME_CTGMCNL" : "GAME_CTGMRDY"));
        if (!manages && st != 3)
            TKXGoDrawUtil::set_IconBlock(b, pics.SBtnIcnList.value(icon), pics.SBtnIcnAList.value(icon), blGlyphLeft);
        b->setEnabled(!manages && !playing && (st == 1 || st == 2));
    }
}

void TDlgCsmCtIfPages::doSnd_GmRdyOrCnl() {
    if (!csmcnt_obj) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        return;
    }
    const qint32 st = csmcnt_obj->zkcsmct_plgstatus_self;
    // Tested again at the click, because the status in the record can have changed since the
    // buttons were last drawn. Only 1 and 2 pass, and managers do not.
    if ((st != 1 && st != 2) || (env_->self && env_->self->ustype_CanMnyZKCntRm())) return;
    // Status 1 sends ready and status 2 sends the cancellation. The dialog locks only if the
    // request went out; otherwise no answer would come to unlock it.
    if (host_.sendGmRdy(cnt_seqid, st == 1)) setCtrlSk_Enb(false, text("CAP_WAITMSG_DATAUPD"));
}

// Refused: the dialog stays; accepted: the user is told to wait for his
// pairing, and the dialog closes.
void TDlgCsmCtIfPages::doRec_GmRdyOrCnl(bool isrdy, qint32 retcode) {
    // Unlocks before any message appears, for both outcomes; a retcode of 0 is success.
    setCtrlSk_Enb(true, text(retcode == 0 ? "USGP_MNY_OPEOK" : "USGP_MNY_OPEFAIL"));
    if (retcode != 0) {
        Show_NPMsgDlg(host_.errorText(retcode), 20);
        // Draws the buttons again from the status in the record, since the request did not go
        // through.
        showReadyState();
        return;
    }
    if (isrdy) Show_NPMsgDlg(text("GAME_RDYSYSTP"), 20);
    close();
}

// Kind 16: the note of the special game times under the entrant list, when any are set.
void TDlgCsmCtIfPages::showGameTimesNote() {
    if (!Lbl_GTmLstNt || !csmcnt_obj) return;
    const QString times = csmcnt_obj->zkcsmct_NdIsRTmGm;
    // A text of four characters or fewer counts as no times set; the label is then emptied and
    // hidden.
    Lbl_GTmLstNt->setText(times.size() > 4 ? env_->fill("ZKCSMCT_MNG_SPGTMNT2", {times}) : QString());
    Lbl_GTmLstNt->setVisible(times.size() > 4);
}

// A light refresh for news about a contest: only the stage text and the lists change, while page,
// registration and money inputs stay as the user left them. News about another contest is ignored.
void TDlgCsmCtIfPages::doUpd_ShownLists(const QString& cntid) {
    if (!csmcnt_obj || cntid != cnt_seqid) return;
    Edt_BsIf_NowStage->setText(TKXZKCsmCntClrOpe(*csmcnt_obj, *env_).get_CsmCnt_StgClrStr());
    showLists();
}

void TDlgCsmCtIfPages::doRefresh_SelCnt() {
    // Found before the record is shown again, because to_ShowCntClrInfo moves to the first page
    // and the pressed button would be lost.
    qint32 down = -1;
    for (size_t i = 0; i < tsbtn_list.size() && down < 0; ++i)
        if (tsbtn_list[i]->Down()) down = qint32(i);
    // The record is asked for again by its id and not taken from csmcnt_obj, since the host may
    // hold another object for it by now. An empty id, as after a deletion, counts as no record.
    TKXZKCsmCntClrInfo* held = cnt_seqid.isEmpty() ? nullptr : host_.record(cnt_seqid);
    if (!held) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        close();
        return;
    }
    to_ShowCntClrInfo(held);
    // Without a page button down (the management page) the page the contest opened on stays.
    if (down >= 0) sel_Page(down);
}

// Sends the registration for the chosen side. The answer comes later through doRec_AppRgsCtOk or
// doRec_AppRgsCtErr, and the side choice stays disabled until then.
void TDlgCsmCtIfPages::SBtn_BsIf_RgsClick() {
    if (cnt_seqid.isEmpty()) return;
    if (Cbx_BsIf_RgSet && Cbx_BsIf_RgSet->currentIndex() < 0) return;
    // Disabled before the request so that a second click cannot send it twice.
    SBtn_BsIf_Rgs->setEnabled(false);
    QString noMoney;
    if (!host_.doRgs(cnt_seqid, rgsSide(), noMoney)) {
        if (noMoney.isEmpty()) return;
        // A text in noMoney means that the own money is too little: the button comes back so that
        // the user can try again after buying, which the next dialog offers.
        SBtn_BsIf_Rgs->setEnabled(true);
        Show_SugBuyMnyDlg(noMoney, [this] { host_.buyMoney(); });
        return;
    }
    if (Cbx_BsIf_RgSet) Cbx_BsIf_RgSet->setEnabled(false);
    for (QRadioButton* r : RBtn_Rgs)
        if (r) r->setEnabled(false);
    if (Pnl_WtInfoBase)
        doSet_WaitPnlShowOrHid(true);
    else
        Lbl_SysIf->setText(text("CAP_WAITMSG_DATAUPD"));
}

// Two paths lead to the same request. With a typed winner the checks run here, in a fixed order,
// each ending with its own message; with a chosen side only the choice is tested and the rest is
// left to the host.
void TDlgCsmCtIfPages::SBtn_FdIf_IJtMnyClick() {
    if (!csmcnt_obj) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        return;
    }
    qint64 amount = 0;
    // Text that cannot be read as an amount counts as 0, and the checks that follow decide about
    // it.
    if (!TKXGoUtils::to_GetIntValBySplitMny(Edt_FdIf_IJtCut->text(), amount)) amount = 0;
    QString side;
    if (Edt_FdIf_SelfDtWin) {
        // The stage, the amount and the own money are checked before the winner.
        const TKXZKContestInfo* base = env_->base(cnt_seqid);
        // The test for a missing base record has to come first, as the later conditions call
        // methods on it. A contest that is over is told so before the more general refusal for not
        // being in its registration stage.
        const char* stageRefusal = !base                            ? "USGP_CNT_SCRDATALOSE"
                                   : base->get_CsmCtSStr_IsOver()   ? "ZKCSMCT_MSG_SLCTOV"
                                   : !base->get_CsmCtSStr_IsInRgs() ? "ZKCSMCT_MSG_IVTINRGS"
                                                                    : nullptr;
        if (stageRefusal) {
            Show_NPMsgDlg(text(stageRefusal), 20);
            return;
        }
        QString msg;
        if (!TKXZKCsmCntFndMng::chk_IjtAdd_IsOk(amount, *env_, msg)) {
            Show_NPMsgDlg(msg, 20);
            return;
        }
        if (!TKXZKCsmCntFndMng::chk_SelfMny_IsEnough(amount, *env_, msg)) {
            Show_SugBuyMnyDlg(msg, [this] { host_.buyMoney(); });
            return;
        }
        side = Edt_FdIf_SelfDtWin->text().trimmed();
        if (side.isEmpty()) {
            Show_NPMsgDlg(text("ZKCSMCT_MSG_PTIJTMASWIN"), 20);
            return;
        }
        // The named winner must be one the registration restriction admits.
        const auto& rstn = csmcnt_obj->zkcsmct_rrgslist;
        if (!rstn.empty() && !TKXZKCsmCntRgsRstnOpe::chk_UsInLmt_AsgUs(rstn.front(), side)) {
            Show_NPMsgDlg(text("ZKCSMCT_MSG_PTIJTUSOTLT"), 20);
            return;
        }
    } else {
        if (Cbx_FdIf_IJtSet->currentIndex() < 0) return;
        side = Cbx_FdIf_IJtSet->currentData().toString();
    }
    QString noMoney;
    if (!host_.doIjt(cnt_seqid, side, amount, noMoney)) {
        if (!noMoney.isEmpty()) Show_SugBuyMnyDlg(noMoney, [this] { host_.buyMoney(); });
        return;
    }
    // Locks the three inputs until doRec_IjtCtOk or doRec_IjtCtErr enables them again. One of the
    // two choosers exists, depending on the kind.
    QWidget* chooser = Cbx_FdIf_IJtSet ? static_cast<QWidget*>(Cbx_FdIf_IJtSet) : Edt_FdIf_SelfDtWin;
    for (QWidget* w : {chooser, static_cast<QWidget*>(Edt_FdIf_IJtCut), static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        w->setEnabled(false);
    Lbl_SysIf->setText(text("CAP_WAITMSG_DATAUPD"));
}

void TDlgCsmCtIfPages::SBtn_FdIf_RwdClrIfClick() {
    if (!csmcnt_obj) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        return;
    }
    std::unique_ptr<TDlgCmRwdIf> dlg = newCmRwdIf(kind_.kind, ctx());
    // Null for a kind without a reward dialog, which is kind 16; its button is hidden anyway.
    if (!dlg) return;
    dlg->set_RwdInfo(csmcnt_obj->zkcsmct_chstype, sideCount(), &csmcnt_obj->zkcsmct_rwdmng);
    host_.showModal(*dlg);
}

void TDlgCsmCtIfPages::SBtn_BsIf_UsLmtClick(qint32 side) {
    // The cast turns a negative side into a very large number, so this one comparison refuses both
    // ends of the range.
    if (!csmcnt_obj || size_t(side) >= csmcnt_obj->zkcsmct_rrgslist.size()) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        return;
    }
    const TKXZKCsmCntRgsRstnInfo& r = csmcnt_obj->zkcsmct_rrgslist[size_t(side)];
    // Nothing to tell for mark 0. Otherwise the host may show the restriction in its own way, and
    // only if it reports that it did not does the plain message below list the descriptions.
    if (r.csmctrgs_mark == 0 || host_.showRgsLmt(*csmcnt_obj, r)) return;
    Show_NPMsgDlg(Edt_BsIf_UsLmt[size_t(side)]->text() + QStringLiteral(" : ") + r.csmctrgs_dsc.join(u'、'), 20);
}

// After a successful registration the side choice and the button stay disabled, since the user has
// now entered. Hiding the waiting panel matters for kind 16 only and does nothing elsewhere.
void TDlgCsmCtIfPages::doRec_AppRgsCtOk() {
    if (Cbx_BsIf_RgSet) Cbx_BsIf_RgSet->setEnabled(false);
    for (QRadioButton* r : RBtn_Rgs)
        if (r) r->setEnabled(false);
    SBtn_BsIf_Rgs->setEnabled(false);
    doSet_WaitPnlShowOrHid(false);
    Lbl_SysIf->setText(text("USGP_MNY_OPEOK"));
    if (csmcnt_obj) showLists();
    // The own ready status can change with the registration, so the ready buttons are drawn again.
    showReadyState();
    Show_NPMsgDlg(text("ZKCNT_PSJSAPPOK_MSG"), 20);
}

// Gives the controls back so that the user can try again. For kind 13 the refresh further down
// sets them once more from the record, so a registration closed meanwhile ends up disabled.
void TDlgCsmCtIfPages::doRec_AppRgsCtErr(qint32 errcode) {
    if (Cbx_BsIf_RgSet) Cbx_BsIf_RgSet->setEnabled(true);
    for (QRadioButton* r : RBtn_Rgs)
        if (r) r->setEnabled(true);
    SBtn_BsIf_Rgs->setEnabled(true);
    const QString refusal = host_.errorText(errcode);
    if (kind_.kind != 13) {
        setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
        Show_NPMsgDlg(refusal, 20);
        return;
    }
    // Kind 13: a refusal can close its registration (the area has set the
    // record's state), which shows at once; refreshed first, since showing
    // the contest empties the status line that tells the refusal.
    if (csmcnt_obj) doRefresh_SelCnt();
    // A refusal text shorter than two characters counts as none; the status line then shows the
    // general failure and no message box opens.
    const bool told = refusal.size() >= 2;
    setCtrlSk_Enb(true, told ? refusal : text("USGP_MNY_OPEFAIL"));
    if (told) Show_NPMsgDlg(refusal, 20);
}

// Gives the inputs back and sets the amount to 0, so that the same sum is not sent again by a
// stray click. The lists are filled anew only if the answer belongs to the contest on display.
void TDlgCsmCtIfPages::doRec_IjtCtOk(const QString& cntid, const QString&, const QString&, const QString&,
                                     const QString&) {
    QWidget* chooser = Cbx_FdIf_IJtSet ? static_cast<QWidget*>(Cbx_FdIf_IJtSet) : Edt_FdIf_SelfDtWin;
    for (QWidget* w : {chooser, static_cast<QWidget*>(Edt_FdIf_IJtCut), static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        if (w) w->setEnabled(true);
    if (Edt_FdIf_IJtCut) Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    Lbl_SysIf->clear();
    if (cntid == cnt_seqid && csmcnt_obj) showLists();
    Show_NPMsgDlg(text("USGP_MNY_OPEOK"), 20);
}

void TDlgCsmCtIfPages::doRec_IjtCtErr(const QString&, qint32 errcode) {
    QWidget* chooser = Cbx_FdIf_IJtSet ? static_cast<QWidget*>(Cbx_FdIf_IJtSet) : Edt_FdIf_SelfDtWin;
    for (QWidget* w : {chooser, static_cast<QWidget*>(Edt_FdIf_IJtCut), static_cast<QWidget*>(SBtn_FdIf_IJtMny)})
        if (w) w->setEnabled(true);
    // The status line shows the general failure, and the message box gives the reason for the
    // code.
    setCtrlSk_Enb(true, text("USGP_MNY_OPEFAIL"));
    Show_NPMsgDlg(host_.errorText(errcode), 20);
}

void TDlgCsmCtIfPages::doDel_CsmCtClrIf() {
    // The address is dropped before closing, so anything that runs while the dialog closes finds
    // null instead of a removed record.
    csmcnt_obj = nullptr;
    cnt_seqid.clear();
    close();
}

void TDlgCsmCtIfPages::closeEvent(QCloseEvent* event) {
    TDlgCsmCtIfInterface::closeEvent(event);
    // If the base class refused the event the dialog stays open, and the host must not hear of a
    // close. closed_ makes the report happen once, even when close() is called again.
    if (!event->isAccepted() || closed_) return;
    closed_ = true;
    host_.dialogClosed(dlgtp_);
}

// ---- exports

void TDlgCsmCtIfPages::SBtn_DtOutClick(qint32 ope, QWidget* button) {
    // One menu serves all export buttons, and popup returns before the user has chosen. The number
    // has to be kept in the dialog for the menu handlers to read.
    dt_ope = ope;
    // Opens at the button's lower left corner, slightly overlapping it: for a button 28 high, at
    // (2, 26) from its top left corner.
    PMnu_DtOut->popup(button->mapToGlobal(QPoint(2, button->height() - 2)));
}

void TDlgCsmCtIfPages::MnuDt_ToTxtClick() { doDtOut(false); }

void TDlgCsmCtIfPages::MnuDt_ToXlsClick() { doDtOut(true); }

void TDlgCsmCtIfPages::doDtOut(bool book) {
    const QString framed =
        csmcnt_obj ? QStringLiteral("『 ") + csmcnt_obj->zkcsmct_name + QStringLiteral(" 』 ") : QString();
    // True where no separate list of current pairings exists, so that export 4 contains both the
    // current and the past ones. Its file name then says pairings in general, except for kind 16,
    // which keeps the name for the history.
    const bool merged = !LstVw_VtbIf_Now.model;
    switch (dt_ope) {
    case 1:
        // Kinds 15 and 16 write their entrants as the list shows them.
        if (kind_.kind == 15)
            dtOutList(book, LstVw_UsIf_RgsLst[0], framed + text("ZKCSMCT_MNG_USSC"), true);
        else if (kind_.kind == 16)
            dtOutList(book, LstVw_UsIf_RgsLst[0], framed + text("ZKCSMCT_UIF_USER"));
        else
            dtOutRecord(book, true);
        break;
    case 5: dtOutRecord(book, false); break;
    case 3: dtOutList(book, LstVw_VtbIf_Now, framed + text("ZKCNT_PSOPE_LSTVSTBCAP")); break;
    case 4:
        dtOutList(book, LstVw_VtbIf_His,
                  framed + text(merged && kind_.kind != 16 ? "ZKCNT_PSOPE_LSTVSTBCAP" : "ZKCSMCT_VTBINFO_HIS"));
        break;
    default: break;
    }
}

// Writes from the live record instead of the displayed rows, so sorting in the view has no
// influence. The flag chooses between the entrants and the investments.
bool TDlgCsmCtIfPages::dtOutRecord(bool book, bool entrants) {
    if (!csmcnt_obj) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        return false;
    }
    QString msg;
    const bool may =
        entrants ? canDtOut_CntUsLst(*csmcnt_obj, *env_, msg) : canDtOut_IjtInfoLst(*csmcnt_obj, *env_, msg);
    if (!may) {
        Show_NPMsgDlg(msg, 20);
        return false;
    }
    // msg has two uses: after a refusal it is the reason, and after a permission it is passed on
    // as the suggested file name.
    const QString file = chooseExportFileFor(*this, msg, book);
    // No file chosen means that the user gave up, and nothing is reported.
    if (file.isEmpty()) return false;
    TKXZKCsmCntExport out(*csmcnt_obj, *env_);
    QString err;
    const bool done =
        entrants ? (book ? out.doDtOut_XLS_CntUs(file, err, true) : out.doDtOut_Txt_CntUs(file, err, true))
                 : (book ? out.doDtOut_XLS_IjtInfo(file, err, true) : out.doDtOut_Txt_IjtInfo(file, err, true));
    Show_NPMsgDlg(done ? text("MSG_OPE_OK") : err, 20);
    return done;
}

bool TDlgCsmCtIfPages::dtOutList(bool book, const TDlgCsmCtIfList& list, const QString& name, bool recordFirst) {
    const auto refused = [&](bool rows) {
        if (rows ? list.rows() > 0 : csmcnt_obj != nullptr) return false;
        Show_NPMsgDlg(text(rows ? "DTT_MSG_NODTT" : "USGP_CNT_SCRDATALOSE"), 20);
        return true;
    };
    // The lambda tests either the rows or the record, and both calls together test both;
    // recordFirst only decides which message wins when both are missing. For kind 15 it is true,
    // so a lost record is told before an empty list.
    if (refused(!recordFirst) || refused(recordFirst)) return false;
    const QString file = chooseExportFileFor(*this, name, book);
    if (file.isEmpty()) return false;
    // Written as the list shows it, the suggested name only naming the file.
    const TKXZKCsmCntListModel& m = *list.model;
    // Takes the model's present contents together with its column widths and the columns to be
    // treated as numbers, so the file follows the sorting that the user sees.
    const TLstvwContent content = TLstvwToXLSUtil::get_LstVwContent(m, m.columnWidths(), m.numberColumns());
    // The workbook also gets the dialog's fonts; the text file has no use for them.
    const qint32 code = book ? TLstvwToXLSUtil::LstvwDataToXLSFile(file, content, true, sheetFontsOf(ctx().fonts))
                             : TLstvwToXLSUtil::LstvwDataToTxtFile(file, content, true);
    showExportResult(*this, ctx(), code, book);
    return code == TLstvwToXLSUtil::kWritten;
}

// ---- the kinds' dialogs

TDlgCsmCtIFPsFanQi::TDlgCsmCtIFPsFanQi(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(11, DLGTP_CsmCtIf_FQ, ctx, boxes, host) {}
// Each of these classes ties a kind to its DLGTP_ number, which goes back to the host through
// dialogClosed. The two have to match, or the host would take another dialog for closed.
TDlgCsmCtIFPsDbSetDt::TDlgCsmCtIFPsDbSetDt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(12, DLGTP_CsmCtIf_Pdb, ctx, boxes, host) {}
TDlgCsmCtIFGrpDbSetDt::TDlgCsmCtIFGrpDbSetDt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(13, DLGTP_CsmCtIf_Gdb, ctx, boxes, host) {}
TDlgCsmCtIFGrpPsCheg::TDlgCsmCtIFGrpPsCheg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(14, DLGTP_CsmCtIf_Gpg, ctx, boxes, host) {}
TDlgCsmCtIFPsItRdMt::TDlgCsmCtIFPsItRdMt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(15, DLGTP_CsmCtIf_Prt, ctx, boxes, host) {}
TDlgCsmCtIFPlg::TDlgCsmCtIFPlg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtIfHost& host)
    : TDlgCsmCtIfPages(16, DLGTP_CsmCtIf_Plg, ctx, boxes, host) {}

// Creates the dialog for a kind; the caller owns it. Other numbers give null, so the page
// constructor sees only kinds that stand in the table. A new kind needs an entry both here and in
// csmCtIfKind.
std::unique_ptr<TDlgCsmCtIfInterface> newCsmCtIf(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                                 TDlgCsmCtIfHost& host) {
    switch (kind) {
    case 11: return std::make_unique<TDlgCsmCtIFPsFanQi>(ctx, boxes, host);
    case 12: return std::make_unique<TDlgCsmCtIFPsDbSetDt>(ctx, boxes, host);
    case 13: return std::make_unique<TDlgCsmCtIFGrpDbSetDt>(ctx, boxes, host);
    case 14: return std::make_unique<TDlgCsmCtIFGrpPsCheg>(ctx, boxes, host);
    case 15: return std::make_unique<TDlgCsmCtIFPsItRdMt>(ctx, boxes, host);
    case 16: return std::make_unique<TDlgCsmCtIFPlg>(ctx, boxes, host);
    default: return nullptr;
    }
}

// ---- reward details

TDlgCmRwdIf::TDlgCmRwdIf(qint32 kind, const TKXUiContext& ctx) {
    // Kinds 12 and 15 get a taller dialog, 360 instead of 240.
    halldlg::setUpDialog(*this, "TDlgCmRwdIf", QSize(420, kind == 12 || kind == 15 ? 360 : 240), ctx.fonts.SFT_BIG.font,
                         false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("ZKCSMCT_CAP_FDRG"));
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Pnl_CtBase");
    setCsmPageGround(*ground);
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* g = new QGridLayout(ground);
    sheet_ = new TCsmRewardSheet(kind, ctx, Panel_SPF_ContBase);
    g->addWidget(sheet_, 0, 0, 1, 2);
    // These pointers only lead into the sheet, which owns the controls. They are valid as long as
    // sheet_ lives and must not be deleted.
    Lab_RwdFbd = sheet_->Lab_RwdFbd;
    Lab_Gdb_RwdIsGp = sheet_->Lab_Gdb_RwdIsGp;
    Edt_RwdMny = sheet_->Edt_RwdMny;
    Lbl_RwdMny = sheet_->Lbl_RwdMny;
    LstVw_RwdPrew = sheet_->LstVw_RwdPrew;
    Btn_OK = button(Panel_SPF_ContBase, "Btn_OK", ctx.text("CAP_CLOSE"), ctx);
    Btn_OK->setFixedSize(96, 30);
    connect(Btn_OK, &TKXImgGdiBitBtn::OnClick, this, [this] { done(1); });
    g->addWidget(Btn_OK, 1, 1, Qt::AlignRight);
    if (kind == 11) Lab_RwdFbd->hide();
}

void TDlgCmRwdIf::set_RwdInfo(qint32 chstp, qint32 gpcut, const TKXZKCsmCntRwdMng* rwdmng) {
    // A null reward record is ignored, and the sheet stays as it was built.
    if (rwdmng) sheet_->set_RwdInfo(chstp, gpcut, *rwdmng);
}

// Kind 16 is left out on purpose of its page layout: its rewards stand on the funds page, so it
// gets null like an unknown number.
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
