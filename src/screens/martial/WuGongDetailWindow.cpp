/*
 * Shows one art and lets the hero practise or forget it. Nearly every method turns on m_known:
 * when it is empty the window describes the catalogue's art at its top level, and otherwise the
 * hero's own level of it. Practising refreshes this window and the book of arts. Forgetting closes
 * this window and passes the art to WuGongPage, which asks for the decision.
 */
#include "screens/martial/WuGongDetailWindow.h"

#include "engine/rich_text.h"
#include "life/attributes.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "martial/art_display.h"
#include "martial/art_training.h"
#include "screens/martial/WuGongPage.h"
#include "screens/shell/GameTutor.h"
#include "shell/Ads.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/slots.h"

namespace liunian {

// Keeps both rows: m_art supplies what is the same at any level, such as type and cost, and
// m_known the hero's level.
WuGongDetailWindow::WuGongDetailWindow(const Row<M_JSWugong>& wugong) : m_art(artOf(*wugong)), m_known(wugong) {}

Row<M_GWuGongDetail> WuGongDetailWindow::level() const
{
    return artLevel(m_art->f_name, m_known ? m_known->f_currentlv : topArtLevel);
}

QVariantMap WuGongDetailWindow::art() const
{
    return m_known ? describeArt(*m_known) : describeArt(*m_art);
}

QString WuGongDetailWindow::jingjie() const
{
    // A known art shows its level and then its highest in brackets: level 3 of 10 gives
    // levelName(3) followed by ToChnNum(10). A catalogue art shows just the name of the top level.
    return m_known ? levelName(m_known->f_currentlv) + "（" + ToChnNum(m_known->f_maxlv) + "）"
                   : levelName(topArtLevel);
}

QStringList WuGongDetailWindow::details() const
{
    const Row<M_GWuGongDetail> detail = level();
    // Arts other than 内功 have power and cost. An inner art instead lists its passive effects
    // below.
    if (m_art->f_type != BingQiType::内功)
        return {QString("招式威力：%1").arg(detail->f_weili), QString("消耗真气：%1").arg(m_art->f_cost)};

    QStringList lines;
    if (m_art->f_beidong1 != BeiDongType::NO)
        lines << colored(GetDesc(m_art->f_beidong1, detail->f_b1value), "#b95f34");
    lines << QString("<color=#4e8cbf>唯一被动-内丹 ： </color>体力值 +%1").arg(detail->f_hp);
    // Only %1 is replaced and the last percent sign stays, so 5 reads "+5%".
    lines << QString("<color=#4e8cbf>唯一被动-行脉 ： </color>真气增加速度 +%1%").arg(detail->f_zhenqiup);
    return lines;
}

QVariantList WuGongDetailWindow::states() const
{
    // The first slot decides: if it is NO, nothing is listed, whatever the other two hold. The
    // passive effect of an inner art is already among details().
    if (m_art->f_type == BingQiType::内功 || m_art->f_buff1 == BuffType::NO)
        return {};
    const Row<M_GWuGongDetail> detail = level();
    QVariantList list;
    for (const auto& [buff, layer] :
         {std::pair{m_art->f_buff1, detail->f_b1value}, std::pair{m_art->f_buff2, detail->f_b2value},
          std::pair{m_art->f_buff3, detail->f_b3value}}) {
        if (buff != BuffType::NO)
            list.append(describeState(buff, layer));
    }
    return list;
}

QString WuGongDetailWindow::source() const
{
    return "入手方法：" + m_art->f_huodefangfa + "。";
}

QStringList WuGongDetailWindow::gains() const
{
    QStringList lines;
    for (const ShuXingType attribute : allAttributes) {
        // The gains are read from the row of the current level, as the cost is, and not from the
        // next one. Attributes that gain nothing are left out.
        if (const int gain = hasNextLevel() ? gainOf(*level(), attribute) : 0; gain > 0)
            lines << enumName(attribute) + " +" + QString::number(gain);
    }
    return lines;
}

QString WuGongDetailWindow::cost() const
{
    return hasNextLevel() ? experienceNeeded(level()->f_maxexp) : QString();
}

int WuGongDetailWindow::experience() const
{
    return hero()->f_wxexp;
}

QString WuGongDetailWindow::practiseText() const
{
    return hasNextLevel() ? "修炼" : "最高重";
}

bool WuGongDetailWindow::canPractise() const
{
    // The qualifier is needed, because the member of the same name hides the free function.
    return m_known && liunian::canPractise(*m_known);
}

// The order sets which way wins. A self-made art is free even if the hero holds pills, a pill is
// used before an advert is offered, and the advert needs both checks to pass.
WuGongDetailWindow::Forgetting WuGongDetailWindow::forgetting() const
{
    if (!m_known)
        return Forgetting::Impossible;
    if (m_art->f_iszichuang)
        return Forgetting::Free;
    if (forgettingPills() > 0)
        return Forgetting::ByPill;
    return Ads::OK() && Ads::IsCanShow(AdsType::洗髓丹) ? Forgetting::ByAdvert : Forgetting::Impossible;
}

QString WuGongDetailWindow::forgetText() const
{
    switch (forgetting()) {
    case Forgetting::Impossible: return {};
    case Forgetting::ByAdvert: return "▶遗忘";
    default: return "遗忘";
    }
}

QString WuGongDetailWindow::pillText() const
{
    // Free gives no text, as no pill is involved. ByAdvert can write a fixed 0, because it is
    // reached only without pills.
    switch (forgetting()) {
    case Forgetting::ByPill: return QString("忘尘丹（%1/1）").arg(forgettingPills());
    case Forgetting::ByAdvert: return "<color=#A0373A>忘尘丹（0/1）</color>";
    default: return {};
    }
}

void WuGongDetailWindow::xiulian()
{
    if (isClosed() || !m_known)
        return;
    GameTutor::Next();
    // Practising comes before both refreshes, so that this window and the book show the new level
    // and experience.
    practise(m_known);
    refresh();
    refreshScreen<WuGongPage>();
}

void WuGongDetailWindow::yiwang()
{
    // The way is settled once, before the window closes, and decides between the advert and the
    // conversation.
    const Forgetting way = forgetting();
    if (isClosed() || way == Forgetting::Impossible)
        return;
    // Closes this window before the question is asked. If the hero keeps the art,
    // WuGongPage::YiWangConfirm() opens a new one.
    dismiss();
    if (way == Forgetting::ByAdvert)
        WuGongPage::offerPillAdvert(m_known);
    else
        WuGongPage::yiwang(m_known);
}

void WuGongDetailWindow::dismiss()
{
    // Without this check a second call would also call GameTutor::Next() a second time.
    if (isClosed())
        return;
    close();
    GameTutor::Next();
}

} // namespace liunian
