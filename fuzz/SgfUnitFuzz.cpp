// Record units (.sgn): the unit file read and cut into records, each record
// read, as the record maker and the school rooms load a unit.

#include "FuzzSupport.h"

#include "client/go/CKXGoSGFInfo.h"
#include "client/go/TKXGoSgfUnitFile.h"
#include "platform/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::InputFile file(QStringLiteral("input.sgn"));
    const platform::MapLanguageTexts texts;
    for (const QString& sgf : TKXGoSGFInfo::get_SGFUNListSGF(readSgfUnitFile(file.write(fuzz::bytes(data, size))))) {
        TKXGoSGFInfo record;
        record.loadFromString(sgf, true, texts);
    }
    return 0;
}
