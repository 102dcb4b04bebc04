#pragma once

#include "client/model/FlatPointerMap.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <vector>

class TKXGoRoomInfo;
class TKXGoUserInfo;

// What the hall's list models read while they draw a row: the row icons,
// the game type of this run and who is online.
class THallRowServices {
public:
    virtual ~THallRowServices() = default;
    // The small icon of an index of the main window's icon list; a null icon
    // for -1 or an index outside it.
    virtual QIcon listIcon(qint32 index) const = 0;
    virtual qint32 gameType() const = 0;
    // The online user (or the own user) with that id, else null.
    virtual const TKXGoUserInfo* onlineUser(const QString& userid) const = 0;
};

// The column captions and the rows of one hall list. Rows are slots: a row
// keeps its place while its object stays, and a row whose object left is
// empty until the next arrival takes it (the sort proxy shows only rows
// with an object), so an arrival or a departure never shifts other rows.
class THallListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit THallListModel(const QStringList& captions, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setCaption(int column, const QString& caption);
    QString caption(int column) const { return captions_.value(column); }
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // Inside a fill, rows are added without a signal for each; the end of
    // the fill shows the whole list at once.
    void beginFill();
    void endFill();

protected:
    void rowAppended(int row);
    void rowChanged(int row);
    bool filling() const { return filling_ > 0; }
    QVariant alignmentOf(int column) const;

private:
    QStringList captions_;
    QHash<int, Qt::Alignment> alignments_;
    int filling_ = 0;
};

// The rows of a list keyed by id; each row shows an object that the list
// does not own.
template <class Id, class Obj>
class THallKeyedModel : public THallListModel {
public:
    using THallListModel::THallListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(objects_.size());
    }

    Obj* objectAt(int row) const { return row >= 0 && size_t(row) < objects_.size() ? objects_[size_t(row)] : nullptr; }
    // The row of an id, -1 when the list has none.
    int rowOf(const Id& id) const { return rows_.value(id, -1); }
    bool contains(const Id& id) const { return rows_.contains(id); }
    qsizetype size() const { return rows_.size(); }

    // Adds a row for obj under id unless the id has one; the row or -1.
    int addRow(const Id& id, Obj* obj) {
        if (!obj || rows_.contains(id)) return -1;
        int row;
        if (!free_.empty()) {
            row = free_.back();
            free_.pop_back();
            slotAt(row) = obj;
            rows_.insert(id, row);
            rowsByObject_.insert(obj, row);
            shownRowChanged(row);
        } else if (appending_ > 0) {
            row = int(objects_.size() + pending_.size());
            pending_.push_back(obj);
            rows_.insert(id, row);
            rowsByObject_.insert(obj, row);
        } else {
            row = int(objects_.size());
            if (!filling()) beginInsertRows({}, row, row);
            objects_.push_back(obj);
            rows_.insert(id, row);
            rowsByObject_.insert(obj, row);
            rowAppended(row);
        }
        return row;
    }

    // Removes the row of an id; false when there is none.
    bool removeRow(const Id& id) {
        const int row = rows_.value(id, -1);
        if (row < 0) return false;
        rows_.remove(id);
        rowsByObject_.remove(slotAt(row));
        slotAt(row) = nullptr;
        free_.push_back(row);
        shownRowChanged(row);
        return true;
    }

    // Inside an append, new rows wait and come in together at its end with
    // one insertion.
    void beginAppend() { ++appending_; }
    void endAppend() {
        if (appending_ == 0 || --appending_ > 0 || pending_.empty()) return;
        const int first = int(objects_.size());
        if (!filling()) beginInsertRows({}, first, first + int(pending_.size()) - 1);
        objects_.insert(objects_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        if (!filling()) endInsertRows();
    }

    // Shows the row of an id again after its object changed.
    void refreshRow(const Id& id) {
        const int row = rows_.value(id, -1);
        if (row >= 0) shownRowChanged(row);
    }

    // The row of an object, -1 when the list has none.
    int rowOfObject(const Obj* obj) const { return rowsByObject_.value(obj, -1); }
    // Shows a row again after its object changed.
    void refreshRowAt(int row) {
        if (row >= 0 && size_t(row) < objects_.size()) rowChanged(row);
    }

    // Drops every row at once.
    void clearRows() {
        if (!filling()) beginResetModel();
        objects_.clear();
        pending_.clear();
        rows_.clear();
        rowsByObject_.clear();
        free_.clear();
        if (!filling()) endResetModel();
    }

    template <class F>
    void forEachObject(F&& f) const {
        for (const std::vector<Obj*>* rows : {&objects_, &pending_})
            for (Obj* obj : *rows)
                if (obj) f(obj);
    }

private:
    // The object slot of a row, shown or waiting for the end of an append.
    Obj*& slotAt(int row) {
        return size_t(row) < objects_.size() ? objects_[size_t(row)] : pending_[size_t(row) - objects_.size()];
    }
    void shownRowChanged(int row) {
        if (size_t(row) < objects_.size()) rowChanged(row);
    }

    std::vector<Obj*> objects_;
    std::vector<Obj*> pending_;  // rows of the append running
    int appending_ = 0;
    QHash<Id, int> rows_;
    platform::model::FlatPointerMap<Obj, int> rowsByObject_;
    std::vector<int> free_;
};

// Rows of the online, friends and blocked users.
class THallUserListModel : public THallKeyedModel<QString, TKXGoUserInfo> {
public:
    // Online: icon, nick, level, wins, losses, activity; personal lists:
    // icon, nick, activity.
    enum Kind { Online, Personal };

    THallUserListModel(Kind kind, const THallRowServices& services, const QStringList& captions,
                       QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Kind kind() const { return kind_; }

private:
    QVariant onlineData(const TKXGoUserInfo& user, int column, int role) const;
    QVariant personalData(const TKXGoUserInfo& user, int column, int role) const;

    Kind kind_;
    const THallRowServices& services_;
};

// Rows of the hall rooms and of the virtual game rooms.
class THallRoomListModel : public THallKeyedModel<qint32, TKXGoRoomInfo> {
public:
    THallRoomListModel(bool coloured, const THallRowServices& services, const QStringList& captions,
                       QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The description column of a room, set when its row is filled.
    void setDescription(qint32 rmid, const QString& text) { descriptions_.insert(rmid, text); }
    void dropDescription(qint32 rmid) { descriptions_.remove(rmid); }
    QString description(qint32 rmid) const { return descriptions_.value(rmid); }

    // The players shown in columns 4/5 and 6/7 of a room: true when the
    // first player stands in column 6 (Go and gomoku rooms).
    static bool firstPlayerIsBlackColumn(const TKXGoRoomInfo& room);

private:
    QVariant text(const TKXGoRoomInfo& room, int column) const;
    QVariant colour(const TKXGoRoomInfo& room, int column) const;
    QVariant icon(const TKXGoRoomInfo& room, int column) const;

    bool coloured_;
    const THallRowServices& services_;
    QHash<qint32, QString> descriptions_;
};
