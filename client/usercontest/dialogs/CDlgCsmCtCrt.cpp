/*
 * Runs a paged dialog that collects the settings of a contest, checks them page by page and hands
 * the finished request to the host. The traits in t_ decide which controls are built, so a control
 * the kind lacks stays null and later code tests for it. The controls hold most of the input:
 * values() copies them into one record, and CsmCrtChecks supplies defaults, judges the record and
 * builds the request. Reward amounts, entry limits and the stage count live beside the controls in
 * rwd_mng, rgslmt_ and max_plgrnd. Rewards must be initialised before the pages, and the pages
 * before the first step is chosen.
 */
#include "CDlgCsmCtCrt.h"
#include "CsmRewardSheet.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"
#include "client/usercontest/TKXZKCsmCntRwdOpe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using halldlg::make;

constexpr int kDialogW = 640;
constexpr int kDialogH = 560;
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
// The most characters of a contest's note.
constexpr int kNoteChars = 400;
const QColor kNameBack(238, 253, 243);
const QColor kMoneyBack(255, 255, 240);
// Indexed by side number modulo 2, so the third and fourth sides repeat the colours of the first
// two.
const QColor kSideBack[2] = {QColor(255, 255, 240), QColor(238, 241, 253)};

// Replaces the widget's whole style sheet, so a second call overrides the first colour and any
// other style set on that widget is lost.
void setBack(QWidget* w, const QColor& c) { w->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name())); }

// Hands back the label it was given, so a label can be made, styled and placed in a layout within
// one expression.
QLabel* styled(QLabel* l, const QFont& font, bool bold, const QColor& color) {
    halldlg::setLabelStyle(l, font, bold, color);
    return l;
}

// An unknown kind gets the traits of kind 14, so the caller has a valid reference in any case. The
// fallback is dereferenced without a test, which means kind 14 must stay in the table.
const CsmCrtKindTraits& traitsOf(qint32 kind) {
    const CsmCrtKindTraits* t = csmCrtKind(kind);
    return t ? *t : *csmCrtKind(14);
}

}  // namespace

// Picks the dialog class for a contest kind from 11 to 16. Any other kind gives a null pointer, so
// the caller must test the result before using it.
std::unique_ptr<TDlgCsmCtCrt> newCsmCtCrt(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes,
                                          TDlgCsmCtCrtHost& host) {
    switch (kind) {
    case 11: return std::make_unique<TDlgCsmCtCrtFQ>(ctx, boxes, host);
    case 12: return std::make_unique<TDlgCsmCtCrtPdb>(ctx, boxes, host);
    case 13: return std::make_unique<TDlgCsmCtCrtGdb>(ctx, boxes, host);
    case 14: return std::make_unique<TDlgCsmCtCrtGpg>(ctx, boxes, host);
    case 15: return std::make_unique<TDlgCsmCtCrtPrT>(ctx, boxes, host);
    case 16: return std::make_unique<TDlgCsmCtCrtPlg>(ctx, boxes, host);
    default: return nullptr;
    }
}

// The game type is clamped to 0..4, so 7 becomes 4 and -1 becomes 0; later code can compare game_
// without a range test.
TDlgCsmCtCrt::TDlgCsmCtCrt(qint32 kind, const TKXUiContext& ctx, TKXQueryBoxes& boxes, TDlgCsmCtCrtHost& host)
    : TKXDlgRpSkinIntface(ctx, boxes), t_(traitsOf(kind)), host_(host), game_(qBound(0, ctx.gameType, 4)) {
    halldlg::setUpDialog(*this, "TDlgCsmCtCrt", QSize(kDialogW, kDialogH), ctx.fonts.SFT_BIG.font, true);
    setS_FixedContextSkin(ctx);
    setS_Title(text("ZKCNT_PSOPE_APPCRTCT") + QStringLiteral(" 『  ") + text(t_.typeKey) + QStringLiteral(" 』"));
    const TKXZKCsmCntEnv e = host_.env();
    // Must come before ini_AllCtrls(): the page for rewards by round fills its preview from
    // rwd_mng while it is being built.
    CsmCrtChecks(t_, e, {}).ini_Rewards(rwd_mng);
    ini_AllCtrls();
    // Needs the buttons and the page stack, which it uses without null tests, so it can't move
    // above ini_AllCtrls().
    set_OpeStep(1);
}

TDlgCsmCtCrt::~TDlgCsmCtCrt() = default;

// Makes an amount field with the shared look and input rules. The length limit is set before the
// value, so a start value longer than 11 characters is cut. The handler hangs on textEdited, which
// Qt sends for the user's typing but not for setText(); values set by code therefore don't pass
// through LbEdt_ValChange(), and a setText() made there can't start the handler again.
TKXMoneyEdit* TDlgCsmCtCrt::moneyEdit(QWidget* parent, const char* name, const QString& value) {
    auto* e = make<TKXMoneyEdit>(parent, name);
    halldlg::setDigitsOnly(e, 0, true);
    e->setMaxLength(11);
    e->setAlignment(Qt::AlignCenter);
    setBack(e, kMoneyBack);
    e->setText(value);
    connect(e, &QLineEdit::textEdited, this, [e] { TKXGoUtils::LbEdt_ValChange(e); });
    return e;
}

// Builds the pages in step order, because set_OpeStep() shows stack index step - 1. The two calls
// at the end then adapt the finished controls to the game and to the number of groups.
void TDlgCsmCtCrt::ini_AllCtrls() {
    QWidget* base = Panel_SPF_ContBase;
    auto* v = new QVBoxLayout(base);
    PgCtrl_All = make<QStackedWidget>(base, "PgCtrl_All");
    setCsmPageGround(*PgCtrl_All);
    v->addWidget(PgCtrl_All, 1);
    PgCtrl_All->addWidget(iniPage1());
    PgCtrl_All->addWidget(iniPage2());
    // The third page exists just for rewards by round. The traits must agree: t_.pages has to be 3
    // for such a kind and 2 for the others, or set_OpeStep() would ask for a page that isn't in
    // the stack.
    if (t_.rewards == CsmCrtRewards::PerRound) PgCtrl_All->addWidget(iniRoundRewards());
    auto* bar = make<QWidget>(base, "Pnl_ToolBtm");
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = make<TKXImgGdiBitBtn>(bar, name);
        TKXGoDrawUtil::set_GdiBtnSkin_LightA(b, ctx().pictures, ctx().fonts.SFT_BIG, true);
        b->setCaption(caption);
        b->setMinimumSize(100, 30);
        return b;
    };
    h->addStretch();
    Btn_Pres = button("Btn_Pres", QStringLiteral(" <  ") + text("CAP_OPE_PRES"));
    Btn_Next = button("Btn_Next", text("CAP_OPE_NEXT") + QStringLiteral("  > "));
    Btn_Cancel = button("Btn_Cancel", text("CAP_CANCEL"));
    for (auto* b : {Btn_Pres, Btn_Next, Btn_Cancel}) h->addWidget(b);
    v->addWidget(bar);
    connect(Btn_Pres, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtCrt::Btn_PresClick);
    connect(Btn_Next, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtCrt::Btn_NextClick);
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtCrt::Btn_CancelClick);
    // Runs after the last page is built, since it fills lists on the first page and also sets the
    // reward rule label, which sits on the second or third page.
    do_GmChsTpSel();
    // The group count box was filled before its signal was connected, so its start value has not
    // been applied yet. This call disables the third and fourth group while two are chosen.
    if (t_.sides == CsmCrtSides::Typed2To4) Cbx_FQ_RndTpChange();
}

