#pragma once

// A received message named by a fuzz input: two bytes of operation (0xFFFF
// for -1), one byte of message type, then the body's wire bytes, framed and
// decoded as the receive queue decodes. The operation and type choose a
// receive row of the catalogue that a root reaches; an operation of no row
// chooses a row by its number modulo the rows, and a row's own type wins
// over the input's unless the row takes any type.

#include "client/net/CKXGOSEROBJ.h"
#include "client/net/TransActionCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TKXGONETTransActionRoot;

namespace fuzz {

// The receive rows of every family, ordered by operation, split by whether
// a class registered with root reaches them.
struct ReceiveRows {
    std::vector<ReceiveRow> reachable;
    std::vector<ReceiveRow> unreachable;
};
ReceiveRows receiveRowsOf(const TKXGONETTransActionRoot& root);

// The message of an input; null when it names no row or does not decode.
std::unique_ptr<TKXGONETSERMessage> messageOf(const std::vector<ReceiveRow>& reachable, const std::uint8_t* data,
                                              std::size_t size);

}  // namespace fuzz
