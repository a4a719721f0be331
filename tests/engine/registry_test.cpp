/*
 * Checks that a registry makes objects by kind, refuses a second class for a kind it has, and
 * reports what it holds. One test builds a small family of its own, the other uses the game's
 * event kinds.
 */
#include "encounters/events/EventClass.h"
#include "engine/Registry.h"
#include "tables/schema/vocabulary.h"

#include <gtest/gtest.h>

namespace liunian {
namespace {

struct Made {
    virtual ~Made() = default;
    virtual KindScript script() const { return {.conversations = {"Title"}, .answers = {"key"}}; }
};

TEST(Registry, RefusesAKindRegisteredTwiceAndListsWhatItHas)
{
    Registry<int, Made> family("made", [](int key) { return QString::number(key); });
    EXPECT_TRUE(family.add(2, [] { return std::make_shared<Made>(); }));
    EXPECT_TRUE(family.add(1, [] { return std::make_shared<Made>(); }));
    // The refused maker returns null, so a later make that gives an object shows that the first
    // maker is still in place.
    EXPECT_FALSE(family.add(2, [] { return nullptr; })) << "the first class keeps the kind";
    ASSERT_TRUE(family.make(2));
    EXPECT_FALSE(family.make(3));
    // Sorted by key, although 2 was added before 1; the declarations below follow the same order.
    EXPECT_EQ(family.kinds(), QList<int>({1, 2}));

    const QList<DeclaredKind> declared = family.declared();
    ASSERT_EQ(declared.size(), 2);
    EXPECT_EQ(declared[0].family, "made");
    EXPECT_EQ(declared[1].name, "2");
    EXPECT_EQ(declared[1].script.answers, QStringList{"key"});
    EXPECT_TRUE(RegistryBase::all().contains(&family));
}

TEST(Registry, TheGamesOwnFamiliesRefuseASecondClassForAKind)
{
    ASSERT_TRUE(eventKinds().contains(Events::杀手));
    EXPECT_FALSE(eventKinds().add(Events::杀手, [] { return nullptr; }));
    EXPECT_TRUE(eventKinds().make(Events::杀手)) << "and the first one still makes it";
}

} // namespace
} // namespace liunian
