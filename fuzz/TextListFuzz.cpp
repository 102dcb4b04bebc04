// Text lists of the resource libraries: the language list, the web address
// list, the word shield and the registration colours, each built from the
// input as start-up builds them, then looked up.

#include "FuzzSupport.h"

#include "client/res/CKXGOLangDic.h"
#include "client/res/CKXLangUrlDic.h"
#include "client/res/CKXWordShield.h"
#include "client/res/CKXZKUSRgsIf.h"
#include "client/res/TextListLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray list = fuzz::bytes(data, size);
    const QStringList lines = textListLines(list);
    const TKXGOLangDic lang(list);
    const TKXLangUrlDic urls(list);
    const TKXWordShield shield(list);
    const TKXZKUSRgsIf colours(list);
    for (const QString& line : lines.mid(0, 8)) {
        const QString key = line.section(u'=', 0, 0);
        lang.text(key);
        shield.Is_InWordShield(line);
    }
    return 0;
}