// Builds the page with name, sides, entry limits, times and options. It is made without a parent
// and passes to the stack in ini_AllCtrls(). The grid uses column 0 for captions, 1 and 2 for the
// stretching input, 3 and 4 for boxes and buttons; row is advanced by whichever sections the kind
// needs.
QWidget* TDlgCsmCtCrt::iniPage1() {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtValues d = CsmCrtChecks(t_, e, {}).defaults(game_);
    const QFont& font = ctx().fonts.SFT_NORM.font;
    auto* p = make<QWidget>(nullptr, "TbSht_1");
    auto* g = new QGridLayout(p);
    int row = 0;
    g->addWidget(styled(halldlg::makeLabel(p, "Lbl_FQ_CtNm", text("ZKCNT_LVCLM_CNTNAME")), font, true, Qt::black), row,
                 0);
    Edt_FQ_CtNm = make<QLineEdit>(p, "Edt_FQ_CtNm");
    Edt_FQ_CtNm->setMaxLength(40);
    setBack(Edt_FQ_CtNm, kNameBack);
    g->addWidget(Edt_FQ_CtNm, row, 1, 1, 2);
    // One box serves two purposes: the number of games for Games357, the number of groups for
    // Typed2To4. The first test wins, so a kind must not have both traits, because sideCount()
    // would then read a games index as a group count. For other kinds the box stays empty and is
    // hidden.
    Cbx_FQ_RndTp = make<QComboBox>(p, "Cbx_FQ_RndTp");
    if (t_.count == CsmCrtCount::Games357) {
        for (const char* k : {"ZKCSMCT_TP_PSFANQI_3", "ZKCSMCT_TP_PSFANQI_5", "ZKCSMCT_TP_PSFANQI_7"})
            Cbx_FQ_RndTp->addItem(text(k));
    } else if (t_.sides == CsmCrtSides::Typed2To4) {
        for (const char* k : {"ZKCSMCT_GPCHGRCT_2", "ZKCSMCT_GPCHGRCT_3", "ZKCSMCT_GPCHGRCT_4"})
            Cbx_FQ_RndTp->addItem(text(k));
        // Connected after the items are in. Adding the first item moves the index from -1 to 0 and
        // sends the signal, and the slot uses limit boxes and buttons that are created further
        // down.
        connect(Cbx_FQ_RndTp, &QComboBox::currentIndexChanged, this, &TDlgCsmCtCrt::Cbx_FQ_RndTpChange);
    }
    Cbx_FQ_RndTp->setVisible(Cbx_FQ_RndTp->count() > 0);
    g->addWidget(Cbx_FQ_RndTp, row, 3);
    Cbx_GO_Road = make<QComboBox>(p, "Cbx_GO_Road");
    for (const char* k : {"GAME_ROAD_9", "GAME_ROAD_13", "GAME_ROAD_19"}) Cbx_GO_Road->addItem(text(k));
    // Index 2 is the 19 entry. do_GmChsTpSel() shows the box for game 0 alone, but values() reads
    // its index for the other games too.
    Cbx_GO_Road->setCurrentIndex(2);
    g->addWidget(Cbx_GO_Road, row, 4);
    ++row;
    // Starts empty; chk_StpData_1() writes the name suggestion here after a check of the first
    // page.
    Lbl_CtNameSgs = styled(halldlg::makeLabel(p, "Lbl_CtNameSgs", QString()), font, false, kRed);
    g->addWidget(Lbl_CtNameSgs, row++, 1, 1, 4);

    // For kinds without such a count the field is never made, and values() reports an empty
    // countText for them.
    if (t_.count == CsmCrtCount::MaxGames || t_.count == CsmCrtCount::Rounds || t_.count == CsmCrtCount::Stages) {
        const auto& r = e.rules;
        const char* capKey = t_.count == CsmCrtCount::MaxGames ? "ZKCSMCT_CAP_MAXGCT"
                             : t_.count == CsmCrtCount::Rounds ? "ZKCSMCT_PITRNDCUT"
                                                               : "ZKCSMCT_CAP_MXSTG";
        g->addWidget(styled(halldlg::makeLabel(p, "Lbl_CtRdCut", text(capKey)), font, true, Qt::black), row, 0);
        Edt_PrT_CtRdCut = make<QLineEdit>(p, t_.count == CsmCrtCount::MaxGames ? "LbEdt_MaxGmCt" : "Edt_PrT_CtRdCut");
        halldlg::setDigitsOnly(Edt_PrT_CtRdCut, t_.count == CsmCrtCount::MaxGames ? 2 : 0);
        setBack(Edt_PrT_CtRdCut, kMoneyBack);
        Edt_PrT_CtRdCut->setText(d.countText);
        g->addWidget(Edt_PrT_CtRdCut, row, 1);
        // Tells the user the allowed range next to the field, with the bounds taken from the rules
        // of the host's environment rather than written into the text.
        const QString note =
            t_.count == CsmCrtCount::MaxGames
                ? e.fill("ZKCSMCT_CAP_MAXNOT", {QString::number(r.csmus_gdb_min), QString::number(r.csmus_gdb_max)})
            : t_.count == CsmCrtCount::Rounds
                ? e.fill("ZKCSMCT_MSG_PRTRDNT", {QString::number(r.cmt_prt_rd_min), QString::number(r.cmt_prt_rd_max)})
                : QStringLiteral(" ( ") +
                      e.fill("ZKCSMCT_CAP_MXSNT", {QString::number(r.cmt_plgstg_min) + QStringLiteral("  "),
                                                   QStringLiteral("  ") + QString::number(r.cmt_plgstg_max)}) +
                      QStringLiteral(" )");
        g->addWidget(
            styled(halldlg::makeLabel(p, t_.count == CsmCrtCount::MaxGames ? "Lbl_MaxGmCtNt" : "Lbl_CtRdCutNote", note),
                   font, true, t_.count == CsmCrtCount::Stages ? kRed : halldlg::kMaroon),
            row++, 2, 1, 3);
    }

    // The order matters: cvd_UsLmt() stores the chosen index as csmctrgs_mark, and index 0 stands
    // for no limit to edit, which keeps the button beside it disabled.
    const QStringList limitKinds{text("ZKCSMCT_APUSLMT_0"), text("ZKCSMCT_APUSLMT_1"), text("ZKCSMCT_APUSLMT_2"),
                                 text("ZKCSMCT_APUSLMT_3")};
    // Kinds with 2 to 4 groups get all four rows at once, and Cbx_FQ_RndTpChange() enables those
    // in use. A kind without sides still gets one row, because its entry limit applies to the
    // contest as a whole.
    const int lines = t_.sides == CsmCrtSides::Typed2To4 ? 4 : t_.sides == CsmCrtSides::None ? 1 : 2;
    static const char* const setNames[] = {"Edt_FQ_SetA", "Edt_FQ_SetB", "Edt_FQ_SetC", "Edt_FQ_SetD"};
    static const char* const lmtNames[] = {"Cbx_FQ_UsLmtA", "Cbx_FQ_UsLmtB", "Cbx_FQ_UsLmtC", "Cbx_FQ_UsLmtD"};
    static const char* const btnNames[] = {"Btn_FQ_UsLmtA", "Btn_FQ_UsLmtB", "Btn_FQ_UsLmtC", "Btn_FQ_UsLmtD"};
    static const char* const lblNames[] = {"Lbl_SetA", "Lbl_SetB", "Lbl_SetC", "Lbl_SetD"};
    for (int s = 0; s < lines; ++s) {
        QString caption;
        if (t_.sides == CsmCrtSides::Typed2To4)
            caption = text(QStringLiteral("ZKCSMCT_GPCHGRNM_%1").arg(s + 1).toLatin1());
        else if (t_.sides == CsmCrtSides::Typed2)
            caption = text(s == 0 ? "ZKCSMCT_DBSTNM_A" : "ZKCSMCT_DBSTNM_B");
        else if (t_.sides == CsmCrtSides::Fixed2)
            caption = d.sideNames[size_t(s)];
        else
            caption = text("ZKCSMCT_USRGSLMT_CAP");
        Lbl_Set[size_t(s)] = styled(halldlg::makeLabel(p, lblNames[s], caption), font, true,
                                    t_.sides == CsmCrtSides::Fixed2 ? (s == 0 ? kRed : halldlg::kBlue) : Qt::black);
        g->addWidget(Lbl_Set[size_t(s)], row, 0);
        auto* name = make<QLineEdit>(p, setNames[s]);
        name->setMaxLength(s < 2 ? 40 : 16);
        name->setAlignment(Qt::AlignCenter);
        setBack(name, kSideBack[s % 2]);
        // Filled even when the field is hidden, because values() and set_OpeStep() take the side
        // names from these fields. Fixed names reach the request and the backing choice by this
        // way.
        name->setText(d.sideNames[size_t(s)]);
        // Fixed side names are shown by their labels, not typed.
        name->setVisible(t_.sides == CsmCrtSides::Typed2 || t_.sides == CsmCrtSides::Typed2To4);
        Edt_FQ_Set[size_t(s)] = name;
        g->addWidget(name, row, 1, 1, 2);
        auto* lmt = make<QComboBox>(p, lmtNames[s]);
        // The items go in before the signal is connected below. Otherwise cvd_UsLmt() would run on
        // the first item, while the button it enables or disables doesn't exist yet.
        lmt->addItems(limitKinds);
        Cbx_FQ_UsLmt[size_t(s)] = lmt;
        g->addWidget(lmt, row, 3);
        auto* btn = make<TKXImgGdiBitBtn>(p, btnNames[s]);
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(btn, ctx().pictures, ctx().fonts.SFT_NORM, true);
        btn->setCaption(text("ZKCSMCT_SETAPUSLMT_N"));
        btn->setMinimumSize(90, 26);
        btn->setEnabled(false);
        Btn_FQ_UsLmt[size_t(s)] = btn;
        g->addWidget(btn, row++, 4);
        // The row number is captured by value, so each box and button keeps its own side after the
        // loop has moved on.
        connect(lmt, &QComboBox::currentIndexChanged, this, [this, s] { cvd_UsLmt(s); });
        connect(btn, &TKXImgGdiBitBtn::OnClick, this, [this, s] { Btn_FQ_UsLmtClick(s); });
    }
    if (t_.sides == CsmCrtSides::Typed2To4) {
        auto* order = new QHBoxLayout;
        // Of the two order buttons values() reads this one. With two groups both are hidden but
        // keep their state, so a random order is still reported unless the other was chosen
        // before.
        Rbtn_GpOdRmd = make<QRadioButton>(p, "Rbtn_GpOdRmd");
        Rbtn_GpOdRmd->setText(text("ZKCSMCT_GPODRMD"));
        Rbtn_GpOdRmd->setChecked(true);
        Rbtn_GpOdForm = make<QRadioButton>(p, "Rbtn_GpOdForm");
        Rbtn_GpOdForm->setText(text("ZKCSMCT_GPODRMD_3"));
        order->addWidget(Rbtn_GpOdRmd);
        order->addWidget(Rbtn_GpOdForm);
        order->addStretch();
        g->addLayout(order, row++, 1, 1, 4);
    }

    g->addWidget(styled(halldlg::makeLabel(p, "Lbl_TmRuleCap",
                                           QStringLiteral("  ") + text("ZKCSMCT_CAP_TMRU") + QStringLiteral("  ")),
                        font, true, halldlg::kMaroon),
                 row++, 0, 1, 2);
    // The time choices are read when the request is built (values()).
    auto* times = new QHBoxLayout;
    const auto timeCombo = [&](const char* name) { return make<QComboBox>(p, name); };
    times->addWidget(halldlg::makeLabel(p, "Lbl_FQ_TmAll", text("GAME_TIMEBASE")));
    Cbx_FQ_TmAll = timeCombo("Cbx_FQ_TmAll");
    const TKXZKCsmCntDftTmSet tm(ctx().lang);
    for (const QString& s : tm.csmtm_all_str) Cbx_FQ_TmAll->addItem(s);
    times->addWidget(Cbx_FQ_TmAll);
    Lbl_FQ_TmStep = halldlg::makeLabel(p, "Lbl_FQ_TmStep", QString());
    times->addWidget(Lbl_FQ_TmStep);
    // Left empty here, like its label and the list after it: the entries depend on how the game
    // counts time, so do_GmChsTpSel() fills them.
    Cbx_FQ_TmStep = timeCombo("Cbx_FQ_TmStep");
    times->addWidget(Cbx_FQ_TmStep);
    Lbl_FQ_TmSnd = halldlg::makeLabel(p, "Lbl_FQ_TmSnd", text("GAME_TIMESECCTST"));
    times->addWidget(Lbl_FQ_TmSnd);
    Cbx_FQ_TmSnd = timeCombo("Cbx_FQ_TmSnd");
    times->addWidget(Cbx_FQ_TmSnd);
    times->addStretch();
    g->addLayout(times, row++, 0, 1, 5);

    auto* options = new QHBoxLayout;
    auto* sOffLabel = styled(halldlg::makeLabel(p, "Lbl_FQ_SOffOpe", text(t_.standOffKey)), font, true, Qt::black);
    options->addWidget(sOffLabel);
    Cbx_FQ_SOffOpe = make<QComboBox>(p, "Cbx_FQ_SOffOpe");
    for (const char* k : {"ZKCSMCT_STDRSTOPE_1", "ZKCSMCT_STDRSTOPE_2"}) Cbx_FQ_SOffOpe->addItem(text(k));
    // Kind 15 has a third rule but offers no choice. The hidden box still carries the value, since
    // values() reads its index whether it can be seen or not.
    if (t_.kind == 15) {
        Cbx_FQ_SOffOpe->addItem(text("ZKCSMCT_STDRSTOPE_3"));
        sOffLabel->hide();
        Cbx_FQ_SOffOpe->hide();
    }
    // Set after the third entry is added, because a default that points to that entry couldn't be
    // selected earlier.
    Cbx_FQ_SOffOpe->setCurrentIndex(d.standOffIdx);
    options->addWidget(Cbx_FQ_SOffOpe);
    ChkBx_ChsFullScreen = make<QCheckBox>(p, "ChkBx_ChsFullScreen");
    ChkBx_ChsFullScreen->setText(text("ZKCSMCT_CHSFULLSCR"));
    ChkBx_GONoJudge = make<QCheckBox>(p, "ChkBx_GONoJudge");
    ChkBx_GONoJudge->setText(text("GAME_NOTPMTORBIT"));
    options->addWidget(ChkBx_ChsFullScreen);
    options->addWidget(ChkBx_GONoJudge);
    // Exists for kind 16 alone. Code that reads it must test the pointer, as values() does, or the
    // kind first, as chk_StpData_1() does.
    if (t_.kind == 16) {
        ChBox_UsRgsAdIf = make<QCheckBox>(p, "ChBox_UsRgsAdIf");
        // The box's own text is its label, bold red; the key says what the box asks ("ZKCSMCT_MNG_SPRGS" reads
        // "registration stopped" in this dictionary).
        ChBox_UsRgsAdIf->setText(text("ZKCSMCT_CAP_RGSADIF") + QStringLiteral(" ! "));
        ChBox_UsRgsAdIf->setStyleSheet(QStringLiteral("QCheckBox { color: #ff0000; font-weight: bold; }"));
        options->addWidget(ChBox_UsRgsAdIf);
    }
    options->addStretch();
    g->addLayout(options, row++, 0, 1, 5);

    g->addWidget(halldlg::makeLabel(p, "Lbl_FQ_Note", text("ZKCNT_OPE_JSALLINFO")), row++, 0, 1, 2);
    Mo_FQ_Note = make<TKXLinesEdit>(p, t_.kind == 16 ? "REdit_CtNote" : "Mo_FQ_Note");
    // Pasted text loses its formatting, which fits values(), where the note is taken as plain
    // text.
    Mo_FQ_Note->setAcceptRichText(false);
    Mo_FQ_Note->setMaxLength(kNoteChars);
    Mo_FQ_Note->setPlainText(d.note);
    g->addWidget(Mo_FQ_Note, row++, 0, 1, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    return p;
}

// Builds the money page: own stake, entry fee, outside investment and then the reward fields of
// the kind. Rewards by round have their page in iniRoundRewards(), and fixed rewards get no input
// fields. Fields common to the kinds are made in any case and hidden where they don't apply, so
// values() can read them without a null test.
QWidget* TDlgCsmCtCrt::iniPage2() {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtValues d = CsmCrtChecks(t_, e, {}).defaults(game_);
    const QFont& font = ctx().fonts.SFT_NORM.font;
    auto* p = make<QWidget>(nullptr, "TbSht_2");
    auto* g = new QGridLayout(p);
    int row = 0;
    g->addWidget(styled(halldlg::makeLabel(p, "Lbl_RwdSet_Cap", text("ZKCSMCT_CAP_FDRG")), font, true, kGreen), row++,
                 0, 1, 4);
    // Puts the caption in column c and the amount field in column c + 1, and returns the field
    // alone. The grid is a parameter because the investment panel has its own.
    const auto field = [&](QWidget* parent, QGridLayout* grid, int r, int c, const char* label, const char* name,
                           const QString& value) {
        grid->addWidget(halldlg::makeLabel(parent, "", text(label)), r, c);
        auto* m = moneyEdit(parent, name, value);
        grid->addWidget(m, r, c + 1);
        return m;
    };
    Edt_FQ_SfMny = field(p, g, row, 0, "ZKCSMCT_SEFMNYCUT", "Edt_FQ_SfMny", d.selfMoney);
    Edt_FQ_RgsMny = field(p, g, row++, 2, "ZKCSMCT_APPMNYCUT", "Edt_FQ_RgsMny", d.fee);
    Edt_FQ_RgsMny->setVisible(t_.fee);
    // The fee's caption wasn't returned by field(), so it is looked up by its place. The line that
    // made it already advanced row: it was placed in row 1, row is now 2, and row - 1 finds it
    // again.
    g->itemAtPosition(row - 1, 2)->widget()->setVisible(t_.fee);

    CkBx_FQ_PJtMny = make<QCheckBox>(p, "CkBx_FQ_PJtMny");
    CkBx_FQ_PJtMny->setText(text("ZKCSMCT_PMTTHDIJT"));
    CkBx_FQ_PJtMny->setChecked(t_.investment);
    CkBx_FQ_PJtMny->setVisible(t_.investment);
    // The clicked signal comes from the user and not from setChecked(), so the panel's first
    // visibility is set separately below.
    connect(CkBx_FQ_PJtMny, &QCheckBox::clicked, this, &TDlgCsmCtCrt::CkBx_FQ_PJtMnyClick);
    g->addWidget(CkBx_FQ_PJtMny, row++, 0, 1, 4);
    Pnl_IjtBase = make<QWidget>(p, "Pnl_IjtBase");
    auto* ij = new QGridLayout(Pnl_IjtBase);
    ij->setContentsMargins(0, 0, 0, 0);
    Edt_FQ_IJtMny = field(Pnl_IjtBase, ij, 0, 0, "ZKCSMCT_THDIJTMIN", "Edt_FQ_IJtMny", d.leastInvestment);
    ij->addWidget(styled(halldlg::makeLabel(Pnl_IjtBase, "Lbl_FQ_SfDtWin", text("ZKCSMCT_SEFMNYDRT")), font, true,
                         halldlg::kMaroon),
                  1, 0);
    // Which side the creator's stake backs. With up to four groups this is a list, filled by
    // set_OpeStep() once the group names are known; otherwise three radio buttons stand for the
    // first side, the second side and neither.
    if (t_.sides == CsmCrtSides::Typed2To4) {
        Cbx_GpG_AsgWin = make<QComboBox>(Pnl_IjtBase, "Cbx_GpG_AsgWin");
        ij->addWidget(Cbx_GpG_AsgWin, 1, 1);
    } else {
        auto* radios = new QHBoxLayout;
        static const char* const names[] = {"Rdn_FQ_DtWinA", "Rdn_FQ_DtWinB", "Rdn_FQ_DtNone"};
        for (size_t i = 0; i < 3; ++i) {
            Rdn_FQ_DtWin[i] = make<QRadioButton>(Pnl_IjtBase, names[i]);
            radios->addWidget(Rdn_FQ_DtWin[i]);
        }
        Rdn_FQ_DtWin[2]->setText(text("ZKCSMCT_SEFMNYCHG_NONE"));
        Rdn_FQ_DtWin[0]->setChecked(true);
        radios->addStretch();
        ij->addLayout(radios, 1, 1, 1, 3);
    }
    Pnl_IjtBase->setVisible(t_.investment);
    g->addWidget(Pnl_IjtBase, row++, 0, 1, 4);

    if (t_.rewards == CsmCrtRewards::Places) {
        for (int i = 0; i < (t_.sides == CsmCrtSides::Typed2To4 ? 4 : 2); ++i) {
            const QString label = t_.sides == CsmCrtSides::Typed2To4
                                      ? e.fill("ZKCSMCT_CAP_RKGP", {QStringLiteral(" %1 ").arg(i + 1)})
                                      : text(i == 0 ? "ZKCSMCT_CAP_RW_1" : "ZKCSMCT_CAP_RW_2");
            // Two places share a grid row. For i = 3 the caption goes to row + 1, column 2, and
            // the field to column 3; for i = 2 they take columns 0 and 1 of that same row.
            g->addWidget(halldlg::makeLabel(p, "", label), row + i / 2, (i % 2) * 2);
            Edt_RwdMny[size_t(i)] = moneyEdit(p, QStringLiteral("Edt_RwdMny_%1").arg(i + 1).toLatin1().constData(),
                                              d.placeMoney[size_t(i)]);
            g->addWidget(Edt_RwdMny[size_t(i)], row + i / 2, (i % 2) * 2 + 1);
        }
        row += 2;
    } else if (t_.rewards == CsmCrtRewards::GroupOrPerson) {
        // Each choice in its frame: the chosen one red and 2 pixels wide, the other medium grey and 1 pixel.
        Shp_RwdGp = make<QFrame>(p, "Shp_RwdGp");
        Shp_RwdPs = make<QFrame>(p, "Shp_RwdPs");
        auto* gp = new QGridLayout(Shp_RwdGp);
        auto* ps = new QGridLayout(Shp_RwdPs);
        Rbtn_RwdGp = make<QRadioButton>(Shp_RwdGp, "Rbtn_RwdGp");
        Rbtn_RwdGp->setText(text("ZKCSMCT_CAP_RWGRP"));
        Rbtn_RwdGp->setChecked(true);
        Rbtn_RwdPs = make<QRadioButton>(Shp_RwdPs, "Rbtn_RwdPs");
        Rbtn_RwdPs->setText(text("ZKCSMCT_CAP_RWSGM"));
        gp->addWidget(Rbtn_RwdGp, 0, 0, 1, 2);
        ps->addWidget(Rbtn_RwdPs, 0, 0, 1, 2);
        for (size_t i = 0; i < 2; ++i) {
            gp->addWidget(halldlg::makeLabel(Shp_RwdGp, "", text(i == 0 ? "ZKCSMCT_CAP_RWGP1" : "ZKCSMCT_CAP_RWGP2")),
                          int(i) + 1, 0);
            Edt_RwdGp[i] = moneyEdit(Shp_RwdGp, i == 0 ? "Edt_RwdGp_1" : "Edt_RwdGp_2", d.groupMoney[i]);
            gp->addWidget(Edt_RwdGp[i], int(i) + 1, 1);
            ps->addWidget(halldlg::makeLabel(Shp_RwdPs, "", text(i == 0 ? "ZKCSMCT_CAP_RWSGM1" : "ZKCSMCT_CAP_RWSGM2")),
                          int(i) + 1, 0);
            Edt_RwdPs[i] = moneyEdit(Shp_RwdPs, i == 0 ? "Edt_RwdPs_1" : "Edt_RwdPs_2", d.personMoney[i]);
            ps->addWidget(Edt_RwdPs[i], int(i) + 1, 1);
        }
        g->addWidget(Shp_RwdGp, row, 0, 1, 2);
        g->addWidget(Shp_RwdPs, row++, 2, 1, 2);
        // Enables the amounts of the chosen frame and disables the others. Disabled fields keep
        // their text and values() still copies both pairs, so rewardToGroup decides which pair is
        // meant. The lambda captures nothing but this, so it stays valid after the page builder
        // has returned.
        const auto mode = [this] {
            const bool group = Rbtn_RwdGp->isChecked();
            for (auto* f : Edt_RwdGp) f->setEnabled(group);
            for (auto* f : Edt_RwdPs) f->setEnabled(!group);
            const auto pen = [](QFrame* shape, bool chosen) {
                // The selector names the one frame. QLabel derives from QFrame, so a rule without
                // the object name would draw a border round the labels inside as well.
                shape->setStyleSheet(QStringLiteral("QFrame#%1 { border: %2; }")
                                         .arg(shape->objectName(), chosen ? QStringLiteral("2px solid #ff0000")
                                                                          : QStringLiteral("1px solid #808080")));
            };
            pen(Shp_RwdGp, group);
            pen(Shp_RwdPs, !group);
        };
        // Qt makes radio buttons exclusive among children of the same parent, and these two sit in
        // different frames. Without the group both could be chosen at once.
        auto* choice = new QButtonGroup(p);
        choice->addButton(Rbtn_RwdGp);
        choice->addButton(Rbtn_RwdPs);
        // One connection is enough: the two are exclusive, so choosing either one toggles this
        // button.
        connect(Rbtn_RwdGp, &QRadioButton::toggled, this, mode);
        // The group button was checked before the connection was made, so the start state has to
        // be applied by hand.
        mode();
    } else if (t_.rewards == CsmCrtRewards::PerStage) {
        g->addWidget(styled(halldlg::makeLabel(p, "Lab_OthRwdSet", text("ZKCSMCT_CAP_RWSET")), font, true, kGreen),
                     row++, 0, 1, 4);
        g->addWidget(halldlg::makeLabel(p, "", text("ZKCSMCT_CAP_PGSTG")), row, 0);
        LbEdt_RwdOrd = make<QLineEdit>(p, "LbEdt_RwdOrd");
        halldlg::setDigitsOnly(LbEdt_RwdOrd);
        LbEdt_RwdOrd->setText(QStringLiteral("1"));
        setBack(LbEdt_RwdOrd, QColor(255, 240, 240));
        g->addWidget(LbEdt_RwdOrd, row, 1);
        ChkBox_RwSetAll = make<QCheckBox>(p, "ChkBox_RwSetAll");
        ChkBox_RwSetAll->setText(text("ZKCSMCT_MSG_PLGRWAL"));
        ChkBox_RwSetAll->setStyleSheet(QStringLiteral("QCheckBox { color: #ff0000; font-weight: bold; }"));
        ChkBox_RwSetAll->setChecked(true);
        g->addWidget(ChkBox_RwSetAll, row++, 2, 1, 2);
        g->addWidget(halldlg::makeLabel(p, "", text("MNY_COPPER")), row, 0);
        LbEdt_RwdCop = moneyEdit(p, "LbEdt_RwdCop", QStringLiteral("0"));
        // Replaces the background that moneyEdit() has just given the field.
        setBack(LbEdt_RwdCop, QColor(238, 241, 253));
        g->addWidget(LbEdt_RwdCop, row, 1);
        g->addWidget(halldlg::makeLabel(p, "", text("USIF_CLRIF_ZKPTCAP")), row, 2);
        LbEdt_RwdDmd = moneyEdit(p, "LbEdt_RwdDmd", QStringLiteral("0"));
        setBack(LbEdt_RwdDmd, kNameBack);
        g->addWidget(LbEdt_RwdDmd, row++, 3);
        auto* set = make<TKXImgGdiBitBtn>(p, "SBtn_RwdSet");
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(set, ctx().pictures, ctx().fonts.SFT_NORM, true);
        set->setCaption(text("CAP_HKSET"));
        set->setMinimumSize(80, 26);
        connect(set, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtCrt::SBtn_PlgRwdSetClick);
        g->addWidget(set, row++, 3);
        Lab_RwdPrew = halldlg::makeLabel(p, "Lab_RwdPrew", text("ZKCSMCT_CAP_PRVW"));
        g->addWidget(Lab_RwdPrew, row++, 0, 1, 4);
        // Stays without rows for now. They depend on the stage count from the first page, so
        // Btn_NextClick() creates them and fills the preview when that page has passed.
        LstVw_RwdPrew = make<QTreeWidget>(p, "LstVw_RwdPrew");
        csmreward::ini_LstVwColumn(LstVw_RwdPrew, csmreward::Columns::Stages, 480,
                                   [this](const char* k) { return text(k); });
        g->addWidget(LstVw_RwdPrew, row++, 0, 1, 4);
        Lab_RwdNote = styled(
            halldlg::makeLabel(p, "Lab_RwdNote",
                               QStringLiteral("    ") + e.fill("ZKCSMCT_CAP_PGRWN", {text("ZKCSMCT_CAP_PGSTG")})),
            font, false, halldlg::kBlue);
        Lab_RwdNote->setWordWrap(true);
        g->addWidget(Lab_RwdNote, row++, 0, 1, 4);
    }
    // Rewards by round state their rule on their own page.
    if (t_.rewards != CsmCrtRewards::PerRound) {
        Lab_RwdFbd = styled(halldlg::makeLabel(p, "Lab_RwdFbd", QString()), font, true, kRed);
        Lab_RwdFbd->setWordWrap(true);
        // Hidden rather than left out for these two reward types; do_GmChsTpSel() still sets its
        // text.
        Lab_RwdFbd->setVisible(t_.rewards != CsmCrtRewards::PerStage && t_.rewards != CsmCrtRewards::Fixed);
        g->addWidget(Lab_RwdFbd, row++, 0, 1, 4);
    }
    g->setRowStretch(row, 1);
    return p;
}

// Builds the third page, where rewards are entered one at a time. The fields are mere input: a set
// button passes the amount through SBtn_RwdSetClick() into rwd_mng, and the preview shows what is
// stored there.
QWidget* TDlgCsmCtCrt::iniRoundRewards() {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtValues d = CsmCrtChecks(t_, e, {}).defaults(game_);
    const QFont& font = ctx().fonts.SFT_NORM.font;
    auto* p = make<QWidget>(nullptr, "TbSht_3");
    auto* g = new QGridLayout(p);
    // The number tells the click handler its source: 1 and 2 are the two place fields, 3 is the
    // round chosen in the list.
    const auto setButton = [&](const char* name, qint32 which) {
        auto* b = make<TKXImgGdiBitBtn>(p, name);
        TKXGoDrawUtil::set_GdiBtnSkin_LightB(b, ctx().pictures, ctx().fonts.SFT_NORM, true);
        b->setCaption(text("CAP_HKSET"));
        b->setMinimumSize(80, 26);
        connect(b, &TKXImgGdiBitBtn::OnClick, this, [this, which] { SBtn_RwdSetClick(which); });
        return b;
    };
    for (size_t i = 0; i < 2; ++i) {
        g->addWidget(halldlg::makeLabel(p, "", text(i == 0 ? "ZKCSMCT_CAP_RW_1" : "ZKCSMCT_CAP_RW_2")), int(i), 0);
        Edt_RwdMny[i] = moneyEdit(p, i == 0 ? "Edt_RwdMny_1" : "Edt_RwdMny_2", d.placeMoney[i]);
        g->addWidget(Edt_RwdMny[i], int(i), 1);
        g->addWidget(setButton(i == 0 ? "SBtn_RwdSet_1" : "SBtn_RwdSet_2", qint32(i + 1)), int(i), 2);
    }
    g->addWidget(styled(halldlg::makeLabel(p, "Lab_OthRwdSet",
                                           QStringLiteral("  ") + text("ZKCSMCT_CAP_RWOTH") + QStringLiteral("  ")),
                        font, true, kGreen),
                 2, 0, 1, 3);
    Cbx_RwdOrd = make<QComboBox>(p, "Cbx_RwdOrd");
    // Runs from the highest round down to 1, and SBtn_RwdSetClick() relies on this order to turn
    // the index back into a round. Both must change together.
    for (qint32 n = e.rules.csmus_pdb_maxrnd; n >= 1; --n)
        Cbx_RwdOrd->addItem(QStringLiteral("   ") + e.fill("ZKCSMCT_FD_RDLOS", {QString::number(n)}));
    g->addWidget(Cbx_RwdOrd, 3, 0);
    LbEdt_RwdOrd_Cut = moneyEdit(p, "LbEdt_RwdOrd_Cut", QStringLiteral("0"));
    // Lifts the limit of 11 characters set by moneyEdit(); 32767 is the default of QLineEdit.
    LbEdt_RwdOrd_Cut->setMaxLength(32767);
    g->addWidget(LbEdt_RwdOrd_Cut, 3, 1);
    g->addWidget(setButton("SBtn_RwdSet_3", 3), 3, 2);
    LstVw_RwdPrew = make<QTreeWidget>(p, "LstVw_RwdPrew");
    csmreward::ini_LstVwColumn(LstVw_RwdPrew, csmreward::Columns::Rounds, 360,
                               [this](const char* k) { return text(k); });
    g->addWidget(styled(halldlg::makeLabel(p, "Lab_RwdPrew", text("ZKCSMCT_FD_PVPDB")), font, false, halldlg::kMaroon),
                 4, 0, 1, 3);
    g->addWidget(LstVw_RwdPrew, 5, 0, 1, 3);
    auto* note = styled(halldlg::makeLabel(p, "Lab_RwdNote",
                                           QStringLiteral("    ") +
                                               e.fill("ZKCSMCT_FD_PDBNT", {text("ZKCSMCT_TP_PSDBSDT_N"),
                                                                           QString::number(e.rules.csmus_pdb_max),
                                                                           QString::number(e.rules.csmus_pdb_maxrnd)})),
                        font, false, halldlg::kBlue);
    note->setWordWrap(true);
    g->addWidget(note, 6, 0, 1, 3);
    Lab_RwdFbd = styled(halldlg::makeLabel(p, "Lab_RwdFbd", QString()), font, true, kRed);
    Lab_RwdFbd->setWordWrap(true);
    g->addWidget(Lab_RwdFbd, 7, 0, 1, 3);
    fillPreview();
    return p;
}

// Shows the rewards now stored in rwd_mng. It has to be called after a change there, as nothing
// updates the list by itself; for kinds without a preview it does nothing.
void TDlgCsmCtCrt::fillPreview() {
    if (LstVw_RwdPrew)
        csmreward::toShowData_ToLstVw(LstVw_RwdPrew, rwd_mng, t_.kind, [this](const char* k) { return text(k); });
}

// Fits time lists, options and the reward rule text to the game. Lists are filled before their
// default index is set, because an index can't be selected in an empty box.
void TDlgCsmCtCrt::do_GmChsTpSel() {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtValues d = CsmCrtChecks(t_, e, {}).defaults(game_);
    const bool byo = CsmCrtChecks::usesByoYomi(game_);
    const TKXZKCsmCntDftTmSet tm(ctx().lang);
    Cbx_GO_Road->setVisible(game_ == 0);
    Lbl_FQ_TmStep->setText(text(byo ? "GAME_TIMESECST" : "GAME_ONESTEPADSEC"));
    Cbx_FQ_TmStep->clear();
    // With byo-yomi both lists are emptied and refilled, so a repeated call adds no duplicates.
    // Otherwise the step list takes the first ten entries of its table and the third box is left
    // alone and hidden; while that box is empty its index is -1, and values() reports just that.
    if (byo) {
        for (const QString& s : tm.csmtm_snd_str) Cbx_FQ_TmStep->addItem(s);
        Cbx_FQ_TmSnd->clear();
        for (const QString& s : tm.csmtm_sct_str) Cbx_FQ_TmSnd->addItem(s);
    } else {
        for (size_t i = 0; i < 10; ++i) Cbx_FQ_TmStep->addItem(tm.csmtm_stpsnd_str[i]);
    }
    Lbl_FQ_TmSnd->setVisible(byo);
    Cbx_FQ_TmSnd->setVisible(byo);
    Cbx_FQ_TmAll->setCurrentIndex(d.timeAllIdx);
    Cbx_FQ_TmStep->setCurrentIndex(d.timeStepIdx);
    Cbx_FQ_TmSnd->setCurrentIndex(d.timeSndIdx);
    // Disabled with byo-yomi, so the default set on the first page stands and is still read by
    // values().
    Cbx_FQ_SOffOpe->setEnabled(!byo);
    // Exactly one of the two options is offered. Kind 11 decides by byo-yomi, the other kinds by
    // whether the game is 0: kind 12 with game 0 shows the no-judge box, with game 1 the
    // full-screen box. Full screen starts ticked, no-judge unticked.
    const bool fullOffered = t_.kind == 11 ? !byo : game_ != 0;
    ChkBx_ChsFullScreen->setVisible(fullOffered);
    ChkBx_ChsFullScreen->setChecked(fullOffered);
    const bool noJudgeOffered = t_.kind == 11 ? byo : game_ == 0;
    ChkBx_GONoJudge->setVisible(noJudgeOffered);
    ChkBx_GONoJudge->setChecked(false);
    // Kind 11 with byo-yomi is tested first, so it gets its own text even when the game is 0.
    if (Lab_RwdFbd)
        Lab_RwdFbd->setText(text(t_.kind == 11 && byo ? "ZKCSMCT_RWDFBD_PIT"
                                 : game_ == 0         ? "ZKCSMCT_RWDFBD_GO"
                                                      : "ZKCSMCT_RWDFBD_IC"));
}

// Showing the dialog returns it to the first page. What was typed stays, since going to step 1
// changes nothing but the page and the buttons.
void TDlgCsmCtCrt::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    set_OpeStep(1);
    Edt_FQ_CtNm->setFocus();
}

