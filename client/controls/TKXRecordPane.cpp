/*
 * Connects links in the page to actions of the room. A link's script stores an id in one page
 * element and clicks another, whose sink set here reads the id back and calls the action. Loading
 * a page discards the sinks, so hook() sets them again after each documentComplete. The object is
 * a child of the pane and is destroyed with it.
 */
#include "TKXRecordPane.h"

#include "WebPane.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/TKXOrvanSmcDgm.h"
#include "platform/LanguageTexts.h"

#include <QMenu>

TKXRecordPane::TKXRecordPane(WebPane& pane, const platform::LanguageTexts& lang, DiagramLookup lookup, Actions actions)
    : QObject(&pane), pane_(pane), lang_(lang), lookup_(std::move(lookup)), actions_(std::move(actions)) {
    pane.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&pane, &WebPane::documentComplete, this, [this] { hook(); });
    connect(&pane, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { popupMenu(at); });
}

void TKXRecordPane::showBlank() { pane_.loadPage(TKXGoUtils::get_HtmlPageString()); }

void TKXRecordPane::hook() {
    // On a page without the named element setOnclick merely returns false, so pages lacking these
    // links need no special case.
    pane_.setOnclick(QStringLiteral("hd_scdgevent"), [this] { diagramClicked(); });
    pane_.setOnclick(QStringLiteral("hd_cmrmevent"), [this] { roomClicked(); });
    pane_.setBodyFontFamily(actions_.fontFamily ? actions_.fontFamily() : QString());
}

void TKXRecordPane::diagramClicked() {
    const QString id = pane_.value(QStringLiteral("hd_scdgmpt")).value_or(QString());
    const TKXOrvanSmcDgm* dgm = lookup_ ? lookup_(id) : nullptr;
    if (dgm && !dgm->sdgm_qpinfo.isEmpty() && actions_.openDiagram) actions_.openDiagram(*dgm);
}

void TKXRecordPane::roomClicked() {
    bool ok = false;
    // A missing or empty value leaves ok false, so it is not taken for room 0.
    const qint32 rmid = pane_.value(QStringLiteral("hd_cmrm")).value_or(QString()).toInt(&ok);
    if (ok && actions_.enterRoom) actions_.enterRoom(rmid);
}

void TKXRecordPane::popupMenu(const QPoint& at) {
    QMenu menu(&pane_);
    menu.setObjectName(QStringLiteral("PopMenu_WBOpe"));
    const std::pair<const char*, const char*> items[] = {
        {"MENU_INCFTSIZE", "inc_ftsize"}, {"MENU_DECFTSIZE", "dec_ftsize"}, {"MENU_DFTFTSIZE", "dft_ftsize"}};
    for (const auto& [key, element] : items) {
        const QString id = QLatin1String(element);
        // The font step is left to the page's own element; if the page has none, the click does
        // nothing.
        menu.addAction(lang_.text(QLatin1String(key)), this, [this, id] { pane_.click(id); });
    }
    menu.exec(pane_.mapToGlobal(at));
}
