#pragma once

// The rows of one mail box for its list view: mail ids in display order,
// each row reading its record from the store when painted, so a box of any
// size opens and pages at the cost of the rows on screen. Rows carry a tick
// box in the first column; unread mails are bold with their own icon.

#include "client/social/CKXUserMail.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QImage>
#include <QSet>

#include <deque>

class TKXMailBoxModel final : public QAbstractTableModel {
public:
    TKXMailBoxModel(const TKXUsMailMng& store, qint32 maildir, QStringList headers, QImage readIcon, QImage unreadIcon,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    qint32 box() const { return maildir_; }
    // The store's ids of the box, appended.
    void appendIds(const std::deque<QString>& ids);
    void appendMails(const QList<const TKXUsMailInfo*>& mails);
    void insertTop(const QString& id);
    // Removes the rows of the ids; all rows when ids is null.
    void removeIds(const QSet<QString>* ids);
    const TKXUsMailInfo* mailAt(int row) const;
    QString idAt(int row) const { return row >= 0 && row < int(ids_.size()) ? ids_[size_t(row)] : QString(); }
    int rowOf(const QString& id) const;
    // Ticked ids in row order.
    QStringList tickedIds() const;
    void tickAll(bool ticked);
    // A row's look changed (read, reported).
    void rowChanged(const QString& id);

private:
    QStringList cells(const TKXUsMailInfo& mail) const;

    const TKXUsMailMng& store_;
    const qint32 maildir_;
    const QStringList headers_;
    const QImage readIcon_, unreadIcon_;
    std::deque<QString> ids_;
    QSet<QString> ticked_;
};
