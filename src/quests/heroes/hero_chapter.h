// What the chapters of the preset heroes' stories share: a row of the main line's kind whose term counts down without
// ending it (the year's end calls the term's message instead), and the gifts of a chapter: an art taught, a piece
// forged for the hero.
#pragma once

#include "engine/Row.h"
#include "quests/StepQuest.h"
#include "tables/schema/names.h"

#include <optional>

namespace liunian {

class HeroChapter : public StepQuest {
public:
    using StepQuest::StepQuest;

    // The term only counts down; once it has run out the year's end sends the row's message, every year.
    bool NextYear() override;

    // Every chapter of a hero answers the keys of the hero's whole story first, then its own.
    const Keys& keys() const final;
    // A chapter's row begins at its first step.
    KindScript script() const override;

    static constexpr int firstStep = 1;

protected:
    // The keys that every chapter of the hero's story answers: the end of its term, at least.
    virtual const Keys& storyKeys() const;
    // The keys of this chapter alone.
    virtual const Keys& chapterKeys() const;

    // The story is cleared: the row stays, marked finished, until the settlement empties the life, so that a life
    // closed at the clear window opens it again. Then the clear window opens.
    void clear();

    // The chapter's row: its title, term, task with the advised power, giver and the message of its term.
    Row<M_RenWu> createChapter(QuestType type, const QString& title, int years, const QString& task, int power,
                               const Row<M_Npc>& giver, const QString& termMessage);

private:
    mutable std::optional<Keys> m_keys;
};

// The years left until the hero is `age`; none or fewer when the hero is that old already.
int yearsUntilAge(int age);
// Red, as the quest log marks names and places.
QString marked(const QString& text);
// A district with its place, marked so.
QString markedPlace(const char* area);

// Teaches the hero an art up to `maxLevel` (also lowering a higher cap), with cultivation and martial experience.
// The hero's row of an art, made at level 0 if the hero does not know it yet.
Row<M_JSWugong> heroArt(const M_GWuGong& art);
void teachArt(const QString& art, int maxLevel, int cultivation, int experience);
// Forges a piece of the recipe at its best for the hero, unworn. Null if the recipe is missing.
Row<M_XingNang> giveForged(const QString& recipe);

} // namespace liunian
