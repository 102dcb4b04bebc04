#pragma once

// The real main window against the test peer in relay mode, with a second,
// net-level client (u1002): the fixture of the draughts record and contest
// window tests.

#include "GoGameWindow.h"

#include "tests/client/protocol/GoRelayClient.h"

namespace pdwindow {

class DraughtsWindowTest : public gowindow::GoWindowTest {
protected:
    // The small hall; each login is answered with its own id.
    void SetUp() override {
        QString script = apptest::hallPeerScript();
        script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"),
                       QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
        startPeer(QStringLiteral("relay\n") + script);
    }
    // Shows the window and logs it and u1002 in.
    bool logInBoth(TZKMForm& form) {
        form.resize(1100, 760);
        form.show();
        return loggedIn(form) && other.logIn(peer.normalPort());
    }

    gotest::RelayClient other{QStringLiteral("u1002")};
};

}  // namespace pdwindow
