#pragma once

// A child widget of a form made with its object name, by which tests and
// the form's own lookups find it.

#include <QLatin1String>
#include <QWidget>

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
