#include "client/hall/THallListView.h"
#include "client/hall/THallSortProxy.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The ordered keys against a plain sorted list, through arrivals and
// departures enough to split and drop blocks, with ties and texts.
TEST(HallOrderedKeys, PositionsMatchASortedList) {
    std::vector<QString> texts(900);
    THallKeyOrder order(texts);
    order.setTextDescending(true);
    THallOrderedKeys keys(order);
    std::vector<THallPlacedKey> reference;
    std::vector<bool> placed(texts.size(), false);
    std::mt19937 random(7);
    quint64 seq = 0;
    const auto check = [&] {
        ASSERT_EQ(keys.size(), int(reference.size()));
        for (int i = 0; i < keys.size(); ++i) {
            ASSERT_EQ(keys.at(i).sourceRow, reference[size_t(i)].sourceRow) << "position " << i;
            const THallPlacedKey& key = reference[size_t(i)];
            ASSERT_EQ(keys.rank(key, order.textOf(key)), i);
        }
        // Backwards, without the help of the last position read.
        for (int i = keys.size() - 1; i >= 0; i -= 7)
            ASSERT_EQ(keys.at(i).sourceRow, reference[size_t(i)].sourceRow) << "position " << i;
    };
    for (int step = 0; step < 4000; ++step) {
        const int row = int(random() % texts.size());
        if (placed[size_t(row)]) {
            const auto it = std::find_if(reference.begin(), reference.end(),
                                         [row](const THallPlacedKey& k) { return k.sourceRow == row; });
            ASSERT_EQ(keys.erase(*it, texts[size_t(row)]), int(it - reference.begin()));
            reference.erase(it);
            placed[size_t(row)] = false;
        } else {
            // Few distinct ranks and texts: many ties, settled by arrival.
            THallPlacedKey key{{qint32(random() % 3), qint32(random() % 4), 0}, row, seq++, random() % 2 == 0};
            texts[size_t(row)] = key.hasText ? QString(QChar(u'a' + int(random() % 3))) : QString();
            const auto at = std::upper_bound(reference.begin(), reference.end(), key, order);
            ASSERT_EQ(keys.insert(key, texts[size_t(row)]), int(at - reference.begin()));
            reference.insert(at, key);
            placed[size_t(row)] = true;
        }
        if (step % 200 == 0) check();
    }
    check();
    // A missing key is not found.
    THallPlacedKey absent{{9, 9, 9}, 0, seq, false};
    EXPECT_EQ(keys.erase(absent, QString()), -1);

    // Filled at once, the same order.
    keys.assign(std::vector<THallPlacedKey>(reference.rbegin(), reference.rend()));
    check();
}

// Keys moved to new places one at a time, as a changed row is: within a
// block, across blocks and out of a block of one, against a sorted list.
TEST(HallOrderedKeys, MovesMatchASortedList) {
    std::vector<QString> texts(400);
    THallKeyOrder order(texts);
    THallOrderedKeys keys(order);
    std::vector<THallPlacedKey> reference;
    std::mt19937 random(3);
    const auto randomKey = [&](int row, quint64 seq, qint32 first) {
        return THallPlacedKey{{first, qint32(random() % 40), 0}, row, seq, false};
    };
    for (int row = 0; row < int(texts.size()); ++row)
        reference.push_back(randomKey(row, quint64(row), qint32(random() % 5)));
    keys.assign(reference);
    std::sort(reference.begin(), reference.end(), order);
    for (int step = 0; step < 3000; ++step) {
        const size_t index = random() % reference.size();
        const THallPlacedKey old = reference[index];
        // First everything moves up, then down, so that blocks empty out on
        // either side of the place the keys go to.
        const THallPlacedKey now = randomKey(old.sourceRow, old.seq, step < 1500 ? 0 : 4);
        const THallOrderedKeys::Spot from = keys.spotIn(keys.blockOf(old, QString()), old, QString());
        ASSERT_EQ(keys.positionOf(from), int(index)) << step;
        const THallOrderedKeys::Spot to = keys.spotIn(keys.blockOf(now, QString()), now, QString());
        keys.move(from, to, now);
        reference.erase(reference.begin() + qsizetype(index));
        reference.insert(std::upper_bound(reference.begin(), reference.end(), now, order), now);
        if (step % 100 == 0 || step > 2990) {
            ASSERT_EQ(keys.size(), int(reference.size()));
            for (int i = 0; i < keys.size(); ++i)
                ASSERT_EQ(keys.at(i).sourceRow, reference[size_t(i)].sourceRow) << "step " << step << " position " << i;
        }
    }
}

