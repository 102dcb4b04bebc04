#pragma once

// A board manager inside a shown panel, with the generated board and stone
// pictures, an engine library of the test's choice, and recording stand-ins
// for the message boxes and the sound output.

#include "CKXGoShowManager.h"
#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/LanguageTexts.h"

#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace goview {

class RecordingBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        asked.append(request);
        return answer;
    }
    QList<TKXQueryRequest> asked;
    // 1 OK or yes, 2 cancel or no.
    int answer = 1;
};

class RecordingSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

// Which engine library the program folder holds: none, one that answers the
// stones as their owners, or one that answers a plausible territory map.
enum class Engine { None, Fake, Influence };

// A program folder with the generated board and stone libraries.
class ViewHost final : public TKXGoResourceHost {
public:
    explicit ViewHost(Engine engine);
    QString programFolder() const override { return dir.path(); }
    bool launchFlag() const override { return true; }
    int gameType() const override { return 0; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }

    QTemporaryDir dir;
};

// Records the regions the board's layers repaint.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(const TKXGoShowLayerCtrl& painter);
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct BoardView {
    explicit BoardView(int road, QSize panelSize = {520, 500}, Engine engine = Engine::None, int shadow = 9);

    // Lets the panel repaint what the layers invalidated.
    void flush();
    // The panel as a person sees it, also written under the screenshots folder.
    QImage screenshot(const QString& name);

    ViewHost host;
    TKXGoResourceMIX mix;
    platform::MapLanguageTexts lang;
    RecordingBoxes boxes;
    RecordingSound sound;
    QWidget panel;
    std::unique_ptr<TKXGoShowManager> manager;
};

// Plays moves given as SGF points ("pd"), alternating from black; refused ones are skipped.
void playSgf(TKXGoShowManager& manager, const QStringList& points);

// Colour helpers for sampled pixels.
bool isDark(QRgb pixel);
bool isLight(QRgb pixel);
bool isRed(QRgb pixel);
bool isBlue(QRgb pixel);
// Pixels of a picture's rectangle that pass a test.
int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb));

}  // namespace goview
