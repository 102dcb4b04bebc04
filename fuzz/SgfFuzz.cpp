// Go records (.sgf) through the reader the record windows open files with,
// and the record written back from what was read.

#include "FuzzSupport.h"

#include "client/go/CKXGoSGFInfo.h"
#include "platform/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::InputFile file(QStringLiteral("input.sgf"));
    const platform::MapLanguageTexts texts;
    TKXGoSGFInfo record;
    if (record.loadFromFile(file.write(fuzz::bytes(data, size)), texts) == 1) {
        TKXGoSGFInfo again;
        again.loadFromString(record.create_SgfString(), false, texts);
    }
    return 0;
}
