/*
 * Gathers check functions as ContentCheck objects are constructed, then runs them in turn against
 * one Checker, which collects their faults as lines of text.
 */
#include "tools/checks/Checker.h"

#include "engine/Row.h"
#include "engine/files.h"

#include <QFile>

namespace liunian {
namespace {

std::vector<void (*)(Checker&)>& checks()
{
    // Created on first use, so a ContentCheck in another source file can register during static
    // initialisation, whatever the order of the files.
    static std::vector<void (*)(Checker&)> list;
    return list;
}

} // namespace

ContentCheck::ContentCheck(void (*check)(Checker&))
{
    checks().push_back(check);
}

QStringList Checker::run()
{
    m_faults.clear();
    for (const auto check : checks())
        check(*this);
    return m_faults;
}

void Checker::expect(bool holds, const QString& otherwise)
{
    // Two checks that read the same files (a script that does not load) find the same fault: it is told once.
    if (!holds && !m_faults.contains(otherwise))
        m_faults << otherwise;
}

bool Checker::hasPicture(const QString& path)
{
    // Layers are split at '|', and anything from '~' on is dropped: "a~x|b" needs both art/a.svg
    // and art/b.svg.
    return std::ranges::all_of(path.split('|'), [](const QString& layer) {
        return QFile::exists(sharePath("art/" + layer.section('~', 0, 0) + ".svg"));
    });
}

QString Checker::noRow(const Table& table, const QString& key)
{
    return QString("%1 has no row \"%2\"").arg(table.schema().name, key);
}

void Checker::report(const Table& table, const RowBase& row, const QString& column, const QString& fault)
{
    // Unlike the general expect, this keeps repeated faults. Passing all the texts in one arg call
    // keeps a "%1" inside a name from being replaced.
    m_faults
        << QString("%1: %2 \"%3\", %4: %5").arg(m_originOf(row), table.schema().name, table.nameOf(row), column, fault);
}

} // namespace liunian
