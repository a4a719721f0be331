/*
 * Feeds the weapon trial page. Each read of the list rebuilds it from the trial's fighters and
 * current picks, and a pick goes to the trial first and to refresh() after it, so that the marks
 * are up to date when views read them.
 */
#include "tools/screens/WeaponTrial.h"

#include "life/characters.h"
#include "life/portraits.h"
#include "tables/schema/characters.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

QVariantList WeaponTrial::fighters() const
{
    QVariantList list;
    for (int number = 0; number < BingQiPK::fighterCount; ++number) {
        const Row<M_Npc> npc = BingQiPK::fighter(number);
        // The art shown is the first that the fighter knows, so each fighter must know at least
        // one.
        list << QVariantMap{{"portrait", portraitOf(*npc)},
                            {"weapon", enumName(npc->f_bingqitype)},
                            {"art", M_GWuGong::GetEntity(artsOf(npc->f_name).front()->f_wugongname)->f_chnname},
                            {"power", npc->f_gongli},
                            {"isLeft", npc == m_trial.left()},
                            {"isRight", npc == m_trial.right()}};
    }
    return list;
}

void WeaponTrial::pickLeft(int number)
{
    m_trial.pickLeft(number);
    refresh();
}

void WeaponTrial::pickRight(int number)
{
    m_trial.pickRight(number);
    refresh();
}

} // namespace liunian
