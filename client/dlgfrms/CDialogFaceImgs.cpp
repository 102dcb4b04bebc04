#include "CDialogFaceImgs.h"

#include <QKeyEvent>
#include <QListWidget>

#include "client/model/CKXGoUtils.h"

TDialogFaceImgs::TDialogFaceImgs(const QString& programFolder, const QStringList& faceNames,
                                 const QList<int>& faceCounts, const QFont& listFont, QWidget* parent)
    : TKPopupWndBase(parent),
      LstBox_ImgTypes(new QListWidget(this)),
      WB_Faces(new WebPane(this)),
      img_dir(programFolder + QStringLiteral("other/faces/")),
      faceCounts_(faceCounts) {
    setFixedWidth(320);
    setMinimumHeight(176);
    setMaximumHeight(180);
    resize(320, 176);
    LstBox_ImgTypes->setObjectName(QStringLiteral("LstBox_ImgTypes"));
    LstBox_ImgTypes->setFont(listFont);
    LstBox_ImgTypes->setGeometry(0, 0, 320 - 209, 176);
    WB_Faces->setGeometry(320 - 209, 0, 209, 176);
    WB_Faces->setContextMenuPolicy(Qt::NoContextMenu);
    WB_Faces->installEventFilter(this);
    LstBox_ImgTypes->addItems(faceNames);
    // The item height of the list's design font (height 14, plus 5), whatever font it shows.
    for (int i = 0; i < LstBox_ImgTypes->count(); ++i)
        LstBox_ImgTypes->item(i)->setSizeHint(QSize(LstBox_ImgTypes->width() - 4, 19));
    connect(LstBox_ImgTypes, &QListWidget::itemClicked, this, &TDialogFaceImgs::LstBox_ImgTypesClick);
    connect(WB_Faces, &WebPane::documentComplete, this, [this] {
        WB_Faces->setOnclick(QStringLiteral("hd_event"),
                             Hook_WBFaces.HookEventHandler([this](TDHTMLEvent*) { Hook_WBFaceEvent(); }));
    });
    if (LstBox_ImgTypes->count() > 0) {
        LstBox_ImgTypes->setCurrentRow(0);
        ori_index = 0;
        showGroup(0);
    }
}

int TDialogFaceImgs::to_Show(QWidget* wnd) { return ShowModalAt(wnd, 0, 0, false); }

void TDialogFaceImgs::showGroup(int g) {
    const int count = g >= 0 && g < faceCounts_.size() ? faceCounts_[g] : 0;
    WB_Faces->loadPage(TKXGoUtils::get_HtmlPageFacesString(img_dir, count, 1100 + 100 * g, 4, 6));
}

void TDialogFaceImgs::LstBox_ImgTypesClick() {
    const int row = LstBox_ImgTypes->currentRow();
    if (row < 0 || row == ori_index) return;
    ori_index = row;
    showGroup(row);
}

void TDialogFaceImgs::Hook_WBFaceEvent() {
    const auto value = WB_Faces->value(QStringLiteral("hd_pmt"));
    if (!value) return;
    sel_img = *value;
    done(1);
}

bool TDialogFaceImgs::eventFilter(QObject* watched, QEvent* event) {
    // No reload key in the picture page.
    if (watched == WB_Faces && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5)
        return true;
    return TKPopupWndBase::eventFilter(watched, event);
}
