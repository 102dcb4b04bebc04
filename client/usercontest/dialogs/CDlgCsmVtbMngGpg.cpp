/*
 * Builds the order dialog for two to four groups and leaves the result in newvtb for the caller.
 * Each group has up to three lists: unplaced entrants, a disabled list of those who have played,
 * and the order still to play; a TCsmOrderList handles the first and the last. ini_RgsUsListInfo
 * works in two ways: with a stored order it splits that order into played and still to play,
 * without one it offers every entrant of the group as unplaced. Played rows carry only a nick, so
 * usrgmap is needed to turn them back into ids when the order is collected.
 */
#include "CDlgCsmVtbMngGpg.h"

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
#include <map>

using halldlg::make;

namespace {

// Indexed by group number, so it needs one colour for each of the kGroups columns.
const QColor kCaptions[] = {QColor(128, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(128, 0, 128)};

// Who has played, by id with his nickname: both users of the earlier
// rounds; of a game that may no longer be reset only its loser once a
// winner is decided, else both.
std::map<QString, QString> playedUsers(const TKXZKCsmCntClrInfo& record) {
    std::map<QString, QString> played;
    const auto add = [&played](const QString& id, const QString& nick) {
        // The first nick met for an id stays. Earlier rounds are read first, so their nick wins
        // over one from the current round. Rows with no id or no nick add nothing.
        if (!id.isEmpty() && !nick.isEmpty()) played.try_emplace(id, nick);
    };
    for (const TKXZKCntUsVsTableInfo& row : record.zkcsmct_hisvtlist) {
        add(row.usvt_usid_1, row.usvt_usnick_1);
        add(row.usvt_usid_2, row.usvt_usnick_2);
    }
    for (const TKXZKCntUsVsTableInfo& row : record.zkcsmct_nowvtlist) {
        // A game that can still be reset does not fix its users, so they stay in the movable order
        // unless an earlier round has added them.
        if (row.can_ReSetVtbGm()) continue;
        if (row.usvt_winner == 1 || row.usvt_winner == 2) {
            // The winner is left out on purpose of the result: he goes on playing and stays
            // movable, unless he is already in the map from an earlier round.
            add(row.get_VtRstUsId(false), row.get_VtRstUsNick(false));
            continue;
        }
        add(row.usvt_usid_1, row.usvt_usnick_1);
        add(row.usvt_usid_2, row.usvt_usnick_2);
    }
    return played;
}

}  // namespace

TDlgCsmVtbMngGpg::TDlgCsmVtbMngGpg(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXZKCsmCntEnv env)
    : TKXDlgRpSkinIntface(ctx, boxes), env_(std::move(env)) {
    QWidget* ground = nullptr;
    QVBoxLayout* v = setUpPairingDialog(*this, "TDlgCsmVtbMngGpg", QSize(900, 560), ctx, ground);
    auto* groups = new QHBoxLayout;
    // All four columns are built at once, because the number of groups is known only when a record
    // is loaded; ini_RgsUsListInfo then hides the surplus ones.
    for (int g = 0; g < kGroups; ++g) groups->addWidget(columns_[size_t(g)] = groupColumn(ground, g));
    v->addLayout(groups, 1);
    auto* note = halldlg::makeLabel(ground, "Lbl_SetNote_1", text("ZKGM_VT_GPMSG"));
    halldlg::setLabelStyle(note, ctx.fonts.SFT_NORM.font, true, QColor(255, 0, 0));
    note->setWordWrap(true);
    v->addWidget(note);
    Lbl_OrdRmd_Note = halldlg::makeLabel(ground, "Lbl_OrdRmd_Note", QString());
    halldlg::setLabelStyle(Lbl_OrdRmd_Note, ctx.fonts.SFT_NORM.font, true, QColor(255, 0, 0));
    Lbl_OrdRmd_Note->setWordWrap(true);
    v->addWidget(Lbl_OrdRmd_Note);
    addPairingButtons(*this, ground, v, ctx, Btn_Ok, Btn_Cancel, [this] { return doGet_SetUsOrd(); });
    connect(Btn_Ok, &TKXImgGdiBitBtn::OnClick, this, &TDlgCsmVtbMngGpg::doSnd_CstmVtb);
}

QWidget* TDlgCsmVtbMngGpg::groupColumn(QWidget* parent, int g) {
    const size_t i = size_t(g);
    const QChar letter(u'A' + g);
    const TCsmOrderColumn c = orderColumn(parent, letter, kCaptions[g], ctx());
    Lbl_SetOpeCap[i] = c.caption;
    LstVw_OriSet[i] = c.unplaced;
    SBtn_TnRgt[i] = c.right;
    SBtn_TnLft[i] = c.left;
    LstVw_NewSetBed[i] =
        orderList(c.column, QStringLiteral("LstVw_NewSetBed_%1").arg(letter), text("ZKGM_VT_ORDER"), ctx());
    // Disabled so that the places of those who have played cannot be changed by hand.
    LstVw_NewSetBed[i]->setEnabled(false);
    LstVw_NewSetBed[i]->setMaximumHeight(120);
    c.layout->addWidget(LstVw_NewSetBed[i]);
    LstVw_NewSet[i] = orderList(c.column, QStringLiteral("LstVw_NewSet_%1").arg(letter), text("ZKGM_VT_ORDER"), ctx());
    c.layout->addWidget(LstVw_NewSet[i], 1);
    // The played list is not handed over, so moves cannot reach it and no check on who has played
    // is needed, unlike in the two-sided dialog.
    orders_[i] = new TCsmOrderList(c.unplaced, LstVw_NewSet[i], iconsOf(env_), this);
    connect(orders_[i], &TCsmOrderList::changed, this, [this, g] { updateButtons(g); });
    connect(c.right, &TKXImgGdiBitBtn::OnClick, this, [this, g] { doOriMvNewVtb(g); });
    connect(c.left, &TKXImgGdiBitBtn::OnClick, this, [this, g] { doNewVtbMvOri(g); });
    connect(c.unplaced, &QTreeWidget::itemDoubleClicked, this, [this, g] { doOriMvNewVtb(g); });
    connect(LstVw_NewSet[i], &QTreeWidget::itemDoubleClicked, this, [this, g] { doNewVtbMvOri(g); });
    return c.column;
}

void TDlgCsmVtbMngGpg::ini_RgsUsListInfo(const TKXZKContestInfo* base, TKXZKCsmCntClrInfo* record) {
    if (!base || !record) return;
    csmct_seqid = record->zkcsmct_seqid;
    TKXZKCsmCntClrOpe ope(*record, env_);
    // Keeps the count between 2 and 4, so that loops up to rgset_count stay inside the arrays: 1
    // becomes 2, and 7 becomes 4.
    rgset_count = qBound(2, record->zkcsmct_setcount, kGroups);
    const bool stored = ope.is_GrpBeSetVtOrder();
    setS_Title(record->zkcsmct_name + QStringLiteral(" 『 ") + text("ZKGM_VT_MGCAP") + QStringLiteral(" 』"));
    const std::map<QString, QString> played = stored ? playedUsers(*record) : std::map<QString, QString>{};
    for (int g = 0; g < kGroups; ++g) {
        const size_t i = size_t(g);
        const bool shown = g < rgset_count;
        columns_[i]->setVisible(shown);
        const QString name = qsizetype(g) < record->zkcsmct_gpnmlist.size() ? record->zkcsmct_gpnmlist[g] : QString();
        // Text keys count groups from 1, so group 0 uses ZKCSMCT_GPCHGGP_1. The Latin-1 copy lives
        // until the whole expression ends, which keeps the pointer valid during the call to
        // text().
        Lbl_SetOpeCap[i]->setText(
            env_.fill("ZKGM_VT_VTCAP", {text(QStringLiteral("ZKCSMCT_GPCHGGP_%1").arg(g + 1).toLatin1().constData()) +
                                        QStringLiteral(" : ") + name}));
        // Done for hidden groups too, before the loop skips them, so a contest with fewer groups
        // leaves no rows of the one shown before.
        usrgmap[i].clear();
        orders_[i]->clear();
        {
            const QSignalBlocker quiet(LstVw_NewSetBed[i]);
            LstVw_NewSetBed[i]->clear();
        }
        if (!shown) continue;
        for (const TKXZKCsmCntUserInfo* e : ope.get_RgsUsLst(g + 1)) {
            // The map has to be complete before the stored order is read, because the icon search
            // below goes through it by nick.
            usrgmap[i][e->csmctuser_nick] = e->csmctuser_id;
            if (!stored) orders_[i]->addUnplaced(*e);
        }
        if (stored && i < record->zkcsmct_usgmvtlist.size()) {
            int before = 0;
            for (const QString& id : record->zkcsmct_usgmvtlist[i].str_list) {
                // Null when the id is no longer registered. A played entrant is then still listed
                // under the nick from his game, while one who has not played is dropped from the
                // order.
                const TKXZKCsmCntUserInfo* e = record->get_OneRgsUsInfo(id);
                // A played entrant is named as registered, so that his id is found again.
                if (const auto p = played.find(id); p != played.end()) {
                    auto* row = new QTreeWidgetItem(LstVw_NewSetBed[i]);
                    row->setText(TCsmOrderList::kNumber, QString::number(++before));
                    const QString nick = e ? e->csmctuser_nick : p->second;
                    row->setText(TCsmOrderList::kEntrant, nick);
                    // The icon of the group's entrant of that nick.
                    if (const auto known = usrgmap[i].find(nick); known != usrgmap[i].end())
                        if (const TKXZKCsmCntUserInfo* who = record->get_OneRgsUsInfo(known->second))
                            row->setIcon(TCsmOrderList::kEntrant, env_.icon(usercontest::get_UserImgIdx(*who)));
                    for (int col : {TCsmOrderList::kNumber, TCsmOrderList::kEntrant})
                        row->setTextAlignment(col, Qt::AlignCenter);
                } else if (e) {
                    orders_[i]->addRow(e);
                }
            }
            // The order continues the numbering of the played entrants.
            orders_[i]->setFirstNumber(before + 1);
        } else {
            // Without a stored order there is one blank row for each unplaced entrant, so
            // everybody can be placed.
            for (int r = 0; r < orders_[i]->unplacedCount(); ++r) orders_[i]->addRow(nullptr);
        }
        // Takes no space when nobody in the group has played.
        LstVw_NewSetBed[i]->setVisible(LstVw_NewSetBed[i]->topLevelItemCount() > 0);
        orders_[i]->select(0);
        orders_[i]->select(0, true);
        updateButtons(g);
    }
    Lbl_OrdRmd_Note->setVisible(rgset_count > 2);
    Lbl_OrdRmd_Note->setText(ope.get_CsmGpg_OrderNoteShow(base->zkcnt_csm_gpodrmd));
}

void TDlgCsmVtbMngGpg::updateButtons(int g) {
    const TCsmOrderList& o = *orders_[size_t(g)];
    SBtn_TnLft[size_t(g)]->setEnabled(o.canTakeBack());
    SBtn_TnRgt[size_t(g)]->setEnabled(o.canPlace() && o.unplacedSelected());
}

// Only the group number is checked here, against the groups in use; whether the move is possible
// is left to the order list.
void TDlgCsmVtbMngGpg::doOriMvNewVtb(int g) {
    if (g >= 0 && g < rgset_count) orders_[size_t(g)]->place();
}

void TDlgCsmVtbMngGpg::doNewVtbMvOri(int g) {
    if (g >= 0 && g < rgset_count) orders_[size_t(g)]->takeBack();
}

void TDlgCsmVtbMngGpg::doSnd_CstmVtb() {
    TKXZKCsmCntClrInfo* record = recordOrClose(*this, env_, csmct_seqid);
    if (!record) return;
    // Every group in use must have its unplaced list empty. An entrant taken back from the order
    // therefore blocks the result until he is placed again.
    for (int g = 0; g < rgset_count; ++g)
        if (LstVw_OriSet[size_t(g)]->topLevelItemCount() > 0) return Show_NPMsgDlg(text("ZKGM_VT_CSTUBED"), 20);
    // Emptied only after the checks, so a refused attempt leaves the former content, and a new one
    // does not add to it.
    newvtb.clear();
    for (int g = 0; g < rgset_count; ++g) {
        TDbListStrPkg pkg;
        const QTreeWidget* played = LstVw_NewSetBed[size_t(g)];
        for (int r = 0; r < played->topLevelItemCount(); ++r) {
            const auto found = usrgmap[size_t(g)].find(played->topLevelItem(r)->text(TCsmOrderList::kEntrant));
            // An unknown nick still adds an empty id, so that those after him keep their positions
            // in the package.
            pkg.str_list << (found == usrgmap[size_t(g)].end() ? QString() : found->second);
        }
        // Played entrants come first, as on screen: p1 and p2 played, a and b to play, gives p1,
        // p2, a, b.
        pkg.str_list << orders_[size_t(g)]->ids();
        newvtb.push_back(std::move(pkg));
    }
    // newvtb is filled in both cases; result 2 tells the caller that the order equals the present
    // one.
    done(TKXZKCsmCntClrOpe(*record, env_).is_EqualOriUsOrder(newvtb) ? 2 : 1);
}

std::optional<TCsmPairingExport> TDlgCsmVtbMngGpg::doGet_SetUsOrd() const {
    TCsmPairingExport out;
    out.captions = {text("ZKGM_VT_ORDER"), text("CNTWSG_USJNCTCAP")};
    out.sectioned = true;
    out.bookTitle = S_Title();
    out.bookCaptions << text("ZKCNT_LVCLM_SETNM");
    out.widths << 3;
    // Holds the place of the number column, whose length is known only after all groups have been
    // read.
    out.columns.emplace_back();
    qsizetype longest = 0;
    // Every group in use is written: a third or fourth group whose played list is hidden (nobody has played yet)
    // still has an order to export.
    for (int g = 0; g < rgset_count; ++g) {
        // Who has played first, then the order still to play.
        QStringList nicks;
        const QTreeWidget* played = LstVw_NewSetBed[size_t(g)];
        for (int r = 0; r < played->topLevelItemCount(); ++r) {
            const QString nick = played->topLevelItem(r)->text(TCsmOrderList::kEntrant);
            // Leaves out nicks shorter than two characters; the same limit of 2 is passed to
            // nicks() below.
            if (nick.size() >= 2) nicks << nick;
        }
        nicks << orders_[size_t(g)]->nicks(2);
        // A group without names gets no section, no title and no column.
        if (nicks.isEmpty()) continue;
        longest = std::max(longest, nicks.size());
        const QString caption = Lbl_SetOpeCap[size_t(g)]->text();
        out.sections.push_back(numberedLines({nicks}, QString()));
        out.titles << caption;
        // Puts a narrow blank column before each group but the first, with its own caption and
        // width to keep the three lists in step. Two groups give numbers, A, blank, B with widths
        // 3, 14, 2, 14.
        if (out.columns.size() > 1) {
            out.columns.emplace_back();
            out.bookCaptions << QString();
            out.widths << 2;
        }
        out.columns.push_back(packageOf(nicks));
        out.bookCaptions << caption;
        out.widths << 14;
    }
    if (out.sections.empty()) return std::nullopt;
    // The numbers reach as far as the largest group: groups of 4, 6 and 5 names give 1 to 6.
    out.columns[0] = numbersTo(longest);
    out.numberColumns << 1;
    return out;
}
