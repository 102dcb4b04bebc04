// The management dialog's pairing-table pages: a personal knockout level's
// user pairings and a team knockout level's team pairings. The manager moves
// pairings into the operation list and applies one operation to all of them.

#include "CDlgZKCntMng.h"
#include "LeagueDialogWidgets.h"

#include "client/contest/CKXZKContestOBJ.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/dlgfrms/HallDlgWidgets.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/PoolLetter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The two values of zkcnt_type these pages serve. fillVtb leaves a page empty and refreshVtb sends
// nothing when the selected level has any other type, so each page answers to exactly one of them.
constexpr qint32 kKindPersonalKnockout = 4;
constexpr qint32 kKindTeamKnockout = 6;
// Team pairings in these states are decided and cannot be operated.
constexpr qint32 kTeamDecided[] = {4, 5, 8};
// Both roles are read from column 0 only, next to Qt::UserRole, which holds the pairing's id.
// VtbPairingRow answers all three from its own fields, so a new role needs a branch in data() and
// in setData() there.
constexpr int kRoleStatus = Qt::UserRole + 1;
constexpr int kRoleNote = Qt::UserRole + 2;
const QColor kBlue(0, 0, 255);

// The set letter and the table of a game id: fields 5 and 6 of at least
// seven, the fields cut at '~' as get_CntSeqIdFields cuts them (a last
// field left empty does not count), read in place without the list.
std::pair<QString, QString> setAndTable(const QString& gmid) {
    // A view on the caller's string: nothing is copied until the two toString() calls at the end,
    // and gmid has to outlive the view.
    const QStringView id(gmid);
    // Eight starts are enough: the eighth field is needed only to know where the seventh ends, so
    // the scan stops once its start is found and the array cannot be overrun.
    qsizetype start[8] = {};  // where fields 0 to 7 begin
    int fields = 1;
    for (qsizetype i = 0; i < id.size() && fields < 8; ++i)
        if (id[i] == u'~') start[fields++] = i + 1;
    // An id ending right after the sixth '~' has start[6] equal to its size, which is the empty
    // last field that does not count. Such an id and any shorter one give two empty strings, so
    // the row shows blank cells.
    if (fields < 7 || (fields == 7 && start[6] == id.size())) return {};
    // For "a~b~c~d~e~1~07" field 5 starts at 10 and field 6 at 12, so the set is the 12 - 1 - 10 =
    // 1 character "1". The table runs from 12 to the end at 14, "07"; with an eighth field it
    // would stop before that field's '~'.
    const QStringView set = id.sliced(start[5], start[6] - 1 - start[5]);
    const QStringView table = id.sliced(start[6], (fields == 8 ? start[7] - 1 : id.size()) - start[6]);
    bool ok = false;
    const qint32 number = set.toInt(&ok);
    // Only a set that parses as a number goes through get_LetterByNum; any other text is shown as
    // it stands.
    return {ok ? get_LetterByNum(number) : set.toString(), table.toString()};
}

// A note in one cell: its lines joined by blanks.
QString oneLine(const QString& note) { return QString(note).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); }

// A pairing's row: its cells and the pairing's id, state and note kept as
// they are and handed out by data(), so that a table of many thousand rows
// is built without a value list per column and per role. Other roles (the
// team logos) stay with the item as ever.
class VtbPairingRow final : public QTreeWidgetItem {
public:
    // The cells are not handed to the base class, so the base item starts without texts; data()
    // has to be the one source of what a cell shows.
    VtbPairingRow(QStringList cells, const QString& id, qint32 status, const QString& note)
        : cells_(std::move(cells)), id_(id), status_(status), note_(note) {}

    // The view calls this for every cell and role it paints. Display and edit texts come from
    // cells_, and a column beyond them yields an empty value instead of reading past the list.
    QVariant data(int column, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return column >= 0 && column < cells_.size() ? QVariant(cells_[column]) : QVariant();
        if (column == 0 && role == Qt::UserRole) return id_;
        if (column == 0 && role == kRoleStatus) return status_;
        if (column == 0 && role == kRoleNote) return note_;
        return QTreeWidgetItem::data(column, role);
    }

