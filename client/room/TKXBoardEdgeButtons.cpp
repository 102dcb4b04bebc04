#include "TKXBoardEdgeButtons.h"

#include "platform/LanguageTexts.h"

#include <QPushButton>

namespace boardedge {

namespace {

constexpr int kSmallButton = 18;
constexpr int kEdge = 20;

}  // namespace

QPushButton* makeBoardButton(QWidget& panel, const char* name, const QString& symbol, const QString& hint) {
    auto* b = new QPushButton(symbol, &panel);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setFixedSize(kSmallButton, kSmallButton);
    b->setFlat(true);
    return b;
}

BoardButtons makeBoardButtons(QWidget& panel, const platform::LanguageTexts& lang) {
    return {
        makeBoardButton(panel, "Btn_ShowCodP", QStringLiteral("#"), lang.text(QStringLiteral("HINT_BOARDCOD"))),
        makeBoardButton(panel, "Btn_FullScreenP", QStringLiteral("□"), lang.text(QStringLiteral("CAP_FULLSCREEN")))};
}

QPushButton* makeToolsButton(QWidget& parent, QWidget& panel, const platform::LanguageTexts& lang) {
    const auto hint = [&lang](bool shown) {
        return lang.text(shown ? QStringLiteral("HINT_HIDETOOLBAR") : QStringLiteral("HINT_SHOWTOOLBAR"));
    };
    QPushButton* button = makeBoardButton(parent, "Btn_ShowTools", QStringLiteral("▾"), hint(true));
    QObject::connect(button, &QPushButton::clicked, &panel, [&panel, button, hint] {
        const bool show = !panel.isVisible();
        panel.setVisible(show);
        button->setText(show ? QStringLiteral("▾") : QStringLiteral("▴"));
        button->setToolTip(hint(show));
    });
    return button;
}

void BoardButtons::place(const QWidget& panel, int rise) const {
    const int x = panel.width() - kEdge;
    fullScreen->move(x, 3);
    showCod->move(x, panel.height() - rise);
    fullScreen->raise();
    showCod->raise();
}

}  // namespace boardedge
