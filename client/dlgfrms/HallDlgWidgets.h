#pragma once

#include "client/controls/CKXPlainLabel.h"

#include <initializer_list>
#include <QLineEdit>
#include <QTextEdit>

#include "client/model/CKXGoUtils.h"
#include "client/controls/VclTypes.h"

class QWidget;
class TKXImgGdiBitBtn;
class TXPanelSkinForm;
struct TKXUiContext;

// A caption label that reports clicks.
class TKXClickLabel : public TKXPlainLabel {
    Q_OBJECT
public:
    explicit TKXClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A plain-text edit of several lines with a limit on the characters typed;
// lines added by the program are not cut.
class TKXLinesEdit : public QTextEdit, public TKXLinesControl {
    Q_OBJECT
public:
    explicit TKXLinesEdit(QWidget* parent = nullptr);

    void setMaxLength(int chars) { maxLength_ = chars; }
    int maxLength() const { return maxLength_; }

    QStringList lines() const override;
    void clearLines() override { clear(); }
    void addLine(const QString& line) override;
    void scrollToBottom() override;

private:
    void enforceLimit();
    int maxLength_ = 0;  // 0: no limit on typing
    bool adding_ = false;
    QString accepted_;  // the text before the last change
};

// A one-line edit that regroups a money amount while it is typed.
class TKXMoneyEdit : public QLineEdit, public TKXAmountEdit {
    Q_OBJECT
public:
    explicit TKXMoneyEdit(QWidget* parent = nullptr);

    QString text() const override { return QLineEdit::text(); }
    void setText(const QString& text) override { QLineEdit::setText(text); }
    void moveCaretToEnd() override { end(false); }
};

namespace halldlg {

// A widget of the given class, parent and object name.
template <class W>
W* make(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The skinned dialogs' common set-up: object name, a fixed client area,
// no maximise icon (nor minimise unless asked), the dialog font.
void setUpDialog(TXPanelSkinForm& dlg, const char* name, QSize client, const QFont& font, bool withMinIcon);

// A plain-text label with its object name and caption.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption);
TKXClickLabel* makeClickLabel(QWidget* parent, const char* name, const QString& caption);
// A skinned push button (light B skin) with its object name and caption.
TKXImgGdiBitBtn* makeButton(QWidget* parent, const char* name, const QString& caption, const TKXUiContext& ctx);
// An edit that takes at most maxDigits decimal digits (0: any number);
// withCommas also lets the thousands separators of a money amount through.
void setDigitsOnly(QLineEdit* edit, int maxDigits = 0, bool withCommas = false);

// Bold red while an option is on, plain black while it is off.
void setOptionLabelState(QLabel* label, bool on);
// The label's font and colour.
void setLabelStyle(QLabel* label, const QFont& font, bool bold, const QColor& color);

// Shows, hides, enables or disables several controls at once.
void setShown(std::initializer_list<QWidget*> widgets, bool on);
void setEnabled(std::initializer_list<QWidget*> widgets, bool on);

inline const QColor kMaroon(128, 0, 0);
inline const QColor kBlue(0, 0, 255);

}  // namespace halldlg