    // Writes must reach the same fields data() reads, or a changed cell would go on showing its
    // old value. A display column beyond the present cells lengthens the list, the cells between
    // staying empty.
    void setData(int column, int role, const QVariant& value) override {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0) {
            if (column >= cells_.size()) cells_.resize(column + 1);
            cells_[column] = value.toString();
        } else if (column == 0 && role == Qt::UserRole) {
            id_ = value.toString();
        } else if (column == 0 && role == kRoleStatus) {
            status_ = value.toInt();
        } else if (column == 0 && role == kRoleNote) {
            note_ = value.toString();
        }
        // Called last because the base class announces the change: whoever reads the cell back at
        // that moment already gets the new value from the fields above.
        QTreeWidgetItem::setData(column, role, value);  // the view hears of it as before
    }

private:
    QStringList cells_;
    QString id_;
    qint32 status_;
    QString note_;
};

// The cells must follow the order of the personal columns in ini_VtbPage: set, table, the
// pairing's sides, note. With eight columns the sides have to fill five for the note to land in
// the last one. The note is kept twice, on one line in the cell and with its line breaks for the
// note field.
QTreeWidgetItem* userRow(const TKXZKCntUsVsTableInfo& vt) {
    const auto [letter, table] = setAndTable(vt.usvt_gmid);
    QStringList cells;
    cells.reserve(8);
    cells << letter << table << leaguedlg::userPairingSides(vt) << oneLine(vt.usvt_otherinfo);
    return new VtbPairingRow(std::move(cells), vt.usvt_gmid, vt.usvt_gmstus, vt.usvt_otherinfo);
}

QTreeWidgetItem* teamRow(const TKXZKCntGrpVsTableInfo& vt, const TDlgCntUsVtbClrInfo::GroupLookup& groups) {
    QStringList cells = leaguedlg::teamPairingSides(vt);
    // The groups are named as the main window knows them; one it holds no record of has no name.
    const auto nameOf = [&groups](qint32 grpid) {
        // The lookup itself may be an empty function, and calling one would throw, so it is tested
        // first; both cases end in an empty name.
        const std::optional<TDlgCntUsVtbClrInfo::Group> g = groups ? groups(grpid) : std::nullopt;
        return g ? g->name : QString();
    };
    // Cells 2 and 5 are the group columns of the two sides, so teamPairingSides must return at
    // least six cells. The second group is looked up only if cell 4 or 5 holds something; a
    // pairing without a second side keeps that cell blank.
    cells[2] = nameOf(vt.gpvt_grpid_1);
    if (!cells[4].isEmpty() || !cells[5].isEmpty()) cells[5] = nameOf(vt.gpvt_grpid_2);
    cells << oneLine(vt.gpvt_otherinfo);
    auto* row = new VtbPairingRow(std::move(cells), vt.gpvt_seqid, vt.gpvt_gmstus, vt.gpvt_otherinfo);
    leaguedlg::setTeamPairingLogos(row, 0, vt, groups);
    return row;
}

QTreeWidgetItem* selectedRow(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> sel = list->selectedItems();
    return sel.isEmpty() ? nullptr : sel.first();
}

// Asked before a pairing goes down into the operation list; the way back up is never refused.
// Personal pairings can move in any state, a team pairing in state 5, say, cannot.
bool movable(const TDlgZKCntMng::VtbPage& page, const QTreeWidgetItem* row) {
    if (!page.team) return true;
    const qint32 status = row->data(0, kRoleStatus).toInt();
    return std::find(std::begin(kTeamDecided), std::end(kTeamDecided), status) == std::end(kTeamDecided);
}

}  // namespace

