/*
 * Lists, group by group in the order of kInputGroups, the label, value text and unit of each input
 * that a calculation read from the window. A group's count is always listed. While the group is
 * open, either its total or its other inputs are listed, chosen by its total check box.
 */
#include "inputs_that_took_part.h"

#include <optional>

#include "input_rules.h"

namespace tessarin {

namespace {

std::string ValueText(const WindowInputs& inputs, const InputSpec& input)
{
    switch (input.kind) {
    case InputKind::List:
        return inputs.itemText(input.id);
    case InputKind::Count:
        return std::to_string(inputs.count(input.id));
    case InputKind::Edit:
    case InputKind::Check:
        break;
    }
    return inputs.text(input.id);
}

} // namespace

std::vector<TookPartGroup> InputsThatTookPart(const WindowInputs& inputs)
{
    std::vector<TookPartGroup> groups;
    for (const InputGroup& group : kInputGroups) {
        TookPartGroup took{group.title, {}};
        // A group without a total check box reads as unchecked, so its non-total inputs are
        // listed.
        const std::optional<Input> check = Member(group.id, Role::TotalCheck);
        const bool total = check && inputs.checked(*check);
        const bool open = IsOpen(inputs, group.id);
        for (const InputSpec& input : group.Inputs()) {
            // Example: with the group open and its box checked, a Total input gives true == true
            // and is listed, while a size edit gives false == true and is left out. The check box
            // itself is never listed.
            const bool shown = input.role == Role::Count ||
                               (input.role != Role::TotalCheck && open && (input.role == Role::Total) == total);
            if (shown)
                took.entries.push_back({input.label, ValueText(inputs, input), input.unit});
        }
        groups.push_back(std::move(took));
    }
    return groups;
}

} // namespace tessarin
