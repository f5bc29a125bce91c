#pragma once

#include <QString>

// The notes the poster windows show beside their size fields.
namespace posterHints {

// The carousel and the hover poster: reserved height, and centring for the other layouts.
inline QString reservedAndCentring()
{
    return QStringLiteral("模板占位：与下一模板的距离调节，如果浏览出现数字1，适合调小数值。\n\n"
                          "居中位置：软件自动计算为专业版第一套系统模板参数，如果是基础版，数量在默认计算的加190，"
                          "如果你使用的是专业版第二套模板，参数默认计算的数值减240px，如果不居中，请自行浏览调节。");
}

// The single-picture poster: its centring is stepped by hand.
inline QString reservedAndStepping()
{
    return QStringLiteral("模板占位：与下一模板的距离调节，如果浏览出现数字1，适合调小数值。\n\n"
                          "居中位置：软件自动计算为专业版第一套系统模板参数，其他模板如果不居中，可以适当加或减。\n\n"
                          "图片尺寸：宽1920 高自定义");
}

} // namespace posterHints
