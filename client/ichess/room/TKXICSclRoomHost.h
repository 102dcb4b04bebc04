#pragma once

// What the international chess school rooms reach of the main window beyond
// what every school room does: the board's resources and services, the
// study window on a record text, and saving a record.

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
};

}  // namespace ichess
