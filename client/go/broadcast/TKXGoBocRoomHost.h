#pragma once

// What the Go relay and broadcast rooms reach of the main window beyond
// what every room does. The main window implements it; tests give their own.

#include "client/controls/TKXUiContext.h"
#include "client/room/TKXRelayRoomFrame.h"

#include <QString>

class TKXGoResourceMIX;
class TKXGoSGFInfo;
class TKXGoSoundOutput;
class TKXGoTrsBean;
class TKXQueryBoxes;

class TKXGoBocRoomHost : public TKXRelayRoomHost {
public:
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual TKXGoSoundOutput& soundOutput() = 0;
    // The Go handler whose senders the rooms use.
    virtual TKXGoTrsBean& goTrsBean() = 0;
    // The study window on a record (SGF text) of a room.
    virtual void toShowStudyDlg_Go(const QString& sgf, qint32 roomid, bool cansenddgm) = 0;
    // The relay room's study window on its game (saving allowed, no
    // diagrams sent); nothing while a study window is shown.
    virtual void toShowRelayStudy_Go(const QString& sgf, qint32 roomid) = 0;

    // ---- the broadcast rooms' tools and menus
    virtual const TKXUiContext& uiContext() const = 0;
    const TKXSkinPictures& skinPictures() const final { return uiContext().pictures; }
    const TKXUiFonts& uiFonts() const final { return uiContext().fonts; }
    // Saves a record where the user chooses.
    virtual void save_Sgf(const TKXGoSGFInfo& record) = 0;
    // A manager withdraws the recommendation of a broadcast of a relay room.
    virtual void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 bcrmid) = 0;
};
