// A master is said to have lived beneath a cliff decades ago. Whoever jumps gains experience and, more often than not,
// finds a manual; the rest are hurt. A hero who has fallen behind at 29 or 39 may meet a cliff that always teaches.

#include "dialogue/emphasis.h"
#include "economy/equipment.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/affairs/skills/catch_up.h"
#include "encounters/stakes.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/EXP.h"
#include "life/GongLi.h"
#include "life/ShangBing.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// The four steps of the one conversation. Meeting the cliff opens it at the first, and a jump
// moves it on to one of the other three.
constexpr int Opening = 0;
constexpr int Taught = 1;
constexpr int Found = 2;
constexpr int Hurt = 3;

const QStringList cliffs{"dl_dxs", "gs_hg", "ly_jqg", "hmy_sy", "hs_cll", "mj_wdl", "pfm_sl", "thd_tzf"};
// The count of help is kept under this string, so another string would start again from zero and
// make the first help certain once more.
const CatchUp catchUp("TiaoYa");

// The power below which a hero of 29 or 39 counts as behind, by difficulty from 简单 to 噩梦.
int behindBelow(int age, Difficult difficulty)
{
    // The difficulty is shifted by one and clamped to the four entries: a value of -1 reads the
    // first, 0 the second, and 2 or more the last. At 39 with value 0 the limit is 8000.
    constexpr std::array at29{2000, 3200, 2925, 4000};
    constexpr std::array at39{4800, 8000, 8800, 9600};
    const int index = std::clamp(int(difficulty) + 1, 0, 3);
    return age == 29 ? at29.at(index) : at39.at(index);
}

// Draws at random among the kinds of the worn weapons, so two calls may answer differently for the
// same hero. With both slots empty it draws from all six kinds, and when a slot is filled but no
// weapon is found it falls back to 拳.
BingQiType heroWeaponKind()
{
    QList<BingQiType> worn;
    for (const Row<M_XingNang>& weapon : {wornWeapon(0), wornWeapon(1)}) {
        if (weapon)
            worn << GetBingQiType(weapon->f_type);
    }
    using enum BingQiType;
    if (hero()->f_wq1_uid.isEmpty() && hero()->f_wq2_uid.isEmpty())
        return pick(QList{拳, 剑, 刀, 枪, 棍, 暗器});
    return worn.isEmpty() ? 拳 : pick(worn);
}

// Lists the courses not yet learned in the given grades. With a weapon kind, only that kind and 内功
// pass, since inner arts suit every weapon; without one, the kind does not matter.
Rows<M_JiaoXue> unlearned(std::initializer_list<ItemRare> grades, std::optional<BingQiType> weapon = {})
{
    return M_JiaoXue::FindEntities([&](const M_JiaoXue& course) {
        return !course.f_islearn && std::ranges::find(grades, course.f_mijirare) != grades.end() &&
               (!weapon || course.f_mijitype == BingQiType::内功 || course.f_mijitype == *weapon);
    });
}

Rows<M_JiaoXue> fittingArts()
{
    return unlearned({ItemRare::三阶}, heroWeaponKind());
}

// The casting decides whether this is the cliff that always teaches, and the weight follows from
// that. Staging writes the decision into the affair's row, and the jump reads it from there and
// not from the object.
class A_TiaoYa : public AffairClass {
public:
    KindScript script() const override
    {
        return {.conversations = {"A_TiaoYa"},
                .steps = {{"opening", Opening}, {"taught", Taught}, {"found", Found}, {"hurt", Hurt}}};
    }

private:
    bool cast() override
    {
        // Both results are cleared first, because a second casting of the same object would
        // otherwise list the cliffs twice and could keep an old decision.
        m_isCatchUp = false;
        m_cliffs.clear();
        for (const QString& key : cliffs) {
            if (const Row<M_Area> area = M_Area::GetEntity(key))
                m_cliffs.push_back(area);
        }
        if (!isNormalMode() || m_cliffs.empty())
            return false;
        const int age = hero()->f_old;
        // The limit itself still counts as behind: at 29 with a limit of 2000, a power of 2000
        // qualifies and 2001 does not. Being due is only asked here; the help is counted once the
        // art has been taught.
        if ((age == 29 || age == 39) && !fittingArts().empty() &&
            hero()->f_gongli <= behindBelow(age, option()->f_diffcult))
            m_isCatchUp = catchUp.isDue();
        return m_isCatchUp || !unlearned({ItemRare::三阶, ItemRare::二阶}).empty();
    }

    // This relies on the casting having run first, since that sets the flag.
    int weight() const override { return m_isCatchUp ? certain : 9; }

