/*
 * Shows the hero's arts in two lists, outer and inner, and leads each request to forget an art
 * through to its answer. yiwang() or offerPillAdvert() stores the art in a shared service and
 * asks. YiWangConfirm() later takes it from there, because the answer itself is only a yes or no.
 * The page can be reached by name through the handlers and by posts, so callers need not hold a
 * pointer to it.
 */
#include "screens/martial/WuGongPage.h"

#include "dialogue/GameDialogue.h"
#include "engine/handlers.h"
#include "engine/service.h"
#include "frame/GameWindow.h"
#include "frame/posts.h"
#include "life/hero.h"
#include "martial/art_display.h"
#include "martial/art_training.h"
#include "martial/self_made_art.h"
#include "screens/martial/LianSuoWindow.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "screens/shell/GameTutor.h"
#include "shell/Ads.h"
#include "shell/GamePage.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// The art that a conversation or an advert is deciding about.
struct Forgetting {
    // Holds one art at a time, so asking about a second replaces the first.
    Row<M_JSWugong> m_yiwangWG;
};

Rows<M_JSWugong> artsOnList(bool isNeigong)
{
    Rows<M_JSWugong> arts = heroArts();
    // Drops the arts whose kind differs from the one asked for: with isNeigong false, every 内功
    // goes and the rest stay. This erases from the local list only.
    std::erase_if(arts, [&](const auto& known) { return (known->f_wugongtype == BingQiType::内功) != isNeigong; });
    return arts;
}

// The same string names the conversation that yiwang() starts, so change the two together.
const Handlers handlers{{"YiWangWuGong", WuGongPage::YiWangConfirm}};

const bool isBuiltAhead = GamePage::buildAhead<WuGongPage>();

} // namespace

void GamePage::ShowWuGong()
{
    open<WuGongPage>();
}

void WuGongPage::yiwang(const Row<M_JSWugong>& known)
{
    // Has to be stored before the question is put, or the answer would find no art or an earlier
    // one.
    service<Forgetting>().m_yiwangWG = known;
    const Row<M_GWuGong> art = artOf(*known);
    // A self-made art has a question of its own in ZiChuang. Other arts use the common
    // conversation, with the name marked for emphasis.
    if (art->f_iszichuang)
        ZiChuang::askToForget();
    else
        GameDialogue::StartConversation(nullptr,
                                        {"YiWangWuGong", {{"wugongname", "[em6]" + art->f_chnname + "[/em6]"}}});
}

void WuGongPage::offerPillAdvert(const Row<M_JSWugong>& known)
{
    service<Forgetting>().m_yiwangWG = known;
    Ads::ShowDialogue(AdsType::洗髓丹);
}

void WuGongPage::YiWangConfirm(bool isYiWang)
{
    const Row<M_JSWugong> known = service<Forgetting>().m_yiwangWG;
    WuGongPage* page = findScreen<WuGongPage>();
    // An answer without a stored art, or with the book not open, is ignored.
    if (!known || !page)
        return;
    if (isYiWang) {
        forget(known);
        page->refresh();
    } else {
        // The detail window closed itself before asking, so a refusal brings the hero back to the
        // same art.
        GameWindow::Show<WuGongDetailWindow>(known);
    }
}

Rows<M_JSWugong> WuGongPage::listed() const
{
    return artsOnList(m_isNeigong);
}

QVariantList WuGongPage::arts() const
{
    // The list is held in an UntilRefreshed, so code that changes the hero's arts must also
    // refresh this page, as YiWangConfirm() and the detail window's xiulian() do.
    return m_arts([this] {
        return listOf(listed(), [](const Row<M_JSWugong>& known) {
            QVariantMap art = describeArt(*known);
            // The cost is that of the current level: at level 3 of 10 with f_maxexp 200 it reads
            // "200 经验". At the highest level it is empty.
            art["cost"] = known->f_currentlv < known->f_maxlv ? QString("%1 经验").arg(artLevel(*known)->f_maxexp) : "";
            art["canPractise"] = canPractise(*known);
            return art;
        });
    });
}

QVariantList WuGongPage::chains() const
{
    return m_chains([] { return listOf(heroChains(), describeStanding); });
}

QString WuGongPage::wugongtext() const
{
    return QString("武功数 %1/%2").arg(heroArts().size()).arg(hero()->f_maxwugongqty);
}

QStringList WuGongPage::tabs() const
{
    // Both counts are worked out whichever list is on show.
    return {QString("外功 - %1").arg(artsOnList(false).size()), QString("内功 - %1").arg(artsOnList(true).size())};
}

int WuGongPage::experience() const
{
    return hero()->f_wxexp;
}

void WuGongPage::showWuGong(bool isNeiGong)
{
    m_isNeigong = isNeiGong;
    refresh();
}

void WuGongPage::showWugongWindow(int index)
{
    // The index counts within the list on show, which is also the one arts() describes, so the two
    // agree on the order.
    const Rows<M_JSWugong> arts = listed();
    if (isClosed() || !isIndexOf(index, arts))
        return;
    GameTutor::Next();
    GameWindow::Show<WuGongDetailWindow>(arts[index]);
}

void WuGongPage::showLianSuo()
{
    // Does not open the window for a hero without chains, as it would have nothing to select.
    if (!isClosed() && !heroChains().empty())
        GameWindow::Show<LianSuoWindow>();
}

namespace {
const Answer<posts::OpenArtsPage> artsPage(GamePage::ShowWuGong);
// Keeping the art by this post counts as a refusal, so its detail window opens again.
const Answer<posts::KeepForgottenArt> keptArt([] { WuGongPage::YiWangConfirm(false); });
} // namespace

} // namespace liunian
