#pragma once

// The user menus of the rooms. The school teacher's room opens the school
// user menu (hand the microphone to a user with a raised hand, and the user
// and manager items); the attendee's room, the broadcast rooms and the
// lottery and reward rooms open the general user menu (apply for a game,
// and the same user items). Each opening prepares the menu for one user of
// the room; the items run through the main window's room services.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TKXGoFrameHost;
class TKXPlayRoomHost;

class TKXSclUserMenu final : public QObject {
    Q_OBJECT
public:
    enum class Kind { Teacher, Attendee };
    enum Item {
        SelPw,      // the teacher's menu only
        PlayApply,  // the attendee's menu only
        Usinfo,
        AddFd,
        SetPris,
        SdMsg,
        TrsMoney,
        TickOff,
        ForbidMsg,
        PermitMsg,
        MngAllChat,
        MngRmEnter,
        MngPtForm,
        ItemCount
    };

    // The user the menu opens for, and what the room knows of that user.
    struct Subject {
        QString usid;
        qint32 roomid = 0;
        QString teacherId;
        bool roomHasVoice = false;
        bool handRaised = false;
        // Opened from the user list (else from a name in the chat pane).
        bool fromList = false;
        // The opener owns the room (a broadcast's commentator): the general
        // menu also kicks out and forbids or permits chat.
        bool roomOwner = false;
    };

    TKXSclUserMenu(Kind kind, TKXGoFrameHost& host, TKXPlayRoomHost& playHost, QWidget* parent);
    ~TKXSclUserMenu() override;

    // Enables and shows the items that apply to the subject.
    void prepare(const Subject& subject);
    QMenu* menu() const { return menu_; }
    // The item, or null when this kind of menu has none.
    QAction* item(Item which) const { return items_[which]; }
    QMenu* managerMenu() const { return manager_; }
    const QString& userId() const { return subject_.usid; }

    // The teacher hands the microphone to the menu's user.
    std::function<void(const QString& usid)> onSelPw;
    // A line for the room's chat pane (the game application's notice).
    std::function<void(const QString& html)> onChatLine;

private:
    void prepare_Teacher(bool other, bool selfManager, bool friendOf, bool blocked);
    void prepare_Attendee(bool other, bool selfManager, bool friendOf, bool blocked, bool targetManager,
                          bool invitable);
    void run(Item which);
    void enable(std::initializer_list<Item> which);

    const Kind kind_;
    TKXGoFrameHost& host_;
    TKXPlayRoomHost& playHost_;
    QMenu* menu_;
    QMenu* manager_;
    QAction* items_[ItemCount] = {};
    Subject subject_;
};
