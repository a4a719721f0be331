// The two ways to spend an action point on oneself: training an attribute, and cultivating in the wilds.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

int attributeCap(ShuXingType attribute);
// What one bout of training adds to an attribute of that value: the higher it is, the less.
int getShuXingUp(int value);
// Reports and saves. It does nothing for an attribute at its cap.
void ConfirmLianGong(ShuXingType attribute);

// The verse that hints at a place of cultivation.
QString GetJuZi(XiuXingArea place);
// Gives martial experience, and more of it at the year's favoured place. Reports and saves.
void XiuLian(XiuXingArea place);

} // namespace liunian
