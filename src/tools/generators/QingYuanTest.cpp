#include "tools/generators/QingYuanTest.h"

#include "engine/log.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tools/generators/DrawBag.h"
#include "tools/generators/character_columns.h"

namespace liunian::QingYuanTest {
namespace {

Rows<M_QingYuan> wishesOf(const QString& character)
{
    return M_QingYuan::FindEntities([&](const M_QingYuan& wish) { return wish.f_juesename == character; });
}

Rows<M_QingYuan> wishesOfKind(QuestType kind)
{
    return M_QingYuan::FindEntities([&](const M_QingYuan& wish) { return wish.f_questtype == kind; });
}

enum class Supply { Staple, Scarce };

// Art goods of a random kind. Friends ask for what can always be bought, and give what seldom can.
QString drawGoods(ItemRare grade, Supply supply)
{
    const ItemType kind = pick(hobbies).goods;
    const auto offer = M_Shop::FindEntity([&](const M_Shop& it) {
        return it.f_type == kind && it.f_rare == grade && (it.f_chuxianjilv < 1) == (supply == Supply::Scarce);
    });
    return offer ? offer->f_daojuname : QString();
}

QString drawKeepsake(NPC_Rare talent)
{
    using enum NPC_Rare;
    const ItemRare grade = talent == 超凡 || talent == 卓越   ? ItemRare::五阶
                           : talent == 出众 || talent == 良好 ? ItemRare::四阶
                                                              : ItemRare::三阶;
    return drawGoods(grade, Supply::Scarce);
}

DrawBag<QString> treasures(const QStringList& stones, size_t ofEachStone, const QString& herb, size_t herbs)
{
    std::vector<QString> lots(herbs, herb);
    for (const QString& stone : stones)
        lots.insert(lots.end(), ofEachStone, stone);
    return DrawBag(lots);
}

bool hasFirstWish(const M_Npc& lover)
{
    return std::ranges::any_of(wishesOf(lover.f_name), [](const auto& wish) { return wish->f_youhaodu == 100; });
}

} // namespace

void p2()
{
    for (const auto& npc : M_Npc::FindEntities(isResident)) {
        const size_t wishes = wishesOf(npc->f_name).size();
        if (wishes == 0) {
            createQingYuan(*npc, 200);
            createQingYuan(*npc, 300);
        } else if (wishes > 3) {
            logInfo(npc->f_name);
        }
    }
}

void createQingYuan(const M_Npc& npc, int qinmidu)
{
    const auto wish = M_QingYuan::NewEntity();
    wish->f_name = npc.f_name + QString::number(qinmidu / 100);
    wish->f_juesename = npc.f_name;
    wish->f_youhaodu = qinmidu;
    wish->f_questtype = qinmidu == 100   ? QuestType::情缘_求物
                        : qinmidu == 200 ? QuestType::情缘_挑战书
                                         : QuestType::情缘_决战;
}

void p3()
{
    for (const QuestType kind : {QuestType::情缘_挑战书, QuestType::情缘_决战}) {
        for (const auto& wish : wishesOfKind(kind)) {
            if (const auto rivalry = M_QYTemp::GetEntity(wish->f_juesename))
                wish->f_missiontarget = rivalry->f_target;
        }
    }
}

void p1()
{
    for (const auto& wish : wishesOfKind(QuestType::情缘_传家宝)) {
        if (const auto holder = M_Npc::GetEntity(wish->f_strparam1))
            wish->f_missiontarget = holder->f_area;
    }
}

void p4()
{
    for (const auto& wish : wishesOfKind(QuestType::情缘_求物)) {
        if (const auto lover = M_Npc::GetEntity(wish->f_juesename)) {
            const bool isDemanding = lover->f_rare == NPC_Rare::超凡 || lover->f_rare == NPC_Rare::特殊;
            wish->f_missiontarget = drawGoods(isDemanding ? ItemRare::五阶 : ItemRare::四阶, Supply::Staple);
        }
    }
}

void p5()
{
    auto finest = treasures({"海魄石", "天工石", "神照石", "赤日石", "月光石", "金刚石"}, 11, "仙鹤草", 9);
    auto fine = treasures({"青金石", "绿松石", "鸡血石", "昆吾石", "先天石", "七星石"}, 3, "藏红花", 10);

    for (const auto& wish : M_QingYuan::FindEntities([](const M_QingYuan& it) { return it.f_reward.isEmpty(); })) {
        const auto lover = M_Npc::GetEntity(wish->f_juesename);
        if (!lover)
            continue;
        const NPC_Rare talent = lover->f_rare;
        if (wish->f_questtype == QuestType::情缘_决战)
            wish->f_reward = (talent == NPC_Rare::平庸 ? fine : finest).draw();
        else if (wish->f_questtype == QuestType::情缘_求物)
            wish->f_reward = talent == NPC_Rare::特殊 ? fine.draw() : drawKeepsake(talent);
        else if (wish->f_questtype == QuestType::情缘_挑战书)
            wish->f_reward = hasFirstWish(*lover) ? finest.draw() : drawKeepsake(talent);
    }
    logInfo(QString::number(finest.left()));
    logInfo(QString::number(fine.left()));
}

} // namespace liunian::QingYuanTest
