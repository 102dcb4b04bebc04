/*
 * Shows a contest's present time rule beside a new one picked from fixed lists. The constructor
 * builds the labels, combo boxes and buttons but leaves the lists empty, so ini_GmTmRule has to
 * run before the dialog is shown. That call stores the present rule in the public fields, and
 * byoYomi() then decides from the stored game whether the second and third rows mean period length
 * and period count, or seconds added per move with the third row hidden. OK turns the chosen
 * positions back into values and overwrites the same fields, so the caller reads them after the
 * dialog ends with 1; Cancel ends with 2 and leaves them alone.
 */
#include "CDlgCsmCtGmTmOpe.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/res/CKXZKContestDftRuleObj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using halldlg::make;

namespace {

// Positions in the combo lists, not minutes, seconds or counts. They have to stay below the number
// of entries in the matching table, and reordering a table changes which value is preselected.
constexpr qint32 kDefaultAll = 4, kDefaultSnd = 3, kDefaultSct = 1, kDefaultStep = 2;

// The index of the value in the table, -1 when it is not there.
template <size_t N>
int indexOf(const std::array<qint32, N>& table, qint32 value, qint32 scale = 1) {
    // The product is formed in 64 bits, so a large entry times the scale cannot overflow. With
    // scale 60, an entry of 30 matches the value 1800, while 1830 matches only if the table holds
    // 30.5, which an integer table cannot, so it gives -1.
    const auto found = std::find_if(table.begin(), table.end(), [&](qint32 v) { return qint64(v) * scale == value; });
    return found == table.end() ? -1 : int(found - table.begin());
}

}  // namespace

