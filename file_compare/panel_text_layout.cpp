#include "file_compare/panel_text_layout.h"

#include "engine/expanded_line.h"

namespace panel_input {

ExpandedPanelLayout::ExpandedPanelLayout(const PanelLineSource& lines, ExpandedLine& expanded,
                                         PanelTextMeasure& measure)
    : lines_(lines), expanded_(expanded), measure_(measure)
{}

int32_t ExpandedPanelLayout::LineCount() const
{
    return lines_.LineCount();
}

void ExpandedPanelLayout::Prepare(int32_t line)
{
    expanded_.SetLine(line, lines_.LineText(line), lines_.LineLength(line));
}

int32_t ExpandedPanelLayout::EndColumn(int32_t line)
{
    Prepare(line);
    return static_cast<int32_t>(expanded_.GetSourceDisplayLength());
}

int32_t ExpandedPanelLayout::WidthTo(int32_t line, int32_t column)
{
    if (column <= 0)
        return 0;
    Prepare(line);
    const uint32_t displayColumn = expanded_.SourceToColumn(static_cast<uint32_t>(column));
    return measure_.TextWidth(line, expanded_.GetText(), displayColumn);
}

}  // namespace panel_input
