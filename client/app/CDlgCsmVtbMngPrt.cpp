/*
 * Seats contest entrants at tables of two and hands the finished order to a sender callback. The
 * constructor builds two lists: unseated nicknames on the left, tables with an A and a B seat on
 * the right. ini_RgsUsListInfo fills both from a contest record. The rows themselves hold the
 * working arrangement; usrgmap leads from a nickname back to the entrant in that record, so the
 * record must outlive the dialog's use of it. Selection changes decide which arrows are enabled,
 * the arrows or a double click move one nickname at a time, and the OK button turns the rows into
 * user ids.
 */
#include "CDlgCsmVtbMngPrt.h"

#include "CsmVtbDialogParts.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/hall/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using halldlg::make;

namespace {

constexpr qint32 kSelfBuilt = 1;
// Column numbers in LstVw_NewSet. Column 0 is a narrow blank one and column 1 holds the table
// number, so the seats start at 2.
constexpr int kSeatA = 2, kSeatB = 3;

QTreeWidget* list(QWidget* parent, const char* name, const QStringList& captions) {
    auto* l = make<QTreeWidget>(parent, name);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setHeaderLabels(captions);
    return l;
}

}  // namespace

// Only builds the widgets and connects them. The lists stay empty until ini_RgsUsListInfo is
// called.
TDlgCsmVtbMngPrt::TDlgCsmVtbMngPrt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)), send_(std::move(send)) {
    QWidget* ground = nullptr;
    QVBoxLayout* v = setUpPairingDialog(*this, "TDlgCsmVtbMngPrt", QSize(680, 480), ctx, ground);
    LstVw_OriSet = list(ground, "LstVw_OriSet", {text("CAP_USNICK")});
    LstVw_OriSet->setHeaderHidden(true);
    LstVw_OriSet->setFixedWidth(170);
    LstVw_NewSet = list(ground, "LstVw_NewSet", {QString(), text("ZKCNT_LVCLM_SETNM"), text("ZKGM_VT_USCPA"),
                                                 text("ZKGM_VT_USCPB")});
    LstVw_NewSet->setColumnWidth(0, 22);
    LstVw_NewSet->setColumnWidth(1, 40);
    LstVw_NewSet->setColumnWidth(kSeatA, 150);
    auto* heads = new QHBoxLayout;
    // Skips the left list's fixed 170 pixels and about the width of the arrow column, whose
    // buttons are 64 wide, so that the A and B headings stand above the table list.
    heads->addSpacing(170 + 80);
    auto* a = halldlg::makeLabel(ground, "Lbl_VtUs_A", text("ZKGM_VT_USA"));
    halldlg::setLabelStyle(a, ctx.fonts.SFT_NORM.font, true, QColor(255, 0, 0));
    auto* b = halldlg::makeLabel(ground, "Lbl_VtUs_B", text("ZKGM_VT_USB"));
    halldlg::setLabelStyle(b, ctx.fonts.SFT_NORM.font, true, halldlg::kBlue);
    heads->addStretch();
    heads->addWidget(a);
    heads->addStretch();
    heads->addWidget(b);
    heads->addStretch();
    v->addLayout(heads);
    auto* lists = new QHBoxLayout;
    lists->addWidget(LstVw_OriSet);
    auto* arrowColumn = new QVBoxLayout;
    arrowColumn->addStretch();
    // Holds the address of each member pointer, so that one loop can create the four buttons and
    // store each in its own member.
    const struct {
        TKXImgGdiBitBtn** button;
        const char* name;
        const char* caption;
    } arrows[] = {{&SBtn_TnRgt_A, "SBtn_TnRgt_A", "A >>"},
                  {&SBtn_TnRgt_B, "SBtn_TnRgt_B", "B >>"},
                  {&SBtn_TnLft_A, "SBtn_TnLft_A", "<< A"},
                  {&SBtn_TnLft_B, "SBtn_TnLft_B", "<< B"}};
    // The arrows start disabled. doSel_NewRgsUser and doSel_OriRgsUser enable them once the
    // selection allows a move.
    for (const auto& arrow : arrows) {
        *arrow.button = halldlg::makeButton(ground, arrow.name, QString::fromLatin1(arrow.caption), ctx);
        (*arrow.button)->setFixedSize(64, 28);
        (*arrow.button)->setEnabled(false);
        arrowColumn->addWidget(*arrow.button);
    }
    arrowColumn->addStretch();
    lists->addLayout(arrowColumn);
    lists->addWidget(LstVw_NewSet, 1);
    v->addLayout(lists, 1);
    connect(SBtn_TnRgt_A, &TKXImgGdiBitBtn::OnClick, this, [this] { doOriMvNew(true); });
    connect(SBtn_TnRgt_B, &TKXImgGdiBitBtn::OnClick, this, [this] { doOriMvNew(false); });
    connect(SBtn_TnLft_A, &TKXImgGdiBitBtn::OnClick, this, [this] { doNewMvOri(true); });
    connect(SBtn_TnLft_B, &TKXImgGdiBitBtn::OnClick, this, [this] { doNewMvOri(false); });
    connect(LstVw_OriSet, &QTreeWidget::itemSelectionChanged, this, &TDlgCsmVtbMngPrt::doSel_OriRgsUser);
    connect(LstVw_NewSet, &QTreeWidget::itemSelectionChanged, this, &TDlgCsmVtbMngPrt::doSel_NewRgsUser);
    // A double click prefers seat A: with both seats free the result is 3 and A is filled, with 2
    // only B is free and B is filled. A result of 0 does nothing.
    connect(LstVw_OriSet, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (const qint32 seat = Can_MvNewSet()) doOriMvNew(seat != 2);
    });
    connect(LstVw_NewSet, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (const qint32 seat = Can_MvSetToOri()) doNewMvOri(seat != 2);
    });
    Lbl_SetNote = halldlg::makeLabel(ground, "Lbl_SetNote", text("ZKGM_VT_OPEHP"));
    halldlg::setLabelStyle(Lbl_SetNote, ctx.fonts.SFT_BIG.font, true, QColor(255, 0, 0));
    Lbl_SetNote->setWordWrap(true);
    v->addWidget(Lbl_SetNote);
    addPairingButtons(*this, ground, v, ctx, Btn_Ok, Btn_Cancel);
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmVtbMngPrt::doSnd_CstmVtb);
}

