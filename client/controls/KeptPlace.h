#pragma once

// A widget that comes and goes keeps its place in its layout, so that
// nothing around it jumps when it shows or hides.

#include <QSizePolicy>
#include <QWidget>

#include <initializer_list>

inline void keepPlaceWhenHidden(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}
