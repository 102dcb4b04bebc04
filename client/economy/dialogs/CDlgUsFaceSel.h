#pragma once

// The face picker: a page of selectable faces. Clicking a face stores its
// id in the page's hidden input "hd_pmt" and clicks "hd_event", which
// takes the id and ends the picker with OK.

#include "client/dlgfrms/PopupWndBase.h"

class QFrame;
class WebPane;

class TDlgUsFaceSel final : public TKPopupWndBase {
    Q_OBJECT
public:
    // page: the face-selection page of the resource mixer.
    explicit TDlgUsFaceSel(QString page, QWidget* parent = nullptr);

    // Shows the picker modally beside ctrl; the modal result.
    int to_Show(QWidget* ctrl);
    // Runs a picker centred on the screen of window, on top; the chosen face
    // id, empty when none was chosen.
    static QString choose(const QString& page, const QWidget* window);
    void to_IniWebHtml();

    QFrame* Panel1;
    WebPane* WBS_UsFaceSel;
    QString sel_img;

private:
    void documentComplete();
    void faceClicked();

    QString page_;
};
