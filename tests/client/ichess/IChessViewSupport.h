#pragma once

// An international chess board manager inside a shown panel, with the
// generated board and piece pictures and recording stand-ins for the sound
// output, the message boxes and the promotion question.

#include "client/dlgfrms/TKXQueryBoxes.h"
#include "client/ichess/CKXICBoardServices.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/res/CKXGoSoundOutput.h"
#include "client/res/TKXGoResourceHost.h"
#include "platform/LanguageTexts.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

namespace ichess::view {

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

// Answers every promotion with a preset piece and counts the questions.
class PresetPromotion final : public TKXICPromotionAsker {
public:
    qint32 ask_PawnChange(QWidget*, qint32 stcol) override {
        asked.append(stcol);
        return answer;
    }
    qint32 answer = 2;
    QList<qint32> asked;
};

// A program folder holding the generated international chess library.
class ChessHost final : public TKXGoResourceHost {
public:
    ChessHost();
    QString programFolder() const override { return dir.path(); }
    bool launchFlag() const override { return true; }
    int gameType() const override { return 2; }
    void resetSkinIndex() override {}
    void setSkinDrawStyle(bool) override {}
    // Nothing stored: the first board and stones.
    TKXGridSkinChoice storedGridSkin(qint32) const override { return {}; }

    QTemporaryDir dir;
};

// The pictures and services a board needs, and the panel it sits in.
struct ChessBoardEnv {
    explicit ChessBoardEnv(QSize panelSize = {560, 520}, bool upright = false, bool animate = false);

    void flush();
    // The panel as a person sees it, also written under the screenshots folder.
    QImage screenshot(const QString& name);
    TKXICBoardServices services() { return TKXICBoardServices{sound, settings, lang, boxes, promotion}; }
    void show();

    ChessHost host;
    TKXGoResourceMIX mix;
    TKXGOSettingValues settings;
    platform::MapLanguageTexts lang;
    RecordingBoxes boxes;
    RecordingSound sound;
    PresetPromotion promotion;
    QWidget panel;
};

// Sampled-pixel helpers.
bool isNearlyWhite(QRgb pixel);
bool isNearlyBlack(QRgb pixel);
int countPixels(const QImage& image, const QRect& rect, bool (*test)(QRgb));

}  // namespace ichess::view
