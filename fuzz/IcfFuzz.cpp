// International chess records (.icf) through the file reader, and the
// record written back read again.

#include "FuzzSupport.h"

#include "client/ichess/CKXICQiPu.h"
#include "platform/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::InputFile file(QStringLiteral("input.icf"));
    const platform::MapLanguageTexts texts;
    ichess::TKXICQiPu record(&texts);
    if (record.loadFromFile(file.write(fuzz::bytes(data, size))) == 1) {
        ichess::TKXICQiPu again(&texts);
        again.loadFromString(record.get_SaveQiPuString(), false);
    }
    return 0;
}
