/*
 * Reads the player's saved switch at each request and, if it is on, emits the track's or effect's
 * name through the Speaker service; stopping asks no switch.
 */
#include "frame/sound.h"

#include "engine/Speaker.h"
#include "engine/service.h"
#include "persistence/global_keys.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

void Play(BGM track)
{
    if (DB::LoadKeyToBool(DBKey::BGM))
        emit service<Speaker>().musicRequested(enumName(track));
}

void Play(SE effect)
{
    if (DB::LoadKeyToBool(DBKey::SE))
        emit service<Speaker>().effectRequested(enumName(effect));
}

void GameBGM::Stop()
{
    emit service<Speaker>().musicRequested({});
}

} // namespace liunian
