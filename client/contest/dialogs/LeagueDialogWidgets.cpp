/*
 * Builds the controls of the league dialogs and turns contest records into rows of cell texts. The
 * functions keep no state of their own: each works on the list, context and record it is handed.
 * Team rows are appended first and get their logo afterwards, by way of the list's last item.
 * Sorting and captions read the finished cells back, so the column order set when a row is added
 * must match the column numbers used later. A pairing whose status marks a bye keeps its cell
 * count and only blanks the second side.
 */
#include "LeagueDialogWidgets.h"

#include <QPixmap>

#include "client/contest/TKXZKContestInfo.h"
#include "client/contest/TKXZKCsmCntClrInfo.h"
#include "client/contest/TKXZKCntUsVsTableInfo.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"

#include <QHeaderView>
#include <QPalette>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <tuple>
#include "client/controls/CKXPlainLabel.h"

namespace leaguedlg {

namespace {
// The narrowest a column that takes the rest of a list gets.
constexpr int kRestColumnMin = 60;
// A pairing without a second side.
constexpr qint32 kStatusBye = 8;
}  // namespace

// Buttons stack at a pitch of 40: index 0 sits at y 8, index 2 at 8 + 2 * 40 = 88, and the height
// of 34 leaves a gap of 6. The object name counts from 1, so index 0 becomes SBtn_Lft_1.
TKXImgGdiBitBtn* makePageButton(const TKXUiContext& ctx, QWidget* parent, qint32 index, const char* captionKey) {
    auto* button = new TKXImgGdiBitBtn(parent);
    button->setObjectName(QStringLiteral("SBtn_Lft_%1").arg(index + 1));
    TKXGoDrawUtil::set_GdiBtnSkin_DwToolsBtn(button, ctx.pictures, ctx.fonts.SFT_BIG, false);
    button->setCaption(ctx.text(captionKey));
    button->setGeometry(8, 8 + index * 40, 120, 34);
    return button;
}

// Works in two passes: the first gathers captions and sums the fixed widths, the second sets the
// widths, since the rest column can only be sized once that sum is known.
QTreeWidget* makeList(const TKXUiContext& ctx, QWidget* parent, const char* name,
                      const std::vector<std::pair<const char*, int>>& columns, int listWidth) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(int(columns.size()));
    QStringList captions;
    int used = 0;
    for (const auto& [key, width] : columns) {
        // The key is read at once, so it must not be null. An empty key still adds an empty
        // caption, which keeps the later captions over their own columns.
        captions << (key[0] ? ctx.text(key) : QString());
        // A negative width counts as 0 here and is treated as a rest column below.
        used += std::max(width, 0);
    }
    list->setHeaderLabels(captions);
    list->header()->setDefaultAlignment(Qt::AlignCenter);
    // A list without rows is disabled; its captions stay as readable as ever.
    QPalette captionsLook = list->header()->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Button, QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        captionsLook.setColor(QPalette::Disabled, role, captionsLook.color(QPalette::Active, role));
    list->header()->setPalette(captionsLook);
    // The rest column takes what the visible area leaves, whatever the
    // frame and the scroll bar take, so the list never scrolls sideways.
    // A column as narrow as asked for (the picture columns are 1 wide).
    list->header()->setMinimumSectionSize(1);
    // With this left on, the header would widen the last column whatever width was asked for it.
    list->header()->setStretchLastSection(false);
    for (int i = 0; i < int(columns.size()); ++i) {
        const int width = columns[size_t(i)].second;
        // Widths 100, 0 and 60 in a list of 300 leave 300 - 160 = 140 for the middle column; in a
        // list of 200 the remaining 40 is raised to 60.
        list->setColumnWidth(i, width > 0 ? width : std::max(kRestColumnMin, listWidth - used));
        // From here the header sizes this column itself, so the width set above is only a start.
        // Several rest columns share the space equally.
        if (width <= 0) list->header()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
    return list;
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Text, QColor(128, 0, 0));
    memo->setPalette(pal);
    return memo;
}

