#pragma once

#include "ControlRow.h"
#include "EffectKit.h"
#include "ImageCheckPanel.h"
#include "gen/Substitution.h"

#include <functional>
#include <optional>

// A numbered family of a window declared once, with what its rows are for. The family gives the
// controls (name pattern, digits, count, first number, place and step, sample text); the roles
// say what the window does with them:
//   fills        the template word each row replaces ("图片地址%1" numbered like the row, or a
//                word per row where the template numbers its words otherwise: "绮销图一" … "十");
//   shopLink     the rows receive the shop address when the window is made;
//   clearedBy    the clear button that empties them (a family may be cleared by several);
//   picture      they hold picture addresses: the image tracking and the picture check follow
//                them, row n captioned with the hint text and its number ("当前图片：图片地址 编号01")
//                when there is one, or with a caption per row ("当前图片：第2组3图");
//   followsCount the rows beyond the chosen count hide (the first `alwaysShown` rows always show);
//   greysBeyondCount the rows beyond the chosen count stay in sight, greyed with a tooltip saying
//                they do not count (row numbers, which stay while their fields hide).
// A window lists its families in the order their substitution steps run; every derived list
// (link fields, clear lists, picture lists, steps) keeps that order.
struct NumberedRows
{
    Family family;
    QString word = {};
    int wordDigits = 1;
    std::function<QString(int number)> wordOfRow = {}; // set: the word of each row, `word` unused
    bool link = false;
    QStringList clearButtons = {};
    bool pictures = false;
    QString hint = {};
    int hintDigits = 2;
    std::function<QString(int number)> hintOfRow = {}; // set: the caption of each row, `hint` unused
    std::optional<int> frameLeft = std::nullopt; // where the check frame moves for these pictures
    int alwaysShown = -1;                        // -1: the rows do not follow the count
    bool greyedBeyond = false;                   // beyond the count: greyed, not hidden

    NumberedRows fills(const QString &templateWord, int digits = 1) const;
    NumberedRows fills(std::function<QString(int number)> wordOf) const;
    NumberedRows shopLink() const;
    NumberedRows clearedBy(const QString &button = QStringLiteral("按钮_清除数据")) const;
    NumberedRows picture(const QString &hintText = {}, int digits = 2,
                         std::optional<int> checkFrameLeft = std::nullopt) const;
    NumberedRows picture(std::function<QString(int number)> captionOf,
                         std::optional<int> checkFrameLeft = std::nullopt) const;
    NumberedRows followsCount(int shownAlways) const;
    NumberedRows greysBeyondCount(int shownAlways) const;

    QString name(int number) const { return numbered(family.pattern, number, family.digits); }
    // The template word row `number` fills (empty: it fills none) and its picture caption.
    QString wordOf(int number) const;
    QString captionOf(int number) const;
    QStringList names() const { return familyNames(family.pattern, family.count, family.digits, family.firstNumber); }
    ControlTable controls() const { return expand(family); }
    bool isPicture() const { return pictures; }
};

// What a window's families give, derived in the order they are listed.
namespace rowRoles {

QStringList linkFields(const QList<NumberedRows> &families);
QStringList clearedBy(const QList<NumberedRows> &families, const QString &button);
// The names of the picture families' rows.
QStringList pictureNames(const QList<NumberedRows> &families);
QList<EffectKit::ImageField> imageFields(const QList<NumberedRows> &families);
QList<ImageCheckPanel::Field> checkFields(const QList<NumberedRows> &families);
// Row k (from 0) of the families that follow the count: the names of their row k, or nothing for
// a row that always shows. For EffectKit::showRows and rowUse::greyRowsBeyond.
QList<QStringList> countedRows(const QList<NumberedRows> &families);
// The same for the families greyed beyond the count. For rowUse::greyRowsBeyond.
QList<QStringList> greyedRows(const QList<NumberedRows> &families);
// Shows the rows up to `count` and hides the counted ones beyond it; greys those of the families
// greyed beyond the count.
void showCounted(EffectKit &inputs, const QList<NumberedRows> &families, int count);
// One step per row of every family that fills a word.
SubstitutionList steps(const EffectKit &inputs, const QList<NumberedRows> &families);
SubstitutionList steps(const EffectKit &inputs, const NumberedRows &family);

} // namespace rowRoles
