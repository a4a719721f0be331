/*
 * Keeps the rows that say who owns what, and forges equipment from recipes. AddToXingNang piles
 * ordinary goods onto the owner's first stack, while CreateZhuangBei makes a separate piece with
 * its own uid, which is what a character's gear slots hold. A forged piece gets its rolled values
 * first, then points for good work, which are shared out by those values, then attribute bonuses.
 * The bonuses reach a wearer through ChangeZhuangBei, which works on running totals, so each
 * putting on needs one matching taking off.
 */
#include "life/bag_items.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

// What the hero can use straight away is pointed out in the bag.
bool deservesRedPoint(ItemType type, UseType use)
{
    if (type == ItemType::秘笈 || type == ItemType::图纸)
        return true;
    return type == ItemType::丹药 && (use == UseType::回复行动力 || use == UseType::延长寿命 ||
                                      use == UseType::增加武学经验 || use == UseType::提升属性);
}

// Good work adds points, split in proportion to the rolled values; the remainder goes to the piece's main value.
void addWorkmanship(M_XingNang& piece, ShengChanResultType resultType)
{
    if (resultType == ShengChanResultType::普通)
        return;
    const int points = resultType == ShengChanResultType::大成功 ? 15 : 5;
    const bool isArmour = piece.f_type == ItemType::防具;
    int& main = isArmour ? piece.f_def : piece.f_att;
    int& side = isArmour ? piece.f_att : piece.f_def;
    // With attack 30 and defence 10, a weapon of very good work gets 15 points: defence takes
    // floor(15 * 10 / 40) = 3 and attack the other 12. A side value below 1 gets nothing, which
    // also avoids dividing by zero when both are 0.
    const int share = side >= 1 ? floorToInt(float(points) * float(side) / float(main + side)) : 0;
    side += share;
    main += points - share;
}

void rollAttributeBonuses(M_XingNang& piece, const M_PeiFang& recipe, ShengChanResultType resultType)
{
    // RandomRange leaves out its upper end, so the + 1 lets the recipe's maximum be rolled.
    const auto rollValue = [&] { return RandomRange(recipe.f_fujiavaluemin, recipe.f_fujiavaluemax + 1, resultType); };
    const std::pair<int*, bool> attributes[] = {
        {&piece.f_lvli, recipe.f_guding_lv},
        {&piece.f_gengu, recipe.f_guding_gengu},
        {&piece.f_tipo, recipe.f_guding_tipo},
        {&piece.f_shenfa, recipe.f_guding_shenfa},
    };

    std::vector<int*> pool;
    int given = 0;
    for (const auto& [bonus, isFixed] : attributes) {
        if (isFixed) {
            *bonus = rollValue();
            ++given;
        } else {
            pool.push_back(bonus);
        }
    }

    // Fixed bonuses count towards the wanted number. With one fixed and three wanted, two more are
    // drawn; with two fixed and one wanted, both fixed ones stay.
    const int wanted = RandomRange(recipe.f_fujiaqtymin, recipe.f_fujiaqtymax + 1, resultType);
    for (; given < wanted && !pool.empty(); ++given) {
        const auto drawn = pool.begin() + randomInt(0, int(pool.size()));
        **drawn = rollValue();
        // A drawn attribute leaves the pool, or a second roll could overwrite the first.
        pool.erase(drawn);
    }
}

void addBonuses(M_Npc& npc, const M_XingNang& piece, int sign)
{
    npc.f_lvli_plus += sign * piece.f_lvli;
    npc.f_gengu_plus += sign * piece.f_gengu;
    npc.f_tipo_plus += sign * piece.f_tipo;
    npc.f_shenfa_plus += sign * piece.f_shenfa;
}

} // namespace

Rows<M_XingNang> itemsOf(const QString& owner)
{
    return M_XingNang::GroupEntities(owner);
}

Row<M_XingNang> findStack(const QString& owner, const QString& daojuname)
{
    return M_XingNang::FindInGroup(owner, [&](const M_XingNang& item) { return item.f_daojuname == daojuname; });
}

Row<M_XingNang> findGear(const QString& uid)
{
    // CreateXingNang sets no uid, so a search for an empty one could hit an ordinary stack.
    if (uid.isEmpty())
        return {};
    return M_XingNang::FindEntity([&](const M_XingNang& item) { return item.f_uid == uid; });
}

Row<M_PeiFang> recipeOf(const QString& chanwuname)
{
    return M_PeiFang::FindEntity([&](const M_PeiFang& recipe) { return recipe.f_chanwuname == chanwuname; });
}

