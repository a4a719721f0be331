// The Willow Manor's inner grounds: three scenes of the last chapter, each reached when the one before is over.
#include "dialogue/GameDialogue.h"
#include "encounters/dungeons/room_kinds.h"
#include "life/hero.h"

namespace liunian {
namespace {

// The years since the master vanished, when the hero was fifteen.
constexpr int vanishedAtAge = 15;

class R_WanLiuZhuang : public StoryRoom {
public:
    KindScript script() const override
    {
        return {.conversations = {"ZX_BaiYF04"}, .steps = {{"pavilion", 1}, {"flight", 3}, {"offer", 5}}};
    }

private:
    void Play(const Row<M_FuBenDataBase>& node) override
    {
        if (node->f_type != FuBenOptionType::Conversation)
            return;
        Row<M_Npc> speaker;
        QVariantMap variables;
        if (node->f_name == "BYFWanLiu1") {
            speaker = M_Npc::GetEntity(QString("柳如风"));
            variables = {{"mission_step", 1}, {"nianqian", hero()->f_old - vanishedAtAge}};
        } else if (node->f_name == "BYFWanLiu5") {
            speaker = M_Npc::GetEntity(QString("柳如风"));
            variables = {{"mission_step", 3}};
        } else if (node->f_name == "BYFWanLiu7") {
            speaker = M_Npc::GetEntity(QString("上官金鹏2"));
            variables = {{"mission_step", 5}};
        }
        GameDialogue::StartConversation(speaker, {"ZX_BaiYF04", variables});
    }
};

const RoomKind<R_WanLiuZhuang> kind(RoomType::白羽飞万柳山庄);

} // namespace
} // namespace liunian
