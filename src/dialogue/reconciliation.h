// Making peace with a character whom the hero has wronged: for money, or through a go-between's advert.
#pragma once

namespace liunian::GameDialogue {

// The advert has ended; `isFinish` if it was watched to the end.
void HeJieAdsBack(bool isFinish);

} // namespace liunian::GameDialogue
