/*
 * Gathers every family's page-type rows into one table that is built once, and answers lookups on
 * it: a type's row, its object count, its File text count, and the numbered value-box names that
 * validators use.
 */
#include "pagetypes/PageTypeInfo.h"

#include "definitions/BuilderTable.h"
#include "pages/frame/PageDeclaration.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

std::span<const PageTypeInfo> PageTypeInfos()
{
    static const std::vector<PageTypeInfo> rows = [] {
        std::vector<PageTypeInfo> all;
        for (const std::span<const PageTypeInfo> family :
             {SystemPageTypes(), TimerPageTypes(), TimerRPageTypes(), SerialPageTypes(),
              AnalogPageTypes()}) {
            // Each row is copied so that its type can be written into its selection rule and
            // validator; the families' rows need not set those types.
            for (PageTypeInfo info : family) {
                info.selection.type = info.type;
                info.validator.type = info.type;
                all.push_back(info);
            }
        }
        return all;
    }();
    return rows;
}

const PageTypeInfo* PageTypeInfoOf(PageType type)
{
    const std::span<const PageTypeInfo> rows = PageTypeInfos();
    // A linear search in which the first row of a type wins.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [type](const PageTypeInfo& info) { return info.type == type; });
    return row == rows.end() ? nullptr : &*row;
}

int PageObjectCount(PageType type)
{
    const PageTypeInfo* info = PageTypeInfoOf(type);
    return info ? info->objects : 0;
}

int FileTextCount(PageType type)
{
    const PageTypeInfo* info = PageTypeInfoOf(type);
    // A type with no row or no builder counts as 1, so callers get 1 or more.
    return std::max(1, info && info->builder ? info->builder->fileTexts : 0);
}

std::span<const ValueBox> NumberedValueBoxes(int count)
{
    // Entry 0 of kValueBoxIds is skipped: box n takes kValueBoxIds[n].
    constexpr int kBoxes = static_cast<int>(std::size(kValueBoxIds)) - 1;
    // The names are held in a static array so that the c_str pointers stored in boxes stay valid.
    // Names is declared before boxes, so it is built before boxes reads it.
    static const std::array<std::string, kBoxes> names = [] {
        std::array<std::string, kBoxes> texts;
        for (int n = 1; n <= kBoxes; ++n)
            texts[size_t(n - 1)] = "ComboEdit_" + std::to_string(n);
        return texts;
    }();
    static const std::array<ValueBox, kBoxes> boxes = [] {
        std::array<ValueBox, kBoxes> all{};
        for (int n = 1; n <= kBoxes; ++n)
            all[size_t(n - 1)] = {kValueBoxIds[n], names[size_t(n - 1)].c_str()};
        return all;
    }();
    // The count is clamped: -1 gives no boxes, and a count above the table gives all of them.
    return std::span<const ValueBox>(boxes).first(size_t(std::clamp(count, 0, kBoxes)));
}
