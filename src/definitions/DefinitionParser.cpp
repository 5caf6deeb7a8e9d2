/*
 * Turns a configuration's definition lines into page data under the rules of a BuilderTable.
 * ParseDefinition skips lines until a Dialog key carrying one of the table's dialog values opens
 * the gate, then sends each key=value line to ControlLine when the key has a control prefix and to
 * OtherKey otherwise. ControlLine cuts the value into pieces, stores them in the page's cell table
 * at the line's row and lets the matching ControlWord place captions, texts, items, masks,
 * selections, presets and default lines. OtherKey handles initial values, file texts, heading,
 * tooltips, extra settings and error tables, and whatever the later window steps need accumulates
 * in the returned BuildRun.
 */
#include "definitions/DefinitionParser.h"

#include "pages/frame/PeripheralPage.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The whole-line message has a comma before its blank line and the piece message has none; each
// gets the table's code appended.
const char* const kOverrunMessage = "String Buffer over-run!!!,\n\n";
const char* const kPieceOverrunMessage = "String Buffer over-run!!!\n\n";
// Both prefixes are matched without case in ReadExtraSettingKey, where the prefix's length gives
// the position of the index digit.
const char* const kComboSettingKey = "ExtraSetting_Combobox_";
const char* const kCheckSettingKey = "ExtraSetting_Checkbox_";
// Only this much of an error row is read.
constexpr std::size_t kErrorRowLength = 1023;

