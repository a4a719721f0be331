// Examiners who wait in a district for the year and put one question of their art to the hero: martial lore, the qin,
// go, poetry, painting, tea and wine. A right answer earns a prize at once; right or wrong, the examiner then leaves.

#include "dialogue/GameDialogue.h"
#include "dialogue/emphasis.h"
#include "economy/prizes.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/exams/exam_bank.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/cast.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "persistence/ID.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

enum class Prize {
    Announced, // A shop's scarce goods, named with the question.
    Drawn,     // A shop's scarce goods, drawn at the right answer.
    Gear,      // A piece forged for the hero's weapon, or armour.
};

struct Exam {
    const char* kao;               // Its affair's name, the bank's and the answers' prefix.
    const char* title;             // Its conversation.
    std::optional<ItemType> goods; // What the hero's collection of it is counted by.
    const char* calling;           // Who the examiner is, in the rumour.
    const char* ending;            // What he is after,
    const char* highlight;         // and the words of it that stand out, if any.
    Prize prize;
    bool isMenOnly = false;
};

constexpr int Asking = 0;
constexpr int Right = 1;
constexpr int Wrong = 2;

const std::vector<ItemRare> prizeGrades{ItemRare::三阶, ItemRare::四阶, ItemRare::五阶};

class A_Kao : public AffairClass {
public:
    explicit A_Kao(Exam exam)
        : m_exam(exam), m_keys{{answerKey(1), &A_Kao::judge},
                               {answerKey(2), &A_Kao::judge},
                               {answerKey(3), &A_Kao::judge},
                               {answerKey(4), &A_Kao::judge}}
    {
    }

    KindScript script() const override
    {
        return {.conversations = {m_exam.title}, .steps = {{"asking", Asking}, {"right", Right}, {"wrong", Wrong}}};
    }

private:
    QString answerKey(int slot) const { return QString(m_exam.kao) + "答案" + QString::number(slot); }

    bool cast() override
    {
        m_examiners = M_Npc::FindEntities([&](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() &&
                   (!m_exam.isMenOnly || npc.f_sex == Sex::男);
        });
        m_areas = freeAreas();
        return !m_examiners.empty() && !m_areas.empty() && !examBank(m_exam.kao).isEmpty() && hasPrizes();
    }

    // An exam that has nothing to give is not held.
    bool hasPrizes() const
    {
        // Armour fits every hero, whatever the weapon, so its recipes alone make sure that a right answer pays.
        if (m_exam.prize == Prize::Gear)
            return bool(M_PeiFang::FindEntity([](const M_PeiFang& recipe) {
                return !recipe.f_isjichusucai && recipe.f_chanwutype == ItemType::防具;
            }));
        return std::ranges::any_of(prizeGrades, [&](ItemRare grade) { return !shopPrizes(grade).empty(); });
    }

    int weight() const override
    {
        if (!m_exam.goods)
            return roundToInt(float(hero()->f_wuxuexiuwei) * 0.025f) + 1;
        int held = 0;
        for (const Row<M_XingNang>& item : heroItems()) {
            if (item->f_type == *m_exam.goods)
                held += item->f_qty;
        }
        return held > 20 ? 5 : held > 10 ? 4 : held > 5 ? 3 : held >= 3 ? 2 : 1;
    }

    void stage() override
    {
        Row<M_Npc> examiner = Duplicate(pick(m_examiners), ID::create());
        RandomName(examiner);
        const Row<M_Area> area = pick(m_areas);
        examiner->f_area = area->f_name;
        examiner->f_type = JueSeType::任务NPC橙;
        const QString rumour = inRumour(placeAndDistrict(area)) + m_exam.calling +
                               inRumour(examiner->f_xing + examiner->f_ming) + m_exam.ending +
                               (*m_exam.highlight ? inRumour(m_exam.highlight) + "。" : QString());
        createRow(m_exam.kao, rumour)->f_missiontarget = examiner->f_name;
    }

    // Every talk asks anew: another question, another order and, where it is named first, another prize.
    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        QList<EventTiMu> bank = examBank(m_exam.kao);
        EventTiMu question = bank.at(randomInt(0, int(bank.size())));
        question.As = SortRandom(question.As);

