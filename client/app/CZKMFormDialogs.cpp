// The dialog managers of the main window and what they ask of it.

#include "CZKMForm.h"
#include "TZKMFormHosts.h"

#include "client/hall/CDlgMngFnc.h"
#include "client/hall/CFrameHall.h"

DialogAccess& TZKMForm::dialogs() {
    if (!dialogs_) {
        dlgHost_ = std::make_unique<TZKMFormDlgHost>(*this);
        dialogs_ = std::make_unique<DialogAccess>(*dlgHost_);
    }
    return *dialogs_;
}

QRect TZKMFormDlgHost::mainWindowRect() const { return form_.frameGeometry(); }

bool TZKMFormDlgHost::isMainWindowShown() const { return form_.isVisible(); }

bool TZKMFormDlgHost::Is_SelfShowWnd() const { return form_.Is_SelfShowWnd; }

void TZKMFormDlgHost::addHotKeyShowWindow(QWidget& dlg) { form_.trsdlgshowhd_list.append(&dlg); }

void TZKMFormDlgHost::unfreezeDrawing() { form_.setDrawingFrozen(false); }

// The hall's manager functions, then the single dialogs in their order.
QList<QWidget*> TZKMFormDlgHost::singleDialogs() const {
    QList<QWidget*> list;
    if (const TFrameHall* hall = form_.hallFrame(); hall && hall->dlg_mngfnc) list.append(hall->dlg_mngfnc.get());
    list.append(form_.get_SingleDlgs(false));
    return list;
}