// The texts between the separators, empty ones skipped.
std::vector<std::string> SplitSkippingEmpty(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // start can reach text.size(), where find gives npos and end is clamped to the size, so the
    // last stretch is taken before start passes the end. Example: "a;;b;" gives "a" and "b"; an
    // empty text gives no parts.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The word of the vocabulary whose key the line has, and the key's number.
const ControlWord* FindWord(const BuilderTable& table, const std::string& key, int& number)
{
    // Keys are built as the kind's key prefix followed by each number from first to last and
    // compared without case; the first word in table order that matches wins.
    for (const ControlWord& word : table.words)
        for (int n = word.first; n <= word.last; ++n)
            if (EqualsNoCase(key, KeyPrefixOf(word.kind) + std::to_string(n))) {
                number = n;
                return &word;
            }
    return nullptr;
}

std::string* CaptionOf(CPeripheralPage& page, PageControlKind kind, int n)
{
    // Every listed kind has a caption field, so the null return is reached only by a value outside
    // them, which ApplyWord checks for.
    switch (kind) {
    case PageControlKind::RadioGroup:
        return &page.m_strRadioboxCaption[n];
    case PageControlKind::List:
        return &page.m_strComboboxCaption[n];
    case PageControlKind::CheckBox:
        return &page.m_strCheckboxText[n];
    case PageControlKind::ValueBox:
        return &page.m_strComboEditboxCaption[n];
    case PageControlKind::Label:
        return &page.m_strLabelText[n];
    }
    return nullptr;
}

bool IsCheckboxGroup(const ControlWord& word)
{
    // Such a word stores its texts as a run of separate check boxes and its caption in the group
    // caption field.
    return word.kind == PageControlKind::CheckBox && word.firstBox > 0;
}

void StoreTexts(const ControlWord& word, int n, const Pieces& pieces, CPeripheralPage& page)
{
    // Texts start at the word's firstText piece.
    const auto piece = [&](int i) { return PieceAt(pieces, word.firstText + i); };
    std::vector<std::string>* texts = nullptr;
    switch (word.kind) {
    case PageControlKind::RadioGroup:
        texts = &page.m_strRadioText[n];
        break;
    case PageControlKind::ValueBox:
        texts = &page.m_strComboEditboxText[n];
        break;
    case PageControlKind::List:
        page.m_strComboboxText[n] = piece(0);
        return;
    case PageControlKind::CheckBox:
        // Each numbered word fills textCount boxes from firstBox on: with firstBox 1, first 1 and
        // textCount 3, word 2 fills boxes 4, 5 and 6.
        if (IsCheckboxGroup(word))
            for (int i = 0; i < word.textCount; ++i)
                page.m_strCheckboxText[word.firstBox + (n - word.first) * word.textCount + i] =
                    piece(i);
        return;
    case PageControlKind::Label:
        return;
    }
    // The vector grows to textCount but never shrinks, so texts beyond textCount from an earlier
    // fill stay.
    texts->resize(std::max<std::size_t>(texts->size(), word.textCount));
    for (int i = 0; i < word.textCount; ++i)
        (*texts)[i] = piece(i);
}

std::vector<std::string>& ItemTexts(int list, ItemStore store, CPeripheralPage& page, BuildRun& run)
{
    // Page-stored items outlive the run in the page's m_strComboItems; other items live in the
    // run's lists only.
    return store == ItemStore::Page ? page.m_strComboItems[list] : run.lists[list].texts;
}

void ApplyWord(const BuilderTable& table, const ControlWord& word, int n, const Pieces& pieces,
               CPeripheralPage& page, BuildRun& run)
{
    // A negative piece index in a word's field means the word does not use it; the hook runs last,
    // after every other field has been stored.
    if (word.captionPiece >= 0) {
        std::string* caption = IsCheckboxGroup(word) ? &page.m_strCheckboxGroupCaption[n]
                                                     : CaptionOf(page, word.kind, n);
        if (caption)
            *caption = PieceAt(pieces, word.captionPiece);
    }
    if (word.firstText >= 0)
        StoreTexts(word, n, pieces, page);
    if (word.items.first >= 0) {
        std::vector<std::string>& items = ItemTexts(word.items.list, word.items.store, page, run);
        // ByPosition overwrites slots 0 to count-1, so a rebuild replaces the items in place; the
        // other hold appends, so several lines can add to one list.
        if (word.items.hold == ItemHold::ByPosition)
            items.resize(std::max<std::size_t>(items.size(), word.items.count));
        for (int i = 0; i < word.items.count; ++i) {
            const std::string& item = PieceAt(pieces, word.items.first + i);
            if (word.items.hold == ItemHold::ByPosition)
                items[i] = item;
            else
                items.push_back(item);
        }
    }
    // Mask and selection go to the list the word's items name even when the word takes no item
    // pieces.
    if (word.maskPiece >= 0)
        run.lists[word.items.list].mask = PieceAt(pieces, word.maskPiece);
    // A piece that holds no number selects the first item.
    if (word.selectionPiece >= 0)
        run.lists[word.items.list].selection =
            std::atoi(PieceAt(pieces, word.selectionPiece).c_str());
    // Each source splits one piece at the table's delimiter; every preset is appended to its list
    // and counted in presetCount and, when a counter is given, in that counter, which FillBoxes
    // uses to place counted stretches. Example: "a|b|" adds two presets.
    for (const PresetSource& source : word.presets) {
        if (source.piece < 0)
            continue;
        ItemList& list = run.lists[source.list];
        for (std::string& preset :
             SplitPresetList(PieceAt(pieces, source.piece), table.presetDelimiter)) {
            list.texts.push_back(std::move(preset));
            ++list.presetCount;
            if (source.counter >= 0)
                ++list.counts[source.counter];
        }
    }
    // A default line with a negative name piece is skipped.
    for (const DefaultLine& line : word.defaults)
        if (line.name >= 0)
            page.AddParameterLine(PieceAt(pieces, line.name), PieceAt(pieces, line.value));
    if (word.hook)
        word.hook(page, n, pieces, run);
}

// `value` is the line's value as its working copy holds it, `wholeValue` as the database
// gives it: a piece too long for its cell is told by the whole line, whose pieces may be
// longer than the working copy.
void ControlLine(const BuilderTable& table, int j, const std::string& key, const std::string& value,
                 const std::string& wholeValue, CPeripheralPage& page, BuildRun& run)
{
    // The working pieces are capped at table.pieces, and the cell table gets one cell per piece at
    // row j.
    const Pieces pieces = CutPieces(value, table.pieces);
    // The whole line is cut only when the table gives a code for a followed or a last piece;
    // otherwise no piece is checked.
    const bool toldOverrun = table.pieceOverrun.followed != 0 || table.pieceOverrun.last != 0;
    const Pieces wholePieces = toldOverrun ? CutPieces(wholeValue, table.pieces) : Pieces();
    // Every piece but the line's last one is followed by a ";", the kept pieces' last one
    // too when the line goes on beyond them.
    const auto separators = std::count(wholeValue.begin(), wholeValue.end(), ';');
    const std::size_t told = static_cast<std::size_t>(table.pieceOverrun.longerThan != 0
                                                          ? table.pieceOverrun.longerThan
                                                          : page.m_dbTable.GetMaxCellLength());
    for (std::size_t k = 0; k < wholePieces.size(); ++k) {
        // Example: the whole value "aa;bbbb" has one separator, so piece 0 is checked with the
        // followed code and piece 1 with the last code, each against the table's limit or else the
        // cell table's maximum cell length.
        const int code = static_cast<long>(k) < separators ? table.pieceOverrun.followed
                                                           : table.pieceOverrun.last;
        if (wholePieces[k].size() > told && code != 0)
            run.messages.push_back(kPieceOverrunMessage + std::to_string(code));
    }
    for (std::size_t k = 0; k < pieces.size(); ++k)
        page.m_dbTable.Set(j, static_cast<int>(k), pieces[k]);
    int number = 0;
    // A line with a control prefix but no matching word still fills its cells.
    if (const ControlWord* word = FindWord(table, key, number))
        ApplyWord(table, *word, number, pieces, page, run);
}

void InitialValue(const BuilderTable& table, int j, const std::string& key,
                  const std::string& value, CPeripheralPage& page, BuildRun& run)
{
    // The row was filled by a build the page was not cleared after.
    if (table.initialValueOnce && page.m_dbTable.Has(j, 0))
        return;
    // The run's row count is also the next parameter slot, so slots and parameter-list rows follow
    // line order.
    ParamRow row = SplitInitialValue(value);
    if (table.initialValueDefaults && StartsWithNoCase(key, "initial_value_1"))
        page.AddParameterLine(key, row.statement);
    // The page has K slots; a further statement has nowhere to go.
    const std::size_t r = run.rows.size();
    if (r >= page.m_paramLines.size())
        return;
    page.m_paramLines[r] = row.statement;
    page.m_paramComments[r] = row.comment;
    const InitialValueCell& cell = table.initialValueCell;
    // Example: with cell.length 0 and a maximum cell length of 10, a 14-character statement adds
    // the message when overrunCode is nonzero and row j's cell 0 gets the first 10 characters;
    // cell 1 is emptied.
    const std::size_t length =
        static_cast<std::size_t>(cell.length > 0 ? cell.length : page.m_dbTable.GetMaxCellLength());
    if (row.statement.size() > length && cell.overrunCode != 0)
        run.messages.push_back(kPieceOverrunMessage + std::to_string(cell.overrunCode));
    page.m_dbTable.Set(j, 0, row.statement.substr(0, length));
    page.m_dbTable.Set(j, 1, "");
    // BuildParamList turns each pushed row into a parameter-list item, statement in column 0 and
    // comment in column 1.
    run.rows.push_back(std::move(row));
}

void FileKey(const BuilderTable& table, const std::string& key, const std::string& value,
             CPeripheralPage& page)
{
    struct FileText {
        const char* key;
        std::array<std::string, 4> CPeripheralPage::*texts;
    };
    // The first key of each kind is the bare name and later ones get i+1 appended: with fileTexts
    // 3, "File_Function3" sets m_strFileFunction[2]. The count is capped at the four slots.
    static const FileText kFileTexts[] = {
        {"File_Pragma", &CPeripheralPage::m_strFilePragma},
        {"File_Function_Declaration", &CPeripheralPage::m_strFileFunctionDecl},
        {"File_Function", &CPeripheralPage::m_strFileFunction},
    };
    const int count = std::min<int>(table.fileTexts, 4);
    for (const FileText& text : kFileTexts)
        for (int i = 0; i < count; ++i)
            if (EqualsNoCase(key, text.key + (i == 0 ? std::string() : std::to_string(i + 1)))) {
                (page.*text.texts)[i] = value;
                return;
            }
}

void OtherKey(const BuilderTable& table, int j, const std::string& key, const std::string& value,
              CPeripheralPage& page, BuildRun& run)
{
    // A key hook that returns true claims the key before any built-in handling.
    if (table.keyHook && table.keyHook(page, key, value, run))
        return;
    // The first test that matches wins, so a key starting with "initial_value" is never read as
    // any other kind.
    if (StartsWithNoCase(key, "initial_value")) {
        InitialValue(table, j, key, value, page, run);
    } else if (table.fileTexts > 0 && StartsWithNoCase(key, "File")) {
        FileKey(table, key, value, page);
    } else if (EqualsNoCase(key, "Peripheral_Heading")) {
        page.m_strHeading = value;
    } else if (EqualsNoCase(key, "Tooltip")) {
        // Tooltip pieces fill the slots from the first; slots beyond the pieces keep their earlier
        // text.
        const Pieces texts = CutPieces(value, static_cast<int>(page.m_tooltipTexts.size()));
        std::copy(texts.begin(), texts.end(), page.m_tooltipTexts.begin());
    } else if (EqualsNoCase(key, "ExtraComment")) {
        page.m_strExtraComment = value;
    } else if (EqualsNoCase(key, "Parameter_Sort")) {
        page.m_strParameterSort = value;
    } else if (table.extraKeys && EqualsNoCase(key, "ExtraParameter")) {
        page.m_strExtraParameter = value;
    } else if (const auto setting = table.extraKeys ? ReadExtraSettingKey(key) : std::nullopt) {
        // The page holds five level texts; a digit beyond stores nothing.
        if (setting->kind == PageControlKind::CheckBox)
            page.m_extraSettingCheck[setting->index] = value;
        else if (setting->index < static_cast<int>(page.m_extraSettingCombo.size()))
            page.m_extraSettingCombo[setting->index] = value;
    } else if (table.errorRows != ErrorRows::None && StartsWithNoCase(key, "Error")) {
        // Only the three named Error keys store anything; StoreErrorLine ignores other keys
        // starting with "Error".
        StoreErrorLine(key, value, table.errorRows, page);
    }
}

bool IsControlLine(const BuilderTable& table, const std::string& key)
{
    // Null entries in the prefixes are skipped.
    return std::any_of(table.prefixes.begin(), table.prefixes.end(),
                       [&](const char* prefix) { return prefix && StartsWithNoCase(key, prefix); });
}

bool OpensGate(const BuilderTable& table, const std::string& key, const std::string& value)
{
    // With DialogKey::Prefix any key starting with "Dialog" qualifies, otherwise only "Dialog"
    // itself; the value must equal one of the table's dialog values, ignoring case.
    const bool dialogKey = table.dialogKey == DialogKey::Prefix ? StartsWithNoCase(key, "Dialog")
                                                                : EqualsNoCase(key, "Dialog");
    return dialogKey &&
           std::any_of(table.dialogValues.begin(), table.dialogValues.end(),
                       [&](const char* dialog) { return dialog && EqualsNoCase(value, dialog); });
}

} // namespace

