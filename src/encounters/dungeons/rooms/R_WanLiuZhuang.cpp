// The Willow Manor's inner grounds: three scenes of the last chapter, each reached when the one before is over. The
// chapter tells them: the room only says which has come.
#include "encounters/dungeons/room_kinds.h"
#include "frame/posts.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/room_scripts.h"

namespace liunian {
namespace {

class R_WanLiuZhuang : public StoryRoom {
private:
    void Play(const Row<M_FuBenDataBase>& node) override
    {
        if (node->f_type != FuBenOptionType::Conversation)
            return;
        postToQuests(QuestMsg(node->f_name));
    }
};

const RoomKind<R_WanLiuZhuang> kind(RoomType::白羽飞万柳山庄);

} // namespace
} // namespace liunian
