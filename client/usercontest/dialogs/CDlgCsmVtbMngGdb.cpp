/*
 * Builds the two-sided order dialog, fills it from a contest record and hands the finished order
 * to the Sender given at construction. Each side pairs a list of unplaced entrants with an order
 * list; one TCsmOrderList joins the two, carries out the moves and signals changes, after which
 * the arrows are set anew. ini_RgsUsListInfo has to run before anything is sent, since it stores
 * the contest id and fills usrgmap, which decides who may still be moved. The record itself is not
 * kept, so sending looks it up again by id.
 */
#include "CDlgCsmVtbMngGdb.h"

#include "CsmOrderList.h"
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

constexpr qint32 kMarkSelfBuilt = 1;
const QColor kCaption(128, 0, 0);

}  // namespace

// The env and send parameters are moved from in the initialiser list, so the body has to use env_
// and send_.
TDlgCsmVtbMngGdb::TDlgCsmVtbMngGdb(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env, Sender send)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)), send_(std::move(send)) {
    QWidget* ground = nullptr;
    QVBoxLayout* v = setUpPairingDialog(*this, "TDlgCsmVtbMngGdb", QSize(560, 600), ctx, ground);
    auto* sides = new QHBoxLayout;
    for (int s = 0; s < kSides; ++s) {
        const size_t i = size_t(s);
        const QChar letter(u'A' + s);
        const TCsmOrderColumn c = orderColumn(ground, letter, kCaption, ctx);
        Lbl_SetOpeCap[i] = c.caption;
        LstVw_OriSet[i] = c.unplaced;
        SBtn_TnRgt[i] = c.right;
        SBtn_TnLft[i] = c.left;
        LstVw_NewSet[i] =
            orderList(c.column, QStringLiteral("LstVw_NewSet_%1").arg(letter), text("ZKCNT_LVCLM_SETNM"), ctx);
        LstVw_NewSet[i]->setColumnWidth(0, 26);
        c.layout->addWidget(LstVw_NewSet[i], 1);
        orders_[i] = new TCsmOrderList(c.unplaced, LstVw_NewSet[i], iconsOf(env_), this);
        // The check runs when a move is tried, not here, so it sees the usrgmap that
        // ini_RgsUsListInfo fills later.
        orders_[i]->setMayTakeBack([this](const QString& id) { return !hasPlayed(id); });
        connect(orders_[i], &TCsmOrderList::changed, this, [this, s] { updateButtons(s); });
        connect(c.right, &TKXImgGdiBitBtn::OnClick, this, [this, s] { doOriMvNewVtb(s); });
        connect(c.left, &TKXImgGdiBitBtn::OnClick, this, [this, s] { doNewVtbMvOri(s); });
        connect(c.unplaced, &QTreeWidget::itemDoubleClicked, this, [this, s] { doOriMvNewVtb(s); });
        // Double clicks do not pass through the arrow buttons, so a disabled arrow does not stop
        // them; the conditions are tested again in the handlers.
        connect(LstVw_NewSet[i], &QTreeWidget::itemDoubleClicked, this, [this, s] {
            if (!viewOnly_) doNewVtbMvOri(s);
        });
        sides->addWidget(c.column);
    }
    v->addLayout(sides, 1);
    Lbl_SetNote_1 = halldlg::makeLabel(ground, "Lbl_SetNote_1", QString());
    Lbl_SetNote_2 = halldlg::makeLabel(ground, "Lbl_SetNote_2", text("ZKGM_VT_OPEHP"));
    for (QLabel* note : {Lbl_SetNote_1, Lbl_SetNote_2}) {
        halldlg::setLabelStyle(note, ctx.fonts.SFT_NORM.font, true, QColor(255, 0, 0));
        note->setWordWrap(true);
        v->addWidget(note);
    }
    addPairingButtons(*this, ground, v, ctx, Btn_Ok, Btn_Cancel, [this] { return doGet_SetUsOrd(); });
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmVtbMngGdb::doSnd_CstmVtb);
}

