// The live preview of character creation: a portrait that is changed one part at a time.
#pragma once

#include "life/PortraitLayers.h"
#include "tables/schema/hero.h"
#include "tables/schema/portraits.h"

namespace liunian {

class CreateTouXiang {
public:
    // `isOld` asks for the white-haired images, which path() darkens to the age it is given.
    void UpdatePart(bool isOld, const Row<M_OstrelTouXiangBuWei>& buWei)
    {
        if (buWei)
            m_layers.show(buWei->f_type, buWei, isOld);
    }

    void SetSex(Sex sex)
    {
        if (sex == Sex::女)
            m_layers.show(TouXiangPartType::胡子, nullptr, false);
    }

    // A young adult by default, so that the beard being chosen can be seen.
    QString path(int old = 20) const { return m_layers.path(old); }

private:
    PortraitLayers m_layers;
};

} // namespace liunian
