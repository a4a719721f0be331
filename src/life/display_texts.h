// The words that every screen, result line and conversation uses for sects, ranks, weapons, people and money.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// The sect that the hero leads goes by the name the hero gave it, if any.
QString ToShowString(MenPai menpai);
QString ToShowString(DiWei diwei);
QString ToShowString(BingQiType bingqi);
QString ToShowString(ShangBingChengDu chengDu, ShangBingType type);

// A weapon class's basic move, the kind of art that uses it, and the discipline it belongs to.
QString JiChuZhaoShi(BingQiType bingqi);
QString GetWuGongType(BingQiType bingqi);
QString GetWuYi(BingQiType bingQiType);

// How accomplished a fighter of a fame grade is said to be.
QString ToWuGongDesc(Dengji dengji);
// The name of a commission agency's grade, 0 to 4.
QString GetJiGouLvName(int lv);
// The measure word that counts an item.
QString GetDanWei(ItemType itemType);

// Forms of address, the third-person pronoun, and the hero's pet name as elders and as friends say it.
QString GetChengHu(Sex sex);
QString ToTalkString(Sex sex);
QString GetTA(Sex sex);
QString GetNiCheng(const Row<M_ZhuJue>& zhuJue);
QString GetNiCheng2(const Row<M_ZhuJue>& zhuJue);
// What an intimacy amounts to.
QString GetJiaoQing(int qinmidu);

// Chinese numerals up to twenty, digits above.
QString ToChnNum(int number);
// Money in 贯 and 文, spaced out for menus. Result lines use moneyText, which is the same without the blanks.
QString ToGoldString(int gold);
QString NoSpace(QString text);
QString moneyText(int gold);

// An item's name in the conversation emphasis of its grade.
QString emphasisedName(const M_GItem& item);

// What a sect calls a policy, and what the policy does.
QString GetShowName(FangZhen fangZhen, MenPai menPai);
QString GetDesc(FangZhen fangZhen);

// What a battle state does at so many layers, and what an inner art's passive does at a strength.
QString getDesc(BuffType buffType, int layer);
QString GetDesc(BeiDongType beiDongType, int param);

} // namespace liunian