// Example: "a;;b;" with maxPieces 10 gives "a", "", "b", ""; with maxPieces 2 it gives "a" and ""
// and drops the rest. An empty value gives one empty piece, and maxPieces 0 gives none.
Pieces CutPieces(const std::string& value, int maxPieces)
{
    Pieces pieces;
    std::size_t start = 0;
    while (static_cast<int>(pieces.size()) < maxPieces) {
        const std::size_t end = value.find(';', start);
        pieces.push_back(value.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

const std::string& PieceAt(const Pieces& pieces, int index)
{
    // The shared empty text lets callers hold a reference even for a piece the line lacks.
    static const std::string empty;
    return index >= 0 && index < static_cast<int>(pieces.size()) ? pieces[index] : empty;
}

std::optional<ExtraSettingKey> ReadExtraSettingKey(const std::string& key)
{
    struct Prefix {
        const char* text;
        PageControlKind kind;
    };
    static const Prefix kPrefixes[] = {{kComboSettingKey, PageControlKind::List},
                                       {kCheckSettingKey, PageControlKind::CheckBox}};
    for (const Prefix& prefix : kPrefixes) {
        const std::size_t length = std::char_traits<char>::length(prefix.text);
        if (!StartsWithNoCase(key, prefix.text))
            continue;
        // Only the one character after the prefix is read: "ExtraSetting_Combobox_3" gives 3,
        // "ExtraSetting_Combobox_12" gives 1, and a key ending at the prefix gives 0.
        const unsigned char c = length < key.size() ? key[length] : '\0';
        return ExtraSettingKey{prefix.kind, std::isdigit(c) ? c - '0' : 0};
    }
    return std::nullopt;
}

std::vector<std::string> SplitPresetList(std::string text, char delimiter)
{
    std::vector<std::string> presets;
    // Example with '|': "a|b|c" gives a, b and c; "a||b" keeps an empty preset between a and b;
    // "a|" gives only a.
    while (!text.empty()) {
        const std::size_t bar = text.find(delimiter);
        // A last preset without its delimiter still ends the list.
        if (bar == std::string::npos) {
            presets.push_back(text);
            break;
        }
        presets.push_back(text.substr(0, bar));
        text.erase(0, bar + 1);
    }
    return presets;
}

void StoreErrorLine(const std::string& key, const std::string& value, ErrorRows placement,
                    CPeripheralPage& page)
{
    CErrorTable* table = EqualsNoCase(key, "Error_Null")  ? &page.m_errNull
                         : EqualsNoCase(key, "Error_Min") ? &page.m_errMin
                         : EqualsNoCase(key, "Error_Max") ? &page.m_errMax
                                                          : nullptr;
    if (!table || placement == ErrorRows::None)
        return;
    // With Appended placement, rows whose first cell already has text are skipped, so new rows go
    // to the gaps: with rows 0 and 2 used, two row texts land in rows 1 and 3. Otherwise the k-th
    // row text overwrites row k.
    const int rowCount = table->GetRowCount();
    const int columnCount = table->GetColumnCount();
    int free = 0;
    int k = 0;
    for (const std::string& rowText : SplitSkippingEmpty(value, ';')) {
        int row = k++;
        if (placement == ErrorRows::Appended) {
            while (free < rowCount && !table->Get(free, 0).empty())
                ++free;
            row = free++;
        }
        // Row texts past the table's last row are dropped.
        if (row >= rowCount)
            break;
        // Each row text is cut at 1023 characters before its fields are split.
        const std::vector<std::string> fields =
            SplitSkippingEmpty(rowText.substr(0, kErrorRowLength), ',');
        for (int column = 0; column < columnCount; ++column) {
            // A row written again is the new row alone, not the new fields over the old.
            if (column < static_cast<int>(fields.size()))
                table->Set(row, column, fields[column]);
            else if (table->Has(row, column))
                table->Set(row, column, "");
        }
    }
}

ParamRow SplitInitialValue(const std::string& value)
{
    // Example: "x = 1; // start" gives the statement "x = 1; " with its trailing space and the
    // comment "// start".
    const std::size_t comment = value.find("//");
    if (comment == std::string::npos)
        return {value, {}};
    return {value.substr(0, comment), value.substr(comment)};
}

BuildRun ParseDefinition(const BuilderTable& table, std::span<const std::string> lines,
                         const std::string& title, CPeripheralPage& page)
{
    BuildRun run;
    // lines[j-1] is line j, and j is also the line's row in the cell table.
    const int last = std::min<int>(table.lastLine, static_cast<int>(lines.size()));
    for (int j = 1; j <= last; ++j) {
        std::string line = lines[j - 1];
        // An empty line ends the definition, as in ReadDefinitionLines.
        if (line.empty())
            break;
        // The working copy holds the line up to its capacity; the rest is lost.
        if (static_cast<int>(line.size()) > table.lineCapacity) {
            if (table.overrunCode != 0)
                run.messages.push_back(kOverrunMessage + std::to_string(table.overrunCode));
            line.resize(table.lineCapacity);
        }
        const std::size_t equals = line.find('=');
        // A line without "=" is skipped but still keeps its row number.
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // Lines before the gate only look for it; the gate line itself is not parsed further, and
        // the title is set only when the gate opens.
        if (!run.gateOpen) {
            if (OpensGate(table, key, value)) {
                run.gateOpen = true;
                page.m_strTitle = title;
            }
            continue;
        }
        if (IsControlLine(table, key))
            ControlLine(table, j, key, value, lines[j - 1].substr(equals + 1), page, run);
        else
            OtherKey(table, j, key, value, page, run);
    }
    return run;
}
