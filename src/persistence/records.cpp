/*
 * Turns slots and mails into flat lists of values and back. Tuples of references fix the order of
 * the fields, and write() and read() both walk them, so position alone tells which field a value
 * belongs to. A slot record is matched to an existing row by its name, whereas each mail record
 * becomes a new row.
 */
#include "persistence/records.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"

#include <tuple>

namespace liunian::records {
namespace {

// Stored, but never read back into the row: the design data decides what a slot is.
auto identityOf(M_CunDangs& slot)
{
    return std::tie(slot.f_name, slot.f_isnormalmode, slot.f_slotid);
}

auto summaryOf(M_CunDangs& slot)
{
    // This order is the stored order: swapping fields or inserting one in the middle would make
    // existing records read into the wrong fields.
    return std::tie(slot.f_playername, slot.f_menpai, slot.f_old, slot.f_qianfa, slot.f_houfa, slot.f_maozi,
                    slot.f_meimao, slot.f_lianshi, slot.f_yifu, slot.f_houbei, slot.f_huzi, slot.f_isplaying,
                    slot.f_savepath, slot.f_zhujue, slot.f_gongli, slot.f_difficult, slot.f_sex);
}

auto fieldsOf(M_Mail& mail)
{
    return std::tie(mail.f_name, mail.f_title, mail.f_desc, mail.f_item1, mail.f_item1qty, mail.f_item2,
                    mail.f_item2qty, mail.f_item3, mail.f_item3qty, mail.f_item4, mail.f_item4qty, mail.f_isget,
                    mail.f_isdelete);
}

// Name keys are stored as plain text, and enums as their numbers.
template <class Cell>
using Stored =
    std::conditional_t<std::is_base_of_v<QString, Cell>, QString, std::conditional_t<std::is_enum_v<Cell>, int, Cell>>;

// A missing text is stored as an empty one, as every text of a record is.
template <class Cell>
QVariant stored(const Cell& cell)
{
    if constexpr (std::is_same_v<Stored<Cell>, QString>)
        return cell.isNull() ? QStringLiteral("") : QString(cell);
    else
        return QVariant::fromValue(static_cast<Stored<Cell>>(cell));
}

template <class... Cells>
QVariantList write(std::tuple<Cells&...> fields)
{
    return std::apply([](Cells&... cells) { return QVariantList{stored(cells)...}; }, fields);
}

template <class Cell>
void readCell(const QVariant& value, Cell& cell)
{
    if constexpr (std::is_enum_v<Cell>)
        cell = static_cast<Cell>(value.toInt());
    else
        cell = value.value<Stored<Cell>>();
}

template <class... Cells>
void read(const QVariantList& record, qsizetype at, std::tuple<Cells&...> fields)
{
    // The comma fold runs left to right, so each cell takes the next position. Past the end of a
    // short record value() is invalid, and the cell gets its type's default.
    std::apply([&](Cells&... cells) { (readCell(record.value(at++), cells), ...); }, fields);
}

} // namespace

QVariantList allSlots()
{
    QVariantList list;
    // Wrapping the record in a QVariant keeps it one element; append() would splice a bare list in
    // value by value.
    for (const auto& slot : M_CunDangs::FindEntities())
        list.append(QVariant(write(std::tuple_cat(identityOf(*slot), summaryOf(*slot)))));
    return list;
}

QVariantList allMails()
{
    QVariantList list;
    for (const auto& mail : M_Mail::FindEntities())
        list.append(QVariant(write(fieldsOf(*mail))));
    return list;
}

void readSlot(const QVariantList& record)
{
    // A record whose name matches no row is skipped. Positions 0 to 2 hold the identity, so
    // reading starts at 3 with f_playername.
    if (const auto slot = M_CunDangs::GetEntity(record.value(0).toString()))
        read(record, std::tuple_size_v<decltype(identityOf(*slot))>, summaryOf(*slot));
}

void readMail(const QVariantList& record)
{
    read(record, 0, fieldsOf(*M_Mail::NewEntity()));
}

} // namespace liunian::records
