/*
 * Builds a seating dialog with one column per group and turns the seats into four id lists for the
 * sender. The constructor makes the widgets; ini_RgsUsListInfo has to run next, as it sets the
 * contest id, loads the entrants and decides whether the seats can be edited. The state of a group
 * lives in its TCsmSeatTable: arrows and double clicks change that table, and its changed signal
 * leads back to updateArrows. doSnd_CstmVtb and doGet_SetUsOrd read the same tables when the user
 * sends or exports.
 */
#include "CDlgCsmVtbMngPdb.h"

#include "CsmSeatTable.h"
#include "CsmVtbDialogParts.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr qint32 kSelfBuilt = 1;
// Caption colours by group index, so there must be an entry for each of the kGroups groups.
const QColor kCaptions[] = {QColor(128, 0, 0), QColor(0, 0, 255)};

}  // namespace

TDlgCsmVtbMngPdb::TDlgCsmVtbMngPdb(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)), send_(std::move(send)) {
    QWidget* ground = nullptr;
    QVBoxLayout* v = setUpPairingDialog(*this, "TDlgCsmVtbMngPdb", QSize(940, 520), ctx, ground);
    auto* groups = new QHBoxLayout;
    for (int g = 0; g < kGroups; ++g) groups->addWidget(groupColumn(ground, g));
    v->addLayout(groups, 1);
    Lbl_SetNote = halldlg::makeLabel(ground, "Lbl_SetNote", text("ZKGM_VT_OPEHP"));
    halldlg::setLabelStyle(Lbl_SetNote, ctx.fonts.SFT_BIG.font, true, QColor(255, 0, 0));
    Lbl_SetNote->setWordWrap(true);
    v->addWidget(Lbl_SetNote);
    // Btn_Ok and Btn_Cancel are null until this call fills them, so the connect below has to
    // follow it.
    addPairingButtons(*this, ground, v, ctx, Btn_Ok, Btn_Cancel, [this] { return doGet_SetUsOrd(); });
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmVtbMngPdb::doSnd_CstmVtb);
}

// Builds the widgets of group g and stores them at index g of the member arrays. The letter in the
// object names comes from g too: 0 gives LstVw_OriSet_A and 1 gives LstVw_OriSet_B.
QWidget* TDlgCsmVtbMngPdb::groupColumn(QWidget* parent, int g) {
    const QChar letter(u'A' + g);
    const size_t i = size_t(g);
    auto* column = halldlg::make<QWidget>(parent, "");
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    Lbl_SetOpeCap[i] = halldlg::makeLabel(column, "", QString());
    Lbl_SetOpeCap[i]->setObjectName(QStringLiteral("Lbl_SetOpeCap_%1").arg(letter));
    halldlg::setLabelStyle(Lbl_SetOpeCap[i], ctx().fonts.SFT_NORM.font, true, kCaptions[g]);
    v->addWidget(Lbl_SetOpeCap[i]);
    auto* row = new QHBoxLayout;
    LstVw_OriSet[i] = entrantList(column, QStringLiteral("LstVw_OriSet_%1").arg(letter));
    LstVw_OriSet[i]->setFixedWidth(120);
    row->addWidget(LstVw_OriSet[i]);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    SBtn_TnRgt[i] = halldlg::makeButton(column, "", QStringLiteral(">>"), ctx());
    SBtn_TnRgt[i]->setObjectName(QStringLiteral("SBtn_TnRgt_%1_1").arg(letter));
    SBtn_TnLft[i] = halldlg::makeButton(column, "", QStringLiteral("<<"), ctx());
    SBtn_TnLft[i]->setObjectName(QStringLiteral("SBtn_TnLft_%1_1").arg(letter));
    // Both arrows start disabled, and updateArrows sets them once the seat table reports a change.
    for (TKXImgGdiBitBtn* b : {SBtn_TnRgt[i], SBtn_TnLft[i]}) {
        b->setFixedSize(40, 26);
        b->setEnabled(false);
        arrows->addWidget(b);
    }
    arrows->addStretch();
    row->addLayout(arrows);
    LstVw_NewSet[i] =
        pairingList(column, "", {QString(), text("ZKCNT_LVCLM_SETNM"), text("ZKGM_VT_USCPA"), text("ZKGM_VT_USCPB")});
    LstVw_NewSet[i]->setObjectName(QStringLiteral("LstVw_NewSet_%1").arg(letter));
    LstVw_NewSet[i]->setColumnWidth(0, 22);
    LstVw_NewSet[i]->setColumnWidth(TCsmSeatTable::kNumber, 36);
    LstVw_NewSet[i]->setColumnWidth(TCsmSeatTable::kSeatA, 107);
    row->addWidget(LstVw_NewSet[i], 1);
    v->addLayout(row, 1);
    // The seat table works on both lists, so they have to exist first. The lambdas below take g by
    // value because they run long after this call has returned.
    seats_[i] = new TCsmSeatTable(LstVw_OriSet[i], LstVw_NewSet[i], iconsOf(env_), this);
    connect(seats_[i], &TCsmSeatTable::changed, this, [this, g] { updateArrows(g); });
    connect(SBtn_TnRgt[i], &TKXImgGdiBitBtn::OnClick, this, [this, g] { BtnDo_MoveRight(g); });
    connect(SBtn_TnLft[i], &TKXImgGdiBitBtn::OnClick, this, [this, g] { BtnDo_MoveLeft(g); });
    connect(LstVw_OriSet[i], &QTreeWidget::itemDoubleClicked, this, [this, g] { BtnDo_MoveRight(g); });
    // In view-only mode the entrant list is hidden but this one still takes double clicks, so the
    // visibility test is what stops a move there.
    connect(LstVw_NewSet[i], &QTreeWidget::itemDoubleClicked, this, [this, g] {
        if (LstVw_OriSet[size_t(g)]->isVisible()) BtnDo_MoveLeft(g);
    });
    return column;
}

