#include "TKXGoRecordPane.h"

#include "TKXGoRecordRoomHost.h"

#include "client/controls/WebPane.h"
#include "client/model/CKXGoUtils.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <QMenu>

TKXGoRecordPane::TKXGoRecordPane(WebPane& pane, TKXGoRecordRoomHost& host, const platform::LanguageTexts& lang,
                                 qint32 roomNumber, DiagramLookup lookup)
    : QObject(&pane), pane_(pane), host_(host), lang_(lang), roomNumber_(roomNumber), lookup_(std::move(lookup)) {
    pane.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&pane, &WebPane::documentComplete, this, [this] { hook(); });
    connect(&pane, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { popupMenu(at); });
}

void TKXGoRecordPane::showBlank() { pane_.loadPage(TKXGoUtils::get_HtmlPageString()); }

void TKXGoRecordPane::hook() {
    pane_.setOnclick(QStringLiteral("hd_scdgevent"), [this] { diagramClicked(); });
    pane_.setOnclick(QStringLiteral("hd_cmrmevent"), [this] { roomClicked(); });
    pane_.setBodyFontFamily(host_.webFontFamily());
}

void TKXGoRecordPane::diagramClicked() {
    const QString id = pane_.value(QStringLiteral("hd_scdgmpt")).value_or(QString());
    const TKXOrvanSmcDgm* dgm = lookup_ ? lookup_(id) : nullptr;
    if (dgm && !dgm->sdgm_qpinfo.isEmpty()) host_.toShowStudyDlg_Go(*dgm, roomNumber_, true);
}

void TKXGoRecordPane::roomClicked() {
    bool ok = false;
    const qint32 rmid = pane_.value(QStringLiteral("hd_cmrm")).value_or(QString()).toInt(&ok);
    if (ok) host_.dotrs_AppComInRoom(rmid);
}

void TKXGoRecordPane::popupMenu(const QPoint& at) {
    QMenu menu(&pane_);
    menu.setObjectName(QStringLiteral("PopMenu_WBOpe"));
    const std::pair<const char*, const char*> items[] = {
        {"MENU_INCFTSIZE", "inc_ftsize"}, {"MENU_DECFTSIZE", "dec_ftsize"}, {"MENU_DFTFTSIZE", "dft_ftsize"}};
    for (const auto& [key, element] : items) {
        const QString id = QLatin1String(element);
        menu.addAction(lang_.text(QLatin1String(key)), this, [this, id] { pane_.click(id); });
    }
    menu.exec(pane_.mapToGlobal(at));
}
