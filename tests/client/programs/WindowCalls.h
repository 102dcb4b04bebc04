#pragma once

// Commands on a program's top-level window and its message boxes.

#include "ProgramsFixture.h"

namespace programs {

// cmd on the visible window of class window, with args.
inline QJsonObject in(const QString& window, const QString& cmd, QJsonObject args = {}) {
    args.insert("cmd", cmd);
    args.insert("window", window);
    return args;
}

// Waits until one of p's message boxes contains text.
inline bool told(Program& p, const QString& text, int timeoutMs = 10000) {
    return p.waitFor(
        {{"cmd", "boxes"}},
        [&](const QJsonObject& b) {
            for (const QJsonValue& shown : b.value("shown").toArray())
                if (shown.toString().contains(text)) return true;
            return false;
        },
        timeoutMs);
}

// Waits until p's hall chat pane contains text.
inline bool hallShows(Program& p, const QString& text, int timeoutMs = 10000) {
    return p.waitFor(
        {{"cmd", "widgets"}},
        [&](const QJsonObject& w) {
            return w.value("controls")
                .toObject()
                .value("WBsw_HallInfo")
                .toObject()
                .value("text")
                .toString()
                .contains(text);
        },
        timeoutMs);
}

}  // namespace programs