// Without a base or a record the dialog stays as it was. It can be called again for another
// contest: the played ids and both order lists are cleared before they are filled.
void TDlgCsmVtbMngGdb::ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record) {
    if (!base || !record) return;
    csmct_seqid = record->zkcsmct_seqid;
    const TKXZKCsmCntClrOpe ope(*record, env_);
    const auto sides = ope.get_RgsUsLst_Gdb_Clr();
    const auto name = [record](int s) {
        return s < record->zkcsmct_gpnmlist.size() ? record->zkcsmct_gpnmlist[s] : QString();
    };
    setS_Title(QStringLiteral(" 『 ") + record->zkcsmct_name + QStringLiteral(" 』") + text("ZKGM_VT_MGCAP"));
    Lbl_SetNote_1->setText(env_.fill("ZKGM_VT_NTAHP", {name(0), name(1)}));
    // One flag for both sides: if only side A has an entrant who played or waits, side B is
    // rebuilt from its stored order as well.
    bool started = false;
    for (int s = 0; s < kSides; ++s) {
        const size_t i = size_t(s);
        Lbl_SetOpeCap[i]->setText(env_.fill("ZKGM_VT_VTCAP", {name(s)}));
        usrgmap[i].clear();
        for (const TKXZKCsmCntUserInfo* e : sides[i].played) usrgmap[i].insert(e->csmctuser_id);
        started = started || !sides[i].played.empty() || !sides[i].waiting.empty();
        orders_[i]->clear();
    }
    const std::vector<TDbListStrPkg>& stored = record->zkcsmct_usgmvtlist;
    // The size test also guards stored[i] below, which is read for both sides.
    const bool rebuild = stored.size() >= size_t(kSides) && started;
    for (int s = 0; s < kSides; ++s) {
        const size_t i = size_t(s);
        TCsmOrderList& order = *orders_[i];
        // Who has played or waits keeps his place in the stored order.
        if (rebuild)
            for (const QString& id : stored[i].str_list) {
                // Gives null for an id that is not in the list. A stored id that is neither played
                // nor waiting is therefore passed over here, and a free entrant shows up among the
                // unplaced instead.
                const auto placed = [&id](const std::vector<const TKXZKCsmCntUserInfo*>& list) {
                    const auto it = std::find_if(list.begin(), list.end(),
                                                 [&id](const TKXZKCsmCntUserInfo* e) { return e->csmctuser_id == id; });
                    return it == list.end() ? nullptr : *it;
                };
                const TKXZKCsmCntUserInfo* e = placed(sides[i].played);
                if (!e) e = placed(sides[i].waiting);
                if (e) order.addRow(e);
            }
        // Counted before the blank rows are added, so it is the index of the first blank one. With
        // three entrants kept and two free, rows 0 to 2 are filled, 3 and 4 are blank, and row 3
        // is selected.
        const int filled = LstVw_NewSet[i]->topLevelItemCount();
        for (const TKXZKCsmCntUserInfo* e : sides[i].free) {
            order.addUnplaced(*e);
            order.addRow(nullptr);
        }
        order.select(filled);
        order.select(0, true);
        // Comes last because the state of the arrows depends on the selections just made.
        updateButtons(s);
    }
}

void TDlgCsmVtbMngGdb::setSkin_OnlyView() {
    // Set before the lists are touched, so that any updateButtons call from here on leaves the
    // arrows disabled. Nothing in this class sets the flag back.
    viewOnly_ = true;
    Btn_Ok->hide();
    Btn_Cancel->setCaption(text("CAP_CLOSE"));
    for (int s = 0; s < kSides; ++s) {
        for (QTreeWidget* l : {LstVw_OriSet[size_t(s)], LstVw_NewSet[size_t(s)]}) {
            l->clearSelection();
            l->setEnabled(false);
        }
        SBtn_TnRgt[size_t(s)]->setEnabled(false);
        SBtn_TnLft[size_t(s)]->setEnabled(false);
    }
}

// Searches both sides, so the answer does not depend on which side the id is asked for.
bool TDlgCsmVtbMngGdb::hasPlayed(const QString& id) const {
    return std::any_of(usrgmap.begin(), usrgmap.end(), [&id](const auto& played) { return played.count(id) > 0; });
}

// The range test stands before the index, so a side number outside 0 and 1 gives false instead of
// reading past orders_.
bool TDlgCsmVtbMngGdb::Can_MvNewSet(int s) const {
    return !viewOnly_ && s >= 0 && s < kSides && orders_[size_t(s)]->canPlace();
}

