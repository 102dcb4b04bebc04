#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QWidget;

namespace controlstest {

// Renders a widget (shown offscreen) and writes it as PNG under the build
// tree's screenshots folder for a person to look at; returns the image.
QImage screenshot(QWidget& widget, const QString& name);

// A picture of one colour, as skins and icons for the tests.
QImage solidImage(int w, int h, const QColor& color);

// True when two colours differ by at most tol in every channel.
bool near(QColor a, QColor b, int tol = 8);

}  // namespace controlstest

#include "TKXUiContext.h"

namespace controlstest {

// A context with generated pictures and the given texts: skin and button
// pictures are solid colours, icon lists hold 16 small squares.
TKXUiContext makeContext(const platform::LanguageTexts& lang);

}  // namespace controlstest
