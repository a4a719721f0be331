#include "support/GameTest.h"
#include "tables/describe.h"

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
    first.Delete();

    EXPECT_TRUE(first.isDeleted());
    EXPECT_EQ(first->f_name, "a");
    EXPECT_EQ(second->Index(), 0);

    ASSERT_TRUE(tableStore().restore(tableStore().snapshot()));
    EXPECT_FALSE(second);
    second.Delete();
    EXPECT_TRUE(M_Mail::GetEntity("b"));
}

TEST_F(Store, LookupByNameFindsTheFirstMatchThroughEveryChange)
{
    const Row<M_Mail> original = addMail("a");
    const Row<M_Mail> copy = original.Duplicate();
    EXPECT_EQ(M_Mail::GetEntity("a"), original);
    original->f_name = "b";
    EXPECT_EQ(M_Mail::GetEntity("a"), copy);
    copy.Delete();
    EXPECT_FALSE(M_Mail::GetEntity("a"));
}

TEST_F(Store, UsingNoRowIsAnErrorAndNoCrash)
{
    M_Mail::GetEntity("nobody")->f_title = "x";
    EXPECT_THAT(takeErrors().toStdString(), testing::HasSubstr("M_Mail"));
}

TEST_F(Store, ASnapshotOfAnOlderSchemaStillLoads)
{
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

// Plain ASCII is stored a byte a character and anything else as it lies in memory; a text may end the snapshot.
TEST_F(Store, TextsOfEveryKindComeBackAsTheyWere)
{
    Table mails(describeTable<M_Mail>("M_Mail", true,
                                      {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>},
                                       {"title", ColumnKind::String, cellOf<&M_Mail::f_title>}}));
    const QStringList titles{
        "", "剑", "a剑", QString(QChar(0x7f)), "é", "𠮷", QString(300, 'x'), "1344297572875517899123"};
    for (const QString& title : titles) {
        auto& mail = static_cast<M_Mail&>(*mails.append());
        mail.f_name = "m" + QString::number(mails.rows().size());
        mail.f_title = title;
    }

    ASSERT_TRUE(tableStore().restore(TableStore({&mails}).snapshot()));
    QStringList restored;
    for (const auto& mail : M_Mail::FindEntities())
        restored << mail->f_title;
    EXPECT_EQ(restored, titles);
}

// Each table is read on a thread of its own; a table that the game no longer has is passed over.
TEST_F(Store, EveryTableComesBackAsItWas)
{
    addMail("a");
    M_VandorDao::GetEntity(0)->f_gongli = 12345;
    const QByteArray all = tableStore().snapshot(TableStore::Scope::AllTables);
    tableStore().resetToDesign();
    ASSERT_TRUE(tableStore().restore(all));
    EXPECT_TRUE(tableStore().snapshot(TableStore::Scope::AllTables) == all);
    EXPECT_EQ(M_VandorDao::GetEntity(0)->f_gongli, 12345);

    Table gone(describeTable<M_Mail>("M_Gone", true, {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>}}));
    static_cast<M_Mail&>(*gone.append()).f_name = "gone";
    Table mails(describeTable<M_Mail>("M_Mail", true, {{"name", ColumnKind::String, cellOf<&M_Mail::f_name>}}));
    static_cast<M_Mail&>(*mails.append()).f_name = "kept";
    ASSERT_TRUE(tableStore().restore(TableStore({&gone, &mails, &gone}).snapshot()));
    EXPECT_EQ(M_Mail::CountEntities(), 1);
    EXPECT_TRUE(M_Mail::GetEntity("kept"));
}

} // namespace
} // namespace liunian
