// Chinese chess records (.ccf) through the file reader, and the record
// written back read again.

#include "FuzzSupport.h"

#include "client/cchess/CKXCCQiPu.h"
#include "platform/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::InputFile file(QStringLiteral("input.ccf"));
    const platform::MapLanguageTexts texts;
    const auto level = [](qint32 lv) { return QString::number(lv); };
    cchess::TKXCCQiPu record(texts, level);
    if (record.loadFromFile(file.write(fuzz::bytes(data, size))) == 1) {
        cchess::TKXCCQiPu again(texts, level);
        again.loadFromString(record.get_SaveQiPuString(), false);
    }
    return 0;
}