    void stage() override
    {
        const Row<M_Area> area = pick(m_cliffs);
        // The cliff is a character row made for this affair under a fresh key, which the row's
        // mission target refers to. It is deleted again when the stage is cleared.
        Row<M_Npc> cliff = M_Npc::NewEntity();
        cliff->f_name = ID::create();
        cliff->f_type = JueSeType::任务互动橙;
        cliff->f_area = area->f_name;
        cliff->f_xing = "悬";
        cliff->f_ming = "崖";
        cliff->f_touxiang = "BaoWu";
        const Row<M_ShiJian> row = createRow(
            "跳崖", "传闻数十年前有高人在" + inRumour(enumName(area->f_didian) + area->f_chnname) + "一带隐居。");
        row->f_missiontarget = cliff->f_name;
        row->f_intparam1 = m_isCatchUp ? 1 : 0;
    }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        openConversation(info, "A_TiaoYa", {{"scenery", sceneryOf(*npc)}, stepEntry(LIUNIAN_STEP(Opening))});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"跳崖跳下山崖", &A_TiaoYa::jump}};
        return table;
    }

    void jump(QuestDialogueInfo& info)
    {
        // Without an action point nothing happens and the affair is not settled, so the cliff can
        // be tried again later.
        if (hero()->f_xingdongli < 1)
            return;
        Outcome outcome;
        // The action point and the experience come before the branch, so they are the same whether
        // the hero is taught, finds something or falls.
        hero()->f_xingdongli -= 1;
        EXP::GetEXP(hero(), 0.84f);
        if (shiJian()->f_intparam1 == 1)
            teach(info);
        else if (chance(55))
            find(info);
        else
            fall(outcome, info);
        refreshHero();
        settle();
    }

    // A hero who can be hurt no worse only takes a fright.
    static void fall(Outcome& outcome, QuestDialogueInfo& info)
    {
        if (ShangBing::CanAddShangBing())
            outcome.injure();
        // The undo is offered and the hurt step shown even when no injury was added.
        outcome.offerUndo(info);
        setStep(info.variables, LIUNIAN_STEP(Hurt));
    }

    static void teach(QuestDialogueInfo& info)
    {
        // The weapon kind is drawn anew here and may differ from the one drawn at the casting, so
        // the list can be empty although the casting found a fitting art. The wider list of both
        // grades then takes over.
        Rows<M_JiaoXue> courses = fittingArts();
        if (courses.empty())
            courses = unlearned({ItemRare::三阶, ItemRare::二阶});
        const Row<M_JiaoXue> course = pick(courses);
        const Row<M_GItem> manual = course ? M_GItem::GetEntity(course->f_mijiname) : Row<M_GItem>();
        const Row<M_GWuGong> art = manual ? M_GWuGong::GetEntity(manual->f_usestring) : Row<M_GWuGong>();
        // Course, manual and art are looked up in a chain, and a gap at any link ends here. The
        // jump then becomes a find, with this course still unlearned and the help not counted.
        if (!art) {
            find(info);
            return;
        }
        course->f_islearn = true;
        // The level is 6 at 29 and 9 at any other age.
        const int level = hero()->f_old == 29 ? 6 : 9;
        // An art that the hero knows already is raised to the level taught, and never lowered.
        const Row<M_JSWugong> known = M_JSWugong::FindEntity(
            [&](const M_JSWugong& row) { return row.f_juesename == heroKey && row.f_wugongname == art->f_name; });
        if (known) {
            // An art known at level 8 stays at 8 when 6 is taught, while its maximum is raised to
            // at least 9.
            known->f_currentlv = std::max(known->f_currentlv, level);
            known->f_maxlv = std::max(known->f_maxlv, 9);
        } else {
            addKnownArt(heroKey, *art, level);
        }
        int& cultivation = hero()->f_wuxuexiuwei;
        // Cultivation stops at 100: 95 and a manual worth 10 give 100.
        cultivation = std::min(cultivation + manual->f_usevalue2, 100);
        GameResult::Begin();
        GameResult::Append("学会了「" + art->f_chnname + "」", ResultType::GOOD);
        GameResult::Append(QString("武学修为 +%1").arg(manual->f_usevalue2), ResultType::GOOD);
        setStep(info.variables, LIUNIAN_STEP(Taught));
        // The power is counted after the art and the cultivation have changed, so that both are in
        // the hero's row by then.
        GongLi::Count(hero());
        catchUp.count();
    }

    static void find(QuestDialogueInfo& info)
    {
        // The search widens step by step: the two higher grades, then 一阶, then a score for 琴谱 or
        // 棋谱 above 二阶. If all of them fail, the hero gets no item and the conversation speaks of a
        // blank scroll.
        Rows<M_JiaoXue> courses = unlearned({ItemRare::三阶, ItemRare::二阶});
        if (courses.empty())
            courses = unlearned({ItemRare::一阶});
        Row<M_GItem> found;
        if (const Row<M_JiaoXue> course = pick(courses)) {
            // Marked as learned although only the manual is handed over, which keeps the same
            // course from being drawn by a later find or lesson.
            course->f_islearn = true;
            found = M_GItem::GetEntity(course->f_mijiname);
        }
        if (!found) {
            found = pick(M_GItem::FindEntities([](const M_GItem& item) {
                return (item.f_type == ItemType::琴谱 || item.f_type == ItemType::棋谱) && item.f_rare > ItemRare::二阶;
            }));
        }
        if (found) {
            AddToXingNang(found, heroKey, 1);
            GameResult::Begin();
            GameResult::Append("获得了" + found->f_chnname, ResultType::GOOD);
        }
        info.variables["miji"] = found ? found->f_chnname : QString("一卷残破的空白绢书");
        setStep(info.variables, LIUNIAN_STEP(Found));
    }

    void clearStage() override { Delete(character(), true); }

    Rows<M_Area> m_cliffs;
    bool m_isCatchUp = false;
};

const AffairKind<A_TiaoYa> kind(AffairType::跳崖);

} // namespace
} // namespace liunian
