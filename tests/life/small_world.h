// A world small enough to reason about: one school of arts, one blueprint in five grades, and a swordsman who uses
// them.
#pragma once

#include "life/hero.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"

namespace liunian {

// Builds a tiny game world in the shared tables, so that tests can work out expected numbers by
// hand. The SmallWorld constructor first empties the tables it relies on and then fills them
// through the add helpers: ten power levels for each grade of art, five arts, and one sword recipe
// per item grade. Rows go straight into the tables, so a test that derives from the fixture finds
// them by name or type. Swordsmen, templates and further items are left for the test to add.
template <class... Tables>
void emptyTables()
{
    (Tables::table().replaceRows({}), ...);
}

class SmallWorld : public GameTest {
protected:
    SmallWorld()
    {
        emptyTables<M_Npc, M_JSWugong, M_XingNang, M_GWuGong, M_GWeiLi, M_GNPCWuGongType, M_PeiFang, M_GItem, M_Shop,
                    M_NpcGongLi, M_ZhuJue>();
        // This must follow the emptying above, which would otherwise remove the row again.
        M_ZhuJue::NewEntity()->f_menpai = MenPai::江湖;
        addLevels();
        addArt("青萍剑", BingQiType::剑, WuGongRare::入门);
        addArt("吐纳法", BingQiType::内功, WuGongRare::入门);
        addArt("长拳", BingQiType::拳, WuGongRare::入门);
        addArt("回风剑", BingQiType::剑, WuGongRare::进阶);
        addArt("天外剑", BingQiType::剑, WuGongRare::绝世);
        for (const ItemRare grade : enumMembers<ItemRare>())
            addSwordRecipe(grade);
    }

    // Every attribute is `start` plus 50 a level.
    static Row<M_Npc> addSwordsman(const QString& name, int start)
    {
        auto npc = M_Npc::NewEntity();
        npc->f_name = name;
        npc->f_xing = "卓";
        npc->f_ming = name;
        npc->f_type = JueSeType::普通;
        npc->f_bingqitype = BingQiType::剑;
        npc->f_wuqiname = "长剑";
        npc->f_lvli = npc->f_gengu = npc->f_tipo = npc->f_shenfa = start;
        npc->f_lvli_0 = npc->f_gengu_0 = npc->f_tipo_0 = npc->f_shenfa_0 = start;
        // Growth of 50 matches the step between levels in addLevels: a start of 300 reaches 400
        // after two levels.
        npc->f_lvli_up = npc->f_gengu_up = npc->f_tipo_up = npc->f_shenfa_up = 50;
        return npc;
    }

    static Row<M_NpcGongLi> addTemplate(const QString& juesename, int lv, int gongli)
    {
        auto row = M_NpcGongLi::NewEntity();
        row->f_juesename = juesename;
        row->f_lv = lv;
        // Both power fields start equal, so the template begins at its full strength.
        row->f_gongli = row->f_full_gongli = gongli;
        return row;
    }

    static Row<M_GItem> addItem(const QString& name, ItemType type)
    {
        auto item = M_GItem::NewEntity();
        item->f_name = name;
        item->f_chnname = name;
        item->f_type = type;
        return item;
    }

private:
    // A grade opens at a mean attribute of 150 times its number, and each level takes 50 more.
    static void addLevels()
    {
        for (const WuGongRare grade : enumMembers<WuGongRare>()) {
            for (int lv = 0; lv <= 9; ++lv) {
                auto level = M_GWeiLi::NewEntity();
                level->f_rare = grade;
                level->f_lv = lv;
                // Grades overlap: a grade numbered 2 at level 3 needs 300 + 150 = 450, the same as
                // grade 3 at level 0. Its power is 80 + 15 = 95.
                level->f_npcshuxing = 150 * int(grade) + 50 * lv;
                level->f_npcxiuwei = 5;
                level->f_weili = level->f_avgweili = float(40 * int(grade) + 5 * lv);
                level->f_hp = 100 * int(grade) + 10 * lv;
                level->f_zhenqiup = float(6 * int(grade));
            }
        }
    }

    static void addArt(const QString& name, BingQiType type, WuGongRare grade)
    {
        auto art = M_GWuGong::NewEntity();
        art->f_name = name;
        art->f_type = type;
        art->f_rare = grade;
        // The art is also listed by name in the NPC art table, whose other fields keep their
        // defaults.
        M_GNPCWuGongType::NewEntity()->f_wugongname = name;
    }

    // Nothing is left to chance: 30 attack, 10 defence and a bonus of 10 膂力 for each grade.
    static void addSwordRecipe(ItemRare grade)
    {
        // Adding one keeps a grade numbered 0 from yielding a sword without any values; a grade
        // numbered 2 gives 90 attack and 30 defence.
        const int step = int(grade) + 1;
        auto recipe = M_PeiFang::NewEntity();
        recipe->f_tuzhi = "长剑";
        // The item row is created first and its name reused, so recipe and product cannot drift
        // apart.
        recipe->f_chanwuname = addItem(enumName(grade) + "长剑", ItemType::剑)->f_name;
        recipe->f_chanwutype = ItemType::剑;
        recipe->f_chanwurare = grade;
        recipe->f_attmin = recipe->f_attmax = 30 * step;
        recipe->f_defmin = recipe->f_defmax = 10 * step;
        recipe->f_guding_lv = true;
        recipe->f_fujiavaluemin = recipe->f_fujiavaluemax = 10 * step;
    }
};

} // namespace liunian
