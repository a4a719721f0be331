/*
 * Builds the tutorials as lists of closures that run one at a time when their turn comes, not when
 * the list is made. A step therefore sees the game as the player's earlier taps have left it, and
 * returns an empty page when its control or condition is missing. Small makers settle what turns a
 * page and can be wrapped in one another; the topics string their results together. The order
 * within a topic matters, since a tap opens the screen on which later steps find their targets.
 */
#include "screens/shell/tutorial_pages.h"

#include "economy/item_use.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "screens/economy/ItemDetailWindow.h"
#include "screens/economy/XingNangPage.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "screens/martial/WuGongPage.h"
#include "shell/GamePage.h"
#include "shell/destinations.h"
#include "shell/districts.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using Steps = std::vector<TutorStep>;
using Page = std::optional<TutorPage>;
using Turn = TutorPage::Turn;

// Words and target are copied into the closure, which runs after the caller's arguments are gone.
// Without a target nothing is put in the spotlight.
TutorStep explain(const QString& words, const QString& target = {})
{
    return [=] { return TutorPage{words, Turn::NextButton, target}; };
}

TutorStep tap(const QString& target, const QString& words)
{
    return [=] { return TutorPage{words, Turn::Target, target}; };
}

// A gesture that lets go by itself is a blow, after which the fight goes on until the teacher's next turn. The card
// keeps clear of `ground`, where the gesture is to be watched.
TutorStep demonstrate(const QString& words, const TutorGesture& gesture, const QString& ground = "battle.field")
{
    // With `liftsAtEnd` the page waits for the game, as the fight moves on by itself; otherwise
    // the player goes on with the button.
    return [=] { return TutorPage{words, gesture.liftsAtEnd ? Turn::Game : Turn::NextButton, ground, gesture}; };
}

// An empty page stays empty, so the repeating ends as soon as the step inside, or a condition
// wrapped around it, yields none.
TutorStep again(TutorStep step)
{
    return [=]() -> Page {
        Page page = step();
        if (page)
            page->repeats = true;
        return page;
    };
}

// `isDue` is asked at each call of the step, not when the list is built. If it says no, `step` is
// not run at all and may rely on the condition.
TutorStep onlyIf(std::function<bool()> isDue, TutorStep step)
{
    return [=] { return isDue() ? step() : Page(); };
}

// Has no page of its own, and prepares the next.
TutorStep silently(std::function<void()> action)
{
    return [=] {
        action();
        return Page();
    };
}

// Leaves the history alone if the hero page is already the newest. Otherwise the history is
// cleared first, so that Back finds none of the pages opened before the tutorial.
TutorStep fromHeroPage()
{
    return silently([] {
        if (GamePage::isShowingZhuJue())
            return;
        GamePage::Reset();
        GamePage::ShowZhuJue();
    });
}

// The tap on `top.hero` must come before the page about `hero.power`: it leads from the activities
// back to the hero page, where that control is.
Steps training()
{
    return {
        fromHeroPage(),
        explain("[em6]膂力[/em6]管出手，[em6]根骨[/em6]管抗打，[em6]体魄[/em6]是气血，"
                "[em6]身法[/em6]是快慢。这四样是习武的本钱。",
                "hero.attributes"),
        explain("做事要花[em6]行动力[/em6]。一年就这么多，过了年才补得回来。", "top.actionPoints"),
        tap("hero.activity", "光说不练假把式。点[em6]活动[/em6]，跟我来。"),
        tap("activity.练功", "别的等你长大再说，眼下只管[em6]练功[/em6]。"),
        tap("activity.膂力", "先练一回[em6]膂力[/em6]。腰沉下去，气别散！"),
        explain("不错。底子越薄，长得越快，四样都别落下。", "activity.list"),
        tap("top.hero", "点你自己的[em6]头像[/em6]，随时都能回去。"),
        explain("这是[em6]功力[/em6]。江湖上掂量一个人，先看这个数。", "hero.power"),
        explain("等行动力用完了，便点[em6]下一年[/em6]。光阴不等人，莫要虚度。", "middle.nextYear"),
    };
}

template <class T>
bool isOpen()
{
    return findScreen<T>() != nullptr;
}

