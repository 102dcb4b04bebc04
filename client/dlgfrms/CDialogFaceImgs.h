#pragma once

#include "client/controls/CKXWebBSUtil.h"
#include "PopupWndBase.h"

class QListWidget;

// The face-picture picker: picture groups on the left, a page with the
// pictures of the chosen group on the right; a click closes it with result
// 1 and the picture's number in sel_img.
class TDialogFaceImgs : public TKPopupWndBase {
    Q_OBJECT
public:
    // faceNames/faceCounts: the groups of the resource mixer; programFolder ends with "/".
    TDialogFaceImgs(const QString& programFolder, const QStringList& faceNames, const QList<int>& faceCounts,
                    const QFont& listFont, QWidget* parent = nullptr);

    int to_Show(QWidget* wnd);
    void showGroup(int g);
    void LstBox_ImgTypesClick();
    void Hook_WBFaceEvent();

    QString sel_img;
    int ori_index = -1;
    QListWidget* LstBox_ImgTypes;
    WebPane* WB_Faces;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString img_dir;
    QList<int> faceCounts_;
    TDHTMLEvent Hook_WBFaces;
};
