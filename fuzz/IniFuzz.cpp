// INI files and the settings: the input read as KXGO.INI by the settings
// (every value checked and clamped there), and by the INI reader with each
// section's keys read and one value changed in memory.

#include "FuzzSupport.h"

#include "client/res/CKXGOSettingInfoDic.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::InputFile file(TKXGOSettingInfoDic::kFileName);
    const QString& path = file.write(fuzz::bytes(data, size));
    const TKXGOSettingInfoDic settings(true, file.folder());
    platform::IniFile ini(path);
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section)) {
            ini.readInteger(section, key, 0);
            ini.readBool(section, key, false);
        }
        ini.setString(section, QStringLiteral("Key"), QStringLiteral("value"));
    }
    return 0;
}
