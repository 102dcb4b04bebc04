#pragma once

// What the record viewing room and the lesson replay room reach of the
// main window beyond the frame host.

#include "client/controls/TKXRecordPane.h"

#include <QString>

class TKXOrvanSmcDgm;
struct TKXUiContext;

class TKXGoRecordRoomHost {
public:
    virtual ~TKXGoRecordRoomHost() = default;
    virtual const TKXUiContext& uiContext() const = 0;
    // The study dialog on a record text (at a move) or on a diagram.
    virtual void toShowStudyDlg_Go(const QString& sgfstr, qint32 rmid, bool cansdgm, qint32 jumpstidx) = 0;
    virtual void toShowStudyDlg_Go(const TKXOrvanSmcDgm& sdgobj, qint32 rmid, bool cansdgm) = 0;
    virtual void toggleFullScreen() = 0;
    virtual void refreshCaption() = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    // The program font when pages are to use it, else empty.
    virtual QString webFontFamily() const = 0;
};

// The record pane's links as a Go record room of number rmid follows them.
inline TKXRecordPane::Actions goPaneActions(TKXGoRecordRoomHost& host, qint32 rmid) {
    return {[&host, rmid](const TKXOrvanSmcDgm& dgm) { host.toShowStudyDlg_Go(dgm, rmid, true); },
            [&host](qint32 room) { host.dotrs_AppComInRoom(room); }, [&host] { return host.webFontFamily(); }};
}