// Creating the item with the list as its parent already appends it, so the count includes the new
// row and the first table is numbered 1.
QTreeWidgetItem* TDlgCsmVtbMngPrt::addTable() {
    auto* row = new QTreeWidgetItem(LstVw_NewSet);
    row->setText(1, QString::number(LstVw_NewSet->topLevelItemCount()));
    for (int c = 1; c < 4; ++c) row->setTextAlignment(c, Qt::AlignCenter);
    return row;
}

// Fills the dialog from the record and keeps a pointer to it for sending. With either argument
// null it stops after hiding the OK button, leaving the lists as they were.
void TDlgCsmVtbMngPrt::ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record) {
    Btn_Ok->hide();
    if (!base || !record) return;
    csmct_seqid = record->zkcsmct_seqid;
    cmclrif_obj = record;
    TKXZKCsmCntClrOpe ope(*record, env_);
    can_opevtb = ope.can_OpeVtbInfo();
    // The two headings are not kept as members, so they are found by the object names the
    // constructor gave them. The OK button hidden above appears again here if the order may be
    // changed.
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QLabel*>(QStringLiteral("Lbl_VtUs_A")),
                                                       findChild<QLabel*>(QStringLiteral("Lbl_VtUs_B")), Btn_Ok,
                                                       Lbl_SetNote, SBtn_TnRgt_A, SBtn_TnRgt_B, SBtn_TnLft_A,
                                                       SBtn_TnLft_B})
        w->setVisible(can_opevtb);
    if (!can_opevtb) Btn_Cancel->setCaption(text("CAP_CLOSE"));
    LstVw_OriSet->setEnabled(can_opevtb);
    LstVw_NewSet->setEnabled(can_opevtb);
    setS_Title(record->zkcsmct_name + QStringLiteral(" 『 ") + text("ZKGM_VT_MGCAP") + QStringLiteral(" 』"));
    usrgmap.clear();
    // Keeps the selection handlers from running on half-built lists. The blockers last until the
    // function returns, which is why the handlers are called by hand at the end.
    const QSignalBlocker quietOri(LstVw_OriSet);
    const QSignalBlocker quietNew(LstVw_NewSet);
    LstVw_OriSet->clear();
    LstVw_NewSet->clear();
    for (const auto& [id, entrant] : record->zkcsmct_usermap) {
        // Stores the address of the entrant inside the record's own map, not of a copy. The key is
        // the nickname because the list rows carry nothing else.
        usrgmap[entrant.csmctuser_nick] = &entrant;
        new QTreeWidgetItem(LstVw_OriSet, {entrant.csmctuser_nick});
    }
    // Rounds up so that an odd entrant gets a table too: 5 entrants make (5 + 1) / 2 = 3 tables, 4
    // make 2.
    for (size_t i = 0; i < (usrgmap.size() + 1) / 2; ++i) addTable();
    // The stored arrangement: first-seat ids, then second-seat ids.
    const auto& stored = record->zkcsmct_usgmvtlist;
    if (ope.is_GrpBeSetVtOrder() && stored.size() >= 2) {
        const QStringList& firsts = stored[0].str_list;
        const QStringList& seconds = stored[1].str_list;
        // Gives an empty text for an index past the end or an id the record does not know, which
        // leaves that seat free.
        const auto nickOf = [record](const QStringList& ids, qsizetype i) {
            const TKXZKCsmCntUserInfo* e = i < ids.size() ? record->get_OneRgsUsInfo(ids[i]) : nullptr;
            return e ? e->csmctuser_nick : QString();
        };
        // The two id lists may differ in length, so the longer one sets the number of rows. Tables
        // are added when the stored order has more than were prepared above.
        for (qsizetype i = 0; i < std::max(firsts.size(), seconds.size()); ++i) {
            QTreeWidgetItem* row = i < LstVw_NewSet->topLevelItemCount() ? LstVw_NewSet->topLevelItem(int(i)) : addTable();
            row->setText(kSeatA, nickOf(firsts, i));
            row->setText(kSeatB, nickOf(seconds, i));
            for (const QString& nick : {row->text(kSeatA), row->text(kSeatB)}) {
                if (nick.isEmpty()) continue;
                for (int r = 0; r < LstVw_OriSet->topLevelItemCount(); ++r)
                    if (LstVw_OriSet->topLevelItem(r)->text(0) == nick) {
                        // takeTopLevelItem hands the row over to the caller, so it has to be
                        // deleted here. The loop ends at once because the later rows have moved
                        // up.
                        delete LstVw_OriSet->takeTopLevelItem(r);
                        break;
                    }
            }
        }
    }
    // A dialog for viewing only needs no selection and leaves the arrows alone, as they are
    // hidden.
    if (!can_opevtb) return;
    if (LstVw_NewSet->topLevelItemCount() > 0) LstVw_NewSet->setCurrentItem(LstVw_NewSet->topLevelItem(0));
    if (LstVw_OriSet->topLevelItemCount() > 0) LstVw_OriSet->setCurrentItem(LstVw_OriSet->topLevelItem(0));
    doSel_NewRgsUser();
    doSel_OriRgsUser();
}

