#pragma once

#include "ui/ImageCheckPanel.h"

#include <optional>

// The watched picture fields of a showcase window, one numbered family at a time: field n of
// `pattern` (one digit) captioned `captionPrefix` + its two-digit number ("当前图片：图片地址 序号"
// gives "… 序号01"). `frameLeft`: where the check frame moves when one of them gains the focus.
QList<ImageCheckPanel::Field> captionedFields(const QString &pattern, int count, const QString &captionPrefix,
                                              std::optional<int> frameLeft = std::nullopt);

