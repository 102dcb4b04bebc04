#pragma once

// A room's chat line: the prepared-message button, the chat edit (at most
// 100 characters; Enter or a double click sends it) and the face-picture
// button. A sent line goes through the main window's chat sender; a line
// the word filter refuses is not sent and the civility tip is shown
// instead. The line is emptied in both cases. Every room with a chat line
// uses this one (the play and contest rooms, school, broadcast, money rooms).

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class TKXPlayRoomHost;

namespace platform {
class LanguageTexts;
}

class TKXRoomChatLine final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChatMaxLength = 100;

    // Where the two buttons sit beside the edit.
    enum class Order {
        PhrasesFirst,  // phrases, edit, faces
        FacesFirst,    // faces, edit, phrases (the play rooms)
    };

    // roomNum gives the room the line belongs to at the time of sending.
    TKXRoomChatLine(TKXPlayRoomHost& host, const platform::LanguageTexts& lang, std::function<qint32()> roomNum,
                    QWidget* parent, Order order = Order::PhrasesFirst);

    // Chat is allowed when canchat and the user may chat at all: the three
    // controls follow, and (with tip) the permission tip goes to the chat
    // pane. Returns whether chat is allowed.
    bool set_CanChat(bool canchat, bool tip = true);
    // Sends the edit's text (nothing for a blank line).
    void Edit_ChatSend();
    // Sends a text, or shows the civility tip when the word filter refuses
    // it. Returns whether it was sent.
    bool send_ChatMsg(const QString& msgstr);
    // The face picker at its button; the chosen face is appended.
    void Btn_ChatImgsClick();
    // The prepared-message menu, 2 pixels above the button's left edge.
    void Btn_PreChatMsgClick();

    QPushButton* Btn_PreChatMsg;
    QLineEdit* Edit_Chat;
    QPushButton* Btn_ChatImgs;

    // A line for the room's chat pane (tips made by the client).
    std::function<void(const QString& html)> onChatLine;
    // A text the server was sent.
    std::function<void(const QString& text)> onSent;

private:
    TKXPlayRoomHost& host_;
    const platform::LanguageTexts& lang_;
    std::function<qint32()> roomNum_;
};
