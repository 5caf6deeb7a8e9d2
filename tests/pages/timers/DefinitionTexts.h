#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>
#include <vector>

// What a page keeps of its definition block besides its rows: title, heading, the first
// File texts, the tooltips, the panel definitions and the captions, one text each.
inline std::vector<std::string> DefinitionTexts(const CPeripheralPage& page)
{
    std::vector<std::string> texts = {page.m_strTitle,           page.m_strHeading,
                                      page.m_strFilePragma[0],   page.m_strFileFunctionDecl[0],
                                      page.m_strFileFunction[0], page.m_extraSettingCombo[0]};
    texts.insert(texts.end(), page.m_tooltipTexts.begin(), page.m_tooltipTexts.end());
    for (const auto& [key, caption] : page.m_strRadioboxCaption)
        texts.push_back(caption);
    for (const auto& [key, caption] : page.m_strComboboxCaption)
        texts.push_back(caption);
    for (const auto& [key, caption] : page.m_strComboEditboxCaption)
        texts.push_back(caption);
    return texts;
}
