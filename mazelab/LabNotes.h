// What the lab tells of each generator and solver of the registry, by its name: a few lines about
// it, and the legend of what its steps mark. Worded in LabWindow's translation context.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "LabPicture.h"

namespace mazelab {

// What an algorithm's working state shows: the sets of joined cells, or its
// marked cells, and what its marked cells are (empty: none).
struct WorkingLegend {
    WorkingState state = WorkingState::Marks;
    QString active = {};
    QString frontier = {};
    bool chamber = false;
    bool runLabels = false;
    QString visited = {};  // a solver's cells backed out of
    QString filled = {};   // a solver's cells filled in
};

// Empty, or none, for a name the lab has no words for.
QString GeneratorAbout(const std::string& name);
std::optional<WorkingLegend> GeneratorLegend(const std::string& name);
QString SolverAbout(const std::string& name);
std::optional<WorkingLegend> SolverLegend(const std::string& name);

// A registry option's name and its sample values as the controls show them; the name or value
// itself for one the lab has no words for.
QString OptionLabel(const std::string& name);
QString OptionValueText(const std::string& value);

}  // namespace mazelab
