/*
 * Visits the options panel, its privacy text and the retirement question, which is declined so
 * that the life goes on.
 */
#include "staging/lives.h"
#include "tour/Tour.h"

namespace liunian {
namespace {

const TourChapter options("options", [](Tour& tour) {
    beginLife();
    tour.tap("设置");
    tour.tap("音效");
    tour.shot("options");
    tour.tap("隐私说明");
    tour.shot("options-privacy");
    tour.tap("window.close");
    tour.tap("退隐江湖");
    tour.listen();
    tour.shot("options-retire");
    tour.choose("再闯荡几年");
});

} // namespace
} // namespace liunian
