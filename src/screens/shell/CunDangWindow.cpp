/*
 * Lists the save slots of one mode and turns a tap into a new life, a continued one or an early
 * settlement. The slots are filtered and sorted anew at each call of saveSlots(), and both the
 * list in the view and the index of a tap rest on that same order by slot id. Switching the mode
 * changes just the filter.
 */
#include "screens/shell/CunDangWindow.h"

#include "frame/GameWindow.h"
#include "life/display_texts.h"
#include "life/portraits.h"
#include "persistence/DB.h"
#include "screens/shell/ChuangJianPage.h"
#include "screens/shell/DecisionWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/MoShiPage.h"
#include "screens/shell/VandorZhuanPage.h"
#include "shell/new_life.h"
#include "shell/scenarios.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

// An empty slot carries no key but isPlaying, so the view has to test that before it reads the
// others.
QVariantMap describeSlot(const Row<M_CunDangs>& slot)
{
    if (!slot->f_isplaying)
        return {{"isPlaying", false}};
    return {{"isPlaying", true},
            {"name", slot->f_playername},
            {"difficulty", enumName(slot->f_difficult)},
            {"sect", ToShowString(slot->f_menpai)},
            {"age", QString::number(slot->f_old) + "岁"},
            {"portrait", slotPortrait(*slot)},
            {"isNewest", slot->f_name == DB::LoadKeyToString(DBKey::NewestCunDang)}};
}

} // namespace

CunDangWindow::CunDangWindow(bool isNormalMode) : m_isNormalMode(isNormalMode)
{
    DB::LoadCunDang();
}

Rows<M_CunDangs> CunDangWindow::saveSlots() const
{
    // An empty list also makes play() and DeleteCunDang() refuse any index.
    if (!m_isNormalMode && !isHeroModeUnlocked())
        return {};
    return M_CunDangs::FindEntities([this](const M_CunDangs& slot) { return slot.f_isnormalmode == m_isNormalMode; },
                                    [](const M_CunDangs& a, const M_CunDangs& b) { return a.f_slotid < b.f_slotid; });
}

QVariantList CunDangWindow::entries() const
{
    return listOf(saveSlots(), describeSlot);
}

QString CunDangWindow::lockHint()
{
    return MoShiPage::lockHint();
}

void CunDangWindow::showMode(bool isNormalMode)
{
    if (!isInUse())
        return;
    m_isNormalMode = isNormalMode;
    refresh();
}

void CunDangWindow::play(int index)
{
    if (!isInUse() || !isIndexOf(index, saveSlots()))
        return;
    // Copied out, because the list it comes from is a temporary.
    const Row<M_CunDangs> slot = saveSlots()[index];
    if (!slot->f_isplaying) {
        prepareSlot(slot->f_slotid);
        if (m_isNormalMode)
            StartLayer::show<ChuangJianPage>();
        else
            StartLayer::show<VandorZhuanPage>();
    } else if (m_isNormalMode ? DB::Load(slot->f_slotid) : DB::LoadVDM(slot->f_slotid)) {
        // Noted once the load has succeeded, so a slot that fails to load does not become the
        // newest one marked by describeSlot().
        DB::SaveKey(DBKey::NewestCunDang, QString(slot->f_name));
        enterLife();
    } else {
        refresh();
    }
}

void CunDangWindow::DeleteCunDang(int index)
{
    // A second tap while a window is up must not lay another question over the first.
    if (!isInUse() || GameWindow::isShowing() || !isIndexOf(index, saveSlots()))
        return;
    const Row<M_CunDangs> slot = saveSlots()[index];
    if (!slot->f_isplaying)
        return;
    const QString question = "就此了结" + slot->f_playername + "的一生？\n毕生修为将化作真元，存档无法找回。";
    // Runs on confirm, after the question has closed and this method has returned. It therefore
    // holds the slot by value and does not touch this.
    GameWindow::Show<DecisionWindow>(slotPortrait(*slot), question, "结算并删除", [slot] {
        StartLayer::closeWindow();
        GameWindow::Show<JieSuanWindow>(*slot);
    });
}

} // namespace liunian