// The colour goes in as a style sheet in #rrggbb form, so QColor(128, 0, 0) becomes #800000 and
// any transparency is dropped.
QLabel* makeLabel(const TKXUiContext& ctx, QWidget* parent, const char* name, const char* key, const QColor& color,
                  bool bold) {
    auto* label = new TKXPlainLabel(key ? ctx.text(key) : QString(), parent);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: %1").arg(color.name()));
    return label;
}

// The floor itself is excluded: with above 0, a value of 0 gives an empty text and 1 gives "1"; a
// floor of -1 would let 0 through.
QString positiveOrEmpty(qint32 value, qint32 above) { return value > above ? QString::number(value) : QString(); }

// As numbers "9" comes before "10", which plain text order would reverse. An empty cell does not
// parse, so it is compared as text and comes before any filled one.
int compareCells(const QString& a, const QString& b) {
    bool oka = false;
    bool okb = false;
    const qint64 ia = a.toLongLong(&oka);
    const qint64 ib = b.toLongLong(&okb);
    // Compared rather than subtracted, because a 64-bit difference may not fit the int result.
    if (oka && okb) return ia < ib ? -1 : (ia > ib ? 1 : 0);
    return a.compare(b, Qt::CaseInsensitive);
}

namespace {
// The list takes ownership of the row and places it last; callers that set a logo rely on that
// position.
void addCentredRow(QTreeWidget* list, const QStringList& cells) {
    auto* row = new QTreeWidgetItem(cells);
    for (int i = 0; i < row->columnCount(); ++i) row->setTextAlignment(i, Qt::AlignCenter);
    list->addTopLevelItem(row);
}
}  // namespace

// Column 0 stays blank, the score lands in column 3 and the place in column 4. sortEntrants and
// updEntrantCaption use these numbers, so a change of order here has to be made there too.
void addEntrantRow(QTreeWidget* list, const TKXZKCsmCntUserInfo& user) {
    addCentredRow(list, {QString(), user.csmctuser_nick, user.csmctuser_id, QString::number(user.csmctuser_score),
                         positiveOrEmpty(user.csmctuser_seqnum, 0)});
}

// Starts from the bare caption text each time, so repeated calls replace the count instead of
// adding another one.
void updEntrantCaption(const TKXUiContext& ctx, QTreeWidget* list) {
    QString caption = ctx.text("CAP_USNICK");
    const int rows = list->topLevelItemCount();
    if (rows > 0) caption += QStringLiteral(" ( %1 )").arg(rows);
    list->headerItem()->setText(1, caption);
}

// Places "2" and "10" put 2 first; if either row has no place, both are compared by score. Ties
// keep their former order, since sortRows sorts stably.
void sortEntrants(QTreeWidget* list) {
    sortRows(list, [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const bool places = !a->text(4).isEmpty() && !b->text(4).isEmpty();
        const int column = places ? 4 : 3;
        return compareCells(a->text(column), b->text(column)) < 0;
    });
}

// Five cells in every case, so the status text stays at index 4 even for a bye.
QStringList userPairingSides(const TKXZKCntUsVsTableInfo& vt) {
    const bool bye = vt.usvt_gmstus == kStatusBye;
    return {vt.usvt_usnick_1, QString::number(vt.usvt_usscr_1), bye ? QString() : vt.usvt_usnick_2,
            bye ? QString() : QString::number(vt.usvt_usscr_2), vt.get_gmStusShowString()};
}

// The group names stand at index 2 and 5 of these eight cells; setTeamPairingLogos counts on those
// offsets.
QStringList teamPairingSides(const TKXZKCntGrpVsTableInfo& vt) {
    const bool bye = vt.gpvt_gmstus == kStatusBye;
    return {QString::number(vt.gpvt_ctrnd),
            vt.gpvt_bchname_1,
            vt.gpvt_grpname_1,
            QString::number(vt.gpvt_gpscr_1),
            bye ? QString() : vt.gpvt_bchname_2,
            bye ? QString() : vt.gpvt_grpname_2,
            bye ? QString() : QString::number(vt.gpvt_gpscr_2),
            vt.get_gmStusShowString()};
}

