// The typed view of the table store. A generated row class reads like a plain struct and has its table's operations as
// static members: `M_Npc::GetEntity("林教头")->f_qinmidu += 5`.
#pragma once

#include "engine/Table.h"

#include <algorithm>
#include <type_traits>

namespace liunian {

namespace detail {
RowBase* standInForMissingRow(const Table& table);
}

// A handle of one row, or of none. It stays safe after its row is deleted or the store is reloaded: it then tests false
// and still reads the cells as they last were. What must outlive a reload keeps the row's name instead.
template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    explicit Row(RowBase* row) : m_row(row) {}

    // True while the row is in its table.
    explicit operator bool() const { return m_row && m_row->Index() >= 0; }
    bool isDeleted() const { return m_row && m_row->Index() < 0; }
    bool operator==(const Row&) const = default;

    // Using a handle of no row is logged as an error, and reaches a row that belongs to no table.
    T* operator->() const { return static_cast<T*>(m_row ? m_row.data() : detail::standInForMissingRow(T::table())); }
    T& operator*() const { return *operator->(); }

    void Delete() const { T::table().remove(**this); }
    // Appends a copy of every cell, the name included.
    Row Duplicate() const { return Row(T::table().appendCopyOf(**this)); }

private:
    RowPointer m_row;
};

template <class T>
using Rows = std::vector<Row<T>>;

// The name cell of a row of T: a text that tells its table's index when it is assigned.
template <class T>
class NameKey : public QString {
public:
    NameKey() = default;
    NameKey(const NameKey&) = default;
    NameKey& operator=(const NameKey& name) { return *this = static_cast<const QString&>(name); }
    NameKey& operator=(const QString& name)
    {
        QString::operator=(name);
        T::table().invalidateNames();
        return *this;
    }
    NameKey& operator+=(const QString& suffix) { return *this = *this + suffix; }
};

// The cell by which a table's rows are grouped, such as the owner of a bag row: a text that tells its table's index of
// groups when it is assigned. It changes only whole, so that the index always hears of it.
template <class T>
class GroupKey : public QString {
public:
    GroupKey() = default;
    GroupKey(const GroupKey&) = default;
    GroupKey& operator=(const GroupKey& key) { return *this = static_cast<const QString&>(key); }
    GroupKey& operator=(const QString& key)
    {
        if (key == *this)
            return *this;
        T::table().regroup(*this, key);
        QString::operator=(key);
        return *this;
    }
    GroupKey& operator+=(const QString& suffix) { return *this = *this + suffix; }

    // QString's changers in place, whatever their arguments.
#define LIUNIAN_NO_CHANGE_IN_PLACE(changer)                                                                            \
    template <class... Any>                                                                                            \
    void changer(Any&&...) = delete;
    LIUNIAN_NO_CHANGE_IN_PLACE(clear)
    LIUNIAN_NO_CHANGE_IN_PLACE(swap)
    LIUNIAN_NO_CHANGE_IN_PLACE(append)
    LIUNIAN_NO_CHANGE_IN_PLACE(prepend)
    LIUNIAN_NO_CHANGE_IN_PLACE(insert)
    LIUNIAN_NO_CHANGE_IN_PLACE(remove)
    LIUNIAN_NO_CHANGE_IN_PLACE(replace)
    LIUNIAN_NO_CHANGE_IN_PLACE(fill)
    LIUNIAN_NO_CHANGE_IN_PLACE(resize)
    LIUNIAN_NO_CHANGE_IN_PLACE(chop)
    LIUNIAN_NO_CHANGE_IN_PLACE(truncate)
#undef LIUNIAN_NO_CHANGE_IN_PLACE
};

// The base of every generated row class. Filters and comparisons take `const T&`.
template <class T>
class Entity : public RowBase {
public:
    Row<T> handle() const { return Row<T>(const_cast<Entity*>(this)); }

    static int CountEntities() { return static_cast<int>(all().size()); }
    static Row<T> NewEntity() { return Row<T>(T::table().append()); }

    // No row if there is none at that position.
    static Row<T> GetEntity(int position)
    {
        return position >= 0 && position < CountEntities() ? Row<T>(all()[position].data()) : Row<T>();
    }
    // The first row of that name, through an index.
    static Row<T> GetEntity(const QString& name) { return Row<T>(T::table().find(name)); }

    template <class Filter>
    static Row<T> FindEntity(Filter filter)
    {
        for (size_t i = 0; i < all().size(); ++i) {
            if (filter(at(i)))
                return at(i).handle();
        }
        return {};
    }

    static Rows<T> FindEntities()
    {
        return FindEntities([](const T&) { return true; });
    }

    // The rows of one group (see GroupKey) in table order, through the table's index: the same rows as FindEntities
    // with a filter that also asks for the key. The group is walked as it stands, so these filters only read.
    static Rows<T> GroupEntities(const QString& key)
    {
        return GroupEntities(key, [](const T&) { return true; });
    }

    template <class Filter>
    static Rows<T> GroupEntities(const QString& key, Filter filter)
    {
        Rows<T> found;
        for (RowBase* row : T::table().group(key)) {
            if (filter(static_cast<const T&>(*row)))
                found.emplace_back(row);
        }
        return found;
    }

    // Rows that rank equal stay in table order.
    template <class Filter, class Less>
    static Rows<T> GroupEntities(const QString& key, Filter filter, Less less)
    {
        Rows<T> found = GroupEntities(key, filter);
        std::stable_sort(found.begin(), found.end(), [&](const Row<T>& a, const Row<T>& b) { return less(*a, *b); });
        return found;
    }

    // The first row of the group that passes the filter, or none.
    template <class Filter>
    static Row<T> FindInGroup(const QString& key, Filter filter)
    {
        for (RowBase* row : T::table().group(key)) {
            if (filter(static_cast<const T&>(*row)))
                return static_cast<const T&>(*row).handle();
        }
        return {};
    }

    template <class Filter>
    static Rows<T> FindEntities(Filter filter)
    {
        Rows<T> found;
        for (size_t i = 0; i < all().size(); ++i) {
            if (filter(at(i)))
                found.push_back(at(i).handle());
        }
        return found;
    }

    // Rows that rank equal stay in table order.
    template <class Filter, class Less>
    static Rows<T> FindEntities(Filter filter, Less less)
    {
        Rows<T> found = FindEntities(filter);
        std::stable_sort(found.begin(), found.end(), [&](const Row<T>& a, const Row<T>& b) { return less(*a, *b); });
        return found;
    }

    template <class Filter>
    static int CountEntities(Filter filter)
    {
        int count = 0;
        for (size_t i = 0; i < all().size(); ++i)
            count += filter(at(i)) ? 1 : 0;
        return count;
    }

    // The action takes `T&` or `Row<T>`. It may add and delete rows: new ones are not visited, nor are deleted ones.
    template <class Action>
    static void ForEachEntity(Action action)
    {
        for (const Row<T>& row : FindEntities()) {
            if (!row)
                continue;
            if constexpr (std::is_invocable_v<Action, const Row<T>&>)
                action(row);
            else
                action(*row);
        }
    }

private:
    static const std::vector<RowPointer>& all() { return T::table().rows(); }
    static const T& at(size_t position) { return static_cast<const T&>(*all()[position]); }
};

} // namespace liunian
