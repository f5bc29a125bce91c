#pragma once

#include "effects/EffectWindow.h"

// "宝贝排行榜（可修改）": a sales ranking and a favourites ranking of five or ten products each,
// switched by two tabs in the shop page's 190-pixel side column.
class RankingWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RankingWindow)
public:
    RankingWindow(Services &services, const WindowHost *host);

    // Products per list: 5 or 10, as the radio buttons say.
    int entryCount() const;
    QString templatePath() const override;
    SubstitutionList substitutions() const override;

private:
    void clearCurrentList();
};