// The title stays empty when level is null or does not know vtid; the rows are shown all the same.
// The dialog lives on the stack, so showModal must not return before the dialog is done with. Its
// result is ignored.
void showTeamPairingResults(const TKXUiContext& ctx, const TKXZKContestInfo* level, const QString& vtid,
                            const std::vector<TKXZKCntUsVsTableInfo>& rows, TDlgCntUsVtbClrInfo::GroupLookup groups,
                            const std::function<int(QDialog&)>& showModal, QWidget* parent) {
    QString title;
    if (const TKXZKCntGrpVsTableInfo* vt = level ? level->get_OneGRPVtInfo(vtid) : nullptr)
        title = vt->gpvt_grpname_1 + QStringLiteral("【 ") + vt->gpvt_bchname_1 + QStringLiteral(" 】") +
                QStringLiteral(" VS ") + vt->gpvt_grpname_2 + QStringLiteral("【 ") + vt->gpvt_bchname_2 +
                QStringLiteral(" 】");
    TDlgCntUsVtbClrInfo results(ctx, std::move(groups), parent);
    results.setS_Title(title);
    results.add_VtbLst(rows);
    showModal(results);
}

// Zero is treated differently in the two numbers: a place of 0 is left blank, while a score of 0
// is shown and only a negative one is blank.
void addTeamRow(QTreeWidget* list, const TKXZKCntUntJSGrpInfo& team, const TDlgCntUsVtbClrInfo::GroupLookup& groups) {
    addCentredRow(list, {QString(), team.group_name, team.branch_name, positiveOrEmpty(team.group_nowseq, 0),
                         team.group_nowscore < 0 ? QString() : QString::number(team.group_nowscore)});
    setGroupLogo(list->topLevelItem(list->topLevelItemCount() - 1), 1, team.group_id, groups);
}

// Both sides run through one loop, side 1 first, so the list gains two neighbouring rows with the
// logo beside the name in column 1.
void addGroupScoreRows(QTreeWidget* list, const TKXZKCntGroupPtInfo& part,
                       const TDlgCntUsVtbClrInfo::GroupLookup& groups) {
    const std::tuple<qint32, QString, QString> sides[] = {
        {part.gpscrct_gpid_1, part.gpscrct_gpnm_1, part.gpscrct_gpbchnm_1},
        {part.gpscrct_gpid_2, part.gpscrct_gpnm_2, part.gpscrct_gpbchnm_2}};
    for (const auto& [grpid, name, branch] : sides) {
        addCentredRow(list, {QString(), name, branch});
        setGroupLogo(list->topLevelItem(list->topLevelItemCount() - 1), 1, grpid, groups);
    }
}

// Does nothing for a null row or an unset lookup. An unknown group or one without a picture leaves
// the cell's icon as it was.
void setGroupLogo(QTreeWidgetItem* row, int column, qint32 grpid, const TDlgCntUsVtbClrInfo::GroupLookup& groups) {
    if (!row || !groups) return;
    const auto group = groups(grpid);
    if (group && !group->logo.isNull()) row->setIcon(column, QPixmap::fromImage(group->logo));
}

// With the round in column 1, first is 1 and the logos go to columns 3 and 6, beside the group
// names.
void setTeamPairingLogos(QTreeWidgetItem* row, int first, const TKXZKCntGrpVsTableInfo& vt,
                         const TDlgCntUsVtbClrInfo::GroupLookup& groups) {
    setGroupLogo(row, first + 2, vt.gpvt_grpid_1, groups);
    if (vt.gpvt_gmstus != kStatusBye) setGroupLogo(row, first + 5, vt.gpvt_grpid_2, groups);
}

}  // namespace leaguedlg
