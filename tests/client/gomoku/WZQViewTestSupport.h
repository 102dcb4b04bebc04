#pragma once

// A gomoku board manager inside a shown panel, with the generated board and
// stone pictures and a recording sound output and room.

#include "CKXWZQGmPlyMnger.h"
#include "client/controls/BoardPictureLayer.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/LanguageTexts.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace wzqview {

class RecordingSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

// The room as the board reaches it: every own move in "x,y,colour" form.
class RecordingRoom final : public TKXWZQBoardHost {
public:
    void game_goStone(int px, int py, int stcol) override {
        moves << QStringLiteral("%1,%2,%3").arg(px).arg(py).arg(stcol);
    }
    QStringList moves;
};

class ViewHost final : public TKXGoResourceHost {
public:
    QString programFolder() const override { return dir.path(); }
    bool launchFlag() const override { return true; }
    int gameType() const override { return 4; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }
    QTemporaryDir dir;
};

// The first board picture and stone set of the generated libraries.
void useGeneratedSkin(TKXGoResourceMIX& mix);

// Which pictures the mixer holds: the generated skin, or none at all.
enum class Skin { Generated, None };

struct BoardView {
    explicit BoardView(const QString& self = QStringLiteral("u1"), QSize panelSize = {400, 300},
                       Skin skin = Skin::Generated, int mouseDtImg = 3, bool placeForbidden = true);

    // Lets the panel repaint what the layers invalidated.
    void flush();
    // The panel as a person sees it, also written under the screenshots folder.
    QImage screenshot(const QString& name);
    // The pixel at the centre of a point's cell, in the visible picture.
    QRgb at(int x, int y);
    // A pixel of a stone down and left of its centre, clear of the grid lines
    // and the last-move mark.
    QRgb atStone(int x, int y);
    // A click on a board point through the top layer.
    void click(int x, int y);
    void hover(int x, int y);

    ViewHost host;
    TKXGoResourceMIX mix;
    platform::MapLanguageTexts lang;
    RecordingSound sound;
    RecordingRoom room;
    QWidget panel;
    std::unique_ptr<TKXWZQGmPlyMnger> manager;
};

bool isDark(QRgb pixel);
bool isLight(QRgb pixel);
bool isRed(QRgb pixel);
// Red text, blended by anti-aliasing.
bool isReddish(QRgb pixel);
bool isBlue(QRgb pixel);
bool isOrange(QRgb pixel);
int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb));

}  // namespace wzqview
