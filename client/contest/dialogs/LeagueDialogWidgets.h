#pragma once

// The controls the league dialogs build alike: report lists with centred
// captions, read-only memos and coloured captions.

#include "CDlgCntUsVtbClrInfo.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;
class TKXImgGdiBitBtn;
class QDialog;
class TKXZKCntUntJSGrpInfo;
class TKXZKCntGroupPtInfo;
class TKXZKContestInfo;
class TKXZKCsmCntUserInfo;
struct TKXUiContext;

namespace leaguedlg {

// A read-only report list with whole-row selection; a column width of 0
// takes what the others leave of listWidth. An empty key gives no caption.
QTreeWidget* makeList(const TKXUiContext& ctx, QWidget* parent, const char* name,
                      const std::vector<std::pair<const char*, int>>& columns, int listWidth);
// A read-only memo in maroon.
QPlainTextEdit* makeMemo(QWidget* parent, const char* name);
// A caption of the key's text (none for a null key) in colour, bold when asked.
QLabel* makeLabel(const TKXUiContext& ctx, QWidget* parent, const char* name, const char* key, const QColor& color,
                  bool bold);

// The side button of page index (from 0) of a paged league dialog.
TKXImgGdiBitBtn* makePageButton(const TKXUiContext& ctx, QWidget* parent, qint32 index, const char* captionKey);

// The number when above the floor, else an empty text.
QString positiveOrEmpty(qint32 value, qint32 above);
// Ascending by integers when both parse, else by text without regard to case.
int compareCells(const QString& a, const QString& b);

// Takes all rows out, orders them and puts them back.
template <typename Less>
void sortRows(QTreeWidget* list, Less less) {
    QList<QTreeWidgetItem*> rows;
    while (list->topLevelItemCount() > 0) rows << list->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), less);
    list->addTopLevelItems(rows);
}

// An entrant row: nick, id, score, place (empty below 1).
void addEntrantRow(QTreeWidget* list, const TKXZKCsmCntUserInfo& user);
// The nick column's caption, with the row count when there are rows.
void updEntrantCaption(const TKXUiContext& ctx, QTreeWidget* list);
// By place when both rows have one, else by score; ascending.
void sortEntrants(QTreeWidget* list);
// The cells of a user pairing after its set and table: nick and score of
// each side (the second empty for a bye) and the status text.
QStringList userPairingSides(const TKXZKCntUsVsTableInfo& vt);
// The cells of a team pairing: round; branch, group and score of each side
// (the second empty for a bye); the status text.
QStringList teamPairingSides(const TKXZKCntGrpVsTableInfo& vt);
// The user pairings behind a team pairing in the modal results dialog, titled
// with both sides when the level still holds the pairing.
void showTeamPairingResults(const TKXUiContext& ctx, const TKXZKContestInfo* level, const QString& vtid,
                            const std::vector<TKXZKCntUsVsTableInfo>& rows, TDlgCntUsVtbClrInfo::GroupLookup groups,
                            const std::function<int(QDialog&)>& showModal, QWidget* parent);
// A team row: group (with its logo when the lookup has one), branch, place
// (empty unless above 0), score (empty when negative).
void addTeamRow(QTreeWidget* list, const TKXZKCntUntJSGrpInfo& team, const TDlgCntUsVtbClrInfo::GroupLookup& groups);
// The two team rows of a group score contest's pairing.
void addGroupScoreRows(QTreeWidget* list, const TKXZKCntGroupPtInfo& part,
                       const TDlgCntUsVtbClrInfo::GroupLookup& groups);
// The logo of group grpid in a cell when the lookup has one.
void setGroupLogo(QTreeWidgetItem* row, int column, qint32 grpid, const TDlgCntUsVtbClrInfo::GroupLookup& groups);
// The logos of both groups of a team pairing whose cells begin at first (the
// round's column); a bye has no second side.
void setTeamPairingLogos(QTreeWidgetItem* row, int first, const TKXZKCntGrpVsTableInfo& vt,
                         const TDlgCntUsVtbClrInfo::GroupLookup& groups);

}  // namespace leaguedlg
