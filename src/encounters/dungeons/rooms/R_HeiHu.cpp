// The back hall of the Black Tiger stronghold, where the chapter's own scene is played out.
#include "dialogue/GameDialogue.h"
#include "encounters/dungeons/room_kinds.h"
#include "tables/schema/characters.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

class R_HeiHu : public StoryRoom {
public:
    KindScript script() const override { return {.conversations = {"ZX_BaiYF02"}, .steps = {{"hall", 1}}}; }

private:
    void Play(const Row<M_FuBenDataBase>& node) override
    {
        if (node->f_type == FuBenOptionType::Conversation)
            GameDialogue::StartConversation(M_Npc::GetEntity(QString("申老二")),
                                            {"ZX_BaiYF02", withMissionStep(LIUNIAN_STEP(1))});
    }
};

const RoomKind<R_HeiHu> kind(RoomType::白羽飞黑虎寨);

} // namespace
} // namespace liunian
