#pragma once

#include "client/res/TKXGoResourceHost.h"

// The main window and settings as the resource mixer sees them, with what the
// mixer asked for recorded.
class FakeResourceHost : public TKXGoResourceHost {
public:
    explicit FakeResourceHost(QString folder) : folder_(std::move(folder)) {}
    QString programFolder() const override { return folder_; }
    bool launchFlag() const override { return launch; }
    int gameType() const override { return game; }
    void resetSkinIndex() override { ++skinResets; }
    void setSkinDrawStyle(bool titleStyle) override { drawTitle = titleStyle; }
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {3, 10}; }

    bool launch = false;
    int game = 0;
    int skinResets = 0;
    bool drawTitle = false;

private:
    QString folder_;
};