void TDlgCsmCtCrt::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    // The base class may refuse the close, and then the host must hear nothing. closed_ makes sure
    // the host is told once even if further close events arrive. The host call comes last, so no
    // member is used after it.
    if (!event->isAccepted() || closed_) return;
    closed_ = true;
    host_.dialogClosed(t_.dlgtp);
}

// Box index 0, 1 or 2 means 2, 3 or 4 groups. Kinds without sides give 0, all others 2.
qint32 TDlgCsmCtCrt::sideCount() const {
    if (t_.sides == CsmCrtSides::Typed2To4) return Cbx_FQ_RndTp->currentIndex() + 2;
    return t_.sides == CsmCrtSides::None ? 0 : 2;
}

// Goes to a page without checking any input; that is left to Btn_NextClick(). The step is clamped
// to the pages of the kind, so step 3 of a two-page kind stays on 2, and the last page shows the
// finish caption.
void TDlgCsmCtCrt::set_OpeStep(qint32 step) {
    opestep_idx = qBound(1, step, t_.pages);
    Btn_Pres->setVisible(opestep_idx > 1);
    Btn_Next->setCaption(opestep_idx == t_.pages ? text("CAP_OPE_FINISH")
                                                 : text("CAP_OPE_NEXT") + QStringLiteral("  > "));
    PgCtrl_All->setCurrentIndex(opestep_idx - 1);
    if (opestep_idx != 2) return;
    // The side names may have changed on the first page, so the backing choice is refreshed
    // whenever page 2 is entered, also on the way back from page 3. The list is rebuilt and falls
    // back to its first entry, while radio buttons get new captions and keep their choice.
    if (Cbx_GpG_AsgWin) {
        Cbx_GpG_AsgWin->clear();
        for (qint32 s = 0; s < sideCount(); ++s) Cbx_GpG_AsgWin->addItem(Edt_FQ_Set[size_t(s)]->text());
        // Must remain the last entry, because values() takes the last index to mean that no side
        // is backed.
        Cbx_GpG_AsgWin->addItem(text("ZKCSMCT_SEFMNYCHG_NONE"));
        Cbx_GpG_AsgWin->setCurrentIndex(0);
    } else if (Rdn_FQ_DtWin[0] && Edt_FQ_Set[1]) {
        // The test of the second name field skips kinds without sides, which have a single row on
        // the first page.
        Rdn_FQ_DtWin[0]->setText(Edt_FQ_Set[0]->text());
        Rdn_FQ_DtWin[1]->setText(Edt_FQ_Set[1]->text());
    }
}

