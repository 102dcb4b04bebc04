#include "TKXBoardEdgeButtons.h"

#include "client/controls/CKXGoDrawUtil.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/TKXUiContext.h"
#include "platform/LanguageTexts.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace boardedge {

namespace {

constexpr int kSmallButton = 18;
constexpr int kEdge = 20;
constexpr int kPictureInset = 4;

// Calls back whenever a panel is shown or hidden.
class BoardEdgePanelWatch final : public QObject {
public:
    BoardEdgePanelWatch(QWidget& panel, std::function<void(bool)> changed)
        : QObject(&panel), changed_(std::move(changed)) {
        panel.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            changed_(!static_cast<QWidget*>(watched)->isHidden());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> changed_;
};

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

QPushButton* makeToolsButton(QWidget& parent, QWidget& panel, const platform::LanguageTexts& lang,
                             const QList<QImage>& pictures) {
    QPushButton* button = makeBoardButton(parent, "Btn_ShowTools", QString(), QString());
    QObject::connect(button, &QPushButton::clicked, &panel, [&panel] { panel.setVisible(!panel.isVisible()); });
    followToolsPanel(*button, panel, pictures, lang);
    return button;
}

bool showPicture(QPushButton& button, const QList<QImage>& pictures, int index) {
    if (index < 0 || index >= pictures.size() || pictures.at(index).isNull()) return false;
    const int side = std::max(1, std::min(button.width(), button.height()) - kPictureInset);
    button.setText(QString());
    button.setIcon(QPixmap::fromImage(pictures.at(index)));
    button.setIconSize(QSize(side, side));
    return true;
}

namespace {

// Calls show with whether the panel shows now and whenever that changes,
// together with the hint the button takes then.
template <class Button>
void followPanel(Button& button, QWidget& panel, const platform::LanguageTexts& lang,
                 std::function<void(Button&, bool)> show) {
    const QString hideHint = lang.text(QStringLiteral("HINT_HIDETOOLBAR"));
    const QString showHint = lang.text(QStringLiteral("HINT_SHOWTOOLBAR"));
    const auto follow = [target = QPointer<Button>(&button), show, hideHint, showHint](bool shown) {
        if (!target) return;
        show(*target, shown);
        target->setToolTip(shown ? hideHint : showHint);
    };
    follow(!panel.isHidden());
    new BoardEdgePanelWatch(panel, follow);
}

const QString& toolsSymbol(bool shown) {
    static const QString down = QStringLiteral("▾"), up = QStringLiteral("▴");
    return shown ? down : up;
}

}  // namespace

void followToolsPanel(QPushButton& button, QWidget& panel, const QList<QImage>& pictures,
                      const platform::LanguageTexts& lang) {
    followPanel<QPushButton>(button, panel, lang, [pictures](QPushButton& b, bool shown) {
        if (!showPicture(b, pictures, shown ? kToolsShownPicture : kToolsHiddenPicture)) b.setText(toolsSymbol(shown));
    });
}

TKXImgGdiBitBtn* makeSkinnedButton(QWidget& parent, const char* name, const QString& hint, const TKXSkinPictures& skin,
                                   SmallSkin kind, const KXFont& font, SmallLook look) {
    auto* b = new TKXImgGdiBitBtn(&parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setFixedSize(kSmallButton, kSmallButton);
    if (kind == SmallSkin::A)
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnA(b, skin, font, false);
    else
        TKXGoDrawUtil::set_GdiBtnSkin_SmBtnB(b, skin, font, false);
    setSmallLook(*b, look);
    return b;
}

void setSmallLook(TKXImgGdiBitBtn& button, SmallLook look) {
    if (look == SmallLook::Plain) return;
    button.set_DrawBoard(false);
    button.set_OnlyBdInHot(true);
    button.set_HotTransParent(look == SmallLook::BorderWhenHot);
}

namespace {

// A picture larger than the button's inside is scaled down to it: the button
// draws its icon at its own size and would cut it at the right and bottom.
QImage fitted(const QImage& picture, const QWidget& button) {
    const int side = std::max(1, std::min(button.width(), button.height()) - kPictureInset);
    if (picture.isNull() || (picture.width() <= side && picture.height() <= side)) return picture;
    return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

bool showPicture(TKXImgGdiBitBtn& button, const QList<QImage>& pictures, const QList<QImage>& disabled, int index) {
    if (index < 0 || index >= pictures.size() || index >= disabled.size()) return false;
    if (!TKXGoDrawUtil::set_IconBlock(&button, fitted(pictures.at(index), button), fitted(disabled.at(index), button),
                                      blGlyphTop))
        return false;
    button.setCaption(QString());
    return true;
}

void followToolsPanel(TKXImgGdiBitBtn& button, QWidget& panel, const TKXSkinPictures& skin,
                      const platform::LanguageTexts& lang) {
    const QList<QImage> normal = skin.NormToolsBtnList, disabled = skin.NormToolsBtnAList;
    followPanel<TKXImgGdiBitBtn>(button, panel, lang, [normal, disabled](TKXImgGdiBitBtn& b, bool shown) {
        const int picture = shown ? kToolsShownPicture : kToolsHiddenPicture;
        if (!showPicture(b, normal, disabled, picture)) b.setCaption(toolsSymbol(shown));
    });
}

TKXImgGdiBitBtn* makeToolsButton(QWidget& parent, QWidget& panel, const platform::LanguageTexts& lang,
                                 const TKXSkinPictures& skin, SmallSkin kind, const KXFont& font, SmallLook look) {
    TKXImgGdiBitBtn* button = makeSkinnedButton(parent, "Btn_ShowTools", QString(), skin, kind, font, look);
    QObject::connect(button, &TKXImgGdiBitBtn::OnClick, &panel, [&panel] { panel.setVisible(!panel.isVisible()); });
    followToolsPanel(*button, panel, skin, lang);
    return button;
}

void placeBoardButtons(QWidget& showCod, QWidget& fullScreen, const QWidget& panel, int rise) {
    const int x = panel.width() - kEdge;
    fullScreen.move(x, 3);
    showCod.move(x, panel.height() - rise);
    fullScreen.raise();
    showCod.raise();
}

void BoardButtons::place(const QWidget& panel, int rise) const {
    placeBoardButtons(*showCod, *fullScreen, panel, rise);
}

}  // namespace boardedge
