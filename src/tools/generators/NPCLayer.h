// The character editor: rolls one character's growth, life skills and hobbies, and gives it its arts.
// Every operation writes the character's row at once.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"
#include "tools/generators/character_columns.h"

namespace liunian {

class NPCLayer {
public:
    // Every character starts from this attribute average at level 0, and no attribute grows beyond the cap.
    static constexpr int startingAverage = 250;
    static constexpr int lifeSkillCap = 5;

    explicit NPCLayer(Row<M_Npc> npc) : m_npc(std::move(npc)) {}

    // Rolls growth towards `zuizhongzhi` and starts the character at the level of `chushizhi`; then talent, fame and
    // chivalry.
    void attrRandom();
    void jiyiRandom();
    void xihaoRandom();
    // Recomputes attributes and life skills for the character's level.
    void copyNpc();
    // Chooses the character's arts anew. Logs a missing weapon art or inner art, and the cultivation.
    void next();

    // Hand edits of a life skill, one of `lifeSkillColumns`.
    void changeSkill(const GrowingColumn& skill, int by);
    void changeSkillMax(const GrowingColumn& skill, int by);
    // What the skill will be when the character is fully grown.
    int skillMax(const GrowingColumn& skill) const;
    // An unremarkable fighter with outstanding life skills has the talent 特殊.
    void reCountJiYi();

    void changeHobby(const Hobby& hobby, bool isOn);

    // An attribute's share of the attribute sum, before the dice, in the order of `attributeColumns`.
    static std::array<float, 4> growthWeights(NPC_ChengZhangType growth);
    static NPC_Rare talentOf(int zuizhongzhi);

private:
    int levelsToCome() const;
    void setSkill(const GrowingColumn& skill, int value, int max);
    void rollReputation();

    Row<M_Npc> m_npc;
};

} // namespace liunian
