/*
 * Sorts list entries into free and conditional, captions that type and formats recording lengths.
 * The item constructors in the header store the result of accessTypeOf, and their get_dwTpShowStr
 * passes it to accessCaption.
 */
#include "CKXRecordListItems.h"

#include "platform/LanguageTexts.h"

namespace recordlist {

int accessTypeOf(bool locked, bool costs, int groupId) {
    return locked || costs || groupId >= FirstGroupId ? AccessConditional : AccessFree;
}

QString accessCaption(int accessType, const platform::LanguageTexts& texts) {
    return texts.text(accessType == AccessFree ? QStringLiteral("CAP_LKFREE") : QStringLiteral("MNY_CONDCAP"));
}

}  // namespace recordlist

QString get_RecTmShowStr(int seconds, const platform::LanguageTexts& texts) {
    // Negative lengths count as 0. Minutes do not roll over into hours: 3700 seconds give 61 and
    // 40.
    const int total = std::max(seconds, 0);
    return platform::fillPlaceholders(texts.text(QStringLiteral("KXREC_TMDSC")),
                                      {QString::number(total / 60), QString::number(total % 60)});
}