// Builds one page for either kind; the team flag picks object names, columns and operations. The
// connections below capture page by reference, so it must be a member such as vtbPs or vtbGrp that
// lives as long as the dialog, never a local or a copy.
void TDlgZKCntMng::ini_VtbPage(VtbPage& page, qint32 index, bool team) {
    page.team = team;
    const auto name = [team](const char* base, const char* teamName) { return team ? teamName : base; };
    QWidget* p = addPage(index, team ? "ZKCNT_OPE_GMVSTABLE_GRP" : "ZKCNT_OPE_GMVSTABLE_PS");
    auto* v = new QVBoxLayout(p);
    QLabel* title =
        leaguedlg::makeLabel(ctx(), p, name("Lbl_VtbLst", "Lbl_VtbLst_Grp"), "ZKCNT_OPE_GMVSTABLE", kBlue, true);
    if (team)
        title->setText(text("ZKCNT_OPE_GMVSTABLE") + QStringLiteral(" ( ") + text("ZKCNT_OPE_VTCLRIFDBCK") +
                       QStringLiteral(" ) "));
    const std::vector<std::pair<const char*, int>> personal = {
        {"ZKCNT_LVCLM_CTSET", 40}, {"ZKCNT_LVCLM_SETNM", 40},  {"CAP_USNICK", 90},        {"ZKCNT_LVCLM_JSSCOR", 60},
        {"CAP_USNICK", 90},        {"ZKCNT_LVCLM_JSSCOR", 60}, {"ZKCNT_LVCLM_STATS", 80}, {"ZKCNT_LVCLM_GMOTHINFO", 0}};
    const std::vector<std::pair<const char*, int>> teams = {
        {"ZKCNT_LVCLM_RNDCAP", 40}, {"USGP_MNY_BCHNAME", 90},  {"ZKCNT_USERGRPCAP", 70},
        {"ZKCNT_LVCLM_JSSCOR", 50}, {"USGP_MNY_BCHNAME", 90},  {"ZKCNT_USERGRPCAP", 70},
        {"ZKCNT_LVCLM_JSSCOR", 50}, {"ZKCNT_LVCLM_STATS", 60}, {"ZKCNT_LVCLM_GMOTHINFO", 0}};
    // Both lists of a page get the same columns, since moveVtb hands a row from one to the other
    // unchanged.
    const auto& columns = team ? teams : personal;
    // The width is read here once, so PgCtrl_All has to exist and have its size before the pages
    // are built.
    const int listWidth = PgCtrl_All->width() - 24;
    v->addWidget(title);
    v->addWidget(
        page.table = leaguedlg::makeList(ctx(), p, name("LstVw_VsTb_Ps", "LstVw_VsTb_Grp"), columns, listWidth), 3);
    auto* moves = new QHBoxLayout;
    moves->addWidget(leaguedlg::makeLabel(ctx(), p, name("Lbl_OpVtbLst", "Lbl_OpVtbLst_Grp"), "ZKCNT_OPE_GMVSTABLEOPE",
                                          kBlue, true));
    moves->addStretch();
    const auto move = [&](const char* base, const char* teamName, const QString& arrow) {
        auto* b = halldlg::make<TKXImgGdiBitBtn>(p, name(base, teamName));
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(b, ctx().pictures, ctx().fonts.SFT_NORM, true);
        b->setCaption(arrow);
        b->setFixedSize(40, 24);
        moves->addWidget(b);
        return b;
    };
    page.down = move("SBtn_VsTbPs_TsDw", "SBtn_VsTbGrp_TsDw", QStringLiteral("▼"));
    page.up = move("SBtn_VsTbPs_TsUp", "SBtn_VsTbGrp_TsUp", QStringLiteral("▲"));
    v->addLayout(moves);
    v->addWidget(
        page.ope = leaguedlg::makeList(ctx(), p, name("LstVw_VsTb_Ps_Ope", "LstVw_VsTb_Grp_Ope"), columns, listWidth),
        2);
    v->addWidget(
        leaguedlg::makeLabel(ctx(), p, name("Lbl_VtbInfo", "Lbl_VtbInfo_Grp"), "ZKCNT_VTBST_NTCAP", kBlue, true));
    auto* bottom = new QHBoxLayout;
    page.note = halldlg::make<TKXLinesEdit>(p, name("Memo_VtNote_US", "Memo_VtNote_GRP"));
    page.note->setAcceptRichText(false);
    page.note->setMaximumHeight(72);
    bottom->addWidget(page.note, 1);
    auto* buttons = new QVBoxLayout;
    page.choice = halldlg::make<QComboBox>(p, name("CmBox_VtbOpe_US", "CmBox_VtbOpe_GRP"));
    // The call receives page.ids along with the language; applyVtb takes the operation's id from
    // ids at the index chosen in the box, so the items and ids must stay in the same order and
    // number.
    page.choice->addItems(team ? get_GRPVtbOpeList(ctx().lang, page.ids) : get_USVtbOpeList(ctx().lang, page.ids));
    page.choice->setCurrentIndex(0);
    buttons->addWidget(page.choice);
    buttons->addWidget(page.apply = makeButton(p, name("SBtn_VtbOpe", "SBtn_VtbOpe_Grp"), "ZKCNT_OPE_SUREOPE"));
    buttons->addWidget(page.refresh =
                           makeButton(p, name("SBtn_PSCntVtb_Refh", "SBtn_GRPCntVtb_Refh"), "ZKCNT_PSOPE_DOREQ"));
    bottom->addLayout(buttons);
    v->addLayout(bottom);

    connect(page.table, &QTreeWidget::itemSelectionChanged, this, [this, &page] { vtbSelected(page, true); });
    connect(page.ope, &QTreeWidget::itemSelectionChanged, this, [this, &page] { vtbSelected(page, false); });
    connect(page.down, &TKXImgGdiBitBtn::OnClick, this, [this, &page] { moveVtb(page, true); });
    connect(page.up, &TKXImgGdiBitBtn::OnClick, this, [this, &page] { moveVtb(page, false); });
    connect(page.apply, &TKXImgGdiBitBtn::OnClick, this, [this, &page] { applyVtb(page); });
    connect(page.refresh, &TKXImgGdiBitBtn::OnClick, this, [this, &page] { refreshVtb(page); });
    // What follows is for team pairings alone: the menu entry and a double click both ask for the
    // results of the pairing selected in the table.
    if (!team) return;
    PMnu_ReqGpCrVtf = new QMenu(this);
    QAction* clr = PMnu_ReqGpCrVtf->addAction(text("MENU_CTGP_CRVTIF"));
    clr->setObjectName(QStringLiteral("Mnu_ReqClrGpVtIf"));
    connect(clr, &QAction::triggered, this, [this] { doBtn_ReqJsCtGrpVtClrInfo(); });
    page.table->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the coordinates of the list's viewport, not of the list with its
    // header, so it is mapped from there.
    connect(page.table, &QWidget::customContextMenuRequested, this,
            [this, &page](const QPoint& at) { PMnu_ReqGpCrVtf->popup(page.table->viewport()->mapToGlobal(at)); });
    connect(page.table, &QTreeWidget::itemDoubleClicked, this, [this] { doBtn_ReqJsCtGrpVtClrInfo(); });
}

