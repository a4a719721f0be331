/*
 * Exercises the table store through the game's own tables and through small tables built here with
 * chosen columns. Rows are reached by handles, by name or by owner, then changed, saved, restored
 * and reset, and each way in must agree with the rows as they stand. Further tests load designs,
 * the starting rows to which a reset returns, both at once and on first use, and read snapshots
 * whose columns or tables differ from the game's. Tests on the game's store change rows that all
 * its tables' users share, while separate stores keep their loads to themselves.
 */
#include "life/bag_items.h"
#include "life/characters.h"
#include "persistence/ID.h"
#include "support/GameTest.h"
#include "tables/describe.h"
#include "tables/schema/belongings.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/progression.h"
#include "tables/tables.h"

#include <functional>

namespace liunian {
namespace {

using Store = GameTest;

Row<M_Mail> addMail(const QString& name)
{
    Row<M_Mail> mail = M_Mail::NewEntity();
    mail->f_name = name;
    return mail;
}

TEST_F(Store, AHandleOutlivesItsRowAndKnowsIt)
{
    const Row<M_Mail> first = addMail("a");
    const Row<M_Mail> second = addMail("b");
    first.Delete();
    // A second delete through the same handle must do nothing. The other mail has moved up to
    // index 0, and a delete by position would now take that one.
    first.Delete();

    EXPECT_TRUE(first.isDeleted());
    // The handle keeps the deleted row's cells readable.
    EXPECT_EQ(first->f_name, "a");
    EXPECT_EQ(second->Index(), 0);

    ASSERT_TRUE(tableStore().restore(tableStore().snapshot()));
    // Restoring puts new rows in place of the old. This handle belongs to an old row, so deleting
    // through it must leave the restored mail of the same name alone.
    EXPECT_FALSE(second);
    second.Delete();
    EXPECT_TRUE(M_Mail::GetEntity("b"));
}

// A reset leaves the design's rows to be copied when they are next needed, through whichever way that is.
TEST_F(Store, ATableResetReadsAsItsDesignThroughEveryWayIn)
{
    const Row<M_XingNang> designed = M_XingNang::GetEntity(0);
    const QString name = designed->f_name;
    const QString owner = designed->f_juesename;
    const size_t designRows = M_XingNang::table().rows().size();
    const Rows<M_XingNang> owned = itemsOf(owner);
    ASSERT_FALSE(owned.empty());
    // Each entry is the first access after a reset, while the design's rows are still waiting to
    // be copied. The new row is the sharpest case: its index equals the number of design rows only
    // if they were copied before it was added and the row added before the reset is gone.
    const std::pair<const char*, std::function<void()>> waysIn[] = {
        {"by name", [&] { EXPECT_EQ(M_XingNang::GetEntity(name)->f_juesename, owner); }},
        {"by group", [&] { EXPECT_EQ(itemsOf(owner).size(), owned.size()); }},
        {"a new row", [&] { EXPECT_EQ(M_XingNang::NewEntity()->Index(), int(designRows)); }},
        {"every row", [&] { EXPECT_EQ(M_XingNang::FindEntities().size(), designRows); }},
    };
    for (const auto& [way, wayIn] : waysIn) {
        SCOPED_TRACE(way);
        const Row<M_XingNang> before = M_XingNang::GetEntity(name);
        // One design row is changed and one row added, so the reset has both a cell and a row to
        // undo.
        before->f_juesename = "别人";
        M_XingNang::NewEntity();
        tableStore().resetToDesign();
        // A second reset comes before anything has asked for the rows, so it meets a copy that is
        // still pending and must leave it pending.
        tableStore().resetToDesign();
        // The old handle must know that its row is gone even before the new rows have been made.
        EXPECT_TRUE(before.isDeleted());
        wayIn();
    }
}

TEST_F(Store, LookupByNameFindsTheFirstMatchThroughEveryChange)
{
    const Row<M_Mail> original = addMail("a");
    const Row<M_Mail> copy = original.Duplicate();
    EXPECT_EQ(M_Mail::GetEntity("a"), original);
    // The name is assigned as a plain field, with no call that could tell the table. The lookup
    // must still notice that the first "a" is gone and move on to the copy.
    original->f_name = "b";
    EXPECT_EQ(M_Mail::GetEntity("a"), copy);
    copy.Delete();
    EXPECT_FALSE(M_Mail::GetEntity("a"));
}

// The group index must give what a search of the whole table gives, after any change of rows, keys or the store.
TEST_F(Store, AGroupHoldsWhatASearchFindsThroughEveryChange)
{
    const QStringList owners{"甲", "乙", ""};
    const auto expectAsSearched = [&](const char* after) {
        for (const QString& owner : owners) {
            // A search over all rows is the standard here, as it uses no index. The comparison
            // covers the order of the rows too, and the empty owner stands for rows that belong to
            // nobody.
            const Rows<M_XingNang> searched =
                M_XingNang::FindEntities([&](const M_XingNang& item) { return item.f_juesename == owner; });
            EXPECT_EQ(itemsOf(owner), searched) << after << ", owner " << owner.toStdString();
        }
    };
    const auto stack = [](const QString& owner) {
        Row<M_XingNang> item = M_XingNang::NewEntity();
        // A fresh name keeps each new row distinct, so that the owner alone decides its group.
        item->f_name = ID::create();
        item->f_juesename = owner;
        return item;
    };
    expectAsSearched("at the start");
    const Row<M_XingNang> first = stack("甲");
    const Row<M_XingNang> second = stack("乙");
    const Row<M_XingNang> third = stack("甲");
    expectAsSearched("new rows");
    EXPECT_EQ(itemsOf("甲"), Rows<M_XingNang>({first, third}));

    first->f_juesename = "乙";
    expectAsSearched("a changed owner");
    // The moved row comes first because a group follows the order of the table and not the order
    // in which rows joined it.
    EXPECT_EQ(itemsOf("乙"), Rows<M_XingNang>({first, second}));
    const Row<M_XingNang> copy = third.Duplicate();
    expectAsSearched("a copied row");
    second.Delete();
    expectAsSearched("a deleted row");
    EXPECT_EQ(itemsOf("乙"), Rows<M_XingNang>({first}));
    *third = *first;
    // Writing over the whole row brought the owner along, so the third row has left its group
    // without its owner field being assigned by itself.
    expectAsSearched("a row written over");
    // Changes the key in place, giving an owner that is not in the list above; hence the direct
    // check.
    third->f_juesename += "乙";
    EXPECT_EQ(itemsOf("乙乙"), Rows<M_XingNang>({third}));
    // The copy was made while the third row still had this owner. The first and third have since
    // moved away, so it is the only stack left in the group.
    EXPECT_EQ(findStack("甲", copy->f_daojuname), copy);

    const QByteArray saved = tableStore().snapshot();
    copy->f_juesename = "乙";
    stack("甲");
    expectAsSearched("changes before a rollback");
    ASSERT_TRUE(tableStore().restore(saved));
    expectAsSearched("a rollback");
    // The saved state had one row for this owner. Since then that row was moved and another added,
    // and the rollback must undo both. The size is compared because handles from before the
    // rollback no longer refer to rows in the table.
    EXPECT_EQ(itemsOf("甲").size(), 1U);
    tableStore().resetToDesign();
    expectAsSearched("a new life");
    EXPECT_TRUE(itemsOf("甲").empty());

    // Known arts are grouped by owner as well, so the same change of owner is tried on them.
    const Row<M_JSWugong> art = addKnownArt("甲", *M_GWuGong::GetEntity(0), 1);
    EXPECT_EQ(artsOf("甲"), Rows<M_JSWugong>({art}));
    art->f_juesename = "乙";
    EXPECT_TRUE(artsOf("甲").empty());
    EXPECT_EQ(artsOf("乙"), Rows<M_JSWugong>({art}));
}

TEST_F(Store, UsingNoRowIsAnErrorAndNoCrash)
{
    // The lookup gives an empty handle. Writing through it must report an error that names the
    // table instead of ending the program.
    M_Mail::GetEntity("nobody")->f_title = "x";
    EXPECT_THAT(takeErrors().toStdString(), testing::HasSubstr("M_Mail"));
}

TEST_F(Store, ADesignThatLacksATableIsRefusedAndTouchesNothing)
{
    addMail("kept");
    // A well-formed snapshot that holds a single table, while the game's store has more. Both ways
    // of reading must find this out in loadDesign, before any row is replaced, so the added mail
    // and the design's rows are still there afterwards.
    const QByteArray oneTable = TableStore({&M_Mail::table()}).snapshot(TableStore::Scope::AllTables);
    for (const auto reading : {TableStore::DesignReading::AtOnce, TableStore::DesignReading::WhenFirstUsed}) {
        SCOPED_TRACE(int(reading));
        const Status status = tableStore().loadDesign(oneTable, reading);
        EXPECT_FALSE(status);
        EXPECT_THAT(status.message().toStdString(), testing::HasSubstr("the design data lacks the table"));
        EXPECT_TRUE(M_Mail::GetEntity("kept"));
        EXPECT_FALSE(M_XingNang::FindEntities().empty());
    }
}

// The design is stored row by row: a design file whose table says that it is stored onto a design, sealed again as if
// whole, is refused when it is opened, not when the table is first used.
TEST_F(Store, ADesignStoredOntoADesignIsRefusedWhenOpened)
{
    const std::vector<Table*> designed{&M_Mail::table(), &M_JiGou::table()};
    QByteArrayList rows = TableStore(designed).rows(TableStore::Scope::AllTables);
    // A table's piece opens with a byte made from the length of its name, here 2 * 7 + 1 = 15 for
    // seven letters, and then the name itself.
    const QByteArray head = QByteArray(1, char(2 * 7 + 1)) + "M_JiGou";
    const auto found = std::ranges::find_if(rows, [&](const QByteArray& piece) { return piece.startsWith(head); });
    ASSERT_NE(found, rows.end());
    // Makes sure that the last two bytes are the form and a count of one, so that the change below
    // hits the form and nothing else.
    ASSERT_EQ(found->back(), 1); // One stretch, after the form.
    (*found)[found->size() - 2] = 1;
    // Sealing after the change makes the seal fit the altered bytes, so the refusal has to come
    // from the form and not from a broken seal.
    const QByteArray crafted = TableStore::sealRows(rows);
    for (const auto reading : {TableStore::DesignReading::AtOnce, TableStore::DesignReading::WhenFirstUsed}) {
        SCOPED_TRACE(int(reading));
        std::vector<std::unique_ptr<Table>> tables;
        std::vector<Table*> copies;
        // The new tables share the schema but not the rows, which keeps the load away from the
        // game's own tables. Each table has its own allocation, so the pointers stay valid while
        // the vector grows.
        for (const Table* table : designed)
            copies.push_back(tables.emplace_back(std::make_unique<Table>(table->schema())).get());
        TableStore store(copies);
        EXPECT_FALSE(store.loadDesign(crafted, reading));
    }
}

// Read when first used, on this thread or on those that read behind it while this one asks too, a design gives every
// table the rows, the saves and the resets that it gives read at once.
TEST_F(Store, ADesignReadWhenFirstUsedIsTheDesignReadAtOnce)
{
    addMail("a");
    // A value set just for this test, so that a copy filled from anywhere but this design would
    // show.
    M_VandorDao::GetEntity(0)->f_gongli = 12345;
    const std::vector<Table*> designed{&M_Mail::table(), &M_VandorDao::table(), &M_XingNang::table()};
    const QByteArray design = TableStore(designed).snapshot(TableStore::Scope::AllTables);
    // The store works on pointers to these tables. Members are destroyed in reverse order, so the
    // store goes first and the tables outlive it.
    struct Copy {
        std::vector<std::unique_ptr<Table>> tables;
        std::unique_ptr<TableStore> store;
    };
    const auto copyOf = [&](TableStore::DesignReading reading) {
        Copy copy;
        std::vector<Table*> tables;
        for (const Table* table : designed)
            tables.push_back(copy.tables.emplace_back(std::make_unique<Table>(table->schema())).get());
        copy.store = std::make_unique<TableStore>(tables);
        EXPECT_TRUE(copy.store->loadDesign(design, reading));
        return copy;
    };
    const Copy atOnce = copyOf(TableStore::DesignReading::AtOnce);
    const Copy whenUsed = copyOf(TableStore::DesignReading::WhenFirstUsed);
    const Copy behind = copyOf(TableStore::DesignReading::WhenFirstUsed);
    // Reading starts on other threads, and the loop below asks for the same tables straight away,
    // so both may want one table at the same moment.
    behind.store->readDesignBehind();
    for (size_t at = 0; at < designed.size(); ++at) {
        EXPECT_EQ(behind.tables[at]->rows().size(), designed[at]->rows().size());
        EXPECT_EQ(whenUsed.tables[at]->designRowCount(), designed[at]->rows().size());
    }

    const QByteArray rows = atOnce.store->snapshot(TableStore::Scope::AllTables);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole snapshots.
    EXPECT_TRUE(whenUsed.store->snapshot(TableStore::Scope::AllTables) == rows);
    EXPECT_TRUE(behind.store->snapshot(TableStore::Scope::AllTables) == rows);
    EXPECT_TRUE(whenUsed.store->snapshot() == atOnce.store->snapshot());
    // Index 1 follows the order of the list of tables above.
    auto& master = static_cast<M_VandorDao&>(*whenUsed.tables[1]->rows().front());
    EXPECT_EQ(master.f_gongli, 12345);
    // Changing the row must not reach the design it was copied from: the reset has to bring back
    // 12345.
    master.f_gongli = 1;
    whenUsed.store->resetToDesign();
    EXPECT_EQ(static_cast<const M_VandorDao&>(*whenUsed.tables[1]->rows().front()).f_gongli, 12345);
}

TEST_F(Store, ASnapshotOfAnOlderSchemaStillLoads)
{
    // Describes an older form of the table. The game does not know "dropped_since", which borrows
    // the title's field merely to have somewhere to keep its text, and the columns missing here
    // must come back with their defaults. "isget" follows the dropped column, so it is read
    // correctly only if exactly that column's bytes are passed over.
    Table older(describeTable<M_Mail>("M_Mail", true,
                                      {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>},
                                       {"dropped_since", ColumnKind::String, cellOf<&M_Mail::f_title>},
                                       {"isget", ColumnKind::Bool, cellOf<&M_Mail::f_isget>}}));
    auto& mail = static_cast<M_Mail&>(*older.append());
    mail.f_name = "a";
    mail.f_title = "lost";
    mail.f_isget = true;

