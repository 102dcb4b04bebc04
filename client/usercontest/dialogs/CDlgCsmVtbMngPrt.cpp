/*
 * Lets the user seat one list of entrants at tables of two and turns the seats into two id lists
 * for the sender. ini_RgsUsListInfo has to follow the constructor: it loads the entrants, puts a
 * stored arrangement back and switches the controls to editing or viewing. After that seats_ holds
 * the state; arrows and double clicks change it, and its changed signal runs updateArrows. Sending
 * and exporting both read the seats from there.
 */
#include "CDlgCsmVtbMngPrt.h"

#include "CsmSeatTable.h"
#include "CsmVtbDialogParts.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/usercontest/TKXZKCsmCntClrOpe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>


namespace {

constexpr qint32 kSelfBuilt = 1;
constexpr int kSeatA = TCsmSeatTable::kSeatA;

}  // namespace

TDlgCsmVtbMngPrt::TDlgCsmVtbMngPrt(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)), send_(std::move(send)) {
    QWidget* ground = nullptr;
    QVBoxLayout* v = setUpPairingDialog(*this, "TDlgCsmVtbMngPrt", QSize(680, 480), ctx, ground);
    LstVw_OriSet = entrantList(ground, QStringLiteral("LstVw_OriSet"));
    LstVw_OriSet->setFixedWidth(170);
    LstVw_NewSet = pairingList(ground, "LstVw_NewSet",
                               {QString(), text("ZKCNT_LVCLM_SETNM"), text("ZKGM_VT_USCPA"), text("ZKGM_VT_USCPB")});
    LstVw_NewSet->setColumnWidth(0, 22);
    LstVw_NewSet->setColumnWidth(1, 40);
    LstVw_NewSet->setColumnWidth(kSeatA, 150);
    auto* heads = new QHBoxLayout;
    // Shifts the headings past the entrant list, 170 wide as set above, and leaves 80 for the
    // arrow column, whose buttons are 64 wide. A new list width has to be changed here too.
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
    // Holds the addresses of the button members, so the loop below can create each button and
    // store it in its member.
    const struct {
        TKXImgGdiBitBtn** button;
        const char* name;
        const char* caption;
    } arrows[] = {{&SBtn_TnRgt_A, "SBtn_TnRgt_A", "A >>"},
                  {&SBtn_TnRgt_B, "SBtn_TnRgt_B", "B >>"},
                  {&SBtn_TnLft_A, "SBtn_TnLft_A", "<< A"},
                  {&SBtn_TnLft_B, "SBtn_TnLft_B", "<< B"}};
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
    // The connects need the buttons from the loop above; before it the members are still null.
    connect(SBtn_TnRgt_A, &TKXImgGdiBitBtn::OnClick, this, [this] { doOriMvNew(true); });
    connect(SBtn_TnRgt_B, &TKXImgGdiBitBtn::OnClick, this, [this] { doOriMvNew(false); });
    connect(SBtn_TnLft_A, &TKXImgGdiBitBtn::OnClick, this, [this] { doNewMvOri(true); });
    connect(SBtn_TnLft_B, &TKXImgGdiBitBtn::OnClick, this, [this] { doNewMvOri(false); });
    seats_ = new TCsmSeatTable(LstVw_OriSet, LstVw_NewSet, iconsOf(env_), this);
    seats_->setSeatIcons(false);
    // updateArrows uses all four arrows and seats_ itself, so it is connected only once they are
    // set.
    connect(seats_, &TCsmSeatTable::changed, this, &TDlgCsmVtbMngPrt::updateArrows);
    // A double click has no seat of its own, so it takes the first free one: codes 3 and 1 mean
    // the first seat, 2 the second, and 0 does nothing.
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
    addPairingButtons(*this, ground, v, ctx, Btn_Ok, Btn_Cancel, [this] { return doGet_SetUsOrd(); });
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmVtbMngPrt::doSnd_CstmVtb);
}

void TDlgCsmVtbMngPrt::ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record) {
    // Stays hidden if the call returns early, so without a record there is nothing to send.
    Btn_Ok->hide();
    if (!base || !record) return;
    csmct_seqid = record->zkcsmct_seqid;
    TKXZKCsmCntClrOpe ope(*record, env_);
    can_opevtb = ope.can_OpeVtbInfo();
    seats_->setEditable(can_opevtb);
    // The two heading labels have no members and are found by the object names given in the
    // constructor, so the names in both places must stay the same.
    for (QWidget* w : std::initializer_list<QWidget*>{
             findChild<QLabel*>(QStringLiteral("Lbl_VtUs_A")), findChild<QLabel*>(QStringLiteral("Lbl_VtUs_B")), Btn_Ok,
             Lbl_SetNote, SBtn_TnRgt_A, SBtn_TnRgt_B, SBtn_TnLft_A, SBtn_TnLft_B})
        w->setVisible(can_opevtb);
    if (!can_opevtb) Btn_Cancel->setCaption(text("CAP_CLOSE"));
    // A disabled list takes no mouse input, which also keeps the double-click moves from running
    // in view-only mode.
    LstVw_OriSet->setEnabled(can_opevtb);
    LstVw_NewSet->setEnabled(can_opevtb);
    setS_Title(record->zkcsmct_name + QStringLiteral(" 『 ") + text("ZKGM_VT_MGCAP") + QStringLiteral(" 』"));
    std::vector<const TKXZKCsmCntUserInfo*> all;
    // The pointers lead into the record's own map, so they are good only as long as the record and
    // its entries stay.
    for (const auto& [id, entrant] : record->zkcsmct_usermap) all.push_back(&entrant);
    seats_->start(all);
    // The stored arrangement: first-seat ids, then second-seat ids.
    const auto& stored = record->zkcsmct_usgmvtlist;
    // Both packages are needed, as the first two are read by index.
    if (ope.is_GrpBeSetVtOrder() && stored.size() >= 2) {
        const QStringList& firsts = stored[0].str_list;
        const QStringList& seconds = stored[1].str_list;
        // Gives an empty nick when the list is too short or the id is no longer among the
        // entrants, so the rest of the table can still be shown.
        const auto nickOf = [record](const QStringList& ids, qsizetype i) {
            const TKXZKCsmCntUserInfo* e = i < ids.size() ? record->get_OneRgsUsInfo(ids[i]) : nullptr;
            return e ? e->csmctuser_nick : QString();
        };
        // Runs to the longer list so that a half-filled table is kept: with 3 firsts and 2
        // seconds, row 2 gets its first nick and an empty second one.
        for (qsizetype i = 0; i < std::max(firsts.size(), seconds.size()); ++i)
            seats_->seat(int(i), nickOf(firsts, i), nickOf(seconds, i));
    }
    // Comes last, so that the selection is made on the restored seats.
    if (can_opevtb) seats_->selectFirst();
}

