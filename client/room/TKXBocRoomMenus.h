#pragma once

// The room menu of a broadcast room, opened from its menu button: a
// manager gets the small board's show and hide items and the withdrawal of
// the broadcast's recommendation; anybody else calls a manager about an
// impolite user or saves the relayed game's record.

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace platform {
class LanguageTexts;
}

class TKXBocRoomMenus final : public QObject {
public:
    struct Actions {
        std::function<void(bool show)> showSmallBoard;
        std::function<void()> notRecommended;
        std::function<void()> callImpolite;
        std::function<void()> saveRecord;
    };

    // The menus are children of room (found by their names).
    TKXBocRoomMenus(QWidget& room, const platform::LanguageTexts& texts, Actions actions);

    // The manager's menu (with the withdrawal shown) or everybody else's,
    // the given heights above the button's top left corner.
    void popup(bool manager, const QWidget& button, int managerRise, int otherRise);
    // The chosen mark of the show and hide pair.
    void mark_SmallBoard(bool shown);

    QMenu* PMnu_RmMenu;
    QAction* Mnu_ShowSmallBD;
    QAction* Mnu_HideSmallBD;
    QAction* Mnu_RmNotRmd;
    QMenu* R_UsOptMenu;
    QMenu* Menu_CallMng;
    QAction* Menu_RmImpolite;
    QAction* Menu_SaveSGF;

private:
    Actions actions_;
};