// The first fitting item of the compartment on show.
TutorStep tapItem(bool (*fits)(const M_XingNang&), const QString& words)
{
    // The index in the page's list is also the number in the cell's name: if the third item is the
    // first to fit, the target is `bag.cell2`. With the page closed or nothing fitting, the step
    // is passed over.
    return [=]() -> Page {
        const XingNangPage* page = findScreen<XingNangPage>();
        for (size_t index = 0; page && index < page->items().size(); ++index) {
            if (fits(*page->items()[index]))
                return TutorPage{words, Turn::Target, "bag.cell" + QString::number(index)};
        }
        return {};
    };
}

TutorStep tapItemAction(const QString& words)
{
    // If the step before found no item to tap, no detail window has been opened by it, and this
    // step is passed over too.
    return onlyIf(isOpen<ItemDetailWindow>, tap("item.action", words));
}

Steps bag()
{
    // Armour counts as equipment in isZhuangBei(), so the weapon test below has to exclude it.
    const auto isArmour = [](const M_XingNang& item) { return item.f_type == ItemType::防具; };
    const auto isWeapon = [](const M_XingNang& item) {
        return isZhuangBei(item.f_type) && item.f_type != ItemType::防具;
    };
    // A manual that the hero cannot use now is not offered. The same test serves twice below, and
    // the second search looks through the bag as the first reading has left it.
    const auto isReadable = [](const M_XingNang& item) {
        return item.f_type == ItemType::秘笈 && reasonsNotToUse(item).isEmpty();
    };
    // isOpen() comes first, because findScreen() gives null while the page is closed. The same
    // holds for the window in `canPractise`.
    const auto listsAnArt = [] { return isOpen<WuGongPage>() && !findScreen<WuGongPage>()->listed().empty(); };
    const auto canPractise = [] {
        return isOpen<WuGongDetailWindow>() && findScreen<WuGongDetailWindow>()->canPractise();
    };
    return {
        fromHeroPage(),
        tap("hero.bag", "给你的东西，总不能一直压在包袱底。打开[em6]行囊[/em6]。"),
        tapItem(isWeapon, "先看这件[em6]兵刃[/em6]。"),
        tapItemAction("[em6]装备[/em6]上。兵刃要与所学的武功相配，才使得出威力。"),
        tapItem(isArmour, "还有这身[em6]衣甲[/em6]。"),
        tapItemAction("也穿上。刀剑无眼，多一层是一层。"),
        tap("bag.tab2", "秘笈和丹药，收在[em6]消耗品[/em6]里。"),
        tapItem(isReadable, "这便是本门的[em6]秘笈[/em6]。"),
        tapItemAction("[em6]使用[/em6]秘笈，就学会了上面的武功。"),
        tapItem(isReadable, "还有一本，也一并读了。"),
        tapItemAction("内外兼修，根基才稳。"),
        tap("middle.back", "其余的，你得空自己翻看。先[em6]返回[/em6]。"),
        tap("hero.arts", "学到手的功夫，都在[em6]武功[/em6]里。"),
        silently([=] {
            // Runs just before the step that needs a listed art. If the open page lists none, it
            // is switched over, and `listsAnArt` then looks again; if the list is still empty, the
            // tap is passed over.
            if (isOpen<WuGongPage>() && !listsAnArt())
                findScreen<WuGongPage>()->showWuGong(true);
        }),
        onlyIf(listsAnArt, tap("arts.cell0", "点开看看。")),
        onlyIf(canPractise,
               again(tap("art.practise", "花些[em6]武学经验[/em6]来[em6]修炼[/em6]。每深一重，威力和属性都会见长。"))),
        onlyIf(isOpen<WuGongDetailWindow>,
               tap("window.close", "眼下经验不够再练了。练功、比试、办差都能再攒，看完便合上。")),
    };
}

// Null when no valid sect quest is found, so callers test it before reading its target.
Row<M_RenWu> sectDuty()
{
    return M_RenWu::FindEntity(
        [](const M_RenWu& quest) { return quest.f_valid && quest.f_missiontype == MissionType::门派任务; });
}

