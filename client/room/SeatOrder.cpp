/*
 * Arranges the two seats of a players' column and works out how wide that column should be.
 */
#include "SeatOrder.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QWidget>

void order_SeatColumn(QWidget* column, QWidget* firstSeat, QWidget* secondSeat, bool firstAtFoot) {
    auto* col = qobject_cast<QBoxLayout*>(column ? column->layout() : nullptr);
    if (!col || col->indexOf(firstSeat) < 0 || col->indexOf(secondSeat) < 0) return;
    QWidget* head = firstAtFoot ? secondSeat : firstSeat;
    QWidget* foot = firstAtFoot ? firstSeat : secondSeat;
    // With the right seat already at the head nothing is taken out. Otherwise both seats leave the
    // layout before going to its two ends, so whatever lies between them keeps its order.
    if (col->indexOf(head) == 0) return;
    col->removeWidget(head);
    col->removeWidget(foot);
    col->insertWidget(0, head);
    col->addWidget(foot);
}

int ruleLineWidth(const QFont& font, const QString& caption) {
    // The margins of the column and of its information panel around a line.
    constexpr int kMargin = 12;
    return QFontMetrics(font).horizontalAdvance(caption + QStringLiteral(" : 180")) + kMargin;
}

int playerColumnWidth(int w, int h) {
    constexpr int kNarrowest = 112;
    const int board = h / 10 * 9 + 22;
    // For w = 1000 and h = 700 the board takes 70 * 9 + 22 = 652; of the 888 beyond 112, 236 are
    // left over, and a third of that gives 78 + 112 = 190.
    return w - kNarrowest <= board ? kNarrowest : (w - kNarrowest - board) / 3 + kNarrowest;
}
