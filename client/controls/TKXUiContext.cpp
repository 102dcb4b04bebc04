/*
 * Looks up texts by Latin-1 key and picture list entries, throwing on an index outside the list.
 */
#include "TKXUiContext.h"

#include <stdexcept>

#include "platform/LanguageTexts.h"

QString TKXUiContext::text(const char* key) const { return lang.text(QLatin1String(key)); }

const QImage& listPicture(const QList<QImage>& list, int index) {
    if (index < 0 || index >= list.size()) throw std::out_of_range("Argument out of range");
    return list[index];
}
