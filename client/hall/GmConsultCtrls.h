#pragma once

// What the game-condition dialogs of the five games share: value tables and
// their look-ups, the take-back pair, the colour list, the title and button
// rows, and the answer a dialog gives.

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <span>

class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QWidget;
class TKXImgGdiBitBtn;
struct TKXUiContext;

namespace gmconsult {

// Modal results of a conditions dialog.
inline constexpr int kAgreed = 1;
inline constexpr int kCancelled = 2;
inline constexpr int kChanged = 4;

// Take-back counts offered by every dialog.
inline constexpr std::array<qint32, 3> kTakeBackCounts{1, 3, 5};
// Base times of the chess games, draughts and gomoku, in seconds (the time table's lists).
inline constexpr std::array<qint32, 12> kBaseSeconds{60, 180, 300, 600, 900, 1200, 1800, 2400, 3000, 3600, 7200, 10800};
// The colour behind each item of a colour list (first side, second side, random).
inline constexpr std::array<qint32, 3> kColourOfItem{1, 2, 0};

// The index of a value in a table; fallback when it is not there.
int indexOf(std::span<const qint32> table, qint32 value, int fallback);
// The value at an index of a table; fallback for an index outside it.
qint32 valueAt(std::span<const qint32> table, int index, qint32 fallback);
// The first count texts of a text table.
QStringList firstTexts(std::span<const QString> texts, std::size_t count);
// The values of a table as decimal texts.
QStringList numberTexts(std::span<const qint32> table);

// The agree button's answer: a proposal is always agreed; an answer is
// agreed only when the conditions did not change.
inline int agreeResult(bool isFirst, bool unchanged) { return isFirst || unchanged ? kAgreed : kChanged; }

// A read-only combo box of the given items with the item dft selected.
QComboBox* makeList(QWidget* parent, const QString& name, const QStringList& items, int dft, const QRect& geometry);
// A caption right-aligned before a list on one line at the given point.
struct ListRow {
    QLabel* label;
    QComboBox* list;
};
ListRow makeListRow(QWidget* parent, const QString& labelName, const QString& caption, const QString& listName,
                    const QStringList& items, int dft, QPoint at, int labelW = 112, int listW = 104);
// A plain-text label at the given place.
QLabel* makeTextLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);
// The texts of language keys, and a key's text followed by " :".
QStringList keyTexts(const TKXUiContext& ctx, std::initializer_list<const char*> keys);
QString withColon(const TKXUiContext& ctx, const char* key);
// A list's selected index, kept inside its items (0 for an empty list).
int selectedIndex(const QComboBox* list);

// A take-back box with its count list: the list is enabled only while the box is ticked.
class TakeBack {
public:
    TakeBack() = default;
    TakeBack(QCheckBox* box, QComboBox* count);
    // 0 when the box is clear, else the selected count.
    qint32 read() const;
    // Clears the box; a count above 0 ticks it and selects 1, 3 or 5 (others keep the list as it is).
    void load(qint32 count) const;
    void syncEnabled() const;

private:
    QCheckBox* box_ = nullptr;
    QComboBox* count_ = nullptr;
};

// A colour list's colour, and the item of a colour (fallbackItem for colours not listed).
qint32 colourOf(const QComboBox* list);
void selectColour(QComboBox* list, qint32 colour, int fallbackItem);

// A label of plain text in the given font size, colour and weight.
QLabel* makeTitleLabel(QWidget* parent, const char* name, const TKXUiContext& ctx, const QColor& color);
// The agree, edit and cancel buttons (light skin, big font); the edit button is hidden.
struct AnswerButtons {
    TKXImgGdiBitBtn* agree;
    TKXImgGdiBitBtn* edit;
    TKXImgGdiBitBtn* cancel;
};
AnswerButtons makeAnswerButtons(QWidget* parent, const TKXUiContext& ctx, int right, int top);
// The agree button's caption: "GAME_REQ" for a proposal, "GAME_AGREE" for an answer.
void setAgreeCaption(TKXImgGdiBitBtn* agree, const TKXUiContext& ctx, bool isFirst);

}  // namespace gmconsult
