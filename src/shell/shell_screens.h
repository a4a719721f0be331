// What the shell's rules ask of its screens, which lie above them: `ask<posts::ShowHelp>(help)`. Each screen's own
// file answers its calls at start-up (see frame/posts.h).
#pragma once

#include "frame/posts.h"
#include "shell/help_texts.h"

#include <functional>

class QObject;

namespace liunian {

class Screen;
class ScreenStack;

namespace posts {
// Changes the scene without the cover, in the next frame.
using LoadSceneAtOnce = Post<void(Scene), "loadSceneAtOnce">;
// Changes the scene behind the cover, and into a fight without first offering the advert for inner energy.
using LoadSceneWithoutAdvert = Post<void(Scene), "loadSceneWithoutAdvert">;
// Puts the cover up ahead of slow work that ends in a load, and moves its bar to a fraction of 1.
using ShowLoadingCover = Post<void(Sex), "showLoadingCover">;
using SetLoadingProgress = Post<void(float), "setLoadingProgress">;
// The settlement's advert has ended, watched through or not.
using SettlementAdvertBack = Post<void(bool), "settlementAdvertBack">;
// The window that teaches the topic.
using ShowHelp = Post<void(HelpType), "showHelp">;
// The pages of the main scene, or none outside it.
using MainScenePages = Post<ScreenStack*(), "mainScenePages">;
// Shows on the main scene, which must be open, the page that the function makes, in place of every other.
using ShowMainScenePage = Post<void(const std::function<Screen*()>&), "showMainScenePage">;
// Plays the numbered interlude; the function hears, while the object lives, whether it was watched to the end.
using ShowInterlude = Post<void(int, QObject*, std::function<void(bool)>), "showInterlude">;
// The hero page, shown and added to the history.
using ShowHeroPage = Post<void(), "showHeroPage">;
// The cover that stays up while an advert plays.
using ShowAdvertCover = Post<Screen*(), "showAdvertCover">;
} // namespace posts

} // namespace liunian