// Where the chore is to be done, until it has been.
DiQuInfo choreSpot()
{
    return whereIs(sectDuty() ? M_Npc::GetEntity(sectDuty()->f_missiontarget) : nullptr);
}

Page leadToChore()
{
    // The words show the district's display name, while the spotlight needs its key `f_name`, from
    // which the control is named.
    const Row<M_Area> room = choreSpot().area;
    if (!room)
        return {};
    return TutorPage{"差事在[em6]" + room->f_chnname + "[/em6]。点那块路牌，把活干完再来回话。", Turn::Target,
                     "region.district." + room->f_name};
}

// The chore's conversation turns this page unseen when the work is done in one go.
Page remindOfChore()
{
    const Row<M_Npc> spot = choreSpot().npc;
    if (!spot)
        return {};
    return TutorPage{"活还没干完。过年之前记得再来，做完了找我复命。", Turn::NextButton, "region.npc." + spot->f_name};
}

Page leadToReport()
{
    const Row<M_Npc> giver = heroSteward();
    // The report is asked for only if there is a quest, its chore no longer has a spot, and the
    // region page last showed the giver's own district. Elsewhere the giver's control would not be
    // there to tap.
    if (!sectDuty() || choreSpot().npc || !giver || giver->f_area != rememberedDistrict())
        return {};
    return TutorPage{"干得利落。事办完了要[em6]复命[/em6]才算数，过来同我说一声。", Turn::Target,
                     "region.npc." + giver->f_name};
}

Steps sectQuest()
{
    // The three chore functions are listed without being called. Each looks up the quest again at
    // its turn, so the same list serves whether the work was done at once or put off.
    return {
        fromHeroPage(),
        tap("middle.chronicle", "应下的事都记在[em6]纪要[/em6]里，翻开看看。"),
        explain("去哪里、做什么、限期几年，上面都写着。误了期限可要受罚。", "chronicle.quest0"),
        tap("window.close", "记下了便合上。"),
        tap("hero.sect", "点[em6]门派[/em6]，到门中各处走走。"),
        leadToChore,
        remindOfChore,
        leadToReport,
        // The report asks for a page in the middle of its conversation.
        silently([] {}),
        explain("往后年年都有差事。攒够[em6]门派贡献[/em6]便能晋升，学到更高深的功夫。"),
    };
}

Steps battle()
{
    // The teacher stands at (0, -150) and his opponent at (0, 150).
    using enum TutorGesture::Kind;
    // Negative y lies towards the bottom of the screen. The teacher's move ends at (0, 30), which
    // is 120 short of this point.
    constexpr QPointF opponent(0, 150);
    // The aiming drag ends here, far below both fighters, to show how a move is called off without
    // being used.
    constexpr QPointF cancelZone(0, -726);
    return {
        [] {
            return TutorPage{"看仔细了。", Turn::Game};
        },
        explain("各人都在这条道上往前赶，谁先到头，谁先[em6]出手[/em6]。身法越好，赶得越快。", "battle.gauge"),
        explain("轮到老夫了。脚下这一圈，便是此番能走到的地方。", "battle.field"),
        demonstrate("看老夫做：按住自己的头像，[em6]拖[/em6]到想站的位置，再松手。",
                    {Move, {{0, -150}, {-110, -90}, {0, 30}}}),
        explain("站定之后挑一式[em6]招式[/em6]。厉害的招式要耗[em6]真气[/em6]，长按可看详情。", "battle.skills"),
        // The drag ends on the sheet that the moves turn into, so the card stands clear of the moves.
        demonstrate("再看：在场上随意[em6]拖动[/em6]，便是瞄准。若要反悔，拖到下方的[em6]取消[/em6]处松手。",
                    {Aim, {{-240, 100}, {240, 100}, cancelZone}}, "battle.skills"),
        demonstrate("让招式罩住对手，[em6]松手[/em6]，着！", {Aim, {{240, -40}, opponent, opponent}, true}),
        explain("如此一来一往，[em6]体力[/em6]先见底的便是输家。今日点到为止。"),
    };
}