// Copies the input of all pages, shown or not, into one record for the checks and the request.
// Where the kind has no such control, the field is set to a neutral value or keeps the start value
// of the record.
CsmCrtValues TDlgCsmCtCrt::values() const {
    CsmCrtValues v;
    v.name = Edt_FQ_CtNm->text();
    v.game = game_;
    v.sideCount = sideCount();
    for (size_t s = 0; s < 4; ++s)
        if (Edt_FQ_Set[s]) v.sideNames[s] = Edt_FQ_Set[s]->text();
    // Taken from rgslmt_ and not from the boxes; cvd_UsLmt() keeps the marks there in step with
    // the chosen entries.
    v.limits = rgslmt_;
    v.groupOrderRandom = Rbtn_GpOdRmd && Rbtn_GpOdRmd->isChecked();
    v.countText = Edt_PrT_CtRdCut ? Edt_PrT_CtRdCut->text() : QString();
    v.gamesIdx = t_.count == CsmCrtCount::Games357 ? Cbx_FQ_RndTp->currentIndex() : 0;
    v.timeAllIdx = Cbx_FQ_TmAll->currentIndex();
    v.timeStepIdx = Cbx_FQ_TmStep->currentIndex();
    v.timeSndIdx = Cbx_FQ_TmSnd->currentIndex();
    v.standOffIdx = Cbx_FQ_SOffOpe->currentIndex();
    v.roadIdx = Cbx_GO_Road->currentIndex();
    // Offered options are those not hidden; their page may be out of sight.
    v.fullScreen = !ChkBx_ChsFullScreen->isHidden() && ChkBx_ChsFullScreen->isChecked();
    v.noJudge = !ChkBx_GONoJudge->isHidden() && ChkBx_GONoJudge->isChecked();
    v.rgsAdIf = ChBox_UsRgsAdIf && ChBox_UsRgsAdIf->isChecked();
    v.note = Mo_FQ_Note->toPlainText();
    v.selfMoney = Edt_FQ_SfMny->text();
    // The hidden fee field may still hold a default, so kinds without a fee report 0 whatever it
    // contains.
    v.fee = t_.fee ? Edt_FQ_RgsMny->text() : QStringLiteral("0");
    v.leastInvestment = Edt_FQ_IJtMny->text();
    v.investable = t_.investment && CkBx_FQ_PJtMny->isChecked();
    if (Cbx_GpG_AsgWin) {
        const qint32 idx = Cbx_GpG_AsgWin->currentIndex();
        // Sides count from 1, and 0 means none. With three groups the list has four entries: index
        // 2 gives side 3, index 3 is the last entry and gives 0. Before page 2 was first entered
        // the list is empty, its index is -1, and the result is 0 as well.
        v.backedSide = idx >= 0 && idx < Cbx_GpG_AsgWin->count() - 1 ? idx + 1 : 0;
    } else if (Rdn_FQ_DtWin[0]) {
        v.backedSide = Rdn_FQ_DtWin[0]->isChecked() ? 1 : Rdn_FQ_DtWin[1]->isChecked() ? 2 : 0;
    }
    for (size_t i = 0; i < 4; ++i)
        if (Edt_RwdMny[i]) v.placeMoney[i] = Edt_RwdMny[i]->text();
    // Kinds that don't offer the choice count as rewarding the group.
    v.rewardToGroup = !Rbtn_RwdGp || Rbtn_RwdGp->isChecked();
    for (size_t i = 0; i < 2; ++i) {
        if (Edt_RwdGp[i]) v.groupMoney[i] = Edt_RwdGp[i]->text();
        if (Edt_RwdPs[i]) v.personMoney[i] = Edt_RwdPs[i]->text();
    }
    return v;
}

