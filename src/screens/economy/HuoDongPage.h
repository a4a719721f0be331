// Where the year's action points are spent: the menu of activities, and its lists for training, crafts and gathering.
#pragma once

#include "screens/economy/HuoDongList.h"
#include "tables/schema/names.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

class HuoDongPage : public HuoDongList {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString backdrop READ backdrop CONSTANT)
    Q_PROPERTY(QStringList inscription READ inscription CONSTANT)
    Q_PROPERTY(bool isInscriptionOnDark READ isInscriptionOnDark CONSTANT)

public:
    explicit HuoDongPage(HuoDongType kind) : m_kind(kind) {}

    HuoDongType kind() const { return m_kind; }
    QString title() const { return enumName(m_kind); }
    QString backdrop() const;
    // The lines written into the sky of the landscape, as on a painting, where the list leaves room for them.
    QStringList inscription() const;
    // Whether the inscription stands on a dark part of the scenery, and is written in pale ink to be read there.
    bool isInscriptionOnDark() const { return m_kind == HuoDongType::生产; }

private:
    Options createOptions() override;

    HuoDongType m_kind;
};

} // namespace liunian