TDlgCsmCtGmTmOpe::TDlgCsmCtGmTmOpe(const TKXUiContext& ctx) : ctx_(ctx) {
    halldlg::setUpDialog(*this, "TDlgCsmCtGmTmOpe", QSize(460, 230), ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(ctx.text("ZKCSMCT_MNG_GMTMEDT"));
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Pnl_CtBase");
    setCsmPageGround(*ground);
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* g = new QGridLayout(ground);
    const QFont& norm = ctx.fonts.SFT_NORM.font;
    auto* oriCap = halldlg::makeLabel(ground, "Lbl_OriTMCap", ctx.text("ZKCSMCT_OPE_TMORIRU"));
    halldlg::setLabelStyle(oriCap, norm, true, halldlg::kBlue);
    auto* newCap = halldlg::makeLabel(ground, "Lbl_NewTMCap", ctx.text("ZKCSMCT_OPE_TMNEWRU"));
    halldlg::setLabelStyle(newCap, norm, true, halldlg::kMaroon);
    g->addWidget(oriCap, 0, 0, 1, 2);
    g->addWidget(newCap, 0, 2, 1, 2);
    const QString allCap = ctx.text("GAME_TIMEBASE") + QStringLiteral(" : ");
    g->addWidget(halldlg::makeLabel(ground, "Lbl_OriTmAll_Cap", allCap), 1, 0);
    g->addWidget(halldlg::makeLabel(ground, "Lbl_NewTmAll_Cap", allCap), 1, 2);
    Lbl_OriTmSnd_Cap = halldlg::makeLabel(ground, "Lbl_OriTmSnd_Cap", QString());
    Lbl_NewTmSnd_Cap = halldlg::makeLabel(ground, "Lbl_NewTmSnd_Cap", QString());
    Lbl_OriTmSct_Cap = halldlg::makeLabel(ground, "Lbl_OriTmSct_Cap", QString());
    Lbl_NewTmSct_Cap = halldlg::makeLabel(ground, "Lbl_NewTmSct_Cap", QString());
    g->addWidget(Lbl_OriTmSnd_Cap, 2, 0);
    g->addWidget(Lbl_NewTmSnd_Cap, 2, 2);
    g->addWidget(Lbl_OriTmSct_Cap, 3, 0);
    g->addWidget(Lbl_NewTmSct_Cap, 3, 2);
    Lbl_OriTmAll = halldlg::makeLabel(ground, "Lbl_OriTmAll", QString());
    Lbl_OriTmSnd = halldlg::makeLabel(ground, "Lbl_OriTmSnd", QString());
    Lbl_OriTmSct = halldlg::makeLabel(ground, "Lbl_OriTmSct", QString());
    int row = 1;
    for (QLabel* l : {Lbl_OriTmAll, Lbl_OriTmSnd, Lbl_OriTmSct}) {
        halldlg::setLabelStyle(l, norm, true, halldlg::kBlue);
        g->addWidget(l, row++, 1);
    }
    Cbx_TmAll = make<QComboBox>(ground, "Cbx_TmAll");
    Cbx_TmSnd = make<QComboBox>(ground, "Cbx_TmSnd");
    Cbx_TmSct = make<QComboBox>(ground, "Cbx_TmSct");
    row = 1;
    for (QComboBox* c : {Cbx_TmAll, Cbx_TmSnd, Cbx_TmSct}) g->addWidget(c, row++, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Btn_Ok = halldlg::makeButton(ground, "Btn_Ok", ctx.text("CAP_OK"), ctx);
    Btn_Cancel = halldlg::makeButton(ground, "Btn_Cancel", ctx.text("CAP_CANCEL"), ctx);
    for (TKXImgGdiBitBtn* b : {Btn_Ok, Btn_Cancel}) {
        b->setFixedSize(96, 30);
        buttons->addWidget(b);
    }
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtGmTmOpe::Btn_OkClick);
    // Ends with 2, apart from the 1 of Btn_OkClick, and leaves the fields as ini_GmTmRule set
    // them.
    connect(Btn_Cancel, &TKXImgGdiBitBtn::OnClick, this, [this] { done(2); });
    g->addLayout(buttons, 4, 0, 1, 4);
}

void TDlgCsmCtGmTmOpe::ini_GmTmRule(qint32 game, qint32 all, qint32 step, qint32 snd, qint32 count) {
    // Stored first because byoYomi() below reads it to choose the layout of the rows.
    gmchs_type = game;
    gm_oritmall = all;
    gm_oritmstp = step;
    gm_oritmsnd = snd;
    gm_oritmsct = count;
    const TKXZKCsmCntDftTmSet tm(ctx_.lang);
    using T = TKXZKCsmCntDftTmSet;
    Cbx_TmAll->clear();
    for (const QString& s : tm.csmtm_all_str) Cbx_TmAll->addItem(s);
    // The rule holds the total in seconds while the table holds minutes, hence the scale of 60. A
    // total outside the table is still shown, as a formatted time.
    const int allAt = indexOf(T::kAllMinutes, all, 60);
    Lbl_OriTmAll->setText(allAt >= 0 ? tm.csmtm_all_str[size_t(allAt)] : TKXGoUtils::get_TimeShowStr(ctx_.lang, all));
    // The new side starts on the default entry, not on the present rule, so pressing OK without a
    // choice sets the defaults.
    Cbx_TmAll->setCurrentIndex(kDefaultAll);
    Cbx_TmSnd->clear();
    Cbx_TmSct->clear();
    const bool byo = byoYomi();
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl_NewTmSct_Cap, Lbl_OriTmSct_Cap, Cbx_TmSct, Lbl_OriTmSct})
        w->setVisible(byo);
    if (byo) {
        Lbl_NewTmSnd_Cap->setText(ctx_.text("GAME_TIMESECST") + QStringLiteral(" : "));
        Lbl_NewTmSct_Cap->setText(ctx_.text("GAME_TIMESECCTST") + QStringLiteral(" : "));
        for (const QString& s : tm.csmtm_snd_str) Cbx_TmSnd->addItem(s);
        for (const QString& s : tm.csmtm_sct_str) Cbx_TmSct->addItem(s);
        Cbx_TmSnd->setCurrentIndex(kDefaultSnd);
        Cbx_TmSct->setCurrentIndex(kDefaultSct);
        const int sndAt = indexOf(T::kSndSeconds, snd), sctAt = indexOf(T::kSctCounts, count);
        Lbl_OriTmSnd->setText(sndAt >= 0 ? tm.csmtm_snd_str[size_t(sndAt)]
                                         : TKXGoUtils::get_TimeShowStr(ctx_.lang, snd));
        Lbl_OriTmSct->setText(sctAt >= 0 ? tm.csmtm_sct_str[size_t(sctAt)] : QString::number(count));
    } else {
        // The second combo box serves both layouts: here it lists the seconds added per move, and
        // Btn_OkClick reads it against kStpAdSeconds in the same case.
        Lbl_NewTmSnd_Cap->setText(ctx_.text("GAME_ONESTEPADSEC") + QStringLiteral(" : "));
        for (size_t i = 0; i < T::kStpAdSeconds.size(); ++i) Cbx_TmSnd->addItem(tm.csmtm_stpsnd_str[i]);
        Cbx_TmSnd->setCurrentIndex(kDefaultStep);
        const int stepAt = indexOf(T::kStpAdSeconds, step);
        Lbl_OriTmSnd->setText(stepAt >= 0 ? tm.csmtm_stpsnd_str[size_t(stepAt)]
                                          : TKXGoUtils::get_TimeShowStr(ctx_.lang, step));
    }
    // Copied only after the branch has set the new side's captions, so both sides read alike.
    Lbl_OriTmSnd_Cap->setText(Lbl_NewTmSnd_Cap->text());
    Lbl_OriTmSct_Cap->setText(Lbl_NewTmSct_Cap->text());
}

void TDlgCsmCtGmTmOpe::Btn_OkClick() {
    using T = TKXZKCsmCntDftTmSet;
    // A position outside the table, such as the -1 of an empty box, falls back to the first entry.
    const auto pick = [](const auto& table, int index) {
        return index >= 0 && size_t(index) < table.size() ? table[size_t(index)] : table[0];
    };
    // Back from minutes to seconds: an entry of 30 is stored as 1800.
    gm_oritmall = pick(T::kAllMinutes, Cbx_TmAll->currentIndex()) * 60;
    if (byoYomi()) {
        gm_oritmsnd = pick(T::kSndSeconds, Cbx_TmSnd->currentIndex());
        gm_oritmsct = pick(T::kSctCounts, Cbx_TmSct->currentIndex());
    } else {
        // The period fields keep the values the caller passed in, just as the step field does in
        // the other branch.
        gm_oritmstp = pick(T::kStpAdSeconds, Cbx_TmSnd->currentIndex());
    }
    done(1);
}
