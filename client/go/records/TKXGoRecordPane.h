#pragma once

// The text pane of the record rooms: its diagram and room links, its font
// menu, and the empty page.

#include <QObject>

#include <functional>

class TKXGoRecordRoomHost;
class TKXOrvanSmcDgm;
class WebPane;

namespace platform {
class LanguageTexts;
}

class TKXGoRecordPane final : public QObject {
public:
    // The diagram of a link's id, or null.
    using DiagramLookup = std::function<const TKXOrvanSmcDgm*(const QString& id)>;

    TKXGoRecordPane(WebPane& pane, TKXGoRecordRoomHost& host, const platform::LanguageTexts& lang, qint32 roomNumber,
                    DiagramLookup lookup);

    void showBlank();

private:
    void hook();
    void diagramClicked();
    void roomClicked();
    void popupMenu(const QPoint& at);

    WebPane& pane_;
    TKXGoRecordRoomHost& host_;
    const platform::LanguageTexts& lang_;
    qint32 roomNumber_;
    DiagramLookup lookup_;
};