// Rebuilds a page from the model, and is also its reset: rows waiting in the operation list are
// dropped and reappear in the table as the model now has them. Clearing deletes the items, so no
// row pointer may be kept across this call.
void TDlgZKCntMng::fillVtb(VtbPage& page, TKXZKContestInfo* level) {
    {
        // Without the blockers the clearing could run vtbSelected in the middle of the reset.
        const QSignalBlocker quietTable(page.table);
        const QSignalBlocker quietOpe(page.ope);
        page.table->clear();
        page.ope->clear();
    }
    // Everything is switched off first, so each early return below leaves a disabled page. A null
    // level or one of the other kind ends there.
    halldlg::setEnabled({page.table, page.ope, page.note, page.choice}, false);
    for (TKXImgGdiBitBtn* b : {page.refresh, page.down, page.up, page.apply}) b->setS_Enabled(false);
    if (!level || level->zkcnt_type != (page.team ? kKindTeamKnockout : kKindPersonalKnockout)) return;
    // The rows go into the list in one insertion, not one by one.
    QList<QTreeWidgetItem*> rows;
    if (page.team) {
        const TDlgCntUsVtbClrInfo::GroupLookup groups = host_.groupLookup();
        for (const TKXZKCntGrpVsTableInfo* vt : level->get_GRPVtInfoLst()) rows << teamRow(*vt, groups);
    } else {
        const std::vector<const TKXZKCntUsVsTableInfo*> pairings = level->get_USVtInfoLst();
        rows.reserve(qsizetype(pairings.size()));
        for (const TKXZKCntUsVsTableInfo* vt : pairings) rows << userRow(*vt);
    }
    page.table->addTopLevelItems(rows);
    if (page.table->topLevelItemCount() == 0) return;
    // The operation choice, the move buttons and apply stay off: the operation list is empty and
    // nothing is selected yet. vtbSelected and moveVtb turn them on.
    halldlg::setEnabled({page.table, page.ope, page.note}, true);
    page.refresh->setS_Enabled(true);
}

