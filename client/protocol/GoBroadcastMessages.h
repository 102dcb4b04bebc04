#pragma once

// The Go relay messages (the operator's room and its answers) and the Go
// broadcast messages (the commentator's and the watchers' rooms): the
// classes live in GoRelayGameMessages.cpp and GoBroadcastMessages.cpp; they
// send what the handler's senders give and pass what they receive to the
// handler's receivers.

#include "CKXGoTrsBean.h"

void registerGoBroadcastMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler);
