/*
 * Builds six sparring fighters once, in the ordinary tables, and starts a fight between two picked
 * ones. Each begins as a copy of a resident with the right weapon kind, then gets the common
 * attributes, armour and art level and its own weapon and art. A fight passes through the shared
 * ScenesParam, which must be filled before the battle scene loads.
 */
#include "tools/BingQiPK.h"

#include "battle/ScenesParam.h"
#include "engine/log.h"
#include "life/GongLi.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "screens/shell/LoadScene.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "tools/generators/character_columns.h"

namespace liunian {
namespace {

struct Style {
    BingQiType weaponKind;
    const char* drawing;
    const char* art;
};

// The position is the fighter's number, which also makes its key: entry 1, the sword, becomes
// "PK1". A new style needs fighterCount raised with it.
constexpr Style styles[BingQiPK::fighterCount] = {
    {BingQiType::拳, "指虎", "降龙十八掌"}, {BingQiType::剑, "长剑", "金蛇剑法"},
    {BingQiType::刀, "长刀", "血杀刀"},     {BingQiType::枪, "花枪", "霸王十三式"},
    {BingQiType::棍, "长棍", "打狗棍法"},   {BingQiType::暗器, "飞镖", "弹指神通"},
};

constexpr int attribute = 800;
constexpr int mastery = 90;
constexpr int artLevel = 9;
constexpr int weaponStrength = 80;
constexpr int armourStrength = 2100;

QString keyOf(int number)
{
    return "PK" + QString::number(number);
}

// A copy of the ready-made piece that the fighters' attributes earn. Gives its uid.
QString makePiece(const QString& drawing, int zhushuxing)
{
    const Row<M_XingNang> piece = M_XingNang::NewEntity();
    *piece = *M_XingNang::GetEntity(drawing + enumName(ItemRare::四阶));
    // The assignment above also copied the ready-made piece's identity, so the new name and uid
    // must be set after it.
    piece->f_name = ID::create();
    piece->f_uid = ID::create();
    piece->f_juesename = heroKey;
    piece->f_zhushuxing = zhushuxing;
    return piece->f_uid;
}

void makeFighter(int number, const QString& armour)
{
    const Style& style = styles[number];
    const Row<M_Npc> base =
        M_Npc::FindEntity([&](const M_Npc& npc) { return isResident(npc) && npc.f_bingqitype == style.weaponKind; });
    const Row<M_Npc> npc = Duplicate(base, keyOf(number));
    // Levels what the copied resident brought along; the bonuses go to zero so that they add
    // nothing on top.
    npc->f_lvli = npc->f_gengu = npc->f_tipo = npc->f_shenfa = attribute;
    npc->f_lvli_plus = npc->f_gengu_plus = npc->f_tipo_plus = npc->f_shenfa_plus = 0;
    npc->f_xiuwei = npc->f_quanzhang = npc->f_daojian = npc->f_qiangbang = npc->f_anqi = npc->f_neigong = mastery;
    npc->f_fj_uid = armour;
    npc->f_wq_uid = makePiece(style.drawing, weaponStrength);

    // Cleared first, so that the fighter ends up with just the style's art and 易筋经, both at the
    // same level.
    deleteArtsOf(npc->f_name);
    for (const QString art : {style.art, "易筋经"})
        addKnownArt(npc->f_name, *M_GWuGong::GetEntity(art), artLevel);
    // Comes last, when the attributes, gear and arts that set the fighter apart are all in place.
    GongLi::Count(npc);
}

} // namespace

BingQiPK::BingQiPK()
{
    // The first fighter stands for all six, since they are made together; a second construction
    // adds nothing.
    if (fighter(0))
        return;
    // One piece of armour serves all the fighters through its uid, while each gets a weapon of its
    // own.
    const QString armour = makePiece("皮甲", armourStrength);
    for (int number = 0; number < fighterCount; ++number)
        makeFighter(number, armour);
}

Row<M_Npc> BingQiPK::fighter(int number)
{
    return M_Npc::GetEntity(keyOf(number));
}

void BingQiPK::fight() const
{
    // With neither side picked, only the left is asked for.
    if (!m_npc1)
        logInfo("pick left!!!");
    else if (!m_npc2)
        logInfo("pick right!!!");
    else
        Event_1v1();
}

void BingQiPK::Event_1v1() const
{
    ScenesParam::BattleParams spar(JueSe(m_npc1), {}, {JueSe(m_npc2)}, BattleBackGround::野外);
    spar.isReBattle = true; // So that the loser is offered no ally.
    ScenesParam::battleParams() = spar;
    ScenesParam::battleInfo().emplace(BattleType::切磋, m_npc2);
    LoadScene::LoadAtOnce(Scene::BattleScene);
}

} // namespace liunian
