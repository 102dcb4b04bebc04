// The main window's side of the record maker room: the room on its tab, its
// file dialogs and the shared server record dialog.

#include "CZKMForm.h"
#include "CZKMFormGoGame.h"
#include "CZKMFormGoRecords.h"
#include "CZKMFormRooms.h"

#include "client/res/CKXGoResourceMIX.h"
#include "platform/LanguageTexts.h"

#include <QFileDialog>

namespace {

// "Caption(*.ext)|*.ext;*.ext2|..." as a file dialog's filter.
QString dialogFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        const QString& caption = parts[k];
        const qsizetype paren = caption.indexOf(u'(');
        const QString name = (paren < 0 ? caption : caption.left(paren)).trimmed();
        out << name + QStringLiteral(" (") + parts[k + 1].split(u';', Qt::SkipEmptyParts).join(u' ') + u')';
    }
    return out.join(QStringLiteral(";;"));
}

}  // namespace

std::unique_ptr<TKXGoFrameInterface> TZKMFormGoRecords::crt_SGFMakerRoom() {
    auto room =
        std::make_unique<TFrameSGFMaker>(form_.roomHost(), *this, form_.playRoomHost().resourceMix(), showServices());
    router_.setMakerRoom(room.get());
    return room;
}

QString TZKMFormGoRecords::chooseSaveFile(const QString& folder, const QString& filter) {
    return QFileDialog::getSaveFileName(&form_, QString(), folder, dialogFilters(filter));
}

QStringList TZKMFormGoRecords::chooseOpenFiles(const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileNames(&form_, text("CAP_SGFUTOPEN"), folder, dialogFilters(filter));
}

// The record maker asks for own, others' and relayed records, no broadcasts.
void TZKMFormGoRecords::openServRecords(qint32 rmid) {
    servSgfDialog().set_ServQPAll(false);
    opendlg_ServSGF(rmid);
}
