#pragma once

// The script of the test peer: which frames it expects and what it does then.
//
// One step per line; "#" starts a comment; a line ending in "\" goes on on
// the next line (for long bodies).
//   expect PORT OP: ACTIONS   the next frame of operation OP on PORT, in order
//   on PORT OP: ACTIONS       every frame of operation OP on PORT, whenever it comes
//   connect PORT: ACTIONS     when the client connects to PORT
//   udp: ACTIONS              when a datagram comes from the client
// PORT is "query" or "normal". ACTIONS are separated by ";":
//   [after MS] send TYPE OP BODY   a frame on the connection (udp: the last normal one)
//   [after MS] close               close that connection
//   [after MS] datagram BYTES      a datagram of BYTES zero bytes to the client's UDP port
//   [after MS] flood COUNT TYPE OP BYTES   COUNT frames at once, each with a text body of BYTES "x"
// BODY is one value: i:NUMBER, s:TEXT, b:0 or b:1, n (Null), or [VALUE,VALUE,...].
// "$NORMALPORT" stands for the peer's normal port; "$USERID" in a BODY for
// the user id the connection logged in with (operation 1).
// A line "relay" turns on relay mode (PeerRelay.h): the peer forwards the
// room traffic of its clients to one another besides following the script.
// A line "demo" (with relay mode) gives the hall's users what a newcomer
// tries the community with (TestPeer::openDemo): a group, records and money.

#include "client/net/CKXGOSEROBJ.h"

#include <QString>

#include <optional>
#include <vector>

enum class PeerPort { Query, Normal, Udp };

struct PeerAction {
    enum class Kind { Send, Close, Datagram };
    Kind kind = Kind::Send;
    int delayMs = 0;
    QByteArray frame;      // Send
    int datagramSize = 0;  // Datagram
    // Send with "$USERID" in the body: the frame is built when it is sent.
    QString bodyText;
    qint32 msgType = 0;
    qint32 op = 0;
    // A flood's frames are no message of the tables: they are not checked.
    bool checked = true;

    // The frame to send to the connection of userId.
    QByteArray frameFor(const QString& userId) const;
};

struct PeerStep {
    enum class When { Expect, On, Connect, Udp };
    When when = When::Expect;
    PeerPort port = PeerPort::Normal;
    qint32 op = 0;
    std::vector<PeerAction> actions;
};

struct PeerScript {
    std::vector<PeerStep> steps;
    bool relay = false;
    bool demo = false;
};

// Parses a script; on failure error names the line and what is wrong.
std::optional<PeerScript> parsePeerScript(const QString& text, quint16 normalPort, QString* error);

// One value in the script's notation.
std::unique_ptr<TKXGONETSERObject> parsePeerValue(const QString& text, QString* error);
