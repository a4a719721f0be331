#include "frame/adverts.h"

#include "engine/log.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

AdvertPlayer::Plays& plays()
{
    static AdvertPlayer::Plays player;
    return player;
}

// A game without a player of adverts never has one ready, and asking it to play one is a fault.
bool isPlayed(const std::function<void(AdsType)>& action)
{
    if (action)
        return true;
    logError("Nothing plays the adverts");
    return false;
}

} // namespace

bool Adverts::OK()
{
    return plays().isReady && plays().isReady();
}

bool Adverts::IsCanShow(AdsType type)
{
    return plays().isAllowed && plays().isAllowed(type);
}

void Adverts::ShowDialogue(AdsType type)
{
    if (isPlayed(plays().offer))
        plays().offer(type);
}

void Adverts::play(AdsType type)
{
    if (isPlayed(plays().play))
        plays().play(type);
}

AdvertPlayer::AdvertPlayer(Plays player)
{
    plays() = std::move(player);
}

} // namespace liunian
