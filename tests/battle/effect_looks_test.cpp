/*
 * Walks the hit and slash enums, so that a member added later is tested too, and looks for each
 * effect's picture among the shared art.
 */
#include "engine/enums.h"
#include "engine/files.h"
#include "screens/battle/effect_looks.h"
#include "support/GameTest.h"
#include "tables/schema/martial_arts.h"

#include <QFile>

namespace liunian {
namespace {

template <class Effect>
void expectPictures()
{
    for (const Effect effect : enumMembers<Effect>()) {
        const QString file = sharePath("art/" + lookOf(effect)["picture"].toString() + ".svg");
        // NO must have no picture: the equality fails for a missing file and also for one found
        // under NO.
        EXPECT_EQ(QFile::exists(file), effect != Effect::NO) << enumName(effect).toStdString();
    }
}

using EffectLooks = GameTest;

TEST_F(EffectLooks, EveryHitAndSlashHasAPicture)
{
    expectPictures<FXType>();
    expectPictures<SlashFXType>();
}

} // namespace
} // namespace liunian
