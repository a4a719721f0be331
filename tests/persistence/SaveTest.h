// The fixture of the save layer's tests: a running life in slot 1, and an ear for what the player is told.
#pragma once

#include "engine/service.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "support/GameTest.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/tables.h"

namespace liunian {

class SaveTest : public GameTest {
protected:
    SaveTest()
    {
        listen();
        beginLife(1, "青");
    }

    static void beginLife(int slotid, const QString& givenName)
    {
        DB::Clear();
        option()->f_slotid = slotid;
        option()->f_gamestarted = true;
        hero()->f_xing = "沈";
        hero()->f_ming = givenName;
    }

    // Quits the game and starts it again on the same files.
    void relaunch()
    {
        resetServices();
        tableStore().resetToDesign();
        listen();
    }

    static Row<M_CunDangs> slot(int slotid, bool isNormalMode = true)
    {
        DB::LoadCunDang();
        return M_CunDangs::FindEntity(
            [&](const M_CunDangs& row) { return row.f_slotid == slotid && row.f_isnormalmode == isNormalMode; });
    }

    QStringList m_told;

private:
    void listen()
    {
        DB::setProblemListener([this](const QString& message) { m_told << message; });
    }
};

} // namespace liunian
