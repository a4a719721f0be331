// A running life whose hero carries and wears nothing.
#pragma once

#include "life/hero.h"
#include "staging/goods.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"

namespace liunian {

class EconomyTest : public GameTest {
protected:
    EconomyTest()
    {
        beginLife();
        // The worn items are cleared as well as the bag, so that no slot keeps the id of a deleted
        // row.
        for (const Row<M_XingNang>& item : heroItems())
            item.Delete();
        hero()->f_wq1_uid = hero()->f_wq2_uid = hero()->f_fj_uid = QString();
    }

    // Looks for the words anywhere in the results, so other gains may stand beside them.
    static bool reports(const QString& words) { return talk::results().contains(words); }
};

} // namespace liunian
