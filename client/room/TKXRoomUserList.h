#pragma once

// The user list of a room: one row per user in the room, a copy of the
// user's record taken when he came or last changed, and the seat or ready
// icon of the row; sorted by the room's order over the hall's records.

#include "TKXRoomUserOrder.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TKXGoFrameHost;
class TKXGoUserInfo;

class TKXRoomUserModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Nickname, level, wins, losses, and the user id (no column shows it).
    enum Column { NickColumn, LevelColumn, WinsColumn, LossesColumn, IdColumn, ColumnCount };

    TKXRoomUserModel(const TKXGoFrameHost& host, qint32 chessType, QObject* parent = nullptr);
    ~TKXRoomUserModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setCaption(int column, const QString& caption);
    void setChessType(qint32 chessType);
    // A new row for the user, or the row of his id refreshed; the row.
    int addUser(const TKXGoUserInfo& user);
    // Refreshes the row of a listed user; false when he has none.
    bool updateUser(const TKXGoUserInfo& user);
    bool removeUser(const QString& usid);
    void clearUsers();

    int rowOf(const QString& usid) const;
    QString userIdAt(int row) const;
    const TKXGoUserInfo* userAt(int row) const;
    // The seat or ready icon of a row (-1 none).
    void setRowIcon(int row, qint32 icon);
    qint32 rowIcon(int row) const;

private:
    struct Row {
        std::unique_ptr<TKXGoUserInfo> user;
        qint32 icon = -1;
    };
    QVariant text(const TKXGoUserInfo& user, int column) const;

    const TKXGoFrameHost& host_;
    qint32 chessType_;
    QStringList captions_;
    std::vector<Row> rows_;
};

// Sorts the rows by the room's order, looking each user up in the hall
// (the own user as he is); sorts only when asked (resort). The cells take
// the colours of the room's kind.
class TKXRoomUserSortProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    TKXRoomUserSortProxy(const TKXGoFrameHost& host, std::function<TKXRoomUserOrder()> order,
                         QObject* parent = nullptr);

    // Sorts the rows by the order as it is now.
    void resort();
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The user ids in the order shown.
    QStringList shownUserIds() const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The user of a source row: the own user for the own id, else the hall's.
    const TKXGoUserInfo* rowUser(int sourceRow) const;

    const TKXGoFrameHost& host_;
    std::function<TKXRoomUserOrder()> order_;
    TKXRoomUserOrder current_;
};
