#pragma once

// What a game's own folder gives the main window: its play room and the
// listing of its entry in the games list (gomoku: client/gomoku/app). A game
// whose folder has these adds its two lines here and its rows where the
// main window lists rooms and games.

#include <memory>

class NetSender;
class TKXGameApplyTarget;
class TKXGONETTransActionRoot;
class TKXGoFrameInterface;
class TZKMForm;
class TZKMFormGames;

namespace platform {
class LanguageTexts;
}

// Gomoku: a new play room; null before the games are listed.
std::unique_ptr<TKXGoFrameInterface> crt_WZQRoomFrame(TZKMForm& form);
// Gomoku: lists its entry with a new handler and its unit, unless it is listed.
void listGomokuGame(TZKMForm& form, TZKMFormGames& games, TKXGONETTransActionRoot& root, NetSender& sender,
                    TKXGameApplyTarget& target, const platform::LanguageTexts& texts);