// Tells which seats of the selected table are free: 1 for A, 2 for B, 3 for both, 0 for none or
// when no table is selected.
qint32 TDlgCsmVtbMngPrt::Can_MvNewSet() const {
    const QTreeWidgetItem* t = LstVw_NewSet->currentItem();
    if (!t || !t->isSelected()) return 0;
    const bool freeA = t->text(kSeatA).isEmpty(), freeB = t->text(kSeatB).isEmpty();
    return freeA && freeB ? 3 : freeA ? 1 : freeB ? 2 : 0;
}

// Tells which seats can be emptied, coded as in Can_MvNewSet: 1 for A, 2 for B, 3 for both. A seat
// counts from two characters on.
qint32 TDlgCsmVtbMngPrt::Can_MvSetToOri() const {
    const QTreeWidgetItem* t = can_opevtb ? LstVw_NewSet->currentItem() : nullptr;
    if (!t || !t->isSelected()) return 0;
    const bool a = t->text(kSeatA).size() >= 2, b = t->text(kSeatB).size() >= 2;
    return a && b ? 3 : b ? 2 : a ? 1 : 0;
}

// The left arrows depend on the table alone. The right arrows depend on both lists, so they are
// worked out again whenever the table changes.
void TDlgCsmVtbMngPrt::doSel_NewRgsUser() {
    const QTreeWidgetItem* t = LstVw_NewSet->currentItem();
    const bool selected = t && t->isSelected() && can_opevtb;
    SBtn_TnLft_A->setEnabled(selected && !t->text(kSeatA).isEmpty());
    SBtn_TnLft_B->setEnabled(selected && !t->text(kSeatB).isEmpty());
    if (can_opevtb) doSel_OriRgsUser();
}

void TDlgCsmVtbMngPrt::doSel_OriRgsUser() {
    const QTreeWidgetItem* e = LstVw_OriSet->currentItem();
    const qint32 seats = e && e->isSelected() ? Can_MvNewSet() : 0;
    SBtn_TnRgt_A->setEnabled(seats == 1 || seats == 3);
    SBtn_TnRgt_B->setEnabled(seats == 2 || seats == 3);
}

// Takes the index of the row just removed, which its follower now has, and selects that one. With
// 4 rows left, 2 stays 2, while 3 or 4 goes back to row 0.
void TDlgCsmVtbMngPrt::selectOri(int row) {
    const int count = LstVw_OriSet->topLevelItemCount();
    if (count == 0) {
        LstVw_OriSet->clearSelection();
        LstVw_OriSet->setCurrentItem(nullptr);
        return;
    }
    QTreeWidgetItem* next = LstVw_OriSet->topLevelItem(row < count - 1 ? row : 0);
    LstVw_OriSet->setCurrentItem(next);
    next->setSelected(true);
}

