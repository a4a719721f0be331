// A pass over the design data that gives each ordinary character on the map the attribute it breaks through in, and
// the experience that its level implies.
#pragma once

namespace liunian::TuPo {

void Run();

} // namespace liunian::TuPo
