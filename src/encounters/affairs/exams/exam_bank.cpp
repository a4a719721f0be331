/*
 * Gathers the questions of one exam from the M_GTiMu rows, each with its filled answer slots in
 * their order.
 */
#include "encounters/affairs/exams/exam_bank.h"
#include "tables/schema/exams.h"

namespace liunian {

QStringList answersOf(const M_GTiMu& question)
{
    QStringList answers{question.f_a1, question.f_a2, question.f_a3, question.f_a4};
    // A null QString equals an empty one, so both kinds go.
    answers.removeAll(QString());
    return answers;
}

QList<EventTiMu> examBank(const QString& kao)
{
    QList<EventTiMu> bank;
    M_GTiMu::ForEachEntity([&](const M_GTiMu& question) {
        if (question.f_kao == kao)
            bank.append(EventTiMu(question.f_q, answersOf(question)));
    });
    return bank;
}

} // namespace liunian
