#pragma once

// What the international chess school rooms reach of the main window beyond
// what every school room does: the board's resources and services, the
// study window on a record text, saving a record, and the teacher's records.

#include "client/ichess/CKXICBoardServices.h"
#include "client/ichess/CKXICQiPu.h"
#include "client/room/TKXSclRoomHost.h"

class TKXGoResourceMIX;

namespace ichess {

class TKXICSclRoomHost : public virtual TKXSclRoomHost {
public:
    virtual const TKXGoResourceMIX& icResMix() = 0;
    virtual TKXICBoardServices icBoardServices() = 0;
    // The study window on a record text of the room; candgm: diagrams may
    // be posted from it to the room.
    virtual void toShowStudyDlg_IC(const QString& qpinfo, qint32 rmid, bool candgm) = 0;
    // Saves a record where the user chooses ("ERR_NOSGFINFOTOSAVE" without one).
    virtual void save_ICRecord(const TKXICQiPu& record) = 0;
    // A record file the teacher chooses to load (empty: none chosen), and
    // the server record list for the room (nothing while it shows).
    virtual QString choose_ICRecordFile() = 0;
    virtual void opendlg_ICServQP(qint32 rmid) = 0;
};

}  // namespace ichess
