#pragma once

// What the school room tests of the main window share: the voice doubles
// and the hall script of the relaying test peer.

#include "GoGameWindow.h"
#include "VoiceDoubles.h"

#include <vector>

namespace schooltest {

inline QString relayHallScript() {
    QString script = apptest::hallPeerScript();
    script.replace(QStringLiteral("send 0 1 [i:0,i:0,i:0,s:demo]"), QStringLiteral("send 0 1 [i:0,i:0,i:0,s:$USERID]"));
    return QStringLiteral("relay\n") + script;
}

// Main windows whose voice goes through the test's microphones and speakers.
class SchoolWindowTest : public gowindow::GoWindowTest {
protected:
    TZKMFormEnv schoolEnv() {
        TZKMFormEnv e = env();
        e.captureDevice = [this] {
            auto mic = std::make_unique<ToneMicrophone>();
            microphones.push_back(mic.get());
            return mic;
        };
        e.playbackDevice = [this] {
            auto speaker = std::make_unique<RecordingSpeaker>();
            speakers.push_back(speaker.get());
            return speaker;
        };
        return e;
    }
    std::vector<ToneMicrophone*> microphones;
    std::vector<RecordingSpeaker*> speakers;
};

}  // namespace schooltest
