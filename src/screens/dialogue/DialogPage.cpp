/*
 * Shows the running conversation's line and choices and passes the player's answers to the runner.
 * Features set the partner's card through the ConversationPanel methods, while the voice of the
 * current line decides whether that card, the hero or nobody is seen. An offered fight is kept
 * until it is forgotten, so its strength can be told whether the card or the fight arrives first.
 */
#include "screens/dialogue/DialogPage.h"

#include "battle/trial_fights.h"
#include "dialogue/GameDialogue.h"
#include "dialogue/conversation_panel.h"
#include "dialogue/leave_taking.h"
#include "engine/ConversationRunner.h"
#include "engine/Stage.h"
#include "engine/handlers.h"
#include "engine/rich_text.h"
#include "life/hero.h"
#include "life/portraits.h"
#include "life/side_strength.h"
#include "screens/shell/LoadScene.h"
#include "shell/character_detail.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"

namespace liunian {
namespace {

const Answer<posts::TheConversationPanel> panel([]() -> ConversationPanel* { return &overlay<DialogPage>(); });

constexpr const char* plainName = "#000000";

struct NameCard {
    const char* color;
    bool hasDetail;
    bool showsStrength = true;
};

// Spots and objects have none.
std::optional<NameCard> nameCardOf(JueSeType type)
{
    using enum JueSeType;
    const auto isAmong = [type](std::initializer_list<JueSeType> types) { return std::ranges::count(types, type) > 0; };
    if (isAmong({宝箱, 练功, 挖矿, 采药, 打猎, 砍柴, 挑水, 打扫, 任务互动橙, 任务互动红}))
        return std::nullopt;
    if (isAmong({野怪, 任务NPC红}))
        return NameCard{"#d54441", false};
    if (isAmong({商人, 医生, 百晓生, 委托人}))
        return NameCard{"#a48a45", false, false};
    if (isAmong({教头, 任务NPC橙, 高人}))
        return NameCard{"#a48a45", false};
    // What no list above names gets a card with the detail button and strength; only 龙套 differs,
    // by its grey name.
    return NameCard{type == 龙套 ? "#969696" : plainName, true};
}

// A fight may hold further fights as its ways, so the search goes down through them until it finds
// the character.
bool takesPart(const OfferedFight& fight, const Row<M_Npc>& npc)
{
    return std::ranges::count(fight.foes, npc) + std::ranges::count(fight.allies, npc) > 0 ||
           std::ranges::any_of(fight.ways, [&](const OfferedFight::Way& way) { return takesPart(way.fight, npc); });
}

const Handlers handlers{{"ShowScenery", [](const QString& picture) { overlay<DialogPage>().showScenery(picture); }}};

} // namespace

DialogPage::DialogPage()
{
    ScreenStack* windows = stage().windows();
    connect(&conversations(), &ConversationRunner::changed, this, &DialogPage::refresh);
    connect(&conversations(), &ConversationRunner::started, this, [this, windows] {
        // With two windows open at the start the limit is 2: a third hides the panel, and closing
        // it brings the panel back.
        m_windowsCovered = windows->count();
        m_scenery.clear();
    });
    connect(windows, &ScreenStack::countChanged, this, [this, windows] {
        // The limit sinks with the windows that close. If two were covered and one closes, it
        // becomes 1, so that a window opened afterwards counts as new and hides the panel instead
        // of taking the closed one's place beneath it.
        m_windowsCovered = std::min(m_windowsCovered, windows->count());
        refresh();
    });
    // The fight and the speaker outlive a conversation, so they are cleared here lest the next
    // scene tell the strength of a fight from this one.
    connect(&stage(), &Stage::sceneEnding, this, [this] {
        conversations().stop();
        forgetFight();
        showNobody();
    });
}

// Puts the character on the card. The strength is first that of the character alone; if they take
// part in the offered fight, tellStrength() then replaces it with that of the whole fight. A type
// without a card clears the speaker.
void DialogPage::show(const Row<M_Npc>& npc)
{
    const std::optional<NameCard> card = nameCardOf(npc->f_type);
    if (!card)
        return showNobody();
    Speaker speaker{fullName(npc), card->color, portraitOf(*npc), card->hasDetail};
    if (card->showsStrength && npc->f_gongli > 0 && hero()) {
        const SideStrength strength = sideStrength(Rows<M_Npc>{npc});
        speaker.strength = strength.text();
        speaker.isStronger = strength.isStronger();
    }
    m_speaker = std::move(speaker);
    if (m_offered && takesPart(*m_offered, npc))
        tellStrength(*m_offered);
    refresh();
}

void DialogPage::showFight(const OfferedFight& fight)
{
    m_offered = fight;
    tellStrength(fight);
    refresh();
}

// Writes the fight's strength on the present card. Without a named speaker or a hero nothing is
// written, and showFight() has kept the fight for a later show().
void DialogPage::tellStrength(const OfferedFight& fight)
{
    if (m_speaker.name.isEmpty() || !hero())
        return;
    // A fight with ways is told by these alone; the comparison and trial below are for a single
    // fight.
    if (!fight.ways.empty()) {
        m_speaker.strength = waysText(fight);
        m_speaker.isStronger = isAnyStronger(fight);
        return;
    }
    const SideStrength strength = sideStrength(fight);
    // Without foes there is nothing to compare, and the card keeps what it had.
    if (strength.foes == 0)
        return;
    m_speaker.strength = strength.text();
    m_speaker.isStronger = strength.isStronger();
    // Where a trial gives odds, they overrule the plain comparison: the mark for a stronger foe
    // then follows the likely loss, even if the strengths said otherwise.
    if (const std::optional<TrialOutcome> odds = tryOut(fight)) {
        m_speaker.strength += "\n" + oddsText(*odds, strength.foes, strength.own, !strength.isStronger());
        m_speaker.isStronger = odds->isLikelyLost();
    }
}

void DialogPage::hideDetailButton()
{
    m_speaker.hasDetail = false;
    refresh();
}

void DialogPage::showScenery(const QString& picture)
{
    m_scenery = "Scenery/" + picture;
    refresh();
}

DialogPage::Speaker DialogPage::heroAsSpeaker()
{
    return {fullName(hero()), plainName, heroPortrait(), false, true};
}

void DialogPage::setSpeaker(Speaker speaker)
{
    m_speaker = std::move(speaker);
    refresh();
}

// Lines of the player or narrator leave m_speaker untouched, so the partner's card is back with
// the partner's next line.
DialogPage::Speaker DialogPage::speaker() const
{
    switch (conversations().line().voice) {
    case ConversationRunner::Voice::Player: return heroAsSpeaker();
    case ConversationRunner::Voice::Narrator: return {};
    case ConversationRunner::Voice::Partner: break;
    }
    return m_speaker;
}

QVariantMap DialogPage::speakerForView() const
{
    const Speaker shown = speaker();
    return {{"name", shown.name},
            {"color", shown.name.isEmpty() ? plainName : shown.nameColor},
            {"portrait", shown.portrait},
            {"hasDetail", shown.hasDetail},
            {"isHero", shown.isHero},
            {"strength", shown.strength},
            {"isStronger", shown.isStronger}};
}

bool DialogPage::isShown() const
{
    return conversations().isActive() && stage().windows()->count() <= m_windowsCovered;
}

QString DialogPage::text() const
{
    return onPanelScale(conversations().line().text);
}

QStringList DialogPage::choices() const
{
    QStringList choices = conversations().choices();
    // Only the wording changes. Order and number must stay the runner's, because choose() hands
    // the index back to it.
    std::ranges::transform(choices, choices.begin(), onPanelScale);
    return choices;
}

bool DialogPage::takesAnswers() const
{
    return isShown() && !LoadScene::isCovering();
}

void DialogPage::advance()
{
    if (takesAnswers())
        conversations().advance();
}

void DialogPage::choose(int index)
{
    if (takesAnswers())
        conversations().choose(index);
}

// Goes through choose(), so the way out is barred whenever other answers are; a menu without one
// ignores the call.
void DialogPage::back()
{
    if (const std::optional<int> wayOut = leaveTakingChoice())
        choose(*wayOut);
}

void DialogPage::showNPCDetail()
{
    // The speaker is the one now shown, so the hero's and the narrator's lines open no details.
    if (takesAnswers() && speaker().hasDetail && GameDialogue::Npc())
        showCharacterDetail(GameDialogue::Npc());
}

} // namespace liunian
