#pragma once

// What the Chinese chess school rooms reach of the main window beyond what
// every school room does: the board's resources and sound, the level
// names of records, the study window on a record text, and saving a record.

#include "client/cchess/CKXCCQiPu.h"
#include "client/room/TKXSclRoomHost.h"

class TKXGoResourceMIX;
class TKXGoSoundOutput;

namespace cchess {

class TKXCCSclRoomHost : public virtual TKXSclRoomHost {
public:
    virtual TKXGoResourceMIX& ccResMix() = 0;
    virtual TKXGoSoundOutput& ccSoundOutput() = 0;
    virtual TKXCCQiPu::LevelName ccLevelName() const = 0;
    // The study window on a record text of the room; candgm: diagrams may
    // be posted from it to the room.
    virtual void toShowStudyDlg_CC(const QString& qpinfo, qint32 rmid, bool candgm) = 0;
    // Saves a record where the user chooses ("ERR_NOSGFINFOTOSAVE" without one).
    virtual void save_CCRecord(const TKXCCQiPu& record) = 0;
    // A record file the teacher chooses to load (empty: none chosen), and
    // the server record list for the room (nothing while it shows).
    virtual QString choose_CCRecordFile() = 0;
    virtual void opendlg_CCServQP(qint32 rmid) = 0;
};

}  // namespace cchess
