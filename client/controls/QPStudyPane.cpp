/*
 * Fills the memo of a study window and sends its study out as a diagram. A diagram's note travels
 * with CR LF line ends and is turned back for display. Sending passes through post_StudyDiagram,
 * which completes the diagram, and then post_Diagram, which checks the destination and calls the
 * matching sender.
 */
#include "QPStudyPane.h"

#include "client/model/TKXOrvanSmcDgm.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace qpstudy {

void add_GameInfo(QPlainTextEdit& memo, const QStringList& lines) {
    if (lines.isEmpty()) return;
    memo.appendPlainText(QStringLiteral("----------"));
    for (const QString& line : lines) memo.appendPlainText(line);
}

void show_StepNote(QPlainTextEdit& memo, const QString& note) {
    if (note.isEmpty()) return;
    for (const QString& line :
         {QStringLiteral(" "), QStringLiteral(" =============="), note, QStringLiteral(" ==============")})
        memo.appendPlainText(line);
}

QString diagramNote(const QPlainTextEdit& memo) { return memo.toPlainText().split(u'\n').join(QStringLiteral("\r\n")); }

void show_DiagramNote(QPlainTextEdit& memo, const QString& note) {
    // Copied because replace changes the string in place.
    QString lines = note;
    memo.setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

DiagramMenu DiagramMenu::create(QWidget* parent, const QString& roomText, const QString& hallText,
                                const QString& groupText, const std::function<void()>& onRoom,
                                const std::function<void()>& onHall, const std::function<void()>& onGroup) {
    DiagramMenu m;
    m.menu = new QMenu(parent);
    m.menu->setObjectName(QStringLiteral("PopMnu_SdDgm"));
    m.toRoom = m.menu->addAction(roomText);
    m.toRoom->setObjectName(QStringLiteral("PMenu_ToRoom"));
    m.menu->addSeparator()->setObjectName(QStringLiteral("PMn_Sp1"));
    m.toHall = m.menu->addAction(hallText);
    m.toHall->setObjectName(QStringLiteral("PMenu_ToHall"));
    m.menu->addSeparator()->setObjectName(QStringLiteral("PMn_Sp2"));
    m.toGroup = m.menu->addAction(groupText);
    m.toGroup->setObjectName(QStringLiteral("PMenu_ToGroup"));
    // The callbacks are captured by value, since the references end with this call. With parent as
    // context, the connections go when it is destroyed.
    QObject::connect(m.toRoom, &QAction::triggered, parent, [onRoom] { onRoom(); });
    QObject::connect(m.toHall, &QAction::triggered, parent, [onHall] { onHall(); });
    QObject::connect(m.toGroup, &QAction::triggered, parent, [onGroup] { onGroup(); });
    return m;
}

// The hall entry is left as it is; group 400 enables the group entry, 399 does not.
void DiagramMenu::enable(bool roomOpen, qint32 ownGroup) const {
    toRoom->setEnabled(roomOpen);
    toGroup->setEnabled(ownGroup >= kFirstGroup);
}

void DiagramMenu::popup(const QWidget& button) const { menu->popup(button.mapToGlobal(QPoint(0, button.height()))); }

// The flag decides how dest is read: 5 is a valid room, but without toRoom it is refused. True
// means only that a sender was called.
bool post_Diagram(const DiagramSenders& senders, qint32 dest, bool toRoom, const TKXOrvanSmcDgm& dgm) {
    if (toRoom) {
        if (dest <= 0 || !senders.toRoom) return false;
        senders.toRoom(dest, dgm);
        return true;
    }
    if ((dest != -1 && dest < kFirstGroup) || !senders.toHallOrGroup) return false;
    senders.toHallOrGroup(dest, dgm);
    return true;
}

bool post_StudyDiagram(const DiagramSenders& senders, TKXOrvanSmcDgm* dgm, const QPlainTextEdit& noteMemo,
                       qint32 chessType, qint32 dest, bool toRoom) {
    if (!dgm) return false;
    // Note and type are written into the caller's diagram before the destination is checked, so
    // they stay there even when nothing is sent.
    dgm->sdgm_note = diagramNote(noteMemo);
    dgm->sdgm_chstype = chessType;
    return post_Diagram(senders, dest, toRoom, *dgm);
}

}  // namespace qpstudy