// Drops empty messages, so a check may fail without a text and no blank box appears.
void TDlgCsmCtCrt::showInfo(const QString& message) {
    if (!message.isEmpty()) Show_NPMsgDlg(message, 20);
}

// Checks the first page and, if it passes, records the stage count that the reward rows of kind 16
// are built from. This is the one check that gets a callback for names already taken; the others
// pass an empty function.
bool TDlgCsmCtCrt::chk_StpData_1() {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtChecks checks(t_, e,
                              [this](const QString& n, QString& m, QString& s) { return host_.nameTaken(n, m, s); });
    QString msg;
    QString suggestion;
    // A working copy: max_plgrnd changes at the end alone, so a failed check or a refused
    // confirmation leaves the old count in force.
    qint32 stages = max_plgrnd;
    const bool ok = checks.chk_StpData_1(values(), msg, suggestion, stages);
    // Written whether the check passed or not, so an old suggestion disappears once there is no
    // new one.
    Lbl_CtNameSgs->setText(suggestion);
    if (!ok) {
        showInfo(msg);
        return false;
    }
    // The kind is tested first because the box exists for kind 16 alone. Any answer other than 1
    // keeps the user on the page.
    if (t_.kind == 16 && ChBox_UsRgsAdIf->isChecked() &&
        Show_NPSelDlg(text("CAP_PLSATEN") + QStringLiteral(" : ") + text("ZKCSMCT_CAP_RGSADIF") +
                      QStringLiteral(" ! ") + text("ZKCNT_OPE_SUREOPE") + QStringLiteral(" ? ")) != 1)
        return false;
    max_plgrnd = stages;
    return true;
}