    ASSERT_TRUE(tableStore().restore(TableStore({&older}).snapshot()));
    EXPECT_TRUE(M_Mail::GetEntity("a")->f_isget);
    EXPECT_EQ(M_Mail::GetEntity("a")->f_title, "");
}

// Plain ASCII is stored a byte a character and anything else as it lies in memory, a text as what it adds to the one
// above it, and the digits of a number as the number; a text may end the snapshot. A column that the game no longer
// has is passed over, keeping only each text's length, and must end where reading it would.
TEST_F(Store, TextsOfEveryKindComeBackAsTheyWere)
{
    // The dropped column holds the same texts as the title and stands before it, so a wrong step
    // over any of them would spoil the titles that follow.
    Table mails(describeTable<M_Mail>("M_Mail", true,
                                      {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>},
                                       {"dropped_since", ColumnKind::String, cellOf<&M_Mail::f_desc>},
                                       {"title", ColumnKind::String, cellOf<&M_Mail::f_title>}}));
    // Neighbours matter, as each text is stored against the one above. "007" would lose its zeros
    // as a number, and "-5" and "12a" are not digits alone. 300 letters are more than one byte can
    // count, and "𠮷" takes two QChars. The two long numbers lie on either side of 38 digits. The
    // last text ends the snapshot.
    const QStringList titles{"",
                             "剑",
                             "a剑",
                             "a剑剑",
                             "a",
                             QString(QChar(0x7f)),
                             "é",
                             "𠮷",
                             QString(300, 'x'),
                             "1344297572875517899123",
                             "1344297572875517899122",
                             "0",
                             "007",
                             "-5",
                             "12a",
                             QString(38, '9'),
                             '1' + QString(38, '0'),
                             "1344297572875517899123"};
    for (const QString& title : titles) {
        auto& mail = static_cast<M_Mail&>(*mails.append());
        // The size is read after the append, so the names run from "m1".
        mail.f_name = "m" + QString::number(mails.rows().size());
        mail.f_desc = title;
        mail.f_title = title;
    }

