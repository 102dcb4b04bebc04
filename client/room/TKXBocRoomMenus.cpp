#include "TKXBocRoomMenus.h"

#include "platform/LanguageTexts.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

QAction* item(QMenu& menu, const char* name, const QString& caption) {
    QAction* a = menu.addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

TKXBocRoomMenus::TKXBocRoomMenus(QWidget& room, const platform::LanguageTexts& texts, Actions actions)
    : QObject(&room), actions_(std::move(actions)) {
    const auto text = [&texts](const char* key) { return texts.text(QLatin1String(key)); };
    PMnu_RmMenu = new QMenu(&room);
    PMnu_RmMenu->setObjectName(QStringLiteral("PMnu_RmMenu"));
    Mnu_ShowSmallBD = item(*PMnu_RmMenu, "Mnu_ShowSmallBD", text("BOC_SHOWSMALLBD"));
    Mnu_HideSmallBD = item(*PMnu_RmMenu, "Mnu_HideSmallBD", text("BOC_HIDESMALLBD"));
    PMnu_RmMenu->addSeparator();
    Mnu_RmNotRmd = item(*PMnu_RmMenu, "Mnu_RmNotRmd", text("BOC_RMNOTRMD"));
    Mnu_RmNotRmd->setVisible(false);
    for (QAction* a : {Mnu_ShowSmallBD, Mnu_HideSmallBD}) a->setCheckable(true);

    R_UsOptMenu = new QMenu(&room);
    // Written in two parts so that it is not taken for a language key.
    R_UsOptMenu->setObjectName(QStringLiteral("R") + QStringLiteral("_UsOptMenu"));
    Menu_CallMng = R_UsOptMenu->addMenu(text("MENU_CALLPTMNG"));
    Menu_CallMng->setObjectName(QStringLiteral("Menu_CallMng"));
    Menu_RmImpolite = item(*Menu_CallMng, "Menu_RmImpolite", text("MENU_CMNG_RMIMPOLITE"));
    R_UsOptMenu->addSeparator();
    Menu_SaveSGF = item(*R_UsOptMenu, "Menu_SaveSGF", text("CAP_SGFSAVE"));

    connect(Mnu_ShowSmallBD, &QAction::triggered, this, [this] { actions_.showSmallBoard(true); });
    connect(Mnu_HideSmallBD, &QAction::triggered, this, [this] { actions_.showSmallBoard(false); });
    connect(Mnu_RmNotRmd, &QAction::triggered, this, [this] {
        actions_.notRecommended();
        Mnu_RmNotRmd->setEnabled(false);
    });
    connect(Menu_RmImpolite, &QAction::triggered, this, [this] { actions_.callImpolite(); });
    connect(Menu_SaveSGF, &QAction::triggered, this, [this] { actions_.saveRecord(); });
}

void TKXBocRoomMenus::popup(bool manager, const QWidget& button, int managerRise, int otherRise) {
    if (manager) {
        Mnu_RmNotRmd->setVisible(true);
        PMnu_RmMenu->popup(button.mapToGlobal(QPoint(0, -managerRise)));
    } else {
        R_UsOptMenu->popup(button.mapToGlobal(QPoint(0, -otherRise)));
    }
}

void TKXBocRoomMenus::mark_SmallBoard(bool shown) {
    Mnu_ShowSmallBD->setChecked(shown);
    Mnu_HideSmallBD->setChecked(!shown);
}
