// What the examiners on the map ask: banks of the sizes that each exam keeps, answers that differ, and martial
// questions whose right answer the arts bear out and whose wrong answers they do not.

#include "life/display_texts.h"
#include "tables/schema/exams.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/sects.h"
#include "tools/checks/Checker.h"

#include <QSet>

namespace liunian {
namespace {

// One exam's expected bank. The length of `answers` is the number of questions, and each entry is
// how many answers that question offers, so one list checks both.
struct BankSize {
    const char* kao;
    QList<int> answers; // Of each question, in order.
};

// The numbers follow the order in which FindEntities returns a bank: the second question of 考棋
// must offer 3 answers and the third 4. The round brackets matter, since QList<int>(10, 4) is ten
// fours, while braces would make a list of the two numbers 10 and 4.
const QList<BankSize> bankSizes{
    {"考武", QList<int>(10, 4)},
    {"考琴", {3, 3, 3, 3, 3, 3, 4, 4, 4, 4}},
    {"考棋", {4, 3, 4, 4, 4, 3, 3, 3, 3, 3}},
    {"考书", QList<int>(10, 4)},
    {"考画", QList<int>(10, 4)},
    {"考茶", QList<int>(11, 4)},
    {"考酒", QList<int>(11, 4)},
};

// Only empty answers at the end are dropped. With f_a2 empty but f_a3 filled the gap stays in the
// list as an empty string, which the exams check then finds and reports.
QStringList answersOf(const M_GTiMu& question)
{
    QStringList answers{question.f_a1, question.f_a2, question.f_a3, question.f_a4};
    while (!answers.isEmpty() && answers.last().isEmpty())
        answers.removeLast();
    return answers;
}

Rows<M_GWuGong> catalogueArts()
{
    return M_GWuGong::FindEntities([](const M_GWuGong& art) { return !art.f_iszichuang; });
}

// Answers hold shown names and not keys, so GetEntity cannot find them. Null when no catalogue art
// is shown under that name.
Row<M_GWuGong> artShown(const QString& name)
{
    return M_GWuGong::FindEntity([&](const M_GWuGong& art) { return art.f_chnname == name && !art.f_iszichuang; });
}

// The two enums are matched by the name of their members. A member without a namesake in MenPai
// gives an empty string.
QString sectShown(LianSuo_MP sect)
{
    const std::optional<MenPai> menpai = parseEnum<MenPai>(enumName(sect));
    return menpai ? ToShowString(*menpai) : QString();
}

bool hasStyle(const M_GWuGong& art, const QString& style)
{
    return enumName(art.f_liansuo_fg1) == style || enumName(art.f_liansuo_fg2) == style;
}

bool lays(const M_GWuGong& art, const QString& state)
{
    return enumName(art.f_buff1) == state || enumName(art.f_buff2) == state || enumName(art.f_buff3) == state;
}

QString countOf(int count)
{
    return QString::number(count) + "门";
}

// The answer that each answer of a martial question would be right by, if the claim holds of it.
std::optional<QString> truth(const QString& fact, const QStringList& answers)
{
    // A fact reads "kind:subject". Everything after the first colon is the subject, even if it
    // holds further colons.
    const QString kind = fact.section(':', 0, 0);
    const QString subject = fact.section(':', 1);
    if (kind == "门数") {
        // The subject is compared with the member's name, so one that names no sect counts nothing
        // and gives "0门" rather than an empty optional.
        const int count = int(std::ranges::count_if(
            catalogueArts(), [&](const Row<M_GWuGong>& art) { return enumName(art->f_liansuo_mp) == subject; }));
        return countOf(count);
    }
    if (kind == "同风格") {
        return countOf(int(std::ranges::count_if(catalogueArts(),
                                                 [&](const Row<M_GWuGong>& art) { return hasStyle(*art, subject); })));
    }
    const Row<M_GWuGong> art = M_GWuGong::GetEntity(subject);
    if (kind == "门派")
        return art ? std::optional(sectShown(art->f_liansuo_mp)) : std::nullopt;
    if (kind == "风格")
        return art ? std::optional(enumName(art->f_liansuo_fg1)) : std::nullopt;
    // The subject of 状态 is a state and not an art, so the row looked up above plays no part in
    // this branch; the answers themselves name the arts.
    if (kind == "状态" || kind == "最高内功") {
        // Exactly one of the answers is right.
        QStringList right;
        for (const QString& answer : answers) {
            const Row<M_GWuGong> named = artShown(answer);
            // One answer that names no art voids the whole claim, because it can be called neither
            // right nor wrong.
            if (!named)
                return std::nullopt;
            const bool isRight =
                kind == "状态"
                    ? lays(*named, subject)
                    : named->f_type == BingQiType::内功 && std::ranges::all_of(answers, [&](const QString& other) {
                          // A rival must be strictly lower. Inner arts of grades 2, 3 and 4 make
                          // the last one right; with 2, 3 and 3 neither of the higher two wins,
                          // and the claim fails.
                          const Row<M_GWuGong> rival = artShown(other);
                          return other == answer || (rival && rival->f_rare < named->f_rare);
                      });
            if (isRight)
                right << answer;
        }
        return right.size() == 1 ? std::optional(right.first()) : std::nullopt;
    }
    return std::nullopt;
}

// The right answer must stand in f_a1; the other answers are wrong ones.
void checkMartial(Checker& check, const M_GTiMu& question)
{
    const QStringList answers = answersOf(question);
    const std::optional<QString> right = truth(question.f_fact, answers);
    check.expect(right.has_value(), question, "fact", "claims nothing that the arts can bear out");
    if (!right)
        return;
    check.expect(*right == question.f_a1, question, "a1", "is not what the arts say: " + *right);
    // truth() knows only the first style of an art. Where an art has two, the second would be
    // right as well, so it may not stand among the wrong answers. A fault in any of them is
    // reported under column a2.
    if (question.f_fact.startsWith("风格:")) {
        const Row<M_GWuGong> art = M_GWuGong::GetEntity(question.f_fact.section(':', 1));
        for (const QString& wrong : answers.mid(1))
            check.expect(!art || !hasStyle(*art, wrong), question, "a2", "holds another style of the art: " + wrong);
    }
}

const ContentCheck exams([](Checker& check) {
    for (const BankSize& size : bankSizes) {
        const Rows<M_GTiMu> bank =
            M_GTiMu::FindEntities([&](const M_GTiMu& question) { return question.f_kao == size.kao; });
        check.expect(int(bank.size()) == size.answers.size(), QString("the bank of %1 holds %2 questions, not %3")
                                                                  .arg(size.kao)
                                                                  .arg(bank.size())
                                                                  .arg(size.answers.size()));
        // The shorter of the two lengths keeps both indexes in range when the sizes differ: a bank
        // of 9 against 10 expected is reported above, and its 9 questions are still checked.
        for (int n = 0; n < std::min(int(bank.size()), int(size.answers.size())); ++n) {
            const M_GTiMu& question = *bank[n];
            const QStringList answers = answersOf(question);
            check.expect(!question.f_q.isEmpty(), question, "q", "is empty");
            check.expect(answers.size() == size.answers[n] && !answers.contains(QString()), question, "a1",
                         QString("must hold %1 answers in a row").arg(size.answers[n]));
            check.expect(QSet(answers.begin(), answers.end()).size() == answers.size(), question, "a1",
                         "has two answers alike");
            // `kao` is a plain char pointer, and without the QString the comparison would be of
            // addresses instead of text.
            if (QString(size.kao) == "考武")
                checkMartial(check, question);
        }
    }
});

} // namespace
} // namespace liunian
