// What the shell's rules ask of its screens, which lie above them. Each screen's own file answers its calls at start-up
// (see frame/posts.h).
#pragma once

#include "frame/posts.h"
#include "shell/help_texts.h"

#include <functional>

class QObject;

namespace liunian {

class Screen;
class ScreenStack;

namespace posts {
struct LoadSceneAtOnce {
    using Call = void(Scene);
    static constexpr const char* name = "loadSceneAtOnce";
};
struct LoadSceneWithoutAdvert {
    using Call = void(Scene);
    static constexpr const char* name = "loadSceneWithoutAdvert";
};
struct ShowLoadingCover {
    using Call = void(Sex);
    static constexpr const char* name = "showLoadingCover";
};
struct SetLoadingProgress {
    using Call = void(float);
    static constexpr const char* name = "setLoadingProgress";
};
struct SettlementAdvertBack {
    using Call = void(bool);
    static constexpr const char* name = "settlementAdvertBack";
};
struct ShowHelp {
    using Call = void(HelpType);
    static constexpr const char* name = "showHelp";
};
struct MainScenePages {
    using Call = ScreenStack*();
    static constexpr const char* name = "mainScenePages";
};
struct ShowMainScenePage {
    using Call = void(const std::function<Screen*()>&);
    static constexpr const char* name = "showMainScenePage";
};
struct ShowInterlude {
    using Call = void(int, QObject*, std::function<void(bool)>);
    static constexpr const char* name = "showInterlude";
};
struct ShowHeroPage {
    using Call = void();
    static constexpr const char* name = "showHeroPage";
};
struct ShowAdvertCover {
    using Call = Screen*();
    static constexpr const char* name = "showAdvertCover";
};
} // namespace posts

// Changes the scene without the cover, in the next frame.
inline void loadSceneAtOnce(Scene scene)
{
    ask<posts::LoadSceneAtOnce>(scene);
}
// Changes the scene behind the cover, and into a fight without first offering the advert for inner energy.
inline void loadSceneWithoutAdvert(Scene scene)
{
    ask<posts::LoadSceneWithoutAdvert>(scene);
}
// Puts the cover up ahead of slow work that ends in a load, and moves its bar to a fraction of 1.
inline void showLoadingCover(Sex sex)
{
    ask<posts::ShowLoadingCover>(sex);
}
inline void setLoadingProgress(float fraction)
{
    ask<posts::SetLoadingProgress>(fraction);
}
// The settlement's advert has ended, watched through or not.
inline void settlementAdvertBack(bool isWatched)
{
    ask<posts::SettlementAdvertBack>(isWatched);
}
// The window that teaches the topic.
inline void showHelp(HelpType help)
{
    ask<posts::ShowHelp>(help);
}
// The pages of the main scene, or none outside it.
inline ScreenStack* mainScenePages()
{
    return ask<posts::MainScenePages>();
}
// Shows on the main scene, which must be open, the page that `make` makes, in place of every other.
inline void showMainScenePage(const std::function<Screen*()>& make)
{
    ask<posts::ShowMainScenePage>(make);
}
// Plays the interlude numbered `index`; `done` hears, while `context` lives, whether it was watched to the end.
inline void showInterlude(int index, QObject* context, std::function<void(bool)> done)
{
    ask<posts::ShowInterlude>(index, context, std::move(done));
}
// The cover that stays up while an advert plays.
inline Screen* showAdvertCover()
{
    return ask<posts::ShowAdvertCover>();
}

} // namespace liunian
