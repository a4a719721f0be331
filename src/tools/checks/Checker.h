// Collects the faults that the content checks find, each with its file, row and column.
#pragma once
#include "engine/Row.h"

#include <functional>

namespace liunian {

class Checker {
public:
    using OriginOf = std::function<QString(const RowBase&)>;

    Checker(QString sourceFolder, OriginOf originOf)
        : m_sourceFolder(std::move(sourceFolder)), m_originOf(std::move(originOf))
    {
    }

    // Runs every ContentCheck and returns one line for each fault.
    QStringList run();

    const QString& sourceFolder() const { return m_sourceFolder; }

    // Something that must hold for the content as a whole. A fault that another check has found already is told once.
    void expect(bool holds, const QString& otherwise);

    // Something that must hold for one cell.
    template <class T>
    void expect(bool holds, const T& row, const QString& column, const QString& otherwise)
    {
        if (!holds)
            report(T::table(), row, column, otherwise);
    }

    // The cell must name a row of Target.
    template <class Target, class T>
    void refers(const T& row, const QString& column, const QString& key)
    {
        expect(bool(Target::GetEntity(key)), row, column, noRow(Target::table(), key));
    }

    // The code looks these rows up by name.
    template <class T>
    void hasRows(const QStringList& keys)
    {
        for (const QString& key : keys)
            expect(bool(T::GetEntity(key)), noRow(T::table(), key));
    }

    template <class T>
    void namesAreUnique()
    {
        for (const Row<T>& row : T::FindEntities())
            expect(T::GetEntity(row->f_name) == row, *row, "name", "an earlier row has the same name");
    }

    template <class T>
    void picture(const T& row, const QString& column, const QString& path)
    {
        expect(hasPicture(path), row, column, "no picture " + path);
    }

    // Every layer of the path must exist.
    static bool hasPicture(const QString& path);

private:
    static QString noRow(const Table& table, const QString& key);
    void report(const Table& table, const RowBase& row, const QString& column, const QString& fault);

    QString m_sourceFolder;
    OriginOf m_originOf;
    QStringList m_faults;
};

// A list of keys, written with spaces between them.
inline QStringList words(const QString& text)
{
    return text.split(' ');
}

// Defining one adds its function to `liunian-content check`:
//
//     const ContentCheck shops([](Checker& check) {
//         for (const Row<M_Shop>& offer : M_Shop::FindEntities())
//             check.refers<M_GItem>(*offer, "daojuname", offer->f_daojuname);
//     });
struct ContentCheck {
    explicit ContentCheck(void (*check)(Checker&));
};

} // namespace liunian
