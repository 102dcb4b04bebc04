#pragma once

#include <QLabel>

// The client's label: its text is shown as the characters it holds, never
// read as markup, since names and notes come from the server or other users.
// A label built from escaped markup on purpose calls setTextFormat(Qt::RichText).
class TKXPlainLabel : public QLabel {
public:
    explicit TKXPlainLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    explicit TKXPlainLabel(const QString& text, QWidget* parent = nullptr) : TKXPlainLabel(parent) { setText(text); }
};
