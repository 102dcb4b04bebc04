#pragma once

// The server record list of a chess teacher's school room as the list
// answers reach it, the same in both chess games: its controls work again
// with every answer; a page is shown for a room that is open, and a chosen
// record goes to the teacher's board.

#include "CZKMForm.h"
#include "client/dlgfrms/DialogAccess.h"

namespace chsscllists {

// Shown centred for the room; nothing while it shows.
template <class Dlg>
void open(TZKMForm& form, Dlg& dlg, qint32 rmid) {
    if (dlg.isVisible()) return;
    dlg.set_RoomID(rmid);
    form.dialogs().showDlg_InCenter(dlg);
}

// A page, added through add, while its room is open.
template <class Dlg, class Add>
void showPage(TZKMForm& form, Dlg& dlg, qint32 rmid, bool roomOpen, const Add& add) {
    dlg.set_OpeCtrlEnable(true);
    if (!roomOpen) return;
    dlg.set_RoomID(rmid);
    add(dlg);
    if (!dlg.isVisible()) form.dialogs().showDlg_InCenter(dlg);
}

// A relayed or broadcast page for a room that is open.
template <class Dlg, class List>
void showGames(TZKMForm& form, Dlg& dlg, bool broadcast, qint32 rmid, const List& list) {
    int tbindex = -1;
    showPage(form, dlg, rmid, form.get_RoomFrame(rmid, tbindex) != nullptr, [&](Dlg& d) {
        if (broadcast)
            d.add_BocQPListInfo(list);
        else
            d.add_VRGmQPListInfo(list);
    });
}

// A record for the teacher's room (null when it is not open): the list
// hides; a relayed or broadcast record (own false) only while the room is
// open.
template <class Dlg, class Room>
void toRoom(Dlg& dlg, Room* room, bool own, const QString& qpinfo) {
    if (!own && !room) return;
    dlg.set_OpeCtrlEnable(true);
    dlg.hide();
    if (room) room->NtRc_SvSingQP(qpinfo);
}

}  // namespace chsscllists
