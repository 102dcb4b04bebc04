#pragma once

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Gives a widget made in code its member name as object name.
#define KX_NAME_CTRL(member) (member)->setObjectName(QStringLiteral(#member))

namespace hall {

// Row image of the server in use or chosen.
inline constexpr int kServerMarkIcon = 15;
// Rows other than the selected one.
inline constexpr unsigned kServerRowGrey = 0x525252;

// A server list as the login frame and the server list dialog show it: no
// column headers, read-only, whole rows selected one at a time, the given
// column widths.
QTreeWidget* newServerListView(QWidget* parent, const QList<int>& widths);

// A new row whose data is the server id; the name in column nameColumn is
// shown as plain text.
QTreeWidgetItem* addServerRow(QTreeWidget& list, const QString& serverId, const QString& name, int nameColumn);

// The server id a row holds; empty for no row or a row without one.
QString serverIdOf(const QTreeWidgetItem* row);

}  // namespace hall