void TDlgZKCntMng::fillVtbPages() {
    // Both pages get the same level; as their types differ, at most one of them fills and the
    // other is emptied.
    TKXZKContestInfo* level = selectedLeague() ? selectedLevel() : nullptr;
    fillVtb(vtbPs, level);
    fillVtb(vtbGrp, level);
}

// Keeps the selection in one list at a time, so that at most one move button is on and the note
// belongs to the row last chosen.
void TDlgZKCntMng::vtbSelected(VtbPage& page, bool inTable) {
    QTreeWidget* list = inTable ? page.table : page.ope;
    QTreeWidget* other = inTable ? page.ope : page.table;
    (inTable ? page.down : page.up)->setS_Enabled(false);
    const QTreeWidgetItem* row = selectedRow(list);
    // With no row, or a decided team pairing in the table, only this list's move button goes off;
    // the note and the other list's selection stay.
    if (!row || (inTable && !movable(page, row))) return;
    (inTable ? page.down : page.up)->setS_Enabled(true);
    (inTable ? page.up : page.down)->setS_Enabled(false);
    {
        // Blocked so that clearing the other list does not call this method again for that list.
        const QSignalBlocker quiet(other);
        other->clearSelection();
    }
    page.note->setPlainText(row->data(0, kRoleNote).toString());
}

void TDlgZKCntMng::moveVtb(VtbPage& page, bool down) {
    QTreeWidget* from = down ? page.table : page.ope;
    QTreeWidget* to = down ? page.ope : page.table;
    QTreeWidgetItem* row = selectedRow(from);
    if (!row || (down && !movable(page, row))) return;
    {
        const QSignalBlocker quietFrom(from);
        const QSignalBlocker quietTo(to);
        // takeTopLevelItem gives up ownership and addTopLevelItem takes it over, so the same item
        // moves with its id, state, note and logos. It is appended, so a pairing moved down and up
        // again ends at the bottom of the table.
        to->addTopLevelItem(from->takeTopLevelItem(from->indexOfTopLevelItem(row)));
        row->setSelected(false);
        // Taking a row out can make the list select a neighbour. With the signals blocked
        // vtbSelected would not notice, so the selection is cleared and the button switched off by
        // hand.
        from->clearSelection();
    }
    (down ? page.down : page.up)->setS_Enabled(false);
    // An operation can be chosen and applied only while the operation list holds a row, so this is
    // worked out anew after every move.
    const bool operating = page.ope->topLevelItemCount() > 0;
    page.apply->setS_Enabled(operating);
    page.choice->setEnabled(operating);
}

// The contest lists are locked too, so the league and level the request was sent for stay selected
// until replyVtb fills the page. The apply and refresh buttons are left to the callers.
void TDlgZKCntMng::lockVtb(VtbPage& page) {
    halldlg::setEnabled({LstVw_JSList, LstVw_CntLvList, page.table, page.ope, page.choice, page.note}, false);
    page.down->setS_Enabled(false);
    page.up->setS_Enabled(false);
}

void TDlgZKCntMng::applyVtb(VtbPage& page) {
    // Off before anything else, so a second click cannot send the operation twice. Only a failed
    // sending turns it straight back on.
    page.apply->setS_Enabled(false);
    const TKXZKContestInfo* league = selectedLeague();
    const TKXZKContestInfo* level = selectedLevel();
    if (!league || !level || page.ope->topLevelItemCount() == 0) return;
    const int choice = page.choice->currentIndex();
    if (choice < 0 || choice >= page.ids.size()) return;
    QStringList ids;
    bool sameStatus = true;
    const qint32 first = page.ope->topLevelItem(0)->data(0, kRoleStatus).toInt();
    for (int i = 0; i < page.ope->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = page.ope->topLevelItem(i);
        ids << row->data(0, Qt::UserRole).toString();
        sameStatus = sameStatus && row->data(0, kRoleStatus).toInt() == first;
    }
    // Pairings in different states may share only the first operation of the box. With states 1
    // and 2 in the list, index 0 is sent, while index 1 brings the message and no request.
    if (!sameStatus && choice != 0) {
        host_.message(text("ZKCNT_VTBOPE_STNOTEQ"));
        return;
    }
    bool empty = false;
    // Four fixed fields, league, level, operation and note, come first, then one field per
    // pairing: three pairings make seven fields. The empty flag is not looked at, so a blank note
    // is sent as well.
    QStringList fields{league->zkcnt_seqid, level->zkcnt_seqid, QString::number(page.ids[choice]),
                       TKXGoUtils::get_MemoLinesString(page.note, empty)};
    fields << ids;
    if (!host_.sendRequest(page.team ? kTrsTeamPairingOpe : kTrsPersonalPairingOpe, fields)) {
        page.apply->setS_Enabled(true);
        return;
    }
    lockVtb(page);
}

