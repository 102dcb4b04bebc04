/*
 * Turns a save request into the one text to show afterwards. The record is checked for content,
 * the chooser callback settles the path and the record writes itself; an empty path coming back
 * marks failure and puts the error text in the notice.
 */
#include "TKXCCRecordSave.h"

#include "CKXCCQiPu.h"

#include "platform/LanguageTexts.h"

#include <QDir>

namespace cchess {

QString saveRecordAs(const TKXCCQiPu& record, const QString& recordsFolder, const RecordFileChooser& choose,
                     const platform::LanguageTexts& texts) {
    if (!record.hasContentToSave()) return texts.text(QStringLiteral("ERR_NOSGFINFOTOSAVE"));
    const QString proposed = QDir(recordsFolder).filePath(record.proposedFileName());
    const QString chosen = choose(proposed, texts.text(QStringLiteral("MSG_SGFFILE")) + QStringLiteral(" (*.ccf)"));
    if (chosen.isEmpty()) return {};
    QString error;
    const QString path = record.saveToChosenFile(chosen, &error);
    return platform::fillPlaceholders(
        texts.text(path.isEmpty() ? QStringLiteral("CCQP_SAVEFAIL") : QStringLiteral("CCQP_SAVED")),
        {path.isEmpty() ? error : QDir::toNativeSeparators(path)});
}

}  // namespace cchess