// A sort proxy over one column of numbers, highest first, in a shown view.
class ShownSortProxyTest : public ::testing::Test {
protected:
    QStandardItemModel source;
    THallSortProxy proxy;
    THallListView view;

    void SetUp() override {
        for (int i = 0; i < 200; ++i) source.appendRow(new QStandardItem(QString::number(i)));
        proxy.setSourceModel(&source);
        proxy.setKeyFunction([this](int row) -> std::optional<THallSortKey> {
            THallSortKey key;
            key.rank[0] = -source.item(row)->text().toInt();
            return key;
        });
        view.setModel(&proxy);
        view.resize(300, 200);
        view.show();
        QCoreApplication::processEvents();
    }
    QString shownAt(int row) const { return proxy.index(row, 0).data().toString(); }
    void setValue(int sourceRow, int value) { source.item(sourceRow)->setText(QString::number(value)); }
};

TEST_F(ShownSortProxyTest, AChangedRowMovesAloneAndTheSelectionFollowsIt) {
    ASSERT_EQ(shownAt(0), QStringLiteral("199"));
    // Select the row showing 150 (proxy row 49).
    view.setCurrentIndex(proxy.index(49, 0));
    ASSERT_EQ(view.currentIndex().data().toString(), QStringLiteral("150"));

    QSignalSpy moved(&proxy, &QAbstractItemModel::rowsMoved);
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    setValue(150, 1000);  // to the top
    EXPECT_EQ(moved.size(), 1);
    EXPECT_TRUE(layout.isEmpty());
    EXPECT_EQ(shownAt(0), QStringLiteral("1000"));
    EXPECT_EQ(shownAt(1), QStringLiteral("199"));
    EXPECT_EQ(view.currentIndex().row(), 0);
    EXPECT_EQ(view.currentIndex().data().toString(), QStringLiteral("1000"));
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {}));

    setValue(10, 500);  // up, below the selected row
    EXPECT_EQ(shownAt(1), QStringLiteral("500"));
    EXPECT_EQ(view.currentIndex().row(), 0);
    setValue(199, -1);  // from near the top to the bottom
    EXPECT_EQ(shownAt(199), QStringLiteral("-1"));
    QCoreApplication::processEvents();
    // The view keeps showing every row, each where the proxy has it.
    EXPECT_EQ(view.model()->rowCount(), 200);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(view.indexAt(view.visualRect(proxy.index(row, 0)).center()).data().toString(), shownAt(row));
    view.scrollToBottom();
    QCoreApplication::processEvents();
    const QModelIndex last = view.indexAt(view.visualRect(proxy.index(199, 0)).center());
    EXPECT_EQ(last.data().toString(), QStringLiteral("-1"));
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Users come and go far below the rows on screen: the view neither lays out
// nor repaints anything, and its scroll range follows the row count. One
// that lands on screen shifts the rows below it, and they are shown.
TEST_F(ShownSortProxyTest, ArrivalsAndDeparturesOffScreenRepaintNothing) {
    proxy.setKeyFunction([this](int row) -> std::optional<THallSortKey> {
        const QString text = source.item(row)->text();
        if (text.isEmpty()) return std::nullopt;  // a slot whose user left
        THallSortKey key;
        key.rank[0] = -text.toInt();
        return key;
    });
    // The new order's layout, then its repaint.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QModelIndex lastShown = view.indexAt(QPoint(1, view.viewport()->height() - 1));
    ASSERT_TRUE(lastShown.isValid());
    ASSERT_LT(lastShown.row(), 100);
    const int maximum = view.verticalScrollBar()->maximum();
    PaintCounter paints(view.viewport());

    source.appendRow(new QStandardItem(QStringLiteral("50")));  // at row 149
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), maximum + 1);
    source.item(10)->setText(QString());  // leaves from row 190
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), maximum);
    EXPECT_EQ(paints.count, 0);

    source.appendRow(new QStandardItem(QStringLiteral("500")));  // at the top
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    for (int row = 0; row <= lastShown.row(); ++row)
        ASSERT_EQ(view.indexAt(view.visualRect(proxy.index(row, 0)).center()).data().toString(), shownAt(row));
    EXPECT_EQ(shownAt(0), QStringLiteral("500"));
    EXPECT_EQ(shownAt(1), QStringLiteral("199"));

    view.scrollToBottom();
    QCoreApplication::processEvents();
    const int last = proxy.rowCount() - 1;
    EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(proxy.index(last, 0))));
    EXPECT_EQ(view.indexAt(view.visualRect(proxy.index(last, 0)).center()).data().toString(), QStringLiteral("0"));
}

