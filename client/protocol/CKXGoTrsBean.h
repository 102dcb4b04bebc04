#pragma once

// The Go message handler: its hall sender and the Go rooms the server opens
// for the user.

#include "GameTrsBeans.h"

#include <QStringList>

// Opens the Go rooms of the handler's receivers on the main window's tabs.
class TKXGoRoomOpener {
public:
    virtual ~TKXGoRoomOpener() = default;
    // A watching room of a game not started yet: the room's users and owner.
    virtual void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) = 0;
};

class TKXGoTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    // Asks the server for a Go virtual (relayed) game room.
    void dts_GOAppCrtVRGmRm(const QString& rmdsc, bool isonlygs);

    // Where the room receivers open their rooms; null: nowhere.
    void setRoomOpener(TKXGoRoomOpener* opener) { opener_ = opener; }
    void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid);

private:
    TKXGoRoomOpener* opener_ = nullptr;
};

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler);
