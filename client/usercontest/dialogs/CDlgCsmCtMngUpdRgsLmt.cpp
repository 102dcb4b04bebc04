/*
 * Lets a contest manager type a new group id for each of the two sides and choose whether the
 * change also moves the contest to validated state. One of the two ini_Data forms must run before
 * the dialog is used, since it stores the contest id and the state that the OK handler relies on.
 * Check and OK share one path that turns each typed id into a group name through the environment;
 * Check only reports the outcome. OK goes on to compare the ids with the stored ones, derives the
 * operation mark and hands everything to the send callback.
 */
#include "CDlgCsmCtMngUpdRgsLmt.h"

#include "CsmCrtWizardLogic.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using halldlg::make;

namespace {

// Serves both as the contest state that locks the second option and as the mark sent when that
// option is chosen.
constexpr qint32 kValidated = 1;

// Adds a caption in column col and its edit in col + 1, so one call takes two grid columns: the
// calls for side 1 pass 0 and those for side 2 pass 2.
QLineEdit* field(QWidget* parent, QGridLayout* g, int row, int col, const char* name, const QString& caption) {
    QLabel* label = halldlg::makeLabel(parent, "", caption);
    g->addWidget(label, row, col);
    auto* e = make<QLineEdit>(parent, name);
    e->setAlignment(Qt::AlignCenter);
    g->addWidget(e, row, col + 1);
    label->setBuddy(e);
    return e;
}

}  // namespace

