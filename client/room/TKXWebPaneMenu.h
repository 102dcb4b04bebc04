#pragma once

// The own menu of a room's web panes: larger, smaller and default font
// (the page's hidden elements do it) and, on panes that may be cleared,
// clearing the pane to the empty page. A right-button press inside an
// attached pane opens the menu; right-button presses, double clicks and F5
// inside the pane are swallowed, so that the pane neither shows a menu of
// its own nor reloads.

#include "client/controls/WebPane.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace platform {
class LanguageTexts;
}

class TKXWebPaneMenu final : public QObject {
    Q_OBJECT
public:
    TKXWebPaneMenu(const platform::LanguageTexts& lang, QWidget* parent);

    // The pane opens this menu; clearable: the clear item is offered there.
    void attach(WebPane* pane, bool clearable);
    // Whether an attached pane offers the clear item.
    void set_Clearable(WebPane* pane, bool clearable);
    // Opens the menu for a pane at a screen point.
    void popup_For(WebPane* pane, const QPoint& at);
    // The pane the menu was last opened on (null before).
    WebPane* menuPane() const { return menuPane_.data(); }

    // Clicks an element of the menu's pane ("inc_ftsize", ...); reloads the
    // pane with the empty page.
    void click_Element(const char* element);
    void clear_Pane();

    QMenu* PopMenu_WBOpe;
    QAction* MnWBOpe_IncFtSz;
    QAction* MnWBOpe_DscFtSz;
    QAction* MnWBOpe_DftFtSz;
    QAction* N16;
    QAction* MnWBOpe_ClrInfo;

    // The menu is about to open on a pane.
    std::function<void(WebPane* pane)> onOpening;

private:
    QList<WebPane*> clearable_;
    QPointer<WebPane> menuPane_;
};