qint32 TDlgCsmVtbMngPrt::Can_MvNewSet() const { return seats_->freeSeats(); }

qint32 TDlgCsmVtbMngPrt::Can_MvSetToOri() const { return seats_->filledSeats(2); }

// The seat codes work like two bits: 1 is the first seat, 2 the second and 3 both, so each arrow
// accepts its own code and 3. With no entrant selected, free counts as 0 and both right arrows go
// off.
void TDlgCsmVtbMngPrt::updateArrows() {
    const qint32 filled = seats_->filledSeats(1);
    SBtn_TnLft_A->setEnabled(filled == 1 || filled == 3);
    SBtn_TnLft_B->setEnabled(filled == 2 || filled == 3);
    const qint32 free = seats_->unplacedSelected() ? seats_->freeSeats() : 0;
    SBtn_TnRgt_A->setEnabled(free == 1 || free == 3);
    SBtn_TnRgt_B->setEnabled(free == 2 || free == 3);
}

void TDlgCsmVtbMngPrt::doOriMvNew(bool first) { seats_->place(first); }

void TDlgCsmVtbMngPrt::doNewMvOri(bool first) { seats_->empty(first); }

// Collects the seats, asks about entrants left over, then compares and sends. Refusals and a
// declined question leave the dialog open with its seats.
void TDlgCsmVtbMngPrt::doSnd_CstmVtb() {
    // Checked before the question, so that the user is not asked about a contest whose record is
    // gone.
    if (!env_.record(csmct_seqid)) {
        recordOrClose(*this, env_, csmct_seqid);
        return;
    }
    const std::vector<QStringList> ids = seats_->seatIds(true);
    std::vector<TDbListStrPkg> pkgs(2);
    // First seats, then second seats, the same order in which ini_RgsUsListInfo reads the stored
    // arrangement.
    pkgs[0].str_list = ids[0];
    pkgs[1].str_list = ids[1];
    const QStringList left = seats_->unplacedNicks();
    // Unlike in the two-group dialog, leftovers are allowed here once the user confirms with 1.
    // With no first-seat ids the question is skipped.
    if (!ids[0].isEmpty() && !left.isEmpty() &&
        Show_NPSelDlg(env_.fill("ZKGM_VT_USNGMNT", {left.join(QStringLiteral(" , "))})) != 1)
        return;
    // Looked up only now, since the record may have changed or gone while the question was open; a
    // pointer taken earlier could be stale.
    TKXZKCsmCntClrInfo* record = recordOrClose(*this, env_, csmct_seqid);
    if (!record) return;
    if (TKXZKCsmCntClrOpe(*record, env_).is_EqualOriUsOrder(pkgs)) {
        Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
        return;
    }
    if (!send_(csmct_seqid, kSelfBuilt, pkgs)) {
        Show_NPMsgDlg(text("USGP_MNY_OPEFAIL"), 20);
        return;
    }
    done(1);
}

std::optional<TCsmPairingExport> TDlgCsmVtbMngPrt::doGet_SetUsOrd() const {
    const std::vector<QStringList> nicks = seats_->seatNicks();
    // A seat list counts as named when it has a nick of at least two characters; if neither list
    // does, there is no export.
    const auto named = [](const QStringList& seat) {
        return std::any_of(seat.begin(), seat.end(), [](const QString& nick) { return nick.size() >= 2; });
    };
    if (!named(nicks[0]) && !named(nicks[1])) return std::nullopt;
    TCsmPairingExport out;
    out.captions = {text("ZKCNT_LVCLM_SETNM"), text("ZKGM_VT_USCPA"), text("ZKGM_VT_USCPB")};
    out.sections.push_back(numberedLines(nicks, QStringLiteral("【") + text("CAP_MSIMGNONE") + QStringLiteral("】")));
    out.titles << S_Title();
    out.bookCaptions = out.captions;
    out.widths = {3, 14, 14};
    // Three columns in the order of captions and widths: numbers, first seats, second seats. The
    // number column is 1 because columns count from 1.
    out.columns.push_back(numbersTo(nicks[0].size()));
    out.numberColumns << 1;
    for (const QStringList& seat : nicks) out.columns.push_back(packageOf(seat));
    return out;
}