Row<M_XingNang> AddToXingNang(const Row<M_GItem>& gItem, const QString& juesename, int qty)
{
    auto stack = findStack(juesename, gItem->f_name);
    if (stack)
        stack->f_qty += qty;
    else
        stack = CreateXingNang(gItem, juesename, qty);

    // The mark returns whenever the hero gains more of such an item, even in an old stack; the new
    // flag comes only with a fresh one.
    if (juesename == heroKey && deservesRedPoint(stack->f_type, gItem->f_usetype))
        stack->f_redpoint = true;
    return stack;
}

Row<M_XingNang> CreateXingNang(const Row<M_GItem>& gItem, const QString& juesename, int qty)
{
    auto stack = M_XingNang::NewEntity();
    stack->f_name = ID::create();
    stack->f_daojuname = gItem->f_name;
    stack->f_juesename = juesename;
    stack->f_qty = qty;
    stack->f_type = gItem->f_type;
    stack->f_rare = gItem->f_rare;
    stack->f_showname = gItem->f_chnname;
    stack->f_isnew = juesename == heroKey;
    return stack;
}

int RandomRange(int min, int max, ShengChanResultType resultType)
{
    if (resultType != ShengChanResultType::成功 && resultType != ShengChanResultType::大成功)
        return randomInt(min, max);
    const float lowest = resultType == ShengChanResultType::成功 ? 0.5f : 0.75f;
    // For min 10 and max 19, good work gives 10 plus a half to the whole of 8, so 14 to 18, and
    // very good work 16 to 18. A range of one value gives that value.
    return min + roundToInt(randomFloat(lowest, 1.0f) * float(max - min - 1));
}

Row<M_XingNang> CreateZhuangBei(const Row<M_PeiFang>& peiFang, ShengChanResultType resultType)
{
    const M_PeiFang& recipe = *peiFang;
    const auto product = M_GItem::GetEntity(recipe.f_chanwuname);

    auto piece = M_XingNang::NewEntity();
    piece->f_name = ID::create();
    piece->f_daojuname = recipe.f_chanwuname;
    piece->f_qty = recipe.f_chanwuqty;
    piece->f_type = recipe.f_chanwutype;
    piece->f_rare = recipe.f_chanwurare;
    piece->f_showname = product ? product->f_chnname : recipe.f_chanwuname;
    piece->f_uid = ID::create();

    piece->f_att = RandomRange(recipe.f_attmin, recipe.f_attmax + 1, resultType);
    piece->f_def = RandomRange(recipe.f_defmin, recipe.f_defmax + 1, resultType);
    piece->f_hp = RandomRange(recipe.f_hpmin, recipe.f_hpmax + 1, resultType);
    piece->f_weight = randomFloat(recipe.f_weightmin, recipe.f_weightmax);
    piece->f_length = randomFloat(recipe.f_lengthmin, recipe.f_lengthmax);
    addWorkmanship(*piece, resultType);
    rollAttributeBonuses(*piece, recipe, resultType);
    return piece;
}

void ChangeZhuangBei(const Row<M_Npc>& npc, const Row<M_XingNang>& oldZhuangBei, const Row<M_XingNang>& newZhuangBei)
{
    // Does not check what is worn: taking off a piece whose bonuses were never added would leave
    // the character short by them.
    if (oldZhuangBei)
        addBonuses(*npc, *oldZhuangBei, -1);
    if (newZhuangBei)
        addBonuses(*npc, *newZhuangBei, +1);
}

bool isZhuangBei(ItemType type)
{
    // Rests on the enumerators from 拳套 to 防具 standing together; a kind put between them counts as
    // equipment.
    return type >= ItemType::拳套 && type <= ItemType::防具;
}

BingQiType GetBingQiType(ItemType itemType)
{
    switch (itemType) {
    case ItemType::剑: return BingQiType::剑;
    case ItemType::刀: return BingQiType::刀;
    case ItemType::枪: return BingQiType::枪;
    case ItemType::棍: return BingQiType::棍;
    case ItemType::暗器: return BingQiType::暗器;
    // Fists also stand for whatever has no weapon class of its own, armour included, so test the
    // kind before relying on this.
    default: return BingQiType::拳;
    }
}

ItemType GetItemType(BingQiType bingQiType)
{
    switch (bingQiType) {
    case BingQiType::刀: return ItemType::刀;
    case BingQiType::剑: return ItemType::剑;
    case BingQiType::枪: return ItemType::枪;
    case BingQiType::棍: return ItemType::棍;
    case BingQiType::暗器: return ItemType::暗器;
    default: return ItemType::拳套;
    }
}

} // namespace liunian
