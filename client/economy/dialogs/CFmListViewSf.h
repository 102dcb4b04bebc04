#pragma once

// A list drawn over the dialog's background: the frame tints the
// background in its drawing manner and the list's rows lie on alternating
// light colours.

#include <QColor>
#include <QWidget>

#include <initializer_list>

class QTreeWidget;

// A list column: caption and width in pixels; width 0 takes what the
// other columns leave.
struct TKXListColumn {
    QString caption;
    int width = 0;
};

class TFmListViewSf final : public QWidget {
    Q_OBJECT
public:
    // The list LstVw_Ctrl with the columns.
    TFmListViewSf(std::initializer_list<TKXListColumn> columns, QWidget* parent);

    // Light (true) or dark tint of the background.
    void do_SetDraw_DkLgt(bool islight);
    // The list 3 pixels inside the frame.
    void do_RelignAll();

    // A list of centred columns without tree marks or selection, for a frame's rows.
    static QTreeWidget* makeList(QWidget* parent, const char* name, std::initializer_list<TKXListColumn> columns);
    // Odd rows (1, 3, ...) and even rows take their colours.
    static void colourRows(QTreeWidget& list);
    static QColor rowColour(int row);

    QTreeWidget* LstVw_Ctrl = nullptr;
    int dw_mark = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The tint of a frame's background by its drawing manner (0 plain, 1 light, 2 dark).
QColor betFrameTint(int dwmark);