void TDlgCsmVtbMngPrt::doOriMvNew(bool first) {
    QTreeWidgetItem* e = LstVw_OriSet->currentItem();
    QTreeWidgetItem* t = LstVw_NewSet->currentItem();
    if (!can_opevtb || !e || !e->isSelected() || !t || !t->isSelected()) return;
    const int seat = first ? kSeatA : kSeatB;
    // An occupied seat is not overwritten, since its nickname would then be in neither list.
    if (!t->text(seat).isEmpty()) return;
    t->setText(seat, e->text(0));
    const int at = LstVw_OriSet->indexOfTopLevelItem(e);
    {
        // Deleting the current row changes the selection, and the handler would run in the middle
        // of the move. selectOri picks the next row after the block, with signals on again.
        const QSignalBlocker quiet(LstVw_OriSet);
        delete e;
    }
    const bool full = !t->text(kSeatA).isEmpty() && !t->text(kSeatB).isEmpty();
    const int index = LstVw_NewSet->indexOfTopLevelItem(t);
    // Goes on to the next table once this one is full, so repeated moves fill the tables from top
    // to bottom. The last table stays selected.
    if (full && index + 1 < LstVw_NewSet->topLevelItemCount()) {
        QTreeWidgetItem* next = LstVw_NewSet->topLevelItem(index + 1);
        LstVw_NewSet->setCurrentItem(next);
        next->setSelected(true);
    }
    selectOri(at);
    // Changing a row's text sends no selection signal, so the arrows must be updated here when the
    // table stays the same.
    doSel_NewRgsUser();
}

void TDlgCsmVtbMngPrt::doNewMvOri(bool first) {
    QTreeWidgetItem* t = LstVw_NewSet->currentItem();
    if (!can_opevtb || !t || !t->isSelected()) return;
    const int seat = first ? kSeatA : kSeatB;
    const QString nick = t->text(seat);
    t->setText(seat, QString());
    // A text that is not a key in usrgmap is cleared from the seat without adding a row on the
    // left.
    if (usrgmap.count(nick)) {
        auto* back = new QTreeWidgetItem(LstVw_OriSet, {nick});
        // Selects the returned nickname only if nothing on the left is selected, so that a choice
        // already made is kept.
        if (!LstVw_OriSet->currentItem() || !LstVw_OriSet->currentItem()->isSelected()) {
            LstVw_OriSet->setCurrentItem(back);
            back->setSelected(true);
        }
    }
    doSel_NewRgsUser();
}

// Builds two parallel id lists, first seats and second seats. Rows with both seats free are left
// out, so later tables move up: (x, y), (free, free), (z, free) becomes x, z and y, empty.
void TDlgCsmVtbMngPrt::doSnd_CstmVtb() {
    if (!cmclrif_obj) {
        done(2);
        return;
    }
    std::vector<TDbListStrPkg> pkgs(2);
    // The empty id for a free seat keeps both lists the same length, so that equal positions still
    // mean the same table.
    const auto idOf = [this](const QString& nick) {
        const auto found = usrgmap.find(nick);
        return found == usrgmap.end() ? QString() : found->second->csmctuser_id;
    };
    bool taken = false;
    for (int r = 0; r < LstVw_NewSet->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* t = LstVw_NewSet->topLevelItem(r);
        if (t->text(kSeatA).isEmpty() && t->text(kSeatB).isEmpty()) continue;
        taken = true;
        pkgs[0].str_list << idOf(t->text(kSeatA));
        pkgs[1].str_list << idOf(t->text(kSeatB));
    }
    // Asks about unseated entrants only if at least one table is used. Any answer but 1 returns to
    // the dialog with the arrangement untouched.
    if (taken && LstVw_OriSet->topLevelItemCount() > 0) {
        QStringList left;
        for (int r = 0; r < LstVw_OriSet->topLevelItemCount(); ++r) left << LstVw_OriSet->topLevelItem(r)->text(0);
        if (Show_NPSelDlg(env_.fill("ZKGM_VT_USNGMNT", {left.join(QStringLiteral(" , "))})) != 1) return;
    }
    // An order equal to the record's is not sent. The dialog stays open after the message.
    if (TKXZKCsmCntClrOpe(*cmclrif_obj, env_).is_EqualOriUsOrder(pkgs)) {
        Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
        return;
    }
    send_(csmct_seqid, kSelfBuilt, pkgs);
    done(1);
}
