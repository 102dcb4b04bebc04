#pragma once

// The main window's entry for a run on the test peer's hall: the test's
// clock, boxes and program folder, the peer's servers, and an application
// that does not quit.

#include "ProgramFolder.h"

#include "client/app/CZKMForm.h"

namespace apptest {

inline TZKMFormEnv hallRunEnv(platform::Clock& clock, EntryBoxes& plain, const QTemporaryDir& folder,
                              TKXQueryBoxes& boxes, const TestPeer& peer) {
    TZKMFormEnv e{clock, plain, folder.path()};
    e.boxes = &boxes;
    e.serverList = localServerList({{peer.queryPort(), peer.udpPort()}});
    e.quitApplication = [] {};
    return e;
}

}  // namespace apptest
