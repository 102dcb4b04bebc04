#pragma once

// The information and diagram side that the record study windows of the
// chess games share: the game information and study notes in the
// information memo, the diagram note, and the send menu that posts the free
// study as a diagram to the window's room, the hall or the own group.

#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;
class TKXOrvanSmcDgm;

namespace qpstudy {

// Own group numbers start here; lower numbers are no group.
inline constexpr qint32 kFirstGroup = 400;

// Game information under a separator line; nothing for no lines.
void add_GameInfo(QPlainTextEdit& memo, const QStringList& lines);
// A study step note between two rules; nothing for an empty note.
void show_StepNote(QPlainTextEdit& memo, const QString& note);
// The diagram note as it is sent: the memo's lines joined with CR LF.
QString diagramNote(const QPlainTextEdit& memo);
// A received diagram note shown in the memo, CR LF read as line breaks.
void show_DiagramNote(QPlainTextEdit& memo, const QString& note);

// Where a diagram goes.
struct DiagramSenders {
    std::function<void(qint32 roomid, const TKXOrvanSmcDgm&)> toRoom;
    std::function<void(qint32 dest, const TKXOrvanSmcDgm&)> toHallOrGroup;
};

// The send menu with its room, hall and group entries (PMenu_ToRoom,
// PMenu_ToHall, PMenu_ToGroup in PopMnu_SdDgm).
struct DiagramMenu {
    QMenu* menu = nullptr;
    QAction* toRoom = nullptr;
    QAction* toHall = nullptr;
    QAction* toGroup = nullptr;

    // The entries with their captions and what each does, owned by parent.
    static DiagramMenu create(QWidget* parent, const QString& roomText, const QString& hallText,
                              const QString& groupText, const std::function<void()>& onRoom,
                              const std::function<void()>& onHall, const std::function<void()>& onGroup);
    // The room entry usable for an open room, the group entry for a group.
    void enable(bool roomOpen, qint32 ownGroup) const;
    // The menu pops up under button.
    void popup(const QWidget& button) const;
};

// Posts a diagram to a room (roomid above 0), the hall (-1) or a group
// (kFirstGroup and above); anything else is not sent. False when nothing
// was sent.
bool post_Diagram(const DiagramSenders& senders, qint32 dest, bool toRoom, const TKXOrvanSmcDgm& dgm);
// The free study's diagram (nothing sent when there is none) with the
// memo's note and the game type, posted as post_Diagram does.
bool post_StudyDiagram(const DiagramSenders& senders, TKXOrvanSmcDgm* dgm, const QPlainTextEdit& noteMemo,
                       qint32 chessType, qint32 dest, bool toRoom);

// The senders of a window host that has dts_SdSmcDgm and dSnd_HGpSmcDgm.
template <class Host>
DiagramSenders sendersOf(Host& host) {
    return {[&host](qint32 roomid, const TKXOrvanSmcDgm& dgm) { host.dts_SdSmcDgm(roomid, dgm); },
            [&host](qint32 dest, const TKXOrvanSmcDgm& dgm) { host.dSnd_HGpSmcDgm(dest, dgm); }};
}

}  // namespace qpstudy
