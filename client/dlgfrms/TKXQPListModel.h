#pragma once

// The rows of a server record list in arrival order: each row a record id,
// the texts of its columns and the colour it is drawn in. Rows are added
// page by page, never rebuilt.

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

class TKXQPListModel final : public QAbstractTableModel {
public:
    struct Row {
        QString id;
        QStringList cells;  // one per column after the blank first one
        QColor colour;      // invalid: the default text colour
    };

    // headers: the captions of the columns after the blank first one.
    explicit TKXQPListModel(QStringList headers, QObject* parent = nullptr);

    // The colour of a record's row for a reference user, from black's
    // outcome (1 won, 3 draw, else lost): dark red when the reference user
    // won, blue for a draw, grey otherwise; an empty reference keeps black's
    // side.
    static QColor outcomeColour(qint32 blackOutcome, const QString& bkuserid, const QString& refUserId);

    void add_Rows(const QList<Row>& rows);
    // The cells' alignment (centred unless set).
    void set_Alignment(Qt::Alignment alignment) { alignment_ = alignment; }
    void clear();
    const Row* rowAt(int row) const { return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    QList<Row> rows_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};
