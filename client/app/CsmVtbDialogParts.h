#pragma once

// What the pairing dialogs of user-created contests share: the frame with
// its light ground, and the OK and Cancel buttons at the bottom right
// (Cancel closes with result 2).

#include <QColor>
#include <QSize>
#include <QStringList>

class QDialog;
class QLabel;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class TKXImgGdiBitBtn;
class TXPanelSkinForm;
struct TKXUiContext;

// The dialog's size, font, skin and title; ground is the light panel the
// controls stand on, the answer its column layout.
QVBoxLayout* setUpPairingDialog(TXPanelSkinForm& dlg, const char* name, QSize size, const TKXUiContext& ctx,
                                QWidget*& ground);

void addPairingButtons(QDialog& dlg, QWidget* ground, QVBoxLayout* column, const TKXUiContext& ctx,
                       TKXImgGdiBitBtn*& ok, TKXImgGdiBitBtn*& cancel);

// A list of whole-row selection with the given column captions.
QTreeWidget* pairingList(QWidget* parent, const char* name, const QStringList& captions);

// An order of appearance: a mark column, the number under numberCaption
// and the entrant.
QTreeWidget* orderList(QWidget* parent, const QString& name, const QString& numberCaption, const TKXUiContext& ctx);

// One side of an order-building dialog: its caption, its unplaced entrants
// and the two arrows under them (disabled); the dialog adds its order lists
// to the column's layout.
struct TCsmOrderColumn {
    QWidget* column = nullptr;
    QVBoxLayout* layout = nullptr;
    QLabel* caption = nullptr;
    QTreeWidget* unplaced = nullptr;
    TKXImgGdiBitBtn* right = nullptr;  // into the order
    TKXImgGdiBitBtn* left = nullptr;   // back out of it
};
TCsmOrderColumn orderColumn(QWidget* parent, QChar letter, const QColor& captionColour, const TKXUiContext& ctx);