// Checks the money page against a fresh environment from the host. If money is what's missing, the
// message comes with an offer to buy some. The result is false in that case too, so the user has
// to press the button again afterwards.
bool TDlgCsmCtCrt::chk_StpData_2() {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtChecks checks(t_, e, {});
    QString msg;
    bool needsMoney = false;
    if (checks.chk_StpData_2(values(), rwd_mng, msg, needsMoney)) return true;
    if (needsMoney)
        Show_SugBuyMnyDlg(msg, [this] { host_.buyMoney(); });
    else
        showInfo(msg);
    return false;
}

// Moves on only if the current page passes its check. From page 2 the path splits: kinds with
// three pages go on to the round rewards, the others send the request at once.
void TDlgCsmCtCrt::Btn_NextClick() {
    if (opestep_idx == 1) {
        if (!chk_StpData_1()) return;
        set_OpeStep(2);
        // Has to follow the check of page 1, which sets max_plgrnd. It runs at each pass from page
        // 1 to page 2, so the rows and the preview follow a changed stage count.
        if (t_.kind == 16) {
            const TKXZKCsmCntEnv e = host_.env();
            CsmCrtChecks(t_, e, {}).ini_PlgRows(max_plgrnd, rwd_mng);
            fillPreview();
        }
        return;
    }
    if (opestep_idx == 2) {
        if (!chk_StpData_2()) return;
        if (t_.pages == 3) {
            set_OpeStep(3);
            return;
        }
        do_CreateCnt();
        return;
    }
    // Reached on page 3. The check looks at the stored rewards and not at the fields, so an amount
    // that was typed without pressing its set button is not seen by it.
    const TKXZKCsmCntEnv e = host_.env();
    QString msg;
    if (!CsmCrtChecks(t_, e, {}).chk_StpData_3(rwd_mng, msg)) {
        showInfo(msg);
        return;
    }
    do_CreateCnt();
}

