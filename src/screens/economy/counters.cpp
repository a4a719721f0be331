// The choices that leave a conversation for a window of the economy: the character's shop, its deal of the year, its
// workshop, and the choice of a gift.

#include "dialogue/GameDialogue.h"
#include "dialogue/gifts.h"
#include "engine/handlers.h"
#include "frame/GameWindow.h"
#include "screens/economy/JiaoYiWindow.h"
#include "screens/economy/ShengchanWindow.h"
#include "screens/economy/SongLiWindow.h"
#include "tables/schema/characters.h"

namespace liunian {
namespace {

using namespace GameDialogue;

template <class Window, class... Arguments>
void leaveFor(Arguments... arguments)
{
    stop();
    GameWindow::Show<Window>(arguments...);
}

const Handlers handlers{
    {"MaiMai", [] { leaveFor<JiaoYiWindow>(Npc(), TradeMode::Shop); }},
    {"JiaoYi", [] { leaveFor<JiaoYiWindow>(Npc(), TradeMode::Merchant); }},
    {"ShengChan", [] { leaveFor<ShengchanWindow>(Npc()->f_shengchantype); }},
    {"SongLi", [] { leaveFor<SongLiWindow>(GameDialogue::giftChoice(Npc())); }},
};

} // namespace
} // namespace liunian
