#pragma once

// The Go message handler: its hall sender.

#include "GameTrsBeans.h"

class TKXGoTrsBean final : public TKXGameTrsBean {
public:
    using TKXGameTrsBean::TKXGameTrsBean;

    // Asks the server for a Go virtual (relayed) game room.
    void dts_GOAppCrtVRGmRm(const QString& rmdsc, bool isonlygs);
};

void registerGoHallMessages(TKXGONETTransActionRoot& root, TKXGoTrsBean& handler);
