#pragma once

// What the Go school rooms reach of the main window beyond what every
// school room does: the record files and the server's record lists, the
// Go study dialog on a position, saving a record, and the board's
// resources. The main window implements it; tests give their own.

#include "client/room/TKXSclRoomHost.h"

class TKXGoResourceMIX;
class TKXGoSGFInfo;
struct TKXGoShowServices;

class TKXSchoolRoomHost : public virtual TKXSclRoomHost {
public:
    // A record file the teacher chooses to load (empty: none chosen).
    virtual QString choose_SgfFile() = 0;
    // A record-unit file (".sgn") under the lessons' folder (empty: none chosen).
    virtual QString choose_SgnFile() = 0;
    // The server's record list, its records for the room; the server's
    // record units (shown centred).
    virtual void opendlg_ServSGF(qint32 rmid) = 0;
    virtual void opendlg_SGFUN() = 0;
    // Saves a record where the user chooses ("ERR_NOSGFINFOTOSAVE" without one).
    virtual void save_Sgf(const TKXGoSGFInfo& record) = 0;
    // The Go study dialog on a position of the room (saving allowed there).
    virtual void toShowStudyDlg_Go(const TKXGoSGFInfo& record, qint32 rmid, bool candgm) = 0;

    // ---- the board
    virtual TKXGoResourceMIX& resourceMix() = 0;
    virtual const TKXGoShowServices& showServices() = 0;
};
