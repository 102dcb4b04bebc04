#pragma once

// The school rooms as the test drives them: the voice of the program (a
// microphone the test speaks into, speakers it listens to), a chess
// lesson room made, a lesson recorded, a user's menu entry in a school
// room, and a recorded lesson played back tick by tick.

#include "tests/client/app/VoiceDoubles.h"

#include <QJsonObject>

#include <memory>
#include <vector>

class TZKMForm;
struct TZKMFormEnv;

namespace programs {

class HostVoice {
public:
    // The program's audio goes through the doubles kept here.
    void install(TZKMFormEnv& env);
    // Speaks ms of the tone into every running microphone.
    void speak(int ms);
    // The newest speaker's played PCM from byte offset on: its size and the
    // energy at the tone and away from it.
    QJsonObject heard(qsizetype from) const;

private:
    std::vector<std::shared_ptr<schooltest::ToneMicrophone>> microphones_;
    std::vector<std::shared_ptr<schooltest::RecordingSpeaker>> speakers_;
};

// {"do": "lesson"} a new school room of the chess game with voice; "record"
// {room, name}: the teacher's recording started under name; "menu" {room,
// user, entry}: an entry of the room's user menu for a listed user;
// "replay" {file}: the lesson file in the playback room, stopped; "ticks"
// {n}: n ticks of its playback; "speak" {ms}; "heard" {from}.
QJsonObject schoolCommand(TZKMForm& form, HostVoice& voice, const QJsonObject& command);

}  // namespace programs
