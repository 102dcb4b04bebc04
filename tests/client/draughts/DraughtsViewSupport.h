#pragma once

// A draughts board manager inside a shown panel, with the generated board
// and piece pictures and recording stand-ins for sounds, boxes and rooms.

#include "DraughtsTestSupport.h"

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/draughts/CKXPDSMngItfc.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/LanguageTexts.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace pdview {

class RecordingBoxes final : public TKXQueryBoxes {
public:
    int ask(const TKXQueryRequest& request) override {
        asked.append(request);
        return answer;
    }
    QList<TKXQueryRequest> asked;
    int answer = 1;
};

class RecordingSound final : public TKXGoSoundOutput {
public:
    void play_Wave(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

class ViewHost final : public TKXGoResourceHost {
public:
    QString programFolder() const override { return dir.path(); }
    bool launchFlag() const override { return true; }
    int gameType() const override { return 3; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }
    QTemporaryDir dir;
};

// The generated draughts pictures and sounds, read once per test program.
const TKXGoResourceMIX& generatedMix();

// The services of a board in a test.
struct ViewServices {
    explicit ViewServices(bool animate = false);
    draughts::TKXPDShowServices services();

    platform::MapLanguageTexts lang;
    draughts::FakeRecordNames names;
    RecordingSound sound;
    RecordingBoxes boxes;
    draughts::TKXPDPaintSettings paint;
};

// A panel of the given size, shown.
std::unique_ptr<QWidget> shownPanel(QSize size);
void flush();
// The panel as a person sees it, also written under the screenshots folder.
QImage screenshot(QWidget& panel, const QString& name);
// The centre of a board cell on the mouse layer.
QPoint cellCentre(const draughts::TKXPDPaintCtrl& painter, qint32 square);
// A left (or right) press on a square.
void press(draughts::TKXPDSMngItfc& mng, qint32 square, Qt::MouseButton button = Qt::LeftButton);

}  // namespace pdview