void TDlgCsmCtCrt::Btn_PresClick() {
    if (opestep_idx > 1) set_OpeStep(opestep_idx - 1);
}

void TDlgCsmCtCrt::Btn_CancelClick() { close(); }

// Applies a new group count to the third and fourth group; the first two are in use at any count.
// Names of unused groups stay in their disabled fields and values() still copies them, so
// sideCount has to be used to tell which ones count.
void TDlgCsmCtCrt::Cbx_FQ_RndTpChange() {
    const qint32 groups = sideCount();
    for (qint32 s = 2; s < 4; ++s) {
        const bool used = s < groups;
        if (!used) {
            Cbx_FQ_UsLmt[size_t(s)]->setCurrentIndex(0);
            // Needed beside the line above: if the box already stood at 0 its index doesn't
            // change, no signal is sent, and cvd_UsLmt() doesn't clear the record.
            rgslmt_[size_t(s)] = {};
        }
        Edt_FQ_Set[size_t(s)]->setEnabled(used);
        Cbx_FQ_UsLmt[size_t(s)]->setEnabled(used);
        // Comes after the reset of the box, so the button follows the final index: enabled for a
        // group in use that has some limit chosen.
        Btn_FQ_UsLmt[size_t(s)]->setEnabled(used && Cbx_FQ_UsLmt[size_t(s)]->currentIndex() != 0);
        if (Edt_RwdMny[size_t(s)]) Edt_RwdMny[size_t(s)]->setEnabled(used);
    }
    // The order of the groups is offered for three or four groups, and its second caption depends
    // on which of these it is.
    Rbtn_GpOdRmd->setVisible(groups > 2);
    Rbtn_GpOdForm->setVisible(groups > 2);
    Rbtn_GpOdForm->setText(text(groups == 4 ? "ZKCSMCT_GPODRMD_4" : "ZKCSMCT_GPODRMD_3"));
    // Before page 2 was first entered the list has no entries and there is nothing to reset.
    if (Cbx_GpG_AsgWin && Cbx_GpG_AsgWin->count() > 0) Cbx_GpG_AsgWin->setCurrentIndex(0);
}