void TDlgCsmVtbMngPdb::ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record) {
    // Hidden before the null check, so that a dialog opened without a record offers nothing to
    // send.
    Btn_Ok->hide();
    if (!base || !record) return;
    csmct_seqid = record->zkcsmct_seqid;
    TKXZKCsmCntClrOpe ope(*record, env_);
    const bool editable = ope.can_OpeVtbInfo();
    Btn_Ok->setVisible(editable);
    Lbl_SetNote->setVisible(editable);
    if (!editable) Btn_Cancel->setCaption(text("CAP_CLOSE"));
    setS_Title(record->zkcsmct_name + QStringLiteral(" 『 ") + text("ZKGM_VT_MGCAP") + QStringLiteral(" 』"));
    std::vector<const TKXZKCntUsVsTableInfo*> paired[kGroups];
    const bool held = ope.is_GrpBeSetVtOrder();
    // Filled only when an order is held; otherwise both lists stay empty and are not read below.
    if (held) ope.get_NowVtbSetList_Pdb(paired[0], paired[1]);
    for (int g = 0; g < kGroups; ++g) {
        const size_t i = size_t(g);
        // A group without an entry in the name list gets a caption with an empty name.
        const QString name =
            qsizetype(i) < record->zkcsmct_gpnmlist.size() ? record->zkcsmct_gpnmlist[qsizetype(i)] : QString();
        Lbl_SetOpeCap[i]->setText(env_.fill("ZKGM_VT_VTCAP", {name}));
        for (QWidget* w : std::initializer_list<QWidget*>{LstVw_OriSet[i], SBtn_TnRgt[i], SBtn_TnLft[i]})
            w->setVisible(editable);
        seats_[i]->setEditable(editable);
        // Groups count from 1 in the record and from 0 here, so column 0 loads group 1.
        seats_[i]->start(ope.get_RgsUsLst(g + 1));
        if (held) {
            // The current pairings of the group, table by table, and nobody unplaced.
            std::vector<TCsmSeatTable::Held> tables;
            for (const TKXZKCntUsVsTableInfo* p : paired[i])
                tables.push_back({p->usvt_usnick_1, p->usvt_usnick_2,
                                  usercontest::userImgIdx(p->usvt_usgrpid_1, p->usvt_usctyid_1),
                                  usercontest::userImgIdx(p->usvt_usgrpid_2, p->usvt_usctyid_2)});
            seats_[i]->showHeld(tables);
        } else if (editable) {
            // Only a fresh, editable table gets a first selection; held pairings are shown without
            // one.
            seats_[i]->selectFirst();
        }
    }
}

qint32 TDlgCsmVtbMngPdb::Can_MvNewSet(int g) const { return seats_[size_t(g)]->freeSeats(); }

qint32 TDlgCsmVtbMngPdb::Can_MvToOriSet(int g) const { return seats_[size_t(g)]->filledSeats(1); }

