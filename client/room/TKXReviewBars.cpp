#include "TKXReviewBars.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace reviewbars {

QPushButton* crt_Button(QWidget* bar, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, bar);
    b->setObjectName(QLatin1String(name));
    b->setEnabled(false);
    return b;
}

Steps crt_Steps(QWidget* bar, QPushButton*& start, QPushButton*& pres, QPushButton*& next, QPushButton*& end) {
    start = crt_Button(bar, "SBtn_goStart", QStringLiteral("|◀"));
    pres = crt_Button(bar, "SBtn_goPres", QStringLiteral("◀"));
    next = crt_Button(bar, "SBtn_goNext", QStringLiteral("▶"));
    end = crt_Button(bar, "SBtn_goEnd", QStringLiteral("▶|"));
    return {start, pres, next, end};
}

void connect_Steps(const Steps& steps, QObject* context, std::function<void()> start, std::function<void()> pres,
                   std::function<void()> next, std::function<void()> end) {
    QObject::connect(steps.start, &QPushButton::clicked, context, std::move(start));
    QObject::connect(steps.pres, &QPushButton::clicked, context, std::move(pres));
    QObject::connect(steps.next, &QPushButton::clicked, context, std::move(next));
    QObject::connect(steps.end, &QPushButton::clicked, context, std::move(end));
}

void lay_Bar(QWidget* bar, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : buttons) row->addWidget(b);
}

void lay_Bars(QWidget* base, QWidget* first, QWidget* second) {
    auto* bars = new QHBoxLayout(base);
    bars->setContentsMargins(2, 2, 2, 2);
    bars->addStretch(1);
    bars->addWidget(first);
    bars->addWidget(second);
    bars->addStretch(1);
}

}  // namespace reviewbars
