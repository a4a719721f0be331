// The numbered list of what a character asks of the hero, with the unmet points picked out.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

class Requirements {
public:
    explicit Requirements(QString opening) : m_text(std::move(opening)) {}

    void add(const QString& demand, bool isMet);
    // "`what`达到`needed`。"
    void addReach(const QString& what, int needed, int has);
    // The hero's attribute counts with its bonuses.
    void addAttribute(ShuXingType attribute, int needed);

    const QString& text() const { return m_text; }
    bool areMet() const { return m_areMet; }

private:
    QString m_text;
    int m_count = 0;
    bool m_areMet = true;
};

} // namespace liunian
