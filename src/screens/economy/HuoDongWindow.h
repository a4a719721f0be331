// The directory of one activity. Each row takes the hero to the character with whom that business is done.
#pragma once

#include "screens/economy/HuoDongList.h"
#include "shell/destinations.h"
#include "tables/schema/names.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

class HuoDongWindow : public HuoDongList {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit HuoDongWindow(HuoDongType kind = {}) : m_kind(kind) {}

    virtual QString title() const { return enumName(m_kind); }
    // In the order of the rows.
    virtual std::vector<Destination> destinations() const { return destinationsFor(m_kind); }

    Q_INVOKABLE void dismiss();
    void back() override { dismiss(); }

private:
    Options createOptions() override;

    HuoDongType m_kind;
};

} // namespace liunian
