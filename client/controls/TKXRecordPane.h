#pragma once

// The text pane of the record rooms: its diagram and room links, its font
// menu, and the empty page.

#include <QObject>

#include <functional>

class TKXOrvanSmcDgm;
class WebPane;

namespace platform {
class LanguageTexts;
}

class TKXRecordPane final : public QObject {
public:
    // The diagram of a link's id, or null.
    using DiagramLookup = std::function<const TKXOrvanSmcDgm*(const QString& id)>;
    // What the links reach of the room's owner.
    struct Actions {
        // A diagram with a record text, in the study window.
        std::function<void(const TKXOrvanSmcDgm&)> openDiagram;
        std::function<void(qint32 rmid)> enterRoom;
        // The program font when pages are to use it, else empty.
        std::function<QString()> fontFamily;
    };

    TKXRecordPane(WebPane& pane, const platform::LanguageTexts& lang, DiagramLookup lookup, Actions actions);

    void showBlank();

private:
    void hook();
    void diagramClicked();
    void roomClicked();
    void popupMenu(const QPoint& at);

    WebPane& pane_;
    const platform::LanguageTexts& lang_;
    DiagramLookup lookup_;
    Actions actions_;
};
