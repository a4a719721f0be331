// One art in full: from the catalogue, with the way to come by it, or as the hero knows it, to practise or forget.
#pragma once

#include "engine/Screen.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {

// Which constructor is used settles the mode for good, as no method here reassigns m_art or
// m_known.
class WuGongDetailWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap art READ art NOTIFY changed)
    Q_PROPERTY(QString jingjie READ jingjie NOTIFY changed)
    Q_PROPERTY(QStringList details READ details NOTIFY changed)
    Q_PROPERTY(QVariantList states READ states NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(bool isKnown READ isKnown NOTIFY changed)
    Q_PROPERTY(QStringList gains READ gains NOTIFY changed)
    Q_PROPERTY(QString cost READ cost NOTIFY changed)
    Q_PROPERTY(int experience READ experience NOTIFY changed)
    Q_PROPERTY(QString practiseText READ practiseText NOTIFY changed)
    Q_PROPERTY(bool canPractise READ canPractise NOTIFY changed)
    Q_PROPERTY(QString forgetText READ forgetText NOTIFY changed)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)

public:
    // For the catalogue: m_known stays empty, which turns off practising and forgetting.
    explicit WuGongDetailWindow(Row<M_GWuGong> gWuGong) : m_art(std::move(gWuGong)) {}
    // For an art of the hero's, from which the catalogue row is looked up.
    explicit WuGongDetailWindow(const Row<M_JSWugong>& wugong);

    QVariantMap art() const;
    QString jingjie() const;
    QStringList details() const;
    QVariantList states() const;
    QString source() const;

    bool isKnown() const { return bool(m_known); }
    QStringList gains() const;
    QString cost() const;
    int experience() const;
    QString practiseText() const;
    bool canPractise() const;
    // Empty while there is no way to forget the art.
    QString forgetText() const;
    // Empty when forgetting is free or impossible, since no pill counts then.
    QString pillText() const;

    Q_INVOKABLE void xiulian();
    Q_INVOKABLE void yiwang();
    Q_INVOKABLE void dismiss();
    void back() override { dismiss(); }

private:
    // Free is for self-made arts, ByPill for a hero who has a pill, and ByAdvert for one who has
    // none but can watch an advert.
    enum class Forgetting { Impossible, Free, ByPill, ByAdvert };

    Forgetting forgetting() const;
    Row<M_GWuGongDetail> level() const;
    // Also false for a catalogue art, so gains() and cost() come out empty there and need no check
    // of their own before using level().
    bool hasNextLevel() const { return m_known && m_known->f_currentlv < m_known->f_maxlv; }

    Row<M_GWuGong> m_art;
    // Empty for a catalogue art, so it must be tested before it is dereferenced.
    Row<M_JSWugong> m_known;
};

} // namespace liunian
