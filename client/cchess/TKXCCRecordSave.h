#pragma once

// Saving a Chinese chess record under the name the user chooses: the name
// proposed in the records folder, the ".ccf" filter, the file written
// without overwriting, and the notice that tells how it went.

#include <QString>

#include <functional>

namespace platform {
class LanguageTexts;
}

namespace cchess {

class TKXCCQiPu;

// Asks for a file name (proposed path, filter); empty: the user cancelled.
using RecordFileChooser = std::function<QString(const QString& proposedPath, const QString& filter)>;

// The notice to show: the saved path, the reason it failed, or (without
// anything to save) that there is nothing; empty when the user cancelled.
QString saveRecordAs(const TKXCCQiPu& record, const QString& recordsFolder, const RecordFileChooser& choose,
                     const platform::LanguageTexts& texts);

}  // namespace cchess