        QVariantMap variables{{"timu", question.Q}, {"scenery", sceneryOf(*npc)}, stepEntry(LIUNIAN_STEP(Asking))};
        for (int slot = 1; slot <= 4; ++slot)
            variables["daan" + QString::number(slot)] = question.As.value(slot - 1);
        if (m_exam.prize == Prize::Announced) {
            const Row<M_GItem> prize = drawShopPrize();
            variables["itemname"] = prize ? prize->f_chnname : QString();
        }
        openConversation(info, m_exam.title, variables);
    }

    // The answer in each of the four slots.
    const Keys& keys() const override { return m_keys; }

    void judge(const QuestMsg& msg, QuestDialogueInfo& info)
    {
        const QString prefix = QString(m_exam.kao) + "答案";
        // An answer that is not judged is heard as a wrong one, and settles nothing.
        setStep(info.variables, LIUNIAN_STEP(Wrong));
        if (m_isJudged)
            return;
        // Judged against what the conversation shows: a district page that looked in meanwhile drew another.
        const QString given = GameDialogue::variable("daan" + msg.message.mid(prefix.size())).toString();
        const QString question = GameDialogue::variable("timu").toString();
        const QList<EventTiMu> bank = examBank(m_exam.kao);
        const auto asked = std::ranges::find_if(bank, [&](const EventTiMu& q) { return q.Q == question; });
        // A slot without an answer is no answer.
        if (given.isEmpty() || asked == bank.end())
            return;
        // Only the first answer counts, and the exam is not taken twice.
        m_isJudged = true;
        const bool isRight = given == asked->RA;
        setStep(info.variables, isRight ? LIUNIAN_STEP(Right) : LIUNIAN_STEP(Wrong));
        if (isRight)
            info.variables["itemname"] = getReward();
        settle();
    }

    QString getReward() const
    {
        GameResult::Begin();
        if (m_exam.prize == Prize::Gear)
            return forgeGear();
        const Row<M_GItem> prize = m_exam.prize == Prize::Announced ? announcedPrize() : drawShopPrize();
        if (!prize)
            return {};
        AddToXingNang(prize, heroKey, 1);
        GameResult::Append("得到了" + prize->f_chnname, ResultType::GOOD);
        return prize->f_chnname;
    }

    Rows<M_Shop> shopPrizes(ItemRare grade) const
    {
        return M_Shop::FindEntities([&](const M_Shop& offer) {
            return offer.f_type == *m_exam.goods && offer.f_rare == grade && offer.f_chuxianjilv < 1.0f;
        });
    }

    // The prize named with the question that the conversation shows.
    Row<M_GItem> announcedPrize() const
    {
        const QString name = GameDialogue::variable("itemname").toString();
        for (const ItemRare grade : prizeGrades) {
            for (const Row<M_Shop>& offer : shopPrizes(grade)) {
                const Row<M_GItem> item = M_GItem::GetEntity(offer->f_daojuname);
                if (item && item->f_chnname == name)
                    return item;
            }
        }
        return {};
    }

    Row<M_GItem> drawShopPrize() const
    {
        // A grade without such goods falls to one that has them.
        std::vector<ItemRare> grades = prizeGrades;
        std::erase_if(grades, [&](ItemRare grade) { return shopPrizes(grade).empty(); });
        const Row<M_Shop> offer = pick(shopPrizes(pick(grades)));
        return offer ? M_GItem::GetEntity(offer->f_daojuname) : Row<M_GItem>();
    }

    static QString forgeGear()
    {
        const ItemType weapon = GetZhuJueWuQiType();
        const auto grade = ItemRare(int(hero()->f_dengji));
        const auto fits = [&](const M_PeiFang& recipe) {
            return !recipe.f_isjichusucai && (recipe.f_chanwutype == weapon || recipe.f_chanwutype == ItemType::防具);
        };
        Rows<M_PeiFang> recipes = M_PeiFang::FindEntities(
            [&](const M_PeiFang& recipe) { return fits(recipe) && recipe.f_chanwurare == grade; });
        if (recipes.empty())
            recipes = M_PeiFang::FindEntities(fits);
        const Row<M_PeiFang> recipe = pick(recipes);
        if (!recipe)
            return {};
        awardGear(recipe);
        const QString name = M_GItem::GetEntity(recipe->f_chanwuname)->f_chnname;
        GameResult::Append("得到了「" + name + "」", ResultType::GOOD);
        return name;
    }

    void clearStage() override { Delete(character(), true); }

    Exam m_exam;
    Keys m_keys;
    Rows<M_Npc> m_examiners;
    Rows<M_Area> m_areas;
    bool m_isJudged = false;
};

using enum ItemType;

const AffairKind<A_Kao> A_Kao_Wu(AffairType::考武,
                                 Exam{"考武", "A_KaoWuXue", {}, "的", "向想路人请教", "武学知识", Prize::Gear});
const AffairKind<A_Kao> A_Kao_Qin(AffairType::考琴, Exam{"考琴", "A_KaoYinYue", 琴谱, "的乐师", "正在江湖上寻觅知音。",
                                                         "", Prize::Drawn});
const AffairKind<A_Kao> A_Kao_Qi(AffairType::考棋, Exam{"考棋", "A_KaoQiYi", 棋谱, "的国手", "想考考路人的", "棋艺知识",
                                                        Prize::Announced});
const AffairKind<A_Kao> A_Kao_Shu(AffairType::考书, Exam{"考书", "A_KaoWenXue", 书法, "的书生", "想考考路人的",
                                                         "文学知识", Prize::Drawn, true});
const AffairKind<A_Kao> A_Kao_Hua(AffairType::考画, Exam{"考画", "A_KaoHuaHua", 绘画, "的丹青名人", "想考考路人的",
                                                         "国画知识", Prize::Drawn});
const AffairKind<A_Kao> A_Kao_Cha(AffairType::考茶, Exam{"考茶", "A_KaoChaYi", 茶类, "的茶界名人", "在邀请有缘人一同",
                                                         "品茶", Prize::Announced});
const AffairKind<A_Kao> A_Kao_Jiu(AffairType::考酒, Exam{"考酒", "A_KaoJiuYi", 酒类, "的酒徒", "想邀请路人一同品尝",
                                                         "美酒", Prize::Drawn});

} // namespace
} // namespace liunian
