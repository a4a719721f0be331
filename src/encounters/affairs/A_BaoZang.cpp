// A treasure rumour in the wilds. A search costs an action point and finds a piece of gear three times in four; a weak
// hero of 28 or 38 may meet a rumour that always pays, in a weapon and an armour, counted across lives.
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/cast.h"
#include "encounters/minigames/LittleGame.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "frame/notice.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Serves twice: as the key under which the rumours that always pay are counted, and as the owner
// name written on the pieces they give.
const QString cheatKey = QStringLiteral("BaoZang");
// Which of these two keys search() hands to the reward tiles decides whether dig() or digInVain()
// runs afterwards.
const QString foundKey = QStringLiteral("宝藏传闻结果1");
const QString emptyKey = QStringLiteral("宝藏传闻结果2");

const QStringList ordinaryDrawings{"刺拳", "指虎", "刃爪", "长剑", "短剑",   "重剑", "长刀",
                                   "腰刀", "朴刀", "花枪", "大枪", "钩镰枪", "长棍", "齐眉棍",
                                   "禅杖", "飞弹", "飞镖", "飞针", "软甲",   "皮甲", "札甲"};

bool isGearType(ItemType type)
{
    // Armour counts as gear here whatever isZhuangBei() says of it.
    return type != ItemType::防具 ? isZhuangBei(type) : true;
}

Row<M_XingNang> forge(const Rows<M_PeiFang>& recipes, ShengChanResultType result, const QString& owner)
{
    // No matching recipe gives null, which search() filters out of the prizes.
    if (recipes.empty())
        return nullptr;
    const Row<M_XingNang> piece = CreateZhuangBei(pick(recipes), result);
    piece->f_juesename = owner;
    piece->f_isnew = true;
    piece->f_redpoint = true;
    return piece;
}

constexpr int Opening = 0;
constexpr int Found = 1;
constexpr int Nothing = 2;

// Choosing "search" fixes the prizes, settles the affair and opens the reward tiles. The tiles
// report back with a key, and only then does dig() or digInVain() take the action point and open
// the last conversation.
class A_BaoZang : public AffairClass {
public:
    KindScript script() const override
    {
        return {.conversations = {"A_BaoZang"},
                .answers = {closingMessage},
                .steps = {{"opening", Opening}, {"found", Found}, {"nothing", Nothing}}};
    }

private:
    static bool isWild(const M_Area& area)
    {
        return !area.f_islock && area.f_didian != DiDian::牛家村 && area.f_defaultnpc.isEmpty() &&
               area.f_groundtype == BattleBackGround::野外;
    }

    bool cast() override
    {
        // Lowered first, because the code below only ever sets it for a hero of the right age and
        // strength, and a value from an earlier cast would otherwise stay.
        m_isCatchUp = false;
        if (isNormalMode() && (hero()->f_old == 28 || hero()->f_old == 38)) {
            // The row follows the age and the column is the difficulty plus one, held within 0 to
            // 3. With f_diffcult at 0, a hero of 28 qualifies up to a strength of 2600 and one of
            // 38 up to 6500.
            static constexpr int thresholds[2][4]{{1625, 2600, 2925, 3250}, {3900, 6500, 7150, 7800}};
            const int difficulty = std::clamp(int(option()->f_diffcult) + 1, 0, 3);
            if (hero()->f_gongli <= thresholds[hero()->f_old == 38][difficulty]) {
                const int given = DB::LoadKeyToDictionary(DBKey::AffiarCheat).value(cheatKey);
                // With none given so far the rumour is certain to pay and no roll is made; after
                // that it takes a roll above 50.
                m_isCatchUp = given < 1 || randomInt(0, 100) > 50;
            }
        }
        m_areas = M_Area::FindEntities(isWild);
        // As the weight is `certain`, a single wild area is enough for the affair to be created
        // without a draw.
        return !m_areas.empty();
    }

