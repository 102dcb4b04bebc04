#pragma once

#include "client/model/GameTypes.h"

class TZKMForm;
class TKXGOSettingInfoDic;
class TKXGoResourceMIX;

// The skin settings of a game: brought into the loaded pictures' ranges,
// and handed to the pictures.
using SkinFit = void (*)(TKXGOSettingInfoDic& settings, const TKXGoResourceMIX& pictures);
using SkinApply = void (*)(const TKXGOSettingInfoDic& settings, TKXGoResourceMIX& pictures);

void fitGoSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r);
void fitCChsSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r);
void fitIChsSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r);
void fitPDSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r);
void applyGoSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r);
void applyCChsSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r);
void applyIChsSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r);
void applyPDSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r);
// A grid game's skin settings (gomoku's): Go's, and the game's own 3-D edge
// kept in its list.
void fitGridSkin(qint32 gameType, TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r);
template <qint32 GameType>
void fitGridGameSkin(TKXGOSettingInfoDic& s, const TKXGoResourceMIX& r) {
    fitGridSkin(GameType, s, r);
}
// A grid game's skin (gomoku's): Go's, with the game's own board, stones and 3-D edge on top.
void applyGridSkin(qint32 gameType, const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r);
template <qint32 GameType>
void applyGridGameSkin(const TKXGOSettingInfoDic& s, TKXGoResourceMIX& r) {
    applyGridSkin(GameType, s, r);
}

// What the main window tells apart between the games, one row per game type.
struct AppGameRow {
    int tabImage;                    // image of the game's room tabs
    int relayTabImage;               // image of its relay room tabs, -1 for none
    bool contestRoom;                // its contest games open a contest room
    void (TZKMForm::*recordRoom)();  // the record button's room; null: the button is disabled
    void (TZKMForm::*videoRoom)();   // the video button's room; null: the button is disabled
    SkinFit fitSkin;
    SkinApply applySkin;
};

// The row of a game type 0..4; null for any other value.
const AppGameRow* appGameRow(qint32 chessType);
