// The people and places with which the sects' own duties are staged.
#pragma once

#include "life/power_windows.h"
#include "tables/schema/names.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

#include <array>

namespace liunian {

// The inns at which a brother of the sect waits for the hero.
inline constexpr std::array<const char*, 3> inns{"dl_lmkz", "gs_ylkz", "ly_hlkz"};

// The caves that owe a sect tribute. One stands twice, being the largest.
inline constexpr std::array<const char*, 12> vassalCaves{"桃源洞", "云霄洞", "麻姑洞", "飞云洞", "金光洞", "元阳洞",
                                                         "白鹤洞", "落伽洞", "金霞洞", "玉屋洞", "紫阳洞", "云霄洞"};

struct RivalHome {
    MenPai sect;
    DiDian place;
};

// Sects that a rival sect may raid at home. A duty that takes fewer takes the first ones.
inline constexpr std::array<RivalHome, 5> rivalHomes{{{MenPai::丐帮, DiDian::饮马川},
                                                      {MenPai::全真教, DiDian::紫霄崖},
                                                      {MenPai::华山派, DiDian::九嶷山},
                                                      {MenPai::武当派, DiDian::三清山},
                                                      {MenPai::古墓派, DiDian::云梦泽}}};

QString drawSurname();
QString drawGivenName(Sex sex);

// A copy of a character, arts and all, under a new key, standing in `area` as a figure of a quest.
Row<M_Npc> copyFor(const Row<M_Npc>& npc, const QString& key, JueSeType type, const QString& area, bool isHidden);
// A fighter built from a template of the window, under the key `id` or a fresh one, as a figure of a quest.
Row<M_Npc> fighterFor(PowerWindow window, const TemplateFilter& filter, JueSeType type, const QString& area,
                      bool isHidden, const QString& id = {});
// The open districts of some places that no host speaks for, apart from `except`.
Rows<M_Area> openDistricts(const QList<DiDian>& places, const QString& except = {});

} // namespace liunian
