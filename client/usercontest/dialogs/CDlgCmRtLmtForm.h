#pragma once

// What the registration-limit dialogs share: their layout values, colours,
// the set-up of the form and of its lists and buttons.

#include "client/dlgfrms/CXPanelSkinForm.h"

#include <QColor>

#include <initializer_list>
#include <utility>

class ImageControl;
class QTreeWidget;
class TKXImgGdiBitBtn;
class TKXWrdLabel;

namespace cmrtlmt {

constexpr int kMargin = 14;
constexpr int kButtonW = 96;
constexpr int kButtonH = 30;
constexpr QColor kBlue{0, 0, 255};
constexpr QColor kMaroon{128, 0, 0};
constexpr quint32 kMaroonBgr = 0x000080;

void nameAll(std::initializer_list<std::pair<QObject*, const char*>> names);
// A list with the empty first column the lists of these dialogs start with.
void iniList(QTreeWidget& list, const QStringList& captions, int width);
// Size, skin, title and the background image under every control.
void setUpForm(TXPanelSkinForm& form, ImageControl& bk, const TKXUiContext& ctx, const char* title, QSize size);
void skinButton(TKXImgGdiBitBtn* btn, const TKXUiContext& ctx, const QString& caption);
// The wrapping note in the large bold font, maroon.
void iniNote(TKXWrdLabel& note, const TKXUiContext& ctx, QRect rect);

}  // namespace cmrtlmt