void TDlgZKCntMng::refreshVtb(VtbPage& page) {
    page.refresh->setS_Enabled(false);
    const TKXZKContestInfo* league = selectedLeague();
    const TKXZKContestInfo* level = selectedLevel();
    // The type is checked again here, so a level of the wrong kind never leads to a request.
    if (!league || !level || level->zkcnt_type != (page.team ? kKindTeamKnockout : kKindPersonalKnockout)) return;
    if (!host_.sendRequest(page.team ? kTrsTeamPairings : kTrsPersonalPairings,
                           {league->zkcnt_seqid, level->zkcnt_seqid})) {
        page.refresh->setS_Enabled(true);
        return;
    }
    lockVtb(page);
    if (!page.team) page.apply->setS_Enabled(false);
}

// Runs for success and refusal alike: a refusal shows its error first, then the page is rebuilt
// from the model, which also undoes the locks on its controls. The contest lists are not fillVtb's
// concern and are given back last.
void TDlgZKCntMng::replyVtb(VtbPage& page, std::optional<qint32> errcode) {
    if (errcode) showError(*errcode);
    fillVtb(page, selectedLeague() ? selectedLevel() : nullptr);
    LstVw_JSList->setEnabled(true);
    LstVw_CntLvList->setEnabled(true);
}

void TDlgZKCntMng::doBtn_ReqJsCtGrpVtClrInfo() {
    // Only the table's selection counts; a pairing in the operation list has to be moved back
    // before its results can be asked for.
    const QTreeWidgetItem* row = selectedRow(vtbGrp.table);
    const TKXZKContestInfo* level = selectedLevel();
    if (!row || !level) return;
    const QString vtid = row->data(0, Qt::UserRole).toString();
    if (vtid.isEmpty() || !host_.sendRequest(kTrsTeamPairingGames, {level->zkcnt_seqid, vtid})) return;
    // The note stays as it is: the reply gives back only what is locked here.
    halldlg::setEnabled({LstVw_JSList, LstVw_CntLvList, vtbGrp.table, vtbGrp.ope, vtbGrp.choice}, false);
    vtbGrp.down->setS_Enabled(false);
    vtbGrp.up->setS_Enabled(false);
    vtbGrp.apply->setS_Enabled(false);
}

void TDlgZKCntMng::ntRec_JsCtGrpVt_ClrUsVtInfo(const QString& levelid, const QString& vtid,
                                               const std::vector<TKXZKCntUsVsTableInfo>& rows) {
    // The level and pairing come from the reply, not from the selection. The controls are given
    // back only after this call, which shows its dialog through the host's showModal.
    leaguedlg::showTeamPairingResults(
        ctx(), host_.contests().get_ContestInfo(levelid), vtid, rows, host_.groupLookup(),
        [this](QDialog& dlg) { return host_.showModal(dlg); }, this);
    unlockGrpVtb();
}

void TDlgZKCntMng::ntRec_JsCtGrpVt_ClrUsVtInfoError(qint32 errcode) {
    showError(errcode);
    unlockGrpVtb();
}

// Unlike replyVtb this does not refill the page: the request changed no pairing, so the rows
// waiting in the operation list are kept and the buttons are worked out from what the lists hold.
void TDlgZKCntMng::unlockGrpVtb() {
    halldlg::setEnabled({LstVw_JSList, LstVw_CntLvList, vtbGrp.table, vtbGrp.ope}, true);
    const QTreeWidgetItem* row = selectedRow(vtbGrp.table);
    // A decided pairing can be looked at but not moved: after the results of one in state 5 the
    // button stays off.
    vtbGrp.down->setS_Enabled(row && movable(vtbGrp, row));
    const bool operating = vtbGrp.ope->topLevelItemCount() > 0;
    vtbGrp.choice->setEnabled(operating);
    vtbGrp.apply->setS_Enabled(operating);
}
