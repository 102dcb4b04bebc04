// Full-screen mode of the main window: the content panel grows past the
// window's edges so that only the room pages stay in sight.
#include "CZKMForm.h"

#include <QTabBar>
#include <QTabWidget>

void TZKMForm::opt_FullScreen() {
    Is_FullScreen = !Is_FullScreen;
    setUpdatesEnabled(false);
    if (Is_FullScreen) {
        if (!is_max) to_maxWindow();
        Panel_SPF_TitlBase->hide();
        placeFullScreenContent();
    } else {
        Panel_SPF_TitlBase->show();
        to_ReAlign();
    }
    layoutContent();
    setUpdatesEnabled(true);
    PageControl_Main->update();
}

// The right tool column and the page tabs (at the bottom) fall outside.
void TZKMForm::placeFullScreenContent() {
    const int rightTools = Panel_RightTools->isVisible() ? Panel_RightTools->width() : 0;
    const int tabs = PageControl_Main->tabBar()->sizeHint().height();
    Panel_SPF_ContBase->setGeometry(0, 0, width() + rightTools, height() + tabs + 4);
}