Steps companions()
{
    // Asked at each of the three card pages. With no teammate they are passed over, while the
    // pages about the team's size and the way back still come.
    const auto hasCompanion = [] { return !teammates().empty(); };
    return {
        fromHeroPage(),
        tap("hero.team", "出门在外，要有人照应。点[em6]队友[/em6]，看看与你同行的人。"),
        onlyIf(hasCompanion, explain("这是[em6]资质[/em6]。资质越高，日后的成就越大。", "team.card0.talent")),
        onlyIf(hasCompanion,
               explain("这是你们的[em6]交情[/em6]。送些对方喜爱的物件，情分自然就深了。", "team.card0.hearts")),
        onlyIf(hasCompanion,
               explain("点开队友，便可[em6]送礼[/em6]、[em6]切磋[/em6]、请教技艺。遇上硬仗，也能并肩出手。",
                       "team.card0")),
        explain("同行的至多[em6]六人[/em6]。江湖上遇见投缘的，尽管相邀。", "team.count"),
        tap("middle.back", "回来吧，还有一事要交代。"),
    };
}

Steps livelihood()
{
    // The trade window has to be closed before the last page, which points at the activity list
    // again.
    return {
        fromHeroPage(),
        explain("一文钱难倒英雄汉。兵刃、丹药、人情往来，样样都要花钱。", "top.gold"),
        tap("hero.activity", "挣钱的门路都在[em6]活动[/em6]里。"),
        onlyIf(areCommissionsOffered,
               explain("凭本事吃饭，就去接[em6]委托[/em6]。功力越高，酬金越厚。", "activity.委托")),
        explain("挖矿、采药、打猎，都算[em6]采集[/em6]。队友的手艺也能帮上忙。", "activity.采集"),
        explain("有了材料和图纸，便可[em6]生产[/em6]。做成兵刃丹药，比卖材料值钱。", "activity.生产"),
        tap("activity.买卖", "东西要出手，就看[em6]买卖[/em6]。"),
        tap("window.close", "各地的铺子都在这里，点一家便能径直过去。今日先认个门，合上吧。"),
        explain("要寻什么人，到[em6]侠客[/em6]里报个名字就行。去吧，江湖大得很。", "activity.侠客"),
    };
}

Steps engraving()
{
    return {
        fromHeroPage(),
        tap("hero.activity", "掌门，本门日渐兴旺，已请得起铭刻的匠人了。请移步[em6]活动[/em6]。"),
        tap("activity.铭刻", "便是这[em6]铭刻[/em6]。"),
        explain("取一件[em6]五阶[/em6]的兵刃或衣甲，配上玉石，便能添一重妙用，还可刻上掌门起的名号。"),
    };
}

Steps seclusion()
{
    return {
        fromHeroPage(),
        tap("hero.activity", "掌门，后山的静室已经修好。请移步[em6]活动[/em6]。"),
        tap("activity.闭关", "门中有我们照看，掌门尽可安心[em6]闭关[/em6]。"),
        explain("一门兵刃的[em6]精通[/em6]到了火候，便能在此[em6]自创武功[/em6]。开宗立派，正在今日。"),
    };
}

} // namespace

// A topic without lessons, such as 无, gives an empty list. With no default label, a compiler can
// warn of a topic that has been left out.
Steps stepsOf(TutorListen topic)
{
    using enum TutorListen;
    switch (topic) {
    case 练功: return training();
    case 行囊: return bag();
    case 门派任务: return sectQuest();
    case 战斗: return battle();
    case 队友: return companions();
    case 赚钱: return livelihood();
    case 铭刻: return engraving();
    case 闭关: return seclusion();
    case 无: break;
    }
    return {};
}

Row<M_Npc> teacherOf(TutorListen topic)
{
    // The battle has a teacher of its own, whatever the hero's sect.
    if (topic == TutorListen::战斗)
        return M_Npc::GetEntity("名士");
    // For 练功 the steward is not looked up, so the instructor teaches it. He also stands in for the
    // other topics when the hero has no steward.
    const Row<M_Npc> elder = topic == TutorListen::练功 ? nullptr : heroSteward();
    return elder ? elder : M_Npc::GetEntity(instructorKey);
}

} // namespace liunian