TDlgCsmCtMngUpdRgsLmt::TDlgCsmCtMngUpdRgsLmt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env,
                                             Sender send)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)), send_(std::move(send)) {
    halldlg::setUpDialog(*this, "TDlgCsmCtMngUpdRgsLmt", QSize(580, 330), ctx.fonts.SFT_BIG.font, false);
    setS_FixedContextSkin(ctx);
    setS_Title(text("ZKCSMCT_MNG_EDRGLT"));
    auto* ground = make<QWidget>(Panel_SPF_ContBase, "Pnl_CtBase");
    setCsmPageGround(*ground);
    (new QVBoxLayout(Panel_SPF_ContBase))->addWidget(ground);
    auto* v = new QVBoxLayout(ground);
    auto* cap = halldlg::makeLabel(ground, "Label1", text("CAP_SYSTIPSHEAD"));
    halldlg::setLabelStyle(cap, ctx.fonts.SFT_NORM.font, true, QColor(0, 0, 0));
    v->addWidget(cap);
    auto* note = halldlg::makeLabel(ground, "SWLbl_Nt", QStringLiteral("      ") + text("ZKCSMCT_MNG_CTVDNT"));
    note->setWordWrap(true);
    halldlg::setLabelStyle(note, ctx.fonts.SFT_NORM.font, false, QColor(255, 0, 0));
    v->addWidget(note);
    auto* g = new QGridLayout;
    LbEdt_SetNm1 = field(ground, g, 0, 0, "LbEdt_SetNm1", text("ZKCSMCT_MNG_CTGPNM"));
    LbEdt_SetNm2 = field(ground, g, 0, 2, "LbEdt_SetNm2", text("ZKCSMCT_MNG_CTGPNM"));
    LbEdt_GpNm1 = field(ground, g, 1, 0, "LbEdt_GpNm1", text("ZKCSMCT_MNG_LMTGRP"));
    LbEdt_GpNm2 = field(ground, g, 1, 2, "LbEdt_GpNm2", text("ZKCSMCT_MNG_LMTGRP"));
    LbEdt_GpID1 = field(ground, g, 2, 0, "LbEdt_GpID1", text("ZKCSMCT_MNG_IPTGID"));
    LbEdt_GpID2 = field(ground, g, 2, 2, "LbEdt_GpID2", text("ZKCSMCT_MNG_IPTGID"));
    for (QLineEdit* e : {LbEdt_SetNm1, LbEdt_SetNm2, LbEdt_GpNm1, LbEdt_GpNm2}) e->setReadOnly(true);
    // Only the id edits in row 2 accept typing. Their captions are fetched back from the grid
    // because field returns just the edit; the columns 0 and 2 must match those passed to field
    // above.
    for (QLineEdit* e : {LbEdt_GpID1, LbEdt_GpID2}) {
        halldlg::setDigitsOnly(e, 9);
        if (auto* label = qobject_cast<QLabel*>(g->itemAtPosition(2, e == LbEdt_GpID1 ? 0 : 2)->widget()))
            halldlg::setLabelStyle(label, ctx.fonts.SFT_NORM.font, true, halldlg::kBlue);
    }
    v->addLayout(g);
    auto* choice = new QHBoxLayout;
    RBtn_OnlyRgs = make<QRadioButton>(ground, "RBtn_OnlyRgs");
    RBtn_UpdRgVd = make<QRadioButton>(ground, "RBtn_UpdRgVd");
    RBtn_OnlyRgs->setChecked(true);
    const struct {
        QRadioButton* button;
        const char* name;
        const char* key;
        QColor colour;
    } options[] = {{RBtn_OnlyRgs, "Lbl_OnlyRgs", "ZKCSMCT_MNG_EDRGOL", QColor(255, 0, 0)},
                   {RBtn_UpdRgVd, "Lbl_UpdRgVd", "ZKCSMCT_MNG_EDRGVD", QColor(0, 128, 0)}};
    // The radio buttons carry no text of their own, so a separate coloured label stands beside
    // each one and has to forward its clicks.
    for (const auto& o : options) {
        auto* label = halldlg::makeClickLabel(ground, o.name, text(o.key));
        halldlg::setLabelStyle(label, ctx.fonts.SFT_NORM.font, true, o.colour);
        QRadioButton* button = o.button;
        // The enabled test is needed because setChecked works on a disabled button too; without it
        // a click on the label could pick the option that ini_Data has locked.
        connect(label, &TKXClickLabel::clicked, button, [button] {
            if (button->isEnabled()) button->setChecked(true);
        });
        choice->addWidget(button);
        choice->addWidget(label);
        choice->addSpacing(16);
    }
    choice->addStretch();
    v->addLayout(choice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    SBtn_Chk = halldlg::makeButton(ground, "SBtn_Chk", text("USGP_SDMNY_CHK"), ctx);
    SBtn_Ok = halldlg::makeButton(ground, "SBtn_Ok", text("ZKCSMCT_MNG_UDSURE"), ctx);
    for (TKXImgGdiBitBtn* b : {SBtn_Chk, SBtn_Ok}) {
        b->setFixedSize(110, 30);
        buttons->addWidget(b);
    }
    connect(SBtn_Chk, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtMngUpdRgsLmt::SBtn_ChkClick);
    connect(SBtn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmCtMngUpdRgsLmt::SBtn_OkClick);
    v->addLayout(buttons);
}

// Leaves origpid1 and origpid2 alone. At their initial -1 they match no accepted id, as readGroup
// refuses negatives, so any valid pair then counts as a change.
void TDlgCsmCtMngUpdRgsLmt::ini_Data(qint32 vdst, const QString& cntid, const QString& cntname, const QString& set1,
                                     const QString& set2) {
    setS_Title(QStringLiteral("『 ") + cntname + QStringLiteral(" 』 ") + text("ZKCSMCT_MNG_EDRGLT"));
    LbEdt_SetNm1->setText(set1);
    LbEdt_SetNm2->setText(set2);
    ori_vdst = vdst;
    cnt_id = cntid;
    // A validated contest has no separate choice left: OK computes the same mark for either
    // button, so the first is forced and the second locked.
    if (vdst == kValidated) {
        RBtn_OnlyRgs->setChecked(true);
        RBtn_UpdRgVd->setEnabled(false);
        if (auto* label = findChild<QLabel*>(QStringLiteral("Lbl_UpdRgVd"))) label->setEnabled(false);
    }
}

// Builds on the shorter form, then shows the current groups and keeps their ids so that OK can
// detect an unchanged pair.
void TDlgCsmCtMngUpdRgsLmt::ini_Data(qint32 vdst, const QString& cntid, const QString& cntname, const QString& set1,
                                     const QString& set2, const QString& grp1, const QString& grp2, qint32 gpid1,
                                     qint32 gpid2) {
    ini_Data(vdst, cntid, cntname, set1, set2);
    LbEdt_GpNm1->setText(grp1);
    LbEdt_GpNm2->setText(grp2);
    LbEdt_GpID1->setText(QString::number(gpid1));
    LbEdt_GpID2->setText(QString::number(gpid2));
    origpid1 = gpid1;
    origpid2 = gpid2;
}

// Accepts an id only if it parses, is not negative and has a non-empty group name. On success the
// name edit is refreshed; on failure it keeps its old text and msg quotes the input as typed.
bool TDlgCsmCtMngUpdRgsLmt::readGroup(QLineEdit* id, QLineEdit* name, qint32& gpid, QString& msg) const {
    const QString typed = id->text();
    bool ok = false;
    gpid = typed.trimmed().toInt(&ok);
    // Empty text or a number above 2147483647 clears ok, and an unset groupName callback is never
    // called; each case gives an empty name and so ends as an unknown group.
    const QString group = ok && gpid >= 0 && env_.groupName ? env_.groupName(gpid) : QString();
    if (group.isEmpty()) {
        msg = env_.fill("ZKCSMCT_MNG_GPIDERR", {typed});
        return false;
    }
    name->setText(group);
    return true;
}

bool TDlgCsmCtMngUpdRgsLmt::is_GpidOk(qint32& gpid1, qint32& gpid2, QString& msg) {
    // Stops at the first bad id, so gpid2 is not written when side 1 fails. If only side 2 fails,
    // the name of side 1 has already been updated.
    if (!readGroup(LbEdt_GpID1, LbEdt_GpNm1, gpid1, msg) || !readGroup(LbEdt_GpID2, LbEdt_GpNm2, gpid2, msg))
        return false;
    msg.clear();
    return true;
}

void TDlgCsmCtMngUpdRgsLmt::SBtn_ChkClick() {
    qint32 g1 = 0, g2 = 0;
    QString msg;
    Show_NPMsgDlg(is_GpidOk(g1, g2, msg) ? text("USGP_SDMNY_CHKOK") : msg, 20);
}

void TDlgCsmCtMngUpdRgsLmt::SBtn_OkClick() {
    // Holds when ini_Data never ran or passed a negative state or an empty id. There is nothing to
    // apply the change to, so the dialog closes with 2, distinct from the 1 for a sent change.
    if (ori_vdst < 0 || cnt_id.isEmpty()) {
        Show_NPMsgDlg(text("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    qint32 g1 = 0, g2 = 0;
    QString msg;
    if (!is_GpidOk(g1, g2, msg)) return Show_NPMsgDlg(msg, 20);
    if (g1 == origpid1 && g2 == origpid2) return Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
    // Both sides may share a group only while the contest stays unvalidated. With ids 7 and 7,
    // state 0 and the first option the request passes; with the second option, or in state 1, it
    // is refused.
    if (g1 == g2 && (RBtn_UpdRgVd->isChecked() || ori_vdst == kValidated))
        return Show_NPMsgDlg(text("ZKCSMCT_MNG_VDGPEQ"), 20);
    // The first option sends the state back unchanged: from state 0 it gives 0, while the second
    // option gives 1.
    const qint32 mark = RBtn_OnlyRgs->isChecked() ? ori_vdst : kValidated;
    // A failed send keeps the dialog open with the input intact, so the manager can try again.
    if (!send_(cnt_id, mark, {g1, g2})) return Show_NPMsgDlg(text("USGP_MNY_OPEFAIL"), 20);
    done(1);
}
