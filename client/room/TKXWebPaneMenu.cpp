/*
 * Gives web panes a shared popup menu in place of their own. attach puts an event filter on a
 * pane, the filter passes right-button presses to popup_For, and that remembers the pane in
 * menuPane_ before showing the menu. The menu items carry no pane themselves: click_Element and
 * clear_Pane act on whatever menuPane_ holds when an item is triggered.
 */
#include "TKXWebPaneMenu.h"

#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Watches a pane and its viewport: opens the menu on a right-button press
// and swallows what would give the pane a menu of its own or reload it.
class PaneInputFilter final : public QObject {
public:
    // The pane owns the filter, so both go together; the menu is held by reference and must
    // outlive the events of the pane.
    PaneInputFilter(WebPane* pane, TKXWebPaneMenu& menu) : QObject(pane), pane_(pane), menu_(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::RightButton) break;
            menu_.popup_For(pane_, mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // The release is swallowed too, as the pane never saw the matching press.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
            break;
        case QEvent::MouseButtonDblClick:
        // Double clicks are swallowed for every button, and context menu requests also when they
        // come from the keyboard.
        case QEvent::ContextMenu: return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) return true;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WebPane* pane_;
    TKXWebPaneMenu& menu_;
};

}  // namespace

TKXWebPaneMenu::TKXWebPaneMenu(const platform::LanguageTexts& lang, QWidget* parent)
    : QObject(parent), PopMenu_WBOpe(new QMenu(parent)) {
    PopMenu_WBOpe->setObjectName(QStringLiteral("PopMenu_WBOpe"));
    const auto add = [this, &lang](const char* name, const char* key, std::function<void()> run) {
        QAction* a = PopMenu_WBOpe->addAction(lang.text(QLatin1String(key)));
        a->setObjectName(QLatin1String(name));
        // The menu object is the connection's context, so the stored call, which captures this, is
        // dropped when the object is destroyed.
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    MnWBOpe_IncFtSz = add("MnWBOpe_IncFtSz", "MENU_INCFTSIZE", [this] { click_Element("inc_ftsize"); });
    MnWBOpe_DscFtSz = add("MnWBOpe_DscFtSz", "MENU_DECFTSIZE", [this] { click_Element("dec_ftsize"); });
    MnWBOpe_DftFtSz = add("MnWBOpe_DftFtSz", "MENU_DFTFTSIZE", [this] { click_Element("dft_ftsize"); });
    N16 = PopMenu_WBOpe->addSeparator();
    N16->setObjectName(QStringLiteral("N16"));
    MnWBOpe_ClrInfo = add("MnWBOpe_ClrInfo", "MENU_CLRWBINFO", [this] { clear_Pane(); });
}

void TKXWebPaneMenu::attach(WebPane* pane, bool clearable) {
    if (!pane) return;
    if (clearable) clearable_.append(pane);
    auto* filter = new PaneInputFilter(pane, *this);
    pane->installEventFilter(filter);
    // A filter sees only the events of the object it is installed on, and the viewport is a
    // separate widget.
    pane->viewport()->installEventFilter(filter);
    pane->setContextMenuPolicy(Qt::PreventContextMenu);
}

void TKXWebPaneMenu::set_Clearable(WebPane* pane, bool clearable) {
    // Removing first keeps a pane from being listed twice when it is set clearable again.
    clearable_.removeAll(pane);
    if (clearable && pane) clearable_.append(pane);
}

void TKXWebPaneMenu::popup_For(WebPane* pane, const QPoint& at) {
    menuPane_ = pane;
    const bool clearable = clearable_.contains(pane);
    N16->setVisible(clearable);
    MnWBOpe_ClrInfo->setVisible(clearable);
    // Runs after the pane is remembered and the clear item is set, but before the menu shows, so
    // the handler can still adjust the items.
    if (onOpening) onOpening(pane);
    PopMenu_WBOpe->popup(at);
}

void TKXWebPaneMenu::click_Element(const char* element) {
    // menuPane_ turns null by itself if the pane is destroyed while the menu is open.
    if (menuPane_ && menuPane_->hasDocument()) menuPane_->click(QLatin1String(element));
}

void TKXWebPaneMenu::clear_Pane() {
    // The list is checked again because this can be called without the menu, where no hidden item
    // protects the pane.
    if (!menuPane_ || !clearable_.contains(menuPane_)) return;
    if (menuPane_->hasDocument())
        menuPane_->closeDocument();
    else
        menuPane_->navigateBlank();
    menuPane_->loadPage(TKXGoUtils::get_HtmlPageString());
}
