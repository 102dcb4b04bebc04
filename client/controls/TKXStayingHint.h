#pragma once

// A balloon hint that does not hide by itself: a widget's tool tip, once
// shown, stays while the mouse is over the widget (hide delay -1) instead
// of leaving after the time its length gives.

class QWidget;

namespace hints {

// From now on the widget's tool tip stays until the mouse leaves it.
void keepShown(QWidget& widget);

}  // namespace hints
