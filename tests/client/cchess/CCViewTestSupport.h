#pragma once

// A Chinese chess board manager inside a shown panel, with the generated
// board, piece and river pictures and a recording sound output.

#include "client/cchess/CKXCCShowManagerInterface.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/LanguageTexts.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace ccview {

class RecordingSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

// A program folder with the generated board and Chinese chess libraries.
class ViewHost final : public TKXGoResourceHost {
public:
    ViewHost();
    QString programFolder() const override { return dir.path(); }
    bool launchFlag() const override { return true; }
    int gameType() const override { return 1; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }

    QTemporaryDir dir;
};

// The resource mixer with the skin loaded and four marked sounds.
struct SkinnedMix {
    SkinnedMix();
    ViewHost host;
    TKXGoResourceMIX mix;
};

// The sounds the mixer carries in the tests: their bytes name them.
inline const QByteArray kSoundSel = "sel", kSoundGo = "go", kSoundEat = "eat", kSoundChk = "chk";

struct CCBoardView {
    explicit CCBoardView(QSize panelSize = {480, 520}, bool smallBoard = false, int shadow = 9);

    // Lets the panel repaint what the layers invalidated.
    void flush();
    // The panel as a person sees it, also written under the screenshots folder.
    QImage screenshot(const QString& name);
    // The centre of a screen square in the mark layer's pixels.
    QPoint centre(QPoint screenSquare) const;

    SkinnedMix skin;
    platform::MapLanguageTexts lang;
    RecordingSound sound;
    QWidget panel;
    std::unique_ptr<cchess::TKXCCShowManagerInterface> manager;
};

bool isBlue(QRgb pixel);
bool isDarkRed(QRgb pixel);
bool isRedInk(QRgb pixel);
// Pixels of a picture's rectangle that pass a test.
int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb));

}  // namespace ccview
