#include "engine/log.h"
#include "frame/posts.h"

#include <gtest/gtest.h>

namespace liunian {
namespace posts {
using Unanswered = Post<int(int), "unanswered">;
using AnsweredTwice = Post<int(int), "answeredTwice">;
using CarriedNowhere = TheOne<int, "carriedNowhere">;
using CarriedHere = TheOne<int, "carriedHere">;
} // namespace posts

namespace {

// A call that nothing answers gives the empty result and is a fault; a call has one answer, or the program stops.
TEST(Posts, ACallHasOneAnswerAndOneThatNothingAnswersIsAFault)
{
    QStringList errors;
    {
        const LogListener listener([&](LogLevel level, const QString& line) {
            if (level == LogLevel::Error)
                errors << line;
        });
        EXPECT_EQ(ask<posts::Unanswered>(3), 0);
    }
    EXPECT_EQ(errors, QStringList{"Nothing answers the call unanswered"});

    const Answer<posts::AnsweredTwice> answer([](int asked) { return asked * 2; });
    EXPECT_EQ(ask<posts::AnsweredTwice>(3), 6);
    EXPECT_DEATH(Answer<posts::AnsweredTwice>([](int asked) { return asked; }),
                 "Two parts of the game answer the call answeredTwice");
    EXPECT_EQ(ask<posts::AnsweredTwice>(3), 6) << "the first answer stands";
}

// The one object that carries out an interface is the one its file hands over; without it the game stops at once.
TEST(Posts, TheOneThatCarriesOutAnInterfaceIsThereOrTheGameStops)
{
    int carrier = 0;
    const Answer<posts::CarriedHere> answer([&carrier] { return &carrier; });
    EXPECT_EQ(&theOne<posts::CarriedHere>(), &carrier);
    EXPECT_DEATH(theOne<posts::CarriedNowhere>(), "Nothing carries out carriedNowhere");
}

} // namespace
} // namespace liunian