    ASSERT_TRUE(tableStore().restore(TableStore({&mails}).snapshot()));
    QStringList restored;
    for (const auto& mail : M_Mail::FindEntities())
        restored << mail->f_title;
    EXPECT_EQ(restored, titles);
}

// A row of a design name is saved as the cells that differ from its design row, and read back over a copy of it: a
// text, list or map emptied in play, or a map that lost some of its entries, must come back as it was saved.
TEST_F(Store, ACellEmptiedInPlayComesBackEmptyOverItsDesignRow)
{
    Table rooms(
        describeTable<M_FuBenDetail>("M_FuBenDetail", true,
                                     {{"name", ColumnKind::String, cellOf<&M_FuBenDetail::f_name>},
                                      {"fubenname", ColumnKind::String, cellOf<&M_FuBenDetail::f_fubenname>},
                                      {"intparams", ColumnKind::IntMap, cellOf<&M_FuBenDetail::f_intparams>},
                                      {"strparams", ColumnKind::StringMap, cellOf<&M_FuBenDetail::f_strparams>}}));
    TableStore store({&rooms});
    for (const char* name : {"a", "b"}) {
        auto& room = static_cast<M_FuBenDetail&>(*rooms.append());
        room.f_name = name;
        room.f_fubenname = "黑虎寨";
        room.f_intparams = {{"gongli", 900}, {"shenfa", 40}};
        room.f_strparams = {{"duishou", "山贼"}, {"wupinname", "金疮药"}};
    }
    // The store takes its own snapshot as its design, so both rooms become design rows and later
    // changes are measured against them.
    ASSERT_TRUE(store.loadDesign(store.snapshot(TableStore::Scope::AllTables)));
    // One room loses everything in its three cells; the other loses one of two map entries and has
    // the text of another emptied. An empty cell must be saved as a difference, or the design's
    // value would show through.
    auto& emptied = static_cast<M_FuBenDetail&>(*rooms.rows()[0]);
    emptied.f_fubenname.clear();
    emptied.f_intparams.clear();
    emptied.f_strparams.clear();
    auto& thinned = static_cast<M_FuBenDetail&>(*rooms.rows()[1]);
    thinned.f_intparams.remove("gongli");
    thinned.f_strparams = {{"duishou", ""}};

    const QByteArray saved = store.snapshot();
    // Puts the design's values back first, so that anything the save failed to record would
    // reappear as 黑虎寨 or 900.
    store.resetToDesign();
    ASSERT_TRUE(store.restore(saved));
    // Taken anew, because the reset and the restore replace the rows that the earlier references
    // pointed to.
    const auto& back = static_cast<const M_FuBenDetail&>(*rooms.rows()[0]);
    EXPECT_EQ(back.f_fubenname, "");
    EXPECT_TRUE(back.f_intparams.isEmpty());
    EXPECT_TRUE(back.f_strparams.isEmpty());
    const auto& thinnedBack = static_cast<const M_FuBenDetail&>(*rooms.rows()[1]);
    EXPECT_EQ(thinnedBack.f_fubenname, "黑虎寨");
    EXPECT_EQ(thinnedBack.f_intparams, (IntMap{{"shenfa", 40}}));
    EXPECT_EQ(thinnedBack.f_strparams, (StringMap{{"duishou", ""}}));
}

