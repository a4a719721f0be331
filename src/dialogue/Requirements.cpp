/*
 * Builds the numbered text of demands and, along with it, the verdict whether all of them are met.
 */
#include "dialogue/Requirements.h"

#include "dialogue/emphasis.h"
#include "life/attributes.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/hero.h"

namespace liunian {

void Requirements::add(const QString& demand, bool isMet)
{
    const QString line = ToChnNum(++m_count) + "、" + demand;
    m_text += '\n' + (isMet ? line : inSpeech(line));
    // One unmet point settles the verdict for good; a list without points counts as met.
    m_areMet = m_areMet && isMet;
}

void Requirements::addReach(const QString& what, int needed, int has)
{
    add(QString("%1达到%2。").arg(what).arg(needed), has >= needed);
}

void Requirements::addAttribute(ShuXingType attribute, int needed)
{
    addReach(enumName(attribute), needed, attributeOf(*hero(), attribute) + bonusOf(*hero(), attribute));
}

} // namespace liunian
