/*
 * Takes over a widget's tool tip event with an event filter and shows the tip for the longest time
 * an int can hold. The filter is a child of the widget, so it needs no other owner.
 */
#include "TKXStayingHint.h"

#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QToolTip>
#include <QWidget>

#include <limits>

namespace hints {
namespace {

class StayingHint final : public QObject {
public:
    explicit StayingHint(QWidget& widget) : QObject(&widget), widget_(widget) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &widget_ || event->type() != QEvent::ToolTip || widget_.toolTip().isEmpty()) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // The widget's own area bounds it: the tip goes when the mouse leaves.
        QToolTip::showText(help->globalPos(), widget_.toolTip(), &widget_, widget_.rect(),
                           std::numeric_limits<int>::max());
        // Ends the event here; passed on, the widget would show its tip again with the usual
        // duration.
        return true;
    }

private:
    QWidget& widget_;
};

}  // namespace

void keepShown(QWidget& widget) { widget.installEventFilter(new StayingHint(widget)); }

}  // namespace hints
