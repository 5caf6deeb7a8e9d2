/*
 * Converts page types to and from their database literals and reads a configuration's type from
 * the application object's group records. The literal and name tables expand the same row list as
 * the enum, in the same order, so a type's integer value indexes both tables.
 */
#include "app/PageTypes.h"

#include "app/VarnettoApp.h"
#include "platform/Text.h"

#include <array>
#include <ostream>

namespace {

constexpr std::array kLiterals = {
#define VARNETTO_PAGE_TYPE_LITERAL(name, literal) literal,
    VARNETTO_PAGE_TYPES(VARNETTO_PAGE_TYPE_LITERAL)
#undef VARNETTO_PAGE_TYPE_LITERAL
};

constexpr std::array kNames = {
#define VARNETTO_PAGE_TYPE_NAME(name, literal) #name,
    VARNETTO_PAGE_TYPES(VARNETTO_PAGE_TYPE_NAME)
#undef VARNETTO_PAGE_TYPE_NAME
};

} // namespace

void PrintTo(PageType type, std::ostream* out)
{
    const int index = static_cast<int>(type);
    // A value outside the rows, such as one cast from a stray integer, prints as PageType(n) and
    // is never used to index the names.
    if (index >= 0 && size_t(index) < kNames.size())
        *out << "PageType::" << kNames[size_t(index)];
    else
        *out << "PageType(" << index << ")";
}

const char* PageTypeLiteral(PageType type)
{
    return kLiterals[size_t(type)];
}

std::optional<PageType> PageTypeOfLiteral(const std::string& literal)
{
    // An empty literal, which is what an unloaded configuration holds, returns none before the
    // scan.
    if (literal.empty())
        return std::nullopt;
    for (size_t i = 0; i < kLiterals.size(); ++i)
        if (EqualsNoCase(literal, kLiterals[i]))
            return PageType(i);
    return std::nullopt;
}

std::optional<PageType> PageTypeOf(int group, int config)
{
    if (group < 1 || group > kMaxDbFiles || config < 1 || config > kMaxConfigurations)
        return std::nullopt;
    return PageTypeOfLiteral(theApp().m_Series[size_t(group)].szResourceId[size_t(config)]);
}

bool IsPageType(int group, int config, PageType type)
{
    // None, whether the indexes are out of range or the literal is unknown, never equals a type,
    // so the answer is then false.
    return PageTypeOf(group, config) == type;
}
