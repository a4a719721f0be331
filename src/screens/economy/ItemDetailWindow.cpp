#include "screens/economy/ItemDetailWindow.h"

#include "economy/item_description.h"
#include "engine/handlers.h"
#include "frame/GameWindow.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

ItemDetailWindow::ItemDetailWindow(const Row<M_XingNang>& item) : m_detail(itemDetail(*item, Verbosity::Full)) {}

ItemDetailWindow::ItemDetailWindow(const Row<M_GItem>& item) : m_detail(itemDetail(*item)) {}

ItemDetailWindow::ItemDetailWindow(const Row<M_PeiFang>& recipe) : m_detail(itemDetail(*recipe, Verbosity::Full)) {}

void ItemDetailWindow::showUseButton(const QString& buttonName, std::function<void()> action)
{
    m_buttonName = buttonName;
    m_action = std::move(action);
    refresh();
}

void ItemDetailWindow::shiyong()
{
    if (!m_action || isClosed())
        return;
    std::exchange(m_action, {})();
    close();
}

namespace {

// A conversation shows one of the hero's things that it speaks of. It goes on when the popup is closed.
void ShowItemDetail(const QString& key)
{
    if (const Row<M_XingNang> item = M_XingNang::GetEntity(key))
        GameWindow::Show<ItemDetailWindow>(item);
}

const Handlers handlers{{"ShowItemDetail", ShowItemDetail}};

} // namespace

} // namespace liunian