bool TDlgCsmVtbMngGdb::Can_MvOriSet(int s) const {
    return !viewOnly_ && s >= 0 && s < kSides && orders_[size_t(s)]->canTakeBack();
}

// Placing needs two selections, a blank order row and an unplaced entrant; taking back needs only
// the order row. The side number is not checked here, so callers must pass 0 or 1.
void TDlgCsmVtbMngGdb::updateButtons(int s) {
    SBtn_TnLft[size_t(s)]->setEnabled(!viewOnly_ && Can_MvOriSet(s));
    SBtn_TnRgt[size_t(s)]->setEnabled(!viewOnly_ && Can_MvNewSet(s) && orders_[size_t(s)]->unplacedSelected());
}

void TDlgCsmVtbMngGdb::doOriMvNewVtb(int s) {
    if (Can_MvNewSet(s)) orders_[size_t(s)]->place();
}

void TDlgCsmVtbMngGdb::doNewVtbMvOri(int s) {
    if (Can_MvOriSet(s)) orders_[size_t(s)]->takeBack();
}

void TDlgCsmVtbMngGdb::doSnd_CstmVtb() {
    TKXZKCsmCntClrInfo* record = recordOrClose(*this, env_, csmct_seqid);
    if (!record) return;
    // Every placed entrant in the full order; those still to play also in the new one.
    std::vector<TDbListStrPkg> full(kSides), fresh(kSides);
    for (int s = 0; s < kSides; ++s)
        for (const QString& id : orders_[size_t(s)]->ids()) {
            // Blank rows are left out and leave no gap: the ids a1, blank, a3 become a1, a3. If a1
            // has played, full holds a1 and a3 while fresh holds only a3.
            if (id.isEmpty()) continue;
            full[size_t(s)].str_list << id;
            if (!hasPlayed(id)) fresh[size_t(s)].str_list << id;
        }
    const auto empty = [](const TDbListStrPkg& p) { return p.str_list.isEmpty(); };
    // Both sides need at least one placed entrant and at least one who has not played; otherwise
    // nothing is sent.
    if (std::any_of(full.begin(), full.end(), empty) || std::any_of(fresh.begin(), fresh.end(), empty))
        return Show_NPMsgDlg(text("ZKGM_VT_NVBEZRO"), 20);
    // Table k pairs the k-th entrant of each side, so four against three is refused. Those who
    // have played count too, as full holds them.
    if (full[0].str_list.size() != full[1].str_list.size()) return Show_NPMsgDlg(text("ZKGM_VT_DBNTEQL"), 20);
    // The comparison takes the full order, played entrants included, although only fresh is sent.
    if (TKXZKCsmCntClrOpe(*record, env_).is_EqualOriUsOrder(full)) return Show_NPMsgDlg(text("MSG_OP_EQNOCHG"), 20);
    // On failure the dialog stays open with its order intact, so the manager can try again.
    if (!send_(csmct_seqid, kMarkSelfBuilt, fresh)) return Show_NPMsgDlg(text("USGP_MNY_OPEFAIL"), 20);
    done(1);
}

std::optional<TCsmPairingExport> TDlgCsmVtbMngGdb::doGet_SetUsOrd() const {
    const std::vector<QStringList> sides{orders_[0]->nicks(2), orders_[1]->nicks(2)};
    // One filled side is enough for an export; only two empty ones give none.
    if (sides[0].isEmpty() && sides[1].isEmpty()) return std::nullopt;
    TCsmPairingExport out;
    out.captions = {text("ZKCNT_LVCLM_SETNM"), Lbl_SetOpeCap[0]->text(), Lbl_SetOpeCap[1]->text()};
    out.sections.push_back(numberedLines(sides, QStringLiteral("【") + text("CAP_MSIMGNONE") + QStringLiteral("】")));
    out.titles << S_Title();
    out.bookCaptions = out.captions;
    // One width per column, in the order the columns are added below: the numbers, side A, side B.
    out.widths = {3, 14, 14};
    // Numbers run to the longer side: with five and three names they go up to 5.
    out.columns.push_back(numbersTo(std::max(sides[0].size(), sides[1].size())));
    out.numberColumns << 1;
    for (const QStringList& side : sides) out.columns.push_back(packageOf(side));
    return out;
}