// Choosing another type of limit discards the details kept for the old one. The record is cleared
// first and the mark written after it, since the other order would wipe the mark.
void TDlgCsmCtCrt::cvd_UsLmt(qint32 side) {
    const qint32 mark = Cbx_FQ_UsLmt[size_t(side)]->currentIndex();
    Btn_FQ_UsLmt[size_t(side)]->setEnabled(mark != 0);
    rgslmt_[size_t(side)] = {};
    rgslmt_[size_t(side)].csmctrgs_mark = mark;
}

void TDlgCsmCtCrt::Btn_FQ_UsLmtClick(qint32 side) {
    // The button is disabled for mark 0 already; the test also holds for a call from elsewhere.
    if (rgslmt_[size_t(side)].csmctrgs_mark == 0) return;
    host_.showLimitDialog(t_.kind, game_, rgslmt_[size_t(side)]);
}

// Only hides the panel. The least investment and the backed side keep their values and are still
// reported, with investable telling whether investment is wanted.
void TDlgCsmCtCrt::CkBx_FQ_PJtMnyClick() { Pnl_IjtBase->setVisible(CkBx_FQ_PJtMny->isChecked()); }

// Stores one reward from page 3. The amount goes to toSet_RwdInfo() as typed text, and the preview
// is redrawn if it was accepted.
void TDlgCsmCtCrt::SBtn_RwdSetClick(qint32 which) {
    const TKXZKCsmCntEnv e = host_.env();
    const CsmCrtChecks checks(t_, e, {});
    // Places are entries 1 and 2, rounds are negative. The list starts at the highest round, so
    // index minus maximum gives the round with a minus sign: with a maximum of 5, index 0 shows
    // round 5 and gives -5, index 4 shows round 1 and gives -1.
    const qint32 entry = which <= 2 ? which : Cbx_RwdOrd->currentIndex() - e.rules.csmus_pdb_maxrnd;
    const QString money = which <= 2 ? Edt_RwdMny[size_t(which - 1)]->text() : LbEdt_RwdOrd_Cut->text();
    QString msg;
    if (checks.toSet_RwdInfo(entry, money, rwd_mng, msg)) fillPreview();
    // Looked at apart from the result, so an accepted amount can bring a message too. After a
    // message both place fields are set back to the stored amounts, or to 0 where nothing is
    // stored, so they agree with the preview again.
    if (msg.size() > 1) {
        showInfo(msg);
        for (size_t i = 0; i < 2; ++i) {
            const auto found = rwd_mng.Rwd_ListMap.find(qint32(i + 1));
            Edt_RwdMny[i]->setText(
                TKXGoUtils::to_splitMoneyStr(qint64(found == rwd_mng.Rwd_ListMap.end() ? 0 : found->second.rwd_cop)));
        }
    }
}

// Stores the reward of one stage, or of more at once when the box is ticked. The texts go to the
// check as typed, and max_plgrnd tells it how many stages there are.
void TDlgCsmCtCrt::SBtn_PlgRwdSetClick() {
    const TKXZKCsmCntEnv e = host_.env();
    QString msg;
    if (CsmCrtChecks(t_, e, {}).to_SetPlgRwd(LbEdt_RwdOrd->text(), LbEdt_RwdCop->text(), LbEdt_RwdDmd->text(),
                                             ChkBox_RwSetAll->isChecked(), max_plgrnd, rwd_mng, msg))
        fillPreview();
    else
        showInfo(msg);
}

// Builds the request from the controls and the stored rewards and sends it. If sending fails the
// dialog stays open with its input, so the user can try again; after success close() leads to
// closeEvent(), which informs the host.
void TDlgCsmCtCrt::do_CreateCnt() {
    const TKXZKCsmCntEnv e = host_.env();
    const TKXZKCmCCreate request = CsmCrtChecks(t_, e, {}).request(values(), rwd_mng, max_plgrnd);
    if (!host_.sendCreate(request)) {
        showInfo(text("MSG_OPE_FAIL"));
        return;
    }
    close();
}
