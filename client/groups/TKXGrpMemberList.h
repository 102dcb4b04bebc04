#pragma once

// A member list of the group settings dialog: a read-only report view with
// one selected row at most, an empty 1-pixel column and the nickname column
// with the member's tree image. A row keeps its member's user id; offline
// members are drawn grey.

#include "client/social/CKXUserGroup.h"

#include <QTreeWidget>

#include <map>

class TKXGrpMemberList final : public QTreeWidget {
    Q_OBJECT
public:
    TKXGrpMemberList(QWidget* parent, const QString& name, const QString& caption, const QList<QImage>& images);

    void appendMember(const KXUsGrp_GUser& user);
    // Empties the list and appends the members in the dictionary's order;
    // onlinefirst then puts online members above offline ones.
    void fillFrom(const std::map<QString, const KXUsGrp_GUser*>& members, bool onlinefirst);
    void fillFrom(const std::vector<const KXUsGrp_GUser*>& members);
    QStringList userIds() const;
    // The selected row's user id; empty without a selection.
    QString selectedId() const;
    void clearChoice();
    // Moves the selected row to the end of another list; false without one.
    bool moveSelectedTo(TKXGrpMemberList& target);
    // The rows whose nickname contains text gather at the top, the last match
    // first, and the first row is selected; false when none matched.
    bool searchNick(const QString& text);

    static constexpr int kIdRole = Qt::UserRole + 1;
    static constexpr int kNickRole = Qt::UserRole + 2;

private:
    void sortOnlineFirst();
    QList<QImage> images_;
};