    int weight() const override { return certain; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_areas);
        const Row<M_Npc> rumour = placeThing(area, JueSeType::任务互动橙, "宝藏", "传闻", "BaoWu");
        const Row<M_ShiJian> row = createRow("宝藏", "在<color=#A0373AFF>" + enumName(area->f_didian) +
                                                         area->f_chnname + "</color>一带出现了宝藏的传闻。");
        row->f_missiontarget = rumour->f_name;
        // m_isCatchUp lies only in this object, which a load replaces. The row carries the
        // decision on to search().
        row->f_intparam1 = m_isCatchUp ? 1 : 0;
    }

    void meet(const Row<M_Npc>& rumour, QuestDialogueInfo& info) const override
    {
        // What the rumour stands on is told by the ground of its district.
        const Row<M_Area> area = M_Area::GetEntity(rumour->f_area);
        openConversation(info, "A_BaoZang",
                         {stepEntry(LIUNIAN_STEP(Opening)), {"ground", area ? area->f_scene : QString()}});
    }

    const Keys& keys() const override
    {
        static const Keys table{
            {"宝藏传闻寻宝", &A_BaoZang::search},
            {foundKey, &A_BaoZang::dig, SentBy::Game},
            {emptyKey, &A_BaoZang::digInVain, SentBy::Game},
        };
        return table;
    }

    void dig()
    {
        QuestDialogueInfo info{"A_BaoZang", {stepEntry(LIUNIAN_STEP(Found))}};
        // The search is paid for here, after the tiles, and not in search(). The affair itself
        // ends later, on the closing message.
        --hero()->f_xingdongli;
        HeroChanged();
        GameDialogue::StartConversation(character(), info);
    }

    void digInVain()
    {
        Outcome outcome;
        outcome.losing();
        --hero()->f_xingdongli;
        outcome.lost("行动力 -1");
        QuestDialogueInfo info{"A_BaoZang", {stepEntry(LIUNIAN_STEP(Nothing))}};
        // This must come before the conversation starts, since the offer is written into the
        // `info` that the conversation is opened with.
        outcome.offerUndo(info, Outcome::Undo::AfterRisk);
        HeroChanged();
        GameDialogue::StartConversation(character(), info);
    }

    void clearStage() override { Delete(character(), true); }

    void search()
    {
        // The point is taken only after the tiles, so this check is what keeps the count from
        // dropping below zero.
        if (hero()->f_xingdongli < 1)
            return;
        Rows<M_XingNang> prizes;
        if (shiJian()->f_intparam1 == 1)
            prizes = catchUp();
        else if (randomInt(0, 100) < 75)
            prizes = {ordinaryFind()};
        // ordinaryFind() may return null, and catchUp() may hold nulls. Dropping them here lets an
        // empty list stand for every failed search, so a find without a matching recipe ends in
        // digInVain() just as a roll of 75 or more does.
        std::erase_if(prizes, [](const Row<M_XingNang>& prize) { return !prize; });
        settle();
        LittleGames::openRewardTiles(3, prizes, {}, {BattleType::事件, nullptr, prizes.empty() ? emptyKey : foundKey});
    }

    static Rows<M_XingNang> catchUp()
    {
        const ItemRare grade = hero()->f_old == 38 ? ItemRare::四阶 : ItemRare::三阶;
        // Stays the choice when a weapon slot is filled but neither piece is found with "ZhuJue"
        // as its owner.
        ItemType weapon = ItemType::拳套;
        // With both slots empty any of the six weapon types may come; otherwise the type follows a
        // weapon that the hero already wears, so that the prize suits them.
        if (hero()->f_wq1_uid.isEmpty() && hero()->f_wq2_uid.isEmpty()) {
            weapon = pick(QList<ItemType>{ItemType::拳套, ItemType::剑, ItemType::刀, ItemType::枪, ItemType::棍,
                                          ItemType::暗器});
        } else {
            Rows<M_XingNang> held;
            for (const QString& uid : {hero()->f_wq1_uid, hero()->f_wq2_uid}) {
                if (const Row<M_XingNang> piece = findGear(uid); piece && piece->f_juesename == "ZhuJue")
                    held.push_back(piece);
            }
            if (!held.empty())
                weapon = pick(held)->f_type;
        }
        const auto recipesOf = [&](ItemType type) {
            return M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
                return recipe.f_chanwurare == grade && recipe.f_chanwutype == type && !recipe.f_isjichusucai;
            });
        };
        // Both pieces bear cheatKey as owner, where ordinaryFind() writes "ZhuJue". Either may be
        // null if its recipe list is empty.
        Rows<M_XingNang> prizes{forge(recipesOf(weapon), ShengChanResultType::成功, cheatKey),
                                forge(recipesOf(ItemType::防具), ShengChanResultType::成功, cheatKey)};
        IntMap given = DB::LoadKeyToDictionary(DBKey::AffiarCheat);
        // Counted when the search is made, not when the rumour is staged, so a rumour left alone
        // does not use up the certain first one.
        given[cheatKey] = given.value(cheatKey) + 1;
        DB::SaveKey(DBKey::AffiarCheat, given);
        return prizes;
    }

    static Row<M_XingNang> ordinaryFind()
    {
        const int power = hero()->f_gongli;
        // The bounds are exclusive: a strength of 12000 still gives 三阶, and 12001 gives 四阶.
        const ItemRare grade = power > 30000 ? ItemRare::五阶 : power > 12000 ? ItemRare::四阶 : ItemRare::三阶;
        const int a = randomInt(0, 100);
        enum {
            Ordinary,
            Special,
            Basic
        } family = a < 20   ? (grade <= ItemRare::三阶 ? Ordinary : Special)
                   : a < 70 ? Ordinary
                            : Basic;
        const Rows<M_PeiFang> recipes = M_PeiFang::FindEntities([&](const M_PeiFang& recipe) {
            if (recipe.f_chanwurare != grade || !isGearType(recipe.f_chanwutype))
                return false;
            // Ordinary goes by the drawing's name alone, whatever f_isjichusucai says. Special is
            // what remains once both the named drawings and the flagged recipes are left out.
            switch (family) {
            case Ordinary: return ordinaryDrawings.contains(recipe.f_tuzhi);
            case Special: return !recipe.f_isjichusucai && !ordinaryDrawings.contains(recipe.f_tuzhi);
            default: return recipe.f_isjichusucai;
            }
        });
        return forge(recipes, ShengChanResultType::普通, "ZhuJue");
    }

    bool m_isCatchUp = false;
    Rows<M_Area> m_areas;
};

const AffairKind<A_BaoZang> kind(AffairType::宝藏);

} // namespace
} // namespace liunian