TEST_F(ShownSortProxyTest, ArrivalsAndDeparturesTakeTheirPlace) {
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    source.appendRow(new QStandardItem(QStringLiteral("120")));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 80);  // after 199..120 of the first rows
    EXPECT_EQ(proxy.rowCount(), 201);
    EXPECT_EQ(proxy.sourceRowOf(80), 200);
    EXPECT_EQ(proxy.proxyRowOf(200), 80);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.model()->rowCount(), 201);

    // A whole new order: the column read the other way round.
    proxy.setKeyFunction([this](int row) -> std::optional<THallSortKey> {
        THallSortKey key;
        key.rank[0] = source.item(row)->text().toInt();
        return key;
    });
    EXPECT_EQ(shownAt(0), QStringLiteral("0"));
    EXPECT_EQ(shownAt(120), QStringLiteral("120"));
    EXPECT_EQ(shownAt(121), QStringLiteral("120"));  // ties keep their arrival order
    EXPECT_EQ(proxy.sourceRowOf(121), 200);
}

// Many rows at once come in with one insertion and take their places in one
// change of layout: the order is that of a full sort (ties by arrival), and
// the current row stays on its item.
TEST_F(ShownSortProxyTest, ManyArrivalsAtOnceTakeTheirPlacesTogether) {
    view.setCurrentIndex(proxy.index(49, 0));
    ASSERT_EQ(view.currentIndex().data().toString(), QStringLiteral("150"));
    QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    QList<QStandardItem*> items;
    for (int i = 0; i < 300; ++i) items << new QStandardItem(QString::number((i * 7) % 400 - 50));
    source.invisibleRootItem()->appendRows(items);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(layout.size(), 1);
    ASSERT_EQ(proxy.rowCount(), source.rowCount());

    std::vector<std::pair<int, int>> reference;  // highest first, then by arrival
    for (int row = 0; row < source.rowCount(); ++row) reference.emplace_back(-source.item(row)->text().toInt(), row);
    std::sort(reference.begin(), reference.end());
    for (int i = 0; i < proxy.rowCount(); ++i) {
        ASSERT_EQ(proxy.sourceRowOf(i), reference[size_t(i)].second) << i;
        ASSERT_EQ(proxy.proxyRowOf(reference[size_t(i)].second), i);
    }
    EXPECT_EQ(view.currentIndex().data().toString(), QStringLiteral("150"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.model()->rowCount(), source.rowCount());
}

// A cut cell's text shows whole in its tip, as text: a nick that looks like
// markup is not drawn as markup.
TEST(HallListView, ACutCellShowsItsTextAsItIsInItsTip) {
    QStandardItemModel model;
    const QString nick = QStringLiteral("<b>一个很长很长的昵称</b>abcdefghijklmnop");
    model.appendRow(new QStandardItem(nick));
    THallListView view;
    view.setModel(&model);
    view.resize(300, 120);
    view.header()->resizeSection(0, 40);
    view.show();
    QCoreApplication::processEvents();
    const QRect cell = view.visualRect(model.index(0, 0));
    QHelpEvent help(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view.viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_FALSE(QToolTip::text().contains(QStringLiteral("<b>")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;b&gt;一个很长很长的昵称&lt;/b&gt;abcdefghijklmnop")));
    QToolTip::hideText();
}

}  // namespace