void TDlgCsmVtbMngPdb::updateArrows(int g) {
    const TCsmSeatTable& seats = *seats_[size_t(g)];
    // Moving right needs an entrant to move and a seat to take, so either one missing disables the
    // arrow.
    SBtn_TnRgt[size_t(g)]->setEnabled(seats.editable() && seats.unplacedSelected() && seats.freeSeats() > 0);
    SBtn_TnLft[size_t(g)]->setEnabled(seats.filledSeats(1) > 0);
}

void TDlgCsmVtbMngPdb::BtnDo_MoveRight(int g) {
    // Seat code 0 does nothing. Codes 3 and 1 fill the first seat and only 2 fills the second, so
    // two moves on an empty table go 3, then 2, and seat A before B.
    if (const qint32 seat = Can_MvNewSet(g)) seats_[size_t(g)]->place(seat != 2);
}

void TDlgCsmVtbMngPdb::BtnDo_MoveLeft(int g) {
    // The same rule in reverse: a full table (3) gives up its first seat, and the next move finds
    // 2 and empties the second.
    if (const qint32 seat = Can_MvToOriSet(g)) seats_[size_t(g)]->empty(seat != 2);
}

// Checks, then sends. Each refusal returns with the dialog still open and the seats as they were;
// done(1) is reached only after send_ has returned true.
void TDlgCsmVtbMngPdb::doSnd_CstmVtb() {
    TKXZKCsmCntClrInfo* record = recordOrClose(*this, env_, csmct_seqid);
    if (!record) return;
    // Two packages per group, first seats before second seats: group 0 fills packages 0 and 1,
    // group 1 fills 2 and 3. The comparison and the sender both get this order.
    std::vector<TDbListStrPkg> pkgs(2 * kGroups);
    for (size_t g = 0; g < size_t(kGroups); ++g) {
        // One entrant left over in either group stops the whole send, as the groups go out
        // together.
        if (!seats_[g]->unplacedNicks().isEmpty()) {
            Show_NPMsgDlg(text("ZKGM_VT_CSTUBED"), 20);
            return;
        }
        const std::vector<QStringList> ids = seats_[g]->seatIds(true);
        pkgs[2 * g].str_list = ids[0];
        pkgs[2 * g + 1].str_list = ids[1];
    }
    // An arrangement equal to the one in the record is not sent again.
    if (TKXZKCsmCntClrOpe(*record, env_).is_EqualOriUsOrder_Pdb(pkgs)) {
        Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
        return;
    }
    if (!send_(csmct_seqid, kSelfBuilt, pkgs)) {
        Show_NPMsgDlg(text("USGP_MNY_OPEFAIL"), 20);
        return;
    }
    done(1);
}

// Lays the groups side by side for the sheet and also as separate text sections, one per group.
std::optional<TCsmPairingExport> TDlgCsmVtbMngPdb::doGet_SetUsOrd() const {
    TCsmPairingExport out;
    out.captions = {text("ZKCNT_LVCLM_SETNM"), text("ZKGM_VT_USCPA"), text("ZKGM_VT_USCPB")};
    out.sectioned = true;
    out.bookTitle = S_Title();
    out.widths = {3, 14, 14, 2, 3, 14, 14};
    bool any = false;
    for (int g = 0; g < kGroups; ++g) {
        const std::vector<QStringList> nicks = seats_[size_t(g)]->seatNicks();
        // One group with seats is enough for an export; the other then still gets its own section
        // and columns.
        any = any || !nicks[0].isEmpty();
        out.sections.push_back(numberedLines(nicks, QString()));
        out.titles << Lbl_SetOpeCap[size_t(g)]->text();
        // An empty column with an empty caption separates the groups. It matches the width of 2 in
        // the middle of out.widths, so both have to change together.
        if (g > 0) {
            out.columns.emplace_back();
            out.bookCaptions << QString();
        }
        out.columns.push_back(numbersTo(nicks[0].size()));
        // Taken after the push, so the column number counts from 1: group 0 gives 1, and group 1
        // gives 5 after three columns and the gap.
        out.numberColumns << qint32(out.columns.size());
        for (const QStringList& seat : nicks) out.columns.push_back(packageOf(seat));
        out.bookCaptions << out.captions;
    }
    if (!any) return std::nullopt;
    // Group captions over their columns: the first red, the second blue (BGR).
    out.merges = {{1, 3, Lbl_SetOpeCap[0]->text(), 0x0000FF}, {5, 7, Lbl_SetOpeCap[1]->text(), 0xFF0000}};
    return out;
}
