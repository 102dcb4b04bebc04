#pragma once

// The bet-item slots of a purchase or stake: four slot pictures, each with
// its check box, paged by four, and the chosen item's picture beside the
// purchase button. A click on a slot picture or its check box chooses or
// unchooses that slot's item; the chosen slot is framed in dark red.

#include "client/economy/TKXBetItemSlots.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

class TKXBetItemStrip final : public QWidget {
    Q_OBJECT
public:
    struct Looks {
        std::function<QPixmap(qint32 id)> picture;  // the item's picture, null for none
        std::function<QString(qint32 id)> hint;     // the item's bet hint
    };

    TKXBetItemStrip(Looks looks, const QString& caption, QWidget* parent = nullptr);

    // The own bet items, in order.
    void setItems(const QList<qint32>& ids) { slots_.setItems(ids); }
    // Empties the slots: placeholders, nothing offered.
    void do_IniSts_CUse_NO();
    // Offers or withdraws the slots; either way from the first page with nothing chosen.
    void doSet_ToolsBtn_AllEnb(bool enable);
    // Shows the items of the page; refresh also drops the choice.
    void do_IniSts_CUse(bool refresh);
    // Chooses or unchooses the item of a slot.
    void do_SelOne_Sts(int slot, bool selected);

    qint32 bet_stsid() const { return slots_.bet_stsid(); }
    const TKXBetItemSlots& itemSlots() const { return slots_; }

    QLabel* Lbl_SelfBtIfCap;
    std::array<QToolButton*, TKXBetItemSlots::kSlots> Img_St{};
    std::array<QCheckBox*, TKXBetItemSlots::kSlots> ChkBx_St{};
    QPushButton* SBtn_VTools_Pres;
    QPushButton* SBtn_VTools_Next;
    QFrame* Img_Sts_Bk;
    // The chosen item's picture, with its hint; placed by the owner beside its button.
    QLabel* Img_Self_Buy;

signals:
    // The chosen item changed (0: none).
    void chosenChanged(qint32 id);

private:
    void emptySlot(int slot);
    void frameChosen(int slot);
    void Img_StClick(int slot);
    void ChkBx_StClick(int slot);

    Looks looks_;
    TKXBetItemSlots slots_;
    // False while the code ticks the check boxes itself.
    bool is_chkck = true;
};
