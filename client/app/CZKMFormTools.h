#pragma once

// The main window as the settings dialog reaches it: the stores it edits,
// the hot key it sets, the skin preview and the application of its choice.

#include "client/dlgfrms/CDlgSetting.h"

class TZKMForm;

class TZKMFormSettingHost final : public TKXSettingDlgHost {
public:
    explicit TZKMFormSettingHost(TZKMForm& form) : form_(form) {}

    TKXGOSettingInfoDic& settingDic() override;
    TKXGoResourceMIX& resMix() override;
    TKXHotKeySetting& mainHotKey() override;
    TKXHotKeyHost& hotKeyHost() override;
    void setInSettingHotkey(bool on) override;
    bool ownUserInGroup() const override;
    void reDraw_BkImg(const QImage& skin) override;
    void setTempBakImgIdx(int index) override;
    void set_SelfSysSetting(const TDlgSetting& dlg) override;
    void set_SelfSettingToDft() override;
    QObject* messageTarget() override;
    bool chooseFont(QWidget* parent, QFont& font) override;

private:
    TZKMForm& form_;
};