// Each table is read on a thread of its own; a table that the game no longer has is passed over.
TEST_F(Store, EveryTableComesBackAsItWas)
{
    addMail("a");
    M_VandorDao::GetEntity(0)->f_gongli = 12345;
    const QByteArray all = tableStore().snapshot(TableStore::Scope::AllTables);
    // Drops both changes, so that they can come back only from the snapshot.
    tableStore().resetToDesign();
    ASSERT_TRUE(tableStore().restore(all));
    EXPECT_TRUE(tableStore().snapshot(TableStore::Scope::AllTables) == all);
    EXPECT_EQ(M_VandorDao::GetEntity(0)->f_gongli, 12345);

    // A table that the game's store does not have, laid out over the mail's row type.
    Table gone(describeTable<M_Mail>("M_Gone", true, {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>}}));
    static_cast<M_Mail&>(*gone.append()).f_name = "gone";
    Table mails(describeTable<M_Mail>("M_Mail", true, {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>}}));
    static_cast<M_Mail&>(*mails.append()).f_name = "kept";
    // The unknown table stands both before and after the mails. Passing over it must end exactly
    // where the mails begin, and the second time at the end of the snapshot.
    ASSERT_TRUE(tableStore().restore(TableStore({&gone, &mails, &gone}).snapshot()));
    EXPECT_EQ(M_Mail::CountEntities(), 1);
    EXPECT_TRUE(M_Mail::GetEntity("kept"));
}

} // namespace
} // namespace liunian
